#pragma once

class KorCartella;
class QString;

// Opens a bank statement (camt.052/053/054 or MT940) as a new cash book: its
// transactions, the account owner and IBAN as header texts, the account
// currency, the opening balance on the cash account and the recalculated
// balances. The foreign-file reader calls it through its statement hook.
class EstrattoInCassa
{
public:
    // Installs Leggi as the statement hook of the foreign-file reader.
    static void Registra();
    // The new cash book, or null: without a message for a file that is no
    // statement, with the reason for one that starts as a statement (a camt
    // namespace, MT940 tags) and is refused or holds no transaction.
    static KorCartella *Leggi(const QString &nomeFile);
};
