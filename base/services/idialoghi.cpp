/*
 * Supplies the shared null answerer and the cancel answers of the questions that a subclass need
 * not override.
 */
#include "base/services/idialoghi.h"

IDialoghi::~IDialoghi() = default;

IDialoghi *IDialoghi::Nullo()
{
    // Built on the first call and shared by all callers, who must not delete it.
    static DialoghiNulli nullo;
    return &nullo;
}

int IDialoghi::questionReplace(const QString &)
{
    return 0;
}

QString IDialoghi::getSaveFileName(const QString &, const QString &, const QString &)
{
    return QString();
}

QString IDialoghi::getOpenFileName(const QString &, const QString &, const QString &)
{
    return QString();
}

QString IDialoghi::getExistingDirectory(const QString &, const QString &)
{
    return QString();
}

QColor IDialoghi::getColor(const QColor &)
{
    return QColor();
}
