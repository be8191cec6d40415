#pragma once

#include "base/table/parametridlgxml.h"
#include "base/table/marginipagina.h"
#include "korapp/contbase/report/datistilereport.h"
#include "korapp/contbase/selection/crealistaserie_parametri.h"
#include "korapp/contbase/report/parametrireportsezionidoppia.h"
#include "system/contcampo.h"

#include <QDomDocument>
#include <QString>

class KorCartella;

// The options of the enhanced balance sheet with groups as files of version
// 6 saved them ("ReportBilancioOpzioni2"). Read only for the conversion of
// such files; the values are set by construction, Inizializza keeps what was
// read.
class ReportBilancioOpzioni2_Versione6 : public ParametriDlgXML
{
public:
    // Numbers of ccTesti.
    enum Testo : int {
        TXT_UTILE = 1,
        TXT_PERDITA = 2,
        TXT_UTILEPERDITA = 3,
        TXT_IMPORTOZERO = 4,
        TXT_BUDGET = 5
    };
    static QString NomeElemento() { return QStringLiteral("ReportBilancioOpzioni2"); }

    // The document gives the header and result texts; may be null.
    explicit ReportBilancioOpzioni2_Versione6(KorCartella *cartella = nullptr);
    ~ReportBilancioOpzioni2_Versione6() override;
    ReportBilancioOpzioni2_Versione6(const ReportBilancioOpzioni2_Versione6 &) = delete;
    ReportBilancioOpzioni2_Versione6 &operator=(const ReportBilancioOpzioni2_Versione6 &) = delete;

    void Inizializza() override {}
    void LeggiXml(const QDomNode &node) override;
    QDomElement ScriviXml() const override;

    bool IsPeriodoSpecificato() const { return paramContiPeriodo.periodo.periodoSpecificato; }
    bool IsSaldoPrecedenteVisibile() const { return conSaldoPrecedente && !IsPeriodoSpecificato(); }
    bool IsImportiInDivisaVisibili() const { return conImportiInDivisa && !IsPeriodoSpecificato(); }
    bool IsBudgetVisibile() const { return conBudget && !IsPeriodoSpecificato(); }
    bool IsSuddiviso() const { return paramContiPeriodo.tipoSuddivisione != 0; }

    bool conNumeriConto = false;
    bool conSaldiAZero = false;
    bool conMovimentoConto = true;
    bool conSaldoPrecedente = false;
    bool conPercentuali = true;
    bool conImportiInDivisa = true;
    bool conPaginaIniziale = false;
    bool conBudget = false;
    bool conData = false;
    bool conNumeriPagina = false;
    QString csFontName;
    QString csIntestazione1;
    QString csIntestazione2;
    QString csIntestazione3;
    QString csIntestazione4;
    QString csIntestazione4Periodo;
    QString csInt_CurrentBil;
    QString csInt_PrecBil;
    QString csInt_CurrentCE;
    QString csInt_PrecCE;
    QString csInt_CurrentBilPeriodo;
    QString csInt_CurrentCEPeriodo;
    CreaListaSerie_Parametri paramContiPeriodo;
    ParametriReportSezioniDoppia parametriReport;
    DatiStileReport parametriStile;
    MarginiPagina ccMargini;
    ContCampo ccTesti;
    ContCampo ccTestiOri;
    QDomDocument customRigaList; // the element "customRigaList" as read
};
