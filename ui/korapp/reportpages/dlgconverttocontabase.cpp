/*
 * Builds the export dialogs of an accounting file, one per format. Each constructor first lets
 * DlgConvertToContaBaseComune store document, parameters and title, then creates its format page
 * and hands it to Componi, which adds the shared pages. The pages work on the one
 * ConvertTo_Parametri_ContaBase passed in, and DopoLeggiDatiDialog finally aligns the VAT period
 * with the export period.
 */
#include "ui/korapp/reportpages/dlgconverttocontabase.h"

#include "base/table/listacontcampo.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/convertto_parametri_contabase.h"
#include "system/apptext.h"
#include "system/contcampo.h"
#include "ui/export/tabconvertto.h"
#include "ui/korapp/reportpages/tabconverttoincludecontabase.h"
#include "ui/korapp/reportpages/tabopzioniiva.h"
#include "ui/korapp/reportpages/tabselezionaperiodo.h"

#include <QCheckBox>

namespace {

// arg puts the format name into the numbered place marker of the ARCHIVIA_FILE_TO text, so that
// text has to keep one.
QString TitoloEsporta(const char *formato)
{
    return AppText(AppText::ARCHIVIA_FILE_TO).GetText().arg(QLatin1String(formato));
}

// Turns a null document into a null KorCartella, so the constructors can call it without a check.
KorCartella *Cartella(ContBase *conta)
{
    return conta ? conta->GetCartella() : nullptr;
}

// The two page sizes offered for Pdf, each stored in fields 1 and 3 alike.
ListaContCampo FormatiPagina()
{
    ListaContCampo formati;
    for (const char *formato : {"A4", "letter"}) {
        ContCampo voce;
        voce.SetValore(1, QLatin1String(formato));
        voce.SetValore(3, QLatin1String(formato));
        formati.Aggiungi(voce);
    }
    return formati;
}

} // namespace

DlgConvertToContaBaseComune::DlgConvertToContaBaseComune(ContBase *conta,
                                                         ConvertTo_Parametri_ContaBase *parametri,
                                                         const QString &titolo,
                                                         QWidget *parent)
    : DlgTabBase(parent)
    , conta(conta)
    , parametri(parametri)
    , titolo(titolo)
{
    setWindowTitle(titolo);
}

// Adds the pages in the order format, include, period, ulteriore if given, and VAT last: five for
// Html with VAT, three for Excel without. The check box is looked up by object name because
// formato is a plain QWidget here; a format page without such a box gives null and is left as it
// is.
void DlgConvertToContaBaseComune::Componi(QWidget *formato, bool conViste, QWidget *ulteriore)
{
    paginaFormato = formato;
    // A whole file has no selection.
    if (auto *soloSelezione =
            formato->findChild<QCheckBox *>(QStringLiteral("exportSelectionOnlyCheckBox")))
        soloSelezione->hide();
    AggiungiTab(formato);
    paginaInclude = new TabConvertToIncludeContaBase(parametri, conViste, this);
    AggiungiTab(paginaInclude);
    // This page gets the address of parametri->periodo, the value that DopoLeggiDatiDialog copies
    // later.
    paginaPeriodo = new TabSelezionaPeriodo(
        &parametri->periodo, DatiSelezionaPeriodo::CreaDaDocumento(conta, false), this);
    AggiungiTab(paginaPeriodo);
    if (ulteriore)
        AggiungiTab(ulteriore);
    // A null document counts as one without VAT: conta is tested before GetDatiBaseConta is called
    // on it, and paginaIva stays null.
    if (conta && conta->GetDatiBaseConta().conIva) {
        paginaIva = new TabOpzioniIva(conta, &parametri->parametriIva, this);
        AggiungiTab(paginaIva);
    }
}

void DlgConvertToContaBaseComune::DopoLeggiDatiDialog()
{
    // Runs whether or not the VAT page exists, and replaces the period held in parametriIva. The
    // period page must have been read before, or the previous export period would be copied.
    parametri->parametriIva.periodo.CopiaPeriodo(parametri->periodo);
}

DlgConvertToExcelContaBase::DlgConvertToExcelContaBase(ContBase *conta,
                                                       ConvertTo_Parametri_ContaBase *parametri,
                                                       QWidget *parent)
    : DlgConvertToContaBaseComune(conta, parametri, TitoloEsporta("Excel"), parent)
{
    // Excel passes false for conViste, unlike the four other formats.
    Componi(new TabConvertToExcelBase(Cartella(conta), parametri, this), false);
}

DlgConvertToHtmlContaBase::DlgConvertToHtmlContaBase(ContBase *conta,
                                                     ConvertTo_Parametri_ContaBase *parametri,
                                                     QWidget *parent)
    : DlgConvertToContaBaseComune(conta, parametri, TitoloEsporta("Html"), parent)
{
    auto *formato = new TabConvertToHtmlBase(Cartella(conta), parametri, this);
    // The options page goes in as ulteriore, so it follows the period page and precedes the VAT
    // page.
    Componi(formato, true, new TabConvertToHtmlOptions(Cartella(conta), parametri, this));
}

// The title is used as it stands, with no format name put in, so TitoloEsporta is not needed.
DlgConvertToPdfContaBase::DlgConvertToPdfContaBase(ContBase *conta,
                                                   ConvertTo_Parametri_ContaBase *parametri,
                                                   QWidget *parent)
    : DlgConvertToContaBaseComune(
        conta, parametri, AppText(AppText::SALVA_FILE_PDF).GetText(), parent)
{
    Componi(new TabConvertToPdfBase(Cartella(conta), parametri, FormatiPagina(), this), true);
}

DlgConvertToXmlContaBase::DlgConvertToXmlContaBase(ContBase *conta,
                                                   ConvertTo_Parametri_ContaBase *parametri,
                                                   QWidget *parent)
    : DlgConvertToContaBaseComune(conta, parametri, TitoloEsporta("Xml"), parent)
{
    Componi(new TabConvertToXmlBase(Cartella(conta), parametri, this), true);
}

DlgConvertToJCsvContaBase::DlgConvertToJCsvContaBase(ContBase *conta,
                                                     ConvertTo_Parametri_ContaBase *parametri,
                                                     QWidget *parent)
    : DlgConvertToContaBaseComune(conta, parametri, TitoloEsporta("JCsv"), parent)
{
    // ulteriore stays null here, so the VAT page, if there is one, comes straight after the period
    // page.
    Componi(new TabConvertToJCsvBase(Cartella(conta), parametri, this), true);
}
