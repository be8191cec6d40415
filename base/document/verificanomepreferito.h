#pragma once

#include <QString>
#include <QStringList>

class TextDef;

// Checks a name typed in a composition dialog against the names in use.
// Names are compared in lower case; the current name is always accepted.
class VerificaNomePreferito
{
public:
    VerificaNomePreferito(const QStringList &nomiEsistenti, const QString &nomeCorrente);

    // False with the reason in messaggio (when given): the name is used, empty
    // or the reserved name.
    bool IsNomeValido(const QString &nome, TextDef *messaggio = nullptr) const;

private:
    QStringList m_nomiEsistenti;
    QString m_nomeCorrente;
};
