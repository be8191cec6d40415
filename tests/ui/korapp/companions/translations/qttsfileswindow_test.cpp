// The translation-file window as a translator meets it: a document saved with
// the file writer and read back, two .ts files imported from the "Ts" menu,
// a translation typed into its cell with the suggestions shown, the check,
// and the export read by Qt's own lconvert and lrelease.
#include "ui/korapp/companions/translations/qttsfileswindow.h"

#include "base/document/fabbricaapplicazioni.h"
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/storiaundo.h"
#include "base/document/tipofileapp.h"
#include "base/model/kortablemodel.h"
#include "base/model/smartlistmodel.h"
#include "base/services/impostazionibase.h"
#include "base/services/programshortcuts.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/kdtabdati.h"
#include "korapp/companions/translations/qttsfiles.h"
#include "tests/korapp/companions/translations/qttstestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiprogramma.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/korvelplugins/korcompleter.h"
#include "ui/korvelplugins/korlineedit.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/tablepage/tabdatiview.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Follows a German translation from the import of .ts files to a compiled file that QTranslator
// can read. Documento supplies a document that has already been through a save and a reload, and
// Esegui triggers entries of the "Ts" menu in the window held by finestra. The file and language
// questions are answered by risposte, so its fields must be filled before the menu entry that asks
// for them. Edits go through the real cell editor, and TsMessage reads the row again to show what
// reached the table.
const TipoFileApp kTipoTraduzioni(400, 199, TipoFileApp::VERSIONE_CORRENTE);

// The literals are UTF-8, so words such as "schließen" need this decoding to compare correctly.
QString U(const char *testo)
{
    return QString::fromUtf8(testo);
}

using qttstest::Risposte;

// Two messages without a translation, which become the two rows of the table.
const char *const kSorgente = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Finestra</name>
    <message>
        <location filename="finestra.cpp" line="10"/>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="finestra.cpp" line="20"/>
        <source>Close %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
)";

// Has the same context, locations and sources as the English file, so importing it fills a second
// language and still leaves two rows, not four. "Öffnen" is there to be suggested, and the empty
// "Close %1" is there to be typed.
const char *const kTedesco = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Finestra</name>
    <message>
        <location filename="finestra.cpp" line="10"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location filename="finestra.cpp" line="20"/>
        <source>Close %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
)";

class FinestraTraduzioni : public ::testing::Test
{
protected:
    FinestraTraduzioni()
    {
        // Clears an existing registration first, so that the builder given next is the one used
        // for this type.
        FabbricaApplicazioni::Rimuovi(kTipoTraduzioni);
        FabbricaApplicazioni::Registra(
            {kTipoTraduzioni}, [](KorCartella *c, const ParametriNuovaCartella &p) -> KorAction * {
                return new QtTsFiles(c, &p);
            });
        WaitTool::SetInstance(&attesa);
        ToolMgr::SetWaitTool(&attesa);
        ToolMgr::SetImpostazioniBase(&impostazioni);
        // Replaces the dialogs of strumenti, so questions asked by the menu entries reach the
        // prepared answers and no real dialog blocks the test.
        ToolMgr::SetDialoghi(&risposte);
        area.resize(1000, 700);
        area.show();
    }
    ~FinestraTraduzioni() override
    {
        qDeleteAll(area.findChildren<QMdiSubWindow *>());
        strumenti.ChiudiCartelle();
        // Goes back to the dialogs of strumenti rather than to null, as that is what was replaced.
        // The windows and documents are already closed at this point and can't ask for risposte
        // any more.
        ToolMgr::SetDialoghi(&strumenti.dialoghi);
        ToolMgr::SetImpostazioniBase(nullptr);
        ToolMgr::SetWaitTool(nullptr);
        WaitTool::SetInstance(nullptr);
        FabbricaApplicazioni::Rimuovi(kTipoTraduzioni);
    }

    QString Percorso(const QString &nome) const { return QDir(cartella.path()).filePath(nome); }
    // Returns the path so that the call can be assigned straight to an answer. The file is closed
    // when the local object ends, so its content is complete before an import opens it.
    QString Scrivi(const QString &nome, const QByteArray &testo) const
    {
        QFile file(Percorso(nome));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(testo);
        return Percorso(nome);
    }
    // The first document is closed after saving and the one read from disk is returned, which
    // makes the test work on a document in its reloaded state. A failed creation, save or read
    // gives nullptr.
    KorCartella *Documento()
    {
        KorCartella *nuova =
            strumenti.mgr.CreaNuovaCartellaDialogo(ParametriNuovaCartella(kTipoTraduzioni), false);
        if (!nuova || !nuova->SalvaFile(Percorso(U("traduzioni.ac2")), false, false))
            return nullptr;
        strumenti.mgr.ChiudiCartella(nuova, false);
        KorCartella *letto = strumenti.mgr.LeggiDaFile(
            Percorso(U("traduzioni.ac2")), QString(), false, false, false, false, false);
        // Set on the reloaded document, because the history of the closed one is gone.
        if (letto)
            letto->GetStoriaUndo()->SetMassimoPassi(10);
        return letto;
    }
    // Searches the menus below the window but considers just those titled "Ts", so an equal text
    // in another menu isn't picked up. finestra must be set before the call.
    QAction *Voce(const QString &testo) const
    {
        for (QMenu *menu : finestra->findChildren<QMenu *>()) {
            if (menu->title() != QLatin1String("Ts"))
                continue;
            for (QAction *a : menu->actions())
                if (a->text() == testo)
                    return a;
        }
        return nullptr;
    }
    // The ASSERT leaves this method but not the test. Triggering a disabled action does nothing in
    // Qt, so such a case would show up in the checks that follow the call.
    void Esegui(const QString &voce)
    {
        QAction *azione = Voce(voce);
        ASSERT_NE(azione, nullptr) << voce.toStdString();
        azione->trigger();
        QCoreApplication::processEvents();
    }
    QStringList Messaggi() const
    {
        QStringList testi;
        for (const qulonglong id : strumenti.msgMgr.GetListaMessaggi())
            testi << strumenti.msgMgr.GetMessaggio(id).testo;
        return testi;
    }

    korvel::StrumentiProgramma<> strumenti;
    Risposte risposte;
    ImpostazioniBase impostazioni;
    WaitTool attesa;
    QMdiArea area;
    QTemporaryDir cartella;
    // Not owned here: the subwindow holds the window, and deleting the subwindows in the
    // destructor ends it.
    QtTsFilesWindow *finestra = nullptr;
};

TEST_F(FinestraTraduzioni, import_type_check_and_export_a_german_file)
{
    KorCartella *documento = Documento();
    ASSERT_NE(documento, nullptr);
    auto *sotto = area.addSubWindow(new QtTsFilesWindow(documento));
    sotto->showMaximized();
    // The subwindow wraps the widget created two lines above, so the static cast goes back to the
    // type it was built with.
    finestra = static_cast<QtTsFilesWindow *>(sotto->widget());
    QtTsFiles *app = finestra->GetQtTsFiles();
    ASSERT_NE(app, nullptr);

    risposte.apri = Scrivi(U("app_en.ts"), kSorgente);
    Esegui(U("&Import from TS file ..."));
    risposte.apri = Scrivi(U("app_de.ts"), kTedesco);
    Esegui(U("&Import from TS file ..."));
    EXPECT_EQ(risposte.critiche, QStringList());
    ASSERT_EQ(app->Languages(), QStringList({"de", "en"}));
    // The number of the language selects its columns, and TsMessage needs it too. It is taken from
    // the map because it depends on the document, not on the alphabetical position in Languages.
    const int de = app->LanguageMap().value(U("de"));
    KDTabDati *testi = documento->GetDataUnit(QtTsFiles::ID_TAB_TESTI);
    ASSERT_EQ(testi->GetRighe().Count(), 2);

    // Row 1 is "Close %1", the second message of the files.
    TabDatiView *pagina = finestra->ShowKorDataUnit(testi, 1, de + 16);
    ASSERT_NE(pagina, nullptr);
    KorTableView *vista = pagina->GetTableView();
    KorTableModel *modello = pagina->GetModello();
    const int colonna = modello->GetVista().GetPosByNcd(de + 16);
    // A negative position would mean that the German translation isn't a column of this view.
    ASSERT_GE(colonna, 0);
    QApplication::setActiveWindow(vista->window());
    vista->setFocus();
    vista->setCurrentIndex(modello->index(1, colonna));

    // A leading blank searches the typed text: "open" offers the German "Open".
    QTest::keySequence(vista, editKeySequence());
    QCoreApplication::processEvents();
    // The cast is also the test that an editor opened: if the focus stayed on the table, the
    // result would be null.
    auto *editor = qobject_cast<KorLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, U(" open"));
    QCoreApplication::processEvents();
    KorCompleter *completer = editor->korCompleter();
    ASSERT_NE(completer, nullptr);
    // The suggestions don't have to be there at once after the keys, so the test waits for the
    // popup instead of looking a single time.
    ASSERT_TRUE(QTest::qWaitFor([&] { return completer->popup()->isVisible(); }));
    EXPECT_EQ(completer->listModel()->korGetKeys(), QStringList({"Öffnen"}));
    // Sent to the popup, so that it closes while the editor remains open. Selecting everything
    // afterwards makes the next text replace " open".
    QTest::keyClick(completer->popup(), Qt::Key_Escape);
    editor->selectAll();
    QTest::keyClicks(editor, U("schließen"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    TsMessage riga;
    // Leggi copies the state of the row into riga. After a later edit or check it has to be called
    // again, or the old values would be compared.
    riga.Leggi(testi->GetRighe().At(1), de);
    ASSERT_EQ(riga.translation, U("schließen"));
    // The check, run from the menu, marks the missing "%1".
    Esegui(U("&Recheck all"));
    riga.Leggi(testi->GetRighe().At(1), de);
    // The source "Close %1" has a placeholder that "schließen" lacks, and the message names it.
    EXPECT_EQ(riga.checkMessage, U(">%1"));

    vista->setCurrentIndex(modello->index(1, colonna));
    QTest::keySequence(vista, editKeySequence());
    QCoreApplication::processEvents();
    editor = qobject_cast<KorLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, U("%1 schließen"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    riga.Leggi(testi->GetRighe().At(1), de);
    EXPECT_EQ(riga.translation, U("%1 schließen"));
    // Empty although the recheck wasn't run again, so committing a translation renews the message
    // of its row.
    EXPECT_EQ(riga.checkMessage, QString());

    // Both answers are needed by one export: the language to choose and the file to write.
    risposte.scelta = U("de");
    risposte.salva = Percorso(U("uscita_de.ts"));
    Esegui(U("&ExportTs to TS file..."));
    EXPECT_EQ(risposte.offerte, QStringList({"de", "en"}));
    ASSERT_TRUE(QFile::exists(risposte.salva));
    QString po;
    ASSERT_TRUE(qttstest::ComePo(risposte.salva, po));
    QTranslator traduttore;
    // Besides compiling the exported file this fills traduttore, which then has to find the text
    // by context and source as a program would.
    ASSERT_TRUE(qttstest::Rilascia(risposte.salva, Percorso(U("uscita_de.qm")), traduttore));
    EXPECT_EQ(traduttore.translate("Finestra", "Close %1"), U("%1 schließen"));

    // A file with a broken element: the message, the document unchanged.
    const RigaList prima = testi->GetRighe();
    // The name element is closed by the end tag of context, so the XML isn't well formed.
    risposte.apri = Scrivi(U("rotto.ts"),
                           "<TS version=\"2.1\" language=\"de\"><context><name>x</context></TS>");
    Esegui(U("&Import from TS file ..."));
    // The messages are joined because the text may be in one of several.
    EXPECT_TRUE(Messaggi().join('|').contains(U("Invalid file format")));
    ASSERT_EQ(testi->GetRighe().Count(), prima.Count());
    riga.Leggi(testi->GetRighe().At(1), de);
    EXPECT_EQ(riga.translation, U("%1 schließen"));
}

} // namespace
