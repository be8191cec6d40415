#pragma once

#include "base/table/parametridlgcc.h"

#include <QString>

class CArrotonda;
class ContCampo;

// Options of a transactions import (text files and bank statements), one
// record per source file under the key "IMPORTACONTA_MOV", and the results
// of the last bank statement read. Only the options are stored.
class ImportaMov_Parametri : public ParametriDlgCC
{
public:
    static QString Chiave() { return QStringLiteral("IMPORTACONTA_MOV"); }
    // Values of stato.
    static constexpr int STATO_NESSUNO = 0;
    static constexpr int STATO_FILE_MANCANTE = 2;
    static constexpr int STATO_NON_ESTRATTO = 4;
    static constexpr int STATO_DIFFERENZA_SALDI = 8;

    ImportaMov_Parametri() = default;
    ImportaMov_Parametri(const ImportaMov_Parametri &) = default;
    ImportaMov_Parametri &operator=(const ImportaMov_Parametri &) = default;
    ~ImportaMov_Parametri() override;

    void LeggiDaContCampo(const ContCampo &campi, int base) override;
    void ScriviInContCampo(ContCampo &campi, int base) const override;

    // nrRighe and stato 0, the result texts empty.
    void AzzeraRisultati();
    // Closing minus opening balance.
    QString DifferenzaSaldi(const CArrotonda &arrotonda) const;
    // The opening balance when it or its date is known; else the closing
    // balance minus the movements; else empty.
    QString GetSaldoApertura(const CArrotonda &arrotonda) const;

    QString csNomeFile;
    int nrRighe = 0;
    QString csContoDestinazione;
    QString csNumeroDocIniziale;
    QString csDataInizio;
    QString csDataFine;
    bool escludiCopie = false;
    bool fileUtf8 = true;
    bool completaRighe = true;
    bool raggruppaPerFattura = false;
    QString csContoArrotondamento;
    bool completaContropartita = false;
    bool ordinaPerData = true;

    // Results of the last bank statement.
    QString csSaldoApertura;
    QString csDataSaldoApertura;
    QString csSaldoChiusura;
    QString csDataSaldoChiusura;
    QString csTotaleMovimenti; // credits positive
    QString csDivisa;
    QString csIdEstratto;
    QString csContoEstratto;
    QString csTitolare;
    QString csDataCreazione;
    QString csIdMessaggio;
    QString csIban;
    int stato = STATO_NESSUNO;
};
