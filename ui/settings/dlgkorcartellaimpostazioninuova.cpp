#include "ui/settings/dlgkorcartellaimpostazioninuova.h"

#include "base/document/korcartmgr.h"
#include "base/table/korpairmodel.h"
#include "system/carrotonda.h"
#include "ui/settings/dlgimpostazionibase.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
QString Tr(const char *testo)
{
    return QCoreApplication::translate("DlgKorCartellaImpostazioniNuova", testo);
}
} // namespace

DlgKorCartellaImpostazioniNuova::DlgKorCartellaImpostazioniNuova(
    const ParametriNuovaCartella *parametri, QWidget *parent)
    : DlgBase(parent)
    , m_parametri(*parametri)
    , m_modelloLingue(new KorPairModel(this))
    , m_modelloArrotondamenti(new KorPairModel(this))
{
    setObjectName(QStringLiteral("DlgKorCartellaImpostazioniNuova"));
    setWindowTitle(Tr("Outline to create new file"));
    resize(340, 260);
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    const auto riga = [&](QWidget *campo, const char *nome, const char *testo) {
        campo->setObjectName(QString::fromLatin1(nome));
        auto *etichetta = new QLabel(Tr(testo), this);
        etichetta->setBuddy(campo);
        form->addRow(etichetta, campo);
        return etichetta;
    };
    const auto casella = [&](QCheckBox *&c, const char *nome, const char *testo) {
        c = new QCheckBox(Tr(testo), this);
        c->setObjectName(QString::fromLatin1(nome));
        form->addRow(c);
    };
    languageComboBox = new QComboBox(this);
    riga(languageComboBox, "languageComboBox", "&Language");
    decimalsAmountsSpinBox = new QSpinBox(this);
    m_etichettaDecimali =
        riga(decimalsAmountsSpinBox, "decimalsAmountsSpinBox", "&Decimal points for amounts");
    decimalsForeignCurrencySpinBox = new QSpinBox(this);
    m_etichettaDecimaliValuta = riga(decimalsForeignCurrencySpinBox,
                                     "decimalsForeignCurrencySpinBox",
                                     "Decimal points for amounts in &foreign currency");
    roundingTypeComboBox = new QComboBox(this);
    riga(roundingTypeComboBox, "roundingTypeComboBox", "&Rounding Type");
    casella(
        addressFieldsCheckBox, "addressFieldsCheckBox", "&Addresses columns in the accounts table");
    casella(creaTabBudgetCheckBox, "creaTabBudgetCheckBox", "&Budget Table");
    casella(utenteModificaIvaImportoBaseIsCheckBox,
            "utenteModificaIvaImportoBaseIsCheckBox",
            "&Modify Vat Type in transactions");
    layout->addStretch();
    buttonBox = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttonBox);

    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox,
            &QDialogButtonBox::accepted,
            this,
            &DlgKorCartellaImpostazioniNuova::LeggiDatiDialog);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DlgBase::helpRequested);
    languageComboBox->setModel(m_modelloLingue);
    languageComboBox->setModelColumn(1);
    roundingTypeComboBox->setModel(m_modelloArrotondamenti);
    roundingTypeComboBox->setModelColumn(1);
    decimalsAmountsSpinBox->setRange(0, 12);
    decimalsForeignCurrencySpinBox->setRange(0, 12);
    AggiornaDatiDialog();
}

bool DlgKorCartellaImpostazioniNuova::ConValuta() const
{
    return m_parametri.tipoFile.IsConValuta();
}

bool DlgKorCartellaImpostazioniNuova::ConIndirizzi() const
{
    const TipoFileApp &tipo = m_parametri.tipoFile;
    if (tipo.gruppo == 100)
        return tipo.numero != 200 && tipo.numero != 500 && tipo.numero != 510;
    return tipo.gruppo == 110;
}

void DlgKorCartellaImpostazioniNuova::NascondiDecimali(bool nascondi)
{
    m_etichettaDecimali->setHidden(nascondi);
    decimalsAmountsSpinBox->setHidden(nascondi);
    m_etichettaDecimaliValuta->setHidden(nascondi || !ConValuta());
    decimalsForeignCurrencySpinBox->setHidden(nascondi || !ConValuta());
}

void DlgKorCartellaImpostazioniNuova::AggiornaDatiDialog()
{
    const bool valuta = ConValuta();
    m_etichettaDecimaliValuta->setVisible(valuta);
    decimalsForeignCurrencySpinBox->setVisible(valuta);
    addressFieldsCheckBox->setVisible(ConIndirizzi());
    creaTabBudgetCheckBox->setVisible(ConIndirizzi());
    utenteModificaIvaImportoBaseIsCheckBox->setVisible(m_parametri.tipoFile.IsConIva());

    decimalsAmountsSpinBox->setValue(m_parametri.decimaliImporto);
    decimalsForeignCurrencySpinBox->setValue(m_parametri.decimaliValuta);
    addressFieldsCheckBox->setChecked(m_parametri.indirizziInTabConti);
    creaTabBudgetCheckBox->setChecked(m_parametri.tabBudget);
    utenteModificaIvaImportoBaseIsCheckBox->setChecked(m_parametri.utenteModificaIvaImportoBaseIs);

    m_lingue = ListaContCampo();
    RiempiListaLingue(m_lingue, QLocale::system().name(), QString(), true);
    m_modelloLingue->korClear();
    for (int i = 0; i < m_lingue.Count(); ++i)
        m_modelloLingue->korAddPair(m_lingue.At(i).GetValore(1), m_lingue.At(i).GetValore(3));
    m_modelloLingue->sort(1);
    const QString nomeLocale = m_parametri.lingua.name();
    int riga = m_modelloLingue->korFindRowFromKey(nomeLocale);
    if (riga < 0)
        riga = m_modelloLingue->korFindRowFromKey(nomeLocale.left(2));
    languageComboBox->setCurrentIndex(riga < 0 ? 0 : riga);

    m_arrotondamenti = ListaContCampo();
    m_modelloArrotondamenti->korClear();
    QList<int> modi{CArrotonda::ARROT_HALF_UP, CArrotonda::ARROT_HALF_EVEN};
    if (m_parametri.arrotondamento == CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4
        || m_parametri.arrotondamento == CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4)
        modi << CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4
             << CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4;
    for (int modo : modi) {
        ContCampo voce;
        voce.SetValore(1, QString::number(modo));
        voce.SetValore(3, CArrotonda::GetModeText(modo));
        m_arrotondamenti.Aggiungi(voce);
    }
    m_modelloArrotondamenti->korFillListaCc(m_arrotondamenti);
    riga = m_modelloArrotondamenti->korFindRowFromKey(QString::number(m_parametri.arrotondamento));
    roundingTypeComboBox->setCurrentIndex(riga < 0 ? 0 : riga);
}

bool DlgKorCartellaImpostazioniNuova::LeggiDatiDialog()
{
    const int lingua = languageComboBox->currentIndex();
    if (lingua >= 0)
        m_parametri.lingua = QLocale(m_modelloLingue->korGetKey(lingua));
    m_parametri.decimaliImporto = decimalsAmountsSpinBox->value();
    m_parametri.decimaliValuta =
        ConValuta() ? decimalsForeignCurrencySpinBox->value() : m_parametri.decimaliImporto;
    m_parametri.arrotondamento =
        m_modelloArrotondamenti->korGetKey(roundingTypeComboBox->currentIndex()).toInt();
    m_parametri.indirizziInTabConti = addressFieldsCheckBox->isChecked();
    m_parametri.tabBudget = creaTabBudgetCheckBox->isChecked();
    m_parametri.utenteModificaIvaImportoBaseIs =
        utenteModificaIvaImportoBaseIsCheckBox->isChecked();
    return true;
}

void DlgKorCartellaImpostazioniNuova::Installa()
{
    KorCartMgr::SetDialogoNuovaCartella(
        [](ParametriNuovaCartella &parametri, bool nascondiDecimali) {
            DlgKorCartellaImpostazioniNuova dialogo(&parametri, QApplication::activeWindow());
            dialogo.NascondiDecimali(nascondiDecimali);
            if (dialogo.exec() != QDialog::Accepted)
                return false;
            parametri = dialogo.Parametri();
            return true;
        });
}
