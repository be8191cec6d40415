/*
 * Gives scripts their dialogs through one replaceable pointer; the base class itself is the
 * fallback, answering each request with failure or nothing.
 */
#include "base/services/idialoghiscript.h"

#include "base/services/senzautente.h"

namespace {

// Not owned: nothing here deletes it, so it must outlive its use or be replaced through Set.
IDialoghiScript *s_dialoghiScript = nullptr;

} // namespace

IDialoghiScript::~IDialoghiScript() = default;

bool IDialoghiScript::GetDouble(
    const QString &, const QString &, double, double, double, int, double &)
{
    // The result argument keeps the caller's value, as in the other input functions below.
    return false;
}

bool IDialoghiScript::GetInt(const QString &, const QString &, int, int, int, int, int &)
{
    return false;
}

bool IDialoghiScript::GetItem(
    const QString &, const QString &, const QStringList &, int, bool, QString &)
{
    return false;
}

bool IDialoghiScript::GetText(const QString &, const QString &, const QString &, QString &)
{
    return false;
}

bool IDialoghiScript::GetPeriod(const ScriptPeriodoRichiesta &, ScriptPeriodoScelto &)
{
    return false;
}

void IDialoghiScript::ShowInformation(const QString &, const QString &) {}

bool IDialoghiScript::ShowQuestion(const QString &, const QString &)
{
    return false;
}

void IDialoghiScript::ShowText(const ScriptTestoVista &) {}

void IDialoghiScript::ShowHelp(const QString &) {}

QString IDialoghiScript::OpenFileDialog(const QString &, const QString &, const QString &)
{
    return QString();
}

bool IDialoghiScript::CreaForm(QIODevice *, QWidget *&form)
{
    form = nullptr;
    return false;
}

QObject *IDialoghiScript::CreaVistaQml(const QString &, const QString &, bool, QString &)
{
    return nullptr;
}

IDialoghiScript *IDialoghiScript::Get()
{
    static IDialoghiScript nullo;
    // Decided at each call: while SenzaUtente::Attivo() is true the installed dialogs are passed
    // over, and afterwards they are used again.
    return s_dialoghiScript && !SenzaUtente::Attivo() ? s_dialoghiScript : &nullo;
}

void IDialoghiScript::Set(IDialoghiScript *dialoghi)
{
    // Null brings the fallback back.
    s_dialoghiScript = dialoghi;
}
