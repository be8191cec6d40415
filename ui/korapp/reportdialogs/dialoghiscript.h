#pragma once

#include "base/services/idialoghiscript.h"

// The real dialogs of the scripts, each with the active window as parent.
class DialoghiScript : public IDialoghiScript
{
public:
    bool GetDouble(const QString &titolo,
                   const QString &etichetta,
                   double valore,
                   double minimo,
                   double massimo,
                   int decimali,
                   double &risultato) override;
    bool GetInt(const QString &titolo,
                const QString &etichetta,
                int valore,
                int minimo,
                int massimo,
                int passo,
                int &risultato) override;
    bool GetItem(const QString &titolo,
                 const QString &etichetta,
                 const QStringList &voci,
                 int corrente,
                 bool modificabile,
                 QString &risultato) override;
    bool GetText(const QString &titolo,
                 const QString &etichetta,
                 const QString &testo,
                 QString &risultato) override;
    bool GetPeriod(const ScriptPeriodoRichiesta &richiesta, ScriptPeriodoScelto &scelta) override;
    void ShowInformation(const QString &titolo, const QString &testo) override;
    bool ShowQuestion(const QString &titolo, const QString &domanda) override;
    void ShowText(const ScriptTestoVista &vista) override;
    void ShowHelp(const QString &nome) override;
    QString
    OpenFileDialog(const QString &titolo, const QString &cartella, const QString &filtro) override;
    // QUiLoader without plugin paths: no designer plugin is ever loaded.
    bool CreaForm(QIODevice *device, QWidget *&form) override;
    QObject *
    CreaVistaQml(const QString &titolo, const QString &percorso, bool js, QString &errore) override;
};

// The dialogs of scripts in a run that nobody watches (the self-tests): every
// box answers at once as on cancel, while forms and QML views are still built
// (offscreen) for the script to use; whoever shows one modally answers it.
class DialoghiScriptAutomatici : public IDialoghiScript
{
public:
    bool CreaForm(QIODevice *device, QWidget *&form) override;
    QObject *
    CreaVistaQml(const QString &titolo, const QString &percorso, bool js, QString &errore) override;
};
