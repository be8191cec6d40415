#include "ui/export/dlgconvertto.h"

#include "base/table/listacontcampo.h"
#include "system/apptext.h"
#include "system/contcampo.h"
#include "ui/dialog/tabpreferito.h"
#include "ui/export/tabconvertto.h"
#include "ui/export/tabconverttoincludebase.h"
#include "ui_tabconverttopdfbase.h"

#include <QTabWidget>

namespace {

QString TitoloEsporta(const char *formato)
{
    return AppText(AppText::ARCHIVIA_RIGHE_TO).GetText().arg(QLatin1String(formato));
}

ListaContCampo FormatiPagina()
{
    ListaContCampo formati;
    for (const char *formato : {"A4", "letter"}) {
        ContCampo campi;
        campi.SetValore(1, QLatin1String(formato));
        campi.SetValore(3, QLatin1String(formato));
        formati.Aggiungi(campi);
    }
    return formati;
}

} // namespace

DlgConvertTo::DlgConvertTo(ConvertTo_Parametri *parametri, const QString &titolo, QWidget *parent)
    : DlgTabBase(parent)
    , m_parametri(parametri)
    , m_titolo(titolo)
{
    setWindowTitle(titolo);
}

void DlgConvertTo::Componi(QWidget *primaPagina, bool conViste, QWidget *ultimaPagina)
{
    m_prima = primaPagina;
    m_ultima = ultimaPagina;
    m_include = new TabConvertToIncludeBase(m_parametri, conViste, this);
    AggiungiPagine();
}

void DlgConvertTo::AggiungiPagine()
{
    AggiungiTab(m_prima);
    if (m_mostraInclude)
        AggiungiTab(m_include);
    else
        m_include->hide();
    if (m_ultima)
        AggiungiTab(m_ultima);
}

void DlgConvertTo::SetMostraInclude(bool mostra)
{
    if (mostra == m_mostraInclude)
        return;
    m_mostraInclude = mostra;
    QTabWidget *tab = GetTabWidget();
    // The composition page, when there is one, stays after the pages.
    QWidget *preferito = GetTabPreferito();
    while (tab->count() > 0)
        tab->removeTab(0);
    AggiungiPagine();
    if (preferito)
        InserisciTab(-1, preferito);
}

DlgConvertToExcelBase::DlgConvertToExcelBase(KorCartella *cartella,
                                             ConvertTo_Parametri *parametri,
                                             QWidget *parent)
    : DlgConvertTo(parametri, TitoloEsporta("Excel"), parent)
    , m_base(new TabConvertToExcelBase(cartella, parametri, this))
{
    Componi(m_base, false);
}

DlgConvertToHtmlBase::DlgConvertToHtmlBase(KorCartella *cartella,
                                           ConvertTo_Parametri *parametri,
                                           QWidget *parent)
    : DlgConvertTo(parametri, TitoloEsporta("Html"), parent)
    , m_base(new TabConvertToHtmlBase(cartella, parametri, this))
    , m_opzioni(new TabConvertToHtmlOptions(cartella, parametri, this))
{
    Componi(m_base, true, m_opzioni);
}

DlgConvertToPdfBase::DlgConvertToPdfBase(KorCartella *cartella,
                                         ConvertTo_Parametri *parametri,
                                         QWidget *parent)
    : DlgConvertTo(parametri, tr("Print rows to Pdf"), parent)
    , m_base(new TabConvertToPdfBase(cartella, parametri, FormatiPagina(), this))
{
    m_base->GetUi()->fileCreationGroupBox->hide();
    m_base->GetUi()->restartNumberingCheckBox->hide();
    Componi(m_base, true);
}

DlgConvertToXmlBase::DlgConvertToXmlBase(KorCartella *cartella,
                                         ConvertTo_Parametri *parametri,
                                         void *,
                                         QWidget *parent)
    : DlgConvertTo(parametri, TitoloEsporta("Xml"), parent)
    , m_base(new TabConvertToXmlBase(cartella, parametri, this))
{
    Componi(m_base, true);
}

DlgConvertToJCsvBase::DlgConvertToJCsvBase(KorCartella *cartella,
                                           ConvertTo_Parametri *parametri,
                                           QWidget *parent)
    : DlgConvertTo(parametri, TitoloEsporta("JCsv"), parent)
    , m_base(new TabConvertToJCsvBase(cartella, parametri, this))
{
    Componi(m_base, true);
}
