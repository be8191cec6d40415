#pragma once

#include "base/table/parametridlgxml.h"
#include "base/table/marginipagina.h"
#include "korapp/contbase/report/datistilereport.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "korapp/contbase/report/parametrireportsezionidoppia.h"
#include "system/contcampo.h"

#include <QString>
#include <QStringList>

class KorCartella;

// Options of the enhanced balance sheet of a double-entry document: the
// sections and columns printed, the side of a loss, headers and column
// texts, period, report-item codes, margins, the section and total texts in
// the document's language, the style and the attachments. Files saved
// before 6.0.0 give their old report settings on reset.
class ReportBilancioOpzioni : public ParametriDlgXML
{
public:
    // Numbers of ccTesti.
    enum Testo : int {
        TXT_ATTIVI = 1,
        TXT_TOTATTIVI = 2,
        TXT_PASSIVI = 3,
        TXT_TOTPASSIVI = 4,
        TXT_COSTI = 5,
        TXT_TOTCOSTI = 6,
        TXT_RICAVI = 7,
        TXT_TOTRICAVI = 8,
        TXT_UTILE = 9,
        TXT_PERDITA = 10,
        TXT_UTILEPERDITA = 11,
        TXT_IMPORTOZERO = 12,
        TXT_FUORIBILANCIO = 13,
        TXT_FUORIBILANCIO_ATTIVI = 14,
        TXT_FUORIBILANCIO_ATTIVI_TOT = 15,
        TXT_FUORIBILANCIO_PASSIVI = 16,
        TXT_FUORIBILANCIO_PASSIVI_TOT = 17,
        TXT_BUDGET = 18,
        TXT_BILANCIO = 19,
        TXT_CONTO_ECONOMICO = 20,
    };
    static constexpr int NumeroTesti = 20;
    static QString IdComposizione() { return QStringLiteral("ReportEnhancedSemplice"); }
    static QString NomeElemento() { return QStringLiteral("ReportBilancioOpzioni"); }
    // The ReportBilancioText id of a text's default; -1 for another number.
    static int IdTestoPredefinito(int testo);
    static constexpr int OffsetPeriodo = 1100;

    explicit ReportBilancioOpzioni(KorCartella *cartella = nullptr);
    ~ReportBilancioOpzioni() override;
    ReportBilancioOpzioni(const ReportBilancioOpzioni &) = delete;
    ReportBilancioOpzioni &operator=(const ReportBilancioOpzioni &) = delete;

    void Inizializza() override;
    // Headers and column texts in base+10 to base+19 and base+50, switches in
    // base+20 to base+37, the period from base+1100.
    void LeggiDaContCampo(const ContCampo &campi, int base) override;
    void ScriviInContCampo(ContCampo &campi, int base) const override;
    // The element "ReportBilancioOpzioni", or the node itself; a missing
    // element keeps its member, the attachments are read afresh.
    void LeggiXml(const QDomNode &node) override;
    QDomElement ScriviXml() const override;

    // The six predefined styles, style 2 selected.
    void CreaStili();
    bool IsPeriodoSpecificato() const { return periodo.periodoSpecificato; }
    // The previous-year column shows only without a specified period.
    bool IsSaldoPrecedenteVisibile() const { return conSaldoPrecedente && !IsPeriodoSpecificato(); }
    QString GetTesto(int numero) const { return ccTesti.GetValore(numero); }
    KorCartella *GetCartella() const { return m_cartella; }

    bool stampaAttivi = true;
    bool stampaPassivi = true;
    bool stampaCosti = true;
    bool stampaRicavi = true;
    bool stampaFuoriBilancioAttivi = false;
    bool stampaFuoriBilancioPassivi = false;
    // A loss stays on the liabilities side as a negative profit; otherwise
    // it moves to the assets side as a positive loss.
    bool perditaNeiPassivi = true;
    bool conNumeriConto = false;
    bool conSaldoPrecedente = false;
    bool conPercentuali = true;
    bool conImportiInDivisa = true;
    bool conPaginaIniziale = false;
    bool conSaldiAZero = false;
    bool conMovimentoConto = true;
    bool dueClassiPerPagina = false;
    bool conData = false;
    bool conNumeriPagina = false;

    QString csFontName;
    QString csIntestazione1;
    QString csIntestazione2;
    QString csIntestazione3;
    QString csIntestazione4;
    QString csIntestazione4Periodo;  // replaces header 4 for a specified period
    QString csInt_CurrentBil;        // above the balance-sheet amounts
    QString csInt_PrecBil;           // above the balance-sheet previous year
    QString csInt_CurrentCE;         // above the profit-and-loss amounts
    QString csInt_PrecCE;            // above the profit-and-loss previous year
    QString csInt_CurrentBilPeriodo; // the two current texts for a specified period
    QString csInt_CurrentCEPeriodo;

    DatiSelezionaPeriodo periodo;
    ParametriReportSezioniDoppia parametriReport;
    DatiStileReport parametriStile;
    MarginiPagina ccMargini;
    ContCampo ccTesti;
    ContCampo ccTestiOri;    // the texts of the last reset
    QStringList mapAllegati; // row ids of the Documents table

private:
    KorCartella *m_cartella;
};
