/*
 * Keeps one server object for the program, made on demand and owned by the application object;
 * starting it only logs a line and reports failure.
 */
#include "base/services/httpserver.h"

#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>

namespace {
// QPointer turns null when the application deletes its child, so Instance and Esistente do not
// hand out a dangling pointer.
QPointer<HttpServer> s_server;
} // namespace

HttpServer *HttpServer::Instance()
{
    if (!s_server)
        s_server = new HttpServer(QCoreApplication::instance());
    return s_server;
}

HttpServer *HttpServer::Esistente()
{
    return s_server;
}

HttpServer::HttpServer(QObject *parent)
    : QObject(parent)
{}

HttpServer::~HttpServer() = default;

bool HttpServer::Start()
{
    qDebug().noquote() << "KOR_DEBUG : web server not available in this build";
    m_inAscolto = false;
    return false;
}

void HttpServer::Terminate()
{
    // Remembered before the flag is cleared, because the closing message depends on the earlier
    // state.
    const bool eraInAscolto = m_inAscolto;
    m_inAscolto = false;
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    if (eraInAscolto && impostazioni && impostazioni->EnableDeveloperOptions) {
        if (WaitTool *attesa = ToolMgr::GetWaitTool()) {
            attesa->Inizia(tr("Web server closed"), 1);
            attesa->Fine();
        }
    }
}
