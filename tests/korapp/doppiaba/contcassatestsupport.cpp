/*
 * Builds complete ContCassa documents in memory for the tests, fills them with small sets of
 * bookings and turns their cells into comparable text. DocCassa comes first; the two fixtures then
 * replace rows in the tables it created, and Celle reads them back.
 */
#include "tests/korapp/doppiaba/contcassatestsupport.h"

#include "base/document/parametrinuovacartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "system/contcampo.h"
#include "tests/korapp/contbase/contbasetestsupport.h"

#include <QLocale>

using contbasetest::Riga;

namespace contcassatest {

DocCassa::DocCassa(const TipoFileApp &tipo, bool budget, bool items)
{
    ParametriNuovaCartella parametri(tipo);
    // Set explicitly because tests compare created texts in English, such as Account for the cash
    // account.
    parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
    parametri.tabBudget = budget;
    parametri.tabItems = items;
    cartella = std::make_unique<KorCartella>(parametri);
    // The order is fixed: the application takes a pointer to the document, is attached to it, and
    // only then creates the tables.
    app = new ContCassa(cartella.get(), parametri);
    cartella->SetApplicazione(app);
    app->CreaTabelle(parametri);
}

KDTabDati *DocCassa::Tab(int id) const
{
    return cartella->GetDataUnit(id);
}

// Replaces the whole content of the table; rows from its creation are lost.
void ImpostaRighe(KDTabDati *tabella, std::initializer_list<TipoRiga> righe)
{
    RigaList lista;
    lista.idLista = RigaList::IdListaBase;
    for (const TipoRiga &riga : righe)
        lista.AppendRiga(riga, true);
    tabella->SetRighe(lista);
}

// Needs an income and expense file, since a cash book has no account column 1357 in its
// transactions.
void FixtureEntrateUscite(KorCartella *cartella)
{
    ImpostaRighe(cartella->GetDataUnit(100),
                 {Riga({{1011, "1000"}, {1012, "Cash"}, {1024, "500.00"}}),
                  Riga({{1011, "1020"}, {1012, "Bank"}, {1024, "1000.00"}})});
    ImpostaRighe(cartella->GetDataUnit(101),
                 {Riga({{1011, "3000"}, {1012, "Sales"}}), Riga({{1011, "4000"}, {1012, "Rent"}})});
    // The third booking has account 1020 where the others have a category, so it links the two
    // accounts.
    ImpostaRighe(cartella->GetDataUnit(103),
                 {Riga({{1010, "20260105"}, {1351, "300.00"}, {1357, "1000"}, {1350, "3000"}}),
                  Riga({{1010, "20260106"}, {1352, "120.00"}, {1357, "1020"}, {1350, "4000"}}),
                  Riga({{1010, "20260107"}, {1351, "200.00"}, {1357, "1000"}, {1350, "1020"}})});
}

void FixtureLibroCassa(KorCartella *cartella)
{
    KDTabDati *conti = cartella->GetDataUnit(100);
    // Row 1 is the cash account of a newly created cash book. It is copied, given an opening
    // amount and written back, which keeps its number and description.
    TipoRiga cassa = conti->GetRighe().At(1);
    cassa.CampoDatiSetString(1024, QStringLiteral("400.00"));
    conti->GetRigaList(RigaList::IdListaBase).SetRiga(1, cassa);
    ImpostaRighe(cartella->GetDataUnit(101),
                 {Riga({{1011, "3000"}, {1012, "Sales"}}), Riga({{1011, "4000"}, {1012, "Rent"}})});
    // The empty row in the middle makes code that walks the transactions deal with a gap.
    ImpostaRighe(cartella->GetDataUnit(103),
                 {Riga({{1010, "20260105"}, {1351, "250.00"}, {1350, "3000"}}),
                  TipoRiga(),
                  Riga({{1010, "20260106"}, {1352, "80.00"}, {1350, "4000"}})});
}

// Gives one line per row, such as 103/1: for an empty second row of table 103.
QStringList Celle(const KorCartella *cartella, std::initializer_list<int> tabelle)
{
    QStringList celle;
    for (const int id : tabelle) {
        const KDTabDati *tabella = cartella->GetDataUnit(id);
        // A table the document lacks is skipped, so one list of ids can serve different file
        // types.
        if (tabella == nullptr)
            continue;
        for (int i = 0; i < tabella->GetRighe().Count(); ++i) {
            QString riga = QStringLiteral("%1/%2:").arg(id).arg(i);
            const ContCampo campi = tabella->GetRighe().At(i).GetCampiDati();
            for (const auto &voce : campi.Voci()) {
                // Empty cells are left out, so a cell set to empty text compares equal to one
                // never set.
                if (!voce.testo.isEmpty())
                    riga += QStringLiteral(" %1=%2").arg(voce.colonna).arg(voce.testo);
            }
            celle.append(riga);
        }
    }
    return celle;
}

} // namespace contcassatest
