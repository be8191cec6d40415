/*
 * Runs an app on a document window in the way its task asks and deals with what comes back. Each
 * runner fills a FilterContext from the window, passes it to the filter's Esegui and, for imports
 * and exports, takes the result from outData. An export encodes that text into a file the user
 * names. An import may first read an input file, then puts the result into a temporary file from
 * which the rows or accounting data are imported. The services behind ToolMgr may be absent, so
 * their pointers are tested before use.
 */
#include "ui/korapp/apps/filtertools.h"

#include "base/document/idialoghitabelle.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/file/defstrutdatiexport.h"
#include "base/program/ccmdexecute.h"
#include "base/services/cmdexecute_param.h"
#include "base/services/idialoghi.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/tipocolonna.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/import/cd_importamovimenti.h"
#include "korapp/doppiaba/import/importacambicodiva.h"
#include "korapp/doppiaba/import/importaconti.h"
#include "korapp/filtri/addonslibrary.h"
#include "korapp/filtri/filtercontext.h"
#include "korapp/filtri/scriptfilter.h"
#include "system/appmsg.h"
#include "system/apptext.h"
#include "system/textdef.h"
#include "ui/boxes/korshell.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/tablepage/tabdatiview.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

namespace {

const QString kSezioneFileAperto = QStringLiteral("APPS_EXECUTE_OPEN_FILE_DIALOG");
const QString kChiaveFileAperto = QStringLiteral("FILENAME");

// The folder of the document's file; the default folder of a document not
// saved yet.
QString CartellaDocumento(const KorCartella *cartella)
{
    // Callers take the empty answer as "no folder to start from".
    if (!cartella)
        return QString();
    const QString nome = cartella->GetTipoFile().GetNomeFile();
    return nome.isEmpty() ? cartella->GetCartellaDefault() : QFileInfo(nome).absolutePath();
}

void MostraErrore(const ScriptFilter *filtro)
{
    if (IDialoghi *dialoghi = ToolMgr::GetDialoghi())
        dialoghi->critical(filtro->GetErrorMsg());
}

// The proposed export name: no character a file name cannot hold.
QString NomeProposto(const ScriptFilter *filtro)
{
    QString nome = filtro->GetExportFileName();
    if (nome.isEmpty())
        nome = filtro->GetDescrizione();
    // The type is added before the replacement, so its characters are covered as well: "Report
    // 1/2" with type "csv" becomes "Report 1-2.csv".
    nome += QLatin1Char('.') + filtro->GetExportFileType();
    for (const QChar c : QStringLiteral("/\\:*?\"<>|"))
        nome.replace(c, QLatin1Char('-'));
    return nome;
}

// Builds a file dialog filter from a list of extensions separated by spaces: "txt csv" gives "Txt
// csv (*.txt *.csv)". An empty type gives the pattern "*." with no title.
QString FiltroTipo(const QString &tipo)
{
    QString titolo = tipo;
    if (!titolo.isEmpty())
        titolo[0] = titolo.at(0).toUpper();
    QStringList modelli;
    for (const QString &parola : tipo.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        modelli << QStringLiteral("*.") + parola.toLower();
    if (modelli.isEmpty())
        modelli << QStringLiteral("*.");
    // Both values go through one arg call, so a "%2" inside the title would not be taken for a
    // place to fill.
    return QStringLiteral("%1 (%2)").arg(titolo, modelli.join(QLatin1Char(' ')));
}

// Finds a table by its XML name, the same name ImpostaContesto stores in tableName. The first
// match wins; null means none. The document must not be null.
KDTabDati *TabellaDaNome(KorCartella *cartella, const QString &nome)
{
    for (KDTabDati *tabella : cartella->GetListaDataUnit(false, false))
        if (tabella->GetNomeXml() == nome)
            return tabella;
    return nullptr;
}

// The accounting importers of the app's task, each over the text with column
// headers of the file; they ask their options and record one undo step.
void ImportaConta(const ScriptFilter *filtro, KorCartella *cartella, const QString &file)
{
    // The cast gives null for a document whose application is not an accounting one; nothing is
    // imported then, and no message is shown here.
    auto *conta = qobject_cast<ContBase *>(cartella->GetApplicazione());
    if (!conta)
        return;
    switch (filtro->GetTask()) {
    case IFilter::TASK_IMPORT_ACCOUNTS:
    case IFilter::TASK_IMPORT_CATEGORIES: {
        // Accounts and categories share one importer and differ only in the table they fill and in
        // the destination flag.
        const bool categorie = filtro->GetTask() == IFilter::TASK_IMPORT_CATEGORIES;
        KDTabDati *tabella =
            cartella->GetDataUnit(categorie ? ContBase::ID_TAB_CATEGORIE : ContBase::ID_TAB_CONTI);
        if (!tabella)
            return;
        ImportaConti importa(conta, file, false);
        // ImportaRisultato writes the temporary file with toUtf8, so this flag has to agree with
        // it. The same holds for the other importers below.
        importa.fileUtf8 = true;
        importa.destinazioneCategorie = categorie;
        importa.ImportaTxtColHeader(tabella);
        return;
    }
    case IFilter::TASK_IMPORT_TRANSACTIONS: {
        // The table is only looked up to see that the document has one; the importer is not given
        // it, unlike the accounts case.
        if (!cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI))
            return;
        CD_ImportaMovimenti importa(conta, file, false);
        // The importer and its own parametri each carry the UTF-8 flag, and both are set.
        importa.parametri.fileUtf8 = true;
        importa.fileUtf8 = true;
        // The app's output format picks the reader: the simple transaction format is read as a
        // statement, any other as text with column headers.
        if (filtro->GetOutputFormat() == IFilter::OUTPUT_FORMAT_TRANSACTION_SIMPLE)
            importa.ImportaTxtEstratto();
        else
            importa.ImportaTxtColHeader(true);
        return;
    }
    case IFilter::TASK_IMPORT_EXCHANGERATES: {
        if (!cartella->GetDataUnit(ContBase::ID_TAB_CAMBI))
            return;
        ImportaCambi importa(conta, file, false);
        importa.fileUtf8 = true;
        importa.ImportaTxtColHeader();
        return;
    }
    case IFilter::TASK_IMPORT_VATCODES: {
        if (!cartella->GetDataUnit(ContBase::ID_TAB_CODICIIVA))
            return;
        ImportaCodIva importa(conta, file, false);
        importa.fileUtf8 = true;
        importa.ImportaTxtColHeader();
        return;
    }
    // Row imports do not get here, since ImportaRisultato handles TASK_IMPORT_ROWS itself.
    default:
        return;
    }
}

// A character the app's encoding cannot write was replaced in the file: the
// first one and its row (from 1) in the message pane.
void AvvisaSostituzione(ScriptFilter *filtro, const FilterContext &contesto)
{
    const QString &testo = contesto.outData;
    // A negative position means that no character was replaced, so there is nothing to report.
    const int pos = filtro->PrimoNonCodificabile(testo);
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    if (pos < 0 || !messaggi)
        return;
    // A character beyond U+FFFF takes two UTF-16 units; taking one would put half a character into
    // the message.
    const int lunghezza = testo.at(pos).isHighSurrogate() ? 2 : 1;
    // Counts the line breaks before the character: in "ab\ncd€" the euro sign is at position 5,
    // one break precedes it, so the row is 2.
    const int riga = testo.leftRef(pos).count(QLatin1Char('\n')) + 1;
    TextMsgBase avviso;
    avviso.SetContext("FilterTools");
    avviso.SetSource(QT_TRANSLATE_NOOP(
        "FilterTools",
        "The character '%1' (U+%2) in row %3 cannot be written in the encoding %4 and was "
        "replaced"));
    avviso.SetKey("WARNING_CHARACTER_REPLACED");
    // The arguments follow the order of %1 to %4 in the text. The code point is written in
    // capitals with at least four hex digits: "€" gives 20AC, a character beyond the first plane
    // gives five or six.
    avviso.Arg(testo.mid(pos, lunghezza))
        .Arg(QStringLiteral("%1")
                 .arg(testo.mid(pos, lunghezza).toUcs4().value(0), 4, 16, QLatin1Char('0'))
                 .toUpper())
        .ArgNumber(riga)
        .Arg(filtro->GetOutputEncoding());
    messaggi->AggiungiMsgCartellaTipo2(avviso, contesto.document);
}

} // namespace

void FilterTools::ImpostaContesto(FilterContext &contesto, KorDataWindow *finestra)
{
    // All fields are reset before the first return, so a reused context keeps nothing of an
    // earlier window.
    contesto.document = finestra ? finestra->GetCartella() : nullptr;
    contesto.tableName.clear();
    contesto.rowNr = -1;
    contesto.columnName.clear();
    // With no selection the top is the largest int and the bottom 0. The top lies below the
    // bottom, so no row number falls between them.
    contesto.selectionTop = 2147483647;
    contesto.selectionBottom = 0;
    if (!finestra)
        return;
    KorUnitView *pagina = finestra->currentUnitView();
    // The current page may show something other than a table, or there may be no page; the table
    // name then stays empty.
    if (auto *tabella = qobject_cast<KDTabDati *>(pagina ? pagina->GetDataUnit() : nullptr))
        contesto.tableName = tabella->GetNomeXml();
    TabDatiView *vista = finestra->currentTabDatiView();
    if (!vista || !vista->GetTabDati())
        return;
    // The pair holds the row first and the column's number second.
    const QPair<int, int> posizione = vista->GetPosizioneCorrente();
    contesto.rowNr = posizione.first;
    // The position may name a column the table does not have, so it is checked before the lookup;
    // the column name stays empty in that case.
    if (vista->GetTabDati()->NcdExist(posizione.second))
        contesto.columnName =
            vista->GetTabDati()->GetColonnaByNcd(posizione.second).GetNomeCampoXML();
    const SelezioneTabella selezione = vista->GetSelezione();
    contesto.selectionTop = selezione.GetRigaMin();
    contesto.selectionBottom = selezione.GetRigaMax();
}

bool FilterTools::EseguiTask(ScriptFilter *filtro, KorDataWindow *finestra)
{
    if (!filtro)
        return false;
    // Sends the six import tasks to the import runner and file exports to the export runner. Any
    // other task just runs, so a new task value is treated as a simple one until it gets a case
    // here.
    switch (filtro->GetTask()) {
    case IFilter::TASK_IMPORT_ROWS:
    case IFilter::TASK_IMPORT_ACCOUNTS:
    case IFilter::TASK_IMPORT_CATEGORIES:
    case IFilter::TASK_IMPORT_TRANSACTIONS:
    case IFilter::TASK_IMPORT_EXCHANGERATES:
    case IFilter::TASK_IMPORT_VATCODES:
        return EseguiImportazione(filtro, finestra);
    case IFilter::TASK_EXPORT_FILE:
        return EseguiEsportazione(filtro, finestra);
    default:
        return EseguiSemplice(filtro, finestra);
    }
}

bool FilterTools::EseguiSemplice(ScriptFilter *filtro, KorDataWindow *finestra)
{
    if (!filtro)
        return false;
    FilterContext contesto;
    ImpostaContesto(contesto, finestra);
    // Only success or failure counts here; text the app leaves in outData is not used.
    if (!filtro->Esegui(contesto)) {
        MostraErrore(filtro);
        return false;
    }
    return true;
}

bool FilterTools::EseguiEsportazione(ScriptFilter *filtro, KorDataWindow *finestra)
{
    if (!filtro)
        return false;
    FilterContext contesto;
    ImpostaContesto(contesto, finestra);
    if (!filtro->Esegui(contesto)) {
        MostraErrore(filtro);
        return false;
    }
    // A script cancels by returning text that begins with "@Cancel". This and an empty result
    // answer false without a box, as no error has occurred.
    if (contesto.outData.isEmpty() || contesto.outData.startsWith(QLatin1String("@Cancel")))
        return false;
    // The proposal goes into the dialog in this variable, and the path to write is read back from
    // the same one.
    QString nome = NomeProposto(filtro);
    bool visualizza = false;
    // Cancelling the dialog still answers true: the app itself ran without error, and only the
    // saving was given up.
    if (!IDialoghiTabelle::Get()->DlgSaveAndDisplay(nome,
                                                    visualizza,
                                                    FiltroTipo(filtro->GetExportFileType()),
                                                    CartellaDocumento(contesto.document),
                                                    finestra))
        return true;
    // Written aside and moved over the old file only when complete: a failed
    // write keeps the old bytes.
    QSaveFile file(nome);
    bool scritto = file.open(QIODevice::WriteOnly);
    if (scritto) {
        const QByteArray dati = filtro->Codifica(contesto.outData);
        // A short write counts as a failure, so the number of bytes written is compared with the
        // size of the encoded data.
        scritto = file.write(dati) == dati.size();
        // commit stands on the left so that it runs even after a failed write. QSaveFile remembers
        // the write error, drops its temporary file and answers false.
        scritto = file.commit() && scritto;
    }
    if (!scritto) {
        if (IDialoghi *dialoghi = ToolMgr::GetDialoghi())
            dialoghi->critical(AppMsg(AppMsg::ERR_FILENONSCRIVE).GetTextProgramma()
                               + QStringLiteral("\n") + QDir::toNativeSeparators(nome));
        return false;
    }
    // Comes after the successful write, since the message tells of a character replaced in a file
    // that now exists.
    AvvisaSostituzione(filtro, contesto);
    // Only a file of a safe kind is handed to the desktop.
    if (visualizza)
        KorShell::openWrittenFile(nome, contesto.document);
    return true;
}

bool FilterTools::EseguiImportazione(ScriptFilter *filtro, KorDataWindow *finestra)
{
    if (!filtro)
        return false;
    FilterContext contesto;
    ImpostaContesto(contesto, finestra);
    KorCartella *cartella = contesto.document;
    // An app with any other input source runs with inData empty and no input document.
    if (filtro->GetInputDataSource() == IFilter::INPUT_SOURCE_OPEN_FILE_DIALOG) {
        QString scelto;
        if (cartella)
            cartella->LeggiImpostazione(
                &scelto, kSezioneFileAperto, filtro->GetFileName(), kChiaveFileAperto);
        // The document's settings remember the last file for each app, under the app's file name.
        // Its folder is where the dialog opens; the first time it is the document's folder.
        const QString cartellaInizio =
            scelto.isEmpty() ? CartellaDocumento(cartella) : QFileInfo(scelto).absolutePath();
        IDialoghi *dialoghi = ToolMgr::GetDialoghi();
        QString file = scelto;
        // Cancelling, an empty name or having no dialogs at all ends the import with true, because
        // nothing has failed.
        if (!dialoghi
            || !dialoghi->getFile(AppText(AppText::CAPTION_APRI_FILE).GetTextProgramma(),
                                  file,
                                  filtro->GetInputFileFilter(),
                                  cartellaInizio)
            || file.isEmpty())
            return true;
        // The dialog may answer a bare name: "data.csv" with the starting folder "/home/docs"
        // becomes "/home/docs/data.csv". This is done before the name is stored, so the next run
        // does not depend on the current folder.
        if (QFileInfo(file).isRelative() && !cartellaInizio.isEmpty())
            file = QDir(cartellaInizio).absoluteFilePath(file);
        if (cartella)
            cartella->ScriviImpostazione(
                file, kSezioneFileAperto, filtro->GetFileName(), kChiaveFileAperto);
        // In this format the input is a document of its own, handed to the script opened;
        // otherwise it is text, decoded by the filter from the file's bytes.
        if (filtro->GetInputFormat() == IFilter::INPUT_FORMAT_AC2) {
            // The document manager reports a file it cannot open.
            KorCartMgr *documenti = ToolMgr::GetCartMgr();
            contesto.inputDocument =
                documenti ? documenti->LeggiDaFile(file, QString(), false) : nullptr;
            if (!contesto.inputDocument)
                return false;
        } else {
            QFile ingresso(file);
            if (!ingresso.open(QIODevice::ReadOnly))
                return false;
            const QByteArray dati = ingresso.readAll();
            contesto.inData = filtro->Decodifica(&dati);
        }
    }
    const bool riuscito = filtro->Esegui(contesto);
    // Closed when no one else uses it.
    if (contesto.inputDocument)
        if (KorCartMgr *documenti = ToolMgr::GetCartMgr())
            documenti->RilasciaCartella(contesto.inputDocument);
    // The released document may be closed by now, and the same context goes on to
    // ImportaRisultato.
    contesto.inputDocument = nullptr;
    // Tested only after the release, so that a failed run gives back its input document too.
    if (!riuscito) {
        MostraErrore(filtro);
        return false;
    }
    return ImportaRisultato(filtro, contesto);
}

bool FilterTools::ImportaRisultato(ScriptFilter *filtro, const FilterContext &contesto)
{
    if (!filtro || contesto.outData.isEmpty())
        return false;
    KorCartella *cartella = contesto.document;
    // Open while it is read, removed on every way out.
    QTemporaryFile temporaneo(QDir::tempPath() + QStringLiteral("/kortempXXXXXX.txt"));
    if (!temporaneo.open())
        return false;
    temporaneo.write(contesto.outData.toUtf8());
    // The importers open the file by its name, so the bytes must have left this object's buffer
    // first.
    temporaneo.flush();
    // With no document there is nothing to import into, and the run still counts as done.
    if (!cartella)
        return true;
    if (filtro->GetTask() == IFilter::TASK_IMPORT_ROWS) {
        KDTabDati *tabella = TabellaDaNome(cartella, contesto.tableName);
        // A missing table is reported in the message pane. This does not stop the function: the
        // refresh below still runs and the answer is true.
        if (!tabella) {
            AppMsg messaggio(AppMsg::ERR_CMDTABNONTROVATA);
            messaggio.Arg(contesto.tableName);
            if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
                messaggi->AggiungiMsgCartella(messaggio, cartella);
        } else {
            IDialoghi *dialoghi = ToolMgr::GetDialoghi();
            const QString domanda =
                QCoreApplication::translate("FilterTools", "Import rows in table %1?")
                    .arg(tabella->GetIntestazioneONome());
            // Rows go in only on a Yes and into a table that can be written. No, Cancel and a
            // read-only table skip the import, yet the function still answers true.
            if (dialoghi && dialoghi->questionYesNoCancel(domanda) == QMessageBox::Yes
                && !tabella->IsSolaLettura()) {
                CmdExecute_param parametri(cartella, tabella);
                parametri.cmd_table = contesto.tableName;
                parametri.cmd_column = contesto.columnName;
                // The context holds -1 when there is no current row, which becomes an empty text;
                // row 4 becomes "4".
                parametri.cmd_row =
                    contesto.rowNr >= 0 ? QString::number(contesto.rowNr) : QString();
                parametri.usaNomiXml = true;
                parametri.conUndo = true;
                DefStrutDatiExport struttura;
                struttura.nomeFile = temporaneo.fileName();
                // These settings fix the form a script's result must have: columns separated by
                // tabs, with the column names in the first line.
                struttura.separatore = QLatin1Char('\t');
                struttura.conIntestazione = true;
                CCmdExecute::ImportaRighe(parametri, struttura);
            }
        }
    } else {
        ImportaConta(filtro, cartella, temporaneo.fileName());
    }
    // Runs after either kind of import, even one that the user declined.
    cartella->AggiornaApplicazione();
    return true;
}

bool FilterTools::SalvaCatalogo(AddonsLibrary &catalogo)
{
    if (catalogo.Save())
        return true;
    // Without a dialog service the false answer is the only sign of the failure.
    if (IDialoghi *dialoghi = ToolMgr::GetDialoghi())
        dialoghi->critical(QCoreApplication::translate("FilterTools",
                                                       "The list of apps could not be saved: %1")
                               .arg(catalogo.GetErroreSalvataggio()));
    return false;
}
