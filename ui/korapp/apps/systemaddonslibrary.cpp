#include "ui/korapp/apps/systemaddonslibrary.h"

namespace {

QMap<QString, bool> &Catalogo()
{
    static QMap<QString, bool> voci;
    return voci;
}

} // namespace

SystemAddonsLibrary::SystemAddonsLibrary()
    : m_voci(Catalogo())
{}

void SystemAddonsLibrary::SetCatalogo(const QMap<QString, bool> &voci)
{
    Catalogo() = voci;
}
