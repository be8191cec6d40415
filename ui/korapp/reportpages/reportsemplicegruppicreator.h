#pragma once

#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "ui/dialog/iparametrieditor.h"

#include <QWidget>

#include <memory>

class ContBase;
class ReportSezioniSempliceGruppi;

// The "Enhanced statement with groups" of an income and expense file or a
// cash book: its record, its section report, its dialog and its report. An
// accepted dialog that changed nothing spares the next build the series.
class ReportSempliceGruppiCreator : public IReportCreator
{
    Q_OBJECT

public:
    // Not owned.
    explicit ReportSempliceGruppiCreator(ContBase *conta);
    ~ReportSempliceGruppiCreator() override;

    bool ModificaParametri(QWidget *) override { return false; }
    // Cancel puts the record back as loaded and has the next build compute
    // the sections again.
    bool ModificaParametriConNome(IPreferiti &preferiti, QString &nome, QWidget *parent) override;
    // Then the next build computes the series again.
    bool CaricaParametri(IPreferiti &preferiti, const QString &nome) override;
    ReportBilancioPerGruppi_Parametri *GetParametri() override { return &parametri; }
    bool CreaReport(Report::DocumentNode *documento,
                    Report::CssStyleSheet *stili,
                    const QSizeF &dimensione,
                    const QMarginsF &margini) override;
    // 1 landscape, 2 portrait, by the style's (automatic) orientation.
    int GetTipoReport() override;
    QString GetNomeFile() override;

    ReportSezioniSempliceGruppi *GetSezioni() const { return sezioni.get(); }

private:
    ContBase *conta;
    ReportBilancioPerGruppi_Parametri parametri;
    std::unique_ptr<ReportSezioniSempliceGruppi> sezioni;
};
