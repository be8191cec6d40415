#include "base/document/fabbricaapplicazioni.h"

#include "base/document/appsystem.h"
#include "base/services/koraction.h"
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tipofilecartella.h"

#include <QScopeGuard>
#include <QString>
#include <QVector>

#include <gtest/gtest.h>

#include <memory>
#include "tests/support/casename.h"

namespace {

// An application that remembers which creator made it and the code it was given.
class AppProva : public KorAction
{
public:
    AppProva(KorCartella *cartella, const ParametriNuovaCartella &parametri, const char *nome)
        : KorAction(cartella, &parametri)
        , nome(QString::fromLatin1(nome))
        , tipoRicevuto(parametri.tipoFile)
    {}
    QString nome;
    TipoFileApp tipoRicevuto;
};

FabbricaApplicazioni::Creatore Creatore(const char *nome)
{
    return [nome](KorCartella *cartella, const ParametriNuovaCartella &parametri) {
        return new AppProva(cartella, parametri, nome);
    };
}

TipoFileApp T(int gruppo, int numero)
{
    return TipoFileApp(gruppo, numero, TipoFileApp::VERSIONE_CORRENTE);
}

// The applications built in later libraries, registered as stand-ins for the
// test and taken out again afterwards.
class FabbricaConApplicazioni : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Registra({T(100, 100), T(100, 110), T(100, 120), T(100, 130), T(100, 140), T(100, 150)},
                 "ContDoppia");
        Registra({T(110, 100),
                  T(110, 110),
                  T(110, 140),
                  T(110, 150),
                  T(130, 100),
                  T(130, 110),
                  T(130, 140),
                  T(130, 150)},
                 "ContCassa");
        Registra({T(100, 200)}, "StoricoCambi");
        Registra({T(100, 500)}, "ContProsp1");
        Registra({T(100, 510)}, "ContXbrlProsp");
        Registra({T(400, 100)}, "FGeneral");
        Registra({T(400, 120)}, "FContacts");
        Registra({T(400, 140)}, "FBiblio");
    }
    void TearDown() override
    {
        for (const TipoFileApp &tipo : m_registrati)
            FabbricaApplicazioni::Rimuovi(tipo);
    }

    void Registra(std::initializer_list<TipoFileApp> tipi, const char *nome)
    {
        const QVector<TipoFileApp> lista(tipi);
        ASSERT_TRUE(FabbricaApplicazioni::Registra(lista, Creatore(nome))) << nome;
        m_registrati.append(lista);
    }

    QVector<TipoFileApp> m_registrati;
};

struct FabbricaCase
{
    int gruppo, numero;
    const char *applicazione; // Null: refused.
    const char *tipoCartella; // Code the document ends with.
    const char *tipoRicevuto; // Code the application was built with.
};

constexpr FabbricaCase kCasi[] = {
    {100, 100, "ContDoppia", "100.100.100", "100.100.100"},
    {100, 150, "ContDoppia", "100.150.100", "100.150.100"},
    {110, 140, "ContCassa", "110.140.100", "110.140.100"},
    {130, 110, "ContCassa", "130.110.100", "130.110.100"},
    {135, 100, "ContCassa", "130.110.100", "130.110.100"},
    {100, 200, "StoricoCambi", "100.200.100", "100.200.100"},
    {100, 500, "ContProsp1", "100.500.100", "100.500.100"},
    {100, 510, "ContXbrlProsp", "100.510.100", "100.510.100"},
    {400, 100, "FGeneral", "400.100.100", "400.100.100"},
    {400, 110, "FGeneral", "400.100.100", "400.110.100"},
    {400, 130, "FGeneral", "400.100.100", "400.130.100"},
    {400, 120, "FContacts", "400.120.100", "400.120.100"},
    {400, 140, "FBiblio", "400.140.100", "400.140.100"},
    {400, 150, nullptr, "400.150.100", nullptr},
    {410, 100, nullptr, "410.100.100", nullptr},
    {100, 160, nullptr, "100.160.100", nullptr},
    {0, 0, nullptr, "..100", nullptr},
};

class FabbricaPerTipo : public FabbricaConApplicazioni,
                        public ::testing::WithParamInterface<FabbricaCase>
{};

TEST_P(FabbricaPerTipo, builds_the_registered_application_for_the_code)
{
    const FabbricaCase &c = GetParam();
    KorCartella documento;
    const ParametriNuovaCartella parametri(T(c.gruppo, c.numero));
    std::unique_ptr<KorAction> app(KorAction::CreaApplicazione(&documento, parametri));
    EXPECT_EQ(GetTipoFileCartella(&documento).ToString(), QString::fromLatin1(c.tipoCartella));
    EXPECT_EQ(GetTipoFileCartella(&documento).versione, 100);
    if (c.applicazione == nullptr) {
        EXPECT_EQ(app, nullptr);
        return;
    }
    auto *prova = dynamic_cast<AppProva *>(app.get());
    ASSERT_NE(prova, nullptr);
    EXPECT_EQ(prova->nome, QString::fromLatin1(c.applicazione));
    EXPECT_EQ(prova->GetCartella(), &documento);
    EXPECT_EQ(prova->tipoRicevuto.ToString(), QString::fromLatin1(c.tipoRicevuto));
    const bool dichiarazioneIva = c.gruppo == 135;
    EXPECT_EQ(GetProprietaCartella(&documento, FabbricaApplicazioni::PROPRIETA_DICHIVA),
              dichiarazioneIva ? QStringLiteral("DICHIVA") : QString());
}

INSTANTIATE_TEST_SUITE_P(Tipi, FabbricaPerTipo, ::testing::ValuesIn(kCasi),
                         korvel::NomiCasi(&FabbricaCase::applicazione));

TEST(FabbricaApplicazioni, codes_of_applications_not_yet_built_are_refused)
{
    for (const TipoFileApp &tipo :
         {T(100, 100), T(130, 110), T(135, 100), T(400, 130), T(400, 140)}) {
        ASSERT_FALSE(FabbricaApplicazioni::IsRegistrato(tipo)) << tipo.ToString().toStdString();
        KorCartella documento;
        EXPECT_EQ(KorAction::CreaApplicazione(&documento, ParametriNuovaCartella(tipo)), nullptr)
            << tipo.ToString().toStdString();
        EXPECT_TRUE(
            GetProprietaCartella(&documento, FabbricaApplicazioni::PROPRIETA_DICHIVA).isEmpty());
    }
}

TEST(FabbricaApplicazioni, system_application_only_when_asked)
{
    EXPECT_TRUE(FabbricaApplicazioni::IsRegistrato(TIPOFILE_APPSYSTEM));
    const ParametriNuovaCartella parametri(TIPOFILE_APPSYSTEM);
    {
        KorCartella documento;
        EXPECT_EQ(KorAction::CreaApplicazione(&documento, parametri), nullptr);
        EXPECT_EQ(KorAction::CreaApplicazione(&documento, parametri, false), nullptr);
    }
    KorCartella documento;
    std::unique_ptr<KorAction> app(KorAction::CreaApplicazione(&documento, parametri, true));
    EXPECT_NE(dynamic_cast<AppSystem *>(app.get()), nullptr);
    EXPECT_EQ(GetTipoFileCartella(&documento).ToString(), QStringLiteral("600.100.100"));
    // The flag only admits the system code; other codes behave as without it.
    KorCartella altro;
    EXPECT_EQ(KorAction::CreaApplicazione(&altro, ParametriNuovaCartella(T(999, 1)), true),
              nullptr);
}

TEST(FabbricaApplicazioni, registration_rules)
{
    const auto pulizia = qScopeGuard([] {
        FabbricaApplicazioni::Rimuovi(T(700, 1));
        FabbricaApplicazioni::Rimuovi(T(700, 2));
    });
    EXPECT_FALSE(FabbricaApplicazioni::Registra({}, Creatore("x")));
    EXPECT_FALSE(FabbricaApplicazioni::Registra({T(700, 1)}, FabbricaApplicazioni::Creatore()));
    // Codes that open as another one cannot be claimed.
    EXPECT_FALSE(FabbricaApplicazioni::Registra({T(700, 1), T(135, 100)}, Creatore("x")));
    EXPECT_FALSE(FabbricaApplicazioni::IsRegistrato(T(700, 1)));
    EXPECT_FALSE(FabbricaApplicazioni::Registra({T(400, 110)}, Creatore("x")));
    // A taken code is not replaced, and a list holding one joins as a whole or not at all.
    EXPECT_FALSE(FabbricaApplicazioni::Registra({T(600, 100)}, Creatore("x")));
    EXPECT_TRUE(FabbricaApplicazioni::Registra({T(700, 1)}, Creatore("primo")));
    EXPECT_FALSE(
        FabbricaApplicazioni::Registra({T(700, 2), TipoFileApp(700, 1, 0)}, Creatore("secondo")));
    EXPECT_FALSE(FabbricaApplicazioni::IsRegistrato(T(700, 2)));

    KorCartella documento;
    std::unique_ptr<KorAction> app(
        KorAction::CreaApplicazione(&documento, ParametriNuovaCartella(TipoFileApp(700, 1, 5))));
    auto *prova = dynamic_cast<AppProva *>(app.get());
    ASSERT_NE(prova, nullptr);
    EXPECT_EQ(prova->nome, QStringLiteral("primo"));
    // The document keeps all three integers of the code it was asked for.
    EXPECT_EQ(GetTipoFileCartella(&documento).ToString(), QStringLiteral("700.1.5"));

    EXPECT_TRUE(FabbricaApplicazioni::Rimuovi(T(700, 1)));
    EXPECT_FALSE(FabbricaApplicazioni::Rimuovi(T(700, 1)));
}

TEST(FabbricaApplicazioni, aliases_follow_their_target)
{
    EXPECT_EQ(FabbricaApplicazioni::TipoEffettivo(T(135, 100)).ToString(),
              QStringLiteral("130.110.100"));
    EXPECT_EQ(FabbricaApplicazioni::TipoEffettivo(T(400, 110)).ToString(),
              QStringLiteral("400.100.100"));
    EXPECT_EQ(FabbricaApplicazioni::TipoEffettivo(TipoFileApp(130, 110, 7)).ToString(),
              QStringLiteral("130.110.7"));
    EXPECT_TRUE(FabbricaApplicazioni::IsAlias(T(400, 130)));
    EXPECT_FALSE(FabbricaApplicazioni::IsAlias(T(400, 100)));
}

TEST(FabbricaApplicazioni, a_creator_that_fails_leaves_no_vat_mark)
{
    const auto pulizia = qScopeGuard([] { FabbricaApplicazioni::Rimuovi(T(130, 110)); });
    ASSERT_TRUE(FabbricaApplicazioni::Registra(
        {T(130, 110)},
        [](KorCartella *, const ParametriNuovaCartella &) -> KorAction * { return nullptr; }));
    KorCartella documento;
    EXPECT_EQ(KorAction::CreaApplicazione(&documento, ParametriNuovaCartella(T(135, 100))),
              nullptr);
    EXPECT_TRUE(
        GetProprietaCartella(&documento, FabbricaApplicazioni::PROPRIETA_DICHIVA).isEmpty());
}

} // namespace
