/*
 * Keeps one process-wide pointer to the installed dialogs and answers with a static base-class
 * object while it is null, so callers can use Get's result without a test.
 */
#include "cloud/idialoghicloud.h"

namespace {

IDialoghiCloud s_nulli;
IDialoghiCloud *s_dialoghi = nullptr;

} // namespace

IPaginaLogin::~IPaginaLogin() = default;

IDialoghiCloud::~IDialoghiCloud() = default;

IPaginaLogin *IDialoghiCloud::CreaPaginaLogin(LoginOAuth2 *, QWidget *)
{
    return nullptr;
}

bool IDialoghiCloud::ChiediCommitGoogle(RigaList &, const RigaList &, const Vista &, QWidget *)
{
    return false;
}

IDialoghiCloud *IDialoghiCloud::Get()
{
    return s_dialoghi ? s_dialoghi : &s_nulli;
}

void IDialoghiCloud::Set(IDialoghiCloud *dialoghi)
{
    s_dialoghi = dialoghi;
}
