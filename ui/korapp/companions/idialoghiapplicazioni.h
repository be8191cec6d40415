#pragma once

#include <QString>

class QDate;

class FBiblio;
class FormatoEtichette;
class IParametriEditor;
class IPreferiti;
class KorAction;
class QWidget;
class StruStampaEtichette;
class Vista;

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
    // With preferiti, the composition page of the store on nome, the
    // composition stored there on OK and nome the one left chosen.
    virtual bool FormatiEtichette(FormatoEtichette &formato,
                                  IPreferiti *preferiti,
                                  QString &nome,
                                  QWidget *genitore);
    // "Print labels" on the record, showing the fields of listaCampi; idTabella
    // is the command's table. With preferiti, the composition page on nome,
    // the dialog's Apply relayed as the editor's ModificheApplicate. pagina
    // is the page shown first; true on OK, with nome and pagina as left.
    virtual bool StampaEtichette(KorAction *applicazione,
                                 StruStampaEtichette &parametri,
                                 const Vista &listaCampi,
                                 int idTabella,
                                 IPreferiti *preferiti,
                                 QString &nome,
                                 int &pagina,
                                 IParametriEditor *editor,
                                 QWidget *genitore);

    // The run date of the depreciation rows, proposed in data, and whether
    // the run is monthly; true on OK.
    virtual bool DataAmmortamento(QDate &data, bool &mensile, QWidget *genitore);
    // A period chosen in the period dialog with the title, proposed in inizio
    // and fine; true on OK.
    virtual bool SoloPeriodo(const QString &titolo, QDate &inizio, QDate &fine, QWidget *genitore);

    // The installed dialogs, else the cancelling ones (never null).
    static IDialoghiApplicazioni *Get();
    // Not owned; null goes back to the cancelling dialogs.
    static void Set(IDialoghiApplicazioni *dialoghi);
};

// The real dialogs: DlgRitornoLibri, DlgCopiaEmail, DlgRubricaFormatiEtichette,
// DlgRubricaStampa.
class DialoghiApplicazioniFinestra : public IDialoghiApplicazioni
{
public:
    void RitornoLibri(FBiblio *applicazione, QWidget *genitore) override;
    bool CopiaEmail(QString &separatore, bool &soloSelezionate, QWidget *genitore) override;
    bool FormatiEtichette(FormatoEtichette &formato,
                          IPreferiti *preferiti,
                          QString &nome,
                          QWidget *genitore) override;
    bool StampaEtichette(KorAction *applicazione,
                         StruStampaEtichette &parametri,
                         const Vista &listaCampi,
                         int idTabella,
                         IPreferiti *preferiti,
                         QString &nome,
                         int &pagina,
                         IParametriEditor *editor,
                         QWidget *genitore) override;
    bool DataAmmortamento(QDate &data, bool &mensile, QWidget *genitore) override;
    bool SoloPeriodo(const QString &titolo, QDate &inizio, QDate &fine, QWidget *genitore) override;
};
