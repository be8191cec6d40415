/*
 * Loads a script app from a file, a resource package or a given text, reads its settings from
 * comment lines in that text, and runs it on a QtScript engine. The getters search the stored text
 * on each call, so nothing is parsed ahead or kept in step. Esegui checks that the run may start,
 * builds a new engine, evaluates the includes, then the app's text, and last calls its exec
 * function. The result goes to the context's outData, while a failure is kept as message, line and
 * backtrace until the next run clears it.
 */
#include "korapp/filtri/scriptfilter.h"

#include "base/file/fileproviderkorvel.h"
#include "base/file/rccfile.h"
#include "base/services/interrompiscriptengine.h"
#include "base/services/languagedll.h"
#include "base/services/senzautente.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "korapp/filtri/debuggerscript.h"
#include "korapp/filtri/filtercontext.h"
#include "korapp/filtri/scriptmsg.h"
#include "korapp/filtri/scriptobjects_korvel.h"
#include "system/cprogrversionnum.h"
#include "system/langmodule.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QResource>
#include <QScriptEngine>
#include <QTextCodec>
#include <QTextStream>
#include <QThread>

#include <memory>

namespace {

// An app reports its own failure by returning a text that starts with this; Esegui turns the rest
// into the error message.
const QLatin1String kPrefissoErrore("@Error:");

QString DecodificaTesto(const QByteArray &bytes)
{
    // A byte order mark in the data decides the Unicode encoding; UTF-8 is used when there is
    // none.
    return QTextCodec::codecForUtfText(bytes, QTextCodec::codecForName("UTF-8"))->toUnicode(bytes);
}

// The language suffix: the first two letters of the user-interface locale.
QString Lingua()
{
    const LanguageDll *lingue = LanguageDll::Instance();
    const LangModule *modulo = lingue ? lingue->GetLangModuleProgramma() : nullptr;
    // The default module does not count as a chosen language, so the system's or application's
    // default locale decides then. A locale named "de_CH" gives "de".
    if (modulo && modulo != lingue->GetLangModuleDefault())
        return modulo->Locale().name().left(2);
    return QLocale().name().left(2);
}

QTextCodec *Codec(const QString &nome)
{
    // Null stands for both no name and a name Qt does not know; the callers then use the base
    // class conversion or skip the check.
    return nome.isEmpty() ? nullptr : QTextCodec::codecForName(nome.toLocal8Bit());
}

TextMsgBase ErroreThread()
{
    TextMsgBase msg;
    msg.SetContext("ScriptFilter");
    // The macro only marks the text for the translation tools and returns it unchanged. Its
    // context has to stay equal to the one given to SetContext.
    msg.SetSource(QT_TRANSLATE_NOOP("ScriptFilter", "Apps run only on the program's main thread"));
    msg.SetKey("ERROR_SCRIPT_THREAD");
    msg.SetErrore(true);
    return msg;
}

} // namespace

// --- Construction and packages ---

QString ScriptFilter::RadicePacchetto(const QString &packageFile)
{
    // Two bytes for each UTF-16 unit. The name is hashed as written, so two spellings of one path,
    // such as a relative and an absolute one, get different roots.
    const QByteArray unita(reinterpret_cast<const char *>(packageFile.utf16()),
                           packageFile.size() * 2);
    return QStringLiteral(":/scripts/")
           + QString::fromLatin1(QCryptographicHash::hash(unita, QCryptographicHash::Md5).toHex());
}

ScriptFilter::ScriptFilter(const QString &fileName)
    : m_fileName(fileName)
    , m_scriptPath(QFileInfo(fileName).path())
{
    QString daLeggere = fileName;
    const auto monta = [&](const QString &pacchetto, const QString &interno) {
        const QString radice = RadicePacchetto(pacchetto);
        m_scriptPath = radice;
        // The inner path stays below the package's root.
        const QString percorso = QDir::cleanPath(radice + QLatin1Char('/') + interno);
        daLeggere = percorso.startsWith(radice + QLatin1Char('/')) ? percorso : QString();
        // mid(1) drops the leading ":", since the map root is given as "/scripts/...". Only a
        // successful registration is recorded, because the destructor must undo exactly that.
        if (QResource::registerResource(pacchetto, radice.mid(1))) {
            m_pacchettoMontato = true;
            m_filePacchetto = pacchetto;
            m_radicePacchetto = radice;
        }
    };
    const QString main = QStringLiteral("main.js");
    int pos = -1;
    // A name that ends in the extension means the package's main.js. Otherwise the name is cut
    // after the extension: "dir/a.rcc/sub/b.js" gives the package "dir/a.rcc" and the inner path
    // "/sub/b.js", whose extra slash cleanPath removes.
    if (fileName.endsWith(QLatin1String(".rcc")))
        monta(fileName, main);
    else if ((pos = fileName.indexOf(QLatin1String(".rcc/"))) >= 0)
        monta(fileName.left(pos + 4), fileName.mid(pos + 4));
    else if (fileName.endsWith(QLatin1String(".xkpa"))) {
        // With this extension the file may also be plain script text. If the content is not a
        // resource package, nothing is mounted and the file is read directly.
        if (IsRccFile(fileName))
            monta(fileName, main);
    } else if ((pos = fileName.indexOf(QLatin1String(".xkpa/"))) >= 0)
        monta(fileName.left(pos + 5), fileName.mid(pos + 5));

    QFile file(daLeggere);
    // The message carries the name the caller gave, not the path inside the mounted root. m_script
    // stays empty, so IsValid is false from here on.
    if (daLeggere.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        m_errore = ScriptMsg(ScriptMsg::ERROR_SCRIPT_FILE_NOT_FOUND);
        m_errore.Arg(fileName);
        return;
    }
    m_script = DecodificaTesto(file.readAll());
    // The text stays loaded in spite of the error, so the other attributes can still be read.
    if (GetId().isEmpty())
        m_errore = ScriptMsg(ScriptMsg::ERROR_SCRIPT_ID_NOT_DEFINED);
}

// No package is mounted and m_scriptPath stays empty, so the file provider of a run gets an empty
// script path.
ScriptFilter::ScriptFilter(const QString &scriptText, const QString &fileName)
    : m_script(scriptText)
    , m_fileName(fileName)
{}

// The copy also takes over the error and line of the last run. m_pacchettoMontato is copied first
// and then replaced by the result of this object's own registration, so the destructor does not
// undo one that failed.
ScriptFilter::ScriptFilter(const ScriptFilter &altro)
    : IFilter()
    , m_script(altro.m_script)
    , m_fileName(altro.m_fileName)
    , m_scriptPath(altro.m_scriptPath)
    , m_extraText(altro.m_extraText)
    , m_descrizioneCatalogo(altro.m_descrizioneCatalogo)
    , m_debug(altro.m_debug)
    , m_pacchettoMontato(altro.m_pacchettoMontato)
    , m_errore(altro.m_errore)
    , m_backtrace(altro.m_backtrace)
    , m_lineNumber(altro.m_lineNumber)
    , m_filePacchetto(altro.m_filePacchetto)
    , m_radicePacchetto(altro.m_radicePacchetto)
{
    // Each filter holds its own registration, so the package stays mounted
    // for as long as any copy lives.
    if (m_pacchettoMontato)
        m_pacchettoMontato = QResource::registerResource(m_filePacchetto, m_radicePacchetto.mid(1));
}

ScriptFilter::~ScriptFilter()
{
    // Qt needs the same file and root pair that was registered. Both are stored because m_fileName
    // may include an inner path and can be changed by SetFileName.
    if (m_pacchettoMontato)
        QResource::unregisterResource(m_filePacchetto, m_radicePacchetto.mid(1));
}

JsScriptFilter::JsScriptFilter(const QString &fileName)
    : ScriptFilter(fileName)
{}

JsScriptFilter::JsScriptFilter(const QString &scriptText, const QString &fileName)
    : ScriptFilter(scriptText, fileName)
{}

JsScriptFilter::~JsScriptFilter() = default;

// --- Attribute header ---

QString ScriptFilter::GetAttributo(const QString &nome) const
{
    if (nome.isEmpty())
        return QString();
    // The first matching line wins, and the equals sign is required. "// @timeout = 5000" gives
    // "5000"; spaces around the value are trimmed.
    const QRegularExpression re(QStringLiteral("// *@%1 *= *([^\\n\\r]+)").arg(nome));
    const QRegularExpressionMatch m = re.match(m_script);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

static QRegularExpression PatternPresenza(const QString &nome)
{
    // Looser than the pattern in GetAttributo: a space can replace the equals sign and the value
    // may be empty. "// @includejs a.js" is therefore found here, though GetAttributo returns
    // nothing for it. At least one space or "=" must follow the name, so "api" does not match
    // "@apiversion".
    return QRegularExpression(QStringLiteral("// *@%1[ =]+([^\\n\\r]*)").arg(nome));
}

bool ScriptFilter::HasAttributo(const QString &nome) const
{
    return !nome.isEmpty() && PatternPresenza(nome).match(m_script).hasMatch();
}

QStringList ScriptFilter::GetAttributoList(const QString &nome) const
{
    QStringList valori;
    if (nome.isEmpty())
        return valori;
    // Values come in the order of the text; duplicates and empty values are kept.
    QRegularExpressionMatchIterator it = PatternPresenza(nome).globalMatch(m_script);
    while (it.hasNext())
        valori.append(it.next().captured(1).trimmed());
    return valori;
}

// Static, because it is applied to the text of included files as well as to the app's own.
QStringList ScriptFilter::GetIncludeList(const QString &scriptText)
{
    QStringList valori;
    QRegularExpressionMatchIterator it =
        PatternPresenza(QStringLiteral("includejs")).globalMatch(scriptText);
    while (it.hasNext())
        valori.append(it.next().captured(1).trimmed());
    return valori;
}

QString ScriptFilter::GetAttributoLingua(const QString &nome) const
{
    // With the language "de", "description" is looked up as "description.de" first. An empty
    // localized value counts as missing.
    const QString localizzato = GetAttributo(nome + QLatin1Char('.') + Lingua());
    return localizzato.isEmpty() ? GetAttributo(nome) : localizzato;
}

QString ScriptFilter::GetDescrizione() const
{
    const QString descrizione = GetAttributoLingua(QStringLiteral("description"));
    return descrizione.isEmpty() ? m_descrizioneCatalogo : descrizione;
}

QStringList ScriptFilter::GetInfoList() const
{
    // A missing or malformed date leaves the part after the colon empty; the list still has its
    // one entry.
    const QDate data = QDate::fromString(GetPubDate(), QStringLiteral("yyyy-MM-dd"));
    return {QStringLiteral("Publication date: %1")
                .arg(data.isValid() ? QLocale::system().toString(data, QLocale::ShortFormat)
                                    : QString())};
}

QString ScriptFilter::GetExportFileName() const
{
    QString nome = GetAttributo(QStringLiteral("exportfilename"));
    // The time is taken at each call, to the minute, so a caller that needs one stable name must
    // keep the result.
    nome.replace(QLatin1String("<Date>"),
                 QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmm")));
    return nome;
}

int ScriptFilter::GetInputDataSource() const
{
    const QString valore = GetAttributo(QStringLiteral("inputdatasource"));
    // A missing attribute means the file dialog, but an unknown value means no source at all.
    // GetOutputFormat treats its default and unknown values the same way.
    if (valore.isEmpty() || valore == QLatin1String("openfiledialog"))
        return INPUT_SOURCE_OPEN_FILE_DIALOG;
    if (valore == QLatin1String("fixedfilepath"))
        return INPUT_SOURCE_FIXED_FILE_PATH;
    return INPUT_SOURCE_NONE;
}

int ScriptFilter::GetInputFormat() const
{
    // This choice also decides what exec receives: for "ac2" PreparaExec passes a document object,
    // otherwise the context's text.
    return GetAttributo(QStringLiteral("inputformat")) == QLatin1String("ac2") ? INPUT_FORMAT_AC2
                                                                               : INPUT_FORMAT_TEXT;
}

int ScriptFilter::GetOutputFormat() const
{
    const QString valore = GetAttributo(QStringLiteral("outputformat"));
    if (valore.isEmpty() || valore == QLatin1String("tablewithheaders"))
        return OUTPUT_FORMAT_TABLE_HEADERS;
    if (valore == QLatin1String("transactions.simple"))
        return OUTPUT_FORMAT_TRANSACTION_SIMPLE;
    return OUTPUT_FORMAT_NONE;
}

int ScriptFilter::GetTask() const
{
    const QString valore = GetAttributo(QStringLiteral("task"));
    if (valore.isEmpty())
        return TASK_APP_COMMAND;
    // The task constants are single bits, so the shift moves from one to the next.
    // TASK_IMPORT_FILE is left out of the comparison, and a text that matches none of the others
    // ends as TASK_OTHER.
    for (int task = TASK_IMPORT_ROWS; task <= TASK_APP_COMMAND; task <<= 1) {
        if (task != TASK_IMPORT_FILE && GetTaskName(task) == valore)
            return task;
    }
    return TASK_OTHER;
}

int ScriptFilter::GetTimeout() const
{
    const QString valore = GetAttributo(QStringLiteral("timeout"));
    if (valore.isEmpty())
        return kTimeOutPredefinitoMs;
    bool ok = false;
    const int ms = valore.toInt(&ok);
    // A value such as "5s" is not a number and gives 0, which Esegui turns into one event interval
    // of 500 ms, not into the default.
    return ok ? ms : 0;
}

QString ScriptFilter::GetInputEncoding() const
{
    // For the language "de" the order is inputencoding.de, inputencoding, encoding.de, encoding;
    // the first value that is not empty is used. GetOutputEncoding follows the same order with its
    // own name.
    const QString valore = GetAttributoLingua(QStringLiteral("inputencoding"));
    return valore.isEmpty() ? GetAttributoLingua(QStringLiteral("encoding")) : valore;
}

QString ScriptFilter::GetOutputEncoding() const
{
    const QString valore = GetAttributoLingua(QStringLiteral("outputencoding"));
    return valore.isEmpty() ? GetAttributoLingua(QStringLiteral("encoding")) : valore;
}

int ScriptFilter::VerificaDocType(QList<TipoFileApp> &tipi) const
{
    tipi.clear();
    // Tells a missing attribute from one that is present with an empty value, which GetAttributo
    // alone could not do.
    if (!HasAttributo(QStringLiteral("doctype")))
        return DOCTYPE_UNDEFINED;
    const QString valore = GetAttributo(QStringLiteral("doctype"));
    if (valore == QLatin1String("nodocument"))
        return DOCTYPE_NO_DOCUMENT;
    // A star becomes an empty text, which toInt reads as 0. "100.*" is stored as group 100, number
    // 0, and so is a plain "100", since value(1) gives an empty text for the missing part.
    const auto parte = [](QString testo) {
        return testo == QLatin1String("*") ? QString() : testo;
    };
    for (const QString &voce : valore.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parti = voce.split(QLatin1Char('.'));
        const QString gruppo = parte(parti.value(0));
        const QString numero = parte(parti.value(1));
        // "*.*" drops the types collected so far and ends the loop, so the caller gets
        // DOCTYPE_LIST with an empty list wherever that entry stands.
        if (gruppo.isEmpty() && numero.isEmpty()) {
            tipi.clear();
            break;
        }
        tipi.append(TipoFileApp(gruppo.toInt(), numero.toInt(), TipoFileApp::VERSIONE_CORRENTE));
    }
    return DOCTYPE_LIST;
}

QSet<QString> ScriptFilter::GetDocProperties() const
{
    const QStringList voci = GetAttributo(QStringLiteral("docproperties")).split(QLatin1Char(';'));
    return QSet<QString>(voci.begin(), voci.end());
}

// --- Encodings ---

QByteArray ScriptFilter::Codifica(const QString &testo)
{
    QTextCodec *codec = Codec(GetOutputEncoding());
    if (!codec)
        return IFilter::Codifica(testo);
    QByteArray bytes;
    QTextStream stream(&bytes, QIODevice::WriteOnly);
    stream.setCodec(codec);
    // Set explicitly so that the output does not begin with a byte order mark, whichever codec is
    // used.
    stream.setGenerateByteOrderMark(false);
    stream << testo;
    // The stream buffers its output; bytes is complete only after this.
    stream.flush();
    return bytes;
}

int ScriptFilter::PrimoNonCodificabile(const QString &testo) const
{
    QTextCodec *codec = Codec(GetOutputEncoding());
    if (!codec || testo.isEmpty())
        return -1;
    // Converting the whole text first is the quick test for the usual case. The state only counts
    // the characters that failed, not where they are, so the slower search below runs only when
    // there is one. IgnoreHeader keeps a byte order mark out of the conversion.
    QTextCodec::ConverterState stato(QTextCodec::IgnoreHeader);
    codec->fromUnicode(testo.constData(), testo.size(), &stato);
    if (stato.invalidChars == 0)
        return -1;
    for (int i = 0; i < testo.size(); ++i) {
        // A surrogate pair is tested as one character, because neither half can be encoded alone.
        // If the text is "a" followed by a pair the codec cannot write, the result is 1, the index
        // of the pair's first half. A lone surrogate is tested by itself.
        const int lunghezza = testo.at(i).isHighSurrogate() && i + 1 < testo.size()
                                      && testo.at(i + 1).isLowSurrogate()
                                  ? 2
                                  : 1;
        if (!codec->canEncode(testo.mid(i, lunghezza)))
            return i;
        // The loop adds the other step, so a pair moves the index by two.
        i += lunghezza - 1;
    }
    return -1;
}

QString ScriptFilter::Decodifica(const QByteArray *bytes)
{
    if (!bytes || bytes->isNull())
        return QString();
    QTextCodec *codec = Codec(GetInputEncoding());
    if (!codec)
        return IFilter::Decodifica(bytes);
    // The stream works on a non-const array, and the caller's is const. Implicit sharing makes
    // this copy cheap.
    QByteArray copia(*bytes);
    QTextStream stream(&copia, QIODevice::ReadOnly);
    // The stream's Unicode detection stays on, so a UTF-16 or UTF-32 byte order mark in the data
    // takes precedence over this codec.
    stream.setCodec(codec);
    return stream.readAll();
}

// --- Errors ---

void ScriptFilter::ClearError()
{
    m_errore = TextMsgBase();
    m_backtrace.clear();
    m_lineNumber = -1;
}

// Replaces all three values together. A caller that gives only the message resets the line to -1
// and empties the backtrace, so the position of an earlier error cannot stay attached to a new
// one.
void ScriptFilter::SetErrore(const TextMsgBase &errore, int riga, const QStringList &backtrace)
{
    m_errore = errore;
    m_lineNumber = riga;
    m_backtrace = backtrace;
}

QString ScriptFilter::GetErrorMsg() const
{
    if (m_errore.IsEmpty())
        return QString();
    QString testo = m_errore.GetText();
    if (m_lineNumber >= 0) {
        // "Bad value" becomes "Bad value; " before the line text, while "Bad value." only gets a
        // space. Line -1 means that no line is known and nothing is added.
        if (!testo.endsWith(QLatin1Char('.')) && !testo.endsWith(QLatin1Char(';')))
            testo += QLatin1Char(';');
        testo += QLatin1Char(' ');
        TextMsgBase riga = ScriptText(ScriptText::LINE_NUMBER);
        testo += riga.ArgNumber(m_lineNumber).GetText();
    }
    return testo;
}

// --- The run ---

bool ScriptFilter::CaricaIncludeCon(
    const std::function<bool(const QString &, const QString &)> &valuta,
    const QSharedPointer<FileProviderKorvel> &provider,
    const QString &include,
    const QString &cartellaBase,
    QStringList &inclusi)
{
    if (!provider)
        return false;
    // An include line without a value is skipped and does not fail the run.
    if (include.isEmpty())
        return true;
    const QString path =
        cartellaBase.isEmpty() ? include : cartellaBase + QLatin1Char('/') + include;
    // An include already seen counts as loaded. Since the path is recorded before the file is
    // read, a.js and b.js that include each other end here and do not recurse forever.
    if (inclusi.contains(path))
        return true;
    inclusi.append(path);

    // Returns false in each case, so the failing steps below can record the error and leave in one
    // statement.
    const auto nonTrovato = [&](const QString &motivo) {
        TextMsgBase msg = ScriptMsg(ScriptMsg::ERROR_SCRIPT_FILE_NOT_FOUND);
        msg.Arg(QStringLiteral("%1 (%2)").arg(path, motivo));
        SetErrore(msg);
        return false;
    };
    // The pointer takes ownership of the device, and it is declared before the stream so that it
    // outlives it.
    std::unique_ptr<QIODevice> device(provider->GetDevice(path));
    if (!device)
        return nonTrovato(provider->GetErrorString());
    if (!device->open(QIODevice::ReadOnly))
        return nonTrovato(device->errorString());
    QTextStream stream(device.get());
    stream.setCodec("UTF-8");
    const QString testo = stream.readAll();
    const QString nomeLocale = provider->ToLocalFile(path, QString());
    // The text is evaluated before the includes it names. Its top-level code therefore cannot use
    // what those define, but its functions can once they are called later. The app's own text is
    // different: Esegui evaluates it after its includes.
    if (!valuta(testo, nomeLocale)) {
        TextMsgBase msg = ScriptMsg(ScriptMsg::ERROR_SCRIPT_EXCEPTION);
        msg.Arg(QStringLiteral("%1 (%2)").arg(path, provider->GetErrorString()));
        SetErrore(msg);
        return false;
    }

    // Nested includes are looked up below this base. "lib/a.js" loaded with an empty base gives
    // "lib", so an include "b.js" named inside it becomes "lib/b.js". Without a slash the base
    // stays as it was.
    QString base = cartellaBase;
    const int barra = include.indexOf(QLatin1Char('/'));
    if (barra >= 0) {
        if (!base.isEmpty())
            base += QLatin1Char('/');
        base += include.left(barra);
    }
    for (const QString &annidato : GetIncludeList(testo)) {
        // The nested call has already recorded its error, which must not be overwritten here. The
        // shared list keeps a file from being evaluated twice across branches.
        if (!CaricaIncludeCon(valuta, provider, annidato, base, inclusi))
            return false;
    }
    return true;
}

QSharedPointer<FileProviderKorvel> ScriptFilter::CreaProvider(const FilterContext &context) const
{
    auto provider = QSharedPointer<FileProviderKorvel>::create();
    provider->SetDocument(context.document);
    provider->SetScriptPath(m_scriptPath);
    return provider;
}

bool ScriptFilter::Chiamabile(const QScriptValue &valore)
{
    return valore.isFunction();
}

bool ScriptFilter::VerificaAvvio(FilterContext &context)
{
    // Done before the checks, so a refused run also leaves neither an old error nor old output
    // behind.
    ClearError();
    context.outData.clear();
    // Script objects reach documents, the message list and the progress tool
    // without locks: they belong to the GUI thread.
    QCoreApplication *app = QCoreApplication::instance();
    // Without an application object there is no main thread to compare with, so the run is refused
    // as well.
    if (!app || QThread::currentThread() != app->thread()) {
        SetErrore(ErroreThread());
        return false;
    }

    const QString api = GetApiVersion();
    // An app that names no API version is accepted, as is one that asks for an equal or older
    // version. The comparison is between parsed versions, not texts.
    if (!api.isEmpty()
        && CProgrVersionNum(api) > CProgrVersionNum(QString::fromLatin1(kApiVersion))) {
        TextMsgBase msg = ScriptMsg(ScriptMsg::ERROR_SCRIPT_API_VERSION);
        msg.Arg(api).Arg(QString::fromLatin1(kApiVersion));
        SetErrore(msg);
        return false;
    }
    return true;
}

// Once the helpers are set up, each exit goes through the lambda fine, which takes them down in a
// fixed order. A new exit must do the same.
bool ScriptFilter::Esegui(FilterContext &context)
{
    if (!VerificaAvvio(context))
        return false;

    // Destroyed in reverse order: progress level, debugger, interrupter, then
    // the engine with the root object.
    auto engine = std::make_unique<QScriptEngine>();
    // A 0 ms timer fires at the engine's first event processing, which comes
    // within the first milliseconds of an evaluation: a limit of 0 means the
    // first regular event processing, one interval into the run.
    int limite = m_debug ? -1 : GetTimeout();
    // Debug mode sets -1, so the time spent in the debugger does not end the run. Only 0 is raised
    // to the interval; a negative value from the app passes unchanged.
    if (limite == 0)
        limite = kIntervalloEventiMs;
    auto interruttore = std::make_unique<InterrompiScriptEngine>(engine.get(), limite);
    // Without the user (a web request) the limit is kept at every statement:
    // an allocating script gets to process events too seldom for the timer.
    // Not for the user's own runs, which the check slows 1.3 to 5 times.
    if (limite >= 0 && SenzaUtente::Attivo())
        interruttore->ControllaOgniPasso();
    // By default QtScript processes no events while it evaluates. Without this a long script would
    // hold back both the time limit's timer and the user's cancel until it ended.
    engine->setProcessEventsInterval(kIntervalloEventiMs);

    std::unique_ptr<QObject> debugger;
    // Attached before the first evaluation, so the includes can be debugged too.
    if (m_debug)
        debugger = DebuggerScript::Apri(engine.get());

    WaitTool *tool = WaitTool::Instance();
    WaitToolGuard livello(GetDescrizione(), 0);
    QMetaObject::Connection annulla;
    // The connection is kept because the tool outlives the run, and fine has to cut it before the
    // interrupter is destroyed.
    if (tool)
        annulla = QObject::connect(tool,
                                   &WaitTool::canceled,
                                   interruttore.get(),
                                   qOverload<>(&InterrompiScriptEngine::InterrompiRitardato));
    std::unique_ptr<WaitToolPausa> pausa;
    if (m_debug)
        pausa = std::make_unique<WaitToolPausa>(tool);

    const QSharedPointer<FileProviderKorvel> provider = CreaProvider(context);
    auto *korvel = new ScriptObjects::Korvel(engine.get());
    // Must come before the includes: they are evaluated through this root object, and their
    // top-level code can already use the document, the provider and the cursor.
    PreparaRadice(korvel, context, provider, context.testLogger);

    const auto fine = [&](bool riuscito) {
        // Disconnected first, so a cancel signal cannot arrive while the helpers are being taken
        // down. The engine goes last because the debugger and the interrupter were created on it.
        QObject::disconnect(annulla);
        pausa.reset();
        livello.Rilascia();
        debugger.reset();
        interruttore.reset();
        engine.reset();
        return riuscito;
    };
    const auto eccezione = [&]() {
        TextMsgBase msg = ScriptMsg(ScriptMsg::ERROR_SCRIPT_EXCEPTION);
        // Text, line and backtrace have to be read before clearExceptions discards them and before
        // fine destroys the engine.
        msg.Arg(engine->uncaughtException().toString());
        SetErrore(msg, engine->uncaughtExceptionLineNumber(), engine->uncaughtExceptionBacktrace());
        engine->clearExceptions();
        return fine(false);
    };
    const auto annullato = [&]() {
        return tool && tool->IsCanceled();
    };
    const auto fallisci = [&](int id) {
        SetErrore(ScriptMsg(id));
        engine->clearExceptions();
        // Said by the status bar once the run's level has ended.
        if (id == ScriptMsg::SCRIPT_ABORTED_BY_TIMEOUT && tool)
            tool->SegnaScaduto();
        return fine(false);
    };

    // One list for the whole run: a file named by several includes is evaluated only once.
    QStringList inclusi;
    for (const QString &include : GetIncludeList(m_script)) {
        if (!CaricaInclude(korvel, provider, include, QString(), inclusi))
            return fine(false);
    }

    QScriptValue risultato = engine->evaluate(m_script, m_fileName, 1);
    if (engine->hasUncaughtException())
        return eccezione();
    // Tested before the invalid result, since a cancel can also leave one and would be reported as
    // a time-out. A run canceled by the user fails here even if the evaluation reached its end.
    if (annullato())
        return fallisci(ScriptMsg::SCRIPT_ABORTED_BY_USER);
    // A script that ends normally gives a valid value, even if it is undefined. An invalid one
    // means the evaluation was aborted.
    if (!risultato.isValid())
        return fallisci(ScriptMsg::SCRIPT_ABORTED_BY_TIMEOUT);

    // Wrapped as Korvel.document: an accounting document shows the members of
    // the document class too.
    const auto avvolgi = [&engine](QObject *documento) {
        // With QtOwnership the script engine's garbage collector does not delete the document
        // object.
        return documento ? engine->newQObject(documento,
                                              QScriptEngine::QtOwnership,
                                              ScriptObjects::Korvel::OpzioniOggetti()
                                                  & ~QScriptEngine::QObjectWrapOptions(
                                                      QScriptEngine::ExcludeSuperClassContents))
                         : QScriptValue(QScriptValue::UndefinedValue);
    };
    // Can only be checked now, because exec exists once the app's text has been evaluated. The
    // call also sets the global inData that the next evaluation reads.
    if (!PreparaExec(engine.get(), korvel, context, avvolgi))
        return fallisci(ScriptMsg::ERROR_SCRIPT_EXEC_FUNCTION_NOT_FOUND);

    risultato = engine->evaluate(QStringLiteral("exec(inData)"), m_fileName, 1);
    if (engine->hasUncaughtException())
        return eccezione();
    if (annullato())
        return fallisci(ScriptMsg::SCRIPT_ABORTED_BY_USER);
    if (!risultato.isValid())
        return fallisci(ScriptMsg::SCRIPT_ABORTED_BY_TIMEOUT);

    // Converted while the engine still exists, as fine destroys it and the value with it. An exec
    // that returns nothing gives the text "undefined".
    context.outData = risultato.toString();
    // "@Error: no rows" fails the run with the message "no rows". outData keeps the full text,
    // prefix included, so callers must look at the returned value to recognize the failure.
    if (context.outData.startsWith(kPrefissoErrore)) {
        TextMsgBase msg = ScriptMsg(ScriptMsg::ERROR_SCRIPT_EXCEPTION);
        msg.Arg(context.outData.mid(kPrefissoErrore.size()).trimmed());
        SetErrore(msg);
        return fine(false);
    }
    return fine(true);
}
