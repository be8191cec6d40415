/*
 * Turns the table shown on a page into a report, prints it, and edits the page setup stored with
 * its view. Stampa() creates an empty document and style sheet, Crea() fills them through
 * ReportTabDati, and the exporter sends them to the printer; CreaReport() enters the same path
 * with the caller's own document and page size. ModificaParametri() writes the setup into the
 * table's list of views, where DefinizioneStampa() picks it up for the next report. The page may
 * vanish at any time, so methods ask GetTabella() first and give up on null.
 */
#include "ui/tablepage/tabreportcreator.h"

#include "base/document/idialoghitabelle.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/operazioneundo.h"
#include "base/document/storiaundo.h"
#include "base/model/kortablemodel.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/services/impostazionibase.h"
#include "base/services/tipofile.h"
#include "base/services/toolmgr.h"
#include "base/table/intervallotabella.h"
#include "base/table/kdtabdati.h"
#include "report/documentnode.h"
#include "report/reportexportertool.h"
#include "report/reporttabdati.h"
#include "system/apptext.h"
#include "ui/tablepage/tabdatiview.h"

#include <QPageLayout>
#include <QPrinter>
#include <QStringList>

#include <memory>

TabReportCreator::TabReportCreator(TabDatiView *pagina)
    : m_pagina(pagina)
{
    // A null page, or one showing another kind of data unit, leaves the object without document
    // and connection; the other methods then see no table or nothing to release.
    auto *tabella = pagina ? qobject_cast<KDTabDati *>(pagina->GetDataUnit()) : nullptr;
    if (!tabella)
        return;
    m_cartella = tabella->GetDocumento();
    if (m_cartella)
        m_cartella->AddRef();
    connect(tabella, &KorDataUnit::AboutToDelete, this, &TabReportCreator::TabDatiDeleted);
}

TabReportCreator::~TabReportCreator()
{
    RilasciaDocumento();
}

void TabReportCreator::RilasciaDocumento()
{
    KorCartella *cartella = m_cartella;
    // Cleared before the release, so a second call, from the destructor or during the release
    // itself, finds null and the use is given back once.
    m_cartella = nullptr;
    if (!cartella)
        return;
    if (KorCartMgr *mgr = ToolMgr::GetCartMgr())
        mgr->RilasciaCartella(cartella, true);
    else
        cartella->Release();
}

void TabReportCreator::TabDatiDeleted()
{
    // If the page is already gone, the document use is kept until the destructor. The signal goes
    // out in either case, and last, so receivers find GetTabella() already null.
    if (m_pagina) {
        RilasciaDocumento();
        m_pagina = nullptr;
    }
    emit sourceDataDeleted();
}

KDTabDati *TabReportCreator::GetTabella() const
{
    return m_pagina ? qobject_cast<KDTabDati *>(m_pagina->GetDataUnit()) : nullptr;
}

bool TabReportCreator::CreaReport(Report::DocumentNode *documento,
                                  Report::CssStyleSheet *stili,
                                  const QSizeF &dimensione,
                                  const QMarginsF &margini)
{
    return Crea(documento, stili, dimensione, margini);
}

QString TabReportCreator::GetNomeFile()
{
    KDTabDati *tabella = GetTabella();
    if (!tabella)
        return QString();
    QStringList parti;
    if (KorCartella *cartella = tabella->GetDocumento())
        parti << TipoFile::EstraiNomeFile(cartella->GetNomeFile());
    const QString intestazione = tabella->GetIntestazioneONome();
    parti << intestazione;
    const QString titolo = m_pagina->GetAreaStampa().vista.GetNomeVista();
    if (titolo != intestazione)
        parti << titolo;
    // Empty parts would leave stray separators: "", "Cassa" and "Marzo" give "Cassa - Marzo".
    parti.removeAll(QString());
    return parti.join(QStringLiteral(" - "));
}

TabDatiView *TabReportCreator::GetPagina() const
{
    return m_pagina.data();
}

int TabReportCreator::GetOrientamento() const
{
    if (!GetTabella())
        return 2;
    return DefinizioneStampa().stOrizzontale ? 1 : 2;
}

DefStruTabStampa TabReportCreator::DefinizioneStampa() const
{
    KDTabDati *tabella = GetTabella();
    if (!tabella || !m_pagina->GetModello())
        return DefStruTabStampa();
    // The stored view: the page setup writes there, the model keeps its working copy.
    return tabella->GetListaViste().GetVista(m_pagina->GetModello()->GetNrVista()).GetDefStampa();
}

QString TabReportCreator::GetTitolo() const
{
    KDTabDati *tabella = GetTabella();
    if (!tabella)
        return QString();
    const IntervalloTabella area;
    // A throwaway report, built only to ask for the title; the default area and empty headings are
    // enough for that.
    Report::ReportTabDati report(tabella, area, QString(), QString(), nullptr);
    return report.GetTitolo();
}

bool TabReportCreator::ModificaParametri(QWidget *parent)
{
    KDTabDati *tabella = GetTabella();
    if (!tabella || !m_pagina->GetModello())
        return false;
    IntervalloTabella area = m_pagina->GetAreaStampa();
    DefStruTabStampa definizione = DefinizioneStampa();
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    bool biancoNero = impostazioni && impostazioni->PrintAllBW;
    // The dialog edits both local copies. Cancelling returns before either is written, so the
    // program-wide option and the view stay as they were.
    if (!IDialoghiTabelle::Get()->DefTabStampa(
            definizione, biancoNero, area.vista.GetNomeVista(), parent))
        return false;
    if (impostazioni)
        impostazioni->PrintAllBW = biancoNero;
    area.vista.SetDefStampa(definizione);
    ApplicaDefTabStampa(area, true);
    return true;
}

void TabReportCreator::ApplicaDefTabStampa(const IntervalloTabella &area, bool conUndo)
{
    KDTabDati *tabella = GetTabella();
    if (!tabella)
        return;
    KorCartella *documento = tabella->GetDocumento();
    if (conUndo && documento) {
        auto passo =
            std::make_unique<ListaOperazioniUndo>(documento, AppText(AppText::UNDO_MODIFICAVISTA));
        // The step keeps the list of views as it is before the change below; recorded later, it
        // would hold the new one.
        passo->AggiungiOperazione(OperazioneUndo::DOCUMENTO, tabella)
            ->SetListaVisteSalvata(tabella->GetListaViste());
        documento->GetStoriaUndo()->AggiungiPasso(std::move(passo));
    }
    ListaViste viste = tabella->GetListaViste();
    Vista vista = viste.GetVista(area.vista.GetNrVista());
    // Only the print definition is taken from the area. The view's other properties come from the
    // table's stored list, so differences in the page's working copy are not saved along with it.
    vista.SetDefStampa(area.vista.GetDefStampa());
    viste.SetVista(vista);
    tabella->SetListaViste(viste);
    tabella->SetModificato(true);
}

bool TabReportCreator::Crea(Report::DocumentNode *documento,
                            Report::CssStyleSheet *stili,
                            const QSizeF &pagina,
                            const QMarginsF &marginiStampante)
{
    KDTabDati *tabella = GetTabella();
    if (!tabella || !documento || !m_pagina->GetModello())
        return false;
    KorCartella *cartella = tabella->GetDocumento();
    const QString intestazione1 = cartella ? cartella->GetParametri().Intestazione1 : QString();
    const QString intestazione2 = cartella ? cartella->GetParametri().Intestazione2 : QString();
    const IntervalloTabella area = m_pagina->GetAreaStampa();
    Report::ReportTabDati report(tabella,
                                 area,
                                 intestazione1,
                                 intestazione2,
                                 cartella ? cartella->GetLangModule() : nullptr);
    // The stored definition is set explicitly, since the area brings the page's own copy of the
    // view.
    report.SetDefStampa(DefinizioneStampa());
    // True only if the caller did not ask for the whole table and the area itself is not the whole
    // table.
    report.SetSoloSelezione(!m_stampaTutto && !area.intera);
    return report.Crea(documento, stili, pagina, marginiStampante);
}

bool TabReportCreator::Stampa(QPrinter *stampante)
{
    if (!stampante)
        return false;
    const QPageLayout layout = stampante->pageLayout();
    // Page size and margins are both in points, as Crea() expects: A4 portrait is 595 by 842.
    const QSizeF pagina = layout.fullRectPoints().size();
    Report::DocumentNode documento(GetTitolo());
    Report::CssStyleSheet stili;
    if (!Crea(&documento, &stili, pagina, layout.marginsPoints()))
        return false;
    // The exporter is given pointers to the two locals above, which must outlive it.
    Report::ReportExporterTool strumento(&documento, &stili, pagina, nullptr);
    return strumento.Print(stampante);
}
