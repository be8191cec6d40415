// The web API's table, account, card, balance, interest and period routes
// over a ledger saved with the .ac2 writer and read back.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/services/msgmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/accountingcalc.h"
#include "korapp/contbase/selection/accountingcalcparam.h"
#include "korapp/doppiaba/journal/journaltransactions.h"
#include "korapp/httpserver/httprequestmapperv1.h"
#include "korapp/rubrica/fgeneral.h"
#include "system/contcampo.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/korapp/httpserver/libromastroweb.h"
#include "tests/korapp/rubrica/flextestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using M = HttpRequestMapperV1;
using journaltest::AmbienteFile;

HttpRichiestaV1 Richiesta(const QString &percorso,
                          const std::vector<std::pair<QString, QString>> &parametri = {})
{
    HttpRichiestaV1 richiesta;
    richiesta.method = "GET";
    richiesta.path = percorso.toUtf8();
    for (const auto &p : parametri)
        richiesta.parametri.insert(p.first.toUtf8(), p.second.toUtf8());
    return richiesta;
}

QJsonDocument Json(const HttpRispostaV1 &risposta)
{
    QJsonParseError errore;
    const QJsonDocument documento = QJsonDocument::fromJson(risposta.body, &errore);
    EXPECT_EQ(errore.error, QJsonParseError::NoError)
        << errore.errorString().toStdString() << " in " << risposta.body.left(300).toStdString();
    return documento;
}

class HttpLibroMastro : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Files read from the temporary folder open untitled: keep them beside it.
        amb.cartella = QDir::cleanPath(QDir(TestEnvironment::TempFolder())
                                           .absoluteFilePath(QStringLiteral("../webapi-ledger")));
        QDir(amb.cartella).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(amb.cartella));
        ParametriNuovaCartella parametri(contbasetest::T(100, 130));
        parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
        parametri.tabBudget = true;
        KorCartella *nuovo = amb.mgr.CreaNuovaCartellaDialogo(parametri, false);
        ASSERT_NE(nuovo, nullptr);
        nuovo->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
        ASSERT_TRUE(libromastroweb::Riempi(nuovo));
        // Its previous year: an accounting of 2013.
        KorCartella *precedente = amb.Nuovo();
        ASSERT_NE(precedente, nullptr);
        AmbienteFile::App(precedente)->datiBaseConta.dataInizio = QStringLiteral("20130101");
        AmbienteFile::App(precedente)->datiBaseConta.dataFine = QStringLiteral("20131231");
        ASSERT_TRUE(amb.Salva(precedente, QStringLiteral("p1.ac2")));
        amb.mgr.RilasciaCartella(precedente, false);
        AmbienteFile::App(nuovo)->datiBaseConta.nomeFileAnnoPrecedente = QStringLiteral("p1.ac2");
        ASSERT_TRUE(amb.Salva(nuovo, QStringLiteral("ledger.ac2")));
        amb.mgr.RilasciaCartella(nuovo, false);
        ledger = amb.Apri(QStringLiteral("ledger.ac2"));
        ASSERT_NE(ledger, nullptr);
        conta = M::contabilita(ledger);
        ASSERT_NE(conta, nullptr);
    }
    void TearDown() override
    {
        if (ledger)
            amb.mgr.RilasciaCartella(ledger, false);
        QDir(amb.cartella).removeRecursively();
    }

    HttpRispostaV1 Get(const QString &percorso,
                       const std::vector<std::pair<QString, QString>> &parametri = {})
    {
        return mapper.service(
            Richiesta(QStringLiteral("/v1/doc/ledger.ac2") + percorso, parametri));
    }

    // The balance AccountingCalc gives straight from the journal.
    ContCampo Saldo(int modo, const QString &conto, const QString &periodo) const
    {
        const AccountingCalc calcolo(M::journal(conta));
        AccountingCalcParam param;
        param.originType = modo;
        param.filter = conto;
        param.setPeriod(periodo.isEmpty() ? QString() : conta->GetInizioPeriodo(periodo),
                        periodo.isEmpty() ? QString() : conta->GetFinePeriodo(periodo));
        QVector<int> righe;
        calcolo.selectRows(param, righe);
        return calcolo.balance(param, righe);
    }

    AmbienteFile amb;
    HttpRequestMapperV1 mapper;
    KorCartella *ledger = nullptr;
    ContBase *conta = nullptr;
};

struct Caso
{
    const char *percorso; // below /v1/doc/ledger.ac2
    int status;
    const char *corpo;
};

TEST_F(HttpLibroMastro, cells_counts_and_lists_check_document_table_list_column_then_row)
{
    const Caso casi[] = {
        {"/table/Accounts/rowcount", 200, "144"},
        {"/table/Accounts/row/1/column/Account", 200, "1000"},
        {"/table/Accounts/row/144/column/Account", 200, "9999"},
        {"/table/Accounts/row/ 2/column/Account", 200, "1020"},
        {"/table/Accounts/row/0/column/Account", 404, "404 Row not found: '0'"},
        {"/table/Accounts/row/145/column/Account", 404, "404 Row not found: '145'"},
        {"/table/Accounts/row/10000/column/Account", 404, "404 Row not found: '10000'"},
        {"/table/Accounts/row/-10/column/Account", 404, "404 Row not found: '-10'"},
        {"/table/Accounts/row/abc/column/Account", 404, "404 Row not found: 'abc'"},
        {"/table/Accounts/row/Account=3400/column/Description", 200, "Sales\tshop"},
        {"/table/Accounts/row/Account=1020/column/Description", 200, "Bank \"main\""},
        {"/table/Accounts/row/Account=xyz/column/Description",
         404,
         "404 Row not found: 'Account=xyz'"},
        {"/table/Accounts/row/xyz=3400/column/Description", 404, "404 Row not found: 'xyz=3400'"},
        {"/table/Accounts/row/Account=/column/Description", 404, "404 Row not found: 'Account='"},
        // The column error wins over a bad row.
        {"/table/Accounts/row/0/column/Nothing", 404, "404 Column not found: 'Nothing'"},
        {"/table/Accounts/row/1/column/Opening", 200, "240.00"},
        {"/table/Accounts/row/2/column/Opening", 200, ""},
        {"/table/Transactions/row/1/column/Date", 200, "2014-01-15"},
        {"/table/Transactions/row/1/column/Amount", 200, "102000.25"},
        {"/table/ExchangeRates/row/1/column/Rate", 200, "1.200920000000"},
        {"/table/Nope/rowcount", 404, "404 Table not found: 'Nope'"},
        {"/table/Nope/row/0/column/Nothing", 404, "404 Table not found: 'Nope'"},
        {"/table/accounts/rowcount", 404, "404 Table not found: 'accounts'"},
        {"/table/Accounts/rowlistnames", 200, "[\"Base\"]"},
        {"/table/Accounts/rowlist/Base/rowcount", 200, "144"},
        {"/table/Accounts/rowlist/Base/row/144/column/Account", 200, "9999"},
        {"/table/Accounts/rowlist/Archive/rowcount", 404, "404 Row list not found: 'Archive'"},
        {"/table/Accounts/rowlist/_9/rowcount", 404, "404 Row list not found: '_9'"},
        {"/table/Accounts/rowlist/_9/row/1/column/Nothing", 404, "404 Row list not found: '_9'"},
        {"/table/Accounts/rowlist/_9", 404, "404 Row list not found: '_9'"},
        {"/table//rowlist/Base", 404, "404 Table not found: ''"},
    };
    for (const Caso &c : casi) {
        const HttpRispostaV1 r = Get(QString::fromUtf8(c.percorso));
        EXPECT_EQ(r.status, c.status) << c.percorso;
        EXPECT_EQ(QString::fromUtf8(r.body), QString::fromUtf8(c.corpo)) << c.percorso;
        EXPECT_EQ(r.reason, QByteArray(c.status == 200 ? "ok" : "not found")) << c.percorso;
        if (c.status == 404)
            EXPECT_EQ(r.header("Content-Type"), QByteArray()) << c.percorso;
    }
    const HttpRispostaV1 altro =
        mapper.service(Richiesta(QStringLiteral("/v1/doc/none.ac2/tablenames")));
    EXPECT_EQ(altro.status, 404);
    EXPECT_EQ(altro.body, QByteArray("404 File not found: 'none.ac2'"));
}

TEST_F(HttpLibroMastro, row_lists_of_their_own_are_counted_named_and_escaped)
{
    KDTabDati *conti = ledger->GetDataUnit(ContBase::ID_TAB_CONTI);
    RigaList &archivio = conti->GetRigaList(3);
    archivio.AppendRiga(conti->GetRighe().At(3), true);
    RigaList &propria = conti->GetRigaList(7);
    propria.nomeXml = QStringLiteral("A\"b\\c\td");
    propria.AppendRiga(conti->GetRighe().At(0), true);
    propria.AppendRiga(conti->GetRighe().At(1), true);

    const HttpRispostaV1 nomi = Get(QStringLiteral("/table/Accounts/rowlistnames"));
    const QJsonArray elenco = Json(nomi).array();
    EXPECT_EQ(elenco.toVariantList(),
              (QVariantList{QStringLiteral("Base"),
                            QStringLiteral("Archive"),
                            QStringLiteral("A\"b\\c\td")}));
    EXPECT_EQ(Get(QStringLiteral("/table/Accounts/rowlist/Archive/rowcount")).body, "1");
    EXPECT_EQ(Get(QStringLiteral("/table/Accounts/rowlist/_3/row/1/column/Account")).body, "3400");
    EXPECT_EQ(
        Get(QStringLiteral("/table/Accounts/rowlist/_7/row/Account=1020/column/Account")).body,
        "1020");
    EXPECT_EQ(Get(QStringLiteral("/table/Accounts/rowlist/_7/row/3/column/Account")).body,
              "404 Row not found: '3'");

    const QJsonArray righe =
        Json(Get(QStringLiteral("/table/Accounts/rowlist/_7"), {{"format", "json"}})).array();
    ASSERT_EQ(righe.size(), 2);
    EXPECT_EQ(righe.at(1).toObject().value(QStringLiteral("Account")).toString(),
              QStringLiteral("1020"));
}

TEST_F(HttpLibroMastro, table_rows_as_json_leave_empty_cells_out_and_follow_columns)
{
    const HttpRispostaV1 tutte = Get(QStringLiteral("/table/Accounts"), {{"format", "json"}});
    EXPECT_EQ(tutte.header("Content-Type"), QByteArray(HttpContentType::Json));
    const QJsonArray righe = Json(tutte).array();
    ASSERT_EQ(righe.size(), libromastroweb::kRigheConti);
    EXPECT_EQ(righe.at(0).toObject().value(QStringLiteral("Opening")).toString(),
              QStringLiteral("240.00"));
    EXPECT_FALSE(righe.at(1).toObject().contains(QStringLiteral("Opening")));
    for (const QJsonValue &riga : righe)
        for (const QJsonValue &valore : riga.toObject())
            EXPECT_FALSE(valore.toString().isEmpty());

    const QJsonArray scelte =
        Json(Get(QStringLiteral("/table/Accounts"),
                 {{"format", "json"}, {"columns", "Account,Nothing,Description"}}))
            .array();
    ASSERT_EQ(scelte.size(), libromastroweb::kRigheConti);
    for (const QJsonValue &riga : scelte)
        for (const QString &chiave : riga.toObject().keys())
            EXPECT_TRUE(chiave == QLatin1String("Account")
                        || chiave == QLatin1String("Description"))
                << chiave.toStdString();
    EXPECT_EQ(scelte.at(3).toObject().value(QStringLiteral("Description")).toString(),
              QStringLiteral("Sales\tshop"));

    // The bare table route: nothing to write.
    const HttpRispostaV1 vuota = Get(QStringLiteral("/table"), {{"format", "json"}});
    EXPECT_EQ(vuota.status, 200);
    EXPECT_TRUE(vuota.body.isEmpty());

    const QJsonArray tabelle = Json(Get(QStringLiteral("/tablenames"))).array();
    EXPECT_TRUE(tabelle.contains(QStringLiteral("Accounts")));
    EXPECT_TRUE(tabelle.contains(QStringLiteral("Transactions")));
    const QJsonArray colonne = Json(Get(QStringLiteral("/table/Accounts/columnnames"))).array();
    EXPECT_TRUE(colonne.contains(QStringLiteral("Account")));
}

TEST_F(HttpLibroMastro, table_page_with_navigation_holds_forms_and_rows)
{
    const HttpRispostaV1 pagina =
        Get(QStringLiteral("/table/Accounts"), {{"navigation", "true"}, {"columns", "Account"}});
    EXPECT_EQ(pagina.status, 200);
    EXPECT_EQ(pagina.header("Content-Type"), QByteArray(HttpContentType::Html));
    const QString testo = QString::fromUtf8(pagina.body);
    EXPECT_TRUE(testo.contains(QStringLiteral("<title>Document: ledger.ac2")));
    EXPECT_TRUE(testo.contains(QStringLiteral("/doc/ledger.ac2/table/Accounts/columnnames")));
    EXPECT_TRUE(testo.contains(
        QStringLiteral("/doc/ledger.ac2/table/Accounts/row/Account=1000/column/Description")));
    EXPECT_TRUE(testo.contains(QStringLiteral("9999")));
    EXPECT_FALSE(testo.contains(QStringLiteral("Last account")));
}

TEST_F(HttpLibroMastro, accounts_segments_groups_and_vat_codes_are_valid_json)
{
    const HttpRispostaV1 conti = Get(QStringLiteral("/accounts"));
    EXPECT_EQ(conti.status, 200);
    const QJsonArray elenco = Json(conti).array();
    QStringList ids;
    for (const QJsonValue &voce : elenco)
        ids.append(voce.toObject().value(QStringLiteral("id")).toString());
    EXPECT_TRUE(ids.contains(QStringLiteral("1000")));
    EXPECT_TRUE(ids.contains(QStringLiteral(".IMB")));
    EXPECT_FALSE(ids.contains(QStringLiteral(":S1")));
    EXPECT_EQ(ids.count(QStringLiteral("1000")), 1);
    EXPECT_EQ(
        elenco.at(ids.indexOf(QStringLiteral("3400"))).toObject().value(QStringLiteral("descr")),
        QStringLiteral("Sales\tshop"));
    EXPECT_TRUE(conti.body.startsWith("[{\"id\":\"1000\", \"descr\":\"Cash\"},"))
        << conti.body.left(80).toStdString();

    const QJsonArray segmenti = Json(Get(QStringLiteral("/segments"))).array();
    ASSERT_EQ(segmenti.size(), 1);
    EXPECT_EQ(segmenti.at(0).toObject().value(QStringLiteral("id")), QStringLiteral(":S1"));

    const HttpRispostaV1 gruppi = Get(QStringLiteral("/groups"));
    const QJsonArray voci = Json(gruppi).array();
    bool trovato = false;
    for (const QJsonValue &voce : voci)
        if (voce.toObject().value(QStringLiteral("id")) == QStringLiteral("6")) {
            trovato = true;
            EXPECT_EQ(voce.toObject().value(QStringLiteral("descr")),
                      QStringLiteral("Profit \"and\" loss"));
        }
    EXPECT_TRUE(trovato) << gruppi.body.toStdString();
    EXPECT_TRUE(gruppi.body.contains("Profit \\\"and\\\" loss"));

    const QJsonArray iva = Json(Get(QStringLiteral("/vatcodes"))).array();
    ASSERT_EQ(iva.size(), 2);
    EXPECT_EQ(
        iva.at(0).toObject(),
        (QJsonObject{{QStringLiteral("id"), QString()}, {QStringLiteral("descr"), QString()}}));
    EXPECT_EQ(iva.at(1).toObject().value(QStringLiteral("id")), QStringLiteral("V80"));
}

TEST_F(HttpLibroMastro, period_dates_of_codes)
{
    struct Periodo
    {
        const char *codice;
        const char *inizio;
        const char *fine;
    };
    const Periodo casi[] = {{"", "2014-01-01", "2014-12-31"},
                            {"M4", "2014-04-01", "2014-04-30"},
                            {"Q3", "2014-07-01", "2014-09-30"},
                            {"S2", "2014-07-01", "2014-12-31"}};
    // The previous-year name gives that document's dates.
    const HttpRispostaV1 precedente = mapper.service(
        Richiesta(QStringLiteral("/v1/doc/ledger.ac2_p1/startperiod"), {{"period", "Q3"}}));
    EXPECT_EQ(precedente.body, "2013-07-01");
    EXPECT_EQ(
        mapper.service(Richiesta(QStringLiteral("/v1/doc/ledger.ac2_previous/endperiod"))).body,
        "2013-12-31");
    for (const Periodo &c : casi) {
        std::vector<std::pair<QString, QString>> parametri;
        if (*c.codice)
            parametri.push_back({QStringLiteral("period"), QString::fromLatin1(c.codice)});
        const HttpRispostaV1 inizio = Get(QStringLiteral("/startperiod"), parametri);
        const HttpRispostaV1 fine = Get(QStringLiteral("/endperiod/x"), parametri);
        EXPECT_EQ(inizio.body, QByteArray(c.inizio)) << c.codice;
        EXPECT_EQ(fine.body, QByteArray(c.fine)) << c.codice;
        EXPECT_EQ(inizio.header("Content-Type"), QByteArray(HttpContentType::Testo));
        const QString pagina = QString::fromUtf8(Get(QStringLiteral("/period"), parametri).body);
        EXPECT_TRUE(pagina.contains(QString::fromLatin1(c.inizio))) << c.codice;
        EXPECT_TRUE(pagina.contains(QString::fromLatin1(c.fine))) << c.codice;
    }
}

TEST_F(HttpLibroMastro, balances_equal_accounting_calc_for_every_account_and_quarter)
{
    QStringList riferimenti = {QStringLiteral("Gr=6"),
                               QStringLiteral("BClass=3|4"),
                               QStringLiteral(".IMB"),
                               QStringLiteral(":S1"),
                               QStringLiteral("nothing")};
    const KDTabDati *conti = ledger->GetDataUnit(ContBase::ID_TAB_CONTI);
    for (int i = 0; i < conti->GetNumeroRighe(); ++i) {
        QString conto;
        conti->CampoDatiGet(i, 1011, conto);
        if (!conto.isEmpty() && !conto.startsWith(QLatin1Char('.'))
            && !conto.startsWith(QLatin1Char(':')))
            riferimenti.append(conto);
    }
    const QStringList chiavi = {
        "opening", "debit", "credit", "total", "balance", "amount", "rowcount", "bclass"};
    const int ids[] = {1, 2, 3, 5, 4, 12, 14, 11};
    for (int modo : {1, 2}) {
        const QString rotta = modo == 1 ? QStringLiteral("/balance/") : QStringLiteral("/budget/");
        for (const QString &conto : riferimenti) {
            for (const QString &periodo : {QString(),
                                           QStringLiteral("Q1"),
                                           QStringLiteral("Q2"),
                                           QStringLiteral("Q3"),
                                           QStringLiteral("Q4")}) {
                std::vector<std::pair<QString, QString>> parametri = {{"format", "json"}};
                if (!periodo.isEmpty())
                    parametri.push_back({QStringLiteral("period"), periodo});
                const QJsonObject valori = Json(Get(rotta + conto, parametri)).object();
                const ContCampo atteso = Saldo(modo, conto, periodo);
                for (int k = 0; k < chiavi.size(); ++k)
                    EXPECT_EQ(valori.value(chiavi.at(k)).toString(), atteso.GetValore(ids[k]))
                        << rotta.toStdString() << conto.toStdString() << " "
                        << periodo.toStdString() << " " << chiavi.at(k).toStdString();
            }
        }
    }
}

TEST_F(HttpLibroMastro, balance_values_by_key_series_and_projection)
{
    EXPECT_EQ(Get(QStringLiteral("/balance/1000/opening")).body, "240.00");
    const ContCampo saldo = Saldo(1, QStringLiteral("1000"), QString());
    EXPECT_EQ(QString::fromUtf8(Get(QStringLiteral("/balance/1000/balance")).body),
              saldo.GetValore(AccountingCalc::BalBalance));
    EXPECT_FALSE(saldo.GetValore(AccountingCalc::BalBalance).isEmpty());
    // A cost centre and a segment have no opening.
    for (const char *conto : {"/balance/.IMB/opening", "/balance/:S1/opening"}) {
        const HttpRispostaV1 r = Get(QString::fromLatin1(conto));
        EXPECT_EQ(r.status, 200) << conto;
        EXPECT_TRUE(r.body.isEmpty()) << conto << r.body.toStdString();
    }
    const QJsonObject economico =
        Json(Get(QStringLiteral("/balance/BClass=3|4"), {{"format", "json"}})).object();
    EXPECT_EQ(economico.value(QStringLiteral("opening")).toString(), QString());
    EXPECT_EQ(economico.value(QStringLiteral("balance")), economico.value(QStringLiteral("total")));
    EXPECT_FALSE(economico.value(QStringLiteral("total")).toString().isEmpty());
    EXPECT_EQ(economico.value(QStringLiteral("startdate")).toString(), QString());

    const HttpRispostaV1 ignota = Get(QStringLiteral("/balance/1000/nokey"));
    EXPECT_EQ(ignota.status, 404);
    EXPECT_EQ(ignota.body, "404 Value not found: 'nokey'");
    const HttpRispostaV1 ignotaSerie =
        Get(QStringLiteral("/balance/1000/nokey"), {{"period", "M1,M2"}});
    EXPECT_EQ(ignotaSerie.status, 404);
    EXPECT_EQ(ignotaSerie.body, "404 Value not found: 'nokey'");

    const HttpRispostaV1 serie = Get(QStringLiteral("/balance/1000"), {{"period", "M1,M2"}});
    EXPECT_EQ(serie.header("Content-Type"), QByteArray(HttpContentType::Json));
    const QJsonObject mesi = Json(serie).object();
    EXPECT_EQ(mesi.keys(), (QStringList{QStringLiteral("M1"), QStringLiteral("M2")}));
    EXPECT_EQ(mesi.value(QStringLiteral("M2")).toObject().value(QStringLiteral("startdate")),
              QStringLiteral("20140201"));
    EXPECT_EQ(
        mesi.value(QStringLiteral("M1")).toObject().value(QStringLiteral("debit")).toString(),
        Saldo(1, QStringLiteral("1000"), QStringLiteral("M1")).GetValore(AccountingCalc::BalDebit));
    EXPECT_FALSE(mesi.value(QStringLiteral("M1"))
                     .toObject()
                     .value(QStringLiteral("periodstring"))
                     .toString()
                     .isEmpty());
    EXPECT_EQ(Get(QStringLiteral("/balance/1000"), {{"period", "[M1, M2]"}}).body, serie.body);
    const QJsonObject chiave =
        Json(Get(QStringLiteral("/balance/1000/debit"), {{"period", "M1,M2"}})).object();
    EXPECT_EQ(chiave.value(QStringLiteral("M1")).toObject().keys(),
              (QStringList{"debit", "enddate", "periodstring", "startdate"}));

    EXPECT_EQ(
        Get(QStringLiteral("/projection/1000/projectionstart"), {{"projectionstart", "M2"}}).body,
        "2014-02-01");
    EXPECT_EQ(Get(QStringLiteral("/projection/1000/balance")).status, 200);

    const QString pagina = QString::fromUtf8(Get(QStringLiteral("/balance/1000")).body);
    EXPECT_TRUE(
        pagina.contains(QStringLiteral("<title>Document: ledger.ac2 - Current Balance - 1000")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("href=\"/v1/doc/ledger.ac2/balance/1000/opening\"")))
        << pagina.toStdString();
}

TEST_F(HttpLibroMastro, cards_equal_accounting_calc_and_take_columns_and_format)
{
    for (const QString &periodo : {QString(),
                                   QStringLiteral("Q1"),
                                   QStringLiteral("Q2"),
                                   QStringLiteral("Q3"),
                                   QStringLiteral("Q4")}) {
        for (const QString &conto : {QStringLiteral("1000"),
                                     QStringLiteral("3400"),
                                     QStringLiteral("Gr=6"),
                                     QStringLiteral(".IMB")}) {
            std::vector<std::pair<QString, QString>> parametri = {{"format", "json"},
                                                                  {"navigation", "true"}};
            if (!periodo.isEmpty())
                parametri.push_back({QStringLiteral("period"), periodo});
            const HttpRispostaV1 r = Get(QStringLiteral("/accountcard/") + conto, parametri);
            EXPECT_EQ(r.header("Content-Type"), QByteArray(HttpContentType::Json));
            const QJsonArray righe = Json(r).array();
            const AccountingCalc calcolo(M::journal(conta));
            AccountingCalcParam param;
            param.filter = conto;
            if (!periodo.isEmpty())
                param.setPeriod(conta->GetInizioPeriodo(periodo), conta->GetFinePeriodo(periodo));
            param.addOpening = true;
            param.addTotals = true;
            QVector<int> sel;
            calcolo.selectRows(param, sel);
            const RigaList atteso = calcolo.accountCard(param, sel);
            ASSERT_EQ(righe.size(), atteso.Count()) << conto.toStdString() << periodo.toStdString();
            ASSERT_GT(righe.size(), 0);
            // The totals row closes the card.
            EXPECT_EQ(righe.last().toObject().value(QStringLiteral("JOperationType")),
                      QStringLiteral("6"));
            // Every row and value as AccountingCalc gives them.
            EXPECT_EQ(QString::fromUtf8(r.body),
                      M::tableViewToJson(ledger,
                                         QStringLiteral("AccountCard"),
                                         M::journal(conta)->GetColonne(),
                                         atteso,
                                         {},
                                         false))
                << conto.toStdString() << periodo.toStdString();
        }
    }

    const QString html = QString::fromUtf8(
        Get(QStringLiteral("/accountcard/1000"), {{"columns", "Date,Doc,Description"}}).body);
    // The title row of the table head: exactly those columns, in that order.
    const QRegularExpression testa(QStringLiteral("<thead><tr>(.*?)</tr>"));
    const QString titoli = testa.match(html).captured(1);
    EXPECT_EQ(titoli, QStringLiteral("<th>Date</th><th>Doc</th><th>Description</th>"))
        << html.mid(html.indexOf(QStringLiteral("<table")), 600).toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("Sale of July")));

    // The projection card needs its start.
    EXPECT_EQ(Get(QStringLiteral("/projectioncard/1000"), {{"format", "json"}}).body, "[]");
    EXPECT_EQ(Get(QStringLiteral("/accountcard"), {{"format", "json"}}).body, "[]");
    EXPECT_GT(Json(Get(QStringLiteral("/projectioncard/1000"),
                       {{"format", "json"}, {"projectionstart", "M2"}}))
                  .array()
                  .size(),
              2);
}

TEST_F(HttpLibroMastro, card_filters_select_rows_and_fail_with_the_engine_text)
{
    const QJsonArray luglio =
        Json(Get(QStringLiteral("/accountcard/1000"),
                 {{"format", "json"}, {"filter", "row.value(\"Date\")===\"2014-07-15\""}}))
            .array();
    // The one movement of the day, then the card's totals.
    ASSERT_EQ(luglio.size(), 2) << QJsonDocument(luglio).toJson().toStdString();
    EXPECT_EQ(luglio.at(0).toObject().value(QStringLiteral("JDate")), QStringLiteral("2014-07-15"));
    EXPECT_EQ(luglio.at(0).toObject().value(QStringLiteral("JDescription")),
              QStringLiteral("Sale of July"));
    EXPECT_EQ(luglio.last().toObject().value(QStringLiteral("JOperationType")),
              QStringLiteral("6"));

    const HttpRispostaV1 sintassi =
        Get(QStringLiteral("/accountcard/1000"), {{"format", "json"}, {"filter", "row.value(("}});
    EXPECT_EQ(sintassi.status, 400);
    EXPECT_EQ(sintassi.reason, "Bad Request");
    EXPECT_TRUE(sintassi.body.startsWith("400 Filter error: 'SyntaxError"))
        << sintassi.body.toStdString();

    const HttpRispostaV1 saldo =
        Get(QStringLiteral("/balance/1000/debit"), {{"filter", "throw new Error('no')"}});
    EXPECT_EQ(saldo.status, 400);
    EXPECT_EQ(saldo.body, "400 Filter error: 'Error: no'");
}

TEST_F(HttpLibroMastro, filters_read_the_document_and_change_nothing)
{
    const int documenti = amb.mgr.GetNumeroCartelle();
    const int messaggi = amb.msgMgr.GetListaMessaggi().size();
    QFile file(amb.Percorso(QStringLiteral("other.ac2")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const char *scritture[] = {
        "Korvel.openDocument('other.ac2')",
        "Korvel.document.addMessage('x')",
        "Korvel.document.clearMessages()",
        "Korvel.document.scriptSaveSettings('changed')",
        "row.addMessage('x')",
        "table.addMessage('x', 0)",
        "Korvel.include('/etc/hostname')",
        // Nothing that asks the user, opens a document or a file.
        "Korvel.application.openDocument('other.ac2')",
        "Korvel.Ui.showQuestion('t', 'q')",
        "Korvel.IO.getOpenFileName('t')",
        "Korvel.script.getParamValues()",
        "Korvel.document.previousYear()",
    };
    for (const char *filtro : scritture) {
        const HttpRispostaV1 r =
            Get(QStringLiteral("/accountcard/1000"), {{"format", "json"}, {"filter", filtro}});
        EXPECT_EQ(r.status, 400) << filtro << " " << r.body.toStdString();
        EXPECT_TRUE(r.body.startsWith("400 Filter error: '")) << filtro;
    }
    EXPECT_EQ(amb.mgr.GetNumeroCartelle(), documenti);
    EXPECT_EQ(amb.msgMgr.GetListaMessaggi().size(), messaggi);
    EXPECT_FALSE(ledger->IsModificata());

    // Reading stays allowed.
    const HttpRispostaV1 lettura =
        Get(QStringLiteral("/balance/1000/rowcount"),
            {{"filter", "Korvel.document.table('Accounts').rowCount === 144"}});
    EXPECT_EQ(lettura.status, 200) << lettura.body.toStdString();
    EXPECT_EQ(QString::fromUtf8(lettura.body),
              Saldo(1, QStringLiteral("1000"), QString()).GetValore(AccountingCalc::BalRowCount));
}

TEST_F(HttpLibroMastro, endless_filter_ends_with_the_time_out)
{
    QElapsedTimer tempo;
    tempo.start();
    const HttpRispostaV1 r =
        Get(QStringLiteral("/accountcard/1000"), {{"format", "json"}, {"filter", "while(true){}"}});
    EXPECT_LT(tempo.elapsed(), 6000);
    EXPECT_EQ(r.status, 400);
    EXPECT_EQ(r.body, "400 Filter error: 'Script timeout'");
}

TEST_F(HttpLibroMastro, interest_and_account_description)
{
    for (const char *tasso : {"10", "-10"}) {
        for (const char *conto : {"1000", "2000", "1020"}) {
            const HttpRispostaV1 r = Get(QStringLiteral("/interest/") + QLatin1String(conto),
                                         {{"rate", QLatin1String(tasso)}});
            EXPECT_EQ(r.header("Content-Type"), QByteArray(HttpContentType::Testo));
            const AccountingCalc calcolo(M::journal(conta));
            AccountingCalcParam param;
            param.filter = QLatin1String(conto);
            QVector<int> righe;
            calcolo.selectRows(param, righe);
            EXPECT_EQ(QString::fromUtf8(r.body),
                      calcolo.interest(param, righe, QLatin1String(tasso)))
                << conto << " " << tasso;
        }
    }
    const HttpRispostaV1 pagina = Get(QStringLiteral("/interest/1000"), {{"format", "json"}});
    EXPECT_EQ(pagina.header("Content-Type"), QByteArray(HttpContentType::Html));

    EXPECT_EQ(Get(QStringLiteral("/accountdescription/Gr=6")).body, "Profit \"and\" loss");
    EXPECT_EQ(Get(QStringLiteral("/accountdescription/1000")).body, "Cash");
    EXPECT_EQ(Get(QStringLiteral("/accountdescription/1000/Opening")).body, "240.00");
    const HttpRispostaV1 nessuno = Get(QStringLiteral("/accountdescription/7777"));
    EXPECT_EQ(nessuno.status, 200);
    EXPECT_TRUE(nessuno.body.isEmpty());
}

TEST_F(HttpLibroMastro, document_page_links_its_contents)
{
    const HttpRispostaV1 r = Get(QString());
    EXPECT_EQ(r.status, 200);
    EXPECT_TRUE(r.body.contains("<title>Document: ledger.ac2")) << r.body.left(400).toStdString();
    const HttpRispostaV1 nessuno = mapper.service(Richiesta(QStringLiteral("/v1/doc/none.ac2")));
    EXPECT_EQ(nessuno.status, 404);
    EXPECT_EQ(nessuno.reason, "404 not found");
}

// The accounting routes over a document that is no accounting.
TEST(HttpSenzaContabilita, accounting_routes_answer_empty)
{
    flextest::Ambiente amb;
    KorCartella *doc = amb.Nuovo(flextest::Crea<FGeneral>());
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(doc->SalvaFile(amb.Percorso(QStringLiteral("simple.ac2")), false, false));
    HttpRequestMapperV1 mapper;
    ASSERT_TRUE(mapper.findDocument(QStringLiteral("simple.ac2")));
    const Caso casi[] = {
        {"/balance/1000", 200, ""},
        {"/balance/1000/opening", 200, ""},
        {"/budget/1000", 200, ""},
        {"/projection/1000", 200, ""},
        {"/interest/1000?rate=10", 200, ""},
        {"/budgetinterest/1000", 200, ""},
        {"/accountdescription/1000", 200, ""},
        {"/startperiod", 200, ""},
        {"/period", 200, ""},
        {"/accounts", 200, "[]"},
        {"/segments", 200, "[]"},
        {"/groups", 200, "[]"},
        {"/vatcodes", 200, "[]"},
    };
    for (const Caso &c : casi) {
        const HttpRispostaV1 r = mapper.service(
            Richiesta(QStringLiteral("/v1/doc/simple.ac2") + QLatin1String(c.percorso)));
        EXPECT_EQ(r.status, c.status) << c.percorso;
        EXPECT_EQ(r.body, QByteArray(c.corpo)) << c.percorso;
    }
    const HttpRispostaV1 scheda = mapper.service(
        Richiesta(QStringLiteral("/v1/doc/simple.ac2/accountcard/1000"), {{"format", "json"}}));
    EXPECT_EQ(scheda.body, "[]");
}

// Accounts and categories of an income and expense accounting.
TEST_F(HttpLibroMastro, an_id_in_accounts_and_categories_is_listed_once_groups_twice)
{
    ParametriNuovaCartella parametri(contbasetest::T(110, 100));
    parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
    KorCartella *cassa = amb.mgr.CreaNuovaCartellaDialogo(parametri, false);
    ASSERT_NE(cassa, nullptr);
    ASSERT_NE(cassa->GetDataUnit(ContBase::ID_TAB_CATEGORIE), nullptr);
    for (int id : {ContBase::ID_TAB_CONTI, ContBase::ID_TAB_CATEGORIE})
        cassa->GetDataUnit(id)->GetRigaList(RigaList::IdListaBase).ClearRighe();
    AmbienteFile::Aggiungi(cassa, ContBase::ID_TAB_CONTI, {{1011, "1000"}, {1012, "Cash"}});
    AmbienteFile::Aggiungi(
        cassa, ContBase::ID_TAB_CONTI, {{1010, "G"}, {1012, "Group of accounts"}});
    AmbienteFile::Aggiungi(cassa, ContBase::ID_TAB_CATEGORIE, {{1011, "1000"}, {1012, "Other"}});
    AmbienteFile::Aggiungi(cassa, ContBase::ID_TAB_CATEGORIE, {{1011, "3000"}, {1012, "Sales"}});
    AmbienteFile::Aggiungi(
        cassa, ContBase::ID_TAB_CATEGORIE, {{1010, "G"}, {1012, "Group of categories"}});
    ASSERT_TRUE(amb.Salva(cassa, QStringLiteral("cash.ac2")));

    const HttpRispostaV1 conti =
        mapper.service(Richiesta(QStringLiteral("/v1/doc/cash.ac2/accounts")));
    EXPECT_EQ(conti.body,
              "[{\"id\":\"1000\", \"descr\":\"Cash\"},{\"id\":\"3000\", \"descr\":\"Sales\"}]");
    const QJsonArray gruppi =
        Json(mapper.service(Richiesta(QStringLiteral("/v1/doc/cash.ac2/groups")))).array();
    ASSERT_EQ(gruppi.size(), 2);
    EXPECT_EQ(gruppi.at(0).toObject().value(QStringLiteral("descr")),
              QStringLiteral("Group of accounts"));
    EXPECT_EQ(gruppi.at(1).toObject().value(QStringLiteral("id")), QStringLiteral("G"));
    amb.mgr.RilasciaCartella(cassa, false);
}

} // namespace
