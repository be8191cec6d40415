/*
 * Runs a program as a child process of a test and collects its exit code and output. Avvia does
 * this in one call by chaining AvviaInFondo and Attendi; a test that needs two programs running at
 * once calls those two itself. Runs of one test share the fixture's temporary folder, so a later
 * run finds the settings an earlier one wrote, and ChiaviGenerali reads them afterwards.
 */
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

struct Esito
{
    // Stays -1 when the program did not start, ran out of time or crashed; after a crash the two
    // texts are still filled.
    int codice = -1;
    QString uscita;
    QString errori;
};

// The program in a clean environment: no display, its own XDG folders.
class KorvelProcesso : public ::testing::Test
{
protected:
    KorvelProcesso()
        : cartella(QDir::currentPath() + QStringLiteral("/korvelmain-XXXXXX"))
    {}

    // Standard input gets ingresso, then end of file. Past attesa ms the
    // program is killed and the result has code -1.
    Esito Avvia(const char *programma,
                const QStringList &argomenti,
                const QByteArray &ingresso = {},
                int attesa = 60000)
    {
        std::unique_ptr<QProcess> processo = AvviaInFondo(programma, argomenti, ingresso);
        return Attendi(*processo, attesa);
    }

    // The program started and left running; Attendi gives its result. The
    // variables of ambienteExtra are added to its environment.
    std::unique_ptr<QProcess> AvviaInFondo(const char *programma,
                                           const QStringList &argomenti,
                                           const QByteArray &ingresso = {},
                                           const QProcessEnvironment &ambienteExtra = {})
    {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        for (const char *nome : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            ambiente.remove(QLatin1String(nome));
        ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), Cartella("config"));
        ambiente.insert(QStringLiteral("XDG_DATA_HOME"), Cartella("data"));
        ambiente.insert(QStringLiteral("XDG_CACHE_HOME"), Cartella("cache"));
        ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), Cartella("runtime"));
        // Inserted last, so a test can put back DISPLAY or replace an XDG folder set above.
        ambiente.insert(ambienteExtra);
        auto processo = std::make_unique<QProcess>();
        processo->setProcessEnvironment(ambiente);
        if (!cartellaLavoro.isEmpty())
            processo->setWorkingDirectory(cartellaLavoro);
        processo->start(QString::fromUtf8(programma), argomenti);
        processo->write(ingresso);
        // Takes effect once the buffered input is sent; with empty input the program reads end of
        // file at once instead of waiting.
        processo->closeWriteChannel();
        // The caller must keep the pointer while the program should run: destroying a QProcess
        // kills its program.
        return processo;
    }

    static Esito Attendi(QProcess &processo, int attesa = 60000)
    {
        Esito esito;
        if (!processo.waitForFinished(attesa)) {
            processo.kill();
            // Collects the killed child, so that the QProcess is not destroyed while still
            // running.
            processo.waitForFinished();
            return esito;
        }
        if (processo.exitStatus() == QProcess::NormalExit)
            esito.codice = processo.exitCode();
        esito.uscita = QString::fromUtf8(processo.readAllStandardOutput());
        esito.errori = QString::fromLocal8Bit(processo.readAllStandardError());
        return esito;
    }

    QString Cartella(const char *nome)
    {
        const QString percorso = cartella.filePath(QLatin1String(nome));
        QDir().mkpath(percorso);
        // The XDG runtime folder must be open to its owner alone, whatever the umask gave mkpath.
        QFile::setPermissions(percorso, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return percorso;
    }

    // Keys of the program settings of every settings file the run left.
    QStringList ChiaviGenerali()
    {
        QStringList chiavi;
        QDirIterator it(Cartella("config"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QSettings file(it.next(), QSettings::IniFormat);
            for (const QString &chiave : file.allKeys()) {
                // The slash in front requires an outer group: "A/General/B" counts, "General/B"
                // does not.
                if (chiave.contains(QStringLiteral("/General/"))
                    || chiave.contains(QStringLiteral("/RecentFileList/"))
                    || chiave.contains(QStringLiteral("/FavoriteFileList/")))
                    chiavi.append(chiave);
            }
        }
        return chiavi;
    }

    QTemporaryDir cartella;
    QString cartellaLavoro; // of the programs started; empty: this process's
};
