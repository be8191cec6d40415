#include "app/dialoghitest.h"

#include "base/services/impostazionibase.h"
#include "testunit/tools/dlgtestcompare.h"
#include "testunit/tools/dlgtestparam.h"

#include <QApplication>
#include <QSettings>

QMessageBox::StandardButton DialoghiTest::TestFatalError(const QString &testo)
{
    return QMessageBox::critical(nullptr,
                                 QStringLiteral("Test fatal error"),
                                 testo,
                                 QMessageBox::Abort | QMessageBox::Ignore,
                                 QMessageBox::Ignore);
}

bool DialoghiTest::EditTestParam(TestParam &param)
{
    DlgTestParam dialogo(param, QApplication::activeWindow());
    // The runner's suites, and the whole run.
    dialogo.SetInputSubdirList({QStringLiteral("UNITTEST/;"),
                                QStringLiteral("GUITEST/;"),
                                QStringLiteral("COMPLETE_TEST"),
                                QStringLiteral("QUICK_TEST")});
    return dialogo.exec() == QDialog::Accepted;
}

bool DialoghiTest::GetTestCompare(TestCompareScelta &scelta)
{
    DlgTestCompare dialogo(QApplication::activeWindow());
    QSettings settings;
    settings.beginGroup(ImpostazioniBase::GetChiaveGruppo(ImpostazioniBase::GRUPPO_TEST));
    dialogo.ReadSettings(settings);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    dialogo.WriteSettings(settings);
    scelta.resultDir = dialogo.GetResultDir();
    scelta.compareDir = dialogo.GetCompareDir();
    scelta.diffFile = dialogo.GetDiffFile();
    scelta.compareOnlyTestedKeys = dialogo.GetCompareOnlyTestedKeys();
    scelta.compareGroupMainKeys = dialogo.GetCompareGroupMainKeys();
    return true;
}
