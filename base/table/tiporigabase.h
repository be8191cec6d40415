#pragma once

#include <QString>

class TipoRiga;

// Base of the typed row readers of the applications. Subclasses add their
// members and override Azzera and LeggiDaRiga, calling the base first.
class TipoRigaBase
{
public:
    TipoRigaBase() = default;
    TipoRigaBase(const TipoRigaBase &) = default;
    TipoRigaBase &operator=(const TipoRigaBase &) = default;
    virtual ~TipoRigaBase();

    virtual void Azzera();
    // Keeps the row index and the code (data field 2); always true.
    virtual bool LeggiDaRiga(int indiceRiga, const TipoRiga &riga);

    int stato = 0;
    int riga = -1; // -1 until a row is read
    QString codice;
};
