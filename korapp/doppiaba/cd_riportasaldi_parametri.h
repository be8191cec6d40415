#pragma once

#include "base/table/parametridlgcc.h"

#include <QString>

// Parameters of carrying the balances of a closed year into the new one,
// stored in the settings rows: "CONTA"/"RIPORTASALDI" in the closed
// document, "CONTA"/"RIPRENDISALDI" in the new one.
class CD_RiportaSaldi_Parametri : public ParametriDlgCC
{
public:
    CD_RiportaSaldi_Parametri();
    ~CD_RiportaSaldi_Parametri() override;

    CD_RiportaSaldi_Parametri(const CD_RiportaSaldi_Parametri &) = default;
    CD_RiportaSaldi_Parametri &operator=(const CD_RiportaSaldi_Parametri &) = default;

    static constexpr int NumeroRipartizioni = 3;
    // Fields relative to the base.
    static constexpr int CampoUtileDaRipartire = 1001;
    static constexpr int CampoRiportaBilancio = 1002;
    static constexpr int CampoRiportaContoEconomico = 1003;
    static constexpr int CampoRiportaFuoriBilancio = 1004;
    static constexpr int CampoRiportaCC1 = 1005;
    static constexpr int CampoRiportaCC2 = 1006;
    static constexpr int CampoRiportaCC3 = 1007;
    // Account i in 1100 + 10 i, its amount in 1101 + 10 i.
    static constexpr int CampoPrimoConto = 1100;

    void Inizializza() override;
    // Every stored field is read; a missing one reads as false or empty.
    // ripartisciUtile is not stored and keeps its value.
    void LeggiDaContCampo(const ContCampo &campi, int base) override;
    void ScriviInContCampo(ContCampo &campi, int base) const override;

    // Whether the user changed what matters: the allocation flag, the first
    // five carry flags or one of the accounts.
    bool IsDiverso(const CD_RiportaSaldi_Parametri &altro) const;

    int ripartisciUtile = 1;
    QString contiRipartizione[NumeroRipartizioni];
    QString importiRipartizione[NumeroRipartizioni];
    QString utileDaRipartire;
    bool riportaBilancio = true;
    bool riportaContoEconomico = false;
    bool riportaFuoriBilancio = true;
    bool riportaCC1 = false; // cost centres beginning with "."
    bool riportaCC2 = false; // ","
    bool riportaCC3 = true;  // ";"
};
