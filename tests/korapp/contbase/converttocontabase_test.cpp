/*
 * Tests which items the accounting export offers and includes by default, how command letters and
 * XML change that choice, and what the exporter then sends to its writer. A recording writer takes
 * the place of the Html, Xml and Pdf ones: it appends each accepted table, section or report to a
 * Registro and puts one short line per table into the output. A test sets up the parameters, runs
 * the exporter, then compares the recorded events and the text. The fixture owns the record and
 * lends it to the writer through a static pointer, so that pointer has to be set before an export
 * starts. The closing tests run the document's own export command and look at the target file.
 */
#include "korapp/contbase/converttocontabase.h"

#include "base/convert/convertertobase.h"
#include "base/document/ipreferiti.h"
#include "base/services/cmdexecute_param.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/convertto_parametri_contabase.h"
#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "report/documentnode.h"
#include "report/virtualnode.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/contbase/docivatestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/formatoprova.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <vector>

namespace {

using ivatest::DocIva;
using P = ConvertTo_Parametri_ContaBase;
using Item = ConvertTo_Parametri::Item;

// What the recording writer saw, in order, and how it misbehaves.
struct Registro
{
    // Tables, sections and reports share this one list, so a test can check their order relative
    // to each other. A card refused through fallisciAllaScheda is missing from it, because the
    // writer returns before appending.
    QStringList eventi;
    // The VAT report rows at each write of the VAT report table.
    std::vector<QStringList> righeIva;
    // The dates of the journal rows written.
    QStringList dateGiornale;
    // Counts the card tables offered to the writer, the refused one included. It is raised before
    // the two limits below are compared with it, so it is at least 1 by then and a limit of 0
    // cannot match.
    int schede = 0;
    // The heading of the account card table at its last write.
    QString titoloSchede;
    int fallisciAllaScheda = 0; // 1-based; 0 never
    int annullaAllaScheda = 0;  // 1-based; 0 never
    // The answer the writer gives in IsSchedeInUnaTabella; it has to be set before the export
    // runs.
    bool schedeInUnaTabella = false;
};

// Records tables (with their view), sections and the output; writes one
// line per table into the output.
class ScrittoreRegistra : public ConverterToBase
{
public:
    explicit ScrittoreRegistra(const ConvertTo_Parametri &parametri)
        : ConverterToBase(parametri)
    {}

    // The order of steps matters: a card is counted first, then may trigger a cancel or be
    // refused, and only a table that gets past this is recorded and written as a line such as
    // "[100]".
    bool AggiungiTabella(QTextStream &stream, KDTabDati *tabella, int vista) override
    {
        const int id = tabella->GetId();
        if (id == ContBase::ID_TAB_SCHEDACONTO) {
            ++registro->schede;
            // Taken while the table is being written, since the document's card table is expected
            // to have its earlier heading back once the export is over.
            registro->titoloSchede = tabella->GetIntestazioneONome();
            // Cancelling is not a failed write: the card is still recorded and true is returned,
            // so it is up to the exporter to notice the cancel and stop.
            if (registro->schede == registro->annullaAllaScheda && WaitTool::Instance())
                WaitTool::Instance()->Cancel();
            if (registro->schede == registro->fallisciAllaScheda) {
                // The text has to be in place before false is returned, because GetTestoErrore is
                // how it is read from outside. The failure test looks for it among the messages
                // shown.
                errore = QStringLiteral("card not written");
                return false;
            }
        }
        registro->eventi << QStringLiteral("table %1 view %2").arg(id).arg(vista);
        // The rows are copied as text at each write, one entry per write. An export by quarters
        // thus leaves one entry per quarter, in the order written.
        if (id == ContBase::ID_TAB_RIASSUNTOIVA)
            registro->righeIva.push_back(ivatest::RigheRiassunto(tabella));
        // Field 1010 holds the transaction date, recorded in the form 20240105 that the tests
        // filter by.
        if (id == ContBase::ID_TAB_GIORNALE) {
            const RigaList &righe = tabella->GetRighe();
            for (int i = 0; i < righe.Count(); ++i)
                registro->dateGiornale << righe.At(i).CampoDatiGetString(1010);
        }
        stream << "[" << id << "]\n";
        return true;
    }
    bool IniziaGruppo(const QString &titolo) override
    {
        registro->eventi << QStringLiteral("section ") + titolo;
        return true;
    }
    bool ChiudiGruppo() override
    {
        registro->eventi << QStringLiteral("end section");
        return true;
    }
    // A report: its title and the texts of its page header.
    bool ImpostaPagina(Report::DocumentNode *documento, const Report::CssStyleSheet *) override
    {
        // All texts of the page header are joined with a bar, so an unexpected extra text shows up
        // in the event: "report First: Header of First" would become "report First: Header of
        // First|...".
        QStringList testi;
        for (const Report::INode *nodo : documento->GetHeader()->GetChildren())
            testi << nodo->GetText();
        registro->eventi << QStringLiteral("report %1: %2").arg(documento->GetTitle(),
                                                                testi.join(QLatin1Char('|')));
        return true;
    }
    bool IsSchedeInUnaTabella() const override { return registro->schedeInUnaTabella; }
    QString GetTestoErrore() const override { return errore; }

    // Static because the format's factory builds the writer from the export parameters alone and
    // has no way to pass the record in. The methods use it without a null check, so a writer may
    // only work while the fixture Esporta is alive.
    static inline Registro *registro = nullptr;
    QString errore;
};

// The formats whose writer is replaced. Excel and JCSV appear in the parameter tests only, where
// nothing is written.
constexpr int kFormati[] = {ConvertTo_Parametri::FORMATO_HTML,
                            ConvertTo_Parametri::FORMATO_XML,
                            ConvertTo_Parametri::FORMATO_PDF};

// A VAT document: a sale on 5 January and a purchase on 10 April 2024, the
// writer of the Html, Xml and Pdf formats recording into registro.
class Esporta : public ::testing::Test
{
protected:
    // The members are already built when this body runs, so the record and the document exist
    // before the pointer is set and the transactions are entered.
    Esporta()
    {
        ScrittoreRegistra::registro = &registro;
        for (const int formato : kFormati) {
            formati.push_back(std::make_unique<FormatoProva>(
                formato, [](const ConvertTo_Parametri &parametri) {
                    return std::make_unique<ScrittoreRegistra>(parametri);
                }));
        }
        // The two dates fall in different quarters. The period tests rely on this: a first quarter
        // export must hold the sale and not the purchase.
        doc.Vendita("20240105");
        doc.Acquisto("20240410");
    }
    ~Esporta() override
    {
        // The test formats go before the pointer is cleared, so the fixture holds no format that
        // builds a recording writer while the pointer is null.
        formati.clear();
        ScrittoreRegistra::registro = nullptr;
    }

    // Only the given items included.
    static void Includi(P &parametri, std::initializer_list<int> ids)
    {
        // Everything is switched off first, because Inizializza has already switched the default
        // items on. Call this after Inizializza, when the items are in the list.
        parametri.SetPrintTutti(false);
        for (const int id : ids)
            parametri.SetItemPrint(id, true);
    }

    // Runs the exporter into a buffer; the output text in testo.
    bool Esegui(ConvertToContaBase &convertitore, QString *testo = nullptr)
    {
        // Switches off the full recalculation for every run through this helper. Exports started
        // through the document's EsportaFile do not pass here.
        convertitore.GetParametri()->ricalcolaTutto = false;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // The result is kept until the text has been copied, so testo is filled after a failed
        // export too, with whatever was written up to then.
        const bool riuscito = convertitore.Esegui(buffer);
        if (testo)
            *testo = QString::fromUtf8(buffer.data());
        return riuscito;
    }

    QStringList Tabelle(int id) const
    {
        // The space after the number keeps one id from matching a longer one: "table 11 " is not
        // found in "table 111 view 0".
        return registro.eventi.filter(QStringLiteral("table %1 ").arg(id));
    }

    // Declared first, so it is built before the document and destroyed after it. The members below
    // go in reverse order too: doc, then the formats, then the record they write to.
    contdoppiatest::StrumentiProva strumenti;
    Registro registro;
    std::vector<std::unique_ptr<FormatoProva>> formati;
    DocIva doc;
};

// ---- Parameter set ---------------------------------------------------------

QList<int> Ids(P &parametri)
{
    // Keeps the order of the parameter set, since the tests compare whole lists and a changed
    // order counts as a failure.
    QList<int> ids;
    for (int i = 0; i < parametri.GetNumeroItem(); ++i)
        ids << parametri.GetItem(i)->GetId();
    return ids;
}

// Same order as Ids, reduced to the items switched on for the export.
QList<int> Inclusi(P &parametri)
{
    QList<int> ids;
    for (int i = 0; i < parametri.GetNumeroItem(); ++i) {
        if (parametri.GetItem(i)->IsPrint())
            ids << parametri.GetItem(i)->GetId();
    }
    return ids;
}

// Stores quante empty compositions under the names "Report 1", "Report 2" and so on. It returns
// void because the ASSERT macros need that; a failed one leaves only this function, and the
// calling test goes on.
void SalvaComposizioni(KorCartella *cartella, const QString &store, int quante)
{
    // With no compositions the document is left as it is, without even adding the table.
    if (quante == 0)
        return;
    if (!cartella->GetDataUnit(KorCartella::IdTabellaSyskey))
        contbasetest::AggiungiTabella(cartella, KorCartella::IdTabellaSyskey);
    IPreferiti preferiti(cartella, store, QString());
    ParametriDlgXML record;
    for (int i = 0; i < quante; ++i)
        ASSERT_TRUE(preferiti.SalvaPreferito(QStringLiteral("Report %1").arg(i + 1), record));
    ASSERT_TRUE(preferiti.Salva(false));
}

// One format with a number of stored compositions, and the item ids expected after Inizializza.
// Both lists are compared in order, and inclusi is the part of ids that is switched on.
struct ItemsCase
{
    const char *nome;
    int formato;
    int composizioni; // balance-sheet compositions stored
    QList<int> ids;
    QList<int> inclusi;
};

// The rows show three rules. Each stored composition adds an item at the front, 10005 for the
// first and 10006 for the second, but leaves it switched off. Items 10004 and 10001 are listed and
// off for all these formats. Excel differs from Html only in leaving 10003 off.
const ItemsCase kItemsCases[] = {
    {"html",
     ConvertTo_Parametri::FORMATO_HTML,
     0,
     {100, 10007, 150, 110, 111, 10004, 10001, 10003},
     {100, 10007, 150, 110, 111, 10003}},
    {"excel_leaves_the_cards_out",
     ConvertTo_Parametri::FORMATO_EXCEL,
     0,
     {100, 10007, 150, 110, 111, 10004, 10001, 10003},
     {100, 10007, 150, 110, 111}},
    {"pdf_one_composition",
     ConvertTo_Parametri::FORMATO_PDF,
     1,
     {10005, 100, 10007, 150, 110, 111, 10004, 10001, 10003},
     {100, 10007, 150, 110, 111, 10003}},
    {"pdf_two_compositions",
     ConvertTo_Parametri::FORMATO_PDF,
     2,
     {10005, 10006, 100, 10007, 150, 110, 111, 10004, 10001, 10003},
     {100, 10007, 150, 110, 111, 10003}},
};

class ParametriItems : public ::testing::TestWithParam<ItemsCase>
{};

TEST_P(ParametriItems, listed_in_order_with_their_defaults)
{
    const ItemsCase &c = GetParam();
    DocIva doc;
    // The compositions must be stored before the parameter set is initialized, and under the store
    // name it reads, or 10005 and 10006 would be missing from the list.
    SalvaComposizioni(doc.cartella.get(), QStringLiteral("ReportEnhancedGruppiJC"), c.composizioni);
    P parametri(c.formato, doc.cartella.get());
    parametri.Inizializza();
    EXPECT_EQ(Ids(parametri), c.ids);
    EXPECT_EQ(Inclusi(parametri), c.inclusi);
    EXPECT_EQ(parametri.maxNrPeriodi, 36);
}

INSTANTIATE_TEST_SUITE_P(ConvertTo_Parametri_ContaBase,
                         ParametriItems,
                         ::testing::ValuesIn(kItemsCases),
                         korvel::NomiCasi(&ItemsCase::nome));

TEST(ConvertTo_Parametri_ContaBase, vat_options_by_format)
{
    DocIva doc;
    const struct
    {
        int formato;
        bool mov;
        bool perc;
    } casi[] = {{ConvertTo_Parametri::FORMATO_HTML, true, true},
                {ConvertTo_Parametri::FORMATO_EXCEL, false, false},
                {ConvertTo_Parametri::FORMATO_JCSV, false, false},
                {ConvertTo_Parametri::FORMATO_XML, true, false}};
    // Each format gets a fresh set, so no option carries over from the one before. The format
    // number is printed on failure because the loop has no case names.
    for (const auto &c : casi) {
        P parametri(c.formato, doc.cartella.get());
        parametri.Inizializza();
        EXPECT_EQ(parametri.parametriIva.includiMov, c.mov) << c.formato;
        EXPECT_EQ(parametri.parametriIva.includiPerc, c.perc) << c.formato;
    }
}

// The arguments of one export command and the state expected once they have been read over the
// defaults.
struct LettereCase
{
    const char *nome;
    QMap<QString, QString> argomenti;
    QList<int> inclusi;
    int contiMesi;
    int ivaMesi;
    int maxPeriodi;
    bool annoCompleto;
};

QMap<QString, QString> Arg(const char *include)
{
    return {{QStringLiteral("export_include"), QLatin1String(include)}};
}

// The items included once a command has been read, even one without arguments. Unlike the state
// after Inizializza, 10004 and 10001 are on here; the balance sheet 10005 stays off until asked
// for. It must stand before kLettereCases, which copies it while the file's constants are being
// built.
const QList<int> kPredefiniti = {100, 10007, 150, 110, 111, 10004, 10001, 10003};

// A lower-case letter takes its item out and an upper-case one puts it in; items not named keep
// their default, so "d" removes 100 and nothing else. When both cases of a letter are given the
// lower-case one wins, as "Oo" shows. Out of range numbers fall back: 0 months become 3 and -4
// periods become 36.
const LettereCase kLettereCases[] = {
    {"absent_gives_the_defaults", {}, kPredefiniti, 3, 3, 36, true},
    {"empty_gives_the_defaults", Arg(""), kPredefiniti, 3, 3, 36, true},
    {"lower_case_d_leaves_accounts_out",
     Arg("d"),
     {10007, 150, 110, 111, 10004, 10001, 10003},
     3,
     3,
     36,
     true},
    {"O_adds_the_first_balance_sheet",
     Arg("O"),
     {10005, 100, 10007, 150, 110, 111, 10004, 10001, 10003},
     3,
     3,
     36,
     true},
    {"o_wins_over_O", Arg("Oo"), kPredefiniti, 3, 3, 36, true},
    {"h_leaves_both_vat_tables_out", Arg("h"), {100, 10007, 150, 10004, 10001, 10003}, 3, 3, 36, true},
    {"c_leaves_the_journal_out", Arg("c"), {100, 150, 110, 111, 10004, 10001, 10003}, 3, 3, 36, true},
    {"letters_of_unlisted_items_do_nothing", Arg("EPB"), kPredefiniti, 3, 3, 36, true},
    {"lower_case_m_clears_the_whole_year", Arg("mN"), kPredefiniti, 3, 3, 36, false},
    {"zero_months_become_three",
     {{QStringLiteral("export_include_ma"), QStringLiteral("0")},
      {QStringLiteral("export_include_mv"), QStringLiteral("0")}},
     kPredefiniti,
     3,
     3,
     36,
     true},
    {"months_and_periods_read",
     {{QStringLiteral("export_include_ma"), QStringLiteral("6")},
      {QStringLiteral("export_include_mv"), QStringLiteral("1")},
      {QStringLiteral("export_include_mm"), QStringLiteral("12")}},
     kPredefiniti,
     6,
     1,
     12,
     true},
    {"negative_periods_become_36",
     {{QStringLiteral("export_include_mm"), QStringLiteral("-4")}},
     kPredefiniti,
     3,
     3,
     36,
     true},
};

class ParametriLettere : public ::testing::TestWithParam<LettereCase>
{};

// The journal is letter C, on by default; the budget and the further tables
// have no letter and keep their flag.
TEST_P(ParametriLettere, export_include)
{
    const LettereCase &c = GetParam();
    DocIva doc;
    // One stored composition puts 10005 in the list, so that the letter O has an item to act on.
    SalvaComposizioni(doc.cartella.get(), QStringLiteral("ReportEnhancedGruppiJC"), 1);
    P parametri(ConvertTo_Parametri::FORMATO_PDF, doc.cartella.get());
    parametri.Inizializza();
    // Read after Inizializza, because the letters switch items that must already be listed.
    parametri.LeggiParametriComando(c.argomenti);
    EXPECT_EQ(Inclusi(parametri), c.inclusi);
    EXPECT_EQ(parametri.contiPeriodiNrMesi, c.contiMesi);
    EXPECT_EQ(parametri.ivaPeriodiNrMesi, c.ivaMesi);
    EXPECT_EQ(parametri.maxNrPeriodi, c.maxPeriodi);
    EXPECT_EQ(parametri.periodiAnnoCompleto, c.annoCompleto);
}

INSTANTIATE_TEST_SUITE_P(ConvertTo_Parametri_ContaBase,
                         ParametriLettere,
                         ::testing::ValuesIn(kLettereCases),
                         korvel::NomiCasi(&LettereCase::nome));

TEST(ConvertTo_Parametri_ContaBase, xml_round_trip_into_a_fresh_set)
{
    DocIva doc;
    P scritto(ConvertTo_Parametri::FORMATO_HTML, doc.cartella.get());
    scritto.Inizializza();
    // 6, 1 and false differ from the 3, 3 and true that a command without arguments gives, so
    // finding them again shows they were read from the XML. The accounts are switched off for the
    // same reason, being on by default.
    scritto.contiPeriodiNrMesi = 6;
    scritto.ivaPeriodiNrMesi = 1;
    scritto.periodiAnnoCompleto = false;
    scritto.periodo.ImpostaPeriodo(QStringLiteral("20240201"), QStringLiteral("20240430"));
    scritto.parametriIva.includiConti = true;
    scritto.SetItemPrint(ContBase::ID_TAB_CONTI, false);
    scritto.SetItemPrint(P::ID_ITEM_IVA_PERIODI, true);
    scritto.TrovaItem(P::ID_ITEM_GIORNALE)->SetVistaSelezionata(QStringLiteral("Base"));
    // This item exists in the writing set only. Reading must update the items a set already lists
    // and not add others, so 4242 is expected to be absent at the end.
    Item estraneo(4242, QStringLiteral("not listed"), true, Item::TIPO_TABELLA);
    scritto.AggiungiItem(estraneo);

    const QDomElement xml = scritto.ScriviXml();
    EXPECT_EQ(xml.tagName(), QStringLiteral("ArchiviaOpzioniCB"));

    P letto(ConvertTo_Parametri::FORMATO_HTML, doc.cartella.get());
    letto.Inizializza();
    letto.LeggiXml(xml);
    EXPECT_EQ(letto.contiPeriodiNrMesi, 6);
    EXPECT_EQ(letto.ivaPeriodiNrMesi, 1);
    EXPECT_FALSE(letto.periodiAnnoCompleto);
    EXPECT_EQ(letto.periodo, scritto.periodo);
    EXPECT_TRUE(letto.parametriIva.includiConti);
    EXPECT_FALSE(letto.IsItemPrint(ContBase::ID_TAB_CONTI));
    EXPECT_TRUE(letto.IsItemPrint(P::ID_ITEM_IVA_PERIODI));
    EXPECT_EQ(letto.TrovaItem(P::ID_ITEM_GIORNALE)->GetVistaSelezionata(), QStringLiteral("Base"));
    EXPECT_EQ(letto.TrovaItem(4242), nullptr);
}

// ---- Exporter --------------------------------------------------------------

TEST_F(Esporta, vat_table_written_is_that_of_the_export_period)
{
    // The table as the whole year left it: both transactions.
    RiassuntoIva_Parametri anno;
    // Computes the report for the whole year first, so the document's table holds the April
    // purchase. The export passes only if it computes the report again for its own period instead
    // of writing the table as it stands.
    doc.Calcola(anno);
    ASSERT_TRUE(ivatest::RigheRiassunto(doc.Tabella(ContBase::ID_TAB_RIASSUNTOIVA))
                    .filter(QStringLiteral("20240410"))
                    .size()
                == 1);

    ConvertToContaBase convertitore(doc.cartella.get(), ConvertTo_Parametri::FORMATO_HTML);
    P &parametri = *convertitore.GetParametriContaBase();
    parametri.Inizializza();
    Includi(parametri, {ContBase::ID_TAB_CONTI, ContBase::ID_TAB_RIASSUNTOIVA});
    parametri.periodo.ImpostaPeriodo(QStringLiteral("20240101"), QStringLiteral("20240331"));
    QString testo;
    ASSERT_TRUE(Esegui(convertitore, &testo));

    // A fresh record chooses each table's current view, which the export
    // then names by its number.
    const auto vista = [this](int id) {
        return QStringLiteral("table %1 view %2")
            .arg(id)
            .arg(doc.Tabella(id)->GetListaViste().GetVista(0).GetNrVista());
    };
    EXPECT_EQ(registro.eventi,
              (QStringList{vista(ContBase::ID_TAB_CONTI), vista(ContBase::ID_TAB_RIASSUNTOIVA)}));
    EXPECT_EQ(testo, QStringLiteral("[100]\n[111]\n"));
    ASSERT_EQ(registro.righeIva.size(), 1u);
    const QStringList &righe = registro.righeIva.front();
    // The bars make the sale's date match as a whole field. The purchase date is searched without
    // them, so it may not occur anywhere in a row.
    EXPECT_EQ(righe.filter(QStringLiteral("|20240105|")).size(), 1);
    EXPECT_TRUE(righe.filter(QStringLiteral("20240410")).isEmpty());
}

// Two stored balance-sheet compositions: each item prints the one it names,
// under the composition's name, before the tables.
TEST_F(Esporta, both_balance_sheet_items_hold_their_reports)
{
    if (!doc.cartella->GetDataUnit(KorCartella::IdTabellaSyskey))
        contbasetest::AggiungiTabella(doc.cartella.get(), KorCartella::IdTabellaSyskey);
    IPreferiti composizioni(doc.cartella.get(), ReportBilancioPerGruppi_Parametri::IdComposizione(),
                            QString());
    for (const char *nome : {"First", "Second"}) {
        ReportBilancioPerGruppi_Parametri opzioni(doc.cartella.get(), 24000);
        opzioni.csIntestazione1 = QStringLiteral("Header of ") + QLatin1String(nome);
        // Leaves the page header with the single text expected below; a further one would be
        // joined to it with a bar and change the event.
        opzioni.conIntestazionePeriodo = false;
        ASSERT_TRUE(composizioni.SalvaPreferito(QLatin1String(nome), opzioni));
    }
    ASSERT_TRUE(composizioni.Salva(false));
    // Built after both compositions are saved, since the second balance sheet item is listed only
    // when two are stored.
    ConvertToContaBase convertitore(doc.cartella.get(), ConvertTo_Parametri::FORMATO_PDF);
    P &parametri = *convertitore.GetParametriContaBase();
    parametri.Inizializza();
    Includi(parametri, {P::ID_ITEM_BILANCIO1, P::ID_ITEM_BILANCIO2, ContBase::ID_TAB_CONTI});
    ASSERT_NE(parametri.TrovaItem(P::ID_ITEM_BILANCIO2), nullptr);
    // The names are chosen crosswise, the first item taking "Second". A report picked by its place
    // in the store instead of by name would come out in the wrong order.
    parametri.TrovaItem(P::ID_ITEM_BILANCIO1)->SetVistaSelezionata(QStringLiteral("Second"));
    parametri.TrovaItem(P::ID_ITEM_BILANCIO2)->SetVistaSelezionata(QStringLiteral("First"));
    ASSERT_TRUE(Esegui(convertitore));
    ASSERT_EQ(registro.eventi.size(), 3) << registro.eventi.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(registro.eventi.at(0), QStringLiteral("report Second: Header of Second"));
    EXPECT_EQ(registro.eventi.at(1), QStringLiteral("report First: Header of First"));
    EXPECT_TRUE(registro.eventi.at(2).startsWith(QStringLiteral("table 100")));
}

TEST_F(Esporta, journal_holds_the_transactions_of_the_period)
{
    ConvertToContaBase convertitore(doc.cartella.get(), ConvertTo_Parametri::FORMATO_HTML);
    P &parametri = *convertitore.GetParametriContaBase();
    parametri.Inizializza();
    Includi(parametri, {P::ID_ITEM_GIORNALE});
    parametri.periodo.ImpostaPeriodo(QStringLiteral("20240101"), QStringLiteral("20240331"));
    ASSERT_TRUE(Esegui(convertitore));
    EXPECT_EQ(Tabelle(ContBase::ID_TAB_GIORNALE).size(), 1);
    ASSERT_NE(convertitore.GetTabellaGiornale(), nullptr);
    // Needed because the next check compares two counts and would pass with 0 equal to 0 if no
    // journal row had been written.
    EXPECT_FALSE(registro.dateGiornale.isEmpty());
    EXPECT_EQ(registro.dateGiornale.filter(QStringLiteral("20240105")).size(),
              registro.dateGiornale.size());
}

TEST_F(Esporta, chosen_view_by_name_and_unknown_name_gives_view_0)
{
    ConvertToContaBase convertitore(doc.cartella.get(), ConvertTo_Parametri::FORMATO_HTML);
    P &parametri = *convertitore.GetParametriContaBase();
    parametri.Inizializza();
    KDTabDati *conti = doc.Tabella(ContBase::ID_TAB_CONTI);
    // The test needs a second view, as falling back to view 0 could otherwise not be told from
    // finding the chosen one.
    ASSERT_GE(conti->GetListaViste().Count(), 2);
    const Vista seconda = conti->GetListaViste().GetVistaAt(1);
    Item *item = parametri.TrovaItem(ContBase::ID_TAB_CONTI);
    item->SetVistaSelezionata(seconda.GetNomeVista());
    EXPECT_EQ(convertitore.GetNumeroVista(conti), seconda.GetNrVista());
    item->SetVistaSelezionata(QStringLiteral("no such view"));
    EXPECT_EQ(convertitore.GetNumeroVista(conti), 0);
    // An id that no item in the list has gives view 0 as well.
    EXPECT_EQ(convertitore.GetNumeroVista(4242, conti), 0);
}

struct PeriodiCase
{
    const char *nome;
    int maxPeriodi;
    int tabelle;
};

// Steps of 3 months cut the year into 12 / 3 = 4 quarters. A limit of 36 keeps all four, and a
// limit of 2 keeps the first two.
const PeriodiCase kPeriodiCases[] = {
    {"quarters_of_the_year", 36, 4},
    {"at_most_two", 2, 2},
};

class EsportaPeriodi : public Esporta, public ::testing::WithParamInterface<PeriodiCase>
{};

TEST_P(EsportaPeriodi, vat_report_by_periods_in_its_xml_section)
{
    const PeriodiCase &c = GetParam();
    ConvertToContaBase convertitore(doc.cartella.get(), ConvertTo_Parametri::FORMATO_XML);
    P &parametri = *convertitore.GetParametriContaBase();
    parametri.Inizializza();
    Includi(parametri, {P::ID_ITEM_IVA_PERIODI});
    parametri.maxNrPeriodi = c.maxPeriodi;
    parametri.ivaPeriodiNrMesi = 3;
    QString testo;
    ASSERT_TRUE(Esegui(convertitore, &testo));

    EXPECT_EQ(Tabelle(ContBase::ID_TAB_RIASSUNTOIVA).size(), c.tabelle);
    // The recording writer's own methods put out only the "[111]" lines, so the tags around them
    // show that the section is written apart from the tables. The third and fourth quarters have
    // no transactions and still count as a table each.
    QString atteso = QStringLiteral("<VatReportPeriods>\n");
    for (int i = 0; i < c.tabelle; ++i)
        atteso += QStringLiteral("[111]\n");
    atteso += QStringLiteral("</VatReportPeriods>\n");
    EXPECT_EQ(testo, atteso);
    // First quarter: only the sale; second: only the purchase.
    ASSERT_GE(registro.righeIva.size(), 2u);
    EXPECT_FALSE(registro.righeIva[0].filter(QStringLiteral("20240105")).isEmpty());
    EXPECT_TRUE(registro.righeIva[0].filter(QStringLiteral("20240410")).isEmpty());
    EXPECT_FALSE(registro.righeIva[1].filter(QStringLiteral("20240410")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(ConvertToContaBase,
                         EsportaPeriodi,
                         ::testing::ValuesIn(kPeriodiCases),
                         korvel::NomiCasi(&PeriodiCase::nome));

TEST_F(Esporta, xml_sections_stand_even_when_empty)
{
    // Without the accounts table there is no account to make a card for. The export must still
    // succeed and write the opening and closing tags with nothing between them.
    doc.cartella->RimuoviDataUnit(doc.Tabella(ContBase::ID_TAB_CONTI), true);
    ConvertToContaBase convertitore(doc.cartella.get(), ConvertTo_Parametri::FORMATO_XML);
    P &parametri = *convertitore.GetParametriContaBase();
    parametri.Inizializza();
    Includi(parametri, {P::ID_ITEM_SCHEDE_CONTO});
    QString testo;
    ASSERT_TRUE(Esegui(convertitore, &testo));
    EXPECT_TRUE(Tabelle(ContBase::ID_TAB_SCHEDACONTO).isEmpty());
    EXPECT_EQ(testo, QStringLiteral("<AccountsCards>\n</AccountsCards>\n"));
}

TEST_F(Esporta, one_card_per_account_inside_a_section)
{
    ConvertToContaBase convertitore(doc.cartella.get(), ConvertTo_Parametri::FORMATO_HTML);
    P &parametri = *convertitore.GetParametriContaBase();
    parametri.Inizializza();
    Includi(parametri, {P::ID_ITEM_SCHEDE_CONTO});
    ASSERT_TRUE(Esegui(convertitore));
    ASSERT_GE(registro.eventi.size(), 3);
    EXPECT_EQ(registro.eventi.first(),
              QStringLiteral("section Account cards (in account number order)"));
    EXPECT_EQ(registro.eventi.last(), QStringLiteral("end section"));
    // 1000, 2200, 3000, 4000 and the cost centre ;P.
    EXPECT_EQ(Tabelle(ContBase::ID_TAB_SCHEDACONTO).size(), 5);
}

TEST_F(Esporta, all_cards_as_one_table)
{
    registro.schedeInUnaTabella = true;
    ConvertToContaBase convertitore(doc.cartella.get(), ConvertTo_Parametri::FORMATO_PDF);
    P &parametri = *convertitore.GetParametriContaBase();
    parametri.Inizializza();
    Includi(parametri, {P::ID_ITEM_SCHEDE_CONTO});
    // Heading and number of rows are noted before the export, to be compared with the same table
    // afterwards.
    KDTabDati *schede = doc.Tabella(ContBase::ID_TAB_SCHEDACONTO);
    const QString prima = schede->GetIntestazioneONome();
    const int righePrima = schede->GetNumeroRighe();
    ASSERT_TRUE(Esegui(convertitore));
    // A single event means that no section was opened: the title that heads the section in the
    // Html export becomes the heading of the table here.
    EXPECT_EQ(registro.eventi, QStringList{QStringLiteral("table 120 view 0")});
    EXPECT_EQ(registro.titoloSchede, QStringLiteral("Account cards (in account number order)"));
    // The card table is the export's own: the document gets it back as it was.
    EXPECT_EQ(schede->GetIntestazioneONome(), prima);
    EXPECT_EQ(schede->GetNumeroRighe(), righePrima);
}

// ---- Whole-file export through the document --------------------------------

struct FallimentoCase
{
    const char *nome;
    int fallisci;
    int annulla;
    bool messaggio;
};

// Both cases stop at the second card, one through a failed write and one through a cancel. Only
// the failed write is expected to leave a message; a cancel ends the export silently.
const FallimentoCase kFallimentoCases[] = {
    {"second_card_not_written", 2, 0, true},
    {"cancelled_at_the_second_card", 0, 2, false},
};

class EsportaFile : public Esporta, public ::testing::WithParamInterface<FallimentoCase>
{
protected:
    CmdExecute_param Comando(const QString &file) const
    {
        CmdExecute_param comando(doc.cartella.get(), nullptr);
        comando.cmd = QStringLiteral("export");
        comando.cmd_p2 = QStringLiteral("html");
        comando.argomenti.insert(QStringLiteral("cmd_p2"), QStringLiteral("html"));
        comando.argomenti.insert(QStringLiteral("cmd_p1"), file);
        // D and N are upper case and keep the accounts and the account cards. The lower-case
        // letters take their items out, and with no c among them the journal stays in.
        comando.argomenti.insert(QStringLiteral("export_include"), QStringLiteral("aDefghilN"));
        return comando;
    }
    // A file that cannot be opened reads as empty, so a missing target fails the comparisons below
    // just as an empty one does.
    static QByteArray Contenuto(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The temporary folder for the target file, removed together with the fixture. It is not the
    // document, which is doc.cartella.
    QTemporaryDir cartella;
};

TEST_P(EsportaFile, failure_leaves_the_target_untouched)
{
    const FallimentoCase &c = GetParam();
    registro.fallisciAllaScheda = c.fallisci;
    registro.annullaAllaScheda = c.annulla;
    const QString file = cartella.filePath(QStringLiteral("books.html"));
    {
        // The inner block closes the file, and so writes out the old text, before the export
        // starts.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old export\n");
    }
    EXPECT_FALSE(doc.app->EsportaFile(Comando(file)));
    // When the second card is reached, other tables and the first card have already been written
    // to the output. The old text can only survive if the target is left alone until the whole
    // export has succeeded.
    EXPECT_EQ(Contenuto(file), QByteArray("old export\n"));
    EXPECT_EQ(strumenti.Messaggi().filter(QStringLiteral("card not written")).size(),
              c.messaggio ? 1 : 0)
        << strumenti.Messaggi().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(ConvertToContaBase,
                         EsportaFile,
                         ::testing::ValuesIn(kFallimentoCases),
                         korvel::NomiCasi(&FallimentoCase::nome));

// Uses the parameterized fixture without being one of its cases, so it runs once and must not call
// GetParam. Both limits in the record stay 0, which lets every card through.
TEST_F(EsportaFile, written_whole_when_it_succeeds)
{
    const QString file = cartella.filePath(QStringLiteral("books.html"));
    ASSERT_TRUE(doc.app->EsportaFile(Comando(file)));
    // Accounts, the journal (on by default), then the account cards.
    EXPECT_EQ(Contenuto(file), QByteArray("[100]\n[160]\n[120]\n[120]\n[120]\n[120]\n[120]\n"));
    EXPECT_TRUE(strumenti.Messaggi().isEmpty());
}

} // namespace
