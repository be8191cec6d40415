/*
 * Shows the report's item tree and keeps a box of options in step with its current row, or, in a
 * double-entry file, offers an external report file in place of the tree. A change of the current
 * row sets corrente and refreshes the box; a click in the box goes to the tree model, whose change
 * signals lead back to the box and to the hidden rows. The external report choice goes into
 * parametri at the click, while the file name, the grouping column and the warning flag wait for
 * LeggiDatiDialog. Because corrente is a plain pointer into the item tree, it is cleared before
 * each model reset and set again afterwards.
 */
#include "ui/korapp/reportpages/tabdoppiabasestampasezionijc.h"

#include "base/document/korcartella.h"
#include "base/services/appcommonfileext.h"
#include "base/services/idialoghi.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/korpairmodel.h"
#include "base/table/listaviste.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/ireportitem.h"
#include "korapp/contbase/report/parametrireport.h"
#include "korapp/contbase/report/prospettoparam.h"
#include "korapp/contbase/report/reportitemsezione.h"
#include "korapp/contbase/report/reportsezionimodelindex.h"
#include "korapp/contbase/selection/listaconti.h"
#include "korapp/doppiaba/accountingreportdoppia.h"
#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "system/apptext.h"
#include "ui_tabdoppiabasestampasezionijc.h"

#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QStandardItemModel>

namespace {

// The grouping column stored when the chosen name leads to no usable column; it lies inside the
// system range accepted below.
constexpr int kGr1 = 1015;
// The value of tipoReportContabile that selects the external report. Where the choice is dropped,
// 0 is written together with usaReportContabile = false.
constexpr int kReportEsterno = 2;

// Accepts the columns numbered 1013 to 1017 whatever their type, and user columns strictly above
// NcdUtenteMin only when they hold text. A column without a name is refused in both cases, because
// the combo box shows columns by name and LeggiDatiDialog finds them again by name.
bool IsColonnaRaggruppamento(const TipoColonna &colonna)
{
    const int ncd = colonna.GetNrCampoDati();
    const bool sistema = ncd >= 1013 && ncd <= 1017;
    const bool utente = ncd > Vista::NcdUtenteMin && colonna.GetTipoCampo() == TipoDefCampo::TESTO;
    return (sistema || utente) && !colonna.GetNomeCampo().isEmpty();
}

// Stored names may carry the separators of another system.
QString NomeFile(const QString &nome)
{
    // fromNativeSeparators converts backslashes only on Windows, so the explicit replacement is
    // what turns "dir\file" into "dir/file" on the other systems.
    return QDir::fromNativeSeparators(QString(nome).replace(QLatin1Char('\\'), QLatin1Char('/')));
}

using Lettore = TriStateBool (ParametriReport::*)() const;

// The option as the item prints it: its own value, else the nearest
// ancestor's, else false.
bool Effettivo(const IReportItem *item, Lettore lettore)
{
    // The first defined value ends the walk, even when it is false: with the item undefined, its
    // parent false and its grandparent true, the result is false.
    for (const IReportItem *i = item; i; i = i->GetPadre()) {
        const ParametriReport *p = i->GetParametri();
        // An item without parameters has no say; the walk goes on to its parent.
        if (!p)
            continue;
        const TriStateBool valore = (p->*lettore)();
        if (!valore.IsIndefinito())
            return valore.GetValore();
    }
    return false;
}

// "NOXL" on the item or an ancestor: nothing is left out.
bool SenzaEsclusioni(const IReportItem *item)
{
    // Unlike Effettivo, no level can cancel this flag: one ancestor that has it is enough.
    for (const IReportItem *i = item; i; i = i->GetPadre()) {
        if (i->GetParametri() && i->GetParametri()->IsNOXL())
            return true;
    }
    return false;
}

// Sets a box from stored data. The blocker lives until the function returns, so loading a value
// cannot pass for an edit by the user.
void ImpostaSpunta(QCheckBox *box, bool valore)
{
    const QSignalBlocker blocco(box);
    box->setChecked(valore);
}

} // namespace

// Fills the widgets first and connects them afterwards, then runs AggiornaDatiDialog once for the
// first display, since no model reset has happened yet to trigger it.
TabDoppiabaseStampaSezioniJC::TabDoppiabaseStampaSezioniJC(
    ContBase *conta,
    ReportBilancioPerGruppi_Parametri *parametri,
    IReportItem *radice,
    QWidget *parent)
    : TabWidgetBase(parent)
    , ui(std::make_unique<Ui::TabDoppiabaseStampaSezioniJC>())
    , conta(conta)
    , parametri(parametri)
    , radice(radice)
{
    ui->setupUi(this);
    ui->totalGroupCheckBox->hide();
    ui->sectionHideLevelLabel->hide();
    ui->sectionHideLevelComboBox->hide();
    ui->sectionHideLevelSlider->hide();

    modelloCampi = new QStandardItemModel(ui->ncdContiComboBox);
    ui->ncdContiComboBox->setModel(modelloCampi);
    ui->mancaRagrCheckBox->setChecked(parametri->segnalaMancaRagrReportContabile);
    // The default choice; the double-entry branch below replaces it when the parameters ask for
    // the external report.
    ui->reportAccountsRadioButton->setChecked(true);
    modelloGruppi = new KorPairModel(ui->sectionPercRefComboBox);
    ui->sectionPercRefComboBox->setModel(modelloGruppi);
    ui->sectionPercRefComboBox->setModelColumn(1);

    if (conta && conta->IsContDoppia()) {
        ui->reportExternalRadioButton->setEnabled(true);
        ui->reportExternalRadioButton->show();
        AggiornaListaCampi();
        // The saved column is stored by number but listed by name, so it is looked up in campi
        // first and its name is then sought in the combo box. A column that no longer exists, or
        // that the filter left out, selects row 0.
        int riga = -1;
        const int ncd = parametri->ncdRaggruppamentoReportContabile;
        if (campi.NcdExist(ncd)) {
            const auto trovati = modelloCampi->findItems(campi.GetColonnaByNcd(ncd).GetNomeCampo(),
                                                         Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (!trovati.isEmpty())
                riga = trovati.first()->row();
        }
        ui->ncdContiComboBox->setCurrentIndex(riga < 0 ? 0 : riga);
        ui->fileProspettoLineEdit->setText(NomeFile(parametri->csNomeFileReportContabile));
        // The slots below listen to clicked, which Qt does not emit for setChecked, so restoring
        // the saved choice does not run EvClicked_ExternalReport.
        if (parametri->tipoReportContabile == kReportEsterno)
            ui->reportExternalRadioButton->setChecked(true);
        connect(ui->reportAccountsRadioButton,
                &QRadioButton::clicked,
                this,
                &TabDoppiabaseStampaSezioniJC::EvClicked_ExternalReport);
        connect(ui->reportExternalRadioButton,
                &QRadioButton::clicked,
                this,
                &TabDoppiabaseStampaSezioniJC::EvClicked_ExternalReport);
        connect(ui->fileProspettoButton,
                &QPushButton::clicked,
                this,
                &TabDoppiabaseStampaSezioniJC::CmdButtonSfoglia);
    } else {
        // Only a double-entry file offers the external report. Disabling the button also makes
        // IsEsternoScelto false, and a saved choice of that kind is withdrawn from the parameters
        // at once.
        ui->reportExternalRadioButton->setEnabled(false);
        ui->reportExternalRadioButton->hide();
        if (parametri->tipoReportContabile == kReportEsterno) {
            parametri->usaReportContabile = false;
            parametri->tipoReportContabile = 0;
        }
    }

    modello = new ReportSezioniModelIndex(
        radice ? radice->GetParametri() : nullptr, radice, ui->sectionListtreeView);
    ui->sectionListtreeView->setModel(modello);
    for (int colonna = 0; colonna < 3; ++colonna)
        ui->sectionListtreeView->resizeColumnToContents(colonna);

    // setModel gives the view a new selection model, so this connection must come after it and
    // would have to be made again if the view got another model.
    connect(ui->sectionListtreeView->selectionModel(),
            &QItemSelectionModel::currentChanged,
            this,
            &TabDoppiabaseStampaSezioniJC::EvSelChange_TreeItem);
    connect(ui->hideChildsCheckBox,
            &QCheckBox::clicked,
            this,
            &TabDoppiabaseStampaSezioniJC::EvClicked_HideChilds);
    connect(ui->hideRowCheckBox,
            &QCheckBox::clicked,
            this,
            &TabDoppiabaseStampaSezioniJC::EvClicked_HideRow);
    connect(ui->hideSectionCheckBox,
            &QCheckBox::clicked,
            this,
            &TabDoppiabaseStampaSezioniJC::EvClicked_HideSection);
    connect(ui->newPageCheckBox,
            &QCheckBox::clicked,
            this,
            &TabDoppiabaseStampaSezioniJC::EvClicked_NewPage);
    connect(ui->rowShowAsAccountCheckBox,
            &QCheckBox::clicked,
            this,
            &TabDoppiabaseStampaSezioniJC::EvClicked_GroupShowAsAccount);
    connect(ui->sectionPercRefComboBox,
            QOverload<int>::of(&QComboBox::currentIndexChanged),
            this,
            &TabDoppiabaseStampaSezioniJC::EvSelChange_PercRef);
    connect(ui->altTextLineEdit,
            &QLineEdit::textEdited,
            this,
            &TabDoppiabaseStampaSezioniJC::EvChange_AltText);
    // The two reset signals work as a pair: corrente is dropped while the old items still exist,
    // and a new current row is chosen once the rebuilt tree is ready.
    connect(modello,
            &QAbstractItemModel::modelAboutToBeReset,
            this,
            &TabDoppiabaseStampaSezioniJC::ModelloAzzerato);
    // The view connected its own reset handling in setModel, earlier than this, and Qt calls slots
    // in connection order. The expansion and the hidden rows are thus restored after the view has
    // forgotten them, not before.
    connect(modello,
            &QAbstractItemModel::modelReset,
            this,
            &TabDoppiabaseStampaSezioniJC::AggiornaDatiDialog);
    connect(modello,
            &QAbstractItemModel::dataChanged,
            this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                DatiCambiati(topLeft, bottomRight);
                AggiornaRigheNascoste(topLeft, bottomRight);
            });
    AggiornaDatiDialog();
}

// Defined here, where the generated Ui class is complete, because unique_ptr needs the full type
// to delete it.
TabDoppiabaseStampaSezioniJC::~TabDoppiabaseStampaSezioniJC() = default;

// campi keeps the full set of columns and only the combo model is filtered. Without an accounts
// table campi stays as it was, and the list is rebuilt from it.
void TabDoppiabaseStampaSezioniJC::AggiornaListaCampi()
{
    const KDTabDati *tabella = conta ? conta->GetTabellaConti(ContBase::ID_TAB_CONTI) : nullptr;
    if (tabella)
        campi = tabella->GetListaViste().GetCampi();
    modelloCampi->clear();
    for (const TipoColonna &colonna : campi.GetColonne()) {
        if (IsColonnaRaggruppamento(colonna))
            modelloCampi->appendRow(new QStandardItem(colonna.GetNomeCampo()));
    }
}

void TabDoppiabaseStampaSezioniJC::ModelloAzzerato()
{
    // The items may go with the rebuild.
    corrente = nullptr;
}

void TabDoppiabaseStampaSezioniJC::AggiornaDatiDialog()
{
    AggiornaVisualizzazione(QModelIndex(), QModelIndex());
    AggiornaRigheNascoste(QModelIndex(), QModelIndex());
    // Making the first row current emits currentChanged, which sets corrente and refreshes the
    // box. An empty tree sends no such signal, so the box is refreshed directly.
    const QModelIndex primo = modello->index(0, 0);
    if (primo.isValid())
        ui->sectionListtreeView->setCurrentIndex(primo);
    else
        AggiornaDatiDialogItem();
}

QModelIndexList TabDoppiabaseStampaSezioniJC::Indici(const QModelIndex &topLeft,
                                                     const QModelIndex &bottomRight) const
{
    QModelIndexList indici;
    if (topLeft.isValid() && bottomRight.isValid()) {
        // Both ends of a range lie under the same parent, as dataChanged requires. Rows 2 to 4
        // give three indexes, all in column 0, which is where the children of a row hang.
        const QModelIndex padre = topLeft.parent();
        for (int riga = topLeft.row(); riga <= bottomRight.row(); ++riga)
            indici.append(modello->index(riga, 0, padre));
        return indici;
    }
    for (int riga = 0; riga < modello->rowCount(); ++riga)
        indici.append(modello->index(riga, 0));
    return indici;
}

// Opens items of type 1 and goes down into them; an item of another type is closed and its
// children are not visited. The tree thus shows everything down to the first item on each branch
// that is not of type 1.
void TabDoppiabaseStampaSezioniJC::Espandi(const QModelIndex &indice)
{
    const IReportItem *item = modello->GetItem(indice);
    if (!item)
        return;
    if (item->GetTipoItem() != 1) {
        ui->sectionListtreeView->collapse(indice);
        return;
    }
    ui->sectionListtreeView->expand(indice);
    for (int riga = 0; riga < modello->rowCount(indice); ++riga)
        Espandi(modello->index(riga, 0, indice));
}

void TabDoppiabaseStampaSezioniJC::AggiornaVisualizzazione(const QModelIndex &topLeft,
                                                           const QModelIndex &bottomRight)
{
    for (const QModelIndex &indice : Indici(topLeft, bottomRight))
        Espandi(indice);
}

void TabDoppiabaseStampaSezioniJC::Nascondi(const QModelIndex &indice)
{
    const IReportItem *item = modello->GetItem(indice);
    if (!item)
        return;
    // Rows the report leaves out for their data are hidden; those a group or
    // a level option leaves out stay, greyed by the model, so that the user
    // sees what the option does and can undo it.
    bool nascosto = false;
    // Each ancestor can leave the item out, not just the parent, so the walk goes up until one of
    // them gives a reason to hide it.
    for (const IReportItem *antenato = item->GetPadre(); antenato && !nascosto;
         antenato = antenato->GetPadre()) {
        if (!antenato->IsFiglioEscluso(item))
            continue;
        const auto *sezione = qobject_cast<const ReportItemSezione *>(antenato);
        // An ancestor that is not a section hides the row whenever it excludes it. A section hides
        // it only if neither its group nor its level option is the cause; if one is, this ancestor
        // does not hide the row, but a higher one still can.
        nascosto =
            !sezione || !(sezione->IsEsclusoDalGruppo(item) || sezione->IsEsclusoPerLivello(item));
    }
    const QModelIndex padre = indice.parent();
    // Setting the state only when it differs spares the view a new layout for rows that are
    // already right.
    if (ui->sectionListtreeView->isRowHidden(indice.row(), padre) != nascosto)
        ui->sectionListtreeView->setRowHidden(indice.row(), padre, nascosto);
    // The children are visited even under a hidden row, so that their own state is right when the
    // row shows again.
    for (int riga = 0; riga < modello->rowCount(indice); ++riga)
        Nascondi(modello->index(riga, 0, indice));
}

void TabDoppiabaseStampaSezioniJC::AggiornaRigheNascoste(const QModelIndex &topLeft,
                                                         const QModelIndex &bottomRight)
{
    for (const QModelIndex &indice : Indici(topLeft, bottomRight))
        Nascondi(indice);
}

void TabDoppiabaseStampaSezioniJC::DatiCambiati(const QModelIndex &topLeft,
                                                const QModelIndex &bottomRight)
{
    // Row numbers start again under each parent, so the parents are compared before the rows; row
    // 1 of another branch must not cause a refresh.
    const QModelIndex attuale = ui->sectionListtreeView->currentIndex();
    if (!attuale.isValid() || attuale.parent() != topLeft.parent() || attuale.row() < topLeft.row()
        || attuale.row() > bottomRight.row())
        return;
    AggiornaDatiDialogItem();
}

void TabDoppiabaseStampaSezioniJC::EvSelChange_TreeItem(const QModelIndex &index)
{
    corrente = modello ? modello->GetItem(index) : nullptr;
    AggiornaDatiDialogItem();
}

// Loads the values for the kind of item and then shows the controls that apply to it: types 1 and
// 2 are sections, 3 is a group, and the rest are rows, titled as empty when they have no
// description.
void TabDoppiabaseStampaSezioniJC::AggiornaDatiDialogItem()
{
    if (corrente) {
        const int tipo = corrente->GetTipoItem();
        const QString dati = corrente->GetTestoDati();
        if (tipo == 1 || tipo == 2) {
            const ParametriReport *p = corrente->GetParametri();
            ui->itemGroupBox->setTitle(tr("Section ") + (p ? p->GetSezione() : QString())
                                       + QStringLiteral(": ") + dati);
            AggiornaDatiDialogoSezione();
            VisualizzaControlsSezione();
        } else if (tipo == 3) {
            ui->itemGroupBox->setTitle(tr("Group: ") + dati);
            AggiornaDatiDialogoRiga();
            VisualizzaControlsRiga();
        } else {
            ui->itemGroupBox->setTitle(!corrente->GetDescrizione().isEmpty() ? tr("Row: ") + dati
                                                                             : tr("Empty Row"));
            AggiornaDatiDialogoRiga();
            VisualizzaControlsRiga();
        }
    }
    // Runs even without a current item, because the choice between tree and external report does
    // not depend on one.
    VisualizzaControlsStampaAvanzata();
    AggiornaControlsStampaAvanzata();
}

void TabDoppiabaseStampaSezioniJC::AggiornaDatiDialogoRiga()
{
    if (!corrente || !corrente->GetParametri())
        return;
    const ParametriReport *p = corrente->GetParametri();
    // The flag overrides the options for child rows and for the row, so both boxes show unchecked
    // even where the stored option is true. The section option is not affected by it.
    const bool senzaEsclusioni = SenzaEsclusioni(corrente);
    const bool sezione = Effettivo(corrente, &ParametriReport::GetOpzioneXS);
    ImpostaSpunta(ui->hideSectionCheckBox, sezione);
    ImpostaSpunta(ui->hideChildsCheckBox,
                  !senzaEsclusioni && Effettivo(corrente, &ParametriReport::GetOpzioneXC));
    ImpostaSpunta(ui->hideRowCheckBox,
                  !senzaEsclusioni && Effettivo(corrente, &ParametriReport::GetOpzioneXL));
    // With the section hidden, by its own option or an inherited one, the choice for the single
    // row is greyed.
    ui->hideRowCheckBox->setEnabled(!sezione);
    // Read from the item itself and not through Effettivo: an ancestor's value does not count
    // here, and an undefined one shows as unchecked.
    const TriStateBool comeConto = p->GetOpzioneGA();
    ImpostaSpunta(ui->rowShowAsAccountCheckBox, !comeConto.IsIndefinito() && comeConto.GetValore());
    ImpostaSpunta(ui->newPageCheckBox, Effettivo(corrente, &ParametriReport::GetOpzionePB));
    // While the user types, each letter is written to the model, and a change it reports comes
    // back here. Setting the text again would move the cursor, so a field with the focus is left
    // alone.
    if (!ui->altTextLineEdit->hasFocus()) {
        const TriStateQString testo = p->GetDescrizione();
        ui->altTextLineEdit->setText(testo.IsIndefinito() ? QString() : testo.GetValore());
    }
}

void TabDoppiabaseStampaSezioniJC::AggiornaDatiDialogoSezione()
{
    if (!corrente || !corrente->GetParametri())
        return;
    const ParametriReport *p = corrente->GetParametri();
    const bool sezione = Effettivo(corrente, &ParametriReport::GetOpzioneXS);
    ImpostaSpunta(ui->hideSectionCheckBox, sezione);
    const bool senzaEsclusioni = SenzaEsclusioni(corrente);
    ImpostaSpunta(ui->hideChildsCheckBox,
                  !senzaEsclusioni && Effettivo(corrente, &ParametriReport::GetOpzioneXC));
    ImpostaSpunta(ui->hideRowCheckBox,
                  !senzaEsclusioni && Effettivo(corrente, &ParametriReport::GetOpzioneXL));
    ui->hideRowCheckBox->setEnabled(!sezione);
    ImpostaSpunta(ui->newPageCheckBox, Effettivo(corrente, &ParametriReport::GetOpzionePB));
    if (!ui->altTextLineEdit->hasFocus()) {
        const TriStateQString testo = p->GetDescrizione();
        ui->altTextLineEdit->setText(testo.IsIndefinito() ? QString() : testo.GetValore());
    }

    // Refilling the list moves the current index. Without the blocker that would call
    // EvSelChange_PercRef and write a group into the item just by selecting it.
    const QSignalBlocker blocco(ui->sectionPercRefComboBox);
    CreaListaGruppi();
    modelloGruppi->korFillListaCc(listaGruppi);
    // An undefined group, or one that is not in the list, falls back to row 0, the entry
    // determined by software.
    int riga = -1;
    const TriStateQString gruppo = p->GetPercentuale();
    if (!gruppo.IsIndefinito())
        riga = modelloGruppi->korFindRowFromKey(gruppo.GetValore());
    ui->sectionPercRefComboBox->setCurrentIndex(riga < 0 ? 0 : riga);
}

// Builds the choices for the percentages from scratch at each refresh, since they depend on the
// current section. For an item that is not a ReportItemSezione the list stays empty.
void TabDoppiabaseStampaSezioniJC::CreaListaGruppi()
{
    listaGruppi = ListaContCampo();
    const auto *sezione = qobject_cast<const ReportItemSezione *>(corrente);
    if (!sezione)
        return;
    // Added before the groups, because the fallback to row 0 in AggiornaDatiDialogoSezione counts
    // on this entry being first.
    ContCampo nessuno;
    nessuno.SetValore(1, QString());
    nessuno.SetValore(3, tr("Determined by software"));
    listaGruppi.Aggiungi(nessuno);
    ListaConti gruppi;
    const FiltroListaConti filtro;
    if (conta) {
        gruppi.CreaListaGruppi(conta->GetTabellaConti(ContBase::ID_TAB_CONTI), filtro, false);
        if (KDTabDati *categorie = conta->GetTabellaConti(ContBase::ID_TAB_CATEGORIE))
            gruppi.CreaListaGruppi(categorie, filtro, true);
    }
    for (int i = 0; i < gruppi.lista.Count(); ++i) {
        const ContCampo &voce = gruppi.lista.At(i);
        // Value 1 is the key the section is asked about, so groups that do not occur in it are not
        // offered.
        if (sezione->HaGruppo(voce.GetValore(1)))
            listaGruppi.Aggiungi(voce);
    }
}

void TabDoppiabaseStampaSezioniJC::VisualizzaControlsRiga()
{
    // Everything is hidden first and then only what applies is shown, so nothing is left over from
    // the previous item. A control added to the box belongs in this list and in the one of
    // VisualizzaControlsSezione.
    for (QWidget *w : std::initializer_list<QWidget *>{ui->hideSectionCheckBox,
                                                       ui->hideChildsCheckBox,
                                                       ui->hideRowCheckBox,
                                                       ui->rowShowAsAccountCheckBox,
                                                       ui->newPageCheckBox,
                                                       ui->altTextLabel,
                                                       ui->altTextLineEdit,
                                                       ui->sectionPercRefLabel,
                                                       ui->sectionPercRefComboBox})
        w->hide();
    if (!corrente)
        return;
    ui->hideRowCheckBox->show();
    ui->newPageCheckBox->show();
    ui->altTextLabel->show();
    ui->altTextLineEdit->show();
    // Only a group offers the options for its child rows and for showing it as an account.
    if (corrente->GetTipoItem() == 3) {
        ui->hideChildsCheckBox->show();
        ui->rowShowAsAccountCheckBox->show();
    }
}

void TabDoppiabaseStampaSezioniJC::VisualizzaControlsSezione()
{
    for (QWidget *w : std::initializer_list<QWidget *>{ui->hideSectionCheckBox,
                                                       ui->hideChildsCheckBox,
                                                       ui->hideRowCheckBox,
                                                       ui->rowShowAsAccountCheckBox,
                                                       ui->newPageCheckBox,
                                                       ui->altTextLabel,
                                                       ui->altTextLineEdit,
                                                       ui->sectionPercRefLabel,
                                                       ui->sectionPercRefComboBox})
        w->hide();
    if (!corrente)
        return;
    ui->hideSectionCheckBox->show();
    ui->hideRowCheckBox->show();
    ui->newPageCheckBox->show();
    ui->altTextLabel->show();
    ui->altTextLineEdit->show();
    // The group of the percentages is offered for type 2 only; a section of type 1 gets the other
    // controls without it.
    if (corrente->GetTipoItem() == 2) {
        ui->sectionPercRefLabel->show();
        ui->sectionPercRefComboBox->show();
    }
}

// All three conditions are needed: the report in use, a button that the file type allows, and that
// button checked. With usaReportContabile false the result is false whatever the button shows.
bool TabDoppiabaseStampaSezioniJC::IsEsternoScelto() const
{
    return parametri->usaReportContabile && ui->reportExternalRadioButton->isEnabled()
           && ui->reportExternalRadioButton->isChecked();
}

void TabDoppiabaseStampaSezioniJC::VisualizzaControlsStampaAvanzata()
{
    // The tree and its box also stay visible when the accounting report is not in use, whichever
    // button is checked.
    const bool albero =
        !parametri->usaReportContabile || ui->reportAccountsRadioButton->isChecked();
    ui->sectionListtreeView->setVisible(albero);
    ui->itemGroupBox->setVisible(albero);
    const bool esterno = IsEsternoScelto();
    for (QWidget *w : std::initializer_list<QWidget *>{ui->fileProspettoLabel,
                                                       ui->fileProspettoLineEdit,
                                                       ui->fileProspettoButton,
                                                       ui->ncdLabel,
                                                       ui->ncdContiComboBox,
                                                       ui->mancaRagrCheckBox})
        w->setVisible(esterno);
}

void TabDoppiabaseStampaSezioniJC::AggiornaControlsStampaAvanzata()
{
    // The check below builds a report on the file, which is pointless while its controls are
    // hidden.
    if (!IsEsternoScelto())
        return;
    ProspettoParam prova;
    // The probe uses the name now in the field, not the one in the parameters, which is older
    // until LeggiDatiDialog runs. The column can be chosen only if FileProspettoConConti is false
    // for that file.
    prova.csFileProsp = NomeFile(ui->fileProspettoLineEdit->text());
    AccountingReportDoppia report(conta, prova);
    ui->ncdContiComboBox->setEnabled(!report.FileProspettoConConti());
}

void TabDoppiabaseStampaSezioniJC::EvClicked_HideSection(bool checked)
{
    modello->SetEscludiSezione(ui->sectionListtreeView->currentIndex(), checked);
}

void TabDoppiabaseStampaSezioniJC::EvClicked_HideChilds(bool checked)
{
    modello->SetEscludiFigli(ui->sectionListtreeView->currentIndex(), checked);
}

void TabDoppiabaseStampaSezioniJC::EvClicked_HideRow(bool)
{
    // The box says "hide" while the model is told whether to print, so the value is inverted: a
    // checked box passes false.
    modello->SetStampaRiga(ui->sectionListtreeView->currentIndex(),
                           !ui->hideRowCheckBox->isChecked());
}

void TabDoppiabaseStampaSezioniJC::EvClicked_NewPage()
{
    modello->SetNuovaPagina(ui->sectionListtreeView->currentIndex(),
                            ui->newPageCheckBox->isChecked());
}

void TabDoppiabaseStampaSezioniJC::EvClicked_GroupShowAsAccount()
{
    // Both fields change together: IsEsternoScelto reads the first and the constructor reads the
    // second when the page is opened again.
    parametri->usaReportContabile = false;
    parametri->tipoReportContabile = 0;
    modello->SetGruppoComeConto(ui->sectionListtreeView->currentIndex(),
                                ui->rowShowAsAccountCheckBox->isChecked());
}

// Comes from textEdited, which Qt emits for typing and not for setText, so loading another item's
// text does not end up here.
void TabDoppiabaseStampaSezioniJC::EvChange_AltText(const QString &testo)
{
    modello->SetDescrizione(ui->sectionListtreeView->currentIndex(), testo);
    // The focus is what keeps the refresh methods from replacing the text being typed, so it is
    // put back after the model has been changed.
    ui->altTextLineEdit->setFocus();
    emit listaColonneChanged();
}

void TabDoppiabaseStampaSezioniJC::EvSelChange_PercRef()
{
    // Without a current item there is nothing to write the group to. A combo box without a
    // selection gives row -1 and passes an empty key.
    if (!corrente)
        return;
    const int riga = ui->sectionPercRefComboBox->currentIndex();
    const QString chiave = riga >= 0 ? modelloGruppi->korGetKey(riga) : QString();
    modello->SetGruppoTotale(ui->sectionListtreeView->currentIndex(), chiave);
    emit listaColonneChanged();
}

// Serves both radio buttons, so it looks at the state of the external one and not at which was
// clicked.
void TabDoppiabaseStampaSezioniJC::EvClicked_ExternalReport()
{
    if (ui->reportExternalRadioButton->isChecked()) {
        parametri->usaReportContabile = true;
        parametri->tipoReportContabile = kReportEsterno;
    } else {
        parametri->usaReportContabile = false;
        parametri->tipoReportContabile = 0;
    }
    // Sent after the parameters are written, so that a listener reading them finds the new choice.
    emit listaColonneChanged();
    emit sezioniChanged();
    VisualizzaControlsStampaAvanzata();
    AggiornaControlsStampaAvanzata();
}

// Changes only the text field; the parameters get the name in LeggiDatiDialog. Without a document
// folder it does nothing, as there would be no base for the relative path.
void TabDoppiabaseStampaSezioniJC::CmdButtonSfoglia()
{
    KorCartella *cartella = conta ? conta->GetCartella() : nullptr;
    if (!cartella)
        return;
    const QString inizio =
        cartella->GetPercorsoAssoluto(NomeFile(ui->fileProspettoLineEdit->text()));
    const QString filtro = AppCommonFileExt(AppCommonFileExt::PROGRAMMA).GetFiltro(true);
    const QString scelto = ToolMgr::GetDialoghi()->getOpenFileName(
        AppText(AppText::CAPTION_APRI_FILE).GetTextProgramma(), inizio, filtro);
    if (scelto.isEmpty())
        return;
    // The report builder opens only files inside the document's folder.
    const QString relativo = NomeFile(cartella->GetPercorsoRelativo(scelto));
    // The path has already been through NomeFile, so testing "../" is enough for backslashes too.
    // "sub/a" is accepted and "../a" refused, and so is an absolute path. The slash in the test
    // matters: a file named "..a" inside the folder passes.
    if (relativo.isEmpty() || QFileInfo(relativo).isAbsolute()
        || relativo.startsWith(QLatin1String("../")) || relativo == QLatin1String("..")) {
        ToolMgr::GetDialoghi()->information(
            tr("The accounting report file must be in the folder of this document:\n%1")
                .arg(QDir::toNativeSeparators(scelto)));
        return;
    }
    ui->fileProspettoLineEdit->setText(relativo);
    AggiornaControlsStampaAvanzata();
}

// Takes over only what was not written at the click; the item options and the choice of report are
// already stored. It runs the same way when the external controls are hidden.
bool TabDoppiabaseStampaSezioniJC::LeggiDatiDialog()
{
    parametri->csNomeFileReportContabile = NomeFile(ui->fileProspettoLineEdit->text());
    parametri->segnalaMancaRagrReportContabile = ui->mancaRagrCheckBox->isChecked();
    int ncd = 0;
    const QString nome = ui->ncdContiComboBox->currentText();
    // An empty name, one not found in campi or a number of 0 or less gives 1015, so the stored
    // column is always positive. An empty combo box, for example, stores 1015.
    if (nome.isEmpty() || !campi.TrovaNcdDaNomeCampo(nome, ncd, true) || ncd <= 0)
        ncd = kGr1;
    parametri->ncdRaggruppamentoReportContabile = ncd;
    return true;
}
