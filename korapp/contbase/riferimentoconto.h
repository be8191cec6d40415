#pragma once

#include <QString>
#include <QStringList>

class ContBase;

// One reference from a transaction to a row of another table: the VAT
// account, the item, a cost centre, or an account or category of the row.
// Amounts are number texts without sign; the posted ones carry the sign.
class RiferimentoConto
{
public:
    RiferimentoConto() = default;

    // The account of an account card: the code forms of the text, looked up
    // in the accounts table, its Disable column and its segments.
    void Imposta(ContBase *cont, const QString &testoConto);
    // The posted amounts from the amounts, unless not posted or excluded.
    void CalcolaImportiRegistrati(bool escluso);
    // As assigning a new one, member by member: a reference already empty
    // (a new transaction's) costs no temporary texts.
    void Azzera()
    {
        AzzeraTranneLettura();
        AzzeraLettura();
    }
    // The texts a side's reading writes on every road (the cell text, its
    // code forms and the amount), and Azzera of all the rest: for a side
    // read again before anything looks at it.
    void AzzeraLettura()
    {
        codice.clear();
        testo.clear();
        codiceCompleto.clear();
        codiceSenzaParentesi.clear();
        importo.clear();
    }
    void AzzeraTranneLettura()
    {
        // One by one: a list of the texts to walk would be built on every call.
        testo5.clear();
        importoDivisa.clear();
        importoRegistrato.clear();
        importoDivisaRegistrato.clear();
        riga = -1;
        tipoTabella = 0;
        classe = 0;
        registra = negativo = false;
        flagApplicazione1 = flagApplicazione2 = flagApplicazione3 = false;
        erroreSegmenti = false;
        if (!segmentiErrati.isEmpty())
            segmentiErrati.clear();
        nonTrovato = errore2 = avviso = disabilitato = senzaTipo = false;
        erroreRiassunto = errore3 = false;
    }

    QString codice;               // looked up: without segments, a cost centre with its prefix
    QString testo;                // the cell text as entered
    QString codiceCompleto;       // the text unless bracketed (VAT account and Imposta only)
    QString codiceSenzaParentesi; // brackets removed, part 0: kept for a bracketed reference
    QString testo5;               // for the application's check (an account's currency)
    QString importo;
    QString importoDivisa;
    QString importoRegistrato;
    QString importoDivisaRegistrato;
    int riga = -1;
    int tipoTabella = 0; // 100 accounts, 101 categories, 0 not found
    int classe = 0;      // BClass of a double-entry VAT account
    bool registra = false;
    bool negativo = false; // the posted amounts are negated
    bool flagApplicazione1 = false;
    bool flagApplicazione2 = false;
    bool flagApplicazione3 = false;
    bool erroreSegmenti = false;
    QStringList segmentiErrati;
    bool nonTrovato = false;
    bool errore2 = false; // set by the application's check
    bool avviso = false;
    bool disabilitato = false; // Disable holds "2"
    bool senzaTipo = false;
    bool erroreRiassunto = false; // any error of a cost centre
    bool errore3 = false;         // set by the application's check
};
