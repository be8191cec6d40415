#pragma once

#include <QString>
#include <QStringList>

class QIODevice;
class QObject;
class QWidget;

// The period a script asks for, in internal dates (yyyymmdd, possibly empty).
struct ScriptPeriodoRichiesta
{
    QString titolo;
    QString inizio;
    QString fine;
    QString selezioneInizio;
    QString selezioneFine;
    bool selezione = false;
};

// The chosen period: the selection's dates when it is switched on, else the
// whole period's.
struct ScriptPeriodoScelto
{
    QString inizio;
    QString fine;
    bool selezione = false;
};

// What the text viewer of a script shows and proposes for saving.
struct ScriptTestoVista
{
    QString titolo;
    QString testo;
    QString cartella;
    QString nomeFile;
    QString codec;
};

// The dialogs that scripts open. The program installs the real widgets when
// it has a window; until then, and in headless runs, the null answerer
// cancels every dialog. Callers keep to the GUI thread.
class IDialoghiScript
{
public:
    virtual ~IDialoghiScript();

    // Each input box answers true on OK with the value.
    virtual bool GetDouble(const QString &titolo,
                           const QString &etichetta,
                           double valore,
                           double minimo,
                           double massimo,
                           int decimali,
                           double &risultato);
    virtual bool GetInt(const QString &titolo,
                        const QString &etichetta,
                        int valore,
                        int minimo,
                        int massimo,
                        int passo,
                        int &risultato);
    virtual bool GetItem(const QString &titolo,
                         const QString &etichetta,
                         const QStringList &voci,
                         int corrente,
                         bool modificabile,
                         QString &risultato);
    virtual bool GetText(const QString &titolo,
                         const QString &etichetta,
                         const QString &testo,
                         QString &risultato);
    virtual bool GetPeriod(const ScriptPeriodoRichiesta &richiesta, ScriptPeriodoScelto &scelta);
    virtual void ShowInformation(const QString &titolo, const QString &testo);
    // True only for Yes.
    virtual bool ShowQuestion(const QString &titolo, const QString &domanda);
    virtual void ShowText(const ScriptTestoVista &vista);
    virtual void ShowHelp(const QString &nome);
    // The chosen path, or "" on cancel.
    virtual QString
    OpenFileDialog(const QString &titolo, const QString &cartella, const QString &filtro);
    // A form read from the device, without parent; false when no form can be
    // built here at all. A true answer with a null form: the device holds no
    // valid form.
    virtual bool CreaForm(QIODevice *device, QWidget *&form);
    // A QML view over a resource path (":/..."); js chooses the view of the
    // JavaScript engine. Null when no view can be built here; a view whose
    // document did not load is deleted and errore set.
    virtual QObject *
    CreaVistaQml(const QString &titolo, const QString &percorso, bool js, QString &errore);

    // The installed answerer, or the null one that cancels.
    static IDialoghiScript *Get();
    // Not owned; null returns to the null answerer.
    static void Set(IDialoghiScript *dialoghi);
};
