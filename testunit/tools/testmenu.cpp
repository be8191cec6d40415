/*
 * Builds a menu of developer tools and carries out each one in the slot behind its entry. A slot
 * first asks a dialog for its choices and returns quietly on Cancel, then hands the work to the
 * self-test runner, the comparer, the document manager or the translation visitors. Results end in
 * the text viewer, in the program's message list or in files beside the source. The run and
 * compare slots share one settings group, so the compare can pick up the sub-directory last
 * entered for a run. Slots that hold a document pair its opening or AddRef with RilasciaCartella
 * once they have finished with it.
 */
#include "testunit/tools/testmenu.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/operazioneundo.h"
#include "base/document/storiaundo.h"
#include "base/services/idialoghi.h"
#include "base/services/idialoghitest.h"
#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"
#include "base/services/posizionecella.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/tipomovdoppia.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/filtri/filtercontext.h"
#include "korapp/filtri/scriptfilter.h"
#include "system/apptext.h"
#include "testunit/base/translationchecks.h"
#include "testunit/selftestrunner.h"
#include "testunit/testparam.h"
#include "testunit/testruncomparer.h"
#include "testunit/tools/dlganalizzadati.h"
#include "ui/boxes/korshell.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/mainwindow/kor80.h"
#include "ui/viewers/dlgtextviewer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <QSettings>

namespace {

// A file that cannot be opened gives an empty text, just as an empty file does, so callers append
// the result without a check.
QString LeggiTesto(const QString &percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The program settings' group of the developer-test dialogs.
void ApriGruppo(QSettings &settings)
{
    // The group stays open on the passed object, so later keys are relative to it. Callers pass a
    // local QSettings that ends with their slot.
    settings.beginGroup(ImpostazioniBase::GetChiaveGruppo(ImpostazioniBase::GRUPPO_TEST));
}

const QString kTitolo = QStringLiteral("Self-test");

// The Balance texts of rows 4 and 7 of the Totals table; empty for a row the
// table does not have.
QStringList SaldiTotali(KorCartella *documento)
{
    // Without the Totals table both entries are empty texts; the list has two entries in either
    // case, so two results can be compared position by position.
    const KDTabDati *totali = documento->GetDataUnit(ContBase::ID_TAB_TOTALI);
    QStringList saldi;
    // Row indexes count from zero: 3 and 6 are rows 4 and 7.
    for (const int riga : {3, 6}) {
        QString testo;
        if (totali == nullptr || !totali->CampoDatiGet(riga, CampiConti::Balance, testo))
            testo.clear();
        saldi << testo;
    }
    return saldi;
}

// Not empty and not the basic currency.
bool InAltraDivisa(const RiferimentoConto &conto, const QString &divisaBase)
{
    // An account with an empty testo5 counts as held in the basic currency.
    return !conto.testo5.isEmpty() && conto.testo5 != divisaBase;
}

// Works in one pass over the transactions and records each changed row in passo, which the caller
// owns and adds to the undo history. With basic currency CHF and an amount of 100, a row whose
// accounts are both in CHF gets 100 as AmountCurrency; if one account is in EUR, the row gets CHF
// as ExchangeCurrency and its AmountCurrency is not written.
void RiempiImporti(ContDoppia *app, KorCartella *documento, ListaOperazioniUndo &passo)
{
    KDTabDati *movimenti = documento->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    if (movimenti == nullptr)
        return;
    const QString divisaBase = app->GetDatiBaseConta().divisaBase;
    // Taken before the first write, as the reference for the comparison after the recalculation.
    const QStringList saldiPrima = SaldiTotali(documento);
    {
        const int righe = movimenti->GetNumeroRighe();
        // The guard lives to the end of this block, so the recalculation after the loop also runs
        // under it.
        WaitToolGuard attesa(QStringLiteral("Riempi importi moneta mancanti"), righe);
        WaitTool *strumento = attesa.GetWaitTool();
        for (int r = 0; r < righe; ++r) {
            TipoRiga riga;
            if (!movimenti->GetRiga(r, riga))
                continue;
            TipoMovDoppia mov;
            // Fills mov from the row, including the two accounts with their currencies, which the
            // conditions below need.
            app->ControllaMovimento(PosizioneCella(ContBase::ID_TAB_MOVIMENTI,
                                                   RigaList::IdListaBase,
                                                   r,
                                                   PosizioneCella::CAMPO_RIGA,
                                                   PosizioneCella::OP_SCRITTURA),
                                    riga,
                                    mov);
            // All three conditions must hold: a row that already has an amount in currency or a
            // currency is left as it is, and so is one without an amount.
            if (mov.importoDivisa.isEmpty() && !mov.importo.isEmpty() && mov.divisa.isEmpty()) {
                // The undo operation must be complete before CampoDatiSet: it takes the row as
                // read above and the table's modified flag as it was before this write.
                OperazioneUndo *operazione =
                    passo.AggiungiOperazioneRiga(OperazioneUndo::RIGHE_MODIFICATE, movimenti, r, 1);
                operazione->AggiungiRiga(riga, r);
                operazione->modificatoPrima = movimenti->IsModificato();
                if (InAltraDivisa(mov.contoDare, divisaBase)
                    || InAltraDivisa(mov.contoAvere, divisaBase))
                    movimenti->CampoDatiSet(r, CampiMovDoppia::ExchangeCurrency, divisaBase);
                else
                    movimenti->CampoDatiSet(r, CampiMovDoppia::AmountCurrency, mov.importo);
            }
            // Stopping early keeps the rows filled so far; they are in passo and are still
            // recalculated below. Without a progress tool the loop runs to the last row.
            if (strumento != nullptr && !strumento->Step())
                break;
        }
        // Must come before the second SaldiTotali, which would otherwise read balances that do not
        // yet reflect the new values.
        app->Ricalcola();
        // The balances are compared as texts. A difference is only reported; the filled values
        // stay and can be taken back with the undo step.
        if (SaldiTotali(documento) != saldiPrima) {
            if (MsgMgr *messaggi = ToolMgr::GetMsgMgr()) {
                messaggi->SetMsgDisplay(true);
                messaggi->AggiungiMsgTesto(
                    QStringLiteral("Vi è una differenza del risultato contabile dopo "
                                   "l'inserimento degli importi in moneta."),
                    documento);
            }
        }
    }
}

} // namespace

TestMenu::TestMenu(QWidget *parent)
    : QMenu(parent)
    , m_cartellaEsempi(Pr2App::GetPath(Pr2App::PATH_ESEMPI))
{
    CreaVoci();
}

TestMenu::TestMenu(const QString &title, QWidget *parent)
    : QMenu(title, parent)
    , m_cartellaEsempi(Pr2App::GetPath(Pr2App::PATH_ESEMPI))
{
    CreaVoci();
}

// Called once by each constructor. The menu owns the actions that addAction makes, so the two kept
// pointers are valid as long as the menu and must not be deleted separately.
void TestMenu::CreaVoci()
{
    setObjectName(QStringLiteral("TestMenu"));
    // Developer tools: untranslated texts.
    m_eseguiSelfTest =
        addAction(QStringLiteral("Esegui self-test..."), this, &TestMenu::testEseguiSelfTest);
    m_confrontaRisultati = addAction(
        QStringLiteral("Confronta risultati test..."), this, &TestMenu::testConfrontaRisultati);
    addSeparator();
    addAction(QStringLiteral("Trova messaggi di errore non usati"),
              this,
              &TestMenu::testTrovaMessaggiErroreNonUsati);
    addAction(
        QStringLiteral("Trova messaggi non usati"), this, &TestMenu::testTrovaMessaggiNonUsati);
    addSeparator();
    addAction(QStringLiteral("Analizza traduzioni..."), this, &TestMenu::testAnalizzaTraduzioni);
    addAction(QStringLiteral("Applica script..."), this, &TestMenu::testApplicaScript);
    addSeparator();
    addAction(QStringLiteral("Crea icone per dimensione..."),
              this,
              &TestMenu::toolCreaIconePerDimensione);
    addAction(QStringLiteral("Riempi importi moneta mancanti"),
              this,
              &TestMenu::toolRiempiImportiMonetaMancanti);
}

// Carries the dialog's values into the runner's options, runs, and then builds the text from what
// the runner reports. The stored settings are the dialog's starting values.
void TestMenu::testEseguiSelfTest()
{
    QSettings settings;
    ApriGruppo(settings);
    TestParam param;
    param.ReadSettings(settings);
    if (!IDialoghiTest::Get()->EditTestParam(param))
        return;
    // Stored only after OK and before the run, so the choices are kept even when the run fails.
    // The sync writes them out now instead of when the settings object ends.
    param.WriteSettings(settings);
    settings.sync();

    SelfTestRunner::Opzioni opzioni;
    opzioni.inputFolder = param.testDir;
    // An unnamed run gets the name "run": with the test directory /t its output folder is
    // /t/results/run, the same one for each unnamed run.
    const QString nome = param.testName.isEmpty() ? QStringLiteral("run") : param.testName;
    opzioni.outputFolder = QDir(param.testDir).absoluteFilePath(QStringLiteral("results/") + nome);
    opzioni.filter = param.testFilter;
    // Empty parts are dropped, so "a;;b" gives the two options a and b.
    opzioni.testOptions = param.testOptions.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    opzioni.askOnError = !param.HasOption(QLatin1String(TestParam::kDontAskToContinue));
    // A comparison that is ticked but has no file leaves referenceFolder empty, which also leaves
    // out the differences part of the text below.
    if (param.compareResults && !param.compareFile.isEmpty())
        opzioni.referenceFolder = param.compareFile;
    opzioni.groupOneSided = param.compareGroupMainKeys;
    // The runner steps the program's progress tool per class.
    SelfTestRunner runner(opzioni);
    // The result and HasRun answer different questions. A run that never started yields just the
    // error text; one that started and then failed yields its summary, the error text and the
    // results folder.
    const bool eseguita = runner.Run();

    QString testo;
    if (runner.HasRun())
        testo += runner.GetSummary() + QStringLiteral("\n");
    if (!eseguita)
        testo += runner.GetErrorText() + QStringLiteral("\n");
    if (runner.HasRun()) {
        testo += QStringLiteral("Results: %1\n")
                     .arg(QDir::toNativeSeparators(runner.GetResultsFolder()));
        // The differences are read back from the results folder, and only after a successful run
        // with a reference. A file that is not there adds nothing.
        if (!opzioni.referenceFolder.isEmpty() && eseguita)
            testo += QStringLiteral("\n")
                     + LeggiTesto(QDir(runner.GetResultsFolder())
                                      .filePath(QStringLiteral("test_differences.txt")));
    }
    DlgTextViewer::showText(kTitolo, testo);
}

// Compares two finished runs without running a test, writes the differences to a file and shows
// that file's text below their count.
void TestMenu::testConfrontaRisultati()
{
    TestCompareScelta scelta;
    if (!IDialoghiTest::Get()->GetTestCompare(scelta))
        return;
    TestRunComparer::Opzioni opzioni;
    opzioni.runFolder = scelta.resultDir;
    opzioni.referenceFolder = scelta.compareDir;
    opzioni.groupOneSided = scelta.compareGroupMainKeys;
    if (scelta.compareOnlyTestedKeys) {
        // The tested sub-directory of the run dialog, without its class list.
        QSettings settings;
        ApriGruppo(settings);
        QString sottocartella = settings.value(QStringLiteral("TestSubdir")).toString();
        // Keeps the part before the first semicolon and strips its trailing slashes:
        // "ui/base/;A;B" becomes "ui/base".
        sottocartella = sottocartella.section(QLatin1Char(';'), 0, 0);
        while (sottocartella.endsWith(QLatin1Char('/')))
            sottocartella.chop(1);
        opzioni.subDirectory = sottocartella;
        // An empty sub-directory, also one that held nothing but slashes, turns the restriction
        // off and the whole runs are compared.
        opzioni.onlySubDirectory = !sottocartella.isEmpty();
    }
    TestRunComparer confronto(opzioni);
    QString testo;
    if (!confronto.Compare()) {
        testo = confronto.GetErrorText();
    } else {
        // The base is the folder that holds the run: for /t/results/run1 it is /t/results, so the
        // file lands beside the run. A diffFile with an absolute path is used as it stands.
        const QDir base(QFileInfo(scelta.resultDir).path());
        const QString file = base.absoluteFilePath(
            scelta.diffFile.isEmpty() ? QStringLiteral("test_differences.txt") : scelta.diffFile);
        testo = QStringLiteral("%1 differences\n").arg(confronto.GetDifferenceCount());
        if (confronto.WriteDifferences(file))
            testo += QStringLiteral("Differences: %1\n\n").arg(QDir::toNativeSeparators(file))
                     + LeggiTesto(file);
        else
            testo += QStringLiteral("Cannot write the differences file: %1\n").arg(file);
    }
    DlgTextViewer::showText(kTitolo, testo);
}

void TestMenu::testAnalizzaTraduzioni()
{
    // The visitor owns the table that the dialog shows and lives on the stack, so the dialog must
    // be done with the model when AnalizzaDati returns.
    TranslationDataVisitor visitor;
    VisitTranslationFiles(visitor);
    // Columns of the visitor's table: 4 the translation, 6 its status.
    FiltroAnalizzaDati nonTerminate;
    nonTerminate.azione = FiltroAnalizzaDati::Visualizza;
    nonTerminate.tipo = FiltroAnalizzaDati::Uguale;
    nonTerminate.valori = QStringList{QStringLiteral("unfinished")};
    nonTerminate.colonna = 6;
    // Copies the action and the comparison type of the first filter, so only the value and the
    // column are replaced. Set these shared fields before this line.
    FiltroAnalizzaDati vuote = nonTerminate;
    vuote.valori = QStringList{QString()};
    vuote.colonna = 4;
    // Names and filter lists belong together by position: the first name goes with the first list,
    // so keep both in the same order.
    IDialoghiTest::Get()->AnalizzaDati(&visitor.model,
                                       {QStringLiteral("Non terminate"), QStringLiteral("Vuote")},
                                       {{nonTerminate}, {vuote}});
}

// Handles one document at a time: open, run the script, save copies of its new messages, release,
// then put the copies in the message list. Without a message manager the scripts still run, but
// nothing is reported.
void TestMenu::testApplicaScript()
{
    QString script;
    QString cartella;
    if (!IDialoghiTest::Get()->GetApplicaScript(script, cartella) || script.isEmpty()
        || cartella.isEmpty())
        return;
    KorCartMgr *documenti = ToolMgr::GetCartMgr();
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    if (documenti == nullptr)
        return;
    const QDir dir(cartella);
    // Sorted by name, so the documents and their messages come in the same order each time.
    const QStringList nomi =
        dir.entryList({QStringLiteral("*.ac2")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString &nome : nomi) {
        const QString percorso = dir.absoluteFilePath(nome);
        KorCartella *documento =
            documenti->LeggiDaFile(percorso, QString(), false, false, false, false, false);
        // A file that cannot be opened is reported with the manager's reason and does not stop the
        // others.
        if (documento == nullptr) {
            if (messaggi)
                messaggi->AggiungiMsgTesto(
                    QStringLiteral("%1: cannot open: %2").arg(nome, documenti->GetMotivoRifiuto()));
            continue;
        }
        // Taken after the file is opened, so only messages raised by the script run count as new;
        // those from the opening are already in this list.
        const QList<qulonglong> prima =
            messaggi ? messaggi->GetListaMessaggi() : QList<qulonglong>();
        // A fresh app per document: no state of one run reaches the next.
        ScriptFilter app(script);
        FilterContext contesto(documento);
        const bool eseguita = app.Esegui(contesto);
        // The document's messages go with it: they are kept under the file's name.
        QList<MsgItem> daTenere;
        if (messaggi) {
            for (const qulonglong id : messaggi->GetListaMessaggi()) {
                if (prima.contains(id))
                    continue;
                MsgItem voce = messaggi->GetMessaggio(id);
                // New messages that belong to another document, or to none, are not copied and
                // stay in the list as they are.
                if (voce.cartella != documento)
                    continue;
                // Both pointers are cleared because the copy outlives the document: after the
                // release they would point at freed objects.
                voce.cartella = nullptr;
                voce.dataUnit = nullptr;
                voce.testo.prepend(nome + QStringLiteral(": "));
                daTenere.append(voce);
            }
        }
        if (!eseguita) {
            MsgItem errore;
            errore.testo = nome + QStringLiteral(": ") + app.GetErrorMsg();
            daTenere.append(errore);
        }
        // The release comes before the copies are added, since it takes the document's own
        // messages with it. The copies no longer refer to the document and so remain.
        documenti->RilasciaCartella(documento, false);
        if (messaggi)
            for (const MsgItem &voce : qAsConst(daTenere))
                messaggi->AggiungiMsg(voce);
    }
    if (messaggi)
        messaggi->SetMsgDisplay(true);
}

// Collects the message ids of the Italian translation files and shows those that
// FindUnusedMessageIds returns, one per line. tutti is passed on as the visitor's allMessages, the
// one difference between the two menu entries.
void TestMenu::MostraMessaggiNonUsati(bool tutti)
{
    TranslationErrorMessagesVisitor visitor;
    visitor.allMessages = tutti;
    visitor.sourceLanguage = QStringLiteral("it");
    visitor.languages = QStringList{QStringLiteral("it")};
    VisitTranslationFiles(visitor);
    const QSet<QString> nonUsati = FindUnusedMessageIds(visitor.GetMessageIds());
    // A QSet has no fixed order; sorting makes two outputs comparable.
    QStringList lista(nonUsati.begin(), nonUsati.end());
    lista.sort(Qt::CaseSensitive);
    DlgTextViewer::showText(lista.join(QStringLiteral("\r\n")));
}

void TestMenu::testTrovaMessaggiErroreNonUsati()
{
    MostraMessaggiNonUsati(false);
}

void TestMenu::testTrovaMessaggiNonUsati()
{
    MostraMessaggiNonUsati(true);
}

void TestMenu::toolCreaIconePerDimensione()
{
    IDialoghi *dialoghi = ToolMgr::GetDialoghi();
    const QString sorgente = dialoghi->getOpenFileName(QStringLiteral("Select source icon"),
                                                       QStringLiteral("./"),
                                                       QStringLiteral("Images (*.png *.jpg)"));
    if (sorgente.isEmpty())
        return;
    const QFileInfo info(sorgente);
    const QDir cartella = info.dir();
    QPixmap pixmap;
    if (!pixmap.load(sorgente)) {
        dialoghi->critical(QStringLiteral("Invalid or unknown image format"));
        return;
    }
    // Cuts the name at its last underscore to drop a size suffix: "app_64.png" gives "app" and
    // then names such as "app_32.png". A name without an underscore is kept whole.
    QString nome = info.completeBaseName();
    const int trattino = nome.lastIndexOf(QLatin1Char('_'));
    if (trattino >= 0)
        nome.truncate(trattino);
    const QString modello = nome + QStringLiteral("_%1.png");
    qDebug() << "Icon size is:" << pixmap.width() << "x" << pixmap.height();
    const QIcon icona(pixmap);
    for (const int lato : {16, 24, 32, 48, 64, 128, 256, 512, 1024}) {
        // The size equal to the source's width is left out: a source 64 pixels wide leaves eight
        // of the nine sizes.
        if (lato == pixmap.width())
            continue;
        const QString destinazione = cartella.filePath(modello.arg(lato));
        if (QFile::exists(destinazione)) {
            const QMessageBox::StandardButton risposta = dialoghi->questionYesNoCancel(
                QStringLiteral("File %1 alredy exists, do you want to overwrite it?")
                    .arg(destinazione));
            // Cancel ends the whole tool: files already written stay and the folder is not shown.
            // No skips just this size.
            if (risposta == QMessageBox::Cancel)
                return;
            if (risposta == QMessageBox::No)
                continue;
        }
        QFile file(destinazione);
        // Opening for writing empties an existing file, so it must come after the question above.
        // A file that cannot be opened is reported and the next size is tried.
        if (!file.open(QIODevice::WriteOnly)) {
            dialoghi->critical(QStringLiteral("Unable to open file: ") + destinazione);
            continue;
        }
        if (icona.pixmap(lato, lato).save(&file, "PNG")) {
            qDebug() << "Icon saved to:" << destinazione;
            file.close();
        } else {
            dialoghi->critical(QStringLiteral("Unable to save icon to file: ") + destinazione);
        }
    }
    KorShell::showInExplorer(sorgente);
}

void TestMenu::toolRiempiImportiMonetaMancanti()
{
    // Each link of the chain may be missing: no main window, no window manager, no current window
    // or no document all end in a quiet return.
    auto *principale = qobject_cast<kor80 *>(ToolMgr::GetMainWindow());
    KDWindowMangager *finestre = principale ? principale->GetWindowManager() : nullptr;
    KorDataWindow *finestra = finestre ? finestre->currentKorWindow() : nullptr;
    KorCartella *documento = finestra ? finestra->GetCartella() : nullptr;
    if (documento == nullptr)
        return;
    // Holds the document through the edit and the recalculation; the release at the end of the
    // slot gives this reference back.
    documento->AddRef();
    auto passo = std::make_unique<ListaOperazioniUndo>(documento, AppText(AppText::UNDO_MODIFICA));
    // The cast gives null for a document of another accounting type, and then no row is touched.
    if (auto *app = qobject_cast<ContDoppia *>(documento->GetApplicazione()))
        RiempiImporti(app, documento, *passo);
    // The history takes over the step here, after all rows are recorded and before the document is
    // released.
    documento->GetStoriaUndo()->AggiungiPasso(std::move(passo));
    if (KorCartMgr *documenti = ToolMgr::GetCartMgr())
        documenti->RilasciaCartella(documento, false);
}
