#pragma once

#include <QCryptographicHash>
#include <QLatin1String>
#include <QString>

class QByteArray;

// Hash methods of documents and rows, identified by the codes of Qt 5.8's
// QCryptographicHash::Algorithm (0 Md4 is taken as Md5), and their printable
// forms.
class HashCalcola
{
public:
    HashCalcola() = delete;

    enum Metodo {
        MetodoMd5 = 1,
        MetodoSha1 = 2,
        MetodoSha2_256 = 4,
        MetodoSha2_384 = 5,
        MetodoSha3_256 = 8,
        MetodoSha3_512 = 10,
    };
    static constexpr int MetodoDefault = MetodoSha2_256;

    static constexpr QLatin1String NomeMd5{"Md5", int(sizeof("Md5")) - 1};
    static constexpr QLatin1String NomeSha1{"Sha1", int(sizeof("Sha1")) - 1};
    static constexpr QLatin1String NomeSha2_256{"Sha2-256", int(sizeof("Sha2-256")) - 1};
    static constexpr QLatin1String NomeSha2_384{"Sha2-384", int(sizeof("Sha2-384")) - 1};
    static constexpr QLatin1String NomeSha3_256{"Sha3-256", int(sizeof("Sha3-256")) - 1};
    static constexpr QLatin1String NomeSha3_512{"Sha3-512", int(sizeof("Sha3-512")) - 1};

    // Sha3-256 stays; every other code becomes Sha2-256.
    static int NormalizeMethod(int metodo);
    // True for the supported codes 0, 1, 2, 4 and 8, storing the code (1 for 0)
    // in `valido`. Codes outside 0..10 store the default; the other codes of
    // that range leave `valido` as it was.
    static bool IsValidMethod(int metodo, int &valido);
    static QString GetMethodName(int metodo);

    // Hash of the text's UTF-16 little-endian bytes: hexadecimal for Md5 and
    // Sha1, Base64 without "=" otherwise. An empty text is returned unchanged.
    static QString HashString(const QString &testo, int metodo);
    // Reflected CRC-32 (polynomial 0xEDB88320) of the Latin-1 bytes, started at
    // `seed` (0 means 0xFFFFFFFF), without the final inversion; "" gives 0.
    static quint32 Crc32(const QString &testo, quint32 seed);

    // Qt algorithm of a method code; codes outside 0..10 give Sha2-256.
    // Sha3 codes are Keccak with the original padding, as Qt 5.8 computed them.
    static QCryptographicHash::Algorithm Algoritmo(int metodo);
    // UTF-16 code units, little-endian, 2 bytes a character.
    static QByteArray BytesUtf16(const QString &testo);
};
