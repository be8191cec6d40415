/*
 * Drives one operation at a time (download, send or delete), with m_operazione saying which. Each
 * start slot may run twice: Connesso finds no token, starts the sign-in and has the slot called
 * again when it is done. A download waits for both the groups and the contacts feed before the
 * parser touches a table. Send and delete share a two-stage path: InviaGruppi posts the group
 * batches, and when the last reply is in, FaseContatti applies them and posts the contact batches.
 * Termina resets the shared state however the operation ends.
 */
#include "cloud/google/gcontacts_tabmanager.h"

#include "base/document/korcartella.h"
#include "base/services/idialoghi.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "cloud/google/impostazionigoogle.h"
#include "cloud/idialoghicloud.h"
#include "system/apptext.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>
#include <QWidget>

namespace {

const QString kSezione = QLatin1String(GContacts_XmlParser::SEZIONE);
const QString kSottosezione = QLatin1String(GContacts_XmlParser::SOTTOSEZIONE);
const QString kLastUpdate = QStringLiteral("lastUpdateDate");

} // namespace

GContacts_TabManager::GContacts_TabManager(QWidget *genitore,
                                           KDTabDati *contatti,
                                           KDTabDati *gruppi,
                                           const QString &email)
    : contactsTable(contatti)
    , groupsTable(gruppi)
    , parser(contatti, gruppi, email)
    , connections(genitore, email)
    , m_genitore(genitore)
{
    connect(&parser,
            &GContacts_XmlParser::sigParseError,
            this,
            &GContacts_TabManager::GoogleParserError);
    connect(&connections,
            &GoogleConnections::sigErrorOccured,
            this,
            &GContacts_TabManager::GoogleConnectionError);
    connect(&connections,
            &GContactsConnections::sigGotReply,
            this,
            &GContacts_TabManager::GoogleGotReply);
    // A setting that cannot be read is created empty; one that exists is left alone, so the state
    // of earlier synchronisations survives a new manager.
    for (const QString &chiave :
         {QStringLiteral("email"), kLastUpdate, QStringLiteral("RegisteredIds")}) {
        QString valore;
        KorCartella *cartella = contactsTable->GetDocumento();
        if (cartella && !cartella->LeggiImpostazione(&valore, kSezione, kSottosezione, chiave))
            cartella->ScriviImpostazione(QString(), kSezione, kSottosezione, chiave);
    }
}

GContacts_TabManager::GContacts_TabManager(KDTabDati *contatti,
                                           KDTabDati *gruppi,
                                           const QString &email)
    : GContacts_TabManager(nullptr, contatti, gruppi, email)
{
    // Without the isEmpty test, an empty email would match an unset test account and sign in with
    // the default token.
    const QString prova = ImpostazioniGoogle::Correnti().testAccount;
    if (!prova.isEmpty() && email == prova)
        connections.loginWithDefaultToken();
}

QString GContacts_TabManager::Impostazione(const QString &chiave) const
{
    QString valore;
    if (KorCartella *cartella = contactsTable->GetDocumento())
        cartella->LeggiImpostazione(&valore, kSezione, kSottosezione, chiave);
    return valore;
}

void GContacts_TabManager::ScriviImpostazione(const QString &chiave, const QString &valore)
{
    if (KorCartella *cartella = contactsTable->GetDocumento())
        cartella->ScriviImpostazione(valore, kSezione, kSottosezione, chiave);
}

bool GContacts_TabManager::Inizia(Operazione operazione)
{
    // The same operation is let through, because the sign-in resumes by calling the start slot
    // again while m_operazione is already set.
    if (m_operazione != Nessuna && m_operazione != operazione) {
        ToolMgr::GetDialoghi()->critical(tr("Another Google operation is still waiting for its "
                                            "replies. Try again when it has ended."));
        return false;
    }
    m_operazione = operazione;
    return true;
}

bool GContacts_TabManager::Connesso(void (GContacts_TabManager::*riprendi)())
{
    // A resumed slot passes here again and drops its own connection, so a later sigLoginDone does
    // not start the operation a second time.
    disconnect(m_login);
    if (connections.hasAccessToken())
        return true;
    // Connected before login() is called, so that the signal is not missed even if it comes during
    // the call.
    m_login = connect(&connections, &GoogleConnections::sigLoginDone, this, riprendi);
    connections.login();
    return false;
}

void GContacts_TabManager::StartFullDownload()
{
    // The stored date has to go too: StartDownload reads it back into the parser, which would undo
    // the effect of Reset() and lead to a merge instead of a full load.
    ScriviImpostazione(kLastUpdate, QString());
    parser.Reset();
    StartDownload();
}

void GContacts_TabManager::StartDownload()
{
    if (!Inizia(Scarica))
        return;
    errorsOccurred = false;
    if (!Connesso(&GContacts_TabManager::StartDownload))
        return;
    // A feed left from an earlier run must not be paired with a new one.
    replies.clear();
    const QString ultimo = Impostazione(kLastUpdate);
    parser.SetLastUpdate(ultimo);
    connections.downloadGroups();
    connections.downloadContacts(QDateTime::fromString(ultimo, Qt::ISODate));
}

void GContacts_TabManager::StartSend(bool showDlgChanges)
{
    if (!Inizia(Invia))
        return;
    errorsOccurred = false;
    // True only on the first pass. After the sign-in RiprendiInvio comes back with sendInProgress
    // set, so the rows already confirmed are sent and the user is not asked twice.
    if (!sendInProgress) {
        rowsToSend = parser.CollectChanges();
        if (showDlgChanges) {
            // The dialog works on a copy, which replaces rowsToSend only when it is accepted. On
            // refusal the operation ends here, before any sign-in or request.
            RigaList righe = rowsToSend;
            const Vista vista = contactsTable->GetListaViste().GetVista(
                contactsTable->GetListaViste().GetNrVistaCorrente());
            if (!IDialoghiCloud::Get()->ChiediCommitGoogle(
                    righe, groupsTable->GetRighe(), vista, m_genitore)) {
                rowsToSend.Clear();
                m_operazione = Nessuna;
                return;
            }
            rowsToSend = righe;
        }
    }
    sendInProgress = true;
    if (!Connesso(&GContacts_TabManager::RiprendiInvio))
        return;
    pending = parser.BuildGroupFeeds(rowsToSend);
    InviaGruppi();
}

void GContacts_TabManager::DeleteAll()
{
    if (!Inizia(Cancella))
        return;
    errorsOccurred = false;
    // The token is checked before any row is removed, so a sign-in that never completes leaves the
    // table as it was.
    if (!Connesso(&GContacts_TabManager::DeleteAll))
        return;
    // The local rows go as one undo step.
    const int numero = contactsTable->GetNumeroRighe();
    if (numero > 0) {
        if (KorCartella *cartella = contactsTable->GetDocumento())
            cartella->EliminaRighe(contactsTable, 0, numero, true);
        else
            contactsTable->RigheCancella(0, numero);
    }
    // Must follow the removal: a contact that is still registered but has no row left is what
    // CollectChanges reports as a deletion.
    rowsToSend = parser.CollectChanges();
    pending = parser.BuildGroupDeleteFeeds();
    InviaGruppi();
}

void GContacts_TabManager::InviaGruppi()
{
    groupRepliesOutstanding = 0;
    if (pending.isEmpty()) {
        FaseContatti(QStringList());
        return;
    }
    // pending changes its role here. Up to now it held the feeds to send; from now on
    // GoogleGotReply collects the replies in it, hence the local copy and the clear. The counter
    // is set before the first send, so a quick reply finds it right.
    const QStringList feed = pending;
    pending.clear();
    groupRepliesOutstanding = feed.size();
    for (const QString &f : feed)
        connections.sendGroupsBatch(f);
}

void GContacts_TabManager::RegistraUndo()
{
    if (KorCartella *cartella = contactsTable->GetDocumento())
        cartella->RegistraUndoDocumento(AppText(AppText::UNDO_RIGHEIMPORTA));
}

void GContacts_TabManager::Termina(bool conFinished)
{
    // All state is reset before Finished is emitted, so a receiver can start the next operation
    // straight from its slot. With conFinished false the operation ends without the signal.
    sendInProgress = false;
    pending.clear();
    replies.clear();
    rowsToSend.Clear();
    groupRepliesOutstanding = 0;
    contactRepliesOutstanding = 0;
    m_operazione = Nessuna;
    disconnect(m_login);
    if (conFinished)
        emit Finished();
}

void GContacts_TabManager::GoogleGotReply(int type, QString strReply)
{
    // Replies that come in after the operation has ended, for example those of other batches after
    // an error, are dropped.
    if (m_operazione == Nessuna)
        return;
    // A failed request comes back empty: the operation ends with a message
    // instead of waiting for ever.
    if (strReply.isEmpty()) {
        GoogleConnectionError(tr("The server sent an empty reply."));
        return;
    }
    if (type == GContactsConnections::CONTACTS_FEED || type == GContactsConnections::GROUPS_FEED) {
        // The two feeds may arrive in either order; the first is kept until the other is there.
        replies.insert(type, strReply);
        if (replies.value(GContactsConnections::CONTACTS_FEED).isEmpty()
            || replies.value(GContactsConnections::GROUPS_FEED).isEmpty())
            return;
        RegistraUndo();
        // Groups go first, because the contact entries are converted with the rows of the groups
        // table.
        parser.ReadGroupsFeed(replies.value(GContactsConnections::GROUPS_FEED));
        parser.ReadContactsFeed(replies.value(GContactsConnections::CONTACTS_FEED));
        // After a feed that was refused or did not parse, the parser still holds the old date, so
        // the next download asks from the same point again.
        ScriviImpostazione(kLastUpdate, parser.LastUpdate());
        contactsTable->NotifyViewEndResetTable(true);
        groupsTable->NotifyViewEndResetTable(true);
        Termina(true);
        return;
    }
    if (type == GContactsConnections::GROUPS_BATCH) {
        pending.append(strReply);
        // With three batches the counter goes 3, 2, 1, 0, and only the third reply moves on to the
        // contacts.
        if (--groupRepliesOutstanding > 0)
            return;
        const QStringList risposte = pending;
        pending.clear();
        FaseContatti(risposte);
        return;
    }
    pending.append(strReply);
    if (--contactRepliesOutstanding > 0)
        return;
    RegistraUndo();
    const QStringList risposte = pending;
    pending.clear();
    for (const QString &r : risposte)
        parser.ReadContactsBatchReply(r);
    if (MsgMgr *msg = ToolMgr::GetMsgMgr())
        msg->AggiungiMsgTestoCartella(errorsOccurred ? tr("Contacts sent with errors.")
                                                     : tr("Contacts sent successfully."),
                                      contactsTable,
                                      -1,
                                      0);
    Termina(true);
}

void GContacts_TabManager::FaseContatti(const QStringList &risposteGruppi)
{
    {
        for (const QString &r : risposteGruppi)
            parser.ReadGroupsBatchReply(r);
        // GoogleParserError sets the flag while the replies are read, so the test comes after the
        // loop. A failed group stage ends the operation with no contact sent.
        if (errorsOccurred) {
            Termina(false);
            return;
        }
        const QStringList feed = parser.BuildContactFeeds(rowsToSend);
        rowsToSend.Clear();
        contactRepliesOutstanding = 0;
        // With no contact feed no reply would ever come to close the operation, so it is closed
        // here as completed.
        if (feed.isEmpty()) {
            Termina(true);
            return;
        }
        contactRepliesOutstanding = feed.size();
        for (const QString &f : feed)
            connections.sendContactsBatch(f);
    }
}

void GContacts_TabManager::GoogleParserError(QString error, int nRiga, int ncd)
{
    // The parser passes -1 for row and field when the error concerns a whole feed. The error is
    // only recorded here; the operation goes on, and the code that started the parsing decides
    // what follows.
    if (MsgMgr *msg = ToolMgr::GetMsgMgr())
        msg->AggiungiMsgTestoCartella(error, contactsTable, nRiga, ncd);
    errorsOccurred = true;
}

void GContacts_TabManager::GoogleConnectionError(QString error)
{
    // A box cannot be shown from a worker thread.
    if (QThread::currentThread() == qApp->thread())
        ToolMgr::GetDialoghi()->critical(error);
    else
        qWarning().noquote() << error;
    // The operation cannot complete: its state goes, so a later one starts afresh.
    Termina(false);
}
