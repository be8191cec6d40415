/*
 * Checks how a ReportBilancioPerGruppi_Parametri record ties option strings to table rows, travels
 * through XML and takes over the settings of version 6. The row tests fill a small in-memory
 * table, then pass options between its option column and the record's customRigaList with the
 * load, save and remove calls. The XML tests write a record and read it into a second one built
 * without a document, so a changed value can reach it only through the XML. The conversion tests
 * start from the old option record, first directly and then through compositions stored in a
 * document.
 */
#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "base/document/listapreferiti.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/doppiaba/reportbilancioopzioni2_versione6.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/korapp/doppiaba/docduedivise.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

#include <QDomDocument>

#include <vector>

namespace {

// Id of the column that holds the row options. The record receives the same id in its constructor
// and Opzioni reads by it, so both sides must use this constant, and it must differ from the field
// ids that Riempi fills.
constexpr int kOpzioni = 24000;

// Text of one table row. Empty strings stand for blank cells; the pointers must not be null if a
// cell is meant to be plainly blank, unlike in Voce, where null has its own meaning.
struct RigaConto
{
    const char *sezione;
    const char *gruppo;
    const char *conto;
    const char *descrizione;
};

// Replaces the rows of the table with the given ones, in order. The tests rely on that order, both
// for row indexes and for row ids.
void Riempi(KDTabDati &tabella, const std::vector<RigaConto> &righe)
{
    RigaList lista;
    for (const RigaConto &r : righe) {
        TipoRiga riga;
        // Section, account and description have to land in the fields that CaricaRigheCustom
        // compares with an entry, otherwise the cases that match by content would find no row.
        riga.CampoDatiSetString(4, QString::fromUtf8(r.sezione));
        riga.CampoDatiSetString(1010, QString::fromUtf8(r.gruppo));
        riga.CampoDatiSetString(1011, QString::fromUtf8(r.conto));
        riga.CampoDatiSetString(1012, QString::fromUtf8(r.descrizione));
        lista.AppendRiga(riga, true);
    }
    tabella.SetRighe(lista);
}

// Collects the option text of the rows in table order, one element per row. A row without options
// gives an empty string, so the expected lists keep their full length: four rows with one hit give
// three empty strings and one value.
QStringList Opzioni(const KDTabDati &tabella)
{
    QStringList opzioni;
    for (int r = 0; r < tabella.GetRighe().Count(); ++r)
        opzioni.append(tabella.GetRighe().At(r).CampoDatiGetString(kOpzioni));
    return opzioni;
}

// One customRiga entry; a null text leaves its element out.
struct Voce
{
    const char *tabId;
    const char *nrUnicoRiga;
    const char *opzioni;
    const char *parametro1;
    const char *sezione;
    const char *descrizione;
};

// Builds the customRigaList document by hand and puts it into the record in place of what was
// there, so a case can hold entries that SalvaRigheCustom might not write, such as one without a
// table id.
void ScriviVoci(ReportBilancioPerGruppi_Parametri &p, const std::vector<Voce> &voci)
{
    QDomDocument doc(QStringLiteral("customRigaList"));
    QDomElement lista = doc.createElement(QStringLiteral("customRigaList"));
    // createElement only makes the node; without appendChild the list would not be part of the
    // document tree.
    doc.appendChild(lista);
    for (const Voce &v : voci) {
        QDomElement e = doc.createElement(QStringLiteral("customRiga"));
        const std::pair<const char *, const char *> campi[] = {{"tabId", v.tabId},
                                                               {"nrUnicoRiga", v.nrUnicoRiga},
                                                               {"opzioni", v.opzioni},
                                                               {"parametro1", v.parametro1},
                                                               {"sezione", v.sezione},
                                                               {"descrizione", v.descrizione}};
        for (const auto &campo : campi) {
            // Null and empty differ here: an empty string would still write an element with empty
            // text.
            if (campo.second == nullptr)
                continue;
            QDomElement figlio = doc.createElement(QLatin1String(campo.first));
            figlio.appendChild(doc.createTextNode(QString::fromUtf8(campo.second)));
            e.appendChild(figlio);
        }
        lista.appendChild(e);
    }
    p.customRigaList = doc;
}

// One set of entries with the options expected on the four rows afterwards.
struct CasoApplica
{
    const char *nome;
    std::vector<Voce> voci;
    QStringList attese;
};

class ParametriGruppiApplica : public ::testing::TestWithParam<CasoApplica>
{};

// Loads the entries into the table, compares the option column, then removes it and expects four
// blanks. The second check shows that the rows themselves stay and only their options go.
TEST_P(ParametriGruppiApplica, entries_find_their_rows)
{
    const CasoApplica &c = GetParam();
    // The table has id 2, so entries with tabId 2 belong to it and the one with tabId 3 does not.
    KDTabDati tabella(nullptr, 2);
    // Row ids 1 to 4.
    Riempi(tabella,
           {{"*", "", "", "Assets"},
            {"", "", "1000", "Cash"},
            {"", "", "1000", "Cash again"},
            {"*", "", "", "Liabilities"}});
    // The cast gives the null pointer a type, since other tests hand an application pointer to the
    // constructor instead of a document.
    ReportBilancioPerGruppi_Parametri p(static_cast<KorCartella *>(nullptr), kOpzioni);
    ScriviVoci(p, c.voci);
    p.CaricaRigheCustom(&tabella);
    EXPECT_EQ(Opzioni(tabella), c.attese);
    p.RimuoviColonnaOpzioni(&tabella);
    EXPECT_EQ(Opzioni(tabella), QStringList({"", "", "", ""}));
}

// Content comes first and the row id is the fallback. Entry 9 with section * and description
// Assets fits the first row alone, so the absent id 9 does no harm. Account 1000 stands on two
// rows, so id 3 decides and the third row gets XL. With account 5000 and id 99 neither way finds a
// row, and the entry is dropped.
const CasoApplica kApplica[] = {
    {"other_table_ignored", {{"3", "1", "XS", nullptr, nullptr, nullptr}}, {"", "", "", ""}},
    {"without_table_id_applies_by_row_id",
     {{nullptr, "4", "XS", nullptr, nullptr, nullptr}},
     {"", "", "", "XS"}},
    {"unique_section_and_description",
     {{"2", "9", "PB", nullptr, "*", "Assets"}},
     {"PB", "", "", ""}},
    {"account_twice_falls_back_to_row_id",
     {{"2", "3", "XL", "1000", nullptr, nullptr}},
     {"", "", "XL", ""}},
    {"no_match_dropped", {{"2", "99", "XL", "5000", nullptr, nullptr}}, {"", "", "", ""}},
    {"later_entry_wins",
     {{"2", "1", "A", nullptr, nullptr, nullptr}, {"2", "1", "B", nullptr, nullptr, nullptr}},
     {"B", "", "", ""}},
};

// GoogleTest builds the test names from the last argument, here fed by nome, so each nome must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casi,
                         ParametriGruppiApplica,
                         ::testing::ValuesIn(kApplica),
                         korvel::NomiCasi(&CasoApplica::nome));

// Both tables share one record and therefore one customRigaList. Saving the second table must
// replace just the entries of that table, or the XS of the first would be lost.
TEST(ReportBilancioPerGruppi_Parametri, saving_one_table_keeps_the_entries_of_another)
{
    KDTabDati uno(nullptr, 1);
    KDTabDati due(nullptr, 2);
    Riempi(uno, {{"*", "", "", "A"}, {"", "", "1000", "Cash"}});
    Riempi(due, {{"*", "", "", "B"}, {"", "", "3000", "Food"}});
    ReportBilancioPerGruppi_Parametri p(static_cast<KorCartella *>(nullptr), kOpzioni);
    // Index 1 is the second row, Cash; index 0 on the next line is the section row B.
    uno.GetRigaList(RigaList::IdListaBase).CampoDatiSet(1, kOpzioni, QStringLiteral("XS"));
    due.GetRigaList(RigaList::IdListaBase).CampoDatiSet(0, kOpzioni, QStringLiteral("PB"));
    p.SalvaRigheCustom(&uno);
    p.SalvaRigheCustom(&due);
    // Clearing both columns before loading proves that the values found later come from the record
    // and are not left over in the tables.
    p.RimuoviColonnaOpzioni(&uno);
    p.RimuoviColonnaOpzioni(&due);

    p.CaricaRigheCustom(&uno);
    p.CaricaRigheCustom(&due);
    EXPECT_EQ(Opzioni(uno), QStringList({"", "XS"}));
    EXPECT_EQ(Opzioni(due), QStringList({"PB", ""}));
}

// A record without a document still has usable defaults, including a style builder. Setting the
// report codes replaces the default text as a whole: after XS is set, XE is gone.
TEST(ReportBilancioPerGruppi_Parametri, defaults_of_the_report_level_parameters)
{
    ReportBilancioPerGruppi_Parametri p(static_cast<KorCartella *>(nullptr), kOpzioni);
    EXPECT_TRUE(p.GetParametriReport().contains(QLatin1String("XE")));
    EXPECT_TRUE(p.conIntestazionePeriodo);
    EXPECT_FALSE(p.conPaginaIniziale);
    EXPECT_NE(p.parametriStile.GetStyleBuilder(), nullptr);
    p.SetParametriReport(QStringLiteral("XS"));
    EXPECT_EQ(p.GetParametriReport(), QStringLiteral("XS"));
}

// Text of a direct child element. A missing child gives an empty string too, so a caller that must
// tell missing from empty has to test the element with isNull.
QString Figlio(const QDomElement &e, const char *nome)
{
    return e.firstChildElement(QLatin1String(nome)).text();
}

TEST(ReportBilancioPerGruppi_Parametri, reset_with_a_document_then_xml_written_and_read_back)
{
    contcassatest::DocCassa doc(contbasetest::T(110, 100));
    // The headings are set before p is built, because the record is expected to carry them from
    // the document without a further call.
    doc.cartella->GetParametri().Intestazione1 = QStringLiteral("A");
    doc.cartella->GetParametri().Intestazione2 = QStringLiteral("B");
    ReportBilancioPerGruppi_Parametri p(doc.app, kOpzioni);
    EXPECT_EQ(p.ccTesti.GetValore(ReportBilancioPerGruppi_Parametri::TXT_UTILE),
              QStringLiteral("Profit"));
    EXPECT_EQ(p.ccTesti.GetValore(ReportBilancioPerGruppi_Parametri::TXT_UTILEPERDITA),
              QStringLiteral("Profit and Loss"));
    EXPECT_EQ(p.ccTestiOri.GetValore(ReportBilancioPerGruppi_Parametri::TXT_PERDITA),
              QStringLiteral("Loss"));
    EXPECT_FALSE(p.parametriColonne.listaColonne.isEmpty());
    EXPECT_EQ(p.parametriStile.stileSelezionato, 2);

    QDomDocument scritto;
    // The written element belongs to another QDomDocument, so it is imported first; true copies
    // its children as well.
    scritto.appendChild(scritto.importNode(p.ScriviXml(), true));
    const QDomElement e = scritto.documentElement();
    EXPECT_EQ(e.tagName(), QStringLiteral("ReportBilancioPerGruppi_Parametri"));
    EXPECT_EQ(Figlio(e, "csIntestazione1"), QStringLiteral("A"));
    EXPECT_EQ(Figlio(e, "csIntestazione2"), QStringLiteral("B"));
    EXPECT_EQ(Figlio(e, "conIntestazionePeriodo"), QStringLiteral("1"));
    EXPECT_EQ(Figlio(e, "conMovimentoConto"), QStringLiteral("1"));
    // A switch that is on is written as 1, while one that is off reads back as empty text.
    EXPECT_TRUE(Figlio(e, "conData").isEmpty());
    EXPECT_EQ(Figlio(e, "ncdRaggruppamentoReportContabile"), QStringLiteral("-1"));
    EXPECT_TRUE(Figlio(e, "parametriReport").contains(QLatin1String("XE")));
    // isNull checks that the element is absent altogether, which an empty text would not prove.
    EXPECT_TRUE(e.firstChildElement(QStringLiteral("mapAllegati")).isNull());

    // Changed values survive a round trip into a record without a document.
    p.usaReportContabile = true;
    p.ncdRaggruppamentoReportContabile = 1016;
    p.csNomeFileReportContabile = QStringLiteral("report.ac2");
    p.mapAllegati = QStringList{QStringLiteral("5")};
    p.paramContiPeriodo.tipoSuddivisione = 1;
    ReportBilancioPerGruppi_Parametri letto(static_cast<KorCartella *>(nullptr), kOpzioni);
    // ScriviXml runs again because scritto was filled before the changes above and still holds the
    // earlier values.
    letto.LeggiXml(p.ScriviXml());
    EXPECT_TRUE(letto.usaReportContabile);
    EXPECT_EQ(letto.ncdRaggruppamentoReportContabile, 1016);
    EXPECT_EQ(letto.csNomeFileReportContabile, QStringLiteral("report.ac2"));
    EXPECT_EQ(letto.csIntestazione1, QStringLiteral("A"));
    EXPECT_EQ(letto.mapAllegati, QStringList{QStringLiteral("5")});
    EXPECT_EQ(letto.paramContiPeriodo.tipoSuddivisione, 1);
    EXPECT_EQ(letto.ccTesti.GetValore(ReportBilancioPerGruppi_Parametri::TXT_UTILE),
              QStringLiteral("Profit"));
    EXPECT_EQ(letto.parametriColonne.listaColonne.size(), p.parametriColonne.listaColonne.size());
    EXPECT_EQ(letto.GetParametriReport(), p.GetParametriReport());
}

// Reading a partial XML treats the fields differently. A heading without an element keeps its
// current value, whereas the report codes are emptied even though a new record starts with XE.
// Blank attachment ids are skipped, so 5, blank, 7 becomes 5, 7.
TEST(ReportBilancioPerGruppi_Parametri, reading_replaces_codes_and_attachments)
{
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QByteArray(
        "<ReportBilancioPerGruppi_Parametri><conData>1</conData>"
        "<mapAllegati><rowId>5</rowId><rowId></rowId><rowId>7</rowId></mapAllegati>"
        "</ReportBilancioPerGruppi_Parametri>")));
    ReportBilancioPerGruppi_Parametri p(static_cast<KorCartella *>(nullptr), kOpzioni);
    p.csIntestazione3 = QStringLiteral("kept");
    p.LeggiXml(doc.documentElement());
    EXPECT_TRUE(p.conData);
    EXPECT_EQ(p.csIntestazione3, QStringLiteral("kept"));
    EXPECT_EQ(p.mapAllegati, QStringList({"5", "7"}));
    // No codes element: the report-level parameters lose their codes.
    EXPECT_TRUE(p.GetParametriReport().isEmpty());
}

// Old yes/no options turn into a column list. The opening balance adds ACTUAL_OPENING to BALANCE,
// the budget adds BUDGET to PL, and percentages add a ROWPERCENTAGE column right after each actual
// amount but none after the budget. The order of the list is part of the expectation.
TEST(ReportBilancioPerGruppi_Parametri, older_options_convert_into_columns_and_codes)
{
    ReportBilancioOpzioni2_Versione6 vecchio;
    vecchio.conSaldoPrecedente = true;
    vecchio.conPercentuali = true;
    vecchio.conBudget = true;
    vecchio.conNumeriConto = false;
    vecchio.conImportiInDivisa = false;
    vecchio.conNumeriPagina = true;
    vecchio.csIntestazione3 = QStringLiteral("Old");
    vecchio.parametriStile.rimuoviEsclusioneRighe = true;
    vecchio.parametriReport.SetParametri(QStringLiteral("XS"));
    ReportBilancioPerGruppi_Parametri p(static_cast<KorCartella *>(nullptr), kOpzioni);
    p.ConvertiDaVersione6(vecchio, nullptr);

    // Joining group and column id with a slash lets one comparison cover both parts and the order.
    QStringList colonne;
    for (const ColonnaReport &c : p.parametriColonne.listaColonne)
        colonne.append(c.grColonna + QLatin1Char('/') + c.idColonna);
    EXPECT_EQ(colonne, QStringList({"BALANCE/VIRTUAL_DESCRIPTION",
                                    "BALANCE/ACTUAL_OPENING",
                                    "BALANCE/ACTUAL_OPENING_ROWPERCENTAGE",
                                    "BALANCE/ACTUAL",
                                    "BALANCE/ACTUAL_ROWPERCENTAGE",
                                    "PL/VIRTUAL_DESCRIPTION",
                                    "PL/ACTUAL",
                                    "PL/ACTUAL_ROWPERCENTAGE",
                                    "PL/BUDGET",
                                    "NOTES/VIRTUAL_DESCRIPTION"}));
    // The old code XS has to be taken over without pushing out XE, so both are looked for within
    // the text.
    EXPECT_TRUE(p.GetParametriReport().contains(QLatin1String("XS")));
    EXPECT_TRUE(p.GetParametriReport().contains(QLatin1String("XE")));
    EXPECT_FALSE(p.apriDialogoImpostazioni);
    EXPECT_TRUE(p.conNumeriPagina);
    EXPECT_EQ(p.csIntestazione3, QStringLiteral("Old"));
    EXPECT_TRUE(p.parametriStile.rimuoviEsclusioneRighe);
}

// Runs the conversion on a whole document: an old composition is stored under its former key, the
// document is marked as version 6, and after the conversion the composition must be found under
// the new key with its settings translated.
TEST(ReportBilancioPerGruppi_Parametri, a_document_of_version_6_converts_its_compositions)
{
    const std::unique_ptr<KorCartella> cartella = contdoppiatest::CreaDocDueDivise();
    auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
    // qobject_cast gives null if the application is of another type, so the test stops here before
    // app is used.
    ASSERT_NE(app, nullptr);
    ReportBilancioOpzioni2_Versione6 vecchio;
    vecchio.conSaldoPrecedente = true;
    vecchio.conBudget = true;
    vecchio.conImportiInDivisa = false;
    vecchio.csIntestazione3 = QStringLiteral("Old");
    QDomDocument scritto;
    scritto.appendChild(scritto.importNode(vecchio.ScriviXml(), true));
    ListaPreferiti vecchie;
    ASSERT_EQ(vecchie.SalvaXml(QStringLiteral("Mine"), scritto.documentElement()),
              QStringLiteral("Mine"));
    vecchie.ScriviInCartella(cartella.get(), QStringLiteral("ReportEnhancedGruppi"));
    // Both version marks are set before the conversion is called, so that the document presents
    // itself as one last saved by version 6.
    cartella->SetVersioneMassimaSalvataggio(QStringLiteral("6.0.0"));
    cartella->SetVersioneUltimoSalvataggio(QStringLiteral("6.0.0"));
    // Confirms that the old composition really is in the document; otherwise a failure further
    // down could come from the setup instead of the conversion.
    ASSERT_FALSE(ListaPreferiti::LeggiTestoCartella(cartella.get(),
                                                    QStringLiteral("ReportEnhancedGruppi"))
                     .isEmpty());
    app->CollegaTabelle();
    ASSERT_TRUE(app->ConvertiVersione805());

    // The list is read only now, after the conversion, because it takes its content from the
    // document.
    const ListaPreferiti nuove(cartella.get(), ReportBilancioPerGruppi_Parametri::IdComposizione());
    ASSERT_TRUE(nuove.EsistePreferito(QStringLiteral("Mine")));
    ReportBilancioPerGruppi_Parametri p(app, kOpzioni);
    ASSERT_TRUE(nuove.ApplicaParametri(QStringLiteral("Mine"), p));
    EXPECT_EQ(p.csIntestazione3, QStringLiteral("Old"));
    // The count also rests on the defaults of the old options that are not set above.
    EXPECT_EQ(p.parametriColonne.listaColonne.size(), 10);
    EXPECT_TRUE(p.GetParametriReport().contains(QLatin1String("XE")));
    // The old compositions stay.
    EXPECT_TRUE(ListaPreferiti(cartella.get(), QStringLiteral("ReportEnhancedGruppi"))
                    .EsistePreferito(QStringLiteral("Mine")));
}

} // namespace
