#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace korvel {

// Writes the bytes to the file, replacing it; false when it cannot be opened.
inline bool ScriviFile(const QString &percorso, const QByteArray &dati)
{
    QFile file(percorso);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(dati) == dati.size();
}

} // namespace korvel
