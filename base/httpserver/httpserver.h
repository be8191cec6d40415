#pragma once

#include "base/httpserver/httplistener.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class HttpRequestHandler;
class QSettings;

// The program's local web server: its settings file "httpconfig.ini" and one
// listener. The GUI thread only.
class HttpServer : public QObject
{
    Q_OBJECT

public:
    // Creates the request handler of the next listener, with the given parent.
    using FabbricaGestore = std::function<HttpRequestHandler *(QObject *parent)>;

    // Creates the object on first call, with the application as parent.
    static HttpServer *Instance();
    // The object when it was created, else null; never creates it.
    static HttpServer *Esistente();
    // The steps of Terminate on the object when it was created; never creates it.
    static void TerminateInstance();

    // The handler factory every Start without a listener uses; set once by the
    // program. Without one the listener answers 501 to everything.
    static void SetFabbricaGestore(FabbricaGestore fabbrica);

    // The version of the HTTP library (Boost.Beast), empty when unknown.
    static QString QtWebAppVersion();
    // The name of the HTTP library, for the About box.
    static QString NomeLibreria();

    ~HttpServer() override;

    bool IsListening() const;
    QSettings *Settings() const { return m_settings; }
    HttpListener *Listener() const { return m_listener.data(); }

    // The settings file: the per-user data folder followed by "httpconfig.ini".
    static QString PercorsoFileImpostazioni();

public slots:
    // Creates the listener when none exists and makes it listen; true when it listens.
    bool Start();
    // Closes the listener and keeps it for a later Start.
    void Stop();
    // Closes the listener, deletes it and forgets it.
    void Terminate();

private:
    explicit HttpServer(QObject *parent);
    void loadSettings();

    QSettings *m_settings = nullptr;
    QPointer<HttpListener> m_listener;
};
