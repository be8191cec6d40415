#pragma once

#include "base/services/tipofile.h"
#include "system/contcampo.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QtEndian>

#include <cstring>
#include <memory>

class QIODevice;

// The record layer of the document file: 10-byte record headers (8-byte ones
// below format 310) each followed by a payload that is one field map. All
// integers are little-endian. The handler works on a device: either the file
// it opens by name (ApriFile, committed by ChiudiFile), or one the caller
// owns, opens and hands over.
//
// Every failing read or write takes over the device error (Reset) and returns
// false; a damaged record additionally marks the handler IsFormatoNonValido.
class TipoFileParsec : public TipoFile
{
public:
    // Payload masks: every 16-bit unit (formats 310 and up) or byte (the 8-bit
    // form while switched on by record 900) is stored bit-inverted.
    static constexpr quint16 kMascheraUnita = 0xFFFF;
    static constexpr quint8 kMascheraByte = 0xFF;

    static constexpr int kVersioneFormato = 500;
    // From this format version on: 10-byte record headers and 16-bit payloads.
    static constexpr int kVersioneRecordUnita = 310;
    static constexpr int kLunghezzaRecord = 10;
    static constexpr int kLunghezzaRecordByte = 8;
    static constexpr int kTipoScramblingOn = 900;
    static constexpr int kTipoScramblingOff = 901;
    static constexpr int kChiaveInizioSezione = 9999;

    explicit TipoFileParsec(QIODevice *device = nullptr);
    // Works on the named file once ApriFile has opened it.
    explicit TipoFileParsec(const QString &nomeFile);
    ~TipoFileParsec() override;

    // Sets the write depth to 0, opens the file by name and works on it.
    bool ApriFile(bool scrittura) override;
    // Forgets the known file size, then closes (for writing: commits).
    bool ChiudiFile() override;

    TipoFileParsec(const TipoFileParsec &) = delete;
    TipoFileParsec &operator=(const TipoFileParsec &) = delete;

    // Takes the device to read from or write to (not owned; may be null). Sets
    // the write depth to 0, forgets the known file size and the scrambling state.
    void SetDevice(QIODevice *device);
    QIODevice *GetDevice() const { return m_device; }

    // Takes over the device's error, then clears the current record.
    void Reset() override;
    void ResetErrore();
    int GetCodiceErrore() const { return m_codiceErrore; }
    QString GetTestoErrore() const { return m_testoErrore; }
    // True after a damaged header or record: "Invalid file format".
    bool IsFormatoNonValido() const { return m_formatoNonValido; }

    Q_REQUIRED_RESULT bool LeggiRecord()
    {
        // The records of a large list mostly take the short way, in line.
        return LeggiRecordSemplice() || LeggiRecordAltro();
    }
    Q_REQUIRED_RESULT bool ScriviRecord(const ContCampo &campi, int tipoRecord);
    Q_REQUIRED_RESULT bool ScriviRecordVuoto(int tipoRecord);
    // A record of that type whose map holds {9999: type}.
    Q_REQUIRED_RESULT bool ScriviInizioSezione(int tipoRecord);

    int GetTipoRecord() const { return m_tipoCorrente; }
    int GetLivello() const { return m_livelloCorrente; }
    int GetInvertito() const { return m_invertitoCorrente; }
    int GetLunghezza() const { return m_lunghezzaCorrente; }
    int GetRiservato() const { return m_riservatoCorrente; }
    const ContCampo &GetCampi() const { return m_campiCorrenti; }

    // Records deeper than that level, 16-bit form, keep their payload as
    // stored until the next read: GetCampi() is empty for them, and
    // GetDatiGrezzi() gives the GetLunghezza() units, little-endian, each
    // to be taken XOR GetMascheraGrezzi() (Smaschera). A record without
    // payload gives null. -1 decodes every record.
    void SetGrezziSotto(int livello) { m_livelloGrezzi = livello; }
    const char *GetDatiGrezzi() const { return m_datiGrezzi; }
    quint16 GetMascheraGrezzi() const { return m_mascheraGrezzi; }
    // The units of a payload as stored, in host order and unmasked; verso is
    // dati itself or apart from it.
    static void Smaschera(const char *dati, int unita, quint16 maschera, quint16 *verso)
    {
        int i = 0;
#if defined(__GNUC__) && Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        // Eight units a step, each step read whole before it is written; the
        // last eight, read before any step, written last over the units the
        // steps gave the same values. Fewer: four, then one by one.
        typedef quint16 Otto __attribute__((vector_size(16)));
        if (unita >= 8) {
            Otto ultimi;
            std::memcpy(&ultimi, dati + 2 * (unita - 8), sizeof ultimi);
            ultimi ^= maschera;
            for (; i + 8 <= unita; i += 8) {
                Otto otto;
                std::memcpy(&otto, dati + 2 * i, sizeof otto);
                otto ^= maschera;
                std::memcpy(verso + i, &otto, sizeof otto);
            }
            std::memcpy(verso + (unita - 8), &ultimi, sizeof ultimi);
            return;
        }
        if (i + 4 <= unita) {
            quint64 quattro = 0;
            std::memcpy(&quattro, dati + 2 * i, sizeof quattro);
            quattro ^= quint64(maschera) * 0x0001000100010001ull;
            std::memcpy(verso + i, &quattro, sizeof quattro);
            i += 4;
        }
#endif
        for (; i < unita; ++i)
            verso[i] = qFromLittleEndian<quint16>(reinterpret_cast<const uchar *>(dati) + 2 * i)
                       ^ maschera;
    }
    // Records of that type at that level (a row's section start while its
    // list's rows are read) carry nothing the reader takes: their payload is
    // only checked, and GetCampi() is empty. A type of 0 decodes them.
    void SetCampiSoloControllati(int tipo, int livello)
    {
        m_tipoSoloControllato = tipo;
        m_livelloSoloControllato = livello;
    }
    // A payload decoded apart was damaged: the file is marked as after a
    // damaged record. Returns false.
    bool SegnalaFormatoNonValido() { return FallisciFormato(); }

    int GetProfondita() const { return m_profonditaScrittura; }
    void SetProfondita(int profondita) { m_profonditaScrittura = profondita; }
    void AumentaProfondita() { ++m_profonditaScrittura; }
    void DiminuisciProfondita() { --m_profonditaScrittura; }

    int GetVersioneFormato() const { return m_versioneFormato; }
    void SetVersioneFormato(int versione) { m_versioneFormato = versione; }
    bool IsScramblingByte() const { return m_scramblingByte; }

    // Byte-level access used by the file header.
    qint64 GetPosizione() const;
    bool Seek(qint64 posizione);
    // Size of the open device, fetched once; -1 for a device of unknown size.
    qint64 GetDimensioneFile();
    // Exactly n bytes or false; never allocates more than what the device delivers.
    bool LeggiDati(qint64 n, QByteArray &dati);
    bool ScriviDati(const char *dati, qint64 n);

    // Serialised payload units, unscrambled, host order. Exposed for the tests
    // and the older-format readers.
    static QVector<quint16> CodificaCampi(const ContCampo &campi);
    static bool DecodificaCampi(const quint16 *unita, qint64 n, ContCampo &campi);

private:
    // The common records of a large list read straight from the read-ahead;
    // false, with nothing taken, for any other.
    bool LeggiRecordSemplice();
    // Any record, after LeggiRecordSemplice has left it.
    bool LeggiRecordAltro();
    static quint16 Int16Da(const char *p)
    {
        return qFromLittleEndian<quint16>(reinterpret_cast<const uchar *>(p));
    }
    bool LeggiRecordUnita();
    bool LeggiRecordByte();
    // A damaged record: marks the format invalid and clears the current record.
    bool FallisciFormato();
    bool FallisciDevice();
    void SvuotaCorrente();
    bool ScriviIntestazioneRecord(int tipoRecord, int invertito, qint32 lunghezza);
    // As LeggiDati into m_buffer, whose memory serves record after record.
    bool LeggiNelBuffer(qint64 n);
    // The next n bytes of a record, valid until the next read; null after a
    // failure. A device of known size is read ahead in large blocks.
    const char *LeggiPerRecord(qint64 n);
    // The same for n bytes not all in the read-ahead.
    const char *LeggiOltreAnticipo(qint64 n);
    const char *LeggiAnticipato(qint64 n, qint64 dimensione);
    // Puts the device back at the first byte not yet taken from the read-ahead
    // and drops it, before any other access to the device.
    void Sincronizza();

    // Points the device's closing at m_leggibile.
    void Collega();

    QIODevice *m_device = nullptr;
    // The device was found readable by the last record read the long way
    // and has not been closed since: the records in the read-ahead are taken
    // without asking it again. Its open mode changes in close(), which
    // announces itself, and in open() of a closed device, which the next
    // record read the long way finds.
    bool m_leggibile = false;
    QMetaObject::Connection m_chiusura;
    int m_codiceErrore = 0;
    QString m_testoErrore;
    bool m_formatoNonValido = false;

    quint16 m_tipoCorrente = 0;
    qint8 m_livelloCorrente = 0;
    quint8 m_invertitoCorrente = 0;
    qint32 m_lunghezzaCorrente = 0;
    quint16 m_riservatoCorrente = 0;
    ContCampo m_campiCorrenti;
    QByteArray m_buffer;
    // The payload units of the current record, unscrambled; grows, never filled.
    std::unique_ptr<quint16[]> m_unita;
    int m_capacitaUnita = 0;
    // Bytes read from the device beyond the records taken, from m_inizioAnticipo.
    QByteArray m_anticipo;
    int m_inizioAnticipo = 0;

    int m_profonditaScrittura = 0;
    int m_versioneFormato = kVersioneFormato;
    bool m_scramblingByte = false;
    int m_livelloGrezzi = -1;
    const char *m_datiGrezzi = nullptr;
    quint16 m_mascheraGrezzi = 0;
    int m_tipoSoloControllato = 0;
    int m_livelloSoloControllato = 0;
    qint64 m_dimensioneFile = 0; // 0 = not fetched yet
};

inline bool TipoFileParsec::LeggiRecordSemplice()
{
    // While a large list is read: a record of the 16-bit form lying whole in
    // the read-ahead, whose payload is kept as stored or only checked, read
    // as LeggiRecordUnita reads it. Anything else, a damaged record too, is
    // left to it untouched.
    const qint64 avanti = qint64(m_anticipo.size()) - m_inizioAnticipo;
    if (m_livelloGrezzi < 0 || avanti < kLunghezzaRecord || m_versioneFormato < kVersioneRecordUnita
        || !m_campiCorrenti.IsEmpty())
        return false;
    const char *p = m_anticipo.constData() + m_inizioAnticipo;
    const quint16 tipo = Int16Da(p);
    const qint8 livello = qint8(p[2]);
    const quint8 invertito = quint8(p[3]);
    const qint32 lunghezza = qFromLittleEndian<qint32>(reinterpret_cast<const uchar *>(p + 4));
    if (Int16Da(p + 8) != 0 || lunghezza <= 0 || 2 * qint64(lunghezza) > avanti - kLunghezzaRecord)
        return false;
    const char *b = p + kLunghezzaRecord;
    const quint16 maschera = invertito == 1 ? kMascheraUnita : 0;
    const bool grezzo = livello > m_livelloGrezzi;
    if (!grezzo) {
        if (m_tipoSoloControllato == 0 || tipo != m_tipoSoloControllato
            || livello != m_livelloSoloControllato)
            return false;
        // The entries' headers, unmasked one by one.
        const auto unita = [b, maschera](qint32 i) {
            return quint16(Int16Da(b + 2 * i) ^ maschera);
        };
        for (qint32 pos = 0; pos < lunghezza;) {
            if (lunghezza - pos < 3)
                return false;
            const quint32 testo = quint32(unita(pos + 1)) | (quint32(unita(pos + 2)) << 16);
            pos += 3;
            if (testo > quint32(lunghezza - pos))
                return false;
            pos += qint32(testo);
        }
    }
    if (!m_leggibile)
        return false;
    m_tipoCorrente = tipo;
    m_livelloCorrente = livello;
    m_invertitoCorrente = invertito == 1 ? 0 : invertito;
    m_lunghezzaCorrente = lunghezza;
    m_riservatoCorrente = 0;
    m_datiGrezzi = grezzo ? b : nullptr;
    if (grezzo)
        m_mascheraGrezzi = maschera;
    m_inizioAnticipo += int(kLunghezzaRecord + 2 * qint64(lunghezza));
    return true;
}
