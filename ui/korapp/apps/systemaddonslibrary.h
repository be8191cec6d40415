#pragma once

#include <QMap>
#include <QString>

// The catalogue of the program's own apps groups, by resource path (":/labels",
// ":/vatswitzerland", ...) with their enabled flag. A library reads the
// catalogue installed when it is made; without one it holds no entry.
class SystemAddonsLibrary
{
public:
    SystemAddonsLibrary();

    bool HasEntry(const QString &percorso) const { return m_voci.contains(percorso); }
    // False for a path without entry.
    bool IsEnabled(const QString &percorso) const { return m_voci.value(percorso, false); }

    // The program's catalogue; an empty map removes it.
    static void SetCatalogo(const QMap<QString, bool> &voci);

private:
    QMap<QString, bool> m_voci;
};
