// The taxpayer record, the message table and the report parameters: XML
// round trips, reading old or partial XML, the heading and the code checks.
#include "korapp/reportivaitalia/daticontribuente.h"

#include "korapp/reportivaitalia/reportivaitalia_parametri.h"
#include "korapp/reportivaitalia/reportivaitaliamsg.h"
#include "tests/support/qstringprinter.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

QStringList NomiFigli(const QDomNode &nodo)
{
    QStringList nomi;
    for (QDomElement e = nodo.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        nomi.append(e.tagName());
    return nomi;
}

// The element under a parent in a document of its own, as a composition holds it.
QDomDocument ConGenitore(const QDomElement &elemento)
{
    // The element is copied into a new document, with its children, under a root of another name.
    // This lets a test hand the reader the parent instead of the record element; the original
    // stays where it was.
    QDomDocument doc;
    QDomElement genitore = doc.createElement(QStringLiteral("parametri"));
    doc.appendChild(genitore);
    genitore.appendChild(doc.importNode(elemento, true));
    return doc;
}

// A record with values that differ from the defaults, so that a field the reader skips is noticed.
// Some fields are left alone on purpose, among them sesso and liqPercProrata, to see that defaults
// and zero survive the trip too.
DatiContribuente Compilato()
{
    DatiContribuente d;
    d.tipoContribuente = 2;
    d.societa = QStringLiteral("Rossi Srl");
    d.partitaIva = QStringLiteral("01234567890");
    d.codiceFiscale = QStringLiteral("RSSMRA80A01H501U");
    d.liqPercInteressi = CDecimal(QStringLiteral("1.5"));
    d.liqTipoVersamento = QStringLiteral("3");
    d.contoRicevuteFiscali = QStringLiteral("3100");
    d.cfSoggettoTenuto = QStringLiteral("BNCLGU70B02F205X");
    d.tipologiaInvio = 2;
    d.dataImpegno = QStringLiteral("20240131");
    d.csDescrizioneParametri = QStringLiteral("Contribuente");
    return d;
}

TEST(DatiContribuente, WritesFieldsInXmlOrderAndReadsThemBack)
{
    const DatiContribuente originale = Compilato();
    const QDomElement xml = originale.ScriviXml();
    EXPECT_EQ(xml.tagName(), QStringLiteral("ReportIvaItaliaDatiContribuente"));
    const QStringList nomi = NomiFigli(xml);
    // The count catches an element added or dropped, and the positions below catch one that moves
    // past them. They sit on neighbouring names, such as 18 and 19 or 26 and 27, so a new field
    // has to be entered here in its exact place.
    ASSERT_EQ(nomi.size(), 48);
    EXPECT_EQ(nomi.at(18), QStringLiteral("liqPercProrata"));
    EXPECT_EQ(nomi.at(19), QStringLiteral("contoFattureNormali"));
    EXPECT_EQ(nomi.at(26), QStringLiteral("cfSoggettoTenuto"));
    EXPECT_EQ(nomi.at(27), QStringLiteral("tipoContribuenteSoggettoTenuto"));
    EXPECT_EQ(nomi.at(38), QStringLiteral("tipologiaInvio"));
    EXPECT_EQ(nomi.at(45), QStringLiteral("impegnoTrasmissione"));
    EXPECT_EQ(nomi.at(46), QStringLiteral("dataImpegno"));
    EXPECT_EQ(nomi.at(47), QStringLiteral("ParametriDlgCC_default"));
    // A zero percentage is an empty element.
    EXPECT_TRUE(xml.firstChildElement(QStringLiteral("liqPercProrata")).text().isEmpty());

    // Given the element itself or its parent, the reader finds the same values.
    const QDomDocument doc = ConGenitore(xml);
    // The first node is the record element, the second the parent around a copy of it. Both must
    // give the same values, so callers need not know which of the two they hold.
    for (const QDomNode &nodo : {QDomNode(xml), QDomNode(doc.documentElement())}) {
        DatiContribuente letto;
        letto.LeggiXml(nodo);
        EXPECT_EQ(letto.tipoContribuente, 2);
        EXPECT_EQ(letto.societa, QStringLiteral("Rossi Srl"));
        EXPECT_EQ(letto.liqPercInteressi.GetAsQString(false), QStringLiteral("1.5"));
        EXPECT_TRUE(letto.liqPercProrata.IsZero());
        EXPECT_EQ(letto.liqTipoVersamento, QStringLiteral("3"));
        EXPECT_EQ(letto.contoRicevuteFiscali, QStringLiteral("3100"));
        EXPECT_EQ(letto.cfSoggettoTenuto, QStringLiteral("BNCLGU70B02F205X"));
        EXPECT_EQ(letto.tipologiaInvio, 2);
        EXPECT_EQ(letto.dataImpegno, QStringLiteral("20240131"));
        // Not set in Compilato, so this is the default, written out and read back.
        EXPECT_EQ(letto.sesso, QStringLiteral("M"));
        EXPECT_EQ(letto.csDescrizioneParametri, QStringLiteral("Contribuente"));
        // Writing the record that was read gives the same elements in the same order, so repeated
        // loading and saving does not change the layout.
        EXPECT_EQ(NomiFigli(letto.ScriviXml()), nomi);
    }
}

TEST(DatiContribuente, MissingElementsKeepDefaultsAndBadIntegersReadZero)
{
    QDomDocument doc;
    doc.setContent(QStringLiteral("<ReportIvaItaliaDatiContribuente>"
                                  "<tipoContribuente>abc</tipoContribuente>"
                                  "<nome>Mario</nome>"
                                  "</ReportIvaItaliaDatiContribuente>"));
    DatiContribuente letto;
    letto.LeggiXml(doc.documentElement());
    // Text that is no number reads as 0 and does not keep the default. As 0 is neither of the two
    // known kinds of taxpayer, the heading below consists of the notice alone, although a first
    // name was read.
    EXPECT_EQ(letto.tipoContribuente, 0);
    EXPECT_EQ(letto.liqTipoVersamento, QStringLiteral("1"));
    EXPECT_EQ(letto.impegnoTrasmissione, QStringLiteral("1"));
    EXPECT_TRUE(letto.cognome.isEmpty());
    EXPECT_EQ(
        letto.GetIntestazione(),
        QStringList{QStringLiteral("TIPO CONTRIBUENTE NON DEFINITO. CONTROLLARE DATI ANAGRAFICI")});
    // A null node is accepted and changes nothing: the name from the earlier read is still there.
    letto.LeggiXml(QDomNode());
    EXPECT_EQ(letto.nome, QStringLiteral("Mario"));
}

struct IntestazioneCase
{
    int tipo;
    const char *cognome;
    const char *nome;
    const char *societa;
    const char *comune;
    const char *provincia;
    const char *partitaIva;
    const char *codiceFiscale;
    const char *righe; // joined by "|"
};

class Intestazione : public ::testing::TestWithParam<IntestazioneCase>
{};

// Type 1 is headed by surname and first name, type 2 by the company alone: with an empty company
// the name is not used instead, and the heading starts with "Torino". Empty parts leave no line or
// stray blank: town and province give "Roma (RM)", a province alone "(MI)". Type 3 gives only the
// notice, even though a town and codes are filled in.
TEST_P(Intestazione, Lines)
{
    const IntestazioneCase &c = GetParam();
    DatiContribuente d;
    d.tipoContribuente = c.tipo;
    d.cognome = QString::fromUtf8(c.cognome);
    d.nome = QString::fromUtf8(c.nome);
    d.societa = QString::fromUtf8(c.societa);
    d.comuneSedeLegale = QString::fromUtf8(c.comune);
    d.provinciaSedeLegale = QString::fromUtf8(c.provincia);
    d.partitaIva = QString::fromUtf8(c.partitaIva);
    d.codiceFiscale = QString::fromUtf8(c.codiceFiscale);
    const QString atteso = QString::fromUtf8(c.righe);
    // Splitting an empty text gives a list with one empty string, not an empty list. The case
    // without a heading therefore needs its own branch.
    EXPECT_EQ(d.GetIntestazione(),
              atteso.isEmpty() ? QStringList() : atteso.split(QLatin1Char('|')));
}

// clang-format off
const IntestazioneCase kIntestazioni[] = {
    {1, "Rossi", "Mario", "", "Roma", "RM", "01234567890", "RSSMRA80A01H501U",
     "Rossi Mario|Roma (RM)|P.I.: 01234567890|C.F.: RSSMRA80A01H501U"},
    {1, "Rossi", "", "", "", "", "", "", "Rossi"},
    {1, "", "", "", "", "MI", "", "", "(MI)"},
    {2, "Rossi", "Mario", "", "Torino", "", "", "123", "Torino|C.F.: 123"},
    {2, "", "", "Bianchi SpA", "", "", "", "", "Bianchi SpA"},
    {1, "", "", "", "", "", "", "", ""},
    {3, "Rossi", "Mario", "", "Roma", "", "1", "2",
     "TIPO CONTRIBUENTE NON DEFINITO. CONTROLLARE DATI ANAGRAFICI"},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Casi, Intestazione, ::testing::ValuesIn(kIntestazioni));

TEST(DatiContribuente, ReceiptsColumnOfAnAccountTakesTheFirstMatchingField)
{
    DatiContribuente d;
    d.contoFattureFiscali = QStringLiteral("3100");
    d.contoRicevuteFiscali = QStringLiteral("3100");
    d.contoFattureNormali = QStringLiteral("3000");
    d.contoCorrispettiviScontrini = QStringLiteral("3200");
    // The account 3100 is entered in two fields, yet one column comes back, so the order in which
    // the fields are tried decides the result. An account found in no field gives -1.
    EXPECT_EQ(d.GetColonnaCorrispettivi(QStringLiteral("3100")), 25025);
    EXPECT_EQ(d.GetColonnaCorrispettivi(QStringLiteral("3000")), 25024);
    EXPECT_EQ(d.GetColonnaCorrispettivi(QStringLiteral("3200")), 25029);
    EXPECT_EQ(d.GetColonnaCorrispettivi(QStringLiteral("3300")), -1);
}

struct ControlloCase
{
    // A plain function pointer lets one table drive all three checks. This works only as long as
    // they are static members taking a single string.
    int (*controllo)(const QString &);
    const char *codice;
    int atteso;
};

class Controlli : public ::testing::TestWithParam<ControlloCase>
{};

// The result is a message id, not a yes or no, and a well-formed code has a different id in each
// check: 4, 0 and 8. Length is tested before content: "62.01.00" has eight characters and gives 2
// for its length, while "6201 0" has the right six and gives 3 for the blank. Nothing is trimmed,
// so a leading blank makes a number of 11 digits too long. A tax code may have 11 digits or 16
// letters and digits, in lower case too.
TEST_P(Controlli, MessageId)
{
    const ControlloCase &c = GetParam();
    EXPECT_EQ(c.controllo(QString::fromUtf8(c.codice)), c.atteso) << c.codice;
}

// clang-format off
const ControlloCase kControlli[] = {
    {&DatiContribuente::ControllaCodiceFiscale, "01234567890", 4},
    {&DatiContribuente::ControllaCodiceFiscale, "rssmra80a01h501u", 4},
    {&DatiContribuente::ControllaCodiceFiscale, "0123456789A", 7},
    {&DatiContribuente::ControllaCodiceFiscale, "RSSMRA80A01H50-U", 7},
    {&DatiContribuente::ControllaCodiceFiscale, "RSSMRA80A01H501", 6},
    {&DatiContribuente::ControllaCodiceFiscale, "", 5},
    {&DatiContribuente::ControllaCodiceAttivita, "620100", 0},
    {&DatiContribuente::ControllaCodiceAttivita, "", 1},
    {&DatiContribuente::ControllaCodiceAttivita, "62.01.00", 2},
    {&DatiContribuente::ControllaCodiceAttivita, "6201 0", 3},
    {&DatiContribuente::ControllaPartitaIva, "01234567890", 8},
    {&DatiContribuente::ControllaPartitaIva, "", 9},
    {&DatiContribuente::ControllaPartitaIva, " 01234567890", 10},
    {&DatiContribuente::ControllaPartitaIva, "0123456789X", 11},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Codici, Controlli, ::testing::ValuesIn(kControlli));

TEST(ReportIvaItaliaMsg, EntriesAndEmptyIds)
{
    const ReportIvaItaliaMsg lunghezza(ReportIvaItaliaMsg::CODICEATTIVITA_LUNGHEZZA_NONVALIDA);
    EXPECT_STREQ(lunghezza.GetKey(), "CODICEATTIVITA_LUNGHEZZA_NONVALIDA");
    EXPECT_STREQ(lunghezza.GetContext(), "ReportIvaItaliaMsg");
    EXPECT_TRUE(lunghezza.IsErrore());
    ReportIvaItaliaMsg conCodice(ReportIvaItaliaMsg::CODICEATTIVITA_LUNGHEZZA_NONVALIDA);
    // The argument is put into the text between the quotes. The expected text has two blanks
    // before the quote, and the comparison is exact, so tidying the wording breaks it.
    conCodice.Arg(QStringLiteral("62.01"));
    EXPECT_EQ(conCodice.GetTextProgramma(),
              QString::fromUtf8("Il codice attività  '62.01' non è della lunghezza esatta."));
    EXPECT_EQ(ReportIvaItaliaMsg(40).GetTextProgramma(),
              QStringLiteral("Stampa registro liquidazione"));
    EXPECT_EQ(ReportIvaItaliaMsg(37, 3).GetNumber(), 3);
    // Id 40 still has a text, so -1 and 41 lie just outside the range on either side. Such a
    // message is empty and is no error, but it still answers with its context, so callers can ask
    // for it without checking the id.
    for (int id : {-1, 41}) {
        const ReportIvaItaliaMsg vuoto(id);
        EXPECT_TRUE(vuoto.IsEmpty()) << id;
        EXPECT_FALSE(vuoto.IsErrore()) << id;
        EXPECT_STREQ(vuoto.GetContext(), "ReportIvaItaliaMsg");
    }
}

TEST(ReportIvaItaliaParametri, RoundTripKeepsValuesAndWritesTextsInKeyOrder)
{
    ReportIvaItalia_Parametri originale;
    originale.visualizzaDataOra = true;
    originale.inizioNumerazionePagine = 5;
    originale.registroRichiesto = QStringLiteral("Vendite");
    originale.periodo.ImpostaPeriodo(QStringLiteral("20240101"), QStringLiteral("20240331"));
    // Vendite is inserted before Acquisti, but the XML lists Acquisti first: the texts are written
    // in key order. Each key becomes the tag name of its element, and the pair becomes content and
    // include.
    originale.testiUtente.insert(QStringLiteral("Vendite"),
                                 {QStringLiteral("Nota V"), QStringLiteral("1")});
    originale.testiUtente.insert(QStringLiteral("Acquisti"), {QStringLiteral("Nota A"), QString()});
    originale.testiUtenteSelezione = QStringLiteral("Vendite");
    originale.ccMargini.SetSinistro(20);
    // ccTestiOri is missing from the elements expected below, so this value must be gone after
    // reading, while ccTesti makes the trip.
    originale.ccTestiOri.SetValore(2, QStringLiteral("kept only in memory"));

    const QDomElement xml = originale.ScriviXml();
    EXPECT_EQ(NomiFigli(xml),
              (QStringList{"visualizzaDataOra",
                           "numerazioneAutomaticaProtocollo",
                           "stampaDefinitiva",
                           "inizioNumerazionePagine",
                           "registroRichiesto",
                           "limiteImportoConFattura",
                           "limiteImportoSenzaFattura",
                           "applicaSoglia",
                           "testiUtenteSelezione",
                           "testiUtente",
                           "ccMargini",
                           "ccTesti",
                           "periodo",
                           "ParametriDlgCC_default"}));
    const QDomElement testi = xml.firstChildElement(QStringLiteral("testiUtente"));
    EXPECT_EQ(NomiFigli(testi), (QStringList{"Acquisti", "Vendite"}));
    EXPECT_EQ(NomiFigli(testi.firstChildElement(QStringLiteral("Vendite"))),
              (QStringList{"content", "include"}));

    const QDomDocument doc = ConGenitore(xml);
    for (const QDomNode &nodo : {QDomNode(xml), QDomNode(doc.documentElement())}) {
        ReportIvaItalia_Parametri letto;
        letto.LeggiXml(nodo);
        EXPECT_TRUE(letto.visualizzaDataOra);
        EXPECT_FALSE(letto.stampaDefinitiva);
        // From here on some checks concern fields the test never set: the threshold flag, the
        // limit of 3600 and the top margin of 10 are defaults that have to come through unchanged.
        EXPECT_TRUE(letto.applicaSoglia);
        EXPECT_EQ(letto.inizioNumerazionePagine, 5);
        EXPECT_EQ(letto.registroRichiesto, QStringLiteral("Vendite"));
        EXPECT_EQ(letto.limiteImportoSenzaFattura.GetAsQString(false), QStringLiteral("3600"));
        EXPECT_EQ(letto.testiUtente, originale.testiUtente);
        EXPECT_EQ(letto.testiUtenteSelezione, QStringLiteral("Vendite"));
        // Exact comparison works here because 20 and 10 can be represented in a float without
        // rounding.
        EXPECT_EQ(letto.ccMargini.GetSinistro(), 20.0f);
        EXPECT_EQ(letto.ccMargini.GetSopra(), 10.0f);
        EXPECT_EQ(letto.ccTesti.GetValore(1), QStringLiteral("0.00"));
        EXPECT_TRUE(letto.ccTestiOri.GetValore(2).isEmpty());
        EXPECT_TRUE(letto.periodo.periodoSpecificato);
        EXPECT_EQ(letto.periodo.GetDataFine(), QStringLiteral("20240331"));
    }
}

TEST(ReportIvaItaliaParametri, OldXmlKeepsDefaultsAndResetKeepsUserTexts)
{
    QDomDocument doc;
    doc.setContent(QStringLiteral("<ReportIvaItaliaParametri>"
                                  "<limiteImportoConFattura>2500</limiteImportoConFattura>"
                                  "<inizioNumerazionePagine></inizioNumerazionePagine>"
                                  "<ccTestiOri><ContCampo><voce><nrColonna>1</nrColonna>"
                                  "<valore>9.99</valore></voce></ContCampo></ccTestiOri>"
                                  "</ReportIvaItaliaParametri>"));
    ReportIvaItalia_Parametri letto;
    letto.LeggiXml(doc.documentElement());
    // Three ways of reading side by side: a value that is present is taken, a missing element
    // keeps its default of 3600, and an empty number becomes 0 rather than the default first page
    // of 1.
    EXPECT_EQ(letto.limiteImportoConFattura.GetAsQString(false), QStringLiteral("2500"));
    EXPECT_EQ(letto.limiteImportoSenzaFattura.GetAsQString(false), QStringLiteral("3600"));
    EXPECT_EQ(letto.inizioNumerazionePagine, 0);
    EXPECT_EQ(letto.registroRichiesto, QStringLiteral("Registro IVA unico"));
    // The writer leaves ccTestiOri out, but the reader still takes it from XML that has it.
    // Removing that branch as unused would lose the texts of such XML.
    EXPECT_EQ(letto.ccTestiOri.GetValore(1), QStringLiteral("9.99"));

    letto.testiUtente.insert(QStringLiteral("Vendite"),
                             {QStringLiteral("Nota"), QStringLiteral("1")});
    letto.testiUtenteSelezione = QStringLiteral("Vendite");
    letto.stampaDefinitiva = true;
    // The reset brings back the defaults, so the final print flag is off and the first page is 1
    // again. The user's own texts and the selected one are left out of it, since they could not be
    // restored from any default.
    letto.Inizializza();
    EXPECT_FALSE(letto.stampaDefinitiva);
    EXPECT_EQ(letto.inizioNumerazionePagine, 1);
    EXPECT_EQ(letto.testiUtente.value(QStringLiteral("Vendite")).first, QStringLiteral("Nota"));
    EXPECT_EQ(letto.testiUtenteSelezione, QStringLiteral("Vendite"));
}

} // namespace
