/*
 * Opens an address book from the test directory, turns its rows into labels with
 * StruStampaEtichette and checks field counts, line texts and messages. One document and one
 * settings object serve the whole run: InitStampaEtichette prepares the settings, the test
 * overrides preservaLineFeeds or testoLabel, and CreaListaEtichette fills a list replaced by an
 * empty one before each call. Settings carry over from case to case, so a case that relies on a
 * value must set it or know what the previous one left. Messages are judged by the difference
 * between two counts.
 */
#include "testunit/korapp/companions/addressbook/stampae_test.h"

#include "base/document/korcartella.h"
#include "base/document/strustampaetichette.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/listacontcampo.h"
#include "korapp/companions/flex/flex.h"
#include "system/contcampo.h"
#include "testunit/scopedcartella.h"
#include "testunit/testsuite.h"

#include <QStringList>
#include <QtTest/QTest>

namespace {

constexpr int kBeginText = 10;
const QString emptyRow = QStringLiteral(" ");

// Callers compare two readings taken around a call, never an absolute number, since earlier cases
// leave their messages in the same document.
int Messaggi(KorCartella *cartella)
{
    return ToolMgr::GetMsgMgr()->GetListaMessaggi(cartella).count();
}

// The lines of a label, from field 10 on.
QStringList Righe(const ContCampo &etichetta)
{
    // The walk ends at the first field without a value, so the lines must be numbered without
    // gaps: fields 10, 11 and 12 filled give three lines.
    QStringList righe;
    for (int ncd = kBeginText; etichetta.HasValore(ncd); ++ncd)
        righe << etichetta.GetValore(ncd);
    return righe;
}

} // namespace

void TestStruStampaEtichette::testTrasformaRigaInCCTestoEtichetta()
{
    // Declared before the label objects, so it is destroyed after them.
    ScopedCartella scopedCartella;
    KorCartella *korCartella = scopedCartella.Open(
        TestSuite::UnitTest()->GetTestDir() + QStringLiteral("unittest/test_etichette_indirizzi.ac2"),
        QString(), false);
    QVERIFY(korCartella);
    // The cast gives null when the document's application is not an FContacts, and the check below
    // then ends the test before the pointer is used.
    auto *fcontacts = dynamic_cast<FContacts *>(korCartella->GetApplicazione());
    QVERIFY(fcontacts);
    KDTabDati *tabDati = korCartella->GetDataUnit(100);
    QVERIFY(tabDati);
    StruStampaEtichette struStampaEtichette;
    ListaContCampo listaEtichette;

    // Empty lines removed, each line trimmed.
    fcontacts->InitStampaEtichette(struStampaEtichette);
    struStampaEtichette.preservaLineFeeds = false;
    listaEtichette = ListaContCampo();
    QVERIFY(struStampaEtichette.CreaListaEtichette(tabDati, listaEtichette));
    QCOMPARE(listaEtichette.Count(), 8);
    // The lines, plus the row index from the second label on.
    const int campi[] = {5, 4, 7, 6, 8, 5, 5, 3};
    // Label 0 has five lines and five fields; label 4 has seven lines plus the row index, hence
    // eight.
    for (int i = 0; i < 8; ++i)
        QCOMPARE(listaEtichette.At(i).Count(), campi[i]);
    const QStringList senzaVuote[8] = {
        {"Signor", "Mario Rossi", "Via Roma 1", "6900 Lugano", "CH"},
        {"Signora", "Anna Bianchi", "6500 Bellinzona"},
        {},
        {},
        {"Signor", "Luca Verdi", "Verdi SA", "Corso Elvezia 9", "CP 123", "6900 Lugano", "CH"},
        {"Neri", "Via Nassa 4", "C.P.", "6900 Lugano"},
        {"Signor", "Paolo", "Via Cantonale 2", "6600 Locarno"},
        {"Immobiliare <1012>", "6850 Mendrisio"},
    };
    // Labels 2 and 3 are left out: their entries in the table are empty fillers that keep the
    // indexes aligned, and only their field counts are compared.
    for (int i : {0, 1, 4, 5, 6, 7})
        QCOMPARE(Righe(listaEtichette.At(i)), senzaVuote[i]);

    // Empty lines kept as one blank, nothing trimmed.
    fcontacts->InitStampaEtichette(struStampaEtichette);
    struStampaEtichette.preservaLineFeeds = true;
    listaEtichette = ListaContCampo();
    QVERIFY(struStampaEtichette.CreaListaEtichette(tabDati, listaEtichette));
    QCOMPARE(listaEtichette.Count(), 8);
    // With blank lines kept, each label has eight lines, whatever its row contains, so only the
    // row index separates 8 from 9.
    QCOMPARE(listaEtichette.At(0).Count(), 8);
    for (int i = 1; i < 8; ++i)
        QCOMPARE(listaEtichette.At(i).Count(), 8 + 1);
    const QString e = emptyRow;
    // The outer blanks show the difference from the first pass: "Verdi SA " and " Neri" keep the
    // blank that trimming removed there.
    const QStringList conVuote[8] = {
        {"Signor", "Mario Rossi", e, "Via Roma 1", e, e, "6900 Lugano", "CH"},
        {"Signora", "Anna Bianchi", e, e, e, e, "6500 Bellinzona", e},
        {},
        {},
        {"Signor", "Luca Verdi", "Verdi SA ", "Corso Elvezia 9", e, "CP 123", "6900 Lugano", "CH"},
        {e, " Neri", e, "Via Nassa 4", "C.P.", e, "6900 Lugano", e},
        {"Signor", "Paolo ", e, "Via Cantonale 2", e, e, "6600 Locarno", e},
        {e, " ", "Immobiliare <1012>", e, e, e, "6850 Mendrisio", e},
    };
    for (int i : {0, 1, 4, 5, 6, 7})
        QCOMPARE(Righe(listaEtichette.At(i)), conVuote[i]);

    // Placeholders that name no column: the call succeeds, with a message.
    for (const char *riga2 : {"<XXXXX>", "<25033>", "< >", "<>"}) {
        // Read again for each placeholder, so that a message from the previous one cannot satisfy
        // the check.
        const int nrMessaggi = Messaggi(korCartella);
        struStampaEtichette.testoLabel =
            QStringLiteral("<1011>\n%1\n<1009>").arg(QString::fromLatin1(riga2));
        listaEtichette = ListaContCampo();
        QVERIFY(struStampaEtichette.CreaListaEtichette(tabDati, listaEtichette));
        QVERIFY2(Messaggi(korCartella) > nrMessaggi, riga2);
    }
    // One message for the whole list, not one per row; the placeholder stays.
    {
        const int nrMessaggi = Messaggi(korCartella);
        struStampaEtichette.preservaLineFeeds = false;
        struStampaEtichette.testoLabel = QStringLiteral("<3101>\n<xyz>");
        listaEtichette = ListaContCampo();
        QVERIFY(struStampaEtichette.CreaListaEtichette(tabDati, listaEtichette));
        // The ids are fetched instead of a count because the text of the new message is needed
        // too; taking the last id relies on new messages being at the end of the list.
        const QList<qulonglong> ids = ToolMgr::GetMsgMgr()->GetListaMessaggi(korCartella);
        QCOMPARE(ids.count(), nrMessaggi + 1);
        const QString testo = ToolMgr::GetMsgMgr()->GetMessaggio(ids.last()).GetTestoCompleto(false, false);
        QVERIFY2(testo.contains(QStringLiteral("Field not found: xyz")), qPrintable(testo));
        QCOMPARE(Righe(listaEtichette.At(0)), QStringList({"Mario", "<xyz>"}));
    }

    // A literal label text with an empty line.
    const int nrMessaggi = Messaggi(korCartella);
    struStampaEtichette.preservaLineFeeds = false;
    struStampaEtichette.testoLabel = QStringLiteral("Nome: <3101>\n\nCognome: <3103>");
    listaEtichette = ListaContCampo();
    QVERIFY(struStampaEtichette.CreaListaEtichette(tabDati, listaEtichette));
    QCOMPARE(Messaggi(korCartella), nrMessaggi);
    // The first label carries no row index, so a count of 2 means exactly two lines: the empty one
    // between them is gone.
    QCOMPARE(listaEtichette.At(0).Count(), 2);
    QCOMPARE(Righe(listaEtichette.At(0)), QStringList({"Nome: Mario", "Cognome: Rossi"}));
    struStampaEtichette.preservaLineFeeds = true;
    listaEtichette = ListaContCampo();
    QVERIFY(struStampaEtichette.CreaListaEtichette(tabDati, listaEtichette));
    // The same text now gives three lines, the middle one being a single blank rather than an
    // empty string.
    QCOMPARE(Righe(listaEtichette.At(0)), QStringList({"Nome: Mario", emptyRow, "Cognome: Rossi"}));
}
