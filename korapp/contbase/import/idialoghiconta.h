#pragma once

class ContBase;
class ImportaMov_Parametri;
class QWidget;

// The accounting dialogs that importers and commands ask through. The window
// layer installs the real dialogs; until then, and in tests that install
// none, the null answerer cancels every dialog.
class IDialoghiConta
{
public:
    virtual ~IDialoghiConta();

    // The options of a transactions import, edited in place; true when
    // accepted. escludiAbilitato enables the exclude-duplicates choice.
    virtual bool ImportaMovimenti(ContBase *destinazione,
                                  ImportaMov_Parametri &parametri,
                                  bool mostraContoDestinazione,
                                  bool conFatture,
                                  bool escludiAbilitato,
                                  QWidget *genitore) = 0;

    // The installed dialogs, else the null answerer (never null).
    static IDialoghiConta *Get();
    // Not owned; null goes back to the null answerer.
    static void Set(IDialoghiConta *dialoghi);
};

class DialoghiContaNulli : public IDialoghiConta
{
public:
    bool ImportaMovimenti(ContBase *, ImportaMov_Parametri &, bool, bool, bool, QWidget *) override
    {
        return false;
    }
};
