/*
 * Lets the user choose a period and a date column for sorting the journal. The period page edits
 * the dialog's own copy, while the list page offers the entries built by CreaListaSort. This class
 * does not put the chosen column into the period copy, so the caller has to read both GetPeriodo
 * and GetValoreSelezionato.
 */
#include "ui/korapp/reportpages/dlggiornaleperperiodo.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/listacontcampo.h"
#include "base/table/listaviste.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "system/contcampo.h"
#include "system/cstringnumero.h"
#include "ui/korapp/reportpages/tabselezionadalista.h"
#include "ui/korapp/reportpages/tabselezionaperiodo.h"

namespace {

ContCampo Voce(const QString &chiave, const QString &testo)
{
    ContCampo voce;
    // Value 1 holds the key and value 3 the text to show.
    voce.SetValore(1, chiave);
    voce.SetValore(3, testo);
    return voce;
}

} // namespace

ListaContCampo DlgGiornalePerPeriodo::CreaListaSort(ContBase *conta)
{
    ListaContCampo lista;
    KorCartella *cartella = conta ? conta->GetCartella() : nullptr;
    const KDTabDati *movimenti =
        cartella ? cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI) : nullptr;
    if (!movimenti)
        return lista;
    // The empty key is what stands for no sorting.
    lista.Aggiungi(Voce(
        QString(), ContaText(ContaText::TXT_SORTFIELD_NONE).GetText(cartella->GetLangModule())));
    for (const TipoColonna &colonna : movimenti->GetListaViste().GetCampi().GetColonne()) {
        if (colonna.GetTipoCampo() != TipoDefCampo::DATA)
            continue;
        // The first heading line stands in for a missing description. A date field numbered 12,
        // named Date and described as Entry date gives the key 12 and the text Date, a space, a
        // tab and Entry date.
        const QString descrizione = colonna.GetDescrizione().isEmpty() ? colonna.GetIntestazione1()
                                                                       : colonna.GetDescrizione();
        lista.Aggiungi(Voce(QString::number(colonna.GetNrCampoDati()),
                            colonna.GetNomeCampo() + QStringLiteral(" \t") + descrizione));
    }
    return lista;
}

DlgGiornalePerPeriodo::DlgGiornalePerPeriodo(ContBase *conta,
                                             const DatiSelezionaPeriodo &periodo,
                                             QWidget *parent)
    : DlgTabBase(parent)
    , periodoCopia(periodo)
{
    setWindowTitle(TitoloDialog());
    periodoLimiti = DatiSelezionaPeriodo::CreaDaDocumento(conta, true);
    paginaPeriodo = new TabSelezionaPeriodo(&periodoCopia, periodoLimiti, this);
    // The current sort field is converted to text because the list keys are decimal texts too.
    paginaLista = new TabSelezionaDaLista(
        CreaListaSort(conta), CStringNumero::ConvFromli(periodo.ncdCampoPerSort, false), this);
    AggiungiTab(paginaPeriodo);
    AggiungiTab(paginaLista);
}

QString DlgGiornalePerPeriodo::TitoloDialog()
{
    return tr("Journal by period");
}

QString DlgGiornalePerPeriodo::GetValoreSelezionato() const
{
    return paginaLista ? paginaLista->GetValoreSelezionato() : QString();
}
