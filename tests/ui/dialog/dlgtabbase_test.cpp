// Page dialogs as the user meets them: tabs and a tree of pages, the check of
// the page being left and of every page on OK, help by page, the pause of the
// progress display while a dialog is open.
#include "base/services/korhelp.h"
#include "base/services/waittool.h"
#include "system/appmsg.h"
#include "tests/support/controllograb.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/dialoghitestsupport.h"
#include "ui/boxes/dlginputbox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

using dlgtest::DlgAlberoProva;
using dlgtest::DlgProva;
using korvel::GuidaModale;

namespace {

// Drives dialogs with tabs or a tree of pages through the steps a user takes. Since exec blocks, a
// test first gives its steps to a GuidaDifferita, which runs them in order on the modal windows as
// they come up, message boxes and nested dialogs included. The steps note what they see in local
// variables, and most checks follow when exec has returned. Help portal and progress display are
// global, so they are registered for one test or case and then reset.
class HelpRegistrato
{
public:
    HelpRegistrato()
    {
        HelpPortale portale;
        portale.showHelpTopic = [this](const QString &topic, const QString &, const QString &) {
            topics << topic;
            return true;
        };
        SetHelpPortale(portale);
    }
    // The portal's function holds this object's address, so it must be gone before the object is.
    ~HelpRegistrato() { SetHelpPortale(HelpPortale()); }
    QStringList topics;
};

// A missing button is reported with its text and not clicked. ASSERT_NE leaves only this helper,
// so the calling step goes on.
void Clicca(QWidget *dialogo, const QString &testo)
{
    QAbstractButton *pulsante = korvel::PulsanteConTesto(dialogo, testo);
    ASSERT_NE(pulsante, nullptr) << testo.toStdString();
    QTest::mouseClick(pulsante, Qt::LeftButton);
}

TEST(DlgBase, the_progress_display_pauses_while_open_and_resumes_on_every_way_out)
{
    struct Caso
    {
        const char *nome;
        // The way out under test, run as the last step; risultato is what exec must return for it.
        std::function<void(QWidget *)> uscita;
        int risultato;
    };
    const Caso casi[] = {
        {"accepted", [](QWidget *d) { Clicca(d, QStringLiteral("OK")); }, QDialog::Accepted},
        {"rejected", [](QWidget *d) { QTest::keyClick(d, Qt::Key_Escape); }, QDialog::Rejected},
        {"closed", [](QWidget *d) { d->close(); }, QDialog::Rejected},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        WaitTool tool;
        WaitTool::SetInstance(&tool);
        // Opens level 1. The dialog adds a level and the nested one another, which gives the 3
        // expected inside and the 1 expected when both are closed.
        tool.Inizia(QStringLiteral("Long work"), 10);
        DlgProva dialogo;
        bool inPausa = false;
        bool annidataInPausa = false;
        bool dopoAnnidata = false;
        dlgtest::GuidaDifferita guida({[&](QWidget *modale) {
                               inPausa = tool.IsInPausa();
                               // A dialog opened from the dialog nests its pause.
                               DlgInputBoxLista annidata(QStringLiteral("Nested"), modale);
                               // This call holds up the first step while the second one runs and
                               // closes the nested dialog. The line after it shows that closing
                               // the inner dialog does not end the outer pause.
                               annidata.exec();
                               dopoAnnidata = tool.IsInPausa();
                           },
                           [&](QWidget *annidata) {
                               annidataInPausa = tool.IsInPausa() && tool.GetLivelli() == 3;
                               QTest::keyClick(annidata, Qt::Key_Escape);
                           },
                           [&](QWidget *modale) { caso.uscita(modale); }});
        EXPECT_EQ(dialogo.exec(), caso.risultato);
        EXPECT_TRUE(inPausa);
        EXPECT_TRUE(annidataInPausa);
        EXPECT_TRUE(dopoAnnidata);
        EXPECT_FALSE(tool.IsInPausa());
        EXPECT_EQ(tool.GetLivelli(), 1);
        EXPECT_EQ(guida.Inattesi(), 0);
        // Closes the level opened by Inizia; the global pointer is then cleared before tool goes
        // out of scope at the end of the case.
        tool.Fine();
        WaitTool::SetInstance(nullptr);
    }
}

TEST(DlgTabBase, ok_on_page_0_shows_the_first_error_of_an_invalid_page_2_and_stays_open)
{
    dlgtest::Risponditori risponditori;
    struct Caso
    {
        const char *nome;
        ListaErroriTab errori;
        QString atteso;
    };
    // Without an error entry, or with an empty one first, the box falls back to "Undefined error".
    // Otherwise it shows the detail, a line break and the message. Only the first entry counts: in
    // the last case the second one, ERR_NOMEESISTE, does not appear.
    const Caso casi[] = {
        {"no error", {}, QStringLiteral("Undefined error")},
        {"empty item", {qMakePair(TextDef(), QStringLiteral("x"))}, QStringLiteral("Undefined error")},
        {"item with detail",
         {qMakePair(TextDef(AppMsg(AppMsg::ERR_NOMEVUOTO)), QStringLiteral("Field 3")),
          qMakePair(TextDef(AppMsg(AppMsg::ERR_NOMEESISTE)), QString())},
         QStringLiteral("Field 3\nName can't be empty.")},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        DlgProva dialogo;
        // The value goes into the dialog and AggiornaDatiDialog carries it to the page's edit. The
        // page counts as invalid as long as its text is "bad".
        dialogo.valori[2] = QStringLiteral("bad");
        dialogo.pagine[2]->AggiornaDatiDialog();
        dialogo.pagine[2]->errori = caso.errori;
        QString messaggio;
        int paginaAlMessaggio = -1;
        bool apertoAlMessaggio = false;
        dlgtest::GuidaDifferita guida({[&](QWidget *modale) {
                               ASSERT_EQ(dialogo.GetTabWidget()->currentIndex(), 0);
                               // Typed before the refused OK and compared at the end, so it also
                               // proves that the refusal loses no input.
                               dialogo.pagine[0]->edit->setText(QStringLiteral("typed"));
                               Clicca(modale, QStringLiteral("OK"));
                           },
                           [&](QWidget *box) {
                               // Read while the box is still open: by then the dialog has already
                               // turned to the faulty page and is not closed.
                               paginaAlMessaggio = dialogo.GetTabWidget()->currentIndex();
                               apertoAlMessaggio = dialogo.isVisible();
                               // LeggiEPremi returns a step, which is run here at once on the box:
                               // it stores the text and presses the button.
                               dlgtest::LeggiEPremi(&messaggio, QStringLiteral("Close"))(box);
                           },
                           [&](QWidget *modale) {
                               // Mend the page and OK again.
                               dialogo.pagine[2]->edit->setText(QStringLiteral("good"));
                               Clicca(modale, QStringLiteral("OK"));
                           }});
        // Accepted comes from the second OK; the first one only led to the message box.
        EXPECT_EQ(dialogo.exec(), QDialog::Accepted);
        EXPECT_EQ(messaggio, caso.atteso);
        EXPECT_EQ(paginaAlMessaggio, 2);
        EXPECT_TRUE(apertoAlMessaggio);
        EXPECT_EQ(dialogo.valori[0], QStringLiteral("typed"));
        EXPECT_EQ(dialogo.valori[2], QStringLiteral("good"));
        EXPECT_EQ(guida.Inattesi(), 0);
    }
}

TEST(DlgTabBase, leaving_an_invalid_page_is_refused_and_cancel_reads_nothing)
{
    dlgtest::Risponditori risponditori;
    DlgProva dialogo;
    QString messaggio;
    int paginaDopo = -1;
    dlgtest::GuidaDifferita guida({[&](QWidget *) {
                           EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Test dialog"));
                           // An empty list means the picture is as expected; otherwise its entries
                           // become the failure text.
                           EXPECT_TRUE(korvel::ControllaGrab(&dialogo, {"page0", "edit0"}).isEmpty())
                               << korvel::ControllaGrab(&dialogo, {"page0", "edit0"})
                                      .join(';')
                                      .toStdString();
                           dialogo.pagine[0]->edit->setText(QStringLiteral("bad"));
                           // Page 0 now holds "bad", so this change of tab brings up the message
                           // box and the dialog ends up on page 0 again.
                           dialogo.GetTabWidget()->setCurrentIndex(1);
                       },
                       [&](QWidget *box) {
                           dlgtest::LeggiEPremi(&messaggio, QStringLiteral("Close"))(box);
                       },
                       [&](QWidget *modale) {
                           paginaDopo = dialogo.GetTabWidget()->currentIndex();
                           QTest::keyClick(modale, Qt::Key_Escape);
                       }});
    EXPECT_EQ(dialogo.exec(), QDialog::Rejected);
    EXPECT_EQ(messaggio, QStringLiteral("Undefined error"));
    EXPECT_EQ(paginaDopo, 0);
    // letture counts how often a page was read. Zero means that neither the refused change of tab
    // nor Escape took the text "bad" over into valori.
    EXPECT_EQ(dialogo.pagine[0]->letture, 0);
    EXPECT_TRUE(dialogo.valori[0].isEmpty());
}

TEST(DlgTabBase, help_names_the_dialog_and_the_current_page_a_single_dialog_its_class)
{
    HelpRegistrato help;
    DlgProva dialogo;
    DlgAlberoProva albero;
    // The braces matter: with round brackets this line would declare a function instead of a
    // dialog.
    DlgInputBoxLista semplice{QString()};
    // One guide serves three dialogs, so its steps must stand in the order of the exec calls
    // below, and each step has to close its dialog with Escape for the next one to open.
    dlgtest::GuidaDifferita guida({[&](QWidget *modale) {
                           dialogo.GetTabWidget()->setCurrentIndex(1);
                           Clicca(modale, QStringLiteral("Help"));
                           EXPECT_TRUE(modale->isVisible());
                           QTest::keyClick(modale, Qt::Key_Escape);
                       },
                       [&](QWidget *modale) {
                           albero.ImpostaTabCorrente(2);
                           Clicca(modale, QStringLiteral("Help"));
                           QTest::keyClick(modale, Qt::Key_Escape);
                       },
                       [&](QWidget *modale) {
                           Clicca(modale, QStringLiteral("Help"));
                           QTest::keyClick(modale, Qt::Key_Escape);
                       }});
    dialogo.exec();
    albero.exec();
    semplice.exec();
    // A page dialog joins its own class name and that of the current page with "::", and both
    // names carry their namespace. The simple dialog gives its class name alone.
    EXPECT_EQ(help.topics,
              (QStringList{QStringLiteral("dlgtest::DlgProva::dlgtest::PaginaProva"),
                           QStringLiteral("dlgtest::DlgAlberoProva::dlgtest::PaginaProva"),
                           QStringLiteral("DlgInputBoxLista")}));
}

TEST(DlgTabBase, shown_it_is_wide_enough_for_every_tab_without_scroll_arrows)
{
    DlgProva dialogo;
    for (const char *titolo : {"Accounting period and currencies", "Addresses and headers",
                               "Passwords and protection", "Texts of the reports"}) {
        auto *pagina = new QWidget;
        // The title is the only text the page has, and the tab takes its width from it.
        pagina->setWindowTitle(QLatin1String(titolo));
        dialogo.AggiungiTab(pagina);
    }
    // The tabs are all added before the dialog is shown, and they are measured only when the
    // window is exposed and its layout settled.
    dialogo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
    QTabBar *barra = dialogo.GetTabWidget()->tabBar();
    int larghezza = 0;
    for (int i = 0; i < barra->count(); ++i)
        larghezza += barra->tabRect(i).width();
    // Seven tabs of this length do not fit the dialog's first 480 px.
    ASSERT_GT(larghezza, 480);
    // The minimum has to cover the tabs as well, or the user could shrink the dialog until they no
    // longer fit.
    EXPECT_GE(dialogo.minimumWidth(), larghezza);
    EXPECT_GE(dialogo.width(), larghezza);
    // tabRect follows the scrolling of the bar, so a last tab that ends within the bar's width is
    // fully in view.
    EXPECT_LE(barra->tabRect(barra->count() - 1).right(), barra->width());
    // The bar's scroll arrows are child buttons that can exist while hidden, so the check is on
    // their visibility and not on their presence.
    for (const QToolButton *freccia : barra->findChildren<QToolButton *>())
        EXPECT_FALSE(freccia->isVisible());
}

TEST(DlgTreeTabBase, a_group_click_and_ImpostaTabCorrente_show_the_same_first_page)
{
    // Runs one action on a new dialog and returns page, tree item, expansion and visibility as one
    // tuple, so that both ways of choosing a page can be compared as a whole.
    auto statoDopo = [](const std::function<void(DlgAlberoProva &)> &azione) {
        DlgAlberoProva dialogo;
        dialogo.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
        azione(dialogo);
        const QModelIndex corrente = dialogo.GetTree()->currentIndex();
        // Row 1 at the top level is a group, not a page; choosing it must open it and go on to its
        // first page, Page 1.
        const QModelIndex gruppo = dialogo.GetTreeModel()->index(1, 0);
        return std::make_tuple(dialogo.GetStack()->currentIndex(),
                               corrente.data().toString(),
                               dialogo.GetTree()->isExpanded(gruppo),
                               dialogo.GetStack()->currentWidget()->isVisible());
    };
    const auto clic = statoDopo([](DlgAlberoProva &d) {
        QTreeView *albero = d.GetTree();
        // visualRect is in viewport coordinates, which is why the click goes to the viewport and
        // not to the tree.
        const QRect voce = albero->visualRect(d.GetTreeModel()->index(1, 0));
        QTest::mouseClick(albero->viewport(), Qt::LeftButton, {}, voce.center());
    });
    const auto imposta = statoDopo([](DlgAlberoProva &d) { d.ImpostaTabCorrente(1); });
    EXPECT_EQ(clic, std::make_tuple(1, QStringLiteral("Page 1"), true, true));
    EXPECT_EQ(imposta, clic);
}

TEST(DlgTreeTabBase, ok_reads_every_page_and_an_invalid_one_keeps_the_tree_item)
{
    dlgtest::Risponditori risponditori;
    DlgAlberoProva dialogo;
    dialogo.valori[2] = QStringLiteral("bad");
    // Page 2 is made invalid while page 0 stays the current one, so the error lies on a page the
    // user has not opened.
    dialogo.pagine[2]->AggiornaDatiDialog();
    QString messaggio;
    QString voceAlMessaggio;
    dlgtest::GuidaDifferita guida({[&](QWidget *modale) {
                           dialogo.pagine[0]->edit->setText(QStringLiteral("one"));
                           Clicca(modale, QStringLiteral("OK"));
                       },
                       [&](QWidget *box) {
                           EXPECT_EQ(dialogo.GetStack()->currentIndex(), 2);
                           // The stack already shows page 2 here, but the tree's current item is
                           // still Page 0: the jump to a faulty page does not move the tree.
                           voceAlMessaggio = dialogo.GetTree()->currentIndex().data().toString();
                           dlgtest::LeggiEPremi(&messaggio, QStringLiteral("Close"))(box);
                       },
                       [&](QWidget *modale) {
                           dialogo.pagine[2]->edit->setText(QStringLiteral("three"));
                           Clicca(modale, QStringLiteral("OK"));
                       }});
    ASSERT_EQ(dialogo.exec(), QDialog::Accepted);
    EXPECT_EQ(messaggio, QStringLiteral("Undefined error"));
    EXPECT_EQ(voceAlMessaggio, QStringLiteral("Page 0"));
    // Both texts arrive together, the one typed before the refused OK and the one corrected after
    // it.
    EXPECT_EQ(dialogo.valori[0], QStringLiteral("one"));
    EXPECT_EQ(dialogo.valori[2], QStringLiteral("three"));
    // Read on OK and once more on accepted.
    EXPECT_EQ(dialogo.pagine[1]->letture, 2);
}

} // namespace
