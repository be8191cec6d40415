#pragma once

#include <QString>

class AddonsLibrary;
class IFilter;
class KorCartella;
class KorDataWindow;
class QWidget;

// The dialogs of the apps manager. MenuAddons::Installa installs the real
// ones; until then, and in runs that install none, every dialog cancels.
class IDialoghiAddons
{
public:
    virtual ~IDialoghiAddons();

    // "Korvel Apps" for the window (or none), run modally; true on OK.
    virtual bool GestisciAddons(KorDataWindow *finestra, QWidget *genitore);
    // The installation dialog for the task mask and document, with the app
    // of that path selected; true on OK.
    virtual bool GestisciFiltri(int maschera,
                                KorCartella *cartella,
                                const QString &appSelezionata,
                                QWidget *genitore);
    // "App Details" of the app over the catalogue (either may be null);
    // true on OK.
    virtual bool DettagliAddon(AddonsLibrary *catalogo, IFilter *app, QWidget *genitore);

    // The installed dialogs, else the cancelling ones (never null).
    static IDialoghiAddons *Get();
    // Not owned; null goes back to the cancelling dialogs.
    static void Set(IDialoghiAddons *dialoghi);
};

// The real dialogs: DlgGestisciAddons, DlgGestisciFiltri and DlgDetailsAddon.
class DialoghiAddonsFinestra : public IDialoghiAddons
{
public:
    bool GestisciAddons(KorDataWindow *finestra, QWidget *genitore) override;
    bool GestisciFiltri(int maschera,
                        KorCartella *cartella,
                        const QString &appSelezionata,
                        QWidget *genitore) override;
    bool DettagliAddon(AddonsLibrary *catalogo, IFilter *app, QWidget *genitore) override;
};
