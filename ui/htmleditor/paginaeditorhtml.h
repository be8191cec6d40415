#pragma once

#include <QWebEnginePage>
#include <QWebEngineUrlRequestInterceptor>

// The editor's page: the text's own scripts do not run, and it goes to no
// address but data: and about: (a link followed would replace the text).
class PaginaEditorHtml : public QWebEnginePage
{
    Q_OBJECT

public:
    PaginaEditorHtml(QWebEngineProfile *profilo, QObject *parent);

    static bool IsIndirizzoAmmesso(const QUrl &indirizzo);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level,
                                  const QString &message,
                                  int lineNumber,
                                  const QString &sourceID) override;
};

// Lets through only the requests of data: and about: addresses, so that an
// edited text fetches nothing from the network or the disk.
class FiltroRichiesteEditorHtml : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT

public:
    explicit FiltroRichiesteEditorHtml(QObject *parent);

    void interceptRequest(QWebEngineUrlRequestInfo &info) override;
    // The requests refused so far.
    int Rifiutate() const { return m_rifiutate; }

private:
    int m_rifiutate = 0;
};
