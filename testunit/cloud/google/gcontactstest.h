#pragma once

#include "base/table/tiporiga.h"
#include "testunit/scopedcartella.h"

#include <QObject>
#include <QString>
#include <QThread>

class GContacts_TabManager;
class KDTabDati;

// Runs one step of the contacts synchronisation per start, in its own
// thread: the test address book, its tables and the manager are made, used
// and released there.
class GoogleThread : public QThread
{
    Q_OBJECT

public:
    enum Operazione {
        ScaricaTutto = 0,
        SvuotaEInvia = 1,
        AggiornaNome = 2,
        InviaRigaTest = 3,
        CancellaTutto = 4,
        // Releases the address book and the manager; the worker's last step.
        Rilascia = 5
    };

    explicit GoogleThread(QObject *parent = nullptr);
    ~GoogleThread() override;

    void SetOperazione(int operazione) { m_operazione = operazione; }
    // The account that the address book synchronises with.
    void SetAccount(const QString &email) { m_account = email; }
    // The last run's operation ended with the manager's Finished.
    bool IsRiuscita() const { return m_riuscita; }
    // Why the last run's operation did not finish, when it did not.
    QString GetErrore() const { return m_errore; }
    bool HasRubrica() const { return m_contatti != nullptr; }

    // A copy of the contacts table's last row; an empty row for an empty table.
    TipoRiga LastContactRow() const;
    KDTabDati *GetGruppi() const { return m_gruppi; }

    // Every synchronised column holds its own column's name, but for the
    // multi-valued, date and gender fields; perInvio gives the values of a
    // row about to be sent.
    static TipoRiga MakeTestContactRow(bool perInvio);

public slots:
    void operationFinished();

protected:
    void run() override;

private:
    bool OpenTestBook();
    void Errore(const QString &testo);
    void Svuota(KDTabDati *tabella);
    void AggiungiRigaTest();

    int m_operazione = ScaricaTutto;
    QString m_account;
    ScopedCartella m_rubrica;
    GContacts_TabManager *m_manager = nullptr;
    KDTabDati *m_contatti = nullptr;
    KDTabDati *m_gruppi = nullptr;
    bool m_riuscita = false;
    QString m_errore;
};

// The contacts synchronisation: the row conversion offline, then download,
// delete, send and update against an account reserved for tests. The
// account, its refresh token and the service addresses come from the
// variables KORVEL_GCONTACTS_TEST_ACCOUNT, _REFRESH_TOKEN, _ACCOUNTS_URL,
// _CONTACTS_URL, _CLIENT_ID and _CLIENT_SECRET, else from the program's
// Google settings; without an account or a token the network test skips.
class TestGContacts : public QObject
{
    Q_OBJECT

public:
    explicit TestGContacts(QObject *parent = nullptr);
    ~TestGContacts() override;

    // Empty when both rows agree on every synchronised column; otherwise A's
    // value of the first column that differs, " at element " and its id.
    static QString CompareRows(const TipoRiga &a, const TipoRiga &b);
    QString CompareXmlWithRow(const QString &xml, const TipoRiga &riga) const;

signals:
    void addResult(QString value, QString key2, QString key3);

private slots:
    void TestRigaConverter();
    void TestConnectivity();

private:
    // Starts the step and waits at most 30 s for it.
    bool Esegui(int operazione);
    void Ferma();

    GoogleThread m_thread;
};
