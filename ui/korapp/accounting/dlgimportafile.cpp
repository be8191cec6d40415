#include "ui/korapp/accounting/dlgimportafile.h"

#include "base/document/korcartella.h"
#include "base/services/appcommonfileext.h"
#include "base/services/idialoghi.h"
#include "base/services/korhelp.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/korpairmodel.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "system/appmsg.h"
#include "system/apptext.h"
#include "system/cstringtesto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

KDTabDati *TabellaConta(const ContBase *conta, int id)
{
    return conta && conta->GetCartella() ? conta->GetCartella()->GetDataUnit(id) : nullptr;
}

ICatalogoFiltriImporta *s_catalogo = nullptr;

const QString kUltimoTipo = QStringLiteral("LASTCHOICE_TIPOBASE");
const QString kUltimoRisultato = QStringLiteral("LASTCHOICE_TIPORESULT");
const QString kNomeFile = QStringLiteral("FILENAME");
const QString kUtf8 = QStringLiteral("UTF8");
const QString kAppunti = QStringLiteral("USECLIPBOARD");

QString TestoConta(int id)
{
    return ContaText(id).GetTextProgramma().replace(QStringLiteral("%1"), QStringLiteral("ac2"));
}

QString FiltroProgramma(bool tuttiIFile)
{
    return AppCommonFileExt(AppCommonFileExt::PROGRAMMA).GetFiltro(tuttiIFile);
}

QString FiltroTesto()
{
    return AppCommonFileExt(AppCommonFileExt::TESTO).GetFiltro(true);
}

int Codice(const QString &chiave)
{
    return chiave.section(QLatin1Char(';'), 0, 0).trimmed().toInt();
}

// The file as the dialog keeps it: a file in the saved document's folder or
// below it by its relative name, any other path as it is. A relative name is
// read against the document's folder; a path outside it, or the path of a
// document not yet saved, would be read against another folder.
QString NomeDaDocumento(const KorCartella *cartella, const QString &nome)
{
    if (nome.isEmpty() || !cartella || cartella->GetNomeFile().isEmpty()
        || QFileInfo(nome).isRelative())
        return nome;
    const QString relativo = cartella->GetPercorsoRelativo(nome);
    if (relativo.startsWith(QLatin1String("..")) || QFileInfo(relativo).isAbsolute())
        return nome;
    return relativo;
}

} // namespace

ICatalogoFiltriImporta::~ICatalogoFiltriImporta() = default;

ICatalogoFiltriImporta *ICatalogoFiltriImporta::Get()
{
    return s_catalogo;
}

void ICatalogoFiltriImporta::Set(ICatalogoFiltriImporta *catalogo)
{
    s_catalogo = catalogo;
}

DlgImportaFile::DlgImportaFile(ContBase *conta, QWidget *parent)
    : DlgBase(parent)
    , m_conta(conta)
{
    setObjectName(QStringLiteral("DlgImportaFile"));
    setWindowTitle(tr("Import to accounting"));
    resize(480, 420);

    auto *layout = new QVBoxLayout(this);
    auto *rigaTipo = new QHBoxLayout;
    importTypeLabel = new QLabel(tr("Import:"), this);
    importTypeLabel->setObjectName(QStringLiteral("importTypeLabel"));
    importTypeComboBox = new QComboBox(this);
    importTypeComboBox->setObjectName(QStringLiteral("importTypeComboBox"));
    importTypeLabel->setBuddy(importTypeComboBox);
    rigaTipo->addWidget(importTypeLabel);
    rigaTipo->addWidget(importTypeComboBox, 1);
    layout->addLayout(rigaTipo);

    tipoListView = new QListView(this);
    tipoListView->setObjectName(QStringLiteral("tipoListView"));
    layout->addWidget(tipoListView, 1);

    fileNameGroupBox = new QGroupBox(tr("&File name"), this);
    fileNameGroupBox->setObjectName(QStringLiteral("fileNameGroupBox"));
    auto *rigaFile = new QHBoxLayout(fileNameGroupBox);
    fileNameLineEdit = new QLineEdit(fileNameGroupBox);
    fileNameLineEdit->setObjectName(QStringLiteral("fileNameLineEdit"));
    fileNameLineEdit->setDragEnabled(true);
    fileNameBrowseButton = new QPushButton(tr("&Browse"), fileNameGroupBox);
    fileNameBrowseButton->setObjectName(QStringLiteral("fileNameBrowseButton"));
    rigaFile->addWidget(fileNameLineEdit, 1);
    rigaFile->addWidget(fileNameBrowseButton);
    layout->addWidget(fileNameGroupBox);

    useClipboardCheckBox = new QCheckBox(tr("Im&port data from clipboard"), this);
    useClipboardCheckBox->setObjectName(QStringLiteral("useClipboardCheckBox"));
    layout->addWidget(useClipboardCheckBox);
    Utf8CheckBox = new QCheckBox(tr("&Unicode (Utf-8)"), this);
    Utf8CheckBox->setObjectName(QStringLiteral("Utf8CheckBox"));
    layout->addWidget(Utf8CheckBox);

    auto *rigaBottoni = new QHBoxLayout;
    manageFiltersButton = new QPushButton(tr("Manage &apps..."), this);
    manageFiltersButton->setObjectName(QStringLiteral("manageFiltersButton"));
    manageFiltersButton->setEnabled(ICatalogoFiltriImporta::Get() != nullptr);
    rigaBottoni->addWidget(manageFiltersButton);
    buttonBox = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    rigaBottoni->addWidget(buttonBox, 1);
    layout->addLayout(rigaBottoni);

    setTabOrder(importTypeComboBox, tipoListView);
    setTabOrder(tipoListView, fileNameLineEdit);
    setTabOrder(fileNameLineEdit, fileNameBrowseButton);
    setTabOrder(fileNameBrowseButton, useClipboardCheckBox);
    setTabOrder(useClipboardCheckBox, Utf8CheckBox);
    setTabOrder(Utf8CheckBox, manageFiltersButton);

    if (RigaList *righe = RigheDocumento())
        m_righe = *righe;
    QString ultimo;
    m_righe.GetValoreChiavi(ultimo, m_idDialogo, kUltimoTipo, QString());
    tipoBase = ultimo.toInt();
    if (tipoBase == 0)
        tipoBase = 32;

    m_modelloTipi = new QStandardItemModel(this);
    importTypeComboBox->setModel(m_modelloTipi);
    RiempiLista_TipoImportazione();
    for (int i = 0; i < m_modelloTipi->rowCount(); ++i) {
        if (m_modelloTipi->item(i)->data(Qt::UserRole).toInt() == tipoBase) {
            importTypeComboBox->setCurrentIndex(i);
            break;
        }
    }

    m_modello = new KorPairModel(this);
    tipoListView->setModel(m_modello);
    tipoListView->setModelColumn(1);
    tipoListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tipoListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    tipoListView->setSelectionMode(QAbstractItemView::SingleSelection);

    connect(manageFiltersButton, &QPushButton::clicked, this, &DlgImportaFile::CmGestisciFiltri);
    connect(fileNameBrowseButton, &QPushButton::clicked, this, &DlgImportaFile::CmButtonSfoglia);
    connect(tipoListView->selectionModel(),
            &QItemSelectionModel::currentRowChanged,
            this,
            [this](const QModelIndex &current, const QModelIndex &) { CmSelChangeTipo(current); });
    connect(useClipboardCheckBox, &QCheckBox::stateChanged, this, &DlgImportaFile::CmUseClipboard);
    connect(importTypeComboBox,
            QOverload<int>::of(&QComboBox::currentIndexChanged),
            this,
            &DlgImportaFile::EvListaTipoImportazioneChanged);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &DlgImportaFile::CmOk);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &DlgImportaFile::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DlgImportaFile::helpRequested);

    AggiornaDatiDialog();
}

DlgImportaFile::~DlgImportaFile() = default;

RigaList *DlgImportaFile::RigheDocumento() const
{
    KorCartella *cartella = m_conta ? m_conta->GetCartella() : nullptr;
    KDTabDati *impostazioni = cartella ? cartella->TabellaImpostazioni() : nullptr;
    return impostazioni ? &impostazioni->GetRigaList(RigaList::IdListaBase) : nullptr;
}

void DlgImportaFile::RiempiLista_TipoImportazione()
{
    m_modelloTipi->clear();
    auto aggiungi = [this](int tipo, const QString &testo) {
        auto *item = new QStandardItem(testo);
        item->setData(tipo, Qt::UserRole);
        m_modelloTipi->appendRow(item);
    };
    aggiungi(32, tr("Transactions"));
    if (!m_conta)
        return;
    if (TabellaConta(m_conta, ContBase::ID_TAB_CONTI) && !m_conta->IsLibroCassa())
        aggiungi(8, tr("Accounts"));
    if (TabellaConta(m_conta, ContBase::ID_TAB_CATEGORIE))
        aggiungi(16, tr("Categories"));
    if (TabellaConta(m_conta, ContBase::ID_TAB_CODICIIVA))
        aggiungi(128, tr("VAT codes"));
    if (TabellaConta(m_conta, ContBase::ID_TAB_CAMBI))
        aggiungi(64, tr("Exchange rates"));
    if (m_conta->IsContDoppia() || m_conta->IsEntrateUscite())
        aggiungi(256, tr("File"));
}

void DlgImportaFile::Aggiungi(
    int codice, const QString &testo, int ordine, const QString &filtro, bool testuale)
{
    Voce voce;
    voce.chiave = QString::number(codice);
    voce.testo = testo;
    voce.ordine = QString::number(ordine);
    voce.filtro = filtro;
    voce.mostraFile = true;
    voce.mostraUtf8 = testuale;
    voce.mostraClipboard = testuale;
    m_voci.append(voce);
}

void DlgImportaFile::RiempiLista_TipoConti()
{
    Aggiungi(200, TestoConta(ContaText::CDIMPORTA_CONTI_CDAC2), 1, FiltroProgramma(false), false);
    Aggiungi(50, TestoConta(ContaText::CDIMPORTA_TXT_COLHEADER), 2, FiltroTesto(), true);
}

void DlgImportaFile::RiempiLista_TipoCat()
{
    Aggiungi(200, TestoConta(ContaText::CDIMPORTA_CONTI_CDAC2), 1, FiltroProgramma(true), false);
    Aggiungi(50, TestoConta(ContaText::CDIMPORTA_TXT_COLHEADER), 2, FiltroTesto(), true);
}

void DlgImportaFile::RiempiLista_TipoMov()
{
    const bool doppia = m_conta && m_conta->IsContDoppia();
    const bool conEntrateUscite = m_conta && (doppia || m_conta->IsEntrateUscite());
    int ordine = 1;
    if (conEntrateUscite)
        Aggiungi(102,
                 TestoConta(ContaText::CDIMPORTA_MOV_SEMPLICEAC2),
                 ordine++,
                 FiltroProgramma(true),
                 false);
    Aggiungi(
        101, TestoConta(ContaText::CDIMPORTA_MOV_CASSAAC2), ordine++, FiltroProgramma(true), false);
    if (doppia)
        Aggiungi(100,
                 TestoConta(ContaText::CDIMPORTA_MOV_CDAC2),
                 ordine++,
                 FiltroProgramma(true),
                 false);
    Aggiungi(112,
             TestoConta(ContaText::CDIMPORTA_MOV_MT940),
             ordine++,
             AppCommonFileExt(AppCommonFileExt::MT940).GetFiltro(true),
             false);
    Aggiungi(113,
             TestoConta(ContaText::CDIMPORTA_MOV_ISO20022),
             ordine++,
             AppCommonFileExt(AppCommonFileExt::ISO20022).GetFiltro(true),
             false);
    Aggiungi(104, TestoConta(ContaText::CDIMPORTA_MOV_TXT_CONTO), ordine++, FiltroTesto(), true);
    Aggiungi(50, TestoConta(ContaText::CDIMPORTA_TXT_COLHEADER), ordine++, FiltroTesto(), true);
}

void DlgImportaFile::RiempiLista_TipoCambi()
{
    Aggiungi(300, TestoConta(ContaText::CDIMPORTA_CAMBI_AC2), 1, FiltroProgramma(true), false);
    Aggiungi(50, TestoConta(ContaText::CDIMPORTA_TXT_COLHEADER), 2, FiltroTesto(), true);
}

void DlgImportaFile::RiempiLista_TipoCodIva()
{
    Aggiungi(310, TestoConta(ContaText::CDIMPORTA_CONTI_CDAC2), 1, FiltroProgramma(true), false);
    Aggiungi(50, TestoConta(ContaText::CDIMPORTA_TXT_COLHEADER), 2, FiltroTesto(), true);
}

void DlgImportaFile::RiempiLista_TipoFile()
{
    if (m_conta && (m_conta->IsContDoppia() || m_conta->IsEntrateUscite()))
        Aggiungi(1004,
                 TestoConta(ContaText::CDIMPORTA_FILE_AC2_CONVERTI_CONTI),
                 1,
                 FiltroProgramma(true),
                 false);
}

void DlgImportaFile::RiempiLista_Scripts()
{
    ICatalogoFiltriImporta *catalogo = ICatalogoFiltriImporta::Get();
    if (!catalogo)
        return;
    for (const FiltroImportaInfo &filtro : catalogo->Filtri()) {
        const int t = filtro.task;
        if (!filtro.abilitato || t == 0 || (t & tipoBase) != t)
            continue;
        Voce voce;
        voce.chiave =
            filtro.id.isEmpty() ? QStringLiteral("51") : QStringLiteral("51;") + filtro.id;
        voce.testo = filtro.descrizione;
        voce.ordine = filtro.descrizione;
        voce.filtro = filtro.filtroInput;
        voce.fileScript = filtro.nomeFile;
        voce.helpId = filtro.id;
        voce.mostraFile = true;
        voce.mostraClipboard = filtro.formatoInput != QLatin1String("ac2");
        m_voci.append(voce);
    }
}

void DlgImportaFile::AggiornaDatiDialog()
{
    const bool bloccati = tipoListView->blockSignals(true);
    tipoListView->selectionModel()->blockSignals(true);
    if ((tipoBase == 64 && !(m_conta && TabellaConta(m_conta, ContBase::ID_TAB_CAMBI)))
        || (tipoBase == 128 && !(m_conta && TabellaConta(m_conta, ContBase::ID_TAB_CODICIIVA)))
        || tipoBase < 1 || tipoBase > 131071)
        tipoBase = 8;

    m_voci.clear();
    switch (tipoBase) {
    case 8:
        RiempiLista_TipoConti();
        break;
    case 16:
        RiempiLista_TipoCat();
        break;
    case 32:
        RiempiLista_TipoMov();
        break;
    case 64:
        RiempiLista_TipoCambi();
        break;
    case 128:
        RiempiLista_TipoCodIva();
        break;
    case 256:
        RiempiLista_TipoFile();
        break;
    default:
        break;
    }
    RiempiLista_Scripts();
    std::stable_sort(m_voci.begin(), m_voci.end(), [](const Voce &a, const Voce &b) {
        return CStringTesto::compareStringAlphaNumeric(a.ordine, b.ordine) < 0;
    });

    m_modello->korClear();
    for (const Voce &voce : m_voci)
        m_modello->korAddPair(voce.chiave, voce.testo);

    QString ultimaChiave;
    if (RigaList *righe = RigheDocumento())
        righe->GetValoreChiavi(
            ultimaChiave, m_idDialogo, kUltimoRisultato, QString::number(tipoBase));
    int riga = m_voci.isEmpty() ? -1 : 0;
    for (int i = 0; i < m_voci.size(); ++i) {
        if (!ultimaChiave.isEmpty() && m_voci.at(i).chiave == ultimaChiave) {
            riga = i;
            break;
        }
    }
    if (riga >= 0)
        tipoListView->setCurrentIndex(m_modello->index(riga, 1));
    tipoListView->selectionModel()->blockSignals(false);
    tipoListView->blockSignals(bloccati);
    if (riga >= 0)
        CmSelChangeTipo(m_modello->index(riga, 1));
}

const DlgImportaFile::Voce *DlgImportaFile::VoceCorrente() const
{
    const QModelIndex corrente = tipoListView->currentIndex();
    if (!corrente.isValid() || corrente.row() >= m_voci.size())
        return nullptr;
    return &m_voci.at(corrente.row());
}

QString DlgImportaFile::Chiave2(const Voce &voce) const
{
    QString chiave = QStringLiteral("TIPOSEL")
                     + QString::number(qint64(tipoBase) * 100000 + Codice(voce.chiave));
    if (!voce.fileScript.isEmpty())
        chiave += QFileInfo(voce.fileScript).fileName();
    return chiave;
}

void DlgImportaFile::CmSelChangeTipo(const QModelIndex &index)
{
    const Voce *voce =
        index.isValid() && index.row() < m_voci.size() ? &m_voci.at(index.row()) : nullptr;
    const bool mostraFile = voce && voce->mostraFile;
    const bool mostraUtf8 = voce && voce->mostraUtf8;
    const bool mostraAppunti = voce && voce->mostraClipboard;
    if (voce) {
        tipoRisultato = Codice(voce->chiave);
        filtroFile = voce->filtro;
        fileScript = voce->fileScript;
    }
    fileNameGroupBox->setVisible(mostraFile);
    fileNameLineEdit->setVisible(mostraFile);
    fileNameBrowseButton->setVisible(mostraFile);
    Utf8CheckBox->setVisible(mostraUtf8);
    useClipboardCheckBox->setVisible(mostraAppunti);

    if (voce) {
        const QString chiave2 = Chiave2(*voce);
        QString testo;
        m_righe.GetValoreChiavi(testo, m_idDialogo, chiave2, kNomeFile);
        fileNameLineEdit->setText(testo);
        QString valore;
        m_righe.GetValoreChiavi(valore, m_idDialogo, chiave2, kUtf8);
        utf8 = valore.toInt() != 0;
        valore.clear();
        m_righe.GetValoreChiavi(valore, m_idDialogo, chiave2, kAppunti);
        usaClipboard = valore.toInt() != 0;
        const bool bloccato = useClipboardCheckBox->blockSignals(true);
        Utf8CheckBox->setChecked(utf8);
        useClipboardCheckBox->setChecked(usaClipboard);
        useClipboardCheckBox->blockSignals(bloccato);
    }
    const bool conFile = !usaClipboard;
    fileNameGroupBox->setEnabled(conFile);
    fileNameLineEdit->setEnabled(conFile);
    fileNameBrowseButton->setEnabled(conFile);
    Utf8CheckBox->setEnabled(conFile);
}

bool DlgImportaFile::LeggiDatiDialog()
{
    KorCartella *cartella = m_conta ? m_conta->GetCartella() : nullptr;
    nomeFile = NomeDaDocumento(cartella, fileNameLineEdit->text().trimmed());
    filtroFile.clear();
    tipoRisultato = 0;
    const Voce *voce = VoceCorrente();
    if (voce) {
        chiaveRisultato = voce->chiave;
        tipoRisultato = Codice(voce->chiave);
        filtroFile = voce->filtro;
        fileScript = voce->fileScript;
    }
    utf8 = Utf8CheckBox->isChecked();
    usaClipboard = useClipboardCheckBox->isChecked();
    if (voce) {
        const QString chiave2 = Chiave2(*voce);
        m_righe.ScriviValoreChiavi(nomeFile, m_idDialogo, chiave2, kNomeFile);
        m_righe.ScriviValoreChiavi(
            utf8 ? QStringLiteral("1") : QStringLiteral("0"), m_idDialogo, chiave2, kUtf8);
        m_righe.ScriviValoreChiavi(usaClipboard ? QStringLiteral("1") : QStringLiteral("0"),
                                   m_idDialogo,
                                   chiave2,
                                   kAppunti);
    }
    return usaClipboard || !nomeFile.isEmpty();
}

void DlgImportaFile::CmOk()
{
    if (!LeggiDatiDialog()) {
        ToolMgr::GetDialoghi()->informationMsg(AppMsg(AppMsg::ERR_MANCANOMEFILE));
        return;
    }
    KorCartella *cartella = m_conta ? m_conta->GetCartella() : nullptr;
    RigaList *righe = RigheDocumento();
    const Voce *voce = VoceCorrente();
    if (righe && cartella) {
        if (voce && righe->SetValoreChiavi(m_righe, m_idDialogo, Chiave2(*voce), QString()))
            cartella->SetModificata(true);
        righe->ScriviValoreChiavi(QString::number(tipoBase), m_idDialogo, kUltimoTipo, QString());
        righe->ScriviValoreChiavi(
            chiaveRisultato, m_idDialogo, kUltimoRisultato, QString::number(tipoBase));
        cartella->TabellaImpostazioni()->NotifyViewResetTable();
    }
    accept();
}

void DlgImportaFile::CmButtonSfoglia()
{
    LeggiDatiDialog();
    KorCartella *cartella = m_conta ? m_conta->GetCartella() : nullptr;
    const QString inizio = cartella ? cartella->GetPercorsoAssoluto(fileNameLineEdit->text())
                                    : fileNameLineEdit->text();
    const QString scelto = ToolMgr::GetDialoghi()->getOpenFileName(
        AppText(AppText::CAPTION_APRI_FILE).GetTextProgramma(), inizio, filtroFile);
    if (scelto.isEmpty())
        return;
    fileNameLineEdit->setText(NomeDaDocumento(cartella, scelto));
}

void DlgImportaFile::CmUseClipboard(int)
{
    LeggiDatiDialog();
    CmSelChangeTipo(tipoListView->currentIndex());
}

void DlgImportaFile::EvListaTipoImportazioneChanged(int currentIndex)
{
    if (currentIndex < 0 || currentIndex >= m_modelloTipi->rowCount())
        return;
    tipoBase = m_modelloTipi->item(currentIndex)->data(Qt::UserRole).toInt();
    AggiornaDatiDialog();
}

void DlgImportaFile::CmGestisciFiltri()
{
    ICatalogoFiltriImporta *catalogo = ICatalogoFiltriImporta::Get();
    if (!catalogo)
        return;
    const Voce *voce = VoceCorrente();
    catalogo->GestisciFiltri(tipoBase, m_conta, voce ? voce->fileScript : QString(), this);
    AggiornaDatiDialog();
}

void DlgImportaFile::helpRequested()
{
    const Voce *voce = VoceCorrente();
    if (voce && Codice(voce->chiave) == 51 && !voce->helpId.isEmpty()) {
        ApriHelpTopic(voce->helpId + QStringLiteral("::DlgImportaFile"));
        return;
    }
    DlgBase::helpRequested();
}
