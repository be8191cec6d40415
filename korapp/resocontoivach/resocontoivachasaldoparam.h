#pragma once

#include "base/table/parametridlgxml.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"

// Parameters of the flat-rate Swiss VAT return: the four flat rates in
// percent (6.1 is 6.1 %) and the period.
class ResocontoIvaChASaldoParam : public ParametriDlgXML
{
public:
    ResocontoIvaChASaldoParam();
    ~ResocontoIvaChASaldoParam() override;

    void Inizializza() override;
    void LeggiXml(const QDomNode &nodo) override;
    QDomElement ScriviXml() const override;

    double percentualeAliquota1 = 0;      // "321"
    double percentualeAliquota2 = 0;      // "331"
    double percentualeAliquota1_2010 = 0; // "320"
    double percentualeAliquota2_2010 = 0; // "330"
    DatiSelezionaPeriodo periodo;
};
