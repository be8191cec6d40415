#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QByteArray;

// Reads files out of a tar archive, plain or gzip-compressed, without unpacking it.
// The archive is read sequentially through zlib's gzip stream, which passes plain
// data through unchanged. Open() indexes the regular-file entries; ReadEntry() and
// ExtractEntry() read a plain archive in place; in a compressed one they go on
// from where the last read stopped, rewind only to go back and keep the entries
// they pass over (up to 32 MB), so reading every entry in any order is one pass.
class QtTarArchive
{
public:
    explicit QtTarArchive(const QString &path);
    ~QtTarArchive();

    QtTarArchive(const QtTarArchive &) = delete;
    QtTarArchive &operator=(const QtTarArchive &) = delete;

    Q_REQUIRED_RESULT bool Open();
    void Close();

    QString Path() const { return m_path; }
    int EntryCount() const;
    // Names sorted ascending by plain text comparison.
    QStringList GetEntryList() const;

    // 512-byte blocks read from the file since Open, the index included.
    qint64 BlocksRead() const;

    // A name not stored as given is looked up with "\" taken as "/". On
    // failure the array is left empty.
    Q_REQUIRED_RESULT bool ReadEntry(const QString &name, QByteArray &data);
    // Writes the entry below targetFolder, keeping its relative folders. Names that
    // would leave the folder ("..", absolute paths, drive letters) are refused. The
    // file appears under its name only when all its data was read and written.
    Q_REQUIRED_RESULT bool ExtractEntry(const QString &name, const QString &targetFolder);

    QString ErrorString() const { return m_error; }

    // Value of an octal header field of the given length: blanks are skipped, a NUL
    // ends the field; -1 for any other character or a value that does not fit.
    static qint64 LeggiOttale(const char *bytes, int length);

private:
    struct Entry;
    struct Private;

    bool BuildIndex();
    bool ReadBlocks(char *buffer, int blocks);
    bool ReadBlocksAt(char *buffer, int blocks, qint64 offset);
    bool SeekBlock(qint64 block);
    bool SkipBytes(qint64 bytes);
    bool DrainCompressedTail();
    bool CopyEntryData(const Entry &entry, const std::function<bool(const char *, int)> &sink);
    const Entry *FindEntry(const QString &name);
    void Rewind();
    QString ZlibError() const;

    QString m_path;
    QString m_error;
    std::unique_ptr<Private> d;
};
