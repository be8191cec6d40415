/*
 * Evaluates a script file and its includes on a borrowed QJSEngine and calls functions the script
 * defines by name. ChiamaFunzione and HaFunzione both start with Valuta, which has Prepara read
 * the files and build the root object and the watchdog once. Valuta rearms the watchdog and leaves
 * it running, so one time limit covers the evaluation and the call; whoever calls Valuta must
 * disarm it on each way out. Failures come back as the value -1, with a message when messages are
 * wanted.
 */
#include "korapp/filtri/chiamatescript.h"

#include "base/file/fileproviderkorvel.h"
#include "base/services/idialoghi.h"
#include "base/services/toolmgr.h"
#include "korapp/filtri/filtercontext.h"
#include "korapp/filtri/jskorvelobject.h"
#include "korapp/filtri/orologioscript.h"
#include "korapp/filtri/scriptfilter.h"
#include "korapp/filtri/scriptmsg.h"

#include <QFileInfo>
#include <QIODevice>
#include <QJSEngine>
#include <QSet>
#include <QTextStream>

namespace JsScripts {

namespace {

QString LeggiUtf8(QIODevice *device)
{
    QTextStream stream(device);
    // Without a codec Qt 5 would read the text in the system's locale, and accented characters
    // would depend on the machine.
    stream.setCodec("UTF-8");
    return stream.readAll();
}

QString TestoTimeout()
{
    return ScriptMsg(ScriptMsg::SCRIPT_ABORTED_BY_TIMEOUT).GetText();
}

} // namespace

// Reads nothing from disk yet. Of the context just the document pointer is kept, and it is not
// owned.
ChiamateScript::ChiamateScript(QJSEngine *engine,
                               const QString &scriptFile,
                               const FilterContext &context,
                               bool mostra)
    : m_engine(engine)
    , m_scriptFile(scriptFile)
    , m_documento(context.document)
    , m_mostra(mostra)
{}

ChiamateScript::~ChiamateScript()
{
    // The watchdog gives the caller's engine back uninterrupted.
    m_orologio.reset();
    delete m_korvel;
}

// False as long as Prepara has not made the watchdog.
bool ChiamateScript::IsScaduto() const
{
    return m_orologio && m_orologio->IsScaduto();
}

void ChiamateScript::Mostra(const QString &testo) const
{
    if (!m_mostra)
        return;
    if (IDialoghi *dialoghi = ToolMgr::GetDialoghi())
        dialoghi->critical(testo);
}

// A failure leaves m_pronto false, so the next call tries again. No failure can return once the
// include lists start filling, so a retry does not add entries twice.
bool ChiamateScript::Prepara()
{
    if (m_pronto)
        return true;
    if (!m_engine)
        return false;
    auto provider = QSharedPointer<FileProviderKorvel>::create();
    provider->SetScriptPath(QFileInfo(m_scriptFile).path());
    std::unique_ptr<QIODevice> device(provider->GetDevice(m_scriptFile));
    if (!device) {
        Mostra(provider->GetErrorString());
        return false;
    }
    if (!device->open(QIODevice::ReadOnly)) {
        Mostra(QStringLiteral("Error reading script file '") + m_scriptFile + QStringLiteral("'"));
        return false;
    }
    const QString testo = LeggiUtf8(device.get());
    const ScriptFilter filtro(testo, m_scriptFile);
    if (!filtro.IsValid())
        return false;

    // An include that cannot be read is told once and left out.
    QStringList coda = ScriptFilter::GetIncludeList(testo);
    // Names already taken from the queue; they stop two files that include each other from looping
    // and keep a shared include from being evaluated twice.
    QSet<QString> fatti;
    while (!coda.isEmpty()) {
        const QString nome = coda.takeFirst();
        if (fatti.contains(nome))
            continue;
        fatti.insert(nome);
        const QString luogo = QStringLiteral("file:script/%1").arg(nome);
        std::unique_ptr<QIODevice> incluso(provider->GetDevice(luogo));
        if (!incluso || !incluso->open(QIODevice::ReadOnly)) {
            Mostra(QStringLiteral("Included script file not found '") + luogo
                   + QStringLiteral("'"));
            continue;
        }
        const QString testoIncluso = LeggiUtf8(incluso.get());
        m_inclusi << testoIncluso;
        m_nomiInclusi << luogo;
        // Nested includes go to the end of the queue: when the script includes a and b, and a
        // includes c, the order is a, b, c.
        coda.append(ScriptFilter::GetIncludeList(testoIncluso));
    }
    m_testo = testo;

    m_korvel = new JsKorvelObject(m_engine);
    m_korvel->setFileProvider(provider);
    m_korvel->setScriptInfo(filtro.GetId(), m_scriptFile);
    m_korvel->setDocument(m_documento);
    m_orologio = std::make_unique<OrologioScript>(m_engine, filtro.GetTimeout());
    // Set last, because Valuta uses the root and the watchdog without testing them.
    m_pronto = true;
    return true;
}

bool ChiamateScript::Valuta()
{
    if (!Prepara())
        return false;
    // The first run has the root as it was made.
    if (m_rinnova)
        m_korvel->Rinnova();
    m_rinnova = true;
    // Rearmed before the includes, so that their top-level code also counts against the limit.
    m_orologio->Riarma();
    for (int i = 0; i < m_inclusi.size(); ++i)
        m_engine->evaluate(m_inclusi.at(i), m_nomiInclusi.at(i), 1);
    m_engine->evaluate(m_testo, m_scriptFile, 1);
    return !IsScaduto();
}

QJSValue ChiamateScript::Chiama(const QString &functionName, const QJSValueList &args)
{
    return ChiamaFunzione(functionName, args, nullptr);
}

QJSValue ChiamateScript::ChiamaSeDefinita(const QString &functionName,
                                          const QJSValueList &args,
                                          bool &definita)
{
    return ChiamaFunzione(functionName, args, &definita);
}

QJSValue ChiamateScript::ChiamaFunzione(const QString &functionName,
                                        const QJSValueList &args,
                                        bool *definita)
{
    // Stays true for every failure but a missing function, so -1 with definita true means that the
    // run itself failed.
    if (definita)
        *definita = true;
    if (!Valuta()) {
        // The watchdog is null when Prepara failed before creating it.
        if (m_orologio)
            m_orologio->Disarma();
        // Asked after Disarma, here and below, so disarming must leave the expired state readable.
        if (IsScaduto())
            Mostra(TestoTimeout());
        return QJSValue(-1);
    }
    QJSValue funzione = m_engine->globalObject().property(functionName);
    if (!funzione.isCallable()) {
        m_orologio->Disarma();
        if (definita)
            *definita = false;
        else
            Mostra(QStringLiteral("Script function not found '") + functionName
                   + QStringLiteral("'"));
        return QJSValue(-1);
    }
    const QJSValue risultato = funzione.call(args);
    m_orologio->Disarma();
    // Tested before the result is looked at, since an interrupted call gives no result of the
    // function's own.
    if (IsScaduto()) {
        Mostra(TestoTimeout());
        return QJSValue(-1);
    }
    // isError is also true for an Error object that the function returns without throwing it; that
    // is shown in the same way.
    if (risultato.isError())
        Mostra(QStringLiteral("Uncaught exception in ")
               + risultato.property(QStringLiteral("fileName")).toString()
               + QStringLiteral(" at line")
               + risultato.property(QStringLiteral("lineNumber")).toString() + QStringLiteral(" : ")
               + risultato.toString());
    return risultato;
}

// Runs the script's top-level code to find out, with its side effects and under the time limit.
bool ChiamateScript::HaFunzione(const QString &functionName)
{
    const bool valutato = Valuta();
    if (m_orologio)
        m_orologio->Disarma();
    // valutato is tested first because the engine may be null when it is false.
    return valutato && m_engine->globalObject().property(functionName).isCallable();
}

} // namespace JsScripts
