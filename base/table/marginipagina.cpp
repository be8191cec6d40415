/*
 * Converts page margins between millimetres and the whole tenths held in the ContCampo base. The
 * setters for the four margins round up, so a margin does not shrink in storage, while header,
 * footer and extra left are cut.
 */
#include "base/table/marginipagina.h"

#include <cmath>

namespace {
constexpr double kTolleranza = 1e-3;
constexpr int kIntestazioneDefault = 100;
} // namespace

MarginiPagina::MarginiPagina()
{
    SetInt(CampoSopra, 250);
    SetInt(CampoSotto, 200);
    SetInt(CampoSinistro, 250);
    SetInt(CampoDestro, 200);
    SetInt(CampoIntestazione, kIntestazioneDefault);
    SetInt(CampoPiePagina, kIntestazioneDefault);
    SetOpzione11(true);
}

MarginiPagina::MarginiPagina(const QMarginsF &marginiMm, double extraSinistroMm)
{
    SetMargini(marginiMm);
    SetInt(CampoIntestazione, kIntestazioneDefault);
    SetInt(CampoPiePagina, kIntestazioneDefault);
    SetMargineExtraSinistro(extraSinistroMm);
}

MarginiPagina::MarginiPagina(
    double sinistroMm, double sopraMm, double destroMm, double sottoMm, double extraSinistroMm)
    : MarginiPagina(QMarginsF(sinistroMm, sopraMm, destroMm, sottoMm), extraSinistroMm)
{}

// The tolerance is taken off before rounding up. 12.3 read back as a float is about 12.3000002, or
// 123.000002 tenths, and would become 124 without it; with it the result stays 123. 12.34 still
// gives 124.
int MarginiPagina::DecimiPerEccesso(double mm)
{
    return static_cast<int>(std::ceil(mm * 10.0 - kTolleranza));
}

// The tolerance points away from zero, whatever the sign: 0.7 as a float is about 6.9999999 tenths
// and gives 7, not 6; -0.7 gives -7.
int MarginiPagina::DecimiTroncati(double mm)
{
    const double decimi = mm * 10.0;
    return static_cast<int>(std::trunc(decimi < 0 ? decimi - kTolleranza : decimi + kTolleranza));
}

void MarginiPagina::SetSopra(double mm)
{
    SetInt(CampoSopra, DecimiPerEccesso(mm));
}

void MarginiPagina::SetSotto(double mm)
{
    SetInt(CampoSotto, DecimiPerEccesso(mm));
}

void MarginiPagina::SetSinistro(double mm)
{
    SetInt(CampoSinistro, DecimiPerEccesso(mm));
}

void MarginiPagina::SetDestro(double mm)
{
    SetInt(CampoDestro, DecimiPerEccesso(mm));
}

void MarginiPagina::SetIntestazione(double mm)
{
    SetInt(CampoIntestazione, DecimiTroncati(mm));
}

void MarginiPagina::SetPiePagina(double mm)
{
    SetInt(CampoPiePagina, DecimiTroncati(mm));
}

void MarginiPagina::SetMargineExtraSinistro(double mm)
{
    SetInt(CampoExtraSinistro, DecimiTroncati(mm));
}

QMarginsF MarginiPagina::GetMargini() const
{
    // QMarginsF takes left, top, right, bottom. The extra left margin is not included.
    return QMarginsF(GetSinistro(), GetSopra(), GetDestro(), GetSotto());
}

void MarginiPagina::SetMargini(const QMarginsF &marginiMm)
{
    SetSinistro(marginiMm.left());
    SetSopra(marginiMm.top());
    SetDestro(marginiMm.right());
    SetSotto(marginiMm.bottom());
}
