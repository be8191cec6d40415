/*
 * Checks the rows that the information pane shows for VAT codes, items, accounts, segments and
 * transactions. Each test calls one Info method, which appends to an InfoMessages, then flattens
 * the result with Righe and compares it with lines built by R. As whole lists are compared in most
 * tests, the order of the rows is checked along with their texts.
 */
#include "base/services/infomessages.h"
#include "base/services/programshortcuts.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/riferimentoconto.h"
#include "korapp/contbase/tipomovbase.h"
#include "system/cstringnumero.h"
#include "tests/korapp/contbase/docmovimentiprova.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

using movprova::DocMovimenti;

namespace {

constexpr int kConti = ContBase::ID_TAB_CONTI;
constexpr int kIva = ContBase::ID_TAB_CODICIIVA;
constexpr int kItems = ContBase::ID_TAB_ITEMS;

// One pane row as "kind|value|text|amount 1|amount 2|currency|amount 3|amount 4".
QStringList Righe(const InfoMessages &info)
{
    QStringList righe;
    for (const InfoRiga &r : info.GetRighe())
        righe.append(QStringList{QString::number(r.tipo),
                                 r.valore,
                                 r.testo,
                                 r.importo1,
                                 r.importo2,
                                 r.valuta,
                                 r.importo3,
                                 r.importo4}
                         .join(QLatin1Char('|')));
    return righe;
}

// Builds an expected line in the same layout as Righe. Missing amounts are filled with empty texts
// up to five, so a line always has eight parts: two amounts given leave the currency and the last
// two amounts empty.
QString R(int tipo, const QString &valore, const QString &testo, const QStringList &importi = {})
{
    QStringList campi{QString::number(tipo), valore, testo};
    for (int i = 0; i < 5; ++i)
        campi.append(i < importi.size() ? importi.at(i) : QString());
    return campi.join(QLatin1Char('|'));
}

QString Msg(int id)
{
    return ContaMsg(id).GetText();
}

// The tests rely on the row numbers given here: account 2200 is row 0 of the accounts, and V8 is
// row 1 of the VAT codes, after its group G1. Account 9000 carries the value 2 in column 1021,
// which makes it one that must not be used.
class ContBaseInfo : public ::testing::Test
{
protected:
    ContBaseInfo()
    {
        d.Aggiungi(kConti, {{1011, "2200"}, {1012, "VAT due"}, {1025, "-40.00"}, {1035, "-90.00"}});
        d.Aggiungi(kConti, {{1011, "9000"}, {1012, "Closed"}, {1021, "2"}});
        d.Aggiungi(kConti, {{1011, ":A"}, {1012, "North"}});
        d.Aggiungi(kConti, {{1011, "::B"}, {1012, "Shop"}});
        d.Aggiungi(kIva, {{1010, "G1"}, {1012, "Sales codes"}});
        d.Aggiungi(kIva, {{1011, "V8"}, {1012, "Sales 8%"}, {1017, "2200"}, {1013, "G1"}});
    }
    // Runs InfoRigaCodIva for one cell of the VAT code table. The column matters as well as the
    // row, since 1018 brings extra explanations.
    QStringList InfoIva(int riga, int campo)
    {
        InfoMessages info;
        d.App()->InfoRigaCodIva(info, PosizioneCella(kIva, 1, riga, campo, 0));
        return Righe(info);
    }

    DocMovimenti d;
};

struct CasoTipo
{
    const char *nome;
    const char *tipo;
    const char *riga; // empty: none
};

// Column 1018 gives a heading, then the line for the value in the cell, then the account and the
// group of the code.
class ContBaseInfoTipoImporto : public ContBaseInfo, public ::testing::WithParamInterface<CasoTipo>
{};

TEST_P(ContBaseInfoTipoImporto, amount_type_column_is_explained)
{
    const CasoTipo &c = GetParam();
    d.Imposta(kIva, 1, 1018, c.tipo);
    QStringList atteso{
        R(0, QString(), ContaText(ContaText::TXT_IVACOD_SPIEGA_IMPORTOBASEIS).GetText())};
    // A value without a text of its own, such as 3, adds no line; the heading and the account and
    // group lines remain.
    if (*c.riga)
        atteso.append(R(0, QString(), QString::fromUtf8(c.riga)));
    atteso.append(R(0, "2200", "VAT due"));
    atteso.append(R(0, "G1", "Sales codes"));
    EXPECT_EQ(InfoIva(1, 1018), atteso);
}

const CasoTipo kTipi[] = {
    {"empty", "", "0 or null = Transaction amount includes VAT/Sales tax"},
    {"net", "1", "1 = Transaction amount is net of VAT/Sales tax"},
    {"vat", "2", "2 = Transaction amount is VAT/Sales tax amount (VAT 100%)"},
    {"other", "3", ""},
};

INSTANTIATE_TEST_SUITE_P(Tipi,
                         ContBaseInfoTipoImporto,
                         ::testing::ValuesIn(kTipi),
                         korvel::NomiCasi(&CasoTipo::nome));

TEST_F(ContBaseInfo, another_column_of_a_vat_code_row_has_no_explanation)
{
    EXPECT_EQ(InfoIva(1, 1011), (QStringList{R(0, "2200", "VAT due"), R(0, "G1", "Sales codes")}));
}

// The new row repeats V8, uses the closed account 9000 and names a group that does not exist. The
// three problems come first. The account still gets its ordinary line because it exists, while G7
// has nothing to show.
TEST_F(ContBaseInfo, vat_code_row_problems_come_first)
{
    const int riga = d.Aggiungi(kIva, {{1011, "V8"}, {1017, "9000"}, {1013, "G7"}});
    EXPECT_EQ(InfoIva(riga, 1011),
              (QStringList{R(2, "V8", Msg(ContaMsg::CODIVADOPPIO)),
                           R(2, "9000", Msg(ContaMsg::errContoNonUsare)),
                           R(2, "G7", Msg(ContaMsg::errGruppoNonTrovato)),
                           R(0, "9000", "Closed")}));
}

TEST_F(ContBaseInfo, rows_remind_of_a_pending_recheck)
{
    d.Dati().codiciIvaModificati = true;
    d.Aggiungi(kItems, {{1011, "W1"}});
    const QString promemoria =
        ContaMsg(ContaMsg::DEVERICALCOLARETUTTO).Arg(shortcutText(1)).GetText();
    // An empty text is contained in every string, so the check on the next line would prove
    // nothing if the shortcut were empty.
    ASSERT_FALSE(shortcutText(1).isEmpty());
    EXPECT_TRUE(promemoria.contains(shortcutText(1)));
    // Only the first line is compared: the reminder comes before all else. On an empty list
    // value(0) gives an empty string, so the test fails without reading past the end.
    EXPECT_EQ(InfoIva(1, 1011).value(0), R(2, QString(), promemoria));
    InfoMessages info;
    d.App()->InfoRigaItems(info, PosizioneCella(kItems, 1, 0, 1011, 0));
    EXPECT_EQ(Righe(info).value(0), R(2, QString(), promemoria));
}

// W1 is in order and shows its account and VAT code. W2 has both a group and an account, and
// neither 4711 nor V9 exists. Each problem line names the text at fault: the account, the item
// itself for the conflict, and the VAT code.
TEST_F(ContBaseInfo, item_rows_use_the_item_texts)
{
    d.Aggiungi(kItems, {{1011, "W1"}, {1015, "2200"}, {1016, "V8"}});
    d.Aggiungi(kItems, {{1011, "W2"}, {1010, "G2"}, {1015, "4711"}, {1016, "V9"}});
    InfoMessages buono;
    d.App()->InfoRigaItems(buono, PosizioneCella(kItems, 1, 0, 1011, 0));
    EXPECT_EQ(Righe(buono), (QStringList{R(0, "2200", "VAT due"), R(0, "V8", "Sales 8%")}));

    InfoMessages errato;
    d.App()->InfoRigaItems(errato, PosizioneCella(kItems, 1, 1, 1011, 0));
    EXPECT_EQ(
        Righe(errato),
        (QStringList{R(2, "4711", QStringLiteral("Account not found")),
                     R(2, "W2", QStringLiteral("If there's a group there cannot be an account")),
                     R(2, "V9", Msg(ContaMsg::errCodiceIvaNonTrovato))}));
}

// The first amount is that of the row, with the sign taken from negativo: 100.00 becomes -100.00.
// The second, -40.00, is the balance in column 1025 of the account.
TEST_F(ContBaseInfo, account_of_a_row_with_amount_and_balance)
{
    RiferimentoConto ref;
    ref.testo = QStringLiteral("2200");
    ref.riga = 0;
    ref.tipoTabella = kConti;
    ref.importo = QStringLiteral("100.00");
    ref.negativo = true;
    InfoMessages info;
    d.App()->InfoConto(info, PosizioneCella(ContBase::ID_TAB_MOVIMENTI, 1, 0, 1114, 0), ref);
    EXPECT_EQ(Righe(info), QStringList{R(0, "2200", "VAT due", {"-100.00", "-40.00"})});

    RiferimentoConto nonTrovato = ref;
    // The row number decides, not the text: with -1 the pane stays empty although 2200 exists.
    nonTrovato.riga = -1;
    InfoMessages vuoto;
    d.App()->InfoConto(
        vuoto, PosizioneCella(ContBase::ID_TAB_MOVIMENTI, 1, 0, 1114, 0), nonTrovato);
    EXPECT_TRUE(vuoto.GetRighe().empty());
}

// A transaction shows its amount 10, the balance 50, the currency, the currency amount 9 and the
// currency balance 45. On a budget row the 70 of column 1035 takes the place of the 50, and both
// currency amounts stay empty while EUR is still shown.
TEST(ContBaseInfoDivise, budget_rows_show_the_budget_without_currency_amounts)
{
    DocMovimenti d(contbasetest::T(100, 120));
    d.Dati().divisaBase = QStringLiteral("CHF");
    d.Aggiungi(kConti,
               {{1011, "1020"}, {1012, "Bank EUR"}, {1025, "50"}, {1035, "70"}, {1052, "45"}});
    RiferimentoConto ref;
    ref.testo = QStringLiteral("1020");
    ref.riga = 0;
    ref.tipoTabella = kConti;
    ref.testo5 = QStringLiteral("EUR");
    ref.importo = QStringLiteral("10");
    ref.importoDivisa = QStringLiteral("9");
    InfoMessages movimento;
    d.App()->InfoConto(movimento, PosizioneCella(ContBase::ID_TAB_MOVIMENTI, 1, 0, 1351, 0), ref);
    EXPECT_EQ(Righe(movimento),
              QStringList{R(0, "1020", "Bank EUR", {"10", "50", "EUR", "9", "45"})});
    InfoMessages budget;
    d.App()->InfoConto(budget, PosizioneCella(ContBase::ID_TAB_BUDGET, 1, 0, 1351, 0), ref);
    EXPECT_EQ(Righe(budget), QStringList{R(0, "1020", "Bank EUR", {"10", "70", "EUR"})});
}

// The position of the colon gives the level, so 2000::B has an empty first level and B on the
// second. A and B each occur twice but give one line, and :A precedes ::B although ::B is met
// first. Z is not in the accounts table and gives no line.
TEST_F(ContBaseInfo, segments_of_the_accounts_once_each_by_level)
{
    InfoMessages info;
    d.App()->InfoSegmenti(info,
                          QStringList{QStringLiteral("2000::B"),
                                      QStringLiteral("1000:A:B"),
                                      QStringLiteral("2000:A"),
                                      QStringLiteral("3000:Z")});
    EXPECT_EQ(Righe(info), (QStringList{R(0, ":A", "North"), R(0, "::B", "Shop")}));
}

// InfoMovimento reports the flags and does not judge the posting again: the date is filled, yet
// senzaDataConCc still brings the missing date message. The lines of kind 2 come before those of
// kind 1. Seven flags give six lines, so not every flag has a line of its own here.
TEST_F(ContBaseInfo, transaction_problems_by_kind)
{
    TipoMovBase m;
    m.Inizializza(0);
    m.data = QStringLiteral("20260115");
    m.codiceIva = QStringLiteral("V8");
    m.ivaNonUsabile = true;
    m.ivaDatiDiversi = true;
    m.contoIva.testo = QStringLiteral("2200");
    m.ivaCodiceBloccato = true;
    m.cc1.codice = QStringLiteral(".P1");
    m.cc1.errore3 = true;
    m.avvisoApplicazione3 = true;
    m.senzaDataConCc = true;
    m.dopoIlPeriodo = true;
    InfoMessages info;
    d.App()->InfoMovimento(info, m);
    // Formatted by the same function the application uses, so the test does not fix a date layout.
    const QString data = CStringNumero::ConvSNumToDateLongYear(m.data);
    EXPECT_EQ(Righe(info),
              (QStringList{R(2, QString(), Msg(ContaMsg::errNessunaDataRegistrazione)),
                           R(2, "V8", Msg(ContaMsg::errCodiceIvaNonUsare)),
                           R(2, "2200", Msg(ContaMsg::errIvaMaggioreImportoReg)),
                           R(2, ".P1", Msg(ContaMsg::errCC1RegConIvaNonScomponibile)),
                           R(1, "2200", Msg(ContaMsg::wrnContoIvaUsatoAncheNellaReg)),
                           R(1, data, Msg(ContaMsg::errDataSuperioreDataFineConta))}));
}

} // namespace
