// The commit dialog as the synchronisation meets it: asked through the window
// layer's cloud answerer, run modally and driven with clicks.
#include "ui/cloud/dlggooglecommit.h"

#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "cloud/google/rigaconverter.h"
#include "ui/cloud/dialoghicloudsistema.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>

using namespace RigaConverter;

namespace {

// Runs the commit dialog through DialoghiCloudSistema over four prepared rows and checks both what
// it shows and what it writes back. Esegui queues the test's action before the modal call, and the
// action then runs inside the dialog's own event loop; it has to end with a click on a button, or
// the call does not return. The selection travels in each row's ATTR_SELEZIONATA: OK writes the
// check boxes back to it, Cancel leaves it alone.
TipoRiga
Riga(const char *operazione, const QString &cognome, const QString &nome, const QString &xml)
{
    TipoRiga riga;
    riga.CampoDatiSetString(CD_NAME_FAMILYNAME, cognome);
    riga.CampoDatiSetString(CD_NAME_FIRSTNAME, nome);
    riga.CampoDatiSetString(CD_GOOGLE_SOURCE_XML, xml);
    // The code decides the text and the colour in column 0: 0 is Added, 1 Modified, 2 Deleted and
    // 3 Remove from Google.
    riga.CampiSecondari().SetValore(ATTR_OPERAZIONE, operazione);
    riga.CampiSecondari().SetValore(ATTR_SELEZIONATA, "1");
    return riga;
}

// Owns the rows, groups and view of one dialog run. They outlive the dialog, so a test can read
// the marks from righe after Esegui has returned.
struct Prova
{
    // The rows are added in the order of their codes, so in the checks below a row's index is also
    // its operation.
    Prova()
    {
        righe.AppendRiga(Riga("0", "Rossi", QString(), QString()), true);
        // Modified: the first name was emptied.
        righe.AppendRiga(Riga("1",
                              "Verdi",
                              QString(),
                              "<entry><id>g1</id><gd:name><gd:givenName>Ugo</gd:givenName>"
                              "<gd:familyName>Verdi</gd:familyName></gd:name></entry>"),
                         true);
        righe.AppendRiga(Riga("2", "Neri", "Ada", QString()), true);
        righe.AppendRiga(Riga("3", "Bruni", "Eva", QString()), true);
        TipoColonna nome(QStringLiteral("FirstName"), CD_NAME_FIRSTNAME, TipoDefCampo());
        // This heading, not the column name FirstName, is the label expected in the tooltip.
        nome.SetIntestazione1(QStringLiteral("First name"));
        vista.AggiungiColonna(nome);
    }
    // Runs the dialog through the answerer; azione drives it once shown.
    bool Esegui(const std::function<void(DlgGoogleCommit &)> &azione)
    {
        // A zero timer fires only when an event loop runs, here the one of the modal dialog. The
        // captured references stay valid because Esegui is still waiting in the call below.
        QTimer::singleShot(0, [&] {
            auto *dialogo = qobject_cast<DlgGoogleCommit *>(QApplication::activeModalWidget());
            // A failed ASSERT leaves just this lambda, which keeps the action away from a null
            // dialog.
            ASSERT_NE(dialogo, nullptr);
            azione(*dialogo);
        });
        DialoghiCloudSistema dialoghi;
        return dialoghi.ChiediCommitGoogle(righe, gruppi, vista, nullptr);
    }

    RigaList righe;
    RigaList gruppi;
    Vista vista;
};

// On the box itself: the widget can be wider than its box and text.
void ClickCasella(QCheckBox *casella)
{
    QTest::mouseClick(casella, Qt::LeftButton, {}, QPoint(6, casella->height() / 2));
}

// Reads one role of a column from top to bottom as text, so that a whole column is compared at
// once. A role without a value gives an empty string, and a check state gives its number, such as
// "2" for Qt::Checked.
QStringList Colonna(const QAbstractItemModel &modello, int colonna, int ruolo)
{
    QStringList testi;
    for (int i = 0; i < modello.rowCount(); ++i)
        testi.append(modello.index(i, colonna).data(ruolo).toString());
    return testi;
}

TEST(DlgGoogleCommit, shows_each_change_and_returns_the_marks_on_ok)
{
    Prova p;
    const bool accettato = p.Esegui([](DlgGoogleCommit &dialogo) {
        const QAbstractItemModel &modello = *dialogo.GetViewsList()->model();
        EXPECT_EQ(dialogo.windowTitle(), QApplication::applicationName() + " - Commit changes");
        EXPECT_EQ(Colonna(modello, 0, Qt::DisplayRole),
                  QStringList({"Added", "Modified", "Deleted", "Remove from Google"}));
        // A family name alone: no trailing blank.
        EXPECT_EQ(Colonna(modello, 1, Qt::DisplayRole),
                  QStringList({"Rossi", "Verdi", "Neri Ada", "Bruni Eva"}));
        // Only the modified row has a tooltip. It sets the first name from the stored XML, Ugo,
        // against the row's own, which is empty and therefore shown as a pair of quotes.
        EXPECT_EQ(
            Colonna(modello, 0, Qt::ToolTipRole),
            QStringList({"",
                         "<tr><td nowrap='nowrap'><b>First name</b></td><td nowrap='nowrap'><i>Ugo"
                         "</i></td><td nowrap='nowrap'>&nbsp;</td><td nowrap='nowrap'>&quot;&quot;"
                         "</td></tr>",
                         "",
                         ""}));
        EXPECT_EQ(modello.index(1, 1).data(Qt::ToolTipRole),
                  modello.index(1, 0).data(Qt::ToolTipRole));
        // Colours in column 0 only.
        EXPECT_EQ(modello.index(0, 0).data(Qt::ForegroundRole).value<QColor>(),
                  QColor(Qt::darkGreen));
        EXPECT_EQ(modello.index(1, 0).data(Qt::ForegroundRole).value<QColor>(),
                  QColor(Qt::darkYellow));
        EXPECT_EQ(modello.index(3, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        EXPECT_FALSE(modello.index(0, 1).data(Qt::ForegroundRole).isValid());

        // What the user sees: the three colours are in the picture.
        const QImage immagine = dialogo.grab().toImage();
        // Each comparison adds 0 or 1, so these count pixels. Qt::darkGreen (0, 128, 0) passes the
        // first limits and Qt::red (255, 0, 0) the second, with some room for smoothed text.
        // Qt::darkYellow (128, 128, 0) counts for neither: its red is above 40 but not above 200.
        int verdi = 0, rossi = 0;
        for (int y = 0; y < immagine.height(); ++y)
            for (int x = 0; x < immagine.width(); ++x) {
                const QColor c = immagine.pixelColor(x, y);
                verdi += c.green() > 90 && c.red() < 40 && c.blue() < 40;
                rossi += c.red() > 200 && c.green() < 60 && c.blue() < 60;
            }
        EXPECT_GT(verdi, 0);
        EXPECT_GT(rossi, 0);

        // Select all off, then on, then one box off by a click.
        ClickCasella(dialogo.GetCheckAll());
        // All rows start marked and the box starts checked, so the first click clears everything.
        EXPECT_EQ(Colonna(modello, 0, Qt::CheckStateRole),
                  QVector<QString>(4, QString::number(Qt::Unchecked)).toList());
        ClickCasella(dialogo.GetCheckAll());
        EXPECT_EQ(Colonna(modello, 0, Qt::CheckStateRole),
                  QVector<QString>(4, QString::number(Qt::Checked)).toList());
        QTreeView *vista = dialogo.GetViewsList();
        // The check box of an item is painted, not a widget, so it has to be hit by position in
        // the viewport. With an indicator 13 pixels wide the click lands 13 / 2 + 3 = 9 pixels
        // from the cell's left edge.
        const QRect casella = vista->visualRect(modello.index(2, 0));
        QTest::mouseClick(
            vista->viewport(),
            Qt::LeftButton,
            {},
            QPoint(casella.left() + vista->style()->pixelMetric(QStyle::PM_IndicatorWidth) / 2 + 3,
                   casella.center().y()));
        EXPECT_EQ(modello.index(2, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
        QTest::mouseClick(dialogo.GetButtonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    ASSERT_TRUE(accettato);
    ASSERT_EQ(p.righe.Count(), 4);
    QStringList segni;
    for (int i = 0; i < p.righe.Count(); ++i)
        segni.append(p.righe.At(i).CampiSecondari().GetValore(ATTR_SELEZIONATA));
    // A cleared row comes back with an empty mark, not with "0"; it is row 2, the one clicked off
    // in the list.
    EXPECT_EQ(segni, QStringList({"1", "1", "", "1"}));
}

TEST(DlgGoogleCommit, cancel_leaves_the_rows_as_they_were)
{
    Prova p;
    const bool accettato = p.Esegui([](DlgGoogleCommit &dialogo) {
        // Clearing the boxes first gives the last check its meaning: a dialog that wrote to the
        // rows at once would leave row 0 with an empty mark.
        ClickCasella(dialogo.GetCheckAll());
        EXPECT_FALSE(dialogo.GetCheckAll()->isChecked());
        QTest::mouseClick(dialogo.GetButtonBox()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    EXPECT_FALSE(accettato);
    EXPECT_EQ(p.righe.At(0).CampiSecondari().GetValore(ATTR_SELEZIONATA), "1");
}

} // namespace
