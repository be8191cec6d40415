/*
 * Turns the selected customer documents into a report by calling a layout app's printDocument once
 * for each. The derived classes supply the settings through Parametri() and the data through
 * Dati(), and can follow the run through DocumentoStampato. LayoutMancante explains before the
 * preview why an app cannot be used, and CreaReport repeats the checks at each build, since it can
 * be called again later. Problems found during a build are gathered in the data object and passed
 * to the message manager at the end.
 */
#include "ui/korapp/customerprints/stampascriptcreator.h"

#include "base/document/korcartella.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/services/toolmgr.h"
#include "korapp/contbase/contbase.h"
#include "korapp/filtri/addonslibrary.h"
#include "korapp/filtri/chiamatescript.h"
#include "korapp/filtri/filtercontext.h"
#include "korapp/filtri/ifilter.h"
#include "korapp/filtri/jsreport.h"
#include "korapp/filtri/scriptfilter.h"
#include "korapp/filtri/scriptmsg.h"
#include "korapp/invoices/jsoninvoice.h"
#include "korapp/invoices/printing/stampaclientidati.h"
#include "korapp/invoices/printing/stampeclienti_parametri.h"
#include "report/documentnode.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/korapp/apps/filtertools.h"

#include <QDir>
#include <QFileInfo>
#include <QJSEngine>
#include <QJsonDocument>
#include <QSharedPointer>

#include <memory>

namespace {

bool StessoFile(const QString &a, const QString &b)
{
    if (a == b)
        return true;
    // Resolves links and relative parts, so /apps/x/../a.js equals /apps/a.js. canonicalFilePath()
    // is empty for a file that does not exist; without the test for that, two different missing
    // files would count as the same.
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// The task bits of the script's own header, read now; -1 when unreadable.
int TaskIntestazione(const QString &scriptFile)
{
    const ScriptFilter filtro(scriptFile);
    return filtro.IsValid() ? filtro.GetTask() : -1;
}

// The file the runner reads: an app inside a package through the package's
// mount point, which the filter keeps while it lives.
QString PercorsoEsecuzione(const ScriptFilter &app)
{
    const QString nome = app.GetFileName();
    const QString radice = app.GetScriptPath();
    // A script path outside the resource system means a plain file, which runs under its own name.
    if (!radice.startsWith(QLatin1String(":/")))
        return nome;
    QString interno = QStringLiteral("main.js");
    // What follows the package suffix is the path inside the package. With the mount point :/p,
    // the name /apps/a.xkpa/de/b.js gives :/p/de/b.js, while /apps/a.xkpa names no inner file and
    // gives :/p/main.js.
    for (const QLatin1String suffisso : {QLatin1String(".rcc/"), QLatin1String(".xkpa/")}) {
        const int pos = nome.indexOf(suffisso);
        if (pos >= 0)
            interno = nome.mid(pos + suffisso.size());
    }
    return QDir::cleanPath(radice + QLatin1Char('/') + interno);
}

// The script wrappers live as long as the job's engine.
template<class T>
QJSValue Avvolto(T *oggetto, QJSEngine *engine)
{
    // An object with a parent is not deleted by the JavaScript garbage collector; the engine
    // deletes it when it is destroyed itself.
    oggetto->setParent(engine);
    return engine->newQObject(oggetto);
}

} // namespace

// The settings and data are members of the derived class, so neither Parametri() nor Dati() may be
// used in this constructor or in the destructor.
StampaScriptCreator::StampaScriptCreator(ContBase *conta, int task)
    : m_conta(conta)
    , m_task(task)
{}

StampaScriptCreator::~StampaScriptCreator() = default;

ParametriDlgXML *StampaScriptCreator::GetParametri()
{
    return &Parametri();
}

QString StampaScriptCreator::GetIdParametri()
{
    return Parametri().GetId();
}

QString StampaScriptCreator::GetTitoloParametri()
{
    return Parametri().GetTitolo();
}

QString StampaScriptCreator::GetScriptFile()
{
    return Parametri().scriptFile;
}

QString StampaScriptCreator::GetNomeFile()
{
    const KorCartella *cartella = m_conta ? m_conta->GetCartella() : nullptr;
    return cartella ? QFileInfo(cartella->GetNomeFile()).fileName() : QString();
}

// An app may run only if two sources agree: the catalogue lists the file under the task, and the
// header read from the file now names the same task. A listed file whose header has since changed
// to another task is refused. An empty name skips the catalogue and is refused as well.
bool StampaScriptCreator::ScriptAmmesso(const QString &scriptFile, int task, QString *errore)
{
    bool elencato = false;
    if (!scriptFile.isEmpty()) {
        const SystemAddonsLibrary catalogo;
        for (IFilter *app : catalogo.ListByTask(task)) {
            if (app && app->GetTask() == task && StessoFile(app->GetFileName(), scriptFile)) {
                elencato = true;
                break;
            }
        }
    }
    if (elencato && TaskIntestazione(scriptFile) == task)
        return true;
    // Both texts go into a single arg() call; with chained calls, a %2 inside the file name would
    // be taken for the second placeholder.
    if (errore)
        *errore = tr("The layout app '%1' is not installed for the task '%2'; it was not run.")
                      .arg(scriptFile, IFilter::GetTaskName(task));
    return false;
}

// Returns an empty string when the app can run. The tests go from no choice, to a missing file, to
// an app not admitted for the task, so the user reads the most specific reason.
QString StampaScriptCreator::LayoutMancante()
{
    const QString scriptFile = Parametri().scriptFile;
    QString documenti;
    switch (m_task) {
    case IFilter::TASK_REPORT_CUSTOMER_INVOICE:
        documenti = tr("invoices");
        break;
    case IFilter::TASK_REPORT_CUSTOMER_REMINDER:
        documenti = tr("payment reminders");
        break;
    default:
        documenti = tr("statements");
        break;
    }
    const QString installa =
        tr("Install a layout app for the task '%1' with \"Manage apps...\" in the dialog, "
           "then choose it there.")
            .arg(IFilter::GetTaskName(m_task));
    if (scriptFile.isEmpty())
        return tr("No layout app is chosen for the %1, and the program has no layout of its own "
                  "for them.")
                   .arg(documenti)
               + QLatin1Char('\n') + installa;
    const ScriptFilter app(scriptFile);
    // An app inside a package may not exist as a file of its own, so readable script text counts
    // as existing too.
    if (app.GetScriptText().isEmpty() && !QFileInfo::exists(scriptFile))
        return tr("The layout app '%1' chosen for the %2 is not installed.")
                   .arg(scriptFile, documenti)
               + QLatin1Char('\n') + installa;
    QString errore;
    if (!ScriptAmmesso(scriptFile, m_task, &errore))
        return errore + QLatin1Char('\n') + installa;
    return QString();
}

// Returns false only when the document, the report node or the style sheet is missing. A missing
// or refused app, an empty selection and a script that stopped early all return true, with the
// explanation in the messages or in the report.
bool StampaScriptCreator::CreaReport(Report::DocumentNode *documento,
                                     Report::CssStyleSheet *stili,
                                     const QSizeF &,
                                     const QMarginsF &)
{
    if (!m_conta || !m_conta->GetCartella() || !documento || !stili)
        return false;
    KorCartella *cartella = m_conta->GetCartella();
    StampaClientiDati &dati = Dati();
    // Comes before the other uses of the data, so the messages added below belong to this build.
    dati.Prepara();

    const QString scriptFile = Parametri().scriptFile;
    // Read once: a package stays mounted for the job.
    std::unique_ptr<ScriptFilter> app;
    // This object has to live until EseguiScript returns, because it keeps the package mounted
    // that the script is read from.
    if (!scriptFile.isEmpty())
        app = std::make_unique<ScriptFilter>(scriptFile);
    const bool esiste = app && (!app->GetScriptText().isEmpty() || QFileInfo::exists(scriptFile));
    QString errore;
    if (!esiste) {
        dati.AggiungiMessaggio(ScriptMsg(ScriptMsg::ERROR_SCRIPT_FILE_NOT_FOUND)
                                   .Arg(scriptFile)
                                   .GetText(cartella->GetLangModule()));
    } else if (!ScriptAmmesso(scriptFile, m_task, &errore)) {
        dati.AggiungiMessaggio(errore);
    } else {
        const QJsonArray documenti = dati.CreaJson();
        // Shown in the report itself rather than as a message, so the preview is not simply blank.
        if (documenti.isEmpty()) {
            documento->AddParagraph(tr("Your selection is empty"), QStringLiteral("error"));
            auto *stile = new Report::CssStyle(QStringLiteral(".error"));
            stile->SetAttributeByName(QStringLiteral("color"), QStringLiteral("red"));
            stile->SetAttributeByName(QStringLiteral("font-size"), QStringLiteral("12px"));
            stile->SetAttributeByName(QStringLiteral("padding"), QStringLiteral("10px"));
            stili->AddStyle(stile);
        } else {
            EseguiScript(PercorsoEsecuzione(*app), documenti, documento, stili);
            FineDocumenti();
        }
    }

    if (dati.HasMessaggi()) {
        if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
            for (const MsgItem &msg : dati.GetMessaggi())
                messaggi->AggiungiMsg(msg);
    }
    return true;
}

bool StampaScriptCreator::EseguiScript(const QString &scriptFile,
                                       const QJsonArray &documenti,
                                       Report::DocumentNode *documento,
                                       Report::CssStyleSheet *stili)
{
    KorCartella *cartella = m_conta->GetCartella();
    KorDataWindow *finestra = nullptr;
    // Brings up the document's window so that the app's context can refer to it. Without a
    // suitable window manager or window, finestra stays null and the context keeps its defaults.
    if (auto *gestore = qobject_cast<KDWindowMangager *>(ToolMgr::GetWindowManager()))
        finestra = qobject_cast<KorDataWindow *>(gestore->showKorWindow(cartella));

    // Declared first and therefore destroyed last, after the call runner and the script values
    // that depend on it.
    QJSEngine engine;
    FilterContext contesto;
    if (finestra)
        FilterTools::ImpostaContesto(contesto, finestra);
    // The report and sheet stay the caller's: the wrappers never free them.
    const QSharedPointer<Report::DocumentNode> radice(documento, [](Report::DocumentNode *) {});
    const QSharedPointer<Report::CssStyleSheet> foglio(stili, [](Report::CssStyleSheet *) {});
    // The same report node and sheet for every document: one wrapper each.
    const ScriptApi::Valori valori(new ScriptApi::ValoriJs(&engine));
    const QJSValue report = Avvolto(
        new ScriptApi::ReportElement(ScriptReportElementoCore(documento, radice), valori), &engine);
    const QJSValue sheet =
        Avvolto(new ScriptApi::ReportStyleSheet(ScriptReportFoglioCore(foglio), valori), &engine);
    // The app's file, root object and watchdog once for the job; each
    // document a call of its own under the whole time limit.
    JsScripts::ChiamateScript chiamate(&engine, scriptFile, contesto);
    for (const QJsonValue &valore : documenti) {
        JsonInvoice fattura(valore.toObject());
        // Statements and reminders ask for this, so their totals are calculated before the app
        // receives the JSON; for invoices the base class's answer decides.
        if (CalcolaDocumento())
            fattura.Calculate();
        const QJSValueList argomenti{
            QJSValue(fattura.ToJson(QJsonDocument::Compact)), report, sheet};
        const QJSValue risultato = chiamate.Chiama(QStringLiteral("printDocument"), argomenti);
        // A script error or a negative result ends the whole job, and the remaining documents are
        // not tried. An app that returns nothing continues, because undefined converts to 0.
        if (risultato.isError() || risultato.toInt() < 0)
            return false;
        // Reached only after the app accepted the document. If the third of five fails, the first
        // two have been reported and the last three have not.
        DocumentoStampato(fattura);
    }
    return true;
}
