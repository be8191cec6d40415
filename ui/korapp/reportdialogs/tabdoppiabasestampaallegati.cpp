/*
 * Shows the text documents of a table as a list that can be ticked, reordered, renamed and edited,
 * and writes the result back in one go. AggiornaDatiDialog fills the model, and the button slots
 * then change the model, mapAllegati and eliminati while the table stays as it was.
 * LeggiDatiDialog applies the removals first, then additions and edits, rebuilds mapAllegati from
 * the ticks, and records an undo step if the table changed. Stored rows are found again by key and
 * content type, which each item carries in its own data roles.
 */
#include "ui/korapp/reportdialogs/tabdoppiabasestampaallegati.h"

#include "base/document/idialoghitabelle.h"
#include "base/document/korcartella.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/operazioneundo.h"
#include "base/document/storiaundo.h"
#include "base/document/tabellecartella.h"
#include "base/table/basecolumns.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "system/apptext.h"
#include "ui_tabdoppiabasestampaallegati.h"

#include <QStandardItemModel>

namespace {

// Data kept on each item beside its visible text. The key has a role of its own because the
// visible text becomes the description, which the user can rewrite.
enum Ruolo : int {
    RuoloChiave = Qt::UserRole,
    RuoloTesto,
    RuoloTipo,
    RuoloDescrizione,
};

constexpr int kRowId = BaseColumns::CD_BASE_ROW_ID;
constexpr int kDescrizione = BaseColumns::CD_BASE_DESCRIPTION;
constexpr int kAllegato = BaseColumns::CD_BASE_ATTACHEMENTS;

bool IsTestoListato(int tipo)
{
    return tipo == CampoMimeType::CT_TEXT_HTML || tipo == CampoMimeType::CT_TEXT_PLAIN;
}

// The number of a key "attachment_<n>"; 0 for any other key.
int NumeroChiave(QString chiave)
{
    bool ok = false;
    // "attachment_7" gives 7 and "notes" gives 0. A bare "12" also gives 12, which can do no more
    // than push the next free number higher.
    const int numero = chiave.remove(QStringLiteral("attachment_"), Qt::CaseSensitive).toInt(&ok);
    return ok ? numero : 0;
}

KDTabDati *TabellaDocumenti(const ContBase *conta)
{
    // Null without an accounting, a document or the table, so callers test the result before using
    // it.
    KorCartella *cartella = conta ? conta->GetCartella() : nullptr;
    return cartella ? cartella->GetDataUnit(KorCartella::IdTabellaDocumenti) : nullptr;
}

// The first row of the main list with this key and content type; -1 for none.
int TrovaRiga(const KDTabDati *tabella, const QString &chiave, int tipo)
{
    if (!tabella)
        return -1;
    const RigaList &righe = tabella->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        if (riga.CampoDatiGetRef(kRowId) != chiave)
            continue;
        CampoMimeType allegato;
        allegato.FromJson(riga.CampoDatiGetRef(kAllegato));
        // The first row with the key settles the search: if its content type differs the result is
        // -1, and later rows are not looked at.
        return allegato.GetContentType() == tipo ? i : -1;
    }
    return -1;
}

} // namespace

TabDoppiabaseStampaAllegati::TabDoppiabaseStampaAllegati(ContBase *conta,
                                                         QStringList *mapAllegati,
                                                         QWidget *parent)
    : TabWidgetBase(parent)
    , ui(std::make_unique<Ui::TabDoppiabaseStampaAllegati>())
    , conta(conta)
    , mapAllegati(mapAllegati)
{
    ui->setupUi(this);
    QListView *vista = ui->attachmentsListView;
    vista->setAcceptDrops(true);
    vista->setDragEnabled(true);
    vista->setDragDropOverwriteMode(false);
    vista->setDragDropMode(QAbstractItemView::InternalMove);
    // The view is the parent and so deletes the model; setModel alone would not pass on ownership.
    modello = new QStandardItemModel(vista);
    vista->setModel(modello);
    // The first fill comes before the connection to itemChanged, otherwise each setText in it
    // would already emit listaAllegatiChanged.
    AggiornaDatiDialog();
    AggiornaControls();
    connect(modello,
            &QStandardItemModel::itemChanged,
            this,
            &TabDoppiabaseStampaAllegati::ListaAllegatiChanged);
    connect(ui->addButton,
            &QPushButton::clicked,
            this,
            &TabDoppiabaseStampaAllegati::CmDocumentoAggiungi);
    connect(ui->editButton,
            &QPushButton::clicked,
            this,
            &TabDoppiabaseStampaAllegati::CmDocumentoModifica);
    connect(ui->removeButton,
            &QPushButton::clicked,
            this,
            &TabDoppiabaseStampaAllegati::CmDocumentoElimina);
}

TabDoppiabaseStampaAllegati::~TabDoppiabaseStampaAllegati() = default;

QStandardItem *TabDoppiabaseStampaAllegati::NuovaVoce(const QString &chiave,
                                                      const QString &descrizione,
                                                      const QString &testo,
                                                      int tipo,
                                                      bool spuntata) const
{
    // The key serves as the visible text at first so that AggiornaDatiDialog can find the item
    // with findItems; the caller replaces it with the description afterwards.
    auto *voce = new QStandardItem(chiave);
    voce->setData(chiave, RuoloChiave);
    voce->setData(testo, RuoloTesto);
    voce->setData(tipo, RuoloTipo);
    voce->setData(descrizione, RuoloDescrizione);
    // Drop is left out of the flags, so a dragged document lands between two others and not on
    // one. Editable lets the user rename the description in place.
    voce->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled
                   | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    voce->setCheckState(spuntata ? Qt::Checked : Qt::Unchecked);
    return voce;
}

void TabDoppiabaseStampaAllegati::AggiornaDatiDialog()
{
    modello->clear();
    const KDTabDati *tabella = TabellaDocumenti(conta);
    if (!tabella)
        return;
    const RigaList &righe = tabella->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        if (riga.IsVuota())
            continue;
        const QString chiave = riga.CampoDatiGetString(kRowId);
        if (chiave.isEmpty())
            continue;
        CampoMimeType allegato;
        allegato.FromJson(riga.CampoDatiGetRef(kAllegato));
        const int tipo = allegato.GetContentType();
        // Attachments of other types are left out of the list, and their rows stay untouched when
        // the page is read.
        if (!IsTestoListato(tipo))
            continue;
        modello->appendRow(NuovaVoce(chiave,
                                     riga.CampoDatiGetString(kDescrizione),
                                     allegato.GetTesto(),
                                     tipo,
                                     mapAllegati->contains(chiave)));
    }
    // The ticked documents first, in the order of the selected list.
    for (int k = mapAllegati->size() - 1; k >= 0; --k) {
        // findItems compares the visible text, which is still the key at this point. A selected
        // key without a listed document is skipped here and drops out of mapAllegati at the next
        // read.
        const QList<QStandardItem *> trovate =
            modello->findItems(mapAllegati->at(k), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (trovate.isEmpty())
            continue;
        // Going backwards and inserting at the top keeps the selected order. With rows A, B, C, D
        // and the selection B, D, moving D gives D, A, B, C and moving B then gives B, D, A, C.
        modello->insertRow(0, modello->takeRow(trovate.first()->row()));
    }
    // Descriptions replace the keys only after the ordering is finished, because the search above
    // depends on the keys.
    for (int i = 0; i < modello->rowCount(); ++i) {
        QStandardItem *voce = modello->item(i);
        voce->setText(voce->data(RuoloDescrizione).toString());
    }
    if (modello->rowCount() > 0)
        ui->attachmentsListView->setCurrentIndex(modello->index(0, 0));
}

void TabDoppiabaseStampaAllegati::AggiornaControls()
{
    const bool righe = modello->rowCount() > 0;
    ui->removeButton->setEnabled(righe);
    ui->editButton->setEnabled(righe);
}

QPair<QString, QString> TabDoppiabaseStampaAllegati::GetNuovaChiave()
{
    // Every key of the table counts, also of rows the list does not show, so
    // that a new key never equals one already stored.
    int n = 0;
    // Both places are needed: documents just added exist only in the model, while removed ones are
    // still in the table until the page is read. With attachment_4 in the table and attachment_5
    // newly added, the next key is attachment_6.
    for (int i = 0; i < modello->rowCount(); ++i)
        n = qMax(n, NumeroChiave(modello->item(i)->data(RuoloChiave).toString()));
    if (const KDTabDati *tabella = TabellaDocumenti(conta)) {
        const RigaList &righe = tabella->GetRighe();
        for (int i = 0; i < righe.Count(); ++i)
            n = qMax(n, NumeroChiave(righe.At(i).CampoDatiGetString(kRowId)));
    }
    return {QStringLiteral("attachment_") + QString::number(n + 1), tr("Attachment %1").arg(n + 1)};
}

void TabDoppiabaseStampaAllegati::CmDocumentoAggiungi()
{
    KorCartella *cartella = conta ? conta->GetCartella() : nullptr;
    if (!cartella)
        return;
    QString testo;
    if (IDialoghiTabelle::Get()->DlgHtmlEditorModifica(
            cartella, CampoMimeType::CT_TEXT_HTML, testo, this)) {
        // The key is worked out once the editor has been accepted, so cancelling leaves the list
        // and the selection as they were.
        const auto [chiave, descrizione] = GetNuovaChiave();
        if (!chiave.isEmpty()) {
            QStandardItem *voce =
                NuovaVoce(chiave, descrizione, testo, CampoMimeType::CT_TEXT_HTML, true);
            voce->setText(descrizione);
            modello->appendRow(voce);
            // The new document starts ticked, so its key joins the selection at once. Later ticks
            // and moves reach mapAllegati when LeggiDatiDialog rebuilds it.
            mapAllegati->append(chiave);
        }
    }
    AggiornaControls();
}

void TabDoppiabaseStampaAllegati::CmDocumentoModifica()
{
    const QModelIndex corrente = ui->attachmentsListView->currentIndex();
    KorCartella *cartella = conta ? conta->GetCartella() : nullptr;
    if (!corrente.isValid() || !cartella)
        return;
    // Works on a copy of the text and stores it in the item if the editor is accepted; the table
    // follows when the page is read.
    QStandardItem *voce = modello->itemFromIndex(corrente);
    QString testo = voce->data(RuoloTesto).toString();
    if (IDialoghiTabelle::Get()->DlgHtmlEditorModifica(
            cartella, voce->data(RuoloTipo).toInt(), testo, this))
        voce->setData(testo, RuoloTesto);
}

void TabDoppiabaseStampaAllegati::CmDocumentoElimina()
{
    const QModelIndex corrente = ui->attachmentsListView->currentIndex();
    if (QStandardItem *voce = corrente.isValid() ? modello->itemFromIndex(corrente) : nullptr) {
        // Key and type are read before removeRow, which deletes the item and leaves voce dangling.
        const QString chiave = voce->data(RuoloChiave).toString();
        // The removal is only noted here. The type is kept with the key because
        // TabDocumentEliminaRiga needs both to find the row.
        eliminati.insert(chiave, voce->data(RuoloTipo).toInt());
        modello->removeRow(corrente.row());
        mapAllegati->removeOne(chiave);
    }
    AggiornaControls();
}

int TabDoppiabaseStampaAllegati::TabDocumentEsisteRiga(QString rowId,
                                                       CampoMimeType::ContentType contentType,
                                                       TipoRiga &riga)
{
    const KDTabDati *tabella = TabellaDocumenti(conta);
    // TrovaRiga answers -1 for a null table, so the table is used below only when it exists.
    // Without a match, riga keeps what the caller passed in.
    const int indice = TrovaRiga(tabella, rowId, contentType);
    if (indice >= 0)
        riga = tabella->GetRighe().At(indice);
    return indice;
}

bool TabDoppiabaseStampaAllegati::TabDocumentEliminaRiga(QString rowId,
                                                         CampoMimeType::ContentType contentType,
                                                         TipoRiga &rigaEliminata)
{
    KDTabDati *tabella = TabellaDocumenti(conta);
    const int indice = TrovaRiga(tabella, rowId, contentType);
    if (indice < 0)
        return false;
    // The row is removed from a copy of the list, which then replaces the table's rows as a whole.
    // The removed row is handed back through rigaEliminata.
    RigaList righe = tabella->GetRighe();
    rigaEliminata = righe.At(indice);
    righe.RemoveAt(indice);
    tabella->SetRighe(righe);
    return true;
}

bool TabDoppiabaseStampaAllegati::LeggiDatiDialog()
{
    // Rebuilt from scratch in the loop below, so that it holds the ticked keys in the order now
    // shown.
    mapAllegati->clear();
    KorCartella *cartella = conta ? conta->GetCartella() : nullptr;
    if (!cartella)
        return true;
    KDTabDati *tabella = TabellaDocumenti(conta);
    if (!tabella) {
        // A missing table is created only if there is a document to store; pending removals alone
        // have nothing to act on.
        if (modello->rowCount() == 0)
            return true;
        tabella = TabelleCartella::CreaTabellaDocumenti(*cartella);
        if (!tabella)
            return true;
    }
    // Copied before the first change, since the undo step at the end needs the rows as they were.
    const RigaList salvata = tabella->GetRighe();

    // Pending removals go once: a second read finds nothing left to do.
    bool cambiata = !eliminati.isEmpty();
    for (auto it = eliminati.cbegin(); it != eliminati.cend(); ++it) {
        TipoRiga eliminata;
        TabDocumentEliminaRiga(
            it.key(), static_cast<CampoMimeType::ContentType>(it.value()), eliminata);
    }
    eliminati.clear();

    for (int i = 0; i < modello->rowCount(); ++i) {
        const QStandardItem *voce = modello->item(i);
        const QString chiave = voce->data(RuoloChiave).toString();
        const auto tipo = static_cast<CampoMimeType::ContentType>(voce->data(RuoloTipo).toInt());
        // The visible text is the description, including any renaming in the list;
        // RuoloDescrizione still holds the one loaded.
        const QString descrizione = voce->text();
        CampoMimeType allegato;
        allegato.SetContentType(tipo);
        allegato.SetTesto(voce->data(RuoloTesto).toString());
        const QString json = allegato.ToJson();
        TipoRiga riga;
        // Looked up afresh for each item, because the removals above have shifted the row numbers.
        const int indice = TabDocumentEsisteRiga(chiave, tipo, riga);
        if (indice < 0) {
            TipoRiga nuova;
            nuova.CampoDatiSetString(kRowId, chiave);
            nuova.CampoDatiSetString(kDescrizione, descrizione);
            nuova.CampoDatiSetString(kAllegato, json);
            RigaList righe = tabella->GetRighe();
            // New rows go to the end and known rows are rewritten in place, so the order on the
            // page is kept in mapAllegati and not in the table.
            righe.AppendRiga(nuova, true);
            tabella->SetRighe(righe);
            cambiata = true;
        } else if (riga.CampoDatiGetRef(kDescrizione) != descrizione
                   || riga.CampoDatiGetRef(kAllegato) != json) {
            riga.CampoDatiSetString(kDescrizione, descrizione);
            riga.CampoDatiSetString(kAllegato, json);
            tabella->SetRiga(indice, riga);
            cambiata = true;
        }
        if (voce->checkState() == Qt::Checked)
            mapAllegati->append(chiave);
    }
    // Changed ticks or order alone affect mapAllegati and stop here, without marking the document
    // as modified or adding an undo step.
    if (!cambiata)
        return true;
    tabella->SetModificato(true);
    cartella->SetModificata(true);
    StoriaUndo *storia = cartella->GetStoriaUndo();
    if (storia && storia->IsAbilitato()) {
        auto passo = std::make_unique<ListaOperazioniUndo>(
            cartella, AppText(AppText::UNDO_MODIFICA_REPORT_PARAM));
        // One operation carrying the earlier rows covers removals, additions and edits together,
        // so a single undo takes them all back.
        passo->AggiungiOperazione(OperazioneUndo::LISTA_SOSTITUITA_CON_CONTROLLI, tabella)
            ->SetRighe(salvata);
        storia->AggiungiPasso(std::move(passo));
    }
    return true;
}

void TabDoppiabaseStampaAllegati::ListaAllegatiChanged()
{
    emit listaAllegatiChanged();
}
