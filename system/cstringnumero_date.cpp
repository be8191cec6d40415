// Date and time operations of CStringNumero: local and internal forms.
#include "system/cdate.h"
#include "system/clock.h"
#include "system/cstringnumero.h"
#include "system/impostazioniinternazionali.h"
#include "system/langmodule.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

namespace {

enum class Parte { Nessuna, Giorno, Mese, Anno };

struct Gruppo
{
    Parte parte = Parte::Nessuna;
    int larghezza = 0;
    QString testo;
};

bool SoloCifre(const QString &testo)
{
    for (const QChar c : testo) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QString SoloCifreDi(const QString &testo)
{
    QString cifre;
    for (const QChar c : testo) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            cifre.append(c);
    }
    return cifre;
}

// The leading unsigned integer of a text, 0 without one.
qint64 InteroIniziale(const QString &testo)
{
    qint64 valore = 0;
    for (const QChar c : testo) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        if (valore < 1000000000000LL)
            valore = valore * 10 + (c.unicode() - '0');
    }
    return valore;
}

QString Cifre(int valore, int larghezza)
{
    return QStringLiteral("%1").arg(valore, larghezza, 10, QLatin1Char('0'));
}

Parte ParteDiLettera(QChar lettera)
{
    if (lettera == QLatin1Char('d'))
        return Parte::Giorno;
    if (lettera == QLatin1Char('m'))
        return Parte::Mese;
    return Parte::Anno;
}

// The groups of a date pattern reduced to its letters d, m and y.
QVector<Gruppo> GruppiDelFormato(const QString &ridotto)
{
    struct Fisso
    {
        const char *formato;
        Parte parti[3];
        int larghezze[3];
    };
    static const Fisso fissi[] = {
        {"ddmmyy", {Parte::Giorno, Parte::Mese, Parte::Anno}, {2, 2, 2}},
        {"yymmdd", {Parte::Anno, Parte::Mese, Parte::Giorno}, {2, 2, 2}},
        {"ddmmyyyy", {Parte::Giorno, Parte::Mese, Parte::Anno}, {2, 2, 4}},
        {"yyyymmdd", {Parte::Anno, Parte::Mese, Parte::Giorno}, {4, 2, 2}},
    };
    QVector<Gruppo> gruppi;
    for (const Fisso &f : fissi) {
        if (ridotto == QLatin1String(f.formato)) {
            for (int i = 0; i < 3; ++i)
                gruppi.append(Gruppo{f.parti[i], f.larghezze[i], QString()});
            return gruppi;
        }
    }
    for (int i = 0; i < ridotto.length() && gruppi.size() < 3;) {
        int fine = i;
        while (fine < ridotto.length() && ridotto.at(fine) == ridotto.at(i))
            ++fine;
        gruppi.append(Gruppo{ParteDiLettera(ridotto.at(i)), fine - i, QString()});
        i = fine;
    }
    for (int i = 0; i < gruppi.size(); ++i) {
        Gruppo &g = gruppi[i];
        g.larghezza = qMax(g.larghezza, 2);
        if (i == 2 && g.parte == Parte::Anno)
            g.larghezza = qMax(g.larghezza, 4);
    }
    return gruppi;
}

QString TestoDi(const QVector<Gruppo> &gruppi, Parte parte)
{
    for (const Gruppo &g : gruppi) {
        if (g.parte == parte)
            return g.testo;
    }
    return QString();
}

// Month number of a month name of the system locale, 0 when none matches.
int MeseDaNome(const QString &nome)
{
    const QString cercato = nome.toLower();
    const QLocale locale = QLocale::system();
    for (int mese = 1; mese <= 12; ++mese) {
        for (const QLocale::FormatType tipo : {QLocale::ShortFormat, QLocale::LongFormat}) {
            if (locale.monthName(mese, tipo).toLower() == cercato
                || locale.standaloneMonthName(mese, tipo).toLower() == cercato)
                return mese;
        }
    }
    return 0;
}

// Day or month: at most two digits, the default (or today's) for 0.
QString GiornoOMese(QString testo, int predefinito, int oggi)
{
    if (testo.length() > 2)
        testo = QString::number(InteroIniziale(testo)).left(2);
    if (InteroIniziale(testo) == 0)
        return Cifre(predefinito != 0 ? predefinito : oggi, 2);
    if (testo.length() == 1)
        testo.prepend(QLatin1Char('0'));
    return testo;
}

QString Anno(QString testo, int predefinito)
{
    if (InteroIniziale(testo) == 0)
        return Cifre(predefinito != 0 ? predefinito : CDate::AnnoCorrente(), 4);
    if (testo.length() == 1)
        testo.prepend(QLatin1Char('0'));
    if (testo.length() == 2) {
        const int corrente = CDate::AnnoCorrente();
        if (corrente < 2030)
            testo.prepend(testo.toInt() < 30 ? QStringLiteral("20") : QStringLiteral("19"));
        else
            testo.prepend(Cifre(corrente, 4).left(2));
    }
    if (testo.length() == 3)
        testo.prepend(QLatin1Char('0'));
    return testo.left(4);
}

QString FormatoDateCondiviso(bool soloNumeri)
{
    return ImpostazioniInternazionali::GetDateFormat(soloNumeri);
}

QLocale LocaleDi(const LangModule *lang)
{
    return lang != nullptr ? lang->Locale() : QLocale::system();
}

} // namespace

QString CStringNumero::ConvIntDateToSNum(const QString &testoLocale,
                                         const QString &formato,
                                         int annoDefault,
                                         int meseDefault,
                                         int giornoDefault)
{
    const QString testo = LocalNumberToAnsiNumber(testoLocale);
    // No text is no date; completing it from today would invent a value.
    if (testo.trimmed().isEmpty())
        return QString();

    QString ridotto;
    for (const QChar c : formato.isEmpty() ? FormatoDateCondiviso(true) : formato) {
        if (c == QLatin1Char('d') || c == QLatin1Char('m') || c == QLatin1Char('y'))
            ridotto.append(c);
    }
    QVector<Gruppo> gruppi = GruppiDelFormato(ridotto);

    bool separatore = false;
    for (int i = 0, g = 0; i < testo.length() && g < gruppi.size(); ++i) {
        const QChar c = testo.at(i);
        if (c.isDigit() || (c.isLetter() && gruppi.at(g).parte == Parte::Mese)) {
            gruppi[g].testo.append(c);
        } else {
            separatore = true;
            if (!gruppi.at(g).testo.isEmpty())
                ++g;
        }
    }
    if (!separatore) {
        int pos = 0;
        for (Gruppo &g : gruppi) {
            g.testo = testo.mid(pos, g.larghezza);
            pos += g.larghezza;
        }
    }

    QString giorno = TestoDi(gruppi, Parte::Giorno);
    QString mese = TestoDi(gruppi, Parte::Mese);
    QString anno = TestoDi(gruppi, Parte::Anno);

    // Year-first patterns: "1" is a day and "2.1" a month and day of the
    // default year.
    if (gruppi.size() == 3 && gruppi.at(0).parte == Parte::Anno && gruppi.at(0).larghezza == 4
        && gruppi.at(1).parte == Parte::Mese && gruppi.at(2).parte == Parte::Giorno
        && (gruppi.at(0).testo.length() == 1 || gruppi.at(0).testo.length() == 2)
        && gruppi.at(2).testo.isEmpty()) {
        if (gruppi.at(1).testo.isEmpty()) {
            giorno = gruppi.at(0).testo;
            mese.clear();
        } else {
            mese = gruppi.at(0).testo;
            giorno = gruppi.at(1).testo;
        }
        anno.clear();
    }

    if (!mese.isEmpty() && mese.at(0).isLetter()) {
        const int numero = MeseDaNome(mese);
        mese = numero != 0 ? QString::number(numero) : QString();
    } else if (mese.length() == 2 && mese.at(1).isLetter()) {
        mese.truncate(1);
    }

    return Anno(anno, annoDefault) + GiornoOMese(mese, meseDefault, CDate::MeseCorrente())
           + GiornoOMese(giorno, giornoDefault, CDate::GiornoCorrente());
}

QString CStringNumero::ConvLocalDateToSNum(const QString &testo, const QString &formato)
{
    return ConvIntDateToSNum(testo, formato, 0, 0, 0);
}

QString CStringNumero::ConvXmlDateToSNum(const QString &testo)
{
    return ConvIntDateToSNum(testo, QStringLiteral("yyyy-mm-dd"), 0, 0, 0);
}

QString CStringNumero::ConvToSNumDate(const QString &testo)
{
    const QString cifre = SoloCifreDi(testo);
    return cifre.length() < 8 ? QString() : cifre.left(8);
}

QString CStringNumero::ConvTimeToSNum(const QString &testo)
{
    QString parti[4];
    int p = 0;
    for (const QChar c : testo) {
        if (p >= 4)
            break;
        if (c.isLetterOrNumber()) {
            if (p < 3 && parti[p].length() >= 2)
                ++p;
            if (p < 4)
                parti[p].append(c);
        } else {
            ++p;
        }
    }
    for (int i = 0; i < 3; ++i)
        parti[i] = parti[i].rightJustified(2, QLatin1Char('0'));
    const QString ora =
        parti[0] + parti[1] + parti[2] + parti[3].rightJustified(3, QLatin1Char('0')).left(3);
    return ora == QLatin1String("000000000") ? QString() : ora;
}

QString CStringNumero::ConvToSNumTime(const QString &testo)
{
    const QString cifre = SoloCifreDi(testo);
    return cifre.length() < 9 ? QString() : cifre.left(9);
}

QString CStringNumero::ConvQDateToSNum(const QDate &date)
{
    if (date.isNull())
        return QStringLiteral("00000000");
    return Cifre(date.year(), 4) + Cifre(date.month(), 2) + Cifre(date.day(), 2);
}

QString CStringNumero::ConvQTimeToSNum(const QTime &time)
{
    if (!time.isValid())
        return QString();
    return Cifre(time.hour(), 2) + Cifre(time.minute(), 2) + Cifre(time.second(), 2)
           + Cifre(time.msec(), 3);
}

QDate CStringNumero::ConvSNumToQDate(const QString &data)
{
    const QString cifre = data.left(8);
    if (cifre.length() != 8 || !SoloCifre(cifre))
        return CClock::Today();
    return QDate(cifre.leftRef(4).toInt(), cifre.midRef(4, 2).toInt(), cifre.midRef(6, 2).toInt());
}

QTime CStringNumero::ConvSNumToQTime(const QString &ora)
{
    if (ora.isEmpty())
        return QTime();
    return QTime(ora.midRef(0, 2).toInt(),
                 ora.midRef(2, 2).toInt(),
                 ora.midRef(4, 2).toInt(),
                 ora.midRef(6, 3).toInt());
}

QString
CStringNumero::FormatDate(const QString &data, const QString &formato, const LangModule *lang)
{
    if (data.isEmpty())
        return QString();
    const QString cifre = data.left(8);
    if (!SoloCifre(cifre))
        return QString();
    QString formatoQt = formato.isEmpty() ? FormatoDateCondiviso(false) : formato;
    // Our patterns use "m" for months; Qt reads "M" as month and "m" as minute.
    formatoQt.replace(QLatin1Char('m'), QLatin1Char('M'));
    return LocaleDi(lang).toString(ConvSNumToQDate(cifre), formatoQt);
}

QString CStringNumero::ConvSNumToDate(const QString &data, const QString &formato)
{
    return FormatDate(data, formato.isEmpty() ? FormatoDateCondiviso(false) : formato);
}

QString CStringNumero::ConvSNumToDateLongYear(const QString &data, const QString &formato)
{
    QString lungo = formato.isEmpty() ? FormatoDateCondiviso(true) : formato;
    if (!lungo.contains(QLatin1String("yyyy"))) {
        const int pos = lungo.indexOf(QLatin1String("yy"));
        if (pos >= 0)
            lungo.replace(pos, 2, QStringLiteral("yyyy"));
    }
    return ConvSNumToDate(data, lungo);
}

QString CStringNumero::ConvSNumToDateEx(const QString &data, const QString &formato)
{
    const QString base = formato.isEmpty() ? FormatoDateCondiviso(true) : formato;
    QChar separatore;
    for (const QChar c : base) {
        if (c.isPunct()) {
            separatore = c;
            break;
        }
    }
    QString numerico;
    for (const QChar c : base) {
        if (c == QLatin1Char('y') || c == QLatin1Char('d') || c == QLatin1Char('m')
            || (!separatore.isNull() && c == separatore))
            numerico.append(c);
    }
    for (;;) {
        const QString prima = numerico;
        if (!numerico.contains(QLatin1String("yyyy"))) {
            const int pos = numerico.indexOf(QLatin1String("yy"));
            if (pos >= 0)
                numerico.replace(pos, 2, QStringLiteral("yyyy"));
        }
        numerico.replace(QLatin1String("ddd"), QLatin1String("dd"));
        numerico.replace(QLatin1String("mmm"), QLatin1String("mm"));
        if (numerico == prima)
            break;
    }
    return ConvSNumToDate(data, numerico);
}

QString CStringNumero::ConvSNumToDateXml(const QString &data)
{
    // A form machines read: ASCII digits whatever the locale.
    if (data.isEmpty() || !SoloCifre(data.left(8)))
        return QString();
    return QLocale::c().toString(ConvSNumToQDate(data.left(8)), QStringLiteral("yyyy-MM-dd"));
}

QString
CStringNumero::FormatTime(const QString &ora, const QString &formato, const LangModule *lang)
{
    if (ora.isEmpty())
        return QString();
    const QString cifre = ora.left(9);
    if (!SoloCifre(cifre))
        return QString();
    const QString formatoQt = formato.isEmpty() ? QStringLiteral("hh:mm") : formato;
    const QLocale locale = LocaleDi(lang);
    // Midnight at the end of a day has no QTime: write 23:59 and relabel it.
    if (cifre == QLatin1String("240000000")) {
        QString testo = locale.toString(QTime(23, 59), formatoQt);
        testo.replace(QLatin1String("23"), QLatin1String("24"));
        testo.replace(QLatin1String("59"), QLatin1String("00"));
        return testo;
    }
    return locale.toString(ConvSNumToQTime(cifre), formatoQt);
}

QString CStringNumero::ConvSNumToTime(const QString &ora, const QString &formato)
{
    return FormatTime(ora, formato);
}

QString CStringNumero::ConvSNumToTimeXml(const QString &ora)
{
    // A form machines read: ASCII digits whatever the locale.
    if (ora.isEmpty() || !SoloCifre(ora.left(9)))
        return QString();
    const QString cifre = ora.left(9);
    if (cifre == QLatin1String("240000000"))
        return QStringLiteral("24:00:00.000");
    return QLocale::c().toString(ConvSNumToQTime(cifre), QStringLiteral("hh:mm:ss.zzz"));
}

QString CStringNumero::ConvIsoDateTimeToLocal(const QString &isoDateTime,
                                              const QString &formato,
                                              const LangModule *lang)
{
    QDateTime momento = QDateTime::fromString(isoDateTime, Qt::ISODateWithMs);
    if (!momento.isValid())
        momento = QDateTime::fromString(isoDateTime, Qt::ISODate);
    if (!momento.isValid())
        return QString();
    const QLocale locale = LocaleDi(lang);
    if (formato.isEmpty())
        return locale.toString(momento, QLocale::ShortFormat);
    return locale.toString(momento, formato);
}
