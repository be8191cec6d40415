// Documentation screenshots: the key of the developer options, the picture's
// file name, the warning for wide pictures, the main-window tasks.
#include "base/services/impostazionibase.h"
#include "base/services/languagedll.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "system/langmodule.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiprogramma.h"
#include "tests/ui/dialoghitestsupport.h"
#include "ui/boxes/dlginputbox.h"
#include "ui/dialog/screencapture.h"

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QListView>
#include <QMainWindow>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>

using korvel::GuidaModale;

namespace {

// Checks how screenshots are asked for, named, saved and reported, by working the real dialogs
// while they block. A test first queues its steps in GuidaDifferita, then starts exec() or a
// capture, and the steps run inside the modal dialogs in the order given. The save dialog is
// answered by risponditori, which returns the path set by the test and keeps the proposed name,
// the title, the filter and the number of questions. The fixture puts its own settings in ToolMgr
// for the length of a test.
QListView *Lista(QWidget *dialogo)
{
    return dialogo->findChild<QListView *>(QStringLiteral("valuesListView"));
}

// Makes the program language Italian while it lives.
class TraduttoreItaliano : public QTranslator
{
public:
    // Answers a single key, the language code of the program. A null string for the rest lets the
    // lookup go on, so other texts keep their source wording.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "LangModuleInfo") == 0 && qstrcmp(source, "en_US") == 0)
            return QStringLiteral("it_IT");
        return QString();
    }
};

class Screenshot : public ::testing::Test
{
protected:
    Screenshot()
    {
        // The previous settings are kept because the pointer installed below is to a member of
        // this fixture.
        m_impostazioniPrima = ToolMgr::GetImpostazioniBase();
        impostazioni.EnableDeveloperOptions = true;
        impostazioni.EnableScreenshot = true;
        ToolMgr::SetImpostazioniBase(&impostazioni);
        // A test that wants its picture on disk sets a path of its own.
        risponditori.dialoghi.rispostaSalva.clear();
    }
    // The body runs before the members are destroyed, so ToolMgr has let go of impostazioni by the
    // time it goes.
    ~Screenshot() override { ToolMgr::SetImpostazioniBase(m_impostazioniPrima); }

    // Joins the text and the extra text of a message with a bar, so one string comparison covers
    // both.
    QStringList Messaggi() const
    {
        QStringList testi;
        for (qulonglong id : strumenti.msgMgr.GetListaMessaggi()) {
            const MsgItem voce = strumenti.msgMgr.GetMessaggio(id);
            testi << voce.testo + QStringLiteral(" | ") + voce.testoExtra;
        }
        return testi;
    }

    // Declared first, hence built before and destroyed after the responders and the settings
    // below.
    korvel::StrumentiProgramma<> strumenti;
    dlgtest::Risponditori risponditori;
    ImpostazioniBase impostazioni;
    QTemporaryDir cartella;

private:
    ImpostazioniBase *m_impostazioniPrima = nullptr;
};

TEST_F(Screenshot, ctrl_3_in_a_dialog_saves_its_picture_only_with_both_developer_options)
{
    struct Caso
    {
        bool sviluppatore;
        bool screenshot;
        int domande;
    };
    // Just the first row has both options on and expects the save question; turning off either one
    // must silence the key.
    const Caso casi[] = {{true, true, 1}, {true, false, 0}, {false, true, 0}};
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.sviluppatore ? (caso.screenshot ? "both" : "no screenshot")
                                       : "no developer");
        impostazioni.EnableDeveloperOptions = caso.sviluppatore;
        impostazioni.EnableScreenshot = caso.screenshot;
        risponditori.dialoghi.domandeFile = 0;
        const QString file = cartella.filePath(QStringLiteral("shot.png"));
        risponditori.dialoghi.rispostaSalva = file;
        // Removes the picture of an earlier round, so the one read back below must come from this
        // capture.
        QFile::remove(file);
        DlgInputBoxLista dialogo(QStringLiteral("Pick"));
        dlgtest::GuidaDifferita guida({[&](QWidget *modale) {
            // The key goes to the list inside the dialog, as it would with the focus there. Escape
            // then ends exec(), which would otherwise block for good.
            QTest::keyClick(Lista(modale), Qt::Key_3, Qt::ControlModifier);
            QTest::keyClick(modale, Qt::Key_Escape);
        }});
        dialogo.exec();
        EXPECT_EQ(risponditori.dialoghi.domandeFile, caso.domande);
        if (caso.domande == 0)
            continue;
        // The dialog's class name in lower case, an underscore and the language: DlgInputBoxLista
        // gives dlginputboxlista_ plus the code.
        EXPECT_TRUE(risponditori.dialoghi.propostoSalva.endsWith(
            QStringLiteral("dlginputboxlista_") + ScreenCapture::Lingua() + QStringLiteral(".png")));
        EXPECT_EQ(risponditori.dialoghi.titoloSalva, QStringLiteral("Save file"));
        EXPECT_TRUE(risponditori.dialoghi.filtroSalva.contains(QStringLiteral("*.png")));
        const QImage salvata(file);
        // Asked of a new ScreenCapture, so the folder must be kept outside the object that took
        // the picture.
        EXPECT_FALSE(salvata.isNull());
        // The folder is remembered for the next capture.
        EXPECT_EQ(ScreenCapture().GetCartella(), QDir(cartella.path()).absolutePath());
    }
}

TEST_F(Screenshot, the_name_is_the_class_in_lower_case_with_the_program_language)
{
    // The module owns its translator.
    auto *italiano = new LangModule(new TraduttoreItaliano, QStringLiteral("korvel_it.qm"));
    LanguageDll *lingue = LanguageDll::Instance();
    LangModule *prima = lingue->GetLangModuleProgramma();
    lingue->ImpostaLangModuleProgramma(italiano);
    QWidget widget;
    widget.resize(200, 100);
    {
        ScreenCapture cattura;
        cattura.SetCartella(cartella.path());
        cattura.CatturaWidget(&widget, QStringLiteral("DlgListaTabelle"), false);
        // Lower case, with spaces turned into underscores, and "it" taken from it_IT:
        // company_2023_accounts_it.png. The responder holds the latest proposal, so the first
        // capture shows just in the count of two.
        cattura.CatturaWidget(&widget, QStringLiteral("Company 2023 Accounts"), false);
    }
    // The previous module goes back before the Italian one is deleted, or LanguageDll would be
    // left with a dangling pointer.
    lingue->ImpostaLangModuleProgramma(prima);
    delete italiano;
    EXPECT_EQ(risponditori.dialoghi.propostoSalva,
              QDir(cartella.path()).filePath(QStringLiteral("company_2023_accounts_it.png")));
    EXPECT_EQ(risponditori.dialoghi.domandeFile, 2);
    // The program language is back by now, so the expected name asks Lingua() for it instead of
    // fixing a code.
    EXPECT_EQ(ScreenCapture::NomeFileImmagine(QStringLiteral("DlgListaTabelle")),
              QStringLiteral("dlglistatabelle_") + ScreenCapture::Lingua() + ".png");
}

TEST_F(Screenshot, a_wide_picture_is_saved_with_a_warning_and_a_failed_save_is_reported)
{
    QWidget largo;
    // 1024 is over the limit of 800, but the warning doesn't stop the save: the file read back has
    // the full width.
    largo.resize(1024, 50);
    risponditori.dialoghi.rispostaSalva = cartella.filePath(QStringLiteral("wide.png"));
    ScreenCapture().CatturaWidget(&largo, QString(), false);
    EXPECT_EQ(Messaggi(), QStringList{QStringLiteral("Image larger than 800 px | 1024 px")});
    EXPECT_EQ(QImage(risponditori.dialoghi.rispostaSalva).width(), 1024);

    // Switched off on purpose: the check at the end expects the failed capture to have turned
    // message display on again.
    strumenti.msgMgr.SetMsgDisplay(false);
    QWidget stretto;
    stretto.resize(300, 50);
    // The subfolder "missing" doesn't exist, so writing fails. The message gives the bare file
    // name, not the path.
    risponditori.dialoghi.rispostaSalva = cartella.filePath(QStringLiteral("missing/narrow.png"));
    ScreenCapture().CatturaWidget(&stretto, QString(), false);
    // The width warning from the first capture is still in the list, so the new message is looked
    // for at its end.
    EXPECT_EQ(Messaggi().last(), QStringLiteral("Error saving image | narrow.png"));
    EXPECT_TRUE(strumenti.msgMgr.IsMsgDisplay());
}

TEST_F(Screenshot, the_main_window_capture_names_the_table_page_after_file_and_table)
{
    QMainWindow principale;
    auto *centrale = new QWidget(&principale);
    principale.setCentralWidget(centrale);
    auto *documento = new QWidget(centrale);
    // No layout manages this widget, so it keeps 300 by 200, the size the saved table picture must
    // have.
    documento->resize(300, 200);
    principale.resize(640, 400);
    principale.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principale));
    risponditori.dialoghi.rispostaSalva = cartella.filePath(QStringLiteral("main.png"));
    PaginaCattura pagina;
    // The folder and the extension are dropped and the table name is added: "Company 2023" and
    // "Accounts" become company_2023_accounts_ plus the language.
    pagina.nomeFile = QStringLiteral("/data/Company 2023.ac2");
    pagina.nomeTabella = QStringLiteral("Accounts");
    QStringList compiti;
    // Makes a step that picks a task by its text. The text is copied into the step because the
    // step runs later; the list of tasks is shared by reference.
    auto scegli = [&compiti](const QString &testo) {
        return [&compiti, testo](QWidget *modale) {
            QListView *lista = Lista(modale);
            QAbstractItemModel *modello = lista->model();
            // The size check makes the rows be collected once: the first dialog adds all eight,
            // and in the second 8 < 8 is false at the start.
            for (int r = 0; r < modello->rowCount() && compiti.size() < modello->rowCount(); ++r)
                compiti << modello->index(r, 1).data().toString();
            for (int r = 0; r < modello->rowCount(); ++r) {
                if (modello->index(r, 1).data().toString() == testo)
                    lista->setCurrentIndex(modello->index(r, 1));
            }
            korvel::PulsanteConTesto(modale, QStringLiteral("OK"))->click();
        };
    };
    // One step for each of the three capture calls below, in that order.
    dlgtest::GuidaDifferita guida({scegli(QStringLiteral("Capture table")),
                       scegli(QStringLiteral("Resize window to 670 px")),
                       [](QWidget *modale) { korvel::PulsanteConTesto(modale, "Cancel")->click(); }});
    ScreenCapture().CatturaFinestraPrincipale(&principale, documento, QString(), pagina);
    EXPECT_EQ(QFileInfo(risponditori.dialoghi.propostoSalva).fileName(),
              QStringLiteral("company_2023_accounts_") + ScreenCapture::Lingua() + ".png");
    EXPECT_EQ(QImage(risponditori.dialoghi.rispostaSalva).size(), QSize(300, 200));
    EXPECT_EQ(compiti,
              (QStringList{"Capture all", "Capture table and info window", "Capture table",
                           "Capture columns", "Resize window to 800 px", "Resize window to 670 px",
                           "Hide / Show window's components", "Create Html file for preview"}));
    ScreenCapture().CatturaFinestraPrincipale(&principale, documento, QString(), pagina);
    // The task sets the window's inner size, and the height comes with it: 670 by 410.
    EXPECT_EQ(principale.size(), QSize(670, 410));
    // Cancel: nothing more is asked.
    const int domande = risponditori.dialoghi.domandeFile;
    ScreenCapture().CatturaFinestraPrincipale(&principale, documento, QString(), pagina);
    EXPECT_EQ(risponditori.dialoghi.domandeFile, domande);
    EXPECT_EQ(guida.Inattesi(), 0);
}

// Picks the task of the list by its text and confirms.
std::function<void(QWidget *)> Compito(const QString &testo)
{
    // The text is captured by value because the step outlives this call. If no row matches, the
    // selection stays as it was and OK is still pressed.
    return [testo](QWidget *modale) {
        QListView *lista = Lista(modale);
        QAbstractItemModel *modello = lista->model();
        for (int r = 0; r < modello->rowCount(); ++r) {
            if (modello->index(r, 1).data().toString() == testo)
                lista->setCurrentIndex(modello->index(r, 1));
        }
        korvel::PulsanteConTesto(modale, QStringLiteral("OK"))->click();
    };
}

TEST_F(Screenshot, the_resize_tasks_give_an_800_px_frame_and_a_670_px_inner_size)
{
    QMainWindow principale;
    principale.setCentralWidget(new QWidget);
    principale.resize(640, 400);
    principale.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principale));
    // What the window frame adds to the inner size, measured after the window is exposed because
    // the frame may not be known before.
    const QSize cornice = principale.frameGeometry().size() - principale.size();
    dlgtest::GuidaDifferita guida({Compito(QStringLiteral("Resize window to 800 px")),
                                   Compito(QStringLiteral("Resize window to 670 px"))});
    // No document widget is passed, as resizing doesn't need one.
    ScreenCapture().CatturaFinestraPrincipale(&principale, nullptr, QString());
    EXPECT_EQ(principale.frameGeometry().size(), QSize(800, 490));
    // The 800 px task counts the frame in. With a frame of 2 by 30, for example, the inner size
    // would be 798 by 460. The 670 px task below leaves it out.
    EXPECT_EQ(principale.size(), QSize(800, 490) - cornice);
    ScreenCapture().CatturaFinestraPrincipale(&principale, nullptr, QString());
    EXPECT_EQ(principale.size(), QSize(670, 410));
    // Neither task takes a picture.
    EXPECT_EQ(risponditori.dialoghi.domandeFile, 0);
    EXPECT_EQ(guida.Inattesi(), 0);
}

} // namespace
