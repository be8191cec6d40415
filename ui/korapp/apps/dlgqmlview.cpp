/*
 * Shows a script's QML document in a window of its own and limits what that document can load. The
 * view's constructor fits the engine with a URL filter and a network factory, so both are in place
 * before a source is set. Carica or CaricaFileScelto then loads the document, and Mostra shows the
 * window and waits in a local event loop that event() ends. Two derived classes offer this to the
 * script engines: one answers 0, the other passes text in and out through properties of the root
 * item.
 */
#include "ui/korapp/apps/dlgqmlview.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlEngine>
#include <QQmlError>
#include <QQmlNetworkAccessManagerFactory>
#include <QQuickItem>

namespace {

// Every request of a script's QML goes to an unknown scheme: it fails at
// once, and nothing leaves the program.
class NetworkRifiutato : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *
    createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData) override
    {
        Q_UNUSED(outgoingData)
        QNetworkRequest rifiutata(request);
        rifiutata.setUrl(QUrl(QStringLiteral("refused:")));
        // The body is dropped too: the base class gets a null device instead of the caller's data.
        return QNetworkAccessManager::createRequest(op, rifiutata, nullptr);
    }
};

class FabbricaNetworkRifiutato : public QQmlNetworkAccessManagerFactory
{
public:
    QNetworkAccessManager *create(QObject *parent) override { return new NetworkRifiutato(parent); }
};

// ":/scripts/abc/view.qml" -> "/scripts/abc"
QString RadicePacchetto(const QString &percorso)
{
    // Dropping the colon leaves a plain path. Cleaning comes before the cut, so
    // ":/scripts/abc/../x/view.qml" gives "/scripts/x".
    const QString pulito = QDir::cleanPath(percorso.mid(1));
    return pulito.left(pulito.lastIndexOf(QLatin1Char('/')));
}

} // namespace

// The package's own files and the system's QML modules; anything else is
// turned into a resource that does not exist.
class VistaQmlScript::FiltroUrl : public QQmlAbstractUrlInterceptor
{
public:
    explicit FiltroUrl(const QString &radicePacchetto)
        : m_pacchetto(radicePacchetto)
        , m_moduli(QDir::cleanPath(QLibraryInfo::location(QLibraryInfo::Qml2ImportsPath)))
    {}

    // The folder of a file the user picked, for its local files.
    void SetCartellaLocale(const QString &cartella) { m_locale = QDir::cleanPath(cartella); }

    QUrl intercept(const QUrl &url, DataType tipo) override
    {
        Q_UNUSED(tipo)
        if (url.scheme() == QLatin1String("qrc")) {
            // Cleaned before the comparison, so "/scripts/abc/../other/a.qml" is judged as
            // "/scripts/other/a.qml" and refused for the package "/scripts/abc".
            const QString percorso = QDir::cleanPath(url.path());
            // The added slash keeps out a sibling such as "/scripts/abcd/a.qml", which also begins
            // with "/scripts/abc".
            if (percorso.startsWith(m_pacchetto + QLatin1Char('/')))
                return url;
        } else if (url.isLocalFile()) {
            const QString percorso = QDir::cleanPath(url.toLocalFile());
            // m_locale is empty unless a picked file was loaded. Without the isEmpty test the
            // prefix would be a bare "/", which matches any absolute Unix path.
            if (percorso.startsWith(m_moduli + QLatin1Char('/'))
                || (!m_locale.isEmpty() && percorso.startsWith(m_locale + QLatin1Char('/'))))
                return url;
        }
        return QUrl(QStringLiteral("qrc:/korvel/refused.qml"));
    }

private:
    QString m_pacchetto;
    QString m_moduli;
    QString m_locale;
};

VistaQmlScript::VistaQmlScript(const QString &titolo, const QString &percorso, QWindow *parent)
    : QQuickView(parent)
    , m_percorso(percorso)
    , m_filtro(new FiltroUrl(RadicePacchetto(percorso)))
{
    setTitle(titolo);
    setResizeMode(QQuickView::SizeRootObjectToView);
    QQmlEngine *motore = engine();
    // The engine does not own its factory, so one static object serves every view and outlives
    // their engines.
    static FabbricaNetworkRifiutato fabbrica;
    motore->setNetworkAccessManagerFactory(&fabbrica);
    motore->setImportPathList({QLibraryInfo::location(QLibraryInfo::Qml2ImportsPath)});
    auto *filtro = m_filtro;
    motore->setUrlInterceptor(filtro);
    // The engine does not own the interceptor either. The lambda holds a copy of the pointer, not
    // this, because the engine goes in a base class destructor, after the members of this class
    // are gone.
    connect(motore, &QObject::destroyed, [filtro] { delete filtro; });
}

bool VistaQmlScript::Carica(QString &errore)
{
    if (!m_percorso.startsWith(QLatin1Char(':'))) {
        errore = m_percorso;
        return false;
    }
    // "qrc" plus ":/scripts/abc/view.qml" makes the URL "qrc:/scripts/abc/view.qml".
    setSource(QUrl(QStringLiteral("qrc") + m_percorso));
    if (status() == QQuickView::Ready && rootObject())
        return true;
    QStringList testi;
    for (const QQmlError &e : errors())
        testi.append(e.toString());
    // Without any error text the path is the message, so a failure never leaves errore empty.
    errore = testi.isEmpty() ? m_percorso : testi.join(QLatin1Char('\n'));
    return false;
}

bool VistaQmlScript::CaricaFileScelto(QString &errore)
{
    const QFileInfo info(m_percorso);
    if (!info.isFile()) {
        errore = m_percorso;
        return false;
    }
    // Must come before setSource, which already asks the filter about the document's own URL.
    m_filtro->SetCartellaLocale(info.absolutePath());
    setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    if (status() == QQuickView::Ready && rootObject())
        return true;
    QStringList testi;
    for (const QQmlError &e : errors())
        testi.append(e.toString());
    errore = testi.isEmpty() ? m_percorso : testi.join(QLatin1Char('\n'));
    return false;
}

bool VistaQmlScript::event(QEvent *evento)
{
    if (evento->type() == QEvent::Hide || evento->type() == QEvent::Close)
        m_loop.quit();
    return QQuickView::event(evento);
}

void VistaQmlScript::Mostra()
{
    show();
    // A window that did not become visible would send no hide event to end the loop.
    if (isVisible())
        m_loop.exec();
}

QObject *VistaQmlScript::Radice() const
{
    return rootObject();
}

QVariant VistaQmlScript::CentroElemento(const QString &nome) const
{
    QQuickItem *radice = rootObject();
    // findChild compares objectName, not the QML id.
    QQuickItem *elemento = radice ? radice->findChild<QQuickItem *>(nome) : nullptr;
    if (!elemento)
        return QVariant();
    // An unscaled 100 by 40 item placed at (10, 20) in the scene gives (60, 40).
    return elemento->mapToScene(QPointF(elemento->width() / 2, elemento->height() / 2));
}

namespace ScriptObjects {

DlgQmlView::DlgQmlView(const QString &titolo, const QString &percorso, QWindow *parent)
    : VistaQmlScript(titolo, percorso, parent)
{}

int DlgQmlView::exec()
{
    Mostra();
    return 0;
}

} // namespace ScriptObjects

namespace JsScripts {

JsQmlView::JsQmlView(const QString &titolo, const QString &percorso, QWindow *parent)
    : VistaQmlScript(titolo, percorso, parent)
{}

JsQmlView::JsQmlView(const QString &titolo,
                     const QString &percorso,
                     const FilterContext &contesto,
                     const QString &nome,
                     QWindow *parent)
    : VistaQmlScript(titolo, percorso, parent)
{
    Q_UNUSED(contesto)
    Q_UNUSED(nome)
}

QString JsQmlView::exec(const QString &args)
{
    if (QObject *radice = Radice()) {
        // Tested first because setProperty on an undeclared name would only add a dynamic property
        // that the QML does not see. Without "args" the text is dropped.
        if (radice->metaObject()->indexOfProperty("args") >= 0)
            radice->setProperty("args", args);
    }
    Mostra();
    // Closing only hides the window, so the root item is still there to be read.
    return result();
}

QString JsQmlView::result()
{
    QObject *radice = Radice();
    if (!radice || radice->metaObject()->indexOfProperty("retValue") < 0)
        return QString();
    return radice->property("retValue").toString();
}

} // namespace JsScripts
