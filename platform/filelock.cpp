#include "platform/filelock.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/file.h>
#include <sys/stat.h>

// A write lock needs a descriptor open for writing (fcntl gives EBADF on a
// read-only one), so the holder opens the file O_RDWR, without O_CREAT or
// O_TRUNC, and never writes through it. The exclusive lock then conflicts
// with a second holder and with the probe of IsLockedByOther, while plain
// readers, which take no lock, are not affected.
namespace {

QString ErroreDi(int codice)
{
    return QString::fromLocal8Bit(std::strerror(codice));
}

int ApriPerScrittura(const QString &path)
{
    const QByteArray nome = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(nome.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

#ifdef F_OFD_SETLK
struct flock IntervalloIntero(short tipo)
{
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = tipo;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0; // to the end of the file, however it grows
    fl.l_pid = 0; // required by open-file-description locks
    return fl;
}
#endif

bool Blocca(int fd)
{
#ifdef F_OFD_SETLK
    struct flock fl = IntervalloIntero(F_WRLCK);
    int r;
    do {
        r = ::fcntl(fd, F_OFD_SETLK, &fl);
    } while (r < 0 && errno == EINTR);
    return r == 0;
#else
    // flock locks also belong to the open file description.
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
#endif
}

// Whether a lock of another description would conflict with a write lock.
bool ConflittoCon(int fd)
{
#ifdef F_OFD_SETLK
    struct flock fl = IntervalloIntero(F_WRLCK);
    if (::fcntl(fd, F_OFD_GETLK, &fl) != 0)
        return true;
    return fl.l_type != F_UNLCK;
#else
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return true;
    ::flock(fd, LOCK_UN);
    return false;
#endif
}

} // namespace

FileLock::~FileLock()
{
    Release();
}

bool FileLock::Acquire(const QString &path)
{
    Release();
    m_errore.clear();
    if (path.isEmpty()) {
        m_errore = ErroreDi(ENOENT);
        return false;
    }
    const int fd = ApriPerScrittura(path);
    if (fd < 0) {
        m_errore = ErroreDi(errno);
        return false;
    }
    if (!Blocca(fd)) {
        const int codice = errno;
        ::close(fd);
        m_errore = (codice == EAGAIN || codice == EACCES || codice == EWOULDBLOCK)
                       ? QStringLiteral("The file is locked by another program")
                       : ErroreDi(codice);
        return false;
    }
    m_fd = fd;
    return true;
}

void FileLock::Release()
{
    if (m_fd < 0)
        return;
    // Closing the last descriptor of the description releases its lock.
    ::close(m_fd);
    m_fd = -1;
}

bool FileLock::IsLockedByOther(const QString &path)
{
    if (path.isEmpty() || !QFile::exists(path))
        return false;
    const int fd = ApriPerScrittura(path);
    if (fd < 0)
        return true;
    const bool conflitto = ConflittoCon(fd);
    ::close(fd);
    return conflitto;
}

bool FileLock::IsOn(const QString &path) const
{
    if (m_fd < 0)
        return false;
    struct stat tenuto;
    struct stat attuale;
    if (::fstat(m_fd, &tenuto) != 0 || ::stat(QFile::encodeName(path).constData(), &attuale) != 0)
        return false;
    return tenuto.st_dev == attuale.st_dev && tenuto.st_ino == attuale.st_ino;
}

bool FileLock::MoveInPlace(const QString &from, const QString &to, bool replace, QString *error)
{
    const QByteArray da = QFile::encodeName(from);
    const QByteArray a = QFile::encodeName(to);
    if (replace) {
        if (::rename(da.constData(), a.constData()) == 0)
            return true;
        if (error)
            *error = ErroreDi(errno);
        return false;
    }
    // A hard link fails when the name is taken, where a rename would replace.
    if (::link(da.constData(), a.constData()) == 0) {
        ::unlink(da.constData());
        return true;
    }
    const int codice = errno;
    if (codice == EEXIST) {
        if (error)
            *error = QStringLiteral("The file is locked by another program");
        return false;
    }
    // Folders without hard links: the name is checked just before the rename.
    struct stat info;
    if ((codice == EPERM || codice == ENOTSUP || codice == EOPNOTSUPP || codice == EXDEV)
        && ::lstat(a.constData(), &info) != 0 && errno == ENOENT
        && ::rename(da.constData(), a.constData()) == 0)
        return true;
    if (error)
        *error = ErroreDi(codice);
    return false;
}

int FileLock::OpenUnnamed(const QString &folder, bool *unsupported, QString *error)
{
    if (unsupported)
        *unsupported = false;
#ifdef O_TMPFILE
    int fd;
    do {
        fd = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0)
        return fd;
    const int codice = errno;
    // Kernels or file systems without unnamed files answer one of these.
    if (codice == EOPNOTSUPP || codice == EISDIR || codice == EINVAL || codice == ENOENT) {
        if (unsupported)
            *unsupported = true;
        return -1;
    }
    if (error)
        *error = ErroreDi(codice);
    return -1;
#else
    Q_UNUSED(folder)
    Q_UNUSED(error)
    if (unsupported)
        *unsupported = true;
    return -1;
#endif
}

bool FileLock::LinkUnnamed(int fd, const QString &path, bool *exists, QString *error)
{
    if (exists)
        *exists = false;
    const QByteArray sorgente = "/proc/self/fd/" + QByteArray::number(fd);
    if (::linkat(AT_FDCWD, sorgente.constData(), AT_FDCWD, QFile::encodeName(path).constData(),
                 AT_SYMLINK_FOLLOW)
        == 0)
        return true;
    const int codice = errno;
    if (codice == EEXIST && exists)
        *exists = true;
    if (error)
        *error = ErroreDi(codice);
    return false;
}

bool FileLock::SyncToDisk(int fd)
{
    int r;
    do {
        r = ::fsync(fd);
    } while (r < 0 && errno == EINTR);
    // Some file systems (pipes, some network mounts) cannot sync: not a failure of the data.
    return r == 0 || errno == EINVAL || errno == EROFS;
}

void FileLock::SetPermissionsLike(int fd, const QString &existing)
{
    mode_t modo = 0;
    struct stat info;
    if (!existing.isEmpty() && ::stat(QFile::encodeName(existing).constData(), &info) == 0) {
        modo = info.st_mode & 07777;
    } else {
        const mode_t maschera = ::umask(0);
        ::umask(maschera);
        modo = 0666 & ~maschera;
    }
    ::fchmod(fd, modo);
}
