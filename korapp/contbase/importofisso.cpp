#include "korapp/contbase/importofisso.h"

#include "system/cdecimal.h"

#include <limits>

namespace {

constexpr int kMaxCifre = 18;
// Below 10^33 units of 10^-9 every partial sum has at most 33 digits, which
// CDecimal adds without rounding.
const __int128 kLimiteEsatto = [] {
    __int128 limite = 1;
    for (int i = 0; i < 33; ++i)
        limite *= 10;
    return limite;
}();

// Whether the value fits 64 bits, whose divisions the compiler turns into
// multiplications instead of calls into the 128-bit division.
bool In64Bit(__int128 valore)
{
    return valore >= std::numeric_limits<qint64>::min()
           && valore <= std::numeric_limits<qint64>::max();
}

// The digits of resto written backwards from fine: decimali of them, the
// point, then the integer part; the start of the text.
template<typename Intero>
QChar *Cifre(Intero resto, int decimali, QChar *fine)
{
    QChar *inizio = fine;
    for (int i = 0; i < decimali; ++i) {
        *--inizio = QChar(char16_t(u'0' + int(resto % 10)));
        resto /= 10;
    }
    if (decimali > 0)
        *--inizio = QLatin1Char('.');
    do {
        *--inizio = QChar(char16_t(u'0' + int(resto % 10)));
        resto /= 10;
    } while (resto != 0);
    return inizio;
}

QString TestoIntero(__int128 valore, int decimali)
{
    const bool negativo = valore < 0;
    const unsigned __int128 assoluto =
        negativo ? (unsigned __int128)(-valore) : (unsigned __int128)valore;
    QChar cifre[64];
    QChar *const fine = cifre + 64;
    QChar *inizio = assoluto <= std::numeric_limits<quint64>::max()
                        ? Cifre(quint64(assoluto), decimali, fine)
                        : Cifre(assoluto, decimali, fine);
    if (negativo)
        *--inizio = QLatin1Char('-');
    return QString(inizio, int(fine - inizio));
}

} // namespace

int ImportoFisso::DecimaliStampabili(const CArrotonda &arrotonda)
{
    // CDecimal rounds to 0 decimals for a rule outside 1..33; beyond 6 its
    // text of a small value turns exponential.
    constexpr int kDecimaliCDecimal = 34;
    const int decimali = arrotonda.GetDecimals();
    if (decimali < 1 || decimali >= kDecimaliCDecimal)
        return 0;
    return decimali <= 6 ? decimali : -1;
}

ImportoFisso ImportoFisso::Leggi(const QString &testo)
{
    ImportoFisso importo;
    const int lunghezza = testo.size();
    if (lunghezza == 0) {
        importo.valido = true;
        importo.vuoto = true;
        return importo;
    }
    const QChar *c = testo.constData();
    int i = 0;
    if (c[0] == QLatin1Char('-')) {
        importo.negativo = true;
        ++i;
    }
    const auto cifra = [c](int k) {
        return c[k] >= QLatin1Char('0') && c[k] <= QLatin1Char('9');
    };
    const int inizio = i;
    qint64 mantissa = 0;
    int cifre = 0;
    while (i < lunghezza && cifra(i)) {
        mantissa = mantissa * 10 + (c[i].unicode() - '0');
        ++i;
        if (++cifre > kMaxCifre)
            return {};
    }
    const int intere = i - inizio;
    // One digit at least, and no leading zero but the single one.
    if (intere == 0 || (intere > 1 && c[inizio] == QLatin1Char('0')))
        return {};
    int decimali = 0;
    if (i < lunghezza) {
        if (c[i] != QLatin1Char('.'))
            return {};
        ++i;
        while (i < lunghezza && cifra(i)) {
            mantissa = mantissa * 10 + (c[i].unicode() - '0');
            ++i;
            ++decimali;
            if (++cifre > kMaxCifre || decimali > MaxDecimali)
                return {};
        }
        if (decimali == 0 || i < lunghezza)
            return {};
    }
    importo.mantissa = importo.negativo ? -mantissa : mantissa;
    importo.decimali = qint8(decimali);
    importo.valido = true;
    return importo;
}

qint64 SommaFissa::Scala(int decimali)
{
    static constexpr qint64 kScale[] = {
        1000000000, 100000000, 10000000, 1000000, 100000, 10000, 1000, 100, 10, 1};
    return kScale[decimali];
}

bool SommaFissa::IsValida() const
{
    return valida && assoluto < kLimiteEsatto;
}

bool SommaFissa::HaAlPiuDecimali(int decimali) const
{
    return decimali >= 0 && decimali <= ImportoFisso::MaxDecimali && valore % Scala(decimali) == 0;
}

QString SommaFissa::Testo(int decimali) const
{
    const qint64 scala = Scala(decimali);
    const __int128 unita = In64Bit(valore) ? __int128(qint64(valore) / scala) : valore / scala;
    if (unita == 0)
        return {};
    return TestoIntero(unita, decimali);
}

CDecimal SommaFissa::Decimale() const
{
    return CDecimal(TestoIntero(valore, ImportoFisso::MaxDecimali));
}
