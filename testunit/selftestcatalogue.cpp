/*
 * Keeps the registered test classes in one list for the whole process, with at most one entry per
 * name.
 */
#include "testunit/selftestcatalogue.h"

namespace {
QList<SelfTestCatalogue::Voce> &Catalogo()
{
    // Built on first use, so registration also works from static initialisers.
    static QList<SelfTestCatalogue::Voce> voci;
    return voci;
}
} // namespace

void SelfTestCatalogue::Register(const QString &name,
                                 const QString &suite,
                                 const Fabbrica &factory,
                                 Esecuzione esecuzione)
{
    for (Voce &voce : Catalogo()) {
        if (voce.name == name) {
            voce = Voce{name, suite, factory, esecuzione};
            return;
        }
    }
    Catalogo().append(Voce{name, suite, factory, esecuzione});
}

void SelfTestCatalogue::Unregister(const QString &name)
{
    QList<Voce> &voci = Catalogo();
    // Backwards, because a removal shifts only entries already visited.
    for (int i = voci.size() - 1; i >= 0; --i)
        if (voci.at(i).name == name)
            voci.removeAt(i);
}

QList<SelfTestCatalogue::Voce> SelfTestCatalogue::Entries()
{
    // Returned by value: later registrations do not alter the caller's list.
    return Catalogo();
}
