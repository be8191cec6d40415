#include "korapp/contbase/sommeregistrazioni.h"

#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "system/stradeprecedenti.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

constexpr int kMaxCifre = SommaImporti::kMaxCifre;
constexpr int kMaxDecimali = 8;

// The decimals the rule rounds to, as the decimal arithmetic counts them.
int DecimaliEffettivi(const CArrotonda &arrotonda)
{
    const int d = arrotonda.GetDecimals();
    return d >= 1 && d < 34 ? d : 0;
}

// "-123.45" as units of 10^-decimali; false for any other form, for more
// decimals than that or for too many digits.
bool LeggiUnita(const QString &testo, int decimali, qint64 &unita)
{
    const QChar *c = testo.constData();
    const int n = testo.size();
    int i = 0;
    bool negativo = false;
    if (i < n && c[i] == QLatin1Char('-')) {
        negativo = true;
        ++i;
    }
    qint64 valore = 0;
    int cifre = 0;
    int cifreDecimali = 0;
    bool punto = false;
    for (; i < n; ++i) {
        const ushort u = c[i].unicode();
        if (u >= '0' && u <= '9') {
            if (++cifre > kMaxCifre)
                return false;
            valore = valore * 10 + (u - '0');
            if (punto && ++cifreDecimali > decimali)
                return false;
        } else if (u == '.' && !punto) {
            punto = true;
        } else {
            return false;
        }
    }
    if (cifre == 0)
        return n == 0;
    for (int k = cifreDecimali; k < decimali; ++k) {
        if (++cifre > kMaxCifre)
            return false;
        valore *= 10;
    }
    unita = negativo ? -valore : valore;
    return true;
}

} // namespace

SommeRegistrazioni::Somma &
SommeRegistrazioni::Trova(KDTabDati *tabella, int riga, int ncd, const CArrotonda &arrotonda)
{
    size_t t = 0;
    while (t < m_tabelle.size() && m_tabelle[t] != tabella)
        ++t;
    if (t == m_tabelle.size())
        m_tabelle.push_back(tabella);
    const quint64 chiave = (quint64(t) << 56) | (quint64(quint32(riga)) << 16) | quint64(ncd);
    const auto trovata = m_indice.find(chiave);
    if (trovata != m_indice.end()) {
        Somma &somma = m_somme[trovata->second];
        // Another rule on the same cell: the decimal arithmetic rounds by each.
        if (somma.arrotonda != arrotonda) {
            if (somma.intera)
                InDecimale(somma);
            somma.arrotonda = arrotonda;
        }
        return somma;
    }
    m_indice.emplace(chiave, m_somme.size());
    Somma somma;
    somma.tabella = tabella;
    somma.riga = riga;
    somma.ncd = ncd;
    somma.arrotonda = arrotonda;
    somma.decimali = DecimaliEffettivi(arrotonda);
    const QString &attuale = tabella->GetRighe().At(riga).CampoDatiGetRef(ncd);
    somma.intera =
        somma.decimali <= kMaxDecimali && LeggiUnita(attuale, somma.decimali, somma.unita);
    if (!somma.intera)
        somma.valore = CDecimal(attuale);
    m_somme.push_back(std::move(somma));
    return m_somme.back();
}

void SommeRegistrazioni::InDecimale(Somma &somma)
{
    somma.valore = CDecimal::DaUnita(somma.unita, somma.decimali);
    somma.intera = false;
}

void SommeRegistrazioni::Registra(KDTabDati *tabella,
                                  int riga,
                                  int ncd,
                                  const QString &importo,
                                  const CArrotonda &arrotonda,
                                  int operazione)
{
    if (tabella == nullptr || !tabella->GetRighe().IsIndiceValido(riga))
        return;
    Somma &somma = Trova(tabella, riga, ncd, arrotonda);
    ++somma.registrazioni;
    somma.ultima = ++m_ordine;
    if (somma.intera) {
        qint64 unita = 0;
        bool letto = false;
        if (!StradePrecedenti::attive && somma.decimali == m_ultimiDecimali
            && importo.constData() == m_ultimoImporto.constData()
            && importo.size() == m_ultimoImporto.size()) {
            letto = m_ultimoLetto;
            unita = m_ultimeUnita;
        } else {
            letto = LeggiUnita(importo, somma.decimali, unita);
            m_ultimoImporto = importo;
            m_ultimiDecimali = somma.decimali;
            m_ultimoLetto = letto;
            m_ultimeUnita = unita;
        }
        if (letto) {
            qint64 risultato = 0;
            const bool traboccato = operazione == kSomma
                                        ? __builtin_add_overflow(somma.unita, unita, &risultato)
                                        : __builtin_sub_overflow(somma.unita, unita, &risultato);
            if (!traboccato && SommaImporti::EntroCifre(risultato)) {
                somma.unita = risultato;
                return;
            }
        }
        InDecimale(somma);
    }
    const CDecimal valore(importo);
    if (operazione == kSomma)
        somma.valore += valore;
    else
        somma.valore -= valore;
    somma.valore = somma.valore.Arrotonda(arrotonda);
    // The stepwise road stores such a result as the empty text.
    if (somma.valore.IsNaN() || somma.valore.IsInfinite())
        somma.valore = CDecimal();
}

void SommeRegistrazioni::RegistraDecimale(CDecimal &destinazione,
                                          const QString &importo,
                                          int operazione)
{
    auto voce = std::find_if(m_decimali.begin(), m_decimali.end(), [&destinazione](const auto &v) {
        return v.first == &destinazione;
    });
    if (voce == m_decimali.end())
        voce = m_decimali.emplace(m_decimali.end(), &destinazione, SommaImporti(destinazione));
    if (operazione == kSomma)
        voce->second.Aggiungi(importo);
    else
        voce->second.Sottrai(importo);
}

std::vector<SommeRegistrazioni::RigaRegistrata>
SommeRegistrazioni::RigheRegistrate(const KDTabDati *tabella) const
{
    std::unordered_map<int, size_t> indice;
    std::vector<RigaRegistrata> righe;
    for (const Somma &somma : m_somme) {
        if (somma.tabella != tabella)
            continue;
        const auto [voce, nuova] = indice.emplace(somma.riga, righe.size());
        if (nuova)
            righe.push_back(RigaRegistrata{somma.riga, 0, 0});
        RigaRegistrata &riga = righe[voce->second];
        riga.registrazioni += somma.registrazioni;
        riga.ultima = std::max(riga.ultima, somma.ultima);
    }
    std::sort(righe.begin(), righe.end(), [](const RigaRegistrata &a, const RigaRegistrata &b) {
        return a.ultima < b.ultima;
    });
    return righe;
}

void SommeRegistrazioni::Scrivi()
{
    for (const auto &[destinazione, somma] : m_decimali)
        *destinazione = somma.Valore();
    m_decimali.clear();
    std::set<std::pair<KDTabDati *, int>> colonne;
    for (const Somma &somma : m_somme) {
        const CDecimal valore =
            somma.intera ? CDecimal::DaUnita(somma.unita, somma.decimali) : somma.valore;
        RigaList &righe = somma.tabella->GetRigaList(RigaList::IdListaBase);
        if (!righe.IsIndiceValido(somma.riga))
            continue;
        righe.At(somma.riga).CampoDatiSetString(somma.ncd, valore.GetAsQString(somma.arrotonda));
        colonne.emplace(somma.tabella, somma.ncd);
    }
    for (const auto &[tabella, ncd] : colonne) {
        tabella->SetModificatoCampo(ncd);
        tabella->NotifyViewColumnDataChanged(ncd);
    }
    m_somme.clear();
    m_indice.clear();
    m_tabelle.clear();
    m_ordine = 0;
}
