#include "base/services/appcommonfileext.h"

#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "tests/support/casename.h"

#include <gtest/gtest.h>

namespace {

struct TipoCase
{
    const char *nome;
    int tipo;
    const char *filtro;
    const char *prima;
};
class AppCommonFileExtTipo : public ::testing::TestWithParam<TipoCase>
{};

TEST_P(AppCommonFileExtTipo, FilterAndFirstExtension)
{
    const TipoCase &c = GetParam();
    const AppCommonFileExt tipo(c.tipo);
    EXPECT_EQ(tipo.GetFiltro(), QString::fromUtf8(c.filtro));
    EXPECT_EQ(tipo.GetPrimaEstensione(), QLatin1String(c.prima));
}

const TipoCase kTipi[] = {
    {"all_files", 0, "All files (*.* )", "*"},
    {"program", 1, "Korvel (*.ac2 *.xkp )", "ac2"},
    {"ascii", 4, "Ascii (*.txt *.csv )", "txt"},
    {"iso20022", 20, "ISO 20022 (*.xml *.tar *.tar.gz *.tgz )", "xml"},
    {"archive", 24, "Archive (*.tar *.tar.gz *.tgz *.zip )", "tar"},
    {"secure", 25, "Files with secure extention (*.html *.pdf *.txt *.gif *.jpg *.png *.docx )",
     "html"},
    {"above_25", 26, "All files (*.* )", "*"},
    {"negative", -1, "All files (*.* )", "*"},
};
INSTANTIATE_TEST_SUITE_P(Tipi, AppCommonFileExtTipo, ::testing::ValuesIn(kTipi),
                         korvel::NomiCasi(&TipoCase::nome));

TEST(AppCommonFileExt, FilterWithAllFilesAndMultipleFilters)
{
    EXPECT_EQ(AppCommonFileExt(AppCommonFileExt::PDF).GetFiltro(true),
              QStringLiteral("Pdf (*.pdf );;All files (*.* )"));
    EXPECT_EQ(AppCommonFileExt(AppCommonFileExt::PROGRAMMA)
                  .GetFiltroMultiplo({AppCommonFileExt::XML, AppCommonFileExt::TUTTI}),
              QStringLiteral("Korvel (*.ac2 *.xkp );;Xml (*.xml );;All files (*.* )"));
}

TEST(AppCommonFileExt, SecureKindFollowsTheProgramSettings)
{
    ImpostazioniBase impostazioni;
    impostazioni.SecureFileExt = QStringLiteral("  pdf   odt ");
    ToolMgr::SetImpostazioniBase(&impostazioni);
    const QStringList estensioni = AppCommonFileExt(AppCommonFileExt::SICURI).GetEstensioni();
    ToolMgr::SetImpostazioniBase(nullptr);
    EXPECT_EQ(estensioni, (QStringList{QStringLiteral("pdf"), QStringLiteral("odt")}));
}

TEST(AppCommonFileExt, TextAndListConstructorsStoreLowerCase)
{
    const AppCommonFileExt daTesto = AppCommonFileExt::ListaEstensioni(QStringLiteral("PDF  Txt "));
    EXPECT_EQ(daTesto.GetDescrizione(), QStringLiteral("Pdf  txt "));
    EXPECT_EQ(daTesto.GetEstensioni(), (QStringList{QStringLiteral("pdf"), QStringLiteral("txt")}));
    EXPECT_TRUE(AppCommonFileExt::ListaEstensioni(QString()).GetPrimaEstensione().isEmpty());

    const AppCommonFileExt lista(QStringLiteral("Mine"), {QStringLiteral("ABC"), QStringLiteral("d")});
    EXPECT_EQ(lista.GetEstensioni(), (QStringList{QStringLiteral("abc"), QStringLiteral("d")}));
    EXPECT_EQ(lista.GetFiltro(), QStringLiteral("Mine (*.abc *.d )"));
}

struct NomeCase
{
    const char *nome;
    int tipo;
    bool ha;
    const char *conEstensione;
};
class AppCommonFileExtNome : public ::testing::TestWithParam<NomeCase>
{};

TEST_P(AppCommonFileExtNome, ExtensionTestAndProposedName)
{
    const NomeCase &c = GetParam();
    EXPECT_EQ(AppCommonFileExt::HaEstensione(QString::fromUtf8(c.nome), c.tipo), c.ha);
    EXPECT_EQ(AppCommonFileExt::NomeFileConEstensione(QString::fromUtf8(c.nome), c.tipo),
              QString::fromUtf8(c.conEstensione));
}

const NomeCase kNomi[] = {
    {"/data/Backup.TAR.GZ", 17, true, "Backup.TAR.tar"},
    {"/data/report.txt", 11, false, "report.pdf"},
    {"folder/sub/report.final.txt", 4, true, "report.final.txt"},
    {"noextension", 11, false, "noextension.pdf"},
    {"any.thing", 0, true, "any.*"},
};
INSTANTIATE_TEST_SUITE_P(Nomi, AppCommonFileExtNome, ::testing::ValuesIn(kNomi),
                         korvel::NomiCasi(&NomeCase::nome));

} // namespace
