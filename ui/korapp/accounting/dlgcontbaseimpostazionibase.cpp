/*
 * Builds the tab pages of the accounting properties and moves their values between the widgets and
 * two records, DatiBaseConta and ParametriCartella, which the caller passes in and which must
 * outlive the pages. A page fills its lists in the constructor, shows the record with
 * AggiornaDatiDialog and writes it back with LeggiDatiDialog. The pages work on the same
 * DatiBaseConta: the currency pages compare currency 2 with the basic currency that the record
 * holds at that moment, so the order in which pages are read matters. The dialog classes at the
 * end pick the pages by flags of the record.
 */
#include "ui/korapp/accounting/dlgcontbaseimpostazionibase.h"

#include "base/document/korcartella.h"
#include "base/document/parametricartella.h"
#include "base/services/appcommonfileext.h"
#include "base/services/idialoghi.h"
#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"
#include "base/services/tipofile.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/korpairmodel.h"
#include "base/table/rigalist.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/datibaseconta.h"
#include "korapp/contbase/selection/listaconti.h"
#include "system/appmsg.h"
#include "system/cdate.h"
#include "system/cstringnumero.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The page becomes the Qt parent, so it deletes the field. The object name is what a findChild
// lookup by name goes by.
QLineEdit *Campo(QWidget *pagina, const char *nome)
{
    auto *campo = new QLineEdit(pagina);
    campo->setObjectName(QLatin1String(nome));
    return campo;
}

// Several combos may share one model, as the three cost center combos do. An editable combo would
// by default add the typed text to its model on Enter; NoInsert keeps the list as it was filled.
QComboBox *Combo(QWidget *pagina, const char *nome, bool modificabile, KorPairModel *modello)
{
    auto *combo = new QComboBox(pagina);
    combo->setObjectName(QLatin1String(nome));
    combo->setEditable(modificabile);
    if (modificabile)
        combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setModel(modello);
    // Column 1 is what the combo shows and what currentText returns, which ChiaveOTesto then looks
    // up again in the model.
    combo->setModelColumn(1);
    return combo;
}

QCheckBox *Casella(QWidget *pagina, const char *nome, const QString &testo)
{
    auto *casella = new QCheckBox(testo, pagina);
    casella->setObjectName(QLatin1String(nome));
    return casella;
}

// Numbers in the local form: digits, a sign, the local decimal point and grouping.
void ValidatoreNumero(QLineEdit *campo)
{
    const QLocale locale;
    // Both characters are escaped because they go inside a character class. With a point and a
    // comma the pattern becomes -?[0-9\.\,]* and accepts -1,234.50. It limits the characters, not
    // their order or number, and an empty text or a lone minus passes too.
    const QString punti = QRegularExpression::escape(QString(locale.decimalPoint()))
                          + QRegularExpression::escape(QString(locale.groupSeparator()));
    campo->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("-?[0-9%1]*").arg(punti)), campo));
}

// The currencies of the program's currency list.
void DiviseModello(ListaContCampo &divise)
{
    RigaList righe;
    StoricoCambi::Cambio_LeggiFileDivise(righe, false);
    StoricoCambi::Cambio_ListaDivise(righe, divise);
}

// A code no entry has is listed as it is.
void AggiungiDivisa(ListaContCampo &divise, const QString &codice)
{
    // The search goes by field 1, the same field that is set below, so a second call with the same
    // code adds nothing. This lets AggiornaDatiDialog run again, and lets the basic currency and
    // currency 2 be equal, without double entries.
    if (codice.isEmpty() || divise.TrovaIndice(1, codice) >= 0)
        return;
    ContCampo voce;
    voce.SetValore(1, codice);
    voce.SetValore(3, codice);
    voce.SetValore(4, codice);
    divise.Aggiungi(voce);
}

void Seleziona(QComboBox *combo, const KorPairModel *modello, const QString &chiave)
{
    // An empty key selects nothing and is not looked up. Index -1 also clears the text of an
    // editable combo.
    combo->setCurrentIndex(chiave.isEmpty() ? -1 : modello->korFindRowFromKey(chiave));
}

// The key of the row that shows the combo's text; else the text as typed.
QString ChiaveOTesto(const QComboBox *combo, const KorPairModel *modello)
{
    // Goes by the text and not by currentIndex: in an editable combo the index stays on the row
    // chosen last while the user types something else over it.
    const QString testo = combo->currentText();
    const int riga = modello->korFindRowFromValue(testo);
    if (riga >= 0)
        return modello->korGetKey(riga);
    return testo;
}

// With minuscolo set the case is kept as typed, not turned to lower case: " Eur " gives "Eur" with
// true and "EUR" with false.
QString Codice(const QString &testo, bool minuscolo)
{
    return minuscolo ? testo.trimmed() : testo.trimmed().toUpper();
}

// The account the combo names: the key of the listed row it shows, else the
// text as typed (an account not yet in the chart), which is kept and reported
// in the message pane as the check of the accounting reports it.
QString ContoScelto(const QComboBox *combo,
                    const KorPairModel *modello,
                    ContBase *conta,
                    bool minuscolo,
                    int messaggio)
{
    // The text is trimmed and its case settled before the key is looked up, so a typed "abc" finds
    // the account ABC when lower case is not in use.
    const QString conto = Codice(ChiaveOTesto(combo, modello), minuscolo);
    // An empty text means that no account is wanted, so it returns without a message, as a listed
    // key does.
    if (conto.isEmpty() || modello->korFindRowFromKey(conto) >= 0)
        return conto;
    // The message is left out when there is no message manager; the account is returned all the
    // same. Without an accounting the message simply carries no document.
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr()) {
        messaggi->AggiungiMsgTestoExtra(
            ContaMsg(messaggio), conto, conta ? conta->GetCartella() : nullptr);
        messaggi->SetMsgDisplay(true);
    }
    return conto;
}

// Selects the row of the account, or shows an unlisted one as its text.
void MostraConto(QComboBox *combo, const KorPairModel *modello, const QString &conto)
{
    const int riga = modello->korFindRowFromKey(conto);
    // Has to come before setEditText, because selecting a row, or none with -1, rewrites the edit
    // text and would wipe the unlisted account.
    combo->setCurrentIndex(riga);
    if (riga < 0 && combo->isEditable())
        combo->setEditText(conto);
}

// The stored number without trailing zeros after the point, in the local form.
QString NumeroMostrato(const QString &numero)
{
    QString testo = numero;
    // Zeros are cut only behind a point, otherwise 100 would become 1. "1.5000" gives "1.5";
    // "2.000" first gives "2." and then loses the bare point as well. The local form is made last,
    // since the test looks for the stored point and not for the local one.
    if (testo.contains(QLatin1Char('.'))) {
        while (testo.endsWith(QLatin1Char('0')))
            testo.chop(1);
        if (testo.endsWith(QLatin1Char('.')))
            testo.chop(1);
    }
    return CStringNumero::AnsiNumberToLocalNumber(testo);
}

// Returns the rounding rule of the document by value, so callers may change their copy. Without an
// accounting or a document it falls back to two decimals, half up.
CArrotonda ArrotondaDocumento(const ContBase *conta)
{
    if (conta && conta->GetCartella())
        return conta->GetCartella()->GetParametri().arrotonda;
    return CArrotonda(2, CArrotonda::ARROT_HALF_UP);
}

// Turns a typed number into the stored form and rounds it to the given decimals.
QString NumeroLetto(const QString &testo, const ContBase *conta, int decimali)
{
    const QString interno = CStringNumero::ConvToSNum(testo, QLocale().decimalPoint());
    // An empty result stays empty, so a field left blank is not rounded into a number.
    if (interno.isEmpty())
        return interno;
    // Only the number of decimals is replaced; the rounding mode remains that of the document.
    CArrotonda regola = ArrotondaDocumento(conta);
    regola.SetDecimals(decimali);
    return CStringNumero::ArrotondaSNum(interno, regola);
}

// Decimals of the second currency: those of the amounts when it is the basic
// currency, else at most the foreign-currency decimals when cut is asked.
void DecimaliDivisa2(DatiBaseConta *dati, const ContBase *conta, QSpinBox *spin, bool limita)
{
    // Needs divisa2 to be already written to the record, as both callers do, because the first
    // case compares it. With 4 in the spin box and 2 foreign-currency decimals the result is 2
    // when limita is set and 4 when it is not.
    int decimali = spin->value();
    // Two empty codes do not count as the same currency. When the codes match, the whole rule of
    // the document is taken over, mode included, and the number in the spin box is ignored.
    if (!dati->divisa2.isEmpty() && dati->divisa2 == dati->divisaBase) {
        dati->arrotondaDivisa2 = ArrotondaDocumento(conta);
        decimali = dati->arrotondaDivisa2.GetDecimals();
    } else if (limita && decimali > dati->arrotondaDivisaBase.GetDecimals()) {
        decimali = dati->arrotondaDivisaBase.GetDecimals();
    }
    dati->arrotondaDivisa2.SetDecimals(decimali);
    // The box is set back to the stored number, so the page shows what was really kept.
    spin->setValue(decimali);
}

QSpinBox *Decimali(QWidget *pagina)
{
    auto *spin = new QSpinBox(pagina);
    spin->setObjectName(QStringLiteral("decimalPointsSpinBox"));
    // The range also binds values set by code: setValue(15) leaves 12 in the box.
    spin->setRange(0, 12);
    return spin;
}

} // namespace

// Accounting.

TabContBaseBase::TabContBaseBase(ParametriCartella *parametri, DatiBaseConta *dati, QWidget *parent)
    : TabWidgetBase(parent)
    , m_parametri(parametri)
    , m_dati(dati)
    , m_modelloDivise(new KorPairModel(this))
{
    setObjectName(QStringLiteral("TabContBaseBase"));
    setWindowTitle(tr("Accounting"));
    auto *layout = new QFormLayout(this);
    headerLeftLineEdit = Campo(this, "headerLeftLineEdit");
    headerRightLineEdit = Campo(this, "headerRightLineEdit");
    openingDateLineEdit = Campo(this, "openingDateLineEdit");
    closingDateLineEdit = Campo(this, "closingDateLineEdit");
    basicCurrencyComboBox = Combo(this, "basicCurrencyComboBox", true, m_modelloDivise);
    layout->addRow(tr("Header &left"), headerLeftLineEdit);
    layout->addRow(tr("Header &right"), headerRightLineEdit);
    layout->addRow(tr("O&pening date"), openingDateLineEdit);
    layout->addRow(tr("&Closing date"), closingDateLineEdit);
    layout->addRow(tr("Basic c&urrency"), basicCurrencyComboBox);
    // Connected before the fields are filled below, so stored dates are already checked while they
    // are first shown, and later at each change of the text.
    connect(openingDateLineEdit, &QLineEdit::textChanged, this, &TabContBaseBase::VerificaDate);
    connect(closingDateLineEdit, &QLineEdit::textChanged, this, &TabContBaseBase::VerificaDate);
    // The list must be filled before AggiornaDatiDialog, which completes it with the record's own
    // codes and passes it to the combo.
    DiviseModello(m_divise);
    AggiornaDatiDialog();
}

// Returns one pair, the outcome of the last VerificaDate. After a successful check the pair holds
// an empty error and an empty argument.
ListaErroriTab TabContBaseBase::ValuesErrors()
{
    return {qMakePair(m_errore, m_argomento)};
}

void TabContBaseBase::AggiornaDatiDialog()
{
    headerLeftLineEdit->setText(m_parametri->Intestazione1);
    headerRightLineEdit->setText(m_parametri->Intestazione2);
    openingDateLineEdit->setText(CStringNumero::ConvSNumToDateLongYear(m_dati->dataInizio));
    closingDateLineEdit->setText(CStringNumero::ConvSNumToDateLongYear(m_dati->dataFine));
    // Both codes join the list before the model is filled, so that Seleziona finds a row even for
    // a basic currency the program's list does not have.
    AggiungiDivisa(m_divise, m_dati->divisaBase);
    AggiungiDivisa(m_divise, m_dati->divisa2);
    m_modelloDivise->korFillListaCc(m_divise);
    Seleziona(basicCurrencyComboBox, m_modelloDivise, m_dati->divisaBase);
    // While a lock date is set the basic currency cannot be changed. LeggiDatiDialog still reads
    // the disabled combo, which shows the stored currency.
    basicCurrencyComboBox->setEnabled(m_dati->bloccoRegistrazioniData.isEmpty());
}

// Starts from a clean state each time, so correcting a date clears the earlier error. The loop
// does not stop at the first wrong date: when both are wrong, the error kept is that of the
// closing date.
bool TabContBaseBase::VerificaDate()
{
    m_valido = true;
    m_errore = TextDef();
    m_argomento.clear();
    for (const QLineEdit *campo : {openingDateLineEdit, closingDateLineEdit}) {
        const QString testo = campo->text();
        // An empty date is valid, so an accounting may have no opening or closing date.
        if (testo.isEmpty())
            continue;
        QString data = CStringNumero::ConvLocalDateToSNum(testo);
        if (!CDate::TestaData(data)) {
            m_errore = AppMsg(AppMsg::ERR_DATAINESATTA);
            // The argument is the text as typed, so the message shows what the user sees in the
            // field.
            m_argomento = testo;
            m_valido = false;
        }
    }
    return m_valido;
}

bool TabContBaseBase::LeggiDatiDialog()
{
    m_parametri->Intestazione1 = headerLeftLineEdit->text();
    m_parametri->Intestazione2 = headerRightLineEdit->text();
    // One wrong date leaves both stored dates untouched. The headers and the currency are stored
    // all the same and the method still returns true; the error is passed on through ValuesErrors.
    if (VerificaDate()) {
        m_dati->dataInizio = CStringNumero::ConvLocalDateToSNum(openingDateLineEdit->text());
        m_dati->dataFine = CStringNumero::ConvLocalDateToSNum(closingDateLineEdit->text());
    }
    // The flag that keeps lower case in account codes decides here for the currency code too.
    m_dati->divisaBase =
        Codice(ChiaveOTesto(basicCurrencyComboBox, m_modelloDivise), m_dati->conContiMinuscolo);
    return true;
}

// Options.

TabContBaseOpzioni::TabContBaseOpzioni(DatiBaseConta *dati, ContBase *conta, QWidget *parent)
    : TabWidgetBase(parent)
    , m_dati(dati)
    , m_conta(conta)
{
    setObjectName(QStringLiteral("TabContBaseOpzioni"));
    setWindowTitle(tr("Options"));
    auto *layout = new QVBoxLayout(this);
    dateRequiredCheckBox = Casella(this, "dateRequiredCheckBox", tr("&Transaction date required"));
    recalculateManuallyCheckBox =
        Casella(this, "recalculateManuallyCheckBox", tr("R&ecalculate totals manually (F9)"));
    previousYearGroupBox = new QGroupBox(tr("File from previous year"), this);
    previousYearGroupBox->setObjectName(QStringLiteral("previousYearGroupBox"));
    auto *gruppo = new QVBoxLayout(previousYearGroupBox);
    auto *riga = new QHBoxLayout;
    previousYearFileLineEdit = Campo(previousYearGroupBox, "previousYearFileLineEdit");
    previousYearFileBrowseButton = new QPushButton(tr("&Browse..."), previousYearGroupBox);
    previousYearFileBrowseButton->setObjectName(QStringLiteral("previousYearFileBrowseButton"));
    riga->addWidget(previousYearFileLineEdit);
    riga->addWidget(previousYearFileBrowseButton);
    gruppo->addLayout(riga);
    previousYearSmartFillChekBox = Casella(previousYearGroupBox,
                                           "previousYearSmartFillChekBox",
                                           tr("&Smart fill with transactions from previous year"));
    gruppo->addWidget(previousYearSmartFillChekBox);
    minusAsSegmentSeparatorCheckBox = Casella(this,
                                              "minusAsSegmentSeparatorCheckBox",
                                              tr("&Use the minus sign (-) as segments separator"));
    recordCostCentersAccordingToCategoryCheckBox =
        Casella(this,
                "recordCostCentersAccordingToCategoryCheckBox",
                tr("&Records (+/-) cost centers according to the category"));
    layout->addWidget(dateRequiredCheckBox);
    layout->addWidget(recalculateManuallyCheckBox);
    layout->addWidget(previousYearGroupBox);
    layout->addWidget(minusAsSegmentSeparatorCheckBox);
    layout->addWidget(recordCostCentersAccordingToCategoryCheckBox);
    layout->addStretch();

    // With a lock date set the box is disabled but keeps its state, so reading the page writes the
    // same value back.
    dateRequiredCheckBox->setEnabled(m_dati->bloccoRegistrazioniData.isEmpty());
    // The sign option serves income-and-expense and cash-book files only.
    if (m_conta && m_conta->IsContDoppia())
        recordCostCentersAccordingToCategoryCheckBox->hide();
    connect(previousYearFileBrowseButton,
            &QPushButton::clicked,
            this,
            &TabContBaseOpzioni::BrowsePreviousYear);
    AggiornaDatiDialog();
}

void TabContBaseOpzioni::AggiornaDatiDialog()
{
    dateRequiredCheckBox->setChecked(m_dati->dataRegistrazioneObbligatoria);
    recalculateManuallyCheckBox->setChecked(m_dati->aggiornamentoSospeso);
    previousYearFileLineEdit->setText(m_dati->nomeFileAnnoPrecedente);
    previousYearSmartFillChekBox->setChecked(m_dati->riprendiDesMovAnnoPrec);
    minusAsSegmentSeparatorCheckBox->setChecked(m_dati->usaSegnoMenoComeSeparatoreSegmenti);
    // Set even when the constructor has hidden the box, so that LeggiDatiDialog returns the stored
    // value unchanged instead of clearing it.
    recordCostCentersAccordingToCategoryCheckBox->setChecked(m_dati->segnoCCisSegnoImporto);
}

bool TabContBaseOpzioni::LeggiDatiDialog()
{
    m_dati->dataRegistrazioneObbligatoria = dateRequiredCheckBox->isChecked();
    m_dati->aggiornamentoSospeso = recalculateManuallyCheckBox->isChecked();
    m_dati->nomeFileAnnoPrecedente = previousYearFileLineEdit->text();
    m_dati->riprendiDesMovAnnoPrec = previousYearSmartFillChekBox->isChecked();
    m_dati->usaSegnoMenoComeSeparatoreSegmenti = minusAsSegmentSeparatorCheckBox->isChecked();
    m_dati->segnoCCisSegnoImporto = recordCostCentersAccordingToCategoryCheckBox->isChecked();
    return true;
}

// Changes only the text of the field; the record gets the name when LeggiDatiDialog runs. A
// document is required, because the paths are resolved against it and the chosen file is put back
// as a relative path.
void TabContBaseOpzioni::BrowsePreviousYear()
{
    KorCartella *cartella = m_conta ? m_conta->GetCartella() : nullptr;
    if (!cartella)
        return;
    const QString testo = previousYearFileLineEdit->text();
    // Decides where the file dialog opens: at the absolute path of the typed name or, if no such
    // file exists, at the name joined to the folder of the document.
    QString inizio = cartella->GetPercorsoAssoluto(testo);
    if (!TipoFile::EsisteFile(inizio))
        inizio = cartella->AggiungiPathCartella(testo);
    const QString scelto = ToolMgr::GetDialoghi()->getOpenFileName(
        tr("File from previous year"), inizio, AppCommonFileExt(1).GetFiltro());
    // An empty answer means that the user cancelled, and the field keeps its text.
    if (!scelto.isEmpty())
        previousYearFileLineEdit->setText(cartella->GetPercorsoRelativo(scelto));
}

// VAT.

TabContBaseIva::TabContBaseIva(DatiBaseConta *dati, ContBase *conta, QWidget *parent)
    : TabWidgetBase(parent)
    , m_dati(dati)
    , m_conta(conta)
    , m_modelloConti(new KorPairModel(this))
    , m_modelloUso(new KorPairModel(this))
{
    setObjectName(QStringLiteral("TabContBaseIva"));
    setWindowTitle(tr("VAT/Sales tax"));
    auto *layout = new QFormLayout(this);
    vatAccountComboBox = Combo(this, "vatAccountComboBox", true, m_modelloConti);
    vatRoundingLineEdit = Campo(this, "vatRoundingLineEdit");
    ValidatoreNumero(vatRoundingLineEdit);
    costCenter1ComboBox = Combo(this, "costCenter1ComboBox", false, m_modelloUso);
    costCenter2ComboBox = Combo(this, "costCenter2ComboBox", false, m_modelloUso);
    costCenter3ComboBox = Combo(this, "costCenter3ComboBox", false, m_modelloUso);
    layout->addRow(tr("VAT Account"), vatAccountComboBox);
    layout->addRow(tr("VAT/Sales tax rounding"), vatRoundingLineEdit);
    layout->addRow(tr("Cost center 1 (CC1)"), costCenter1ComboBox);
    layout->addRow(tr("Cost center 2 (CC2)"), costCenter2ComboBox);
    layout->addRow(tr("Cost center 3 (CC3)"), costCenter3ComboBox);

    // The VAT rounding is closed to changes while a lock date is set, like the basic currency on
    // the accounting page.
    vatRoundingLineEdit->setEnabled(m_dati->bloccoRegistrazioniData.isEmpty());
    // The keys are the numbers kept in the cc1RegIvaUsaImporto, cc2RegIvaUsaImporto and
    // cc3RegIvaUsaImporto fields, written as text. Changing a key would alter the meaning of
    // stored files, while the shown texts can be translated freely.
    m_modelloUso->korAddPair(QStringLiteral("0"), tr("Use transaction amount"));
    m_modelloUso->korAddPair(QStringLiteral("1"), tr("Use amount inclusive VAT/Sales tax"));
    m_modelloUso->korAddPair(QStringLiteral("2"), tr("Use amount without VAT/Sales tax"));

    // The filter decides which accounts the VAT combo offers. Double-entry files add the balance
    // classes and, with multi-currency, the basic currency, unless that is still empty.
    FiltroListaConti filtro;
    filtro.IncludiConti();
    if (m_conta && m_conta->IsContDoppia()) {
        filtro.IncludiClassiBilancio();
        if (m_dati->conMultiDivisa && !m_dati->divisaBase.isEmpty())
            filtro.divise.insert(m_dati->divisaBase);
    }
    ListaConti lista;
    // An entry with empty key and text lets the user take the VAT account away again: ContoScelto
    // then returns an empty code and reports nothing.
    ContCampo vuota;
    vuota.SetValore(1, QString());
    vuota.SetValore(3, QString());
    lista.lista.Aggiungi(vuota);
    if (m_conta) {
        lista.CreaListaConti(m_conta->GetTabellaConti(ContBase::ID_TAB_CONTI), filtro);
        lista.CreaListaConti(m_conta->GetTabellaConti(ContBase::ID_TAB_CATEGORIE), filtro);
    }
    m_conti = lista.lista;
    m_modelloConti->korFillListaCc(m_conti);
    AggiornaDatiDialog();
}

void TabContBaseIva::AggiornaDatiDialog()
{
    vatRoundingLineEdit->setText(CStringNumero::AnsiNumberToLocalNumber(m_dati->roundingIva));
    MostraConto(vatAccountComboBox, m_modelloConti, m_dati->contoIva);
    const QList<QPair<QComboBox *, int>> usi = {{costCenter1ComboBox, m_dati->cc1RegIvaUsaImporto},
                                                {costCenter2ComboBox, m_dati->cc2RegIvaUsaImporto},
                                                {costCenter3ComboBox, m_dati->cc3RegIvaUsaImporto}};
    // The stored number is looked up as a key and not used as a row, so the order of the entries
    // is free. A number without an entry selects nothing.
    for (const auto &uso : usi)
        uso.first->setCurrentIndex(m_modelloUso->korFindRowFromKey(QString::number(uso.second)));
}

bool TabContBaseIva::LeggiDatiDialog()
{
    m_dati->contoIva = ContoScelto(vatAccountComboBox,
                                   m_modelloConti,
                                   m_conta,
                                   m_dati->conContiMinuscolo,
                                   ContaMsg::errContoIvaNonTrovato);
    // Rounded to the decimals of the document's amounts: with two decimals, 0.051 is kept as 0.05.
    m_dati->roundingIva = NumeroLetto(
        vatRoundingLineEdit->text(), m_conta, ArrotondaDocumento(m_conta).GetDecimals());
    const auto uso = [this](const QComboBox *combo) {
        const int r = combo->currentIndex();
        // No selection is stored as 0, the transaction amount, so a number the list did not know
        // turns into 0 once the page is read.
        return r >= 0 ? m_modelloUso->korGetKey(r).toInt() : 0;
    };
    m_dati->cc1RegIvaUsaImporto = uso(costCenter1ComboBox);
    m_dati->cc2RegIvaUsaImporto = uso(costCenter2ComboBox);
    m_dati->cc3RegIvaUsaImporto = uso(costCenter3ComboBox);
    return true;
}

// Currency 2.

TabContBaseMulti::TabContBaseMulti(DatiBaseConta *dati, ContBase *conta, QWidget *parent)
    : TabWidgetBase(parent)
    , m_dati(dati)
    , m_conta(conta)
    , m_modelloDivise(new KorPairModel(this))
{
    setObjectName(QStringLiteral("TabContBaseMulti"));
    setWindowTitle(tr("Currency 2"));
    auto *layout = new QFormLayout(this);
    symbolComboBox = Combo(this, "symbolComboBox", true, m_modelloDivise);
    decimalPointsSpinBox = Decimali(this);
    multiplierLineEdit = Campo(this, "multiplierLineEdit");
    exchangeRateLineEdit = Campo(this, "exchangeRateLineEdit");
    ValidatoreNumero(multiplierLineEdit);
    ValidatoreNumero(exchangeRateLineEdit);
    layout->addRow(tr("Symbol"), symbolComboBox);
    layout->addRow(tr("Decimal points"), decimalPointsSpinBox);
    layout->addRow(tr("Multiplier"), multiplierLineEdit);
    layout->addRow(tr("Exchange rate"), exchangeRateLineEdit);
    DiviseModello(m_divise);
    AggiornaDatiDialog();
}

void TabContBaseMulti::AggiornaDatiDialog()
{
    m_modelloDivise->korFillListaCc(m_divise);
    Seleziona(symbolComboBox, m_modelloDivise, m_dati->divisa2);
    // Comes after the selection, which would overwrite it. The combo thus shows the bare code,
    // listed or not, while the index stays on the row that was found.
    symbolComboBox->setEditText(m_dati->divisa2);
    decimalPointsSpinBox->setValue(m_dati->arrotondaDivisa2.GetDecimals());
    multiplierLineEdit->setText(NumeroMostrato(m_dati->divisa2Molt));
    exchangeRateLineEdit->setText(NumeroMostrato(m_dati->divisa2Cambio));
}

bool TabContBaseMulti::LeggiDatiDialog()
{
    // A code no list holds stays as the combo shows it.
    m_dati->divisa2 = Codice(ChiaveOTesto(symbolComboBox, m_modelloDivise), false);
    // Follows the line that stores divisa2, which it compares with the basic currency. On this
    // page the decimals are also cut to those of the foreign currency.
    DecimaliDivisa2(m_dati, m_conta, decimalPointsSpinBox, true);
    // Multiplier and rate keep up to 12 decimals instead of those of the amounts, so a rate such
    // as 0.00123 is not rounded away.
    m_dati->divisa2Molt = NumeroLetto(multiplierLineEdit->text(), m_conta, 12);
    m_dati->divisa2Cambio = NumeroLetto(exchangeRateLineEdit->text(), m_conta, 12);
    return true;
}

// Foreign currency.

TabDoppiaBaseMulti::TabDoppiaBaseMulti(DatiBaseConta *dati, ContBase *conta, QWidget *parent)
    : TabWidgetBase(parent)
    , m_dati(dati)
    , m_conta(conta)
    , m_modelloDivise(new KorPairModel(this))
    , m_modelloConti(new KorPairModel(this))
{
    setObjectName(QStringLiteral("TabDoppiaBaseMulti"));
    setWindowTitle(tr("Foreign currency"));
    auto *layout = new QFormLayout(this);
    accountProfitComboBox = Combo(this, "accountProfitComboBox", true, m_modelloConti);
    accountLossComboBox = Combo(this, "accountLossComboBox", true, m_modelloConti);
    currency2ComboBox = Combo(this, "currency2ComboBox", true, m_modelloDivise);
    decimalPointsSpinBox = Decimali(this);
    layout->addRow(tr("Account for exch&ange rate profit"), accountProfitComboBox);
    layout->addRow(tr("Account for exchange rate &loss"), accountLossComboBox);
    layout->addRow(tr("Currency &2"), currency2ComboBox);
    layout->addRow(tr("&Decimal points Currency 2"), decimalPointsSpinBox);

    DiviseModello(m_divise);
    KDTabDati *cambi = m_conta && m_conta->GetCartella()
                           ? m_conta->GetCartella()->GetDataUnit(ContBase::ID_TAB_CAMBI)
                           : nullptr;
    // Currencies from the exchange rate table of the document are listed too, when the document
    // has that table.
    if (cambi)
        StoricoCambi::Cambio_ListaDivise(cambi->GetRighe(), m_divise);

    // One list serves both the profit and the loss combo. Multi-currency files put the basic
    // currency into the filter, unless it is still empty.
    FiltroListaConti filtro;
    filtro.IncludiConti();
    filtro.IncludiClassiEconomiche();
    if (m_dati->conMultiDivisa && !m_dati->divisaBase.isEmpty())
        filtro.divise.insert(m_dati->divisaBase);
    ListaConti lista;
    if (m_conta)
        lista.CreaListaConti(m_conta->GetTabellaConti(ContBase::ID_TAB_CONTI), filtro);
    m_conti = lista.lista;
    AggiornaDatiDialog();
    // Connected after the first filling, so opening the page does not replace the stored decimals
    // with proposed ones.
    connect(currency2ComboBox,
            QOverload<int>::of(&QComboBox::currentIndexChanged),
            this,
            &TabDoppiaBaseMulti::CmCurrency2Changed);
}

void TabDoppiaBaseMulti::AggiornaDatiDialog()
{
    // Later calls find the signal connected. Refilling the model and selecting a row would
    // otherwise run CmCurrency2Changed as if the user had picked a currency. The block ends with
    // the method.
    const QSignalBlocker blocco(currency2ComboBox);
    m_modelloDivise->korFillListaCc(m_divise);
    Seleziona(currency2ComboBox, m_modelloDivise, m_dati->divisa2);
    currency2ComboBox->setEditText(m_dati->divisa2);
    m_modelloConti->korFillListaCc(m_conti);
    MostraConto(accountProfitComboBox, m_modelloConti, m_dati->contoUtiliDiCambio);
    MostraConto(accountLossComboBox, m_modelloConti, m_dati->contoPerditeDiCambio);
    decimalPointsSpinBox->setValue(m_dati->arrotondaDivisa2.GetDecimals());
}

// Proposes the decimals of the newly selected currency; the user can still change them afterwards.
// Typing an unlisted code does not move the index, so it brings no proposal by itself.
void TabDoppiaBaseMulti::CmCurrency2Changed()
{
    KDTabDati *cambi = m_conta && m_conta->GetCartella()
                           ? m_conta->GetCartella()->GetDataUnit(ContBase::ID_TAB_CAMBI)
                           : nullptr;
    if (!cambi)
        return;
    const int riga = currency2ComboBox->currentIndex();
    QString decimali;
    bool ok = false;
    int numero = -1;
    if (riga >= 0
        && StoricoCambi::Cambio_TrovaDecimali(
            cambi->GetRighe(), m_modelloDivise->korGetKey(riga), decimali))
        numero = decimali.toInt(&ok);
    // Covers no selected row, a currency not found, a text that is no number and a negative
    // number: "3" gives 3, while an empty text or "-1" leads to the program's setting, or to 2
    // when there are no settings.
    if (!ok || numero < 0) {
        const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
        numero = impostazioni ? impostazioni->DecimalAmountCurrency : 2;
    }
    decimalPointsSpinBox->setValue(numero);
}

bool TabDoppiaBaseMulti::LeggiDatiDialog()
{
    const auto conto = [this](const QComboBox *combo) {
        return ContoScelto(combo,
                           m_modelloConti,
                           m_conta,
                           m_dati->conContiMinuscolo,
                           ContaMsg::errContoNonTrovato);
    };
    m_dati->contoUtiliDiCambio = conto(accountProfitComboBox);
    m_dati->contoPerditeDiCambio = conto(accountLossComboBox);
    // A code no list holds stays as the combo shows it.
    m_dati->divisa2 = Codice(ChiaveOTesto(currency2ComboBox, m_modelloDivise), false);
    // No cut is asked here, unlike on the other currency page: 4 decimals stay 4 even if the
    // foreign currency has 2, unless currency 2 is the basic currency.
    DecimaliDivisa2(m_dati, m_conta, decimalPointsSpinBox, false);
    return true;
}

// The dialogs.

DlgContBaseImpostazioniBase::DlgContBaseImpostazioniBase(ParametriCartella *parametri,
                                                         DatiBaseConta *dati,
                                                         ContBase *conta,
                                                         QWidget *parent)
    : DlgKorCartellaImpostazioniBase(parametri, parent)
    , m_dati(dati)
    , m_conta(conta)
{
    // The flags are looked at once, while the dialog is built; a later change of conIva does not
    // add or remove the page. The currency page comes from AggiungiTabSpecifiche, which has to run
    // after this constructor, since a call from here would reach only this class's version.
    InserisciTab(0, new TabContBaseBase(parametri, dati, GetTabWidget()));
    InserisciTab(1, new TabContBaseOpzioni(dati, conta, GetTabWidget()));
    if (dati->conIva)
        InserisciTab(3, new TabContBaseIva(dati, conta, GetTabWidget()));
}

// Adds the page with multiplier and exchange rate, and only for multi-currency files.
void DlgContBaseImpostazioniBase::AggiungiTabSpecifiche()
{
    if (m_dati->conMultiDivisa)
        InserisciTab(3, new TabContBaseMulti(m_dati, m_conta, GetTabWidget()));
}

// The double-entry counterpart, with the accounts for exchange rate profit and loss. Both currency
// pages write divisa2 and its rounding, so a dialog should carry one of them, not both.
void DlgDoppiaBaseImpostazioniBase::AggiungiTabSpecifiche()
{
    if (m_dati->conMultiDivisa)
        InserisciTab(3, new TabDoppiaBaseMulti(m_dati, m_conta, GetTabWidget()));
}
