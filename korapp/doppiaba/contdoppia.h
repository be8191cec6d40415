#pragma once

#include "korapp/contbase/contbase.h"

class KorCartella;
class ParametriNuovaCartella;

// The application object of a double-entry document (file group 100).
class ContDoppia : public ContBase
{
    Q_OBJECT

public:
    ContDoppia(KorCartella *cartella, const ParametriNuovaCartella &parametri);
    ~ContDoppia() override;

    // --- Application class: tables, structure, payment completion ---

    // --- Tables and columns ---

    // --- Row types ---

    // --- Accounts, balances and totals ---

    // --- Currencies and exchange rates ---

    // The rate and multiplier of currency 2 have been looked up.
    bool divisa2Pronta = false;
};
