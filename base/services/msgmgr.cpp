#include "base/services/msgmgr.h"

#include "system/apptext.h"
#include "system/textdef.h"

#include <QApplication>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>

namespace {
const MsgContesto *g_contesto = nullptr;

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

void MsgContesto::SetCorrente(const MsgContesto *contesto)
{
    g_contesto = contesto;
}

QString MsgItem::GetTestoCompleto(bool conNomeFile, bool dueRighe) const
{
    const MsgContesto *c = MsgContesto::Corrente();
    const bool tabellaAperta = c != nullptr && dataUnit != nullptr && c->IsDataUnitAperta(dataUnit);
    QString luogo;
    if (conNomeFile && c != nullptr) {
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
    m_timer.start();
}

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

void MsgMgr::AggiungiMsg(const MsgItem &msg)
{
    QList<qulonglong> tolti;
    qulonglong id = 0;
    {
        QMutexLocker lock(&m_mutex);
        while (m_messaggi.size() >= kMaxMessaggi)
            tolti.append(m_messaggi.takeFirst().id);
        id = ++m_ultimoId;
        m_messaggi.append(Voce{id, msg});
    }
    for (qulonglong t : tolti)
        emit MessageDeleted(t);
    emit MessageAdded(id);
    if (InThreadGui())
        Avvisa(msg);
}

void MsgMgr::Avvisa(const MsgItem &msg)
{
    if (m_suonoOn) {
        const qint64 trascorsi = m_timer.restart();
        if (trascorsi > kIntervalloBeepMs && m_beep)
            m_beep();
    }
    if (m_displayOn && !m_senzaDialoghi && m_dialogo) {
        if (m_dialogo(msg)) {
            m_displayOn = false;
            emit MsgDisplayChanged(false);
        }
    }
}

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

void MsgMgr::AggiungiMsgTesto(const QString &testo, KorCartella *cartella)
{
    AggiungiMsg(Crea(QString(), testo, QString(), cartella, nullptr, -1, 0, 1));
}

void MsgMgr::AggiungiMsgTestoCartella(const QString &testo,
                                      KorDataUnit *dataUnit,
                                      int riga,
                                      int colonna)
{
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

QList<qulonglong> MsgMgr::GetListaMessaggi(const KorCartella *cartella) const
{
    QMutexLocker lock(&m_mutex);
    QList<qulonglong> ids;
    ids.reserve(m_messaggi.size());
    for (const Voce &v : m_messaggi) {
        if (cartella == nullptr || v.msg.cartella == cartella)
            ids.append(v.id);
    }
    return ids;
}

MsgItem MsgMgr::GetMessaggio(qulonglong msgId) const
{
    QMutexLocker lock(&m_mutex);
    // Ids grow with the list order.
    const auto it = std::lower_bound(m_messaggi.cbegin(),
                                     m_messaggi.cend(),
                                     msgId,
                                     [](const Voce &v, qulonglong id) { return v.id < id; });
    if (it == m_messaggi.cend() || it->id != msgId)
        return MsgItem();
    return it->msg;
}

QString MsgMgr::GetTestoMessaggi() const
{
    QList<MsgItem> copia;
    {
        QMutexLocker lock(&m_mutex);
        for (const Voce &v : m_messaggi)
            copia.append(v.msg);
    }
    QString testo;
    for (const MsgItem &msg : copia)
        testo += msg.GetTestoCompleto(false, false) + QLatin1String("\r\n");
    return testo;
}

int MsgMgr::Count() const
{
    QMutexLocker lock(&m_mutex);
    return m_messaggi.size();
}

void MsgMgr::SetLogContinuo(bool b)
{
    m_logContinuo = b;
    m_senzaDialoghi = b;
}

void MsgMgr::SetTestMode(bool b)
{
    m_testMode = b;
    m_senzaDialoghi = b;
    m_logContinuo = b;
    m_suonoOn = !b;
    emit TestModeChanged(m_testMode);
}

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

QList<qulonglong> MsgMgr::Rimuovi(bool forceLogContinuo,
                                  const std::function<bool(qulonglong, const MsgItem &)> &match)
{
    QList<qulonglong> tolti;
    if (m_logContinuo && !forceLogContinuo)
        return tolti;
    QMutexLocker lock(&m_mutex);
    for (auto it = m_messaggi.begin(); it != m_messaggi.end();) {
        if (match(it->id, it->msg)) {
            tolti.append(it->id);
            it = m_messaggi.erase(it);
        } else {
            ++it;
        }
    }
    return tolti;
}

void MsgMgr::ClearList(bool forceLogContinuo)
{
    if (m_logContinuo && !forceLogContinuo)
        return;
    {
        QMutexLocker lock(&m_mutex);
        m_messaggi.clear();
    }
    emit MessagesCleared();
}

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

void MsgMgr::ClearList(KorCartella *bc, KorDataUnit *bdu, int nrRiga, bool forceLogContinuo)
{
    if (m_logContinuo && !forceLogContinuo)
        return;
    QList<qulonglong> ids;
    {
        QMutexLocker lock(&m_mutex);
        for (const Voce &v : qAsConst(m_messaggi)) {
            if (v.msg.cartella == bc && v.msg.dataUnit == bdu && v.msg.riga == nrRiga)
                ids.append(v.id);
        }
    }
    // Announced while the message can still be fetched.
    for (qulonglong id : qAsConst(ids))
        emit MessageDeleted(id);
    Rimuovi(true, [&ids](qulonglong id, const MsgItem &) {
        return std::binary_search(ids.cbegin(), ids.cend(), id);
    });
}

void MsgMgr::GetHelpOnMessage(int index)
{
    QString helpId;
    {
        QMutexLocker lock(&m_mutex);
        if (index < 0 || index >= m_messaggi.size()) {
            lock.unlock();
            if (m_beep)
                m_beep();
            return;
        }
        helpId = m_messaggi.at(index).msg.helpId;
    }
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

void MsgMgr::ShowDebugWindow(bool show)
{
    emit ShowDebugWindowChanged(show);
}
