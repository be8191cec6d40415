/*
 * Accepts or refuses a name by testing it against the lower-case copies made once in the
 * constructor, and gives the reason as a message.
 */
#include "base/document/verificanomepreferito.h"

#include "base/document/listapreferiti.h"
#include "system/appmsg.h"

VerificaNomePreferito::VerificaNomePreferito(const QStringList &nomiEsistenti,
                                             const QString &nomeCorrente)
    : m_nomeCorrente(nomeCorrente.toLower())
{
    for (const QString &nome : nomiEsistenti)
        m_nomiEsistenti.append(nome.toLower());
}

bool VerificaNomePreferito::IsNomeValido(const QString &nome, TextDef *messaggio) const
{
    const QString minuscolo = nome.toLower();
    // Tested before the list, which may hold the current name too: with Rosso current, rosso
    // passes although it is in use.
    if (minuscolo == m_nomeCorrente)
        return true;
    int errore = -1;
    if (m_nomiEsistenti.contains(minuscolo))
        errore = AppMsg::ERR_NOMEESISTE;
    // Names are stored trimmed, so blanks alone are as empty.
    else if (nome.trimmed().isEmpty())
        errore = AppMsg::ERR_NOMEVUOTO;
    else if (nome == ListaPreferiti::NomeRiservato())
        errore = AppMsg::ERR_NOMERISERVATO;
    if (errore < 0)
        return true;
    if (messaggio)
        *messaggio = AppMsg(errore);
    return false;
}
