#pragma once

#include <QList>
#include <QObject>
#include <QString>

// Self-test of the (key, value) pair model of the dialogs' lists: filling,
// look-ups, copying, columns and display data.
class TestKorPairModel : public QObject
{
    Q_OBJECT

private:
    struct Valore
    {
        QString key;
        QString value;
        bool selezionato;
    };
    QList<Valore> testValues;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void testKorGetPair();
    void testKorFillContCampo();
    void testKorFillListaCc();
    void testKorFindRowFromKey();
    void testKorFindRowFromValue();
    void testKorSetPairs();
    void testColumnCount();
    void testData();
};
