/*
 * Builds the Italy menu of an accounting window and runs its fiscal reports. AggiornaMenu creates
 * the actions once, keeps them as children of the menu and, on each update, puts back those that
 * suit the current document. The VAT reports and the taxpayer data go through ApriReport to the
 * window's own command. The journal takes a longer way: it chooses a stored composition, builds a
 * table from it and shows that table in the window.
 */
#include "ui/korapp/apps/menuaddonsitalia.h"

#include "base/document/ipreferiti.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/singleentryjournal_param.h"
#include "korapp/contbase/selection/singleentryjournalbuilder.h"
#include "korapp/reportivaitalia/daticontribuente.h"
#include "ui/dialog/actionpreferiti.h"
#include "ui/dialog/iparametrieditor.h"
#include "ui/tablepage/tabdatiview.h"

#include <QAction>
#include <QMenu>

#include <memory>

MenuAddonsItalia::MenuAddonsItalia(KorDataWindow *finestra, QWidget *parent)
    : MenuAddonsResource(
        tr("Italy"), QStringLiteral(":/korvel/korapp/reportivaitalia"), finestra, parent)
{}

void MenuAddonsItalia::retranslateUi()
{
    setTitle(tr("Italy"));
}

ContBase *MenuAddonsItalia::ContaDoppia() const
{
    KorDataWindow *finestra = GetFinestra();
    auto *conta = finestra ? qobject_cast<ContBase *>(finestra->GetApplicazione()) : nullptr;
    return conta && conta->IsContDoppia() ? conta : nullptr;
}

bool MenuAddonsItalia::IsDisponibile() const
{
    return ContaDoppia() != nullptr;
}

void MenuAddonsItalia::AggiornaMenu()
{
    // Actions are taken out but kept for the next update. Separators are deleted because
    // addSeparator creates new ones each time, and they would otherwise pile up as children of the
    // menu. actions() returns its own list, so removing entries does not disturb the loop.
    for (QAction *azione : actions()) {
        removeAction(azione);
        if (azione->isSeparator())
            delete azione;
    }
    KorDataWindow *finestra = GetFinestra();
    auto *conta = finestra ? qobject_cast<ContBase *>(finestra->GetApplicazione()) : nullptr;
    // Without an accounting document the menu stays empty, as the old entries are already out.
    if (!conta)
        return;
    if (!m_azioneGiornale)
        m_azioneGiornale =
            new ActionPreferiti(finestra, SingleEntryJournal_Param::IdPreferiti(), this);
    m_azioneGiornale->setText(QStringLiteral("&Libro giornale..."));
    // This one pointer stands for the whole group: the four actions and the submenu are created
    // together, so they are either all null or all set.
    if (!m_azioneRegistri) {
        // A menu drops every connection of an action to itself when the action
        // leaves it: the actions are their own receivers.
        const auto azione = [this](const char *testo, bool (MenuAddonsItalia::*comando)()) {
            auto *a = new QAction(QString::fromLatin1(testo), this);
            // The captured menu is also the parent of the action, so the action is deleted along
            // with it. The bool returned by the command is dropped.
            connect(a, &QAction::triggered, a, [this, comando] { (this->*comando)(); });
            return a;
        };
        m_azioneRegistri =
            azione("&Registri iva...", &MenuAddonsItalia::ReportIvaItaliaRegistriIva);
        m_azioneTotali = azione("&Totali...", &MenuAddonsItalia::ReportIvaItaliaCFTotali);
        m_azioneAliquote =
            azione("Riepilo&go aliquote IVA...", &MenuAddonsItalia::ReportIvaItaliaCFDettaglio);
        m_azioneContribuente =
            azione("&Dati contribuente...", &MenuAddonsItalia::ReportIvaItaliaDatiContribuente);
        m_menuClientiFornitori = new QMenu(QStringLiteral("&Clienti/fornitori"), this);
        m_menuClientiFornitori->addAction(m_azioneTotali);
        m_menuClientiFornitori->addAction(m_azioneAliquote);
    }
    // The VAT entries need a double-entry accounting with VAT. With it the order is registers,
    // customers and suppliers, journal, separator, taxpayer data, separator; without it only the
    // journal is added.
    const bool conIva = conta->IsContDoppia() && conta->GetDatiBaseConta().conIva;
    if (conIva) {
        addAction(m_azioneRegistri);
        addMenu(m_menuClientiFornitori);
    }
    addAction(m_azioneGiornale);
    if (conIva) {
        addSeparator();
        addAction(m_azioneContribuente);
        addSeparator();
    }
}

// Common path of the four slots below; they differ only in the id. The result is false without a
// double-entry accounting, otherwise it is what the window's command returns.
bool MenuAddonsItalia::ApriReport(const QString &idPreferito)
{
    KorDataWindow *finestra = GetFinestra();
    // The window runs the command: the report's dialog on the composition
    // "__default__", then its preview (the taxpayer data: its dialog).
    return ContaDoppia() && finestra
           && finestra->PreferitiVisualizza(idPreferito, QStringLiteral("__default__"), 1);
}

bool MenuAddonsItalia::ReportIvaItaliaCFTotali()
{
    return ApriReport(QStringLiteral("REPORTIVAITALIA_TOTALICLIENTIFORNITORI"));
}

bool MenuAddonsItalia::ReportIvaItaliaCFDettaglio()
{
    return ApriReport(QStringLiteral("REPORTIVAITALIA_DETTAGLIOCLIENTIFORNITORI"));
}

bool MenuAddonsItalia::ReportIvaItaliaDatiContribuente()
{
    return ApriReport(DatiContribuente::IdPreferiti());
}

bool MenuAddonsItalia::ReportIvaItaliaRegistriIva()
{
    return ApriReport(QStringLiteral("REPORTIVAITALIA_REGISTRIIVA"));
}

bool MenuAddonsItalia::ReportIvaItaliaLibroGiornale(const QString &nomePreferito,
                                                    VisualizzaFlags flag)
{
    ContBase *conta = ContaDoppia();
    // Past this check the window is not null either, because ContaDoppia reached the document
    // through it.
    if (!conta)
        return false;
    KorDataWindow *finestra = GetFinestra();
    IPreferiti preferiti;
    conta->GetPreferitoSingleEntryJournal(preferiti);
    QString nome = nomePreferito;
    // The flag is a set of bits: 1 opens the settings, 2 restores the position, and 3 does both.
    if (flag & 1) {
        const std::unique_ptr<IParametriEditor> editor(
            finestra->PreferitiGetEditor(SingleEntryJournal_Param::IdPreferiti()));
        if (!editor)
            return false;
        // Declared after the editor and therefore destroyed before it, so the pointers it was
        // given stay valid for its whole life. It must exist before the dialog runs.
        ModificheApplicateConnector connettore(&preferiti, editor.get(), finestra);
        if (!editor->ModificaParametriConNome(preferiti, nome, this))
            return false;
    } else {
        // Without the dialog, a stored name still becomes the last selected one; an unknown name
        // leaves the selection as it was.
        if (preferiti.EsistePreferitoNome(nome))
            preferiti.SetUltimoSelezionato(nome);
        preferiti.Salva(false);
    }
    SingleEntryJournal_Param parametri;
    preferiti.LeggiPreferito(nome, parametri);
    // The builder receives the address of the parameters, so they must be read before this line
    // and outlive it.
    SingleEntryJournalBuilder costruttore(conta, &parametri);
    KDTabDati *tabella = costruttore.CreaTabella();
    // No table still counts as a completed command; false is returned when there is no
    // double-entry accounting, no editor or the user cancels.
    if (!tabella)
        return true;
    // Records on the table which composition produced it.
    tabella->SetPreferitoCorrente(preferiti.GetId(), nome);
    tabella->SetSolaLettura(true);
    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    // Each row of the base list is protected too, besides the read-only flag of the table.
    for (int i = 0; i < righe.Count(); ++i)
        righe.At(i).protezione = 1;
    if (TabDatiView *pagina = finestra->ShowKorDataUnit(tabella, -1, 0)) {
        if (flag & 2)
            pagina->RipristinaPosizione();
    }
    return true;
}
