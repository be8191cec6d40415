/*
 * Checks the steps that turn an accounting document into next year's: clearing transactions,
 * recurring rows and opening amounts, moving the accounting period and the year named in texts,
 * and resetting the periods kept in stored compositions. The tests fill a document with known
 * values, run an operation on its application object, then read the result back as table columns
 * picked by number or as XML. Small helpers load and store compositions through ListaPreferiti and
 * turn XML elements into text, so that whatever must survive can be compared before and after. Two
 * tests are driven by tables of cases, whose flags or dates also decide what is expected.
 */
#include "base/document/korcartella.h"
#include "base/document/listapreferiti.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/riassuntoiva_parametri.h"
#include "korapp/contbase/selection/schedaconto_parametri.h"
#include "korapp/doppiaba/contdoppia.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/korapp/doppiaba/docduedivise.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QDomDocument>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

using journaltest::Colonna;
using journaltest::DocDoppia;

constexpr int CONTI = ContBase::ID_TAB_CONTI;
constexpr int MOV = ContBase::ID_TAB_MOVIMENTI;
constexpr int BUDGET = ContBase::ID_TAB_BUDGET;

// The cast gives null when the application is of another class, and callers use the result
// unchecked, so pass only documents whose application is a ContDoppia.
ContDoppia *AppDi(const KorCartella *cartella)
{
    return qobject_cast<ContDoppia *>(cartella->GetApplicazione());
}

// Saving a node as text makes comparison cover its whole subtree, nested elements and attributes
// included, which comparing text() would not.
QString Testo(const QDomNode &nodo)
{
    QString testo;
    QTextStream flusso(&testo);
    nodo.save(flusso, 1);
    return testo;
}

// Bad XML marks the test as failed but does not stop it; the caller then goes on with a null
// element.
QDomElement Elemento(const QString &xml)
{
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(xml));
    return doc.documentElement();
}

// The record element of the composition as stored.
QDomElement Record(const KorCartella *cartella, const QString &id, const QString &nome)
{
    // The list is static, so it outlives the call that returns one of its elements, and each call
    // loads it again. Finish with a record, or turn it into text, before asking for the next one,
    // as the tests below do.
    static ListaPreferiti lista;
    lista.LeggiXml(ListaPreferiti::LeggiTestoCartella(cartella, id));
    return lista.GetParametri(nome).toElement();
}

// The saved form of every child of the record but the one named.
QStringList AltriFigli(const QDomElement &record, const QStringList &esclusi)
{
    // Only direct child elements are looked at. Excluding a name therefore drops its whole
    // subtree, while a change deep inside a kept child still shows. The stored order is kept too,
    // so a reordering counts as a difference.
    QStringList figli;
    for (QDomElement e = record.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (!esclusi.contains(e.tagName()))
            figli << Testo(e);
    return figli;
}

// Stores a raw element without going through a parameter class, which lets a test write a
// composition directly as XML. The list is opened on the given id first, and nothing reaches the
// cartella until ScriviInCartella.
void Salva(KorCartella *cartella, const QString &id, const QString &nome, const QDomElement &record)
{
    ListaPreferiti lista(cartella, id);
    lista.SalvaXml(nome, record);
    lista.ScriviInCartella(cartella, id);
}

DatiSelezionaPeriodo PeriodoMarzo()
{
    // These values have to differ from a default-constructed period, because the tests recognise a
    // reset by comparing with DatiSelezionaPeriodo(). The period ID is set as well and is checked
    // separately from that comparison.
    DatiSelezionaPeriodo periodo;
    periodo.ImpostaPeriodo(QStringLiteral("20260301"), QStringLiteral("20260331"));
    periodo.intFrequency = 1;
    periodo.csPeriodID = QStringLiteral("3");
    return periodo;
}

// --- AzzeraDatiCalcolati ---

struct CasoAzzera
{
    // Becomes the readable case name through korvel::NomiCasi. The cases are filled by position,
    // so the three flags must stay in the order in which AzzeraDatiCalcolati takes them.
    const char *nome;
    bool aperture;
    bool movimenti;
    bool ricorrenti;
};

// Holds no state and only ties the parameter type to the test; the document is built anew in the
// test body for each case.
class AzzeraDatiCalcolatiCasi : public ::testing::TestWithParam<CasoAzzera>
{};

TEST_P(AzzeraDatiCalcolatiCasi, clears_only_what_is_asked)
{
    // Puts recognisable data in each area, runs one combination of flags, then checks both sides
    // for each area: emptied when its flag is set, unchanged when it is not.
    const CasoAzzera &c = GetParam();
    contdoppiatest::StrumentiProva strumenti;
    auto cartella = contdoppiatest::CreaDocDueDivise();
    ContDoppia *app = AppDi(cartella.get());
    app->Ricalcola();
    KDTabDati *mov = cartella->GetDataUnit(MOV);
    mov->GetRigaList(RigaList::IdListaTemplates)
        .AppendRiga(journaltest::Riga({{1010, "20260201"}, {1012, "Rent"}}), true);
    mov->GetRigaList(RigaList::IdListaTemplates)
        .AppendRiga(journaltest::Riga({{1012, "Fee"}}), true);
    // The lock date and password belong with the transactions and are expected to go with them.
    // The previous year's file name, flag and rows are instead dropped as soon as any one of the
    // three areas is cleared.
    app->datiBaseConta.bloccoRegistrazioniData = QStringLiteral("20260112");
    app->datiBaseConta.bloccoRegistrazioniPw = QStringLiteral("verifier");
    app->datiBaseConta.nomeFileAnnoPrecedente = QStringLiteral("/tmp/2025.ac2");
    app->datiBaseConta.riprendiDesMovAnnoPrec = true;
    app->righeAnnoPrecedente.AppendRiga(journaltest::Riga({{1012, "Old"}}), true);
    // The setup above changes the document, so the flag is lowered here; otherwise the later check
    // could not tell whether the operation itself raised it.
    cartella->SetModificata(false);
    const bool qualcosa = c.aperture || c.movimenti || c.ricorrenti;

    // Success is expected even when all flags are false: having nothing to clear is not an error,
    // and the document must then stay unmodified.
    EXPECT_TRUE(app->AzzeraDatiCalcolati(c.aperture, c.movimenti, c.ricorrenti));

    EXPECT_EQ(cartella->IsModificata(), qualcosa);
    const RigaList &righe = mov->GetRighe();
    if (c.movimenti) {
        // A cleared table keeps one blank row rather than none. The assertion stops the test on a
        // wrong count, so At(0) is not reached on an empty list.
        ASSERT_EQ(righe.Count(), 1);
        EXPECT_TRUE(righe.At(0).IsVuota());
        EXPECT_EQ(app->datiBaseConta.bloccoRegistrazioniData, QString());
        EXPECT_EQ(app->datiBaseConta.bloccoRegistrazioniPw, QString());
    } else {
        EXPECT_EQ(Colonna(righe, 1350), (QStringList{"", "3000", "1010", "3000"}));
        EXPECT_EQ(app->datiBaseConta.bloccoRegistrazioniData, QStringLiteral("20260112"));
    }
    const RigaList &ricorrenti = mov->GetRigaList(RigaList::IdListaTemplates);
    if (c.ricorrenti) {
        ASSERT_EQ(ricorrenti.Count(), 1);
        EXPECT_TRUE(ricorrenti.At(0).IsVuota());
    } else {
        // Exactly the two rows appended above, one with a date and one without.
        EXPECT_EQ(ricorrenti.Count(), 2);
    }
    const RigaList &conti = cartella->GetDataUnit(CONTI)->GetRighe();
    // Joining puts a comma between rows, so seven commas with nothing between them stand for eight
    // accounts with blank amounts. A removed row would shorten the string and fail the comparison,
    // just as a leftover amount would.
    const QString aperture = Colonna(conti, 1051).join(QLatin1Char(','));
    const QString apertureBase = Colonna(conti, 1024).join(QLatin1Char(','));
    if (c.aperture) {
        EXPECT_EQ(aperture, QStringLiteral(",,,,,,,"));
        EXPECT_EQ(apertureBase, QStringLiteral(",,,,,,,"));
    } else {
        EXPECT_EQ(aperture, QStringLiteral(",2000.00,1000.00,-3100.00,,,,"));
        // Takes fields 0 to 2, that is the first three accounts, and leaves the others unchecked.
        // The third account shows the two columns apart: 1000.00 in column 1051 but 1100.00 in
        // column 1024. With the latter the openings balance: 2000 + 1100 - 3100 = 0.
        EXPECT_EQ(apertureBase.section(QLatin1Char(','), 0, 2), QStringLiteral(",2000.00,1100.00"));
    }
    // The link to the previous year is cut by any single flag: with only recurring rows cleared,
    // the file name is empty, the flag is false and the rows count 0.
    EXPECT_EQ(app->datiBaseConta.nomeFileAnnoPrecedente.isEmpty(), qualcosa);
    EXPECT_EQ(app->datiBaseConta.riprendiDesMovAnnoPrec, !qualcosa);
    EXPECT_EQ(app->righeAnnoPrecedente.Count(), qualcosa ? 0 : 1);
}

// Each flag is tried alone, so that clearing one area cannot silently touch another, plus the two
// extremes of none and all.
INSTANTIATE_TEST_SUITE_P(Casi,
                         AzzeraDatiCalcolatiCasi,
                         ::testing::Values(CasoAzzera{"nothing", false, false, false},
                                           CasoAzzera{"transactions", false, true, false},
                                           CasoAzzera{"recurring", false, false, true},
                                           CasoAzzera{"openings", true, false, false},
                                           CasoAzzera{"all", true, true, true}),
                         korvel::NomiCasi(&CasoAzzera::nome));

// Openings and transactions are both cleared, leaving no amounts to build a balance from. No
// Ricalcola follows the call, so the eight blank values in column 1025 must be the work of the
// operation itself.
TEST(AzzeraDatiCalcolati, cleared_openings_recalculate_the_balances)
{
    contdoppiatest::StrumentiProva strumenti;
    auto cartella = contdoppiatest::CreaDocDueDivise();
    ContDoppia *app = AppDi(cartella.get());
    app->Ricalcola();
    app->AzzeraDatiCalcolati(true, true, false);
    const RigaList &conti = cartella->GetDataUnit(CONTI)->GetRighe();
    EXPECT_EQ(Colonna(conti, 1025).join(QLatin1Char(',')), QStringLiteral(",,,,,,,"));
}

// --- AggiornaNuovoAnno ---

struct CasoAnno
{
    // Filled by position: the case name, four inputs, then the four expected results in the same
    // order. Dates are yyyyMMdd text, and an empty string means no date.
    const char *nome;
    const char *inizio;
    const char *fine;
    const char *intestazione;
    const char *variabile;
    const char *inizioAtteso;
    const char *fineAttesa;
    const char *intestazioneAttesa;
    const char *variabileAttesa;
};

class AggiornaNuovoAnnoCasi : public ::testing::TestWithParam<CasoAnno>
{};

TEST_P(AggiornaNuovoAnnoCasi, moves_period_and_first_year_in_texts)
{
    // Sets the period and the texts, runs the yearly step once and compares. The second heading
    // contains no year and must come through untouched.
    const CasoAnno &c = GetParam();
    DocDoppia doc;
    DatiBaseConta &d = doc.app->datiBaseConta;
    d.dataInizio = QLatin1String(c.inizio);
    d.dataFine = QLatin1String(c.fine);
    doc.cartella->GetParametri().Intestazione1 = QLatin1String(c.intestazione);
    doc.cartella->GetParametri().Intestazione2 = QStringLiteral("Firm");
    // The same text goes into two separate report variables, so handling just one of them would
    // fail the case.
    doc.app->variabiliReport.SetValore(3, QLatin1String(c.variabile));
    doc.app->variabiliReport.SetValore(16, QLatin1String(c.variabile));

    doc.app->AggiornaNuovoAnno();

    EXPECT_EQ(d.dataInizio, QLatin1String(c.inizioAtteso));
    EXPECT_EQ(d.dataFine, QLatin1String(c.fineAttesa));
    EXPECT_EQ(doc.cartella->GetParametri().Intestazione1, QLatin1String(c.intestazioneAttesa));
    EXPECT_EQ(doc.cartella->GetParametri().Intestazione2, QStringLiteral("Firm"));
    EXPECT_EQ(doc.app->variabiliReport.GetValore(3), QLatin1String(c.variabileAttesa));
    EXPECT_EQ(doc.app->variabiliReport.GetValore(16), QLatin1String(c.variabileAttesa));
    EXPECT_TRUE(doc.cartella->IsModificata());
}

// The year replaced in texts is that of the closing date: in leap_day_end the period opens in
// 2023, yet "Year 2024" becomes "Year 2025". Just the first occurrence changes, so "2024-2024"
// gives "2025-2024". A closing date of 20240229 has no match in 2025 and falls back to 20250228.
// With a missing closing date, or an impossible one such as 20241332 (month 13), the opening date
// still moves, the closing date ends up empty and the texts stay as they are.
INSTANTIATE_TEST_SUITE_P(Casi,
                         AggiornaNuovoAnnoCasi,
                         ::testing::Values(CasoAnno{"whole_year",
                                                    "20240101",
                                                    "20241231",
                                                    "Accounts 2024",
                                                    "2024",
                                                    "20250101",
                                                    "20251231",
                                                    "Accounts 2025",
                                                    "2025"},
                                           CasoAnno{"twice_only_first",
                                                    "20240101",
                                                    "20241231",
                                                    "Balance 2024 (2024)",
                                                    "2024-2024",
                                                    "20250101",
                                                    "20251231",
                                                    "Balance 2025 (2024)",
                                                    "2025-2024"},
                                           CasoAnno{"leap_day_end",
                                                    "20230301",
                                                    "20240229",
                                                    "Year 2024",
                                                    "",
                                                    "20240301",
                                                    "20250228",
                                                    "Year 2025",
                                                    ""},
                                           CasoAnno{"no_closing_date",
                                                    "20240101",
                                                    "",
                                                    "Accounts 2024",
                                                    "2024",
                                                    "20250101",
                                                    "",
                                                    "Accounts 2024",
                                                    "2024"},
                                           CasoAnno{"invalid_closing_date",
                                                    "20240101",
                                                    "20241332",
                                                    "Accounts 2024",
                                                    "2024",
                                                    "20250101",
                                                    "",
                                                    "Accounts 2024",
                                                    "2024"}),
                         korvel::NomiCasi(&CasoAnno::nome));

TEST(AggiornaNuovoAnno, budget_rows_follow_their_new_year_choice)
{
    // Column 1062 decides what becomes of a budget row: without a value its dates move on a year,
    // with "1" the row stays as it is, and with "2" it is removed.
    contdoppiatest::DocumentoDoppia doc(contbasetest::T(100, 100), true);
    doc.app->CollegaTabelle();
    doc.app->datiBaseConta.dataInizio = QStringLiteral("20240101");
    doc.app->datiBaseConta.dataFine = QStringLiteral("20241231");
    RigaList &righe = doc.Tabella(BUDGET)->GetRigaList(RigaList::IdListaBase);
    // Drops whatever rows the new document starts with, so the expected columns list just the four
    // added below.
    righe.ClearRighe();
    doc.Aggiungi(BUDGET,
                 journaltest::Riga({{1012, "moves"}, {1010, "20240229"}, {1060, "20241231"}}));
    // This row has to vanish whole, not merely lose its date: its text must be missing from column
    // 1012 afterwards.
    doc.Aggiungi(BUDGET, journaltest::Riga({{1012, "goes"}, {1010, "20240301"}, {1062, "2"}}));
    doc.Aggiungi(BUDGET, journaltest::Riga({{1012, "stays"}, {1010, "20240401"}, {1062, "1"}}));
    doc.Aggiungi(BUDGET, journaltest::Riga({{1012, "no date"}}));

    doc.app->AggiornaNuovoAnno();

    const RigaList &dopo = doc.Tabella(BUDGET)->GetRighe();
    EXPECT_EQ(Colonna(dopo, 1012), (QStringList{"moves", "stays", "no date"}));
    // 20240229 becomes 20250228, as for the closing date; 20240401 is kept because of its "1"; the
    // undated row stays blank instead of receiving a date.
    EXPECT_EQ(Colonna(dopo, 1010), (QStringList{"20250228", "20240401", ""}));
    EXPECT_EQ(Colonna(dopo, 1060), (QStringList{"20251231", "", ""}));
}

// --- AzzeraPeriodiPreferiti ---

TEST(AzzeraPeriodiPreferiti, compositions_get_default_period_and_no_invoice_dates)
{
    // Stores four kinds of composition, two through their parameter classes and two as raw XML,
    // runs the yearly step, then checks that the periods are reset and everything else is as
    // before.
    contdoppiatest::StrumentiProva strumenti;
    auto cartella = contdoppiatest::CreaDocDueDivise();
    KorCartella *c = cartella.get();
    ASSERT_NE(c->TabellaImpostazioni(), nullptr);

    RiassuntoIva_Parametri iva;
    iva.periodo = PeriodoMarzo();
    // This and the code below are settings unrelated to the period, there to show that a reset
    // does not replace the whole composition with defaults.
    iva.includiConti = true;
    iva.csSingoloCodice = QStringLiteral("V8");
    SchedaConto_Parametri scheda;
    scheda.periodo = PeriodoMarzo();
    scheda.csConto = QStringLiteral("1000");
    {
        // The lists live only in this block, so later checks must read what was written to the
        // cartella. The default name is set to the second composition to show that it survives the
        // rewriting of the list.
        ListaPreferiti lista;
        lista.SalvaPreferito(QStringLiteral("Q1"), iva);
        lista.SalvaPreferito(QStringLiteral("Q2"), iva);
        lista.nomePredefinito = QStringLiteral("Q2");
        lista.ScriviInCartella(c, QStringLiteral("RiassuntoIva"));
        ListaPreferiti schede;
        schede.SalvaPreferito(QStringLiteral("Bank"), scheda);
        schede.ScriviInCartella(c, QStringLiteral("SchedaConto"));
    }
    // Holds two periods with the same March dates, so the checks can prove that <periodo> is reset
    // while <periodoComplessivo> is not. The output of ScriviXml goes inside these wrappers, and
    // the wrapper is what LeggiXml receives further down.
    QString prospetto = QStringLiteral(
        "<ProspettoParam><tipoProspetto>1</tipoProspetto><paramContiPeriodo>"
        "<SuddivisioneSerie_Parametri><tipoSuddivisione>1</tipoSuddivisione><periodo>");
    prospetto += Testo(PeriodoMarzo().ScriviXml());
    prospetto +=
        QStringLiteral("</periodo><periodoComplessivo>") + Testo(PeriodoMarzo().ScriviXml())
        + QStringLiteral("</periodoComplessivo></SuddivisioneSerie_Parametri>"
                         "</paramContiPeriodo><ParametriVisteXML><v>1</v></ParametriVisteXML>"
                         "</ProspettoParam>");
    Salva(c, QStringLiteral("AccountingReport"), QStringLiteral("Year"), Elemento(prospetto));
    Salva(c,
          QStringLiteral("StampaFatture_Parametri"),
          QStringLiteral("Invoices"),
          Elemento(QStringLiteral(
              "<StampaFatture><StampeClienti><scriptFile>inv.js</scriptFile></StampeClienti>"
              "<csFromDate>20260101</csFromDate><csToDate>20260630</csToDate>"
              "<invoicesPrinted>1</invoicesPrinted></StampaFatture>")));

    // The comparison texts are taken from the stored records, after saving and before the yearly
    // step. Both sides have then been through storage, and a difference points to the step rather
    // than to the first save.
    const QDomElement ivaPrima = Record(c, QStringLiteral("RiassuntoIva"), QStringLiteral("Q2"));
    const QStringList ivaAltri = AltriFigli(ivaPrima, {QStringLiteral("periodo")});
    const QStringList schedaAltri =
        AltriFigli(Record(c, QStringLiteral("SchedaConto"), QStringLiteral("Bank")),
                   {QStringLiteral("periodo")});
    // The period lies deeper here, and AltriFigli can leave out only direct children, so the whole
    // branch is excluded and its contents are checked one by one below.
    const QStringList prospettoAltri =
        AltriFigli(Record(c, QStringLiteral("AccountingReport"), QStringLiteral("Year")),
                   {QStringLiteral("paramContiPeriodo")});
    const QStringList fattureAltri =
        AltriFigli(Record(c, QStringLiteral("StampaFatture_Parametri"), QStringLiteral("Invoices")),
                   {QStringLiteral("csFromDate"), QStringLiteral("csToDate")});

    // The yearly step is called rather than AzzeraPeriodiPreferiti, so this also proves that
    // starting a new year resets the compositions.
    AppDi(c)->AggiornaNuovoAnno();

    // Both compositions are read back, because the reset must not stop at the default one.
    for (const char *nome : {"Q1", "Q2"}) {
        RiassuntoIva_Parametri letto;
        ListaPreferiti lista(c, QStringLiteral("RiassuntoIva"));
        ASSERT_TRUE(lista.ApplicaParametri(QLatin1String(nome), letto));
        EXPECT_EQ(letto.periodo, DatiSelezionaPeriodo()) << nome;
        EXPECT_EQ(letto.periodo.csPeriodID, QString());
        EXPECT_TRUE(letto.includiConti);
        EXPECT_EQ(lista.nomePredefinito, QStringLiteral("Q2"));
    }
    // Reading through the class shows only the fields it knows; comparing the stored XML also
    // catches elements lost or altered on the way.
    EXPECT_EQ(AltriFigli(Record(c, QStringLiteral("RiassuntoIva"), QStringLiteral("Q2")),
                         {QStringLiteral("periodo")}),
              ivaAltri);
    SchedaConto_Parametri schedaLetta;
    ASSERT_TRUE(ListaPreferiti(c, QStringLiteral("SchedaConto"))
                    .ApplicaParametri(QStringLiteral("Bank"), schedaLetta));
    EXPECT_EQ(schedaLetta.periodo, DatiSelezionaPeriodo());
    EXPECT_EQ(schedaLetta.csConto, QStringLiteral("1000"));
    EXPECT_EQ(AltriFigli(Record(c, QStringLiteral("SchedaConto"), QStringLiteral("Bank")),
                         {QStringLiteral("periodo")}),
              schedaAltri);

    // A missing step on this path gives a null element rather than an error. The checks on
    // periodoComplessivo and tipoSuddivisione, which expect real values, therefore also prove that
    // the path was found.
    const QDomElement serie = Record(c, QStringLiteral("AccountingReport"), QStringLiteral("Year"))
                                  .firstChildElement(QStringLiteral("paramContiPeriodo"))
                                  .firstChildElement(QStringLiteral("SuddivisioneSerie_Parametri"));
    DatiSelezionaPeriodo serieLetta;
    serieLetta.LeggiXml(serie.firstChildElement(QStringLiteral("periodo")));
    EXPECT_EQ(serieLetta, DatiSelezionaPeriodo());
    DatiSelezionaPeriodo complessivo;
    complessivo.LeggiXml(serie.firstChildElement(QStringLiteral("periodoComplessivo")));
    EXPECT_EQ(complessivo, PeriodoMarzo()) << "only the requested period is reset";
    EXPECT_EQ(complessivo.csPeriodID, QStringLiteral("3"));
    EXPECT_EQ(serie.firstChildElement(QStringLiteral("tipoSuddivisione")).text(),
              QStringLiteral("1"));
    EXPECT_EQ(AltriFigli(Record(c, QStringLiteral("AccountingReport"), QStringLiteral("Year")),
                         {QStringLiteral("paramContiPeriodo")}),
              prospettoAltri);

    const QDomElement fatture =
        Record(c, QStringLiteral("StampaFatture_Parametri"), QStringLiteral("Invoices"));
    EXPECT_EQ(fatture.firstChildElement(QStringLiteral("csFromDate")).text(), QString());
    EXPECT_EQ(fatture.firstChildElement(QStringLiteral("csToDate")).text(), QString());
    // A missing element also returns empty text, so this check is what shows that the date was
    // emptied and its element kept.
    EXPECT_FALSE(fatture.firstChildElement(QStringLiteral("csToDate")).isNull());
    EXPECT_EQ(AltriFigli(fatture, {QStringLiteral("csFromDate"), QStringLiteral("csToDate")}),
              fattureAltri);
}

TEST(AzzeraPeriodiPreferiti, stored_exchange_difference_settings_go_in_a_currency_file)
{
    contdoppiatest::StrumentiProva strumenti;
    // Runs once on a document with two currencies, where the exchange difference settings must go,
    // and once on one without, where they must stay.
    for (const bool divise : {true, false}) {
        auto cartella = divise ? contdoppiatest::CreaDocDueDivise() : nullptr;
        // Built in both rounds but used only in the second. Both owners live in the loop body, so
        // the plain pointer below remains valid for the whole round.
        DocDoppia senzaDivise;
        // The settings table is added by hand here, since the test writes its settings there and
        // counts the rows.
        senzaDivise.cartella->SetTabellaImpostazioni(contbasetest::AggiungiTabella(
            senzaDivise.cartella.get(), KorCartella::IdTabellaSyskey));
        KorCartella *c = divise ? cartella.get() : senzaDivise.cartella.get();
        ASSERT_NE(c->TabellaImpostazioni(), nullptr);
        // The value comes first, followed by three keys. The first two settings have the searched
        // word as first key, one with blank further keys and one with them filled; the third has
        // it as second key, under CONTA, and must not be taken for a match.
        c->ScriviImpostazione(
            QStringLiteral("x"), QStringLiteral("CREADIFFERENZECAMBIO"), QString(), QString());
        c->ScriviImpostazione(QStringLiteral("y"),
                              QStringLiteral("CREADIFFERENZECAMBIO"),
                              QStringLiteral("ULTIMO"),
                              QStringLiteral("1"));
        c->ScriviImpostazione(QStringLiteral("z"),
                              QStringLiteral("CONTA"),
                              QStringLiteral("CREADIFFERENZECAMBIO"),
                              QString());
        // Counted after the three writes, so any rows already present are included: with n earlier
        // rows this is n + 3, and n + 1 must remain in the currency file.
        const int prima = c->TabellaImpostazioni()->GetNumeroRighe();

        qobject_cast<ContBase *>(c->GetApplicazione())->AzzeraPeriodiPreferiti();

        const RigaList &righe = c->TabellaImpostazioni()->GetRighe();
        QStringList chiavi = Colonna(righe, RigaList::NcdChiave1);
        EXPECT_EQ(chiavi.contains(QStringLiteral("CREADIFFERENZECAMBIO")), !divise);
        // The count shows that the two matching rows are removed rather than blanked, and that no
        // other row goes with them.
        EXPECT_EQ(righe.Count(), divise ? prima - 2 : prima);
        QString valore;
        // Read back in both rounds: the setting with the word as second key keeps its value
        // whether or not the document has currencies.
        c->LeggiImpostazione(
            &valore, QStringLiteral("CONTA"), QStringLiteral("CREADIFFERENZECAMBIO"), QString());
        EXPECT_EQ(valore, QStringLiteral("z"));
    }
}

} // namespace
