/*
 * Adds the cash file's reports and conversion to the accounting window. A favorite's id selects
 * either the editor of its parameters or the method that shows it, and ids not known here go on to
 * ContaBaseWindow. The two enhanced statements check the dates and then hand a report creator to
 * ReportCon(), while the accounting report passes its editor to ResocontoCon().
 */
#include "ui/korapp/accounting/cassabasewindow.h"

#include "base/document/korcartella.h"
#include "base/document/tipofileapp.h"
#include "korapp/doppiaba/contcassa.h"
#include "ui/dialog/actionpreferiti.h"
#include "ui/docwindow/finestreapp.h"
#include "ui/korapp/accounting/contaeditori.h"
#include "ui/korapp/reportpages/reportsemplicecreator.h"
#include "ui/korapp/reportpages/reportsemplicegruppicreator.h"

CassaBaseWindow::CassaBaseWindow(KorCartella *cartella, QWidget *parent, Qt::WindowFlags flags)
    : ContaBaseWindow(cartella, parent, flags)
{
    setObjectName(QStringLiteral("CassaBaseWindow"));
    // The base constructor can reach only its own CreaMenu(), so the texts of this class need this
    // call.
    CassaBaseWindow::CreaMenu();
}

ContCassa *CassaBaseWindow::GetContCassa() const
{
    // Gives null when the document's application is absent or of another class; the callers test
    // for it.
    return qobject_cast<ContCassa *>(GetApplicazione());
}

void CassaBaseWindow::CreaMenu()
{
    ContaBaseWindow::CreaMenu();
    // The action may be missing, in which case there is no text to set.
    if (ActionPreferiti *a = GetAzionePreferiti(QStringLiteral("ReportEnhancedSemplice")))
        a->setText(tr("&Enhanced statement..."));
    if (ActionPreferiti *a = GetAzionePreferiti(QStringLiteral("ReportEnhancedSempliceGruppiJC")))
        a->setText(tr("E&nhanced statement with groups..."));
}

bool CassaBaseWindow::OpenHelp()
{
    return finestreapp::ApriHelp(this, QStringLiteral("incomeexpense::%1"));
}

IParametriEditor *CassaBaseWindow::PreferitiGetEditor(const QString &id)
{
    ContCassa *cassa = GetContCassa();
    // Without a cash application even the ids listed here fall through to the base class. The
    // editors are made with new and pass to the caller.
    if (cassa && id == QLatin1String("AccountingReport"))
        return new ContCassaProspettoEditor(cassa);
    if (cassa && m_cartella && id == QLatin1String("ReportEnhancedSemplice"))
        return new ReportSempliceCreator(cassa, m_cartella);
    if (cassa && id == QLatin1String("ReportEnhancedSempliceGruppiJC"))
        return new ReportSempliceGruppiCreator(cassa);
    return ContaBaseWindow::PreferitiGetEditor(id);
}

bool CassaBaseWindow::PreferitiVisualizza(const QString &id, const QString &nome, int flag)
{
    // Unlike in PreferitiGetEditor(), a known id never falls back to the base class: false from
    // its method is the final answer.
    if (id == QLatin1String("AccountingReport"))
        return ResocontoVisualizza(nome, flag);
    if (id == QLatin1String("ReportEnhancedSemplice"))
        return BilancioVisualizza(nome, flag);
    if (id == QLatin1String("ReportEnhancedSempliceGruppiJC"))
        return BilancioConGruppiVisualizzaJC(nome, flag);
    return ContaBaseWindow::PreferitiVisualizza(id, nome, flag);
}

bool CassaBaseWindow::BilancioVisualizza(const QString &nomePreferito, int flag)
{
    ContCassa *cassa = GetContCassa();
    // The date check comes last, so it runs only when there is something to report on.
    if (!cassa || !m_cartella || !ControllaDate())
        return false;
    return ReportCon(QSharedPointer<ReportSempliceCreator>::create(cassa, m_cartella),
                     QStringLiteral("ReportEnhancedSemplice"),
                     nomePreferito,
                     flag);
}

bool CassaBaseWindow::BilancioConGruppiVisualizzaJC(const QString &nomePreferito, int flag)
{
    ContCassa *cassa = GetContCassa();
    // Stops before the sections are added, so a failed date check leaves both charts unchanged.
    if (!cassa || !ControllaDate())
        return false;
    // Categories first; the accounts only when the categories have their
    // sections, asked about only when nothing was asked yet (never in a cash
    // book). No and Cancel leave a chart as it is.
    bool chiedi = true;
    if (cassa->AggiungiSezioni(cassa->GetTabellaConti(ContBase::ID_TAB_CATEGORIE), chiedi)) {
        // For a cash book this is true && !true, so false, even when chiedi is still true. For
        // another file it stays true only if chiedi is still true after the categories.
        bool chiediConti = chiedi && !cassa->IsLibroCassa();
        cassa->AggiungiSezioni(cassa->GetTabellaConti(ContBase::ID_TAB_CONTI), chiediConti);
    }
    // Reached whatever the two calls above gave: a chart without sections does not stop the
    // report.
    return ReportCon(QSharedPointer<ReportSempliceGruppiCreator>::create(cassa),
                     QStringLiteral("ReportEnhancedSempliceGruppiJC"),
                     nomePreferito,
                     flag);
}

bool CassaBaseWindow::ResocontoVisualizza(const QString &nomePreferito, int flag)
{
    ContCassa *cassa = GetContCassa();
    if (!cassa)
        return false;
    // Lives on the stack, so nothing may keep its address after ResocontoCon() returns.
    ContCassaProspettoEditor editor(cassa);
    return ResocontoCon(editor, nomePreferito, flag);
}

KorCartella *CassaBaseWindow::ConvertiFile()
{
    if (!GetContCassa())
        return nullptr;
    const int v = TipoFileApp::VERSIONE_CORRENTE;
    // The eight target types differ in their first two numbers and share the current version.
    return ConvertiInTipo({TipoFileApp(130, 100, v),
                           TipoFileApp(130, 110, v),
                           TipoFileApp(110, 100, v),
                           TipoFileApp(110, 110, v),
                           TipoFileApp(100, 100, v),
                           TipoFileApp(100, 110, v),
                           TipoFileApp(100, 120, v),
                           TipoFileApp(100, 130, v)});
}
