/*
 * Exercises a store of named parameter sets, reading it from a document or from XML text, looking
 * names up, renaming, deleting, saving and writing it back. One document and one store are opened
 * at the start and shared by most tests, and several of them change the store. The order of the
 * slots therefore matters: the store starts with three compositions, the deletion leaves two, the
 * renames keep two and the save brings it back to three. The XML reading cases then replace its
 * content altogether. Tests that need other content, or must not disturb these counts, work on a
 * list of their own.
 */
#include "testunit/base/preferiti_test.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/listacontcampo.h"
#include "korapp/contbase/convertto_parametri_contabase.h"
#include "system/contcampo.h"
#include "system/cprogrversionnum.h"
#include "testunit/scopedcartella.h"
#include "testunit/testsuite.h"

#include <QDomDocument>
#include <QtTest/QTest>

namespace {

// The literals hold one byte for each accented letter, as in Latin-1. The plain QString
// constructor would read them as UTF-8, where a lone \xE0 is not a valid sequence.
QString uText(const char *latin1)
{
    return QString::fromLatin1(latin1);
}

const char *const kId = "ArchiviaExcel";
// "Città 1 (Favorito&)", "Cittàü 2 (Favorito&/+\"*ç=')$£", "Città 3".
const char *const kNome1 = "Citt\xE0 1 (Favorito&)";
// Accents, quotes, "&" and "/" are there on purpose: a name with such characters has to survive
// being stored as XML and looked up again.
const char *const kNome2 = "Citt\xE0\xFC 2 (Favorito&/+\"*\xE7=')$\xA3";
const char *const kNome3 = "Citt\xE0 3";

// Callers append "unittest/..." directly, without adding a separator.
QString TestDir()
{
    return TestSuite::UnitTest()->GetTestDir();
}

} // namespace

// Walks the tree below the node depth first and compares the text of each element with the given
// tag. The node passed in is not compared itself, only what lies under it.
void TestPreferiti::verificaElementi(const QDomNode &node,
                                     const QString &tagName,
                                     const QString &csValue)
{
    for (QDomNode figlio = node.firstChild(); !figlio.isNull(); figlio = figlio.nextSibling()) {
        if (!figlio.isElement())
            continue;
        const QDomElement elemento = figlio.toElement();
        if (elemento.tagName() == tagName) {
            const QString text = elemento.text();
            QCOMPARE(text, csValue);
        }
        verificaElementi(figlio, tagName, csValue);
        // A failed QCOMPARE in the nested call returns only from that call, so each level has to
        // ask for the outcome and stop as well.
        if (QTest::currentTestFailed())
            return;
    }
}

void TestPreferiti::initTestCase()
{
    korCartella = ToolMgr::GetCartMgr()->LeggiDaFile(
        TestDir() + QStringLiteral("unittest/test_preferiti.ac2"), QString(), false);
    // The pointer must be checked before the next lines, which build the parameters from it and
    // read the store.
    QVERIFY2(korCartella, "");
    ConvertTo_Parametri_ContaBase parametri(ConvertTo_Parametri::FORMATO_EXCEL, korCartella);
    listaPreferiti.LeggiDaCartella(korCartella, QLatin1String(kId), parametri);
    // The later tests count from these three: the deletion expects to leave two.
    QCOMPARE(listaPreferiti.NumeroPreferiti(), 3);
}

void TestPreferiti::cleanupTestCase()
{
    ToolMgr::GetCartMgr()->RilasciaCartella(korCartella, false);
    korCartella = nullptr;
}

void TestPreferiti::salvaInSyskey()
{
    listaPreferiti.ScriviInCartella(korCartella, QLatin1String(kId));
    // What was written reads back as the same store.
    ListaPreferiti riletta(korCartella, QLatin1String(kId));
    // Compares the lists of names, including their order, but not the parameters behind them.
    QCOMPARE(riletta.GetNomiPreferiti(), listaPreferiti.GetNomiPreferiti());
}

void TestPreferiti::convertToContCampoList()
{
    ListaContCampo lista;
    listaPreferiti.GetRigheNomi(lista);
    // Sorted by name: "ü" after " ".
    const QString attesi[] = {uText(kNome1), uText(kNome3), uText(kNome2)};
    // Must come before the loop, which indexes the three expected names by the number of rows
    // returned.
    QCOMPARE(lista.Count(), 3);
    for (int i = 0; i < lista.Count(); ++i) {
        const ContCampo &voce = lista.At(i);
        // Column 1 is the value handed back, column 3 the text displayed and column 4 the sort
        // key. For a list of names all three hold the same text.
        const QString csReturnValue = voce.GetValore(1);
        const QString csDisplayValue = voce.GetValore(3);
        const QString csSort = voce.GetValore(4);
        QCOMPARE(csReturnValue, attesi[i]);
        QCOMPARE(csDisplayValue, attesi[i]);
        QCOMPARE(csSort, attesi[i]);
    }
}

void TestPreferiti::getDescrizionePreferiti()
{
    const QString csDescrizioneFavorito1 = listaPreferiti.GetDescrizioneParametri(uText(kNome1));
    const QString csDescrizioneFavorito2 = listaPreferiti.GetDescrizioneParametri(uText(kNome2));
    const QString csDescrizioneFavorito3 = listaPreferiti.GetDescrizioneParametri(uText(kNome3));
    // The description is a text apart from the name: the second one says "Città 2" where the name
    // starts with "Cittàü 2". For the third the two happen to read alike.
    QCOMPARE(csDescrizioneFavorito1, uText("commento su pi\xF9 righe sul favorito Citt\xE0 1:::"));
    QCOMPARE(csDescrizioneFavorito2, uText("xxx Citt\xE0 2"));
    QCOMPARE(csDescrizioneFavorito3, uText("Citt\xE0 3"));
}

void TestPreferiti::getListaPreferitiContenuti()
{
    const int nElementi = listaPreferiti.GetNomiPreferiti().count();
    QCOMPARE(nElementi, 3);
}

void TestPreferiti::getNomeDiSistema()
{
    // The sample document leaves this name empty, and reading must not fill it in.
    QCOMPARE(listaPreferiti.nomeDiSistema, QString());
}

// Does not fix which composition is selected. Since the look-up rejects an empty name, this also
// proves that a name was set.
void TestPreferiti::getNomeFavoritoInUso()
{
    // Reading selects a stored composition.
    QVERIFY(listaPreferiti.EsistePreferito(listaPreferiti.ultimoSelezionato));
}

void TestPreferiti::getNomeNuovoPreferito()
{
    // With no proposal the store has to come up with a name of its own.
    const QString csNuovoNome = listaPreferiti.GetNomeNuovoPreferito(QString());
    QVERIFY(!csNuovoNome.isEmpty());
    // The literal is split because a hexadecimal escape takes all the hexadecimal digits that
    // follow: "\xE012" would be read as one character code instead of "à" and "12".
    const QString libero = uText("Prova con caratteri speciali \xFC\xE0"
                                 "12\xE2|%&");
    QCOMPARE(listaPreferiti.GetNomeNuovoPreferito(libero), libero);
    const QString lungo =
        libero
        + uText(" dfasf sdlfas flsf aslfl slf sfl asfllsjf0348503u5 34\xE9"
                "5\xE9 \xE9saf "
                "3405^23'5^435 34534 534l5j345'3452345^345 34j5o345l325l45l234lo5 "
                "3452345345 3452345345 345^534^503405'34533453455 345^3245'349534^~ "
                "\xE0$${}[]");
    // Confirms the length of the sample itself, so that the next check proves that a name of 238
    // characters is neither shortened nor altered.
    QCOMPARE(lungo.size(), 238);
    QCOMPARE(listaPreferiti.GetNomeNuovoPreferito(lungo), lungo);
    // A name that is taken gets " 2", then " 3".
    ListaPreferiti copia(listaPreferiti);
    // The names are saved into the copy, so the shared store keeps the number of compositions that
    // the other tests expect.
    QDomDocument documento;
    const QDomElement vuoto = documento.createElement(QStringLiteral("ParametriDlgCC_default"));
    // SalvaXml returns the name it stored under, which is the requested one as long as that is
    // free. The empty element is enough, since only names are examined here.
    QCOMPARE(copia.SalvaXml(QStringLiteral("Composition"), vuoto), QStringLiteral("Composition"));
    QCOMPARE(copia.GetNomeNuovoPreferito(QStringLiteral("Composition")),
             QStringLiteral("Composition 2"));
    copia.SalvaXml(QStringLiteral("Composition 2"), vuoto);
    QCOMPARE(copia.GetNomeNuovoPreferito(QStringLiteral("Composition")),
             QStringLiteral("Composition 3"));
}

void TestPreferiti::getNomeNuovoPreferitoConParametri()
{
    // Only the presence of a text is required for the three kinds of name, so their wording can
    // change without touching this test.
    const QString csTestoNuovo =
        listaPreferiti.GetNomeNuovoPreferitoTipo(ListaPreferiti::NOME_COMPOSIZIONE);
    const QString csTestoSystem =
        listaPreferiti.GetNomeNuovoPreferitoTipo(ListaPreferiti::NOME_DI_SISTEMA);
    const QString csTestoUltimoUsato =
        listaPreferiti.GetNomeNuovoPreferitoTipo(ListaPreferiti::NOME_ULTIMO_USATO);
    QVERIFY(!csTestoNuovo.isEmpty());
    QVERIFY(!csTestoSystem.isEmpty());
    QVERIFY(!csTestoUltimoUsato.isEmpty());
}

void TestPreferiti::getNomePredefinito()
{
    QVERIFY(listaPreferiti.EsistePreferito(listaPreferiti.nomePredefinito));
}

void TestPreferiti::getParametriDelPreferito()
{
    // A null element is the sign of an unknown name, so callers can tell it from a stored one
    // without a separate look-up.
    QVERIFY(!listaPreferiti.GetParametri(uText(kNome3)).isNull());
    QVERIFY(listaPreferiti.GetParametri(QStringLiteral("xx")).isNull());
}

void TestPreferiti::eliminaPreferito()
{
    // The removal is lasting for the shared store: the look-up and rename tests rely on this name
    // being gone.
    QVERIFY(listaPreferiti.EliminaPreferito(uText(kNome1)));
    QCOMPARE(listaPreferiti.NumeroPreferiti(), 2);
}

void TestPreferiti::esistePreferito()
{
    // Look-ups ignore blanks around the name but respect case: "Città 3  " is found, "CITTÀ 3" is
    // not. A name made only of blanks counts as empty and is never found.
    const struct
    {
        QString nome;
        bool esiste;
    } casi[] = {
        {uText(kNome1), false}, // deleted before
        {uText(kNome2), true},
        {uText(kNome3), true},
        {uText(kNome3) + QStringLiteral("  "), true}, // trimmed first
        {uText(kNome3).toUpper(), false},
        {QStringLiteral("*&\\**"), false},
        {QString(), false},
        {QStringLiteral("   "), false},
    };
    // Passes the name as message, so a failure tells which row of the table it was.
    for (const auto &caso : casi)
        QVERIFY2(listaPreferiti.EsistePreferito(caso.nome) == caso.esiste, qPrintable(caso.nome));
}

void TestPreferiti::rinominaElemento()
{
    ListaPreferiti lista;
    // The value 1000 stands in two places, inside the composition and directly under the root, and
    // the replacement has to reach both.
    lista.LeggiXml(QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>          "
        "<listaPreferiti><preferito><nomePreferito>Favorite"
        "</nomePreferito><parametri>         "
        "<ReportBilancioOpzioni2><customRigaList><customRiga><opzioni>"
        "DES=cassaxx;</opzioni><parametro1>1000</parametro1><parametro2/>         "
        "<sezione/><descrizione>Cassa"
        "</descrizione></customRiga></customRigaList></ReportBilancioOpzioni2></parametri></"
        "preferito>         "
        "<ultimoSelezionato>Favorite</ultimoSelezionato><nomePredefinito>Favorite</nomePredefinito>"
        "<parametro1>1000</parametro1></listaPreferiti>"));
    QCOMPARE(lista.NumeroPreferiti(), 1);
    for (const QString &nuovo : {QStringLiteral("1000-C"), uText("\xDC$a\xFC!\xE8*\xE7")}) {
        // The passes form a chain: the first turns "1000" into "1000-C", the second looks for
        // "1000-C" and puts the text with accents in its place. Each needs the result of the one
        // before.
        const QString vecchio =
            nuovo == QLatin1String("1000-C") ? QStringLiteral("1000") : QStringLiteral("1000-C");
        QVERIFY(lista.SostituisciValore(2, vecchio, nuovo));
        QDomDocument documento;
        // The store's text carries UTF-8 bytes, one per character: "Ü" arrives as the two
        // characters C3 and 9C. toLatin1() turns them back into bytes and fromUtf8() into the
        // single letter. Without this step the comparison with the accented value would fail.
        QVERIFY(documento.setContent(QString::fromUtf8(lista.GetTestoXml().toLatin1())));
        const QDomElement radice = documento.documentElement();
        QCOMPARE(radice.tagName(), QStringLiteral("listaPreferiti"));
        verificaElementi(radice, QStringLiteral("parametro1"), nuovo);
        // The helper's failed checks end only the helper, so the loop has to be left here.
        if (QTest::currentTestFailed())
            return;
    }
}

void TestPreferiti::rinominaFavorito()
{
    // This composition was deleted earlier. Renaming an unknown name adds nothing and gives back
    // the old name unchanged.
    QString csNome = listaPreferiti.RinominaPreferito(uText(kNome1), QStringLiteral("nuovo nome"));
    QCOMPARE(csNome, uText(kNome1));
    QCOMPARE(listaPreferiti.NumeroPreferiti(), 2);
    // The target is taken by another composition, so the renamed one gets the suffix " 2" and the
    // existing one is left alone.
    csNome = listaPreferiti.RinominaPreferito(uText(kNome3), uText(kNome2));
    QCOMPARE(csNome, uText(kNome2) + QStringLiteral(" 2"));
    csNome = listaPreferiti.RinominaPreferito(uText(kNome2) + QStringLiteral(" 2"),
                                              uText("&/()\xFC\xE4"
                                                    "E!"));
    QCOMPARE(csNome,
             uText("&/()\xFC\xE4"
                   "E!"));
    // An empty target is not accepted as a name: the call returns the non-empty one that the
    // composition has from then on.
    csNome = listaPreferiti.RinominaPreferito(uText("&/()\xFC\xE4"
                                                    "E!"),
                                              QString());
    QVERIFY(!csNome.isEmpty());

    // After the chain of renames only the second sample name and the last returned name may exist.
    // The intermediate names must have disappeared, or a rename would have left a copy behind.
    const bool lbEsiste1 = listaPreferiti.EsistePreferito(uText(kNome1));
    const bool lbEsiste2 = listaPreferiti.EsistePreferito(uText(kNome2));
    const bool lbEsiste3 = listaPreferiti.EsistePreferito(uText(kNome2) + QStringLiteral(" 2"));
    const bool lbEsiste4 = listaPreferiti.EsistePreferito(uText(kNome3));
    const bool lbEsiste5 = listaPreferiti.EsistePreferito(QStringLiteral("nuovo nome"));
    const bool lbEsiste6 = listaPreferiti.EsistePreferito(csNome);
    const bool lbEsiste7 = listaPreferiti.EsistePreferito(csNome.toUpper());
    const bool lbEsiste8 = listaPreferiti.EsistePreferito(QString());
    QVERIFY(!lbEsiste1);
    QVERIFY(lbEsiste2);
    QVERIFY(!lbEsiste3);
    QVERIFY(!lbEsiste4);
    QVERIFY(!lbEsiste5);
    QVERIFY(lbEsiste6);
    // The look-up respects case, so the upper-case form must be unknown, unless the name has no
    // lower-case letters and both forms are the same text.
    QVERIFY(csNome.toUpper() == csNome || !lbEsiste7);
    QVERIFY(!lbEsiste8);
    QCOMPARE(listaPreferiti.NumeroPreferiti(), 2);
}

void TestPreferiti::salvaFavorito()
{
    const QString nuovoNome = uText("myFavorit\xE9"
                                    "e\xDC 12*\xE7");
    ConvertTo_Parametri_ContaBase parametri(ConvertTo_Parametri::FORMATO_EXCEL, korCartella);
    parametri.Inizializza();
    // The name is free, so it comes back unchanged and the count goes from two to three.
    QCOMPARE(listaPreferiti.SalvaPreferito(nuovoNome, parametri), nuovoNome);
    // The test sets the selected and the default name itself, to have known values for the round
    // trip through the XML text below.
    listaPreferiti.ultimoSelezionato = nuovoNome;
    listaPreferiti.nomePredefinito = nuovoNome;
    QCOMPARE(listaPreferiti.NumeroPreferiti(), 3);
    QCOMPARE(listaPreferiti.ultimoSelezionato, nuovoNome);
    QCOMPARE(listaPreferiti.nomePredefinito, nuovoNome);
    // Both names survive the stored text.
    ListaPreferiti riletta;
    riletta.LeggiXml(listaPreferiti.GetTestoXml());
    QCOMPARE(riletta.ultimoSelezionato, nuovoNome);
    QCOMPARE(riletta.nomePredefinito, nuovoNome);
    QVERIFY(riletta.EsistePreferito(nuovoNome));
}

void TestPreferiti::fromString()
{
    // The count is the number of compositions expected after reading the text. In the first case
    // the default name "x" is well-formed in itself, but it has to be dropped with the rest of the
    // rejected text.
    const struct
    {
        const char *testo;
        int compositions;
    } casi[] = {
        // A bare "&": not well-formed.
        {"<?xml version=\"1.0\" ?><listaPreferiti><ultimoSelezionato>&</ultimoSelezionato>"
         "<nomePredefinito>x</nomePredefinito></listaPreferiti>",
         0},
        // Compositions without a name still count.
        {"<?xml version=\"1.0\" ?><listaPreferiti><preferito></preferito><preferito></preferito>"
         "<preferito></preferito></listaPreferiti>",
         3},
        // Wrong root, mismatched tags.
        {"<?xml version=\"1.0\" ?><listaPreferiti1><preferit></preferito><preferito></preferito>"
         "<preferito></preferito></listaPreferiti1>",
         0},
    };
    for (const auto &caso : casi) {
        // Reading replaces the whole content, also when the text is rejected: the third case must
        // give 0 although the second has just left three compositions. The names set by earlier
        // tests must be gone too.
        listaPreferiti.LeggiXml(QString::fromLatin1(caso.testo));
        const int nPreferiti = listaPreferiti.NumeroPreferiti();
        const QString csNomeFavoritoInUso = listaPreferiti.ultimoSelezionato;
        const QString csNomePredefinito = listaPreferiti.nomePredefinito;
        QCOMPARE(nPreferiti, caso.compositions);
        QCOMPARE(csNomeFavoritoInUso, QString());
        QCOMPARE(csNomePredefinito, QString());
        QVERIFY(!listaPreferiti.EsistePreferito(QStringLiteral("xx")));
        // Matters most for the second case, where three compositions without a name are present:
        // an empty name must not find them.
        QVERIFY(!listaPreferiti.EsistePreferito(QString()));
    }
}

void TestPreferiti::daKorvel6()
{
    // Uses a document of its own, so the shared one and its store are not touched.
    ScopedCartella scopedCartella;
    scopedCartella.Open(
        TestDir() + QStringLiteral("unittest/test_preferiti_da_korvel6.ac2"), QString(), false);
    QVERIFY(scopedCartella.IsOpen());
    // Guards the sample file: once saved again by version 7.0.0 or later it would no longer test
    // the reading of the older form. The comparison is between version objects, not between texts.
    QVERIFY2(CProgrVersionNum(scopedCartella.Cartella()->GetVersioneUltimoSalvataggio())
                 < CProgrVersionNum("7.0.0"),
             "");
    const struct
    {
        int formato;
        const char *id;
        const char *nome;
    } casi[] = {
        {ConvertTo_Parametri::FORMATO_EXCEL, "ArchiviaExcel", "Favorit excel \xE9\xE0\xE8"},
        {ConvertTo_Parametri::FORMATO_XML, "ArchiviaXml", "Favorit xml \xE9\xE0\xE8"},
        {ConvertTo_Parametri::FORMATO_HTML, "ArchiviaHtml", "Favorit html \xE9\xE0\xE8"},
        {ConvertTo_Parametri::FORMATO_PDF, "ArchiviaPdf", "Favorit pdf \xE9\xE0\xE8"},
    };
    // Format and identifier belong together: each of the four pairs must lead to its own single
    // composition. A new list per round keeps the results of one format out of the next.
    for (const auto &caso : casi) {
        ConvertTo_Parametri_ContaBase parametri(caso.formato, scopedCartella.Cartella());
        ListaPreferiti listaDaKorvel6;
        listaDaKorvel6.LeggiDaCartella(
            scopedCartella.Cartella(), QLatin1String(caso.id), parametri);
        ListaContCampo lista;
        listaDaKorvel6.GetRigheNomi(lista);
        // Also protects the next line, which takes the first row without asking whether there is
        // one.
        QCOMPARE(listaDaKorvel6.NumeroPreferiti(), 1);
        QCOMPARE(lista.At(0).GetValore(1), uText(caso.nome));
    }
}
