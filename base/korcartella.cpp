#include "base/korcartella.h"

#include "base/kdtabdati.h"
#include "base/koraction.h"
#include "base/kordataunit.h"
#include "base/secondidaavvio.h"
#include "base/storiaundo.h"

#include <utility>

KorCartella::KorCartella() = default;

KorCartella::~KorCartella()
{
    emit CartellaDeleted();
    const QList<KorDataUnit *> units = std::exchange(m_dataUnits, {});
    qDeleteAll(units);
    m_applicazione.reset();
}

void KorCartella::SetApplicazione(KorAction *applicazione)
{
    m_applicazione.reset(applicazione);
}

StoriaUndo *KorCartella::GetStoriaUndo()
{
    if (!m_storiaUndo)
        m_storiaUndo = std::make_unique<StoriaUndo>();
    return m_storiaUndo.get();
}

bool KorCartella::AggiungiDataUnit(KorDataUnit *unit)
{
    if (!unit)
        return false;
    m_dataUnits.append(unit);
    // A unit deleted behind the document's back (Elimina) must not stay in the list.
    connect(unit, &QObject::destroyed, this, [this, unit] { m_dataUnits.removeAll(unit); });
    return true;
}

bool KorCartella::RimuoviDataUnit(KorDataUnit *unit, bool differita)
{
    if (!unit || !m_dataUnits.removeOne(unit))
        return false;
    disconnect(unit, &QObject::destroyed, this, nullptr);
    if (differita)
        unit->Elimina();
    else
        delete unit;
    return true;
}

KorDataUnit *KorCartella::TrovaDataUnitId(int id) const
{
    for (KorDataUnit *unit : m_dataUnits) {
        if (unit->GetId() == id)
            return unit;
    }
    return nullptr;
}

void KorCartella::SetModificata(bool modificata)
{
    m_modificata = modificata;
    if (modificata) {
        m_oraModifica = SecondiDaAvvio();
    } else {
        m_oraModifica = 0;
        for (KorDataUnit *unit : m_dataUnits)
            unit->SetModificato(false);
    }
    emit CartellaModified(modificata);
}

KDTabDati *KorCartella::GetDataUnit(int id) const
{
    return qobject_cast<KDTabDati *>(TrovaDataUnitId(id));
}

void KorCartella::ScriviDatiBase() {}

void KorCartella::LeggiDatiBase() {}

void KorCartella::GetTabelleModificate()
{
    for (const int id : {IdTabellaTestiMemorizzati, IdTabellaArchivio}) {
        KDTabDati *vista = GetDataUnit(id);
        if (!vista || !vista->IsModificato())
            continue;
        KDTabDati *sorgente = GetDataUnit(vista->GetAttributo23());
        if (!sorgente)
            continue;
        RigaList righe = vista->GetRighe();
        righe.idLista = vista->GetAttributoNonSalvato();
        sorgente->SetRigaList(righe);
        vista->SetModificato(false);
    }
}

void KorCartella::AggiornaTabelleDerivate(int idSorgente, int lista)
{
    for (const int id : {IdTabellaTestiMemorizzati, IdTabellaArchivio}) {
        KDTabDati *vista = GetDataUnit(id);
        if (!vista)
            continue;
        KDTabDati *sorgente = GetDataUnit(vista->GetAttributo23());
        if (!sorgente)
            continue;
        const int idLista = vista->GetAttributoNonSalvato();
        if (idSorgente != 0 && (idSorgente != sorgente->GetId() || lista != idLista))
            continue;
        // A list the source does not hold reads as empty and is not created.
        RigaList righe;
        if (sorgente->ListaEsiste(idLista))
            righe = sorgente->GetRigaList(idLista);
        righe.idLista = RigaList::IdListaBase;
        vista->SetRighe(righe);
        vista->SetModificato(false);
    }
}
