#pragma once

#include "base/table/parametridlgxml.h"

#include <QString>

class ContBase;
class KorDataUnit;
class LangModule;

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
    // The length of the series period as a period code: "7D", "3M", "2Y" ...
    QString GetCodiceFrequenza() const;
    // Both dates non-empty, whatever periodoSpecificato says.
    bool IsPeriodoCompleto() const;
    // Sets both dates and switches the period on; clears the series number.
    void ImpostaPeriodo(const QString &inizio, const QString &fine);
    // The switch and the two dates only.
    void CopiaPeriodo(const DatiSelezionaPeriodo &altro);
    // On when at least one date is set.
    void AggiornaSpecificato();
    // The numero-th period of frequenza (> 0 months, <= 0 days) counted from
    // data. Month blocks are aligned on the calendar but the first one starts
    // at data itself; day blocks are not aligned. A numero below 1 keeps the
    // dates.
    void SetDateDaPeriodoNumero(const QString &data, int frequenza, int numero);
    // As above from the start of base, the end cut at the end of base.
    void ImpostaPeriodoNumero(const DatiSelezionaPeriodo &base, int frequenza, int numero);
    // Takes the dates of altro when this record has no period; false when no
    // period can be taken or a taken date is empty. With anniInteri the dates
    // are widened to the whole years of altro's dates.
    bool ImpostaDaPeriodo(const DatiSelezionaPeriodo &altro, bool anniInteri);
    // This period with its end moved to the end of the series period that
    // reaches the end date, at most maxPeriodi periods from the start.
    DatiSelezionaPeriodo ArrotondaAPeriodi(int frequenza, int maxPeriodi) const;
    // From 1 January of the start year to 31 December of the end year, when
    // both dates are set.
    DatiSelezionaPeriodo GetPeriodoAnniInteri() const;
    // Both ends included; an empty date lies before every start.
    bool IsNelPeriodo(const QString &data) const;
    bool IsPrimaDelPeriodo(const QString &data) const;
    bool IsDopoDelPeriodo(const QString &data) const;

    // Start and end in the short date format joined by a backslash, "..." for
    // an open end, one date when both are equal; empty while no period is set.
    QString GetTestoPeriodo() const;
    // "2010", "September 2010", "3. Quarter 2010", "2.Sem 2010" ...; empty
    // for any other period.
    QString DescrizionePeriodo(bool abbreviato, const LangModule *lang = nullptr) const;
    // "Month", "Quarter", "Week", "%1 Days" ... for intFrequency; empty for 0.
    QString DescrizioneFrequenza(const LangModule *lang = nullptr) const;
    // "2010Y01", "2010S02", "2010Q03", "2010M09"; empty for any other period.
    QString AbbrevPeriodo_Get() const;
    // Empty unless the abbreviation has 7 characters.
    static QString AbbrevPeriodo_GetPreviousYear(const QString &abbreviazione);
    static QString AbbrevPeriodo_GetPreviousPeriod(const QString &abbreviazione);

    // The default period of an accounting document: its transaction dates
    // widened to its accounting start and end; switched on when a document
    // is given. With soloConDate a transactions table without any dated row
    // leaves the start empty.
    static DatiSelezionaPeriodo CreaDaDocumento(ContBase *documento, bool soloConDate = false);

    // While one lives, CreaDaDocumento of its document reads the transaction
    // dates once (for each soloConDate) and answers every later call from
    // that reading. For one piece of work during which neither the
    // transactions nor the accounting dates change, such as the balance of
    // an export; other documents are read as always. Holds may nest.
    class TieniPeriodoDocumento
    {
    public:
        explicit TieniPeriodoDocumento(const ContBase *documento);
        ~TieniPeriodoDocumento();
        TieniPeriodoDocumento(const TieniPeriodoDocumento &) = delete;
        TieniPeriodoDocumento &operator=(const TieniPeriodoDocumento &) = delete;

    private:
        const ContBase *m_documento;
    };

    // Dates, frequency code, series number and text into the unit's
    // properties 4, 5, 6, 1 and 8.
    void ScriviInCampi(KorDataUnit *dataUnit) const;

    static constexpr int ProprietaIdPeriodo = 1;
    static constexpr int ProprietaDataInizio = 4;
    static constexpr int ProprietaDataFine = 5;
    static constexpr int ProprietaCodiceFrequenza = 6;
    static constexpr int ProprietaTestoPeriodo = 8;

    bool periodoSpecificato = false;
    QString csPeriodo_DataInizio;
    QString csPeriodo_DataFine;
    QString csPeriodID;   // number of the period within its series ("1", "2" ...)
    int intFrequency = 0; // > 0 months per period, <= 0 days (0 stands for 1)
    int ncdCampoPerSort = CampoDataMovimenti;
};
