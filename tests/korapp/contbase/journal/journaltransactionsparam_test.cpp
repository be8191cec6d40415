/*
 * Checks how a JournalTransactionsParam is written to XML and read back, what its defaults are,
 * and when one set can serve another. Modificato builds the altered set from which the XML and
 * default tests start. The rest is table driven: a CopreCase shapes a cached set and a requested
 * set, and RichiedeNuovoCalcolo must say whether the journal has to be built again. Some of those
 * conditions are symmetric and others hold in one direction, which is why several cases come in
 * pairs.
 */
#include "korapp/contbase/journal/journaltransactionsparam.h"

#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QDomDocument>

#include <gtest/gtest.h>

#include <functional>

namespace {

using P = JournalTransactionsParam;

// addBudget and addTransactions stay untouched here, so the round trip also covers members written
// as false. The year count 3 differs from the 1 that Inizializza sets, which shows whether a value
// was read or merely defaulted.
P Modificato()
{
    P p;
    p.addAccountInfo = true;
    p.addOpeningAmounts = true;
    p.addSegmenti = true;
    p.includiAnnoPrecedente = true;
    p.maxNrAnniPrecedenti = 3;
    p.periodoBudget.ImpostaPeriodo(QStringLiteral("20240101"), QStringLiteral("20251231"));
    p.csDescrizioneParametri = QStringLiteral("mine");
    p.lastPage = 2;
    return p;
}

TEST(JournalTransactionsParam, written_and_read_back_keeps_the_stored_members_only)
{
    const P scritto = Modificato();
    QDomDocument doc;
    // importNode makes a deep copy owned by doc, since a QDomNode cannot be placed directly in a
    // document other than its own. LeggiXml then gets the document, one level above the record
    // element.
    doc.appendChild(doc.importNode(scritto.ScriviXml(), true));

    P letto;
    // Members without an element keep the value they had before reading.
    letto.addVatInfo = true;
    letto.addClosingEntries = true;
    // Inizializza sets this member and addBudgetOpeningAmounts to true, so the false values would
    // be lost if LeggiXml reset the set before reading.
    letto.addTransactionCurrency = false;
    letto.filtroRigheBudget = QStringLiteral("x");
    letto.addBudgetOpeningAmounts = false;
    letto.LeggiXml(doc);

    EXPECT_TRUE(letto.addAccountInfo);
    EXPECT_TRUE(letto.addOpeningAmounts);
    EXPECT_TRUE(letto.addSegmenti);
    EXPECT_FALSE(letto.addBudget);
    EXPECT_FALSE(letto.addTransactions);
    EXPECT_TRUE(letto.includiAnnoPrecedente);
    EXPECT_EQ(letto.maxNrAnniPrecedenti, 3);
    EXPECT_EQ(letto.periodoBudget, scritto.periodoBudget);
    EXPECT_EQ(letto.csDescrizioneParametri, QStringLiteral("mine"));
    EXPECT_EQ(letto.lastPage, 2);
    EXPECT_TRUE(letto.addVatInfo);
    EXPECT_TRUE(letto.addClosingEntries);
    EXPECT_FALSE(letto.addTransactionCurrency);
    EXPECT_EQ(letto.filtroRigheBudget, QStringLiteral("x"));
    EXPECT_FALSE(letto.addBudgetOpeningAmounts);
}

TEST(JournalTransactionsParam, element_order_and_a_node_without_the_record_element)
{
    const QDomElement elemento = Modificato().ScriviXml();
    QStringList nomi;
    // Only direct children are walked, so anything nested inside them does not show up. The
    // comparison is by position, so moving an element fails as much as losing one.
    for (QDomElement e = elemento.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        nomi.append(e.tagName());
    EXPECT_EQ(nomi,
              QStringList({"addAccountInfo",
                           "addBudget",
                           "addOpeningAmounts",
                           "addSeparateLineForCostCenters",
                           "addSegmenti",
                           "addTransactions",
                           "includiAnnoPrecedente",
                           "maxNrAnniPrecedenti",
                           "periodoBudget",
                           "ParametriDlgCC_default"}));

    // The keys straight under the given node.
    P letto;
    letto.LeggiXml(elemento);
    EXPECT_TRUE(letto.addSegmenti);
    EXPECT_EQ(letto.maxNrAnniPrecedenti, 3);
    EXPECT_EQ(letto.periodoBudget.GetDataFine(), QStringLiteral("20251231"));

    // Starts from 3 rather than from a default set, where an untouched 1 could not be told from a
    // reset.
    P nullo = Modificato();
    nullo.LeggiXml(QDomNode());
    EXPECT_EQ(nullo.maxNrAnniPrecedenti, 3);
}

TEST(JournalTransactionsParam, defaults_reset_and_ready_made_sets)
{
    P p = Modificato();
    // Inizializza does not touch this flag: false survives the reset, while a newly made set has
    // true.
    p.includiAnnoPrecedenteDaConti = false;
    p.Inizializza();
    EXPECT_FALSE(p.addAccountInfo);
    EXPECT_FALSE(p.includiAnnoPrecedente);
    EXPECT_EQ(p.maxNrAnniPrecedenti, 1);
    EXPECT_TRUE(p.addBudgetOpeningAmounts);
    EXPECT_TRUE(p.addTransactionCurrency);
    EXPECT_FALSE(p.periodoBudget.periodoSpecificato);
    EXPECT_TRUE(p.csDescrizioneParametri.isEmpty());
    EXPECT_FALSE(p.includiAnnoPrecedenteDaConti);

    const P completi = P::ParametriCompleti();
    EXPECT_TRUE(completi.addOpeningAmounts && completi.addTransactions && completi.addSegmenti
                && completi.addSeparateLineForCostCenters && completi.addBudget
                && completi.addAccountInfo && completi.addTransactionCurrency);
    EXPECT_FALSE(completi.addVatInfo || completi.addClosingEntries
                 || completi.includiAnnoPrecedente);
    EXPECT_EQ(completi.maxNrAnniPrecedenti, 0);
    EXPECT_TRUE(P().includiAnnoPrecedenteDaConti);
}

// Coverage: a cached journal built with `cache` serving `richiesta`.
struct CopreCase
{
    const char *nome;
    // Each function receives a newly constructed set and may change members or replace the set
    // whole; an empty body keeps the constructed values.
    std::function<void(P &)> cache;
    std::function<void(P &)> richiesta;
    bool ricalcola;
};

void Completi(P &p)
{
    p = P::ParametriCompleti();
}

const CopreCase kCopre[] = {
    {"complete_serves_cost_centres",
     Completi,
     [](P &p) { p = P::ParametriConCentriCosto(); },
     false},
    {"cost_centres_do_not_serve_complete",
     [](P &p) { p = P::ParametriConCentriCosto(); },
     Completi,
     true},
    {"complete_serves_itself", Completi, Completi, false},
    {"closing_entries_asked",
     Completi,
     [](P &p) {
         // Completi assigns the whole set, so it has to run before the flag is changed or the
         // change would be lost.
         Completi(p);
         p.addClosingEntries = true;
     },
     true},
    {"vat_asked",
     Completi,
     [](P &p) {
         Completi(p);
         p.addVatInfo = true;
     },
     true},
    {"previous_year_asked",
     Completi,
     [](P &p) {
         Completi(p);
         p.includiAnnoPrecedente = true;
     },
     true},
    {"budget_openings_differ", [](P &) {}, [](P &p) { p.addBudgetOpeningAmounts = false; }, true},
    {"budget_openings_differ_other_way",
     [](P &p) { p.addBudgetOpeningAmounts = false; },
     [](P &) {},
     true},
    {"budget_filter_differs",
     [](P &) {},
     [](P &p) { p.filtroRigheBudget = QStringLiteral("a"); },
     true},
    {"budget_filter_differs_other_way",
     [](P &p) { p.filtroRigheBudget = QStringLiteral("a"); },
     [](P &) {},
     true},
    {"fewer_years_cached",
     [](P &p) {
         // The request sets the count to 2 without setting includiAnnoPrecedente, and 2 against
         // the cached 1 is already enough to require a rebuild.
         p.includiAnnoPrecedente = true;
         p.maxNrAnniPrecedenti = 1;
     },
     [](P &p) { p.maxNrAnniPrecedenti = 2; },
     true},
    {"more_years_cached",
     [](P &p) {
         p.includiAnnoPrecedente = true;
         p.maxNrAnniPrecedenti = 2;
     },
     [](P &p) {
         p.includiAnnoPrecedente = true;
         p.maxNrAnniPrecedenti = 1;
     },
     false},
    {"previous_years_cached_serve_none",
     [](P &p) { p.includiAnnoPrecedente = true; },
     [](P &) {},
     false},
    {"budget_period_ends_later",
     [](P &p) {
         // Both periods start on the same day, so the end decides. A cache up to 20241231 cannot
         // serve 20251231, while the reverse case below needs no rebuild.
         p.periodoBudget.ImpostaPeriodo(QStringLiteral("20240101"), QStringLiteral("20241231"));
     },
     [](P &p) {
         p.periodoBudget.ImpostaPeriodo(QStringLiteral("20240101"), QStringLiteral("20251231"));
     },
     true},
    {"budget_period_ends_earlier",
     [](P &p) {
         p.periodoBudget.ImpostaPeriodo(QStringLiteral("20240101"), QStringLiteral("20251231"));
     },
     [](P &p) {
         p.periodoBudget.ImpostaPeriodo(QStringLiteral("20240101"), QStringLiteral("20241231"));
     },
     false},
    {"no_budget_period_cached",
     [](P &) {},
     [](P &p) {
         p.periodoBudget.ImpostaPeriodo(QStringLiteral("20240101"), QStringLiteral("20241231"));
     },
     true},
};

class JournalTransactionsParamCopre : public ::testing::TestWithParam<CopreCase>
{};

TEST_P(JournalTransactionsParamCopre, rebuild_only_when_the_cache_does_not_cover)
{
    const CopreCase &c = GetParam();
    P cache;
    P richiesta;
    c.cache(cache);
    c.richiesta(richiesta);
    // The cached set is the receiver and the request the argument. Swapped, more_years_cached
    // would compare 1 cached year with 2 requested and give the opposite answer.
    EXPECT_EQ(cache.RichiedeNuovoCalcolo(richiesta), c.ricalcola);
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         JournalTransactionsParamCopre,
                         ::testing::ValuesIn(kCopre),
                         korvel::NomiCasi(&CopreCase::nome));

} // namespace
