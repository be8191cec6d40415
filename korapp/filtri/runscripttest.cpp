/*
 * Runs one test app under fixed settings and writes its log to a stream. The logger reaches the
 * run through the FilterContext, while the shared settings and the message display are changed
 * first and put back by a scope guard. The order of the declarations matters: the filter is
 * destroyed first, then the guard runs, then the logger goes, so the fixed settings hold until the
 * filter is gone.
 */
#include "korapp/filtri/runscripttest.h"

#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "korapp/filtri/filtercontext.h"
#include "korapp/filtri/scriptfilter.h"
#include "korapp/filtri/scriptobjects_scripttest.h"
#include "system/impostazioniinternazionali.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QTextStream>

#include <optional>

bool RunScriptTest(const QString &testFilePath, QTextStream *out)
{
    if (!out)
        return false;
    // Tested before the logger exists, so for a missing file the output holds this message and no
    // log header.
    if (!QFileInfo::exists(testFilePath)) {
        *out << QStringLiteral("Test failed, File not found: %1").arg(testFilePath);
        return false;
    }
    ScriptObjects::ScriptTestLogger logger(out);
    logger.beginDocument(testFilePath);

    FilterContext contesto(nullptr, QString(), -1, QString());
    contesto.testLogger = &logger;

    // Logs must not depend on the user's locale.
    ImpostazioniInternazionali *internazionali = ImpostazioniInternazionali::Shared();
    std::optional<ImpostazioniInternazionali> salvate;
    if (internazionali) {
        // A copy by value, since the shared object itself is overwritten below.
        salvate = *internazionali;
        internazionali->SetListSeparator(QLatin1Char(';'));
        internazionali->SetDateFormat(QStringLiteral("dd.MM.yyyy"));
        internazionali->SetGroupSeparator(QLatin1Char('\''));
        internazionali->SetDecimalPoint(QLatin1Char('.'));
        internazionali->SetFiller(QLatin1Char('_'));
        internazionali->SetCurrencyDigits(2);
    }
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    const bool visualizza = messaggi && messaggi->IsMsgDisplay();
    if (messaggi)
        messaggi->SetMsgDisplay(false);
    // Acts on both returns below. It captures by reference, so what it restores from must be
    // declared before it.
    const auto ripristina = qScopeGuard([&] {
        if (internazionali && salvate)
            *internazionali = *salvate;
        if (messaggi)
            messaggi->SetMsgDisplay(visualizza);
    });

    ScriptFilter filtro(testFilePath);
    if (filtro.Esegui(contesto)) {
        logger.endDocument();
        return true;
    }
    // The trailer follows when the logger goes.
    *out << filtro.GetErrorMsg();
    return false;
}
