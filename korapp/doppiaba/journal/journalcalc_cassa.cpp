/*
 * Turns the cash accounting's data into journal lines, one method for opening balances and one for
 * transactions. Opening balances are read from the rows of an accounts table, each filled in by
 * the cash accounting before its line is built. For transactions, each row is copied into a
 * working row, checked into a movement record and then posted as account, category, VAT and
 * cost-centre lines. Group state carried from row to row gives one-sided rows their group number
 * and contra account, so the rows must be processed in table order.
 */
#include "base/document/korcartella.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/codiceconto.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/funzionirighe.h"
#include "korapp/doppiaba/journal/journalcalc.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/contbase/tipoconticassa.h"
#include "korapp/contbase/tipomovcassa.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"

namespace {

using J = JournalTransactions;

constexpr int kData = 1010;
constexpr int kContoId = 1011;
constexpr int kIvaContab = 1117;

// False once the user cancelled.
bool Passo()
{
    // With no wait tool there is nobody to cancel, so the work goes on.
    WaitTool *tool = WaitTool::Instance();
    return !tool || tool->Step();
}

// The row's debit-minus-credit difference for the grouping. The check's
// balance also counts the category amount of a row that names no category,
// which would keep a group of one-sided rows from ever adding up to zero:
// such a row counts its account and VAT amounts only.
CDecimal ImportoGruppo(const TipoMovCassa &mov, const TipoRiga &sorgente)
{
    // With a category the check's own balance is already right for the grouping.
    if (!mov.categoria.codice.isEmpty())
        return mov.TipoMovBase::importo;
    CDecimal importo;
    QString importoConto;
    if (mov.GetImportoConto(importoConto))
        importo += CDecimal(importoConto);
    // The VAT text is added to the account amount, or subtracted when ivaSegnoNegativo is set: an
    // account amount of 100 with VAT 8 gives 108, or 92 with the flag.
    const QString &iva = sorgente.CampoDatiGetRef(kIvaContab);
    if (!iva.isEmpty()) {
        if (mov.ivaSegnoNegativo)
            importo -= CDecimal(iva);
        else
            importo += CDecimal(iva);
    }
    return importo;
}

} // namespace

void JournalCalc::AggiungiApertureCassa(KDTabDati *tabella, int tipoOrigine)
{
    auto *cassa = applicazione->GetContCassa();
    if (!cassa || !tabella)
        return;
    const JournalTransactionsParam &p = journal->param;
    const KorCartella *cartella = applicazione->GetCartella();
    const QString descrizione = ContaText(ContaText::TXT_SALDOINIZIALE)
                                    .GetText(cartella ? cartella->GetLangModule() : nullptr);
    const RigaList &righeConti = tabella->GetRighe();
    WaitToolGuard attesa(righeConti.Count());
    TipoContiCassa conto;
    for (int i = 0; i < righeConti.Count(); ++i) {
        if (!Passo())
            break;
        const TipoRiga &dati = righeConti.At(i);
        if (dati.CampoDatiGetRef(kContoId).isEmpty())
            continue;
        cassa->CompilaRigaConto(tabella, i, dati, &conto);
        if (conto.conto.isEmpty() || conto.apertura.isEmpty())
            continue;

        // Segments, and cost centres without their own lines, give no row.
        int tipoConto = 0;
        // The account test comes first, so cost centres are looked at only for rows that are not
        // accounts. Zero stays as the mark for a row without a line.
        if (conto.isConto) {
            tipoConto = J::CONTO_NORMALE;
        } else if (p.addSeparateLineForCostCenters) {
            if (conto.isCentroCosto1)
                tipoConto = J::CONTO_CC1;
            else if (conto.isCentroCosto2)
                tipoConto = J::CONTO_CC2;
            else if (conto.isCentroCosto3)
                tipoConto = J::CONTO_CC3;
        }
        if (tipoConto == 0)
            continue;

        // A new row for each balance, so no field carries over from the account before.
        TipoRiga riga;
        riga.SetOrigine(PosizioneCella(tabella->GetId(), RigaList::IdListaBase, i, 0, 0));
        riga.CampoDatiSetString(J::J_ORIGIN_TYPE, Codice(tipoOrigine));
        riga.CampoDatiSetString(J::J_OPERATION_TYPE, Codice(J::OPERAZIONE_APERTURA));
        riga.CampoDatiSetString(J::J_TABLE_ORIGIN, tabella->GetNome());
        riga.CampoDatiSetString(J::J_ROW_ORIGIN, QString::number(i));
        riga.CampoDatiSetString(J::J_DESCRIPTION, descrizione);
        riga.CampoDatiSetString(J::J_ACCOUNT_TYPE, Codice(tipoConto));
        riga.CampoDatiSetString(kData, applicazione->datiBaseConta.dataInizio);
        // The opening amount is passed twice, as base amount and as account-currency amount;
        // transaction lines leave the second one empty.
        AggiungiRigaConto(riga, conto.conto, QString(), conto.apertura, conto.apertura, QString());
    }
}

void JournalCalc::AggiungiMovimentiCassa(int tipoOrigine, const RigaList &righeMovimenti)
{
    auto *cassa = applicazione->GetContCassa();
    if (!cassa)
        return;
    const OrigineMovimenti origine = GetOrigineMovimenti(tipoOrigine);

    // Group state: one-sided rows on one date whose amounts add up form a
    // group; a complete row stands alone and closes the group before it.
    QString dataPrecedente;
    // Total of the group's rows so far; zero means that the group balances.
    CDecimal somma;
    int primaRigaGruppo = 0;
    QString contoGruppo;
    int tipoContropartita = 0;
    // Rows that post nothing leave this flag as it was, so a text row after a complete row does
    // not hide that the next row must start a new group.
    bool precedenteCompleta = false;

    WaitToolGuard attesa(righeMovimenti.Count());
    TipoMovCassa mov;
    // One working row for all: assigning a row keeps its object.
    TipoRiga riga;
    for (int i = 0; i < righeMovimenti.Count(); ++i) {
        if (WaitTool *tool = WaitTool::Instance())
            tool->Step();
        const TipoRiga &sorgente = righeMovimenti.At(i);
        const PosizioneCella posizione(origine.idTabella, RigaList::IdListaBase, i, 0, 0);
        // Must come first: it resets the working row from the source, dropping the columns the
        // previous transaction left or removed.
        IniziaRigaMovimento(riga, sorgente, tipoOrigine, origine, posizione);
        if (riga.CampoDatiGetRef(J::J_ROW_ORIGIN).isEmpty())
            riga.CampoDatiSetString(J::J_ROW_ORIGIN, QString::number(i));

        cassa->ControllaMovimento(posizione, sorgente, mov);
        const RiferimentoConto &conto = mov.conto;
        const RiferimentoConto &categoria = mov.categoria;
        const bool conConto = !conto.codice.isEmpty();
        const bool conCategoria = !categoria.codice.isEmpty();
        const bool conIva = !mov.contoIva.codice.isEmpty();

        // Complete means account and category together, or one of them with a VAT account while
        // the movement amount is zero.
        const bool completa = (conConto && conCategoria)
                              || ((conConto || conCategoria) && conIva
                                  && CStringNumero::ImportoGetSign(mov.importoMovimento) == 0);
        const bool senzaRegistrazione = !conConto && !conCategoria && !conIva;
        const QString &data = sorgente.CampoDatiGetRef(kData);
        // The sum still holds only the earlier rows here. If rows 0 and 1 on one date are
        // one-sided and count 100 and -100, they form group 0 and leave a zero sum. A one-sided
        // row 2 with an account then starts group 2, while one with only a category stays in group
        // 0.
        if (i == 0 || data != dataPrecedente || completa || precedenteCompleta
            || (somma.IsZero() && conConto)) {
            primaRigaGruppo = i;
            dataPrecedente = data;
            somma = CDecimal();
            contoGruppo.clear();
            tipoContropartita = 0;
        } else if (conConto != conCategoria) {
            tipoContropartita = 4;
        }
        // Added after the group decision, so a row that starts a group counts in its own group.
        somma += ImportoGruppo(mov, sorgente);
        if (!senzaRegistrazione)
            precedenteCompleta = completa;

        AggiungiDatiComuniMovimento(riga, sorgente, mov, QString::number(primaRigaGruppo));

        bool conLinee = false;
        QString importo;
        // The other side of the row, else the group's first account; the
        // first one-sided line of a group becomes that account.
        const auto lineaConto = [&](const RiferimentoConto &ref,
                                    const RiferimentoConto &altro,
                                    bool conAltro) {
            QString contropartita;
            // Example: row 0 names only account 1000, so its contra account is empty, with type 2,
            // and 1000 becomes the group's account. Row 1 of the same group names only category
            // 4000 and gets contra account 1000, with type 4. In a complete row both lines name
            // each other, with type 1, and the group's account stays empty.
            if (conAltro) {
                contropartita = altro.codice;
                tipoContropartita = 1;
            } else if (!contoGruppo.isEmpty()) {
                contropartita = contoGruppo;
                tipoContropartita = 4;
            } else {
                contoGruppo = ref.codice;
                tipoContropartita = 2;
            }
            riga.CampoDatiSetString(J::J_CONTRA_ACCOUNT, contropartita);
            riga.CampoDatiSetString(J::J_CONTRA_ACCOUNT_TYPE, Codice(tipoContropartita));
            riga.CampoDatiSetString(J::J_ACCOUNT_TYPE, Codice(J::CONTO_NORMALE));
            // Compares addresses, not codes, so the calls below must pass these same references,
            // even when account and category have equal codes.
            if (&ref == &conto)
                mov.GetImportoConto(importo);
            else
                mov.GetImportoCategoria(importo);
            AggiungiRigaConto(riga, ref.codice, QString(), importo, QString(), ref.codiceCompleto);
            conLinee = true;
        };
        if (conConto)
            lineaConto(conto, categoria, conCategoria);
        if (conCategoria)
            lineaConto(categoria, conto, conConto);

        if (conIva || (journal->param.addVatInfo && !mov.codiceIva.isEmpty())) {
            // Runs after the account and category lines, which set the group's account and contra
            // type used here. A negative VAT amount takes the account as contra account, a
            // positive one the category; a null side or a zero amount falls back to the group's
            // account.
            AggiungiLineaIva(riga,
                             mov,
                             conConto ? &conto : nullptr,
                             conCategoria ? &categoria : nullptr,
                             contoGruppo,
                             tipoContropartita,
                             origine.prefissoIva,
                             mov.contoIva.codiceCompleto);
            conLinee = true;
        }
        // The cost-centre lines carry their centre as account, not in JCC.
        riga.CampoDatiRemove(J::J_VAT_IS_VAT_OPERATION);
        // The VAT line restores only the description, so its contra account would otherwise carry
        // over to the lines below.
        riga.CampoDatiRemove(J::J_CONTRA_ACCOUNT);
        riga.CampoDatiRemove(J::J_CONTRA_ACCOUNT_TYPE);
        for (int c = 0; c < 3; ++c)
            riga.CampoDatiRemove(J::J_CC1 + c);

        // The operator does not short-circuit: the cost-centre lines are added even when the row
        // already has lines.
        conLinee |= AggiungiLineeCentriCosto(riga, mov);
        // A row that gave no line still enters the journal, without account or amount.
        if (!conLinee)
            AggiungiRigaSenzaRegistrazione(riga);
    }
}
