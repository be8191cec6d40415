/*
 * Runs short scripts against accounting and invoice documents and compares the text they return,
 * for most cases on a QtScript engine and a QJSEngine in turn. Fixture builds small documents,
 * saves and closes them, and a test then opens one by name through the same AmbienteFile. Motori
 * exposes the open document as Korvel.document in both engines, and its destructor detaches it,
 * which has to happen before the test releases the document. The accounting expectations rest on
 * the amounts entered in Conti and Divise, so changing a transaction there changes many expected
 * strings. The invoice tests build their documents in memory and drive the engines directly.
 */
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/services/korscript.h"
#include "base/services/posizionecella.h"
#include "base/table/basecolumns.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/filtri/jsdocinvoicesobject.h"
#include "korapp/filtri/jskorvelobject.h"
#include "korapp/filtri/scriptobjects_korvel.h"
#include "korapp/invoices/invoices.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QDir>
#include <QFile>
#include <QJSEngine>
#include <QScriptValue>

#include <gtest/gtest.h>

#include <memory>

namespace {

using journaltest::AmbienteFile;
using journaltest::Campi;

// The files of the tests, written by the document writer and read back:
//   conti.ac2  the VAT accounting of 2017 (accountingcalctest::Documento),
//              previous year prev.ac2;
//   prev.ac2   the same accounts for 2016, no previous year;
//   divise.ac2 multi-currency, basic currency CHF: 1000 CHF (opening 100.00),
//              1020 EUR and 1030 USD, bought from 1000 on 10 and 20 March 2017;
//   cassa.ac2  income and expense without VAT (contcassatest fixture).
class Fixture
{
public:
    // The files are written again for each Fixture object. A test can therefore change the
    // settings of the document it opened without affecting another test.
    Fixture()
    {
        // The 2016 file comes first, so that it already exists when the 2017 document, which names
        // it as its previous year, is written.
        Salva(Conti(QStringLiteral("2016"), QString()), QStringLiteral("prev.ac2"));
        Salva(Conti(QStringLiteral("2017"), QStringLiteral("prev.ac2")),
              QStringLiteral("conti.ac2"));
        Salva(Divise(), QStringLiteral("divise.ac2"));
        KorCartella *cassa = amb.Nuovo(contbasetest::T(110, 100));
        // A null document is not reported here: Salva receives it in any case and records the
        // failure.
        if (cassa)
            contcassatest::FixtureEntrateUscite(cassa);
        Salva(cassa, QStringLiteral("cassa.ac2"));
    }

    // Public because the tests open files, count open documents and release them through this same
    // environment.
    AmbienteFile amb;

private:
    // Checks, writes and closes one document. The caller must not use the pointer afterwards; the
    // tests get a new one from Apri.
    void Salva(KorCartella *cartella, const QString &nome)
    {
        // A fatal assertion needs a function returning void, which is why this check is here and
        // not in the constructor. It leaves Salva alone: the constructor goes on with the next
        // document, and a test that needs the missing file stops when Apri gives null.
        ASSERT_NE(cartella, nullptr);
        // Not fatal, so that the document is still closed when saving fails.
        EXPECT_TRUE(amb.Salva(cartella, nome)) << qPrintable(nome);
        amb.mgr.ChiudiCartella(cartella, false);
    }

    // Replaces the transactions of the document with the given rows. The accounts, and the VAT
    // codes or exchange rates that the rows name, must be in their tables before the call; Conti
    // and Divise fill them first.
    static void Movimenti(KorCartella *cartella, const std::vector<Campi> &righe)
    {
        ContDoppia *app = AmbienteFile::App(cartella);
        const int movimenti = ContBase::ID_TAB_MOVIMENTI;
        // Whatever rows the table starts with are dropped, so that counts such as the two rows of
        // account 1000 come from the listed transactions alone.
        cartella->GetDataUnit(movimenti)->GetRigaList(RigaList::IdListaBase).ClearRighe();
        for (const Campi &campi : righe) {
            const int riga = AmbienteFile::Aggiungi(cartella, movimenti, campi);
            // Aggiungi enters just the listed fields, so the row is recalculated at once, at the
            // index it was given, before the next one is added.
            app->RicalcolaMovimento(true,
                                    PosizioneCella(movimenti, RigaList::IdListaBase, riga, -1, 0));
        }
    }

    // The accounts, VAT codes and transactions of accountingcalctest::Documento
    // in that year.
    KorCartella *Conti(const QString &anno, const QString &precedente)
    {
        KorCartella *cartella = amb.Nuovo(contbasetest::T(100, 110));
        // Null goes back to the caller and ends in the assertion of Salva.
        if (!cartella)
            return nullptr;
        ContDoppia *app = AmbienteFile::App(cartella);
        // The period is the whole calendar year in the internal date form: "2017" gives 20170101
        // to 20171231. Scripts see the same dates with hyphens, as in the startPeriod and
        // endPeriod cases.
        app->datiBaseConta.dataInizio = anno + QStringLiteral("0101");
        app->datiBaseConta.dataFine = anno + QStringLiteral("1231");
        // The account that receives the VAT. The scripts read it back as vatAccount from
        // vatAmountsCalc, and the case on 2200 expects a balance there although no transaction
        // names that account directly.
        app->datiBaseConta.contoIva = QStringLiteral("2200");
        // A bare file name for 2017 and an empty one for 2016, so the chain of years ends after
        // one step: previousYear() gives an object and previousYear(2) gives undefined.
        app->datiBaseConta.nomeFileAnnoPrecedente = precedente;
        const int conti = ContBase::ID_TAB_CONTI;
        cartella->GetDataUnit(conti)->GetRigaList(RigaList::IdListaBase).ClearRighe();
        // Rows with a value under 1011 are accounts and rows with one under 1010 are groups. The
        // value under 1014 ties a row to its group: 1000 and 1010 belong to group 10, so a script
        // selecting 'Gr=10' gets both, with the class of the group. The opening 100.00 of account
        // 1000 is the only one. Account .P1 is reached through the P1 of the first transaction and
        // gives the journal its single cost-centre row.
        const std::vector<Campi> righeConti = {
            {{1011, "1000"}, {1012, "Cash"}, {1013, "1"}, {1014, "10"}, {1024, "100.00"}},
            {{1011, "1010"}, {1012, "Bank"}, {1013, "1"}, {1014, "10"}},
            {{1011, "1100"}, {1012, "Customers"}, {1013, "1"}, {1014, "11"}},
            {{1011, "2200"}, {1012, "VAT due"}, {1013, "2"}, {1014, "20"}},
            {{1011, "3000"}, {1012, "Sales"}, {1013, "4"}, {1014, "30"}},
            {{1011, "4000"}, {1012, "Expenses"}, {1013, "3"}, {1014, "40"}},
            {{1011, ".P1"}, {1012, "Project 1"}},
            {{1010, "10"}, {1012, "Liquidity"}, {1013, "1"}, {1014, "1"}},
            {{1010, "11"}, {1012, "Receivables"}, {1013, "1"}, {1014, "1"}},
            {{1010, "1"}, {1012, "Assets"}, {1013, "1"}},
            {{1010, "20"}, {1012, "Liabilities"}, {1013, "2"}},
            {{1010, "30"}, {1012, "Revenue"}, {1013, "4"}},
            {{1010, "40"}, {1012, "Costs"}, {1013, "3"}},
        };
        for (const Campi &campi : righeConti)
            AmbienteFile::Aggiungi(cartella, conti, campi);
        const int iva = ContBase::ID_TAB_CODICIIVA;
        cartella->GetDataUnit(iva)->GetRigaList(RigaList::IdListaBase).ClearRighe();
        // V8 and V80 share a prefix so that the pattern V* has two codes to find, while M8 and M80
        // must stay out of it. M80 differs from M8 by the extra 50.00, the half that its
        // description mentions.
        const std::vector<Campi> codici = {
            {{1011, "V8"}, {1012, "Sales 8%"}, {1015, "1"}, {1016, "8.00"}},
            {{1011, "V80"}, {1012, "Sales 8% other"}, {1015, "1"}, {1016, "8.00"}},
            {{1011, "M8"}, {1012, "Purchases 8%"}, {1016, "8.00"}},
            {{1011, "M80"}, {1012, "Purchases 8% half"}, {1016, "8.00"}, {1026, "50.00"}},
        };
        for (const Campi &campi : codici)
            AmbienteFile::Aggiungi(cartella, iva, campi);
        const QByteArray a = anno.toLatin1();
        const std::string y = a.toStdString();
        // Owns the characters behind the c_str() pointers used in the rows below, so it must not
        // change while those rows are being built and read. A further call of Conti replaces its
        // contents.
        static std::vector<std::string> date;
        // Year and day are joined to the internal form, for example "2017" and "0315" to
        // "20170315".
        date = {y + "0315", y + "0420", y + "0510", y + "0705", y + "0801", y + "0905"};
        // These amounts produce the expected figures. Account 1000: 100.00 + 50.00 - 30.00 =
        // 120.00. Account 1010: 30.00 - 54.00 - 27.00 = -51.00, so group 10 has 69.00. The sales
        // include 8% VAT: 108.00 splits into 100.00 and 8.00, 216.00 into 200.00 and 16.00.
        // Account 3000 therefore totals 50.00 + 100.00 + 200.00 = 350.00 on the credit side, shown
        // as -350.00, and the pattern V* gives VAT -24.00 on -300.00.
        Movimenti(cartella,
                  {{{1010, date[0].c_str()},
                    {1012, "Cash sale"},
                    {1350, "1000"},
                    {1351, "3000"},
                    {1352, "50.00"},
                    {1020, "P1"}},
                   {{1010, date[1].c_str()},
                    {1012, "Bank deposit"},
                    {1350, "1010"},
                    {1351, "1000"},
                    {1352, "30.00"}},
                   {{1010, date[2].c_str()},
                    {1012, "Invoice 1"},
                    {1350, "1100"},
                    {1351, "3000"},
                    {1352, "108.00"},
                    {1111, "V8"}},
                   {{1010, date[3].c_str()},
                    {1012, "Purchase"},
                    {1350, "4000"},
                    {1351, "1010"},
                    {1352, "54.00"},
                    {1111, "M8"}},
                   {{1010, date[4].c_str()},
                    {1012, "Invoice 2"},
                    {1350, "1100"},
                    {1351, "3000"},
                    {1352, "216.00"},
                    {1111, "V80"}},
                   {{1010, date[5].c_str()},
                    {1012, "Purchase 2"},
                    {1350, "4000"},
                    {1351, "1010"},
                    {1352, "27.00"},
                    {1111, "M80"}}});
        return cartella;
    }

    // Builds the document in which accounts have different currencies. It names no VAT account and
    // no previous year.
    KorCartella *Divise()
    {
        KorCartella *cartella = amb.Nuovo(contbasetest::T(100, 120));
        if (!cartella)
            return nullptr;
        ContDoppia *app = AmbienteFile::App(cartella);
        app->datiBaseConta.dataInizio = QStringLiteral("20170101");
        app->datiBaseConta.dataFine = QStringLiteral("20171231");
        // Besides the currency of the amounts, this is the second currency of both rates entered
        // below. The VAT accounting sets no basic currency, and there exchangeRate('EUR') is
        // undefined.
        app->datiBaseConta.divisaBase = QStringLiteral("CHF");
        const int conti = ContBase::ID_TAB_CONTI;
        cartella->GetDataUnit(conti)->GetRigaList(RigaList::IdListaBase).ClearRighe();
        AmbienteFile::Aggiungi(
            cartella,
            conti,
            {{1011, "1000"}, {1012, "Cash"}, {1013, "1"}, {1050, "CHF"}, {1024, "100.00"}});
        AmbienteFile::Aggiungi(
            cartella, conti, {{1011, "1020"}, {1012, "Euro"}, {1013, "1"}, {1050, "EUR"}});
        AmbienteFile::Aggiungi(
            cartella, conti, {{1011, "1030"}, {1012, "Dollar"}, {1013, "1"}, {1050, "USD"}});
        const int cambi = 105;
        cartella->GetDataUnit(cambi)->GetRigaList(RigaList::IdListaBase).ClearRighe();
        // One euro is worth 1.2345 francs, which exchangeRate('EUR') returns with twelve decimals
        // as 1.234500000000. There is no row for GBP, so asking for that rate gives undefined.
        AmbienteFile::Aggiungi(
            cartella,
            cambi,
            {{1010, "EUR"}, {1018, "CHF"}, {1013, "-1"}, {1014, "1.2345"}, {1015, "1.2345"}});
        AmbienteFile::Aggiungi(
            cartella,
            cambi,
            {{1010, "USD"}, {1018, "CHF"}, {1013, "-1"}, {1014, "0.9"}, {1015, "0.9"}});
        // The last amount of a row is the value in francs: 10.00 EUR at 1.2345 is 12.345, entered
        // as 12.35, and 20.00 USD at 0.9 is 18.00. The two accounts together have 30.35 in francs,
        // but euros and dollars cannot be added, so a selection of both leaves the currency
        // figures empty.
        Movimenti(cartella,
                  {{{1010, "20170310"},
                    {1012, "Buy euro"},
                    {1350, "1020"},
                    {1351, "1000"},
                    {1370, "EUR"},
                    {1371, "10.00"},
                    {1372, "1.2345"},
                    {1373, "-1"},
                    {1352, "12.35"}},
                   {{1010, "20170320"},
                    {1012, "Buy dollar"},
                    {1350, "1030"},
                    {1351, "1000"},
                    {1370, "USD"},
                    {1371, "20.00"},
                    {1372, "0.9"},
                    {1373, "-1"},
                    {1352, "18.00"}}});
        return cartella;
    }
};

// Both engines with the same document as Korvel.document.
class Motori
{
public:
    // The initialisers may pass the engines' addresses because the engines are declared before the
    // two pointers and are therefore constructed first.
    explicit Motori(KorCartella *cartella)
        : qs(new ScriptObjects::Korvel(&qsEngine))
        , js(new JsScripts::JsKorvelObject(&jsEngine))
    {
        qs->setDocument(cartella);
        js->setDocument(cartella);
    }
    // The body runs before the member engines are destroyed, so both root objects let go of the
    // document while their engines still exist.
    ~Motori()
    {
        qs->setDocument(nullptr);
        js->setDocument(nullptr);
    }

    // The script's result as text on the QtScript engine (0) or the JavaScript
    // engine (1); an exception gives "error: " and its text.
    QString Valuta(int motore, const QString &script)
    {
        // The function wrapper lets a script use return and keeps its variables local, so that one
        // Valuta call leaves none behind for the next. The name d is short for Korvel.document in
        // the scripts.
        const QString testo =
            QStringLiteral("(function() { var d = Korvel.document; %1 })()").arg(script);
        if (motore == 0) {
            const QScriptValue risultato = qsEngine.evaluate(testo);
            if (qsEngine.hasUncaughtException()) {
                // Cleared so that the error of one script is not taken for the error of the next
                // one evaluated on this engine.
                qsEngine.clearExceptions();
                return QStringLiteral("error: ") + risultato.toString();
            }
            // The conversion makes an undefined result the text "undefined" and a number its
            // digits, so the expected values are compared as strings.
            return risultato.toString();
        }
        // QJSEngine hands a thrown error back as the result of evaluate, so here the value itself
        // is tested and there is no engine state to clear.
        const QJSValue risultato = jsEngine.evaluate(testo);
        if (risultato.isError())
            return QStringLiteral("error: ") + risultato.toString();
        return risultato.toString();
    }

    // The engines must stay declared ahead of qs and js, whose construction takes their addresses.
    KorScript qsEngine;
    QJSEngine jsEngine;
    ScriptObjects::Korvel *qs;
    JsScripts::JsKorvelObject *js;
};

// One row of the table below: a script, the document it runs on and the single answer that both
// engines must give.
struct CasoScript
{
    // Becomes part of the test name, so it must be unique in the table and made of letters, digits
    // and underscores.
    const char *nome;
    // One of the names that Fixture saves, without a directory.
    const char *file;
    // The body of a function: it has to return a value, and finds the document in d.
    const char *script;
    // Compared character by character, so 120.00 and 120 are different answers.
    const char *atteso;
};

// GoogleTest constructs a new object for each parameter, so each script runs on newly written
// files.
class ContiScript : public ::testing::TestWithParam<CasoScript>
{
protected:
    Fixture fixture;
};

TEST_P(ContiScript, both_engines_answer_alike)
{
    const CasoScript &c = GetParam();
    KorCartella *cartella = fixture.amb.Apri(QString::fromUtf8(c.file));
    // Stops before a null document reaches the engines, and prints the reason for the refusal with
    // the messages collected while opening.
    ASSERT_NE(cartella, nullptr) << qPrintable(fixture.amb.mgr.GetMotivoRifiuto()
                                               + fixture.amb.Messaggi().join(QLatin1Char('\n')));
    {
        Motori motori(cartella);
        // Both engines work on the same open document, so a script must not change it in a way
        // that alters the second answer.
        for (int motore = 0; motore < 2; ++motore)
            EXPECT_EQ(motori.Valuta(motore, QString::fromUtf8(c.script)),
                      QString::fromUtf8(c.atteso))
                << (motore == 0 ? "QtScript" : "JavaScript");
    }
    // Reached after the block above has destroyed Motori, when no script object refers to the
    // document any more.
    fixture.amb.mgr.RilasciaCartella(cartella, false);
}

// The argument is a string literal holding a script expression, joined to the text around it by
// the preprocessor's neighbouring literals. The order is opening, debit, credit, balance, row
// count. Because join writes empty and undefined values as nothing, "150.00||30.00|120.00|1" means
// that there is no debit in the period.
#define SALDO(chiavi)                                                                              \
    "var b = " chiavi "; return [b.opening, b.debit, b.credit, b.balance, b.rowCount].join('|');"

// Worked example for account 1000 from 2017-04-01: the 50.00 of March moves into the opening,
// 100.00 + 50.00 = 150.00, and the 30.00 of April remains as the one row, so the balance is still
// 120.00. JavaScript months count from 0, hence new Date(2017, 3, 1) is 1 April. The text
// '1.4.2017' is not taken as a date and gives the figures of the open period. A filter keeps a row
// on true, not on 1. The card of 1000 has four rows: opening, two transactions and totals.
const CasoScript kCasi[] = {
    // Balances
    {"balance_without_dates_sums_every_row",
     "conti.ac2",
     SALDO("d.currentBalance('1000')"),
     "100.00|50.00|30.00|120.00|2"},
    {"start_date_moves_earlier_rows_into_opening",
     "conti.ac2",
     SALDO("d.currentBalance('1000', '2017-04-01')"),
     "150.00||30.00|120.00|1"},
    {"script_date_equals_internal_text",
     "conti.ac2",
     "return d.currentBalance('1000', new Date(2017, 3, 1)).opening + '|'"
     " + d.currentBalance('1000', '20170401').opening;",
     "150.00|150.00"},
    {"local_date_text_leaves_the_period_open",
     "conti.ac2",
     SALDO("d.currentBalance('1000', '1.4.2017')"),
     "100.00|50.00|30.00|120.00|2"},
    {"no_row_in_period_gives_empty_texts",
     "conti.ac2",
     "var b = d.currentBalance('1000', '2017-10-01', '2017-12-31');"
     " return [b.debit, b.credit, b.total, b.rowCount].join('|');",
     "|||"},
    {"liability_amount_is_the_negated_balance",
     "conti.ac2",
     "var b = d.currentBalance('2200'); return b.bClass + '|' + (Number(b.amount) == "
     "-Number(b.balance))"
     " + '|' + (b.balance != '');",
     "2|true|true"},
    {"revenue_amount_is_the_negated_total",
     "conti.ac2",
     "var b = d.currentBalance('3000'); return b.bClass + '|' + b.total + '|' + b.amount;",
     "4|-350.00|350.00"},
    {"group_selection_takes_the_group_class",
     "conti.ac2",
     "var b = d.currentBalance('Gr=10'); return b.bClass + '|' + b.balance;",
     "1|69.00"},
    {"filter_returning_one_keeps_no_row",
     "conti.ac2",
     "return d.currentBalance('1000', undefined, undefined, function() { return 1; }).rowCount"
     " + '|' + d.currentBalance('1000', undefined, undefined, function() { return true; "
     "}).rowCount;",
     "|2"},
    {"filter_sees_the_row_its_number_and_the_table",
     "conti.ac2",
     "var seen = []; d.currentBalance('1000', undefined, undefined, function(row, n, table) {"
     " seen.push(table.name + ':' + row.value('JDate') + ':' + (typeof n)); return true; });"
     " return seen.join(',');",
     "jornalcalc:2017-01-01:number,jornalcalc:2017-03-15:number,jornalcalc:2017-04-20:number"},
    {"every_query_takes_a_filter_as_its_last_argument",
     "conti.ac2",
     "var no = function() { return false; }; var u;"
     " return [d.currentBalance('1000').rowCount,"
     " d.projectionBalance('1000', u, u, u, no).rowCount,"
     " d.currentCard('1000').rowCount, d.currentCard('1000', u, u, no).rowCount,"
     " d.projectionCard('1000', u, u, u, no).rowCount,"
     " d.currentInterest('1000', 5) != '', d.currentInterest('1000', 5, u, u, no),"
     " d.vatCurrentBalance('V*').rowCount, d.vatCurrentBalance('V*', u, u, no).rowCount,"
     " d.vatProjectionBalance('V*', u, u, u, no).rowCount, d.vatCurrentCard('V*').rowCount,"
     " d.vatCurrentCard('V*', u, u, no).rowCount,"
     " d.vatProjectionCard('V*', u, u, u, no).rowCount].join('|');",
     "2||4|1|1|true||2|||2|0|0"},
    {"a_function_in_place_of_a_date_filters_nothing",
     "conti.ac2",
     "var no = function() { return false; }; var u;"
     " return [d.currentBalance('1000', u, no).rowCount,"
     " d.projectionCard('1000', u, u, no).rowCount, d.currentInterest('1000', 5, u, no) != '',"
     " d.vatCurrentCard('V*', u, no).rowCount].join('|');",
     "2|4|true|2"},
    {"projection_starts_after_the_last_transaction",
     "conti.ac2",
     "return d.projectionBalance('1000').projectionStart + '|' + ('projectionStart' in "
     "d.currentBalance('1000'));",
     "2017-10-01|false"},
    {"two_account_currencies_empty_the_currency_figures",
     "divise.ac2",
     "var b = d.currentBalance('1020|1030'); return [b.balance, b.balanceCurrency, b.debitCurrency,"
     " b.amountCurrency].join('|');",
     "30.35|||"},
    {"one_account_currency_keeps_them",
     "divise.ac2",
     "var b = d.currentBalance('1020'); return [b.balance, b.balanceCurrency, "
     "b.amountCurrency].join('|');",
     "12.35|10.00|10.00"},
    // Cards
    {"current_card_ends_with_the_totals_row",
     "conti.ac2",
     "var t = d.currentCard('1000'); var last = t.row(t.rowCount - 1);"
     " return t.name + '|' + t.rowCount + '|' + last.value('JOperationType') + '|'"
     " + last.value('JDescription').indexOf('Total transactions') + '|' + last.value('JBalance');",
     "CurrentCard_1000|4|6|0|120.00"},
    {"budget_card_totals_row_is_marked",
     "conti.ac2",
     "var t = d.budgetCard('1000'); var last = t.row(t.rowCount - 1);"
     " return t.name + '|' + last.value('JDescription').indexOf('[Budget]');",
     "BudgetCard_1000|0"},
    {"card_of_nothing_holds_only_the_totals_row",
     "conti.ac2",
     "var t = d.currentCard('9999'); return t.rowCount + '|' + t.row(0).value('JOperationType');",
     "1|6"},
    // Interest, rates, periods, descriptions, reports
    {"interest_over_the_card",
     "conti.ac2",
     "return typeof d.currentInterest('1000', 5) + '|' + (d.currentInterest('1000', 5) != '')"
     " + '|' + d.currentInterest('1000', 0);",
     "string|true|"},
    {"exchange_rate_without_currencies_is_undefined",
     "conti.ac2",
     "return typeof d.exchangeRate('EUR');",
     "undefined"},
    {"exchange_rate_of_one_unit",
     "divise.ac2",
     "return d.exchangeRate('EUR') + '|' + d.exchangeRate('EUR', '2017-03-01') + '|' + typeof "
     "d.exchangeRate('GBP');",
     "1.234500000000|1.234500000000|undefined"},
    {"periods_of_the_accounting_year",
     "conti.ac2",
     "return [d.startPeriod('1Q'), d.endPeriod(), d.startPeriod(), d.endPeriod('2Q')].join('|');",
     "2017-01-01|2017-12-31|2017-01-01|2017-06-30"},
    {"account_and_group_descriptions",
     "conti.ac2",
     "return [d.accountDescription('1000'), d.accountDescription('Gr=10'),"
     " d.accountDescription('1000', 'BClass'), d.accountDescription('1000', 'Nothing'),"
     " d.accountDescription('9999')].join('|');",
     "Cash|Liquidity|1||"},
    {"accounts_report_of_a_double_entry_file",
     "conti.ac2",
     "var t = d.accountsReport('2017-01-01', '2017-06-30'); return typeof t + '|' + (t.rowCount > "
     "0);",
     "object|true"},
    {"accounts_report_of_an_income_and_expense_file",
     "cassa.ac2",
     "return typeof d.accountsReport();",
     "undefined"},
    {"previous_year_object",
     "conti.ac2",
     "var p = d.previousYear(); return p.startPeriod() + '|' + p.accountDescription('1000') + '|'"
     " + typeof d.previousYear(2) + '|' + typeof d.previousYear(0);",
     "2016-01-01|Cash|undefined|undefined"},
    {"previous_year_without_a_file", "cassa.ac2", "return typeof d.previousYear();", "undefined"},
    {"constants",
     "conti.ac2",
     "return [d.ORIGINTYPE_BUDGET, d.OPERATIONTYPE_TRANSACTION, d.ACCOUNTTYPE_CC,"
     " d.CONTRAACCOUNTTYPE_MULTIPLEFIRS, d.CONTRAACCOUNTTYPE_VAT].join('|');",
     "2|3|14|2|8"},
    // Journal and VAT
    {"journal_without_arguments_has_every_row",
     "conti.ac2",
     "var t = d.journal(); return t.name + '|' + (t.rowCount > 10);",
     "Journal|true"},
    {"journal_keeps_the_account_type_bits",
     "conti.ac2",
     "var cc = d.journal(0, d.ACCOUNTTYPE_CC); var both = d.journal(0, 3);"
     " var normal = d.journal(d.ORIGINTYPE_CURRENT, d.ACCOUNTTYPE_NORMAL);"
     " return cc.rowCount + '|' + cc.row(0).value('JAccount') + '|'"
     " + (both.rowCount == normal.rowCount + 1) + '|' + d.journal(d.ORIGINTYPE_BUDGET, "
     "d.ACCOUNTTYPE_CC).rowCount;",
     "1|.P1|true|0"},
    {"customer_and_supplier_journal_without_groups_marks_no_row",
     "conti.ac2",
     "var t = d.journalCustomersSuppliers(); var n = 0;"
     " for (var i = 0; i < t.rowCount; i++) if (t.row(i).value('JInvoiceRowCustomerSupplier')) n++;"
     " return [t.name, t.rowCount == d.journal().rowCount, n, typeof d.invoicesCustomers()]"
     ".join('|');",
     "Journal|true|0|object"},
    {"vat_amounts_of_a_transaction",
     "conti.ac2",
     "var v = d.vatAmountsCalc('V8', '108.00');"
     " return [v.vatAmount, v.vatTaxable, v.vatRate, v.vatNotDeductible, v.vatPosted, "
     "v.vatAccount].join('|');",
     "-8.00|100.00|-8.00||-8.00|2200"},
    {"non_deductible_part_adds_up",
     "conti.ac2",
     "var v = d.vatAmountsCalc('M8', '108.00', '50');"
     " return [v.vatAmount, v.vatNotDeductible, v.vatPosted].join('|');",
     "8.00|4.00|4.00"},
    {"vat_amounts_of_an_unknown_code",
     "conti.ac2",
     "return Object.keys(d.vatAmountsCalc('XX', '100')).length;",
     "0"},
    {"vat_amounts_without_vat",
     "cassa.ac2",
     "return Object.keys(d.vatAmountsCalc('V8', '100')).length;",
     "0"},
    {"vat_balance_of_a_pattern_ignores_case",
     "conti.ac2",
     "var b = d.vatCurrentBalance('v*'); return [b.vatAmount, b.vatTaxable, b.rowCount].join('|');",
     "-24.00|-300.00|2"},
    {"vat_balance_has_no_opening",
     "conti.ac2",
     "var b = d.vatCurrentBalance('V8', '2017-06-01'); return [b.vatAmount, b.rowCount].join('|');",
     "|"},
    {"vat_card_holds_only_the_selected_rows",
     "conti.ac2",
     "var t = d.vatCurrentCard('V*'); return t.name + '|' + t.rowCount + '|' + "
     "d.vatCurrentCard('').rowCount;",
     "VatCurrentCard_V*|2|0"},
    {"vat_description",
     "conti.ac2",
     "return [d.vatDescription('V8'), d.vatDescription('XX'), d.vatDescription('V8', "
     "'Nothing')].join('|');",
     "Sales 8%||"},
    {"vat_report",
     "conti.ac2",
     "return typeof d.vatReport() + '|' + typeof d.vatReport('2018-01-01', '2018-12-31');",
     "object|object"},
};

// The suite runs once per table row; a new case needs just a new row there. The generator takes
// the test names from the nome field.
INSTANTIATE_TEST_SUITE_P(Casi,
                         ContiScript,
                         ::testing::ValuesIn(kCasi),
                         korvel::NomiCasi(&CasoScript::nome));

TEST(ContiScriptTabelle, the_customer_journal_has_the_invoice_and_vat_columns_on_both_engines)
{
    // Declared in the test body because a plain TEST has no fixture class; it has to outlive the
    // document opened from it.
    Fixture fixture;
    KorCartella *cartella = fixture.amb.Apri(QStringLiteral("conti.ac2"));
    ASSERT_NE(cartella, nullptr);
    ContDoppia *app = AmbienteFile::App(cartella);
    // Customers: group 11, which holds 1100 with the two sales.
    app->datiBaseConta.parametriClienti.csGruppo = QStringLiteral("11");
    {
        Motori motori(cartella);
        // The script counts the rows marked '1' as customer rows and keeps the dates of the last
        // one found. Expected are four rows, two sales in each of two years. The number of VAT
        // rows is only tested for being above zero, and the last figure counts the cost-centre
        // rows.
        const QString script = QStringLiteral(
            "var t = d.journalCustomersSuppliers(); var n = 0, due = '', vat = 0;"
            " for (var i = 0; i < t.rowCount; i++) { var r = t.row(i);"
            " if (r.value('JVatIsVatOperation')) vat++;"
            " if (r.value('JInvoiceRowCustomerSupplier') == '1') { n++;"
            " due = r.value('JInvoiceDueDate') + ' ' + r.value('JInvoiceIssueDate'); } }"
            " var cc = d.journalCustomersSuppliers(0, d.ACCOUNTTYPE_CC).rowCount;"
            " return [t.name, n, due, vat > 0, cc].join('|');");
        // The settings take the previous year (prev.ac2) by default: the
        // sales of both years, without invoice number, are one invoice of
        // 1100, issued 10 May 2016 and due 30 days later; one cost-centre row
        // a year.
        for (int motore = 0; motore < 2; ++motore)
            EXPECT_EQ(motori.Valuta(motore, script),
                      QStringLiteral("Journal|4|2016-06-09 2016-05-10|true|2"))
                << (motore == 0 ? "QtScript" : "JavaScript");
    }
    // The VAT columns stay asked for on both sides.
    EXPECT_TRUE(app->datiBaseConta.parametriClienti.journalParam.addVatInfo);
    // Checked on the suppliers too, although the script asked for customers and suppliers in one
    // journal and only the customers were given a group.
    EXPECT_TRUE(app->datiBaseConta.parametriFornitori.journalParam.addVatInfo);
    fixture.amb.mgr.RilasciaCartella(cartella, false);
}

// The one place where the engines are expected to differ: the suppliers table starts with a small
// letter on QtScript and a capital on the JavaScript engine. Scripts may compare these names, so
// each spelling is fixed here separately.
TEST(ContiScriptTabelle, the_suppliers_table_names_differ_by_engine)
{
    Fixture fixture;
    KorCartella *cartella = fixture.amb.Apri(QStringLiteral("conti.ac2"));
    ASSERT_NE(cartella, nullptr);
    {
        Motori motori(cartella);
        EXPECT_EQ(motori.Valuta(0, QStringLiteral("return d.invoicesSuppliers().name;")),
                  "journalSuppliers");
        EXPECT_EQ(motori.Valuta(1, QStringLiteral("return d.invoicesSuppliers().name;")),
                  "JournalSuppliers");
        EXPECT_EQ(motori.Valuta(0, QStringLiteral("return d.invoicesCustomers().name;")),
                  "JournalCustomers");
    }
    fixture.amb.mgr.RilasciaCartella(cartella, false);
}

// A previous-year name that leads to a script, through a link or under the
// document's extension, opens nothing.
struct CasoAnno
{
    // Used for the test name, under the same rules as in CasoScript.
    const char *nome;
    // The file name put into the document's settings in place of prev.ac2.
    const char *precedente;
};

class AnnoPrecedenteScript : public ::testing::TestWithParam<CasoAnno>
{};

// Four files are prepared for every case: the same script under two extensions, and a link with
// the document extension to each of them. The parameter then chooses which one is named as the
// previous year.
TEST_P(AnnoPrecedenteScript, opens_nothing)
{
    Fixture fixture;
    const QByteArray script = "function exec() { return 'hello'; }\n";
    for (const char *nome : {"evil.js", "evil.ac2"}) {
        QFile file(fixture.amb.Percorso(QString::fromLatin1(nome)));
        // The handle is local to the loop body, so the file is flushed and closed at the end of
        // each pass, before the links are made and the names are used.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(script);
    }
    // QFile::link is called on the target and takes the name of the link as second argument. The
    // test stops if the link cannot be made, since a missing file would also give undefined and
    // prove nothing.
    ASSERT_TRUE(QFile::link(fixture.amb.Percorso(QStringLiteral("evil.js")),
                            fixture.amb.Percorso(QStringLiteral("link.ac2"))));
    ASSERT_TRUE(QFile::link(fixture.amb.Percorso(QStringLiteral("evil.ac2")),
                            fixture.amb.Percorso(QStringLiteral("link2.ac2"))));

    KorCartella *cartella = fixture.amb.Apri(QStringLiteral("conti.ac2"));
    ASSERT_NE(cartella, nullptr);
    // Changed in the open document only, after loading; conti.ac2 on disk still names prev.ac2.
    qobject_cast<ContBase *>(cartella->GetApplicazione())->datiBaseConta.nomeFileAnnoPrecedente =
        QString::fromUtf8(GetParam().precedente);
    // Counted after conti.ac2 has been opened, so any further document left open by a script
    // raises the number.
    const int aperti = fixture.amb.mgr.GetNumeroCartelle();
    {
        Motori motori(cartella);
        for (int motore = 0; motore < 2; ++motore) {
            EXPECT_EQ(motori.Valuta(motore, QStringLiteral("return typeof d.previousYear();")),
                      "undefined");
            // An undefined result alone would not show that nothing stayed open, so the count is
            // compared after each engine as well.
            EXPECT_EQ(fixture.amb.mgr.GetNumeroCartelle(), aperti);
        }
    }
    fixture.amb.mgr.RilasciaCartella(cartella, false);
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         AnnoPrecedenteScript,
                         ::testing::Values(CasoAnno{"script", "evil.js"},
                                           CasoAnno{"script_named_as_document", "evil.ac2"},
                                           CasoAnno{"link_to_script", "link.ac2"},
                                           CasoAnno{"link_to_disguised_script", "link2.ac2"}),
                         korvel::NomiCasi(&CasoAnno::nome));

// The previous year's document opened for a run goes with the run.
TEST(ContiScriptAnno, the_opened_year_is_released_when_the_run_ends)
{
    // Uses the unchanged conti.ac2, whose previous year prev.ac2 is a real document.
    Fixture fixture;
    KorCartella *cartella = fixture.amb.Apri(QStringLiteral("conti.ac2"));
    ASSERT_NE(cartella, nullptr);
    const int aperti = fixture.amb.mgr.GetNumeroCartelle();
    {
        Motori motori(cartella);
        EXPECT_EQ(motori.Valuta(0, QStringLiteral("return d.previousYear().startPeriod();")),
                  "2016-01-01");
        EXPECT_EQ(motori.Valuta(1, QStringLiteral("return d.previousYear().startPeriod();")),
                  "2016-01-01");
        // Only one more document is open although both engines asked for the year: they share the
        // same opened document.
        EXPECT_EQ(fixture.amb.mgr.GetNumeroCartelle(), aperti + 1);
    }
    // The block has ended and Motori is gone, which must bring the count back while conti.ac2
    // itself is still open.
    EXPECT_EQ(fixture.amb.mgr.GetNumeroCartelle(), aperti);
    fixture.amb.mgr.RilasciaCartella(cartella, false);
}

// The invoices object reads the stored invoices and the next number; a
// document of another application answers as for no invoice.
TEST(InvoicesScript, stored_invoices_and_the_next_number)
{
    ParametriNuovaCartella parametri(contbasetest::T(400, 400));
    KorCartella cartella(parametri);
    // The document is a local object, so the test holds a reference of its own for as long as the
    // engines are given it.
    cartella.AddRef();
    cartella.SetApplicazione(new Invoices(&cartella, &parametri));
    // The table gets just the two columns the test needs: the row identifier, from which the next
    // number is derived, and the JSON text of the invoice.
    KDTabDati *fatture =
        contbasetest::AggiungiTabella(&cartella,
                                      Invoices::ID_TAB_FATTURE,
                                      {BaseColumns::CD_BASE_ROW_ID, FlexColumns::CD_INVOICE_JSON});
    QJSEngine engine;
    auto *korvel = new JsScripts::JsKorvelObject(&engine);
    korvel->setDocument(&cartella);
    const auto valuta = [&engine](const char *script) {
        return engine.evaluate(QString::fromUtf8(script)).toString();
    };
    // With no stored invoice the numbering starts at 1.
    EXPECT_EQ(valuta("Korvel.document.getInvoiceNewId()"), "1");
    // The identifiers leave a gap and include one that is not a number. The next number is the
    // highest numeric one plus one: of 3, 7 and x the answer is 8, so neither the row count nor
    // the text x decides it.
    for (const char *riga : {"3", "7", "x"})
        contbasetest::Aggiungi(&cartella,
                               Invoices::ID_TAB_FATTURE,
                               contbasetest::Riga({{BaseColumns::CD_BASE_ROW_ID, riga},
                                                   {FlexColumns::CD_INVOICE_JSON, "{\"n\":1}"}}));
    ASSERT_EQ(fatture->GetNumeroRighe(), 3);
    EXPECT_EQ(valuta("Korvel.document.getInvoiceNewId()"), "8");
    // The argument is a row index from 0, not an invoice number: 1 is the row with identifier 7.
    // The stored text comes back as it is.
    EXPECT_EQ(valuta("Korvel.document.getInvoice(1)"), "{\"n\":1}");
    // The brackets tell an empty text from undefined, which would read "[undefined]".
    EXPECT_EQ(valuta("'[' + Korvel.document.getInvoice(-1) + ']'"), "[]");
    // Saved past the end: a new row, its number from the JSON.
    EXPECT_EQ(valuta("Korvel.document.saveInvoice(-1, JSON.stringify({document_info: {number: '9'}}))"),
              "3");
    // The returned 3 is the index of the new row, after the existing rows 0 to 2. Its number 9
    // comes from document_info, and the next free number becomes 10.
    EXPECT_EQ(fatture->GetNumeroRighe(), 4);
    EXPECT_EQ(valuta("Korvel.document.getInvoiceNewId()"), "10");
    // The invoice is passed as JSON text and comes back as JSON text, hence the parse: 2 pieces at
    // 5 without VAT give a total of 10.00.
    EXPECT_EQ(valuta("JSON.parse(Korvel.document.calculateInvoice("
                     "'{\"items\":[{\"quantity\":\"2\",\"unit_price\":"
                     "{\"amount_vat_exclusive\":\"5\"}}]}')).billing_info.total_to_pay"),
              "10.00");
    // Detached before the QtScript part starts and before the local document goes out of scope.
    korvel->setDocument(nullptr);

    // The QtScript engine gives the plain document object.
    KorScript qs;
    auto *radice = new ScriptObjects::Korvel(&qs);
    radice->setDocument(&cartella);
    // The property is missing altogether on this engine, even though the document belongs to the
    // invoices application.
    EXPECT_EQ(qs.evaluate(QStringLiteral("typeof Korvel.document.getInvoiceNewId")).toString(),
              "undefined");
    radice->setDocument(nullptr);
}

// Covers the two ways to meet a document without invoices: the invoices object built on it
// directly, and the document object that the engine offers for it.
TEST(InvoicesScript, another_application_has_no_invoices)
{
    contdoppiatest::DocumentoDoppia doc(contbasetest::T(100, 100));
    QJSEngine engine;
    {
        // The invoices object over a document of another application.
        JsScripts::JsDocInvoicesObject oggetto(doc.cartella.get(), QString(), &engine);
        // Undefined here, whereas an index outside the table of a real invoices document gives an
        // empty text.
        EXPECT_TRUE(oggetto.getInvoice(0).isUndefined());
        EXPECT_TRUE(oggetto.getInvoiceNewId().isUndefined());
        // -1 reports that nothing was saved; a successful save returns the row index, which is 0
        // or more.
        EXPECT_EQ(oggetto.saveInvoice(-1, QJSValue(QStringLiteral("{}"))), -1);
        // The text passed in comes back unchanged, without any calculated fields.
        EXPECT_EQ(oggetto.calculateInvoice(QJSValue(QStringLiteral("{}"))).toString(),
                  QStringLiteral("{}"));
    }
    auto *korvel = new JsScripts::JsKorvelObject(&engine);
    korvel->setDocument(doc.cartella.get());
    // Through the engine the script sees a document object without the invoice methods, so a
    // script can test for them with typeof before calling.
    EXPECT_EQ(engine.evaluate(QStringLiteral("typeof Korvel.document.getInvoiceNewId")).toString(),
              "undefined");
    korvel->setDocument(nullptr);
}

} // namespace
