#include "base/services/koraction.h"

#include <gtest/gtest.h>

#include <vector>
#include "tests/support/casename.h"

namespace {

// Records the row hooks that the base's per-table forms call.
class AppRegistra : public KorAction
{
public:
    AppRegistra()
        : KorAction(nullptr, nullptr)
    {}

    bool RicalcolaRiga(const PosizioneCella &posizione) override
    {
        ricalcolate.push_back(posizione);
        return risposta;
    }
    bool ControllaModificaRiga(const PosizioneCella &posizione) override
    {
        controllate.push_back(posizione);
        return risposta;
    }

    std::vector<PosizioneCella> ricalcolate;
    std::vector<PosizioneCella> controllate;
    bool risposta = false;
};

TEST(KorAction, RicalcolaRigaTabellaBuildsTheWholeRowPositionOfTheMainList)
{
    AppRegistra app;
    EXPECT_FALSE(app.RicalcolaRigaTabella(103, 7, PosizioneCella::OP_UNDO));
    app.risposta = true;
    EXPECT_TRUE(app.RicalcolaRigaTabella(104, 0, 1));
    ASSERT_EQ(app.ricalcolate.size(), 2u);
    EXPECT_EQ(app.ricalcolate[0], PosizioneCella(103, 1, 7, -1, 9));
    EXPECT_EQ(app.ricalcolate[1], PosizioneCella(104, 1, 0, -1, 1));
    EXPECT_TRUE(app.controllate.empty());
}

TEST(KorAction, ControllaModificaRigaTabellaBuildsTheSamePosition)
{
    AppRegistra app;
    EXPECT_FALSE(app.ControllaModificaRigaTabella(110, 3, PosizioneCella::OP_RIGHE_CANCELLATE));
    ASSERT_EQ(app.controllate.size(), 1u);
    EXPECT_EQ(app.controllate[0], PosizioneCella(110, 1, 3, -1, 2));
    EXPECT_TRUE(app.ricalcolate.empty());
}

TEST(KorAction, BaseAnswersAllowedOrNotHandled)
{
    KorAction app(nullptr, nullptr);
    const PosizioneCella posizione(103, 1, 0, 1001, 0);
    EXPECT_TRUE(app.RicalcolaRiga(posizione));
    EXPECT_TRUE(app.ControllaModificaRiga(posizione));
    EXPECT_TRUE(app.RicalcolaRigaTabella(103, 0, 0));
    EXPECT_TRUE(app.AccettaValoreCampo(posizione, QStringLiteral("x")));
    EXPECT_TRUE(app.AzzeraDatiCalcolati(true, false, true));
    EXPECT_TRUE(app.CompletaStruttura(nullptr));
    EXPECT_TRUE(app.ConsentiLettura(true));
    EXPECT_FALSE(app.CollegaTabelle());
    EXPECT_TRUE(app.AggiornaDopoLettura());
    EXPECT_TRUE(app.GetTestoApplicazione().isEmpty());
    EXPECT_EQ(app.GetCartella(), nullptr);
    EXPECT_EQ(app.parent(), nullptr);

    QString testo = QStringLiteral(" 1000 ");
    app.CampoModificato(posizione, testo);
    EXPECT_EQ(testo, QStringLiteral(" 1000 "));
}

struct IdentificativoCase
{
    const char *campo1002;
    const char *campo1003;
    const char *atteso;
};
class KorActionIdentificativo : public ::testing::TestWithParam<IdentificativoCase>
{};

TEST_P(KorActionIdentificativo, PrefixThenEachNonEmptyField)
{
    const IdentificativoCase &c = GetParam();
    QString identificativo = QStringLiteral("invariato");
    KorAction::ComponiIdentificativoInfo(QStringLiteral("Info"),
                                         QLatin1String(c.campo1002),
                                         QLatin1String(c.campo1003),
                                         identificativo);
    EXPECT_EQ(identificativo, QLatin1String(c.atteso));
}

constexpr IdentificativoCase kIdentificativi[] = {
    {"Base", "FileName", "Info_Base_FileName"},
    {"Base", "", "Info_Base"},
    {"", "FileName", "Info_FileName"},
    {"", "", "invariato"},
};
INSTANTIATE_TEST_SUITE_P(Casi, KorActionIdentificativo, ::testing::ValuesIn(kIdentificativi),
                         korvel::NomiCasi(&IdentificativoCase::campo1002));

} // namespace
