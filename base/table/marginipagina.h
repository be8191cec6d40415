#pragma once

#include "system/contcampo.h"

#include <QMarginsF>

// Page margins of a print or report, kept as numbered values so that they can
// be stored wherever a ContCampo is. Values are tenths of a millimetre; the
// accessors speak millimetres.
class MarginiPagina : public ContCampo
{
public:
    enum Campo {
        CampoSopra = 1,
        CampoSotto = 2,
        CampoSinistro = 3,
        CampoDestro = 4,
        CampoIntestazione = 7,
        CampoPiePagina = 8,
        CampoExtraSinistro = 9, // added to the left margin in the page rule
        CampoOpzione11 = 11,    // enlarge the margins to the printable area
    };

    // Top 25, bottom 20, left 25, right 20, header and footer 10 mm, option 11 on.
    MarginiPagina();
    // Header and footer 10 mm; option 11 off.
    MarginiPagina(const QMarginsF &marginiMm, double extraSinistroMm);
    MarginiPagina(
        double sinistroMm, double sopraMm, double destroMm, double sottoMm, double extraSinistroMm);

    float GetSopra() const { return GetMm(CampoSopra); }
    float GetSotto() const { return GetMm(CampoSotto); }
    float GetSinistro() const { return GetMm(CampoSinistro); }
    float GetDestro() const { return GetMm(CampoDestro); }
    float GetIntestazione() const { return GetMm(CampoIntestazione); }
    float GetPiePagina() const { return GetMm(CampoPiePagina); }
    float GetMargineExtraSinistro() const { return GetMm(CampoExtraSinistro); }

    // The four margins round up to the next tenth of a millimetre.
    void SetSopra(double mm);
    void SetSotto(double mm);
    void SetSinistro(double mm);
    void SetDestro(double mm);
    // Header, footer and extra left cut to a whole tenth.
    void SetIntestazione(double mm);
    void SetPiePagina(double mm);
    void SetMargineExtraSinistro(double mm);

    QMarginsF GetMargini() const;
    void SetMargini(const QMarginsF &marginiMm);

    bool IsOpzione11() const { return GetInt(CampoOpzione11) != 0; }
    void SetOpzione11(bool attiva) { SetBool(CampoOpzione11, attiva); }

    // Millimetres to tenths, rounded up or cut. Differences below a
    // thousandth of a tenth are taken as binary noise, so that a value read
    // back in millimetres stores again as the same tenths.
    static int DecimiPerEccesso(double mm);
    static int DecimiTroncati(double mm);

private:
    float GetMm(int campo) const { return static_cast<float>(GetInt(campo)) / 10.0f; }
};
