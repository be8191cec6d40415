#pragma once

#include <QObject>

class HttpRequest;
class HttpResponse;

// Base of the server's request handlers. service runs on the connection's
// worker thread; several requests may run at once on different threads. Work on
// documents goes through HttpGuiBridge::Esegui. A handler that writes nothing
// answers 200 with an empty body.
class HttpRequestHandler : public QObject
{
    Q_OBJECT

public:
    explicit HttpRequestHandler(QObject *parent = nullptr);
    ~HttpRequestHandler() override;

    // Answers "501 not implemented" unless overridden.
    virtual void service(HttpRequest &request, HttpResponse &response);
};
