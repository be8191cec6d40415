/*
 * Checks the rows that the application adds to the file information: counts, dates, digests, and
 * the sections for optional features. Each test fills a document, lets Righe collect the rows as
 * section, id and XML value, and then picks values out with Valore, HaId or Sezioni. Absent rows
 * and empty values are kept apart, because a feature that is off must leave its rows out
 * altogether. The last test answers the recalculation question through a dialog object that is set
 * for the length of the call.
 */
#include "base/services/idialoghi.h"
#include "base/document/korcartella.h"
#include "base/document/listainfo.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/statisticscolumns.h"
#include "korapp/doppiaba/contcassa.h"
#include "system/hashcalcola.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace {

using S = StatisticsColumns;
using journaltest::Campi;
using journaltest::DocDoppia;

// The rows of the file information of the application, as
// "section|id|value" with the XML texts.
QStringList Righe(KorAction *app, ListaInfo &info)
{
    app->AggiungiInfoFile(info);
    QStringList righe;
    const RigaList &lista = info.GetRighe();
    for (int i = 0; i < lista.Count(); ++i) {
        const TipoRiga &r = lista.At(i);
        righe << r.CampoDatiGetString(S::CD_STAT_SECTION_XML) + QLatin1Char('|')
                     + r.CampoDatiGetString(S::CD_STAT_ID_XML) + QLatin1Char('|')
                     + r.CampoDatiGetString(S::CD_STAT_VALUE_XML);
    }
    return righe;
}

// For tests that need no special settings. A test that has to change the ListaInfo first, such as
// the one with the recalculation question, passes its own to the other form.
QStringList Righe(KorAction *app)
{
    ListaInfo info(app->GetCartella());
    return Righe(app, info);
}

// The value of the first row of the section with the id; "<none>" when absent.
QString Valore(const QStringList &righe, const QString &sezione, const QString &id)
{
    // The closing bar belongs to the prefix, so CountAccounts does not match CountAccountsBalance.
    // The rest of the line is taken whole, even if the value contains a bar.
    const QString prefisso = sezione + QLatin1Char('|') + id + QLatin1Char('|');
    for (const QString &riga : righe)
        if (riga.startsWith(prefisso))
            return riga.mid(prefisso.size());
    return QStringLiteral("<none>");
}

// Looks at the id alone, in whichever section it stands.
bool HaId(const QStringList &righe, const QString &id)
{
    for (const QString &riga : righe)
        if (riga.section(QLatin1Char('|'), 1, 1) == id)
            return true;
    return false;
}

// The sections in the order they first appear.
QStringList Sezioni(const QStringList &righe)
{
    QStringList sezioni;
    for (const QString &riga : righe) {
        const QString sezione = riga.section(QLatin1Char('|'), 0, 0);
        // Rows without a section are skipped, so the positions in the result count named sections
        // only.
        if (!sezione.isEmpty() && !sezioni.contains(sezione))
            sezioni << sezione;
    }
    return sezioni;
}

// Answers the recalculation question with a set button.
class DialoghiRisposta : public DialoghiNulli
{
public:
    QMessageBox::StandardButton questionYesNoCancelMsg(const TextMsgBase &) override
    {
        // The count lets a test check that the question is put exactly once.
        ++domande;
        return risposta;
    }
    QMessageBox::StandardButton risposta = QMessageBox::Cancel;
    int domande = 0;
};

const QString kConti = QStringLiteral("Accounts");
const QString kHashSaldo = QStringLiteral("HashAccountsBalance");

// Vuoto expects no digest, and Lungo32 only checks its length and that it has no blanks. Uguale
// and Diverso compare with the MD5 digest of kBase.
struct CasoHash
{
    const char *nome;
    std::vector<Campi> conti;
    int metodo;
    // Compared with the digest of the first case of its group.
    enum Atteso { Vuoto, Uguale, Diverso, Lungo32 } atteso;
};

class InfoHashConti : public ::testing::TestWithParam<CasoHash>
{};

// Works on a new document each time, so two digests in one test cannot influence each other. The
// method is set before the rows are collected, since the digest is computed with it.
QString HashDi(const std::vector<Campi> &conti, int metodo)
{
    DocDoppia doc;
    doc.cartella->GetParametri().hashMethod = metodo;
    for (const Campi &c : conti)
        doc.Aggiungi(ContBase::ID_TAB_CONTI, c);
    return Valore(Righe(doc.app), kConti, kHashSaldo);
}

// Two accounts with base classes 1 and 2 and opposite balances in column 1025. The other cases
// each change one aspect of this list.
const std::vector<Campi> kBase = {
    {{1011, "1000"}, {1012, "Cash"}, {1013, "1"}, {1025, "100.00"}},
    {{1011, "2000"}, {1012, "Bank"}, {1013, "2"}, {1025, "-100.00"}},
};

TEST_P(InfoHashConti, DigestOfTheBalances)
{
    const CasoHash &c = GetParam();
    const QString hash = HashDi(c.conti, c.metodo);
    switch (c.atteso) {
    case CasoHash::Vuoto:
        // Trimmed because an absent digest may also be a text of blanks.
        EXPECT_EQ(hash.trimmed(), QString());
        break;
    case CasoHash::Uguale:
        EXPECT_EQ(hash, HashDi(kBase, HashCalcola::MetodoMd5));
        break;
    case CasoHash::Diverso:
        EXPECT_NE(hash, HashDi(kBase, HashCalcola::MetodoMd5));
        break;
    case CasoHash::Lungo32:
        // In hexadecimal a SHA-1 digest has 40 digits and a SHA-256 digest 64, yet the value has
        // to be 32 characters long with each method.
        EXPECT_EQ(hash.size(), 32);
        EXPECT_FALSE(hash.contains(QLatin1Char(' ')));
        break;
    }
}

// The descriptions do not enter the digest, but the order of the rows and the base class do. The
// row with base class 3 also lacks its description, which does not blur the case because
// descriptions do not count.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    InfoHashConti,
    ::testing::Values(
        CasoHash{"empty balances",
                 {{{1011, "1000"}, {1012, "Cash"}}, {{1011, "2000"}, {1010, "1"}}},
                 HashCalcola::MetodoMd5,
                 CasoHash::Vuoto},
        CasoHash{"other descriptions",
                 {{{1011, "1000"}, {1012, "Till"}, {1013, "1"}, {1025, "100.00"}},
                  {{1011, "2000"}, {1012, "Post"}, {1013, "2"}, {1025, "-100.00"}}},
                 HashCalcola::MetodoMd5,
                 CasoHash::Uguale},
        CasoHash{"rows swapped", {kBase[1], kBase[0]}, HashCalcola::MetodoMd5, CasoHash::Diverso},
        CasoHash{"other base class",
                 {{{1011, "1000"}, {1013, "3"}, {1025, "100.00"}}, kBase[1]},
                 HashCalcola::MetodoMd5,
                 CasoHash::Diverso},
        CasoHash{"MD5", kBase, HashCalcola::MetodoMd5, CasoHash::Lungo32},
        CasoHash{"SHA-1", kBase, HashCalcola::MetodoSha1, CasoHash::Lungo32},
        CasoHash{"SHA-256", kBase, HashCalcola::MetodoSha2_256, CasoHash::Lungo32}),
    korvel::NomiCasi(&CasoHash::nome));

// One row has a group in column 1010 and three have an account in 1011. Of the accounts, only 1000
// has an opening amount and a balance, and only 1020 has an amount in column 1026, so each of
// those counts is 1.
TEST(InfoFile, CountsOfTheAccountsTable)
{
    DocDoppia doc;
    doc.Aggiungi(ContBase::ID_TAB_CONTI, {{1010, "1"}, {1012, "Assets"}});
    doc.Aggiungi(ContBase::ID_TAB_CONTI, {{1011, "1000"}, {1024, "10.00"}, {1025, "10.00"}});
    doc.Aggiungi(ContBase::ID_TAB_CONTI, {{1011, "1020"}, {1026, "5.00"}});
    doc.Aggiungi(ContBase::ID_TAB_CONTI, {{1011, "1030"}});
    const QStringList righe = Righe(doc.app);
    EXPECT_EQ(Valore(righe, kConti, QStringLiteral("CountGroups")), QStringLiteral("1"));
    EXPECT_EQ(Valore(righe, kConti, QStringLiteral("CountAccounts")), QStringLiteral("3"));
    EXPECT_EQ(Valore(righe, kConti, QStringLiteral("CountAccountsBalance")), QStringLiteral("1"));
    EXPECT_EQ(Valore(righe, kConti, QStringLiteral("CountTransactions")), QStringLiteral("1"));
    EXPECT_EQ(Valore(righe, kConti, QStringLiteral("CountAccountsOpening")), QStringLiteral("1"));
    EXPECT_EQ(Valore(righe, kConti, QStringLiteral("HashAccountsOpening")).size(), 32);
}

// With an undated row among the transactions the earliest date comes out empty, while the latest
// is still found: 20240301 is shown as 2024-03-01. The next test has dated rows only and gets both
// ends right.
TEST(InfoFile, TransactionDatesAndUnusedLock)
{
    DocDoppia doc;
    doc.Aggiungi(ContBase::ID_TAB_MOVIMENTI, {{1010, "20240301"}, {1012, "a"}});
    doc.Aggiungi(ContBase::ID_TAB_MOVIMENTI, {{1012, "no date"}});
    doc.Aggiungi(ContBase::ID_TAB_MOVIMENTI, {{1010, "20240105"}, {1012, "b"}});
    doc.Aggiungi(ContBase::ID_TAB_MOVIMENTI, Campi());
    const QStringList righe = Righe(doc.app);
    const QString mov = QStringLiteral("Transactions");
    EXPECT_EQ(Valore(righe, mov, QStringLiteral("DateEarliestTransaction")), QString());
    EXPECT_EQ(Valore(righe, mov, QStringLiteral("DateLatestTransaction")),
              QStringLiteral("2024-03-01"));
    EXPECT_EQ(Valore(righe, mov, QStringLiteral("TransactionLockUsed")), QStringLiteral("No"));
    // An unused lock is reported with No, and its details are left out as rows, not shown empty.
    EXPECT_FALSE(HaId(righe, QStringLiteral("TransactionLockValid")));
    EXPECT_FALSE(HaId(righe, QStringLiteral("TransactionLockActiveDate")));
}

TEST(InfoFile, EarliestDateWithoutUndatedRows)
{
    DocDoppia doc;
    doc.Aggiungi(ContBase::ID_TAB_MOVIMENTI, {{1010, "20240301"}, {1012, "a"}});
    doc.Aggiungi(ContBase::ID_TAB_MOVIMENTI, {{1010, "20240105"}, {1012, "b"}});
    const QStringList righe = Righe(doc.app);
    EXPECT_EQ(
        Valore(righe, QStringLiteral("Transactions"), QStringLiteral("DateEarliestTransaction")),
        QStringLiteral("2024-01-05"));
}

struct CasoIva
{
    const char *nome;
    TipoFileApp tipo;
    bool conIva;
};

class InfoIva : public ::testing::TestWithParam<CasoIva>
{};

// Without VAT the ids must be absent from every section, and the VatCodes section with them. The
// same list is checked both ways, so an id that is never written would fail the case with VAT.
TEST_P(InfoIva, VatRowsOnlyWithVat)
{
    DocDoppia doc(GetParam().tipo);
    const QStringList righe = Righe(doc.app);
    const bool iva = GetParam().conIva;
    for (const char *id :
         {"VatAccount", "VatRounding", "Cc1VatAmount", "Cc2VatAmount", "Cc3VatAmount"})
        EXPECT_EQ(HaId(righe, QLatin1String(id)), iva) << id;
    EXPECT_EQ(Sezioni(righe).contains(QStringLiteral("VatCodes")), iva);
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         InfoIva,
                         ::testing::Values(CasoIva{"without VAT", contbasetest::T(100, 100), false},
                                           CasoIva{"with VAT", contbasetest::T(100, 110), true}),
                         korvel::NomiCasi(&CasoIva::nome));

TEST(InfoFile, DoubleEntrySectionsInOrder)
{
    DocDoppia doc(contbasetest::T(100, 130));
    const QStringList sezioni = Sezioni(Righe(doc.app));
    const QStringList attese = {QStringLiteral("AccountingDataBase"),
                                kConti,
                                QStringLiteral("Transactions"),
                                QStringLiteral("VatCodes"),
                                QStringLiteral("ExchangeRates")};
    // Other sections may stand between the expected ones; only their relative order counts. A
    // missing section has index -1 and stops the test at the ASSERT with the list of those found.
    int ultimo = -1;
    for (const QString &s : attese) {
        const int i = sezioni.indexOf(s);
        ASSERT_GE(i, 0) << s.toStdString() << " in "
                        << sezioni.join(QLatin1Char(',')).toStdString();
        EXPECT_GT(i, ultimo) << s.toStdString();
        ultimo = i;
    }
}

TEST(InfoFile, IncomeExpenseCategoriesHaveNoOpeningRows)
{
    contcassatest::DocCassa doc(contbasetest::T(110, 100));
    contcassatest::FixtureEntrateUscite(doc.cartella.get());
    const QStringList righe = Righe(doc.app);
    const QString categorie = doc.Tab(ContBase::ID_TAB_CATEGORIE)->GetNomeXml();
    ASSERT_TRUE(Sezioni(righe).contains(categorie));
    EXPECT_NE(Valore(righe, categorie, QStringLiteral("CountAccounts")), QStringLiteral("<none>"));
    EXPECT_EQ(Valore(righe, categorie, QStringLiteral("CountAccountsOpening")),
              QStringLiteral("<none>"));
    EXPECT_EQ(Valore(righe, categorie, QStringLiteral("HashAccountsOpening")),
              QStringLiteral("<none>"));
    // The same file does give opening rows for its accounts, so their absence above concerns the
    // categories and not the kind of file.
    EXPECT_EQ(Valore(righe, kConti, QStringLiteral("CountAccountsOpening")), QStringLiteral("2"));
}

struct CasoDomanda
{
    const char *nome;
    QMessageBox::StandardButton risposta;
    bool sezioneBase;
    const char *ricalcolo;
};

class InfoDomandaRicalcolo : public ::testing::TestWithParam<CasoDomanda>
{};

TEST_P(InfoDomandaRicalcolo, Answer)
{
    DialoghiRisposta dialoghi;
    dialoghi.risposta = GetParam().risposta;
    // Set before the rows are collected, since the question is asked during that call.
    ToolMgr::SetDialoghi(&dialoghi);
    DocDoppia doc;
    ListaInfo info(doc.cartella.get());
    info.chiediRicalcolo = true;
    const QStringList righe = Righe(doc.app, info);
    // The dialog object is a local of this test, so the pointer is withdrawn while it still
    // exists. No ASSERT stands in between that could leave the test early and skip this line.
    ToolMgr::SetDialoghi(nullptr);

    EXPECT_EQ(dialoghi.domande, 1);
    const QString base = QStringLiteral("AccountingDataBase");
    EXPECT_EQ(Sezioni(righe).contains(base), GetParam().sezioneBase);
    EXPECT_EQ(Valore(righe, base, QStringLiteral("Recalculate")),
              QLatin1String(GetParam().ricalcolo));
    // Checked for all three answers: Cancel drops the base section but does not end the
    // collection.
    EXPECT_TRUE(Sezioni(righe).contains(QStringLiteral("Transactions")));
}

INSTANTIATE_TEST_SUITE_P(
    Casi,
    InfoDomandaRicalcolo,
    ::testing::Values(CasoDomanda{"Cancel", QMessageBox::Cancel, false, "<none>"},
                      CasoDomanda{"Yes", QMessageBox::Yes, true, "Yes"},
                      CasoDomanda{"No", QMessageBox::No, true, "No"}),
    korvel::NomiCasi(&CasoDomanda::nome));

} // namespace
