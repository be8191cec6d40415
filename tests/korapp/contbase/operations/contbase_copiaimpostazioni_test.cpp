/*
 * Checks which settings an accounting document takes over from another one. The parameterized test
 * builds a source and a destination in memory, gives the source distinctive values through
 * PreparaSorgente, copies them at folder level, then resets the destination's base data and reads
 * it back from the settings rows. Two more tests cover a source that has nothing to offer and the
 * undo of a merge, which copies settings as well. The literals in PreparaSorgente are repeated in
 * the expectations of both the cases and the merge test, so they have to change together.
 */
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/listapreferiti.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/storiaundo.h"
#include "base/document/tabellecartella.h"
#include "base/services/koraction.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiprogramma.h"

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using contbasetest::T;

namespace {

QString S(const char *testo)
{
    return QString::fromLatin1(testo);
}

// An accounting document of either kind, built in memory.
struct DocConta
{
    // Group 100 selects the double-entry support class and any other group falls to the cash one.
    // Just one of the two owning pointers is filled, so tests go through cartella and app, which
    // are set on both branches.
    explicit DocConta(const TipoFileApp &tipo)
    {
        if (tipo.gruppo == 100) {
            doppia = std::make_unique<contdoppiatest::DocumentoDoppia>(tipo);
            cartella = doppia->cartella.get();
            app = doppia->app;
        } else {
            cassa = std::make_unique<contcassatest::DocCassa>(tipo);
            cartella = cassa->cartella.get();
            app = cassa->app;
        }
        // Runs for both kinds before a test writes settings or compositions into the folder.
        TabelleCartella::CreaTabellaSyskey(*cartella);
    }
    std::unique_ptr<contdoppiatest::DocumentoDoppia> doppia;
    std::unique_ptr<contcassatest::DocCassa> cassa;
    // Borrowed from whichever support object was built, so this pointer and app are valid only
    // while the DocConta lives.
    KorCartella *cartella = nullptr;
    ContBase *app = nullptr;
};

// Builds the list from the folder, adds one element per name with the name as its text, and stores
// the result under the id with the final call.
void SalvaComposizioni(KorCartella *cartella, const QString &id, const QStringList &nomi)
{
    ListaPreferiti lista(cartella, id);
    QDomDocument doc;
    for (const QString &nome : nomi) {
        QDomElement elemento = doc.createElement(S("ReportOpzioni"));
        elemento.appendChild(doc.createTextNode(nome));
        lista.SalvaXml(nome, elemento);
    }
    lista.ScriviInCartella(cartella, id);
}

// Constructs a new list from the folder on each call, so it reports what is stored there and not
// what a list object used for saving still holds.
QStringList Composizioni(const KorCartella *cartella, const QString &id)
{
    return ListaPreferiti(cartella, id).GetNomiPreferiti();
}

// Fills field 1 alone, which is the field the tests read back with GetValore(1).
ContCampo Record(const char *valore)
{
    ContCampo record;
    record.SetValore(1, S(valore));
    return record;
}

// The source: every setting differs from a new document's.
void PreparaSorgente(ContBase *app)
{
    // A reference, so the assignments below change the application's own settings directly.
    DatiBaseConta &d = app->datiBaseConta;
    d.dataInizio = S("20250101");
    d.dataFine = S("20251231");
    d.contoIva = S("2200");
    d.segnoCCisSegnoImporto = true;
    d.nomeFileAnnoPrecedente = S("prior.ac2");
    d.riprendiDesMovAnnoPrec = true;
    d.divisaBase = S("CHF");
    d.divisa2 = S("USD");
    d.divisa2Molt = S("1");
    d.divisa2Cambio = S("0.9");
    d.contoUtiliDiCambio = S("6900");
    d.contoPerditeDiCambio = S("6950");
    d.dataRegistrazioneObbligatoria = false;
    d.usaSegnoMenoComeSeparatoreSegmenti = true;
    app->marginiReport = Record("10");
    app->testiReport = Record("Title");
    app->variabiliReport = Record("x");
    app->stileReport = Record("Bold");
    // Has to follow the assignments above, so that the settings rows are written with the new
    // values and not the initial ones.
    app->ScriviImpostazioni();
    // The two lists differ on purpose: without "__default__" the report list still has "Mine",
    // while the card list has nothing left.
    SalvaComposizioni(app->GetCartella(), S("report"), {S("__default__"), S("Mine")});
    SalvaComposizioni(app->GetCartella(), S("card"), {S("__default__")});
}

// One copy scenario: the two file types, the option passed to the copy, and flags that state the
// expected outcome.
struct CopiaCase
{
    const char *nome;
    TipoFileApp sorgente;
    TipoFileApp destinazione;
    int opzione; // non-zero keeps the print settings
    bool segnoCCcopiato;
    bool annoPrecedenteCopiato;
    bool divisa2Copiata;
    bool contiCambioCopiati;
    bool stampaCopiata;
    bool defaultRestano;
};

// In these cases the prior-year file and the "__default__" compositions carry over exactly when
// both types have the same group. The exchange accounts need more than the second currency does:
// from T(100, 120) to T(100, 140) both are taken, from T(110, 140) to T(110, 150) only the
// currency is.
const CopiaCase kCasi[] = {
    {"double_entry_from_income_expense_keeps_its_sign_and_prior_year_drops_defaults",
     T(110, 100),
     T(100, 100),
     0,
     false,
     false,
     false,
     false,
     true,
     false},
    {"income_expense_from_double_entry_takes_the_sign",
     T(100, 100),
     T(110, 100),
     0,
     true,
     false,
     false,
     false,
     true,
     false},
    {"same_kind_takes_prior_year_and_keeps_defaults",
     T(100, 100),
     T(100, 100),
     0,
     false,
     true,
     false,
     false,
     true,
     true},
    {"plain_from_multi_currency_keeps_its_empty_second_currency",
     T(100, 120),
     T(100, 100),
     0,
     false,
     true,
     false,
     false,
     true,
     true},
    {"multi_currency_both_take_second_currency_and_exchange_accounts",
     T(100, 120),
     T(100, 140),
     0,
     false,
     true,
     true,
     true,
     true,
     true},
    {"income_expense_multi_currency_takes_second_currency_only",
     T(110, 140),
     T(110, 150),
     0,
     true,
     true,
     true,
     false,
     true,
     true},
    {"keep_print_settings", T(100, 100), T(100, 100), 1, false, true, false, false, false, true},
};

class ContBaseCopiaImpostazioni : public ::testing::TestWithParam<CopiaCase>
{};

TEST_P(ContBaseCopiaImpostazioni, copies_what_fits_the_new_file)
{
    const CopiaCase &c = GetParam();
    DocConta sorgente(c.sorgente);
    PreparaSorgente(sorgente.app);
    DocConta nuovo(c.destinazione);
    // A copy by value, taken before the settings are copied, because the expectations for kept
    // values compare with it.
    const DatiBaseConta prima = nuovo.app->datiBaseConta;

    nuovo.cartella->CopiaImpostazioniDa(sorgente.cartella, c.opzione);

    // Re-read from the settings rows: the copy must have been written there.
    nuovo.app->datiBaseConta = DatiBaseConta();
    nuovo.app->LeggiImpostazioni();
    const DatiBaseConta &d = nuovo.app->datiBaseConta;
    EXPECT_EQ(d.dataInizio, S("20250101"));
    EXPECT_EQ(d.dataFine, S("20251231"));
    EXPECT_EQ(d.contoIva, S("2200"));
    EXPECT_EQ(d.divisaBase, S("CHF"));
    EXPECT_FALSE(d.dataRegistrazioneObbligatoria);
    EXPECT_TRUE(d.usaSegnoMenoComeSeparatoreSegmenti);
    // For group 100 the expected sign is the source's true or the value from before, depending on
    // the flag. For other destinations it must be true in either case, so the flag is not
    // consulted.
    if (c.destinazione.gruppo == 100)
        EXPECT_EQ(d.segnoCCisSegnoImporto, c.segnoCCcopiato ? true : prima.segnoCCisSegnoImporto);
    else
        EXPECT_TRUE(d.segnoCCisSegnoImporto);
    // When the prior year is not taken, the name must be empty and the flag false, whatever the
    // source holds. QString equality treats null and empty strings as equal.
    EXPECT_EQ(d.nomeFileAnnoPrecedente, c.annoPrecedenteCopiato ? S("prior.ac2") : QString());
    EXPECT_EQ(d.riprendiDesMovAnnoPrec, c.annoPrecedenteCopiato);
    EXPECT_EQ(d.divisa2, c.divisa2Copiata ? S("USD") : prima.divisa2);
    EXPECT_EQ(d.divisa2Cambio, c.divisa2Copiata ? S("0.9") : prima.divisa2Cambio);
    EXPECT_EQ(d.contoUtiliDiCambio, c.contiCambioCopiati ? S("6900") : prima.contoUtiliDiCambio);
    EXPECT_EQ(d.contoPerditeDiCambio,
              c.contiCambioCopiati ? S("6950") : prima.contoPerditeDiCambio);
    EXPECT_EQ(nuovo.app->marginiReport.GetValore(1), c.stampaCopiata ? S("10") : QString());
    EXPECT_EQ(nuovo.app->testiReport.GetValore(1), c.stampaCopiata ? S("Title") : QString());
    EXPECT_EQ(nuovo.app->variabiliReport.GetValore(1), c.stampaCopiata ? S("x") : QString());
    // The source has "Bold" here, yet the style is expected empty even in the cases where margins,
    // texts and variables are copied.
    EXPECT_EQ(nuovo.app->stileReport.GetValore(1), QString());

    // Compositions are checked regardless of the print option: the case with option 1 expects no
    // margins or texts but still expects "__default__" and "Mine".
    if (c.defaultRestano) {
        EXPECT_EQ(Composizioni(nuovo.cartella, S("report")),
                  QStringList({S("__default__"), S("Mine")}));
        EXPECT_EQ(Composizioni(nuovo.cartella, S("card")), QStringList({S("__default__")}));
    } else {
        EXPECT_EQ(Composizioni(nuovo.cartella, S("report")), QStringList({S("Mine")}));
        // Nothing left of the id: its settings row goes.
        EXPECT_EQ(ListaPreferiti::LeggiTestoCartella(nuovo.cartella, S("card")), QString());
    }
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         ContBaseCopiaImpostazioni,
                         ::testing::ValuesIn(kCasi),
                         korvel::NomiCasi(&CopiaCase::nome));

// Shares its name with the parameterized fixture but runs as a plain suite, since GoogleTest puts
// the prefix "Casi/" before the instantiated one.
TEST(ContBaseCopiaImpostazioni, source_without_accounting_application_changes_nothing)
{
    ParametriNuovaCartella parametri(T(100, 100));
    KorCartella altra(parametri);
    // The application here is a bare KorAction and not a ContBase, so there are no accounting
    // settings to take.
    altra.SetApplicazione(new KorAction(&altra, &parametri));
    DocConta nuovo(T(100, 100));
    nuovo.app->ScriviImpostazioni();
    // The start date serves as the probe: a copy that went ahead would be noticed only through
    // this field.
    const QString prima = nuovo.app->datiBaseConta.dataInizio;
    nuovo.app->CopiaImpostazioniDa(&altra, 0);
    EXPECT_EQ(nuovo.app->datiBaseConta.dataInizio, prima);
    // A null source has to be accepted too and leave the date alone.
    nuovo.app->CopiaImpostazioniDa(nullptr, 0);
    EXPECT_EQ(nuovo.app->datiBaseConta.dataInizio, prima);
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. If the file cannot
// be opened, the test is marked failed and an empty array comes back.
QByteArray Salvato(KorCartella *cartella, const QString &percorso)
{
    EXPECT_TRUE(cartella->SalvaFile(percorso, false, false));
    QFile file(percorso);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// A merge copies the settings as part of its undo step; undone, the file
// saves as before and the settings in memory are the old ones again.
TEST(ContBaseCopiaImpostazioni, undone_merge_gives_back_the_settings)
{
    korvel::StrumentiProgramma<> strumenti;
    KorCartMgr &mgr = strumenti.mgr;
    // Created before the first document and kept until the end of the test; the documents'
    // applications are required to be ContBase objects below.
    contdoppiatest::ApplicazioniRegistrate applicazioni;

    KorCartella *qui = mgr.CreaNuovaCartellaDialogo(ParametriNuovaCartella(T(100, 100)), false);
    KorCartella *altra = mgr.CreaNuovaCartellaDialogo(ParametriNuovaCartella(T(100, 100)), false);
    ASSERT_NE(qui, nullptr);
    ASSERT_NE(altra, nullptr);
    auto *app = dynamic_cast<ContBase *>(qui->GetApplicazione());
    auto *sorgente = dynamic_cast<ContBase *>(altra->GetApplicazione());
    ASSERT_NE(app, nullptr);
    ASSERT_NE(sorgente, nullptr);
    PreparaSorgente(sorgente);
    // Gives the receiving document a composition of its own, so the undo has something to bring
    // back. The merge replaces the list: "Own" is gone afterwards and "__default__" and "Mine"
    // stand in its place.
    SalvaComposizioni(qui, S("report"), {S("Own")});

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Taken after "Own" is stored and before the merge, since this is the state the undo must
    // reproduce byte for byte. The later save uses another name, so the bytes must not depend on
    // the file name.
    const QByteArray prima = Salvato(qui, dir.filePath(S("before.ac2")));
    ASSERT_TRUE(qui->UnisciCartella(altra, 0, false, 0, false));
    EXPECT_EQ(app->datiBaseConta.dataInizio, S("20250101"));
    EXPECT_EQ(Composizioni(qui, S("report")), QStringList({S("__default__"), S("Mine")}));
    // A single undo has to revert the whole merge, including base data, print records and
    // compositions.
    ASSERT_TRUE(qui->GetStoriaUndo()->Annulla());
    EXPECT_EQ(app->datiBaseConta.dataInizio, QString());
    EXPECT_EQ(app->marginiReport.GetValore(1), QString());
    EXPECT_EQ(Composizioni(qui, S("report")), QStringList({S("Own")}));
    EXPECT_EQ(Salvato(qui, dir.filePath(S("after.ac2"))), prima);

    mgr.RilasciaCartella(altra, false);
    mgr.RilasciaCartella(qui, false);
}

} // namespace
