/*
 * Packs and unpacks a file header made of little-endian 32-bit fields, a run of reserved bytes and
 * a checksum, followed by padding. Writing refreshes the checksum and then serialises the fields;
 * reading takes just the leading kLunghezzaLetta bytes and accepts them only if the recomputed sum
 * matches. On success both leave the file at kLunghezza, just past the header.
 */
#include "base/file/intestazioneparsec.h"

#include "base/file/tipofileparsec.h"
#include "platform/versionesistema.h"

#include <QByteArray>
#include <QIODevice>
#include <QLocale>
#include <QtEndian>

namespace {

// Seven 4-byte fields fill bytes 0 to 27, so the reserved bytes start at 28 and have to end before
// 68.
constexpr int kOffsetRiservati = 28;
constexpr int kOffset68 = 68;
constexpr int kOffset72 = 72;
constexpr int kOffsetChecksum = 76;

qint32 Int32Da(const QByteArray &dati, int offset)
{
    // The caller must make sure that four bytes exist from offset on; nothing is checked here.
    return qFromLittleEndian<qint32>(reinterpret_cast<const uchar *>(dati.constData() + offset));
}

void Int32In(QByteArray &dati, int offset, qint32 valore)
{
    qToLittleEndian<qint32>(valore, reinterpret_cast<uchar *>(dati.data() + offset));
}

} // namespace

IntestazioneParsec::IntestazioneParsec()
    : versioneSistema(PlatformVersioneSistema::CodiceVersioneWindows())
    , linguaSistema(int(QLocale::system().language()))
{}

qint32 IntestazioneParsec::CalcolaChecksum() const
{
    // Unsigned arithmetic wraps without undefined behaviour; the bits equal the signed sum.
    quint32 somma = quint32(kCostanteChecksum);
    // The checksum field is left out of the sum, so the same method serves to fill it and to
    // verify it.
    for (qint32 v : {tipoGruppo,
                     tipoNumero,
                     tipoVersione,
                     versioneFormato,
                     sottoVersioneFormato,
                     versioneSistema,
                     linguaSistema,
                     riservato68,
                     riservato72})
        somma += quint32(v);
    // The bytes are signed: 0xFF is held as -1 and takes one off the sum.
    for (qint8 b : riservati)
        somma += quint32(qint32(b));
    return qint32(somma);
}

QByteArray IntestazioneParsec::ToByteArray() const
{
    QByteArray dati(kLunghezza, '\0');
    // The order here is the layout in the file; FromByteArray lists the same fields in the same
    // order and must change with it.
    const qint32 campi[] = {tipoGruppo,
                            tipoNumero,
                            tipoVersione,
                            versioneFormato,
                            sottoVersioneFormato,
                            versioneSistema,
                            linguaSistema};
    int offset = 0;
    for (qint32 v : campi) {
        Int32In(dati, offset, v);
        offset += 4;
    }
    for (int i = 0; i < kRiservati; ++i)
        dati[kOffsetRiservati + i] = char(riservati[size_t(i)]);
    Int32In(dati, kOffset68, riservato68);
    Int32In(dati, kOffset72, riservato72);
    Int32In(dati, kOffsetChecksum, checksum);
    return dati;
}

bool IntestazioneParsec::FromByteArray(const QByteArray &dati)
{
    if (dati.size() < kLunghezzaLetta)
        return false;
    // Read into a separate object, so refused data leaves this one as it was.
    IntestazioneParsec letta;
    qint32 *campi[] = {&letta.tipoGruppo,
                       &letta.tipoNumero,
                       &letta.tipoVersione,
                       &letta.versioneFormato,
                       &letta.sottoVersioneFormato,
                       &letta.versioneSistema,
                       &letta.linguaSistema};
    int offset = 0;
    for (qint32 *campo : campi) {
        *campo = Int32Da(dati, offset);
        offset += 4;
    }
    for (int i = 0; i < kRiservati; ++i)
        letta.riservati[size_t(i)] = qint8(dati.at(kOffsetRiservati + i));
    letta.riservato68 = Int32Da(dati, kOffset68);
    letta.riservato72 = Int32Da(dati, kOffset72);
    letta.checksum = Int32Da(dati, kOffsetChecksum);
    if (letta.CalcolaChecksum() != letta.checksum)
        return false;
    *this = letta;
    return true;
}

bool IntestazioneParsec::Scrivi(TipoFileParsec &file)
{
    // Must come before ToByteArray, which copies the stored checksum without computing it.
    checksum = CalcolaChecksum();
    const QByteArray dati = ToByteArray();
    if (!file.Seek(0) || !file.ScriviDati(dati.constData(), dati.size()))
        return false;
    // A sequential device is past the header once it has been written.
    return file.GetDevice()->isSequential() || file.Seek(kLunghezza);
}

bool IntestazioneParsec::Leggi(TipoFileParsec &file)
{
    // A file shorter than the header is refused even though the padding is not read.
    const qint64 dimensione = file.GetDimensioneFile();
    // A negative size means the length is not known, so it cannot be tested here.
    if (dimensione >= 0 && dimensione < kLunghezza)
        return false;
    QByteArray dati;
    if (!file.Seek(0) || !file.LeggiDati(kLunghezzaLetta, dati) || !FromByteArray(dati))
        return false;
    // Past the padding; a sequential device has to read it.
    if (file.GetDimensioneFile() < 0)
        return file.LeggiDati(kLunghezza - kLunghezzaLetta, dati);
    return file.Seek(kLunghezza);
}
