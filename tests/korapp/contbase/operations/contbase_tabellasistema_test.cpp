/*
 * Checks the identifiers that table rows receive for the XML export, built from a prefix and the
 * contents of a few columns. GestisciTabellaSistema is first called directly, one row at a time;
 * then CreaIdRighe is run on whole tables, where it stores the result in field 1 of each row. The
 * last test runs a complete export with a small writer that creates the identifiers, prints them
 * and removes them again.
 */
#include "base/convert/convertertobase.h"
#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/convertto_parametri_contabase.h"
#include "korapp/contbase/converttocontabase.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/formatoprova.h"
#include "tests/support/casename.h"

#include <QBuffer>
#include <QStringList>
#include <QTextStream>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

using contbasetest::Riga;
using contbasetest::T;
using contdoppiatest::DocumentoDoppia;

struct CasoId
{
    const char *nome;
    int tabella;
    // Column number and text of the cells to fill; columns not listed stay empty.
    std::vector<std::pair<int, const char *>> campi;
    const char *prefisso;
    // Tells whether the table is handled, not whether an identifier was made: an account row with
    // only a description gives true and leaves the text as it was, while transactions give false.
    bool risposta;
    const char *atteso; // the identifier after the call, which starts as "given"
};

// The leading character of an account becomes a digit: "." 1, "," 2, ";" 3, and ":" 4 for each
// colon, so "::S2" ends in 44_S2. With both account and group, the account comes first. An
// exchange rate puts 1018 before 1010, giving CHF_USD. The VAT report looks at 1135 and ignores
// the code in 1011.
const CasoId kCasi[] = {
    {"account", 100, {{1011, "1000"}}, "Accounts", true, "Accounts_1000"},
    {"group_row", 100, {{1010, "10"}}, "Accounts", true, "Accounts_Group_10"},
    {"cost_centre_1", 100, {{1011, ".P1"}}, "Accounts", true, "Accounts_1_P1"},
    {"cost_centre_2", 100, {{1011, ",P2"}}, "Accounts", true, "Accounts_2_P2"},
    {"cost_centre_3", 100, {{1011, ";P3"}}, "Accounts", true, "Accounts_3_P3"},
    {"segment_level_2", 100, {{1011, "::S2"}}, "Accounts", true, "Accounts_44_S2"},
    {"segment_colon_only", 100, {{1011, ":"}}, "Accounts", true, "Accounts_4"},
    {"account_and_group",
     100,
     {{1011, "1000"}, {1010, "10"}},
     "Accounts",
     true,
     "Accounts_1000_Group_10"},
    {"empty_account_row", 100, {{1012, "Text only"}}, "Accounts", true, "given"},
    {"accounts_report", 151, {{1011, "1000"}}, "Report", true, "Report_1000"},
    {"categories_report", 152, {{1010, "G"}}, "Report", true, "Report_Group_G"},
    {"vat_code_and_group",
     110,
     {{1011, "V8"}, {1010, "G1"}},
     "VatCodes",
     true,
     "VatCodes_V8_Group_G1"},
    {"vat_group_row", 110, {{1010, "G1"}}, "VatCodes", true, "VatCodes_Group_G1"},
    {"empty_vat_row", 110, {}, "VatCodes", true, "given"},
    {"exchange_rate_pair",
     105,
     {{1010, "USD"}, {1018, "CHF"}},
     "ExchangeRates",
     true,
     "ExchangeRates_CHF_USD"},
    {"exchange_rate_currency_only",
     105,
     {{1010, "USD"}},
     "ExchangeRates",
     true,
     "ExchangeRates_USD"},
    {"vat_report_group", 111, {{1135, "1A"}, {1011, "V8"}}, "VatReport", true, "VatReport_1A"},
    {"vat_report_without_group", 111, {{1011, "V8"}}, "VatReport", true, "given"},
    {"transactions_not_handled",
     103,
     {{1011, "1000"}, {1010, "20240101"}},
     "Transactions",
     false,
     "given"},
};

class ContBaseTabellaSistema : public ::testing::TestWithParam<CasoId>
{};

TEST_P(ContBaseTabellaSistema, identifier_of_the_row)
{
    const CasoId &caso = GetParam();
    DocumentoDoppia doc(T(100, 130));
    KDTabDati *tabella = doc.Tabella(caso.tabella);
    // Declared outside the if, so that the pointer to it stays valid during the call below.
    KDTabDati propria(doc.cartella.get(), caso.tabella);
    if (tabella == nullptr)
        tabella = &propria; // the report tables exist only while a report is built
    TipoRiga riga;
    for (const auto &campo : caso.campi)
        riga.CampoDatiSetString(campo.first, QString::fromUtf8(campo.second));
    // A recognisable start value makes an untouched identifier distinguishable from an emptied
    // one.
    QString identificativo = QStringLiteral("given");
    EXPECT_EQ(doc.app->GestisciTabellaSistema(
                  tabella, riga, QString::fromUtf8(caso.prefisso), identificativo),
              caso.risposta);
    EXPECT_EQ(identificativo, QString::fromUtf8(caso.atteso));
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         ContBaseTabellaSistema,
                         ::testing::ValuesIn(kCasi),
                         korvel::NomiCasi(&CasoId::nome));

TEST(ContBaseTabellaSistemaCassa, categories_are_named_like_accounts)
{
    contcassatest::DocCassa doc(T(110, 100));
    contcassatest::ImpostaRighe(
        doc.Tab(101), {Riga({{1011, "3000"}}), Riga({{1010, "G3"}}), Riga({{1011, ".C1"}})});
    // With an empty prefix the table uses its own XML name, which is why the expected texts below
    // are built from GetNomeXml.
    doc.Tab(101)->CreaIdRighe(QString());
    const RigaList &righe = doc.Tab(101)->GetRighe();
    const QString prefisso = doc.Tab(101)->GetNomeXml();
    ASSERT_FALSE(prefisso.isEmpty());
    EXPECT_EQ(righe.At(0).CampoDatiGetString(1), prefisso + QStringLiteral("_3000"));
    EXPECT_EQ(righe.At(1).CampoDatiGetString(1), prefisso + QStringLiteral("_Group_G3"));
    EXPECT_EQ(righe.At(2).CampoDatiGetString(1), prefisso + QStringLiteral("_1_C1"));
}

TEST(ContBaseTabellaSistemaInfo, file_information_rows_keep_the_base_identifiers)
{
    DocumentoDoppia doc(T(100, 100));
    KDTabDati *info = doc.cartella->CreaTabellaInfoFile();
    ASSERT_NE(info, nullptr);
    // Here a prefix is given and takes the place of the table name. The rest, Base_FileInfo,
    // doesn't follow the account and group pattern.
    info->CreaIdRighe(QStringLiteral("P"));
    EXPECT_EQ(info->GetRighe().At(0).CampoDatiGetString(1), QStringLiteral("P_Base_FileInfo"));
}

// Writes, for the Accounts table, the identifiers the engine gives its rows
// while the table is written, one per line.
class ScrittoreId : public ConverterToBase
{
public:
    explicit ScrittoreId(const ConvertTo_Parametri &parametri)
        : ConverterToBase(parametri)
    {}

    bool AggiungiTabella(QTextStream &stream, KDTabDati *tabella, int) override
    {
        // Returning true for the other tables lets the export go on without writing anything for
        // them.
        if (tabella->GetId() != ContBase::ID_TAB_CONTI)
            return true;
        tabella->CreaIdRighe(QString());
        const RigaList &righe = tabella->GetRighe();
        for (int i = 0; i < righe.Count(); ++i)
            stream << "<Row id=\"" << righe.At(i).CampoDatiGetString(1) << "\"/>\n";
        // CreaIdRighe writes into the rows of the document itself, so they are cleared before
        // leaving. Otherwise field 1 would still be filled after the export.
        tabella->RimuoviIdRighe();
        return true;
    }
};

TEST(ContBaseTabellaSistemaXml, accounts_export_uses_unique_account_identifiers)
{
    contdoppiatest::StrumentiProva strumenti;
    DocumentoDoppia doc(T(100, 100));
    doc.ImpostaDivisaBase(QStringLiteral("CHF"));
    KDTabDati *conti = doc.Tabella(ContBase::ID_TAB_CONTI);
    // The expected output lists every row of the table, so it must contain nothing but the seven
    // added below.
    conti->GetRigaList(RigaList::IdListaBase).ClearRighe();
    for (const auto &campi :
         std::initializer_list<std::initializer_list<std::pair<int, const char *>>>{
             {{1011, "1000"}, {1013, "1"}},
             {{1011, "1000"}, {1013, "1"}},
             {{1011, "1000"}, {1013, "1"}},
             {{1011, ".P1"}},
             {{1011, "::S2"}},
             {{1010, "10"}},
             {{1012, "Heading only"}}}) {
        TipoRiga riga;
        for (const auto &campo : campi)
            riga.CampoDatiSetString(campo.first, QString::fromUtf8(campo.second));
        doc.Aggiungi(ContBase::ID_TAB_CONTI, riga);
    }
    // Makes the converter create a ScrittoreId for the XML format. It has to be in place before
    // Esegui runs and is kept until the end of the test.
    FormatoProva formato(ConvertTo_Parametri::FORMATO_XML, [](const ConvertTo_Parametri &parametri) {
        return std::make_unique<ScrittoreId>(parametri);
    });
    ConvertToContaBase convertitore(doc.cartella.get(), ConvertTo_Parametri::FORMATO_XML);
    ConvertTo_Parametri_ContaBase &parametri = *convertitore.GetParametriContaBase();
    parametri.Inizializza();
    // All tables off first, then accounts on; in the opposite order the accounts would be switched
    // off as well.
    parametri.SetPrintTutti(false);
    parametri.SetItemPrint(ContBase::ID_TAB_CONTI, true);
    convertitore.GetParametri()->ricalcolaTutto = false;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const bool riuscito = convertitore.Esegui(buffer);
    ASSERT_TRUE(riuscito);

    const QString prefisso = conti->GetNomeXml();
    QStringList attesi;
    // The three equal accounts must get different identifiers. The suffix is not a running count:
    // the second row ends in _2 and the third in _4.
    for (const char *id : {"_1000", "_1000_2", "_1000_4", "_1_P1", "_44_S2", "_Group_10"})
        attesi << QStringLiteral("<Row id=\"%1\"/>").arg(prefisso + QString::fromUtf8(id));
    // The row with only a description is written with an empty identifier, without even the
    // prefix, so the loop above can't produce it.
    attesi << QStringLiteral("<Row id=\"\"/>");
    // The writer ends each row with a line break; skipping empty parts drops the piece after the
    // last one.
    EXPECT_EQ(QString::fromUtf8(buffer.data()).split('\n', Qt::SkipEmptyParts), attesi);
    // The identifiers live only while the table is written.
    EXPECT_TRUE(conti->GetRighe().At(0).CampoDatiGetString(1).isEmpty());
}

} // namespace
