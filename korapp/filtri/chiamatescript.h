#pragma once

#include <QJSValue>
#include <QString>
#include <QStringList>

#include <memory>

class FilterContext;
class KorCartella;
class QJSEngine;

namespace JsScripts {

class JsKorvelObject;
class OrologioScript;

// The named functions of one script file called on the caller's engine, as
// often as the caller needs: the file is read, its header checked and the
// root object (with the context's document and the conversion library) and
// one watchdog set up at the first call, then kept. Each call evaluates the
// script's includes and text again, on a renewed root (JsKorvelObject::
// Rinnova), and runs under the whole of the script's time-out. The script's
// globals stay in the engine; the engine must outlive this object.
class ChiamateScript
{
public:
    // mostra: failures show a critical message box (IDialoghi).
    ChiamateScript(QJSEngine *engine,
                   const QString &scriptFile,
                   const FilterContext &context,
                   bool mostra = true);
    ~ChiamateScript();

    ChiamateScript(const ChiamateScript &) = delete;
    ChiamateScript &operator=(const ChiamateScript &) = delete;

    // As JsScripts::callScriptFunction: -1 when the file cannot be read, is
    // no valid app, lacks the function or runs out of time; an error thrown
    // by the function is shown and given back.
    QJSValue Chiama(const QString &functionName, const QJSValueList &args);
    // As Chiama, on one evaluation of the script, but a function the script
    // does not define is no failure: definita turns false and nothing is shown.
    QJSValue
    ChiamaSeDefinita(const QString &functionName, const QJSValueList &args, bool &definita);
    // True when the evaluated script defines the function; shows nothing
    // but what reading the file shows.
    bool HaFunzione(const QString &functionName);

    // The last call ran out of time.
    bool IsScaduto() const;

private:
    // The file, the root and the watchdog, once; false when the file cannot
    // be read or is no valid app.
    bool Prepara();
    // A new run: the watchdog rearmed, the root renewed, the includes and the
    // text evaluated; false when the time ran out.
    bool Valuta();
    void Mostra(const QString &testo) const;
    // definita null: a missing function is shown as a failure.
    QJSValue ChiamaFunzione(const QString &functionName, const QJSValueList &args, bool *definita);

    QJSEngine *m_engine;
    QString m_scriptFile;
    KorCartella *m_documento;
    bool m_mostra;
    bool m_pronto = false;
    bool m_rinnova = false;
    QString m_testo;
    // The includes' texts and names, in evaluation order.
    QStringList m_inclusi;
    QStringList m_nomiInclusi;
    JsKorvelObject *m_korvel = nullptr;
    std::unique_ptr<OrologioScript> m_orologio;
};

} // namespace JsScripts
