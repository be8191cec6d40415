/*
 * Runs a filter script in an engine made for that run: includes first, then the script text, then
 * exec, whose result becomes the context's output text. Each evaluation is checked for a cancel, a
 * time-out and an error value before the next step starts. Once the engine exists, every way out
 * passes through one teardown closure, which keeps the order of destruction. The functions at the
 * end serve callers that bring their own engine or need a cell's text, and hand the work to
 * ChiamateScript and ScriptTabellaCore.
 */
#include "base/file/fileproviderkorvel.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "korapp/filtri/chiamatescript.h"
#include "korapp/filtri/filtercontext.h"
#include "korapp/filtri/jsdocumentobject.h"
#include "korapp/filtri/jskorvelobject.h"
#include "korapp/filtri/jsscripts.h"
#include "korapp/filtri/orologioscript.h"
#include "korapp/filtri/scriptfilter.h"
#include "korapp/filtri/scriptmsg.h"
#include "korapp/filtri/scripttabellacore.h"

#include <QCoreApplication>
#include <QJSEngine>

#include <memory>

namespace {

const QLatin1String kPrefissoErrore("@Error:");
constexpr int kRitardoAnnullaMs = 2000;

} // namespace

// --- The run ---

bool JsScriptFilter::Esegui(FilterContext &context)
{
    if (!VerificaAvvio(context))
        return false;

    // Destroyed in reverse order: watchdog, root object, engine.
    auto engine = std::make_unique<QJSEngine>();

    // The tool may be null, so each dereference below tests it first.
    WaitTool *tool = WaitTool::Instance();
    WaitToolGuard livello(GetDescrizione(), 0);
    std::unique_ptr<WaitToolPausa> pausa;
    if (GetDebug())
        pausa = std::make_unique<WaitToolPausa>(tool);

    const QSharedPointer<FileProviderKorvel> provider = CreaProvider(context);
    // A raw pointer that fine() deletes: an early return added below must go through fine(), or
    // the root object outlives its engine.
    auto *korvel = new JsScripts::JsKorvelObject(engine.get());
    PreparaRadice(korvel, context, provider, context.jsTestLogger);

    // The engine processes no events while it evaluates: the limit is kept
    // by a thread of its own, started once the objects are in place.
    auto orologio = std::make_unique<JsScripts::OrologioScript>(engine.get(), GetTimeout());
    QMetaObject::Connection annulla;
    if (tool)
        annulla = QObject::connect(tool, &WaitTool::canceled, [&orologio] {
            orologio->InterrompiRitardato(kRitardoAnnullaMs);
        });

    // Call it once per run: it deletes korvel without clearing the pointer.
    const auto fine = [&](bool riuscito) {
        // The cancel handler reaches the watchdog through the captured unique_ptr, so it is
        // disconnected before that pointer is emptied.
        QObject::disconnect(annulla);
        orologio.reset();
        pausa.reset();
        livello.Rilascia();
        delete korvel;
        engine.reset();
        return riuscito;
    };
    const auto fallisci = [&](int id) {
        SetErrore(ScriptMsg(id));
        // Said by the status bar once the run's level has ended.
        if (id == ScriptMsg::SCRIPT_ABORTED_BY_TIMEOUT && tool)
            tool->SegnaScaduto();
        return fine(false);
    };
    // An interrupted evaluation, a cancel or an error result end the run.
    const auto esito = [&](const QJSValue &risultato, bool &fermo) {
        // Callers return the result only while fermo is true, and it stays true just on the
        // failing paths; going on means fermo false and a true result.
        fermo = true;
        // The cancel is tested first because it also stops the script through the watchdog, and
        // would otherwise be reported as a time-out. Both tests precede isError(), since an
        // interrupted evaluation gives an error value too.
        if (tool && tool->IsCanceled())
            return fallisci(ScriptMsg::SCRIPT_ABORTED_BY_USER);
        if (orologio->GetMotivo() != JsScripts::OrologioScript::Motivo::Nessuno)
            return fallisci(ScriptMsg::SCRIPT_ABORTED_BY_TIMEOUT);
        // isError() looks at the kind of value, so an exec that returns an Error object without
        // throwing it fails as well.
        if (risultato.isError()) {
            TextMsgBase msg = ScriptMsg(ScriptMsg::ERROR_SCRIPT_EXCEPTION);
            msg.Arg(risultato.property(QStringLiteral("message")).toString());
            // Message, line and stack are read before fine() destroys the engine that holds the
            // error object.
            SetErrore(
                msg,
                risultato.property(QStringLiteral("lineNumber")).toInt(),
                risultato.property(QStringLiteral("stack")).toString().split(QLatin1Char('\n')));
            return fine(false);
        }
        fermo = false;
        return true;
    };

    // An include stopped by the watchdog reports why, not its own failure.
    const auto interrotto = [&] {
        return fallisci(tool && tool->IsCanceled() ? ScriptMsg::SCRIPT_ABORTED_BY_USER
                                                   : ScriptMsg::SCRIPT_ABORTED_BY_TIMEOUT);
    };
    QStringList inclusi;
    // Includes go first so that the script's top-level code can already use what they define.
    for (const QString &include : GetIncludeList(GetScriptText())) {
        const bool caricato = CaricaInclude(korvel, provider, include, QString(), inclusi);
        if (orologio->GetMotivo() != JsScripts::OrologioScript::Motivo::Nessuno)
            return interrotto();
        if (!caricato)
            return fine(false);
    }

    bool fermo = false;
    QJSValue risultato = engine->evaluate(GetScriptText(), GetFileName(), 1);
    const bool riuscito = esito(risultato, fermo);
    if (fermo)
        return riuscito;

    // A null document reaches the script as undefined, not as a wrapped object.
    const auto avvolgi = [&engine](QObject *documento) {
        return documento ? engine->newQObject(documento) : QJSValue();
    };
    // exec exists only after the evaluation above, so it cannot be looked for earlier.
    if (!PreparaExec(engine.get(), korvel, context, avvolgi))
        return fallisci(ScriptMsg::ERROR_SCRIPT_EXEC_FUNCTION_NOT_FOUND);

    risultato = engine->evaluate(QStringLiteral("exec(inData)"), GetFileName(), 1);
    const bool eseguito = esito(risultato, fermo);
    if (fermo)
        return eseguito;

    // The result is always turned into text: an exec that returns nothing leaves "undefined" here.
    context.outData = risultato.toString();
    if (context.outData.startsWith(kPrefissoErrore)) {
        // "@Error: No rows" gives "No rows", which is looked up in the "ScriptFilter" translations
        // and used as it stands if none is found. The run fails, yet outData keeps the whole text
        // with its prefix.
        const QString resto = context.outData.mid(kPrefissoErrore.size()).trimmed();
        TextMsgBase msg = ScriptMsg(ScriptMsg::ERROR_SCRIPT_EXCEPTION);
        msg.Arg(QCoreApplication::translate("ScriptFilter", resto.toUtf8().constData()));
        SetErrore(msg);
        return fine(false);
    }
    return fine(true);
}

bool ScriptFilter::Chiamabile(const QJSValue &valore)
{
    return valore.isCallable();
}

// --- Named functions of a script file ---

namespace JsScripts {

QJSValue callScriptFunction(QJSEngine *engine,
                            const QString &scriptFile,
                            const QString &functionName,
                            const QJSValueList &args,
                            FilterContext context)
{
    // The temporary lives until the end of this statement, so the root object is still there while
    // the function runs.
    return ChiamateScript(engine, scriptFile, context).Chiama(functionName, args);
}

bool hasScriptFunction(QJSEngine *engine,
                       const QString &scriptFile,
                       const QString &functionName,
                       FilterContext context)
{
    // The caller's context has no influence on the answer: the file is loaded with a default one.
    Q_UNUSED(context)
    return ChiamateScript(engine, scriptFile, FilterContext(), false).HaFunzione(functionName);
}

bool CellText(const KDTabDati *tabella, int idLista, int riga, int ncd, QString &testo)
{
    return ScriptTabellaCore::TestoCella(tabella, idLista, riga, ncd, true, testo);
}

bool CellText(
    const KDTabDati *tabella, int idLista, int riga, const QString &colonna, QString &testo)
{
    return ScriptTabellaCore::TestoCella(tabella, idLista, riga, colonna, true, testo);
}

// Without a list id the row is counted in the table's base list.
bool CellText(const KDTabDati *tabella, int riga, const QString &colonna, QString &testo)
{
    return ScriptTabellaCore::TestoCella(
        tabella, RigaList::IdListaBase, riga, colonna, true, testo);
}

} // namespace JsScripts
