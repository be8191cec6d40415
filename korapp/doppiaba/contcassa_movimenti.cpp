/*
 * Turns the fields of one transaction row into amounts, account and category references, warnings
 * and messages, for a cash book or an income and expense document. CalcolaImportiMovimento derives
 * the amount fields and stores them in the row; ControllaMovimento reads those stored fields into
 * a TipoMovCassa, so the amounts have to be written first. CompletaDaConto uses the references
 * found there to fill in VAT data, and MessaggiMovimento turns the error flags into cell messages.
 * The settings come from datiBaseConta, where conEntrateUscite being false selects the cash book
 * rules.
 */
#include "base/document/korcartella.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/codiceconto.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/tipocalciva.h"
#include "korapp/contbase/cassamsg.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/contbase/tipomovcassa.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"
#include "system/tipocampoconparti.h"

namespace {

// Transaction row.
constexpr int kCategoria = 1350;
constexpr int kEntrate = 1351;
constexpr int kUscite = 1352;
constexpr int kImportoConto = 1354;
constexpr int kImportoCategoria = 1355;
constexpr int kConto = 1357;
constexpr int kImporto = 1359;
constexpr int kImportoDivisa2 = 1360;
constexpr int kCodIva = 1111;
constexpr int kIvaContab = 1117;
constexpr int kNumeroIva = 1118;
constexpr int kRegContoCompleto = 1121;
constexpr int kRegContoSenzaIva = 1122;
constexpr int kContoIvaGemello = 1123;

// Accounts and categories.
constexpr int kContoNumeroIva = 1040;

// An empty field counts as zero, so a row with only one of the two amounts can still be
// subtracted.
CDecimal Decimale(const QString &testo)
{
    return testo.isEmpty() ? CDecimal() : CDecimal(testo);
}

QString Negativo(const QString &testo)
{
    return CStringNumero::ImportoInvertiSegno(testo);
}

// Takes the sign off into the reference.
void ImpostaImporto(RiferimentoConto &ref, const QString &importo)
{
    // The text "-50" gives importo "50" and negativo true. The flag is only ever set here, not
    // cleared, so the reference must have been reset before.
    ref.importo = CStringNumero::ImportoSetSegnoPositivo(importo);
    if (CStringNumero::ImportoGetSign(importo) < 0)
        ref.negativo = true;
}

// Keeps the typed text next to three forms of the code. Lookups use codice, the first part of the
// full code, while the segment check needs codiceCompleto with its further parts.
void ImpostaCodici(RiferimentoConto &ref, const QString &testo, const TipoCampoConParti &parti)
{
    ref.testo = testo;
    ref.codiceCompleto = GetCodiceValido(testo);
    ref.codiceSenzaParentesi = parti.GetPartByIndex(TogliParentesi(testo), 0);
    ref.codice = parti.GetPartByIndex(ref.codiceCompleto, 0);
}

// Only the value "2" blocks an account. A null table or a row index out of range counts as not
// disabled.
bool Disabilitato(KDTabDati *tabella, int riga)
{
    return tabella != nullptr && tabella->GetRighe().IsIndiceValido(riga)
           && tabella->GetRighe().At(riga).CampoDatiGetRef(CampiConti::Disable) == QLatin1String("2");
}

// Posts a cell message when segnato is true and a message manager exists, which lets
// MessaggiMovimento pass each flag without testing it first.
void Messaggio(KorCartella *cartella,
               KDTabDati *tabella,
               int riga,
               bool segnato,
               const TextDef &testo,
               int colonna,
               const QString &valore)
{
    MsgMgr *msg = ToolMgr::GetMsgMgr();
    if (!segnato || msg == nullptr)
        return;
    msg->AggiungiMsgCella(testo, valore, cartella, tabella, riga, colonna, 3);
}

} // namespace

// Works out the signed amount as income minus expenses, splits it between account and category
// when VAT is in use, and stores the results in the row. Returns true if a field changed, whether
// here or in the VAT calculation.
bool ContCassa::CalcolaImportiMovimento(TipoRiga &riga)
{
    const CArrotonda arrotonda =
        GetCartella() ? GetCartella()->GetParametri().arrotonda : datiBaseConta.arrotondaDivisaBase;
    const TipoCampoConParti parti = GetTipoCampoConParti();
    const QString categoria = parti.GetPartByIndex(riga.CampoDatiGetString(kCategoria), 0);
    // Expenses of 50 with no income give -50. The rounding comes before the conversion to text, so
    // the VAT calculation starts from the same figure that is stored.
    const CDecimal importo =
        (Decimale(riga.CampoDatiGetRef(kEntrate)) - Decimale(riga.CampoDatiGetRef(kUscite)))
            .Arrotonda(arrotonda);
    const QString testoImporto = CStringNumero::ConvFromDecimal(importo, arrotonda);
    // Without VAT, or when the VAT calculation gives no result, account and category both keep the
    // plain amount.
    QString importoConto = testoImporto;
    QString importoCategoria = testoImporto;
    bool aggiorna = false;
    if (datiBaseConta.conIva) {
        TipoCalcIva calcolo(this);
        const bool calcolato = calcolo.CalcolaRiga(riga, testoImporto);
        // Read before the result is tested, because a change to the row has to be reported even
        // when the calculation returns false.
        aggiorna = calcolo.rigaModificata;
        if (calcolato) {
            const int segnoIva = CStringNumero::ImportoGetSign(calcolo.csImportoIvaContab);
            const int segnoImporto = importo.GetSign();
            const QString &conIva = calcolo.csImportoRegContoCompleto;
            const QString &senzaIva = calcolo.csImportoRegContoSenzaIva;
            // The side that carries the VAT depends on the signs. With an amount of 110, a VAT
            // amount of -10 and registrations of 110 and 100, the signs differ: the account gets
            // 110 and the category 100. With the same sign the two are swapped.
            importoConto = segnoIva == segnoImporto ? senzaIva : conIva;
            importoCategoria = segnoIva == segnoImporto ? conIva : senzaIva;
            // The VAT registrations may have signs of their own, so these are dropped and the sign
            // of the transaction is put on both amounts.
            importoConto = CStringNumero::ImportoSetSegnoPositivo(importoConto);
            importoCategoria = CStringNumero::ImportoSetSegnoPositivo(importoCategoria);
            if (segnoImporto < 0) {
                importoConto = Negativo(importoConto);
                importoCategoria = Negativo(importoCategoria);
            }
        }
    }
    // The |= operator does not short-circuit, so the later fields are written even when an earlier
    // one has already changed.
    bool cambiato = riga.CampoDatiSetSeDiverso(kImporto, testoImporto);
    cambiato |= riga.CampoDatiSetSeDiverso(kImportoConto, importoConto);
    cambiato |= riga.CampoDatiSetSeDiverso(kImportoCategoria, importoCategoria);
    cambiato |= riga.CampoDatiSetSeDiverso(kContoIvaGemello, categoria);
    return cambiato || aggiorna;
}

// Fills mov from the row in a fixed order: amounts, codes, lookups, signs, balance, warnings,
// state. It doesn't write to the row and returns true in all cases, so errors have to be read from
// mov.
bool ContCassa::ControllaMovimento(const PosizioneCella &posizione,
                                   const TipoRiga &riga,
                                   TipoMovCassa &mov)
{
    // RicalcolaSaldiCassa passes the same mov for row after row, so what the previous row left has
    // to go first.
    mov.Inizializza(posizione.riga);
    mov.LeggiRiga(riga, this);
    // A row of type 2 stops here: no account is looked up, and neither balance nor state is worked
    // out for it.
    if (riga.tipoRiga == 2)
        return true;
    const DatiBaseConta &d = datiBaseConta;
    const bool cassa = !d.conEntrateUscite;
    const TipoCampoConParti parti = GetTipoCampoConParti();

    mov.entrate = riga.CampoDatiGetString(kEntrate);
    mov.uscite = riga.CampoDatiGetString(kUscite);
    mov.importoMovimento = riga.CampoDatiGetString(kImporto);
    ImpostaImporto(mov.conto, riga.CampoDatiGetString(kImportoConto));
    mov.importoConto = mov.conto.importo;
    ImpostaImporto(mov.categoria, riga.CampoDatiGetString(kImportoCategoria));

    ImpostaCodici(mov.categoria, riga.CampoDatiGetString(kCategoria), parti);
    ImpostaCodici(mov.conto, riga.CampoDatiGetString(kConto), parti);
    // In a cash book the account is the cash account, whatever the row's account field holds. Only
    // codice is replaced; codiceCompleto still comes from the field and goes to the segment check.
    // An empty row gets no account, so it causes no lookup error.
    if (cassa && !riga.IsVuota())
        mov.conto.codice = GetContoCassa();

    if (cassa && d.conMultiDivisa) {
        mov.importoDivisa2 = riga.CampoDatiGetString(kImportoDivisa2);
        QString importoConto;
        // ImpostaImporto took the sign off, so it is put back before the conversion to the second
        // currency.
        if (!mov.conto.importo.isEmpty())
            importoConto = mov.conto.negativo ? Negativo(mov.conto.importo) : mov.conto.importo;
        ConvertiInDivisa2(importoConto, mov.importoDivisa2Calcolato);
        // The entered amount in the second currency must give back the
        // transaction amount in the base currency.
        if (!mov.importoDivisa2.isEmpty()) {
            QString base;
            const bool convertito = ConvertiDaDivisa2(mov.importoDivisa2, base);
            const QString atteso = ImportoSottrai(mov.entrate, mov.uscite);
            mov.erroreDivisa2 = !convertito || base != atteso;
        }
        mov.conto.importoDivisa = mov.importoDivisa2;
    }

    RiferimentoConto &conto = mov.conto;
    if (!conto.codice.isEmpty()) {
        int trovata = -1;
        // registra becomes true only for an account that exists and is not disabled. A disabled
        // one keeps its riga, so it is known but not posted to.
        if (TrovaRigaConto(conto.codice, trovata) && trovata >= 0) {
            conto.riga = trovata;
            conto.tipoTabella = ID_TAB_CONTI;
            conto.registra = true;
            if (Disabilitato(tabConti, trovata)) {
                conto.disabilitato = true;
                conto.registra = false;
            }
        } else {
            conto.nonTrovato = true;
        }
    }
    conto.erroreSegmenti = GetSegmentiMancanti(conto.codiceCompleto, conto.segmentiErrati);

    RiferimentoConto &categoria = mov.categoria;
    if (!categoria.codice.isEmpty()) {
        int idTabella = 0;
        int trovata = -1;
        if (TrovaConto(categoria.codice, idTabella, trovata) && trovata >= 0) {
            // In a cash book the category can't be an account. A match in Accounts is therefore
            // treated as not found and its row is dropped. In an income and expense document the
            // same match is accepted and describes a transfer between accounts.
            if (cassa && idTabella == ID_TAB_CONTI) {
                categoria.tipoTabella = 0;
                categoria.riga = -1;
                categoria.nonTrovato = true;
            } else {
                categoria.tipoTabella = idTabella;
                categoria.riga = trovata;
                categoria.registra = true;
                if (Disabilitato(GetTabellaConti(idTabella), trovata)) {
                    categoria.disabilitato = true;
                    categoria.registra = false;
                }
            }
        } else {
            categoria.nonTrovato = true;
        }
    }
    // Income for the account comes out of the other account.
    if (categoria.registra && categoria.tipoTabella == ID_TAB_CONTI)
        categoria.negativo = !categoria.negativo;
    categoria.erroreSegmenti =
        GetSegmentiMancanti(categoria.codiceCompleto, categoria.segmentiErrati);

    const bool ivaContabPresente = !riga.CampoDatiGetRef(kIvaContab).isEmpty();
    // For each cc reference, the setting 1 takes the registration amount with VAT and 2 the one
    // without. Another value, a row without a VAT amount or a document without VAT falls back to
    // the transaction amount.
    const int usaImporto[3] = {d.cc1RegIvaUsaImporto, d.cc2RegIvaUsaImporto, d.cc3RegIvaUsaImporto};
    RiferimentoConto *const centri[3] = {&mov.cc1, &mov.cc2, &mov.cc3};
    for (int i = 0; i < 3; ++i) {
        RiferimentoConto &cc = *centri[i];
        // A negative riga means there is no row to post to, so sign and amount are left alone.
        if (cc.riga < 0)
            continue;
        if (d.segnoCCisSegnoImporto && conto.negativo)
            cc.negativo = true;
        if (d.conIva && ivaContabPresente && usaImporto[i] == 1)
            cc.importo =
                CStringNumero::ImportoSetSegnoPositivo(riga.CampoDatiGetString(kRegContoCompleto));
        else if (d.conIva && ivaContabPresente && usaImporto[i] == 2)
            cc.importo =
                CStringNumero::ImportoSetSegnoPositivo(riga.CampoDatiGetString(kRegContoSenzaIva));
        else
            cc.importo = CStringNumero::ImportoSetSegnoPositivo(mov.importoMovimento);
    }

    // Runs once account, category and cc references are settled, and before contoIva.registra is
    // read below.
    mov.ImpostaRegistrazioni(d.conIva);

    // Warns when the VAT account is also the account or the category of the same row, unless
    // ivaNonAvvisare is set.
    if (d.conIva && !mov.ivaNonAvvisare && mov.contoIva.registra
        && (mov.contoIva.codice == conto.codice || mov.contoIva.codice == categoria.codice))
        mov.avvisoApplicazione3 = true;
    // Inverts the sign when the VAT account lies in Categories. The test against Categories must
    // follow ImpostaRegistrazioni.
    if (mov.contoIva.registra && mov.contoIva.tipoTabella == ID_TAB_CATEGORIE)
        mov.contoIva.negativo = !mov.contoIva.negativo;

    CDecimal saldo;
    QString importoConto;
    const bool contoRegistrato = mov.GetImportoConto(importoConto);
    const QString &ivaContab = riga.CampoDatiGetRef(kIvaContab);
    // The category counts negated once when negativo and once more in
    // Categories; a plain row has the same amount in and out.
    const bool negativoCategoria =
        categoria.negativo != (categoria.tipoTabella == ID_TAB_CATEGORIE);
    // Equal amounts with opposite signs and no VAT cancel out, so saldo can stay at zero without a
    // sum. With 100 into the account and 100 on a row of Categories, conto.negativo is false and
    // negativoCategoria is true, and the shortcut applies.
    const bool pareggio = contoRegistrato && ivaContab.isEmpty()
                          && categoria.importo == conto.importo
                          && negativoCategoria != conto.negativo;
    if (!pareggio) {
        // An account amount that GetImportoConto doesn't report as posted stays out of the
        // balance.
        if (contoRegistrato)
            saldo += CDecimal(importoConto);
        // A row that names no category posts no category amount.
        if (!categoria.importo.isEmpty() && !categoria.codice.isEmpty()) {
            if (negativoCategoria)
                saldo -= CDecimal(categoria.importo);
            else
                saldo += CDecimal(categoria.importo);
        }
        if (!ivaContab.isEmpty()) {
            if (mov.ivaSegnoNegativo)
                saldo -= CDecimal(ivaContab);
            else
                saldo += CDecimal(ivaContab);
        }
    }
    mov.importo = saldo;
    // A balance other than zero is an error only in a cash book and only when a VAT account is
    // posted. In other cases mov.importo holds the figure but no flag is set.
    if (cassa && mov.contoIva.registra && !saldo.IsZero())
        mov.erroreSaldo = true;

    if (d.conIva && !mov.contoIva.codice.isEmpty() && !categoria.importo.isEmpty()
        && !ivaContab.isEmpty() && !mov.ivaNonAvvisare) {
        // The sign tests differ by table because negativo was inverted above for a category found
        // in Accounts. The same direction of money therefore reads as the opposite flag there.
        const bool inCategorie = categoria.tipoTabella == ID_TAB_CATEGORIE;
        const bool inConti = categoria.tipoTabella == ID_TAB_CONTI;
        if (mov.ivaSegnoNegativo) {
            if ((inCategorie && categoria.negativo) || (inConti && !categoria.negativo))
                mov.avvisoApplicazione2 = true;
        } else if ((inCategorie && !categoria.negativo) || (inConti && categoria.negativo)) {
            mov.avvisoApplicazione1 = true;
        }
    }

    if (!categoria.codice.isEmpty() || !mov.contoIva.codice.isEmpty() || !mov.importoConto.isEmpty()
        || !mov.importoDivisa2.isEmpty())
        mov.conDatiContabili = true;

    // Any of these errors puts the row in state 2. This is set before CalcolaStato, which receives
    // the row and its position.
    if (mov.erroreSaldo || categoria.nonTrovato || conto.nonTrovato || conto.disabilitato
        || categoria.disabilitato || mov.erroreDivisa2 || conto.erroreSegmenti
        || categoria.erroreSegmenti)
        mov.stato = 2;

    mov.CalcolaStato(posizione, riga, this);
    // The posted amounts depend on mov.escluso, so they are worked out last, after CalcolaStato.
    conto.CalcolaImportiRegistrati(mov.escluso);
    categoria.CalcolaImportiRegistrati(mov.escluso);
    return true;
}

// Copies the VAT code from the category's row and the VAT number from the account's row into the
// transaction. Without forza only empty fields are filled, and an empty value in the account never
// erases what the row has. Returns true if the row changed, so the caller knows whether to store
// it.
bool ContCassa::CompletaDaConto(TipoRiga &riga, const PosizioneCella &posizione, bool forza)
{
    TipoMovCassa mov;
    ControllaMovimento(posizione, riga, mov);
    bool scritto = false;
    if (forza || riga.CampoDatiGetRef(kCodIva).isEmpty()) {
        const RiferimentoConto &categoria = mov.categoria;
        KDTabDati *tabella = GetTabellaConti(categoria.tipoTabella);
        // Guards against a category that was not found, which has no valid row in a table.
        if (tabella != nullptr && tabella->GetRighe().IsIndiceValido(categoria.riga)) {
            const QString &codice =
                tabella->GetRighe().At(categoria.riga).CampoDatiGetRef(CampiConti::VatCode);
            if (!codice.isEmpty())
                scritto |= riga.CampoDatiSetSeDiverso(kCodIva, codice);
        }
    }
    if (forza || riga.CampoDatiGetRef(kNumeroIva).isEmpty()) {
        const RiferimentoConto &conto = mov.conto;
        if (tabConti != nullptr && conto.tipoTabella == ID_TAB_CONTI
            && tabConti->GetRighe().IsIndiceValido(conto.riga)) {
            const QString &numero =
                tabConti->GetRighe().At(conto.riga).CampoDatiGetRef(kContoNumeroIva);
            if (!numero.isEmpty())
                scritto |= riga.CampoDatiSetSeDiverso(kNumeroIva, numero);
        }
    }
    return scritto;
}

// Expects a mov already filled by ControllaMovimento and posts one message for each flag that is
// set. The general row messages come first.
bool ContCassa::MessaggiMovimento(KDTabDati *tabella, const TipoMovCassa &mov)
{
    MessaggiRigaMovimento(tabella, mov);
    KorCartella *c = GetCartella();
    const int r = mov.riga;
    using M = CassaMsg;
    const QString spazio(QLatin1Char(' '));
    // The balance concerns the whole row and not one field, so the message goes to column 0 with
    // the difference as its value.
    Messaggio(c,
              tabella,
              r,
              mov.erroreSaldo,
              M(M::errSaldoOperazioneCassaNonZero),
              0,
              ImportoToString(mov.importo));
    Messaggio(
        c, tabella, r, mov.conto.nonTrovato, M(M::errContoNonTrovato), kConto, mov.conto.codice);
    Messaggio(c,
              tabella,
              r,
              mov.conto.disabilitato,
              ContaMsg(ContaMsg::errContoNonUsare),
              kConto,
              mov.conto.codice);
    // The value lists the segments that failed, separated by spaces, and not the account code.
    Messaggio(c,
              tabella,
              r,
              mov.conto.erroreSegmenti,
              M(M::errRipartizioneContoNonTrovata),
              kConto,
              mov.conto.segmentiErrati.join(spazio));
    Messaggio(c,
              tabella,
              r,
              mov.categoria.nonTrovato,
              M(M::errCategoriaNonTrovata),
              kCategoria,
              mov.categoria.codice);
    Messaggio(c,
              tabella,
              r,
              mov.categoria.disabilitato,
              ContaMsg(ContaMsg::errContoNonUsare),
              kCategoria,
              mov.categoria.codice);
    Messaggio(c,
              tabella,
              r,
              mov.categoria.erroreSegmenti,
              M(M::errRipartizioneCategoriaNonTrovata),
              kCategoria,
              mov.categoria.segmentiErrati.join(spazio));
    return true;
}
