/*
 * Checks the item model that presents a report tree in two columns, text with a check box and a
 * summary of options. Synthetic sections are left out of the rows, so the model's row numbers and
 * parents differ from those of the items. The first fixture builds a small tree by hand, writes
 * through the model, then reads back the flags in the items, the derived texts and colours, and
 * the signals sent. The second lets a report over a DocCassa build its trees and checks the model
 * across rebuilds. In both, a QAbstractItemModelTester in fatal mode watches the model while the
 * tests change it.
 */
#include "korapp/contbase/report/reportsezionimodelindex.h"

#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/report/parametrireport.h"
#include "korapp/contbase/report/reportitembase.h"
#include "korapp/contbase/report/reportitemriga.h"
#include "korapp/contbase/report/reportitemsezione.h"
#include "korapp/contbase/report/reportitemtitolo.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "korapp/doppiaba/reportsezionisemplicegruppi.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/contbase/report/reportdatitestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QDomDocument>
#include <QFont>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using contcassatest::DocCassa;

// The visible rows as text: each row's column 0, its rows in brackets.
QString Albero(const QAbstractItemModel &modello, const QModelIndex &padre = QModelIndex())
{
    QStringList parti;
    for (int riga = 0; riga < modello.rowCount(padre); ++riga) {
        const QModelIndex indice = modello.index(riga, 0, padre);
        QString parte = indice.data().toString();
        // Brackets appear just for an index with rows, so the childless title prints as "*
        // Liabilities" and not with an empty pair.
        if (modello.rowCount(indice) > 0)
            parte += QLatin1Char('[') + Albero(modello, indice) + QLatin1Char(']');
        parti << parte;
    }
    return parti.join(QLatin1Char(','));
}

// A tree as the section report builds it:
//   root -> A ("*") -> (synthetic section -> 1000, G1), S ("S") -> (1100, 1200),
//                      B ("**") -> (synthetic section -> 2000)
//   root -> C ("*")
class ReportSezioniModelIndexTest : public ::testing::Test
{
protected:
    // The items are in place before the model exists, so this first build needs no reset notices.
    // The tester comes last since it needs a live model.
    void SetUp() override
    {
        // The position of a row in this list is the id given to its item in Costruisci: 0 is
        // Assets, 3 is Current, 8 is Liabilities. Inserting a row here means renumbering the ids
        // there.
        korvel::AggiungiRighe(tabella,
                              {
                                  {"*", {}, {}, "Assets"},
                                  {{}, {}, "1000", "Cash", "G1", {}, "1"},
                                  {{}, "G1", {}, "Liquidity", {}, {}, "1"},
                                  {"S", {}, {}, "Current"},
                                  {{}, {}, "1100", "Debtors", {}, {}, "1"},
                                  {{}, {}, "1200", "Stock", {}, {}, "1"},
                                  {"**", {}, {}, "Fixed"},
                                  {{}, {}, "2000", "Land", {}, {}, "1"},
                                  {"*", {}, {}, "Liabilities"},
                              });
        Costruisci();
        modello = std::make_unique<ReportSezioniModelIndex>(radice.GetParametri(), &radice);
        tester = std::make_unique<QAbstractItemModelTester>(
            modello.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    void Costruisci()
    {
        // The parent is named twice, once to the constructor and once to Aggiungi, and both must
        // be the same item, or the way up the tree would disagree with the way down.
        titoloA = Aggiungi(&radice, new ReportItemTitolo(&dati, 0, Param({}, "*"), &radice));
        IReportItem *sintetica = Sintetica(titoloA);
        riga1000 = Aggiungi(sintetica, new ReportItemRiga(&dati, 1, Param(), sintetica));
        gruppo1 = Aggiungi(sintetica, new ReportItemRiga(&dati, 2, Param(), sintetica));
        sezioneS = Aggiungi(titoloA, new ReportItemSezione(&dati, 3, Param({}, "S"), titoloA));
        riga1100 = Aggiungi(sezioneS, new ReportItemRiga(&dati, 4, Param(), sezioneS));
        riga1200 = Aggiungi(sezioneS, new ReportItemRiga(&dati, 5, Param(), sezioneS));
        titoloB = Aggiungi(titoloA, new ReportItemTitolo(&dati, 6, Param({}, "**"), titoloA));
        IReportItem *sinteticaB = Sintetica(titoloB);
        riga2000 = Aggiungi(sinteticaB, new ReportItemRiga(&dati, 7, Param(), sinteticaB));
        titoloC = Aggiungi(&radice, new ReportItemTitolo(&dati, 8, Param({}, "*"), &radice));
    }

    // Callers that pass {} for the flags hand over a null pointer, which QString::fromUtf8 turns
    // into a null string; it counts as empty just like the default "".
    static ParametriReport *Param(const char *flags = "", const char *marcatore = "")
    {
        return new ParametriReport(QString::fromUtf8(flags), QString::fromUtf8(marcatore));
    }

    static IReportItem *Aggiungi(IReportItem *padre, IReportItem *figlio)
    {
        padre->AggiungiFiglio(figlio);
        return figlio;
    }

    IReportItem *Sintetica(IReportItem *padre)
    {
        auto *parametri = new ParametriReport;
        // The section takes its parent's description but has neither marker nor table row, hence
        // the id -1.
        parametri->SetDescrizione(TriStateQString(padre->GetDescrizione()));
        return Aggiungi(padre, new ReportItemSezione(&dati, -1, parametri, padre));
    }

    // Gives an invalid index for an item the model does not show, such as a synthetic section.
    QModelIndex Indice(const IReportItem *cercato, int colonna = 0) const
    {
        return Cerca(QModelIndex(), cercato, colonna);
    }

    // Depth-first search by item pointer. It descends through column 0, since rows hang from
    // there, and moves to the wanted column only once the item is found.
    QModelIndex Cerca(const QModelIndex &padre, const IReportItem *cercato, int colonna) const
    {
        for (int riga = 0; riga < modello->rowCount(padre); ++riga) {
            const QModelIndex indice = modello->index(riga, 0, padre);
            if (modello->GetItem(indice) == cercato)
                return indice.siblingAtColumn(colonna);
            const QModelIndex trovato = Cerca(indice, cercato, colonna);
            if (trovato.isValid())
                return trovato;
        }
        return QModelIndex();
    }

    // Without a foreground colour the variant converts to an invalid QColor, which differs from
    // light gray, so a normal row answers false.
    bool Grigio(const IReportItem *item) const
    {
        return Indice(item).data(Qt::ForegroundRole).value<QColor>() == QColor(Qt::lightGray);
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // tester goes before the model, and the model before the items and the table it reads.
    KDTabDati tabella{nullptr, 100};
    korvel::ReportDatiProva dati{&tabella};
    ReportItemBase radice;
    IReportItem *titoloA = nullptr;
    IReportItem *riga1000 = nullptr;
    IReportItem *gruppo1 = nullptr;
    IReportItem *sezioneS = nullptr;
    IReportItem *riga1100 = nullptr;
    IReportItem *riga1200 = nullptr;
    IReportItem *titoloB = nullptr;
    IReportItem *riga2000 = nullptr;
    IReportItem *titoloC = nullptr;
    std::unique_ptr<ReportSezioniModelIndex> modello;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(ReportSezioniModelIndexTest, SyntheticSectionsHaveNoRowOfTheirOwn)
{
    // The rows of a synthetic section are spliced in where the section stands: 1000 and G1 become
    // rows 0 and 1 of Assets, pushing S to row 2 and Fixed to row 3.
    EXPECT_EQ(Albero(*modello),
              QStringLiteral("* Assets[1000 Cash,G1 Liquidity,S Current[1100 Debtors,1200 Stock],"
                             "** Fixed[2000 Land]],* Liabilities"));
    EXPECT_EQ(modello->columnCount(), 2);
    EXPECT_FALSE(modello->hasChildren(Indice(titoloC)));
    // There are two top-level titles and two columns, so 2 is the first value out of range in
    // either direction.
    EXPECT_FALSE(modello->index(2, 0).isValid());
    EXPECT_FALSE(modello->index(0, 2).isValid());
    // Rows hang from column 0 only.
    EXPECT_EQ(modello->rowCount(Indice(sezioneS, 1)), 0);
    EXPECT_FALSE(modello->index(0, 0, Indice(sezioneS, 1)).isValid());
}

TEST_F(ReportSezioniModelIndexTest, RowInsideSyntheticSectionHasTheTitleAsParent)
{
    // Starting from column 1 also shows that the parent is reported in column 0 whatever the
    // column of the child.
    const QModelIndex riga = Indice(gruppo1, 1);
    ASSERT_TRUE(riga.isValid());
    EXPECT_EQ(riga.row(), 1);
    const QModelIndex padre = riga.parent();
    EXPECT_EQ(modello->GetItem(padre), titoloA);
    EXPECT_EQ(padre.row(), 0);
    EXPECT_EQ(padre.column(), 0);
    EXPECT_EQ(modello->GetItem(Indice(riga2000).parent()), titoloB);
    // Among the items B is the third child of A, after the synthetic section and S. The model
    // counts the two rows inside that section instead of the section itself, which makes B row 3.
    EXPECT_EQ(Indice(titoloB).row(), 3);
    EXPECT_FALSE(Indice(titoloC).parent().isValid());
}

// Transparent items the section report does not make: one nested first in
// another, and one without children between visible rows.
TEST_F(ReportSezioniModelIndexTest, NestedAndEmptyTransparentItems)
{
    // The tree changes behind the model's back here, so the begin and end notices must enclose the
    // changes; otherwise the model and its tester would go on with an outdated layout.
    radice.notifyBeginResetItem();
    IReportItem *esterna = Sintetica(titoloC);
    IReportItem *interna = Sintetica(esterna);
    IReportItem *primo = Aggiungi(interna, new ReportItemRiga(&dati, 7, Param(), interna));
    // This section has no children and so must take up no row: the next row is number 1, not 2.
    Sintetica(titoloC);
    IReportItem *ultimo = Aggiungi(titoloC, new ReportItemRiga(&dati, 4, Param(), titoloC));
    radice.notifyEndResetItem();

    const QModelIndex c = Indice(titoloC);
    ASSERT_EQ(modello->rowCount(c), 2);
    EXPECT_EQ(modello->GetItem(modello->index(0, 0, c)), primo);
    EXPECT_EQ(modello->GetItem(modello->index(1, 0, c)), ultimo);
    // The last row hangs directly from the title, the first one through two transparent sections,
    // yet both are counted under the same parent index.
    EXPECT_EQ(modello->index(1, 0, c).parent(), c);
    EXPECT_FALSE(modello->index(2, 0, c).isValid());
}

TEST_F(ReportSezioniModelIndexTest, DisplayFontAndHeaders)
{
    EXPECT_EQ(Indice(titoloA).data().toString(), QStringLiteral("* Assets"));
    EXPECT_EQ(Indice(sezioneS).data().toString(), QStringLiteral("S Current"));
    EXPECT_EQ(Indice(riga1000).data().toString(), QStringLiteral("1000 Cash"));
    // An account row without options has an empty text in column 1, not a placeholder.
    EXPECT_TRUE(Indice(riga1000, 1).data().toString().isEmpty());

    EXPECT_TRUE(Indice(titoloA, 1).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_TRUE(Indice(sezioneS).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_TRUE(Indice(gruppo1).data(Qt::FontRole).value<QFont>().bold());
    // A plain account row answers no font at all, which leaves the choice to the view, rather than
    // a font that is not bold.
    EXPECT_FALSE(Indice(riga1000).data(Qt::FontRole).isValid());

    EXPECT_EQ(modello->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Description"));
    // The header text depends on the section number and not on the orientation, so a vertical
    // request for 1 gives the title of the second column.
    EXPECT_EQ(modello->headerData(1, Qt::Vertical).toString(), QStringLiteral("Options"));
    EXPECT_FALSE(modello->headerData(2, Qt::Horizontal).isValid());
    EXPECT_FALSE(modello->headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

TEST_F(ReportSezioniModelIndexTest, OnlyTitlesAndSectionsHaveACheckBox)
{
    EXPECT_TRUE(modello->flags(Indice(titoloA)) & Qt::ItemIsUserCheckable);
    EXPECT_TRUE(modello->flags(Indice(sezioneS)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(modello->flags(Indice(sezioneS, 1)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(modello->flags(Indice(gruppo1)) & Qt::ItemIsUserCheckable);
    // An exact comparison, so an additional flag such as editable would fail here, unlike the bit
    // tests above.
    EXPECT_EQ(modello->flags(Indice(riga1000)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    EXPECT_EQ(modello->flags(QModelIndex()), Qt::NoItemFlags);

    EXPECT_EQ(Indice(sezioneS).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    // The check box belongs to column 0; the options cell of the same section has no check state.
    EXPECT_FALSE(Indice(sezioneS, 1).data(Qt::CheckStateRole).isValid());
    EXPECT_FALSE(Indice(riga1000).data(Qt::CheckStateRole).isValid());
}

TEST_F(ReportSezioniModelIndexTest, UncheckingASectionGreysItsSubtree)
{
    // The spy starts after the setup and before the write, so it counts just the signals of this
    // one change.
    QSignalSpy cambiati(modello.get(), &QAbstractItemModel::dataChanged);
    ASSERT_TRUE(modello->setData(Indice(sezioneS), Qt::Unchecked, Qt::CheckStateRole));

    // Unchecking is stored as the flag XS in the section's own parameters. The rows below get no
    // flag of their own; their gray comes from the section above them.
    EXPECT_EQ(sezioneS->GetParametri()->GetFlags(), QStringLiteral("XS"));
    EXPECT_EQ(Indice(sezioneS).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_TRUE(Grigio(sezioneS));
    EXPECT_TRUE(Grigio(riga1100));
    EXPECT_TRUE(Grigio(riga1200));
    EXPECT_FALSE(Grigio(titoloA));
    EXPECT_FALSE(Grigio(riga1000));
    // XS shows through the check box and the colour and adds nothing to the options text.
    EXPECT_TRUE(Indice(sezioneS, 1).data().toString().isEmpty());
    EXPECT_FALSE(modello->IsIncluso(Indice(riga1100)));

    // The section's row, then its rows, each across both columns.
    ASSERT_EQ(cambiati.count(), 2);
    EXPECT_EQ(cambiati[0][0].toModelIndex(), Indice(sezioneS));
    EXPECT_EQ(cambiati[0][1].toModelIndex(), Indice(sezioneS, 1));
    // The second range runs from row 0, column 0 to row 1, column 1 under the section, covering
    // both of its rows in one signal.
    EXPECT_EQ(cambiati[1][0].toModelIndex(), Indice(riga1100));
    EXPECT_EQ(cambiati[1][1].toModelIndex(), Indice(riga1200, 1));

    ASSERT_TRUE(modello->setData(Indice(sezioneS), Qt::Checked, Qt::CheckStateRole));
    // Checking again removes XS instead of adding an opposite flag, so the section is back to
    // empty flags.
    EXPECT_TRUE(sezioneS->GetParametri()->GetFlags().isEmpty());
    EXPECT_FALSE(Grigio(riga1100));
}

TEST_F(ReportSezioniModelIndexTest, HiddenTitleGreysEveryLevelAndRepaintsIt)
{
    QSignalSpy cambiati(modello.get(), &QAbstractItemModel::dataChanged);
    // Only the top title is written, so the gray has to reach rows two levels down, such as 1100
    // below S and 2000 below B.
    modello->SetEscludiSezione(Indice(titoloA), true);

    // The other first-level title is a sibling, not a descendant, and keeps its colour.
    EXPECT_FALSE(Grigio(titoloC));
    for (const IReportItem *item : {titoloA, riga1000, sezioneS, riga1100, titoloB, riga2000})
        EXPECT_TRUE(Grigio(item)) << Indice(item).data().toString().toStdString();

    // Every greyed row lies inside an announced range.
    for (const IReportItem *item : {riga1100, riga2000}) {
        const QModelIndex indice = Indice(item, 1);
        bool annunciato = false;
        for (const QList<QVariant> &segnale : cambiati) {
            const QModelIndex da = segnale[0].toModelIndex();
            const QModelIndex a = segnale[1].toModelIndex();
            // A range counts when it has the same parent as the row, its first and last rows
            // enclose it, and it reaches column 1. For 2000 the parent is B, because its synthetic
            // section is skipped.
            annunciato = annunciato
                         || (da.parent() == indice.parent() && da.row() <= indice.row()
                             && indice.row() <= a.row() && a.column() == 1);
        }
        EXPECT_TRUE(annunciato) << indice.data().toString().toStdString();
    }
}

TEST_F(ReportSezioniModelIndexTest, CheckStateOnTheOptionsColumnStoresNothing)
{
    QSignalSpy cambiati(modello.get(), &QAbstractItemModel::dataChanged);
    // A check state on column 1 is answered with true although nothing is stored and no signal is
    // sent, so the return value alone does not prove a change.
    EXPECT_TRUE(modello->setData(Indice(sezioneS, 1), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_TRUE(sezioneS->GetParametri()->GetFlags().isEmpty());
    EXPECT_EQ(cambiati.count(), 0);

    // Another role or an invalid index is refused with false, and the flags stay empty as well.
    EXPECT_FALSE(modello->setData(Indice(sezioneS), QStringLiteral("x"), Qt::EditRole));
    EXPECT_FALSE(modello->setData(QModelIndex(), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_TRUE(sezioneS->GetParametri()->GetFlags().isEmpty());
}

struct OpzioniCase
{
    const char *nome;
    const char *flags;
    // The expected text of the options column, with one bracketed part for each option shown.
    const char *atteso;
};

class ReportSezioniModelIndexOpzioni : public ReportSezioniModelIndexTest,
                                       public ::testing::WithParamInterface<OpzioniCase>
{};

TEST_P(ReportSezioniModelIndexOpzioni, OptionsText)
{
    const OpzioniCase &c = GetParam();
    // The flags are set on the item directly and not through the model, so the text must be worked
    // out from the current parameters when it is read.
    gruppo1->GetParametri()->SetParametri(QString::fromUtf8(c.flags));
    EXPECT_EQ(Indice(gruppo1, 1).data().toString(), QString::fromUtf8(c.atteso));
}

// At most one exclusion is shown, and it stands before the page part: "XC;XL" gives just "[exclude
// row]", and "XL;PB" gives "[exclude row] [new page]". GA reads like XC. With NOXL in front
// neither XC nor XL shows, and PN is not shown either, so the last case is empty.
constexpr OpzioniCase kOpzioni[] = {
    {"none", "", ""},
    {"exclude_childs", "XC", "[exclude childs]"},
    {"shown_as_account", "GA", "[exclude childs]"},
    {"exclude_row", "XL", "[exclude row]"},
    {"row_and_childs", "XC;XL", "[exclude row]"},
    {"new_page", "PB", "[new page]"},
    {"row_and_new_page", "XL;PB", "[exclude row] [new page]"},
    {"no_exclusions", "NOXL;XC;XL;PN", ""},
};
INSTANTIATE_TEST_SUITE_P(Testi,
                         ReportSezioniModelIndexOpzioni,
                         ::testing::ValuesIn(kOpzioni),
                         korvel::NomiCasi(&OpzioniCase::nome));

// The notice each write sends: the item's row, its subtree, or the rows of
// its parent.
enum class Avviso { Item, Figli, Fratelli };

struct ScritturaCase
{
    const char *nome;
    // The write under test; leggi then reads the result back through the model, while flags holds
    // the exact text expected in the item's own parameters.
    std::function<void(ReportSezioniModelIndex &, const QModelIndex &)> scrivi;
    const char *flags;
    std::function<bool(const ReportSezioniModelIndex &, const QModelIndex &)> leggi;
    Avviso avviso;
};

class ReportSezioniModelIndexScritture : public ReportSezioniModelIndexTest,
                                         public ::testing::WithParamInterface<ScritturaCase>
{};

// Writes on the section "S", which starts with "XG=3;%=G9;G1;DES=Old" and a
// fallback that says XC and PB.
TEST_P(ReportSezioniModelIndexScritture, WritesOptionAndAnnouncesRows)
{
    const ScritturaCase &c = GetParam();
    // The second argument is the fallback. It answers for options that the own flags leave open,
    // but it is not part of what GetFlags returns.
    sezioneS->GetParametri()->SetParametri(QStringLiteral("XG=3;%=G9;G1;DES=Old"),
                                           QStringLiteral("XC;PB"));
    const QModelIndex indice = Indice(sezioneS);
    // Both spies are created after the flags are prepared, so that preparation cannot be counted
    // as a notice of the write.
    QSignalSpy cambiati(modello.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy azzerato(modello.get(), &QAbstractItemModel::modelReset);

    c.scrivi(*modello, indice);

    EXPECT_EQ(modello->GetFlags(indice), QString::fromUtf8(c.flags));
    // The index is looked up anew, so the reading goes through the tree as it is after the write.
    EXPECT_TRUE(c.leggi(*modello, Indice(sezioneS)));
    // A write below a first-level title has to be announced by ranges of rows; a reset would
    // discard the indexes a view is holding.
    EXPECT_EQ(azzerato.count(), 0);
    ASSERT_FALSE(cambiati.isEmpty());
    const QModelIndex primo = cambiati[0][0].toModelIndex();
    switch (c.avviso) {
    case Avviso::Item:
        ASSERT_EQ(cambiati.count(), 1);
        EXPECT_EQ(primo, indice);
        // One signal for the single row, from column 0 to column 1, because the options text may
        // change along with the description.
        EXPECT_EQ(cambiati[0][1].toModelIndex(), indice.siblingAtColumn(1));
        break;
    case Avviso::Figli:
        ASSERT_EQ(cambiati.count(), 2);
        EXPECT_EQ(primo, indice);
        // The second signal starts at the section's first row, as what is excluded above also
        // decides how the rows below are shown.
        EXPECT_EQ(cambiati[1][0].toModelIndex(), Indice(riga1100));
        break;
    case Avviso::Fratelli:
        // The parent's own row comes first, then one range over its children. That range goes from
        // 1000 to Fixed, rows 0 to 3 of Assets, and so includes the rows spliced in from the
        // synthetic section.
        EXPECT_EQ(primo, Indice(titoloA));
        ASSERT_GE(cambiati.count(), 2);
        EXPECT_EQ(cambiati[1][0].toModelIndex(), Indice(riga1000));
        EXPECT_EQ(cambiati[1][1].toModelIndex(), Indice(titoloB, 1));
        break;
    }
}

// A flag that was missing goes to the front, as XL before XG=3, while DES and XG keep their place
// when their value changes. Where the fallback already gives the wanted answer nothing is stored:
// excluding the childs leaves the text unchanged, though the rows are still announced. Going
// against the fallback needs an explicit opposite, ZC for its XC and PN for its PB.
const ScritturaCase kScritture[] = {
    {"row_not_printed",
     [](ReportSezioniModelIndex &m, const QModelIndex &i) { m.SetStampaRiga(i, false); },
     "XL;XG=3;%=G9;G1;DES=Old",
     [](const ReportSezioniModelIndex &m, const QModelIndex &i) {
         // The new page part comes from the PB of the fallback, since the section's own flags hold
         // no page option.
         return i.siblingAtColumn(1).data().toString() == QStringLiteral("[exclude row] [new page]")
                && m.GetEscludiFigli(i);
     },
     Avviso::Figli},
    {"description",
     [](ReportSezioniModelIndex &m, const QModelIndex &i) {
         m.SetDescrizione(i, QStringLiteral("New"));
     },
     "XG=3;%=G9;G1;DES=New",
     [](const ReportSezioniModelIndex &m, const QModelIndex &i) {
         return m.GetDescrizione(i) == QStringLiteral("New");
     },
     Avviso::Item},
    {"childs_as_inherited",
     [](ReportSezioniModelIndex &m, const QModelIndex &i) { m.SetEscludiFigli(i, true); },
     "XG=3;%=G9;G1;DES=Old",
     [](const ReportSezioniModelIndex &m, const QModelIndex &i) { return m.GetEscludiFigli(i); },
     Avviso::Figli},
    {"childs_against_fallback",
     [](ReportSezioniModelIndex &m, const QModelIndex &i) { m.SetEscludiFigli(i, false); },
     "ZC;XG=3;%=G9;G1;DES=Old",
     [](const ReportSezioniModelIndex &m, const QModelIndex &i) { return !m.GetEscludiFigli(i); },
     Avviso::Figli},
    {"hidden_section",
     [](ReportSezioniModelIndex &m, const QModelIndex &i) { m.SetEscludiSezione(i, true); },
     "XS;XG=3;%=G9;G1;DES=Old",
     [](const ReportSezioniModelIndex &, const QModelIndex &i) {
         return i.data(Qt::CheckStateRole).toInt() == Qt::Unchecked;
     },
     Avviso::Figli},
    {"no_new_page",
     [](ReportSezioniModelIndex &m, const QModelIndex &i) { m.SetNuovaPagina(i, false); },
     "PN;XG=3;%=G9;G1;DES=Old",
     [](const ReportSezioniModelIndex &m, const QModelIndex &i) { return !m.GetNuovaPagina(i); },
     Avviso::Item},
    {"flags_drop_fallback",
     [](ReportSezioniModelIndex &m, const QModelIndex &i) { m.SetFlags(i, QStringLiteral("XA")); },
     "XA",
     [](const ReportSezioniModelIndex &m, const QModelIndex &i) {
         // The fallback says XC and PB, so either getter would still answer true if SetFlags had
         // kept it.
         return !m.GetNuovaPagina(i) && !m.GetEscludiFigli(i);
     },
     Avviso::Fratelli},
    {"total_group",
     [](ReportSezioniModelIndex &m, const QModelIndex &i) {
         m.SetGruppoTotale(i, QStringLiteral("G1"));
     },
     "%=G1;XG=3;G1;DES=Old",
     [](const ReportSezioniModelIndex &m, const QModelIndex &i) {
         // The total group %=G1 and the bare G1 are separate entries: the old %=G9 is taken out,
         // the new entry goes to the front, and the bare one stays where it was.
         return m.GetGruppoTotale(i) == QStringLiteral("G1");
     },
     Avviso::Item},
    {"total_group_removed",
     [](ReportSezioniModelIndex &m, const QModelIndex &i) { m.SetGruppoTotale(i, QString()); },
     "XG=3;G1;DES=Old",
     [](const ReportSezioniModelIndex &m, const QModelIndex &i) {
         // An empty group removes the whole %= entry rather than leaving one without a value.
         return m.GetGruppoTotale(i).isEmpty();
     },
     Avviso::Item},
    {"level",
     [](ReportSezioniModelIndex &m, const QModelIndex &i) { m.SetEscludiLivello(i, 2); },
     "XG=2;%=G9;G1;DES=Old",
     [](const ReportSezioniModelIndex &m, const QModelIndex &i) {
         return m.GetEscludiLivello(i) == 2;
     },
     Avviso::Figli},
    {"level_removed",
     [](ReportSezioniModelIndex &m, const QModelIndex &i) { m.SetEscludiLivello(i, 0); },
     "%=G9;G1;DES=Old",
     [](const ReportSezioniModelIndex &m, const QModelIndex &i) {
         // Level 0 means no level: the XG entry disappears, and the getter answers 0 when there is
         // none.
         return m.GetEscludiLivello(i) == 0;
     },
     Avviso::Figli},
    {"level_one_removed",
     [](ReportSezioniModelIndex &m, const QModelIndex &i) { m.SetLivelloUno(i, false); },
     "XG=3;%=G9;DES=Old",
     [](const ReportSezioniModelIndex &m, const QModelIndex &i) { return !m.IsLivelloUno(i); },
     Avviso::Item},
    {"shown_as_account",
     [](ReportSezioniModelIndex &m, const QModelIndex &i) { m.SetGruppoComeConto(i, true); },
     "GA;XG=3;%=G9;G1;DES=Old",
     [](const ReportSezioniModelIndex &m, const QModelIndex &i) {
         // GA is added beside G1 and does not replace it, so both getters answer true.
         return m.GetGruppoComeConto(i) && m.IsLivelloUno(i);
     },
     Avviso::Fratelli},
};
INSTANTIATE_TEST_SUITE_P(Testi,
                         ReportSezioniModelIndexScritture,
                         ::testing::ValuesIn(kScritture),
                         korvel::NomiCasi(&ScritturaCase::nome));

TEST_F(ReportSezioniModelIndexTest, TopLevelSiblingsResetTheModel)
{
    QSignalSpy azzerato(modello.get(), &QAbstractItemModel::modelReset);
    // The notice for this option covers the parent's row and its children. A first-level title has
    // the root as parent, which has no row of its own, so the model is reset instead.
    modello->SetGruppoComeConto(Indice(titoloC), true);
    EXPECT_EQ(azzerato.count(), 1);
    // The reset made earlier indexes invalid, so the title is looked up again.
    EXPECT_TRUE(modello->GetGruppoComeConto(Indice(titoloC)));
}

TEST_F(ReportSezioniModelIndexTest, InvalidIndexChangesAndAnswersNothing)
{
    QSignalSpy cambiati(modello.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy azzerato(modello.get(), &QAbstractItemModel::modelReset);
    const QModelIndex nessuno;
    // Each setter gets an invalid index, which in Qt also stands for the root, so a write could
    // easily end up in the report-level parameters.
    modello->SetStampaRiga(nessuno, false);
    modello->SetDescrizione(nessuno, QStringLiteral("x"));
    modello->SetEscludiFigli(nessuno, true);
    modello->SetEscludiSezione(nessuno, true);
    modello->SetNuovaPagina(nessuno, true);
    modello->SetFlags(nessuno, QStringLiteral("XL"));
    modello->SetGruppoTotale(nessuno, QStringLiteral("G1"));
    modello->SetEscludiLivello(nessuno, 2);
    modello->SetLivelloUno(nessuno, true);
    modello->SetGruppoComeConto(nessuno, true);
    EXPECT_EQ(cambiati.count(), 0);
    EXPECT_EQ(azzerato.count(), 0);
    // The root's flags are still empty, so none of the calls took the invalid index for the root.
    EXPECT_TRUE(radice.GetParametri()->GetFlags().isEmpty());

    EXPECT_EQ(modello->GetItem(nessuno), nullptr);
    EXPECT_FALSE(modello->IsIncluso(nessuno));
    EXPECT_TRUE(modello->GetDescrizione(nessuno).isEmpty());
    EXPECT_EQ(modello->GetEscludiLivello(nessuno), 0);
    EXPECT_FALSE(modello->data(nessuno).isValid());

    // An index of another model is no index of this one.
    ReportSezioniModelIndex altro(nullptr, &radice);
    // Both models show the same root, so what sets this index apart is the model it belongs to.
    EXPECT_EQ(modello->GetItem(altro.index(0, 0)), nullptr);
}

TEST_F(ReportSezioniModelIndexTest, RootSignalsResetTheModel)
{
    QSignalSpy prima(modello.get(), &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy azzerato(modello.get(), &QAbstractItemModel::modelReset);
    // Asking for the rows first makes sure the model has already read the old tree before it is
    // replaced.
    ASSERT_EQ(modello->rowCount(), 2);

    radice.notifyBeginResetItem();
    // The begin notice must reach the views before the items go: at this point the reset is
    // announced but not yet finished.
    EXPECT_EQ(prima.count(), 1);
    EXPECT_EQ(azzerato.count(), 0);
    // The old items are dropped here, so the fixture's item pointers are stale from now on; only
    // titoloA gets a new value.
    radice.EliminaFigli();
    titoloA = Aggiungi(&radice, new ReportItemTitolo(&dati, 8, Param({}, "*"), &radice));
    IReportItem *sintetica = Sintetica(titoloA);
    Aggiungi(sintetica, new ReportItemRiga(&dati, 7, Param(), sintetica));
    radice.notifyEndResetItem();
    EXPECT_EQ(azzerato.count(), 1);
    // Ids 8 and 7 still point into the unchanged table, which is why the new title reads
    // Liabilities and its row Land.
    EXPECT_EQ(Albero(*modello), QStringLiteral("* Liabilities[2000 Land]"));

    radice.GetParametri()->SetParametri(QStringLiteral("XE"));
    // Changing the root's parameters resets the model by itself, with no notices from the caller:
    // the count goes from 1 to 2.
    EXPECT_EQ(azzerato.count(), 2);
}

// --- Over the balance by groups of an income and expense file ---------------

class ReportSezioniModelIndexAggiorna : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An empty function takes the place of the beep, so messages make no sound during the
        // tests.
        messaggi.SetFunzioneBeep([] {});
        // ToolMgr is given the addresses of fixture members. They are set before the document is
        // created and have to stay alive as long as it does.
        ToolMgr::SetMsgMgr(&messaggi);
        ToolMgr::SetImpostazioniBase(&impostazioni);
        doc = std::make_unique<DocCassa>(contbasetest::T(110, 100));
        doc->app->datiBaseConta.dataInizio = QStringLiteral("20260101");
        doc->app->datiBaseConta.dataFine = QStringLiteral("20261231");
        using contbasetest::Riga;
        // The empty row in front gets no place in the tree. The keys are column numbers: markers
        // stand in 4, descriptions in 1012, and the group row LQ is named in 1010 while its
        // accounts refer to it in 1014.
        contcassatest::ImpostaRighe(
            doc->Tab(ContBase::ID_TAB_CONTI),
            {TipoRiga(),
             Riga({{4, "*"}, {1012, "ASSETS"}}),
             Riga({{1011, "1000"}, {1012, "Cash"}, {1014, "LQ"}, {1024, "500.00"}}),
             Riga({{1011, "1020"}, {1012, "Bank"}, {1014, "LQ"}, {1024, "1000.00"}}),
             Riga({{1010, "LQ"}, {1012, "Liquidity"}}),
             Riga({{4, "**"}, {1012, "Other"}}),
             Riga({{1011, "1090"}, {1012, "Deposit"}, {1024, "70.00"}}),
             Riga({{4, "*"}, {1012, "LIABILITIES"}}),
             Riga({{4, "L"}, {1012, "Loans"}}),
             Riga({{1011, "2000"}, {1012, "Loan"}, {1024, "-300.00"}})});
        // The categories feed the second tree of the same report, which is reached through
        // GetRootB.
        contcassatest::ImpostaRighe(doc->Tab(ContBase::ID_TAB_CATEGORIE),
                                    {Riga({{4, "*"}, {1012, "RESULT"}}),
                                     Riga({{1011, "3000"}, {1012, "Sales"}}),
                                     Riga({{1011, "4000"}, {1012, "Rent"}})});
        // The options must exist before the report, which is given a plain pointer to them.
        opzioni = std::make_unique<ReportBilancioPerGruppi_Parametri>(doc->app, kNcdFlags);
        sezioni = std::make_unique<ReportSezioniSempliceGruppi>(doc->app, opzioni.get(), kNcdFlags);
    }

    // Releases things in the reverse order of SetUp: the report before the options it points to,
    // then the document. ToolMgr is cleared last, so the message manager and the settings can
    // still be reached while the others are destroyed, and no pointer to a fixture member stays
    // behind.
    void TearDown() override
    {
        sezioni.reset();
        opzioni.reset();
        doc.reset();
        ToolMgr::SetMsgMgr(nullptr);
        ToolMgr::SetImpostazioniBase(nullptr);
    }

    // The options and the report are both given this column and must agree on it.
    static constexpr int kNcdFlags = 24000;

    MsgMgr messaggi;
    ImpostazioniBase impostazioni;
    std::unique_ptr<DocCassa> doc;
    std::unique_ptr<ReportBilancioPerGruppi_Parametri> opzioni;
    std::unique_ptr<ReportSezioniSempliceGruppi> sezioni;
};

TEST_F(ReportSezioniModelIndexAggiorna, RebuildsAndOptionChangesKeepTheModelSound)
{
    // The root is fetched before the first build and used again after several rebuilds: Aggiorna
    // renews what hangs below it, not the root object itself.
    IReportItem *radice = sezioni->GetRootA();
    ReportSezioniModelIndex modello(radice->GetParametri(), radice);
    QAbstractItemModelTester tester(&modello,
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy azzerato(&modello, &QAbstractItemModel::modelReset);

    // The model was attached before this build, so it can learn of the new rows only through the
    // reset signals.
    sezioni->Aggiorna();
    // At least one reset is asked for, not an exact number, so the test does not depend on how
    // many notices one build sends.
    ASSERT_GE(azzerato.count(), 1);
    const QString atteso =
        QStringLiteral("* ASSETS[1000 Cash,1020 Bank,LQ Liquidity,** Other[1090 Deposit]],"
                       "* LIABILITIES[L Loans[2000 Loan]]");
    EXPECT_EQ(Albero(modello), atteso);
    const QModelIndex passivi = modello.index(1, 0);
    EXPECT_EQ(modello.data(passivi, Qt::DisplayRole).toString(), QStringLiteral("* LIABILITIES"));
    // The second first-level title breaks the page through its fallback.
    EXPECT_EQ(modello.data(passivi.siblingAtColumn(1)).toString(), QStringLiteral("[new page]"));

    // Edits go into the items of the tree just built.
    const QModelIndex prestiti = modello.index(0, 0, passivi);
    // XS goes into the item of L Loans, and the account below it turns gray at once, without a
    // rebuild.
    ASSERT_TRUE(modello.setData(prestiti, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(modello.data(modello.index(0, 0, prestiti), Qt::ForegroundRole).value<QColor>(),
              QColor(Qt::lightGray));
    modello.SetNuovaPagina(modello.index(0, 0), true);
    // Row 2 under the first title is the group LQ and row 1 is the account 1020, because the
    // synthetic section takes no row.
    modello.SetEscludiFigli(modello.index(2, 0, modello.index(0, 0)), true);
    modello.SetFlags(modello.index(1, 0, modello.index(0, 0)), QStringLiteral("XL"));
    // This title is at the first level, so the write resets the model, and passivi and prestiti
    // must not be used after it. The next line therefore asks for its indexes again.
    modello.SetGruppoComeConto(passivi, true);
    EXPECT_FALSE(modello.IsIncluso(modello.index(0, 0, modello.index(1, 0))));

    // A rebuild drops the old items; the model reads only the new tree.
    const int prima = azzerato.count();
    sezioni->Aggiorna();
    EXPECT_GT(azzerato.count(), prima);
    EXPECT_EQ(Albero(modello), atteso);
    // The XS set through the model lived in the dropped item alone. The option list was not
    // changed, so the section comes back checked.
    EXPECT_EQ(modello.data(modello.index(0, 0, modello.index(1, 0)), Qt::CheckStateRole).toInt(),
              Qt::Checked);

    // The stored row options come back with the next rebuild.
    QDomDocument lista(QStringLiteral("customRigaList"));
    // The entry names its row by marker and description, L and Loans, and carries XS as the option
    // to restore.
    lista.setContent(QStringLiteral("<customRigaList><customRiga><opzioni>XS</opzioni>"
                                    "<sezione>L</sezione><descrizione>Loans</descrizione>"
                                    "</customRiga></customRigaList>"));
    opzioni->customRigaList = lista;
    // Changing the list does not touch the tree already built; the options reach the items during
    // this build.
    sezioni->Aggiorna();
    const QModelIndex riprese = modello.index(0, 0, modello.index(1, 0));
    EXPECT_EQ(modello.data(riprese, Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(modello.GetFlags(riprese), QStringLiteral("XS"));

    // The report-level options are the root's: a change resets the model.
    const int primaRadice = azzerato.count();
    opzioni->SetParametriReport(QStringLiteral("XE"));
    sezioni->Aggiorna();
    EXPECT_GT(azzerato.count(), primaRadice);
    // The pointer fetched at the start still leads to the current report-level flags, so the root
    // has outlived the rebuilds.
    EXPECT_EQ(radice->GetParametri()->GetFlags(), QStringLiteral("XE"));
    // XE changes the root's flags but neither the rows nor their texts.
    EXPECT_EQ(Albero(modello), atteso);
}

TEST_F(ReportSezioniModelIndexAggiorna, CategoriesTreeOfTheSameReport)
{
    IReportItem *radice = sezioni->GetRootB();
    ReportSezioniModelIndex modello(radice->GetParametri(), radice);
    QAbstractItemModelTester tester(&modello,
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    // One call builds both trees, so the model over the second root is filled without a separate
    // update.
    sezioni->Aggiorna();
    EXPECT_EQ(Albero(modello), QStringLiteral("* RESULT[3000 Sales,4000 Rent]"));
    // A row inside the synthetic section answers the title as its parent.
    const QModelIndex vendite = modello.index(0, 0, modello.index(0, 0));
    // Sales is row 0 of the title in the model, though among the items a section lies between
    // them; parent and index have to skip it in the same way.
    EXPECT_EQ(vendite.parent(), modello.index(0, 0));
}

} // namespace
