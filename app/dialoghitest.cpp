/*
 * Runs the modal dialogs of the self-test tools and copies the answers into the caller's
 * variables. Each method builds its dialog on the stack and blocks until the user closes it. The
 * methods returning bool give false on cancel; GetTestCompare and GetApplicaScript then leave
 * their output arguments untouched. Nothing is kept between calls except the compare choices,
 * which go to the settings.
 */
#include "app/dialoghitest.h"

#include "base/services/impostazionibase.h"
#include "testunit/tools/dlganalizzadati.h"
#include "testunit/tools/dlgapplicascript.h"
#include "testunit/tools/dlgtestcompare.h"
#include "testunit/tools/dlgtestparam.h"

#include <QApplication>
#include <QSettings>

QMessageBox::StandardButton DialoghiTest::TestFatalError(const QString &testo)
{
    // Ignore is the default button, so pressing Enter lets the run go on.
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
    // The dialog opens with the stored choices. They are written back only after it is accepted,
    // so a cancelled dialog leaves the settings as they were.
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

void DialoghiTest::AnalizzaDati(QAbstractItemModel *modello,
                                const QStringList &nomiPredefiniti,
                                const QList<QList<FiltroAnalizzaDati>> &predefiniti)
{
    DlgAnalizzaDati dialogo(modello, QApplication::activeWindow());
    // The shorter list sets the count: three names with two filter lists add two filters, and the
    // third name is dropped.
    for (int i = 0; i < nomiPredefiniti.size() && i < predefiniti.size(); ++i)
        dialogo.AggiungiFiltroPredefinito(nomiPredefiniti.at(i), predefiniti.at(i));
    dialogo.exec();
}

bool DialoghiTest::GetApplicaScript(QString &script, QString &cartella)
{
    DlgApplicaScript dialogo(QApplication::activeWindow());
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    script = dialogo.GetScript();
    cartella = dialogo.GetCartella();
    return true;
}
