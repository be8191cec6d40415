#pragma once

#include "base/table/marginipagina.h"
#include "korapp/contbase/selection/crealistaserie_parametri.h"
#include "korapp/contbase/report/datistilereport.h"
#include "korapp/contbase/report/listacolonnereport.h"
#include "korapp/doppiaba/parametrireportsezionidoppia.h"

#include <QDomDocument>
#include <QString>

class ContBase;
class KDTabDati;
class KorCartella;

// Options of the balance by groups: page header, footer and cover page, the
// report-level item parameters, the per-row customisations, columns, period
// and subdivision, margins and style. The row customisations live in the
// options column of the rows only while a report is built; between builds
// they are kept in customRigaList and matched back to the rows by account,
// group, section, description or row id.
class ReportBilancioPerGruppi_Parametri
{
public:
    ReportBilancioPerGruppi_Parametri(KorCartella *documento, int ncdOpzioni);
    // A null application gives a null document.
    ReportBilancioPerGruppi_Parametri(ContBase *applicazione, int ncdOpzioni);
    ~ReportBilancioPerGruppi_Parametri();
    ReportBilancioPerGruppi_Parametri(const ReportBilancioPerGruppi_Parametri &) = delete;
    ReportBilancioPerGruppi_Parametri &
    operator=(const ReportBilancioPerGruppi_Parametri &) = delete;

    void Inizializza();

    // The own codes of the report-level parameters.
    QString GetFlagsReport() const { return parametriReport.GetFlags(); }
    void SetParametriReport(const QString &flags) { parametriReport.SetParametri(flags); }

    // Writes the stored customisations of the table's rows into their options column.
    void ApplicaPersonalizzazioni(KDTabDati *tabella) const;
    // Empties the options column of every row again.
    void PulisciPersonalizzazioni(KDTabDati *tabella) const;
    // Replaces the table's entries of customRigaList by the options of its rows.
    void SalvaRigheCustom(const KDTabDati *tabella);

    int GetNcdOpzioni() const { return ncdOpzioni; }

    KorCartella *documento = nullptr;
    MarginiPagina ccMargini;
    QString csIntestazione1;
    QString csIntestazione2;
    QString csIntestazione3;
    QString csIntestazione4;
    QString csIntestazione4Periodo;
    bool conData = false;
    bool conIntestazionePeriodo = true;
    bool conNumeriPagina = false;
    bool conPaginaIniziale = false;
    CreaListaSerie_Parametri paramContiPeriodo;
    ListaColonneReport parametriColonne;
    DatiStileReport parametriStile;
    ParametriReportSezioniDoppia parametriReport;
    QDomDocument customRigaList;

private:
    int ncdOpzioni;
    int ncdParametro1 = 1011;
    int ncdParametro2 = 1010;
    int ncdSezione = 4;
    int ncdDescrizione = 1012;
};
