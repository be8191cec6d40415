#include "system/cperiod.h"

#include "system/cdate.h"
#include "system/langmodule.h"

#include <QCoreApplication>
#include <QDate>

namespace {

const char kContext[] = "CPeriod";

QString Tradotto(const char *source, const LangModule *lang)
{
    if (lang != nullptr)
        return lang->Translate(kContext, source);
    return QCoreApplication::translate(kContext, source);
}

QString EtichettaAnno(const QString &data)
{
    return QLatin1Char('\'') + data.mid(2, 2);
}

QString NomeMese(const QString &data, bool breve, const LangModule *lang)
{
    const int mese = CDate::GetMese(data);
    return breve ? CDate::GetMonthShortName(mese, lang) : CDate::GetMonthName(mese, lang);
}

bool DaPrimoAFineMese(const QString &inizio, const QString &fine)
{
    return CDate::GetGiorno(inizio) == 1 && !fine.isEmpty() && fine == CDate::GetFineMese(fine);
}

} // namespace

void CPeriod::SetPeriodo(const QString &inizio, const QString &fine)
{
    m_inizio = inizio;
    m_fine = fine;
}

QString CPeriod::GetPeriodicityText(int periodicita, const LangModule *lang)
{
    struct Voce
    {
        int periodicita;
        const char *testo;
    };
    static const Voce voci[] = {
        {0, QT_TRANSLATE_NOOP("CPeriod", "None")},
        {-1, QT_TRANSLATE_NOOP("CPeriod", "Daily")},
        {-7, QT_TRANSLATE_NOOP("CPeriod", "Weekly")},
        {1, QT_TRANSLATE_NOOP("CPeriod", "1 Month")},
        {2, QT_TRANSLATE_NOOP("CPeriod", "2 Months")},
        {3, QT_TRANSLATE_NOOP("CPeriod", "3 Months (Quarter)")},
        {4, QT_TRANSLATE_NOOP("CPeriod", "4 Months")},
        {6, QT_TRANSLATE_NOOP("CPeriod", "6 Months (Semester)")},
        {12, QT_TRANSLATE_NOOP("CPeriod", "Yearly")},
        {24, QT_TRANSLATE_NOOP("CPeriod", "2 Years")},
        {60, QT_TRANSLATE_NOOP("CPeriod", "5 Years")},
        {120, QT_TRANSLATE_NOOP("CPeriod", "10 Years")},
    };
    for (const Voce &v : voci) {
        if (v.periodicita == periodicita)
            return Tradotto(v.testo, lang);
    }
    return QString();
}

QString CPeriod::GetYearsText(int anni, const LangModule *lang)
{
    return Tradotto(QT_TRANSLATE_NOOP("CPeriod", "%1 Years"), lang).arg(anni);
}

QString CPeriod::GetDaysText(int giorni, const LangModule *lang)
{
    return Tradotto(QT_TRANSLATE_NOOP("CPeriod", "%1 Days"), lang).arg(giorni);
}

QString CPeriod::GetMonthsText(int mesi, const LangModule *lang)
{
    return Tradotto(QT_TRANSLATE_NOOP("CPeriod", "%1 Months"), lang).arg(mesi);
}

QString CPeriod::GetDescription(const QString &inizio,
                                const QString &fine,
                                bool nomiBrevi,
                                const LangModule *lang)
{
    if (CDate::GetAnno(inizio) == 0 || CDate::GetAnno(fine) == 0)
        return QString();
    if (const int anno = CDate::GetAnnoCompleto(inizio, fine))
        return QString::number(anno);

    const QString etichettaInizio = EtichettaAnno(inizio);
    if (const int semestre = CDate::GetSemestreCompleto(inizio, fine)) {
        return (nomiBrevi ? CDate::GetSemesterShortName(semestre, lang)
                          : CDate::GetSemesterName(semestre, lang))
               + QLatin1Char(' ') + etichettaInizio;
    }
    if (const int trimestre = CDate::GetTrimestreCompleto(inizio, fine)) {
        return (nomiBrevi ? CDate::GetQuarterShortName(trimestre, lang)
                          : CDate::GetQuarterName(trimestre, lang))
               + QLatin1Char(' ') + etichettaInizio;
    }
    if (CDate::GetMeseCompleto(inizio, fine) != 0)
        return NomeMese(inizio, nomiBrevi, lang) + QLatin1Char(' ') + etichettaInizio;

    QString latoInizio;
    QString latoFine;
    if (DaPrimoAFineMese(inizio, fine)) {
        latoInizio = NomeMese(inizio, nomiBrevi, lang);
        latoFine = NomeMese(fine, nomiBrevi, lang);
    } else {
        latoInizio = QString::number(CDate::GetGiorno(inizio)) + QLatin1Char(' ')
                     + NomeMese(inizio, nomiBrevi, lang);
        latoFine = QString::number(CDate::GetGiorno(fine)) + QLatin1Char(' ')
                   + NomeMese(fine, nomiBrevi, lang);
    }
    if (CDate::GetAnno(inizio) != CDate::GetAnno(fine))
        latoInizio += QLatin1Char(' ') + etichettaInizio;
    return latoInizio + QStringLiteral(" / ") + latoFine + QLatin1Char(' ') + EtichettaAnno(fine);
}

QString CPeriod::GetDescription(bool nomiBrevi, const LangModule *lang) const
{
    return GetDescription(m_inizio, m_fine, nomiBrevi, lang);
}

CPeriod CPeriod::GetPeriodoPrecedente(const QString &inizio, const QString &fine)
{
    const QDate dataInizio = CDate::ToQDate(inizio);
    const QDate dataFine = CDate::ToQDate(fine);
    if (!dataInizio.isValid() || !dataFine.isValid())
        return CPeriod();
    const QString nuovaFine = CDate::AggiungiGiorni(inizio, -1);
    if (CDate::GetAnnoCompleto(inizio, fine) != 0)
        return CPeriod(CDate::AggiungiAnni(inizio, -1), nuovaFine);

    QString nuovoInizio;
    if (CDate::GetMeseCompleto(inizio, fine) != 0)
        nuovoInizio = CDate::AggiungiMesi(inizio, -1);
    else if (CDate::GetTrimestreCompleto(inizio, fine) != 0)
        nuovoInizio = CDate::AggiungiMesi(inizio, -3);
    else if (CDate::GetSemestreCompleto(inizio, fine) != 0)
        nuovoInizio = CDate::AggiungiMesi(inizio, -6);
    else if (DaPrimoAFineMese(inizio, fine))
        nuovoInizio = CDate::AggiungiMesi(inizio, -CDate::ContaMesi(inizio, fine));
    else
        nuovoInizio = CDate::AggiungiGiorni(inizio, -(dataInizio.daysTo(dataFine) + 1));
    return CPeriod(nuovoInizio, nuovaFine);
}

CPeriod CPeriod::GetPeriodoAnniPrecedenti(const QString &inizio, const QString &fine, int anni)
{
    if (anni <= 0)
        return CPeriod();
    const QString nuovoInizio = CDate::AggiungiAnni(inizio, -anni);
    QString nuovaFine = CDate::AggiungiAnni(fine, -anni);
    if (CDate::GetMeseCompleto(inizio, fine) != 0 || CDate::GetTrimestreCompleto(inizio, fine) != 0
        || CDate::GetSemestreCompleto(inizio, fine) != 0)
        nuovaFine = CDate::GetFineMese(nuovaFine);
    return CPeriod(nuovoInizio, nuovaFine);
}

CPeriod CPeriod::GetPeriodoDaCodice(const QString &codice)
{
    if (codice.length() != 7)
        return CPeriod();
    const int anno = codice.leftRef(4).toInt();
    const QChar tipo = codice.at(4);
    const QString numero = codice.mid(5, 2);
    const int n = numero.toInt();
    int primoMese = 1;
    int ultimoMese = 12;
    if (tipo == QLatin1Char('M') && n >= 1 && n <= 12) {
        primoMese = ultimoMese = n;
    } else if (tipo == QLatin1Char('Q') && n >= 1 && n <= 4 && numero.at(0) == QLatin1Char('0')) {
        primoMese = 3 * n - 2;
        ultimoMese = 3 * n;
    } else if (tipo == QLatin1Char('S')) {
        if (numero == QLatin1String("01")) {
            ultimoMese = 6;
        } else {
            primoMese = 7;
        }
    }
    return CPeriod(
        CDate::ComponiData(anno, primoMese, 1),
        CDate::ComponiData(anno, ultimoMese, CDate::GetUltimoGiornoMese(anno, ultimoMese)));
}
