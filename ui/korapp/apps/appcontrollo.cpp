/*
 * Runs a check app on an accounting document after asking the installed-apps catalogue whether it
 * may run. Installa hands Esegui to ContBase as a callback, so the accounting code can start an
 * app without calling this code by name. Refusals, results and errors all go to the message
 * manager, if there is one.
 */
#include "ui/korapp/apps/appcontrollo.h"

#include "base/document/korcartella.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "korapp/contbase/contbase.h"
#include "korapp/filtri/addonslibrary.h"
#include "korapp/filtri/filtercontext.h"
#include "korapp/filtri/ifilter.h"
#include "korapp/filtri/scriptfilter.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString Canonico(const QString &fileName)
{
    // The canonical path is empty for a file that does not exist; the name as given then still
    // allows an exact match.
    const QString canonico = QFileInfo(fileName).canonicalFilePath();
    return canonico.isEmpty() ? fileName : canonico;
}

QString Tr(const char *testo)
{
    return QCoreApplication::translate("SystemAddonsLibrary", testo);
}

} // namespace

namespace AppControllo {

IFilter *Trova(const SystemAddonsLibrary &catalogo, const QString &fileName)
{
    if (fileName.isEmpty())
        return nullptr;
    const QString cercato = Canonico(fileName);
    for (IFilter *app : catalogo.GetApps())
        if (Canonico(app->GetFileName()) == cercato)
            return app;
    return nullptr;
}

bool Esegui(ContBase *conta, const QString &percorso)
{
    KorCartella *cartella = conta ? conta->GetCartella() : nullptr;
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    // Built anew for each run and kept to the end of the method, because app comes from it.
    const SystemAddonsLibrary catalogo;
    const IFilter *app = Trova(catalogo, percorso);
    const bool offerto = app && catalogo.ListForDocument(cartella).contains(const_cast<IFilter *>(app));
    // The order matters: the later tests need a non-null app, and the message names the first
    // condition that failed.
    if (!app || !offerto || !catalogo.IsFilterEnabled(app)) {
        if (messaggi)
            messaggi->AggiungiMsgTestoId(
                Tr(!app       ? "Check app not run: it is not installed"
                   : !offerto ? "Check app not run: it is not for this kind of document"
                              : "Check app not run: it is disabled"),
                percorso,
                cartella);
        return false;
    }
    ScriptFilter script(app->GetFileName());
    FilterContext contesto(cartella);
    const bool riuscito = script.Esegui(contesto);
    if (messaggi) {
        // An app that succeeds without output leaves no message.
        const QString testo = riuscito ? contesto.outData : script.GetErrorMsg();
        if (!testo.isEmpty())
            messaggi->AggiungiMsgTestoId(testo, app->GetFileName(), cartella);
    }
    return riuscito;
}

void Installa()
{
    ContBase::SetFunzioneEstensioneControllo(&Esegui);
}

} // namespace AppControllo
