// Rows with signed amounts, random but seeded, in both applications: the
// postings of every row add up to zero and each account's debit minus credit
// is the sum of its postings worked out here, by the full recalculation, by
// the journal and by the row-by-row road of edits.

#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

namespace {

using contbasetest::Riga;
using contbasetest::T;
using J = JournalTransactions;

// Both applications use the accounts, transactions and VAT code tables. The totals table is read
// in the double-entry tests, the categories table in the income and expense ones.
constexpr int CONTI = ContBase::ID_TAB_CONTI;
constexpr int CATEGORIE = ContBase::ID_TAB_CATEGORIE;
constexpr int MOVIMENTI = ContBase::ID_TAB_MOVIMENTI;
constexpr int TOTALI = ContBase::ID_TAB_TOTALI;
constexpr int CODICIIVA = ContBase::ID_TAB_CODICIIVA;

// Column numbers. The first four are read from the accounts, categories and totals tables;
// kIvaContab is a column of the transaction row that is filled by the recalculation.
constexpr int kId = 1011;
constexpr int kDare = 1026;
constexpr int kAvere = 1027;
constexpr int kSaldo = 1025;
constexpr int kIvaContab = 1117;

// Each parameter case builds this many documents with this many rows. The generator runs on from
// one document to the next, so the documents of a case differ.
constexpr int kDocumenti = 4;
constexpr int kRighe = 160;

// An empty cell counts as zero, so amounts read from tables can be added without checking first
// whether the cell was filled.
CDecimal D(const QString &testo)
{
    return testo.isEmpty() ? CDecimal() : CDecimal(testo);
}

// Sums are compared as text rounded half up to two decimals, which also makes a failed comparison
// print readable amounts.
QString Testo(const CDecimal &valore)
{
    return CStringNumero::ConvFromDecimal(valore, CArrotonda(2, CArrotonda::ARROT_HALF_UP));
}

using Somme = std::map<QString, CDecimal>;

// One generated row: its fields and the postings it must make, the VAT amount
// taken from the row once the program has worked it out.
struct Movimento
{
    // The row as it is entered, before any calculation. The other members repeat its values so
    // that the expected postings can be worked out without reading the row back.
    TipoRiga riga;
    QString dare;
    QString avere;
    // Keeps the sign of the generated text. The same value is in the row's amount column,
    // whichever of the two columns the case uses.
    CDecimal importo;
    QString iva; // "", "R8" recoverable, "D8" due
    QString cc1; // "", "P1", "-P1"
    QString cc2;
};

// The postings of the row by account, summing to zero over the accounts
// (cost centres are counted apart).
void AttesiDoppia(const Movimento &m, const TipoRiga &calcolata, Somme &conti, Somme &centri)
{
    // Stays zero for a row without a VAT code, so the formulas below serve rows with and without
    // VAT.
    CDecimal iva;
    if (!m.iva.isEmpty()) {
        // The sign in the VAT cell is dropped and that of the amount put back, so the VAT is
        // negative exactly when the amount is, whatever sign the program wrote.
        iva = D(CStringNumero::ImportoSetSegnoPositivo(calcolata.CampoDatiGetString(kIvaContab)));
        if (m.importo.GetSign() < 0)
            iva = CDecimal() - iva;
    }
    // With an amount of 108.00 and VAT of 8.00, R8 gives debit +100.00, credit -108.00 and 2200
    // +8.00; D8 gives debit +108.00, credit -100.00 and 2200 -8.00. Both add up to zero. The net
    // amount goes to the debit side for R8 and to the credit side for D8.
    const bool dovuta = m.iva == QLatin1String("D8");
    if (!m.dare.isEmpty())
        conti[m.dare] += dovuta ? m.importo : m.importo - iva;
    if (!m.avere.isEmpty())
        conti[m.avere] -= dovuta ? m.importo - iva : m.importo;
    if (!m.iva.isEmpty() && !iva.IsZero())
        conti[QStringLiteral("2200")] += dovuta ? CDecimal() - iva : iva;
    // Cost centres receive the whole amount, VAT included, and go to a map of their own because
    // they would upset the zero sum of the accounts.
    for (const QString &cc : {m.cc1, m.cc2}) {
        if (cc.isEmpty())
            continue;
        const bool meno = cc.startsWith(QLatin1Char('-'));
        // The last character picks the prefix under which the centre stands in the accounts table,
        // and a leading minus is cut off: "P1" and "-P1" both give ".P1", "-P2" gives ",P2".
        const QString codice = (cc.endsWith(QLatin1Char('1')) ? QStringLiteral(".") : QStringLiteral(","))
                               + cc.mid(meno ? 1 : 0);
        // The minus of the code reverses the sign of the amount: -50.00 on "-P1" adds +50.00 to
        // ".P1".
        centri[codice] += meno ? CDecimal() - m.importo : m.importo;
    }
}

// Gives the amount as text because the rows store text; the tests convert the same string to a
// decimal for their own sums.
QString Importo(std::mt19937 &gen)
{
    // Cents between -5000.00 and 5000.00, never zero.
    std::uniform_int_distribution<int> centesimi(1, 500000);
    std::bernoulli_distribution meno(0.5);
    const int c = centesimi(gen);
    // The sign is a separate piece because whole-number division would lose it on small amounts:
    // -5 / 100 is 0. The cents are padded to two digits, so 5 gives "0.05" and 1234 gives "12.34".
    return QStringLiteral("%1%2.%3")
        .arg(meno(gen) ? QStringLiteral("-") : QString())
        .arg(c / 100)
        .arg(c % 100, 2, 10, QLatin1Char('0'));
}

// Picks one entry with equal chances. The list must not be empty, since size() - 1 would wrap
// around to a huge index, and it must outlive the returned reference.
template <typename V>
const V &Scegli(std::mt19937 &gen, const std::vector<V> &voci)
{
    std::uniform_int_distribution<size_t> indice(0, voci.size() - 1);
    return voci[indice(gen)];
}

// Debit minus credit of every row of the table with an id.
Somme Saldi(const KDTabDati *tabella)
{
    // Rows without an id are passed over. An id found twice would keep the figures of its last
    // row, because the value is assigned and not added.
    Somme saldi;
    for (int i = 0; i < tabella->GetRighe().Count(); ++i) {
        const TipoRiga &r = tabella->GetRighe().At(i);
        const QString id = r.CampoDatiGetString(kId);
        if (!id.isEmpty())
            saldi[id] = D(r.CampoDatiGetString(kDare)) - D(r.CampoDatiGetString(kAvere));
    }
    return saldi;
}

// Gives one text per row in table order, rows without an id included, such as
// "1000/200.00/200.00/" when the balance is empty. This is stricter than comparing balances: debit
// and credit must agree separately, character by character.
QStringList Figure(const KDTabDati *tabella)
{
    QStringList figure;
    for (int i = 0; i < tabella->GetRighe().Count(); ++i) {
        const TipoRiga &r = tabella->GetRighe().At(i);
        figure.append(QStringList{r.CampoDatiGetString(kId),
                                  r.CampoDatiGetString(kDare),
                                  r.CampoDatiGetString(kAvere),
                                  r.CampoDatiGetString(kSaldo)}
                          .join(QLatin1Char('/')));
    }
    return figure;
}

// Every zero sum dropped, so that an account without postings compares
// equal to one the test never named.
Somme SenzaZeri(Somme somme)
{
    // Erasing invalidates the iterator, so the loop goes on from the one erase returns and steps
    // forward itself only when the entry stays. The map is a copy; the caller's sums are
    // untouched.
    for (auto it = somme.begin(); it != somme.end();) {
        if (it->second.IsZero())
            it = somme.erase(it);
        else
            ++it;
    }
    return somme;
}

std::map<QString, QString> Testi(const Somme &somme)
{
    // The form in which two sets of sums are compared: zero entries gone, the rest as rounded
    // text. Dropping comes before rounding, so a leftover below one cent would still show up as an
    // entry.
    std::map<QString, QString> testi;
    for (const auto &[conto, valore] : SenzaZeri(somme))
        testi[conto] = Testo(valore);
    return testi;
}

// The journal's amounts by account, and the sum of the plain-account lines
// of each transaction row that is not zero, the rows of one side apart.
void SommeJournal(ContBase *app,
                  Somme &perConto,
                  std::vector<QString> &righeSbilanciate,
                  const std::vector<QString> &unLato = {})
{
    // The options must be set before Calcola, which builds the lines. Results are added to
    // perConto and appended to righeSbilanciate, so callers pass both in empty.
    JournalTransactions journal(app);
    journal.param.addTransactions = true;
    journal.param.addSeparateLineForCostCenters = true;
    journal.Calcola();
    std::map<QString, CDecimal> perRiga;
    const RigaList &righe = journal.GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &r = righe.At(i);
        const CDecimal importo = D(r.CampoDatiGetString(J::J_AMOUNT));
        // Every journal line counts towards its account, cost centres included. The sum by row
        // takes in the normal accounts of the transactions table alone, because cost-centre lines
        // have no counterpart and would make a balanced row look unbalanced.
        perConto[r.CampoDatiGetString(J::J_ACCOUNT)] += importo;
        if (r.CampoDatiGetString(J::J_TABLE_ORIGIN) == QString::number(MOVIMENTI)
            && r.CampoDatiGetString(J::J_ACCOUNT_TYPE) == QString::number(J::CONTO_NORMALE))
            perRiga[r.CampoDatiGetString(J::J_ROW_ORIGIN)] += importo;
    }
    // The rows in unLato are expected not to balance and are left out. They are matched as text,
    // so the caller must write row numbers just as the journal's origin column does.
    for (const auto &[riga, somma] : perRiga)
        if (!somma.IsZero() && std::find(unLato.begin(), unLato.end(), riga) == unLato.end())
            righeSbilanciate.push_back(riga + QLatin1Char('=') + Testo(somma));
}

// Each edited row: the old postings taken back, the cell written, the new
// ones added, as the table does it for a typed cell.
void Scrivi(ContBase *app, KDTabDati *tabella, int riga, int campo, const QString &testo)
{
    // The first call has to come while the cell still holds its old text, and the second after the
    // new text is in; both get the same position. A failed ASSERT_TRUE leaves just this function:
    // the caller goes on with its next cell and stops at its HasFailure check.
    const PosizioneCella posizione(
        tabella->GetId(), RigaList::IdListaBase, riga, campo, PosizioneCella::OP_MODIFICA_CELLA);
    ASSERT_TRUE(app->ControllaModificaRiga(posizione));
    tabella->GetRigaList(RigaList::IdListaBase).At(riga).CampoDatiSetString(campo, testo);
    ASSERT_TRUE(app->RicalcolaRiga(posizione));
}

struct CasoDoppia
{
    const char *nome;
    // Also added to the random seed, so each case gets its own rows.
    int numero; // double-entry file number
    bool iva;
    // Puts the amount in column 1371 with EUR in 1370, where the other cases write column 1352.
    // Base currency and transaction currency are the same, so the expected figures need no
    // exchange rate.
    bool divise;
};

class ImportiConSegnoDoppia : public ::testing::TestWithParam<CasoDoppia>
{};

contdoppiatest::DocumentoDoppia NuovoDoppia(const CasoDoppia &c)
{
    // Called twice for each generated document, for the full recalculation and for the edits, so
    // both start from the same accounts, VAT codes and dates.
    contdoppiatest::DocumentoDoppia doc(T(100, c.numero));
    doc.ImpostaDivisaBase(QStringLiteral("EUR"));
    doc.app->datiBaseConta.dataInizio = QStringLiteral("20260101");
    doc.app->datiBaseConta.dataFine = QStringLiteral("20261231");
    // Account 2200 takes the VAT and is never drawn as debit or credit, so its balance comes from
    // VAT postings alone. The two cost centres have no class.
    for (const auto &[id, classe] : std::vector<std::pair<const char *, const char *>>{
             {"1000", "1"}, {"1010", "1"}, {"2000", "2"}, {"2100", "2"}, {"2200", "2"},
             {"3000", "3"}, {"4000", "4"}, {".P1", ""}, {",P2", ""}})
        doc.Aggiungi(CONTI, Riga({{kId, id}, {1013, classe}, {1050, "EUR"}}));
    // Both codes have the same rate and account; they differ in column 1015, which is set for the
    // VAT due.
    if (c.iva) {
        doc.Aggiungi(CODICIIVA, Riga({{kId, "R8"}, {1016, "8.00"}, {1017, "2200"}}));
        doc.Aggiungi(CODICIIVA, Riga({{kId, "D8"}, {1016, "8.00"}, {1015, "1"}, {1017, "2200"}}));
    }
    return doc;
}

std::vector<Movimento> GeneraDoppia(std::mt19937 &gen, const CasoDoppia &c)
{
    // The empty entry produces rows with one side missing, and now and then with both missing.
    const std::vector<QString> conti = {QStringLiteral("1000"), QStringLiteral("1010"),
                                        QStringLiteral("2000"), QStringLiteral("2100"),
                                        QStringLiteral("3000"), QStringLiteral("4000"),
                                        QString()};
    const std::vector<QString> iva = {QString(), QStringLiteral("R8"), QStringLiteral("D8")};
    const std::vector<QString> cc1 = {QString(), QStringLiteral("P1"), QStringLiteral("-P1")};
    const std::vector<QString> cc2 = {QString(), QStringLiteral("P2"), QStringLiteral("-P2")};
    std::uniform_int_distribution<int> giorno(1, 28);
    std::vector<Movimento> movimenti;
    for (int i = 0; i < kRighe; ++i) {
        Movimento m;
        m.dare = Scegli(gen, conti);
        // The credit account is drawn again while it equals the debit account. Two empty sides are
        // let through, which gives a row with an amount but no accounts.
        do {
            m.avere = Scegli(gen, conti);
        } while (m.avere == m.dare && !m.dare.isEmpty());
        const QString importo = Importo(gen);
        m.importo = CDecimal(importo);
        if (c.iva)
            m.iva = Scegli(gen, iva);
        m.cc1 = Scegli(gen, cc1);
        m.cc2 = Scegli(gen, cc2);
        // Days stop at 28 and are padded to two digits, as in "20260305". Rows are not in date
        // order, and all fall inside the accounting period set for the document.
        m.riga.CampoDatiSetString(1010, QStringLiteral("202603%1").arg(giorno(gen), 2, 10, QLatin1Char('0')));
        m.riga.CampoDatiSetString(1350, m.dare);
        m.riga.CampoDatiSetString(1351, m.avere);
        if (c.divise) {
            m.riga.CampoDatiSetString(1370, QStringLiteral("EUR"));
            m.riga.CampoDatiSetString(1371, importo);
        } else {
            m.riga.CampoDatiSetString(1352, importo);
        }
        m.riga.CampoDatiSetString(1111, m.iva);
        m.riga.CampoDatiSetString(1020, m.cc1);
        m.riga.CampoDatiSetString(1021, m.cc2);
        movimenti.push_back(m);
    }
    return movimenti;
}

TEST_P(ImportiConSegnoDoppia, postings_balance_and_every_road_gives_the_same_figures)
{
    const CasoDoppia &c = GetParam();
    // A fixed seed makes a failure repeatable: the same case always generates the same rows. Any
    // additional draw from the generator changes everything that follows it.
    std::mt19937 gen(20260301u + static_cast<unsigned>(c.numero));
    for (int documento = 0; documento < kDocumenti; ++documento) {
        SCOPED_TRACE(documento);
        const std::vector<Movimento> movimenti = GeneraDoppia(gen, c);

        // Declared before the documents and therefore destroyed after them.
        contdoppiatest::StrumentiProva strumenti;
        contdoppiatest::DocumentoDoppia doc = NuovoDoppia(c);
        // Row numbers in the transactions table, needed to read the calculated row back and to
        // recognise it in the journal.
        std::vector<int> indici;
        for (const Movimento &m : movimenti)
            indici.push_back(doc.Aggiungi(MOVIMENTI, m.riga));
        doc.app->Ricalcola();

        // A row naming both sides balances; one naming a side only leaves
        // its amount as the document's difference.
        Somme attesiConti;
        Somme attesiCentri;
        CDecimal differenza;
        std::vector<QString> unLato;
        // This has to follow the recalculation, since the expected postings take the VAT amount
        // from the calculated row.
        for (int i = 0; i < static_cast<int>(movimenti.size()); ++i) {
            // A fresh map for each row lets its postings be added up on their own; cost centres go
            // straight into the document's sums.
            Somme riga;
            AttesiDoppia(movimenti[i], doc.RigaDi(MOVIMENTI, indici[i]), riga, attesiCentri);
            CDecimal somma;
            for (const auto &[conto, importo] : riga) {
                attesiConti[conto] += importo;
                somma += importo;
            }
            // The sum of the postings is used and not the amount, because VAT can reduce it: a
            // debit of 108.00 with D8 and no credit leaves 108.00 - 8.00 = 100.00. A row without
            // accounts also comes here, with its VAT posting or nothing.
            if (movimenti[i].dare.isEmpty() || movimenti[i].avere.isEmpty()) {
                differenza += somma;
                unLato.push_back(QString::number(indici[i]));
            } else {
                // Checks the test's own arithmetic first, so that a mistake in the expected
                // postings is not taken for one of the program.
                ASSERT_TRUE(somma.IsZero()) << "the test's own postings of row " << i;
            }
        }

        // insert does not overwrite an existing key, but none can clash: cost centres begin with a
        // dot or a comma, accounts with a digit.
        Somme attesi = attesiConti;
        attesi.insert(attesiCentri.begin(), attesiCentri.end());
        const Somme saldi = Saldi(doc.Tabella(CONTI));
        EXPECT_EQ(Testi(saldi), Testi(attesi));

        // Rows with both sides add nothing to the four class totals together, and cost centres
        // have no class, so what remains must be the sum of the incomplete rows.
        CDecimal classi;
        for (const int classe : {ContDoppia::TOTALI_CLASSE1, ContDoppia::TOTALI_CLASSE2,
                                 ContDoppia::TOTALI_CLASSE3, ContDoppia::TOTALI_CLASSE4})
            classi += D(doc.Campo(TOTALI, classe, kSaldo));
        EXPECT_EQ(Testo(classi), Testo(differenza));

        Somme journal;
        std::vector<QString> sbilanciate;
        SommeJournal(doc.app, journal, sbilanciate, unLato);
        EXPECT_EQ(Testi(journal), Testi(saldi));
        // The message is evaluated when the check fails, and then the list has a first element; on
        // success front() is not called.
        EXPECT_TRUE(sbilanciate.empty()) << sbilanciate.front().toStdString();

        // Row by row: each appended and recalculated, every seventh then
        // reversed and put back.
        contdoppiatest::DocumentoDoppia editato = NuovoDoppia(c);
        // Calculated once before any transaction is entered. From here on the figures change
        // through single edits, without another full recalculation.
        editato.app->Ricalcola();
        KDTabDati *tabella = editato.Tabella(MOVIMENTI);
        const int campoImporto = c.divise ? 1371 : 1352;
        for (const Movimento &m : movimenti) {
            const int r = editato.Aggiungi(MOVIMENTI, TipoRiga());
            // The amount is written last, when date, accounts, VAT code, cost centres and currency
            // are already in the row. Empty cells are skipped, so column 1370 is written in the
            // currency cases alone.
            for (const int campo : {1010, 1350, 1351, 1111, 1020, 1021, 1370, campoImporto})
                if (!m.riga.CampoDatiGetRef(campo).isEmpty())
                    Scrivi(editato.app, tabella, r, campo, m.riga.CampoDatiGetString(campo));
            // An amount of 12.34 becomes -12.34 and then 12.34 again. After that, debit and credit
            // must be what they would be without the detour.
            if (r % 7 == 0) {
                const QString importo = m.riga.CampoDatiGetString(campoImporto);
                Scrivi(editato.app, tabella, r, campoImporto,
                       CStringNumero::ImportoInvertiSegno(importo));
                Scrivi(editato.app, tabella, r, campoImporto, importo);
            }
        }
        // Compares the columns and not just the balances: an edit that left 12.34 too much in both
        // debit and credit would keep the balance right and still fail here.
        EXPECT_EQ(Figure(editato.Tabella(CONTI)), Figure(doc.Tabella(CONTI)));
        // Stops at the first failing document, so its messages are not buried under those of the
        // next ones.
        if (HasFailure())
            return;
    }
}

// All four combinations of VAT and currency columns, each with a file number of its own and so a
// different seed.
INSTANTIATE_TEST_SUITE_P(Casi,
                         ImportiConSegnoDoppia,
                         ::testing::Values(CasoDoppia{"plain", 100, false, false},
                                           CasoDoppia{"vat", 110, true, false},
                                           CasoDoppia{"currencies", 120, false, true},
                                           CasoDoppia{"currencies_and_vat", 130, true, true}),
                         korvel::NomiCasi(&CasoDoppia::nome));

// Income and expense: the amount is income minus expenses; the account
// receives it, a category in Categories receives it too (income counts
// positive there), another account receives its opposite.
struct CasoCassa
{
    const char *nome;
    // Added to the random seed as well, so the two cases do not share their rows.
    int numero; // income and expense file number
    bool iva;
};

class ImportiConSegnoCassa : public ::testing::TestWithParam<CasoCassa>
{};

contcassatest::DocCassa NuovoCassa(const CasoCassa &c)
{
    contcassatest::DocCassa doc(T(110, c.numero));
    // Rounding is set by hand in the document parameters and in the accounting data, to the same
    // two decimals half up with which the test writes its sums.
    doc.cartella->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    doc.app->datiBaseConta.arrotondaDivisaBase = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    doc.app->datiBaseConta.dataInizio = QStringLiteral("20260101");
    doc.app->datiBaseConta.dataFine = QStringLiteral("20261231");
    contcassatest::ImpostaRighe(doc.Tab(CONTI),
                                {Riga({{kId, "1000"}}), Riga({{kId, "1020"}}), Riga({{kId, ".P1"}})});
    // The VAT account 2200 is a category here, whereas the double-entry document has it among the
    // accounts.
    contcassatest::ImpostaRighe(doc.Tab(CATEGORIE),
                                {Riga({{kId, "3000"}}), Riga({{kId, "4000"}}), Riga({{kId, "2200"}})});
    if (c.iva)
        contcassatest::ImpostaRighe(
            doc.Tab(CODICIIVA),
            {Riga({{kId, "R8"}, {1016, "8.00"}, {1017, "2200"}}),
             Riga({{kId, "D8"}, {1016, "8.00"}, {1015, "1"}, {1017, "2200"}})});
    return doc;
}

TEST_P(ImportiConSegnoCassa, postings_balance_and_every_road_gives_the_same_figures)
{
    const CasoCassa &c = GetParam();
    std::mt19937 gen(20260401u + static_cast<unsigned>(c.numero));
    const std::vector<QString> conti = {QStringLiteral("1000"), QStringLiteral("1020")};
    // 1000 and 1020 are accounts: drawn as category they make the row a transfer between the two.
    // The empty entry gives a row without a counterpart.
    const std::vector<QString> categorie = {QStringLiteral("3000"), QStringLiteral("4000"),
                                            QStringLiteral("1000"), QStringLiteral("1020"),
                                            QString()};
    const std::vector<QString> iva = {QString(), QStringLiteral("R8"), QStringLiteral("D8")};
    // The minus works differently from double entry: "-P1" posts -50.00 for an amount of 50.00 as
    // well as for -50.00, where double entry would turn the second into +50.00.
    const std::vector<QString> cc = {QString(), QStringLiteral("P1"), QStringLiteral("-P1")};
    std::uniform_int_distribution<int> giorno(1, 28);
    std::bernoulli_distribution entrata(0.5);
    for (int documento = 0; documento < kDocumenti; ++documento) {
        SCOPED_TRACE(documento);
        std::vector<TipoRiga> righe;
        Somme attesi;
        for (int i = 0; i < kRighe; ++i) {
            TipoRiga riga;
            const QString conto = Scegli(gen, conti);
            QString categoria;
            // Keeps an account from being transferred to itself. An empty category ends the loop,
            // because the account is never empty.
            do {
                categoria = Scegli(gen, categorie);
            } while (categoria == conto);
            const QString importo = Importo(gen);
            const bool inEntrata = entrata(gen);
            const QString codiceIva = c.iva ? Scegli(gen, iva) : QString();
            const QString centro = Scegli(gen, cc);
            riga.CampoDatiSetString(1010, QStringLiteral("202603%1").arg(giorno(gen), 2, 10, QLatin1Char('0')));
            // The generated sign stays in either column, so negative income and negative expenses
            // both occur.
            riga.CampoDatiSetString(inEntrata ? 1351 : 1352, importo);
            riga.CampoDatiSetString(1357, conto);
            riga.CampoDatiSetString(1350, categoria);
            riga.CampoDatiSetString(1111, codiceIva);
            riga.CampoDatiSetString(1020, centro);
            righe.push_back(riga);
            if (!codiceIva.isEmpty())
                continue; // VAT rows are checked through the roads below only
            // Expenses change sign: -50.00 entered as an expense gives +50.00 for the account.
            const CDecimal a = inEntrata ? CDecimal(importo) : CDecimal() - CDecimal(importo);
            attesi[conto] += a;
            // The prefix "C" keeps category keys apart from account keys in one map. Income of
            // 20.00 on 1000 adds 20.00 to 1000 and, with category 3000, 20.00 to "C3000"; with
            // category 1020 it takes 20.00 from 1020.
            if (categoria == QLatin1String("3000") || categoria == QLatin1String("4000"))
                attesi[QStringLiteral("C") + categoria] += a;
            else if (!categoria.isEmpty())
                attesi[categoria] -= a;
            // A cost centre takes the sign of the amount; one written with a
            // minus, which the row warns of, posts the amount negative.
            if (!centro.isEmpty())
                attesi[QStringLiteral(".P1")] +=
                    centro.startsWith(QLatin1Char('-')) ? CDecimal() - a.Abs() : a;
        }

        contdoppiatest::StrumentiProva strumenti;
        contcassatest::DocCassa doc = NuovoCassa(c);
        for (const TipoRiga &riga : righe)
            doc.Tab(MOVIMENTI)->GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
        doc.app->Ricalcola();

        // Kept apart from the merged map below, because the journal comparison needs the accounts
        // without the categories.
        const Somme saldiConti = Saldi(doc.Tab(CONTI));
        Somme saldi = saldiConti;
        for (const auto &[categoria, saldo] : Saldi(doc.Tab(CATEGORIE)))
            saldi[QStringLiteral("C") + categoria] = saldo;
        // With VAT the expected sums lack the rows that carry a code, so the comparison is made in
        // the plain case alone.
        if (!c.iva) {
            EXPECT_EQ(Testi(saldi), Testi(attesi));
        }

        Somme journal;
        std::vector<QString> sbilanciate;
        SommeJournal(doc.app, journal, sbilanciate);
        Somme journalConti;
        // The journal also holds amounts for categories, which are left out here. Every account
        // with an id is a key of saldiConti even at zero, so no account's journal amount is lost.
        for (const auto &[conto, somma] : journal)
            if (saldiConti.count(conto) != 0)
                journalConti[conto] = somma;
        EXPECT_EQ(Testi(journalConti), Testi(saldiConti));

        contcassatest::DocCassa editato = NuovoCassa(c);
        editato.app->Ricalcola();
        KDTabDati *tabella = editato.Tab(MOVIMENTI);
        for (size_t i = 0; i < righe.size(); ++i) {
            // The row count before appending is the index of the new row.
            const int r = tabella->GetNumeroRighe();
            tabella->GetRigaList(RigaList::IdListaBase).AppendRiga(TipoRiga(), true);
            // The two amount columns come last, after account, category, VAT code and cost centre.
            // Each generated row fills one of them and the other is skipped as empty.
            for (const int campo : {1010, 1357, 1350, 1111, 1020, 1351, 1352})
                if (!righe[i].CampoDatiGetRef(campo).isEmpty())
                    Scrivi(editato.app, tabella, r, campo, righe[i].CampoDatiGetString(campo));
        }
        // Accounts and categories must both agree column by column. In the VAT case this and the
        // journal comparison are what covers the rows with a VAT code.
        EXPECT_EQ(Figure(editato.Tab(CONTI)), Figure(doc.Tab(CONTI)));
        EXPECT_EQ(Figure(editato.Tab(CATEGORIE)), Figure(doc.Tab(CATEGORIE)));
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         ImportiConSegnoCassa,
                         ::testing::Values(CasoCassa{"plain", 100, false}, CasoCassa{"vat", 110, true}),
                         korvel::NomiCasi(&CasoCassa::nome));

// The reversal of a row on the same accounts cancels it: each posting goes
// to the column of its sign, so both accounts show the amount as debit and
// as credit and no balance.
TEST(ImportiConSegno, reversal_on_the_same_accounts_leaves_nothing)
{
    contdoppiatest::StrumentiProva strumenti;
    contdoppiatest::DocumentoDoppia doc = NuovoDoppia(CasoDoppia{"plain", 100, false, false});
    doc.Aggiungi(MOVIMENTI, Riga({{1010, "20260310"}, {1350, "1000"}, {1351, "2100"}, {1352, "200.00"}}));
    doc.Aggiungi(MOVIMENTI, Riga({{1010, "20260311"}, {1350, "1000"}, {1351, "2100"}, {1352, "-200.00"}}));
    doc.app->Ricalcola();
    // The first row puts 200.00 in debit of 1000 and in credit of 2100. The second, being
    // negative, puts 200.00 in credit of 1000 and in debit of 2100, not -200.00 in the columns of
    // the first.
    for (const char *conto : {"1000", "2100"}) {
        SCOPED_TRACE(conto);
        int riga = -1;
        // The search must succeed before the cells are read, since it supplies the row number for
        // the three checks.
        ASSERT_TRUE(doc.Tabella(CONTI)->TrovaRiga(kId, QString::fromLatin1(conto), riga));
        EXPECT_EQ(doc.Campo(CONTI, riga, kDare), QStringLiteral("200.00"));
        EXPECT_EQ(doc.Campo(CONTI, riga, kAvere), QStringLiteral("200.00"));
        // A zero balance is an empty cell, not "0.00".
        EXPECT_EQ(doc.Campo(CONTI, riga, kSaldo), QString());
    }
    EXPECT_EQ(doc.Campo(TOTALI, ContDoppia::TOTALI_CLASSE1, kSaldo), QString());
    EXPECT_EQ(doc.Campo(TOTALI, ContDoppia::TOTALI_CLASSE2, kSaldo), QString());
    // Neither row may produce a message, so a negative amount is accepted without a warning.
    EXPECT_TRUE(strumenti.Messaggi().isEmpty()) << strumenti.Messaggi().join(QLatin1Char('\n')).toStdString();
}

} // namespace
