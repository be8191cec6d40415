/*
 * Checks the parameter record SchedaConto_Parametri: its defaults, reset, copy, command arguments,
 * and its two stores, the numbered fields of a ContCampo and an XML element. Most tests start from
 * RecordModificato, whose values differ from the defaults, so a value lost on the way shows up as
 * a default. TestoXml turns a record into text so that two records can be compared in one step.
 * The stores treat absent data differently: the numbered one reads it as zero or false, while XML
 * leaves the field as it was. The entry list follows rules of its own, since reading XML empties
 * it even when the element has no list.
 */
#include "korapp/contbase/selection/schedaconto_parametri.h"

#include "system/contcampo.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/xmltestsupport.h"

#include <QDomDocument>

#include <gtest/gtest.h>

#include <set>

namespace {

// Added to each field number of the store, so field 1004 is found at 4004. Writer and reader must
// be given the same base.
constexpr int kBase = 3000;

// Sees only what ScriviXml writes. A difference in data that is not stored, such as the key set of
// the list, does not show in this text.
QString TestoXml(const SchedaConto_Parametri &p)
{
    return xmltest::Testo(p.ScriviXml());
}

// Field 1 holds the id and field 2 the description. The id in field 1 is also what AggiornaChiavi
// collects into the key set.
ContCampo Voce(const QString &id, const QString &descrizione)
{
    ContCampo c;
    c.SetValore(1, id);
    c.SetValore(2, descrizione);
    return c;
}

// Every field away from its default.
SchedaConto_Parametri RecordModificato()
{
    SchedaConto_Parametri p;
    p.lastPage = 2;
    p.csDescrizioneParametri = QStringLiteral("Cards 2017");
    p.soloLettura = true;
    p.listaConti.lista.Aggiungi(Voce(QStringLiteral("1000"), QStringLiteral("Cash")));
    p.listaConti.lista.Aggiungi(Voce(QStringLiteral("Gr=10"), QStringLiteral("Assets")));
    p.csTestoInputConti = QStringLiteral("1000;1010");
    p.usaTestoInputConti = true;
    p.csConto = QStringLiteral("1010");
    // Stored as the number 2, which the XML round trip checks; the default is 1.
    p.originType = SchedaConto_Parametri::OrigineBudget;
    p.ancheSenzaMovimento = true;
    // This flag and the next are true by default, so they are set to false here. A reader that
    // skipped them would leave true behind and be noticed.
    p.conFinePagina = false;
    p.stIntColSez = false;
    p.lineeMinSez = 7;
    p.ordinaAlfabetico = true;
    p.lastIsConMovimento = true;
    // Sets both dates and also turns periodoSpecificato on, which the numbered store writes as
    // field 1122.
    p.periodo.ImpostaPeriodo(QStringLiteral("20170101"), QStringLiteral("20170430"));
    p.periodo.ncdCampoPerSort = 1020;
    p.tipoContiVisualizza = 255;
    p.nrVistaSelezionata = 3;
    return p;
}

TEST(SchedaConto_Parametri, new_record_holds_the_defaults)
{
    // The constructor alone gives these values; no call to Inizializza is needed first.
    const SchedaConto_Parametri p;
    EXPECT_EQ(p.originType, 1);
    EXPECT_FALSE(p.ancheSenzaMovimento);
    EXPECT_TRUE(p.conFinePagina);
    EXPECT_TRUE(p.stIntColSez);
    EXPECT_EQ(p.lineeMinSez, 3);
    EXPECT_FALSE(p.ordinaAlfabetico);
    EXPECT_EQ(p.tipoContiVisualizza, 31);
    EXPECT_EQ(p.nrVistaSelezionata, -1);
    EXPECT_TRUE(p.listaConti.lista.IsEmpty());
    EXPECT_TRUE(p.csConto.isEmpty());
    EXPECT_FALSE(p.periodo.periodoSpecificato);
    EXPECT_TRUE(p.apriDialogoImpostazioni);
    EXPECT_TRUE(p.visualizzaNelMenu);
}

// The reset spares csTestoInputConti and usaTestoInputConti. A caller that wants these blank as
// well has to clear them itself.
TEST(SchedaConto_Parametri, inizializza_keeps_the_input_text_and_empties_the_entries)
{
    SchedaConto_Parametri p = RecordModificato();
    p.Inizializza();
    EXPECT_EQ(p.csTestoInputConti, QStringLiteral("1000;1010"));
    EXPECT_TRUE(p.usaTestoInputConti);
    EXPECT_TRUE(p.listaConti.lista.IsEmpty());
    EXPECT_TRUE(p.csConto.isEmpty());
    EXPECT_EQ(p.originType, 1);
    EXPECT_EQ(p.lineeMinSez, 3);
    EXPECT_EQ(p.lastPage, 0);
    EXPECT_TRUE(p.csDescrizioneParametri.isEmpty());
    // The flag and the dates are reset together, so no old date stays behind an unset period.
    EXPECT_FALSE(p.periodo.periodoSpecificato);
    EXPECT_TRUE(p.periodo.csPeriodo_DataInizio.isEmpty());
}

TEST(SchedaConto_Parametri, copy_takes_the_entries_and_the_period)
{
    const SchedaConto_Parametri p = RecordModificato();
    const SchedaConto_Parametri copia(p);
    EXPECT_EQ(TestoXml(copia), TestoXml(p));
    // Positions count from zero, so At(1) is the second entry. The count is asserted first because
    // At(1) needs two entries.
    ASSERT_EQ(copia.listaConti.lista.Count(), 2);
    EXPECT_EQ(copia.listaConti.lista.At(1).GetValore(1), QStringLiteral("Gr=10"));
}

// One command line and the record expected after it. A null pointer leaves the argument out of the
// map, while an empty string passes it with no text, and the two can give different results.
struct CasoComando
{
    const char *nome;
    // Absent when null.
    const char *op;
    // Replaces csConto whenever it is present: an empty text empties the account, and only a
    // missing argument keeps "1000".
    const char *p1;
    // Sets lineeMinSez from the leading digits: "12xy" gives 12, and "abc", which has none, gives
    // 0. Unlike the account, an empty text counts as no argument and keeps the 5.
    const char *p2;
    // The flags follow the letters of op, where case matters. In "aB" the a clears
    // ancheSenzaMovimento and the B sets conFinePagina. In "xyzBq" only the B has an effect, and a
    // flag whose letter is missing keeps its value.
    bool ancheSenzaMovimento;
    bool conFinePagina;
    bool stIntColSez;
    int lineeMinSez;
    const char *conto;
};

// Start: ancheSenzaMovimento true, conFinePagina false, stIntColSez true,
// lineeMinSez 5, csConto "1000".
const CasoComando kCasiComando[] = {
    {"nothing", nullptr, nullptr, nullptr, true, false, true, 5, "1000"},
    {"lower_a_upper_B", "aB", nullptr, nullptr, false, true, true, 5, "1000"},
    {"C_and_c_clear", "Cc", nullptr, nullptr, true, false, false, 5, "1000"},
    {"letters_elsewhere", "xyzBq", nullptr, nullptr, true, true, true, 5, "1000"},
    {"account_replaced", nullptr, "1020", nullptr, true, false, true, 5, "1020"},
    {"empty_account_empties", nullptr, "", nullptr, true, false, true, 5, ""},
    {"empty_lines_kept", nullptr, nullptr, "", true, false, true, 5, "1000"},
    {"letters_only_lines", nullptr, nullptr, "abc", true, false, true, 0, "1000"},
    {"digits_then_letters", nullptr, nullptr, "12xy", true, false, true, 12, "1000"},
    {"all_three", "Abc", "3000", "0", true, false, false, 0, "3000"},
};

class SchedaContoComando : public ::testing::TestWithParam<CasoComando>
{};

TEST_P(SchedaContoComando, reads_the_arguments)
{
    const CasoComando &c = GetParam();
    SchedaConto_Parametri p;
    // Apart from stIntColSez these starting values differ from the defaults, so a value that was
    // kept cannot be mistaken for one that was reset.
    p.ancheSenzaMovimento = true;
    p.conFinePagina = false;
    p.stIntColSez = true;
    p.lineeMinSez = 5;
    p.csConto = QStringLiteral("1000");
    QMap<QString, QString> argomenti;
    // Present in each case to show that a period argument in the same map is left unread by this
    // record.
    argomenti.insert(QStringLiteral("period_begin"), QStringLiteral("2017-01-01"));
    // Inserting an empty text for a null pointer would turn "argument missing" into "argument
    // empty", and for cmd_p1 that empties the account.
    if (c.op)
        argomenti.insert(QStringLiteral("cmd_op"), QString::fromUtf8(c.op));
    if (c.p1)
        argomenti.insert(QStringLiteral("cmd_p1"), QString::fromUtf8(c.p1));
    if (c.p2)
        argomenti.insert(QStringLiteral("cmd_p2"), QString::fromUtf8(c.p2));
    p.LeggiParametriComando(argomenti);
    EXPECT_EQ(p.ancheSenzaMovimento, c.ancheSenzaMovimento);
    EXPECT_EQ(p.conFinePagina, c.conFinePagina);
    EXPECT_EQ(p.stIntColSez, c.stIntColSez);
    EXPECT_EQ(p.lineeMinSez, c.lineeMinSez);
    EXPECT_EQ(p.csConto, QString::fromUtf8(c.conto));
    // The period takes no command arguments here.
    EXPECT_FALSE(p.periodo.periodoSpecificato);
}

// The nome of each case becomes part of its test name, so it has to be unique within the array.
INSTANTIATE_TEST_SUITE_P(Casi,
                         SchedaContoComando,
                         ::testing::ValuesIn(kCasiComando),
                         korvel::NomiCasi(&CasoComando::nome));

// The store holds only part of the record. The origin, the visible account types, the selected
// view and the entries are not in it, so this path cannot replace the XML one for a full save.
TEST(SchedaConto_Parametri, numbered_store_uses_its_fields)
{
    const SchedaConto_Parametri p = RecordModificato();
    ContCampo campi;
    p.ScriviInContCampo(campi, kBase);
    EXPECT_EQ(campi.GetValore(kBase + 1), QStringLiteral("2"));
    EXPECT_EQ(campi.GetValore(kBase + 1001), QStringLiteral("1"));
    EXPECT_FALSE(campi.HasValore(kBase + 1002)); // false removes the field
    EXPECT_FALSE(campi.HasValore(kBase + 1003));
    EXPECT_EQ(campi.GetValore(kBase + 1004), QStringLiteral("7"));
    EXPECT_EQ(campi.GetValore(kBase + 1005), QStringLiteral("1"));
    EXPECT_EQ(campi.GetValore(kBase + 1008), QStringLiteral("1010"));
    EXPECT_EQ(campi.GetValore(kBase + 1120), QStringLiteral("20170101"));
    EXPECT_EQ(campi.GetValore(kBase + 1121), QStringLiteral("20170430"));
    EXPECT_EQ(campi.GetValore(kBase + 1122), QStringLiteral("1"));
    EXPECT_EQ(campi.GetValore(kBase + 1123), QStringLiteral("1020"));
    // The nine fields checked above as present are all there is. The two false flags add nothing,
    // and a newly stored field would change this count.
    EXPECT_EQ(campi.Count(), 9);

    // Read into a default record: false stays false, not the default true;
    // fields outside the store keep their values.
    SchedaConto_Parametri letto;
    // Since false is stored by removing the field, the reader has to take a missing field as
    // false. Keeping the default instead would bring conFinePagina back as true.
    letto.LeggiDaContCampo(campi, kBase);
    EXPECT_EQ(letto.lastPage, 2);
    EXPECT_TRUE(letto.ancheSenzaMovimento);
    EXPECT_FALSE(letto.conFinePagina);
    EXPECT_FALSE(letto.stIntColSez);
    EXPECT_EQ(letto.lineeMinSez, 7);
    EXPECT_TRUE(letto.ordinaAlfabetico);
    EXPECT_EQ(letto.csConto, QStringLiteral("1010"));
    EXPECT_EQ(letto.periodo, p.periodo);
    // The source record held 2 here. It is not written to the store, so the reader's own default
    // stays.
    EXPECT_EQ(letto.originType, 1);
    EXPECT_EQ(letto.tipoContiVisualizza, 31);
    EXPECT_EQ(letto.nrVistaSelezionata, -1);
    EXPECT_TRUE(letto.listaConti.lista.IsEmpty());
}

TEST(SchedaConto_Parametri, empty_store_reads_zero_and_false)
{
    SchedaConto_Parametri p;
    // With nothing stored, the minimum of lines drops from the default 3 to 0 and both true flags
    // turn false. Reading therefore overwrites defaults even when the container is empty.
    p.LeggiDaContCampo(ContCampo(), kBase);
    EXPECT_EQ(p.lineeMinSez, 0);
    EXPECT_FALSE(p.conFinePagina);
    EXPECT_FALSE(p.stIntColSez);
}

TEST(SchedaConto_Parametri, xml_children_in_the_stored_order)
{
    // The order of the children is part of the format checked here: adding, removing or moving one
    // in ScriviXml makes the comparison of figli fail.
    const QDomElement xml = RecordModificato().ScriviXml();
    EXPECT_EQ(xml.tagName(), QStringLiteral("SchedaContoParametri"));
    QStringList figli;
    // A null element ends the walk, and only direct children are visited, so the entries inside
    // listaConti do not appear among the names.
    for (QDomElement e = xml.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        figli.append(e.tagName());
    EXPECT_EQ(figli,
              QStringList({QStringLiteral("ancheSenzaMovimento"),
                           QStringLiteral("conFinePagina"),
                           QStringLiteral("stIntColSez"),
                           QStringLiteral("ordinaAlfabetico"),
                           QStringLiteral("lastIsConMovimento"),
                           QStringLiteral("lineeMinSez"),
                           QStringLiteral("tipoContiVisualizza"),
                           QStringLiteral("nrVistaSelezionata"),
                           QStringLiteral("originType"),
                           QStringLiteral("csConto"),
                           QStringLiteral("csTestoInputConti"),
                           QStringLiteral("usaTestoInputConti"),
                           QStringLiteral("listaConti"),
                           QStringLiteral("periodo"),
                           QStringLiteral("ParametriDlgCC_default")}));
    // elementsByTagName searches at any depth, so the two entries are found even if they sit below
    // a further element.
    EXPECT_EQ(xml.firstChildElement(QStringLiteral("listaConti"))
                  .elementsByTagName(QStringLiteral("ContCampo"))
                  .count(),
              2);
    // The child periodo is only a wrapper; the period writes its own element, named by
    // NomeElemento, inside it.
    EXPECT_FALSE(xml.firstChildElement(QStringLiteral("periodo"))
                     .firstChildElement(DatiSelezionaPeriodo::NomeElemento())
                     .isNull());
    // False is written as an element with no text. A missing element would also give an empty text
    // here, but the name check above has already shown that this one exists.
    EXPECT_EQ(xml.firstChildElement(QStringLiteral("conFinePagina")).text(), QString());
    EXPECT_EQ(xml.firstChildElement(QStringLiteral("nrVistaSelezionata")).text(),
              QStringLiteral("3"));

    // The list is written also when empty.
    const QDomElement vuoto = SchedaConto_Parametri().ScriviXml();
    EXPECT_FALSE(vuoto.firstChildElement(QStringLiteral("listaConti")).isNull());
}

// LeggiXml finds its element below the node it is given. The tests further down pass the element
// itself, so both forms have to keep working.
TEST(SchedaConto_Parametri, xml_round_trip_into_a_fresh_record)
{
    const SchedaConto_Parametri p = RecordModificato();
    // Read under a parent, as a saved composition stores it.
    QDomDocument doc;
    QDomElement radice = doc.createElement(QStringLiteral("composizione"));
    doc.appendChild(radice);
    // The written element belongs to a document of its own, so it is imported into doc before
    // being appended. The true asks for a deep copy; without it the children would be left behind.
    radice.appendChild(doc.importNode(p.ScriviXml(), true));

    SchedaConto_Parametri letto;
    letto.LeggiXml(radice);
    EXPECT_EQ(TestoXml(letto), TestoXml(p));
    // This value and the next two have no child of their own name in the order checked above, yet
    // they are stored and must come back.
    EXPECT_EQ(letto.lastPage, 2);
    EXPECT_EQ(letto.csDescrizioneParametri, QStringLiteral("Cards 2017"));
    EXPECT_TRUE(letto.soloLettura);
    ASSERT_EQ(letto.listaConti.lista.Count(), 2);
    EXPECT_EQ(letto.listaConti.lista.At(0), p.listaConti.lista.At(0));
    EXPECT_EQ(letto.listaConti.lista.At(1), p.listaConti.lista.At(1));
    EXPECT_EQ(letto.periodo, p.periodo);
    EXPECT_FALSE(letto.conFinePagina);
    EXPECT_EQ(letto.originType, 2);
    EXPECT_EQ(letto.nrVistaSelezionata, 3);
}

// Reading XML merges single values but replaces the list. An element holding only lineeMinSez
// changes that number to 9 and leaves account and period alone, but the two entries are gone.
TEST(SchedaConto_Parametri, missing_children_keep_fields_but_entries_are_replaced)
{
    SchedaConto_Parametri p = RecordModificato();
    QDomDocument doc;
    QDomElement e = doc.createElement(QStringLiteral("SchedaContoParametri"));
    doc.appendChild(e);
    QDomElement linee = doc.createElement(QStringLiteral("lineeMinSez"));
    linee.appendChild(doc.createTextNode(QStringLiteral("9")));
    e.appendChild(linee);

    p.LeggiXml(e);
    EXPECT_EQ(p.lineeMinSez, 9);
    EXPECT_EQ(p.tipoContiVisualizza, 255);
    EXPECT_EQ(p.csConto, QStringLiteral("1010"));
    EXPECT_TRUE(p.periodo.periodoSpecificato);
    EXPECT_TRUE(p.listaConti.lista.IsEmpty());

    // A null node changes nothing.
    SchedaConto_Parametri q = RecordModificato();
    // The null node has to be recognised before the list is emptied, otherwise the two entries
    // would be lost as they are in the case above.
    q.LeggiXml(QDomNode());
    EXPECT_EQ(q.listaConti.lista.Count(), 2);
}

TEST(SchedaConto_Parametri, key_set_of_the_list_is_kept_but_not_stored)
{
    SchedaConto_Parametri p = RecordModificato();
    // Builds the set from field 1 of the entries, which gives "1000" and "Gr=10".
    p.listaConti.AggiornaChiavi();
    const std::set<QString> chiavi = {QStringLiteral("1000"), QStringLiteral("Gr=10")};
    ASSERT_EQ(p.listaConti.chiavi, chiavi);

    // A copy takes the key set with the entries.
    const SchedaConto_Parametri copia(p);
    EXPECT_EQ(copia.listaConti.chiavi, chiavi);

    // Read back into a fresh record: the entries come back, the key set does not.
    SchedaConto_Parametri letto;
    // Code that needs the keys after loading has to call AggiornaChiavi again, because reading
    // restores the entries only.
    letto.LeggiXml(p.ScriviXml());
    EXPECT_EQ(letto.listaConti.lista.Count(), 2);
    EXPECT_TRUE(letto.listaConti.chiavi.empty());

    // Reading and resetting remove the entries and leave the key set alone.
    SchedaConto_Parametri q(p);
    // Adds a key with no entry behind it: two copied keys and this one make the three expected
    // below.
    q.listaConti.AggiungiChiave(QStringLiteral("3000"));
    // The XML of a default record contains an empty list, which is enough to remove the entries of
    // q.
    q.LeggiXml(SchedaConto_Parametri().ScriviXml());
    EXPECT_TRUE(q.listaConti.lista.IsEmpty());
    EXPECT_EQ(q.listaConti.chiavi.size(), 3u);
    // After the reset the set still names both ids although the list is empty, so the keys alone
    // do not prove that an entry exists.
    p.Inizializza();
    EXPECT_TRUE(p.listaConti.lista.IsEmpty());
    EXPECT_EQ(p.listaConti.chiavi, chiavi);
}

} // namespace
