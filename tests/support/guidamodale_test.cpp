// The modal guide on real boxes offscreen: a box a step opens while it runs,
// and a file picked in a file dialog whose name field already has the focus.
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using korvel::GuidaModale;

// Closes every box still open after a while, so a guide that does not answer
// fails the test instead of hanging it.
class Sorveglianza
{
public:
    Sorveglianza()
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            scattata = true;
            while (QWidget *modale = QApplication::activeModalWidget()) {
                if (auto *dialogo = qobject_cast<QDialog *>(modale))
                    dialogo->reject();
                else
                    modale->close();
            }
        });
        m_timer.start(10000);
    }

    bool scattata = false;

private:
    QTimer m_timer;
};

TEST(GuidaModale, a_box_opened_by_a_step_is_rejected_when_no_step_is_left_for_it)
{
    Sorveglianza sorveglianza;
    int risposta = -1;
    GuidaModale guida({[&risposta](QWidget *) {
        QMessageBox interno(QMessageBox::Warning, QStringLiteral("Inner"), QStringLiteral("?"),
                            QMessageBox::Ok | QMessageBox::Cancel);
        risposta = interno.exec();
    }});
    QMessageBox esterno(QMessageBox::Question, QStringLiteral("Outer"), QStringLiteral("?"),
                        QMessageBox::Ok | QMessageBox::Cancel);
    esterno.exec();
    EXPECT_FALSE(sorveglianza.scattata) << "the inner box was left open";
    EXPECT_NE(risposta, -1) << "the inner box's loop did not end";
    EXPECT_EQ(guida.Eseguiti(), 1);
    // The inner box, then the outer one once the step is over.
    EXPECT_EQ(guida.Inattesi(), 2);
}

TEST(GuidaModale, a_file_is_picked_also_when_the_name_field_has_the_focus)
{
    Sorveglianza sorveglianza;
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    ASSERT_TRUE(QDir(cartella.path()).mkdir(QStringLiteral("other")));
    const QString file = cartella.filePath(QStringLiteral("picked.txt"));
    {
        QFile scritto(file);
        ASSERT_TRUE(scritto.open(QIODevice::WriteOnly));
    }
    QFileDialog dialogo(nullptr, QStringLiteral("Open"), cartella.filePath(QStringLiteral("other")));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    bool aFuoco = false;
    GuidaModale guida({[&](QWidget *modale) {
        // A user already typing in the name field when the file is picked.
        auto *nome = modale->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nome, nullptr);
        QApplication::setActiveWindow(modale);
        nome->setFocus();
        nome->setText(QStringLiteral("typed"));
        aFuoco = nome->hasFocus();
        GuidaModale::ScegliFile(file)(modale);
    }});
    const int esito = dialogo.exec();
    EXPECT_TRUE(aFuoco);
    EXPECT_FALSE(sorveglianza.scattata) << "a box of the file dialog was left open";
    EXPECT_EQ(esito, int(QDialog::Accepted));
    EXPECT_EQ(dialogo.selectedFiles(), QStringList{file});
    EXPECT_EQ(guida.Inattesi(), 0);
}

} // namespace
