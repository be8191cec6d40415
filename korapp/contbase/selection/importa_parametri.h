#pragma once

#include "base/table/parametridlgcc.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"

#include <QString>

class ContCampo;

// Options of the imports from another accounting file, one record per source
// file in the document's settings: the keys "IMPORTACONTA_CAMBI",
// "IMPORTACONTA_CODIVA" and "IMPORTACONTA_CONTI" with the name "FILENAME_"
// and the source file. The file name itself is not stored. A flag is stored
// as "1" or removed, so a missing flag reads false whatever its default.

class ImportaCambi_Parametri : public ParametriDlgCC
{
public:
    static QString Chiave() { return QStringLiteral("IMPORTACONTA_CAMBI"); }
    ~ImportaCambi_Parametri() override;
    void LeggiDaContCampo(const ContCampo &campi, int base) override;
    void ScriviInContCampo(ContCampo &campi, int base) const override;

    QString csNomeFile;
    bool opSostCambi = true; // replace the document's rates
    bool opAddRighe = false; // add the rates as new rows
    QString csDataCambi;     // the date whose rates are imported
};

class ImportaCodIva_Parametri : public ParametriDlgCC
{
public:
    static QString Chiave() { return QStringLiteral("IMPORTACONTA_CODIVA"); }
    ~ImportaCodIva_Parametri() override;
    void LeggiDaContCampo(const ContCampo &campi, int base) override;
    void ScriviInContCampo(ContCampo &campi, int base) const override;

    QString csNomeFile;
    bool opAggNuovi = true;        // add the codes and groups the document lacks
    bool opRimpiazzaRighe = false; // replace every row of the VAT codes
};

class ImportaConti_Parametri : public ParametriDlgCC
{
public:
    static QString Chiave() { return QStringLiteral("IMPORTACONTA_CONTI"); }
    ~ImportaConti_Parametri() override;
    void LeggiDaContCampo(const ContCampo &campi, int base) override;
    void ScriviInContCampo(ContCampo &campi, int base) const override;

    QString csNomeFile;
    bool opSostDescrizione = true;
    bool opSostSaldoAper = true;
    bool opAggNuovi = true;    // add the accounts the document lacks
    bool opCentriCosto = true; // also the cost centres
    bool opRiservato = true;   // stored and copied only
};

// A period for exporting transactions.
class EsportaMov_Parametri : public ParametriDlgCC
{
public:
    ~EsportaMov_Parametri() override;
    void LeggiDaContCampo(const ContCampo &campi, int base) override;
    void ScriviInContCampo(ContCampo &campi, int base) const override;

    DatiSelezionaPeriodo periodo;
};
