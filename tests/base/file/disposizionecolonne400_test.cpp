/*
 * Runs the column rearrangement of old documents against a template document and checks order,
 * names, visibility and row values. Each case describes the tables of both documents. Aggiungi
 * builds them with "Old" or "New" in front of the field numbers, so a column's name tells which
 * document it came from. Disponi then changes the first document, and the case's own function
 * checks the result through the small readers Ordine, Nome, Visibile and HaValore. A last test
 * covers the sort order given to the accounting tables.
 */
#include "base/file/disposizionecolonne400.h"

#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "tests/support/casename.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const TipoFileApp kTipo(720, 100, 100);

struct DefTabella
{
    int id;
    QList<int> campi;
    // Must not be empty, because Aggiungi makes the first number the current view. Tables that
    // leave it out get view 1.
    QList<int> viste = {1};
};

// A table whose every stored view has the fields, all visible, each named
// prefix + number.
KDTabDati *Aggiungi(KorCartella &documento, const DefTabella &def, const QString &prefisso)
{
    auto *tabella = new KDTabDati(&documento, def.id);
    ListaViste viste;
    for (const int nr : def.viste) {
        Vista vista;
        vista.SetNrVista(nr);
        for (const int ncd : def.campi) {
            TipoColonna colonna;
            colonna.SetNrCampoDati(ncd);
            colonna.SetNomeCampo(prefisso + QString::number(ncd));
            colonna.SetVisible(true);
            vista.AggiungiColonna(colonna);
        }
        viste.SetVista(vista);
    }
    viste.SetVistaCorrente(def.viste.first());
    tabella->SetListaViste(viste);
    documento.AggiungiDataUnit(tabella);
    return tabella;
}

// prepara may be null and is then skipped. verifica is called without a check, so each case has to
// supply one; it receives the converted document first and the template second.
struct Caso
{
    const char *nome;
    QList<DefTabella> vecchie;
    QList<DefTabella> modello;
    std::function<void(KorCartella &)> prepara;
    std::function<void(KorCartella &, KorCartella &)> verifica;
};

KDTabDati &Tab(KorCartella &documento, int id)
{
    // Stands in for a table that is not there. The failed expectation does not stop the test, so
    // the callers still need something to refer to, and the remaining checks can run without a
    // null pointer.
    static KDTabDati mancante(nullptr, 0);
    KDTabDati *tabella = documento.GetDataUnit(id);
    EXPECT_NE(tabella, nullptr) << "table " << id;
    return tabella ? *tabella : mancante;
}

QList<int> Ordine(KorCartella &documento, int id)
{
    QList<int> ncds;
    // Reads the table's field list, not a numbered view, so an order checked here says nothing
    // about what a view shows.
    for (const TipoColonna &colonna : Tab(documento, id).GetListaViste().GetCampi().GetColonne())
        ncds.append(colonna.GetNrCampoDati());
    return ncds;
}

QString Nome(KorCartella &documento, int id, int ncd)
{
    return Tab(documento, id).GetListaViste().GetCampi().GetColonnaByNcd(ncd).GetNomeCampo();
}

// False has three possible causes: no such view, no such column in it, or a hidden column. A case
// that expects false should therefore check with Ordine that the column exists.
bool Visibile(KorCartella &documento, int id, int nrVista, int ncd)
{
    const ListaViste &viste = Tab(documento, id).GetListaViste();
    if (!viste.EsisteVista(nrVista))
        return false;
    const Vista vista = viste.GetVista(nrVista);
    return vista.NcdExist(ncd) && vista.GetColonnaByNcd(ncd).IsVisible();
}

// Puts a row into both lists with the field under test and a text in 1012. The second value lets a
// case tell the removal of one field from the loss of the whole row.
void ValoreInRighe(KorCartella &documento, int id, int ncd)
{
    KDTabDati &tabella = Tab(documento, id);
    for (const int idLista : {RigaList::IdListaBase, RigaList::IdListaTemplates}) {
        TipoRiga riga;
        riga.CampoDatiSetString(ncd, QStringLiteral("Old"));
        riga.CampoDatiSetString(1012, QStringLiteral("text"));
        tabella.GetRigaList(idLista).AppendRiga(riga, true);
    }
}

bool HaValore(KorCartella &documento, int id, int idLista, int ncd)
{
    KDTabDati &tabella = Tab(documento, id);
    return tabella.ListaEsiste(idLista) && tabella.GetRigaList(idLista).Count() > 0
           && tabella.GetRigaList(idLista).At(0).campiDati.HasValore(ncd);
}

using L = QList<int>;

// The cases work by absence: a missing key field such as 1052, 1015, 1019 or 1025 in the old table
// sets off the insertion of its group from the template. Many old tables list the other key fields
// just to keep those groups quiet, so removing a seemingly idle number from a case can change its
// expected order.
const Caso kCasi[] = {
    {"Manca1052_SostituiteEInserite_Vista13SoloIn103",
     {{103, {1010, 1050, 1051, 1099}, {1, 13}}, {120, {1050, 1051}, {1, 13}}},
     {{103, {1010, 1050, 1052, 1051, 1053}}, {120, {1050, 1052, 1051, 1053}}},
     nullptr,
     [](KorCartella &d, KorCartella &) {
         // 1052 goes between 1050 and 1051 as in the template, 1053 follows 1051, and 1099, which
         // the template does not know, keeps its place at the end.
         EXPECT_EQ(Ordine(d, 103), (L{1010, 1050, 1052, 1051, 1053, 1099}));
         EXPECT_EQ(Ordine(d, 120), (L{1050, 1052, 1051, 1053}));
         EXPECT_EQ(Nome(d, 103, 1050), QStringLiteral("New1050"));
         EXPECT_EQ(Nome(d, 103, 1051), QStringLiteral("New1051"));
         for (const int ncd : {1050, 1052, 1051})
             EXPECT_TRUE(Visibile(d, 103, 13, ncd)) << ncd;
         // 1053 is inserted but not shown in view 13. View 1 does not show the new 1052 either,
         // and in table 120 even view 13 leaves it hidden.
         EXPECT_FALSE(Visibile(d, 103, 13, 1053));
         EXPECT_FALSE(Visibile(d, 103, 1, 1052));
         EXPECT_FALSE(Visibile(d, 120, 13, 1052));
     }},
    {"Presente1052_NienteCambia",
     {{103, {1050, 1052, 1051}, {1, 13}}},
     {{103, {1050, 1052, 1051, 1053}}},
     nullptr,
     [](KorCartella &d, KorCartella &) {
         // With 1052 already there the whole group is left alone: 1053 is not added although the
         // template has it, and the old names remain.
         EXPECT_EQ(Ordine(d, 103), (L{1050, 1052, 1051}));
         EXPECT_EQ(Nome(d, 103, 1050), QStringLiteral("Old1050"));
     }},
    {"Manca1015_Dopo1025InOrdine",
     {{103, {1010, 1025, 1099, 1052, 1019}}},
     {{103, {1010, 1025, 1015, 1016, 1017, 1018}}},
     nullptr,
     [](KorCartella &d, KorCartella &) {
         // The four new fields follow 1025 in ascending order, ahead of 1099.
         EXPECT_EQ(Ordine(d, 103), (L{1010, 1025, 1015, 1016, 1017, 1018, 1099, 1052, 1019}));
     }},
    {"Manca1015_Senza1025_InCodaInOrdine",
     {{103, {1010, 1099, 1052, 1019}}},
     {{103, {1010, 1015, 1016, 1017, 1018}}},
     nullptr,
     [](KorCartella &d, KorCartella &) {
         // Without 1025 to follow, the same four fields go to the end, still in ascending order.
         EXPECT_EQ(Ordine(d, 103), (L{1010, 1099, 1052, 1019, 1015, 1016, 1017, 1018}));
     }},
    {"Manca1019_Dopo1011",
     {{103, {1010, 1011, 1012, 1052, 1015, 1025}}},
     {{103, {1010, 1011, 1019, 1024, 1012}}},
     nullptr,
     [](KorCartella &d, KorCartella &) {
         // 1024 comes in together with 1019, both directly after 1011.
         EXPECT_EQ(Ordine(d, 103), (L{1010, 1011, 1019, 1024, 1012, 1052, 1015, 1025}));
     }},
    {"Tabelle111e120_1142Dopo1113",
     {{103, {1113, 1114, 1052, 1015, 1019, 1025}}, {111, {1113, 1114}}, {120, {1113, 1114}}},
     {{103, {1113, 1142, 1114}}, {111, {1113, 1142, 1114}}, {120, {1113, 1142, 1114}}},
     nullptr,
     [](KorCartella &d, KorCartella &) {
         EXPECT_EQ(Ordine(d, 103), (L{1113, 1142, 1114, 1052, 1015, 1019, 1025}));
         EXPECT_EQ(Ordine(d, 111), (L{1113, 1142, 1114}));
         EXPECT_EQ(Ordine(d, 120), (L{1113, 1142, 1114}));
     }},
    {"Senza111_1142NonEntra",
     {{103, {1113, 1114, 1052, 1015, 1019, 1025}}, {120, {1113, 1114}}},
     {{103, {1113, 1142, 1114}}, {120, {1113, 1142, 1114}}},
     nullptr,
     [](KorCartella &d, KorCartella &) {
         // Tables 103 and 120 both lack 1142 and the template offers it, yet without table 111 it
         // does not enter 103.
         EXPECT_EQ(Ordine(d, 103), (L{1113, 1114, 1052, 1015, 1019, 1025}));
     }},
    {"Manca1025_103_Via1047DaVisteERighe",
     {{103, {1012, 1019, 1022, 1047, 1051, 1053, 1052, 1015}}},
     {{103, {1012, 1026, 1019, 1027, 1022, 1025, 1051, 1053}}},
     [](KorCartella &d) { ValoreInRighe(d, 103, 1047); },
     [](KorCartella &d, KorCartella &) {
         // Each new field lands beside its template neighbour: 1026 before 1019, 1027 after it and
         // 1025 after 1022, while 1047 disappears.
         EXPECT_EQ(Ordine(d, 103), (L{1012, 1026, 1019, 1027, 1022, 1025, 1051, 1053, 1052, 1015}));
         for (const int ncd : {1051, 1053, 1022})
             EXPECT_EQ(Nome(d, 103, ncd), QStringLiteral("New%1").arg(ncd));
         // In table 103 the values of 1047 leave the rows of both lists too. The text in 1012
         // proves that the row itself is still there.
         EXPECT_FALSE(HaValore(d, 103, RigaList::IdListaBase, 1047));
         EXPECT_FALSE(HaValore(d, 103, RigaList::IdListaTemplates, 1047));
         EXPECT_TRUE(HaValore(d, 103, RigaList::IdListaBase, 1012));
     }},
    {"Manca1025_120_1047SoloDalleViste",
     {{103, {1012, 1052, 1015, 1019}}, {120, {1012, 1019, 1022, 1047, 1051}}},
     {{120, {1012, 1026, 1019, 1027, 1022, 1025, 1051}}},
     [](KorCartella &d) { ValoreInRighe(d, 120, 1047); },
     [](KorCartella &d, KorCartella &) {
         EXPECT_EQ(Ordine(d, 120), (L{1012, 1026, 1019, 1027, 1022, 1025, 1051}));
         EXPECT_EQ(Nome(d, 120, 1022), QStringLiteral("New1022"));
         // In 120 only the replaced fields of its own group change.
         EXPECT_EQ(Nome(d, 120, 1051), QStringLiteral("Old1051"));
         // Unlike in table 103, the value stays in the rows here although the column has left the
         // views.
         EXPECT_TRUE(HaValore(d, 120, RigaList::IdListaBase, 1047));
     }},
    {"Conti_Manca1034_ConCodiciIva",
     {{100, {1011, 1012, 1013, 1040, 1041, 1032, 1033}, {1, 15, 18}}, {110, {1011, 1012}}},
     {{100, {1011, 1012, 1042, 1013, 1040, 1041, 1032, 1034, 1033}},
      {110, {1010, 1011, 1012, 1016}, {1, 10}}},
     [](KorCartella &d) {
         // Hidden in the old views, shown by the groups.
         ListaViste viste = Tab(d, 100).GetListaViste();
         viste.SetColonnaVisibileVista(15, 1033, false);
         Tab(d, 100).SetListaViste(viste);
     },
     [](KorCartella &d, KorCartella &m) {
         EXPECT_EQ(Ordine(d, 100), (L{1011, 1012, 1042, 1013, 1040, 1041, 1032, 1034, 1033}));
         for (const int ncd : {1013, 1040, 1041, 1033})
             EXPECT_EQ(Nome(d, 100, ncd), QStringLiteral("New%1").arg(ncd));
         // Hidden by the preparation step, 1033 is visible again in view 15, together with the new
         // 1034. View 1 does not show 1034.
         EXPECT_TRUE(Visibile(d, 100, 15, 1033));
         EXPECT_TRUE(Visibile(d, 100, 15, 1034));
         EXPECT_FALSE(Visibile(d, 100, 1, 1034));
         // The new 1042 is shown in view 18 but not in view 1.
         EXPECT_TRUE(Visibile(d, 100, 18, 1042));
         EXPECT_FALSE(Visibile(d, 100, 1, 1042));
         // Table 110 takes over the template's views as a whole, including view 10, which it did
         // not have before.
         EXPECT_TRUE(Tab(d, 110).GetListaViste() == Tab(m, 110).GetListaViste());
     }},
    {"Conti_Presente1034_SenzaCodiciIva",
     {{100, {1011, 1012, 1013, 1032, 1034, 1033}, {1, 15, 18}}},
     {{100, {1011, 1012, 1042, 1013, 1032, 1034, 1033}}, {110, {1011}}},
     nullptr,
     [](KorCartella &d, KorCartella &) {
         // 1042 stays out because this document has no table 110. 1034 is present, so 1033 keeps
         // its old name, while 1013 is still replaced.
         EXPECT_EQ(Ordine(d, 100), (L{1011, 1012, 1013, 1032, 1034, 1033}));
         EXPECT_EQ(Nome(d, 100, 1033), QStringLiteral("Old1033"));
         EXPECT_EQ(Nome(d, 100, 1013), QStringLiteral("New1013"));
         // The template's table 110 is not created in a document that lacks it.
         EXPECT_EQ(d.GetDataUnit(110), nullptr);
     }},
    {"CampiCheIlModelloNonHa_NienteDiNuovo",
     {{103, {1010}}, {100, {1012}}},
     {},
     nullptr,
     [](KorCartella &d, KorCartella &) {
         // Both tables lack the key fields, but an empty template has nothing to insert, so the
         // order is unchanged.
         EXPECT_EQ(Ordine(d, 103), (L{1010}));
         EXPECT_EQ(Ordine(d, 100), (L{1012}));
     }},
};

class DisposizioneColonne400Test : public ::testing::TestWithParam<Caso>
{};

TEST_P(DisposizioneColonne400Test, GruppiComeDetto)
{
    const Caso &caso = GetParam();
    KorCartella documento{ParametriNuovaCartella(kTipo)};
    KorCartella modello{ParametriNuovaCartella(kTipo)};
    for (const DefTabella &def : caso.vecchie)
        Aggiungi(documento, def, QStringLiteral("Old"));
    for (const DefTabella &def : caso.modello)
        Aggiungi(modello, def, QStringLiteral("New"));
    if (caso.prepara)
        caso.prepara(documento);
    DisposizioneColonne400::Disponi(documento, modello);
    caso.verifica(documento, modello);
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         DisposizioneColonne400Test,
                         ::testing::ValuesIn(kCasi),
                         korvel::NomiCasi(&Caso::nome));

TEST(DisposizioneColonne400TipiTest, OrdineDelleTabelleContabili)
{
    KorCartella documento{ParametriNuovaCartella(kTipo)};
    // All tables start at 1000, so a table that the call does not touch is recognised by that
    // value, as 200 is below.
    for (const int id : {100, 101, 103, 105, 110, 111, 120, 150, 200})
        Aggiungi(documento, {id, {1010}}, QStringLiteral("t"))->SetOrdine(1000);
    DisposizioneColonne400::ImpostaTipiTabelle(documento);
    // The order does not follow the table numbers: 120 gets 30 and so comes before 111 with 31,
    // and 150 with 5 comes before 110 with 6.
    const QList<QPair<int, int>> attesi = {{100, 1},
                                           {101, 2},
                                           {103, 3},
                                           {110, 6},
                                           {120, 30},
                                           {111, 31},
                                           {150, 5},
                                           {105, 7},
                                           {200, 1000}};
    for (const auto &atteso : attesi)
        EXPECT_EQ(documento.GetDataUnit(atteso.first)->GetOrdine(), atteso.second) << atteso.first;
}

} // namespace
