// The rows export and import dialogs, opened through the table dialogs' entries
// with the folder of a double-entry document saved with the file writer.
#include "base/file/defstrutdatiexport.h"
#include "base/document/idialoghitabelle.h"
#include "base/document/korcartella.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korvelplugins/widgettestsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using korvel::GuidaModale;
using D = DefStrutDatiExport;

namespace {

using dlgtest::Figlio;
using dlgtest::Spunta;

// Holds the saved document, the prepared answers to file questions and the folder passed to the
// dialogs as their base.
class DatiTab : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body, so no dialog opens on a document that failed
        // to build.
        ASSERT_TRUE(doc.IsValido()) << doc.Messaggi().join('\n').toStdString();
        risponditori = std::make_unique<dlgtest::Risponditori>();
        base = QFileInfo(doc.amb.Percorso(QStringLiteral("widgets.ac2"))).absolutePath();
    }

    // The export (or import) entry with the step, which presses OK or Cancel.
    bool
    Apri(D &record, bool importa, const std::function<void(QWidget *)> &passo, const char *pulsante)
    {
        // The step has to be in place before the entry is called, because the entry returns its
        // result only once the dialog has been closed by the button pressed here.
        dlgtest::GuidaDifferita guida({[&](QWidget *m) {
            passo(m);
            korvel::PulsanteConTesto(m, QLatin1String(pulsante))->click();
        }});
        IDialoghiTabelle *d = IDialoghiTabelle::Get();
        const bool ok = importa ? d->DatiTabImport(record, base, nullptr)
                                : d->DatiTabExport(record, base, nullptr);
        // Checks made inside a step would be skipped silently if it never ran, so exactly one run
        // is required.
        EXPECT_EQ(guida.Eseguiti(), 1);
        return ok;
    }

    // Declared before risponditori, so it is destroyed after it.
    widgettest::DocumentoWidget doc;
    std::unique_ptr<dlgtest::Risponditori> risponditori;
    QString base;
};

TEST_F(DatiTab, the_format_is_shown_by_its_name_and_an_unknown_one_as_the_first)
{
    struct Caso
    {
        int formato;
        QString mostrato;
        int salvato;
    };
    // Formats 0 and 9 have no entry in the list: they show as Text, and OK alone rewrites them to
    // 1. The valid values 1, 2 and 3 come back unchanged.
    const Caso casi[] = {
        {2, "Ascii", 2}, {0, "Text", 1}, {3, "Csv", 3}, {1, "Text", 1}, {9, "Text", 1}};
    for (bool importa : {false, true}) {
        for (const Caso &caso : casi) {
            // Adding 10 tells the dialogs apart in a failure message: 3 is format 3 in export, 13
            // the same format in import.
            SCOPED_TRACE(caso.formato + 10 * importa);
            D record;
            record.formato = caso.formato;
            QString mostrato;
            // Fresh for each case, since the step appends to it and the comparison expects exactly
            // three entries.
            QStringList voci;
            ASSERT_TRUE(Apri(
                record,
                importa,
                [&](QWidget *m) {
                    auto *combo = Figlio<QComboBox>(m, "formatComboBox");
                    mostrato = combo->currentText();
                    for (int i = 0; i < combo->count(); ++i)
                        voci << combo->itemText(i);
                },
                "OK"));
            EXPECT_EQ(mostrato, caso.mostrato);
            EXPECT_EQ(voci, (QStringList{"Text", "Ascii", "Csv"}));
            EXPECT_EQ(record.formato, caso.salvato);
        }
    }
}

TEST_F(DatiTab, export_browse_proposes_the_name_with_the_format_extension_in_the_base_folder)
{
    struct Caso
    {
        QString risposta;
        QString mostrato;
    };
    // A chosen path under the base folder is shown and stored relative to it, one outside stays
    // absolute, and an empty answer keeps the name already there, even though the format has
    // changed to Csv.
    const Caso casi[] = {
        {base + "/sub/rows.csv", "sub/rows.csv"},
        {"/elsewhere/rows.csv", "/elsewhere/rows.csv"},
        {"", "data.txt"},
    };
    dlgtest::DialoghiProva &d = risponditori->dialoghi;
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.risposta.toStdString());
        D record;
        record.nomeFile = QStringLiteral("data.txt");
        record.formato = D::FORMATO_TESTO;
        d.rispostaSalva = caso.risposta;
        // The responders serve all the cases of the test, so the counter restarts here for the
        // check of one question per case.
        d.domandeFile = 0;
        QString mostrato;
        ASSERT_TRUE(Apri(
            record,
            false,
            [&](QWidget *m) {
                auto *combo = Figlio<QComboBox>(m, "formatComboBox");
                combo->setFocus();
                // The format is changed before browsing because the proposal must follow it:
                // data.txt with Csv selected is proposed as data.csv in the base folder. Two
                // presses go from Text past Ascii.
                QTest::keyClick(combo, Qt::Key_Down);
                QTest::keyClick(combo, Qt::Key_Down); // Csv
                QTest::mouseClick(Figlio<QPushButton>(m, "fileNameButton"), Qt::LeftButton);
                mostrato = Figlio<QLineEdit>(m, "fileNameEdit")->text();
            },
            "OK"));
        EXPECT_EQ(d.domandeFile, 1);
        EXPECT_EQ(d.propostoSalva, base + "/data.csv");
        EXPECT_EQ(d.titoloSalva, QStringLiteral("Export rows to txt"));
        EXPECT_TRUE(d.filtroSalva.startsWith("Csv (")) << d.filtroSalva.toStdString();
        EXPECT_EQ(mostrato, caso.mostrato);
        EXPECT_EQ(record.nomeFile, caso.mostrato);
        EXPECT_EQ(record.formato, D::FORMATO_CSV);
    }
}

TEST_F(DatiTab, selected_rows_only_is_offered_only_with_a_selection)
{
    for (bool selezione : {false, true}) {
        D record;
        record.soloSelezione = selezione;
        // Starts as the opposite of the expected value, so the check after the dialog passes only
        // if the step has really read the box.
        bool abilitata = !selezione;
        ASSERT_TRUE(Apri(
            record,
            false,
            [&](QWidget *m) {
                auto *box = Figlio<QCheckBox>(m, "selectionOnlyCheckBox");
                abilitata = box->isEnabled();
                EXPECT_EQ(box->isChecked(), selezione);
            },
            "OK"));
        EXPECT_EQ(abilitata, selezione);
        EXPECT_EQ(record.soloSelezione, selezione);
    }
}

TEST_F(DatiTab, import_from_clipboard_disables_the_file_at_once_and_still_stores_its_name)
{
    D record;
    record.nomeFile = QStringLiteral("in.txt");
    record.daAppunti = false;
    QList<bool> stati;
    ASSERT_TRUE(Apri(
        record,
        true,
        [&](QWidget *m) {
            auto *nome = Figlio<QLineEdit>(m, "fileNameEdit");
            auto *sfoglia = Figlio<QPushButton>(m, "fileNameButton");
            // With the old name selected, typing replaces it; otherwise the new text would be
            // added to in.txt. It is typed while the edit is still enabled, before the box is
            // ticked.
            nome->selectAll();
            QTest::keyClicks(nome, QStringLiteral("rows.csv"));
            stati << nome->isEnabled() << sfoglia->isEnabled();
            Spunta(Figlio<QCheckBox>(m, "importFromClipboardCheckBox"));
            // Read again in the same step, before OK, to show that the tick itself disables both
            // widgets.
            stati << nome->isEnabled() << sfoglia->isEnabled();
        },
        "OK"));
    EXPECT_EQ(stati, (QList<bool>{true, true, false, false}));
    EXPECT_TRUE(record.daAppunti);
    // The name typed before the tick is stored although its edit was disabled when OK was pressed.
    EXPECT_EQ(record.nomeFile, QStringLiteral("rows.csv"));

    // Opened with the clipboard on, the file stays off until it is unticked.
    bool abilitato = true;
    // Reuses the record, whose daAppunti is now true, so this dialog opens with the box ticked and
    // Spunta clears it.
    Apri(
        record,
        true,
        [&](QWidget *m) {
            abilitato = Figlio<QLineEdit>(m, "fileNameEdit")->isEnabled();
            Spunta(Figlio<QCheckBox>(m, "importFromClipboardCheckBox"));
            EXPECT_TRUE(Figlio<QPushButton>(m, "fileNameButton")->isEnabled());
        },
        "Cancel");
    EXPECT_FALSE(abilitato);
}

TEST_F(DatiTab, cancel_leaves_the_record_of_either_dialog_as_it_was)
{
    for (bool importa : {false, true}) {
        SCOPED_TRACE(importa);
        D record;
        record.nomeFile = QStringLiteral("keep.txt");
        record.soloSelezione = true;
        dlgtest::DialoghiProva &d = risponditori->dialoghi;
        // Both answers are set because the loop runs the export and the import dialog through the
        // same step.
        d.rispostaSalva = d.rispostaApri = base + "/other.txt";
        EXPECT_FALSE(Apri(
            record,
            importa,
            [&](QWidget *m) {
                QTest::mouseClick(Figlio<QPushButton>(m, "fileNameButton"), Qt::LeftButton);
                // Shows that browsing did change the dialog, as base/other.txt appears relative to
                // the base; without this, an unchanged record would prove little.
                EXPECT_EQ(Figlio<QLineEdit>(m, "fileNameEdit")->text(),
                          QStringLiteral("other.txt"));
                Spunta(Figlio<QCheckBox>(m, "unicodeCheckBox"));
                Spunta(Figlio<QCheckBox>(m, "columnHeaderCheckBox"));
                auto *combo = Figlio<QComboBox>(m, "formatComboBox");
                // Index 2 is Csv, which differs from the format the record starts with.
                combo->setCurrentIndex(2);
            },
            "Cancel"));
        EXPECT_EQ(record.nomeFile, QStringLiteral("keep.txt"));
        // The test never sets utf8, conIntestazione or formato, so these checks rest on the
        // initial values of D. If those defaults change, the expectations here must change too.
        EXPECT_TRUE(record.utf8);
        EXPECT_TRUE(record.conIntestazione);
        EXPECT_EQ(record.formato, D::FORMATO_TESTO);
        EXPECT_TRUE(record.soloSelezione);
    }
}

} // namespace
