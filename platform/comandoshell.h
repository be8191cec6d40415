#pragma once

#include <QString>
#include <QStringList>

// Writes an executable POSIX shell script that runs one command, every
// argument single-quoted so that the shell expands nothing in it. The
// comment, when given, is the second line. False with the device's error
// text in errore when the file cannot be written.
bool ScriviComandoShell(const QString &file,
                        const QString &commento,
                        const QStringList &comando,
                        QString *errore);
// The argument as one single-quoted shell word.
QString QuotaShell(const QString &argomento);
