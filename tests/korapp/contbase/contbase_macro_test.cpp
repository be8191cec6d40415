/*
 * Runs the command of a cell, described by a StruEseguiMacro, on small double-entry documents and
 * compares the cells before and after. Documento supplies the accounts and VAT codes, a test adds
 * the rows, and Esegui recalculates them, runs the command, then undoes and redoes it. Two tables
 * of cases cover the commands and the captions by column. Separate tests cover the reach of the
 * date search, the opening balance and the pasting of recurring transactions, which come from the
 * templates list of the transactions table.
 */
#include "base/document/korcartella.h"
#include "base/document/storiaundo.h"
#include "base/services/programshortcuts.h"
#include "base/services/strueseguimacro.h"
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

QString U(const char *testo)
{
    return QString::fromUtf8(testo);
}

constexpr int CONTI = ContBase::ID_TAB_CONTI;
constexpr int MOV = ContBase::ID_TAB_MOVIMENTI;

// The numbers count within one table: 1011 is the account id among the accounts and the document
// number among the transactions. The prefix C_ or M_ says which table a constant belongs to.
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

// A VAT double-entry document with V8 (8 %, amounts include VAT) and N8
// (8 %, amounts net of VAT).
struct Documento : DocumentoDoppia
{
    // Both codes carry 8 in field 1016 and 2200 in 1017; field 1018 is what makes N8 differ from
    // V8. The accounts added are the ones the transactions and the codes of these tests refer to.
    Documento()
        : DocumentoDoppia(T(100, 110))
    {
        ImpostaDivisaBase(U("EUR"));
        Aggiungi(ContBase::ID_TAB_CODICIIVA, Riga({{1011, "V8"}, {1016, "8"}, {1017, "2200"}}));
        Aggiungi(ContBase::ID_TAB_CODICIIVA,
                 Riga({{1011, "N8"}, {1016, "8"}, {1017, "2200"}, {1018, "1"}}));
        for (const char *conto : {"1000", "2200", "6000"})
            Aggiungi(CONTI, Riga({{C_ID, conto}}));
    }

    // Each row's fields as "ncd=value" joined by ';'.
    QStringList Righe(int idTabella) const
    {
        // Only the data fields of the base list go into the texts. A change of a row's protection,
        // for example, would not show up in a comparison made with this list.
        QStringList righe;
        const RigaList &lista = Tabella(idTabella)->GetRighe();
        for (int i = 0; i < lista.Count(); ++i) {
            QStringList campi;
            for (const ContCampo::Voce &voce : lista.At(i).campiDati.Voci())
                campi << QString::number(voce.colonna) + QLatin1Char('=') + voce.testo;
            righe << campi.join(QLatin1Char(';'));
        }
        return righe;
    }

    void Ricorrenti(std::initializer_list<Campi> righe)
    {
        // The list is filled first, then marked as the templates list and handed to the
        // transactions table. Esegui works on IdListaBase, so template rows never count among the
        // rows it compares.
        RigaList lista;
        for (const Campi &campi : righe)
            lista.AppendRiga(Riga(campi), true);
        lista.idLista = RigaList::IdListaTemplates;
        Tabella(MOV)->SetRigaList(lista);
    }
};

// Runs F6 and checks the undo contract: one step on success that gives the
// rows back exactly, no step and no change on failure.
bool Esegui(Documento &doc, int idTabella, int riga, int campo, const char *testo)
{
    // With undo switched off the step counts below would prove nothing.
    StoriaUndo *storia = doc.cartella->GetStoriaUndo();
    EXPECT_TRUE(storia->IsAbilitato());
    // Rows added by the fixture get their computed fields first.
    for (int i = 0; i < doc.Tabella(idTabella)->GetRighe().Count(); ++i)
        doc.app->RicalcolaRiga(PosizioneCella(idTabella,
                                              RigaList::IdListaBase,
                                              i,
                                              PosizioneCella::CAMPO_RIGA_SOSTITUITA,
                                              PosizioneCella::OP_MODIFICA_CELLA));
    // Taken after the recalculation, so that fields computed there are not put down to the
    // command.
    const int passi = storia->GetNumeroUndo();
    const QStringList prima = doc.Righe(idTabella);
    StruEseguiMacro macro(idTabella, riga, campo, U(testo));
    const bool fatto = doc.app->EseguiMacro(macro);
    if (!fatto) {
        EXPECT_EQ(storia->GetNumeroUndo(), passi);
        EXPECT_EQ(doc.Righe(idTabella), prima);
        return false;
    }
    // A command may write several fields or rows, such as a VAT code together with the amount, yet
    // it has to be undone in one go.
    EXPECT_EQ(storia->GetNumeroUndo(), passi + 1);
    const QStringList dopo = doc.Righe(idTabella);
    // The redo is part of the check and also leaves the command's result in place: callers read
    // the cells afterwards and may run a further command on them.
    EXPECT_TRUE(storia->Annulla());
    EXPECT_EQ(doc.Righe(idTabella), prima);
    EXPECT_TRUE(storia->Ripeti());
    EXPECT_EQ(doc.Righe(idTabella), dopo);
    return true;
}

// One command and the one cell to look at afterwards. The cell may lie in another column than the
// command: code V8 entered in 1111 is checked through the amount in 1352. When fatto is false,
// atteso is the value that has to be left standing.
struct CasoComando
{
    const char *nome;
    std::initializer_list<Campi> righe; // transactions; the command runs on the last
    int campo;
    const char *testo;
    bool fatto;
    int campoAtteso;
    const char *atteso;
};

class ContBaseComando : public ::testing::TestWithParam<CasoComando>
{};

// Worked values from the table: 100.00 with V8 becomes 100.00 x 1.08 = 108.00, and 108.00 with N8
// becomes 108.00 / 1.08 = 100.00. For document numbers the nearest number above decides, so A7
// followed by B2 gives B3. For descriptions the smallest match wins, without regard to case:
// "RENT" finds "Rent April" before "Rent May".
TEST_P(ContBaseComando, command_changes_the_cell_in_one_step)
{
    const CasoComando &c = GetParam();
    Documento doc;
    int r = -1;
    // Ends as the index of the last row added, the one the command runs on; the rows before it are
    // its context.
    for (const Campi &campi : c.righe)
        r = doc.Aggiungi(MOV, Riga(campi));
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

// Each test takes its name from nome, so the names must differ from one another within the table
// and hold only letters, digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Casi,
                         ContBaseComando,
                         ::testing::ValuesIn(kCasiComando),
                         korvel::NomiCasi(&CasoComando::nome));

TEST(ContBaseComandoData, no_date_in_twenty_rows_does_nothing)
{
    Documento doc;
    doc.Aggiungi(MOV, Riga({{M_DATA, "20170310"}}));
    int r = -1;
    for (int i = 0; i < 20; ++i)
        r = doc.Aggiungi(MOV, Riga({{M_DES, "x"}}));
    // The failing run has to come first. The dated row is 20 rows above r here and out of reach;
    // from r - 1 it is 19 above and found. Were the order reversed, the date written in r - 1
    // would be right above r and this run would find it.
    EXPECT_FALSE(Esegui(doc, MOV, r, M_DATA, ""));
    // One row less and the dated row is within reach.
    EXPECT_TRUE(Esegui(doc, MOV, r - 1, M_DATA, ""));
    EXPECT_EQ(doc.Campo(MOV, r - 1, M_DATA), U("20170311"));
}

TEST(ContBaseComandoApertura, opening_sign_inverted)
{
    Documento doc;
    const int r = doc.Aggiungi(CONTI, Riga({{C_ID, "1100"}, {C_APERTURA, "50.00"}}));
    // EseguiMacroEnabled writes the caption into the object it is given, so each question gets its
    // own StruEseguiMacro.
    StruEseguiMacro etichetta(CONTI, r, C_APERTURA, QString());
    EXPECT_TRUE(doc.app->EseguiMacroEnabled(etichetta));
    EXPECT_FALSE(etichetta.testoComando.isEmpty());
    // Without typed text the cell's own amount is inverted, 50.00 to -50.00.
    EXPECT_TRUE(Esegui(doc, CONTI, r, C_APERTURA, ""));
    EXPECT_EQ(doc.Campo(CONTI, r, C_APERTURA), U("-50.00"));
    // A typed amount is read in the local form and rounded as the column.
    EXPECT_TRUE(Esegui(doc, CONTI, r, C_APERTURA, "-12.5"));
    // The typed amount takes the place of the cell's -50.00 and is then inverted itself: -12.5
    // gives 12.50.
    EXPECT_EQ(doc.Campo(CONTI, r, C_APERTURA), U("12.50"));
    // An empty cell still has the command, without caption.
    const int vuota = doc.Aggiungi(CONTI, Riga({{C_ID, "1200"}}));
    StruEseguiMacro senza(CONTI, vuota, C_APERTURA, QString());
    EXPECT_TRUE(doc.app->EseguiMacroEnabled(senza));
    EXPECT_TRUE(senza.testoComando.isEmpty());
}

TEST(ContBaseComandoRicorrente, paste_of_r1)
{
    // Collects the messages read at the end of the test. Declared before the document, it is
    // destroyed after it.
    StrumentiProva strumenti;
    Documento doc;
    // Each row shows one rule. "**note" is left out of the paste, "*Rent" loses its star, and the
    // escaped star of the third row stays as "*Star". "r1 " still belongs to R1 despite its case
    // and trailing blank, while R2 is another code. Two of the three R1 rows are therefore pasted.
    doc.Ricorrenti({{{M_DOC, "R1"}, {M_DES, "**note"}},
                    {{M_DOC, "R1"}, {M_DES, "*Rent"}, {M_DARE, "6000"}, {M_IMPORTO, "500.00"}},
                    {{M_DOC, "r1 "}, {M_DES, "\\*Star"}, {M_AVERE, "1000"}},
                    {{M_DOC, "R2"}, {M_DES, "Other"}}});
    doc.Aggiungi(MOV, Riga({{M_DOC, "7"}}));
    const int r = doc.Aggiungi(MOV, Riga({{M_DATA, "20170311"}, {M_AVERE, "1000"}}));
    doc.Aggiungi(MOV, Riga({{M_DES, "last"}}));

    EXPECT_TRUE(Esegui(doc, MOV, r, M_DOC, "r1"));
    // Four rows before the paste: the empty one, number 7, the current row and "last". The first
    // pasted row fills the current one and the second is inserted below it, which makes five.
    ASSERT_EQ(doc.Tabella(MOV)->GetRighe().Count(), 5); // with the empty first row
    EXPECT_EQ(doc.cartella->GetStoriaUndo()->GetTestoUndo(),
              doc.cartella->GetTesto(AppText(AppText::UNDO_RIGHECOPIA)));
    EXPECT_EQ(doc.Campo(MOV, r, M_DES), U("Rent"));
    EXPECT_EQ(doc.Campo(MOV, r, M_DARE), U("6000"));
    EXPECT_EQ(doc.Campo(MOV, r, M_AVERE), U("1000"))
        << doc.Righe(MOV).join(U(" | ")).toStdString(); // from the current row
    EXPECT_EQ(doc.Campo(MOV, r + 1, M_DES), U("*Star"));
    for (const int i : {r, r + 1}) {
        // The date of the current row goes to both pasted rows.
        EXPECT_EQ(doc.Campo(MOV, i, M_DATA), U("20170311"));
        // The code R1 typed in this column does not stay there. The number follows the 7 of the
        // row above, and both rows share 8 as one transaction.
        EXPECT_EQ(doc.Campo(MOV, i, M_DOC), U("8"));
    }
    EXPECT_EQ(doc.Campo(MOV, r + 2, M_DES), U("last"));
    // The text before the first bar is the fixed part of the message; what follows it varies with
    // the code that was looked for.
    const QString nonTrovato =
        ContaMsg(ContaMsg::MOVRICORRENTINONTROVATI).GetText().split(QLatin1Char('|')).first();
    for (const QString &messaggio : strumenti.Messaggi())
        EXPECT_FALSE(messaggio.startsWith(nonTrovato)) << messaggio.toStdString();
}

TEST(ContBaseComandoRicorrente, docnum_rule_0_pastes_without_number)
{
    Documento doc;
    // The template row with docnum in the number column is a setting, not a transaction: its
    // description says how pasted rows are numbered. With 0 they get no number, where the 7 above
    // would otherwise have led to 8.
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
    // Here the description is a prefix, so P4 in the row above leads to P5. The word is recognized
    // in capitals as well as in small letters.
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
    // R9 exists, but its single row starts with two stars and is left out, so there is nothing to
    // paste. That has to fail just like a code that is not there at all.
    doc.Ricorrenti({{{M_DOC, "R1"}, {M_DES, "Rent"}}, {{M_DOC, "R9"}, {M_DES, "**never"}}});
    const int r = doc.Aggiungi(MOV, Riga({{M_DATA, "20170311"}}));
    EXPECT_FALSE(Esegui(doc, MOV, r, M_DOC, "zz"));
    EXPECT_FALSE(Esegui(doc, MOV, r, M_DOC, "R9"));
    const QStringList messaggi = strumenti.Messaggi();
    // One message for each failed run. This has to be an ASSERT, since the lines below read the
    // first entry.
    ASSERT_EQ(messaggi.size(), 2);
    // The code is reported in capitals, "zz" as ZZ.
    EXPECT_TRUE(messaggi.at(0).endsWith(U("|ZZ"))) << messaggi.at(0).toStdString();
    EXPECT_TRUE(messaggi.at(0).startsWith(
        ContaMsg(ContaMsg::MOVRICORRENTINONTROVATI).GetText().split(QLatin1Char('|')).first()))
        << messaggi.at(0).toStdString();
}

// A column, the row it belongs to and the ContaText id of the caption. An empty riga means that
// the column alone settles the caption; the VAT cases need fields too.
struct CasoEtichetta
{
    const char *nome;
    int campo;
    Campi riga;
    int testo; // -1: no command
};

class ContBaseEtichetta : public ::testing::TestWithParam<CasoEtichetta>
{};

// Unlike Esegui, this test does not recalculate the row, so the subtracting VAT case has to bring
// field 1131 itself. With 1131 set to 1 the caption is the subtracting one, without it the adding
// one.
TEST_P(ContBaseEtichetta, caption_of_the_cell)
{
    const CasoEtichetta &c = GetParam();
    Documento doc;
    const int r = doc.Aggiungi(MOV, Riga(c.riga));
    StruEseguiMacro macro(MOV, r, c.campo, QString());
    // The answer and the caption must agree: a column without a command also leaves testoComando
    // empty.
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
