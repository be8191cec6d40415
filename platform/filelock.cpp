#include "platform/filelock.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sys/file.h>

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
