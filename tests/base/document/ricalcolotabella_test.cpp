/*
 * Checks how RicalcoloTabella adds rows into group rows, through a "sums into" code or through a
 * level column. Most tests turn short text records into a RigaList with Righe, adapt the
 * IndiceChiavi from Indice, run one pass and compare a column as text. The pass changes the list
 * in place, so values, order, flags and styles are read from the same list. Tests that expect
 * messages use ConMessaggi, which installs its own MsgMgr and supplies the table that messages
 * refer to.
 */
#include "base/document/ricalcolotabella.h"

#include "base/document/korcartella.h"
#include "base/services/indicechiavi.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/stileriga.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "system/appmsg.h"
#include "system/carrotonda.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Column numbers of the test rows. Group, sums-into and value have to stay consecutive, because
// the RicalcolaDataUnit test reaches them as kGruppo + c.
constexpr int kGruppo = 1;
constexpr int kSommaIn = 2;
constexpr int kValore = 3;
constexpr int kCondizione = 4;
constexpr int kFlags = 5;
constexpr int kSequenza = RicalcoloTabella::NcdSequenza;

// One row as text. The pointers are not copied here, so their texts must live until Righe has
// turned the record into a row. The last two fields default to empty, which lets a case leave them
// out.
struct Riga
{
    const char *gruppo;
    const char *sommaIn;
    const char *valore;
    const char *condizione = "";
    const char *sequenza = "";
};

QString S(const char *testo)
{
    return QString::fromUtf8(testo);
}

RigaList Righe(const std::vector<Riga> &righe)
{
    RigaList lista;
    for (const Riga &r : righe) {
        TipoRiga riga;
        riga.CampoDatiSetString(kGruppo, S(r.gruppo));
        riga.CampoDatiSetString(kSommaIn, S(r.sommaIn));
        riga.CampoDatiSetString(kValore, S(r.valore));
        riga.CampoDatiSetString(kCondizione, S(r.condizione));
        riga.CampoDatiSetString(kSequenza, S(r.sequenza));
        lista.AppendRiga(riga, true);
    }
    return lista;
}

// Base configuration for the group tests: totals in kValore with two decimals, half-up, and sign
// and brackets split from the codes. A test changes just the setting it is about.
IndiceChiavi Indice()
{
    IndiceChiavi indice(CArrotonda(2, CArrotonda::ARROT_HALF_UP));
    indice.colonnaGruppo = kGruppo;
    indice.colonnaSommaIn = kSommaIn;
    indice.Aggiungi(kValore);
    indice.normalizzaCodici = true;
    return indice;
}

// Returns texts and not numbers, so the comparisons also cover the decimals written: a computed
// total is "6.00", while a member row keeps its "10".
QStringList Colonna(const RigaList &righe, int ncd)
{
    QStringList valori;
    for (int i = 0; i < righe.Count(); ++i)
        valori << righe.At(i).CampoDatiGetString(ncd);
    return valori;
}

// The pass uses the level column as working space. This tells whether some row still has text
// there afterwards, which would show up as leftover data in the table.
bool TracciaLivello(const RigaList &righe)
{
    for (int i = 0; i < righe.Count(); ++i) {
        if (!righe.At(i).CampoDatiGetString(RicalcoloTabella::NcdLivello).isEmpty())
            return true;
    }
    return false;
}

struct CasoTotali
{
    const char *nome;
    std::vector<Riga> righe;
    QStringList attesi; // column kValore after the pass, row by row
};

class TotaliTest : public ::testing::TestWithParam<CasoTotali>
{};

TEST_P(TotaliTest, SommaNeiGruppi)
{
    const CasoTotali &caso = GetParam();
    IndiceChiavi indice = Indice();
    RigaList righe = Righe(caso.righe);
    // The null table is allowed: the totals are computed, but nothing can be reported.
    EXPECT_TRUE(RicalcoloTabella::RicalcolaRighe(indice, righe, nullptr));
    EXPECT_EQ(Colonna(righe, kValore), caso.attesi);
    EXPECT_FALSE(TracciaLivello(righe));
}

// The place of a row does not matter: 10 - 4 gives 6.00 with the subtracted row before or after
// the group. If a code is defined twice, the first row gets the total and the second is emptied.
// Nested groups build up: G1 = 1 + 2 = 3.00, then G2 = 3 + 4 = 7.00. Rounding comes once, after
// adding: 0.004 + 0.004 = 0.008 gives 0.01, where rounding each row first would give nothing. A
// total of zero, exact or rounded, leaves the cell empty.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    TotaliTest,
    ::testing::Values(
        CasoTotali{"GruppoSenzaMembriSvuotato", {{"G", "", "7"}, {"", "", "3"}}, {"", "3"}},
        CasoTotali{"RigaSottrattaDopo",
                   {{"", "G", "10"}, {"", "-G", "4"}, {"G", "", ""}},
                   {"10", "4", "6.00"}},
        CasoTotali{"RigaSottrattaPrima",
                   {{"", "-G", "4"}, {"G", "", ""}, {"", "G", "10"}},
                   {"4", "6.00", "10"}},
        CasoTotali{"SommaZeroLasciaVuoto",
                   {{"", "G", "5"}, {"", "G", "-5"}, {"G", "", "1"}},
                   {"5", "-5", ""}},
        CasoTotali{"GruppoDefinitoDueVolte",
                   {{"G", "", "1"}, {"G", "", "2"}, {"", "G", "8"}},
                   {"8.00", "", "8"}},
        CasoTotali{
            "GruppiAnnidati",
            {{"G2", "", ""}, {"", "G1", "1"}, {"G1", "G2", ""}, {"", "G1", "2"}, {"", "G2", "4"}},
            {"7.00", "1", "3.00", "2", "4"}},
        CasoTotali{"ArrotondamentoDellaColonna",
                   {{"", "G", "1.234"}, {"", "G", "2.001"}, {"G", "", ""}},
                   {"1.234", "2.001", "3.24"}},
        CasoTotali{"ArrotondatoUnaVoltaSullaSommaEsatta",
                   {{"", "G", "0.004"}, {"", "G", "0.004"}, {"G", "", ""}},
                   {"0.004", "0.004", "0.01"}},
        CasoTotali{"ArrotondamentoInGruppiAnnidati",
                   {{"", "G1", "0.006"}, {"G1", "G2", ""}, {"G2", "", ""}, {"", "G2", "0.003"}},
                   {"0.006", "0.01", "0.01", "0.003"}},
        CasoTotali{"SommaArrotondataAZeroVuota",
                   {{"", "G", "0.001"}, {"", "G", "0.002"}, {"G", "", ""}},
                   {"0.001", "0.002", ""}},
        CasoTotali{"CodiceTraParentesi", {{"", "[G]", "3"}, {"G", "", ""}}, {"3", "3.00"}},
        CasoTotali{"GruppoMancanteNonSomma", {{"", "X", "3"}, {"G", "", ""}}, {"3", ""}}),
    korvel::NomiCasi(&CasoTotali::nome));

TEST(RicalcoloTabella, ArrotondamentoProprioDellaColonna)
{
    IndiceChiavi indice = Indice();
    // Zero decimals replace the two that Indice gave this column: 1.4 + 1.4 = 2.8 becomes 3,
    // whereas rounding each row first would give 2. The second column keeps the default of the
    // index, so 0.5 + 0.5 is written as 1.00.
    indice.AggiungiValori(kValore, 0, CArrotonda::ARROT_HALF_UP);
    indice.Aggiungi(kCondizione);
    RigaList righe = Righe({{"", "G", "1.4", "0.5"}, {"", "G", "1.4", "0.5"}, {"G", "", ""}});
    RicalcoloTabella::RicalcolaRighe(indice, righe, nullptr);
    EXPECT_EQ(righe.At(2).CampoDatiGetString(kValore), QStringLiteral("3"));
    EXPECT_EQ(righe.At(2).CampoDatiGetString(kCondizione), QStringLiteral("1.00"));
}

TEST(RicalcoloTabella, SenzaNormalizzareIlMenoFaParteDelCodice)
{
    IndiceChiavi indice = Indice();
    // "-G" is now a code of its own: the 4 is added to the group named "-G" and not subtracted
    // from G, which stays at 10.00.
    indice.normalizzaCodici = false;
    RigaList righe = Righe({{"", "G", "10"}, {"", "-G", "4"}, {"G", "", ""}, {"-G", "", ""}});
    RicalcoloTabella::RicalcolaRighe(indice, righe, nullptr);
    EXPECT_EQ(Colonna(righe, kValore), QStringList({"10", "4", "10.00", "4.00"}));
}

// The sums-into codes follow the sign rule of the accounting codes: brackets
// are no part of a code and a leading "-" subtracts the row.
TEST(RicalcoloTabella, NormalizzaConLaRegolaDeiCodici)
{
    IndiceChiavi indice = Indice();
    RigaList righe =
        Righe({{"", "G", "10"}, {"", "-G", "4"}, {"", "[G]", "2"}, {"", "-[G]", "1"}, {"G", "", ""}});
    RicalcoloTabella::RicalcolaRighe(indice, righe, nullptr);
    // 10 - 4 + 2 - 1 = 7.00; the minus works in front of a bracketed code too.
    EXPECT_EQ(righe.At(4).CampoDatiGetString(kValore), QStringLiteral("7.00"));
}

TEST(RicalcoloTabella, ColonneNonImpostateNonFannoNulla)
{
    IndiceChiavi indice = Indice();
    // Column 0 stands for "not set". The pass then succeeds without touching the rows, so the 7 of
    // the group is neither cleared nor replaced by 3.00.
    indice.colonnaSommaIn = 0;
    RigaList righe = Righe({{"G", "", "7"}, {"", "G", "3"}});
    EXPECT_TRUE(RicalcoloTabella::RicalcolaRighe(indice, righe, nullptr));
    EXPECT_EQ(Colonna(righe, kValore), QStringList({"7", "3"}));
}

// Collects the messages of one test in a manager of its own. The table belongs to a document, and
// its pointer is what the messages are expected to carry as dataUnit.
class ConMessaggi : public ::testing::Test
{
protected:
    ConMessaggi()
    {
        ToolMgr::SetMsgMgr(&msgMgr);
        // An empty function keeps the tests silent when a message would beep.
        msgMgr.SetFunzioneBeep([] {});
        tabella = new KDTabDati(&documento, 100);
        documento.AggiungiDataUnit(tabella);
    }
    // Runs before the members are destroyed, so ToolMgr does not keep the address of a dead
    // msgMgr. The manager is set to null, not to an earlier one.
    ~ConMessaggi() override { ToolMgr::SetMsgMgr(nullptr); }

    std::vector<MsgItem> Messaggi() const
    {
        std::vector<MsgItem> messaggi;
        for (const qulonglong id : msgMgr.GetListaMessaggi())
            messaggi.push_back(msgMgr.GetMessaggio(id));
        return messaggi;
    }

    MsgMgr msgMgr;
    KorCartella documento;
    KDTabDati *tabella = nullptr;
};

// A chain of n groups: row i has code "g<i>" and sums into "g<i+1>"; the
// leaf row sums into "g0". The top group reaches level n.
std::vector<Riga> Catena(int n, std::vector<QByteArray> &testi)
{
    // The codes are complete before any row takes a pointer to them. The rows returned point into
    // these byte arrays, so testi must outlive them and must not be filled again meanwhile. For n
    // = 2 the rows are leaf to g0, g0 to g1, g1 to g2, and g2 alone.
    testi.clear();
    for (int i = 0; i <= n; ++i)
        testi.push_back("g" + QByteArray::number(i));
    std::vector<Riga> righe;
    righe.push_back({"", testi[0].constData(), "5"});
    for (int i = 0; i < n; ++i)
        righe.push_back({testi[size_t(i)].constData(), testi[size_t(i) + 1].constData(), ""});
    righe.push_back({testi[size_t(n)].constData(), "", ""});
    return righe;
}

// riesce is the expected return value. codiceMessaggio is the group code expected as extra text of
// the error, and is empty where the pass succeeds.
struct CasoCiclo
{
    const char *nome;
    std::vector<Riga> righe;
    bool riesce;
    const char *codiceMessaggio;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test next to the one that ConMessaggi already has.
class CicliTest : public ConMessaggi, public ::testing::WithParamInterface<CasoCiclo>
{};

TEST_P(CicliTest, FinisceSempre)
{
    const CasoCiclo &caso = GetParam();
    IndiceChiavi indice = Indice();
    RigaList righe = Righe(caso.righe);
    EXPECT_EQ(RicalcoloTabella::RicalcolaRighe(indice, righe, tabella), caso.riesce);
    // The working levels must be gone after a failed pass as well.
    EXPECT_FALSE(TracciaLivello(righe));
    const std::vector<MsgItem> messaggi = Messaggi();
    if (caso.riesce) {
        EXPECT_TRUE(messaggi.empty());
        return;
    }
    // Fatal on purpose, because the lines below read messaggi[0].
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_EQ(messaggi[0].testo, AppMsg(AppMsg::ERR_RICORSIONEINF).GetTextProgramma());
    // The error concerns the whole chain, so it names no row; the code in testoExtra tells where
    // the pass stopped.
    EXPECT_EQ(messaggi[0].riga, -1);
    EXPECT_EQ(messaggi[0].dataUnit, tabella);
    EXPECT_EQ(messaggi[0].testoExtra, S(caso.codiceMessaggio));
    // Totals stay cleared, never half computed.
    for (int i = 0; i < righe.Count(); ++i) {
        // Rows without a group code are skipped, since they keep their own value even when the
        // pass fails.
        if (!righe.At(i).CampoDatiGetString(kGruppo).isEmpty()) {
            EXPECT_TRUE(righe.At(i).CampoDatiGetString(kValore).isEmpty()) << i;
        }
    }
}

// The cases point into these texts for as long as they exist, so the arrays have namespace scope.
// There are two because Catena clears the array it is given, which would leave the rows of the
// other chain with dangling pointers.
std::vector<QByteArray> g_testi98, g_testi99;

// The two chains mark the limit: Catena(98) has 99 groups, g0 to g98, and passes, while Catena(99)
// has 100 and fails at its top group, g99. The two cycles never reach a top group and must end
// with the same error.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    CicliTest,
    ::testing::Values(
        CasoCiclo{"GruppoInSeStesso", {{"G", "G", "1"}, {"", "G", "2"}}, false, "G"},
        CasoCiclo{"CicloDiDue", {{"A", "B", "1"}, {"B", "A", "1"}, {"", "A", "2"}}, false, "A"},
        CasoCiclo{"CatenaDi99Livelli", Catena(98, g_testi98), true, ""},
        CasoCiclo{"CatenaDi100Livelli", Catena(99, g_testi99), false, "g99"}),
    korvel::NomiCasi(&CasoCiclo::nome));

TEST_F(ConMessaggi, CatenaLungaSommaFinoInCima)
{
    std::vector<QByteArray> testi;
    IndiceChiavi indice = Indice();
    RigaList righe = Righe(Catena(98, testi));
    ASSERT_TRUE(RicalcoloTabella::RicalcolaRighe(indice, righe, tabella));
    // The 5 of the leaf passes through all 99 groups to the last row.
    EXPECT_EQ(righe.At(righe.Count() - 1).CampoDatiGetString(kValore), QStringLiteral("5.00"));
}

TEST_F(ConMessaggi, GruppoMancanteSegnalatoUnaVoltaPerRiga)
{
    IndiceChiavi indice = Indice();
    indice.segnalaGruppiMancanti = true;
    // Row 1 is a group raised twice; its missing group is reported once.
    RigaList righe = Righe({{"", "G", "1"}, {"G", "X", ""}, {"H", "G", ""}, {"", "H", "2"}});
    ASSERT_TRUE(RicalcoloTabella::RicalcolaRighe(indice, righe, tabella));
    const std::vector<MsgItem> messaggi = Messaggi();
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_EQ(messaggi[0].testo, AppMsg(AppMsg::GRUPPOTOTNONTR).GetTextProgramma());
    EXPECT_EQ(messaggi[0].riga, 1);
    EXPECT_EQ(messaggi[0].testoExtra, QStringLiteral("X"));
    // A missing group does not stop the pass: H gets 2.00, and G gets 1 + 2 = 3.00 although its
    // own target X does not exist.
    EXPECT_EQ(Colonna(righe, kValore), QStringList({"1", "3.00", "2.00", "2"}));

    // Without a table nothing is reported.
    RigaList copia = Righe({{"", "X", "1"}});
    RicalcoloTabella::RicalcolaRighe(indice, copia, nullptr);
    // Still the one message from the first pass.
    EXPECT_EQ(Messaggi().size(), 1u);
}

struct CasoCondizione
{
    const char *nome;
    const char *condizioneA;
    const char *condizioneB;
    const char *condizioneGruppo;
    const char *atteso;
};

class CondizioniTest : public ::testing::TestWithParam<CasoCondizione>
{};

TEST_P(CondizioniTest, TotaleSoloSeIMembriConcordano)
{
    const CasoCondizione &caso = GetParam();
    IndiceChiavi indice = Indice();
    // Ties the total in kValore to kCondizione: it is written just when the members and the group
    // row have the same text there, as with amounts in one currency.
    indice.AggiungiCondizione(kValore, kCondizione);
    RigaList righe = Righe({{"", "G", "10", caso.condizioneA},
                            {"", "G", "5", caso.condizioneB},
                            {"G", "", "", caso.condizioneGruppo}});
    RicalcoloTabella::RicalcolaRighe(indice, righe, nullptr);
    EXPECT_EQ(righe.At(2).CampoDatiGetString(kValore), S(caso.atteso));
    // A failed condition empties the group total, not the members.
    EXPECT_EQ(righe.At(0).CampoDatiGetString(kValore), QStringLiteral("10"));
}

// An empty condition counts as a different one, in a member as well as in the group row. Members
// that agree with each other are not enough: USD and USD in a EUR group give no total.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    CondizioniTest,
    ::testing::Values(CasoCondizione{"TuttiUguali", "EUR", "EUR", "EUR", "15.00"},
                      CasoCondizione{"MembroDiverso", "EUR", "USD", "EUR", ""},
                      CasoCondizione{"MembroVuoto", "EUR", "", "EUR", ""},
                      CasoCondizione{"GruppoDiverso", "USD", "USD", "EUR", ""},
                      CasoCondizione{"GruppoVuoto", "EUR", "EUR", "", ""}),
    korvel::NomiCasi(&CasoCondizione::nome));

// Flags of members are combined into their group and carried further up, and the group keeps its
// own. Starting from 4 on the leaf and 8 on G2, G1 gets 4 and G2 gets 12. With
// marcaRigheDettaglio, bit 1 is added on the way, which makes 5 and 13.
TEST(RicalcoloTabella, FlagsDeiMembriNelGruppo)
{
    for (const bool marca : {true, false}) {
        IndiceChiavi indice = Indice();
        indice.colonnaFlags = kFlags;
        indice.marcaRigheDettaglio = marca;
        RigaList righe = Righe({{"", "G1", "1"}, {"G1", "G2", ""}, {"G2", "", ""}});
        righe.At(0).CampoDatiSetInt(kFlags, 4);
        righe.At(2).CampoDatiSetInt(kFlags, 8);
        RicalcoloTabella::RicalcolaRighe(indice, righe, nullptr);
        EXPECT_EQ(righe.At(1).CampoDatiGetInt(kFlags), marca ? 5 : 4) << marca;
        EXPECT_EQ(righe.At(2).CampoDatiGetInt(kFlags), marca ? 13 : 12) << marca;
    }
}

TEST(RicalcoloTabella, OrdineAlbero)
{
    IndiceChiavi indice = Indice();
    indice.ordinaAlbero = true;
    RigaList righe = Righe({{"G", "", "", "", "5"},
                            {"", "G", "1", "", "10"},
                            {"", "", "", "", "7"},
                            {"", "G", "2", "", "3"},
                            {"H", "G", "", "", "4"},
                            {"", "H", "3", "", "1"}});
    ASSERT_TRUE(RicalcoloTabella::RicalcolaRighe(indice, righe, nullptr));
    // Rows without a key first; each group after its members.
    EXPECT_EQ(Colonna(righe, kSequenza), QStringList({"7", "3", "1", "4", "10", "5"}));
    // Sorting does not disturb the sums: H is 3.00 and G is 2 + 3 + 1 = 6.00.
    EXPECT_EQ(Colonna(righe, kValore), QStringList({"", "2", "3", "3.00", "1", "6.00"}));
    // The sort key is a working value too and must be empty after the pass.
    EXPECT_TRUE(Colonna(righe, RicalcoloTabella::NcdChiaveSort).join(QString()).isEmpty());
}

TEST(RicalcoloTabella, OrdineAlberoSenzaSequenzaUsaLIndice)
{
    IndiceChiavi indice = Indice();
    indice.ordinaAlbero = true;
    RigaList righe = Righe({{"G", "", ""}, {"", "G", "1"}, {"", "G", "2"}});
    RicalcoloTabella::RicalcolaRighe(indice, righe, nullptr);
    // With no sequence numbers, members stay in their original order, and the group moves from
    // first place to behind them.
    EXPECT_EQ(Colonna(righe, kValore), QStringList({"1", "2", "3.00"}));
}

struct CasoOrdine
{
    const char *nome;
    std::vector<Riga> righe;
    QStringList sequenze; // column 902 after the sort
};

class OrdineAlberoTest : public ::testing::TestWithParam<CasoOrdine>
{};

// Keys compare digit runs by value: "5.3.ZZZZ" < "5.10.ZZZZ" < "5.ZZZZ".
TEST_P(OrdineAlberoTest, ChiaviPerValore)
{
    const CasoOrdine &caso = GetParam();
    IndiceChiavi indice = Indice();
    indice.ordinaAlbero = true;
    RigaList righe = Righe(caso.righe);
    ASSERT_TRUE(RicalcoloTabella::RicalcolaRighe(indice, righe, nullptr));
    EXPECT_EQ(Colonna(righe, kSequenza), caso.sequenze);
}

// The numbers are picked so that comparing them as text would give another order: "10" sorts
// before "3" or "9" as text but after them by value. In the second case group 9 with its member 2
// comes before group 10 with its member 1. The third case needs the same rule one level deeper,
// below H.
INSTANTIATE_TEST_SUITE_P(Casi,
                         OrdineAlberoTest,
                         ::testing::Values(CasoOrdine{"MembriTreEDieciPrimaDelGruppo",
                                                      {{"G", "", "", "", "5"},
                                                       {"", "G", "1", "", "10"},
                                                       {"", "G", "2", "", "3"}},
                                                      {"3", "10", "5"}},
                                           CasoOrdine{"GruppiInCimaPerValore",
                                                      {{"A", "", "", "", "10"},
                                                       {"", "A", "1", "", "1"},
                                                       {"B", "", "", "", "9"},
                                                       {"", "B", "2", "", "2"}},
                                                      {"2", "9", "1", "10"}},
                                           CasoOrdine{"PercorsoAnnidatoPerValore",
                                                      {{"G", "", "", "", "1"},
                                                       {"H", "G", "", "", "2"},
                                                       {"", "H", "1", "", "10"},
                                                       {"", "H", "2", "", "9"}},
                                                      {"9", "10", "2", "1"}}),
                         korvel::NomiCasi(&CasoOrdine::nome));

// Level of a row, number of levels in its table, and the font size and the two styles expected for
// them.
struct CasoStile
{
    const char *nome;
    int livello;
    int numeroLivelli;
    int dimensione;
    bool grassetto;
    bool corsivo;
};

class StileLivelloTest : public ::testing::TestWithParam<CasoStile>
{};

TEST_P(StileLivelloTest, Tabella)
{
    const CasoStile &c = GetParam();
    EXPECT_EQ(RicalcoloTabella::StileLivello(c.livello, c.numeroLivelli),
              StileRiga::Componi(c.dimensione, c.grassetto, c.corsivo));
}

// Levels go in pairs of one size: 1 and 2 have 100, 3 and 4 have 120, 5 and 6 have 140. The odd
// level is bold, the even one bold and italic. Level 0 is plain, levels above 6 look like 6, and a
// table with a single level is plain whatever level is passed.
INSTANTIATE_TEST_SUITE_P(Casi,
                         StileLivelloTest,
                         ::testing::Values(CasoStile{"UnSoloLivello", 3, 1, 100, false, false},
                                           CasoStile{"Livello0", 0, 5, 100, false, false},
                                           CasoStile{"Livello1", 1, 5, 100, true, false},
                                           CasoStile{"Livello2", 2, 5, 100, true, true},
                                           CasoStile{"Livello3", 3, 5, 120, true, false},
                                           CasoStile{"Livello4", 4, 5, 120, true, true},
                                           CasoStile{"Livello5", 5, 8, 140, true, false},
                                           CasoStile{"Livello6", 6, 8, 140, true, true},
                                           CasoStile{"OltreIl6", 9, 12, 140, true, true}),
                         korvel::NomiCasi(&CasoStile::nome));

TEST(RicalcoloTabella, StiliPerLivello)
{
    IndiceChiavi indice = Indice();
    indice.impostaStili = true;
    RigaList righe = Righe({{"", "G", "1"}, {"G", "", ""}, {"E", "", ""}});
    RicalcoloTabella::RicalcolaRighe(indice, righe, nullptr);
    EXPECT_EQ(righe.At(0).stile, StileRiga::Componi(100, false, false));
    EXPECT_EQ(righe.At(1).stile, StileRiga::Componi(100, true, false));
    // An empty group at level 0 is bold once the table has several levels.
    EXPECT_EQ(righe.At(2).stile, StileRiga::Componi(100, true, false));

    // Neither row has members, so the table has one level and the empty group stays plain, unlike
    // the same group in the table above.
    RigaList piatte = Righe({{"E", "", ""}, {"", "", "1"}});
    RicalcoloTabella::RicalcolaRighe(indice, piatte, nullptr);
    EXPECT_EQ(piatte.At(0).stile, StileRiga::Componi(100, false, false));
}

TEST(IndiceChiavi, ColonneTotali)
{
    IndiceChiavi indice(CArrotonda(2, CArrotonda::ARROT_HALF_UP));
    // Takes the rounding given to the constructor, since no other is passed.
    indice.Aggiungi(9);
    indice.AggiungiValori(3, 4, CArrotonda::ARROT_HALF_EVEN);
    // A second call for column 3 replaces its rounding: one decimal half-up remains, not four
    // half-even. The list of keys comes out in ascending order, not in the order of adding.
    indice.AggiungiValori(3, 1, CArrotonda::ARROT_HALF_UP);
    QMap<int, CArrotonda> altre;
    altre.insert(5, CArrotonda(0, CArrotonda::ARROT_HALF_EVEN));
    indice.Unisci(altre);
    EXPECT_EQ(indice.GetListaChiavi(), QList<int>({3, 5, 9}));
    EXPECT_EQ(indice.GetColonneTotali().value(3), CArrotonda(1, CArrotonda::ARROT_HALF_UP));
    EXPECT_EQ(indice.GetColonneTotali().value(9), CArrotonda(2, CArrotonda::ARROT_HALF_UP));
    indice.Rimuovi(5);
    EXPECT_EQ(indice.GetListaChiavi(), QList<int>({3, 9}));
    // Gives Svuota a condition to remove, so the last check is not met from the start.
    indice.AggiungiCondizione(3, 4);
    indice.Svuota();
    EXPECT_TRUE(indice.GetListaChiavi().isEmpty());
    EXPECT_TRUE(indice.GetCondizioni().isEmpty());
}

TEST_F(ConMessaggi, TotaliPerLivello)
{
    TipoDefCampo importo(TipoDefCampo::IMPORTO);
    importo.arrotondamento = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    tabella->AggiungiCampo(TipoColonna(QStringLiteral("L"), 1, TipoDefCampo(TipoDefCampo::NUMERO)));
    tabella->AggiungiCampo(TipoColonna(QStringLiteral("V"), kValore, importo));
    // Level and value of the eight rows; a row without a level is a detail row. The 99 on the
    // first level-2 row is there to be overwritten.
    const char *righe[][2] = {{"", "10"},
                              {"", "5.005"},
                              {"2", "99"},
                              {"", "3"},
                              {"2", ""},
                              {"1", ""},
                              {"", "-18.01"},
                              {"1", ""}};
    // The rows have to exist before their cells can be set by index.
    tabella->InserisciRigheVuote(0, 8);
    for (int r = 0; r < 8; ++r) {
        tabella->GetRigaList(1).CampoDatiSet(r, 1, S(righe[r][0]));
        tabella->GetRigaList(1).CampoDatiSet(r, kValore, S(righe[r][1]));
    }
    // This index has no rounding of its own; the two decimals come from the definition of the
    // column.
    IndiceChiavi indice;
    indice.Aggiungi(kValore);
    ASSERT_TRUE(RicalcoloTabella::TotaliPerLivello(indice, tabella, 1));
    // A level-2 row totals the details since the previous total: 10 + 5.005 = 15.005 gives 15.01,
    // then 3 gives 3.00. The level-1 row takes in both, 18.01. After it the sum starts again, so
    // the second level-1 row holds -18.01 and not 0.
    EXPECT_EQ(Colonna(tabella->GetRighe(), kValore),
              QStringList({"10", "5.005", "15.01", "3", "3.00", "18.01", "-18.01", "-18.01"}));
    const std::vector<MsgItem> messaggi = Messaggi();
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_EQ(messaggi[0].testo, AppMsg(AppMsg::PIUDIUNLIVELLOUNO).GetTextProgramma());
    // The second level-1 row is reported by its index, but the pass still succeeds and fills in
    // its total.
    EXPECT_EQ(messaggi[0].riga, 7);
    EXPECT_FALSE(RicalcoloTabella::TotaliPerLivello(indice, nullptr, 1));
}

TEST_F(ConMessaggi, TotaliPerLivelloConIlModoDelDocumento)
{
    // One decimal from the column, half-even from the document: 2.25 gives 2.2.
    documento.GetParametri().arrotonda = CArrotonda(4, CArrotonda::ARROT_HALF_EVEN);
    TipoDefCampo importo(TipoDefCampo::IMPORTO);
    // Half-up would turn the sum 1.2 + 1.05 = 2.25 into 2.3, so the result shows which of the two
    // modes was used.
    importo.arrotondamento = CArrotonda(1, CArrotonda::ARROT_HALF_UP);
    tabella->AggiungiCampo(TipoColonna(QStringLiteral("L"), 1, TipoDefCampo(TipoDefCampo::NUMERO)));
    tabella->AggiungiCampo(TipoColonna(QStringLiteral("V"), kValore, importo));
    tabella->InserisciRigheVuote(0, 3);
    tabella->GetRigaList(1).CampoDatiSet(0, kValore, QStringLiteral("1.2"));
    tabella->GetRigaList(1).CampoDatiSet(1, kValore, QStringLiteral("1.05"));
    tabella->GetRigaList(1).CampoDatiSet(2, 1, QStringLiteral("1"));
    IndiceChiavi indice;
    indice.Aggiungi(kValore);
    ASSERT_TRUE(RicalcoloTabella::TotaliPerLivello(indice, tabella, 1));
    EXPECT_EQ(tabella->GetRighe().At(2).CampoDatiGetString(kValore), QStringLiteral("2.2"));
}

TEST_F(ConMessaggi, RicalcolaDataUnitSullaListaDellaTabella)
{
    IndiceChiavi indice = Indice();
    indice.segnalaGruppiMancanti = true;
    tabella->InserisciRigheVuote(0, 3);
    const char *righe[][3] = {{"", "G", "10"}, {"", "X", "4"}, {"G", "", ""}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            tabella->GetRigaList(1).CampoDatiSet(r, kGruppo + c, S(righe[r][c]));
    }
    // Works directly on the rows of the table, so the totals are read back from it. The 4 goes to
    // the missing group X: it is added nowhere, and its row, index 1, is reported.
    RicalcoloTabella::RicalcolaDataUnit(indice, tabella);
    EXPECT_EQ(Colonna(tabella->GetRighe(), kValore), QStringList({"10", "4", "10.00"}));
    const std::vector<MsgItem> messaggi = Messaggi();
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_EQ(messaggi[0].dataUnit, tabella);
    EXPECT_EQ(messaggi[0].riga, 1);
    // A null table must simply be accepted.
    RicalcoloTabella::RicalcolaDataUnit(indice, nullptr);
}

} // namespace
