/*
 * Drives the Flex application against small documents built in memory and checks what ends up in
 * the rows, the messages, the undo history and the signals. Each fixture asks an Ambiente for a
 * document, gets the Flex out of it through GetApplicazione, and keeps plain pointers to the
 * tables it works on. Tests of row rules store values directly in the row lists and then call the
 * Flex method concerned, because a stored value alone triggers no rule in these tests. The later
 * fixtures add a diary linked to contacts, the building of views and tables, archiving with undo,
 * and a Flex that refuses a row. Expectations are mostly flattened into string lists, so that one
 * comparison covers content, order and count together.
 */
#include "korapp/companions/flex/flex.h"

#include "base/document/storiaundo.h"
#include "base/services/flextext.h"
#include "base/services/infomessages.h"
#include "base/table/formatotesto.h"
#include "base/table/korpairmodel.h"
#include "base/table/strueseguimacro.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "korapp/companions/flex/regoletabelle.h"
#include "tests/korapp/companions/flex/flextestsupport.h"
#include "tests/support/qstringprinter.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace flextest;

namespace {

using C = FlexColumns;
using B = BaseColumns;

// Literals pass through here so that their bytes are read as UTF-8 on the way into QString. A null
// pointer would give a null QString, which compares equal to an empty one.
QString U(const char *testo)
{
    return QString::fromUtf8(testo);
}

// Table ids for the tables that are not predefined by Flex. They have to differ from each other
// and from the Flex::ID_TAB_ values used in the same document; the archive test also uses 20002
// directly.
constexpr int kLibri = 20000;
constexpr int kNote = 20001;

// Contacts, a book table with an archive and RowBelongTo, and a plain table.
void TabelleContatti(KorCartella &c)
{
    // The contacts have no Description column, unlike the two tables below. Their rows are
    // therefore described through name columns, which is what the test of the generic rules tells
    // apart.
    AggiungiTabella(c,
                    Flex::ID_TAB_CONTATTI,
                    U("Contacts"),
                    {B::CD_BASE_ROW_ID,
                     C::CD_NAME_PREFIX,
                     C::CD_NAME_FIRSTNAME,
                     C::CD_NAME_FAMILYNAME,
                     C::CD_CONTACT_GENDER,
                     C::CD_LETTER_START,
                     C::CD_ADDRESS_LOCALITY,
                     C::CD_COMMUNICATION_PHONE_MAIN,
                     C::CD_COMMUNICATION_PHONE_HOME,
                     C::CD_COMMUNICATION_PHONE_WORK,
                     C::CD_COMMUNICATION_PHONE_MOBILE,
                     C::CD_COMMUNICATION_PHONE_OTHER,
                     B::CD_BASE_NOTES});
    // CD_GROUPING_BELONGTO1 holds ids of other rows of this same table, separated by semicolons.
    // The Notes table below leaves it out, so rules for belonging can be seen to follow the
    // columns present.
    AggiungiTabella(c,
                    kLibri,
                    U("Books"),
                    {B::CD_BASE_ROW_ID, B::CD_BASE_DESCRIPTION, C::CD_GROUPING_BELONGTO1});
    AggiungiTabella(c, kNote, U("Notes"), {B::CD_BASE_ROW_ID, B::CD_BASE_DESCRIPTION});
}

// Shared ground for the row rules: a fresh document with the three tables for each test, plus
// helpers that separate storing a value (Metti) from applying the rules to it (Ricalcola). A test
// that forgets the second step sees the raw values it stored.
class FlexRegole : public ::testing::Test
{
protected:
    // The assertions are fatal on purpose: when one fails here, GoogleTest skips the test body, so
    // the bodies can use the pointers without checking them again. Notes has no member and is
    // fetched by id where needed.
    void SetUp() override
    {
        documento = ambiente.Nuovo(CreaFlex(TabelleContatti));
        ASSERT_NE(documento, nullptr);
        flex = qobject_cast<Flex *>(documento->GetApplicazione());
        ASSERT_NE(flex, nullptr);
        contatti = documento->GetDataUnit(Flex::ID_TAB_CONTATTI);
        libri = documento->GetDataUnit(kLibri);
        ASSERT_NE(contatti, nullptr);
        ASSERT_NE(libri, nullptr);
    }

    // The row replaced as the document stores an edited row.
    void Metti(KDTabDati *tabella, int riga, const Campi &campi)
    {
        // Works on the base list only; archived rows are added with AggiungiRiga instead.
        RigaList &lista = tabella->GetRigaList(RigaList::IdListaBase);
        // Grows the list until the index exists. With one row present and riga 2, two rows are
        // appended, and the one skipped over stays empty.
        while (lista.Count() <= riga)
            lista.AppendRiga(TipoRiga(), true);
        // Edits a copy of the current row, so fields not named in campi keep their former value.
        // The preferred phone test depends on this when it sets one number after another in the
        // same row.
        TipoRiga nuova = lista.At(riga);
        for (const auto &campo : campi)
            nuova.CampoDatiSetString(campo.first, campo.second);
        // The row is replaced through its list and not through the table, which is why the table
        // is marked as modified separately on the next line.
        lista.SetRiga(riga, nuova);
        tabella->SetModificato(true);
    }

    QString Valore(KDTabDati *tabella, int riga, int ncd) const
    {
        // Starts out empty, so a field that yields nothing reads as an empty string and can be
        // compared without a special case.
        QString testo;
        tabella->CampoDatiGet(riga, ncd, testo);
        return testo;
    }

    // With the default campo the row is recalculated as a whole; passing a column says which cell
    // was just edited. Rules that depend on the edit, such as moving the preferred mark, give
    // different results in the two cases.
    bool Ricalcola(KDTabDati *tabella, int riga, int campo = PosizioneCella::CAMPO_RIGA)
    {
        return flex->RicalcolaRiga(PosizioneCella(tabella->GetId(),
                                                  RigaList::IdListaBase,
                                                  riga,
                                                  campo,
                                                  PosizioneCella::OP_MODIFICA_CELLA));
    }

    // Provides the document and collects the messages shown during a test. The pointers below are
    // borrowed: the fixture deletes none of them, and they must not be used beyond the life of the
    // document.
    Ambiente ambiente;
    KorCartella *documento = nullptr;
    Flex *flex = nullptr;
    KDTabDati *contatti = nullptr;
    KDTabDati *libri = nullptr;
};

// One row of the table of name inversions: the two names before, the cell in which the key is
// pressed, and the two names expected afterwards.
struct CasoNomi
{
    // Becomes part of the test name, so it must be unique in the table and made of letters, digits
    // and underscores.
    const char *nome;
    int campo; // the edited one
    const char *primo;
    const char *famiglia;
    // Serves twice: as the expected result of EseguiMacro and as the number of undo steps
    // expected, one for true and none for false.
    bool esito;
    const char *primoDopo;
    const char *famigliaDopo;
};

// clang-format off
const CasoNomi kNomi[] = {
    {"three_words_split", C::CD_NAME_FIRSTNAME, "Anna Maria  Rossi", "", true, "Anna", "Maria Rossi"},
    {"one_word_moves_to_family", C::CD_NAME_FIRSTNAME, "Rossi", "", true, "", "Rossi"},
    {"one_word_from_family_moves_to_first", C::CD_NAME_FAMILYNAME, "", "Anna", true, "Anna", ""},
    {"both_swap", C::CD_NAME_FAMILYNAME, "Anna", " Rossi ", true, "Rossi", "Anna"},
    {"none_changes_nothing", C::CD_NAME_FIRSTNAME, "", "", false, "", ""},
};
// clang-format on

class FlexScambiaNomi : public FlexRegole, public ::testing::WithParamInterface<CasoNomi>
{};

// With the other name empty, the edited text is split at its first space: "Anna Maria  Rossi"
// gives "Anna" and "Maria Rossi", the double space reduced to one. A single word has nothing to
// split and moves across to the other field. With both filled they change places, and " Rossi "
// loses its outer spaces on the way.
TEST_P(FlexScambiaNomi, F6_on_a_name_inverts_or_splits)
{
    const CasoNomi &caso = GetParam();
    Metti(contatti,
          0,
          {{C::CD_NAME_FIRSTNAME, U(caso.primo)}, {C::CD_NAME_FAMILYNAME, U(caso.famiglia)}});
    // Counted after Metti, so whatever storing the starting values may add to the history stays
    // out of the comparison at the end.
    const int passi = documento->GetStoriaUndo()->GetNumeroUndo();
    StruEseguiMacro macro(Flex::ID_TAB_CONTATTI, 0, caso.campo, Valore(contatti, 0, caso.campo));
    // Besides answering whether the command applies, this call fills testoComando in the macro, so
    // it has to come before the text is compared.
    ASSERT_TRUE(flex->EseguiMacroEnabled(macro));
    EXPECT_EQ(macro.testoComando, U("F6 Key = Invert or split first and last name"));
    EXPECT_EQ(flex->EseguiMacro(macro), caso.esito);
    EXPECT_EQ(Valore(contatti, 0, C::CD_NAME_FIRSTNAME), U(caso.primoDopo));
    EXPECT_EQ(Valore(contatti, 0, C::CD_NAME_FAMILYNAME), U(caso.famigliaDopo));
    // A change is one undo step.
    EXPECT_EQ(documento->GetStoriaUndo()->GetNumeroUndo(), passi + (caso.esito ? 1 : 0));
}

// The lambda replaces the default numeric suffixes with the case names, so a failure names the
// case and not its index.
INSTANTIATE_TEST_SUITE_P(Casi, FlexScambiaNomi, ::testing::ValuesIn(kNomi), [](const auto &info) {
    return std::string(info.param.nome);
});

// The number is moved, not copied: the target takes "111" and the home field is left empty. The
// move needs exactly one other number, since with two there is no way to tell which is meant.
TEST_F(FlexRegole, F6_on_an_empty_phone_takes_the_only_other_number)
{
    Metti(contatti, 0, {{C::CD_COMMUNICATION_PHONE_HOME, U("111")}});
    StruEseguiMacro macro(Flex::ID_TAB_CONTATTI, 0, C::CD_COMMUNICATION_PHONE_MOBILE, QString());
    ASSERT_TRUE(flex->EseguiMacroEnabled(macro));
    EXPECT_EQ(macro.testoComando, U("F6 Key = Move phone number here"));
    EXPECT_TRUE(flex->EseguiMacro(macro));
    EXPECT_EQ(Valore(contatti, 0, C::CD_COMMUNICATION_PHONE_MOBILE), U("111"));
    EXPECT_TRUE(Valore(contatti, 0, C::CD_COMMUNICATION_PHONE_HOME).isEmpty());

    // With two other numbers nothing moves.
    Metti(contatti,
          1,
          {{C::CD_COMMUNICATION_PHONE_HOME, U("111")}, {C::CD_COMMUNICATION_PHONE_WORK, U("222")}});
    // This macro is run without asking EseguiMacroEnabled first, so the refusal checked is that of
    // EseguiMacro itself.
    StruEseguiMacro due(Flex::ID_TAB_CONTATTI, 1, C::CD_COMMUNICATION_PHONE_MOBILE, QString());
    EXPECT_FALSE(flex->EseguiMacro(due));
    EXPECT_TRUE(Valore(contatti, 1, C::CD_COMMUNICATION_PHONE_MOBILE).isEmpty());
    // The source is checked as well as the target: a refused move must not have emptied the field
    // it would have taken from.
    EXPECT_EQ(Valore(contatti, 1, C::CD_COMMUNICATION_PHONE_HOME), U("111"));
}

// The leading ">" is the preferred mark and part of the stored text. Taking it away from a number
// changes ">111" into "111" and leaves the digits alone.
TEST_F(FlexRegole, only_the_phone_entered_last_keeps_the_preferred_mark)
{
    Metti(contatti,
          0,
          {{C::CD_COMMUNICATION_PHONE_MAIN, U(">111")},
           {C::CD_COMMUNICATION_PHONE_HOME, U(">333")},
           {C::CD_COMMUNICATION_PHONE_WORK, U(">222")}});
    // The three numbers all carry the mark, so the row alone cannot say which came last. The
    // column passed here decides: work keeps its mark, main and home lose theirs.
    EXPECT_TRUE(Ricalcola(contatti, 0, C::CD_COMMUNICATION_PHONE_WORK));
    EXPECT_EQ(Valore(contatti, 0, C::CD_COMMUNICATION_PHONE_MAIN), U("111"));
    EXPECT_EQ(Valore(contatti, 0, C::CD_COMMUNICATION_PHONE_HOME), U("333"));
    EXPECT_EQ(Valore(contatti, 0, C::CD_COMMUNICATION_PHONE_WORK), U(">222"));

    // A number without the mark leaves the others alone.
    Metti(contatti, 0, {{C::CD_COMMUNICATION_PHONE_MOBILE, U("444")}});
    // The row still holds ">222" from the step before, because Metti changes only the mobile
    // number. That older mark has to survive an edit that brings no mark of its own.
    EXPECT_TRUE(Ricalcola(contatti, 0, C::CD_COMMUNICATION_PHONE_MOBILE));
    EXPECT_EQ(Valore(contatti, 0, C::CD_COMMUNICATION_PHONE_WORK), U(">222"));
    // A row recalculated as a whole moves no mark.
    Metti(contatti, 0, {{C::CD_COMMUNICATION_PHONE_MAIN, U(">111")}});
    // No column is named, so there is no last entered number to prefer. Main and work are both
    // marked at this point and both stay so, although an edit of either would have cleared the
    // other.
    EXPECT_TRUE(Ricalcola(contatti, 0));
    EXPECT_EQ(Valore(contatti, 0, C::CD_COMMUNICATION_PHONE_MAIN), U(">111"));
    EXPECT_EQ(Valore(contatti, 0, C::CD_COMMUNICATION_PHONE_WORK), U(">222"));
}

// Follows one row through three states: unique, in conflict with an archived row, and corrected.
// The row marker goes 0, 2, 0, while RicalcolaRiga returns true throughout, since a duplicate does
// not count as a refusal.
TEST_F(FlexRegole, a_duplicate_row_id_marks_the_row_until_it_is_corrected)
{
    Metti(libri, 0, {{B::CD_BASE_ROW_ID, U("A")}});
    Metti(libri, 1, {{B::CD_BASE_ROW_ID, U("B")}});
    EXPECT_TRUE(Ricalcola(libri, 0));
    EXPECT_EQ(libri->GetMarcatoreRiga(0), 0);
    EXPECT_TRUE(ambiente.Messaggi().isEmpty());

    // The same id in an archived row of the same table is a duplicate.
    AggiungiRiga(libri, {{B::CD_BASE_ROW_ID, U("A")}}, RigaList::IdListaArchivio);
    // Created after the rows are in place, so it counts only what the recalculation emits.
    // Changing the marker must announce the row exactly once.
    QSignalSpy riga(libri, &KDTabDati::RowDataChanged);
    EXPECT_TRUE(Ricalcola(libri, 0));
    EXPECT_EQ(libri->GetMarcatoreRiga(0), 2);
    EXPECT_EQ(riga.count(), 1);
    EXPECT_EQ(ambiente.Messaggi(), QStringList(U("Same value:'A'already used in another row")));
    // The check reports, it never refuses: the value stays.
    EXPECT_EQ(Valore(libri, 0, B::CD_BASE_ROW_ID), U("A"));

    // The archived "A" is still there; the conflict ends because "C" matches no other id. The old
    // marker must then be taken back and not just left as it was.
    Metti(libri, 0, {{B::CD_BASE_ROW_ID, U("C")}});
    EXPECT_TRUE(Ricalcola(libri, 0));
    EXPECT_EQ(libri->GetMarcatoreRiga(0), 0);
    EXPECT_TRUE(ambiente.Messaggi().isEmpty());
}

// The pane for the third book shows its own errors first and then one line for each row it belongs
// to, in the order in which the ids are written.
TEST_F(FlexRegole, the_information_pane_lists_the_errors_and_the_rows_belonged_to)
{
    Metti(libri, 0, {{B::CD_BASE_ROW_ID, U("A")}, {B::CD_BASE_DESCRIPTION, U("Alpha")}});
    Metti(libri, 1, {{B::CD_BASE_ROW_ID, U("B")}, {B::CD_BASE_DESCRIPTION, U("Beta")}});
    // Two things are set up at once: the id "B" repeats that of the row before, and "A;;B;"
    // contains empty parts. The empty parts give no lines, so two rows are listed and not four.
    Metti(libri, 2, {{B::CD_BASE_ROW_ID, U("B")}, {C::CD_GROUPING_BELONGTO1, U("A;;B;")}});
    InfoMessages info;
    // The arguments are table, list, row, column and operation, in the same order as in the
    // fixture's Ricalcola.
    flex->RecuperaInfo(info, PosizioneCella(kLibri, 1, 2, B::CD_BASE_ROW_ID, 0));
    QStringList righe;
    // Type, value and text are joined with "|". The error has no value, hence the two bars in
    // "2||Same value...", while "0|A|Alpha" is a linked row with its id and description.
    for (const InfoRiga &r : info.GetRighe())
        righe << QString::number(r.tipo) + QLatin1Char('|') + r.valore + QLatin1Char('|') + r.testo;
    EXPECT_EQ(
        righe,
        QStringList(
            {U("2||Same value:'B'already used in another row"), U("0|A|Alpha"), U("0|B|Beta")}));
}

TEST_F(FlexRegole, a_contact_row_fills_only_the_pane_lines_it_has_values_for)
{
    // Leaves out the line type, which this test does not look at, and takes the row as a parameter
    // so that a bare row and a filled one go through the same steps.
    const auto righe = [this](int riga) {
        InfoMessages info;
        flex->RecuperaInfo(info,
                           PosizioneCella(Flex::ID_TAB_CONTATTI, 1, riga, C::CD_NAME_FIRSTNAME, 0));
        QStringList testi;
        for (const InfoRiga &r : info.GetRighe())
            testi << r.valore + QLatin1Char('|') + r.testo;
        return testi;
    };
    // An id alone is not enough for a line: the pane stays empty instead of showing headings
    // without content.
    Metti(contatti, 0, {{B::CD_BASE_ROW_ID, U("1")}});
    EXPECT_TRUE(righe(0).isEmpty());
    Metti(contatti,
          1,
          {{B::CD_BASE_ROW_ID, U("2")},
           {C::CD_NAME_FIRSTNAME, U("Anna")},
           {C::CD_NAME_FAMILYNAME, U("Rossi")},
           {C::CD_COMMUNICATION_PHONE_WORK, U("222")},
           {B::CD_BASE_NOTES, U("note")}});
    // Values of one group are joined into one line, first and family name as "Anna;Rossi". Groups
    // without values, such as the address, do not appear.
    EXPECT_EQ(righe(1),
              QStringList({U("Contacts|Anna;Rossi"), U("Communication|222"), U("Notes|note")}));
}

// The gender of the row being edited filters the suggestions; a row without a gender gets the
// prefixes of all rows. Prefixes come in row order, each one once.
TEST_F(FlexRegole, name_prefixes_come_from_rows_of_the_same_gender)
{
    Metti(contatti, 0, {{C::CD_NAME_PREFIX, U("Ms")}, {C::CD_CONTACT_GENDER, U("f")}});
    Metti(contatti, 1, {{C::CD_NAME_PREFIX, U("Mr")}, {C::CD_CONTACT_GENDER, U("m")}});
    Metti(contatti, 2, {{C::CD_NAME_PREFIX, U("Dr")}, {C::CD_CONTACT_GENDER, U("F")}});
    Metti(contatti, 3, {{C::CD_NAME_PREFIX, U("Ms")}});
    // Creates the row being edited with no values. Its missing gender is what switches the filter
    // off for the first call.
    Metti(contatti, 4, {});
    KorPairModel modello;
    flex->SuggerimentiPrefisso(PosizioneCella(Flex::ID_TAB_CONTATTI, 1, 4, C::CD_NAME_PREFIX, 0),
                               &modello);
    EXPECT_TRUE(modello.korIsKeyOnly());
    // "Ms" is stored in rows 0 and 3 but offered once, at the place of its first use.
    EXPECT_EQ(modello.korGetKeys(), QStringList({U("Ms"), U("Mr"), U("Dr")}));

    Metti(contatti, 4, {{C::CD_CONTACT_GENDER, U("f")}});
    // The model of the first call is passed again: its three keys must be replaced, not added to.
    // "Dr" disappears because its row has "F", so the genders are compared with regard to case.
    flex->SuggerimentiPrefisso(PosizioneCella(Flex::ID_TAB_CONTATTI, 1, 4, C::CD_NAME_PREFIX, 0),
                               &modello);
    EXPECT_EQ(modello.korGetKeys(), QStringList(U("Ms")));
}

// Salutations are adapted, not copied. "Dear Anna" contains the first name of its own row, which
// is replaced by that of the edited row and gives "Dear Carla". "Hello" does not contain "Bob", so
// there is nothing to replace and it is not offered.
TEST_F(FlexRegole, a_salutation_of_another_row_comes_with_this_rows_first_name)
{
    Metti(contatti, 0, {{C::CD_NAME_FIRSTNAME, U("Anna")}, {C::CD_LETTER_START, U("Dear Anna")}});
    Metti(contatti, 1, {{C::CD_NAME_FIRSTNAME, U("Bob")}, {C::CD_LETTER_START, U("Hello")}});
    Metti(contatti, 2, {{C::CD_NAME_FIRSTNAME, U("Carla")}});
    KorPairModel modello;
    flex->SuggerimentiInizioLettera(
        PosizioneCella(Flex::ID_TAB_CONTATTI, 1, 2, C::CD_LETTER_START, 0), &modello);
    EXPECT_EQ(modello.korGetKeys(), QStringList(U("Dear Carla")));
}

// The rules are not written out by the test: they come from the tables and columns that the
// document has when the Flex is set up. The test reads them back, then uses a registered link to
// describe a row.
TEST_F(FlexRegole, the_generic_rules_follow_the_tables_present)
{
    const RegoleTabelle &regole = flex->GetRegole();
    // Filled by each successful lookup, so the checks on it are only meaningful right after the
    // lookup they follow.
    RegolaCampo regola;
    // Every table with row ids: progressive ids with the duplicate check.
    for (int id : {int(Flex::ID_TAB_CONTATTI), kLibri, kNote}) {
        // Adds the table id to a failure message, as the assertions in the loop are the same for
        // the three tables.
        SCOPED_TRACE(id);
        ASSERT_TRUE(regole.TrovaRegolaCampo(id, B::CD_BASE_ROW_ID, regola));
        EXPECT_EQ(regola.tipo, RegolaCampo::REGOLA_PROGRESSIVO_ARCHIVIO);
        EXPECT_FALSE(regola.saltaControlloDuplicati);
    }
    // RowBelongTo names rows of its own table.
    ASSERT_TRUE(regole.TrovaRegolaCampo(kLibri, C::CD_GROUPING_BELONGTO1, regola));
    EXPECT_EQ(regola.tipo, RegolaCampo::REGOLA_VALORI_COLLEGATI);
    // The link points back to the table that holds the column. Several ids are allowed in one
    // cell, and normalizza lets an edited id take the spelling of the linked one.
    EXPECT_EQ(regola.collegamento.tabella, kLibri);
    EXPECT_TRUE(regola.multiValore && regola.normalizza);
    // The contacts keep their own row link; the others are described by Description.
    CollegamentoRiga link;
    ASSERT_TRUE(regole.TrovaCollegamento(Flex::ID_TAB_CONTATTI, B::CD_BASE_ROW_ID, link));
    // Four columns make up the description of a contact, where Notes below has the Description
    // column alone.
    EXPECT_EQ(link.colonneDescrizione.size(), 4);
    ASSERT_TRUE(regole.TrovaCollegamento(kNote, B::CD_BASE_ROW_ID, link));
    EXPECT_EQ(link.colonneDescrizione, QList<int>({B::CD_BASE_DESCRIPTION}));
    // A table the document lacks has no rule.
    EXPECT_FALSE(regole.TrovaRegolaCampo(Flex::ID_TAB_ARTICOLI, B::CD_BASE_ROW_ID, regola));

    // A fallback description through the registered link.
    Metti(documento->GetDataUnit(kNote),
          0,
          {{B::CD_BASE_ROW_ID, U("n1")}, {B::CD_BASE_DESCRIPTION, U("first")}});
    // Names just the table and the key column and leaves colonneDescrizione empty. The columns
    // then have to come from the link registered for that table and key, here Description.
    CollegamentoRiga senzaColonne;
    senzaColonne.tabella = kNote;
    senzaColonne.colonnaChiave = B::CD_BASE_ROW_ID;
    QString testo;
    EXPECT_TRUE(regole.DescrizioneCollegata(documento, senzaColonne, U("n1"), testo));
    EXPECT_EQ(testo, U("first"));
    // A key the table lacks, without an archive: an empty description.
    EXPECT_TRUE(regole.DescrizioneCollegata(documento, senzaColonne, U("n2"), testo));
    EXPECT_TRUE(testo.isEmpty());
}

// ControllaRiga returns true when it has found errors, so EXPECT_FALSE means that the row passes.
// An empty row passes even with a required column, whereas one with just an id is asked for the
// missing description.
TEST_F(FlexRegole, a_required_value_is_asked_only_of_a_row_with_data)
{
    RegolaCampo richiesto;
    richiesto.tabella = kNote;
    richiesto.colonna = B::CD_BASE_DESCRIPTION;
    richiesto.tipo = RegolaCampo::REGOLA_VALORI_PROPRI;
    // The flags of a rule name checks to skip, so false switches the check on.
    richiesto.saltaControlloRichiesto = false;
    flex->Regole().AggiungiRegolaCampo(richiesto);
    QList<ErroreRegola> errori;
    // Gives the place of the row in the document; the content to check is passed separately. The
    // rows below therefore never have to be stored in the table.
    const PosizioneCella cella(kNote, 1, 0, PosizioneCella::CAMPO_RIGA, 0);
    EXPECT_FALSE(flex->Regole().ControllaRiga(documento, cella, TipoRiga(), errori));
    EXPECT_TRUE(flex->Regole().ControllaRiga(
        documento, cella, Riga({{B::CD_BASE_ROW_ID, U("x")}}), errori));
    ASSERT_EQ(errori.size(), 1);
    EXPECT_EQ(errori.first().tipo, ErroreRegola::ERR_RICHIESTO);
    EXPECT_EQ(errori.first().Messaggio(documento), U("Need to insert a value"));
    // The newest content of a rule for the same cell wins.
    richiesto.saltaControlloRichiesto = true;
    // Same table and column as before, with the check now skipped. If the earlier rule were still
    // in force, the missing description would be reported again below.
    flex->Regole().AggiungiRegolaCampo(richiesto);
    // The error of the previous check is dropped so that the list starts empty for the next one.
    errori.clear();
    EXPECT_FALSE(flex->Regole().ControllaRiga(
        documento, cella, Riga({{B::CD_BASE_ROW_ID, U("x")}}), errori));
}

// The cell is split at the semicolons and each part is looked up by itself. From "A;x;;a" the
// first part is found, "x" and "a" are reported separately, and the empty part is passed over. "a"
// fails because this check respects case, unlike the normalising of linked keys, which turns
// "anna" into "Anna".
TEST_F(FlexRegole, a_value_not_in_the_linked_table_is_an_error_per_part)
{
    RegolaCampo lista;
    lista.tabella = kNote;
    lista.colonna = B::CD_BASE_DESCRIPTION;
    lista.tipo = RegolaCampo::REGOLA_VALORI_COLLEGATI;
    lista.collegamento.tabella = kLibri;
    lista.collegamento.colonnaChiave = B::CD_BASE_ROW_ID;
    lista.multiValore = true;
    lista.saltaControlloLista = false;
    flex->Regole().AggiungiRegolaCampo(lista);
    Metti(libri, 0, {{B::CD_BASE_ROW_ID, U("A")}});
    QList<ErroreRegola> errori;
    const PosizioneCella cella(kNote, 1, 0, PosizioneCella::CAMPO_RIGA, 0);
    EXPECT_TRUE(flex->Regole().ControllaRiga(
        documento, cella, Riga({{B::CD_BASE_DESCRIPTION, U("A;x;;a")}}), errori));
    QStringList valori;
    // The error type is put in front of the value, so "2x" reads as type 2 for the part "x".
    for (const ErroreRegola &e : errori)
        valori << QString::number(e.tipo) + e.valore;
    EXPECT_EQ(valori, QStringList({U("2x"), U("2a")}));
}

TEST_F(FlexRegole, recalculating_a_document_of_empty_tables_rebuilds_the_key_caches_only)
{
    // Empties the base list of each table first, so that the recalculation has no row to visit.
    for (KDTabDati *tabella : documento->GetListaDataUnit(false, false))
        tabella->GetRigaList(RigaList::IdListaBase).Clear();
    libri->SetModificato(true);
    // A precondition, not a result: were the key cache already up to date, the later check that it
    // is no longer stale would prove nothing.
    ASSERT_TRUE(libri->IsChiave1DaAggiornare());
    QSignalSpy tutto(libri, &KDTabDati::AllDataChanged);
    QSignalSpy riga(libri, &KDTabDati::RowDataChanged);
    flex->Ricalcola();
    // One signal for the whole table and none for single rows. The table must also stay empty:
    // recalculating does not add a row to it.
    EXPECT_EQ(tutto.count(), 1);
    EXPECT_EQ(riga.count(), 0);
    EXPECT_FALSE(libri->IsChiave1DaAggiornare());
    EXPECT_EQ(libri->GetNumeroRighe(), 0);
    EXPECT_TRUE(ambiente.Messaggi().isEmpty());
}

TEST_F(FlexRegole, editor_settings_and_suggestions_follow_the_column_rules)
{
    // A column with a linked, multiple value gets completion, parts and whole keys. The Notes
    // description below shares the separator but has no parts, so the separator alone does not
    // mean that a cell holds several values.
    FormatoTesto formato(kLibri, 0, C::CD_GROUPING_BELONGTO1);
    flex->CompletaFormatoTesto(formato.Posizione(), formato);
    EXPECT_EQ(formato.separatore, QLatin1Char(';'));
    EXPECT_TRUE(formato.completamento);
    EXPECT_TRUE(formato.conParti);
    EXPECT_TRUE(formato.chiaveIntera);

    FormatoTesto note(kNote, 0, B::CD_BASE_DESCRIPTION);
    flex->CompletaFormatoTesto(note.Posizione(), note);
    EXPECT_EQ(note.separatore, QLatin1Char(';'));
    EXPECT_FALSE(note.conParti);

    // The linked rows are suggested with their descriptions, the parts typed left out.
    Metti(libri, 0, {{B::CD_BASE_ROW_ID, U("A1")}, {B::CD_BASE_DESCRIPTION, U("Alpha")}});
    Metti(libri, 1, {{B::CD_BASE_ROW_ID, U("A2")}, {B::CD_BASE_DESCRIPTION, U("Beta")}});
    Metti(libri, 2, {{B::CD_BASE_ROW_ID, U("C")}});
    KorPairModel modello;
    // The text is "A1;A" and 4 is its length, so the part being typed is the final "A". "A1" also
    // begins with it but is already in the cell, and "C" does not match, which leaves "A2". The
    // key is returned with the separator in front, as ";A2", and the description "Beta" is its
    // value.
    EXPECT_TRUE(flex->GetRegole().SuggerimentiCella(
        documento,
        PosizioneCella(kLibri, 1, 2, C::CD_GROUPING_BELONGTO1, 0),
        U("A1;A"),
        4,
        true,
        &modello));
    EXPECT_EQ(modello.korGetKeys(), QStringList(U(";A2")));
    EXPECT_EQ(modello.korGetValue(0), U("Beta"));
    // The Description of a book has no linked rows to offer, so the call returns false and the
    // content of the model is not looked at.
    EXPECT_FALSE(
        flex->GetRegole().SuggerimentiCella(documento,
                                            PosizioneCella(kLibri, 1, 2, B::CD_BASE_DESCRIPTION, 0),
                                            U("A"),
                                            1,
                                            true,
                                            &modello));
}

// A diary linked to the contacts by ContactsId: descriptions and spelling
// come from the linked rows, the archive included.
class FlexCollegamenti : public ::testing::Test
{
protected:
    // Builds one contact with both names, one with a first name only, and one in the archive with
    // a family name only. These three shapes cover the joining of names and the fallback to the
    // archive.
    void SetUp() override
    {
        documento = ambiente.Nuovo(CreaFlex([](KorCartella &c) {
            // The contacts have to be added before the diary is created: CreaTabellaDiario adds
            // the contact columns only if the document already has a contacts table.
            AggiungiTabella(c,
                            Flex::ID_TAB_CONTATTI,
                            U("Contacts"),
                            {B::CD_BASE_ROW_ID, C::CD_NAME_FIRSTNAME, C::CD_NAME_FAMILYNAME});
            auto *flex = qobject_cast<Flex *>(c.GetApplicazione());
            std::unique_ptr<KDTabDati> diario =
                flex->CreaTabellaDiario(Flex::ID_TAB_DIARIO, FlexText(FlexText::TAB_DIARY));
            // release() hands over the bare pointer, so the local unique_ptr no longer deletes the
            // table when the lambda ends.
            c.AggiungiDataUnit(diario.release());
        }));
        ASSERT_NE(documento, nullptr);
        flex = qobject_cast<Flex *>(documento->GetApplicazione());
        contatti = documento->GetDataUnit(Flex::ID_TAB_CONTATTI);
        diario = documento->GetDataUnit(Flex::ID_TAB_DIARIO);
        ASSERT_TRUE(flex && contatti && diario);
        // Removes whatever rows the new table came with, so that Anna and Bob are the first two
        // rows of the base list.
        contatti->GetRigaList(1).Clear();
        AggiungiRiga(contatti,
                     {{B::CD_BASE_ROW_ID, U("Anna")},
                      {C::CD_NAME_FIRSTNAME, U("Anna")},
                      {C::CD_NAME_FAMILYNAME, U("Rossi")}});
        AggiungiRiga(contatti, {{B::CD_BASE_ROW_ID, U("Bob")}, {C::CD_NAME_FIRSTNAME, U("Bob")}});
        AggiungiRiga(contatti,
                     {{B::CD_BASE_ROW_ID, U("Old")}, {C::CD_NAME_FAMILYNAME, U("Gone")}},
                     RigaList::IdListaArchivio);
    }

    // Passes a typed text through CampoModificato as if entered in the ContactsId cell. The text
    // is changed in place through the argument, so the result is read from valore and not from the
    // table.
    QString Normalizzato(const char *testo)
    {
        QString valore = U(testo);
        flex->CampoModificato(PosizioneCella(Flex::ID_TAB_DIARIO, 1, 0, C::CD_JOIN_CONTACT_ID, 0),
                              valore);
        return valore;
    }

    Ambiente ambiente;
    KorCartella *documento = nullptr;
    Flex *flex = nullptr;
    KDTabDati *contatti = nullptr;
    KDTabDati *diario = nullptr;
};

// Parts are matched without regard to case and outer spaces, and replaced by the id as the contact
// spells it: "BOB" becomes "Bob". A part with no match stays exactly as typed, so " x" keeps its
// leading space.
TEST_F(FlexCollegamenti, an_edited_key_takes_the_linked_spelling_part_by_part)
{
    EXPECT_EQ(Normalizzato("  anna "), U("Anna"));
    EXPECT_EQ(Normalizzato("anna;BOB; x"), U("Anna;Bob; x"));
    EXPECT_EQ(Normalizzato("nobody"), U("nobody"));
}

// Names that are present are joined with "; ", so Bob, who has no family name, gets no stray
// separator. "Bob;Anna" names two existing contacts but no single row, and its description is
// empty.
TEST_F(FlexCollegamenti, the_description_comes_from_the_linked_row_or_the_archive)
{
    struct Caso
    {
        const char *chiave;
        const char *descrizione;
    };
    // The description takes the whole ContactsId as one key.
    const Caso casi[] = {
        {"Anna", "Anna; Rossi"}, {"Bob", "Bob"}, {"Bob;Anna", ""}, {"Old", "Gone"}, {"Nobody", ""}};
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.chiave);
        // The same diary row is reused for each case. An empty expectation after a filled one, as
        // for "Bob;Anna" after "Bob", therefore also shows that the old description is cleared.
        diario->GetRigaList(1).CampoDatiSet(0, C::CD_JOIN_CONTACT_ID, U(caso.chiave));
        flex->RicalcolaRiga(
            PosizioneCella(Flex::ID_TAB_DIARIO, 1, 0, PosizioneCella::CAMPO_RIGA, 0));
        QString testo;
        diario->CampoDatiGet(0, C::CD_JOIN_CONTACT_DESCRIPTION, testo);
        EXPECT_EQ(testo, U(caso.descrizione));
    }
}

// The builders of tables and views.
class FlexTabelle : public ::testing::Test
{
protected:
    // The document starts with Notes alone. The lack of a contacts table matters: the diary test
    // first builds a diary without one and adds it later.
    void SetUp() override
    {
        documento = ambiente.Nuovo(CreaFlex([](KorCartella &c) {
            AggiungiTabella(
                c, kNote, U("Notes"), {B::CD_BASE_ROW_ID, B::CD_BASE_DESCRIPTION, C::CD_DATE});
        }));
        ASSERT_NE(documento, nullptr);
        flex = qobject_cast<Flex *>(documento->GetApplicazione());
        note = documento->GetDataUnit(kNote);
        ASSERT_TRUE(flex && note);
    }

    // Lists the column ids of the visible columns in the order of the view, so comparing the
    // result checks both the choice and the arrangement. An empty list means that every column is
    // hidden, not that the view is missing.
    QList<int> Visibili(const KDTabDati *tabella, int nr) const
    {
        QList<int> ncd;
        // Held in a local variable so that the view stays alive while its columns are looped over.
        const Vista vista = tabella->GetListaViste().GetVista(nr);
        for (const TipoColonna &colonna : vista.GetColonne()) {
            if (colonna.IsVisible())
                ncd << colonna.GetNrCampoDati();
        }
        return ncd;
    }

    Ambiente ambiente;
    KorCartella *documento = nullptr;
    Flex *flex = nullptr;
    KDTabDati *note = nullptr;
};

// Three requests are refused without storing a view: a base view without columns, a null table,
// and 55, which is not a known kind. The complete view is the exception to the first, as it takes
// the columns from the table itself.
TEST_F(FlexTabelle, views_show_the_given_columns_and_their_kinds_own)
{
    EXPECT_FALSE(flex->AggiungiVista(note, Flex::VISTA_BASE, {}, 0));
    EXPECT_FALSE(note->GetListaViste().EsisteVista(Flex::VISTA_BASE + 100));
    EXPECT_FALSE(flex->AggiungiVista(nullptr, Flex::VISTA_BASE, {B::CD_BASE_ROW_ID}, 0));
    EXPECT_FALSE(flex->AggiungiVista(note, 55, {B::CD_BASE_ROW_ID}, 0));

    // Ids all absent: stored, every column hidden.
    ASSERT_TRUE(flex->AggiungiVista(note, Flex::VISTA_INDIRIZZO, {C::CD_OPERA_TITLE}, 0));
    EXPECT_TRUE(Visibili(note, Flex::VISTA_INDIRIZZO).isEmpty());
    EXPECT_EQ(note->GetListaViste().GetVista(Flex::VISTA_INDIRIZZO).GetNomeVista(), U("Address"));

    ASSERT_TRUE(flex->AggiungiVista(note, Flex::VISTA_COMPLETA, {}, 0));
    EXPECT_EQ(Visibili(note, Flex::VISTA_COMPLETA),
              QList<int>({B::CD_BASE_ROW_ID, B::CD_BASE_DESCRIPTION, C::CD_DATE}));
    EXPECT_EQ(note->GetListaViste().GetVista(Flex::VISTA_COMPLETA).GetNomeVista(), U("Complete"));

    // The same number again replaces the view.
    const int viste = note->GetListaViste().Count();
    // The number of views stays the same and the columns are the new ones, so the earlier address
    // view was replaced and not kept beside this one.
    ASSERT_TRUE(flex->AggiungiVista(note, Flex::VISTA_INDIRIZZO, {C::CD_DATE}, 0));
    EXPECT_EQ(note->GetListaViste().Count(), viste);
    EXPECT_EQ(Visibili(note, Flex::VISTA_INDIRIZZO), QList<int>({C::CD_DATE}));
}

TEST_F(FlexTabelle, the_diary_has_contact_columns_only_beside_a_contacts_table)
{
    // The diary belongs to the unique_ptr and is not added to the document, so it can be built
    // twice with the same id.
    std::unique_ptr<KDTabDati> diario =
        flex->CreaTabellaDiario(Flex::ID_TAB_DIARIO, FlexText(FlexText::TAB_DIARY));
    EXPECT_EQ(diario->GetNomeXml(), U("Diary"));
    EXPECT_EQ(diario->GetNcdChiave1(), int(B::CD_BASE_ROW_ID));
    EXPECT_FALSE(diario->NcdExist(C::CD_JOIN_CONTACT_ID));
    EXPECT_EQ(Visibili(diario.get(), Flex::VISTA_BASE),
              QList<int>({C::CD_DATE, B::CD_BASE_DESCRIPTION, C::CD_DATE_EXPIRATION}));
    // The archive view repeats the columns of the base view and adds the archiving date and notes
    // at the end.
    EXPECT_EQ(Visibili(diario.get(), Flex::VISTA_ARCHIVIO),
              QList<int>({C::CD_DATE,
                          B::CD_BASE_DESCRIPTION,
                          C::CD_DATE_EXPIRATION,
                          B::CD_BASE_ARCHIVED_DATE,
                          B::CD_BASE_ARCHIVED_NOTES}));
    // The new table comes with one row, which is why the diary tests can write to row 0 straight
    // away.
    EXPECT_EQ(diario->GetNumeroRighe(), 1);

    AggiungiTabella(*documento, Flex::ID_TAB_CONTATTI, U("Contacts"), {B::CD_BASE_ROW_ID});
    // Built again after the contacts have been added; assigning it destroys the first diary. Only
    // now does the table get the contact columns, and the description is protected because it is
    // derived from the linked row.
    diario = flex->CreaTabellaDiario(Flex::ID_TAB_DIARIO, FlexText(FlexText::TAB_DIARY));
    ASSERT_TRUE(diario->NcdExist(C::CD_JOIN_CONTACT_DESCRIPTION));
    EXPECT_TRUE(diario->GetColonnaByNcd(C::CD_JOIN_CONTACT_DESCRIPTION).IsDiSistemaProtetto());

    std::unique_ptr<KDTabDati> gruppi = flex->CreaTabellaGruppi();
    EXPECT_EQ(gruppi->GetId(), int(Flex::ID_TAB_GRUPPI));
    // 0 stands for no key column, in contrast to the diary, whose first key is the row id.
    EXPECT_EQ(gruppi->GetNcdChiave1(), 0);
    EXPECT_EQ(gruppi->GetListaViste().Count(), 1);
    EXPECT_EQ(Visibili(gruppi.get(), 1), QList<int>({B::CD_BASE_ROW_ID, B::CD_BASE_DESCRIPTION}));
    EXPECT_EQ(gruppi->GetListaViste().GetVista(1).GetNomeVista(), U("Base"));
}

// ColonneGruppo is static and needs no document. A number that is not a group gives an empty list
// and no error.
TEST(FlexGruppi, groups_list_their_columns_and_unknown_groups_none)
{
    EXPECT_EQ(Flex::ColonneGruppo(Flex::GRUPPO_INDIRIZZO).size(), 9);
    EXPECT_EQ(Flex::ColonneGruppo(Flex::GRUPPO_COMUNICAZIONE).first(),
              int(C::CD_COMMUNICATION_PHONE_MOBILE));
    EXPECT_EQ(Flex::ColonneGruppo(Flex::GRUPPO_OPERE_COMPLETO).size(), 15);
    EXPECT_TRUE(Flex::ColonneGruppo(2).isEmpty());
}

// Archiving: each table with rows to archive moves them into its list 3 in
// one undo step; a table whose deletion is refused keeps its rows.
TEST(FlexArchivio, a_protected_table_keeps_its_rows_the_others_move_and_undo_restores_them)
{
    Ambiente ambiente;
    KorCartella *documento = ambiente.Nuovo(CreaFlex([](KorCartella &c) {
        // Each table gets rows r0 to r3, and the odd ones carry an archiving date, so r1 and r3
        // are due. Table 20002 is left without the column for that date.
        for (int id : {kLibri, kNote, 20002}) {
            const QVector<int> colonne =
                id == 20002 ? QVector<int>{B::CD_BASE_ROW_ID}
                            : QVector<int>{B::CD_BASE_ROW_ID, B::CD_BASE_ARCHIVED_DATE};
            KDTabDati *t = AggiungiTabella(c, id, QStringLiteral("T%1").arg(id), colonne);
            for (int i = 0; i < 4; ++i)
                AggiungiRiga(
                    t,
                    {{B::CD_BASE_ROW_ID, QStringLiteral("r%1").arg(i)},
                     {B::CD_BASE_ARCHIVED_DATE, i % 2 ? QStringLiteral("20240101") : QString()}});
        }
    }));
    ASSERT_NE(documento, nullptr);
    auto *flex = qobject_cast<Flex *>(documento->GetApplicazione());
    KDTabDati *libera = documento->GetDataUnit(kLibri);
    KDTabDati *protetta = documento->GetDataUnit(kNote);
    // A protected row between the first and the last row to archive.
    protetta->GetRigaList(1).At(3).protezione = 1;
    // Copies, not references: they have to keep the state before archiving so that the state after
    // the undo can be compared with it.
    const RigaList primaLibera = libera->GetRighe();
    const RigaList primaProtetta = protetta->GetRighe();
    EXPECT_TRUE(Flex::RigheDaArchiviare(documento->GetDataUnit(20002)).size() == 2);

    // Returns true although one of the two tables is refused; the refusal shows in the messages
    // checked below.
    EXPECT_TRUE(flex->ArchiviaTabelle({libera, protetta}));
    QStringList rimaste;
    for (int i = 0; i < libera->GetNumeroRighe(); ++i)
        rimaste << libera->GetRighe().At(i).CampoDatiGetString(B::CD_BASE_ROW_ID);
    EXPECT_EQ(rimaste, QStringList({U("r0"), U("r2")}));
    ASSERT_TRUE(libera->ListaEsiste(RigaList::IdListaArchivio));
    // Refers to a list that the undo further down removes, so it must not be read after that
    // point.
    const RigaList &archivio = libera->GetRigaList(RigaList::IdListaArchivio);
    ASSERT_EQ(archivio.Count(), 2);
    EXPECT_EQ(archivio.At(0).CampoDatiGetString(B::CD_BASE_ROW_ID), U("r1"));
    EXPECT_EQ(archivio.At(1).CampoDatiGetString(B::CD_BASE_ROW_ID), U("r3"));
    // Neither the rows nor the lists of the refused table are touched: no empty archive list is
    // left behind.
    EXPECT_EQ(protetta->GetNumeroRighe(), primaProtetta.Count());
    EXPECT_FALSE(protetta->ListaEsiste(RigaList::IdListaArchivio));
    EXPECT_FALSE(ambiente.Messaggi().isEmpty());
    EXPECT_EQ(documento->GetStoriaUndo()->GetTestoUndo(), U("Copy rows"));
    // Both tables are archived with a single update, counted by FlexProva.
    EXPECT_EQ(dynamic_cast<FlexProva *>(flex)->aggiornamenti, 1);

    // One call takes back the whole operation: r1 and r3 return to their old positions and the
    // archive list that was created for them disappears again.
    ASSERT_TRUE(documento->GetStoriaUndo()->Annulla());
    ASSERT_EQ(libera->GetNumeroRighe(), primaLibera.Count());
    for (int i = 0; i < primaLibera.Count(); ++i)
        EXPECT_EQ(libera->GetRighe().At(i).GetCampiDati(), primaLibera.At(i).GetCampiDati()) << i;
    EXPECT_FALSE(libera->ListaEsiste(RigaList::IdListaArchivio));
    EXPECT_EQ(protetta->GetNumeroRighe(), primaProtetta.Count());
}

// The family name is compared first, and the first name decides between equal ones: the two named
// Rossi come out as Al, then Bea, although Bea was added first.
TEST(FlexArchivio, contacts_sort_by_family_and_first_name)
{
    Ambiente ambiente;
    KorCartella *documento = ambiente.Nuovo(CreaFlex(TabelleContatti));
    ASSERT_NE(documento, nullptr);
    auto *flex = qobject_cast<Flex *>(documento->GetApplicazione());
    KDTabDati *contatti = documento->GetDataUnit(Flex::ID_TAB_CONTATTI);
    // A row that came with the table would otherwise be sorted along with the others and show up
    // as an extra entry in nomi.
    contatti->GetRigaList(1).Clear();
    AggiungiRiga(contatti, {{C::CD_NAME_FAMILYNAME, U("Rossi")}, {C::CD_NAME_FIRSTNAME, U("Bea")}});
    AggiungiRiga(contatti, {{C::CD_NAME_FAMILYNAME, U("Bianchi")}});
    AggiungiRiga(contatti, {{C::CD_NAME_FAMILYNAME, U("Rossi")}, {C::CD_NAME_FIRSTNAME, U("Al")}});
    EXPECT_TRUE(flex->OrdinaContatti(contatti));
    QStringList nomi;
    for (int i = 0; i < contatti->GetNumeroRighe(); ++i)
        nomi << contatti->GetRighe().At(i).CampoDatiGetString(C::CD_NAME_FAMILYNAME)
                    + contatti->GetRighe().At(i).CampoDatiGetString(C::CD_NAME_FIRSTNAME);
    EXPECT_EQ(nomi, QStringList({U("Bianchi"), U("RossiAl"), U("RossiBea")}));
}

} // namespace

namespace {

// Refuses the recalculation of its second row.
class FlexRifiuta : public FlexProva
{
public:
    using FlexProva::FlexProva;
    // Refuses row index 1 of the Books and passes the rest on to Flex, so the rows before it are
    // really recalculated and the interruption falls in the middle of a table.
    bool RicalcolaRiga(const PosizioneCella &posizione) override
    {
        if (posizione.idTabella == kLibri && posizione.riga == 1)
            return false;
        return Flex::RicalcolaRiga(posizione);
    }
};

TEST(FlexRicalcolo, a_refused_row_interrupts_the_recalculation_and_keeps_what_was_done)
{
    Ambiente ambiente;
    KorCartella *documento =
        ambiente.Nuovo([](KorCartella *c, const ParametriNuovaCartella &p) -> KorAction * {
            return new FlexRifiuta(c, p, [](KorCartella &d) {
                KDTabDati *t = AggiungiTabella(d, kLibri, U("Books"), {B::CD_BASE_ROW_ID});
                // The three ids are equal, so each row would be marked as a duplicate if it were
                // reached. The markers then show how far the recalculation got.
                for (const char *id : {"A", "A", "A"})
                    AggiungiRiga(t, {{B::CD_BASE_ROW_ID, U(id)}});
                AggiungiTabella(d, kNote, U("Notes"), {B::CD_BASE_ROW_ID});
            });
        });
    ASSERT_NE(documento, nullptr);
    KDTabDati *libri = documento->GetDataUnit(kLibri);
    documento->GetApplicazione()->Ricalcola();
    // Row 0 was done before the refusal and keeps its marker 2. Row 2 is a duplicate as well but
    // stays at 0, because the run ended at row 1.
    EXPECT_EQ(libri->GetMarcatoreRiga(0), 2);
    EXPECT_EQ(libri->GetMarcatoreRiga(2), 0);
    EXPECT_EQ(ambiente.Messaggi(),
              QStringList({U("Same value:'A'already used in another row"),
                           U("Recalculation interrupted")}));
    // No table may be left with its notifications held back after an interrupted run, so the level
    // must be 0 for the Notes too, and not just for the table that was refused.
    for (KDTabDati *tabella : documento->GetListaDataUnit(false, false))
        EXPECT_EQ(tabella->GetLivelloNotifiche(), 0) << tabella->GetId();
}

} // namespace
