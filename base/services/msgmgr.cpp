/*
 * Keeps the messages in memory in order of growing id and reports them by signal, beep and dialog.
 * Messages built by Crea or by the caller go to Aggiungi, which stores them, indexes them by
 * document, table and row, emits the signals and, in the GUI thread, goes on to Avvisa. The mutex
 * covers the list, the index and the id counter; signals and hooks run with it released, so a slot
 * may read the list. The dialog, sound and gathering state is outside the mutex, and adding from
 * another thread never reaches it.
 */
#include "base/services/msgmgr.h"

#include "base/services/senzautente.h"
#include "base/services/toolmgr.h"
#include "system/apptext.h"
#include "system/textdef.h"

#include <QApplication>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <utility>

namespace {
const MsgContesto *g_contesto = nullptr;

// Without an application object the answer is false, so a message added before it exists is listed
// without beep or dialog.
bool InThreadGui()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

QString Parola(int appTextId)
{
    return AppText(appTextId).GetTextProgramma();
}
} // namespace

const MsgContesto *MsgContesto::Corrente()
{
    return g_contesto;
}

// The pointer is kept as given, so whoever sets it has to set null again before the object is
// destroyed.
void MsgContesto::SetCorrente(const MsgContesto *contesto)
{
    g_contesto = contesto;
}

// With file "a", heading "Conti", riga 4 and a column named "Data", the location reads "[a, Conti:
// R 5, C Data] ", where R and C stand for the translated words for row and column.
QString MsgItem::GetTestoCompleto(bool conNomeFile, bool dueRighe) const
{
    const MsgContesto *c = MsgContesto::Corrente();
    // The table may be closed by now and its pointer stale, so this question comes first; the
    // other questions about the table are asked only when the answer is true.
    const bool tabellaAperta = c != nullptr && dataUnit != nullptr && c->IsDataUnitAperta(dataUnit);
    QString luogo;
    if (conNomeFile && c != nullptr) {
        // A document that is closed or was not given falls back to the one the answerer finds for
        // the table, provided the table is still open.
        if (cartella != nullptr && c->IsCartellaAperta(cartella))
            luogo = c->GetNomeFileProposto(cartella);
        else if (tabellaAperta)
            luogo = c->GetNomeFileProposto(c->GetCartella(dataUnit));
    }
    QString risultato;
    if (tabellaAperta) {
        const QString campo = c->GetNomeCampo(dataUnit, colonna);
        if (!luogo.isEmpty())
            luogo += QLatin1String(", ");
        const QString intestazione = c->GetIntestazione(dataUnit);
        luogo += intestazione.isEmpty() ? c->GetNome(dataUnit) : intestazione;
        if (riga >= 0 || colonna > 0)
            luogo += QLatin1String(": ");
        // Rows are stored from 0 and shown from 1; -1 means no row and prints nothing.
        if (riga >= 0) {
            luogo += Parola(AppText::SEGNORIGA) + QLatin1Char(' ') + QString::number(riga + 1);
            if (!campo.isEmpty())
                luogo += QLatin1String(", ");
        }
        if (!campo.isEmpty())
            luogo += Parola(AppText::SEGNOCOL) + QLatin1Char(' ') + campo;
        if (!luogo.isEmpty())
            risultato = QLatin1Char('[') + luogo + QLatin1String("] ");
    } else {
        // With no open table to name, the row follows the brackets instead of standing inside
        // them: "[a] R 5 ".
        if (!luogo.isEmpty())
            risultato = QLatin1Char('[') + luogo + QLatin1String("] ");
        if (riga >= 0)
            risultato += Parola(AppText::SEGNORIGA) + QLatin1Char(' ') + QString::number(riga + 1)
                         + QLatin1Char(' ');
    }
    if (!testoExtra.isEmpty()) {
        risultato += QLatin1Char('"') + testoExtra + QLatin1Char('"');
        risultato += dueRighe ? QStringLiteral("\r\n") : QStringLiteral(" ");
    }
    return risultato + testo;
}

MsgMgr::MsgMgr()
    : m_beep([] { QApplication::beep(); })
{
    // Avvisa measures from here too, so a message in the first 500 ms of the list's life does not
    // beep.
    m_timer.start();
}

// Forced, because a continuous log would otherwise turn the clearing down; receivers still
// connected get a last MessagesCleared.
MsgMgr::~MsgMgr()
{
    ClearList(true);
}

MsgItem MsgMgr::Crea(const QString &helpId,
                     const QString &testo,
                     const QString &testoExtra,
                     KorCartella *cartella,
                     KorDataUnit *dataUnit,
                     int riga,
                     int colonna,
                     int tipo) const
{
    MsgItem msg;
    msg.cartella = cartella;
    // The document becomes part of the row key, so ClearList with document, table and row finds
    // messages that were added with the table alone. The table is looked up without asking whether
    // it is open, so it must be alive when the message is added. With no answerer the document
    // stays null.
    if (cartella == nullptr && dataUnit != nullptr && MsgContesto::Corrente() != nullptr)
        msg.cartella = MsgContesto::Corrente()->GetCartella(dataUnit);
    msg.dataUnit = dataUnit;
    msg.riga = riga;
    msg.colonna = colonna;
    msg.testoExtra = testoExtra;
    msg.testo = testo;
    msg.helpId = helpId;
    msg.tipo = tipo;
    return msg;
}

void MsgMgr::Aggiungi(const MsgItem &msg, bool conDialogo)
{
    QList<qulonglong> tolti;
    qulonglong id = 0;
    {
        QMutexLocker lock(&m_mutex);
        // At 30000 messages the oldest one, which has the lowest id, goes first, so the new one
        // brings the count back to 30000.
        while (!m_messaggi.empty() && m_messaggi.size() >= std::size_t(kMaxMessaggi)) {
            tolti.append(m_messaggi.begin()->first);
            Togli(m_messaggi.begin());
        }
        // Ids start at 1 and are not reused, even after a clear, so an id held by a receiver can't
        // come to mean another message.
        id = ++m_ultimoId;
        m_messaggi.emplace_hint(m_messaggi.end(), id, msg);
        m_perRiga[ChiaveRiga{msg.cartella, msg.dataUnit, msg.riga}].push_back(id);
    }
    // Emitted after the lock is released: the mutex is not recursive, and a directly connected
    // slot that calls GetMessaggio would wait for itself forever. The dropped messages can no
    // longer be fetched at this point.
    for (qulonglong t : tolti)
        emit MessageDeleted(t);
    emit MessageAdded(id);
    // Work for a web client shows the message in the pane only.
    if (InThreadGui() && !SenzaUtente::Attivo())
        Avvisa(msg, conDialogo);
}

void MsgMgr::AggiungiMsg(const MsgItem &msg)
{
    Aggiungi(msg, true);
}

void MsgMgr::AggiungiMsgSoloPannello(const MsgItem &msg)
{
    Aggiungi(msg, false);
}

void MsgMgr::Avvisa(const MsgItem &msg, bool conDialogo)
{
    if (m_suonoOn) {
        // The timer restarts at each message, beep or not, so a steady stream beeps once and then
        // stays silent until a gap of more than 500 ms. After a quiet spell, messages at 0, 300,
        // 600 and 1200 ms beep at 0 and at 1200.
        const qint64 trascorsi = m_timer.restart();
        if (trascorsi > kIntervalloBeepMs && m_beep)
            m_beep();
    }
    if (!conDialogo || !m_displayOn || m_senzaDialoghi || !m_dialogo)
        return;
    // Tested after the switches, so a message that would show no box is not kept back or counted
    // in the summary.
    if (m_raccolte > 0) {
        m_raccolti.append(msg);
        return;
    }
    MostraDialogo(msg);
}

void MsgMgr::MostraDialogo(const MsgItem &msg)
{
    // The switches are tested again because they may have changed while a gathering held the
    // message back. A true answer from the dialog means no more warnings, and the display stays
    // off until SetMsgDisplay turns it on.
    if (m_displayOn && !m_senzaDialoghi && m_dialogo && m_dialogo(msg)) {
        m_displayOn = false;
        emit MsgDisplayChanged(false);
    }
}

// Gatherings nest by counting. Calls from other threads are ignored here and in FineRaccolta, so
// the counter needs no lock.
void MsgMgr::IniziaRaccolta()
{
    if (InThreadGui())
        ++m_raccolte;
}

void MsgMgr::FineRaccolta()
{
    // The order of the tests matters: zero is checked before the decrement, so an extra call can't
    // push the counter below zero, and an inner gathering only counts down.
    if (!InThreadGui() || m_raccolte == 0 || --m_raccolte > 0)
        return;
    // The kept messages are taken out before a box opens. The box is modal, so a new gathering can
    // start and fill the list while it is showing.
    const QList<MsgItem> raccolti = std::exchange(m_raccolti, {});
    if (raccolti.size() == 1) {
        MostraDialogo(raccolti.first());
    } else if (raccolti.size() > 1) {
        MsgItem riepilogo;
        // The default row 0 would read as the first row in GetTestoCompleto. The summary goes to
        // the dialog only and is never added to the list.
        riepilogo.riga = -1;
        riepilogo.tipo = 2;
        riepilogo.testo = tr("%1 warnings, see Messages").arg(raccolti.size());
        MostraDialogo(riepilogo);
    }
}

// The list is looked up once, so the end reaches the same list as the start; that list must
// outlive this object. Create and destroy the object in the same thread, otherwise the count goes
// out of step.
MsgMgrRaccolta::MsgMgrRaccolta()
    : m_msgMgr(ToolMgr::GetMsgMgr())
{
    if (m_msgMgr)
        m_msgMgr->IniziaRaccolta();
}

MsgMgrRaccolta::~MsgMgrRaccolta()
{
    if (m_msgMgr)
        m_msgMgr->FineRaccolta();
}

// The wording is fetched here and stored as a string, so a listed message keeps the language it
// was added in.
void MsgMgr::AggiungiDaTesto(const TextDef &text,
                             const QString &testoExtra,
                             KorCartella *cartella,
                             KorDataUnit *dataUnit,
                             int riga,
                             int colonna,
                             int tipo)
{
    AggiungiMsg(Crea(text.GetHelpIdErrore(),
                     text.GetTextProgramma(),
                     testoExtra,
                     cartella,
                     dataUnit,
                     riga,
                     colonna,
                     tipo));
}

// Row -1 and column 0 mean no position; row 0 would point at the first row.
void MsgMgr::AggiungiMsgTesto(const QString &testo, KorCartella *cartella)
{
    AggiungiMsg(Crea(QString(), testo, QString(), cartella, nullptr, -1, 0, 1));
}

void MsgMgr::AggiungiMsgScript(KorCartella *cartella,
                               KorDataUnit *dataUnit,
                               int riga,
                               int colonna,
                               const QString &testoExtra,
                               const QString &testo,
                               const QString &idMsg)
{
    // The script's message id takes the place of the help id, so GetHelpOnMessage hands it to the
    // help hook.
    AggiungiMsg(Crea(idMsg, testo, testoExtra, cartella, dataUnit, riga, colonna, 1));
}

void MsgMgr::AggiungiMsgTestoCartella(const QString &testo,
                                      KorDataUnit *dataUnit,
                                      int riga,
                                      int colonna)
{
    // The null document makes Crea look up the one that owns the table.
    AggiungiMsg(Crea(QString(), testo, QString(), nullptr, dataUnit, riga, colonna, 1));
}

void MsgMgr::AggiungiMsgTestoId(const QString &testo,
                                const QString &testoExtra,
                                KorCartella *cartella)
{
    AggiungiMsg(Crea(QString(), testo, testoExtra, cartella, nullptr, -1, 0, 1));
}

void MsgMgr::AggiungiMsgTestoRiga(
    const QString &testo, const QString &testoExtra, KorDataUnit *dataUnit, int riga, int colonna)
{
    AggiungiMsg(Crea(QString(), testo, testoExtra, nullptr, dataUnit, riga, colonna, 1));
}

void MsgMgr::AggiungiMsgHelpId(const QString &helpId,
                               const QString &testo,
                               const QString &testoExtra,
                               KorCartella *cartella)
{
    AggiungiMsg(Crea(helpId, testo, testoExtra, cartella, nullptr, -1, 0, 1));
}

void MsgMgr::AggiungiMsgHelpIdRiga(const QString &helpId,
                                   const QString &testo,
                                   const QString &testoExtra,
                                   KorDataUnit *dataUnit,
                                   int riga,
                                   int colonna)
{
    AggiungiMsg(Crea(helpId, testo, testoExtra, nullptr, dataUnit, riga, colonna, 1));
}

void MsgMgr::AggiungiMsgCartella(const TextDef &text, KorCartella *cartella)
{
    AggiungiDaTesto(text, QString(), cartella, nullptr, -1, 0, 1);
}

void MsgMgr::AggiungiMsgRecord(const TextDef &text, KorDataUnit *dataUnit, int riga, int colonna)
{
    AggiungiDaTesto(text, QString(), nullptr, dataUnit, riga, colonna, 1);
}

void MsgMgr::AggiungiMsgTestoExtra(const TextDef &text,
                                   const QString &testoExtra,
                                   KorCartella *cartella)
{
    AggiungiDaTesto(text, testoExtra, cartella, nullptr, -1, 0, 1);
}

void MsgMgr::AggiungiMsgRiga(
    const TextDef &text, const QString &testoExtra, KorDataUnit *dataUnit, int riga, int colonna)
{
    AggiungiDaTesto(text, testoExtra, nullptr, dataUnit, riga, colonna, 1);
}

void MsgMgr::AggiungiMsgCella(const TextDef &text,
                              const QString &testoExtra,
                              KorCartella *cartella,
                              KorDataUnit *dataUnit,
                              int riga,
                              int colonna,
                              int tipo)
{
    AggiungiDaTesto(text, testoExtra, cartella, dataUnit, riga, colonna, tipo);
}

// The Tipo2 and Tipo3 methods differ from their counterparts above only in the kind they store, 2
// or 3 instead of 1.
void MsgMgr::AggiungiMsgCartellaTipo2(const TextDef &text, KorCartella *cartella)
{
    AggiungiDaTesto(text, QString(), cartella, nullptr, -1, 0, 2);
}

void MsgMgr::AggiungiMsgTipo2(const TextDef &text, KorDataUnit *dataUnit, int riga, int colonna)
{
    AggiungiDaTesto(text, QString(), nullptr, dataUnit, riga, colonna, 2);
}

void MsgMgr::AggiungiMsgTestoExtraTipo2(const TextDef &text,
                                        const QString &testoExtra,
                                        KorCartella *cartella)
{
    AggiungiDaTesto(text, testoExtra, cartella, nullptr, -1, 0, 2);
}

void MsgMgr::AggiungiMsgRigaTipo2(
    const TextDef &text, const QString &testoExtra, KorDataUnit *dataUnit, int riga, int colonna)
{
    AggiungiDaTesto(text, testoExtra, nullptr, dataUnit, riga, colonna, 2);
}

void MsgMgr::AggiungiMsgCartellaTipo3(const TextDef &text, KorCartella *cartella)
{
    AggiungiDaTesto(text, QString(), cartella, nullptr, -1, 0, 3);
}

void MsgMgr::AggiungiMsgTipo3(const TextDef &text, KorDataUnit *dataUnit, int riga, int colonna)
{
    AggiungiDaTesto(text, QString(), nullptr, dataUnit, riga, colonna, 3);
}

void MsgMgr::AggiungiMsgTestoExtraTipo3(const TextDef &text,
                                        const QString &testoExtra,
                                        KorCartella *cartella)
{
    AggiungiDaTesto(text, testoExtra, cartella, nullptr, -1, 0, 3);
}

void MsgMgr::AggiungiMsgRigaTipo3(
    const TextDef &text, const QString &testoExtra, KorDataUnit *dataUnit, int riga, int colonna)
{
    AggiungiDaTesto(text, testoExtra, nullptr, dataUnit, riga, colonna, 3);
}

void MsgMgr::AggiungiMsgDebug(const char *testoDebug, int riga, int colonna)
{
    AggiungiMsgDebug(QString::fromUtf8(testoDebug), riga, colonna);
}

void MsgMgr::AggiungiMsgDebug(const QString &testoDebug, int riga, int colonna)
{
    AggiungiMsg(Crea(
        QString(), QStringLiteral("KOR_DEBUG :"), testoDebug, nullptr, nullptr, riga, colonna, 1));
}

// The ids are a snapshot: another thread may remove a message before the caller fetches it, and
// GetMessaggio then returns the empty message.
QList<qulonglong> MsgMgr::GetListaMessaggi(const KorCartella *cartella) const
{
    QMutexLocker lock(&m_mutex);
    QList<qulonglong> ids;
    ids.reserve(int(m_messaggi.size()));
    for (const auto &[id, msg] : m_messaggi) {
        if (cartella == nullptr || msg.cartella == cartella)
            ids.append(id);
    }
    return ids;
}

MsgItem MsgMgr::GetMessaggio(qulonglong msgId) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_messaggi.find(msgId);
    if (it == m_messaggi.cend())
        return MsgItem();
    return it->second;
}

QString MsgMgr::GetTestoMessaggi() const
{
    // The messages are copied under the lock and formatted without it, because GetTestoCompleto
    // calls the answerer, which would block forever if it came back to this list.
    QList<MsgItem> copia;
    {
        QMutexLocker lock(&m_mutex);
        for (const auto &voce : m_messaggi)
            copia.append(voce.second);
    }
    QString testo;
    for (const MsgItem &msg : copia)
        testo += msg.GetTestoCompleto(false, false) + QLatin1String("\r\n");
    return testo;
}

int MsgMgr::Count() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_messaggi.size());
}

// The user's own display switch is left alone, so IsMsgDisplay keeps its answer and boxes can
// return when the log ends.
void MsgMgr::SetLogContinuo(bool b)
{
    m_logContinuo = b;
    m_senzaDialoghi = b;
}

// Earlier values are not remembered: SetTestMode(false) leaves the sound on and the continuous log
// off, whatever they were before.
void MsgMgr::SetTestMode(bool b)
{
    m_testMode = b;
    m_senzaDialoghi = b;
    m_logContinuo = b;
    m_suonoOn = !b;
    emit TestModeChanged(m_testMode);
}

// An empty function is accepted here and in the two setters below, since each hook is tested
// before it is called.
void MsgMgr::SetFunzioneDialogo(FunzioneDialogo dialogo)
{
    m_dialogo = std::move(dialogo);
}

void MsgMgr::SetFunzioneHelp(std::function<void(const QString &)> help)
{
    m_help = std::move(help);
}

void MsgMgr::SetFunzioneBeep(std::function<void()> beep)
{
    m_beep = std::move(beep);
}

// Emits nothing itself; the callers do so once the lock is gone. The match function runs under the
// lock, so it must not call back into the list.
QList<qulonglong> MsgMgr::Rimuovi(bool forceLogContinuo,
                                  const std::function<bool(qulonglong, const MsgItem &)> &match)
{
    QList<qulonglong> tolti;
    if (m_logContinuo && !forceLogContinuo)
        return tolti;
    QMutexLocker lock(&m_mutex);
    for (auto it = m_messaggi.begin(); it != m_messaggi.end();) {
        // Taken before Togli erases the current entry, which makes its iterator invalid; erasing
        // from a map leaves the other iterators usable.
        const auto prossimo = std::next(it);
        if (match(it->first, it->second)) {
            tolti.append(it->first);
            Togli(it);
        }
        it = prossimo;
    }
    return tolti;
}

void MsgMgr::Togli(std::map<qulonglong, MsgItem>::iterator it)
{
    const MsgItem &msg = it->second;
    // The key has to be the same three values Aggiungi used, so a stored message's document, table
    // and row must not be changed in place.
    const auto riga = m_perRiga.find(ChiaveRiga{msg.cartella, msg.dataUnit, msg.riga});
    if (riga != m_perRiga.end()) {
        std::vector<qulonglong> &ids = riga->second;
        ids.erase(std::remove(ids.begin(), ids.end(), it->first), ids.end());
        // Empty rows leave the index, so it doesn't grow with each row that once had a message.
        if (ids.empty())
            m_perRiga.erase(riga);
    }
    // Comes last, because msg and the id used above live inside this entry.
    m_messaggi.erase(it);
}

std::size_t MsgMgr::HashChiaveRiga::operator()(const ChiaveRiga &c) const noexcept
{
    const std::size_t a = std::hash<const void *>()(c.cartella);
    const std::size_t b = std::hash<const void *>()(c.dataUnit);
    const std::size_t r = std::hash<int>()(c.riga);
    // The multipliers make the order of the parts count: hashes 2, 3 and 4 give (2 * 31 + 3) * 131
    // + 4 = 8519, while 3, 2 and 4 give 12449. Overflow wraps, and a collision costs only time,
    // since the key comparison decides.
    return (a * 31 + b) * 131 + r;
}

// The id counter keeps its value. The signal goes out even if the list was already empty, unlike
// in the overloads that filter.
void MsgMgr::ClearList(bool forceLogContinuo)
{
    if (m_logContinuo && !forceLogContinuo)
        return;
    {
        QMutexLocker lock(&m_mutex);
        m_messaggi.clear();
        m_perRiga.clear();
    }
    emit MessagesCleared();
}

// A null document removes the messages that have none, not the whole list. The pointer is only
// compared, so the document may already be closed. MessagesCleared can mean that just some
// messages went, so a receiver has to read the list again.
void MsgMgr::ClearList(KorCartella *bc, bool forceLogContinuo)
{
    if (!Rimuovi(forceLogContinuo, [bc](qulonglong, const MsgItem &m) {
             return m.cartella == bc;
         }).isEmpty())
        emit MessagesCleared();
}

void MsgMgr::ClearList(KorCartella *bc, KorDataUnit *bdu, bool forceLogContinuo)
{
    const auto match = [bc, bdu](qulonglong, const MsgItem &m) {
        return m.cartella == bc && m.dataUnit == bdu;
    };
    if (!Rimuovi(forceLogContinuo, match).isEmpty())
        emit MessagesCleared();
}

void MsgMgr::ClearListDebugMsg(KorCartella *bc, KorDataUnit *bdu, bool forceLogContinuo)
{
    const auto match = [bc, bdu](qulonglong, const MsgItem &m) {
        return m.cartella == bc && m.dataUnit == bdu && m.tipo == 0;
    };
    if (!Rimuovi(forceLogContinuo, match).isEmpty())
        emit MessagesCleared();
}

// Finds the messages through the row index instead of scanning up to 30000 entries, and reports
// each one with MessageDeleted instead of a single MessagesCleared.
void MsgMgr::ClearList(KorCartella *bc, KorDataUnit *bdu, int nrRiga, bool forceLogContinuo)
{
    if (m_logContinuo && !forceLogContinuo)
        return;
    std::vector<qulonglong> ids;
    {
        QMutexLocker lock(&m_mutex);
        const auto riga = m_perRiga.find(ChiaveRiga{bc, bdu, nrRiga});
        if (riga == m_perRiga.end())
            return;
        // Copied because the signals below run without the lock, and a slot or another thread may
        // change or erase the indexed row meanwhile.
        ids = riga->second;
    }
    // Announced while the message can still be fetched.
    for (qulonglong id : ids)
        emit MessageDeleted(id);
    QMutexLocker lock(&m_mutex);
    for (qulonglong id : ids) {
        // Looked up again, since the message may have gone while the lock was released. Messages
        // added to the row in that time are not among the copied ids and stay.
        const auto it = m_messaggi.find(id);
        if (it != m_messaggi.end())
            Togli(it);
    }
}

void MsgMgr::GetHelpOnMessage(int index)
{
    QString helpId;
    {
        QMutexLocker lock(&m_mutex);
        if (index < 0 || std::size_t(index) >= m_messaggi.size()) {
            // Released early so that the beep hook, like the help hook below, runs without the
            // lock.
            lock.unlock();
            if (m_beep)
                m_beep();
            return;
        }
        // Counts from the oldest message: with ids 7, 9 and 12 listed, index 1 gives message 9.
        // The map has to be walked step by step to get there.
        helpId = std::next(m_messaggi.cbegin(), index)->second.helpId;
    }
    // The id is empty for messages added as plain text, and the hook is still called with it.
    if (m_help)
        m_help(helpId);
}

void MsgMgr::SetMsgDisplay(bool b)
{
    m_displayOn = b;
    emit MsgDisplayChanged(b);
}

void MsgMgr::SetSuonoOn(bool b)
{
    m_suonoOn = b;
    emit SuonoOnChanged(b);
}

// Nothing is stored; the request is only passed on to whoever is connected.
void MsgMgr::ShowDebugWindow(bool show)
{
    emit ShowDebugWindowChanged(show);
}
