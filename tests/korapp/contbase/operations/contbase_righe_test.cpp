/*
 * Feeds rows of the VAT code, item, account and transaction tables to the application's row checks
 * and compares the resulting state and messages with tables of cases. For the first three tables a
 * Compila call reads the row into a record, and a second call turns the marks in that record into
 * messages or into the row's marker, so the order of the two matters. The transaction tests skip
 * the first step and set the marks by hand. The fixture supplies three accounts that the cases
 * refer to by number.
 */
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/tipocontibase.h"
#include "korapp/contbase/tipomovbase.h"
#include "korapp/contbase/tiporigacodiva.h"
#include "korapp/contbase/tiporigaitems.h"
#include "system/cstringnumero.h"
#include "tests/korapp/contbase/docmovimentiprova.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

using movprova::Campi;
using movprova::DocMovimenti;

namespace {

constexpr int kConti = ContBase::ID_TAB_CONTI;
constexpr int kMov = ContBase::ID_TAB_MOVIMENTI;
constexpr int kIva = ContBase::ID_TAB_CODICIIVA;
constexpr int kItems = ContBase::ID_TAB_ITEMS;

// A message as DocMovimenti::Messaggi lists it.
QString M(int colonna, int id, const char *valore = "")
{
    // The two texts go into one arg call, which fills both places in a single pass, so a percent
    // sign inside a message text is not taken for a place marker. Without a value the result ends
    // in a colon.
    return QStringLiteral("%1:%2:%3")
        .arg(colonna)
        .arg(ContaMsg(id).GetText(), QString::fromUtf8(valore));
}

class ContBaseRighe : public ::testing::Test
{
protected:
    // The accounts behind the case tables: 2200 is in the basic currency, 9000 is the disabled one
    // and 2300 is in another currency. Changing one of them changes the outcome of cases that only
    // name its number.
    ContBaseRighe()
    {
        d.Aggiungi(kConti, {{1011, "2200"}, {1050, "CHF"}});
        d.Aggiungi(kConti, {{1011, "9000"}, {1021, "2"}});
        d.Aggiungi(kConti, {{1011, "2300"}, {1050, "EUR"}});
        d.Dati().divisaBase = QStringLiteral("CHF");
    }

    // Checks a VAT-code row of the table and raises its messages.
    int CodIva(int riga)
    {
        // The state is read after both calls. The checks are EXPECT because gtest's ASSERT macros
        // return without a value and do not compile in a function that returns int.
        TipoRigaCodIva r;
        TipoRiga dati;
        d.Tabella(kIva)->GetRiga(riga, dati);
        EXPECT_TRUE(d.App()->CompilaRigaCodIva(riga, dati, &r));
        EXPECT_TRUE(d.App()->MessaggiRigaCodIva(r));
        return r.stato;
    }
    // The same two steps as CodIva, for a row of the items table.
    int Item(int riga)
    {
        TipoRigaItems r;
        TipoRiga dati;
        d.Tabella(kItems)->GetRiga(riga, dati);
        EXPECT_TRUE(d.App()->CompilaRigaItems(riga, dati, &r));
        EXPECT_TRUE(d.App()->MessaggiRigaItems(r));
        return r.stato;
    }

    DocMovimenti d;
};

struct CasoCodIva
{
    const char *nome;
    Campi campi;
    // State of the row after the check: 0 for a row without errors, 2 for a marked one.
    int stato;
    QStringList messaggi;
};

class ContBaseRigaCodIva : public ContBaseRighe, public ::testing::WithParamInterface<CasoCodIva>
{};

// The rows DUP and G1 come first, so that the row under test can collide with them or refer to
// them. Only the last row is checked, so duplicate_code expects one message although two rows hold
// DUP. The whole list is compared, so an additional message fails the case too.
TEST_P(ContBaseRigaCodIva, marks_and_messages)
{
    const CasoCodIva &c = GetParam();
    d.Aggiungi(kIva, {{1011, "DUP"}});
    d.Aggiungi(kIva, {{1010, "G1"}});
    const int riga = d.Aggiungi(kIva, c.campi);
    EXPECT_EQ(CodIva(riga), c.stato);
    EXPECT_EQ(d.Messaggi(), c.messaggi);
}

// In account_not_found the cell holds 4711:A but the message names 4711 alone, without the
// segment. An account in square brackets is not looked up: [4711] passes although no such account
// exists. When a group is its own parent, as G2 in both 1010 and 1013, the message sits on 1010,
// not on 1013.
const CasoCodIva kCodIva[] = {
    {"fine", {{1011, "V"}, {1017, "2200"}, {1013, "G1"}}, 0, {}},
    {"bracketed_account", {{1011, "V"}, {1017, "[4711]"}}, 0, {}},
    {"account_not_found", {{1011, "V"}, {1017, "4711:A"}}, 2, {M(1017, 58, "4711")}},
    {"account_disabled", {{1011, "V"}, {1017, "9000"}}, 2, {M(1017, 59, "9000")}},
    // No foreign currencies in this document: the currency is not compared.
    {"account_in_other_currency", {{1011, "V"}, {1017, "2300"}}, 0, {}},
    {"duplicate_code", {{1011, "DUP"}}, 2, {M(1011, 1, "DUP")}},
    {"group_and_code", {{1011, "V"}, {1010, "G2"}}, 2, {M(1011, 56, "V")}},
    {"gr_not_found", {{1011, "V"}, {1013, "G9"}}, 2, {M(1013, 53, "G9")}},
    {"gr_is_own_group", {{1010, "G2"}, {1013, "G2"}}, 2, {M(1010, 54, "G2")}},
    {"duplicate_group", {{1010, "G1"}}, 2, {M(1010, 52, "G1")}},
};

INSTANTIATE_TEST_SUITE_P(Righe,
                         ContBaseRigaCodIva,
                         ::testing::ValuesIn(kCodIva),
                         korvel::NomiCasi(&CasoCodIva::nome));

// The counterpart of account_in_other_currency: with this file type the same account 2300 in EUR
// is an error, because the basic currency is CHF. The second row uses 2200 in CHF and must stay at
// state 0, so the list holds a single message.
TEST(ContBaseRigaCodIvaDivise, vat_account_outside_the_basic_currency)
{
    DocMovimenti d(contbasetest::T(100, 130));
    d.Dati().divisaBase = QStringLiteral("CHF");
    d.Aggiungi(kConti, {{1011, "2300"}, {1050, "EUR"}});
    d.Aggiungi(kConti, {{1011, "2200"}, {1050, "CHF"}});
    const int riga = d.Aggiungi(kIva, {{1011, "V"}, {1017, "2300"}});
    d.Aggiungi(kIva, {{1011, "W"}, {1017, "2200"}});
    for (const int r : {riga, riga + 1}) {
        TipoRigaCodIva record;
        TipoRiga dati;
        d.Tabella(kIva)->GetRiga(r, dati);
        ASSERT_TRUE(d.App()->CompilaRigaCodIva(r, dati, &record));
        d.App()->MessaggiRigaCodIva(record);
        EXPECT_EQ(record.stato, r == riga ? 2 : 0);
        // The record carries the currency of the account it found, also when that currency is the
        // wrong one.
        EXPECT_EQ(record.divisaConto, r == riga ? "EUR" : "CHF");
    }
    EXPECT_EQ(d.Messaggi(), QStringList{M(1017, 79, "2300")});
}

// Each row is checked on its own and finds the other one, so the same text appears twice, once for
// each row.
TEST_F(ContBaseRighe, duplicate_vat_codes_are_both_reported)
{
    d.Aggiungi(kIva, {{1011, "V"}});
    d.Aggiungi(kIva, {{1011, "V"}});
    EXPECT_EQ(CodIva(0), 2);
    EXPECT_EQ(CodIva(1), 2);
    EXPECT_EQ(d.Messaggi(), (QStringList{M(1011, 1, "V"), M(1011, 1, "V")}));
}

// Checking a row again replaces its earlier messages. Account 4711 leaves one message; once the
// cell holds 2200 the second check brings the state back to 0 and the list is empty.
TEST_F(ContBaseRighe, a_corrected_row_leaves_no_message_behind)
{
    d.Aggiungi(kIva, {{1011, "V"}, {1017, "4711"}});
    EXPECT_EQ(CodIva(0), 2);
    EXPECT_EQ(d.Messaggi().size(), 1);
    d.Imposta(kIva, 0, 1017, "2200");
    EXPECT_EQ(CodIva(0), 0);
    EXPECT_EQ(d.Messaggi(), QStringList());
}

// Without the table both steps must answer false, even for an empty row and a record that nothing
// has filled.
TEST(ContBaseRigheSenzaTabelle, checks_answer_false_without_their_table)
{
    contbasetest::DocumentoProva doc(contbasetest::T(100, 100), {});
    TipoRigaCodIva iva;
    TipoRigaItems item;
    EXPECT_FALSE(doc.app->CompilaRigaCodIva(0, TipoRiga(), &iva));
    EXPECT_FALSE(doc.app->CompilaRigaItems(0, TipoRiga(), &item));
    EXPECT_FALSE(doc.app->MessaggiRigaItems(item));
    EXPECT_FALSE(doc.app->MessaggiRigaCodIva(iva));
}

struct CasoItem
{
    const char *nome;
    Campi campi;
    // Not tied to the messages: an unknown account is reported but leaves the state at 0.
    int stato;
    QStringList messaggi;
};

class ContBaseRigaItem : public ContBaseRighe, public ::testing::WithParamInterface<CasoItem>
{};

// V8 is added as a VAT code because the fine case refers to it; V9 is in no row and so gives
// vat_code_not_found.
TEST_P(ContBaseRigaItem, marks_and_messages)
{
    const CasoItem &c = GetParam();
    d.Aggiungi(kIva, {{1011, "V8"}});
    d.Aggiungi(kItems, {{1011, "DUP"}});
    d.Aggiungi(kItems, {{1010, "G1"}});
    const int riga = d.Aggiungi(kItems, c.campi);
    EXPECT_EQ(Item(riga), c.stato);
    EXPECT_EQ(d.Messaggi(), c.messaggi);
}

// An unknown account weighs less here than in a VAT code row: 4711 gives message 57 and state 0,
// where the VAT code table gives 58 and state 2. A disabled account, 9000, marks the row with 2 in
// both tables.
const CasoItem kItemsCasi[] = {
    {"fine", {{1011, "W"}, {1015, "2200"}, {1016, "V8"}, {1013, "G1"}}, 0, {}},
    // The item's account is an account: the item texts, not the VAT ones.
    {"account_not_found", {{1011, "W"}, {1015, "4711"}}, 0, {M(1015, 57, "4711")}},
    {"account_disabled", {{1011, "W"}, {1015, "9000"}}, 2, {M(1015, 59, "9000")}},
    {"bracketed_account", {{1011, "W"}, {1015, "[4711]"}}, 0, {}},
    {"vat_code_not_found", {{1011, "W"}, {1016, "V9"}}, 2, {M(1016, 45, "V9")}},
    {"duplicate_item", {{1011, "DUP"}}, 2, {M(1011, 1, "DUP")}},
    // A group or an item, as a VAT-code row is a group or a code.
    {"group_and_item", {{1011, "W"}, {1010, "G2"}}, 2, {M(1011, 55, "W")}},
    {"gr_not_found", {{1011, "W"}, {1013, "G9"}}, 2, {M(1013, 53, "G9")}},
    {"duplicate_group", {{1010, "G1"}}, 2, {M(1010, 52, "G1")}},
};

INSTANTIATE_TEST_SUITE_P(Righe,
                         ContBaseRigaItem,
                         ::testing::ValuesIn(kItemsCasi),
                         korvel::NomiCasi(&CasoItem::nome));

// M takes its expected texts from ContaMsg itself, so the other tests would still pass if a text
// changed. These two are therefore compared with literals.
TEST_F(ContBaseRighe, item_account_message_has_the_account_text)
{
    EXPECT_EQ(ContaMsg(ContaMsg::errContoNonTrovato).GetText(), "Account not found");
    EXPECT_EQ(ContaMsg(ContaMsg::errContoENomeGruppo).GetText(),
              "If there's a group there cannot be an account");
}

struct CasoConto
{
    const char *nome;
    Campi campi;
    // Whether the document treats the minus sign as a separator of segments; it decides if a minus
    // may stand in an account id.
    bool segnoMeno;
    int marcatore;
};

class ContBaseRigaConto : public ContBaseRighe, public ::testing::WithParamInterface<CasoConto>
{};

// The setting is stored before the row is read, since the check of the id depends on it.
// CompilaRigaConto finds the errors and SegnaErroreRigaConto puts them into valoreApplicazione as
// one marker, whatever their kind; messages are not looked at here.
TEST_P(ContBaseRigaConto, error_marks_set_the_marker)
{
    const CasoConto &c = GetParam();
    d.Dati().usaSegnoMenoComeSeparatoreSegmenti = c.segnoMeno;
    d.Aggiungi(kConti, {{1010, "G1"}});
    const int riga = d.Aggiungi(kConti, c.campi);
    TipoRiga dati;
    d.Tabella(kConti)->GetRiga(riga, dati);
    TipoContiBase r;
    ASSERT_TRUE(d.App()->CompilaRigaConto(d.Tabella(kConti), riga, dati, &r));
    EXPECT_TRUE(d.App()->SegnaErroreRigaConto(&r));
    EXPECT_EQ(r.riga, riga);
    EXPECT_EQ(r.valoreApplicazione, c.marcatore);
}

// The id 1000-01 gives 0 or 2 depending only on segnoMeno. An opening amount needs an account or a
// group: 10 in column 1024 alone gives 2, but beside group G2 it gives 0.
const CasoConto kConto[] = {
    {"fine", {{1011, "3000"}, {1014, "G1"}, {1024, "10"}}, false, 0},
    {"minus_in_id", {{1011, "1000-01"}}, false, 0},
    {"minus_in_id_as_separator", {{1011, "1000-01"}}, true, 2},
    {"wildcard_in_id", {{1011, "10*"}}, false, 2},
    {"wildcard_in_group", {{1010, "G?"}}, false, 2},
    {"opening_without_account", {{1024, "10"}}, false, 2},
    {"opening_of_a_group", {{1010, "G2"}, {1024, "10"}}, false, 0},
    {"group_and_account", {{1010, "G2"}, {1011, "3000"}}, false, 2},
    {"duplicate_account", {{1011, "2200"}}, false, 2},
    {"duplicate_group", {{1010, "G1"}}, false, 2},
    {"gr_not_found", {{1011, "3000"}, {1014, "G9"}}, false, 2},
    {"gr_is_own_group", {{1010, "G2"}, {1014, "G2"}}, false, 2},
};

INSTANTIATE_TEST_SUITE_P(Righe,
                         ContBaseRigaConto,
                         ::testing::ValuesIn(kConto),
                         korvel::NomiCasi(&CasoConto::nome));

// Sets many marks on one record at once, to fix the order of the messages and which of them
// suppress others. The order of the assignments has no bearing on the result.
TEST_F(ContBaseRighe, transaction_messages_in_their_order)
{
    TipoMovBase m;
    m.Inizializza(0);
    m.data = QStringLiteral("20251231");
    m.codiceIva = QStringLiteral("V");
    m.ivaNonUsabile = true;
    m.ivaDatiDiversi = true; // not reported beside an unusable code
    m.contoIva.testo = QStringLiteral("[2200]");
    m.contoIva.nonTrovato = true;
    m.ivaCodiceBloccato = true;
    m.contoIva.erroreSegmenti = true;
    // The wrong segments end up in one message, joined by a space.
    m.contoIva.segmentiErrati = QStringList{QStringLiteral(":A"), QStringLiteral("::B")};
    m.item.codice = QStringLiteral("W9");
    m.item.nonTrovato = true;
    m.cc2.codice = QStringLiteral(",P2");
    m.cc2.errore3 = true;
    m.cc2.errore2 = true;
    m.cc2.nonTrovato = true;
    m.avvisoApplicazione1 = true;
    m.avvisoApplicazione3 = true;
    m.percCcPresente = true;
    m.percCcConTipoImporto = true;
    m.ccSegnoMeno = true;
    m.primaDelPeriodo = true;
    m.dataBloccata = true;
    EXPECT_TRUE(d.App()->MessaggiRigaMovimento(d.Tabella(kMov), m));
    // The message shows the date in display form, so the expected value goes through the same
    // conversion. The local variable keeps the bytes alive while the list below reads them through
    // constData.
    const QByteArray data = CStringNumero::ConvSNumToDateLongYear(m.data).toUtf8();
    EXPECT_EQ(d.Messaggi(),
              (QStringList{M(1010, 65),
                           M(1113, 50),
                           M(1111, 46, "V"),
                           M(1114, 58, "[2200]"),
                           M(1111, 80),
                           M(1111, 81, ":A ::B"),
                           M(1038, 48, "W9"),
                           // Reported before the currency error, as the pane shows them.
                           M(1021, 91, ",P2"),
                           M(1021, 87, ",P2"),
                           M(1021, 61, ",P2"),
                           M(1115, 82),
                           M(0, 84),
                           M(1113, 85),
                           M(0, 89),
                           M(1010, 63, data.constData())}));

    // Checked again without problems: the row's messages are gone.
    TipoMovBase corretto;
    // Must be row 0 again, because messages belong to a row.
    corretto.Inizializza(0);
    d.App()->MessaggiRigaMovimento(d.Tabella(kMov), corretto);
    EXPECT_EQ(d.Messaggi(), QStringList());
}

// Here ivaDatiDiversi stands without ivaNonUsabile, so message 47 does appear. The row number
// given to Inizializza, 2, must reach every message.
TEST_F(ContBaseRighe, transaction_messages_kinds)
{
    TipoMovBase m;
    m.Inizializza(2);
    m.senzaDataConCc = true;
    m.ivaDatiDiversi = true;
    m.codiceIva = QStringLiteral("V");
    m.cc1.codice = QStringLiteral(".P1");
    m.cc1.errore3 = true;
    m.avvisoApplicazione2 = true;
    d.App()->MessaggiRigaMovimento(d.Tabella(kMov), m);
    QList<int> tipi;
    QList<int> righe;
    // Messaggi gives neither kind nor row, so both are read from the message manager.
    for (qulonglong id : d.msgMgr.GetListaMessaggi()) {
        tipi.append(d.msgMgr.GetMessaggio(id).tipo);
        righe.append(d.msgMgr.GetMessaggio(id).riga);
    }
    EXPECT_EQ(d.Messaggi(),
              (QStringList{M(1010, 66), M(1111, 47, "V"), M(1020, 90, ".P1"), M(1115, 83)}));
    // The first three are of kind 3; the one raised by avvisoApplicazione2 is of kind 2.
    EXPECT_EQ(tipi, (QList<int>{3, 3, 3, 2}));
    EXPECT_EQ(righe, (QList<int>{2, 2, 2, 2}));
}

} // namespace
