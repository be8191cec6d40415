#pragma once

#include <QString>

// Whole-file locks that keep other cooperating programs from writing a file
// while a document is open on it. On Linux these are open-file-description
// locks (fcntl F_OFD_SETLK): they belong to the descriptor, not to the
// process, so two descriptors conflict even inside one process, and closing
// some other descriptor of the same file does not drop them. They are
// advisory: a program that does not ask for a lock can still write the file.
class FileLock
{
public:
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // Opens the existing file (never creating or truncating it) and takes an
    // exclusive lock without waiting. False when the file is missing, cannot
    // be opened for writing, or another descriptor holds a lock on it; then
    // ErrorString() tells why. A lock already held is released first.
    bool Acquire(const QString &path);
    void Release();
    bool IsHeld() const { return m_fd >= 0; }
    QString ErrorString() const { return m_errore; }

    // True when a lock on the file is held through another descriptor (this
    // process or another one), or when the file cannot be opened for writing.
    // False for a missing file. Takes no lock.
    static bool IsLockedByOther(const QString &path);

    // Whether the held lock is on the file now found at the path (same
    // device and inode): false once another file has been renamed there.
    bool IsOn(const QString &path) const;

    // Puts the file at from in the place of to in one step: over an existing
    // to when replace is set, else only when to does not exist (a file that
    // appears there in the meantime is never replaced). Both lie in one
    // folder. False with the reason in error.
    static bool MoveInPlace(const QString &from, const QString &to, bool replace, QString *error);
    // A file without a name, open for writing in the folder (O_TMPFILE):
    // nothing is left behind when the process ends before LinkUnnamed names
    // it. -1 with *unsupported set when the file system cannot make one, -1
    // with the reason in error when it refuses (no permission, disk full).
    static int OpenUnnamed(const QString &folder, bool *unsupported, QString *error);
    // Gives the unnamed file open on fd the path, which must not exist yet
    // (false with *exists set when it does). False with the reason in error.
    static bool LinkUnnamed(int fd, const QString &path, bool *exists, QString *error);
    // Flushes the descriptor's data to the disk.
    static bool SyncToDisk(int fd);
    // Gives the open file the permissions of the existing file, or those a
    // new file gets (0666 less the process's mask) when existing is empty.
    static void SetPermissionsLike(int fd, const QString &existing);

private:
    int m_fd = -1;
    QString m_errore;
};
