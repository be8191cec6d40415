// Three translation files of 20,000 messages each (200 contexts of 100
// messages) imported into a translation document, and the check of every row.
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tipofileapp.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/companions/translations/qttsfiles.h"

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Generated .ts files are written once to a temporary directory, then two things are timed on
// them: importing all of them into a new document, and recalculating a document that already holds
// them. A File owns the directory and the paths, and a Documento joins a document, its parameters
// and the application that imports. Writing the files and setting up documents stay outside the
// timed parts.
constexpr int kContesti = 200;
constexpr int kPerContesto = 100;

QString ScriviFile(const QTemporaryDir &cartella, const QString &lingua)
{
    const QString percorso = cartella.filePath(QStringLiteral("app_%1.ts").arg(lingua));
    QFile file(percorso);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // Declared after the file, the stream is destroyed first, so its buffered text is flushed
    // before the file closes and the path is returned.
    QTextStream out(&file);
    out.setCodec("UTF-8");
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" "
           "language=\""
        << lingua << "\">\n";
    for (int c = 0; c < kContesti; ++c) {
        out << "<context>\n    <name>Context" << c << "</name>\n";
        for (int m = 0; m < kPerContesto; ++m) {
            out << "    <message>\n        <location filename=\"file" << c << ".cpp\" line=\""
                << m + 1 << "\"/>\n        <source>Open the file number " << m
                << " of %1...</source>\n";
            if (lingua == QLatin1String("en"))
                out << "        <translation type=\"unfinished\"></translation>\n";
            else
                out << "        <translation>" << lingua << " text " << m
                    << " %1...</translation>\n";
            out << "    </message>\n";
        }
        out << "</context>\n";
    }
    out << "</TS>\n";
    return percorso;
}

struct Documento
{
    Documento()
        : parametri(TipoFileApp(400, 199, TipoFileApp::VERSIONE_CORRENTE))
    {
        app = new QtTsFiles(&documento, &parametri);
        documento.SetApplicazione(app);
        app->CreaTabelle(parametri);
    }
    bool Importa(const QString &percorso)
    {
        QDomDocument dom;
        TipoRiga riga;
        // The header step comes first because the import takes the same dom and row; if it fails,
        // the import is not tried.
        return app->ReadFileHeader(percorso, dom, riga) && app->ImportLanguageFile(dom, riga);
    }
    // Declared before the document, so it is destroyed after it and the pointer given to the
    // application stays valid meanwhile.
    ParametriNuovaCartella parametri;
    KorCartella documento;
    QtTsFiles *app = nullptr;
};

class File
{
public:
    File()
    {
        for (const char *lingua : {"en", "de", "fr"})
            percorsi << ScriviFile(cartella, QString::fromLatin1(lingua));
    }
    // Deletes the files when destroyed, so a File must outlive every use of its paths.
    QTemporaryDir cartella;
    QStringList percorsi;
};

void BM_ImportThreeLanguages(benchmark::State &state)
{
    const File file;
    for (auto _ : state) {
        // Each iteration needs an empty document, or the second one would import over the rows of
        // the first.
        state.PauseTiming();
        auto documento = std::make_unique<Documento>();
        state.ResumeTiming();
        for (const QString &percorso : file.percorsi)
            if (!documento->Importa(percorso))
                state.SkipWithError("import failed");
        state.PauseTiming();
        state.counters["rows"] =
            documento->documento.GetDataUnit(QtTsFiles::ID_TAB_TESTI)->GetNumeroRighe();
        documento.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ImportThreeLanguages)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CheckAllRows(benchmark::State &state)
{
    const File file;
    Documento documento;
    // Imported once; every iteration then recalculates the same rows.
    for (const QString &percorso : file.percorsi)
        documento.Importa(percorso);
    for (auto _ : state)
        documento.app->Ricalcola();
    state.counters["rows"] =
        documento.documento.GetDataUnit(QtTsFiles::ID_TAB_TESTI)->GetNumeroRighe();
}
BENCHMARK(BM_CheckAllRows)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
