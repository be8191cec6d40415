#include "system/cprogrversion.h"

#include "system/cprogrversionnum.h"

#include <QFont>

#include <gtest/gtest.h>

namespace {

TEST(CProgrVersion, BuildConstants)
{
    EXPECT_EQ(CProgrVersion::GetProgramVersionNum(), CProgrVersionNum(8, 0, 7));
    EXPECT_EQ(CProgrVersion::GetProgramVersion(), QStringLiteral("8.0.7"));
    EXPECT_EQ(CProgrVersion::GetProgramVersionShort(), QStringLiteral("8.0"));
    EXPECT_EQ(CProgrVersion::GetProgramVersionNumber(), 80007);
    EXPECT_EQ(CProgrVersion::GetProgramBuild(), QStringLiteral("80007-170530"));
    EXPECT_EQ(CProgrVersion::GetProgramBaseName(), QStringLiteral("Korvel"));
    EXPECT_EQ(CProgrVersion::GetProgramId(), QStringLiteral("Korvel80"));
    EXPECT_FALSE(CProgrVersion::GetOrganizationName().isEmpty());
    EXPECT_FALSE(CProgrVersion::GetOrganizationDomain().isEmpty());
    EXPECT_FALSE(CProgrVersion::IsBeta());
    EXPECT_FALSE(CProgrVersion::IsExperimental());
    EXPECT_FALSE(CProgrVersion::IsTabellaSistemaVisibile());
    EXPECT_TRUE(CProgrVersion::CheckNumbers());
    EXPECT_EQ(CProgrVersion::GetEstensioniApribili(),
              QStringList({QStringLiteral("ac2"),
                           QStringLiteral("bak"),
                           QStringLiteral("xkp"),
                           QStringLiteral("xml"),
                           QStringLiteral("csv")}));
    EXPECT_EQ(CProgrVersion::GetEstensioneDocumento(), QStringLiteral("ac2"));
    EXPECT_EQ(CProgrVersion::GetEstensioneBackup(), QStringLiteral("bak"));
    EXPECT_EQ(CProgrVersion::GetEstensioneAutosave(), QStringLiteral("autosave"));
    EXPECT_EQ(CProgrVersion::GetEstensioneScript(), QStringLiteral("xkp"));
    EXPECT_EQ(CProgrVersion::GetEstensionePacchetto(), QStringLiteral("xkpa"));
    EXPECT_EQ(CProgrVersion::GetFiltroTraduzioni(), QStringLiteral("kor8000*.qm"));
    EXPECT_EQ(CProgrVersion::GetFontDefault(), QFont().family());
}

TEST(CProgrVersion, ProgramTexts)
{
    EXPECT_EQ(CProgrVersion::GetProgramLongName(), QStringLiteral("Korvel Accounting"));
    EXPECT_EQ(CProgrVersion::GetProgramName(), QStringLiteral("Korvel"));
    EXPECT_EQ(CProgrVersion::GetProgramCaption(), QStringLiteral("Korvel"));
    EXPECT_EQ(CProgrVersion::GetProgramLongNameVersion(), QStringLiteral("Korvel Accounting 8.0"));
}

TEST(CProgrVersion, VersioneMinima)
{
    const struct
    {
        int livello;
        const char *versione;
    } cases[] = {
        {1, "5.0.11"}, {2, "7.0.6"}, {3, "8.0.0"}, {0, "5.0.11"}, {4, "5.0.11"}, {-1, "5.0.11"}};
    for (const auto &c : cases)
        EXPECT_EQ(CProgrVersion::GetVersioneMinima(c.livello), QString::fromUtf8(c.versione))
            << c.livello;
}

TEST(CProgrVersion, VersioneMassima)
{
    const struct
    {
        const char *a;
        const char *b;
        const char *atteso;
    } cases[] = {
        {"8.0.7", "7.0.6", "8.0.7"},
        {"7.0.6", "8.0.7", "8.0.7"},
        {"8.0.7.1", "8.0.7", "8.0.7.1"},
        {"8.0.07", "8.0.7", "8.0.7"}, // equal: the second
        {"", "5.0.11", "5.0.11"},
        {"5.0.11", "", "5.0.11"},
        {"10.0", "9.9", "10.0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CProgrVersion::GetVersioneMassima(QString::fromUtf8(c.a), QString::fromUtf8(c.b)),
                  QString::fromUtf8(c.atteso))
            << c.a << " / " << c.b;
}

TEST(CProgrVersion, VersioneDaFileVecchio)
{
    const struct
    {
        const char *testo;
        const char *atteso;
    } cases[] = {
        {"5000", "8.0.7"},
        {"4901", "8.0.7"},
        {"4900", "4900"}, // a plain number below the old numbering reads as major 4900
        {"9.1", "9.1"},
        {"7.0", "8.0.7"},
        {"8.0.7", "8.0.7"},
        {"8.0.7.1", "8.0.7.1"},
        {"", "8.0.7"},
        {"abc", "8.0.7"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CProgrVersion::GetVersioneDaFileVecchio(QString::fromUtf8(c.testo)),
                  QString::fromUtf8(c.atteso))
            << c.testo;
}

} // namespace
