/*
 * Checks that a document saved as a tree of records reads back with the same content, and that
 * damaged input is refused with a message and leaves no table behind. CreaDocumento fills a
 * document, Scrivi and Leggi carry it through a memory buffer with CartellaParsec on top of
 * TipoFileParsec, and ConfrontaRighe compares the row lists. AlberoAMano writes trees record by
 * record for shapes that CreaDocumento doesn't produce. The tests on CartellaParsecLettura run
 * once for each way of decoding rows, chosen through static settings of LavoroParallelo that have
 * to be put back after each test.
 */
#include "base/file/cartellaparsec.h"

#include "base/table/kdtabdati.h"
#include "base/document/korcartella.h"
#include "base/table/listaviste.h"
#include "base/document/parametricartella.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/file/tipofileparsec.h"
#include "base/table/vista.h"
#include "system/cstringnumero.h"
#include "system/lavoroparallelo.h"
#include "tests/support/testenvironment.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

// Gives the column's settings recognisable values, so that one lost or swapped in the file makes
// the comparison of the view lists fail. A setting added to the columns should get a value here
// too, or the round trip won't notice its loss.
TipoColonna Colonna(int ncd, int tipoCampo, const QString &nome)
{
    TipoDefCampo def(tipoCampo);
    def.valoreMin = QStringLiteral("1");
    def.valoreMax = QStringLiteral("900");
    def.opzioni = 5;
    def.lunghezzaMinima = 2;
    def.arrotondamento.SetDecimals(3);
    def.maiuscolo = true;
    def.lunghezzaMax = 40;
    def.testoExtra1 = QStringLiteral("x1");
    def.testoExtra2 = QStringLiteral("x2");
    TipoColonna c(nome, ncd, def, 120);
    c.SetIntestazione2(nome + QStringLiteral(" 2"));
    c.SetFormato(QStringLiteral("#,##0.00"));
    c.SetAllineamento(TipoColonna::DESTRA);
    c.SetDiSistema(true);
    c.SetDiSistemaProtetto(true);
    c.SetUserProtetto(true);
    // Gives both values of the flag: columns 4096 and 4098 are visible, 4097 is hidden.
    c.SetVisible(ncd % 2 == 0);
    c.SetWordWrap(true);
    c.SetStileNr(1100);
    c.SetExcludeFromPrint(true);
    for (int i = 0; i < TipoColonna::NumeroTestiExtra; ++i)
        c.SetTestoExtra(i, QStringLiteral("extra %1").arg(i));
    ContCampo attributi;
    attributi.SetValore(101, QStringLiteral("attr"));
    c.SetAttributi(attributi);
    return c;
}

// The number decides the flags: view 1 is a system view, view 1001 is hidden, and the display
// sequence is twice the number, such as 2000 for view 1000. Without conStampa the print definition
// keeps its initial values, so the file has to carry that case as well.
Vista CreaVista(int nr, const QString &nome, bool conStampa)
{
    Vista v;
    v.SetNomeVista(nome, false);
    v.SetNomeVistaXML(nome + QStringLiteral("Xml"));
    v.SetNrVista(nr);
    v.SetDiSistema(nr == 1);
    v.SetVisible(nr != 1001);
    v.SetSequenzaVisualizza(nr * 2);
    for (int i = 0; i < Vista::NumeroTestiExtra; ++i)
        v.SetTestoExtra(i, QStringLiteral("view text %1").arg(i));
    if (conStampa) {
        // A reference into the view, so the assignments below change the view itself.
        DefStruTabStampa &s = v.DefStampa();
        s.pagLarg = 2100;
        s.pagAlt = 2970;
        s.pagIntero3 = 7;
        s.stOrizzontale = true;
        s.pagIntero6 = 9;
        s.percZoom = 80;
        s.margineSin = 11;
        s.margineDes = 12;
        // A zero among margins that are not zero: it has to come back as 0 and not as some
        // default.
        s.margineAlto = 0;
        s.margineBasso = 14;
        s.stIntApp = false;
        s.stIntOra = true;
        s.stAsScreen = true;
        s.csIntestTab1 = QStringLiteral("t1");
        s.csIntestTab2 = QStringLiteral("t2");
        s.csIntestCartella1 = QStringLiteral("c1");
        s.csIntestCartella2 = QStringLiteral("c2");
        s.csTestoProgr1 = QStringLiteral("p1");
        s.csTestoProgr2 = QStringLiteral("p2");
        s.csTesto7 = QStringLiteral("seventh");
    }
    v.AggiungiColonna(Colonna(4096, TipoDefCampo::TESTO, QStringLiteral("Description")));
    v.AggiungiColonna(Colonna(4097, TipoDefCampo::IMPORTO, QStringLiteral("Amount")));
    v.AggiungiColonna(Colonna(4098, TipoDefCampo::DATA, QStringLiteral("Date")));
    return v;
}

// A row with its attributes set and its four field maps filled. DamagedFileIsRefused searches the
// saved bytes for some of these texts, so changing them here means changing them there.
TipoRiga RigaCompleta(int id)
{
    TipoRiga r;
    r.id = id;
    r.aCapo = true;
    r.attributo2 = 3;
    r.protezione = 2;
    r.interruzionePagina = true;
    // Gives 1124, the text by which the damage test finds a row's attribute record.
    r.stile = 1024 + 100;
    r.marcatore = 1;
    r.tipoRiga = 2;
    // The characters outside ASCII check that whole UTF-16 units are stored. The id makes the text
    // differ from row to row: the first row of a list has "10" at its end.
    r.campiDati.SetValore(4096, QStringLiteral("Caf\u00e9 \u20ac %1").arg(id));
    r.campiDati.SetValore(4097, QStringLiteral("-12.50"));
    r.CampiSecondari().SetValore(4097, QStringLiteral("old"));
    r.CampiSistema().SetValore(TipoRiga::CampoSistemaMarkId, QStringLiteral("4"));
    r.CampiExtra().SetValore(32700, QStringLiteral("extra"));
    return r;
}

// Rows in odd places are full, those in even places are empty. Six rows give the ids 10, 0, 30, 0,
// 50, 0 and an ultimoId of 65; no rows still give an ultimoId of 5, so an empty list has
// attributes to save as well.
void RiempiLista(RigaList &lista, int righe)
{
    for (int i = 1; i <= righe; ++i)
        lista.AppendRiga(i % 2 ? RigaCompleta(i * 10) : TipoRiga(), false);
    lista.ultimoId = righe * 10 + 5;
    lista.intestazione = QStringLiteral("List heading");
    lista.nomeXml = QStringLiteral("ListXml");
    lista.testo3 = QStringLiteral("third");
    lista.testo4 = QStringLiteral("fourth");
    lista.valore1 = 17;
    lista.valore2 = -3;
}

// Keeps the base data in an object of its own, apart from the document's. Tests pass both to
// CartellaParsec; a test that passes the document alone works on the document's own base data
// instead.
struct Documento
{
    std::unique_ptr<KorCartella> cartella = std::make_unique<KorCartella>();
    ParametriCartella parametri;
};

// A document with the settings table, a user table with every attribute,
// a structure-only table and a table that is not saved.
std::unique_ptr<Documento> CreaDocumento()
{
    auto d = std::make_unique<Documento>();
    KorCartella &c = *d->cartella;
    c.SetIdTabellaIniziale(20000);
    c.SetSecondoIntero(42);
    c.SetVersioneCreazione(QStringLiteral("7.0.1"));
    // This version and the next one are not expected back: after a save and a reading the document
    // shows the current program version and the compatibility version instead.
    c.SetVersioneMassimaSalvataggio(QStringLiteral("9.1.0"));
    c.SetVersioneMinima(QStringLiteral("8.0.0"));
    c.SetProprieta(3, QStringLiteral("property"));
    c.SetProprieta(CartellaParsec::ProprietaNonSalvata, QStringLiteral("dropped"));
    // List 1 gets no rows, list 2 gets one and so on, so the empty list is covered together with
    // lists of different lengths.
    for (int id = 1; id <= KorCartella::NumeroListeCartella; ++id)
        RiempiLista(*c.GetRigaListCartella(id), id - 1);

    ParametriCartella &p = d->parametri;
    p.tipoFileGruppo = 100;
    p.tipoFileNumero = 110;
    p.tipoFileVersione = 100;
    p.Intestazione1 = QStringLiteral("Left header");
    p.Intestazione2 = QStringLiteral("Right header");
    p.arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_EVEN);
    p.SetPassword(QStringLiteral("secret"));
    p.SetLocale(QLocale(QStringLiteral("de_CH")));
    p.SetLocaleCreazione(QLocale(QStringLiteral("it_CH")));
    p.SetLocaleTerzo(QLocale(QStringLiteral("it_CH")));
    p.SetLocaleQuarto(QLocale(QStringLiteral("fr_CH")));

    auto *impostazioni = new KDTabDati(&c, KorCartella::IdTabellaSyskey);
    // Without this flag the rows of the table would not be kept in the file, as the structure-only
    // table below shows.
    impostazioni->SetSalvaDati(true);
    impostazioni->GetRigaList(1).ScriviValoreChiavi(
        QStringLiteral("v"), QStringLiteral("S"), QStringLiteral("SS"), QStringLiteral("K"));
    c.AggiungiDataUnit(impostazioni);

    auto *t = new KDTabDati(&c, 20000);
    t->SetNome(QStringLiteral("Transactions"));
    t->SetNomeXml(QStringLiteral("TransactionsXml"));
    t->SetIntestazione(QStringLiteral("All transactions"));
    t->SetDescrizione(QStringLiteral("Description"));
    t->SetSalvaDati(true);
    t->SetSalvaStruttura(true);
    t->SetVisibile(true);
    t->SetSolaLettura(true);
    // The numbers 21 to 24 are all different, so two attributes swapped between writing and
    // reading would show.
    t->SetAttributo21(21);
    t->SetTabellaOrigine(22);
    t->SetAttributo23(23);
    t->SetOrdine(24);
    t->SetProprieta(7, QStringLiteral("unit property"));
    t->SetNcdChiave1(4096);
    RiempiLista(t->GetRigaList(1), 6);
    t->GetRigaList(1).idLista = 9; // written as 1
    // A second list under a number that doesn't follow the first, so the reader has to restore the
    // list numbers and not merely count lists.
    RiempiLista(t->GetRigaList(7), 2);
    ListaViste viste;
    viste.SetVista(CreaVista(1, QStringLiteral("Base"), true));
    viste.SetVista(CreaVista(1000, QStringLiteral("Program"), false));
    viste.SetVista(CreaVista(1001, QStringLiteral("Hidden"), true));
    // Sets view 1000 a second time. It must replace the view already there, since three views are
    // expected after the reading.
    viste.SetVista(viste.GetVista(1000));
    viste.SetVistaCorrente(1000);
    viste.SetTestoExtra(1, QStringLiteral("set text"));
    ContCampo attributi;
    attributi.SetValore(5, QStringLiteral("set attr"));
    viste.SetAttributi(attributi);
    t->SetListaViste(viste);
    c.AggiungiDataUnit(t);

    auto *struttura = new KDTabDati(&c, 20001);
    struttura->SetNome(QStringLiteral("Structure"));
    struttura->SetSalvaStruttura(true);
    struttura->SetVisibile(true); // not kept without the rows flag
    // These rows are there to be lost: the table saves its structure without its rows, and zero
    // rows are expected back.
    RiempiLista(struttura->GetRigaList(1), 3);
    c.AggiungiDataUnit(struttura);

    // Neither save flag is set, so the table must be absent from the file.
    auto *temporanea = new KDTabDati(&c, 1000);
    temporanea->SetNome(QStringLiteral("Work"));
    c.AggiungiDataUnit(temporanea);
    return d;
}

QByteArray Scrivi(Documento &d)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TipoFileParsec file(&buffer);
    CartellaParsec cartella(file, d.cartella.get(), &d.parametri);
    // EXPECT and not ASSERT, because ASSERT returns without a value and so can't stand in a
    // function that returns one.
    EXPECT_TRUE(cartella.Scrivi());
    return buffer.data();
}

// Reads the bytes into a new document and returns null if they are refused. The error text and the
// number of tables left are handed out in both cases, and before the return, because a refused
// document is destroyed there.
std::unique_ptr<Documento>
Leggi(const QByteArray &dati, QString *errore = nullptr, int *tabelleRimaste = nullptr)
{
    auto d = std::make_unique<Documento>();
    QBuffer buffer;
    buffer.setData(dati);
    buffer.open(QIODevice::ReadOnly);
    TipoFileParsec file(&buffer);
    CartellaParsec cartella(file, d->cartella.get(), &d->parametri);
    const bool ok = cartella.Leggi();
    if (errore)
        *errore = cartella.GetTestoErrore();
    if (tabelleRimaste)
        *tabelleRimaste = d->cartella->GetNumeroDataUnit();
    return ok ? std::move(d) : nullptr;
}

// Compares two lists by attributes and rows. The field idLista is left out on purpose of the
// comparison, since a table's main list may carry another number before the save; callers check it
// themselves.
void ConfrontaRighe(const RigaList &a, const RigaList &b)
{
    EXPECT_EQ(a.ultimoId, b.ultimoId);
    EXPECT_EQ(a.intestazione, b.intestazione);
    EXPECT_EQ(a.nomeXml, b.nomeXml);
    EXPECT_EQ(a.testo3, b.testo3);
    EXPECT_EQ(a.testo4, b.testo4);
    EXPECT_EQ(a.valore1, b.valore1);
    EXPECT_EQ(a.valore2, b.valore2);
    // Stops before the loop, which would otherwise ask the shorter list for rows it doesn't have.
    // It leaves this function only; the calling test goes on.
    ASSERT_EQ(a.Count(), b.Count());
    for (int i = 0; i < a.Count(); ++i) {
        const TipoRiga &x = a.At(i);
        const TipoRiga &y = b.At(i);
        EXPECT_EQ(x.id, y.id) << i;
        EXPECT_EQ(x.aCapo, y.aCapo) << i;
        EXPECT_EQ(x.attributo2, y.attributo2) << i;
        EXPECT_EQ(x.protezione, y.protezione) << i;
        EXPECT_EQ(x.interruzionePagina, y.interruzionePagina) << i;
        EXPECT_EQ(x.stile, y.stile) << i;
        EXPECT_EQ(x.marcatore, y.marcatore) << i;
        EXPECT_EQ(x.tipoRiga, y.tipoRiga) << i;
        EXPECT_EQ(x.campiDati, y.campiDati) << i;
        EXPECT_EQ(x.CampiSecondari(), y.CampiSecondari()) << i;
        EXPECT_EQ(x.CampiSistema(), y.CampiSistema()) << i;
        EXPECT_EQ(x.CampiExtra(), y.CampiExtra()) << i;
    }
}

// How a list's rows are read: as the reading goes, in batches decoded by
// other threads, in batches decoded by one other thread and this one in turn
// (two processors), or in batches this one thread decodes as they fill (one
// processor). Batches of one row, whatever the list's size.
enum class ModoLettura { InLinea, ThreadAffiancati, DueProcessori, LottiUnProcessore };

// Sets the thread count and the smallest batch before the test body reads anything. InLinea
// changes neither, so it runs with the zeros that TearDown leaves.
class CartellaParsecLettura : public ::testing::TestWithParam<ModoLettura>
{
protected:
    void SetUp() override
    {
        if (GetParam() == ModoLettura::ThreadAffiancati) {
            // A thread count of 4 with a minimum of 1 sends even the short lists of these tests
            // through the batches; the list size would otherwise decide.
            LavoroParallelo::threadDiProva = 4;
            LavoroParallelo::minimoDiProva = 1;
        } else if (GetParam() == ModoLettura::DueProcessori) {
            LavoroParallelo::threadDiProva = 2;
            LavoroParallelo::minimoDiProva = 1;
        } else if (GetParam() == ModoLettura::LottiUnProcessore) {
            LavoroParallelo::threadDiProva = 1;
            LavoroParallelo::minimoDiProva = 1;
        }
    }
    void TearDown() override
    {
        // The settings are static and would otherwise reach the next test in the same process,
        // including those that don't use this fixture.
        LavoroParallelo::threadDiProva = 0;
        LavoroParallelo::minimoDiProva = 0;
    }
};

INSTANTIATE_TEST_SUITE_P(CartellaParsec,
                         CartellaParsecLettura,
                         ::testing::Values(ModoLettura::InLinea,
                                           ModoLettura::ThreadAffiancati,
                                           ModoLettura::DueProcessori,
                                           ModoLettura::LottiUnProcessore),
                         [](const ::testing::TestParamInfo<ModoLettura> &info) {
                             switch (info.param) {
                             case ModoLettura::ThreadAffiancati:
                                 return std::string("rows_side_by_side");
                             case ModoLettura::DueProcessori:
                                 return std::string("batches_on_two_processors");
                             case ModoLettura::LottiUnProcessore:
                                 return std::string("batches_on_one_processor");
                             default:
                                 return std::string("in_line");
                             }
                         });

// The units of a text as a record payload stores them.
QByteArray UnitaSalvate(const QString &testo)
{
    QByteArray byte;
    for (const QChar c : testo) {
        // Each UTF-16 unit is combined with the mask by exclusive or, then stored low byte first.
        // The bytes are taken by shifting, so the result doesn't depend on the byte order of the
        // machine. A text of 4 characters from the basic plane, such as "1103", gives 8 bytes to
        // search for.
        const quint16 u = c.unicode() ^ TipoFileParsec::kMascheraUnita;
        byte.append(char(u & 0xFF));
        byte.append(char(u >> 8));
    }
    return byte;
}

TEST_P(CartellaParsecLettura, RoundTripKeepsEveryStoredField)
{
    const auto originale = CreaDocumento();
    const QByteArray dati = Scrivi(*originale);
    const auto letto = Leggi(dati);
    ASSERT_TRUE(letto);
    const KorCartella &a = *originale->cartella;
    KorCartella &b = *letto->cartella;

    EXPECT_EQ(b.GetIdTabellaIniziale(), 20000);
    EXPECT_EQ(b.GetSecondoIntero(), 42);
    EXPECT_EQ(b.GetVersioneCreazione(), QStringLiteral("7.0.1"));
    EXPECT_EQ(b.GetVersioneUltimoSalvataggio(), CartellaParsec::VersioneCorrente());
    // The minimum version comes from what the original document says it is compatible with, not
    // from the "8.0.0" set in CreaDocumento.
    EXPECT_EQ(b.GetVersioneMinima(), a.GetVersioneCompatibilita());
    EXPECT_EQ(b.GetListaProprieta(), a.GetListaProprieta());
    EXPECT_TRUE(b.GetProprieta(CartellaParsec::ProprietaNonSalvata).isEmpty());
    for (int id = 1; id <= KorCartella::NumeroListeCartella; ++id) {
        // Adds the list number to any failure inside ConfrontaRighe, which would otherwise report
        // the row index alone.
        SCOPED_TRACE(id);
        EXPECT_EQ(b.GetRigaListCartella(id)->idLista, id);
        // The cast reaches an accessor that needs a non-const document. It is allowed because the
        // document itself was not created const; just the reference is.
        ConfrontaRighe(*const_cast<KorCartella &>(a).GetRigaListCartella(id),
                       *b.GetRigaListCartella(id));
    }

    const ParametriCartella &p = letto->parametri;
    EXPECT_EQ(p.Intestazione1, originale->parametri.Intestazione1);
    EXPECT_EQ(p.Intestazione2, originale->parametri.Intestazione2);
    EXPECT_EQ(p.arrotonda, originale->parametri.arrotonda);
    // The password is tested by checking the word, without relying on how it is stored.
    EXPECT_TRUE(p.VerificaPassword(QStringLiteral("secret")));
    EXPECT_EQ(p.GetLocale().name(), QStringLiteral("de_CH"));
    EXPECT_EQ(p.GetLocaleCreazione().name(), QStringLiteral("it_CH"));
    EXPECT_EQ(p.GetLocaleTerzo().name(), QStringLiteral("it_CH"));
    EXPECT_EQ(p.GetLocaleQuarto().name(), QStringLiteral("fr_CH"));
    EXPECT_EQ(p.tipoFileGruppo, 100);
    EXPECT_EQ(p.tipoFileNumero, 110);

    // The work table is not saved; the others come back in their order.
    ASSERT_EQ(b.GetNumeroDataUnit(), 3);
    EXPECT_EQ(b.GetTabellaImpostazioni(), b.GetDataUnit(KorCartella::IdTabellaSyskey));
    EXPECT_EQ(b.TrovaDataUnitId(1000), nullptr);

    const KDTabDati &ta = *a.GetDataUnit(20000);
    KDTabDati *tb = b.GetDataUnit(20000);
    ASSERT_TRUE(tb);
    EXPECT_EQ(tb->GetNome(), ta.GetNome());
    EXPECT_EQ(tb->GetNomeXml(), ta.GetNomeXml());
    EXPECT_EQ(tb->GetIntestazione(), ta.GetIntestazione());
    EXPECT_EQ(tb->GetDescrizione(), ta.GetDescrizione());
    EXPECT_TRUE(tb->IsSalvaDati());
    EXPECT_TRUE(tb->IsSalvaStruttura());
    EXPECT_TRUE(tb->IsVisibile());
    EXPECT_TRUE(tb->IsSolaLettura());
    EXPECT_EQ(tb->GetAttributo21(), 21);
    EXPECT_EQ(tb->GetTabellaOrigine(), 22);
    EXPECT_EQ(tb->GetAttributo23(), 23);
    EXPECT_EQ(tb->GetOrdine(), 24);
    EXPECT_EQ(tb->GetListaProprieta(), ta.GetListaProprieta());
    EXPECT_EQ(tb->GetNcdChiave1(), 4096);
    // The list was given the number 9 before the save, but a table's main list is written as 1.
    EXPECT_EQ(tb->GetRighe().idLista, 1);
    ConfrontaRighe(ta.GetRighe(), tb->GetRighe());
    EXPECT_EQ(tb->GetListeIds(), ta.GetListeIds());
    ConfrontaRighe(const_cast<KDTabDati &>(ta).GetRigaList(7), tb->GetRigaList(7));
    EXPECT_TRUE(tb->GetListaViste() == ta.GetListaViste());
    EXPECT_EQ(tb->GetListaViste().Count(), 3);
    EXPECT_EQ(tb->GetListaViste().GetNrVistaCorrente(), 1000);
    EXPECT_EQ(tb->GetListaViste().GetVista(1).GetDefStampa(),
              ta.GetListaViste().GetVista(1).GetDefStampa());

    KDTabDati *struttura = b.GetDataUnit(20001);
    ASSERT_TRUE(struttura);
    EXPECT_EQ(struttura->GetNumeroRighe(), 0);
    // The visible flag was set on the original and is lost, because it is kept together with the
    // rows and this table saves its structure alone.
    EXPECT_FALSE(struttura->IsVisibile());
}

TEST_P(CartellaParsecLettura, SecondSaveOfRereadDocumentIsByteIdentical)
{
    const auto originale = CreaDocumento();
    const QByteArray primo = Scrivi(*originale);
    const auto letto = Leggi(primo);
    ASSERT_TRUE(letto);
    // Comparing whole files catches what the field-by-field test doesn't name: anything written
    // the first time that the reader drops, reorders or replaces with a default changes the bytes
    // of the second save.
    EXPECT_EQ(Scrivi(*letto), primo);
}

// Damage at every kind of place: cut files, a non-zero reserved field, a
// payload length past the end, a payload entry running past its record (a
// section start, a row's data map, a row's attributes).
TEST_P(CartellaParsecLettura, DamagedFileIsRefused)
{
    const auto originale = CreaDocumento();
    const QByteArray dati = Scrivi(*originale);
    // The first record follows the header directly. The offsets below rely on its layout: payload
    // length up to byte 7, reserved field at byte 8, payload from byte 10.
    const int primoRecord = IntestazioneParsec::kLunghezza;

    QVector<QByteArray> danneggiati;
    // The first cut falls within the head of the first record. That record takes 24 bytes, 10 of
    // head and 7 units of payload, so the second cut falls after it. The others remove half the
    // file, its last 12 bytes and its last byte.
    for (int taglio : {primoRecord + 5,
                       primoRecord + 40,
                       int(dati.size()) / 2,
                       int(dati.size()) - 12,
                       int(dati.size()) - 1})
        danneggiati.append(dati.left(taglio));
    QByteArray riservato = dati;
    riservato[primoRecord + 8] = 1;
    danneggiati.append(riservato);
    QByteArray lunghezza = dati;
    // Changes the highest byte of the payload length, next to the reserved field, so that the
    // length reaches far beyond the end of the data.
    lunghezza[primoRecord + 7] = 0x40;
    danneggiati.append(lunghezza);
    // The first record's payload is {9999: "1102"}: units key, length low, length high, text.
    QByteArray voce = dati;
    // The length 99 is masked like any other unit of a payload, so the reader sees 99 after it
    // removes the mask. The record holds 7 units in all, so the entry can't fit.
    const quint16 lunga = quint16(99) ^ TipoFileParsec::kMascheraUnita;
    // The payload starts at byte 10 of the record and the key takes two bytes, so bytes 12 and 13
    // hold the low length unit. It was 4 for the text "1102" and becomes 99.
    voce[primoRecord + 10 + 2] = char(lunga & 0xFF);
    voce[primoRecord + 10 + 3] = char(lunga >> 8);
    danneggiati.append(voce);
    // Cut inside a row's secondary map, after its data map was read.
    danneggiati.append(dati.left(dati.indexOf(UnitaSalvate(QStringLiteral("old")))));
    // An entry's text follows its column and two length units.
    for (const QString &testo : {QStringLiteral("Caf\u00e9 \u20ac 10"), QStringLiteral("1124")}) {
        QByteArray riga = dati;
        const int inizio = riga.indexOf(UnitaSalvate(testo));
        // Needed before the writes below: a text that is not found gives -1, and the index would
        // then be negative.
        ASSERT_GT(inizio, primoRecord) << testo.toStdString();
        // Going back from the text, two bytes hold the high length unit and the two before them
        // the low one. So the low unit is at -4 and -3, and for "1124" it changes from 4 to 99.
        riga[inizio - 4] = char(lunga & 0xFF);
        riga[inizio - 3] = char(lunga >> 8);
        danneggiati.append(riga);
    }

    // The last row's section start {9999: "1103"}, which rows read side by
    // side only check.
    {
        QByteArray riga = dati;
        const int inizio = riga.lastIndexOf(UnitaSalvate(QStringLiteral("1103")));
        ASSERT_GT(inizio, primoRecord);
        riga[inizio - 4] = char(lunga & 0xFF);
        riga[inizio - 3] = char(lunga >> 8);
        danneggiati.append(riga);
    }

    for (int i = 0; i < danneggiati.size(); ++i) {
        QString errore;
        // Starts at -1 so that a 0 afterwards shows that Leggi has set it.
        int tabelle = -1;
        EXPECT_FALSE(Leggi(danneggiati[i], &errore, &tabelle)) << i;
        EXPECT_EQ(errore, QStringLiteral("Invalid file format")) << i;
        // No table may stay, however late the damage comes. The file short of one byte breaks at
        // its very end, when the tables before that point have already been read.
        EXPECT_EQ(tabelle, 0) << i;
    }
}

// A document's file tree written record by record.
struct AlberoAMano
{
    // The buffer has to be declared before the file handler, because members are built in the
    // order of declaration and the handler is given the buffer's address.
    QBuffer buffer;
    TipoFileParsec file{&buffer};
    // One map is used for record after record, so each method that fills it empties it first.
    ContCampo campi;

    // The header, the document's section and its versions record (created
    // by 6.0.0), whose contents come one level down.
    bool Inizia()
    {
        IntestazioneParsec intestazione;
        if (!buffer.open(QIODevice::WriteOnly) || !intestazione.Scrivi(file)
            || !file.ScriviInizioSezione(1102))
            return false;
        // Depth is counted by the file handler and each caller has to keep it balanced. Inizia
        // leaves it at 1, IniziaTabella raises it to 2 and IniziaLista to 3.
        file.AumentaProfondita();
        return Scrivi(2, {{1, "6.0.0"}});
    }
    bool Scrivi(int tipo, std::initializer_list<std::pair<int, const char *>> voci)
    {
        campi.Svuota();
        for (const auto &v : voci)
            campi.SetValore(v.first, QString::fromUtf8(v.second));
        return file.ScriviRecord(campi, tipo);
    }
    // The document's start, a table's, then the start of its row list,
    // whose records come one level down.
    bool IniziaLista(int tabella)
    {
        if (!Inizia() || !IniziaTabella(tabella) || !file.ScriviInizioSezione(1102))
            return false;
        file.AumentaProfondita();
        return true;
    }
    // Back up that many levels, then the document's end record.
    bool Chiudi(int livelli)
    {
        // The number of levels must bring the depth back to 1, where the end record belongs: 2
        // after IniziaLista, 3 if a row was opened and left open as well.
        for (int i = 0; i < livelli; ++i)
            file.DiminuisciProfondita();
        return Scrivi(9999, {});
    }
    // A table's section and its attributes, which leave the table's
    // contents to come one level down.
    bool IniziaTabella(int id)
    {
        if (!file.ScriviInizioSezione(1111))
            return false;
        file.AumentaProfondita();
        if (!file.ScriviInizioSezione(1110))
            return false;
        file.AumentaProfondita();
        campi.Svuota();
        campi.SetInt(1, id);
        campi.SetInt(10, 1);
        // The result is kept so that the depth can go down before returning. The table's contents
        // are then written at level 2, beside its attribute section and not inside it.
        const bool scritti = file.ScriviRecord(campi, 1);
        file.DiminuisciProfondita();
        return scritti;
    }
};

// Hand-made tree: an unknown record with children, old version key 1000 in the
// properties, a table row list 7, no key 2 in the versions record.
TEST(CartellaParsec, UnknownRecordsAreSkippedAndOldVersionKeyIsTaken)
{
    AlberoAMano albero;
    ASSERT_TRUE(albero.Inizia());
    TipoFileParsec &file = albero.file;
    ASSERT_TRUE(albero.Scrivi(4242, {{1, "unknown"}}));
    file.AumentaProfondita();
    // The children look like a table section and a document end. Since they lie one level below an
    // unknown record, they must neither add a table nor end the reading.
    ASSERT_TRUE(albero.Scrivi(1111, {{9999, "1111"}}));
    ASSERT_TRUE(albero.Scrivi(9999, {}));
    file.DiminuisciProfondita();
    // With no last-save version in the versions record, the one under key 1000 is taken. Keys 1000
    // and 1001 then don't appear among the properties, while key 4 stays.
    ASSERT_TRUE(albero.Scrivi(5, {{1000, "7.5.2"}, {1001, "x"}, {4, "kept"}}));
    ASSERT_TRUE(albero.IniziaTabella(50));
    ASSERT_TRUE(file.ScriviInizioSezione(1102));
    file.AumentaProfondita();
    // Key 3 gives the list its number, 7. The row count, which the other hand-made lists put under
    // key 1, is left out here, and the row must be read all the same.
    ASSERT_TRUE(albero.Scrivi(1, {{3, "7"}, {2, "3"}}));
    ASSERT_TRUE(file.ScriviInizioSezione(1103));
    file.AumentaProfondita();
    ASSERT_TRUE(albero.Scrivi(2, {{4096, "row"}}));
    ASSERT_TRUE(albero.Chiudi(3));

    const auto d = Leggi(albero.buffer.data());
    ASSERT_TRUE(d);
    KorCartella &c = *d->cartella;
    EXPECT_EQ(c.GetVersioneCreazione(), QStringLiteral("6.0.0"));
    EXPECT_EQ(c.GetVersioneUltimoSalvataggio(), QStringLiteral("7.5.2"));
    EXPECT_FALSE(c.GetListaProprieta().HasValore(1000));
    EXPECT_FALSE(c.GetListaProprieta().HasValore(1001));
    EXPECT_EQ(c.GetProprieta(4), QStringLiteral("kept"));
    ASSERT_EQ(c.GetNumeroDataUnit(), 1);
    KDTabDati *t = c.GetDataUnit(50);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->ListaEsiste(7));
    ASSERT_EQ(t->GetNumeroRighe(7), 1);
    EXPECT_EQ(t->GetRigaList(7).At(0).CampoDatiGetString(4096), QStringLiteral("row"));
}

// A hand-made row list, read in line and in batches alike: a second map or
// attribute record of a row replaces the first, an empty data record
// empties the row's data, an empty row stays, records deeper than a row's
// first one are passed over, and so is everything after a record above it
// up to the next row.
TEST_P(CartellaParsecLettura, RowsOfEveryShapeReadAlike)
{
    AlberoAMano albero;
    ASSERT_TRUE(albero.IniziaLista(50));
    TipoFileParsec &file = albero.file;
    // Key 1 announces the four rows that follow; the list starts at level 3, and the records of
    // its rows lie at level 4 or deeper.
    ASSERT_TRUE(albero.Scrivi(1, {{1, "4"}, {3, "7"}, {2, "3"}}));
    // Two attribute and two data records.
    ASSERT_TRUE(file.ScriviInizioSezione(1103));
    file.AumentaProfondita();
    // Key 6 is the id, 5 the style and 7 the marker. The second attribute record below has 6 and 7
    // but no 5, so the row ends up with id 12, marker 2 and style 0; a style of 3 would mean that
    // the two records were merged.
    ASSERT_TRUE(albero.Scrivi(1, {{6, "11"}, {5, "3"}}));
    // This map has columns 4096 and 4097, the next one has 4096 alone. A count of one field
    // afterwards shows that the first map was replaced, not added to.
    ASSERT_TRUE(albero.Scrivi(2, {{4096, "a1"}, {4097, "x"}}));
    ASSERT_TRUE(albero.Scrivi(2, {{4096, "a2"}}));
    ASSERT_TRUE(albero.Scrivi(1, {{6, "12"}, {7, "2"}}));
    file.DiminuisciProfondita();
    // An empty row.
    ASSERT_TRUE(file.ScriviInizioSezione(1103));
    // The other maps, a deeper record, an unknown one, then an empty data record.
    ASSERT_TRUE(file.ScriviInizioSezione(1103));
    file.AumentaProfondita();
    ASSERT_TRUE(albero.Scrivi(2, {{4096, "c"}}));
    file.AumentaProfondita();
    // Same type as the record before it but at level 5, one below the row's first record, so
    // "deep" must not replace "c".
    ASSERT_TRUE(albero.Scrivi(2, {{4096, "deep"}}));
    file.DiminuisciProfondita();
    // Types 3, 4 and 5 fill the secondary, system and extra maps. Type 7 is unknown and must not
    // disturb what stands around it.
    ASSERT_TRUE(albero.Scrivi(3, {{1, "sec"}}));
    ASSERT_TRUE(albero.Scrivi(4, {{31, "5"}}));
    ASSERT_TRUE(albero.Scrivi(5, {{2, "extra"}}));
    ASSERT_TRUE(albero.Scrivi(7, {{1, "unknown"}}));
    // Written last, after "c" has been read: it has to clear the row's data and leave the other
    // three maps as they are.
    ASSERT_TRUE(file.ScriviRecordVuoto(2));
    file.DiminuisciProfondita();
    // Its first record two levels down: a record one level down ends it.
    ASSERT_TRUE(file.ScriviInizioSezione(1103));
    // The row starts at level 3 and its first record comes at level 5, which becomes the level
    // read for this row. "ends" at level 4 closes it, and "after" is not taken although it is back
    // at level 5, so the row keeps "d" alone.
    file.AumentaProfondita();
    file.AumentaProfondita();
    ASSERT_TRUE(albero.Scrivi(2, {{4096, "d"}}));
    file.DiminuisciProfondita();
    ASSERT_TRUE(albero.Scrivi(2, {{4096, "ends"}}));
    file.AumentaProfondita();
    ASSERT_TRUE(albero.Scrivi(2, {{4096, "after"}}));
    // Four steps down, from level 5 to level 1, where the document's end record has to be.
    file.DiminuisciProfondita();
    file.DiminuisciProfondita();
    file.DiminuisciProfondita();
    file.DiminuisciProfondita();
    ASSERT_TRUE(albero.Scrivi(9999, {}));

    const auto d = Leggi(albero.buffer.data());
    ASSERT_TRUE(d);
    KDTabDati *t = d->cartella->GetDataUnit(50);
    ASSERT_TRUE(t);
    const RigaList &righe = t->GetRigaList(7);
    ASSERT_EQ(righe.Count(), 4);
    const TipoRiga &a = righe.At(0);
    EXPECT_EQ(a.id, 12);
    EXPECT_EQ(a.stile, 0);
    EXPECT_EQ(a.marcatore, 2);
    EXPECT_EQ(a.campiDati.Count(), 1);
    EXPECT_EQ(a.CampoDatiGetString(4096), QStringLiteral("a2"));
    const TipoRiga &b = righe.At(1);
    // A row without records stays in the list with id 0 and empty maps. Dropping it would shift
    // the rows after it.
    EXPECT_EQ(b.id, 0);
    EXPECT_TRUE(b.campiDati.IsEmpty());
    EXPECT_TRUE(b.CampiSecondari().IsEmpty());
    const TipoRiga &c = righe.At(2);
    EXPECT_TRUE(c.campiDati.IsEmpty());
    EXPECT_EQ(c.CampiSecondari().GetValore(1), QStringLiteral("sec"));
    EXPECT_EQ(c.CampiSistema().GetValore(31), QStringLiteral("5"));
    EXPECT_EQ(c.CampiExtra().GetValore(2), QStringLiteral("extra"));
    const TipoRiga &riga4 = righe.At(3);
    EXPECT_EQ(riga4.campiDati.Count(), 1);
    EXPECT_EQ(riga4.CampoDatiGetString(4096), QStringLiteral("d"));

    // A damaged payload is refused also in a record passed over.
    const quint16 lunga = quint16(99) ^ TipoFileParsec::kMascheraUnita;
    for (const QString &testo : {QStringLiteral("deep"), QStringLiteral("unknown"), QStringLiteral("after")}) {
        // A copy of its own for each text: writing to it detaches it from the buffer, so each
        // round damages one record and starts from the intact tree.
        QByteArray danneggiato = albero.buffer.data();
        const int inizio = danneggiato.indexOf(UnitaSalvate(testo));
        ASSERT_GT(inizio, 0) << testo.toStdString();
        danneggiato[inizio - 4] = char(lunga & 0xFF);
        danneggiato[inizio - 3] = char(lunga >> 8);
        QString errore;
        EXPECT_FALSE(Leggi(danneggiato, &errore)) << testo.toStdString();
        EXPECT_EQ(errore, QStringLiteral("Invalid file format")) << testo.toStdString();
    }
}

// A row's attribute reads as a number text does, whatever its form: plain
// digits, leading zeros, a sign, spaces, text after the digits, more digits
// than an int holds.
TEST_P(CartellaParsecLettura, RowAttributesReadAsNumberTexts)
{
    // Ten digits that fit an int are kept, a larger number stops at the greatest int, digits
    // before other text count ("12a" gives 12), and a text that doesn't start with a number gives
    // 0. The last case, a text outside ASCII, gives 0 as well.
    const std::vector<std::pair<const char *, int>> casi = {
        {"7", 7},
        {"123456789", 123456789},
        {"0042", 42},
        {"1234567890", 1234567890},
        {"99999999999", std::numeric_limits<int>::max()},
        {"-3", -3},
        {"+8", 8},
        {" 9", 9},
        {"12a", 12},
        {"x", 0},
        {"\xd9\xa3", 0},
    };
    AlberoAMano albero;
    ASSERT_TRUE(albero.IniziaLista(50));
    TipoFileParsec &file = albero.file;
    // Kept in a variable because the record takes a plain pointer into it, which has to stay valid
    // until Scrivi has copied the text.
    const QByteArray righe = QByteArray::number(int(casi.size()));
    ASSERT_TRUE(albero.Scrivi(1, {{1, righe.constData()}, {3, "7"}}));
    for (const auto &caso : casi) {
        ASSERT_TRUE(file.ScriviInizioSezione(1103));
        file.AumentaProfondita();
        ASSERT_TRUE(albero.Scrivi(1, {{6, caso.first}, {7, "2"}}));
        ASSERT_TRUE(albero.Scrivi(2, {{4096, caso.first}}));
        file.DiminuisciProfondita();
    }
    ASSERT_TRUE(albero.Chiudi(2));

    const auto d = Leggi(albero.buffer.data());
    ASSERT_TRUE(d);
    const RigaList &lista = d->cartella->GetDataUnit(50)->GetRigaList(7);
    ASSERT_EQ(lista.Count(), int(casi.size()));
    for (int i = 0; i < lista.Count(); ++i) {
        const char *testo = casi[size_t(i)].first;
        EXPECT_EQ(lista.At(i).id, casi[size_t(i)].second) << testo;
        // Compares with the general text conversion too, so the row reader can't drift away from
        // it even if the table of expected values is changed.
        EXPECT_EQ(lista.At(i).id, CStringNumero::ConvToi(QString::fromUtf8(testo))) << testo;
        // The marker follows the id in the same record, so an odd id text must not spoil the entry
        // after it.
        EXPECT_EQ(lista.At(i).marcatore, 2) << testo;
    }
}

TEST(CartellaParsec, EmptyDocumentHasFixedRecordsOnly)
{
    Documento d;
    const QByteArray dati = Scrivi(d);
    QBuffer buffer;
    buffer.setData(dati);
    buffer.open(QIODevice::ReadOnly);
    TipoFileParsec file(&buffer);
    // Records start after the fixed header, and LeggiRecord has to be at the start of one.
    ASSERT_TRUE(file.Seek(IntestazioneParsec::kLunghezza));
    QVector<int> tipi;
    QVector<int> livelli;
    // Reading on to the exact end of the data also shows that no bytes are left over after the end
    // record.
    while (file.GetPosizione() < dati.size()) {
        ASSERT_TRUE(file.LeggiRecord());
        tipi.append(file.GetTipoRecord());
        livelli.append(file.GetLivello());
    }
    // The two lists go together index by index. After the first four records each section start at
    // level 1 is followed by one record at level 2, and the end record 9999 is back at level 1. A
    // record added to what the writer puts out for an empty document changes both lists.
    const QVector<int> attesi = {
        1102, 1, 2, 5, 1103, 1, 1115, 1, 1102, 1, 1102, 1, 1102, 1, 1102, 1, 1102, 1, 9999};
    const QVector<int> livelliAttesi = {0, 1, 1, 1, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1};
    EXPECT_EQ(tipi, attesi);
    EXPECT_EQ(livelli, livelliAttesi);
}

} // namespace

namespace {

// The save road: a handler on a file name writes through a save file that the
// close commits; a handler on the same name reads it back.
TEST(CartellaParsec, NamedFileIsWrittenOnCloseAndReadBack)
{
    const QString nome = TestEnvironment::TempFolder() + QStringLiteral("/recordtree.ac2");
    const auto originale = CreaDocumento();
    {
        // The inner block ends the writing handler before another one opens the same name for
        // reading.
        TipoFileParsec file(nome);
        ASSERT_TRUE(file.ApriFile(true));
        CartellaParsec cartella(file, originale->cartella.get(), &originale->parametri);
        ASSERT_TRUE(cartella.Scrivi());
        // Writing alone must not create the file under its final name; that happens in ChiudiFile.
        // The check needs a folder without a file of this name, which is why the test removes it
        // at the end.
        EXPECT_FALSE(QFile::exists(nome));
        ASSERT_TRUE(file.ChiudiFile());
    }
    ASSERT_TRUE(QFile::exists(nome));

    Documento letto;
    TipoFileParsec file(nome);
    ASSERT_TRUE(file.ApriFile(false));
    CartellaParsec cartella(file, letto.cartella.get(), &letto.parametri);
    ASSERT_TRUE(cartella.Leggi());
    EXPECT_TRUE(file.ChiudiFile());
    ASSERT_TRUE(letto.cartella->GetDataUnit(20000));
    // Six rows, with the three empty ones counted.
    EXPECT_EQ(letto.cartella->GetDataUnit(20000)->GetNumeroRighe(), 6);
    QFile::remove(nome);
}

} // namespace

TEST(CartellaParsecDocumento, OwnBaseDataTravelThroughTheSettingsRows)
{
    KorCartella originale;
    auto *impostazioni = new KDTabDati(&originale, KorCartella::IdTabellaSyskey);
    // The base data travel in the rows of this table, so its rows have to be saved.
    impostazioni->SetSalvaDati(true);
    originale.AggiungiDataUnit(impostazioni);
    ASSERT_TRUE(originale.CollegaTabelle());
    ParametriCartella &p = originale.GetParametri();
    p.Intestazione1 = QStringLiteral("Own header");
    p.arrotonda = CArrotonda(3, CArrotonda::ARROT_HALF_EVEN);
    p.SetPassword(QStringLiteral("secret"));
    // Puts the base data into the settings rows, so it has to come after the changes above and
    // before the document is written.
    originale.ScriviDatiBase();

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        TipoFileParsec file(&buffer);
        // Without a third argument CartellaParsec works on the document's own base data, unlike in
        // Scrivi and Leggi above.
        CartellaParsec scrittore(file, &originale);
        ASSERT_TRUE(scrittore.Scrivi());
    }

    KorCartella letto;
    QBuffer lettura;
    lettura.setData(buffer.data());
    lettura.open(QIODevice::ReadOnly);
    TipoFileParsec file(&lettura);
    CartellaParsec lettore(file, &letto);
    ASSERT_TRUE(lettore.Leggi()) << lettore.GetTestoErrore().toStdString();
    // Compares addresses: the reader must use the document's own object and not a copy, or the
    // values would not reach the document.
    EXPECT_EQ(&lettore.GetParametri(), &letto.GetParametri());
    EXPECT_EQ(letto.GetParametri().Intestazione1, QStringLiteral("Own header"));
    EXPECT_EQ(letto.GetParametri().arrotonda, CArrotonda(3, CArrotonda::ARROT_HALF_EVEN));
    EXPECT_TRUE(letto.GetParametri().VerificaPassword(QStringLiteral("secret")));
}

// Inputs the document reader's fuzz target found refused without a reason:
// every refusal says why and leaves no table behind.
TEST(CartellaParsecRifiuto, RefusedInputsSayWhy)
{
    // Neighbouring literals join into one Base64 text and a comma ends an input, so a comma lost
    // or added would silently change the inputs.
    const char *const casi[] = {
        "MgAAAAAAAAAAAAAAtAEAAAAAAAAAAAAAAQAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAADgAAAAAAAAAA"
        "AAAAAAAAAAAAAAYCAAAAAAAAAAAAAAAAAAAAQAAAAAAAAE4EAAEHAAAAAADw2Pv////O/87/z//N/wEAAQAAAAAA"
        "AAACAAEBIQAAAAAA/v/6////x//R/8//0f/I//3/+v///8f/0f/P/9H/yP/8//r////H/9H/z//R/8j/+//5////"
        "yv/R/8//0f/O/87/BQABAAAAAAAAAE8EAQEHAAAAAADw2Pv////O/87/z//M/wEAAgEYAAAAAADq//7////N/+n/"
        "/v///8z/3v/+////vP/d//7///+8/9z//v///7z/2//+////BLz/AVstAAAAAAAAAQACAAAAAAAAAE7/z//R/87/"
        "zv8FAAEAAAAAAAAATwTN/wEAAgHO/87/z//N/wEAAgEEAAAAAAD8//7////M/04EAQEHAAAAAADw2Pv////O/87/"
        "z//N/wEAAA==",
        "ZAAAAG4AAAD0AAAAZAEAAAAAAAAAAAAAAQAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
        "AAAAAAAAAAAAADwDAAAAAAAAAAAAAAAAAAAAAAAAAAAAAE4EAAEHAAAAAADw2Pv////P/9H/zv/O/wUAAQELAAAA"
        "AAD8//f///+P/43/kP+P/5r/jf+L/4b/TwQBAQcAAAAAAPDY+////87/zv/P/8z/AQACAS4AAAAAAPX/9P///7P/"
        "mv+Z/4v/3/+X/5r/nv+b/5r/jf/q//7////N/+n//v///83/4f/+////yP/e//r///+b/5r/oP+8/7f/3f/+////"
        "vP/c//7///+8/9v//v///7z/WwQBAAAAAAAAAAEAAgAAAAAAAABOBAEBBwAAAAAA8Nj7////zv/O/8//zf8BAAIB"
        "BAAAAAAA/P/+////zv9OBAEBBwAAAAAA8Nj7////zv/O/8//zf8BAAIBBAAAAAAA/P/+////zf9OBAEBBwAAAAAA"
        "8Nj7////zv/O/8//zf8BAAIBBAAAAAAA/P/+////zP9OBAEBBwAAAAAA8Nj7////zv/O/8//zf8BAAIBBAAAAAAA"
        "/P/+////y/9OBAEBBwAAAAAA8Nj7////zv/O/8//zf8BAAIBBAAAAAAA/P/+////yj9XBAEBBwAAAAAA8Nj7////"
        "zv/O/87/zv9WBAIBBwAAAAAA8Nj7////zv/O/87/z/8BAAMBCQAAAAAA/v/9////yv/P//X//v///87/BQADAAAA"
        "AAAAAAEAAgAAAAAAAABOBAIBBwAAAAAA8Nj7////zv/O/8//zf8BAAMBGgAAAAAA/v/+////zv/9//7////O//z/"
        "/v///87/+v/7////vf+e/4z/mv/5//v///+9/57/jP+a/08EAwEHAAAAAADw2Pv////O/87/z//M/wEABAEEAAAA"
        "AAD5//7////O/wIABAERAAAAAAD1gv7///+s//SC/f///6z/rP/zgv7///+0/+uC/v///4n/UgQCAQcAAAAAAPDY"
        "+////87/zv/P/8n/AQADAQQAAAAAAP3//v///83/AgAD////AAAAAFAEAwEHAAAAAADw2Pv////O/87/z//L/wEA"
        "BAEIAAAAAAD9//7////O//z//v///87/VwQEAQcAAAAAAPDY+////87/zv/O/87/AQAFAQcAAAAAAPn/+////9L/"
        "zv/P/8//AgAFARgAAAAAAP7//P///87/z//P//3//P///87/z//P//z//P///87/z//P//v//P///87/z//P/wMA"
        "BQEYAAAAAAD+//7////O//3//v///87//P/+////zv/7//7////O/7r//v///87/9P/+////zv8KAAUAAAAAAAAA"
        "CwAFAAAAAAAAAAwABQAAAAAAAAANAAUAAAAAAAAAVwQBAQcAAAAAAPDY+////87/zv/O/87/VgQCAQcAAAAAAPDY"
        "+////87/zv/O/8//AQADATIAAAAAAP7N+v//////z//P/8//z//9//P///+r/43/nv+R/4z/nv+c/4v/lv+Q/5H/"
        "jP/8//P///+r/43/nv+R/4z/nv+c/4v/lv+Q/5H/jP/1//7////O//T//v///87/8//+////zv8FAAMAAAAAAAAA"
        "AQACAAAAAAAAAE4EAgEHAAAAAADw2Pv////O/87/z//N/wEAAwEaAAAAAAD+//7////J//3//v///8n//P/+////"
        "zv/6//v///+9/57/jP+a//n/+////73/nv+M/5r/TwQDAQcAAAAAAPDY+////87/zv/P/8z/AQAEAQQAAAAAAPn/"
        "/v///87/AgAEASEAAAAAAP/v+f///7z/nv+Z/xb/3/9T3/7v/v///8///e/5////0v/O/83/0f/K/8///O/3////"
        "zf/P/83/yf/O/83/zv/P/08EAwEHAAAAAADw2Pv////O/87/z//M/wEABAEEAAAAAAD5//7////N/wIABAEkAAAA"
        "AAD/7/r////D/57/2f+d/8H//u/+////yP/97/n////S/87/zf/R/8r/z//87/f////N/8//zf/J/87/zf/O/87/"
        "+u/+////zv9PBAMBBwAAAAAA8Nj7////zv/O/8//zP8BAAQBBAAAAAAA+f/+////zP8CAAQBJAAAAAAA/+/3////"
        "i/+e/53/9v+X/5r/jf+a//7v/f///87/y//97/n////S/87/zf/R/8r/z//87/f////N/8//zf/J/87/zf/O/83/"
        "TwQDAQcAAAAAAPDY+////87/zv/P/8z/AQAEAQQAAAAAAPn//v///8v/AgAEAR0AAAAAADHF/f///83/zv/97/n/"
        "///S/87/zf/R/8r/z//87/f////N/8//zf/J/87/zf/O/8z/+u/+////zv9PBAMBBwAAAAAA8Nj7////zv/O/8//"
        "zP8BAAQBBAAAAAAA+f/+////yv8CAAQBJgAAAAAA/+/1////k/+W/5H/mv/1/53/jf+a/57/lP/+7/3////N/8f/"
        "/e/5////0v/O/83/0f/K/8///O/3////zf/P/83/yf/O/83/zv/L/08EAwEHAAAAAADw2Pv////O/87/z//M/wEA"
        "BAEEAAAAAAD5//7////J/wIABAEhAAAAAAD/7/7///+F//7v/f///8z/yv/97/n////S/87/zf/R/8r/z//87/f/"
        "///N/8//zf/J/87/zf/O/8r/+u/+////zv9SBAIBBwAAAAAA8Nj7////zgAAAAAAAAALAAUAAAAAAAAADAAFAADO"
        "////+8wFAAAAAAAAyf/9//7////J//z//v///87/+v/7////vf+e/4xrFC0AQGAAAP+a//n/+////73/nv+M/5r/"
        "TwQDAQcAAAAAAPDY+////87/zv/P/8z/AQAEAQQAAAAAAPn//v///87/AgAEASEAAAAAAP/v+f///7z/nv+Z/xb/"
        "3/9T3/7v/v///8///e/5////0v/O/83/0f/K/8///O/3////zf/P/83/yf/O/83/zv/P/08EAwEHAAAAAADw2Pv/"
        "///O/87/z//M/wEABAEEAAAAAAD5//7////N/wIABAEkAAAAAAD/7/r////D/57/2f+d/8H//u/+////yP/97/n/"
        "///S/87/zf/R/8r/z//87/f////N/8//zf/J/87/zf/O/87/+u/+////zv9PBAMBBwAAAAAA8Nj7////zv/O/8//"
        "zP8BAAQBAQAAAAgAAAABAmFiYwED6YQDAAAAAAAABAABAAQAAAD+AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
        "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAuAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
        "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAZgAAAGQAAAD0AQAAAAAAAAAAAAABAAAAAAAAAAAAAAAAAAC6"
        "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
        "AAAAAAAAAAAAAAAAAIAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
        "AAAAAAAAAAAAAAAAAAAAAAAAAAEAAAAIAAAAAQJhYmMBA+mEAwAAAAAAAAQAAQAEAAAA/gAAAAAAAAAAAAAAAAAA"
        "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA8AwAAAAAAAAAAAAAA"
        "AAAAZAAAAG4AAABkAAAA9AEAAAAAAAAAAAAAAQAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
        "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA8AwAAAAAAAAAAAAAAAAAAAAAAAAQAAAAAAPn/AAAAAP7////M/wIABAEk"
        "AAAAAAD/7/f///+L/57/nf/2/5f/mv+N/5oAAP/+AAAAAAAAAA==",
    };
    for (const char *caso : casi) {
        const QByteArray dati = QByteArray::fromBase64(QByteArray(caso));
        QBuffer buffer;
        buffer.setData(dati);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        TipoFileParsec file(&buffer);
        // A new document for each input, so the table count at the end belongs to that input
        // alone.
        KorCartella documento;
        CartellaParsec lettore(file, &documento);
        EXPECT_FALSE(lettore.Leggi()) << dati.size();
        // Any message will do, as long as there is one. The size of the decoded data is printed to
        // tell which input failed.
        EXPECT_FALSE(lettore.GetTestoErrore().isEmpty()) << dati.size();
        EXPECT_EQ(documento.GetNumeroDataUnit(), 0) << dati.size();
    }
}
