#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// External checkers of written files (tools/install-deps.sh installs them).
namespace korvel {

struct EsitoProcesso
{
    int codice = -1;
    QString uscita;
    QString errori;
};

// The first of the programs that is not on the path; empty when all are.
// Tests skip with its name, as the other tests of external tools do.
inline QString StrumentoMancante(const QStringList &programmi)
{
    for (const QString &programma : programmi)
        if (QStandardPaths::findExecutable(programma).isEmpty())
            return programma;
    return QString();
}

inline EsitoProcesso Esegui(const QString &programma,
                            const QStringList &argomenti,
                            const QByteArray &ingresso = QByteArray())
{
    QProcess processo;
    processo.start(programma, argomenti);
    EsitoProcesso esito;
    if (!processo.waitForStarted(10000)) {
        esito.errori = programma + QStringLiteral(": not started");
        return esito;
    }
    processo.write(ingresso);
    processo.closeWriteChannel();
    processo.waitForFinished(60000);
    esito.codice = processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1;
    esito.uscita = QString::fromUtf8(processo.readAllStandardOutput());
    esito.errori = QString::fromUtf8(processo.readAllStandardError());
    return esito;
}

// xmllint --noout: empty when the file is well-formed, else its complaint.
inline QString ErroriXml(const QString &file)
{
    const EsitoProcesso esito = Esegui(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file});
    return esito.codice == 0 ? QString() : esito.errori + QStringLiteral(" (exit %1)").arg(esito.codice);
}

// Runs a Python 3 script with the arguments; its standard output, or the
// error text prefixed by "ERROR:".
inline QString Python(const QString &script, const QStringList &argomenti)
{
    const EsitoProcesso esito = Esegui(
        QStringLiteral("python3"), QStringList{QStringLiteral("-")} + argomenti, script.toUtf8());
    return esito.codice == 0 ? esito.uscita : QStringLiteral("ERROR:") + esito.errori;
}

} // namespace korvel
