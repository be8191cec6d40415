/*
 * Builds the Korvel root of an engine, keeps its child objects and runs script texts through it.
 * An include goes from the file provider to evaluateDevice and then evaluateText; a failure on the
 * way is stored in m_errore, which include returns and the proxy throws. The constructor installs
 * the globals, then the children, then the conversion library, and saves the core state after
 * that. Rinnova goes back to this saved state between runs, while setDocument replaces the script
 * object of the current document.
 */
#include "korapp/filtri/jskorvelobject.h"

#include "base/file/fileproviderkorvel.h"
#include "korapp/filtri/jsapplicationobject.h"
#include "korapp/filtri/jsdoccontbaseobject.h"
#include "korapp/filtri/jsdocumentobject.h"
#include "korapp/filtri/jsgui.h"
#include "korapp/filtri/jsio.h"
#include "korapp/filtri/jsreport.h"
#include "korapp/filtri/jsscriptmsg.h"
#include "korapp/filtri/jsscripts_scripttest.h"
#include "korapp/filtri/jsxml.h"
#include "korapp/filtri/scriptapi_sdecimal.h"
#include "korapp/filtri/scriptfilter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QQmlEngine>
#include <QTextStream>

#include <memory>

// A static library has to register its resources itself.
static void InizializzaRisorseScriptJs()
{
    Q_INIT_RESOURCE(filtri);
}

namespace JsScripts {

namespace {

// What scripts see as Korvel: the root itself, with include turned into a
// function that throws the failure the root gives back.
const char kProxy[] = R"((function (radice) {
    var include = function (jsFile) {
        var errore = radice.include(jsFile);
        if (errore !== undefined)
            throw errore;
    };
    return new Proxy(radice, {
        get: function (oggetto, nome) { return nome === "include" ? include : oggetto[nome]; },
        set: function (oggetto, nome, valore) { oggetto[nome] = valore; return true; }
    });
}))";

} // namespace

JsKorvelObject::JsKorvelObject(QJSEngine *engine)
    : QObject(engine)
    , m_engine(engine)
{
    // The static makes the registration run once per process, at the first root. It has to come
    // before evaluateFile below, since the conversion library is read from a resource path.
    static const bool risorse = (InizializzaRisorseScriptJs(), true);
    Q_UNUSED(risorse)
    if (!m_engine)
        return;
    // The evaluated text yields a function, and calling it with the wrapped root yields the proxy.
    // m_radiceJs therefore holds the proxy, which ImpostaGlobali can publish again for each run
    // without building a new one.
    m_radiceJs = m_engine->evaluate(QString::fromLatin1(kProxy), QString(), 1)
                     .call({m_engine->newQObject(this)});
    ImpostaGlobali();

    // ---- Child objects of Korvel: each is created and set here. ----
    SetFiglio(QStringLiteral("SDecimal"), new ScriptApi::SDecimal(this));
    SetFiglio(QStringLiteral("Xml"), new JsXml(m_engine, this));
    SetFiglio(QStringLiteral("IO"), new JsIO(m_engine, this));
    SetFiglio(QStringLiteral("Report"), new JsReportEngine(m_engine, this));
    auto *test = new JsScriptTest(m_engine);
    // Undefined until a run gives its logger.
    test->SetLogger(nullptr);
    SetFiglio(QStringLiteral("Test"), test);
    InstallaOggettiJs(this);
    // ---- End of the child objects. ----

    // The conversion library adds its functions to Korvel.Converter, a plain
    // object when no child gives one.
    if (!m_figliJs.value(QStringLiteral("Converter")).isObject())
        m_figliJs.insert(QStringLiteral("Converter"), m_engine->newObject());
    evaluateFile(QString::fromLatin1(kLibreriaConversione));
    // Saved only after the library has run, so the copy already counts its text as evaluated. A
    // copy taken earlier would make Rinnova forget that.
    m_coreInstallato = m_core;
}

void JsKorvelObject::ImpostaGlobali()
{
    QJSValue globale = m_engine->globalObject();
    globale.setProperty(QStringLiteral("Korvel"), m_radiceJs);
    // This global is a fresh empty object for the scripts to fill, distinct from the child object
    // behind Korvel.Test.
    globale.setProperty(QStringLiteral("Test"), m_engine->newObject());
}

void JsKorvelObject::Rinnova()
{
    if (!m_engine)
        return;
    ImpostaGlobali();
    m_core = m_coreInstallato;
    m_errore = QJSValue();
    m_retValue.clear();
    SetArgs(QString());
    // Passing the same document again still replaces its script object, so properties a script
    // left on the old one do not reach the next run.
    setDocument(m_cartella);
}

JsKorvelObject::~JsKorvelObject()
{
    // The document object holds a use of its document: given back with the root.
    delete m_documento.data();
}

void JsKorvelObject::SetFiglio(const QString &proprieta, QObject *oggetto)
{
    // m_figli holds a weak pointer, so GetFiglio gives null once the object is deleted elsewhere.
    m_figli.insert(proprieta, oggetto);
    if (!m_engine)
        return;
    // Set before wrapping, so that the garbage collector never deletes the child, even one without
    // a Qt parent.
    if (oggetto)
        QQmlEngine::setObjectOwnership(oggetto, QQmlEngine::CppOwnership);
    m_figliJs.insert(proprieta, oggetto ? m_engine->newQObject(oggetto) : QJSValue());
}

QObject *JsKorvelObject::GetFiglio(const QString &proprieta) const
{
    return m_figli.value(proprieta).data();
}

void JsKorvelObject::setScriptInfo(const QString &id, const QString &fileName)
{
    // The id is stored as well as passed on, because setDocument gives it to the script objects it
    // creates later.
    m_scriptId = id;
    m_scriptFileName = fileName;
    // The report engine's script path stays the script's to set on this engine.
    if (auto *app =
            qobject_cast<ScriptApi::Application *>(GetFiglio(QStringLiteral("application"))))
        app->setScriptId(id);
    if (m_documento)
        m_documento->SetScriptId(id);
}

void JsKorvelObject::setFileProvider(const QSharedPointer<FileProviderKorvel> &provider)
{
    // Kept for later documents and for include. SetFiglio does not pass the provider on, so a
    // child has to be in place before this call to receive it.
    m_provider = provider;
    // ---- The children that read files get the provider here. ----
    if (auto *report = qobject_cast<JsReportEngine *>(GetFiglio(QStringLiteral("Report"))))
        report->setFileProvider(provider);
    if (auto *ui = qobject_cast<ScriptApi::Ui *>(GetFiglio(QStringLiteral("Ui"))))
        ui->setFileProvider(provider);
    if (auto *app =
            qobject_cast<ScriptApi::Application *>(GetFiglio(QStringLiteral("application"))))
        app->setFileProvider(provider);
    if (auto *script = qobject_cast<ScriptApi::Script *>(GetFiglio(QStringLiteral("script"))))
        script->setFileProvider(provider);
    if (auto *io = qobject_cast<ScriptApi::IO *>(GetFiglio(QStringLiteral("IO"))))
        io->setFileProvider(provider);
    if (m_documento)
        m_documento->SetFileProvider(provider);
}

void JsKorvelObject::setTestLogger(QObject *logger)
{
    if (auto *test = qobject_cast<JsScriptTest *>(GetFiglio(QStringLiteral("Test"))))
        test->SetLogger(dynamic_cast<JsTestLogger *>(logger));
}

JsDocumentObject *JsKorvelObject::GetDocumento() const
{
    return m_documento.data();
}

JsDocumentObject *JsKorvelObject::setDocument(KorCartella *cartella)
{
    // The old object goes first, even when the document stays the same, so a pointer obtained
    // earlier from GetDocumento is no longer valid after this call.
    delete m_documento.data();
    m_documento = nullptr;
    m_documentoJs = QJSValue();
    m_cartella = cartella;
    if (cartella && m_engine) {
        auto *documento = NuovoJsDocumento(cartella, m_scriptId, m_engine, this);
        documento->SetFileProvider(m_provider);
        m_documento = documento;
        m_documentoJs = m_engine->newQObject(documento);
    }
    // Emitted once the pointer and the script value both match the new document, so a handler that
    // reads either sees the new state.
    emit documentChanged();
    return m_documento.data();
}

JsDocumentObject *JsKorvelObject::documentObject(KorCartella *cartella)
{
    if (!cartella || !m_engine)
        return nullptr;
    // This object has an empty script id and belongs to the engine, so neither setDocument nor the
    // destructor of the root deletes it.
    auto *documento = NuovoJsDocumento(cartella, QString(), m_engine, m_engine);
    documento->SetFileProvider(m_provider);
    return documento;
}

void JsKorvelObject::SetArgs(const QString &args)
{
    if (m_args == args)
        return;
    m_args = args;
    emit argsChanged();
}

void JsKorvelObject::Lancia(const QString &messaggio)
{
    m_errore = QJSValue(messaggio);
}

bool JsKorvelObject::evaluateFile(const QString &path)
{
    if (!m_engine)
        return false;
    // Tested ahead of opening so that a missing file gets its own message, apart from one that
    // exists but cannot be read.
    if (!QFileInfo::exists(path)) {
        Lancia(JsScriptMsg(JsScriptMsg::Id::ERROR_SCRIPT_FILE_NOT_FOUND).Arg(path).GetText());
        return false;
    }
    QFile file(path);
    return evaluateDevice(&file, path);
}

bool JsKorvelObject::evaluateDevice(QIODevice *device, const QString &fileName)
{
    if (!m_engine)
        return false;
    QString testo;
    QString motivo;
    if (!ScriptRadiceCore::LeggiTesto(device, testo, motivo)) {
        Lancia(JsScriptMsg(JsScriptMsg::Id::ERROR_SCRIPT_FILE_CANNOT_OPEN)
                   .Arg(fileName)
                   .Arg(motivo)
                   .GetText());
        return false;
    }
    return evaluateText(testo, fileName);
}

bool JsKorvelObject::evaluateText(const QString &text, const QString &fileName)
{
    if (!m_engine)
        return false;
    // The key is the text, not the file name: two files with equal content run once. The text is
    // marked before it is evaluated, so files that include each other come to an end, as the inner
    // include finds the text already marked and succeeds at once.
    if (text.isEmpty() || !m_core.SegnaNuovo(text))
        return true;
    const QJSValue risultato = m_engine->evaluate(text, fileName, 1);
    // The test is on the result value, so a script whose last expression is an Error object fails
    // too, even if it threw nothing.
    if (!risultato.isError())
        return true;
    m_errore = risultato;
    return false;
}

QJSValue JsKorvelObject::include(const QString &jsFile)
{
    m_errore = QJSValue();
    if (!m_provider) {
        Lancia(QStringLiteral("fileProvider undefined"));
        return m_errore;
    }
    // Resolved before EntraInclude, while the core still stands in the folder of the including
    // file.
    const QString path = m_core.PercorsoInclude(jsFile);
    std::unique_ptr<QIODevice> device(m_provider->GetDevice(path));
    if (!device) {
        Lancia(m_provider->GetErrorString());
        return m_errore;
    }
    // The result tells whether a folder was entered, and only then may EsciInclude follow. It runs
    // after a failed evaluation too, otherwise later relative names would resolve against the
    // wrong folder.
    const bool cartella = m_core.EntraInclude(jsFile, path);
    const bool riuscito = evaluateDevice(device.get(), m_provider->ToLocalFile(path, QString()));
    if (cartella)
        m_core.EsciInclude();
    // Success is judged by riuscito and not by m_errore, which may still hold the failure of a
    // nested include that the script caught itself.
    return riuscito ? QJSValue() : m_errore;
}

int JsKorvelObject::compareVersion(const QString &v1, const QString &v2)
{
    return ScriptRadiceCore::CompareVersion(v1, v2);
}

} // namespace JsScripts

namespace JsScripts {

ScriptApi::Script *JsKorvelObject::OggettoScript() const
{
    // Looked up on each call: null until a child named "script" of this type is set.
    return qobject_cast<ScriptApi::Script *>(GetFiglio(QStringLiteral("script")));
}

} // namespace JsScripts
