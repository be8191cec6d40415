/*
 * Replaces the chart of a double-entry document with a larger one totalled through nested groups,
 * and moves the postings onto it. DoppiaAGruppi is the way in for a benchmark: it checks the
 * application, has PianoAGruppi rewrite the rows and then recalculates, since the rewriting itself
 * computes no sums. PianoAGruppi collects the account copies by class, lays out the new rows in
 * order, and finally renames the accounts in the postings by the same formula, so that both tables
 * still agree.
 */
#include "bench/pianogruppibench.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/contdoppia.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <vector>

namespace korvelbench {

namespace {

// Both the number of copies and the factor of the new ids, so copies of different accounts cannot
// collide: 1000 becomes 100000 to 100099 and 1001 starts at 100100.
constexpr int kSuddivisioni = 100;
constexpr int kContiPerGruppo = 10;

TipoRiga RigaTesto(std::initializer_list<std::pair<int, QString>> campi)
{
    TipoRiga riga;
    for (const auto &campo : campi)
        riga.CampoDatiSetString(campo.first, campo.second);
    return riga;
}

} // namespace

// Expects whole numbers as account ids, because toInt turns other text into 0. Call it once per
// document: a second call would multiply the ids again.
void PianoAGruppi(KorCartella *cartella)
{
    KDTabDati *tabConti = cartella->GetDataUnit(ContBase::ID_TAB_CONTI);
    const RigaList &conti = tabConti->GetRighe();
    std::map<int, std::vector<TipoRiga>> perClasse;
    for (int i = 0; i < conti.Count(); ++i) {
        const TipoRiga &conto = conti.At(i);
        const QString id = conto.CampoDatiGetString(1011);
        const int classe = conto.CampoDatiGetString(1013).toInt();
        // Rows without an id or a class from 1 to 4 are not carried over; an empty class reads as
        // 0 and drops out here too.
        if (id.isEmpty() || classe < 1 || classe > 4)
            continue;
        for (int k = 0; k < kSuddivisioni; ++k) {
            TipoRiga copia = conto;
            copia.CampoDatiSetString(1011, QString::number(id.toInt() * kSuddivisioni + k));
            copia.CampoDatiSetString(1012, conto.CampoDatiGetString(1012) + QString::number(k));
            perClasse[classe].push_back(copia);
        }
    }
    // The number of texts is the number of sections of the class, and each text goes into column 4
    // of its section's heading. The map is walked in ascending order, which the titles and result
    // rows below rely on.
    const std::map<int, QStringList> sezioni = {
        {1, {"1", "01", "01"}}, {2, {"2", "02", "02"}}, {3, {"3", "03"}}, {4, {"4", "04"}}};
    RigaList righe;
    righe.idLista = RigaList::IdListaBase;
    // Both counters run on across the classes, so that no group id occurs twice in the table.
    int nrSezione = 0;
    int nrGruppo = 0;
    for (const auto &[classe, testi] : sezioni) {
        if (classe == 1 || classe == 3)
            righe.AppendRiga(RigaTesto({{4, QStringLiteral("*")},
                                        {1012,
                                         classe == 1 ? QStringLiteral("BALANCE SHEET")
                                                     : QStringLiteral("PROFIT AND LOSS")}}),
                             true);
        std::vector<TipoRiga> &lista = perClasse[classe];
        // Rounded up so that no account is left over: 1,000 accounts in three sections give 334,
        // 334 and 332.
        const size_t perSezione = (lista.size() + size_t(testi.size()) - 1) / size_t(testi.size());
        const QString gruppoClasse = QStringLiteral("C%1").arg(classe);
        for (int s = 0; s < testi.size(); ++s) {
            const QString gruppoSezione = QStringLiteral("S%1").arg(++nrSezione);
            righe.AppendRiga(
                RigaTesto({{4, testi.at(s)}, {1012, QStringLiteral("Section ") + gruppoSezione}}),
                true);
            // Limits the last section to the accounts there are. A class without accounts still
            // gets its headings and totals, with nothing between them.
            const size_t fine = std::min(lista.size(), perSezione * size_t(s + 1));
            for (size_t i = perSezione * size_t(s); i < fine; i += kContiPerGruppo) {
                const QString gruppo = QStringLiteral("G%1").arg(++nrGruppo);
                for (size_t j = i; j < std::min(fine, i + kContiPerGruppo); ++j) {
                    // Column 1014 names the group a row adds into, and column 1010 holds a group's
                    // own id: an account leads to G1, then S1, C1 and BS.
                    lista[j].CampoDatiSetString(1014, gruppo);
                    righe.AppendRiga(lista[j], true);
                }
                righe.AppendRiga(RigaTesto({{1010, gruppo},
                                            {1012, QStringLiteral("Group ") + gruppo},
                                            {1014, gruppoSezione}}),
                                 true);
            }
            righe.AppendRiga(RigaTesto({{1010, gruppoSezione},
                                        {1012, QStringLiteral("Total ") + gruppoSezione},
                                        {1014, gruppoClasse}}),
                             true);
        }
        righe.AppendRiga(
            RigaTesto({{1010, gruppoClasse},
                       {1012, QStringLiteral("Total class %1").arg(classe)},
                       {1014, classe <= 2 ? QStringLiteral("BS") : QStringLiteral("PL")}}),
            true);
        // Written after the second class because classes 1 and 2 both add into "BS"; "PL" likewise
        // follows class 4.
        if (classe == 2)
            righe.AppendRiga(
                RigaTesto({{1010, QStringLiteral("BS")}, {1012, QStringLiteral("Result")}}), true);
        if (classe == 4)
            righe.AppendRiga(
                RigaTesto({{1010, QStringLiteral("PL")}, {1012, QStringLiteral("Result")}}), true);
    }
    tabConti->SetRighe(righe);
    RigaList &movimenti =
        cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetRigaList(RigaList::IdListaBase);
    for (int r = 0; r < movimenti.Count(); ++r) {
        TipoRiga &riga = movimenti.At(r);
        // In row 205, account 1000 becomes 1000 * 100 + 5 = 100005. An empty side must be skipped,
        // or it would turn into account 5.
        for (int ncd : {1350, 1351}) {
            const QString id = riga.CampoDatiGetString(ncd);
            if (!id.isEmpty())
                riga.CampoDatiSetString(
                    ncd, QString::number(id.toInt() * kSuddivisioni + r % kSuddivisioni));
        }
    }
}

// A null cartella or another kind of application marks the run as skipped and returns null, so the
// caller has to test the result before using it.
ContDoppia *DoppiaAGruppi(benchmark::State &state, KorCartella *cartella)
{
    auto *app = cartella ? qobject_cast<ContDoppia *>(cartella->GetApplicazione()) : nullptr;
    if (!app) {
        state.SkipWithError("no double-entry document");
        return nullptr;
    }
    PianoAGruppi(cartella);
    app->Ricalcola();
    return app;
}

} // namespace korvelbench
