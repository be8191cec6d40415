#include "korapp/filtri/jsgui.h"

#include "base/file/ifileprovider.h"
#include "korapp/filtri/jsdataconvertionfunctions.h"
#include "korapp/filtri/scriptuicore.h"

#include <QJSEngine>

namespace JsScripts {

JsGui::JsGui(QJSEngine *engine)
    : QObject(engine)
    , m_engine(engine)
{}

QString JsGui::openFileDialog(const QString &caption, const QString &folder, const QString &filter)
{
    return ScriptUiCore::OpenFileDialog(caption, folder, filter);
}

QJSValue JsGui::getDouble(
    const QString &title, const QString &label, double value, double min, double max, int decimals)
{
    double risultato = 0;
    if (!ScriptUiCore::GetDouble(title, label, value, min, max, decimals, risultato))
        return QJSValue();
    return QJSValue(risultato);
}

QJSValue
JsGui::getInt(const QString &title, const QString &label, int value, int min, int max, int steps)
{
    int risultato = 0;
    if (!ScriptUiCore::GetInt(title, label, value, min, max, steps, risultato))
        return QJSValue();
    return QJSValue(risultato);
}

QJSValue JsGui::getItem(const QString &title,
                        const QString &label,
                        const QStringList &items,
                        int currentItem,
                        bool editable)
{
    QString risultato;
    if (!ScriptUiCore::GetItem(title, label, items, currentItem, editable, risultato))
        return QJSValue();
    return QJSValue(risultato);
}

QJSValue JsGui::getText(const QString &title, const QString &label, const QString &text)
{
    QString risultato;
    if (!ScriptUiCore::GetText(title, label, text, risultato))
        return QJSValue();
    return QJSValue(risultato);
}

QJSValue JsGui::getPeriod(const QString &title,
                          const QJSValue &startDate,
                          const QJSValue &endDate,
                          const QJSValue &selectionStartDate,
                          const QJSValue &selectionEndDate,
                          bool selectionChecked)
{
    using Conv = JsDataConvertionFunctions;
    QString inizio;
    QString fine;
    QString selezione;
    if (!m_engine
        || !ScriptUiCore::GetPeriod(title,
                                    Conv::jsValueToDate(startDate),
                                    Conv::jsValueToDate(endDate),
                                    Conv::jsValueToDate(selectionStartDate),
                                    Conv::jsValueToDate(selectionEndDate),
                                    selectionChecked,
                                    inizio,
                                    fine,
                                    selezione))
        return QJSValue();
    QJSValue risultato = m_engine->newObject();
    risultato.setProperty(QStringLiteral("startDate"), inizio);
    risultato.setProperty(QStringLiteral("endDate"), fine);
    risultato.setProperty(QStringLiteral("hasSelection"), selezione);
    return risultato;
}

void JsGui::showInformation(const QString &title, const QString &information)
{
    ScriptUiCore::ShowInformation(title, information);
}

bool JsGui::showQuestion(const QString &title, const QString &question)
{
    return ScriptUiCore::ShowQuestion(title, question);
}

void JsGui::showText(const QString &text)
{
    showText(QString(), text, QJSValue());
}

void JsGui::showText(const QString &title, const QString &text)
{
    showText(title, text, QJSValue());
}

void JsGui::showText(const QString &title, const QString &text, const QJSValue &options)
{
    QString nomeFile;
    QString codec;
    if (options.isObject()) {
        const QJSValue nome = options.property(QStringLiteral("outputFileName"));
        const QJSValue codifica = options.property(QStringLiteral("codecName"));
        if (!nome.isUndefined() && !nome.isNull())
            nomeFile = nome.toString();
        if (!codifica.isUndefined() && !codifica.isNull())
            codec = codifica.toString();
    }
    ScriptUiCore::ShowText(m_provider.data(), title, text, nomeFile, codec);
}

void JsGui::showHelp(const QString &name)
{
    ScriptUiCore::ShowHelp(name);
}

QJSValue JsGui::createQml(const QString &qmlFilePath)
{
    return createQml(QString(), qmlFilePath);
}

QJSValue JsGui::createQml(const QString &title, const QString &qmlFilePath)
{
    const ScriptUiCore::Caricamento c =
        ScriptUiCore::CreateQml(m_provider.data(), title, qmlFilePath, true);
    if (!m_engine || c.esito == ScriptUiCore::Caricamento::Nessuno)
        return QJSValue();
    if (c.esito == ScriptUiCore::Caricamento::Errore) {
        QJSValue costruttore = m_engine->globalObject().property(QStringLiteral("Error"));
        return costruttore.callAsConstructor({QJSValue(c.errore)});
    }
    // Parentless, so the JavaScript engine owns the view.
    return m_engine->newQObject(c.oggetto);
}

} // namespace JsScripts
