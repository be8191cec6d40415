/*
 * Tests the item tree behind a section report: which rows are included, their level, classes,
 * total group and sign, and the elements they produce. Most tests describe a chart as rows, let
 * AlberoProva link them into titles, sections and rows, and address every item by its row index.
 * Expected results are read from three places: the items themselves, fields written back to the
 * table, and the marker lines of the finished node tree. Options are read when a question is
 * asked, so several tests change the parameters of an existing tree and ask again.
 */
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/report/parametrireport.h"
#include "korapp/contbase/report/parametrireportsezionidoppia.h"
#include "korapp/contbase/report/reportitembase.h"
#include "korapp/contbase/report/reportitemriga.h"
#include "korapp/contbase/report/reportitemsezione.h"
#include "korapp/contbase/report/reportitemtitolo.h"
#include "korapp/contbase/report/reportitemtitoloproxy.h"
#include "report/nodeattributes.h"
#include "report/sectionnode.h"
#include "reportdatitestsupport.h"
#include "tests/support/casename.h"

#include <gtest/gtest.h>

#include <memory>

using korvel::RigaPiano;

namespace {

// A chart in a table and its item tree, linked as a section report links it:
// "*" markers make titles under the root, "#X" closes the current section,
// any other marker makes a section under the last title, and rows go under
// the current section (or title, or root).
class AlberoProva
{
public:
    // The provider points to the table and the root points to the provider, so the members must
    // stay declared in the order tabella, dati, radice. The root has id -1 because it stands for
    // no table row.
    explicit AlberoProva(const char *flagsRadice = "")
        : tabella(nullptr, 100)
        , dati(&tabella)
        , radice(&dati, -1, new ParametriReport(QString::fromUtf8(flagsRadice)), nullptr)
    {}

    // Appends the rows, then links them in one pass, with titolo and sezione holding the currently
    // open parents. The pass starts at row 0 of the table and not at the first new row, so a
    // second call would link the earlier rows again.
    void Costruisci(std::initializer_list<RigaPiano> righe)
    {
        korvel::AggiungiRighe(tabella, righe);
        IReportItem *titolo = nullptr;
        IReportItem *sezione = nullptr;
        const RigaList &lista = tabella.GetRighe();
        for (int id = 0; id < lista.Count(); ++id) {
            const QString marcatore = lista.At(id).CampoDatiGetString(korvel::kNcdSezione);
            // Made for every row before its kind is known; each branch either passes the object to
            // an item or deletes it.
            ParametriReport *parametri = korvel::ParametriDiRiga(tabella, id);
            // "**" starts a title too, and it hangs directly under the root like "*": titles are
            // not nested here. A new title also closes the open section.
            if (marcatore.startsWith(QLatin1Char('*'))) {
                titolo = new ReportItemTitolo(&dati, id, parametri, &radice);
                radice.AggiungiFiglio(titolo);
                sezione = nullptr;
                continue;
            }
            if (marcatore == QLatin1String("#X")) {
                // The closing row gets no item, so its parameters have no taker. Its index stays
                // used up: the next row still has its own table index as id.
                delete parametri;
                sezione = nullptr;
                continue;
            }
            IReportItem *padre = titolo ? titolo : static_cast<IReportItem *>(&radice);
            if (!marcatore.isEmpty()) {
                sezione = new ReportItemSezione(&dati, id, parametri, padre);
                padre->AggiungiFiglio(sezione);
                continue;
            }
            // Rows after "#X" or directly after a title find no open section and stay under the
            // title, or under the root if no title came yet.
            if (sezione)
                padre = sezione;
            padre->AggiungiFiglio(new ReportItemRiga(&dati, id, parametri, padre));
        }
    }

    IReportItem *Item(int id) const { return radice.TrovaItem(id); }
    // Null when the row has no item or its item is not a section.
    ReportItemSezione *Sezione(int id) const
    {
        return dynamic_cast<ReportItemSezione *>(radice.TrovaItem(id));
    }
    QString Campo(int id, int ncd) const
    {
        return tabella.GetRighe().At(id).CampoDatiGetString(ncd);
    }
    // The table's main list in writable form, for the calls that write results into fields.
    RigaList *Righe() { return &tabella.GetRigaList(RigaList::IdListaBase); }

    KDTabDati tabella;
    korvel::ReportDatiProva dati;
    ReportItemBase radice;
};

// --- Inclusion through titles, sections and the root -----------------------

struct InclusioneCase
{
    // One chart with options on four places, from the root down to the account, and the expected
    // inclusion of its five rows. nome becomes the name of the test case.
    const char *nome;
    const char *flagsRadice;
    const char *flagsTitolo;
    const char *flagsSezione;
    const char *flagsConto;
    bool titolo;
    bool sezione;
    bool conto;
    bool rigaVuota;
    bool titoloVuoto;
};

// XS takes out an item with everything below it. XL takes out a plain row, but on a title or
// section it leaves both the item and its children included; on the root it takes out everything.
// NOXL on the same row cancels XL. XE concerns the empty row only, and ZE on a section does not
// lift an XE set on the root.
const InclusioneCase kInclusione[] = {
    {"nothing_set", "", "", "", "", true, true, true, true, true},
    {"XL_on_row", "", "", "", "XL", true, true, false, true, true},
    {"XL_with_NOXL_on_row", "", "", "", "XL;NOXL", true, true, true, true, true},
    {"XS_on_title", "", "XS", "", "", false, false, false, false, true},
    {"XL_on_title_keeps_children", "", "XL", "", "", true, true, true, true, true},
    {"XS_on_section", "", "", "XS", "", true, false, false, false, true},
    {"XL_on_section_keeps_rows", "", "", "XL", "", true, true, true, true, true},
    {"XE_on_root", "XE", "", "", "", true, true, true, false, true},
    {"XE_on_title", "", "XE", "", "", true, true, true, false, true},
    {"ZE_on_section_keeps_root_XE", "XE", "", "ZE", "", true, true, true, false, true},
    {"XL_on_root", "XL", "", "", "", false, false, false, false, false},
};

class ReportItemInclusione : public ::testing::TestWithParam<InclusioneCase>
{};

TEST_P(ReportItemInclusione, follows_own_and_ancestor_options)
{
    const InclusioneCase &c = GetParam();
    AlberoProva albero(c.flagsRadice);
    // Row 2 has an amount, so it cannot be left out for lack of one. Row 3 is empty and, having no
    // marker, belongs to section 1. Row 4 is a second title beside the first: it shows that an
    // option on title 0 does not reach its neighbour.
    albero.Costruisci({
        {"*", nullptr, nullptr, "Assets", nullptr, c.flagsTitolo},
        {"1", nullptr, nullptr, "Current", nullptr, c.flagsSezione},
        {nullptr, nullptr, "1000", "Cash", "10", c.flagsConto, "5"},
        {},
        {"**", nullptr, nullptr, "Empty title"},
    });
    EXPECT_EQ(albero.Item(0)->IsIncluso(), c.titolo);
    EXPECT_EQ(albero.Item(1)->IsIncluso(), c.sezione);
    EXPECT_EQ(albero.Item(2)->IsIncluso(), c.conto);
    EXPECT_EQ(albero.Item(3)->IsIncluso(), c.rigaVuota);
    EXPECT_EQ(albero.Item(4)->IsIncluso(), c.titoloVuoto);
}

INSTANTIATE_TEST_SUITE_P(Opzioni,
                         ReportItemInclusione,
                         ::testing::ValuesIn(kInclusione),
                         korvel::NomiCasi(&InclusioneCase::nome));

// --- Exclusion of the children of a section --------------------------------

enum class Tipo { Conto, Gruppo, TitoloGruppo, Vuota, Testo };

// One child row in a section that also holds group "G". The options can sit on the root, the
// section, the group or the child, so a case shows which of them wins.
struct EsclusioneCase
{
    const char *nome;
    Tipo tipo;
    const char *importo;       // of the child row
    const char *importoGruppo; // of group "G", the child's group
    bool movimenti;
    const char *flagsRadice;
    const char *flagsSezione;
    const char *flagsGruppo;
    const char *flagsFiglio;
    bool escluso;
};

// An account needs amounts unless ZB0 is set on the section or the root, or ZM0 is set and it has
// movements. XA hides accounts even with amounts and even beside ZB0. XC or GA on the group hides
// its members, groups included, unless NOXL stands next to XC. A header is judged by the amounts
// of the group in its Gr code: it has none itself, yet stays when G has 5. G=1 on the child
// overrides XA, XC and missing amounts together.
const EsclusioneCase kEsclusione[] = {
    {"account_with_amounts", Tipo::Conto, "5", "5", false, "", "", "", "", false},
    {"account_without_amounts", Tipo::Conto, nullptr, "5", false, "", "", "", "", true},
    {"ZB0_on_section", Tipo::Conto, nullptr, "5", false, "", "ZB0", "", "", false},
    {"ZB0_on_root", Tipo::Conto, nullptr, "5", false, "ZB0", "", "", "", false},
    {"XB0_on_section_over_ZB0_root", Tipo::Conto, nullptr, "5", false, "ZB0", "XB0", "", "", false},
    {"ZM0_with_movements", Tipo::Conto, nullptr, "5", true, "", "ZM0", "", "", false},
    {"ZM0_without_movements", Tipo::Conto, nullptr, "5", false, "", "ZM0", "", "", true},
    {"movements_without_ZM0", Tipo::Conto, nullptr, "5", true, "", "", "", "", true},
    {"XA_on_root", Tipo::Conto, "5", "5", false, "XA", "", "", "", true},
    {"XA_on_section_with_ZB0", Tipo::Conto, "5", "5", false, "", "XA;ZB0", "", "", true},
    {"G1_exempt", Tipo::Conto, nullptr, "5", false, "XA", "", "XC", "G=1", false},
    {"group_XC_hides_members", Tipo::Conto, "5", "5", false, "", "", "XC", "", true},
    {"group_GA_hides_members", Tipo::Conto, "5", "5", false, "", "", "GA", "", true},
    {"group_XC_NOXL_keeps_members", Tipo::Conto, "5", "5", false, "", "", "XC;NOXL", "", false},
    {"group_with_amounts", Tipo::Gruppo, "5", "5", false, "", "", "", "", false},
    {"group_without_amounts", Tipo::Gruppo, nullptr, "5", false, "", "", "", "", true},
    {"group_ZD0", Tipo::Gruppo, nullptr, "5", false, "", "ZD0", "", "", false},
    {"group_under_XC_group", Tipo::Gruppo, "5", "5", false, "", "ZD0", "XC", "", true},
    {"header_group_with_amounts", Tipo::TitoloGruppo, nullptr, "5", false, "", "", "", "", false},
    {"header_group_without_amounts",
     Tipo::TitoloGruppo,
     nullptr,
     nullptr,
     false,
     "",
     "",
     "",
     "",
     true},
    {"header_ZD0_on_root", Tipo::TitoloGruppo, nullptr, nullptr, false, "ZD0", "", "", "", false},
    {"empty_row", Tipo::Vuota, nullptr, "5", false, "", "", "", "", false},
    {"empty_row_XE", Tipo::Vuota, nullptr, "5", false, "", "XE", "", "", true},
    {"text_row_XE", Tipo::Testo, nullptr, "5", false, "XE", "", "", "", false},
};

class ReportItemEsclusione : public ::testing::TestWithParam<EsclusioneCase>
{};

TEST_P(ReportItemEsclusione, decides_by_kind_amounts_and_options)
{
    const EsclusioneCase &c = GetParam();
    AlberoProva albero(c.flagsRadice);
    // The first three kinds replace the whole struct in the switch, flags and amount included.
    // These two assignments serve the empty row and the text row, which keep them.
    RigaPiano figlio;
    figlio.flags = c.flagsFiglio;
    figlio.importo = c.importo;
    switch (c.tipo) {
    case Tipo::Conto:
        figlio = {nullptr, nullptr, "1000", "Cash", "G", c.flagsFiglio, c.importo};
        break;
    case Tipo::Gruppo:
        figlio = {nullptr, "H", nullptr, "Group H", "G", c.flagsFiglio, c.importo};
        break;
    case Tipo::TitoloGruppo:
        figlio = {nullptr, nullptr, nullptr, "Header", "G", c.flagsFiglio, c.importo};
        break;
    case Tipo::Vuota:
        break;
    case Tipo::Testo:
        figlio.descrizione = "Some text";
        break;
    }
    // Gives fixed ids: section 0, group G 1, child 2. The movement below and both expectations
    // rely on the child being row 2.
    albero.Costruisci({
        {"1", nullptr, nullptr, "Section", nullptr, c.flagsSezione},
        {nullptr, "G", nullptr, "Group G", nullptr, c.flagsGruppo, c.importoGruppo},
        figlio,
    });
    // Can follow the building of the tree because the provider looks the row up in this set each
    // time it is asked.
    if (c.movimenti)
        albero.dati.conMovimenti.insert(2);
    ReportItemSezione *sezione = albero.Sezione(0);
    ASSERT_NE(sezione, nullptr);
    // The section's verdict and the child's own answer must agree, since nothing else in this
    // chart takes the child out.
    EXPECT_EQ(sezione->IsFiglioEscluso(albero.Item(2)), c.escluso);
    EXPECT_EQ(albero.Item(2)->IsIncluso(), !c.escluso);
}

INSTANTIATE_TEST_SUITE_P(Righe,
                         ReportItemEsclusione,
                         ::testing::ValuesIn(kEsclusione),
                         korvel::NomiCasi(&EsclusioneCase::nome));

TEST(ReportItemSezione, null_child_or_missing_data_and_parameters)
{
    AlberoProva albero;
    albero.Costruisci({{"1", nullptr, nullptr, "Section"}, {nullptr, nullptr, "1000", "Cash"}});
    // A null child counts as excluded, both for a section and for the root.
    EXPECT_TRUE(albero.Sezione(0)->IsFiglioEscluso(nullptr));
    EXPECT_TRUE(albero.radice.IsFiglioEscluso(nullptr));

    // The opposite default applies when the section lacks data or parameters: the child is not
    // excluded and its sign not inverted. An item without data can still answer its kind, counts
    // as empty, and makes no element.
    ReportItemSezione senzaDati(nullptr, 0, new ParametriReport(), nullptr);
    ReportItemRiga riga(nullptr, 1, nullptr, &senzaDati);
    EXPECT_FALSE(senzaDati.IsFiglioEscluso(&riga));
    ReportItemSezione senzaParametri(&albero.dati, 0, nullptr, nullptr);
    EXPECT_FALSE(senzaParametri.IsFiglioEscluso(albero.Item(1)));
    EXPECT_FALSE(senzaParametri.IsSegnoInvertito(albero.Item(1)));
    EXPECT_EQ(riga.GetTipoItem(), 4);
    EXPECT_TRUE(riga.IsVuoto());
    EXPECT_TRUE(riga.GetDescrizione().isEmpty());
    EXPECT_EQ(riga.CreaElementoReport(nullptr, 0), nullptr);
    EXPECT_EQ(senzaDati.CreaElementoReport(nullptr, 0), nullptr);
}

// --- Levels, classes and total groups of a section ---------------------------

// Group B holds header 1, group A and account 2000; group A holds 1000 and
// 1001; group C (G=1) holds 3000 below it.
void CostruisciLivelli(AlberoProva &albero, const char *flagsSezione)
{
    // Row 0 is the section and rows 1 to 9 are its children; the tests below use these indexes
    // throughout. No row has an amount, so tests that expect all of them to be printed pass ZB0
    // and ZD0.
    albero.Costruisci({
        {"1", nullptr, nullptr, "Section", nullptr, flagsSezione},
        {nullptr, nullptr, nullptr, "Header B", "B"},
        {nullptr, nullptr, "1000", "Cash", "A"},
        {nullptr, nullptr, "1001", "Bank", "A"},
        {nullptr, "A", nullptr, "Group A", "B"},
        {nullptr, nullptr, "2000", "Stock", "B"},
        {nullptr, "B", nullptr, "Group B"},
        {nullptr, nullptr, nullptr, "Note"},
        {nullptr, "C", nullptr, "Group C", nullptr, "G=1"},
        {nullptr, nullptr, "3000", "Debts", "C"},
    });
}

TEST(ReportItemSezione, levels_follow_the_group_chain)
{
    AlberoProva albero;
    CostruisciLivelli(albero, "ZB0;ZD0");
    ReportItemSezione *sezione = albero.Sezione(0);
    // Index 0 is a filler for the section row. A level is 1 plus the groups met when following the
    // Gr codes: account 1000 goes to A (row 4), then B (row 6), which gives 3. Note has no code
    // and stays at 1.
    const int attesi[] = {0, 2, 3, 3, 2, 2, 1, 1, 1, 2};
    for (int id = 1; id <= 9; ++id)
        EXPECT_EQ(sezione->GetLivello(albero.Item(id)), attesi[id]) << "row " << id;
}

TEST(ReportItemSezione, row_classes_level_first_and_members)
{
    AlberoProva albero;
    CostruisciLivelli(albero, "ZB0;ZD0");
    Report::SectionNode documento;
    Report::BaseNode *sezione = albero.Sezione(0)->CreaElementoReport(&documento, 1);
    ASSERT_NE(sezione, nullptr);
    // The header is printed as level1 although GetLivello answers 2 for it: it takes the level of
    // its group B. "first" marks rows 2 and 5, where the accounts of A and of B begin, but not row
    // 3, which continues A. Group C stands before its member, so its own row gets
    // "childs-after-total" and "first", and account 3000 after it does not.
    const char *const attese[] = {
        nullptr,
        "group-header level1",
        "account level3 first",
        "account level3",
        "group has-childs level2",
        "account level2 first",
        "group has-childs level1",
        "level1",
        "group has-childs childs-after-total level1 first",
        "account level2",
    };
    for (int id = 1; id <= 9; ++id)
        EXPECT_EQ(albero.dati.Classi(id), QString::fromUtf8(attese[id])) << "row " << id;
    // The count sits on the node passed to CreaElementoReport, not on the element it returns.
    const QString *conta = documento.GetAttribute(Report::NodeAttributes::TestValuePrefix()
                                                  + QStringLiteral("-NR_ITEMS"));
    ASSERT_NE(conta, nullptr);
    EXPECT_EQ(*conta, QStringLiteral("9"));
}

TEST(ReportItemSezione, first_goes_on_the_first_account_even_without_Gr)
{
    AlberoProva albero;
    albero.Costruisci({
        {"1", nullptr, nullptr, "Section", nullptr, "ZB0"},
        {nullptr, nullptr, "1000", "Cash"},
        {nullptr, nullptr, "1001", "Bank"},
    });
    Report::SectionNode documento;
    albero.Sezione(0)->CreaElementoReport(&documento, 1);
    // With both Gr codes empty there is no change of code to notice, so the first account must get
    // its mark without one.
    EXPECT_EQ(albero.dati.Classi(1), QStringLiteral("account level1 first"));
    EXPECT_EQ(albero.dati.Classi(2), QStringLiteral("account level1"));
}

TEST(ReportItemSezione, group_with_GA_is_an_account_and_hides_its_members)
{
    AlberoProva albero;
    albero.Costruisci({
        {"1", nullptr, nullptr, "Section"},
        {nullptr, nullptr, "1000", "Cash", "A", nullptr, "5"},
        {nullptr, "A", nullptr, "Group A", nullptr, "GA", "5"},
    });
    Report::SectionNode documento;
    albero.Sezione(0)->CreaElementoReport(&documento, 1);
    // The member has an amount of 5, so GA on its group is the sole reason why it is left out. No
    // element was made for it, hence the "-".
    EXPECT_FALSE(albero.Item(1)->IsIncluso());
    EXPECT_EQ(albero.dati.Classi(1), QStringLiteral("-"));
    // The hidden account does not use up the mark: "first" goes to the group row, now shown as an
    // account.
    EXPECT_EQ(albero.dati.Classi(2), QStringLiteral("account level1 first"));
    // The count covers just the one included child. The prefix "1" is the position passed to
    // CreaElementoReport, and the marker keeps GRUPPO even though the class says account.
    EXPECT_EQ(korvel::MarcatoriTest(&documento),
              QStringLiteral(" NR_ITEMS 1\n"
                             "1 title Section\n"
                             "1_GRUPPO_A descr Group A\n"));
}

TEST(ReportItemSezione, level_exclusion_by_XG_and_ZG)
{
    AlberoProva albero;
    CostruisciLivelli(albero, "XG=2");
    ReportItemSezione *sezione = albero.Sezione(0);
    // XG=2 excludes from level 2 downwards. A null item is not excluded by level, unlike in
    // IsFiglioEscluso, where null counts as excluded.
    EXPECT_FALSE(sezione->IsEsclusoPerLivello(albero.Item(6))); // level 1
    EXPECT_TRUE(sezione->IsEsclusoPerLivello(albero.Item(4)));  // level 2
    EXPECT_TRUE(sezione->IsEsclusoPerLivello(albero.Item(2)));  // level 3
    EXPECT_FALSE(sezione->IsEsclusoPerLivello(nullptr));

    // ZG in the own flags hides an XG of the fallback.
    sezione->GetParametri()->SetParametri(QStringLiteral("ZG"), QStringLiteral("XG=2"));
    // Own flags are asked before the fallback: ZG there ends the search, and with empty own flags
    // the XG=2 of the fallback takes effect again.
    EXPECT_FALSE(sezione->IsEsclusoPerLivello(albero.Item(2)));
    sezione->GetParametri()->SetParametri(QString(), QStringLiteral("XG=2"));
    EXPECT_TRUE(sezione->IsEsclusoPerLivello(albero.Item(2)));
}

TEST(ReportItemSezione, XG_leaves_out_the_rows_of_its_level_and_deeper)
{
    AlberoProva albero;
    // ZB0 and ZD0 rule out missing amounts as a cause, so the level alone decides here.
    CostruisciLivelli(albero, "ZB0;ZD0;XG=2");
    // Levels 0, 2, 3, 3, 2, 2, 1, 1, 1, 2: only the level-1 rows stay.
    const bool attesi[] = {true, false, false, false, false, false, true, true, true, false};
    for (int id = 1; id <= 9; ++id)
        EXPECT_EQ(albero.Item(id)->IsIncluso(), attesi[id]) << "row " << id;

    // G=1 exempts a row from every exclusion of its section, XG included.
    albero.Item(9)->GetParametri()->SetParametri(QStringLiteral("G=1"), QString());
    EXPECT_TRUE(albero.Item(9)->IsIncluso());
}

TEST(ReportItemSezione, total_groups_of_the_children)
{
    AlberoProva albero;
    CostruisciLivelli(albero, "ZB0;ZD0");
    ReportItemSezione *sezione = albero.Sezione(0);
    // The answer is the row index of the outermost group: 1000 climbs through A (row 4) to B (row
    // 6). A group without a parent answers its own row, as 6 and 8 do, and -1 means no total, as
    // for Note.
    const int attesi[] = {0, 6, 6, 6, 6, 6, 6, -1, 8, 8};
    for (int id = 1; id <= 9; ++id)
        EXPECT_EQ(sezione->GetGruppoTotale(albero.Item(id)), attesi[id]) << "row " << id;
    EXPECT_EQ(sezione->GetGruppoTotale(nullptr), 0);
    EXPECT_TRUE(sezione->HaGruppo(QStringLiteral("A")));
    EXPECT_FALSE(sezione->HaGruppo(QStringLiteral("Z")));

    // Writes the same index as text into the given field and leaves it empty where the answer is
    // -1.
    albero.radice.ScriviGruppoTotale(albero.Righe(), 24002);
    EXPECT_EQ(albero.Campo(2, 24002), QStringLiteral("6"));
    EXPECT_EQ(albero.Campo(7, 24002), QString());
    EXPECT_EQ(albero.Campo(9, 24002), QStringLiteral("8"));

    // "%" with a known group sends every child there; an unknown one falls through.
    sezione->GetParametri()->SetParametri(QStringLiteral("%=A"));
    // Group A is row 4. The option also covers Note, which had no total before, and account 3000,
    // which belonged to C.
    EXPECT_EQ(sezione->GetGruppoTotale(albero.Item(7)), 4);
    EXPECT_EQ(sezione->GetGruppoTotale(albero.Item(9)), 4);
    // No group has the code Z, so 3000 goes back to its own chain and row 8.
    sezione->GetParametri()->SetParametri(QStringLiteral("%=Z"));
    EXPECT_EQ(sezione->GetGruppoTotale(albero.Item(9)), 8);
}

TEST(ReportItemSezione, group_placement_keeps_a_group_out_of_totals)
{
    AlberoProva albero;
    // Linked by hand because Costruisci gives items plain ParametriReport objects, while this test
    // needs the derived class that reads GPB.
    korvel::AggiungiRighe(albero.tabella,
                          {{"1", nullptr, nullptr, "Section"}, {nullptr, "A", nullptr, "Group A"}});
    auto *sezione = new ReportItemSezione(&albero.dati, 0, new ParametriReport(), &albero.radice);
    albero.radice.AggiungiFiglio(sezione);
    auto *gruppo = new ReportItemRiga(
        &albero.dati, 1, new ParametriReportSezioniDoppia(QStringLiteral("GPB")), sezione);
    sezione->AggiungiFiglio(gruppo);
    EXPECT_EQ(sezione->GetGruppoTotale(gruppo), -1);
    // An unset option takes the placement away, and the group is again its own total at row 1.
    gruppo->GetParametri()->SetOpzioneGP(TriStateInt());
    EXPECT_EQ(sezione->GetGruppoTotale(gruppo), 1);
}

// Row 0 is a real row: a group there keeps its totals and its used mark.
TEST(ReportItemSezione, row_zero_is_written_like_any_other)
{
    AlberoProva albero;
    // No section row in this chart: row 0 has to be an ordinary child, so the section is made by
    // hand with id -1. Account 1001 has no amount and is therefore not printed.
    korvel::AggiungiRighe(albero.tabella,
                          {
                              {nullptr, "A", nullptr, "Group A", nullptr, nullptr, "5"},
                              {nullptr, nullptr, "1000", "Cash", "A", nullptr, "5"},
                              {nullptr, nullptr, nullptr, "Note"},
                              {nullptr, nullptr, "1001", "Bank", "A"},
                          });
    auto *sezione = new ReportItemSezione(
        &albero.dati, -1, new ParametriReport(QStringLiteral("SINVERT")), &albero.radice);
    albero.radice.AggiungiFiglio(sezione);
    for (int id = 0; id < 4; ++id)
        sezione->AggiungiFiglio(new ReportItemRiga(
            &albero.dati, id, korvel::ParametriDiRiga(albero.tabella, id), sezione));

    albero.radice.ScriviGruppoTotale(albero.Righe(), 24002);
    albero.radice.SegnaRigheUsate(albero.Righe(), 24003);
    albero.radice.ScriviSegnoInvertito(albero.Righe(), 24004);
    // Here "0" is a real answer, the row of group A, while the empty text means no total. Telling
    // them apart is the point of the test: a check for an index above 0 would lose the totals of
    // rows 0, 1 and 3. Row 3 gets total and sign but no used mark, because it is excluded; Note
    // gets a used mark but no sign.
    const char *const totali[] = {"0", "0", "", "0"};
    const char *const usate[] = {"1", "1", "1", ""};
    // Written also for a row that is not printed.
    const char *const segni[] = {"-1", "-1", "", "-1"};
    for (int id = 0; id < 4; ++id) {
        EXPECT_EQ(albero.Campo(id, 24002), QString::fromUtf8(totali[id])) << "row " << id;
        EXPECT_EQ(albero.Campo(id, 24003), QString::fromUtf8(usate[id])) << "row " << id;
        EXPECT_EQ(albero.Campo(id, 24004), QString::fromUtf8(segni[id])) << "row " << id;
    }
}

TEST(ReportItemBase, used_rows_start_at_row_zero_and_skip_excluded_ones)
{
    AlberoProva albero;
    albero.Costruisci({
        {"*", nullptr, nullptr, "Assets"},
        {"1", nullptr, nullptr, "Current"},
        {nullptr, nullptr, "1000", "Cash", nullptr, nullptr, "5"},
        {nullptr, nullptr, "1001", "Bank"},
        {"*", nullptr, nullptr, "Hidden", nullptr, "XS"},
        {"1", nullptr, nullptr, "Inside"},
    });
    albero.radice.SegnaRigheUsate(albero.Righe(), 24003);
    // Titles and sections are marked as well as rows. Row 3 has no amount, and XS on title 4 also
    // keeps section 5 below it unmarked.
    const char *const usate[] = {"1", "1", "1", "", "", ""};
    for (int id = 0; id < 6; ++id)
        EXPECT_EQ(albero.Campo(id, 24003), QString::fromUtf8(usate[id])) << "row " << id;
    // Column 0 writes nothing.
    albero.tabella.GetRigaList(RigaList::IdListaBase).CampoDatiSet(0, 24003, QString());
    // The mark of row 0 was emptied just before, so its staying empty shows that this call did not
    // set it again.
    albero.radice.SegnaRigheUsate(albero.Righe(), 0);
    EXPECT_EQ(albero.Campo(0, 24003), QString());
    // A null list must be accepted; the test passes if the call returns.
    albero.radice.SegnaRigheUsate(nullptr, 24003);
}

TEST(ReportItemSezione, sign_inversion_of_rows)
{
    // Options of the section, of its fallback and of the row, with the resulting sign. flagsBase
    // is null when the section has no fallback.
    struct Caso
    {
        const char *flagsSezione;
        const char *flagsBase;
        const char *flagsRiga;
        bool invertito;
    };
    // LNINVERT on a row cancels the inversion of its section, and LINVERT brings it in without
    // one. Own and fallback SINVERT work against each other: either alone inverts, both together
    // give the normal sign.
    const Caso casi[] = {
        {"", nullptr, "", false},
        {"SINVERT", nullptr, "", true},
        {"SINVERT", nullptr, "LNINVERT", false},
        {"", nullptr, "LINVERT", true},
        {"SINVERT", "SINVERT", "", false},
        {"", "SINVERT", "", true},
    };
    for (const Caso &c : casi) {
        AlberoProva albero;
        korvel::AggiungiRighe(albero.tabella,
                              {{"1", nullptr, nullptr, "Section", nullptr, c.flagsSezione},
                               {nullptr, nullptr, "1000", "Cash", nullptr, c.flagsRiga, "5"}});
        // RigaPiano has no member for the fallback flags, so they are written directly. This must
        // come before ParametriDiRiga reads row 0.
        if (c.flagsBase)
            albero.tabella.GetRigaList(RigaList::IdListaBase)
                .CampoDatiSet(0, korvel::kNcdFlagsBase, QString::fromUtf8(c.flagsBase));
        auto *sezione = new ReportItemSezione(
            &albero.dati, 0, korvel::ParametriDiRiga(albero.tabella, 0), &albero.radice);
        albero.radice.AggiungiFiglio(sezione);
        auto *riga = new ReportItemRiga(
            &albero.dati, 1, korvel::ParametriDiRiga(albero.tabella, 1), sezione);
        sezione->AggiungiFiglio(riga);
        const std::string nome = std::string(c.flagsSezione) + "/"
                                 + (c.flagsBase ? c.flagsBase : "") + "/" + c.flagsRiga;
        // Checked twice: as the answer of the section, and below as the sign really passed to the
        // provider when the report is made. The amount of 5 keeps the row printed, without which
        // the second check would see nothing.
        EXPECT_EQ(sezione->IsSegnoInvertito(riga), c.invertito) << nome;
        Report::SectionNode documento;
        albero.radice.CreaElementoReport(&documento, 0);
        EXPECT_EQ(albero.dati.invertite.contains(1), c.invertito) << nome;
    }
}

// A chart whose Gr codes run in a circle: every walk ends.
TEST(ReportItemSezione, group_cycle_ends)
{
    AlberoProva albero;
    // Two kinds of circle: A and B name each other, and C names itself. Each has an account
    // hanging from it, so walks that start outside the circle are covered too.
    albero.Costruisci({
        {"1", nullptr, nullptr, "Section", nullptr, "ZB0;ZD0"},
        {nullptr, "A", nullptr, "Group A", "B"},
        {nullptr, "B", nullptr, "Group B", "A"},
        {nullptr, nullptr, "1000", "Cash", "A"},
        {nullptr, "C", nullptr, "Group C", "C"},
        {nullptr, nullptr, "1001", "Bank", "C"},
    });
    ReportItemSezione *sezione = albero.Sezione(0);
    // Exact levels and totals inside a circle are left open; the checks ask for a level of at
    // least 1, some total group, and no exclusion.
    for (int id = 1; id <= 5; ++id) {
        IReportItem *item = albero.Item(id);
        EXPECT_GE(sezione->GetLivello(item), 1) << "row " << id;
        EXPECT_NE(sezione->GetGruppoTotale(item), -1) << "row " << id;
        EXPECT_FALSE(sezione->IsEsclusoDalGruppo(item)) << "row " << id;
        EXPECT_TRUE(item->IsIncluso()) << "row " << id;
    }
    // Account 1000 must still be one step below its group A, wherever the walk around the circle
    // stops.
    EXPECT_EQ(sezione->GetLivello(albero.Item(3)), sezione->GetLivello(albero.Item(1)) + 1);
    Report::SectionNode documento;
    EXPECT_NE(albero.radice.CreaElementoReport(&documento, 0), nullptr);
    albero.radice.ScriviGruppoTotale(albero.Righe(), 24002);
    EXPECT_FALSE(albero.Campo(3, 24002).isEmpty());

    // Group A hiding its members still ends on the circle.
    albero.Item(2)->GetParametri()->SetParametri(QStringLiteral("XC"));
    // The option was set on item 2, the row of group B. A is hidden as a direct member, and 1000
    // because its chain goes through A to B. B itself stays, although its own chain leads back to
    // it, and the account in C is not touched.
    EXPECT_TRUE(sezione->IsEsclusoDalGruppo(albero.Item(1)));
    EXPECT_TRUE(sezione->IsEsclusoDalGruppo(albero.Item(3)));
    EXPECT_FALSE(sezione->IsEsclusoDalGruppo(albero.Item(2)));
    EXPECT_FALSE(sezione->IsEsclusoDalGruppo(albero.Item(5)));
}

// --- Report elements of titles and the root ----------------------------------

// Each element is marked with its position in its parent; every item sets
// "NR_ITEMS" on the node it was given, so the root's section keeps the count of
// its last title. The XL title keeps its row but prints no heading.
TEST(ReportItemBase, report_elements_with_markers_and_counts)
{
    AlberoProva albero;
    // Item 1 is a section with three rows. "#X" closes it, so Loose becomes the second child of
    // title 0. Title 7 has one row below it.
    albero.Costruisci({
        {"*", nullptr, nullptr, "Assets", nullptr, "PB"},
        {"1", nullptr, nullptr, "Current", nullptr, "ZB0;ZD0"},
        {nullptr, nullptr, "1000", "Cash", "A", nullptr, "5"},
        {nullptr, "A", nullptr, "Group A", "H"},
        {nullptr, nullptr, nullptr, "Header H", "H"},
        {"#X"},
        {nullptr, nullptr, "2000", "Loose", nullptr, nullptr, "5"},
        {"**", nullptr, nullptr, "Hidden line", nullptr, "XL"},
        {nullptr, nullptr, "3000", "Under", nullptr, nullptr, "5"},
    });
    Report::SectionNode documento;
    Report::BaseNode *radice = albero.radice.CreaElementoReport(&documento, 0);
    ASSERT_NE(radice, nullptr);
    // Inside a section the rows are named by their kind and code, as in 0_0_CONTO_1000; directly
    // under a title they are named by position, as in 0_1. The line "1 title" is absent because of
    // XL, yet the position 1 is kept for the row below it.
    EXPECT_EQ(korvel::MarcatoriTest(&documento),
              QStringLiteral(" NR_ITEMS 2\n"
                             " NR_ITEMS 1\n"
                             " title\n"
                             "0 NR_ITEMS 3\n"
                             "0 title Assets\n"
                             "0_0 title Current\n"
                             "0_0_CONTO_1000 descr Cash\n"
                             "0_0_GRUPPO_A descr Group A\n"
                             "0_0_TITOLOGRUPPO_H descr Header H\n"
                             "0_1 descr Loose\n"
                             "1_0 descr Under\n"));
    // The title Assets is child 1 of the root's element, not child 0, as the root's own heading
    // comes before it. PB on the title becomes the class "page-break".
    const Report::BaseNode *titolo =
        static_cast<const Report::BaseNode *>(radice->GetChildren().at(1));
    EXPECT_TRUE(const_cast<Report::BaseNode *>(titolo)->GetClasses().contains(
        QStringLiteral("page-break")));
}

TEST(ReportItemBase, root_counts_children_that_give_no_element)
{
    AlberoProva albero;
    // None of these rows has an amount. Directly under the root they are printed all the same; the
    // rule that needs amounts belongs to sections.
    albero.Costruisci({
        {nullptr, nullptr, "1000", "Cash"},
        {nullptr, nullptr, "1001", "Bank"},
        {nullptr, nullptr, "1002", "Till"},
    });
    albero.dati.senzaElemento.insert(1);
    Report::SectionNode documento;
    albero.radice.CreaElementoReport(&documento, 0);
    // Count and positions come from the children and not from the elements made: the count stays
    // 3, and Till keeps position 2 with nothing at 1.
    EXPECT_EQ(korvel::MarcatoriTest(&documento),
              QStringLiteral(" NR_ITEMS 3\n"
                             " title\n"
                             "0 descr Cash\n"
                             "2 descr Till\n"));
}

TEST(ReportItemBase, title_with_its_own_account_row)
{
    AlberoProva albero;
    albero.Costruisci({
        {"*", nullptr, "1000", "Cash title"},
        {nullptr, nullptr, nullptr, "Text"},
    });
    Report::SectionNode documento;
    albero.radice.CreaElementoReport(&documento, 0);
    // A title whose row has an account code is printed twice: as heading, and as a row of its own
    // at 0_0. That row counts as one of the 2 items and moves the real child to position 1.
    EXPECT_EQ(korvel::MarcatoriTest(&documento),
              QStringLiteral(" NR_ITEMS 1\n"
                             " NR_ITEMS 2\n"
                             " title\n"
                             "0 title Cash title\n"
                             "0_0 descr Cash title\n"
                             "0_1 descr Text\n"));
}

// --- Texts, kinds and the tree ----------------------------------------------

TEST(ReportItemBase, texts_kinds_and_search)
{
    AlberoProva albero;
    albero.Costruisci({
        {"*", nullptr, nullptr, "Assets"},
        {"1", nullptr, nullptr, "Current"},
        {nullptr, nullptr, "1000", "Cash"},
        {nullptr, "A", nullptr, "Group A", nullptr, "DES=Renamed"},
        {nullptr, nullptr, nullptr, "Text"},
        {},
    });
    // GetTestoDati puts the code before the text of the table row and ignores DES; GetDescrizione
    // leaves the code out and lets DES replace the text.
    EXPECT_EQ(albero.Item(2)->GetTestoDati(), QStringLiteral("1000 Cash"));
    EXPECT_EQ(albero.Item(3)->GetTestoDati(), QStringLiteral("A Group A"));
    EXPECT_EQ(albero.Item(3)->GetDescrizione(), QStringLiteral("Renamed"));
    EXPECT_EQ(albero.Item(4)->GetTestoDati(), QStringLiteral("Text"));

    // 1 is a title, 2 a section, 3 a group and 4 any other row. Group and account are both
    // ReportItemRiga objects, so the number depends on the row data and not just on the class. The
    // root answers 1 like a title.
    const int tipi[] = {1, 2, 4, 3, 4, 4};
    for (int id = 0; id < 6; ++id)
        EXPECT_EQ(albero.Item(id)->GetTipoItem(), tipi[id]) << "row " << id;
    EXPECT_EQ(albero.radice.GetTipoItem(), 1);
    EXPECT_FALSE(albero.Item(4)->IsVuoto());
    EXPECT_TRUE(albero.Item(5)->IsVuoto());
    EXPECT_FALSE(albero.Item(1)->IsVuoto());
    EXPECT_FALSE(albero.Item(2)->RiservatoA());
    EXPECT_FALSE(albero.Sezione(1)->RiservatoB());

    albero.Item(2)->SetDescrizione(QStringLiteral("Petty cash"));
    EXPECT_EQ(albero.Item(2)->GetDescrizione(), QStringLiteral("Petty cash"));
    // An empty text removes the override, and the table row's own description shows again.
    albero.Item(2)->SetDescrizione(QString());
    EXPECT_EQ(albero.Item(2)->GetDescrizione(), QStringLiteral("Cash"));

    // The search covers the item itself and what is below it: -1 is found from the root, whose id
    // it is, but not from a title.
    EXPECT_EQ(albero.radice.TrovaItem(-1), &albero.radice);
    EXPECT_EQ(albero.Item(0)->TrovaItem(-1), nullptr);
    EXPECT_EQ(albero.radice.TrovaItem(42), nullptr);
    EXPECT_EQ(albero.Item(4)->GetPadre(), albero.Item(1));
    EXPECT_EQ(albero.Item(1)->GetFiglio(0), albero.Item(2));
    // The section has four children, so 4 is the first index past the end; like -1 it gives null.
    EXPECT_EQ(albero.Item(1)->GetFiglio(4), nullptr);
    EXPECT_EQ(albero.Item(1)->GetFiglio(-1), nullptr);
    EXPECT_EQ(albero.Item(1)->GetNumeroFigli(), 4);

    albero.Item(0)->EliminaFigli();
    EXPECT_EQ(albero.Item(0)->GetNumeroFigli(), 0);
    // Item 2 was a grandchild of the title, held by its section, so the whole branch has gone and
    // not just the direct children.
    EXPECT_EQ(albero.radice.TrovaItem(2), nullptr);
}

TEST(ReportItemTitoloProxy, shows_its_own_text)
{
    AlberoProva albero;
    albero.Costruisci({{"*", nullptr, nullptr, "Row text"}});
    ReportItemTitoloProxy proxy(&albero.dati, 0, new ParametriReport(), &albero.radice);
    // The table row does have a text, "Row text", but the proxy does not fall back to it.
    EXPECT_TRUE(proxy.GetDescrizione().isEmpty());
    proxy.SetDescrizione(QStringLiteral("ESTATE"));
    EXPECT_EQ(proxy.GetDescrizione(), QStringLiteral("ESTATE"));
    EXPECT_EQ(proxy.GetTestoDati(), QStringLiteral("ESTATE"));
    // A description in the parameters takes precedence over the text set on the proxy.
    proxy.GetParametri()->SetDescrizione(TriStateQString(QStringLiteral("Own")));
    EXPECT_EQ(proxy.GetDescrizione(), QStringLiteral("Own"));
    EXPECT_EQ(proxy.GetTipoItem(), 1);

    // With neither data nor parameters the text that was set is not shown, and no element is made.
    ReportItemTitoloProxy senzaDati(nullptr, 0, nullptr, nullptr);
    senzaDati.SetDescrizione(QStringLiteral("ESTATE"));
    EXPECT_TRUE(senzaDati.GetDescrizione().isEmpty());
    EXPECT_EQ(senzaDati.CreaElementoReport(nullptr, 0), nullptr);
}

TEST(ReportItemBase, options_read_from_and_written_to_the_table)
{
    AlberoProva albero;
    albero.Costruisci({
        {"1", nullptr, nullptr, "Section", nullptr, "XL"},
        {nullptr, nullptr, "1000", "Cash", nullptr, "ZB0"},
    });
    RigaList *righe = albero.Righe();
    // The table is changed behind the back of the existing tree: the items keep their old options
    // until LeggiRigaTabella is called.
    righe->CampoDatiSet(0, korvel::kNcdFlags, QStringLiteral("XS"));
    righe->CampoDatiSet(0, korvel::kNcdFlagsBase, QStringLiteral("XE"));
    righe->CampoDatiSet(1, korvel::kNcdFlags, QStringLiteral("LINVERT"));
    albero.radice.LeggiRigaTabella(righe, korvel::kNcdFlags, korvel::kNcdFlagsBase);
    ParametriReport *sezione = albero.Item(0)->GetParametri();
    EXPECT_EQ(sezione->GetFlags(), QStringLiteral("XS"));
    ASSERT_NE(sezione->GetBasePresente(), nullptr);
    EXPECT_EQ(sezione->GetBasePresente()->GetFlags(), QStringLiteral("XE"));
    EXPECT_EQ(albero.Item(1)->GetParametri()->GetFlags(), QStringLiteral("LINVERT"));
    // Row 1 has an empty fallback field, and that must give no fallback object and not an empty
    // one.
    EXPECT_EQ(albero.Item(1)->GetParametri()->GetBasePresente(), nullptr);

    // Column 0 keeps what the parameters hold.
    righe->CampoDatiSet(0, korvel::kNcdFlags, QStringLiteral("ZS"));
    // The flags field now holds ZS, but column 0 means that flags are not read, so XS remains in
    // the parameters.
    albero.radice.LeggiRigaTabella(righe, 0, korvel::kNcdFlagsBase);
    EXPECT_EQ(sezione->GetFlags(), QStringLiteral("XS"));

    albero.Item(1)->GetParametri()->SetOpzioneXL(TriStateBool(true));
    // Writing goes to two unused fields, so the result cannot be mistaken for the text that was
    // read. Row 1 gets the flags as its parameters now hold them, with the XL set one line above.
    albero.radice.AggiornaRigaTabella(righe, 24005, 24006);
    EXPECT_EQ(albero.Campo(0, 24005), QStringLiteral("XS"));
    EXPECT_EQ(albero.Campo(0, 24006), QStringLiteral("XE"));
    EXPECT_EQ(albero.Campo(1, 24005), albero.Item(1)->GetParametri()->GetFlags());
    EXPECT_TRUE(albero.Campo(1, 24005).contains(QStringLiteral("XL")));
    EXPECT_EQ(albero.Campo(1, 24006), QString());
    // Reading and writing must both accept a null list.
    albero.radice.AggiornaRigaTabella(nullptr, 24005, 24006);
    albero.radice.LeggiRigaTabella(nullptr, 24005, 24006);
}

TEST(ReportItemBase, reset_signals)
{
    ReportItemBase radice;
    int inizio = 0;
    int fine = 0;
    // The counters separate the two signals: after the first notification only inizio has moved,
    // so a begin does not also send an end.
    QObject::connect(&radice, &IReportItem::beginResetItem, [&inizio] { ++inizio; });
    QObject::connect(&radice, &IReportItem::endResetItem, [&fine] { ++fine; });
    radice.notifyBeginResetItem();
    EXPECT_EQ(inizio, 1);
    EXPECT_EQ(fine, 0);
    radice.notifyEndResetItem();
    EXPECT_EQ(fine, 1);
    // Defaults of a root made without arguments: id -1, parameters of its own, no data. Without
    // data it is still included and answers an empty text, so it can be used before SetDati.
    EXPECT_EQ(radice.GetId(), -1);
    ASSERT_NE(radice.GetParametri(), nullptr);
    EXPECT_EQ(radice.GetDati(), nullptr);
    EXPECT_TRUE(radice.IsIncluso());
    EXPECT_TRUE(radice.GetTestoDati().isEmpty());
    korvel::ReportDatiProva dati;
    radice.SetDati(&dati);
    EXPECT_EQ(radice.GetDati(), &dati);
}

} // namespace
