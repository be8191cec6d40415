/*
 * Checks the record that describes a label print: its XML and numbered-field forms, the dialog
 * operations on it, and the labels it makes from table rows. The template text is the link between
 * these parts, since field numbers chosen in the dialog become placeholders such as <1001>, and
 * TrasformaRiga replaces them with the values of a row. CreaListaEtichette applies that to the
 * selected rows of a table and repeats each label as often as requested. The tests on rows share a
 * fixture with a three-column table and a message manager, so reported problems can be compared as
 * well.
 */
#include "base/document/strustampaetichette.h"

#include "base/document/formatoetichette.h"
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/listacontcampo.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

// Field numbers of the table columns; the templates name the same numbers as text, so <1001>
// stands for the name.
constexpr int kNome = 1001;
constexpr int kCitta = 1002;
constexpr int kData = 1003;

// Lists the direct children in document order, so a comparison also fails for an extra, absent or
// misplaced element.
QStringList Figli(const QDomElement &elemento)
{
    QStringList nomi;
    for (QDomElement e = elemento.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        nomi << e.tagName();
    return nomi;
}

// The text lines of a label, joined by "|".
QString Linee(const ContCampo &etichetta)
{
    QStringList righe;
    // Text lines start at field 10, while the row index sits in field 1 and stays out of the
    // result. A label without lines ends below field 10, so the loop does not run and the text is
    // empty.
    for (int f = 10; f <= etichetta.GetUltimaColonna(); ++f)
        righe << etichetta.GetValore(f);
    return righe.join(QLatin1Char('|'));
}

// ---- Stored forms ---------------------------------------------------------------

TEST(StruStampaEtichette, DefaultsAndTheXmlOrder)
{
    StruStampaEtichette s;
    // Three labels across and eight down.
    EXPECT_EQ(s.nrLabelOriz * s.nrLabelVert, 24);
    EXPECT_EQ(s.copie, 1);
    EXPECT_EQ(s.daRiga, -1);
    EXPECT_EQ(s.tabDatiIdEtichette, -1);
    EXPECT_TRUE(s.warnError && s.isCorpoAuto);
    // Neither this start row nor the number of copies may appear in the element list below.
    s.rigaInizio = 2; // not stored
    s.copie = 3;
    const QDomElement xml = s.ScriviXml();
    EXPECT_EQ(xml.tagName(), QStringLiteral("StruStampaEtichette"));
    EXPECT_EQ(Figli(xml),
              QStringList({"margineLabelDx", "margineLabelSx", "margineLabelAlto",
                           "margineLabelBasso", "margineFoglioDx", "margineFoglioSx",
                           "margineFoglioAlto", "margineFoglioBasso", "defaultFontSize",
                           "direzioneDiStampa", "minFontSize", "nrLabelOriz", "nrLabelVert",
                           "isCenterTextOriz", "isCenterTextVert", "isCorpoAuto", "isLandscape",
                           "warnError", "campiLabel", "testoLabel", "preservaLineFeeds",
                           "nomeFormatoSelezionato", "tabDatiIdEtichette", "paramEstraiRighe",
                           "ParametriDlgCC_default"}));
    // The extraction parameters are a record of their own, nested one level deeper inside their
    // element.
    EXPECT_EQ(xml.firstChildElement(QStringLiteral("paramEstraiRighe")).firstChildElement().tagName(),
              QStringLiteral("EstraiRigheParametri"));
}

TEST(StruStampaEtichette, XmlRoundTripReadingFromTheRecordElementItself)
{
    StruStampaEtichette s;
    s.margineLabelSx = 12.5;
    s.margineFoglioAlto = 0.0;
    // A margin of 0 is a valid value and must survive reading, unlike a label count of 0, which is
    // replaced by the default.
    s.margineFoglioBasso = 35;
    s.direzioneDiStampa = 1;
    s.nrLabelOriz = 2;
    s.nrLabelVert = 5;
    s.isCenterTextVert = false;
    s.warnError = false;
    s.AggiungiCampoLabel(kNome);
    s.AggiungiCampoLabel(StruStampaEtichette::CampoACapo1);
    s.AggiungiCampoLabel(kCitta);
    // Contains a line break, an ampersand, angle brackets and backslashes, which have to pass
    // through the XML text unchanged.
    s.testoLabel = QStringLiteral("<1001>\n<1002> & \\<x\\>");
    s.preservaLineFeeds = true;
    s.nomeFormatoSelezionato = QStringLiteral("A4 3x8");
    s.tabDatiIdEtichette = 2000;
    EstraiRighe_Condizione c;
    c.campoChiave = kCitta;
    c.tipoConfronto = 1;
    c.testoConfronto = QStringLiteral("Bern");
    s.paramEstraiRighe.AggiungiCondizione(c);
    s.paramEstraiRighe.struSort.campoChiave[0] = kNome;
    s.csDescrizioneParametri = QStringLiteral("Members");

    QDomDocument doc;
    // The node belongs to another document, so a deep copy is imported before it is appended.
    doc.appendChild(doc.importNode(s.ScriviXml(), true));

    StruStampaEtichette letto;
    // This and the next value are leftovers that reading has to remove. The field list must equal
    // the stored one without 9999, and the extraction's table id must return to -1.
    letto.AggiungiCampoLabel(9999); // emptied before reading
    letto.paramEstraiRighe.tabDatiId = 77; // a fresh record before reading
    // Passes the record element itself, whereas the next test passes the whole document; both
    // forms have to be understood.
    letto.LeggiXml(doc.documentElement());
    EXPECT_EQ(letto.margineLabelSx, 12.5);
    EXPECT_EQ(letto.margineLabelDx, 10.0);
    EXPECT_EQ(letto.margineFoglioAlto, 0.0);
    EXPECT_EQ(letto.margineFoglioBasso, 35.0);
    EXPECT_EQ(letto.direzioneDiStampa, 1);
    EXPECT_EQ(letto.nrLabelOriz, 2);
    EXPECT_EQ(letto.nrLabelVert, 5);
    EXPECT_FALSE(letto.isCenterTextVert || letto.warnError);
    EXPECT_EQ(letto.campiLabel, s.campiLabel);
    EXPECT_EQ(letto.testoLabel, s.testoLabel);
    EXPECT_TRUE(letto.preservaLineFeeds);
    EXPECT_EQ(letto.nomeFormatoSelezionato, QStringLiteral("A4 3x8"));
    EXPECT_EQ(letto.tabDatiIdEtichette, 2000);
    ASSERT_EQ(letto.paramEstraiRighe.NumeroCondizioni(), 1);
    EXPECT_EQ(letto.paramEstraiRighe.GetCondizioni().at(0).testoConfronto, QStringLiteral("Bern"));
    EXPECT_EQ(letto.paramEstraiRighe.struSort.campoChiave[0], kNome);
    // Separate from tabDatiIdEtichette, which is 2000 here.
    EXPECT_EQ(letto.paramEstraiRighe.tabDatiId, -1);
    EXPECT_EQ(letto.csDescrizioneParametri, QStringLiteral("Members"));
}

TEST(StruStampaEtichette, XmlZeroCountsAndFontSizesTakeTheDefaults)
{
    QDomDocument doc;
    doc.setContent(QStringLiteral("<StruStampaEtichette><nrLabelOriz>0</nrLabelOriz>"
                                  "<nrLabelVert>0</nrLabelVert><minFontSize>0</minFontSize>"
                                  "</StruStampaEtichette>"));
    StruStampaEtichette s;
    // Set to values other than the defaults, to tell a default from a value that was left alone.
    s.nrLabelOriz = 5;
    s.defaultFontSize = 9;
    s.LeggiXml(doc);
    // The stored 0 gives the default 3, not the earlier 5. The default font size has no element in
    // this XML, so it keeps its 9.
    EXPECT_EQ(s.nrLabelOriz, 3);
    EXPECT_EQ(s.nrLabelVert, 8);
    EXPECT_EQ(s.minFontSize, 8);
    EXPECT_EQ(s.defaultFontSize, 9);
}

TEST(StruStampaEtichette, ContainerFormAtItsFieldNumbers)
{
    StruStampaEtichette s;
    // The margins differ from one another, so a value written to a neighbouring field would be
    // noticed. The two fractions show what happens to decimals.
    s.margineFoglioDx = 12.5;
    s.margineFoglioSx = 1;
    s.margineFoglioAlto = 2;
    s.margineFoglioBasso = 3;
    s.margineLabelDx = 4.9;
    s.margineLabelSx = 5;
    s.margineLabelAlto = 6;
    s.margineLabelBasso = 7;
    s.nrLabelOriz = 2;
    s.nrLabelVert = 9;
    s.isCenterTextOriz = false;
    s.defaultFontSize = 11;
    s.minFontSize = 7;
    s.isLandscape = true;
    s.lastPage = 4;
    s.testoLabel = QStringLiteral("<1001>");
    // The field numbers are relative to a base, so a field given as 18 is stored at 118.
    const int b = 100;
    ContCampo campi;
    s.ScriviInContCampo(campi, b);
    EXPECT_EQ(campi.GetValore(b + 1), QStringLiteral("4"));
    // Margins are stored as whole numbers with the decimals cut off, not rounded: 12.5 gives 12
    // and 4.9 gives 4. Reading them back therefore returns 12.0 and 4.0.
    EXPECT_EQ(campi.GetValore(b + 10), QStringLiteral("12"));
    EXPECT_EQ(campi.GetValore(b + 14), QStringLiteral("4"));
    EXPECT_EQ(campi.GetValore(b + 17), QStringLiteral("7"));
    EXPECT_EQ(campi.GetInt(b + 18), 2);
    EXPECT_EQ(campi.GetInt(b + 19), 9);
    EXPECT_EQ(campi.GetInt(b + 24), 0);
    EXPECT_EQ(campi.GetInt(b + 25), 1);
    EXPECT_EQ(campi.GetInt(b + 27), 11);
    EXPECT_EQ(campi.GetInt(b + 28), 7);
    EXPECT_EQ(campi.GetInt(b + 29), 1);
    EXPECT_EQ(campi.GetInt(b + 30), 1);
    // Nothing is written beyond base + 30, so this form is smaller than the XML one and does not
    // carry the template.
    EXPECT_EQ(campi.GetUltimaColonna(), b + 30);

    StruStampaEtichette letto;
    letto.LeggiDaContCampo(campi, b);
    EXPECT_EQ(letto.margineFoglioDx, 12.0);
    EXPECT_EQ(letto.margineLabelDx, 4.0);
    EXPECT_EQ(letto.margineLabelBasso, 7.0);
    EXPECT_EQ(letto.nrLabelVert, 9);
    EXPECT_FALSE(letto.isCenterTextOriz);
    EXPECT_TRUE(letto.isLandscape && letto.isCenterTextVert && letto.warnError);
    EXPECT_EQ(letto.defaultFontSize, 11);
    EXPECT_EQ(letto.lastPage, 4);
    EXPECT_TRUE(letto.testoLabel.isEmpty()); // the template has no number

    // A stored 0 would divide the sheet by zero: counts and sizes take the defaults.
    ContCampo zeri;
    zeri.SetValore(b + 18, QStringLiteral("0"));
    zeri.SetValore(b + 27, QStringLiteral("-1"));
    letto.LeggiDaContCampo(zeri, b);
    EXPECT_EQ(letto.nrLabelOriz, 3);
    // The vertical count is not in this container, and the 9 read before is replaced by 8. An
    // absent field therefore does not keep the old value here, as an absent XML element does, and
    // the absent warning flag reads as false.
    EXPECT_EQ(letto.nrLabelVert, 8);
    EXPECT_EQ(letto.defaultFontSize, 12);
    EXPECT_EQ(letto.minFontSize, 8);
    EXPECT_FALSE(letto.warnError);
}

// ---- Dialog operations ------------------------------------------------------------

TEST(StruStampaEtichette, InitialiseKeepsOnlyTheTemplate)
{
    StruStampaEtichette s;
    // Every member set here has a value other than its default, so a forgotten reset would be
    // visible; the template alone is expected to stay.
    s.testoLabel = QStringLiteral("<1001>");
    s.AggiungiCampoLabel(kNome);
    s.nomeFormatoSelezionato = QStringLiteral("x");
    s.nrLabelOriz = 5;
    s.copie = 4;
    s.usaIntervallo = true;
    s.paramEstraiRighe.AggiungiCondizione(EstraiRighe_Condizione());
    s.lastPage = 2;
    s.Inizializza();
    EXPECT_EQ(s.testoLabel, QStringLiteral("<1001>"));
    EXPECT_TRUE(s.campiLabel.IsEmpty());
    EXPECT_TRUE(s.nomeFormatoSelezionato.isEmpty());
    EXPECT_EQ(s.nrLabelOriz, 3);
    EXPECT_EQ(s.copie, 1);
    EXPECT_FALSE(s.usaIntervallo);
    EXPECT_EQ(s.paramEstraiRighe.NumeroCondizioni(), 0);
    EXPECT_EQ(s.lastPage, 0);
}

TEST(StruStampaEtichette, TemplateFromFieldNumbersAndSheetCounts)
{
    StruStampaEtichette s;
    // A mix of real fields and special numbers: CampoSpazio becomes a space and CampoACapo1 a line
    // break, while the others become placeholders in angle brackets.
    for (int ncd : {kNome, StruStampaEtichette::CampoSpazio, kCitta,
                    StruStampaEtichette::CampoACapo1, kData})
        s.AggiungiCampoLabel(ncd);
    s.AggiornaTestoLabel();
    EXPECT_EQ(s.testoLabel, QStringLiteral("<1001> <1002>\n<1003>"));

    s.RimuoviUltimoCampoLabel();
    s.AggiungiCampoLabel(StruStampaEtichette::CampoACapo2);
    s.AggiornaTestoLabel();
    // The two line break numbers add one break each, and breaks at the end of the template are
    // kept.
    EXPECT_EQ(s.testoLabel, QStringLiteral("<1001> <1002>\n\n"));

    // A gap stops the template.
    s.campiLabel.Rimuovi(2);
    s.AggiornaTestoLabel();
    EXPECT_EQ(s.testoLabel, QStringLiteral("<1001>"));
    s.SvuotaCampiLabel();
    s.AggiornaTestoLabel();
    EXPECT_TRUE(s.testoLabel.isEmpty());

    s.rigaInizio = 2;
    s.etichettaInizio = 1;
    EXPECT_EQ(s.GetEtichettePerFoglio(), 24);
    // Start row and start label count from 0. Two rows of three labels and one more label are
    // skipped, so 24 - 6 - 1 leaves 17 on the first sheet.
    EXPECT_EQ(s.GetEtichettePrimoFoglio(), 17);
}

TEST(StruStampaEtichette, ApplyFormatFromTheStore)
{
    KorCartella documento;
    documento.AggiungiDataUnit(new KDTabDati(&documento, KorCartella::IdTabellaSyskey));
    IPreferiti formati(&documento, QStringLiteral("RubricaFormatiEtichette"),
                       QStringLiteral("Label"));
    FormatoEtichette formato;
    formato.nrLabelOriz = 2;
    formato.nrLabelVert = 6;
    formato.bordoLabelSx = 25;
    formato.flowPrint = 1;
    formato.isLandscape = true;
    // The store is searched by this name, so the same text has to be set on the record before the
    // format can be applied.
    ASSERT_TRUE(formati.SalvaPreferito(QStringLiteral("Two across"), formato));

    StruStampaEtichette s;
    s.testoLabel = QStringLiteral("<1001>");
    EXPECT_FALSE(s.ApplicaFormato(formati)); // no name
    s.nomeFormatoSelezionato = QStringLiteral("Missing");
    EXPECT_FALSE(s.ApplicaFormato(formati));
    // A format that is not found leaves the record as it was, with the default of 3 across.
    EXPECT_EQ(s.nrLabelOriz, 3);
    s.nomeFormatoSelezionato = QStringLiteral("Two across");
    ASSERT_TRUE(s.ApplicaFormato(formati));
    EXPECT_EQ(s.nrLabelOriz, 2);
    EXPECT_EQ(s.nrLabelVert, 6);
    // The format has other names for some values: bordoLabelSx arrives in margineLabelSx and
    // flowPrint in direzioneDiStampa. The template is not part of a format and stays.
    EXPECT_EQ(s.margineLabelSx, 25.0);
    EXPECT_EQ(s.direzioneDiStampa, 1);
    EXPECT_TRUE(s.isLandscape);
    EXPECT_EQ(s.testoLabel, QStringLiteral("<1001>"));
}

// ---- Labels from rows -------------------------------------------------------------

class EtichetteTest : public ::testing::Test
{
protected:
    EtichetteTest()
    {
        ToolMgr::SetMsgMgr(&messaggi);
        // Fixes the date format, so the expected 05.01.24 does not depend on the machine's own
        // locale.
        documento.GetParametri().SetLocale(QLocale(QStringLiteral("de_CH")));
        tabella = new KDTabDati(&documento, 2000);
        tabella->SetNome(QStringLiteral("Addresses"));
        tabella->AggiungiCampo(
            TipoColonna(QStringLiteral("Name"), kNome, TipoDefCampo(TipoDefCampo::TESTO)));
        tabella->AggiungiCampo(
            TipoColonna(QStringLiteral("City"), kCitta, TipoDefCampo(TipoDefCampo::TESTO)));
        tabella->AggiungiCampo(
            TipoColonna(QStringLiteral("Born"), kData, TipoDefCampo(TipoDefCampo::DATA)));
        documento.AggiungiDataUnit(tabella);
    }
    // The message manager is a member of the fixture, so the global pointer is cleared before it
    // is destroyed.
    ~EtichetteTest() override { ToolMgr::SetMsgMgr(nullptr); }

    // Replaces the rows of the table. Each entry is name, city and date, with the date given as
    // digits in the order year, month, day.
    void Righe(std::initializer_list<std::array<const char *, 3>> righe)
    {
        RigaList lista;
        lista.idLista = RigaList::IdListaBase;
        for (const auto &r : righe) {
            TipoRiga riga;
            riga.CampoDatiSetString(kNome, QString::fromUtf8(r[0]));
            riga.CampoDatiSetString(kCitta, QString::fromUtf8(r[1]));
            riga.CampoDatiSetString(kData, QString::fromUtf8(r[2]));
            lista.AppendRiga(riga, true);
        }
        tabella->SetRighe(lista);
    }

    // Returns the texts in the order of the manager's list, so the tests can check the order of
    // reports as well as their number.
    QStringList Messaggi() const
    {
        QStringList testi;
        for (qulonglong id : messaggi.GetListaMessaggi())
            testi << messaggi.GetMessaggio(id).testo;
        return testi;
    }

    // Declared before the document and so destroyed after it, which means it still exists while
    // the document and its table are being destroyed.
    MsgMgr messaggi;
    KorCartella documento;
    KDTabDati *tabella = nullptr;
};

struct TemplateCase
{
    const char *nome;
    const char *modello;
    // When false, spaces around a line and blank lines are dropped. When true they stay, and a
    // blank line becomes a single space.
    bool preserva;
    // Expected lines, joined in the way Linee joins them.
    const char *righe;
};

class TrasformaRigaCase : public EtichetteTest, public ::testing::WithParamInterface<TemplateCase>
{};

// A backslash makes a following bracket or backslash literal; before another character or at the
// end it is dropped. An angle bracket without its partner is dropped too, so "a < b" keeps two
// spaces between the letters. A placeholder that is not a positive number stays as written.
TEST_P(TrasformaRigaCase, FillsTheLabelLines)
{
    const TemplateCase &c = GetParam();
    StruStampaEtichette s;
    s.testoLabel = QString::fromUtf8(c.modello);
    s.preservaLineFeeds = c.preserva;
    TipoRiga riga;
    // The row has no city, so <1002> becomes nothing. In the first case that leaves "Anna " on the
    // first line, and the space at its end is removed; a template of just <1002> gives no line at
    // all.
    riga.CampoDatiSetString(kNome, QStringLiteral("Anna"));
    riga.CampoDatiSetString(kData, QStringLiteral("20240105"));
    ContCampo etichetta;
    // A value from an earlier use of the same container, which must be gone after the row has been
    // transformed.
    etichetta.SetValore(50, QStringLiteral("stale"));
    bool primo = true;
    ASSERT_TRUE(s.TrasformaRiga(tabella, riga, etichetta, primo));
    EXPECT_EQ(Linee(etichetta), QString::fromUtf8(c.righe));
    EXPECT_FALSE(etichetta.HasValore(50));
}

// clang-format off
constexpr TemplateCase kModelli[] = {
    {"two_lines",             "<1001> <1002>\n<1003>",   false, "Anna|05.01.24"},
    {"escaped_brackets",      "\\<<1001>\\> \\\\",      false, "<Anna> \\"},
    {"lone_open_dropped",     "a < b",                  false, "a  b"},
    {"lone_close_dropped",    "a > b",                  false, "a  b"},
    {"other_escape_dropped",  "a\\xb\\",                false, "axb"},
    {"empty_value_nothing",   "[<1002>]",               false, "[]"},
    {"not_a_number_as_is",    "<name> <0>",             false, "<name> <0>"},
    {"blank_lines_dropped",   "\n  <1001>  \n\n",       false, "Anna"},
    {"blank_lines_kept",      "\n  <1001>  \n",         true,  " |  Anna  | "},
    {"crlf_ends_a_line",      "<1001>\r\nx",            false, "Anna|x"},
    {"nothing_gives_no_line", "<1002>",                 false, ""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Modelli, TrasformaRigaCase, ::testing::ValuesIn(kModelli),
                         korvel::NomiCasi(&TemplateCase::nome));

// The first label that misses a placeholder reports each it misses; later labels report none.
TEST_F(EtichetteTest, UnknownPlaceholderIsReportedOncePerList)
{
    Righe({{"Anna", "Bern", ""}, {"Beat", "Thun", ""}});
    StruStampaEtichette s;
    // One placeholder is a number without a column, the other is not a number. Both are reported
    // and both stay visible in the label text.
    s.testoLabel = QStringLiteral("<1001> <1999>\n<x>");
    ListaContCampo etichette;
    ASSERT_TRUE(s.CreaListaEtichette(tabella, etichette));
    ASSERT_EQ(etichette.Count(), 2);
    EXPECT_EQ(Linee(etichette.At(1)), QStringLiteral("Beat <1999>|<x>"));
    // Two labels with two unknown placeholders give two messages, not four.
    EXPECT_EQ(Messaggi(), QStringList({QStringLiteral("Field not found: 1999"),
                                       QStringLiteral("Field not found: x")}));
}

TEST_F(EtichetteTest, EmptyTemplateGivesItsMessageAndNoLabels)
{
    Righe({{"Anna", "Bern", ""}});
    StruStampaEtichette s;
    ListaContCampo etichette;
    // The list call and the single-row call each refuse an empty template and each send the
    // message, hence the same text twice at the end.
    EXPECT_FALSE(s.CreaListaEtichette(tabella, etichette));
    EXPECT_EQ(etichette.Count(), 0);
    ContCampo etichetta;
    bool primo = true;
    EXPECT_FALSE(s.TrasformaRiga(tabella, TipoRiga(), etichetta, primo));
    const QString vuoto = QStringLiteral("Selection fields area for printing labels is blank");
    EXPECT_EQ(Messaggi(), QStringList({vuoto, vuoto}));
}

TEST_F(EtichetteTest, CopiesRangeEmptyRowsAndTheRowIndex)
{
    // The second row has no values and gives no label, but it still counts for the indexes.
    Righe({{"Anna", "Bern", ""}, {"", "", ""}, {"Beat", "Thun", ""}, {"Carla", "Chur", ""}});
    StruStampaEtichette s;
    s.testoLabel = QStringLiteral("<1001>");
    s.copie = 2;
    ListaContCampo etichette;
    ASSERT_TRUE(s.CreaListaEtichette(tabella, etichette));
    QStringList nomi;
    QList<int> indici;
    for (int i = 0; i < etichette.Count(); ++i) {
        nomi << Linee(etichette.At(i));
        indici << etichette.At(i).GetInt(1);
    }
    EXPECT_EQ(nomi, QStringList({"Anna", "Anna", "Beat", "Beat", "Carla", "Carla"}));
    // Both copies carry the index of their source row. Beat has 2 and not 1, since the blank row
    // before it is counted.
    EXPECT_EQ(indici, QList<int>({0, 0, 2, 2, 3, 3}));
    // Index 0 is not written to the label; reading the absent field gives 0 anyway.
    EXPECT_FALSE(etichette.At(0).HasValore(1));

    s.copie = 1;
    s.usaIntervallo = true;
    // Both ends count from 0 and are included, so 2 to 3 means Beat and Carla.
    s.daRiga = 2;
    s.aRiga = 3;
    ListaContCampo intervallo;
    ASSERT_TRUE(s.CreaListaEtichette(tabella, intervallo));
    ASSERT_EQ(intervallo.Count(), 2);
    EXPECT_EQ(Linee(intervallo.At(0)), QStringLiteral("Beat"));
    // With a range the index counts from the first row of the range: Carla, row 3 of the table,
    // gets 1.
    EXPECT_EQ(intervallo.At(1).GetInt(1), 1);

    // The extraction's conditions select the rows.
    s.usaIntervallo = false;
    EstraiRighe_Condizione c;
    c.campoChiave = kCitta;
    c.tipoConfronto = 1;
    c.testoConfronto = QStringLiteral("Thun");
    s.paramEstraiRighe.AggiungiCondizione(c);
    ListaContCampo scelte;
    ASSERT_TRUE(s.CreaListaEtichette(tabella, scelte));
    ASSERT_EQ(scelte.Count(), 1);
    EXPECT_EQ(Linee(scelte.At(0)), QStringLiteral("Beat"));
    // Covers the three runs above: skipping the blank row or leaving rows out by range or
    // condition is not reported.
    EXPECT_TRUE(Messaggi().isEmpty());
}

} // namespace
