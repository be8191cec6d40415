#pragma once

#include "base/table/parametridlgcc.h"

#include <QString>

// Parameters of taking the transactions of a cash book into a double-entry
// document. Only the dialog's choices are stored; the proposals are filled
// by the take-over each time.
class CD_RiprendiCassa_Parametri : public ParametriDlgCC
{
public:
    CD_RiprendiCassa_Parametri();
    ~CD_RiprendiCassa_Parametri() override;

    CD_RiprendiCassa_Parametri(const CD_RiprendiCassa_Parametri &) = default;
    CD_RiprendiCassa_Parametri &operator=(const CD_RiprendiCassa_Parametri &) = default;

    // Fields relative to the base.
    static constexpr int CampoDataInizio = 1001;
    static constexpr int CampoDataFine = 1002;
    static constexpr int CampoContoDestinazione = 1003;
    static constexpr int CampoNumeroDocIniziale = 1004;
    static constexpr int CampoRegistrazionePerConto = 1005;
    static constexpr int CampoRaggruppamento = 1006;

    void Inizializza() override;
    // The stored fields only; a missing one reads as false, 0 or empty.
    void LeggiDaContCampo(const ContCampo &campi, int base) override;
    void ScriviInContCampo(ContCampo &campi, int base) const override;

    QString csDataInizioProposta; // first transaction date of the cash book
    QString csDataFineProposta;   // last transaction date of the cash book
    QString csDataInizio;
    QString csDataFine;
    QString csContoDestinazione;
    QString csNumeroDocIniziale;
    QString csNumeroDocSuccessivo; // highest document number of the destination + 1
    QString csTestoAggiuntivo;
    int riservato = 0;
    bool registrazionePerConto = true;
    int raggruppamento = 1; // 0 none, 1 monthly, 3 quarterly, 6 by semester, 12 yearly
};
