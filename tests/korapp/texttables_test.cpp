/*
 * Checks the numbered text tables of several classes: dense ids, unique keys, error flags, help
 * ids, placeholders and translation. One group of parameterised tests walks whole tables through a
 * common function pointer, guided by the row counts and exceptions in kTabelle. A second group
 * compares the single entries of kVoci, character by character, with their key, enumerator value
 * and source text. The remaining tests cover what involves several tables, a split column text, a
 * filled-in argument or the choice of translation context.
 */
#include "base/table/columntexts.h"
#include "korapp/cambi/cambimsg.h"
#include "korapp/cambi/cambitext.h"
#include "korapp/contbase/cassamsg.h"
#include "korapp/contbase/cassatext.h"
#include "korapp/contbase/clientifornitoritext.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/doppiamsg.h"
#include "korapp/contbase/doppiatext.h"
#include "korapp/contbase/report/styletext.h"
#include "korapp/invoices/clientifornitorimsg.h"
#include "system/langmodule.h"
#include "tests/base/table/columncatalogue.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace {

using Riempi = TextDef (*)(int id, int number);

// Gives the text classes one common signature, so that kTabelle can hold a plain function pointer
// per table. The object built here is returned as a TextDef, so the table tests see only what that
// type offers.
template<typename T>
TextDef Riempi_(int id, int number)
{
    return T(id, number);
}

struct Tabella
{
    const char *nome; // also the translation context
    Riempi riempi;
    // Also the first id past the end: with 4 rows, ids 0 to 3 must be filled and id 4 must be
    // empty. A text added to a class needs this count raised.
    int righe;
    bool messaggi;                // error flag on every row but `senzaErrore`
    std::vector<int> senzaErrore; // message rows without the flag
};

const Tabella kTabelle[] = {
    {"ContaText", &Riempi_<ContaText>, 425, false, {}},
    {"ContaMsg", &Riempi_<ContaMsg>, 96, true, {15, 18}},
    {"DoppiaText", &Riempi_<DoppiaText>, 71, false, {}},
    {"DoppiaMsg", &Riempi_<DoppiaMsg>, 53, true, {18, 21}},
    {"CassaText", &Riempi_<CassaText>, 21, false, {}},
    {"StyleText", &Riempi_<StyleText>, 40, false, {}},
    {"CassaMsg", &Riempi_<CassaMsg>, 10, true, {}},
    {"CambiText", &Riempi_<CambiText>, 4, false, {}},
    {"CambiMsg", &Riempi_<CambiMsg>, 8, true, {1}},
    {"ClientiFornitoriText", &Riempi_<ClientiFornitoriText>, 14, false, {}},
    {"ClientiFornitoriMsg", &Riempi_<ClientiFornitoriMsg>, 12, true, {}},
};

// GoogleTest finds this overload through argument-dependent lookup and prints the name; without it
// a failing case would show the raw bytes of the struct.
void PrintTo(const Tabella &t, std::ostream *os)
{
    *os << t.nome;
}

class TabellaTesti : public ::testing::TestWithParam<Tabella>
{};

TEST_P(TabellaTesti, EveryIdHasItsOwnKeyAndText)
{
    const Tabella &t = GetParam();
    QSet<QString> chiavi;
    for (int id = 0; id < t.righe; ++id) {
        const TextDef item = t.riempi(id, -1);
        SCOPED_TRACE(id);
        // The ASSERT checks end the test at once, because key and source are dereferenced further
        // down and an empty text returns null for both.
        ASSERT_FALSE(item.IsEmpty());
        EXPECT_STREQ(item.GetContext(), t.nome);
        ASSERT_NE(item.GetKey(), nullptr);
        ASSERT_NE(item.GetSource(), nullptr);
        EXPECT_NE(item.GetSource()[0], '\0');
        EXPECT_EQ(item.GetComment(), nullptr);
        EXPECT_EQ(item.GetNumber(), -1);
        EXPECT_TRUE(item.GetArguments().isEmpty());
        // No argument was added, so placeholders such as %1 must remain in the program text
        // exactly as in the source.
        EXPECT_EQ(item.GetTextProgramma(), item.GetSourceText());
        const QString chiave = QString::fromLatin1(item.GetKey());
        EXPECT_FALSE(chiavi.contains(chiave)) << "duplicate key " << item.GetKey();
        chiavi.insert(chiave);
    }
    EXPECT_EQ(chiavi.size(), t.righe);
}

TEST_P(TabellaTesti, ErrorFlagOnMessagesOnly)
{
    const Tabella &t = GetParam();
    for (int id = 0; id < t.righe; ++id) {
        const TextDef item = t.riempi(id, -1);
        // True for a message row that is not listed as an exception: in ContaMsg id 15 gives false
        // and id 16 gives true, while in ContaText every id gives false.
        const bool atteso = t.messaggi
                            && std::find(t.senzaErrore.begin(), t.senzaErrore.end(), id)
                                   == t.senzaErrore.end();
        EXPECT_EQ(item.IsErrore(), atteso) << "id " << id << " " << item.GetKey();
        // The help id of a message list entry follows the flag.
        const QString helpId = QString::fromLatin1(t.nome) + QStringLiteral("::")
                               + QString::fromLatin1(item.GetKey());
        // Context and key joined, for unflagged rows too, for example CassaText::CONTI_CONTOCASSA.
        // Only the error help id is empty for those rows.
        EXPECT_EQ(item.GetHelpId(), helpId);
        EXPECT_EQ(item.GetHelpIdErrore(), atteso ? helpId : QString());
    }
}

TEST_P(TabellaTesti, IdOutsideTheTableIsEmpty)
{
    const Tabella &t = GetParam();
    // Probes both ends: -1 lies below the table, righe is the id that a bound check wrong by one
    // would let through, and 100000 lies far beyond.
    for (int id : {-1, t.righe, t.righe + 1, 100000}) {
        const TextDef item = t.riempi(id, -1);
        SCOPED_TRACE(id);
        EXPECT_TRUE(item.IsEmpty());
        EXPECT_EQ(item.GetKey(), nullptr);
        EXPECT_EQ(item.GetSource(), nullptr);
        EXPECT_FALSE(item.IsErrore());
        EXPECT_TRUE(item.GetTextProgramma().isEmpty());
        EXPECT_TRUE(item.GetHelpIdErrore().isEmpty());
    }
}

TEST_P(TabellaTesti, NumberIsPassedThrough)
{
    const Tabella &t = GetParam();
    EXPECT_EQ(t.riempi(0, 3).GetNumber(), 3);
    // An id past the end has no text but must still keep the number it was given.
    EXPECT_EQ(t.riempi(t.righe, 3).GetNumber(), 3);
}

// The member pointer tells NomiCasi which field names a case. GoogleTest needs these names to be
// unique and made of letters, digits and underscores, which binds new rows in kTabelle as well.
INSTANTIATE_TEST_SUITE_P(Tabelle,
                         TabellaTesti,
                         ::testing::ValuesIn(kTabelle),
                         korvel::NomiCasi(&Tabella::nome));

// Entries whose exact text or key is easy to get wrong: blanks, misspellings
// that are stored as XML names, line breaks, texts shared under two keys.
struct Voce
{
    const char *nome; // test name
    TextDef item;
    int idEnum;
    int id;
    const char *chiave;
    const char *testo;
};

// One enumerator name is used three times: to build the text, as its numeric value and, through
// #K, as the expected key. The entry "void" thus expects the key TXT_NON_ASSEGNATO at id 279. If
// an enumerator is renamed, its case fails until the stored key has the same name.
#define VOCE(nome, T, K, id, testo) {nome, T(T::K), T::K, id, #K, testo}

// The texts are expected values and must stay as they are: removing the blank after "Debit A/C" or
// correcting "Calclulated" here makes the case fail.
const Voce kVoci[] = {
    VOCE("budget_table", ContaText, BUDGET_NOMETAB, 2, "Budget;Budget"),
    VOCE("budget_view", ContaText, CONTI_VISTA_BUDGET, 5, "Budget;Budget"),
    VOCE("budget_balances", ContaText, CONTI_VISTA_BUDGET_SALDI, 13,
         "BudgetBalances;Budget Balances"),
    VOCE("misspelt_perc", ContaText, CD_CONTI_IMP_PERIODO_FINEMOV_DIFF_PERC, 43,
         "DifferenceTotalPerc;Total Diff.%;Total period differenc percentagee"),
    VOCE("misspelt_calculated", ContaText, CD_CONTI_IMP_SALDO_CALCOLATO_DIVISA2, 59,
         "BalanceCalculatedCurrency2;Calclulated balance"),
    VOCE("misspelt_partial_vat", ContaText, MOV_NOMEVISTA_IVAPARZ, 71,
         "PatialVat;Partial VAT;Partial VAT/Sales tax"),
    VOCE("blanks_318", ContaText, TXT_IVACOD_SPIEGA_IMPORTOBASEIS, 318,
         "Transaction amount is 0 (or null)=with VAT/Sales tax,  1=without VAT/Sales tax, "
         "2=VAT/Sales tax amount"),
    VOCE("void", ContaText, TXT_NON_ASSEGNATO, 279, "Void"),
    VOCE("void3", ContaText, TXT_NON_ASSEGNATO3, 280, "Void"),
    VOCE("account_not_found", ContaMsg, CONTONONTR, 7, "Account not found"),
    VOCE("err_account_not_found", ContaMsg, errContoNonTrovato, 57, "Account not found"),
    VOCE("vat_not_found", ContaMsg, CODIVANONTROVATO, 0, "VAT/Sales tax code not found"),
    VOCE("err_vat_not_found", ContaMsg, errCodiceIvaNonTrovato, 45,
         "VAT/Sales tax code not found"),
    VOCE("debit_blank", DoppiaText, CD_MOV_CD, 8, "AccountDebit;Debit A/C ;Debit account"),
    VOCE("credit_blank", DoppiaText, CD_MOV_CA, 9, "AccountCredit;Credit A/C ;Credit account"),
    VOCE("selected_blank", DoppiaText, CD_MOV_CONTO_SELECTED, 27,
         "AccountSelected;Acct.Sel.;Account selected "),
    VOCE("loss_two_blanks", DoppiaText, TOT_TEIDUT2DES, 47,
         "Loss(+)  Profit(-) from Profit & Loss Statement"),
    VOCE("lower_case_key", DoppiaText, TXT_F6_CAMBIOAUT, 60,
         "%1 key = calculate exchange rate and amount in basic currency"),
    VOCE("line_break", DoppiaMsg, CAMBI_CISONOSBILANCI, 20,
         "Warning: there are imbalances.\nContinue anyway?"),
    VOCE("cash_account", CassaText, CONTI_CONTOCASSA, 0, "AAAA;Account"),
    VOCE("incompatible_rates", CambiMsg, CAMBINONCOMPATIBILI, 3,
         "This file uses incompatible exchange rates.\nSome calculated amounts can differ from "
         "previous versions of the program.\nYou have to correct the exchange rates manually."),
    VOCE("invoices_table", ClientiFornitoriText, CAPTION_TABFATTURE, 6, "Invoices"),
    VOCE("payment_prefix", ClientiFornitoriText, TXT_DESCRIPTIONPREFIXFORPAYMENT, 10, "Payment %1"),
    VOCE("last_text", ClientiFornitoriText, TXT_OVERALLTOTAL, 13, "Overall total"),
    VOCE("apostrophes", ClientiFornitoriMsg, wrnContoNonAppartieneAlGruppo, 0,
         "The selected account does not belong to any customer's or supplier's group"),
    VOCE("upper_case_key", ClientiFornitoriMsg, ERRORE_FATTURA_DIVERSE_MONETE, 10,
         "The invoice %1 in %2 cannot contain a transaction in %3"),
    VOCE("four_placeholders", ClientiFornitoriMsg, ERRORE_FATTURA_SALDI_CALCOLATI_DIVERSI, 11,
         "Difference found for counterparty %1: calculated total %2, actual balance %3, "
         "difference %4"),
};

#undef VOCE

void PrintTo(const Voce &v, std::ostream *os)
{
    *os << v.nome;
}

class VoceTesti : public ::testing::TestWithParam<Voce>
{};

TEST_P(VoceTesti, KeyIdAndTextAsStored)
{
    const Voce &v = GetParam();
    EXPECT_STREQ(v.item.GetKey(), v.chiave);
    // The id in the table is typed by hand, so an enumerator inserted in the middle shows up here
    // by shifting the values after it. The table tests cannot notice that, as they count through
    // plain numbers.
    EXPECT_EQ(v.idEnum, v.id);
    EXPECT_STREQ(v.item.GetSource(), v.testo);
}

INSTANTIATE_TEST_SUITE_P(Voci,
                         VoceTesti,
                         ::testing::ValuesIn(kVoci),
                         korvel::NomiCasi(&Voce::nome));

TEST(TestiContabili, XmlNameRepeatsAcrossTablesOnly)
{
    // "Description" names a column of three tables; the keys differ.
    QSet<QString> chiavi;
    int trovate = 0;
    for (int id = 0; id < 424; ++id) {
        const ContaText item(id);
        if (ColumnTexts(item, nullptr).nomeXML == QStringLiteral("Description")) {
            ++trovate;
            chiavi.insert(QString::fromLatin1(item.GetKey()));
        }
    }
    // Requiring three hits keeps the comparison below from passing on an empty result, where 0
    // keys would equal 0 rows.
    EXPECT_GE(trovate, 3);
    EXPECT_EQ(chiavi.size(), trovate);
}

TEST(TestiContabili, ColumnSplitKeepsTheHeaderBlank)
{
    // The source "AccountDebit;Debit A/C ;Debit account" is split at the semicolons into XML name,
    // header and description. The pieces are not trimmed, so the header keeps its final blank.
    const ColumnTexts testi(DoppiaText(DoppiaText::CD_MOV_CD), nullptr);
    EXPECT_EQ(testi.nomeXML, QStringLiteral("AccountDebit"));
    EXPECT_EQ(testi.intestazione, QStringLiteral("Debit A/C "));
    EXPECT_EQ(testi.descrizione, QStringLiteral("Debit account"));
}

TEST(TestiContabili, SameKeyInTwoTablesHasTwoHelpIds)
{
    EXPECT_EQ(ContaMsg(ContaMsg::errContoNonTrovato).GetHelpIdErrore(),
              QStringLiteral("ContaMsg::errContoNonTrovato"));
    EXPECT_EQ(CassaMsg(CassaMsg::errContoNonTrovato).GetHelpIdErrore(),
              QStringLiteral("CassaMsg::errContoNonTrovato"));
    // Here one key stands for two different texts, so a key identifies a text only together with
    // its class.
    EXPECT_NE(QString::fromUtf8(DoppiaText(DoppiaText::CD_MOV_CONTO_SELECTED).GetSource()),
              QString::fromUtf8(CassaText(CassaText::CD_MOV_CONTO_SELECTED).GetSource()));
}

TEST(TestiContabili, FivePlaceholdersFilledInOrder)
{
    ContaMsg msg(36);
    // Taken before the first Arg call, so that the expected text is built from the unfilled
    // source.
    const QString sorgente = msg.GetSourceText();
    // All five placeholders must be there beforehand; otherwise a replace below would change
    // nothing and a missing one could go unnoticed.
    for (int n = 1; n <= 5; ++n)
        EXPECT_TRUE(sorgente.contains(QStringLiteral("%") + QString::number(n))) << n;
    msg.Arg(QStringLiteral("A"))
        .Arg(QStringLiteral("B"))
        .Arg(QStringLiteral("C"))
        .Arg(QStringLiteral("D"))
        .Arg(QStringLiteral("E"));
    QString atteso = sorgente;
    // The inserted letters contain no percent sign, so a later replace cannot hit text that an
    // earlier one put in.
    atteso.replace(QStringLiteral("%1"), QStringLiteral("A"))
        .replace(QStringLiteral("%2"), QStringLiteral("B"))
        .replace(QStringLiteral("%3"), QStringLiteral("C"))
        .replace(QStringLiteral("%4"), QStringLiteral("D"))
        .replace(QStringLiteral("%5"), QStringLiteral("E"));
    EXPECT_EQ(msg.GetTextProgramma(), atteso);
}

TEST(TestiClientiFornitori, PaymentDescriptionTakesTheInvoice)
{
    ClientiFornitoriText testo(ClientiFornitoriText::TXT_DESCRIPTIONPREFIXFORPAYMENT);
    testo.Arg(QStringLiteral("A-17"));
    EXPECT_EQ(testo.GetTextProgramma(), QStringLiteral("Payment A-17"));
}

TEST(TestiClientiFornitori, JournalTextsTakeTheDocumentLanguage)
{
    // Catalogue keys join the context and the source text, not the enumerator name. The "Carry
    // forward" entry belongs to ContaText and is there for the last check, which asks for the same
    // source text in another context.
    const LangModule italiano(
        new CatalogueTranslator(
            {{QStringLiteral("ClientiFornitoriText|Opening amount"),
              QStringLiteral("Importo di apertura")},
             {QStringLiteral("ClientiFornitoriText|Payment %1"), QStringLiteral("Pagamento %1")},
             {QStringLiteral("ContaText|Carry forward"), QStringLiteral("Wrong")}}),
        QStringLiteral("test_it.qm"));
    EXPECT_EQ(ClientiFornitoriText(ClientiFornitoriText::TXT_OPENINGAMOUNT).GetText(&italiano),
              QStringLiteral("Importo di apertura"));
    ClientiFornitoriText pagamento(ClientiFornitoriText::TXT_DESCRIPTIONPREFIXFORPAYMENT);
    // The argument is kept apart from the text: "Payment %1" is looked up first, giving "Pagamento
    // %1", and then A-17 is inserted. Filling the source first would mean looking up "Payment
    // A-17", which the catalogue does not have.
    pagamento.Arg(QStringLiteral("A-17"));
    EXPECT_EQ(pagamento.GetText(&italiano), QStringLiteral("Pagamento A-17"));
    // Another context's translation is not taken.
    EXPECT_EQ(ClientiFornitoriText(ClientiFornitoriText::TXT_CARRYFORWARD).GetText(&italiano),
              QStringLiteral("Carry forward"));
}

} // namespace
