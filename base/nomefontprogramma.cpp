#include "base/nomefontprogramma.h"

namespace {
QString &Famiglia()
{
    static QString famiglia;
    return famiglia;
}
} // namespace

QString NomeFontProgramma()
{
    const QString &famiglia = Famiglia();
    return famiglia.isEmpty() ? QStringLiteral("Arial") : famiglia;
}

void SetNomeFontProgramma(const QString &famiglia)
{
    Famiglia() = famiglia;
}
