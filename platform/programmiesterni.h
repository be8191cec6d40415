#pragma once

#include <QIcon>
#include <QList>
#include <QString>

// A program of the desktop that can open a kind of file.
struct ExternalProgram
{
    QString name; // the name the desktop shows
    QString id;   // how it was found: the desktop entry's id
    QString path; // the program's executable
    QIcon icon;

    bool isValid() const { return !name.isEmpty() || !id.isEmpty() || !path.isEmpty(); }
};

// The programs of the desktop entries in the XDG data folders: those that the
// user's mimeapps.list files associate with the extension's type, then those
// of the mimeinfo.cache files, without the removed ones, each once.
QList<ExternalProgram> openWithPrograms(const QString &extension);
// The record of a desktop entry id (or a path to a .desktop file); empty when none is found.
ExternalProgram externalProgramInfo(const QString &program);
// Starts the program of the desktop entry on the file, in the file's folder,
// with the file in place of its Exec field codes %f, %F, %u and %U (after the
// other arguments when it has none). Without a program id the file goes to
// the desktop's handler. True when it started.
bool launchExternalEditor(const QString &file, const QString &programId);
// The first program associated with the extension's type.
ExternalProgram defaultEditProgram(const QString &extension);

// The arguments of a desktop entry's Exec line with the file in place of its field codes.
QStringList argomentiExec(const QString &exec, const QString &file);
