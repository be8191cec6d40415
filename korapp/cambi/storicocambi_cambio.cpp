// Exchange-rate lookup, cross rates, conversion and checks of rate rows.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/msgmgr.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "base/table/espressionenumerica.h"
#include "base/table/kdtabdati.h"
#include "base/table/listacontcampo.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/cambimsg.h"
#include "korapp/cambi/contatextcambi.h"
#include "korapp/cambi/impostazionicambi.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/cambi/tipocambiconta.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/contcampo.h"
#include "system/cstringnumero.h"
#include "system/cstringtesto.h"
#include "system/stradeprecedenti.h"
#include "system/struccampichiavisort.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <set>

namespace {

using S = StoricoCambi;

// Rates and multipliers worked out here are rounded to this many decimals through Testo12. The
// caller's rounding rule then gives its mode alone, not its decimals.
constexpr int kDecimaliCambio = 12;

// Gives a reference to the field's text, not a copy. Code that goes on to overwrite the field has
// to take its own QString first, as Cambio_InvertiRiga does.
const QString &Val(const TipoRiga &riga, int ncd)
{
    return riga.CampoDatiGetRef(ncd);
}


// One currency pair searched for and the row found for it.
struct Coppia
{
    // Both texts are borrowed: they must outlive the search. Pairs that share the same pointer
    // here also share one comparison in TrovaCoppie.
    const QString *divisa;
    const QString *riferimento;
    // Position of the row in the list searched, -1 while nothing has matched.
    int indice = -1;
    // Date of the row found, pointing into that row's own fields. It is set together with indice
    // and serves the historical search, so the list must not change meanwhile.
    const QString *data = nullptr;
};

// Compares an entry with a bare column number, which lets std::lower_bound search without building
// an entry.
bool ColonnaMinore(const ContCampo::Voce &voce, int colonna)
{
    return voce.colonna < colonna;
}

// The text of a field at or after a position of the row's fields, which are
// kept in column order; the position moves to the field.
const QString &TestoDa(const VociCampo &voci, VociCampo::const_iterator &da, int ncd)
{
    // A missing field gives this lasting empty text, since the function returns a reference.
    // Missing and empty fields therefore look the same to the caller.
    static const QString vuoto;
    // The search starts from the position left by the previous call, so fields must be asked for
    // in rising column order. A lower column asked for later would be skipped over and read as
    // empty.
    da = std::lower_bound(da, voci.cend(), ncd, ColonnaMinore);
    return da != voci.cend() && da->colonna == ncd ? da->testo : vuoto;
}

// Finds the rows of several pairs in one pass. Exactly at the date the first
// row wins; historically the greatest date not after it, the first in table
// order among equal dates. Dates compare as texts, the empty date first.
void TrovaCoppie(
    const RigaList &righe, const QString &data, bool storico, Coppia *coppie, int numeroCoppie)
{
    // The count is taken once, and coppie keeps pointers into the rows, so the list must stay
    // unchanged during the pass. The caller passes pairs with indice at -1; a pair that already
    // has an index would keep it in an exact search.
    const int n = righe.Count();
    constexpr int avanti = 4;
    for (int i = 0; i < n; ++i) {
        // The rows lie apart in memory: their fields are asked for ahead of use.
        if (i + avanti < n) {
            const VociCampo &prossime = righe.At(i + avanti).campiDati.Voci();
            if (!prossime.isEmpty())
                __builtin_prefetch(prossime.constData());
        }
        const VociCampo &voci = righe.At(i).campiDati.Voci();
        // One position serves the three reads of this row: currency, reference, date. That order
        // has to follow the column order, as TestoDa never goes back.
        auto posizione = voci.cbegin();
        const QString &divisa = TestoDa(voci, posizione, S::CD_CAMBI_ID_SIGLA_DIVISA);
        // Most rows differ in the currency: the other fields are read only for a match.
        bool uguali[4] = {};
        bool qualcuna = false;
        for (int j = 0; j < numeroCoppie; ++j) {
            // Compares pointers, not texts: two neighbouring pairs built on the same currency
            // object take the previous answer. Equal texts held in different objects are just
            // compared again, with the same result.
            uguali[j] = j > 0 && coppie[j].divisa == coppie[j - 1].divisa
                            ? uguali[j - 1]
                            : CStringTesto::Uguali(divisa, *coppie[j].divisa);
            qualcuna = qualcuna || uguali[j];
        }
        if (!qualcuna)
            continue;
        const QString &riferimento = TestoDa(voci, posizione, S::CD_CAMBI_DIVISARIF);
        const QString &dataRiga = TestoDa(voci, posizione, S::CD_CAMBI_DATA);
        // For the date "20240315" the historical search passes rows dated "" and "20240101" and
        // skips "20240401"; the exact one wants equal text. An undated row is never later than the
        // date, so it remains as the fallback when no dated row fits. This needs date texts whose
        // alphabetical order is their time order.
        if (storico ? dataRiga > data : dataRiga != data)
            continue;
        for (int j = 0; j < numeroCoppie; ++j) {
            Coppia &coppia = coppie[j];
            if (!uguali[j] || !CStringTesto::Uguali(riferimento, *coppia.riferimento))
                continue;
            // The strict comparison keeps the first row among equal dates. In an exact search
            // storico is false, so a pair already found is never replaced.
            if (coppia.indice < 0 || (storico && dataRiga > *coppia.data)) {
                coppia.indice = i;
                coppia.data = &dataRiga;
            }
        }
    }
}

int TrovaCoppia(const RigaList &righe,
                const QString &data,
                const QString &riferimento,
                const QString &divisa)
{
    // The pair is built with the quoted currency first and the reference second, the reverse of
    // the parameter order.
    Coppia coppia{&divisa, &riferimento};
    TrovaCoppie(righe, data, false, &coppia, 1);
    return coppia.indice;
}

int TrovaCoppiaStorica(const RigaList &righe,
                       const QString &data,
                       const QString &riferimento,
                       const QString &divisa)
{
    // Same search as TrovaCoppia with the historical rule switched on. An empty date limits it to
    // undated rows, because any other text sorts after the empty one.
    Coppia coppia{&divisa, &riferimento};
    TrovaCoppie(righe, data, true, &coppia, 1);
    return coppia.indice;
}

// The last conversion of one road, by its texts: the check of a row converts
// again what the row's completion converted a moment before.
struct UltimaConversione
{
    // False until the first Metti, so the default values below cannot be taken for a remembered
    // conversion.
    bool valida = false;
    // Decimals, mode, rate, multiplier and amount form the key: a change in one of them means
    // converting again. The direction is not part of it, hence one object for each direction.
    int decimali = 0;
    int modo = 0;
    QString cambio;
    QString moltiplicatore;
    QString importo;
    QString risultato;
    // Outcome of the conversion. It is kept because a failed conversion is remembered too, with
    // its empty result.
    bool esito = false;

    // On a miss r and e stay as they were, so the caller can go on with its own starting values.
    // While StradePrecedenti::attive is set nothing is found and each conversion is worked out
    // anew.
    bool Trova(const CArrotonda &arrotonda,
               const QString &c,
               const QString &m,
               const QString &i,
               QString &r,
               bool &e) const
    {
        if (!valida || StradePrecedenti::attive || decimali != arrotonda.GetDecimals()
            || modo != arrotonda.GetMode() || importo != i || cambio != c || moltiplicatore != m)
            return false;
        r = risultato;
        e = esito;
        return true;
    }
    void Metti(const CArrotonda &arrotonda,
               const QString &c,
               const QString &m,
               const QString &i,
               const QString &r,
               bool e)
    {
        // Key and outcome are replaced together; a partial update would tie an old result to new
        // texts.
        valida = true;
        decimali = arrotonda.GetDecimals();
        modo = arrotonda.GetMode();
        cambio = c;
        moltiplicatore = m;
        importo = i;
        risultato = r;
        esito = e;
    }
};

UltimaConversione &UltimaInDivisaBase()
{
    // One object per thread, so no lock is needed, and the reference must not be handed to another
    // thread.
    thread_local UltimaConversione ultima;
    return ultima;
}

UltimaConversione &UltimaDaDivisaBase()
{
    // Kept apart from UltimaInDivisaBase because the same five key texts and numbers give another
    // result in this direction.
    thread_local UltimaConversione ultima;
    return ultima;
}

// The multiplier of a row as a number: empty or zero counts as 1.
CDecimal Moltiplicatore(const QString &testo)
{
    CDecimal m(testo);
    // Text that is not a number also becomes 1. The value returned is thus never zero, and callers
    // may divide by its absolute value.
    if (m.IsZero() || m.IsNaN())
        m.SetOne();
    return m;
}

// The last rate of the conversions, by its texts: whether it converts, the
// multiplier's sign and the rate over the multiplier, the same for both
// directions. The rows of a document mostly share a few rates.
struct UltimoCambio
{
    bool valido = false;
    QString cambio;
    QString moltiplicatore;
    // Remembered for rates that do not convert as well, so a zero rate is parsed once while it
    // repeats.
    bool converte = false;
    // Says how the quotient is applied: when true, going to the basic currency divides by it; when
    // false, it multiplies.
    bool positivo = false;
    // The rate over the absolute multiplier. It has a meaning only when converte is true.
    CDecimal quoziente;
};

// The rate of the texts as the conversions use it; false when it is zero or
// not a number, which converts nothing.
bool QuozienteCambio(const QString &testoCambio,
                     const QString &moltiplicatore,
                     bool &positivo,
                     CDecimal &quoziente)
{
    thread_local UltimoCambio ultimo;
    // While the flag is set the memory is neither read nor written.
    const bool ricorda = !StradePrecedenti::attive;
    if (ricorda && ultimo.valido && ultimo.cambio == testoCambio
        && ultimo.moltiplicatore == moltiplicatore) {
        // The outputs are filled even for a remembered rate that does not convert, so callers must
        // look at the returned value before using them.
        positivo = ultimo.positivo;
        quoziente = ultimo.quoziente;
        return ultimo.converte;
    }
    const CDecimal cambio(testoCambio);
    const bool converte = !cambio.IsZero() && !cambio.IsNaN();
    if (converte) {
        const CDecimal m = Moltiplicatore(moltiplicatore);
        positivo = m.GetSign() > 0;
        // The size of the multiplier goes into the quotient and its sign into positivo. A rate of
        // 250 gives 2.5 with the multiplier 100 and also with -100, but the second is applied the
        // other way round.
        quoziente = positivo ? cambio / m : cambio / m.Abs();
    }
    if (ricorda) {
        ultimo.valido = true;
        ultimo.cambio = testoCambio;
        ultimo.moltiplicatore = moltiplicatore;
        ultimo.converte = converte;
        ultimo.positivo = positivo;
        ultimo.quoziente = quoziente;
    }
    return converte;
}

// A plain number text "-?digits[.digits]" of at most 17 digits as scaled
// integer units; false for any other form.
bool UnitaTesto(const QString &testo, qint64 &unita, int &decimali)
{
    // "-12.50" gives unita -1250 and decimali 2. The outputs are written on success alone.
    const QChar *c = testo.constData();
    const int n = testo.size();
    const bool negativo = n > 0 && c[0] == QLatin1Char('-');
    int cifre = 0;
    int punto = -1;
    qint64 valore = 0;
    for (int i = negativo ? 1 : 0; i < n; ++i) {
        const ushort u = c[i].unicode();
        // A point counts only after a digit and only once. ".5" and "1.2.3" fall through to the
        // digit test below and are refused.
        if (u == '.' && punto < 0 && cifre > 0) {
            punto = i;
            continue;
        }
        // At 17 digits the value stays below 10^17, well inside a qint64, so the sum below cannot
        // overflow. Leading zeros count as digits too.
        if (u < '0' || u > '9' || ++cifre > 17)
            return false;
        valore = valore * 10 + (u - '0');
    }
    // Refuses the empty text, a lone minus sign and a text that ends with its point, such as "5.".
    if (cifre == 0 || punto == n - 1)
        return false;
    // With "-12.50" the length is 6 and the point is at 3, which leaves 2 decimals.
    decimali = punto < 0 ? 0 : n - punto - 1;
    unita = negativo ? -valore : valore;
    return true;
}

using Intero128 = unsigned __int128;

// 10^0 .. 10^38, all that 128 bits hold.
struct Potenze10
{
    // 10^38 is the last power below 2^128, about 3.4 x 10^38; one more entry would overflow.
    Intero128 p[39];
    constexpr Potenze10()
        : p()
    {
        p[0] = 1;
        for (int i = 1; i < 39; ++i)
            p[i] = p[i - 1] * 10;
    }
};
// Built at compile time, so there is no start-up order to care about between threads or files.
constexpr Potenze10 kPotenze10;

Intero128 Potenza10Grande(int n)
{
    // The exponent is not checked and must lie in 0..38. ConversioneIntera keeps to that through
    // its limits on digits and decimals.
    return kPotenze10.p[n];
}

int CifreDi(Intero128 valore)
{
    // Zero counts as one digit, and 999 and 1000 give 3 and 4. Callers add these counts to bound a
    // product before they form it.
    int cifre = 1;
    // The bound comes before the table access: at 39 digits there is no further power to compare
    // with.
    while (cifre < 39 && valore >= kPotenze10.p[cifre])
        ++cifre;
    return cifre;
}

// Quotient and remainder, in 64 bits where both operands fit.
void Dividi(Intero128 numeratore, Intero128 denominatore, Intero128 &quoziente, Intero128 &resto)
{
    // The denominator must not be zero. ConversioneIntera makes sure of it by refusing rates that
    // are not positive.
    if ((numeratore >> 64) == 0 && (denominatore >> 64) == 0) {
        const quint64 n = quint64(numeratore);
        const quint64 d = quint64(denominatore);
        quoziente = n / d;
        resto = n % d;
        return;
    }
    quoziente = numeratore / denominatore;
    resto = numeratore % denominatore;
}

// The text the decimal arithmetic prints for units of 10^-decimali, not
// zero, with 1..6 decimals: plain digits with exactly those decimals.
QString TestoUnita(quint64 modulo, bool negativo, int decimali)
{
    // A 64-bit value has at most 20 digits. With sign and point the text needs 22 characters, so
    // both buffers are large enough.
    char cifre[24];
    int n = 0;
    // The digits come out lowest first, which is why the loops below read the buffer backwards.
    for (; modulo != 0; modulo /= 10)
        cifre[n++] = char('0' + modulo % 10);
    QChar testo[32];
    int k = 0;
    if (negativo)
        testo[k++] = QLatin1Char('-');
    // Too few digits for a whole part: 5 with two decimals has n = 1 and becomes "0.05", one zero
    // filling the gap after the point.
    if (n <= decimali) {
        testo[k++] = QLatin1Char('0');
        testo[k++] = QLatin1Char('.');
        for (int i = n; i < decimali; ++i)
            testo[k++] = QLatin1Char('0');
        while (n > 0)
            testo[k++] = QLatin1Char(cifre[--n]);
    } else {
        while (n > 0) {
            // The point goes in when exactly the decimals are left to write: 1234567 with two
            // decimals becomes "12345.67".
            if (n == decimali)
                testo[k++] = QLatin1Char('.');
            testo[k++] = QLatin1Char(cifre[--n]);
        }
    }
    return QString(testo, k);
}

// The conversion of an amount by a rate whose multiplier is 1 or -1 in
// integers: the product, or the quotient, rounded to the rule's decimals as
// the rule does it (the compatibility modes first half even to two more
// decimals). The decimal arithmetic holds the product exactly and the
// quotient to 34 digits, which at these sizes cannot move it across a tie,
// so both give the same value. False, for the decimal road, on other texts,
// rules of more than 6 decimals, a result that rounds to zero or does not fit.
bool ConversioneIntera(const CArrotonda &arrotonda,
                       const QString &testoCambio,
                       const QString &moltiplicatore,
                       const QString &importo,
                       bool inDivisaBase,
                       QString &risultato)
{
    if (StradePrecedenti::attive)
        return false;
    const int d = arrotonda.GetDecimals();
    if (d < 1 || d > 6)
        return false;
    bool positivo;
    // The multiplier is compared as text, so an empty one or "1.0" takes the decimal road even
    // though it counts as 1 there.
    if (moltiplicatore == QLatin1String("1"))
        positivo = true;
    else if (moltiplicatore == QLatin1String("-1"))
        positivo = false;
    else
        return false;
    qint64 a = 0;
    qint64 r = 0;
    int da = 0;
    int dr = 0;
    // The rate must be above zero because it becomes a divisor. A zero amount is left to the
    // decimal road, as this one builds no zero text.
    if (!UnitaTesto(importo, a, da) || !UnitaTesto(testoCambio, r, dr) || r <= 0 || a == 0)
        return false;
    const bool compatibile = arrotonda.IsCompatibilityV4();
    // The decimals of the first rounding.
    const int s = compatibile ? d + 2 : d;
    const bool negativo = a < 0;
    // Sign and size are split, so rounding works on the size and treats 1.005 and -1.005 alike;
    // the sign returns when the text is written.
    const Intero128 moduloA = quint64(negativo ? -a : a);
    const Intero128 moduloR = quint64(r);
    // The exact result in units of 10^-s, numeratore / denominatore.
    Intero128 numeratore;
    Intero128 denominatore;
    // With a positive multiplier the rate is foreign units per basic unit: at 1.25, 100 foreign
    // divide to 80 basic, and 80 basic multiply to 100. A negative multiplier swaps the two
    // operations.
    const bool moltiplica = inDivisaBase != positivo;
    if (moltiplica) {
        const int dp = da + dr;
        // Each factor has at most 17 digits, so the product stays below 10^34 and cannot overflow.
        numeratore = moduloA * moduloR;
        if (dp <= s) {
            // Scaling up may add as many as 8 digits to 34. The limit is tested on digit counts
            // before multiplying, because an overflowed product could no longer be recognised.
            if (CifreDi(numeratore) + s - dp > 37)
                return false;
            numeratore *= Potenza10Grande(s - dp);
            // The scaled product is already whole in units of 10^-s, so the remainder will be zero
            // and the first rounding changes nothing.
            denominatore = 1;
        } else {
            // 12.345 times 1.1 to two decimals is 135795 with 4 decimals, so it is divided by 100:
            // quotient 1357, remainder 95, rounded to 1358 and written "13.58".
            denominatore = Potenza10Grande(dp - s);
        }
    } else {
        // a / r = A 10^(dr + s) / (R 10^da) in units of 10^-s.
        if (CifreDi(moduloA) + dr + s > 36 || CifreDi(moduloR) + da > 36)
            return false;
        // 100 / 3 to two decimals becomes 10000 / 3: quotient 3333, remainder 1, text "33.33".
        numeratore = moduloA * Potenza10Grande(dr + s);
        denominatore = moduloR * Potenza10Grande(da);
    }
    Intero128 quoziente;
    Intero128 resto;
    Dividi(numeratore, denominatore, quoziente, resto);
    // A quotient that is not a tie lies at least 1 / (2 x denominator) away from one. Holding the
    // two digit counts to 33 keeps the error of a 34-digit quotient smaller than that distance, so
    // both roads round the same way. Exact quotients need no such limit.
    if (!moltiplica && resto != 0 && CifreDi(quoziente) + CifreDi(denominatore) > 33)
        return false;
    const int modo = arrotonda.GetMode();
    // Takes twice the part cut off and compares it with the whole, which finds a tie without
    // fractions. On a tie it goes up, unless suPari is set and the quotient is already even. The
    // quotient is captured by reference, so each call rounds its current value.
    const auto arrotonda1 = [&quoziente](Intero128 doppio, Intero128 intero, bool suPari) {
        if (doppio > intero || (doppio == intero && (!suPari || (quoziente & 1) != 0)))
            ++quoziente;
    };
    // In the first rounding a tie goes up for ARROT_HALF_UP alone; the other modes, compatibility
    // ones included, go to the even digit.
    arrotonda1(2 * resto, denominatore, compatibile || modo != CArrotonda::ARROT_HALF_UP);
    // The second rounding drops the two extra decimals. With d = 2, 0.12495 first becomes 1250
    // units of 10^-4; the 50 left over is then a tie, which half up turns into 0.13 and half even
    // into 0.12. A single half-up rounding would have given 0.12.
    if (compatibile) {
        const Intero128 centesimi = quoziente % 100;
        quoziente /= 100;
        // The quotient has to be divided by 100 before this call, because the tie rule looks at
        // the parity of the last digit kept.
        arrotonda1(2 * centesimi, 100, modo == CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4);
    }
    // The upper limit lets the value pass to 64 bits without loss; larger results go to the
    // decimal road.
    if (quoziente == 0 || quoziente > quint64(std::numeric_limits<qint64>::max()))
        return false;
    risultato = TestoUnita(quint64(quoziente), negativo, d);
    return true;
}

// A rate of a leg: empty counts as 1.
CDecimal CambioTratta(const QString &testo)
{
    // Lets a leg without a rate take part in the products of CambioIncrociato without changing
    // them. A rate written as zero is not replaced and makes that function fail.
    if (testo.isEmpty())
        return CDecimal(1);
    return CDecimal(testo);
}

// A rate with 12 decimals as a plain number: the decimal's own text turns
// to exponent form below 0.000001 ("3E-12").
QString Testo12(const CDecimal &valore, int modo)
{
    // Rounds first, then prints, so the text stored in a row has no more precision than
    // kDecimaliCambio.
    return EspressioneNumerica::TestoInterno(valore.Arrotonda(CArrotonda(kDecimaliCambio, modo)));
}

// Rate of the cross row from the legs' rates and multipliers (step 6 of the
// cross rate); false when a leg's rate is zero, so no row gets an infinite rate.
bool CambioIncrociato(const QString &testo1,
                      const QString &testo2,
                      const CDecimal &m1,
                      const CDecimal &m2,
                      int segno,
                      const CDecimal &s,
                      CDecimal &risultato)
{
    const CDecimal r1 = CambioTratta(testo1);
    const CDecimal r2 = CambioTratta(testo2);
    // The rates appear as divisors in some of the cases below, so both are tested before the case
    // is chosen. On failure risultato is left untouched.
    if (r1.IsZero() || r2.IsZero() || r1.IsNaN() || r2.IsNaN())
        return false;
    const CDecimal a1 = m1.Abs();
    const CDecimal a2 = m2.Abs();
    // A leg whose multiplier has the sign of the result enters with its rate on top, one of the
    // other sign upside down. With rates 2 and 4, multipliers 1 and -1 and segno 1, the result is
    // 2 x 1 / (4 x 1) = 0.5.
    const bool primo = m1.GetSign() == segno;
    const bool secondo = m2.GetSign() == segno;
    if (primo && secondo)
        risultato = (r1 * r2) / (a1 * a2);
    else if (primo)
        risultato = (r1 * a2) / (r2 * a1);
    else if (secondo)
        risultato = (r2 * a1) / (r1 * a2);
    else
        risultato = (a1 * a2) / (r1 * r2);
    // The quotient so far is per single unit. Multiplying by the size of the result's multiplier
    // makes rate over multiplier give it back in the conversions.
    risultato *= s.Abs();
    return true;
}

} // namespace

void StoricoCambi::Cambio_InvertiRiga(TipoRiga &riga)
{
    // A real copy: the next statement overwrites this field, and the text is still needed for the
    // reference.
    const QString divisa = riga.CampoDatiGetString(CD_CAMBI_ID_SIGLA_DIVISA);
    riga.CampoDatiSetString(CD_CAMBI_ID_SIGLA_DIVISA, riga.CampoDatiGetString(CD_CAMBI_DIVISARIF));
    riga.CampoDatiSetString(CD_CAMBI_DIVISARIF, divisa);
    const QString moltiplicatore = riga.CampoDatiGetString(CD_CAMBI_MOLT);
    // An empty or zero multiplier counts as 1, so its opposite must be written out as -1. The rate
    // itself stays as it is, since the sign alone tells the conversions which way to apply it.
    if (moltiplicatore.isEmpty() || CDecimal(moltiplicatore).IsZero())
        riga.CampoDatiSetString(CD_CAMBI_MOLT, QStringLiteral("-1"));
    else
        riga.CampoDatiSetString(CD_CAMBI_MOLT, CStringNumero::ImportoInvertiSegno(moltiplicatore));
}

bool StoricoCambi::Cambio_OrientaRiga(const QString &divisa, TipoRiga &riga)
{
    // Tested first, so a row that names the same currency on both sides is not turned.
    if (Val(riga, CD_CAMBI_DIVISARIF) == divisa)
        return true;
    if (Val(riga, CD_CAMBI_ID_SIGLA_DIVISA) == divisa) {
        // After the swap the currency asked for is the reference, and the multiplier's sign makes
        // up for it: rate 1.25 with multiplier 1 becomes rate 1.25 with -1.
        Cambio_InvertiRiga(riga);
        return true;
    }
    // The row does not name the currency and has not been changed.
    return false;
}

bool StoricoCambi::Cambio_NormalizzaRiga(int modoArrotonda, const QString &divisa, TipoRiga &riga)
{
    // Rows that do not name the currency are refused before any field is touched.
    if (Val(riga, CD_CAMBI_ID_SIGLA_DIVISA) != divisa && Val(riga, CD_CAMBI_DIVISARIF) != divisa)
        return false;
    if (Val(riga, CD_CAMBI_ID_SIGLA_DIVISA) == divisa)
        Cambio_InvertiRiga(riga);
    const QString moltiplicatore = riga.CampoDatiGetString(CD_CAMBI_MOLT);
    if (!moltiplicatore.isEmpty()) {
        // The absolute value is taken: a rate of 250 with multiplier 100 or -100 becomes 2.5. The
        // sign is not carried into the rate.
        const CDecimal m = CDecimal(moltiplicatore).Abs();
        // A zero or unreadable multiplier leaves the rates as they are instead of dividing by it.
        if (!m.IsZero() && !m.IsNaN()) {
            for (const int ncd : {int(CD_CAMBI_CAMBIO), int(CD_CAMBI_APER)}) {
                const QString valore = riga.CampoDatiGetString(ncd);
                // An empty rate stays empty, so a missing opening rate does not turn into a
                // number.
                if (!valore.isEmpty())
                    riga.CampoDatiSetString(ncd, Testo12(CDecimal(valore) / m, modoArrotonda));
            }
        }
    }
    // Must come after the division above: the rates now hold the multiplier's size, and leaving
    // the field would apply it twice.
    riga.CampoDatiRemove(CD_CAMBI_MOLT);
    return true;
}

namespace {

using TrovaCoppiaFn = int (*)(const RigaList &, const QString &, const QString &, const QString &);

// The row quoting divisa against riferimento, as stored.
bool TrovaDiretta(TrovaCoppiaFn trova,
                  const RigaList &righe,
                  const QString &data,
                  const QString &riferimento,
                  const QString &divisa,
                  TipoRiga &rigaCambio)
{
    // An empty currency is refused, while an empty reference is allowed and looks for a row
    // without one.
    if (divisa.isEmpty())
        return false;
    // The function passed in decides between the exact and the historical date rule; the rest is
    // common to both.
    const int indice = trova(righe, data, riferimento, divisa);
    if (indice < 0)
        return false;
    // The output is set only when a row is found, so a failed try leaves it for the next one.
    rigaCambio = righe.At(indice);
    return true;
}

// The row quoting riferimento against divisa, turned to quote divisa.
bool TrovaInversa(TrovaCoppiaFn trova,
                  const RigaList &righe,
                  const QString &data,
                  const QString &riferimento,
                  const QString &divisa,
                  TipoRiga &rigaCambio)
{
    // Here the reference is searched for as the quoted currency, so it may not be empty either.
    if (riferimento.isEmpty() || divisa.isEmpty())
        return false;
    // The two currencies are passed swapped: wanting USD against EUR, this looks for the row of
    // EUR against USD.
    const int indice = trova(righe, data, divisa, riferimento);
    if (indice < 0)
        return false;
    rigaCambio = righe.At(indice);
    // Turns the caller's row, not the one in the table. Afterwards the reference is the one asked
    // for and the multiplier has changed sign.
    StoricoCambi::Cambio_OrientaRiga(riferimento, rigaCambio);
    return true;
}

} // namespace

bool StoricoCambi::Cambio_TrovaRigaDiretta(const RigaList &righe,
                                           const QString &data,
                                           const QString &riferimento,
                                           const QString &divisa,
                                           TipoRiga &rigaCambio)
{
    return TrovaDiretta(TrovaCoppia, righe, data, riferimento, divisa, rigaCambio);
}

bool StoricoCambi::Cambio_TrovaRigaInversa(const RigaList &righe,
                                           const QString &data,
                                           const QString &riferimento,
                                           const QString &divisa,
                                           TipoRiga &rigaCambio)
{
    return TrovaInversa(TrovaCoppia, righe, data, riferimento, divisa, rigaCambio);
}

namespace {

void RigaIdentita(const QString &divisa, TipoRiga &rigaCambio)
{
    // Starting from an empty row removes whatever the caller's object held, such as a multiplier
    // or a date. With no multiplier the rate of 1 converts amounts one to one.
    rigaCambio = TipoRiga();
    rigaCambio.CampoDatiSetString(S::CD_CAMBI_CAMBIO, QStringLiteral("1"));
    rigaCambio.CampoDatiSetString(S::CD_CAMBI_DIVISARIF, divisa);
    rigaCambio.CampoDatiSetString(S::CD_CAMBI_ID_SIGLA_DIVISA, divisa);
}

} // namespace

bool StoricoCambi::Cambio_TrovaRigaDivise(const RigaList &righe,
                                          const QString &data,
                                          const QString &riferimento,
                                          const QString &divisa,
                                          TipoRiga &rigaCambio)
{
    // Equal currencies need no table row; two empty ones count as equal too.
    if (riferimento == divisa) {
        RigaIdentita(riferimento, rigaCambio);
        return true;
    }
    // The direct row is preferred. The inverse is searched only when there is none, even if it
    // stands earlier in the table.
    return Cambio_TrovaRigaDiretta(righe, data, riferimento, divisa, rigaCambio)
           || Cambio_TrovaRigaInversa(righe, data, riferimento, divisa, rigaCambio);
}

bool StoricoCambi::Cambio_Storico_TrovaRigaDiretta(const RigaList &righe,
                                                   const QString &data,
                                                   const QString &riferimento,
                                                   const QString &divisa,
                                                   TipoRiga &rigaCambio)
{
    return TrovaDiretta(TrovaCoppiaStorica, righe, data, riferimento, divisa, rigaCambio);
}

bool StoricoCambi::Cambio_Storico_TrovaRigaInversa(const RigaList &righe,
                                                   const QString &data,
                                                   const QString &riferimento,
                                                   const QString &divisa,
                                                   TipoRiga &rigaCambio)
{
    return TrovaInversa(TrovaCoppiaStorica, righe, data, riferimento, divisa, rigaCambio);
}

bool StoricoCambi::Cambio_Storico_TrovaRigaDivise(const RigaList &righe,
                                                  const QString &data,
                                                  const QString &riferimento,
                                                  const QString &divisa,
                                                  TipoRiga &rigaCambio)
{
    if (riferimento == divisa) {
        RigaIdentita(riferimento, rigaCambio);
        return true;
    }
    // A direct row valid at the date wins over an inverse one, even when the inverse has a later
    // date.
    return Cambio_Storico_TrovaRigaDiretta(righe, data, riferimento, divisa, rigaCambio)
           || Cambio_Storico_TrovaRigaInversa(righe, data, riferimento, divisa, rigaCambio);
}

bool StoricoCambi::Cambio_TrovaTramite(const RigaList &righe,
                                       const QString &data,
                                       const QString &riferimento,
                                       const QString &divisa,
                                       TipoRiga &tratta1,
                                       TipoRiga &tratta2)
{
    if (riferimento.isEmpty() || divisa.isEmpty())
        return false;
    const int n = righe.Count();
    for (int i = 0; i < n; ++i) {
        const TipoRiga &riga = righe.At(i);
        // Both legs must carry exactly the same date: the row here and the one
        // Cambio_TrovaRigaDivise finds below.
        if (Val(riga, CD_CAMBI_DATA) != data)
            continue;
        TipoRiga trovata;
        bool primoCaso = false;
        bool prendi = false;
        // The other currency of a row that names the reference is a candidate bridge. For JPY
        // against EUR, a EUR/USD row proposes USD, which is good if a USD/JPY row exists in either
        // direction.
        if (Val(riga, CD_CAMBI_DIVISARIF) == riferimento)
            primoCaso = Cambio_TrovaRigaDivise(
                righe, data, divisa, Val(riga, CD_CAMBI_ID_SIGLA_DIVISA), trovata);
        // The same try for a row where the reference is the quoted currency; the bridge is then on
        // the reference side.
        if (Val(riga, CD_CAMBI_ID_SIGLA_DIVISA) == riferimento)
            prendi =
                Cambio_TrovaRigaDivise(righe, data, divisa, Val(riga, CD_CAMBI_DIVISARIF), trovata);
        if (prendi || primoCaso) {
            // The first row in table order that leads to the currency wins; other bridges are not
            // compared.
            tratta1 = riga;
            // Turned so that its quoted currency is the bridge. The second leg is left turned
            // towards divisa, and Cambio_CalcolaCambioIncrociato turns it again.
            Cambio_OrientaRiga(riferimento, tratta1);
            tratta2 = trovata;
            return true;
        }
    }
    return false;
}

bool StoricoCambi::Cambio_Storico_TrovaTramite(const RigaList &righe,
                                               const QString &data,
                                               const QString &riferimento,
                                               const QString &divisa,
                                               TipoRiga &tratta1,
                                               TipoRiga &tratta2)
{
    if (riferimento.isEmpty() || divisa.isEmpty())
        return false;
    const int n = righe.Count();
    for (int i = 0; i < n; ++i) {
        const TipoRiga &riga = righe.At(i);
        // Undated rows alone propose bridges, so each pair is not tried once per date. A pair with
        // nothing but dated rows is not found as first leg.
        if (!Val(riga, CD_CAMBI_DATA).isEmpty())
            continue;
        TipoRiga trovata;
        bool primoCaso = false;
        bool prendi = false;
        // The second leg follows the historical rule, so the two legs may carry different dates,
        // neither later than the one asked for.
        if (Val(riga, CD_CAMBI_DIVISARIF) == riferimento)
            primoCaso = Cambio_Storico_TrovaRigaDivise(
                righe, data, divisa, Val(riga, CD_CAMBI_ID_SIGLA_DIVISA), trovata);
        if (Val(riga, CD_CAMBI_ID_SIGLA_DIVISA) == riferimento)
            prendi = Cambio_Storico_TrovaRigaDivise(
                righe, data, divisa, Val(riga, CD_CAMBI_DIVISARIF), trovata);
        if (prendi || primoCaso) {
            // The leg valid at the date, this row when no dated row qualifies.
            if (!Cambio_Storico_TrovaRigaDiretta(righe,
                                                 data,
                                                 Val(riga, CD_CAMBI_DIVISARIF),
                                                 Val(riga, CD_CAMBI_ID_SIGLA_DIVISA),
                                                 tratta1))
                tratta1 = riga;
            // Comes after the search, which needs the two currencies in the order in which the row
            // stores them.
            Cambio_OrientaRiga(riferimento, tratta1);
            tratta2 = trovata;
            return true;
        }
    }
    return false;
}

bool StoricoCambi::Cambio_CalcolaCambioIncrociato(TipoRiga &rigaCambio,
                                                  const TipoRiga &tratta1,
                                                  const TipoRiga &tratta2,
                                                  const QString &riferimento,
                                                  const QString &divisa,
                                                  int modoArrotonda)
{
    // Works on copies: the legs are constant, and turning them must not show to the caller.
    TipoRiga primo(tratta1);
    Cambio_OrientaRiga(riferimento, primo);
    // With the reference on its own side, the currency left in the first leg is the bridge, and
    // the second leg is then turned to it. Rates now lead from the reference to the bridge and
    // from the bridge to the currency.
    const QString tramite = primo.CampoDatiGetString(CD_CAMBI_ID_SIGLA_DIVISA);
    TipoRiga secondo(tratta2);
    Cambio_OrientaRiga(tramite, secondo);

    const QString testoM1 = primo.CampoDatiGetString(CD_CAMBI_MOLT);
    const QString testoM2 = secondo.CampoDatiGetString(CD_CAMBI_MOLT);
    const CDecimal m1 = Moltiplicatore(testoM1);
    const CDecimal m2 = Moltiplicatore(testoM2);
    // Multiplier of the result. It stays 1 when either leg has no multiplier text, and the field
    // is then removed from the result further down.
    CDecimal s(1);
    if (!testoM1.isEmpty() && !testoM2.isEmpty()) {
        // The result is negative only when both legs are; one negative leg is turned over by
        // CambioIncrociato instead.
        if (m1.GetSign() < 0 && m2.GetSign() < 0)
            s = CDecimal(-1);
        const int segno = s.GetSign();
        const CDecimal a1 = m1.Abs();
        const CDecimal a2 = m2.Abs();
        // The result takes the size of the leg that has its sign, or the larger size when both
        // have it. Multipliers 1 and 100 give 100; 100 and -1 give 100 from the first leg.
        if (m1.GetSign() == segno && m2.GetSign() == segno)
            s *= a1 < a2 ? a2 : a1;
        else if (m1.GetSign() == segno)
            s *= a1;
        else if (m2.GetSign() == segno)
            s *= a2;
    }
    CDecimal cambio;
    // A leg with a zero or unreadable rate ends the work here, before rigaCambio has been written.
    if (!CambioIncrociato(primo.CampoDatiGetRef(CD_CAMBI_CAMBIO),
                          secondo.CampoDatiGetRef(CD_CAMBI_CAMBIO),
                          m1,
                          m2,
                          s.GetSign(),
                          s,
                          cambio))
        return false;

    // Starts from the first leg, so the reference, the date and the fields not touched below come
    // from it.
    TipoRiga risultato(primo);
    risultato.CampoDatiSetString(CD_CAMBI_TRAMITE, tramite);
    // A further copy, because normalizing changes the rates and drops the multiplier that primo
    // still has to supply below.
    TipoRiga normale1(primo);
    Cambio_NormalizzaRiga(modoArrotonda, tramite, normale1);
    // The rates of the single legs are stored next to the cross rate; Cambio_TriangolazioneEuro
    // later converts through them.
    risultato.CampoDatiSetString(CD_CAMBI_CAMBIO1, normale1.CampoDatiGetString(CD_CAMBI_CAMBIO));
    risultato.CampoDatiSetString(CD_CAMBI_APER1, normale1.CampoDatiGetString(CD_CAMBI_APER));
    TipoRiga normale2(secondo);
    Cambio_NormalizzaRiga(modoArrotonda, tramite, normale2);
    risultato.CampoDatiSetString(CD_CAMBI_CAMBIO2, normale2.CampoDatiGetString(CD_CAMBI_CAMBIO));
    risultato.CampoDatiSetString(CD_CAMBI_APER2, normale2.CampoDatiGetString(CD_CAMBI_APER));

    // Until here the result still quoted the bridge, the currency of the first leg.
    risultato.CampoDatiSetString(CD_CAMBI_ID_SIGLA_DIVISA, divisa);
    // The limits copied from the first leg belong to its own pair and do not hold for the cross
    // rate.
    risultato.CampoDatiRemove(CD_CAMBI_MIN);
    risultato.CampoDatiRemove(CD_CAMBI_MAX);
    // The cross rate counts as fixed only when both legs are.
    if (Val(primo, CD_CAMBI_FISSO).isEmpty() || Val(secondo, CD_CAMBI_FISSO).isEmpty())
        risultato.CampoDatiRemove(CD_CAMBI_FISSO);
    if (testoM1.isEmpty() || testoM2.isEmpty())
        risultato.CampoDatiRemove(CD_CAMBI_MOLT);
    else
        risultato.CampoDatiSetString(CD_CAMBI_MOLT, Testo12(s, modoArrotonda));
    risultato.CampoDatiSetString(CD_CAMBI_CAMBIO, Testo12(cambio, modoArrotonda));
    CDecimal apertura;
    // The opening rate follows the same formula and the same multiplier. If it cannot be worked
    // out, the field is removed and the cross row still stands, as opposed to the current rate
    // above.
    if (CambioIncrociato(primo.CampoDatiGetRef(CD_CAMBI_APER),
                         secondo.CampoDatiGetRef(CD_CAMBI_APER),
                         m1,
                         m2,
                         s.GetSign(),
                         s,
                         apertura))
        risultato.CampoDatiSetString(CD_CAMBI_APER, Testo12(apertura, modoArrotonda));
    else
        risultato.CampoDatiRemove(CD_CAMBI_APER);
    // Written last, so a failed call leaves the caller's row as it was.
    rigaCambio = risultato;
    return true;
}

bool StoricoCambi::Cambio_TrovaRigaIncrociata(const RigaList &righe,
                                              const QString &data,
                                              const QString &riferimento,
                                              const QString &divisa,
                                              TipoRiga &rigaCambio,
                                              const CArrotonda &arrotonda)
{
    if (riferimento.isEmpty() || divisa.isEmpty())
        return false;
    TipoRiga tratta1;
    TipoRiga tratta2;
    if (!Cambio_TrovaTramite(righe, data, riferimento, divisa, tratta1, tratta2))
        return false;
    // The rule's mode is passed on without its decimals: a rate rounded to the decimals of an
    // amount would be too coarse.
    return Cambio_CalcolaCambioIncrociato(
        rigaCambio, tratta1, tratta2, riferimento, divisa, arrotonda.GetMode());
}

bool StoricoCambi::Cambio_Storico_TrovaRigaIncrociata(const RigaList &righe,
                                                      const QString &data,
                                                      const QString &riferimento,
                                                      const QString &divisa,
                                                      TipoRiga &rigaCambio,
                                                      const CArrotonda &arrotonda)
{
    if (riferimento.isEmpty() || divisa.isEmpty())
        return false;
    TipoRiga tratta1;
    TipoRiga tratta2;
    if (!Cambio_Storico_TrovaTramite(righe, data, riferimento, divisa, tratta1, tratta2))
        return false;
    return Cambio_CalcolaCambioIncrociato(
        rigaCambio, tratta1, tratta2, riferimento, divisa, arrotonda.GetMode());
}

namespace {

// The document's second currency, when there is no rate table.
bool RigaSecondaDivisa(const ImpostazioniCambi &dati, QString divisaMov, TipoRiga &riga)
{
    // Without a second currency the caller's row is not touched; past this point it is emptied
    // even if the currency does not match.
    if (!dati.conMultiDivisa)
        return false;
    riga = TipoRiga();
    // Upper case is applied to the movement's currency and not to dati.divisa2, so letters there
    // must already be capitals to match.
    divisaMov = divisaMov.toUpper();
    if (divisaMov != dati.divisa2)
        return false;
    riga.CampoDatiSetString(S::CD_CAMBI_FISSO, QStringLiteral("1"));
    riga.CampoDatiSetString(S::CD_CAMBI_DIVISARIF, dati.divisaBase);
    riga.CampoDatiSetString(S::CD_CAMBI_ID_SIGLA_DIVISA, dati.divisa2);
    riga.CampoDatiSetString(S::CD_CAMBI_MOLT, dati.divisa2Molt);
    // The settings hold one rate, which serves as current and as opening rate.
    riga.CampoDatiSetString(S::CD_CAMBI_CAMBIO, dati.divisa2Cambio);
    riga.CampoDatiSetString(S::CD_CAMBI_APER, dati.divisa2Cambio);
    return true;
}

} // namespace

namespace {

// The first two tries of the lookup against the basic currency in one pass:
// the row without reference, the identity of the basic currency, the direct
// and the inverse row. False when the cross rate is left to try.
bool TrovaRigaBase(const RigaList &righe,
                   const QString &data,
                   bool storico,
                   const QString &base,
                   const QString &divisa,
                   TipoRiga &trovata)
{
    if (divisa.isEmpty()) {
        RigaIdentita(divisa, trovata);
        return true;
    }
    static const QString vuoto;
    // The order of the pairs is their priority, used by index below. The first two share the
    // pointer to divisa, so TrovaCoppie compares that currency once per row.
    Coppia coppie[3] = {{&divisa, &vuoto}, {&divisa, &base}, {&base, &divisa}};
    // Without a basic currency, or for the basic currency itself, only the first pair counts.
    const bool conBase = !base.isEmpty() && base != divisa;
    TrovaCoppie(righe, data, storico, coppie, conBase ? 3 : 1);
    // A row without reference wins over the others, even over a direct row with a later date,
    // since dates are compared only within one pair.
    if (coppie[0].indice >= 0) {
        trovata = righe.At(coppie[0].indice);
        return true;
    }
    // Comes after the row without reference: if the table has such a row for the basic currency,
    // that one is used instead of the identity.
    if (base == divisa) {
        RigaIdentita(base, trovata);
        return true;
    }
    if (!conBase)
        return false;
    if (coppie[1].indice >= 0) {
        trovata = righe.At(coppie[1].indice);
        return true;
    }
    if (coppie[2].indice >= 0) {
        trovata = righe.At(coppie[2].indice);
        // The row found quotes the basic currency, so it is turned to have it as reference, as
        // TrovaInversa does.
        S::Cambio_OrientaRiga(base, trovata);
        return true;
    }
    return false;
}

} // namespace

bool StoricoCambi::Cambio_TrovaRiga(const ImpostazioniCambi &impostazioni,
                                    const KDTabDati *tabCambi,
                                    QString divisaMov,
                                    TipoRiga &laRigaCambio)
{
    // Without a table the settings are the only source; no cross rate is tried.
    if (tabCambi == nullptr)
        return RigaSecondaDivisa(impostazioni, divisaMov, laRigaCambio);
    const RigaList &righe = tabCambi->GetRighe();
    // The empty date in an exact search selects the undated rows. The cross rate, which scans the
    // table again for candidate bridges, is tried only when this fails.
    return TrovaRigaBase(righe, QString(), false, impostazioni.divisaBase, divisaMov, laRigaCambio)
           || Cambio_TrovaRigaIncrociata(righe,
                                         QString(),
                                         impostazioni.divisaBase,
                                         divisaMov,
                                         laRigaCambio,
                                         impostazioni.arrotondaDivisaBase);
}

bool StoricoCambi::Cambio_Storico_TrovaRiga(const ImpostazioniCambi &impostazioni,
                                            const KDTabDati *tabCambi,
                                            const QString &dataMov,
                                            QString divisaMov,
                                            TipoRiga &laRigaCambioStorico)
{
    // The date has no part here: the second currency's rate from the settings applies to all
    // dates.
    if (tabCambi == nullptr)
        return RigaSecondaDivisa(impostazioni, divisaMov, laRigaCambioStorico);
    const RigaList &righe = tabCambi->GetRighe();
    // Same order as Cambio_TrovaRiga with the historical rule: the row without reference,
    // identity, direct, inverse, then cross rate.
    return TrovaRigaBase(
               righe, dataMov, true, impostazioni.divisaBase, divisaMov, laRigaCambioStorico)
           || Cambio_Storico_TrovaRigaIncrociata(righe,
                                                 dataMov,
                                                 impostazioni.divisaBase,
                                                 divisaMov,
                                                 laRigaCambioStorico,
                                                 impostazioni.arrotondaDivisaBase);
}

const TipoRiga *StoricoCambi::Cambio_Storico_TrovaRigaInPosto(const ImpostazioniCambi &impostazioni,
                                                              const KDTabDati *tabCambi,
                                                              const QString &dataMov,
                                                              const QString &divisaMov,
                                                              std::optional<TipoRiga> &appoggio)
{
    // The rows TrovaRigaBase takes as they are stored: the one without
    // reference, then the direct one against the basic currency.
    if (tabCambi != nullptr && !divisaMov.isEmpty()) {
        // Rows found here are returned by address, without filling appoggio. The pointer holds
        // only as long as the table's rows do not change.
        const RigaList &righe = tabCambi->GetRighe();
        const QString &base = impostazioni.divisaBase;
        static const QString vuoto;
        Coppia coppie[2] = {{&divisaMov, &vuoto}, {&divisaMov, &base}};
        // For the basic currency itself the second pair is left out, so the road below can answer
        // with the identity row.
        const bool conBase = !base.isEmpty() && base != divisaMov;
        TrovaCoppie(righe, dataMov, true, coppie, conBase ? 2 : 1);
        if (coppie[0].indice >= 0)
            return &righe.At(coppie[0].indice);
        if (conBase && coppie[1].indice >= 0)
            return &righe.At(coppie[1].indice);
    }
    // Identity, inverse and cross rows have to be built or turned, so they need storage of their
    // own, supplied by the caller. The pointer returned then lives as long as appoggio keeps this
    // row.
    appoggio.emplace();
    // On failure nullptr is the answer to go by: appoggio holds a row all the same.
    if (!Cambio_Storico_TrovaRiga(impostazioni, tabCambi, dataMov, divisaMov, *appoggio))
        return nullptr;
    return &*appoggio;
}

bool StoricoCambi::Cambio_ConvertiInDivisaBase(const CArrotonda &arrotonda,
                                               const TipoRiga &riga,
                                               const QString &importo,
                                               QString &risultato)
{
    // A missing rate or multiplier field is read as empty text: the multiplier then counts as 1.
    return Cambio_ConvertiInDivisaBase(
        arrotonda, Val(riga, CD_CAMBI_CAMBIO), Val(riga, CD_CAMBI_MOLT), importo, risultato);
}

bool StoricoCambi::Cambio_ConvertiInDivisaBase(const CArrotonda &arrotonda,
                                               const QString &testoCambio,
                                               const QString &moltiplicatore,
                                               const QString &importo,
                                               QString &risultato)
{
    // The result is emptied before the inputs are read, so risultato must not be the same object
    // as the amount, the rate or the multiplier.
    risultato.clear();
    // An empty amount converts to an empty result and counts as success, whatever the rate.
    if (importo.isEmpty())
        return true;
    UltimaConversione &ultima = UltimaInDivisaBase();
    bool esito = false;
    // Three roads in order of cost: the last conversion remembered, integers, then decimals. They
    // must agree on the result, as the choice depends on the form of the texts and on what was
    // converted before.
    if (ultima.Trova(arrotonda, testoCambio, moltiplicatore, importo, risultato, esito))
        return esito;
    if (ConversioneIntera(arrotonda, testoCambio, moltiplicatore, importo, true, risultato)) {
        ultima.Metti(arrotonda, testoCambio, moltiplicatore, importo, risultato, true);
        return true;
    }
    bool positivo = false;
    CDecimal quoziente;
    esito = QuozienteCambio(testoCambio, moltiplicatore, positivo, quoziente);
    if (esito) {
        const CDecimal valore(importo);
        // At rate 250 and multiplier 100 the quotient is 2.5 and 500 becomes 200; with multiplier
        // -100 the same 500 becomes 1250.
        const CDecimal convertito = positivo ? valore / quoziente : valore * quoziente;
        risultato = convertito.GetAsQString(arrotonda);
    }
    // A failure is stored as well, so asking again for the same texts returns false without
    // parsing them.
    ultima.Metti(arrotonda, testoCambio, moltiplicatore, importo, risultato, esito);
    return esito;
}

bool StoricoCambi::Cambio_ConvertiDaDivisaBase(const CArrotonda &arrotonda,
                                               const TipoRiga &riga,
                                               const QString &importo,
                                               QString &risultato)
{
    return Cambio_ConvertiDaDivisaBase(
        arrotonda, Val(riga, CD_CAMBI_CAMBIO), Val(riga, CD_CAMBI_MOLT), importo, risultato);
}

bool StoricoCambi::Cambio_ConvertiDaDivisaBase(const CArrotonda &arrotonda,
                                               const QString &testoCambio,
                                               const QString &moltiplicatore,
                                               const QString &importo,
                                               QString &risultato)
{
    // As in the other direction, risultato must be a different object from the input texts.
    risultato.clear();
    if (importo.isEmpty())
        return true;
    UltimaConversione &ultima = UltimaDaDivisaBase();
    // Nothing below sets this to false: a rate that does not convert gives an empty result and
    // still returns true, so the empty text is what shows it.
    bool esito = true;
    if (ultima.Trova(arrotonda, testoCambio, moltiplicatore, importo, risultato, esito))
        return esito;
    if (ConversioneIntera(arrotonda, testoCambio, moltiplicatore, importo, false, risultato)) {
        ultima.Metti(arrotonda, testoCambio, moltiplicatore, importo, risultato, true);
        return true;
    }
    bool positivo = false;
    CDecimal quoziente;
    if (QuozienteCambio(testoCambio, moltiplicatore, positivo, quoziente)) {
        const CDecimal valore(importo);
        // The mirror of Cambio_ConvertiInDivisaBase: with quotient 2.5, 200 becomes 500 for a
        // positive multiplier, and 1250 becomes 500 for a negative one.
        const CDecimal convertito = positivo ? valore * quoziente : valore / quoziente;
        risultato = convertito.GetAsQString(arrotonda);
    }
    ultima.Metti(arrotonda, testoCambio, moltiplicatore, importo, risultato, esito);
    return esito;
}

bool StoricoCambi::Cambio_CalcolaCambio(const CArrotonda &arrotonda,
                                        const QString &moltiplicatore,
                                        QString &cambio,
                                        const QString &importoDivisa,
                                        const QString &importoBase)
{
    cambio.clear();
    const CDecimal divisa(importoDivisa);
    const CDecimal base(importoBase);
    // Each amount is a divisor for one sign of the multiplier. On failure cambio is left empty,
    // since it was cleared above.
    if (divisa.IsZero() || divisa.IsNaN() || base.IsZero() || base.IsNaN())
        return false;
    const CDecimal m = Moltiplicatore(moltiplicatore);
    // Solves the conversion for the rate: 500 foreign and 200 basic with multiplier 100 give 500 /
    // 200 x 100 = 250; 500 and 1250 with -100 give 1250 / 500 x 100 = 250.
    const CDecimal valore = m.GetSign() > 0 ? divisa / base * m : base / divisa * m.Abs();
    cambio = Testo12(valore, arrotonda.GetMode());
    return true;
}

bool StoricoCambi::Cambio_TriangolazioneEuro(
    int decimali, int modo, TipoRiga &riga, const QString &importo, QString &risultato)
{
    const QString euro = ContaTextCambi(ContaTextCambi::EURO_SIGLA).GetTextProgramma();
    const QString &tramite = Val(riga, CD_CAMBI_TRAMITE);
    // Concerns cross rows whose bridge is the euro. For others false is returned, with row and
    // result unchanged.
    if (tramite.isEmpty() || tramite != euro)
        return false;
    // A scratch row with just the fields the conversions read, so riga keeps its own rate until
    // the end.
    TipoRiga lavoro;
    lavoro.CampoDatiSetString(CD_CAMBI_MOLT, riga.CampoDatiGetString(CD_CAMBI_MOLT));
    lavoro.CampoDatiSetString(CD_CAMBI_CAMBIO, riga.CampoDatiGetString(CD_CAMBI_CAMBIO2));
    QString importoEuro;
    // The amount in euro is rounded to 3 decimals before the second step, and that rounding is
    // part of the result. The half-up compatibility mode is passed on; all other modes become
    // plain half up.
    const CArrotonda arrotondaEuro(3,
                                   modo == CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4
                                       ? CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4
                                       : CArrotonda::ARROT_HALF_UP);
    // First step, from the currency to the euro with the second leg's rate: 100 at 1.5 gives
    // 66.667.
    if (!Cambio_ConvertiInDivisaBase(arrotondaEuro, lavoro, importo, importoEuro))
        return false;
    // Second step, from the euro to the reference currency with the first leg's rate: 66.667 at 2
    // gives 133.33 with two decimals.
    lavoro.CampoDatiSetString(CD_CAMBI_CAMBIO, riga.CampoDatiGetString(CD_CAMBI_CAMBIO1));
    const CArrotonda arrotonda(decimali, modo);
    Cambio_ConvertiDaDivisaBase(arrotonda, lavoro, importoEuro, risultato);
    QString cambio;
    // The row's rate is worked out again from the two amounts, so that it fits the rounded result:
    // 100 / 133.33 gives 0.750018750469 with multiplier 1. If it cannot be worked out, the old
    // rate stays.
    if (Cambio_CalcolaCambio(
            arrotonda, riga.CampoDatiGetString(CD_CAMBI_MOLT), cambio, importo, risultato))
        riga.CampoDatiSetString(CD_CAMBI_CAMBIO, cambio);
    return true;
}

bool StoricoCambi::Cambio_VerificaRiga(const KDTabDati *tabella,
                                       int indiceRiga,
                                       const TipoRiga &riga,
                                       TipoCambiConta &risultato)
{
    // Comes first, so the result names this row and holds no earlier findings even when there is
    // no table.
    risultato.Init(indiceRiga);
    if (tabella == nullptr)
        return false;
    const RigaList &righe = tabella->GetRighe();
    const QString &data = Val(riga, CD_CAMBI_DATA);
    const QString &divisa = Val(riga, CD_CAMBI_ID_SIGLA_DIVISA);
    const QString &riferimento = Val(riga, CD_CAMBI_DIVISARIF);
    // A dated row needs an undated one for the same pair in the same direction; an inverse row
    // does not count.
    if (!data.isEmpty() && !divisa.isEmpty()) {
        const int apertura = TrovaCoppia(righe, QString(), riferimento, divisa);
        // The multipliers are compared as texts, so an empty one and "1" are reported as different
        // although they convert alike.
        if (apertura < 0)
            risultato.senzaCambioApertura = true;
        else if (Val(righe.At(apertura), CD_CAMBI_MOLT) != Val(riga, CD_CAMBI_MOLT))
            risultato.moltiplicatoreDiverso = true;
    }
    if (!divisa.isEmpty()) {
        // The row under check is expected to be in the table and is counted too, so a double shows
        // as two. Counting stops there.
        int uguali = 0;
        for (int i = 0; i < righe.Count() && uguali < 2; ++i) {
            const TipoRiga &altra = righe.At(i);
            if (Val(altra, CD_CAMBI_DATA) == data && Val(altra, CD_CAMBI_DIVISARIF) == riferimento
                && Val(altra, CD_CAMBI_ID_SIGLA_DIVISA) == divisa)
                ++uguali;
        }
        risultato.cambioDoppio = uguali >= 2;
    }
    // Errors take precedence over a double rate: a row with both gets 2. With no finding the state
    // stays as Init left it.
    if (risultato.senzaCambioApertura || risultato.moltiplicatoreDiverso)
        risultato.stato = 2;
    else if (risultato.cambioDoppio)
        risultato.stato = 1;
    // True means the check was carried out, not that the row passed; the findings are in
    // risultato.
    return true;
}

void StoricoCambi::Cambio_SegnalaErrori(KDTabDati *tabella, const TipoCambiConta &risultato)
{
    // Without a message manager nothing is reported. The double rate has no message here and shows
    // only in the state.
    MsgMgr *msg = ToolMgr::GetMsgMgr();
    if (msg == nullptr)
        return;
    // Naming the document lets the next check of the row clear them.
    KorCartella *documento = tabella ? tabella->GetDocumento() : nullptr;
    // Each message is attached to the cell at fault, here the date. It relies on the row number
    // given to Init in Cambio_VerificaRiga.
    if (risultato.senzaCambioApertura)
        msg->AggiungiMsgCella(CambiMsg(CambiMsg::errCambioAperturaNonTrovato),
                              QString(),
                              documento,
                              tabella,
                              risultato.riga,
                              CD_CAMBI_DATA,
                              3);
    if (risultato.moltiplicatoreDiverso)
        msg->AggiungiMsgCella(CambiMsg(CambiMsg::errCambioStoricoConMoltDiverso),
                              QString(),
                              documento,
                              tabella,
                              risultato.riga,
                              CD_CAMBI_MOLT,
                              3);
}

bool StoricoCambi::Cambio_TrovaDecimali(const RigaList &righe,
                                        const QString &divisa,
                                        QString &decimali)
{
    if (divisa.isEmpty())
        return false;
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        // The decimals are read from the first undated row that quotes the currency. True is
        // returned even if that field is empty, so an empty text may come back as found.
        if (Val(riga, CD_CAMBI_DATA).isEmpty() && Val(riga, CD_CAMBI_ID_SIGLA_DIVISA) == divisa) {
            decimali = riga.CampoDatiGetString(CD_CAMBI_DECIMALI);
            return true;
        }
    }
    return false;
}

QString StoricoCambi::Cambio_NomeFileDivise()
{
    // The name is appended as it is, with no separator added in between.
    return Pr2App::GetPath(Pr2App::PATH_ESEMPI) + QStringLiteral("exchange.ac2");
}

bool StoricoCambi::Cambio_LeggiFileDivise(RigaList &righe, bool mostraMessaggio)
{
    // Emptied before anything can fail, so after a false return the list holds no old rows.
    righe.ClearRighe();
    const QString nomeFile = Cambio_NomeFileDivise();
    KorCartMgr *mgr = ToolMgr::GetCartMgr();
    KorCartella *cartella = nullptr;
    // The file is looked for first, so a missing one never reaches the reader and ends in the
    // common message below.
    if (mgr != nullptr && QFileInfo::exists(nomeFile))
        cartella = mgr->LeggiDaFile(nomeFile, QString(), false, false, false, false, false);
    if (cartella != nullptr) {
        // The cast gives null when the document belongs to another application, which is then
        // handled like a missing file.
        auto *storico = qobject_cast<StoricoCambi *>(cartella->GetApplicazione());
        if (storico != nullptr && storico->GetTabellaCambi() != nullptr) {
            // A reference into the document just read. The rows must be appended to the caller's
            // list before the document is released.
            const RigaList &lette = storico->GetTabellaCambi()->GetRighe();
            for (int i = 0; i < lette.Count(); ++i)
                righe.AppendRiga(lette.At(i), false);
            mgr->RilasciaCartella(cartella, false);
            return true;
        }
    }
    // One message covers all causes: no manager, no file, another kind of document or no rate
    // table.
    if (mostraMessaggio) {
        if (MsgMgr *msg = ToolMgr::GetMsgMgr())
            msg->AggiungiMsgCartella(CambiMsg(CambiMsg::MANCA_FILECAMBI));
    }
    // Releases a document that was read but could not be used; the successful path has done its
    // own release and returned. A document implies a manager, so mgr is not null here.
    if (cartella != nullptr)
        mgr->RilasciaCartella(cartella, false);
    return false;
}

bool StoricoCambi::Cambio_ListaDivise(const RigaList &righe, ListaContCampo &scelte)
{
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        const QString &divisa = Val(riga, CD_CAMBI_ID_SIGLA_DIVISA);
        // A currency already in the list is skipped, so the first row that quotes it supplies the
        // description. Entries the caller had put in scelte count too, as the list is not cleared.
        if (divisa.isEmpty() || scelte.TrovaIndice(1, divisa) >= 0)
            continue;
        ContCampo scelta;
        // Field 1 holds the code and is what the search for doubles reads; field 3 joins code and
        // description; field 4 repeats the code as sort key.
        scelta.SetValore(1, divisa);
        scelta.SetValore(3, divisa + QLatin1Char(' ') + riga.CampoDatiGetString(CD_CAMBI_DES));
        scelta.SetValore(4, divisa);
        scelte.Aggiungi(scelta);
    }
    // One row without reference currency is enough to offer an empty choice as well.
    bool senzaRiferimento = false;
    for (int i = 0; i < righe.Count() && !senzaRiferimento; ++i)
        senzaRiferimento = Val(righe.At(i), CD_CAMBI_DIVISARIF).isEmpty();
    if (senzaRiferimento) {
        // Looks for an entry without field 1, so that filling the same list again does not add a
        // second empty choice.
        bool vuota = false;
        for (int i = 0; i < scelte.Count() && !vuota; ++i)
            vuota = !scelte.At(i).HasValore(1);
        if (!vuota)
            scelte.Aggiungi(ContCampo());
    }
    StruCampiChiaviSort chiavi;
    // Sorts by the code in field 4, rising and as text. It must come last, since entries are
    // appended in table order.
    chiavi.campoChiave[0] = 4;
    chiavi.ascendente[0] = true;
    chiavi.stringNumeric[0] = false;
    scelte.Sort(chiavi);
    return true;
}

QStringList StoricoCambi::Cambio_ListaDate(const RigaList &righe, const QString &divisa)
{
    // The set drops repeated dates and keeps them in rising text order, so the list needs no
    // sorting afterwards.
    std::set<QString> date;
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        const QString &data = Val(riga, CD_CAMBI_DATA);
        // Undated rows are left out, and the currency may stand on either side of the pair.
        if (!data.isEmpty()
            && (Val(riga, CD_CAMBI_ID_SIGLA_DIVISA) == divisa
                || Val(riga, CD_CAMBI_DIVISARIF) == divisa))
            date.insert(data);
    }
    QStringList lista;
    for (const QString &data : date)
        lista.append(data);
    return lista;
}
