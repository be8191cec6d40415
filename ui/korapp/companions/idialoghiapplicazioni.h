#pragma once

#include <QString>

class FBiblio;
class FormatoEtichette;
class QWidget;

// The dialogs of the companion applications' windows. The application
// windows' registration installs the real dialogs; until then, and in tests
// that install none, every dialog cancels.
class IDialoghiApplicazioni
{
public:
    virtual ~IDialoghiApplicazioni();

    // The items-return dialog of the library, run modally until closed.
    virtual void RitornoLibri(FBiblio *applicazione, QWidget *genitore);
    // The e-mail list choice: true on Copy, with the separator and the
    // selected-rows-only flag changed as the user left them.
    virtual bool CopiaEmail(QString &separatore, bool &soloSelezionate, QWidget *genitore);
    // The label formats on the record; true on OK, with the edited record.
    virtual bool FormatiEtichette(FormatoEtichette &formato, QWidget *genitore);

    // The installed dialogs, else the cancelling ones (never null).
    static IDialoghiApplicazioni *Get();
    // Not owned; null goes back to the cancelling dialogs.
    static void Set(IDialoghiApplicazioni *dialoghi);
};

// The real dialogs: DlgRitornoLibri, DlgCopiaEmail, DlgRubricaFormatiEtichette.
class DialoghiApplicazioniFinestra : public IDialoghiApplicazioni
{
public:
    void RitornoLibri(FBiblio *applicazione, QWidget *genitore) override;
    bool CopiaEmail(QString &separatore, bool &soloSelezionate, QWidget *genitore) override;
    bool FormatiEtichette(FormatoEtichette &formato, QWidget *genitore) override;
};
