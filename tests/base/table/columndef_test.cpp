#include "base/table/columndef.h"

#include "base/table/basecolumns.h"
#include "base/table/tipocolonna.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

QString U(const char *text)
{
    return QString::fromUtf8(text);
}

const ParametriColonne kDocumento(CArrotonda(2, CArrotonda::ARROT_HALF_EVEN));

// A column in a state that every flag can change: a Number with 5 decimals,
// system, neither protected, right-aligned and visible.
TipoColonna ColonnaIniziale()
{
    TipoDefCampo def(TipoDefCampo::NUMERO);
    def.arrotondamento = CArrotonda(5, CArrotonda::ARROT_HALF_EVEN);
    TipoColonna colonna(U("Amount"), 4100, def, 300);
    colonna.SetDiSistema(true);
    colonna.SetDecimaliMemorizzati(7);
    return colonna;
}

struct FlagsCase
{
    const char *nome;
    int flags;
    std::function<void(TipoColonna &)> atteso;
};

void Decimali(TipoColonna &c, int decimali)
{
    TipoDefCampo def = c.GetDefCampo();
    def.arrotondamento.SetDecimals(decimali);
    c.SetDefCampo(def);
}

} // namespace

TEST(ColumnDef, ApplicaFlagsChangesOnlyWhatItsBitsName)
{
    const FlagsCase cases[] = {
        {"none",
         0,
         [](TipoColonna &) {
         }},
        {"unlisted bits",
         0x8 | 0x40 | 0x80 | 0x4000 | 0x200000,
         [](TipoColonna &) {
         }},
        {"decimals 0",
         0x100,
         [](TipoColonna &c) {
             Decimali(c, 0);
         }},
        {"decimals 1",
         0x200,
         [](TipoColonna &c) {
             Decimali(c, 1);
         }},
        {"decimals 2",
         0x400,
         [](TipoColonna &c) {
             Decimali(c, 2);
         }},
        {"decimals 3",
         0x800,
         [](TipoColonna &c) {
             Decimali(c, 3);
         }},
        {"decimals 4",
         0x1000,
         [](TipoColonna &c) {
             Decimali(c, 4);
         }},
        {"decimals 12",
         0x2000,
         [](TipoColonna &c) {
             Decimali(c, 12);
         }},
        {"lowest decimals bit wins",
         0x2000 | 0x800 | 0x200,
         [](TipoColonna &c) {
             Decimali(c, 1);
         }},
        {"not system",
         0x2,
         [](TipoColonna &c) {
             c.SetDiSistema(false);
             c.SetDiSistemaProtetto(false);
         }},
        {"not system, user protected",
         0x6,
         [](TipoColonna &c) {
             c.SetDiSistema(false);
             c.SetUserProtetto(true);
         }},
        {"not system wins over system",
         0x3,
         [](TipoColonna &c) {
             c.SetDiSistema(false);
         }},
        {"system protected",
         0x5,
         [](TipoColonna &c) {
             c.SetDiSistemaProtetto(true);
         }},
        {"protection alone",
         0x4,
         [](TipoColonna &) {
         }},
        {"left wins",
         0x80000 | 0x40000 | 0x20000,
         [](TipoColonna &c) {
             c.SetAllineamento(0);
         }},
        {"centre over right",
         0x40000 | 0x20000,
         [](TipoColonna &c) {
             c.SetAllineamento(2);
         }},
        {"right",
         0x40000,
         [](TipoColonna &) {
         }},
        {"hidden",
         0x20,
         [](TipoColonna &c) {
             c.SetVisible(false);
         }},
        {"visible wins over hidden",
         0x30,
         [](TipoColonna &) {
         }},
        {"upper case",
         0x100000,
         [](TipoColonna &c) {
             TipoDefCampo def = c.GetDefCampo();
             def.maiuscolo = true;
             c.SetDefCampo(def);
         }},
        {"no maximum length",
         0x10000,
         [](TipoColonna &c) {
             TipoDefCampo def = c.GetDefCampo();
             def.lunghezzaMax = 0;
             c.SetDefCampo(def);
         }},
        {"word wrap",
         0x8000,
         [](TipoColonna &c) {
             c.SetWordWrap(true);
         }},
        {"format",
         0x1000000,
         [](TipoColonna &c) {
             c.SetFormato(U("0.00"));
         }},
    };
    for (const FlagsCase &c : cases) {
        TipoColonna colonna = ColonnaIniziale();
        TipoColonna atteso = ColonnaIniziale();
        c.atteso(atteso);
        ColumnDef::ApplicaFlags(colonna, c.flags);
        EXPECT_EQ(colonna, atteso) << c.nome;
    }
}

TEST(ColumnDef, DecimalsFlagKeepsTheRoundingMode)
{
    TipoColonna colonna = ColonnaIniziale();
    ColumnDef::ApplicaFlags(colonna, ColumnDef::FLAG_DECIMALI_3);
    EXPECT_EQ(colonna.GetDefCampo().arrotondamento, CArrotonda(3, CArrotonda::ARROT_HALF_EVEN));
    EXPECT_EQ(colonna.GetDecimaliMemorizzati(), 3);
}

TEST(ColumnDef, DefaultEntryGivesADefaultColumn)
{
    const ColumnDef vuota;
    EXPECT_EQ(vuota.GetNrCampoDati(), -1);
    EXPECT_EQ(vuota.createColumn(kDocumento, 0x2, 300, U("%1 (CHF)")), TipoColonna());
}

TEST(ColumnDef, NumbersAndAmountsTakeTheDocumentRounding)
{
    const struct
    {
        int tipo;
        CArrotonda atteso;
    } cases[] = {
        {TipoDefCampo::NUMERO, CArrotonda(2, CArrotonda::ARROT_HALF_EVEN)},
        {TipoDefCampo::IMPORTO, CArrotonda(2, CArrotonda::ARROT_HALF_EVEN)},
        {TipoDefCampo::TESTO, TipoDefCampo(TipoDefCampo::TESTO).arrotondamento},
        {TipoDefCampo::DATA, TipoDefCampo(TipoDefCampo::DATA).arrotondamento},
    };
    for (const auto &c : cases) {
        ColumnDef def;
        def.SetSource("Amount;Amount");
        def.SetNrCampoDati(4096);
        def.SetTipoCampo(c.tipo);
        const TipoColonna colonna = def.createColumn(kDocumento);
        EXPECT_EQ(colonna.GetDefCampo().arrotondamento, c.atteso) << c.tipo;
        EXPECT_EQ(colonna.GetNrCampoDati(), 4096);
    }
}

TEST(ColumnDef, WidthGivenAboveZeroWins)
{
    const struct
    {
        int data;
        int larghezzaVoce;
        int larghezza;
        int atteso;
    } cases[] = {
        {TipoDefCampo::TESTO, 600, 0, 600},
        {TipoDefCampo::TESTO, 600, 321, 321},
        {TipoDefCampo::TESTO, 600, -5, 600},
        {TipoDefCampo::TESTO, 0, 0, 400},
        {TipoDefCampo::DATA, 0, -1, 200},
        {TipoDefCampo::DATA, 0, 90, 90},
    };
    for (const auto &c : cases) {
        ColumnDef def;
        def.SetSource("When;When");
        def.SetNrCampoDati(4096);
        def.SetTipoCampo(c.data);
        def.SetLarghezza(c.larghezzaVoce);
        EXPECT_EQ(def.createColumn(kDocumento, 0, c.larghezza).GetLarghezza(), c.atteso)
            << c.larghezzaVoce << " " << c.larghezza;
    }
}

TEST(ColumnDef, ArgumentPatternTakesTheCatalogueHeader)
{
    const struct
    {
        const char *argomento;
        const char *intestazione;
    } cases[] = {
        {"", "Description"},
        {"%1 (CHF)", "Description (CHF)"},
        {"Total %1", "Total Description"},
    };
    for (const auto &c : cases) {
        const TipoColonna colonna =
            BaseColumns::createBaseColumn(102, kDocumento, 0, 0, U(c.argomento));
        EXPECT_EQ(colonna.GetIntestazione1(), U(c.intestazione)) << c.argomento;
        EXPECT_EQ(colonna.GetNomeCampo(), U("Description"));
        EXPECT_EQ(colonna.GetNomeCampoXML(), U("Description"));
    }
}

TEST(ColumnDef, ExtraFlagsActAfterTheEntryFlags)
{
    const TipoColonna nascosta = BaseColumns::createBaseColumn(1, kDocumento);
    EXPECT_FALSE(nascosta.IsVisible());
    EXPECT_TRUE(nascosta.IsDiSistema());
    EXPECT_TRUE(nascosta.IsDiSistemaProtetto());

    const TipoColonna visibile = BaseColumns::createBaseColumn(1, kDocumento, 0x10);
    EXPECT_TRUE(visibile.IsVisible());
    EXPECT_TRUE(visibile.IsDiSistemaProtetto());

    const TipoColonna utente = BaseColumns::createBaseColumn(1, kDocumento, 0x6 | 0x40000);
    EXPECT_FALSE(utente.IsDiSistema());
    EXPECT_FALSE(utente.IsDiSistemaProtetto());
    EXPECT_TRUE(utente.IsUserProtetto());
    EXPECT_EQ(utente.GetAllineamento(), TipoColonna::DESTRA);

    // The entry's 0 decimals, then the extra 4.
    const TipoColonna sequenza = BaseColumns::createBaseColumn(144, kDocumento, 0x1000);
    EXPECT_EQ(sequenza.GetDefCampo().arrotondamento.GetDecimals(), 4);
}

namespace {
// An application catalogue that marks its columns; reached through the base.
class MarkedColumns : public ColumnDef
{
public:
    MarkedColumns()
    {
        SetSource("Marked;Marked");
        SetNrCampoDati(3000);
    }
    TipoColonna createColumn(const ParametriColonne &parametri,
                             int flagsExtra,
                             int larghezza,
                             const QString &argomento) const override
    {
        TipoColonna colonna = ColumnDef::createColumn(parametri, flagsExtra, larghezza, argomento);
        colonna.SetTestoExtra(0, U("marked"));
        return colonna;
    }
};
} // namespace

TEST(ColumnDef, SubclassCatalogueOverridesCreateColumn)
{
    const MarkedColumns marcate;
    const ColumnDef &definizione = marcate;
    const TipoColonna colonna = definizione.createColumn(kDocumento);
    EXPECT_EQ(colonna.GetNrCampoDati(), 3000);
    EXPECT_EQ(colonna.GetTestoExtra(0), U("marked"));
}
