#include "system/struccampichiavisort.h"

#include "system/cdecimal.h"
#include "system/contcampo.h"
#include "system/cstringtesto.h"

#include <QStringView>

#include <algorithm>

namespace {
bool IsCifra(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A number text in the internal form ("-", digits, ".", digits), split into
// its sign and its digits without leading and trailing zeros.
struct NumeroInterno
{
    bool negativo = false;
    QStringView intero;
    QStringView decimali;
};

bool Scomponi(const QString &testo, NumeroInterno &n)
{
    const int size = testo.size();
    int i = 0;
    if (i < size && testo.at(i) == QLatin1Char('-')) {
        n.negativo = true;
        ++i;
    }
    const int inizioIntero = i;
    while (i < size && IsCifra(testo.at(i)))
        ++i;
    int fineIntero = i;
    int inizioDecimali = i;
    int fineDecimali = i;
    if (i < size && testo.at(i) == QLatin1Char('.')) {
        inizioDecimali = ++i;
        while (i < size && IsCifra(testo.at(i)))
            ++i;
        fineDecimali = i;
    }
    if (i != size)
        return false;
    int primaCifra = inizioIntero;
    while (primaCifra < fineIntero && testo.at(primaCifra) == QLatin1Char('0'))
        ++primaCifra;
    while (fineDecimali > inizioDecimali && testo.at(fineDecimali - 1) == QLatin1Char('0'))
        --fineDecimali;
    n.intero = QStringView(testo).mid(primaCifra, fineIntero - primaCifra);
    n.decimali = QStringView(testo).mid(inizioDecimali, fineDecimali - inizioDecimali);
    if (n.intero.isEmpty() && n.decimali.isEmpty())
        n.negativo = false;
    return true;
}

int ConfrontaInterni(const NumeroInterno &a, const NumeroInterno &b)
{
    if (a.negativo != b.negativo)
        return a.negativo ? -1 : 1;
    int r = 0;
    if (a.intero.size() != b.intero.size())
        r = a.intero.size() < b.intero.size() ? -1 : 1;
    else
        r = a.intero.compare(b.intero);
    if (r == 0) {
        // Trailing zeros are gone, so the longer fraction is the larger one on a tie.
        const int comuni = int(std::min(a.decimali.size(), b.decimali.size()));
        r = a.decimali.left(comuni).compare(b.decimali.left(comuni));
        if (r == 0 && a.decimali.size() != b.decimali.size())
            r = a.decimali.size() < b.decimali.size() ? -1 : 1;
    }
    r = r < 0 ? -1 : (r > 0 ? 1 : 0);
    return a.negativo ? -r : r;
}

// Anything that does not read as a number counts as zero, so that the rule
// stays a strict weak ordering and no text is parsed with a warning per comparison.
CDecimal ComeDecimale(const QString &testo)
{
    if (!CDecimal::IsStringNumberValid(testo))
        return CDecimal();
    const CDecimal valore(testo);
    return valore == valore ? valore : CDecimal();
}

int ConfrontaNumeri(const QString &a, const QString &b)
{
    NumeroInterno na;
    NumeroInterno nb;
    if (Scomponi(a, na) && Scomponi(b, nb))
        return ConfrontaInterni(na, nb);
    const CDecimal da = ComeDecimale(a);
    const CDecimal db = ComeDecimale(b);
    return da < db ? -1 : (db < da ? 1 : 0);
}
} // namespace

StruCampiChiaviSort::StruCampiChiaviSort()
{
    for (int i = 0; i < NumeroChiavi; ++i) {
        campoChiave[i] = 0;
        ascendente[i] = true;
        stringNumeric[i] = true;
        tipoValoreCampo[i] = 0;
    }
}

StruCampiChiaviSort::~StruCampiChiaviSort() = default;

bool StruCampiChiaviSort::IsLessThan(const ContCampo &a, const ContCampo &b) const
{
    for (int i = 0; i < NumeroChiavi && campoChiave[i] > 0; ++i) {
        const QString &ta = a.GetValoreRef(campoChiave[i]);
        const QString &tb = b.GetValoreRef(campoChiave[i]);
        const int tipo = tipoValoreCampo[i];
        int r = 0;
        if (tipo == 0 && stringNumeric[i])
            r = CStringTesto::compareStringAlphaNumeric(ta, tb, true);
        else if (tipo >= 1 && tipo <= 5)
            r = ConfrontaNumeri(ta, tb);
        else
            r = ta.compare(tb);
        if (r != 0)
            return ascendente[i] ? r < 0 : r > 0;
    }
    return a.GetPosizione() < b.GetPosizione();
}
