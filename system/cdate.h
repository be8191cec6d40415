#pragma once

#include <QString>

class LangModule;
class QDate;

// Calendar arithmetic on internal dates: eight digits yyyymmdd, the empty
// text meaning no date. Years run from 1 to 9999 in the proleptic Gregorian
// calendar. Invalid input gives the empty text or 0, never an error.
class CDate
{
public:
    static QString Oggi();
    static int AnnoCorrente();
    static int MeseCorrente();
    static int GiornoCorrente();

    static QString ComponiData(int anno, int mese, int giorno);
    static int GetAnno(const QString &data);
    static int GetMese(const QString &data);
    static int GetGiorno(const QString &data);
    static int CompletaAnno(int anno);

    static QString AggiungiGiorni(const QString &data, int giorni);
    static QString AggiungiMesi(const QString &data, int mesi);
    static QString AggiungiAnni(const QString &data, int anni);
    // Next date of a repetition ("D", "2W", "M", "3ME", "Y" ...). With a
    // reference date a monthly series returns to the reference day where the
    // month allows it.
    static QString AggiungiRipetizione(const QString &data,
                                       const QString &codice,
                                       const QString &dataRiferimento = QString());
    static int ContaMesi(const QString &inizio, const QString &fine);
    static QString EndPeriod(const QString &inizio, const QString &codice);
    static QString StartPeriod(const QString &data, const QString &codice);
    static QString GetPrimaDataPeriodo(const QString &data, int mesi);
    static QString GetUltimaDataPeriodo(const QString &data, int mesi);

    static QString GetFineMese(const QString &data);
    static QString GetPrimoGiornoMeseSuccessivo(const QString &data);
    static int GetUltimoGiornoMese(int anno, int mese);
    static bool IsDataValida(int anno, int mese, int giorno);
    // May rewrite the text: zero becomes empty, a longer text is cut to 8.
    static bool TestaData(QString &data);
    static bool TestaDataLocale(const QString &testoLocale, QString &data);

    static int GetAnnoCompleto(const QString &inizio, const QString &fine);
    static int GetSemestreCompleto(const QString &inizio, const QString &fine);
    static int GetTrimestreCompleto(const QString &inizio, const QString &fine);
    static int GetMeseCompleto(const QString &inizio, const QString &fine);
    static int GetQuadrimestre(const QString &data);
    static int GetGiornoSettimana(int anno, int mese, int giorno);
    static QString GetCodicePeriodo(int mesi);

    static QDate ToQDate(const QString &data);
    static QString FromQDate(const QDate &date);
    static QString ToIsoDate(const QString &data);
    static QString FromIsoDate(const QString &testo);
    static bool IsIsoDate(const QString &testo);

    static QString GetYearText(const LangModule *lang = nullptr);
    static QString GetWeekText(const LangModule *lang = nullptr);
    static QString GetDayName(int giorno, const LangModule *lang = nullptr);
    static QString GetDayShortName(int giorno, const LangModule *lang = nullptr);
    static QString GetMonthName(int mese, const LangModule *lang = nullptr);
    static QString GetMonthShortName(int mese, const LangModule *lang = nullptr);
    static QString GetQuarterName(int trimestre, const LangModule *lang = nullptr);
    static QString GetQuarterShortName(int trimestre, const LangModule *lang = nullptr);
    static QString GetSemesterName(int semestre, const LangModule *lang = nullptr);
    static QString GetSemesterShortName(int semestre, const LangModule *lang = nullptr);
};
