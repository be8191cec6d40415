#include "system/vocicampo.h"

#include "platform/memoriafinoauscita.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Modello = std::vector<std::pair<int, QString>>;

Modello Leggi(const VociCampo &voci)
{
    Modello letto;
    for (const VociCampo::Voce &voce : voci)
        letto.emplace_back(voce.colonna, voce.testo);
    return letto;
}

// Every entry read three ways: walking, by index, and by search; and where
// each column would go.
void Confronta(const VociCampo &voci, const Modello &atteso, int passo)
{
    ASSERT_EQ(voci.size(), int(atteso.size())) << passo;
    EXPECT_EQ(Leggi(voci), atteso) << passo;
    EXPECT_GE(voci.capacity(), voci.size()) << passo;
    for (int i = 0; i < voci.size(); ++i) {
        EXPECT_EQ(voci.Colonna(i), atteso[size_t(i)].first) << passo;
        EXPECT_EQ(voci.Testo(i), atteso[size_t(i)].second) << passo;
        EXPECT_EQ(voci.Cerca(atteso[size_t(i)].first), i) << passo;
    }
    for (int colonna = 0; colonna <= 62; ++colonna) {
        const auto pos = std::lower_bound(
            atteso.begin(), atteso.end(), colonna, [](const std::pair<int, QString> &voce, int c) {
                return voce.first < c;
            });
        EXPECT_EQ(voci.PrimaNonMinore(colonna), int(pos - atteso.begin())) << passo;
        if (pos == atteso.end() || pos->first != colonna) {
            EXPECT_EQ(voci.Cerca(colonna), -1) << passo;
        }
    }
}

// Random edits against a plain vector, with copies taken along the way: the
// copies keep what they held whatever happens to the original, and the
// original reads as the vector after every step.
void ModificheCasuali()
{
    std::mt19937 caso(7);
    VociCampo voci;
    Modello modello;
    std::vector<std::pair<VociCampo, Modello>> copie;
    for (int passo = 0; passo < 4000; ++passo) {
        const int scelta = int(caso() % 10);
        const int colonna = int(caso() % 60) + 1;
        // Texts long enough to live on the heap, so a lost or doubled
        // reference shows as a wrong text or a crash.
        const QString testo = QStringLiteral("testo %1 del passo %2").arg(colonna).arg(passo);
        const auto pos = std::lower_bound(
            modello.begin(),
            modello.end(),
            colonna,
            [](const std::pair<int, QString> &voce, int c) { return voce.first < c; });
        const int indice = int(pos - modello.begin());
        const bool presente = pos != modello.end() && pos->first == colonna;
        if (scelta <= 3 && !presente) {
            if (indice == voci.size())
                voci.Aggiungi(colonna, testo);
            else
                voci.Inserisci(indice, colonna, testo);
            modello.insert(pos, {colonna, testo});
        } else if (scelta == 4 && presente) {
            voci.TestoMod(indice) = testo;
            pos->second = testo;
        } else if (scelta == 5 && !modello.empty()) {
            const int quante = std::min(int(caso() % 3) + 1, int(modello.size()) - indice);
            if (quante > 0) {
                voci.Rimuovi(indice, quante);
                modello.erase(pos, pos + quante);
            }
        } else if (scelta == 6) {
            copie.emplace_back(voci, modello);
            if (copie.size() > 12)
                copie.erase(copie.begin());
        } else if (scelta == 7 && caso() % 8 == 0) {
            voci.clear();
            modello.clear();
        } else if (scelta == 8) {
            if (caso() % 2)
                voci.squeeze();
            else
                voci.reserve(voci.size() + int(caso() % 20));
        } else if (scelta == 9 && !modello.empty()) {
            // An entry inserted from one of the container's own texts.
            const QString &proprio = voci.Testo(int(caso() % unsigned(voci.size())));
            if (!presente) {
                const QString atteso = proprio;
                if (indice == voci.size())
                    voci.Aggiungi(colonna, proprio);
                else
                    voci.Inserisci(indice, colonna, proprio);
                modello.insert(pos, {colonna, atteso});
            }
        }
        Confronta(voci, modello, passo);
        if (::testing::Test::HasFatalFailure())
            return;
        for (const auto &[copia, atteso] : copie)
            ASSERT_EQ(Leggi(copia), atteso) << passo;
    }
}

} // namespace

TEST(VociCampo, edits_match_a_plain_vector_and_leave_every_copy_as_it_was)
{
    ModificheCasuali();
}

// The same with every block made while a run that ends after its commands
// reads: blocks kept to the run's end grow, shrink, get tight and are
// released as the heap's, never given to it, and a released one is taken
// again by the next block of its capacity.
TEST(VociCampo, blocks_kept_to_the_runs_end_change_as_the_heaps_and_are_taken_again)
{
    using korvel::MemoriaFinoAUscita;
    ASSERT_TRUE(MemoriaFinoAUscita::Consenti());
    {
        const MemoriaFinoAUscita::Ambito lettura;
        VociCampo letta = VociCampo::ConCapacita(15);
        EXPECT_TRUE(MemoriaFinoAUscita::Contiene(letta.constData()));
        ModificheCasuali();
        if (HasFatalFailure())
            return;
    }
    const void *prima = nullptr;
    {
        const MemoriaFinoAUscita::Ambito lettura;
        VociCampo letta = VociCampo::ConCapacita(13);
        letta.AggiungiInFondo(3, QStringLiteral("tre"));
        prima = letta.constData();
        ASSERT_TRUE(MemoriaFinoAUscita::Contiene(prima));
    }
    VociCampo ripresa = VociCampo::ConCapacita(13);
    EXPECT_EQ(ripresa.constData(), prima);
    EXPECT_TRUE(ripresa.isEmpty());
    ripresa.AggiungiInFondo(5, QStringLiteral("cinque"));
    EXPECT_EQ(ripresa.Cerca(3), -1);
    EXPECT_EQ(ripresa.Cerca(5), 0);
    // Taken, it is not handed out twice.
    const VociCampo altra = VociCampo::ConCapacita(13);
    EXPECT_NE(altra.constData(), prima);
}

TEST(VociCampo, copies_share_one_block_until_one_changes)
{
    VociCampo voci = VociCampo::ConCapacita(3);
    voci.AggiungiInFondo(2, QStringLiteral("b"));
    voci.AggiungiInFondo(7, QStringLiteral("g"));
    EXPECT_EQ(voci.capacity(), 3);

    VociCampo copia = voci;
    EXPECT_EQ(copia.constData(), voci.constData());
    EXPECT_FALSE(voci.isDetached());

    // Reading and searching leave them shared; a write separates them.
    EXPECT_EQ(copia.Cerca(7), 1);
    EXPECT_EQ(copia.Cerca(5), -1);
    EXPECT_EQ(copia.PrimaNonMinore(5), 1);
    EXPECT_EQ(copia.constData(), voci.constData());
    copia.TestoMod(0) = QStringLiteral("B");
    EXPECT_NE(copia.constData(), voci.constData());
    EXPECT_TRUE(voci.isDetached());
    EXPECT_EQ(voci.Testo(0), QStringLiteral("b"));
    EXPECT_EQ(copia.Testo(0), QStringLiteral("B"));

    // Clearing a shared container leaves the other whole.
    VociCampo terza = voci;
    terza.clear();
    EXPECT_TRUE(terza.isEmpty());
    EXPECT_EQ(voci.size(), 2);

    VociCampo spostata = std::move(voci);
    EXPECT_EQ(spostata.size(), 2);
    EXPECT_TRUE(voci.isEmpty());
    EXPECT_EQ(VociCampo::ConCapacita(0).capacity(), 0);
}

TEST(VociCampo, appending_one_at_a_time_grows_in_steps)
{
    VociCampo voci;
    std::vector<int> capacita;
    for (int i = 1; i <= 40; ++i) {
        voci.Aggiungi(i, QString::number(i));
        if (capacita.empty() || capacita.back() != voci.capacity())
            capacita.push_back(voci.capacity());
        EXPECT_EQ(voci.capacity(), VociCampo::CapacitaCrescita(i)) << i;
    }
    EXPECT_EQ(capacita, (std::vector<int>{4, 8, 16, 32, 64}));
    voci.squeeze();
    EXPECT_EQ(voci.capacity(), 40);
    EXPECT_EQ(voci.Testo(39), QStringLiteral("40"));
}

// Lookups of columns across the whole range, of columns sharing the low bits
// the header's table goes by, and of entries past the table's range of
// indices; after appending, inserting in front and removing every other one.
TEST(VociCampo, every_column_is_found_and_no_other_after_edits)
{
    std::vector<int> righe300;
    for (int c = 1; c <= 300; ++c)
        righe300.push_back(c * 3);
    const std::vector<std::vector<int>> casi = {
        {1010, 1011, 1012, 1350, 1351, 1352, 1353, 1354, 1370, 1371},
        {5, 37, 69, 101, 133, 32677},
        {1, 2, 32700},
        righe300,
    };
    const auto verifica = [](const VociCampo &voci, const std::vector<int> &colonne, int caso) {
        ASSERT_EQ(voci.size(), int(colonne.size())) << caso;
        for (size_t i = 0; i < colonne.size(); ++i) {
            const int c = colonne[i];
            EXPECT_EQ(voci.Cerca(c), int(i)) << caso << " " << c;
            for (const int vicina : {c - 32, c - 1, c + 1, c + 32}) {
                if (!std::binary_search(colonne.begin(), colonne.end(), vicina)) {
                    EXPECT_EQ(voci.Cerca(vicina), -1) << caso << " " << vicina;
                }
            }
        }
    };
    for (size_t caso = 0; caso < casi.size(); ++caso) {
        const std::vector<int> &colonne = casi[caso];
        VociCampo inFondo;
        VociCampo davanti;
        for (size_t i = 0; i < colonne.size(); ++i) {
            inFondo.Aggiungi(colonne[i], QString::number(colonne[i]));
            const int c = colonne[colonne.size() - 1 - i];
            davanti.Inserisci(0, c, QString::number(c));
        }
        verifica(inFondo, colonne, int(caso));
        verifica(davanti, colonne, int(caso));
        const VociCampo copia = davanti;
        std::vector<int> rimaste;
        for (size_t i = 0; i < colonne.size(); ++i) {
            if (i % 2 == 0)
                rimaste.push_back(colonne[i]);
        }
        for (int i = davanti.size() - 1; i >= 0; --i) {
            if (i % 2 == 1)
                davanti.Rimuovi(i);
        }
        verifica(davanti, rimaste, int(caso));
        verifica(copia, colonne, int(caso));
        davanti.clear();
        EXPECT_EQ(davanti.Cerca(colonne.front()), -1) << caso;
    }
}

// A long row whose column 2533 is alone in its slot of the header's table
// (the other columns are even, the slot's are odd), as entry 253, the last
// index the table names; an insertion at each position around it moves it
// up, past the table's range, or leaves it.
TEST(VociCampo, an_insertion_moves_the_slots_of_the_entries_after_it_only)
{
    std::vector<int> colonne;
    for (int k = 1; k <= 253; ++k)
        colonne.push_back(k * 10);
    const int sola = 2533;
    ASSERT_EQ(sola % 32, 5);
    colonne.push_back(sola);
    for (int k = 254; k <= 259; ++k)
        colonne.push_back(k * 10);
    VociCampo riga;
    for (const int c : colonne)
        riga.Aggiungi(c, QString::number(c));
    ASSERT_EQ(riga.Cerca(sola), 253);

    for (const int indice : {0, 1, 100, 252, 253, 254, 255, 259, 260}) {
        // A column between the neighbours of that index.
        const int nuova = indice == 0 ? 3 : colonne[size_t(indice) - 1] + 1;
        ASSERT_TRUE(indice == int(colonne.size()) || nuova < colonne[size_t(indice)]);
        VociCampo voci = riga;
        voci.Inserisci(indice, nuova, QStringLiteral("nuova"));
        std::vector<int> attese = colonne;
        attese.insert(attese.begin() + indice, nuova);
        ASSERT_EQ(voci.size(), int(attese.size())) << indice;
        for (size_t i = 0; i < attese.size(); ++i) {
            EXPECT_EQ(voci.Colonna(int(i)), attese[i]) << indice;
            EXPECT_EQ(voci.Cerca(attese[i]), int(i)) << indice << " " << attese[i];
            if (!std::binary_search(attese.begin(), attese.end(), attese[i] + 2)) {
                EXPECT_EQ(voci.Cerca(attese[i] + 2), -1) << indice << " " << attese[i] + 2;
            }
        }
        EXPECT_EQ(voci.Testo(indice), QStringLiteral("nuova"));
        EXPECT_EQ(riga.Cerca(sola), 253) << indice;
    }
}

namespace {

VociCampo Riga(const std::vector<int> &colonne, const QString &prefisso)
{
    VociCampo voci;
    for (const int c : colonne)
        voci.Aggiungi(c, prefisso + QString::number(c));
    return voci;
}

Modello Atteso(const std::vector<int> &colonne, const QString &prefisso)
{
    Modello atteso;
    for (const int c : colonne)
        atteso.emplace_back(c, prefisso + QString::number(c));
    return atteso;
}

} // namespace

// Rows of many sizes through every change of form: grown entry by entry,
// given a large reserve, made tight, grown again from tight while a copy
// shares it, and made tight of their own and changed. Each reads as it
// should after each step, and so does the copy. The sizes go across the
// slots' range of indices; the columns share slots.
TEST(VociCampo, rows_of_any_size_read_alike_through_growth_and_squeeze)
{
    for (const int numero : {1, 2, 3, 4, 5, 8, 31, 32, 33, 254, 255, 256, 600}) {
        std::vector<int> colonne;
        for (int i = 0; i < numero; ++i)
            colonne.push_back(1 + i * 7);
        const QString prefisso = QStringLiteral("riga di %1, colonna ").arg(numero);
        const Modello atteso = Atteso(colonne, prefisso);
        VociCampo voci = Riga(colonne, prefisso);
        Confronta(voci, atteso, numero);

        voci.reserve(3 * numero + 5);
        EXPECT_GE(voci.capacity(), 3 * numero + 5) << numero;
        Confronta(voci, atteso, numero);

        voci.squeeze();
        EXPECT_EQ(voci.capacity(), numero) << numero;
        Confronta(voci, atteso, numero);

        const VociCampo copia = voci;
        voci.Aggiungi(30000, QStringLiteral("in fondo"));
        Modello cresciuto = atteso;
        cresciuto.emplace_back(30000, QStringLiteral("in fondo"));
        Confronta(voci, cresciuto, numero);
        Confronta(copia, atteso, numero);
        voci.Rimuovi(0);
        cresciuto.erase(cresciuto.begin());
        voci.reserve(voci.size() + 40);
        Confronta(voci, cresciuto, numero);

        // Tight and its own: a change moves its texts to an ordinary block.
        VociCampo propria = Riga(colonne, prefisso);
        propria.squeeze();
        propria.TestoMod(numero - 1) = QStringLiteral("cambiato");
        Modello cambiato = atteso;
        cambiato.back().second = QStringLiteral("cambiato");
        Confronta(propria, cambiato, numero);
        EXPECT_EQ(propria.capacity(), numero) << numero;
        propria.Aggiungi(30000, QStringLiteral("in fondo"));
        cambiato.emplace_back(30000, QStringLiteral("in fondo"));
        Confronta(propria, cambiato, numero);
        if (HasFatalFailure())
            return;
    }
}

// Tight rows of the same columns keep one list of them; every kind of edit of
// one row leaves the others, and the list, as they were.
TEST(VociCampo, tight_rows_of_equal_columns_share_their_columns_and_change_apart)
{
    const std::vector<int> colonne = {1010, 1011, 1350, 1372, 2000, 2015, 2024, 2042};
    const auto stretta = [&colonne](const QString &prefisso) {
        VociCampo voci = Riga(colonne, prefisso);
        voci.reserve(20);
        voci.squeeze();
        return voci;
    };
    const VociCampo prima = stretta(QStringLiteral("a"));
    EXPECT_EQ(prima.capacity(), prima.size());
    Confronta(prima, Atteso(colonne, QStringLiteral("a")), 0);

    struct Caso
    {
        const char *nome;
        void (*modifica)(VociCampo &, Modello &);
    };
    const Caso casi[] = {
        {"text changed",
         [](VociCampo &v, Modello &m) {
             v.TestoMod(2) = QStringLiteral("nuovo");
             m[2].second = QStringLiteral("nuovo");
         }},
        {"appended",
         [](VociCampo &v, Modello &m) {
             v.Aggiungi(3000, QStringLiteral("in fondo"));
             m.emplace_back(3000, QStringLiteral("in fondo"));
         }},
        {"inserted in front",
         [](VociCampo &v, Modello &m) {
             v.Inserisci(0, 5, QStringLiteral("davanti"));
             m.insert(m.begin(), {5, QStringLiteral("davanti")});
         }},
        {"inserted from its own text",
         [](VociCampo &v, Modello &m) {
             // A column sharing its slot with the one before.
             v.Inserisci(2, 1011 + 32, v.Testo(5));
             m.insert(m.begin() + 2, {1011 + 32, m[5].second});
         }},
        {"removed",
         [](VociCampo &v, Modello &m) {
             v.Rimuovi(1, 3);
             m.erase(m.begin() + 1, m.begin() + 4);
         }},
        {"reserved then appended in place",
         [](VociCampo &v, Modello &m) {
             v.reserve(v.size() + 1);
             v.AggiungiInFondo(4000, QStringLiteral("riservato"));
             m.emplace_back(4000, QStringLiteral("riservato"));
         }},
        {"cleared then refilled",
         [](VociCampo &v, Modello &m) {
             v.clear();
             v.Aggiungi(7, QStringLiteral("sette"));
             m = {{7, QStringLiteral("sette")}};
         }},
    };
    for (const bool condivisa : {false, true}) {
        for (const Caso &caso : casi) {
            VociCampo riga = stretta(QStringLiteral("b"));
            EXPECT_EQ(riga.IdColonne(), prima.IdColonne()) << caso.nome;
            EXPECT_NE(riga.constData(), prima.constData()) << caso.nome;
            // Shared with a copy, as an undo step shares a row.
            const VociCampo copia = condivisa ? riga : VociCampo();
            Modello atteso = Atteso(colonne, QStringLiteral("b"));
            caso.modifica(riga, atteso);
            Confronta(riga, atteso, condivisa);
            Confronta(prima, Atteso(colonne, QStringLiteral("a")), condivisa);
            if (condivisa)
                Confronta(copia, Atteso(colonne, QStringLiteral("b")), condivisa);
            // The edited row made tight again reads the same.
            riga.squeeze();
            EXPECT_EQ(riga.capacity(), riga.size()) << caso.nome;
            Confronta(riga, atteso, condivisa);
            if (HasFailure())
                return;
        }
    }

    // Other columns, or a prefix of the same, get a list of their own.
    VociCampo altre = Riga({1010, 1011, 1350}, QStringLiteral("c"));
    altre.squeeze();
    EXPECT_NE(altre.IdColonne(), prima.IdColonne());
    Confronta(altre, Atteso({1010, 1011, 1350}, QStringLiteral("c")), 0);
    // A tight row that empties leaves nothing behind.
    VociCampo vuota = Riga({3}, QStringLiteral("d"));
    vuota.squeeze();
    vuota.Rimuovi(0);
    vuota.squeeze();
    EXPECT_EQ(vuota.constData(), nullptr);
}

// A tight row resting on another (StrettaSu) holds it apart from its own
// entries and shares it; such rows of equal columns share their list, apart
// from rows of the same columns that rest on nothing. A change makes the row
// an ordinary one of its entries alone, and copies keep what they held. The
// row below is held until the last row on it goes.
TEST(VociCampo, a_tight_row_on_another_holds_it_apart_and_changes_without_it)
{
    VociCampo sotto = Riga({1010, 1011, 1350}, QStringLiteral("t"));
    const std::vector<int> colonne = {1011, 2000, 2015};
    std::vector<QString> testi;
    for (const int c : colonne)
        testi.push_back(QStringLiteral("j") + QString::number(c));
    std::vector<quint16> numeri(colonne.begin(), colonne.end());
    std::vector<const QString *> puntatori;
    for (const QString &t : testi)
        puntatori.push_back(&t);
    const auto suSotto = [&] {
        return VociCampo::StrettaSu(sotto, numeri.data(), puntatori.data(), int(numeri.size()));
    };
    {
        const VociCampo riga = suSotto();
        const VociCampo altra = suSotto();
        const VociCampo semplice = VociCampo::Stretta(numeri.data(), puntatori.data(), int(numeri.size()));
        Confronta(riga, Atteso(colonne, QStringLiteral("j")), 0);
        EXPECT_EQ(riga.capacity(), riga.size());
        ASSERT_NE(riga.Sotto(), nullptr);
        EXPECT_EQ(riga.Sotto()->constData(), sotto.constData());
        EXPECT_FALSE(sotto.isDetached());
        EXPECT_EQ(altra.IdColonne(), riga.IdColonne());
        EXPECT_NE(semplice.IdColonne(), riga.IdColonne());
        EXPECT_EQ(semplice.Sotto(), nullptr);
        EXPECT_EQ(sotto.Sotto(), nullptr);
        EXPECT_EQ(VociCampo().Sotto(), nullptr);

        for (const bool condivisa : {false, true}) {
            VociCampo cambiata = suSotto();
            const VociCampo copia = condivisa ? cambiata : VociCampo();
            cambiata.Aggiungi(3000, QStringLiteral("in fondo"));
            Modello atteso = Atteso(colonne, QStringLiteral("j"));
            atteso.emplace_back(3000, QStringLiteral("in fondo"));
            Confronta(cambiata, atteso, condivisa);
            EXPECT_EQ(cambiata.Sotto(), nullptr);
            cambiata.squeeze();
            Confronta(cambiata, atteso, condivisa);
            EXPECT_EQ(cambiata.Sotto(), nullptr);
            if (condivisa) {
                Confronta(copia, Atteso(colonne, QStringLiteral("j")), condivisa);
                EXPECT_NE(copia.Sotto(), nullptr);
            }
        }
        Confronta(sotto, Atteso({1010, 1011, 1350}, QStringLiteral("t")), 0);
    }
    // The last row on it gone, the row below is its holder's alone.
    EXPECT_TRUE(sotto.isDetached());
}

// Tight rows made in turn from several sets of columns, as a table's rows
// alternate between a few: sets of one length that differ in one column, a
// prefix, and more sets than a thread remembers, so that the list tried
// first is often the wrong one or gone. Each row reads as its own columns,
// and rows of one set made close together share their list.
TEST(VociCampo, tight_rows_of_alternating_columns_take_the_list_of_their_own)
{
    const std::vector<std::vector<int>> insiemi = {
        {1010, 1011, 1012, 1350, 1352},
        {1010, 1011, 1012, 1351, 1352},
        {1010, 1011, 1012, 1350},
        {1010, 1011, 1012, 1350, 1352, 1400},
        {5, 1011, 1012, 1350, 1352},
    };
    // Twenty further sets of one length, each used once.
    std::vector<std::vector<int>> altri;
    for (int k = 0; k < 20; ++k)
        altri.push_back({1010, 1011, 2000 + k, 3000, 3001});
    const auto stretta = [](const std::vector<int> &colonne, const QString &prefisso) {
        VociCampo voci = Riga(colonne, prefisso);
        voci.squeeze();
        return voci;
    };
    std::vector<VociCampo> fatte;
    std::vector<std::pair<size_t, QString>> come;
    // The rows made since the other sets pushed the first ones out.
    std::vector<bool> dopo;
    int passo = 0;
    for (int giro = 0; giro < 6; ++giro) {
        for (size_t i = 0; i < insiemi.size(); ++i) {
            const size_t scelto = (i + size_t(giro)) % insiemi.size();
            const QString prefisso = QString::number(passo) + QLatin1Char('_');
            VociCampo riga = stretta(insiemi[scelto], prefisso);
            EXPECT_EQ(riga.capacity(), riga.size()) << passo;
            Confronta(riga, Atteso(insiemi[scelto], prefisso), passo);
            for (size_t k = 0; k < fatte.size(); ++k) {
                // The last row of each set made lately: within the lists a
                // thread remembers, this one shares it.
                if (come[k].first == scelto && k + insiemi.size() >= fatte.size()
                    && dopo[k] == (giro > 2)) {
                    EXPECT_EQ(fatte[k].IdColonne(), riga.IdColonne()) << passo << " " << k;
                }
                if (come[k].first != scelto) {
                    EXPECT_NE(fatte[k].IdColonne(), riga.IdColonne()) << passo << " " << k;
                }
            }
            fatte.push_back(std::move(riga));
            come.emplace_back(scelto, prefisso);
            dopo.push_back(giro > 2);
            ++passo;
        }
        if (giro == 2) {
            // The sets used once push the first ones out of the thread's memory.
            for (const std::vector<int> &colonne : altri) {
                const QString prefisso = QString::number(passo++) + QLatin1Char('_');
                const VociCampo riga = stretta(colonne, prefisso);
                Confronta(riga, Atteso(colonne, prefisso), passo);
            }
        }
        if (HasFailure())
            return;
    }
    // Every row still reads as made, whatever lists came and went since.
    for (size_t k = 0; k < fatte.size(); ++k)
        Confronta(fatte[k], Atteso(insiemi[come[k].first], come[k].second), int(k));
}

// Rows made tight in several threads at once, read, copied and freed in
// other threads than the one that made their list of columns.
TEST(VociCampo, rows_made_tight_in_several_threads_read_alike)
{
    const std::vector<std::vector<int>> forme = {
        {1010, 1012, 2000, 2002, 2015, 2024},
        {1010, 1012, 1351, 2000, 2002, 2015, 2024, 2031},
        {1, 33, 65, 97},
    };
    std::vector<VociCampo> comuni;
    for (const auto &colonne : forme) {
        comuni.push_back(Riga(colonne, QStringLiteral("comune ")));
        comuni.back().squeeze();
    }
    constexpr int kThread = 4;
    constexpr int kRighe = 3000;
    std::vector<std::vector<VociCampo>> fatte(kThread);
    std::vector<int> errori(kThread, 0);
    std::vector<std::thread> thread;
    for (int t = 0; t < kThread; ++t) {
        thread.emplace_back([&, t] {
            const QString prefisso = QStringLiteral("thread %1 ").arg(t);
            for (int i = 0; i < kRighe; ++i) {
                const auto &colonne = forme[size_t(i) % forme.size()];
                VociCampo riga = Riga(colonne, prefisso);
                riga.squeeze();
                // A copy of a shared row changed here, the original read.
                VociCampo cambiata = comuni[size_t(i) % forme.size()];
                cambiata.Aggiungi(5000, prefisso);
                cambiata.squeeze();
                if (Leggi(riga) != Atteso(colonne, prefisso)
                    || cambiata.Cerca(5000) != int(colonne.size())
                    || comuni[size_t(i) % forme.size()].Cerca(5000) != -1)
                    ++errori[size_t(t)];
                fatte[size_t(t)].push_back(std::move(riga));
            }
        });
    }
    for (std::thread &t : thread)
        t.join();
    for (int t = 0; t < kThread; ++t) {
        EXPECT_EQ(errori[size_t(t)], 0) << t;
        const QString prefisso = QStringLiteral("thread %1 ").arg(t);
        for (int i = 0; i < kRighe; i += 97)
            EXPECT_EQ(Leggi(fatte[size_t(t)][size_t(i)]),
                      Atteso(forme[size_t(i) % forme.size()], prefisso));
    }
    // Freed in another thread than their own.
    std::thread([&fatte] { fatte.clear(); }).join();
    for (size_t f = 0; f < forme.size(); ++f)
        EXPECT_EQ(Leggi(comuni[f]), Atteso(forme[f], QStringLiteral("comune ")));
}

// Rows read in several threads, then changed at once in others, as a
// recalculation does: the changing threads grow copies of the rows read,
// the rows take their copies, and the old blocks go to threads that only
// release them, while the changing threads go on making and releasing
// blocks of their own. On the heap or kept to the run's end, no block is
// handed out twice and every row keeps its entries.
TEST(VociCampo, blocks_released_in_one_thread_and_made_in_others_keep_their_entries)
{
    using korvel::MemoriaFinoAUscita;
    constexpr int kLettori = 6;
    constexpr int kCambiano = 3;
    constexpr int kRilasciano = 3;
    constexpr int kRighe = 4000;
    const auto colonneDi = [](int t, int i) {
        // From one to 40 entries: blocks of every capacity the growth makes.
        std::vector<int> colonne;
        const int quante = 1 + (i * 7 + t) % 40;
        for (int k = 0; k < quante; ++k)
            colonne.push_back(3 * k + 1);
        return colonne;
    };
    const auto letta = [](int t, int i) {
        return QStringLiteral("letta %1 %2 ").arg(t).arg(i);
    };
    const auto aggiunta = [](int i) {
        return QStringLiteral("cambiata %1").arg(i);
    };
    struct Caso
    {
        const char *nome;
        bool tenuti;
    };
    for (const Caso &caso : {Caso{"heap", false}, Caso{"kept to the run's end", true}}) {
        SCOPED_TRACE(caso.nome);
        if (caso.tenuti)
            ASSERT_TRUE(MemoriaFinoAUscita::Consenti());
        std::vector<std::vector<VociCampo>> righe(kLettori);
        {
            std::optional<MemoriaFinoAUscita::Ambito> lettura;
            if (caso.tenuti)
                lettura.emplace();
            std::vector<std::thread> thread;
            for (int t = 0; t < kLettori; ++t) {
                thread.emplace_back([&, t] {
                    for (int i = 0; i < kRighe; ++i)
                        righe[size_t(t)].push_back(Riga(colonneDi(t, i), letta(t, i)));
                });
            }
            for (std::thread &t : thread)
                t.join();
        }
        if (caso.tenuti)
            EXPECT_TRUE(MemoriaFinoAUscita::Contiene(righe[0][0].constData()));
        std::mutex chiave;
        std::vector<std::vector<VociCampo>> daRilasciare(kRilasciano);
        std::atomic<int> aperti{kCambiano};
        // Blocks made along the way and kept a while, each checked as made.
        std::vector<std::vector<VociCampo>> tenute(kCambiano);
        std::vector<int> errori(kCambiano, 0);
        std::vector<std::thread> thread;
        for (int t = 0; t < kCambiano; ++t) {
            thread.emplace_back([&, t] {
                for (int i = 0; i < kRighe; ++i) {
                    for (int lettore = t; lettore < kLettori; lettore += kCambiano) {
                        VociCampo copia = righe[size_t(lettore)][size_t(i)];
                        copia.Aggiungi(200, aggiunta(i));
                        std::swap(righe[size_t(lettore)][size_t(i)], copia);
                        const std::lock_guard<std::mutex> chiusa(chiave);
                        daRilasciare[size_t(i + lettore) % kRilasciano].push_back(std::move(copia));
                    }
                    std::vector<VociCampo> &mie = tenute[size_t(t)];
                    mie.push_back(Riga(colonneDi(t, i + 1), letta(t, i)));
                    if (Leggi(mie.back()) != Atteso(colonneDi(t, i + 1), letta(t, i)))
                        ++errori[size_t(t)];
                    if (mie.size() > 100)
                        mie.erase(mie.begin());
                }
                aperti.fetch_sub(1);
            });
        }
        for (int t = 0; t < kRilasciano; ++t) {
            thread.emplace_back([&, t] {
                std::vector<VociCampo> prese;
                for (bool ultima = false; !ultima;) {
                    ultima = aperti.load() == 0;
                    {
                        const std::lock_guard<std::mutex> chiusa(chiave);
                        prese.swap(daRilasciare[size_t(t)]);
                    }
                    prese.clear();
                    std::this_thread::yield();
                }
            });
        }
        for (std::thread &t : thread)
            t.join();
        std::set<const void *> blocchi;
        for (int t = 0; t < kCambiano; ++t) {
            EXPECT_EQ(errori[size_t(t)], 0) << t;
            for (const VociCampo &riga : tenute[size_t(t)])
                EXPECT_TRUE(blocchi.insert(riga.constData()).second) << t;
        }
        for (int t = 0; t < kLettori; ++t) {
            for (int i = 0; i < kRighe; ++i) {
                const VociCampo &riga = righe[size_t(t)][size_t(i)];
                Modello atteso = Atteso(colonneDi(t, i), letta(t, i));
                atteso.emplace_back(200, aggiunta(i));
                ASSERT_EQ(Leggi(riga), atteso) << t << " " << i;
                EXPECT_TRUE(blocchi.insert(riga.constData()).second) << t << " " << i;
            }
        }
    }
}

// Entries inserted together into rows of every form read as the same
// entries inserted one at a time: the columns, the texts, every lookup
// (columns sharing a slot, entries across the slots' range of indices),
// and the copies sharing the row beforehand stay as they were. Some new
// texts are the row's own entries, which the insertion moves.
TEST(VociCampo, entries_inserted_together_equal_insertions_one_at_a_time)
{
    std::vector<int> lunga;
    for (int k = 1; k <= 258; ++k)
        lunga.push_back(k * 10);
    // Column 2533 alone in its slot, as entry 253, the last index the slots
    // name: entries put in before it move it past their range.
    std::vector<int> sola = lunga;
    sola.resize(253);
    sola.push_back(2533);
    for (int k = 254; k <= 259; ++k)
        sola.push_back(k * 10);
    const std::vector<int> corta = {1010, 1011, 1012, 1350, 1352, 1370, 1371};
    enum Forma { Propria, Piena, Condivisa, Stretta, StrettaCondivisa, SuAltra, Vuota };
    const auto prepara = [](Forma forma,
                            const std::vector<int> &colonne,
                            VociCampo &copia,
                            VociCampo &sotto) {
        const QString prefisso = QStringLiteral("voce ");
        VociCampo voci;
        if (forma == Vuota)
            return voci;
        voci = forma == Piena ? VociCampo::ConCapacita(int(colonne.size()))
                              : VociCampo::ConCapacita(int(colonne.size()) + 8);
        for (const int c : colonne)
            voci.AggiungiInFondo(c, prefisso + QString::number(c));
        if (forma == Stretta || forma == StrettaCondivisa)
            voci.squeeze();
        if (forma == Condivisa || forma == StrettaCondivisa)
            copia = voci;
        if (forma == SuAltra) {
            sotto = Riga({5, 6}, QStringLiteral("sotto "));
            std::vector<quint16> numeri(colonne.begin(), colonne.end());
            std::vector<QString> testi;
            for (const int c : colonne)
                testi.push_back(prefisso + QString::number(c));
            std::vector<const QString *> puntatori;
            for (const QString &t : testi)
                puntatori.push_back(&t);
            voci = VociCampo::StrettaSu(sotto, numeri.data(), puntatori.data(), int(numeri.size()));
        }
        return voci;
    };
    struct Caso
    {
        const std::vector<int> *righe;
        std::vector<int> nuove;
    };
    const std::vector<Caso> casi = {
        {&corta, {1353}},
        {&corta, {1353, 1354}},
        {&corta, {1353, 1354, 1356, 1372, 1400, 1401}},
        {&corta, {1, 2}},
        {&corta, {1400, 1401, 1402, 1403}},
        // Columns sharing the slots of the row's.
        {&corta, {1010 - 32, 1011 + 32, 1371 + 32, 1350 + 64}},
        {&corta,
         {1,
          1013,
          1014,
          1015,
          1016,
          1017,
          1018,
          1019,
          1020,
          1351,
          1353,
          1360,
          1369,
          1372,
          1373,
          1374}},
        {&lunga, {5, 2535}},
        {&lunga, {2525, 2526, 2527, 2528}},
        {&lunga, {2535, 2545, 2595}},
        {&lunga, {3000}},
        {&sola, {3, 9}},
        {&sola, {2531, 2532}},
        {&sola, {2534, 2536}},
    };
    for (const Forma forma :
         {Propria, Piena, Condivisa, Stretta, StrettaCondivisa, SuAltra, Vuota}) {
        for (size_t caso = 0; caso < casi.size(); ++caso) {
            const std::vector<int> &colonne = *casi[caso].righe;
            const std::vector<int> &nuove = casi[caso].nuove;
            const std::string nome = std::to_string(forma) + " " + std::to_string(caso);
            VociCampo copia;
            VociCampo sotto;
            VociCampo insieme = prepara(forma, colonne, copia, sotto);
            VociCampo copiaUna;
            VociCampo sottoUna;
            VociCampo unaAllaVolta = prepara(forma, colonne, copiaUna, sottoUna);
            const Modello primaDellaCopia = Leggi(copia);
            // The texts: a new one each, or one of the row's own entries.
            std::vector<QString> propri;
            std::vector<const QString *> testi;
            for (size_t j = 0; j < nuove.size(); ++j)
                propri.push_back(QStringLiteral("nuova %1").arg(nuove[j]));
            for (size_t j = 0; j < nuove.size(); ++j) {
                const bool daRiga = j % 2 == 1 && !insieme.isEmpty();
                testi.push_back(daRiga ? &insieme.Testo(int(j) % insieme.size()) : &propri[j]);
            }
            Modello atteso = Leggi(insieme);
            for (size_t j = 0; j < nuove.size(); ++j) {
                const QString testo = *testi[j];
                const auto pos = std::lower_bound(
                    atteso.begin(),
                    atteso.end(),
                    nuove[j],
                    [](const std::pair<int, QString> &v, int c) { return v.first < c; });
                atteso.insert(pos, {nuove[j], testo});
                unaAllaVolta.Inserisci(unaAllaVolta.PrimaNonMinore(nuove[j]), nuove[j], testo);
            }
            std::vector<quint16> numeri(nuove.begin(), nuove.end());
            insieme.InserisciOrdinate(numeri.data(), testi.data(), int(numeri.size()));
            Confronta(insieme, atteso, int(caso));
            EXPECT_EQ(Leggi(insieme), Leggi(unaAllaVolta)) << nome;
            EXPECT_EQ(insieme.Sotto(), nullptr) << nome;
            for (int colonna = 1; colonna <= 3100; ++colonna) {
                ASSERT_EQ(insieme.Cerca(colonna), unaAllaVolta.Cerca(colonna))
                    << nome << " " << colonna;
            }
            EXPECT_EQ(Leggi(copia), primaDellaCopia) << nome;
            if (!sotto.isEmpty()) {
                EXPECT_EQ(Leggi(sotto), Atteso({5, 6}, QStringLiteral("sotto "))) << nome;
            }
            EXPECT_TRUE(insieme.isDetached()) << nome;
            if (HasFatalFailure())
                return;
        }
    }
}
