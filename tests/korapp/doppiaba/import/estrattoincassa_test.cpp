// Bank statements opened through the document manager as new cash books.
#include "korapp/doppiaba/import/estrattoincassa.h"

#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/contcassa.h"
#include "system/impostazioniinternazionali.h"
#include "tests/korapp/companions/tables/fileesternitestsupport.h"
#include "tests/korapp/doppiaba/import/estrattitestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/processoproprio.h"
#include "tests/support/qstringprinter.h"

#include <QFile>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace {

using fileesternitest::Ambiente;
using fileesternitest::Istantanea;

struct CasoEstratto
{
    const char *nome;
    const char *file;
    const char *copia; // the fixture under this name
    const char *titolare, *iban, *divisa, *apertura, *chiusura;
    int movimenti;
};

class EstrattoInCassaFile : public ::testing::TestWithParam<CasoEstratto>
{};

TEST_P(EstrattoInCassaFile, opens_as_a_cash_book_with_the_statement_balances)
{
    const CasoEstratto &c = GetParam();
    Ambiente amb;
    const QString percorso = amb.Percorso(QString::fromUtf8(c.copia));
    ASSERT_TRUE(QFile::copy(estrattitest::Dati(QString::fromUtf8(c.file)), percorso));
    KorCartella *documento = amb.Apri(percorso);
    ASSERT_NE(documento, nullptr) << amb.Messaggi().join(QLatin1Char('\n')).toStdString();
    auto *cassa = qobject_cast<ContCassa *>(documento->GetApplicazione());
    ASSERT_NE(cassa, nullptr);
    EXPECT_TRUE(cassa->IsLibroCassa());
    EXPECT_EQ(documento->GetParametri().Intestazione1, QString::fromUtf8(c.titolare));
    EXPECT_EQ(documento->GetParametri().Intestazione2, QLatin1String(c.iban));
    EXPECT_EQ(cassa->GetDatiBaseConta().divisaBase, QLatin1String(c.divisa));
    const RigaList &righe = documento->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetRighe();
    int movimenti = 0;
    for (int r = 0; r < righe.Count(); ++r)
        movimenti += righe.At(r).IsVuota() ? 0 : 1;
    EXPECT_EQ(movimenti, c.movimenti);
    EXPECT_EQ(cassa->GetCampoContoCassa(CampiConti::Opening), QLatin1String(c.apertura));
    EXPECT_EQ(cassa->GetCampoContoCassa(CampiConti::Balance), QLatin1String(c.chiusura));
    const Vista vista =
        documento->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetListaViste().GetVista(1);
    for (const int ncd : {1350, 1356}) {
        if (vista.NcdExist(ncd)) {
            EXPECT_FALSE(vista.GetColonnaByNcd(ncd).IsVisible()) << ncd;
        }
    }
    EXPECT_EQ(amb.mgr.GetNumeroCartelle(), 1);

    const QList<int> tabelle = {ContBase::ID_TAB_CONTI, ContBase::ID_TAB_MOVIMENTI};
    const QStringList prima = Istantanea(documento, tabelle);
    ASSERT_FALSE(prima.isEmpty());
    KorCartella *riaperto = amb.SalvaERiapri(documento, QStringLiteral("statement.ac2"));
    ASSERT_NE(riaperto, nullptr);
    EXPECT_EQ(Istantanea(riaperto, tabelle), prima);
    auto *cassaRiaperta = qobject_cast<ContCassa *>(riaperto->GetApplicazione());
    ASSERT_NE(cassaRiaperta, nullptr);
    EXPECT_EQ(cassaRiaperta->GetCampoContoCassa(CampiConti::Balance), QLatin1String(c.chiusura));
    EXPECT_EQ(riaperto->GetParametri().Intestazione1, QString::fromUtf8(c.titolare));
    EXPECT_EQ(riaperto->GetParametri().Intestazione2, QLatin1String(c.iban));
    EXPECT_EQ(cassaRiaperta->GetDatiBaseConta().divisaBase, QLatin1String(c.divisa));
}

const CasoEstratto kEstratti[] = {
    // Whatever the extension: the statement is recognised by its content.
    {"camt053",
     "camt053_v02.xml",
     "march.xml",
     "Korvel Test AG",
     "CH9300762011623852957",
     "CHF",
     "1000.00",
     "700.00",
     6},
    {"mt940", "mt940_a.sta", "march.txt", "", "", "EUR", "1000.00", "900.00", 2},
};

INSTANTIATE_TEST_SUITE_P(Statements,
                         EstrattoInCassaFile,
                         ::testing::ValuesIn(kEstratti),
                         korvel::NomiCasi(&CasoEstratto::nome));

// Without the hook a statement is no table; a text that is no statement
// passes on silently to the readings by extension.
TEST(EstrattoInCassa, other_files_pass_on_without_a_message)
{
    Ambiente amb;
    EXPECT_EQ(EstrattoInCassa::Leggi(amb.Scrivi(QStringLiteral("a.xml"), "<a/>")), nullptr);
    EXPECT_EQ(amb.mgr.GetNumeroCartelle(), 0);
    EXPECT_EQ(amb.Messaggi(), QStringList());
}

// Statements written from the formats' rules, as some banks send them.
TEST(EstrattoInCassa, statements_with_optional_parts_left_out_open_with_their_balances)
{
    struct Caso
    {
        const char *nome;
        QByteArray dati;
        const char *apertura, *chiusura, *data;
    };
    const Caso casi[] = {
        // No header blocks; blanks in place of the optional entry date.
        {"mt940_no_entry_date.txt",
         ":20:STMT\r\n:25:ACC1\r\n:28C:1\r\n:60F:C240305EUR100,00\r\n"
         ":61:240305    C1406,50NTRFNONREF\r\n:86:Payment one\r\n:62F:C240305EUR1506,50\r\n",
         "100.00",
         "1506.50",
         "20240305"},
        // Entries without booking or value date, balances without a credit or
        // debit indicator, the previous closing (PRCD) as opening.
        {"camt053_v08.xml",
         "<?xml version=\"1.0\"?>\n<Document "
         "xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.08\">"
         "<BkToCstmrStmt><GrpHdr><MsgId>M1</MsgId><CreDtTm>2024-03-06T10:00:00</CreDtTm></GrpHdr>"
         "<Stmt><Id>S1</Id><CreDtTm>2024-03-05T10:00:00</"
         "CreDtTm><Acct><Id><IBAN>CH9300762011623852957"
         "</IBAN></Id><Ccy>CHF</Ccy></Acct>"
         "<Bal><Tp><CdOrPrtry><Cd>PRCD</Cd></CdOrPrtry></Tp><Amt Ccy=\"CHF\">100.00</Amt>"
         "<Dt><Dt>2024-03-04</Dt></Dt></Bal>"
         "<Bal><Tp><CdOrPrtry><Cd>CLBD</Cd></CdOrPrtry></Tp><Amt Ccy=\"CHF\">150.00</Amt>"
         "<Dt><Dt>2024-03-05</Dt></Dt></Bal>"
         "<Ntry><Amt Ccy=\"CHF\">50.00</Amt><CdtDbtInd>CRDT</CdtDbtInd><AddtlNtryInf>Payment"
         "</AddtlNtryInf></Ntry></Stmt></BkToCstmrStmt></Document>\n",
         "100.00",
         "150.00",
         "20240305"},
    };
    for (const Caso &c : casi) {
        Ambiente amb;
        KorCartella *documento = amb.Apri(amb.Scrivi(QLatin1String(c.nome), c.dati));
        ASSERT_NE(documento, nullptr)
            << c.nome << amb.Messaggi().join(QLatin1Char('\n')).toStdString();
        auto *cassa = qobject_cast<ContCassa *>(documento->GetApplicazione());
        ASSERT_NE(cassa, nullptr) << c.nome;
        EXPECT_EQ(cassa->GetCampoContoCassa(CampiConti::Opening), QLatin1String(c.apertura))
            << c.nome;
        EXPECT_EQ(cassa->GetCampoContoCassa(CampiConti::Balance), QLatin1String(c.chiusura))
            << c.nome;
        const RigaList &righe = documento->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetRighe();
        QStringList date;
        for (int r = 0; r < righe.Count(); ++r)
            if (!righe.At(r).IsVuota())
                date.append(righe.At(r).CampoDatiGetString(CampiMov::Date));
        EXPECT_EQ(date, QStringList{QLatin1String(c.data)}) << c.nome;
    }
}

// A statement opened under each locale the program may start under (the
// shared international settings and the new-document defaults as at the
// program's start) stores the same amounts: the cash book's decimals come
// from the new-document defaults, never from the locale's currency (none in
// Japan, three in Egypt).
TEST(EstrattoInCassa, a_statement_opened_under_every_locale_stores_the_same_amounts)
{
    if (!qEnvironmentVariableIsSet("KORVEL_TEST_CHILD")) {
        korvel::EseguiSottoOgniLocale(
            "EstrattoInCassa.a_statement_opened_under_every_locale_stores_the_same_amounts");
        return;
    }
    InitSystemGlobals();
    const auto libera = qScopeGuard([] { FreeSystemGlobals(); });
    ImpostazioniBase impostazioni;
    ImpostazioniBase *prima = ToolMgr::GetImpostazioniBase();
    ToolMgr::SetImpostazioniBase(&impostazioni);
    const auto ripristina = qScopeGuard([prima] { ToolMgr::SetImpostazioniBase(prima); });
    Ambiente amb;
    KorCartella *documento = amb.Apri(amb.Scrivi(
        QStringLiteral("chf.sta"),
        ":20:STMT\r\n:25:ACC1\r\n:28C:1\r\n:60F:C240301CHF100,00\r\n"
        ":61:240305C1234567,89NTRFNONREF\r\n:86:Payment one\r\n"
        ":61:240306D20,40NTRFNONREF\r\n:86:Fee\r\n:62F:C240306CHF1234647,49\r\n"));
    ASSERT_NE(documento, nullptr) << amb.Messaggi().join(QLatin1Char('\n')).toStdString();
    auto *cassa = qobject_cast<ContCassa *>(documento->GetApplicazione());
    ASSERT_NE(cassa, nullptr);
    EXPECT_EQ(cassa->GetCampoContoCassa(CampiConti::Opening), QStringLiteral("100.00"));
    EXPECT_EQ(cassa->GetCampoContoCassa(CampiConti::Balance), QStringLiteral("1234647.49"));
    const QString movimenti = Istantanea(documento, {ContBase::ID_TAB_MOVIMENTI}).join('\n');
    EXPECT_TRUE(movimenti.contains(QStringLiteral("1234567.89"))) << movimenti.toStdString();
    EXPECT_TRUE(movimenti.contains(QStringLiteral("20.40"))) << movimenti.toStdString();
}

// A file that starts as a statement and gives no transaction says why.
TEST(EstrattoInCassa, statement_without_transactions_is_reported)
{
    const struct
    {
        const char *nome;
        QByteArray dati;
        const char *messaggio;
    } casi[] = {
        {"empty.sta",
         ":20:STMT\n:25:ACC1\n:60F:C240305EUR100,00\n:62F:C240305EUR100,00\n",
         "Invalid file format"},
        {"bad.sta", ":20:STMT\n:25:ACC1\n:61:240305XXC1,00NTRF\n", "Invalid file format"},
        {"empty.xml",
         "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.08\"><BkToCstmrStmt><Stmt>"
         "<Bal><Tp><CdOrPrtry><Cd>OPBD</Cd></CdOrPrtry></Tp><Amt>1.00</Amt></Bal>"
         "</Stmt></BkToCstmrStmt></Document>",
         "holds no transaction"},
    };
    for (const auto &c : casi) {
        Ambiente amb;
        const QString percorso = amb.Scrivi(QLatin1String(c.nome), c.dati);
        EXPECT_EQ(EstrattoInCassa::Leggi(percorso), nullptr) << c.nome;
        EXPECT_EQ(amb.mgr.GetNumeroCartelle(), 0) << c.nome;
        const QString messaggi = amb.Messaggi().join(QLatin1Char('\n'));
        EXPECT_TRUE(messaggi.contains(QLatin1String(c.messaggio)) && messaggi.contains(percorso))
            << c.nome << ": " << messaggi.toStdString();
    }
}

// An amount longer than the decimal type holds with two decimals refuses
// the statement at its line (it was read as an empty amount).
TEST(EstrattoInCassa, amount_too_long_refuses_the_statement)
{
    const auto statement = [](const QByteArray &importo) {
        return "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\"><BkToCstmrStmt>"
               "<Stmt>\n<Ntry><Amt Ccy=\"CHF\">"
               + importo
               + "</Amt><CdtDbtInd>CRDT</CdtDbtInd><BookgDt><Dt>2024-03-05</Dt></BookgDt></Ntry>\n"
                 "</Stmt></BkToCstmrStmt></Document>\n";
    };
    {
        Ambiente amb;
        const QString percorso =
            amb.Scrivi(QStringLiteral("toolong.xml"), statement(QByteArray(40, '9') + ".00"));
        EXPECT_EQ(amb.Apri(percorso), nullptr);
        EXPECT_TRUE(amb.Messaggi().contains(QStringLiteral("Invalid file format|") + percorso
                                            + QStringLiteral(" line 2")))
            << amb.Messaggi().join(QLatin1Char('\n')).toStdString();
    }
}

// An amount the decimal type holds but the cash book's amount column does
// not refuses the statement, naming the transaction: nothing is booked as 0.
TEST(EstrattoInCassa, amounts_the_amount_column_cannot_hold_refuse_the_statement)
{
    const QByteArray lungo = "1234567890123456789012345";
    const struct
    {
        const char *nome;
        QByteArray dati;
    } casi[] = {
        {"long.xml",
         "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\"><BkToCstmrStmt><Stmt>"
         "<Ntry><Amt Ccy=\"CHF\">5.00</Amt><CdtDbtInd>CRDT</CdtDbtInd>"
         "<BookgDt><Dt>2024-03-04</Dt></BookgDt></Ntry>"
         "<Ntry><Amt Ccy=\"CHF\">"
             + lungo
             + ".00</Amt><CdtDbtInd>DBIT</CdtDbtInd>"
               "<BookgDt><Dt>2024-03-05</Dt></BookgDt></Ntry>"
               "</Stmt></BkToCstmrStmt></Document>\n"},
        {"long.sta",
         ":20:STMT\r\n:25:ACC1\r\n:28C:1\r\n:60F:C240305EUR100,00\r\n"
         ":61:240305C5,00NTRFNONREF\r\n:86:Small\r\n"
         ":61:240305C"
             + lungo
             + ",00NTRFNONREF\r\n:86:Large\r\n:62F:C240305EUR105,00\r\n"},
    };
    for (const auto &c : casi) {
        Ambiente amb;
        const QString percorso = amb.Scrivi(QLatin1String(c.nome), c.dati);
        EXPECT_EQ(amb.Apri(percorso), nullptr) << c.nome;
        EXPECT_EQ(amb.mgr.GetNumeroCartelle(), 0) << c.nome;
        const QString messaggi = amb.Messaggi().join(QLatin1Char('\n'));
        EXPECT_TRUE(messaggi.contains(percorso + QStringLiteral(
                                          ": the amounts of 1 transactions do not fit the amount "
                                          "column; nothing was imported: transaction 2 (")
                                      + QString::fromLatin1(lungo)))
            << c.nome << ": " << messaggi.toStdString();
    }
}

// A camt statement of entries with transaction details, as notifications
// and statements carry them.
QByteArray CamtConDettagli(bool notifica)
{
    const auto dettaglio = [](const char *importo, const char *divisa, const char *segno,
                              const char *nome) {
        return QByteArray("<TxDtls><AmtDtls><TxAmt><Amt Ccy=\"") + divisa + "\">" + importo
               + "</Amt></TxAmt></AmtDtls>"
               + (*segno ? QByteArray("<CdtDbtInd>") + segno + "</CdtDbtInd>" : QByteArray())
               + "<RltdPties><Cdtr><Nm>" + nome + "</Nm></Cdtr><Dbtr><Nm>" + nome
               + "</Nm></Dbtr></RltdPties></TxDtls>";
    };
    const auto voce = [](const char *importo, const char *segno, const QByteArray &dettagli) {
        return QByteArray("<Ntry><Amt Ccy=\"SEK\">") + importo + "</Amt><CdtDbtInd>" + segno
               + "</CdtDbtInd><BookgDt><Dt>2024-03-05</Dt></BookgDt><NtryDtls>" + dettagli
               + "</NtryDtls></Ntry>\n";
    };
    const QByteArray saldi =
        notifica ? QByteArray()
                 : QByteArray("<Bal><Tp><CdOrPrtry><Cd>OPBD</Cd></CdOrPrtry></Tp>"
                              "<Amt Ccy=\"SEK\">1000.00</Amt><CdtDbtInd>CRDT</CdtDbtInd>"
                              "<Dt><Dt>2024-03-04</Dt></Dt></Bal>"
                              "<Bal><Tp><CdOrPrtry><Cd>CLBD</Cd></CdOrPrtry></Tp>"
                              "<Amt Ccy=\"SEK\">199050.00</Amt><CdtDbtInd>DBIT</CdtDbtInd>"
                              "<Dt><Dt>2024-03-05</Dt></Dt></Bal>");
    const char *versione = notifica ? "camt.054.001.02" : "camt.053.001.02";
    const char *gruppo = notifica ? "BkToCstmrDbtCdtNtfctn" : "BkToCstmrStmt";
    const char *estratto = notifica ? "Ntfctn" : "Stmt";
    return QByteArray("<?xml version=\"1.0\"?>\n<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:")
           + versione + "\"><" + gruppo + "><" + estratto
           + "><Acct><Id><IBAN>SE4550000000058398257466</IBAN></Id><Ccy>SEK</Ccy></Acct>\n" + saldi
           // A debit of 100 whose details are two debits and a credit.
           + voce("100.00", "DBIT",
                  dettaglio("70.00", "SEK", "DBIT", "Rent") + dettaglio("50.00", "SEK", "", "Power")
                      + dettaglio("20.00", "SEK", "CRDT", "Refund"))
           // Details in another currency than the entry.
           + voce("200000.00", "DBIT",
                  dettaglio("3.00", "CHF", "DBIT", "Fee") + dettaglio("6.50", "CHF", "DBIT", "Tax"))
           // Details that do not add up to the entry.
           + voce("50.00", "CRDT",
                  dettaglio("20.00", "SEK", "CRDT", "One") + dettaglio("20.00", "SEK", "CRDT", "Two"))
           + "</" + estratto + "></" + gruppo + "></Document>\n";
}

// Each detail is booked with its own debit or credit flag; details that
// cannot stand for their entry leave the entry's amount booked and stay as
// text; the statement's balances agree with what is booked.
TEST(EstrattoInCassa, entry_details_are_booked_with_their_own_flags_or_kept_as_text)
{
    for (const bool notifica : {true, false}) {
        Ambiente amb;
        const QString percorso = amb.Scrivi(
            QLatin1String(notifica ? "details054.xml" : "details053.xml"), CamtConDettagli(notifica));
        KorCartella *documento = amb.Apri(percorso);
        ASSERT_NE(documento, nullptr) << amb.Messaggi().join(QLatin1Char('\n')).toStdString();
        auto *cassa = qobject_cast<ContCassa *>(documento->GetApplicazione());
        ASSERT_NE(cassa, nullptr);
        const RigaList &righe = documento->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetRighe();
        QStringList prenotate;
        for (int r = 0; r < righe.Count(); ++r)
            if (!righe.At(r).IsVuota())
                prenotate.append(righe.At(r).CampoDatiGetString(CampiMov::Description) + '|'
                                 + righe.At(r).CampoDatiGetString(CampiMovCassa::Income) + '|'
                                 + righe.At(r).CampoDatiGetString(CampiMovCassa::Expenses));
        EXPECT_EQ(prenotate,
                  (QStringList{"||", "Rent||70.00", "Power||50.00", "Refund|20.00|",
                               "||200000.00", "Fee / Amount: -3.00 Chf||", "Tax / Amount: -6.50 Chf||",
                               "|50.00|", "One / Amount: 20.00 Sek||", "Two / Amount: 20.00 Sek||"}))
            << notifica;
        const QString messaggi = amb.Messaggi().join(QLatin1Char('\n'));
        EXPECT_TRUE(messaggi.contains(
            QStringLiteral("Entry at line 4: its details are in another currency than the entry; "
                           "the entry's amount -200000.00 is booked and the details are kept as "
                           "text|")
            + percorso))
            << messaggi.toStdString();
        EXPECT_TRUE(messaggi.contains(
            QStringLiteral("Entry at line 5: its details add up to 40.00, not to the entry; the "
                           "entry's amount 50.00 is booked")))
            << messaggi.toStdString();
        EXPECT_FALSE(messaggi.contains(QStringLiteral("do not match"))) << messaggi.toStdString();
        if (!notifica) {
            EXPECT_EQ(cassa->GetCampoContoCassa(CampiConti::Opening), QStringLiteral("1000.00"));
            EXPECT_EQ(cassa->GetCampoContoCassa(CampiConti::Balance), QStringLiteral("-199050.00"));
        }
    }
}

} // namespace
