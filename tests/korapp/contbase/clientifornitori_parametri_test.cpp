/*
 * Checks that a customers and suppliers parameter record survives the trip through XML and through
 * a store of numbered fields, and that its defaults, copies and class identity hold. Modifica
 * fills a record with telling values, one of the two writers puts it out, and the matching reader
 * fills another record. TestoXml then reduces both to text, so one comparison covers whatever the
 * XML carries. The two readers treat absent data differently: the XML reader leaves a field as it
 * was, while the numbered reader sets it to zero, false or empty.
 */
#include "korapp/contbase/clientifornitori_parametri.h"

#include "system/contcampo.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/xmltestsupport.h"

#include <QDomDocument>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Added to the offsets of the store fields: the group, at offset 20, is stored under 520. Writer
// and reader must be given the same base.
constexpr int kBase = 500;

QString TestoXml(const ClientiFornitori_Parametri &p)
{
    return xmltest::Testo(p.ScriviXml());
}

// Every field away from its default.
void Modifica(ClientiFornitori_Parametri &p)
{
    p.lastPage = 1;
    p.csDescrizioneParametri = QStringLiteral("Customers 2017");
    p.aggiungiAiPreferiti = true;
    p.csGruppo = QStringLiteral("DEB");
    p.filtraSingoloConto = true;
    p.csSingoloConto = QStringLiteral("1100");
    p.filtraSingoloDocumento = true;
    p.csSingoloDocumento = QStringLiteral("2017-1");
    p.csScadenzaFattureInGiorni = 60;
    p.csPrimoTermineRichiamoInGiorni = 10;
    p.csSecondoTermineRichiamoInGiorni = 20;
    // Zero is a value of its own, not a request for the default of 30; the XML writes it as 0 and
    // the numbered store leaves it out.
    p.csTerzoTermineRichiamoInGiorni = 0;
    p.soloFattureScadute = true;
    p.stampaEstratto = true;
    p.csCommandLineOpenDocInvoice = QStringLiteral("open <DocInvoice>.odt");
    p.csTestoRegistrazioniPagamento = QStringLiteral("Payment");
    p.autoCompleteInvoiceDataIsDisabled = true;
    p.removeGroupbyCustomer = true;
    p.csArrotondamentoFatturaDivisaBase = QStringLiteral("0.05");
    p.journalParam.includiAnnoPrecedente = false;
    p.journalParam.maxNrAnniPrecedenti = 4;
    p.journalParam.addTransactions = true;
}

struct CasoClasse
{
    const char *nome;
    // Returns a base pointer so that one test body serves all three classes, which relies on
    // GetId, GetTitolo and GetLato being resolved by the real class and on a virtual destructor.
    std::function<std::unique_ptr<ClientiFornitori_Parametri>()> crea;
    const char *id;
    const char *titolo;
    int lato;
};

const CasoClasse kCasiClasse[] = {
    {"base",
     [] { return std::make_unique<ClientiFornitori_Parametri>(); },
     "PARAMCUSTOMERSSUPPLIERS",
     "Parametri clienti e fornitori",
     1},
    {"customers",
     [] { return std::make_unique<Clienti_Parametri>(); },
     "PARAMCUSTOMERS",
     "Parametri clienti",
     1},
    {"suppliers",
     [] { return std::make_unique<Fornitori_Parametri>(); },
     "PARAMSUPPLIERS",
     "Parametri fornitori",
     2},
};

class ClientiFornitoriClasse : public ::testing::TestWithParam<CasoClasse>
{};

TEST_P(ClientiFornitoriClasse, new_record_has_defaults_id_and_side)
{
    const CasoClasse &c = GetParam();
    const auto p = c.crea();
    EXPECT_EQ(p->GetId(), QString::fromUtf8(c.id));
    EXPECT_EQ(p->GetTitolo(), QString::fromUtf8(c.titolo));
    EXPECT_EQ(p->GetLato(), c.lato);
    EXPECT_EQ(p->IsFornitori(), c.lato == ClientiFornitori_Parametri::LatoFornitori);
    EXPECT_TRUE(p->csGruppo.isEmpty());
    EXPECT_EQ(p->csScadenzaFattureInGiorni, 30);
    EXPECT_EQ(p->csPrimoTermineRichiamoInGiorni, 30);
    EXPECT_EQ(p->csSecondoTermineRichiamoInGiorni, 30);
    EXPECT_EQ(p->csTerzoTermineRichiamoInGiorni, 30);
    EXPECT_EQ(p->csCommandLineOpenDocInvoice, QStringLiteral("<DocInvoice>.pdf"));
    EXPECT_TRUE(p->journalParam.includiAnnoPrecedente);
    EXPECT_EQ(p->journalParam.maxNrAnniPrecedenti, 2);

    // Inizializza gives the same defaults back.
    Modifica(*p);
    // A member that Inizializza forgets would still hold its changed value and show in the text.
    // The reference is a base-class record even for the customers and suppliers cases, so the XML
    // must not depend on the class.
    p->Inizializza();
    const ClientiFornitori_Parametri nuovo;
    EXPECT_EQ(TestoXml(*p), TestoXml(nuovo));
    EXPECT_FALSE(p->soloFattureScadute);
    EXPECT_FALSE(p->journalParam.addTransactions);
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         ClientiFornitoriClasse,
                         ::testing::ValuesIn(kCasiClasse),
                         korvel::NomiCasi(&CasoClasse::nome));

// The list is compared as a whole, so a child that is added, dropped, renamed or moved fails the
// test.
TEST(ClientiFornitori_Parametri, xml_children_in_the_stored_order)
{
    Fornitori_Parametri p;
    Modifica(p);
    const QDomElement xml = p.ScriviXml();
    EXPECT_EQ(xml.tagName(), QStringLiteral("ClientiFornitoriParam"));
    QStringList figli;
    for (QDomElement e = xml.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        figli.append(e.tagName());
    EXPECT_EQ(figli,
              QStringList({QStringLiteral("csGruppo"),
                           QStringLiteral("filtraSingoloConto"),
                           QStringLiteral("csSingoloConto"),
                           QStringLiteral("filtraSingoloDocumento"),
                           QStringLiteral("csSingoloDocumento"),
                           QStringLiteral("csScadenzaFattureInGiorni"),
                           QStringLiteral("csPrimoTermineRichiamoInGiorni"),
                           QStringLiteral("csSecondoTermineRichiamoInGiorni"),
                           QStringLiteral("csTerzoTermineRichiamoInGiorni"),
                           QStringLiteral("soloFattureScadute"),
                           QStringLiteral("stampaEstratto"),
                           QStringLiteral("csCommandLineOpenDocInvoice"),
                           QStringLiteral("autoCompleteInvoiceDataIsDisabled"),
                           QStringLiteral("csTestoRegistrazioniPagamento"),
                           QStringLiteral("csArrotondamentoFatturaDivisaBase"),
                           QStringLiteral("removeGroupbyCustomer"),
                           QStringLiteral("journalParam"),
                           QStringLiteral("ParametriDlgCC_default")}));
    EXPECT_FALSE(xml.firstChildElement(QStringLiteral("journalParam"))
                     .firstChildElement(JournalTransactionsParam::NomeElemento())
                     .isNull());
    EXPECT_EQ(xml.firstChildElement(QStringLiteral("csTerzoTermineRichiamoInGiorni")).text(),
              QStringLiteral("0"));
}

TEST(ClientiFornitori_Parametri, xml_round_trip_into_a_fresh_record)
{
    Clienti_Parametri p;
    Modifica(p);
    QDomDocument doc;
    QDomElement radice = doc.createElement(QStringLiteral("datiBase"));
    doc.appendChild(radice);
    // A QDom node belongs to the document that made it, so the element is deep-copied into this
    // document before it is attached.
    radice.appendChild(doc.importNode(p.ScriviXml(), true));

    Clienti_Parametri letto;
    // The reader is given the parent element and finds the record inside it; the next test hands
    // it the ClientiFornitoriParam element itself, and both must work.
    letto.LeggiXml(radice);
    EXPECT_EQ(TestoXml(letto), TestoXml(p));
    EXPECT_EQ(letto.lastPage, 1);
    EXPECT_EQ(letto.csDescrizioneParametri, QStringLiteral("Customers 2017"));
    EXPECT_EQ(letto.csSingoloDocumento, QStringLiteral("2017-1"));
    EXPECT_EQ(letto.csTerzoTermineRichiamoInGiorni, 0);
    EXPECT_FALSE(letto.journalParam.includiAnnoPrecedente);
    EXPECT_EQ(letto.journalParam.maxNrAnniPrecedenti, 4);
    EXPECT_TRUE(letto.journalParam.addTransactions);
}

// Tells three inputs apart: a child with text is taken, an empty child overwrites with 0, and an
// absent child leaves 45 and 5 in place. These starting values differ from the defaults of 30 and
// 2, so a reader that reset the record first would be caught.
TEST(ClientiFornitori_Parametri, missing_child_keeps_the_prior_value)
{
    ClientiFornitori_Parametri p;
    p.csScadenzaFattureInGiorni = 45;
    p.journalParam.maxNrAnniPrecedenti = 5;
    QDomDocument doc;
    QDomElement e = doc.createElement(QStringLiteral("ClientiFornitoriParam"));
    doc.appendChild(e);
    QDomElement gruppo = doc.createElement(QStringLiteral("csGruppo"));
    gruppo.appendChild(doc.createTextNode(QStringLiteral("CRED")));
    e.appendChild(gruppo);
    // An empty integer reads as 0.
    e.appendChild(doc.createElement(QStringLiteral("csPrimoTermineRichiamoInGiorni")));

    p.LeggiXml(e);
    EXPECT_EQ(p.csGruppo, QStringLiteral("CRED"));
    EXPECT_EQ(p.csScadenzaFattureInGiorni, 45);
    EXPECT_EQ(p.csPrimoTermineRichiamoInGiorni, 0);
    EXPECT_EQ(p.journalParam.maxNrAnniPrecedenti, 5);

    // A null node changes nothing, so the group read just before is still there.
    p.LeggiXml(QDomNode());
    EXPECT_EQ(p.csGruppo, QStringLiteral("CRED"));
}

struct CasoCampo
{
    int offset;
    const char *valore; // null: no field
};

const CasoCampo kCasiCampo[] = {
    {1, "1"},
    {20, "DEB"},
    {21, "1"},
    {22, "1100"},
    {23, "1"},
    {24, "2017-1"},
    {25, "60"},
    {26, "10"},
    {27, "20"},
    {28, nullptr}, // 0 removes the field
    {29, "open <DocInvoice>.odt"},
    {30, nullptr}, // false removes the field
    {31, "4"},
    {32, "1"},
    {33, "Payment"},
    {34, "1"},
    {35, "0.05"},
    // The letters' invoices choice, kept with the file's settings.
    {36, "1"},
    {37, "1"},
};

class ClientiFornitoriCampo : public ::testing::TestWithParam<CasoCampo>
{};

TEST_P(ClientiFornitoriCampo, numbered_store_field)
{
    const CasoCampo &c = GetParam();
    ClientiFornitori_Parametri p;
    Modifica(p);
    ContCampo campi;
    p.ScriviInContCampo(campi, kBase);
    // A null expectation tests for absence, not for an empty text: with the third term at 0, field
    // 528 must not exist.
    if (c.valore)
        EXPECT_EQ(campi.GetValore(kBase + c.offset), QString::fromUtf8(c.valore));
    else
        EXPECT_FALSE(campi.HasValore(kBase + c.offset));
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         ClientiFornitoriCampo,
                         ::testing::ValuesIn(kCasiCampo),
                         korvel::NomiCasi(&CasoCampo::offset));

TEST(ClientiFornitori_Parametri, numbered_store_round_trip)
{
    ClientiFornitori_Parametri p;
    Modifica(p);
    ContCampo campi;
    p.ScriviInContCampo(campi, kBase);
    // The table above has 19 offsets, two of which are left out for holding 0 and false, so 17
    // remain.
    EXPECT_EQ(campi.Count(), 17);

    // Fields without a number keep their values.
    ClientiFornitori_Parametri letto;
    letto.journalParam.addTransactions = true;
    letto.csDescrizioneParametri = p.csDescrizioneParametri;
    letto.aggiungiAiPreferiti = p.aggiungiAiPreferiti;
    // The new record holds 30 and true where p holds 0 and false, and those two fields are absent
    // from the store. The texts match because absence is read as 0 and false.
    letto.LeggiDaContCampo(campi, kBase);
    EXPECT_EQ(TestoXml(letto), TestoXml(p));
}

// Needed because ScriviInContCampo drops zeros and false: keeping the default of 30 for an absent
// field would turn a saved 0 into 30. A caller with an empty store must therefore not expect the
// defaults.
TEST(ClientiFornitori_Parametri, empty_store_reads_zero_not_the_defaults)
{
    ClientiFornitori_Parametri p;
    p.soloFattureScadute = true;
    p.stampaEstratto = true;
    p.LeggiDaContCampo(ContCampo(), kBase);
    EXPECT_EQ(p.csScadenzaFattureInGiorni, 0);
    EXPECT_EQ(p.csPrimoTermineRichiamoInGiorni, 0);
    EXPECT_TRUE(p.csCommandLineOpenDocInvoice.isEmpty());
    EXPECT_FALSE(p.journalParam.includiAnnoPrecedente);
    EXPECT_EQ(p.journalParam.maxNrAnniPrecedenti, 0);
    EXPECT_FALSE(p.soloFattureScadute);
    EXPECT_FALSE(p.stampaEstratto);
}

// journalParam is a nested object, so its values are also checked by name, in the copy and in the
// assigned record. The copy of a suppliers record must keep the suppliers id.
TEST(ClientiFornitori_Parametri, copy_and_assignment_take_every_field)
{
    Fornitori_Parametri p;
    Modifica(p);
    const Fornitori_Parametri copia(p);
    EXPECT_EQ(TestoXml(copia), TestoXml(p));
    EXPECT_TRUE(copia.journalParam.addTransactions);
    EXPECT_EQ(copia.journalParam.maxNrAnniPrecedenti, 4);
    EXPECT_EQ(copia.GetId(), ClientiFornitori_Parametri::IdFornitori());

    Fornitori_Parametri assegnato;
    assegnato = p;
    EXPECT_EQ(TestoXml(assegnato), TestoXml(p));
    EXPECT_TRUE(assegnato.stampaEstratto);
    EXPECT_FALSE(assegnato.journalParam.includiAnnoPrecedente);
}

} // namespace
