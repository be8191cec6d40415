/*
 * Checks a store of named dialog settings, called compositions, together with the names of the
 * default, last selected and system ones. Settings go from a ParametriDlgXML record into the
 * store, from there to XML text and back, and in the later tests into a document under a section
 * and an id, with undo. The helpers give each composition its own page number and description, so
 * a test can tell from the record which composition was applied.
 */
#include "base/document/listapreferiti.h"

#include "base/table/kdtabdati.h"
#include "base/document/korcartella.h"
#include "base/table/listacontcampo.h"
#include "base/table/parametridlgxml.h"
#include "base/document/storiaundo.h"
#include "system/contcampo.h"
#include "system/textdef.h"
#include "tests/support/qstringprinter.h"

#include <QDomDocument>

#include <gtest/gtest.h>
#include "tests/support/casename.h"

namespace {

QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

const QString kId = QStringLiteral("ArchiviaExcel");

ParametriDlgXML Record(int pagina, const char *descrizione)
{
    ParametriDlgXML record;
    record.lastPage = pagina;
    record.csDescrizioneParametri = S(descrizione);
    return record;
}

// Page numbers count up from 1 and the description repeats the name: a store of A and B holds A
// with page 1 and B with page 2, so a lastPage of 2 in a record later proves that B was applied.
ListaPreferiti Store(std::initializer_list<const char *> nomi)
{
    ListaPreferiti lista;
    int pagina = 1;
    for (const char *nome : nomi)
        lista.SalvaPreferito(S(nome), Record(pagina++, nome));
    return lista;
}

QString Stored(const KorCartella &documento)
{
    return ListaPreferiti::LeggiTestoCartella(&documento, kId);
}

class ListaPreferitiDocumento : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Settings are kept in this table; a document without it refuses the write. The modified
        // flag is cleared afterwards so that a later true comes from the write under test.
        documento.AggiungiDataUnit(new KDTabDati(&documento, KorCartella::IdTabellaSyskey));
        documento.SetModificata(false);
    }
    KorCartella documento;
};

TEST(ListaPreferiti, saved_composition_is_applied_to_a_record)
{
    ListaPreferiti lista;
    // Spaces around the name are dropped and the name actually used is returned; callers should
    // keep that one, not their input.
    EXPECT_EQ(lista.SalvaPreferito(S("  Mine "), Record(3, "quarter")), S("Mine"));
    EXPECT_EQ(lista.NumeroPreferiti(), 1);

    ParametriDlgXML letto;
    letto.soloLettura = true;
    ASSERT_TRUE(lista.ApplicaParametri(S("Mine"), letto));
    EXPECT_EQ(letto.lastPage, 3);
    EXPECT_EQ(letto.csDescrizioneParametri, S("quarter"));
    // Reset first: what the composition does not say goes back to the default.
    EXPECT_FALSE(letto.soloLettura);
    EXPECT_EQ(lista.GetDescrizioneParametri(S("Mine")), S("quarter"));

    // Saving again replaces the parameters, not the composition.
    lista.SalvaPreferito(S("Mine"), Record(4, "year"));
    EXPECT_EQ(lista.NumeroPreferiti(), 1);
    ASSERT_TRUE(lista.ApplicaParametri(S("Mine"), letto));
    EXPECT_EQ(letto.lastPage, 4);
}

TEST(ListaPreferiti, unknown_name_resets_the_record_and_reports_false)
{
    ListaPreferiti lista = Store({"A"});
    ParametriDlgXML record = Record(5, "mine");
    EXPECT_FALSE(lista.ApplicaParametri(S("B"), record));
    // The record is reset even though nothing was found: page 5 goes to 0. A caller that wants to
    // keep its values has to test the name first.
    EXPECT_EQ(record.lastPage, 0);
    EXPECT_TRUE(record.csDescrizioneParametri.isEmpty());
    EXPECT_TRUE(lista.GetParametri(S("B")).isNull());
    EXPECT_FALSE(lista.EsistePreferito(S("b")));
    EXPECT_FALSE(lista.EsistePreferito(S("  ")));
    EXPECT_TRUE(lista.EsistePreferito(S(" A ")));
    // A name of nothing but spaces is empty after trimming; saving under it returns an empty
    // string and adds nothing.
    EXPECT_EQ(lista.SalvaPreferito(S("   "), record), QString());
    EXPECT_EQ(lista.NumeroPreferiti(), 1);
}

TEST(ListaPreferiti, store_text_has_compositions_then_selection_members)
{
    ListaPreferiti lista;
    ParametriDlgXML record;
    lista.SalvaPreferito(S("Mine"), record);
    lista.nomePredefinito = S("Mine");
    lista.ultimoSelezionato = S("Mine");
    lista.lastPageIndex = 2;
    // The whole text is compared, so indentation, element order and the way values are written all
    // count. The false soloLettura is an empty element, while the number 0 in lastPage is written
    // as 0. The system name isn't set and has no element at all.
    EXPECT_EQ(lista.GetTestoXml(),
              S("<?xml version=\"1.0\" ?><listaPreferiti>\n"
                " <preferito>\n"
                "  <nomePreferito>Mine</nomePreferito>\n"
                "  <parametri>\n"
                "   <ParametriDlgCC_default>\n"
                "    <lastPage>0</lastPage>\n"
                "    <csDescrizioneParametri/>\n"
                "    <apriDialogoImpostazioni>1</apriDialogoImpostazioni>\n"
                "    <soloLettura/>\n"
                "    <visualizzaNelMenu>1</visualizzaNelMenu>\n"
                "    <aggiungiAiPreferiti/>\n"
                "   </ParametriDlgCC_default>\n"
                "  </parametri>\n"
                " </preferito>\n"
                " <ultimoSelezionato>Mine</ultimoSelezionato>\n"
                " <nomePredefinito>Mine</nomePredefinito>\n"
                " <lastPageIndex>2</lastPageIndex>\n"
                "</listaPreferiti>\n"));
}

TEST(ListaPreferiti, members_and_compositions_survive_a_text_round_trip)
{
    ListaPreferiti lista = Store({"B", "A"});
    // The name has an ampersand, which XML must escape, and letters outside ASCII: ç is one
    // character here but the two characters C3 and A7 in the text.
    lista.SalvaPreferito(S("Tom & Jerry ç é"), Record(7, "special"));
    lista.nomeDiSistema = S("A");
    lista.nomePredefinito = S("B");
    lista.ultimoSelezionato = S("Tom & Jerry ç é");
    lista.lastPageIndex = 3;
    const QString testo = lista.GetTestoXml();
    // One character per UTF-8 byte.
    EXPECT_TRUE(testo.contains(QString::fromLatin1("\xC3\xA7")));

    ListaPreferiti letto;
    letto.LeggiXml(testo);
    EXPECT_EQ(letto.GetNomiPreferiti(), QStringList({S("B"), S("A"), S("Tom & Jerry ç é")}));
    EXPECT_EQ(letto.NumeroPreferiti(), 3);
    EXPECT_EQ(letto.nomeDiSistema, S("A"));
    EXPECT_EQ(letto.nomePredefinito, S("B"));
    EXPECT_EQ(letto.ultimoSelezionato, S("Tom & Jerry ç é"));
    EXPECT_EQ(letto.lastPageIndex, 3);
    EXPECT_EQ(letto.GetDescrizioneParametri(S("Tom & Jerry ç é")), S("special"));
    EXPECT_EQ(letto.GetTestoXml(), testo);
}

TEST(ListaPreferiti, empty_or_foreign_text_gives_a_fresh_store)
{
    // Four ways to have no usable store: empty text, another root element, elements left open and
    // no XML at all. The preferito inside the foreign root must not be picked up, and each store
    // must still accept a new composition afterwards.
    for (const char *testo : {"",
                              "<?xml version=\"1.0\" ?><altro><preferito/></altro>",
                              "<listaPreferiti><preferito>",
                              "not xml at all"}) {
        ListaPreferiti lista;
        lista.LeggiXml(S(testo));
        EXPECT_EQ(lista.NumeroPreferiti(), 0) << testo;
        EXPECT_TRUE(lista.GetNomiPreferiti().isEmpty()) << testo;
        EXPECT_EQ(lista.GetTestoXml(), S("<?xml version=\"1.0\" ?><listaPreferiti/>\n")) << testo;
        EXPECT_EQ(lista.SalvaPreferito(S("New"), ParametriDlgXML()), S("New"));
        EXPECT_EQ(lista.NumeroPreferiti(), 1);
    }
}

TEST(ListaPreferiti, text_with_wide_characters_is_read_as_it_is)
{
    ListaPreferiti lista;
    // Ω is U+03A9, above 255, so this text cannot be a row of bytes and is taken as characters.
    // The second store reads the encoded form that GetTestoXml writes; both must give the same
    // name.
    lista.LeggiXml(S("<listaPreferiti><preferito><nomePreferito>Ω</nomePreferito>"
                     "<parametri/></preferito></listaPreferiti>"));
    EXPECT_EQ(lista.GetNomiPreferiti(), QStringList({S("Ω")}));
    ListaPreferiti riletto;
    riletto.LeggiXml(lista.GetTestoXml());
    EXPECT_EQ(riletto.GetNomiPreferiti(), QStringList({S("Ω")}));
}

// Characters below 256 that are not UTF-8 bytes are the text itself, not an
// encoding of it: "é" must not turn into a replacement character.
TEST(ListaPreferiti, text_of_latin_characters_that_are_not_utf8_is_read_as_it_is)
{
    ListaPreferiti lista;
    // é is U+00E9. As a byte, E9 would open a three-byte UTF-8 sequence, but a space follows, so
    // the text is not valid UTF-8 and must stay undecoded.
    lista.LeggiXml(S("<listaPreferiti><preferito><nomePreferito>Café ç</nomePreferito>"
                     "<parametri/></preferito></listaPreferiti>"));
    EXPECT_EQ(lista.GetNomiPreferiti(), QStringList({S("Café ç")}));
    ListaPreferiti riletto;
    riletto.LeggiXml(lista.GetTestoXml());
    EXPECT_EQ(riletto.GetNomiPreferiti(), QStringList({S("Café ç")}));
    // Encoded bytes behind a byte order mark are still decoded.
    ListaPreferiti conBom;
    conBom.LeggiXml(QString::fromLatin1("\xef\xbb\xbf") + lista.GetTestoXml());
    EXPECT_EQ(conBom.GetNomiPreferiti(), QStringList({S("Café ç")}));
}

TEST(ListaPreferiti, store_without_compositions_keeps_its_members)
{
    ListaPreferiti lista;
    // A root element without any preferito is still a valid store, unlike the foreign texts above,
    // and its other members are read.
    lista.LeggiXml(S("<listaPreferiti><nomePredefinito>X</nomePredefinito>"
                     "<lastPageIndex>4</lastPageIndex></listaPreferiti>"));
    EXPECT_EQ(lista.nomePredefinito, S("X"));
    EXPECT_EQ(lista.lastPageIndex, 4);
    EXPECT_EQ(lista.NumeroPreferiti(), 0);
}

TEST(ListaPreferiti, new_names_take_the_first_free_number)
{
    const ListaPreferiti lista = Store({"Composition", "Composition 2", "Other"});
    // The first copy gets the number 2, not 1: Other becomes Other 2, and with Composition and
    // Composition 2 taken the next is Composition 3. An empty base name stands for Composition,
    // and composition in lower case is free because case counts.
    EXPECT_EQ(lista.GetNomeNuovoPreferito(S("Composition")), S("Composition 3"));
    EXPECT_EQ(lista.GetNomeNuovoPreferito(QString()), S("Composition 3"));
    EXPECT_EQ(lista.GetNomeNuovoPreferito(S("Other")), S("Other 2"));
    EXPECT_EQ(lista.GetNomeNuovoPreferito(S("composition")), S("composition"));
    EXPECT_EQ(lista.GetNomeNuovoPreferitoTipo(ListaPreferiti::NOME_ULTIMO_USATO), S("Last used"));
    EXPECT_EQ(lista.GetNomeNuovoPreferitoTipo(ListaPreferiti::NOME_DI_SISTEMA),
              S("System's composition"));
}

TEST(ListaPreferiti, rename_takes_a_free_name_and_moves_the_members)
{
    ListaPreferiti lista = Store({"Composition", "Composition 2", "Other"});
    lista.nomePredefinito = S("Other");
    lista.ultimoSelezionato = S("Other");
    lista.nomeDiSistema = S("Composition");

    // The wanted name is taken, so the rename goes on to the first free number and returns the
    // name it really gave. The composition keeps its place in the list, and the names that pointed
    // to it follow.
    EXPECT_EQ(lista.RinominaPreferito(S("Other"), S("Composition")), S("Composition 3"));
    EXPECT_EQ(lista.GetNomiPreferiti(),
              QStringList({S("Composition"), S("Composition 2"), S("Composition 3")}));
    EXPECT_EQ(lista.nomePredefinito, S("Composition 3"));
    EXPECT_EQ(lista.ultimoSelezionato, S("Composition 3"));
    EXPECT_EQ(lista.nomeDiSistema, S("Composition"));
    EXPECT_EQ(lista.GetDescrizioneParametri(S("Composition 3")), S("Other"));

    EXPECT_EQ(lista.RinominaPreferito(S("Missing"), S("New")), S("Missing"));
    EXPECT_EQ(lista.NumeroPreferiti(), 3);
}

// One deletion in a store of A, B and C: the name to delete, the default and last selected names
// before it, whether it succeeds, and the same two names afterwards. Empty text means that no name
// is set.
struct EliminaCase
{
    const char *nome;
    const char *predefinito;
    const char *ultimo;
    bool rimosso;
    const char *predefinitoDopo;
    const char *ultimoDopo;
};

class ListaPreferitiElimina : public ::testing::TestWithParam<EliminaCase>
{};

TEST_P(ListaPreferitiElimina, deleting_moves_the_default)
{
    const EliminaCase &c = GetParam();
    ListaPreferiti lista = Store({"A", "B", "C"});
    lista.nomePredefinito = S(c.predefinito);
    lista.ultimoSelezionato = S(c.ultimo);
    EXPECT_EQ(lista.EliminaPreferito(S(c.nome)), c.rimosso);
    EXPECT_EQ(lista.nomePredefinito, S(c.predefinitoDopo));
    EXPECT_EQ(lista.ultimoSelezionato, S(c.ultimoDopo));
    EXPECT_EQ(lista.NumeroPreferiti(), c.rimosso ? 2 : 3);
}

// Deleting the last selected C while A is the default clears the selection; A isn't selected in
// its place. Z is not in the store, so the deletion reports false and both names stay.
constexpr EliminaCase kEliminaCases[] = {
    // The default goes: the last selected one takes its place.
    {"B", "B", "C", true, "C", "C"},
    // Default and last selected go: the first one left becomes both.
    {"B", "B", "B", true, "A", "A"},
    {"A", "A", "", true, "B", "B"},
    // Another one goes: the default stays.
    {"C", "A", "C", true, "A", ""},
    {"Z", "A", "B", false, "A", "B"},
};
INSTANTIATE_TEST_SUITE_P(Casi, ListaPreferitiElimina, ::testing::ValuesIn(kEliminaCases),
                         korvel::NomiCasi(&EliminaCase::nome));

TEST(ListaPreferiti, deleting_the_last_default_leaves_no_default)
{
    ListaPreferiti lista = Store({"A"});
    lista.nomePredefinito = S("A");
    lista.nomeDiSistema = S("A");
    EXPECT_TRUE(lista.EliminaPreferito(S("A")));
    EXPECT_TRUE(lista.nomePredefinito.isEmpty());
    EXPECT_TRUE(lista.nomeDiSistema.isEmpty());
    EXPECT_EQ(lista.NumeroPreferiti(), 0);
}

TEST(ListaPreferiti, cleared_selection_does_not_come_back_after_reading)
{
    ListaPreferiti lista = Store({"A", "B"});
    lista.ultimoSelezionato = S("B");
    lista.nomeDiSistema = S("B");
    ListaPreferiti letto;
    // The names come in from text here, so they were in the XML before the deletion. If their old
    // elements were kept when a name is cleared, the next read would bring B back as last selected
    // and system composition.
    letto.LeggiXml(lista.GetTestoXml());
    ASSERT_TRUE(letto.EliminaPreferito(S("B")));
    ListaPreferiti riletto;
    riletto.LeggiXml(letto.GetTestoXml());
    EXPECT_TRUE(riletto.ultimoSelezionato.isEmpty());
    EXPECT_TRUE(riletto.nomeDiSistema.isEmpty());
}

TEST(ListaPreferiti, import_copies_and_replaces_under_the_new_name)
{
    const ListaPreferiti altra = Store({"Source"});
    ListaPreferiti lista = Store({"Target", "Other"});
    EXPECT_FALSE(lista.ImportaPreferito(altra, S("Missing"), S("Target")));
    // The existing Target is replaced by a copy at the end, so the order changes from Target,
    // Other to Other, Target. The parameters are those of Source.
    ASSERT_TRUE(lista.ImportaPreferito(altra, S("Source"), S("Target")));
    EXPECT_EQ(lista.GetNomiPreferiti(), QStringList({S("Other"), S("Target")}));
    EXPECT_EQ(lista.GetDescrizioneParametri(S("Target")), S("Source"));
    EXPECT_EQ(lista.NumeroPreferiti(), 2);
    // The other store is not touched.
    EXPECT_EQ(altra.GetNomiPreferiti(), QStringList({S("Source")}));

    ASSERT_TRUE(lista.ImportaPreferito(altra, S("Source"), QString()));
    EXPECT_EQ(lista.GetNomiPreferiti(), QStringList({S("Other"), S("Target"), S("Source")}));
}

TEST(ListaPreferiti, selecting_a_missing_default_stores_the_record)
{
    ListaPreferiti lista;
    ParametriDlgXML record = Record(2, "current");
    // The record works in both directions: with no composition to select, its values are saved
    // under a new name; with a default present, they are overwritten by the stored ones, so page 9
    // becomes 2 below.
    lista.SelezionaPredefinito(record);
    EXPECT_EQ(lista.nomePredefinito, S("Composition"));
    EXPECT_EQ(lista.ultimoSelezionato, S("Composition"));
    EXPECT_EQ(lista.GetDescrizioneParametri(S("Composition")), S("current"));

    // Now it exists: its values are applied.
    ParametriDlgXML altro = Record(9, "other");
    lista.SelezionaPredefinito(altro);
    EXPECT_EQ(altro.lastPage, 2);
    EXPECT_EQ(lista.NumeroPreferiti(), 1);
}

TEST(ListaPreferiti, default_falls_back_to_last_selected_then_first)
{
    ListaPreferiti lista = Store({"A", "B"});
    ParametriDlgXML record;
    // No default is set, so the last selected B is taken and becomes the default; page 2 in the
    // record proves it. Without a last selected name the first composition, A with page 1, gets
    // both roles.
    lista.ultimoSelezionato = S("B");
    lista.SelezionaPredefinito(record);
    EXPECT_EQ(lista.nomePredefinito, S("B"));
    EXPECT_EQ(record.lastPage, 2);

    ListaPreferiti senzaUltimo = Store({"A", "B"});
    senzaUltimo.SelezionaPredefinito(record);
    EXPECT_EQ(senzaUltimo.nomePredefinito, S("A"));
    EXPECT_EQ(senzaUltimo.ultimoSelezionato, S("A"));
    EXPECT_EQ(record.lastPage, 1);
}

TEST(ListaPreferiti, system_and_last_selection)
{
    ListaPreferiti lista;
    ParametriDlgXML record = Record(1, "sys");
    lista.SelezionaDiSistema(record);
    EXPECT_EQ(lista.nomeDiSistema, S("System's composition"));
    EXPECT_TRUE(lista.EsistePreferito(S("System's composition")));
    EXPECT_EQ(lista.SalvaPreferitoDiSistema(Record(5, "again")), S("System's composition"));

    // With no last selected name, SelezionaUltimo falls back to the default, which then counts as
    // the last selected; page 5 comes from the save just before.
    lista.ultimoSelezionato.clear();
    lista.nomePredefinito = S("System's composition");
    lista.SelezionaUltimo(record);
    EXPECT_EQ(lista.ultimoSelezionato, S("System's composition"));
    EXPECT_EQ(record.lastPage, 5);

    // Neither Salva call makes up a name. An empty store has none set, so they return empty text
    // and create nothing, whereas SelezionaDiSistema above created its composition.
    ListaPreferiti vuota;
    EXPECT_TRUE(vuota.SalvaPreferitoDiSistema(record).isEmpty());
    EXPECT_TRUE(vuota.SalvaUltimoSelezionato(record).isEmpty());
    EXPECT_EQ(vuota.NumeroPreferiti(), 0);
    EXPECT_EQ(vuota.SelezionaSeEsiste(S("X")), QString());
}

TEST(ListaPreferiti, name_rows_are_sorted_by_field_four)
{
    const ListaPreferiti lista = Store({"b", "C", "a"});
    ListaContCampo righe;
    lista.GetRigheNomi(righe);
    ASSERT_EQ(righe.Count(), 3);
    QStringList nomi;
    for (int i = 0; i < righe.Count(); ++i) {
        EXPECT_EQ(righe.At(i).GetValore(1), righe.At(i).GetValore(4));
        EXPECT_EQ(righe.At(i).GetValore(3), righe.At(i).GetValore(4));
        nomi.append(righe.At(i).GetValore(4));
    }
    EXPECT_EQ(nomi.size(), 3);
    EXPECT_TRUE(nomi.contains(S("a")) && nomi.contains(S("b")) && nomi.contains(S("C")));
    // The order is checked for a and b alone; where C falls depends on how upper and lower case
    // are compared and is left open.
    EXPECT_EQ(nomi.indexOf(S("a")) < nomi.indexOf(S("b")), true);
}

TEST(ListaPreferiti, replaces_values_of_one_tag_through_the_whole_store)
{
    ListaPreferiti lista;
    QDomDocument doc;
    QDomElement elemento = doc.createElement(S("ReportOpzioni"));
    for (const char *tag : {"sezione", "parametro1", "parametro2"}) {
        QDomElement e = doc.createElement(S(tag));
        e.appendChild(doc.createTextNode(S("1000")));
        elemento.appendChild(e);
    }
    QDomElement annidato = doc.createElement(S("gruppo"));
    QDomElement interno = doc.createElement(S("parametro1"));
    interno.appendChild(doc.createTextNode(S("1000")));
    annidato.appendChild(interno);
    elemento.appendChild(annidato);
    lista.SalvaXml(S("R"), elemento);

    // The number selects the tag: 5 changes parametro1, at both depths, and 0 changes sezione. The
    // value must match as a whole, so the second call finds nothing, even though 1000-C still
    // begins with 1000, and returns false.
    EXPECT_TRUE(lista.SostituisciValore(5, S("1000"), S("1000-C")));
    EXPECT_FALSE(lista.SostituisciValore(5, S("1000"), S("1000-C")));
    const QDomNode parametri = lista.GetParametri(S("R"));
    EXPECT_EQ(parametri.firstChildElement(S("parametro1")).text(), S("1000-C"));
    EXPECT_EQ(parametri.firstChildElement(S("gruppo")).firstChildElement(S("parametro1")).text(),
              S("1000-C"));
    EXPECT_EQ(parametri.firstChildElement(S("sezione")).text(), S("1000"));
    EXPECT_EQ(parametri.firstChildElement(S("parametro2")).text(), S("1000"));
    EXPECT_TRUE(lista.SostituisciValore(0, S("1000"), S("2000")));
    EXPECT_EQ(lista.GetParametri(S("R")).firstChildElement(S("sezione")).text(), S("2000"));
}

TEST(ListaPreferiti, copies_are_independent)
{
    ListaPreferiti lista = Store({"A"});
    // Qt's QDom objects share their nodes when copied, so a store that holds them needs its own
    // tree in each copy. The copy constructor is checked first and the assignment further down,
    // each by changing one side and reading the other.
    ListaPreferiti copia(lista);
    copia.SalvaPreferito(S("B"), ParametriDlgXML());
    EXPECT_EQ(lista.GetNomiPreferiti(), QStringList({S("A")}));
    lista = copia;
    copia.EliminaPreferito(S("A"));
    EXPECT_EQ(lista.GetNomiPreferiti(), QStringList({S("A"), S("B")}));
}

TEST_F(ListaPreferitiDocumento, written_once_and_read_back_from_the_document)
{
    ListaPreferiti lista = Store({"Mine"});
    lista.nomePredefinito = S("Mine");
    EXPECT_TRUE(lista.IsModificato(&documento, kId));
    EXPECT_TRUE(lista.ScriviInCartella(&documento, kId));
    EXPECT_TRUE(documento.IsModificata());
    EXPECT_FALSE(lista.IsModificato(&documento, kId));
    // Cleared to show that the second write does nothing: with equal content it returns false and
    // leaves the flag alone.
    documento.SetModificata(false);
    EXPECT_FALSE(lista.ScriviInCartella(&documento, kId));
    EXPECT_FALSE(documento.IsModificata());

    const ListaPreferiti letta(&documento, kId);
    EXPECT_EQ(letta.GetNomiPreferiti(), QStringList({S("Mine")}));
    EXPECT_EQ(letta.nomePredefinito, S("Mine"));

    ListaPreferiti altra;
    ParametriDlgXML record;
    // This read also selects the default and puts its values into the record: page 1 is that of
    // Mine, which becomes the last selected.
    altra.LeggiDaCartella(&documento, kId, record);
    EXPECT_EQ(record.lastPage, 1);
    EXPECT_EQ(altra.ultimoSelezionato, S("Mine"));
    // Another id has nothing.
    EXPECT_EQ(ListaPreferiti(&documento, S("Other")).NumeroPreferiti(), 0);
}

TEST_F(ListaPreferitiDocumento, unreadable_stored_text_is_kept_until_something_changes)
{
    // The text breaks off, so the store reads as empty although something is stored. Writing this
    // untouched store has to leave the text alone, or a plain load and save would wipe data that
    // could not be read.
    const QString rotto = S("<listaPreferiti><preferito><nomePreferito>A");
    ASSERT_TRUE(documento.ScriviImpostazione(rotto, ListaPreferiti::Sezione(), kId, QString()));
    ListaPreferiti lista(&documento, kId);
    EXPECT_EQ(lista.NumeroPreferiti(), 0);
    EXPECT_FALSE(lista.IsModificato(&documento, kId));
    EXPECT_FALSE(lista.ScriviInCartella(&documento, kId));
    EXPECT_FALSE(lista.ScriviInCartellaConUndo(&documento, kId, TextDef()));
    EXPECT_EQ(Stored(documento), rotto);

    lista.SalvaPreferito(S("New"), ParametriDlgXML());
    EXPECT_TRUE(lista.ScriviInCartella(&documento, kId));
    EXPECT_EQ(ListaPreferiti(&documento, kId).GetNomiPreferiti(), QStringList({S("New")}));
}

TEST_F(ListaPreferitiDocumento, write_with_undo_puts_the_previous_text_back)
{
    ListaPreferiti prima = Store({"A"});
    ASSERT_TRUE(prima.ScriviInCartellaConUndo(&documento, kId, TextDef()));
    const QString testoPrima = Stored(documento);

    ListaPreferiti lista(&documento, kId);
    lista.SalvaPreferito(S("B"), ParametriDlgXML());
    ASSERT_TRUE(lista.ScriviInCartellaConUndo(&documento, kId, TextDef()));
    EXPECT_NE(Stored(documento), testoPrima);
    // An unchanged store is not written and leaves no undo step, which is why the count below is 2
    // and not 3.
    EXPECT_FALSE(lista.ScriviInCartellaConUndo(&documento, kId, TextDef()));

    StoriaUndo *storia = documento.GetStoriaUndo();
    ASSERT_EQ(storia->GetNumeroUndo(), 2);
    ASSERT_TRUE(storia->Annulla());
    EXPECT_EQ(Stored(documento), testoPrima);
    // The first write is undone to an empty value: no compositions.
    ASSERT_TRUE(storia->Annulla());
    EXPECT_EQ(ListaPreferiti(&documento, kId).NumeroPreferiti(), 0);
    ASSERT_TRUE(storia->Ripeti());
    EXPECT_EQ(Stored(documento), testoPrima);
}

TEST_F(ListaPreferitiDocumento, document_without_settings_table_is_not_written)
{
    KorCartella vuoto;
    // This document has no settings table, so both kinds of write fail without marking it
    // modified. A null document is refused in the same way, and the store keeps its composition.
    ListaPreferiti lista = Store({"A"});
    EXPECT_FALSE(lista.ScriviInCartella(&vuoto, kId));
    EXPECT_FALSE(lista.ScriviInCartellaConUndo(&vuoto, kId, TextDef()));
    EXPECT_FALSE(lista.ScriviInCartella(nullptr, kId));
    EXPECT_FALSE(vuoto.IsModificata());
    EXPECT_EQ(lista.NumeroPreferiti(), 1);
}

TEST_F(ListaPreferitiDocumento, copying_compositions_between_documents)
{
    KorCartella destinazione;
    destinazione.AggiungiDataUnit(new KDTabDati(&destinazione, KorCartella::IdTabellaSyskey));
    // Sets up the cases for the copy: a filled entry, an entry with an empty value, the same id in
    // another section, and in the destination a store under the id that is empty in the source.
    Store({"A"}).ScriviInCartella(&documento, kId);
    documento.ScriviImpostazione(QString(), ListaPreferiti::Sezione(), S("Empty"), QString());
    documento.ScriviImpostazione(S("x"), S("ALTRO"), kId, QString());
    Store({"B"}).ScriviInCartella(&destinazione, S("Empty"));

    ListaPreferiti::CopiaPreferiti(&documento, &destinazione);
    EXPECT_EQ(Stored(destinazione), Stored(documento));
    QString valore;
    // The empty value in the source wins over B in the destination: the entry is gone afterwards
    // and reading it returns false. The entry in the other section is not copied.
    EXPECT_FALSE(
        destinazione.LeggiImpostazione(&valore, ListaPreferiti::Sezione(), S("Empty"), QString()));
    EXPECT_FALSE(destinazione.LeggiImpostazione(&valore, S("ALTRO"), kId, QString()));
}

} // namespace
