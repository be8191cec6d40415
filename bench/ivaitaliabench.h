#pragma once

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "bench/preparadoppiabench.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/doppiaba/contdoppia.h"

#include <QHash>

namespace korvelbench {

// Gives the document a sales and a purchase VAT code and puts one of them on
// every transaction (sales on the income postings, purchases on all others),
// then recalculates it; answers the number of coded transaction rows.
inline int PreparaIva(ContDoppia *app)
{
    KorCartella *cartella = app->GetCartella();
    RigaList &codici = korvelbench::CodiciIvaVuoti(app);
    TipoRiga vendite;
    vendite.CampoDatiSetString(CampiCodIva::VatCode, QStringLiteral("V22"));
    vendite.CampoDatiSetString(CampiCodIva::Gr, QStringLiteral("V-IM-22"));
    vendite.CampoDatiSetString(CampiCodIva::IsDue, QStringLiteral("1"));
    vendite.CampoDatiSetString(CampiCodIva::VatRate, QStringLiteral("22.00"));
    codici.AppendRiga(vendite, true);
    TipoRiga acquisti;
    acquisti.CampoDatiSetString(CampiCodIva::VatCode, QStringLiteral("A22"));
    acquisti.CampoDatiSetString(CampiCodIva::Gr, QStringLiteral("A-IM-22"));
    acquisti.CampoDatiSetString(CampiCodIva::VatRate, QStringLiteral("22.00"));
    codici.AppendRiga(acquisti, true);
    const QHash<QString, QString> classi = korvelbench::ClassiEContoIva(app);
    RigaList &movimenti =
        cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetRigaList(RigaList::IdListaBase);
    int codificate = 0;
    for (int i = 0; i < movimenti.Count(); ++i) {
        TipoRiga &riga = movimenti.At(i);
        if (riga.CampoDatiGetRef(1350).isEmpty() && riga.CampoDatiGetRef(1351).isEmpty())
            continue;
        const bool ricavo = classi.value(riga.CampoDatiGetRef(1351)) == QLatin1String("4");
        riga.CampoDatiSetString(1111, ricavo ? QStringLiteral("V22") : QStringLiteral("A22"));
        ++codificate;
    }
    app->Ricalcola();
    return codificate;
}

} // namespace korvelbench
