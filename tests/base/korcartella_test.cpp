/*
 * Checks how a KorCartella keeps, finds, removes and destroys its data units, and how it owns the
 * application object those units reach through it. Units enter through NuovaUnita, and QPointers
 * show the moment an object really dies. No event loop runs here, so deferred deletions take place
 * only where a test sends the DeferredDelete events itself.
 */
#include "base/korcartella.h"

#include "base/koraction.h"
#include "base/kordataunit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The smallest concrete unit: it supplies a type and leaves the rest to the base class under test.
class UnitProva : public KorDataUnit
{
public:
    using KorDataUnit::KorDataUnit;
    int GetTipoDataUnit() const override { return 1; }
};

// The returned pointer is borrowed. The unit belongs to the document, which deletes it on its own
// destruction.
UnitProva *NuovaUnita(KorCartella &documento, int id)
{
    auto *unit = new UnitProva(&documento, id);
    unit->SetSalvaDati(true);
    documento.AggiungiDataUnit(unit);
    return unit;
}

TEST(KorCartella, clearing_modified_clears_every_unit)
{
    KorCartella documento;
    UnitProva *a = NuovaUnita(documento, 101);
    UnitProva *b = NuovaUnita(documento, 102);
    a->SetModificato(true);
    b->SetModificato(true);
    ASSERT_TRUE(documento.IsModificata());
    // Attached after the units were marked, so it counts only what SetModificata(false) emits: one
    // signal, although two units change.
    QSignalSpy cartellaModified(&documento, &KorCartella::CartellaModified);

    documento.SetModificata(false);

    EXPECT_FALSE(documento.IsModificata());
    EXPECT_EQ(documento.GetOraModifica(), 0);
    EXPECT_FALSE(a->IsModificato());
    EXPECT_FALSE(b->IsModificato());
    ASSERT_EQ(cartellaModified.count(), 1);
    EXPECT_FALSE(cartellaModified.at(0).at(0).toBool());
}

TEST(KorCartella, units_are_found_by_id_and_removed)
{
    KorCartella documento;
    EXPECT_FALSE(documento.AggiungiDataUnit(nullptr));
    UnitProva *a = NuovaUnita(documento, 50);
    NuovaUnita(documento, 1000);
    EXPECT_EQ(documento.GetNumeroDataUnit(), 2);
    EXPECT_EQ(documento.TrovaDataUnitId(50), a);
    EXPECT_EQ(documento.TrovaDataUnitId(51), nullptr);

    EXPECT_TRUE(documento.RimuoviDataUnit(a, false));
    // The same pointer is refused the second time because the unit is no longer in the list.
    EXPECT_FALSE(documento.RimuoviDataUnit(a, false));
    EXPECT_EQ(documento.TrovaDataUnitId(50), nullptr);
    EXPECT_EQ(documento.GetNumeroDataUnit(), 1);
}

TEST(KorCartella, deferred_removal_announces_and_deletes_later)
{
    KorCartella documento;
    QPointer<UnitProva> unit = NuovaUnita(documento, 20000);
    QSignalSpy aboutToDelete(unit.data(), &KorDataUnit::AboutToDelete);

    EXPECT_TRUE(documento.RimuoviDataUnit(unit, true));

    EXPECT_EQ(aboutToDelete.count(), 1);
    EXPECT_EQ(documento.GetNumeroDataUnit(), 0);
    // The unit has left the list but is still alive, so code further up the call stack may go on
    // using it. The posted event below is what deletes it.
    ASSERT_FALSE(unit.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(unit.isNull());
}

TEST(KorCartella, a_unit_deleted_on_its_own_leaves_the_list)
{
    KorCartella documento;
    UnitProva *unit = NuovaUnita(documento, 20000);

    // RimuoviDataUnit is not called here: the list has to drop the unit when the unit goes by
    // itself, or the id lookup would return a dangling pointer.
    unit->Elimina();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(documento.GetNumeroDataUnit(), 0);
    EXPECT_EQ(documento.TrovaDataUnitId(20000), nullptr);
}

TEST(KorCartella, destruction_announces_then_deletes_units)
{
    auto documento = std::make_unique<KorCartella>();
    QPointer<UnitProva> unit = NuovaUnita(*documento, 1);
    bool unitaViva = false;
    // Records whether the unit still exists at the moment of the signal, which proves the order:
    // announce first, delete afterwards.
    QObject::connect(
        documento.get(), &KorCartella::CartellaDeleted, [&] { unitaViva = !unit.isNull(); });

    documento.reset();

    EXPECT_TRUE(unitaViva);
    EXPECT_TRUE(unit.isNull());
}

TEST(KorCartella, owns_the_application_that_units_reach)
{
    auto documento = std::make_unique<KorCartella>();
    UnitProva *unit = NuovaUnita(*documento, 1);
    EXPECT_EQ(unit->GetApplicazione(), nullptr);

    QPointer<KorAction> prima = new KorAction(documento.get(), nullptr);
    documento->SetApplicazione(prima);
    EXPECT_EQ(unit->GetApplicazione(), prima.data());

    QPointer<KorAction> seconda = new KorAction(documento.get(), nullptr);
    documento->SetApplicazione(seconda);
    // Already null without any events being sent: replacing the application deletes the old one at
    // once, not through deferred deletion.
    EXPECT_TRUE(prima.isNull());
    EXPECT_EQ(unit->GetApplicazione(), seconda.data());

    documento.reset();
    EXPECT_TRUE(seconda.isNull());
}

} // namespace
