#pragma once

#include "base/reportstyle/inode.h"
#include "report/nodeattributes.h"

#include <QProcess>
#include <QString>
#include <QStringList>

// Helpers of the report builders' tests.
namespace reporttest {

// The first node of the subtree with that test section, or null.
inline const Report::INode *TrovaSezione(const Report::INode *nodo, const QString &sezione)
{
    const QString *attributo = nodo->GetAttribute(Report::NodeAttributes::TestSection());
    if (attributo != nullptr && *attributo == sezione)
        return nodo;
    for (const Report::INode *figlio : nodo->GetChildren())
        if (const Report::INode *trovato = TrovaSezione(figlio, sezione))
            return trovato;
    return nullptr;
}

// The standard output of a tool run to its end (a minute at most); empty
// when it does not end. uscita receives its exit code, -1 then.
inline QString Esegui(const QString &programma, const QStringList &argomenti, int *uscita = nullptr)
{
    QProcess processo;
    processo.start(programma, argomenti);
    const bool finito = processo.waitForFinished(60000);
    if (uscita != nullptr)
        *uscita = finito ? processo.exitCode() : -1;
    return finito ? QString::fromUtf8(processo.readAllStandardOutput()) : QString();
}

} // namespace reporttest
