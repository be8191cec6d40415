/*
 * Reads and writes document records over a QIODevice, in a layout of 16-bit units or an older one
 * of bytes, chosen by the format version. Unit records come out of a read-ahead buffer when the
 * device's size is known, so the device may stand further on than the reader; GetPosizione allows
 * for this, and Sincronizza undoes it before a seek, a write or a direct read. Failures go through
 * FallisciDevice or FallisciFormato, which empty the current record and keep an error code and
 * text for the caller.
 */
#include "base/file/tipofileparsec.h"

#include "system/appmsg.h"

#include <QFile>
#include <QFileDevice>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <limits>

namespace {

// Largest single read while the size of the device is unknown: the buffer
// grows only with the bytes actually delivered.
constexpr qint64 kBloccoLettura = 64 * 1024;
// Read-ahead of the record reader: a few system calls and copies instead of
// two device reads per record.
constexpr qint64 kBloccoAnticipo = 256 * 1024;

} // namespace

TipoFileParsec::TipoFileParsec(QIODevice *device)
    : m_device(device)
{
    Collega();
}

TipoFileParsec::TipoFileParsec(const QString &nomeFile)
    : TipoFile(nomeFile)
{}

TipoFileParsec::~TipoFileParsec()
{
    // The device may outlive this object, and the connected lambda uses this.
    QObject::disconnect(m_chiusura);
}

// Ties m_leggibile to the present device: it starts false and falls back to false when the device
// announces its closing.
void TipoFileParsec::Collega()
{
    QObject::disconnect(m_chiusura);
    m_chiusura = QMetaObject::Connection();
    m_leggibile = false;
    if (m_device)
        m_chiusura =
            QObject::connect(m_device, &QIODevice::aboutToClose, [this] { m_leggibile = false; });
}

bool TipoFileParsec::ApriFile(bool scrittura)
{
    // Detached first, so that m_device does not point at the base class's earlier file while that
    // class opens another.
    SetDevice(nullptr);
    if (!TipoFile::ApriFile(scrittura)) {
        m_codiceErrore = TipoFile::GetCodiceErrore();
        m_testoErrore = TipoFile::GetTestoErrore();
        return false;
    }
    SetDevice(scrittura ? static_cast<QIODevice *>(GetDeviceScrittura())
                        : static_cast<QIODevice *>(GetDeviceLettura()));
    return true;
}

bool TipoFileParsec::ChiudiFile()
{
    // The device belongs to the base class only while it is the one it opened.
    const bool proprio = m_device
                         && (m_device == static_cast<QIODevice *>(GetDeviceScrittura())
                             || m_device == static_cast<QIODevice *>(GetDeviceLettura()));
    // Detached before the base class closes the file, because SetDevice may still seek in it. A
    // device set from outside stays attached.
    if (proprio)
        SetDevice(nullptr);
    m_dimensioneFile = 0;
    if (TipoFile::ChiudiFile())
        return true;
    m_codiceErrore = TipoFile::GetCodiceErrore();
    m_testoErrore = TipoFile::GetTestoErrore();
    return false;
}

// Sincronizza has to run while m_device is still the old one: it moves that device back over the
// unread bytes and empties the buffer, so none of them are served as data of the new device.
// Depth, cached size and scrambling start anew; the format version is kept.
void TipoFileParsec::SetDevice(QIODevice *device)
{
    Sincronizza();
    m_device = device;
    Collega();
    m_profonditaScrittura = 0;
    m_dimensioneFile = 0;
    m_scramblingByte = false;
}

// Moves a file's error into this object and clears it at the device, so a second call in a row
// finds none and sets the code back to 0. The failure helpers therefore call it once and then add
// to its result.
void TipoFileParsec::Reset()
{
    if (auto *file = qobject_cast<QFileDevice *>(m_device)) {
        m_codiceErrore = int(file->error());
        m_testoErrore = file->error() == QFileDevice::NoError ? QString() : file->errorString();
        file->unsetError();
    } else {
        // Other devices keep no error state that could tell an old error from a new one.
        m_codiceErrore = 0;
        m_testoErrore.clear();
    }
    SvuotaCorrente();
}

// Also clears m_formatoNonValido, which Reset leaves as it is; the current record and the device's
// own error are not touched.
void TipoFileParsec::ResetErrore()
{
    m_codiceErrore = 0;
    m_testoErrore.clear();
    m_formatoNonValido = false;
}

void TipoFileParsec::SvuotaCorrente()
{
    // Most records of a large list leave no map behind.
    if (!m_campiCorrenti.IsEmpty())
        m_campiCorrenti.Svuota();
    // Points into a read buffer, so it must not survive into the next record.
    m_datiGrezzi = nullptr;
    m_tipoCorrente = 0;
    m_livelloCorrente = 0;
    m_invertitoCorrente = 0;
    m_lunghezzaCorrente = 0;
    m_riservatoCorrente = 0;
}

// Code -1 stands for a failure without a code from the device, such as a null device or one not
// open for the wanted direction.
bool TipoFileParsec::FallisciDevice()
{
    Reset();
    if (m_codiceErrore == 0) {
        m_codiceErrore = -1;
        m_testoErrore = m_device ? m_device->errorString() : QString();
    }
    return false;
}

// An error reported by the device keeps its own text: a read cut short by a disk error shows the
// disk's message, although the format flag is set as well.
bool TipoFileParsec::FallisciFormato()
{
    Reset();
    m_formatoNonValido = true;
    if (m_codiceErrore == 0)
        m_testoErrore = AppMsg(AppMsg::ERR_FILENONVALIDO).GetTextProgramma();
    return false;
}

// With the device at 262144 and 1000 bytes used of a buffer of 262144, the position is 262144 -
// 261144 = 1000.
qint64 TipoFileParsec::GetPosizione() const
{
    return m_device ? m_device->pos() - (m_anticipo.size() - m_inizioAnticipo) : -1;
}

// Moves the device back to the reader's position and drops the read-ahead. A sequential device
// cannot go back, but its size counts as unknown and the read-ahead is not filled for it, so
// nothing is lost.
void TipoFileParsec::Sincronizza()
{
    const int avanti = m_anticipo.size() - m_inizioAnticipo;
    if (avanti > 0 && m_device && !m_device->isSequential())
        m_device->seek(m_device->pos() - avanti);
    m_anticipo.clear();
    m_inizioAnticipo = 0;
}

bool TipoFileParsec::Seek(qint64 posizione)
{
    if (!m_device)
        return false;
    Sincronizza();
    // Compared only after Sincronizza, when pos() is the reader's position again.
    if (m_device->pos() == posizione)
        return true;
    if (m_device->isSequential() || !m_device->seek(posizione))
        return FallisciDevice();
    return true;
}

// In the cached value 0 means not asked yet and -1 unknown; an empty file is simply asked again at
// the next call.
qint64 TipoFileParsec::GetDimensioneFile()
{
    if (m_dimensioneFile == 0 && m_device)
        m_dimensioneFile = m_device->isSequential() ? -1 : m_device->size();
    return m_dimensioneFile;
}

// Delivers exactly n bytes, or fails with dati empty. Zero bytes succeed without a device; a
// negative n returns false without setting an error.
bool TipoFileParsec::LeggiDati(qint64 n, QByteArray &dati)
{
    Sincronizza();
    dati.clear();
    if (n <= 0)
        return n == 0;
    if (!m_device || !m_device->isReadable())
        return FallisciDevice();
    const qint64 dimensione = GetDimensioneFile();
    if (dimensione >= 0) {
        // Known size: refuse what cannot be there before allocating for it.
        if (n > dimensione - m_device->pos() || n > qint64(std::numeric_limits<int>::max()))
            return FallisciFormato();
        dati.resize(int(n));
        if (m_device->read(dati.data(), n) != n) {
            dati.clear();
            return FallisciFormato();
        }
        return true;
    }
    // An empty read counts as a cut file. The loop does not wait, so a sequential device should
    // have its data ready.
    while (dati.size() < n) {
        const qint64 blocco = std::min(kBloccoLettura, n - dati.size());
        const QByteArray parte = m_device->read(blocco);
        if (parte.isEmpty() || dati.size() + parte.size() > std::numeric_limits<int>::max()) {
            dati.clear();
            return FallisciFormato();
        }
        dati.append(parte);
    }
    return true;
}

bool TipoFileParsec::ScriviDati(const char *dati, qint64 n)
{
    // Without this the bytes would land behind the read-ahead instead of at the reader's position.
    Sincronizza();
    if (!m_device || !m_device->isWritable())
        return FallisciDevice();
    if (n <= 0)
        return true;
    const qint64 scritti = m_device->write(dati, n);
    if (scritti == n)
        return true;
    // A write cut short by a full disk or a size limit can leave the device
    // without the system's reason; the rest once more brings it.
    if (auto *file = qobject_cast<QFileDevice *>(m_device)) {
        // The old error is cleared so that FallisciDevice picks up the one of this second attempt.
        // A first result of -1 is taken as 0 bytes written. The call fails even when the rest now
        // goes through.
        file->unsetError();
        if (file->write(dati + qMax<qint64>(scritti, 0), n - qMax<qint64>(scritti, 0)) >= 0)
            file->flush();
    }
    return FallisciDevice();
}

QVector<quint16> TipoFileParsec::CodificaCampi(const ContCampo &campi)
{
    int n = 0;
    const std::unique_ptr<ushort[]> unita = campi.ToUShortArray(n);
    return QVector<quint16>(unita.get(), unita.get() + n);
}

// The map is emptied before decoding and again after a failure, so the caller does not see a
// half-filled one.
bool TipoFileParsec::DecodificaCampi(const quint16 *unita, qint64 n, ContCampo &campi)
{
    campi.Svuota();
    if (n < 0 || n > qint64(std::numeric_limits<int>::max()))
        return false;
    if (!campi.FromUShortArray(unita, int(n))) {
        campi.Svuota();
        return false;
    }
    return true;
}

bool TipoFileParsec::LeggiRecordAltro()
{
    SvuotaCorrente();
    m_leggibile = false;
    if (!m_device || !m_device->isReadable())
        return FallisciDevice();
    // Remembered only while the connection to aboutToClose exists, since that signal is what takes
    // the flag back.
    m_leggibile = bool(m_chiusura);
    return m_versioneFormato >= kVersioneRecordUnita ? LeggiRecordUnita() : LeggiRecordByte();
}

// The branch for a known size reads the device directly without Sincronizza, so it expects an
// empty read-ahead. It resizes m_buffer rather than building a new array, and leaves other cases
// to LeggiDati.
bool TipoFileParsec::LeggiNelBuffer(qint64 n)
{
    const qint64 dimensione = GetDimensioneFile();
    if (n <= 0 || dimensione < 0 || !m_device || !m_device->isReadable())
        return LeggiDati(n, m_buffer);
    if (n > dimensione - m_device->pos() || n > qint64(std::numeric_limits<int>::max()))
        return FallisciFormato();
    m_buffer.resize(int(n));
    if (m_device->read(m_buffer.data(), n) != n) {
        m_buffer.clear();
        return FallisciFormato();
    }
    return true;
}

// The returned pointer holds only until the next read, which may move or refill the buffer; take
// what is needed from a header before asking for its payload.
inline const char *TipoFileParsec::LeggiPerRecord(qint64 n)
{
    // Most records lie whole in the read-ahead, which holds bytes only while
    // the device's size is known.
    if (n > 0 && n <= qint64(m_anticipo.size() - m_inizioAnticipo)) {
        const char *p = m_anticipo.constData() + m_inizioAnticipo;
        m_inizioAnticipo += int(n);
        return p;
    }
    return LeggiOltreAnticipo(n);
}

const char *TipoFileParsec::LeggiOltreAnticipo(qint64 n)
{
    // LeggiRecord has checked the device.
    const qint64 dimensione = GetDimensioneFile();
    if (n > 0 && dimensione >= 0)
        return LeggiAnticipato(n, dimensione);
    return LeggiNelBuffer(n) ? m_buffer.constData() : nullptr;
}

// Refills when fewer than n bytes are unread. With 4 left and 10 wanted, 6 are missing: the 4 move
// to the front and up to 256 KB are read behind them, or the rest of the file if that is less.
const char *TipoFileParsec::LeggiAnticipato(qint64 n, qint64 dimensione)
{
    const qint64 disponibili = m_anticipo.size() - m_inizioAnticipo;
    if (n > disponibili) {
        const qint64 mancanti = n - disponibili;
        const qint64 restanti = dimensione - m_device->pos();
        // The tail is shorter than n, and the part to read is at most the larger of n and one
        // block; with n held to half the int range, their sum still fits an int.
        if (mancanti > restanti || n > qint64(std::numeric_limits<int>::max() / 2)) {
            FallisciFormato();
            return nullptr;
        }
        // The unread tail moves to the front; the block is filled behind it.
        m_anticipo.remove(0, m_inizioAnticipo);
        m_inizioAnticipo = 0;
        const qint64 voluti = std::min(std::max(mancanti, kBloccoAnticipo), restanti);
        const int prima = m_anticipo.size();
        m_anticipo.resize(int(prima + voluti));
        const qint64 letti = m_device->read(m_anticipo.data() + prima, voluti);
        // A read shorter than the block is accepted as long as it covers this request; the
        // unfilled end is then cut off.
        if (letti < mancanti) {
            m_anticipo.clear();
            FallisciFormato();
            return nullptr;
        }
        m_anticipo.resize(int(prima + letti));
    }
    const char *p = m_anticipo.constData() + m_inizioAnticipo;
    m_inizioAnticipo += int(n);
    return p;
}

// Header layout, little-endian: type in bytes 0 and 1, signed level in 2, mask flag in 3, length
// in 4 to 7, a reserved field in 8 and 9. The length counts 16-bit units, so 20 means 40 bytes of
// payload.
bool TipoFileParsec::LeggiRecordUnita()
{
    const char *p = LeggiPerRecord(kLunghezzaRecord);
    if (p == nullptr)
        return false;
    m_tipoCorrente = Int16Da(p);
    m_livelloCorrente = qint8(p[2]);
    m_invertitoCorrente = quint8(p[3]);
    m_lunghezzaCorrente = qFromLittleEndian<qint32>(reinterpret_cast<const uchar *>(p + 4));
    m_riservatoCorrente = Int16Da(p + 8);
    // A value other than 0 means these bytes are no valid header, which also catches a reader that
    // has got out of step.
    if (m_riservatoCorrente != 0)
        return FallisciFormato();
    // A negative length is treated like 0: the record ends with its header.
    if (m_lunghezzaCorrente <= 0)
        return true;

    // 64-bit: 2 x length cannot overflow, and the read checks it against the file size.
    const char *b = LeggiPerRecord(2 * qint64(m_lunghezzaCorrente));
    if (b == nullptr)
        return false;
    // Only flag 1 means masked units. The flag is then cleared because the caller gets them
    // unmasked, or gets the mask along with the raw bytes.
    const quint16 maschera = m_invertitoCorrente == 1 ? kMascheraUnita : 0;
    if (m_invertitoCorrente == 1)
        m_invertitoCorrente = 0;
    // Deeper records are handed over undecoded, as bytes in the read buffer with their mask. With
    // m_livelloGrezzi at 3, levels 4 and above stay raw; a negative value turns this off.
    if (m_livelloGrezzi >= 0 && m_livelloCorrente > m_livelloGrezzi) {
        m_datiGrezzi = b;
        m_mascheraGrezzi = maschera;
        return true;
    }
    // The array only grows, and its old contents need no copy because Smaschera fills the units
    // used below.
    if (m_capacitaUnita < m_lunghezzaCorrente) {
        m_unita.reset(new quint16[size_t(m_lunghezzaCorrente)]);
        m_capacitaUnita = m_lunghezzaCorrente;
    }
    quint16 *unita = m_unita.get();
    Smaschera(b, m_lunghezzaCorrente, maschera, unita);
    // Records of this one type and level are checked but not decoded: bad entry headers still
    // fail, while the map stays empty.
    if (m_tipoSoloControllato != 0 && m_tipoCorrente == m_tipoSoloControllato
        && m_livelloCorrente == m_livelloSoloControllato) {
        // The entries' headers, as a decoding checks them.
        for (int pos = 0; pos < m_lunghezzaCorrente;) {
            int colonna = 0;
            quint32 lunghezza = 0;
            if (!ContCampo::LeggiIntestazioneVoce(unita, m_lunghezzaCorrente, pos, colonna, lunghezza))
                return FallisciFormato();
            pos += int(lunghezza);
        }
        m_campiCorrenti.Svuota();
        return true;
    }
    // Into the current map itself: one the caller did not keep (a section
    // start, a row's attributes) lends its memory to the next record.
    if (!DecodificaCampi(unita, m_lunghezzaCorrente, m_campiCorrenti))
        return FallisciFormato();
    return true;
}

// Each pass reads a header and its payload straight from the device; the loop repeats only after a
// control record. The level is stored in 16 bits, of which the low 8 are kept.
bool TipoFileParsec::LeggiRecordByte()
{
    forever {
        QByteArray intestazione;
        if (!LeggiDati(kLunghezzaRecordByte, intestazione))
            return false;
        const char *p = intestazione.constData();
        m_tipoCorrente = Int16Da(p);
        m_livelloCorrente = qint8(Int16Da(p + 2));
        m_invertitoCorrente = 0;
        // Unsigned: payloads of the byte form may exceed 32767 bytes.
        const quint16 lunghezza = Int16Da(p + 4);
        m_lunghezzaCorrente = lunghezza;
        m_riservatoCorrente = Int16Da(p + 6);
        if (m_riservatoCorrente != 0)
            return FallisciFormato();
        QByteArray payload;
        if (!LeggiDati(lunghezza, payload))
            return false;
        if (m_tipoCorrente == kTipoScramblingOn || m_tipoCorrente == kTipoScramblingOff) {
            // Control records never reach the caller; any payload they carry is skipped.
            m_scramblingByte = m_tipoCorrente == kTipoScramblingOn;
            // The new state holds for the following records until another control record or
            // SetDevice changes it.
            continue;
        }
        if (m_scramblingByte) {
            // Only payloads are scrambled, headers are plain; XOR with the same byte restores the
            // original.
            for (char &c : payload)
                c = char(quint8(c) ^ kMascheraByte);
        }
        ContCampo campi;
        campi.FromByteArray(payload);
        m_campiCorrenti = std::move(campi);
        return true;
    }
}

// Counterpart of the header decoding in LeggiRecordUnita. The level is the current writing depth;
// the reader takes that byte as signed, so depths 0 to 127 come back unchanged. The length is
// given in units, not bytes.
bool TipoFileParsec::ScriviIntestazioneRecord(int tipoRecord, int invertito, qint32 lunghezza)
{
    uchar intestazione[kLunghezzaRecord];
    qToLittleEndian<quint16>(quint16(tipoRecord), intestazione);
    intestazione[2] = uchar(m_profonditaScrittura & 0xFF);
    intestazione[3] = uchar(invertito);
    qToLittleEndian<qint32>(lunghezza, intestazione + 4);
    qToLittleEndian<quint16>(0, intestazione + 8);
    return ScriviDati(reinterpret_cast<const char *>(intestazione), kLunghezzaRecord);
}

// Units are written masked with flag 1, which tells the reader to unmask them: 3 units give a
// length of 3 and 6 payload bytes. A map that encodes to nothing becomes a bare header with flag
// 0.
bool TipoFileParsec::ScriviRecord(const ContCampo &campi, int tipoRecord)
{
    const QVector<quint16> unita = CodificaCampi(campi);
    const int n = unita.size();
    if (n == 0)
        return ScriviRecordVuoto(tipoRecord);
    QByteArray payload(2 * n, Qt::Uninitialized);
    uchar *b = reinterpret_cast<uchar *>(payload.data());
    for (int i = 0; i < n; ++i)
        qToLittleEndian<quint16>(unita[i] ^ kMascheraUnita, b + 2 * i);
    return ScriviIntestazioneRecord(tipoRecord, 1, n)
           && ScriviDati(payload.constData(), payload.size());
}

bool TipoFileParsec::ScriviRecordVuoto(int tipoRecord)
{
    return ScriviIntestazioneRecord(tipoRecord, 0, 0);
}

// The start record carries its own type number as text, so type 12 stores "12". The writing depth
// is not changed here.
bool TipoFileParsec::ScriviInizioSezione(int tipoRecord)
{
    ContCampo campi;
    campi.SetValore(kChiaveInizioSezione, QString::number(tipoRecord));
    return ScriviRecord(campi, tipoRecord);
}
