/*
 * Owns an ordered list of ContCampo records and converts it to and from delimited text. Each
 * record is a separate heap object held by a unique_ptr, so sorting and growth of the list move
 * pointers and leave the records at their addresses. Copying the list duplicates the records,
 * while moving it hands them over. Import and export use the same separator and quote setting, and
 * line breaks are recognised the same way by import and DividiRighe.
 */
#include "base/table/listacontcampo.h"

#include "system/contcampo.h"
#include "system/struccampichiavisort.h"

#include <algorithm>
#include <memory>

ListaContCampo::ListaContCampo() = default;

ListaContCampo::ListaContCampo(const ListaContCampo &altra)
{
    m_record.reserve(altra.m_record.size());
    for (const auto &record : altra.m_record)
        m_record.push_back(std::make_unique<ContCampo>(*record));
}

ListaContCampo &ListaContCampo::operator=(const ListaContCampo &altra)
{
    if (this != &altra) {
        // The copy is completed before the old records are released, so an exception while copying
        // leaves this list as it was.
        ListaContCampo copia(altra);
        m_record = std::move(copia.m_record);
    }
    return *this;
}

ListaContCampo::ListaContCampo(ListaContCampo &&) noexcept = default;
ListaContCampo &ListaContCampo::operator=(ListaContCampo &&) noexcept = default;
ListaContCampo::~ListaContCampo() = default;

void ListaContCampo::Aggiungi(const ContCampo &record)
{
    m_record.push_back(std::make_unique<ContCampo>(record));
}

bool ListaContCampo::Rimuovi(int indice)
{
    if (!IsIndiceValido(indice))
        return false;
    // Destroys the record and moves the following ones down by one index.
    m_record.erase(m_record.begin() + indice);
    return true;
}

bool ListaContCampo::Get(int indice, ContCampo &record) const
{
    // Emptied first, so the caller does not keep stale fields when the index is invalid.
    record = ContCampo();
    if (!IsIndiceValido(indice))
        return false;
    record = At(indice);
    return true;
}

bool ListaContCampo::Set(int indice, const ContCampo &record)
{
    // The stored object is assigned to, not replaced, so its address stays the same.
    if (!IsIndiceValido(indice))
        return false;
    *m_record[size_t(indice)] = record;
    return true;
}

// Exact, case-sensitive comparison from the start; the first of several matches wins.
int ListaContCampo::TrovaIndice(int colonna, const QString &testo) const
{
    for (int i = 0; i < Count(); ++i) {
        if (At(i).GetValoreRef(colonna) == testo)
            return i;
    }
    return -1;
}

QString ListaContCampo::GetTesto(int indice) const
{
    return IsIndiceValido(indice) ? At(indice).GetValore(1) : QString();
}

int ListaContCampo::SetCampoTutti(int colonna, const QString &testo)
{
    for (const auto &record : m_record)
        record->SetValore(colonna, testo);
    // The number of records in the list, whether or not their text was different before.
    return Count();
}

void ListaContCampo::Sort(const StruCampiChiaviSort &chiavi)
{
    std::vector<const ContCampo *> campi(m_record.size());
    for (int i = 0; i < Count(); ++i) {
        // Records get their current row before GetOrdine receives them. The pointers in campi only
        // borrow the records, which m_record still owns at this point.
        m_record[size_t(i)]->SetPosizione(i);
        campi[size_t(i)] = m_record[size_t(i)].get();
    }
    const std::vector<int> ordine = chiavi.GetOrdine(campi);
    std::vector<std::unique_ptr<ContCampo>> ordinati(m_record.size());
    // ordine lists old positions in their new order: 2, 0, 1 puts the old third record first. It
    // must name each position exactly once, since a repeated one would move a pointer that is
    // already empty.
    for (size_t i = 0; i < ordine.size(); ++i)
        ordinati[i] = std::move(m_record[size_t(ordine[i])]);
    m_record = std::move(ordinati);
}

void ListaContCampo::SortCampo(bool ascendente)
{
    StruCampiChiaviSort chiavi;
    chiavi.campoChiave[0] = 4;
    chiavi.ascendente[0] = ascendente;
    Sort(chiavi);
}

// Replaces the list with one record per line. The scan only finds where lines end; splitting a
// line into fields is left to SetFromText, so quotes and backslashes stay in the text passed on.
void ListaContCampo::ImportaTestoDelimitato(const QString &testo, QChar separatore, bool virgolette)
{
    m_record.clear();
    const QChar cr(QLatin1Char('\r'));
    const QChar lf(QLatin1Char('\n'));
    const QChar quote(QLatin1Char('"'));
    const QChar backslash(QLatin1Char('\\'));
    // The line is taken from the text in pieces, not character by character.
    QString riga;
    riga.reserve(256);
    int inizio = 0;
    bool inVirgolette = false;
    // Stays valid while m_record grows, because the vector moves the pointers and not the records.
    const ContCampo *precedente = nullptr;
    auto chiudiRiga = [&]() {
        auto record = std::make_unique<ContCampo>();
        record->SetFromText(riga, separatore, virgolette);
        // A value equal to the one above shares its text: columns of
        // repeated values then take no memory of their own.
        if (precedente) {
            const VociCampo &sopra = precedente->Voci();
            const VociCampo &voci = record->Voci();
            for (int v = 0; v < voci.size() && v < sopra.size(); ++v) {
                const ContCampo::Voce &voce = voci.at(v);
                const ContCampo::Voce &altra = sopra.at(v);
                // Entries are compared by position, and only those with the same column can share.
                // The data pointers are compared first to skip texts that are already shared.
                if (voce.colonna == altra.colonna && !voce.testo.isEmpty()
                    && voce.testo.constData() != altra.testo.constData()
                    && voce.testo == altra.testo)
                    record->SetValore(voce.colonna, altra.testo);
            }
        }
        precedente = record.get();
        // record is empty after the move, so precedente has to be taken before it.
        m_record.push_back(std::move(record));
        riga.resize(0);
    };
    const int n = testo.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = testo.at(i);
        if (c == cr || c == lf) {
            riga.append(testo.constData() + inizio, i - inizio);
            // A CR LF or LF CR pair is one break.
            if (i + 1 < n) {
                const QChar dopo = testo.at(i + 1);
                if ((dopo == cr || dopo == lf) && dopo != c)
                    ++i;
            }
            // Inside quotes a break does not end the record but becomes one space: a quoted field
            // with a, CR LF, b is read as "a b".
            if (inVirgolette)
                riga += QLatin1Char(' ');
            else
                chiudiRiga();
            inizio = i + 1;
            continue;
        }
        // The line reader takes \" as a literal quote, so it does not toggle here either.
        if (virgolette && c == backslash && i + 1 < n && testo.at(i + 1) == quote) {
            // Steps over both characters; they still reach riga, which is cut from the text by
            // position.
            ++i;
            continue;
        }
        // Only a quote at the start of a field opens a quoted part; a doubled
        // quote inside one keeps it open.
        if (virgolette && c == quote) {
            if (inVirgolette) {
                if (i + 1 < n && testo.at(i + 1) == quote)
                    ++i;
                else
                    inVirgolette = false;
            } else if (i == inizio || testo.at(i - 1) == separatore) {
                inVirgolette = true;
            }
        }
    }
    riga.append(testo.constData() + inizio, n - inizio);
    // A text ending in a break leaves riga empty here, so no extra record is added. Blank lines
    // before that do become records.
    if (!riga.isEmpty())
        chiudiRiga();
}

void ListaContCampo::EsportaTestoDelimitato(QString &testo, QChar separatore, bool virgolette) const
{
    testo.clear();
    // The widest record sets the column count passed for each line: records ending at columns 2
    // and 5 are both written with 5.
    int colonne = 0;
    for (const auto &record : m_record)
        colonne = std::max(colonne, record->GetUltimaColonna());
    const QLatin1String fineRiga("\r\n");
    for (const auto &record : m_record) {
        testo += record->ToText(separatore, virgolette, colonne);
        // The last line gets its break too, which the import does not turn into an extra record.
        // An empty list gives an empty text.
        testo += fineRiga;
    }
}

// A line is added when its break is reached. A maxRighe of 0 or less means no limit; otherwise the
// scan stops as soon as that many lines are found.
QStringList ListaContCampo::DividiRighe(const QString &testo, int maxRighe)
{
    QStringList righe;
    const QChar cr(QLatin1Char('\r'));
    const QChar lf(QLatin1Char('\n'));
    int inizio = 0;
    for (int i = 0; i < testo.size(); ++i) {
        const QChar c = testo.at(i);
        if (c != cr && c != lf)
            continue;
        righe.append(testo.mid(inizio, i - inizio));
        if (maxRighe > 0 && righe.size() >= maxRighe)
            return righe;
        if (i + 1 < testo.size()) {
            const QChar dopo = testo.at(i + 1);
            // Only two different characters form one break: CR LF is skipped as a pair, while LF
            // LF yields an empty line.
            if ((dopo == cr || dopo == lf) && dopo != c)
                ++i;
        }
        inizio = i + 1;
    }
    return righe;
}

QString ListaContCampo::GetRigaLista(const QStringList &lista, int indice)
{
    return indice >= 0 && indice < lista.size() ? lista.at(indice) : QString();
}
