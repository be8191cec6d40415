/*
 * Supplies the parts of a reminder transaction and appends finished rows to the Transactions
 * table. The first three functions give the document type code, the date and the account column
 * with which a caller fills a row, and Accoda then inserts the collected rows as one undo step.
 * Nothing is kept between calls.
 */
#include "korapp/invoices/reminders/registrazionirichiami.h"

#include "base/document/korcartella.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/storiaundo.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "system/cdate.h"

#include <memory>

namespace registrazionirichiami {

QString CodiceRichiamo()
{
    // "16;Reminder to client" gives "16". Empty parts are kept so that a text starting with ";"
    // gives an empty code and not the description.
    return ContaText(ContaText::DOCTYPE_TXT_16)
        .GetTextProgramma()
        .split(QLatin1Char(';'), Qt::KeepEmptyParts)
        .value(0);
}

QString DataRegistrazione(const ContBase *applicazione)
{
    const QString oggi = CDate::Oggi();
    if (!applicazione)
        return oggi;
    const QString &fine = applicazione->GetDatiBaseConta().dataFine;
    // The dates are compared as text, which follows the calendar because they are written year
    // first: "20241231" sorts before "20250110", so the accounting end date is taken.
    return !fine.isEmpty() && fine < oggi ? fine : oggi;
}

void ImpostaConto(TipoRiga &riga, const QString &conto)
{
    if (conto.isEmpty())
        return;
    const QChar primo = conto.at(0);
    if (primo == QLatin1Char('.'))
        riga.CampoDatiSetString(CampiMov::Cc1, conto.mid(1));
    else if (primo == QLatin1Char(','))
        riga.CampoDatiSetString(CampiMov::Cc2, conto.mid(1));
    else if (primo == QLatin1Char(';'))
        riga.CampoDatiSetString(CampiMov::Cc3, conto.mid(1));
    else
        riga.CampoDatiSetString(CampiMovDoppia::AccountDebit, conto);
}

bool Accoda(ContBase *applicazione, const RigaList &righe)
{
    if (righe.IsEmpty() || !applicazione || !applicazione->IsContDoppia())
        return false;
    KorCartella *cartella = applicazione->GetCartella();
    KDTabDati *movimenti = cartella ? cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI) : nullptr;
    if (!movimenti || movimenti->GetNumeroRighe() == 0)
        return false;
    StoriaUndo *storia = cartella->GetStoriaUndo();
    // The step is filled before the insertion, because its list copy has to hold the table as it
    // was. If the insertion fails, the step is dropped with the pointer and never reaches the
    // history.
    std::unique_ptr<ListaOperazioniUndo> passo;
    if (storia && storia->IsAbilitato()) {
        passo = std::make_unique<ListaOperazioniUndo>(cartella,
                                                      ContaText(ContaText::UNDO_CREAREGRICHIAMI));
        // Undone last: the list comes back with its row-id counter.
        passo->AggiungiCopiaLista(movimenti, RigaList::IdListaBase);
    }
    if (!cartella->InserisciRighe(
            movimenti, movimenti->GetNumeroRighe(), righe, passo != nullptr, passo.get()))
        return false;
    if (passo)
        storia->AggiungiPasso(std::move(passo));
    applicazione->AggiornaApplicazione(true);
    return true;
}

} // namespace registrazionirichiami
