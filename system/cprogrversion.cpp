#include "system/cprogrversion.h"

#include "system/cprogrversionnum.h"
#include "system/systemtext.h"

#include <QFont>

namespace {

const char kVersione[] = "8.0.7";
const char kBuild[] = "80007-170530";
const char kNomeBase[] = "Korvel";
const char kProgramId[] = "Korvel80";
const char kOrganizzazione[] = "Korvel";
const char kDominio[] = "korvel.org";

// Old file formats stored the version as a plain number; 4901 and above all
// precede the dotted versions.
constexpr int kPrimaVersioneNumericaVecchia = 4901;

QString Testo(const char *latin1)
{
    return QString::fromLatin1(latin1);
}

QString ConRiserva(const QString &testo, const QString &riserva)
{
    return testo.isEmpty() ? riserva : testo;
}

} // namespace

CProgrVersionNum CProgrVersion::GetProgramVersionNum()
{
    return CProgrVersionNum(Testo(kVersione));
}

QString CProgrVersion::GetProgramVersion()
{
    return GetProgramVersionNum().GetVersionString();
}

QString CProgrVersion::GetProgramVersionShort()
{
    const CProgrVersionNum v = GetProgramVersionNum();
    return QStringLiteral("%1.%2").arg(v.Major()).arg(v.Sub());
}

int CProgrVersion::GetProgramVersionNumber()
{
    return GetProgramVersionNum().GetNumero();
}

QString CProgrVersion::GetProgramBuild()
{
    return Testo(kBuild);
}

QString CProgrVersion::GetProgramBaseName()
{
    return Testo(kNomeBase);
}

QString CProgrVersion::GetProgramId()
{
    return Testo(kProgramId);
}

QString CProgrVersion::GetOrganizationName()
{
    return Testo(kOrganizzazione);
}

QString CProgrVersion::GetOrganizationDomain()
{
    return Testo(kDominio);
}

QString CProgrVersion::GetProgramLongName()
{
    return ConRiserva(SystemText(SystemText::NAME_APP).GetTextProgramma(), Testo(kNomeBase));
}

QString CProgrVersion::GetProgramName()
{
    return ConRiserva(SystemText(SystemText::CAPTION_APP).GetTextProgramma(), Testo(kNomeBase));
}

QString CProgrVersion::GetProgramCaption()
{
    return ConRiserva(SystemText(SystemText::CAPTION_APP_STAMPA).GetTextProgramma(),
                      GetProgramName());
}

QString CProgrVersion::GetProgramLongNameVersion()
{
    return GetProgramLongName() + QLatin1Char(' ') + GetProgramVersionShort();
}

bool CProgrVersion::IsBeta()
{
    return false;
}

bool CProgrVersion::IsExperimental()
{
    return false;
}

bool CProgrVersion::IsTabellaSistemaVisibile()
{
    return false;
}

bool CProgrVersion::CheckNumbers()
{
    return true;
}

QStringList CProgrVersion::GetEstensioniApribili()
{
    return {QStringLiteral("ac2"),
            QStringLiteral("bak"),
            QStringLiteral("xkp"),
            QStringLiteral("xml"),
            QStringLiteral("csv")};
}

QString CProgrVersion::GetVersioneMinima(int livello)
{
    switch (livello) {
    case 2:
        return QStringLiteral("7.0.6");
    case 3:
        return QStringLiteral("8.0.0");
    default:
        return QStringLiteral("5.0.11");
    }
}

QString CProgrVersion::GetFontDefault()
{
    return QFont().family();
}

QString CProgrVersion::GetEstensioneDocumento()
{
    return QStringLiteral("ac2");
}

QString CProgrVersion::GetEstensioneBackup()
{
    return QStringLiteral("bak");
}

QString CProgrVersion::GetEstensioneAutosave()
{
    return QStringLiteral("autosave");
}

QString CProgrVersion::GetEstensioneScript()
{
    return QStringLiteral("xkp");
}

QString CProgrVersion::GetEstensionePacchetto()
{
    return QStringLiteral("xkpa");
}

QString CProgrVersion::GetFiltroTraduzioni()
{
    return QStringLiteral("kor8000*.qm");
}

QString CProgrVersion::GetVersioneMassima(const QString &versione1, const QString &versione2)
{
    return CProgrVersionNum(versione1) > CProgrVersionNum(versione2) ? versione1 : versione2;
}

QString CProgrVersion::GetVersioneDaFileVecchio(const QString &versione)
{
    bool numero = false;
    const int n = versione.toInt(&numero, 10);
    if (numero && n >= kPrimaVersioneNumericaVecchia)
        return GetProgramVersion();
    if (GetProgramVersionNum() > CProgrVersionNum(versione))
        return GetProgramVersion();
    return versione;
}
