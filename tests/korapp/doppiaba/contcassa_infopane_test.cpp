/*
 * Checks which lines ContCassa offers for the info pane of a given row, and in which order. The
 * tests build a DocCassa, fill its tables with rows, set flags or dates in datiBaseConta, then ask
 * RecuperaInfo or InfoFattura about one position. The answer is flattened into plain strings, so
 * expectations can compare kind, help key, value and label as text. Ricalcola runs only where row
 * markers or invoice data must exist first; where a test also needs pending flags, it raises them
 * afterwards.
 */
#include "base/document/korcartella.h"
#include "base/services/infomessages.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "korapp/doppiaba/contcassa.h"
#include "system/cstringnumero.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"

#include <QStringList>

#include <gtest/gtest.h>

using contbasetest::Riga;
using contbasetest::T;
using contbasetest::Valori;
using contcassatest::DocCassa;
using contcassatest::ImpostaRighe;

namespace {

// One pane line as "kind|help key|value|label".
QStringList Righe(const InfoMessages &info)
{
    // The three texts go through one multi-argument arg call, which replaces its markers in a
    // single pass, so a percent sign inside a value or label is not taken for a marker. Amounts
    // such as importo1 are left out of the string.
    QStringList righe;
    for (const InfoRiga &r : info.GetRighe())
        righe << QStringLiteral("%1|%2|%3|%4").arg(r.tipo).arg(r.helpId, r.valore, r.testo);
    return righe;
}

QStringList Info(ContCassa *app, int tabella, int riga, int campo = 0)
{
    // A fresh InfoMessages for every question, so lines from an earlier call cannot mix into the
    // list.
    InfoMessages info;
    app->RecuperaInfo(info, PosizioneCella(tabella, 1, riga, campo, 0));
    return Righe(info);
}

// G3 exists in both tables with different descriptions, "Income" in 101 and "Accounts group" in
// 100. Row 0 of 101 must show the one from its own table.
TEST(ContCassaInfoPane, categories_group_description_comes_from_categories)
{
    DocCassa doc(T(110, 100));
    ImpostaRighe(doc.Tab(101),
                 {Riga({{1011, "3000"}, {1012, "Sales"}, {1014, "G3"}}),
                  Riga({{1010, "G3"}, {1012, "Income"}})});
    ImpostaRighe(doc.Tab(100), {Riga({{1010, "G3"}, {1012, "Accounts group"}})});
    const QStringList righe = Info(doc.app, 101, 0);
    ASSERT_EQ(righe.size(), 1) << righe.join('\n').toStdString();
    EXPECT_TRUE(righe[0].startsWith("0||"));
    EXPECT_TRUE(righe[0].contains("3000 Sales")) << righe[0].toStdString();
    EXPECT_TRUE(righe[0].contains("G3 Income")) << righe[0].toStdString();
}

// The account "1000:A:B" names two segments that do not exist. Each keeps the colons of its level,
// ":A" and "::B", and they are reported together as ":A ::B". The bars in the expected text pin
// the whole value, so a second space or a trailing one would fail.
TEST(ContCassaInfoPane, account_segments_not_found_joined_by_one_space)
{
    DocCassa doc(T(110, 100));
    contcassatest::FixtureEntrateUscite(doc.cartella.get());
    ImpostaRighe(doc.Tab(103),
                 {Riga({{1010, "20260105"}, {1351, "10.00"}, {1357, "1000:A:B"}, {1350, "3000"}})});
    const QStringList righe = Info(doc.app, 103, 0);
    // Without this flag the test would pass when no line has the expected key, because the check
    // inside the loop would never run.
    bool trovato = false;
    for (const QString &r : righe)
        if (r.startsWith("2|CassaMsg::errRipartizioneContoNonTrovata|")) {
            trovato = true;
            EXPECT_TRUE(r.contains("|:A ::B|")) << r.toStdString();
        }
    EXPECT_TRUE(trovato) << righe.join('\n').toStdString();
}

TEST(ContCassaInfoPane, missing_table_and_unknown_table_add_nothing)
{
    DocCassa doc(T(110, 100));
    EXPECT_TRUE(Info(doc.app, 105, 0).isEmpty());
    EXPECT_TRUE(Info(doc.app, 100, 7).isEmpty());
}

// The accounts have group GA but no category belongs to a group, so the pane must not warn about
// totals. Reading the pane must not clear the pending flag either: only AggiornaApplicazione does
// the work and lowers it.
TEST(ContCassaInfoPane, no_categories_group_keeps_pending_totals_flag)
{
    DocCassa doc(T(110, 100));
    ImpostaRighe(doc.Tab(100),
                 {Riga({{1011, "1000"}, {1012, "Cash"}, {1025, "500.00"}, {1014, "GA"}}),
                  Riga({{1010, "GA"}, {1012, "All accounts"}})});
    ImpostaRighe(doc.Tab(101), {Riga({{1011, "3000"}, {1012, "Sales"}})});
    doc.app->datiBaseConta.gruppiDaRicalcolare = true;
    const QStringList righe = Info(doc.app, 100, 0);
    for (const QString &r : righe)
        EXPECT_FALSE(r.contains("TOTALINONAGG_RICALC")) << r.toStdString();
    EXPECT_TRUE(doc.app->datiBaseConta.gruppiDaRicalcolare);
    doc.app->AggiornaApplicazione(true);
    // Index 1 is the group row GA; its total is the 500.00 of account 1000, the one account that
    // names GA in 1014.
    EXPECT_EQ(Valori(doc.cartella.get(), 100, 1025)[1], QStringLiteral("500.00"));
    EXPECT_FALSE(doc.app->datiBaseConta.gruppiDaRicalcolare);
}

// Counterpart of the test without a categories group: here 3000 belongs to G3 in table 101, so the
// same pending flag does give a warning, of kind 1 and ahead of the other lines.
TEST(ContCassaInfoPane, categories_group_gives_totals_warning)
{
    DocCassa doc(T(110, 100));
    ImpostaRighe(doc.Tab(101), {Riga({{1011, "3000"}, {1014, "G3"}}), Riga({{1010, "G3"}})});
    doc.app->datiBaseConta.gruppiDaRicalcolare = true;
    const QStringList righe = Info(doc.app, 101, 0);
    ASSERT_FALSE(righe.isEmpty());
    EXPECT_TRUE(righe[0].startsWith("1|ContaMsg::TOTALINONAGG_RICALC||")) << righe[0].toStdString();
}

// Category 3000 is entered twice, so Ricalcola marks rows in 101 while 100 stays unmarked. The two
// tables can then be asked under the same flags and must give different first lines.
TEST(ContCassaInfoPane, rows_with_errors_ask_for_the_recheck_before_the_totals)
{
    DocCassa doc(T(110, 100));
    contcassatest::FixtureEntrateUscite(doc.cartella.get());
    ImpostaRighe(doc.Tab(101),
                 {Riga({{1011, "3000"}, {1012, "Sales"}, {1014, "G3"}}),
                  Riga({{1011, "3000"}, {1012, "Sales again"}, {1014, "G3"}}),
                  Riga({{1010, "G3"}, {1012, "Income"}})});
    doc.app->Ricalcola();
    ASSERT_TRUE(doc.Tab(101)->EsistonoRigheMarcate());
    ASSERT_FALSE(doc.Tab(100)->EsistonoRigheMarcate());
    // Raised after Ricalcola, so what the pane reads does not depend on the state the
    // recalculation left behind.
    doc.app->datiBaseConta.gruppiDaRicalcolare = true;

    // The marked table is the row's own: Categories asks for the recheck,
    // Accounts keeps the totals warning.
    const QStringList categorie = Info(doc.app, 101, 2);
    ASSERT_FALSE(categorie.isEmpty());
    EXPECT_TRUE(categorie[0].startsWith("2|ContaMsg::TABCONERRORIRICALCOLARE||"))
        << categorie.join('\n').toStdString();
    for (const QString &r : categorie)
        EXPECT_FALSE(r.contains("TOTALINONAGG_RICALC")) << r.toStdString();
    const QStringList conti = Info(doc.app, 100, 0);
    ASSERT_FALSE(conti.isEmpty());
    EXPECT_TRUE(conti[0].startsWith("1|ContaMsg::TOTALINONAGG_RICALC||"))
        << conti.join('\n').toStdString();

    // Changed VAT codes come first of all.
    doc.app->datiBaseConta.codiciIvaModificati = true;
    const QStringList prima = Info(doc.app, 101, 2);
    ASSERT_FALSE(prima.isEmpty());
    EXPECT_TRUE(prima[0].startsWith("2|ContaMsg::DEVERICALCOLARETUTTO||"));
    for (const QString &r : prima)
        EXPECT_FALSE(r.contains("TABCONERRORIRICALCOLARE")) << r.toStdString();
}

// The help ids of the lines, in order.
QStringList Chiavi(const QStringList &righe)
{
    // Section 1 is the text between the first and second bar. A line without a help key gives an
    // empty string, so the result has as many entries as the input.
    QStringList chiavi;
    for (const QString &r : righe)
        chiavi << r.section(QLatin1Char('|'), 1, 1);
    return chiavi;
}

// The same four rows go into table 103 and into table 1001, whose origin is set to 103, so any
// difference in the answers comes from the table alone. Rows 0 to 2 each break one date rule; row
// 3 has a good date but an unknown account.
TEST(ContCassaInfoPane, stored_transactions_skip_the_date_checks)
{
    DocCassa doc(T(110, 100));
    contcassatest::FixtureEntrateUscite(doc.cartella.get());
    DatiBaseConta &d = doc.app->datiBaseConta;
    d.dataInizio = QStringLiteral("20260101");
    d.dataFine = QStringLiteral("20261231");
    d.dataRegistrazioneObbligatoria = true;
    KDTabDati *memorizzati = contbasetest::AggiungiTabella(doc.cartella.get(), 1001, {1012});
    memorizzati->SetTabellaOrigine(103);
    // Against the period 20260101 to 20261231 the first row is a year too early and the second a
    // year too late. The third has no date, which is an error because
    // dataRegistrazioneObbligatoria is on.
    const std::initializer_list<TipoRiga> righe = {
        Riga({{1010, "20250105"}, {1351, "30.00"}, {1357, "1000"}, {1350, "3000"}}),
        Riga({{1010, "20270105"}, {1351, "30.00"}, {1357, "1000"}, {1350, "3000"}}),
        Riga({{1351, "30.00"}, {1357, "1000"}, {1350, "3000"}}),
        Riga({{1010, "20260105"}, {1351, "30.00"}, {1357, "9999"}, {1350, "3000"}})};
    ImpostaRighe(doc.Tab(103), righe);
    ImpostaRighe(memorizzati, righe);

    const char *const chiaviData[] = {"ContaMsg::errDataInferioreDataInizioConta",
                                      "ContaMsg::errDataSuperioreDataFineConta",
                                      "ContaMsg::errNessunaDataRegistrazione"};
    // The index ties a row to its message: row i must give chiaviData[i] in 103 and must not give
    // it in 1001. The order of rows and keys therefore has to stay the same.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Chiavi(Info(doc.app, 103, i)).contains(chiaviData[i])) << i;
        const QStringList memorizzata = Info(doc.app, 1001, i);
        EXPECT_FALSE(Chiavi(memorizzata).contains(chiaviData[i]))
            << memorizzata.join('\n').toStdString();
    }
    // The other checks still apply to stored transactions.
    EXPECT_TRUE(Chiavi(Info(doc.app, 1001, 3)).contains("CassaMsg::errContoNonTrovato"));
}

TEST(ContCassaInfoPane, invoice_line_gives_issue_date_and_balance)
{
    DocCassa doc(T(110, 100));
    contcassatest::FixtureEntrateUscite(doc.cartella.get());
    KDTabDati *movimenti = doc.Tab(103);
    // The row is changed as a copy, so it has to be written back with SetRiga before Ricalcola can
    // see the invoice number.
    TipoRiga riga = movimenti->GetRighe().At(0);
    riga.CampoDatiSetString(1031, QStringLiteral("C-1"));
    movimenti->GetRigaList(RigaList::IdListaBase).SetRiga(0, riga);
    doc.app->datiBaseConta.parametriClienti.csGruppo = QStringLiteral("3000");
    doc.app->Ricalcola();

    InfoMessages info;
    doc.app->InfoFattura(info, PosizioneCella(103, 1, 0, 1031, 0));
    // The expected date goes through the same conversion the application uses, so the test does
    // not depend on how dates are displayed.
    ASSERT_EQ(Righe(info),
              QStringList({QStringLiteral("0||C-1|Issue date ")
                           + CStringNumero::ConvSNumToDate(QStringLiteral("20260105"))}));
    // The amount is not in the flattened string and needs its own check.
    EXPECT_FALSE(info.GetRighe()[0].importo1.isEmpty());
    // No invoice, or a table without invoices: nothing.
    InfoMessages vuoto;
    // The three calls share one object, so a line added by any of them makes the final check fail.
    doc.app->InfoFattura(vuoto, PosizioneCella(103, 1, 1, 1031, 0));
    doc.app->InfoFattura(vuoto, PosizioneCella(100, 1, 0, 1011, 0));
    doc.app->InfoFattura(vuoto, PosizioneCella(111, 1, 0, 1031, 0));
    EXPECT_TRUE(vuoto.GetRighe().empty()) << Righe(vuoto).join('\n').toStdString();
}

} // namespace
