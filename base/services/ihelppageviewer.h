#pragma once

#include <QString>

#include <functional>

class QWidget;

// The program's help page viewer as help sees it. The window lives in the user
// interface layer, which installs the factory; help keeps one viewer and
// reuses it.
class IHelpPageViewer
{
public:
    // Makes a viewer window with the given parent, which owns it.
    using Fabbrica = std::function<IHelpPageViewer *(QWidget *parent)>;

    virtual ~IHelpPageViewer() = default;

    // The viewer's window; it owns this interface.
    virtual QWidget *GetWidget() = 0;
    virtual void setHtml(const QString &html) = 0;

    // Null while no factory is installed.
    static IHelpPageViewer *Crea(QWidget *parent);
    // An empty factory removes it.
    static void SetFabbrica(Fabbrica fabbrica);
};
