/*
 * Exercises the year change of a double-entry document, from the parameter record to the finished
 * new file. Parameter tests write a record to a field container or to the document settings and
 * read it back. Tests on CreaNuovoAnno start from a shared two-currency document, recalculated
 * first because the carried figures come from its closing balances, and then read accounts, rates,
 * settings and messages of the returned document. Tests on RiprendiSaldi pair an old and a new
 * document and compare cells before and after. Case tables feed the parameterised suites, so a
 * further carry rule is one more entry there.
 */
#include "base/document/controllopassword.h"
#include "base/document/korcartella.h"
#include "base/document/listapreferiti.h"
#include "base/document/storiaundo.h"
#include "base/services/msgmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/doppiaba/cd_riportasaldi_parametri.h"
#include "korapp/doppiaba/cd_riprendicassa_parametri.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/carrotonda.h"
#include "system/contcampo.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/korapp/doppiaba/docduedivise.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using journaltest::AmbienteFile;
using journaltest::Colonna;
using journaltest::DocDoppia;
using journaltest::Riga;
using S = StoricoCambi;

constexpr int CONTI = ContBase::ID_TAB_CONTI;
constexpr int MOV = ContBase::ID_TAB_MOVIMENTI;
constexpr int CAMBI = ContBase::ID_TAB_CAMBI;

QString U(const char *testo)
{
    return QString::fromUtf8(testo);
}

// The field of the account's row; "<none>" without the account.
QString CampoConto(const KorCartella *cartella, const char *conto, int ncd)
{
    // Columns read through ncd in these tests: 1024 is the opening balance, 1051 the opening in
    // the account's own currency and 1037 the prior year. Column 1011 holds the account number and
    // is the search key, so the first row with that number wins.
    const RigaList &righe = cartella->GetDataUnit(CONTI)->GetRighe();
    for (int i = 0; i < righe.Count(); ++i)
        if (righe.At(i).CampoDatiGetRef(1011) == U(conto))
            return righe.At(i).CampoDatiGetString(ncd);
    // An empty cell comes back as an empty string, so this marker keeps a missing account apart
    // from an account without a value.
    return U("<none>");
}

// A file that cannot be opened gives an empty array, the same as an empty file, so callers assert
// that the save succeeded before they compare contents.
QByteArray Contenuto(const QString &percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// --- Parameter records ---

TEST(CD_RiportaSaldi_Parametri, stored_fields_and_defaults)
{
    CD_RiportaSaldi_Parametri p;
    // The defaults decide what an untouched record carries: balance sheet accounts, off-balance
    // accounts and cost centres of group 3, but not profit and loss or cost centres of groups 1
    // and 2.
    EXPECT_EQ(p.ripartisciUtile, 1);
    EXPECT_TRUE(p.riportaBilancio);
    EXPECT_FALSE(p.riportaContoEconomico);
    EXPECT_TRUE(p.riportaFuoriBilancio);
    EXPECT_FALSE(p.riportaCC1);
    EXPECT_FALSE(p.riportaCC2);
    EXPECT_TRUE(p.riportaCC3);

    // Slot 1 of the allocation stays empty on purpose of the check: slots 0 and 2 must keep their
    // own ids instead of closing the gap.
    p.lastPage = 2;
    p.contiRipartizione[0] = U("2970");
    p.importiRipartizione[0] = U("-1200.00");
    p.contiRipartizione[2] = U("2980");
    p.importiRipartizione[2] = U("5");
    p.utileDaRipartire = U("-1195.00");
    p.riportaBilancio = false;
    p.riportaCC1 = true;
    ContCampo campi;
    // The second argument is a base added to the ids. With 10, lastPage lands on 10 + 1 = 11.
    // Allocation slot i takes base + 1100 + 10 * i for the account and the next id for the amount,
    // so slot 2 gives 1130 and 1131.
    p.ScriviInContCampo(campi, 10);
    EXPECT_EQ(campi.GetValore(11), U("2"));
    EXPECT_EQ(campi.GetValore(1110), U("2970"));
    EXPECT_EQ(campi.GetValore(1111), U("-1200.00"));
    EXPECT_EQ(campi.GetValore(1130), U("2980"));
    EXPECT_EQ(campi.GetValore(1131), U("5"));
    EXPECT_EQ(campi.GetValore(1011), U("-1195.00"));
    EXPECT_FALSE(campi.HasValore(1012)) << "false is no entry";
    EXPECT_EQ(campi.GetValore(1014), U("1"));
    EXPECT_EQ(campi.GetValore(1015), U("1"));
    EXPECT_EQ(campi.GetValore(1017), U("1"));
    // Nine entries: the page, two account and amount pairs, the total and the three flags that are
    // true. The empty slot, the false flags and ripartisciUtile add none.
    EXPECT_EQ(campi.Count(), 9);

    CD_RiportaSaldi_Parametri letto;
    // Set away from its default of 1, so a read that touched this field would show.
    letto.ripartisciUtile = 0;
    letto.LeggiDaContCampo(campi, 10);
    EXPECT_EQ(letto.ripartisciUtile, 0) << "not stored";
    // IsDiverso compares ripartisciUtile, which is not stored, so the expected record is a copy of
    // p with that one field brought to the value the reader was given.
    EXPECT_FALSE(letto.IsDiverso([&] {
        CD_RiportaSaldi_Parametri atteso = p;
        atteso.ripartisciUtile = 0;
        return atteso;
    }()));
    EXPECT_EQ(letto.lastPage, 2);
    EXPECT_EQ(letto.importiRipartizione[2], U("5"));
    EXPECT_EQ(letto.utileDaRipartire, U("-1195.00"));
    EXPECT_TRUE(letto.riportaCC3);
}

TEST(CD_RiportaSaldi_Parametri, document_settings_round_trip)
{
    DocDoppia doc;
    // The bare test document gets a settings table first; the named parameter records are written
    // to and read from the document's settings.
    doc.cartella->SetTabellaImpostazioni(
        contbasetest::AggiungiTabella(doc.cartella.get(), KorCartella::IdTabellaSyskey));
    CD_RiportaSaldi_Parametri p;
    p.contiRipartizione[1] = U("2970");
    p.riportaContoEconomico = true;
    ASSERT_TRUE(p.ScriviInDocumento(doc.cartella.get(), U("CONTA"), U("RIPORTASALDI")));
    CD_RiportaSaldi_Parametri letto;
    ASSERT_TRUE(letto.LeggiDaDocumento(doc.cartella.get(), U("CONTA"), U("RIPORTASALDI")));
    EXPECT_FALSE(letto.IsDiverso(p));
    EXPECT_TRUE(letto.riportaContoEconomico);
    // Nothing was written under this second name. The flag is moved off its default of true, so a
    // failed read that reset the record to defaults would be noticed.
    CD_RiportaSaldi_Parametri nessuno;
    nessuno.riportaBilancio = false;
    EXPECT_FALSE(nessuno.LeggiDaDocumento(doc.cartella.get(), U("CONTA"), U("RIPRENDISALDI")));
    EXPECT_FALSE(nessuno.riportaBilancio) << "nothing stored leaves the record";
}

// One changed field and whether IsDiverso must report it. The function edits a default record, and
// an empty function body stands for two equal records.
struct CasoDiverso
{
    const char *nome;
    std::function<void(CD_RiportaSaldi_Parametri &)> cambia;
    bool diverso;
};

class RiportaSaldiDiverso : public ::testing::TestWithParam<CasoDiverso>
{};

TEST_P(RiportaSaldiDiverso, compares_what_the_user_chooses)
{
    CD_RiportaSaldi_Parametri a;
    CD_RiportaSaldi_Parametri b;
    // Only b is changed. Comparing in both directions makes sure the result does not depend on
    // which record is asked.
    GetParam().cambia(b);
    EXPECT_EQ(a.IsDiverso(b), GetParam().diverso);
    EXPECT_EQ(b.IsDiverso(a), GetParam().diverso);
}

// Allocation accounts and the carry choices count as a difference, while amounts, the total and
// riportaCC3 do not. A change to IsDiverso that adds one of these ignored fields must also turn
// its expected value here.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    RiportaSaldiDiverso,
    ::testing::Values(
        CasoDiverso{"same", [](CD_RiportaSaldi_Parametri &) {}, false},
        CasoDiverso{
            "allocation", [](CD_RiportaSaldi_Parametri &p) { p.ripartisciUtile = 0; }, true},
        CasoDiverso{
            "balance_sheet", [](CD_RiportaSaldi_Parametri &p) { p.riportaBilancio = false; }, true},
        CasoDiverso{
            "cost_centre_2", [](CD_RiportaSaldi_Parametri &p) { p.riportaCC2 = true; }, true},
        CasoDiverso{
            "cost_centre_3", [](CD_RiportaSaldi_Parametri &p) { p.riportaCC3 = false; }, false},
        CasoDiverso{"third_account",
                    [](CD_RiportaSaldi_Parametri &p) { p.contiRipartizione[2] = U("2970"); },
                    true},
        CasoDiverso{"amount",
                    [](CD_RiportaSaldi_Parametri &p) { p.importiRipartizione[0] = U("5"); },
                    false},
        CasoDiverso{
            "total", [](CD_RiportaSaldi_Parametri &p) { p.utileDaRipartire = U("5"); }, false}),
    korvel::NomiCasi(&CasoDiverso::nome));

TEST(CD_RiprendiCassa_Parametri, stores_only_the_dialog_choices)
{
    CD_RiprendiCassa_Parametri p;
    EXPECT_TRUE(p.registrazionePerConto);
    EXPECT_EQ(p.raggruppamento, 1);
    p.lastPage = 1;
    // The proposed dates, the following document number, the additional text and riservato are
    // filled too, so the count below proves that they are left out of the container.
    p.csDataInizioProposta = U("20260101");
    p.csDataFineProposta = U("20261231");
    p.csDataInizio = U("20260201");
    p.csDataFine = U("20260228");
    p.csContoDestinazione = U("1000");
    p.csNumeroDocIniziale = U("7");
    p.csNumeroDocSuccessivo = U("8");
    p.csTestoAggiuntivo = U("x");
    p.riservato = 4;
    p.registrazionePerConto = false;
    p.raggruppamento = 0;
    ContCampo campi;
    // With base 0 the ids are the plain ones: the page is 1 and the first stored choice is 1001.
    p.ScriviInContCampo(campi, 0);
    EXPECT_EQ(campi.GetValore(1), U("1"));
    EXPECT_EQ(campi.GetValore(1001), U("20260201"));
    EXPECT_EQ(campi.GetValore(1002), U("20260228"));
    EXPECT_EQ(campi.GetValore(1003), U("1000"));
    EXPECT_EQ(campi.GetValore(1004), U("7"));
    EXPECT_EQ(campi.Count(), 5) << "false flag and grouping 0 are no entry";

    CD_RiprendiCassa_Parametri letto;
    // A field outside the stored set must survive the read, so it gets a recognisable value
    // beforehand.
    letto.csDataInizioProposta = U("keep");
    letto.LeggiDaContCampo(campi, 0);
    EXPECT_EQ(letto.csDataInizio, U("20260201"));
    EXPECT_EQ(letto.csNumeroDocIniziale, U("7"));
    // Both fields default to a non-zero value, yet read back as false and 0. Inside a stored
    // record a missing entry therefore means false or zero, not "keep the default"; without this a
    // choice switched off would come back on.
    EXPECT_FALSE(letto.registrazionePerConto);
    EXPECT_EQ(letto.raggruppamento, 0);
    EXPECT_EQ(letto.csDataInizioProposta, U("keep"));
    EXPECT_EQ(letto.csNumeroDocSuccessivo, QString());
}

// --- CreaNuovoAnno on the two-currency document ---

struct NuovoAnno : ::testing::Test
{
    // The recalculation fills the closing balances that the new year is built from. The message
    // list is emptied afterwards, so the tests see only what the year change itself reports.
    void SetUp() override
    {
        precedente = contdoppiatest::CreaDocDueDivise();
        app = qobject_cast<ContDoppia *>(precedente->GetApplicazione());
        app->Ricalcola();
        ambiente.msgMgr.ClearList(nullptr, true);
    }
    ContDoppia *Crea(CD_RiportaSaldi_Parametri &p)
    {
        ContDoppia *nuovo = app->CreaNuovoAnno(p);
        return nuovo;
    }
    // Texts and extra texts ("text|extra").
    QStringList Messaggi() const
    {
        QStringList testi;
        for (const qulonglong id : ambiente.msgMgr.GetListaMessaggi()) {
            const MsgItem msg = ambiente.msgMgr.GetMessaggio(id);
            // Joining text and extra with a bar lets a test pin both at once, such as a warning
            // together with its amount.
            testi << (msg.testoExtra.isEmpty() ? msg.testo : msg.testo + U("|") + msg.testoExtra);
        }
        return testi;
    }
    bool HaMessaggio(const QString &inizio) const
    {
        // Matches the beginning only, so a search without the extra text finds the message
        // whatever amount or account follows the bar.
        for (const QString &m : Messaggi())
            if (m.startsWith(inizio))
                return true;
        return false;
    }

    // Members are destroyed in reverse order, so ambiente, with its message manager, must stay
    // declared before the document to outlive it. The app pointer is borrowed from precedente and
    // is valid only as long as that document.
    AmbienteFile ambiente;
    std::unique_ptr<KorCartella> precedente;
    ContDoppia *app = nullptr;
};

TEST_F(NuovoAnno, checks_before_the_new_year)
{
    // Account 1010 holds 1400.00 in its currency. At the rate of 1.20 that is 1680.00, against
    // 1575.00 in the books, so a difference of 105.00 is still open.
    EXPECT_TRUE(app->Verifica_CiSonoDifferenzeCambio());
    EXPECT_FALSE(app->Verifica_CiSonoSbilanci());
}

TEST_F(NuovoAnno, defaults_carry_the_balance_sheet_and_warn_of_the_unallocated_profit)
{
    const QString verificatore = ControlloPassword::Crea(U("secret"));
    precedente->GetParametri().SetPasswordControllo(verificatore);
    // Saving gives the old document a file name, which the new year must record as its
    // previous-year file.
    ASSERT_TRUE(ambiente.Salva(precedente.get(), U("2026.ac2")));
    CD_RiportaSaldi_Parametri p;
    ContDoppia *nuovo = Crea(p);
    ASSERT_NE(nuovo, nullptr);
    KorCartella *c = nuovo->GetCartella();
    ASSERT_NE(c, precedente.get());
    EXPECT_EQ(nuovo->datiBaseConta.nomeFileAnnoPrecedente, precedente->GetNomeFile());
    EXPECT_TRUE(nuovo->datiBaseConta.nomeFileAnnoPrecedente.endsWith(U("2026.ac2")));

    const RigaList &movimenti = c->GetDataUnit(MOV)->GetRighe();
    ASSERT_EQ(movimenti.Count(), 1);
    EXPECT_TRUE(movimenti.At(0).IsVuota());
    // Balance sheet accounts open with their closing balances: 1010 carries 1400.00 in its own
    // currency, and 1400.00 * 1.20 = 1680.00 as opening in base currency.
    EXPECT_EQ(CampoConto(c, "1000", 1051), U("1750.00"));
    EXPECT_EQ(CampoConto(c, "1000", 1024), U("1750.00"));
    EXPECT_EQ(CampoConto(c, "1010", 1051), U("1400.00"));
    EXPECT_EQ(CampoConto(c, "1010", 1024), U("1680.00"));
    EXPECT_EQ(CampoConto(c, "2000", 1051), U("-3100.00"));
    EXPECT_EQ(CampoConto(c, "3000", 1024), QString()) << "profit and loss not carried";
    // The prior-year column is filled for profit and loss accounts as well, even though their
    // opening stays empty. It shows the booked balance, hence 1575.00 for 1010 and not the
    // converted 1680.00.
    EXPECT_EQ(CampoConto(c, "1000", 1037), U("1750.00"));
    EXPECT_EQ(CampoConto(c, "1010", 1037), U("1575.00"));
    EXPECT_EQ(CampoConto(c, "3000", 1037), U("375.00"));
    EXPECT_EQ(CampoConto(c, "4000", 1037), U("-600.00"));
    EXPECT_EQ(CampoConto(c, "1000", 1026), QString());
    // The closing rate becomes the opening rate of the new year, written with twelve decimals; the
    // other row has none.
    EXPECT_EQ(Colonna(c->GetDataUnit(CAMBI)->GetRighe(), S::CD_CAMBI_APER),
              (QStringList{"", "1.200000000000"}));

    // The openings do not add up to zero: 1750.00 + 1680.00 - 3100.00 = 330.00. That is the profit
    // of 600.00 - 375.00 = 225.00 plus the exchange difference of 105.00.
    EXPECT_TRUE(HaMessaggio(U("Warning: profit/loss not yet assigned|330.00")))
        << Messaggi().join(U("\n")).toStdString();
    EXPECT_EQ(nuovo->datiBaseConta.dataInizio, U("20270101"));
    EXPECT_EQ(nuovo->datiBaseConta.dataFine, U("20271231"));
    EXPECT_EQ(nuovo->datiBaseConta.divisaBase, U("EUR"));
    EXPECT_TRUE(nuovo->datiBaseConta.riprendiDesMovAnnoPrec);
    EXPECT_EQ(c->GetParametri().GetPasswordControllo(), verificatore);
    // CreaNuovoAnno leaves the parameters used in the new document under this name. The flag
    // starts false, so the equality below holds only if the read really sets it.
    CD_RiportaSaldi_Parametri scritto;
    scritto.riportaBilancio = false;
    ASSERT_TRUE(scritto.LeggiDaDocumento(c, U("CONTA"), U("RIPRENDISALDI")));
    EXPECT_FALSE(scritto.IsDiverso(p));
    // The closed year keeps its data.
    EXPECT_EQ(precedente->GetDataUnit(MOV)->GetNumeroRighe(), 4);
    EXPECT_EQ(app->datiBaseConta.dataFine, U("20261231"));

    // Saved, reopened and recalculated, every cell is the same.
    const QStringList prima = contcassatest::Celle(c, {CONTI, MOV, CAMBI});
    ASSERT_TRUE(ambiente.Salva(c, U("2027.ac2")));
    KorCartella *letto = ambiente.Apri(U("2027.ac2"));
    ASSERT_NE(letto, nullptr);
    EXPECT_EQ(contcassatest::Celle(letto, {CONTI, MOV, CAMBI}), prima);
    AmbienteFile::App(letto)->Ricalcola();
    EXPECT_EQ(contcassatest::Celle(letto, {CONTI, MOV, CAMBI}), prima);
}

// Allocating -330.00 to account 2000 gives -3100.00 - 330.00 = -3430.00, and the openings then
// cancel out: 1750.00 + 1680.00 - 3430.00 = 0. The -1.00 meant for account 9999 must not enter
// that sum.
TEST_F(NuovoAnno, allocated_profit_leaves_no_warning)
{
    CD_RiportaSaldi_Parametri p;
    p.contiRipartizione[0] = U("2000");
    p.importiRipartizione[0] = U("-330.00");
    p.contiRipartizione[1] = U("9999");
    p.importiRipartizione[1] = U("-1.00");
    ContDoppia *nuovo = Crea(p);
    ASSERT_NE(nuovo, nullptr);
    EXPECT_EQ(CampoConto(nuovo->GetCartella(), "2000", 1051), U("-3430.00"));
    EXPECT_FALSE(HaMessaggio(U("Warning: profit/loss not yet assigned")));
    EXPECT_FALSE(HaMessaggio(U("There is a difference in the opening balances due to rounding")));
    EXPECT_TRUE(nuovo->datiBaseConta.differenzaSaldiIniziali.IsZero());
}

// Dated rate rows belong to the closed year, so only the undated 1.20 row moves on. The
// compatibility rounding mode is replaced by plain half-even in the new document, while the old
// one keeps its mode and thus its figures.
TEST_F(NuovoAnno, historical_rates_and_compatibility_rounding_do_not_reach_the_new_year)
{
    contbasetest::Aggiungi(precedente.get(),
                           CAMBI,
                           contbasetest::Riga({{S::CD_CAMBI_ID_SIGLA_DIVISA, "GBP"},
                                               {S::CD_CAMBI_DIVISARIF, "EUR"},
                                               {S::CD_CAMBI_MOLT, "-1"},
                                               {S::CD_CAMBI_CAMBIO, "1.15"},
                                               {S::CD_CAMBI_DATA, "20260601"}}));
    precedente->GetParametri().arrotonda =
        CArrotonda(2, CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4);
    CD_RiportaSaldi_Parametri p;
    ContDoppia *nuovo = Crea(p);
    ASSERT_NE(nuovo, nullptr);
    KorCartella *c = nuovo->GetCartella();
    EXPECT_EQ(Colonna(c->GetDataUnit(CAMBI)->GetRighe(), S::CD_CAMBI_CAMBIO),
              (QStringList{"", "1.20"}));
    EXPECT_EQ(c->GetParametri().arrotonda.GetMode(), int(CArrotonda::ARROT_HALF_EVEN));
    EXPECT_EQ(precedente->GetParametri().arrotonda.GetMode(),
              int(CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4));
}

TEST_F(NuovoAnno, year_of_the_enhanced_balance_sheets_moves_on)
{
    // The sample mixes texts that must change with ones that must not: a year that appears twice
    // in a heading, an earlier year, and a font name that happens to contain the closing year.
    const char *semplice =
        "<ReportBilancioOpzioni><csIntestazione1>Balance sheet 2026 (2026)"
        "</csIntestazione1><csInt_CurrentCE>2026</csInt_CurrentCE>"
        "<csInt_PrecCE>2025</csInt_PrecCE><csFontName>Sans 2026</csFontName>"
        "<periodo><DatiSelezionaPeriodo><periodoSpecificato>1</periodoSpecificato>"
        "</DatiSelezionaPeriodo></periodo></ReportBilancioOpzioni>";
    const char *gruppi = "<ReportBilancioPerGruppi_Parametri><csIntestazione4Periodo>Q 2026"
                         "</csIntestazione4Periodo><csInt_CurrentCE>2026</csInt_CurrentCE>"
                         "</ReportBilancioPerGruppi_Parametri>";
    // Both report lists get an entry with the same name, "Mine", stored under their own id,
    // because the set of texts to update differs between the two reports.
    for (const auto &voce : {std::make_pair("ReportEnhancedSemplice", semplice),
                             std::make_pair("ReportEnhancedGruppiJC", gruppi)}) {
        QDomDocument doc;
        ASSERT_TRUE(doc.setContent(QByteArray(voce.second)));
        ListaPreferiti lista;
        lista.SalvaXml(U("Mine"), doc.documentElement());
        lista.ScriviInCartella(precedente.get(), U(voce.first));
    }
    CD_RiportaSaldi_Parametri p;
    ContDoppia *nuovo = Crea(p);
    ASSERT_NE(nuovo, nullptr);
    const auto record = [&](const char *id) {
        // The static list outlives the call, so the returned element does not belong to a
        // destroyed local list. The next call loads into that same list, so finish with one
        // element before asking for another.
        static ListaPreferiti lista;
        lista.LeggiXml(ListaPreferiti::LeggiTestoCartella(nuovo->GetCartella(), U(id)));
        return lista.GetParametri(U("Mine")).toElement();
    };
    const QDomElement s = record("ReportEnhancedSemplice");
    // Only the first occurrence of the closing year is raised, so the 2026 in brackets stays. The
    // next lines show that 2025 is left alone and that the font name is not treated as a text.
    EXPECT_EQ(s.firstChildElement(U("csIntestazione1")).text(), U("Balance sheet 2027 (2026)"));
    EXPECT_EQ(s.firstChildElement(U("csInt_CurrentCE")).text(), U("2027"));
    EXPECT_EQ(s.firstChildElement(U("csInt_PrecCE")).text(), U("2025"));
    EXPECT_EQ(s.firstChildElement(U("csFontName")).text(), U("Sans 2026"));
    DatiSelezionaPeriodo periodo;
    periodo.LeggiXml(s.firstChildElement(U("periodo")));
    // A specified period would still point into the closed year, so the flag is switched off in
    // the new document.
    EXPECT_FALSE(periodo.periodoSpecificato);
    const QDomElement g = record("ReportEnhancedGruppiJC");
    EXPECT_EQ(g.firstChildElement(U("csIntestazione4Periodo")).text(), U("Q 2027"));
    EXPECT_EQ(g.firstChildElement(U("csInt_CurrentCE")).text(), U("2026"))
        << "not one of the texts of the balance by groups";
}

TEST(ContDoppiaAggiornaNuovoAnno, without_a_closing_date_the_texts_stay)
{
    DocDoppia doc;
    doc.cartella->SetTabellaImpostazioni(
        contbasetest::AggiungiTabella(doc.cartella.get(), KorCartella::IdTabellaSyskey));
    // Without a closing date there is no year to look for. Treating the empty date as year 0 would
    // turn "Year 0 of 10" into "Year 1 of 10", so AggiornaNuovoAnno must leave the texts alone.
    doc.app->datiBaseConta.dataFine.clear();
    QDomDocument xml;
    ASSERT_TRUE(xml.setContent(
        QByteArray("<ReportBilancioOpzioni><csIntestazione1>Year 0 of 10</csIntestazione1>"
                   "</ReportBilancioOpzioni>")));
    ListaPreferiti lista;
    lista.SalvaXml(U("Mine"), xml.documentElement());
    lista.ScriviInCartella(doc.cartella.get(), U("ReportEnhancedSemplice"));
    doc.app->AggiornaNuovoAnno();
    ListaPreferiti dopo(doc.cartella.get(), U("ReportEnhancedSemplice"));
    EXPECT_EQ(dopo.GetParametri(U("Mine")).firstChildElement(U("csIntestazione1")).text(),
              U("Year 0 of 10"));
}

// --- RiprendiSaldi on two single-currency documents ---

struct CasoSaldo
{
    const char *nome;
    const char *conto;
    const char *classe;
    const char *saldo;
    // May be null, which makes an empty function; the test checks it before the call, and the
    // default parameters then apply apart from the allocation.
    std::function<void(CD_RiportaSaldi_Parametri &)> imposta;
    const char *apertura;   // Opening in the new year
    const char *precedente; // Prior in the new year
};

class RiprendiSaldiCasi : public ::testing::TestWithParam<CasoSaldo>
{};

TEST_P(RiprendiSaldiCasi, carries_by_class_and_cost_centre)
{
    const CasoSaldo &c = GetParam();
    contdoppiatest::StrumentiProva strumenti;
    DocDoppia vecchio;
    DocDoppia nuovo;
    // The closing balance in 1025 is written directly and no recalculation follows, so the case
    // depends on the carry-over alone.
    vecchio.Aggiungi(CONTI, {{1011, c.conto}, {1013, c.classe}, {1025, c.saldo}, {1035, "70.00"}});
    // The new account starts with an opening of 1.00 and a prior of 9.00. Both must be replaced,
    // and an account that is not carried must end with an empty opening, not with the old 1.00.
    nuovo.Aggiungi(CONTI, {{1011, c.conto}, {1013, c.classe}, {1024, "1.00"}, {1037, "9.00"}});
    CD_RiportaSaldi_Parametri p;
    // Allocation is switched off so that it cannot alter the openings; the allocation case turns
    // it on again through imposta.
    p.ripartisciUtile = 0;
    if (c.imposta)
        c.imposta(p);
    nuovo.app->RiprendiSaldi(vecchio.app, p);
    EXPECT_EQ(CampoConto(nuovo.cartella.get(), c.conto, 1024), U(c.apertura));
    EXPECT_EQ(CampoConto(nuovo.cartella.get(), c.conto, 1037), U(c.precedente));
    // Holds in all cases: the 70.00 from column 1035 of the old year arrives in 1039 whatever the
    // class or the flags.
    EXPECT_EQ(CampoConto(nuovo.cartella.get(), c.conto, 1039), U("70.00"));
}

// Classes 1 and 2 follow riportaBilancio, 3 and 4 riportaContoEconomico and 9
// riportaFuoriBilancio. Cost centres have no class and go by the first character of the account: a
// full stop for riportaCC1, a comma for riportaCC2, a semicolon for riportaCC3. The prior column
// ignores these flags.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    RiprendiSaldiCasi,
    ::testing::Values(
        CasoSaldo{"liabilities", "2000", "2", "-500.00", nullptr, "-500.00", "-500.00"},
        CasoSaldo{"expenses", "3000", "3", "200.00", nullptr, "", "200.00"},
        CasoSaldo{"income_with_statement",
                  "4000",
                  "4",
                  "-300.00",
                  [](CD_RiportaSaldi_Parametri &p) { p.riportaContoEconomico = true; },
                  "-300.00",
                  "-300.00"},
        CasoSaldo{"off_balance", "9100", "9", "10.00", nullptr, "10.00", "10.00"},
        CasoSaldo{"off_balance_off",
                  "9100",
                  "9",
                  "10.00",
                  [](CD_RiportaSaldi_Parametri &p) { p.riportaFuoriBilancio = false; },
                  "",
                  "10.00"},
        CasoSaldo{"balance_sheet_off",
                  "1000",
                  "1",
                  "100.00",
                  [](CD_RiportaSaldi_Parametri &p) { p.riportaBilancio = false; },
                  "",
                  "100.00"},
        CasoSaldo{"cost_centre_3", ";A", "", "50.00", nullptr, "50.00", "50.00"},
        CasoSaldo{"cost_centre_1", ".A", "", "50.00", nullptr, "", "50.00"},
        CasoSaldo{"cost_centre_2", ",A", "", "50.00", nullptr, "", "50.00"},
        CasoSaldo{"cost_centre_1_on",
                  ".A",
                  "",
                  "50.00",
                  [](CD_RiportaSaldi_Parametri &p) { p.riportaCC1 = true; },
                  "50.00",
                  "50.00"},
        CasoSaldo{"allocation",
                  "2970",
                  "2",
                  "-300.00",
                  [](CD_RiportaSaldi_Parametri &p) {
                      // The allocated amount is added to the carried balance: -300.00 - 1200 =
                      // -1500.00. The prior column keeps the -300.00 that was really booked.
                      p.ripartisciUtile = 1;
                      p.contiRipartizione[0] = U("2970");
                      p.importiRipartizione[0] = U("-1200");
                  },
                  "-1500.00",
                  "-300.00"}),
    korvel::NomiCasi(&CasoSaldo::nome));

TEST(RiprendiSaldi, missing_account_is_reported_and_the_others_are_taken)
{
    contdoppiatest::StrumentiProva strumenti;
    DocDoppia vecchio;
    DocDoppia nuovo;
    vecchio.Aggiungi(CONTI, {{1011, "1111"}, {1013, "1"}, {1025, "5.00"}});
    vecchio.Aggiungi(CONTI, {{1011, "1000"}, {1013, "1"}, {1025, "8.00"}});
    // Also absent from the new document but without a balance, so it must not be reported; only
    // 1111 with its 5.00 is.
    vecchio.Aggiungi(CONTI, {{1011, "1020"}, {1013, "1"}});
    nuovo.Aggiungi(CONTI, {{1011, "1000"}, {1013, "1"}});
    CD_RiportaSaldi_Parametri p;
    nuovo.app->RiprendiSaldi(vecchio.app, p);
    EXPECT_EQ(CampoConto(nuovo.cartella.get(), "1000", 1024), U("8.00"));
    EXPECT_EQ(strumenti.Messaggi().filter(U("Account not found")),
              (QStringList{"Account not found|1111"}));
    // A null previous application is accepted and leaves the openings as they are.
    nuovo.app->RiprendiSaldi(nullptr, p);
    EXPECT_EQ(CampoConto(nuovo.cartella.get(), "1000", 1024), U("8.00"));
}

TEST(RiprendiSaldi, multi_currency_and_plain_documents_cannot_be_linked)
{
    contdoppiatest::StrumentiProva strumenti;
    auto dueDivise = contdoppiatest::CreaDocDueDivise();
    auto *conDivise = qobject_cast<ContDoppia *>(dueDivise->GetApplicazione());
    conDivise->Ricalcola();
    DocDoppia semplice;
    semplice.Aggiungi(CONTI, {{1011, "1000"}, {1013, "1"}, {1024, "3.00"}});
    const QStringList primaSemplice = contcassatest::Celle(semplice.cartella.get(), {CONTI});
    const QStringList primaDivise = contcassatest::Celle(dueDivise.get(), {CONTI, CAMBI});
    CD_RiportaSaldi_Parametri p;
    // The carry-over is tried in both directions. It must stop before it writes anything, and each
    // attempt adds the same single message.
    semplice.app->RiprendiSaldi(conDivise, p);
    conDivise->RiprendiSaldi(semplice.app, p);
    EXPECT_EQ(contcassatest::Celle(semplice.cartella.get(), {CONTI}), primaSemplice);
    EXPECT_EQ(contcassatest::Celle(dueDivise.get(), {CONTI, CAMBI}), primaDivise);
    const QString testo =
        U("Accounting file not of multi-currency type: cannot recover opening balances");
    EXPECT_EQ(strumenti.Messaggi(), (QStringList{testo, testo}));
}

// The new year's document is altered in its GBP multiplier or in the currency of account 1010,
// while the old one stays as created.
struct CasoDivisa
{
    const char *nome;
    const char *moltiplicatore; // of the new year's GBP rate
    const char *divisa1010;     // currency of account 1010 in the new year
    const char *aperturaCambio; // RateOpening afterwards
    const char *messaggio;      // expected message start, "" for none
    const char *apertura1010;   // OpeningCurrency of 1010 afterwards
};

class RiprendiSaldiDivise : public ::testing::TestWithParam<CasoDivisa>
{};

TEST_P(RiprendiSaldiDivise, rates_and_currencies_must_match)
{
    const CasoDivisa &c = GetParam();
    contdoppiatest::StrumentiProva strumenti;
    auto vecchio = contdoppiatest::CreaDocDueDivise();
    auto nuovo = contdoppiatest::CreaDocDueDivise();
    auto *appVecchio = qobject_cast<ContDoppia *>(vecchio->GetApplicazione());
    auto *appNuovo = qobject_cast<ContDoppia *>(nuovo->GetApplicazione());
    appVecchio->Ricalcola();
    // This reference and rigaCambio are used again after the recalculation and the carry-over, so
    // the test relies on the rate rows keeping their positions.
    RigaList &cambi = nuovo->GetDataUnit(CAMBI)->GetRigaList(RigaList::IdListaBase);
    int rigaCambio = -1;
    ASSERT_TRUE(cambi.TrovaRiga(S::CD_CAMBI_ID_SIGLA_DIVISA, U("GBP"), rigaCambio));
    cambi.At(rigaCambio).CampoDatiSetString(S::CD_CAMBI_MOLT, U(c.moltiplicatore));
    RigaList &conti = nuovo->GetDataUnit(CONTI)->GetRigaList(RigaList::IdListaBase);
    int riga1010 = -1;
    ASSERT_TRUE(conti.TrovaRiga(1011, U("1010"), riga1010));
    conti.At(riga1010).CampoDatiSetString(1050, U(c.divisa1010));
    appNuovo->Ricalcola();
    // Recalculating the altered document may add messages of its own; they are dropped so that
    // only those of RiprendiSaldi are counted.
    strumenti.messaggi.ClearList(nullptr, true);

    CD_RiportaSaldi_Parametri p;
    appNuovo->RiprendiSaldi(appVecchio, p);

    EXPECT_EQ(cambi.At(rigaCambio).CampoDatiGetString(S::CD_CAMBI_APER), U(c.aperturaCambio));
    EXPECT_EQ(CampoConto(nuovo.get(), "1010", 1051), U(c.apertura1010));
    EXPECT_EQ(CampoConto(nuovo.get(), "1000", 1051), U("1750.00")) << "other accounts are taken";
    const QStringList messaggi = strumenti.Messaggi();
    // Only this case has a message tied to a rate, so only here are the table and row of the
    // message compared with the altered GBP row.
    if (QLatin1String(c.nome) == QLatin1String("multiplier_differs")) {
        bool riga = false;
        for (const qulonglong id : strumenti.messaggi.GetListaMessaggi()) {
            const MsgItem msg = strumenti.messaggi.GetMessaggio(id);
            riga |= msg.testo.startsWith(U(c.messaggio))
                    && msg.dataUnit == nuovo->GetDataUnit(CAMBI) && msg.riga == rigaCambio;
        }
        EXPECT_TRUE(riga) << "the message names the Exchange rates row";
    }
    if (*c.messaggio) {
        EXPECT_TRUE(messaggi.filter(U(c.messaggio)).size() == 1)
            << messaggi.join(U("\n")).toStdString();
    }
}

// A mismatch blocks just the value concerned. With multiplier -100 against -1 the opening rate is
// not taken, but 1010 still receives its 1400.00. With EUR against GBP the account opens empty
// while the rate is carried.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    RiprendiSaldiDivise,
    ::testing::Values(CasoDivisa{"same", "-1", "GBP", "1.200000000000", "", "1400.00"},
                      CasoDivisa{"multiplier_differs",
                                 "-100",
                                 "GBP",
                                 "1.10",
                                 "Different exchange rate multiplier",
                                 "1400.00"},
                      CasoDivisa{"account_currency_differs",
                                 "-1",
                                 "EUR",
                                 "1.200000000000",
                                 "Account with different currencies|1010",
                                 ""}),
    korvel::NomiCasi(&CasoDivisa::nome));

TEST(RiprendiSaldi, undo_gives_back_the_saved_document)
{
    AmbienteFile ambiente;
    KorCartella *vecchio = ambiente.Nuovo();
    KorCartella *nuovo = ambiente.Nuovo();
    ASSERT_NE(vecchio, nullptr);
    ASSERT_NE(nuovo, nullptr);
    // The old year closes 1000 at 100.00 - 40.00 = 60.00 and 3000 at 40.00. These are the figures
    // expected in the new document after the carry-over.
    AmbienteFile::Aggiungi(vecchio, CONTI, {{1011, "1000"}, {1013, "1"}, {1024, "100.00"}});
    AmbienteFile::Aggiungi(vecchio, CONTI, {{1011, "3000"}, {1013, "3"}});
    AmbienteFile::Aggiungi(
        vecchio, MOV, {{1010, "20240105"}, {1350, "3000"}, {1351, "1000"}, {1352, "40.00"}});
    AmbienteFile::App(vecchio)->Ricalcola();
    AmbienteFile::Aggiungi(
        nuovo, CONTI, {{1011, "1000"}, {1013, "1"}, {1024, "7.00"}, {1037, "1.00"}});
    AmbienteFile::Aggiungi(nuovo, CONTI, {{1011, "3000"}, {1013, "3"}});
    AmbienteFile::App(nuovo)->Ricalcola();
    ASSERT_TRUE(nuovo->GetStoriaUndo()->IsAbilitato());
    ASSERT_TRUE(ambiente.Salva(nuovo, U("before.ac2")));
    // The saved bytes are kept next to the cell values, so the undo is checked on the whole file
    // and not only on the tables listed below.
    const QByteArray prima = Contenuto(ambiente.Percorso(U("before.ac2")));
    const QStringList celle = contcassatest::Celle(
        nuovo, {CONTI, MOV, ContBase::ID_TAB_TOTALI, KorCartella::IdTabellaSyskey});

    CD_RiportaSaldi_Parametri p;
    AmbienteFile::App(nuovo)->RiprendiSaldi(AmbienteFile::App(vecchio), p);
    EXPECT_EQ(CampoConto(nuovo, "1000", 1024), U("60.00"));
    EXPECT_EQ(CampoConto(nuovo, "3000", 1037), U("40.00"));
    // A single undo step must take back the entire carry-over, including anything written to the
    // settings table. A change made outside the undo history would show up in the cells or in the
    // saved file.
    ASSERT_TRUE(nuovo->GetStoriaUndo()->Annulla());
    EXPECT_EQ(contcassatest::Celle(
                  nuovo, {CONTI, MOV, ContBase::ID_TAB_TOTALI, KorCartella::IdTabellaSyskey}),
              celle);

    ASSERT_TRUE(ambiente.Salva(nuovo, U("after.ac2")));
    EXPECT_EQ(Contenuto(ambiente.Percorso(U("after.ac2"))), prima);
}

} // namespace

namespace {

// Here no file environment supplies a document manager, so the copy that the new year starts from
// cannot be made. CreaNuovoAnno must then return null and leave accounts, transactions and rates
// of the old document as they were.
TEST(ContDoppiaCreaNuovoAnno, without_a_copy_there_is_no_new_year)
{
    contdoppiatest::StrumentiProva strumenti;
    auto cartella = contdoppiatest::CreaDocDueDivise();
    auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
    app->Ricalcola();
    const QStringList prima = contcassatest::Celle(cartella.get(), {CONTI, MOV, CAMBI});
    CD_RiportaSaldi_Parametri p;
    EXPECT_EQ(app->CreaNuovoAnno(p), nullptr) << "no document manager";
    EXPECT_EQ(contcassatest::Celle(cartella.get(), {CONTI, MOV, CAMBI}), prima);
}

} // namespace
