/*
 * Adds the shared settings pages to a tree dialog and writes an edited section tree back to the
 * report record. AggiungiPagina has to run first, because the header page it returns is an
 * argument of AggiungiPeriodoStileTesti, which connects it to the period page. The pages receive
 * pointers to the record or to its members, so the record must outlive them. SalvaAlbero is the
 * separate write-back step; it needs a root item and a record, while the table may be null.
 */
#pragma once

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/parametrireport.h"
#include "korapp/contbase/report/reportitembase.h"
#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "ui/dialog/dlgtreetabbase.h"
#include "ui/dialog/tabtesti.h"
#include "ui/korapp/reportdialogs/tablayout.h"
#include "ui/korapp/reportpages/tabdoppiabasestampapagina.h"
#include "ui/korapp/reportpages/tabmargini.h"
#include "ui/korapp/reportpages/tabselezionaperiodo.h"
#include "ui/korapp/reportpages/tabselezionasuddivisioneperiodo.h"
#include "ui/korapp/reportpages/tabstile.h"
#include "ui/korapp/reportpages/tabstilenumeri.h"

#include <QCoreApplication>

#include <functional>

// The pages the balance and the statement with groups share, over the
// caller's record.
namespace PagineGruppi {

// The "Page" group; its header page follows the period.
inline TabDoppiabaseStampaPagina *AggiungiPagina(DlgTreeTabBase &dialogo,
                                                 ReportBilancioPerGruppi_Parametri *parametri)
{
    // Pages added up to TerminaGruppo belong to this group, so the two calls must stay paired or
    // later pages would end up under it. The dialog is passed as parent to every page, so the
    // returned pointer is for connecting only and must not be deleted by the caller.
    dialogo.IniziaGruppo(QCoreApplication::translate("PagineGruppi", "Page"));
    auto *pagina = new TabDoppiabaseStampaPagina(parametri, &dialogo);
    dialogo.AggiungiTabConTitolo(pagina, QCoreApplication::translate("PagineGruppi", "Header And Footer"));
    dialogo.AggiungiTabConTitolo(new TabLayout(parametri, &dialogo), QCoreApplication::translate("PagineGruppi", "Layout"));
    dialogo.AggiungiTabConTitolo(new TabMargini(&parametri->ccMargini, &dialogo),
                                 QCoreApplication::translate("PagineGruppi", "Margins"));
    dialogo.TerminaGruppo();
    return pagina;
}

// Subdivision, Period, the "Style" group and Texts; cambia runs at every
// change of the subdivision, the period or a text.
inline void AggiungiPeriodoStileTesti(DlgTreeTabBase &dialogo,
                                      ContBase *conta,
                                      ReportBilancioPerGruppi_Parametri *parametri,
                                      TabDoppiabaseStampaPagina *pagina,
                                      const std::function<void()> &cambia)
{
    auto *suddivisione
        = new TabSelezionaSuddivisionePeriodo(conta, &parametri->paramContiPeriodo, &dialogo);
    // The connection keeps its own copy of cambia and ends with the dialog. The function must not
    // be empty, since calling an empty std::function throws, and whatever it captures by reference
    // has to live as long as the dialog.
    QObject::connect(
        suddivisione, &TabSelezionaSuddivisionePeriodo::suddivisioneChanged, &dialogo, cambia);
    dialogo.AggiungiTabConTitolo(suddivisione, QCoreApplication::translate("PagineGruppi", "Subdivision"));

    // This page edits the period inside the same structure that the subdivision page holds, so
    // both see one set of values.
    auto *periodo = new TabSelezionaPeriodo(&parametri->paramContiPeriodo.periodo,
                                            DatiSelezionaPeriodo::CreaDaDocumento(conta, false),
                                            &dialogo);
    QObject::connect(periodo, &TabSelezionaPeriodo::periodoChanged, &dialogo, cambia);
    // Directly connected slots run in connection order: on a period change cambia is called first,
    // then the subdivision page adjusts, then the header page updates. Code in cambia therefore
    // runs before those two pages have reacted.
    QObject::connect(periodo,
                     &TabSelezionaPeriodo::periodoChanged,
                     suddivisione,
                     &TabSelezionaSuddivisionePeriodo::AbilitaPeriodoAnnoCompleto);
    QObject::connect(periodo,
                     &TabSelezionaPeriodo::periodoChanged,
                     pagina,
                     &TabDoppiabaseStampaPagina::AggiornaDatiPeriodo);
    dialogo.AggiungiTabConTitolo(periodo, QCoreApplication::translate("PagineGruppi", "Period"));

    // Without an accounting base or a document the style page gets an empty file name.
    const KorCartella *cartella = conta ? conta->GetCartella() : nullptr;
    dialogo.IniziaGruppo(QCoreApplication::translate("PagineGruppi", "Style"));
    dialogo.AggiungiTabConTitolo(new TabStile(&parametri->parametriStile,
                                              cartella ? cartella->GetNomeFile() : QString(),
                                              &dialogo),
                                 QCoreApplication::translate("PagineGruppi", "General"));
    dialogo.AggiungiTabConTitolo(new TabStileNumeri(&parametri->parametriStile, &dialogo),
                                 QCoreApplication::translate("PagineGruppi", "Number Formats"));
    dialogo.TerminaGruppo();

    auto *testi = new TabTesti(&parametri->ccTestiOri, &parametri->ccTesti, &dialogo);
    testi->SetModificabile(false);
    QObject::connect(testi, &TabTesti::testoChanged, &dialogo, cambia);
    dialogo.AggiungiTabConTitolo(testi, QCoreApplication::translate("PagineGruppi", "Texts"));
}

// Writes the section tree of radice back: the rows of tabella (none without
// a table), the record's custom rows and its report options.
inline void SalvaAlbero(ReportItemBase *radice,
                        KDTabDati *tabella,
                        ReportBilancioPerGruppi_Parametri *parametri)
{
    // A null row list is passed on when there is no table, so the items are still visited and the
    // report options below are still saved.
    RigaList *righe = tabella ? &tabella->GetRigaList(RigaList::IdListaBase) : nullptr;
    radice->AggiornaRigaTabella(righe, parametri->GetNcdOpzioni(), 0);
    if (tabella) {
        // The custom rows are saved while the table still has its options column; the removal
        // changes the table and therefore comes last.
        parametri->SalvaRigheCustom(tabella);
        parametri->RimuoviColonnaOpzioni(tabella);
    }
    // A root without report options leaves the flags in the record as they are.
    if (const ParametriReport *opzioni = radice->GetParametri())
        parametri->SetParametriReport(opzioni->GetFlags());
}

} // namespace PagineGruppi
