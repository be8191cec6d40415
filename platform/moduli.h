#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The program's modules: libraries of its own it loads at the first use of
// what they hold, so that a run that never uses it does not load the system
// libraries behind it.
namespace korvel {

// Where the module `nome` ("korvel-x.so") is looked for: in the folder set
// by SetCartellaModuli, beside the program, then in the library folder of
// the installed layout (../lib/korvel/).
QStringList PercorsiModulo(const QString &nome);
// A folder looked in first (a build's, for programs built elsewhere in it).
void SetCartellaModuli(const QString &cartella);

// The function `simbolo` of the first of `percorsi` that exists and loads,
// with every symbol resolved at once; null when none does. A module that
// exists but does not load is told as "<cosa> could not be loaded: <why>".
QFunctionPointer FunzioneModulo(const QStringList &percorsi, const char *simbolo, const char *cosa);

// One function of a module, looked for once, at the first Funzione().
class Modulo
{
public:
    Modulo(const char *nome, const char *simbolo, const char *cosa)
        : m_nome(nome)
        , m_simbolo(simbolo)
        , m_cosa(cosa)
    {}

    // Null when the module is missing or does not load.
    QFunctionPointer Funzione();

private:
    const char *m_nome;
    const char *m_simbolo;
    const char *m_cosa;
    bool m_cercata = false;
    QFunctionPointer m_funzione = nullptr;
};

} // namespace korvel
