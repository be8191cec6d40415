#include "korapp/contbase/report/datistilereport.h"

DatiStileReport::DatiStileReport() = default;

DatiStileReport::~DatiStileReport() = default;

IStyleBuilder *DatiStileReport::GetStyleBuilder() const
{
    const auto it = buildersList.find(stileSelezionato);
    return it == buildersList.end() ? nullptr : it->second.get();
}

void DatiStileReport::ImpostaBuilder(int chiave, std::shared_ptr<IStyleBuilder> builder)
{
    buildersList[chiave] = std::move(builder);
}
