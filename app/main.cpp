#include "app/korvelmain.h"
#include "platform/moduli.h"
#include "ui/mainwindow/dialoghifinestra.h"

namespace {

// The HTML editor on the web engine, a module beside the program or in its
// library folder, loaded at the first use of the editor: a run that never
// edits HTML does not start the engine.
IEditoreHtml *CaricaEditoreHtml()
{
    using Crea = IEditoreHtml *(*)();
    const auto crea = reinterpret_cast<Crea>(
        korvel::FunzioneModulo(korvel::PercorsiModulo(QStringLiteral("korvel-editorehtml.so")),
                               "KorvelEditoreHtml",
                               "The HTML editor"));
    return crea ? crea() : nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    DialoghiTabelleFinestra::SetCaricaEditoreHtml(&CaricaEditoreHtml);
    return KorvelMain(argc, argv);
}
