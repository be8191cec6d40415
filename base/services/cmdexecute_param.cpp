#include "base/services/cmdexecute_param.h"

CmdExecute_param::CmdExecute_param()
    : modo(1)
    , livelloProgramma(true)
{}

CmdExecute_param::CmdExecute_param(KorCartella *doc, KDTabDati *tab)
    : documento(doc)
    , tabella(tab)
{}

CmdExecute_param::~CmdExecute_param() = default;

QString CmdExecute_param::GetTestoRisultato() const
{
    return QStringLiteral("%1: %2")
        .arg(codiceRisultato, 3, 10, QLatin1Char('0'))
        .arg(messaggioRisultato);
}
