#include "ui/korapp/reportivaitalia/tabivaitaliadaticontribuente.h"

#include "base/table/kdtabdati.h"
#include "base/table/korpairmodel.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/listaconti.h"
#include "korapp/reportivaitalia/daticontribuente.h"
#include "system/cdate.h"
#include "system/cdecimal.h"
#include "system/contcampo.h"
#include "ui_tabivaitaliadatianagraficicontribuente.h"
#include "ui_tabivaitaliadatianagraficisoggettotenuto.h"
#include "ui_tabivaitaliadatiivacontribuente.h"

#include <QComboBox>
#include <QDateEdit>

namespace {

constexpr int kChiave = 1;
constexpr int kTesto = 3;

void Aggiungi(ListaContCampo &lista, const QString &chiave, const QString &testo)
{
    ContCampo voce;
    voce.SetValore(kChiave, chiave);
    voce.SetValore(kTesto, testo);
    lista.Aggiungi(voce);
}

// A new model of the list on the combo, showing the texts; the row of the
// key, else riserva.
KorPairModel *Modello(QWidget *pagina,
                      QComboBox *combo,
                      const ListaContCampo &lista,
                      const QString &chiave,
                      int riserva)
{
    auto *modello = new KorPairModel(pagina);
    modello->korFillListaCc(lista);
    combo->setModel(modello);
    combo->setModelColumn(1);
    const int riga = modello->korFindRowFromKey(chiave);
    combo->setCurrentIndex(riga >= 0 ? riga : riserva);
    return modello;
}

QString Chiave(const QComboBox *combo, const KorPairModel *modello)
{
    if (!modello || combo->currentIndex() < 0)
        return QString();
    QString chiave;
    QString testo;
    modello->korGetPair(combo->currentIndex(), chiave, testo);
    return chiave;
}

void ImpostaData(QDateEdit *campo, const QString &data)
{
    const QDate d = CDate::ToQDate(data);
    if (d.isValid())
        campo->setDate(d);
}

void CreaTipiESesso(ListaContCampo &tipi, ListaContCampo &sesso)
{
    tipi = ListaContCampo();
    Aggiungi(tipi, QStringLiteral("1"), QStringLiteral("Persona fisica"));
    Aggiungi(tipi, QStringLiteral("2"), QStringLiteral("Persona giuridica"));
    sesso = ListaContCampo();
    Aggiungi(sesso, QStringLiteral("M"), QStringLiteral("Maschile"));
    Aggiungi(sesso, QStringLiteral("F"), QStringLiteral("Femminile"));
}

// Company controls for kind 2, person controls for kind 1, nothing else.
void Abilita(int tipo, const QList<QWidget *> &societa, const QList<QWidget *> &persona)
{
    for (QWidget *w : societa)
        w->setEnabled(tipo == 2);
    for (QWidget *w : persona)
        w->setEnabled(tipo == 1);
}

// The pointer is cleared before the model goes, as the combo announces the
// change while the model is destroyed.
void Elimina(KorPairModel *&modello)
{
    KorPairModel *vecchio = modello;
    modello = nullptr;
    delete vecchio;
}

} // namespace

// Taxpayer page.

TabIvaItaliaDatiAnagraficiContribuente::TabIvaItaliaDatiAnagraficiContribuente(
    ContBase *conta, DatiContribuente *dati, QWidget *parent)
    : TabWidgetBase(parent)
    , ui(std::make_unique<Ui::TabIvaitaliaDatiAnagraficiContribuente>())
    , conta(conta)
    , dati(dati)
{
    ui->setupUi(this);
    AggiornaDatiDialog();
    connect(ui->tipoContribuenteComboBox,
            QOverload<int>::of(&QComboBox::currentIndexChanged),
            this,
            &TabIvaItaliaDatiAnagraficiContribuente::EvIndexChanged_DisableControls);
    EvIndexChanged_DisableControls();
}

TabIvaItaliaDatiAnagraficiContribuente::~TabIvaItaliaDatiAnagraficiContribuente() = default;

void TabIvaItaliaDatiAnagraficiContribuente::CreaListe()
{
    CreaTipiESesso(listaTipi, listaSesso);
}

void TabIvaItaliaDatiAnagraficiContribuente::AggiornaDatiDialog()
{
    if (!conta || !dati)
        return;
    CreaListe();
    Elimina(modelloTipi);
    Elimina(modelloSesso);
    modelloTipi = Modello(
        this, ui->tipoContribuenteComboBox, listaTipi, QString::number(dati->tipoContribuente), 0);
    modelloSesso = Modello(this, ui->sessoComboBox, listaSesso, dati->sesso, 0);
    ui->codicefiscaleLineEdit->setText(dati->codiceFiscale);
    ui->partitaivaLineEdit->setText(dati->partitaIva);
    ui->codiceattivitaLineEdit->setText(dati->codiceAttivita);
    ui->societaLineEdit->setText(dati->societa);
    ui->cognomeLineEdit->setText(dati->cognome);
    ui->nomeLineEdit->setText(dati->nome);
    ui->comunenascitaLineEdit->setText(dati->comuneNascita);
    ui->provincianascitaLineEdit->setText(dati->provinciaNascita);
    ui->localitaLineEdit->setText(dati->comuneSedeLegale);
    ui->provinciaLineEdit->setText(dati->provinciaSedeLegale);
    ui->telefonoLineEdit->setText(dati->telefono);
    ui->faxLineEdit->setText(dati->fax);
    ui->emailLineEdit->setText(dati->email);
    ImpostaData(ui->datanascitaDateEdit, dati->dataNascita);
}

void TabIvaItaliaDatiAnagraficiContribuente::EvIndexChanged_DisableControls()
{
    const int tipo = Chiave(ui->tipoContribuenteComboBox, modelloTipi).toInt();
    Abilita(tipo,
            {ui->societaLabel, ui->societaLineEdit},
            {ui->cognomeLabel,
             ui->cognomeLineEdit,
             ui->nomeLabel,
             ui->nomeLineEdit,
             ui->comunenascitaLabel,
             ui->comunenascitaLineEdit,
             ui->provincianascitaLabel,
             ui->provincianascitaLineEdit,
             ui->datanascitaLabel,
             ui->datanascitaDateEdit,
             ui->sessoLabel,
             ui->sessoComboBox});
}

bool TabIvaItaliaDatiAnagraficiContribuente::LeggiDatiDialog()
{
    if (!dati)
        return true;
    dati->tipoContribuente = Chiave(ui->tipoContribuenteComboBox, modelloTipi).toInt();
    dati->sesso = Chiave(ui->sessoComboBox, modelloSesso);
    dati->codiceFiscale = ui->codicefiscaleLineEdit->text();
    dati->partitaIva = ui->partitaivaLineEdit->text();
    dati->codiceAttivita = ui->codiceattivitaLineEdit->text();
    dati->societa = ui->societaLineEdit->text();
    dati->cognome = ui->cognomeLineEdit->text();
    dati->nome = ui->nomeLineEdit->text();
    dati->comuneNascita = ui->comunenascitaLineEdit->text();
    dati->provinciaNascita = ui->provincianascitaLineEdit->text();
    dati->comuneSedeLegale = ui->localitaLineEdit->text();
    dati->provinciaSedeLegale = ui->provinciaLineEdit->text();
    dati->telefono = ui->telefonoLineEdit->text();
    dati->fax = ui->faxLineEdit->text();
    dati->email = ui->emailLineEdit->text();
    dati->dataNascita = CDate::FromQDate(ui->datanascitaDateEdit->date());
    return true;
}

// Soggetto tenuto page.

TabIvaItaliaDatiAnagraficiSoggettoTenuto::TabIvaItaliaDatiAnagraficiSoggettoTenuto(
    ContBase *conta, DatiContribuente *dati, QWidget *parent)
    : TabWidgetBase(parent)
    , ui(std::make_unique<Ui::TabIvaitaliaDatiAnagraficiSoggettoTenuto>())
    , conta(conta)
    , dati(dati)
{
    ui->setupUi(this);
    AggiornaDatiDialog();
    connect(ui->tipoContribuenteComboBox,
            QOverload<int>::of(&QComboBox::currentIndexChanged),
            this,
            &TabIvaItaliaDatiAnagraficiSoggettoTenuto::EvIndexChanged_DisableControls);
    EvIndexChanged_DisableControls();
}

TabIvaItaliaDatiAnagraficiSoggettoTenuto::~TabIvaItaliaDatiAnagraficiSoggettoTenuto() = default;

void TabIvaItaliaDatiAnagraficiSoggettoTenuto::CreaListe()
{
    CreaTipiESesso(listaTipi, listaSesso);
}

void TabIvaItaliaDatiAnagraficiSoggettoTenuto::AggiornaDatiDialog()
{
    if (!conta || !dati)
        return;
    CreaListe();
    Elimina(modelloTipi);
    Elimina(modelloSesso);
    modelloTipi = Modello(this,
                          ui->tipoContribuenteComboBox,
                          listaTipi,
                          QString::number(dati->tipoContribuenteSoggettoTenuto),
                          0);
    modelloSesso = Modello(this, ui->sessoComboBox, listaSesso, dati->sessoSoggettoTenuto, 0);
    ui->codicefiscaleLineEdit->setText(dati->cfSoggettoTenuto);
    ui->codicecaricaLineEdit->setText(dati->codiceCaricaSoggettoTenuto);
    ui->societaLineEdit->setText(dati->societaSoggettoTenuto);
    ui->cognomeLineEdit->setText(dati->cognomeSoggettoTenuto);
    ui->nomeLineEdit->setText(dati->nomeSoggettoTenuto);
    ui->comunenascitaLineEdit->setText(dati->comuneNascitaSoggettoTenuto);
    ui->provincianascitaLineEdit->setText(dati->provinciaNascitaSoggettoTenuto);
    ImpostaData(ui->datainizioproceduraDateEdit, dati->dataInizioProceduraSoggettoTenuto);
    ImpostaData(ui->datafineproceduraDateEdit, dati->dataFineProceduraSoggettoTenuto);
    ImpostaData(ui->datanascitaDateEdit, dati->dataNascitaSoggettoTenuto);
}

void TabIvaItaliaDatiAnagraficiSoggettoTenuto::EvIndexChanged_DisableControls()
{
    const int tipo = Chiave(ui->tipoContribuenteComboBox, modelloTipi).toInt();
    Abilita(tipo,
            {ui->societaLabel, ui->societaLineEdit},
            {ui->cognomeLabel,
             ui->cognomeLineEdit,
             ui->nomeLabel,
             ui->nomeLineEdit,
             ui->comunenascitaLabel,
             ui->comunenascitaLineEdit,
             ui->provincianascitaLabel,
             ui->provincianascitaLineEdit,
             ui->datanascitaLabel,
             ui->datanascitaDateEdit,
             ui->sessoLabel,
             ui->sessoComboBox});
}

bool TabIvaItaliaDatiAnagraficiSoggettoTenuto::LeggiDatiDialog()
{
    if (!dati)
        return true;
    dati->tipoContribuenteSoggettoTenuto =
        Chiave(ui->tipoContribuenteComboBox, modelloTipi).toInt();
    dati->sessoSoggettoTenuto = Chiave(ui->sessoComboBox, modelloSesso);
    dati->cfSoggettoTenuto = ui->codicefiscaleLineEdit->text();
    dati->codiceCaricaSoggettoTenuto = ui->codicecaricaLineEdit->text();
    dati->societaSoggettoTenuto = ui->societaLineEdit->text();
    dati->cognomeSoggettoTenuto = ui->cognomeLineEdit->text();
    dati->nomeSoggettoTenuto = ui->nomeLineEdit->text();
    dati->comuneNascitaSoggettoTenuto = ui->comunenascitaLineEdit->text();
    dati->provinciaNascitaSoggettoTenuto = ui->provincianascitaLineEdit->text();
    dati->dataInizioProceduraSoggettoTenuto =
        CDate::FromQDate(ui->datainizioproceduraDateEdit->date());
    dati->dataFineProceduraSoggettoTenuto = CDate::FromQDate(ui->datafineproceduraDateEdit->date());
    dati->dataNascitaSoggettoTenuto = CDate::FromQDate(ui->datanascitaDateEdit->date());
    return true;
}

// VAT page.

TabIvaItaliaDatiIvaContribuente::TabIvaItaliaDatiIvaContribuente(ContBase *conta,
                                                                 DatiContribuente *dati,
                                                                 QWidget *parent)
    : TabWidgetBase(parent)
    , ui(std::make_unique<Ui::TabIvaitaliaDatiIvaContribuente>())
    , conta(conta)
    , dati(dati)
{
    ui->setupUi(this);
    AggiornaDatiDialog();
}

TabIvaItaliaDatiIvaContribuente::~TabIvaItaliaDatiIvaContribuente() = default;

void TabIvaItaliaDatiIvaContribuente::CreaListaTipoVersamento()
{
    listaTipoVersamento = ListaContCampo();
    Aggiungi(listaTipoVersamento, QStringLiteral("1"), QStringLiteral("mensile"));
    Aggiungi(listaTipoVersamento, QStringLiteral("3"), QStringLiteral("trimestrale"));
}

void TabIvaItaliaDatiIvaContribuente::CreaListaConti()
{
    if (!conta || !conta->IsContDoppia())
        return;
    KDTabDati *tabella = conta->GetTabellaConti(ContBase::ID_TAB_CONTI);
    if (!tabella)
        return;
    FiltroListaConti filtro;
    filtro.IncludiConti();
    filtro.IncludiClassiEconomiche();
    if (conta->GetDatiBaseConta().conMultiDivisa)
        filtro.divise.insert(conta->GetDatiBaseConta().divisaBase);
    ListaConti conti;
    conti.AggiungiConto(QString());
    conti.CreaListaConti(tabella, filtro);
    listaConti = conti.lista;
}

void TabIvaItaliaDatiIvaContribuente::AggiornaDatiDialog()
{
    if (!conta || !dati)
        return;
    CreaListaConti();
    CreaListaTipoVersamento();
    Elimina(modelloTipoVersamento);
    modelloTipoVersamento =
        Modello(this, ui->tipoversamentoComboBox, listaTipoVersamento, dati->liqTipoVersamento, 0);
    const QList<KorPairModel *> vecchi = modelliConti;
    modelliConti.clear();
    const std::pair<QComboBox *, const QString *> conti[] = {
        {ui->fatturenormaliComboBox, &dati->contoFattureNormali},
        {ui->fatturefiscaliComboBox, &dati->contoFattureFiscali},
        {ui->fatturescontriniComboBox, &dati->contoFattureScontrini},
        {ui->fatturedifferiteComboBox, &dati->contoFattureDifferite},
        {ui->corrispettivinormaliComboBox, &dati->contoCorrispettiviNormali},
        {ui->corrispettiviscontriniComboBox, &dati->contoCorrispettiviScontrini},
        {ui->ricevutefiscaliComboBox, &dati->contoRicevuteFiscali},
    };
    for (const auto &c : conti)
        modelliConti.append(Modello(this, c.first, listaConti, *c.second, -1));
    qDeleteAll(vecchi);
    ui->ivaprorataDoubleSpinBox->setValue(dati->liqPercProrata.GetAsDouble());
    ui->percinteressiDoubleSpinBox->setValue(dati->liqPercInteressi.GetAsDouble());
}

bool TabIvaItaliaDatiIvaContribuente::LeggiDatiDialog()
{
    if (!dati)
        return true;
    dati->liqTipoVersamento = Chiave(ui->tipoversamentoComboBox, modelloTipoVersamento);
    QString *const campi[] = {&dati->contoFattureNormali,
                              &dati->contoFattureFiscali,
                              &dati->contoFattureScontrini,
                              &dati->contoFattureDifferite,
                              &dati->contoCorrispettiviNormali,
                              &dati->contoCorrispettiviScontrini,
                              &dati->contoRicevuteFiscali};
    QComboBox *const combo[] = {ui->fatturenormaliComboBox,
                                ui->fatturefiscaliComboBox,
                                ui->fatturescontriniComboBox,
                                ui->fatturedifferiteComboBox,
                                ui->corrispettivinormaliComboBox,
                                ui->corrispettiviscontriniComboBox,
                                ui->ricevutefiscaliComboBox};
    for (int i = 0; i < 7; ++i)
        *campi[i] = Chiave(combo[i], i < modelliConti.size() ? modelliConti.at(i) : nullptr);
    dati->liqPercProrata.SetFromDouble(ui->ivaprorataDoubleSpinBox->value());
    dati->liqPercInteressi.SetFromDouble(ui->percinteressiDoubleSpinBox->value());
    return true;
}
