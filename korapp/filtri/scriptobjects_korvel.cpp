/*
 * Builds the root object Korvel of a QtScript engine and keeps the objects below it in step with
 * the current script, file provider and document. The constructor wraps the helpers as read-only
 * properties and makes the root global. setScriptInfo, setFileProvider and setDocument can then
 * come in any order, since each stores its value and hands it to what already exists. Files and
 * includes run through evaluateDevice and evaluateText, which skips a text already marked in
 * m_core. After setSolaLettura the root is cut down and RifiutaScrittura turns operations away.
 */
#include "korapp/filtri/scriptobjects_korvel.h"

#include "base/document/korcartella.h"
#include "base/file/fileproviderkorvel.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "korapp/contbase/contbase.h"
#include "korapp/filtri/scriptapi_dataconvertion.h"
#include "korapp/filtri/scriptapi_sdecimal.h"
#include "korapp/filtri/scriptfilter.h"
#include "korapp/filtri/scriptmsg.h"
#include "korapp/filtri/scriptobjects_application.h"
#include "korapp/filtri/scriptobjects_doccontabase.h"
#include "korapp/filtri/scriptobjects_document.h"
#include "korapp/filtri/scriptobjects_io.h"
#include "korapp/filtri/scriptobjects_report.h"
#include "korapp/filtri/scriptobjects_scripttest.h"
#include "korapp/filtri/scriptobjects_scriptui.h"
#include "korapp/filtri/scriptobjects_xml.h"
#include "korapp/filtri/scripttabellacore.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QScriptContext>
#include <QTextStream>

// The built-in scripts live in the korapp library; a static library has to
// register its resources itself.
static void InizializzaRisorseScript()
{
    // Q_INIT_RESOURCE can't be used inside a namespace, so this function has to stay at global
    // scope.
    Q_INIT_RESOURCE(budget);
    Q_INIT_RESOURCE(filtri);
}

namespace ScriptObjects {

namespace {

constexpr QScriptValue::PropertyFlags kSolaLettura =
    QScriptValue::ReadOnly | QScriptValue::Undeletable;

// An accounting document gets its accounting object, any other the plain one.
QScriptValue NuovoDocumento(QScriptEngine *engine,
                            KorCartella *cartella,
                            const QString &scriptId,
                            const QSharedPointer<FileProviderKorvel> &provider,
                            QObject *parent,
                            QObject *&oggetto)
{
    // Cleared first, so the caller gets null when the folder or the engine is missing.
    oggetto = nullptr;
    if (!cartella || !engine)
        return QScriptValue();
    Document *documento = nullptr;
    if (auto *app = qobject_cast<ContBase *>(cartella->GetApplicazione()))
        documento = new DocContaBase(app, engine, parent);
    else
        documento = new Document(cartella, engine, parent);
    // Id and provider are set before the object is wrapped, so a script never meets the document
    // without them.
    documento->SetScriptId(scriptId);
    documento->SetFileProvider(provider);
    oggetto = documento;
    // The accounting objects show the members of the document class too.
    return engine->newQObject(
        oggetto,
        QScriptEngine::QtOwnership,
        Korvel::OpzioniOggetti()
            & ~QScriptEngine::QObjectWrapOptions(QScriptEngine::ExcludeSuperClassContents));
}

} // namespace

// Shared by the wrappers made here. Without these options a script would see child objects as
// properties, inherited members and deleteLater, with which it could destroy an object that C++
// still uses.
QScriptEngine::QObjectWrapOptions Korvel::OpzioniOggetti()
{
    return QScriptEngine::ExcludeChildObjects | QScriptEngine::ExcludeSuperClassContents
           | QScriptEngine::ExcludeDeleteLater;
}

Korvel::Korvel(QScriptEngine *engine)
    : QObject(engine)
    , m_engine(engine)
    , m_converter(new ScriptApi::DataConvertionFunctions(this))
    , m_sdecimal(new ScriptApi::SDecimal(this))
{
    // A local static runs its initializer once per process, so further Korvel objects don't
    // register the resources again.
    static const bool risorse = (InizializzaRisorseScript(), true);
    Q_UNUSED(risorse)
    if (!m_engine)
        return;
    // The standard prototype of the wrapped objects offers findChild and
    // findChildren, which would reach objects that scripts must not see.
    m_engine->setDefaultPrototype(qMetaTypeId<QObject *>(), m_engine->newObject());
    // Has to follow the prototype change above, since a wrapper takes its default prototype when
    // it is created.
    m_radice = m_engine->newQObject(this, QScriptEngine::QtOwnership, OpzioniOggetti());
    ScriptApi::DataConvertionFunctions::InstallaQtScript(m_engine);
    m_radice.setProperty(QStringLiteral("Converter"), Avvolgi(m_converter), kSolaLettura);
    m_radice.setProperty(QStringLiteral("SDecimal"), Avvolgi(m_sdecimal), kSolaLettura);
    m_test = new ScriptTest(m_engine);
    m_radice.setProperty(QStringLiteral("Test"), Avvolgi(m_test), kSolaLettura);
    m_ui = new ScriptUi(m_engine);
    m_application = new Application(m_engine, this);
    m_console = new ScriptConsole(m_engine);
    m_script = new Script(m_engine);
    m_radice.setProperty(QStringLiteral("Ui"), Avvolgi(m_ui), kSolaLettura);
    m_radice.setProperty(QStringLiteral("application"), Avvolgi(m_application), kSolaLettura);
    m_radice.setProperty(QStringLiteral("console"), Avvolgi(m_console), kSolaLettura);
    m_radice.setProperty(QStringLiteral("script"), Avvolgi(m_script), kSolaLettura);
    m_radice.setProperty(QStringLiteral("Xml"), Avvolgi(new ScriptXml(engine, this)), kSolaLettura);
    m_report = new ReportEngine(engine, this);
    m_radice.setProperty(QStringLiteral("Report"), Avvolgi(m_report), kSolaLettura);
    m_io = new ScriptIO(engine, this);
    m_radice.setProperty(QStringLiteral("IO"), Avvolgi(m_io), kSolaLettura);
    // A native function, not the slot: only a native call's context can take
    // over its caller's scope.
    QScriptValue include = m_engine->newFunction(IncludeNativo, 1);
    // IncludeNativo is static and finds its Korvel object through this data.
    include.setData(m_radice);
    m_radice.setProperty(QStringLiteral("include"), include, kSolaLettura);
    m_engine->globalObject().setProperty(QStringLiteral("Korvel"), m_radice, kSolaLettura);
    // Runs once the root is global, so the library can refer to Korvel. A missing file or an error
    // in the library is cleared right after, and the engine starts with no pending exception.
    evaluateFile(QString::fromLatin1(kLibreriaConversione));
    m_engine->clearExceptions();
}

Korvel::~Korvel() = default;

// The garbage collector never deletes an object wrapped here: its lifetime stays with C++.
QScriptValue Korvel::Avvolgi(QObject *oggetto)
{
    return m_engine->newQObject(oggetto, QScriptEngine::QtOwnership, OpzioniOggetti());
}

ScriptApi::Document *Korvel::OggettoDocumento() const
{
    return qobject_cast<Document *>(m_documento.data());
}

void Korvel::setScriptInfo(const QString &id, const QString &fileName)
{
    // Kept also for documents opened later, which get the id from setDocument.
    m_scriptId = id;
    if (m_application)
        m_application->setScriptId(id);
    m_scriptFileName = fileName;
    if (m_report)
        m_report->setScriptPath(fileName);
    if (auto *documento = qobject_cast<Document *>(m_documento.data()))
        documento->SetScriptId(id);
}

void Korvel::setFileProvider(const QSharedPointer<FileProviderKorvel> &provider)
{
    // Kept for include and for documents opened later; the objects that exist already are updated
    // below.
    m_provider = provider;
    if (m_report)
        m_report->setFileProvider(provider);
    if (m_ui)
        m_ui->setFileProvider(provider);
    if (m_application)
        m_application->setFileProvider(provider);
    if (m_script)
        m_script->setFileProvider(provider);
    if (m_io)
        m_io->setFileProvider(provider);
    if (auto *documento = qobject_cast<Document *>(m_documento.data()))
        documento->SetFileProvider(provider);
}

void Korvel::setTestLogger(QObject *logger)
{
    // A logger that doesn't implement ScriptTestLogger reaches SetLogger as null.
    if (m_test)
        m_test->SetLogger(dynamic_cast<ScriptTestLogger *>(logger));
}

QObject *Korvel::setDocument(KorCartella *cartella)
{
    // The old object goes first. Script variables that still hold its wrapper no longer have a
    // document behind them. With a null folder the method just closes the document and returns
    // null.
    delete m_documento;
    m_documento = nullptr;
    m_cartella = cartella;
    QObject *oggetto = nullptr;
    const QScriptValue valore =
        NuovoDocumento(m_engine, cartella, m_scriptId, m_provider, this, oggetto);
    m_documento = oggetto;
    // An invalid value removes the property: Korvel.document is undefined.
    if (m_engine)
        m_radice.setProperty(QStringLiteral("document"), valore);
    // Emitted after the property has changed, so listeners already find the new document on the
    // root.
    emit documentChanged();
    return m_documento;
}

// Makes an extra document object beside the current one: it has no script id, leaves
// Korvel.document untouched and has the engine as parent. Each call creates a new one.
QObject *Korvel::documentObject(KorCartella *cartella)
{
    QObject *oggetto = nullptr;
    NuovoDocumento(m_engine, cartella, QString(), m_provider, m_engine, oggetto);
    return oggetto;
}

namespace {
const char kProprietaSolaLettura[] = "korvelSolaLettura";
}

void Korvel::setSolaLettura()
{
    if (!m_engine)
        return;
    // The mark sits on the engine because RifiutaScrittura receives nothing else. The names below
    // are set to undefined and read-only, so a script can't put an object back. include stays on
    // the root, but Includi refuses it.
    m_engine->setProperty(kProprietaSolaLettura, true);
    // Nothing that asks the user, opens documents or files, runs tests or
    // reads the app's parameters: those objects are taken off the root.
    for (const char *nome : {"Ui", "application", "IO", "script", "Test", "Report"})
        m_radice.setProperty(QLatin1String(nome), m_engine->undefinedValue(), kSolaLettura);
}

// True means that the operation was refused and the script error is already set. throwError
// doesn't leave the C++ function, so the caller must return at once, as Includi does.
bool RifiutaScrittura(QScriptEngine *engine, const char *operazione)
{
    if (!engine || !engine->property(kProprietaSolaLettura).toBool())
        return false;
    engine->currentContext()->throwError(
        QStringLiteral("%1 is not allowed here: the document is read-only")
            .arg(QLatin1String(operazione)));
    return true;
}

void Korvel::Lancia(const QString &messaggio)
{
    // During an include the stored context wins, because a native call doesn't set context().
    // Outside any script call both are null and the engine's current context takes the error.
    if (QScriptContext *ctx = m_contesto ? m_contesto : context())
        ctx->throwError(messaggio);
    else if (m_engine)
        m_engine->currentContext()->throwError(messaggio);
}

bool Korvel::evaluateFile(const QString &path)
{
    if (!m_engine)
        return false;
    if (!QFileInfo::exists(path)) {
        Lancia(ScriptMsg(ScriptMsg::ERROR_SCRIPT_FILE_NOT_FOUND).Arg(path).GetText());
        return false;
    }
    QFile file(path);
    return evaluateDevice(&file, path);
}

// The device stays with the caller: evaluateFile has it on the stack, IncludiNelContesto deletes
// it.
bool Korvel::evaluateDevice(QIODevice *device, const QString &fileName)
{
    QString testo;
    QString motivo;
    if (m_engine && ScriptRadiceCore::LeggiTesto(device, testo, motivo))
        return evaluateText(testo, fileName);
    if (m_engine)
        Lancia(ScriptMsg(ScriptMsg::ERROR_SCRIPT_FILE_CANNOT_OPEN)
                   .Arg(fileName)
                   .Arg(motivo)
                   .GetText());
    return false;
}

bool Korvel::evaluateText(const QString &text, const QString &fileName)
{
    if (!m_engine)
        return false;
    if (text.isEmpty())
        return true;
    // A text that SegnaNuovo doesn't report as new is not run again and counts as success, as an
    // empty one does.
    if (!m_core.SegnaNuovo(text))
        return true;
    m_engine->evaluate(text, fileName, 1);
    // The exception is left pending in the engine for the caller to read or clear.
    return !m_engine->hasUncaughtException();
}

QScriptValue Korvel::IncludeNativo(QScriptContext *ctx, QScriptEngine *engine)
{
    // The callee is the include function itself, and its data is the root wrapper. Called with no
    // argument, include asks for a file named "undefined".
    auto *korvel = qobject_cast<Korvel *>(ctx->callee().data().toQObject());
    if (korvel)
        korvel->Includi(ctx->argument(0).toString(), ctx);
    return engine->undefinedValue();
}

void Korvel::include(QString jsFile)
{
    Includi(jsFile, context());
}

void Korvel::Includi(const QString &jsFile, QScriptContext *ctx)
{
    if (RifiutaScrittura(m_engine, "include"))
        return;
    // Includes can nest: when a.js includes b.js, the context of the inner call is stored while
    // b.js runs, then that of a.js comes back for its later errors.
    QScriptContext *precedente = m_contesto;
    m_contesto = ctx;
    IncludiNelContesto(jsFile, ctx);
    m_contesto = precedente;
}

void Korvel::IncludiNelContesto(const QString &jsFile, QScriptContext *ctx)
{
    if (!m_provider) {
        Lancia(QStringLiteral("FileProvider undefined"));
        return;
    }
    const QString path = m_core.PercorsoInclude(jsFile);
    // From here the device belongs to this method, which deletes it at the end whatever the
    // evaluation gave.
    QIODevice *device = m_provider->GetDevice(path);
    if (!device) {
        Lancia(m_provider->GetErrorString());
        return;
    }
    // The result tells whether there is a step to undo: EsciInclude must run only after a true
    // one, even if the script failed.
    const bool cartella = m_core.EntraInclude(jsFile, path);
    // The included declarations land in the scope that called include.
    if (ctx && ctx->parentContext()) {
        // ctx is the call of include and its parent is the caller. With the caller's activation
        // object, a var in a file included inside a function becomes a local of that function.
        // This must come before the evaluation.
        ctx->setActivationObject(ctx->parentContext()->activationObject());
        ctx->setThisObject(ctx->parentContext()->thisObject());
    }
    evaluateDevice(device, path);
    if (cartella)
        m_core.EsciInclude();
    delete device;
}

int Korvel::compareVersion(QString v1, QString v2)
{
    return ScriptRadiceCore::CompareVersion(v1, v2);
}

// Accepts resource paths only. True means that the text was read and evaluated: a script error is
// cleared and not reported. The text isn't marked in m_core, so each call runs it again.
bool Korvel::CaricaScript(const QString &risorsa)
{
    if (!m_engine || !risorsa.startsWith(QLatin1String(":/")))
        return false;
    QFile file(risorsa);
    QString testo;
    QString motivo;
    if (!ScriptRadiceCore::LeggiTesto(&file, testo, motivo))
        return false;
    m_engine->evaluate(testo, risorsa);
    if (m_engine->hasUncaughtException())
        m_engine->clearExceptions();
    return true;
}

bool CellText(const KDTabDati *tabella, int idLista, int riga, int ncd, QString &testo)
{
    return ScriptTabellaCore::TestoCella(tabella, idLista, riga, ncd, false, testo);
}

// Without a list id the row number refers to the base list.
bool CellText(const KDTabDati *tabella, int riga, int ncd, QString &testo)
{
    return CellText(tabella, RigaList::IdListaBase, riga, ncd, testo);
}

bool CellText(
    const KDTabDati *tabella, int idLista, int riga, const QString &colonna, QString &testo)
{
    return ScriptTabellaCore::TestoCella(tabella, idLista, riga, colonna, false, testo);
}

bool CellText(const KDTabDati *tabella, int riga, const QString &colonna, QString &testo)
{
    return CellText(tabella, RigaList::IdListaBase, riga, colonna, testo);
}

} // namespace ScriptObjects
