#pragma once

#include "base/services/idialoghitest.h"

// The self-test box of a program that has a display.
class DialoghiTest : public IDialoghiTest
{
public:
    QMessageBox::StandardButton TestFatalError(const QString &testo) override;
    bool EditTestParam(TestParam &param) override;
    // Its settings in the program settings' group "Test".
    bool GetTestCompare(TestCompareScelta &scelta) override;
    void AnalizzaDati(QAbstractItemModel *modello,
                      const QStringList &nomiPredefiniti,
                      const QList<QList<FiltroAnalizzaDati>> &predefiniti) override;
    bool GetApplicaScript(QString &script, QString &cartella) override;
};
