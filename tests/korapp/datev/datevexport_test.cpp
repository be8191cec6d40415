// The built-in DATEV exports run on double-entry files written with the
// .ac2 writer and read back; settings given as the run's input, so no form.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/msgmgr.h"
#include "base/services/posizionecella.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/contbase.h"
#include "korapp/datev/datevapps.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/filtri/filtercontext.h"
#include "korapp/filtri/scriptfilter.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/datev/datevtestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/qstringprinter.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using journaltest::AmbienteFile;
using journaltest::Campi;

// A column of the table with the XML name, added to its views; its ncd.
int AggiungiColonna(KDTabDati *tabella, const QString &nomeXml)
{
    // The changed list has to be handed back with SetListaViste before the column exists in the
    // table. The number is looked up by name afterwards, so the caller gets the one the table
    // itself knows the column by.
    ListaViste viste = tabella->GetListaViste();
    const int ncd = viste.GetVista(1).GetNcdNuovo();
    TipoColonna colonna(ColumnTexts(nomeXml, nomeXml, nomeXml, QString()), ncd, TipoDefCampo());
    viste.InserisciCampo(colonna, -1);
    tabella->SetListaViste(viste);
    return tabella->TrovaNcdDaNomeXml(nomeXml);
}

// Writes a text into one cell, found by the XML name of its column. It returns void because
// ASSERT_GE needs that; a missing column records a failure and ends just this function, while the
// code that called it goes on.
void Imposta(KorCartella *cartella, int idTabella, int riga, const QString &nomeXml, const char *v)
{
    auto *tabella = static_cast<KDTabDati *>(cartella->GetDataUnit(idTabella));
    const int ncd = tabella->TrovaNcdDaNomeXml(nomeXml);
    ASSERT_GE(ncd, 0) << qPrintable(nomeXml);
    TipoRiga r = tabella->GetRigaList(RigaList::IdListaBase).At(riga);
    r.CampoDatiSetString(ncd, QString::fromUtf8(v));
    tabella->GetRigaList(RigaList::IdListaBase).SetRiga(riga, r);
}

constexpr int kConti = ContBase::ID_TAB_CONTI;
constexpr int kMovimenti = ContBase::ID_TAB_MOVIMENTI;
constexpr int kCodici = ContBase::ID_TAB_CODICIIVA;

// 61 characters.
const char kLunga[] = "Eine sehr lange Beschreibung, die mehr als sechzig Zeichen hat";

// datev.ac2: multi-currency with VAT, basic currency EUR, period 2020, the
// DATEV columns; see the rows below.
class Fixture
{
public:
    Fixture()
    {
        // Both documents are built and saved for each test, as Export holds its own Fixture and
        // GoogleTest makes a new Export object per test. They differ in the DATEV columns and the
        // three values set in them.
        Crea(true, QStringLiteral("datev.ac2"));
        Crea(false, QStringLiteral("senzadatev.ac2"));
    }

    AmbienteFile amb;

private:
    // Builds a document from emptied tables, recalculates its transactions, saves it and closes
    // it. The order counts: accounts, VAT codes and exchange rates come before the transactions
    // that refer to them, and the added columns before the cells filled by name.
    void Crea(bool conDatev, const QString &nome)
    {
        KorCartella *c = amb.Nuovo(contbasetest::T(100, 130));
        if (!c)
            return;
        ContDoppia *app = AmbienteFile::App(c);
        app->datiBaseConta.dataInizio = QStringLiteral("20200101");
        app->datiBaseConta.dataFine = QStringLiteral("20201231");
        app->datiBaseConta.divisaBase = QStringLiteral("EUR");
        app->datiBaseConta.contoIva = QStringLiteral("1776");
        c->GetDataUnit(kConti)->GetRigaList(RigaList::IdListaBase).ClearRighe();
        // Column 1014 holds the group by which the master data export picks accounts: 10001, 10002
        // and 50000 are in DEB, 70001 is in KRED. The row indices, counted from 0, are used
        // further down, for instance 3 for 4400 and 4 for 1800.
        const std::vector<Campi> conti = {
            {{1011, "1200"}, {1012, "Bank"}, {1013, "1"}, {1014, "1"}, {1050, "EUR"}},
            {{1011, "1210"}, {1012, "Bank USD"}, {1013, "1"}, {1014, "1"}, {1050, "USD"}},
            {{1011, "1776"}, {1012, "VAT"}, {1013, "2"}, {1014, "2"}, {1050, "EUR"}},
            {{1011, "4400"}, {1012, "Revenue"}, {1013, "4"}, {1014, "4"}, {1050, "EUR"}},
            {{1011, "1800"}, {1012, "Auto"}, {1013, "1"}, {1014, "1"}, {1050, "EUR"}},
            {{1011, "10001"}, {1012, "Kunde GmbH"}, {1013, "1"}, {1014, "DEB"}, {1050, "EUR"}},
            {{1011, "10002"}, {1012, "Meier"}, {1013, "1"}, {1014, "DEB"}, {1050, "EUR"}},
            {{1011, "50000"}, {1012, "Kunde 5"}, {1013, "1"}, {1014, "DEB"}, {1050, "EUR"}},
            {{1011, "70001"}, {1012, "Lieferant"}, {1013, "2"}, {1014, "KRED"}, {1050, "EUR"}},
        };
        for (const Campi &campi : conti)
            AmbienteFile::Aggiungi(c, kConti, campi);
        auto *tabConti = static_cast<KDTabDati *>(c->GetDataUnit(kConti));
        for (const char *colonna : {"Company", "LastName", "FirstName", "Town", "BankName"})
            AggiungiColonna(tabConti, QString::fromLatin1(colonna));
        if (conDatev) {
            app->CreaColonneDatev();
            // Account 4400 is exported as 8400, 1800 is marked as automatic, and 1200 gets a
            // number with the field separator inside, which puts the quoting to the test.
            Imposta(c, kConti, 3, QStringLiteral("DatevAccount"), "8400");
            Imposta(c, kConti, 4, QStringLiteral("DatevAuto"), "1");
            Imposta(c, kConti, 0, QStringLiteral("DatevAccount"), "12;00");
        }
        // The two name patterns lead to different results in field 7 of the master data: a company
        // name alone gives 2, a last name gives 1 even with a company beside it. Account 50000
        // gets neither and ends up as 0.
        Imposta(c, kConti, 5, QStringLiteral("Company"), "Kunde GmbH");
        Imposta(c, kConti, 5, QStringLiteral("Town"), "K\xc3\xb6ln");
        Imposta(c, kConti, 6, QStringLiteral("LastName"), "Meier");
        Imposta(c, kConti, 6, QStringLiteral("Company"), "Meier \"und\" S\xc3\xb6hne");

        c->GetDataUnit(kCodici)->GetRigaList(RigaList::IdListaBase).ClearRighe();
        // Column 1022 holds the key that reaches field 9 of a posting record, for instance 3 for
        // N19. With the reversed code -V19 the key 12 comes out as 62. In N19 the 1 in column 1018
        // makes the amounts count as without VAT.
        const std::vector<Campi> codici = {
            {{1011, "V19"}, {1012, "USt 19%"}, {1015, "1"}, {1016, "19.00"}, {1022, "12"}},
            {{1011, "V7"}, {1012, "USt 7%"}, {1015, "1"}, {1016, "7.00"}, {1022, "9"}},
            {{1011, "N19"},
             {1012, "USt 19% netto"},
             {1015, "1"},
             {1016, "19.00"},
             {1018, "1"},
             {1022, "3"}},
        };
        for (const Campi &campi : codici)
            AmbienteFile::Aggiungi(c, kCodici, campi);

        // One US dollar is 1.2345678 euros here, with more decimals than the export writes, so
        // that the shortening of the rate can be checked.
        c->GetDataUnit(ContBase::ID_TAB_CAMBI)->GetRigaList(RigaList::IdListaBase).ClearRighe();
        AmbienteFile::Aggiungi(
            c,
            ContBase::ID_TAB_CAMBI,
            {{1010, "USD"}, {1018, "EUR"}, {1013, "-1"}, {1014, "1.2345678"}, {1015, "1.2345678"}});

        c->GetDataUnit(kMovimenti)->GetRigaList(RigaList::IdListaBase).ClearRighe();
        // The position in this list is the row number used in the expected messages. In the export
        // the row after 7 moves up by one, because the transaction of 2021 is left out: row 8
        // becomes record 7.
        const std::vector<Campi> movimenti = {
            // 0: basic currency, a ";" in the text
            {{1010, "20200110"},
             {1011, "B1"},
             {1012, "Miete; Januar"},
             {1350, "1200"},
             {1351, "4400"},
             {1370, "EUR"},
             {1371, "100"},
             {1372, "1"}},
            // 1: negative amount
            {{1010, "20200111"},
             {1012, "Storno"},
             {1350, "1200"},
             {1351, "4400"},
             {1370, "EUR"},
             {1371, "-12.5"},
             {1372, "1"}},
            // 2: foreign currency
            {{1010, "20200215"},
             {1012, "Dollar"},
             {1350, "1210"},
             {1351, "4400"},
             {1370, "USD"},
             {1371, "200.00"},
             {1372, "1.2345678"}},
            // 3: reversed VAT code, document date
            {{1010, "20200301"},
             {1015, "20200228"},
             {1012, "Gutschrift"},
             {1350, "10001"},
             {1351, "4400"},
             {1370, "EUR"},
             {1371, "119.00"},
             {1372, "1"},
             {1111, "-V19"}},
            // 4: the same with an automatic debit account
            {{1010, "20200302"},
             {1012, "Automatik"},
             {1350, "1800"},
             {1351, "4400"},
             {1370, "EUR"},
             {1371, "119.00"},
             {1372, "1"},
             {1111, "-V19"}},
            // 5: description of 61 characters, in May
            {{1010, "20200505"},
             {1012, kLunga},
             {1350, "1200"},
             {1351, "4400"},
             {1370, "EUR"},
             {1371, "10.00"},
             {1372, "1"}},
            // 6: quote and line break
            {{1010, "20200506"},
             {1012, "Er sagte \"Ja\"\nund ging"},
             {1350, "1200"},
             {1351, "4400"},
             {1370, "EUR"},
             {1371, "20.00"},
             {1372, "1"}},
            // 7: outside the accounting period
            {{1010, "20210105"},
             {1012, "Next year"},
             {1350, "1200"},
             {1351, "4400"},
             {1370, "EUR"},
             {1371, "30.00"},
             {1372, "1"}},
            // 8: amounts without VAT
            {{1010, "20200601"},
             {1012, "Netto"},
             {1350, "10002"},
             {1351, "4400"},
             {1370, "EUR"},
             {1371, "100.00"},
             {1372, "1"},
             {1111, "N19"}},
        };
        for (const Campi &campi : movimenti) {
            // Aggiungi gives the index of the new row, which RicalcolaMovimento needs in the
            // position. The cells above hold entered values; amounts that follow from them, such
            // as the 246.91 euros of the dollar row, are not among them.
            const int riga = AmbienteFile::Aggiungi(c, kMovimenti, campi);
            app->RicalcolaMovimento(true,
                                    PosizioneCella(kMovimenti, RigaList::IdListaBase, riga, -1, 0));
        }
        // Saved before it is closed, since the tests open the file again and work on what was read
        // back.
        EXPECT_TRUE(amb.Salva(c, nome));
        amb.mgr.ChiudiCartella(c, false);
    }
};

// The outcome of one run. testo is the text as the app returned it, and file is the path of the
// same text after encoding. riuscito is also true for a run that ended with @Cancel, so testo has
// to be looked at as well.
struct Esito
{
    bool riuscito = false;
    QString testo;
    QString errore;
    QString file;
};

class Export : public ::testing::Test
{
protected:
    void SetUp() override { Apri(QStringLiteral("datev.ac2")); }
    void Apri(const QString &nome)
    {
        // A test may call Apri again for another file; doc keeps one document, so the one opened
        // before is released first.
        if (doc)
            fixture.amb.mgr.RilasciaCartella(doc, false);
        doc = fixture.amb.Apri(nome);
        // In SetUp this failure keeps GoogleTest from running the test body, so the tests need not
        // check doc again.
        ASSERT_NE(doc, nullptr) << qPrintable(fixture.amb.Messaggi().join(QLatin1Char('\n')));
        fixture.amb.msgMgr.ClearList(nullptr, true);
    }
    void TearDown() override
    {
        if (doc)
            fixture.amb.mgr.RilasciaCartella(doc, false);
    }

    // Runs the app with the settings; the result encoded as the runner writes it.
    Esito Esegui(const QString &app, const QJsonObject &impostazioni)
    {
        ScriptFilter filtro(app);
        FilterContext contesto;
        contesto.document = doc;
        contesto.inData = QString::fromUtf8(QJsonDocument(impostazioni).toJson());
        Esito e;
        e.riuscito = filtro.Esegui(contesto);
        e.testo = contesto.outData;
        e.errore = filtro.GetErrorMsg();
        e.file = fixture.amb.Percorso(QStringLiteral("out.csv"));
        QFile f(e.file);
        // WriteOnly empties an existing out.csv, so a test that exports several times finds just
        // the bytes of its latest run. Codifica turns the text into the bytes of the file.
        if (f.open(QIODevice::WriteOnly))
            f.write(filtro.Codifica(contesto.outData));
        return e;
    }

    // The apps' messages: "id table row column: text".
    QStringList Messaggi() const
    {
        QStringList testi;
        for (qulonglong id : fixture.amb.msgMgr.GetListaMessaggi()) {
            const MsgItem m = fixture.amb.msgMgr.GetMessaggio(id);
            if (!m.helpId.startsWith(QLatin1String("ERR_DATEV")))
                continue;
            // A message can belong to something other than a data table, or to nothing; the cast
            // then gives null and the table is printed as a dash. A column number of 0 or less
            // means no column and leaves its place empty.
            auto *tabella = dynamic_cast<KDTabDati *>(m.dataUnit);
            const QString colonna = tabella && m.colonna > 0
                                        ? tabella->GetColonnaByNcd(m.colonna).GetNomeCampoXML()
                                        : QString();
            // The message text is filled in by the last call, so a percent sign followed by a
            // digit inside it is not taken for a placeholder.
            testi << QStringLiteral("%1 %2 %3 %4: %5")
                         .arg(m.helpId, tabella ? tabella->GetNomeXml() : QStringLiteral("-"))
                         .arg(m.riga)
                         .arg(colonna, m.testo);
        }
        return testi;
    }

    Fixture fixture;
    KorCartella *doc = nullptr;
};

QJsonObject Movimenti(std::initializer_list<std::pair<const char *, const char *>> extra = {})
{
    QJsonObject o{{"mandanten", "12345"},
                  {"berater", "1234567"},
                  {"periodSelected", "false"},
                  {"selektionskriteriumValue", "0"}};
    // insert replaces a value already present, so a test can override the defaults as well as add
    // settings.
    for (const auto &v : extra)
        o.insert(QString::fromLatin1(v.first), QString::fromUtf8(v.second));
    return o;
}

QString Lunga60()
{
    // kLunga is longer than the 60 characters the description field takes; the expected text
    // breaks off inside the last word.
    return QString::fromUtf8(kLunga).left(60);
}

// Records of the posting batch in journal order: the field numbers (from 1)
// and their values as the csv reader gives them.
struct CasoRecord
{
    const char *cosa;
    int record;
    std::vector<std::pair<int, QString>> campi;
};

TEST_F(Export, posting_batch_fields_as_the_csv_reader_reads_them)
{
    const Esito e = Esegui(DatevApps::AppMovimenti(), Movimenti());
    ASSERT_TRUE(e.riuscito) << qPrintable(e.errore);
    const datevtest::FileCsv csv = datevtest::LeggiCsv(e.file);
    ASSERT_TRUE(csv.errore.isEmpty()) << qPrintable(csv.errore);
    // The transaction of 2021 is left out.
    ASSERT_EQ(csv.righe.size(), 2 + 8);

    const QStringList testata = csv.righe.at(0);
    ASSERT_EQ(testata.size(), 26);
    EXPECT_EQ(testata.mid(0, 5), (QStringList{"EXTF", "300", "21", "Buchungsstapel", "2"}));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{14}000$")).match(testata.at(5)).hasMatch())
        << qPrintable(testata.at(5));
    // Without a selected period, fields 15 and 16 carry the accounting period of the document,
    // here the whole of 2020.
    EXPECT_EQ(testata.mid(10, 6),
              (QStringList{"1234567", "12345", "20200101", "4", "20200101", "20201231"}));
    EXPECT_EQ(testata.at(18), QStringLiteral("1"));
    EXPECT_EQ(testata.at(21), QStringLiteral("EUR"));

    const QStringList nomi = csv.righe.at(1);
    ASSERT_EQ(nomi.size(), 93);
    EXPECT_EQ(nomi.at(7), QStringLiteral("Gegenkonto (ohne BU-Schlüssel)"));
    EXPECT_EQ(nomi.at(20), QStringLiteral("Beleginfo - Art 1"));
    EXPECT_EQ(nomi.at(48), QStringLiteral("Zusatzinformation- Inhalt 1"));
    EXPECT_EQ(nomi.at(92), QStringLiteral("Zugeordnete Fälligkeit"));

    // record counts the exported records, without the two heading lines. In the dollar case 200.00
    // times 1.2345678 is 246.91356, written as 246,91. The rate itself is cut and not rounded:
    // 1.2345678 gives 1,2345, where rounding would give 1,2346. At rate 1 in the basic currency,
    // fields 4 to 6 stay empty.
    const CasoRecord casi[] = {
        {"basic currency at rate 1: no rate, no base amount",
         0,
         {{1, "100,00"},
          {2, "S"},
          {3, "EUR"},
          {4, ""},
          {5, ""},
          {6, ""},
          {8, "8400"},
          {9, ""},
          {10, "1001"},
          {11, "B1"},
          {14, "Miete; Januar"}}},
        {"a DATEV account holding the separator stays one field", 0, {{7, "12;00"}}},
        {"negative amount keeps its decimals", 1, {{1, "-12,5"}, {14, "Storno"}}},
        {"foreign currency",
         2,
         {{1, "200,00"}, {3, "USD"}, {4, "1,2345"}, {5, "246,91"}, {6, "EUR"}, {7, "1210"}}},
        {"reversal of key 12, document date",
         3,
         {{7, "10001"}, {8, "8400"}, {9, "62"}, {10, "2802"}}},
        {"reversal with an automatic debit account", 4, {{7, "1800"}, {9, ""}}},
        {"description cut to 60", 5, {{14, Lunga60()}}},
        {"quote and line break in the description",
         6,
         {{14, QStringLiteral("Er sagte \"Ja\"\nund ging")}}},
        {"amounts without VAT: taxable plus VAT", 7, {{1, "100,00"}, {7, "10002"}, {9, "3"}}},
    };
    for (const CasoRecord &caso : casi) {
        SCOPED_TRACE(caso.cosa);
        // value gives an empty list for a record that is not there, so a short file fails at the
        // size check and not with an index out of range. The field numbers count from 1, hence the
        // minus 1 below.
        const QStringList record = csv.righe.value(2 + caso.record);
        ASSERT_EQ(record.size(), 93);
        for (const auto &campo : caso.campi)
            EXPECT_EQ(record.at(campo.first - 1), campo.second) << "field " << campo.first;
    }

    // The bytes: CR LF after every record, text fields in quotes, an empty
    // text field as two double quotes.
    const QByteArray byte = datevtest::Byte(e.file);
    // Two heading lines and eight records make ten CR LF pairs. The line break inside the
    // description of transaction 6 is a lone LF and therefore does not count.
    EXPECT_EQ(byte.count("\r\n"), 10);
    EXPECT_TRUE(byte.endsWith("\r\n"));
    EXPECT_TRUE(byte.startsWith("\"EXTF\";300;21;\"Buchungsstapel\";2;"));
    // Numbers stand without quotes, texts with them. The account 8400 is written bare, but 12;00
    // is quoted, or its semicolon would split the field in two.
    EXPECT_TRUE(byte.contains("\r\n100,00;\"S\";\"EUR\";;;\"\";\"12;00\";8400;\"\";1001;\"B1\";"
                              "\"\";;\"Miete; Januar\";;\"\";;;;\"\";"));
    EXPECT_TRUE(byte.contains(";\"Er sagte \"\"Ja\"\"\nund ging\";"));
    // The ü is the single byte FC, so the file is in a one-byte encoding and not in UTF-8, where
    // it would take two.
    EXPECT_TRUE(byte.contains("Gegenkonto (ohne BU-Schl\xfc"
                              "ssel)"));

    // The comparison covers content, order and number of the messages. The long description is cut
    // and still exported, while the transaction of 2021 is dropped; the row number is that of the
    // journal.
    EXPECT_EQ(Messaggi(),
              (QStringList{
                  QStringLiteral("ERR_DATEV_LONGTEXT Transactions 5 Description: Der Text vom Feld "
                                 "Description ist zu lang und er wird geschnitten. Maximale Länge "
                                 "60 Zeichen"),
                  QStringLiteral("ERR_DATEV_PERIODNOTVALID Transactions 7 Date: Das Datum ist in "
                                 "der Buchhaltungsperiode nicht inbegriffen. Diese Buchung wird "
                                 "ausgeschlossen.")}));
}

struct CasoPeriodo
{
    const char *nome;
    std::vector<std::pair<const char *, const char *>> impostazioni;
    QStringList descrizioni; // of the exported records
    QStringList testata;     // header fields 15 and 16
    int senzaData;           // ERR_DATEV_NODATE messages
    int fuoriPeriodo;        // ERR_DATEV_PERIODNOTVALID messages
};

class Periodi : public Export, public ::testing::WithParamInterface<CasoPeriodo>
{};

TEST_P(Periodi, choose_the_records)
{
    const CasoPeriodo &caso = GetParam();
    QJsonObject impostazioni = Movimenti();
    for (const auto &v : caso.impostazioni)
        impostazioni.insert(QString::fromLatin1(v.first), QString::fromLatin1(v.second));
    const Esito e = Esegui(DatevApps::AppMovimenti(), impostazioni);
    ASSERT_TRUE(e.riuscito) << qPrintable(e.errore);
    const datevtest::FileCsv csv = datevtest::LeggiCsv(e.file);
    ASSERT_GE(csv.righe.size(), 2) << qPrintable(csv.errore);
    // Dates are entered as day, month and year with dots and appear in the header as year, month,
    // day: 31.03.2020 becomes 20200331.
    EXPECT_EQ(csv.righe.at(0).mid(14, 2), caso.testata);
    QStringList descrizioni;
    for (const QStringList &record : csv.righe.mid(2))
        descrizioni << record.value(13);
    EXPECT_EQ(descrizioni, caso.descrizioni);
    const QStringList messaggi = Messaggi();
    EXPECT_EQ(messaggi.filter(QStringLiteral("ERR_DATEV_NODATE Transactions")).size(),
              caso.senzaData);
    EXPECT_EQ(messaggi.filter(QStringLiteral("ERR_DATEV_PERIODNOTVALID")).size(),
              caso.fuoriPeriodo);
}

// The first quarter holds transactions 0 to 4, and the rest is skipped without a message. In the
// second case both ends meet a transaction date, 11 January and 15 February, and both are
// exported. In the third the document date selects: transaction 3 alone has one, 28 February, and
// the eight others are reported as without a date, the one of 2021 included.
INSTANTIATE_TEST_SUITE_P(
    Export,
    Periodi,
    ::testing::Values(CasoPeriodo{"first_quarter_skips_the_others_silently",
                                  {{"periodSelected", "true"},
                                   {"periodBegin", "01.01.2020"},
                                   {"periodEnd", "31.03.2020"}},
                                  {"Miete; Januar", "Storno", "Dollar", "Gutschrift", "Automatik"},
                                  {"20200101", "20200331"},
                                  0,
                                  0},
                      CasoPeriodo{"both_ends_are_included",
                                  {{"periodSelected", "true"},
                                   {"periodBegin", "11.01.2020"},
                                   {"periodEnd", "15.02.2020"}},
                                  {"Storno", "Dollar"},
                                  {"20200111", "20200215"},
                                  0,
                                  0},
                      CasoPeriodo{"document_date_selects_and_rows_without_it_are_reported",
                                  {{"selektionskriteriumValue", "1"},
                                   {"periodSelected", "true"},
                                   {"periodBegin", "01.02.2020"},
                                   {"periodEnd", "29.02.2020"}},
                                  {"Gutschrift"},
                                  {"20200201", "20200229"},
                                  8,
                                  0}),
    [](const auto &info) { return std::string(info.param.nome); });

// A period that does not read stops the export with its reason; before, the
// library's "today" made a file without records and no error.
TEST_F(Export, a_period_that_does_not_read_stops_the_export)
{
    // Each pair has at least one end that does not read as a date: a day and month without leading
    // zeros, a year of one digit, an empty end and month 13.
    const std::pair<const char *, const char *> periodi[] = {{"1.1.2020", "31.03.2020"},
                                                             {"01.01.0", "31.03.0"},
                                                             {"01.01.2020", ""},
                                                             {"01.13.2020", "31.12.2020"}};
    for (const auto &periodo : periodi) {
        SCOPED_TRACE(periodo.first);
        // The messages of earlier rounds stay in the list, so the count before the run is needed.
        // One new message is expected per run, also for 01.01.0 to 31.03.0, where both ends are
        // unreadable.
        const int prima = fixture.amb.Messaggi().filter(QStringLiteral("des Zeitraums")).size();
        const Esito e = Esegui(DatevApps::AppMovimenti(),
                               Movimenti({{"periodSelected", "true"},
                                          {"periodBegin", periodo.first},
                                          {"periodEnd", periodo.second}}));
        EXPECT_FALSE(e.riuscito);
        EXPECT_TRUE(e.errore.contains(QStringLiteral("des Zeitraums ist ungültig")))
            << qPrintable(e.errore);
        EXPECT_EQ(fixture.amb.Messaggi().filter(QStringLiteral("des Zeitraums")).size(), prima + 1);
    }
}

// Without the DATEV account column nothing is saved and the Accounts table
// says why.
TEST_F(Export, without_the_datev_account_column_nothing_is_saved)
{
    Apri(QStringLiteral("senzadatev.ac2"));
    const Esito e = Esegui(DatevApps::AppMovimenti(), Movimenti());
    // The missing column does not count as a failed run: Esegui returns true, and the text @Cancel
    // is what tells the caller that there is no export.
    EXPECT_TRUE(e.riuscito) << qPrintable(e.errore);
    EXPECT_EQ(e.testo, QStringLiteral("@Cancel"));
    // Row -1 and the empty column name show a message that concerns the table as a whole.
    EXPECT_EQ(Messaggi(),
              QStringList{QStringLiteral("ERR_DATEV_FIELDNOTFOUND Accounts -1 : Das Feld "
                                         "DatevAccount ist nicht vorhanden. Das Skript wird "
                                         "beendet.")});
}

// Without settings and without a form to ask them (no display), nothing is
// exported; the document's stored settings stay as they were.
TEST_F(Export, without_settings_or_form_nothing_is_exported)
{
    for (const QString &app : {DatevApps::AppMovimenti(), DatevApps::AppConti()}) {
        ScriptFilter filtro(app);
        FilterContext contesto;
        contesto.document = doc;
        EXPECT_TRUE(filtro.Esegui(contesto)) << qPrintable(filtro.GetErrorMsg());
        EXPECT_EQ(contesto.outData, QStringLiteral("@Cancel")) << qPrintable(app);
        // The same filter runs again without a document and has to give the same answer, so
        // cancelling must not depend on one being open.
        contesto.document = nullptr;
        EXPECT_TRUE(filtro.Esegui(contesto)) << qPrintable(filtro.GetErrorMsg());
        EXPECT_EQ(contesto.outData, QStringLiteral("@Cancel")) << qPrintable(app);
    }
    EXPECT_FALSE(doc->IsModificata());
}

// The master data: the groups' accounts in the account ranges.
struct CasoConti
{
    const char *nome;
    std::vector<std::pair<const char *, const char *>> impostazioni;
    QStringList conti;
};

class Conti : public Export, public ::testing::WithParamInterface<CasoConti>
{
protected:
    static QJsonObject Impostazioni(const CasoConti &caso)
    {
        // Both groups are chosen and both ranges switched off, so a case can change one side while
        // the other keeps exporting its accounts.
        QJsonObject o{{"mandanten", "12345"},
                      {"berater", "1234567"},
                      {"debitorengruppe", "DEB"},
                      {"kreditorengruppe", "KRED"},
                      {"debitorenkontoSelected", "false"},
                      {"kreditorenkontoSelected", "false"}};
        for (const auto &v : caso.impostazioni)
            o.insert(QString::fromLatin1(v.first), QString::fromLatin1(v.second));
        return o;
    }
};

TEST_P(Conti, exports_the_accounts_in_the_ranges)
{
    const Esito e = Esegui(DatevApps::AppConti(), Impostazioni(GetParam()));
    ASSERT_TRUE(e.riuscito) << qPrintable(e.errore);
    const datevtest::FileCsv csv = datevtest::LeggiCsv(e.file);
    ASSERT_GE(csv.righe.size(), 2) << qPrintable(csv.errore);
    QStringList conti;
    for (const QStringList &record : csv.righe.mid(2)) {
        EXPECT_EQ(record.size(), 220);
        conti << record.value(0);
    }
    EXPECT_EQ(conti, GetParam().conti);
}

// A range limits its own group alone. Customers from 20000 to 30000 leave none of the three, and
// the supplier 70001 stays. 60000 to 40000 is read as 40000 to 60000 and keeps 50000. Suppliers
// from 80000 to 99999 drop 70001 and keep the customers. Two empty group names select nothing.
INSTANTIATE_TEST_SUITE_P(
    Export,
    Conti,
    ::testing::Values(CasoConti{"no_range", {}, {"10001", "10002", "50000", "70001"}},
                      CasoConti{"customers_range_leaves_out_50000",
                                {{"debitorenkontoSelected", "true"},
                                 {"debitorenvonkonto", "20000"},
                                 {"debitorenbiskonto", "30000"}},
                                {"70001"}},
                      CasoConti{"a_range_given_backwards_is_swapped",
                                {{"debitorenkontoSelected", "true"},
                                 {"debitorenvonkonto", "60000"},
                                 {"debitorenbiskonto", "40000"}},
                                {"50000", "70001"}},
                      CasoConti{"suppliers_range",
                                {{"kreditorenkontoSelected", "true"},
                                 {"kreditorenvonkonto", "80000"},
                                 {"kreditorenbiskonto", "99999"}},
                                {"10001", "10002", "50000"}},
                      CasoConti{
                          "no_groups", {{"debitorengruppe", ""}, {"kreditorengruppe", ""}}, {}}),
    [](const auto &info) { return std::string(info.param.nome); });

TEST_F(Export, master_data_fields)
{
    // The switches for the two ranges are left out of these settings, which has the same effect as
    // false: four accounts come out.
    const Esito e = Esegui(DatevApps::AppConti(),
                           QJsonObject{{"mandanten", "12345"},
                                       {"berater", "1234567"},
                                       {"debitorengruppe", "DEB"},
                                       {"kreditorengruppe", "KRED"}});
    ASSERT_TRUE(e.riuscito) << qPrintable(e.errore);
    const datevtest::FileCsv csv = datevtest::LeggiCsv(e.file);
    ASSERT_EQ(csv.righe.size(), 2 + 4) << qPrintable(csv.errore);
    const QStringList testata = csv.righe.at(0);
    ASSERT_EQ(testata.size(), 26);
    EXPECT_EQ(testata.mid(0, 5), (QStringList{"EXTF", "300", "16", "Debitoren/Kreditoren", "2"}));
    // The master data header leaves the period in fields 15 and 16 empty, though field 13 still
    // gives the start of the accounting year.
    EXPECT_EQ(testata.mid(10, 6), (QStringList{"1234567", "12345", "20200101", "5", "", ""}));
    const QStringList nomi = csv.righe.at(1);
    ASSERT_EQ(nomi.size(), 220);
    EXPECT_EQ(nomi.at(40), QStringLiteral("Bankleitzahl 1"));
    EXPECT_EQ(nomi.at(45), QStringLiteral("IBAN1 korrekt"));
    EXPECT_EQ(nomi.at(95), QStringLiteral("Leerfeld"));
    EXPECT_EQ(nomi.at(163), QStringLiteral("Adresse Gültig bis (Rechnungsadresse)"));
    EXPECT_EQ(nomi.at(164), QStringLiteral("Bankleitzahl 6"));
    EXPECT_EQ(nomi.at(219), QStringLiteral("Nummer Fremdsystem"));

    const QStringList ditta = csv.righe.at(2);
    EXPECT_EQ(ditta.at(1), QStringLiteral("Kunde GmbH"));
    EXPECT_EQ(ditta.at(6), QStringLiteral("2"));
    EXPECT_EQ(ditta.at(18), QStringLiteral("Köln"));
    const QStringList persona = csv.righe.at(3);
    EXPECT_EQ(persona.at(1), QStringLiteral("Meier \"und\" Söhne"));
    EXPECT_EQ(persona.at(3), QStringLiteral("Meier"));
    EXPECT_EQ(persona.at(6), QStringLiteral("1"));
    EXPECT_EQ(csv.righe.at(4).at(6), QStringLiteral("0"));

    // Which empty fields are bare and which are two double quotes.
    const QList<QByteArray> righe = datevtest::Byte(e.file).split('\n');
    ASSERT_GE(righe.size(), 3);
    const QList<QByteArray> campi = righe.at(2).trimmed().split(';');
    ASSERT_EQ(campi.size(), 220);
    // Field numbers from 1 with the exact bytes, quotes included: the account in field 1 is bare,
    // while the 2 in field 7 is quoted although it is a digit.
    const std::pair<int, const char *> attesi[] = {{1, "10001"}, {2, "\"Kunde GmbH\""},
                                                   {3, "\"\""},  {7, "\"2\""},
                                                   {25, "\"\""}, {26, ""},
                                                   {28, ""},     {29, "\"\""},
                                                   {43, "\"\""}, {49, ""},
                                                   {51, ""},     {52, "\"\""},
                                                   {54, ""},     {55, "\"\""},
                                                   {60, ""},     {62, ""},
                                                   {96, ""},     {97, "\"\""},
                                                   {101, ""},    {105, ""},
                                                   {132, ""},    {133, "\"\""},
                                                   {135, ""},    {163, ""},
                                                   {164, ""},    {165, "\"\""},
                                                   {167, ""},    {217, ""},
                                                   {219, ""},    {220, "\"\""}};
    for (const auto &atteso : attesi)
        EXPECT_EQ(campi.at(atteso.first - 1), QByteArray(atteso.second))
            << "field " << atteso.first;

    // The extraction table keeps the last group.
    auto *estratto = static_cast<KDTabDati *>(doc->GetDataUnit(1000));
    ASSERT_NE(estratto, nullptr);
    // The supplier group is exported last and has one account, 70001; a count of 4 would mean that
    // the groups were added up.
    EXPECT_EQ(estratto->GetRigaList(RigaList::IdListaBase).Count(), 1);
}

} // namespace
