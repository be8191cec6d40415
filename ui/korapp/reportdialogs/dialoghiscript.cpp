/*
 * Gives scripts their modal dialogs, plus forms and QML views built at run time. The input methods
 * set up a dialog over the active window, run it and write the result after Accepted, so a false
 * answer leaves the caller's variable unchanged. The two classes here share the same helpers for
 * forms and views, so both build them in the same way.
 */
#include "ui/korapp/reportdialogs/dialoghiscript.h"

#include "base/services/korhelp.h"
#include "ui/korapp/apps/vistaqml.h"
#include "ui/korapp/reportdialogs/dlgselectperiod.h"
#include "ui/viewers/dlgtextviewer.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QUiLoader>

namespace {

// Asks for a title and a close button, with no context help button among the hints.
constexpr Qt::WindowFlags kFlagsInput = Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Looked up at each call, since the active window changes. It is null when the application has no
// active window, and the dialog then opens without a parent.
QWidget *Genitore()
{
    return QApplication::activeWindow();
}

// The device must be readable and hold a Designer form. What the loader cannot build comes back as
// a null form.
bool CaricaForm(QIODevice *device, QWidget *&form)
{
    QUiLoader loader;
    // Must precede load(): with no plugin paths left, the loader does not search folders for
    // custom widget plugins.
    loader.clearPluginPaths();
    // The widget is created without a parent, so it outlives the loader and whoever receives it
    // must see to its deletion.
    form = loader.load(device, nullptr);
    return true;
}

// When no view service is registered the result is null and errore is not written.
QObject *CaricaVistaQml(const QString &titolo, const QString &percorso, bool js, QString &errore)
{
    IVisteQml *viste = IVisteQml::Get();
    return viste ? viste->Crea(titolo, percorso, js, errore) : nullptr;
}

} // namespace

bool DialoghiScript::GetDouble(const QString &titolo,
                               const QString &etichetta,
                               double valore,
                               double minimo,
                               double massimo,
                               int decimali,
                               double &risultato)
{
    QInputDialog dialogo(Genitore(), kFlagsInput);
    dialogo.setInputMode(QInputDialog::DoubleInput);
    dialogo.setWindowTitle(titolo);
    dialogo.setLabelText(etichetta);
    // Decimals, then range, then value: the spin box rounds to its decimals and clips to its range
    // at once. With the default two decimals, 0.1234 set first would be kept as 0.12 even if four
    // decimals followed.
    dialogo.setDoubleDecimals(decimali);
    dialogo.setDoubleRange(minimo, massimo);
    dialogo.setDoubleValue(valore);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    risultato = dialogo.doubleValue();
    return true;
}

bool DialoghiScript::GetInt(const QString &titolo,
                            const QString &etichetta,
                            int valore,
                            int minimo,
                            int massimo,
                            int passo,
                            int &risultato)
{
    QInputDialog dialogo(Genitore(), kFlagsInput);
    dialogo.setInputMode(QInputDialog::IntInput);
    dialogo.setWindowTitle(titolo);
    dialogo.setLabelText(etichetta);
    // The range comes before the value, because the spin box starts with 0 to 99: 300 set ahead of
    // a range of 0 to 500 would be cut to 99.
    dialogo.setIntRange(minimo, massimo);
    dialogo.setIntStep(passo);
    dialogo.setIntValue(valore);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    risultato = dialogo.intValue();
    return true;
}

// Hands back the text, not its index. With modificabile the user may type a text that is not in
// voci.
bool DialoghiScript::GetItem(const QString &titolo,
                             const QString &etichetta,
                             const QStringList &voci,
                             int corrente,
                             bool modificabile,
                             QString &risultato)
{
    QInputDialog dialogo(Genitore(), kFlagsInput);
    dialogo.setWindowTitle(titolo);
    dialogo.setLabelText(etichetta);
    dialogo.setComboBoxItems(voci);
    dialogo.setComboBoxEditable(modificabile);
    dialogo.setInputMethodHints(Qt::ImhNone);
    // The entry is preselected by its text, so among equal entries the first is taken. With A, B,
    // C, corrente 1 selects B, while -1 or 3 sets nothing and A stays selected.
    if (corrente >= 0 && corrente < voci.size())
        dialogo.setTextValue(voci.at(corrente));
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    risultato = dialogo.textValue();
    return true;
}

bool DialoghiScript::GetText(const QString &titolo,
                             const QString &etichetta,
                             const QString &testo,
                             QString &risultato)
{
    QInputDialog dialogo(Genitore(), kFlagsInput);
    dialogo.setInputMode(QInputDialog::TextInput);
    dialogo.setTextEchoMode(QLineEdit::Normal);
    dialogo.setWindowTitle(titolo);
    dialogo.setLabelText(etichetta);
    dialogo.setTextValue(testo);
    // Sets a starting size of 400 by 100 pixels; the user can still resize the dialog.
    dialogo.resize(400, 100);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    risultato = dialogo.textValue();
    return true;
}

bool DialoghiScript::GetPeriod(const ScriptPeriodoRichiesta &richiesta, ScriptPeriodoScelto &scelta)
{
    ScriptObjects::DlgSelectPeriod dialogo(richiesta.inizio,
                                           richiesta.fine,
                                           richiesta.selezioneInizio,
                                           richiesta.selezioneFine,
                                           richiesta.selezione,
                                           Genitore());
    // The script's title, even an empty one, replaces the page's.
    dialogo.setWindowTitle(richiesta.titolo);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    // Both results are read while the dialog still exists. The flag in the selection decides which
    // pair of dates is returned: if a period from 1 to 31 March was specified, those dates come
    // back with selezione true; otherwise the dates of GetPeriodo() come back with selezione
    // false.
    const DatiSelezionaPeriodo &selezione = dialogo.GetSelezione();
    const DatiSelezionaPeriodo &periodo = dialogo.GetPeriodo();
    scelta.selezione = selezione.periodoSpecificato;
    scelta.inizio =
        scelta.selezione ? selezione.csPeriodo_DataInizio : periodo.csPeriodo_DataInizio;
    scelta.fine = scelta.selezione ? selezione.csPeriodo_DataFine : periodo.csPeriodo_DataFine;
    return true;
}

void DialoghiScript::ShowInformation(const QString &titolo, const QString &testo)
{
    QMessageBox box(QMessageBox::Information, titolo, testo, QMessageBox::Ok, Genitore());
    // No button is named as default, which leaves the choice to Qt.
    box.setDefaultButton(static_cast<QPushButton *>(nullptr));
    box.exec();
}

bool DialoghiScript::ShowQuestion(const QString &titolo, const QString &domanda)
{
    QMessageBox box(
        QMessageBox::Question, titolo, domanda, QMessageBox::Yes | QMessageBox::No, Genitore());
    box.setDefaultButton(static_cast<QPushButton *>(nullptr));
    box.exec();
    // Only a click on Yes answers true; No or closing the box gives false.
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

// An empty title, file name or codec leaves the viewer's own setting in place, whereas the folder
// is passed on even when empty.
void DialoghiScript::ShowText(const ScriptTestoVista &vista)
{
    DlgTextViewer viewer(Genitore());
    viewer.setText(vista.testo);
    if (!vista.titolo.isEmpty())
        viewer.setWindowTitle(vista.titolo);
    viewer.setDefaultFolder(vista.cartella);
    if (!vista.nomeFile.isEmpty())
        viewer.setOutputFileName(vista.nomeFile);
    if (!vista.codec.isEmpty())
        viewer.setCodecName(vista.codec);
    viewer.exec();
}

void DialoghiScript::ShowHelp(const QString &nome)
{
    ApriHelpTopic(nome);
}

QString DialoghiScript::OpenFileDialog(const QString &titolo,
                                       const QString &cartella,
                                       const QString &filtro)
{
    // The result is an empty string when the user cancels.
    return QFileDialog::getOpenFileName(Genitore(), titolo, cartella, filtro);
}

bool DialoghiScript::CreaForm(QIODevice *device, QWidget *&form)
{
    return CaricaForm(device, form);
}

QObject *DialoghiScript::CreaVistaQml(const QString &titolo,
                                      const QString &percorso,
                                      bool js,
                                      QString &errore)
{
    return CaricaVistaQml(titolo, percorso, js, errore);
}

// Builds the form without showing it, so no user is needed at this point.
bool DialoghiScriptAutomatici::CreaForm(QIODevice *device, QWidget *&form)
{
    return CaricaForm(device, form);
}

QObject *DialoghiScriptAutomatici::CreaVistaQml(const QString &titolo,
                                                const QString &percorso,
                                                bool js,
                                                QString &errore)
{
    return CaricaVistaQml(titolo, percorso, js, errore);
}
