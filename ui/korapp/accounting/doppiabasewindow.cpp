/*
 * Implements the double-entry window: its menu texts, its reports and the conversion to another
 * accounting type. A menu entry arrives as an id: PreferitiVisualizza shows the matching report,
 * PreferitiGetEditor creates the matching editor, and ids not handled here go on to
 * ContaBaseWindow. Both balance sheets check their preconditions first and then hand a creator to
 * ReportCon. The methods reach the accounting through GetContDoppia, which can give null.
 */
#include "ui/korapp/accounting/doppiabasewindow.h"

#include "base/document/korcartella.h"
#include "base/document/parametricartella.h"
#include "base/document/tipofileapp.h"
#include "base/services/idialoghi.h"
#include "base/services/toolmgr.h"
#include "korapp/contbase/doppiamsg.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/reportivaitalia/daticontribuente.h"
#include "ui/dialog/actionpreferiti.h"
#include "ui/docwindow/finestreapp.h"
#include "ui/korapp/accounting/contaeditori.h"
#include "ui/korapp/reportivaitalia/reportivaitaliacreator.h"
#include "ui/korapp/reportpages/doppiabasestampa2jccreator.h"
#include "ui/korapp/reportpages/doppiabasestampacreator.h"

DoppiaBaseWindow::DoppiaBaseWindow(KorCartella *cartella, QWidget *parent, Qt::WindowFlags flags)
    : ContaBaseWindow(cartella, parent, flags)
{
    setObjectName(QStringLiteral("DoppiaBaseWindow"));
    // Virtual calls in a constructor do not reach derived classes. The qualified name makes it
    // plain that this class's version runs, after the base window has been constructed.
    DoppiaBaseWindow::CreaMenu();
}

ContDoppia *DoppiaBaseWindow::GetContDoppia() const
{
    // The cast gives null when the file's application is of another type, so callers must test the
    // result.
    return qobject_cast<ContDoppia *>(GetApplicazione());
}

void DoppiaBaseWindow::CreaMenu()
{
    // The base has to build the menu first, since the lines below only relabel actions that
    // already exist. An action that is not found is skipped.
    ContaBaseWindow::CreaMenu();
    if (ActionPreferiti *a = GetAzionePreferiti(QStringLiteral("ReportEnhancedSemplice")))
        a->setText(tr("&Enhanced balance sheet..."));
    if (ActionPreferiti *a = GetAzionePreferiti(QStringLiteral("ReportEnhancedGruppiJC")))
        a->setText(tr("En&hanced balance sheet with groups..."));
}

bool DoppiaBaseWindow::OpenHelp()
{
    const bool divise = HaMultiDivisa();
    // The "%1" is still unfilled when the topic is passed on; only the prefix is chosen here, by
    // whether the file is multi-currency.
    return finestreapp::ApriHelp(
        this, divise ? QStringLiteral("multicurrency::%1") : QStringLiteral("doubleentry::%1"));
}

IParametriEditor *DoppiaBaseWindow::PreferitiGetEditor(const QString &id)
{
    // Each match returns a newly allocated editor and no pointer to it is kept here, so this
    // window does not delete it. If the accounting is missing, the first three ids fall through to
    // the calls at the end.
    ContDoppia *doppia = GetContDoppia();
    if (doppia && id == QLatin1String("AccountingReport"))
        return new DoppiaBaseProspettoEditor(doppia);
    if (doppia && m_cartella && id == QLatin1String("ReportEnhancedSemplice"))
        return new DoppiaBaseStampaCreator(doppia, m_cartella);
    if (doppia && id == QLatin1String("ReportEnhancedGruppiJC"))
        return new DoppiaBaseStampa2JCCreator(doppia);
    // The Italian VAT reports' creators, for the Italy apps menu.
    if (IReportCreator *italia = reportivaitalia::CreaCreatore(doppia, id))
        return italia;
    return ContaBaseWindow::PreferitiGetEditor(id);
}

bool DoppiaBaseWindow::PreferitiVisualizza(const QString &id, const QString &nome, int flag)
{
    if (id == QLatin1String("AccountingReport"))
        return ResocontoVisualizza(nome, flag);
    if (id == QLatin1String("ReportEnhancedGruppiJC"))
        return BilancioConGruppiVisualizzaJC(nome, flag);
    if (id == QLatin1String("ReportEnhancedSemplice"))
        return BilancioVisualizza(nome, flag);
    // The Italian VAT reports and the taxpayer data: their dialog on the
    // composition "__default__", then the report's preview.
    if (reportivaitalia::IsIdReport(id)) {
        // The taxpayer data share the id check with the reports but are edited and not previewed,
        // so they must be picked out before MostraReport.
        if (id == DatiContribuente::IdPreferiti())
            return reportivaitalia::ModificaDatiContribuente(GetContDoppia(), this);
        return reportivaitalia::MostraReport(GetContDoppia(), id, this);
    }
    return ContaBaseWindow::PreferitiVisualizza(id, nome, flag);
}

bool DoppiaBaseWindow::BilancioVisualizza(const QString &nomePreferito, int flag)
{
    ContDoppia *doppia = GetContDoppia();
    // The date check comes last, so it is not run when there is nothing to report on.
    if (!doppia || !m_cartella || !ControllaDate())
        return false;
    return ReportCon(QSharedPointer<DoppiaBaseStampaCreator>::create(doppia, m_cartella),
                     QStringLiteral("ReportEnhancedSemplice"),
                     nomePreferito,
                     flag);
}

bool DoppiaBaseWindow::BilancioConGruppiVisualizzaJC(const QString &nomePreferito, int flag)
{
    ContDoppia *doppia = GetContDoppia();
    if (!doppia || !doppia->GetTabellaConti(ContBase::ID_TAB_CONTI) || !ControllaDate())
        return false;
    // The chart gets its sections on Yes; No and Cancel leave it as it is.
    doppia->AggiungiSezioni();
    return ReportCon(QSharedPointer<DoppiaBaseStampa2JCCreator>::create(doppia),
                     QStringLiteral("ReportEnhancedGruppiJC"),
                     nomePreferito,
                     flag);
}

bool DoppiaBaseWindow::ResocontoVisualizza(const QString &nomePreferito, int flag)
{
    ContDoppia *doppia = GetContDoppia();
    if (!doppia)
        return false;
    // The editor lives on the stack and is gone when this method returns, so ResocontoCon must be
    // finished with it by then.
    DoppiaBaseProspettoEditor editor(doppia);
    return ResocontoCon(editor, nomePreferito, flag);
}

KorCartella *DoppiaBaseWindow::ConvertiFile()
{
    ContDoppia *doppia = GetContDoppia();
    if (!m_cartella || !doppia)
        return nullptr;
    // Measured before the conversion, so that a difference already present in the source is not
    // blamed on the new file's rounding.
    const bool sbilanciata = doppia->Verifica_CiSonoSbilanci_Apertura();
    const int v = TipoFileApp::VERSIONE_CORRENTE;
    KorCartella *nuova = ConvertiInTipo({TipoFileApp(110, 100, v),
                                         TipoFileApp(110, 110, v),
                                         TipoFileApp(100, 100, v),
                                         TipoFileApp(100, 110, v),
                                         TipoFileApp(100, 120, v),
                                         TipoFileApp(100, 130, v)});
    // Null when the conversion gave no file or the new file is not double-entry. The rounding
    // warning is then skipped, but the new file is still returned.
    auto *nuovaDoppia = nuova ? qobject_cast<ContDoppia *>(nuova->GetApplicazione()) : nullptr;
    // Warns only when rounding can explain the difference: the opening balanced before, the two
    // files round differently and the new opening does not balance. If both files round alike, the
    // new file is not even checked.
    if (!sbilanciata && nuovaDoppia
        && nuova->GetParametri().arrotonda != m_cartella->GetParametri().arrotonda
        && nuovaDoppia->Verifica_CiSonoSbilanci_Apertura())
        ToolMgr::GetDialoghi()->informationMsg(DoppiaMsg(DoppiaMsg::APERTURA_WRNDIFFCAMBI_ARROT));
    return nuova;
}
