/*
 * Exercises the cell command behind EseguiMacro in double-entry, income and expense, cash book,
 * budget, multi-currency and invoice documents. A test builds a document in memory, adds rows as
 * column number and text pairs, runs the command on a cell and compares the stored texts. Most
 * runs go through EseguiComando, which recalculates the rows, takes a snapshot, runs the macro and
 * then checks undo and redo, so the tests themselves only look at the resulting cells. After a
 * success the document is left in the redone state, and later steps of a test build on it. Simple
 * cases sit in tables run by parameterized tests; pastes of recurring transactions, the previous
 * year's file and currencies have tests of their own.
 */
#include "base/document/korcartella.h"
#include "base/document/storiaundo.h"
#include "base/services/programshortcuts.h"
#include "base/table/strueseguimacro.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "system/apptext.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

using contbasetest::Riga;
using contbasetest::T;
using contdoppiatest::DocumentoDoppia;
using contdoppiatest::StrumentiProva;

// An empty literal gives an empty string, and Qt treats null and empty strings as equal, so U("")
// also matches a field that was never set.
QString U(const char *testo)
{
    return QString::fromUtf8(testo);
}

constexpr int CONTI = ContBase::ID_TAB_CONTI;
constexpr int MOV = ContBase::ID_TAB_MOVIMENTI;

// Column numbers are only meaningful together with a table: 1011 is C_ID in the accounts and M_DOC
// in the transactions. Always pass the matching table id with them.
constexpr int C_ID = 1011;
constexpr int C_APERTURA = 1024;
constexpr int M_DATA = 1010;
constexpr int M_DOC = 1011;
constexpr int M_DES = 1012;
constexpr int M_DATADOC = 1015;
constexpr int M_DOCFATTURA = 1031;
constexpr int M_DARE = 1350;
constexpr int M_AVERE = 1351;
constexpr int M_IMPORTO = 1352;
constexpr int M_CODIVA = 1111;

using Campi = std::initializer_list<std::pair<int, const char *>>;

// Each row's fields as "ncd=value" joined by ';'.
QStringList RigheTabella(const KDTabDati *tabella)
{
    // A row without fields still adds an empty string, so comparing two results also detects a row
    // that was added or removed, not only changed cells.
    QStringList righe;
    const RigaList &lista = tabella->GetRighe();
    for (int i = 0; i < lista.Count(); ++i) {
        QStringList campi;
        // Values are taken as stored text in stored order. A cell going from "100.0" to "100.00"
        // therefore counts as a change, which is what an exact undo check needs.
        for (const ContCampo::Voce &voce : lista.At(i).campiDati.Voci())
            campi << QString::number(voce.colonna) + QLatin1Char('=') + voce.testo;
        righe << campi.join(QLatin1Char(';'));
    }
    return righe;
}

// Runs F6 and checks the undo contract: one step on success that gives the
// rows back exactly, no step and no change on failure.
bool EseguiComando(KorCartella *cartella, ContBase *app, StruEseguiMacro &macro)
{
    // The table named by the macro must exist in the document. The checks here are EXPECT_ and not
    // ASSERT_, because the fatal form only compiles in functions returning void and this one has
    // to hand the outcome back.
    StoriaUndo *storia = cartella->GetStoriaUndo();
    EXPECT_TRUE(storia->IsAbilitato());
    KDTabDati *tabella = cartella->GetDataUnit(macro.idTabella);
    // Rows added by the fixture get their computed fields first.
    for (int i = 0; i < tabella->GetRighe().Count(); ++i)
        app->RicalcolaRiga(PosizioneCella(macro.idTabella,
                                          RigaList::IdListaBase,
                                          i,
                                          PosizioneCella::CAMPO_RIGA_SOSTITUITA,
                                          PosizioneCella::OP_MODIFICA_CELLA));
    // The step count and the snapshot come after the recalculation. Taken earlier, computed fields
    // filled in by RicalcolaRiga would look like changes made by the command, and a refused
    // command would seem to have touched the rows.
    const int passi = storia->GetNumeroUndo();
    const QStringList prima = RigheTabella(tabella);
    const bool fatto = app->EseguiMacro(macro);
    // A refused command has nothing to undo, so the function stops here; calling Annulla would
    // take back some earlier step of the test.
    if (!fatto) {
        EXPECT_EQ(storia->GetNumeroUndo(), passi);
        EXPECT_EQ(RigheTabella(tabella), prima);
        return false;
    }
    // Exactly one more step: a paste that recorded the insertion and the field changes separately
    // would give passi + 2, and the single Annulla below would restore only half of it.
    EXPECT_EQ(storia->GetNumeroUndo(), passi + 1);
    const QStringList dopo = RigheTabella(tabella);
    EXPECT_TRUE(storia->Annulla());
    EXPECT_EQ(RigheTabella(tabella), prima);
    // Redo is both a check and a clean-up: it leaves the rows as the command made them, so the
    // caller can read the result and run another command on top.
    EXPECT_TRUE(storia->Ripeti());
    EXPECT_EQ(RigheTabella(tabella), dopo);
    return true;
}

// The macro lives only inside this overload. A test that sets further inputs, such as the
// suggestion text, or reads outputs, such as rigaDestinazione, builds its own macro and calls the
// overload above.
bool EseguiComando(
    KorCartella *cartella, ContBase *app, int idTabella, int riga, int campo, const char *testo)
{
    StruEseguiMacro macro(idTabella, riga, campo, U(testo));
    return EseguiComando(cartella, app, macro);
}

// A VAT double-entry document with V8 (8 %, amounts include VAT) and N8
// (8 %, amounts net of VAT).
struct Documento : DocumentoDoppia
{
    Documento()
        : DocumentoDoppia(T(100, 110))
    {
        ImpostaDivisaBase(U("EUR"));
        Aggiungi(ContBase::ID_TAB_CODICIIVA, Riga({{1011, "V8"}, {1016, "8"}, {1017, "2200"}}));
        // Differs from V8 only by field 1018, which makes the command take the tax out of an
        // amount instead of adding it: V8 turns 100.00 into 108.00, N8 turns 108.00 into 100.00.
        Aggiungi(ContBase::ID_TAB_CODICIIVA,
                 Riga({{1011, "N8"}, {1016, "8"}, {1017, "2200"}, {1018, "1"}}));
        // 2200 is the account both VAT codes name in 1017; 1000 and 6000 are the ones the
        // transactions use.
        for (const char *conto : {"1000", "2200", "6000"})
            Aggiungi(CONTI, Riga({{C_ID, conto}}));
    }

    QStringList Righe(int idTabella) const { return RigheTabella(Tabella(idTabella)); }

    // Loads the recurring transactions that a code typed in M_DOC pastes from.
    void Ricorrenti(std::initializer_list<Campi> righe)
    {
        RigaList lista;
        for (const Campi &campi : righe)
            lista.AppendRiga(Riga(campi), true);
        // SetRigaList receives nothing but the list, so the id has to be set before the call to
        // tell the templates from the table's ordinary rows.
        lista.idLista = RigaList::IdListaTemplates;
        Tabella(MOV)->SetRigaList(lista);
    }
};

bool Esegui(Documento &doc, int idTabella, int riga, int campo, const char *testo)
{
    return EseguiComando(doc.cartella.get(), doc.app, idTabella, riga, campo, testo);
}

struct CasoComando
{
    const char *nome;
    // Must not be empty: the index of the last added row is where the command runs, and the rows
    // before it serve as the material it looks at.
    std::initializer_list<Campi> righe; // transactions; the command runs on the last
    int campo;
    const char *testo;
    // When false, atteso holds the value the cell must still have after the refusal.
    bool fatto;
    // May differ from campo, because a command can change other cells of the row: a VAT code typed
    // in M_CODIVA is checked through M_IMPORTO in one case and through M_CODIVA in another.
    int campoAtteso;
    const char *atteso;
};

class ContBaseComando : public ::testing::TestWithParam<CasoComando>
{};

// The cases fix how a value is derived. An empty date takes the day after the row above, 20170310
// to 20170311, or after its own value, 20171231 to 20180101. A document number continues the
// nearest series above, so A7 followed by B2 gives B3, and F9 gives F10. A description matches by
// its beginning without regard to case, and the smallest match wins: "RENT" picks "Rent April"
// over "Rent May".
TEST_P(ContBaseComando, command_changes_the_cell_in_one_step)
{
    const CasoComando &c = GetParam();
    Documento doc;
    int r = -1;
    for (const Campi &campi : c.righe)
        r = doc.Aggiungi(MOV, Riga(campi));
    // Esegui also verifies the undo step or, for a refusal, that the whole table is unchanged; the
    // line below adds the one cell of interest.
    EXPECT_EQ(Esegui(doc, MOV, r, c.campo, c.testo), c.fatto);
    EXPECT_EQ(doc.Campo(MOV, r, c.campoAtteso), U(c.atteso));
}

// A namespace-scope table, so that the rows' initializer lists live as long as the cases.
const CasoComando kCasiComando[] = {
    CasoComando{"date_day_after_the_row_above",
                {{{M_DATA, "20170310"}}, {{M_DES, "x"}}},
                M_DATA,
                "",
                true,
                M_DATA,
                "20170311"},
    CasoComando{"date_own_value", {{{M_DATA, "20171231"}}}, M_DATA, "", true, M_DATA, "20180101"},
    CasoComando{"date_document_copies_date",
                {{{M_DATA, "20170310"}, {M_DATADOC, "20160101"}}},
                M_DATADOC,
                "",
                true,
                M_DATADOC,
                "20170310"},
    CasoComando{"doc_next_of_the_series_above",
                {{{M_DOC, "A7"}}, {{M_DOC, "B2"}}, {{M_DES, "x"}}},
                M_DOC,
                "",
                true,
                M_DOC,
                "B3"},
    CasoComando{
        "doc_typed_prefix", {{{M_DOC, "A7"}}, {{M_DES, "x"}}}, M_DOC, "", true, M_DOC, "A8"},
    CasoComando{"doc_empty_column_gives_1", {{{M_DES, "x"}}}, M_DOC, "", true, M_DOC, "1"},
    CasoComando{"invoice_progressive",
                {{{M_DOCFATTURA, "F9"}}, {{M_DES, "x"}}},
                M_DOCFATTURA,
                "",
                true,
                M_DOCFATTURA,
                "F10"},
    CasoComando{"vat_added_to_100_at_8_percent",
                {{{M_DARE, "6000"}, {M_AVERE, "1000"}, {M_IMPORTO, "100.00"}}},
                M_CODIVA,
                "v8",
                true,
                M_IMPORTO,
                "108.00"},
    CasoComando{"vat_code_written_upper_case",
                {{{M_DARE, "6000"}, {M_AVERE, "1000"}, {M_IMPORTO, "100.00"}}},
                M_CODIVA,
                "v8",
                true,
                M_CODIVA,
                "V8"},
    CasoComando{"vat_on_a_negative_amount_stays_negative",
                {{{M_DARE, "6000"}, {M_AVERE, "1000"}, {M_IMPORTO, "-100.00"}}},
                M_CODIVA,
                "V8",
                true,
                M_IMPORTO,
                "-108.00"},
    CasoComando{"vat_removed_for_net_amounts",
                {{{M_DARE, "6000"}, {M_AVERE, "1000"}, {M_IMPORTO, "108.00"}}},
                M_CODIVA,
                "N8",
                true,
                M_IMPORTO,
                "100.00"},
    // Nothing typed: the row's own code is applied and kept.
    CasoComando{"vat_empty_input_applies_the_row_code",
                {{{M_DARE, "6000"}, {M_AVERE, "1000"}, {M_IMPORTO, "100.00"}, {M_CODIVA, "V8"}}},
                M_CODIVA,
                "",
                true,
                M_IMPORTO,
                "108.00"},
    CasoComando{"vat_empty_input_keeps_the_row_code",
                {{{M_DARE, "6000"}, {M_AVERE, "1000"}, {M_IMPORTO, "100.00"}, {M_CODIVA, "V8"}}},
                M_CODIVA,
                "",
                true,
                M_CODIVA,
                "V8"},
    CasoComando{
        "vat_without_amount_fails", {{{M_DARE, "6000"}}}, M_CODIVA, "V8", false, M_CODIVA, ""},
    CasoComando{"vat_unknown_code_fails",
                {{{M_IMPORTO, "100.00"}}},
                M_CODIVA,
                "XX",
                false,
                M_IMPORTO,
                "100.00"},
    CasoComando{"similar_row_copied",
                {{{M_DES, "Rent May"}, {M_DARE, "6000"}, {M_AVERE, "1000"}, {M_IMPORTO, "500.00"}},
                 {{M_DES, "Rent"}, {M_DARE, "6000"}, {M_AVERE, "1000"}, {M_IMPORTO, "400.00"}},
                 {{M_DATA, "20170311"}}},
                M_DES,
                "rent",
                true,
                M_IMPORTO,
                "400.00"},
    CasoComando{"similar_row_smallest_description",
                {{{M_DES, "Rent May"}}, {{M_DES, "Rent April"}}, {{M_DATA, "20170311"}}},
                M_DES,
                "RENT",
                true,
                M_DES,
                "Rent April"},
    CasoComando{"similar_row_keeps_the_amount",
                {{{M_DES, "Rent"}, {M_IMPORTO, "500.00"}}, {{M_IMPORTO, "1.00"}}},
                M_DES,
                "Re",
                true,
                M_IMPORTO,
                "1.00"},
    CasoComando{"similar_row_not_found",
                {{{M_DES, "Rent"}}, {{M_DATA, "20170311"}}},
                M_DES,
                "Tax",
                false,
                M_DES,
                ""},
    CasoComando{"other_column_has_no_command", {{{M_DARE, "x"}}}, 1066, "", false, M_DARE, "x"}};

// The nome of a case becomes part of the test name, so it must be unique in the table and use only
// letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Casi,
                         ContBaseComando,
                         ::testing::ValuesIn(kCasiComando),
                         korvel::NomiCasi(&CasoComando::nome));

TEST(ContBaseComandoData, no_date_in_twenty_rows_does_nothing)
{
    Documento doc;
    doc.Aggiungi(MOV, Riga({{M_DATA, "20170310"}}));
    int r = -1;
    // After the loop the dated row lies 20 rows above r, and r itself is one of the 20 undated
    // rows.
    for (int i = 0; i < 20; ++i)
        r = doc.Aggiungi(MOV, Riga({{M_DES, "x"}}));
    // Pins the limit of the upward search: a date 20 rows above is out of reach, while from r - 1
    // it is 19 rows above and gives 20170311.
    EXPECT_FALSE(Esegui(doc, MOV, r, M_DATA, ""));
    // One row less and the dated row is within reach.
    EXPECT_TRUE(Esegui(doc, MOV, r - 1, M_DATA, ""));
    EXPECT_EQ(doc.Campo(MOV, r - 1, M_DATA), U("20170311"));
}

TEST(ContBaseComandoApertura, opening_sign_inverted)
{
    Documento doc;
    const int r = doc.Aggiungi(CONTI, Riga({{C_ID, "1100"}, {C_APERTURA, "50.00"}}));
    // A named macro is needed because EseguiMacroEnabled answers in two ways: the return value
    // says whether the command exists, and testoComando receives the caption.
    StruEseguiMacro etichetta(CONTI, r, C_APERTURA, QString());
    EXPECT_TRUE(doc.app->EseguiMacroEnabled(etichetta));
    EXPECT_FALSE(etichetta.testoComando.isEmpty());
    // With nothing typed the cell's own value is inverted, 50.00 to -50.00.
    EXPECT_TRUE(Esegui(doc, CONTI, r, C_APERTURA, ""));
    EXPECT_EQ(doc.Campo(CONTI, r, C_APERTURA), U("-50.00"));
    // A typed amount is read in the local form and rounded as the column.
    EXPECT_TRUE(Esegui(doc, CONTI, r, C_APERTURA, "-12.5"));
    // The typed amount replaces the cell and is inverted itself: -12.5 becomes 12.50, and the
    // -50.00 left by the previous command plays no part.
    EXPECT_EQ(doc.Campo(CONTI, r, C_APERTURA), U("12.50"));
    // An empty cell still has the command, without caption.
    const int vuota = doc.Aggiungi(CONTI, Riga({{C_ID, "1200"}}));
    // Availability and caption are independent, so a caller must not take an empty testoComando to
    // mean that there is no command.
    StruEseguiMacro senza(CONTI, vuota, C_APERTURA, QString());
    EXPECT_TRUE(doc.app->EseguiMacroEnabled(senza));
    EXPECT_TRUE(senza.testoComando.isEmpty());
}

TEST(ContBaseComandoRicorrente, paste_of_r1)
{
    // Collects the messages shown during the test. It is built before the document and destroyed
    // after it, so it covers the document's whole life.
    StrumentiProva strumenti;
    Documento doc;
    // Of the four templates two are pasted. "**note" is skipped as a remark, "*Rent" loses its
    // asterisk, and "r1 " matches despite case and the trailing space. The C++ literal "\\*Star"
    // is the text \*Star, whose backslash keeps the asterisk. R2 is another code.
    doc.Ricorrenti({{{M_DOC, "R1"}, {M_DES, "**note"}},
                    {{M_DOC, "R1"}, {M_DES, "*Rent"}, {M_DARE, "6000"}, {M_IMPORTO, "500.00"}},
                    {{M_DOC, "r1 "}, {M_DES, "\\*Star"}, {M_AVERE, "1000"}},
                    {{M_DOC, "R2"}, {M_DES, "Other"}}});
    doc.Aggiungi(MOV, Riga({{M_DOC, "7"}}));
    const int r = doc.Aggiungi(MOV, Riga({{M_DATA, "20170311"}, {M_AVERE, "1000"}}));
    doc.Aggiungi(MOV, Riga({{M_DES, "last"}}));

    EXPECT_TRUE(Esegui(doc, MOV, r, M_DOC, "r1"));
    // Four rows before the paste, the empty one included, and five after it: the first template
    // fills the current row and only the second needs an inserted one. The check is fatal because
    // the lines below read rows by index.
    ASSERT_EQ(doc.Tabella(MOV)->GetRighe().Count(), 5); // with the empty first row
    // The check inside Esegui ends with a redo, so the paste is again the latest undo step and its
    // text can be read here.
    EXPECT_EQ(doc.cartella->GetStoriaUndo()->GetTestoUndo(),
              doc.cartella->GetTesto(AppText(AppText::UNDO_RIGHECOPIA)));
    EXPECT_EQ(doc.Campo(MOV, r, M_DES), U("Rent"));
    EXPECT_EQ(doc.Campo(MOV, r, M_DARE), U("6000"));
    EXPECT_EQ(doc.Campo(MOV, r, M_AVERE), U("1000"))
        << doc.Righe(MOV).join(U(" | ")).toStdString(); // from the current row
    // The inserted row follows the current one directly and pushes "last" down to r + 2.
    EXPECT_EQ(doc.Campo(MOV, r + 1, M_DES), U("*Star"));
    // Both rows take the date of the current row and share one new number: the 7 above gives 8
    // once for the whole paste, not 8 and 9.
    for (const int i : {r, r + 1}) {
        EXPECT_EQ(doc.Campo(MOV, i, M_DATA), U("20170311"));
        EXPECT_EQ(doc.Campo(MOV, i, M_DOC), U("8"));
    }
    EXPECT_EQ(doc.Campo(MOV, r + 2, M_DES), U("last"));
    // Message texts are split at '|', and only the leading part is compared, since a reported
    // message carries the searched code after it. Only this message is excluded; others would not
    // fail the test.
    const QString nonTrovato =
        ContaMsg(ContaMsg::MOVRICORRENTINONTROVATI).GetText().split(QLatin1Char('|')).first();
    for (const QString &messaggio : strumenti.Messaggi())
        EXPECT_FALSE(messaggio.startsWith(nonTrovato)) << messaggio.toStdString();
}

TEST(ContBaseComandoRicorrente, docnum_rule_0_pastes_without_number)
{
    Documento doc;
    // A template whose code is docnum is a setting, not a row to paste: its description says how
    // pasted rows are numbered. "0" turns numbering off, so the 7 above does not lead to 8 and the
    // typed R1 is not left in the cell either.
    doc.Ricorrenti({{{M_DOC, "docnum"}, {M_DES, "0"}}, {{M_DOC, "R1"}, {M_DES, "Rent"}}});
    doc.Aggiungi(MOV, Riga({{M_DOC, "7"}}));
    const int r = doc.Aggiungi(MOV, Riga({{M_DATA, "20170311"}}));
    EXPECT_TRUE(Esegui(doc, MOV, r, M_DOC, "R1"));
    EXPECT_EQ(doc.Campo(MOV, r, M_DES), U("Rent"));
    EXPECT_EQ(doc.Campo(MOV, r, M_DOC), U(""));
}

TEST(ContBaseComandoRicorrente, docnum_rule_gives_the_series)
{
    Documento doc;
    // Here the description names the series, so P4 above gives P5. The upper-case DOCNUM, against
    // the lower-case one in the test before, shows that case is ignored.
    doc.Ricorrenti({{{M_DOC, "DOCNUM"}, {M_DES, "P"}}, {{M_DOC, "R1"}, {M_DES, "Rent"}}});
    doc.Aggiungi(MOV, Riga({{M_DOC, "P4"}}));
    const int r = doc.Aggiungi(MOV, Riga({{M_DATA, "20170311"}}));
    EXPECT_TRUE(Esegui(doc, MOV, r, M_DOC, "R1"));
    EXPECT_EQ(doc.Campo(MOV, r, M_DOC), U("P5"));
}

TEST(ContBaseComandoRicorrente, unknown_code_is_reported)
{
    StrumentiProva strumenti;
    Documento doc;
    doc.Ricorrenti({{{M_DOC, "R1"}, {M_DES, "Rent"}}, {{M_DOC, "R9"}, {M_DES, "**never"}}});
    const int r = doc.Aggiungi(MOV, Riga({{M_DATA, "20170311"}}));
    EXPECT_FALSE(Esegui(doc, MOV, r, M_DOC, "zz"));
    // R9 exists, but its only template is a "**" remark. With no row left to paste it is refused
    // and reported just like the unknown code.
    EXPECT_FALSE(Esegui(doc, MOV, r, M_DOC, "R9"));
    const QStringList messaggi = strumenti.Messaggi();
    // Fatal, since at(0) below needs an element.
    ASSERT_EQ(messaggi.size(), 2);
    // The code is reported in upper case although "zz" was typed.
    EXPECT_TRUE(messaggi.at(0).endsWith(U("|ZZ"))) << messaggi.at(0).toStdString();
    EXPECT_TRUE(messaggi.at(0).startsWith(
        ContaMsg(ContaMsg::MOVRICORRENTINONTROVATI).GetText().split(QLatin1Char('|')).first()))
        << messaggi.at(0).toStdString();
}

struct CasoEtichetta
{
    const char *nome;
    int campo;
    Campi riga;
    int testo; // -1: no command
};

class ContBaseEtichetta : public ::testing::TestWithParam<CasoEtichetta>
{};

TEST_P(ContBaseEtichetta, caption_of_the_cell)
{
    const CasoEtichetta &c = GetParam();
    Documento doc;
    // The row is not recalculated here, as it would be in EseguiComando, so the vat_subtract case
    // supplies field 1131 itself besides the code N8.
    const int r = doc.Aggiungi(MOV, Riga(c.riga));
    StruEseguiMacro macro(MOV, r, c.campo, QString());
    // Only asks for the command and never runs it, so no undo check is involved. The value -1 in a
    // case stands for a refusal and an empty caption, as for the amount column.
    EXPECT_EQ(doc.app->EseguiMacroEnabled(macro), c.testo >= 0);
    if (c.testo >= 0)
        EXPECT_EQ(macro.testoComando, ContaText(c.testo).Arg(shortcutText(4)).GetTextProgramma());
    else
        EXPECT_TRUE(macro.testoComando.isEmpty());
}

// A namespace-scope table, so that the rows' initializer lists live as long as the cases.
const CasoEtichetta kCasiEtichetta[] = {
    CasoEtichetta{"date", M_DATA, {}, ContaText::TXT_F6_COLDATA},
    CasoEtichetta{"date_value", 1018, {}, ContaText::TXT_F6_COLDATA},
    CasoEtichetta{"date_document", M_DATADOC, {}, ContaText::TXT_F6_COLDATADOC},
    CasoEtichetta{"doc", M_DOC, {}, ContaText::TXT_F6_COLDOC},
    CasoEtichetta{"invoice", M_DOCFATTURA, {}, ContaText::TXT_F6_COLDOCINVOICE},
    CasoEtichetta{"description", M_DES, {}, ContaText::TXT_F6_COLDES},
    CasoEtichetta{"vat_add", M_CODIVA, {{M_CODIVA, "V8"}}, ContaText::TXT_F6_COLIVACOD},
    CasoEtichetta{"vat_subtract",
                  M_CODIVA,
                  {{M_CODIVA, "N8"}, {1131, "1"}},
                  ContaText::TXT_F6_COLIVACOD_SUBTRACT},
    CasoEtichetta{"amount", M_IMPORTO, {}, -1}};

INSTANTIATE_TEST_SUITE_P(Casi,
                         ContBaseEtichetta,
                         ::testing::ValuesIn(kCasiEtichetta),
                         korvel::NomiCasi(&CasoEtichetta::nome));

} // namespace

#include "base/services/waittool.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"
#include "tests/korapp/contbase/fatturetestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"

namespace {

// Records what the paste announces.
class DoppiaAnnunci : public ContDoppia
{
public:
    using ContDoppia::ContDoppia;
    // The description is noted before the base class runs, so the list shows the row as it was
    // announced. The base call has to stay: it does the application's own work on the row, which
    // the test also checks.
    void NotificaModifica(int idTabella, TipoRiga &riga) override
    {
        righeAnnunciate << riga.CampoDatiGetString(M_DES);
        ContDoppia::NotificaModifica(idTabella, riga);
    }
    // Filtered by table, since an index without its table would be ambiguous; the overload above
    // records rows of whatever table it is given.
    void NotificaModifica(int idTabella, int riga) override
    {
        if (idTabella == ID_TAB_MOVIMENTI)
            indiciAnnunciati << riga;
        ContDoppia::NotificaModifica(idTabella, riga);
    }
    QStringList righeAnnunciate;
    QList<int> indiciAnnunciati;
};

TEST(ContBaseComandoRicorrente, paste_announces_every_row_to_the_application)
{
    // The factory makes the document create a DoppiaAnnunci as its application. The static_cast
    // below is valid only because of it.
    DocumentoDoppia doc(
        T(100, 110), false, false, [](KorCartella *c, const ParametriNuovaCartella &p) {
            return new DoppiaAnnunci(c, p);
        });
    auto *app = static_cast<DoppiaAnnunci *>(doc.app);
    doc.ImpostaDivisaBase(U("EUR"));
    doc.Aggiungi(ContBase::ID_TAB_CODICIIVA, Riga({{1011, "V8"}, {1016, "8"}, {1017, "2200"}}));
    // The application completes the VAT code of a row from its account.
    doc.Aggiungi(CONTI, Riga({{C_ID, "6000"}, {1042, "V8"}}));
    doc.Aggiungi(CONTI, Riga({{C_ID, "1000"}}));
    RigaList ricorrenti;
    ricorrenti.AppendRiga(Riga({{M_DOC, "R1"}, {M_DES, "Rent"}, {M_DARE, "6000"}}), true);
    ricorrenti.AppendRiga(Riga({{M_DOC, "R1"}, {M_DES, "Deposit"}, {M_AVERE, "1000"}}), true);
    ricorrenti.idLista = RigaList::IdListaTemplates;
    doc.Tabella(MOV)->SetRigaList(ricorrenti);
    // The target row has just a date, so accounts and descriptions found later must come from the
    // templates.
    const int r = doc.Aggiungi(MOV, Riga({{M_DATA, "20170311"}}));

    ASSERT_TRUE(EseguiComando(doc.cartella.get(), app, MOV, r, M_DOC, "R1"));
    // Announced once each (the redo of the check replays the rows, it does not announce).
    EXPECT_EQ(app->righeAnnunciate, (QStringList{U("Rent"), U("Deposit")}));
    // One index per pasted row, in table order. An announcement of a transaction row from the
    // recalculation, undo or redo in EseguiComando would show up here as an extra entry.
    EXPECT_EQ(app->indiciAnnunciati, (QList<int>{r, r + 1}));
    // Account 6000 carries V8 in field 1042, so the first row gets the code; the second row only
    // uses 1000, which has none, and stays empty.
    EXPECT_EQ(doc.Campo(MOV, r, M_CODIVA), U("V8"));
    EXPECT_EQ(doc.Campo(MOV, r + 1, M_CODIVA), U(""));
}

TEST(ContBaseComandoRicorrente, paste_runs_under_the_progress_tool_and_stops_when_canceled)
{
    StrumentiProva strumenti;
    Documento doc;
    doc.Ricorrenti({{{M_DOC, "R1"}, {M_DES, "Rent"}}, {{M_DOC, "R1"}, {M_DES, "Part"}}});
    const int r = doc.Aggiungi(MOV, Riga({{M_DATA, "20170311"}}));
    int avvii = 0;
    // Counts how often the progress tool starts. Nested operations that each started it would
    // raise the count above one.
    QObject::connect(&strumenti.attesa, &WaitTool::started, [&avvii] { ++avvii; });
    // One progress operation for the whole paste, insertion included.
    StruEseguiMacro macro(MOV, r, M_DOC, U("R1"));
    // Called directly and not through EseguiComando, so that the count covers the command alone,
    // without the recalculation, undo and redo.
    EXPECT_TRUE(doc.app->EseguiMacro(macro));
    EXPECT_EQ(avvii, 1);
    EXPECT_EQ(doc.Campo(MOV, r + 1, M_DES), U("Part"));
    // The tool must be released at the end, or the next operation would find it still active. The
    // canceled run below is held to the same rule.
    EXPECT_FALSE(strumenti.attesa.IsActive());

    // Canceled at once: nothing pasted, no step (checked by Esegui).
    Documento altro;
    altro.Ricorrenti({{{M_DOC, "R1"}, {M_DES, "Rent"}}});
    const int s = altro.Aggiungi(MOV, Riga({{M_DATA, "20170311"}}));
    // Cancels the operation as soon as it starts. The connection is made only now because it would
    // have canceled the first paste too.
    QObject::connect(&strumenti.attesa, &WaitTool::started, &strumenti.attesa, &WaitTool::Cancel);
    EXPECT_FALSE(Esegui(altro, MOV, s, M_DOC, "R1"));
    EXPECT_EQ(altro.Campo(MOV, s, M_DES), U(""));
    EXPECT_FALSE(strumenti.attesa.IsActive());
    // Stopping the paste is not the same as not finding the code, so no message may appear.
    EXPECT_TRUE(strumenti.Messaggi().isEmpty());
}

// The similar row of the previous year's file, which the command loads itself.
class ComandoAnnoPrecedente : public ::testing::Test
{
protected:
    // Writes last year's file, closes it, then prepares the current document with a link to
    // nomePrecedente. Passing a name that was never saved gives the case of a missing file. It
    // returns void because the ASSERT_ macros need that.
    void Prepara(const char *nomePrecedente)
    {
        using journaltest::AmbienteFile;
        KorCartella *p1 = amb.Nuovo(T(100, 100));
        ASSERT_NE(p1, nullptr);
        AmbienteFile::Aggiungi(p1,
                               MOV,
                               {{M_DATA, "20230110"},
                                {M_DES, "Insurance"},
                                {M_DARE, "6000"},
                                {M_AVERE, "1000"},
                                {M_IMPORTO, "80.00"}});
        ASSERT_TRUE(amb.Salva(p1, U("p1.ac2")));
        // The file must not stay open: the command is meant to load it from disk by itself.
        amb.mgr.RilasciaCartella(p1, false);
        corrente = amb.Nuovo();
        app = AmbienteFile::App(corrente);
        // The name and the flag together switch the search on.
        app->datiBaseConta.nomeFileAnnoPrecedente = U(nomePrecedente);
        app->datiBaseConta.riprendiDesMovAnnoPrec = true;
        ASSERT_TRUE(amb.Salva(corrente, U("c.ac2")));
        // A match in the current year, used to show that such a row is found there. The row added
        // after it has only a date and is the one the commands run on.
        AmbienteFile::Aggiungi(corrente, MOV, {{M_DES, "Rent"}});
        riga = AmbienteFile::Aggiungi(corrente, MOV, {{M_DATA, "20240110"}});
    }
    ~ComandoAnnoPrecedente() override
    {
        // Stays null when Prepara stopped early, and then there is nothing to release. The manager
        // is still valid here, because members are destroyed after the destructor body.
        if (corrente)
            amb.mgr.RilasciaCartella(corrente, false);
    }

    journaltest::AmbienteFile amb;
    KorCartella *corrente = nullptr;
    ContDoppia *app = nullptr;
    int riga = -1;
};

TEST_F(ComandoAnnoPrecedente, similar_row_found_in_the_previous_year_file)
{
    Prepara("p1.ac2");
    // Remembered so that the test can prove the command closes the previous year's file again
    // after reading it.
    const int aperti = amb.mgr.GetNumeroCartelle();
    // Nothing is read ahead of time; the earlier transactions are loaded only when a command needs
    // them.
    ASSERT_EQ(app->GetMovimentiAnnoPrecedente().Count(), 0);
    EXPECT_TRUE(EseguiComando(corrente, app, MOV, riga, M_DES, "ins"));
    EXPECT_EQ(amb.mgr.GetNumeroCartelle(), aperti);
    KDTabDati *mov = corrente->GetDataUnit(MOV);
    TipoRiga letta;
    ASSERT_TRUE(mov->GetRiga(riga, letta));
    EXPECT_EQ(letta.CampoDatiGetString(M_DES), U("Insurance"));
    EXPECT_EQ(letta.CampoDatiGetString(M_DARE), U("6000"));
    EXPECT_EQ(letta.CampoDatiGetString(M_IMPORTO), U("80.00"));
    // The row's own date wins over the 20230110 of the row that was found.
    EXPECT_EQ(letta.CampoDatiGetString(M_DATA), U("20240110"));
    // The current year comes first.
    EXPECT_TRUE(EseguiComando(corrente, app, MOV, riga, M_DES, "re"));
    ASSERT_TRUE(mov->GetRiga(riga, letta));
    EXPECT_EQ(letta.CampoDatiGetString(M_DES), U("Rent"));
    EXPECT_TRUE(amb.Messaggi().isEmpty());
}

TEST_F(ComandoAnnoPrecedente, missing_previous_year_file_is_reported_once)
{
    Prepara("missing.ac2");
    EXPECT_FALSE(EseguiComando(corrente, app, MOV, riga, M_DES, "ins"));
    // The first failure reports the file and clears riprendiDesMovAnnoPrec, so this second command
    // no longer looks for it and the count of messages stays at one.
    EXPECT_FALSE(EseguiComando(corrente, app, MOV, riga, M_DES, "ins"));
    EXPECT_EQ(amb.Messaggi().size(), 1);
    EXPECT_FALSE(app->datiBaseConta.riprendiDesMovAnnoPrec);
}

// Income and expense accounting and the cash book.
struct CasoCassa
{
    const char *nome;
    TipoFileApp tipo;
    std::initializer_list<Campi> righe; // transactions; the command runs on the last
    int campo;
    const char *testo;
    bool fatto;
    // Several fields per case, since one command can fill the account, category and amount
    // together. An empty text demands that the field is empty; fields not listed are not checked.
    std::initializer_list<std::pair<int, const char *>> attesi;
};

// GoogleTest finds this by argument lookup when it prints a parameter, so it must stay in the
// namespace of CasoCassa. Without it the struct would be printed as raw bytes.
void PrintTo(const CasoCassa &caso, std::ostream *os)
{
    *os << caso.nome;
}

// The cases show that income and expenses act as a pair. With 20.00 already typed as income, a
// similar row with 500.00 of expenses brings its category but no amount, so the expenses stay
// empty. VAT goes to the income if there is one, 100.00 to 108.00, and otherwise to the expenses,
// -100.00 to -108.00.
class ContCassaComando : public ::testing::TestWithParam<CasoCassa>
{};

TEST_P(ContCassaComando, command_changes_the_row_in_one_step)
{
    const CasoCassa &c = GetParam();
    contcassatest::DocCassa doc(c.tipo);
    // Both the application and the document get two decimals, rounded half up, so that results
    // compare as texts such as "108.00".
    doc.app->datiBaseConta.arrotondaDivisaBase = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    doc.cartella->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    // A file type without VAT has no such table. The case vat_without_vat_in_the_file_fails relies
    // on that and expects a refusal.
    if (KDTabDati *iva = doc.Tab(ContBase::ID_TAB_CODICIIVA)) {
        iva->GetRigaList(RigaList::IdListaBase)
            .AppendRiga(Riga({{1011, "V8"}, {1016, "8"}, {1017, "1000"}}), true);
        iva->GetRigaList(RigaList::IdListaBase)
            .AppendRiga(Riga({{1011, "N8"}, {1016, "8"}, {1017, "1000"}, {1018, "1"}}), true);
    }
    KDTabDati *mov = doc.Tab(MOV);
    RigaList &righe = mov->GetRigaList(RigaList::IdListaBase);
    // Rows that came with the document are dropped, so that they can neither be picked as a
    // similar row nor shift the index of the last row.
    righe.ClearRighe();
    for (const Campi &campi : c.righe)
        righe.AppendRiga(Riga(campi), true);
    const int r = righe.Count() - 1;
    EXPECT_EQ(EseguiComando(doc.cartella.get(), doc.app, MOV, r, c.campo, c.testo), c.fatto);
    TipoRiga letta;
    ASSERT_TRUE(mov->GetRiga(r, letta));
    for (const auto &[ncd, valore] : c.attesi)
        EXPECT_EQ(letta.CampoDatiGetString(ncd), U(valore)) << ncd;
}

// The same numbers mean other things in this kind of accounting: 1350, 1351 and 1352 are M_DARE,
// M_AVERE and M_IMPORTO in double entry. Use the E_ names only with income and expense or cash
// book documents.
constexpr int E_CONTO = 1357;
constexpr int E_CATEGORIA = 1350;
constexpr int E_ENTRATE = 1351;
constexpr int E_USCITE = 1352;

// A namespace-scope table, so that the rows' initializer lists live as long as the cases.
const CasoCassa kCasiCassa[] = {
    CasoCassa{"income_expense_similar_row_copies_account_category_amounts",
              T(110, 100),
              {{{M_DES, "Rent"}, {E_CONTO, "1000"}, {E_CATEGORIA, "4000"}, {E_USCITE, "500.00"}},
               {{M_DATA, "20170311"}}},
              M_DES,
              "re",
              true,
              {{E_CONTO, "1000"}, {E_CATEGORIA, "4000"}, {E_USCITE, "500.00"}, {E_ENTRATE, ""}}},
    CasoCassa{"income_expense_similar_row_keeps_a_typed_amount",
              T(110, 100),
              {{{M_DES, "Rent"}, {E_CONTO, "1000"}, {E_CATEGORIA, "4000"}, {E_USCITE, "500.00"}},
               {{E_ENTRATE, "20.00"}}},
              M_DES,
              "RENT",
              true,
              {{E_CATEGORIA, "4000"}, {E_ENTRATE, "20.00"}, {E_USCITE, ""}}},
    CasoCassa{
        "cash_book_similar_row",
        T(130, 100),
        {{{M_DES, "Sales"}, {E_CATEGORIA, "3000"}, {E_ENTRATE, "250.00"}}, {{M_DATA, "20170311"}}},
        M_DES,
        "sa",
        true,
        {{M_DES, "Sales"}, {E_CATEGORIA, "3000"}, {E_ENTRATE, "250.00"}}},
    CasoCassa{"vat_added_to_the_income",
              T(110, 110),
              {{{E_CONTO, "1000"}, {E_CATEGORIA, "3000"}, {E_ENTRATE, "100.00"}}},
              M_CODIVA,
              "v8",
              true,
              {{E_ENTRATE, "108.00"}, {M_CODIVA, "V8"}}},
    CasoCassa{"vat_added_to_the_expenses_when_no_income",
              T(110, 110),
              {{{E_CONTO, "1000"}, {E_CATEGORIA, "4000"}, {E_USCITE, "-100.00"}}},
              M_CODIVA,
              "V8",
              true,
              {{E_USCITE, "-108.00"}, {E_ENTRATE, ""}}},
    CasoCassa{"vat_removed_from_net_expenses",
              T(110, 110),
              {{{E_CONTO, "1000"}, {E_CATEGORIA, "4000"}, {E_USCITE, "108.00"}}},
              M_CODIVA,
              "N8",
              true,
              {{E_USCITE, "100.00"}}},
    CasoCassa{"vat_without_vat_in_the_file_fails",
              T(110, 100),
              {{{E_CONTO, "1000"}, {E_ENTRATE, "100.00"}}},
              M_CODIVA,
              "V8",
              false,
              {{E_ENTRATE, "100.00"}}},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         ContCassaComando,
                         ::testing::ValuesIn(kCasiCassa),
                         korvel::NomiCasi(&CasoCassa::nome));

TEST(ContCassaComandoApertura, opening_and_budget_of_accounts_and_categories_inverted)
{
    contcassatest::DocCassa doc(T(110, 100));
    contcassatest::FixtureEntrateUscite(doc.cartella.get());
    KDTabDati *categorie = doc.Tab(ContBase::ID_TAB_CATEGORIE);
    ASSERT_NE(categorie, nullptr);
    categorie->GetRigaList(RigaList::IdListaBase)
        .AppendRiga(Riga({{C_ID, "5000"}, {C_APERTURA, "70.00"}, {1035, "30.00"}}), true);
    const int r = categorie->GetRighe().Count() - 1;
    EXPECT_TRUE(
        EseguiComando(doc.cartella.get(), doc.app, ContBase::ID_TAB_CATEGORIE, r, C_APERTURA, ""));
    // The second command runs on top of the first, whose result was redone, so both inverted
    // values can be read together at the end: -70.00 and -30.00.
    EXPECT_TRUE(
        EseguiComando(doc.cartella.get(), doc.app, ContBase::ID_TAB_CATEGORIE, r, 1035, ""));
    TipoRiga letta;
    ASSERT_TRUE(categorie->GetRiga(r, letta));
    EXPECT_EQ(letta.CampoDatiGetString(C_APERTURA), U("-70.00"));
    EXPECT_EQ(letta.CampoDatiGetString(1035), U("-30.00"));
}

TEST(ContCassaComandoRicorrente, paste_in_income_and_expense_with_vat)
{
    contcassatest::DocCassa doc(T(110, 110));
    // The file type must bring VAT with it; otherwise no code could be completed from the category
    // and the test would prove nothing.
    ASSERT_TRUE(doc.app->datiBaseConta.conIva);
    doc.Tab(ContBase::ID_TAB_CODICIIVA)
        ->GetRigaList(RigaList::IdListaBase)
        .AppendRiga(Riga({{1011, "V8"}, {1016, "8"}, {1017, "1000"}}), true);
    // Field 1042 is the source of the V8 expected in both pasted rows, since neither template has
    // a VAT code.
    doc.Tab(ContBase::ID_TAB_CATEGORIE)
        ->GetRigaList(RigaList::IdListaBase)
        .AppendRiga(Riga({{C_ID, "4000"}, {1042, "V8"}}), true);
    doc.Tab(CONTI)->GetRigaList(RigaList::IdListaBase).AppendRiga(Riga({{C_ID, "1000"}}), true);
    RigaList ricorrenti;
    ricorrenti.AppendRiga(
        Riga({{M_DOC, "R1"}, {M_DES, "Rent"}, {E_CATEGORIA, "4000"}, {E_USCITE, "100.00"}}), true);
    ricorrenti.AppendRiga(Riga({{M_DOC, "R1"}, {M_DES, "Fee"}, {E_CATEGORIA, "4000"}}), true);
    ricorrenti.idLista = RigaList::IdListaTemplates;
    doc.Tab(MOV)->SetRigaList(ricorrenti);
    RigaList &righe = doc.Tab(MOV)->GetRigaList(RigaList::IdListaBase);
    righe.ClearRighe();
    // The account and the date exist only in this row, so finding them in both results shows that
    // the current row completes every pasted one. It is the only row, hence index 0 in the call
    // below.
    righe.AppendRiga(Riga({{M_DATA, "20170311"}, {E_CONTO, "1000"}}), true);

    EXPECT_TRUE(EseguiComando(doc.cartella.get(), doc.app, MOV, 0, M_DOC, "R1"));
    ASSERT_EQ(doc.Tab(MOV)->GetRighe().Count(), 2);
    for (int r = 0; r < 2; ++r) {
        TipoRiga letta;
        ASSERT_TRUE(doc.Tab(MOV)->GetRiga(r, letta));
        EXPECT_EQ(letta.CampoDatiGetString(E_CONTO), U("1000")) << r;
        EXPECT_EQ(letta.CampoDatiGetString(M_DATA), U("20170311")) << r;
        EXPECT_EQ(letta.CampoDatiGetString(M_CODIVA), U("V8")) << r;
    }
}

// Budget rows of a double-entry document.
TEST(ContBaseComandoBudget, similar_transaction_imported_without_skipping_the_row)
{
    // The third argument asks for a budget table; the check two lines below makes sure it is
    // there.
    DocumentoDoppia doc(T(100, 100), true);
    constexpr int BUDGET = ContBase::ID_TAB_BUDGET;
    ASSERT_NE(doc.Tabella(BUDGET), nullptr);
    // Both tables are emptied so that the transaction and the budget row get the same index 0. A
    // search that left out the current row by index alone, without looking at the table, would
    // miss the only match.
    doc.Tabella(MOV)->GetRigaList(RigaList::IdListaBase).ClearRighe();
    doc.Tabella(BUDGET)->GetRigaList(RigaList::IdListaBase).ClearRighe();
    // The only similar transaction has the budget row's index.
    doc.Aggiungi(
        MOV, Riga({{M_DES, "Rent"}, {M_DARE, "6000"}, {M_AVERE, "1000"}, {M_IMPORTO, "400.00"}}));
    const int r = doc.Aggiungi(BUDGET, Riga({{M_DATA, "20260101"}}));
    ASSERT_EQ(r, 0);
    EXPECT_TRUE(EseguiComando(doc.cartella.get(), doc.app, BUDGET, r, M_DES, "rent"));
    EXPECT_EQ(doc.Campo(BUDGET, r, M_DES), U("Rent"));
    EXPECT_EQ(doc.Campo(BUDGET, r, M_DARE), U("6000"));
    EXPECT_EQ(doc.Campo(BUDGET, r, M_IMPORTO), U("400.00"));
    // Only what is missing is copied: the budget row keeps its own date.
    EXPECT_EQ(doc.Campo(BUDGET, r, M_DATA), U("20260101"));
    // No transaction begins with "tax", so the command is refused and the row filled before stays
    // as it is.
    EXPECT_FALSE(EseguiComando(doc.cartella.get(), doc.app, BUDGET, r, M_DES, "tax"));
}

TEST(ContBaseComandoBudget, doc_gets_the_next_number_and_stays_on_the_row)
{
    DocumentoDoppia doc(T(100, 100), true);
    constexpr int BUDGET = ContBase::ID_TAB_BUDGET;
    doc.Tabella(BUDGET)->GetRigaList(RigaList::IdListaBase).ClearRighe();
    doc.Aggiungi(BUDGET, Riga({{M_DOC, "B4"}}));
    const int r = doc.Aggiungi(BUDGET, Riga({{M_DATA, "20260101"}}));
    // Nothing typed: the series of the number above.
    StruEseguiMacro macro(BUDGET, r, M_DOC, QString());
    EXPECT_TRUE(EseguiComando(doc.cartella.get(), doc.app, macro));
    // The macro is passed by reference and returns the row to move to. In the budget the command
    // stays on the row and does not go on to the next.
    EXPECT_EQ(macro.rigaDestinazione, r);
    EXPECT_EQ(doc.Campo(BUDGET, r, M_DOC), U("B5"));
    // Other budget columns have no command.
    EXPECT_FALSE(EseguiComando(doc.cartella.get(), doc.app, BUDGET, r, M_DATA, ""));
}

// Several currencies: the opening in currency and the amounts in currency.
struct DocumentoDivise : DocumentoDoppia
{
    DocumentoDivise()
        : DocumentoDoppia(T(100, 130))
    {
        ImpostaDivisaBase(U("EUR"));
        Aggiungi(ContBase::ID_TAB_CAMBI,
                 Riga({{1010, "GBP"}, {1018, "EUR"}, {1016, "1"}, {1014, "1.20"}}));
        Aggiungi(ContBase::ID_TAB_CODICIIVA, Riga({{1011, "V8"}, {1016, "8"}, {1017, "2200"}}));
        for (const char *conto : {"1000", "2200", "6000"})
            Aggiungi(CONTI, Riga({{C_ID, conto}, {1050, "EUR"}}));
        // Keep this account last: the test on the opening finds it as the final row. It is the
        // only one in GBP with an opening in currency.
        Aggiungi(CONTI, Riga({{C_ID, "1010"}, {1050, "GBP"}, {1051, "50.00"}}));
    }
};

TEST(ContBaseComandoDivise, opening_in_currency_inverted_not_the_opening)
{
    DocumentoDivise doc;
    ASSERT_TRUE(doc.app->datiBaseConta.conMultiDivisa);
    const int r = doc.Tabella(CONTI)->GetRighe().Count() - 1;
    StruEseguiMacro etichetta(CONTI, r, 1051, QString());
    EXPECT_TRUE(doc.app->EseguiMacroEnabled(etichetta));
    EXPECT_FALSE(etichetta.testoComando.isEmpty());
    StruEseguiMacro apertura(CONTI, r, C_APERTURA, QString());
    // With several currencies the opening in basic currency has no command for this account, and
    // running it anyway must be refused, not silently ignored.
    EXPECT_FALSE(doc.app->EseguiMacroEnabled(apertura));
    EXPECT_FALSE(EseguiComando(doc.cartella.get(), doc.app, CONTI, r, C_APERTURA, ""));
    EXPECT_TRUE(EseguiComando(doc.cartella.get(), doc.app, CONTI, r, 1051, ""));
    EXPECT_EQ(doc.Campo(CONTI, r, 1051), U("-50.00"));
}

TEST(ContBaseComandoDivise, similar_row_copies_the_currency_fields)
{
    DocumentoDivise doc;
    // The source row has no amount in basic currency, and its rate of 1.25 differs on purpose from
    // the 1.20 in the exchange rate table.
    doc.Aggiungi(MOV,
                 Riga({{M_DES, "Fee London"},
                       {M_DARE, "6000"},
                       {M_AVERE, "1010"},
                       {1370, "GBP"},
                       {1371, "40.00"},
                       {1372, "1.25"},
                       {1373, "1"}}));
    const int r = doc.Aggiungi(MOV, Riga({{M_DATA, "20260311"}}));
    EXPECT_TRUE(EseguiComando(doc.cartella.get(), doc.app, MOV, r, M_DES, "fee"));
    EXPECT_EQ(doc.Campo(MOV, r, 1370), U("GBP"));
    EXPECT_EQ(doc.Campo(MOV, r, 1371), U("40.00"));
    // The rate travels with the row: 40.00 / 1.25 gives the 32.00 checked below, while the table's
    // 1.20 would give 33.33.
    EXPECT_EQ(doc.Campo(MOV, r, 1372), U("1.25"));
    EXPECT_EQ(doc.Campo(MOV, r, M_AVERE), U("1010"));
    // The amount in the basic currency is the application's, at the row's rate.
    EXPECT_EQ(doc.Campo(MOV, r, M_IMPORTO), U("32.00"));
}

TEST(ContBaseComandoDivise, vat_added_to_the_amount_in_currency)
{
    DocumentoDivise doc;
    // Given only in currency: the VAT must then be applied to 1371, not to M_IMPORTO.
    const int r = doc.Aggiungi(MOV,
                               Riga({{M_DARE, "6000"},
                                     {M_AVERE, "1010"},
                                     {1370, "GBP"},
                                     {1371, "100.00"},
                                     {1372, "1.20"}}));
    EXPECT_TRUE(EseguiComando(doc.cartella.get(), doc.app, MOV, r, M_CODIVA, "V8"));
    // The tax is added in GBP, 100.00 to 108.00, and 108.00 / 1.20 gives the 90.00 expected in
    // basic currency.
    EXPECT_EQ(doc.Campo(MOV, r, 1371), U("108.00"));
    EXPECT_EQ(doc.Campo(MOV, r, M_CODIVA), U("V8"));
    // Cleared and recomputed from the amount in currency at the row's rate.
    EXPECT_EQ(doc.Campo(MOV, r, M_IMPORTO), U("90.00"));
}

// DocInvoice with a typed invoice fills the row from the open invoice.
TEST(ContBaseComandoFattura, typed_invoice_fills_the_row_in_one_step)
{
    fatturetest::DocFatture doc;
    doc.Movimento(
        {{M_DOCFATTURA, "F1"}, {M_DARE, "1100"}, {M_AVERE, "3000"}, {M_IMPORTO, "100.00"}});
    doc.Gruppi(U("CUST"), U("SUPP"));
    const int r = doc.Movimento({});
    StruEseguiMacro macro(MOV, r, M_DOCFATTURA, U("F1"));
    // Carries the account in brackets, as the text of a chosen suggestion. It must be set before
    // the command runs, and the shorter overload of EseguiComando has no way to pass it.
    macro.descrizioneSuggerimento = U("[1100];Customer A");
    EXPECT_TRUE(EseguiComando(doc.cartella.get(), doc.app, macro));
    // The invoice was debited to 1100, so the row that settles it credits the same account with
    // the open 100.00.
    EXPECT_EQ(doc.Campo(MOV, r, M_AVERE), U("1100"));
    EXPECT_EQ(doc.Campo(MOV, r, M_IMPORTO), U("100.00"));
    EXPECT_EQ(doc.Campo(MOV, r, M_DOCFATTURA), U("F1"));
    // An invoice that is not open: nothing.
    StruEseguiMacro altra(MOV, r, M_DOCFATTURA, U("NONE"));
    EXPECT_FALSE(EseguiComando(doc.cartella.get(), doc.app, altra));
}

} // namespace
