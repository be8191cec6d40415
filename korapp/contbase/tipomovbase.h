#pragma once

#include "korapp/contbase/riferimentoconto.h"
#include "system/cdecimal.h"

#include <QString>

class ContBase;
class TipoRiga;
struct PosizioneCella;

// The working record of one transaction row while it is checked: the row's
// texts, the references it names, one flag per problem, and from them the
// row's state, whether it is excluded and the amounts it posts. The
// applications' row types extend it.
//
// Order of a check: Inizializza, LeggiRiga, the application's reading,
// ImpostaRegistrazioni, the application's posting checks, CalcolaStato.
class TipoMovBase
{
public:
    TipoMovBase() = default;
    virtual ~TipoMovBase();
    TipoMovBase(const TipoMovBase &) = default;
    TipoMovBase &operator=(const TipoMovBase &) = default;

    // Subclasses call it first, then reset their own fields.
    virtual void Inizializza(int nrRiga);
    // Inizializza without the date and SysCod, which LeggiRiga writes on
    // every road: for a record read next.
    void InizializzaTranneData(int nrRiga);
    bool LeggiRiga(const TipoRiga &dati, ContBase *cont);
    // Which references are posted.
    bool ImpostaRegistrazioni(bool conIva);
    // Period and lock flags, stato, escluso and the posted amounts of the VAT
    // account and the cost centres (not of the item).
    bool CalcolaStato(const PosizioneCella &posizione, const TipoRiga &dati, ContBase *cont);
    // False when CalcolaStato can never exclude the transaction row: it has
    // a date and the accounting locks no period.
    static bool PuoEssereEscluso(const TipoRiga &dati, const ContBase *cont);

    // The signed amounts a reference posts; false when it posts nothing.
    bool GetImportiContoIva(QString &importoRef, QString &importoDivisaRef) const;
    bool GetImportiCc1(QString &importoRef, QString &importoDivisaRef) const;
    bool GetImportiCc2(QString &importoRef, QString &importoDivisaRef) const;
    bool GetImportiCc3(QString &importoRef, QString &importoDivisaRef) const;

    CDecimal importo;
    int stato = 0; // 0 no message, 1 warning, 2 error
    int riga = -1;
    bool escluso = false; // takes no part in the balances
    QString sysCod;
    QString data; // yyyymmdd
    bool conDatiContabili = false;
    QString codiceIva;      // without brackets and minus sign
    QString codiceIvaTesto; // as entered
    int rigaCodiceIva = -1;
    bool ivaNonAvvisare = false;
    bool ivaNonTrovato = false;
    bool ivaNonUsabile = false;
    bool ivaDatiDiversi = false;
    RiferimentoConto contoIva;
    RiferimentoConto item;
    QString importoContoConIva;   // 1121
    QString importoContoSenzaIva; // 1122
    QString contoIvaGemello;      // 1123
    bool ivaSegnoNegativo = false;
    bool erroreApplicazione1 = false; // VAT account not in the basic currency
    bool ivaCodiceBloccato = false;   // the VAT exceeded the amount
    bool avvisoApplicazione1 = false; // recoverable VAT entered wrongly
    bool avvisoApplicazione2 = false; // due VAT entered wrongly
    bool avvisoApplicazione3 = false; // VAT account used twice
    bool contoIvaNonRegistrabile = false;
    bool percCcConTipoImporto = false;
    bool percCcPresente = false;
    RiferimentoConto cc1;
    RiferimentoConto cc2;
    RiferimentoConto cc3;
    bool ccSegnoMeno = false;
    bool primaDelPeriodo = false;
    bool dopoIlPeriodo = false;
    bool senzaDataConCc = false;
    bool dataBloccata = false;

private:
    static bool GetImporti(const RiferimentoConto &ref,
                           bool escluso,
                           QString &importoRef,
                           QString &importoDivisaRef);
};
