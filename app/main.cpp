#include "app/korvelmain.h"
#include "ui/mainwindow/dialoghifinestra.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

// The HTML editor on the web engine, a module beside the program or in its
// library folder, loaded at the first use of the editor: a run that never
// edits HTML does not start the engine.
IEditoreHtml *CaricaEditoreHtml()
{
    const QDir cartella(QCoreApplication::applicationDirPath());
    const QString nome = QStringLiteral("korvel-editorehtml.so");
    for (const QString &percorso :
         {cartella.filePath(nome), cartella.filePath(QStringLiteral("../lib/korvel/") + nome)}) {
        if (!QFileInfo::exists(percorso))
            continue;
        QLibrary modulo(percorso);
        // Every symbol at once: one the program lacks fails here, not in an edit.
        modulo.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        using Crea = IEditoreHtml *(*)();
        if (const auto crea = reinterpret_cast<Crea>(modulo.resolve("KorvelEditoreHtml")))
            return crea();
        qWarning("The HTML editor could not be loaded: %s", qUtf8Printable(modulo.errorString()));
    }
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    DialoghiTabelleFinestra::SetCaricaEditoreHtml(&CaricaEditoreHtml);
    return KorvelMain(argc, argv);
}
