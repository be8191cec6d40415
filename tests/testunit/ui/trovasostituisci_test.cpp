// The find-and-replace self-test's document as a user meets it: its window
// offscreen, Ctrl+H, "Pagamento" replaced by "Payment" with Replace all, the
// replaced cells on screen, and Ctrl+Z back to the very file it was.
#include "base/document/korcartella.h"
#include "base/model/kortablemodel.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/contbase.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/finestradatitestsupport.h"
#include "ui/docwindow/dlgfindandreplace.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/tablepage/tabdatiview.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The field number serves both the view lookup (GetPosByNcd) and the read of the stored data
// (CampoDatiGet), so the pictures and the texts compared below belong to the same column.
constexpr int kDescrizione = 1012;

// A file that can't be opened gives the same empty array as an empty file. A caller comparing two
// files must therefore first check that one of them has content, or two failed reads would count
// as equal.
QByteArray Contenuto(const QString &percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Holds one document open in an offscreen window for the length of a test. SetUp first writes
// prima.ac2 from the untouched document, so the test can compare one save with another save
// instead of with the packaged file, whose bytes need not match what the program writes.
class TrovaSostituisciFinestra : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString originale =
            QStringLiteral(KORVEL_SELFTEST_PACCHETTO "/uitest/test_tabdatiview_findandreplace.ac2");
        ASSERT_TRUE(QFile::exists(originale)) << originale.toStdString();
        ASSERT_TRUE(QFile::copy(originale, amb.Percorso(QStringLiteral("documento.ac2"))));
        // The document as the program saves it, before anything changed.
        KorCartella *letto = amb.Apri(QStringLiteral("documento.ac2"));
        ASSERT_NE(letto, nullptr) << amb.Messaggi().join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(amb.Salva(letto, QStringLiteral("prima.ac2")));
        // The copy used for the reference save is released before the file is opened again, so the
        // test edits a freshly loaded document.
        amb.mgr.RilasciaCartella(letto, false);

        cartella = amb.Apri(QStringLiteral("documento.ac2"));
        ASSERT_NE(cartella, nullptr);
        risponditori = std::make_unique<dlgtest::Risponditori>();
        ASSERT_TRUE(cornice.Installa());
        // Qt gives keyboard focus only inside the active window, so the main window is made active
        // before the test sends keys to the table.
        QApplication::setActiveWindow(&cornice.principale);
        finestra = qobject_cast<KorDataWindow *>(cornice.gestore->showKorWindow(cartella));
        ASSERT_NE(finestra, nullptr);
        pagina = finestra->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI);
        ASSERT_NE(pagina, nullptr);
        vista = pagina->GetTableView();
        // The position in the view, which differs in kind from the field number: model indexes
        // need the position, the stored data needs the number. A negative one would make every
        // later index invalid, hence the check.
        colonna = pagina->GetModello()->GetVista().GetPosByNcd(kDescrizione);
        ASSERT_GE(colonna, 0);
    }
    void TearDown() override
    {
        // Undoes SetUp from the outside in: the frame with its window goes first, then the
        // answerers, and last the document that the window was showing.
        cornice.Rimuovi();
        risponditori.reset();
        // gtest runs TearDown even when an ASSERT ended SetUp early, so the document may still be
        // null here.
        if (cartella)
            amb.mgr.RilasciaCartella(cartella, false);
    }

    // Reads the document's own data, bypassing the view's model, so a check can tell a changed
    // document from a changed display.
    QString Descrizione(int riga) const
    {
        QString testo;
        pagina->GetTabDati()->CampoDatiGet(riga, kDescrizione, testo);
        return testo;
    }
    // visualRect answers in viewport coordinates, so the picture is taken from the viewport and
    // not from the table view around it.
    QImage Cella(int riga) const
    {
        const QRect rettangolo = vista->visualRect(pagina->GetModello()->index(riga, colonna));
        return vista->viewport()->grab(rettangolo).toImage();
    }

    journaltest::AmbienteFile amb;
    KorCartella *cartella = nullptr;
    std::unique_ptr<dlgtest::Risponditori> risponditori;
    finestratest::AreaConTrova cornice;
    KorDataWindow *finestra = nullptr;
    TabDatiView *pagina = nullptr;
    QTableView *vista = nullptr;
    int colonna = -1;
};

TEST_F(TrovaSostituisciFinestra, replace_all_by_the_shortcut_shows_and_undo_gives_the_same_file)
{
    ASSERT_EQ(Descrizione(0), QStringLiteral("Pagamento affitto"));
    vista->setFocus();
    // Focus and the current cell affect how a cell is drawn. They are set before the first
    // picture, because the picture taken after the undo must equal it pixel for pixel.
    vista->setCurrentIndex(pagina->GetModello()->index(0, colonna));
    vista->viewport()->repaint();
    const QImage prima = Cella(0);
    QTest::keyClick(vista, Qt::Key_H, Qt::ControlModifier);
    QCoreApplication::processEvents();
    DlgFindAndReplace *d = DlgFindAndReplace::Istanza();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->isVisible());
    ASSERT_TRUE(d->ReplaceAllButton()->isVisible());
    auto *cerca = d->findChild<QComboBox *>(QStringLiteral("searchTextComboBox"));
    ASSERT_NE(cerca, nullptr);
    cerca->setCurrentText(QStringLiteral("Pagamento"));
    d->ReplaceWithComboBox()->setCurrentText(QStringLiteral("Payment"));
    QTest::mouseClick(d->ReplaceAllButton(), Qt::LeftButton);
    QCoreApplication::processEvents();

    EXPECT_EQ(Descrizione(0), QStringLiteral("Payment affitto"));
    EXPECT_EQ(Descrizione(1), QStringLiteral("Payment luce"));
    // Case is ignored: "pagamento IVA" too.
    EXPECT_EQ(Descrizione(5), QStringLiteral("Payment IVA"));
    EXPECT_EQ(pagina->GetModello()->index(0, colonna).data().toString(),
              QStringLiteral("Payment affitto"));
    // The cell on screen is drawn anew with the new text.
    vista->viewport()->repaint();
    EXPECT_NE(Cella(0), prima);

    // With the dialog hidden and the main window active again, Ctrl+Z goes to the table and not to
    // the dialog.
    d->hide();
    QApplication::setActiveWindow(&cornice.principale);
    vista->setFocus();
    // A single Ctrl+Z must bring back all the replaced cells; rows 0 and 5 are checked for it.
    QTest::keyClick(vista, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(Descrizione(0), QStringLiteral("Pagamento affitto"));
    // The small "p" shows that undo restores the old text. Replacing "Payment" by "Pagamento"
    // would have left a capital here.
    EXPECT_EQ(Descrizione(5), QStringLiteral("pagamento IVA"));
    vista->viewport()->repaint();
    EXPECT_EQ(Cella(0), prima);
    ASSERT_TRUE(amb.Salva(cartella, QStringLiteral("dopo.ac2")));
    const QByteArray atteso = Contenuto(amb.Percorso(QStringLiteral("prima.ac2")));
    ASSERT_FALSE(atteso.isEmpty());
    // Comparing inside EXPECT_TRUE keeps gtest from printing the bytes of both files when they
    // differ.
    EXPECT_TRUE(Contenuto(amb.Percorso(QStringLiteral("dopo.ac2"))) == atteso);
}

} // namespace
