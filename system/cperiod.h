#pragma once

#include <QString>

class LangModule;

// A period between two internal dates (yyyymmdd), with the texts that name
// period lengths and describe a period in report headers.
class CPeriod
{
public:
    CPeriod() = default;
    CPeriod(const QString &inizio, const QString &fine)
        : m_inizio(inizio)
        , m_fine(fine)
    {}

    QString Inizio() const { return m_inizio; }
    QString Fine() const { return m_fine; }
    void SetPeriodo(const QString &inizio, const QString &fine);
    bool IsEmpty() const { return m_inizio.isEmpty() && m_fine.isEmpty(); }

    bool operator==(const CPeriod &other) const
    {
        return m_inizio == other.m_inizio && m_fine == other.m_fine;
    }
    bool operator!=(const CPeriod &other) const { return !(*this == other); }

    // Periodicity: positive counts months, negative counts days, 0 is none.
    static QString GetPeriodicityText(int periodicita, const LangModule *lang = nullptr);
    static QString GetYearsText(int anni, const LangModule *lang = nullptr);
    static QString GetDaysText(int giorni, const LangModule *lang = nullptr);
    static QString GetMonthsText(int mesi, const LangModule *lang = nullptr);

    // Header text: "2014", "March '14", "1 January / 15 March '14" ...
    static QString GetDescription(const QString &inizio,
                                  const QString &fine,
                                  bool nomiBrevi = false,
                                  const LangModule *lang = nullptr);
    QString GetDescription(bool nomiBrevi = false, const LangModule *lang = nullptr) const;

    static CPeriod GetPeriodoPrecedente(const QString &inizio, const QString &fine);
    static CPeriod GetPeriodoAnniPrecedenti(const QString &inizio, const QString &fine, int anni);
    // "yyyyXnn": "2014M03" March, "2014Q02" second quarter, "2014S01" first
    // semester; any other letter the whole year.
    static CPeriod GetPeriodoDaCodice(const QString &codice);

private:
    QString m_inizio;
    QString m_fine;
};
