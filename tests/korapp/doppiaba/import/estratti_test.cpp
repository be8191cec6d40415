// Bank statement readings without a target: the statement columns of the
// prepared rows, the statement information and the status.
#include "korapp/doppiaba/import/cd_importamovimenti.h"

#include "base/services/msgmgr.h"
#include "tests/korapp/doppiaba/import/estrattitestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/filetestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiprogramma.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using estrattitest::Dati;
using estrattitest::Righe;

namespace {

// Flattens the collected messages to one string each so that a test can compare the whole list at
// once. The bar is added only when there is extra text, so a refused file gives "Invalid file
// format|" followed by its path, and a message without extra text stays as it is.
QStringList Messaggi(const MsgMgr &msgMgr)
{
    QStringList testi;
    for (const qulonglong id : msgMgr.GetListaMessaggi()) {
        const MsgItem msg = msgMgr.GetMessaggio(id);
        testi.append(msg.testoExtra.isEmpty() ? msg.testo
                                              : msg.testo + QLatin1Char('|') + msg.testoExtra);
    }
    return testi;
}

// Gives the raw bytes without any decoding. A file that cannot be opened gives an empty array, the
// same as an empty file, so the caller notices a missing fixture only through its later checks.
QByteArray Leggi(const QString &percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The statement information the reading left.
struct Informazioni
{
    // Filled by position from braces in the tests. All six have the same type, so two values in
    // the wrong order still compile and show up only as failed comparisons. An empty string means
    // that the statement gave no such value.
    const char *apertura, *chiusura, *totale, *divisa, *conto, *id;
};

// Balances are compared as text and not as numbers, so the two decimals are part of what is
// checked: "700.0" would not match "700.00". EXPECT is used throughout, so one wrong field does
// not hide the others.
void ControllaInformazioni(const ImportaMov_Parametri &p, const Informazioni &attese)
{
    EXPECT_EQ(p.csSaldoApertura, QLatin1String(attese.apertura));
    EXPECT_EQ(p.csSaldoChiusura, QLatin1String(attese.chiusura));
    EXPECT_EQ(p.csTotaleMovimenti, QLatin1String(attese.totale));
    EXPECT_EQ(p.csDivisa, QLatin1String(attese.divisa));
    EXPECT_EQ(p.csContoEstratto, QLatin1String(attese.conto));
    EXPECT_EQ(p.csIdEstratto, QLatin1String(attese.id));
}

// One fixture file with everything its reading must leave. The values are copied by hand from the
// statement, so this is where the actual content of a CAMT reading is pinned down; the comparisons
// of the two readings further down check only that they agree.
struct CasoCamt
{
    const char *nome;
    const char *file;
    // One text per row: date, description, income, expense, second date, reference and a mark. The
    // mark is S on a collective entry and D on the details listed after it, and is empty on an
    // ordinary entry.
    QStringList righe;
    // The account and the IBAN are separate because an account need not be an IBAN: the second
    // case expects "12-345-6" as the account and an empty IBAN.
    const char *apertura, *chiusura, *totale, *divisa, *conto, *iban, *id;
    int stato;
};

class CamtFile : public ::testing::TestWithParam<CasoCamt>
{};

// The importer is not handed the message manager, yet its messages are read from strumenti.msgMgr,
// so strumenti is created first and lives until the end of the test. The last check wants no
// message at all: a statement that agrees must be read silently.
TEST_P(CamtFile, RowsAndBalancesAsWritten)
{
    korvel::StrumentiProgramma<> strumenti;
    const CasoCamt &c = GetParam();
    CD_ImportaMovimenti importa(nullptr, Dati(QString::fromLatin1(c.file)), false);
    // ASSERT stops the test here, since rows and balances of a failed reading would only add
    // noise. The collected messages are printed so that the reason for the refusal shows in the
    // test output.
    ASSERT_TRUE(importa.LeggiCamt(true)) << Messaggi(strumenti.msgMgr).join(QLatin1Char(10)).toStdString();
    EXPECT_EQ(Righe(importa.GetRighe()), c.righe);
    ControllaInformazioni(importa.parametri, {c.apertura, c.chiusura, c.totale, c.divisa, c.conto, c.id});
    EXPECT_EQ(importa.parametri.csIban, QLatin1String(c.iban));
    EXPECT_EQ(importa.parametri.stato, c.stato);
    EXPECT_EQ(Messaggi(strumenti.msgMgr), QStringList());
}

// The amounts can be followed by hand. In the first case 1000.00 + 100.00 - 300.00 - 100.00 =
// 700.00, so the total is -300.00. The three D rows of 100.00 repeat the content of the S row of
// 300.00 and must not be counted again. In the third case the S row of 80.00 is likewise 30.00 +
// 50.00, and -20.00 + 80.00 = 60.00. The notification has no balances: its total 42.00 - 7.00 =
// 35.00 has nothing to be checked against, and the status stays 0.
INSTANTIATE_TEST_SUITE_P(
    Statements,
    CamtFile,
    ::testing::Values(
        CasoCamt{"Camt053v02",
                 "camt053_v02.xml",
                 {"20240305|Credit Transfer / Anna Muster, Bern, Ch. / Invoice 4711|100.00||20240306|REF-1|",
                  "20240302|Collective Order||300.00|20240302|REF-2|S",
                  "20240302|Office Supplies||100.00|20240302|REF-2a|D",
                  "20240302|Power Company||100.00|20240302|REF-2b|D",
                  "20240302|Telephone||100.00|20240302|REF-2c|D",
                  "20240320|Card Fee||100.00|20240320|REF-3|"},
                 "1000.00", "700.00", "-300.00", "CHF", "CH9300762011623852957",
                 "CH9300762011623852957", "3", 0},
        CasoCamt{"Camt053v04TwoStatements",
                 "camt053_v04.xml",
                 {"20240410|Peter Beispiel / Rent April|50.00||20240410|V04-1|",
                  "20240420|Debit Card / Kiosk / Ref: Tx-77||20.00||V04-2|"},
                 "500.00", "530.00", "30.00", "EUR", "12-345-6", "", "MSG-V04", 0},
        CasoCamt{"Camt053v08BatchAndStructuredReference",
                 "camt053_v08.xml",
                 {"20240612||80.00||20240612|V08-1|S",
                  "20240612|Member One / Msgid: Batch-9 / Ref: Rf18539007547034|30.00||20240612|V08-1a|D",
                  "20240612|Member Two / Msgid: Batch-9|50.00||20240612|V08-1b|D"},
                 "-20.00", "60.00", "80.00", "EUR", "DE89370400440532013000",
                 "DE89370400440532013000", "MSG-V08", 0},
        CasoCamt{"Camt052Report",
                 "camt052.xml",
                 {"20240702|Interest /|5.50|||R-1|"},
                 "10.00", "15.50", "5.50", "CHF", "CH5604835012345678009",
                 "CH5604835012345678009", "RPT-1", 0},
        CasoCamt{"Camt054NotificationUnchecked",
                 "camt054.xml",
                 {"20240814|Customer|42.00|||N-1|", "20240815|Fee||7.00||N-2|"},
                 "", "", "35.00", "CHF", "CH5604835012345678009", "CH5604835012345678009",
                 "NTF-1", 0}),
    [](const ::testing::TestParamInfo<CasoCamt> &info) { return std::string(info.param.nome); });

// One statement whose closing balance disagrees gives status 8 and a
// warning naming the file; its rows are still read.
TEST(CamtSaldi, DisagreeingStatementWarnsAndKeepsRows)
{
    korvel::StrumentiProgramma<> strumenti;
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("s.xml"));
    QByteArray dati = Leggi(Dati(QStringLiteral("camt053_v04.xml")));
    // Changes the closing balance only in the temporary copy. The entries still lead to 530.00
    // (500.00 + 50.00 - 20.00), so 531.00 is off by one. If the fixture no longer contained
    // "530.00", nothing would be replaced and the status check below would fail.
    dati.replace("530.00", "531.00");
    ASSERT_TRUE(korvel::ScriviFile(percorso, dati));
    CD_ImportaMovimenti importa(nullptr, percorso, false);
    // A difference in the balances is no refusal: the reading returns true, and the caller learns
    // of the difference only from the status and the message.
    ASSERT_TRUE(importa.LeggiCamt(true));
    EXPECT_EQ(importa.parametri.stato, ImportaMov_Parametri::STATO_DIFFERENZA_SALDI);
    EXPECT_EQ(importa.GetRighe().Count(), 2);
    const QStringList messaggi = Messaggi(strumenti.msgMgr);
    // Must be an ASSERT, because the lines below index the first message and an empty list has
    // none.
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].contains(QLatin1String("550.00"))) << messaggi[0].toStdString();
    EXPECT_TRUE(messaggi[0].contains(QLatin1String("531.00"))) << messaggi[0].toStdString();
    // The path comes last because Messaggi puts the extra text after the bar, and the warning
    // carries the file name there.
    EXPECT_TRUE(messaggi[0].endsWith(percorso)) << messaggi[0].toStdString();
}

// OPBD 1000 and CLBD 900 against entries of -100 and -90.
TEST(CamtSaldi, StatusByMovements)
{
    // A minimal statement with %1 as the place of the entry's amount, filled by QString::arg. It
    // has no dates, currency or account, so the status depends on the three amounts alone.
    const char *modello =
        "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\"><BkToCstmrStmt><Stmt>"
        "<Bal><Tp><CdOrPrtry><Cd>OPBD</Cd></CdOrPrtry></Tp><Amt>1000.00</Amt><CdtDbtInd>CRDT</CdtDbtInd></Bal>"
        "<Bal><Tp><CdOrPrtry><Cd>CLBD</Cd></CdOrPrtry></Tp><Amt>900.00</Amt><CdtDbtInd>CRDT</CdtDbtInd></Bal>"
        "<Ntry><Amt>%1</Amt><CdtDbtInd>DBIT</CdtDbtInd></Ntry></Stmt></BkToCstmrStmt></Document>";
    // The debit is subtracted from the opening: 1000.00 - 100.00 = 900.00 agrees with the closing
    // and gives 0, while 1000.00 - 90.00 = 910.00 does not and gives 8.
    for (const auto &caso : {std::make_pair("100.00", 0), std::make_pair("90.00", 8)}) {
        korvel::StrumentiProgramma<> strumenti;
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("s.xml"));
        ASSERT_TRUE(korvel::ScriviFile(percorso, QString::fromLatin1(modello).arg(caso.first).toUtf8()));
        CD_ImportaMovimenti importa(nullptr, percorso, false);
        ASSERT_TRUE(importa.LeggiCamt(false));
        EXPECT_EQ(importa.parametri.stato, caso.second) << caso.first;
    }
}

// A file that must be refused as a whole, with the place the message has to name.
struct CasoRifiuto
{
    const char *nome;
    // Raw bytes and not a QString, so that a case can hold bytes that are not valid in the file's
    // encoding.
    QByteArray dati;
    const char *dove; // expected in the message after the file name; "" none
    // Set where the two readings are meant to differ. The cases that leave it out get false and
    // are run through both.
    bool soloUnaPassata = false; // the reading through the DOM reads it
};

class CamtRifiutato : public ::testing::TestWithParam<CasoRifiuto>
{};

// A refusal must leave nothing half done: false as the result, the status for a file not
// extracted, no rows even when entries before the error were good, and exactly one message.
TEST_P(CamtRifiutato, InvalidFormatNothingRead)
{
    korvel::StrumentiProgramma<> strumenti;
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("s.xml"));
    ASSERT_TRUE(korvel::ScriviFile(percorso, GetParam().dati));
    const QString atteso = QStringLiteral("Invalid file format|") + percorso
                           + (*GetParam().dove ? QStringLiteral(" ") + QLatin1String(GetParam().dove)
                                               : QString());
    // The one-pass reading comes first, so the break below leaves out only the DOM reading.
    for (const bool dom : {false, true}) {
        if (dom && GetParam().soloUnaPassata)
            break;
        // A new importer for each reading, so that the status and rows of the first cannot pass
        // for results of the second.
        CD_ImportaMovimenti importa(nullptr, percorso, false);
        EXPECT_FALSE(dom ? importa.LeggiCamtDom(true) : importa.LeggiCamt(true)) << dom;
        EXPECT_EQ(importa.parametri.stato, ImportaMov_Parametri::STATO_NON_ESTRATTO) << dom;
        EXPECT_EQ(importa.GetRighe().Count(), 0) << dom;
        EXPECT_EQ(Messaggi(strumenti.msgMgr), QStringList{atteso}) << dom;
        // Both readings report into the same message manager. Without clearing it the second
        // comparison would find two messages where one is expected.
        strumenti.msgMgr.ClearList();
    }
}

const QByteArray kRadice = "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\">\n"
                           "<BkToCstmrStmt><Stmt>\n";

INSTANTIATE_TEST_SUITE_P(
    BadInput,
    CamtRifiutato,
    ::testing::Values(
        CasoRifiuto{"NotXml", "Date;Amount\n2024-01-01;12\n", "line 1"},
        CasoRifiuto{"Truncated", kRadice + "<Ntry><Amt>1.00</Amt>\n<Cdt", "line 4"},
        CasoRifiuto{"DoctypeWithEntities",
                    "<?xml version=\"1.0\"?>\n<!DOCTYPE Document [<!ENTITY a \"aaaa\">]>\n" + kRadice
                        + "<Ntry><Amt>&a;</Amt></Ntry></Stmt></BkToCstmrStmt></Document>",
                    "line 2"},
        CasoRifiuto{"OtherRoot",
                    "<Report xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\"/>", ""},
        CasoRifiuto{"NoCamtNamespace", "<Document xmlns=\"urn:other\"/>", ""},
        CasoRifiuto{"AmountNotPlain",
                    kRadice + "<Ntry><Amt>1.00</Amt></Ntry>\n<Ntry><Amt>12,x</Amt></Ntry>\n"
                              "</Stmt></BkToCstmrStmt></Document>",
                    "line 4"},
        // The reading through the DOM took such a file as UTF-8.
        CasoRifiuto{"UnknownEncoding",
                    "<?xml version=\"1.0\" encoding=\"UTF-4\"?>\n" + kRadice + "</Stmt></BkToCstmrStmt></Document>",
                    "line 1", true},
        // The reading through the DOM took the byte as a replacement character
        // inside the amount.
        CasoRifiuto{"InvalidUtf8",
                    "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\"><BkToCstmrStmt>"
                    "<Stmt><Ntry><Amt>2\xfc" "0.00</Amt></Ntry></Stmt></BkToCstmrStmt></Document>",
                    "line 1"},
        CasoRifiuto{"BookingDateNotDate",
                    kRadice + "<Ntry><Amt>1.00</Amt>\n<BookgDt><Dt>31.02.2024</Dt></BookgDt></Ntry>\n"
                              "</Stmt></BkToCstmrStmt></Document>",
                    "line 4"},
        // A balance without an amount is an error at its own line, as an
        // entry without one, and does not hide the errors after it.
        CasoRifiuto{"BalanceWithoutAmount",
                    kRadice + "<Ntry><Amt>1.00</Amt></Ntry>\n<Bal><Tp><CdOrPrtry><Cd>OPBD</Cd></CdOrPrtry>"
                              "</Tp><CdtDbtInd>CRDT</CdtDbtInd></Bal>\n</Stmt></BkToCstmrStmt></Document>",
                    "line 4"},
        CasoRifiuto{"AmountNotPlainAfterBalanceWithoutAmount",
                    "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\">\n<BkToCstmrStmt>"
                    "<Stmt>\n<Bal><Tp><CdOrPrtry><Cd>CLBD</Cd></CdOrPrtry></Tp></Bal>\n</Stmt><Stmt>\n"
                    "<Ntry><Amt>#00.00</Amt></Ntry>\n</Stmt></BkToCstmrStmt></Document>",
                    "line 3"},
        CasoRifiuto{"BookingDateNotDateAfterBalanceWithoutAmount",
                    kRadice + "<Bal><Tp><CdOrPrtry><Cd>OPBD</Cd></CdOrPrtry></Tp></Bal>\n"
                              "<Ntry><Amt>1.00</Amt><BookgDt><Dt>2024-13-01</Dt></BookgDt></Ntry>\n"
                              "</Stmt></BkToCstmrStmt></Document>",
                    "line 3"}),
    [](const ::testing::TestParamInfo<CasoRifiuto> &info) { return std::string(info.param.nome); });

// Entries without dates take the statement's date; balances without an
// indicator are credits; the previous closing stands for a missing opening,
// never for an OPBD. Through both readings.
TEST(CamtFile, OptionalDatesIndicatorsAndPreviousClosing)
{
    // The group header is dated 7 March and the statement 5 March. The rows below are expected
    // with 20240305, which shows that the header's date is not the one used for entries without
    // dates.
    const QByteArray inizio =
        "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.08\"><BkToCstmrStmt>"
        "<GrpHdr><MsgId>M</MsgId><CreDtTm>2024-03-07T09:00:00</CreDtTm></GrpHdr><Stmt>"
        "<CreDtTm>2024-03-05T18:00:00</CreDtTm>";
    const QByteArray fine = "</Stmt></BkToCstmrStmt></Document>";
    // Builds a balance without a CdtDbtInd element, which is what makes it count as a credit.
    // Starting from a QByteArray makes the plus signs join text; two plain literals could not be
    // added.
    const auto saldo = [](const char *codice, const char *importo) {
        return QByteArray("<Bal><Tp><CdOrPrtry><Cd>") + codice + "</Cd></CdOrPrtry></Tp><Amt>"
               + importo + "</Amt><Dt><Dt>2024-03-05</Dt></Dt></Bal>";
    };
    const QByteArray entrata = "<Ntry><Amt>50.00</Amt><CdtDbtInd>CRDT</CdtDbtInd></Ntry>";
    // All three close at 150.00 after an income of 50.00. First: 100.00 + 50.00 agrees, with the
    // previous closing as the opening. Second: the opening of 90.00 gives 140.00 and status 8,
    // although the previous closing of 100.00 would have agreed. Third: the opening of 100.00
    // replaces the 80.00 read before it and agrees. The last two together show that the order of
    // the two balances in the file does not matter.
    const struct
    {
        const char *nome;
        QByteArray dati;
        const char *apertura;
        int stato;
    } casi[] = {
        {"PreviousClosing",
         inizio + saldo("PRCD", "100.00") + saldo("CLBD", "150.00") + entrata + fine,
         "100.00",
         0},
        {"OpeningBeforePreviousClosing",
         inizio + saldo("OPBD", "90.00") + saldo("PRCD", "100.00") + saldo("CLBD", "150.00")
             + entrata + fine,
         "90.00",
         8},
        {"PreviousClosingBeforeOpening",
         inizio + saldo("PRCD", "80.00") + saldo("OPBD", "100.00") + saldo("CLBD", "150.00")
             + entrata + fine,
         "100.00",
         0},
    };
    for (const auto &c : casi) {
        korvel::StrumentiProgramma<> strumenti;
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("s.xml"));
        ASSERT_TRUE(korvel::ScriviFile(percorso, c.dati));
        for (const bool dom : {false, true}) {
            CD_ImportaMovimenti importa(nullptr, percorso, false);
            ASSERT_TRUE(dom ? importa.LeggiCamtDom(false) : importa.LeggiCamt(false)) << c.nome;
            // The entry has neither dates, text nor reference, so both date columns are filled
            // from the statement and the other columns stay empty.
            EXPECT_EQ(Righe(importa.GetRighe()), QStringList{"20240305||50.00||20240305||"})
                << c.nome;
            EXPECT_EQ(importa.parametri.csSaldoApertura, QLatin1String(c.apertura)) << c.nome;
            EXPECT_EQ(importa.parametri.csSaldoChiusura, QStringLiteral("150.00")) << c.nome;
            EXPECT_EQ(importa.parametri.stato, c.stato) << c.nome << dom;
        }
    }
}

// An amount with a comma refuses the file through the reader's message,
// with nothing on the debug output.
TEST(CamtFile, AmountWithCommaReportedThroughTheMessageOnly)
{
    // The message handler is a plain function pointer, so the lambda cannot capture anything; a
    // static list is reachable without a capture. It outlives the test, hence the clearing before
    // use when the tests are repeated in one run.
    static QStringList avvisi;
    avvisi.clear();
    // Keeps the handler in force before, so that it can be put back. From here on everything
    // written to the debug output lands in avvisi, including what the setup of the tools and the
    // importer might write.
    const QtMessageHandler prima = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &testo) { avvisi.append(testo); });
    korvel::StrumentiProgramma<> strumenti;
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("s.xml"));
    ASSERT_TRUE(
        korvel::ScriviFile(percorso,
                           kRadice
                               + "<Bal><Tp><CdOrPrtry><Cd>OPBD</Cd></CdOrPrtry></Tp><Amt>1,50</Amt>"
                                 "<CdtDbtInd>DBIT</CdtDbtInd></Bal>\n<Ntry><Amt>1,50</Amt></Ntry>\n"
                                 "</Stmt></BkToCstmrStmt></Document>"));
    CD_ImportaMovimenti importa(nullptr, percorso, false);
    EXPECT_FALSE(importa.LeggiCamt(true));
    // Put back before the comparisons, so that neither their output nor the following tests end up
    // in avvisi.
    qInstallMessageHandler(prima);
    EXPECT_EQ(Messaggi(strumenti.msgMgr),
              QStringList{"Invalid file format|" + percorso + " line 3"});
    EXPECT_EQ(avvisi, QStringList());
}

TEST(CamtFile, MissingFileAndOtherCamtMessage)
{
    korvel::StrumentiProgramma<> strumenti;
    QTemporaryDir cartella;
    // Only the path is made; the file is never written, so the reading has to find out by itself
    // that it is missing.
    const QString mancante = cartella.filePath(QStringLiteral("none.xml"));
    CD_ImportaMovimenti importa(nullptr, mancante, false);
    EXPECT_FALSE(importa.LeggiCamt(true));
    EXPECT_EQ(importa.parametri.stato, ImportaMov_Parametri::STATO_FILE_MANCANTE);

    // Well-formed ISO 20022, but a message of another kind.
    const QString altro = cartella.filePath(QStringLiteral("c056.xml"));
    ASSERT_TRUE(korvel::ScriviFile(
        altro, "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.056.001.01\"/>"));
    CD_ImportaMovimenti importaAltro(nullptr, altro, false);
    EXPECT_FALSE(importaAltro.LeggiCamt(false));
    // Refused with the status still 0, unlike a file with an invalid format. A caller must
    // therefore look at the result of the reading and not at the status alone.
    EXPECT_EQ(importaAltro.parametri.stato, 0);
    // Both readings report into the same manager, so the messages stand in the order of the
    // readings. The parentheses around the list are needed: the preprocessor would take the commas
    // between the braces as separators of macro arguments.
    EXPECT_EQ(Messaggi(strumenti.msgMgr),
              (QStringList{QStringLiteral("File not found|") + mancante,
                           QStringLiteral("This ISO 20022 file doesn't contain a bank customer "
                                          "statement (camt.052/053/054)|")
                               + altro}));
}

// The one-pass reading against the reading through a whole DOM document:
// rows (every field), statement information, status, result and messages.
QStringList LetturaCompleta(const QString &percorso, bool dom)
{
    // Own tools for each call, so that the returned list holds the messages of this reading only.
    // As the messages contain the path, two results can be equal only when both were read from the
    // same path.
    korvel::StrumentiProgramma<> strumenti;
    CD_ImportaMovimenti importa(nullptr, percorso, false);
    const bool letto = dom ? importa.LeggiCamtDom(true) : importa.LeggiCamt(true);
    const ImportaMov_Parametri &p = importa.parametri;
    // The order is fixed, because callers take the first item as the outcome: "read" or "refused",
    // then the status, then the statement information in one text, then one text per row, and the
    // messages last.
    QStringList testi{letto ? QStringLiteral("read") : QStringLiteral("refused"),
                      QString::number(p.stato),
                      QStringList{p.csSaldoApertura, p.csDataSaldoApertura, p.csSaldoChiusura,
                                  p.csDataSaldoChiusura, p.csTotaleMovimenti, p.csDivisa,
                                  p.csIdEstratto, p.csContoEstratto, p.csTitolare,
                                  p.csDataCreazione, p.csIban}
                          .join(QLatin1Char('|'))};
    const RigaList &righe = importa.GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        QStringList campi;
        // Each field is written with its column number, such as "3=text", so a value that lands in
        // another column or in another order makes the texts differ even when the value itself is
        // right.
        for (const ContCampo::Voce &v : righe.At(i).campiDati.Voci())
            campi.append(QString::number(v.colonna) + QLatin1Char('=') + v.testo);
        // Added even when the row has no fields, so that a row too many or too few changes the
        // length of the list.
        testi.append(campi.join(QLatin1Char('|')));
    }
    testi += Messaggi(strumenti.msgMgr);
    return testi;
}

TEST(CamtLetture, EveryFixtureReadsAsThroughTheDom)
{
    const QDir cartella(Dati(QString()));
    const QStringList file = cartella.entryList({QStringLiteral("camt*.xml")}, QDir::Files);
    // Guards against a wrong folder or pattern: with no files found the loop below would run zero
    // times and the test would pass without checking anything. Five is the number of fixtures
    // named in the cases of CamtFile.
    ASSERT_GE(file.size(), 5);
    for (const QString &nome : file) {
        const QStringList una = LetturaCompleta(cartella.filePath(nome), false);
        // Two refusals with the same message would also be equal, so the comparison alone would
        // not show that the fixtures can be read.
        EXPECT_EQ(una.first(), QStringLiteral("read")) << nome.toStdString();
        EXPECT_EQ(una, LetturaCompleta(cartella.filePath(nome), true)) << nome.toStdString();
    }
}

// Holds no expected values: each case only has to come out the same through both readings, whether
// the file is read or refused.
struct CasoLetture
{
    const char *nome;
    QByteArray dati;
};

class CamtLettureUguali : public ::testing::TestWithParam<CasoLetture>
{};

// Both calls use the same file, so any difference comes from the readings. The comparison takes in
// the messages too, and with them the line number given for a refused file.
TEST_P(CamtLettureUguali, AsThroughTheDom)
{
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("s.xml"));
    ASSERT_TRUE(korvel::ScriviFile(percorso, GetParam().dati));
    EXPECT_EQ(LetturaCompleta(percorso, false), LetturaCompleta(percorso, true));
}

const QByteArray kBilanci =
    "<Bal><Tp><CdOrPrtry><Cd>OPBD</Cd></CdOrPrtry></Tp><Amt>10.00</Amt><CdtDbtInd>CRDT</CdtDbtInd>"
    "<Dt><Dt>2024-01-01</Dt></Dt></Bal>\n"
    "<Bal><Tp><CdOrPrtry><Cd>CLBD</Cd></CdOrPrtry></Tp><Amt>15.00</Amt><CdtDbtInd>CRDT</CdtDbtInd>"
    "<Dt><Dt>2024-01-31</Dt></Dt></Bal>\n";
// The double blank in the name and the blanks around the second text are deliberate: both readings
// have to treat white space in the description in the same way.
const QByteArray kVoce =
    "<Ntry><Amt Ccy=\"EUR\">5.00</Amt><CdtDbtInd>CRDT</CdtDbtInd><BookgDt><Dt>2024-01-05</Dt></BookgDt>"
    "<AcctSvcrRef>R1</AcctSvcrRef><NtryDtls><TxDtls><RltdPties><Dbtr><Nm>A  B</Nm></Dbtr></RltdPties>"
    "<RmtInf><Ustrd>one</Ustrd><Ustrd> two </Ustrd></RmtInf></TxDtls></NtryDtls></Ntry>\n";
const QByteArray kFine = "</Stmt></BkToCstmrStmt></Document>\n";

// Each case aims at a point where a reader going through the file once can part from one with the
// whole document in memory. Examples are text in several pieces around comments and CDATA, line
// ends turned to LF while &#13; stays, a header after its statement, and names repeated at a
// deeper level. In "Latin1Declared" the byte \xfc is a letter only if the declared encoding is
// followed. In "CrLfAndTagsOverLines" the replacement works on the whole document, root included.
// Literals are split after an escape where the next letter is a hexadecimal digit, as before
// "cole".
INSTANTIATE_TEST_SUITE_P(
    Variants,
    CamtLettureUguali,
    ::testing::Values(
        CasoLetture{"Plain", kRadice + kBilanci + kVoce + kFine},
        CasoLetture{"WhiteSpaceOnlyTextAndCData",
                    kRadice
                        + "<Ntry><Amt>1.00</Amt><AddtlNtryInf>  \n </AddtlNtryInf><NtryDtls><TxDtls>"
                          "<RltdPties><Dbtr><Nm><![CDATA[  ]]>x<!-- c -->  y &amp; &#32; z</Nm></Dbtr>"
                          "</RltdPties></TxDtls></NtryDtls></Ntry>\n"
                          "<Ntry><Amt>2.00</Amt><AddtlNtryInf>&#32;&#x9; <!-- c --> \xc2\xa0</AddtlNtryInf>"
                          "<AcctSvcrRef> <![CDATA[]]> </AcctSvcrRef></Ntry>\n"
                        + kFine},
        CasoLetture{"CrLfAndTagsOverLines",
                    QByteArray(kRadice + kBilanci + kVoce + "<Ntry\n><Amt\n>x</Amt></Ntry>" + kFine)
                        .replace("\n", "\r\n")},
        // CR and CRLF in text as LF; a reference to CR kept.
        CasoLetture{"LineEndsInText",
                    kRadice
                        + "<Ntry><Amt>1.00</Amt><AddtlNtryInf>ab\r\ncd\ref&#13;gh"
                          "\r</AddtlNtryInf><NtryDtls><TxDtls><RltdPties><Dbtr><Nm>x\r\r\ny</Nm></Dbtr>"
                          "</RltdPties><RmtInf><Ustrd>u\r\nv</Ustrd></RmtInf></TxDtls></NtryDtls></Ntry>\n"
                        + kFine},
        CasoLetture{"PrefixedNamespace",
                    "<c:Document xmlns:c=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\">"
                    "<c:BkToCstmrStmt><c:Stmt><c:Ntry><c:Amt>1.00</c:Amt></c:Ntry></c:Stmt>"
                    "</c:BkToCstmrStmt></c:Document>"},
        CasoLetture{"ElementsOutOfOrder",
                    "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\"><BkToCstmrStmt>"
                    "<Stmt>" + kVoce + "<Ntry><Amt>1,0</Amt></Ntry>" + kBilanci
                        + "<Acct><Id><Othr>7</Othr></Id><Ccy>CHF</Ccy></Acct><ElctrncSeqNb>4</ElctrncSeqNb>"
                          "</Stmt><GrpHdr><MsgId>M</MsgId></GrpHdr></BkToCstmrStmt>"
                          "<BkToCstmrStmt><GrpHdr><MsgId>N</MsgId></GrpHdr><Stmt>" + kVoce
                        + "</Stmt></BkToCstmrStmt></Document>"},
        CasoLetture{"NestedNamesIgnored",
                    kRadice + "<Ntry><Amt>1.00</Amt><X><Ntry><Amt>2.00</Amt></Ntry></X></Ntry>" + kFine},
        CasoLetture{"Latin1Declared",
                    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n" + kRadice
                        + "<Ntry><Amt>1.00</Amt><AddtlNtryInf>M\xfcller</AddtlNtryInf></Ntry>" + kFine},
        CasoLetture{"Utf8Bom", "\xef\xbb\xbf" + kRadice + kVoce + kFine},
        CasoLetture{"Truncated", kRadice + kVoce + "<Ntry><Amt>1.00</Amt>\n<Cdt"},
        CasoLetture{"MismatchedTag", kRadice + "<Ntry><Amt>1.00</Ntry>\n" + kFine},
        CasoLetture{"SecondRoot", kRadice + kFine + "<Document/>"},
        CasoLetture{"Empty", ""},
        CasoLetture{"Doctype", "<!DOCTYPE Document>\n" + kRadice + kFine},
        CasoLetture{"OtherCamt",
                    "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.056.001.01\"><X/></Document>"},
        CasoLetture{"AmountNotPlain",
                    kRadice + "<Ntry><Amt>1.00</Amt></Ntry>\n<Ntry><Amt>12,x</Amt></Ntry>\n" + kFine},
        CasoLetture{"BookingDateNotDate",
                    kRadice + "<Ntry><Amt>1.00</Amt>\n<BookgDt><Dt>31.02.2024</Dt></BookgDt></Ntry>\n"
                        + kFine},
        // Totals: back to zero, amounts of three decimals and of 15 digits
        // between plain ones, dates with times and in other forms.
        CasoLetture{"TotalsAndDates",
                    kRadice + kBilanci
                        + "<Ntry><Amt>5.00</Amt><CdtDbtInd>CRDT</CdtDbtInd><BookgDt><DtTm>2024-01-05T10:00:00"
                          "</DtTm></BookgDt></Ntry>\n"
                          "<Ntry><Amt>5</Amt><CdtDbtInd>DBIT</CdtDbtInd><ValDt><Dt> 2024-02-30 </Dt></ValDt>"
                          "</Ntry>\n"
                          "<Ntry><Amt>0.005</Amt><BookgDt><Dt>+2024-01-05</Dt></BookgDt></Ntry>\n"
                          "<Ntry><Amt>999999999999999.99</Amt><CdtDbtInd>DBIT</CdtDbtInd></Ntry>\n"
                          "<Ntry><Amt>.5</Amt></Ntry><Ntry><Amt>7.</Amt></Ntry><Ntry><Amt>0012.3</Amt></Ntry>\n"
                          "<Ntry><Amt>1234567890123456</Amt></Ntry><Ntry><Amt></Amt></Ntry>\n"
                        + kFine},
        CasoLetture{"TotalBackToZero",
                    kRadice + kBilanci
                        + "<Ntry><Amt>5.10</Amt><CdtDbtInd>CRDT</CdtDbtInd></Ntry>\n"
                          "<Ntry><Amt>5.1</Amt><CdtDbtInd>DBIT</CdtDbtInd></Ntry>\n"
                          "</Stmt><Stmt>" + kBilanci + "<Ntry><Amt>0.004</Amt></Ntry>\n"
                        + kFine},
        CasoLetture{"DescriptionsCapitalised",
                    kRadice
                        + "<Ntry><Amt>1.00</Amt><AddtlNtryInf>mIXED cASE_word 2nd o'neil x-ray</AddtlNtryInf>"
                          "</Ntry>\n<Ntry><Amt>1.00</Amt><AddtlNtryInf>\xc3\xa9" "cole  \xc3\x9f\xc3\xbc" "d ab</AddtlNtryInf>"
                          "</Ntry>\n"
                        + kFine}),
    [](const ::testing::TestParamInfo<CasoLetture> &info) { return std::string(info.param.nome); });

// A generated statement of some thousand entries of every kind read both ways.
TEST(CamtLetture, GeneratedStatementAsThroughTheDom)
{
    QByteArray dati = kRadice + kBilanci;
    const char *testi[] = {"Payment", "  rent   office ", "M\xc3\xbcller  &amp; co", "", "a_b c-d 3rd"};
    // The sixth, "1,5", is not a plain amount and by itself makes the whole file refused; the
    // others vary the number of decimals and the size. Keep it in the list, as the first half of
    // the test expects the refusal.
    const char *importi[] = {"12.50", "7", "0.10", "3.125", "100000000000.01", "1,5", "0.00", "42.5"};
    // The choices repeat with the periods 8, 3, 5 and 7. These have no common factor, so each
    // combination of amount, sign, text and number of details comes up once in 840 entries, and
    // 3000 entries cover them all.
    for (int i = 0; i < 3000; ++i) {
        const QByteArray n = QByteArray::number(i);
        // Days run from 1 to 28, so the date exists in every month. Entry 13, for example, gets
        // month 1 + 1 and day 1 + 13, that is 2024-02-14.
        const QByteArray data = "2024-" + QByteArray::number(1 + i % 12).rightJustified(2, '0') + '-'
                                + QByteArray::number(1 + i % 28).rightJustified(2, '0');
        dati += "<Ntry><Amt Ccy=\"EUR\">" + QByteArray(importi[i % 8]) + "</Amt><CdtDbtInd>"
                + (i % 3 ? "CRDT" : "DBIT") + "</CdtDbtInd><BookgDt><Dt>" + data
                + "</Dt></BookgDt><ValDt><DtTm>" + data + "T08:00:00</DtTm></ValDt><AcctSvcrRef>R" + n
                + "</AcctSvcrRef><AddtlNtryInf>" + testi[i % 5] + "</AddtlNtryInf><NtryDtls>";
        // Every seventh entry gets three details, the others one. The first has the entry's own
        // amount and the next ones the amounts that follow in the list, so with several details
        // their sum need not match the entry. Detail amounts carry no currency attribute, which is
        // why the replacement further down needs two patterns.
        for (int d = 0; d < 1 + (i % 7 == 0 ? 2 : 0); ++d)
            dati += "<TxDtls><Refs><AcctSvcrRef>D" + n + "</AcctSvcrRef><TxId>T" + n
                    + "</TxId></Refs><Amt>" + importi[(i + d) % 8]
                    + "</Amt><RltdPties><Cdtr><Nm>party " + QByteArray::number(i % 13)
                    + "</Nm><PstlAdr><TwnNm>bern</TwnNm></PstlAdr></Cdtr></RltdPties><RmtInf><Ustrd>inv "
                    + n + "</Ustrd></RmtInf></TxDtls>";
        dati += "</NtryDtls></Ntry>\n";
        // A new statement begins after entries 999, 1999 and 2999, so the file has four. The last
        // one consists of balances only, 10.00 and 15.00 without an entry between them, which
        // cannot agree; such a difference does not refuse the file.
        if (i % 1000 == 999)
            dati += "</Stmt><Stmt>" + kBilanci;
    }
    dati += kFine;
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("s.xml"));
    ASSERT_TRUE(korvel::ScriviFile(percorso, dati));
    const QStringList una = LetturaCompleta(percorso, false);
    // Checked before the comparison so that it is certain the refusal is what is being compared,
    // caused by the first "1,5" at entry 5.
    EXPECT_EQ(una.first(), QStringLiteral("refused"));
    EXPECT_EQ(una, LetturaCompleta(percorso, true));
    // Without the amounts that are not plain the file is read.
    for (const char *nonSemplice : {"<Amt>1,5</Amt>", "<Amt Ccy=\"EUR\">1,5</Amt>"})
        dati.replace(nonSemplice, "<Amt>1.5</Amt>");
    // Written over the same path, so that the second half reads the corrected document.
    ASSERT_TRUE(korvel::ScriviFile(percorso, dati));
    const QStringList letta = LetturaCompleta(percorso, false);
    EXPECT_EQ(letta.first(), QStringLiteral("read")) << letta.last().toStdString();
    // Three items stand before the rows, so a list longer than 3000 shows that the entries really
    // reached the result and that not just a header is compared.
    EXPECT_GT(letta.size(), 3000);
    EXPECT_EQ(letta, LetturaCompleta(percorso, true));
}

// MT940

struct CasoMt940
{
    // Has no IBAN and no status, unlike the CAMT cases: the test expects status 0 for each file.
    const char *nome;
    const char *file;
    QStringList righe;
    const char *apertura, *chiusura, *totale, *divisa, *conto, *id;
};

class Mt940File : public ::testing::TestWithParam<CasoMt940>
{};

// Follows the test of the CAMT files, through LeggiMT940. Here too a statement in order must leave
// no message.
TEST_P(Mt940File, RowsAndBalancesAsWritten)
{
    korvel::StrumentiProgramma<> strumenti;
    const CasoMt940 &c = GetParam();
    CD_ImportaMovimenti importa(nullptr, Dati(QString::fromLatin1(c.file)), false);
    ASSERT_TRUE(importa.LeggiMT940(true)) << Messaggi(strumenti.msgMgr).join(QLatin1Char(10)).toStdString();
    EXPECT_EQ(Righe(importa.GetRighe()), c.righe);
    ControllaInformazioni(importa.parametri, {c.apertura, c.chiusura, c.totale, c.divisa, c.conto, c.id});
    EXPECT_EQ(importa.parametri.stato, 0);
    EXPECT_EQ(Messaggi(strumenti.msgMgr), QStringList());
}

// In the first case 1000.00 - 123.45 + 23.45 = 900.00, in the third 100.00 - 10.00 + 5.00 + 1.00 =
// 96.00 over both statements. The third also crosses the year: the entry date in a statement line
// has only month and day, so its year has to be derived from the value date. One row pairs 2
// January 2018 with 29 December 2017, another the reverse, so the year has to move both forward
// and back.
INSTANTIATE_TEST_SUITE_P(
    Statements,
    Mt940File,
    ::testing::Values(
        CasoMt940{"ContinuationLinesLatin1",
                  "mt940_a.sta",
                  {QString::fromUtf8("20240305|166, Invoice 17 Müller, Paid In Full, Hans Müller "
                                     "Gmbh||123.45|20240305|BANK-0001|"),
                   "20240306|Interest Second Line Third Part|23.45||20240306|OWN-REF-9|"},
                  "1000.00", "900.00", "-100.00", "EUR", "10020030/1234567", "00012/001"},
        CasoMt940{"NsSubfields",
                  "mt940_ns.sta",
                  {"20240110|Rent Office 2024 Transfer One From Partner|10.00||20240110||"},
                  "0.00", "10.00", "10.00", "CHF", "ACC-NS", "7"},
        CasoMt940{"TwoStatementsAcrossTheYear",
                  "mt940_two.sta",
                  {"20171229|First||10.00|20171229|B1|", "20180102|Second|5.00||20171229|B2|",
                   "20171229|Third|1.00||20180102|B3|"},
                  "100.00", "96.00", "-4.00", "EUR", "ACC-2", "2/1"}),
    [](const ::testing::TestParamInfo<CasoMt940> &info) { return std::string(info.param.nome); });

// MT940 text given directly instead of through a file. The status decides the expected result as
// well, so a case does not state separately whether the reading succeeds.
struct CasoTesto
{
    const char *nome;
    const char *testo;
    QStringList righe;
    int stato;
};

class Mt940Testo : public ::testing::TestWithParam<CasoTesto>
{};

TEST_P(Mt940Testo, Lines)
{
    korvel::StrumentiProgramma<> strumenti;
    CD_ImportaMovimenti importa(nullptr, QStringLiteral("x.sta"), false);
    // LeggiMT940Testo is entered directly here, so the results are reset first; the tests that go
    // through LeggiMT940 make no such call. The file name given to the importer is never opened.
    importa.parametri.AzzeraRisultati();
    const bool letto = importa.LeggiMT940Testo(QString::fromLatin1(GetParam().testo), false);
    // Only the status for a text not extracted means false. Balances that disagree, status 8,
    // still count as read.
    EXPECT_EQ(letto, GetParam().stato != ImportaMov_Parametri::STATO_NON_ESTRATTO);
    EXPECT_EQ(Righe(importa.GetRighe()), GetParam().righe);
    EXPECT_EQ(importa.parametri.stato, GetParam().stato);
}

// In ":61:1705300530RC5,00NTRF" 170530 is the value date, 0530 the entry date, RC a reversed
// credit and 5,00 the amount, hence 5.00 as an expense. In "DisagreeingBalancesStatus8" 10.00 +
// 7.00 = 17.00 stands against a debit balance of 7.00. A single bad line drops all rows: in
// "StatementLineWithoutAmount" the second line is good, yet nothing is kept. A point alone is
// accepted as the decimal mark, but "1.406,50" with both marks is refused. Control characters in
// the text become blanks.
INSTANTIATE_TEST_SUITE_P(
    Cases,
    Mt940Testo,
    ::testing::Values(
        CasoTesto{"ReversedCreditIsExpense",
                  ":61:1705300530RC5,00NTRF\n",
                  {"20170530|||5.00|20170530||"},
                  0},
        CasoTesto{"ReversedDebitIsIncome",
                  ":61:1705300530RD5,00NTRF\n",
                  {"20170530||5.00||20170530||"},
                  0},
        CasoTesto{"RestOfLineIgnored",
                  ":61:1705300530D123,45NTRFNONREF\n",
                  {"20170530|||123.45|20170530||"},
                  0},
        CasoTesto{
            "PendingBeforeClosingTagKept",
            ":60F:C170530EUR0,00\n:61:1705300530C7,00NTRF\n:65:C170530EUR7,00\n:62F:C170530EUR7,00",
            {"20170530||7.00||20170530||"},
            0},
        CasoTesto{"DisagreeingBalancesStatus8",
                  ":60F:C170530EUR10,00\n:61:1705300530C7,00NTRF\n:62F:D170530EUR7,00\n",
                  {"20170530||7.00||20170530||"},
                  8},
        CasoTesto{"NoStatementLine", ":20:X\n:25:Y\n", {}, 4},
        CasoTesto{"StatementLineWithoutAmount", ":61:1705300530D\n:61:1705300530C1,00\n", {}, 4},
        CasoTesto{"StatementLineWithoutDate", ":61:17XX300530C1,00\n", {}, 4},
        CasoTesto{"StatementLineAmountWithTwoCommas", ":61:1712291229D10,,00NTRF\n", {}, 4},
        CasoTesto{"StatementLineAmountTooLong",
                  ":61:1712291229D155555555555555555555555555555555555555555555555550,00NTRF\n",
                  {},
                  4},
        CasoTesto{"ZeroAmountKept", ":61:1712291229C0,NTRF\n", {"20171229||0.00||20171229||"}, 0},
        // Some banks write the decimal mark as a point: every digit kept.
        CasoTesto{"AmountWithPoint",
                  ":61:2403050305C1406.50NTRF\n",
                  {"20240305||1406.50||20240305||"},
                  0},
        CasoTesto{"AmountWithPointAndComma", ":61:2403050305C1.406,50NTRF\n", {}, 4},
        // The entry date is optional: blanks in its place.
        CasoTesto{"EntryDateBlank",
                  ":61:240305    D12,00NTRFNONREF\n",
                  {"20240305|||12.00|20240305||"},
                  0},
        // A balance the decimal type cannot hold is no balance of zero.
        CasoTesto{"OpeningBalanceTooLong",
                  ":60F:C240305EUR1234567890123456789012345678901234567890,00\n"
                  ":61:2403050305C1,00NTRF\n",
                  {},
                  4},
        CasoTesto{"ControlCharacterInText",
                  ":61:2403050305C1,00NTRF\n:86:PAY\x01"
                  "ABC\x1b"
                  "DEF\n",
                  {"20240305|Pay Abc Def|1.00||20240305||"},
                  0}),
    [](const ::testing::TestParamInfo<CasoTesto> &info) { return std::string(info.param.nome); });

// A NUL byte ends no reading: the transactions and the closing balance after
// it are read.
TEST(Mt940File, NulByteReadsOn)
{
    korvel::StrumentiProgramma<> strumenti;
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("s.sta"));
    // Built in three steps because a QByteArray made from a literal ends at the first NUL; the
    // byte has to be appended by itself.
    QByteArray dati(":20:S\n:25:ACC\n:60F:C240305EUR10,00\n:61:2403050305C1,00NTRF\n:86:A");
    dati += '\0';
    dati += "B\n:61:2403050305C2,00NTRF\n:86:C\n:62F:C240305EUR13,00\n";
    ASSERT_TRUE(korvel::ScriviFile(percorso, dati));
    CD_ImportaMovimenti importa(nullptr, percorso, false);
    ASSERT_TRUE(importa.LeggiMT940(true))
        << Messaggi(strumenti.msgMgr).join(QLatin1Char(10)).toStdString();
    // The NUL becomes a blank, so "A", NUL, "B" reads "A B". The second row and the closing
    // balance show that the text after it was reached: 10.00 + 1.00 + 2.00 = 13.00.
    EXPECT_EQ(Righe(importa.GetRighe()),
              (QStringList{"20240305|A B|1.00||20240305||", "20240305|C|2.00||20240305||"}));
    EXPECT_EQ(importa.parametri.csSaldoChiusura, QStringLiteral("13.00"));
    EXPECT_EQ(importa.parametri.stato, 0);
}

// The statement's two decimals: a third one is rounded away with a message.
TEST(Mt940File, AnAmountWithThreeDecimalsIsRoundedWithAMessage)
{
    korvel::StrumentiProgramma<> strumenti;
    CD_ImportaMovimenti importa(nullptr, QStringLiteral("x.sta"), false);
    importa.parametri.AzzeraRisultati();
    // 5,125 lies exactly between two values and goes up to 5.13. The second line has two decimals
    // and is there to show that it causes no message of its own.
    ASSERT_TRUE(importa.LeggiMT940Testo(
        QStringLiteral(":61:1705300530C5,125NTRF\n:61:1705300530C6,10NTRF\n"), true));
    EXPECT_EQ(Righe(importa.GetRighe()),
              (QStringList{"20170530||5.13||20170530||", "20170530||6.10||20170530||"}));
    const QStringList messaggi = Messaggi(strumenti.msgMgr);
    ASSERT_EQ(messaggi.size(), 1) << messaggi.join(QLatin1Char(10)).toStdString();
    // Lines are counted from 1. Only the beginning is compared, so text after it, such as extra
    // text added by Messaggi, does not matter.
    EXPECT_TRUE(messaggi.at(0).startsWith(
        QLatin1String("Line 1: the amount 5.125 has more than two decimals and is booked as 5.13")))
        << messaggi.at(0).toStdString();
}

TEST(Mt940Descrizione, SubfieldsAndJoin)
{
    // A question mark with two digits starts a subfield. The marks are removed and the contents
    // joined by a comma and a blank, with none before the first.
    EXPECT_EQ(CD_ImportaMovimenti::PulisciSottocampi(QStringLiteral("?20ONE?21TWO?32THREE")),
              QStringLiteral("ONE, TWO, THREE"));
    // Neither "A 1 2" nor "B34" appears in the result, and the blank before the comma shows that
    // the parts are not trimmed at this point.
    EXPECT_EQ(CD_ImportaMovimenti::PulisciSottocampi(QStringLiteral("A 1 2?x B34?y")),
              QStringLiteral("x , y"));
    // Three parts read the same apart from case and a trailing blank, but only two reach the
    // result. The empty part adds nothing. Words are put in lower case with a capital at the
    // start, and the letter after an underscore stays small, as in "End_word".
    EXPECT_EQ(CD_ImportaMovimenti::UnisciDescrizione(
                  {QStringLiteral("SAME"), QStringLiteral("same "), QStringLiteral("SAME"), QString(),
                   QStringLiteral(" end_word")}),
              QStringLiteral("Same Same  End_word"));
}

} // namespace
