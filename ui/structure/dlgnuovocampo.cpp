#include "ui/structure/dlgnuovocampo.h"

#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "base/table/korpairmodel.h"
#include "base/table/stileriga.h"
#include "system/contcampo.h"
#include "system/cstringtesto.h"
#include "ui/structure/dlgstrutturacomuni.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

DlgNuovoCampo::DlgNuovoCampo(TipoColonna &colonna, const Vista &vista, QWidget *parent)
    : DlgBase(parent)
    , m_colonna(colonna)
    , m_vista(vista)
{
    setObjectName(QStringLiteral("DlgNuovoCampo"));
    auto *principale = new QVBoxLayout(this);
    auto *griglia = new QFormLayout;
    principale->addLayout(griglia);

    nameLineEdit = new QLineEdit(this);
    nameLineEdit->setObjectName(QStringLiteral("nameLineEdit"));
    xmlNameLineEdit = new QLineEdit(this);
    xmlNameLineEdit->setObjectName(QStringLiteral("xmlNameLineEdit"));
    dataTypeComboBox = new QComboBox(this);
    dataTypeComboBox->setObjectName(QStringLiteral("dataTypeComboBox"));
    const auto riga = [this, griglia](const char *nome, const QString &testo, QWidget *campo) {
        auto *etichetta = new QLabel(testo, this);
        etichetta->setObjectName(QLatin1String(nome));
        etichetta->setBuddy(campo);
        griglia->addRow(etichetta, campo);
    };
    riga("nameLabel", tr("&Name"), nameLineEdit);
    riga("xmlNameLabel", tr("Name &Xml"), xmlNameLineEdit);
    riga("dataTypeLabel", tr("&Data type"), dataTypeComboBox);
    principale->addStretch();
    buttonBox = strutturadlg::CreaPulsanti(this);
    principale->addWidget(buttonBox);

    setWindowTitle(TitoloDialog());
    connect(buttonBox, &QDialogButtonBox::accepted, this, [this] { LeggiDatiDialog(); });
    m_tipi = new KorPairModel(this);
    strutturadlg::RiempiTipiDati(*m_tipi);
    strutturadlg::ImpostaModello(dataTypeComboBox, m_tipi);
    connect(nameLineEdit, &QLineEdit::editingFinished, this, &DlgNuovoCampo::NameChanged);
    AggiornaDatiDialog();
}

QString DlgNuovoCampo::TitoloDialog() const
{
    return tr("New column [%1]").arg(m_vista.GetNomeVista());
}

void DlgNuovoCampo::AggiornaDatiDialog()
{
    dataTypeComboBox->setCurrentIndex(
        m_tipi->korFindRowFromKey(QString::number(m_colonna.GetTipoCampo())));
    xmlNameLineEdit->setText(m_colonna.GetNomeCampoXML());
    nameLineEdit->setText(m_colonna.GetNomeCampo());
    nameLineEdit->selectAll();
    nameLineEdit->setFocus();
}

void DlgNuovoCampo::NameChanged()
{
    strutturadlg::SeguiNome(m_seguiNome, nameLineEdit, xmlNameLineEdit, m_colonna.GetNomeCampo());
}

bool DlgNuovoCampo::LeggiDatiDialog()
{
    const QString nome = nameLineEdit->text();
    const QString nomeXml = xmlNameLineEdit->text();
    if (!strutturadlg::NomiColonnaValidi(m_vista, nome, nomeXml, m_colonna.GetNrCampoDati()))
        return false;
    m_colonna.SetNomeCampo(nome);
    m_colonna.SetNomeCampoXML(nomeXml);
    m_colonna.SetIntestazione1(nome);
    m_colonna.SetDescrizione(nome);

    TipoDefCampo defCampo = m_colonna.GetDefCampo();
    const QString chiave = strutturadlg::ChiaveCorrente(dataTypeComboBox);
    defCampo.tipo = chiave.toInt();
    switch (defCampo.tipo) {
    case TipoDefCampo::TESTO:
        if (!chiave.isEmpty())
            m_colonna.SetLarghezza(400);
        break;
    case TipoDefCampo::NUMERO:
    case TipoDefCampo::IMPORTO:
        m_colonna.SetLarghezza(250);
        m_colonna.SetAllineamento(TipoColonna::DESTRA);
        defCampo.arrotondamento.SetDecimals(2);
        break;
    case TipoDefCampo::DATA:
        m_colonna.SetLarghezza(200);
        break;
    case TipoDefCampo::ORA:
        m_colonna.SetLarghezza(120);
        break;
    case TipoDefCampo::VEROFALSO:
        m_colonna.SetLarghezza(100);
        break;
    default:
        break;
    }
    m_colonna.SetDefCampo(defCampo);
    accept();
    return true;
}

DlgStileRiga::DlgStileRiga(int stile, QWidget *parent)
    : DlgBase(parent)
{
    setObjectName(QStringLiteral("DlgStileRiga"));
    resize(339, 367);
    setWindowTitle(tr("Modify style"));
    auto *principale = new QVBoxLayout(this);
    styleList = new QListWidget(this);
    styleList->setObjectName(QStringLiteral("styleList"));
    styleList->setSortingEnabled(false);
    principale->addWidget(styleList);
    buttonBox = strutturadlg::CreaPulsanti(this);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    principale->addWidget(buttonBox);

    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    const int zoom = impostazioni ? impostazioni->Zoom : 100;
    for (const ContCampo &voce : StileRiga::GetListaStili(true)) {
        const int codice = voce.GetValore(1).toInt();
        auto *item = new QListWidgetItem(voce.GetValore(3), styleList);
        item->setData(Qt::UserRole, codice);
        item->setFont(StileRiga::GetFont(codice, zoom));
        if (codice == stile)
            styleList->setCurrentItem(item);
    }
    connect(styleList, &QListWidget::itemDoubleClicked, this, &DlgStileRiga::stileDoubleClicked);
}

int DlgStileRiga::GetStileSelezionato() const
{
    const QListWidgetItem *item = styleList->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

void DlgStileRiga::stileDoubleClicked(QListWidgetItem *item)
{
    if (item)
        accept();
}
