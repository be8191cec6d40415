/*
 * Builds the accounting report dialog, whose three pages work on one ProspettoParam record
 * supplied by the caller. The base page fills its widgets from the record in AggiornaDatiDialog
 * and writes them back in LeggiDatiDialog. Clicks on the statement kind or the totals option reach
 * the record at once, because AggiornaControlliAttivi reads the record to decide which widgets are
 * enabled. The grouping columns must be loaded before the widgets are refreshed, since the stored
 * field number is turned into a combo row through them. The dialog passes period changes to the
 * subdivision page and resets the stored views when the subdivision changes.
 */
#include "ui/korapp/reportpages/dlgdoppiabaseprospetto.h"

#include "base/services/idialoghi.h"
#include "base/document/korcartella.h"
#include "base/services/appcommonfileext.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/prospettoparam.h"
#include "korapp/doppiaba/accountingreportdoppia.h"
#include "system/apptext.h"
#include "ui/korapp/reportpages/tabselezionaperiodo.h"
#include "ui/korapp/reportpages/tabselezionasuddivisioneperiodo.h"
#include "ui_tabdoppiabaseprospetto.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardItemModel>

namespace {

// Grouping field used when the combo box text leads to no valid field number; it lies inside the
// system range accepted by IsColonnaRaggruppamento.
constexpr int kGr1 = 1015;

bool IsColonnaRaggruppamento(const TipoColonna &colonna)
{
    // Field numbers 1013 to 1017, both ends included, pass whatever their type, while user fields
    // must lie strictly above NcdUtenteMin and hold text. A nameless column is refused in both
    // cases, because the combo box shows the name and LeggiDatiDialog finds the field again by
    // that name.
    const int ncd = colonna.GetNrCampoDati();
    const bool sistema = ncd >= 1013 && ncd <= 1017;
    const bool utente = ncd > Vista::NcdUtenteMin && colonna.GetTipoCampo() == TipoDefCampo::TESTO;
    return (sistema || utente) && !colonna.GetNomeCampo().isEmpty();
}

// Stored names may carry the separators of another system.
QString NomeFile(const QString &nome)
{
    // The explicit replace is needed because fromNativeSeparators leaves backslashes alone on
    // systems that do not use them as separators. The name reports\a.txt becomes reports/a.txt on
    // every platform.
    return QDir::fromNativeSeparators(QString(nome).replace(QLatin1Char('\\'), QLatin1Char('/')));
}

} // namespace

TabDoppiabaseProspetto::TabDoppiabaseProspetto(ContBase *conta,
                                               ProspettoParam *parametri,
                                               QWidget *parent)
    : TabWidgetBase(parent)
    , ui(std::make_unique<Ui::TabDoppiabaseProspetto>())
    , conta(conta)
    , parametri(parametri)
{
    ui->setupUi(this);
    modelloCampi = new QStandardItemModel(ui->ncdContiComboBox);
    ui->ncdContiComboBox->setModel(modelloCampi);
    // The slots hang on clicked, which setChecked does not emit, so refreshing the widgets from
    // the record does not write back into it.
    connect(ui->reportAccountsRadioButton,
            &QRadioButton::clicked,
            this,
            &TabDoppiabaseProspetto::CmButtonReportNormale);
    connect(ui->reportByClassRadioButton,
            &QRadioButton::clicked,
            this,
            &TabDoppiabaseProspetto::CmButtonReportPerClasse);
    connect(ui->reportExternalRadioButton,
            &QRadioButton::clicked,
            this,
            &TabDoppiabaseProspetto::CmButtonReportEsterno);
    connect(ui->SoloTotCheckBox,
            &QCheckBox::clicked,
            this,
            &TabDoppiabaseProspetto::CmButtonSoloTotali);
    connect(ui->fileProspettoButton,
            &QPushButton::clicked,
            this,
            &TabDoppiabaseProspetto::CmButtonSfoglia);
    // This order matters: AggiornaDatiDialog looks up the stored grouping field in campi and
    // modelloCampi, which are filled here.
    AggiornaListaCampi();
    AggiornaDatiDialog();
}

// Defined here, where the generated Ui class is complete, because the unique_ptr in the header
// sees only a forward declaration.
TabDoppiabaseProspetto::~TabDoppiabaseProspetto() = default;

void TabDoppiabaseProspetto::AggiornaListaCampi()
{
    // Any visible table other than the accounts table selects the categories table. If no table is
    // found, campi keeps its previous content and the combo box is filled from that.
    const int idTabella = parametri->tabIdVisibile == ContBase::ID_TAB_CONTI
                              ? ContBase::ID_TAB_CONTI
                              : ContBase::ID_TAB_CATEGORIE;
    const KDTabDati *tabella = conta ? conta->GetTabellaConti(idTabella) : nullptr;
    if (tabella)
        campi = tabella->GetListaViste().GetCampi();
    modelloCampi->clear();
    for (const TipoColonna &colonna : campi.GetColonne()) {
        if (IsColonnaRaggruppamento(colonna))
            modelloCampi->appendRow(new QStandardItem(colonna.GetNomeCampo()));
    }
}

void TabDoppiabaseProspetto::AggiornaDatiDialog()
{
    ui->saldoZeroCheckBox->setChecked(parametri->opzioneSaldoZero);
    ui->conMovCheckBox->setChecked(parametri->opzioneConMovimento);
    ui->SoloTotCheckBox->setChecked(parametri->opzioneSoloTotali);
    ui->mancaRagrCheckBox->setChecked(parametri->opzioneSegnalaMancaRagr);
    ui->gruppiSenzaContiCheckBox->setChecked(parametri->opzioneEscludiGruppiSenzaConti);
    int riga = -1;
    // The record stores a field number but the combo box holds names, so the number is turned into
    // a name and the name into a row. With rows Gr1 and Gr2 and a stored number whose name is Gr2,
    // riga becomes 1. An unknown number, or a field filtered out of the list, leaves -1 and
    // selects row 0.
    if (campi.NcdExist(parametri->ncdGRConti)) {
        const QString nome = campi.GetColonnaByNcd(parametri->ncdGRConti).GetNomeCampo();
        const auto trovati =
            modelloCampi->findItems(nome, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (!trovati.isEmpty())
            riga = trovati.first()->row();
    }
    ui->ncdContiComboBox->setCurrentIndex(riga < 0 ? 0 : riga);
    ui->fileProspettoLineEdit->setText(NomeFile(parametri->csFileProsp));
    for (QRadioButton *r : {ui->reportAccountsRadioButton,
                            ui->reportByClassRadioButton,
                            ui->reportExternalRadioButton}) {
        // Qt refuses to uncheck the checked button of an auto-exclusive group, so exclusivity is
        // lifted while each button is cleared.
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    switch (parametri->tipoProspetto) {
    case ProspettoParam::ProspettoPerClasse:
        ui->reportByClassRadioButton->setChecked(true);
        break;
    case ProspettoParam::ProspettoDaFile:
        ui->reportExternalRadioButton->setChecked(true);
        break;
    // Any other kind falls back to the normal statement.
    default:
        ui->reportAccountsRadioButton->setChecked(true);
        break;
    }
    AggiornaControlliAttivi();
}

// Takes its decisions from the record, so a slot must store its new value there before calling it.
void TabDoppiabaseProspetto::AggiornaControlliAttivi()
{
    ui->saldoZeroCheckBox->setEnabled(!parametri->opzioneSoloTotali);
    ui->conMovCheckBox->setEnabled(!parametri->opzioneSoloTotali);
    const bool esterno = parametri->tipoProspetto == ProspettoParam::ProspettoDaFile;
    ui->fileProspettoLineEdit->setEnabled(esterno);
    ui->mancaRagrCheckBox->setEnabled(esterno);
    ui->fileProspettoButton->setEnabled(esterno);
    bool conConti = false;
    if (esterno) {
        // A temporary record carries the file name from the line edit, so the test leaves the
        // caller's record alone. The grouping combo box is enabled only for an external file for
        // which FileProspettoConConti returns false.
        ProspettoParam prova;
        prova.csFileProsp = NomeFile(ui->fileProspettoLineEdit->text());
        AccountingReportDoppia report(conta, prova);
        conConti = report.FileProspettoConConti();
    }
    ui->ncdContiComboBox->setEnabled(esterno && !conConti);
}

void TabDoppiabaseProspetto::CmButtonReportNormale()
{
    parametri->tipoProspetto = ProspettoParam::ProspettoNormale;
    AggiornaControlliAttivi();
}

void TabDoppiabaseProspetto::CmButtonReportPerClasse()
{
    parametri->tipoProspetto = ProspettoParam::ProspettoPerClasse;
    AggiornaControlliAttivi();
}

void TabDoppiabaseProspetto::CmButtonReportEsterno()
{
    parametri->tipoProspetto = ProspettoParam::ProspettoDaFile;
    AggiornaControlliAttivi();
}

void TabDoppiabaseProspetto::CmButtonSoloTotali()
{
    parametri->opzioneSoloTotali = ui->SoloTotCheckBox->isChecked();
    AggiornaControlliAttivi();
}

void TabDoppiabaseProspetto::CmButtonSfoglia()
{
    // Saves pending edits first, since the AggiornaDatiDialog call at the end reloads every widget
    // from the record and would discard them. They stay in the record even if the file choice is
    // cancelled.
    LeggiDatiDialog();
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
    // The report opens only files inside the document's folder.
    const QString relativo = NomeFile(cartella->GetPercorsoRelativo(scelto));
    // An absolute result means that no relative path was obtained. For example, reports/a.txt is
    // accepted and ../a.txt is refused, while ..notes/a.txt passes because the slash is part of
    // the test.
    if (relativo.isEmpty() || QFileInfo(relativo).isAbsolute()
        || relativo.startsWith(QLatin1String("../")) || relativo == QLatin1String("..")) {
        ToolMgr::GetDialoghi()->information(
            tr("The accounting report file must be in the folder of this document:\n%1")
                .arg(QDir::toNativeSeparators(scelto)));
        return;
    }
    parametri->csFileProsp = relativo;
    AggiornaDatiDialog();
}

bool TabDoppiabaseProspetto::LeggiDatiDialog()
{
    int ncd = 0;
    // A failed lookup, a number that is not positive or an empty text all end in kGr1, so the
    // record always receives a positive field number.
    if (!campi.TrovaNcdDaNomeCampo(ui->ncdContiComboBox->currentText(), ncd, true) || ncd <= 0
        || ui->ncdContiComboBox->currentText().isEmpty())
        ncd = kGr1;
    parametri->ncdGRConti = ncd;
    // For the other statement kinds the stored file name is left as it was. The kind itself is not
    // read here, because the radio button slots have already stored it.
    if (parametri->tipoProspetto == ProspettoParam::ProspettoDaFile)
        parametri->csFileProsp = ui->fileProspettoLineEdit->text();
    parametri->opzioneSaldoZero = ui->saldoZeroCheckBox->isChecked();
    parametri->opzioneConMovimento = ui->conMovCheckBox->isChecked();
    parametri->opzioneSoloTotali = ui->SoloTotCheckBox->isChecked();
    parametri->opzioneEscludiGruppiSenzaConti = ui->gruppiSenzaContiCheckBox->isChecked();
    parametri->opzioneSegnalaMancaRagr = ui->mancaRagrCheckBox->isChecked();
    return true;
}

DlgDoppiabaseProspetto::DlgDoppiabaseProspetto(ContBase *conta,
                                               ProspettoParam *parametri,
                                               QWidget *parent)
    : DlgTabBase(parent)
    , parametri(parametri)
{
    const DatiSelezionaPeriodo periodoDocumento = DatiSelezionaPeriodo::CreaDaDocumento(conta);
    paginaBase = new TabDoppiabaseProspetto(conta, parametri, this);
    AggiungiTab(paginaBase);
    // This page edits the period inside paramContiPeriodo, and the subdivision page below receives
    // the whole of that structure, so both work on the same data.
    paginaPeriodo =
        new TabSelezionaPeriodo(&parametri->paramContiPeriodo.periodo, periodoDocumento, this);
    AggiungiTab(paginaPeriodo);
    paginaSuddivisione =
        new TabSelezionaSuddivisionePeriodo(conta, &parametri->paramContiPeriodo, this);
    // Connected before the list is created, so a change signalled during that call would also
    // reach ResetViewsToDefault.
    connect(paginaSuddivisione,
            &TabSelezionaSuddivisionePeriodo::suddivisioneChanged,
            this,
            &DlgDoppiabaseProspetto::ResetViewsToDefault);
    paginaSuddivisione->CreaListaTipiIntestazioneSegmentoBase();
    AggiungiTab(paginaSuddivisione);
    connect(paginaPeriodo,
            &TabSelezionaPeriodo::periodoChanged,
            paginaSuddivisione,
            &TabSelezionaSuddivisionePeriodo::AbilitaPeriodoAnnoCompleto);
}

void DlgDoppiabaseProspetto::ResetViewsToDefault()
{
    // Only the view settings are reset; the period and subdivision chosen in the same record stay.
    parametri->parametriViste.Inizializza();
}
