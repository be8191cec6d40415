#pragma once

#include "korapp/contbase/report/istylebuilder.h"

#include <QString>

#include <map>
#include <memory>

// How a report looks: the selected style builder among those offered, the
// row formatting of the source table, orientation and zoom.
class DatiStileReport
{
public:
    DatiStileReport();
    ~DatiStileReport();

    // The builder whose key is stileSelezionato; null when there is none.
    IStyleBuilder *GetStyleBuilder() const;
    // Replaces the builder with the same key. Copies of the settings share
    // their builders.
    void ImpostaBuilder(int chiave, std::shared_ptr<IStyleBuilder> builder);

    int stileSelezionato = 0;
    bool rimuoviFormattazioneBase = true;
    QString csOrientamento = QStringLiteral("auto");
    // How amounts are written by the series report providers.
    bool visualizzaCentesimi = true;
    bool visualizzaImportiZero = true;
    bool visualizzaInRossoNegativi = false;
    bool dividiPerMille = false;
    QString csFormatoNumeroNegativo = QStringLiteral("-100.00"); // "-100.00", "(100.00)", "100.00-"
    QString csFormatoZero = QStringLiteral("-.-");               // text of a zero amount
    bool visualizzaImportiDivisaBase = false;
    int nZoom = 100;
    std::map<int, std::shared_ptr<IStyleBuilder>> buildersList;
};
