// The QML views of scripts as a module the program loads at the first view,
// so that a run that shows none does not load Qt Quick.
#include "ui/korapp/apps/dlgqmlview.h"
#include "ui/korapp/apps/vistaqml.h"

#include <QFileInfo>

#include <memory>

namespace {

class VisteQml : public IVisteQml
{
public:
    QObject *Crea(const QString &titolo, const QString &percorso, bool js, QString &errore) override
    {
        std::unique_ptr<VistaQmlScript> vista;
        if (js)
            vista = std::make_unique<JsScripts::JsQmlView>(titolo, percorso);
        else
            vista = std::make_unique<ScriptObjects::DlgQmlView>(titolo, percorso);
        if (!vista->Carica(errore))
            return nullptr;
        return vista.release();
    }

    bool MostraFileScelto(const QString &percorso,
                          const FilterContext &contesto,
                          QString &errore) override
    {
        const QFileInfo info(percorso);
        JsScripts::JsQmlView vista(info.fileName(), percorso, contesto, info.completeBaseName());
        if (!vista.CaricaFileScelto(errore))
            return false;
        vista.exec(QString());
        return true;
    }
};

} // namespace

extern "C" Q_DECL_EXPORT IVisteQml *KorvelVisteQml()
{
    static VisteQml viste;
    return &viste;
}
