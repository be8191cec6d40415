/*
 * Compares the first eight bytes of a file; one that cannot be opened or is shorter gives false.
 */
#include "base/file/rccfile.h"

#include <QFile>

bool IsRccFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray testa = file.read(8);
    return testa.size() == 8 && testa.startsWith(QByteArray("qres\0\0\0", 7)) && testa.at(7) != 0;
}
