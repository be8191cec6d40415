#pragma once

#include "base/document/parametridlgxml.h"

#include <QString>

// The period of a report, journal, account card or export: an optional start
// and end date (yyyymmdd, inclusive; empty is an open end), switched on as a
// whole by periodoSpecificato, with the number and length of the period when a
// period series produced it.
class DatiSelezionaPeriodo : public ParametriDlgXML
{
public:
    DatiSelezionaPeriodo() = default;
    ~DatiSelezionaPeriodo() override;

    DatiSelezionaPeriodo(const DatiSelezionaPeriodo &) = default;
    DatiSelezionaPeriodo &operator=(const DatiSelezionaPeriodo &) = default;

    static QString NomeElemento() { return QStringLiteral("DatiSelezionaPeriodo"); }

    // Fields of the numbered store, relative to the base.
    static constexpr int OffsetDataInizio = 20;
    static constexpr int OffsetDataFine = 21;
    static constexpr int OffsetSpecificato = 22;
    static constexpr int OffsetCampoPerSort = 23;

    static constexpr int CampoDataMovimenti = 1010;

    // The switch, the sort field and the two dates; the series number and
    // length take no part.
    bool operator==(const DatiSelezionaPeriodo &altro) const;
    bool operator!=(const DatiSelezionaPeriodo &altro) const { return !(*this == altro); }

    void Inizializza() override;
    // "period_begin" and "period_end" (ISO dates; an empty value keeps the
    // date) switch the period on when either date is set; "period_all" alone
    // switches it off and keeps the dates.
    void LeggiParametriComando(const QMap<QString, QString> &argomenti) override;
    void LeggiDaContCampo(const ContCampo &campi, int base) override;
    void ScriviInContCampo(ContCampo &campi, int base) const override;
    void LeggiXml(const QDomNode &node) override;
    QDomElement ScriviXml() const override;

    // Empty while no period is set.
    QString GetDataInizio() const;
    QString GetDataFine() const;
    QString GetIdPeriodo() const;
    // Both dates non-empty, whatever periodoSpecificato says.
    bool IsPeriodoCompleto() const;
    // Sets both dates and switches the period on; clears the series number.
    void ImpostaPeriodo(const QString &inizio, const QString &fine);
    // The switch and the two dates only.
    void CopiaPeriodo(const DatiSelezionaPeriodo &altro);
    // On when at least one date is set.
    void AggiornaSpecificato();
    // Both ends included; an empty date lies before every start.
    bool IsNelPeriodo(const QString &data) const;
    bool IsPrimaDelPeriodo(const QString &data) const;
    bool IsDopoDelPeriodo(const QString &data) const;

    bool periodoSpecificato = false;
    QString csPeriodo_DataInizio;
    QString csPeriodo_DataFine;
    QString csPeriodID;   // number of the period within its series ("1", "2" ...)
    int intFrequency = 0; // > 0 months per period, <= 0 days (0 stands for 1)
    int ncdCampoPerSort = CampoDataMovimenti;
};
