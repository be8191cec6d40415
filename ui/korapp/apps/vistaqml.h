#pragma once

#include <QString>

class FilterContext;
class QObject;

// The QML views of scripts, in a module of their own (korvel-vistaqml.so)
// loaded at the first view, so that other runs do not load Qt Quick.
class IVisteQml
{
public:
    virtual ~IVisteQml() = default;
    // A view over a resource path (":/..."); js chooses the view of the
    // JavaScript engine. Null, with errore set, when its document did not load.
    virtual QObject *
    Crea(const QString &titolo, const QString &percorso, bool js, QString &errore) = 0;
    // Shows a QML file the user picked, with the files of its folder, until it
    // is closed; false, with errore set, when it did not load.
    virtual bool
    MostraFileScelto(const QString &percorso, const FilterContext &contesto, QString &errore) = 0;

    // The views, loaded on first use; null when the module is missing.
    static IVisteQml *Get();
};
