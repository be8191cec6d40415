/*
 * Checks tables that act as views on the row lists of another table in the same document. A view
 * names its source by id in attribute 23 and the list it shows in its NonSalvato attribute.
 * AggiornaTabelleDerivate brings the source rows into the views' base lists, and
 * GetTabelleModificate carries the rows of views marked modified back. The fixture builds one
 * source with a template row "t" and an archive row "a", plus one view on each list.
 */
#include "base/table/kdtabdati.h"
#include "base/document/korcartella.h"
#include "base/table/tiporiga.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

constexpr int kTesto = 1;

class SoloUnita : public KorDataUnit
{
public:
    using KorDataUnit::KorDataUnit;
    int GetTipoDataUnit() const override { return 0; }
};

QStringList Valori(const RigaList &lista)
{
    QStringList valori;
    for (int i = 0; i < lista.Count(); ++i)
        valori << lista.At(i).CampoDatiGetString(kTesto);
    return valori;
}

void Riempi(RigaList &lista, const QStringList &valori)
{
    lista.ClearRighe();
    for (const QString &v : valori) {
        TipoRiga riga;
        riga.CampoDatiSetString(kTesto, v);
        lista.AppendRiga(riga, true);
    }
}

class TabelleDerivate : public ::testing::Test
{
protected:
    TabelleDerivate()
    {
        sorgente = new KDTabDati(&documento, 101);
        documento.AggiungiDataUnit(sorgente);
        Riempi(sorgente->GetRigaList(RigaList::IdListaTemplates), {QStringLiteral("t")});
        Riempi(sorgente->GetRigaList(RigaList::IdListaArchivio), {QStringLiteral("a")});
        testi = Vista(KorCartella::IdTabellaTestiMemorizzati, RigaList::IdListaTemplates);
        archivio = Vista(KorCartella::IdTabellaArchivio, RigaList::IdListaArchivio);
    }

    KDTabDati *Vista(int id, int idLista)
    {
        auto *vista = new KDTabDati(&documento, id);
        vista->SetAttributo23(sorgente->GetId());
        vista->SetAttributoNonSalvato(idLista);
        documento.AggiungiDataUnit(vista);
        return vista;
    }

    // Declared before the pointers it fills: the units are handed to the document, so the fixture
    // never deletes them itself.
    KorCartella documento;
    KDTabDati *sorgente = nullptr;
    KDTabDati *testi = nullptr;
    KDTabDati *archivio = nullptr;
};

TEST_F(TabelleDerivate, get_data_unit_finds_only_tables)
{
    // This unit carries the id of a table but is no KDTabDati, so the typed lookup must return
    // null where the plain one finds it.
    documento.AggiungiDataUnit(new SoloUnita(&documento, KorCartella::IdTabellaSyskey));
    EXPECT_EQ(documento.GetDataUnit(KorCartella::IdTabellaSyskey), nullptr);
    EXPECT_NE(documento.TrovaDataUnitId(KorCartella::IdTabellaSyskey), nullptr);
    EXPECT_EQ(documento.GetDataUnit(101), sorgente);
    EXPECT_EQ(documento.GetDataUnit(7), nullptr);
}

TEST_F(TabelleDerivate, refresh_by_source_and_list_or_all)
{
    // Source id and list must both match: the view on the templates has the same source but stays
    // empty.
    documento.AggiornaTabelleDerivate(sorgente->GetId(), RigaList::IdListaArchivio);
    EXPECT_TRUE(testi->GetRighe().IsEmpty());
    EXPECT_EQ(Valori(archivio->GetRighe()), QStringList({"a"}));
    EXPECT_EQ(archivio->GetRighe().idLista, RigaList::IdListaBase);

    // Zero for both arguments refreshes every view, and refreshing does not count as an edit.
    documento.AggiornaTabelleDerivate(0, 0);
    EXPECT_EQ(Valori(testi->GetRighe()), QStringList({"t"}));
    EXPECT_FALSE(testi->IsModificato());

    // No view has source 999, so the matching list id alone changes nothing.
    documento.AggiornaTabelleDerivate(999, RigaList::IdListaTemplates);
    EXPECT_EQ(Valori(testi->GetRighe()), QStringList({"t"}));
}

TEST_F(TabelleDerivate, modified_views_are_written_back_into_their_source_lists)
{
    documento.AggiornaTabelleDerivate(0, 0);
    Riempi(archivio->GetRigaList(RigaList::IdListaBase),
           {QStringLiteral("a"), QStringLiteral("b")});
    archivio->SetModificato(true);
    Riempi(testi->GetRigaList(RigaList::IdListaBase), {QStringLiteral("unsaved")});

    documento.GetTabelleModificate();
    EXPECT_EQ(Valori(sorgente->GetRigaList(RigaList::IdListaArchivio)), QStringList({"a", "b"}));
    EXPECT_FALSE(archivio->IsModificato());
    // Not marked modified: its edits stay in the view only.
    EXPECT_EQ(Valori(sorgente->GetRigaList(RigaList::IdListaTemplates)), QStringList({"t"}));
    // Rows go back to the list the view names, never to the source's own base list.
    EXPECT_TRUE(Valori(sorgente->GetRighe()).isEmpty());
}

TEST_F(TabelleDerivate, view_without_source_stays_as_it_is)
{
    Riempi(archivio->GetRigaList(RigaList::IdListaBase), {QStringLiteral("x")});
    archivio->SetModificato(true);
    // No unit has id 555: the view keeps its rows in both directions, and also its modified mark,
    // because nothing was written back.
    archivio->SetAttributo23(555);
    documento.GetTabelleModificate();
    documento.AggiornaTabelleDerivate(0, 0);
    EXPECT_EQ(Valori(archivio->GetRighe()), QStringList({"x"}));
    EXPECT_TRUE(archivio->IsModificato());
}

} // namespace
