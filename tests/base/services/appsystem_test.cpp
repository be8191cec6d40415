#include "base/services/appsystem.h"

#include "base/document/korcartella.h"

#include <QSet>

#include <gtest/gtest.h>

TEST(AppSystem, IsAKorActionWithoutTablesUntilLinked)
{
    AppSystem app(nullptr, nullptr);
    KorAction *base = &app;
    EXPECT_FALSE(base->CollegaTabelle());
    EXPECT_EQ(app.GetTabellaDati(), nullptr);
    EXPECT_EQ(app.GetTabellaInfo(), nullptr);
    EXPECT_TRUE(base->RicalcolaRigaTabella(AppSystem::ID_TABELLA_DATI, 0, 0));
}

TEST(AppSystem, SystemValuesListEveryKeyOnceInOrder)
{
    const auto valori = AppSystem::GetValoriSistema();
    QStringList chiavi;
    for (const auto &riga : valori)
        chiavi.append(riga.first);
    const QStringList attese{QStringLiteral("cslocalHostName"),
                             QStringLiteral("cslocalDomainName"),
                             QStringLiteral("csDesktopLocation"),
                             QStringLiteral("csDocumentsLocation"),
                             QStringLiteral("csFontsLocation"),
                             QStringLiteral("csApplicationsLocation"),
                             QStringLiteral("csTempLocation"),
                             QStringLiteral("csHomeLocation"),
                             QStringLiteral("csDataLocation"),
                             QStringLiteral("csCacheLocation"),
                             QStringLiteral("csPlatformOs"),
                             QStringLiteral("dwPlatformVersion"),
                             QStringLiteral("dwPlatformPtrSize"),
                             QStringLiteral("csQtRunTimeVersion")};
    EXPECT_EQ(chiavi, attese);
    EXPECT_EQ(valori.at(12).second, QString::number(int(sizeof(void *))));
    EXPECT_EQ(valori.at(13).second, QString::fromLatin1(qVersion()));
}

TEST(AppSystemDocumento, MarksItsDocumentAsTheSystemInformation)
{
    KorCartella documento;
    AppSystem applicazione(&documento, nullptr);
    EXPECT_EQ(documento.GetTipoSpeciale(), KorCartella::TipoSpecialeInfoSistema);
}
