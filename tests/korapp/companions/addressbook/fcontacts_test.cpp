// The address book: its tables and views, the duplicate scan of the full
// recalculation, the conversion of old column numbers and the group list of
// GroupsId, on documents saved with the file writer and read back.
#include "base/document/korcartella.h"
#include "base/services/msgmgr.h"
#include "base/table/basecolumns.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/vista.h"
#include "korapp/companions/flex/flex.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "korapp/companions/flex/regoletabelle.h"
#include "tests/korapp/companions/flex/flextestsupport.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

#include <array>

using namespace flextest;

namespace {

using B = BaseColumns;
using C = FlexColumns;

// Returns the factory that Ambiente::Nuovo takes. The contacts application gets the new folder and
// the address of the creation parameters.
Creatore CreaContatti()
{
    return [](KorCartella *c, const ParametriNuovaCartella &p) -> KorAction * {
        return new FContacts(c, &p);
    };
}

// Lists the field numbers of the visible columns of one view, in view order, so a comparison with
// the result checks order as well as visibility.
QList<int> Visibili(const KDTabDati *tabella, int numero)
{
    const Vista vista = tabella->GetListaViste().GetVista(numero);
    QList<int> visibili;
    for (int i = 0; i < vista.Count(); ++i)
        if (vista.GetColonna(i).IsVisible())
            visibili << vista.GetColonna(i).GetNrCampoDati();
    return visibili;
}

// The document is saved and read back before each test, so the tests see what survived the file.
// The fixture deletes neither documento nor app, which are plain pointers.
class Rubrica : public ::testing::Test
{
protected:
    // A failed ASSERT here keeps googletest from running the test body, so the tests use documento
    // and app without checking them again.
    void SetUp() override
    {
        KorCartella *nuovo = ambiente.Nuovo(CreaContatti());
        ASSERT_NE(nuovo, nullptr);
        // From here on the reopened document is the one that counts; app must be taken from it and
        // not from nuovo.
        documento = ambiente.SalvaERiapri(nuovo, QStringLiteral("rubrica.ac2"));
        ASSERT_NE(documento, nullptr);
        app = qobject_cast<FContacts *>(documento->GetApplicazione());
        ASSERT_NE(app, nullptr);
    }
    KDTabDati *Contatti() const { return documento->GetDataUnit(Flex::ID_TAB_CONTATTI); }
    // Replaces the base rows of the contacts table. Each inner list holds first name, middle name,
    // family name and, if wanted, a row id. QStringList::value gives an empty string past the end,
    // so a list of three entries leaves the row id unset.
    void Righe(const QList<QStringList> &nomi)
    {
        RigaList &righe = Contatti()->GetRigaList(RigaList::IdListaBase);
        righe.ClearRighe();
        for (const QStringList &n : nomi) {
            TipoRiga riga;
            // The position in the list picks the column at the same position in the array, so the
            // two orders must stay equal. Empty names are not written at all.
            for (int k = 0; k < 3; ++k)
                if (!n.value(k).isEmpty())
                    riga.CampoDatiSetString(std::array<int, 3>{C::CD_NAME_FIRSTNAME,
                                                               C::CD_NAME_MIDDLENAME,
                                                               C::CD_NAME_FAMILYNAME}[size_t(k)],
                                            n.value(k));
            if (!n.value(3).isEmpty())
                riga.CampoDatiSetString(B::CD_BASE_ROW_ID, n.value(3));
            righe.AppendRiga(riga, true);
        }
    }
    // Rows of the "Possible duplicate" messages, in order.
    QList<int> Duplicati() const
    {
        // Messages are picked by their exact text, so those of other checks are left out. A row
        // reported twice appears twice in the result.
        QList<int> righe;
        const MsgMgr &messaggi = ambiente.strumenti.msgMgr;
        for (const qulonglong id : messaggi.GetListaMessaggi())
            if (messaggi.GetMessaggio(id).testo == QLatin1String("Possible duplicate"))
                righe << messaggi.GetMessaggio(id).riga;
        return righe;
    }

    Ambiente ambiente;
    KorCartella *documento = nullptr;
    FContacts *app = nullptr;
};

TEST_F(Rubrica, three_tables_with_the_contacts_columns_and_views)
{
    QList<int> tabelle;
    // The system key table is left out; further tables would not fail the test, since the three
    // numbers are merely looked for in the list.
    for (KDTabDati *t : documento->GetListaDataUnit(false, false))
        if (t->GetId() != KorCartella::IdTabellaSyskey)
            tabelle << t->GetId();
    EXPECT_TRUE(tabelle.contains(107) && tabelle.contains(100) && tabelle.contains(108))
        << tabelle.size();
    EXPECT_EQ(documento->GetDataUnit(107)->GetOrdine(), 1);
    EXPECT_EQ(Contatti()->GetOrdine(), 3);
    EXPECT_EQ(documento->GetDataUnit(108)->GetOrdine(), 6);

    const Vista campi = Contatti()->GetListaViste().GetCampi();
    QList<int> primi;
    // Pins the first twelve columns in their order; the last two are checked from the end, so
    // columns in between can change without breaking this.
    for (int i = 0; i < 12; ++i)
        primi << campi.GetColonna(i).GetNrCampoDati();
    EXPECT_EQ(primi,
              QList<int>({100, 3011, 3700, 3810, 3031, 3033, 3100, 3101, 3102, 3103, 103, 3104}));
    EXPECT_EQ(campi.GetColonna(campi.Count() - 2).GetNrCampoDati(), 200);
    EXPECT_EQ(campi.GetColonna(campi.Count() - 1).GetNrCampoDati(), 201);
    EXPECT_EQ(Visibili(Contatti(), 106), QList<int>({100, 3101, 3103, 103, 3246, 3244}));
    EXPECT_EQ(Visibili(Contatti(), 3), QList<int>({100, 3101, 3103, 200, 201}));
    EXPECT_EQ(Visibili(Contatti(), 1).size(), 19);
    // View 2 shows the whole column list, so its visible count must equal the count of the fields
    // view, whatever that is.
    EXPECT_EQ(Visibili(Contatti(), 2).size(), campi.Count());
}

// Two rows are duplicates when first, middle and family name all match, with case counted; rows
// with no name at all are not compared. Three equal rows give four messages with row 0 named
// twice, and the expected list fixes that repeat and the order.
TEST_F(Rubrica, duplicates_by_the_three_names_with_the_row_checks_kept)
{
    struct Caso
    {
        const char *nome;
        QList<QStringList> righe;
        QList<int> attese;
    } casi[] = {
        {"empty names", {{"", "", ""}, {"", "", ""}}, {}},
        {"first name only", {{"Anna", "", ""}, {"Anna", "", ""}}, {0, 1}},
        {"case counts", {{"Anna", "", "ABC"}, {"Anna", "", "abc"}}, {}},
        {"middle name counts", {{"Anna", "M", "Rossi"}, {"Anna", "", "Rossi"}}, {}},
        {"three equal rows", {{"Bo", "", "Li"}, {"Bo", "", "Li"}, {"Bo", "", "Li"}}, {0, 1, 2, 0}},
    };
    // The cases share one document. The comparison is exact, so each recalculation has to drop the
    // duplicate messages of the case before.
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Righe(c.righe);
        app->Ricalcola();
        EXPECT_EQ(Duplicati(), c.attese);
    }

    // A row id used twice: Flex's row check says so, and stays with the duplicates.
    Righe({{"Anna", "", "Rossi", "7"}, {"Anna", "", "Rossi", "7"}});
    app->Ricalcola();
    EXPECT_EQ(Duplicati(), QList<int>({0, 1}));
    // Two messages are the duplicates, so a third or later one must come from another check. The
    // joined texts are printed on failure.
    EXPECT_GT(ambiente.Messaggi().size(), 2) << ambiente.Messaggi().join('|').toStdString();
}

// The conversion depends on two things: the version that last saved the document, with 7.9.0 still
// included and 7.9.1 not, and the absence of the Code1 column. The last case has the right version
// but already holds that column, so nothing may be renumbered.
TEST_F(Rubrica, old_columns_get_their_new_numbers_up_to_version_7_9_0)
{
    struct Caso
    {
        const char *versione;
        bool conCodice1;
        bool convertita;
    } casi[] = {
        {"7.9.0", false, true},
        {"7.8", false, true},
        {"7.9.1", false, false},
        {"7.9.0", true, false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.versione);
        // A contacts table of the old numbering.
        KDTabDati *contatti = Contatti();
        // Columns and rows are built anew for each case, because a converted case leaves the
        // shared table with the new numbers.
        Vista campi;
        for (int ncd : {100, 1009, 1011, 1021, 1025, 1035, 1050}) {
            TipoColonna colonna;
            colonna.SetNrCampoDati(ncd);
            colonna.SetNomeCampo(QStringLiteral("c%1").arg(ncd));
            colonna.SetNomeCampoXML(QStringLiteral("c%1").arg(ncd));
            campi.AggiungiColonna(colonna);
        }
        if (c.conCodice1) {
            TipoColonna codice;
            codice.SetNrCampoDati(C::CD_SELECTION_CODE1);
            codice.SetNomeCampoXML(QStringLiteral("Code1"));
            campi.AggiungiColonna(codice);
        }
        ListaViste viste;
        campi.SetNrVista(1);
        viste.SetVista(campi);
        viste.SetVistaCorrente(1);
        contatti->SetListaViste(viste);
        RigaList &righe = contatti->GetRigaList(RigaList::IdListaBase);
        righe.ClearRighe();
        TipoRiga riga;
        riga.CampoDatiSetString(1009, QStringLiteral("Rossi"));
        riga.CampoDatiSetString(1025, QStringLiteral("uno"));
        riga.CampoDatiSetString(1035, QStringLiteral("due"));
        righe.AppendRiga(riga, true);
        // The version has to be set before AggiornaDopoLettura, which is called directly here
        // instead of saving and reopening.
        documento->SetVersioneUltimoSalvataggio(QLatin1String(c.versione));

        app->AggiornaDopoLettura();
        // Taken after the update, so it shows the row as the conversion left it.
        const TipoRiga &letta = contatti->GetRighe().At(0);
        if (c.convertita) {
            EXPECT_EQ(letta.CampoDatiGetString(C::CD_NAME_FAMILYNAME), QStringLiteral("Rossi"));
            EXPECT_EQ(letta.CampoDatiGetString(4096), QStringLiteral("uno"));
            EXPECT_EQ(letta.CampoDatiGetString(4097), QStringLiteral("due"));
            // Row values and columns are checked separately: a value moved to a new number is of
            // little use if the view still lists the old column.
            EXPECT_TRUE(contatti->NcdExist(140));
            EXPECT_TRUE(contatti->NcdExist(B::CD_BASE_NOTES));
            EXPECT_FALSE(contatti->NcdExist(1050));
        } else {
            EXPECT_EQ(letta.CampoDatiGetString(1009), QStringLiteral("Rossi"));
            EXPECT_TRUE(contatti->NcdExist(1025));
        }
    }
}

// Group ids are joined with semicolons into the value list of the field rule for the contacts'
// groups column. The row without an id must add nothing: the result is "family;work", not
// "family;;work".
TEST_F(Rubrica, the_group_ids_become_the_values_of_groups_id)
{
    KDTabDati *gruppi = documento->GetDataUnit(Flex::ID_TAB_GRUPPI);
    ASSERT_NE(gruppi, nullptr);
    RigaList &righe = gruppi->GetRigaList(RigaList::IdListaBase);
    righe.ClearRighe();
    for (const char *id : {"family", "", "work"}) {
        TipoRiga riga;
        // Looks at the first character, so the empty entry yields a row whose id field is not set.
        if (*id)
            riga.CampoDatiSetString(B::CD_BASE_ROW_ID, QLatin1String(id));
        righe.AppendRiga(riga, true);
    }
    app->AggiornaRegolaGruppi();
    // The groups rule is expected as the last field rule; a rule added after it would make these
    // checks read the wrong one.
    const RegolaCampo &regola = app->GetRegole().GetRegoleCampo().last();
    EXPECT_EQ(regola.tabella, Flex::ID_TAB_CONTATTI);
    EXPECT_EQ(regola.colonna, C::CD_JOIN_CONTACTS_GROUPS);
    EXPECT_EQ(regola.tipo, RegolaCampo::REGOLA_VALORI_PROPRI);
    EXPECT_TRUE(regola.multiValore);
    EXPECT_EQ(regola.listaValori, QStringLiteral("family;work"));
}

} // namespace
