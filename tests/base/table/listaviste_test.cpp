/*
 * Checks a set of numbered views kept next to a working copy of the field list, and the XML form
 * in which the set is saved. Nearly every test starts from the same three-view example, changes it
 * through the set and then compares column numbers, view numbers or single columns in both places.
 * The recurring question is how far a change reaches: into the working copy, into every stored
 * view, or into one view alone. The XML tests depend on reading being additive, so a set that
 * already has contents must be emptied before it is read back.
 */
#include "base/table/listaviste.h"

#include <QDomDocument>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace {

QString U(const char *text)
{
    return QString::fromUtf8(text);
}

// Makes a text column unless a type is given. The type is passed as an int and converted here.
TipoColonna Col(const char *nome, int ncd, int tipo = TipoDefCampo::TESTO)
{
    return TipoColonna(U(nome), ncd, TipoDefCampo(tipo));
}

// Lists the column numbers of a view in column order, so a comparison checks position as well as
// presence.
QList<int> Ncds(const Vista &v)
{
    QList<int> ncds;
    for (const TipoColonna &c : v.GetColonne())
        ncds << c.GetNrCampoDati();
    return ncds;
}

// Makes a view from bare column numbers. Column 102 is named "Description" and the others share
// the name "Field", so columns of these views are best told apart by number.
Vista ViewNr(int nr, const char *nome, std::initializer_list<int> ncds)
{
    Vista v;
    v.SetNrVista(nr);
    v.SetNomeVista(U(nome), true);
    for (int ncd : ncds)
        v.AggiungiColonna(Col(ncd == 102 ? "Description" : "Field", ncd));
    return v;
}

// Field list Date, Description, Amount; view 1 with all three, view 1000
// without Description, view 1001 hidden with Amount only.
ListaViste Esempio()
{
    ListaViste lv;
    Vista campi;
    campi.AggiungiColonna(Col("Date", 100, TipoDefCampo::DATA));
    campi.AggiungiColonna(Col("Description", 102));
    campi.AggiungiColonna(Col("Amount", 104, TipoDefCampo::IMPORTO));
    campi.SetNrVista(1);
    campi.SetNomeVista(U("Base"), true);
    // SetVista does two things: it makes this view the working copy and, as number 1 is not stored
    // yet, appends it. The two views below go in with AggiungiVista, which leaves the working copy
    // as it is.
    lv.SetVista(campi);

    Vista ridotta = campi;
    ridotta.SetNrVista(1000);
    ridotta.SetNomeVista(U("Short"), true);
    ridotta.RimuoviColonna(102);
    lv.AggiungiVista(ridotta);

    // Derived from the view without Description, so after Date is removed Amount is its last
    // column.
    Vista nascosta = ridotta;
    nascosta.SetNrVista(1001);
    nascosta.SetNomeVista(U("Hidden"), true);
    nascosta.RimuoviColonna(100);
    nascosta.SetVisible(false);
    lv.AggiungiVista(nascosta);
    // Has to follow the storing of view 1, because a number without a stored view is refused.
    lv.SetVistaCorrente(1);
    return lv;
}

// Lists the view numbers in stored order, which the tests for replacing and inserting rely on.
QList<int> Numeri(const ListaViste &lv)
{
    QList<int> numeri;
    for (const Vista &v : lv.GetViste())
        numeri << v.GetNrVista();
    return numeri;
}

QDomElement Parse(const char *xml)
{
    QDomDocument doc;
    // EXPECT and not ASSERT, because the fatal form returns without a value and cannot be used in
    // a function that has a result.
    EXPECT_TRUE(doc.setContent(U(xml)));
    // The element keeps its own reference to its data, so it and its children remain usable after
    // the document goes out of scope.
    return doc.documentElement();
}

} // namespace

// GetVista goes through steps: the view with the given number, with 0 standing for the current
// one; if none matches, the first stored view; and with no stored views, the working copy.
TEST(ListaViste, DefaultsAndFallbacksOfGetVista)
{
    ListaViste vuota;
    EXPECT_EQ(vuota.GetNrVistaCorrente(), 0);
    EXPECT_EQ(vuota.Count(), 0);
    EXPECT_EQ(vuota.GetCampi().Count(), 0);
    EXPECT_EQ(vuota.GetVista(), Vista());
    EXPECT_EQ(vuota.GetNrVistaNuovo(), ListaViste::NrVistaProgrammaMin);
    EXPECT_FALSE(vuota.SetVistaCorrente(1));

    ListaViste lv = Esempio();
    EXPECT_EQ(lv.GetVista(1000).GetNomeVista(), U("Short"));
    EXPECT_EQ(lv.GetVista(0).GetNrVista(), 1);
    EXPECT_TRUE(lv.SetVistaCorrente(1001));
    EXPECT_EQ(lv.GetVista().GetNrVista(), 1001);
    // A refused number leaves the current one alone, here 1001.
    EXPECT_FALSE(lv.SetVistaCorrente(55));
    EXPECT_EQ(lv.GetNrVistaCorrente(), 1001);
    // An unknown number falls back to the first view, not to the current one: 1001 is current, yet
    // view 1 comes back.
    EXPECT_EQ(lv.GetVista(55).GetNrVista(), 1);

    // The current number names no stored view: the first one.
    ListaViste orfana = Esempio();
    orfana.RimuoviVista(1);
    // Removing the current view does not move the current number, so 1 now names nothing and
    // GetVista(0) takes the first view left.
    EXPECT_EQ(orfana.GetNrVistaCorrente(), 1);
    EXPECT_EQ(orfana.GetVista(0).GetNrVista(), 1000);

    // No stored views: the working copy.
    ListaViste soloCampi;
    Vista campi = ViewNr(4, "Fields", {1, 2});
    soloCampi.SetVista(campi);
    // Removing the last view also resets the working copy, which is why the result below is an
    // empty view and not "Fields".
    soloCampi.RimuoviVista(4);
    EXPECT_EQ(soloCampi.Count(), 0);
    EXPECT_EQ(soloCampi.GetVista(4), Vista());
}

TEST(ListaViste, SetVistaReplacesByNumberOrAppends)
{
    ListaViste lv = Esempio();
    Vista nuova = ViewNr(1000, "Replaced", {104});
    // A known number is replaced at its position, so the order 1, 1000, 1001 stays. The view given
    // becomes the working copy too.
    lv.SetVista(nuova);
    EXPECT_EQ(Numeri(lv), (QList<int>{1, 1000, 1001}));
    EXPECT_EQ(lv.GetVista(1000), nuova);
    EXPECT_EQ(lv.GetCampi(), nuova);

    lv.SetVista(ViewNr(2000, "Appended", {104}));
    EXPECT_EQ(Numeri(lv), (QList<int>{1, 1000, 1001, 2000}));
    lv.InserisciVista(ViewNr(3, "Inserted", {}), 1);
    // A position past the end appends the view.
    lv.InserisciVista(ViewNr(4, "End", {}), 99);
    EXPECT_EQ(Numeri(lv), (QList<int>{1, 3, 1000, 1001, 2000, 4}));
}

TEST(ListaViste, NumbersIndexesAndNames)
{
    ListaViste lv = Esempio();
    EXPECT_EQ(lv.GetNrVistaAt(1), 1000);
    // 0 is the answer for a position outside the list, so it is not usable as the number of a
    // view.
    EXPECT_EQ(lv.GetNrVistaAt(3), 0);
    EXPECT_EQ(lv.GetNrVistaAt(-1), 0);
    EXPECT_EQ(lv.GetVistaAt(2).GetNomeVista(), U("Hidden"));
    EXPECT_EQ(lv.GetVistaAt(3), Vista());
    EXPECT_TRUE(lv.IsPosValida(2));
    EXPECT_FALSE(lv.IsPosValida(3));

    struct Case
    {
        int indice;
        bool soloVisibili;
        int atteso;
    };
    // With visible views only, the index counts just those: 0 is view 1, 1 is view 1000, and 2
    // finds nothing because view 1001 is hidden. Counting all views, index 2 is 1001.
    const Case cases[] = {
        {0, false, 1},
        {2, false, 1001},
        {3, false, 0},
        {0, true, 1},
        {1, true, 1000},
        {2, true, 0},
        {-1, true, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(lv.GetNrVista(c.indice, c.soloVisibili), c.atteso) << c.indice;
    EXPECT_EQ(lv.NumeroVisteVisibili(), 2);

    EXPECT_TRUE(lv.EsisteVista(1001));
    EXPECT_FALSE(lv.EsisteVista(0));
    // Starts filled to show that the failed lookup further down clears the text instead of keeping
    // the last name.
    QString nome = U("stale");
    EXPECT_TRUE(lv.GetNomeVista(1000, nome));
    EXPECT_EQ(nome, U("Short"));
    EXPECT_FALSE(lv.GetNomeVista(7, nome));
    EXPECT_TRUE(nome.isEmpty());

    // Names are compared without case against the views with other numbers. "short" clashes with
    // view 1000, while "hidden" is accepted for 1001 because that view already has this name
    // itself. An empty name is refused.
    EXPECT_FALSE(lv.NomeNuovaVistaValido(U("short"), 1));
    EXPECT_TRUE(lv.NomeNuovaVistaValido(U("hidden"), 1001));
    EXPECT_TRUE(lv.NomeNuovaVistaValido(U("New"), 1));
    EXPECT_FALSE(lv.NomeNuovaVistaValido(QString(), 1));
    // The XML names follow the same rule: "BASE" clashes with view 1 for a view numbered 2000, but
    // not for view 1.
    EXPECT_FALSE(lv.NomeNuovaVistaXMLValido(U("BASE"), 2000));
    EXPECT_TRUE(lv.NomeNuovaVistaXMLValido(U("BASE"), 1));
    EXPECT_FALSE(lv.NomeNuovaVistaXMLValido(QString(), 2000));

    // 1000 and 1001 are taken, so the next number is 1002. Once 1000 is removed, that gap is used
    // first; the number is not simply the highest plus one.
    EXPECT_EQ(lv.GetNrVistaNuovo(), 1002);
    lv.RimuoviVista(1000);
    EXPECT_EQ(lv.GetNrVistaNuovo(), 1000);
}

// After a removal the working copy is the first view still stored: view 1000 once view 1 is gone,
// and an empty view at the end. The current number stays 1 throughout.
TEST(ListaViste, RemovingViewsResetsTheWorkingCopy)
{
    ListaViste lv = Esempio();
    EXPECT_FALSE(lv.RimuoviVista(55));
    EXPECT_EQ(lv.GetCampi(), lv.GetVistaAt(0));
    EXPECT_TRUE(lv.RimuoviVista(1));
    EXPECT_EQ(lv.GetCampi(), lv.GetVista(1000));
    EXPECT_TRUE(lv.RimuoviVista(1000));
    EXPECT_TRUE(lv.RimuoviVista(1001));
    EXPECT_EQ(lv.Count(), 0);
    EXPECT_EQ(lv.GetCampi(), Vista());
    EXPECT_EQ(lv.GetNrVistaCorrente(), 1);
}

// The new field goes right after the given column where a view has it, otherwise to the end. View
// 1 becomes 100, 102, 4096, 104; view 1000 lacks 102 and becomes 100, 104, 4096.
TEST(ListaViste, InsertedFieldFollowsDescriptionWhereItExists)
{
    ListaViste lv = Esempio();
    lv.InserisciCampo(Col("Notes", 4096), 102);
    EXPECT_EQ(Ncds(lv.GetCampi()), (QList<int>{100, 102, 4096, 104}));
    EXPECT_EQ(Ncds(lv.GetVista(1)), (QList<int>{100, 102, 4096, 104}));
    EXPECT_EQ(Ncds(lv.GetVista(1000)), (QList<int>{100, 104, 4096}));
    EXPECT_EQ(Ncds(lv.GetVista(1001)), (QList<int>{104, 4096}));
    EXPECT_TRUE(lv.NcdExist(4096));

    // Removal reaches the working copy and every stored view.
    lv.RimuoviCampo(104);
    EXPECT_FALSE(lv.NcdExist(104));
    for (const Vista &v : lv.GetViste())
        EXPECT_FALSE(v.NcdExist(104));
}

TEST(ListaViste, RenumberingSkipsViewsThatHaveTheNewNumber)
{
    ListaViste lv = Esempio();
    Vista conNuovo = lv.GetVista(1000);
    conNuovo.AggiungiColonna(Col("Taken", 200));
    lv.SetVista(conNuovo);
    // The call before made view 1000 the working copy. Setting view 1 again makes the working copy
    // one without column 200.
    lv.SetVista(lv.GetVista(1));
    // Renumbering 100 to 200 would give view 1000 two columns numbered 200, so that view is left
    // unchanged while view 1 is renumbered.
    EXPECT_TRUE(lv.CambiaNcd(100, 200));
    EXPECT_TRUE(lv.GetVista(1).NcdExist(200));
    EXPECT_FALSE(lv.GetVista(1).NcdExist(100));
    EXPECT_TRUE(lv.GetVista(1000).NcdExist(100));
    EXPECT_EQ(lv.GetVista(1000).GetColonnaByNcd(200).GetNomeCampo(), U("Taken"));
    // Fails because no column has the old number.
    EXPECT_FALSE(lv.CambiaNcd(999, 998));
}

TEST(ListaViste, SetColonnaKeepsVisibilityOfStoredViewsOnly)
{
    ListaViste lv = Esempio();
    lv.SetColonnaVisibileVista(1000, 104, false);
    Vista campi = lv.GetCampi();
    campi.SetColonnaVisibile(104, false);
    lv.SetCampi(lv.GetCampi());

    TipoColonna nuova = Col("Total", 104, TipoDefCampo::IMPORTO);
    nuova.SetVisible(true);
    lv.SetAttributoColonna(104, TipoColonna::ATTR_VISIBILE, QString());
    // With true, the stored view takes the new name but keeps its own visibility: column 104 stays
    // hidden in view 1000. The working copy takes the column whole.
    lv.SetColonna(nuova, true);
    EXPECT_EQ(lv.GetColonnaByNcd(104), nuova);
    EXPECT_FALSE(lv.GetVista(1000).GetColonnaByNcd(104).IsVisible());
    EXPECT_EQ(lv.GetVista(1000).GetColonnaByNcd(104).GetNomeCampo(), U("Total"));
    // With false, the visibility is copied as well, so the column shows again in view 1000.
    lv.SetColonna(nuova, false);
    EXPECT_TRUE(lv.GetVista(1000).GetColonnaByNcd(104).IsVisible());
}

TEST(ListaViste, AttributesOfAFieldAndOfOneView)
{
    ListaViste lv = Esempio();
    // A field name is normalized when set: "net amount" becomes "NetAmount". The change is made in
    // the working copy and in all stored views.
    lv.SetAttributoColonna(104, TipoColonna::ATTR_NOMECAMPO, U("net amount"));
    lv.SetAttributo2Colonna(104, U("EUR"));
    EXPECT_EQ(lv.GetColonnaByNcd(104).GetNomeCampo(), U("NetAmount"));
    for (const Vista &v : lv.GetViste()) {
        EXPECT_EQ(v.GetColonnaByNcd(104).GetNomeCampo(), U("NetAmount"));
        EXPECT_EQ(v.GetColonnaByNcd(104).GetIntestazione2(), U("EUR"));
    }

    // The field name and its XML name cannot be set for one view alone, as they have to agree
    // across the set. Headings can differ from view to view.
    EXPECT_FALSE(lv.SetAttributoColonnaVista(1000, 104, TipoColonna::ATTR_NOMECAMPO, U("x")));
    EXPECT_FALSE(lv.SetAttributoColonnaVista(1000, 104, TipoColonna::ATTR_NOMECAMPOXML, U("x")));
    EXPECT_EQ(lv.GetVista(1000).GetColonnaByNcd(104).GetNomeCampo(), U("NetAmount"));
    // View 1000 has no column 102, so there is nothing to set and the call fails.
    EXPECT_FALSE(lv.SetAttributoColonnaVista(1000, 102, TipoColonna::ATTR_INTESTAZIONE1, U("x")));
    EXPECT_TRUE(lv.SetAttributoColonnaVista(1000, 104, TipoColonna::ATTR_INTESTAZIONE1, U("Net")));
    EXPECT_EQ(lv.GetVista(1000).GetColonnaByNcd(104).GetIntestazione1(), U("Net"));
    EXPECT_EQ(lv.GetVista(1).GetColonnaByNcd(104).GetIntestazione1(), U("Amount"));
    // View number 0 addresses the current view, which is view 1 here. The working copy keeps the
    // heading "Amount".
    EXPECT_TRUE(lv.SetAttributoColonnaVista(0, 104, TipoColonna::ATTR_INTESTAZIONE1, U("Cur")));
    EXPECT_EQ(lv.GetVista(1).GetColonnaByNcd(104).GetIntestazione1(), U("Cur"));
    EXPECT_EQ(lv.GetColonnaByNcd(104).GetIntestazione1(), U("Amount"));

    EXPECT_TRUE(lv.SetColonnaVisibileVista(1, 102, false));
    EXPECT_FALSE(lv.GetVista(1).GetColonnaByNcd(102).IsVisible());
    EXPECT_FALSE(lv.SetColonnaVisibileVista(1000, 102, false));
    EXPECT_FALSE(lv.SetColonnaVisibileVista(77, 102, false));

    // The view passed in serves only as a carrier: its number selects the stored view and its
    // column numbers select the columns. Width and visibility are taken over, the name "Ignored"
    // is not, and view 1 keeps its own width.
    Vista presentazione;
    presentazione.SetNrVista(1000);
    TipoColonna larga = Col("Ignored", 104);
    larga.SetLarghezza(999);
    larga.SetVisible(false);
    presentazione.AggiungiColonna(larga);
    lv.AggiornaAttributiVista(presentazione, true);
    EXPECT_EQ(lv.GetVista(1000).GetColonnaByNcd(104).GetLarghezza(), 999);
    EXPECT_FALSE(lv.GetVista(1000).GetColonnaByNcd(104).IsVisible());
    EXPECT_EQ(lv.GetVista(1000).GetColonnaByNcd(104).GetNomeCampo(), U("NetAmount"));
    EXPECT_NE(lv.GetVista(1).GetColonnaByNcd(104).GetLarghezza(), 999);
}

// The edited list is applied as a set of changes, not as a replacement. Field 100 is absent from
// it and stays, 102 is marked as deleted and goes, 104 takes the new name and type but keeps its
// heading, and the unknown 4096 is appended everywhere, even to the hidden view.
TEST(ListaViste, EditedFieldListDeletesRenamesAndAppends)
{
    ListaViste lv = Esempio();
    Vista modificati;
    TipoColonna cancellata = lv.GetColonnaByNcd(102);
    cancellata.SetCancellata(true);
    modificati.AggiungiColonna(cancellata);
    TipoColonna rinominata = Col("Value", 104, TipoDefCampo::NUMERO);
    rinominata.SetIntestazione1(U("not taken"));
    modificati.AggiungiColonna(rinominata);
    modificati.AggiungiColonna(Col("Remarks", 4096));
    lv.AggiornaCampi(modificati);

    EXPECT_EQ(Ncds(lv.GetCampi()), (QList<int>{100, 104, 4096}));
    EXPECT_EQ(Ncds(lv.GetVista(1)), (QList<int>{100, 104, 4096}));
    EXPECT_EQ(Ncds(lv.GetVista(1001)), (QList<int>{104, 4096}));
    for (const Vista &v : lv.GetViste()) {
        const TipoColonna c = v.GetColonnaByNcd(104);
        EXPECT_EQ(c.GetNomeCampo(), U("Value"));
        EXPECT_EQ(c.GetTipoCampo(), TipoDefCampo::NUMERO);
        EXPECT_EQ(c.GetIntestazione1(), U("Amount"));
    }
}

TEST(ListaViste, FindingFieldsAndSvuota)
{
    ListaViste lv = Esempio();
    // The second argument decides whether case is ignored: "amount" is found only when it is true.
    // An empty name finds nothing and gives -1.
    EXPECT_EQ(lv.TrovaNcd(U("Amount"), false, true), 104);
    EXPECT_EQ(lv.TrovaNcd(U("amount"), false, true), -1);
    EXPECT_EQ(lv.TrovaNcd(U("amount"), true, false), 104);
    EXPECT_EQ(lv.TrovaNcd(QString(), false, false), -1);
    EXPECT_EQ(lv.GetColonna(0).GetNrCampoDati(), 100);
    EXPECT_FALSE(lv.GetColonnaByNcd(5).IsValid());

    ContCampo attributi;
    attributi.SetValore(200, U("a"));
    lv.SetAttributi(attributi);
    lv.SetTestoExtra(1, U("t"));
    // Emptying drops the views and the working copy's columns. The current number, the attributes
    // and the further texts survive it.
    lv.Svuota();
    EXPECT_EQ(lv.Count(), 0);
    EXPECT_EQ(lv.GetCampi().Count(), 0);
    EXPECT_EQ(lv.GetNrVistaCorrente(), 1);
    EXPECT_EQ(lv.GetAttributi(), attributi);
    EXPECT_EQ(lv.GetTestoExtra(1), U("t"));
}

TEST(ListaViste, CopyAndCompare)
{
    const ListaViste a = Esempio();
    ListaViste b = a;
    EXPECT_EQ(a, b);
    // Each function changes one part of the set: current number, further text, views, a column of
    // one view, attributes. Each part must count in the comparison.
    const std::function<void(ListaViste &)> modifiche[] = {
        [](ListaViste &lv) { lv.SetVistaCorrente(1000); },
        [](ListaViste &lv) { lv.SetTestoExtra(0, U("x")); },
        [](ListaViste &lv) { lv.RimuoviVista(1001); },
        [](ListaViste &lv) { lv.SetColonnaVisibileVista(1000, 104, false); },
        [](ListaViste &lv) {
            ContCampo cc;
            cc.SetValore(101, U("v"));
            lv.SetAttributi(cc);
        },
    };
    for (const auto &modifica : modifiche) {
        // A fresh copy for each change, so that one difference cannot hide that another goes
        // unnoticed.
        ListaViste c = a;
        modifica(c);
        EXPECT_NE(c, a);
    }
}

TEST(ListaVisteXml, RoundTripKeepsEverythingButTheFurtherTexts)
{
    ListaViste lv = Esempio();
    lv.SetVistaCorrente(1000);
    ContCampo attributi;
    attributi.SetValore(150, U("kind"));
    lv.SetAttributi(attributi);
    // This and the next change touch one view each, so the comparison of views below also shows
    // that settings are saved per view.
    lv.SetColonnaVisibileVista(1000, 104, false);
    lv.SetAttributoColonnaVista(1001, 104, TipoColonna::ATTR_FORMATO, U("0.00"));

    ListaViste letta;
    letta.FromXml(lv.ToXml());
    // Of the working copy only its columns are written.
    EXPECT_EQ(letta.GetCampi().GetColonne(), lv.GetCampi().GetColonne());
    EXPECT_TRUE(letta.GetCampi().GetNomeVista().isEmpty());
    EXPECT_EQ(letta.GetViste(), lv.GetViste());
    EXPECT_EQ(letta.GetNrVistaCorrente(), 1000);
    EXPECT_EQ(letta.GetAttributi().GetValore(150), U("kind"));

    // Set after the main comparison, as this text is lost on the way through XML.
    lv.SetTestoExtra(2, U("not written"));
    ListaViste senzaTesti;
    senzaTesti.FromXml(lv.ToXml());
    EXPECT_TRUE(senzaTesti.GetTestoExtra(2).isEmpty());
}

TEST(ListaVisteXml, ElementNamesAndOrder)
{
    const QDomDocument doc = Esempio().ToXml();
    const QDomElement el = doc.documentElement();
    EXPECT_EQ(el.tagName(), U("tipoVisteList"));
    QStringList nomi;
    // Walks the direct children in document order, so the comparison covers order as well as
    // names. The attributes element appears although the example sets no attributes.
    for (QDomElement e = el.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        nomi << e.tagName();
    EXPECT_EQ(nomi, U("defaultNrVista listaCampi listaViste ContCampo").split(QLatin1Char(' ')));
    EXPECT_EQ(el.firstChildElement(U("defaultNrVista")).text(), U("1"));
    EXPECT_EQ(el.firstChildElement(U("listaCampi")).childNodes().count(), 3);
    const QDomElement viste = el.firstChildElement(U("listaViste"));
    EXPECT_EQ(viste.childNodes().count(), 3);
    EXPECT_EQ(viste.firstChildElement().tagName(), U("vista"));
}

// Reading into a filled set merges. Column 102 exists and keeps its name, 300 has no name and is
// skipped, and 301 is taken although its element is called x. View 5 has no content and is
// skipped, view 6 is appended.
TEST(ListaVisteXml, ReadingAddsSkipsEmptyAndDuplicateEntries)
{
    ListaViste lv = Esempio();
    lv.FromXml(Parse("<outer><tipoVisteList><unknown>1</unknown><listaCampi>"
                     "<tipoColonna nrCampoDati='102'><nomeCampo>Dup</nomeCampo></tipoColonna>"
                     "<tipoColonna nrCampoDati='300'/>"
                     "<x nrCampoDati='301'><nomeCampo>New</nomeCampo></x>"
                     "</listaCampi><listaViste><vista nrVista='5'/>"
                     "<vista nrVista='6'><csNomeVista>Six</csNomeVista></vista>"
                     "</listaViste></tipoVisteList></outer>"));
    // The text has no defaultNrVista element, so the current number stays as it was.
    EXPECT_EQ(lv.GetNrVistaCorrente(), 1);
    EXPECT_EQ(Ncds(lv.GetCampi()), (QList<int>{100, 102, 104, 301}));
    EXPECT_EQ(lv.GetColonnaByNcd(102).GetNomeCampo(), U("Description"));
    EXPECT_EQ(Numeri(lv), (QList<int>{1, 1000, 1001, 6}));
    EXPECT_EQ(lv.GetVista(6).GetNomeVista(), U("Six"));
    // A view whose XML says nothing about visibility is visible.
    EXPECT_TRUE(lv.GetVista(6).IsVisible());

    ListaViste nulla = Esempio();
    // A null node holds nothing to read and must leave the set untouched.
    nulla.FromXml(QDomNode());
    EXPECT_EQ(nulla, Esempio());
}

TEST(ListaVisteXml, SavedSetIsEmptiedBeforeReadingBack)
{
    const ListaViste lv = Esempio();
    const QDomDocument doc = lv.ToXml();
    ListaViste riletta = lv;
    // Needed because reading adds to what is there: views already stored would otherwise mix with
    // those from the document.
    riletta.Svuota();
    riletta.FromXml(doc);
    EXPECT_EQ(riletta, lv);
}
