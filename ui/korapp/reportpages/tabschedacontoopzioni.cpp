/*
 * Moves the layout, sort and view choices between the shared parameter record and the widgets of
 * the page. The constructor builds two key and text lists, loads them into the combo models and
 * selects the stored entries last, because a selection is a key lookup in a filled model. No
 * widget signal is connected here, so edits stay in the widgets until LeggiDatiDialog copies them
 * into the record. AggiornaDatiDialog goes the other way and discards edits not yet read.
 */
#include "ui/korapp/reportpages/tabschedacontoopzioni.h"

#include "base/document/korcartella.h"
#include "base/table/korpairmodel.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/vista.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/schedaconto_parametri.h"
#include "system/cstringnumero.h"
#include "ui_tabschedacontoopzioni.h"

namespace {

constexpr int kMaxLineeMinime = 20;

// Field 1 holds the key and field 3 the text to show, the layout in which both lists are handed to
// KorPairModel.
ContCampo Voce(const QString &chiave, const QString &testo)
{
    ContCampo voce;
    voce.SetValore(1, chiave);
    voce.SetValore(3, testo);
    return voce;
}

// The number as a choice key: 0 is the empty key.
QString Chiave(int numero)
{
    return CStringNumero::ConvFromli(numero, false);
}

// A stored number without a matching row falls back to row 0, which in the view list is the
// default entry.
void Seleziona(QComboBox *combo, const KorPairModel *modello, int numero)
{
    const int riga = modello->korFindRowFromKey(Chiave(numero));
    combo->setCurrentIndex(riga >= 0 ? riga : 0);
}

} // namespace

TabSchedaContoOpzioni::TabSchedaContoOpzioni(ContBase *conta,
                                             SchedaConto_Parametri *parametri,
                                             QWidget *parent)
    : TabWidgetBase(parent)
    , ui(std::make_unique<Ui::TabSchedaContoOpzioni>())
    , conta(conta)
    , parametri(parametri)
{
    ui->setupUi(this);
    // This page neither loads nor reads these two boxes, so they are not offered.
    ui->includePreviousYearCheckBox->hide();
    ui->hideClosedInvoicesCheckBox->hide();
    modelloSort = new KorPairModel(this);
    ui->sortComboBox->setModel(modelloSort);
    ui->sortComboBox->setModelColumn(1);
    PreparaListaCampiSort();
    modelloSort->korFillListaCc(listaCampiSort);
    modelloViste = new KorPairModel(this);
    ui->viewComboBox->setModel(modelloViste);
    ui->viewComboBox->setModelColumn(1);
    PreparaListaViste();
    modelloViste->korFillListaCc(listaViste);
    // Has to follow both fills, since the stored keys are searched in the models.
    AggiornaDatiDialog();
}

TabSchedaContoOpzioni::~TabSchedaContoOpzioni() = default;

void TabSchedaContoOpzioni::PreparaListaCampiSort()
{
    listaCampiSort = ListaContCampo();
    KorCartella *cartella = conta ? conta->GetCartella() : nullptr;
    const KDTabDati *movimenti =
        cartella ? cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI) : nullptr;
    // Past this check cartella cannot be null either, because movimenti was obtained through it.
    if (!movimenti)
        return;
    // The empty key stands for no sorting: toInt() turns it into 0 on reading, and Chiave(0) leads
    // back to it.
    listaCampiSort.Aggiungi(Voce(
        QString(), ContaText(ContaText::TXT_SORTFIELD_NONE).GetText(cartella->GetLangModule())));
    for (const TipoColonna &colonna : movimenti->GetListaViste().GetCampi().GetColonne()) {
        if (colonna.GetTipoCampo() != TipoDefCampo::DATA)
            continue;
        // A column without a description is named by its heading; the field name in brackets tells
        // apart columns with equal texts.
        const QString descrizione = colonna.GetDescrizione().isEmpty() ? colonna.GetIntestazione1()
                                                                       : colonna.GetDescrizione();
        listaCampiSort.Aggiungi(
            Voce(QString::number(colonna.GetNrCampoDati()),
                 descrizione + QStringLiteral(" [") + colonna.GetNomeCampo() + QLatin1Char(']')));
    }
}

void TabSchedaContoOpzioni::PreparaListaViste()
{
    listaViste = ListaContCampo();
    // Added before the early returns, so the list has at least this entry and row 0 is a valid
    // fallback.
    listaViste.Aggiungi(Voce(QStringLiteral("-1"), tr("(Default)")));
    KorCartella *cartella = conta ? conta->GetCartella() : nullptr;
    if (!cartella)
        return;
    // The cast also gives null for a unit of another type; the default view is then the only
    // choice.
    auto *schede =
        qobject_cast<KDTabDati *>(cartella->TrovaDataUnit(QStringLiteral("AccountCard"), false));
    if (!schede)
        return;
    for (const Vista &vista : schede->GetListaViste().GetViste()) {
        // A stored view that is now hidden finds no row, shows as the default, and is saved as -1
        // at the next read.
        if (vista.IsVisible())
            listaViste.Aggiungi(Voce(Chiave(vista.GetNrVista()), vista.GetNomeVista()));
    }
}

void TabSchedaContoOpzioni::AggiornaDatiDialog()
{
    Seleziona(ui->sortComboBox, modelloSort, parametri->periodo.ncdCampoPerSort);
    Seleziona(ui->viewComboBox, modelloViste, parametri->nrVistaSelezionata);
    // A negative value is not shown; the spin box keeps the number it has.
    if (parametri->lineeMinSez >= 0)
        ui->linesbeforeSpinBox->setValue(parametri->lineeMinSez);
    ui->oneAccountCheckBox->setChecked(parametri->conFinePagina);
    ui->repeatHeadersCheckBox->setChecked(parametri->stIntColSez);
    ui->includeAccountsCheckBox->setChecked(parametri->ancheSenzaMovimento);
}

bool TabSchedaContoOpzioni::LeggiDatiDialog()
{
    parametri->conFinePagina = ui->oneAccountCheckBox->isChecked();
    parametri->stIntColSez = ui->repeatHeadersCheckBox->isChecked();
    parametri->ancheSenzaMovimento = ui->includeAccountsCheckBox->isChecked();
    // The limit applies on reading: a spin box value of 25 is stored as 20.
    parametri->lineeMinSez = qBound(0, ui->linesbeforeSpinBox->value(), kMaxLineeMinime);
    parametri->periodo.ncdCampoPerSort =
        modelloSort->korGetKey(ui->sortComboBox->currentIndex()).toInt();
    parametri->nrVistaSelezionata =
        modelloViste->korGetKey(ui->viewComboBox->currentIndex()).toInt();
    return true;
}
