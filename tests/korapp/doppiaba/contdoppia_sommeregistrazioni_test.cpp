#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/modificheinblocco.h"
#include "base/document/storiaundo.h"
#include "base/model/kortablemodel.h"
#include "base/services/idialoghi.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/selezionetabella.h"
#include "base/table/strufindreplace.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "korapp/contbase/registrazioniinblocco.h"
#include "korapp/contbase/report/calcolaserieperiodi.h"
#include "korapp/contbase/selection/accountingcalc.h"
#include "korapp/contbase/selection/accountingcalcparam.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "korapp/contbase/selection/journalbaseselection.h"
#include "korapp/contbase/selection/schedaconto_parametri.h"
#include "korapp/contbase/selection/singleentryjournal_param.h"
#include "korapp/contbase/selection/singleentryjournalbuilder.h"
#include "korapp/contbase/sommeregistrazioni.h"
#include "korapp/contbase/tipomovdoppia.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/doppiaba/journal/journalcalc.h"
#include "system/appmsg.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/contcampo.h"
#include "system/lavoroparallelo.h"
#include "system/sommaimporti.h"
#include "system/stradeprecedenti.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/korapp/doppiaba/docduedivise.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

// The rows posted to, as "row postings last", in the order of their last
// posting: per row, its number of postings and the order of its last one.
QStringList OrdineAtteso(const std::map<int, std::pair<int, quint64>> &perRiga)
{
    std::vector<std::tuple<quint64, int, int>> ordinate;
    for (const auto &[riga, figure] : perRiga)
        ordinate.emplace_back(figure.second, riga, figure.first);
    std::sort(ordinate.begin(), ordinate.end());
    QStringList ordine;
    for (const auto &[ultima, riga, registrazioni] : ordinate)
        ordine.append(QStringLiteral("%1 %2 %3").arg(riga).arg(registrazioni).arg(ultima));
    return ordine;
}

// The rows the sums say were posted to, in the same form.
QStringList OrdineRegistrato(SommeRegistrazioni &somme, KDTabDati *tabella)
{
    QStringList ordine;
    for (const auto &riga : somme.RigheRegistrate(tabella))
        ordine.append(
            QStringLiteral("%1 %2 %3").arg(riga.riga).arg(riga.registrazioni).arg(riga.ultima));
    return ordine;
}

using contbasetest::Riga;
using contbasetest::T;
using contdoppiatest::DocumentoDoppia;
using contdoppiatest::StrumentiProva;
using S = StoricoCambi;

constexpr int CONTI = ContBase::ID_TAB_CONTI;
constexpr int MOVIMENTI = ContBase::ID_TAB_MOVIMENTI;
constexpr int TOTALI = ContBase::ID_TAB_TOTALI;
constexpr int CODICIIVA = ContBase::ID_TAB_CODICIIVA;
constexpr int ITEMS = ContBase::ID_TAB_ITEMS;

constexpr int kCella = 1025;

// A cell's stored value, then postings (amount, add); the summed cell must
// read as the stepwise text operations leave it.
struct CasoSomma
{
    const char *nome;
    const char *iniziale;
    std::vector<std::pair<const char *, bool>> importi;
    int decimali;
    int modo;
};

void PrintTo(const CasoSomma &caso, std::ostream *os)
{
    *os << caso.nome;
}

class SommeRegistrazioniCelle : public ::testing::TestWithParam<CasoSomma>
{};

// Makes registra's postings into a run of their own and merges the run into
// somme, as a thread of the recalculation does; false when it cannot merge.
bool RegistraInRun(SommeRegistrazioni &somme, const std::function<void()> &registra)
{
    SommeRegistrazioni::Parziale run;
    {
        const SommeRegistrazioni::Rimanda verso(run);
        registra();
    }
    return somme.Unisci(run);
}

TEST_P(SommeRegistrazioniCelle, summed_cell_equals_the_stepwise_text_operations)
{
    const CasoSomma &caso = GetParam();
    DocumentoDoppia doc(T(100, 100));
    KDTabDati *totali = doc.Tabella(TOTALI);
    ASSERT_GT(totali->GetNumeroRighe(), 0);
    RigaList &righe = totali->GetRigaList(RigaList::IdListaBase);
    righe.At(0).CampoDatiSetString(kCella, QString::fromLatin1(caso.iniziale));
    const CArrotonda arrotonda(caso.decimali, caso.modo);

    ContCampo attesa;
    attesa.SetValore(kCella, QString::fromLatin1(caso.iniziale));
    SommeRegistrazioni somme;
    for (const auto &[importo, somma] : caso.importi) {
        attesa.SetDecimal(kCella, QString::fromLatin1(importo), arrotonda, somma ? 1 : 2);
        somme.Registra(totali,
                       0,
                       kCella,
                       QString::fromLatin1(importo),
                       arrotonda,
                       somma ? SommeRegistrazioni::kSomma : SommeRegistrazioni::kSottrai);
    }
    // Nothing is written before Scrivi.
    EXPECT_EQ(righe.At(0).CampoDatiGetString(kCella), QString::fromLatin1(caso.iniziale));
    somme.Scrivi();
    EXPECT_TRUE(somme.IsVuota());
    EXPECT_EQ(righe.At(0).CampoDatiGetString(kCella), attesa.GetValore(kCella));
}

// Summed by another thread and added up afterwards, the postings leave the
// cells, a running decimal and the order of the posted rows as the direct
// calls do; where the run's sums cannot be added up, the direct calls are
// made after all. The second cell gets a second rule half way, and the run
// starts after the first posting was summed here.
TEST_P(SommeRegistrazioniCelle, postings_summed_by_another_thread_add_up_as_the_direct_calls)
{
    const CasoSomma &caso = GetParam();
    const CArrotonda arrotonda(caso.decimali, caso.modo);
    const CArrotonda altra(2, CArrotonda::ARROT_HALF_UP);
    bool unito = false;
    const auto esegui = [&](bool altroThread) {
        DocumentoDoppia doc(T(100, 100));
        KDTabDati *totali = doc.Tabella(TOTALI);
        EXPECT_GT(totali->GetNumeroRighe(), 1);
        RigaList &righe = totali->GetRigaList(RigaList::IdListaBase);
        righe.At(0).CampoDatiSetString(kCella, QString::fromLatin1(caso.iniziale));
        righe.At(1).CampoDatiSetString(kCella, QString::fromLatin1(caso.iniziale));
        CDecimal decimale(QStringLiteral("1.5"));
        SommeRegistrazioni somme;
        somme.SetRimandaDecimali(true);
        const auto registra = [&](size_t da, size_t a) {
            for (size_t n = da; n < a; ++n) {
                const QString importo = QString::fromLatin1(caso.importi[n].first);
                const int operazione =
                    caso.importi[n].second ? SommeRegistrazioni::kSomma : SommeRegistrazioni::kSottrai;
                somme.Registra(totali, 0, kCella, importo, arrotonda, operazione);
                somme.Registra(totali, 1, kCella, importo, n == 0 ? arrotonda : altra, operazione);
                somme.RegistraDecimale(decimale, importo, operazione);
            }
        };
        const size_t tutte = caso.importi.size();
        if (altroThread) {
            registra(0, 1);
            SommeRegistrazioni::Parziale parziale;
            std::thread([&] {
                const SommeRegistrazioni::Rimanda verso(parziale);
                registra(1, tutte);
            }).join();
            unito = somme.Unisci(parziale);
            if (!unito)
                registra(1, tutte);
        } else {
            registra(0, tutte);
        }
        QStringList figure = OrdineRegistrato(somme, totali);
        somme.Scrivi();
        figure.append(righe.At(0).CampoDatiGetString(kCella));
        figure.append(righe.At(1).CampoDatiGetString(kCella));
        figure.append(QString::fromLatin1(
            QByteArray(reinterpret_cast<const char *>(&decimale), sizeof(CDecimal)).toHex()));
        return figure;
    };
    const QStringList diretta = esegui(false);
    EXPECT_EQ(diretta.size(), 5);
    EXPECT_EQ(esegui(true), diretta);
    // Plain amounts in the rule's decimals are added up as the run's sums.
    if (std::string(caso.nome) == "empty_cell_sums" || std::string(caso.nome) == "negative_results") {
        EXPECT_TRUE(unito);
    }
}

constexpr int SU = CArrotonda::ARROT_HALF_UP;
constexpr int PARI = CArrotonda::ARROT_HALF_EVEN;
constexpr int V4 = CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4;

INSTANTIATE_TEST_SUITE_P(
    Casi,
    SommeRegistrazioniCelle,
    ::testing::Values(
        CasoSomma{"empty_cell_sums", "", {{"1.5", true}, {"2.25", true}, {"0.75", false}}, 2, SU},
        CasoSomma{"stored_short_text_is_reformatted", "7.1", {{"0", true}}, 2, SU},
        CasoSomma{"back_to_zero_empties_the_cell", "10.00", {{"10", false}}, 2, SU},
        CasoSomma{"negative_results", "", {{"3.10", false}, {"0.05", true}}, 2, SU},
        CasoSomma{"more_decimals_rounded_at_each_step",
                  "",
                  {{"0.005", true}, {"0.005", true}, {"0.005", true}},
                  2,
                  SU},
        CasoSomma{"half_even_at_each_step", "", {{"0.125", true}, {"0.125", true}}, 2, PARI},
        CasoSomma{"compatibility_rounding", "", {{"0.3349", true}, {"1.004", true}}, 2, V4},
        CasoSomma{"stored_value_with_more_decimals", "2.330000", {{"1", true}}, 2, SU},
        CasoSomma{"stored_value_rounded_by_the_first_posting", "2.345", {{"1", true}}, 2, SU},
        CasoSomma{"not_a_number_resets_to_zero",
                  "5.00",
                  {{"1.00", true}, {"abc", true}, {"2.00", true}},
                  2,
                  SU},
        CasoSomma{"exponent_text", "", {{"1E+3", true}, {"2.5", true}}, 2, SU},
        CasoSomma{"beyond_the_integer_digits",
                  "",
                  {{"99999999999999.99", true}, {"99999999999999.99", true}, {"0.01", true}},
                  2,
                  SU},
        CasoSomma{"no_decimals", "", {{"12.6", true}, {"3", true}}, 0, SU},
        CasoSomma{"four_decimals", "", {{"0.00005", true}, {"1.2345", true}}, 4, SU},
        CasoSomma{"many_decimals_rule", "", {{"1.123456789012", true}}, 10, SU},
        CasoSomma{"point_at_either_end_and_leading_zeros",
                  "",
                  {{"1.", true}, {".5", true}, {"-.25", true}, {"007.10", true}, {"-0", false}},
                  2,
                  SU},
        CasoSomma{"sign_or_points_alone_are_not_numbers",
                  "1.00",
                  {{"-", true}, {".", true}, {"1.2.3", true}, {"--1", true}, {"2.00", true}},
                  2,
                  SU},
        CasoSomma{"digits_counted_with_the_missing_decimals",
                  "",
                  {{"999999999999999.9", true}, {"99999999999999999", true}, {"1", true}},
                  2,
                  SU}),
    korvel::NomiCasi(&CasoSomma::nome));

// A run reads a posting's text once for the cells it goes to: the same text
// object posted to cells of other decimals counts in each cell's own, and an
// empty text after an amount adds nothing, as the direct calls leave them.
TEST(SommeRegistrazioniParziale, one_text_posted_to_several_cells_counts_in_each_cells_rule)
{
    struct Registrazione
    {
        int riga;
        int testo; // index in the case's texts
        int decimali;
    };
    struct Caso
    {
        const char *nome;
        std::vector<const char *> testi;
        std::vector<Registrazione> registrazioni;
    };
    const std::vector<Caso> casi = {
        {"same_text_in_two_and_one_decimals", {"1.5"}, {{0, 0, 2}, {1, 0, 1}, {0, 0, 2}}},
        {"same_text_in_no_and_four_decimals", {"12"}, {{0, 0, 0}, {1, 0, 4}, {1, 0, 4}}},
        {"empty_text_after_an_amount", {"2.25", ""}, {{0, 0, 2}, {1, 1, 2}, {1, 0, 2}}},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        const auto esegui = [&](bool parziale, bool &unito) {
            DocumentoDoppia doc(T(100, 100));
            KDTabDati *totali = doc.Tabella(TOTALI);
            EXPECT_GT(totali->GetNumeroRighe(), 1);
            std::vector<QString> testi;
            for (const char *testo : caso.testi)
                testi.push_back(QString::fromLatin1(testo));
            SommeRegistrazioni somme;
            somme.SetRimandaDecimali(true);
            const auto registra = [&] {
                for (const Registrazione &r : caso.registrazioni)
                    somme.Registra(totali,
                                   r.riga,
                                   kCella,
                                   testi[size_t(r.testo)],
                                   CArrotonda(r.decimali, SU),
                                   SommeRegistrazioni::kSomma);
            };
            unito = false;
            if (parziale)
                unito = RegistraInRun(somme, registra);
            else
                registra();
            somme.Scrivi();
            const RigaList &righe = totali->GetRigaList(RigaList::IdListaBase);
            return QStringList{righe.At(0).CampoDatiGetString(kCella),
                               righe.At(1).CampoDatiGetString(kCella)};
        };
        bool unito = false;
        const QStringList diretta = esegui(false, unito);
        const QStringList sommata = esegui(true, unito);
        EXPECT_TRUE(unito);
        EXPECT_EQ(sommata, diretta);
    }
}

// Postings handed the reading of their text sum, directly and by another
// thread's run, as the same postings reading the text: plain texts of every
// sign and length against rules of fewer, as many and more decimals, texts
// that are not plain, and a text that no longer fits a cell's units.
TEST(SommeRegistrazioniCelle, postings_with_their_text_read_sum_as_reading_the_text)
{
    // A text read as a decimal turns the cell decimal from then on: near the end.
    const std::vector<const char *> testi = {"1.5", "-2.25", "12", "0.001", "-0", "5.", ".25", "",
                                             "-7.125", "99999999999999999", "12345678901234.5",
                                             "1E2", "0.5"};
    for (int decimali : {0, 2, 4, 9}) {
        for (bool parziale : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "decimals " << decimali << " run " << parziale);
            const auto esegui = [&](bool letti, bool &unito) {
                DocumentoDoppia doc(T(100, 100));
                KDTabDati *totali = doc.Tabella(TOTALI);
                EXPECT_GT(totali->GetNumeroRighe(), 1);
                CDecimal differenza;
                SommeRegistrazioni somme;
                somme.SetRimandaDecimali(true);
                const CArrotonda arrotonda(decimali, SU);
                const auto registra = [&] {
                    int n = 0;
                    for (const char *t : testi) {
                        const QString testo = QString::fromLatin1(t);
                        const LetturaImporto letta = LetturaImporto::Di(testo);
                        const int operazione =
                            ++n % 3 == 0 ? SommeRegistrazioni::kSottrai : SommeRegistrazioni::kSomma;
                        const SommeRegistrazioni::Posta poste[2] = {{0, kCella, operazione},
                                                                    {1, kCella, SommeRegistrazioni::kSomma}};
                        somme.Registra(totali, poste, 2, testo, arrotonda, letti ? &letta : nullptr);
                        somme.RegistraDecimale(differenza, testo, operazione, letti ? &letta : nullptr);
                    }
                };
                unito = parziale && RegistraInRun(somme, registra);
                if (!unito)
                    registra();
                somme.Scrivi();
                const RigaList &righe = totali->GetRigaList(RigaList::IdListaBase);
                return QStringList{righe.At(0).CampoDatiGetString(kCella),
                                   righe.At(1).CampoDatiGetString(kCella),
                                   differenza.GetAsQString(true)};
            };
            bool unitoTesto = false;
            bool unitoLetto = false;
            const QStringList daTesto = esegui(false, unitoTesto);
            const QStringList daLettura = esegui(true, unitoLetto);
            EXPECT_EQ(daLettura, daTesto);
            EXPECT_EQ(unitoLetto, unitoTesto);
        }
    }
}

// Cells posted in one call sum as the stepwise text operations leave them and
// are ordered as by separate calls; rows that are not there are skipped
// wherever they stand among the cells, the first included.
TEST(SommeRegistrazioniCelle, cells_posted_in_one_call_sum_and_order_as_separate_calls)
{
    using P = SommeRegistrazioni::Posta;
    constexpr int kAltra = 1026;
    constexpr int S = SommeRegistrazioni::kSomma;
    constexpr int M = SommeRegistrazioni::kSottrai;
    struct Caso
    {
        const char *nome;
        const char *importo;
        std::vector<std::vector<P>> chiamate;
    };
    const std::vector<Caso> casi = {
        {"two_cells_of_a_row", "12.50", {{{0, kCella, S}, {0, kAltra, M}}, {{1, kCella, S}}}},
        {"missing_rows_first_and_between",
         "3",
         {{{-1, kCella, S}, {2, kCella, S}, {9999, kCella, S}, {0, kAltra, S}}, {{2, kAltra, M}}}},
        {"only_missing_rows", "3", {{{-1, kCella, S}, {9999, kAltra, S}}, {{1, kCella, M}}}},
        {"same_cell_twice_with_more_decimals",
         "0.005",
         {{{0, kCella, S}, {0, kCella, S}, {1, kCella, M}}}},
        {"no_cells", "1", {{}, {{0, kCella, S}}}},
    };
    const CArrotonda arrotonda(2, SU);
    for (const Caso &caso : casi) {
        for (const bool parziale : {false, true}) {
            SCOPED_TRACE(std::string(caso.nome) + (parziale ? " in a run" : ""));
            DocumentoDoppia doc(T(100, 100));
            KDTabDati *totali = doc.Tabella(TOTALI);
            ASSERT_GT(totali->GetNumeroRighe(), 2);
            RigaList &righe = totali->GetRigaList(RigaList::IdListaBase);
            const QString importo = QString::fromLatin1(caso.importo);

            // The stepwise cells, and the order separate calls leave.
            std::vector<ContCampo> attese;
            for (int r = 0; r < 3; ++r)
                attese.push_back(righe.At(r).campiDati);
            std::map<int, std::pair<int, quint64>> attesaPerRiga;
            quint64 ordine = 0;
            for (const auto &chiamata : caso.chiamate) {
                for (const P &posta : chiamata) {
                    if (posta.riga < 0 || posta.riga >= totali->GetNumeroRighe())
                        continue;
                    attese[size_t(posta.riga)].SetDecimal(
                        posta.ncd, importo, arrotonda, posta.operazione == S ? 1 : 2);
                    auto &riga = attesaPerRiga[posta.riga];
                    ++riga.first;
                    riga.second = ++ordine;
                }
            }
            const QStringList attesaOrdine = OrdineAtteso(attesaPerRiga);

            SommeRegistrazioni somme;
            const auto registra = [&] {
                for (const auto &chiamata : caso.chiamate)
                    somme.Registra(
                        totali, chiamata.data(), int(chiamata.size()), importo, arrotonda);
            };
            if (!parziale || !RegistraInRun(somme, registra))
                registra();
            EXPECT_EQ(OrdineRegistrato(somme, totali), attesaOrdine);
            somme.Scrivi();
            for (int r = 0; r < 3; ++r) {
                for (const int ncd : {kCella, kAltra})
                    EXPECT_EQ(righe.At(r).CampoDatiGetString(ncd), attese[size_t(r)].GetValore(ncd))
                        << "row " << r << " column " << ncd;
            }
        }
    }
}

// Calls of several cells are summed once for all their cells while every
// amount reads in units of the rule: the calls' cells and the rows' order
// stay those of the stepwise operations where a call's amount is not in
// units, where a cell of a call has another rule from an earlier call, where
// a row a call names is added between two of its calls, where the sums come
// near the digits the units hold (on the way and from a stored value), and
// where a call goes on after such a change; directly and in a run.
TEST(SommeRegistrazioniCelle, calls_of_several_cells_sum_as_the_stepwise_operations)
{
    using P = SommeRegistrazioni::Posta;
    constexpr int kAltra = 1026;
    constexpr int S = SommeRegistrazioni::kSomma;
    constexpr int M = SommeRegistrazioni::kSottrai;
    struct Chiamata
    {
        const char *importo;
        int decimali;
        std::vector<P> poste;
        bool aggiungiRiga = false; // a row appended before the call
    };
    struct Caso
    {
        const char *nome;
        const char *iniziale; // stored in every cell before
        std::vector<Chiamata> chiamate;
    };
    const std::vector<P> tre = {{0, kCella, S}, {1, kCella, S}, {2, kCella, M}};
    const std::vector<P> due = {{0, kCella, S}, {0, kAltra, M}};
    const std::vector<Caso> casi = {
        {"an_amount_not_in_units_between",
         "",
         {{"1.25", 2, tre}, {"0.005", 2, tre}, {"2.50", 2, tre}, {"1E+2", 2, due}, {"3", 2, tre}}},
        {"another_rule_on_a_cell_of_the_call",
         "",
         {{"1.25", 2, tre}, {"0.125", 3, {{1, kCella, S}}}, {"2.50", 2, tre}, {"1.5", 2, tre}}},
        {"the_same_call_in_another_rule", "", {{"1.25", 2, due}, {"1.255", 3, due}, {"1", 2, due}}},
        {"a_row_named_before_it_is_there",
         "",
         {{"1", 2, {{0, kCella, S}, {-1, kCella, S}}},
          {"2", 2, {{0, kCella, S}, {-1, kCella, S}}, true},
          {"4", 2, {{0, kCella, S}, {-1, kCella, S}}}}},
        {"sums_up_and_down_near_the_digits",
         "",
         {{"400000000000000.00", 2, due},
          {"400000000000000.00", 2, {{0, kCella, M}, {0, kAltra, S}}},
          {"400000000000000.00", 2, due},
          {"1.5", 2, due}}},
        {"beyond_the_digits_on_the_way",
         "900000000000000.00",
         {{"50000000000000.00", 2, due},
          {"60000000000000.00", 2, due},
          {"60000000000000.00", 2, {{0, kCella, M}, {0, kAltra, S}}},
          {"0.01", 2, due}}},
        {"stored_value_not_in_units", "1.005", {{"1", 2, tre}, {"2", 2, tre}}},
        {"many_calls_after_changes",
         "",
         {{"1", 2, tre}, {"0.001", 2, tre}, {"1", 2, tre}, {"0.001", 2, tre},
          {"1", 2, tre}, {"0.001", 2, tre}, {"1", 2, tre}, {"0.001", 2, tre},
          {"1", 2, tre}, {"0.001", 2, tre}, {"1", 2, tre}, {"0.001", 2, tre},
          {"1", 2, tre}, {"0.001", 2, tre}, {"1", 2, tre}, {"0.001", 2, tre},
          {"1", 2, tre}, {"0.001", 2, tre}, {"1", 2, tre}, {"7", 2, due}}},
    };
    for (const Caso &caso : casi) {
        for (const bool parziale : {false, true}) {
            SCOPED_TRACE(std::string(caso.nome) + (parziale ? " in a run" : ""));
            DocumentoDoppia doc(T(100, 100));
            KDTabDati *totali = doc.Tabella(TOTALI);
            RigaList &righe = totali->GetRigaList(RigaList::IdListaBase);
            ASSERT_GT(righe.Count(), 2);
            // A negative row in a call is one after the rows there at the
            // start: -1 is the first row appended.
            const int primeRighe = righe.Count();
            const auto rigaDi = [primeRighe](int riga) {
                return riga >= 0 ? riga : primeRighe - 1 - riga;
            };
            for (int r = 0; r < righe.Count(); ++r) {
                for (const int ncd : {kCella, kAltra})
                    righe.At(r).CampoDatiSetString(ncd, QString::fromLatin1(caso.iniziale));
            }

            // The stepwise cells, and the rows' order separate calls leave.
            std::map<std::pair<int, int>, ContCampo> attese;
            std::map<int, std::pair<int, quint64>> attesaPerRiga;
            quint64 ordine = 0;
            int righeOra = primeRighe;
            for (const Chiamata &chiamata : caso.chiamate) {
                righeOra += chiamata.aggiungiRiga ? 1 : 0;
                const CArrotonda arrotonda(chiamata.decimali, SU);
                for (const P &posta : chiamata.poste) {
                    const int riga = rigaDi(posta.riga);
                    if (riga >= righeOra)
                        continue;
                    const auto [voce, prima] = attese.try_emplace({riga, posta.ncd});
                    if (prima && riga < primeRighe)
                        voce->second.SetValore(posta.ncd, QString::fromLatin1(caso.iniziale));
                    voce->second.SetDecimal(posta.ncd,
                                            QString::fromLatin1(chiamata.importo),
                                            arrotonda,
                                            posta.operazione == S ? 1 : 2);
                    auto &figure = attesaPerRiga[riga];
                    ++figure.first;
                    figure.second = ++ordine;
                }
            }
            const QStringList attesaOrdine = OrdineAtteso(attesaPerRiga);

            SommeRegistrazioni somme;
            const auto chiama = [&](const Chiamata &chiamata) {
                std::vector<P> poste = chiamata.poste;
                for (P &posta : poste)
                    posta.riga = rigaDi(posta.riga);
                somme.Registra(totali,
                               poste.data(),
                               int(poste.size()),
                               QString::fromLatin1(chiamata.importo),
                               CArrotonda(chiamata.decimali, SU));
            };
            const auto registra = [&](size_t da) {
                for (size_t n = da; n < caso.chiamate.size(); ++n) {
                    if (caso.chiamate[n].aggiungiRiga)
                        righe.AppendRiga(TipoRiga(), false);
                    chiama(caso.chiamate[n]);
                }
            };
            // A run does not see rows added: it sums the calls up to the first.
            size_t inRun = 0;
            while (parziale && inRun < caso.chiamate.size() && !caso.chiamate[inRun].aggiungiRiga)
                ++inRun;
            bool unito = false;
            if (inRun > 0) {
                SommeRegistrazioni::Parziale run;
                {
                    const SommeRegistrazioni::Rimanda verso(run);
                    for (size_t n = 0; n < inRun; ++n)
                        chiama(caso.chiamate[n]);
                }
                unito = somme.Unisci(run);
            }
            if (unito)
                registra(inRun);
            else
                registra(0);
            EXPECT_EQ(OrdineRegistrato(somme, totali), attesaOrdine);
            somme.Scrivi();
            for (const auto &[cella, attesa] : attese)
                EXPECT_EQ(righe.At(cella.first).CampoDatiGetString(cella.second),
                          attesa.GetValore(cella.second))
                    << "row " << cella.first << " column " << cella.second;
        }
    }
}

// The sums find their cells by table, row and field: postings to the same
// field of other rows and tables, to other fields of the same row (fields
// side by side, far apart and the last the rows hold), rows first posted in
// any order and far apart (rows further and further down once cells are
// there), a second rule on one cell, all leave each cell, and the rows'
// counts and order, as the stepwise text operations and the order of the
// calls; directly, and in runs of a few postings summed apart and merged
// (posted directly where a run cannot be merged).
TEST(SommeRegistrazioniCelle, many_cells_of_two_tables_are_each_summed_apart)
{
    DocumentoDoppia doc(T(100, 100));
    KDTabDati *tabelle[] = {doc.Tabella(TOTALI), doc.Tabella(CONTI)};
    for (KDTabDati *tabella : tabelle) {
        while (tabella->GetNumeroRighe() < 300)
            tabella->GetRigaList(RigaList::IdListaBase).AppendRiga(TipoRiga(), false);
    }
    const int righe = std::min(tabelle[0]->GetNumeroRighe(), tabelle[1]->GetNumeroRighe());
    const int campi[] = {kCella - 1, kCella, kCella + 1, kCella + 7, ContCampo::ColonnaMax};
    const char *const importi[] = {"1.25", "-3.5", "0.01", "12", "7.005"};
    const CArrotonda due(2, SU);
    const CArrotonda tre(3, SU);
    std::mt19937 caso(7);
    for (int giro = 0; giro < 4; ++giro) {
        SCOPED_TRACE(giro);
        const bool inRun = giro % 2 == 1;
        SommeRegistrazioni somme;
        struct Posta
        {
            int t, riga, ncd;
            QString importo;
            const CArrotonda *arrotonda;
            int operazione;
        };
        std::vector<Posta> run;
        const auto registra = [&] {
            for (const Posta &p : run)
                somme.Registra(tabelle[p.t], p.riga, p.ncd, p.importo, *p.arrotonda, p.operazione);
        };
        const auto chiudiRun = [&] {
            if (!inRun || !RegistraInRun(somme, registra))
                registra();
            run.clear();
        };
        // Expected cells as the stepwise operations leave them, and per
        // table the rows' postings and the order of each row's last one.
        std::map<std::tuple<int, int, int>, ContCampo> attese;
        std::map<std::pair<int, int>, std::pair<int, quint64>> righeAttese;
        quint64 ordine = 0;
        for (int n = 0; n < 400; ++n) {
            const int t = int(caso() % 2);
            // Rows further down now and then, and the last one, so that rows
            // come first in any order.
            const int riga = n % 9 == 0    ? n * 2 % righe
                             : n % 13 == 0 ? righe - 1
                                           : int(caso() % 3);
            const int ncd = campi[caso() % std::size(campi)];
            const QString importo = QString::fromLatin1(importi[caso() % 5]);
            const bool aggiungi = caso() % 3 != 0;
            // One cell takes a second rule half way.
            const CArrotonda &arrotonda = t == 1 && riga == 1 && ncd == kCella && n > 200 ? tre : due;
            // From the stored value at the cell's first posting: a cell
            // summed to zero on the way reads empty again.
            const auto [voce, prima] = attese.try_emplace({t, riga, ncd});
            ContCampo &attesa = voce->second;
            if (prima)
                attesa.SetValore(ncd, tabelle[t]->GetRighe().At(riga).CampoDatiGetString(ncd));
            attesa.SetDecimal(ncd, importo, arrotonda, aggiungi ? 1 : 2);
            run.push_back({t, riga, ncd, importo, &arrotonda,
                           aggiungi ? SommeRegistrazioni::kSomma : SommeRegistrazioni::kSottrai});
            if (run.size() == 4)
                chiudiRun();
            auto &riassunto = righeAttese[{t, riga}];
            ++riassunto.first;
            riassunto.second = ++ordine;
        }
        chiudiRun();
        for (int t = 0; t < 2; ++t) {
            std::vector<std::tuple<quint64, int, int>> attesi;
            for (const auto &[chiave, riassunto] : righeAttese) {
                if (chiave.first == t)
                    attesi.emplace_back(riassunto.second, chiave.second, riassunto.first);
            }
            std::sort(attesi.begin(), attesi.end());
            std::vector<std::tuple<quint64, int, int>> registrati;
            for (const auto &riga : somme.RigheRegistrate(tabelle[t]))
                registrati.emplace_back(riga.ultima, riga.riga, riga.registrazioni);
            EXPECT_EQ(registrati, attesi) << "table " << t;
        }
        somme.Scrivi();
        EXPECT_TRUE(somme.IsVuota());
        for (const auto &[chiave, attesa] : attese) {
            const auto [t, riga, ncd] = chiave;
            EXPECT_EQ(tabelle[t]->GetRighe().At(riga).CampoDatiGetString(ncd), attesa.GetValore(ncd))
                << "table " << t << " row " << riga << " field " << ncd;
        }
    }
}

// One run record emptied and filled again, as each checking thread's parts
// reuse theirs: runs of many cells (the index grows), of a few, of none, of
// the first cells again and of other columns leave the cells, and the order
// of the posted rows, as a new record for every run does.
TEST(SommeRegistrazioniParziale, run_record_emptied_and_filled_again_sums_as_a_new_one)
{
    struct Run
    {
        const char *nome;
        int righe;
        int primaColonna; // from kCella
        int colonne;
        const char *importo;
    };
    const std::vector<Run> runs = {
        {"many_cells", 2, 0, 60, "1.25"},
        {"few_cells", 1, 0, 3, "2.50"},
        {"no_cell", 0, 0, 0, ""},
        {"the_many_cells_again", 2, 0, 60, "-0.75"},
        {"other_columns", 2, 100, 5, "4.00"},
    };
    const auto esegui = [&](bool riusata) {
        DocumentoDoppia doc(T(100, 100));
        KDTabDati *totali = doc.Tabella(TOTALI);
        EXPECT_GT(totali->GetNumeroRighe(), 1);
        const CArrotonda arrotonda(2, SU);
        SommeRegistrazioni somme;
        somme.SetRimandaDecimali(true);
        SommeRegistrazioni::Parziale tenuta;
        QStringList figure;
        for (const Run &run : runs) {
            SommeRegistrazioni::Parziale nuova;
            SommeRegistrazioni::Parziale &parziale = riusata ? tenuta : nuova;
            parziale.Svuota();
            {
                const SommeRegistrazioni::Rimanda verso(parziale);
                // Each cell twice, the second time 0.10 off, from the last
                // column back.
                for (int volta = 0; volta < 2; ++volta) {
                    for (int c = 0; c < run.colonne; ++c) {
                        const int colonna = volta == 0 ? c : run.colonne - 1 - c;
                        for (int r = 0; r < run.righe; ++r)
                            somme.Registra(totali,
                                           r,
                                           kCella + run.primaColonna + colonna,
                                           volta == 0 ? QString::fromLatin1(run.importo)
                                                      : QStringLiteral("0.10"),
                                           arrotonda,
                                           volta == 0 ? SommeRegistrazioni::kSomma
                                                      : SommeRegistrazioni::kSottrai);
                    }
                }
            }
            EXPECT_TRUE(somme.Unisci(parziale)) << run.nome;
            for (const auto &riga : somme.RigheRegistrate(totali))
                figure.append(QStringLiteral("%1: %2 %3 %4")
                                  .arg(QLatin1String(run.nome))
                                  .arg(riga.riga)
                                  .arg(riga.registrazioni)
                                  .arg(riga.ultima));
        }
        somme.Scrivi();
        const RigaList &righe = totali->GetRigaList(RigaList::IdListaBase);
        for (int r = 0; r < 2; ++r)
            figure.append(righe.At(r).GetCampiDati().ToText(QLatin1Char(';'), true));
        return figure;
    };
    const QStringList nuove = esegui(false);
    EXPECT_FALSE(nuove.isEmpty());
    EXPECT_EQ(esegui(true), nuove);
}

// The cell index, in one block while small, then hashed: a few rows, rows
// beyond the block's room (the block goes to the hash on the way), far apart
// down a large table, growing down a row at a time and at random, in fields
// from the first to the last the rows hold. Each cell keeps its own number,
// any other cell reads none, and no more cells are hashed than are used.
TEST(SommeRegistrazioniIndice, cells_far_apart_keep_their_numbers_and_take_room_only_where_used)
{
    using Tabella = SommeRegistrazioni::IndiceCelle::Tabella;
    constexpr int passo = 64; // the block's first room in rows
    struct Caso
    {
        const char *nome;
        std::vector<int> righe;
        bool hashata;
    };
    std::vector<int> scesa;
    for (int r = 0; r < 3000; r += 7)
        scesa.push_back(r);
    std::vector<int> sparse;
    std::mt19937 caso(11);
    for (int i = 0; i < 2000; ++i)
        sparse.push_back(int(caso() % 400000));
    const std::vector<Caso> casi = {
        {"a_few_rows", {3, 0, 70, 5, 3, 200}, false},
        {"block_edges",
         {0, passo - 1, passo, passo + 1, 2 * passo - 1, 2 * passo, 1023, 1024, 1500},
         true},
        {"far_apart", {1000000, 0, 17, 999999, 500000, 1000001}, true},
        {"growing_down", scesa, true},
        {"at_random_in_a_large_table", sparse, true},
    };
    const int campi[] = {0, 1, kCella, kCella + 40, SommeRegistrazioni::IndiceCelle::kMaxCampo};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Tabella tabella;
        std::map<std::pair<int, int>, int> attesi;
        int numero = 0;
        for (size_t i = 0; i < c.righe.size(); ++i) {
            const int riga = c.righe[i];
            const int ncd = campi[i % std::size(campi)];
            int &cella = tabella.Cella(riga, ncd);
            const auto [voce, nuova] = attesi.try_emplace({riga, ncd}, numero);
            EXPECT_EQ(cella, nuova ? -1 : voce->second) << riga << " " << ncd;
            if (nuova)
                cella = numero++;
        }
        for (const auto &[chiave, atteso] : attesi) {
            const auto [riga, ncd] = chiave;
            EXPECT_EQ(tabella.Cerca(riga, ncd), atteso) << riga << " " << ncd;
            EXPECT_EQ(tabella.Cella(riga, ncd), atteso) << riga << " " << ncd;
            for (const int accanto : {riga - 1, riga + 1, riga + passo}) {
                if (accanto >= 0 && attesi.count({accanto, ncd}) == 0) {
                    EXPECT_EQ(tabella.Cerca(accanto, ncd), -1) << accanto << " " << ncd;
                }
            }
            EXPECT_EQ(tabella.Cerca(riga, kCella + 1), -1);
        }
        EXPECT_EQ(tabella.Cerca(-1, kCella), -1);
        EXPECT_EQ(tabella.Cerca(2000000, kCella), -1);
        EXPECT_EQ(tabella.IsHashata(), c.hashata);
        EXPECT_LE(tabella.CelleHashate(), attesi.size());
    }
}

// A run record kept from run to run while the runs post into rows far apart
// down a large table: the sums are those of posting each amount in turn,
// and the record holds no more cells than one run's, not those of all.
TEST(SommeRegistrazioniParziale, runs_far_apart_down_a_large_table_sum_and_keep_one_runs_cells)
{
    DocumentoDoppia doc(T(100, 100));
    KDTabDati *totali = doc.Tabella(TOTALI);
    RigaList &righe = totali->GetRigaList(RigaList::IdListaBase);
    while (righe.Count() < 40000)
        righe.AppendRiga(TipoRiga(), false);
    const CArrotonda arrotonda(2, SU);
    const char *const importi[] = {"1.25", "-3.50", "0.01", "12", "7.1"};
    const int campi[] = {kCella, kCella + 1, kCella + 2};
    constexpr int kCelleRun = 30;
    std::mt19937 caso(3);
    SommeRegistrazioni somme;
    somme.SetRimandaDecimali(true);
    SommeRegistrazioni::Parziale parziale;
    std::map<std::pair<int, int>, ContCampo> attese;
    size_t celleMassime = 0;
    for (int run = 0; run < 60; ++run) {
        parziale.Svuota();
        {
            const SommeRegistrazioni::Rimanda verso(parziale);
            for (int i = 0; i < kCelleRun; ++i) {
                // Now and then a row posted in an earlier run, mostly new ones.
                const int riga = i % 10 == 0 ? 5 : int(caso() % quint32(righe.Count()));
                const int ncd = campi[caso() % std::size(campi)];
                const QString importo = QString::fromLatin1(importi[caso() % std::size(importi)]);
                const bool aggiungi = caso() % 3 != 0;
                const auto [voce, prima] = attese.try_emplace({riga, ncd});
                if (prima)
                    voce->second.SetValore(ncd, righe.At(riga).CampoDatiGetString(ncd));
                voce->second.SetDecimal(ncd, importo, arrotonda, aggiungi ? 1 : 2);
                somme.Registra(totali,
                               riga,
                               ncd,
                               importo,
                               arrotonda,
                               aggiungi ? SommeRegistrazioni::kSomma : SommeRegistrazioni::kSottrai);
            }
        }
        ASSERT_TRUE(somme.Unisci(parziale)) << run;
        celleMassime = std::max(celleMassime, parziale.CelleHashate());
    }
    EXPECT_LE(celleMassime, size_t(kCelleRun));
    somme.Scrivi();
    for (const auto &[chiave, attesa] : attese) {
        const auto [riga, ncd] = chiave;
        EXPECT_EQ(righe.At(riga).CampoDatiGetString(ncd), attesa.GetValore(ncd))
            << "row " << riga << " field " << ncd;
    }
}

// A document with VAT and currencies, basic currency EUR, exchange profit
// and loss accounts 4900 and 3900, period 2026; an Items table if asked.
DocumentoDoppia DocumentoEuro(bool items = false)
{
    DocumentoDoppia doc(T(100, 130), false, items);
    doc.ImpostaDivisaBase(QStringLiteral("EUR"));
    DatiBaseConta &dati = doc.app->datiBaseConta;
    dati.contoUtiliDiCambio = QStringLiteral("4900");
    dati.contoPerditeDiCambio = QStringLiteral("3900");
    dati.dataInizio = QStringLiteral("20260101");
    dati.dataFine = QStringLiteral("20261231");
    return doc;
}

// A document with VAT, currencies, segments and cost centres: the accounts
// EUR and GBP with segments :A and :B, cost centres .P1 and ,P2, two VAT
// codes and transactions on every road (VAT inclusive and on the credit
// side, currency at the table rate and at an entered one, a segment the
// chart lacks, a disabled account, a reversed cost centre, an amount with
// more decimals than the document).
DocumentoDoppia CreaDocumentoCompleto(bool perCella)
{
    DocumentoDoppia doc = DocumentoEuro();
    doc.app->registraPerCella = perCella;

    doc.Aggiungi(ContBase::ID_TAB_CAMBI,
                 Riga({{S::CD_CAMBI_ID_SIGLA_DIVISA, "GBP"},
                       {S::CD_CAMBI_DIVISARIF, "EUR"},
                       {S::CD_CAMBI_MOLT, "-1"},
                       {S::CD_CAMBI_CAMBIO, "1.20"},
                       {S::CD_CAMBI_APER, "1.10"}}));
    const auto conto = [&doc](const char *id,
                              const char *classe,
                              const char *divisa,
                              const char *apertura = nullptr,
                              const char *gr = nullptr) {
        TipoRiga riga = Riga({{1011, id}, {1012, id}, {1013, classe}, {1050, divisa}});
        if (apertura != nullptr)
            riga.CampoDatiSetString(1051, QString::fromLatin1(apertura));
        if (gr != nullptr)
            riga.CampoDatiSetString(1014, QString::fromLatin1(gr));
        return doc.Aggiungi(CONTI, riga);
    };
    conto("1000", "1", "EUR", "2000.00", "10");
    conto("1010", "1", "GBP", "1000.00", "10");
    conto("1100", "1", "EUR");
    conto("2000", "2", "EUR", "-3100.00", "20");
    conto("2200", "2", "EUR", nullptr, "20");
    conto("3000", "3", "EUR", nullptr, "30");
    conto("3900", "3", "EUR", nullptr, "30");
    conto("4000", "4", "EUR", nullptr, "40");
    conto("4900", "4", "EUR", nullptr, "40");
    conto(":A", "", "EUR");
    conto(":B", "", "EUR");
    conto(".P1", "", "EUR");
    conto(",P2", "", "GBP");
    doc.Aggiungi(CONTI, Riga({{1010, "10"}, {1012, "Assets"}, {1014, "00"}}));
    doc.Aggiungi(CONTI, Riga({{1010, "20"}, {1012, "Liabilities"}, {1014, "00"}}));
    doc.Aggiungi(CONTI, Riga({{1010, "30"}, {1012, "Expenses"}, {1014, "02"}}));
    doc.Aggiungi(CONTI, Riga({{1010, "40"}, {1012, "Income"}, {1014, "02"}}));
    doc.Aggiungi(CONTI, Riga({{1010, "02"}, {1012, "Result"}, {1014, "00"}}));
    doc.Aggiungi(CONTI, Riga({{1010, "00"}, {1012, "Difference"}}));
    doc.Tabella(CONTI)
        ->GetRigaList(RigaList::IdListaBase)
        .At(2)
        .CampoDatiSetString(1021, QStringLiteral("2"));

    doc.Aggiungi(CODICIIVA, Riga({{1011, "V8"}, {1016, "8.00"}, {1017, "2200"}}));
    doc.Aggiungi(CODICIIVA, Riga({{1011, "A8"}, {1016, "8.00"}, {1015, "1"}, {1017, "2200"}}));

    const std::vector<std::vector<std::pair<int, const char *>>> movimenti = {
        {{1010, "20260110"}, {1350, "3000:A"}, {1351, "1000"}, {1370, "EUR"}, {1371, "250.00"}},
        {{1010, "20260111"},
         {1350, "1000"},
         {1351, "4000:B"},
         {1370, "EUR"},
         {1371, "108.00"},
         {1111, "V8"},
         {1020, "P1"}},
        {{1010, "20260112"},
         {1350, "3000"},
         {1351, "1000"},
         {1370, "EUR"},
         {1371, "54.00"},
         {1111, "A8"},
         {1020, "-P1"}},
        {{1010, "20260115"}, {1350, "1010"}, {1351, "4000"}, {1370, "GBP"}, {1371, "500.00"}},
        {{1010, "20260120"},
         {1350, "3000"},
         {1351, "1010"},
         {1370, "GBP"},
         {1371, "100.00"},
         {1372, "1.25"},
         {1373, "-1"},
         {1021, "P2"}},
        {{1010, "20260121"}, {1350, "3000:C"}, {1351, "1000"}, {1370, "EUR"}, {1371, "10.00"}},
        {{1010, "20260122"}, {1350, "1100"}, {1351, "1000"}, {1370, "EUR"}, {1371, "5.00"}},
        {{1010, "20260123"}, {1350, "3000"}, {1351, "1000"}, {1370, "EUR"}, {1371, "33.333"}},
        {{1010, "20260124"}, {1350, "1010"}, {1351, "2000"}, {1370, "GBP"}, {1371, "0.01"}},
        {{1010, "20260125"}, {1351, "1000:A"}, {1370, "EUR"}, {1371, "-12.50"}},
    };
    for (const auto &campi : movimenti)
        doc.Aggiungi(MOVIMENTI, Riga(campi));
    return doc;
}

TEST(ContDoppiaSommeRegistrazioni, summed_and_cell_by_cell_recalculations_give_the_same_document)
{
    std::vector<std::vector<RigaList>> tabelle;
    std::vector<QStringList> messaggi;
    for (const bool perCella : {true, false}) {
        StrumentiProva strumenti;
        DocumentoDoppia doc = CreaDocumentoCompleto(perCella);
        doc.app->Ricalcola();
        std::vector<RigaList> righe;
        for (const int id : {CONTI, MOVIMENTI, TOTALI, CODICIIVA})
            righe.push_back(doc.Tabella(id)->GetRighe());
        tabelle.push_back(righe);
        messaggi.push_back(strumenti.Messaggi());
        // The document has something on every road.
        int conto = -1;
        ASSERT_TRUE(doc.Tabella(CONTI)->TrovaRiga(1011, QStringLiteral(".P1"), conto));
        EXPECT_FALSE(doc.Campo(CONTI, conto, 1025).isEmpty());
        ASSERT_TRUE(doc.Tabella(CONTI)->TrovaRiga(1011, QStringLiteral(":A"), conto));
        EXPECT_FALSE(doc.Campo(CONTI, conto, 1025).isEmpty());
        ASSERT_TRUE(doc.Tabella(CONTI)->TrovaRiga(1011, QStringLiteral(",P2"), conto));
        EXPECT_FALSE(doc.Campo(CONTI, conto, 1052).isEmpty());
        ASSERT_TRUE(doc.Tabella(CONTI)->TrovaRiga(1011, QStringLiteral("2200"), conto));
        EXPECT_FALSE(doc.Campo(CONTI, conto, 1025).isEmpty());
        EXPECT_FALSE(doc.Campo(TOTALI, 0, 1025).isEmpty());
        EXPECT_FALSE(strumenti.Messaggi().isEmpty());
    }
    ASSERT_EQ(tabelle[0].size(), tabelle[1].size());
    for (size_t t = 0; t < tabelle[0].size(); ++t) {
        const RigaList &perCella = tabelle[0][t];
        const RigaList &sommate = tabelle[1][t];
        ASSERT_EQ(perCella.Count(), sommate.Count()) << "table " << t;
        for (int i = 0; i < perCella.Count(); ++i) {
            EXPECT_EQ(perCella.At(i).GetCampiDati().ToText(QLatin1Char(';'), true),
                      sommate.At(i).GetCampiDati().ToText(QLatin1Char(';'), true))
                << "table " << t << " row " << i;
            EXPECT_EQ(perCella.At(i).marcatore, sommate.At(i).marcatore)
                << "table " << t << " row " << i;
        }
    }
    EXPECT_EQ(messaggi[0], messaggi[1]);
}

// A generated document of many transactions in four currencies: EUR basic,
// GBP with an undated and two dated rates, USD quoted the other way round
// (EUR against USD), CHF without any rate. Random dates, sides (one side
// left empty now and then), amounts, own rates, openings, VAT codes, cost
// centres and segments; the same seed gives the same document.
DocumentoDoppia CreaDocumentoGenerato(int transazioni, unsigned seme, bool items = false)
{
    DocumentoDoppia doc = DocumentoEuro(items);

    const auto cambio = [&doc](const char *divisa,
                               const char *riferimento,
                               const char *data,
                               const char *tasso,
                               const char *apertura) {
        TipoRiga riga = Riga({{S::CD_CAMBI_ID_SIGLA_DIVISA, divisa},
                              {S::CD_CAMBI_DIVISARIF, riferimento},
                              {S::CD_CAMBI_MOLT, "-1"},
                              {S::CD_CAMBI_CAMBIO, tasso}});
        if (data != nullptr)
            riga.CampoDatiSetString(S::CD_CAMBI_DATA, QString::fromLatin1(data));
        if (apertura != nullptr)
            riga.CampoDatiSetString(S::CD_CAMBI_APER, QString::fromLatin1(apertura));
        doc.Aggiungi(ContBase::ID_TAB_CAMBI, riga);
    };
    cambio("GBP", "EUR", nullptr, "1.20", "1.10");
    cambio("GBP", "EUR", "20260301", "1.22", nullptr);
    cambio("GBP", "EUR", "20260601", "1.18", "1.15");
    cambio("EUR", "USD", nullptr, "0.92", "0.90");

    struct Conto
    {
        const char *id;
        const char *classe;
        const char *divisa;
        const char *apertura;
    };
    const Conto conti[] = {{"1000", "1", "EUR", "5000.00"},
                           {"1010", "1", "GBP", "1000.00"},
                           {"1020", "1", "USD", "800.00"},
                           {"1030", "1", "CHF", nullptr},
                           {"2000", "2", "EUR", "-6000.00"},
                           {"2200", "2", "EUR", nullptr},
                           {"3000", "3", "EUR", nullptr},
                           {"3010", "3", "EUR", nullptr},
                           {"3900", "3", "EUR", nullptr},
                           {"4000", "4", "EUR", nullptr},
                           {"4900", "4", "EUR", nullptr}};
    for (const Conto &conto : conti) {
        TipoRiga riga =
            Riga({{1011, conto.id}, {1012, conto.id}, {1013, conto.classe}, {1050, conto.divisa}});
        if (conto.apertura != nullptr)
            riga.CampoDatiSetString(1051, QString::fromLatin1(conto.apertura));
        doc.Aggiungi(CONTI, riga);
    }
    for (const char *id : {":A", ":B", ".P1"})
        doc.Aggiungi(CONTI, Riga({{1011, id}, {1012, id}, {1050, "EUR"}}));
    doc.Aggiungi(CODICIIVA, Riga({{1011, "V8"}, {1016, "8.00"}, {1017, "2200"}}));
    doc.Aggiungi(CODICIIVA, Riga({{1011, "A8"}, {1016, "8.00"}, {1015, "1"}, {1017, "2200"}}));

    std::mt19937 caso(seme);
    const auto tra = [&caso](int da, int a) {
        return std::uniform_int_distribution<int>(da, a)(caso);
    };
    const int numeroConti = int(sizeof(conti) / sizeof(conti[0]));
    for (int i = 0; i < transazioni; ++i) {
        const int giorno = 1 + i * 364 / transazioni;
        const QDate data = QDate(2026, 1, 1).addDays(giorno - 1);
        TipoRiga riga;
        riga.CampoDatiSetString(1010, data.toString(QStringLiteral("yyyyMMdd")));
        riga.CampoDatiSetString(1012, QStringLiteral("Row %1").arg(i));
        const Conto &dare = conti[tra(0, numeroConti - 1)];
        const Conto &avere = conti[tra(0, numeroConti - 1)];
        const int lati = tra(0, 9);
        if (lati != 0)
            riga.CampoDatiSetString(1350,
                                    QString::fromLatin1(dare.id)
                                        + (tra(0, 7) == 0 ? QStringLiteral(":A") : QString()));
        if (lati != 1)
            riga.CampoDatiSetString(1351, QString::fromLatin1(avere.id));
        const char *divisa = qstrcmp(dare.divisa, "EUR") != 0 ? dare.divisa : avere.divisa;
        riga.CampoDatiSetString(1370, QString::fromLatin1(divisa));
        const int centesimi = tra(1, 500000);
        QString importo = QStringLiteral("%1.%2")
                              .arg(centesimi / 100)
                              .arg(centesimi % 100, 2, 10, QLatin1Char('0'));
        if (tra(0, 40) == 0)
            importo += QLatin1Char('7');
        riga.CampoDatiSetString(1371, importo);
        if (qstrcmp(divisa, "EUR") != 0 && tra(0, 4) == 0) {
            riga.CampoDatiSetString(1372, QStringLiteral("1.%1").arg(tra(10, 30)));
            riga.CampoDatiSetString(1373, QStringLiteral("-1"));
        }
        if (tra(0, 19) == 0)
            riga.CampoDatiSetString(1030, QStringLiteral("01"));
        const int iva = tra(0, 9);
        if (iva == 0)
            riga.CampoDatiSetString(1111, QStringLiteral("V8"));
        else if (iva == 1)
            riga.CampoDatiSetString(1111, QStringLiteral("A8"));
        const int centro = tra(0, 9);
        if (centro == 0)
            riga.CampoDatiSetString(1020, QStringLiteral("P1"));
        else if (centro == 1)
            riga.CampoDatiSetString(1020, QStringLiteral("-P1"));
        doc.Aggiungi(MOVIMENTI, riga);
    }
    return doc;
}

// Every figure the document and its journal show, as texts: the fields and
// markers of the accounts, transactions, totals, VAT codes and items, the
// messages, and the rows of the complete journal.
QStringList Figure(KorCartella &cartella, ContDoppia &app, const StrumentiProva &strumenti)
{
    QStringList figure;
    for (const int id : {CONTI, MOVIMENTI, TOTALI, CODICIIVA, ITEMS}) {
        const KDTabDati *tabella = cartella.GetDataUnit(id);
        if (tabella == nullptr)
            continue;
        const RigaList &righe = tabella->GetRighe();
        for (int i = 0; i < righe.Count(); ++i)
            figure.append(QStringLiteral("%1/%2 [%3] %4")
                              .arg(id)
                              .arg(i)
                              .arg(righe.At(i).marcatore)
                              .arg(righe.At(i).GetCampiDati().ToText(QLatin1Char(';'), true)));
    }
    figure.append(strumenti.Messaggi());
    // The document's running differences, exponent and sign included.
    const auto byte = [](const CDecimal &d) {
        return QByteArray(reinterpret_cast<const char *>(&d), sizeof(CDecimal)).toHex();
    };
    figure.append(QStringLiteral("D %1 %2").arg(
        QString::fromLatin1(byte(app.datiBaseConta.differenzaDareAvere)),
        QString::fromLatin1(byte(app.datiBaseConta.differenzaSaldiIniziali))));
    const auto journal = app.GetJournal(JournalTransactionsParam::ParametriCompleti(), true);
    const RigaList &righe = journal->GetRighe();
    for (int i = 0; i < righe.Count(); ++i)
        figure.append(QStringLiteral("J/%1 %2").arg(i).arg(
            righe.At(i).GetCampiDati().ToText(QLatin1Char(';'), true)));
    return figure;
}

struct CasoCambi
{
    const char *nome;
    std::function<std::unique_ptr<KorCartella>()> crea;
    std::vector<const char *> contiInDivisa;
};

void PrintTo(const CasoCambi &caso, std::ostream *os)
{
    *os << caso.nome;
}

class CambiInPosto : public ::testing::TestWithParam<CasoCambi>
{};

// Rate rows read in place against rate rows copied per lookup: the same
// figures of the accounts, the transactions and the journal.
TEST_P(CambiInPosto, rates_read_in_place_give_the_figures_of_copied_rate_rows)
{
    const CasoCambi &caso = GetParam();
    std::vector<QStringList> figure;
    for (const bool inCopia : {true, false}) {
        StrumentiProva strumenti;
        std::unique_ptr<KorCartella> cartella = caso.crea();
        auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
        ASSERT_NE(app, nullptr);
        ContDoppia::cambiInCopia = inCopia;
        const auto ripristina = qScopeGuard([] { ContDoppia::cambiInCopia = false; });
        app->Ricalcola();
        figure.push_back(Figure(*cartella, *app, strumenti));
        // The currency amounts reach the accounts in currency.
        for (const char *id : caso.contiInDivisa) {
            int conto = -1;
            ASSERT_TRUE(
                cartella->GetDataUnit(CONTI)->TrovaRiga(1011, QString::fromLatin1(id), conto));
            const TipoRiga &riga = cartella->GetDataUnit(CONTI)->GetRighe().At(conto);
            EXPECT_FALSE(riga.CampoDatiGetString(1052).isEmpty()) << id;
            EXPECT_FALSE(riga.CampoDatiGetString(1053).isEmpty()) << id;
        }
    }
    ASSERT_EQ(figure[0].size(), figure[1].size());
    for (int i = 0; i < figure[0].size(); ++i)
        ASSERT_EQ(figure[0].at(i).toStdString(), figure[1].at(i).toStdString()) << "figure " << i;
}

// The document of a DocumentoDoppia, which keeps its application.
std::unique_ptr<KorCartella> Documento(DocumentoDoppia doc)
{
    return std::move(doc.cartella);
}

INSTANTIATE_TEST_SUITE_P(
    Documenti,
    CambiInPosto,
    ::testing::Values(CasoCambi{"two_currency_fixture",
                                [] { return contdoppiatest::CreaDocDueDivise(); },
                                {"1010"}},
                      CasoCambi{"segments_vat_and_cost_centres",
                                [] { return Documento(CreaDocumentoCompleto(false)); },
                                {"1010"}},
                      CasoCambi{"generated_2000_transactions",
                                [] { return Documento(CreaDocumentoGenerato(2000, 53)); },
                                {"1010", "1020"}}),
    korvel::NomiCasi(&CasoCambi::nome));

// The journal with VAT lines and cost-centre lines, its index of accounts,
// and the card of every account: each row's id and fields.
QStringList FigureJournal(KorCartella &cartella, ContDoppia &app)
{
    QStringList figure;
    JournalTransactionsParam param = JournalTransactionsParam::ParametriCompleti();
    param.addVatInfo = true;
    const auto journal = app.GetJournal(param, true);
    const RigaList &righe = journal->GetRighe();
    for (int i = 0; i < righe.Count(); ++i)
        figure.append(QStringLiteral("JV/%1 #%2 %3")
                          .arg(i)
                          .arg(righe.At(i).id)
                          .arg(righe.At(i).GetCampiDati().ToText(QLatin1Char(';'), true)));
    const QHash<QString, QVector<int>> &indice = journal->GetIndiceConti();
    QStringList conti = indice.keys();
    conti.sort();
    for (const QString &conto : qAsConst(conti)) {
        QStringList posizioni;
        for (const int posizione : indice.value(conto))
            posizioni.append(QString::number(posizione));
        figure.append(QStringLiteral("I/%1 %2").arg(conto, posizioni.join(QLatin1Char(','))));
    }
    const RigaList &righeConti = cartella.GetDataUnit(CONTI)->GetRighe();
    for (int c = 0; c < righeConti.Count(); ++c) {
        AccountingCalcParam richiesta;
        richiesta.filter = righeConti.At(c).CampoDatiGetString(1011);
        if (richiesta.filter.isEmpty())
            continue;
        richiesta.addOpening = true;
        richiesta.addTotals = true;
        const RigaList scheda = AccountingCalc(journal).accountCard(richiesta);
        for (int i = 0; i < scheda.Count(); ++i)
            figure.append(QStringLiteral("C/%1/%2 #%3 %4")
                              .arg(richiesta.filter)
                              .arg(i)
                              .arg(scheda.At(i).id)
                              .arg(scheda.At(i).GetCampiDati().ToText(QLatin1Char(';'), true)));
        // The account-card table: its columns, totals and balance check.
        SchedaConto_Parametri params;
        params.csConto = richiesta.filter;
        const KDTabDati *tabella = app.CreaSchedaContoTabella(params);
        if (tabella == nullptr)
            continue;
        const RigaList &righeTabella = tabella->GetRighe();
        for (int i = 0; i < righeTabella.Count(); ++i) {
            const TipoRiga &riga = righeTabella.At(i);
            figure.append(QStringLiteral("T/%1/%2 #%3 %4 %5 %6")
                              .arg(richiesta.filter)
                              .arg(i)
                              .arg(riga.id)
                              .arg(riga.stile)
                              .arg(riga.tipoRiga)
                              .arg(riga.GetCampiDati().ToText(QLatin1Char(';'), true)));
        }
    }
    const auto testoRiga = [](const TipoRiga &riga) {
        return QStringLiteral("#%1 %2 %3")
            .arg(riga.id)
            .arg(riga.stile)
            .arg(riga.GetCampiDati().ToText(QLatin1Char(';'), true));
    };
    // Every row selected, grouped by account and invoice.
    JournalTransactionsParam paramSelezione;
    paramSelezione.addOpeningAmounts = true;
    paramSelezione.addTransactions = true;
    paramSelezione.addAccountInfo = true;
    JournalBaseSelection selezione(app.GetJournal(paramSelezione, true));
    selezione.selectPeriodFromJournal(JournalSelectionFilter(), true);
    JournalGroupingParam raggruppa;
    raggruppa.addGroupField(JournalBaseSelection::JAccount, QStringLiteral("Account"));
    raggruppa.addGroupField(JournalBaseSelection::DocInvoice, QStringLiteral("Invoice"));
    selezione.groupRows(raggruppa);
    for (int i = 0; i < selezione.GetRows().Count(); ++i)
        figure.append(QStringLiteral("S/%1 ").arg(i) + testoRiga(selezione.GetRows().At(i)));
    // The single-entry journal of the year.
    SingleEntryJournal_Param parametri;
    parametri.periodo = DatiSelezionaPeriodo::CreaDaDocumento(&app);
    SingleEntryJournalBuilder builder(&app, &parametri);
    if (const KDTabDati *libro = builder.CreaTabella()) {
        for (int i = 0; i < libro->GetRighe().Count(); ++i)
            figure.append(QStringLiteral("L/%1 ").arg(i) + testoRiga(libro->GetRighe().At(i)));
    }
    return figure;
}

// The figures of the old road (first) against those of the new one.
void ConfrontaFigure(const std::vector<QStringList> &figure)
{
    ASSERT_EQ(figure.size(), 2u);
    ASSERT_EQ(figure[0].size(), figure[1].size());
    for (int i = 0; i < figure[0].size(); ++i)
        ASSERT_EQ(figure[0].at(i).toStdString(), figure[1].at(i).toStdString()) << "figure " << i;
}

// The documents the comparisons of an old road with a new one run on.
std::vector<CasoCambi> DocumentiConfronto()
{
    return {
        CasoCambi{"two_currency_fixture", [] { return contdoppiatest::CreaDocDueDivise(); }, {}},
        CasoCambi{"segments_vat_and_cost_centres",
                  [] { return Documento(CreaDocumentoCompleto(false)); },
                  {}},
        CasoCambi{"generated_2000_transactions",
                  [] { return Documento(CreaDocumentoGenerato(2000, 53)); },
                  {}}};
}

// The document recalculated on the previous road (the switch on) and on the
// current one: the same figures of the accounts, the transactions, the
// messages, the journal (with and without VAT lines), its account index and
// the account cards.
void ConfrontaStrade(const CasoCambi &caso, const std::function<void(bool)> &stradaPrecedente)
{
    std::vector<QStringList> figure;
    for (const bool precedente : {true, false}) {
        StrumentiProva strumenti;
        std::unique_ptr<KorCartella> cartella = caso.crea();
        auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
        ASSERT_NE(app, nullptr);
        stradaPrecedente(precedente);
        const auto ripristina = qScopeGuard([&stradaPrecedente] { stradaPrecedente(false); });
        app->Ricalcola();
        QStringList righe = Figure(*cartella, *app, strumenti);
        righe += FigureJournal(*cartella, *app);
        righe.append(strumenti.Messaggi());
        figure.push_back(righe);
    }
    ConfrontaFigure(figure);
}

class JournalInPosto : public ::testing::TestWithParam<CasoCambi>
{};

// Journal rows built without the copies and texts made anew against rows
// built as before.
TEST_P(JournalInPosto, rows_built_in_place_give_the_figures_of_rows_built_by_copies)
{
    ConfrontaStrade(GetParam(), [](bool inCopia) {
        JournalTransactions::righeInCopia = inCopia;
        AccountingCalc::copieIntere = inCopia;
    });
}

INSTANTIATE_TEST_SUITE_P(Documenti,
                         JournalInPosto,
                         ::testing::ValuesIn(DocumentiConfronto()),
                         korvel::NomiCasi(&CasoCambi::nome));

class JournalInfoConti : public ::testing::TestWithParam<CasoCambi>
{};

// Account texts written into each row as it is appended against texts
// written into all rows after the build.
TEST_P(JournalInfoConti, texts_written_while_building_give_the_figures_of_texts_written_after)
{
    ConfrontaStrade(GetParam(), [](bool dopo) { JournalTransactions::infoDopo = dopo; });
}

std::vector<CasoCambi> DocumentiControlli();

// The documents of the postings-only check: one of them has an unknown account.
INSTANTIATE_TEST_SUITE_P(Documenti,
                         JournalInfoConti,
                         ::testing::ValuesIn(DocumentiControlli()),
                         korvel::NomiCasi(&CasoCambi::nome));

class StradeRicalcolo : public ::testing::TestWithParam<CasoCambi>
{};

// Amount signs read without the decimal parser, amount texts added to
// decimals without parsing them into decimals of their own and running
// differences summed in fixed point, against the roads they replaced.
TEST_P(StradeRicalcolo, short_roads_give_the_figures_of_the_previous_roads)
{
    ConfrontaStrade(GetParam(), [](bool precedenti) { StradePrecedenti::attive = precedenti; });
}

// A recalculation reads each account text of the rows once: a second one
// after the accounts changed (a currency, Disable, a class, a renamed code)
// reads them as they are now, as a document changed before its first does.
TEST(ContDoppiaSommeRegistrazioni, second_recalculation_reads_the_changed_accounts)
{
    const auto cambia = [](DocumentoDoppia &doc) {
        RigaList &conti = doc.Tabella(CONTI)->GetRigaList(RigaList::IdListaBase);
        conti.At(1).CampoDatiSetString(1050, QStringLiteral("EUR"));
        conti.At(0).CampoDatiSetString(1021, QStringLiteral("2"));
        conti.At(3).CampoDatiRemove(1013);
        conti.At(5).CampoDatiSetString(1011, QStringLiteral("3001"));
    };
    std::vector<QStringList> figure;
    for (const bool dueVolte : {false, true}) {
        StrumentiProva strumenti;
        DocumentoDoppia doc = CreaDocumentoCompleto(false);
        if (dueVolte)
            doc.app->Ricalcola();
        cambia(doc);
        doc.app->Ricalcola();
        QStringList righe = Figure(*doc.cartella, *doc.app, strumenti);
        righe.append(strumenti.Messaggi());
        figure.push_back(righe);
    }
    ConfrontaFigure(figure);
}

// A pass that reads each account text once (the journal's) starts from
// nothing read: after an account's currency changes, the next pass reads the
// new one, also when an earlier pass read the old.
TEST(ContDoppiaSommeRegistrazioni, a_pass_over_the_rows_reads_the_accounts_as_they_are_now)
{
    DocumentoDoppia doc = CreaDocumentoCompleto(false);
    doc.app->Ricalcola();
    // The first transaction, which debits 3000.
    const RigaList &movimenti = doc.Tabella(MOVIMENTI)->GetRigaList(RigaList::IdListaBase);
    int prima = 0;
    while (prima < movimenti.Count() && movimenti.At(prima).CampoDatiGetRef(1350).isEmpty())
        ++prima;
    ASSERT_LT(prima, movimenti.Count());
    const TipoRiga riga = movimenti.At(prima);
    const PosizioneCella posizione(MOVIMENTI, RigaList::IdListaBase, prima, 0, 0);
    const auto leggiDare = [&] {
        const ContDoppia::LettureContiPerPassata letture(*doc.app);
        TipoMovDoppia mov;
        doc.app->ControllaRegistrazioniMovimento(posizione, riga, mov);
        // Read again within the pass: the same answer.
        TipoMovDoppia ancora;
        doc.app->ControllaRegistrazioniMovimento(posizione, riga, ancora);
        EXPECT_EQ(ancora.contoDare.testo5, mov.contoDare.testo5);
        return mov.contoDare;
    };
    const RiferimentoConto dare = leggiDare();
    ASSERT_GE(dare.riga, 0);
    EXPECT_EQ(dare.testo5, QStringLiteral("EUR"));
    RigaList &conti = doc.Tabella(CONTI)->GetRigaList(RigaList::IdListaBase);
    ASSERT_EQ(conti.At(dare.riga).CampoDatiGetRef(1011), QStringLiteral("3000"));
    conti.At(dare.riga).CampoDatiSetString(1050, QStringLiteral("GBP"));
    EXPECT_EQ(leggiDare().testo5, QStringLiteral("GBP"));
}

INSTANTIATE_TEST_SUITE_P(Documenti,
                         StradeRicalcolo,
                         ::testing::ValuesIn(DocumentiControlli()),
                         korvel::NomiCasi(&CasoCambi::nome));

// Postings into accounts in the basic currency, whose amount in currency is
// the amount's own text, and into one in GBP, whose amount in currency is
// another text, of the same sign or not: the sign of each read once per side
// gives the figures of reading each on its own.
TEST(StradeRicalcoloSegni, amounts_and_amounts_in_currency_of_either_sign_post_as_on_the_previous_road)
{
    const CasoCambi caso{"signs",
                         [] {
                             std::unique_ptr<KorCartella> cartella = contdoppiatest::CreaDocDueDivise();
                             const auto aggiungi = [&cartella](const TipoRiga &riga) {
                                 contbasetest::Aggiungi(cartella.get(), MOVIMENTI, riga);
                             };
                             aggiungi(Riga({{1010, "20260201"},
                                            {1350, "1000"},
                                            {1351, "3000"},
                                            {1370, "EUR"},
                                            {1371, "-40.00"}}));
                             aggiungi(Riga({{1010, "20260202"},
                                            {1350, "1010"},
                                            {1351, "4000"},
                                            {1370, "GBP"},
                                            {1371, "-60.00"},
                                            {1372, "1.25"},
                                            {1373, "-1"}}));
                             aggiungi(Riga({{1010, "20260203"},
                                            {1350, "4000"},
                                            {1351, "1010"},
                                            {1352, "-30.00"},
                                            {1370, "GBP"},
                                            {1371, "20.00"},
                                            {1372, "1.50"},
                                            {1373, "-1"}}));
                             aggiungi(Riga({{1010, "20260204"},
                                            {1350, "2000"},
                                            {1351, "1000"},
                                            {1370, "EUR"},
                                            {1371, "-0.00"}}));
                             return cartella;
                         },
                         {}};
    ConfrontaStrade(caso, [](bool precedenti) { StradePrecedenti::attive = precedenti; });
}

// One-sided rows whose group sums return to zero, an unknown account, a
// currency without rate, a disabled account and amounts beyond the fixed-point
// sums, for the journal's postings-only check and group sums.
DocumentoDoppia CreaDocumentoGruppi()
{
    DocumentoDoppia doc = DocumentoEuro();
    doc.Aggiungi(ContBase::ID_TAB_CAMBI,
                 Riga({{S::CD_CAMBI_ID_SIGLA_DIVISA, "GBP"},
                       {S::CD_CAMBI_DIVISARIF, "EUR"},
                       {S::CD_CAMBI_MOLT, "-1"},
                       {S::CD_CAMBI_CAMBIO, "1.20"}}));
    doc.Aggiungi(CONTI, Riga({{1011, "1000"}, {1012, "Bank"}, {1013, "1"}, {1050, "EUR"}}));
    doc.Aggiungi(CONTI, Riga({{1011, "1010"}, {1012, "Pounds"}, {1013, "1"}, {1050, "GBP"}}));
    doc.Aggiungi(CONTI, Riga({{1011, "2000"}, {1012, "Loan"}, {1013, "2"}, {1050, "EUR"}}));
    doc.Aggiungi(CONTI,
                 Riga({{1011, "3000"}, {1012, "Costs"}, {1013, "3"}, {1050, "EUR"}, {1021, "2"}}));
    doc.Aggiungi(CONTI, Riga({{1011, "4000"}, {1012, "Sales"}, {1013, "4"}, {1050, "EUR"}}));
    const std::vector<std::vector<std::pair<int, const char *>>> movimenti = {
        {{1010, "20260110"}, {1350, "1000"}, {1370, "EUR"}, {1371, "100.00"}},
        {{1010, "20260110"}, {1351, "2000"}, {1370, "EUR"}, {1371, "60.00"}},
        {{1010, "20260110"}, {1351, "4000"}, {1370, "EUR"}, {1371, "40.00"}},
        {{1010, "20260110"}, {1351, "4000"}, {1370, "EUR"}, {1371, "7.50"}},
        {{1010, "20260110"}, {1350, "9999"}, {1370, "EUR"}, {1371, "7.50"}},
        {{1010, "20260110"}, {1350, "1000"}, {1370, "EUR"}, {1371, "7.50"}},
        {{1010, "20260111"}, {1350, "1000"}, {1351, "2000"}, {1370, "USD"}, {1371, "10.00"}},
        {{1010, "20260111"}, {1350, "1010"}, {1370, "GBP"}, {1371, "10.00"}},
        {{1010, "20260111"}, {1351, "3000"}, {1370, "EUR"}, {1371, "12.00"}},
        {{1010, "20260111"}, {1351, "4000"}, {1370, "EUR"}, {1371, "12.00"}},
        {{1010, "20260112"}, {1350, "1000"}, {1370, "EUR"}, {1371, "1234567890123456789012.25"}},
        {{1010, "20260112"}, {1351, "4000"}, {1370, "EUR"}, {1371, "1234567890123456789012"}},
        {{1010, "20260112"}, {1351, "4000"}, {1370, "EUR"}, {1371, "0.25"}},
        {{1010, "20260112"}, {1350, "1000"}, {1370, "EUR"}, {1371, "5.00"}},
        {{1010, "20260113"}, {1350, "1000"}, {1370, "EUR"}, {1371, "0.125"}},
        {{1010, "20260113"}, {1351, "4000"}, {1370, "EUR"}, {1371, "0.125"}},
        {{1010, "20260113"}, {1351, "4000"}, {1370, "EUR"}, {1371, "3.00"}},
    };
    for (const auto &campi : movimenti)
        doc.Aggiungi(MOVIMENTI, Riga(campi));
    return doc;
}

class JournalControlliRegistrazioni : public ::testing::TestWithParam<CasoCambi>
{};

// The journal's postings-only check of each transaction and its fixed-point
// group sums against the complete check and the sums in decimals.
TEST_P(JournalControlliRegistrazioni, postings_only_check_gives_the_figures_of_the_complete_check)
{
    ConfrontaStrade(GetParam(), [](bool completi) { JournalCalc::controlliCompleti = completi; });
}

std::vector<CasoCambi> DocumentiControlli()
{
    std::vector<CasoCambi> documenti = DocumentiConfronto();
    documenti.push_back(
        CasoCambi{"groups_and_errors", [] { return Documento(CreaDocumentoGruppi()); }, {}});
    return documenti;
}

INSTANTIATE_TEST_SUITE_P(Documenti,
                         JournalControlliRegistrazioni,
                         ::testing::ValuesIn(DocumentiControlli()),
                         korvel::NomiCasi(&CasoCambi::nome));

// Runs esegui once in one thread and once with four threads and parts of
// minimo rows (the recalculation's batches, the journal's runs, the rows'
// decoding) whatever the machine; esegui(unThread, figure) fills the figures
// of its run. The two runs' figures, in that order.
std::vector<QStringList>
FigureUnoEQuattroThread(int minimo, const std::function<void(bool, QStringList &)> &esegui)
{
    const auto ripristina = qScopeGuard([] {
        ContDoppia::threadRicalcoloMassimi = 0;
        LavoroParallelo::threadDiProva = 0;
        LavoroParallelo::minimoDiProva = 0;
    });
    std::vector<QStringList> figure;
    for (const bool unThread : {true, false}) {
        ContDoppia::threadRicalcoloMassimi = unThread ? 1 : 0;
        LavoroParallelo::threadDiProva = unThread ? 1 : 4;
        LavoroParallelo::minimoDiProva = unThread ? 0 : minimo;
        figure.emplace_back();
        esegui(unThread, figure.back());
        if (::testing::Test::HasFatalFailure())
            break;
    }
    return figure;
}

class LavoroInParallelo : public ::testing::TestWithParam<CasoCambi>
{};

// The transactions of the recalculation checked in batches side by side,
// the journal lines built in runs of dates side by side and the journal's
// rows gone through in ranges side by side (each date a run, batches and
// ranges of a row or a few, four threads whatever the machine), against
// everything done in one thread.
TEST_P(LavoroInParallelo, rows_worked_side_by_side_give_the_figures_of_one_thread)
{
    const auto ripristina = qScopeGuard([] {
        JournalCalc::threadMassimi = 0;
        ContDoppia::threadRicalcoloMassimi = 0;
        LavoroParallelo::threadDiProva = 0;
        LavoroParallelo::minimoDiProva = 0;
    });
    ConfrontaStrade(GetParam(), [](bool unThread) {
        JournalCalc::threadMassimi = unThread ? 1 : 0;
        ContDoppia::threadRicalcoloMassimi = unThread ? 1 : 0;
        LavoroParallelo::threadDiProva = unThread ? 1 : 4;
        LavoroParallelo::minimoDiProva = unThread ? 0 : 1;
    });
}

// The document saved with the file writer and opened again twice: read in
// line and recalculated in one thread, and with its rows' maps decoded side
// by side (batches of one row, four threads) and recalculated side by side.
// Both give the same figures and save to the same bytes.
TEST_P(LavoroInParallelo, reopened_with_rows_decoded_side_by_side_gives_the_same_figures_and_file)
{
    contdoppiatest::ApplicazioniRegistrate applicazioni;
    DialoghiNulli dialoghi;
    KorCartMgr mgr;
    ToolMgr::SetDialoghi(&dialoghi);
    ToolMgr::SetCartMgr(&mgr);
    const auto ripristina = qScopeGuard([] {
        ToolMgr::SetCartMgr(nullptr);
        ToolMgr::SetDialoghi(nullptr);
    });
    const QDir cartella(TestEnvironment::TempFolder());
    const QString originale = cartella.filePath(QStringLiteral("riaperto.ac2"));
    {
        StrumentiProva strumenti;
        std::unique_ptr<KorCartella> documento = GetParam().crea();
        // The documents made in memory lack the settings table a file has.
        if (documento->GetDataUnit(KorCartella::IdTabellaSyskey) == nullptr) {
            auto *impostazioni = new KDTabDati(documento.get(), KorCartella::IdTabellaSyskey);
            impostazioni->SetSalvaDati(true);
            documento->AggiungiDataUnit(impostazioni);
        }
        ASSERT_TRUE(documento->SalvaFile(originale, false, false));
    }
    std::vector<QByteArray> file;
    const std::vector<QStringList> figure =
        FigureUnoEQuattroThread(1, [&](bool unThread, QStringList &figura) {
            StrumentiProva strumenti;
            KorCartella *letta =
                mgr.LeggiDaFile(originale, QString(), false, false, false, false, false);
            ASSERT_NE(letta, nullptr) << strumenti.Messaggi().join(QLatin1Char(10)).toStdString();
            auto *app = qobject_cast<ContDoppia *>(letta->GetApplicazione());
            ASSERT_NE(app, nullptr);
            app->Ricalcola();
            figura = Figure(*letta, *app, strumenti) + FigureJournal(*letta, *app)
                     + strumenti.Messaggi();
            const QString salvato = cartella.filePath(unThread ? QStringLiteral("uno.ac2")
                                                               : QStringLiteral("quattro.ac2"));
            ASSERT_TRUE(letta->SalvaFile(salvato, false, false));
            mgr.RilasciaCartella(letta, false);
            QFile letto(salvato);
            ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
            file.push_back(letto.readAll());
        });
    ConfrontaFigure(figure);
    ASSERT_EQ(file.size(), 2u);
    EXPECT_TRUE(file[0] == file[1]) << "the two saves differ";
}

// Tables of a few transactions in parts of a few rows: one row, fewer rows
// than two parts (checked in line), as many rows as parts or threads and
// one more, a last part shorter than the others, and rows fewer than the
// giving thread looks ahead. Side by side as in one thread.
TEST(LavoroInParalleloBordi, few_rows_in_parts_of_a_few_give_the_figures_of_one_thread)
{
    // The fixture's transactions table holds one row before the generated ones.
    for (const int transazioni : {0, 1, 2, 3, 4, 6, 7, 8, 12}) {
        for (const int minimo : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message()
                         << transazioni + 1 << " rows, parts of " << minimo << " rows");
            ConfrontaFigure(FigureUnoEQuattroThread(minimo, [&](bool, QStringList &figura) {
                StrumentiProva strumenti;
                std::unique_ptr<KorCartella> cartella =
                    Documento(CreaDocumentoGenerato(transazioni, 31));
                auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
                ASSERT_NE(app, nullptr);
                ASSERT_EQ(cartella->GetDataUnit(MOVIMENTI)->GetNumeroRighe(), transazioni + 1);
                app->Ricalcola();
                figura = Figure(*cartella, *app, strumenti);
            }));
            if (HasFatalFailure())
                return;
        }
    }
}

// A cancel at the same step, inside a batch of transactions checked side by
// side, leaves the document the row by row recalculation leaves.
TEST(LavoroInParalleloAnnullato, cancel_inside_a_batch_leaves_the_figures_of_one_thread)
{
    const QString interrotto = AppMsg(AppMsg::RICALCOLOINTER).GetTextProgramma();
    ConfrontaFigure(FigureUnoEQuattroThread(7, [&](bool, QStringList &figura) {
        StrumentiProva strumenti;
        std::unique_ptr<KorCartella> cartella = Documento(CreaDocumentoGenerato(300, 19));
        auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
        ASSERT_NE(app, nullptr);
        // Every step refreshes the progress; the 200th cancels.
        qint64 ora = 0;
        strumenti.attesa.SetOrologio([&ora] { return ora += 100; });
        int passi = 0;
        QObject::connect(&strumenti.attesa, &WaitTool::stateChanged, [&](const QString &, int) {
            if (++passi == 200)
                strumenti.attesa.Cancel();
        });
        app->Ricalcola();
        ASSERT_TRUE(strumenti.Messaggi().contains(interrotto));
        figura = Figure(*cartella, *app, strumenti) + strumenti.Messaggi();
    }));
}

// A new account before all others, so that every account moves down a row.
void ContoInTesta(KDTabDati *conti)
{
    conti->GetRigaList(RigaList::IdListaBase)
        .InserisciRiga(0,
                       Riga({{CampiConti::Account, "0100"},
                             {CampiConti::Description, "0100"},
                             {CampiConti::BClass, "1"},
                             {1050, "EUR"}}),
                       true);
    conti->SetModificato(true);
}

// Accounts changed between two recalculations of one document (one disabled,
// one without class, a new one before all others so that every account
// moves down a row): the second recalculation side by side reads the
// accounts anew, as the one in line does.
TEST(LavoroInParalleloConti, accounts_changed_between_recalculations_are_read_anew)
{
    ConfrontaFigure(FigureUnoEQuattroThread(1, [](bool, QStringList &figura) {
        StrumentiProva strumenti;
        std::unique_ptr<KorCartella> cartella = Documento(CreaDocumentoGenerato(300, 19));
        auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
        ASSERT_NE(app, nullptr);
        app->Ricalcola();
        KDTabDati *conti = cartella->GetDataUnit(CONTI);
        int riga = -1;
        ASSERT_TRUE(conti->TrovaRiga(CampiConti::Account, QStringLiteral("3000"), riga));
        conti->CampoDatiSet(riga, CampiConti::Disable, QStringLiteral("2"));
        ASSERT_TRUE(conti->TrovaRiga(CampiConti::Account, QStringLiteral("4000"), riga));
        conti->CampoDatiSet(riga, CampiConti::BClass, QString());
        ContoInTesta(conti);
        app->Ricalcola();
        figura = Figure(*cartella, *app, strumenti);
    }));
}

// Account descriptions changed between two recalculations (one account
// renamed, a new account before all others so that every account moves down
// a row, and the same again in a second document): the transaction rows take
// the new descriptions side by side as in line, and no thread hands out the
// text of the account that was at that row before, or in the other document.
TEST(LavoroInParalleloConti, account_descriptions_changed_between_recalculations_reach_the_rows)
{
    const auto descrizioni = [](const KorCartella &cartella) {
        QStringList righe;
        const RigaList &movimenti = cartella.GetDataUnit(MOVIMENTI)->GetRighe();
        for (int r = 0; r < movimenti.Count(); ++r) {
            const TipoRiga &riga = movimenti.At(r);
            righe << riga.CampoDatiGetString(CampiMovDoppia::AccountDebit) + QLatin1Char('|')
                         + riga.CampoDatiGetString(CampiMovDoppia::AccountDebitDes)
                         + QLatin1Char('|') + riga.CampoDatiGetString(CampiMovDoppia::AccountCredit)
                         + QLatin1Char('|')
                         + riga.CampoDatiGetString(CampiMovDoppia::AccountCreditDes);
        }
        return righe;
    };
    ConfrontaFigure(FigureUnoEQuattroThread(1, [&](bool unThread, QStringList &figura) {
        for (const QString &nome : {QStringLiteral("Sales"), QStringLiteral("Revenue")}) {
            StrumentiProva strumenti;
            std::unique_ptr<KorCartella> cartella = Documento(CreaDocumentoGenerato(300, 19));
            auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
            ASSERT_NE(app, nullptr);
            app->Ricalcola();
            KDTabDati *conti = cartella->GetDataUnit(CONTI);
            int riga = -1;
            ASSERT_TRUE(conti->TrovaRiga(CampiConti::Account, QStringLiteral("3000"), riga));
            conti->CampoDatiSet(riga, CampiConti::Description, nome);
            ContoInTesta(conti);
            app->Ricalcola();
            const QStringList righe = descrizioni(*cartella);
            const QString vendite = QStringLiteral("3000|") + nome;
            EXPECT_TRUE(std::any_of(righe.begin(), righe.end(), [&](const QString &r) {
                return r.startsWith(vendite) || r.contains(QLatin1Char('|') + vendite);
            })) << unThread;
            figura += righe;
        }
    }));
}

// A recalculation that changes every transaction row, in one thread and side
// by side, leaves the table and the document modified, and tells so a few
// times, not once per row; a recalculation that changes nothing tells
// nothing.
TEST(LavoroInParalleloModifica, changed_rows_mark_the_table_a_few_times_not_per_row)
{
    const std::vector<QStringList> figure =
        FigureUnoEQuattroThread(16, [](bool unThread, QStringList &figura) {
            StrumentiProva strumenti;
            std::unique_ptr<KorCartella> cartella = Documento(CreaDocumentoGenerato(300, 23));
            auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
            ASSERT_NE(app, nullptr);
            KDTabDati *movimenti = cartella->GetDataUnit(MOVIMENTI);
            cartella->SetModificata(false);
            int segnali = 0;
            int segnaliDocumento = 0;
            QObject::connect(movimenti, &KorDataUnit::DataModified, [&segnali] { ++segnali; });
            QObject::connect(
                cartella.get(),
                &KorCartella::CartellaModified,
                [&segnaliDocumento](bool modificata) { segnaliDocumento += modificata ? 1 : 0; });
            app->Ricalcola();
            EXPECT_TRUE(movimenti->IsModificato()) << unThread;
            EXPECT_TRUE(cartella->IsModificata()) << unThread;
            EXPECT_GE(segnali, 1) << unThread;
            EXPECT_LE(segnali, unThread ? 3 : 30) << unThread;
            EXPECT_GE(segnaliDocumento, 1) << unThread;

            cartella->SetModificata(false);
            segnali = 0;
            app->Ricalcola();
            EXPECT_EQ(segnali, 0) << unThread;
            EXPECT_FALSE(movimenti->IsModificato()) << unThread;
            figura = Figure(*cartella, *app, strumenti);
        });
    ConfrontaFigure(figure);
}

// Columns of the Items table.
constexpr int kItemQuantitaRif = 1018;
constexpr int kItemPrezzoRif = 1019;
constexpr int kItemQuantitaInizio = 1040;
constexpr int kItemPrezzoInizio = 1041;
constexpr int kItemQuantitaCorrente = 1050;
constexpr int kItemPrezzoCorrente = 1051;

// The generated document with an Items table: items A and B, C disabled,
// their group G, and transactions naming them (a minus before the id, a
// negative quantity, a unit price that makes the amount, an unknown item).
// Each row posts its item's current quantity; side by side, each batch is
// checked only after the one before is applied, in row order.
TEST(LavoroInParalleloItems,
     item_quantities_posted_batch_after_batch_give_the_figures_of_one_thread)
{
    ConfrontaFigure(FigureUnoEQuattroThread(1, [](bool, QStringList &figura) {
        StrumentiProva strumenti;
        DocumentoDoppia doc = CreaDocumentoGenerato(300, 19, true);
        KDTabDati *items = doc.Tabella(ITEMS);
        ASSERT_NE(items, nullptr);
        items->GetRigaList(RigaList::IdListaBase).ClearRighe();
        // B holds a stale current quantity, which the recalculation clears.
        doc.Aggiungi(ITEMS,
                     Riga({{CampiItems::ItemsId, "A"},
                           {CampiItems::Description, "Item A"},
                           {CampiItems::Gr, "G"},
                           {kItemQuantitaRif, "1"},
                           {kItemPrezzoRif, "4.50"},
                           {kItemQuantitaInizio, "10"},
                           {kItemPrezzoInizio, "4.00"},
                           {kItemPrezzoCorrente, "4.50"}}));
        doc.Aggiungi(ITEMS,
                     Riga({{CampiItems::ItemsId, "B"},
                           {CampiItems::Gr, "G"},
                           {kItemQuantitaInizio, "2.5"},
                           {kItemQuantitaCorrente, "99"}}));
        doc.Aggiungi(ITEMS,
                     Riga({{CampiItems::ItemsId, "C"},
                           {CampiItems::Gr, "G"},
                           {CampiItems::Disable, "2"},
                           {kItemQuantitaInizio, "1"}}));
        doc.Aggiungi(ITEMS, Riga({{CampiItems::Group, "G"}}));
        RigaList &movimenti = doc.Tabella(MOVIMENTI)->GetRigaList(RigaList::IdListaBase);
        const char *const codici[] = {"A", "B", "-A", "", "B", "C", "A", "Z"};
        const char *const quantita[] = {"2", "1.5", "3", "", "-0.25", "4", "", "1"};
        for (int i = 0; i < movimenti.Count(); ++i) {
            TipoRiga &riga = movimenti.At(i);
            const int k = i % 8;
            if (*codici[k] != 0)
                riga.CampoDatiSetString(CampiMov::ItemsId, QString::fromLatin1(codici[k]));
            if (*quantita[k] != 0)
                riga.CampoDatiSetString(CampiMov::Quantity, QString::fromLatin1(quantita[k]));
            if (i % 5 == 1)
                riga.CampoDatiSetString(CampiMov::UnitPrice, QStringLiteral("12.35"));
        }
        doc.app->Ricalcola();
        // Every item posted to, the disabled one too; the group totals them.
        for (int r = 0; r < 4; ++r)
            EXPECT_FALSE(doc.Campo(ITEMS, r, kItemQuantitaCorrente).isEmpty()) << "item row " << r;
        figura = Figure(*doc.cartella, *doc.app, strumenti);
    }));
}

INSTANTIATE_TEST_SUITE_P(Documenti,
                         LavoroInParallelo,
                         ::testing::ValuesIn(DocumentiControlli()),
                         korvel::NomiCasi(&CasoCambi::nome));

class SerieInPosto : public ::testing::TestWithParam<CasoCambi>
{};

// Period series summed per account in fixed point against amounts added
// into the fields: the same working rows for series of the year, of a
// period, in currency, of the budget and of a segment.
TEST_P(SerieInPosto, fixed_point_series_give_the_rows_of_amounts_added_into_the_fields)
{
    const CasoCambi &caso = GetParam();
    StrumentiProva strumenti;
    std::unique_ptr<KorCartella> cartella = caso.crea();
    auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
    ASSERT_NE(app, nullptr);
    app->Ricalcola();
    DatiSelezionaPeriodo anno = DatiSelezionaPeriodo::CreaDaDocumento(app);
    const auto journal = app->GetJournal(JournalTransactionsParam::ParametriSerie(anno), true);
    std::vector<QStringList> figure;
    for (const bool inCampi : {true, false}) {
        CalcolaSeriePeriodi::sommeInCampi = inCampi;
        const auto ripristina = qScopeGuard([] { CalcolaSeriePeriodi::sommeInCampi = false; });
        CalcolaSeriePeriodi calcolo(app);
        calcolo.ImpostaJournal(journal);
        SerieCalcolo s;
        s.chiaveAnno = QStringLiteral("C");
        s.periodo = anno;
        calcolo.AggiungiSerie(s);
        s.valuta = 1;
        calcolo.AggiungiSerie(s);
        s.valuta = 0;
        s.periodo.ImpostaPeriodo(QStringLiteral("20260401"), QStringLiteral("20260630"));
        calcolo.AggiungiSerie(s);
        s.tipo = SerieCalcolo::TIPO_BUDGET;
        calcolo.AggiungiSerie(s);
        s.tipo = SerieCalcolo::TIPO_EFFETTIVO;
        s.livelloSegmento = 1;
        s.segmentiSelezionati = QStringList{QStringLiteral("A"), QStringLiteral("{}")};
        calcolo.AggiungiSerie(s);
        const int messaggi = strumenti.Messaggi().size();
        calcolo.Calcola();
        QStringList righe = strumenti.Messaggi().mid(messaggi);
        for (const KDTabDati *tabella : {calcolo.GetTabellaConti(), calcolo.GetTabellaCategorie()})
            if (tabella)
                for (int i = 0; i < tabella->GetRighe().Count(); ++i)
                    righe.append(
                        tabella->GetRighe().At(i).GetCampiDati().ToText(QLatin1Char(';'), true));
        figure.push_back(righe);
    }
    ConfrontaFigure(figure);
}

INSTANTIATE_TEST_SUITE_P(Documenti,
                         SerieInPosto,
                         ::testing::ValuesIn(DocumentiConfronto()),
                         korvel::NomiCasi(&CasoCambi::nome));

// Row recalculations in a block (a bulk insert, a replace over many rows) sum
// their postings; the cell-by-cell road is the reference.
class RegistrazioniInBloccoTest : public ::testing::Test
{
protected:
    RegistrazioniInBloccoTest()
        : m_prima(ModificheInBlocco::GetFabbrica())
    {
        ModificheInBlocco::SetFabbrica(&RegistrazioniInBlocco::Crea);
    }
    ~RegistrazioniInBloccoTest() override { ModificheInBlocco::SetFabbrica(m_prima); }

private:
    ModificheInBlocco::Fabbrica m_prima;
};

TEST_F(RegistrazioniInBloccoTest, inserted_rows_give_the_figures_of_rows_posted_cell_by_cell)
{
    // Rows of the same accounts from another seed, inserted in the middle.
    const RigaList nuove = [] {
        StrumentiProva strumenti;
        return CreaDocumentoGenerato(150, 11).Tabella(MOVIMENTI)->GetRighe();
    }();
    std::vector<QStringList> inserite, annullate;
    for (const bool perCella : {true, false}) {
        StrumentiProva strumenti;
        DocumentoDoppia doc = CreaDocumentoGenerato(200, 7);
        doc.app->Ricalcola();
        doc.app->registraPerCella = perCella;
        const QStringList prima = Figure(*doc.cartella, *doc.app, strumenti);
        ASSERT_TRUE(doc.cartella->InserisciRighe(doc.Tabella(MOVIMENTI), 60, nuove, true));
        inserite.push_back(Figure(*doc.cartella, *doc.app, strumenti));
        ASSERT_TRUE(doc.cartella->GetStoriaUndo()->Annulla());
        annullate.push_back(Figure(*doc.cartella, *doc.app, strumenti));
        EXPECT_NE(inserite.back(), prima);
        // The block is closed: postings go cell by cell again.
        EXPECT_EQ(doc.app->sommeRegistrazioni, nullptr);
    }
    EXPECT_EQ(inserite[0], inserite[1]);
    EXPECT_EQ(annullate[0], annullate[1]);
}

TEST_F(RegistrazioniInBloccoTest, replace_all_gives_the_figures_of_cell_by_cell_replacements)
{
    struct Sostituzione
    {
        const char *cerca;
        const char *con;
    };
    // Descriptions only; then amounts and accounts (some accounts become
    // unknown, some amounts change), which moves postings between accounts.
    const Sostituzione sostituzioni[] = {{"Row", "Line"}, {"00", "01"}, {"1", "7"}};
    std::vector<QStringList> figure;
    for (const bool perCella : {true, false}) {
        StrumentiProva strumenti;
        DocumentoDoppia doc = CreaDocumentoGenerato(200, 5);
        doc.app->Ricalcola();
        doc.app->registraPerCella = perCella;
        QStringList risultato;
        KorTableModel modello(doc.Tabella(MOVIMENTI));
        StoriaUndo *storia = doc.cartella->GetStoriaUndo();
        for (const Sostituzione &s : sostituzioni) {
            StruFindReplace find;
            find.searchText = QString::fromLatin1(s.cerca);
            find.replaceWith = QString::fromLatin1(s.con);
            find.textForm = StruFindReplace::TESTO_VISUALIZZATO;
            const int passi = storia->GetNumeroUndo();
            const int conteggio = modello.TrovaTutti(find, SelezioneTabella(), true);
            EXPECT_GT(conteggio, 0) << s.cerca;
            EXPECT_EQ(storia->GetNumeroUndo(), passi + 1) << s.cerca;
            risultato.append(QString::number(conteggio));
            risultato.append(Figure(*doc.cartella, *doc.app, strumenti));
        }
        for (size_t i = 0; i < std::size(sostituzioni); ++i) {
            ASSERT_TRUE(storia->Annulla());
            risultato.append(Figure(*doc.cartella, *doc.app, strumenti));
        }
        figure.push_back(risultato);
    }
    ASSERT_EQ(figure[0].size(), figure[1].size());
    for (int i = 0; i < figure[0].size(); ++i)
        EXPECT_EQ(figure[0][i], figure[1][i]) << "line " << i;
}

} // namespace
