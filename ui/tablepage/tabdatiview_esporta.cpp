// The table page's row export in the converter formats, as text and LaTeX,
// and the row import.
#include "base/convert/convertertotxt.h"
#include "base/convert/converttosingolatabella.h"
#include "base/convert/convtolatex.h"
#include "base/document/idialoghitabelle.h"
#include "base/document/korcartella.h"
#include "base/file/defstrutdatiexport.h"
#include "base/model/kortablemodel.h"
#include "base/program/ccmdexecute.h"
#include "base/services/idialoghi.h"
#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "system/appmsg.h"
#include "ui/boxes/korshell.h"
#include "ui/tablepage/tabdatiview.h"
#include "ui_tabdatiview.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>
#include <QUrl>

namespace {

// The two names keep separate records under the same table key, so the choices made for an import
// do not overwrite those made for an export.
const QString kDatiExport = QStringLiteral("DatiExport");
const QString kDatiImport = QStringLiteral("DatiImport");

// The key is built on the table's id, not on its name or heading: a table with id 7 gives
// TABELLA_7. Records already stored in documents are found only while this form stays the same.
QString ChiaveTabella(const KDTabDati *tabella)
{
    return QStringLiteral("TABELLA_") + QString::number(tabella->GetId());
}

// The record with its defaults, then as last stored for the table under nome.
DefStrutDatiExport
RecordTabella(const KorCartella *documento, const KDTabDati *tabella, const QString &nome)
{
    DefStrutDatiExport record;
    record.Inizializza();
    record.LeggiDaDocumento(documento, ChiaveTabella(tabella), nome);
    return record;
}

// Without a message manager the message is dropped silently; callers get no sign of it.
void MessaggioFile(int idMsg, const QString &nomeFile, KorCartella *documento)
{
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
        messaggi->AggiungiMsgTestoExtra(AppMsg(idMsg), nomeFile, documento);
}

void MessaggioNonScrive(const QString &nomeFile, KorCartella *documento)
{
    // The display flag is set before the message is added.
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
        messaggi->SetMsgDisplay(true);
    MessaggioFile(AppMsg::ERR_FILENONSCRIVE, nomeFile, documento);
}

// An existing file is replaced only when the user answers Ok.
bool ConfermaSovrascrivi(const QString &nomeFile)
{
    // A path that does not exist passes without a question, and so does an empty one. The empty
    // name is therefore not stopped here; RigheEsportaFormato tests for it before opening the
    // file.
    if (!QFileInfo::exists(nomeFile))
        return true;
    return ToolMgr::GetDialoghi()->questionMsgTesto(AppMsg(AppMsg::ERR_FILEGIAESISTERISCRIVI),
                                                    nomeFile);
}

// The written file goes to the desktop only with an extension the program
// holds safe.
void ApriFileEsportato(const QString &nomeFile, KorCartella *documento)
{
    KorShell::openWrittenFile(nomeFile, documento);
}

// The block of the selection in the parameters; false when it is the whole table.
bool ApplicaArea(ConvertTo_Parametri &parametri,
                 const IntervalloTabella &area,
                 const SelezioneTabella &selezione)
{
    // For a whole table the parameters are left exactly as they came. This function only sets the
    // restriction and does not clear it, so the caller must pass parameters whose soloSelezione is
    // already false.
    if (area.intera)
        return false;
    parametri.soloSelezione = true;
    parametri.primaRiga = area.primaRiga;
    parametri.ultimaRiga = area.ultimaRiga;
    parametri.primaColonna = area.primaColonna;
    parametri.ultimaColonna = area.ultimaColonna;
    // True for a block of cells or columns, false when the selection is made of entire rows.
    parametri.selezioneColonne = !selezione.IsRigheIntere();
    return true;
}

} // namespace

// This slot and the four after it differ only in the format code; RigheEsportaFormato does the
// work for all five.
void TabDatiView::RigheEsportaHtml()
{
    RigheEsportaFormato(ConvertTo_Parametri::FORMATO_HTML);
}

void TabDatiView::RigheEsportaXml()
{
    RigheEsportaFormato(ConvertTo_Parametri::FORMATO_XML);
}

void TabDatiView::RigheEsportaExcel()
{
    RigheEsportaFormato(ConvertTo_Parametri::FORMATO_EXCEL);
}

void TabDatiView::RigheEsportaPdf()
{
    RigheEsportaFormato(ConvertTo_Parametri::FORMATO_PDF);
}

void TabDatiView::RigheEsportaJCsv()
{
    RigheEsportaFormato(ConvertTo_Parametri::FORMATO_JCSV);
}

// Text and LaTeX take the other route, RigheEsportaTesto, which has its own dialog and its own
// stored record.
void TabDatiView::RigheEsportaTxt()
{
    RigheEsportaTesto(false);
}

void TabDatiView::RigheEsportaLatex()
{
    RigheEsportaTesto(true);
}

// Runs one export from start to end: last used parameters, dialog, storing of the choices,
// writing, and opening of the result. A missing document, a cancelled dialog or a refused
// overwrite ends it before anything is stored or written.
void TabDatiView::RigheEsportaFormato(int formato)
{
    KDTabDati *tabella = GetTabDati();
    KorCartella *documento = tabella ? tabella->GetDocumento() : nullptr;
    if (!documento)
        return;
    ConvertToSingolaTabella esportatore(tabella, formato);
    // Loaded before the dialog so that it opens on the previous choices. DialogoEsporta then
    // changes the exporter's own parameters through the reference, and Esegui works from those.
    esportatore.CaricaParametriUsati();
    ConvertTo_Parametri *parametri = esportatore.GetParametri();
    if (!parametri || !DialogoEsporta(*parametri, formato))
        return;
    // The choices are stored before the file is written, so they are kept even if the writing then
    // fails. The document counts as modified only when the call reports true.
    if (esportatore.SalvaParametriUsati(false))
        documento->SetModificata(true);
    const QString nomeFile = parametri->GetNomeFileAssoluto(documento);
    // Written beside the old file and put in its place only when complete.
    QSaveFile file(nomeFile);
    // The empty name is tested first, so open is not tried on it.
    if (nomeFile.isEmpty() || !file.open(QIODevice::WriteOnly)) {
        MessaggioNonScrive(nomeFile, documento);
        return;
    }
    // Giving up here leaves a file already present under that name as it was. No message is added
    // at this point, unlike the two failures around it.
    if (!esportatore.Esegui(file)) {
        file.cancelWriting();
        return;
    }
    if (!file.commit()) {
        MessaggioNonScrive(nomeFile, documento);
        return;
    }
    // Reached only after a successful commit, so the file that is opened is the finished one.
    if (parametri->shellExecute)
        ApriFileEsportato(nomeFile, documento);
}

// Returns true when the export may go on. The dialog edits a copy, so cancelling it leaves
// parametri untouched. A refused overwrite also returns false, but by then the copy has been taken
// over.
bool TabDatiView::DialogoEsporta(ConvertTo_Parametri &parametri, int formato)
{
    KDTabDati *tabella = GetTabDati();
    KorCartella *documento = tabella ? tabella->GetDocumento() : nullptr;
    if (!documento)
        return false;
    ConvertTo_Parametri copia = parametri;
    SelezioneTabella selezione;
    if (!SelezioneRettangolare(selezione))
        return false;
    // A selection stored with the last parameters is not this one.
    copia.soloSelezione = false;
    copia.selezioneColonne = false;
    ApplicaArea(copia, GetAreaSelezione(), selezione);
    if (formato == ConvertTo_Parametri::FORMATO_PDF) {
        // The first two header lines come from the document each time and the third starts empty,
        // so header texts kept from an earlier PDF export are replaced before the dialog opens.
        copia.csIntestazione1 = documento->GetParametri().Intestazione1;
        copia.csIntestazione2 = documento->GetParametri().Intestazione2;
        copia.csIntestazione3.clear();
    }
    QString nomePreferito;
    if (!IDialoghiTabelle::Get()->OpzioniEsporta(
            documento, copia, false, nullptr, nomePreferito, this))
        return false;
    parametri = copia;
    return ConfermaSovrascrivi(parametri.GetNomeFileAssoluto(documento));
}

// Writes the table through a QTextStream with ConvToLatex or ConverterToTxt. The choices travel in
// a DefStrutDatiExport record, from which the converter parameters are then filled.
void TabDatiView::RigheEsportaTesto(bool latex)
{
    KDTabDati *tabella = GetTabDati();
    KorCartella *documento = tabella ? tabella->GetDocumento() : nullptr;
    if (!documento || !m_modello)
        return;
    DefStrutDatiExport record = RecordTabella(documento, tabella, kDatiExport);
    // The stored name is replaced by a fresh proposal on each run. With a proposed document name
    // of casa.dat and the heading Conti the result is casa.Conti.txt, or casa.Conti.tex for LaTeX;
    // completeBaseName removes only the last extension.
    record.nomeFile = QFileInfo(documento->GetNomeFileProposto(true)).completeBaseName()
                      + QLatin1Char('.') + tabella->GetIntestazioneONome() + QLatin1Char('.')
                      + (latex ? QStringLiteral("tex") : QStringLiteral("txt"));
    SelezioneTabella selezione;
    if (!SelezioneRettangolare(selezione))
        return;
    // A single cell is just the cursor, so it does not preset the export to the selection.
    record.soloSelezione = !selezione.IsVuota() && !selezione.IsCellaSingola();
    if (!IDialoghiTabelle::Get()->DatiTabExport(record, documento->GetCartellaFile(), this))
        return;
    // Stored before the test on formato, so the choices survive even when format 0 ends the export
    // on the next step.
    if (record.ScriviInDocumento(documento, ChiaveTabella(tabella), kDatiExport))
        documento->SetModificata(true);
    if (record.formato == 0)
        return;
    const QString nomeFile = documento->GetPercorsoAssoluto(record.nomeFile);
    if (!ConfermaSovrascrivi(nomeFile))
        return;

    ConvertTo_Parametri parametri(
        latex ? ConvertTo_Parametri::FORMATO_LATEX : ConvertTo_Parametri::FORMATO_TESTO, documento);
    parametri.langModule = documento->GetLangModule();
    parametri.conTitoliColonne = record.conIntestazione;
    parametri.soloColonneVisibili = record.soloColonneVisibili;
    // Rows only, without the table's name before them; the page opens the file itself.
    parametri.esportaComeDati = true;
    parametri.shellExecute = false;
    // The record is read again after the dialog, where the user may have changed the choice. If
    // the area turns out to be the whole table, the parameters stay unrestricted.
    if (record.soloSelezione)
        ApplicaArea(parametri, GetAreaSelezione(), selezione);

    QSaveFile file(nomeFile);
    if (!file.open(QIODevice::WriteOnly)) {
        MessaggioNonScrive(nomeFile, documento);
        return;
    }
    QTextStream stream(&file);
    // The codec has to be set before the first write. Without the option the stream keeps its
    // default codec.
    if (record.utf8)
        stream.setCodec("UTF-8");
    // The view shown on the page is exported.
    const int nrVista = m_modello->GetNrVista();
    bool scritto = false;
    if (latex) {
        ConvToLatex convertitore(parametri);
        // The three parts are chained with &&, so the first failure skips the rest and scritto
        // stays false.
        scritto = convertitore.ScriviInizio(stream, documento)
                  && convertitore.AggiungiTabella(stream, tabella, nrVista)
                  && convertitore.ScriviFine(stream);
    } else {
        ConverterToTxt convertitore(parametri, record.formato);
        scritto = convertitore.AggiungiTabella(stream, tabella, nrVista);
    }
    // The flush pushes buffered text into the file, so that a write error shows up in the stream's
    // status. It must also come before commit, after which the file takes no more data.
    stream.flush();
    if (!scritto || stream.status() != QTextStream::Ok) {
        file.cancelWriting();
        MessaggioNonScrive(nomeFile, documento);
        return;
    }
    if (!file.commit()) {
        MessaggioNonScrive(nomeFile, documento);
        return;
    }
    if (record.apriDopoEsportazione)
        ApriFileEsportato(nomeFile, documento);
}

// Imports rows from a file chosen in the dialog. The work and its error text go through
// CCmdExecute; this method prepares the record and the column mapping.
void TabDatiView::RigheImporta()
{
    KDTabDati *tabella = GetTabDati();
    KorCartella *documento = tabella ? tabella->GetDocumento() : nullptr;
    if (!documento || !m_modello)
        return;
    DefStrutDatiExport record = RecordTabella(documento, tabella, kDatiImport);
    if (!IDialoghiTabelle::Get()->DatiTabImport(record, documento->GetCartellaFile(), this))
        return;
    // Here format 0 leaves before the record is stored, whereas the text export stores first.
    if (record.formato == 0)
        return;
    if (record.ScriviInDocumento(documento, ChiaveTabella(tabella), kDatiImport))
        documento->SetModificata(true);
    if (!record.conIntestazione) {
        // Without a header line the file's columns follow the visible columns of the view.
        record.mappaColonne.Svuota();
        // File columns are counted from 1 and only visible view columns count. With view columns 0
        // to 3, column 1 hidden and fields 5, 6, none and 9, the map becomes 1 to 5 and 3 to 9.
        int numero = 0;
        for (int colonna = 0; colonna < m_modello->columnCount(); ++colonna) {
            if (m_ui->tbvVista->isColumnHidden(colonna))
                continue;
            // The count goes up before the field is looked at, so a visible column without a field
            // still uses up one file column and the later ones keep their place.
            ++numero;
            const int ncd = NcdColonna(colonna);
            if (ncd > 0)
                record.mappaColonne.SetInt(numero, ncd);
        }
    }
    CmdExecute_param comando(documento, tabella);
    // A failure with an empty error text adds no message. The application is updated in either
    // case.
    if (!CCmdExecute::ImportaRighe(comando, record) && !comando.testoErrore.isEmpty()) {
        if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
            messaggi->AggiungiMsgTesto(comando.testoErrore, documento);
    }
    documento->AggiornaApplicazione();
}
