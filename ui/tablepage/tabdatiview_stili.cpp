// Row marks, row styles, page breaks, the document's default style and the
// links of the table page.
#include "base/document/idialoghitabelle.h"
#include "base/document/korcartella.h"
#include "base/document/parametricartella.h"
#include "base/model/kortablemodel.h"
#include "base/services/idialoghi.h"
#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "base/table/modificastileriga.h"
#include "base/table/stileriga.h"
#include "system/appmsg.h"
#include "system/apptext.h"
#include "system/systemmsg.h"
#include "system/textdef.h"
#include "ui/boxes/korshell.h"
#include "ui/tablepage/tabdatiview.h"
#include "ui_tabdatiview.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// The one field number that LinkRiga reads, LinkScrivi writes and LinkModificabile turns into a
// column, so the three stay on the same cell.
constexpr int kCampoLink = 1027;
// Section and key of the document setting in which LinkAdd keeps the folder of the last chosen
// file.
const QString kSezioneLink = QStringLiteral("CONTA");
const QString kChiaveCartellaLink = QStringLiteral("LINKDOC_LASTDIR");

// Tests the table's own id and gates adding and removing; opening goes by TipoTabellaLink() and
// accepts more kinds.
bool IsTabellaConLink(int id)
{
    return id == 103 || id == 106;
}

// The table's kind for links: the source's id for the derived tables of the
// main tables, else its own.
int TipoTabellaLink(const KDTabDati &tabella)
{
    const int origine = tabella.GetTabellaOrigine();
    // Only these four sources replace the table's own id: a table 250 with source 103 counts as
    // 103, with source 102 it stays 250.
    if (origine == 100 || origine == 101 || origine == 103 || origine == 110)
        return origine;
    return tabella.GetId();
}

bool IsIndirizzoWeb(const QString &testo)
{
    // Case-sensitive on purpose: "HTTP://x" is a file name.
    return testo.startsWith(QLatin1String("http://"))
           || testo.startsWith(QLatin1String("https://"));
}

bool IsEstensioneSicura(const QString &nomeFile)
{
    // Without program settings no extension passes, so LinkOpen refuses every file.
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    return impostazioni && impostazioni->IsEstensioneSicura(nomeFile);
}

void MessaggioFile(const TextDef &testo, const QString &nomeFile, KorCartella *documento)
{
    if (MsgMgr *msg = ToolMgr::GetMsgMgr())
        msg->AggiungiMsgTestoExtra(testo, nomeFile, documento);
}

// The size is given in tenths of a point, 80 for 8 points. Nothing but the size is set in the
// change, so the bold variant has to add its own flag.
ModificaStileRiga Dimensione(int dimensione)
{
    ModificaStileRiga modifica;
    modifica.SetDimensione(dimensione);
    return modifica;
}

ModificaStileRiga DimensioneGrassetto(int dimensione)
{
    ModificaStileRiga modifica = Dimensione(dimensione);
    modifica.SetGrassetto(true);
    return modifica;
}

} // namespace

// Styles

void TabDatiView::ApplicaStile(const ModificaStileRiga &modifica)
{
    if (!m_modello)
        return;
    // Without a current cell row() is -1; the model then gets -1 together with the selection.
    m_modello->RigheStileImposta(m_ui->tbvVista->currentIndex().row(), GetSelezione(), modifica);
}

// The new value comes from the current row alone and goes out as one fixed value with the
// selection, so a mixed selection is not flipped row by row: with a bold current row the change
// says "not bold" for all of it. A bit other than Grassetto is handled as italic.
void TabDatiView::InvertiStile(int bit)
{
    if (!m_modello)
        return;
    const int stile = m_ui->tbvVista->currentIndex().data(KorTableModel::RuoloStileRiga).toInt();
    ModificaStileRiga modifica;
    if (bit == StileRiga::Grassetto)
        modifica.SetGrassetto(!StileRiga::IsGrassetto(stile));
    else
        modifica.SetCorsivo(!StileRiga::IsCorsivo(stile));
    ApplicaStile(modifica);
}

void TabDatiView::StileSetBold()
{
    CloseAndCommitEditor();
    InvertiStile(StileRiga::Grassetto);
}

void TabDatiView::StileSetItalic()
{
    InvertiStile(StileRiga::Corsivo);
}

void TabDatiView::StileSet8Points()
{
    ApplicaStile(Dimensione(80));
}

void TabDatiView::StileSet10Points()
{
    ApplicaStile(Dimensione(100));
}

void TabDatiView::StileSet12Points()
{
    ApplicaStile(Dimensione(120));
}

void TabDatiView::StileSet14Points()
{
    ApplicaStile(Dimensione(140));
}

void TabDatiView::StileSet12PointsBold()
{
    ApplicaStile(DimensioneGrassetto(120));
}

void TabDatiView::StileSet14PointsBold()
{
    ApplicaStile(DimensioneGrassetto(140));
}

void TabDatiView::StileSetDefault()
{
    ApplicaStile(Dimensione(0));
}

void TabDatiView::StileModificaDefault()
{
    KDTabDati *tabella = GetTabDati();
    KorCartella *documento = tabella ? tabella->GetDocumento() : nullptr;
    if (!m_modello || !documento)
        return;
    const int attuale = documento->GetParametri().StileDefault;
    int stile = attuale;
    // The dialog changes stile in place. Cancelling, or confirming the value already in force,
    // returns before the undo registration, so neither leaves a step behind.
    if (!IDialoghiTabelle::Get()->StileRiga(
            stile, RimuoviAcceleratori(m_actModifyDefaultStyle->text()), this)
        || stile == attuale)
        return;
    WaitToolGuard attesa(AppText(AppText::WAIT_OPERAZIONEINCORSO), 0);
    // The base data rows are keyed "CARTELLA", then "DATIBASECARTELLA".
    documento->RegistraUndoImpostazioni(AppText(AppText::UNDO_MODIFICADATIBASE),
                                        QStringLiteral("CARTELLA"),
                                        QStringLiteral("DATIBASECARTELLA"),
                                        QString());
    // The undo registration has to precede the change. Working on a copy of the parameters carries
    // all the others over as they are; only StileDefault differs.
    ParametriCartella nuovi = documento->GetParametri();
    nuovi.StileDefault = stile;
    documento->ModificaImpostazioni(nuovi, nullptr);
    // Sent last, after the new settings have been handed to the document, so that receivers do not
    // react to the old default.
    documento->EmettiDefaultFontChanged();
}

// Marks and page breaks

void TabDatiView::SetMarkColor(QColor toSet, MarksDetails::colorTypes detail)
{
    if (!m_modello)
        return;
    // Repainting is held while the model marks the rows. Anything added between the two calls must
    // not return early, or the view stays without updates.
    m_ui->tbvVista->setUpdatesEnabled(false);
    m_modello->RigheMarkColoreImposta(GetSelezione(), toSet, detail);
    m_ui->tbvVista->setUpdatesEnabled(true);
}

void TabDatiView::FindNextMark()
{
    if (!m_modello)
        return;
    const QModelIndex corrente = m_ui->tbvVista->currentIndex();
    // With no current cell the walk starts at -1, ahead of row 0.
    const int partenza = corrente.isValid() ? corrente.row() : -1;
    int riga = partenza;
    // The model's walk wraps and knows nothing of rows the view hides.
    for (int passi = 0; passi <= m_modello->rowCount(); ++passi) {
        const int successiva = m_modello->TrovaMarkSuccessivo(riga);
        // Ends the walk when it stands still or is back at the start. With marks on rows 2, 5 and
        // 8, row 2 current and 5 hidden, it passes 5 and selects 8; with 8 hidden too it returns
        // to 2 and changes nothing. From an unmarked row 3 with only hidden marks it never meets
        // row 3 again, and the step limit of the loop stops it.
        if (successiva == riga || successiva == partenza)
            return;
        riga = successiva;
        if (!m_ui->tbvVista->isRowHidden(riga)) {
            const int colonna = corrente.isValid() ? corrente.column() : 0;
            m_ui->tbvVista->selectionModel()->setCurrentIndex(m_modello->index(riga, colonna),
                                                              QItemSelectionModel::ClearAndSelect);
            m_ui->tbvVista->scrollTo(m_modello->index(riga, colonna));
            return;
        }
    }
}

// Toggles the break of one row only: the topmost of the fully selected rows, or the current row if
// none is. With rows 7, 4 and 9 selected it is row 4, since selectedRows() promises no order.
void TabDatiView::TogglePageBreak()
{
    KDTabDati *tabella = GetTabDati();
    if (!m_modello || !tabella)
        return;
    const QModelIndexList righe = m_ui->tbvVista->selectionModel()->selectedRows();
    int riga = m_ui->tbvVista->currentIndex().row();
    if (!righe.isEmpty()) {
        riga = righe.first().row();
        for (const QModelIndex &indice : righe)
            riga = std::min(riga, indice.row());
    }
    // Drops -1 (no current cell) and model rows beyond the table's stored ones: with 10 rows, 0 to
    // 9 pass and 10 does not.
    if (riga < 0 || riga >= tabella->GetNumeroRighe())
        return;
    m_modello->SetCambioPagina(riga, !m_modello->IsCambioPagina(riga));
}

// Links

QString TabDatiView::LinkRiga(int riga) const
{
    // Without a table the result is the empty string, which the callers read as "no link".
    KDTabDati *tabella = GetTabDati();
    QString link;
    if (tabella)
        tabella->CampoDatiGet(riga, kCampoLink, link);
    return link;
}

// Uses m_modello unchecked, so LinkAddEnabled() or LinkRemoveEnabled() must have returned true
// first. The edit check runs last and only for a cell that exists; a view without the link column
// gives a negative column and false.
bool TabDatiView::LinkModificabile()
{
    const int colonna = ColonnaDaNcd(kCampoLink);
    const QModelIndex cella = m_modello->index(m_ui->tbvVista->currentIndex().row(), colonna);
    return colonna >= 0 && cella.isValid() && tableCheckBeforeEdit(cella);
}

void TabDatiView::LinkScrivi(int riga, const QString &link)
{
    KDTabDati *tabella = GetTabDati();
    TipoRiga record;
    if (!tabella || !tabella->GetRiga(riga, record))
        return;
    // The whole record is read, one field changed, and the record handed back through the
    // document, so the row's other fields keep their values. The document is not tested here; the
    // callers' enabled checks have done that.
    record.CampoDatiSetString(kCampoLink, link);
    tabella->GetDocumento()->ModificaRiga(tabella, riga, record);
}

bool TabDatiView::LinkAddEnabled()
{
    KDTabDati *tabella = GetTabDati();
    const QModelIndex corrente = m_ui->tbvVista->currentIndex();
    return m_modello && tabella && tabella->GetDocumento() && IsTabellaConLink(tabella->GetId())
           && corrente.isValid() && !m_modello->IsRigaProtetta(corrente.row());
}

void TabDatiView::LinkAdd()
{
    if (!LinkAddEnabled() || !LinkModificabile())
        return;
    KDTabDati *tabella = GetTabDati();
    KorCartella *documento = tabella->GetDocumento();
    int riga = m_ui->tbvVista->currentIndex().row();
    // The dialog opens at the row's present link or, if it has none, at the folder remembered from
    // the last choice.
    QString cartella = LinkRiga(riga);
    if (cartella.isEmpty())
        documento->LeggiImpostazione(&cartella, kSezioneLink, QString(), kChiaveCartellaLink);
    cartella = documento->GetPercorsoAssoluto(cartella);
    const QStringList estensioni = ToolMgr::GetImpostazioniBase()
                                       ? ToolMgr::GetImpostazioniBase()->GetEstensioniSicure()
                                       : QStringList();
    QStringList modelli;
    for (const QString &estensione : estensioni)
        modelli << QStringLiteral("*.") + estensione;
    // Extensions pdf and txt give "(*.pdf *.txt)" after the label. The filter only narrows what
    // the dialog offers; LinkOpen tests the extension again by itself.
    const QString filtro = tr("Files with secure extention") + QStringLiteral(" (")
                           + modelli.join(QLatin1Char(' ')) + QLatin1Char(')');
    const QString scelto = ToolMgr::GetDialoghi()->getOpenFileName(QString(), cartella, filtro);
    if (scelto.isEmpty())
        return;
    // Done after the dialog, so cancelling adds no row. The entry row is not a stored one yet, so
    // the target moves to the last stored row: with 6 rows after addNewLine(), row 5.
    if (m_modello->IsRigaNuova(riga)) {
        addNewLine();
        riga = tabella->GetNumeroRighe() - 1;
    }
    // Folder and link are both stored through GetPercorsoRelativo(); reading them back has to go
    // through GetPercorsoAssoluto(), as above and in LinkOpen.
    documento->ScriviImpostazione(documento->GetPercorsoRelativo(QFileInfo(scelto).absolutePath()),
                                  kSezioneLink,
                                  QString(),
                                  kChiaveCartellaLink);
    LinkScrivi(riga, documento->GetPercorsoRelativo(scelto));
}

bool TabDatiView::LinkOpenEnabled()
{
    KDTabDati *tabella = GetTabDati();
    if (!m_modello || !tabella)
        return false;
    // Goes by the source kind, so a table derived from 103 can open its links although
    // LinkAddEnabled(), which looks at the table's own id, turns it down.
    const int tipo = TipoTabellaLink(*tabella);
    const QModelIndex corrente = m_ui->tbvVista->currentIndex();
    return (tipo == 103 || tipo == 106 || tipo == 111 || tipo == 120) && corrente.isValid()
           && !LinkRiga(corrente.row()).isEmpty();
}

void TabDatiView::LinkOpen()
{
    if (LinkOpenEnabled())
        LinkOpen(LinkRiga(m_ui->tbvVista->currentIndex().row()));
}

void TabDatiView::LinkOpen(QString filePath)
{
    filePath = filePath.trimmed();
    KDTabDati *tabella = GetTabDati();
    if (filePath.isEmpty() || !tabella)
        return;
    if (IsIndirizzoWeb(filePath)) {
        KorShell::openUrl(QUrl(filePath));
        return;
    }
    KorCartella *documento = tabella->GetDocumento();
    // A relative link is resolved by the document, or against the working directory if there is
    // none; cleanPath() then removes "." and ".." parts.
    const QString assoluto = QDir::cleanPath(documento ? documento->GetPercorsoAssoluto(filePath)
                                                       : QFileInfo(filePath).absoluteFilePath());
    const QString nome = QFileInfo(assoluto).fileName();
    // Tested before existence, so a missing file with an extension not on the list gets the
    // extension message, not "not found".
    if (!IsEstensioneSicura(nome)) {
        MessaggioFile(AppMsg(AppMsg::CANNOTOPENLINK_UNSECUREEXT), nome, documento);
        return;
    }
    const QFileInfo info(assoluto);
    if (!info.exists()) {
        MessaggioFile(SystemMsg(SystemMsg::ERR_FILENONTROVATO), nome, documento);
        return;
    }
    // What opens is the file the name leads to: a safe name on a link to a
    // program, or on a folder, is refused like an unsafe name.
    const QString risolto = info.canonicalFilePath();
    const QFileInfo reale(risolto);
    // If "report.pdf" is a link to "run.exe", the first test passes on the link's name and this
    // one fails on "run.exe". The message still shows the name the user knows.
    if (risolto.isEmpty() || !reale.isFile() || !IsEstensioneSicura(reale.fileName())) {
        MessaggioFile(AppMsg(AppMsg::CANNOTOPENLINK_UNSECUREEXT), nome, documento);
        return;
    }
    // Opens the resolved path that was just tested, not the path of the link.
    KorShell::openUrl(QUrl::fromLocalFile(risolto));
}

// Row protection is not looked at here; the edit check follows in LinkRemove through
// LinkModificabile().
bool TabDatiView::LinkRemoveEnabled()
{
    KDTabDati *tabella = GetTabDati();
    const QModelIndex corrente = m_ui->tbvVista->currentIndex();
    return m_modello && tabella && tabella->GetDocumento() && IsTabellaConLink(tabella->GetId())
           && corrente.isValid() && !LinkRiga(corrente.row()).isEmpty();
}

void TabDatiView::LinkRemove()
{
    if (!LinkRemoveEnabled() || !LinkModificabile())
        return;
    // Only the field is emptied; the row stays.
    LinkScrivi(m_ui->tbvVista->currentIndex().row(), QString());
}
