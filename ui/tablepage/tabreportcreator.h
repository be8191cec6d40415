#pragma once

#include "base/table/defstrutabstampa.h"
#include "ui/dialog/iparametrieditor.h"

#include <QMarginsF>
#include <QPointer>
#include <QSizeF>
#include <QString>

class IntervalloTabella;
class KDTabDati;
class KorCartella;
class QPrinter;
class TabDatiView;

namespace Report {
class CssStyleSheet;
class DocumentNode;
} // namespace Report

// The report of a table page: its table through the page's view and print
// definition, the whole table or the page's print area. It watches the page
// and holds one use of the table's document while the page is set, so that a
// preview can still print it; when the table is about to be deleted it lets
// go and announces sourceDataDeleted().
class TabReportCreator : public IReportCreator
{
    Q_OBJECT

public:
    explicit TabReportCreator(TabDatiView *pagina);
    ~TabReportCreator() override;

    // The page setup of the view, with the program-wide black-and-white
    // option; on OK written to the view with one undo step.
    bool ModificaParametri(QWidget *parent) override;
    bool CreaReport(Report::DocumentNode *documento,
                    Report::CssStyleSheet *stili,
                    const QSizeF &dimensione,
                    const QMarginsF &margini) override;
    // 1 landscape, 2 portrait (also without a page).
    int GetTipoReport() override { return GetOrientamento(); }
    // File name without folder, the table's header and the view's title when
    // it differs from the header, joined with " - "; empty without a page.
    QString GetNomeFile() override;

    TabDatiView *GetPagina() const;
    // The table, while the page is set and shows one.
    KDTabDati *GetTabella() const;
    int GetOrientamento() const;
    // Every row of the table instead of the page's selected area.
    void SetStampaTutto(bool tutto) { m_stampaTutto = tutto; }
    bool IsStampaTutto() const { return m_stampaTutto; }
    QString GetTitolo() const;
    // Writes the area's page setup into the stored view of its number;
    // conUndo records the step "Edit view" first.
    void ApplicaDefTabStampa(const IntervalloTabella &area, bool conUndo);
    // Fills the document and the sheet for the page size and the printer's
    // margins (points); false when the page or its table is gone.
    bool Crea(Report::DocumentNode *documento,
              Report::CssStyleSheet *stili,
              const QSizeF &pagina,
              const QMarginsF &marginiStampante);
    // Lays the report out for the printer's page and margins and prints it;
    // false when nothing was printed.
    bool Stampa(QPrinter *stampante);

protected slots:
    void TabDatiDeleted();

private:
    DefStruTabStampa DefinizioneStampa() const;
    void RilasciaDocumento();

    QPointer<TabDatiView> m_pagina;
    KorCartella *m_cartella = nullptr; // one use held while set
    bool m_stampaTutto = false;
};
