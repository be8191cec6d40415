#pragma once

#include "korapp/companions/flex/flex.h"

// The application of a one-table document for delimited text: a free table
// "Table1" with the base system columns that grows with the user's columns.
class FCsvEditor : public Flex
{
    Q_OBJECT

public:
    explicit FCsvEditor(KorCartella *cartella, const ParametriNuovaCartella *parametri = nullptr);
    ~FCsvEditor() override;

    static constexpr int OrdineTabella = 1000;

    bool CreaTabelle(const ParametriNuovaCartella &parametri) override;
    void AggiornaApplicazione(bool strutturaModificata) override;
    void RecuperaInfo(InfoMessages &info, const PosizioneCella &posizione) override;
    void Ricalcola() override;
    // Links whether or not the table is there.
    bool CollegaTabelle() override;

    // Reading and writing delimited text are not built: both do nothing and
    // answer false, and the window keeps their entries disabled.
    virtual bool Importa();
    virtual bool Esporta();
    static bool IsImportaEsportaDisponibile() { return false; }
};
