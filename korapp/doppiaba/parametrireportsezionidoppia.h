#pragma once

#include "korapp/contbase/parametrireport.h"

// Report-item parameters of the double-entry reports: the section kinds of
// the Accounts table's Section column, the account classes and their
// look-alikes among the headings, notes and hidden sections.
class ParametriReportSezioniDoppia : public ParametriReport
{
public:
    ParametriReportSezioniDoppia() = default;
    ~ParametriReportSezioniDoppia() override;

    // "*", "**", "1" to "4", "01" to "04", "#", "#X": field 1 the kind
    // number, 2 the section text, 3 the description in the language.
    ListaContCampo GetTipiSezione(const LangModule *lingua = nullptr) const override;
};
