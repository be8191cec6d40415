// The template's tree helpers and its search for linked files, without a document.
#include "korapp/xbrl/xbrltemplate.h"

#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/xbrl/contxbrlprosp.h"
#include "korapp/xbrl/xbrldocumentparam.h"
#include "tests/korapp/xbrl/xbrltestsupport.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

namespace {

using C = ContXbrlProsp;

// Keeps only the texts, for comparison with a list. The anonymous namespace separates it from the
// function of the same name in the downloader tests.
QStringList Testi(const QList<InfoMessaggio> &messaggi)
{
    QStringList testi;
    for (const InfoMessaggio &m : messaggi)
        testi.append(m.messaggio);
    return testi;
}

TEST(XbrlTree, FormatOrder)
{
    // Orders always get two decimals, and an empty one counts as zero. The case 1.005 guards the
    // rounding: the nearest double lies slightly below 1.005, so rounding that double directly to
    // two places would give 1.00 and not 1.01.
    const std::pair<const char *, const char *> casi[] = {
        {"1", "1.00"},
        {"2.5", "2.50"},
        {"", "0.00"},
        {"0", "0.00"},
        {"1.005", "1.01"},
        {"10", "10.00"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(XbrlTemplate::FormatOrder(QLatin1String(c.first)), QLatin1String(c.second))
            << c.first;
}

TEST(XbrlTree, PathsLevelsSortKeysAndMarks)
{
    // The first three fields are put into the table; the last four are what the template must work
    // out for the same row.
    struct Riga
    {
        const char *group;
        const char *gr;
        const char *order;
        const char *path;
        const char *level;
        const char *sort;
        const char *mark;
    };
    // Header R, root R_A, children R_C (twice: two arcs to one child) and R_D
    // with the orders 10 and 9, and a loop X -> Y -> X.
    const Riga righe[] = {
        {"R", "", "1.00", "R/", "", "1.00/", "1"},
        {"R_A", "R", "0.00", "R/R_A/", "1", "1.00/0.00/", "1"},
        {"R_C", "R_A", "10.00", "R/R_A/R_C/", "2", "1.00/0.00/10.00/", ""},
        {"R_D", "R_A", "9.00", "R/R_A/R_D/", "2", "1.00/0.00/9.00/", ""},
        {"R_C", "R_A", "3.00", "R/R_A/R_C/", "2", "1.00/0.00/3.00/", ""},
        {"X", "Y", "1.00", "X/Y/X/", "2", "1.00/2.00/1.00/", "1"},
        {"Y", "X", "2.00", "Y/X/Y/", "2", "2.00/1.00/2.00/", "1"},
    };
    // The rows receive only group, parent and order. Their sequence is kept, so row i of the list
    // is later compared with righe[i].
    RigaList lista;
    for (const Riga &r : righe) {
        TipoRiga riga;
        riga.CampoDatiSetString(C::CD_GROUP, QLatin1String(r.group));
        riga.CampoDatiSetString(C::CD_GR, QLatin1String(r.gr));
        riga.CampoDatiSetString(C::CD_CALCULATION_ORDER, QLatin1String(r.order));
        lista.AppendRiga(riga, true);
    }
    XbrlTemplate modello(nullptr);
    // Climbs from each row through its parents and writes the names from the top down: R_C under
    // R_A under R gives R/R_A/R_C/ at level 2. A row without a parent has an empty level, not 0.
    // In the loop the climb stops when a name comes up again, hence X/Y/X/.
    modello.SetGroupPaths(
        lista, C::CD_GROUP, C::CD_GR, C::CD_CALCULATION_GRPATH, C::CD_CALCULATION_LEVEL);
    // Has to run after SetGroupPaths, because it reads the path just written and replaces each
    // name with its order: R/R_A/R_D/ becomes 1.00/0.00/9.00/. The last part is the row's own
    // order, which is how the two R_C rows get different keys, 10.00 and 3.00.
    modello.SetInternalSort(lista,
                            C::CD_GROUP,
                            C::CD_CALCULATION_GRPATH,
                            C::CD_CALCULATION_ORDER,
                            C::CD_CALCULATION_INTERNAL_SORT);
    // Marks a row with 1 when its group appears as the parent of some row. X and Y are parents of
    // each other, so both are marked, while R_C and R_D stay empty.
    XbrlTemplate::SetGroupHasChildren(
        lista, C::CD_GROUP, C::CD_GR, C::CD_CALCULATION_GROUP_HASCHILDREN);
    // Checked before the loop, since righe is indexed with the positions of lista.
    ASSERT_EQ(lista.Count(), int(std::size(righe)));
    for (int i = 0; i < lista.Count(); ++i) {
        const TipoRiga &r = lista.At(i);
        EXPECT_EQ(r.CampoDatiGetRef(C::CD_CALCULATION_GRPATH), QLatin1String(righe[i].path)) << i;
        EXPECT_EQ(r.CampoDatiGetRef(C::CD_CALCULATION_LEVEL), QLatin1String(righe[i].level)) << i;
        EXPECT_EQ(r.CampoDatiGetRef(C::CD_CALCULATION_INTERNAL_SORT), QLatin1String(righe[i].sort))
            << i;
        EXPECT_EQ(r.CampoDatiGetRef(C::CD_CALCULATION_GROUP_HASCHILDREN),
                  QLatin1String(righe[i].mark))
            << i;
    }
    // The second R_C row is reported once but keeps its place in the table. The loop between X and
    // Y causes no message.
    EXPECT_EQ(Testi(modello.GetMessages()),
              QStringList{QStringLiteral("Group R_C already exists. Table [Calculation]")});
}

class XbrlLinkedFiles : public ::testing::Test
{
protected:
    xbrltest::Cartella cartella{QStringLiteral("xbrllinked")};
};

// With calcolo empty the schema has no linkbase reference at all; otherwise it names that file as
// its calculation linkbase. The id serves as the name too.
QByteArray Schema(const QByteArray &id, const QByteArray &calcolo = QByteArray())
{
    QByteArray testo =
        "<?xml version=\"1.0\"?>\n<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\""
        " xmlns:link=\"http://www.xbrl.org/2003/linkbase\" "
        "xmlns:xlink=\"http://www.w3.org/1999/xlink\""
        " xmlns:t=\"http://example.com/t\" targetNamespace=\"http://example.com/t\">\n";
    if (!calcolo.isEmpty())
        testo += "<xs:annotation><xs:appinfo><link:linkbaseRef xlink:href=\"" + calcolo
                 + "\" xlink:role=\"http://www.xbrl.org/2003/role/calculationLinkbaseRef\"/>"
                   "</xs:appinfo></xs:annotation>\n";
    testo += "<xs:element id=\"" + id + "\" name=\"" + id + "\"/>\n</xs:schema>\n";
    return testo;
}

// The two loc elements carry the file names and the arc joins their labels a and b. The template
// learns of further schemas from these hrefs, in the form file#id.
QByteArray Calcolo(const QByteArray &hrefDa, const QByteArray &hrefA)
{
    return "<link:linkbase xmlns:link=\"http://www.xbrl.org/2003/linkbase\" "
           "xmlns:xlink=\"http://www.w3.org/1999/xlink\">"
           "<link:calculationLink xlink:role=\"http://x/role/R\">"
           "<link:loc xlink:href=\""
           + hrefDa
           + "\" xlink:label=\"a\"/>"
             "<link:loc xlink:href=\""
           + hrefA
           + "\" xlink:label=\"b\"/>"
             "<link:calculationArc xlink:from=\"a\" xlink:to=\"b\"/>"
             "</link:calculationLink></link:linkbase>";
}

TEST_F(XbrlLinkedFiles, AMissingLinkedFileIsSearchedOnlyBelowTheEntryFolder)
{
    // folder/../other/found.xsd does not exist, but deep/found.xsd does.
    cartella.Scrivi(QStringLiteral("tax/sub/deep/found.xsd"), Schema("t_Found"));
    // A file of the same name outside the entry folder is never taken.
    cartella.Scrivi(QStringLiteral("outside/y/away.xsd"), Schema("t_Away"));
    // Neither href leads to an existing file. The first name, found.xsd, exists deeper under tax;
    // the second, away.xsd, exists only under outside, beside the entry folder and not below it.
    cartella.Scrivi(
        QStringLiteral("tax/entry-cal.xml"),
        Calcolo("sub/../other/found.xsd#t_Found",
                cartella.Percorso(QStringLiteral("outside")).toUtf8() + "/../away.xsd#t_Away"));
    // The entry has to lie in tax, since its own folder is where the search for missing files
    // begins.
    const QString entry =
        cartella.Scrivi(QStringLiteral("tax/entry.xsd"), Schema("t_Entry", "entry-cal.xml"));

    XbrlTemplate modello(nullptr);
    XbrlDocumentParam parametri;
    parametri.schema_path = entry;
    modello.LoadTaxonomy(parametri);
    // Only local files are involved, so the load is complete when LoadTaxonomy returns and no
    // event loop is needed.
    EXPECT_FALSE(modello.IsDownloadPending());
    QStringList percorsi;
    for (const XbrlSchema *s : modello.GetSchemas())
        percorsi.append(s->GetSchemaPath());
    // The schema is listed under the path where it was found, not under the one written in the
    // href.
    EXPECT_TRUE(percorsi.contains(cartella.Percorso(QStringLiteral("tax/sub/deep/found.xsd"))))
        << percorsi.join(", ").toStdString();
    // Compares only the end of each path, so away.xsd counts as a failure wherever it was taken
    // from.
    for (const QString &p : percorsi)
        EXPECT_FALSE(p.endsWith(QStringLiteral("away.xsd"))) << p.toStdString();
}

} // namespace
