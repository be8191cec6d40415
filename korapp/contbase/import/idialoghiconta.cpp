#include "korapp/contbase/import/idialoghiconta.h"

namespace {
IDialoghiConta *s_dialoghi = nullptr;
}

IDialoghiConta::~IDialoghiConta() = default;

IDialoghiConta *IDialoghiConta::Get()
{
    static DialoghiContaNulli nulli;
    return s_dialoghi ? s_dialoghi : &nulli;
}

void IDialoghiConta::Set(IDialoghiConta *dialoghi)
{
    s_dialoghi = dialoghi;
}
