/*
 * Fills three combo boxes from the document's tables and keeps them and the check boxes in step
 * with a RiassuntoIva_Parametri. The constructor builds the lists, then the models, then the
 * connections, and ends by loading the parameters; LeggiDatiDialog stores the widgets back. The Cm
 * slots hold the rules between the boxes by changing one another's ticks, so one click can run
 * more than one of them. Loading the parameters bypasses these slots.
 */
#include "ui/korapp/reportpages/tabopzioniiva.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/korpairmodel.h"
#include "base/table/listaviste.h"
#include "base/table/tipocolonna.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/riassuntoiva_parametri.h"
#include "korapp/contbase/selection/listaconti.h"
#include "system/contcampo.h"
#include "system/cstringtesto.h"
#include "ui_tabopzioniiva.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kColonnaGruppo = 1010;
constexpr int kColonnaCodice = 1011;
constexpr int kColonnaDescrizione = 1012;

// The model is a child of genitore, so the caller must not delete the returned pointer. The combo
// box shows column 1, while keys are looked up through the model.
KorPairModel *Modello(QComboBox *combo, const ListaContCampo &lista, QObject *genitore)
{
    auto *modello = new KorPairModel(genitore);
    combo->setModel(modello);
    combo->setModelColumn(1);
    modello->korFillListaCc(lista);
    return modello;
}

void Seleziona(QComboBox *combo, const KorPairModel *modello, const QString &chiave)
{
    // A key that isn't found, such as a code no longer in the table, falls back to the first row,
    // where the lists of this page put their empty entry.
    const int riga = modello->korFindRowFromKey(chiave);
    combo->setCurrentIndex(riga >= 0 ? riga : 0);
}

// The key of the current row; false when there is none.
bool ChiaveCorrente(const QComboBox *combo, const KorPairModel *modello, QString &chiave)
{
    const int riga = combo->currentIndex();
    if (riga < 0 || riga >= modello->rowCount())
        return false;
    chiave = modello->korGetKey(riga);
    return true;
}

// A null table gives a list without even the empty entry. Otherwise the empty entry goes in ahead
// of the codes, so that the first row can stand for no choice.
ListaContCampo ListaCodici(KDTabDati *codiciIva, int colonna)
{
    if (!codiciIva)
        return ListaContCampo();
    ListaCodiciTabella codici;
    codici.SetSeparatoreTab(false);
    codici.Aggiungi(QString(), QString(), QString());
    codici.CreaDaTabella(codiciIva, colonna, kColonnaDescrizione, QString());
    return codici.lista;
}

} // namespace

void TabOpzioniIva::CreaListaColonneTabella(const KDTabDati *tabella,
                                            ListaContCampo &lista,
                                            bool conVuota)
{
    if (!tabella)
        return;
    std::vector<ContCampo> voci;
    for (const TipoColonna &colonna : tabella->GetListaViste().GetCampi().GetColonne()) {
        ContCampo voce;
        voce.SetInt(1, colonna.GetNrCampoDati());
        voce.SetValore(3, colonna.GetNomeCampo());
        voce.SetValore(4, colonna.GetNomeCampo());
        voci.push_back(voce);
    }
    // Stable, so columns with equal names keep the table's order. The empty entry is added after
    // the sort and so stays out of it.
    std::stable_sort(voci.begin(), voci.end(), [](const ContCampo &a, const ContCampo &b) {
        return CStringTesto::compareStringAlphaNumeric(a.GetValore(3), b.GetValore(3)) < 0;
    });
    if (conVuota)
        lista.Aggiungi(ContCampo());
    for (const ContCampo &voce : voci)
        lista.Aggiungi(voce);
}

// With a null conta, or without the two tables, the lists stay empty and the page still opens;
// parametri is read without a test and must not be null.
TabOpzioniIva::TabOpzioniIva(ContBase *conta, RiassuntoIva_Parametri *parametri, QWidget *parent)
    : TabWidgetBase(parent)
    , ui(std::make_unique<Ui::TabOpzioniIva>())
    , conta(conta)
    , parametri(parametri)
{
    ui->setupUi(this);
    KorCartella *cartella = conta ? conta->GetCartella() : nullptr;
    KDTabDati *movimenti = cartella ? cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI) : nullptr;
    KDTabDati *codiciIva = cartella ? cartella->GetDataUnit(ContBase::ID_TAB_CODICIIVA) : nullptr;
    CreaListaColonneTabella(movimenti, listaSort, true);
    listaCodici = ListaCodici(codiciIva, kColonnaCodice);
    listaGruppi = ListaCodici(codiciIva, kColonnaGruppo);
    modelloSort = Modello(ui->SortTransactionsComboBox, listaSort, this);
    modelloCodici = Modello(ui->onlyCodeComboBox, listaCodici, this);
    modelloGruppi = Modello(ui->onlyGroupComboBox, listaGruppi, this);
    connect(ui->UseOwnGroupingCheckBox, &QCheckBox::toggled, this, &TabOpzioniIva::CmProprioGruppo);
    connect(ui->OnlyCodeCheckBox, &QCheckBox::toggled, this, &TabOpzioniIva::CmSingoloCodice);
    connect(ui->OnlyGroupcheckBox, &QCheckBox::toggled, this, &TabOpzioniIva::CmSingoloGruppo);
    AggiornaDatiDialog();
}

TabOpzioniIva::~TabOpzioniIva() = default;

void TabOpzioniIva::AggiornaDatiDialog()
{
    // The flags first, without the interlocks: the record is shown as stored.
    const QList<QCheckBox *> caselle = {
        ui->UseOwnGroupingCheckBox, ui->OnlyCodeCheckBox, ui->OnlyGroupcheckBox};
    // Unblocked, the slots would alter what is being loaded: with singoloCodice and singoloGruppo
    // both stored as true, ticking the group would untick the code and tick the own grouping.
    for (QCheckBox *c : caselle)
        c->blockSignals(true);
    ui->includeTransactionsCheckBox->setChecked(parametri->includiMov);
    ui->includeTotalsByAccountCheckBox->setChecked(parametri->includiConti);
    ui->includeTotalsByCodeCheckBox->setChecked(parametri->includiCodici);
    ui->includeTotalsByPercCheckBox->setChecked(parametri->includiPerc);
    ui->includeUnusedCodesCheckBox->setChecked(parametri->tieniGruppiVuoti);
    ui->UseOwnGroupingCheckBox->setChecked(parametri->gruppiUtente);
    ui->OnlyCodeCheckBox->setChecked(parametri->singoloCodice);
    ui->OnlyGroupcheckBox->setChecked(parametri->singoloGruppo);
    for (QCheckBox *c : caselle)
        c->blockSignals(false);
    // Keys are texts, so sort column 12 is looked up as "12"; zero or less means no column and
    // looks up the empty key.
    Seleziona(ui->SortTransactionsComboBox,
              modelloSort,
              parametri->periodo.ncdCampoPerSort > 0
                  ? QString::number(parametri->periodo.ncdCampoPerSort)
                  : QString());
    Seleziona(ui->onlyCodeComboBox, modelloCodici, parametri->csSingoloCodice);
    Seleziona(ui->onlyGroupComboBox, modelloGruppi, parametri->csSingoloGruppo);
    // The slots didn't run, so the combo boxes are enabled here to match the flags.
    ui->onlyCodeComboBox->setEnabled(ui->OnlyCodeCheckBox->isChecked());
    ui->onlyGroupComboBox->setEnabled(ui->OnlyGroupcheckBox->isChecked());
}

// Unticking the group box runs CmSingoloGruppo inside this call; it takes its else branch and
// changes no tick, so the chain ends there. The own grouping stays as it was.
void TabOpzioniIva::CmSingoloCodice()
{
    if (ui->OnlyCodeCheckBox->isChecked()) {
        ui->OnlyGroupcheckBox->setChecked(false);
        ui->onlyGroupComboBox->setEnabled(false);
    }
    ui->onlyCodeComboBox->setEnabled(ui->OnlyCodeCheckBox->isChecked());
}

// Ticking the group unticks the code, which runs CmSingoloCodice, and ticks the own grouping,
// which runs CmProprioGruppo. Neither comes back to this slot: the first touches the group box
// when the code is ticked, the second when the own grouping is unticked.
void TabOpzioniIva::CmSingoloGruppo()
{
    if (ui->OnlyGroupcheckBox->isChecked()) {
        ui->OnlyCodeCheckBox->setChecked(false);
        ui->UseOwnGroupingCheckBox->setChecked(true);
        ui->onlyCodeComboBox->setEnabled(false);
        ui->onlyGroupComboBox->setEnabled(true);
    } else {
        ui->onlyGroupComboBox->setEnabled(false);
    }
}

// Works one way: unticking the own grouping drops the restriction to one group, while ticking it
// changes nothing else.
void TabOpzioniIva::CmProprioGruppo()
{
    if (!ui->UseOwnGroupingCheckBox->isChecked()) {
        ui->OnlyGroupcheckBox->setChecked(false);
        ui->onlyGroupComboBox->setEnabled(false);
    }
}

bool TabOpzioniIva::LeggiDatiDialog()
{
    QString chiave;
    // With no current row the stored value stays as it is. A key that isn't a number gives 0,
    // which AggiornaDatiDialog reads back as no sort column.
    if (ChiaveCorrente(ui->SortTransactionsComboBox, modelloSort, chiave))
        parametri->periodo.ncdCampoPerSort = chiave.toInt();
    parametri->includiMov = ui->includeTransactionsCheckBox->isChecked();
    parametri->includiConti = ui->includeTotalsByAccountCheckBox->isChecked();
    parametri->includiCodici = ui->includeTotalsByCodeCheckBox->isChecked();
    parametri->includiPerc = ui->includeTotalsByPercCheckBox->isChecked();
    parametri->tieniGruppiVuoti = ui->includeUnusedCodesCheckBox->isChecked();
    parametri->gruppiUtente = ui->UseOwnGroupingCheckBox->isChecked();
    // Code and group are stored even while their boxes are unticked, so the choice is kept for
    // later; singoloCodice and singoloGruppo tell whether it applies.
    if (ChiaveCorrente(ui->onlyCodeComboBox, modelloCodici, chiave))
        parametri->csSingoloCodice = chiave;
    if (ChiaveCorrente(ui->onlyGroupComboBox, modelloGruppi, chiave))
        parametri->csSingoloGruppo = chiave;
    parametri->singoloCodice = ui->OnlyCodeCheckBox->isChecked();
    parametri->singoloGruppo = ui->OnlyGroupcheckBox->isChecked();
    return true;
}
