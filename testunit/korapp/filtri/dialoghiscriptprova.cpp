/*
 * Lets script tests run with nobody at the screen. DialoghiScriptProva takes the place of the
 * installed answerer, notes every box in a list and replies at once; QML views are watched through
 * an event filter and accepted from the event loop once they are exposed. GuardiaDialoghi works
 * apart from it: a timer polls the top-level windows, and one that stays open beyond the limit
 * fails the running test and is closed. Both rely on a running event loop for their delayed work.
 */
#include "testunit/korapp/filtri/dialoghiscriptprova.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>

DialoghiScriptProva::DialoghiScriptProva()
    : m_prima(IDialoghiScript::Get())
{
    // The former answerer was read in the initializer above; installing this object first would
    // make it its own predecessor.
    IDialoghiScript::Set(this);
}

DialoghiScriptProva::~DialoghiScriptProva()
{
    // Puts back the answerer found at construction, so nested objects have to end in the reverse
    // order of their creation.
    IDialoghiScript::Set(m_prima);
}

// The request is noted before the answer is given, so a cancelled box is listed too, for example
// as "getInt Title".
bool DialoghiScriptProva::Chiedi(const char *tipo, const QString &titolo)
{
    m_richieste.append(QString::fromLatin1(tipo) + QLatin1Char(' ') + titolo);
    return !m_annulla;
}

bool DialoghiScriptProva::GetDouble(
    const QString &titolo, const QString &, double valore, double, double, int, double &risultato)
{
    if (!Chiedi("getDouble", titolo))
        return false;
    // The offered value is returned as it is, without a check against the range; on Cancel the
    // output stays untouched.
    risultato = valore;
    return true;
}

bool DialoghiScriptProva::GetInt(
    const QString &titolo, const QString &, int valore, int, int, int, int &risultato)
{
    if (!Chiedi("getInt", titolo))
        return false;
    risultato = valore;
    return true;
}

bool DialoghiScriptProva::GetItem(const QString &titolo,
                                  const QString &,
                                  const QStringList &voci,
                                  int corrente,
                                  bool,
                                  QString &risultato)
{
    if (!Chiedi("getItem", titolo))
        return false;
    // value() gives an empty text when the index is out of range, where operator[] would assert.
    risultato = voci.value(corrente);
    return true;
}

bool DialoghiScriptProva::GetText(const QString &titolo,
                                  const QString &,
                                  const QString &testo,
                                  QString &risultato)
{
    if (!Chiedi("getText", titolo))
        return false;
    risultato = testo;
    return true;
}

bool DialoghiScriptProva::GetPeriod(const ScriptPeriodoRichiesta &richiesta,
                                    ScriptPeriodoScelto &scelta)
{
    if (!Chiedi("getPeriod", richiesta.titolo))
        return false;
    // The selection as offered, else the whole period.
    scelta.selezione = richiesta.selezione;
    scelta.inizio = richiesta.selezione && !richiesta.selezioneInizio.isEmpty()
                        ? richiesta.selezioneInizio
                        : richiesta.inizio;
    scelta.fine = richiesta.selezione && !richiesta.selezioneFine.isEmpty()
                      ? richiesta.selezioneFine
                      : richiesta.fine;
    return true;
}

void DialoghiScriptProva::ShowInformation(const QString &titolo, const QString &)
{
    // The answer is dropped, since an information box has nothing to cancel; the call is there for
    // the list of requests.
    Chiedi("showInformation", titolo);
}

bool DialoghiScriptProva::ShowQuestion(const QString &titolo, const QString &)
{
    return Chiedi("showQuestion", titolo);
}

void DialoghiScriptProva::ShowText(const ScriptTestoVista &vista)
{
    Chiedi("showText", vista.titolo);
}

void DialoghiScriptProva::ShowHelp(const QString &nome)
{
    Chiedi("showHelp", nome);
}

QString DialoghiScriptProva::OpenFileDialog(const QString &titolo, const QString &, const QString &)
{
    Chiedi("openFileDialog", titolo);
    // The path is empty whether or not Cancel is set, so a script under test is never given a
    // file.
    return QString();
}

bool DialoghiScriptProva::CreaForm(QIODevice *device, QWidget *&form)
{
    // Passed on without an entry in the list; an answerer must have been installed before this
    // object was made.
    return m_prima->CreaForm(device, form);
}

QObject *DialoghiScriptProva::CreaVistaQml(const QString &titolo,
                                           const QString &percorso,
                                           bool js,
                                           QString &errore)
{
    QObject *vista = m_prima->CreaVistaQml(titolo, percorso, js, errore);
    // Only a result that is a window is counted and watched; null or another object goes back to
    // the caller as it came.
    if (auto *finestra = qobject_cast<QWindow *>(vista)) {
        ++m_visteCreate;
        finestra->installEventFilter(this);
    }
    return vista;
}

bool DialoghiScriptProva::eventFilter(QObject *oggetto, QEvent *evento)
{
    auto *finestra = qobject_cast<QWindow *>(oggetto);
    // Expose events come repeatedly, and also when a window stops being exposed; the two tests
    // leave one pending answer per window.
    if (finestra && evento->type() == QEvent::Expose && finestra->isExposed()
        && !m_inAccettazione.contains(finestra)) {
        // Answered from the event loop of the view's own exec, once drawn.
        m_inAccettazione.insert(finestra);
        // The window may be destroyed before the timer fires, hence the guarded pointer; with this
        // object as context the call is dropped if the answerer goes first.
        QPointer<QWindow> vista(finestra);
        QTimer::singleShot(0, this, [this, vista] {
            if (vista)
                Accetta(vista);
        });
    }
    return QObject::eventFilter(oggetto, evento);
}

void DialoghiScriptProva::Accetta(QWindow *vista)
{
    // Taken out so that the view can be answered again if it is exposed once more.
    m_inAccettazione.remove(vista);
    // The QML views are in their module: their item is asked by name.
    QVariant centro;
    // The function is looked up first because a view need not have it; the variant then stays
    // invalid and the view is closed without counting as accepted.
    if (vista->metaObject()->indexOfMethod("CentroElemento(QString)") >= 0)
        QMetaObject::invokeMethod(vista,
                                  "CentroElemento",
                                  Qt::DirectConnection,
                                  Q_RETURN_ARG(QVariant, centro),
                                  Q_ARG(QString, QStringLiteral("ok")));
    if (!centro.isValid()) {
        vista->close();
        return;
    }
    QTest::mouseClick(vista, Qt::LeftButton, Qt::NoModifier, centro.toPointF().toPoint());
    ++m_visteAccettate;
}

GuardiaDialoghi::GuardiaDialoghi(int limiteMs)
    : m_limiteMs(limiteMs)
{
    // Windows already visible when the guard starts are exempt for its whole life.
    for (QWindow *finestra : QGuiApplication::topLevelWindows()) {
        if (finestra->isVisible())
            m_giaAperte.insert(finestra);
    }
    // With a poll every 100 ms a window is first seen, and later closed, up to about that much
    // late.
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, [this] { Controlla(); });
    m_timer.start();
}

void GuardiaDialoghi::Controlla()
{
    const QWindowList finestre = QGuiApplication::topLevelWindows();
    for (auto it = m_aperte.begin(); it != m_aperte.end();) {
        // A window may have been destroyed since the last poll, so its pointer is looked up in the
        // current list before it is used; the order of the two tests matters. A window that was
        // hidden loses its clock and starts from zero when it shows again.
        if (!finestre.contains(it.key()) || !it.key()->isVisible())
            it = m_aperte.erase(it);
        else
            ++it;
    }
    for (QWindow *finestra : finestre) {
        if (!finestra->isVisible() || m_giaAperte.contains(finestra))
            continue;
        auto it = m_aperte.find(finestra);
        if (it == m_aperte.end()) {
            // The first sighting only inserts the entry and starts its clock; with the default
            // limit the window is closed at the first poll that finds 10000 ms or more.
            m_aperte[finestra].start();
            continue;
        }
        if (it->elapsed() < m_limiteMs)
            continue;
        // The entry goes before the window is closed: should the window stay open, it gets a new
        // clock and is reported again after another full limit.
        m_aperte.erase(it);
        // A widget closes as a user would close it: a dialog by Cancel.
        QWidget *widget = nullptr;
        // Finds the widget behind the window; a QML view has none, so its title and its closing
        // come from the window itself.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->windowHandle() == finestra)
                widget = w;
        }
        const QString titolo = widget ? widget->windowTitle() : finestra->title();
        m_chiuse.append(titolo);
        const QString messaggio =
            QStringLiteral("Dialog \"%1\" still open after %2 s in %3: closed")
                .arg(titolo)
                .arg(m_limiteMs / 1000.0)
                .arg(QString::fromLatin1(QTest::currentTestFunction()));
        // qFail records the failure but does not leave the test function, so the window still has
        // to be closed below for the function to go on.
        QTest::qFail(messaggio.toUtf8().constData(), __FILE__, __LINE__);
        if (auto *dialogo = qobject_cast<QDialog *>(widget))
            dialogo->reject();
        else if (widget)
            widget->close();
        else
            finestra->close();
    }
}
