#include "tests/support/guidamodale.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QKeyEvent>

namespace korvel {

namespace {

// The guides alive, oldest first.
QList<GuidaModale *> &Vive()
{
    static QList<GuidaModale *> vive;
    return vive;
}

} // namespace

GuidaModale::GuidaModale()
    : GuidaModale(QList<Passo>())
{}

GuidaModale::GuidaModale(const QList<Passo> &passi)
    : m_passi(passi)
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &GuidaModale::Controlla);
    m_timer.start();
    Vive().append(this);
}

GuidaModale::~GuidaModale()
{
    Vive().removeOne(this);
    if (m_ultimo)
        m_ultimo->removeEventFilter(this);
}

void GuidaModale::Ripeti(int n, const Passo &passo)
{
    for (int i = 0; i < n; ++i)
        m_passi.append(passo);
}

bool GuidaModale::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ultimo && event->type() == QEvent::Hide) {
        m_ultimo->removeEventFilter(this);
        m_ultimo = nullptr;
    }
    return QObject::eventFilter(watched, event);
}

void GuidaModale::Controlla()
{
    if (m_inAttesa)
        return;
    QWidget *modale = QApplication::activeModalWidget();
    if (!modale || !modale->isVisible() || modale == m_ultimo)
        return;
    if (m_ultimo)
        m_ultimo->removeEventFilter(this);
    m_ultimo = modale;
    modale->installEventFilter(this);
    if (m_passi.isEmpty()) {
        ++m_inattesi;
        if (auto *dialogo = qobject_cast<QDialog *>(modale))
            dialogo->reject();
        else
            modale->close();
        return;
    }
    const Passo passo = m_passi.takeFirst();
    ++m_eseguiti;
    if (!m_differiti) {
        // A box the step opens runs a loop of its own, in which the timer that
        // is running this step cannot fire: a timer of the step's own answers
        // it, so an unexpected box is rejected instead of waiting forever. A
        // guide the step makes for its boxes comes first.
        QTimer interno;
        interno.setInterval(m_timer.interval());
        connect(&interno, &QTimer::timeout, this, [this] {
            if (Vive().last() == this)
                Controlla();
        });
        interno.start();
        passo(modale);
        return;
    }
    // Run apart from the polling timer, so that a step that opens a further
    // modal box does not stop the steps meant for it.
    const QPointer<QWidget> bersaglio(modale);
    m_inAttesa = true;
    QTimer::singleShot(0, this, [this, passo, bersaglio] {
        m_inAttesa = false;
        if (!bersaglio)
            return;
        if (QApplication::activeModalWidget() != bersaglio) {
            // Another box took its place before the step ran (a loop that
            // was closing saw the box below): the step waits for the next one.
            m_passi.prepend(passo);
            --m_eseguiti;
            if (m_ultimo == bersaglio) {
                m_ultimo->removeEventFilter(this);
                m_ultimo = nullptr;
            }
            return;
        }
        passo(bersaglio);
    });
}

QAbstractButton *PulsanteConTesto(QWidget *contenitore, const QString &testo)
{
    const QList<QAbstractButton *> pulsanti = contenitore->findChildren<QAbstractButton *>();
    for (QAbstractButton *pulsante : pulsanti) {
        if (pulsante->text().remove(QLatin1Char('&')) == testo)
            return pulsante;
    }
    return nullptr;
}

GuidaModale::Passo GuidaModale::Premi(const QString &testoPulsante)
{
    return [testoPulsante](QWidget *modale) {
        if (QAbstractButton *pulsante = PulsanteConTesto(modale, testoPulsante))
            pulsante->click();
    };
}

GuidaModale::Passo GuidaModale::Tasto(int tasto, Qt::KeyboardModifiers modificatori)
{
    return [tasto, modificatori](QWidget *modale) {
        QWidget *destinatario = modale->focusWidget() ? modale->focusWidget() : modale;
        QKeyEvent premuto(QEvent::KeyPress, tasto, modificatori);
        QApplication::sendEvent(destinatario, &premuto);
        QKeyEvent rilasciato(QEvent::KeyRelease, tasto, modificatori);
        QApplication::sendEvent(destinatario, &rilasciato);
    };
}

GuidaModale::Passo GuidaModale::Accetta()
{
    return [](QWidget *modale) {
        if (auto *dialogo = qobject_cast<QDialog *>(modale))
            dialogo->accept();
    };
}

GuidaModale::Passo GuidaModale::Rifiuta()
{
    return [](QWidget *modale) {
        if (auto *dialogo = qobject_cast<QDialog *>(modale))
            dialogo->reject();
    };
}

GuidaModale::Passo GuidaModale::ScegliFile(const QString &file)
{
    return [file](QWidget *modale) {
        auto *dialogo = qobject_cast<QFileDialog *>(modale);
        if (!dialogo) {
            modale->close();
            return;
        }
        dialogo->selectFile(file);
        // selectFile leaves the name field as it is once the field has the
        // focus, which depends on how soon the step runs: the whole path is
        // typed there, as a user may, and the dialog takes it as it stands.
        auto *nome = dialogo->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (nome)
            nome->setText(file);
        QKeyEvent premuto(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(nome ? static_cast<QWidget *>(nome) : dialogo, &premuto);
    };
}

} // namespace korvel
