#pragma once

#include <QString>

class ContBase;
class RigaList;
class TipoRiga;

// What the reminder letters and the reminder printing share about reminder
// transactions: a DocType "16.<level>", the customer account in the one
// column its prefix calls for, and the append to the Transactions table.
namespace registrazionirichiami {

// The reminder document type: the code of "16;Reminder to client".
QString CodiceRichiamo();
// Today, or the accounting end date when that is set and earlier.
QString DataRegistrazione(const ContBase *applicazione);
// ".x" to Cc1, ",x" to Cc2, ";x" to Cc3 (without the prefix), any other
// account unchanged to AccountDebit.
void ImpostaConto(TipoRiga &riga, const QString &conto);
// Appends copies of the rows to the Transactions table of a double-entry
// document as one undo step "Payment reminder transactions" and refreshes
// the application. False, with nothing changed, without rows, outside
// double entry, or without a Transactions table holding rows.
bool Accoda(ContBase *applicazione, const RigaList &righe);

} // namespace registrazionirichiami
