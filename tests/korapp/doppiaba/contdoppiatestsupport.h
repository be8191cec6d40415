#pragma once

#include "base/document/korcartella.h"
#include "base/document/tipofileapp.h"
#include "base/table/tiporiga.h"
#include "korapp/doppiaba/contdoppia.h"

#include <QString>

#include <memory>

class KDTabDati;

// Double-entry documents built in memory with the application's own tables.
namespace contdoppiatest {

struct DocumentoDoppia
{
    // The tables CreaTabelle makes for the type, in English.
    explicit DocumentoDoppia(const TipoFileApp &tipo, bool budget = false, bool items = false);

    KDTabDati *Tabella(int id) const;
    // Appends the row to the table and answers its index.
    int Aggiungi(int idTabella, const TipoRiga &riga);
    QString Campo(int idTabella, int riga, int ncd) const;
    TipoRiga RigaDi(int idTabella, int riga) const;
    // Basic currency and amount roundings, half up.
    void ImpostaDivisaBase(const QString &divisa, int decimali = 2);

    std::unique_ptr<KorCartella> cartella;
    ContDoppia *app = nullptr;
};

} // namespace contdoppiatest
