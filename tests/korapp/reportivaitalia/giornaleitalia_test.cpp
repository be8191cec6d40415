// The Italian VAT journal over a double-entry file with VAT saved with the
// file writer and read back: table 160 field by field.
#include "korapp/reportivaitalia/giornaleitalia.h"

#include "base/document/korcartella.h"
#include "base/document/tipofileapp.h"
#include "base/services/waittool.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "korapp/contbase/selection/singleentryjournal_param.h"
#include "korapp/contbase/selection/singleentryjournalbuilder.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/reportivaitalia/daticontribuente.h"
#include "korapp/reportivaitalia/reportivaitaliatext.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/qstringprinter.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using journaltest::AmbienteFile;
using RT = ReportIvaItaliaText;

// One row of the VAT codes table that Apri writes. The group text is what the expectations turn
// on: V-IM-22 ends in the register Vendite, A-ES in Acquisti, C-NVE in Corrispettivi, L in
// Liquidazioni, and X-1 in an error text that replaces the register name.
struct Codice
{
    const char *codice;
    const char *gr;
    // Rate as text. Where it is empty, as for AES and VED, the journal is still expected to give a
    // rate of 0.00 and not an empty field.
    const char *aliquota;
    // Decides two fields in Apri: the VAT account, 2200 when true and 1170 when false, and whether
    // the due flag is written.
    bool dovuta;
};

// A transaction row: description (unique, to find its VAT row), debit,
// credit, gross amount, VAT code, twin account.
struct Movimento
{
    // Riga finds a VAT row by the start of this text, so a new description must not begin with one
    // that is looked up. S2 begins S2b and S2c too, but it has no VAT code and no expectation
    // names it.
    const char *descrizione;
    const char *dare;
    const char *avere;
    const char *importo;
    // Empty for a row that must give no VAT row. A leading minus, as in -V22, marks a credit note:
    // NV1 is expected to carry NV in the variation field.
    const char *codice;
    // The movements listed here leave it out, so field 1123 is written empty.
    const char *gemello = "";
};

// clang-format off
const Codice kCodici[] = {
    {"V22", "V-IM-22", "22", true},
    {"VREV", "V-IM-REV", "22", true},
    {"A22", "A-IM-22", "22", false},
    {"AREV", "A-IM-REV", "22", false},
    {"AES", "A-ES", "", false},
    {"CNVE", "C-NVE", "10", true},
    {"VED", "V-ED", "", true},
    {"L", "L", "", true},
    {"X1", "X-1", "", true},
};
// clang-format on

class GiornaleItaliaTest : public ::testing::Test
{
protected:
    // Accounts: cash 1000, customer 1100 with a VAT number, the supplier
    // 2010 in the suppliers group 20, VAT 1170/2200, sales 3000, costs 4000.
    ContDoppia *Apri(const std::vector<Movimento> &movimenti)
    {
        // Each failing step of Apri returns null, so a test has to check the pointer before it
        // builds a journal on it.
        KorCartella *nuovo = ambiente.Nuovo(TipoFileApp(100, 110, 100));
        if (!nuovo)
            return nullptr;
        // Rows with field 1011 are accounts and rows with 1010 are groups. Field 1040 of account
        // 1100 is the number that comes back in field 1118 and in the customer header of S1; 2010
        // has none, so the header of P1 is the bare name.
        const journaltest::Campi conti[] = {
            {{1011, "1000"}, {1012, "Cassa"}, {1013, "1"}, {1014, "10"}},
            {{1011, "1100"}, {1012, "Rossi Srl"}, {1013, "1"}, {1014, "10"}, {1040, "01234567890"}},
            {{1011, "1170"}, {1012, "IVA a credito"}, {1013, "1"}, {1014, "10"}},
            {{1011, "2010"}, {1012, "Bianchi SpA"}, {1013, "2"}, {1014, "20"}},
            {{1011, "2200"}, {1012, "IVA a debito"}, {1013, "2"}, {1014, "21"}},
            {{1011, "3000"}, {1012, "Ricavi"}, {1013, "4"}, {1014, "30"}},
            {{1011, "3100"}, {1012, "Corrispettivi"}, {1013, "4"}, {1014, "30"}},
            {{1011, "4000"}, {1012, "Costi"}, {1013, "3"}, {1014, "40"}},
            {{1010, "10"}, {1012, "Attivo"}, {1014, "1"}},
            {{1010, "20"}, {1012, "Fornitori"}, {1014, "2"}},
            {{1010, "21"}, {1012, "Debiti"}, {1014, "2"}},
            {{1010, "30"}, {1012, "Ricavi"}, {1014, "3"}},
            {{1010, "40"}, {1012, "Costi"}, {1014, "3"}},
        };
        for (const auto &c : conti)
            AmbienteFile::Aggiungi(nuovo, ContBase::ID_TAB_CONTI, c);
        for (const Codice &c : kCodici) {
            journaltest::Campi campi{{CampiCodIva::VatCode, c.codice},
                                     {CampiCodIva::Gr, c.gr},
                                     {CampiCodIva::VatRate, c.aliquota},
                                     {CampiCodIva::VatAccount, c.dovuta ? "2200" : "1170"}};
            // The flag is added for due codes alone; for the others the field stays empty and is
            // not written as 0.
            if (c.dovuta)
                campi.push_back({CampiCodIva::IsDue, "1"});
            AmbienteFile::Aggiungi(nuovo, ContBase::ID_TAB_CODICIIVA, campi);
        }
        // The rows share one date, 15 January 2024, so what separates transactions is the balance:
        // S2 debits 244.00 and S2b and S2c credit 122.00 twice.
        for (const Movimento &m : movimenti)
            AmbienteFile::Aggiungi(nuovo,
                                   ContBase::ID_TAB_MOVIMENTI,
                                   {{1010, "20240115"},
                                    {1012, m.descrizione},
                                    {1350, m.dare},
                                    {1351, m.avere},
                                    {1352, m.importo},
                                    {1111, m.codice},
                                    {1123, m.gemello}});
        if (!ambiente.Salva(nuovo, QStringLiteral("iva.ac2")))
            return nullptr;
        KorCartella *letto = ambiente.Apri(QStringLiteral("iva.ac2"));
        if (!letto)
            return nullptr;
        ContDoppia *conta = AmbienteFile::App(letto);
        // Set in memory on the document read back, so it does not depend on the save. It must come
        // before the journal is built: group 20 is what makes account 2010 a supplier, type F in
        // the row of P1.
        conta->datiBaseConta.parametriFornitori.csGruppo = QStringLiteral("20");
        conta->Ricalcola();
        return conta;
    }

    // The VAT row whose description starts with the text.
    static const TipoRiga *Riga(const KDTabDati *tabella, const QString &descrizione)
    {
        // Linear search that returns the first match, or null. The pointer leads into the table's
        // own rows, so take it again after another Calcola, which recreates the table.
        const RigaList &righe = tabella->GetRighe();
        for (int i = 0; i < righe.Count(); ++i) {
            if (righe.At(i).CampoDatiGetString(1012).startsWith(descrizione))
                return &righe.At(i);
        }
        return nullptr;
    }

    // The documents come from here as plain pointers, and the tests delete none of them.
    AmbienteFile ambiente;
    // Shared with the journal under test, so a test can still change a setting after the fixture
    // is set up, as long as it does so before Calcola.
    QSharedPointer<DatiContribuente> dati = QSharedPointer<DatiContribuente>::create();
};

// clang-format off
const std::vector<Movimento> kMovimenti = {
    {"S1", "1100", "3000", "122.00", "V22"},
    // One transaction on three rows: its two VAT rows share the contra group.
    {"S2", "1100", "", "244.00", ""},
    {"S2b", "", "3000", "122.00", "V22"},
    {"S2c", "", "3000", "122.00", "V22"},
    // Reverse charge: the sale and the purchase of one transaction.
    {"RCV", "", "2010", "100.00", "VREV"},
    {"RCA", "4000", "", "100.00", "AREV"},
    {"P1", "4000", "2010", "50.00", "AES"},
    {"C1", "1000", "3100", "61.00", "CNVE"},
    {"C2", "1100", "3000", "11.00", "CNVE"},
    {"NV1", "3000", "1100", "12.20", "-V22"},
    {"NVAP1 #NVAP#", "1100", "3000", "12.20", "V22"},
    {"NVAP2 #NV#", "1100", "3000", "12.20", "V22"},
    {"ED1", "1100", "3000", "100.00", "VED"},
    {"L1", "2200", "1000", "10.00", "L"},
    {"X1", "1100", "3000", "10.00", "X1"},
};
// clang-format on

// Expected fields of the VAT row of a transaction; "-" for a field left empty.
struct Atteso
{
    // Start of the description, handed to Riga.
    const char *descrizione;
    // Number of the field to read; plain numbers such as 1118 stand beside the named ones.
    int ncd;
    const char *valore;
};

// clang-format off
const Atteso kAttesi[] = {
    // Sales are negative in the journal; the registers print them inverted.
    {"S1", RT::CD_MOV_GIORNALEITALIA_REGISTRO, "Vendite"},
    {"S1", RT::CD_MOV_GIORNALEITALIA_ACCOUNTCUSTOMERTYPE, "C"},
    {"S1", RT::CD_MOV_GIORNALEITALIA_ACCOUNTCUSTOMER, "1100"},
    {"S1", RT::CD_MOV_GIORNALEITALIA_ACCOUNTCUSTOMERDES, "Rossi Srl"},
    {"S1", RT::CD_MOV_GIORNALEITALIA_AMOUNTLORDO, "-122.00"},
    {"S1", RT::CD_MOV_GIORNALEITALIA_AMOUNTIMPONIBILE, "-100.00"},
    {"S1", RT::CD_MOV_GIORNALEITALIA_PROGREGISTRO, "1"},
    {"S1", RT::CD_MOV_GIORNALEITALIA_GRIVA, "V-IM-22"},
    {"S1", RT::CD_MOV_GIORNALEITALIA_PERCIVAASSOLUTO, "22"},
    {"S1", RT::CD_MOV_GIORNALEITALIA_CUSTOMERHEADER, "Rossi Srl ( Partita IVA: 01234567890 )"},
    {"S1", RT::CD_MOV_GIORNALEITALIA_CRCONTRAACCOUNT, "3000"},
    {"S1", RT::CD_MOV_GIORNALEITALIA_CRCONTRAACCOUNTDES, "Ricavi"},
    {"S1", RT::CD_MOV_GIORNALEITALIA_CRAMOUNT, "-100.00"},
    {"S1", RT::CD_MOV_GIORNALEITALIA_NOTADIVARIAZIONE, "-"},
    {"S1", 1118, "01234567890"},
    {"S2b", RT::CD_MOV_GIORNALEITALIA_PROGREGISTRO, "2"},
    {"S2c", RT::CD_MOV_GIORNALEITALIA_PROGREGISTRO, "2"},
    {"RCV", RT::CD_MOV_GIORNALEITALIA_REGISTRO, "Vendite"},
    {"RCV", RT::CD_MOV_GIORNALEITALIA_PROGREGISTRO, "3"},
    {"RCA", RT::CD_MOV_GIORNALEITALIA_REGISTRO, "Acquisti"},
    {"RCA", RT::CD_MOV_GIORNALEITALIA_PROGREGISTRO, "1"},
    {"P1", RT::CD_MOV_GIORNALEITALIA_REGISTRO, "Acquisti"},
    {"P1", RT::CD_MOV_GIORNALEITALIA_PROGREGISTRO, "2"},
    {"P1", RT::CD_MOV_GIORNALEITALIA_ACCOUNTCUSTOMERTYPE, "F"},
    {"P1", RT::CD_MOV_GIORNALEITALIA_ACCOUNTCUSTOMER, "2010"},
    {"P1", RT::CD_MOV_GIORNALEITALIA_CUSTOMERHEADER, "Bianchi SpA"},
    {"P1", RT::CD_MOV_GIORNALEITALIA_AMOUNTESENTE, "50.00"},
    {"P1", RT::CD_MOV_GIORNALEITALIA_AMOUNTIMPONIBILE, "-"},
    {"P1", RT::CD_MOV_GIORNALEITALIA_PERCIVAASSOLUTO, "0.00"},
    {"C1", RT::CD_MOV_GIORNALEITALIA_REGISTRO, "Corrispettivi"},
    {"C1", RT::CD_MOV_GIORNALEITALIA_ACCOUNTCUSTOMERTYPE, "-"},
    {"C1", RT::CD_MOV_GIORNALEITALIA_AMOUNTIMPONIBILE, "-55.45"},
    {"C1", RT::CD_MOV_GIORNALEITALIA_CORR_RICEVUTEFISCALI, "-61.00"},
    {"C1", RT::CD_MOV_GIORNALEITALIA_CORR_TOTALEGIORNALIERO, "-61.00"},
    {"C1", RT::CD_MOV_GIORNALEITALIA_CORR_FATTURENORMALI, "-"},
    {"S1", RT::CD_MOV_GIORNALEITALIA_CORR_RICEVUTEFISCALI, "-"},
    {"C2", RT::CD_MOV_GIORNALEITALIA_ACCOUNTCUSTOMERTYPE, "C"},
    {"NV1", RT::CD_MOV_GIORNALEITALIA_NOTADIVARIAZIONE, "NV"},
    {"NV1", RT::CD_MOV_GIORNALEITALIA_NVAP_AMOUNTIMPONIBILE, "-"},
    {"NVAP1", RT::CD_MOV_GIORNALEITALIA_NOTADIVARIAZIONE, "NVAP"},
    {"NVAP1", RT::CD_MOV_GIORNALEITALIA_NVAP_AMOUNTIMPONIBILE, "-10.00"},
    {"NVAP1", RT::CD_MOV_GIORNALEITALIA_NVAP_AMOUNTLORDO, "-2.20"},
    {"NVAP1", RT::CD_MOV_GIORNALEITALIA_AMOUNTIMPONIBILE, "-10.00"},
    {"NVAP2", RT::CD_MOV_GIORNALEITALIA_NOTADIVARIAZIONE, "NVAP"},
    {"ED1", RT::CD_MOV_GIORNALEITALIA_AMOUNTIMPONIBILE, "0.00"},
    {"ED1", 1100, "0.00"},
    {"ED1", RT::CD_MOV_GIORNALEITALIA_PERCIVAASSOLUTO, "0.00"},
    {"L1", RT::CD_MOV_GIORNALEITALIA_REGISTRO, "Liquidazioni"},
    {"L1", RT::CD_MOV_GIORNALEITALIA_PROGREGISTRO, "1"},
    {"X1", RT::CD_MOV_GIORNALEITALIA_REGISTRO, "Errore Gr_1: X"},
    {"X1", RT::CD_MOV_GIORNALEITALIA_PROGREGISTRO, "1"},
    {"X1", RT::CD_MOV_GIORNALEITALIA_AMOUNTLORDO, "-10.00"},
    {"X1", RT::CD_MOV_GIORNALEITALIA_NOTADIVARIAZIONE, "-"},
};
// clang-format on

QStringList Colonne(const KDTabDati *tabella)
{
    // The field numbers are kept as text and in column order, so comparing two lists checks the
    // order too, and a regular expression can pick out the Italian columns.
    QStringList ncd;
    for (const TipoColonna &c : tabella->GetListaViste().GetCampi().GetColonne())
        ncd.append(QString::number(c.GetNrCampoDati()));
    return ncd;
}

QStringList Righe(const KDTabDati *tabella)
{
    QStringList testi;
    const RigaList &righe = tabella->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        QString t;
        // Fields 2000 to 24999 are left out of the text, as are empty ones. The end is exclusive,
        // so the last field read is 25031. A row begins like "1010=20240115 1012=S1 ". A
        // difference outside these ranges does not show in the comparisons.
        for (int ncd = 1010; ncd < 25032; ++ncd) {
            const QString &v = righe.At(i).CampoDatiGetRef(ncd);
            if (!v.isEmpty() && (ncd < 2000 || ncd >= 25000))
                t += QString::number(ncd) + QLatin1Char('=') + v + QLatin1Char(' ');
        }
        testi.append(t);
    }
    return testi;
}

TEST_F(GiornaleItaliaTest, TableFieldByField)
{
    // Needed before Calcola: C1 credits account 3100, and that match puts its -61.00 in the column
    // of fiscal receipts.
    dati->contoRicevuteFiscali = QStringLiteral("3100");
    ContDoppia *conta = Apri(kMovimenti);
    ASSERT_NE(conta, nullptr);
    GiornaleItalia giornale(conta, dati);
    ASSERT_TRUE(giornale.Calcola());
    const KDTabDati *tabella = giornale.GetTabella();
    ASSERT_NE(tabella, nullptr);
    // Fifteen movements, less S2, which has no VAT code.
    EXPECT_EQ(tabella->GetRighe().Count(), 14);
    // The amounts come from the gross and the rate: S1 is 122.00 / 1.22 = 100.00, C1 is 61.00 /
    // 1.10 = 55.45 after rounding, both negative as sales. The register number grows by
    // transaction and by register: S2b and S2c share 2, while RCV takes 3 in Vendite and RCA takes
    // 1 in Acquisti.
    for (const Atteso &a : kAttesi) {
        const TipoRiga *riga = Riga(tabella, QString::fromUtf8(a.descrizione));
        // Stops the test here, since the row is dereferenced next.
        ASSERT_NE(riga, nullptr) << a.descrizione;
        const QString atteso = QString::fromUtf8(a.valore);
        // The mark "-" becomes a null string, which compares equal to an empty field.
        EXPECT_EQ(riga->CampoDatiGetString(a.ncd),
                  atteso == QLatin1String("-") ? QString() : atteso)
            << a.descrizione << " " << a.ncd;
    }
    DatiSelezionaPeriodo tutto;
    // A period left unset takes the whole journal. The eight are S1, S2b, S2c, RCV, NV1, NVAP1,
    // NVAP2 and ED1; a credit note stays in the register of its group.
    EXPECT_EQ(giornale.ContaRighe(tutto, QStringLiteral("Vendite")), 8);
    EXPECT_EQ(giornale.ContaRighe(tutto, QStringLiteral("Acquisti")), 2);
    // An empty register name counts across registers: 8 sales, 2 purchases, 2 receipts, 1
    // settlement row and the row with the error text.
    EXPECT_EQ(giornale.ContaRighe(tutto, QString()), 14);
    DatiSelezionaPeriodo febbraio;
    febbraio.ImpostaPeriodo(QStringLiteral("20240201"), QStringLiteral("20240229"));
    // The movements are dated January, so a period in February finds none.
    EXPECT_EQ(giornale.ContaRighe(febbraio, QString()), 0);
    EXPECT_EQ(tabella->GetIntestazione(), QStringLiteral("Registrazioni IVA Italia"));

    // The view "Complete" is the only one and shows the Italian columns.
    const ListaViste &viste = tabella->GetListaViste();
    ASSERT_EQ(viste.Count(), 1);
    const Vista vista = viste.GetVista(GiornaleItalia::NrVistaCompleta);
    EXPECT_EQ(vista.GetNrVista(), GiornaleItalia::NrVistaCompleta);
    EXPECT_TRUE(vista.GetColonnaByNcd(RT::CD_MOV_GIORNALEITALIA_REGISTRO).IsVisible());
    EXPECT_TRUE(vista.GetColonnaByNcd(1111).IsVisible());
    EXPECT_FALSE(vista.GetColonnaByNcd(1350).IsVisible());
}

TEST_F(GiornaleItaliaTest, SecondBuildSavedFileAndSingleEntryJournalGiveTheSameTable)
{
    ContDoppia *conta = Apri(kMovimenti);
    ASSERT_NE(conta, nullptr);
    GiornaleItalia giornale(conta, dati);
    ASSERT_TRUE(giornale.Calcola());
    // Both lists are text copies and so outlive the table, which the later builds replace.
    const QStringList colonne = Colonne(giornale.GetTabella());
    const QStringList righe = Righe(giornale.GetTabella());
    EXPECT_EQ(colonne.filter(QRegularExpression(QStringLiteral("^250[0-3][0-9]$"))).size(), 32);

    // A repeated build must start from nothing: columns, view or rows added a second time would
    // show in these comparisons.
    ASSERT_TRUE(giornale.Calcola());
    EXPECT_EQ(Colonne(giornale.GetTabella()), colonne);
    EXPECT_EQ(giornale.GetTabella()->GetListaViste().Count(), 1);
    EXPECT_EQ(Righe(giornale.GetTabella()), righe);

    // The single-entry journal writes table 160 too; a build after it
    // recreates the table whole.
    SingleEntryJournal_Param parametriLibro;
    SingleEntryJournalBuilder libro(conta, &parametriLibro);
    const KDTabDati *tabellaLibro = libro.CreaTabella();
    ASSERT_NE(tabellaLibro, nullptr);
    EXPECT_TRUE(Colonne(tabellaLibro)
                    .filter(QRegularExpression(QStringLiteral("^250[0-3][0-9]$")))
                    .isEmpty());
    // The single-entry journal's table is not marked for saving. The VAT journal is therefore
    // built again before the save further down, where its rows are expected in the file.
    EXPECT_FALSE(tabellaLibro->IsSalvaDati());
    ASSERT_TRUE(giornale.Calcola());
    // Fetched again, because the build has replaced the table tabellaLibro points to.
    const KDTabDati *dopoLibro = giornale.GetTabella();
    EXPECT_EQ(Colonne(dopoLibro), colonne);
    EXPECT_EQ(dopoLibro->GetListaViste().Count(), 1);
    EXPECT_EQ(dopoLibro->GetIntestazione(), QStringLiteral("Registrazioni IVA Italia"));
    EXPECT_EQ(Righe(dopoLibro), righe);

    ASSERT_TRUE(ambiente.Salva(conta->GetCartella(), QStringLiteral("registri.ac2")));
    KorCartella *riletto = ambiente.Apri(QStringLiteral("registri.ac2"));
    ASSERT_NE(riletto, nullptr);
    // No journal is built on the document read back, so these columns and rows can come from the
    // file alone.
    const KDTabDati *salvata = riletto->GetDataUnit(GiornaleItalia::ID_TAB);
    ASSERT_NE(salvata, nullptr);
    EXPECT_EQ(Colonne(salvata), colonne);
    EXPECT_EQ(Righe(salvata), righe);
}

TEST_F(GiornaleItaliaTest, WithoutVatRowsTheTableHasItsColumnsAndNoRows)
{
    // A balanced movement without a VAT code gives the journal nothing to list, yet the 32 Italian
    // columns must be there.
    ContDoppia *conta = Apri({{"B1", "1000", "3000", "10.00", ""}});
    ASSERT_NE(conta, nullptr);
    GiornaleItalia giornale(conta, dati);
    ASSERT_TRUE(giornale.Calcola());
    EXPECT_EQ(giornale.GetTabella()->GetRighe().Count(), 0);
    EXPECT_EQ(Colonne(giornale.GetTabella())
                  .filter(QRegularExpression(QStringLiteral("^250[0-3][0-9]$")))
                  .size(),
              32);
    EXPECT_EQ(giornale.ContaRighe(DatiSelezionaPeriodo(), QString()), 0);
}

TEST_F(GiornaleItaliaTest, UnknownVatCodeIsReportedAndStaysOutOfTheRegisters)
{
    ContDoppia *conta =
        Apri({{"S1", "1100", "3000", "122.00", "V22"}, {"U1", "1100", "3000", "122.00", "V22"}});
    ASSERT_NE(conta, nullptr);
    // The code of the second row is renamed in the transactions only after
    // the journal is built, so its VAT row comes with a code the VAT codes
    // table does not have.
    GiornaleItalia giornale(conta, dati);
    ASSERT_TRUE(giornale.Calcola());
    KDTabDati *codici = conta->GetCartella()->GetDataUnit(ContBase::ID_TAB_CODICIIVA);
    ASSERT_NE(codici, nullptr);
    int riga = -1;
    // On success the search writes the row index into its last argument, which starts at -1.
    ASSERT_TRUE(codici->TrovaRiga(CampiCodIva::VatCode, QStringLiteral("V22"), riga));
    // Works on a copy of the row, so SetRiga has to write it back. Both movements keep V22, while
    // the VAT codes table now knows V22X.
    TipoRiga codice = codici->GetRighe().At(riga);
    codice.CampoDatiSetString(CampiCodIva::VatCode, QStringLiteral("V22X"));
    codici->SetRiga(riga, codice);
    // Drops earlier messages, so that the list read at the end belongs to the second build.
    ambiente.msgMgr.ClearList();
    ASSERT_TRUE(giornale.Calcola());
    const TipoRiga *ignoto = Riga(giornale.GetTabella(), QStringLiteral("U1"));
    ASSERT_NE(ignoto, nullptr);
    // Register and VAT group come from the missing code and stay empty; amount and customer come
    // from the movement and are still filled in.
    EXPECT_TRUE(ignoto->CampoDatiGetString(RT::CD_MOV_GIORNALEITALIA_REGISTRO).isEmpty());
    EXPECT_TRUE(ignoto->CampoDatiGetString(RT::CD_MOV_GIORNALEITALIA_GRIVA).isEmpty());
    EXPECT_EQ(ignoto->CampoDatiGetString(RT::CD_MOV_GIORNALEITALIA_AMOUNTLORDO),
              QStringLiteral("-122.00"));
    EXPECT_EQ(ignoto->CampoDatiGetString(RT::CD_MOV_GIORNALEITALIA_ACCOUNTCUSTOMERDES),
              QStringLiteral("Rossi Srl"));
    QStringList codiciSegnalati;
    // The code is reported once per VAT row, not once per code: S1 and U1 give V22 twice.
    for (qulonglong id : ambiente.msgMgr.GetListaMessaggi())
        codiciSegnalati.append(ambiente.msgMgr.GetMessaggio(id).testoExtra);
    EXPECT_EQ(codiciSegnalati, (QStringList{"V22", "V22"}));
}

TEST_F(GiornaleItaliaTest, FailedBuildLeavesTheTableWithoutRows)
{
    ContDoppia *conta = Apri({{"S1", "1100", "3000", "122.00", "V22"}});
    ASSERT_NE(conta, nullptr);
    GiornaleItalia giornale(conta, dati);
    ASSERT_TRUE(giornale.Calcola());
    ASSERT_EQ(giornale.GetTabella()->GetRighe().Count(), 1);
    // The first build leaves the journal cached. Without emptying the cache the next build might
    // have no long operation to start, and so nothing to cancel.
    conta->SvuotaCacheJournal();
    WaitTool strumento;
    WaitTool *attesa = &strumento;
    WaitTool::SetInstance(attesa);
    const auto connessione =
        QObject::connect(attesa, &WaitTool::started, attesa, [attesa] { attesa->Cancel(); });
    // An expectation and not an assertion, so that a failure still reaches the lines that
    // unregister the tool.
    EXPECT_FALSE(giornale.Calcola());
    QObject::disconnect(connessione);
    // The tool lives on the stack; the global pointer must be cleared before the function returns.
    WaitTool::SetInstance(nullptr);
    // Read from the document itself: the table is still there after the cancelled build, but the
    // one row it had is gone.
    const KDTabDati *tabella = conta->GetCartella()->GetDataUnit(GiornaleItalia::ID_TAB);
    ASSERT_NE(tabella, nullptr);
    EXPECT_EQ(tabella->GetRighe().Count(), 0);
}

// With neither application nor taxpayer data each call must answer with false, null or zero
// instead of dereferencing them.
TEST(GiornaleItalia, WithoutApplicationNothingIsBuilt)
{
    GiornaleItalia giornale(nullptr, QSharedPointer<DatiContribuente>());
    EXPECT_FALSE(giornale.Calcola());
    EXPECT_EQ(giornale.GetTabella(), nullptr);
    EXPECT_EQ(giornale.ContaRighe(DatiSelezionaPeriodo(), QString()), 0);
}

} // namespace
