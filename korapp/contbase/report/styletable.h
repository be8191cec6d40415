#pragma once

#include "korapp/contbase/report/stylebuilder.h"

class KDTabDati;

// Carries the row formatting of a table (size, bold, italic, mark colours)
// into a report: one rule ".rs<key>" per style key of its rows. Adds no base
// rules. The table is not owned.
class StyleTable : public StyleBuilder
{
public:
    explicit StyleTable(const KDTabDati *tabella);

    void buildStyleSheet(Report::CssStyleSheet *sheet) override;
    std::unique_ptr<IStyleBuilder> clone() const override;

private:
    const KDTabDati *m_tabella;
};
