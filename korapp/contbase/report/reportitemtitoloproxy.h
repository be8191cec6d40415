#pragma once

#include "korapp/contbase/report/reportitemtitolo.h"

// A title that shows a fixed text of its own instead of its row's text.
class ReportItemTitoloProxy : public ReportItemTitolo
{
    Q_OBJECT

public:
    // Starts with an empty text.
    ReportItemTitoloProxy(IReportDati *dati,
                          int id,
                          ParametriReport *parametri,
                          IReportItem *padre);
    ~ReportItemTitoloProxy() override;

    // "DES" when defined, else the own text when there is data.
    QString GetDescrizione() const override;
    // The own text.
    QString GetTestoDati() const override;
    // Replaces the own text.
    void SetDescrizione(const QString &testo) override;

    QString GetTesto() const { return m_testo; }

private:
    QString m_testo;
};
