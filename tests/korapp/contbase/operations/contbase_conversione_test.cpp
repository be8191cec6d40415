/*
 * Checks the conversion of accounting files written by earlier program versions. The file tests
 * build a current document, plant old values in it, save and release it, patch the version texts
 * in the saved bytes and open it again, so that the conversion runs as part of opening. Other
 * tests set the versions on a document in memory and call the conversion steps directly. What a
 * step has done is judged by the traces it leaves in columns, settings, amounts and messages. The
 * patching has to come after the save and before the reopening.
 */
#include "base/document/korcartella.h"
#include "base/file/intestazioneparsec.h"
#include "base/file/tipofileparsec.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/vista.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/hashcalcola.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using journaltest::AmbienteFile;
using journaltest::Campi;
using journaltest::DocDoppia;

// Opens the document section, but only a record that also has the start-of-section key counts.
constexpr int kRecordCartella = 1102;
// Looked at only after the document section has started, since the loop below ignores this record
// type before that point.
constexpr int kRecordVersioni = 2;

// Rewrites the file record by record, with the last-saved and max-saved
// version texts of the document record replaced as the reader takes them.
bool ImpostaVersioni(const QString &percorso, const QString &ultimo, const QString &massimo)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The whole file is held in memory and closed, so that the same path can be reopened for
    // writing at the end. Until then all output goes to a second buffer, and a failed read or
    // write of a record leaves the file on disk as it was.
    QBuffer origine;
    origine.setData(file.readAll());
    file.close();
    origine.open(QIODevice::ReadOnly);
    QBuffer copia;
    copia.open(QIODevice::WriteOnly);

    TipoFileParsec lettore(&origine);
    TipoFileParsec scrittore(&copia);
    IntestazioneParsec intestazione;
    // The header comes before the records and must be carried over first, in both directions.
    if (!intestazione.Leggi(lettore) || !intestazione.Scrivi(scrittore))
        return false;
    // Two flags pick exactly one record: inCartella waits for the section to start, and sostituito
    // stops after the first match, so later records of the same type are copied unchanged.
    bool inCartella = false;
    bool sostituito = false;
    while (lettore.LeggiRecord()) {
        ContCampo campi = lettore.GetCampi();
        const int tipo = lettore.GetTipoRecord();
        if (tipo == kRecordCartella && campi.HasValore(TipoFileParsec::kChiaveInizioSezione))
            inCartella = true;
        else if (inCartella && !sostituito && tipo == kRecordVersioni) {
            // Field 2 holds the last-saved text and field 3 the highest one, matching what the two
            // version getters return after reopening.
            campi.SetValore(2, ultimo);
            campi.SetValore(3, massimo);
            sostituito = true;
        }
        // The nesting level is taken from the record just read and has to be set before the write,
        // so that the copy keeps the structure of the original.
        scrittore.SetProfondita(lettore.GetLivello());
        if (!scrittore.ScriviRecord(campi, tipo))
            return false;
    }
    // Without a replacement the function fails before opening the file for writing. The order of
    // the two conditions matters, because opening with Truncate already empties the file.
    if (!sostituito || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(copia.data());
    return true;
}

const QString kPreferiti = QStringLiteral("PREFERITI");

// What each block leaves behind in a converted file.
struct Tracce
{
    int hash = 0;
    QString formatoDocLink;   // transactions 1027, view 1
    QString archiviaExcel;    // copied from "Archiviaexcel"
    QString resoconto;        // "AccountingReport" composition
    QString reportSemplice;   // renamed from REPORTAPP/BilReport1
    QString numeroFiscale;    // accounts 1041 header
    bool colonna1032 = false; // transactions 1032, back from the reference
    bool visibile1032 = true;
};

// Gathers all traces in one pass from an open document. It changes nothing itself, so the caller
// can compare every field with the blocks expected to have run.
Tracce Leggi(KorCartella *doc)
{
    Tracce t;
    t.hash = doc->GetParametri().hashMethod;
    KDTabDati *movimenti = doc->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    // Read from view 1 and not from the table's own column, so a conversion that missed the views
    // would be noticed.
    t.formatoDocLink = movimenti->GetListaViste().GetVista(1).GetColonnaByNcd(1027).GetFormato();
    doc->LeggiImpostazione(
        &t.archiviaExcel, kPreferiti, QStringLiteral("ArchiviaExcel"), QString());
    doc->LeggiImpostazione(&t.resoconto, kPreferiti, QStringLiteral("AccountingReport"), QString());
    doc->LeggiImpostazione(
        &t.reportSemplice, kPreferiti, QStringLiteral("ReportEnhancedSemplice"), QString());
    t.numeroFiscale =
        doc->GetDataUnit(ContBase::ID_TAB_CONTI)->GetColonnaByNcd(1041).GetIntestazione1();
    t.colonna1032 = movimenti->NcdExist(1032);
    // Read even when the column does not exist; the test looks at this value only in the cases
    // where the column must have come back.
    t.visibile1032 = movimenti->GetListaViste().GetVista(1).GetColonnaByNcd(1032).IsVisible();
    return t;
}

// The flags name the blocks expected to run for the two version texts. rinomina is kept apart from
// them because the renaming of the report setting does not follow the same condition.
struct CasoVersioni
{
    const char *nome;
    const char *ultimo;
    const char *massimo;
    bool blocco590;
    bool blocco690;
    bool blocco805;
    bool rinomina;
};

class ConversioneVersioni : public ::testing::TestWithParam<CasoVersioni>
{};

// Each block gets something old to convert before the save, and after reopening each trace must be
// either converted or untouched. Both directions are tested, so a block that runs too often fails
// as surely as one that does not run.
TEST_P(ConversioneVersioni, BlocksFollowTheVersionTexts)
{
    const CasoVersioni &c = GetParam();
    AmbienteFile ambiente;
    KorCartella *doc = ambiente.Nuovo(contbasetest::T(100, 110));
    ASSERT_TRUE(doc);
    // Starts from MD5 so that the change to SHA-256 can be seen. Any one of the three blocks is
    // enough to bring it about.
    doc->GetParametri().hashMethod = HashCalcola::MetodoMd5;

    KDTabDati *conti = doc->GetDataUnit(ContBase::ID_TAB_CONTI);
    KDTabDati *movimenti = doc->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    TipoColonna fiscale(QStringLiteral("Old"), 1041, TipoDefCampo(TipoDefCampo::TESTO));
    // The column may already exist in the new document. Then its definition is replaced in a copy
    // of the view list, which takes effect only when it is handed back with SetListaViste;
    // otherwise the field is added.
    if (conti->NcdExist(1041)) {
        ListaViste viste = conti->GetListaViste();
        viste.SetColonna(fiscale, true);
        conti->SetListaViste(viste);
    } else {
        conti->AggiungiCampo(fiscale);
    }
    TipoColonna link(QStringLiteral("DocLink"), 1027, TipoDefCampo(TipoDefCampo::TESTO));
    link.SetFormato(QStringLiteral("old"));
    if (movimenti->NcdExist(1027)) {
        ListaViste viste = movimenti->GetListaViste();
        viste.SetColonna(link, true);
        movimenti->SetListaViste(viste);
    } else {
        movimenti->AggiungiCampo(link);
    }
    // Differs from the key read in Leggi only by the small "e". When the 690 block does not run,
    // the lookup with the capital letter must find nothing, so the two spellings are separate
    // settings.
    doc->ScriviImpostazione(
        QStringLiteral("<x/>"), kPreferiti, QStringLiteral("Archiviaexcel"), QString());
    doc->ScriviImpostazione(QStringLiteral("<ContiPerPeriodo_Parametri/>"),
                            kPreferiti,
                            QStringLiteral("AccountingReport"),
                            QString());
    doc->ScriviImpostazione(QStringLiteral("<old/>"),
                            QStringLiteral("REPORTAPP"),
                            QStringLiteral("BilReport1"),
                            QString());
    // Taken out so that its presence after reopening can only be the work of the conversion.
    if (movimenti->NcdExist(1032))
        movimenti->RimuoviCampo(1032);
    ASSERT_TRUE(ambiente.Salva(doc, QStringLiteral("v.ac2")));
    // doc must not be used after this call. Releasing it also keeps the document count at the end
    // down to the reopened file.
    ambiente.mgr.RilasciaCartella(doc);

    ASSERT_TRUE(ImpostaVersioni(ambiente.Percorso(QStringLiteral("v.ac2")),
                                QLatin1String(c.ultimo),
                                QLatin1String(c.massimo)));
    KorCartella *letto = ambiente.Apri(QStringLiteral("v.ac2"));
    ASSERT_TRUE(letto);
    // The texts are still the patched ones after the conversion, which means that opening converts
    // the content without rewriting the versions read from the file.
    EXPECT_EQ(letto->GetVersioneUltimoSalvataggio(), QLatin1String(c.ultimo));
    EXPECT_EQ(letto->GetVersioneMassimaSalvataggio(), QLatin1String(c.massimo));
    const Tracce t = Leggi(letto);

    const bool qualcuno = c.blocco590 || c.blocco690 || c.blocco805;
    EXPECT_EQ(t.hash, qualcuno ? int(HashCalcola::MetodoSha2_256) : int(HashCalcola::MetodoMd5));
    // Only the disappearance of "Old" is checked, not the header that takes its place.
    EXPECT_EQ(t.numeroFiscale == QStringLiteral("Old"), !c.blocco590)
        << t.numeroFiscale.toStdString();
    EXPECT_EQ(t.formatoDocLink,
              c.blocco690 ? QStringLiteral(":link:symbol:") : QStringLiteral("old"));
    EXPECT_EQ(t.archiviaExcel, c.blocco690 ? QStringLiteral("<x/>") : QString());
    EXPECT_EQ(t.resoconto,
              c.blocco805 ? QStringLiteral("<SuddivisioneSerie_Parametri/>")
                          : QStringLiteral("<ContiPerPeriodo_Parametri/>"));
    EXPECT_EQ(t.reportSemplice, c.rinomina ? QStringLiteral("<old/>") : QString());
    EXPECT_EQ(t.colonna1032, c.blocco805);
    // The column is brought back but hidden, so the user's view does not change its look.
    if (c.blocco805) {
        EXPECT_FALSE(t.visibile1032);
    }
    // The reference document is given back.
    EXPECT_EQ(ambiente.mgr.GetNumeroCartelle(), 1);
    ambiente.mgr.RilasciaCartella(letto);
}

// In "806 500" the last save is recent, but the maximum of 5.0.0 alone makes all three blocks run.
// The renaming does not happen there, so an old maximum is not enough for it. With 6.0.0 in both
// texts the 590 block is skipped, the other two run and the setting is renamed; with 6.0.1 the
// blocks stay the same and only the renaming stops.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    ConversioneVersioni,
    ::testing::Values(
        CasoVersioni{"806 806 unchanged", "8.0.6", "8.0.6", false, false, false, false},
        CasoVersioni{"806 500 all blocks", "8.0.6", "5.0.0", true, true, true, false},
        CasoVersioni{"600 600 renames", "6.0.0", "6.0.0", false, true, true, true},
        CasoVersioni{"601 601 no rename", "6.0.1", "6.0.1", false, true, true, false}),
    korvel::NomiCasi(&CasoVersioni::nome));

// A file that lacks the VAT code column of the accounts gets the reference
// document; saved last before 5.0.5, it also takes the reference's texts.
struct CasoTesti
{
    const char *nome;
    const char *massimo;
    bool aggiornati;
};

class ConversioneTesti : public ::testing::TestWithParam<CasoTesti>
{};

// Changes the XML name of column 1012 and the table name, saves the file as an old one, and checks
// whether the original texts return. The missing column 1017 must come back in both cases, whether
// or not the texts are refreshed.
TEST_P(ConversioneTesti, TextsRefreshedFromTheReferenceOfOldFiles)
{
    const CasoTesti &c = GetParam();
    AmbienteFile ambiente;
    KorCartella *doc = ambiente.Nuovo(contbasetest::T(100, 110));
    ASSERT_TRUE(doc);
    KDTabDati *conti = doc->GetDataUnit(ContBase::ID_TAB_CONTI);
    // Kept as plain strings, because the table they come from is changed below and released before
    // the comparison.
    const QString xmlOriginale = conti->GetColonnaByNcd(1012).GetNomeCampoXML();
    const QString nomeOriginale = conti->GetNome();
    ASSERT_FALSE(xmlOriginale.isEmpty());
    TipoColonna descrizione = conti->GetColonnaByNcd(1012);
    descrizione.SetNomeCampoXML(QStringLiteral("OldDescription"));
    ListaViste viste = conti->GetListaViste();
    viste.SetColonna(descrizione, true);
    conti->SetListaViste(viste);
    conti->SetNome(QStringLiteral("Old accounts"));
    // This gap is what makes the conversion bring in the reference document at all.
    if (conti->NcdExist(1017))
        conti->RimuoviCampo(1017);
    ASSERT_TRUE(ambiente.Salva(doc, QStringLiteral("t.ac2")));
    ambiente.mgr.RilasciaCartella(doc);
    // The last-saved text is 5.0.0 in both cases, so the highest version alone decides: 5.0.4
    // takes the reference's texts and 5.0.5 keeps the changed ones.
    ASSERT_TRUE(ImpostaVersioni(
        ambiente.Percorso(QStringLiteral("t.ac2")), QStringLiteral("5.0.0"), QLatin1String(c.massimo)));

    KorCartella *letto = ambiente.Apri(QStringLiteral("t.ac2"));
    ASSERT_TRUE(letto);
    KDTabDati *letti = letto->GetDataUnit(ContBase::ID_TAB_CONTI);
    EXPECT_TRUE(letti->NcdExist(1017));
    EXPECT_EQ(letti->GetColonnaByNcd(1012).GetNomeCampoXML(),
              c.aggiornati ? xmlOriginale : QStringLiteral("OldDescription"));
    // A view holds its own column definition, so the table and view 1 are checked separately.
    EXPECT_EQ(letti->GetListaViste().GetVista(1).GetColonnaByNcd(1012).GetNomeCampoXML(),
              c.aggiornati ? xmlOriginale : QStringLiteral("OldDescription"));
    EXPECT_EQ(letti->GetNome(), c.aggiornati ? nomeOriginale : QStringLiteral("Old accounts"));
    EXPECT_EQ(ambiente.mgr.GetNumeroCartelle(), 1);
    ambiente.mgr.RilasciaCartella(letto);
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         ConversioneTesti,
                         ::testing::Values(CasoTesti{"saved_by_504", "5.0.4", true},
                                           CasoTesti{"saved_by_505", "5.0.5", false}),
                         korvel::NomiCasi(&CasoTesti::nome));

// A column the step would insert and that exists stays as it is.
TEST(Conversione, InsertingAnExistingColumnChangesNothing)
{
    DocDoppia doc;
    KDTabDati *movimenti = doc.Tabella(ContBase::ID_TAB_MOVIMENTI);
    ASSERT_TRUE(movimenti->NcdExist(1010));
    // A copy made before the call, so that the comparison afterwards covers the whole view list
    // and not just the one column. Inserting 1010 after 1012 would show either as a moved column
    // or as a new header.
    const ListaViste prima = movimenti->GetListaViste();
    ContBase::InserisciColonnaDopo(
        movimenti, TipoColonna(QStringLiteral("New"), 1010, TipoDefCampo()), 1012);
    EXPECT_TRUE(movimenti->GetListaViste() == prima);

    ContBase::InserisciColonnaDopo(
        movimenti, TipoColonna(QStringLiteral("New"), 1999, TipoDefCampo()), 1010);
    // A new column must land directly after its neighbour in the field list and in each view that
    // shows the neighbour. Views without 1010 are passed over, as there is no position to compare
    // with.
    const Vista campi = movimenti->GetListaViste().GetCampi();
    EXPECT_EQ(campi.GetPosByNcd(1999), campi.GetPosByNcd(1010) + 1);
    for (const Vista &vista : movimenti->GetListaViste().GetViste()) {
        if (vista.NcdExist(1010)) {
            EXPECT_EQ(vista.GetPosByNcd(1999), vista.GetPosByNcd(1010) + 1);
        }
    }
}

// b590, b690 and b805 are the return values expected from the three conversion calls, true meaning
// that the block ran.
struct CasoBlocchi
{
    const char *nome;
    const char *ultimo;
    const char *massimo;
    bool b590, b690, b805;
};

class BlocchiVersione : public ::testing::TestWithParam<CasoBlocchi>
{};

// The three blocks are called one after another on the same document, so none of them may alter
// the version texts on which the next one decides.
TEST_P(BlocchiVersione, SkippedOnlyWhenBothVersionsAreLater)
{
    const CasoBlocchi &c = GetParam();
    DocDoppia doc;
    doc.cartella->SetVersioneUltimoSalvataggio(QLatin1String(c.ultimo));
    doc.cartella->SetVersioneMassimaSalvataggio(QLatin1String(c.massimo));
    EXPECT_EQ(doc.app->ConvertiVersione590(), c.b590);
    EXPECT_EQ(doc.app->ConvertiVersione690(), c.b690);
    EXPECT_EQ(doc.app->ConvertiVersione805(), c.b805);
}

INSTANTIATE_TEST_SUITE_P(
    Casi,
    BlocchiVersione,
    ::testing::Values(CasoBlocchi{"missing texts", "", "", true, true, true},
                      CasoBlocchi{"590 last 900 max", "5.9.0", "9.0.0", true, true, true},
                      CasoBlocchi{"591 both", "5.9.1", "5.9.1", false, true, true},
                      CasoBlocchi{"691 last 500 max", "6.9.1", "5.0.0", true, true, true},
                      CasoBlocchi{"805 last 806 max", "8.0.5", "8.0.6", false, false, true},
                      CasoBlocchi{"806 both", "8.0.6", "8.0.6", false, false, false},
                      CasoBlocchi{"8061 both", "8.0.6.1", "8.0.6.1", false, false, false}),
    korvel::NomiCasi(&CasoBlocchi::nome));

// Negative VAT codes of unlocked rows get a negative taxable amount.
TEST(Conversione, TaxableAmountOfNegativeVatCodes)
{
    DocDoppia doc(contbasetest::T(100, 110));
    // Both texts are set to 5.0.4 so that the 590 block runs; the assertion on its return value
    // below makes sure that it did.
    doc.cartella->SetVersioneUltimoSalvataggio(QStringLiteral("5.0.4"));
    doc.cartella->SetVersioneMassimaSalvataggio(QStringLiteral("5.0.4"));
    // The four rows cover each way through the rule: a negative code with a positive amount, the
    // same on a locked row, a positive code, and a negative code whose amount is negative already.
    const int meno = doc.Aggiungi(ContBase::ID_TAB_MOVIMENTI, {{1111, "-V8"}, {1100, "100.00"}});
    const int bloccata =
        doc.Aggiungi(ContBase::ID_TAB_MOVIMENTI, {{1111, "-V8"}, {1100, "100.00"}});
    const int positivo = doc.Aggiungi(ContBase::ID_TAB_MOVIMENTI, {{1111, "V8"}, {1100, "100.00"}});
    const int negativo = doc.Aggiungi(ContBase::ID_TAB_MOVIMENTI, {{1111, "-V8"}, {1100, "-5.00"}});
    // The lock is put directly on the row in the base list, using the index that Aggiungi
    // returned.
    doc.Tabella(ContBase::ID_TAB_MOVIMENTI)
        ->GetRigaList(RigaList::IdListaBase)
        .At(bloccata)
        .protezione = 2;

    ASSERT_TRUE(doc.app->ConvertiVersione590());
    const auto importo = [&](int riga) {
        return doc.Campo(ContBase::ID_TAB_MOVIMENTI, riga, 1100);
    };
    EXPECT_EQ(importo(meno), QStringLiteral("-100.00"));
    EXPECT_EQ(importo(bloccata), QStringLiteral("100.00"));
    EXPECT_EQ(importo(positivo), QStringLiteral("100.00"));
    // Stays at -5.00: the amount is made negative, not multiplied by -1, so converting a row that
    // is already right does no harm.
    EXPECT_EQ(importo(negativo), QStringLiteral("-5.00"));
}

// cambio, conto and movimento are one row each for the exchange rates, accounts and transactions
// tables. massimo is the highest version that saved the file.
struct CasoCambi
{
    const char *nome;
    const char *massimo;
    Campi cambio;
    Campi conto;
    Campi movimento;
    int messaggiRighe; // "Possible incompatible ..." messages
};

class CambiIndiretti : public ::testing::TestWithParam<CasoCambi>
{};

// Sets up a document in CHF with one exchange rate, one account and one transaction, then calls
// CollegaTabelle, which is where the exchange rates are examined. Messages, the modified flag and
// the recalculation flag must agree: all set or none.
TEST_P(CambiIndiretti, ReportedOnlyWhenAmountsUseTheCurrency)
{
    const CasoCambi &c = GetParam();
    contdoppiatest::StrumentiProva strumenti;
    DocDoppia doc(contbasetest::T(100, 120));
    doc.ImpostaDivisaBase(QStringLiteral("CHF"));
    doc.Aggiungi(ContBase::ID_TAB_CAMBI, c.cambio);
    doc.Aggiungi(ContBase::ID_TAB_CONTI, c.conto);
    doc.Aggiungi(ContBase::ID_TAB_MOVIMENTI, c.movimento);
    doc.cartella->ScriviDatiBase();
    // Cleared after all the setup, so that the flag read at the end shows only what CollegaTabelle
    // did.
    doc.cartella->SetModificata(false);
    doc.cartella->SetVersioneMassimaSalvataggio(QLatin1String(c.massimo));

    ASSERT_TRUE(doc.app->CollegaTabelle());

    const QStringList messaggi = strumenti.Messaggi();
    const int generali =
        int(messaggi.filter(QStringLiteral("uses incompatible exchange rates")).size());
    const int righe = int(messaggi.filter(QStringLiteral("Possible incompatible")).size());
    EXPECT_EQ(righe, c.messaggiRighe) << messaggi.join(QLatin1Char('/')).toStdString();
    const bool segnalato = c.messaggiRighe > 0;
    // The general message comes once for the file, in addition to the messages about rows, and not
    // at all when no row is concerned.
    EXPECT_EQ(generali, segnalato ? 1 : 0);
    EXPECT_EQ(doc.cartella->IsModificata(), segnalato);
    // Written as "DeveRicalcolareTutto" with the settings.
    EXPECT_EQ(doc.app->datiBaseConta.codiciIvaModificati, segnalato);
}

// The account comes with an opening amount of 10.00 EUR or with no foreign currency, and the
// transaction with 5.00 EUR or with a plain amount. Combining them shows which table triggers the
// message.
const Campi kContoEur = {{1011, "1100"}, {1050, "EUR"}, {1051, "10.00"}};
const Campi kContoChf = {{1011, "1000"}};
const Campi kMovEur = {{1010, "20240105"}, {1370, "EUR"}, {1371, "5.00"}};
const Campi kMovChf = {{1010, "20240105"}, {1352, "5.00"}};

// Multipliers 1 and -1 are accepted even with EUR amounts. With 100, or -100 for the reversed
// pair, one EUR amount is enough, either in the opening or in a transaction, and gives one
// message; without any EUR amount nothing is reported. The version limits this further: 7.0.0 is
// still examined, while 7.0.1 stays silent although both rows use EUR.
INSTANTIATE_TEST_SUITE_P(Casi,
                         CambiIndiretti,
                         ::testing::Values(CasoCambi{"multiplier 1",
                                                     "6.0.0",
                                                     {{1010, "EUR"}, {1018, "CHF"}, {1013, "1"}},
                                                     kContoEur,
                                                     kMovEur,
                                                     0},
                                           CasoCambi{"multiplier -1",
                                                     "6.0.0",
                                                     {{1010, "CHF"}, {1018, "EUR"}, {1013, "-1"}},
                                                     kContoEur,
                                                     kMovEur,
                                                     0},
                                           CasoCambi{"100 without amounts",
                                                     "6.0.0",
                                                     {{1010, "EUR"}, {1018, "CHF"}, {1013, "100"}},
                                                     kContoChf,
                                                     kMovChf,
                                                     0},
                                           CasoCambi{"100 with opening",
                                                     "6.0.0",
                                                     {{1010, "EUR"}, {1018, "CHF"}, {1013, "100"}},
                                                     kContoEur,
                                                     kMovChf,
                                                     1},
                                           CasoCambi{"100 with transaction",
                                                     "7.0.0",
                                                     {{1010, "EUR"}, {1018, "CHF"}, {1013, "100"}},
                                                     kContoChf,
                                                     kMovEur,
                                                     1},
                                           CasoCambi{"-100 reversed",
                                                     "6.0.0",
                                                     {{1010, "CHF"}, {1018, "EUR"}, {1013, "-100"}},
                                                     kContoChf,
                                                     kMovEur,
                                                     1},
                                           CasoCambi{"saved by 7.0.1",
                                                     "7.0.1",
                                                     {{1010, "EUR"}, {1018, "CHF"}, {1013, "100"}},
                                                     kContoEur,
                                                     kMovEur,
                                                     0}),
                         korvel::NomiCasi(&CasoCambi::nome));

} // namespace
