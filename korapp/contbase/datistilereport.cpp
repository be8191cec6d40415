/*
 * Resets a report style to its defaults and keeps the style builders in a map that owns them;
 * stileSelezionato is the key of the active one, and a key without a builder gives a null pointer.
 */
#include "korapp/contbase/datistilereport.h"

#include "korapp/contbase/stylebuilder.h"

DatiStileReport::DatiStileReport()
{
    Inizializza();
}

DatiStileReport::~DatiStileReport() = default;

void DatiStileReport::Inizializza()
{
    buildersList.clear();
    buildersList[0] = std::make_unique<StyleBuilder>();
    stileSelezionato = 0;
    rimuoviFormattazioneBase = true;
    csOrientamento = QStringLiteral("auto");
    nZoom = 100;
}

IStyleBuilder *DatiStileReport::GetStyleBuilder() const
{
    const auto it = buildersList.find(stileSelezionato);
    return it == buildersList.end() ? nullptr : it->second.get();
}

void DatiStileReport::ImpostaBuilder(int chiave, std::unique_ptr<IStyleBuilder> builder)
{
    buildersList[chiave] = std::move(builder);
}
