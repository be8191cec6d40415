#include "korapp/filtri/scriptobjects_row.h"

#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/filtri/scriptobjects_korvel.h"
#include "korapp/filtri/scriptobjects_table.h"

#include <QJsonDocument>
#include <QScriptEngine>

namespace ScriptObjects {

void MessaggioCella(
    KDTabDati *tabella, int riga, const QString &colonna, const QString &msg, const QString &idMsg)
{
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    if (!messaggi)
        return;
    MsgItem item;
    item.cartella = tabella ? tabella->GetDocumento() : nullptr;
    item.dataUnit = tabella;
    item.riga = -1;
    item.colonna = 0;
    if (tabella && riga >= 0) {
        item.riga = riga;
        item.colonna = tabella->TrovaNcdDaNomeXml(colonna);
    }
    item.testo = msg;
    item.helpId = idMsg;
    messaggi->AggiungiMsg(item);
}

Row::Row(KDTabDati *tabella, int indice, QScriptEngine *engine)
    : Row(tabella, RigaList::IdListaBase, indice, engine)
{}

Row::Row(KDTabDati *tabella, int idLista, int indice, QScriptEngine *engine)
    : QObject(engine)
    , m_engine(engine)
    , m_tabella(tabella)
    , m_idLista(idLista)
    , m_indice(indice)
{}

bool Row::isEmpty() const
{
    KDTabDati *tabella = m_tabella.data();
    if (!tabella || !tabella->ListaEsiste(m_idLista))
        return true;
    const RigaList &righe = tabella->GetRigaList(m_idLista);
    return !righe.IsIndiceValido(m_indice) || righe.At(m_indice).IsVuota();
}

int Row::uniqueId() const
{
    KDTabDati *tabella = m_tabella.data();
    if (!tabella || !tabella->ListaEsiste(m_idLista))
        return -1;
    const RigaList &righe = tabella->GetRigaList(m_idLista);
    return righe.IsIndiceValido(m_indice) ? righe.At(m_indice).id : -1;
}

void Row::addMessage(const QString &msg, const QString &colName, const QString &idMsg)
{
    if (RifiutaScrittura(m_engine, "addMessage"))
        return;
    MessaggioCella(m_tabella.data(), m_indice, colName, msg, idMsg);
}

void Row::addMessage(const QString &msg, const QString &colName)
{
    addMessage(msg, colName, QString());
}

void Row::addMessage(const QString &msg)
{
    addMessage(msg, QString(), QString());
}

QScriptValue Row::value(const QString &colName)
{
    KDTabDati *tabella = m_tabella.data();
    QString testo;
    if (!tabella || !tabella->EsisteNomeXml(colName)
        || !CellText(tabella, m_idLista, m_indice, colName, testo))
        return QScriptValue();
    return QScriptValue(testo);
}

QString Row::toJSON(const QStringList &colXmlNames)
{
    if (isEmpty())
        return QString();
    const QJsonObject oggetto = RigaJson(m_tabella.data(),
                                         m_idLista,
                                         m_indice,
                                         Table::ColonneScelte(m_tabella.data(), colXmlNames),
                                         true);
    return QString::fromUtf8(QJsonDocument(oggetto).toJson(QJsonDocument::Indented));
}

QString Row::toJSON()
{
    return toJSON(QStringList());
}

} // namespace ScriptObjects
