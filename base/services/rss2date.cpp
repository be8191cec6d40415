#include "base/services/rss2date.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

constexpr int kMsGiorno = 24 * 60 * 60 * 1000;

// The words of the text read in turn; past the end they read empty.
class Parole
{
public:
    explicit Parole(const QString &testo)
        : m_parole(testo.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
    {}

    QString Prossima() { return m_pos < m_parole.size() ? m_parole.at(m_pos++) : QString(); }

    // The leading integer of the next word (optional sign), 0 when there is none.
    int ProssimoIntero()
    {
        const QString parola = Prossima();
        int fine = 0;
        if (fine < parola.size()
            && (parola.at(0) == QLatin1Char('+') || parola.at(0) == QLatin1Char('-')))
            ++fine;
        while (fine < parola.size() && parola.at(fine).isDigit())
            ++fine;
        return parola.leftRef(fine).toInt();
    }

private:
    QStringList m_parole;
    int m_pos = 0;
};

int Mese(const QString &parola)
{
    static const char *const kMesi[] = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int i = 0; i < 12; ++i) {
        if (parola == QLatin1String(kMesi[i]))
            return i + 1;
    }
    return 0;
}

// Hours to add to reach UTC for the North American zone names; 0 otherwise.
int OreZona(const QString &zona)
{
    struct Zona
    {
        const char *nome;
        int ore;
    };
    static const Zona kZone[] = {{"EST", 5},
                                 {"EDT", 4},
                                 {"CST", 6},
                                 {"CDT", 5},
                                 {"MST", 7},
                                 {"MDT", 6},
                                 {"PST", 8},
                                 {"PDT", 7}};
    for (const Zona &z : kZone) {
        if (zona == QLatin1String(z.nome))
            return z.ore;
    }
    return 0;
}

} // namespace

bool Rss2Date::parse(const QString &testo)
{
    Parole parole(testo);

    int giorno = 0;
    const QString prima = parole.Prossima();
    if (prima.size() < 3)
        giorno = prima.toInt();
    else
        giorno = parole.ProssimoIntero(); // the first word is the weekday
    const int mese = Mese(parole.Prossima());
    const int anno = parole.ProssimoIntero();

    int ora = 0;
    int minuto = 0;
    int secondo = 0;
    const QString orario = parole.Prossima();
    if (orario.size() == 8) {
        ora = orario.midRef(0, 2).toInt();
        minuto = orario.midRef(3, 2).toInt();
        secondo = orario.midRef(6, 2).toInt();
    }
    const bool orarioValido =
        ora >= 0 && ora < 24 && minuto >= 0 && minuto < 60 && secondo >= 0 && secondo < 60;

    const QString zona = parole.Prossima();
    if (zona.startsWith(QLatin1Char('+')) || zona.startsWith(QLatin1Char('-'))) {
        const int segno = zona.startsWith(QLatin1Char('+')) ? -1 : 1;
        ora += segno * zona.midRef(1, 2).toInt();
        minuto += segno * zona.midRef(3, 2).toInt();
    } else {
        ora += OreZona(zona);
    }

    m_date = QDate(anno, mese, giorno);
    if (!orarioValido) {
        m_time = -1;
        return true;
    }
    // A shift across midnight keeps the date as written and wraps the time
    // into the day, so the time always stays a time of day.
    int ms = ((ora * 60 + minuto) * 60 + secondo) * 1000;
    ms %= kMsGiorno;
    if (ms < 0)
        ms += kMsGiorno;
    m_time = ms;
    return true;
}
