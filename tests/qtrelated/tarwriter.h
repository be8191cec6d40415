#pragma once

#include <QByteArray>

// Builds tar archives byte by byte, so the reader's tests need no outside tool.
class TarWriter
{
public:
    void AddFile(const QByteArray &name, const QByteArray &data);
    void AddDirectory(const QByteArray &name);
    void AddLink(const QByteArray &name, const QByteArray &target, char type);
    // A GNU long-name entry followed by the file's own header with a cut name.
    void AddLongNameFile(const QByteArray &name, const QByteArray &data);
    // A POSIX ustar entry whose name is split into prefix and name fields.
    void AddPrefixedFile(const QByteArray &prefix, const QByteArray &name, const QByteArray &data);
    void AddEntry(const QByteArray &header, const QByteArray &data);

    // The archive with its two end blocks.
    QByteArray Archive() const;

    static QByteArray Header(const QByteArray &name,
                             qint64 size,
                             char type,
                             const QByteArray &linkTarget = QByteArray(),
                             const QByteArray &prefix = QByteArray());
    // Writes the header checksum after the header was changed by hand.
    static void Seal(QByteArray &header);
    static QByteArray Gzip(const QByteArray &data);

private:
    QByteArray m_bytes;
};

bool WriteBytes(const QString &path, const QByteArray &bytes);
