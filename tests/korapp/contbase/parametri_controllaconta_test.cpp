/*
 * Fixes the stored XML form of the account check parameters and the way they are read back and
 * reset. ScriviXml writes the record as one element, and LeggiXml accepts either a parent of that
 * element or a node that holds the fields directly. Reading changes just the fields it finds, so
 * the values an object had before the call matter, and Inizializza is the way back to the
 * defaults.
 */
#include "korapp/contbase/parametri_controllaconta.h"

#include "tests/support/qstringprinter.h"
#include "tests/support/xmltestsupport.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

// A missing child and an empty one both give an empty text, so the presence of the element is
// checked separately.
QString Testo(const QDomElement &record, const char *nome)
{
    const QDomElement e = record.firstChildElement(QLatin1String(nome));
    EXPECT_FALSE(e.isNull()) << nome;
    return e.text();
}

TEST(Parametri_ControllaConta, defaults_are_written_in_the_stored_order)
{
    const QDomElement xml = Parametri_ControllaConta().ScriviXml();
    EXPECT_EQ(xml.tagName(), QStringLiteral("Parametri_ControllaConta"));
    QStringList figli;
    for (QDomElement e = xml.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        figli.append(e.tagName());
    // Names, spelling and order are all compared. A renamed element would still pass a round trip,
    // because writer and reader would change together, but it would fail here.
    EXPECT_EQ(figli,
              QStringList({QStringLiteral("checkProprietaFile"),
                           QStringLiteral("checkAccounts"),
                           QStringLiteral("checkAccounts_DiffSaldiAperturaChiusura"),
                           QStringLiteral("checkAccounts_DifferenzaCambi"),
                           QStringLiteral("checkAccounts_PianoContabile"),
                           QStringLiteral("checkTansactions"),
                           QStringLiteral("checkTansactions_DifferenzaRegistrazioni"),
                           QStringLiteral("checkTansactions_DifferenzaRegistrazioniDaInizio"),
                           QStringLiteral("checkTansactions_DocConDataDiversa"),
                           QStringLiteral("checkTransactions_CheckBalance"),
                           QStringLiteral("checkAddOns"),
                           QStringLiteral("nomeFileCodiceJavascript"),
                           QStringLiteral("controlloEstesoConShiftF9"),
                           QStringLiteral("ParametriDlgCC_default")}));
    // A flag that is off is still written, as an element without text, while one that is on has
    // text. For instance checkAddOns is false by default and checkProprietaFile is true.
    for (const char *vuoto : {"checkTansactions", "checkAccounts", "checkAddOns"})
        EXPECT_TRUE(Testo(xml, vuoto).isEmpty()) << vuoto;
    for (const char *pieno : {"checkProprietaFile",
                              "checkAccounts_PianoContabile",
                              "checkAccounts_DiffSaldiAperturaChiusura",
                              "checkTansactions_DifferenzaRegistrazioni",
                              "checkTransactions_CheckBalance"})
        EXPECT_FALSE(Testo(xml, pieno).isEmpty()) << pieno;
}

TEST(Parametri_ControllaConta, changed_record_round_trips)
{
    // Values move away from the defaults, such as checkProprietaFile from true to false and
    // lastPage from 0 to 2. A field that the reader skipped would keep its default and make the
    // two texts differ.
    Parametri_ControllaConta p;
    p.checkTansactions = true;
    p.checkTansactions_DifferenzaRegistrazioni = false;
    p.checkTansactions_DifferenzaRegistrazioniDaInizio = true;
    p.checkTansactions_DocConDataDiversa = true;
    p.checkTransactions_CheckBalance = false;
    p.controlloEstesoConShiftF9 = true;
    p.checkAccounts = true;
    p.checkAccounts_PianoContabile = false;
    p.checkAccounts_DiffSaldiAperturaChiusura = false;
    p.checkAccounts_DifferenzaCambi = true;
    p.checkProprietaFile = false;
    p.nomeFileCodiceJavascript = QStringLiteral("controlli.js");
    p.checkAddOns = true;
    p.lastPage = 2;
    p.csDescrizioneParametri = QStringLiteral("Year end");
    p.visualizzaNelMenu = false;

    // Read under a parent, as a favourite set stores it.
    QDomDocument doc;
    QDomElement radice = doc.createElement(QStringLiteral("preferito"));
    doc.appendChild(radice);
    // ScriviXml returns an element of another document, so importNode makes a copy that belongs to
    // doc; true includes the children.
    radice.appendChild(doc.importNode(p.ScriviXml(), true));
    Parametri_ControllaConta letto;
    letto.LeggiXml(radice);
    EXPECT_EQ(xmltest::Testo(letto.ScriviXml()),
              xmltest::Testo(p.ScriviXml()));
    // Equal texts cannot reveal a field that is never written, as it would be absent from both.
    // Some members are therefore compared directly.
    EXPECT_EQ(letto.nomeFileCodiceJavascript, QStringLiteral("controlli.js"));
    EXPECT_TRUE(letto.controlloEstesoConShiftF9);
    EXPECT_FALSE(letto.checkProprietaFile);
    EXPECT_EQ(letto.lastPage, 2);
    EXPECT_FALSE(letto.visualizzaNelMenu);
}

TEST(Parametri_ControllaConta, fragment_without_record_element_reads_from_the_node)
{
    QDomDocument doc;
    // The root is not named after the record and has no such child, so its own children are taken
    // as the fields. The text 1 reads as true and an empty element as false.
    ASSERT_TRUE(doc.setContent(
        QStringLiteral("<opzioni><checkAddOns>1</checkAddOns><checkProprietaFile/></opzioni>")));
    Parametri_ControllaConta p;
    p.controlloEstesoConShiftF9 = true;
    p.LeggiXml(doc.documentElement());
    EXPECT_TRUE(p.checkAddOns);
    EXPECT_FALSE(p.checkProprietaFile);
    // Missing elements keep what the record had.
    EXPECT_TRUE(p.controlloEstesoConShiftF9);
    EXPECT_TRUE(p.checkAccounts_PianoContabile);

    // A null node changes nothing: checkAddOns keeps the true read above and does not fall back to
    // its default of false.
    p.LeggiXml(QDomNode());
    EXPECT_TRUE(p.checkAddOns);
}

TEST(Parametri_ControllaConta, initialise_restores_the_defaults_also_of_the_base)
{
    Parametri_ControllaConta p;
    p.checkProprietaFile = false;
    p.checkAddOns = true;
    p.nomeFileCodiceJavascript = QStringLiteral("x.js");
    p.lastPage = 3;
    p.csDescrizioneParametri = QStringLiteral("d");
    p.apriDialogoImpostazioni = false;
    // The object already holds other values, so Inizializza has to assign each of these fields
    // itself and cannot count on the constructor having done so.
    p.Inizializza();
    EXPECT_TRUE(p.checkProprietaFile);
    EXPECT_FALSE(p.checkAddOns);
    EXPECT_TRUE(p.nomeFileCodiceJavascript.isEmpty());
    EXPECT_EQ(p.lastPage, 0);
    EXPECT_TRUE(p.csDescrizioneParametri.isEmpty());
    EXPECT_TRUE(p.apriDialogoImpostazioni);
}

} // namespace
