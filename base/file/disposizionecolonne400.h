#pragma once

#include <QHash>

class KorCartella;

// The column placement of an accounting document read from format 4.00: the
// old tables take the current column definitions of a template document of
// the same kind, group by group, each group only where the old table 103 (or
// 100) lacks the group's marker field. A column taken from the template joins
// hidden after the field the group names.
class DisposizioneColonne400
{
public:
    // Fields of the template the old tables still lack are added by the caller
    // afterwards; the template's tables are only read.
    static void Disponi(KorCartella &documento, KorCartella &modello);
    // The display kind (the unit's order) of the accounting tables by id.
    static const QHash<int, int> &TipiTabelle();
    static void ImpostaTipiTabelle(KorCartella &documento);
};
