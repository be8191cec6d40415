/*
 * Packs and unpacks the style code, an int that carries a size and two flag bits. The functions
 * keep no state and derive their result from the code they are given; only the font family comes
 * from the program settings. Functions that change a code split it with the getters and rebuild it
 * through Componi, so an invalid size cannot get into a new code there.
 */
#include "base/table/stileriga.h"

#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "system/contcampo.h"

#include <QFont>

namespace {
// The largest size, 140, lies below bit 10 (1024), so size and flags never overlap. The order must
// match the labels in GetListaStili, which pairs the two arrays by index.
constexpr int kDimensioni[] = {80, 100, 120, 140};
constexpr int kMaskStile = StileRiga::Grassetto | StileRiga::Corsivo;

// The program setting "FontName"; its default while there is no settings object.
QString NomeFont()
{
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    if (impostazioni && !impostazioni->FontName.isEmpty())
        return impostazioni->FontName;
    return QStringLiteral("Arial");
}

ContCampo VoceStile(int codice, const QString &etichetta)
{
    ContCampo voce;
    voce.SetInt(1, codice);
    voce.SetValore(3, etichetta);
    return voce;
}
} // namespace

bool StileRiga::IsDimensioneValida(int dimensione)
{
    for (int valida : kDimensioni) {
        if (dimensione == valida)
            return true;
    }
    return false;
}

int StileRiga::GetDimensione(int codice)
{
    // Only the two flag bits are removed, so any other stray bit spoils the size: 1144 (1024 +
    // 120) gives 120, but 4216 (4096 + 120) gives 0.
    const int dimensione = codice & ~kMaskStile;
    return IsDimensioneValida(dimensione) ? dimensione : 0;
}

int StileRiga::GetPunti(int codice)
{
    const int dimensione = GetDimensione(codice);
    return dimensione == 0 ? 10 : dimensione / 10;
}

int StileRiga::Componi(int dimensione, bool grassetto, bool corsivo)
{
    int codice = IsDimensioneValida(dimensione) ? dimensione : 0;
    if (grassetto)
        codice |= Grassetto;
    if (corsivo)
        codice |= Corsivo;
    return codice;
}

int StileRiga::Normalizza(int codice)
{
    return Componi(GetDimensione(codice), IsGrassetto(codice), IsCorsivo(codice));
}

int StileRiga::SetGrassetto(int codice, bool grassetto)
{
    return Componi(GetDimensione(codice), grassetto, IsCorsivo(codice));
}

int StileRiga::SetCorsivo(int codice, bool corsivo)
{
    return Componi(GetDimensione(codice), IsGrassetto(codice), corsivo);
}

int StileRiga::SetDimensione(int codice, int dimensione)
{
    return Componi(dimensione, IsGrassetto(codice), IsCorsivo(codice));
}

int StileRiga::Combina(int primo, int secondo)
{
    // The order of the arguments matters for the size only. Example: 1104 (80, bold) with 2168
    // (120, italic) gives 80 + 1024 + 2048 = 3152.
    int dimensione = GetDimensione(primo);
    if (dimensione == 0)
        dimensione = GetDimensione(secondo);
    return Componi(dimensione,
                   IsGrassetto(primo) || IsGrassetto(secondo),
                   IsCorsivo(primo) || IsCorsivo(secondo));
}

QFont StileRiga::GetFont(int codice, int percZoom)
{
    // Multiplying first keeps the precision: 12 points at 75 percent give 900 / 100 = 9. The
    // remainder is cut off, so 8 points at 10 percent give 0 and fall back to 10, as a point size
    // must be positive.
    int punti = GetPunti(codice) * percZoom / 100;
    if (punti <= 0)
        punti = 10;
    QFont font(NomeFont());
    font.setPointSize(punti);
    font.setWeight(IsGrassetto(codice) ? QFont::Bold : QFont::Normal);
    font.setItalic(IsCorsivo(codice));
    return font;
}

QString StileRiga::GetCodiceTesto(int codice)
{
    const int dimensione = GetDimensione(codice);
    const bool grassetto = IsGrassetto(codice);
    const bool corsivo = IsCorsivo(codice);
    // Code 0 gives an empty text while code 100 gives "s10", although GetPunti returns 10 for
    // both.
    if (dimensione == 0 && !grassetto && !corsivo)
        return QString();
    QString testo = QLatin1Char('s') + QString::number(dimensione / 10);
    if (grassetto)
        testo += QLatin1Char('b');
    if (corsivo)
        testo += QLatin1Char('i');
    return testo;
}

QVector<ContCampo> StileRiga::GetListaStili(bool conDefault)
{
    QVector<ContCampo> lista;
    if (conDefault)
        lista.append(VoceStile(0, tr("Default style")));
    const QString grassetto = tr("bold");
    const QString corsivo = tr("italic");
    const QString spazio = QStringLiteral(" ");
    const QString etichette[] = {tr("8 points"), tr("10 points"), tr("12 points"), tr("14 points")};
    for (int i = 0; i < 4; ++i) {
        const int dimensione = kDimensioni[i];
        const QString &etichetta = etichette[i];
        lista.append(VoceStile(dimensione, etichetta));
        // Adding equals setting the bits here, because no size contains them: 80 + 1024 = 1104.
        lista.append(VoceStile(dimensione + Grassetto, etichetta + spazio + grassetto));
        lista.append(VoceStile(dimensione + Corsivo, etichetta + spazio + corsivo));
        lista.append(VoceStile(dimensione + Grassetto + Corsivo,
                               etichetta + spazio + grassetto + spazio + corsivo));
    }
    return lista;
}
