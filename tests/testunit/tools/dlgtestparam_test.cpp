// The self-test run and compare dialogs, opened through their answerer and
// driven with keys and clicks.
#include "testunit/tools/dlgtestparam.h"

#include "app/dialoghitest.h"
#include "base/services/impostazionibase.h"
#include "system/cdate.h"
#include "system/cprogrversion.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "testunit/testparam.h"
#include "testunit/tools/dlgtestcompare.h"
#include "ui_dlgtestcompare.h"
#include "ui_dlgtestparam.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using korvel::GuidaModale;

// The common start of the proposed run names. The expected texts below add a date, a suffix or
// both to it.
QString Prefisso()
{
    return DlgTestParam::GetTestNamePrefix() + CProgrVersion::GetProgramVersion();
}

// The texts in list order, duplicates included, so a comparison checks order and count as well as
// content.
QStringList Voci(QComboBox *combo)
{
    QStringList voci;
    for (int i = 0; i < combo->count(); ++i)
        voci << combo->itemText(i);
    return voci;
}

// Opens the run dialog through the answerer; the step runs while it is shown.
bool Modifica(TestParam &param, const GuidaModale::Passo &passo)
{
    DialoghiTest dialoghi;
    // The guide must exist before the dialog opens, because EditTestParam does not return until
    // the dialog is closed. The step therefore has to end by closing it.
    GuidaModale guida({passo});
    const bool accettato = dialoghi.EditTestParam(param);
    // Zero steps left proves that the dialog appeared and the step ran. Otherwise the expectations
    // inside the step would be skipped without a failure.
    EXPECT_EQ(guida.Rimasti(), 0);
    return accettato;
}

// The step receives a plain QWidget, so the cast also checks that the modal window is the run
// dialog and not, say, a message box.
DlgTestParam *Dialogo(QWidget *modale)
{
    auto *dialogo = qobject_cast<DlgTestParam *>(modale);
    EXPECT_NE(dialogo, nullptr);
    return dialogo;
}

// Belongs at the end of a step: the click closes the dialog and lets the blocked call return.
void Ok(QDialogButtonBox *pulsanti)
{
    QTest::mouseClick(pulsanti->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

TEST(DlgTestParam, choosing_the_unit_tests_turns_compare_off_and_proposes_their_names)
{
    TestParam param;
    // This name matches none of the proposals, so it shows up as an extra entry at the end of the
    // list.
    param.testName = QStringLiteral("my_run");
    param.compareResults = true;
    EXPECT_TRUE(Modifica(param, [](QWidget *modale) {
        DlgTestParam *d = Dialogo(modale);
        Ui::DlgTestParam *ui = d->GetUi();
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Test"));
        // The first proposals are those of an empty sub-directory, then the record's name.
        EXPECT_EQ(Voci(ui->testNameComboBox).last(), QStringLiteral("my_run"));
        EXPECT_EQ(ui->testNameComboBox->currentText(), QStringLiteral("my_run"));
        EXPECT_TRUE(ui->compareResultsGroupBox->isChecked());

        // Down in the list picks its first entry, "UNITTEST/;".
        ui->inputSubdirectryComboBox->setFocus();
        // The key makes a real choice in the combo, as a user does. Typing the same text is a
        // different case, in which compare is left as it was.
        QTest::keyClick(ui->inputSubdirectryComboBox, Qt::Key_Down);
        EXPECT_EQ(ui->inputSubdirectryComboBox->currentText(), QStringLiteral("UNITTEST/;"));
        EXPECT_FALSE(ui->compareResultsGroupBox->isChecked());
        EXPECT_TRUE(ui->compareOnlyTestedKeysCheckBox->isChecked());
        const QString v = Prefisso();
        const QString oggi = CDate::Oggi();
        // The order is dated name, dated name with "_temp", undated name, bare version, then the
        // record's own name. The case table of the next test relies on the undated name being at
        // index 2.
        EXPECT_EQ(Voci(ui->testNameComboBox),
                  QStringList({v + "_" + oggi + "_unittest",
                               v + "_" + oggi + "_unittest_temp",
                               v + "_unittest",
                               v,
                               QStringLiteral("my_run")}));
        // Choosing an entry also replaces the current name: "my_run" stays in the list but the
        // first proposal is now selected.
        EXPECT_EQ(ui->testNameComboBox->currentText(), v + "_" + oggi + "_unittest");
        Ok(ui->buttonBox);
    }));
    // Checked after the call returns, so these lines test what Ok copied from the widgets into the
    // record.
    EXPECT_EQ(param.testSubdir, QStringLiteral("UNITTEST/;"));
    EXPECT_FALSE(param.compareResults);
    EXPECT_EQ(param.testName, Prefisso() + "_" + CDate::Oggi() + "_unittest");
}

TEST(DlgTestParam, suffixes_of_typed_sub_directories)
{
    const struct
    {
        // The text typed as sub-directory. A COMPLETE_TEST path gives "_complete" whatever follows
        // it, and QUICK_TEST gives "_veloce". Other texts are lower-cased, with "/" inside a path
        // as "-" and ";" between paths as "_": "Tests/Vat" gives "_tests-vat", and "A/;B;" gives
        // "_a_b", its closing separators dropped.
        const char *sottocartella;
        const char *suffisso;
        // The expected state of the tested-keys box: off for the two COMPLETE_TEST cases, on for
        // the other three.
        bool soloProvate;
    } casi[] = {
        {"COMPLETE_TEST", "_complete", false},
        {"COMPLETE_TEST/Vat", "_complete", false},
        {"QUICK_TEST", "_veloce", true},
        {"Tests/Vat", "_tests-vat", true},
        {"A/;B;", "_a_b", true},
    };
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.sottocartella);
        TestParam param;
        param.compareResults = true;
        // False is expected because the step ends with Cancel. Capturing the case by reference is
        // fine, as the step runs before Modifica returns.
        EXPECT_FALSE(Modifica(param, [&caso](QWidget *modale) {
            Ui::DlgTestParam *ui = Dialogo(modale)->GetUi();
            // Starts from the opposite of the expected state, so the later check passes only if
            // the typing really changed the box.
            ui->compareOnlyTestedKeysCheckBox->setChecked(!caso.soloProvate);
            QTest::keyClicks(ui->inputSubdirectryComboBox, QString::fromLatin1(caso.sottocartella));
            // Index 2 is the undated proposal, prefix plus suffix, so no date is needed here.
            EXPECT_EQ(ui->testNameComboBox->itemText(2),
                      Prefisso() + QString::fromLatin1(caso.suffisso));
            EXPECT_EQ(ui->compareOnlyTestedKeysCheckBox->isChecked(), caso.soloProvate);
            // Typing is not choosing: compare stays as it was.
            EXPECT_TRUE(ui->compareResultsGroupBox->isChecked());
            QTest::mouseClick(ui->buttonBox->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        }));
        // Cancel leaves the record.
        EXPECT_TRUE(param.testSubdir.isEmpty());
        // The step did change both widgets, so an empty name here shows that the proposal never
        // reached the record.
        EXPECT_TRUE(param.testName.isEmpty());
    }
}

TEST(DlgTestParam, the_options_box_and_line_keep_the_hidden_option)
{
    TestParam param;
    // The three parts end up in different places: the second ticks the check box, "A" goes to the
    // text line, and the third has no widget here and must survive the edit.
    param.testOptions =
        QStringLiteral("A;DONT_ASK_TO_CONTINUE_IN_CASE_OF_ERRORS;LEAVE_FILES_WITH_ERRORS_OPEN");
    EXPECT_TRUE(Modifica(param, [](QWidget *modale) {
        Ui::DlgTestParam *ui = Dialogo(modale)->GetUi();
        EXPECT_TRUE(ui->optionDontAskToContinueCheckBox->isChecked());
        EXPECT_EQ(ui->optionsLineEdit->text(), QStringLiteral("A"));
        QTest::mouseClick(ui->optionDontAskToContinueCheckBox, Qt::LeftButton);
        // Selecting first makes the typed text replace "A"; without it the old option would remain
        // in the line.
        ui->optionsLineEdit->selectAll();
        QTest::keyClicks(ui->optionsLineEdit, QStringLiteral("B;C"));
        Ok(ui->buttonBox);
    }));
    // The text is rebuilt, not patched: the hidden option comes first, then the line's content.
    // The unticked option is gone.
    EXPECT_EQ(param.testOptions, QStringLiteral("LEAVE_FILES_WITH_ERRORS_OPEN;B;C"));
}

TEST(DlgTestParam, reset_sets_up_a_complete_run)
{
    TestParam param;
    // Reset derives the reference path from this folder: "/data/tests" becomes
    // "/data/tests/results/reference".
    param.testDir = QStringLiteral("/data/tests");
    param.testFilter = QStringLiteral("!TestBigData");
    param.testFilterHistory = QStringList{QStringLiteral("!TestBigData")};
    param.testOptions = QStringLiteral("DONT_ASK_TO_CONTINUE_IN_CASE_OF_ERRORS;X");
    param.compareOnlyTestedKeys = true;
    EXPECT_TRUE(Modifica(param, [](QWidget *modale) {
        Ui::DlgTestParam *ui = Dialogo(modale)->GetUi();
        // The combo offers an empty entry ahead of the history, so a user can go back to no
        // filter.
        EXPECT_EQ(Voci(ui->filtroUnitTestingComboBox),
                  QStringList({QString(), QStringLiteral("!TestBigData")}));
        EXPECT_EQ(ui->filtroUnitTestingComboBox->currentText(), QStringLiteral("!TestBigData"));
        // Reset changes the widgets and leaves the dialog open. The Ok further down is what
        // carries the new values into the record.
        QTest::mouseClick(ui->buttonBox->button(QDialogButtonBox::Reset), Qt::LeftButton);
        EXPECT_TRUE(ui->filtroUnitTestingComboBox->currentText().isEmpty());
        EXPECT_FALSE(ui->optionDontAskToContinueCheckBox->isChecked());
        EXPECT_TRUE(ui->compareResultsGroupBox->isChecked());
        Ok(ui->buttonBox);
    }));
    // The free option "X" is cleared too, not just the one with a check box.
    EXPECT_EQ(param.testOptions, QString());
    EXPECT_TRUE(param.compareResults);
    EXPECT_FALSE(param.compareOnlyTestedKeys);
    EXPECT_EQ(param.compareFile, QStringLiteral("/data/tests/results/reference"));
    EXPECT_TRUE(param.testFilter.isEmpty());
}

TEST(TestParam, options_text)
{
    TestParam param;
    param.testOptions = QStringLiteral("dont_ask_to_continue_in_case_of_errors;X");
    // The lookup ignores case, so the lower-case text counts as the option being set.
    EXPECT_TRUE(param.HasOption(QLatin1String(TestParam::kDontAskToContinue)));
    // Removal is case-sensitive: the lower-case part stays beside the one set.
    param.SetOption(QLatin1String(TestParam::kDontAskToContinue), true);
    EXPECT_EQ(
        param.testOptions,
        QStringLiteral(
            "dont_ask_to_continue_in_case_of_errors;X;DONT_ASK_TO_CONTINUE_IN_CASE_OF_ERRORS"));
    // Takes away the upper-case part just added and leaves the lower-case one, so HasOption would
    // still answer true after this call.
    param.SetOption(QLatin1String(TestParam::kDontAskToContinue), false);
    EXPECT_EQ(param.testOptions, QStringLiteral("dont_ask_to_continue_in_case_of_errors;X"));
    // Leaves the ask option as the sole one: it is found, and nothing else remains. The dialog's
    // Reset button differs, ending with no options.
    param.ResetOptions();
    EXPECT_TRUE(param.HasOption(QLatin1String(TestParam::kDontAskToContinue)));
    EXPECT_TRUE(param.GetOtherOptions().isEmpty());
}

TEST(TestParam, histories_and_settings_round_trip)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString ini = cartella.filePath(QStringLiteral("test.ini"));
    TestParam param;
    // Nine different filters are written, one more than the history holds. With the newest first,
    // F9 to F2 remain and F1 drops out.
    for (int i = 1; i <= 9; ++i) {
        param.testFilter = QStringLiteral("F%1").arg(i);
        // A new QSettings in each round is destroyed at its end, which writes the ini file before
        // the next round opens it.
        QSettings settings(ini, QSettings::IniFormat);
        param.WriteSettings(settings);
    }
    // An empty filter is not recorded; a repeated one moves to the front.
    param.testFilter.clear();
    // The same text as one of the filters, but it must land in the compare history and leave the
    // filter history alone.
    param.compareFile = QStringLiteral("F5");
    param.testDir = QStringLiteral("/data");
    param.testSubdir = QStringLiteral("UNITTEST/;");
    param.testOptions = QStringLiteral("A;B");
    param.testName = QStringLiteral("run");
    param.compareResults = true;
    param.compareGroupMainKeys = true;
    {
        QSettings settings(ini, QSettings::IniFormat);
        // The enclosing scope ends right after this, so the file is complete before the reading
        // object opens it.
        param.WriteSettings(settings);
    }
    // A fresh record, so the values checked below can come only from the file or from the
    // defaults.
    TestParam letto;
    QSettings settings(ini, QSettings::IniFormat);
    letto.ReadSettings(settings);
    EXPECT_EQ(letto.GetTestFilterHistory(),
              QStringList({"F9", "F8", "F7", "F6", "F5", "F4", "F3", "F2"}));
    EXPECT_EQ(letto.GetCompareFilesHistory(), QStringList({"F5"}));
    EXPECT_EQ(letto.testDir, param.testDir);
    EXPECT_EQ(letto.testSubdir, param.testSubdir);
    EXPECT_EQ(letto.testOptions, param.testOptions);
    EXPECT_EQ(letto.testName, param.testName);
    EXPECT_TRUE(letto.compareResults);
    // Never set above, so this checks that a false flag stays false while its two neighbours come
    // back true.
    EXPECT_FALSE(letto.compareOnlyTestedKeys);
    EXPECT_TRUE(letto.compareGroupMainKeys);
    EXPECT_EQ(letto.compareFile, QStringLiteral("F5"));
    EXPECT_TRUE(letto.testFilter.isEmpty());
}

// Clears the test settings group on both sides of each test, since the compare dialog remembers
// its values there and one test's history would leak into the next.
class DlgTestCompareTest : public ::testing::Test
{
protected:
    void SetUp() override { QSettings().remove(Gruppo()); }
    void TearDown() override { QSettings().remove(Gruppo()); }
    static QString Gruppo()
    {
        return ImpostazioniBase::GetChiaveGruppo(ImpostazioniBase::GRUPPO_TEST);
    }
    // Reads the stored value directly, without going through the dialog. A key that was never
    // written gives an invalid QVariant, which the cancel test relies on.
    static QVariant Valore(const QString &chiave)
    {
        return QSettings().value(Gruppo() + QLatin1Char('/') + chiave);
    }
    // Same pattern as Modifica: the guide is set up first, the blocking call follows, and no step
    // may be left over.
    bool Apri(const GuidaModale::Passo &passo)
    {
        DialoghiTest dialoghi;
        GuidaModale guida({passo});
        const bool accettato = dialoghi.GetTestCompare(scelta);
        EXPECT_EQ(guida.Rimasti(), 0);
        return accettato;
    }
    // Filled by Apri and read by the test afterwards, once the dialog is gone.
    TestCompareScelta scelta;
};

TEST_F(DlgTestCompareTest, proposes_the_differences_file_after_the_reference)
{
    {
        // Scoped so that these values are stored before the dialog opens and reads them as its
        // starting state.
        QSettings settings;
        settings.beginGroup(Gruppo());
        settings.setValue(QStringLiteral("CompareFile"), QStringLiteral("C:/runs/Reference_2017"));
        settings.setValue(QStringLiteral("CompareFilesHistory"),
                          QStringList{QStringLiteral("C:/runs/Reference_2017")});
        settings.setValue(QStringLiteral("CompareOnlyTestedKeys"), true);
    }
    EXPECT_TRUE(Apri([](QWidget *modale) {
        auto *d = qobject_cast<DlgTestCompare *>(modale);
        // Inside the lambda a failed assert leaves just the step, not the test.
        ASSERT_NE(d, nullptr);
        Ui::DlgTestCompare *ui = d->GetUi();
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Compare test results"));
        EXPECT_TRUE(ui->compareOnlyTestedInputFilesCheckBox->isChecked());
        QTest::keyClicks(ui->inputDirComboBox, QStringLiteral("/runs/today"));
        // The name is built from the last part of the reference path in lower case:
        // "C:/runs/Reference_2017" gives "test_diff_to_" plus "reference_2017" plus ".txt".
        EXPECT_EQ(ui->outputFileLineEdit->text(),
                  QStringLiteral("test_diff_to_reference_2017.txt"));
        // No value was stored for this option, so the box starts unticked and one click turns it
        // on.
        QTest::mouseClick(ui->groupMainKeysCheckBox, Qt::LeftButton);
        Ok(ui->buttonBox);
    }));
    EXPECT_EQ(scelta.resultDir, QStringLiteral("/runs/today"));
    EXPECT_EQ(scelta.compareDir, QStringLiteral("C:/runs/Reference_2017"));
    EXPECT_EQ(scelta.diffFile, QStringLiteral("test_diff_to_reference_2017.txt"));
    EXPECT_TRUE(scelta.compareOnlyTestedKeys);
    EXPECT_TRUE(scelta.compareGroupMainKeys);
    EXPECT_EQ(Valore(QStringLiteral("ResultFilesHistory")).toStringList(),
              QStringList{QStringLiteral("/runs/today")});
    // The reference was already in the stored history. Using it again must not add a second copy.
    EXPECT_EQ(Valore(QStringLiteral("CompareFilesHistory")).toStringList(),
              QStringList{QStringLiteral("C:/runs/Reference_2017")});
    EXPECT_EQ(Valore(QStringLiteral("DiffFile")).toString(),
              QStringLiteral("test_diff_to_reference_2017.txt"));
    EXPECT_TRUE(Valore(QStringLiteral("CompareGroupMainKeys")).toBool());
}

TEST_F(DlgTestCompareTest, the_output_chooser_takes_a_new_file_relative_to_the_runs_folder)
{
    QTemporaryDir cartella;
    // Creates both levels, because the chosen file is expected relative to "runs", the parent of
    // the results folder.
    ASSERT_TRUE(QDir(cartella.path()).mkpath(QStringLiteral("runs/today")));
    const QString risultati = cartella.filePath(QStringLiteral("runs/today"));
    // This file is never created, so the chooser has to accept a name that does not exist yet.
    const QString nuovo = cartella.filePath(QStringLiteral("runs/nuove_differenze.txt"));
    EXPECT_FALSE(Apri([&](QWidget *modale) {
        auto *d = qobject_cast<DlgTestCompare *>(modale);
        ASSERT_NE(d, nullptr);
        Ui::DlgTestCompare *ui = d->GetUi();
        QTest::keyClicks(ui->inputDirComboBox, risultati);
        // A second guide for the chooser that opens on top of the compare dialog. It has to be
        // ready before the click, which does not return until the chooser closes. Within this
        // lambda its name hides the fixture's member.
        GuidaModale scelta({GuidaModale::ScegliFile(nuovo)});
        QTest::mouseClick(ui->browseOutputFileButton, Qt::LeftButton);
        EXPECT_EQ(scelta.Rimasti(), 0);
        // The chosen path is shortened against "runs", not "runs/today", so the bare file name
        // remains.
        EXPECT_EQ(ui->outputFileLineEdit->text(), QStringLiteral("nuove_differenze.txt"));
        QTest::mouseClick(ui->buttonBox->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    }));
    // Cancel writes no settings.
    EXPECT_FALSE(Valore(QStringLiteral("ResultFile")).isValid());
}

TEST(DlgTestCompare, history_of_five_keeps_an_empty_text)
{
    QStringList lista{"a", "b", "c", "d", "e"};
    DlgTestCompare::AddToHistory(lista, QString());
    // The empty text is stored like any other, unlike the filter history of TestParam, which skips
    // it. The list is already at five, so "e" falls off the end.
    EXPECT_EQ(lista, QStringList({QString(), "a", "b", "c", "d"}));
    DlgTestCompare::AddToHistory(lista, QStringLiteral("c"));
    // A text already in the list is moved, not added: "c" goes from index 3 to the front, the
    // others keep their order and nothing is dropped.
    EXPECT_EQ(lista, QStringList({"c", QString(), "a", "b", "d"}));
}

} // namespace
