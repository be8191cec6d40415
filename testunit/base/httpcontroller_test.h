#pragma once

#include <QObject>
#include <QString>

class KorCartella;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// Self-test of the web server and its /v1 API: requests to the running server
// on the loopback address, at the port of the server's settings, over the
// documents of the unit-test folder "unittest/korapp/httpserver/".
class TestHttpController : public QObject
{
    Q_OBJECT

public:
    explicit TestHttpController(QObject *parent = nullptr);

    // The reply body as UTF-8, whatever the status; a reply that does not
    // finish within the request limit fails the current test naming the URL.
    QString getRequest(const QString &url);
    bool putRequest(const QString &url, const QString &data, const QString &contentType);
    bool deleteRequest(const QString &url);
    bool postRequest(const QString &url, const QString &data, const QString &contentType);

    // The limit of one request, in milliseconds.
    static constexpr int kLimiteRichiesta = 10000;

private slots:
    void initTestCase();
    void cleanupTestCase();

    void testServerRunnning();
    void testHandlerDoc();

    void testHandlerDocAccountDescription_data();
    void testHandlerDocBalances_data();
    void testHandlerDocBudget_data();
    void testHandlerDocInterest_data();
    void testHandlerDocProjectionFebruary_data();
    void testHandlerDocProjectionOctober_data();
    void testHandlerDocVatBalances_data();
    void testHandlerDocVatBudget_data();
    void testHandlerDocVatDescription_data();
    void testHandlerDocVatProjectionFebruary_data();
    void testHandlerDocVatProjectionOctober_data();

    void testHandlerDocAccountDescription();
    void testHandlerDocBalances();
    void testHandlerDocBudget();
    void testHandlerDocInterest();
    void testHandlerDocProjectionFebruary();
    void testHandlerDocProjectionOctober();
    void testHandlerDocVatBalances();
    void testHandlerDocVatBudget();
    void testHandlerDocVatDescription();
    void testHandlerDocVatProjectionFebruary();
    void testHandlerDocVatProjectionOctober();

    void testHandlerDocBalanceCard();
    void testHandlerDocBudgetCard();
    void testHandlerDocProjectionCard();
    void testHandlerDocVatCard();

    void testHandlerDocInfo();
    void testHandlerDocPeriod();
    void testHandlerDocPrevious();
    void testHandlerDocTables();
    void testHandlerDocMessages();
    void testHandlerAppData();
    void testHandlerInvalidUrl();
    void testHandlerApiVersion();

private:
    // Sends the request and waits for its end; null with the test failed on a time-out.
    QNetworkReply *Attendi(QNetworkReply *reply, const QString &url);
    QNetworkRequest Richiesta(const QString &url) const;
    void DatiValori(const char *tabella);
    void ProvaCarta(const char *test);
    QString PercorsoDati(const QString &nome) const;

    QNetworkAccessManager *networkManager = nullptr;
    KorCartella *testCartella = nullptr;
    bool serverStartedByTest = false;
    const QString fileName;
    const QString serverUrl;
    const QString apiUrl;
    const QString docUrl;
    // The Content-Type of the last reply.
    QString contentType;
};
