#include "system/struccampichiavisort.h"

#include "system/cdecimal.h"
#include "system/chiavisorttesto.h"
#include "system/contcampo.h"
#include "system/cstringtesto.h"

#include <QHash>
#include <QStringView>

#include <algorithm>
#include <numeric>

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

// Numbers the distinct texts of a column by first appearance: an open-addressing
// table of indexes into the texts, which stay in their rows for the sort.
class TestiDistinti
{
public:
    explicit TestiDistinti(size_t righe)
    {
        size_t slot = 16;
        while (slot < righe * 2)
            slot *= 2;
        m_slot.assign(slot, -1);
        m_testi.reserve(righe);
        m_hash.reserve(righe);
    }

    int Indice(const QString &testo, bool &nuovo)
    {
        const size_t maschera = m_slot.size() - 1;
        const uint hash = qHash(testo);
        for (size_t i = hash & maschera;; i = (i + 1) & maschera) {
            const int indice = m_slot[i];
            if (indice < 0) {
                m_slot[i] = int(m_testi.size());
                m_testi.push_back(&testo);
                m_hash.push_back(hash);
                nuovo = true;
                return m_slot[i];
            }
            if (m_hash[size_t(indice)] == hash && *m_testi[size_t(indice)] == testo) {
                nuovo = false;
                return indice;
            }
        }
    }
    int Count() const { return int(m_testi.size()); }
    const QString &Testo(int indice) const { return *m_testi[size_t(indice)]; }

private:
    std::vector<int> m_slot;
    std::vector<const QString *> m_testi;
    std::vector<uint> m_hash;
};

// Ranks of the containers' values under one key: equal values share a rank,
// and a lower rank sorts first (the key's direction included). Each distinct
// text is compared by the key's own rule once per sort step instead of once
// per container comparison (alphanumeric texts by their sort keys, collated
// once), and the containers are then ordered by integers.
// Returns the number of ranks.
int RanghiChiave(const std::vector<const ContCampo *> &campi,
                 const StruCampiChiaviSort &chiavi,
                 int chiave,
                 std::vector<int> &ranghi)
{
    const int colonna = chiavi.campoChiave[chiave];
    const int tipo = chiavi.tipoValoreCampo[chiave];
    const bool alfanumerico = tipo == 0 && chiavi.stringNumeric[chiave];
    const bool numerico = tipo >= 1 && tipo <= 5;
    const bool ascendente = chiavi.ascendente[chiave];

    TestiDistinti distinti(campi.size());
    std::vector<int> valoreDiRiga(campi.size());
    for (size_t r = 0; r < campi.size(); ++r) {
        bool nuovo = false;
        valoreDiRiga[r] = distinti.Indice(campi[r]->GetValoreRef(colonna), nuovo);
    }
    const int numeroDistinti = distinti.Count();

    // Each distinct value read once: alphanumeric texts into sort keys, numbers
    // into their parts, or into decimals when one of them is not in the
    // internal form (ConfrontaNumeri's rule).
    ChiaviSortTesto chiaviTesto(true);
    std::vector<NumeroInterno> interni;
    std::vector<char> interno;
    std::vector<CDecimal> decimali;
    if (alfanumerico) {
        chiaviTesto.Reserve(numeroDistinti);
        for (int i = 0; i < numeroDistinti; ++i)
            chiaviTesto.Aggiungi(distinti.Testo(i));
    } else if (numerico) {
        interni.resize(size_t(numeroDistinti));
        interno.resize(size_t(numeroDistinti));
        bool tuttiInterni = true;
        for (int i = 0; i < numeroDistinti; ++i) {
            interno[size_t(i)] = Scomponi(distinti.Testo(i), interni[size_t(i)]);
            tuttiInterni = tuttiInterni && interno[size_t(i)];
        }
        if (!tuttiInterni) {
            decimali.reserve(size_t(numeroDistinti));
            for (int i = 0; i < numeroDistinti; ++i)
                decimali.push_back(ComeDecimale(distinti.Testo(i)));
        }
    }
    auto confronta = [&](int x, int y) {
        if (!numerico) {
            const int r = distinti.Testo(x).compare(distinti.Testo(y));
            return r < 0 ? -1 : (r > 0 ? 1 : 0);
        }
        if (interno[size_t(x)] && interno[size_t(y)])
            return ConfrontaInterni(interni[size_t(x)], interni[size_t(y)]);
        const CDecimal &dx = decimali[size_t(x)];
        const CDecimal &dy = decimali[size_t(y)];
        return dx < dy ? -1 : (dy < dx ? 1 : 0);
    };
    auto minore = [&](int x, int y) {
        const int r = confronta(x, y);
        return ascendente ? r < 0 : r > 0;
    };
    std::vector<int> rangoDiValore(static_cast<size_t>(numeroDistinti));
    int numeroRanghi = 0;
    if (alfanumerico) {
        numeroRanghi = chiaviTesto.Ranghi(ascendente, rangoDiValore);
    } else if (numeroDistinti > 0) {
        std::vector<int> ordine(static_cast<size_t>(numeroDistinti));
        std::iota(ordine.begin(), ordine.end(), 0);
        std::sort(ordine.begin(), ordine.end(), minore);
        int rango = 0;
        for (size_t i = 0; i < ordine.size(); ++i) {
            if (i > 0 && minore(ordine[i - 1], ordine[i]))
                ++rango;
            rangoDiValore[size_t(ordine[i])] = rango;
        }
        numeroRanghi = rango + 1;
    }
    ranghi.resize(campi.size());
    for (size_t r = 0; r < campi.size(); ++r)
        ranghi[r] = rangoDiValore[size_t(valoreDiRiga[r])];
    return numeroRanghi;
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

std::vector<int> StruCampiChiaviSort::GetOrdine(const std::vector<const ContCampo *> &campi) const
{
    const size_t m = campi.size();
    int numeroChiavi = 0;
    while (numeroChiavi < NumeroChiavi && campoChiave[numeroChiavi] > 0)
        ++numeroChiavi;
    std::vector<std::vector<int>> ranghi(static_cast<size_t>(numeroChiavi));
    std::vector<int> numeroRanghi(static_cast<size_t>(numeroChiavi));
    for (int k = 0; k < numeroChiavi; ++k)
        numeroRanghi[size_t(k)] = RanghiChiave(campi, *this, k, ranghi[size_t(k)]);

    // Stable counting sorts by rank, from the last key to the first: containers
    // tied on every key keep their index order.
    std::vector<int> ordine(m);
    std::iota(ordine.begin(), ordine.end(), 0);
    std::vector<int> appoggio(m);
    std::vector<int> conteggi;
    for (int k = numeroChiavi - 1; k >= 0; --k) {
        if (numeroRanghi[size_t(k)] < 2)
            continue;
        const std::vector<int> &rango = ranghi[size_t(k)];
        conteggi.assign(size_t(numeroRanghi[size_t(k)]) + 1, 0);
        for (const int i : ordine)
            ++conteggi[size_t(rango[size_t(i)]) + 1];
        std::partial_sum(conteggi.begin(), conteggi.end(), conteggi.begin());
        for (const int i : ordine)
            appoggio[size_t(conteggi[size_t(rango[size_t(i)])]++)] = i;
        ordine.swap(appoggio);
    }
    return ordine;
}
