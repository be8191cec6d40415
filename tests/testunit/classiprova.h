#pragma once

#include <QObject>
#include <QString>

// Self-test classes of the program built for the runner's tests.

// Passes, announces one result and skips one function.
class ProvaSuperata : public QObject
{
    Q_OBJECT
signals:
    void addResult(const QString &value, const QString &key2, const QString &key3);
private slots:
    void somma();
    void saltata();
};

// One failed comparison while a test document is open, then a check that
// the document was given back.
class ProvaFallita : public QObject
{
    Q_OBJECT
private slots:
    void confronto();
    void documentoRilasciato();
};

// Announces the opening balances of a double-entry test file.
class ProvaSaldi : public QObject
{
    Q_OBJECT
signals:
    void addResult(const QString &value, const QString &key2, const QString &key3);
private slots:
    void saldi();
};

// Its second function throws: Qt Test ends the class there.
class ProvaInterrotta : public QObject
{
    Q_OBJECT
private slots:
    void prima();
    void interrotta();
    void dopo();
};

// Its second function takes a minute: a run to kill in the middle.
class ProvaLenta : public QObject
{
    Q_OBJECT
private slots:
    void prima();
    void lenta();
    void dopo();
};

// The test file below the unit-test folder.
QString FileSaldi();
void RegistraClassiProva();
