/*
 * Supplies the device tests with images from memory instead of from disk, and with the output of
 * command-line tools for checking written files. A test stores the bytes of SquareImage under a
 * name in MemoryFileProvider, and a device later fetches them by that name through IFileProvider.
 */
#pragma once

#include "base/file/ifileprovider.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

// Serves named byte blocks; "unopenable" names a device that cannot be opened.
class MemoryFileProvider : public IFileProvider
{
public:
    void Add(const QString &name, const QByteArray &bytes) { m_files.insert(name, bytes); }

    QString GetErrorString() override { return m_error; }
    QIODevice *GetDevice(const QString &location) override
    {
        // Tested before the map, so bytes added under this name are never served. The caller gets
        // a device whose open fails, a different case from the null returned for an unknown name.
        if (location == QLatin1String("unopenable"))
            return new QFile(QStringLiteral("/nonexistent/folder/file.png"), this);
        if (!m_files.contains(location)) {
            m_error = QStringLiteral("not found");
            return nullptr;
        }
        // The buffer is handed out unopened, and the provider is its parent, so it must not be
        // used after the provider is gone.
        auto *buffer = new QBuffer(this);
        buffer->setData(m_files.value(location));
        return buffer;
    }
    QString ToLocalFile(const QString &, const QString &) override { return QString(); }

private:
    QMap<QString, QByteArray> m_files;
    QString m_error;
};

// A square of one colour in the format ("PNG", "JPG").
inline QByteArray SquareImage(const QColor &color, const char *format, int side = 20)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Standard output of a command-line tool; empty when it is missing or fails.
inline QString RunTool(const QString &program, const QStringList &arguments, bool *ran = nullptr)
{
    // Cleared first so that each early return reports failure; without this flag a caller cannot
    // tell a failed run from a tool that printed nothing.
    if (ran)
        *ran = false;
    if (QStandardPaths::findExecutable(program).isEmpty())
        return QString();
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    if (ran)
        *ran = true;
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline bool HasTool(const QString &program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}
