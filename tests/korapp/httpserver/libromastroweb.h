/*
 * Builds a fixed ledger in memory so that tests can compare served output with known values.
 * Riempi drives the work: it checks and empties the five tables, sets the accounting period, then
 * fills accounts, VAT codes and exchange rates before the transactions and budget rows. Rows go
 * through Aggiungi, whose returned index tells the recalculation calls which row to work on. The
 * order of the rows matters, because their positions follow from the order of the calls.
 */
#pragma once

#include "base/document/korcartella.h"
#include "base/services/posizionecella.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/contdoppia.h"

#include <QString>

#include <utility>
#include <vector>

// The ledger the web API tests serve: a multi-currency double-entry document
// with VAT, period 2014, 144 Accounts rows.
namespace libromastroweb {

// Counts every row of the Accounts table, so group, segment and cost centre rows are included as
// well as the accounts.
constexpr int kRigheConti = 144;

using Campi = std::vector<std::pair<int, QString>>;

// Appends one row built from column id and text pairs and returns its zero-based index, or -1 when
// the table does not exist. Ids are read per table: 1014 is the group in Accounts but the rate in
// the exchange rate table.
inline int Aggiungi(KorCartella *doc, int idTabella, const Campi &campi)
{
    KDTabDati *tabella = doc->GetDataUnit(idTabella);
    if (!tabella)
        return -1;
    TipoRiga riga;
    for (const auto &campo : campi)
        riga.CampoDatiSetString(campo.first, campo.second);
    RigaList &lista = tabella->GetRigaList(RigaList::IdListaBase);
    lista.AppendRiga(riga, true);
    tabella->SetModificato(true);
    // The new row is the last one, so its index is the count less one: the first row added to an
    // emptied table gives 0.
    return lista.Count() - 1;
}

inline void Svuota(KorCartella *doc, int idTabella)
{
    if (KDTabDati *tabella = doc->GetDataUnit(idTabella))
        tabella->GetRigaList(RigaList::IdListaBase).ClearRighe();
}

// Fills a new document of type 100/130 made with its budget table; false
// when one of its tables is missing.
inline bool Riempi(KorCartella *doc)
{
    // The cast gives null for a document of another application type, and the function then leaves
    // before any table has been touched.
    auto *app = qobject_cast<ContDoppia *>(doc->GetApplicazione());
    if (!app)
        return false;
    // Each table is emptied as soon as it is found, so a false return for a later table leaves the
    // earlier ones already cleared.
    for (int id : {ContBase::ID_TAB_CONTI,
                   ContBase::ID_TAB_MOVIMENTI,
                   ContBase::ID_TAB_CODICIIVA,
                   ContBase::ID_TAB_CAMBI,
                   ContBase::ID_TAB_BUDGET}) {
        if (!doc->GetDataUnit(id)) {
            qWarning("libromastroweb: no table %d", id);
            return false;
        }
        Svuota(doc, id);
    }
    app->datiBaseConta.dataInizio = QStringLiteral("20140101");
    app->datiBaseConta.dataFine = QStringLiteral("20141231");
    app->datiBaseConta.conTabBudget = true;

    const int conti = ContBase::ID_TAB_CONTI;
    // Account 1011, description 1012, BClass 1013, Gr 1014, group 1010, opening 1024.
    Aggiungi(
        doc, conti, {{1011, "1000"}, {1012, "Cash"}, {1013, "1"}, {1014, "10"}, {1024, "240.00"}});
    // The quotes here, and the tab in the Sales row, are part of the stored text, so output
    // formats that escape such characters are exercised too.
    Aggiungi(doc, conti, {{1011, "1020"}, {1012, "Bank \"main\""}, {1013, "1"}, {1014, "10"}});
    Aggiungi(doc, conti, {{1011, "2000"}, {1012, "Suppliers"}, {1013, "2"}, {1014, "20"}});
    Aggiungi(doc, conti, {{1011, "3400"}, {1012, "Sales\tshop"}, {1013, "4"}, {1014, "6"}});
    Aggiungi(doc, conti, {{1011, "4000"}, {1012, "Expenses"}, {1013, "3"}, {1014, "6"}});
    // The cost centre is declared with a leading dot, while the Rent transaction names it as plain
    // IMB in column 1020.
    Aggiungi(doc, conti, {{1011, ".IMB"}, {1012, "Real estate"}});
    // The segment is declared with its colon, and the July sale appends it to the account as
    // 1000:S1.
    Aggiungi(doc, conti, {{1011, ":S1"}, {1012, "Segment 1"}});
    // Group rows carry 1010 instead of an account number, and their 1014 names the next group up:
    // account 1000 adds to 10, which adds to 1.
    Aggiungi(doc, conti, {{1010, "10"}, {1012, "Liquidity"}, {1014, "1"}});
    Aggiungi(doc, conti, {{1010, "20"}, {1012, "Debts"}, {1014, "2"}});
    Aggiungi(doc, conti, {{1010, "6"}, {1012, "Profit \"and\" loss"}});
    Aggiungi(doc, conti, {{1010, "1"}, {1012, "Assets"}});
    Aggiungi(doc, conti, {{1010, "2"}, {1012, "Liabilities"}});
    // Filler accounts bring the table to one row short of the total. With the 12 rows above, i
    // runs from 12 to 142, giving accounts 5012 to 5142; adding a row above therefore shifts these
    // numbers but keeps the total.
    for (int i = doc->GetDataUnit(conti)->GetNumeroRighe(); i < kRigheConti - 1; ++i)
        Aggiungi(doc,
                 conti,
                 {{1011, QString::number(5000 + i)},
                  {1012, QStringLiteral("Other %1").arg(i)},
                  {1013, "3"},
                  {1014, "6"}});
    // Takes the last place, index 143, so a reply cut short would lack this account.
    Aggiungi(doc, conti, {{1011, "9999"}, {1012, "Last account"}, {1013, "2"}, {1014, "20"}});

    Aggiungi(doc,
             ContBase::ID_TAB_CODICIIVA,
             {{1011, "V80"}, {1012, "Sales 8%"}, {1015, "1"}, {1016, "8.00"}});
    // Currency 1010, reference 1018, rate 1014, date 1019.
    Aggiungi(doc,
             ContBase::ID_TAB_CAMBI,
             {{1010, "EUR"}, {1018, "CHF"}, {1014, "1.200920000000"}, {1019, "20140101"}});

    // Date 1010, doc 1011, description 1012, debit 1350, credit 1351,
    // amount 1352, cost centre 1 1020, VAT code 1111.
    const int movimenti = ContBase::ID_TAB_MOVIMENTI;
    // By the amounts alone, Cash ends at 240.00 + 102000.25 - 1200.00 - 50000.00 + 108.00 =
    // 51148.25, and Suppliers returns to zero after the two entries of 75.50. Changing an amount
    // changes these totals.
    const std::vector<Campi> righe = {
        {{1010, "20140115"},
         {1011, "1"},
         {1012, "Big sale"},
         {1350, "1000"},
         {1351, "3400"},
         {1352, "102000.25"}},
        {{1010, "20140210"},
         {1011, "2"},
         {1012, "Rent"},
         {1350, "4000"},
         {1351, "1000"},
         {1352, "1200.00"},
         {1020, "IMB"}},
        {{1010, "20140415"},
         {1011, "3"},
         {1012, "Deposit"},
         {1350, "1020"},
         {1351, "1000"},
         {1352, "50000.00"}},
        {{1010, "20140715"},
         {1011, "4"},
         {1012, "Sale of July"},
         {1350, "1000:S1"},
         {1351, "3400"},
         {1352, "108.00"},
         {1111, "V80"}},
        {{1010, "20140715"},
         {1011, "5"},
         {1012, "Supplies"},
         {1350, "4000"},
         {1351, "2000"},
         {1352, "75.50"}},
        {{1010, "20141120"},
         {1011, "6"},
         {1012, "Payment"},
         {1350, "2000"},
         {1351, "1020"},
         {1352, "75.50"}},
    };
    for (const Campi &campi : righe) {
        const int riga = Aggiungi(doc, movimenti, campi);
        // Runs after the append because it addresses the row by its index, and row by row, so
        // earlier transactions are already in place.
        app->RicalcolaMovimento(true,
                                PosizioneCella(movimenti, RigaList::IdListaBase, riga, -1, 0));
    }

    const int budget = ContBase::ID_TAB_BUDGET;
    const std::vector<Campi> previsioni = {
        {{1010, "20140131"},
         {1012, "Budget sales"},
         {1350, "1000"},
         {1351, "3400"},
         {1352, "5000.00"}},
        {{1010, "20140331"},
         {1012, "Budget rent"},
         {1350, "4000"},
         {1351, "1000"},
         {1352, "1000.00"}},
    };
    for (const Campi &campi : previsioni) {
        const int riga = Aggiungi(doc, budget, campi);
        app->RicalcolaMovimentoBudget(true,
                                      PosizioneCella(budget, RigaList::IdListaBase, riga, -1, 0));
    }
    return true;
}

} // namespace libromastroweb
