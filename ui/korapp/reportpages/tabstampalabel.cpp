/*
 * Moves the label-printing choices between a StruStampaEtichette record and the page's widgets.
 * AggiornaDatiDialog loads the record and fills the table and format combos, and LeggiDatiDialog
 * writes the choices back. Both combos show text from a KorPairModel, while the code works with
 * the row's key: a table id or a format name. Start positions count from 1 on screen and from 0 in
 * the record. InizioValido is the shared test behind ValuesValid, ValuesErrors and
 * LeggiDatiDialog, and it depends on m_formati having been loaded for the application.
 */
#include "ui/korapp/reportpages/tabstampalabel.h"

#include "base/document/formatoetichette.h"
#include "base/document/korcartella.h"
#include "base/document/strustampaetichette.h"
#include "base/services/flexmsg.h"
#include "base/services/ifinestredocumento.h"
#include "base/services/koraction.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/korpairmodel.h"
#include "ui/dialog/iparametrieditor.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui_tabstampalabel.h"

#include <QSignalBlocker>
#include <QWidget>

namespace {

// Tables that never take labels: the document's settings and its layout.
constexpr int kTabellaEsclusa1 = 50;
constexpr int kTabellaEsclusa2 = 1000;

// Selects the row with this key. A key that is not in the model, such as a table since deleted,
// falls back to row 0, and an empty model leaves the combo without a selection (-1).
void Seleziona(QComboBox *combo, const KorPairModel *modello, const QString &chiave)
{
    const int riga = modello->korFindRowFromKey(chiave);
    combo->setCurrentIndex(riga >= 0 ? riga : (modello->rowCount() > 0 ? 0 : -1));
}

} // namespace

TabStampaLabel::TabStampaLabel(KorAction *applicazione,
                               StruStampaEtichette *parametri,
                               QWidget *parent)
    : TabWidgetBase(parent)
    , m_ui(std::make_unique<Ui::TabStampaLabel>())
    , m_applicazione(applicazione)
    , m_parametri(parametri)
{
    m_ui->setupUi(this);
    m_modelloTabelle = new KorPairModel(this);
    m_modelloFormati = new KorPairModel(this);
    m_ui->tableComboBox->setModel(m_modelloTabelle);
    m_ui->tableComboBox->setModelColumn(1);
    m_ui->labelFormatComboBox->setModel(m_modelloFormati);
    m_ui->labelFormatComboBox->setModelColumn(1);
    connect(m_ui->tableComboBox,
            QOverload<int>::of(&QComboBox::currentIndexChanged),
            this,
            [this](int) { TabDatiIdChanged(); });
    connect(m_ui->labelFormatButton, &QPushButton::clicked, this, [this] { CmdModificaFormati(); });
    AggiornaDatiDialog();
}

TabStampaLabel::~TabStampaLabel() = default;

void TabStampaLabel::AggiornaDatiDialog()
{
    if (!m_parametri)
        return;
    const StruStampaEtichette &p = *m_parametri;
    // The minimum of 1 matters to LeggiDatiDialog, which subtracts 1 from both start positions:
    // the record never gets a negative start.
    for (QSpinBox *spin : {m_ui->copiesCountSpinBox,
                           m_ui->startPosHorizontalSpinBox,
                           m_ui->startPosVerticalSpinBox}) {
        spin->setMinimum(1);
        spin->setValue(1);
    }
    m_ui->selectedRowsOnlyCheckBox->setChecked(p.usaIntervallo);
    // -1 marks an unset end of the range. Rows 3 to 7 with table id 0 enable the box; the same
    // rows with table id 12 disable it, because the selection belongs to the current table.
    m_ui->selectedRowsOnlyCheckBox->setEnabled(p.daRiga != -1 && p.aRiga != -1
                                               && p.tabDatiIdEtichette <= 0);
    m_ui->warnTextExceedLabelCheckBox->setChecked(p.warnError);
    CreaListaTabelle();
    if (m_applicazione) {
        // The formats must be loaded first: both the fallback name and the combo's list come from
        // m_formati.
        m_applicazione->InitPreferitiFormatiEtichette(m_formati);
        const QString nome = p.nomeFormatoSelezionato.isEmpty() ? m_formati.GetNomeInUso()
                                                                : p.nomeFormatoSelezionato;
        CreaListaFormati(m_formati, nome);
    }
}

void TabStampaLabel::CreaListaTabelle()
{
    KorCartella *cartella = m_applicazione ? m_applicazione->GetCartella() : nullptr;
    if (!cartella)
        return;
    m_tabelle = ListaContCampo();
    // This entry gets a text but no id. TabDatiIdChanged recognises it by its empty key, and
    // toInt() turns that key into 0.
    ContCampo corrente;
    corrente.SetValore(3, tr("(Current)"));
    m_tabelle.Aggiungi(corrente);
    for (KDTabDati *tabella : cartella->GetListaDataUnit(false, false)) {
        const int id = tabella->GetId();
        if (!tabella->IsVisibile() || id == kTabellaEsclusa1 || id == kTabellaEsclusa2)
            continue;
        ContCampo voce;
        voce.SetInt(1, id);
        voce.SetValore(3, tabella->GetNome());
        m_tabelle.Aggiungi(voce);
    }
    // Stays in force to the end of the method, so neither the fill nor the selection below
    // announces a table the user did not choose.
    const QSignalBlocker blocco(m_ui->tableComboBox);
    m_modelloTabelle->korFillListaCc(m_tabelle);
    // An id of 0 or -1 matches no listed table, so Seleziona falls back to row 0, which is
    // "(Current)" because it was added first.
    Seleziona(m_ui->tableComboBox,
              m_modelloTabelle,
              QString::number(m_parametri ? m_parametri->tabDatiIdEtichette : -1));
}

void TabStampaLabel::CreaListaFormati(const IPreferiti &formati, const QString &nome)
{
    m_modelloFormati->korClear();
    for (const QString &voce : formati.GetListaNomi())
        m_modelloFormati->korAddPair(voce, voce);
    Seleziona(m_ui->labelFormatComboBox, m_modelloFormati, nome);
}

QString TabStampaLabel::ChiaveFormato() const
{
    const int riga = m_ui->labelFormatComboBox->currentIndex();
    return riga >= 0 ? m_modelloFormati->korGetKey(riga) : QString();
}

// An empty result has two meanings: no row selected, or "(Current)". A caller that must tell them
// apart checks currentIndex() too, as LeggiDatiDialog does.
QString TabStampaLabel::ChiaveTabella() const
{
    const int riga = m_ui->tableComboBox->currentIndex();
    return riga >= 0 ? m_modelloTabelle->korGetKey(riga) : QString();
}

void TabStampaLabel::TabDatiIdChanged()
{
    const QString chiave = ChiaveTabella();
    const bool selezione = m_parametri && m_parametri->daRiga != -1 && m_parametri->aRiga != -1;
    m_ui->selectedRowsOnlyCheckBox->setEnabled(chiave.isEmpty() && selezione);
    emit tabDatiIdChanged(chiave.toInt());
}

void TabStampaLabel::CmdModificaFormati()
{
    if (!m_applicazione)
        return;
    QString nome = ChiaveFormato();
    if (nome.isEmpty())
        return;
    // The document window gives the editor of its label formats.
    auto *finestre = qobject_cast<IGestoreFinestre *>(ToolMgr::GetWindowManager());
    // A missing window manager or document window gives a null pointer down this chain, and the
    // method then ends at the editor check.
    auto *finestra = finestre ? qobject_cast<KorDataWindow *>(
                         finestre->FinestraDocumento(m_applicazione->GetCartella()))
                              : nullptr;
    std::unique_ptr<IParametriEditor> editor(
        finestra ? finestra->PreferitiGetEditor(QStringLiteral("RubricaFormatiEtichette"))
                 : nullptr);
    if (!editor)
        return;
    m_applicazione->InitPreferitiFormatiEtichette(m_formati);
    // When the editor returns false, nothing is saved and the combo keeps its list.
    if (!editor->ModificaParametriConNome(m_formati, nome, this))
        return;
    m_formati.Salva(true);
    CreaListaFormati(m_formati, nome);
}

// Starts from the record's counts and replaces them when the chosen format can be read, so an
// unreadable format leaves usable numbers.
void TabStampaLabel::EtichetteFormato(int &orizzontali, int &verticali) const
{
    orizzontali = m_parametri ? m_parametri->nrLabelOriz : 0;
    verticali = m_parametri ? m_parametri->nrLabelVert : 0;
    const QString nome = ChiaveFormato();
    FormatoEtichette formato;
    if (nome.isEmpty() || !m_formati.LeggiPreferito(nome, formato))
        return;
    orizzontali = formato.nrLabelOriz;
    verticali = formato.nrLabelVert;
}

// With 3 labels across, start 3 passes (2 < 3) and start 4 fails (3 < 3). If a count is 0, no
// start position is valid.
bool TabStampaLabel::InizioValido() const
{
    int orizzontali = 0;
    int verticali = 0;
    EtichetteFormato(orizzontali, verticali);
    return m_ui->startPosVerticalSpinBox->value() - 1 < verticali
           && m_ui->startPosHorizontalSpinBox->value() - 1 < orizzontali;
}

bool TabStampaLabel::ValuesValid()
{
    return InizioValido();
}

ListaErroriTab TabStampaLabel::ValuesErrors()
{
    if (InizioValido())
        return {};
    // The message pane too: it stays behind the modal dialog, the box does not.
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
        messaggi->AggiungiMsgCartella(FlexMsg(FlexMsg::STAMPAE_NOVALINIZIOLABEL),
                                      m_applicazione ? m_applicazione->GetCartella() : nullptr);
    return {ErroreTab(FlexMsg(FlexMsg::STAMPAE_NOVALINIZIOLABEL), QString())};
}

// The copies and the start position reach the record before the check. On an invalid start the
// method posts the message and returns false, leaving the remaining fields as they were.
bool TabStampaLabel::LeggiDatiDialog()
{
    if (!m_parametri)
        return false;
    StruStampaEtichette &p = *m_parametri;
    p.copie = m_ui->copiesCountSpinBox->value();
    p.etichettaInizio = m_ui->startPosHorizontalSpinBox->value() - 1;
    p.rigaInizio = m_ui->startPosVerticalSpinBox->value() - 1;
    if (!InizioValido()) {
        if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
            messaggi->AggiungiMsgCartella(FlexMsg(FlexMsg::STAMPAE_NOVALINIZIOLABEL),
                                          m_applicazione ? m_applicazione->GetCartella() : nullptr);
        return false;
    }
    p.usaIntervallo = m_ui->selectedRowsOnlyCheckBox->isChecked();
    p.warnError = m_ui->warnTextExceedLabelCheckBox->isChecked();
    p.nomeFormatoSelezionato = ChiaveFormato();
    // -1 stands for no selected row and 0 for "(Current)". The key is empty in both cases, so the
    // index has to decide.
    p.tabDatiIdEtichette = m_ui->tableComboBox->currentIndex() >= 0 ? ChiaveTabella().toInt() : -1;
    return true;
}
