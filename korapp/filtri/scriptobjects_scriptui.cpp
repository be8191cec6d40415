#include "korapp/filtri/scriptobjects_scriptui.h"

#include "base/file/ifileprovider.h"
#include "korapp/filtri/scriptdataconvertionfunctions.h"
#include "korapp/filtri/scriptuicore.h"

#include <QScriptContext>
#include <QScriptEngine>

namespace ScriptObjects {

ScriptUi::ScriptUi(QScriptEngine *engine)
    : QObject(engine)
    , m_engine(engine)
{}

QScriptValue ScriptUi::Undefined() const
{
    return QScriptValue(QScriptValue::UndefinedValue);
}

QScriptValue ScriptUi::Lancia(const QString &messaggio)
{
    if (QScriptContext *ctx = context())
        return ctx->throwError(messaggio);
    return Undefined();
}

QString
ScriptUi::openFileDialog(const QString &caption, const QString &folder, const QString &filter)
{
    return ScriptUiCore::OpenFileDialog(caption, folder, filter);
}

QScriptValue ScriptUi::getDouble(
    const QString &title, const QString &label, double value, double min, double max, int decimals)
{
    double risultato = 0;
    if (!ScriptUiCore::GetDouble(title, label, value, min, max, decimals, risultato))
        return Undefined();
    return QScriptValue(risultato);
}

QScriptValue
ScriptUi::getInt(const QString &title, const QString &label, int value, int min, int max, int steps)
{
    int risultato = 0;
    if (!ScriptUiCore::GetInt(title, label, value, min, max, steps, risultato))
        return Undefined();
    return QScriptValue(risultato);
}

QScriptValue ScriptUi::getItem(const QString &title,
                               const QString &label,
                               const QStringList &items,
                               int currentItem,
                               bool editable)
{
    QString risultato;
    if (!ScriptUiCore::GetItem(title, label, items, currentItem, editable, risultato))
        return Undefined();
    return QScriptValue(risultato);
}

QScriptValue ScriptUi::getText(const QString &title, const QString &label, const QString &text)
{
    QString risultato;
    if (!ScriptUiCore::GetText(title, label, text, risultato))
        return Undefined();
    return QScriptValue(risultato);
}

QScriptValue ScriptUi::getPeriod(const QString &title,
                                 const QScriptValue &startDate,
                                 const QScriptValue &endDate,
                                 const QScriptValue &selectionStartDate,
                                 const QScriptValue &selectionEndDate,
                                 bool selectionChecked)
{
    using Conv = ScriptDataConvertionFunctions;
    QString inizio;
    QString fine;
    QString selezione;
    if (!m_engine
        || !ScriptUiCore::GetPeriod(title,
                                    Conv::scriptValueToDate(startDate),
                                    Conv::scriptValueToDate(endDate),
                                    Conv::scriptValueToDate(selectionStartDate),
                                    Conv::scriptValueToDate(selectionEndDate),
                                    selectionChecked,
                                    inizio,
                                    fine,
                                    selezione))
        return Undefined();
    QScriptValue risultato = m_engine->newObject();
    risultato.setProperty(QStringLiteral("startDate"), inizio);
    risultato.setProperty(QStringLiteral("endDate"), fine);
    risultato.setProperty(QStringLiteral("hasSelection"), selezione);
    return risultato;
}

void ScriptUi::showInformation(const QString &title, const QString &information)
{
    ScriptUiCore::ShowInformation(title, information);
}

bool ScriptUi::showQuestion(const QString &title, const QString &question)
{
    return ScriptUiCore::ShowQuestion(title, question);
}

void ScriptUi::showText(const QString &text)
{
    showText(QString(), text, QScriptValue());
}

void ScriptUi::showText(const QString &title, const QString &text)
{
    showText(title, text, QScriptValue());
}

void ScriptUi::showText(const QString &title, const QString &text, const QScriptValue &options)
{
    QString nomeFile;
    QString codec;
    if (options.isObject()) {
        const QScriptValue nome = options.property(QStringLiteral("outputFileName"));
        const QScriptValue codifica = options.property(QStringLiteral("codecName"));
        if (nome.isValid() && !nome.isUndefined() && !nome.isNull())
            nomeFile = nome.toString();
        if (codifica.isValid() && !codifica.isUndefined() && !codifica.isNull())
            codec = codifica.toString();
    }
    ScriptUiCore::ShowText(m_provider.data(), title, text, nomeFile, codec);
}

void ScriptUi::showHelp(const QString &name)
{
    ScriptUiCore::ShowHelp(name);
}

QScriptValue ScriptUi::createUi(const QString &uiFilePath)
{
    const ScriptUiCore::Caricamento c =
        ScriptUiCore::CreateUi(m_provider.data(), uiFilePath, false);
    if (c.esito == ScriptUiCore::Caricamento::Errore)
        return Lancia(c.errore);
    if (c.esito == ScriptUiCore::Caricamento::Nessuno || !m_engine)
        return Undefined();
    return m_engine->newQObject(c.oggetto, QScriptEngine::ScriptOwnership);
}

QScriptValue ScriptUi::createQml(const QString &qmlFilePath)
{
    return createQml(QString(), qmlFilePath);
}

QScriptValue ScriptUi::createQml(const QString &title, const QString &qmlFilePath)
{
    const ScriptUiCore::Caricamento c =
        ScriptUiCore::CreateQml(m_provider.data(), title, qmlFilePath, false);
    if (c.esito == ScriptUiCore::Caricamento::Errore)
        return Lancia(c.errore);
    if (c.esito == ScriptUiCore::Caricamento::Nessuno || !m_engine)
        return Undefined();
    return m_engine->newQObject(c.oggetto, QScriptEngine::ScriptOwnership);
}

} // namespace ScriptObjects
