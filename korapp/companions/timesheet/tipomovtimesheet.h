#pragma once

#include "base/table/tiporigabase.h"

#include <QDate>
#include <QSet>

class FTimesheet;
class TipoRiga;

// The computed values of one time-sheet row, in whole seconds.
class TipoMovTimeSheet : public TipoRigaBase
{
public:
    // Code of the error set: a start or stop time is out of sequence.
    static constexpr int ERRORE_SEQUENZA = 0;

    TipoMovTimeSheet() = default;

    void Azzera() override;
    // Always true; a row without a valid date leaves every value 0.
    bool Carica(const FTimesheet *applicazione, int indiceRiga, const TipoRiga &riga);

    bool HaErrore() const { return errori.contains(ERRORE_SEQUENZA); }

    QSet<int> errori;
    QDate data;
    qint64 lavorato = 0;
    qint64 assenza = 0;
    qint64 totaleGiorno = 0;
    qint64 differenza = 0;
    qint64 dovuto = 0;
    bool conLavoro = false;
    bool conAssenza = false;
};
