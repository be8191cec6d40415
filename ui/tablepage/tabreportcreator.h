#pragma once

#include "base/table/defstrutabstampa.h"
#include "ui/dialog/iparametrieditor.h"

#include <QMarginsF>
#include <QPointer>
#include <QSizeF>
#include <QString>

class QPrinter;
class TabDatiView;

namespace Report {
class CssStyleSheet;
class DocumentNode;
} // namespace Report

// The report of a table page: its table through the page's view and print
// definition, the whole table or the page's print area.
class TabReportCreator : public IReportCreator
{
    Q_OBJECT

public:
    explicit TabReportCreator(TabDatiView *pagina);
    ~TabReportCreator() override;

    // The preview's side: Crea, the orientation and the document's file name.
    bool CreaReport(Report::DocumentNode *documento,
                    Report::CssStyleSheet *stili,
                    const QSizeF &dimensione,
                    const QMarginsF &margini) override;
    int GetTipoReport() override { return GetOrientamento(); }
    QString GetNomeFile() override;

    TabDatiView *GetPagina() const;
    // 1 landscape, 2 portrait.
    virtual int GetOrientamento() const;
    // Only the page's print area instead of the whole table.
    virtual void SetSoloSelezione(bool soloSelezione) { m_soloSelezione = soloSelezione; }
    bool IsSoloSelezione() const { return m_soloSelezione; }
    virtual QString GetTitolo() const;
    // Fills the document and the sheet for the page size and the printer's
    // margins (points); false when the page or its table is gone.
    virtual bool Crea(Report::DocumentNode *documento,
                      Report::CssStyleSheet *stili,
                      const QSizeF &pagina,
                      const QMarginsF &marginiStampante);
    // Lays the report out for the printer's page and margins and prints it;
    // false when nothing was printed.
    bool Stampa(QPrinter *stampante);

private:
    DefStruTabStampa DefinizioneStampa() const;

    QPointer<TabDatiView> m_pagina;
    bool m_soloSelezione = false;
};
