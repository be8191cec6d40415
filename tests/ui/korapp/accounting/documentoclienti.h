#pragma once

#include "base/document/korcartella.h"
#include "base/document/tipofileapp.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/contbase.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"

// The customers' double-entry document with VAT of the open-invoice tests,
// not yet saved (today 1 May 2024 in the tests that use it).
//
// Customers group 10: C1 with an opening balance of 300.00 paid this year by
// A-1 (100.00) and A-2 (200.00), invoice F1 of 1 March, 100 x 12.50 plus 8 %
// VAT = 1350.00, paid 350.00 on 20 March; C2 with invoice F2 of 10 April,
// 216.00 due 10 May. By hand: the opening is settled by; F1 is
// due 31 March (30 days' term), 31 days past due, open 1350.00 - 350.00 =
// 1000.00; F2 is not yet due; 1000.00 + 216.00 = 1216.00 in all.
namespace documentoclienti {

inline KorCartella *Crea(journaltest::AmbienteFile &amb)
{
    KorCartella *nuovo = amb.Nuovo(TipoFileApp(100, 110, 100));
    if (!nuovo)
        return nullptr;
    using A = journaltest::AmbienteFile;
    auto *conta = qobject_cast<ContBase *>(nuovo->GetApplicazione());
    conta->datiBaseConta.contoIva = QStringLiteral("2200");
    const int conti = ContBase::ID_TAB_CONTI;
    A::Aggiungi(nuovo, conti, {{1011, "1000"}, {1012, "Bank"}, {1013, "1"}});
    A::Aggiungi(
        nuovo,
        conti,
        {{1011, "C1"}, {1012, "Customer One"}, {1013, "1"}, {1014, "10"}, {1024, "300.00"}});
    A::Aggiungi(nuovo, conti, {{1011, "C2"}, {1012, "Customer Two"}, {1013, "1"}, {1014, "10"}});
    A::Aggiungi(nuovo, conti, {{1011, "2200"}, {1012, "VAT due"}, {1013, "2"}});
    A::Aggiungi(nuovo, conti, {{1011, "2800"}, {1012, "Equity"}, {1013, "2"}, {1024, "-300.00"}});
    A::Aggiungi(nuovo, conti, {{1011, "3000"}, {1012, "Sales"}, {1013, "4"}});
    A::Aggiungi(nuovo, conti, {{1010, "10"}, {1012, "Customers"}});
    const int codici = ContBase::ID_TAB_CODICIIVA;
    nuovo->GetDataUnit(codici)->GetRigaList(RigaList::IdListaBase).ClearRighe();
    A::Aggiungi(nuovo,
                codici,
                {{1011, "V8"}, {1012, "Sales 8%"}, {1015, "1"}, {1016, "8.00"}, {1017, "2200"}});
    const int movimenti = ContBase::ID_TAB_MOVIMENTI;
    nuovo->GetDataUnit(movimenti)->GetRigaList(RigaList::IdListaBase).ClearRighe();
    struct
    {
        const char *data, *fattura, *descrizione, *dare, *avere, *importo, *iva, *scadenza;
    } const righe[] = {
        {"20240115", "A-1", "Payment A-1", "1000", "C1", "100.00", "", ""},
        {"20240210", "A-2", "Payment A-2", "1000", "C1", "200.00", "", ""},
        {"20240301", "F1", "100 x 12.50", "C1", "3000", "1350.00", "V8", ""},
        {"20240320", "F1", "Payment F1", "1000", "C1", "350.00", "", ""},
        {"20240410", "F2", "Sale F2", "C2", "3000", "216.00", "", "20240510"},
    };
    for (const auto &r : righe)
        A::Aggiungi(nuovo,
                    movimenti,
                    {{1010, r.data},
                     {1031, r.fattura},
                     {1012, r.descrizione},
                     {1350, r.dare},
                     {1351, r.avere},
                     {1352, r.importo},
                     {1111, r.iva},
                     {1016, r.scadenza}});
    conta->datiBaseConta.parametriClienti.csGruppo = QStringLiteral("10");
    return nuovo;
}

} // namespace documentoclienti
