/*
 * Checks how ReportDatiSempliceGruppi turns one table row into report cells, first with hand-made
 * columns over hand-filled rows, then with columns and balances calculated from a small journal.
 * In the first half a test appends a row, passes its index to Crea and compares one string per
 * cell: test node, text and classes. The second fixture builds accounts, movements and period
 * series in its constructor, so its tests start from a finished calculation. Values are stored
 * with a decimal point but compared in the local form, so a stored 1234.50 is expected as
 * 1'234,50.
 */
#include "korapp/contbase/report/reportdatisemplicegruppi.h"

#include "base/table/tiporiga.h"
#include "korapp/contbase/report/calcolaserieperiodi.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/report/listacolonnereport.h"
#include "korapp/contbase/report/reportitemsezione.h"
#include "report/sectionnode.h"
#include "report/tablerownode.h"
#include "tests/korapp/contbase/report/reportdatiprova.h"
#include "tests/korapp/contbase/report/reportdatitestsupport.h"
#include "tests/support/qstringprinter.h"

#include <QSharedPointer>

#include <gtest/gtest.h>

#include <memory>

namespace {

using journaltest::Campi;
using journaltest::Riga;
using namespace reportdatitest;
using J = JournalTransactions;

// Provider over an accounts table that each test fills by hand. Members are initialized in
// declaration order: the number settings come first, then the table, and the provider after it
// because its constructor takes the document held by tab. Moving dati above tab would read a
// member not yet built.
class SempliceGruppi : public ::testing::Test
{
protected:
    SempliceGruppi()
        : dati(tab.doc.app)
    {
        dati.SetTabella(tab.conti);
        // Eleven columns, of which three give no cell in the full rows expected below:
        // VIRTUAL_CURRENCY, the ACTUAL_PREVYEAR column marked as not visible, and MISSING with
        // field 9999. A column with a series id carries it in its test node, as in ACTUAL_1, while
        // one left at -1 shows its bare name, as in OPENING.
        dati.SetColonne({
            Colonna("VIRTUAL_ACCOUNT", "COLVIRTUAL"),
            Colonna("VIRTUAL_ACCOUNTGROUP", "COLVIRTUAL"),
            Colonna("VIRTUAL_DESCRIPTION", "COLVIRTUAL"),
            Colonna("VIRTUAL_CURRENCY", "COLVIRTUAL"),
            Colonna("ACTUAL", "ACTUAL", kSaldo1, 1),
            Colonna("ACTUAL_ROWPERCENTAGE", "ACTUAL", kPerc1, 1),
            Colonna("ACTUAL_DIFFPERC_PREVYEAR", "ACTUAL", kSaldo2, 2),
            Colonna("ACTUAL_PREVYEAR", "ACTUAL", kSaldo2, 2, false),
            Colonna("OPENING", "COLTEXT", kApertura),
            Colonna("DESCR", "COLTEXT", kDescrizione),
            Colonna("MISSING", "COLTEXT", 9999),
        });
    }

    // Makes the row under a local parent, checks that exactly one tr was attached, and copies
    // everything out as strings while parent and item still exist. classi and sezione are
    // overwritten by every call, so a test that calls this twice has to check them in between.
    QStringList Crea(int id, const char *flags = "", bool invertiSegno = false)
    {
        auto item = Item(&dati, id, flags);
        Report::TableRowNode padre;
        Report::BaseNode *riga = dati.CreaElementoRiga(&padre, item.get(), invertiSegno);
        EXPECT_EQ(padre.GetChildren().size(), 1);
        EXPECT_EQ(riga->TagName(), "tr");
        classi = Classi(riga);
        sezione = SezioneTest(riga);
        return Celle(riga);
    }

    LocaleProva locale;
    TabellaProva tab;
    ReportDatiSempliceGruppi dati;
    QString classi;
    QString sezione;
};

TEST_F(SempliceGruppi, an_account_row_has_a_cell_per_visible_column)
{
    const int id = tab.Riga({{kConto, "1000"},
                             {kDescrizione, "Cash"},
                             {kSaldo1, "1234.5"},
                             {kPerc1, "12.345"},
                             {kSaldo2, "-3.25"},
                             {kApertura, "100.00"}});
    // Amounts keep the decimals they are stored with: 1234.5 gives 1'234,5 and 100.00 gives
    // 100,00. Percentages are rounded to one decimal, so 12.345 gives 12,3% and -3.25 gives -3,3%.
    // The "negative" class follows the sign of the value.
    EXPECT_EQ(Crea(id),
              QStringList({"VIRTUAL_ACCOUNT|1000|accountnr c-virtual_account",
                           "VIRTUAL_ACCOUNTGROUP|1000|accountnr c-virtual_accountgroup",
                           "VIRTUAL_DESCRIPTION|Cash|c-virtual_description",
                           "ACTUAL_1|1'234,5|amount c-actual",
                           "ACTUAL_ROWPERCENTAGE_1|12,3%|percentage c-actual_rowpercentage",
                           "ACTUAL_DIFFPERC_PREVYEAR_2|-3,3%|percentage negative "
                           "c-actual_diffperc_prevyear",
                           "OPENING|100,00|amount c-opening",
                           "DESCR|Cash|description c-descr"}));
    EXPECT_EQ(classi, "account");
    EXPECT_EQ(sezione, "CONTO_1000");
}

TEST_F(SempliceGruppi, inverted_sign_turns_amounts_but_not_row_percentages)
{
    const int id = tab.Riga({{kConto, "1000"},
                             {kSaldo1, "-12.50"},
                             {kPerc1, "-5.5"},
                             {kSaldo2, "3.25"},
                             {kApertura, "100.00"}});
    // mid(3, 4) skips the three virtual cells. Inversion takes place before the classes are
    // chosen: -12.50 becomes 12,50 without "negative", and 100.00 becomes -100,00 with it. The
    // difference percentage turns as well, from 3.25 to -3,3%, whereas the row percentage stays at
    // -5,5%.
    EXPECT_EQ(Crea(id, "", true).mid(3, 4),
              QStringList({"ACTUAL_1|12,50|amount c-actual",
                           "ACTUAL_ROWPERCENTAGE_1|-5,5%|percentage negative "
                           "c-actual_rowpercentage",
                           "ACTUAL_DIFFPERC_PREVYEAR_2|-3,3%|percentage negative "
                           "c-actual_diffperc_prevyear",
                           "OPENING|-100,00|amount negative c-opening"}));
}

TEST_F(SempliceGruppi, a_group_shows_its_code_as_account_only_with_GA)
{
    const int id = tab.Riga({{kGruppo, "G1"}, {kDescrizione, "Total"}, {kSaldo1, "5"}});
    QStringList celle = Crea(id, "GA");
    EXPECT_EQ(celle.mid(0, 2),
              QStringList({"VIRTUAL_ACCOUNT|G1|accountnr c-virtual_account",
                           "VIRTUAL_ACCOUNTGROUP|G1|accountnr c-virtual_accountgroup"}));
    // GA changes the row class to "account", but the section mark is still built from GRUPPO and
    // the group code.
    EXPECT_EQ(classi, "account");
    EXPECT_EQ(sezione, "GRUPPO_G1");

    // The same row without GA: the code leaves the VIRTUAL_ACCOUNT cell but stays in
    // VIRTUAL_ACCOUNTGROUP, and the amount of 5 is still shown.
    celle = Crea(id);
    EXPECT_EQ(celle.mid(0, 2),
              QStringList({"VIRTUAL_ACCOUNT||accountnr c-virtual_account",
                           "VIRTUAL_ACCOUNTGROUP|G1|accountnr c-virtual_accountgroup"}));
    EXPECT_EQ(celle.at(3), "ACTUAL_1|5|amount c-actual");
    EXPECT_EQ(classi, "group");
}

TEST_F(SempliceGruppi, a_text_row_gets_empty_cells_in_series_columns)
{
    // The row has values in two series fields on purpose: with neither account nor group code they
    // must not be printed. OPENING belongs to no series, so it is formatted even though its field
    // was not filled, and shows -.- with the class "zero".
    const int id = tab.Riga({{kDescrizione, "Note"}, {kSaldo1, "7.00"}, {kPerc1, "3"}});
    EXPECT_EQ(Crea(id),
              QStringList({"VIRTUAL_ACCOUNT||c-virtual_account",
                           "VIRTUAL_ACCOUNTGROUP||accountnr c-virtual_accountgroup",
                           "VIRTUAL_DESCRIPTION|Note|c-virtual_description",
                           "ACTUAL_1||c-actual",
                           "ACTUAL_ROWPERCENTAGE_1||c-actual_rowpercentage",
                           "ACTUAL_DIFFPERC_PREVYEAR_2||c-actual_diffperc_prevyear",
                           "OPENING|-.-|amount zero c-opening",
                           "DESCR|Note|description c-descr"}));
    // With no code to name the row, the mark uses the row index, here 0 because the fixture starts
    // from an emptied table.
    EXPECT_EQ(sezione, "RIGA0");
}

TEST_F(SempliceGruppi, without_document_table_the_row_stays_empty)
{
    tab.Riga({{kConto, "1000"}});
    // A second table with the same rows but a null document. The row element and its class are
    // still made from the row data; the cells are what is missing.
    KDTabDati sciolta(nullptr, ContBase::ID_TAB_CONTI);
    sciolta.SetRighe(tab.conti->GetRighe());
    dati.SetTabella(&sciolta);
    EXPECT_TRUE(Crea(0).isEmpty());
    EXPECT_EQ(classi, "account");

    // A null item also gives a row element attached to the parent, again without cells, and not a
    // null result.
    Report::TableRowNode padre;
    EXPECT_NE(dati.CreaElementoRiga(&padre, nullptr, false), nullptr);
    EXPECT_TRUE(padre.GetChildren().first()->GetChildren().isEmpty());
}

// The report columns a new report starts with, computed by the period series
// on a journal written by the test.
class SempliceGruppiIniziali : public ::testing::Test
{
protected:
    // Brings journal, series and provider to a finished state. The steps depend on each other:
    // journal->Calcola runs before its rows are replaced, the movements are added before
    // calcolo.Calcola, and the provider is connected last, to the calculated table and columns.
    SempliceGruppiIniziali()
        : journal(QSharedPointer<J>::create(tab.doc.app))
    {
        tab.doc.app->CollegaTabelle();
        // The year map of the document; the rows are the test's own.
        journal->Calcola();
        // The journal hands out its rows as const, so the test casts that away to put its own
        // accounts in their place.
        RigaList &conti = const_cast<RigaList &>(journal->GetRigheConti());
        conti.ClearRighe();
        for (const Campi &c : {Campi{{kConto, "1000"}, {kDescrizione, "Cash"}, {kGr, "G"}},
                               Campi{{kConto, "2000"}, {kDescrizione, "Bank"}, {kGr, "G"}},
                               Campi{{kDescrizione, "Liquidity"}},
                               Campi{{kGruppo, "G"}, {kDescrizione, "Total"}}})
            conti.AppendRiga(Riga(c), true);
        // The two movements sum to 1200.00, the balance expected on group G, to which both
        // accounts belong through their Gr code.
        Movimento("1000", "1234.50");
        Movimento("2000", "-34.50");
        calcolo.ImpostaJournal(journal);

        QList<ColonnaReport> colonne = ListaColonneReport::ColonneIniziali(false, false, nullptr);
        DatiSelezionaPeriodo marzo;
        // The period must contain the fixed date 20240315 that Movimento writes; its last day also
        // appears in the column heading as 31.03.2024.
        marzo.ImpostaPeriodo(QStringLiteral("20240301"), QStringLiteral("20240331"));
        calcolo.CreaSerieDaColonne(marzo, colonne, nullptr, false, true, 0, QStringList());
        calcolo.Calcola();
        // The provider reads the table held by calcolo and not tab.conti, so row ids have to be
        // looked up in that same table with IndiceRiga.
        dati.SetTabella(calcolo.GetTabellaConti());
        dati.SetColonne(calcolo.GetColonneBilancio());
    }

    // Appends one movement straight to the journal rows. Since journal->Calcola has already run by
    // then, only calcolo picks it up.
    void Movimento(const char *conto, const char *importo)
    {
        TipoRiga riga = Riga({{J::J_DATE, "20240315"},
                              {J::J_ORIGIN_TYPE, "1"},
                              {J::J_ORIGIN_FILE, "C"},
                              {J::J_OPERATION_TYPE, "3"},
                              {J::J_ACCOUNT, conto},
                              {J::J_AMOUNT, importo}});
        const_cast<RigaList &>(journal->GetRighe()).AppendRiga(riga, true);
    }

    // Index of the first row whose field equals the text exactly, or -1 when there is none. It
    // searches the calculated table because that is where the provider looks up its ids.
    int IndiceRiga(int ncd, const char *valore) const
    {
        const RigaList &righe = calcolo.GetTabellaConti()->GetRighe();
        for (int i = 0; i < righe.Count(); ++i) {
            if (righe.At(i).CampoDatiGetString(ncd) == QLatin1String(valore))
                return i;
        }
        return -1;
    }

    QStringList Crea(int id, QString &classi) { return CelleRiga(dati, id, "", false, &classi); }

    LocaleProva locale;
    TabellaProva tab;
    QSharedPointer<J> journal;
    CalcolaSeriePeriodi calcolo{tab.doc.app};
    ReportDatiSempliceGruppi dati{tab.doc.app};
};

TEST_F(SempliceGruppiIniziali, rows_show_description_and_balance_of_the_first_series)
{
    // Tested here because a fatal assertion cannot be used in the fixture constructor, and
    // IndiceRiga dereferences this table.
    ASSERT_NE(calcolo.GetTabellaConti(), nullptr);
    QString classi;
    EXPECT_EQ(Crea(IndiceRiga(kConto, "1000"), classi),
              QStringList({"VIRTUAL_DESCRIPTION|Cash|VIRTUAL_DESCRIPTION instant description",
                           "ACTUAL_1|1'234,50|amount ACTUAL instant actual-amount"}));
    EXPECT_EQ(classi, "account");
    EXPECT_EQ(Crea(IndiceRiga(kConto, "2000"), classi),
              QStringList({"VIRTUAL_DESCRIPTION|Bank|VIRTUAL_DESCRIPTION instant description",
                           "ACTUAL_1|-34,50|amount negative ACTUAL instant actual-amount"}));
    // 1234.50 - 34.50 = 1200.00: the total of the two accounts whose Gr code is G.
    EXPECT_EQ(Crea(IndiceRiga(kGruppo, "G"), classi),
              QStringList({"VIRTUAL_DESCRIPTION|Total|VIRTUAL_DESCRIPTION instant description",
                           "ACTUAL_1|1'200,00|amount ACTUAL instant actual-amount"}));
    EXPECT_EQ(classi, "group");
    // The text row keeps its balance cell, but empty and without the "amount" class, and the row
    // has no class of its own.
    EXPECT_EQ(Crea(IndiceRiga(kDescrizione, "Liquidity"), classi),
              QStringList({"VIRTUAL_DESCRIPTION|Liquidity|VIRTUAL_DESCRIPTION instant description",
                           "ACTUAL_1||ACTUAL instant actual-amount"}));
    EXPECT_EQ(classi, "");
}

TEST_F(SempliceGruppiIniziali, amounts_and_movements_come_from_the_series_columns)
{
    const int cassa = IndiceRiga(kConto, "1000");
    const int testo = IndiceRiga(kDescrizione, "Liquidity");
    EXPECT_TRUE(dati.HaImporti(cassa));
    EXPECT_FALSE(dati.HaImporti(testo));
    EXPECT_TRUE(dati.HaMovimenti(cassa));
    EXPECT_FALSE(dati.HaMovimenti(testo));
    EXPECT_TRUE(dati.HaColonneSaldo(cassa));
    // The sign answers rest on the balances: 1234.50 for account 1000 is not negative, while
    // -34.50 for account 2000 is.
    EXPECT_TRUE(dati.IsSempreNonNegativo(cassa));
    EXPECT_FALSE(dati.IsSempreNonPositivo(cassa));
    EXPECT_FALSE(dati.IsSempreNonNegativo(IndiceRiga(kConto, "2000")));
    // No balance columns before the series exist.
    ReportDatiSempliceGruppi senzaSerie(tab.doc.app);
    senzaSerie.SetTabella(tab.conti);
    EXPECT_FALSE(senzaSerie.HaColonneSaldo(0));
}

TEST_F(SempliceGruppiIniziali, a_section_of_the_item_tree_prints_its_rows)
{
    // Id -1 ties the section to no table row, so its heading has to come from the DES option.
    ReportItemSezione sezione(
        &dati, -1, new ParametriReport(QStringLiteral("DES=Liquidity"), QString()), nullptr);
    for (int id :
         {IndiceRiga(kConto, "1000"), IndiceRiga(kConto, "2000"), IndiceRiga(kGruppo, "G")})
        sezione.AggiungiFiglio(new ReportItemRiga(&dati, id, new ParametriReport(), &sezione));
    Report::SectionNode documento;
    Report::BaseNode *tabella = sezione.CreaElementoReport(&documento, 1);
    ASSERT_NE(tabella, nullptr);
    EXPECT_EQ(korvel::MarcatoriTest(&documento),
              QStringLiteral(" NR_ITEMS 3\n"
                             "header descr Liquidity\n"
                             "th VIRTUAL_DESCRIPTION_-1\n"
                             "th ACTUAL_1 31.03.2024\n"
                             "CONTO_1000 VIRTUAL_DESCRIPTION Cash\n"
                             "CONTO_1000 ACTUAL_1 1'234,50\n"
                             "CONTO_2000 VIRTUAL_DESCRIPTION Bank\n"
                             "CONTO_2000 ACTUAL_1 -34,50\n"
                             "GRUPPO_G VIRTUAL_DESCRIPTION Total\n"
                             "GRUPPO_G ACTUAL_1 1'200,00\n"));
    // Five rows for three items: the heading rows take indexes 0 and 1, so the items start at 2.
    // The accounts are one level below G, whose own row stands at level 1.
    const QList<Report::INode *> &righe = tabella->GetChildren();
    ASSERT_EQ(righe.size(), 5);
    EXPECT_EQ(Classi(righe.at(2)), "account level2 first");
    EXPECT_EQ(Classi(righe.at(3)), "account level2");
    // The group's code is the Gr code of the accounts before it: no "first".
    EXPECT_EQ(Classi(righe.at(4)), "group has-childs level1");
}

} // namespace
