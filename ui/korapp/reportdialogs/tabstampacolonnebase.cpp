/*
 * Builds a page of column check boxes from static tables and keeps the record's column list in
 * step with them. The constructor creates the requested groups, which fills m_voci, then connects
 * the boxes and ticks them from the list. From then on a toggle goes through CmImpostaColonna,
 * which adds or removes the column at once and emits listaColonneChanged if the list changed. The
 * advanced dialog edits a copy of the list; when it is accepted, the copy replaces the record's
 * list and the boxes are refreshed from it.
 */
#include "ui/korapp/reportdialogs/tabstampacolonnebase.h"

#include "base/document/korcartella.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/listacolonnereport.h"
#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "ui/korapp/reportdialogs/dlgdoppiabasestampacolonnelista.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <vector>

namespace {

// The first three are group ids, compared with grColonna of the record's columns; the fourth is a
// column id that gets special treatment throughout this class.
const QString kBilancio = QStringLiteral("BALANCE");
const QString kContoEconomico = QStringLiteral("PL");
const QString kNote = QStringLiteral("NOTES");
const QString kValutaEstera = QStringLiteral("ACTUAL_FOREIGNCURRENCY");

// A predefined column's check box and its place in its group's grid.
struct Posto
{
    // Matched against Casella::nome to decide whether a page gets this box, and then used as its
    // object name. A spelling that differs from the page's own list leaves the box out without any
    // message.
    const char *nome;
    const char *testo;
    // Not unique across the tables: "ACTUAL" occurs in both the balance sheet and the profit and
    // loss table, so a column is identified by this id together with its group.
    const char *idColonna;
    int riga;
    int colonna;
};

// The balance sheet's foreign-currency box stands in row 2 with its combo box.
constexpr Posto kPostiBilancio[] = {
    {"bsAccountNumberCheckBox", "Account numbers", "VIRTUAL_ACCOUNT", 0, 0},
    {"bsCurrentCheckBox", "Current", "ACTUAL", 1, 0},
    {"bsPercCheckBox", "% of row", "ACTUAL_ROWPERCENTAGE", 1, 1},
    {"bsForeignCurCheckBox", "Foreign currency", "ACTUAL_FOREIGNCURRENCY", 2, 0},
    {"bsOpeningCheckBox", "Opening", "ACTUAL_OPENING", 3, 0},
    {"bsBudgetCheckBox", "Budget", "BUDGET", 4, 0},
    {"bsBudgetChangeCheckBox", "Difference", "BUDGET_DIFF_ACTUAL", 4, 1},
    {"bsBudgetPercCheckBox", "% Difference", "BUDGET_DIFFPERC_ACTUAL", 4, 2},
    {"bsPrevCheckBox", "Previous period", "ACTUAL_PREVPERIOD", 5, 0},
    {"bsPrevChangeCheckBox", "Difference", "ACTUAL_DIFF_PREVPERIOD", 5, 1},
    {"bsPrevPercCheckBox", "% Difference", "ACTUAL_DIFFPERC_PREVPERIOD", 5, 2},
    {"bsPrevYearCheckBox", "Previous year", "ACTUAL_PREVYEAR", 6, 0},
    {"bsPrevYearChangeCheckBox", "Difference", "ACTUAL_DIFF_PREVYEAR", 6, 1},
    {"bsPrevYearPercCheckBox", "% Difference", "ACTUAL_DIFFPERC_PREVYEAR", 6, 2},
};

// The rows are numbered separately from the balance sheet's. With no foreign-currency or opening
// row here, the budget boxes stand in row 2 instead of row 4.
constexpr Posto kPostiContoEconomico[] = {
    {"plAccountNumberCheckBox", "Account numbers", "VIRTUAL_ACCOUNT", 0, 0},
    {"plCurrentCheckBox", "Current", "ACTUAL", 1, 0},
    {"plPercCheckBox", "% of row", "ACTUAL_ROWPERCENTAGE", 1, 1},
    {"plBudgetCheckBox", "Budget", "BUDGET", 2, 0},
    {"plBudgetChangeCheckBox", "Difference", "BUDGET_DIFF_ACTUAL", 2, 1},
    {"plBudgetPercCheckBox", "% Difference", "BUDGET_DIFFPERC_ACTUAL", 2, 2},
    {"plPrevCheckBox", "Previous period", "ACTUAL_PREVPERIOD", 3, 0},
    {"plPrevChangeCheckBox", "Difference", "ACTUAL_DIFF_PREVPERIOD", 3, 1},
    {"plPrevPercCheckBox", "% Difference", "ACTUAL_DIFFPERC_PREVPERIOD", 3, 2},
    {"plPrevYearCheckBox", "Previous year", "ACTUAL_PREVYEAR", 4, 0},
    {"plPrevYearChangeCheckBox", "Difference", "ACTUAL_DIFF_PREVYEAR", 4, 1},
    {"plPrevYearPercCheckBox", "% Difference", "ACTUAL_DIFFPERC_PREVYEAR", 4, 2},
    {"plYtdCheckBox", "Year-to-date", "ACTUAL_YTD", 5, 0},
};

constexpr Posto kPostiNote[] = {
    {"notesDescriptionCheckBox", "Description", "VIRTUAL_DESCRIPTION", 0, 0},
};

// The translatable texts, for the translation tools: the pages translate
// them in their own contexts.
[[maybe_unused]] constexpr const char *kTestiPagine[] = {
    QT_TRANSLATE_NOOP("TabDoppiabaseStampaColonneDefault", "&Budget"),
    QT_TRANSLATE_NOOP("TabDoppiabaseStampaColonneDefault", "Only foreign currency amounts"),
    QT_TRANSLATE_NOOP("TabDoppiabaseStampaColonneDefault", "All amounts"),
};

} // namespace

// The context pointer is kept, not its text, and CreaGruppo uses it for translations, so it must
// stay valid, as a string literal does. The groups are bit flags that can be combined: 3 gives the
// balance sheet and the profit and loss statement, without notes.
TabStampaColonneBase::TabStampaColonneBase(ContBase *conta,
                                           ReportBilancioPerGruppi_Parametri *parametri,
                                           const char *contesto,
                                           int gruppi,
                                           const QList<Casella> &caselle,
                                           QWidget *parent)
    : TabWidgetBase(parent)
    , m_conta(conta)
    , m_parametri(parametri)
    , m_contesto(contesto)
    , m_gruppi(gruppi)
    , m_caselle(caselle)
{
    setObjectName(QLatin1String(contesto));
    setWindowTitle(QCoreApplication::translate(contesto, "Columns"));
    auto *layout = new QVBoxLayout(this);
    if (gruppi & Bilancio)
        layout->addWidget(
            CreaGruppo(Bilancio, QCoreApplication::translate(contesto, "Balance sheet")));
    if (gruppi & ContoEconomico)
        layout->addWidget(CreaGruppo(
            ContoEconomico, QCoreApplication::translate(contesto, "Profit and loss statement")));
    if (gruppi & Note)
        layout->addWidget(CreaGruppo(Note, QCoreApplication::translate(contesto, "Notes")));
    layout->addStretch(1);

    // This loop needs the groups to exist already, because CreaGruppo fills m_voci. The boxes are
    // connected before the first fill, so AggiornaDatiDialog has to block their signals even then.
    for (const Voce &voce : qAsConst(m_voci)) {
        const int numero = voce.numero;
        connect(voce.box, &QCheckBox::toggled, this, [this, numero] { CmImpostaColonna(numero); });
    }
    AggiornaDatiDialog();
}

// Creates one group box with those check boxes of its table that the page offers, followed by a
// row with "More columns" and "Advanced...". It also registers the boxes in m_voci and stores the
// "More columns" box in the member for its group, where ControllaColonneDefiniteUtente finds it.
QGroupBox *TabStampaColonneBase::CreaGruppo(int gruppo, const QString &titolo)
{
    const auto tr = [this](const char *testo) {
        return QCoreApplication::translate(m_contesto, testo);
    };
    auto *box = new QGroupBox(titolo, this);
    auto *griglia = new QGridLayout(box);
    QList<Posto> posti;
    QString idGruppo;
    const char *nomeBox = nullptr;
    const char *nomeAltre = nullptr;
    const char *nomePulsante = nullptr;
    // The slot is chosen together with the group, so a single connect call below serves whichever
    // button is built.
    void (TabStampaColonneBase::*elenco)() = nullptr;
    switch (gruppo) {
    case Bilancio:
        posti = QList<Posto>(std::begin(kPostiBilancio), std::end(kPostiBilancio));
        idGruppo = kBilancio;
        nomeBox = "bsGroupBox";
        nomeAltre = "bcMoreColumnsCheckBox";
        nomePulsante = "bsMoreOptionsPushButton";
        elenco = &TabStampaColonneBase::CmVisualizzaElencoColonneBilancio;
        break;
    case ContoEconomico:
        posti = QList<Posto>(std::begin(kPostiContoEconomico), std::end(kPostiContoEconomico));
        idGruppo = kContoEconomico;
        nomeBox = "plGroupBox";
        nomeAltre = "plMoreColumnsCheckBox";
        nomePulsante = "plMoreOptionsPushButton";
        elenco = &TabStampaColonneBase::CmVisualizzaElencoColonneCE;
        break;
    // Notes are handled here, and so would be a Gruppo value added without a case of its own.
    default:
        posti = QList<Posto>(std::begin(kPostiNote), std::end(kPostiNote));
        idGruppo = kNote;
        nomeBox = "notesGroupBox";
        nomeAltre = "notesMoreColumnsCheckBox";
        nomePulsante = "notesMoreOptionsPushButton";
        elenco = &TabStampaColonneBase::CmVisualizzaElencoColonneNote;
        break;
    }
    box->setObjectName(QLatin1String(nomeBox));
    int righe = 0;
    for (const Posto &posto : qAsConst(posti)) {
        const auto casella =
            std::find_if(m_caselle.cbegin(), m_caselle.cend(), [&](const Casella &c) {
                return qstrcmp(c.nome, posto.nome) == 0;
            });
        // A box that is not offered is skipped, but the others keep the grid positions given in
        // the table.
        if (casella == m_caselle.cend())
            continue;
        QString testo = tr(posto.testo);
        // On this page alone, the balance sheet's budget box gets a keyboard mnemonic; the profit
        // and loss box keeps the plain text.
        if (qstrcmp(posto.nome, "bsBudgetCheckBox") == 0
            && qstrcmp(m_contesto, "TabDoppiabaseStampaColonneDefault") == 0)
            testo = tr("&Budget");
        auto *check = new QCheckBox(testo, box);
        check->setObjectName(QLatin1String(posto.nome));
        griglia->addWidget(check, posto.riga, posto.colonna);
        // One past the lowest row in use. If the last balance sheet row (6) is offered, this ends
        // at 7, and the closing row goes there; with no box offered it stays 0.
        righe = qMax(righe, posto.riga + 1);
        m_voci.append({check, QLatin1String(posto.idColonna), idGruppo, casella->numero});
        // This compares the text, not the pointers, as one side is a QString. The combo box spans
        // columns 1 and 2 beside its check box.
        if (posto.idColonna == kValutaEstera) {
            m_comboValuta = new QComboBox(box);
            m_comboValuta->setObjectName(QStringLiteral("bsForeignComboBox"));
            m_comboValuta->addItems({tr("Only foreign currency amounts"), tr("All amounts")});
            griglia->addWidget(m_comboValuta, posto.riga, 1, 1, 2);
        }
    }
    auto *altre = new QCheckBox(tr("More columns"), box);
    altre->setObjectName(QLatin1String(nomeAltre));
    // The user cannot tick this box; it reports what ControllaColonneDefiniteUtente finds in the
    // list.
    altre->setEnabled(false);
    griglia->addWidget(altre, righe, 0);
    auto *pulsante = new QPushButton(tr("Advanced..."), box);
    pulsante->setObjectName(QLatin1String(nomePulsante));
    griglia->addWidget(pulsante, righe, 2);
    connect(pulsante, &QPushButton::clicked, this, elenco);
    (gruppo == Bilancio         ? m_altreBilancio
     : gruppo == ContoEconomico ? m_altreCE
                                : m_altreNote) = altre;
    return box;
}

// Returns the first match, so the numbers a page gives its boxes must be unique across its groups:
// with a repeated number, toggling the second box would act on the first one's column. The result
// points into m_voci and is null for an unknown number.
const TabStampaColonneBase::Voce *TabStampaColonneBase::TrovaVoce(int numero) const
{
    for (const Voce &voce : m_voci) {
        if (voce.numero == numero)
            return &voce;
    }
    return nullptr;
}

void TabStampaColonneBase::AggiornaDatiDialog()
{
    // While these blockers live, setChecked does not reach CmImpostaColonna. Without them,
    // refreshing the boxes would itself add columns to the list or remove them while it is being
    // shown.
    std::vector<QSignalBlocker> blocchi;
    blocchi.reserve(m_voci.size());
    for (const Voce &voce : qAsConst(m_voci))
        blocchi.emplace_back(voce.box);
    // Disabled first, then enabled again below if the foreign-currency column is visible.
    if (m_comboValuta)
        m_comboValuta->setEnabled(false);
    const ListaColonneReport &lista = m_parametri->parametriColonne;
    for (const Voce &voce : qAsConst(m_voci)) {
        const bool visibile = lista.IsColonnaVisibile(voce.idColonna, voce.gruppo);
        voce.box->setChecked(visibile);
        if (visibile && voce.idColonna == kValutaEstera && m_comboValuta)
            m_comboValuta->setEnabled(true);
    }
    blocchi.clear();
    // Index 1 is "All amounts", the choice that visualizzaImportiDivisaBase stands for. The combo
    // box is not among the blocked widgets, so a change of index is signalled.
    if (m_comboValuta && m_parametri->parametriStile.visualizzaImportiDivisaBase
        && m_comboValuta->count() > 1)
        m_comboValuta->setCurrentIndex(1);
    ControllaColonneDefiniteUtente();
}

bool TabStampaColonneBase::LeggiDatiDialog()
{
    // The column list needs no reading, since the toggles have already changed it. The combo box's
    // choice is not stored here; derived pages reach it through ComboValuta.
    return true;
}

// Applies a toggled box to the list. Ticking bsForeignCurCheckBox, for example, enables the combo
// box, adds ACTUAL_FOREIGNCURRENCY to BALANCE and then adds VIRTUAL_CURRENCY to the same group, so
// listaColonneChanged can be emitted twice for one click.
void TabStampaColonneBase::CmImpostaColonna(int idCheckBoxSelezionato)
{
    const Voce *voce = TrovaVoce(idCheckBoxSelezionato);
    if (!voce)
        return;
    const bool spuntata = voce->box->isChecked();
    if (voce->idColonna == kValutaEstera && m_comboValuta)
        m_comboValuta->setEnabled(spuntata);
    const QString id = voce->idColonna;
    const QString gruppo = voce->gruppo;
    CmImpostaColonna(id, gruppo, spuntata);
    // The currency column follows the foreign-currency amounts.
    if (id == kValutaEstera)
        CmImpostaColonna(QStringLiteral("VIRTUAL_CURRENCY"), gruppo, spuntata);
}

// Adds or updates the column, or removes it, and returns whether the list reported a change. The
// signal depends on the same result, so a request that changes nothing stays silent.
bool TabStampaColonneBase::CmImpostaColonna(const QString &idColonna,
                                            const QString &idGruppo,
                                            bool aggiungi)
{
    ListaColonneReport &lista = m_parametri->parametriColonne;
    bool cambiata = false;
    if (aggiungi) {
        // The language module is null when there is no accounting or it has no folder; the
        // predefined column is then created with that null.
        const LangModule *lingua =
            m_conta && m_conta->GetCartella() ? m_conta->GetCartella()->GetLangModule() : nullptr;
        cambiata = lista.AggiornaColonna(
            ColonnaReport::CreaColonnaPredefinita(idColonna, idGruppo, lingua, true));
    } else {
        cambiata = lista.RimuoviColonna(idColonna, idGruppo);
    }
    if (cambiata)
        emit listaColonneChanged();
    return cambiata;
}

void TabStampaColonneBase::CmVisualizzaElencoColonne(const QString &idGruppo)
{
    // The dialog works on a copy, so cancelling it leaves the record's list as it was.
    ListaColonneReport copia = m_parametri->parametriColonne;
    DlgDoppiabaseStampaColonneLista elenco(m_conta, &copia, idGruppo, this);
    if (elenco.exec() != QDialog::Accepted)
        return;
    m_parametri->parametriColonne = copia;
    // The boxes are refreshed before the signal goes out, so receivers find them in step with the
    // new list. Unlike a toggle, an accepted dialog is signalled even if the list is the same.
    AggiornaDatiDialog();
    emit listaColonneChanged();
}

void TabStampaColonneBase::CmVisualizzaElencoColonneBilancio()
{
    CmVisualizzaElencoColonne(kBilancio);
}

void TabStampaColonneBase::CmVisualizzaElencoColonneCE()
{
    CmVisualizzaElencoColonne(kContoEconomico);
}

void TabStampaColonneBase::CmVisualizzaElencoColonneNote()
{
    CmVisualizzaElencoColonne(kNote);
}

// Ticks "More columns" for a group whose list holds a column without a box on this page. If the
// page offers no plBudgetCheckBox, a BUDGET column in the PL group ticks it; if the page has that
// box, the same column does not.
void TabStampaColonneBase::ControllaColonneDefiniteUtente()
{
    const std::pair<QCheckBox *, QString> gruppi[] = {
        {m_altreBilancio, kBilancio},
        {m_altreCE, kContoEconomico},
        {m_altreNote, kNote},
    };
    for (const auto &[altre, gruppo] : gruppi) {
        // The pointer is null for a group that this page was built without.
        if (!altre)
            continue;
        // The description column is accepted in every group, although only the notes table has a
        // box for it.
        QSet<QString> proprie{QStringLiteral("VIRTUAL_DESCRIPTION")};
        for (const Voce &voce : qAsConst(m_voci)) {
            if (voce.gruppo == gruppo)
                proprie.insert(voce.idColonna);
        }
        bool ulteriori = false;
        for (const ColonnaReport &colonna : m_parametri->parametriColonne.listaColonne) {
            if (colonna.grColonna == gruppo && !proprie.contains(colonna.idColonna)) {
                ulteriori = true;
                break;
            }
        }
        const QSignalBlocker blocco(altre);
        altre->setChecked(ulteriori);
    }
}
