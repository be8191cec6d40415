#pragma once

#include "base/portal/internetportal.h"
#include "base/services/rss2file.h"

// The program's one portal client: the portal's address layout, the news,
// highlights, ads and latest-version downloads with one signal each, portal
// pages and topic help in the browser.
class KorvelPortal : public InternetPortal
{
    Q_OBJECT

public:
    // Created on first call as a child of the Qt application object.
    static KorvelPortal *Instance();

    explicit KorvelPortal(QObject *parent = nullptr);

    // Link kinds of linkUrl and ApriUrl.
    enum {
        LINK_SUPPORT = 1,
        LINK_MANUAL = 2,
        LINK_DOWNLOAD = 3,
        LINK_CONTACTFORM = 8,
        LINK_TEMPLATES = 9,
        LINK_UPDATES = 10
    };

    static QUrl channelUrl(const QString &id);
    static QUrl appsUrl(const QString &name);
    static QUrl appsListUrl();
    static QUrl filtersListUrl();
    static QUrl versionUrl();
    static QUrl adUrl(const QString &first, const QString &second);

    void updateNews();
    void updateHighlights();
    void updateAds();
    void updateLastProgramVersion();

    // The stored feeds as bytes; empty when missing.
    QByteArray readNewsData() const { return readData(QStringLiteral("news")); }
    QByteArray readHighlightsData() const { return readData(QStringLiteral("highlights")); }
    QByteArray readAdsData() const { return readData(QStringLiteral("ads")); }
    // The stored feeds parsed; an empty feed when missing or not XML.
    Rss2File readNews() const { return LeggiFeed(readNewsData()); }
    Rss2File readHighlights() const { return LeggiFeed(readHighlightsData()); }
    Rss2File readAds() const { return LeggiFeed(readAdsData()); }
    static Rss2File LeggiFeed(const QByteArray &dati);
    // Whether the last news or highlights download brought a new feed.
    bool newsSucceeded() const;
    bool highlightsSucceeded() const;
    // The stored version text (byte-order mark honoured); empty when missing.
    QString readLastProgramVersion() const;
    // Removes the four stored files; true when every removal succeeds.
    bool clearCache();

    // The redirect page with "cmd" (the link text; "home" for other kinds) and "sno".
    static QUrl linkUrl(int kind);
    static bool ApriUrl(int kind);
    // help/<short name>/topic/<topic> below the portal base, both in lower case,
    // with "hds" when hds is not empty.
    static QUrl topicUrl(const QString &topic, const QString &hds);
    // topicUrl with "dtp" after "hds" when dtp is not empty, opened in the browser.
    static bool showHelpTopic(const QString &topic, const QString &hds, const QString &dtp);
    static void addAdQuery(QUrl &url, const QString &id, int first, int second);
    static bool openAd(const QString &id, int first, int second);

signals:
    void adsUpdated();
    void lastProgramVersionUpdated();
    void highlightsUpdated();
    void newsUpdated();

protected slots:
    void notifyUpdateFinished(QString id) override;
};
