/*
 * Builds a short sh script in memory, one quoted command line under an optional comment, and
 * replaces the target file only once everything has been written.
 */
#include "platform/comandoshell.h"

#include <QFile>
#include <QSaveFile>

QString QuotaShell(const QString &argomento)
{
    QString testo = argomento;
    // Nothing can be escaped inside single quotes, so each quote closes the string, adds \' and
    // reopens it: it's becomes 'it'\''s'.
    testo.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + testo + QLatin1Char('\'');
}

bool ScriviComandoShell(const QString &file,
                        const QString &commento,
                        const QStringList &comando,
                        QString *errore)
{
    QString testo = QStringLiteral("#!/bin/sh\n");
    if (!commento.isEmpty()) {
        // A line break would end the comment and let the rest of the text run as a command.
        QString riga = commento;
        riga.replace(QLatin1Char('\n'), QLatin1Char(' '))
            .replace(QLatin1Char('\r'), QLatin1Char(' '));
        testo += QStringLiteral("# ") + riga + QLatin1Char('\n');
    }
    QStringList parole;
    for (const QString &a : comando)
        parole.append(QuotaShell(a));
    testo += parole.join(QLatin1Char(' ')) + QLatin1Char('\n');

    QSaveFile uscita(file);
    if (!uscita.open(QIODevice::WriteOnly)) {
        if (errore)
            *errore = uscita.errorString();
        return false;
    }
    uscita.write(testo.toUtf8());
    // A failed write also surfaces here, and an existing file then keeps its old content.
    if (!uscita.commit()) {
        if (errore)
            *errore = uscita.errorString();
        return false;
    }
    QFile::setPermissions(file,
                          QFile::permissions(file) | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                              | QFileDevice::ExeOther);
    return true;
}
