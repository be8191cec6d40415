// The Italian VAT registers report over double-entry files with VAT saved
// with the file writer and read back, the taxpayer data stored as the
// document's composition: the report nodes read by their test markers, and
// the PDF read back by poppler.
#include "korapp/reportivaitalia/registriivaitalia.h"

#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/tipofileapp.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/reportivaitalia/daticontribuente.h"
#include "korapp/reportivaitalia/reportivaitalia_parametri.h"
#include "report/documentnode.h"
#include "report/nodeattributes.h"
#include "report/reportexportertool.h"
#include "report/sectionnode.h"
#include "report/tablenode.h"
#include "report/virtualnode.h"
#include "tests/korapp/contbase/report/stylesheettestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiesterni.h"
#include "tests/support/testenvironment.h"
#include "tests/system/fixedinternationalsettings.h"

#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <vector>

namespace {

using journaltest::AmbienteFile;

// A VAT code: code, VAT group, rate, due, description. The codes at 25 %
// and 100 % make round VAT amounts of a fifth and a half of the gross.
struct Codice
{
    const char *codice;
    // The settlement sorts VAT by this text, and small differences matter: V-IM-EU counts as VAT
    // from EU purchases, V-IM-EU-X as plain sales, and the lower-case v-im is not counted at all.
    const char *gr;
    const char *aliquota;
    // True books the VAT on 2200 and sets the due flag, false books it on 1170. The settlement
    // codes, whose group is L, are false and so use 1170.
    bool dovuta;
    const char *descrizione;
};

// clang-format off
const Codice kCodici[] = {
    {"V22", "V-IM-22", "22", true, "Vendite 22%"},
    {"V22B", "V-IM-22", "22", true, "Vendite 22% beni"},
    {"V10", "V-IM-10", "10", true, "Vendite 10%"},
    {"VEU", "V-IM-EU", "22", true, "IVA vendite da acquisti UE"},
    {"VX", "V-IM-EU-X", "25", true, "Vendite EU-X"},
    {"VIVA", "V-IM", "25", true, "IVA su vendite"},
    {"vim", "v-im", "25", true, "minuscolo"},
    {"A22", "A-IM-22", "22", false, "Acquisti 22%"},
    {"AIVA", "A-IM", "25", false, "IVA su acquisti"},
    {"AEU", "A-IM-EU-22", "22", false, "Acquisti UE"},
    {"AER", "A-IM-EU-REV", "25", false, "Acquisti UE reverse"},
    {"RA", "A-IM-RI", "22", false, "Rivendita 22%"},
    {"RB", "A-IM-RI", "10", false, "Rivendita 10%"},
    {"RZ", "A-IM-RI", "0", false, "Rivendita 0%"},
    {"CN10", "C-NVE", "10", true, "Corrispettivi 10%"},
    {"CV1", "C-VEN", "0", true, "Da ventilare 1"},
    {"CV2", "C-VEN", "0", true, "Da ventilare 2"},
    {"L-CI", "L", "100", false, "Credito riportato"},
    {"L-CIA", "L", "100", false, "Credito annuale"},
    {"L-AC", "L", "100", false, "Acconto"},
};
// clang-format on

// A transaction row: date, description, debit, credit, amount, VAT code.
struct Movimento
{
    const char *data;
    const char *descrizione;
    const char *dare;
    const char *avere;
    // Gross amount, VAT included, with a decimal point whatever separators the report prints.
    const char *importo;
    // Empty for a row without VAT; a leading minus reverses the sign, as in -L-AC.
    const char *codice;
};

// The taxpayer data exist twice here: dati is what a test sets and Apri saves, letti is what Apri
// reads back and the report uses. The order in a test is therefore dati, Apri, parametri and the
// period, then Crea.
class RegistriIvaItaliaTest : public ::testing::Test
{
protected:
    RegistriIvaItaliaTest()
    {
        // The expected texts are written with these separators, as in 1.000,00, so they do not
        // depend on the settings of the machine.
        internazionali.Settings().SetDecimalPoint(QLatin1Char(','));
        internazionali.Settings().SetGroupSeparator(QLatin1Char('.'));
        internazionali.Settings().SetDateFormat(QStringLiteral("dd/mm/yy"));
        dati->tipoContribuente = 2;
        dati->societa = QStringLiteral("Rossi Srl");
        dati->partitaIva = QStringLiteral("01234567890");
        // Kind of payment: with 1 a whole year is walked month by month, with 3 quarter by
        // quarter, and with 2 it gives just the annual settlement, as the structure cases show.
        dati->liqTipoVersamento = QStringLiteral("1");
        // Percent, not a fraction: a debt of 60,00 bears 0,60.
        dati->liqPercInteressi = CDecimal(1);
    }

    // Saves the file with the accounts, the VAT codes, the transactions and
    // the taxpayer data, reads it back and loads the taxpayer data from it.
    ContDoppia *Apri(const std::vector<Movimento> &movimenti,
                     const char *inizio = "20240101",
                     const char *fine = "20241231")
    {
        // Null is returned when creating, saving or reading fails, and the tests assert on it
        // before going on.
        KorCartella *nuovo = ambiente.Nuovo(TipoFileApp(100, 110, 100));
        if (!nuovo)
            return nullptr;
        const journaltest::Campi conti[] = {
            {{1011, "1000"}, {1012, "Cassa"}, {1013, "1"}, {1014, "10"}},
            {{1011, "1100"}, {1012, "Bianchi Srl"}, {1013, "1"}, {1014, "10"}, {1040, "0987"}},
            {{1011, "1170"}, {1012, "IVA a credito"}, {1013, "1"}, {1014, "10"}},
            {{1011, "2010"}, {1012, "Verdi SpA"}, {1013, "2"}, {1014, "20"}, {1040, "0555"}},
            {{1011, "2200"}, {1012, "IVA a debito"}, {1013, "2"}, {1014, "20"}},
            {{1011, "3000"}, {1012, "Ricavi"}, {1013, "4"}, {1014, "30"}},
            {{1011, "4000"}, {1012, "Merci"}, {1013, "3"}, {1014, "40"}},
            {{1010, "10"}, {1012, "Attivo"}, {1014, "1"}},
            {{1010, "20"}, {1012, "Passivo"}, {1014, "2"}},
            {{1010, "30"}, {1012, "Ricavi"}, {1014, "3"}},
            {{1010, "40"}, {1012, "Costi"}, {1014, "3"}},
        };
        for (const auto &c : conti)
            AmbienteFile::Aggiungi(nuovo, ContBase::ID_TAB_CONTI, c);
        for (const Codice &c : kCodici) {
            journaltest::Campi campi{{CampiCodIva::VatCode, c.codice},
                                     {CampiCodIva::Description, c.descrizione},
                                     {CampiCodIva::Gr, c.gr},
                                     {CampiCodIva::VatRate, c.aliquota},
                                     {CampiCodIva::VatAccount, c.dovuta ? "2200" : "1170"}};
            // As the flag is written for due codes alone, the others leave the field empty.
            if (c.dovuta)
                campi.push_back({CampiCodIva::IsDue, "1"});
            AmbienteFile::Aggiungi(nuovo, ContBase::ID_TAB_CODICIIVA, campi);
        }
        for (const Movimento &m : movimenti)
            AmbienteFile::Aggiungi(nuovo,
                                   ContBase::ID_TAB_MOVIMENTI,
                                   {{1010, m.data},
                                    {1011, "D1"},
                                    {1012, m.descrizione},
                                    {1350, m.dare},
                                    {1351, m.avere},
                                    {1352, m.importo},
                                    {1111, m.codice}});
        ContDoppia *prima = AmbienteFile::App(nuovo);
        // The accounting period goes in before the save, so that the document read back has it.
        // The report falls back on it when no period is specified.
        prima->datiBaseConta.dataInizio = QString::fromLatin1(inizio);
        prima->datiBaseConta.dataFine = QString::fromLatin1(fine);
        {
            // The taxpayer data become part of the document, so they have to be stored before the
            // file is written. Both calls are checked: the first puts the entry in, the second
            // writes the collection to the document.
            IPreferiti preferiti(
                nuovo, DatiContribuente::IdPreferiti(), DatiContribuente::DescrizionePreferiti());
            if (!preferiti.SalvaPreferito(QStringLiteral("__default__"), *dati)
                || !preferiti.Salva(false))
                return nullptr;
        }
        // The counter gives each call within a test a file of its own: registri1.ac2, then
        // registri2.ac2.
        const QString nome = QStringLiteral("registri%1.ac2").arg(++file);
        if (!ambiente.Salva(nuovo, nome))
            return nullptr;
        KorCartella *letto = ambiente.Apri(nome);
        if (!letto)
            return nullptr;
        ContDoppia *conta = AmbienteFile::App(letto);
        conta->Ricalcola();
        // A fresh object, so a value that did not survive the file shows up as a default and is
        // not covered by dati. Changing dati after this point has no effect on the report.
        letti = QSharedPointer<DatiContribuente>::create();
        IPreferiti preferiti(
            letto, DatiContribuente::IdPreferiti(), DatiContribuente::DescrizionePreferiti());
        if (!preferiti.LeggiPreferito(QStringLiteral("__default__"), *letti))
            return nullptr;
        return conta;
    }

    // Builds the report of the file into a new document and sheet.
    bool Crea(ContDoppia *conta, const QMarginsF &margini = QMarginsF())
    {
        // Document, sheet and report are replaced on each call. Node pointers and row lists taken
        // from an earlier build dangle afterwards and must be fetched again.
        documento = std::make_unique<Report::DocumentNode>();
        stili = std::make_unique<styletest::FoglioRegistrato>();
        registri = std::make_unique<RegistriIvaItalia>(conta, letti, &parametri);
        // A yearly build walks through months or quarters, yet the caller's period must come out
        // unchanged, also when the build fails or is cancelled. That is why the checks stand here,
        // where they apply to each test that uses this helper.
        const DatiSelezionaPeriodo prima = parametri.periodo;
        const bool creato = registri->Crea(documento.get(), stili.get(), margini);
        EXPECT_EQ(parametri.periodo, prima);
        EXPECT_EQ(parametri.periodo.periodoSpecificato, prima.periodoSpecificato);
        return creato;
    }

    void Periodo(const char *inizio, const char *fine)
    {
        // Also marks the period as specified. A test that does not call it gets the report for an
        // unspecified period.
        parametri.periodo.ImpostaPeriodo(QString::fromLatin1(inizio), QString::fromLatin1(fine));
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    InternationalSettingsScope internazionali;
    AmbienteFile ambiente;
    QSharedPointer<DatiContribuente> dati = QSharedPointer<DatiContribuente>::create();
    // Null until Apri has read the file.
    QSharedPointer<DatiContribuente> letti;
    // Passed to the report by address, so a change made between two builds, or between two title
    // requests, is seen by the report object.
    ReportIvaItalia_Parametri parametri;
    std::unique_ptr<Report::DocumentNode> documento;
    std::unique_ptr<styletest::FoglioRegistrato> stili;
    std::unique_ptr<RegistriIvaItalia> registri;
    int file = 0;
};

// A missing attribute is returned as a null pointer; here it becomes an empty string, so callers
// can compare without a check of their own.
QString Attributo(const Report::INode *nodo, const QString &nome)
{
    const QString *valore = nodo->GetAttribute(nome);
    return valore ? *valore : QString();
}

// Every node below, header rows of tables included, in document order.
void Nodi(const Report::INode *nodo, std::vector<const Report::INode *> &nodi)
{
    // A node comes before its children. The header of a table is reached through GetHeader, so its
    // rows are visited separately and before the body, which keeps the order of the printed page.
    nodi.push_back(nodo);
    if (const auto *tabella = dynamic_cast<const Report::TableNode *>(nodo))
        for (const Report::INode *figlio : tabella->GetHeader()->GetChildren())
            Nodi(figlio, nodi);
    for (const Report::INode *figlio : nodo->GetChildren())
        Nodi(figlio, nodi);
}

std::vector<const Report::INode *> Nodi(const Report::INode *radice)
{
    std::vector<const Report::INode *> nodi;
    Nodi(radice, nodi);
    return nodi;
}

// The texts of the nodes whose test marker is the name followed by the
// period text " (…)", or the name itself; in document order.
QStringList Valori(const Report::INode *radice, const QString &nome)
{
    // The blank and bracket after the name keep similar markers apart: "IVA SU VENDITE" matches
    // "IVA SU VENDITE (…)" but not "IVA SU VENDITE UE (…)".
    QStringList valori;
    for (const Report::INode *n : Nodi(radice)) {
        const QString marcatore = Attributo(n, Report::NodeAttributes::TestNode());
        if (marcatore == nome || marcatore.startsWith(nome + QStringLiteral(" (")))
            valori.append(n->GetText());
    }
    return valori;
}

// The last value of the marker, "<none>" without one.
QString Valore(const Report::INode *radice, const QString &nome)
{
    // In a yearly build the same marker occurs in each periodic settlement and in the annual one.
    // The annual one is printed last, so the last value is the one the annual checks need.
    const QStringList valori = Valori(radice, nome);
    return valori.isEmpty() ? QStringLiteral("<none>") : valori.last();
}

// The body in order: tables by class and title, page breaks by class, and
// paragraphs by class and text.
QStringList Struttura(const Report::DocumentNode &documento)
{
    QStringList voci;
    for (const Report::INode *n : documento.GetChildren()) {
        // GetClasses cannot be called through a const pointer; nothing is modified.
        Report::INode *nodo = const_cast<Report::INode *>(n);
        const QString classi = nodo->GetClasses().join(QLatin1Char(' '));
        // The table test comes first and the section test second; what is neither is taken as a
        // paragraph.
        if (const auto *tabella = dynamic_cast<const Report::TableNode *>(n)) {
            // The title is the first header row, or the first body row when there is no header. An
            // empty table has none, and the entry then ends in a blank.
            const Report::INode *titolo = !tabella->GetHeader()->GetChildren().isEmpty()
                                              ? tabella->GetHeader()->GetChildren().first()
                                          : !tabella->GetChildren().isEmpty()
                                              ? tabella->GetChildren().first()
                                              : nullptr;
            voci.append(QStringLiteral("table ") + classi + QLatin1Char(' ')
                        + (titolo ? titolo->GetText() : QString()));
        } else if (dynamic_cast<const Report::SectionNode *>(n)) {
            voci.append(QStringLiteral("break ") + classi);
        } else {
            voci.append(QStringLiteral("p ") + classi + QLatin1Char('|') + n->GetText());
        }
    }
    return voci;
}

// Counts entries that contain the text, not occurrences: an entry with the text twice adds one.
int Conta(const QStringList &voci, const QString &parte)
{
    int n = 0;
    for (const QString &v : voci)
        n += v.contains(parte) ? 1 : 0;
    return n;
}

// clang-format off
// Sales VAT 220 and from EU purchases 44; purchases VAT 110 and EU 44;
// credit brought forward 30, advance 20, annual credit 100.
const std::vector<Movimento> kLiquidazione = {
    {"20240110", "S1", "1100", "3000", "1220.00", "V22"},
    {"20240111", "SEU", "4000", "2200", "244.00", "VEU"},
    {"20240112", "P1", "4000", "2010", "610.00", "A22"},
    {"20240113", "PEU", "4000", "2010", "244.00", "AEU"},
    {"20240120", "CI", "1170", "1000", "60.00", "L-CI"},
    {"20240121", "AC", "1170", "1000", "40.00", "L-AC"},
    {"20240101", "CIA", "1170", "1000", "200.00", "L-CIA"},
};
// clang-format on

TEST_F(RegistriIvaItaliaTest, PeriodicAndAnnualSettlement)
{
    // Each VAT amount is gross less gross / (1 + rate): 1220.00 at 22 % gives 220.00, and 60.00 at
    // 100 % gives 30.00.
    ContDoppia *conta = Apri(kLiquidazione);
    ASSERT_NE(conta, nullptr);
    parametri.registroRichiesto = RegistriIvaItalia::Liquidazioni();
    Periodo("20240101", "20240131");
    ASSERT_TRUE(Crea(conta));
    const Report::INode *d = documento.get();
    const struct
    {
        const char *nome;
        const char *valore;
    } attesi[] = {
        {"IVA SU VENDITE", "220,00"},
        {"IVA VENDITE (DA ACQUISTI REVERSE CHARGE)", "0,00"},
        {"IVA SU VENDITE UE", "0,00"},
        {"IVA VENDITE (DA ACQUISTI UE)", "44,00"},
        {"IVA SU CORRISPETTIVI", "0,00"},
        {"IVA DETRAIBILE SU ACQUISTI", "110,00"},
        {"IVA DETRAIBILE SU ACQUISTI REVERSE CHARGE", "0,00"},
        {"IVA DETRAIBILE SU ACQUISTI UE", "44,00"},
        {"IVA ESIGIBILE PER IL PERIODO COLONNA DEBITO", "264,00"},
        {"IVA ESIGIBILE PER IL PERIODO COLONNA CREDITO", "0,00"},
        {"IVA CHE SI DETRAE PER IL PERIODO COLONNA DEBITO", "0,00"},
        {"IVA CHE SI DETRAE PER IL PERIODO COLONNA CREDITO", "154,00"},
        {"IVA A DEBITO O A CREDITO PER IL PERIODO COLONNA DEBITO", "110,00"},
        {"IVA A DEBITO O A CREDITO PER IL PERIODO COLONNA CREDITO", "0,00"},
        {"DEBITO O CREDITO RIPORTATO DAL PERIODO PRECEDENTE COLONNA CREDITO", "30,00"},
        {"DEBITO O CREDITO RIPORTATO DAL PERIODO PRECEDENTE COLONNA DEBITO", "0,00"},
        {"IVA DOVUTA O A CREDITO PER IL PERIODO COLONNA DEBITO", "80,00"},
        {"IVA DOVUTA O A CREDITO PER IL PERIODO COLONNA CREDITO", "0,00"},
        {"ACCONTO VERSATO COLONNA CREDITO", "20,00"},
        {"INTERESSI DOVUTI PER LIQUIDAZIONI TRIMESTRALI COLONNA DEBITO", "0,60"},
        {"IMPORTO DA VERSARE O CREDITO DA RIPORTARE COLONNA DEBITO", "60,60"},
        {"IMPORTO DA VERSARE O CREDITO DA RIPORTARE COLONNA CREDITO", "0,00"},
    };
    // The chain of the settlement: 220 + 44 = 264 due, 110 + 44 = 154 deducted, a debt of 110.
    // Less the 30 brought forward it is 80, less the advance of 20 it is 60. Interest of 1 % is
    // taken on these 60, not on the 80, which gives 0,60 and a payment of 60,60.
    for (const auto &a : attesi)
        EXPECT_EQ(Valore(d, QString::fromLatin1(a.nome)), QString::fromLatin1(a.valore)) << a.nome;
    // A zero shows as such, with the class "zero".
    for (const Report::INode *n : Nodi(d)) {
        // The marker goes on with the period text, hence the test on its start.
        if (Attributo(n, Report::NodeAttributes::TestNode()).startsWith("IVA SU VENDITE UE")) {
            Report::INode *cella = const_cast<Report::INode *>(n);
            EXPECT_TRUE(cella->GetClasses().contains(QStringLiteral("zero")));
        }
    }
    // Without an annual build the annual credit stays out, the summary of the
    // registers precedes the settlement.
    const QStringList struttura = Struttura(*documento);
    // Asserted before the entries are indexed: the summary, a spacer paragraph and the settlement.
    ASSERT_EQ(struttura.size(), 3) << struttura.join('\n').toStdString();
    EXPECT_TRUE(
        struttura.at(0).startsWith("table tableRegistriLiquidazione LIQUIDAZIONE PERIODICA IVA"));
    // A paragraph with no class whose text is a single blank.
    EXPECT_EQ(struttura.at(1), QStringLiteral("p | "));
    EXPECT_TRUE(
        struttura.at(2).startsWith("table tableRegistriLiquidazione2 LIQUIDAZIONE PERIODICA"));

    // The same in the PDF.
    if (const QString mancante = korvel::StrumentoMancante({"pdftotext", "qpdf"});
        !mancante.isEmpty())
        GTEST_SKIP() << mancante.toStdString() << " is not installed";
    // From here on the test runs where both tools are installed, the annual build at its end
    // included, because the skip above leaves the function.
    QTemporaryDir cartella(TestEnvironment::TempFolder() + QStringLiteral("/registri-XXXXXX"));
    ASSERT_TRUE(cartella.isValid());
    const QString pdf = cartella.filePath(QStringLiteral("liquidazione.pdf"));
    Report::ReportExporterTool esportatore(documento.get(), stili.get(), nullptr);
    ASSERT_TRUE(esportatore.ExportPdf(pdf));
    const korvel::EsitoProcesso testo = korvel::Esegui("pdftotext", {"-layout", pdf, "-"});
    ASSERT_EQ(testo.codice, 0) << testo.errori.toStdString();
    for (const char *atteso : {"LIQUIDAZIONE PERIODICA IVA",
                               "Art. 27 D.p.r. 633/1972",
                               "REGISTRO IVA 1 Vendite",
                               "Registro IVA 3 Acquisti",
                               "IVA ESIGIBILE PER IL PERIODO",
                               "264,00",
                               "154,00",
                               "IMPORTO DA VERSARE O CREDITO DA RIPORTARE",
                               "60,60",
                               "Rossi Srl",
                               "pag. 2024 / 1"})
        EXPECT_TRUE(testo.uscita.contains(QString::fromUtf8(atteso))) << atteso << "\n"
                                                                      << testo.uscita.toStdString();
    // The exit code of qpdf is 0 when its check finds neither errors nor warnings.
    const korvel::EsitoProcesso controllo = korvel::Esegui("qpdf", {"--check", pdf});
    EXPECT_EQ(controllo.codice, 0) << controllo.uscita.toStdString();

    // The annual build: the annual credit replaces the one brought forward.
    Periodo("20240101", "20241231");
    ASSERT_TRUE(Crea(conta));
    // The previous document was destroyed by Crea, so the root has to be taken again.
    d = documento.get();
    EXPECT_EQ(Valore(d, "DEBITO O CREDITO RIPORTATO DAL PERIODO PRECEDENTE COLONNA CREDITO"),
              "100,00");
    // The VAT of the year is still 264 - 154 = 110. Less the annual credit of 100 it leaves 10;
    // the advance of 20 turns that into a credit of 10, and no interest is due.
    EXPECT_EQ(Valore(d, "IVA DOVUTA O A CREDITO PER IL PERIODO COLONNA DEBITO"), "10,00");
    EXPECT_EQ(Valore(d, "INTERESSI DOVUTI PER LIQUIDAZIONI TRIMESTRALI COLONNA DEBITO"), "0,00");
    EXPECT_EQ(Valore(d, "IMPORTO DA VERSARE O CREDITO DA RIPORTARE COLONNA CREDITO"), "10,00");
    EXPECT_EQ(Valore(d, "IMPORTO DA VERSARE O CREDITO DA RIPORTARE COLONNA DEBITO"), "0,00");
    EXPECT_TRUE(Struttura(*documento).last().contains("LIQUIDAZIONE ANNUALE IVA"));
}

// A second build of the same report after the document changed shows the
// changed amounts: nothing a build keeps of its selections outlives it.
TEST_F(RegistriIvaItaliaTest, SecondBuildAfterAChangeShowsTheNewAmounts)
{
    ContDoppia *conta = Apri(kLiquidazione);
    ASSERT_NE(conta, nullptr);
    parametri.registroRichiesto = ReportIvaItalia_Parametri::RegistroUnico();
    Periodo("20240101", "20240131");
    ASSERT_TRUE(Crea(conta));
    // The sale S1 of 1220.00 gives this taxable amount, and no other movement of the file does, so
    // its absence after the change proves that the old rows are gone.
    EXPECT_TRUE(Valori(documento.get(), "CD_MOV_JOURNALVAT_AMOUNT_TAXABLE").contains("1.000,00"));
    EXPECT_EQ(Valore(documento.get(), "IVA SU VENDITE"), "220,00");

    // The sale S1 doubled.
    RigaList &movimenti = conta->GetCartella()
                              ->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)
                              ->GetRigaList(RigaList::IdListaBase);
    // The loop stops at the row count when S1 is missing; the assertion after it keeps the index
    // within the list.
    int s1 = 0;
    while (s1 < movimenti.Count() && movimenti.At(s1).CampoDatiGetString(1012) != "S1")
        ++s1;
    ASSERT_LT(s1, movimenti.Count());
    // 2440.00 gross at 22 % is 2000.00 taxable and 440.00 VAT.
    movimenti.At(s1).CampoDatiSetString(1352, QStringLiteral("2440.00"));
    conta->Ricalcola();
    // The row was changed directly in the list, so the totals are recalculated and the cached
    // calculated rows dropped before the report reads the document again.
    conta->SvuotaCacheCalcolate();
    Report::DocumentNode secondo;
    styletest::FoglioRegistrato stiliSecondo;
    // Uses the same report object on purpose. The helper Crea would make a new one, and selections
    // kept from the first build could not show.
    ASSERT_TRUE(registri->Crea(&secondo, &stiliSecondo, QMarginsF()));
    const QStringList imponibili = Valori(&secondo, "CD_MOV_JOURNALVAT_AMOUNT_TAXABLE");
    EXPECT_TRUE(imponibili.contains("2.000,00")) << imponibili.join(' ').toStdString();
    EXPECT_FALSE(imponibili.contains("1.000,00")) << imponibili.join(' ').toStdString();
    EXPECT_EQ(Valore(&secondo, "IVA SU VENDITE"), "440,00");
}

TEST_F(RegistriIvaItaliaTest, SettlementOfAPeriodWithoutRows)
{
    ContDoppia *conta = Apri(kLiquidazione);
    ASSERT_NE(conta, nullptr);
    Periodo("20240301", "20240331");
    ASSERT_TRUE(Crea(conta));
    const QStringList struttura = Struttura(*documento);
    // With no VAT rows in March there is no summary and no spacer, but the settlement is still
    // printed, with its amounts at zero.
    ASSERT_EQ(struttura.size(), 1) << struttura.join('\n').toStdString();
    EXPECT_TRUE(struttura.first().startsWith("table tableRegistriLiquidazione2 "));
    const QStringList importi =
        Valori(documento.get(), "IMPORTO DA VERSARE O CREDITO DA RIPORTARE COLONNA DEBITO");
    // The comparison with a one-entry list also checks that the line is printed once.
    EXPECT_EQ(importi, QStringList{"0,00"});
    EXPECT_EQ(Valore(documento.get(), "IVA SU VENDITE"), "0,00");
}

// One settlement case: transactions, taxpayer settings, annual or not, and
// the values expected under their markers.
struct CasoLiquidazione
{
    // Becomes part of the test name, so it must be unique and made of letters, digits and
    // underscores.
    const char *nome;
    std::vector<Movimento> movimenti;
    // Percentage of the purchase VAT that may be deducted. 0 means no reduction and not no
    // deduction: credit_no_interest keeps its full 1.000,00.
    const char *prorata;
    const char *interessi;
    // Chooses the whole year instead of January. The movements of the cases are dated January, so
    // they fall within both.
    bool annuale;
    std::vector<std::pair<const char *, const char *>> attesi;
};

// GoogleTest finds this by argument-dependent lookup and prints the name of a failing case instead
// of the bytes of the struct.
void PrintTo(const CasoLiquidazione &caso, std::ostream *os)
{
    *os << caso.nome;
}

class LiquidazioneCasi : public RegistriIvaItaliaTest,
                         public ::testing::WithParamInterface<CasoLiquidazione>
{};

TEST_P(LiquidazioneCasi, Values)
{
    // The percentages are set before Apri, because the report sees the copy that Apri reads back
    // from the file.
    const CasoLiquidazione &c = GetParam();
    dati->liqPercProrata = CDecimal(QString::fromLatin1(c.prorata));
    dati->liqPercInteressi = CDecimal(QString::fromLatin1(c.interessi));
    ContDoppia *conta = Apri(c.movimenti);
    ASSERT_NE(conta, nullptr);
    parametri.registroRichiesto = RegistriIvaItalia::Liquidazioni();
    if (c.annuale)
        Periodo("20240101", "20241231");
    else
        Periodo("20240101", "20240131");
    ASSERT_TRUE(Crea(conta));
    // Cases list just the markers they are about; lines not listed are not checked.
    for (const auto &a : c.attesi)
        EXPECT_EQ(Valore(documento.get(), QString::fromUtf8(a.first)), QString::fromUtf8(a.second))
            << a.first;
}

// Ends in a blank, so that the bracket of the pro rata text can follow directly.
const char *const kDetraeLabel = "IVA CHE SI DETRAE PER IL PERIODO ";

// At 25 % the VAT is a fifth of the gross, at 100 % a half. So prorata has 500.00 -> 100, of which
// 80 % is 80, and the interest case has 5000.00 -> 1000 plus 1 %. The two credit cases share their
// rows: a month takes L-CI, 50, and the year takes L-CIA, 200. An advance with the code -L-AC
// moves to the debit column.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    LiquidazioneCasi,
    ::testing::Values(
        CasoLiquidazione{"prorata",
                         {{"20240110", "P", "4000", "2010", "500.00", "AIVA"}},
                         "80",
                         "0",
                         false,
                         {{"IVA DETRAIBILE SU ACQUISTI", "100,00"},
                          {"IVA CHE SI DETRAE PER IL PERIODO COLONNA CREDITO", "80,00"},
                          {"IMPORTO DA VERSARE O CREDITO DA RIPORTARE COLONNA CREDITO", "80,00"}}},
        CasoLiquidazione{
            "credit_periodic",
            {{"20240110", "CI", "1170", "1000", "100.00", "L-CI"},
             {"20240111", "CIA", "1170", "1000", "400.00", "L-CIA"}},
            "0",
            "0",
            false,
            {{"DEBITO O CREDITO RIPORTATO DAL PERIODO PRECEDENTE COLONNA CREDITO", "50,00"}}},
        CasoLiquidazione{
            "credit_annual",
            {{"20240110", "CI", "1170", "1000", "100.00", "L-CI"},
             {"20240111", "CIA", "1170", "1000", "400.00", "L-CIA"}},
            "0",
            "0",
            true,
            {{"DEBITO O CREDITO RIPORTATO DAL PERIODO PRECEDENTE COLONNA CREDITO", "200,00"}}},
        CasoLiquidazione{"advance_as_debit",
                         {{"20240110", "AC", "1170", "1000", "80.00", "-L-AC"}},
                         "0",
                         "0",
                         false,
                         {{"ACCONTO VERSATO COLONNA DEBITO", "40,00"},
                          {"ACCONTO VERSATO COLONNA CREDITO", "0,00"},
                          {"IMPORTO DA VERSARE O CREDITO DA RIPORTARE COLONNA DEBITO", "40,00"}}},
        CasoLiquidazione{
            "interest",
            {{"20240110", "S", "1100", "3000", "5000.00", "VIVA"}},
            "0",
            "1",
            false,
            {{"IVA DOVUTA O A CREDITO PER IL PERIODO COLONNA DEBITO", "1.000,00"},
             {"INTERESSI DOVUTI PER LIQUIDAZIONI TRIMESTRALI COLONNA DEBITO", "10,00"},
             {"IMPORTO DA VERSARE O CREDITO DA RIPORTARE COLONNA DEBITO", "1.010,00"}}},
        CasoLiquidazione{
            "credit_no_interest",
            {{"20240110", "P", "4000", "2010", "5000.00", "AIVA"}},
            "0",
            "1",
            false,
            {{"IVA DOVUTA O A CREDITO PER IL PERIODO COLONNA CREDITO", "1.000,00"},
             {"INTERESSI DOVUTI PER LIQUIDAZIONI TRIMESTRALI COLONNA DEBITO", "0,00"},
             {"INTERESSI DOVUTI PER LIQUIDAZIONI TRIMESTRALI COLONNA CREDITO", "0,00"}}},
        CasoLiquidazione{"eu_x_is_sales",
                         {{"20240110", "S", "1100", "3000", "50.00", "VX"}},
                         "0",
                         "0",
                         false,
                         {{"IVA SU VENDITE", "10,00"}, {"IVA VENDITE (DA ACQUISTI UE)", "0,00"}}},
        CasoLiquidazione{"eu_rev_is_eu",
                         {{"20240110", "P", "4000", "2010", "50.00", "AER"}},
                         "0",
                         "0",
                         false,
                         {{"IVA DETRAIBILE SU ACQUISTI UE", "10,00"},
                          {"IVA DETRAIBILE SU ACQUISTI REVERSE CHARGE", "0,00"}}},
        CasoLiquidazione{
            "lower_case_ignored",
            {{"20240110", "S", "1100", "3000", "50.00", "vim"}},
            "0",
            "0",
            false,
            {{"IVA SU VENDITE", "0,00"}, {"IVA ESIGIBILE PER IL PERIODO COLONNA DEBITO", "0,00"}}}),
    [](const ::testing::TestParamInfo<CasoLiquidazione> &info) {
        // GoogleTest accepts no blanks or punctuation in this name.
        return std::string(info.param.nome);
    });

TEST_F(RegistriIvaItaliaTest, ProrataLabel)
{
    dati->liqPercProrata = CDecimal(80);
    ContDoppia *conta = Apri({{"20240110", "P", "4000", "2010", "500.00", "AIVA"}});
    ASSERT_NE(conta, nullptr);
    parametri.registroRichiesto = RegistriIvaItalia::Liquidazioni();
    Periodo("20240101", "20240131");
    ASSERT_TRUE(Crea(conta));
    // The percentage is part of the printed label and not of a marked value, so the text of the
    // whole document is searched.
    const QString testo = documento->GetText();
    EXPECT_TRUE(testo.contains(QString::fromLatin1(kDetraeLabel) + "(Prorata: 80%)"))
        << testo.toStdString();
}

// Ventilation: receipts to ventilate over the purchases for resale since the
// start of the year.
struct CasoVentilazione
{
    // Ends up in the test name, with the same limits as in the settlement cases.
    const char *nome;
    std::vector<Movimento> movimenti;
    // Per code row, then the total: share, portion, taxable, VAT.
    std::vector<std::vector<const char *>> righe;
    // The same VAT is expected in three places: the total row of the table, the settlement line
    // for receipts and the ventilation line.
    const char *ivaCorrispettivi;
};

void PrintTo(const CasoVentilazione &caso, std::ostream *os)
{
    *os << caso.nome;
}

class VentilazioneCasi : public RegistriIvaItaliaTest,
                         public ::testing::WithParamInterface<CasoVentilazione>
{};

// Checks that the settlement takes its VAT on receipts from the ventilation and does not work it
// out anew, which could differ by a rounding cent.
TEST_P(VentilazioneCasi, TableAndSettlementAgree)
{
    const CasoVentilazione &c = GetParam();
    ContDoppia *conta = Apri(c.movimenti);
    ASSERT_NE(conta, nullptr);
    // March: the purchases of January count, the receipts of February do not.
    Periodo("20240301", "20240331");
    ASSERT_TRUE(Crea(conta));
    // Stays null when no block has the title, or when the block with the title is not a table; the
    // assertion covers both.
    const Report::TableNode *ventilazione = nullptr;
    for (const Report::INode *n : documento->GetChildren()) {
        if (n->GetText().startsWith(
                QStringLiteral("CALCOLO VENTILAZIONE CORRISPETTIVI (GR=C-VEN)")))
            ventilazione = dynamic_cast<const Report::TableNode *>(n);
    }
    ASSERT_NE(ventilazione, nullptr) << Struttura(*documento).join('\n').toStdString();
    std::vector<std::vector<QString>> trovate;
    for (const Report::INode *riga : ventilazione->GetChildren()) {
        // Rows without a share, such as headings, are passed over. The total row has one, 1,00,
        // and is collected as the last.
        const QString quota = Valore(riga, "% INCID.");
        if (quota == QLatin1String("<none>"))
            continue;
        trovate.push_back({quota,
                           Valore(riga, "TOT. CORR. DA VENTILARE"),
                           Valore(riga, "IMPONIBILE"),
                           Valore(riga, "TOTALE IVA")});
    }
    // Asserted first, since the loop below indexes both lists by the same row.
    ASSERT_EQ(trovate.size(), c.righe.size());
    for (size_t r = 0; r < c.righe.size(); ++r)
        for (size_t k = 0; k < 4; ++k)
            EXPECT_EQ(trovate[r][k], QString::fromLatin1(c.righe[r][k])) << r << " " << k;
    // The last expected row is the total, and its fourth value is the VAT.
    EXPECT_EQ(Valore(documento.get(), "IVA SU CORRISPETTIVI"), c.righe.back()[3]);
    EXPECT_EQ(Valore(documento.get(), "IVA SU CORRISPETTIVI"),
              QString::fromLatin1(c.ivaCorrispettivi));
    EXPECT_EQ(Valore(documento.get(), "VENTILAZIONE CORRISPETTIVI IMPOSTA"),
              QString::fromLatin1(c.ivaCorrispettivi));
    // Every receipt is ventilated: no totals per rate or per code.
    EXPECT_EQ(Conta(Struttura(*documento), QStringLiteral("table tableRegistriTotali ")), 0);
}

// In two_rates the gross purchases of 600 and 400 give shares 0,60 and 0,40. The March receipts of
// 1220 split into 732 and 488; 732 / 1.22 = 600,00 with VAT 132,00, and 488 / 1.10 = 443,64 with
// VAT 44,36. The 500.00 received in February take no part. In zero_rate the 400 of the second
// share stay taxable in full.
INSTANTIATE_TEST_SUITE_P(Casi,
                         VentilazioneCasi,
                         ::testing::Values(
                             // Receipts of two ventilated codes, 610 each, are ventilated together.
                             CasoVentilazione{"two_rates",
                                              {{"20240115", "RA", "4000", "2010", "600.00", "RA"},
                                               {"20240116", "RB", "4000", "2010", "400.00", "RB"},
                                               {"20240210", "CF", "1000", "3000", "500.00", "CV1"},
                                               {"20240310", "C1", "1000", "3000", "610.00", "CV1"},
                                               {"20240311", "C2", "1000", "3000", "610.00", "CV2"}},
                                              {{"0,60", "732,00", "600,00", "132,00"},
                                               {"0,40", "488,00", "443,64", "44,36"},
                                               {"1,00", "1.220,00", "1.043,64", "176,36"}},
                                              "176,36"},
                             // A zero-rate code of the purchases for resale: taxable, no VAT.
                             CasoVentilazione{
                                 "zero_rate",
                                 {{"20240115", "RA", "4000", "2010", "600.00", "RA"},
                                  {"20240116", "RZ", "4000", "2010", "400.00", "RZ"},
                                  {"20240310", "C1", "1000", "3000", "1000.00", "CV1"}},
                                 {{"0,60", "600,00", "491,80", "108,20"},
                                  {"0,40", "400,00", "400,00", "0,00"},
                                  {"1,00", "1.000,00", "891,80", "108,20"}},
                                 "108,20"}),
                         [](const ::testing::TestParamInfo<CasoVentilazione> &info) {
                             return std::string(info.param.nome);
                         });

// clang-format off
// January: two codes at 22 % (one transaction with two VAT rows) and one at
// 10 %; purchases; receipts of one code on two days.
const std::vector<Movimento> kRegistri = {
    {"20240110", "S1", "1100", "", "366.00", ""},
    {"20240110", "S1a", "", "3000", "122.00", "V22"},
    {"20240110", "S1b", "", "3000", "244.00", "V22B"},
    {"20240112", "Vendita senza cliente", "1000", "3000", "110.00", "V10"},
    {"20240115", "P1", "4000", "2010", "610.00", "A22"},
    {"20240120", "C1", "1000", "3000", "55.00", "CN10"},
    {"20240120", "C2", "1000", "3000", "11.00", "CN10"},
    {"20240121", "C3", "1000", "3000", "22.00", "CN10"},
};
// clang-format on

TEST_F(RegistriIvaItaliaTest, RegisterTablesBandsAndTotals)
{
    // One transaction with two VAT rows, one with a single row and no customer: enough to tell
    // banding by transaction from banding by row.
    ContDoppia *conta = Apri(kRegistri);
    ASSERT_NE(conta, nullptr);
    parametri.registroRichiesto = RegistriIvaItalia::Vendite();
    // The movements carry no protocol number of their own to compare, so the 1 and 2 expected
    // below come from this numbering.
    parametri.numerazioneAutomaticaProtocollo = true;
    Periodo("20240101", "20240131");
    ASSERT_TRUE(Crea(conta));
    ASSERT_FALSE(documento->GetChildren().isEmpty());
    const auto *vendite = dynamic_cast<const Report::TableNode *>(documento->GetChildren().first());
    ASSERT_NE(vendite, nullptr);
    QStringList righe;
    for (Report::INode *riga : vendite->GetChildren())
        righe.append(riga->GetClasses().join(' ') + QLatin1Char('|')
                     + Valore(riga, "CD_MOV_DOC_PROT") + QLatin1Char('|')
                     + Valore(riga, "COL_ACCOUNTCUSTOMERDES") + QLatin1Char('|')
                     + Valore(riga, "CD_MOV_JOURNALVAT_AMOUNT_TAXABLE"));
    // A transaction opens with a row for number and customer, followed by a row for each VAT row,
    // all in one band. The second sale debits cash, so its description stands in for the customer.
    EXPECT_EQ(righe,
              (QStringList{"odd|1|Bianchi Srl|<none>",
                           "odd|<none>|<none>|100,00",
                           "odd|<none>|<none>|200,00",
                           "even|2|Vendita senza cliente|<none>",
                           "even|<none>|<none>|100,00",
                           "total|<none>|<none>|<none>"}));
    const Report::INode *totale = vendite->GetChildren().last();
    // 122.00, 244.00 and 110.00 gross give 100 + 200 + 100 taxable and 22 + 44 + 10 of VAT,
    // together 476.
    EXPECT_EQ(Valore(totale, "TOTALE CD_MOV_JOURNALVAT_AMOUNT_TAXABLE"), "400,00");
    EXPECT_EQ(Valore(totale, "TOTALE CD_MOV_IVA_IMP_CONTAB"), "76,00");
    EXPECT_EQ(Valore(totale, "TOTALE COL_AMOUNTLORDO"), "476,00");
    // Nothing is non-deductible here, and the total row then has no marked cell for it instead of
    // a zero.
    EXPECT_EQ(Valore(totale, "TOTALE CD_MOV_IVA_IMPORTO_NONDED"), "<none>");
    EXPECT_EQ(totale->GetChildren().size(), 9u);
    // The year is printed with four digits, although the date format of the settings asks for two.
    EXPECT_EQ(Valori(vendite, "CD_MOV_DATA").first(), QStringLiteral("10/01/2024"));

    // Totals per rate: labels, positive amounts, three columns.
    const RigaList &aliquote = registri->GetRigheAliquote();
    QStringList etichette;
    for (int i = 0; i < aliquote.Count(); ++i)
        if (RegistriIvaItalia::LivelloTotale(aliquote.At(i)) > 0)
            etichette.append(aliquote.At(i).CampoDatiGetString(2102));
    EXPECT_EQ(etichette,
              (QStringList{"V10-Vendite 10%",
                           "Aliquota al 10%",
                           "V22B-Vendite 22% beni",
                           "V22-Vendite 22%",
                           "Aliquota al 22%",
                           ""}));
    const QStringList struttura = Struttura(*documento);
    // A single register for a single month needs no page break and is not followed by a
    // settlement.
    EXPECT_EQ(Conta(struttura, "break"), 0) << struttura.join('\n').toStdString();
    EXPECT_EQ(Conta(struttura, "LIQUIDAZIONE"), 0);
    EXPECT_EQ(Valori(documento.get(), "CD_MOV_JOURNALVAT_VATCODE_DESCRIPTION").filter("Aliquota"),
              (QStringList{"Aliquota al 10%", "Aliquota al 22%"}));

    // Purchases: four and six columns, the journal's sign.
    parametri.registroRichiesto = RegistriIvaItalia::Acquisti();
    // Replaces document and report, so vendite, totale and aliquote must not be used after this
    // line.
    ASSERT_TRUE(Crea(conta));
    std::vector<const Report::TableNode *> tabelle;
    for (const Report::INode *n : documento->GetChildren())
        if (const auto *t = dynamic_cast<const Report::TableNode *>(n))
            tabelle.push_back(t);
    // The register itself, followed by the totals per code and the totals per rate; the size is
    // asserted because the entries are then indexed.
    ASSERT_EQ(tabelle.size(), 3u) << Struttura(*documento).join('\n').toStdString();
    EXPECT_EQ(tabelle[1]->ColumnCount(), 4);
    EXPECT_EQ(tabelle[2]->ColumnCount(), 6);
    // 610.00 at 22 % is 500.00 plus 110.00, printed positive without inversion.
    EXPECT_EQ(Valore(tabelle[2], "CD_MOV_IVA_IMP_CONTAB"), "110,00");
    EXPECT_EQ(Valori(tabelle[2], "COL_PERCIVAASSOLUTO"), QStringList{"22%"});

    // Receipts: one line per code and day, then the total, amounts inverted.
    parametri.registroRichiesto = RegistriIvaItalia::Corrispettivi();
    ASSERT_TRUE(Crea(conta));
    const auto *corrispettivi =
        dynamic_cast<const Report::TableNode *>(documento->GetChildren().first());
    ASSERT_NE(corrispettivi, nullptr);
    // C1 and C2 have the same code and day and share a line, so three movements give two dates.
    EXPECT_EQ(Valori(corrispettivi, "CD_MOV_DATA"), (QStringList{"20/01/2024", "21/01/2024"}));
    const Report::INode *ultima = corrispettivi->GetChildren().last();
    // The total closes the table as its last body row.
    EXPECT_TRUE(const_cast<Report::INode *>(ultima)->GetClasses().contains("total"));
    EXPECT_EQ(Valore(documento.get(), "CD_MOV_JOURNALVAT_VATCODE_DESCRIPTION"),
              "Corrispettivi 10%");
}

TEST_F(RegistriIvaItaliaTest, UserTexts)
{
    // Uses the sales register, whose last block is otherwise a totals table; that makes it plain
    // where the user text begins.
    ContDoppia *conta = Apri(kRegistri);
    ASSERT_NE(conta, nullptr);
    parametri.registroRichiesto = RegistriIvaItalia::Vendite();
    Periodo("20240101", "20240131");
    parametri.testiUtente.insert(RegistriIvaItalia::Vendite(),
                                 {QStringLiteral("Prima\n\nTerza"), QStringLiteral("1")});
    ASSERT_TRUE(Crea(conta));
    QStringList struttura = Struttura(*documento);
    ASSERT_GE(struttura.size(), 4);
    // A line of the text makes a paragraph. The empty second line is printed as a single blank, so
    // that it keeps its height, and a spacer without a class comes before the text.
    EXPECT_EQ(struttura.mid(struttura.size() - 4),
              (QStringList{"p | ", "p userText|Prima", "p userText| ", "p userText|Terza"}));
    EXPECT_EQ(Valori(documento.get(), "userDefinedText").size(), 3);

    // The second half of the pair is the switch. Emptying it hides the text, which stays stored in
    // the first half, and the spacer goes as well.
    parametri.testiUtente[RegistriIvaItalia::Vendite()].second.clear();
    ASSERT_TRUE(Crea(conta));
    struttura = Struttura(*documento);
    EXPECT_EQ(Conta(struttura, "userText"), 0);
    EXPECT_TRUE(struttura.last().startsWith("table tableRegistriTotali"))
        << struttura.last().toStdString();
}

TEST_F(RegistriIvaItaliaTest, Titles)
{
    // No movements are needed: titles depend on the register name, the annual flag and the period.
    ContDoppia *conta = Apri({});
    ASSERT_NE(conta, nullptr);
    Periodo("20240101", "20241231");
    RegistriIvaItalia r(conta, letti, &parametri);
    const QString periodo = r.GetTestoPeriodo();
    // The period text brings its own leading blank, and the register names end in one too, which
    // is why the titles have two blanks before the bracket.
    EXPECT_TRUE(periodo.startsWith(" (") && periodo.endsWith(")")) << periodo.toStdString();
    EXPECT_TRUE(periodo.contains("2024"));
    const struct
    {
        const char *registro;
        bool annuale;
        const char *testa;
        const char *articolo;
    } casi[] = {
        {"Vendite", false, "REGISTRO DELLE VENDITE ", " - (Art. 23 D.p.r. 633/1972)"},
        {"Corrispettivi", true, "REGISTRO DEI CORRISPETTIVI ", " - (Art. 24 D.p.r. 633/1972)"},
        {"Acquisti", false, "REGISTRO DEGLI ACQUISTI ", " - (Art. 25 D.p.r. 633/1972)"},
        {"Liquidazioni", false, "LIQUIDAZIONE PERIODICA IVA ", " - (Art. 27 D.p.r. 633/1972)"},
        {"Liquidazioni", true, "LIQUIDAZIONE ANNUALE IVA ", " - (Art. 27 D.p.r. 633/1972)"},
    };
    for (const auto &c : casi) {
        // The annual flag changes the title of the settlement alone; the receipts are asked for
        // with it set and keep their usual title.
        const QString titolo = r.GetTitoloRegistro(c.registro, c.annuale);
        EXPECT_EQ(titolo, QString::fromLatin1(c.testa) + periodo + c.articolo);
        EXPECT_TRUE(titolo.contains(QStringLiteral("  ("))) << titolo.toStdString();
    }
    // An unknown register has no title, which goes with the build that prints nothing for it.
    EXPECT_TRUE(r.GetTitoloRegistro("Altro", false).isEmpty());
}

// The sequence of registers, breaks and settlements of a build.
struct CasoStruttura
{
    const char *nome;
    // One register, or "Registro IVA unico" for the three of them with their settlement.
    const char *registro;
    const char *inizio; // empty: no period specified
    const char *fine;
    // Written to the taxpayer data before the file is saved; decides into which periods a whole
    // year is divided.
    const char *versamento;
    // Tables by the start of their title, "break" for a plain page break,
    // "reset" for a counter reset, in order.
    std::vector<const char *> attesi;
};

// clang-format off
const std::vector<Movimento> kAnno = {
    {"20240110", "S1", "1100", "3000", "122.00", "V22"},
    {"20240215", "P1", "4000", "2010", "610.00", "A22"},
    {"20240220", "C1", "1000", "3000", "55.00", "CN10"},
    {"20240405", "S2", "1100", "3000", "122.00", "V22"},
};
// clang-format on

void PrintTo(const CasoStruttura &caso, std::ostream *os)
{
    *os << caso.nome;
}

// Adds the parameter to the common fixture; accounts, codes and helpers are inherited.
class StrutturaCasi : public RegistriIvaItaliaTest,
                      public ::testing::WithParamInterface<CasoStruttura>
{};

// The body reduced to its tables and breaks, without the totals tables.
QStringList Blocchi(const Report::DocumentNode &documento)
{
    QStringList blocchi;
    for (const QString &v : Struttura(documento)) {
        // The plain page break has exactly this class. A break with other classes is the one that
        // also restarts a counter, so the exact comparison must come before the test on the start.
        if (v == QLatin1String("break pagebreakbefore"))
            blocchi.append(QStringLiteral("break"));
        else if (v.startsWith(QLatin1String("break")))
            blocchi.append(QStringLiteral("reset"));
        else if (v.startsWith(QLatin1String("table tableRegistri "))
                 || v.startsWith(QLatin1String("table tableRegistriCorrispettivi REGISTRO"))
                 || v.startsWith(QLatin1String("table tableRegistriLiquidazione2")))
            blocchi.append(v.mid(v.indexOf(QLatin1Char(' '), 6) + 1));
    }
    return blocchi;
}

TEST_P(StrutturaCasi, RegistersBreaksAndSettlements)
{
    const CasoStruttura &c = GetParam();
    // Has to come before Apri, which writes the value to the file the report reads.
    dati->liqTipoVersamento = QString::fromLatin1(c.versamento);
    ContDoppia *conta = Apri(kAnno);
    ASSERT_NE(conta, nullptr);
    parametri.registroRichiesto = QString::fromLatin1(c.registro);
    // An empty start leaves the period of the parameters untouched and so unspecified.
    if (*c.inizio)
        Periodo(c.inizio, c.fine);
    ASSERT_TRUE(Crea(conta));
    const QStringList blocchi = Blocchi(*documento);
    // The length is asserted first; the loop can then index the expected list. Comparing only the
    // start of each title leaves out the dates and the article of law.
    ASSERT_EQ(blocchi.size(), int(c.attesi.size())) << blocchi.join('\n').toStdString();
    for (int i = 0; i < blocchi.size(); ++i)
        EXPECT_TRUE(blocchi.at(i).startsWith(QString::fromUtf8(c.attesi[size_t(i)])))
            << i << ": " << blocchi.at(i).toStdString();
}

// These prefixes run up to the bracket that opens the period, with the two blanks the titles have
// there.
const char *const V = "REGISTRO DELLE VENDITE  (";
const char *const A = "REGISTRO DEGLI ACQUISTI  (";
const char *const C = "REGISTRO DEI CORRISPETTIVI  (";
const char *const LP = "LIQUIDAZIONE PERIODICA IVA  (";
const char *const LA = "LIQUIDAZIONE ANNUALE IVA  (";

// The sales fall in January and April, the purchase and the receipt in February. In
// monthly_year_all January therefore has one register, February two and March just its settlement,
// and twelve periodic settlements come before the annual one. The quarterly year finds its sales
// in the first and second quarters. One day short of the year end, the period is no longer a whole
// year: one register is printed for all of it, without settlement.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    StrutturaCasi,
    ::testing::Values(
        CasoStruttura{"sales_alone", "Vendite", "20240101", "20240131", "1", {V}},
        CasoStruttura{"purchases_and_receipts",
                      "Registro IVA unico",
                      "20240201",
                      "20240229",
                      "1",
                      {A, "reset", C, "reset", LP}},
        CasoStruttura{"all_three",
                      "Registro IVA unico",
                      "20240101",
                      "20240229",
                      "1",
                      {V, "reset", A, "reset", C, "reset", LP}},
        // Months without sales add nothing; the annual settlement follows.
        CasoStruttura{"monthly_year_sales",
                      "Vendite",
                      "20240101",
                      "20241231",
                      "1",
                      {V, "break", V, "break", LA}},
        CasoStruttura{"quarterly_year_sales",
                      "Vendite",
                      "20240101",
                      "20241231",
                      "3",
                      {V, "break", V, "break", LA}},
        // Each month prints at least its settlement.
        CasoStruttura{"monthly_year_all",
                      "Registro IVA unico",
                      "20240101",
                      "20241231",
                      "1",
                      {V,  "reset", LP, "break", A,  "reset", C,  "reset", LP, "break", LP, "break",
                       V,  "reset", LP, "break", LP, "break", LP, "break", LP, "break", LP, "break",
                       LP, "break", LP, "break", LP, "break", LP, "break", LA}},
        CasoStruttura{"other_periodicity", "Registro IVA unico", "20240101", "20241231", "2", {LA}},
        CasoStruttura{"one_day_short", "Vendite", "20240101", "20241230", "1", {V}},
        CasoStruttura{"unspecified_period", "Vendite", "", "", "1", {V}},
        CasoStruttura{"unknown_register", "Altro", "20240101", "20240131", "1", {}}),
    [](const ::testing::TestParamInfo<CasoStruttura> &info) {
        // The case name is used as it is, so it has to satisfy the naming rules of GoogleTest.
        return std::string(info.param.nome);
    });

TEST_F(RegistriIvaItaliaTest, UnspecifiedPeriodTakesEveryRowUnderTheAccountingPeriod)
{
    ContDoppia *conta = Apri(kAnno);
    ASSERT_NE(conta, nullptr);
    parametri.registroRichiesto = RegistriIvaItalia::Vendite();
    // Built before Periodo is called, since that call would make the period a specified one.
    ASSERT_TRUE(Crea(conta));
    // Rows of January and April in a single register: the unspecified period is not divided into
    // months.
    EXPECT_EQ(Valori(documento.get(), "CD_MOV_DATA"), (QStringList{"10/01/2024", "05/04/2024"}));
    RegistriIvaItalia r(conta, letti, &parametri);
    // These dates are the accounting period Apri sets by default. They are used just to obtain the
    // title the finished document should have.
    Periodo("20240101", "20241231");
    const QString anno = r.GetTitoloRegistro(RegistriIvaItalia::Vendite(), false);
    const QStringList blocchi = Blocchi(*documento);
    ASSERT_EQ(blocchi.size(), 1);
    EXPECT_EQ(blocchi.first(), anno);
}

// An accounting year from July: the months from July to June, every row in
// its month; the annual settlement over both calendar years.
TEST_F(RegistriIvaItaliaTest, YearFromJulyWalksItsOwnMonths)
{
    // One sale each in July 2016, January 2017 and June 2017: the first month, the change of
    // calendar year and the last month of the accounting year.
    ContDoppia *conta = Apri({{"20160705", "S1", "1100", "3000", "122.00", "V22"},
                              {"20170110", "S2", "1100", "3000", "122.00", "V22"},
                              {"20170620", "S3", "1100", "3000", "122.00", "V22"}},
                             "20160701",
                             "20170630");
    ASSERT_NE(conta, nullptr);
    parametri.registroRichiesto = RegistriIvaItalia::Vendite();
    Periodo("20160701", "20170630");
    ASSERT_TRUE(Crea(conta));
    RegistriIvaItalia r(conta, letti, &parametri);
    QStringList attesi;
    for (const auto &mese : {std::make_pair("20160701", "20160731"),
                             std::make_pair("20170101", "20170131"),
                             std::make_pair("20170601", "20170630")}) {
        // The document is already built. Changing the period here affects only the titles that r
        // composes from the shared parameters.
        Periodo(mese.first, mese.second);
        attesi << r.GetTitoloRegistro(RegistriIvaItalia::Vendite(), false)
               << QStringLiteral("break");
    }
    // The title of the annual settlement is expected to run from 1 January of the first year to 31
    // December of the last.
    Periodo("20160101", "20171231");
    attesi << r.GetTitoloRegistro(RegistriIvaItalia::Liquidazioni(), true);
    Periodo("20160701", "20170630");
    // Months without sales leave no trace, so three registers, each followed by a break, and the
    // settlement make up the whole list.
    EXPECT_EQ(Blocchi(*documento), attesi);
    EXPECT_EQ(Valori(documento.get(), "CD_MOV_DATA"),
              (QStringList{"05/07/2016", "10/01/2017", "20/06/2017"}));
}

// The program's progress tool while it lives, on a clock that runs a second
// a reading, so that every step refreshes the state.
struct AttesaOgniPasso
{
    // Registered in two places because the code under test may reach the tool through either. The
    // clock captures this object's address, so it must not be copied or moved.
    AttesaOgniPasso()
    {
        // The tool limits how often it reports by elapsed time. Each reading moves the clock on by
        // 1000 milliseconds, so no step is held back.
        attesa.SetOrologio([this] { return ora += 1000; });
        WaitTool::SetInstance(&attesa);
        ToolMgr::SetWaitTool(&attesa);
    }
    // Both pointers are cleared in the body, while the tool still exists; members are destroyed
    // after it.
    ~AttesaOgniPasso()
    {
        ToolMgr::SetWaitTool(nullptr);
        WaitTool::SetInstance(nullptr);
    }
    WaitTool attesa;
    qint64 ora = 0;
};

TEST_F(RegistriIvaItaliaTest, ProgressOfAMonthlyYear)
{
    ContDoppia *conta = Apri(kAnno);
    ASSERT_NE(conta, nullptr);
    Periodo("20240101", "20241231");
    // Constructed in place, because the object may not move, and optional, so that it can be ended
    // before the checks.
    std::optional<AttesaOgniPasso> strumento(std::in_place);
    WaitTool &attesa = strumento->attesa;
    QStringList stati;
    QObject::connect(&attesa, &WaitTool::stateChanged, [&](const QString &stato, int) {
        // Consecutive repeats are dropped, which keeps the list short enough for a failure
        // message.
        if (stati.isEmpty() || stati.last() != stato)
            stati.append(stato);
    });
    // The months the outermost level reached, a twelfth of the progress each
    // (the tool's sum may fall a thousandth short of a boundary).
    QSet<int> mesi;
    QObject::connect(&attesa, &WaitTool::stateChanged, [&](const QString &stato, int progresso) {
        // Progress is in thousandths. One is added before the division so that 249 still counts as
        // month 3: 250 * 12 / 1000 = 3.
        if (stato.contains(QStringLiteral("Stampa registro annuale")))
            mesi.insert((progresso + 1) * 12 / 1000);
    });
    const bool creato = Crea(conta);
    // Ends the tool before the assertion can leave the function. The strings and the set its
    // connections write to are declared later and would be destroyed before it. The reference
    // attesa is dangling from here on.
    strumento.reset();
    ASSERT_TRUE(creato);
    // A month has to be reported whether or not it has movements; just three of the twelve do.
    for (int mese = 1; mese <= 12; ++mese)
        EXPECT_TRUE(mesi.contains(mese)) << mese << "\n" << stati.join('\n').toStdString();
    // The state also names the inner step, which shows that the nested levels report through the
    // same tool.
    EXPECT_FALSE(stati.filter(QStringLiteral("Stampa registro liquidazione")).isEmpty())
        << stati.join('\n').toStdString();
}

// Cancelled early in a monthly year: no further month, no annual
// settlement, and the build answers false.
TEST_F(RegistriIvaItaliaTest, CancellingTheAnnualBuildStopsIt)
{
    ContDoppia *conta = Apri(kAnno);
    ASSERT_NE(conta, nullptr);
    parametri.registroRichiesto = QStringLiteral("Registro IVA unico");
    Periodo("20240101", "20241231");
    std::optional<AttesaOgniPasso> strumento(std::in_place);
    WaitTool &attesa = strumento->attesa;
    int passi = 0;
    QObject::connect(&attesa, &WaitTool::stateChanged, [&](const QString &stato, int) {
        // The counter moves on the states of the annual level alone, thanks to the order of the
        // condition, and equality with 3 lets the cancellation happen once.
        if (stato.contains(QStringLiteral("Stampa registro annuale")) && ++passi == 3)
            attesa.Cancel();
    });
    const bool creato = Crea(conta);
    strumento.reset();
    EXPECT_FALSE(creato);
    // The document keeps what was built up to the cancellation, so it is read for what must be
    // missing: the annual settlement and at least one of the twelve periodic ones.
    const QStringList blocchi = Blocchi(*documento);
    EXPECT_TRUE(blocchi.filter(QLatin1String(LA)).isEmpty()) << blocchi.join('\n').toStdString();
    EXPECT_LT(blocchi.filter(QLatin1String(LP)).size(), 12) << blocchi.join('\n').toStdString();
    // The walk over the months had begun, so this shows that the requested end is back in place
    // after a cancelled build as well.
    EXPECT_EQ(parametri.periodo.csPeriodo_DataFine, QStringLiteral("20241231"));
}

TEST_F(RegistriIvaItaliaTest, PrinterMarginsRaiseTheMarginsWhenAsked)
{
    ContDoppia *conta = Apri(kAnno);
    ASSERT_NE(conta, nullptr);
    Periodo("20240101", "20240131");
    parametri.registroRichiesto = RegistriIvaItalia::Vendite();
    const struct
    {
        // Whether the printer's margin may raise the one the user set.
        bool opzione;
        double sinistro;
        const char *atteso;
    } casi[] = {
        // 18 pt are 6.35 mm, kept as the next tenth of a millimetre.
        {true, 5, "6.4mm"},
        {true, 10, "10mm"},
        {false, 5, "5mm"},
    };
    // The printer asks for 6.35 mm on the left. With the option set, 5 mm is raised to 6.4 and 10
    // mm stays, being larger already; without it, 5 mm stays.
    for (const auto &c : casi) {
        parametri.ccMargini.SetSinistro(c.sinistro);
        parametri.ccMargini.SetOpzione11(c.opzione);
        // A copy to compare with afterwards: the raised margin belongs in the style sheet and must
        // not be written back to the user's parameters.
        const ContCampo prima = parametri.ccMargini;
        ASSERT_TRUE(Crea(conta, QMarginsF(18, 0, 0, 0)));
        // The margin is read from the page rule of the sheet, the place where it takes effect in
        // print.
        const QString margine = styletest::Valore(stili->Regola("@page"), "margin-left");
        EXPECT_EQ(margine.trimmed(), QString::fromLatin1(c.atteso)) << c.sinistro;
        EXPECT_TRUE(parametri.ccMargini == prima);
    }
}

TEST_F(RegistriIvaItaliaTest, FailedJournalGivesOneErrorAndNoRegister)
{
    ContDoppia *conta = Apri(kAnno);
    ASSERT_NE(conta, nullptr);
    Periodo("20240101", "20240131");
    // A first build that succeeds shows that this month does have registers, so their absence
    // later comes from the cancellation.
    ASSERT_TRUE(Crea(conta));
    ASSERT_FALSE(Blocchi(*documento).isEmpty());

    // The journal of transactions is cancelled as it starts.
    conta->SvuotaCacheJournal();
    WaitTool attesa;
    WaitTool::SetInstance(&attesa);
    ToolMgr::SetWaitTool(&attesa);
    const auto connessione =
        QObject::connect(&attesa, &WaitTool::started, &attesa, [&attesa] { attesa.Cancel(); });
    // The result is kept and checked later, because an assertion here could return with the local
    // tool still registered.
    const bool creato = Crea(conta);
    QObject::disconnect(connessione);
    ToolMgr::SetWaitTool(nullptr);
    WaitTool::SetInstance(nullptr);
    // A failed journal counts as a finished report whose content is the error, unlike a cancelled
    // yearly build, which answers false.
    EXPECT_TRUE(creato);
    const QStringList struttura = Struttura(*documento);
    ASSERT_EQ(struttura.size(), 1) << struttura.join('\n').toStdString();
    // One paragraph of class error takes the place of registers and settlement; neither is printed
    // beside it.
    EXPECT_TRUE(struttura.first().startsWith("p error|")) << struttura.first().toStdString();
    Report::INode *errore = documento->GetChildren().first();
    ASSERT_NE(errore->GetStyle(), nullptr);
    EXPECT_TRUE(registri->GetListaRegistri().isEmpty());
    Report::DocumentNode altro;
    // With no journal rows to work on, the settlement called directly must refuse as well and add
    // nothing to the document it is given.
    EXPECT_FALSE(registri->StampaLiquidazione(&altro, false));
    EXPECT_TRUE(altro.GetChildren().isEmpty());
}

TEST_F(RegistriIvaItaliaTest, WithoutTaxpayerDataNothingIsBuilt)
{
    ContDoppia *conta = Apri(kAnno);
    ASSERT_NE(conta, nullptr);
    // A null pointer in place of the taxpayer data, while application and parameters are valid, so
    // the refusal can come from nothing else.
    RegistriIvaItalia r(conta, QSharedPointer<DatiContribuente>(), &parametri);
    Report::DocumentNode vuoto;
    Report::CssStyleSheet foglio;
    // Answers false and leaves the document empty: here there is not even the error paragraph of a
    // failed journal.
    EXPECT_FALSE(r.CreaConMarginiDefault(&vuoto, &foglio));
    EXPECT_TRUE(vuoto.GetChildren().isEmpty());
    EXPECT_TRUE(r.GetListaRegistri().isEmpty());
}

} // namespace
