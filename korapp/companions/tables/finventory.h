#pragma once

#include "base/table/kdtabdati.h"
#include "korapp/companions/flex/flex.h"

#include <QPointer>

// The inventory: an items table (110) and a journal (111) whose rows refer
// to the items by their RowId.
class FInventory : public Flex
{
    Q_OBJECT

public:
    explicit FInventory(KorCartella *cartella, const ParametriNuovaCartella *parametri = nullptr);
    ~FInventory() override;

    bool CreaTabelle(const ParametriNuovaCartella &parametri) override;
    // True recalculates the whole document.
    void AggiornaApplicazione(bool strutturaModificata) override;
    void RecuperaInfo(InfoMessages &info, const PosizioneCella &posizione) override;
    void Ricalcola() override;
    // False unless the document has both tables.
    bool CollegaTabelle() override;

    KDTabDati *GetTabellaArticoli() const { return m_articoli; }
    KDTabDati *GetTabellaGiornale() const { return m_giornale; }

    virtual bool Importa();
    virtual bool Esporta();

private:
    QPointer<KDTabDati> m_articoli;
    QPointer<KDTabDati> m_giornale;
};
