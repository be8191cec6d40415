/*
 * Computes with calendar dates held as eight-digit texts yyyymmdd. The arithmetic methods turn the
 * text into a QDate with ToQDate, let Qt make the step and come back through FromQDate; others cut
 * the digits apart with GetAnno, GetMese and GetGiorno and rebuild a date with ComponiData. A text
 * of the wrong length travels as 0 from these getters to ComponiData, which answers with the empty
 * text, so calls can be chained without checks in between. Validity rests on GetUltimoGiornoMese,
 * which IsDataValida and through it ComponiData build on. The class holds no state; today's date
 * comes from CClock and the names pass through the translation.
 */
#include "system/cdate.h"

#include "system/clock.h"
#include "system/cstringnumero.h"
#include "system/langmodule.h"

#include <QCoreApplication>
#include <QDate>

namespace {

// Must equal the context in the QT_TRANSLATE_NOOP calls below: the names are collected under that
// context, and a lookup under another one would not find them.
const char kContext[] = "CDate";

QString Tradotto(const char *source, const LangModule *lang)
{
    // A module given by the caller decides the language. With null the translators installed in
    // the application do, and Qt returns the source text when none of them knows it.
    if (lang != nullptr)
        return lang->Translate(kContext, source);
    return QCoreApplication::translate(kContext, source);
}

// Entry `indice` of a name table, the empty text outside [primo, primo + n).
template<int N>
QString
NomeDaTabella(const char *const (&tabella)[N], int primo, int indice, const LangModule *lang)
{
    // `primo` is the number of the first entry. GetDayName starts at 0, so 3 reads "Wednesday" at
    // index 3; GetDayShortName starts at 1, so 3 reads "Wed" at index 2.
    if (indice < primo || indice >= primo + N)
        return QString();
    return Tradotto(tabella[indice - primo], lang);
}

QString Cifre(int valore, int larghezza)
{
    // The width is a minimum: 7 with width 2 gives "07", but a longer number is not cut. Callers
    // bound the year to 9999 first, which keeps dates at eight characters.
    return QStringLiteral("%1").arg(valore, larghezza, 10, QLatin1Char('0'));
}

bool SoloCifre(const QString &testo)
{
    // True for the empty text, so callers rule that out beforehand.
    for (const QChar c : testo) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// The count of a period code: its characters "-0123456789" read as an
// integer, 0 when they do not form one.
int ConteggioCodice(const QString &codice)
{
    // "3M" gives 3, "-2W" gives -2 and "M" gives 0. In "3-2" the misplaced sign makes toInt fail,
    // which also gives 0.
    QString cifre;
    for (const QChar c : codice) {
        if (c == QLatin1Char('-') || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            cifre.append(c);
    }
    return cifre.toInt();
}

// Months per unit of the month-based letters, in the order they are looked
// for; 0 when the code holds none of them.
int MesiPerUnita(const QString &codice)
{
    // The order of the tests decides, not the place in the code: a code with both M and Y counts
    // single months. The search is case-sensitive, so callers pass upper case.
    if (codice.contains(QLatin1Char('M')))
        return 1;
    if (codice.contains(QLatin1Char('B')))
        return 2;
    if (codice.contains(QLatin1Char('Q')))
        return 3;
    if (codice.contains(QLatin1Char('S')))
        return 6;
    if (codice.contains(QLatin1Char('Y')))
        return 12;
    return 0;
}

QString PrimoDelMese(const QString &data)
{
    return CDate::ComponiData(CDate::GetAnno(data), CDate::GetMese(data), 1);
}

} // namespace

QString CDate::Oggi()
{
    return FromQDate(CClock::Today());
}

int CDate::AnnoCorrente()
{
    // Each of the three getters reads the clock anew; parts that must belong to the same day have
    // to be cut from one Oggi result.
    return CClock::Today().year();
}

int CDate::MeseCorrente()
{
    return CClock::Today().month();
}

int CDate::GiornoCorrente()
{
    return CClock::Today().day();
}

QString CDate::ComponiData(int anno, int mese, int giorno)
{
    // 2023, 2, 29 gives the empty text instead of rolling over into March.
    if (!IsDataValida(anno, mese, giorno))
        return QString();
    return Cifre(anno, 4) + Cifre(mese, 2) + Cifre(giorno, 2);
}

int CDate::GetAnno(const QString &data)
{
    if (data.length() != 8)
        return 0;
    return data.leftRef(4).toInt();
}

int CDate::GetMese(const QString &data)
{
    if (data.length() != 8)
        return 0;
    const int mese = data.midRef(4, 2).toInt();
    return mese >= 1 && mese <= 12 ? mese : 0;
}

int CDate::GetGiorno(const QString &data)
{
    if (data.length() != 8)
        return 0;
    const int giorno = data.midRef(6, 2).toInt();
    // The day is held against 31 only, whatever the month; IsDataValida does the check against the
    // month.
    return giorno >= 1 && giorno <= 31 ? giorno : 0;
}

int CDate::CompletaAnno(int anno)
{
    if (anno > 100)
        return anno;
    // Two-digit years fall into a window that ends ten years ahead. With 2024 as the current year,
    // 34 becomes 2034, while 35 gives 2035, beyond the window, and drops to 1935.
    const int corrente = AnnoCorrente();
    int completo = corrente / 100 * 100 + anno;
    if (completo > corrente + 10)
        completo -= 100;
    return completo;
}

QString CDate::AggiungiGiorni(const QString &data, int giorni)
{
    const QDate d = ToQDate(data);
    if (!d.isValid())
        return QString();
    // Crosses months and years as needed; a result outside the years 1 to 9999 becomes the empty
    // text in FromQDate.
    return FromQDate(d.addDays(giorni));
}

QString CDate::AggiungiMesi(const QString &data, int mesi)
{
    const QDate d = ToQDate(data);
    if (!d.isValid())
        return QString();
    // Qt takes the last day of the month when the day does not exist there: 20240131 plus one
    // month is 20240229. A second step goes on from the 29th; AggiungiRipetizione restores the
    // lost days from its reference date.
    return FromQDate(d.addMonths(mesi));
}

QString CDate::AggiungiAnni(const QString &data, int anni)
{
    const QDate d = ToQDate(data);
    if (!d.isValid())
        return QString();
    return FromQDate(d.addYears(anni));
}

QString CDate::AggiungiRipetizione(const QString &data,
                                   const QString &codice,
                                   const QString &dataRiferimento)
{
    if (data.length() != 8)
        return QString();
    // Other characters are dropped, not refused, so "2 w" reads as "2W". B, Q and S, which
    // EndPeriod knows, are no units here: "2Q" shrinks to "2" and ends in the empty text for want
    // of a letter.
    static const QString ammessi = QStringLiteral("0123456789DWMYE");
    QString pulito;
    for (const QChar c : codice.trimmed().toUpper()) {
        if (ammessi.contains(c))
            pulito.append(c);
    }
    if (pulito.isEmpty())
        return QString();

    // Splits the code into leading digits, one unit letter and an E directly behind it: "3ME"
    // gives 3, M and fineMese.
    int posLettera = 0;
    while (posLettera < pulito.length() && pulito.at(posLettera).isDigit())
        ++posLettera;
    int conteggio = pulito.leftRef(posLettera).toInt();
    if (conteggio == 0)
        conteggio = 1;
    if (posLettera >= pulito.length())
        return QString();
    const QChar unita = pulito.at(posLettera);
    const bool fineMese =
        posLettera + 1 < pulito.length() && pulito.at(posLettera + 1) == QLatin1Char('E');

    // The reference date and the E have no effect on steps of days and weeks.
    if (unita == QLatin1Char('D'))
        return AggiungiGiorni(data, conteggio);
    if (unita == QLatin1Char('W'))
        return AggiungiGiorni(data, 7 * conteggio);
    if (unita != QLatin1Char('M') && unita != QLatin1Char('Y'))
        return QString();

    const QString mossa =
        AggiungiMesi(data, unita == QLatin1Char('Y') ? 12 * conteggio : conteggio);
    if (mossa.isEmpty())
        return QString();
    const int anno = GetAnno(mossa);
    const int mese = GetMese(mossa);
    const int ultimo = GetUltimoGiornoMese(anno, mese);
    int giorno = GetGiorno(mossa);
    const int giornoRiferimento = GetGiorno(dataRiferimento);
    // Climbs back to the reference day: 20240229 with "M" and reference 20240131 moves to
    // 20240329, and the loop raises 29 to 31. It never lowers the day, stops at the end of the
    // month and does not run without a reference, whose day is then 0.
    while (giorno < giornoRiferimento && giorno < ultimo)
        ++giorno;
    if (fineMese)
        giorno = ultimo;
    return ComponiData(anno, mese, giorno);
}

int CDate::ContaMesi(const QString &inizio, const QString &fine)
{
    if (inizio.isEmpty() || fine.isEmpty())
        return 0;
    // Counts the monthly dates from `inizio` on that do not pass `fine`: 20240115 to 20240314
    // gives 2, since 15 March lies beyond. A `fine` before `inizio` gives 0.
    int conteggio = 0;
    QString corrente = inizio;
    // Internal dates of equal length compare as texts; an invalid step ends
    // the walk with the empty text.
    while (!corrente.isEmpty() && corrente >= inizio && corrente <= fine) {
        ++conteggio;
        corrente = AggiungiMesi(corrente, 1);
    }
    return conteggio;
}

QString CDate::EndPeriod(const QString &inizio, const QString &codice)
{
    if (inizio.isEmpty() || codice.isEmpty())
        return inizio;
    int conteggio = ConteggioCodice(codice);
    if (conteggio < 0)
        return inizio;
    // A missing or zero count means one, so "M" and "1M" are the same period.
    if (conteggio == 0)
        conteggio = 1;
    const QString maiuscolo = codice.toUpper();
    // The starting month is itself part of the period, hence the minus one: "2Q" from 20240101
    // moves 3 * 2 - 1 = 5 months and ends on 20240630.
    if (const int fattore = MesiPerUnita(maiuscolo))
        return GetFineMese(AggiungiMesi(inizio, fattore * conteggio - 1));
    if (maiuscolo.contains(QLatin1Char('W')))
        return AggiungiGiorni(inizio, 7 * conteggio - 1);
    if (maiuscolo.contains(QLatin1Char('D')))
        return AggiungiGiorni(inizio, conteggio - 1);
    return QString();
}

QString CDate::StartPeriod(const QString &data, const QString &codice)
{
    if (data.isEmpty() || codice.isEmpty())
        return data;
    const int conteggio = ConteggioCodice(codice);
    // With one unit or less there is nothing to skip, and the date returns as it is, not moved to
    // the first of its month.
    if (conteggio <= 1)
        return data;
    const int k = conteggio - 1;
    const QString maiuscolo = codice.toUpper();
    // Gives the first day of the last unit: "3M" from 20240115 skips two months and lands on
    // 20240301.
    if (const int fattore = MesiPerUnita(maiuscolo))
        return PrimoDelMese(AggiungiMesi(data, k * fattore));
    if (maiuscolo.contains(QLatin1Char('W')))
        return AggiungiGiorni(data, 7 * k);
    if (maiuscolo.contains(QLatin1Char('D')))
        return AggiungiGiorni(data, k);
    return QString();
}

QString CDate::GetPrimaDataPeriodo(const QString &data, int mesi)
{
    if (data.length() != 8)
        return QString();
    const int n = mesi <= 0 ? 1 : mesi;
    const int anno = GetAnno(data);
    // Blocks are counted from January, and the integer division rounds down to their start: with 3
    // months, May gives 3 * ((5 - 1) / 3) + 1 = 4, so 1 April.
    if (n <= 12)
        return ComponiData(anno, n * ((GetMese(data) - 1) / n) + 1, 1);
    // Above 12 months only whole years count, aligned on multiples of their number: with 24
    // months, 2023 belongs to the block that starts in 2022.
    const int anni = n / 12;
    return ComponiData(anno - anno % anni, 1, 1);
}

QString CDate::GetUltimaDataPeriodo(const QString &data, int mesi)
{
    if (data.length() != 8)
        return QString();
    const int n = mesi <= 0 ? 1 : mesi;
    const int anno = GetAnno(data);
    if (n <= 12) {
        int mese = GetMese(data);
        // Rounds up to the last month of the block: with 3 months, May becomes 6 and June stays 6.
        if (mese % n != 0)
            mese = n * (mese / n + 1);
        // A length that does not divide the year ends its last block in December.
        if (mese > 12)
            mese = 12;
        return ComponiData(anno, mese, GetUltimoGiornoMese(anno, mese));
    }
    const int anni = n / 12;
    // Closes the block that GetPrimaDataPeriodo opens: 2023 with 24 months gives 2023 + 2 - 1 - 1
    // = 2023, so 20231231.
    return ComponiData(anno + anni - anno % anni - 1, 12, 31);
}

QString CDate::GetFineMese(const QString &data)
{
    const int anno = GetAnno(data);
    const int mese = GetMese(data);
    return ComponiData(anno, mese, GetUltimoGiornoMese(anno, mese));
}

QString CDate::GetPrimoGiornoMeseSuccessivo(const QString &data)
{
    const int anno = GetAnno(data);
    const int mese = GetMese(data);
    // Tested first, because 0 + 1 would otherwise pass as January.
    if (mese == 0)
        return QString();
    if (mese == 12)
        return ComponiData(anno + 1, 1, 1);
    return ComponiData(anno, mese + 1, 1);
}

int CDate::GetUltimoGiornoMese(int anno, int mese)
{
    // 0 means there is no such month; IsDataValida tests for it. The check also keeps the table
    // index below in range.
    if (anno < 1 || anno > 9999 || mese < 1 || mese > 12)
        return 0;
    static const int giorni[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Century years are leap only when divisible by 400: 2000 has 29 days in February, 1900 has
    // 28.
    if (mese == 2 && ((anno % 4 == 0 && anno % 100 != 0) || anno % 400 == 0))
        return 29;
    return giorni[mese - 1];
}

bool CDate::IsDataValida(int anno, int mese, int giorno)
{
    const int ultimo = GetUltimoGiornoMese(anno, mese);
    return ultimo > 0 && giorno >= 1 && giorno <= ultimo;
}

// True also for "no date", so a caller that needs a date must test for the empty text afterwards.
// A long text is cut before it is checked and can therefore be changed even when the answer is
// false.
bool CDate::TestaData(QString &data)
{
    // Only a text of zeros (or nothing) means "no date"; other non-digit
    // texts are rejected below rather than read as zero.
    const QString pulito = data.trimmed();
    bool zero = true;
    for (const QChar c : pulito) {
        if (c != QLatin1Char('0')) {
            zero = false;
            break;
        }
    }
    if (zero) {
        data.clear();
        return true;
    }
    if (!SoloCifre(data))
        return false;
    if (data.length() < 8)
        data.prepend(QStringLiteral("  "));
    else if (data.length() > 8)
        data.truncate(8);
    return IsDataValida(data.leftRef(4).trimmed().toInt(),
                        data.midRef(4, 2).trimmed().toInt(),
                        data.midRef(6, 2).trimmed().toInt());
}

bool CDate::TestaDataLocale(const QString &testoLocale, QString &data)
{
    if (testoLocale.isEmpty()) {
        data.clear();
        return true;
    }
    // TestaData may rewrite its argument, so it works on a local text; `data` keeps its old value
    // when the test fails.
    QString letta = CStringNumero::ConvLocalDateToSNum(testoLocale, QString());
    if (!TestaData(letta))
        return false;
    data = letta;
    return true;
}

int CDate::GetAnnoCompleto(const QString &inizio, const QString &fine)
{
    // This method and the three after it rebuild the expected first and last day and compare
    // texts. Both ends take the year of `inizio`, so a range that runs into the next year gives 0.
    const int anno = GetAnno(inizio);
    if (anno == 0 || inizio != ComponiData(anno, 1, 1) || fine != ComponiData(anno, 12, 31))
        return 0;
    return anno;
}

int CDate::GetSemestreCompleto(const QString &inizio, const QString &fine)
{
    const int anno = GetAnno(inizio);
    if (anno == 0)
        return 0;
    if (inizio == ComponiData(anno, 1, 1) && fine == ComponiData(anno, 6, 30))
        return 1;
    if (inizio == ComponiData(anno, 7, 1) && fine == ComponiData(anno, 12, 31))
        return 2;
    return 0;
}

int CDate::GetTrimestreCompleto(const QString &inizio, const QString &fine)
{
    const int anno = GetAnno(inizio);
    const int mese = GetMese(inizio);
    // Quarters start where (mese - 1) % 3 is 0: months 1, 4, 7 and 10. This also keeps mese + 2
    // below within the year.
    if (anno == 0 || mese == 0 || (mese - 1) % 3 != 0 || inizio != ComponiData(anno, mese, 1))
        return 0;
    if (fine != GetFineMese(ComponiData(anno, mese + 2, 1)))
        return 0;
    return (mese - 1) / 3 + 1;
}

int CDate::GetMeseCompleto(const QString &inizio, const QString &fine)
{
    const int mese = GetMese(inizio);
    // The year is not part of the answer: February 2023 up to the 28th and February 2024 up to the
    // 29th both give 2.
    if (mese == 0 || inizio != PrimoDelMese(inizio) || fine != GetFineMese(inizio))
        return 0;
    return mese;
}

int CDate::GetQuadrimestre(const QString &data)
{
    const int mese = GetMese(data);
    // Blocks of four months: April gives 3 / 4 + 1 = 1, May 2 and December 3.
    return mese == 0 ? 0 : (mese - 1) / 4 + 1;
}

int CDate::GetGiornoSettimana(int anno, int mese, int giorno)
{
    if (!IsDataValida(anno, mese, giorno))
        return 0;
    // Qt counts from 1 for Monday to 7 for Sunday, the numbering of GetDayName and
    // GetDayShortName.
    return QDate(anno, mese, giorno).dayOfWeek();
}

QString CDate::GetCodicePeriodo(int mesi)
{
    // A negative length stands for days: -7 gives "7D".
    if (mesi < 0)
        return QString::number(-mesi) + QLatin1Char('D');
    // Twelve itself stays "12M"; 24 gives "2Y" and 18 gives "18M".
    if (mesi > 12 && mesi % 12 == 0)
        return QString::number(mesi / 12) + QLatin1Char('Y');
    return QString::number(mesi) + QLatin1Char('M');
}

QDate CDate::ToQDate(const QString &data)
{
    if (data.length() != 8)
        return QDate();
    // Impossible parts make an invalid QDate, which the callers detect with isValid.
    return QDate(data.leftRef(4).toInt(), data.midRef(4, 2).toInt(), data.midRef(6, 2).toInt());
}

QString CDate::FromQDate(const QDate &date)
{
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        return QString();
    return Cifre(date.year(), 4) + Cifre(date.month(), 2) + Cifre(date.day(), 2);
}

QString CDate::ToIsoDate(const QString &data)
{
    // Only regroups the characters; the calendar is not consulted.
    if (data.length() != 8)
        return QString();
    return data.left(4) + QLatin1Char('-') + data.mid(4, 2) + QLatin1Char('-') + data.mid(6, 2);
}

QString CDate::FromIsoDate(const QString &testo)
{
    // A time part is dropped first: "2024-01-31T10:30" gives 20240131.
    const int t = testo.indexOf(QLatin1Char('T'));
    const QString parteData = t >= 0 ? testo.left(t) : testo;
    QString ridotto;
    for (const QChar c : parteData) {
        if (c == QLatin1Char('-') || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            ridotto.append(c);
    }
    // Eight digits without a dash are taken to be in the internal form already.
    if (!ridotto.contains(QLatin1Char('-')))
        return ridotto.length() == 8 ? ridotto : QString();
    if (ridotto.length() != 10)
        return QString();
    return ridotto.left(4) + ridotto.mid(5, 2) + ridotto.mid(8, 2);
}

bool CDate::IsIsoDate(const QString &testo)
{
    // The length comes first because at() needs an index inside the text.
    if (testo.length() != 10 || testo.at(4) != QLatin1Char('-') || testo.at(7) != QLatin1Char('-'))
        return false;
    const QString anno = testo.left(4);
    const QString mese = testo.mid(5, 2);
    const QString giorno = testo.mid(8, 2);
    if (!SoloCifre(anno) || !SoloCifre(mese) || !SoloCifre(giorno))
        return false;
    const int m = mese.toInt();
    const int g = giorno.toInt();
    return anno.toInt() > 1799 && m >= 1 && m <= 12 && g >= 1 && g <= 31;
}

QString CDate::GetYearText(const LangModule *lang)
{
    return Tradotto(QT_TRANSLATE_NOOP("CDate", "Year"), lang);
}

QString CDate::GetWeekText(const LangModule *lang)
{
    return Tradotto(QT_TRANSLATE_NOOP("CDate", "Week"), lang);
}

QString CDate::GetDayName(int giorno, const LangModule *lang)
{
    // The macro only marks the literals for extraction; translation happens at each call, so one
    // static table serves all languages. Entry 0 is the general word.
    static const char *const nomi[] = {
        QT_TRANSLATE_NOOP("CDate", "Day"),
        QT_TRANSLATE_NOOP("CDate", "Monday"),
        QT_TRANSLATE_NOOP("CDate", "Tuesday"),
        QT_TRANSLATE_NOOP("CDate", "Wednesday"),
        QT_TRANSLATE_NOOP("CDate", "Thursday"),
        QT_TRANSLATE_NOOP("CDate", "Friday"),
        QT_TRANSLATE_NOOP("CDate", "Saturday"),
        QT_TRANSLATE_NOOP("CDate", "Sunday"),
    };
    return NomeDaTabella(nomi, 0, giorno, lang);
}

QString CDate::GetDayShortName(int giorno, const LangModule *lang)
{
    static const char *const nomi[] = {
        QT_TRANSLATE_NOOP("CDate", "Mon"),
        QT_TRANSLATE_NOOP("CDate", "Tue"),
        QT_TRANSLATE_NOOP("CDate", "Wed"),
        QT_TRANSLATE_NOOP("CDate", "Thu"),
        QT_TRANSLATE_NOOP("CDate", "Fri"),
        QT_TRANSLATE_NOOP("CDate", "Sat"),
        QT_TRANSLATE_NOOP("CDate", "Sun"),
    };
    return NomeDaTabella(nomi, 1, giorno, lang);
}

QString CDate::GetMonthName(int mese, const LangModule *lang)
{
    static const char *const nomi[] = {
        QT_TRANSLATE_NOOP("CDate", "Month"),
        QT_TRANSLATE_NOOP("CDate", "January"),
        QT_TRANSLATE_NOOP("CDate", "February"),
        QT_TRANSLATE_NOOP("CDate", "March"),
        QT_TRANSLATE_NOOP("CDate", "April"),
        QT_TRANSLATE_NOOP("CDate", "May"),
        QT_TRANSLATE_NOOP("CDate", "June"),
        QT_TRANSLATE_NOOP("CDate", "July"),
        QT_TRANSLATE_NOOP("CDate", "August"),
        QT_TRANSLATE_NOOP("CDate", "September"),
        QT_TRANSLATE_NOOP("CDate", "October"),
        QT_TRANSLATE_NOOP("CDate", "November"),
        QT_TRANSLATE_NOOP("CDate", "December"),
    };
    return NomeDaTabella(nomi, 0, mese, lang);
}

QString CDate::GetMonthShortName(int mese, const LangModule *lang)
{
    // "May" is the same source text in the same context as in GetMonthName, so both share one
    // translation.
    static const char *const nomi[] = {
        QT_TRANSLATE_NOOP("CDate", "Jan"),
        QT_TRANSLATE_NOOP("CDate", "Feb"),
        QT_TRANSLATE_NOOP("CDate", "Mar"),
        QT_TRANSLATE_NOOP("CDate", "Apr"),
        QT_TRANSLATE_NOOP("CDate", "May"),
        QT_TRANSLATE_NOOP("CDate", "Jun"),
        QT_TRANSLATE_NOOP("CDate", "Jul"),
        QT_TRANSLATE_NOOP("CDate", "Aug"),
        QT_TRANSLATE_NOOP("CDate", "Sep"),
        QT_TRANSLATE_NOOP("CDate", "Oct"),
        QT_TRANSLATE_NOOP("CDate", "Nov"),
        QT_TRANSLATE_NOOP("CDate", "Dec"),
    };
    return NomeDaTabella(nomi, 1, mese, lang);
}

QString CDate::GetQuarterName(int trimestre, const LangModule *lang)
{
    static const char *const nomi[] = {
        QT_TRANSLATE_NOOP("CDate", "Quarter"),
        QT_TRANSLATE_NOOP("CDate", "1. Quarter"),
        QT_TRANSLATE_NOOP("CDate", "2. Quarter"),
        QT_TRANSLATE_NOOP("CDate", "3. Quarter"),
        QT_TRANSLATE_NOOP("CDate", "4. Quarter"),
    };
    return NomeDaTabella(nomi, 0, trimestre, lang);
}

QString CDate::GetQuarterShortName(int trimestre, const LangModule *lang)
{
    // The numbers are those of GetTrimestreCompleto. Its 0 gives the empty text here, but
    // "Quarter" in GetQuarterName.
    static const char *const nomi[] = {
        QT_TRANSLATE_NOOP("CDate", "1.Quart"),
        QT_TRANSLATE_NOOP("CDate", "2.Quart"),
        QT_TRANSLATE_NOOP("CDate", "3.Quart"),
        QT_TRANSLATE_NOOP("CDate", "4.Quart"),
    };
    return NomeDaTabella(nomi, 1, trimestre, lang);
}

QString CDate::GetSemesterName(int semestre, const LangModule *lang)
{
    static const char *const nomi[] = {
        QT_TRANSLATE_NOOP("CDate", "Semester"),
        QT_TRANSLATE_NOOP("CDate", "1. Semester"),
        QT_TRANSLATE_NOOP("CDate", "2. Semester"),
    };
    return NomeDaTabella(nomi, 0, semestre, lang);
}

QString CDate::GetSemesterShortName(int semestre, const LangModule *lang)
{
    static const char *const nomi[] = {
        QT_TRANSLATE_NOOP("CDate", "1.Sem"),
        QT_TRANSLATE_NOOP("CDate", "2.Sem"),
    };
    return NomeDaTabella(nomi, 1, semestre, lang);
}
