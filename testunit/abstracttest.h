#pragma once

#include <QChar>
#include <QList>
#include <QObject>
#include <QString>

// Base of the test drivers: puts the shared international settings into a
// fixed state for a test and restores them afterwards.
class AbstractTest : public QObject
{
    Q_OBJECT
public:
    explicit AbstractTest(int kind);
    AbstractTest(const QString &name, int kind);

    virtual void RunTest() = 0;
    // Saves the six shared fields and writes the fixed test values. A second
    // call before a restore keeps the values saved by the first.
    virtual void SetTestLocaleSettings();
    virtual void RestoreLocaleSettings();

    void SetKind(int kind);
    int GetKind() const { return m_kind; }
    QList<int> GetKinds() const { return m_kinds; }
    QString GetName() const { return m_name; }

private:
    struct Impostazioni
    {
        QChar listSeparator;
        QString dateFormat;
        QChar groupSeparator;
        QChar decimalPoint;
        QChar filler;
        int currencyDigits = 0;
    };

    Impostazioni m_saved;
    bool m_salvate = false;
    int m_kind = 0;
    QList<int> m_kinds;
    QString m_name;
};
