#pragma once

#include <QString>
#include <QStringList>

class IFileProvider;
class QObject;

// What both script engines' dialog objects share: the thread rule, the wait
// tool's pause and the answerer, with the loading rules of forms and QML
// views. Off the GUI thread every call answers as on cancel.
namespace ScriptUiCore {

// True on the thread of the application object.
bool SulThreadGui();

bool GetDouble(const QString &titolo,
               const QString &etichetta,
               double valore,
               double minimo,
               double massimo,
               int decimali,
               double &risultato);
bool GetInt(const QString &titolo,
            const QString &etichetta,
            int valore,
            int minimo,
            int massimo,
            int passo,
            int &risultato);
bool GetItem(const QString &titolo,
             const QString &etichetta,
             const QStringList &voci,
             int corrente,
             bool modificabile,
             QString &risultato);
bool GetText(const QString &titolo,
             const QString &etichetta,
             const QString &testo,
             QString &risultato);
// Dates in internal form (yyyymmdd); on OK the ISO dates and the flag's text.
bool GetPeriod(const QString &titolo,
               const QString &inizio,
               const QString &fine,
               const QString &selezioneInizio,
               const QString &selezioneFine,
               bool selezione,
               QString &dataInizio,
               QString &dataFine,
               QString &haSelezione);
void ShowInformation(const QString &titolo, const QString &testo);
bool ShowQuestion(const QString &titolo, const QString &domanda);
// The viewer's save folder comes from the provider's document folder, else
// the user's documents folder.
void ShowText(IFileProvider *provider,
              const QString &titolo,
              const QString &testo,
              const QString &nomeFile,
              const QString &codec);
void ShowHelp(const QString &nome);
QString OpenFileDialog(const QString &titolo, const QString &cartella, const QString &filtro);

// The outcome of loading a form or a view.
struct Caricamento
{
    enum Esito { Nessuno, Caricato, Errore };
    Esito esito = Nessuno; // Nessuno: the script gets undefined
    QObject *oggetto = nullptr;
    QString errore;
};

// The form of a ".ui" file read only through the provider (relative to the
// script's folder); js picks the message table of the JavaScript engine.
Caricamento CreateUi(IFileProvider *provider, const QString &percorso, bool js);
// A QML view of a file of the app's own resource package.
Caricamento
CreateQml(IFileProvider *provider, const QString &titolo, const QString &percorso, bool js);

} // namespace ScriptUiCore
