#pragma once

#include "base/document/korcartella.h"
#include "base/document/tipofileapp.h"
#include "base/table/tiporiga.h"
#include "korapp/doppiaba/contcassa.h"

#include <QStringList>

#include <initializer_list>
#include <memory>

class KDTabDati;

// Income and expense documents and cash books built in memory.
namespace contcassatest {

// A new document of the type with its application's tables.
struct DocCassa
{
    explicit DocCassa(const TipoFileApp &tipo, bool budget = false, bool items = false);

    KDTabDati *Tab(int id) const;

    std::unique_ptr<KorCartella> cartella;
    ContCassa *app = nullptr;
};

// Replaces the main rows of the table.
void ImpostaRighe(KDTabDati *tabella, std::initializer_list<TipoRiga> righe);

// Income and expense (110.100): accounts 1000 (opening 500.00) and 1020
// (1000.00), categories 3000 and 4000, three transactions (income, expense,
// transfer 1000 -> 1020).
void FixtureEntrateUscite(KorCartella *cartella);
// Cash book (130.100): the cash account with opening 400.00, categories 3000
// and 4000, income 250.00, an empty row, expenses 80.00.
void FixtureLibroCassa(KorCartella *cartella);

// Every data field of every main row of the tables, one line per row
// ("100/2: 1011=1000 1025=680.00"), for comparison.
QStringList Celle(const KorCartella *cartella, std::initializer_list<int> tabelle);

} // namespace contcassatest
