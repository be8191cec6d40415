#pragma once

#include <QString>
#include <QStringList>

class CProgrVersionNum;

// Name, version, build and edition of this program, and the minimum program
// versions that document features require. The values live in the .cpp only.
class CProgrVersion
{
public:
    CProgrVersion() = delete;

    static CProgrVersionNum GetProgramVersionNum();
    static QString GetProgramVersion();      // "8.0.7"
    static QString GetProgramVersionShort(); // "8.0"
    static int GetProgramVersionNumber();    // 80007
    static QString GetProgramBuild();        // "80007-170530"
    static QString GetProgramBaseName();     // Qt application name
    static QString GetProgramId();           // single-instance name and portal requests
    static QString GetOrganizationName();
    static QString GetOrganizationDomain();

    // Translated texts of the system text table, with built-in fallbacks.
    static QString GetProgramLongName();
    static QString GetProgramName();
    static QString GetProgramCaption();
    static QString GetProgramLongNameVersion();

    static bool IsBeta();
    static bool IsExperimental();
    static bool IsTabellaSistemaVisibile();
    static bool CheckNumbers();

    // Suffixes of files opened when dropped on the main window.
    static QStringList GetEstensioniApribili();
    // Level 1, 2 or 3; any other level gives the level-1 version.
    static QString GetVersioneMinima(int livello);
    static QString GetFontDefault();

    static QString GetEstensioneDocumento();
    static QString GetEstensioneBackup();
    static QString GetEstensioneAutosave();
    static QString GetEstensioneScript();
    static QString GetEstensionePacchetto();
    static QString GetFiltroTraduzioni();

    // The greater of two version texts; the second when they compare equal.
    static QString GetVersioneMassima(const QString &versione1, const QString &versione2);
    // Version texts of older file formats: a plain number of 4901 or more (the
    // old numbering) and versions older than this program become this program's
    // version; newer versions stay as they are.
    static QString GetVersioneDaFileVecchio(const QString &versione);
};
