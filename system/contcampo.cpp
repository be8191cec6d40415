#include "system/contcampo.h"

#include "platform/memoriafinoauscita.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"
#include "system/cstringtesto.h"
#include "system/stradeprecedenti.h"
#include "system/xmlserialiser.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNode>
#include <QMutex>
#include <QSet>
#include <QVarLengthArray>
#include <QtMath>

#include <algorithm>
#include <cstdlib>
#include <cstring>

ContCampo ContCampo::SuBase(const ContCampo &altra)
{
    ContCampo campi;
    campi.m_posizione = altra.m_posizione;
    if (altra.m_base.isEmpty())
        campi.m_base = altra.m_voci;
    else if (altra.m_voci.isEmpty())
        campi.m_base = altra.m_base;
    else
        campi.m_base = altra.StratoUnito();
    return campi;
}

VociCampo ContCampo::StratoUnito() const
{
    Q_ASSERT(!m_base.isEmpty());
    const VociCampo *sotto = m_base.Sotto();
    const VociCampo &giu = sotto ? *sotto : m_base;
    const VociCampo *strati[2] = {&m_voci, &m_base};
    const int numero = sotto ? 2 : 1;
    QVarLengthArray<quint16, 64> colonne;
    QVarLengthArray<const QString *, 64> testi;
    // The upper layers merged, their null texts kept where they hide an
    // entry below.
    VociCampo::const_iterator posti[2];
    VociCampo::const_iterator fini[2];
    for (int k = 0; k < numero; ++k) {
        posti[k] = strati[k]->cbegin();
        fini[k] = strati[k]->cend();
    }
    for (;;) {
        int colonna = ColonnaMax + 1;
        for (int k = 0; k < numero; ++k) {
            if (posti[k] != fini[k])
                colonna = std::min(colonna, posti[k].Colonna());
        }
        if (colonna > ColonnaMax)
            break;
        const QString *testo = nullptr;
        for (int k = 0; k < numero; ++k) {
            if (posti[k] == fini[k] || posti[k].Colonna() != colonna)
                continue;
            if (!testo)
                testo = &posti[k].Testo();
            ++posti[k];
        }
        if (testo->isNull() && giu.Cerca(colonna) < 0)
            continue;
        colonne.append(quint16(colonna));
        testi.append(testo);
    }
    if (colonne.isEmpty())
        return giu;
    return VociCampo::StrettaSu(giu, colonne.constData(), testi.constData(), colonne.size());
}

void ContCampo::CompattaSuBase()
{
    if (m_base.isEmpty()) {
        Compatta();
        return;
    }
    if (m_voci.isEmpty())
        return;
    VociCampo unito = StratoUnito();
    m_voci = VociCampo();
    m_base = std::move(unito);
}

namespace {

// Calls aggiungi(colonna, testo) for the entries of the layers, the first
// over the others, in column order: the first layer holding a column gives
// its entry, which a null text in any but the last layer hides.
template<typename Aggiungi>
void PercorriStrati(const VociCampo *const *strati, int numero, const Aggiungi &aggiungi)
{
    VociCampo::const_iterator posti[3];
    VociCampo::const_iterator fini[3];
    Q_ASSERT(numero <= 3);
    for (int k = 0; k < numero; ++k) {
        posti[k] = strati[k]->cbegin();
        fini[k] = strati[k]->cend();
    }
    for (;;) {
        int colonna = ContCampo::ColonnaMax + 1;
        for (int k = 0; k < numero; ++k) {
            if (posti[k] != fini[k])
                colonna = std::min(colonna, posti[k].Colonna());
        }
        if (colonna > ContCampo::ColonnaMax)
            return;
        const QString *testo = nullptr;
        bool nascosto = false;
        for (int k = 0; k < numero; ++k) {
            if (posti[k] == fini[k] || posti[k].Colonna() != colonna)
                continue;
            if (!testo && !nascosto) {
                testo = &posti[k].Testo();
                nascosto = k + 1 < numero && testo->isNull();
            }
            ++posti[k];
        }
        if (!nascosto)
            aggiungi(colonna, *testo);
    }
}

} // namespace

void ContCampo::Appiattisci() const
{
    if (m_base.isEmpty())
        return;
    const VociCampo *sotto = m_base.Sotto();
    if (m_voci.isEmpty() && !sotto) {
        m_voci = std::move(m_base);
        m_base = VociCampo();
        return;
    }
    const VociCampo *strati[3] = {&m_voci, &m_base, sotto};
    const int numero = sotto ? 3 : 2;
    int capacita = 0;
    for (int k = 0; k < numero; ++k)
        capacita += strati[k]->size();
    VociCampo unite = VociCampo::ConCapacita(capacita);
    PercorriStrati(strati, numero, [&unite](int colonna, const QString &testo) {
        unite.AggiungiInFondo(colonna, testo);
    });
    // No entry left: an empty map of its own.
    if (unite.isEmpty())
        unite = VociCampo();
    m_voci = std::move(unite);
    m_base = VociCampo();
}

const QString &ContCampo::TestoSotto(int colonna) const
{
    if (const VociCampo *sotto = m_base.Sotto()) {
        const int indice = sotto->Cerca(colonna);
        if (indice >= 0)
            return sotto->Testo(indice);
    }
    return TestoVuoto();
}

bool ContCampo::RestaQualcosa() const
{
    // Each entry over the lowest layer hides at most one of its entries.
    const VociCampo *sotto = m_base.Sotto();
    const int giu = sotto ? sotto->size() : m_base.size();
    const int sopra = m_voci.size() + (sotto ? m_base.size() : 0);
    return giu > sopra;
}

const QString *ContCampo::InBase(int colonna) const
{
    const int indice = m_base.Cerca(colonna);
    const VociCampo *sotto = m_base.Sotto();
    if (indice >= 0) {
        const QString &testo = m_base.Testo(indice);
        return sotto && testo.isNull() ? nullptr : &testo;
    }
    if (sotto) {
        const int giu = sotto->Cerca(colonna);
        if (giu >= 0)
            return &sotto->Testo(giu);
    }
    return nullptr;
}

int ContCampo::Count() const
{
    if (m_base.isEmpty())
        return m_voci.size();
    if (const VociCampo *sotto = m_base.Sotto()) {
        // Counted as the merge would leave them.
        const VociCampo *strati[3] = {&m_voci, &m_base, sotto};
        int conteggio = 0;
        PercorriStrati(strati, 3, [&conteggio](int, const QString &) { ++conteggio; });
        return conteggio;
    }
    int conteggio = m_base.size();
    for (const Voce &voce : m_voci) {
        if (m_base.Cerca(voce.colonna) < 0)
            ++conteggio;
        else if (voce.testo.isNull())
            --conteggio;
    }
    return conteggio;
}

int ContCampo::IndiceDi(int colonna) const
{
    return m_voci.Cerca(colonna);
}

// In line in its callers, the setters of each field the recalculation writes.
Q_ALWAYS_INLINE bool ContCampo::Memorizza(int colonna, const QString &testo)
{
    // Rows are mostly filled in ascending column order: append without searching.
    if (m_voci.isEmpty() || m_voci.Colonna(m_voci.size() - 1) < colonna) {
        m_voci.Aggiungi(colonna, testo);
        return true;
    }
    // The slots find a stored column at once; only a new one is placed by halving.
    const int trovato = m_voci.Cerca(colonna);
    if (trovato >= 0) {
        // An equal text is left alone: a shared map stays shared.
        if (!testo.isEmpty() && CStringTesto::Uguali(m_voci.Testo(trovato), testo))
            return false;
        m_voci.TestoMod(trovato) = testo;
    } else {
        m_voci.Inserisci(m_voci.PrimaNonMinore(colonna), colonna, testo);
    }
    return true;
}

bool ContCampo::LeggiValore(int colonna, QString &testo) const
{
    testo = GetValore(colonna);
    return true;
}

bool ContCampo::HasValore(int colonna) const
{
    return !GetValoreRef(colonna).isEmpty();
}

bool ContCampo::HasAnyValore(int colonna1, int colonna2, int colonna3) const
{
    return HasValore(colonna1) || HasValore(colonna2) || HasValore(colonna3);
}

bool ContCampo::IsValoreUguale(int colonna, const QString &testo) const
{
    // A missing entry reads as the empty text.
    return CStringTesto::Uguali(GetValoreRef(colonna), testo);
}

double ContCampo::GetDouble(int colonna) const
{
    return CStringNumero::ConvTod(GetValoreRef(colonna));
}

int ContCampo::GetInt(int colonna) const
{
    return CStringNumero::ConvToi(GetValoreRef(colonna));
}

CDecimal ContCampo::GetDecimal(int colonna) const
{
    return CDecimal(GetValoreRef(colonna));
}

bool ContCampo::SetDecimal(int colonna,
                           const QString &numero,
                           const CArrotonda &arrotonda,
                           int operazione)
{
    if (!IsColonnaValida(colonna))
        return false;
    CDecimal valore;
    switch (operazione) {
    case 0:
        valore = CDecimal(numero);
        break;
    case 1:
        valore = GetDecimal(colonna);
        valore += CDecimal(numero);
        break;
    case 2:
        valore = GetDecimal(colonna);
        valore -= CDecimal(numero);
        break;
    case 3:
        Rimuovi(colonna);
        return true;
    default:
        valore = GetDecimal(colonna);
        break;
    }
    // A zero (or invalid) result prints as the empty text and so removes the column.
    SetValore(colonna, valore.GetAsQString(arrotonda, false));
    return true;
}

bool ContCampo::SetValore(int colonna, const QString &testo)
{
    if (!IsColonnaValida(colonna))
        return false;
    if (testo.isEmpty())
        Rimuovi(colonna);
    else
        Memorizza(colonna, testo);
    return true;
}

bool ContCampo::CambiaValore(int colonna, const QString &testo)
{
    if (!IsColonnaValida(colonna))
        return false;
    if (testo.isEmpty() || !m_base.isEmpty() || StradePrecedenti::attive) {
        if (IsValoreUguale(colonna, testo))
            return false;
        SetValore(colonna, testo);
        return true;
    }
    // A map of its own: one search finds the entry to compare and where to write.
    return Memorizza(colonna, testo);
}

bool ContCampo::CambiaValori(const Modifica *modifiche, int quante)
{
    const auto unaAllaVolta = [this, modifiche, quante] {
        bool cambiato = false;
        for (int i = 0; i < quante; ++i)
            cambiato |= CambiaValore(modifiche[i].colonna, *modifiche[i].testo);
        return cambiato;
    };
    if (quante == 1 || !m_base.isEmpty() || StradePrecedenti::attive
        || quante > VociCampo::kInsiemeMax)
        return unaAllaVolta();
    quint16 colonne[VociCampo::kInsiemeMax];
    const QString *testi[VociCampo::kInsiemeMax];
    int nuove = 0;
    for (int i = 0; i < quante; ++i) {
        const Modifica &m = modifiche[i];
        Q_ASSERT(i == 0 || modifiche[i - 1].colonna < m.colonna);
        if (!IsColonnaValida(m.colonna))
            continue;
        const int trovato = m_voci.Cerca(m.colonna);
        if (trovato < 0) {
            if (!m.testo->isEmpty()) {
                colonne[nuove] = quint16(m.colonna);
                testi[nuove] = m.testo;
                ++nuove;
            }
        } else if (m.testo->isEmpty() || !CStringTesto::Uguali(m_voci.Testo(trovato), *m.testo)) {
            // A text replaced or removed: nothing has changed yet, and each
            // goes its own way.
            return unaAllaVolta();
        }
    }
    m_voci.InserisciOrdinate(colonne, testi, nuove);
    return nuove > 0;
}

bool ContCampo::SetBool(int colonna, bool valore)
{
    return SetValore(colonna, valore ? QStringLiteral("1") : QString());
}

bool ContCampo::SetInt(int colonna, int valore)
{
    return SetValore(colonna, valore == 0 ? QString() : QString::number(valore));
}

bool ContCampo::CopiaValore(int colonna, const ContCampo &altro)
{
    return SetValore(colonna, altro.GetValore(colonna));
}

bool ContCampo::SpostaValore(int daColonna, int aColonna)
{
    if (!IsColonnaValida(daColonna) || !IsColonnaValida(aColonna) || daColonna == aColonna
        || IsEmpty())
        return false;
    Appiattisci();
    const QString testo = GetValore(daColonna);
    Rimuovi(daColonna);
    Memorizza(aColonna, testo);
    return true;
}

bool ContCampo::Rimuovi(int colonna)
{
    if (!m_base.isEmpty()) {
        if (InBase(colonna) != nullptr) {
            // Own texts set over a base are never null: a null one hides the
            // base entry of its column.
            const int propria = IndiceDi(colonna);
            if (propria >= 0 && m_voci.Testo(propria).isNull())
                return false;
            if (propria >= 0)
                m_voci.TestoMod(propria) = QString();
            else
                Memorizza(colonna, QString());
            // No entry left: an empty map of its own.
            if (!RestaQualcosa() && Count() == 0)
                Svuota();
            return true;
        }
    }
    const int indice = IndiceDi(colonna);
    if (indice < 0)
        return false;
    if (!m_base.isEmpty()) {
        m_voci.Rimuovi(indice);
        if (!RestaQualcosa() && Count() == 0)
            Svuota();
        return true;
    }
    if (m_voci.isDetached()) {
        m_voci.Rimuovi(indice);
        return true;
    }
    // Shared with a copy of the row (an undo step): build the rest at once
    // instead of copying every entry and then shifting them.
    VociCampo restanti = VociCampo::ConCapacita(m_voci.size() - 1);
    for (int i = 0; i < m_voci.size(); ++i)
        if (i != indice)
            restanti.AggiungiInFondo(m_voci.Colonna(i), m_voci.Testo(i));
    m_voci = std::move(restanti);
    return true;
}

ContCampo::ColonneDaRimuovere::ColonneDaRimuovere(const int *colonne, int quanti)
{
    if (quanti <= 0)
        return;
    // The bounds from every column: a list out of order cannot write past the bits.
    const auto [minima, massima] = std::minmax_element(colonne, colonne + quanti);
    m_prima = *minima;
    m_ampiezza = unsigned(*massima - m_prima) + 1;
    m_bit.assign((size_t(m_ampiezza) + 63) / 64, 0);
    for (int i = 0; i < quanti; ++i) {
        const unsigned d = unsigned(colonne[i] - m_prima);
        m_bit[d / 64] |= quint64(1) << (d % 64);
    }
}

void ContCampo::RimuoviOrdinate(const int *colonne, int quanti)
{
    RimuoviOrdinate(ColonneDaRimuovere(colonne, quanti));
}

void ContCampo::RimuoviOrdinate(const ColonneDaRimuovere &colonne)
{
    Appiattisci();
    auto primo = m_voci.cbegin();
    while (primo != m_voci.cend() && !colonne.Contiene(primo.Colonna()))
        ++primo;
    if (primo == m_voci.cend())
        return;
    VociCampo restanti = VociCampo::ConCapacita(m_voci.size() - 1);
    for (auto it = m_voci.cbegin(); it != primo; ++it)
        restanti.AggiungiInFondo(it.Colonna(), it.Testo());
    for (auto it = primo + 1; it != m_voci.cend(); ++it)
        if (!colonne.Contiene(it.Colonna()))
            restanti.AggiungiInFondo(it.Colonna(), it.Testo());
    m_voci = std::move(restanti);
}

void ContCampo::RimuoviColonne(int primaColonna, int ultimaColonna)
{
    if (primaColonna > ultimaColonna)
        return;
    Appiattisci();
    const int oltre = std::min(ultimaColonna, int(ColonnaMax)) + 1;
    const int da = m_voci.PrimaNonMinore(primaColonna);
    const int a = m_voci.PrimaNonMinore(oltre);
    if (a > da)
        m_voci.Rimuovi(da, a - da);
}

namespace {

using ColonneUnione = QVarLengthArray<quint16, 96>;
using TestiUnione = QVarLengthArray<const QString *, 96>;

// The entries of voci with the modifiche set over them, as SetValore of each
// would leave them, into colonne and testi.
void RaccogliUnione(const VociCampo &voci,
                    const ContCampo::Modifica *modifiche,
                    int quante,
                    ColonneUnione &colonne,
                    TestiUnione &testi)
{
    const int numero = voci.size();
    const ContCampo::Modifica *const fine = modifiche + quante;
    colonne.reserve(numero + quante);
    testi.reserve(numero + quante);
    const auto aggiungi = [&colonne, &testi](int colonna, const QString &testo) {
        colonne.append(quint16(colonna));
        testi.append(&testo);
    };
    int i = 0;
    for (const ContCampo::Modifica *m = modifiche; m != fine; ++m) {
        Q_ASSERT(m == modifiche || (m - 1)->colonna < m->colonna);
        for (; i < numero && voci.Colonna(i) < m->colonna; ++i)
            aggiungi(voci.Colonna(i), voci.Testo(i));
        const bool presente = i < numero && voci.Colonna(i) == m->colonna;
        if (!ContCampo::IsColonnaValida(m->colonna)) {
            if (presente)
                aggiungi(voci.Colonna(i), voci.Testo(i));
        } else if (!m->testo->isEmpty()) {
            aggiungi(m->colonna, *m->testo);
        }
        if (presente)
            ++i;
    }
    for (; i < numero; ++i)
        aggiungi(voci.Colonna(i), voci.Testo(i));
}

} // namespace

ContCampo ContCampo::Unione(const ContCampo &base, const Modifica *modifiche, int quante)
{
    base.Appiattisci();
    // The entries gathered first, so that the block is made once at its size.
    ColonneUnione colonne;
    TestiUnione testi;
    RaccogliUnione(base.m_voci, modifiche, quante, colonne, testi);
    // Kept in large numbers: the columns go to the list of equal rows.
    VociCampo unite = VociCampo::Stretta(colonne.constData(), testi.constData(), colonne.size());
    ContCampo campi;
    campi.m_voci = std::move(unite);
    campi.m_posizione = base.m_posizione;
    return campi;
}

ContCampo ContCampo::UnioneSu(const ContCampo &sotto,
                              const ContCampo &base,
                              const Modifica *modifiche,
                              int quante)
{
    if (sotto.HasBase() || sotto.m_voci.isEmpty())
        return Unione(base, modifiche, quante);
    base.Appiattisci();
    ColonneUnione unite;
    TestiUnione testiUnite;
    RaccogliUnione(base.m_voci, modifiche, quante, unite, testiUnite);
    ContCampo campi;
    campi.m_posizione = base.m_posizione;
    // No entry: an empty map of its own.
    if (unite.isEmpty())
        return campi;
    const VociCampo &giu = sotto.m_voci;
    // The entries that differ from sotto's, a null text where sotto has one
    // the result lacks. A null text of the result itself would read as a
    // hidden entry: such a map stays as Unione makes it.
    static const QString nascosto;
    QVarLengthArray<quint16, 64> colonne;
    QVarLengthArray<const QString *, 64> testi;
    const int numero = unite.size();
    int i = 0;
    int j = 0;
    while (i < numero || j < giu.size()) {
        const int c = i < numero ? unite[i] : ColonnaMax + 1;
        const int g = j < giu.size() ? giu.Colonna(j) : ColonnaMax + 1;
        if (c < g) {
            if (testiUnite[i]->isNull())
                return Unione(base, modifiche, quante);
            colonne.append(quint16(c));
            testi.append(testiUnite[i]);
            ++i;
        } else if (g < c) {
            colonne.append(quint16(g));
            testi.append(&nascosto);
            ++j;
        } else {
            const QString &testo = *testiUnite[i];
            if (testo.isNull())
                return Unione(base, modifiche, quante);
            const QString &comune = giu.Testo(j);
            if (!CStringTesto::Uguali(testo, comune) || comune.isNull()) {
                colonne.append(quint16(c));
                testi.append(&testo);
            }
            ++i;
            ++j;
        }
    }
    campi.m_base = colonne.isEmpty()
                       ? giu
                       : VociCampo::StrettaSu(giu, colonne.constData(), testi.constData(), colonne.size());
    return campi;
}

void ContCampo::Svuota()
{
    // The reader empties its map before every record, most often an empty one.
    if (IsEmpty())
        return;
    m_base = VociCampo();
    m_voci.clear();
}

int ContCampo::TrovaColonna(const QString &testo) const
{
    if (testo.isEmpty())
        return 0;
    Appiattisci();
    for (const Voce &voce : m_voci) {
        if (voce.testo == testo)
            return voce.colonna;
    }
    return 0;
}

int ContCampo::TrovaColonnaNoCase(const QString &testo) const
{
    Appiattisci();
    for (const Voce &voce : m_voci) {
        if (CStringTesto::compareString(voce.testo, testo, false) == 0)
            return voce.colonna;
    }
    return 0;
}

int ContCampo::GetUltimaColonna() const
{
    Appiattisci();
    return m_voci.isEmpty() ? 0 : m_voci.Colonna(m_voci.size() - 1);
}

int ContCampo::GetColonnaSuccessiva(int colonna) const
{
    Appiattisci();
    if (m_voci.isEmpty())
        return 0;
    if (colonna == 0)
        return m_voci.Colonna(0);
    const int indice = IndiceDi(colonna);
    if (indice < 0 || indice + 1 >= m_voci.size())
        return 0;
    return m_voci.Colonna(indice + 1);
}

void ContCampo::GetListaValori(QStringList &lista) const
{
    Appiattisci();
    lista.reserve(lista.size() + m_voci.size());
    for (const Voce &voce : m_voci)
        lista.append(voce.testo);
}

bool ContCampo::operator==(const ContCampo &altro) const
{
    Appiattisci();
    altro.Appiattisci();
    if (m_voci.size() != altro.m_voci.size())
        return false;
    if (m_voci.constData() == altro.m_voci.constData())
        return true;
    // Both vectors are sorted by column, so equal maps are equal element by element.
    for (int i = 0; i < m_voci.size(); ++i) {
        if (m_voci.Colonna(i) != altro.m_voci.Colonna(i)
            || !CStringTesto::Uguali(m_voci.Testo(i), altro.m_voci.Testo(i)))
            return false;
    }
    return true;
}

void ContCampo::SetFromText(const QString &testo, QChar separatore, bool virgolette)
{
    Svuota();
    if (!separatore.isNull())
        m_voci.reserve(testo.count(separatore) + 1);
    const QChar virgoletta(QLatin1Char('"'));
    const QChar barra(QLatin1Char('\\'));
    int colonna = 1;
    bool traVirgolette = false;
    bool separatoreVisto = false;
    QString campo;
    // Plain characters join the field in runs, from inizio up to the next
    // quote or separator.
    int inizio = 0;
    int inizioCampo = 0;
    const auto prendi = [&](int fine) {
        if (fine > inizio)
            campo.append(testo.constData() + inizio, fine - inizio);
    };
    const int n = testo.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = testo.at(i);
        if (virgolette) {
            if (c == barra && i + 1 < n && testo.at(i + 1) == virgoletta) {
                prendi(i);
                campo.append(virgoletta);
                ++i;
                inizio = i + 1;
                continue;
            }
            // Inside quotes a doubled quote is one quote, as spreadsheet programs
            // and the common CSV writers put it.
            if (c == virgoletta && traVirgolette && i + 1 < n && testo.at(i + 1) == virgoletta) {
                prendi(i);
                campo.append(virgoletta);
                ++i;
                inizio = i + 1;
                continue;
            }
            // A quote opens a quoted part only at the start of a field; inside
            // an unquoted field it is a character of the field.
            if (c == virgoletta && (traVirgolette || i == inizioCampo)) {
                prendi(i);
                traVirgolette = !traVirgolette;
                inizio = i + 1;
                continue;
            }
        }
        if (c == separatore && !traVirgolette) {
            // A field of one run is made at its size, not grown by appending.
            if (campo.isEmpty()) {
                SetValore(colonna, QString(testo.constData() + inizio, i - inizio));
            } else {
                prendi(i);
                SetValore(colonna, campo);
            }
            campo.clear();
            ++colonna;
            separatoreVisto = true;
            inizio = i + 1;
            inizioCampo = i + 1;
        }
    }
    prendi(n);
    // An empty last field is kept (as an empty entry) so that "a;b;" keeps its three fields.
    if (IsColonnaValida(colonna) && (!campo.isEmpty() || separatoreVisto))
        Memorizza(colonna, campo);
}

QString ContCampo::ToText(QChar separatore, bool virgolette, int minColonne) const
{
    Appiattisci();
    const int n = std::max(minColonne, GetUltimaColonna());
    QString risultato;
    int indice = 0;
    for (int colonna = 1; colonna <= n; ++colonna) {
        if (colonna > 1)
            risultato.append(separatore);
        if (indice >= m_voci.size() || m_voci.Colonna(indice) != colonna)
            continue;
        const QString &testo = m_voci.Testo(indice++);
        if (virgolette)
            AggiungiVoceDelimitata(risultato, testo, separatore);
        else
            risultato.append(testo);
    }
    return risultato;
}

void ContCampo::AggiungiVoceDelimitata(QString &riga, const QString &testo, QChar separatore)
{
    const bool quota = testo.contains(separatore) || testo.contains(QLatin1Char('"'))
                       || testo.contains(QLatin1Char('\r')) || testo.contains(QLatin1Char('\n'));
    if (!quota) {
        riga += testo;
        return;
    }
    riga += QLatin1Char('"');
    int inizio = 0;
    for (int i = testo.indexOf(QLatin1Char('"')); i >= 0; i = testo.indexOf(QLatin1Char('"'), i + 1)) {
        riga.append(testo.constData() + inizio, i + 1 - inizio);
        riga += QLatin1Char('"');
        inizio = i + 1;
    }
    riga.append(testo.constData() + inizio, testo.size() - inizio);
    riga += QLatin1Char('"');
}

QDomElement ContCampo::ToXml(const QDomNode &parent) const
{
    if (parent.isNull())
        return QDomElement();
    Appiattisci();
    QDomNode genitore = parent;
    QDomDocument doc = genitore.isDocument() ? genitore.toDocument() : genitore.ownerDocument();
    QDomElement elemento = doc.createElement(QStringLiteral("ContCampo"));
    for (const Voce &voce : m_voci) {
        if (voce.testo.isEmpty())
            continue;
        QDomElement cc = doc.createElement(QStringLiteral("cc"));
        XmlSerialiser::liToXml(QStringLiteral("nrColonna"), voce.colonna, cc);
        XmlSerialiser::StringToXml(QStringLiteral("valore"), voce.testo, cc);
        elemento.appendChild(cc);
    }
    genitore.appendChild(elemento);
    return elemento;
}

void ContCampo::FromXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    QDomNode letto = node.firstChildElement(QStringLiteral("ContCampo"));
    if (letto.isNull())
        letto = node;
    for (QDomNode voce = letto.firstChild(); !voce.isNull(); voce = voce.nextSibling()) {
        long colonna = -1;
        QString testo;
        XmlSerialiser::XmlToli(voce, QStringLiteral("nrColonna"), colonna);
        XmlSerialiser::XmlToString(voce, QStringLiteral("valore"), testo);
        if (colonna >= ColonnaMin && colonna <= ColonnaMax)
            SetValore(int(colonna), testo);
    }
}

std::unique_ptr<ushort[]> ContCampo::ToUShortArray(int &nUnits) const
{
    Appiattisci();
    int totale = 0;
    for (const Voce &voce : m_voci)
        totale += 3 + voce.testo.size();
    std::unique_ptr<ushort[]> units(new ushort[size_t(totale) + 1]);
    ushort *p = units.get();
    for (const Voce &voce : m_voci) {
        const quint32 lunghezza = quint32(voce.testo.size());
        *p++ = ushort(voce.colonna & 0xFFFF);
        *p++ = ushort(lunghezza & 0xFFFF);
        *p++ = ushort(lunghezza >> 16);
        std::copy_n(voce.testo.utf16(), lunghezza, p);
        p += lunghezza;
    }
    *p = 0;
    nUnits = totale;
    return units;
}

namespace {
// Texts a file repeats in row after row (a currency, a rate of 1, the same
// account) are copied and released many times per row by the checks of a
// recalculation, and on several threads at once: every copy writes the one
// shared count and moves its cache line between the processors. Once a text
// has come back often enough it is kept for the program's life with Qt's
// static mark, as a string literal is: copies and releases then only read
// the count. Kept once per content, in blocks that are only written while a
// text is added, and never more than kByteMassimi in all, so that the
// texts kept cannot grow with the documents read.
class TestiPermanenti
{
public:
    // The kept text of that content; a null text when the limit is reached.
    static QString Prendi(const QChar *caratteri, int n)
    {
        // Never destroyed, as the texts it hands out are never released.
        static TestiPermanenti *const testi = new TestiPermanenti;
        return testi->Trova(caratteri, n);
    }

    static constexpr size_t kByteMassimi = size_t(256) * 1024;

private:
    static constexpr size_t kByteBlocco = size_t(16) * 1024;

    QString Trova(const QChar *caratteri, int n)
    {
        const QString cercato = QString::fromRawData(caratteri, n);
        const QMutexLocker blocca(&m_mutex);
        const auto trovato = m_testi.constFind(cercato);
        if (trovato != m_testi.cend())
            return *trovato;
        const size_t byte =
            (sizeof(QStringData) + (size_t(n) + 1) * sizeof(ushort) + 7) & ~size_t(7);
        // Compared as the room left: before the first block both are null,
        // and null plus an offset is undefined.
        if (size_t(m_fineBlocco - m_libero) < byte) {
            if (m_totale + kByteBlocco > kByteMassimi)
                return QString();
            // Never freed: the kept texts live as long as the program.
            m_libero = static_cast<char *>(::operator new(kByteBlocco));
            m_fineBlocco = m_libero + kByteBlocco;
            m_totale += kByteBlocco;
        }
        auto *dati = reinterpret_cast<QStringData *>(m_libero);
        m_libero += byte;
        dati->ref.atomic.storeRelaxed(-1);
        dati->size = n;
        dati->alloc = 0;
        dati->capacityReserved = 0;
        dati->offset = sizeof(QStringData);
        std::memcpy(dati->data(), caratteri, size_t(n) * sizeof(ushort));
        dati->data()[n] = 0;
        const QString testo(QStringDataPtr{dati});
        m_testi.insert(testo);
        return testo;
    }

    QMutex m_mutex;
    QSet<QString> m_testi;
    char *m_libero = nullptr;
    char *m_fineBlocco = nullptr;
    size_t m_totale = 0;
};

// Short texts repeat from row to row of a file (dates, accounts, currencies,
// rates): the reader shares the last text seen in the same slot instead of
// allocating each again, and after kUsiPermanente uses in a row of the slot
// hands out the kept text of that content instead. One table per thread.
class TestiRipetuti
{
public:
    // Valid until the next call: the caller copies it where it is kept,
    // without a temporary text of its own for each field.
    Q_ALWAYS_INLINE const QString &Testo(const ushort *unita, int n)
    {
        if (n > kUnitaMax) {
            m_lungo = Nuovo(reinterpret_cast<const QChar *>(unita), n);
            return m_lungo;
        }
        return Testo(unita, n, Hash(unita, n));
    }

    // Texts longer than that are made anew each time.
    static constexpr int kUnitaMax = 32;

    // Uses of one text in a row of its slot after which the kept text is
    // handed out.
    static constexpr quint32 kUsiPermanente = 16;

private:
    static constexpr int kBitVoci = 12;
    static constexpr quint32 kVoci = 1u << kBitVoci;
    static constexpr int kInAttesa = 16;

    // As Testo(unita, n), with h = Hash(unita, n).
    Q_ALWAYS_INLINE const QString &Testo(const ushort *unita, int n, quint32 h)
    {
        const QChar *caratteri = reinterpret_cast<const QChar *>(unita);
        // The slot's hash is compared first: another text is told apart
        // without reading the stored one, which is seldom in the cache.
        Voce &voce = m_voci[h >> (32 - kBitVoci)];
        if (voce.hash != h || voce.testo.size() != n
            || !StesseUnita(reinterpret_cast<const ushort *>(voce.testo.constData()), unita, n)) {
            Rimpiazza(voce.testo, caratteri, n);
            voce.hash = h;
            voce.usi = 0;
        } else if (voce.usi < kUsiPermanente && ++voce.usi == kUsiPermanente) {
            QString permanente = TestiPermanenti::Prendi(caratteri, n);
            if (!permanente.isNull())
                voce.testo = std::move(permanente);
        }
        return voce.testo;
    }

    // The text a slot drops was last touched many rows ago and its count is
    // seldom in the cache: it waits among the last kInAttesa dropped, its
    // header fetched meanwhile, and the one dropped kInAttesa texts before
    // it is released in its place.
    Q_ALWAYS_INLINE void Rimpiazza(QString &testo, const QChar *caratteri, int n)
    {
        QString &attesa = m_inAttesa[m_prossimo];
        m_prossimo = (m_prossimo + 1) % kInAttesa;
        attesa.swap(testo);
        __builtin_prefetch(attesa.data_ptr(), 1);
        testo = Nuovo(caratteri, n);
    }

    // The text of the n units (at least 1), laid out as QString(caratteri, n)
    // lays it out, its block released the same way, without the general
    // constructor's calls and checks. While a run that ends after its
    // commands reads its documents, the text is kept to the run's end
    // instead, with Qt's static mark as a string literal has: copies and
    // releases then only read its count, and a change copies it first.
    static QString Nuovo(const QChar *caratteri, int n)
    {
        const size_t byte = sizeof(QStringData) + (size_t(n) + 1) * sizeof(ushort);
        auto *dati = static_cast<QStringData *>(korvel::MemoriaFinoAUscita::Prendi(byte));
        if (dati) {
            dati->ref.atomic.storeRelaxed(-1);
            dati->alloc = 0;
        } else {
            dati = static_cast<QStringData *>(std::malloc(byte));
            Q_CHECK_PTR(dati);
            dati->ref.atomic.storeRelaxed(1);
            dati->alloc = uint(n) + 1;
        }
        dati->size = n;
        dati->capacityReserved = 0;
        dati->offset = sizeof(QStringData);
        std::memcpy(dati->data(), caratteri, size_t(n) * sizeof(ushort));
        dati->data()[n] = 0;
        return QString(QStringDataPtr{dati});
    }

    // The n units (at most kUnitaMax) of a and b alike: four at a time, the
    // last four of a text of four or more read as one word.
    static bool StesseUnita(const ushort *a, const ushort *b, int n)
    {
        if (n < 4) {
            for (int i = 0; i < n; ++i) {
                if (a[i] != b[i])
                    return false;
            }
            return true;
        }
        quint64 x = 0;
        quint64 y = 0;
        for (int i = 0; i + 4 < n; i += 4) {
            std::memcpy(&x, a + i, sizeof x);
            std::memcpy(&y, b + i, sizeof y);
            if (x != y)
                return false;
        }
        std::memcpy(&x, a + n - 4, sizeof x);
        std::memcpy(&y, b + n - 4, sizeof y);
        return x == y;
    }

    // Four units at a time, each step a multiplication that carries every
    // bit read into the high half, where the slot and the kept hash come from.
    // From four units on, the last word read ends with the text and may take
    // again units of the one before it.
    static quint32 Hash(const ushort *unita, int n)
    {
        constexpr quint64 kPrimo = 0x9E3779B97F4A7C15ull;
        quint64 h = (quint64(n) + 1) * kPrimo;
        quint64 parola = 0;
        if (n >= 4) {
            for (int i = 0; i + 4 < n; i += 4) {
                std::memcpy(&parola, unita + i, sizeof parola);
                h = (h ^ parola) * kPrimo;
            }
            std::memcpy(&parola, unita + n - 4, sizeof parola);
        } else {
            for (int i = 0; i < n; ++i)
                parola |= quint64(unita[i]) << (16 * i);
        }
        h = (h ^ parola) * kPrimo;
        return quint32(h >> 32);
    }

    struct Voce
    {
        quint32 hash = 0;
        quint32 usi = 0;
        QString testo;
    };
    Voce m_voci[kVoci];
    QString m_lungo;
    QString m_inAttesa[kInAttesa];
    int m_prossimo = 0;
};

// The column and text length of the entry at pos, which moves past its header; false when
// the header or the text runs past the record's end.
bool LeggiIntestazione(const ushort *units, int nUnits, int &pos, int &colonna, quint32 &lunghezza)
{
    return ContCampo::LeggiIntestazioneVoce(units, nUnits, pos, colonna, lunghezza);
}

// The entries of a file record in one step into an empty vector, when its
// columns ascend; false, with nothing stored, for any other layout.
Q_ALWAYS_INLINE bool RiempiInOrdine(VociCampo &voci, const ushort *units, int nUnits)
{
    // One pass over the headers checks the layout and notes the entries
    // with a text (the first kNotate of them); a second one takes their texts.
    thread_local TestiRipetuti ripetuti;
    constexpr int kNotate = 24;
    quint16 colonne[kNotate];
    int inizi[kNotate];
    int lunghezze[kNotate];
    int conteggio = 0;
    int ultima = 0;
    for (int pos = 0; pos < nUnits;) {
        int colonna = 0;
        quint32 lunghezza = 0;
        if (!LeggiIntestazione(units, nUnits, pos, colonna, lunghezza))
            return false;
        const int inizio = pos;
        pos += int(lunghezza);
        if (!ContCampo::IsColonnaValida(colonna))
            continue;
        if (colonna <= ultima)
            return false;
        ultima = colonna;
        if (lunghezza == 0)
            continue;
        if (conteggio < kNotate) {
            colonne[conteggio] = quint16(colonna);
            inizi[conteggio] = inizio;
            lunghezze[conteggio] = int(lunghezza);
        }
        ++conteggio;
    }
    // A row read in one step keeps room for the fields a recalculation adds
    // (amounts, balances, account texts): a transaction of 7 stored fields
    // holds 13 after it. Growing each row then would leave its first block
    // behind as a hole in the heap.
    const int spazio = conteggio == 0 ? 0 : conteggio + std::max(8, conteggio / 2);
    VociCampo lette = VociCampo::ConCapacita(spazio);
    if (conteggio <= kNotate) {
        for (int i = 0; i < conteggio; ++i)
            lette.AggiungiInFondo(colonne[i], ripetuti.Testo(units + inizi[i], lunghezze[i]));
    } else {
        // The layout was checked above.
        for (int pos = 0; pos < nUnits;) {
            const int colonna = units[pos];
            const int lunghezza = int(quint32(units[pos + 1]) | (quint32(units[pos + 2]) << 16));
            pos += 3;
            if (lunghezza > 0 && ContCampo::IsColonnaValida(colonna))
                lette.AggiungiInFondo(colonna, ripetuti.Testo(units + pos, lunghezza));
            pos += lunghezza;
        }
    }
    voci = std::move(lette);
    return true;
}
} // namespace

bool ContCampo::FromUShortArray(const ushort *units, int nUnits)
{
    if (nUnits > 0 && !units)
        return false;
    if (IsEmpty() && RiempiInOrdine(m_voci, units, nUnits))
        return true;
    int pos = 0;
    while (pos < nUnits) {
        int colonna = 0;
        quint32 lunghezza = 0;
        if (!LeggiIntestazione(units, nUnits, pos, colonna, lunghezza))
            return false;
        if (IsColonnaValida(colonna))
            SetValore(colonna,
                      QString(reinterpret_cast<const QChar *>(units + pos), int(lunghezza)));
        pos += int(lunghezza);
    }
    return true;
}

bool ContCampo::FromByteArray(const QByteArray &bytes)
{
    Svuota();
    // Marker byte 1, then v: v - 1 for v in 1..128, v + 383 for v in 129..255.
    const auto colonnaDa = [](uchar v) {
        return v == 0 ? -1 : (v <= 128 ? v - 1 : v + 383);
    };
    int colonna = -1;
    bool marcatoreVisto = false;
    QString testo;
    const int n = bytes.size();
    for (int i = 0; i < n; ++i) {
        const uchar b = uchar(bytes.at(i));
        if (b == 1) {
            if (marcatoreVisto && IsColonnaValida(colonna) && !testo.isEmpty())
                Memorizza(colonna, testo);
            testo.clear();
            marcatoreVisto = true;
            colonna = i + 1 < n ? colonnaDa(uchar(bytes.at(i + 1))) : -1;
            ++i;
            continue;
        }
        testo.append(QChar(QLatin1Char(char(b))));
    }
    if (marcatoreVisto && IsColonnaValida(colonna)) {
        if (testo.isEmpty())
            Rimuovi(colonna);
        else
            Memorizza(colonna, testo);
    }
    return true;
}

const ContCampo &CampiFacoltativi::Vuota()
{
    static const ContCampo vuota;
    return vuota;
}
