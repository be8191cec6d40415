#pragma once

#include "base/reportstyle/inode.h"
#include "report/tablenode.h"
#include "report/virtualnode.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

// Walks report nodes for the reminder tests.
namespace nodiprova {

// Every node below, table header rows included, in document order.
inline void Nodi(Report::INode *nodo, std::vector<Report::INode *> &nodi)
{
    if (!nodo)
        return;
    nodi.push_back(nodo);
    if (auto *tabella = dynamic_cast<Report::TableNode *>(nodo))
        for (Report::INode *figlio : tabella->GetHeader()->GetChildren())
            Nodi(figlio, nodi);
    for (Report::INode *figlio : nodo->GetChildren())
        Nodi(figlio, nodi);
}

// The nodes by their test marker; the last one of a marker wins.
inline QMap<QString, Report::INode *> Marcati(Report::INode *radice)
{
    std::vector<Report::INode *> nodi;
    Nodi(radice, nodi);
    QMap<QString, Report::INode *> marcati;
    for (Report::INode *n : nodi) {
        if (const QString *id = n->GetAttribute(QStringLiteral("data-test-node")))
            marcati.insert(*id, n);
    }
    return marcati;
}

// The node's text and classes: "text [class class]".
inline QString Descrivi(Report::INode *nodo)
{
    if (!nodo)
        return QStringLiteral("(none)");
    return nodo->GetText() + QStringLiteral(" [") + nodo->GetClasses().join(QLatin1Char(' '))
           + QLatin1Char(']');
}

// The direct children of the node with that class.
inline std::vector<Report::INode *> FigliConClasse(Report::INode *nodo, const QString &classe)
{
    std::vector<Report::INode *> figli;
    for (Report::INode *f : nodo->GetChildren())
        if (f->GetClasses().contains(classe))
            figli.push_back(f);
    return figli;
}

} // namespace nodiprova
