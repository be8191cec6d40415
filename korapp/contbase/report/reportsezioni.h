#pragma once

#include <QList>

class IReportItem;
class KDTabDati;
class ParametriReport;

namespace Report {
class BaseNode;
class CssStyleSheet;
} // namespace Report

// The base of the section reports: builds a tree of report items from the
// rows of a table, by the marker text of each row (column 4, "Section") and
// its print options (the flags column given by the creator).
//
// Markers: "*", "**", "***" titles of levels 1 to 3, "#X" ends the current
// section, "#" a notes section, any other text a section; rows without a
// marker hang from the current section, or from a section of their own
// right after a title.
class ReportSezioni
{
public:
    static constexpr int NcdMarcatore = 4;

    explicit ReportSezioni(int colonnaFlags);
    virtual ~ReportSezioni();
    ReportSezioni(const ReportSezioni &) = delete;
    ReportSezioni &operator=(const ReportSezioni &) = delete;

    // A title for heading markers, a section for other markers, a row
    // without; on the parent's data provider. Takes ownership of `parametri`;
    // null when nothing is created.
    virtual IReportItem *CreaItem(int id, ParametriReport *parametri, IReportItem *padre);
    // The row's flags and marker; the caller owns the result. Null for a row
    // outside the table.
    virtual ParametriReport *CreaParametri(const KDTabDati *tabella, int id);
    // False, and nothing changes, for a null table or root.
    virtual bool CostruisciAlbero(KDTabDati *tabella, IReportItem *root);
    // The included children of the root into `sezione`, numbered as test
    // sections from 0.
    virtual bool
    ScriviSezione(Report::BaseNode *sezione, IReportItem *root, Report::CssStyleSheet *sheet);

    // Appends the items of the subtree (root included) whose section kind is
    // `tipo`, depth first.
    static void RaccogliItemPerTipo(IReportItem *root, int tipo, QList<IReportItem *> &lista);

    int GetColonnaMarcatore() const { return colonnaMarcatore; }
    int GetColonnaFlags() const { return colonnaFlags; }

protected:
    int colonnaMarcatore = NcdMarcatore;
    int colonnaFlags;
};
