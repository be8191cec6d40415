#pragma once

#include "base/table/parametridlgxml.h"
#include "base/table/marginipagina.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "korapp/contbase/report/datistilereport.h"
#include "system/contcampo.h"

#include <QString>

class KorCartella;

// Options of the income and expense report: the sections and columns it
// prints, headers and column titles, period, margins, its fixed labels in
// the document's language, and the style settings. The headers and column
// titles survive a reset.
class ReportSempliceOpzioni : public ParametriDlgXML
{
public:
    // Label ids of ccTesti.
    enum Etichetta : int {
        TXT_CAT_TIT = 1,
        TXT_CAT_TIT_IMPORTO1 = 2,
        TXT_CAT_TIT_IMPORTO2 = 3,
        TXT_CAT_TOT = 4,
        TXT_CAT_UTILE = 5,
        TXT_CAT_PERDITA = 6,
        TXT_CONTI_TIT = 7,
        TXT_CONTI_TOT = 8,
        TXT_CONTI_UTILE = 9,
        TXT_CONTI_PERDITA = 10,
        TXT_PERC_TIT = 11,
        TXT_IMPORTOZERO = 12,
        TXT_DIFFERENZA = 13,
        TXT_BUDGET = 14,
    };
    static constexpr int NumeroEtichette = 14;
    // Composition id of the report in the document.
    static QString IdComposizione() { return QStringLiteral("ReportEnhancedSemplice"); }
    static QString NomeElemento() { return QStringLiteral("ReportSempliceOpzioni"); }
    // The ReportSempliceText id that holds the default of a label; -1 for another id.
    static int IdTestoEtichetta(int etichetta);
    // Offset of the embedded period in the numbered store.
    static constexpr int OffsetPeriodo = 1100;

    explicit ReportSempliceOpzioni(KorCartella *documento = nullptr);
    ~ReportSempliceOpzioni() override;
    ReportSempliceOpzioni(const ReportSempliceOpzioni &) = default;
    ReportSempliceOpzioni &operator=(const ReportSempliceOpzioni &) = default;

    void Inizializza() override;
    // Headers and titles in base+10 to base+19, flags in base+20 to base+39,
    // the period from base+1100. Labels, margins, font and style are not stored there.
    void LeggiDaContCampo(const ContCampo &campi, int base) override;
    void ScriviInContCampo(ContCampo &campi, int base) const override;
    // The element "ReportSempliceOpzioni", or the node itself; a missing
    // element keeps its member.
    void LeggiXml(const QDomNode &node) override;
    QDomElement ScriviXml() const override;

    // The six predefined styles, style 2 selected.
    void CreaStili();
    bool IsPeriodoSpecificato() const { return periodo.periodoSpecificato; }
    // The previous-year column shows only without a specified period.
    bool IsSaldoPrecedenteVisibile() const { return conSaldoPrecedente && !IsPeriodoSpecificato(); }
    QString GetTesto(int etichetta) const { return ccTesti.GetValore(etichetta); }
    KorCartella *GetDocumento() const { return documento; }

    ContCampo ccTesti;
    ContCampo ccTestiOri; // the labels of the last reset
    MarginiPagina ccMargini;
    QString csFontName;
    QString csIntestazione1;
    QString csIntestazione2;
    QString csIntestazione3;
    QString csIntestazione4;
    QString csIntestazione4Periodo; // replaces header 4 for a specified period
    QString csInt_Conti_Importo1;
    QString csInt_Conti_Importo2;
    QString csInt_Conti_Importo1Periodo;
    QString csInt_Conti_Importo2Periodo;
    QString csInt_Cat_Prec;
    bool stampaConti = true;
    bool stampaCategorie = true;
    bool finePaginaDopoConti = false;
    bool conNumeriConto = false;
    bool conSaldiAZero = false;
    bool conMovimentoConto = false;
    bool conSaldoPrecedente = false;
    bool conPercentuali = false;
    bool conPaginaIniziale = false;
    DatiSelezionaPeriodo periodo;
    DatiStileReport parametriStile;
    bool conBudget = false;
    bool conData = false;
    bool conNumeriPagina = false;

private:
    KorCartella *documento;
};
