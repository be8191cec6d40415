/*
 * Checks the row of a table, TipoRiga, and the reader base class TipoRigaBase that picks fields
 * out of it. A row keeps its main values by field number in campiDati, three optional maps
 * (secondary, system, extra) behind views, and plain attributes with an origin beside them. The
 * tests write through the setters and then look at the maps directly, since an empty value should
 * leave no entry. Much of the rest concerns copying: construction, assignment and exchange must
 * carry the same content but treat the undo index differently.
 */
#include "base/table/tiporiga.h"

#include "base/table/tiporigabase.h"
#include "system/calcolatorehash.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "tests/support/casename.h"

#include <gtest/gtest.h>

namespace {

// The count of stored fields tells the outcomes apart: 1 means the write was ignored, 2 that a
// field was added, 0 that field 5 was emptied.
struct ScritturaCase
{
    int ncd;
    const char *testo;
    int campiDopo; // the row starts with one value in field 5
};

class TipoRigaScrittura : public ::testing::TestWithParam<ScritturaCase>
{};

TEST_P(TipoRigaScrittura, StoresOnlyValidFieldNumbers)
{
    const ScritturaCase &c = GetParam();
    TipoRiga riga;
    riga.CampoDatiSetString(5, QStringLiteral("prima"));
    // The setter returns 0 for ignored writes as well, so its result does not say whether anything
    // was stored; the count on the next line does.
    EXPECT_EQ(riga.CampoDatiSetString(c.ncd, QString::fromUtf8(c.testo)), 0);
    EXPECT_EQ(riga.campiDati.Count(), c.campiDopo) << c.ncd;
    if (c.campiDopo == 2) {
        EXPECT_EQ(riga.CampoDatiGetString(c.ncd), QString::fromUtf8(c.testo));
    }
}

// Valid numbers run from 1 to 32700, and the table stands on both edges of that range. Writing an
// empty text to field 5 removes its entry.
constexpr ScritturaCase kScritture[] = {
    {0, "x", 1},
    {32701, "x", 1},
    {-3, "x", 1},
    {1, "x", 2},
    {32700, "x", 2},
    {5, "", 0},
};
INSTANTIATE_TEST_SUITE_P(Campi,
                         TipoRigaScrittura,
                         ::testing::ValuesIn(kScritture),
                         korvel::NomiCasi(&ScritturaCase::testo));

TEST(TipoRiga, MarkIdAndStyleKey)
{
    TipoRiga riga;
    EXPECT_EQ(riga.GetMarkId(), 0);
    // Zero is stored as the text "0" and does not remove the entry, although GetMarkId also gives
    // 0 when there is none.
    riga.SetMarkId(0);
    EXPECT_EQ(riga.CampiSistema().GetValore(TipoRiga::CampoSistemaMarkId), QStringLiteral("0"));
    riga.stile = 120;
    riga.SetMarkId(3);
    EXPECT_EQ(riga.GetMarkId(), 3);
    // The mark sits above the lower 16 bits and the style within them: 3 * 65536 + 120 = 196728.
    EXPECT_EQ(riga.GetChiaveStile(), 196728);
}

// The main map stays empty throughout, so IsVuota and CampiNonVuoti can answer as expected only by
// looking at the secondary map too.
TEST(TipoRiga, SecondaryValueCountsAsContent)
{
    TipoRiga riga;
    EXPECT_TRUE(riga.IsVuota());
    riga.CampiSecondari().SetValore(7, QStringLiteral("s"));
    EXPECT_FALSE(riga.IsVuota());
    EXPECT_TRUE(riga.CampiNonVuoti(1, 7, 9));
    EXPECT_FALSE(riga.CampiNonVuoti(1, 2, 3));
    // Removing a field takes its secondary value along; otherwise the row would still count as
    // filled.
    riga.CampoDatiRemove(7);
    EXPECT_TRUE(riga.IsVuota());
}

TEST(TipoRiga, DecimalWriteClearsTheSecondaryValue)
{
    TipoRiga riga;
    // An older secondary value is put in place first, because a new number must not keep a
    // secondary text that belonged to the previous one.
    riga.CampiSecondari().SetValore(4, QStringLiteral("old"));
    const CArrotonda dueDecimali(2, 0);
    // Rounded while being written: 10.456 with two decimals is stored as "10.46".
    riga.CampoDatiSetDecimal(4, CDecimal(QStringLiteral("10.456")), dueDecimali, 0);
    EXPECT_EQ(riga.CampoDatiGetString(4), QStringLiteral("10.46"));
    EXPECT_FALSE(riga.CampiSecondari().HasValore(4));
    // The last argument changes what is kept: with 2 in place of 0 the same amount leaves no value
    // in field 4.
    riga.CampoDatiSetDecimal(4, CDecimal(QStringLiteral("10.46")), dueDecimali, 2);
    EXPECT_FALSE(riga.campiDati.HasValore(4));
}

// CampoDatiSetSeDiverso returns true only when the row has really changed, so an equal text and
// the invalid field 0 both give false.
TEST(TipoRiga, SetIfDifferentAndIntegers)
{
    TipoRiga riga;
    EXPECT_TRUE(riga.CampoDatiSetSeDiverso(3, QStringLiteral("a")));
    EXPECT_FALSE(riga.CampoDatiSetSeDiverso(3, QStringLiteral("a")));
    EXPECT_FALSE(riga.CampoDatiSetSeDiverso(0, QStringLiteral("b")));
    riga.CampoDatiSetInt(6, 42);
    EXPECT_EQ(riga.CampoDatiGetInt(6), 42);
    // An integer zero is stored as no value, so the entry of field 6 disappears.
    riga.CampoDatiSetInt(6, 0);
    EXPECT_FALSE(riga.campiDati.HasValore(6));
    TipoRiga altra;
    EXPECT_TRUE(altra.CampoDatiCopia(3, riga));
    EXPECT_TRUE(altra.CampoDatiEqual(3, QStringLiteral("a")));
}

// An empty text set only where the field holds one: as CambiaValore, for an
// absent field, one stored empty, one with a text, an invalid number and a
// row resting on another's fields.
TEST(TipoRiga, SetIfDifferentWithAnEmptyTextEqualsCambiaValore)
{
    // Gives field 1 a text, leaves field 2 empty between the separators and fills field 3. With
    // field 4 absent and 0 and 32701 invalid, the loop below meets each situation.
    TipoRiga piena;
    piena.campiDati.SetFromText(QStringLiteral("a;;c"), QLatin1Char(';'), false);
    TipoRiga suBase;
    // Declared after piena, on whose fields it rests, so it is also destroyed before it.
    suBase.campiDati = ContCampo::SuBase(piena.campiDati);
    for (const TipoRiga *origine : {&piena, &suBase}) {
        for (const int ncd : {0, 1, 2, 3, 4, 32701}) {
            // Row and expected map are fresh copies for each field number, as one pass may empty a
            // field that the next relies on.
            TipoRiga riga = *origine;
            ContCampo attesi = origine->campiDati;
            const bool atteso = attesi.CambiaValore(ncd, QString());
            EXPECT_EQ(riga.CampoDatiSetSeDiverso(ncd, QString()), atteso) << ncd;
            EXPECT_EQ(riga.campiDati, attesi) << ncd;
        }
    }
}

TEST(TipoRiga, UserFieldsIncludeTheUpperBound)
{
    TipoRiga riga;
    // The user fields run from 4096 to 8192, both included; 4095 and 8193 stand just outside. The
    // result is expected in ascending order.
    for (int ncd : {4095, 4096, 5000, 8192, 8193})
        riga.CampoDatiSetString(ncd, QStringLiteral("v"));
    EXPECT_EQ(riga.GetCampiUtente(), (QList<int>{4096, 5000, 8192}));
}

TEST(TipoRiga, CopyKeepsUndoIndexAssignmentClearsIt)
{
    TipoRiga riga;
    riga.id = 9;
    riga.protezione = 2;
    riga.stile = 1024;
    riga.indiceUndo = 5;
    riga.SetOrigine(PosizioneCella(1, 1, 4, 0, 0));
    riga.CampiExtra().SetValore(1, QStringLiteral("e"));
    const TipoRiga copia(riga);
    EXPECT_EQ(copia.indiceUndo, 5);
    EXPECT_EQ(copia.GetOrigine(), riga.GetOrigine());
    // Declared first and assigned on a line of its own: with an initialiser the compiler would
    // call the copy constructor, which keeps the undo index.
    TipoRiga assegnata;
    assegnata = riga;
    // The undo index stays with the row object it was set on: assignment brings content and
    // attributes but leaves the index at 0.
    EXPECT_EQ(assegnata.indiceUndo, 0);
    EXPECT_EQ(assegnata.id, 9);
    EXPECT_EQ(assegnata.protezione, 2);
    EXPECT_EQ(assegnata.stile, 1024);
    EXPECT_EQ(assegnata.CampiExtra(), riga.CampiExtra());
}

// The origin is kept packed beside the row's numbers: every part of it, and
// every attribute beside it, comes back whole through each way a row is
// copied.
TEST(TipoRiga, OriginAndAttributesSurviveEveryCopy)
{
    // Values chosen to strain packed storage: a default origin, the special field markers, a
    // negative row, a large number and the highest field number.
    const PosizioneCella origini[] = {
        PosizioneCella(),
        PosizioneCella(20001, 1, 0, PosizioneCella::CAMPO_RIGA, PosizioneCella::OP_SCRITTURA),
        PosizioneCella(
            100, 3, 252000, PosizioneCella::CAMPO_RIGA_SOSTITUITA, PosizioneCella::OP_UNDO),
        PosizioneCella(-7, 2, 123456789, 32700, PosizioneCella::OP_RICALCOLO),
    };
    for (const PosizioneCella &origine : origini) {
        TipoRiga riga;
        riga.id = 41;
        riga.protezione = 2;
        riga.marcatore = 1;
        riga.aCapo = true;
        riga.interruzionePagina = true;
        // Needs more than 16 bits, so a style cut to a short would come back changed; the negative
        // attribute on the next line tests the sign in the same way.
        riga.stile = 0x70400;
        riga.attributo2 = -3;
        riga.tipoRiga = 2;
        riga.SetOrigine(origine);
        riga.CampoDatiSetString(4, QStringLiteral("d"));
        // Compares a row with the values set above; come names the way it was copied, so that a
        // failure tells which one lost something.
        const auto uguale = [&](const TipoRiga &altra, const char *come) {
            EXPECT_EQ(altra.GetOrigine(), origine) << come << " row " << origine.riga;
            EXPECT_EQ(altra.id, 41) << come;
            EXPECT_EQ(altra.protezione, 2) << come;
            EXPECT_EQ(altra.marcatore, 1) << come;
            EXPECT_TRUE(altra.aCapo) << come;
            EXPECT_TRUE(altra.interruzionePagina) << come;
            EXPECT_EQ(altra.stile, 0x70400) << come;
            EXPECT_EQ(altra.attributo2, -3) << come;
            EXPECT_EQ(altra.tipoRiga, 2) << come;
            EXPECT_EQ(altra.CampoDatiGetRef(4), QStringLiteral("d")) << come;
        };
        uguale(riga, "set");
        const TipoRiga copia(riga);
        uguale(copia, "copied");
        TipoRiga assegnata;
        // The target gets another origin first, so a part that assignment fails to overwrite shows
        // up as a 9.
        assegnata.SetOrigine(PosizioneCella(9, 9, 9, 9, 9));
        assegnata = riga;
        uguale(assegnata, "assigned");
        TipoRiga scambiata;
        // PrendiScambiando changes its argument too, so it gets a copy and riga stays usable for
        // the steps after it.
        TipoRiga sorgente(riga);
        scambiata.PrendiScambiando(sorgente);
        uguale(scambiata, "taken");

        // The row alone changes; the rest of the origin stays.
        TipoRiga spostata(riga);
        spostata.SetRigaOrigine(5);
        PosizioneCella attesa = origine;
        attesa.riga = 5;
        EXPECT_EQ(spostata.GetOrigine(), attesa);
        // Moving one copy must not reach another, which would happen if they shared the packed
        // origin.
        EXPECT_EQ(copia.GetOrigine(), origine);
        spostata.Azzera();
        EXPECT_EQ(spostata.GetOrigine(), PosizioneCella());
    }
}

// Azzera empties the content, the mark, the undo index and the origin, but the id and the
// protection outlive it.
TEST(TipoRiga, AzzeraKeepsIdAndAttributes)
{
    TipoRiga riga;
    riga.id = 3;
    riga.protezione = 1;
    riga.indiceUndo = 2;
    riga.SetRigaOrigine(8);
    riga.CampoDatiSetString(1, QStringLiteral("a"));
    riga.SetMarkId(4);
    riga.Azzera();
    EXPECT_TRUE(riga.IsVuota());
    EXPECT_EQ(riga.GetMarkId(), 0);
    EXPECT_EQ(riga.id, 3);
    EXPECT_EQ(riga.protezione, 1);
    EXPECT_EQ(riga.indiceUndo, 0);
    EXPECT_EQ(riga.GetOrigine(), PosizioneCella());
}

// Builds the expected hash from texts alone, using the same calculator settings, so the tests
// state which values are fed and in what order.
QString HashAtteso(bool completo, const QStringList &testi)
{
    CalcolatoreHash calcolatore(completo, 4);
    for (const QString &t : testi)
        calcolatore.AggiungiTesto(t);
    return calcolatore.GetRisultato();
}

TEST(TipoRiga, HashFeedsValuesInFieldOrderAndTheOtherMapsWhenComplete)
{
    TipoRiga riga;
    // Field 20 is written before field 10 on purpose: the expected order "a", "b" then proves that
    // the hash follows the field numbers and not the order of writing.
    riga.CampoDatiSetString(20, QStringLiteral("b"));
    riga.CampoDatiSetString(10, QStringLiteral("a"));
    riga.CampiExtra().SetValore(1, QStringLiteral("x"));
    riga.CampiSecondari().SetValore(1, QStringLiteral("s"));
    riga.CampiSistema().SetValore(31, QStringLiteral("3"));

    CalcolatoreHash semplice(false, 4);
    riga.CalcolaHash(semplice);
    EXPECT_EQ(semplice.GetRisultato(),
              HashAtteso(false, {QStringLiteral("a"), QStringLiteral("b")}));

    // A complete hash adds the other maps after the main values: extra first, then secondary, then
    // system. The order matters, as the same texts fed in another sequence would give another
    // result.
    CalcolatoreHash completo(true, 4);
    riga.CalcolaHash(completo);
    EXPECT_EQ(completo.GetRisultato(),
              HashAtteso(true,
                         {QStringLiteral("a"),
                          QStringLiteral("b"),
                          QStringLiteral("x"),
                          QStringLiteral("s"),
                          QStringLiteral("3")}));

    // Field numbers are not hashed: the same values under other numbers hash alike.
    TipoRiga spostata;
    spostata.CampoDatiSetString(1, QStringLiteral("a"));
    spostata.CampoDatiSetString(2, QStringLiteral("b"));
    CalcolatoreHash altro(false, 4);
    spostata.CalcolaHash(altro);
    EXPECT_EQ(altro.GetRisultato(), semplice.GetRisultato());
}

// A small reader of the usual shape: it adds one field and extends the two virtual methods.
class RigaConto : public TipoRigaBase
{
public:
    void Azzera() override
    {
        // The base has to run as well, since it resets the row index and the code.
        TipoRigaBase::Azzera();
        descrizione.clear();
    }
    bool LeggiDaRiga(int indice, const TipoRiga &riga) override
    {
        // The base stores the index and reads the code; its own result is not used, and this
        // reader reports success for any row.
        TipoRigaBase::LeggiDaRiga(indice, riga);
        descrizione = riga.CampoDatiGetString(3);
        return true;
    }
    QString descrizione;
};

TEST(TipoRigaBase, ReaderKeepsIndexAndCode)
{
    RigaConto lettore;
    // Minus one stands for a reader that holds no row; Azzera returns to it below.
    EXPECT_EQ(lettore.riga, -1);
    TipoRiga riga;
    riga.CampoDatiSetString(2, QStringLiteral("1000"));
    riga.CampoDatiSetString(3, QStringLiteral("Cash"));
    // The calls go through the base type, so descrizione is filled and cleared only if the virtual
    // methods reach RigaConto.
    TipoRigaBase &base = lettore;
    EXPECT_TRUE(base.LeggiDaRiga(4, riga));
    EXPECT_EQ(lettore.riga, 4);
    EXPECT_EQ(lettore.codice, QStringLiteral("1000"));
    EXPECT_EQ(lettore.descrizione, QStringLiteral("Cash"));
    base.Azzera();
    EXPECT_EQ(lettore.riga, -1);
    EXPECT_TRUE(lettore.codice.isEmpty());
    EXPECT_TRUE(lettore.descrizione.isEmpty());
}

} // namespace

// The secondary, system and extra maps share one place in the row: each is
// written through its view alone, keeps its entries through every way a row
// is copied or exchanged while the others change, and emptying one leaves
// the others whole.
TEST(TipoRiga, OptionalMapsChangeApartThroughCopiesAndExchanges)
{
    using Vista = CampiFacoltativi::Mappa (TipoRiga::*)();
    using Lettura = const ContCampo &(TipoRiga::*)() const;
    // Pairs the two accessors of one map, so the body can write through the view and read through
    // the const reference without naming the map.
    struct Mappa
    {
        const char *nome;
        Vista vista;
        Lettura lettura;
    };
    // Both pointers in a row bear the same name; the type of the member picks the overload, the
    // changeable view or the const one.
    const Mappa mappe[] = {
        {"secondary", &TipoRiga::CampiSecondari, &TipoRiga::CampiSecondari},
        {"system", &TipoRiga::CampiSistema, &TipoRiga::CampiSistema},
        {"extra", &TipoRiga::CampiExtra, &TipoRiga::CampiExtra},
    };
    // Writes the three maps as texts by field position: ";b" is a value in field 2, ";;t" one in
    // field 3.
    const auto testi = [&mappe](const TipoRiga &riga) {
        QStringList letti;
        for (const Mappa &m : mappe)
            letti << (riga.*m.lettura)().ToText(QLatin1Char(';'), false);
        return letti;
    };
    // Each map takes its turn as the first one written, the other two following in rotation,
    // because the shared place is created by whichever comes first.
    for (size_t scritta = 0; scritta < 3; ++scritta) {
        const char *nome = mappe[scritta].nome;
        TipoRiga riga;
        EXPECT_EQ(testi(riga), QStringList({QString(), QString(), QString()})) << nome;
        // An empty text on absent maps makes none, an invalid column nothing.
        EXPECT_TRUE((riga.*mappe[scritta].vista)().SetValore(3, QString())) << nome;
        EXPECT_FALSE((riga.*mappe[scritta].vista)().SetValore(0, QStringLiteral("x"))) << nome;
        EXPECT_TRUE((riga.*mappe[scritta].vista)().IsEmpty()) << nome;
        EXPECT_FALSE((riga.*mappe[scritta].vista)().Rimuovi(3)) << nome;

        (riga.*mappe[scritta].vista)().SetValore(2, QStringLiteral("b"));
        QStringList atteso = {QString(), QString(), QString()};
        atteso[int(scritta)] = QStringLiteral(";b");
        EXPECT_EQ(testi(riga), atteso) << nome;

        // The other two written after, through the views and by assignment.
        const size_t seconda = (scritta + 1) % 3;
        const size_t terza = (scritta + 2) % 3;
        (riga.*mappe[seconda].vista)().SetValore(1, QStringLiteral("s"));
        ContCampo assegnata;
        assegnata.SetValore(3, QStringLiteral("t"));
        (riga.*mappe[terza].vista)() = assegnata;
        atteso[int(seconda)] = QStringLiteral("s");
        atteso[int(terza)] = QStringLiteral(";;t");
        EXPECT_EQ(testi(riga), atteso) << nome;

        // Both copies are made before the row changes, so they would show it if they shared the
        // maps with the original instead of holding their own.
        const TipoRiga copia(riga);
        TipoRiga assegnato;
        assegnato = riga;
        // A view assigned from another row's view copies the maps.
        TipoRiga daVista;
        (daVista.*mappe[scritta].vista)() = (riga.*mappe[scritta].vista)();
        EXPECT_EQ((daVista.*mappe[scritta].lettura)(), (riga.*mappe[scritta].lettura)()) << nome;

        // The original changes; the copies keep what they held.
        (riga.*mappe[scritta].vista)().SpostaValore(2, 5);
        (riga.*mappe[seconda].vista)().Svuota();
        // The value moves from field 2 to 5, giving ";;;;b", and the second map is emptied; the
        // third must stay as it was.
        QStringList cambiato = atteso;
        cambiato[int(scritta)] = QStringLiteral(";;;;b");
        cambiato[int(seconda)] = QString();
        EXPECT_EQ(testi(riga), cambiato) << nome;
        EXPECT_EQ(testi(copia), atteso) << nome;
        EXPECT_EQ(testi(assegnato), atteso) << nome;

        // Exchanged: each row leaves with the other's maps.
        TipoRiga scambiata(copia);
        // Both sides are checked: the new row gets the changed maps and riga gets the ones from
        // the copy.
        scambiata.PrendiScambiando(riga);
        EXPECT_EQ(testi(scambiata), cambiato) << nome;
        EXPECT_EQ(testi(riga), atteso) << nome;

        // Emptied one by one: the others stay until the last goes.
        const int togliere[] = {1, 2, 3, 5};
        (scambiata.*mappe[scritta].vista)().RimuoviOrdinate(togliere, 4);
        // The list of numbers to remove also names 1, 2 and 3, which are absent by now; only 5
        // holds a value, and with it the map becomes empty.
        cambiato[int(scritta)] = QString();
        EXPECT_EQ(testi(scambiata), cambiato) << nome;
        (scambiata.*mappe[terza].vista)() = ContCampo();
        EXPECT_EQ(testi(scambiata), QStringList({QString(), QString(), QString()})) << nome;
        // With the last map gone the row counts as empty, so no leftover of the shared place may
        // be taken for content.
        EXPECT_TRUE(scambiata.IsVuota()) << nome;
        riga.Azzera();
        EXPECT_EQ(testi(riga), QStringList({QString(), QString(), QString()})) << nome;
        // The first copy still has its maps after the exchange and the emptying of the other rows.
        EXPECT_EQ(testi(copia), atteso) << nome;
    }
}
