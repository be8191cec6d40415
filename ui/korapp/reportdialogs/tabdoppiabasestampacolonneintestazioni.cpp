/*
 * Edits the three header texts and two flags of a report column. Each row joins a combo box, a
 * line edit and a pointer to its header string in the column, so writing through the row changes
 * the column directly. The line edit holds the full value even when hidden behind a keyword, and
 * LeggiDatiDialog therefore reads the edits and not the combo boxes. A new choice in a combo box
 * goes through CambioTipo, which saves the page, changes one header and reloads.
 */
#include "ui/korapp/reportdialogs/tabdoppiabasestampacolonneintestazioni.h"

#include "base/table/korpairmodel.h"
#include "korapp/contbase/report/colonnareport.h"
#include "system/contcampo.h"
#include "ui_tabdoppiabasestampacolonneintestazioni.h"

#include <QSignalBlocker>

namespace {

// Stands for a free text; never stored.
QString ChiaveTesto()
{
    return QStringLiteral("<text>");
}

// Decides whether a header is shown as a list choice or as free text; any string that is not
// exactly one of these three counts as text, including an empty one.
bool IsParolaChiave(const QString &testo)
{
    return testo == ColonnaReport::IntestazioneNessuna()
           || testo == ColonnaReport::IntestazioneNomeColonna()
           || testo == ColonnaReport::IntestazionePeriodo();
}

ContCampo Voce(const QString &chiave, const QString &testo)
{
    ContCampo voce;
    voce.SetValore(1, chiave);
    voce.SetValore(3, testo);
    return voce;
}

} // namespace

TabDoppiabaseStampaColonneIntestazioni::TabDoppiabaseStampaColonneIntestazioni(
    ColonnaReport *colonna, QWidget *parent)
    : TabWidgetBase(parent)
    , ui(std::make_unique<Ui::TabDoppiabaseStampaColonneIntestazioni>())
    , colonna(colonna)
{
    ui->setupUi(this);
    // Must come before the loop, which fills each row's model from listaTipi.
    CreaListaTipi();
    QComboBox *combo[] = {ui->header1ComboBox, ui->header2ComboBox, ui->header3ComboBox};
    QLineEdit *edit[] = {ui->header1LineEdit, ui->header2LineEdit, ui->header3LineEdit};
    QString *intestazioni[] = {
        &colonna->intestazione1, &colonna->intestazione2, &colonna->intestazione3};
    for (int i = 0; i < 3; ++i) {
        auto *modello = new KorPairModel(this);
        combo[i]->setModel(modello);
        // Shows the second model column, the readable text, instead of the key.
        combo[i]->setModelColumn(1);
        modello->korFillListaCc(listaTipi);
        righe[i] = {combo[i], edit[i], modello, intestazioni[i]};
    }
    connect(ui->header1ComboBox,
            qOverload<int>(&QComboBox::currentIndexChanged),
            this,
            &TabDoppiabaseStampaColonneIntestazioni::EvSelChange_ComboBox1);
    connect(ui->header2ComboBox,
            qOverload<int>(&QComboBox::currentIndexChanged),
            this,
            &TabDoppiabaseStampaColonneIntestazioni::EvSelChange_ComboBox2);
    connect(ui->header3ComboBox,
            qOverload<int>(&QComboBox::currentIndexChanged),
            this,
            &TabDoppiabaseStampaColonneIntestazioni::EvSelChange_ComboBox3);
    AggiornaDatiDialog();
}

TabDoppiabaseStampaColonneIntestazioni::~TabDoppiabaseStampaColonneIntestazioni() = default;

void TabDoppiabaseStampaColonneIntestazioni::CreaListaTipi()
{
    listaTipi = ListaContCampo();
    // Has to stay first: AggiornaDatiDialog falls back to index 0 when a keyword is not in the
    // list.
    listaTipi.Aggiungi(Voce(ColonnaReport::IntestazioneNessuna(), tr("None")));
    listaTipi.Aggiungi(
        Voce(ColonnaReport::IntestazioneNomeColonna(),
             tr("Column Name") + QStringLiteral(" [") + colonna->nomeColonna + QLatin1Char(']')));
    // The period is offered for ordinary columns, but not for the account, description and text
    // columns named here.
    const QString &id = colonna->idColonna;
    if (id != QLatin1String("VIRTUAL_ACCOUNT") && id != QLatin1String("VIRTUAL_DESCRIPTION")
        && !id.startsWith(ColonnaReport::PrefissoColonnaTesto(), Qt::CaseSensitive))
        listaTipi.Aggiungi(Voce(ColonnaReport::IntestazionePeriodo(), tr("Period")));
    listaTipi.Aggiungi(Voce(ChiaveTesto(), tr("Text")));
}

void TabDoppiabaseStampaColonneIntestazioni::AggiornaDatiDialog()
{
    // Without the blockers, setCurrentIndex below would emit currentIndexChanged and run
    // CambioTipo, which calls this method again. They end with the method, so later choices by the
    // user are noticed.
    const QSignalBlocker blocco1(ui->header1ComboBox);
    const QSignalBlocker blocco2(ui->header2ComboBox);
    const QSignalBlocker blocco3(ui->header3ComboBox);
    for (const Riga &riga : righe) {
        const QString &testo = *riga.intestazione;
        riga.edit->setText(testo);
        // "<period>" hides the edit and selects "Period"; a header such as "Total" shows the edit
        // and selects "Text".
        const bool chiave = IsParolaChiave(testo);
        riga.edit->setVisible(!chiave);
        // A keyword the list does not offer shows "None"; the hidden edit keeps it.
        const int indice = riga.modello->korFindRowFromKey(chiave ? testo : ChiaveTesto());
        riga.combo->setCurrentIndex(indice >= 0 ? indice : 0);
    }
    ui->visibleCheckBox->setChecked(colonna->visibile);
    ui->onlyTotalCheckBox->setChecked(colonna->stampaSoloTotale);
}

bool TabDoppiabaseStampaColonneIntestazioni::LeggiDatiDialog()
{
    bool periodo = false;
    for (const Riga &riga : righe) {
        *riga.intestazione = riga.edit->text();
        // One row with the period keyword is enough to set the flag, whatever the other two hold.
        periodo = periodo || *riga.intestazione == ColonnaReport::IntestazionePeriodo();
    }
    colonna->visualizzaTestoPeriodo = periodo;
    colonna->visibile = ui->visibleCheckBox->isChecked();
    colonna->stampaSoloTotale = ui->onlyTotalCheckBox->isChecked();
    return true;
}

void TabDoppiabaseStampaColonneIntestazioni::CambioTipo(int indiceRiga)
{
    // Texts typed in the other rows survive the refill.
    LeggiDatiDialog();
    const Riga &riga = righe[indiceRiga];
    QString chiave;
    const int scelta = riga.combo->currentIndex();
    // An empty combo selection leaves the key empty and is then treated like "Text": the header is
    // cleared and a blank edit appears.
    if (scelta >= 0) {
        QString testo;
        riga.modello->korGetPair(scelta, chiave, testo);
    }
    *riga.intestazione = IsParolaChiave(chiave) ? chiave : QString();
    // Reloading shows or hides the edit for the new kind and puts the new value in it, which the
    // next LeggiDatiDialog would otherwise overwrite with the old text.
    AggiornaDatiDialog();
}

void TabDoppiabaseStampaColonneIntestazioni::EvSelChange_ComboBox1()
{
    CambioTipo(0);
}

void TabDoppiabaseStampaColonneIntestazioni::EvSelChange_ComboBox2()
{
    CambioTipo(1);
}

void TabDoppiabaseStampaColonneIntestazioni::EvSelChange_ComboBox3()
{
    CambioTipo(2);
}
