// The reminder records' XML and the reminder levels and dates of the data
// builder.
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/journalbaseselection.h"
#include "korapp/invoices/reminders/richiami_parametri.h"
#include "korapp/invoices/reminders/stamparichiami.h"
#include "korapp/invoices/reminders/stamparichiami_parametri.h"
#include "tests/korapp/contbase/fatturetestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/xmltestsupport.h"

#include <QDate>
#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

using S = JournalBaseSelection;

// A parse failure is recorded together with the XML text, but the helper carries on and returns
// whatever document it has. A gtest ASSERT could not be used here, because it returns without a
// value and so needs a void function.
QDomDocument Documento(const QString &xml)
{
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(xml)) << xml.toStdString();
    return doc;
}

// Direct child elements only, in document order; text nodes and deeper levels are skipped.
// Comparing the whole list therefore checks the order of the elements and also that none is
// missing or added.
QStringList Figli(const QDomElement &e)
{
    QStringList nomi;
    for (QDomElement f = e.firstChildElement(); !f.isNull(); f = f.nextSiblingElement())
        nomi << f.tagName();
    return nomi;
}

TEST(Richiami_Parametri, defaults_write_every_flag_and_the_eight_texts_twice)
{
    const Richiami_Parametri record;
    const QDomElement e = record.ScriviXml();
    EXPECT_EQ(e.tagName(), QStringLiteral("RichiamiParam"));
    EXPECT_EQ(Figli(e),
              (QStringList{QStringLiteral("creaRegistrazioniRichiami"),
                           QStringLiteral("stampaIntestazionePagina"),
                           QStringLiteral("stampaTabellaRiepilogo"),
                           QStringLiteral("ccMargini"),
                           QStringLiteral("ccTesti"),
                           QStringLiteral("ccTestiOri"),
                           QStringLiteral("ParametriDlgCC_default")}));
    for (const char *flag :
         {"creaRegistrazioniRichiami", "stampaIntestazionePagina", "stampaTabellaRiepilogo"})
        EXPECT_FALSE(e.firstChildElement(QLatin1String(flag)).text().isEmpty()) << flag;
    // The texts are addressed by column number, and the last column in use is 8. The same numbers
    // are used by GetValore and SetValore below.
    EXPECT_EQ(record.ccTesti.GetUltimaColonna(), 8);
    EXPECT_EQ(record.ccTestiOri, record.ccTesti);
    // Texts 4 and 6 share one default, so a change to the wording of one has to be made to the
    // other as well.
    EXPECT_EQ(record.ccTesti.GetValore(4), record.ccTesti.GetValore(6));
    EXPECT_EQ(record.ccTesti.GetValore(2),
              QString::fromUtf8("In allegato vi inviamo un estratto del vostro conto che presenta "
                                "un saldo in nostro favore. Vi preghiamo di verificare e di "
                                "regolare le fatture scadute entro 10 giorni. Se il vostro "
                                "versamento si è incrociato con questo scritto, vogliate "
                                "considerarlo nullo."));
    EXPECT_EQ(record.ccTesti.GetValore(8), QStringLiteral("0.00"));

    // Read back into a record whose values differ.
    Richiami_Parametri letto;
    // Text 7, the summary flag and the top margin are moved away from their defaults first.
    // Without this, a reader that did nothing would still pass the comparisons below, since a new
    // record already equals the one written.
    letto.ccTesti.SetValore(7, QStringLiteral("Saluti"));
    letto.stampaTabellaRiepilogo = false;
    letto.ccMargini.SetSopra(40);
    QDomDocument doc;
    // importNode makes a copy that belongs to doc, and the argument true takes the children along.
    // A shallow copy would bring over only the bare RichiamiParam element, and there would be
    // nothing to read back.
    doc.appendChild(doc.importNode(e, true));
    letto.LeggiXml(doc);
    EXPECT_EQ(letto.ccTesti, record.ccTesti);
    EXPECT_TRUE(letto.stampaTabellaRiepilogo);
    EXPECT_EQ(letto.ccMargini.GetSopra(), record.ccMargini.GetSopra());
}

// The flag defaults to true, so the first case, which names only another flag, leaves it true. An
// element that is present but empty reads as false. The third case wraps the record in a parent,
// where the reader must find RichiamiParam itself; in the first two it takes the fields from a
// root with another name.
TEST(Richiami_Parametri, a_missing_flag_keeps_its_value_and_an_empty_one_clears_it)
{
    struct Caso
    {
        const char *xml;
        bool atteso;
    } const casi[] = {
        {"<x><stampaIntestazionePagina/></x>", true},
        {"<x><stampaTabellaRiepilogo/></x>", false},
        {"<r><RichiamiParam><stampaTabellaRiepilogo/></RichiamiParam></r>", false},
    };
    for (const Caso &caso : casi) {
        // A new record for each case, so that the flag starts at its default of true and a false
        // left by an earlier case cannot carry over.
        Richiami_Parametri record;
        record.LeggiXml(Documento(QLatin1String(caso.xml)).documentElement());
        EXPECT_EQ(record.stampaTabellaRiepilogo, caso.atteso) << caso.xml;
    }
}

// A text the user emptied stays empty when the record is read back: the
// stored texts replace the defaults, they are not added to them.
TEST(Richiami_Parametri, an_emptied_text_stays_empty_after_reading)
{
    Richiami_Parametri record;
    // The default closing text is replaced by an empty one. The record that reads it back is built
    // with that default in place, so it ends up empty only if the stored empty text overwrites it.
    record.ccTesti.SetValore(Richiami_Parametri::TestoSaluti, QString());
    record.ccTesti.SetValore(Richiami_Parametri::TestoTitolo2, QStringLiteral("Secondo"));
    QDomDocument doc;
    doc.appendChild(doc.importNode(record.ScriviXml(), true));
    Richiami_Parametri letto;
    letto.LeggiXml(doc);
    EXPECT_TRUE(letto.ccTesti.GetValore(Richiami_Parametri::TestoSaluti).isEmpty());
    EXPECT_EQ(letto.ccTesti.GetValore(Richiami_Parametri::TestoTitolo2), QStringLiteral("Secondo"));
    EXPECT_EQ(letto.ccTesti, record.ccTesti);
    // Editing ccTesti does not touch ccTestiOri: after the round trip it still equals the set of a
    // new record, which is what the edited texts can be compared with.
    EXPECT_EQ(letto.ccTestiOri, Richiami_Parametri().ccTestiOri);
}

TEST(StampaRichiami_Parametri, xml_puts_the_base_record_first_and_leaves_the_rows_out)
{
    StampaRichiami_Parametri record;
    // scriptFile has no element of its own in the list below, yet it is read back, so it travels
    // inside the StampeClienti element that comes first.
    record.scriptFile = QStringLiteral("r.js");
    record.creaNuoviMovRichiami = false;
    record.csDataMovRichiamiEsistenti = QStringLiteral("20250301");
    record.raggruppamentoRichiami = 1;
    record.includiFatturePagate = true;
    record.stampaSommario = false;
    TipoRiga riga;
    // The invoice number serves as a marker: if the rows were written anywhere in the XML, F-1
    // would turn up in its text. The record read back must accordingly hold no rows.
    riga.CampoDatiSetString(1031, QStringLiteral("F-1"));
    record.righeRichiami.AppendRiga(riga, true);
    const QDomElement e = record.ScriviXml();
    EXPECT_EQ(Figli(e),
              (QStringList{QStringLiteral("StampeClienti"),
                           QStringLiteral("creaNuoviMovRichiami"),
                           QStringLiteral("csDataNuoviMovRichiami"),
                           QStringLiteral("csDataMovRichiamiEsistenti"),
                           QStringLiteral("raggruppamentoRichiami"),
                           QStringLiteral("includiFattureAperte"),
                           QStringLiteral("includiFatturePagate"),
                           QStringLiteral("includiAperture"),
                           QStringLiteral("stampaSommario")}));
    EXPECT_FALSE(xmltest::Testo(e).contains(QStringLiteral("F-1")));
    QDomDocument doc;
    doc.appendChild(doc.importNode(e, true));
    StampaRichiami_Parametri letto;
    letto.LeggiXml(doc);
    EXPECT_EQ(letto.scriptFile, record.scriptFile);
    EXPECT_FALSE(letto.creaNuoviMovRichiami);
    EXPECT_EQ(letto.csDataMovRichiamiEsistenti, record.csDataMovRichiamiEsistenti);
    EXPECT_EQ(letto.raggruppamentoRichiami, 1);
    EXPECT_TRUE(letto.includiFatturePagate);
    EXPECT_FALSE(letto.stampaSommario);
    EXPECT_EQ(letto.righeRichiami.Count(), 0);
}

class StampaRichiamiTest : public ::testing::Test
{
protected:
    StampaRichiamiTest() { doc.Gruppi(QStringLiteral("CUST"), QStringLiteral("SUPP")); }
    fatturetest::DocFatture doc;
    StampaRichiami_Parametri record;
};

// The term is 30 days and must be exceeded: with a due date of 1 March, 31 March is day 30 and
// gives -1, 1 April is day 31 and gives level 1. After a first reminder the count restarts from
// its date, so 1 April to 2 May is again 31 days and gives level 2. Level 3 is the highest and
// repeats itself. No reminder is due for a zero balance, for zero days past due, for the status
// openBalance, or when a last level has no date.
TEST_F(StampaRichiamiTest, levels_fall_due_a_term_after_the_due_date_or_the_last_reminder)
{
    struct Caso
    {
        const char *oggi, *saldo, *giorni, *scadenza, *ultimo, *dataUltimo, *stato;
        int livello;
    } const casi[] = {
        {"20250331", "10.00", "30", "20250301", "", "", "", -1},
        {"20250401", "10.00", "31", "20250301", "", "", "", 1},
        {"20250502", "10.00", "62", "20250301", "1", "20250401", "", 2},
        {"20250502", "10.00", "62", "20250301", "3", "20250401", "", 3},
        {"20250501", "10.00", "61", "20250301", "1", "", "", -1},
        {"20250501", "0.00", "61", "20250301", "", "", "", -1},
        {"20250501", "10.00", "0", "20250301", "", "", "", -1},
        {"20250501", "10.00", "61", "20250301", "", "", "openBalance", -1},
    };
    StampaRichiami builder(doc.app, &record);
    for (const Caso &caso : casi) {
        TipoRiga riga;
        riga.CampoDatiSetString(S::JBalanceAccountCurrency, QLatin1String(caso.saldo));
        riga.CampoDatiSetString(S::JInvoiceDaysPastDue, QLatin1String(caso.giorni));
        riga.CampoDatiSetString(S::JInvoiceDueDate, QLatin1String(caso.scadenza));
        riga.CampoDatiSetString(S::JInvoiceLastReminder, QLatin1String(caso.ultimo));
        riga.CampoDatiSetString(S::JInvoiceLastReminderDate, QLatin1String(caso.dataUltimo));
        riga.CampoDatiSetString(S::JInvoiceStatus, QLatin1String(caso.stato));
        // Fixing the day keeps the result independent of the clock. One builder serves the whole
        // table, so the day has to be set again before each calculation.
        builder.SetOggi(QDate::fromString(QLatin1String(caso.oggi), QStringLiteral("yyyyMMdd")));
        EXPECT_EQ(builder.CalcolaLivelloRichiamo(riga), caso.livello)
            << caso.oggi << " " << caso.ultimo << " " << caso.saldo << " " << caso.stato;
    }
}

TEST_F(StampaRichiamiTest, dates_of_the_last_and_the_new_reminders)
{
    StampaRichiami builder(doc.app, &record);
    EXPECT_TRUE(builder.DataUltimiRichiami().isEmpty());
    doc.Movimento({{1010, "20240905"}, {1030, "16.2"}, {1031, "1"}, {1350, "1100"}});
    doc.Movimento({{1010, "20241002"}, {1030, "16.1"}, {1031, "2"}, {1350, "1100"}});
    doc.Movimento({{1010, "20241201"}, {1030, "X16.1"}, {1031, "3"}, {1350, "1100"}});
    // The latest date among the types starting with 16 wins, whatever the level: 16.1 of October
    // beats 16.2 of September. The December row is later still but does not count, because its
    // type is X16.1.
    EXPECT_EQ(builder.DataUltimiRichiami(), QStringLiteral("20241002"));
    // The accounting period ends on 2024-12-31.
    builder.SetOggi(QDate(2025, 3, 1));
    // New reminders are dated today, but not after the end of the accounting period: 1 March 2025
    // is brought back to 31 December 2024, while 30 June 2024 lies inside the period and stays.
    EXPECT_EQ(builder.DataNuoviRichiami(), QStringLiteral("20241231"));
    builder.SetOggi(QDate(2024, 6, 30));
    EXPECT_EQ(builder.DataNuoviRichiami(), QStringLiteral("20240630"));
    // With no accounting application the list cannot be updated, and the call reports this by
    // returning false.
    EXPECT_FALSE(StampaRichiami(nullptr, &record).AggiornaListaRichiami());
}

} // namespace
