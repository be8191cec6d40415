#include "system/chiavisorttesto.h"

#include "system/cstringtesto.h"

#include <QHash>
#include <QLocale>
#include <QStringView>

#include <algorithm>
#include <cstring>
#include <unicode/ucol.h>

namespace {

// Byte order with the shorter of two equal prefixes first.
int ConfrontaByte(const char *a, size_t na, const char *b, size_t nb)
{
    const int r = std::memcmp(a, b, std::min(na, nb));
    if (r != 0)
        return r < 0 ? -1 : 1;
    return na < nb ? -1 : (na > nb ? 1 : 0);
}

// Runs remembered for their keys: up to this length and this many, and the
// number of searches after which too few found runs stop the search.
constexpr int kRunMassima = 32;
constexpr size_t kRunRicordate = 1u << 16;
constexpr int kProvaRun = 4096;

int ConfrontaByte(const char *a, size_t na, const std::string &b)
{
    return ConfrontaByte(a, na, b.data(), b.size());
}

} // namespace

// The collation of QString::localeAwareCompare for the default locale: the same
// collator and attributes, or code-unit order under the C locale.
struct ChiaviSortTesto::Collatore
{
    Collatore(const QLocale &locale, bool caseSensitive);
    ~Collatore();
    Collatore(const Collatore &) = delete;
    Collatore &operator=(const Collatore &) = delete;

    // Appends the key of the text, without the terminating zero byte.
    void Chiave(const QChar *testo, int lunghezza, std::string &out) const;
    bool TraLeCifre(const char *chiave, size_t lunghezza) const
    {
        return ConfrontaByte(chiave, lunghezza, cifraMin) >= 0
               && ConfrontaByte(chiave, lunghezza, cifraMax) <= 0;
    }

    QString nome;
    bool caseSensitive;
    UCollator *collator = nullptr;
    // Lowest and highest key of a single digit character.
    std::string cifraMin;
    std::string cifraMax;
    // Keys of the single ASCII characters but the digits.
    std::string ascii[128];
    bool asciiTraLeCifre[128] = {};
};

ChiaviSortTesto::Collatore::Collatore(const QLocale &locale, bool maiuscole)
    : nome(locale.bcp47Name())
    , caseSensitive(maiuscole)
{
    if (locale.language() != QLocale::C) {
        UErrorCode stato = U_ZERO_ERROR;
        const QByteArray icu =
            locale.bcp47Name().replace(QLatin1Char('-'), QLatin1Char('_')).toLatin1();
        collator = ucol_open(icu.constData(), &stato);
        if (U_FAILURE(stato)) {
            collator = nullptr;
        } else {
            ucol_setAttribute(collator, UCOL_NORMALIZATION_MODE, UCOL_ON, &stato);
            ucol_setAttribute(collator, UCOL_STRENGTH, UCOL_DEFAULT_STRENGTH, &stato);
            ucol_setAttribute(collator, UCOL_NUMERIC_COLLATION, UCOL_OFF, &stato);
            ucol_setAttribute(collator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &stato);
        }
    }

    std::string chiave;
    bool prima = true;
    for (uint u = 0; u <= 0xFFFF; ++u) {
        const QChar cifra(u);
        if (!cifra.isDigit())
            continue;
        chiave.clear();
        Chiave(&cifra, 1, chiave);
        if (prima || ConfrontaByte(chiave.data(), chiave.size(), cifraMin) < 0)
            cifraMin = chiave;
        if (prima || ConfrontaByte(chiave.data(), chiave.size(), cifraMax) > 0)
            cifraMax = chiave;
        prima = false;
    }
    for (ushort u = 0; u < 128; ++u) {
        const QChar c(u);
        if (c.isDigit())
            continue;
        if (caseSensitive) {
            Chiave(&c, 1, ascii[u]);
        } else {
            const QString alto = QString(c).toUpper();
            Chiave(alto.constData(), alto.size(), ascii[u]);
        }
        asciiTraLeCifre[u] = TraLeCifre(ascii[u].data(), ascii[u].size());
    }
}

ChiaviSortTesto::Collatore::~Collatore()
{
    if (collator)
        ucol_close(collator);
}

void ChiaviSortTesto::Collatore::Chiave(const QChar *testo, int lunghezza, std::string &out) const
{
    const size_t inizio = out.size();
    if (!collator) {
        // Three non-zero bytes per code unit keep the code-unit order.
        out.resize(inizio + 3 * size_t(lunghezza));
        char *p = &out[inizio];
        for (int i = 0; i < lunghezza; ++i) {
            const ushort u = testo[i].unicode();
            *p++ = char((u >> 14) + 1);
            *p++ = char(((u >> 7) & 0x7F) + 1);
            *p++ = char((u & 0x7F) + 1);
        }
        return;
    }
    const UChar *sorgente = reinterpret_cast<const UChar *>(testo);
    int spazio = 24 + 4 * lunghezza;
    out.resize(inizio + size_t(spazio));
    int scritti = ucol_getSortKey(
        collator, sorgente, lunghezza, reinterpret_cast<uint8_t *>(&out[inizio]), spazio);
    if (scritti > spazio) {
        spazio = scritti;
        out.resize(inizio + size_t(spazio));
        scritti = ucol_getSortKey(
            collator, sorgente, lunghezza, reinterpret_cast<uint8_t *>(&out[inizio]), spazio);
    }
    // The count includes the terminating zero byte.
    out.resize(inizio + size_t(std::max(scritti - 1, 0)));
}

namespace {

// One collator state per thread, locale and case mode, made again when the
// default locale changes.
std::shared_ptr<ChiaviSortTesto::Collatore> CollatoreCorrente(bool caseSensitive)
{
    thread_local std::shared_ptr<ChiaviSortTesto::Collatore> cache[2];
    std::shared_ptr<ChiaviSortTesto::Collatore> &c = cache[caseSensitive ? 1 : 0];
    const QLocale locale;
    if (!c || c->nome != locale.bcp47Name())
        c = std::make_shared<ChiaviSortTesto::Collatore>(locale, caseSensitive);
    return c;
}

} // namespace

ChiaviSortTesto::ChiaviSortTesto(bool caseSensitive)
    : m_collatore(CollatoreCorrente(caseSensitive))
    , m_caseSensitive(caseSensitive)
{}

ChiaviSortTesto::~ChiaviSortTesto() = default;

void ChiaviSortTesto::Reserve(int testi)
{
    m_voci.reserve(size_t(testi));
    m_testi.reserve(size_t(testi));
    m_byte.reserve(size_t(testi) * 32);
}

int ChiaviSortTesto::Aggiungi(const QString &testo)
{
    Voce voce;
    voce.inizio = m_byte.size();
    // Remembered runs point into the kept copy of the text.
    m_testi.push_back(testo);
    const QChar *t = m_testi.back().constData();
    const int n = testo.size();
    int i = 0;
    while (i < n) {
        int fine = i + 1;
        if (t[i].isDigit()) {
            while (fine < n && t[fine].isDigit())
                ++fine;
            AggiungiRunCifre(t + i, fine - i);
        } else {
            if (t[i].isLetter()) {
                while (fine < n && t[fine].isLetter())
                    ++fine;
            }
            if (!AggiungiRunCollato(t + i, fine - i))
                voce.testo = true;
        }
        i = fine;
    }
    voce.lunghezza = int(m_byte.size() - voce.inizio);
    m_voci.push_back(voce);
    return int(m_voci.size()) - 1;
}

int ChiaviSortTesto::Confronta(int a, int b) const
{
    const Voce &x = m_voci[size_t(a)];
    const Voce &y = m_voci[size_t(b)];
    if (x.testo || y.testo) {
        const int r = CStringTesto::compareStringAlphaNumeric(
            m_testi[size_t(a)], m_testi[size_t(b)], m_caseSensitive);
        return r < 0 ? -1 : (r > 0 ? 1 : 0);
    }
    return ConfrontaByte(m_byte.data() + x.inizio,
                         size_t(x.lunghezza),
                         m_byte.data() + y.inizio,
                         size_t(y.lunghezza));
}

int ChiaviSortTesto::Ranghi(bool ascendente, std::vector<int> &ranghi) const
{
    const size_t n = m_voci.size();
    ranghi.assign(n, 0);
    if (n == 0)
        return 0;
    const bool soloByte =
        std::none_of(m_voci.cbegin(), m_voci.cend(), [](const Voce &v) { return v.testo; });
    // Texts of one column often share a long start: the keys are sorted by the
    // eight bytes after the prefix common to all of them, then by the whole key.
    size_t comune = 0;
    if (soloByte) {
        const char *primo = m_byte.data() + m_voci[0].inizio;
        comune = size_t(m_voci[0].lunghezza);
        for (size_t i = 1; i < n && comune > 0; ++i) {
            const char *altro = m_byte.data() + m_voci[i].inizio;
            const size_t limite = std::min(comune, size_t(m_voci[i].lunghezza));
            size_t k = 0;
            while (k < limite && primo[k] == altro[k])
                ++k;
            comune = k;
        }
    }
    struct Elemento
    {
        quint64 prefisso;
        int indice;
    };
    std::vector<Elemento> elementi(n);
    for (size_t i = 0; i < n; ++i) {
        quint64 prefisso = 0;
        if (soloByte) {
            const unsigned char *p =
                reinterpret_cast<const unsigned char *>(m_byte.data() + m_voci[i].inizio);
            const size_t fine = std::min(size_t(m_voci[i].lunghezza), comune + 8);
            // Missing bytes read as zero, below every byte a longer key can have there.
            for (size_t k = comune; k < comune + 8; ++k)
                prefisso = (prefisso << 8) | (k < fine ? p[k] : 0u);
        }
        elementi[i] = Elemento{prefisso, int(i)};
    }
    auto confronta = [this](const Elemento &a, const Elemento &b) {
        if (a.prefisso != b.prefisso)
            return a.prefisso < b.prefisso ? -1 : 1;
        return Confronta(a.indice, b.indice);
    };
    std::sort(elementi.begin(), elementi.end(), [&](const Elemento &a, const Elemento &b) {
        const int r = confronta(a, b);
        return ascendente ? r < 0 : r > 0;
    });
    int rango = 0;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && confronta(elementi[i - 1], elementi[i]) != 0)
            ++rango;
        ranghi[size_t(elementi[i].indice)] = rango;
    }
    return rango + 1;
}

// A digit run sorts against any other run as its first digit does: the lowest
// digit key places it, since every other run collates wholly below or above
// the digits. Among digit runs the value decides: the length without leading
// zeros, then the digits. The zero byte ends the run.
void ChiaviSortTesto::AggiungiRunCifre(const QChar *cifre, int lunghezza)
{
    int inizio = 0;
    while (inizio < lunghezza - 1 && cifre[inizio].digitValue() == 0)
        ++inizio;
    const int cifreValore = lunghezza - inizio;
    m_byte.append(m_collatore->cifraMin);
    if (cifreValore <= 250) {
        m_byte.push_back(char(cifreValore + 1));
    } else {
        // Longer runs: a marker above every short length, then four base-255 digits.
        m_byte.push_back(char(0xFD));
        uint resto = uint(cifreValore);
        char gruppi[4];
        for (int k = 3; k >= 0; --k) {
            gruppi[k] = char(resto % 255 + 1);
            resto /= 255;
        }
        m_byte.append(gruppi, 4);
    }
    for (int i = inizio; i < lunghezza; ++i)
        m_byte.push_back(char(cifre[i].digitValue() + 1));
    m_byte.push_back('\0');
}

bool ChiaviSortTesto::AggiungiRunCollato(const QChar *testo, int lunghezza)
{
    const ushort primo = testo[0].unicode();
    if (lunghezza == 1 && primo < 128) {
        m_byte.append(m_collatore->ascii[primo]);
        m_byte.push_back('\0');
        return !m_collatore->asciiTraLeCifre[primo];
    }
    // Words repeat across the rows of a table: a run met before copies its key.
    const bool cerca = m_cercaRun && lunghezza <= kRunMassima;
    uint hash = 0;
    if (cerca) {
        hash = qHash(QStringView(testo, lunghezza));
        ++m_ricercheRun;
        if (const Run *run = TrovaRun(hash, testo, lunghezza)) {
            ++m_runTrovate;
            const size_t inizio = m_byte.size();
            m_byte.resize(inizio + size_t(run->lunghezzaChiave) + 1);
            std::memcpy(&m_byte[inizio], m_byte.data() + run->chiave, size_t(run->lunghezzaChiave));
            m_byte.back() = '\0';
            return !run->traLeCifre;
        }
        // Texts of words that never repeat stop the search.
        if (m_ricercheRun == kProvaRun && m_runTrovate < kProvaRun / 8)
            m_cercaRun = false;
    }
    const size_t inizio = m_byte.size();
    const bool fuori = Collata(testo, lunghezza);
    if (cerca && m_run.size() < kRunRicordate) {
        Run run;
        run.hash = hash;
        run.testo = testo;
        run.lunghezza = lunghezza;
        run.chiave = inizio;
        run.lunghezzaChiave = int(m_byte.size() - inizio);
        run.traLeCifre = !fuori;
        RicordaRun(run);
    }
    m_byte.push_back('\0');
    return fuori;
}

// Appends the run's key without the zero byte; false when it collates among the digits.
bool ChiaviSortTesto::Collata(const QChar *testo, int lunghezza)
{
    const size_t inizio = m_byte.size();
    if (m_caseSensitive) {
        m_collatore->Chiave(testo, lunghezza, m_byte);
    } else {
        const QString alto = QString(testo, lunghezza).toUpper();
        m_collatore->Chiave(alto.constData(), alto.size(), m_byte);
    }
    return !m_collatore->TraLeCifre(m_byte.data() + inizio, m_byte.size() - inizio);
}

const ChiaviSortTesto::Run *
ChiaviSortTesto::TrovaRun(uint hash, const QChar *testo, int lunghezza) const
{
    if (m_slotRun.empty())
        return nullptr;
    const size_t maschera = m_slotRun.size() - 1;
    for (size_t i = hash & maschera;; i = (i + 1) & maschera) {
        const int indice = m_slotRun[i];
        if (indice < 0)
            return nullptr;
        const Run &run = m_run[size_t(indice)];
        if (run.hash == hash && run.lunghezza == lunghezza
            && std::memcmp(run.testo, testo, sizeof(QChar) * size_t(lunghezza)) == 0)
            return &run;
    }
}

void ChiaviSortTesto::RicordaRun(const Run &run)
{
    // The table stays at most half full.
    if ((m_run.size() + 1) * 2 > m_slotRun.size()) {
        m_slotRun.assign(std::max<size_t>(1024, m_slotRun.size() * 2), -1);
        const size_t maschera = m_slotRun.size() - 1;
        for (size_t r = 0; r < m_run.size(); ++r) {
            size_t i = m_run[r].hash & maschera;
            while (m_slotRun[i] >= 0)
                i = (i + 1) & maschera;
            m_slotRun[i] = int(r);
        }
    }
    const size_t maschera = m_slotRun.size() - 1;
    size_t i = run.hash & maschera;
    while (m_slotRun[i] >= 0)
        i = (i + 1) & maschera;
    m_slotRun[i] = int(m_run.size());
    m_run.push_back(run);
}
