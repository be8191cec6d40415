/*
 * Sets up the double-entry application: registers its file types, builds its tables and empties
 * what a document's options do not use. CreaTabelle fills the table pointers that later calls rely
 * on, and optional tables follow the parameters and datiBaseConta. The record readers send
 * double-entry records to this class's own checks and leave the rest to ContBase.
 * CompletaRigaDaTesto turns a chosen open invoice into a completed transaction row.
 */
#include "korapp/doppiaba/contdoppia.h"

#include "base/document/fabbricaapplicazioni.h"
#include "base/document/korcartella.h"
#include "base/document/modificheinblocco.h"
#include "base/document/parametrinuovacartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/contbase/clientifornitoritext.h"
#include "korapp/contbase/registrazioniinblocco.h"
#include "korapp/contbase/tipocontidoppia.h"
#include "korapp/contbase/tipomovdoppia.h"
#include "korapp/doppiaba/journal/journalcalc.h"
#include "system/cdecimal.h"

#include <initializer_list>

ContDoppia::ContDoppia(KorCartella *cartella, const ParametriNuovaCartella &parametri)
    : ContBase(cartella, parametri)
{
    ImpostaTipoContabilita(TIPO_DOPPIA, parametri.tipoFile);
}

ContDoppia::~ContDoppia() = default;

ContDoppia *ContDoppia::ComeContDoppia()
{
    return this;
}

// Only a TipoContiDoppia can be filled by LeggiConto; a record of another type goes to the base
// class, so a caller may pass either.
bool ContDoppia::LeggiTipoConto(KDTabDati *tabella,
                                int riga,
                                const TipoRiga &dati,
                                TipoContiBase &record)
{
    if (auto *conto = dynamic_cast<TipoContiDoppia *>(&record))
        return LeggiConto(tabella, riga, dati, *conto);
    return ContBase::LeggiTipoConto(tabella, riga, dati, record);
}

bool ContDoppia::LeggiTipoMov(const PosizioneCella &posizione,
                              const TipoRiga &dati,
                              TipoMovBase &record)
{
    if (auto *mov = dynamic_cast<TipoMovDoppia *>(&record))
        return ControllaMovimento(posizione, dati, *mov);
    return ContBase::LeggiTipoMov(posizione, dati, record);
}

bool ContDoppia::CalcolaImportiMovimento(TipoRiga &riga)
{
    return CalcolaImportiLati(riga);
}

bool ContDoppia::Registra()
{
    QVector<TipoFileApp> tipi;
    for (int numero : {100, 110, 120, 130, 140, 150})
        tipi.append(TipoFileApp(100, numero, TipoFileApp::VERSIONE_CORRENTE));
    ModificheInBlocco::SetFabbrica(&RegistrazioniInBlocco::Crea);
    return FabbricaApplicazioni::Registra(
        tipi, [](KorCartella *cartella, const ParametriNuovaCartella &parametri) {
            return new ContDoppia(cartella, parametri);
        });
}

bool ContDoppia::CreaTabelle(const ParametriNuovaCartella &parametri)
{
    KorCartella *cartella = GetCartella();
    if (!cartella)
        return false;
    // Ownership moves to the document; the member pointers assigned below only give access.
    const auto aggiungi = [this](std::unique_ptr<KDTabDati> tabella) {
        return AggiungiTabellaDocumento(std::move(tabella));
    };
    tabConti = aggiungi(CreaTabConti());
    tabMovimenti = aggiungi(CreaTabMovimenti());
    tabTotali = aggiungi(CreaTabTotali());
    if (parametri.tabBudget)
        tabBudget = aggiungi(CreaTabBudget());
    if (parametri.tabItems)
        tabItems = aggiungi(CreaTabItems());
    if (datiBaseConta.conIva)
        tabCodiciIva = aggiungi(CreaTabCodiciIva());
    if (datiBaseConta.conMultiDivisa)
        tabCambi = aggiungi(CreaTabCambi());
    tabSchedaConto = aggiungi(CreaTabSchedaConto());
    // The options' columns, as their commands add them.
    if (datiBaseConta.conColonneQuantita)
        InserisciColonneQuantita();
    if (datiBaseConta.conIndirizziInTabConti)
        InserisciColonneIndirizzi();
    if (datiBaseConta.conIva)
        tabRiassuntoIva = aggiungi(CreaTabRiassuntoIva(CreaVistaRiassuntoIva()));
    if (parametri.colonneDatev)
        CreaColonneDatev();
    Chiudi();
    return true;
}

bool ContDoppia::CompletaStruttura(KorCartella *)
{
    // The VAT and quantity fields leave the transactions in one pass; the
    // currency fields are others.
    RimuoviDatiNonUsati(!datiBaseConta.conIva, !datiBaseConta.conColonneQuantita);
    if (!datiBaseConta.conMultiDivisa)
        RimuoviDatiDivisa();
    // A file that allows lower-case codes has its code columns freed from
    // upper case; the codes themselves are never changed on reading, so a
    // file reopens as it was saved.
    if (datiBaseConta.conContiMinuscolo)
        ImpostaContiMaiuscolo(false, false);
    // Comes last, after the removals and the change to the code columns.
    ScriviRileggiImpostazioni();
    return true;
}

// Looks the text up among the open invoices and fills a copy of the row, which goes back through
// one ModificaRiga at the end. Each return before that leaves the document untouched.
bool ContDoppia::CompletaRigaDaTesto(const PosizioneCella &posizione,
                                     const QString &testo,
                                     const QString &testoPrecedente)
{
    // Completion is refused during a recalculation, outside Transactions and for an empty text.
    if (ricalcoloInCorso || posizione.idTabella != ID_TAB_MOVIMENTI || !tabMovimenti || !tabConti
        || posizione.riga < 0 || testo.isEmpty())
        return false;
    KorCartella *cartella = GetCartella();
    TipoRiga riga;
    if (!cartella || !tabMovimenti->GetRiga(posizione.riga, riga))
        return false;

    QString prefisso;
    // Something must follow the "];" for the prefix to count. From "[12];34" the prefix is "[12]",
    // and a text "7" is then searched as "7[12]"; from "[12];" there is no prefix.
    const int fine = testoPrecedente.indexOf(QLatin1String("];"));
    if (fine >= 0 && fine + 2 < testoPrecedente.size())
        prefisso = testoPrecedente.left(fine + 1);
    const RigaList fatture = GetListaFatture();
    int indice = -1;
    // The combined key in field 903 wins; the plain text in 904 is tried only when that finds
    // nothing.
    if (!fatture.TrovaRiga(903, testo + prefisso, indice) && !fatture.TrovaRiga(904, testo, indice))
        return false;
    const TipoRiga &fattura = fatture.At(indice);
    QString conto = fattura.CampoDatiGetString(2015);
    const QString descrizione = fattura.CampoDatiGetString(1012);
    CDecimal saldo(fattura.CampoDatiGetString(2034));
    CDecimal saldoDivisa(fattura.CampoDatiGetString(2038));
    riga.CampoDatiSetString(1031, fattura.CampoDatiGetString(1031));

    // Asked while the code still carries its cost-centre sign, which is cut off further down.
    const bool cliente = IsCliente(conto);
    const bool fornitore = IsFornitore(conto);
    int colonnaCentro = 0;
    // The first character selects the cost-centre column: ".P1" gives column 1020 and the code
    // "P1". An account without such a sign leaves colonnaCentro at 0.
    if (conto.startsWith(QLatin1Char('.')))
        colonnaCentro = 1020;
    else if (conto.startsWith(QLatin1Char(',')))
        colonnaCentro = 1021;
    else if (conto.startsWith(QLatin1Char(';')))
        colonnaCentro = 1022;
    if (colonnaCentro)
        conto = conto.mid(1);
    const bool positivo = saldo.GetSign() > 0;
    const bool negativo = saldo.GetSign() < 0;
    // The sign of the balance decides. A customer with balance 100 is a payment: the account goes
    // into 1351 and the amount is 100. A supplier with -80 is one too: the account goes into 1350
    // and the amount is 80. With the opposite sign the account takes the other column and the
    // description has no payment prefix. A zero balance is never a payment.
    const bool pagamento = (cliente && positivo && !colonnaCentro)
                           || (negativo && fornitore && !colonnaCentro)
                           || (positivo && colonnaCentro);
    if (pagamento) {
        riga.CampoDatiSetString(
            1012,
            ClientiFornitoriText(ClientiFornitoriText::TXT_DESCRIPTIONPREFIXFORPAYMENT)
                .Arg(descrizione)
                .GetText(cartella->GetLangModule()));
        if (colonnaCentro)
            riga.CampoDatiSetString(colonnaCentro, negativo ? conto : QLatin1Char('-') + conto);
        else
            riga.CampoDatiSetString(cliente ? 1351 : 1350, conto);
    } else {
        riga.CampoDatiSetString(1012, descrizione);
        if (colonnaCentro)
            riga.CampoDatiSetString(colonnaCentro, conto);
        else
            riga.CampoDatiSetString(cliente ? 1350 : 1351, conto);
    }
    // An amount already in the row is kept, and its currency fields with it. Absolute values are
    // written because the account's column already expresses the direction.
    if (riga.CampoDatiGetString(1352).isEmpty()) {
        riga.CampoDatiSetString(1352, saldo.Abs().GetAsQString());
        riga.CampoDatiSetString(1371, saldoDivisa.Abs().GetAsQString());
        riga.CampoDatiSetString(1370, fattura.CampoDatiGetString(2017));
    }
    return cartella->ModificaRiga(tabMovimenti, posizione.riga, riga);
}

std::unique_ptr<ICalcoloJournal> ContDoppia::CreaCalcoloJournal(JournalTransactions *journal,
                                                                const QString &etichetta)
{
    return std::make_unique<JournalCalc>(this, journal, etichetta);
}
