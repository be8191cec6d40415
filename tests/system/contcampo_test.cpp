#include "system/contcampo.h"

#include "platform/memoriafinoauscita.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/stradeprecedenti.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QScopeGuard>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <thread>
#include <vector>

// Readable failure output; static so that each test file may have its own.
static void PrintTo(const ContCampo &cc, std::ostream *os)
{
    *os << '{';
    for (const ContCampo::Voce &v : cc.Voci())
        *os << v.colonna << ": \"" << v.testo.toStdString() << "\" ";
    *os << '}';
}

namespace {
QString U(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

struct Campo
{
    int colonna;
    const char *testo;
};

ContCampo Crea(std::initializer_list<Campo> campi)
{
    ContCampo cc;
    for (const Campo &c : campi)
        cc.SetValore(c.colonna, U(c.testo));
    return cc;
}
} // namespace

TEST(ContCampo, set_valore_keeps_only_valid_columns_and_non_empty_texts)
{
    struct Caso
    {
        int colonna;
        const char *testo;
        bool accettato;
        bool presente;
    };
    const Caso casi[] = {
        {0, "x", false, false},
        {-1, "x", false, false},
        {32701, "x", false, false},
        {1, "x", true, true},
        {32700, "x", true, true},
        {7, "", true, false},
        {7, u8"äöü€", true, true},
    };
    for (const Caso &c : casi) {
        ContCampo cc;
        EXPECT_EQ(cc.SetValore(c.colonna, U(c.testo)), c.accettato) << c.colonna;
        EXPECT_EQ(cc.HasValore(c.colonna), c.presente) << c.colonna;
        EXPECT_EQ(cc.Count(), c.presente ? 1 : 0) << c.colonna;
        EXPECT_EQ(cc.GetValore(c.colonna), c.presente ? U(c.testo) : QString());
    }
}

TEST(ContCampo, empty_text_removes_a_stored_column)
{
    ContCampo cc = Crea({{3, "a"}, {5, "b"}});
    cc.SetValore(3, QString());
    EXPECT_FALSE(cc.HasValore(3));
    EXPECT_EQ(cc.Count(), 1);
    EXPECT_EQ(cc.GetUltimaColonna(), 5);
}

TEST(ContCampo, out_of_order_setters_keep_columns_sorted)
{
    ContCampo cc = Crea({{40, "d"}, {2, "a"}, {30, "c"}, {10, "b"}, {2, "A"}});
    QStringList valori;
    cc.GetListaValori(valori);
    EXPECT_EQ(valori, (QStringList{U("A"), U("b"), U("c"), U("d")}));
    EXPECT_EQ(cc.GetUltimaColonna(), 40);
}

TEST(ContCampo, typed_setters)
{
    ContCampo cc;
    cc.SetBool(1, true);
    cc.SetBool(2, false);
    cc.SetInt(3, -42);
    cc.SetInt(4, 0);
    EXPECT_EQ(cc.GetValore(1), U("1"));
    EXPECT_FALSE(cc.HasValore(2));
    EXPECT_EQ(cc.GetValore(3), U("-42"));
    EXPECT_FALSE(cc.HasValore(4));
    cc.SetBool(1, false);
    cc.SetInt(3, 0);
    EXPECT_TRUE(cc.IsEmpty());
    EXPECT_FALSE(cc.SetInt(0, 5));
    EXPECT_FALSE(cc.SetBool(32701, true));
    EXPECT_TRUE(cc.IsEmpty());
}

TEST(ContCampo, getters_on_absent_and_present_columns)
{
    const ContCampo cc = Crea({{2, "x"}, {9, "y"}});
    QString out = U("prima");
    EXPECT_TRUE(cc.LeggiValore(4, out));
    EXPECT_TRUE(out.isEmpty());
    EXPECT_TRUE(cc.LeggiValore(9, out));
    EXPECT_EQ(out, U("y"));
    EXPECT_TRUE(cc.HasAnyValore(1, 3, 9));
    EXPECT_FALSE(cc.HasAnyValore(1, 3, 4));
    EXPECT_TRUE(cc.IsValoreUguale(2, U("x")));
    EXPECT_FALSE(cc.IsValoreUguale(2, U("X")));
    EXPECT_TRUE(cc.IsValoreUguale(5, QString()));
    // An empty text is a missing one; texts compare by their characters.
    EXPECT_TRUE(cc.IsValoreUguale(5, U("")));
    EXPECT_FALSE(cc.IsValoreUguale(2, U("")));
    EXPECT_FALSE(cc.IsValoreUguale(9, U("yy")));
    EXPECT_TRUE(cc.IsValoreUguale(9, cc.GetValoreRef(9)));
    EXPECT_TRUE(cc.IsValoreUguale(9, QString(QLatin1Char('y'))));
}

// Every column before, at, between and after the entries of maps of each
// size up to a few dozen, own and on a base with some entries set or removed
// over it: the search finds each entry and nothing else.
TEST(ContCampo, lookups_find_each_entry_for_every_size)
{
    for (int n = 0; n <= 40; ++n) {
        ContCampo cc;
        for (int i = 0; i < n; ++i)
            cc.SetValore(1000 + 3 * i, QString::number(i));
        ContCampo suBase = ContCampo::SuBase(cc);
        suBase.SetValore(1001, U("own"));
        if (n > 2)
            suBase.Rimuovi(1003);
        for (int colonna = 990; colonna <= 1000 + 3 * n + 3; ++colonna) {
            const int i = (colonna - 1000) / 3;
            const bool presente = colonna >= 1000 && (colonna - 1000) % 3 == 0 && i < n;
            const QString atteso = presente ? QString::number(i) : QString();
            EXPECT_EQ(cc.GetValoreRef(colonna), atteso) << n << " " << colonna;
            EXPECT_EQ(cc.HasValore(colonna), presente) << n << " " << colonna;
            QString attesoSuBase = atteso;
            if (colonna == 1001)
                attesoSuBase = U("own");
            else if (colonna == 1003 && n > 2)
                attesoSuBase.clear();
            EXPECT_EQ(suBase.GetValoreRef(colonna), attesoSuBase) << n << " " << colonna;
        }
        if (n > 0) {
            ContCampo copia = cc;
            EXPECT_TRUE(copia.Rimuovi(1000 + 3 * (n - 1)));
            EXPECT_FALSE(copia.Rimuovi(1001));
            EXPECT_EQ(copia.Count(), n - 1);
        }
    }
}

// A range of columns holding an entry is always said to hold one, and one
// holding none, in a map of its own, never; a map on a base always may.
TEST(ContCampo, a_range_with_entries_is_never_said_to_be_empty)
{
    for (int n = 0; n <= 40; n += 7) {
        ContCampo cc;
        for (int i = 0; i < n; ++i)
            cc.SetValore(1000 + 3 * i, QString::number(i));
        const ContCampo suBase = ContCampo::SuBase(cc);
        for (int prima = 995; prima <= 1000 + 3 * n + 3; ++prima) {
            for (int ultima = prima; ultima <= prima + 4; ++ultima) {
                bool presente = false;
                for (int colonna = prima; colonna <= ultima; ++colonna)
                    presente |= cc.HasValore(colonna);
                EXPECT_EQ(cc.ForseVociTra(prima, ultima), presente)
                    << n << " " << prima << ".." << ultima;
                if (suBase.HasBase()) {
                    EXPECT_TRUE(suBase.ForseVociTra(prima, ultima)) << n << " " << prima;
                }
            }
        }
    }
}

TEST(ContCampo, cambia_valore_reports_a_change)
{
    struct Caso
    {
        const char *prima;
        const char *nuovo;
        bool cambiato;
    };
    const Caso casi[] = {
        {"", "", false}, {"", "a", true}, {"a", "a", false}, {"a", "b", true}, {"a", "", true}};
    for (const Caso &c : casi) {
        ContCampo cc;
        cc.SetValore(6, U(c.prima));
        EXPECT_EQ(cc.CambiaValore(6, U(c.nuovo)), c.cambiato) << c.prima << "->" << c.nuovo;
        EXPECT_EQ(cc.GetValore(6), U(c.nuovo));
    }
    ContCampo cc;
    EXPECT_FALSE(cc.CambiaValore(0, U("a")));
}

// Where the column falls among the entries, on a map of its own and on one
// resting on another's: the same answer and entries as comparing, then setting.
TEST(ContCampo, cambia_valore_equals_comparing_then_setting)
{
    const ContCampo origine = Crea({{2, "b"}, {5, "e"}, {9, "i"}});
    const Campo casi[] = {{1, "a"},
                          {2, "b"},
                          {2, "B"},
                          {5, "e"},
                          {5, "E"},
                          {7, "g"},
                          {9, "i"},
                          {9, "I"},
                          {12, "l"},
                          {5, ""},
                          {7, ""},
                          {32701, "x"}};
    for (const bool suBase : {false, true}) {
        for (const Campo &c : casi) {
            const QString testo = U(c.testo);
            ContCampo atteso = origine;
            const bool cambiato = ContCampo::IsColonnaValida(c.colonna)
                                  && !atteso.IsValoreUguale(c.colonna, testo)
                                  && atteso.SetValore(c.colonna, testo);
            ContCampo ottenuto = suBase ? ContCampo::SuBase(origine) : origine;
            EXPECT_EQ(ottenuto.CambiaValore(c.colonna, testo), cambiato)
                << suBase << " " << c.colonna << " " << c.testo;
            EXPECT_EQ(ottenuto, atteso) << suBase << " " << c.colonna << " " << c.testo;
            // An unchanged map of its own still shares its entries.
            if (!cambiato && !suBase) {
                EXPECT_EQ(ottenuto.Voci().constData(), origine.Voci().constData()) << c.colonna;
            }
        }
    }
    // An entry stored empty takes the text.
    ContCampo vuota;
    vuota.SetFromText(U("a;;c"), QLatin1Char(';'), false);
    ContCampo attesa = vuota;
    attesa.SetValore(2, U("b"));
    EXPECT_TRUE(vuota.CambiaValore(2, U("b")));
    EXPECT_EQ(vuota, attesa);
}

// Several columns set together change the map as CambiaValore of each in
// turn, and say so alike: new, equal, changed, emptied and absent columns,
// invalid ones, texts that are the map's own entries; on maps of their
// own, shared with a copy, full, on a base, and on the former roads.
TEST(ContCampo, columns_set_together_equal_cambia_valore_of_each)
{
    ContCampo piena;
    piena.Riserva(5);
    for (const Campo &c :
         {Campo{2, "b"}, Campo{5, "e"}, Campo{9, "i"}, Campo{40, "x"}, Campo{41, "y"}})
        piena.SetValore(c.colonna, U(c.testo));
    ContCampo conVuota;
    conVuota.SetFromText(U("a;;c"), QLatin1Char(';'), false);
    const ContCampo origini[] = {
        Crea({{2, "b"}, {5, "e"}, {9, "i"}}), piena, conVuota, ContCampo()};
    // Texts named by column: negative numbers take the origin's text of
    // that column, which the change may move.
    struct Scrittura
    {
        int colonna;
        const char *testo;
        int daColonna;
    };
    const std::vector<std::vector<Scrittura>> elenchi = {
        {{1, "a", 0}},
        {{3, "c", 0}, {4, "d", 0}},
        {{1, "a", 0}, {3, "c", 0}, {7, "g", 0}, {12, "l", 0}, {35, "z", 0}},
        {{2, "b", 0}, {5, "e", 0}, {6, "", 0}},
        {{2, "b", 0}, {4, "d", 0}, {5, "E", 0}},
        {{3, "x", 0}, {5, "", 0}, {9, "", 0}},
        {{2, "", 0}, {7, "", 0}, {8, "h", 0}},
        {{0, "x", 0}, {3, "c", 0}, {32701, "z", 0}},
        {{1, nullptr, 2}, {3, nullptr, 9}, {10, nullptr, 5}},
        {{1, nullptr, 41}, {4, nullptr, 40}, {50, nullptr, 2}},
    };
    const auto ripristina = qScopeGuard([] { StradePrecedenti::attive = false; });
    for (const bool precedenti : {false, true}) {
        StradePrecedenti::attive = precedenti;
        for (size_t o = 0; o < std::size(origini); ++o) {
            for (const bool suBase : {false, true}) {
                for (const bool condivisa : {false, true}) {
                    for (size_t e = 0; e < elenchi.size(); ++e) {
                        const std::string nome =
                            std::to_string(precedenti) + std::to_string(o) + std::to_string(suBase)
                            + std::to_string(condivisa) + " " + std::to_string(e);
                        ContCampo una = suBase ? ContCampo::SuBase(origini[o]) : origini[o];
                        ContCampo insieme = suBase ? ContCampo::SuBase(origini[o]) : origini[o];
                        // The full map stays full.
                        if (!condivisa && o != 1) {
                            una.Riserva(una.Count() + 8);
                            insieme.Riserva(insieme.Count() + 8);
                        }
                        const ContCampo copia = insieme;
                        std::vector<QString> testi;
                        for (const Scrittura &s : elenchi[e])
                            testi.push_back(s.testo ? U(s.testo) : QString());
                        std::vector<ContCampo::Modifica> modifiche;
                        bool attesoCambiato = false;
                        for (size_t k = 0; k < elenchi[e].size(); ++k) {
                            const Scrittura &s = elenchi[e][k];
                            const QString &testo =
                                s.testo ? testi[k] : insieme.GetValoreRef(s.daColonna);
                            attesoCambiato |= una.CambiaValore(s.colonna, QString(testo));
                            modifiche.push_back({s.colonna, &testo});
                        }
                        EXPECT_EQ(insieme.CambiaValori(modifiche.data(), int(modifiche.size())),
                                  attesoCambiato)
                            << nome;
                        EXPECT_EQ(insieme, una) << nome;
                        EXPECT_EQ(insieme.Count(), una.Count()) << nome;
                        for (int colonna = 0; colonna <= 60; ++colonna) {
                            EXPECT_EQ(insieme.GetValoreRef(colonna), una.GetValoreRef(colonna))
                                << nome << " " << colonna;
                        }
                        const ContCampo originale =
                            suBase ? ContCampo::SuBase(origini[o]) : origini[o];
                        EXPECT_EQ(copia, originale) << nome;
                    }
                }
            }
        }
    }
}

TEST(ContCampo, copia_sposta_rimuovi)
{
    const ContCampo altro = Crea({{4, "quattro"}});
    ContCampo cc = Crea({{1, "uno"}, {4, "vecchio"}});
    EXPECT_TRUE(cc.CopiaValore(4, altro));
    EXPECT_EQ(cc.GetValore(4), U("quattro"));
    EXPECT_TRUE(cc.CopiaValore(1, altro));
    EXPECT_FALSE(cc.HasValore(1));
    EXPECT_FALSE(cc.CopiaValore(0, altro));

    EXPECT_TRUE(cc.SpostaValore(4, 8));
    EXPECT_FALSE(cc.HasValore(4));
    EXPECT_EQ(cc.GetValore(8), U("quattro"));
    EXPECT_FALSE(cc.SpostaValore(8, 8));
    EXPECT_FALSE(cc.SpostaValore(8, 32701));
    // Moving from an absent column stores an empty entry under the target.
    EXPECT_TRUE(cc.SpostaValore(2, 3));
    EXPECT_EQ(cc.Count(), 2);
    EXPECT_FALSE(cc.HasValore(3));
    EXPECT_FALSE(ContCampo().SpostaValore(1, 2));

    ContCampo righe = Crea({{1, "a"}, {2, "b"}, {3, "c"}, {5, "e"}, {9, "i"}});
    righe.RimuoviColonne(2, 5);
    EXPECT_EQ(righe, Crea({{1, "a"}, {9, "i"}}));
    righe.RimuoviColonne(9, 1);
    EXPECT_EQ(righe.Count(), 2);
    righe.RimuoviColonne(-5, 100000);
    EXPECT_TRUE(righe.IsEmpty());
    EXPECT_FALSE(righe.Rimuovi(1));
}

// One pass over a sorted list equals one Rimuovi per column.
TEST(ContCampo, removing_a_sorted_list_equals_removing_each_column)
{
    const ContCampo origine = Crea({{1, "a"}, {2, "b"}, {3, "c"}, {5, "e"}, {9, "i"}});
    // Columns far apart, each in another word of bits from the first.
    const ContCampo lontane = Crea({{1, "a"}, {64, "b"}, {70, "c"}, {130, "d"}, {32700, "e"}});
    const std::vector<std::vector<int>> elenchi = {{},
                                                   {4, 6, 10},
                                                   {1},
                                                   {9},
                                                   {2, 2, 5},
                                                   {0, 1, 2, 3, 5, 9, 12},
                                                   {3, 4, 5, 8},
                                                   {1, 32700},
                                                   {-3, 9, 32700},
                                                   {64, 65, 128},
                                                   {70},
                                                   {1, 130},
                                                   {2, 64, 130, 32700}};
    for (const ContCampo &mappa : {origine, lontane}) {
        for (const std::vector<int> &elenco : elenchi) {
            ContCampo atteso = mappa;
            for (int colonna : elenco)
                atteso.Rimuovi(colonna);
            ContCampo ottenuto = mappa;
            ottenuto.RimuoviOrdinate(elenco.data(), int(elenco.size()));
            EXPECT_EQ(ottenuto, atteso) << elenco.size();
        }
    }
    // A map holding none of the columns keeps sharing its data.
    ContCampo condiviso = origine;
    const int assenti[] = {4, 7};
    condiviso.RimuoviOrdinate(assenti, 2);
    EXPECT_EQ(condiviso.Voci().constData(), origine.Voci().constData());
}

TEST(ContCampo, union_equals_setting_each_column)
{
    const ContCampo origine = Crea({{2, "b"}, {3, "c"}, {5, "e"}, {9, "i"}});
    const std::vector<std::vector<Campo>> elenchi = {
        {},
        {{1, "x"}},
        {{12, "x"}},
        {{3, "x"}, {4, "y"}, {9, ""}},
        {{0, "x"}, {2, ""}, {3, ""}, {5, ""}, {9, ""}},
        {{1, "a"}, {2, "b"}, {6, ""}, {7, "g"}, {32701, "z"}},
    };
    for (const ContCampo &base : {origine, ContCampo(), ContCampo::SuBase(origine)}) {
        for (const std::vector<Campo> &elenco : elenchi) {
            ContCampo atteso = base;
            std::vector<QString> testi;
            for (const Campo &c : elenco)
                testi.push_back(U(c.testo));
            std::vector<ContCampo::Modifica> modifiche;
            for (size_t k = 0; k < elenco.size(); ++k) {
                atteso.SetValore(elenco[k].colonna, testi[k]);
                modifiche.push_back({elenco[k].colonna, &testi[k]});
            }
            const ContCampo ottenuto =
                ContCampo::Unione(base, modifiche.data(), int(modifiche.size()));
            EXPECT_EQ(ottenuto, atteso) << elenco.size();
            EXPECT_EQ(ottenuto.Voci().capacity(), ottenuto.Voci().size());
            // Made again, the union keeps one list of its columns.
            const ContCampo ancora =
                ContCampo::Unione(base, modifiche.data(), int(modifiche.size()));
            EXPECT_EQ(ancora.Voci().IdColonne(), ottenuto.Voci().IdColonne()) << elenco.size();
        }
    }
}

// A row shared with its undo copy loses the field only on its own side.
TEST(ContCampo, removing_from_a_shared_map_leaves_the_copy_whole)
{
    const ContCampo origine = Crea({{1, "a"}, {2, "b"}, {5, "e"}, {9, "i"}});
    const struct {
        int colonna;
        bool tolta;
        ContCampo atteso;
    } casi[] = {{1, true, Crea({{2, "b"}, {5, "e"}, {9, "i"}})},
                {5, true, Crea({{1, "a"}, {2, "b"}, {9, "i"}})},
                {9, true, Crea({{1, "a"}, {2, "b"}, {5, "e"}})},
                {4, false, origine}};
    for (const auto &caso : casi) {
        const ContCampo copia = origine;
        ContCampo condiviso = origine;
        EXPECT_EQ(condiviso.Rimuovi(caso.colonna), caso.tolta) << caso.colonna;
        EXPECT_EQ(condiviso, caso.atteso) << caso.colonna;
        EXPECT_EQ(copia, origine) << caso.colonna;
        ContCampo proprio = Crea({{1, "a"}, {2, "b"}, {5, "e"}, {9, "i"}});
        proprio.Rimuovi(caso.colonna);
        EXPECT_EQ(proprio, caso.atteso) << caso.colonna;
    }
}

// Setting a column to the text it holds keeps a copy sharing the entries;
// another text, or one over a base, still changes only the map set.
TEST(ContCampo, setting_an_equal_text_keeps_the_copy_shared)
{
    const ContCampo origine = Crea({{1, "a"}, {5, "e"}});
    ContCampo uguale = origine;
    EXPECT_TRUE(uguale.SetValore(5, QStringLiteral("e")));
    EXPECT_EQ(uguale.Voci().constData(), origine.Voci().constData());
    EXPECT_EQ(uguale, origine);

    ContCampo diverso = origine;
    diverso.SetValore(5, QStringLiteral("f"));
    EXPECT_EQ(diverso, Crea({{1, "a"}, {5, "f"}}));
    EXPECT_EQ(origine, Crea({{1, "a"}, {5, "e"}}));

    ContCampo suBase = ContCampo::SuBase(origine);
    suBase.SetValore(5, QStringLiteral("e"));
    suBase.Rimuovi(1);
    EXPECT_EQ(suBase, Crea({{5, "e"}}));
    EXPECT_EQ(origine, Crea({{1, "a"}, {5, "e"}}));
}

// A map resting on another's entries answers every question as a map that
// holds the same entries itself, after any change; the other map stays.
namespace {

// Changes of a map, for maps on a base against their flat copies; the
// columns 1, 5, 9 and 12 hold texts in the bases they are made on.
struct CambioMappa
{
    const char *nome;
    std::function<void(ContCampo &)> cambia;
};

const std::vector<CambioMappa> &CambiMappa()
{
    static const std::vector<CambioMappa> casi = {
        {"unchanged",
         [](ContCampo &) {
         }},
        {"new column between",
         [](ContCampo &c) {
             c.SetValore(3, U("c"));
         }},
        {"new columns around",
         [](ContCampo &c) {
             c.SetValore(20, U("t"));
             c.SetValore(2, U("b"));
         }},
        {"base column overridden",
         [](ContCampo &c) {
             c.SetValore(5, U("E"));
         }},
        {"base column emptied",
         [](ContCampo &c) {
             c.SetValore(9, QString());
         }},
        {"base column removed",
         [](ContCampo &c) {
             EXPECT_TRUE(c.Rimuovi(1));
         }},
        {"own column removed",
         [](ContCampo &c) {
             c.SetValore(7, U("g"));
             EXPECT_TRUE(c.Rimuovi(7));
         }},
        {"overridden column removed",
         [](ContCampo &c) {
             c.SetValore(12, U("L"));
             EXPECT_TRUE(c.Rimuovi(12));
         }},
        {"base column removed and set again",
         [](ContCampo &c) {
             EXPECT_TRUE(c.Rimuovi(5));
             EXPECT_FALSE(c.Rimuovi(5));
             c.SetValore(3, U("c"));
             c.SetValore(5, U("E"));
         }},
        {"own column and every base column removed",
         [](ContCampo &c) {
             c.SetValore(3, U("c"));
             for (const int colonna : {12, 1, 9, 5})
                 EXPECT_TRUE(c.Rimuovi(colonna));
             EXPECT_TRUE(c.Rimuovi(3));
         }},
        {"every base column removed",
         [](ContCampo &c) {
             for (const int colonna : {12, 1, 9, 5})
                 EXPECT_TRUE(c.Rimuovi(colonna));
         }},
        {"missing column removed",
         [](ContCampo &c) {
             EXPECT_FALSE(c.Rimuovi(4));
         }},
        {"range removed",
         [](ContCampo &c) {
             c.SetValore(6, U("f"));
             c.RimuoviColonne(4, 10);
         }},
        {"sorted list removed",
         [](ContCampo &c) {
             const int colonne[] = {1, 6, 12};
             c.RimuoviOrdinate(colonne, 3);
         }},
        {"value moved",
         [](ContCampo &c) {
             EXPECT_TRUE(c.SpostaValore(5, 30));
         }},
        {"changed only when different",
         [](ContCampo &c) {
             EXPECT_FALSE(c.CambiaValore(5, U("e")));
             EXPECT_TRUE(c.CambiaValore(9, U("I")));
             EXPECT_FALSE(c.CambiaValore(4, QString()));
         }},
        {"emptied and refilled",
         [](ContCampo &c) {
             c.Svuota();
             c.SetValore(2, U("b"));
         }},
        {"read from text",
         [](ContCampo &c) {
             c.SetFromText(U("x;;z"), QLatin1Char(';'), false);
         }},
    };
    return casi;
}

// Every read, walk and written form of the map on a base equals its flat
// copy's; reads come first, as they keep the base.
void ConfrontaConPiatta(ContCampo suBase, const ContCampo &piatta, const std::string &nome)
{
    for (int colonna = 0; colonna <= 31; ++colonna) {
        EXPECT_EQ(suBase.GetValoreRef(colonna), piatta.GetValoreRef(colonna))
            << nome << " " << colonna;
        EXPECT_EQ(suBase.HasValore(colonna), piatta.HasValore(colonna)) << nome;
        EXPECT_EQ(suBase.IsValoreUguale(colonna, QString()), piatta.IsValoreUguale(colonna, QString()))
            << nome << " " << colonna;
    }
    EXPECT_EQ(suBase.Count(), piatta.Count()) << nome;
    EXPECT_EQ(suBase.IsEmpty(), piatta.IsEmpty()) << nome;
    const ContCampo copia = suBase;
    EXPECT_EQ(copia, piatta) << nome;
    EXPECT_EQ(suBase.ToText(QLatin1Char(';'), true), piatta.ToText(QLatin1Char(';'), true)) << nome;
    EXPECT_EQ(suBase.GetUltimaColonna(), piatta.GetUltimaColonna()) << nome;
    EXPECT_EQ(suBase, piatta) << nome;
    int units = 0;
    int unitsPiatta = 0;
    const auto forma = suBase.ToUShortArray(units);
    const auto formaPiatta = piatta.ToUShortArray(unitsPiatta);
    ASSERT_EQ(units, unitsPiatta) << nome;
    EXPECT_TRUE(std::equal(forma.get(), forma.get() + units, formaPiatta.get())) << nome;
}

} // namespace

TEST(ContCampo, a_map_on_a_base_behaves_as_its_flat_copy)
{
    const ContCampo base = Crea({{1, "a"}, {5, "e"}, {9, "i"}, {12, "l"}});
    for (const CambioMappa &caso : CambiMappa()) {
        ContCampo piatta = base;
        ContCampo suBase = ContCampo::SuBase(base);
        EXPECT_TRUE(suBase.HasBase()) << caso.nome;
        caso.cambia(piatta);
        caso.cambia(suBase);
        ConfrontaConPiatta(suBase, piatta, caso.nome);
        EXPECT_EQ(base, Crea({{1, "a"}, {5, "e"}, {9, "i"}, {12, "l"}})) << caso.nome;
    }
}

// A row made by UnioneSu over the entries of the row it copies (a journal row
// over its transaction's) reads as the row Unione makes; so do the maps
// resting on it (a card row), changed as maps on a base are, the row itself
// changed and made tight again, and SuBase of the changed row.
TEST(ContCampo, a_row_over_the_row_it_copies_behaves_as_its_flat_copy)
{
    // Columns 1, 5, 9 and 12 end with texts, as the changes expect.
    const ContCampo sotto = Crea({{1, "a"}, {4, "d"}, {5, "x"}, {9, "i"}, {14, "n"}, {16, "p"}});
    ContCampo lavoro = sotto;
    lavoro.SetValore(5, U("e"));  // overridden
    lavoro.Rimuovi(4);            // removed
    lavoro.SetValore(12, U("l")); // new
    lavoro.SetValore(16, U("p")); // an equal text of its own
    const QString b = U("b");
    const QString vuoto;
    const QString g = U("g");
    const QString oltre = U("z");
    const ContCampo::Modifica modifiche[] = {
        {2, &b}, {14, &vuoto}, {20, &g}, {ContCampo::ColonnaMax + 1, &oltre}};
    const int quante = int(sizeof(modifiche) / sizeof(modifiche[0]));
    const ContCampo piatta = ContCampo::Unione(lavoro, modifiche, quante);
    const ContCampo riga = ContCampo::UnioneSu(sotto, lavoro, modifiche, quante);
    ASSERT_TRUE(riga.HasBase());
    ConfrontaConPiatta(riga, piatta, "made");
    EXPECT_EQ(piatta, Crea({{1, "a"}, {2, "b"}, {5, "e"}, {9, "i"}, {12, "l"}, {16, "p"}, {20, "g"}}));

    for (const CambioMappa &caso : CambiMappa()) {
        const std::string nome = caso.nome;
        ContCampo attesa = piatta;
        caso.cambia(attesa);
        // A card row on the row, which SuBase leaves as it was.
        ContCampo scheda = ContCampo::SuBase(riga);
        EXPECT_TRUE(scheda.HasBase()) << nome;
        caso.cambia(scheda);
        ConfrontaConPiatta(scheda, attesa, nome + " on the row");
        // The row changed, and made tight again on its transaction's.
        ContCampo cambiata = riga;
        caso.cambia(cambiata);
        ConfrontaConPiatta(cambiata, attesa, nome + " changed");
        ContCampo stretta = cambiata;
        stretta.CompattaSuBase();
        ConfrontaConPiatta(stretta, attesa, nome + " made tight");
        // SuBase of the changed row, which keeps its own form.
        const bool conBase = cambiata.HasBase();
        const ContCampo suCambiata = ContCampo::SuBase(cambiata);
        EXPECT_EQ(cambiata.HasBase(), conBase) << nome;
        ConfrontaConPiatta(suCambiata, attesa, nome + " under the changed row");
        ConfrontaConPiatta(cambiata, attesa, nome + " the changed row after SuBase");
    }
    ConfrontaConPiatta(riga, piatta, "after its copies");
    EXPECT_TRUE(riga.HasBase());
    EXPECT_EQ(sotto, Crea({{1, "a"}, {4, "d"}, {5, "x"}, {9, "i"}, {14, "n"}, {16, "p"}}));
}

// UnioneSu where it cannot rest on the row it copies, or need not keep own
// entries, gives what Unione gives.
TEST(ContCampo, a_row_over_an_empty_or_based_row_or_no_change_is_the_union)
{
    const ContCampo piena = Crea({{1, "a"}, {5, "e"}});
    const QString c = U("c");
    const QString vuoto;
    const ContCampo::Modifica aggiunta[] = {{3, &c}};
    const ContCampo::Modifica togli[] = {{1, &vuoto}, {5, &vuoto}};
    const struct
    {
        const char *nome;
        ContCampo sotto;
        ContCampo lavoro;
        const ContCampo::Modifica *modifiche;
        int quante;
    } casi[] = {
        {"empty row below", ContCampo(), piena, aggiunta, 1},
        {"row below on a base", ContCampo::SuBase(piena), piena, aggiunta, 1},
        {"nothing changed", piena, piena, nullptr, 0},
        {"every entry removed", piena, piena, togli, 2},
    };
    for (const auto &caso : casi) {
        const ContCampo atteso = ContCampo::Unione(caso.lavoro, caso.modifiche, caso.quante);
        const ContCampo riga =
            ContCampo::UnioneSu(caso.sotto, caso.lavoro, caso.modifiche, caso.quante);
        ConfrontaConPiatta(riga, atteso, caso.nome);
        ContCampo scheda = ContCampo::SuBase(riga);
        scheda.SetValore(7, U("g"));
        ContCampo attesoScheda = atteso;
        attesoScheda.SetValore(7, U("g"));
        ConfrontaConPiatta(scheda, attesoScheda, caso.nome);
    }
}

// Threads that copy one row resting on a third and read their copies at
// once, as account cards are built from one journal, see the same texts.
TEST(ContCampo, threads_copying_a_row_over_the_row_it_copies_read_the_same)
{
    ContCampo sotto;
    for (int colonna = 1; colonna <= 40; ++colonna)
        sotto.SetValore(colonna, QString::number(colonna));
    ContCampo lavoro = sotto;
    lavoro.Rimuovi(7);
    const QString nuovo = U("new");
    const ContCampo::Modifica modifiche[] = {{3, &nuovo}, {50, &nuovo}};
    const ContCampo riga = ContCampo::UnioneSu(sotto, lavoro, modifiche, 2);
    const ContCampo piatta = ContCampo::Unione(lavoro, modifiche, 2);
    static const QString vuoto;
    std::vector<int> errori(4, 0);
    std::vector<std::thread> lavori;
    for (size_t t = 0; t < errori.size(); ++t) {
        lavori.emplace_back([&, t] {
            for (int volta = 0; volta < 2000; ++volta) {
                ContCampo scheda = ContCampo::SuBase(riga);
                scheda.SetValore(60, nuovo);
                scheda.Rimuovi(int(t) + 10);
                for (int colonna = 1; colonna <= 60; ++colonna) {
                    const QString &atteso = colonna == int(t) + 10 ? vuoto
                                            : colonna == 60       ? nuovo
                                                                  : piatta.GetValoreRef(colonna);
                    errori[t] += scheda.GetValoreRef(colonna) == atteso ? 0 : 1;
                }
                errori[t] += scheda.Count() == piatta.Count() ? 0 : 1;
            }
        });
    }
    for (std::thread &lavoro : lavori)
        lavoro.join();
    EXPECT_EQ(errori, std::vector<int>(4, 0));
    ConfrontaConPiatta(riga, piatta, "after the threads");
}

// Setting and reading keep a map on its base; a copy of it changes apart.
TEST(ContCampo, a_map_on_a_base_keeps_it_while_set_and_read)
{
    const ContCampo base = Crea({{1, "a"}, {5, "e"}});
    ContCampo c = ContCampo::SuBase(base);
    c.SetValore(3, U("c"));
    c.SetValore(5, U("E"));
    EXPECT_FALSE(c.Rimuovi(4));
    EXPECT_EQ(c.GetValore(5), U("E"));
    EXPECT_EQ(c.Count(), 3);
    EXPECT_TRUE(c.HasBase());
    // Removing a base entry hides it without merging.
    ContCampo tolta = c;
    EXPECT_TRUE(tolta.Rimuovi(1));
    EXPECT_TRUE(tolta.HasBase());
    EXPECT_EQ(tolta.Count(), 2);
    EXPECT_TRUE(tolta.GetValoreRef(1).isEmpty());
    EXPECT_EQ(tolta, Crea({{3, "c"}, {5, "E"}}));
    ContCampo copia = c;
    copia.SetValore(1, U("A"));
    EXPECT_EQ(c.GetValore(1), U("a"));
    EXPECT_EQ(copia.GetValore(1), U("A"));
    EXPECT_FALSE(ContCampo::SuBase(ContCampo()).HasBase());
    // A walk merges the two, once.
    EXPECT_EQ(c.Voci().size(), 3);
    EXPECT_FALSE(c.HasBase());
    EXPECT_EQ(c, Crea({{1, "a"}, {3, "c"}, {5, "E"}}));
}

TEST(ContCampo, search_and_iteration)
{
    const ContCampo cc = Crea({{3, "b"}, {7, "a"}, {12, "b"}});
    EXPECT_EQ(cc.TrovaColonna(U("b")), 3);
    EXPECT_EQ(cc.TrovaColonna(U("a")), 7);
    EXPECT_EQ(cc.TrovaColonna(U("B")), 0);
    EXPECT_EQ(cc.TrovaColonna(QString()), 0);
    EXPECT_EQ(cc.TrovaColonnaNoCase(U("B")), 3);
    EXPECT_EQ(cc.TrovaColonnaNoCase(U("c")), 0);
    EXPECT_EQ(Crea({{4, u8"Città"}}).TrovaColonnaNoCase(U(u8"CITTÀ")), 4);

    std::vector<int> visitate;
    for (int c = cc.GetColonnaSuccessiva(0); c != 0; c = cc.GetColonnaSuccessiva(c))
        visitate.push_back(c);
    EXPECT_EQ(visitate, (std::vector<int>{3, 7, 12}));
    EXPECT_EQ(cc.GetColonnaSuccessiva(5), 0);
    EXPECT_EQ(ContCampo().GetColonnaSuccessiva(0), 0);
    EXPECT_EQ(ContCampo().GetUltimaColonna(), 0);
}

TEST(ContCampo, equality_ignores_position_and_copies_are_independent)
{
    ContCampo a = Crea({{1, "x"}, {2, "y"}});
    a.SetPosizione(5);
    ContCampo b = a;
    EXPECT_EQ(b.GetPosizione(), 5);
    b.SetPosizione(9);
    EXPECT_EQ(a, b);
    b.SetValore(2, U("z"));
    EXPECT_NE(a, b);
    EXPECT_EQ(a.GetValore(2), U("y"));
    EXPECT_NE(a, Crea({{1, "x"}}));
    EXPECT_EQ(ContCampo().GetPosizione(), -1);
}

struct TestoCase
{
    const char *testo;
    char separatore;
    bool virgolette;
    std::vector<Campo> campi;
    const char *indietro; // ToText of the result; nullptr when it equals the input
};

static void PrintTo(const TestoCase &c, std::ostream *os)
{
    *os << '[' << c.testo << "] sep '" << c.separatore << "' quote " << c.virgolette;
}

class ContCampoTesto : public ::testing::TestWithParam<TestoCase>
{};

TEST_P(ContCampoTesto, set_from_text_and_back)
{
    const TestoCase &c = GetParam();
    ContCampo cc = Crea({{20, "scartato"}});
    cc.SetFromText(U(c.testo), QLatin1Char(c.separatore), c.virgolette);
    ASSERT_EQ(cc.Count(), int(c.campi.size())) << c.testo;
    for (const Campo &campo : c.campi)
        EXPECT_EQ(cc.GetValore(campo.colonna), U(campo.testo))
            << c.testo << " col " << campo.colonna;
    EXPECT_EQ(cc.ToText(QLatin1Char(c.separatore), c.virgolette),
              U(c.indietro ? c.indietro : c.testo));
}

const TestoCase kTesti[] = {
    {"", ';', false, {}, nullptr},
    {"a;b;", ';', false, {{1, "a"}, {2, "b"}, {3, ""}}, nullptr},
    {"a;;c", ';', false, {{1, "a"}, {3, "c"}}, nullptr},
    {";", ';', false, {{2, ""}}, nullptr},
    {u8"zürich\tbüro", '\t', false, {{1, u8"zürich"}, {2, u8"büro"}}, nullptr},
    {"\"a;b\";c", ';', true, {{1, "a;b"}, {2, "c"}}, nullptr},
    {"\"a;b\";c", ';', false, {{1, "\"a"}, {2, "b\""}, {3, "c"}}, nullptr},
    {"x\\\"y;z", ';', true, {{1, "x\"y"}, {2, "z"}}, "\"x\"\"y\";z"},
    {"\"say \\\"hi\\\"\";2", ';', true, {{1, "say \"hi\""}, {2, "2"}}, "\"say \"\"hi\"\"\";2"},
    // Inside an unquoted field a quote is a character of the field.
    {"ab\"c\"d,e", ',', true, {{1, "ab\"c\"d"}, {2, "e"}}, "\"ab\"\"c\"\"d\",e"},
    {"ab\"c;\"d\"", ';', true, {{1, "ab\"c"}, {2, "d"}}, "\"ab\"\"c\";d"},
    // A doubled quote inside quotes is one quote.
    {"\"say \"\"hi\"\"\";2", ';', true, {{1, "say \"hi\""}, {2, "2"}}, nullptr},
    {"\"\"\"\";x", ';', true, {{1, "\""}, {2, "x"}}, nullptr},
    {"\"\";x", ';', true, {{2, "x"}}, ";x"},
    {"ab\"\"c,d", ',', true, {{1, "ab\"\"c"}, {2, "d"}}, "\"ab\"\"\"\"c\",d"},
};
INSTANTIATE_TEST_SUITE_P(Testi, ContCampoTesto, ::testing::ValuesIn(kTesti), korvel::NomiValori());

TEST(ContCampo, to_text_pads_to_the_minimum_count)
{
    const ContCampo cc = Crea({{2, "b"}});
    EXPECT_EQ(cc.ToText(QLatin1Char(';'), false, 5), U(";b;;;"));
    EXPECT_EQ(cc.ToText(QLatin1Char(';'), false, 1), U(";b"));
    EXPECT_EQ(ContCampo().ToText(QLatin1Char(';'), false, 3), U(";;"));
    // Texts holding the separator, a quote or a line break are quoted, inner quotes doubled,
    // so that every value reads back unchanged.
    const ContCampo q = Crea({{1, "a;b"}, {2, "c\"d"}, {3, "e\";f"}, {4, "g"}});
    const QString testo = q.ToText(QLatin1Char(';'), true);
    EXPECT_EQ(testo, U("\"a;b\";\"c\"\"d\";\"e\"\";f\";g"));
    ContCampo riletto;
    riletto.SetFromText(testo, QLatin1Char(';'), true);
    EXPECT_EQ(riletto, q);
}

TEST(ContCampo, ushort_form_round_trips)
{
    const std::vector<ContCampo> casi = {
        ContCampo(),
        Crea({{1, "a"}}),
        Crea({{1, "uno"}, {500, u8"ünïcödé €"}, {32700, "max"}}),
        Crea({{7, std::string(70000, 'x').c_str()}}),
    };
    for (const ContCampo &cc : casi) {
        int n = -1;
        const std::unique_ptr<ushort[]> units = cc.ToUShortArray(n);
        int atteso = 0;
        for (const ContCampo::Voce &v : cc.Voci())
            atteso += 3 + v.testo.size();
        ASSERT_EQ(n, atteso);
        EXPECT_EQ(units[size_t(n)], 0);
        ContCampo letto;
        EXPECT_TRUE(letto.FromUShortArray(units.get(), n));
        EXPECT_EQ(letto, cc);
    }
}

TEST(ContCampo, ushort_form_layout_and_reader_errors)
{
    const ContCampo cc = Crea({{0x1234, "ab"}});
    int n = 0;
    const std::unique_ptr<ushort[]> units = cc.ToUShortArray(n);
    ASSERT_EQ(n, 5);
    EXPECT_EQ(std::vector<ushort>(units.get(), units.get() + 6),
              (std::vector<ushort>{0x1234, 2, 0, 'a', 'b', 0}));

    // Each reader starts from {9: "via"} and adds without emptying.
    struct Caso
    {
        std::vector<ushort> units;
        bool ok;
        std::vector<Campo> dopo;
    };
    const std::vector<Caso> casi = {
        // Announced length past the end: the entry before stays.
        {{1, 1, 0, 'a', 2, 5, 0, 'b'}, false, {{1, "a"}, {9, "via"}}},
        // Fewer than three units left for a header.
        {{1, 1, 0, 'a', 2, 0}, false, {{1, "a"}, {9, "via"}}},
        // Columns outside 1..32700 are skipped; an empty text removes.
        {{0, 1, 0, 'z', 32701, 1, 0, 'y', 9, 0, 0, 3, 1, 0, 'c'}, true, {{3, "c"}}},
        // The length's high half counts.
        {{4, 0, 1, 'a'}, false, {{9, "via"}}},
    };
    for (const Caso &c : casi) {
        ContCampo letto = Crea({{9, "via"}});
        EXPECT_EQ(letto.FromUShortArray(c.units.data(), int(c.units.size())), c.ok);
        ContCampo atteso;
        for (const Campo &campo : c.dopo)
            atteso.SetValore(campo.colonna, U(campo.testo));
        EXPECT_EQ(letto, atteso);
    }
}

// A record read into an empty map, built in one step where its columns
// ascend, holds what setting its entries one by one leaves.
TEST(ContCampo, ushort_form_into_an_empty_map_equals_setting_entry_by_entry)
{
    std::vector<std::vector<ushort>> casi = {
        {},
        {3, 1, 0, 'a', 7, 2, 0, 'b', 'c', 900, 1, 0, 'd'},
        // Descending, repeated, emptied and again set columns.
        {7, 1, 0, 'a', 3, 1, 0, 'b'},
        {5, 1, 0, 'a', 5, 1, 0, 'b'},
        {5, 1, 0, 'a', 5, 0, 0},
        {5, 0, 0, 5, 1, 0, 'a'},
        // Empty texts and columns outside 1..32700 among ascending ones.
        {0, 1, 0, 'z', 2, 0, 0, 4, 1, 0, 'c', 32701, 1, 0, 'y'},
        // Broken after a good entry.
        {1, 1, 0, 'a', 2, 5, 0, 'b'},
        {1, 1, 0, 'a', 2, 0},
    };
    // Rows of many entries, of texts up to and past 32 units: ascending,
    // with empty texts and invalid columns among them, a column repeated or
    // out of order or the record broken at its last entry.
    const auto riga = [](int voci, int guasta) {
        std::vector<ushort> units;
        for (int i = 0; i < voci; ++i) {
            int colonna = 10 + 3 * i;
            if (i == guasta)
                colonna = 10 + 3 * (i - 1);
            const int lunghezza = i % 11 == 5 ? 0 : (i * 7) % 41 + (i % 13 == 0 ? 70 : 1);
            units.push_back(ushort(i % 17 == 3 ? 0 : colonna));
            units.push_back(ushort(lunghezza));
            units.push_back(0);
            for (int k = 0; k < lunghezza; ++k)
                units.push_back(ushort('a' + (i + k) % 26));
        }
        return units;
    };
    // 28, 29 and 30 entries hold 23, 24 and 25 texts.
    for (const int voci : {28, 29, 30, 63, 64, 65, 66, 100, 200}) {
        casi.push_back(riga(voci, -1));
        casi.push_back(riga(voci, voci - 1));
        std::vector<ushort> troncata = riga(voci, -1);
        troncata.resize(troncata.size() - 2);
        casi.push_back(troncata);
    }
    for (const std::vector<ushort> &units : casi) {
        ContCampo atteso;
        bool ok = true;
        for (size_t pos = 0; pos < units.size();) {
            if (units.size() - pos < 3 || units[pos + 1] > units.size() - pos - 3) {
                ok = false;
                break;
            }
            const QString testo(reinterpret_cast<const QChar *>(units.data() + pos + 3),
                                units[pos + 1]);
            atteso.SetValore(units[pos], testo);
            pos += 3 + units[pos + 1];
        }
        ContCampo letto;
        EXPECT_EQ(letto.FromUShortArray(units.data(), int(units.size())), ok);
        EXPECT_EQ(letto, atteso) << units.size();
        EXPECT_EQ(letto.Count(), atteso.Count());
    }
}

namespace {
// The record of one entry: column, length, text.
std::vector<ushort> Record(int colonna, const QString &testo)
{
    std::vector<ushort> units = {ushort(colonna), ushort(testo.size()), 0};
    for (const QChar c : testo)
        units.push_back(c.unicode());
    return units;
}

bool Permanente(const QString &testo)
{
    return const_cast<QString &>(testo).data_ptr()->ref.isStatic();
}
} // namespace

// A short text read in row after row ends up kept with the static mark, one
// per content on every thread; a long one never. A row holding a kept text
// changes alone.
TEST(ContCampo, a_text_read_in_row_after_row_is_kept_once_for_every_thread)
{
    struct Caso
    {
        QString testo;
        bool tenuto;
    };
    // Texts this run has not read before: a thread keeps what it read in an
    // earlier run of the test (--gtest_repeat).
    static int giro = 0;
    const QChar nuovo(ushort(0x4E00 + giro++ % 0x5000));
    const std::vector<Caso> casi = {
        {QStringLiteral("CHF-tenuto") + nuovo, true},
        {QString(31, QLatin1Char('k')) + nuovo, true},
        {QString(32, QLatin1Char('l')) + nuovo, false},
        {U("€ü-tenuto") + nuovo, true},
    };
    for (const Caso &c : casi) {
        const std::vector<ushort> units = Record(1370, c.testo);
        std::vector<ContCampo> righe(40);
        for (ContCampo &riga : righe)
            ASSERT_TRUE(riga.FromUShortArray(units.data(), int(units.size())));
        for (const ContCampo &riga : righe)
            ASSERT_EQ(riga.GetValoreRef(1370), c.testo);
        EXPECT_EQ(Permanente(righe.back().GetValoreRef(1370)), c.tenuto) << c.testo.toStdString();
        EXPECT_FALSE(Permanente(righe.front().GetValoreRef(1370)));

        // The same content read on another thread is the same kept text.
        ContCampo altroThread;
        std::thread lettore([&] {
            for (int i = 0; i < 40; ++i) {
                altroThread.Svuota();
                altroThread.FromUShortArray(units.data(), int(units.size()));
            }
        });
        lettore.join();
        EXPECT_EQ(altroThread.GetValoreRef(1370).constData()
                      == righe.back().GetValoreRef(1370).constData(),
                  c.tenuto);

        ContCampo copia = righe.back();
        ASSERT_TRUE(copia.SetValore(1370, copia.GetValore(1370) + QStringLiteral("x")));
        QString scritto = righe[righe.size() - 2].GetValore(1370);
        scritto[0] = QLatin1Char('#');
        EXPECT_EQ(righe.back().GetValoreRef(1370), c.testo);
        EXPECT_EQ(copia.GetValoreRef(1370), c.testo + QStringLiteral("x"));
        EXPECT_EQ(altroThread.GetValoreRef(1370), c.testo);
    }
}

// While a run that ends after its commands reads, a text read is kept in
// memory that lives to the run's end, with the static mark, and is in every
// other way a string of its units: copies share it, a change copies it
// first, and releasing it (never to the heap) leaves the others whole.
TEST(ContCampo, a_text_kept_to_the_runs_end_is_used_as_any_string)
{
    using korvel::MemoriaFinoAUscita;
    ASSERT_TRUE(MemoriaFinoAUscita::Consenti());
    // Texts this run has not read before.
    static int giro = 0;
    for (const int lunghezza : {1, 4, 9, 32, 33, 60}) {
        QString testo(lunghezza, QLatin1Char('m'));
        testo[0] = QChar(ushort(0x4E00 + giro++ % 0x5000));
        testo[lunghezza - 1] = QChar(ushort(0x3400 + lunghezza));
        const std::vector<ushort> units = Record(88, testo);
        auto riga = std::make_unique<ContCampo>();
        {
            const MemoriaFinoAUscita::Ambito lettura;
            ASSERT_TRUE(riga->FromUShortArray(units.data(), int(units.size())));
        }
        const QString &letto = riga->GetValoreRef(88);
        ASSERT_EQ(letto, testo) << lunghezza;
        EXPECT_TRUE(MemoriaFinoAUscita::Contiene(letto.constData())) << lunghezza;
        EXPECT_TRUE(Permanente(letto)) << lunghezza;
        EXPECT_EQ(letto.utf16()[lunghezza], 0) << lunghezza;
        EXPECT_EQ(qHash(letto), qHash(testo)) << lunghezza;
        EXPECT_EQ(letto.compare(testo), 0) << lunghezza;
        EXPECT_LT(letto.compare(testo + QLatin1Char('a')), 0) << lunghezza;
        QSet<QString> insieme{testo};
        EXPECT_TRUE(insieme.contains(letto)) << lunghezza;

        QString copia = letto;
        EXPECT_EQ(copia.constData(), letto.constData()) << lunghezza;
        QString cambiata = letto;
        cambiata[0] = QLatin1Char('#');
        cambiata.append(QStringLiteral("-altro"));
        EXPECT_FALSE(MemoriaFinoAUscita::Contiene(cambiata.constData())) << lunghezza;
        EXPECT_EQ(cambiata, QLatin1Char('#') + testo.mid(1) + QStringLiteral("-altro"));
        ContCampo seconda = *riga;
        ASSERT_TRUE(seconda.SetValore(88, QStringLiteral("nuovo")));
        EXPECT_EQ(riga->GetValoreRef(88), testo) << lunghezza;

        // The row and every copy go: the kept text is not the heap's to free.
        riga.reset();
        EXPECT_EQ(copia, testo) << lunghezza;
        copia = QString();

        // Once the reading is over, new texts come from the heap again.
        QString altro = testo;
        altro[0] = QChar(ushort(0x4E00 + giro++ % 0x5000));
        const std::vector<ushort> altre = Record(88, altro);
        ContCampo dopo;
        ASSERT_TRUE(dopo.FromUShortArray(altre.data(), int(altre.size())));
        EXPECT_FALSE(MemoriaFinoAUscita::Contiene(dopo.GetValoreRef(88).constData()));
        EXPECT_FALSE(Permanente(dopo.GetValoreRef(88)));
        EXPECT_EQ(dopo.GetValoreRef(88), altro);
    }
}

// Two texts of one column in alternate rows are each shared from row to row:
// texts that differ in any unit, whole four-unit words or the last few, go
// to their own slots.
TEST(ContCampo, texts_of_alternate_rows_are_each_shared)
{
    const std::vector<std::pair<QString, QString>> coppie = {
        {QStringLiteral("CHF"), QStringLiteral("EUR")},
        {QStringLiteral("20150101"), QStringLiteral("20150102")},
        {QStringLiteral("1000.50"), QStringLiteral("1000.70")},
        {QStringLiteral("a-alterna-0123456789-alterna-a"), QStringLiteral("b-alterna-0123456789-alterna-a")},
        {QStringLiteral("T0001-x"), QStringLiteral("T0002-x")},
        // Texts of one to eight units differing in their first, middle or last unit.
        {QStringLiteral("A"), QStringLiteral("B")},
        {QStringLiteral("ab"), QStringLiteral("ac")},
        {QStringLiteral("abc"), QStringLiteral("xbc")},
        {QStringLiteral("abcd"), QStringLiteral("abce")},
        {QStringLiteral("abcde"), QStringLiteral("abXde")},
        {QStringLiteral("abcdef"), QStringLiteral("abcdeg")},
        {QStringLiteral("abcdefgh"), QStringLiteral("abcdXfgh")},
    };
    for (const auto &coppia : coppie) {
        const std::vector<ushort> primo = Record(1010, coppia.first);
        const std::vector<ushort> secondo = Record(1010, coppia.second);
        std::vector<ContCampo> righe(6);
        for (size_t i = 0; i < righe.size(); ++i) {
            const std::vector<ushort> &units = i % 2 == 0 ? primo : secondo;
            ASSERT_TRUE(righe[i].FromUShortArray(units.data(), int(units.size())));
        }
        const std::string caso = coppia.first.toStdString();
        EXPECT_EQ(righe[4].GetValoreRef(1010), coppia.first) << caso;
        EXPECT_EQ(righe[5].GetValoreRef(1010), coppia.second) << caso;
        EXPECT_EQ(righe[2].GetValoreRef(1010).constData(), righe[4].GetValoreRef(1010).constData())
            << caso;
        EXPECT_EQ(righe[3].GetValoreRef(1010).constData(), righe[5].GetValoreRef(1010).constData())
            << caso;
    }
}

// A text the reader makes anew is laid out as the string class lays out the
// same units (length, room, start, ending), and grows, changes and is
// released as one of those.
TEST(ContCampo, a_text_read_anew_is_laid_out_as_a_string_of_its_units)
{
    // Texts this run has not read before.
    static int giro = 0;
    for (const int lunghezza : {1, 2, 3, 4, 5, 8, 9, 17, 31, 32, 33, 60}) {
        // Units of their own: a one-unit text of the same unit read earlier
        // in the process (the case of the texts kept to the run's end) would
        // be shared.
        QString testo(lunghezza, QLatin1Char('n'));
        testo[0] = QChar(ushort(0x7000 + giro++ % 0x1000));
        testo[lunghezza - 1] = QChar(ushort(0x3500 + lunghezza));
        const QString fatto(testo.constData(), testo.size());
        const std::vector<ushort> units = Record(77, testo);
        ContCampo riga;
        ASSERT_TRUE(riga.FromUShortArray(units.data(), int(units.size())));
        const QString &letto = riga.GetValoreRef(77);
        ASSERT_EQ(letto, testo);
        ASSERT_FALSE(Permanente(letto));
        const QStringData *d = const_cast<QString &>(letto).data_ptr();
        const QStringData *atteso = const_cast<QString &>(fatto).data_ptr();
        EXPECT_EQ(d->size, atteso->size) << lunghezza;
        EXPECT_EQ(d->alloc, atteso->alloc) << lunghezza;
        EXPECT_EQ(d->capacityReserved, atteso->capacityReserved) << lunghezza;
        EXPECT_EQ(d->offset, atteso->offset) << lunghezza;
        EXPECT_EQ(letto.utf16()[lunghezza], 0) << lunghezza;
        EXPECT_EQ(letto.capacity(), fatto.capacity()) << lunghezza;

        QString copia = riga.GetValore(77);
        copia.append(QStringLiteral("-altro"));
        copia[0] = QLatin1Char('#');
        EXPECT_EQ(riga.GetValoreRef(77), testo);
        EXPECT_EQ(copia, QLatin1Char('#') + testo.mid(1) + QStringLiteral("-altro"));
        ContCampo seconda;
        ASSERT_TRUE(seconda.FromUShortArray(units.data(), int(units.size())));
        riga.Svuota();
        EXPECT_EQ(seconda.GetValoreRef(77), testo);
    }
}

namespace {
int Conteggio(const QString &testo)
{
    return const_cast<QString &>(testo).data_ptr()->ref.atomic.loadRelaxed();
}
} // namespace

// The slots of the repeated texts take and drop texts in row after row; the
// texts dropped are released later, and the table ends with its thread.
// Rows read on a thread of their own, of texts that collide in slots, of
// 1 to 40 units, read once to three times each, some rows dropped at once:
// every row holds its text, and once the thread has ended each text is
// held by the rows that read it alone.
TEST(ContCampo, texts_dropped_by_the_repeated_texts_table_are_released_once)
{
    struct Letta
    {
        int colonna;
        QString atteso;
        ContCampo riga;
    };
    std::vector<Letta> tenute;
    std::thread lettore([&] {
        for (int i = 0; i < 12000; ++i) {
            const int lunghezza = 1 + (i * 7) % 40;
            const QString testo = QString::number(quint32(i) * 2654435761u, 36)
                                      .rightJustified(lunghezza, QLatin1Char('-'))
                                      .right(lunghezza);
            const int colonna = 40 + i % 3;
            const std::vector<ushort> units = Record(colonna, testo);
            for (int volta = 0; volta <= i % 3; ++volta) {
                ContCampo riga;
                ASSERT_TRUE(riga.FromUShortArray(units.data(), int(units.size())));
                ASSERT_EQ(riga.GetValoreRef(colonna), testo) << i;
                if ((i + volta) % 4 != 0)
                    tenute.push_back(Letta{colonna, testo, std::move(riga)});
            }
        }
        for (const Letta &letta : tenute)
            ASSERT_EQ(letta.riga.GetValoreRef(letta.colonna), letta.atteso);
    });
    lettore.join();
    ASSERT_GT(tenute.size(), size_t(10000));
    std::map<const QChar *, int> righe;
    for (const Letta &letta : tenute)
        ++righe[letta.riga.GetValoreRef(letta.colonna).constData()];
    for (const Letta &letta : tenute) {
        const QString &testo = letta.riga.GetValoreRef(letta.colonna);
        ASSERT_EQ(testo, letta.atteso);
        // A text kept for the program's life counts no holders.
        if (!Permanente(testo)) {
            ASSERT_EQ(Conteggio(testo), righe[testo.constData()]) << letta.atteso.toStdString();
        }
    }
}

// Past the limit of kept texts a repeated text is read as an ordinary one:
// every row still holds its text.
// In a child process: the kept texts are the process's own, and a full store
// would keep no text for the tests that run after this one.
TEST(ContCampo, texts_repeated_past_the_limit_of_kept_texts_read_whole)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto riempi = [] {
        ContCampo riga;
        int tenuti = 0;
        for (int i = 0; i < 6000; ++i) {
            const QString testo =
                QStringLiteral("limite-%1-").arg(i).leftJustified(32, QLatin1Char('z'));
            const std::vector<ushort> units = Record(5, testo);
            for (int volta = 0; volta < 20; ++volta) {
                riga.Svuota();
                if (!riga.FromUShortArray(units.data(), int(units.size()))
                    || riga.GetValoreRef(5) != testo) {
                    std::fprintf(stderr, "row %d read wrong\n", i);
                    std::_Exit(2);
                }
            }
            tenuti += Permanente(riga.GetValoreRef(5)) ? 1 : 0;
        }
        std::fprintf(stderr, "kept %d\n", tenuti);
        // 256 KiB hold some thousands of such texts, not all of them.
        std::_Exit(tenuti > 1000 && tenuti < 6000 ? 0 : 1);
    };
    EXPECT_EXIT(riempi(), ::testing::ExitedWithCode(0), "kept [0-9]+");
}

TEST(ContCampo, byte_form_of_older_files)
{
    struct Caso
    {
        QByteArray bytes;
        std::vector<Campo> campi;
    };
    const auto B = [](std::initializer_list<int> b) {
        QByteArray a;
        for (int x : b)
            a.append(char(x));
        return a;
    };
    const std::vector<Caso> casi = {
        {QByteArray(), {}},
        {B({'p', 'r', 'e', 1, 2, 'a', 'b', 1, 4, 'c'}), {{1, "ab"}, {3, "c"}}},
        // 129 -> 512, 255 -> 638; Latin-1 bytes become their characters.
        {B({1, 129, 0xE9, 1, 255, 'z'}), {{512, u8"é"}, {638, "z"}}},
        // Column 0 (v = 1) is never stored; an empty text stores nothing.
        {B({1, 1, 'x', 1, 5, 1, 6, 'q'}), {{5, "q"}}},
        // A later empty text for the same column removes it at the end.
        {B({1, 3, 'a', 1, 3}), {}},
        // A marker as the last byte.
        {B({1, 3, 'a', 1}), {{2, "a"}}},
    };
    for (const Caso &c : casi) {
        ContCampo cc = Crea({{100, "vecchio"}});
        EXPECT_TRUE(cc.FromByteArray(c.bytes));
        ContCampo atteso;
        for (const Campo &campo : c.campi)
            atteso.SetValore(campo.colonna, U(campo.testo));
        EXPECT_EQ(cc, atteso) << c.bytes.toHex().constData();
    }
}

TEST(ContCampo, xml_form_round_trips)
{
    const std::vector<ContCampo> casi = {
        ContCampo(),
        Crea({{1, "uno"}, {2, "<&>\"'%"}, {32700, u8"ünïcödé"}}),
    };
    for (const ContCampo &cc : casi) {
        QDomDocument doc;
        QDomElement radice = doc.createElement(QStringLiteral("radice"));
        doc.appendChild(radice);
        const QDomElement e = cc.ToXml(radice);
        EXPECT_EQ(e.tagName(), U("ContCampo"));
        EXPECT_EQ(e.childNodes().size(), cc.Count());

        QDomDocument riletto;
        ASSERT_TRUE(riletto.setContent(doc.toString(1)));
        // Reading the parent finds its "ContCampo" child; reading the element itself works too.
        ContCampo daGenitore;
        daGenitore.FromXml(riletto.documentElement());
        EXPECT_EQ(daGenitore, cc);
        ContCampo daElemento;
        daElemento.FromXml(riletto.documentElement().firstChildElement());
        EXPECT_EQ(daElemento, cc);
    }
}

TEST(ContCampo, xml_form_layout_and_reading)
{
    ContCampo cc;
    cc.SetFromText(U("b;a;"), QLatin1Char(';'), false);
    QDomDocument doc;
    doc.createElement(QStringLiteral("r")); // a default-constructed document is null until used
    cc.ToXml(doc);
    // The empty last entry is not written; columns ascend.
    EXPECT_EQ(doc.toString(-1),
              U("<ContCampo><cc><nrColonna>1</nrColonna><valore>b</valore></cc>"
                "<cc><nrColonna>2</nrColonna><valore>a</valore></cc></ContCampo>"));

    QDomDocument in;
    ASSERT_TRUE(
        in.setContent(U("<ContCampo>"
                        "<cc><nrColonna>3</nrColonna><valore>tre</valore></cc>"
                        "<cc><valore>senza colonna</valore></cc>"
                        "<cc><nrColonna>32701</nrColonna><valore>fuori</valore></cc>"
                        "<cc><nrColonna>5</nrColonna><valore></valore></cc>"
                        "<altro><nrColonna>4</nrColonna><valore>quattro</valore><extra/></altro>"
                        "</ContCampo>")));
    ContCampo letto = Crea({{5, "via"}, {8, "resta"}});
    letto.FromXml(in.documentElement());
    EXPECT_EQ(letto, Crea({{3, "tre"}, {4, "quattro"}, {8, "resta"}}));
    letto.FromXml(QDomNode());
    EXPECT_EQ(letto.Count(), 3);
    EXPECT_TRUE(cc.ToXml(QDomNode()).isNull());
}

struct ImportoCase
{
    const char *prima;
    const char *numero;
    int operazione;
    const char *dopo;
};

static void PrintTo(const ImportoCase &c, std::ostream *os)
{
    *os << '[' << c.prima << "] op " << c.operazione << " [" << c.numero << ']';
}

class ContCampoImporto : public ::testing::TestWithParam<ImportoCase>
{};

TEST_P(ContCampoImporto, set_decimal_rounds_and_drops_zero)
{
    const ImportoCase &c = GetParam();
    ContCampo cc;
    cc.SetValore(5, U(c.prima));
    EXPECT_TRUE(
        cc.SetDecimal(5, U(c.numero), CArrotonda(2, CArrotonda::ARROT_HALF_UP), c.operazione));
    EXPECT_EQ(cc.GetValore(5), U(c.dopo));
    EXPECT_EQ(cc.HasValore(5), *c.dopo != 0);
}

const ImportoCase kImporti[] = {
    {"", "12.345", 0, "12.35"},
    {"7", "-0.004", 0, ""},
    {"7", "", 0, ""},
    {"7", "abc", 0, ""},
    {"", "1.5", 1, "1.50"},
    {"10.10", "2.005", 1, "12.11"},
    {"10.10", "10.1", 2, ""},
    {"10", "12.5", 2, "-2.50"},
    {"-12", "1.99", 1, "-10.01"},
    {"10.456", "99", 3, ""},
    {"10.456", "99", 4, "10.46"},
    {"0.001", "", 9, ""},
};
INSTANTIATE_TEST_SUITE_P(Importi,
                         ContCampoImporto,
                         ::testing::ValuesIn(kImporti),
                         korvel::NomiValori());

TEST(ContCampo, set_decimal_ignores_invalid_columns)
{
    ContCampo cc;
    EXPECT_FALSE(cc.SetDecimal(0, U("5"), CArrotonda(), 0));
    EXPECT_FALSE(cc.SetDecimal(32701, U("5"), CArrotonda(), 0));
    EXPECT_TRUE(cc.IsEmpty());
}

TEST(ContCampo, numeric_getters)
{
    struct Caso
    {
        const char *testo;
        int intero;
        double reale;
    };
    const Caso casi[] = {{"", 0, 0.0},
                         {"42", 42, 42.0},
                         {"-123.75", -123, -123.75},
                         {"1.00000000", 1, 1.0},
                         {"12abc", 12, 12.0}};
    for (const Caso &c : casi) {
        ContCampo cc;
        cc.SetValore(3, U(c.testo));
        EXPECT_EQ(cc.GetInt(3), c.intero) << c.testo;
        EXPECT_DOUBLE_EQ(cc.GetDouble(3), c.reale) << c.testo;
    }
}

TEST(ContCampo, get_decimal)
{
    ContCampo cc;
    cc.SetValore(1, U("2.330000"));
    EXPECT_EQ(cc.GetDecimal(1), CDecimal(U("2.33")));
    EXPECT_EQ(cc.GetDecimal(1).GetAsQString(), U("2.330000"));
    EXPECT_TRUE(cc.GetDecimal(2).IsZero());
}

// A map of the three behind one pointer answers as a map of its own would,
// and a copy changes apart from the original.
TEST(CampiFacoltativi, a_map_answers_as_a_map_and_copies_change_apart)
{
    CampiFacoltativi tutte;
    CampiFacoltativi::Mappa campi(tutte, CampiFacoltativi::Sistema);
    EXPECT_TRUE(campi.IsEmpty());
    EXPECT_EQ(campi.Campi(), ContCampo());
    EXPECT_TRUE(campi.SetValore(4, QString()));
    EXPECT_FALSE(campi.SetValore(0, QString()));
    EXPECT_FALSE(campi.Rimuovi(4));
    EXPECT_FALSE(campi.SpostaValore(4, 5));
    EXPECT_TRUE(campi.IsEmpty());

    EXPECT_TRUE(campi.SetValore(4, QStringLiteral("d")));
    EXPECT_TRUE(campi.SetValore(7, QStringLiteral("12")));
    EXPECT_TRUE(campi.HasValore(4));
    EXPECT_TRUE(campi.HasAnyValore(1, 2, 7));
    EXPECT_EQ(campi.GetInt(7), 12);
    EXPECT_EQ(campi.Campi(), Crea({{4, "d"}, {7, "12"}}));

    CampiFacoltativi tutteCopia = tutte;
    CampiFacoltativi::Mappa copia(tutteCopia, CampiFacoltativi::Sistema);
    EXPECT_EQ(copia, campi);
    copia.SetValore(4, QStringLiteral("x"));
    EXPECT_TRUE(copia.SpostaValore(7, 9));
    EXPECT_EQ(copia.Campi(), Crea({{4, "x"}, {9, "12"}}));
    EXPECT_EQ(campi.Campi(), Crea({{4, "d"}, {7, "12"}}));
    EXPECT_NE(copia, campi);

    copia = ContCampo();
    EXPECT_TRUE(copia.IsEmpty());
    EXPECT_EQ(campi.GetValore(4), QStringLiteral("d"));
    const int togliere[] = {4, 7};
    campi.RimuoviOrdinate(togliere, 2);
    EXPECT_TRUE(campi.IsEmpty());
    EXPECT_EQ(campi, copia);
}
