/*
 * Indexes a tar archive once and then copies single entries out of it. Open walks the headers
 * block by block and records where the data of each regular file starts. ReadEntry and
 * ExtractEntry look a name up and hand a sink to CopyEntryData, which takes the bytes from the
 * cache, straight from a plain file, or from the zlib stream. Stream reads keep a running block
 * position, and a failed one is followed by Rewind so that position and stream agree again.
 * Failures leave their text in m_error.
 */
#include "qtrelated/qttararchive.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSaveFile>
#include <QTextCodec>

#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

constexpr int kBlockSize = 512;
// Reads and skips go through a buffer of this many blocks.
constexpr int kChunkBlocks = 128;
// A GNU long name beyond this is taken as a damaged archive, not a name.
constexpr qint64 kMaxLongNameSize = 64 * 1024;
// Largest entry ReadEntry will hold in one QByteArray.
constexpr qint64 kMaxInMemorySize = std::numeric_limits<int>::max() - 2 * kBlockSize;
// Entries of a compressed archive passed over on the way to another one are
// kept up to this many bytes, so reading them later needs no second pass.
constexpr qint64 kCacheBytes = 32 * 1024 * 1024;

// A header field that is filled to its full length has no closing NUL, so the search is bounded
// and the whole length is then taken.
QByteArray FieldBytes(const char *field, int length)
{
    const void *nul = std::memchr(field, 0, size_t(length));
    return QByteArray(field, nul ? int(static_cast<const char *>(nul) - field) : length);
}

QString DecodeName(const QByteArray &bytes)
{
    // Looked up once and used for names without a byte order mark; codecForUtfText picks a UTF
    // codec only when it finds one. The codec is tried under two names, and if Qt has neither,
    // such names are read as Latin-1.
    static QTextCodec *const cp850 = [] {
        QTextCodec *codec = QTextCodec::codecForName("CP 850");
        return codec ? codec : QTextCodec::codecForName("IBM850");
    }();
    QTextCodec *codec = QTextCodec::codecForUtfText(bytes, cp850);
    return codec ? codec->toUnicode(bytes) : QString::fromLatin1(bytes);
}

// The name field, joined to the POSIX ustar prefix field when there is one.
QByteArray HeaderName(const char *block)
{
    QByteArray name = FieldBytes(block, 100);
    // Six bytes are compared, so the NUL after "ustar" counts: GNU headers have a blank there and
    // use the area at 345 for other things. A prefix "a/b" and a name "c.txt" give "a/b/c.txt".
    if (std::memcmp(block + 257, "ustar", 6) == 0 && block[345] != 0)
        name = FieldBytes(block + 345, 155) + '/' + name;
    return name;
}

// Sum of the header bytes with the checksum field counted as blanks; old writers
// summed signed chars, so both sums are accepted.
bool ChecksumMatches(const char *block)
{
    const qint64 stored = QtTarArchive::LeggiOttale(block + 148, 8);
    if (stored < 0)
        return false;
    qint64 unsignedSum = 0;
    qint64 signedSum = 0;
    for (int i = 0; i < kBlockSize; ++i) {
        // The writer computed the sum before it could fill in the field, so the eight checksum
        // bytes count as blanks here too.
        const bool inField = i >= 148 && i < 156;
        unsignedSum += inField ? ' ' : static_cast<unsigned char>(block[i]);
        signedSum += inField ? ' ' : static_cast<signed char>(block[i]);
    }
    return stored == unsignedSum || stored == signedSum;
}

// Rounds up to whole blocks: 0 gives 0, 1 and 512 give 1, 513 gives 2. A size read from the
// 12-digit octal field is below 2^36, so the addition cannot overflow.
qint64 BlocksFor(qint64 size)
{
    return (size + kBlockSize - 1) / kBlockSize;
}

// Relative path of an entry below the target folder, or empty when the name is
// absolute, carries a drive letter or steps up with "..".
QString SafeRelativePath(const QString &name)
{
    if (name.startsWith(QLatin1Char('/'))
        || (name.size() >= 2 && name.at(1) == QLatin1Char(':') && name.at(0).isLetter()))
        return QString();
    QStringList parts;
    // Empty components and "." drop out: "./a//b" becomes "a/b". A name made of nothing else gives
    // an empty path, which the caller refuses like an unsafe one.
    const QStringList components = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &component : components) {
        if (component == QLatin1String(".."))
            return QString();
        if (component != QLatin1String("."))
            parts.append(component);
    }
    return parts.join(QLatin1Char('/'));
}

bool IsInside(const QString &path, const QString &folder)
{
    // The slash is part of the comparison so that "/out2/x" does not count as inside "/out".
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

// Because blocks count from 1, headerBlock is also the number of blocks that lie before the data.
// A header in block 4 means that the data starts at byte 4 * 512 = 2048.
struct QtTarArchive::Entry
{
    qint64 headerBlock; // counted from 1
    qint64 size;
};

// The file is held twice: stream for indexing and for compressed data, file for reading a plain
// archive in place. index finds entries by name, sizeAtBlock lists the same entries in archive
// order for SeekBlock, so both must change together.
struct QtTarArchive::Private
{
    FILE *file = nullptr;
    gzFile stream = nullptr;
    QMap<QString, Entry> index;
    QMap<qint64, qint64> sizeAtBlock; // header block -> size, in archive order
    qint64 position = 0;              // blocks read from the start of the stream
    QHash<qint64, QByteArray> cache;  // header block -> data
    qint64 cachedBytes = 0;
    qint64 blocksRead = 0; // since Open, of the stream or in place
};

QtTarArchive::QtTarArchive(const QString &path)
    : m_path(path)
    , d(std::make_unique<Private>())
{}

// Private holds raw handles that its own destructor does not release, so Close has to. The body
// stands here because unique_ptr needs the complete type to delete it.
QtTarArchive::~QtTarArchive()
{
    Close();
}

bool QtTarArchive::Open()
{
    // Closing a previous stream may set m_error, so the error is cleared after this call, not
    // before.
    Close();
    m_error.clear();
    d->blocksRead = 0;
    d->file = std::fopen(QFile::encodeName(m_path).constData(), "rb");
    if (!d->file) {
        m_error = QStringLiteral("failed to open file '%1'").arg(m_path);
        return false;
    }
    // gzclose closes the descriptor it was given and fclose closes its own, so zlib gets a
    // duplicate. Both share one file offset, which pread in ReadBlocksAt neither uses nor moves.
    const int fd = ::dup(::fileno(d->file));
    d->stream = fd >= 0 ? gzdopen(fd, "rb") : nullptr;
    if (!d->stream) {
        // gzdopen does not take over the descriptor when it fails.
        if (fd >= 0)
            ::close(fd);
        m_error = QStringLiteral("failed to open gzip stream on '%1'").arg(m_path);
        return false;
    }
    return BuildIndex();
}

// The index is kept, so names can still be listed after closing; FindEntry then refuses to hand
// out an entry because stream is null. Calling this twice does no harm, as the handles are set to
// null.
void QtTarArchive::Close()
{
    d->cache.clear();
    d->cachedBytes = 0;
    d->position = 0;
    bool failed = false;
    if (d->stream) {
        // A stream that stopped on damaged data reports it again on close.
        gzclearerr(d->stream);
        failed = gzclose(d->stream) != Z_OK;
        d->stream = nullptr;
    }
    if (d->file) {
        // fclose comes first in the expression so that it runs even when gzclose has already
        // failed.
        failed = std::fclose(d->file) != 0 || failed;
        d->file = nullptr;
    }
    if (failed)
        m_error = QStringLiteral("failed to close file");
}

qint64 QtTarArchive::BlocksRead() const
{
    return d->blocksRead;
}

int QtTarArchive::EntryCount() const
{
    return d->index.size();
}

QStringList QtTarArchive::GetEntryList() const
{
    return d->index.keys();
}

qint64 QtTarArchive::LeggiOttale(const char *bytes, int length)
{
    qint64 value = 0;
    for (int i = 0; i < length; ++i) {
        const char c = bytes[i];
        if (c == 0)
            break;
        if (c == ' ')
            continue;
        // The limit is tested before multiplying: a value of at most max / 8 can still take one
        // more octal digit. "00000001274" gives 700. A size in the binary form, whose first byte
        // has the high bit set, ends here as -1.
        if (c < '0' || c > '7' || value > (std::numeric_limits<qint64>::max() >> 3))
            return -1;
        value = value * 8 + (c - '0');
    }
    return value;
}

QString QtTarArchive::ZlibError() const
{
    int code = Z_OK;
    const char *text = gzerror(d->stream, &code);
    return QString::fromLocal8Bit(text ? text : "");
}

void QtTarArchive::Rewind()
{
    // gzrewind refuses a stream that is in an error state, so the error is cleared first.
    // blocksRead is left alone: blocks that are read again count again.
    gzclearerr(d->stream);
    gzrewind(d->stream);
    d->position = 0;
}

// Reads exactly the given number of blocks or fails. After a short read only whole blocks enter
// the position, which may then lag behind the stream; the callers that see the failure through
// rewind.
bool QtTarArchive::ReadBlocks(char *buffer, int blocks)
{
    const int wanted = blocks * kBlockSize;
    const int got = gzread(d->stream, buffer, unsigned(wanted));
    if (got > 0) {
        d->position += got / kBlockSize;
        d->blocksRead += got / kBlockSize;
    }
    if (got < 0) {
        m_error = ZlibError();
        return false;
    }
    if (got < wanted) {
        m_error = QStringLiteral("invalid block size");
        return false;
    }
    return true;
}

// Passes over whole blocks by reading them, so position and blocksRead stay right. The byte count
// is rounded up: 700 skips two blocks, and remaining goes to -324, which ends the loop.
bool QtTarArchive::SkipBytes(qint64 bytes)
{
    QByteArray buffer(kChunkBlocks * kBlockSize, Qt::Uninitialized);
    while (bytes > 0) {
        const int blocks = int(qMin<qint64>(BlocksFor(bytes), kChunkBlocks));
        if (!ReadBlocks(buffer.data(), blocks))
            return false;
        bytes -= qint64(blocks) * kBlockSize;
    }
    return true;
}

// The index stops at the end-of-archive block; reading a compressed stream to its
// end makes zlib check the length and CRC of everything before it.
bool QtTarArchive::DrainCompressedTail()
{
    // Plain data has no gzip trailer to check. The reads below do not advance position, so the
    // caller has to rewind afterwards.
    if (gzdirect(d->stream))
        return true;
    char buffer[16 * kBlockSize];
    int got = 0;
    while ((got = gzread(d->stream, buffer, sizeof buffer)) > 0) {
    }
    if (got < 0) {
        m_error = ZlibError();
        return false;
    }
    return true;
}

// A plain archive is read in place, without the stream and its buffer.
bool QtTarArchive::ReadBlocksAt(char *buffer, int blocks, qint64 offset)
{
    const qint64 wanted = qint64(blocks) * kBlockSize;
    qint64 got = 0;
    while (got < wanted) {
        // pread may return less than asked for, so the loop goes on from what has arrived. Zero
        // means the end of the file, reported below as an incomplete block.
        const ssize_t n = ::pread(::fileno(d->file), buffer + got, size_t(wanted - got), off_t(offset + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            m_error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        if (n == 0)
            break;
        got += n;
    }
    d->blocksRead += got / kBlockSize;
    if (got < wanted) {
        m_error = QStringLiteral("invalid block size");
        return false;
    }
    return true;
}

// Leaves the compressed stream after the given number of blocks: it reads
// forward, rewinding only to go back, and keeps the data of the entries it
// passes over while the cache has room.
bool QtTarArchive::SeekBlock(qint64 block)
{
    if (block < d->position)
        Rewind();
    // Starts at the first indexed header not yet read. With position 3, target 8 and a 700-byte
    // entry whose header is block 4, one block is skipped, blocks 5 and 6 go into the cache, and
    // the last call skips blocks 7 and 8.
    for (auto it = d->sizeAtBlock.lowerBound(d->position);
         it != d->sizeAtBlock.cend() && it.key() < block;
         ++it) {
        if (!SkipBytes((it.key() - d->position) * kBlockSize))
            return false;
        const qint64 size = it.value();
        // The size is compared with the room left, so an entry that does not fit is only skipped,
        // and a smaller one after it may still be kept. The test also keeps the int conversions
        // below within 32 MB.
        if (size > 0 && size <= kCacheBytes - d->cachedBytes && !d->cache.contains(it.key())) {
            QByteArray data(int(BlocksFor(size) * kBlockSize), Qt::Uninitialized);
            if (!ReadBlocks(data.data(), int(BlocksFor(size))))
                return false;
            data.truncate(int(size));
            d->cache.insert(it.key(), data);
            d->cachedBytes += size;
        } else if (!SkipBytes(BlocksFor(size) * kBlockSize)) {
            return false;
        }
    }
    return SkipBytes((block - d->position) * kBlockSize);
}

// Walks the archive as a state machine, one block per turn. A header with size 700 in block 1
// makes blocks 2 and 3 data (700, then 188 bytes left), so block 4 is the next header. Only a
// header block that starts with a NUL ends the walk with success; a stream that runs out earlier
// is an error.
bool QtTarArchive::BuildIndex()
{
    enum class State { Header, Data, LongName };

    d->index.clear();
    d->sizeAtBlock.clear();
    char block[kBlockSize];
    State state = State::Header;
    qint64 remaining = 0;
    QByteArray longName;
    QString pendingName; // from a GNU long-name entry, for the header that follows
    bool havePendingName = false;

    // An empty text keeps the message that ReadBlocks has already set.
    auto fail = [this](const QString &error) {
        if (!error.isEmpty())
            m_error = error;
        Rewind();
        return false;
    };

    for (qint64 blockNumber = 1;; ++blockNumber) {
        if (!ReadBlocks(block, 1))
            return fail(QString());
        switch (state) {
        case State::Header: {
            if (block[0] == 0) {
                const bool intact = DrainCompressedTail();
                Rewind();
                return intact;
            }
            if (!ChecksumMatches(block))
                return fail(QStringLiteral("invalid header checksum"));
            const qint64 size = LeggiOttale(block + 124, 12);
            if (size < 0)
                return fail(QStringLiteral("invalid size field"));
            const char type = block[156];
            if (type == 'L') {
                // The name is collected in memory, hence the upper limit. A size of 0 has no data
                // block, so the LongName state would take the next header for one.
                if (size == 0 || size > kMaxLongNameSize)
                    return fail(QStringLiteral("invalid long name block"));
                longName.clear();
                remaining = size;
                state = State::LongName;
                break;
            }
            // Old writers mark a regular file with a NUL instead of '0'.
            if (type == '0' || type == 0) {
                const QString name = havePendingName ? pendingName : DecodeName(HeaderName(block));
                // A later entry of the same name replaces the earlier one. The old block leaves
                // sizeAtBlock as well, or SeekBlock would cache data that no name leads to.
                const auto old = d->index.constFind(name);
                if (old != d->index.constEnd())
                    d->sizeAtBlock.remove(old->headerBlock);
                d->index.insert(name, Entry{blockNumber, size});
                d->sizeAtBlock.insert(blockNumber, size);
            }
            // Directories, links, extended headers and other kinds are passed over
            // together with whatever data they carry.
            havePendingName = false;
            remaining = size;
            // An empty entry has no data block: the next block is already a header.
            state = remaining > 0 ? State::Data : State::Header;
            break;
        }
        case State::LongName: {
            const int used = int(qMin<qint64>(remaining, kBlockSize));
            longName.append(block, used);
            remaining -= used;
            if (remaining == 0) {
                // The stored name usually ends with a NUL, which is cut off here.
                const QByteArray bytes = FieldBytes(longName.constData(), longName.size());
                if (bytes.isEmpty())
                    return fail(QStringLiteral("invalid long name block"));
                pendingName = DecodeName(bytes);
                // Holds for the next header only, of whatever kind: a directory uses it up too, so
                // its long name cannot land on a later file.
                havePendingName = true;
                state = State::Header;
            }
            break;
        }
        case State::Data:
            remaining -= qMin<qint64>(remaining, kBlockSize);
            if (remaining == 0)
                state = State::Header;
            break;
        }
    }
}

// Returns a pointer into the index, valid until the next Open rebuilds it, or null with m_error
// set.
const QtTarArchive::Entry *QtTarArchive::FindEntry(const QString &name)
{
    if (name.isEmpty()) {
        m_error = QStringLiteral("invalid or empty file name");
        return nullptr;
    }
    // The stored name first: a tar name may hold a backslash of its own.
    auto it = d->index.constFind(name);
    if (it == d->index.constEnd()) {
        QString key = name;
        key.replace(QLatin1Char('\\'), QLatin1Char('/'));
        it = d->index.constFind(key);
    }
    if (it == d->index.constEnd()) {
        m_error = QStringLiteral("entry '%1' not found in archive").arg(name);
        return nullptr;
    }
    if (!d->stream) {
        m_error = QStringLiteral("archive '%1' is not open").arg(m_path);
        return nullptr;
    }
    return &it.value();
}

// Passes the entry's data to sink in order, in pieces of up to 64 KB, or in a single piece when it
// comes from the cache. A sink that returns false stops the copy without setting m_error, so it
// has to report its own reason. For an empty entry sink is not called at all.
bool QtTarArchive::CopyEntryData(const Entry &entry,
                                 const std::function<bool(const char *, int)> &sink)
{
    const auto cached = d->cache.find(entry.headerBlock);
    if (cached != d->cache.end()) {
        // Taken out: entries are mostly read once.
        const QByteArray data = cached.value();
        d->cachedBytes -= data.size();
        d->cache.erase(cached);
        return sink(data.constData(), data.size());
    }
    const bool direct = gzdirect(d->stream);
    qint64 offset = entry.headerBlock * kBlockSize;
    bool ok = direct || SeekBlock(entry.headerBlock);
    QByteArray buffer(kChunkBlocks * kBlockSize, Qt::Uninitialized);
    qint64 remaining = entry.size;
    while (ok && remaining > 0) {
        const int blocks = int(qMin<qint64>(BlocksFor(remaining), kChunkBlocks));
        ok = direct ? ReadBlocksAt(buffer.data(), blocks, offset)
                    : ReadBlocks(buffer.data(), blocks);
        offset += qint64(blocks) * kBlockSize;
        if (ok) {
            // The last block is padded: for 700 bytes two blocks are read, but only 700 bytes are
            // passed on.
            const int used = int(qMin<qint64>(remaining, qint64(blocks) * kBlockSize));
            ok = sink(buffer.constData(), used);
            remaining -= used;
        }
    }
    // A copy that stopped halfway may leave position out of step with the stream; starting over
    // makes the next read reliable.
    if (!ok)
        Rewind();
    return ok;
}

bool QtTarArchive::ReadEntry(const QString &name, QByteArray &data)
{
    data.clear();
    const Entry *entry = FindEntry(name);
    if (!entry)
        return false;
    // Checked before the size is narrowed to int for QByteArray.
    if (entry->size > kMaxInMemorySize) {
        m_error = QStringLiteral("entry '%1' is too large to read into memory").arg(name);
        return false;
    }
    data.reserve(int(entry->size));
    const bool ok = CopyEntryData(*entry, [&data](const char *bytes, int length) {
        data.append(bytes, length);
        return true;
    });
    if (!ok)
        data.clear();
    return ok;
}

// Checks the name, the target folder and the links on the way before any data is copied. The bytes
// go to a QSaveFile, which writes to a temporary file and puts it under the final name only in
// commit.
bool QtTarArchive::ExtractEntry(const QString &name, const QString &targetFolder)
{
    const Entry *entry = FindEntry(name);
    if (!entry)
        return false;
    // Backslashes count as separators here even when the stored name holds them, so that "..\\x"
    // is split and refused like "../x".
    QString key = name;
    key.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString relative = SafeRelativePath(key);
    if (relative.isEmpty()) {
        m_error = QStringLiteral("entry '%1' would be written outside the target folder").arg(name);
        return false;
    }
    // canonicalFilePath resolves links and is empty when the folder does not exist. The resolved
    // form is needed for the comparison with the parent folder below.
    const QString folder = QFileInfo(targetFolder).canonicalFilePath();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        m_error = QStringLiteral("target folder '%1' does not exist").arg(targetFolder);
        return false;
    }
    const QString filePath = folder + QLatin1Char('/') + relative;
    const QString parent = QFileInfo(filePath).absolutePath();
    if (!QDir().mkpath(parent)) {
        m_error = QStringLiteral("failed to create folder '%1'").arg(parent);
        return false;
    }
    // Folders or files already in the target that link elsewhere must not carry
    // the entry out of it.
    const QFileInfo fileInfo(filePath);
    if (!IsInside(QFileInfo(parent).canonicalFilePath(), folder) || fileInfo.isSymLink()) {
        m_error = QStringLiteral("entry '%1' would be written outside the target folder").arg(name);
        return false;
    }
    if (fileInfo.isDir()) {
        m_error = QStringLiteral("failed to write file '%1': a folder has that name").arg(filePath);
        return false;
    }

    QSaveFile out(filePath);
    if (!out.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("failed to write file '%1': %2").arg(filePath, out.errorString());
        return false;
    }
    bool writeFailed = false;
    const bool ok = CopyEntryData(*entry, [&](const char *bytes, int length) {
        writeFailed = out.write(bytes, length) != length;
        return !writeFailed;
    });
    // Only a failed write gets this text; after a failed read the message set by the read
    // functions stays.
    if (writeFailed)
        m_error = QStringLiteral("failed to write file '%1': %2").arg(filePath, out.errorString());
    if (!ok) {
        out.cancelWriting();
        return false;
    }
    if (!out.commit()) {
        m_error = QStringLiteral("failed to write file '%1': %2").arg(filePath, out.errorString());
        return false;
    }
    return true;
}
