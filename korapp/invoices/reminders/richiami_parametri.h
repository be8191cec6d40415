#pragma once

#include "base/table/marginipagina.h"
#include "base/table/parametridlgxml.h"
#include "system/contcampo.h"

#include <QString>

// The payment reminder letters: their texts by number (fixed Italian
// defaults, whatever the languages), the page margins, the page heading and
// summary table, and whether reminder transactions follow the printing.
// Element "RichiamiParam".
class Richiami_Parametri : public ParametriDlgXML
{
public:
    // Text numbers.
    enum {
        TestoTitolo1 = 1,
        TestoCorpo1 = 2,
        TestoTitolo2 = 3,
        TestoCorpo2 = 4,
        TestoTitolo3 = 5,
        TestoCorpo3 = 6,
        TestoSaluti = 7,
        TestoImportoZero = 8,
    };

    Richiami_Parametri();
    ~Richiami_Parametri() override;
    Richiami_Parametri(const Richiami_Parametri &) = default;
    Richiami_Parametri &operator=(const Richiami_Parametri &) = default;

    static QString NomeElemento() { return QStringLiteral("RichiamiParam"); }

    // The base part, texts 1 to 8 (ccTestiOri their copy) and the three
    // flags on; the margins keep their values.
    void Inizializza() override;
    // The child element "RichiamiParam", else the node itself; a missing
    // element keeps its field, an empty flag element reads as off.
    void LeggiXml(const QDomNode &node) override;
    QDomElement ScriviXml() const override;

    ContCampo ccTesti;
    ContCampo ccTestiOri; // the default texts, stored with the record
    MarginiPagina ccMargini;
    bool creaRegistrazioniRichiami = true;
    bool stampaIntestazionePagina = true;
    bool stampaTabellaRiepilogo = true;
};
