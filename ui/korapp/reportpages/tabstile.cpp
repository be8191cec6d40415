/*
 * Lets the user choose a report style and edit its properties one at a time. A selection is
 * resolved in a fixed order: ReloadDopoCambioStile finds the builder and rebuilds the property
 * combo, ReloadDopoCambioProprieta finds the parameter and shows its value, and AggiornaDatiStile
 * adapts the widgets to it. Later steps read builderCorrente and parametroCorrente as the earlier
 * ones left them. Property edits go through parametroCorrente straight away, while the selected
 * style, the formatting flag and the text fields wait for LeggiDatiDialog. Fixed lists translate
 * between a stored value and the text shown for it.
 */
#include "ui/korapp/reportpages/tabstile.h"

#include "base/reportstyle/csscolor.h"
#include "base/services/appcommonfileext.h"
#include "base/services/idialoghi.h"
#include "base/services/tipofile.h"
#include "base/services/toolmgr.h"
#include "base/table/korpairmodel.h"
#include "korapp/contbase/report/datistilereport.h"
#include "korapp/contbase/report/istylebuilder.h"
#include "korapp/contbase/report/styletext.h"
#include "system/apptext.h"
#include "system/contcampo.h"
#include "ui/boxes/dlginputbox.h"
#include "ui_tabstile.h"

#include <QStandardPaths>

#include <algorithm>
#include <vector>

namespace {

// The parameter types this page can edit. CreaListaProprieta offers these four, and a new type
// also needs a case in ReloadDopoCambioProprieta and CmButton_CambiaProprieta.
constexpr int kTipoBordo = 2;
constexpr int kTipoColore = 5;
constexpr int kTipoFont = 6;
constexpr int kTipoAllineamento = 7;
// Ids of two parameters that are read and written directly by id, through text fields instead of
// the property combo.
constexpr int kIdOpzioni = 500;
constexpr int kIdStileInline = 700;

// Field 1 holds the key and field 3 the text. The lookups with TrovaIndice(1, ...) and
// GetValore(3) rely on this layout.
ContCampo Voce(const QString &chiave, const QString &testo)
{
    ContCampo voce;
    voce.SetValore(1, chiave);
    voce.SetValore(3, testo);
    return voce;
}

// A numeric key; 0 is the empty key.
ContCampo VoceNumero(int id, const QString &testo)
{
    ContCampo voce;
    voce.SetInt(1, id);
    voce.SetValore(3, testo);
    return voce;
}

// The entries sorted by their text, stable.
ListaContCampo OrdinaPerTesto(std::vector<ContCampo> voci)
{
    // Stability keeps entries with the same text in the order they were collected, so their rows
    // do not swap between two fills.
    std::stable_sort(voci.begin(), voci.end(), [](const ContCampo &a, const ContCampo &b) {
        return a.GetValore(3) < b.GetValore(3);
    });
    ListaContCampo lista;
    for (const ContCampo &v : voci)
        lista.Aggiungi(v);
    return lista;
}

// Returns 0 when no row is selected, but also for a row with the empty key, which is how
// VoceNumero stores id 0. Callers that must tell the two apart also check currentIndex().
int ChiaveCorrente(const QComboBox *combo, const KorPairModel *modello)
{
    const int riga = combo->currentIndex();
    if (riga < 0 || riga >= modello->rowCount())
        return 0;
    return modello->korGetKey(riga).toInt();
}

} // namespace

TabStile::TabStile(DatiStileReport *dati, const QString &nomeFile, QWidget *parent)
    : TabWidgetBase(parent)
    , ui(std::make_unique<Ui::TabStile>())
    , datiStile(dati)
    , nomeFileDocumento(nomeFile)
{
    ui->setupUi(this);
    // Kept with the record but not offered.
    for (QWidget *w : {static_cast<QWidget *>(ui->stileEsternoLabel),
                       static_cast<QWidget *>(ui->stileEsternoLineEdit),
                       static_cast<QWidget *>(ui->stileEsternoPushButton),
                       static_cast<QWidget *>(ui->stileInlineLabel),
                       static_cast<QWidget *>(ui->stileInlinePlainTextEdit),
                       static_cast<QWidget *>(ui->opzioniLabel),
                       static_cast<QWidget *>(ui->opzioniLineEdit)})
        w->hide();
    ui->coloreLabel->hide();
    ui->coloreLabel->clear();
    // A label does not normally paint its own background; without this the brush set by
    // ColoraCampione would not show.
    ui->coloreLabel->setAutoFillBackground(true);
    // Must come before AggiornaDatiDialog, which looks up the current property's text in these
    // lists.
    CreaListaParametri();
    modelloStili = new KorPairModel(this);
    ui->stileComboBox->setModel(modelloStili);
    ui->stileComboBox->setModelColumn(1);
    // The first load runs before the signals are connected, so the handlers do not repeat the
    // reload steps it already performs itself.
    AggiornaDatiDialog();
    connect(ui->cambiaProprietaPushButton,
            &QPushButton::clicked,
            this,
            &TabStile::CmButton_CambiaProprieta);
    connect(ui->ripristinaProprietaPushButton,
            &QPushButton::clicked,
            this,
            &TabStile::CmButton_RipristinaProprieta);
    connect(ui->stileEsternoPushButton, &QPushButton::clicked, this, &TabStile::CmButton_Sfoglia);
    connect(ui->stileComboBox,
            QOverload<int>::of(&QComboBox::currentIndexChanged),
            this,
            &TabStile::EvSelChange_ListaStili);
    connect(ui->proprietaComboBox,
            QOverload<int>::of(&QComboBox::currentIndexChanged),
            this,
            &TabStile::EvSelChange_ListaProprieta);
}

TabStile::~TabStile() = default;

// The keys are the exact strings stored in a parameter's value, while the texts are for display.
// Changing a key here means that values already stored under the old one are no longer found, and
// their property shows an empty text.
void TabStile::CreaListaParametri()
{
    const auto testo = [](int id) {
        return StyleText(id).GetText();
    };
    listaAllineamento = ListaContCampo();
    listaAllineamento.Aggiungi(Voce(QStringLiteral("center"), testo(StyleText::ALLINEA_CENTRO)));
    listaAllineamento.Aggiungi(Voce(QStringLiteral("left"), testo(StyleText::ALLINEA_SIN)));
    listaAllineamento.Aggiungi(Voce(QStringLiteral("right"), testo(StyleText::ALLINEA_DES)));
    listaBordi = ListaContCampo();
    listaBordi.Aggiungi(Voce(QStringLiteral("1px solid"), testo(StyleText::BORDERSTYLE_SOLID_1PX)));
    listaBordi.Aggiungi(Voce(QStringLiteral("2px solid"), testo(StyleText::BORDERSTYLE_SOLID_2PX)));
    listaBordi.Aggiungi(Voce(QStringLiteral("dashed"), testo(StyleText::BORDERSTYLE_DASHED)));
    listaBordi.Aggiungi(Voce(QStringLiteral("dotted"), testo(StyleText::BORDERSTYLE_DOTTED)));
    listaBordi.Aggiungi(Voce(QStringLiteral("double"), testo(StyleText::BORDERSTYLE_DOUBLE)));
    listaBordi.Aggiungi(
        Voce(QStringLiteral("double-strong"), testo(StyleText::BORDERSTYLE_DOUBLE_STRONG)));
    listaBordi.Aggiungi(Voce(QStringLiteral("none"), testo(StyleText::BORDERSTYLE_NONE)));
    listaFont = ListaContCampo();
    listaFont.Aggiungi(
        Voce(QStringLiteral("arial, helvetica, sans-serif"), testo(StyleText::FONTFAMILY_SSERIF)));
    listaFont.Aggiungi(Voce(QStringLiteral("times, serif"), testo(StyleText::FONTFAMILY_SERIF)));
}

void TabStile::CreaListaStili()
{
    std::vector<ContCampo> voci;
    for (const auto &[id, builder] : datiStile->buildersList) {
        // An id may be present without a builder; such an entry has no name to show and is left
        // out.
        if (builder)
            voci.push_back(VoceNumero(id, builder->styleName()));
    }
    listaStili = OrdinaPerTesto(std::move(voci));
}

void TabStile::CreaListaProprieta()
{
    modelloProprieta = new KorPairModel(this);
    ui->proprietaComboBox->setModel(modelloProprieta);
    ui->proprietaComboBox->setModelColumn(1);
    std::vector<ContCampo> voci;
    if (builderCorrente) {
        for (const auto &[id, parametro] : builderCorrente->parameters()) {
            // Parameters of other types stay in the builder but are not listed, so the user cannot
            // select them here.
            if (parametro->type == kTipoBordo || parametro->type == kTipoColore
                || parametro->type == kTipoFont || parametro->type == kTipoAllineamento)
                voci.push_back(VoceNumero(id, parametro->name));
        }
    }
    listaProprieta = OrdinaPerTesto(std::move(voci));
    modelloProprieta->korFillListaCc(listaProprieta);
}

// The style combo is silent while it is refilled. Otherwise its index changes would run
// EvSelChange_ListaStili on a half-loaded page; the three steps at the end do that work once, in
// order.
void TabStile::AggiornaDatiDialog()
{
    const bool bloccati = ui->stileComboBox->blockSignals(true);
    CreaListaStili();
    modelloStili->korFillListaCc(listaStili);
    // Mirrors VoceNumero: style 7 is looked up as "7", but style 0 as the empty key, since a
    // lookup of "0" would not match it.
    const QString chiave =
        datiStile->stileSelezionato > 0 ? QString::number(datiStile->stileSelezionato) : QString();
    const int riga = modelloStili->korFindRowFromKey(chiave);
    // A stored style that is no longer among the builders falls back to the first row.
    ui->stileComboBox->setCurrentIndex(riga >= 0 ? riga : 0);
    // Puts back the previous blocking state instead of forcing false, so a caller that had already
    // blocked the combo keeps it blocked.
    ui->stileComboBox->blockSignals(bloccati);
    ui->noFormattazioneLineeCheckBox->setChecked(datiStile->rimuoviFormattazioneBase);
    ui->stileEsternoLineEdit->setText(datiStile->csFileStileEsterno);
    ReloadDopoCambioStile();
    ReloadDopoCambioProprieta();
    AggiornaDatiStile();
}

// builderCorrente is a plain pointer into buildersList, which keeps ownership; it has to be
// resolved again if the record's builders are replaced.
void TabStile::ReloadDopoCambioStile()
{
    builderCorrente = nullptr;
    const int id = ChiaveCorrente(ui->stileComboBox, modelloStili);
    // The index check is needed because id 0 can be a real style as well as the answer for no
    // selection.
    if (ui->stileComboBox->currentIndex() >= 0) {
        const auto trovato = datiStile->buildersList.find(id);
        if (trovato != datiStile->buildersList.end())
            builderCorrente = trovato->second.get();
    }
    // Refilling would otherwise fire EvSelChange_ListaProprieta before the new list is complete.
    // The handlers call ReloadDopoCambioProprieta themselves afterwards.
    const bool bloccati = ui->proprietaComboBox->blockSignals(true);
    CreaListaProprieta();
    ui->proprietaValoreLineEdit->clear();
    ui->proprietaComboBox->setCurrentIndex(0);
    ui->proprietaComboBox->blockSignals(bloccati);
}

// Clears the previous parameter, text and colour first, so that an early return cannot leave the
// page pointing at a property of another style.
void TabStile::ReloadDopoCambioProprieta()
{
    parametroCorrente = nullptr;
    idParametroCorrente = 0;
    ui->proprietaValoreLineEdit->clear();
    coloreCorrente = QColor(Qt::transparent);
    if (builderCorrente && ui->proprietaComboBox->currentIndex() >= 0) {
        const int id = ChiaveCorrente(ui->proprietaComboBox, modelloProprieta);
        // Held in a local so that find() and end() refer to the same map. Its entries are
        // pointers, so an edit through parametroCorrente reaches the parameter itself and not a
        // copy.
        const auto parametri = builderCorrente->parameters();
        const auto trovato = parametri.find(id);
        if (trovato != parametri.end()) {
            parametroCorrente = trovato->second;
            idParametroCorrente = id;
        }
    }
    if (!parametroCorrente)
        return;
    const QString valore = parametroCorrente->value;
    const ListaContCampo *lista = nullptr;
    switch (parametroCorrente->type) {
    case kTipoColore:
        ui->proprietaValoreLineEdit->setText(valore);
        // An empty value keeps the transparent colour set above; a QColor built from an empty name
        // would be invalid.
        if (!valore.isEmpty())
            coloreCorrente = QColor(valore);
        ColoraCampione(valore);
        ui->coloreLabel->show();
        return;
    case kTipoFont:
        lista = &listaFont;
        break;
    case kTipoBordo:
        lista = &listaBordi;
        break;
    case kTipoAllineamento:
        lista = &listaAllineamento;
        break;
    default:
        return;
    }
    ui->coloreLabel->hide();
    // For a border stored as "dashed" this finds the third entry of listaBordi and shows its text.
    // A value outside the list, such as "3px solid", leaves the line empty, as cleared above.
    const int indice = lista->TrovaIndice(1, valore);
    if (indice >= 0)
        ui->proprietaValoreLineEdit->setText(lista->At(indice).GetValore(3));
}

// The background comes from coloreCorrente, not from the text passed in, so callers set that
// member first.
void TabStile::ColoraCampione(const QString &testo)
{
    QPalette tavolozza = ui->coloreLabel->palette();
    tavolozza.setBrush(QPalette::All, ui->coloreLabel->backgroundRole(), QBrush(coloreCorrente));
    ui->coloreLabel->setPalette(tavolozza);
    ui->coloreLabel->setText(testo);
}

void TabStile::AggiornaDatiStile()
{
    const bool conParametro = parametroCorrente != nullptr;
    ui->stileComboBox->setEnabled(conParametro);
    ui->coloreLabel->setEnabled(conParametro);
    ui->ripristinaProprietaPushButton->setEnabled(conParametro);
    ui->cambiaProprietaPushButton->setEnabled(conParametro);
    // A colour is shown by the sample label alone, so the text line gives way to it; for the other
    // types, or with no parameter, the line is visible.
    ui->proprietaValoreLineEdit->setVisible(!conParametro
                                            || parametroCorrente->type != kTipoColore);
    if (builderCorrente) {
        ui->opzioniLineEdit->setText(builderCorrente->parameterValue(kIdOpzioni));
        ui->stileInlinePlainTextEdit->clear();
        ui->stileInlinePlainTextEdit->setPlainText(builderCorrente->parameterValue(kIdStileInline));
    }
}

void TabStile::EvSelChange_ListaStili()
{
    ReloadDopoCambioStile();
    ReloadDopoCambioProprieta();
    AggiornaDatiStile();
}

// The builder has not changed, so the style step is left out. Running it would rebuild the
// property list and send the combo back to its first row.
void TabStile::EvSelChange_ListaProprieta()
{
    ReloadDopoCambioProprieta();
    AggiornaDatiStile();
}

void TabStile::CmButton_CambiaProprieta()
{
    if (!parametroCorrente)
        return;
    switch (parametroCorrente->type) {
    case kTipoColore:
        VisualizzaDialogColori();
        break;
    case kTipoFont:
        VisualizzaDialogFont();
        break;
    case kTipoBordo:
        VisualizzaDialogBorder();
        break;
    case kTipoAllineamento:
        VisualizzaDialogAllineamento();
        break;
    default:
        break;
    }
}

void TabStile::CmButton_RipristinaProprieta()
{
    if (!parametroCorrente)
        return;
    // Writes the default into the parameter first; the reload then reads it back, which refreshes
    // the text, the colour sample and coloreCorrente together.
    parametroCorrente->value = parametroCorrente->defaultValue;
    ReloadDopoCambioProprieta();
    AggiornaDatiStile();
}

void TabStile::VisualizzaDialogAllineamento()
{
    VisualizzaDialogLista(listaAllineamento);
}

void TabStile::VisualizzaDialogBorder()
{
    VisualizzaDialogLista(listaBordi);
}

void TabStile::VisualizzaDialogFont()
{
    VisualizzaDialogLista(listaFont);
}

// Shared by the alignment, border and font properties. The user picks by text, but the parameter
// receives the key: choosing the serif font stores "times, serif" and displays its StyleText
// wording.
void TabStile::VisualizzaDialogLista(const ListaContCampo &lista)
{
    if (!parametroCorrente)
        return;
    DlgInputBoxLista dialogo(parametroCorrente->name, this);
    dialogo.SetHelpId(QStringLiteral("TabStile"));
    dialogo.SetListaValori(lista);
    dialogo.SelezionaValore(parametroCorrente->value);
    // exec() runs its own event loop, during which the current parameter can change, hence the
    // second null check.
    if (dialogo.exec() != QDialog::Accepted || !parametroCorrente)
        return;
    const QString chiave = dialogo.GetValoreSelezionato();
    const int indice = lista.TrovaIndice(1, chiave);
    // A choice that is not in the list leaves both the parameter and the shown text as they were.
    if (indice < 0)
        return;
    parametroCorrente->value = chiave;
    ui->proprietaValoreLineEdit->setText(lista.At(indice).GetValore(3));
}

void TabStile::VisualizzaDialogColori()
{
    const QColor colore = ToolMgr::GetDialoghi()->getColor(coloreCorrente);
    // An invalid colour means that none was chosen, so the parameter and the sample keep their
    // present state.
    if (!colore.isValid())
        return;
    coloreCorrente = colore;
    // The same CSS string is stored, shown and used as the sample's text. ColoraCampione runs
    // after coloreCorrente is updated because it paints from that member.
    const QString nome = Report::CssColor(colore).ToString();
    if (parametroCorrente)
        parametroCorrente->value = nome;
    ui->proprietaValoreLineEdit->setText(nome);
    ColoraCampione(nome);
}

void TabStile::CmButton_Sfoglia()
{
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The base is the document's folder, or the user's documents folder while the document has no
    // file name. The same base is used to build the starting path and to shorten the chosen one,
    // so the two conversions match.
    const QString base =
        nomeFileDocumento.isEmpty() ? documenti : TipoFile::EstraiPath(nomeFileDocumento);
    QString inizio = TipoFile::AggiungiPath(ui->stileEsternoLineEdit->text(), base);
    if (inizio.isEmpty())
        inizio = documenti;
    const QString scelto = ToolMgr::GetDialoghi()->getOpenFileName(
        AppText(AppText::CAPTION_SELEZIONA_FILE).GetText(),
        inizio,
        AppCommonFileExt(AppCommonFileExt::CSS).GetFiltro(true));
    // An empty result means no file was picked, and the present name stays.
    if (!scelto.isEmpty())
        ui->stileEsternoLineEdit->setText(TipoFile::RimuoviPath(scelto, base));
}

bool TabStile::LeggiDatiDialog()
{
    // Resolves the builder from the combo again, so that the options below are written into the
    // style recorded as selected.
    ReloadDopoCambioStile();
    datiStile->stileSelezionato = ChiaveCorrente(ui->stileComboBox, modelloStili);
    datiStile->rimuoviFormattazioneBase = ui->noFormattazioneLineeCheckBox->isChecked();
    datiStile->csFileStileEsterno = ui->stileEsternoLineEdit->text();
    if (builderCorrente) {
        // AggiornaDatiStile loaded these two hidden fields from the builder, so writing them back
        // preserves their values. If that load were dropped, this step would overwrite them with
        // empty text.
        builderCorrente->setParameterValue(kIdOpzioni, ui->opzioniLineEdit->text());
        builderCorrente->setParameterValue(kIdStileInline,
                                           ui->stileInlinePlainTextEdit->toPlainText());
    }
    return true;
}
