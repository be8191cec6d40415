// Writes the empty system-information document the program ships in its
// Lang folder: korvel_sysinfo <output file>.

#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tabellecartella.h"
#include "base/document/tipofileapp.h"
#include "base/file/cartellaparsec.h"
#include "base/file/tipofileparsec.h"
#include "base/services/koraction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

// Builds the document in memory first and opens the output once the tables exist, so an earlier
// failure does not touch a file already there. Returns 0 on success, 1 when a step fails and 2 for
// a wrong call.
int main(int argc, char **argv)
{
    // Must exist before arguments() is called, which reads from the application object.
    QCoreApplication applicazione(argc, argv);
    const QStringList argomenti = QCoreApplication::arguments();
    // The program name counts as the first entry, so 2 means exactly one argument.
    if (argomenti.size() != 2) {
        std::fprintf(stderr, "usage: korvel_sysinfo <file.ac2>\n");
        return 2;
    }
    const QString nomeFile = QFileInfo(argomenti.at(1)).absoluteFilePath();
    // mkpath also makes missing parent folders and succeeds when the folder is already there.
    QDir().mkpath(QFileInfo(nomeFile).absolutePath());

    ParametriNuovaCartella parametri(TIPOFILE_APPSYSTEM);
    KorCartella documento(parametri);
    KorAction *sistema = KorAction::CreaApplicazione(&documento, parametri, true);
    if (sistema == nullptr) {
        std::fprintf(stderr, "korvel_sysinfo: no system application\n");
        return 1;
    }
    documento.SetApplicazione(sistema);
    if (!TabelleCartella::CreaTabelle(documento, &parametri)) {
        std::fprintf(stderr, "korvel_sysinfo: the tables could not be made\n");
        return 1;
    }

    TipoFileParsec file(nomeFile);
    if (!file.ApriFile(true)) {
        std::fprintf(stderr, "korvel_sysinfo: cannot write %s\n", qPrintable(nomeFile));
        return 1;
    }
    CartellaParsec scrittore(file, &documento);
    // Closing counts as part of writing: a failed close also ends with 1. After a failed Scrivi
    // the close is not called.
    if (!scrittore.Scrivi() || !file.ChiudiFile()) {
        std::fprintf(stderr, "korvel_sysinfo: cannot write %s\n", qPrintable(nomeFile));
        return 1;
    }
    return 0;
}
