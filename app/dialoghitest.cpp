#include "app/dialoghitest.h"

QMessageBox::StandardButton DialoghiTest::TestFatalError(const QString &testo)
{
    return QMessageBox::critical(nullptr, QStringLiteral("Test fatal error"), testo,
                                 QMessageBox::Abort | QMessageBox::Ignore, QMessageBox::Ignore);
}
