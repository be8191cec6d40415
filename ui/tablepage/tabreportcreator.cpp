#include "ui/tablepage/tabreportcreator.h"

#include "base/document/korcartella.h"
#include "base/model/kortablemodel.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/table/kdtabdati.h"
#include "report/documentnode.h"
#include "report/reportexportertool.h"
#include "report/reporttabdati.h"
#include "ui/tablepage/tabdatiview.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>

TabReportCreator::TabReportCreator(TabDatiView *pagina)
    : m_pagina(pagina)
{}

TabReportCreator::~TabReportCreator() = default;

bool TabReportCreator::CreaReport(Report::DocumentNode *documento,
                                  Report::CssStyleSheet *stili,
                                  const QSizeF &dimensione,
                                  const QMarginsF &margini)
{
    return Crea(documento, stili, dimensione, margini);
}

QString TabReportCreator::GetNomeFile()
{
    KDTabDati *tabella = m_pagina ? m_pagina->GetTabDati() : nullptr;
    KorCartella *cartella = tabella ? tabella->GetDocumento() : nullptr;
    return cartella ? QFileInfo(cartella->GetNomeFile()).fileName() : QString();
}

TabDatiView *TabReportCreator::GetPagina() const
{
    return m_pagina.data();
}

int TabReportCreator::GetOrientamento() const
{
    return DefinizioneStampa().stOrizzontale ? 1 : 2;
}

DefStruTabStampa TabReportCreator::DefinizioneStampa() const
{
    KDTabDati *tabella = m_pagina ? m_pagina->GetTabDati() : nullptr;
    if (!tabella || !m_pagina->GetModello())
        return DefStruTabStampa();
    // The stored view: the page setup writes there, the model keeps its working copy.
    return tabella->GetListaViste().GetVista(m_pagina->GetModello()->GetNrVista()).GetDefStampa();
}

QString TabReportCreator::GetTitolo() const
{
    KDTabDati *tabella = m_pagina ? m_pagina->GetTabDati() : nullptr;
    if (!tabella)
        return QString();
    const IntervalloTabella area;
    Report::ReportTabDati report(tabella, area, QString(), QString(), nullptr);
    return report.GetTitolo();
}

bool TabReportCreator::Crea(Report::DocumentNode *documento,
                            Report::CssStyleSheet *stili,
                            const QSizeF &pagina,
                            const QMarginsF &marginiStampante)
{
    KDTabDati *tabella = m_pagina ? m_pagina->GetTabDati() : nullptr;
    if (!tabella || !documento || !m_pagina->GetModello())
        return false;
    KorCartella *cartella = tabella->GetDocumento();
    const QString intestazione1 = cartella ? cartella->GetParametri().Intestazione1 : QString();
    const QString intestazione2 = cartella ? cartella->GetParametri().Intestazione2 : QString();
    Report::ReportTabDati report(tabella,
                                 m_pagina->GetAreaStampa(),
                                 intestazione1,
                                 intestazione2,
                                 cartella ? cartella->GetLangModule() : nullptr);
    report.SetDefStampa(DefinizioneStampa());
    report.SetSoloSelezione(m_soloSelezione);
    return report.Crea(documento, stili, pagina, marginiStampante);
}

bool TabReportCreator::Stampa(QPrinter *stampante)
{
    if (!stampante)
        return false;
    const QPageLayout layout = stampante->pageLayout();
    const QSizeF pagina = layout.fullRectPoints().size();
    Report::DocumentNode documento(GetTitolo());
    Report::CssStyleSheet stili;
    if (!Crea(&documento, &stili, pagina, layout.marginsPoints()))
        return false;
    Report::ReportExporterTool strumento(&documento, &stili, pagina, nullptr);
    return strumento.Print(stampante);
}
