/*
 * Sets up a double-entry document with a small chart of accounts, then lets a test set the groups
 * and add transactions to it. The constructor fills the accounts and empties the transaction
 * table, so the first index returned by Movimento is 0. Groups start unset, so a test that depends
 * on them calls Gruppi before it reads the results.
 */
#include "tests/korapp/contbase/fatturetestsupport.h"

#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "korapp/contbase/contbase.h"

namespace fatturetest {

DocFatture::DocFatture(const TipoFileApp &tipo)
    : DocDoppia(tipo)
{
    Aggiungi(ContBase::ID_TAB_CONTI, {{1011, "1000"}, {1012, "Bank"}, {1013, "1"}});
    Aggiungi(ContBase::ID_TAB_CONTI,
             {{1011, "1100"}, {1012, "Customer A"}, {1013, "1"}, {1014, "CUST"}});
    Aggiungi(ContBase::ID_TAB_CONTI,
             {{1011, "1101"}, {1012, "Customer B"}, {1013, "1"}, {1014, "CUST"}});
    Aggiungi(ContBase::ID_TAB_CONTI,
             {{1011, "2000"}, {1012, "Supplier"}, {1013, "2"}, {1014, "SUPP"}});
    Aggiungi(ContBase::ID_TAB_CONTI, {{1011, "3000"}, {1012, "Sales"}, {1013, "4"}});
    Aggiungi(ContBase::ID_TAB_CONTI, {{1011, "3001"}, {1012, "Services"}, {1013, "4"}});
    Aggiungi(ContBase::ID_TAB_CONTI, {{1011, "4000"}, {1012, "Costs"}, {1013, "3"}});
    // A group row has its code in 1010 and no 1011. An account points to its group through 1014,
    // as 1100 and 1101 do with CUST.
    Aggiungi(ContBase::ID_TAB_CONTI, {{1010, "CUST"}, {1012, "Customers"}});
    Aggiungi(ContBase::ID_TAB_CONTI, {{1010, "SUPP"}, {1012, "Suppliers"}});
    // Row indexes from 0: without the new table's empty row.
    Tabella(ContBase::ID_TAB_MOVIMENTI)->GetRigaList(RigaList::IdListaBase).ClearRighe();
}

void DocFatture::Gruppi(const QString &clienti, const QString &fornitori)
{
    app->datiBaseConta.parametriClienti.csGruppo = clienti;
    app->datiBaseConta.parametriFornitori.csGruppo = fornitori;
    app->SvuotaCacheCalcolate();
}

int DocFatture::Movimento(const journaltest::Campi &campi)
{
    journaltest::Campi tutti = campi;
    tutti.insert(tutti.begin(), {1010, "20240110"});
    const int riga = Aggiungi(ContBase::ID_TAB_MOVIMENTI, tutti);
    // The row must already be in the table, because the recalculation finds it through the index
    // that Aggiungi returned.
    app->RicalcolaMovimento(
        true, PosizioneCella(ContBase::ID_TAB_MOVIMENTI, RigaList::IdListaBase, riga, -1, 0));
    return riga;
}

} // namespace fatturetest
