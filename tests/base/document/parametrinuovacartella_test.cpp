/*
 * Checks how ParametriNuovaCartella fills its fields for a new file and hands them back to the
 * settings. The fixture lends ToolMgr its own ImpostazioniBase, so a test changes m_impostazioni,
 * builds or loads a parameter object and compares the fields. Saving goes the other way, and one
 * test carries the settings through an INI file into a second settings object. The last test
 * builds the parameters from a KorCartella, whose application action can change them.
 */
#include "base/document/parametrinuovacartella.h"

#include "base/services/impostazionibase.h"
#include "base/services/koraction.h"
#include "base/document/korcartella.h"
#include "base/services/languagedll.h"
#include "base/document/tipofilecartella.h"
#include "base/services/toolmgr.h"
#include "system/langmodule.h"
#include "tests/support/testenvironment.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Puts a settings object of the test's own in ToolMgr and restores the previous one.
class ParametriConImpostazioni : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Read before the swap: in the other order m_precedenti would hold the address of
        // m_impostazioni, and TearDown would leave ToolMgr with a pointer into a destroyed
        // fixture.
        m_precedenti = ToolMgr::GetImpostazioniBase();
        ToolMgr::SetImpostazioniBase(&m_impostazioni);
    }
    void TearDown() override { ToolMgr::SetImpostazioniBase(m_precedenti); }

    // The locale of the language module the program offers for the locale.
    static QLocale LinguaDisponibile(const QLocale &locale)
    {
        // Tests compare with this result instead of a fixed locale, because the module offered can
        // have another locale than the one asked for. The module pointer is used at once, so
        // GetLangModule has to return one for the locale passed.
        return QLocale(LanguageDll::Instance()->GetLangModule(locale)->LocaleName());
    }

    ImpostazioniBase m_impostazioni;
    ImpostazioniBase *m_precedenti = nullptr;
};

TEST(ParametriNuovaCartella, values_before_settings_without_a_settings_object)
{
    // Without the fixture the test swaps the pointer itself; null stands in ToolMgr just while the
    // constructor runs.
    ImpostazioniBase *precedenti = ToolMgr::GetImpostazioniBase();
    ToolMgr::SetImpostazioniBase(nullptr);
    const ParametriNuovaCartella p(TipoFileApp(100, 110, 100));
    ToolMgr::SetImpostazioniBase(precedenti);

    EXPECT_EQ(p.tipoFile.ToString(), QStringLiteral("100.110.100"));
    EXPECT_EQ(p.decimaliImporto, 2);
    EXPECT_EQ(p.decimaliValuta, 2);
    EXPECT_EQ(p.lingua, QLocale());
    EXPECT_EQ(p.nazione, 0);
    EXPECT_EQ(p.arrotondamento, 0);
    EXPECT_FALSE(p.indirizziInTabConti);
    EXPECT_TRUE(p.centriCosto);
    EXPECT_TRUE(p.utenteModificaIvaImportoBaseIs);
    EXPECT_FALSE(p.colonneDatev);
    EXPECT_FALSE(p.divisa2);
    EXPECT_FALSE(p.tabBudget);
    EXPECT_FALSE(p.tabItems);
    EXPECT_FALSE(p.contiMinuscolo);
    EXPECT_FALSE(p.colonneQuantita);
}

TEST_F(ParametriConImpostazioni, new_record_takes_the_new_file_settings)
{
    // The numbers and flags differ from those a record has without settings, for example 3
    // decimals against 2, so a setting that is not taken over makes the test fail.
    m_impostazioni.DecimalAmount = 3;
    m_impostazioni.DecimalAmountCurrency = 4;
    m_impostazioni.Round05Up = 2;
    m_impostazioni.CountryNewFile = 41;
    m_impostazioni.NewFilesWithAddressInTabAccounts = true;
    m_impostazioni.NewFilesWithCostCenters = false;
    m_impostazioni.NewFilesWithCurrency2 = true;
    m_impostazioni.LangNewFile = QLocale(QStringLiteral("en_GB"));

    const ParametriNuovaCartella p(TipoFileApp(130, 100, 100));
    // The record was built with 100 as third number, so this equality does not tell 100 from 0
    // there; ToString does show it.
    EXPECT_EQ(p.tipoFile, TipoFileApp(130, 100, 0));
    EXPECT_EQ(p.decimaliImporto, 3);
    EXPECT_EQ(p.decimaliValuta, 4);
    EXPECT_EQ(p.arrotondamento, 2);
    EXPECT_EQ(p.nazione, 41);
    EXPECT_TRUE(p.indirizziInTabConti);
    EXPECT_FALSE(p.centriCosto);
    EXPECT_TRUE(p.divisa2);
    EXPECT_EQ(p.lingua, LinguaDisponibile(QLocale(QStringLiteral("en_GB"))));
}

TEST_F(ParametriConImpostazioni, loading_resets_the_flags_without_settings_but_keeps_document_ones)
{
    ParametriNuovaCartella p(TipoFileApp(100, 100, 100));
    // The six flags start opposite to their values without settings. Loading must bring the first
    // three back to true, false and false and leave the last three as the caller set them.
    p.utenteModificaIvaImportoBaseIs = false;
    p.colonneDatev = true;
    p.tabBudget = true;
    p.tabItems = true;
    p.contiMinuscolo = true;
    p.colonneQuantita = true;
    p.CaricaImpostazioni();
    EXPECT_TRUE(p.utenteModificaIvaImportoBaseIs);
    EXPECT_FALSE(p.colonneDatev);
    EXPECT_FALSE(p.tabBudget);
    EXPECT_TRUE(p.tabItems);
    EXPECT_TRUE(p.contiMinuscolo);
    EXPECT_TRUE(p.colonneQuantita);
}

TEST_F(ParametriConImpostazioni, saving_maps_the_old_rounding_modes)
{
    // Indexed by the mode in the record: 0 is stored as 2 and 1 as 3, while 2 and 3 are stored
    // unchanged. The record itself keeps its old mode.
    const int attesi[] = {2, 3, 2, 3};
    for (int modo = 0; modo < 4; ++modo) {
        ParametriNuovaCartella p(TipoFileApp(100, 100, 100));
        p.arrotondamento = modo;
        p.SalvaImpostazioni();
        EXPECT_EQ(m_impostazioni.Round05Up, attesi[modo]) << modo;
        EXPECT_EQ(p.arrotondamento, modo);
    }
}

TEST_F(ParametriConImpostazioni, save_and_load_round_trip_through_the_settings_store)
{
    ParametriNuovaCartella p(TipoFileApp(110, 110, 100));
    p.decimaliImporto = 0;
    p.decimaliValuta = 5;
    p.arrotondamento = 1;
    p.nazione = 756;
    p.lingua = QLocale(QStringLiteral("de_CH"));
    p.indirizziInTabConti = false;
    p.centriCosto = false;
    p.divisa2 = true;
    p.SalvaImpostazioni(m_impostazioni);
    EXPECT_EQ(m_impostazioni.LangNewFile, QLocale(QStringLiteral("de_CH")));

    QTemporaryDir cartella(TestEnvironment::TempFolder() + QStringLiteral("/parametri-XXXXXX"));
    ASSERT_TRUE(cartella.isValid());
    const QString file = cartella.filePath(QStringLiteral("impostazioni.ini"));
    {
        // The block ends the QSettings object, whose destructor writes pending changes, before a
        // second one opens the same file.
        QSettings store(file, QSettings::IniFormat);
        m_impostazioni.SalvaImpostazioni(store);
    }
    ImpostazioniBase riletti;
    {
        QSettings store(file, QSettings::IniFormat);
        riletti.LeggiImpostazioni(store);
    }
    // A different file type shows that loading leaves tipoFile alone. Mode 1 comes back as 3
    // because saving had mapped it.
    ParametriNuovaCartella q(TipoFileApp(400, 100, 100));
    q.CaricaImpostazioni(riletti);
    EXPECT_EQ(q.decimaliImporto, 0);
    EXPECT_EQ(q.decimaliValuta, 5);
    EXPECT_EQ(q.arrotondamento, 3);
    EXPECT_EQ(q.nazione, 756);
    EXPECT_FALSE(q.indirizziInTabConti);
    EXPECT_FALSE(q.centriCosto);
    EXPECT_TRUE(q.divisa2);
    // Only languages the program has modules for come back.
    EXPECT_EQ(q.lingua, LinguaDisponibile(QLocale(QStringLiteral("de_CH"))));
    EXPECT_EQ(q.tipoFile, TipoFileApp(400, 100, 0));
}

TEST_F(ParametriConImpostazioni, copies_keep_every_field)
{
    ParametriNuovaCartella p(TipoFileApp(100, 130, 100));
    p.nazione = 9;
    p.tabItems = true;
    p.colonneQuantita = true;
    p.lingua = QLocale(QStringLiteral("fr_FR"));
    ParametriNuovaCartella copia(TipoFileApp(1, 1, 1));
    copia = p;
    // Compared as text, since operator== would not notice a third number of 0.
    EXPECT_EQ(copia.tipoFile.ToString(), QStringLiteral("100.130.100"));
    EXPECT_EQ(copia.nazione, 9);
    EXPECT_TRUE(copia.tabItems);
    EXPECT_TRUE(copia.colonneQuantita);
    EXPECT_EQ(copia.lingua, QLocale(QStringLiteral("fr_FR")));
}

class AppCaratteristiche : public KorAction
{
public:
    using KorAction::KorAction;
    void GetCaratteristiche(ParametriNuovaCartella &parametri) override
    {
        parametri.tabItems = true;
        parametri.colonneDatev = true;
        parametri.decimaliValuta = 6;
    }
};

TEST_F(ParametriConImpostazioni, from_document_takes_its_code_and_application_flags)
{
    m_impostazioni.Round05Up = 1;
    m_impostazioni.DecimalAmount = 3;
    KorCartella documento;
    SetTipoFileCartella(&documento, TipoFileApp(100, 120, 100));

    // Built before the document gets an application, so it shows the values without one. Rounding
    // 1 stays 1 with true as second argument, while DaCartella with false gives 3 below.
    const ParametriNuovaCartella senzaApp(&documento, true);
    EXPECT_EQ(senzaApp.tipoFile.ToString(), QStringLiteral("100.120.100"));
    EXPECT_EQ(senzaApp.arrotondamento, 1);
    EXPECT_EQ(senzaApp.decimaliValuta, 3);

    documento.SetApplicazione(new AppCaratteristiche(&documento, nullptr));
    const ParametriNuovaCartella p = ParametriNuovaCartella::DaCartella(&documento, false);
    EXPECT_EQ(p.arrotondamento, 3);
    EXPECT_TRUE(p.tabItems);
    EXPECT_TRUE(p.colonneDatev);
    EXPECT_EQ(p.decimaliValuta, 6);
}

} // namespace
