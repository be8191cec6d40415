#pragma once

#include "korapp/contbase/report/reportsempliceopzioni.h"
#include "ui/dialog/iparametrieditor.h"

#include <QWidget>

#include <memory>

class ContBase;
class KorCartella;
class ReportSemplice;

// The "Enhanced statement" of an income and expense file or a cash book:
// its record, its dialog and its report.
class ReportSempliceCreator : public IReportCreator
{
    Q_OBJECT

public:
    // Neither is owned.
    ReportSempliceCreator(ContBase *conta, KorCartella *cartella);
    ~ReportSempliceCreator() override;

    bool ModificaParametri(QWidget *) override { return false; }
    // The composition loaded, then the dialog on the record; Cancel puts the
    // record back as loaded.
    bool ModificaParametriConNome(IPreferiti &preferiti, QString &nome, QWidget *parent) override;
    ReportSempliceOpzioni *GetParametri() override { return &opzioni; }
    bool CreaReport(Report::DocumentNode *documento,
                    Report::CssStyleSheet *stili,
                    const QSizeF &dimensione,
                    const QMarginsF &margini) override;
    int GetTipoReport() override { return 2; }
    QString GetNomeFile() override;

private:
    ContBase *conta;
    KorCartella *cartella;
    ReportSempliceOpzioni opzioni;
    std::unique_ptr<ReportSemplice> report;
};
