/*
 * Reads and writes binary and text files through one handler object and offers static helpers for
 * paths, listings, temporary names and backups. Reading opens the target itself. Writing fills a
 * separate save file: ApriFile(true) locks an existing target and opens the save file, the Scrivi
 * methods fill it, and ChiudiFile syncs it and moves it over the target, so a failure before the
 * move leaves the old content in place. AnnullaScrittura drops the save file instead. m_lettura or
 * m_scrittura, whichever is set, tells the mode, and m_blocco is the lock the handler keeps
 * between operations.
 */
#include "base/services/tipofile.h"

#include "base/services/bloccofile.h"
#include "platform/filelock.h"
#include "system/contcampo.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTextCodec>
#include <QtEndian>

#include <unistd.h>

namespace {

// On Unix a backslash is an ordinary character to Qt's path classes, so a path must pass here
// before it is split.
QString ConBarre(const QString &path)
{
    QString r = path;
    r.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return r;
}

QString Normalizza(const QString &path)
{
    return QFileInfo(ConBarre(path)).filePath();
}

bool IsSeparatore(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

// A folder prefix matches only whole path components: "C:/Temp" is not a
// prefix of "C:/Temp2/a".
bool IniziaConCartella(const QString &path, const QString &cartella, Qt::CaseSensitivity cs)
{
    if (!path.startsWith(cartella, cs))
        return false;
    // Equal sizes are tested before at(), so the index never passes the end.
    return cartella.endsWith(QLatin1Char('/')) || path.size() == cartella.size()
           || path.at(cartella.size()) == QLatin1Char('/');
}

const char *const kBloccatoDaAltri = TipoFile::TestoBloccatoDaAltri;

// A function-local static exists from its first use, whatever the order of static initialisation.
// An empty function means nothing is called before the move.
std::function<void(const QString &)> &AttesaPrimaDelCommit()
{
    static std::function<void(const QString &)> attesa;
    return attesa;
}

// When true, ApriScrittura makes a save file with a name from the start and does not try an
// unnamed one.
bool g_soloFileConNome = false;

// The name of a save file beside the target: the target's name, a point and
// six letters or digits, as QTemporaryFile makes them.
QString NomeTemporaneo(const QString &destinazione)
{
    static const char kCaratteri[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString nome = destinazione + QLatin1Char('.');
    // The alphabet has 26 + 26 + 10 = 62 characters and bounded(62) gives 0 to 61, so the closing
    // NUL is never picked. RimuoviTemporaneiAbbandonati recognises leftovers by this form: change
    // both together.
    for (int i = 0; i < 6; ++i)
        nome += QLatin1Char(kCaratteri[QRandomGenerator::global()->bounded(62)]);
    return nome;
}

} // namespace

TipoFile::TipoFile(const QString &nomeFile)
    : m_nomeFile(nomeFile)
{}

// A write still open is committed here, not dropped: a caller that gives up must call
// AnnullaScrittura first.
TipoFile::~TipoFile()
{
    SbloccaFile();
    TipoFile::ChiudiFile();
}

bool TipoFile::ChiudiFile()
{
    if (m_lettura) {
        m_lettura->close();
        m_lettura.reset();
    }
    if (!m_scrittura)
        return true;
    return Sostituisci();
}

// Commits the save file. Each step runs only while ok holds, so after a failure the rest is
// skipped and the save file is discarded at the end.
bool TipoFile::Sostituisci()
{
    QFileDevice *device = m_scrittura.get();
    // flush() comes first because the sync works on the handle and cannot see what Qt still
    // buffers. Both come before the move, so the target's name never points to content that is
    // only partly on the disk.
    bool ok = device->flush() && FileLock::SyncToDisk(device->handle());
    if (!ok) {
        m_codiceErrore = device->error() != QFileDevice::NoError ? int(device->error())
                                                                 : int(QFileDevice::WriteError);
        m_testoErrore = device->errorString();
    }
    // An unnamed save file gets its name only now, complete on the disk.
    for (int prova = 0; ok && m_temporaneo.isEmpty() && prova < 100; ++prova) {
        // A name already taken leads to another try, at most 100 in all; a different failure ends
        // the loop with its reason. A save file that already has a name skips the loop.
        const QString nome = NomeTemporaneo(m_nomeFile);
        bool esiste = false;
        QString motivo;
        if (FileLock::LinkUnnamed(device->handle(), nome, &esiste, &motivo)) {
            m_temporaneo = nome;
        } else if (!esiste) {
            ok = false;
            m_codiceErrore = int(QFileDevice::WriteError);
            m_testoErrore = motivo;
        }
    }
    if (ok && m_temporaneo.isEmpty()) {
        ok = false;
        m_codiceErrore = int(QFileDevice::WriteError);
        m_testoErrore = QStringLiteral("No free name for the save file");
    }
    // Locked before it takes the target's place, so that no other writer
    // finds the new file unlocked; a named save file is locked from the start.
    auto nuovo = m_bloccoTemporaneo ? std::move(m_bloccoTemporaneo)
                                    : std::make_unique<BloccoFile>(m_temporaneo);
    // The lock of a named save file may be open already. After an earlier failure the name may be
    // empty, but then ok prevents the opening.
    if (ok && !nuovo->IsAperto() && !nuovo->Apri()) {
        ok = false;
        m_codiceErrore = int(QFileDevice::WriteError);
        m_testoErrore = nuovo->GetTestoErrore();
    }
    device->close();
    m_scrittura.reset();
    // Called when the save file is ready but the target not yet checked, so a change the call
    // makes to the target is still noticed below.
    if (ok && AttesaPrimaDelCommit())
        AttesaPrimaDelCommit()(m_nomeFile);
    QString motivo;
    // A target that existed at the opening must still be covered by the lock taken then; otherwise
    // the save is refused and the target left alone. A target that was missing had nothing to
    // lock, and MoveInPlace is told so.
    if (ok && m_destinazioneEsisteva
        && !(m_bloccoDestinazione && m_bloccoDestinazione->IsSu(m_nomeFile))) {
        ok = false;
        motivo = QString::fromLatin1(kBloccatoDaAltri);
    } else if (ok) {
        ok = FileLock::MoveInPlace(m_temporaneo, m_nomeFile, m_destinazioneEsisteva, &motivo);
    }
    if (!ok) {
        // Only the lock check and the move fill this text, so an earlier failure keeps its own
        // code.
        if (!motivo.isEmpty()) {
            m_codiceErrore = int(QFileDevice::RenameError);
            m_testoErrore = motivo;
        }
        ScartaScrittura();
        return false;
    }
    // The save file's lock now goes by the target's name and becomes the handler's own, held until
    // SbloccaFile. Only then is the lock on the replaced file released.
    nuovo->SetNomeFile(m_nomeFile);
    m_blocco = std::move(nuovo);
    m_bloccoDestinazione.reset();
    m_bloccoProprio = false;
    m_temporaneo.clear();
    return true;
}

// Undoes ApriScrittura from whatever point it reached, and does nothing when no write is open. An
// unnamed save file disappears when it is closed; a named one has to be removed.
void TipoFile::ScartaScrittura()
{
    if (m_scrittura) {
        m_scrittura->close();
        m_scrittura.reset();
    }
    m_bloccoTemporaneo.reset();
    if (!m_temporaneo.isEmpty())
        QFile::remove(m_temporaneo);
    m_temporaneo.clear();
    // A lock that the handler lent to the write goes back to it; one taken just for the write is
    // released.
    if (m_bloccoProprio)
        m_blocco = std::move(m_bloccoDestinazione);
    m_bloccoDestinazione.reset();
    m_bloccoProprio = false;
}

void TipoFile::AnnullaScrittura()
{
    ScartaScrittura();
}

// Hands the lock over without a moment in which it is free. A lock already held here is released;
// if the other handler has none, this one keeps its own.
void TipoFile::PrendiBlocco(TipoFile &altro)
{
    if (&altro == this || !altro.m_blocco)
        return;
    m_blocco = std::move(altro.m_blocco);
}

// Links are tested first because exists() and isFile() follow them: a link to a regular file would
// pass the second test. A missing file is a valid destination.
bool TipoFile::IsDestinazioneValida(const QString &file, QString *motivo)
{
    const QFileInfo info(file);
    QString testo;
    if (info.isSymLink())
        testo = QStringLiteral("The file is a symbolic link: write to the file it points to");
    else if (info.exists() && !info.isFile())
        testo = QStringLiteral("The file is not a regular file");
    if (motivo)
        *motivo = testo;
    return testo.isEmpty();
}

void TipoFile::SetAttesaPrimaDelCommit(const std::function<void(const QString &)> &attesa)
{
    AttesaPrimaDelCommit() = attesa;
}

// Takes the error over from the open device and clears it there, so that the next operation is
// judged on its own.
void TipoFile::Reset()
{
    QFileDevice *device =
        m_lettura ? static_cast<QFileDevice *>(m_lettura.get()) : m_scrittura.get();
    if (!device) {
        m_codiceErrore = 0;
        return;
    }
    m_codiceErrore = int(device->error());
    m_testoErrore = device->errorString();
    device->unsetError();
}

// A read that meets the end of the file sets no error on the device: asking for 4 bytes when 2
// remain leaves the code at 0. A code and text are then supplied, so that the failure shows.
void TipoFile::ErroreDa(QFileDevice *device)
{
    Reset();
    if (m_codiceErrore == 0 && device) {
        m_codiceErrore =
            device == m_lettura.get() ? int(QFileDevice::ReadError) : int(QFileDevice::WriteError);
        m_testoErrore = device == m_lettura.get() ? QStringLiteral("Unexpected end of file")
                                                  : QStringLiteral("Write failed");
    }
}

// Both modes first close what is open, which commits a pending write. Reading also gives up the
// lock; writing passes it to ApriScrittura, which returns it if the opening fails.
bool TipoFile::ApriFile(bool scrittura)
{
    if (scrittura) {
        // The handler's own lock on the target serves the write.
        std::unique_ptr<BloccoFile> proprio = std::move(m_blocco);
        ChiudiFile();
        return ApriScrittura(std::move(proprio));
    }
    SbloccaFile();
    ChiudiFile();
    if (m_nomeFile.isEmpty())
        return false;
    auto file = std::make_unique<QFile>(m_nomeFile);
    if (!file->open(QIODevice::ReadOnly)) {
        m_codiceErrore = int(file->error());
        m_testoErrore = file->errorString();
        return false;
    }
    m_lettura = std::move(file);
    return true;
}

// The target is checked and locked before a save file is made, so a refusal up to that point
// leaves nothing on the disk.
bool TipoFile::ApriScrittura(std::unique_ptr<BloccoFile> proprio)
{
    // The handler's lock must survive a refusal from either place: ScartaScrittura returns it if
    // it already serves the target, otherwise proprio still holds it.
    const auto rifiuta = [this, &proprio](int codice, const QString &testo) {
        m_codiceErrore = codice;
        m_testoErrore = testo;
        ScartaScrittura();
        if (proprio)
            m_blocco = std::move(proprio);
        return false;
    };
    if (m_nomeFile.isEmpty())
        return rifiuta(0, QString());
    QString motivo;
    if (!IsDestinazioneValida(m_nomeFile, &motivo))
        return rifiuta(int(QFileDevice::OpenError), motivo);
    m_destinazioneEsisteva = QFileInfo::exists(m_nomeFile);
    if (m_destinazioneEsisteva) {
        if (proprio && proprio->IsSu(m_nomeFile)) {
            m_bloccoDestinazione = std::move(proprio);
            m_bloccoProprio = true;
        } else {
            // Another holder of the lock has the file open as a document, or
            // another writer is replacing it.
            auto blocco = std::make_unique<BloccoFile>(m_nomeFile);
            if (!blocco->Apri())
                return rifiuta(int(QFileDevice::OpenError), blocco->GetTestoErrore());
            // Having a lock is not enough: it must be on the file now under this name, since
            // another save may have replaced it in between.
            if (!blocco->IsSu(m_nomeFile))
                return rifiuta(int(QFileDevice::OpenError), QString::fromLatin1(kBloccatoDaAltri));
            m_bloccoDestinazione = std::move(blocco);
            m_bloccoProprio = false;
        }
    }
    // A file without a name leaves nothing behind when this save is killed.
    bool senzaNome = !g_soloFileConNome;
    if (senzaNome) {
        QString motivo;
        bool nonSupportato = false;
        // The save file is made in the target's own folder because linking it to a name works only
        // within one file system.
        const int fd =
            FileLock::OpenUnnamed(QFileInfo(m_nomeFile).absolutePath(), &nonSupportato, &motivo);
        // Only missing support leads to the named save file below; a different failure ends the
        // write.
        if (fd < 0 && !nonSupportato)
            return rifiuta(int(QFileDevice::OpenError), motivo);
        senzaNome = fd >= 0;
        if (senzaNome) {
            auto file = std::make_unique<QFile>();
            // AutoCloseHandle gives the descriptor to the QFile, which closes it.
            file->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
            FileLock::SetPermissionsLike(fd, m_destinazioneEsisteva ? m_nomeFile : QString());
            m_temporaneo.clear();
            m_scrittura = std::move(file);
        }
    }
    if (!senzaNome) {
        auto temporaneo =
            std::make_unique<QTemporaryFile>(m_nomeFile + QStringLiteral(".XXXXXX"));
        // The file must outlive this object to be moved over the target; on failure
        // ScartaScrittura removes it.
        temporaneo->setAutoRemove(false);
        if (!temporaneo->open()) {
            const int codice = int(temporaneo->error());
            const QString testo = temporaneo->errorString();
            return rifiuta(codice != 0 ? codice : int(QFileDevice::OpenError), testo);
        }
        FileLock::SetPermissionsLike(temporaneo->handle(),
                                     m_destinazioneEsisteva ? m_nomeFile : QString());
        m_temporaneo = temporaneo->fileName();
        m_scrittura = std::move(temporaneo);
        // Held while the file is written, so that no other save takes it for abandoned.
        auto blocco = std::make_unique<BloccoFile>(m_temporaneo);
        // A failure here does not end the write: Sostituisci tries the lock again before the move.
        if (blocco->Apri())
            m_bloccoTemporaneo = std::move(blocco);
    }
    // Still set only when the lock was not used for the target.
    if (proprio)
        m_blocco = std::move(proprio);
    return true;
}

void TipoFile::SetSoloFileConNome(bool soloConNome)
{
    g_soloFileConNome = soloConNome;
}

// Deletes what interrupted saves left beside the target, such as "a.dat.k3Xz9Q" for "a.dat". A
// candidate must belong to the effective user, be no link and let itself be locked: a save under
// way holds its lock and is passed over.
void TipoFile::RimuoviTemporaneiAbbandonati(const QString &file)
{
    const QFileInfo destinazione(file);
    const QString nome = destinazione.fileName();
    if (nome.isEmpty())
        return;
    const QRegularExpression modello(QStringLiteral("^%1\\.[A-Za-z0-9]{6}$")
                                         .arg(QRegularExpression::escape(nome)));
    const QDir cartella = destinazione.absoluteDir();
    // The wildcard only narrows the list, as "?" matches any character: "a.dat.v1-old" gets
    // through here and is refused by the expression.
    const QFileInfoList candidati = cartella.entryInfoList(
        {nome + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &candidato : candidati) {
        if (!modello.match(candidato.fileName()).hasMatch() || candidato.isSymLink()
            || candidato.ownerId() != uint(::geteuid()))
            continue;
        FileLock blocco;
        if (!blocco.Acquire(candidato.filePath()) || !blocco.IsOn(candidato.filePath()))
            continue;
        QFile::remove(candidato.filePath());
    }
}

bool TipoFile::ResetErrore()
{
    m_codiceErrore = 0;
    m_testoErrore.clear();
    return true;
}

QString TipoFile::GetNomeFile() const
{
    return GetFilePath(m_nomeFile);
}

// Refused while open: the commit moves the save file onto m_nomeFile, so a new name midway would
// send it to a target that was never locked.
bool TipoFile::SetNomeFile(const QString &nomeFile)
{
    if (IsAperto())
        return false;
    m_nomeFile = nomeFile;
    return true;
}

// A second call returns false instead of locking twice, and a missing file cannot be locked.
bool TipoFile::BloccaFile()
{
    if (IsAperto() || m_blocco || !EsisteFileCorrente())
        return false;
    auto blocco = std::make_unique<BloccoFile>(m_nomeFile);
    if (!blocco->Apri())
        return false;
    m_blocco = std::move(blocco);
    return true;
}

bool TipoFile::SbloccaFile()
{
    m_blocco.reset();
    return true;
}

bool TipoFile::IsBloccato() const
{
    return m_blocco && m_blocco->IsAperto();
}

bool TipoFile::EsisteFileCorrente() const
{
    return EsisteFile(m_nomeFile);
}

qint64 TipoFile::GetPosizione() const
{
    if (m_lettura)
        return m_lettura->pos();
    if (m_scrittura)
        return m_scrittura->pos();
    // Not 0, which is a valid position.
    return -1;
}

bool TipoFile::Seek(qint64 posizione)
{
    if (m_lettura)
        return m_lettura->seek(posizione);
    if (m_scrittura)
        return m_scrittura->seek(posizione);
    return false;
}

// Zero bytes succeed even with no file open. After a short read the result is false, but the bytes
// that came stay in dati.
bool TipoFile::LeggiDati(QByteArray &dati, qint64 n)
{
    dati.clear();
    if (n <= 0)
        return n == 0;
    if (!m_lettura)
        return false;
    dati = m_lettura->read(n);
    if (dati.size() != n) {
        ErroreDa(m_lettura.get());
        return false;
    }
    return true;
}

bool TipoFile::LeggiBuffer(void *destinazione, qint64 n)
{
    if (n == 0)
        return true;
    if (!destinazione || n < 0 || !m_lettura)
        return false;
    if (m_lettura->read(static_cast<char *>(destinazione), n) != n) {
        ErroreDa(m_lettura.get());
        return false;
    }
    return true;
}

bool TipoFile::LeggiInt8(qint8 &valore)
{
    return LeggiBuffer(&valore, 1);
}

// The value changes only after a full read. The low byte comes first on every machine: 0x34, 0x12
// give 0x1234.
bool TipoFile::LeggiInt16(qint16 &valore)
{
    uchar b[2];
    if (!LeggiBuffer(b, 2))
        return false;
    valore = qint16(quint16(b[0]) | quint16(b[1]) << 8);
    return true;
}

bool TipoFile::LeggiInt32(qint32 &valore)
{
    uchar b[4];
    if (!LeggiBuffer(b, 4))
        return false;
    // The bytes are widened to unsigned before the shift, since a byte of 0x80 or more shifted by
    // 24 does not fit an int. Four bytes 0xFF give -1.
    valore = qint32(quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24);
    return true;
}

// A null pointer is allowed: the character is then read and dropped.
bool TipoFile::LeggiCarattere(char *carattere)
{
    if (!m_lettura) {
        if (carattere)
            *carattere = 0;
        return false;
    }
    if (!m_lettura->getChar(carattere)) {
        ErroreDa(m_lettura.get());
        return false;
    }
    return true;
}

// n counts 16-bit units, not bytes. The size is computed in 64 bits: 1,500,000,000 units are
// 3,000,000,000 bytes, beyond an int.
bool TipoFile::LeggiCampi(ContCampo &campi, int n, bool inverti)
{
    campi.Svuota();
    if (n == 0)
        return true;
    if (n < 0)
        return false;
    QByteArray dati;
    if (!LeggiDati(dati, qint64(n) * 2))
        return false;
    // The units are turned in place: the buffer is ours and aligned for them.
    auto *unita = reinterpret_cast<ushort *>(dati.data());
    // Stored units are little-endian, so without inversion such a machine can use them as they
    // are. On others the loop swaps the bytes, and a mask of 0 leaves the XOR without effect.
    if (inverti || QSysInfo::ByteOrder != QSysInfo::LittleEndian) {
        const ushort maschera = inverti ? ushort(MascheraUnita) : ushort(0);
        for (int i = 0; i < n; ++i)
            unita[i] = ushort(qFromLittleEndian(unita[i]) ^ maschera);
    }
    return campi.FromUShortArray(unita, n);
}

// Unlike reading, zero bytes succeed only while a write is open. A partial write counts as a
// failure.
bool TipoFile::ScriviDati(const void *dati, qint64 n)
{
    if (!m_scrittura)
        return false;
    if (n <= 0)
        return n == 0;
    if (!dati)
        return false;
    if (m_scrittura->write(static_cast<const char *>(dati), n) != n) {
        ErroreDa(m_scrittura.get());
        return false;
    }
    return true;
}

bool TipoFile::ScriviByteArray(const QByteArray &dati)
{
    return ScriviDati(dati.constData(), dati.size());
}

bool TipoFile::ScriviInt8(qint8 valore)
{
    return ScriviDati(&valore, 1);
}

bool TipoFile::ScriviInt16(qint16 valore)
{
    // Shifting an unsigned copy fixes the byte order on every machine: -2 is 0xFFFE and is written
    // as FE FF.
    const auto u = quint16(valore);
    const uchar b[2] = {uchar(u), uchar(u >> 8)};
    return ScriviDati(b, 2);
}

bool TipoFile::ScriviInt32(qint32 valore)
{
    const auto u = quint32(valore);
    const uchar b[4] = {uchar(u), uchar(u >> 8), uchar(u >> 16), uchar(u >> 24)};
    return ScriviDati(b, 4);
}

bool TipoFile::ScriviUtf16(const ushort *unita, int n)
{
    if (!m_scrittura)
        return false;
    if (n <= 0)
        return n == 0;
    if (!unita)
        return false;
    QByteArray dati(n * 2, Qt::Uninitialized);
    for (int i = 0; i < n; ++i) {
        dati[2 * i] = char(unita[i] & 0xFF);
        dati[2 * i + 1] = char(unita[i] >> 8);
    }
    return ScriviByteArray(dati);
}

// Latin-1 ends at U+00FF: characters beyond it are lost unless utf8 is set.
bool TipoFile::ScriviTesto(const QString &testo, bool utf8)
{
    return ScriviByteArray(utf8 ? testo.toUtf8() : testo.toLatin1());
}

// Decoding and encoding again leaves valid UTF-8 whatever came in; without it the bytes are
// written unchanged.
bool TipoFile::ScriviTestoUtf8(const QByteArray &dati, bool ricodifica)
{
    return ScriviByteArray(ricodifica ? QString::fromUtf8(dati).toUtf8() : dati);
}

bool TipoFile::ScriviACapo()
{
    return ScriviDati("\r\n", 2);
}

// A byte order mark decides the encoding; utf8 counts only for a file without one. An empty file
// succeeds with an empty text.
bool TipoFile::LeggiFileTesto(const QString &nomeFile, QString &testo, bool utf8)
{
    testo.clear();
    TipoFile file(nomeFile);
    if (!file.ApriFile(false))
        return false;
    const QByteArray dati = file.GetDeviceLettura()->readAll();
    file.ChiudiFile();

    const auto *b = reinterpret_cast<const uchar *>(dati.constData());
    const int n = dati.size();
    // One invalid or incomplete sequence makes the whole text Latin-1: a lone byte E9 is no full
    // UTF-8 sequence and is read as U+00E9.
    const auto decodificaUtf8 = [&testo](const char *inizio, int lunghezza) {
        QTextCodec *codec = QTextCodec::codecForName("UTF-8");
        QTextCodec::ConverterState stato;
        const QString r = codec->toUnicode(inizio, lunghezza, &stato);
        testo = stato.invalidChars > 0 || stato.remainingChars > 0
                    ? QString::fromLatin1(inizio, lunghezza)
                    : r;
    };
    if (n > 2 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
        decodificaUtf8(dati.constData() + 3, n - 3);
        return true;
    }
    if (n >= 2 && ((b[0] == 0xFE && b[1] == 0xFF) || (b[0] == 0xFF && b[1] == 0xFE))) {
        const bool bigEndian = b[0] == 0xFE;
        // Rounded up, so that an odd last byte still makes a unit, with 0 as its second byte: 5
        // bytes are a mark and 3 more, and (5 - 1) / 2 = 2 units.
        const int unita = (n - 1) / 2;
        testo.resize(unita);
        for (int i = 0; i < unita; ++i) {
            const int p = 2 + 2 * i;
            const ushort primo = b[p];
            const ushort secondo = p + 1 < n ? b[p + 1] : 0;
            testo[i] =
                QChar(bigEndian ? ushort(primo << 8 | secondo) : ushort(secondo << 8 | primo));
        }
        return true;
    }
    if (utf8)
        decodificaUtf8(dati.constData(), n);
    else
        testo = QString::fromLatin1(dati.constData(), n); // NUL bytes too
    return true;
}

// Takes the bytes as UTF-8 whatever they are: there is no UTF-16 detection and no Latin-1 fallback
// as in LeggiFileTesto.
bool TipoFile::LeggiFile(const QString &nomeFile, QString &testo)
{
    testo.clear();
    QFile file(nomeFile);
    if (nomeFile.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    testo = QString::fromUtf8(file.readAll());
    return true;
}

bool TipoFile::ScriviFileTesto(const QString &nomeFile, const QString &testo, bool utf8)
{
    TipoFile file(nomeFile);
    if (!file.ApriFile(true))
        return false;
    if (!file.ScriviTesto(testo, utf8)) {
        // Without this the destructor would commit the incomplete text.
        file.AnnullaScrittura();
        return false;
    }
    // The target is replaced only here, so this result decides whether the text was saved.
    return file.ChiudiFile();
}

// An absolute file path ignores the folder; CambiaPath instead keeps just the name, so "x/a.txt"
// in "/d" becomes "/d/a.txt".
QString TipoFile::AggiungiPath(const QString &file, const QString &cartella)
{
    if (cartella.isEmpty())
        return Normalizza(file);
    return QFileInfo(QDir(ConBarre(cartella)), ConBarre(file)).filePath();
}

QString TipoFile::CambiaPath(const QString &file, const QString &cartella)
{
    if (cartella.isEmpty())
        return Normalizza(file);
    const QString nome = QFileInfo(ConBarre(file)).fileName();
    return QFileInfo(QDir(ConBarre(cartella)), nome).filePath();
}

// The result is empty or ends in a slash, so a name can be appended directly: "d/a.txt" gives
// "d/", "a.txt" gives nothing.
QString TipoFile::EstraiPath(const QString &file)
{
    if (file.isEmpty())
        return QString();
    QString cartella = QFileInfo(ConBarre(file)).path();
    if (cartella == QLatin1String("."))
        return QString();
    if (!cartella.endsWith(QLatin1Char('/')))
        cartella += QLatin1Char('/');
    return cartella;
}

QString TipoFile::EstraiNomeFile(const QString &file, bool senzaEstensione)
{
    if (file.isEmpty())
        return QString();
    const QFileInfo info(ConBarre(file));
    return senzaEstensione ? info.completeBaseName() : info.fileName();
}

// Takes all that follows the first point: "a.tar.gz" gives "tar.gz", while EstraiNomeFile without
// extension gives "a.tar", so the two overlap.
QString TipoFile::EstraiEstensione(const QString &file)
{
    if (file.isEmpty())
        return QString();
    return QFileInfo(ConBarre(file)).completeSuffix();
}

QString TipoFile::GetFilePath(const QString &file)
{
    if (file.isEmpty())
        return QString();
    return Normalizza(file);
}

// Case is ignored: "C:/Temp/a/" without "c:/temp" is "a". A path outside the folder comes back
// whole, with forward slashes.
QString TipoFile::RimuoviPath(const QString &file, const QString &cartella)
{
    QString r = ConBarre(file);
    const QString c = ConBarre(cartella);
    if (c.isEmpty() || !IniziaConCartella(r, c, Qt::CaseInsensitive))
        return r;
    r.remove(0, c.size());
    int inizio = 0;
    while (inizio < r.size() && r.at(inizio) == QLatin1Char('/'))
        ++inizio;
    int fine = r.size();
    while (fine > inizio && r.at(fine - 1) == QLatin1Char('/'))
        --fine;
    return r.mid(inizio, fine - inizio);
}

QString TipoFile::PercorsoAssoluto(const QString &file, const QString &base)
{
    const QString f = file.trimmed();
    const QString cartella = EstraiPath(f);
    // A drive, a network share or a path from the root is already absolute.
    if (cartella.contains(QLatin1Char(':')) || f.startsWith(QLatin1String("\\\\"))
        || ConBarre(f).startsWith(QLatin1Char('/')))
        return ConBarre(f);
    // The base counts as a file: from "/x/a.txt" the name "b.txt" becomes "/x/b.txt", and a base
    // folder must end in a slash.
    const QString cartellaBase = EstraiPath(base);
    if (cartellaBase.isEmpty())
        return Normalizza(f);
    return Normalizza(cartellaBase + ConBarre(f));
}

QString TipoFile::PercorsoRelativo(const QString &file, const QString &base)
{
    const QString cartellaBase = EstraiPath(base);
    const QString cartella = EstraiPath(file);
    // Both folders end in a slash, so only whole components match, here with regard to case. A
    // file outside the base folder is returned unchanged, never with "..".
    if (cartellaBase.isEmpty() || !cartella.startsWith(cartellaBase))
        return file;
    QString resto = cartella;
    resto.remove(resto.indexOf(cartellaBase), cartellaBase.size());
    return resto + EstraiNomeFile(file);
}

// Only the last part changes: "a.tar.gz" with "zip" becomes "a.tar.zip". A name without a point
// gets one: "v1.2/file" with "txt" becomes "v1.2/file.txt".
bool TipoFile::CambiaEstensione(QString &file, const QString &estensione)
{
    const QString nome = Normalizza(file);
    if (nome.isEmpty())
        return false;
    // Points in folder names are not extensions.
    const int barra = nome.lastIndexOf(QLatin1Char('/'));
    const QString cartella = nome.left(barra + 1);
    QStringList parti = nome.mid(barra + 1).split(QLatin1Char('.'));
    if (parti.size() == 1)
        parti.append(estensione);
    else
        parti.last() = estensione;
    file = cartella + parti.join(QLatin1Char('.'));
    return true;
}

QString TipoFile::AbbreviaPath(const QString &path, int maxLunghezza)
{
    QString r = path;
    QString home = QDir::homePath();
    if (home.contains(QLatin1Char('\\')))
        home += QLatin1Char('\\');
    // Only a whole leading folder: "/home/ann" is not taken out of "/home/anna".
    const int trovato = home.isEmpty() ? -1 : r.indexOf(home);
    if (trovato >= 0) {
        const int dopo = trovato + home.size();
        if (dopo == r.size() || IsSeparatore(r.at(dopo)) || IsSeparatore(home.back()))
            r.remove(trovato, home.size());
    }

    if (maxLunghezza <= 0)
        return r;
    // The first three characters and the dots already take 6, so a limit from 1 to 9 is raised to
    // 20.
    if (maxLunghezza < 10)
        maxLunghezza = 20;
    if (r.size() <= maxLunghezza)
        return r;
    const QString testa = r.left(3);
    QString resto = r.mid(3);
    // Whole leading components are cut, or single characters once no separator is left, so each
    // pass shortens the rest. With a limit of 20 at most 14 remain: 3 + 3 + 14 = 20.
    while (resto.size() > maxLunghezza - 6) {
        int separatore = -1;
        for (int i = 0; i < resto.size(); ++i) {
            if (IsSeparatore(resto.at(i))) {
                separatore = i;
                break;
            }
        }
        resto.remove(0, separatore >= 0 ? separatore + 1 : 1);
    }
    return testa + QLatin1String("...") + resto;
}

// Meant for a bare name, since separators are replaced too: "a/b:c" becomes "a-b-c".
QString TipoFile::NomeFileValido(const QString &nome)
{
    static const QString vietati = QStringLiteral("/\\:*?\"<>|");
    QString r = nome;
    for (QChar &c : r) {
        if (vietati.contains(c))
            c = QLatin1Char('-');
    }
    return r;
}

bool TipoFile::EsisteFile(const QString &file)
{
    return !file.isEmpty() && QFileInfo::exists(file);
}

// A missing file counts as deleted.
bool TipoFile::CancellaFile(const QString &file)
{
    if (file.isEmpty() || !QFileInfo::exists(file))
        return true;
    return QFile::remove(file);
}

// QFile::rename does not replace an existing file: it fails instead.
bool TipoFile::RinominaFile(const QString &da, const QString &a)
{
    return QFile::rename(da, a);
}

qint64 TipoFile::DimensioneFile(const QString &file)
{
    if (file.isEmpty())
        return 0;
    const QFileInfo info(file);
    return info.exists() ? info.size() : 0;
}

QString TipoFile::DataModifica(const QString &file)
{
    if (file.isEmpty())
        return QString();
    const QFileInfo info(file);
    if (!info.exists())
        return QString();
    // Fixed-width digits from year to second make the texts sort by time.
    return info.lastModified().toString(QStringLiteral("yyyyMMddhhmmss"));
}

// Makes one level only, so the parent must exist; CreaPercorso makes the whole chain.
bool TipoFile::CreaCartella(const QString &cartella)
{
    if (cartella.isEmpty())
        return false;
    if (QFileInfo::exists(cartella))
        return true;
    return QDir().mkdir(cartella);
}

bool TipoFile::CreaPercorso(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QString p = ConBarre(path);
    QString prefisso;
    // Each prefix that ends at a slash or at the end of the path is created if missing: "/a/b"
    // tries "/", "/a/" and "/a/b". Folders made before a failure stay.
    for (int i = 0; i < p.size(); ++i) {
        prefisso += p.at(i);
        const bool fine = i + 1 == p.size();
        if ((p.at(i) == QLatin1Char('/') || fine) && !prefisso.isEmpty()
            && !QFileInfo::exists(prefisso) && !CreaCartella(prefisso))
            return false;
    }
    return true;
}

bool TipoFile::ImpostaCartellaCorrente(const QString &cartella)
{
    if (cartella.isEmpty())
        return false;
    return QDir::setCurrent(cartella);
}

QString TipoFile::GetCartellaCorrente()
{
    return QDir::currentPath();
}

QString TipoFile::GetCartellaTemp()
{
    return QDir::tempPath();
}

namespace {

// Appends after the last key, so listings add to what the list already holds: after key 4 comes 5.
bool AggiungiVoce(ContCampo &lista, const QString &path)
{
    const int chiave = lista.IsEmpty() ? ContCampo::ColonnaMin : lista.GetUltimaColonna() + 1;
    return lista.SetValore(chiave, path);
}

} // namespace

bool TipoFile::ListaCartelle(const QString &cartella, const QString &filtro, ContCampo &lista)
{
    const QDir dir(ConBarre(cartella));
    if (cartella.isEmpty() || !dir.exists())
        return false;
    const QStringList filtri = filtro.isEmpty() ? QStringList() : QStringList(filtro);
    const QFileInfoList voci =
        dir.entryInfoList(filtri, QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo &voce : voci) {
        if (!AggiungiVoce(lista, voce.absoluteFilePath()))
            return false;
    }
    return true;
}

bool TipoFile::ListaFile(const QString &cartella,
                         const QStringList &filtri,
                         ContCampo &lista,
                         bool sottoCartelle)
{
    const QDir dir(ConBarre(cartella));
    // The empty name is refused because QDir would take it for the current folder.
    if (cartella.isEmpty() || !dir.exists())
        return false;
    const QFileInfoList file = dir.entryInfoList(filtri, QDir::Files, QDir::NoSort);
    for (const QFileInfo &voce : file) {
        if (!AggiungiVoce(lista, voce.absoluteFilePath()))
            return false;
    }
    if (!sottoCartelle)
        return true;
    // The filters are left out here: they choose files, and a folder whose name does not match may
    // still contain some that do.
    const QFileInfoList cartelle =
        dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo &sotto : cartelle) {
        // Links to folders are not followed: a link to a parent would never end.
        if (sotto.isSymLink())
            continue;
        if (!ListaFile(sotto.absoluteFilePath(), filtri, lista, true))
            return false;
    }
    return true;
}

// Returns just a free name: the file opened to find it is removed again, and the caller creates
// its own.
QString TipoFile::CreaFileTemporaneo(const QString &cartella, const QString &prefisso)
{
    QString c = cartella.isEmpty() ? GetCartellaTemp() : ConBarre(cartella);
    if (!c.endsWith(QLatin1Char('/')))
        c += QLatin1Char('/');
    const QString p = prefisso.isEmpty() ? QString::fromLatin1(PrefissoTemporaneo) : prefisso;
    QTemporaryFile temp(c + p);
    if (!temp.open())
        return QString();
    const QString nome = temp.fileName();
    temp.close();
    temp.remove();
    return nome;
}

// True for a read-only file as well as for one locked by another holder; a missing file is not
// blocked.
bool TipoFile::IsFileBloccato(const QString &file)
{
    if (file.isEmpty())
        return false;
    const QFileInfo info(file);
    if (!info.exists())
        return false;
    // No write permission for anyone counts as read-only also for a super-user.
    const QFile::Permissions scrittura = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (!info.isWritable() || !(info.permissions() & scrittura))
        return true;
    return FileLock::IsLockedByOther(file);
}

QString TipoFile::CopiaBackup(const QString &file, bool controllaBlocco)
{
    if (!EsisteFile(file))
        return QLatin1String("");
    if (controllaBlocco && IsFileBloccato(file))
        return QString();
    QString copia;
    {
        // Opening the temporary file finds a free name beside the original. It is removed again
        // because QFile::copy does not overwrite.
        QTemporaryFile temp(file);
        if (!temp.open())
            return QString();
        copia = temp.fileName();
        temp.close();
        temp.remove();
    }
    if (!QFile::copy(file, copia))
        return QString();
    return copia;
}

// Keeps the name within 256 characters: 252 + 4 = 256 still fits, while 253 characters are cut to
// 250 and "~.bak" makes 255.
QString TipoFile::NomeBackup(const QString &file)
{
    const QString nome = file + QLatin1String(".bak");
    if (nome.size() <= 256)
        return nome;
    return file.left(250) + QLatin1String("~.bak");
}

void TipoFile::RinominaBackup(const QString &copia, const QString &file)
{
    if (copia.isEmpty() || !QFileInfo::exists(copia))
        return;
    const QString backup = NomeBackup(file);
    // The old backup goes first because rename does not replace it; if it cannot be removed, the
    // copy keeps its temporary name.
    if (QFileInfo::exists(backup) && !QFile::remove(backup))
        return;
    QFile::rename(copia, backup);
}
