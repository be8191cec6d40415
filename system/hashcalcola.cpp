/*
 * Computes text hashes and a table-driven CRC-32, and maps stored method codes to names and Qt
 * algorithms. HashString turns the text into bytes with BytesUtf16, picks the algorithm with
 * Algoritmo and then chooses the printable form from the same code. The CRC takes a separate path
 * over Latin-1 bytes. Apart from the constant CRC table nothing is shared, so calls do not depend
 * on each other.
 */
#include "system/hashcalcola.h"

#include <QByteArray>
#include <QtEndian>

#include <array>

namespace {

constexpr int kMetodoMassimo = 10;

constexpr std::array<quint32, 256> TabellaCrc32()
{
    std::array<quint32, 256> tabella{};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 c = i;
        // Eight steps push one whole byte through the polynomial. For i = 128 seven shifts leave
        // 1, and the eighth step gives 0xEDB88320.
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? (0xEDB88320u ^ (c >> 1)) : (c >> 1);
        tabella[i] = c;
    }
    return tabella;
}

constexpr std::array<quint32, 256> kTabellaCrc32 = TabellaCrc32();

} // namespace

int HashCalcola::NormalizeMethod(int metodo)
{
    return metodo == MetodoSha3_256 ? MetodoSha3_256 : MetodoSha2_256;
}

bool HashCalcola::IsValidMethod(int metodo, int &valido)
{
    switch (metodo) {
    case 0:
        valido = MetodoMd5;
        return true;
    case MetodoMd5:
    case MetodoSha1:
    case MetodoSha2_256:
    case MetodoSha3_256:
        valido = metodo;
        return true;
    default:
        // Codes such as 5 or 10 fall through here with nothing stored, so the caller must
        // initialise valido before the call.
        if (metodo < 0 || metodo > kMetodoMassimo)
            valido = MetodoDefault;
        return false;
    }
}

QString HashCalcola::GetMethodName(int metodo)
{
    switch (metodo) {
    case 0:
    case MetodoMd5:
        return NomeMd5;
    case MetodoSha1:
        return NomeSha1;
    case MetodoSha2_256:
        return NomeSha2_256;
    case MetodoSha3_256:
        return NomeSha3_256;
    default:
        if (metodo < 0 || metodo > kMetodoMassimo)
            return QString::number(MetodoDefault);
        // A code in range without a name is shown as its number, so 5 gives "5", whereas 11 gives
        // "4".
        return QString::number(metodo);
    }
}

QString HashCalcola::HashString(const QString &testo, int metodo)
{
    if (testo.isEmpty())
        return testo;
    const QByteArray hash = QCryptographicHash::hash(BytesUtf16(testo), Algoritmo(metodo));
    if (metodo == 0 || metodo == MetodoMd5 || metodo == MetodoSha1)
        return QString::fromLatin1(hash.toHex());
    // The 32 bytes of a Sha2-256 hash become 43 characters here; an Md5 hash above becomes 32
    // hexadecimal digits.
    return QString::fromLatin1(hash.toBase64(QByteArray::OmitTrailingEquals));
}

quint32 HashCalcola::Crc32(const QString &testo, quint32 seed)
{
    // A result can seed the next piece of a longer text, but an empty piece returns 0 and not the
    // seed, so it must be skipped when chaining.
    if (testo.isEmpty())
        return 0;
    quint32 h = seed == 0 ? 0xFFFFFFFFu : seed;
    for (const QChar c : testo) {
        // toLatin1 gives 0 above U+00FF.
        const auto b = static_cast<quint8>(c.toLatin1());
        h = (h >> 8) ^ kTabellaCrc32[(h ^ b) & 0xFFu];
    }
    return h;
}

QCryptographicHash::Algorithm HashCalcola::Algoritmo(int metodo)
{
    switch (metodo) {
    case 0:
    case 1:
        return QCryptographicHash::Md5;
    case 2:
        return QCryptographicHash::Sha1;
    case 3:
        return QCryptographicHash::Sha224;
    case 5:
        return QCryptographicHash::Sha384;
    case 6:
        return QCryptographicHash::Sha512;
    case 7:
        return QCryptographicHash::Keccak_224;
    // The Keccak names matter: newer Qt versions give Sha3_256 a different padding, which would
    // change every hash stored under code 8.
    case 8:
        return QCryptographicHash::Keccak_256;
    case 9:
        return QCryptographicHash::Keccak_384;
    case 10:
        return QCryptographicHash::Keccak_512;
    default:
        return QCryptographicHash::Sha256;
    }
}

QByteArray HashCalcola::BytesUtf16(const QString &testo)
{
    // The buffer starts uninitialised; the loop fills it exactly, two bytes for each code unit.
    // The fixed byte order makes hashes equal on every platform: "A" is 41 00.
    QByteArray bytes(testo.size() * 2, Qt::Uninitialized);
    char *p = bytes.data();
    for (const QChar c : testo) {
        qToLittleEndian<quint16>(c.unicode(), p);
        p += 2;
    }
    return bytes;
}
