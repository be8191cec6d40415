#include "korapp/filtri/jsdocumentobject.h"

#include "base/document/korcartella.h"
#include "korapp/filtri/jsapplicationobject.h"
#include "korapp/filtri/jstableobject.h"

#include <QJSEngine>

namespace JsScripts {

QObject *JsDocumentObject::cursor() const
{
    return m_cursore;
}

JsDocumentObject::JsDocumentObject(KorCartella *cartella,
                                   const QString &scriptId,
                                   QJSEngine *engine,
                                   QObject *parent)
    : QObject(parent ? parent : static_cast<QObject *>(engine))
    , m_engine(engine)
    , m_core(cartella, scriptId)
    , m_cursore(new JsCursorPosition(this))
{
    if (!cartella)
        return;
    connect(cartella, &KorCartella::CartellaModified, this, [this] { m_core.InvalidaInfo(); });
    connect(cartella, &KorCartella::CartellaModified, this, &JsDocumentObject::dataChanged);
}

JsDocumentObject::~JsDocumentObject() = default;

void JsDocumentObject::addMessage(const QString &msg, const QString &idMsg)
{
    m_core.AggiungiMessaggio(msg, idMsg);
}

void JsDocumentObject::addMessage(const QString &msg)
{
    addMessage(msg, QString());
}

void JsDocumentObject::clearMessages()
{
    m_core.CancellaMessaggi();
}

QJSValue JsDocumentObject::info(const QString &section, const QString &id)
{
    QString valore;
    return m_core.Info(section, id, valore) ? QJSValue(valore) : QJSValue();
}

QJSValue JsDocumentObject::table(const QString &tableName)
{
    KDTabDati *tabella = m_engine ? m_core.TrovaTabella(tableName) : nullptr;
    return tabella ? m_engine->newQObject(new JsTableObject(tabella, m_engine)) : QJSValue();
}

QJSValue JsDocumentObject::table(const QString &tableName, const QString &listName)
{
    KDTabDati *tabella = m_engine ? m_core.TrovaTabella(tableName) : nullptr;
    if (!tabella)
        return QJSValue();
    const int id = ScriptTabellaCore(tabella, RigaList::IdListaBase).IdListaEsistente(listName);
    return id > 0 ? m_engine->newQObject(new JsTableObject(tabella, id, m_engine)) : QJSValue();
}

QJSValue JsDocumentObject::value(const QString &tableName, int rowNr, const QString &colName)
{
    QString testo;
    return m_core.Valore(tableName, rowNr, colName, true, testo) ? QJSValue(testo) : QJSValue();
}

QString JsDocumentObject::scriptReadSettings()
{
    return m_core.LeggiImpostazioni();
}

void JsDocumentObject::scriptSaveSettings(const QString &settings)
{
    m_core.SalvaImpostazioni(settings);
}

} // namespace JsScripts
