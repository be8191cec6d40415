#pragma once

class KorCartella;
class QString;
class QWidget;

// What the run step of the application object needs of the main window, which
// lives in a library above this one.
class IFinestraPrincipale
{
public:
    virtual ~IFinestraPrincipale() = default;

    virtual QWidget *GetWidget() = 0;
    // The set-up after the constructor; once, before the window is shown.
    virtual void initMainWindow() = 0;
    virtual void showStartPageWindow(bool massimizzata) = 0;
    // Opens a file and shows its document; false when it does not open.
    virtual bool open(const QString &nomeFile) = 0;
    // Shows the window of an open document and returns it.
    virtual QWidget *showKorCartella(KorCartella *cartella) = 0;
};
