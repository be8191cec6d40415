#pragma once

#include "cloud/cloudbase.h"

#include <QSslConfiguration>
#include <QString>

// Asks the public volumes service for books matching the search terms and
// hands the raw JSON reply to its owner. The owner's dynamic properties set on
// this object before sendQuery travel with the request: when sigResponse
// comes they are again those of the request answered, with "url" its address
// and "error" the reply's network error (0 on success).
class GoogleBooks : public CloudBase
{
    Q_OBJECT

public:
    enum TipoTermine : int {
        TESTO = 0,
        TITOLO = 1,
        AUTORE = 2,
        EDITORE = 3,
        NESSUNO = 4,
        ISBN = 5,
        LCCN = 6,
        OCLC = 7,
    };

    explicit GoogleBooks(QObject *parent = nullptr);

    void clearQuery() { query.clear(); }
    void addSearchTerm(int kind, const QString &text);
    QString getQuery() const { return query; }
    // Nothing is sent without a query or without the service's address.
    void sendQuery();
    bool IsConfigurato() const { return !volumesUrl.isEmpty(); }

    QString getVolumesUrl() const { return volumesUrl; }
    void setVolumesUrl(const QString &url) { volumesUrl = url; }
    void setSslConfiguration(const QSslConfiguration &configuration);

signals:
    void sigResponse(QString body);

protected slots:
    void replyFinished(QNetworkReply *reply) override;

private:
    QString query;
    QString volumesUrl;
    QSslConfiguration m_ssl;
    bool m_sslImpostata = false;
};
