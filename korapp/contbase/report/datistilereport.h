#pragma once

#include "base/table/parametridlgxml.h"
#include "korapp/contbase/report/istylebuilder.h"

#include <QString>

#include <map>
#include <memory>

// How a report looks: the style builders offered with their parameters and
// the selected one, the row formatting of the source table, orientation and
// zoom, and how amounts are written. The settings own their builders; a copy
// gets builders of its own with the same parameters.
class DatiStileReport : public ParametriDlgXML
{
public:
    // Keys of the standard set.
    enum Stile : int {
        STILE_DEFAULT = 0,
        STILE_COLOR1 = 1,
        STILE_COLOR2 = 2,
        STILE_CLASSIC1 = 3,
        STILE_COLOR3 = 4,
        STILE_COLOR4 = 5,
    };

    static QString NomeElemento() { return QStringLiteral("datiStileReport"); }

    DatiStileReport();
    ~DatiStileReport() override;
    DatiStileReport(const DatiStileReport &altro);
    DatiStileReport &operator=(const DatiStileReport &altro);

    // The builder whose key is stileSelezionato; null when there is none.
    IStyleBuilder *GetStyleBuilder() const;
    // Stores the builder under the key, deleting the one it replaces.
    void ImpostaBuilder(int chiave, std::unique_ptr<IStyleBuilder> builder);
    void CancellaBuilders();
    // The six predefined styles under the keys 0 to 5, style 2 selected; the
    // other fields keep their values.
    void CreaStiliStandard();

    // The element "datiStileReport" with the fields and one "builder" per key.
    QDomElement ScriviXml() const override;
    // The child "datiStileReport" of the node, or the node itself. Missing
    // elements keep their fields; stored parameters go only to builders the
    // settings already hold under that key.
    void LeggiXml(const QDomNode &node) override;

    int stileSelezionato = 0;
    // Kept with the settings only: no builder reads it, so a document never
    // makes the report open a file.
    QString csFileStileEsterno;
    bool rimuoviFormattazioneBase = true;
    bool rimuoviEsclusioneRighe = false;
    bool stampaMessaggiErrore = false;
    QString csOrientamento = QStringLiteral("auto"); // "auto", "landscape", "portrait"
    QString csOrientamentoAuto = QStringLiteral("portrait");
    int nZoom = 100;
    // How amounts are written by the series report providers.
    bool visualizzaCentesimi = true;
    bool visualizzaImportiZero = true;
    bool visualizzaInRossoNegativi = false;
    bool dividiPerMille = false;
    QString csFormatoNumeroNegativo = QStringLiteral("-100.00"); // "-100.00", "(100.00)", "100.00-"
    QString csFormatoZero = QStringLiteral("-.-");               // text of a zero amount
    bool visualizzaImportiDivisaBase = false;
    std::map<int, std::unique_ptr<IStyleBuilder>> buildersList;

private:
    void CopiaCampi(const DatiStileReport &altro);
};
