/*
 * Shows a period selection page in a dialog of its own, working on two records it owns: the whole
 * period and the selection within it. Both are filled before the page is created, since the page
 * receives them in its constructor.
 */
#include "ui/korapp/reportdialogs/dlgselectperiod.h"

#include "ui/korapp/reportpages/tabselezionaperiodo.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace ScriptObjects {

DlgSelectPeriod::DlgSelectPeriod(const QString &startDate,
                                 const QString &endDate,
                                 const QString &selectionStartDate,
                                 const QString &selectionEndDate,
                                 bool selectionChecked,
                                 QWidget *parent)
    : DlgBase(parent)
    , m_selezione(new DatiSelezionaPeriodo)
    , m_periodo(new DatiSelezionaPeriodo)
{
    m_periodo->csPeriodo_DataInizio = startDate;
    m_periodo->csPeriodo_DataFine = endDate;
    m_periodo->periodoSpecificato = true;
    // Each end falls back on its own: with a period from 1 January to 31 December, a selection
    // starting on 1 April with an empty end runs from 1 April to 31 December.
    m_selezione->csPeriodo_DataInizio =
        selectionStartDate.isEmpty() ? startDate : selectionStartDate;
    m_selezione->csPeriodo_DataFine = selectionEndDate.isEmpty() ? endDate : selectionEndDate;
    m_selezione->periodoSpecificato = selectionChecked;

    m_pagina = new TabSelezionaPeriodo(m_selezione, *m_periodo, this);
    m_pagina->AggiornaDatiDialog();
    setWindowTitle(m_pagina->windowTitle());

    auto *pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *riga = new QHBoxLayout;
    riga->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    riga->addWidget(pulsanti);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pagina);
    layout->addLayout(riga);
    resize(400, 250);
}

// A deleted QWidget removes itself from its parent, so the base destructor does not delete the
// page a second time.
DlgSelectPeriod::~DlgSelectPeriod()
{
    // The page points to the records: it goes first.
    delete m_pagina;
    delete m_selezione;
    delete m_periodo;
}

} // namespace ScriptObjects
