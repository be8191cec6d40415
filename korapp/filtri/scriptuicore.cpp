/*
 * Carries out dialog calls of both script engines by passing them to the IDialoghiScript object.
 * The input functions share one order: refuse off the GUI thread, pause the wait tool, then ask.
 * CreateUi and CreateQml load a window instead and report through Caricamento, which tells apart a
 * loaded object, an error text and no answer. They find their files through the IFileProvider, and
 * js chooses between the two message tables. No state is kept here between calls.
 */
#include "korapp/filtri/scriptuicore.h"

#include "base/file/ifileprovider.h"
#include "base/services/idialoghiscript.h"
#include "base/services/pr2app.h"
#include "base/services/waittoolguard.h"
#include "korapp/filtri/jsscriptmsg.h"
#include "korapp/filtri/scriptmsg.h"
#include "system/cdate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QIcon>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

#include <memory>

namespace ScriptUiCore {

namespace {

// A null argomento, the default, means that none was given, and Arg is not called; an empty but
// non-null one is still passed on.
QString Messaggio(bool js, int idScript, JsScriptMsg::Id idJs, const QString &argomento = QString())
{
    if (js) {
        JsScriptMsg msg(idJs);
        if (!argomento.isNull())
            msg.Arg(argomento);
        return msg.GetText();
    }
    ScriptMsg msg(idScript);
    if (!argomento.isNull())
        msg.Arg(argomento);
    return msg.GetText();
}

Caricamento Errore(const QString &testo)
{
    Caricamento c;
    c.esito = Caricamento::Errore;
    c.errore = testo;
    return c;
}

} // namespace

bool SulThreadGui()
{
    // Without an application object the answer is false, and testing for it first keeps thread()
    // from being called on a null instance.
    return QCoreApplication::instance()
           && QThread::currentThread() == QCoreApplication::instance()->thread();
}

bool GetDouble(const QString &titolo,
               const QString &etichetta,
               double valore,
               double minimo,
               double massimo,
               int decimali,
               double &risultato)
{
    // Leaving here does not touch risultato, so the caller must look at the return value before
    // reading the result.
    if (!SulThreadGui())
        return false;
    // The pause needs a name: it then lives until the dialog call in the return statement has
    // answered. An unnamed temporary would end at its semicolon, before the dialog opens.
    WaitToolPausa pausa;
    return IDialoghiScript::Get()->GetDouble(
        titolo, etichetta, valore, minimo, massimo, decimali, risultato);
}

bool GetInt(const QString &titolo,
            const QString &etichetta,
            int valore,
            int minimo,
            int massimo,
            int passo,
            int &risultato)
{
    if (!SulThreadGui())
        return false;
    WaitToolPausa pausa;
    return IDialoghiScript::Get()->GetInt(
        titolo, etichetta, valore, minimo, massimo, passo, risultato);
}

bool GetItem(const QString &titolo,
             const QString &etichetta,
             const QStringList &voci,
             int corrente,
             bool modificabile,
             QString &risultato)
{
    if (!SulThreadGui())
        return false;
    WaitToolPausa pausa;
    return IDialoghiScript::Get()->GetItem(
        titolo, etichetta, voci, corrente, modificabile, risultato);
}

bool GetText(const QString &titolo,
             const QString &etichetta,
             const QString &testo,
             QString &risultato)
{
    if (!SulThreadGui())
        return false;
    WaitToolPausa pausa;
    return IDialoghiScript::Get()->GetText(titolo, etichetta, testo, risultato);
}

bool GetPeriod(const QString &titolo,
               const QString &inizio,
               const QString &fine,
               const QString &selezioneInizio,
               const QString &selezioneFine,
               bool selezione,
               QString &dataInizio,
               QString &dataFine,
               QString &haSelezione)
{
    if (!SulThreadGui())
        return false;
    ScriptPeriodoRichiesta richiesta;
    richiesta.titolo = titolo;
    richiesta.inizio = inizio;
    richiesta.fine = fine;
    richiesta.selezioneInizio = selezioneInizio;
    richiesta.selezioneFine = selezioneFine;
    richiesta.selezione = selezione;
    ScriptPeriodoScelto scelta;
    {
        // The inner block ends the pause once the dialog has answered, before the dates are
        // converted. When the answer is false, the three output texts keep what they held.
        WaitToolPausa pausa;
        if (!IDialoghiScript::Get()->GetPeriod(richiesta, scelta))
            return false;
    }
    dataInizio = CDate::ToIsoDate(scelta.inizio);
    dataFine = CDate::ToIsoDate(scelta.fine);
    haSelezione = scelta.selezione ? QStringLiteral("true") : QStringLiteral("false");
    return true;
}

void ShowInformation(const QString &titolo, const QString &testo)
{
    if (!SulThreadGui())
        return;
    WaitToolPausa pausa;
    IDialoghiScript::Get()->ShowInformation(titolo, testo);
}

bool ShowQuestion(const QString &titolo, const QString &domanda)
{
    if (!SulThreadGui())
        return false;
    WaitToolPausa pausa;
    return IDialoghiScript::Get()->ShowQuestion(titolo, domanda);
}

void ShowText(IFileProvider *provider,
              const QString &titolo,
              const QString &testo,
              const QString &nomeFile,
              const QString &codec)
{
    if (!SulThreadGui())
        return;
    ScriptTestoVista vista;
    vista.titolo = titolo;
    vista.testo = testo;
    vista.nomeFile = nomeFile;
    vista.codec = codec;
    if (provider)
        vista.cartella = provider->ToLocalFile(QStringLiteral("file:document"), QString());
    if (vista.cartella.isEmpty()) {
        const QStringList cartelle =
            QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
        // value(0) gives an empty string when the list is empty, where plain indexing would be out
        // of range.
        vista.cartella = cartelle.value(0);
    }
    WaitToolPausa pausa;
    IDialoghiScript::Get()->ShowText(vista);
}

void ShowHelp(const QString &nome)
{
    IDialoghiScript::Get()->ShowHelp(nome);
}

QString OpenFileDialog(const QString &titolo, const QString &cartella, const QString &filtro)
{
    if (!SulThreadGui())
        return QString();
    const QString inizio = cartella.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                               : cartella;
    WaitToolPausa pausa;
    return IDialoghiScript::Get()->OpenFileDialog(titolo, inizio, filtro);
}

Caricamento CreateUi(IFileProvider *provider, const QString &percorso, bool js)
{
    if (!SulThreadGui() || !provider)
        return Caricamento();
    // Only the provider reads the form: its folder rules apply, and nothing
    // else of the disk is looked at.
    std::unique_ptr<QIODevice> device(provider->GetDevice(percorso));
    if (!device)
        return Errore(provider->GetErrorString());
    QWidget *form = nullptr;
    // The device is owned by this function and deleted on return, so the form must be fully read
    // within this call.
    if (!IDialoghiScript::Get()->CreaForm(device.get(), form))
        return Caricamento();
    // The two failures differ: false from CreaForm gives the script undefined, while true with a
    // null form gives an error that names the path.
    if (!form)
        return Errore(Messaggio(js,
                                ScriptMsg::ERROR_SCRIPT_UI_FILE_NOT_VALID,
                                JsScriptMsg::Id::ERROR_SCRIPT_UI_FILE_NOT_VALID,
                                percorso));
    // setWindowFlags replaces the whole set, so flags loaded with the form are dropped: a title
    // bar and a close button are asked for, and no minimise or maximise button.
    form->setWindowFlags(Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    form->setWindowIcon(Pr2App::GetIconaProgramma());
    Caricamento c;
    c.esito = Caricamento::Caricato;
    // The form is not deleted here; the caller receives the bare pointer.
    c.oggetto = form;
    return c;
}

Caricamento
CreateQml(IFileProvider *provider, const QString &titolo, const QString &percorso, bool js)
{
    if (!SulThreadGui() || !provider)
        return Caricamento();
    const QString radice = provider->ToLocalFile(QStringLiteral("file:script"), QString());
    // cleanPath folds ".." steps before the comparison below: ":/app/../x.qml" becomes ":/x.qml",
    // which no longer begins with ":/app/". The uncleaned text would still match.
    const QString risolto = QDir::cleanPath(
        provider->ToLocalFile(QStringLiteral("file:script/") + percorso, QString()));
    // Only the app's own package: a resource root, and the file inside it.
    const QString cartella = QDir::cleanPath(radice);
    // A leading colon marks a Qt resource path, so a script folder on disk, or an empty answer, is
    // refused. The added slash makes the match end at a whole folder name: with ":/app" as the
    // folder, ":/app2/x.qml" does not match.
    if (!cartella.startsWith(QLatin1Char(':')) || !risolto.startsWith(cartella + QLatin1Char('/')))
        return Errore(Messaggio(js,
                                ScriptMsg::SECURITY_ERROR_QML_OUTSIDE_RESOURCE,
                                JsScriptMsg::Id::SECURITY_ERROR_QML_OUTSIDE_RESOURCE));
    // A folder inside the root is refused here too. This message names the resolved path, while
    // the one for an invalid view names the path as the script gave it.
    if (!QFileInfo(risolto).isFile())
        return Errore(Messaggio(js,
                                ScriptMsg::ERROR_SCRIPT_FILE_NOT_FOUND,
                                JsScriptMsg::Id::ERROR_SCRIPT_FILE_NOT_FOUND,
                                risolto));
    QString errore;
    QObject *vista = IDialoghiScript::Get()->CreaVistaQml(titolo, risolto, js, errore);
    if (!vista) {
        // A null view without an error text gives the script undefined, and one with a text gives
        // an error; errore only decides between the two.
        if (errore.isEmpty())
            return Caricamento();
        return Errore(Messaggio(js,
                                ScriptMsg::ERROR_SCRIPT_UI_FILE_NOT_VALID,
                                JsScriptMsg::Id::ERROR_SCRIPT_UI_FILE_NOT_VALID,
                                percorso));
    }
    Caricamento c;
    c.esito = Caricamento::Caricato;
    c.oggetto = vista;
    return c;
}

} // namespace ScriptUiCore
