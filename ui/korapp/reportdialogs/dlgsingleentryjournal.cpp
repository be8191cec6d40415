/*
 * Builds the single entry journal dialog from three pages: the opening rows option, the period and
 * the sort column. The first two work on the caller's record through pointers, while the list page
 * only gets the sort column as text, so the dialog writes that choice back itself in
 * DopoLeggiDatiDialog. Both constructors dereference the record without a test, so it must not be
 * null, and it must outlive the dialog.
 */
#include "ui/korapp/reportdialogs/dlgsingleentryjournal.h"

#include "base/table/listacontcampo.h"
#include "korapp/contbase/selection/singleentryjournal_param.h"
#include "system/cstringnumero.h"
#include "ui/korapp/reportpages/dlggiornaleperperiodo.h"
#include "ui/korapp/reportpages/tabselezionadalista.h"
#include "ui/korapp/reportpages/tabselezionaperiodo.h"

#include <QCheckBox>
#include <QSpacerItem>
#include <QVBoxLayout>

TabSingleEntryJournal::TabSingleEntryJournal(SingleEntryJournal_Param *parametri, QWidget *parent)
    : TabWidgetBase(parent)
    , m_parametri(parametri)
{
    setObjectName(QStringLiteral("TabSingleEntryJournal"));
    setWindowTitle(tr("Options"));
    resize(346, 333);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    includiAperturaCheckBox = new QCheckBox(tr("&Add opening transactions"), this);
    includiAperturaCheckBox->setObjectName(QStringLiteral("includiAperturaCheckBox"));
    verticalLayout->addWidget(includiAperturaCheckBox);
    verticalLayout->addItem(new QSpacerItem(20, 125, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Comes last because it dereferences the check box created above.
    AggiornaDatiDialog();
}

void TabSingleEntryJournal::AggiornaDatiDialog()
{
    includiAperturaCheckBox->setChecked(m_parametri->includiApertura);
}

bool TabSingleEntryJournal::LeggiDatiDialog()
{
    m_parametri->includiApertura = includiAperturaCheckBox->isChecked();
    return true;
}

DlgSingleEntryJournal::DlgSingleEntryJournal(ContBase *conta,
                                             SingleEntryJournal_Param *parametri,
                                             QWidget *parent)
    : DlgTabBase(parent)
    , m_parametri(parametri)
{
    setObjectName(QStringLiteral("DlgSingleEntryJournal"));
    // Inside a constructor the virtual call resolves to this class's title, even if a derived
    // class overrides it.
    setWindowTitle(TitoloDialog());
    AggiungiTab(new TabSingleEntryJournal(parametri, this));
    // Set before the page is built, since the page's constructor receives these limits.
    m_limiti = DatiSelezionaPeriodo::CreaDaDocumento(conta, false);
    m_paginaPeriodo = new TabSelezionaPeriodo(&parametri->periodo, m_limiti, this);
    AggiungiTab(m_paginaPeriodo);
    // The journal-by-period list: "None" with the empty key, then the date columns.
    m_paginaLista = new TabSelezionaDaLista(
        DlgGiornalePerPeriodo::CreaListaSort(conta),
        CStringNumero::ConvFromli(parametri->periodo.ncdCampoPerSort, false),
        this);
    AggiungiTab(m_paginaLista);
}

QString DlgSingleEntryJournal::TitoloDialog()
{
    return tr("Single entry journal");
}

QString DlgSingleEntryJournal::GetValoreSelezionato() const
{
    return m_paginaLista ? m_paginaLista->GetValoreSelezionato() : QString();
}

// Turns the selected key back into a field number, the reverse of the conversion in the
// constructor: field 12 goes in as "12" and comes back as 12.
void DlgSingleEntryJournal::DopoLeggiDatiDialog()
{
    m_parametri->periodo.ncdCampoPerSort = CStringNumero::ConvToi(GetValoreSelezionato());
}
