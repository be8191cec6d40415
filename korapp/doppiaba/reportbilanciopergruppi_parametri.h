#pragma once

#include "base/table/parametridlgxml.h"
#include "base/table/marginipagina.h"
#include "korapp/contbase/selection/crealistaserie_parametri.h"
#include "korapp/contbase/report/datistilereport.h"
#include "korapp/contbase/report/listacolonnereport.h"
#include "korapp/contbase/report/parametrireportsezionidoppia.h"
#include "system/contcampo.h"

#include <QDomDocument>
#include <QString>
#include <QStringList>

class ContBase;
class KDTabDati;
class KorCartella;
class LangModule;
class ReportBilancioOpzioni2_Versione6;

// Options of the balance by groups: page header, footer and cover page, the
// report-level item parameters, the per-row customisations, columns, period
// and subdivision, margins and style. The row customisations live in the
// options column of the rows only while a report is built; between builds
// they are kept in customRigaList and matched back to the rows by account,
// group, section, description or row id.
class ReportBilancioPerGruppi_Parametri : public ParametriDlgXML
{
public:
    // Numbers of ccTesti: the descriptions of the result groups.
    enum Testo : int { TXT_UTILE = 1, TXT_PERDITA = 2, TXT_UTILEPERDITA = 3 };
    static QString IdComposizione() { return QStringLiteral("ReportEnhancedGruppiJC"); }
    static QString NomeElemento() { return QStringLiteral("ReportBilancioPerGruppi_Parametri"); }

    ReportBilancioPerGruppi_Parametri(KorCartella *documento, int ncdOpzioni);
    // A null application gives a null document.
    ReportBilancioPerGruppi_Parametri(ContBase *applicazione, int ncdOpzioni);
    ~ReportBilancioPerGruppi_Parametri() override;
    ReportBilancioPerGruppi_Parametri(const ReportBilancioPerGruppi_Parametri &) = delete;
    ReportBilancioPerGruppi_Parametri &
    operator=(const ReportBilancioPerGruppi_Parametri &) = delete;

    void Inizializza() override;
    // The element "ReportBilancioPerGruppi_Parametri", or the node itself; a
    // missing element keeps its member, except the report-level codes and
    // the attachments, which are read afresh.
    void LeggiXml(const QDomNode &node) override;
    QDomElement ScriviXml() const override;
    // Fills the record from the options of an older file version.
    void ConvertiDaVersione6(const ReportBilancioOpzioni2_Versione6 &vecchio,
                             const LangModule *lingua);

    // The own codes of the report-level parameters.
    QString GetParametriReport() const { return parametriReport.GetFlags(); }
    void SetParametriReport(const QString &flags) { parametriReport.SetParametri(flags); }

    // Writes the stored customisations of the table's rows into their options column.
    void CaricaRigheCustom(KDTabDati *tabella) const;
    // Empties the options column of every row again.
    void RimuoviColonnaOpzioni(KDTabDati *tabella) const;
    // Replaces the table's entries of customRigaList by the options of its rows.
    void SalvaRigheCustom(const KDTabDati *tabella);

    int GetNcdOpzioni() const { return ncdOpzioni; }

    KorCartella *documento = nullptr;
    ContCampo ccTesti;
    ContCampo ccTestiOri; // the texts of the last reset
    MarginiPagina ccMargini;
    QString csFontName;
    QString csIntestazione1;
    QString csIntestazione2;
    QString csIntestazione3;
    QString csIntestazione4;
    QString csIntestazione4Periodo;
    bool conData = false;
    bool conIntestazionePeriodo = true;
    bool conMovimentoConto = true;
    bool conNumeriPagina = false;
    bool conPaginaIniziale = false;
    bool conSaldiAZero = false;
    bool visualizzaTabellaJournalCalc = false;
    bool visualizzaTabellaPeriodo = false;
    CreaListaSerie_Parametri paramContiPeriodo;
    ListaColonneReport parametriColonne;
    QStringList mapAllegati; // row ids of the Documents table
    DatiStileReport parametriStile;
    // The rows come from an accounting report file instead of the chart.
    bool usaReportContabile = false;
    int tipoReportContabile = 0;
    bool segnalaMancaRagrReportContabile = false;
    int ncdRaggruppamentoReportContabile = -1;
    QString csNomeFileReportContabile;
    ParametriReportSezioniDoppia parametriReport;
    QDomDocument customRigaList;

private:
    int ncdOpzioni;
    int ncdParametro1 = 1011;
    int ncdParametro2 = 1010;
    int ncdSezione = 4;
    int ncdDescrizione = 1012;
};
