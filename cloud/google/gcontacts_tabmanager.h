#pragma once

#include "base/table/rigalist.h"
#include "cloud/google/gcontacts_xmlparser.h"
#include "cloud/google/googleconnections.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>

class KDTabDati;
class QWidget;

// Synchronises the address book's contacts and groups tables with one Google
// account: download and merge, send of the local changes (shown first in the
// commit dialog when asked), deletion of everything the address book put at
// Google. Signs in on demand; Finished closes every operation that completed.
class GContacts_TabManager : public QObject
{
    Q_OBJECT

public:
    GContacts_TabManager(QWidget *genitore,
                         KDTabDati *contatti,
                         KDTabDati *gruppi,
                         const QString &email);
    // For the self-test: no parent widget; the configured test account
    // ("TestAccount") signs in at once with the default refresh token.
    GContacts_TabManager(KDTabDati *contatti, KDTabDati *gruppi, const QString &email);

    QString AccountEmail() const { return parser.Account(); }
    // Forgets the synchronisation state, then downloads everything.
    void StartFullDownload();
    // An operation is waiting for sign-in or replies.
    bool IsOccupato() const { return m_operazione != Nessuna; }
    GContactsConnections &GetConnections() { return connections; }
    GContacts_XmlParser &GetParser() { return parser; }

public slots:
    void StartDownload();
    void StartSend(bool showDlgChanges = true);
    void DeleteAll();

signals:
    void Finished();

protected slots:
    void GoogleConnectionError(QString error);
    void GoogleParserError(QString error, int nRiga, int ncd);
    void GoogleGotReply(int type, QString strReply);

private:
    enum Operazione { Nessuna, Scarica, Invia, Cancella };
    // False when another operation is under way (and says so).
    bool Inizia(Operazione operazione);
    // True with a token; otherwise the sign-in is started and resumes the slot.
    bool Connesso(void (GContacts_TabManager::*riprendi)());
    void RiprendiInvio() { StartSend(false); }
    void InviaGruppi();
    // The group stage done: its replies applied, the contact feeds sent.
    void FaseContatti(const QStringList &risposteGruppi);
    void Termina(bool conFinished);
    void RegistraUndo();
    QString Impostazione(const QString &chiave) const;
    void ScriviImpostazione(const QString &chiave, const QString &valore);

    QHash<int, QString> replies;
    QStringList pending;
    KDTabDati *contactsTable;
    KDTabDati *groupsTable;
    RigaList rowsToSend;
    bool sendInProgress = false;
    bool errorsOccurred = false;
    int groupRepliesOutstanding = 0;
    int contactRepliesOutstanding = 0;
    GContacts_XmlParser parser;
    GContactsConnections connections;
    QPointer<QWidget> m_genitore;
    Operazione m_operazione = Nessuna;
    QMetaObject::Connection m_login;
};
