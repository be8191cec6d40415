#pragma once

#include "korapp/rubrica/flex.h"

class KorCartella;
class ParametriNuovaCartella;

// The application of a simple-table document (file type 400.100, also
// opened for 400.110 and 400.130): one user table, id 20000, that holds the
// data.
class FGeneral : public Flex
{
    Q_OBJECT

public:
    static constexpr int ID_TAB_DATI = 20000;

    FGeneral(KorCartella *cartella, const ParametriNuovaCartella &parametri);
    ~FGeneral() override;

    // Joins the application factory; false when the type is taken.
    static bool Registra();
    // The table "Table1", id 20000.
    bool CreaTabelle(const ParametriNuovaCartella &parametri) override;
    // A read document needs its data table.
    bool CollegaTabelle() override;
};
