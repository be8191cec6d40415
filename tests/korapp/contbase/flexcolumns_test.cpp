/*
 * Checks the FlexColumns catalogue in two ways: loops over ElencoId test the rules that hold for
 * every entry, and tables of chosen entries pin exact texts, shapes and decimals. A definition is
 * looked up by id and holds one source text, split by semicolons into XML name, header and an
 * optional description. createColumn, or createFlexColumn in one step, turns it into a
 * TipoColonna, taking rounding and language from ParametriColonne. The tests share constants only,
 * so their order does not matter.
 */
#include "korapp/contbase/flexcolumns.h"

#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "system/langmodule.h"
#include "tests/base/table/columncatalogue.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

QString U(const char *text)
{
    return QString::fromUtf8(text);
}

// No language module is passed here, so the headers and descriptions expected with these
// parameters are the English source texts.
const ParametriColonne kDocumento(CArrotonda(2, CArrotonda::ARROT_HALF_UP));

constexpr int L = TipoColonna::SINISTRA;
constexpr int R = TipoColonna::DESTRA;
constexpr int C = TipoColonna::CENTRO;

// Strictly rising ids prove two things at once: no id occurs twice, and the first and last are
// also the lowest and highest. The size is an ASSERT because first() and last() must not be called
// on an empty list. Adding or removing an entry means changing the 235 here.
TEST(FlexColumns, CatalogueIdsStayInTheirRange)
{
    const QVector<int> ids = FlexColumns::ElencoId();
    ASSERT_EQ(ids.size(), 235);
    EXPECT_EQ(ids.first(), 3011);
    EXPECT_EQ(ids.last(), 3923);
    for (int i = 1; i < ids.size(); ++i)
        EXPECT_LT(ids[i - 1], ids[i]);
}

// One pass checks each entry by itself and also collects keys and XML names, since duplicates show
// up only across the whole catalogue.
TEST(FlexColumns, EveryEntryGivesASystemColumnOfItsId)
{
    QHash<QString, QList<int>> perNome;
    QSet<QString> chiavi;
    for (int id : FlexColumns::ElencoId()) {
        // Adds the id to the message of any failure in this round, which would otherwise not tell
        // which entry is meant.
        SCOPED_TRACE(id);
        const FlexColumns definizione(id);
        EXPECT_EQ(definizione.GetNrCampoDati(), id);
        EXPECT_STREQ(definizione.GetContext(), "FlexColumns");
        const QString chiave = QString::fromLatin1(definizione.GetKey());
        EXPECT_TRUE(chiave.startsWith(QLatin1String("CD_")));
        // The lookup has to come before the insert; the other way round the key would be found
        // every time.
        EXPECT_FALSE(chiavi.contains(chiave));
        chiavi.insert(chiave);
        EXPECT_EQ(definizione.GetHelpId(), QStringLiteral("FlexColumns::") + chiave);

        const QStringList parti = definizione.GetSourceText().split(QLatin1Char(';'));
        // The description may be left out: "RowLinks;Links" has two parts, "ContactsKind;Kind;Kind
        // of contact" has three.
        EXPECT_TRUE(parti.size() == 2 || parti.size() == 3) << parti.size();
        const TipoColonna colonna = definizione.createColumn(kDocumento);
        EXPECT_EQ(colonna.GetNrCampoDati(), id);
        EXPECT_EQ(colonna.GetNomeCampoXML(), parti.first());
        EXPECT_FALSE(colonna.GetIntestazione1().isEmpty());
        EXPECT_TRUE(colonna.IsDiSistema());
        EXPECT_TRUE(colonna.IsVisible());
        // Ids arrive in rising order, so each list is sorted too. That is why the pairs below can
        // be compared as ordered lists, 3352 before 3405.
        perNome[colonna.GetNomeCampoXML()].append(id);
    }
    // Only two XML names repeat; each of the four is a column of its own.
    QHash<QString, QList<int>> doppi;
    for (auto it = perNome.cbegin(); it != perNome.cend(); ++it) {
        if (it.value().size() > 1)
            doppi.insert(it.key(), it.value());
    }
    EXPECT_EQ(doppi.size(), 2);
    EXPECT_EQ(doppi.value(U("DateReturn")), (QList<int>{3352, 3405}));
    EXPECT_EQ(doppi.value(U("TimeSplit1")), (QList<int>{3460, 3461}));
    // Columns that share an XML name must still be told apart by their header: 3352 shows
    // "D.Return" and 3405 shows "Return".
    EXPECT_NE(FlexColumns::createFlexColumn(3352, kDocumento).GetIntestazione1(),
              FlexColumns::createFlexColumn(3405, kDocumento).GetIntestazione1());
}

// One entry of each shape the catalogue uses: type, width, alignment and protection.
// clang-format off
const ColonnaAttesa kForme[] = {
    // id, name, header, description, type, width, alignment, visible, system protected, word wrap
    {3011, "ContactsKind", "Kind", "Kind of contact", TipoDefCampo::TESTO, 100, C, true, false, false},
    {3040, "RowLinks", "Links", "", TipoDefCampo::TESTO, 400, L, true, false, false},
    {3101, "FirstName", "First name", "Contact first name", TipoDefCampo::TESTO, 400, L, true, false, false},
    {3131, "DateOfBirth", "Date of birth", "Contact date of birth", TipoDefCampo::DATA, 200, R, true, false, false},
    {3163, "MemberVote", "Member vote", "Contact member vote", TipoDefCampo::VEROFALSO, 100, C, true, false, false},
    {3164, "MemberFee", "Member fee", "Contact member fee", TipoDefCampo::IMPORTO, 250, R, true, false, false},
    {3210, "PaymentTermInDays", "Payment term in days", "Contact payment term in days", TipoDefCampo::NUMERO, 250, R, true, false, false},
    {3246, "PostalCode", "Postal code", "Contact postal code", TipoDefCampo::TESTO, 150, L, true, false, false},
    {3324, "PublicationYear", "Publication year", "Work publication year", TipoDefCampo::NUMERO, 100, R, true, false, false},
    {3412, "DateBegin", "Date Begin", "Begin date ", TipoDefCampo::DATA, 200, R, true, false, false},
    {3433, "TimeWork1", "Work1", "Time work 1", TipoDefCampo::TESTO, 120, R, true, false, false},
    {3448, "TimeWorkedTotal", "Worked", "Time worked total", TipoDefCampo::TESTO, 120, R, true, true, false},
    {3453, "TimeAbsanceTotal", "Absence", "Absance total", TipoDefCampo::TESTO, 180, R, true, true, false},
    {3619, "InvoiceData", "Invoice data", "Invoice data", TipoDefCampo::TESTO, 400, L, true, false, false},
    {3701, "GoogleLastUpdate", "Google last update", "Google last update", TipoDefCampo::DATAORA, 400, R, true, false, false},
    {3905, "Count", "Count", "File count", TipoDefCampo::IMPORTO, 150, R, true, false, false},
    {3912, "FileType", "Type", "Filey type", TipoDefCampo::TESTO, 100, C, true, false, false},
};
// clang-format on

class FormaColonna : public ::testing::TestWithParam<ColonnaAttesa>
{};

// The id of the expected row selects the column, so a new shape needs just one more row in kForme.
TEST_P(FormaColonna, AsTheCatalogueDefinesIt)
{
    VerificaColonna(FlexColumns::createFlexColumn(GetParam().id, kDocumento), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Voci,
                         FormaColonna,
                         ::testing::ValuesIn(kForme),
                         korvel::NomiCasi(&ColonnaAttesa::nome));

// The texts whose header or description is not a plain form of the XML name.
struct TestoVoce
{
    int id;
    // The complete source text with its separators. It is compared character by character, so
    // trailing spaces count.
    const char *testo;
};

// clang-format off
const TestoVoce kTesti[] = {
    {3011, "ContactsKind;Kind;Kind of contact"},
    {3035, "RowGroup;Group;Group for sums"},
    {3036, "RowGroupIn;In Group;Sum in the indicated group"},
    {3040, "RowLinks;Links"},
    {3041, "RowComments;Comments"},
    {3042, "RowKeywords;Keywords"},
    {3103, "FamilyName;Family or Company name;Contact family name"},
    {3139, "VatNumber;VAT Number;Contact VAT/Sales tax number"},
    {3203, "BankAddress;Bank Address"},
    {3204, "BankClearing;Bank clearing"},
    {3240, "AddressType;Ad.Type;Address street"},
    {3250, "Address2Type;A2 Type;Address 2 street"},
    {3260, "Address3Type;A3 Type;Address 3 street"},
    {3309, "Publication;Publication;Publication"},
    {3328, "ProductVolume;Volume;Volume"},
    {3348, "LoanDays;Loan Days;Loans days"},
    {3352, "DateReturn;D.Return;Date return"},
    {3371, "ProductId;Unit;Product unit"},
    {3405, "DateReturn;Return;Date return"},
    {3412, "DateBegin;Date Begin;Begin date "},
    {3430, "TimeDayType;Festive;Festive"},
    {3434, "TimeWork2;Work2;Time work 2 "},
    {3450, "TimeAbsanceDisease;Disease;Absance for disease"},
    {3453, "TimeAbsanceTotal;Absence;Absance total"},
    {3458, "TimeProgressive;Progressive;Progressive balance"},
    {3461, "TimeSplit1;Split 2;Split 2"},
    {3605, "InvoiceDatePayment;Payment;Invoice date payment or cancellation"},
    {3808, "JournalId;Prj. Id;Journal id"},
    {3810, "GroupsId;Groupd;Groupd id"},
    {3912, "FileType;Type;Filey type"},
};
// clang-format on

class TestoCatalogo : public ::testing::TestWithParam<TestoVoce>
{};

// Reads the definition without creating a column, so the text is seen before any translation or
// splitting.
TEST_P(TestoCatalogo, StoredAsItStands)
{
    EXPECT_EQ(FlexColumns(GetParam().id).GetSourceText(), U(GetParam().testo));
}

INSTANTIATE_TEST_SUITE_P(Voci,
                         TestoCatalogo,
                         ::testing::ValuesIn(kTesti),
                         korvel::NomiCasi(&TestoVoce::id));

TEST(FlexColumns, IdsBetweenEntriesCreateNoColumn)
{
    // The values cover both edges and the gaps: 3010 lies just below the first entry, 3012 just
    // after it, 3924 just above the last, and 3044, 3162, 3249 and 3602 fall between entries.
    for (int id : {-1, 0, 100, 3010, 3012, 3044, 3162, 3249, 3602, 3924, 4096}) {
        SCOPED_TRACE(id);
        const FlexColumns definizione(id);
        // An unknown id is not kept: the definition reports -1 instead of the number it was given.
        EXPECT_EQ(definizione.GetNrCampoDati(), -1);
        EXPECT_TRUE(definizione.GetSourceText().isEmpty());
        // The additional arguments are set on purpose, to show that nothing of them reaches the
        // result, which equals a default TipoColonna.
        EXPECT_EQ(FlexColumns::createFlexColumn(id, kDocumento, 0x10, 300), TipoColonna());
    }
}

// Builds each column twice, once with the stored flags and once from a copy whose flags are
// cleared. Equal results show that 0x4 has no effect on the column, and the two protection checks
// confirm it.
TEST(FlexColumns, ProtectionFlagAloneChangesNothing)
{
    for (int id : {FlexColumns::CD_INVOICE_PRODUCTS, FlexColumns::CD_INVOICE_AMOUNT_TOTAL}) {
        SCOPED_TRACE(id);
        const FlexColumns definizione(id);
        EXPECT_EQ(definizione.GetFlags(), 0x4);
        FlexColumns senzaFlag = definizione;
        senzaFlag.SetFlags(0);
        const TipoColonna colonna = definizione.createColumn(kDocumento);
        EXPECT_EQ(colonna, senzaFlag.createColumn(kDocumento));
        EXPECT_FALSE(colonna.IsDiSistemaProtetto());
        EXPECT_FALSE(colonna.IsUserProtetto());
    }
    EXPECT_EQ(FlexColumns::createFlexColumn(3609, kDocumento).GetTipoCampo(),
              TipoDefCampo::IMPORTO);
}

TEST(FlexColumns, CountryCodesAreCentredUpperCase)
{
    for (int id : {FlexColumns::CD_ADDRESS_COUNTRY_CODE,
                   FlexColumns::CD_ADDRESS2_COUNTRY_CODE,
                   FlexColumns::CD_ADDRESS3_COUNTRY_CODE}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(FlexColumns(id).GetFlags(), 0x120000);
        const TipoColonna colonna = FlexColumns::createFlexColumn(id, kDocumento);
        EXPECT_EQ(colonna.GetAllineamento(), TipoColonna::CENTRO);
        EXPECT_EQ(colonna.GetLarghezza(), 100);
        EXPECT_TRUE(colonna.GetDefCampo().maiuscolo);
    }
    // An address column without these flags serves as the counterexample: it shows that upper case
    // is not simply the default for text.
    EXPECT_FALSE(FlexColumns::createFlexColumn(3247, kDocumento).GetDefCampo().maiuscolo);
}

struct Decimali
{
    int id;
    int decimali; // -1: the document's
};

class DecimaliCatalogo : public ::testing::TestWithParam<Decimali>
{};

// Each entry is created under documents with 0, 2 and 5 decimals. Entry 3360 keeps its 4 in all
// three, while 3164, marked -1, follows with 0, 2 and 5. The rounding mode is taken from the
// document in both cases, hence the half-even mode in the expected value.
TEST_P(DecimaliCatalogo, FixedDecimalsWhateverTheDocument)
{
    for (int documento : {0, 2, 5}) {
        const ParametriColonne parametri(CArrotonda(documento, CArrotonda::ARROT_HALF_EVEN));
        const TipoColonna colonna = FlexColumns::createFlexColumn(GetParam().id, parametri);
        // The test is for below zero, not for zero, because 0 is a real fixed setting: 3210 has no
        // decimals even in a document with 5.
        const int atteso = GetParam().decimali < 0 ? documento : GetParam().decimali;
        EXPECT_EQ(colonna.GetDefCampo().arrotondamento,
                  CArrotonda(atteso, CArrotonda::ARROT_HALF_EVEN))
            << documento;
    }
}

INSTANTIATE_TEST_SUITE_P(Voci,
                         DecimaliCatalogo,
                         ::testing::Values(Decimali{3210, 0},
                                           Decimali{3360, 4},
                                           Decimali{3366, 4},
                                           Decimali{3376, 2},
                                           Decimali{3381, 2},
                                           Decimali{3383, 3},
                                           Decimali{3903, 0},
                                           Decimali{3913, 0},
                                           Decimali{3164, -1},
                                           Decimali{3326, -1}),
                         korvel::NomiCasi(&Decimali::id));

// A maximum length of 0 means no limit. Entry 3607 is the comparison, an ordinary text column that
// gets the default maximum of its type.
TEST(FlexColumns, OnlyTheNotesOfAnInvoiceHaveNoLengthLimit)
{
    EXPECT_EQ(FlexColumns::createFlexColumn(3619, kDocumento).GetDefCampo().lunghezzaMax, 0);
    EXPECT_EQ(FlexColumns::createFlexColumn(3607, kDocumento).GetDefCampo().lunghezzaMax,
              TipoDefCampo::LunghezzaMaxDefault(TipoDefCampo::TESTO));
}

TEST(FlexColumns, TranslatesInItsOwnContext)
{
    // Translations are found by context and by the whole source text, so the three parts are
    // translated together and split afterwards. The entry under BaseColumns is a decoy: if the
    // lookup ignored the context, 3243 would come out as "Wrong". The module is passed by address
    // and therefore declared before the parameters that use it.
    const LangModule italiano(
        new CatalogueTranslator(
            {{U("FlexColumns|FirstName;First name;Contact first name"),
              U("Nome;Nome;Nome del contatto")},
             {U("BaseColumns|Street;Street;Contact street"), U("Wrong;Wrong")}}),
        U("test_it.qm"));
    const ParametriColonne documento(CArrotonda(2, CArrotonda::ARROT_HALF_UP), &italiano);

    // The last argument is a pattern for the header, where %1 is replaced by the translated text:
    // "Nome" becomes "Nome (1)". Field name and description stay without the suffix.
    const TipoColonna nome = FlexColumns::createFlexColumn(3101, documento, 0, 0, U("%1 (1)"));
    EXPECT_EQ(nome.GetNomeCampo(), U("Nome"));
    // The XML name comes from the source text even when a translation exists, so it does not
    // change with the language.
    EXPECT_EQ(nome.GetNomeCampoXML(), U("FirstName"));
    EXPECT_EQ(nome.GetIntestazione1(), U("Nome (1)"));
    EXPECT_EQ(nome.GetDescrizione(), U("Nome del contatto"));

    // Without a translation in its own context the column falls back to the source text.
    const TipoColonna via = FlexColumns::createFlexColumn(3243, documento);
    EXPECT_EQ(via.GetNomeCampo(), U("Street"));
    EXPECT_EQ(via.GetIntestazione1(), U("Street"));
}

} // namespace
