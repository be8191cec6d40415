#pragma once

#include "base/table/listacontcampo.h"

class LangModule;

// Report-item parameters of the income and expense report: the section kinds
// a user may type into the Section column of the accounts tables.
class ParametriReport
{
public:
    ParametriReport() = default;
    virtual ~ParametriReport();

    // Field 1 the kind number, 2 the section text, 3 the description in the
    // language (the program's when null): "*", "**", "#", "#X".
    virtual ListaContCampo GetTipiSezione(const LangModule *lingua = nullptr) const;
};
