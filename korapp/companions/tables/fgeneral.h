#pragma once

#include "korapp/companions/flex/flex.h"

class KorCartella;
class ParametriNuovaCartella;

// The application of a simple-table document (file type 400.100, also
// opened for 400.110 and 400.130): free user tables, the first one named
// "Table1" (id 20000, or the next free user id).
class FGeneral : public Flex
{
    Q_OBJECT

public:
    static constexpr int ID_TAB_DATI = 20000;
    // The document's default table, which the window opens on.
    static constexpr int ID_TAB_INIZIALE = 105;

    FGeneral(KorCartella *cartella, const ParametriNuovaCartella &parametri);
    ~FGeneral() override;

    // Joins the application factory; false when the type is taken.
    static bool Registra();
    // Finds or creates the user table "Table1".
    bool CreaTabelle(const ParametriNuovaCartella &parametri) override;
    void AggiornaApplicazione(bool strutturaModificata) override;
    void RecuperaInfo(InfoMessages &info, const PosizioneCella &posizione) override;
    void Ricalcola() override;
    bool CollegaTabelle() override;
    bool AggiornaDopoLettura() override;

    // Older documents kept their contacts' codes in fields 1000 to 1002 and
    // numbered user fields from 1010: they move to the catalogue ids and to
    // free user numbers, once (a table 100 with Code1 is left alone).
    void ConvertiColonne();
};
