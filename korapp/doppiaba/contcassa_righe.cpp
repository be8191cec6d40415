#include "base/document/korcartella.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/posizionecella.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/codiceconto.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/tipoconticassa.h"
#include "korapp/doppiaba/tipomovcassa.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/contcampo.h"
#include "system/cstringnumero.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Accounts and categories.
constexpr int kGruppo = 1010;
constexpr int kConto = 1011;
constexpr int kGr = 1014;
constexpr int kApertura = 1024;
constexpr int kSaldo = 1025;
constexpr int kEntrate = 1026;
constexpr int kUscite = 1027;

// Transactions.
constexpr int kMovDescrizione = 1012;
constexpr int kMovQuantita = 1035;
constexpr int kMovUnita = 1036;
constexpr int kMovPrezzo = 1037;
constexpr int kMovItem = 1038;
constexpr int kMovNumeroBlocco = 1050;
constexpr int kMovCampiBlocco[] = {1050, 1052, 1051, 1053};
constexpr int kMovEntrate = 1351;
constexpr int kMovUscite = 1352;
constexpr int kMovCategoria = 1350;
constexpr int kMovConto = 1357;
constexpr int kMovDesCategoria = 1356;
constexpr int kMovDesConto = 1358;
constexpr int kMovDesContoIva = 1120;
constexpr int kMovDesCc[3] = {1028, 1029, 1025};
constexpr int kMovCodIva = 1111;

// Items.
constexpr int kItemId = 1011;
constexpr int kItemDescrizione = 1012;
constexpr int kItemConto = 1015;
constexpr int kItemUnita = 1018;
constexpr int kItemPrezzo = 1019;

constexpr int kProtezioneBloccata = 2;
constexpr int kImposta = 0;

bool In(int valore, std::initializer_list<int> valori)
{
    return std::find(valori.begin(), valori.end(), valore) != valori.end();
}

CDecimal Decimale(const QString &testo)
{
    return testo.isEmpty() ? CDecimal() : CDecimal(testo);
}

bool RigaIntera(int campo)
{
    return campo == PosizioneCella::CAMPO_RIGA || campo == PosizioneCella::CAMPO_RIGA_SOSTITUITA;
}

// The row holds nothing but, perhaps, its account id.
bool VuotaSenzaConto(const TipoRiga &riga)
{
    const ContCampo campi = riga.GetCampiDati();
    for (const auto &voce : campi.Voci()) {
        if (voce.colonna != kConto && !voce.testo.isEmpty())
            return false;
    }
    return true;
}

void MessaggioConto(KorCartella *cartella,
                    KDTabDati *tabella,
                    int riga,
                    bool segnato,
                    int id,
                    int colonna,
                    const QString &valore)
{
    MsgMgr *msg = ToolMgr::GetMsgMgr();
    if (!segnato || msg == nullptr)
        return;
    const ContaMsg testo(id);
    msg->AggiungiMsgCella(testo, valore, cartella, tabella, riga, colonna, 3);
}

} // namespace

bool ContCassa::ControllaConto(KDTabDati *tabella,
                               int riga,
                               const TipoRiga &dati,
                               TipoContiCassa &conto)
{
    CompilaRigaConto(tabella, riga, dati, &conto);
    if (!conto.conto.isEmpty() && tabConti != nullptr && tabCategorie != nullptr) {
        KDTabDati *altra = tabella == tabConti ? tabCategorie : tabConti;
        if (altra->TrovaRighe(kConto, conto.conto, Qt::CaseInsensitive) > 0)
            conto.contoDoppio = true;
    }
    SegnaErroreRigaConto(&conto);
    return true;
}

void ContCassa::MessaggiConto(KDTabDati *tabella, const TipoContiCassa &conto)
{
    KorCartella *c = GetCartella();
    const int r = conto.riga;
    if (MsgMgr *msg = ToolMgr::GetMsgMgr())
        msg->ClearList(c, tabella, r);
    using M = ContaMsg;
    MessaggioConto(c, tabella, r, conto.contoDoppio, M::errContoDoppio, kConto, conto.conto);
    MessaggioConto(c, tabella, r, conto.gruppoDoppio, M::errGruppoDoppio, kGruppo, conto.gruppo);
    MessaggioConto(c, tabella, r, conto.gruppoEConto, M::errContoENomeGruppo, kConto, QString());
    MessaggioConto(c, tabella, r, conto.grUgualeGruppo, M::errGruppoEGrUguale, kGruppo, conto.gr);
    MessaggioConto(c, tabella, r, conto.grNonTrovato, M::errGruppoNonTrovato, kGr, conto.gr);
    MessaggioConto(
        c, tabella, r, conto.aperturaSenzaConto, M::errAperturaSenzaConto, kApertura, QString());
    MessaggioConto(
        c, tabella, r, conto.contoConJolly, M::errIdContoConCaratteriNonAmmessi, kConto, QString());
}

bool ContCassa::RicalcolaRigaConto(const PosizioneCella &posizione, bool applica)
{
    KDTabDati *tabella = GetTabellaConti(posizione.idTabella);
    if (tabella == nullptr || !tabella->GetRighe().IsIndiceValido(posizione.riga))
        return true;
    const int c = posizione.campo;
    const int r = posizione.riga;
    DatiBaseConta &d = datiBaseConta;
    if (In(c, {1035, 1037, 1039})) {
        d.gruppiDaRicalcolare = true;
        return true;
    }
    if (!RigaIntera(c) && !In(c, {kGruppo, kConto, kGr, kApertura})) {
        if (c >= TipoRiga::PrimoCampoUtente && c < TipoRiga::UltimoCampoUtente
            && tabella->GetColonnaByNcd(c).GetTipoCampo() == TipoDefCampo::IMPORTO)
            d.gruppiDaRicalcolare = true;
        return true;
    }
    d.gruppiDaRicalcolare = true;
    if (tabBudget != nullptr && c == kApertura)
        d.budgetDaRicalcolare = true;

    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    TipoContiCassa conto;
    ControllaConto(tabella, r, righe.At(r), conto);
    if (!applica)
        return true;

    if (c == kConto && r > 0 && VuotaSenzaConto(righe.At(r))) {
        int sopra = r - 1;
        while (sopra >= 1 && righe.At(sopra).GetCampiDati().IsEmpty())
            --sopra;
        if (sopra >= 1) {
            const TipoRiga &precedente = righe.At(sopra);
            if (!precedente.CampoDatiGetRef(kConto).isEmpty()
                && !precedente.CampoDatiGetRef(kGr).isEmpty()) {
                TipoRiga nuova = righe.At(r);
                nuova.CampoDatiCopia(kGr, precedente);
                righe.SetRiga(r, nuova);
                tabella->SetModificato(true);
                tabella->NotifyViewRowsDataChanged(r);
                ControllaConto(tabella, r, righe.At(r), conto);
            }
        }
    }

    if (c == kApertura || RigaIntera(c)) {
        const CArrotonda arrotonda = GetCartella()->GetParametri().arrotonda;
        const TipoRiga &riga = righe.At(r);
        CDecimal saldo =
            (Decimale(riga.CampoDatiGetRef(kApertura)) + Decimale(riga.CampoDatiGetRef(kEntrate)))
                .Arrotonda(arrotonda);
        saldo = (saldo - Decimale(riga.CampoDatiGetRef(kUscite))).Arrotonda(arrotonda);
        if (riga.CampoDatiGetRef(kSaldo) != CStringNumero::ConvFromDecimal(saldo, arrotonda))
            tabella->CampoDatiOperazione(r, kSaldo, saldo, arrotonda, kImposta);
    }

    MessaggiConto(tabella, conto);
    if (tabella->GetMarcatoreRiga(r) != conto.valoreApplicazione)
        tabella->SetMarcatoreRiga(r, conto.valoreApplicazione);
    return true;
}

bool ContCassa::RicalcolaRigaMovimento(const PosizioneCella &posizione, bool applica)
{
    KorCartella *cartella = GetCartella();
    KDTabDati *tabella = cartella ? cartella->GetDataUnit(posizione.idTabella) : nullptr;
    if (tabella == nullptr)
        return true;
    const int c = posizione.campo;
    if (!RigaIntera(c)
        && !In(c,
               {1010,
                1020,
                1021,
                1022,
                1035,
                1037,
                1038,
                1111,
                1113,
                1116,
                1131,
                1350,
                1351,
                1352,
                1357}))
        return true;
    const int idLista = posizione.idLista > 0 ? posizione.idLista : RigaList::IdListaBase;
    RigaList &righe = tabella->GetRigaList(idLista);
    const int r = posizione.riga;
    if (!righe.IsIndiceValido(r))
        return true;
    const DatiBaseConta &d = datiBaseConta;
    TipoRiga riga = righe.At(r);
    const TipoRiga originale = riga;
    const bool protetta = riga.protezione == kProtezioneBloccata;

    if (applica && !protetta) {
        if (!riga.CampoDatiGetRef(kMovNumeroBlocco).isEmpty()) {
            for (const int ncd : kMovCampiBlocco)
                riga.CampoDatiRemove(ncd);
        }
        bool item = false;
        if (tabItems != nullptr && c == kMovItem) {
            QString codice = TogliParentesiOvunque(riga.CampoDatiGetString(kMovItem));
            NormalizzaSegnoCodice(codice);
            int trovata = -1;
            if (!codice.isEmpty() && tabItems->TrovaRiga(kItemId, codice, trovata)
                && trovata >= 0) {
                item = true;
                const TipoRiga &rigaItem = tabItems->GetRighe().At(trovata);
                const auto copia = [&riga, &rigaItem](int daNcd, int aNcd) {
                    const QString &valore = rigaItem.CampoDatiGetRef(daNcd);
                    if (!valore.isEmpty())
                        riga.CampoDatiSetString(aNcd, valore);
                };
                copia(kItemDescrizione, kMovDescrizione);
                const QString &contoItem = rigaItem.CampoDatiGetRef(kItemConto);
                int idTabella = 0;
                int rigaConto = -1;
                if (!contoItem.isEmpty() && TrovaConto(contoItem, idTabella, rigaConto))
                    riga.CampoDatiSetString(idTabella == ID_TAB_CONTI ? kMovConto : kMovCategoria,
                                            contoItem);
                copia(kItemUnita, kMovUnita);
                copia(kItemPrezzo, kMovPrezzo);
                CompletaDaCodiceIva(riga, true, true);
            }
        }
        if (d.conIva || item) {
            if (c == kMovCategoria || c == kMovConto) {
                CompletaDaConto(riga, posizione, true);
                CompletaDaCodiceIva(riga, true, true);
            } else if (c == kMovCodIva) {
                CompletaDaCodiceIva(riga, true, true);
            }
        }
        if (!riga.CampoDatiGetRef(kMovQuantita).isEmpty()
            || !riga.CampoDatiGetRef(kMovPrezzo).isEmpty()) {
            const CArrotonda arrotonda = cartella->GetParametri().arrotonda;
            const CDecimal prodotto = (Decimale(riga.CampoDatiGetRef(kMovQuantita))
                                       * Decimale(riga.CampoDatiGetRef(kMovPrezzo)))
                                          .Arrotonda(arrotonda);
            QString entrate;
            QString uscite;
            if (prodotto.GetSign() > 0)
                entrate = CStringNumero::ConvFromDecimal(prodotto, arrotonda);
            else
                uscite = CStringNumero::ConvFromDecimal(-prodotto, arrotonda);
            riga.CampoDatiSetSeDiverso(kMovEntrate, entrate);
            riga.CampoDatiSetSeDiverso(kMovUscite, uscite);
        }
        CalcolaImportiMovimento(riga);
    }

    TipoMovCassa mov;
    ControllaMovimento(posizione, riga, mov);

    bool marcatoreCambiato = false;
    if (applica) {
        MessaggiMovimento(tabella, mov);
        marcatoreCambiato = riga.SetMarcatore(mov.stato);
        if (!protetta) {
            ScriviImportiExtra(riga, mov);
            if (d.conEntrateUscite)
                AggiornaDescrizioneConto(mov.conto.riga, mov.conto.tipoTabella, riga, kMovDesConto);
            AggiornaDescrizioneConto(
                mov.categoria.riga, mov.categoria.tipoTabella, riga, kMovDesCategoria);
            if (d.conIva)
                AggiornaDescrizioneConto(
                    mov.contoIva.riga, mov.contoIva.tipoTabella, riga, kMovDesContoIva);
            const RiferimentoConto *const centri[3] = {&mov.cc1, &mov.cc2, &mov.cc3};
            for (int i = 0; i < 3; ++i) {
                if (tabella->NcdExist(kMovDesCc[i])
                    || !riga.CampoDatiGetRef(kMovDesCc[i]).isEmpty())
                    AggiornaDescrizioneConto(
                        centri[i]->riga, centri[i]->tipoTabella, riga, kMovDesCc[i]);
            }
        }
        if (marcatoreCambiato || riga.GetCampiDati() != originale.GetCampiDati()) {
            righe.SetRiga(r, riga);
            tabella->SetModificato(true);
            if (idLista == RigaList::IdListaBase) {
                tabella->NotifyViewRowsDataChanged(r);
                if (marcatoreCambiato)
                    tabella->NotifyViewHeaderDataChanged(Qt::Vertical, r);
            }
        }
    }

    if (!mov.escluso && idLista == RigaList::IdListaBase) {
        datiBaseConta.gruppiDaRicalcolare = true;
        RegistraConto(mov, applica);
        RegistraCategoria(mov, applica);
        RegistraCc3(mov, applica);
        RegistraCc1(mov, applica);
        RegistraCc2(mov, applica);
        if (d.conIva)
            RegistraContoIva(mov, applica);
    }
    return true;
}

bool ContCassa::RicalcolaRigaBudget(const PosizioneCella &posizione, bool applica)
{
    if (tabBudget == nullptr)
        return true;
    datiBaseConta.budgetDaRicalcolare = true;
    const int c = posizione.campo;
    if (!RigaIntera(c)
        && !In(c,
               {1010,
                1020,
                1021,
                1022,
                1035,
                1037,
                1060,
                1061,
                1066,
                1111,
                1113,
                1116,
                1350,
                1351,
                1352,
                1357}))
        return true;
    const int idLista = posizione.idLista > 0 ? posizione.idLista : RigaList::IdListaBase;
    RigaList &righe = tabBudget->GetRigaList(idLista);
    const int r = posizione.riga;
    if (!righe.IsIndiceValido(r))
        return true;
    TipoRiga riga = righe.At(r);
    const TipoRiga originale = riga;
    if (datiBaseConta.conIva) {
        if (c == kMovCategoria || c == kMovConto) {
            CompletaDaConto(riga, posizione, true);
            CompletaDaCodiceIva(riga, true, true);
        } else if (c == kMovCodIva) {
            CompletaDaCodiceIva(riga, true, true);
        }
    }
    CalcolaImportiMovimento(riga);
    TipoMovCassa mov;
    ControllaMovimento(posizione, riga, mov);
    if (!applica)
        return true;
    MessaggiMovimento(tabBudget, mov);
    const bool marcatoreCambiato = riga.SetMarcatore(mov.stato);
    ScriviImportiExtra(riga, mov);
    if (datiBaseConta.conEntrateUscite)
        AggiornaDescrizioneConto(mov.conto.riga, mov.conto.tipoTabella, riga, kMovDesConto);
    AggiornaDescrizioneConto(mov.categoria.riga, mov.categoria.tipoTabella, riga, kMovDesCategoria);
    if (datiBaseConta.conIva)
        AggiornaDescrizioneConto(
            mov.contoIva.riga, mov.contoIva.tipoTabella, riga, kMovDesContoIva);
    const RiferimentoConto *const centri[3] = {&mov.cc1, &mov.cc2, &mov.cc3};
    for (int i = 0; i < 3; ++i)
        AggiornaDescrizioneConto(centri[i]->riga, centri[i]->tipoTabella, riga, kMovDesCc[i]);
    if (marcatoreCambiato || riga.GetCampiDati() != originale.GetCampiDati()) {
        righe.SetRiga(r, riga);
        tabBudget->SetModificato(true);
        if (idLista == RigaList::IdListaBase) {
            tabBudget->NotifyViewRowsDataChanged(r);
            if (marcatoreCambiato)
                tabBudget->NotifyViewHeaderDataChanged(Qt::Vertical, r);
        }
    }
    return true;
}

bool ContCassa::RegistraRiferimento(
    const RiferimentoConto &ref, const QString &importo, bool aggiungi, int modo, bool differenza)
{
    // Read once for the difference and the sign.
    const CDecimal valore(importo);
    if (differenza && modo == REGISTRA_DARE_AVERE) {
        CDecimal &diff = datiBaseConta.differenzaContiCategorie;
        const bool somma = (ref.tipoTabella == ID_TAB_CONTI) == aggiungi;
        if (somma)
            diff += valore;
        else
            diff -= valore;
    }
    RegistraImportoConto(importo, valore.GetSign(), ref.tipoTabella, ref.riga, aggiungi, modo);
    if (differenza)
        RegistraImportoSegmenti(ref.codiceCompleto, importo, aggiungi, modo);
    return true;
}

bool ContCassa::RegistraConto(const TipoMovCassa &mov, bool aggiungi, int modo)
{
    QString importo;
    if (!mov.GetImportoConto(importo))
        return false;
    return RegistraRiferimento(mov.conto, importo, aggiungi, modo, true);
}

bool ContCassa::RegistraCategoria(const TipoMovCassa &mov, bool aggiungi, int modo)
{
    QString importo;
    if (!mov.GetImportoCategoria(importo))
        return false;
    return RegistraRiferimento(mov.categoria, importo, aggiungi, modo, true);
}

bool ContCassa::RegistraImportiRiferimento(const TipoMovCassa &mov,
                                           const RiferimentoConto &ref,
                                           ImportiRiferimento importi,
                                           bool centroCosto,
                                           bool aggiungi,
                                           int modo)
{
    QString importo;
    QString importoDivisa;
    if (!(mov.*importi)(importo, importoDivisa) || importo.isEmpty())
        return false;
    // The VAT account makes the difference between accounts and categories;
    // cost centres do not.
    return RegistraRiferimento(ref, importo, aggiungi, modo, !centroCosto);
}

bool ContCassa::RegistraContoIva(const TipoMovCassa &mov, bool aggiungi, int modo)
{
    return RegistraImportiRiferimento(
        mov, mov.contoIva, &TipoMovBase::GetImportiContoIva, false, aggiungi, modo);
}

bool ContCassa::RegistraCc1(const TipoMovCassa &mov, bool aggiungi, int modo)
{
    return RegistraImportiRiferimento(mov, mov.cc1, &TipoMovBase::GetImportiCc1, true, aggiungi, modo);
}

bool ContCassa::RegistraCc2(const TipoMovCassa &mov, bool aggiungi, int modo)
{
    return RegistraImportiRiferimento(mov, mov.cc2, &TipoMovBase::GetImportiCc2, true, aggiungi, modo);
}

bool ContCassa::RegistraCc3(const TipoMovCassa &mov, bool aggiungi, int modo)
{
    return RegistraImportiRiferimento(mov, mov.cc3, &TipoMovBase::GetImportiCc3, true, aggiungi, modo);
}
