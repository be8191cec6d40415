// The save-and-display dialog as a user meets it: the proposed name shown
// relative to the folder, typed over, chosen with Browse, accepted or
// cancelled, through the answerer entry the exports use.
#include "ui/preview/dlgsaveanddisplay.h"

#include "base/document/idialoghitabelle.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/dialoghitestsupport.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using dlgtest::Figlio;

// What one run of the dialog leaves behind. mostrato and spuntatoAllApertura are taken while the
// dialog is open, before the step touches anything; accettato, nome and visualizza are known only
// once the call has returned.
struct Esito
{
    bool accettato = false;
    QString nome;
    bool visualizza = false;
    QString mostrato; // the file name field when the dialog opened
    bool spuntatoAllApertura = false;
};

// Opens the dialog through the answerer entry; the step acts on it as a user.
Esito Esegui(const QString &proposto,
             const QString &cartella,
             const std::function<void(QWidget *)> &passo)
{
    // Declared before the guide, whose callback writes into it by reference. The guide in turn
    // must exist before the dialog is opened, because the call below returns only when the step
    // has closed the dialog.
    Esito esito;
    dlgtest::GuidaDifferita guida({[&](QWidget *w) {
        auto *campo = Figlio<QLineEdit>(w, "fileNameEdit");
        auto *spunta = Figlio<QCheckBox>(w, "displayAfterSaveCheckBox");
        // In a lambda, ASSERT_TRUE leaves just the lambda: with a widget missing, the step is
        // skipped and the captured fields keep their defaults.
        ASSERT_TRUE(campo && spunta);
        esito.mostrato = campo->text();
        esito.spuntatoAllApertura = spunta->isChecked();
        passo(w);
    }});
    // nome goes in as the proposed path and comes back as the result, so it has to be filled
    // before the call.
    esito.nome = proposto;
    esito.accettato = IDialoghiTabelle::Get()->DlgSaveAndDisplay(
        esito.nome, esito.visualizza, QStringLiteral("Pdf (*.pdf )"), cartella, nullptr);
    // Without this check a step that never ran would show up only as default values in the result.
    EXPECT_EQ(guida.Eseguiti(), 1);
    EXPECT_EQ(guida.Inattesi(), 0);
    return esito;
}

// The button is looked up by its label, so this depends on the text being exactly "OK".
void Ok(QWidget *w)
{
    QTest::mouseClick(korvel::PulsanteConTesto(w, QStringLiteral("OK")), Qt::LeftButton);
}

TEST(DlgSaveAndDisplay, the_name_is_edited_relative_to_the_folder)
{
    dlgtest::Risponditori risponditori;
    // One row of the table: proposto and cartella go in, digitato is what the user types, mostrato
    // is the field at opening and risultato the path that comes back.
    struct Caso
    {
        const char *nome;
        QString proposto;
        QString cartella;
        QString digitato; // empty: accepted unchanged
        QString mostrato;
        QString risultato;
    };
    // Second row traced: "/data/acc/report.pdf" in "/data/acc" is shown as "report.pdf", and
    // typing "out/year.pdf" gives "/data/acc/out/year.pdf". Absolute names are not joined to the
    // folder. Without a folder the proposed name is shown with forward slashes, but typed text
    // keeps its backslash.
    const QList<Caso> casi = {
        {"inside the folder", "/data/acc/report.pdf", "/data/acc", {}, "report.pdf",
         "/data/acc/report.pdf"},
        {"typed into a subfolder", "/data/acc/report.pdf", "/data/acc", "out/year.pdf",
         "report.pdf", "/data/acc/out/year.pdf"},
        {"typed absolute", "/data/acc/report.pdf", "/data/acc", "/tmp/x.pdf", "report.pdf",
         "/tmp/x.pdf"},
        {"outside the folder", "/other/report.pdf", "/data/acc", {}, "/other/report.pdf",
         "/other/report.pdf"},
        {"no folder", "C:\\data\\report.pdf", {}, {}, "C:/data/report.pdf", "C:/data/report.pdf"},
        {"no folder, typed", "a.pdf", {}, "dir\\b.pdf", "a.pdf", "dir\\b.pdf"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const Esito e = Esegui(c.proposto, c.cartella, [&](QWidget *w) {
            if (!c.digitato.isEmpty()) {
                auto *campo = Figlio<QLineEdit>(w, "fileNameEdit");
                // Selecting everything makes the first key replace the proposed name; otherwise
                // the typed text would be added to it.
                campo->selectAll();
                QTest::keyClicks(campo, c.digitato);
            }
            Ok(w);
        });
        EXPECT_TRUE(e.accettato);
        EXPECT_EQ(e.mostrato, c.mostrato);
        EXPECT_EQ(e.nome, c.risultato);
        // Esegui passes false and no step touches the box, so true can only come from a box ticked
        // by the dialog itself.
        EXPECT_TRUE(e.visualizza);
    }
}

TEST(DlgSaveAndDisplay, browse_puts_the_chosen_file_in_the_field)
{
    dlgtest::Risponditori risponditori;
    // The canned reply of the file chooser, set before the dialog opens; an empty string stands
    // for a cancelled chooser.
    risponditori.dialoghi.rispostaSalva = QStringLiteral("/elsewhere/chosen.pdf");
    Esito e = Esegui(QStringLiteral("/data/acc/report.pdf"), QStringLiteral("/data/acc"),
                     [](QWidget *w) {
                         QTest::mouseClick(Figlio<QPushButton>(w, "fileNameButton"),
                                           Qt::LeftButton);
                         // Checked before OK is pressed, to show that the choice passes through
                         // the field. The file lies outside the folder, so its full path is shown.
                         EXPECT_EQ(Figlio<QLineEdit>(w, "fileNameEdit")->text(),
                                   QStringLiteral("/elsewhere/chosen.pdf"));
                         Ok(w);
                     });
    // The chooser is offered the full path, although the field shows the name relative to the
    // folder.
    EXPECT_EQ(risponditori.dialoghi.propostoSalva, QStringLiteral("/data/acc/report.pdf"));
    EXPECT_EQ(risponditori.dialoghi.titoloSalva, QStringLiteral("Save file"));
    EXPECT_EQ(risponditori.dialoghi.filtroSalva, QStringLiteral("Pdf (*.pdf )"));
    EXPECT_EQ(e.nome, QStringLiteral("/elsewhere/chosen.pdf"));

    // A cancelled file chooser leaves the field as it was.
    risponditori.dialoghi.rispostaSalva.clear();
    e = Esegui(QStringLiteral("/data/acc/report.pdf"), QStringLiteral("/data/acc"),
               [](QWidget *w) {
                   QTest::mouseClick(Figlio<QPushButton>(w, "fileNameButton"), Qt::LeftButton);
                   Ok(w);
               });
    EXPECT_EQ(e.nome, QStringLiteral("/data/acc/report.pdf"));
}

TEST(DlgSaveAndDisplay, cancel_and_close_reject_and_the_box_is_ticked_each_time)
{
    dlgtest::Risponditori risponditori;
    const QList<std::pair<const char *, std::function<void(QWidget *)>>> uscite = {
        {"Cancel", [](QWidget *w) {
             QTest::mouseClick(korvel::PulsanteConTesto(w, QStringLiteral("Cancel")),
                               Qt::LeftButton);
         }},
        {"Escape", [](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); }},
        {"close button", [](QWidget *w) { w->close(); }},
    };
    for (const auto &[nome, esci] : uscite) {
        SCOPED_TRACE(nome);
        // Unticked and accepted first: the next opening is ticked again.
        Esito e = Esegui(QStringLiteral("a.pdf"), QString(), [](QWidget *w) {
            // Starting from a ticked box, this leaves it unticked, which the false in visualizza
            // below confirms.
            dlgtest::Spunta(Figlio<QCheckBox>(w, "displayAfterSaveCheckBox"));
            Ok(w);
        });
        EXPECT_TRUE(e.accettato);
        EXPECT_FALSE(e.visualizza);
        // A different name from the first run, so a result left over from that run could not pass
        // for this one.
        e = Esegui(QStringLiteral("b.pdf"), QString(), esci);
        EXPECT_TRUE(e.spuntatoAllApertura);
        EXPECT_FALSE(e.accettato);
        EXPECT_EQ(e.nome, QStringLiteral("b.pdf"));
    }
}

TEST(DlgSaveAndDisplay, the_form_has_its_names_and_texts)
{
    DlgSaveAndDisplay dialogo(QStringLiteral("x.pdf"), QString(), QString());
    EXPECT_EQ(dialogo.objectName(), QStringLiteral("DlgSaveAndDisplay"));
    EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Save"));
    EXPECT_EQ(Figlio<QCheckBox>(&dialogo, "displayAfterSaveCheckBox")->text(),
              QStringLiteral("Display file immediately"));
    EXPECT_EQ(Figlio<QPushButton>(&dialogo, "fileNameButton")->text(), QStringLiteral("Browse"));
    EXPECT_TRUE(Figlio<QDialogButtonBox>(&dialogo, "buttonBox")->button(QDialogButtonBox::Help));
    // The null answerer cancels: scripts without dialogs write nothing.
    IDialoghiTabelle *prima = IDialoghiTabelle::Get();
    // With no answerer set, Get() must still return an object, as the call below goes straight
    // through it. The earlier answerer is saved first and put back at the end because the setting
    // outlives this test.
    IDialoghiTabelle::Set(nullptr);
    QString nome = QStringLiteral("x.pdf");
    bool visualizza = true;
    EXPECT_FALSE(IDialoghiTabelle::Get()->DlgSaveAndDisplay(nome, visualizza, QString(),
                                                            QString(), nullptr));
    IDialoghiTabelle::Set(prima);
}

} // namespace
