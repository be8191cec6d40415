// Feeds arbitrary bytes to the tar reader as a file on disk: opens it, reads
// every entry in name order and again in reverse (the reader keeps its place
// and a cache between reads, so both must agree), and extracts a few entries
// into a scratch folder, which nothing may leave.
#include "qtrelated/qttararchive.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

QTemporaryDir *g_cartella = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    g_cartella = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/tar_fuzz-XXXXXX"));
    return g_cartella->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString percorso = g_cartella->filePath(QStringLiteral("input.tar"));
    {
        QFile file(percorso);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            __builtin_trap();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    QtTarArchive archivio(percorso);
    if (!archivio.Open()) {
        if (archivio.ErrorString().isEmpty())
            __builtin_trap();
        return 0;
    }
    const QStringList nomi = archivio.GetEntryList();
    if (nomi.size() != archivio.EntryCount())
        __builtin_trap();
    QHash<QString, QByteArray> letti;
    for (const QString &nome : nomi) {
        QByteArray dati;
        if (archivio.ReadEntry(nome, dati))
            letti.insert(nome, dati);
        else if (archivio.ErrorString().isEmpty() || !dati.isEmpty())
            __builtin_trap();
    }
    for (auto it = nomi.crbegin(); it != nomi.crend(); ++it) {
        QByteArray dati;
        const bool ok = archivio.ReadEntry(*it, dati);
        if (ok != letti.contains(*it) || (ok && dati != letti.value(*it)))
            __builtin_trap();
    }

    const QString destinazione = g_cartella->filePath(QStringLiteral("out"));
    QDir(destinazione).removeRecursively();
    QDir().mkpath(destinazione);
    for (int i = 0; i < nomi.size() && i < 3; ++i) {
        if (archivio.ExtractEntry(nomi.at(i), destinazione)) {
            // Written where the name says, with the bytes ReadEntry gave.
            QFile scritto(QDir::cleanPath(destinazione + QLatin1Char('/') + nomi.at(i)));
            if (letti.contains(nomi.at(i))
                && (!scritto.open(QIODevice::ReadOnly)
                    || scritto.readAll() != letti.value(nomi.at(i))))
                __builtin_trap();
        }
    }
    // Nothing but the input and the output folder in the scratch folder.
    const QStringList fuori =
        QDir(g_cartella->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    if (fuori != QStringList({QStringLiteral("input.tar"), QStringLiteral("out")}))
        __builtin_trap();
    return 0;
}
