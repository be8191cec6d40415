#pragma once

#include "korapp/contbase/report/parametrireport.h"

#include <QString>

namespace korvel {

// Tri-state answers as short text: "undef", "true", "3", "'text'"; an
// undefined answer whose value is not the default shows it ("undef:3").
QString TestoOpzione(const TriStateBool &v);
QString TestoOpzione(const TriStateInt &v);
QString TestoOpzione(const TriStateQString &v);
QString TestoOpzione(const TriState<ElementiReport::Visualizzazione> &v);

// Counts the DataChanged signals of one parameter set.
class ContaDataChanged
{
public:
    explicit ContaDataChanged(ParametriReport &parametri);
    int Conteggio() const { return m_conteggio; }

private:
    int m_conteggio = 0;
};

} // namespace korvel
