#pragma once

#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "ui/dialog/iparametrieditor.h"

#include <QWidget>

#include <memory>

class ContBase;
class ReportSezioniDoppiaGruppi;

// The "Enhanced balance sheet with groups" of a double-entry file: its
// record, its section report, its dialog and its report. An accepted dialog
// that changed nothing spares the next build the series computation.
class DoppiaBaseStampa2JCCreator : public IReportCreator
{
    Q_OBJECT

public:
    // Not owned.
    explicit DoppiaBaseStampa2JCCreator(ContBase *conta);
    ~DoppiaBaseStampa2JCCreator() override;

    bool ModificaParametri(QWidget *) override { return false; }
    // No dialog without an Accounts table. Cancel puts the record back as
    // loaded and has the next build compute the sections again.
    bool ModificaParametriConNome(IPreferiti &preferiti, QString &nome, QWidget *parent) override;
    // Then the next build computes the series again.
    bool CaricaParametri(IPreferiti &preferiti, const QString &nome) override;
    ReportBilancioPerGruppi_Parametri *GetParametri() override { return &parametri; }
    bool CreaReport(Report::DocumentNode *documento,
                    Report::CssStyleSheet *stili,
                    const QSizeF &dimensione,
                    const QMarginsF &margini) override;
    QList<MsgItem> GetLista() override { return listaRisultato; }
    // 1 landscape, 2 portrait, by the style's (automatic) orientation.
    int GetTipoReport() override;
    QString GetNomeFile() override;

    virtual DatiSelezionaPeriodo GetPeriodo() const;
    virtual void SetPeriodo(const DatiSelezionaPeriodo &periodo);

    ReportSezioniDoppiaGruppi *GetSezioni() const { return sezioni.get(); }

private:
    ContBase *conta;
    ReportBilancioPerGruppi_Parametri parametri;
    QList<MsgItem> listaRisultato;
    std::unique_ptr<ReportSezioniDoppiaGruppi> sezioni;
};
