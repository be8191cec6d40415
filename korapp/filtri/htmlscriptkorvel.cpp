/*
 * Evaluates a print's scripts on an engine of its own and answers with one text: the result, the
 * error or the time-out message. AbilitaSeAmmesso hands the converter either the factory, which
 * builds such an engine for a document, or an empty one. Calls of Evaluate on the same object
 * share the engine's globals.
 */
#include "korapp/filtri/htmlscriptkorvel.h"

#include "base/file/fileproviderkorvel.h"
#include "base/services/interrompiscriptengine.h"
#include "base/services/korscript.h"
#include "base/document/scripthtmlammessi.h"
#include "korapp/filtri/scriptobjects_korvel.h"
#include "report/htmltoreport.h"

#include <QCoreApplication>

// m_korvel is built on the engine, so m_engine must stay declared before it.
HtmlScriptKorvel::HtmlScriptKorvel(KorCartella *cartella,
                                   const QSharedPointer<FileProviderKorvel> &provider)
    : m_engine(std::make_unique<KorScript>())
    , m_korvel(new ScriptObjects::Korvel(m_engine.get()))
    , m_provider(provider)
{
    m_engine->setProcessEventsInterval(KorScript::kIntervalloEventiMs);
    m_korvel->setFileProvider(m_provider);
    m_korvel->setDocument(cartella);
}

// Defined here, where KorScript is complete, as deleting m_engine needs.
HtmlScriptKorvel::~HtmlScriptKorvel() = default;

QString HtmlScriptKorvel::Evaluate(const QString &script)
{
    const int limite = Report::HtmlToReport::ScriptTimeOutMs;
    QScriptValue risultato;
    bool interrotto = false;
    {
        InterrompiScriptEngine guardia(m_engine.get(), limite);
        risultato = m_engine->evaluate(script, QString(), 1);
        interrotto = guardia.IsInterrotto();
    }
    // Tested first, so a script stopped by the limit gives this message even if an exception is
    // pending.
    if (interrotto) {
        m_engine->clearExceptions();
        return QCoreApplication::translate("JsScriptMsg", "Script interrupted after %1 ms")
            .arg(limite);
    }
    if (m_engine->hasUncaughtException()) {
        const QString errore = m_engine->uncaughtException().toString();
        m_engine->clearExceptions();
        return errore;
    }
    return risultato.toString();
}

Report::HtmlScriptFactory HtmlScriptKorvel::Fabbrica()
{
    return [](KorCartella *cartella, const QSharedPointer<FileProviderKorvel> &provider) {
        return std::unique_ptr<Report::IHtmlScript>(new HtmlScriptKorvel(cartella, provider));
    };
}

bool HtmlScriptKorvel::AbilitaSeAmmesso(Report::HtmlToReport &convertitore,
                                        const KorCartella *cartella)
{
    const bool ammesso = ScriptHtmlAmmessi::IsAmmesso(cartella);
    convertitore.EnableScripts(ammesso ? Fabbrica() : Report::HtmlScriptFactory());
    return ammesso;
}
