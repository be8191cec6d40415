/*
 * Confines the HTML editor's page to data: and about: addresses. Both barriers share one test,
 * IsIndirizzoAmmesso(): the page applies it to navigations, and the interceptor applies it to each
 * request it is given, blocking and counting the rest. The interceptor sees requests only once it
 * is installed on a profile or page.
 */
#include "ui/htmleditor/paginaeditorhtml.h"

#include <QWebEngineSettings>

PaginaEditorHtml::PaginaEditorHtml(QWebEngineProfile *profilo, QObject *parent)
    : QWebEnginePage(profilo, parent)
{
    // These are the page's own settings, so other pages on the same profile keep theirs.
    QWebEngineSettings *impostazioni = settings();
    impostazioni->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    impostazioni->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    impostazioni->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    impostazioni->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    impostazioni->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    impostazioni->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    impostazioni->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    impostazioni->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    impostazioni->setAttribute(QWebEngineSettings::HyperlinkAuditingEnabled, false);
}

bool PaginaEditorHtml::IsIndirizzoAmmesso(const QUrl &indirizzo)
{
    // An address without a scheme gives an empty string here and is refused, just like https: or
    // file:.
    const QString schema = indirizzo.scheme().toLower();
    return schema == QLatin1String("data") || schema == QLatin1String("about");
}

bool PaginaEditorHtml::acceptNavigationRequest(const QUrl &url, NavigationType, bool)
{
    return IsIndirizzoAmmesso(url);
}

void PaginaEditorHtml::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel,
                                                const QString &,
                                                int,
                                                const QString &)
{
}

FiltroRichiesteEditorHtml::FiltroRichiesteEditorHtml(QObject *parent)
    : QWebEngineUrlRequestInterceptor(parent)
{
}

void FiltroRichiesteEditorHtml::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    // Returning without touching info lets the request go on, and it is not counted.
    if (PaginaEditorHtml::IsIndirizzoAmmesso(info.requestUrl()))
        return;
    ++m_rifiutate;
    info.block(true);
}
