#include "korapp/filtri/scriptobjects_document.h"

#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "korapp/filtri/scriptobjects_application.h"
#include "korapp/filtri/scriptobjects_korvel.h"
#include "korapp/filtri/scriptobjects_table.h"

#include <QScriptEngine>

namespace ScriptObjects {

Document::Document(KorCartella *cartella, QScriptEngine *engine, QObject *parent)
    : Document(cartella, QString(), engine, parent)
{}

Document::Document(KorCartella *cartella,
                   const QString &scriptId,
                   QScriptEngine *engine,
                   QObject *parent)
    : QObject(parent ? parent : static_cast<QObject *>(engine))
    , m_engine(engine)
    , m_core(cartella, scriptId)
    , m_cursore(new CursorPosition(this))
{
    if (cartella)
        connect(cartella, &KorCartella::CartellaModified, this, &Document::CartellaChanged);
}

QObject *Document::cursor() const
{
    return m_cursore;
}

Document::~Document() = default;

void Document::CartellaChanged()
{
    m_core.InvalidaInfo();
}

void Document::addMessage(const QString &msg, const QString &idMsg)
{
    if (RifiutaScrittura(m_engine, "addMessage"))
        return;
    m_core.AggiungiMessaggio(msg, idMsg);
}

void Document::addMessage(const QString &msg)
{
    addMessage(msg, QString());
}

void Document::clearMessages()
{
    if (RifiutaScrittura(m_engine, "clearMessages"))
        return;
    m_core.CancellaMessaggi();
}

QScriptValue Document::info(const QString &section, const QString &id)
{
    QString valore;
    return m_core.Info(section, id, valore) ? QScriptValue(valore) : QScriptValue();
}

QScriptValue Document::table(const QString &tableName)
{
    KDTabDati *tabella = m_engine ? m_core.TrovaTabella(tableName) : nullptr;
    if (!tabella)
        return QScriptValue();
    return Table::Avvolgi(new Table(tabella, m_engine));
}

QScriptValue Document::table(const QString &tableName, const QString &listName)
{
    KDTabDati *tabella = m_engine ? m_core.TrovaTabella(tableName) : nullptr;
    if (!tabella)
        return QScriptValue();
    Table temporanea(tabella, m_engine);
    temporanea.setParent(nullptr);
    return temporanea.list(listName);
}

QScriptValue Document::value(const QString &tableName, int rowNr, const QString &colName)
{
    QString testo;
    return m_core.Valore(tableName, rowNr, colName, false, testo) ? QScriptValue(testo)
                                                                  : QScriptValue();
}

QString Document::scriptReadSettings()
{
    return m_core.LeggiImpostazioni();
}

void Document::scriptSaveSettings(const QString &settings)
{
    if (RifiutaScrittura(m_engine, "scriptSaveSettings"))
        return;
    m_core.SalvaImpostazioni(settings);
}

} // namespace ScriptObjects
