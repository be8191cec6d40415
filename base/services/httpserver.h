#pragma once

#include <QObject>

// The program's one web server object. The server itself is not part of this
// build: Start listens on nothing and answers false.
class HttpServer : public QObject
{
    Q_OBJECT

public:
    // Creates the object on first call, with the application as parent.
    static HttpServer *Instance();
    // The object when it was created, else null; never creates it.
    static HttpServer *Esistente();

    ~HttpServer() override;

    bool IsListening() const { return m_inAscolto; }

public slots:
    // Reads the server settings, creates the listener and starts listening.
    bool Start();
    // Closes the listener when it listens.
    void Terminate();

private:
    explicit HttpServer(QObject *parent);

    bool m_inAscolto = false;
};
