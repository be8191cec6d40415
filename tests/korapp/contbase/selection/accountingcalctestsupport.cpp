/*
 * Fills a double-entry document for 2017 in memory and reads columns of its journal back as text.
 * The constructor sets the base data, then the accounts and VAT codes, and last the transactions,
 * recalculating each one as it goes in. Calc asks the document for its journal with one fixed set
 * of parameters and wraps it in an AccountingCalc. Valori and Conti then turn the row positions
 * that a calculation yields into strings that are easy to compare.
 */
#include "tests/korapp/contbase/selection/accountingcalctestsupport.h"

#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/rigalist.h"

namespace accountingcalctest {

using journaltest::Campi;

// Accounts and VAT codes must be in place before the transactions, which name them by code and are
// recalculated as soon as they are added.
Documento::Documento()
    : DocDoppia(contbasetest::T(100, 110))
{
    app->datiBaseConta.dataInizio = QStringLiteral("20170101");
    app->datiBaseConta.dataFine = QStringLiteral("20171231");
    app->datiBaseConta.contoIva = QStringLiteral("2200");

    const int conti = ContBase::ID_TAB_CONTI;
    Aggiungi(conti, {{1011, "1000"}, {1012, "Cash"}, {1013, "1"}, {1014, "10"}, {1024, "100.00"}});
    Aggiungi(conti, {{1011, "1010"}, {1012, "Bank"}, {1013, "1"}, {1014, "10"}});
    Aggiungi(conti, {{1011, "1100"}, {1012, "Customers"}, {1013, "1"}, {1014, "11"}});
    Aggiungi(conti, {{1011, "2200"}, {1012, "VAT due"}, {1013, "2"}, {1014, "20"}});
    Aggiungi(conti, {{1011, "3000"}, {1012, "Sales"}, {1013, "4"}, {1014, "30"}});
    Aggiungi(conti, {{1011, "4000"}, {1012, "Expenses"}, {1013, "3"}, {1014, "40"}});
    // The table holds the cost centre and the segment with their prefix. Transactions use them
    // differently: column 1020 takes "P1" without the dot, while the segment is appended to the
    // account, as in "1010:A".
    Aggiungi(conti, {{1011, ".P1"}, {1012, "Project 1"}});
    Aggiungi(conti, {{1011, ":A"}, {1012, "Region A"}});
    // Group rows have their code in column 1010, account rows in 1011. Column 1014 links upwards:
    // account 1000 names group 10, which in turn names group 1.
    Aggiungi(conti, {{1010, "10"}, {1012, "Liquidity"}, {1013, "1"}, {1014, "1"}});
    Aggiungi(conti, {{1010, "11"}, {1012, "Receivables"}, {1013, "1"}, {1014, "1"}});
    Aggiungi(conti, {{1010, "1"}, {1012, "Assets"}, {1013, "1"}});
    Aggiungi(conti, {{1010, "20"}, {1012, "Liabilities"}, {1013, "2"}});
    Aggiungi(conti, {{1010, "30"}, {1012, "Revenue"}, {1013, "4"}});
    Aggiungi(conti, {{1010, "40"}, {1012, "Costs"}, {1013, "3"}});

    const int iva = ContBase::ID_TAB_CODICIIVA;
    Aggiungi(iva, {{1011, "V8"}, {1012, "Sales 8%"}, {1015, "1"}, {1016, "8.00"}});
    Aggiungi(iva, {{1011, "V80"}, {1012, "Sales 8% other"}, {1015, "1"}, {1016, "8.00"}});
    Aggiungi(iva, {{1011, "M8"}, {1012, "Purchases 8%"}, {1016, "8.00"}});
    Aggiungi(iva, {{1011, "M80"}, {1012, "Purchases 8% half"}, {1016, "8.00"}, {1026, "50.00"}});

    const int movimenti = ContBase::ID_TAB_MOVIMENTI;
    Tabella(movimenti)->GetRigaList(RigaList::IdListaBase).ClearRighe();
    const std::vector<Campi> righe = {
        {{1010, "20170315"},
         {1012, "Cash sale"},
         {1350, "1000"},
         {1351, "3000"},
         {1352, "50.00"},
         {1020, "P1"}},
        {{1010, "20170420"},
         {1012, "Bank deposit"},
         {1350, "1010"},
         {1351, "1000"},
         {1352, "30.00"}},
        {{1010, "20170510"},
         {1012, "Invoice 1"},
         {1350, "1100"},
         {1351, "3000"},
         {1352, "108.00"},
         {1111, "V8"}},
        {{1010, "20170601"},
         {1012, "Region sale"},
         {1350, "1010:A"},
         {1351, "3000"},
         {1352, "25.00"}},
        {{1010, "20170705"},
         {1012, "Purchase"},
         {1350, "4000"},
         {1351, "1010"},
         {1352, "54.00"},
         {1111, "M8"}},
        {{1010, "20170801"},
         {1012, "Invoice 2"},
         {1350, "1100"},
         {1351, "3000"},
         {1352, "216.00"},
         {1111, "V80"}},
        {{1010, "20170905"},
         {1012, "Purchase 2"},
         {1350, "4000"},
         {1351, "1010"},
         {1352, "27.00"},
         {1111, "M80"}},
    };
    for (const Campi &campi : righe) {
        const int riga = Aggiungi(movimenti, campi);
        // Aggiungi returns the index of the new row, which is what locates the transaction to
        // recalculate.
        app->RicalcolaMovimento(true,
                                PosizioneCella(movimenti, RigaList::IdListaBase, riga, -1, 0));
    }
}

JournalTransactionsParam Documento::ParametriJournal()
{
    JournalTransactionsParam param = JournalTransactionsParam::ParametriCompleti();
    param.addVatInfo = true;
    return param;
}

QSharedPointer<JournalTransactions> Documento::JournalCondiviso() const
{
    return app->GetJournal(ParametriJournal());
}

AccountingCalc Documento::Calc() const
{
    return AccountingCalc(JournalCondiviso());
}

// Without a journal the list is empty. Otherwise it has one entry per position, so entry i belongs
// to positions[i]: a position outside the rows gives an empty string instead of being dropped. In
// a comparison that entry equals the one of an empty cell.
QStringList Valori(const AccountingCalc &calc, const QVector<int> &positions, int ncd)
{
    QStringList valori;
    if (!calc.GetJournal())
        return valori;
    const RigaList &righe = calc.GetJournal()->GetRighe();
    for (int posizione : positions)
        valori.append(righe.IsIndiceValido(posizione) ? righe.At(posizione).CampoDatiGetString(ncd)
                                                      : QString());
    return valori;
}

QStringList Conti(const AccountingCalc &calc, const QVector<int> &positions)
{
    return Valori(calc, positions, JournalTransactions::J_ACCOUNT);
}

} // namespace accountingcalctest
