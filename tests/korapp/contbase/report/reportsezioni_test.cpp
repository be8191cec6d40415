/*
 * Builds report trees from small source tables and checks their shape and their parameters.
 * Literal rows become a RigaList, a KDTabDati takes the list, and CostruisciAlbero hangs titles,
 * sections and rows below a root according to the marker column. The shape tests draw the finished
 * tree as one line of text and compare it with the expected drawing. The other tests read page
 * options, flags and levels from the items or from CreaParametri.
 */
#include "korapp/contbase/report/reportsezioni.h"

#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/report/parametrireport.h"
#include "korapp/contbase/report/reportitembase.h"
#include "korapp/contbase/report/reportitemsezione.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Righe writes the flags into this column and SezioniProva hands the same number to its base, so
// both must stay equal or the report would look for flags elsewhere.
constexpr int kFlags = 24000;
constexpr int kDescrizione = 1012;

// One source row: marker, flags and description; all empty gives an empty row.
struct Riga
{
    const char *marcatore;
    const char *flags;
    const char *descrizione;
};

RigaList Righe(const std::vector<Riga> &righe)
{
    RigaList lista;
    for (const Riga &r : righe) {
        TipoRiga riga;
        // A field is stored only when its text is not empty, so a row without a marker has no such
        // field at all rather than an empty one.
        if (*r.marcatore)
            riga.CampoDatiSetString(ReportSezioni::NcdMarcatore, QString::fromUtf8(r.marcatore));
        if (*r.flags)
            riga.CampoDatiSetString(kFlags, QString::fromUtf8(r.flags));
        if (*r.descrizione)
            riga.CampoDatiSetString(kDescrizione, QString::fromUtf8(r.descrizione));
        lista.AppendRiga(riga, true);
    }
    return lista;
}

// The section reports make a section of the row-less parameters; so does this one.
class SezioniProva : public ReportSezioni
{
public:
    SezioniProva()
        : ReportSezioni(kFlags)
    {}

    // Null parameters stand for a section that has no source row. It gets fresh default parameters
    // and no data object, which is enough here because the drawing reads just type, id and
    // children.
    IReportItem *CreaItem(int id, ParametriReport *p, IReportItem *padre) override
    {
        if (p == nullptr)
            return new ReportItemSezione(nullptr, id, new ParametriReport(), padre);
        return ReportSezioni::CreaItem(id, p, padre);
    }
};

// "T" title, "S" section, "R" row, then the id; children in brackets.
QString Disegna(const IReportItem *item)
{
    static const char kLettere[] = "?TSRR";
    // Types 3 and 4 both print as R, and a type outside 1 to 4 prints as a question mark. A
    // section with id -1 over rows 3 and 4 becomes "S-1(R3 R4)".
    const int tipo = item->GetTipoItem();
    QString testo =
        QLatin1Char(tipo >= 1 && tipo <= 4 ? kLettere[tipo] : '?') + QString::number(item->GetId());
    QStringList figli;
    for (int i = 0; i < item->GetNumeroFigli(); ++i)
        figli.append(Disegna(item->GetFiglio(i)));
    if (!figli.isEmpty())
        testo += QLatin1Char('(') + figli.join(QLatin1Char(' ')) + QLatin1Char(')');
    return testo;
}

// The root itself is not drawn; its children are joined by blanks, so a root without children
// gives an empty text.
QString DisegnaRadice(const IReportItem &root)
{
    QStringList figli;
    for (int i = 0; i < root.GetNumeroFigli(); ++i)
        figli.append(Disegna(root.GetFiglio(i)));
    return figli.join(QLatin1Char(' '));
}

struct CasoAlbero
{
    const char *nome;
    std::vector<Riga> righe;
    // Ids are row positions counted from 0, empty rows included, while -1 marks a synthetic
    // section.
    const char *albero;
};

class ReportSezioniAlbero : public ::testing::TestWithParam<CasoAlbero>
{};

TEST_P(ReportSezioniAlbero, builds_the_tree_by_the_markers)
{
    const CasoAlbero &c = GetParam();
    KDTabDati tabella(nullptr, 100);
    tabella.SetRighe(Righe(c.righe));
    ReportItemBase root;
    SezioniProva sezioni;

    ASSERT_TRUE(sezioni.CostruisciAlbero(&tabella, &root));
    EXPECT_EQ(DisegnaRadice(root), QString::fromUtf8(c.albero));
}

// In the second case A is row 0, and its plain row 1 needs a synthetic section. The level 2 title
// at row 2 goes below A, and C at row 4 closes both and returns to the root. An empty row inside
// an open section stays there, as R4 in the first case, but right after a title it hangs from the
// title itself, as R1 in the last one.
const CasoAlbero kAlberi[] = {
    {"leading_empty_rows_skipped_later_ones_kept",
     {{"", "", ""}, {"", "", ""}, {"*", "", "A"}, {"", "", "r"}, {"", "", ""}, {"", "", "r"}},
     "T2(S-1(R3 R4 R5))"},
    {"titles_nest_by_level_with_synthetic_sections",
     {{"*", "", "A"}, {"", "", "r"}, {"**", "", "B"}, {"", "", "r"}, {"*", "", "C"}},
     "T0(S-1(R1) T2(S-1(R3))) T4"},
    {"third_level_under_second",
     {{"*", "", "A"}, {"**", "", "B"}, {"***", "", "C"}, {"", "", "r"}, {"**", "", "D"}},
     "T0(T1(T2(S-1(R3))) T4)"},
    {"second_level_without_first_hangs_from_root", {{"**", "", "B"}, {"", "", "r"}}, "T0(S-1(R1))"},
    {"rows_before_any_title_get_a_synthetic_section", {{"", "", "r"}, {"", "", "r"}}, "S-1(R0 R1)"},
    {"sections_hang_from_the_nearest_title",
     {{"*", "", "A"},
      {"Sez", "", "S"},
      {"", "", "r"},
      {"Sez", "", "T"},
      {"", "", "r"},
      {"#", "", "N"},
      {"", "", "n"}},
     "T0(S1(R2) S3(R4) S5(R6))"},
    {"end_marker_leaves_out_rows_until_the_next_marker",
     {{"*", "", "A"},
      {"Sez", "", "S"},
      {"", "", "r"},
      {"#X", "", ""},
      {"", "", "x"},
      {"", "", "x"},
      {"Sez", "", "T"},
      {"", "", "r"}},
     "T0(S1(R2) S6(R7))"},
    {"end_marker_without_section_keeps_title",
     {{"*", "", "A"}, {"#X", "", ""}, {"", "", "x"}, {"**", "", "B"}, {"", "", "r"}},
     "T0(T3(S-1(R4)))"},
    {"empty_row_after_title_gets_no_synthetic_section",
     {{"*", "", "A"}, {"", "", ""}, {"", "", "r"}},
     "T0(R1 S-1(R2))"},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         ReportSezioniAlbero,
                         ::testing::ValuesIn(kAlberi),
                         korvel::NomiCasi(&CasoAlbero::nome));

TEST(ReportSezioni, later_first_level_titles_start_a_page_unless_their_own_flags_say_PN)
{
    KDTabDati tabella(nullptr, 100);
    tabella.SetRighe(
        Righe({{"*", "", "A"}, {"", "", "r"}, {"*", "", "B"}, {"**", "", "B2"}, {"*", "PN", "C"}}));
    ReportItemBase root;
    SezioniProva sezioni;
    // Both checks must stop the test on failure, because the lines below follow child pointers
    // without testing them.
    ASSERT_TRUE(sezioni.CostruisciAlbero(&tabella, &root));
    ASSERT_EQ(root.GetNumeroFigli(), 3);

    const ParametriReport *a = root.GetFiglio(0)->GetParametri();
    const ParametriReport *b = root.GetFiglio(1)->GetParametri();
    // B has no plain rows of its own, so no synthetic section comes before B2 and B2 is child 0.
    const ParametriReport *b2 = root.GetFiglio(1)->GetFiglio(0)->GetParametri();
    const ParametriReport *c = root.GetFiglio(2)->GetParametri();
    // The first title leaves the page option undefined. B gets PB from its fallback and so reads
    // true, while the PN in C's own flags wins and gives a defined false. B2 is second level and
    // stays undefined.
    EXPECT_TRUE(a->GetOpzionePB().IsIndefinito());
    EXPECT_TRUE(b->GetOpzionePB().GetValore());
    EXPECT_FALSE(b->GetOpzionePB().IsIndefinito());
    EXPECT_EQ(b->GetBasePresente()->GetFlags(), QStringLiteral("PB"));
    EXPECT_TRUE(b2->GetOpzionePB().IsIndefinito());
    EXPECT_FALSE(c->GetOpzionePB().IsIndefinito());
    EXPECT_FALSE(c->GetOpzionePB().GetValore());
    EXPECT_EQ(c->GetFlags(), QStringLiteral("PN"));
    EXPECT_EQ(c->GetSezione(), QStringLiteral("*"));
}

TEST(ReportSezioni, null_table_or_root_builds_nothing)
{
    KDTabDati tabella(nullptr, 100);
    tabella.SetRighe(Righe({{"*", "", "A"}}));
    ReportItemBase root;
    SezioniProva sezioni;
    EXPECT_FALSE(sezioni.CostruisciAlbero(nullptr, &root));
    EXPECT_FALSE(sezioni.CostruisciAlbero(&tabella, nullptr));
    // The call with a null table received a real root, so this shows that it added no children
    // before returning false.
    EXPECT_EQ(root.GetNumeroFigli(), 0);
}

TEST(ReportSezioni, parameters_come_from_the_flags_and_marker_columns)
{
    KDTabDati tabella(nullptr, 100);
    tabella.SetRighe(Righe({{"**", "XS;DES=x", "A"}}));
    SezioniProva sezioni;
    // The caller owns the returned parameters, hence the unique_ptr.
    std::unique_ptr<ParametriReport> p(sezioni.CreaParametri(&tabella, 0));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->GetSezione(), QStringLiteral("**"));
    EXPECT_EQ(p->GetDescrizione().GetValore(), QStringLiteral("x"));
    EXPECT_EQ(p->GetLivelloTitolo(), 2);
    // The table has just row 0, so row 1 lies past the end and yields null.
    EXPECT_EQ(sezioni.CreaParametri(&tabella, 1), nullptr);
}

} // namespace
