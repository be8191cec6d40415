#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>

class BloccoFile;
class ContCampo;
class QByteArray;
class QFile;
class QFileDevice;

// A file handler: one file name, at most one read device and one write
// device, the lock held while a document is open on the file, and the last
// device error. Integers are read and written little-endian. Writing goes
// through a file beside the target: the target is replaced only when
// ChiudiFile commits, so a failed or cancelled write leaves the existing file
// as it was. The target's lock is held from ApriFile to the commit and then
// passes to the new file, so that two writers of one file never both succeed.
//
// The static helpers accept "\" and "/" as folder separators and return "/".
class TipoFile
{
public:
    // Payload masks of the document file container: every 16-bit unit (or,
    // in the old byte form, every byte) of a scrambled payload is combined
    // with these by exclusive or.
    static constexpr quint16 MascheraUnita = 0xFFFF;
    static constexpr quint8 MascheraByte = 0xFF;
    static constexpr const char *PrefissoTemporaneo = "kortemp";
    // The error text of a write refused because another holder has the file.
    static constexpr const char *TestoBloccatoDaAltri = "The file is locked by another program";

    explicit TipoFile(const QString &nomeFile = QString());
    // Releases the lock and closes as ChiudiFile does (a pending save file is committed).
    virtual ~TipoFile();
    TipoFile(const TipoFile &) = delete;
    TipoFile &operator=(const TipoFile &) = delete;

    // Commits a write device; false when the commit fails (the target stays untouched).
    virtual bool ChiudiFile();
    // Takes the error of the open device (read device first) and clears it there.
    virtual void Reset();
    // Closes what is open, then opens for reading (releasing the lock) or for
    // writing. Writing is refused onto a symbolic link or a file that is not a
    // regular one, and while another descriptor holds the lock on the target;
    // this handler's own lock on the target serves the write. After a
    // commit the handler holds the lock on the new file; after a failure it
    // holds the lock it had.
    virtual bool ApriFile(bool scrittura);

    // Discards what was written since ApriFile(true); the target is not touched.
    void AnnullaScrittura();

    // Takes over the lock the other handler holds (none when it holds none).
    void PrendiBlocco(TipoFile &altro);

    // Whether a write may replace or create the file: a missing file, or an
    // existing regular file that is not a symbolic link; else false with the reason.
    static bool IsDestinazioneValida(const QString &file, QString *motivo = nullptr);
    // Tests only: writes go through a named file beside the target even
    // where the file system offers unnamed ones.
    static void SetSoloFileConNome(bool soloConNome);
    // Removes what killed saves of this program left beside the file (save
    // files and backup copies): files named after it plus a point and six
    // letters or digits, owned by this user, that no descriptor holds a lock
    // on (a running save holds one). Called before a save of the file makes
    // its own backup copy.
    static void RimuoviTemporaneiAbbandonati(const QString &file);
    // Called with the target's name when a write is complete and holds the
    // target's lock, just before the commit puts it in place (test pauses).
    static void SetAttesaPrimaDelCommit(const std::function<void(const QString &)> &attesa);

    bool ResetErrore();
    int GetCodiceErrore() const { return m_codiceErrore; }
    QString GetTestoErrore() const { return m_testoErrore; }

    // The file name normalised (GetFilePath).
    QString GetNomeFile() const;
    // Refused while a device is open.
    bool SetNomeFile(const QString &nomeFile);
    bool IsAperto() const { return m_lettura || m_scrittura; }

    // Only with no device open, no lock held and an existing file.
    bool BloccaFile();
    bool SbloccaFile();
    bool IsBloccato() const;
    bool EsisteFileCorrente() const;

    // Read device first, else write device; -1 with neither.
    qint64 GetPosizione() const;
    bool Seek(qint64 posizione);

    bool LeggiDati(QByteArray &dati, qint64 n);
    bool LeggiBuffer(void *destinazione, qint64 n);
    bool LeggiInt8(qint8 &valore);
    bool LeggiInt16(qint16 &valore);
    bool LeggiInt32(qint32 &valore);
    bool LeggiCarattere(char *carattere);
    // n 16-bit units, unscrambled with MascheraUnita when inverti, decoded
    // as (key, length low, length high, text units) entries into the map.
    bool LeggiCampi(ContCampo &campi, int n, bool inverti);

    bool ScriviDati(const void *dati, qint64 n);
    bool ScriviByteArray(const QByteArray &dati);
    bool ScriviInt8(qint8 valore);
    bool ScriviInt16(qint16 valore);
    bool ScriviInt32(qint32 valore);
    bool ScriviUtf16(const ushort *unita, int n);
    // UTF-8, or Latin-1 when utf8 is false.
    bool ScriviTesto(const QString &testo, bool utf8);
    // recode: the bytes are decoded as UTF-8 and encoded again.
    bool ScriviTestoUtf8(const QByteArray &dati, bool ricodifica);
    bool ScriviACapo();

    // A byte-order mark picks UTF-8 or UTF-16; without one utf8 picks UTF-8
    // (Latin-1 when the bytes are not valid UTF-8) or Latin-1.
    static bool LeggiFileTesto(const QString &nomeFile, QString &testo, bool utf8);
    static bool LeggiFile(const QString &nomeFile, QString &testo);
    static bool ScriviFileTesto(const QString &nomeFile, const QString &testo, bool utf8);

    static QString AggiungiPath(const QString &file, const QString &cartella);
    static QString CambiaPath(const QString &file, const QString &cartella);
    // The folder with a trailing "/", or empty.
    static QString EstraiPath(const QString &file);
    static QString EstraiNomeFile(const QString &file, bool senzaEstensione = false);
    // Everything after the first point of the file name.
    static QString EstraiEstensione(const QString &file);
    static QString GetFilePath(const QString &file);
    static QString RimuoviPath(const QString &file, const QString &cartella);
    static QString PercorsoAssoluto(const QString &file, const QString &base);
    static QString PercorsoRelativo(const QString &file, const QString &base);
    static bool CambiaEstensione(QString &file, const QString &estensione);
    // maxLunghezza 0: no limit; 1 to 9 count as 20.
    static QString AbbreviaPath(const QString &path, int maxLunghezza);
    static QString NomeFileValido(const QString &nome);

    static bool EsisteFile(const QString &file);
    static bool CancellaFile(const QString &file);
    static bool RinominaFile(const QString &da, const QString &a);
    static qint64 DimensioneFile(const QString &file);
    // "yyyyMMddhhmmss", empty for a missing file.
    static QString DataModifica(const QString &file);
    static bool CreaCartella(const QString &cartella);
    static bool CreaPercorso(const QString &path);
    static bool ImpostaCartellaCorrente(const QString &cartella);
    static QString GetCartellaCorrente();
    static QString GetCartellaTemp();
    // Absolute paths appended to the map after its highest key; false when
    // the folder is missing or the map runs out of keys.
    static bool ListaCartelle(const QString &cartella, const QString &filtro, ContCampo &lista);
    static bool ListaFile(const QString &cartella,
                          const QStringList &filtri,
                          ContCampo &lista,
                          bool sottoCartelle);
    // A free name in the folder (the temporary folder when empty) starting
    // with the prefix ("kortemp" when empty); no file is left behind.
    static QString CreaFileTemporaneo(const QString &cartella = QString(),
                                      const QString &prefisso = QString());
    // The file exists and is not writable or another descriptor holds its lock.
    static bool IsFileBloccato(const QString &file);
    // Copy of the file under a free name beside it. Empty (not null) for a
    // missing file; null when no backup could be made (or, with
    // controllaBlocco, when IsFileBloccato: the caller that holds the lock
    // itself passes false).
    static QString CopiaBackup(const QString &file, bool controllaBlocco = true);
    // Turns the copy into file + ".bak" after the new version is committed.
    static void RinominaBackup(const QString &copia, const QString &file);
    static QString NomeBackup(const QString &file);

    // The device ApriFile(true) opened; null when none is open for writing.
    QFileDevice *GetDeviceScrittura() const { return m_scrittura.get(); }

protected:
    QFile *GetDeviceLettura() const { return m_lettura.get(); }

private:
    // Takes over the error of the device; a short read without a device
    // error is reported as a read error.
    void ErroreDa(QFileDevice *device);
    bool ApriScrittura(std::unique_ptr<BloccoFile> proprio);
    bool Sostituisci();
    // Ends a write that did not commit: the temporary file goes, the lock
    // the handler had before the write comes back.
    void ScartaScrittura();

    int m_codiceErrore = 0;
    QString m_testoErrore;
    QString m_nomeFile;
    std::unique_ptr<BloccoFile> m_blocco;
    std::unique_ptr<QFile> m_lettura;
    std::unique_ptr<QFileDevice> m_scrittura;
    // During a write: the file being written beside the target (empty while
    // it has no name), its lock, the lock on the existing target, whether
    // that was the handler's own lock.
    QString m_temporaneo;
    std::unique_ptr<BloccoFile> m_bloccoTemporaneo;
    std::unique_ptr<BloccoFile> m_bloccoDestinazione;
    bool m_bloccoProprio = false;
    bool m_destinazioneEsisteva = false;
};
