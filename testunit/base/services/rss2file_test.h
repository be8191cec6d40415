#pragma once

#include <QDomDocument>
#include <QObject>

// Self-tests of the RSS 2.0 reader over a small feed in the test folder
// ("unittest/rss/feed.xml"): two items, the first with two categories and an
// enclosure, the second dated across midnight UTC.

class TestRss2Enclosure : public QObject
{
    Q_OBJECT

private slots:
    void testLoad();
};

class TestRss2Item : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void testLoad();
    void testLoadCString();
    void testBelongToCategory();

private:
    QDomDocument m_feed;
};

class TestRss2Channel : public QObject
{
    Q_OBJECT

private slots:
    void testLoad();
};

class TestRss2File : public QObject
{
    Q_OBJECT

private slots:
    void testLoad();
};
