/*
 * Assembles tar archives in memory out of 512-byte blocks. Each Add method builds a header with
 * Header, which ends by calling Seal for the checksum, and passes it with the data to AddEntry,
 * which appends both to m_bytes. Archive returns those bytes with the end blocks added, and Gzip
 * can then compress the result. A header edited by hand must go through Seal again before it is
 * added.
 */
#include "tarwriter.h"

#include <QFile>

#include <zlib.h>

#include <cstring>

namespace {

// A value longer than the field is cut; a shorter one leaves the rest of the field as it was.
void PutField(QByteArray &block, int offset, int length, const QByteArray &value)
{
    std::memcpy(block.data() + offset, value.constData(), size_t(qMin(length, value.size())));
}

void PutOctal(QByteArray &block, int offset, int length, qint64 value)
{
    // length - 1 digits and a NUL, as tar writes them.
    const QByteArray digits = QByteArray::number(value, 8).rightJustified(length - 1, '0');
    // The final NUL is not written here but left over from the zeroed block. A size of 1300 in a
    // 12-byte field becomes "00000002424".
    PutField(block, offset, length, digits);
}

QByteArray Padded(const QByteArray &data)
{
    QByteArray padded = data;
    // 1300 bytes leave a rest of 276, so 236 zeros are added to reach 1536. Empty data and exact
    // multiples of 512 stay unchanged.
    const int rest = data.size() % 512;
    if (rest)
        padded.append(512 - rest, '\0');
    return padded;
}

} // namespace

QByteArray TarWriter::Header(const QByteArray &name,
                             qint64 size,
                             char type,
                             const QByteArray &linkTarget,
                             const QByteArray &prefix)
{
    QByteArray block(512, '\0');
    PutField(block, 0, 100, name);
    PutOctal(block, 100, 8, 0644);
    PutOctal(block, 108, 8, 1000);
    PutOctal(block, 116, 8, 1000);
    PutOctal(block, 124, 12, size);
    // A fixed time keeps the bytes the same on every run.
    PutOctal(block, 136, 12, 1700000000);
    block[156] = type;
    PutField(block, 157, 100, linkTarget);
    PutField(block, 257, 6, QByteArray("ustar", 6));
    PutField(block, 263, 2, "00");
    PutField(block, 345, 155, prefix);
    // Has to come last, since the checksum covers all the fields above.
    Seal(block);
    return block;
}

void TarWriter::Seal(QByteArray &header)
{
    // The sum is defined with its own eight bytes taken as blanks, so sealing twice gives the same
    // result.
    std::memset(header.data() + 148, ' ', 8);
    unsigned sum = 0;
    for (char c : qAsConst(header))
        sum += static_cast<unsigned char>(c);
    // Length 7 gives six digits, and the last two bytes of the field stay blank. The largest
    // possible sum, 512 * 255, is 377000 in octal and fits.
    PutOctal(header, 148, 7, sum);
}

void TarWriter::AddEntry(const QByteArray &header, const QByteArray &data)
{
    // The header states the true size; only the stored data is padded.
    m_bytes += header;
    m_bytes += Padded(data);
}

void TarWriter::AddFile(const QByteArray &name, const QByteArray &data)
{
    AddEntry(Header(name, data.size(), '0'), data);
}

void TarWriter::AddDirectory(const QByteArray &name)
{
    AddEntry(Header(name, 0, '5'), QByteArray());
}

void TarWriter::AddLink(const QByteArray &name, const QByteArray &target, char type)
{
    AddEntry(Header(name, 0, type, target), QByteArray());
}

void TarWriter::AddLongNameFile(const QByteArray &name, const QByteArray &data)
{
    // The ending NUL is part of the data and is counted in its size.
    const QByteArray nameData = name + '\0';
    AddEntry(Header("././@LongLink", nameData.size(), 'L'), nameData);
    AddEntry(Header(name.left(100), data.size(), '0'), data);
}

void TarWriter::AddPrefixedFile(const QByteArray &prefix,
                                const QByteArray &name,
                                const QByteArray &data)
{
    AddEntry(Header(name, data.size(), '0', QByteArray(), prefix), data);
}

QByteArray TarWriter::Archive() const
{
    // The end blocks go into the returned copy only, so more entries can be added afterwards.
    return m_bytes + QByteArray(1024, '\0');
}

QByteArray TarWriter::Gzip(const QByteArray &data)
{
    z_stream stream{};
    // 16 + window bits: gzip wrapper.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // With room for the worst case, a single deflate call with Z_FINISH can write everything. The
    // bound is asked for after the init because it depends on the wrapper and settings chosen
    // there.
    QByteArray out(int(deflateBound(&stream, uLong(data.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(int(stream.total_out));
    deflateEnd(&stream);
    return out;
}

bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Opening with WriteOnly empties an existing file. A short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
