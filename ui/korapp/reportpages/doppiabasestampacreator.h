#pragma once

#include "korapp/contbase/report/reportbilancioopzioni.h"
#include "ui/dialog/iparametrieditor.h"

#include <QWidget>

#include <memory>

class ContBase;
class KorCartella;
class ReportBilancio;

// The "Enhanced balance sheet" of a double-entry file: its record, its
// dialog and its report.
class DoppiaBaseStampaCreator : public IReportCreator
{
    Q_OBJECT

public:
    // Neither is owned.
    DoppiaBaseStampaCreator(ContBase *conta, KorCartella *cartella);
    ~DoppiaBaseStampaCreator() override;

    // No plain dialog.
    bool ModificaParametri(QWidget *) override { return false; }
    // The composition loaded, then the dialog on the record; Cancel puts the
    // record back as loaded.
    bool ModificaParametriConNome(IPreferiti &preferiti, QString &nome, QWidget *parent) override;
    ReportBilancioOpzioni *GetParametri() override { return &opzioni; }
    bool CreaReport(Report::DocumentNode *documento,
                    Report::CssStyleSheet *stili,
                    const QSizeF &dimensione,
                    const QMarginsF &margini) override;
    int GetTipoReport() override { return 2; }
    QString GetNomeFile() override;

    DatiSelezionaPeriodo GetPeriodo() const { return opzioni.periodo; }
    void SetPeriodo(const DatiSelezionaPeriodo &periodo) { opzioni.periodo = periodo; }

private:
    ContBase *conta;
    ReportBilancioOpzioni opzioni;
    std::unique_ptr<ReportBilancio> report;
};
