// The built-in apps menus (Labels, Italy, Datev) in the "&Apps" menu of the
// offscreen main window, over accounting files saved with the file writer:
// which menus each kind of file gets, the predefined label formats, the label
// formats edited through their dialog, and the DATEV columns command.
#include "base/document/formatoetichette.h"
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/model/kortablemodel.h"
#include "base/services/koraction.h"
#include "base/services/msgmgr.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/import/idialoghiconta.h"
#include "korapp/contbase/selection/singleentryjournalbuilder.h"
#include "korapp/reportivaitalia/daticontribuente.h"
#include "base/document/storiaundo.h"
#include "base/reportstyle/inode.h"
#include "report/documentnode.h"
#include "tests/korapp/invoices/reminders/nodiprova.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korapp/apps/appstestsupport.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/korapp/accounting/finestreapplicazioni.h"
#include "ui/korapp/accounting/idialoghiconta.h"
#include "ui/korapp/apps/menuaddonsitalia.h"
#include "ui/korapp/reportpages/dlgrubricaformatietichette.h"
#include "ui/korapp/reportpages/tabpagesettingslabel.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/preview/dlgprintpreview2.h"
#include "ui/tablepage/tabdatiview.h"
#include "ui_tabpagesettingslabel.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QResource>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>


namespace {

using journaltest::AmbienteFile;
namespace K = CampiConti;
namespace M = CampiMov;
namespace MD = CampiMovDoppia;

const QString kDatevColonne = QStringLiteral("Add Datev columns in Accounts table");

class MenuIntegrati : public appstest::FinestraApps
{
protected:
    void SetUp() override
    {
        appstest::FinestraApps::SetUp();
        InstallaDialoghiConta();
        Avvia(&risposte);
    }
    void TearDown() override
    {
        appstest::FinestraApps::TearDown();
        IDialoghiConta::Set(nullptr);
    }

    KorDataWindow *Apri(const TipoFileApp &tipo,
                        const QString &nome,
                        const std::function<void(KorCartella *)> &prepara = nullptr)
    {
        const QString percorso = documenti.filePath(nome);
        if (!ApriNuovo(tipo, percorso, prepara))
            return nullptr;
        // The window of that file, made current, whatever else is open.
        for (KorDataWindow *kdw : finestra->GetWindowManager()->korWindowList()) {
            if (QFileInfo(kdw->GetCartella()->GetNomeFile()) == QFileInfo(percorso)) {
                finestra->GetWindowManager()->setCurrentKorWindow(kdw);
                QCoreApplication::processEvents();
                kdw->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI);
                return kdw;
            }
        }
        return nullptr;
    }

    // The submenu of the "&Apps" menu with the title, as the user opens it.
    QMenu *Sottomenu(const QString &titolo) const
    {
        QAction *voce = Voce(titolo);
        QMenu *menu = voce ? voce->menu() : nullptr;
        if (menu)
            emit menu->aboutToShow();
        return menu;
    }

    static QStringList Testi(const QMenu *menu)
    {
        QStringList testi;
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                testi << a->text();
        return testi;
    }

    static QAction *Azione(const QMenu *menu, const QString &testo)
    {
        for (QAction *a : menu->actions())
            if (a->text() == testo)
                return a;
        return nullptr;
    }

    static IPreferiti Formati(KorCartella *cartella)
    {
        IPreferiti formati;
        cartella->GetApplicazione()->InitPreferitiFormatiEtichette(formati);
        return formati;
    }

    static int Colonne(const KDTabDati *tabella)
    {
        return tabella->GetListaViste().GetVista(18).GetColonne().size();
    }

    QTemporaryDir documenti{QDir::currentPath() + QStringLiteral("/integrati-XXXXXX")};
    appstest::RisposteSi risposte;
};

// Which built-in menus an accounting window brings to the Apps menu, in
// which order, and what the Italy and Datev menus hold.
TEST_F(MenuIntegrati, each_kind_of_accounting_gets_its_built_in_menus)
{
    struct Caso
    {
        const char *nome;
        TipoFileApp tipo;
        QStringList menu;
    };
    const QStringList tutti = {"Labels", "Italy", "Datev"};
    const std::vector<Caso> casi = {
        {"double_entry", contbasetest::T(100, 100), tutti},
        {"double_entry_vat", contbasetest::T(100, 110), tutti},
        {"double_entry_currencies", contbasetest::T(100, 120), tutti},
        {"income_expense", contbasetest::T(110, 100), {"Labels"}},
        {"income_expense_vat", contbasetest::T(110, 110), {"Labels"}},
        {"cash_book", contbasetest::T(130, 100), {"Labels"}},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        ASSERT_NE(Apri(caso.tipo, QString::fromLatin1(caso.nome) + QStringLiteral(".ac2")),
                  nullptr);
        QStringList integrati;
        for (const QString &voce : Voci())
            if (tutti.contains(voce))
                integrati << voce;
        EXPECT_EQ(integrati, caso.menu);
        // The built-in menus come before the menu's own entries.
        EXPECT_LT(Voci().indexOf(QStringLiteral("Labels")),
                  Voci().indexOf(QStringLiteral("&Manage Apps...")));
        EXPECT_EQ(Testi(Sottomenu(QStringLiteral("Labels"))), (QStringList{"Print...", "Formats"}));
        if (caso.menu.contains(QStringLiteral("Italy"))) {
            // The VAT reports and the taxpayer data only with VAT.
            const QStringList attese =
                caso.tipo.numero == 110
                    ? QStringList{"&Registri iva...", "&Clienti/fornitori", "&Libro giornale...",
                                  "&Dati contribuente..."}
                    : QStringList{"&Libro giornale..."};
            EXPECT_EQ(Testi(Sottomenu(QStringLiteral("Italy"))), attese);
            // A new file has no DATEV columns: the command is offered.
            EXPECT_TRUE(Testi(Sottomenu(QStringLiteral("Datev"))).contains(kDatevColonne));
        }
    }
}

// The journal entry of the Italy menu builds the single-entry journal table
// at once from the composition in use, read-only and protected.
TEST_F(MenuIntegrati, libro_giornale_builds_the_journal_table)
{
    KorDataWindow *kdw =
        Apri(contbasetest::T(100, 100), QStringLiteral("giornale.ac2"), [](KorCartella *doc) {
            AmbienteFile::Aggiungi(
                doc, ContBase::ID_TAB_CONTI, {{K::Account, "1000"}, {K::BClass, "1"}});
            AmbienteFile::Aggiungi(
                doc, ContBase::ID_TAB_CONTI, {{K::Account, "3000"}, {K::BClass, "4"}});
            AmbienteFile::Aggiungi(doc,
                                   ContBase::ID_TAB_MOVIMENTI,
                                   {{M::Date, "20240105"},
                                    {M::Description, "Sale"},
                                    {MD::AccountDebit, "1000"},
                                    {MD::AccountCredit, "3000"},
                                    {MD::Amount, "10.00"}});
            AmbienteFile::App(doc)->Ricalcola();
        });
    ASSERT_NE(kdw, nullptr);
    QMenu *italia = Sottomenu(QStringLiteral("Italy"));
    ASSERT_NE(italia, nullptr);
    QAction *giornale = Azione(italia, QStringLiteral("&Libro giornale..."));
    ASSERT_NE(giornale, nullptr);
    // With one composition or none the command opens its settings first.
    dlgtest::GuidaDifferita guida({korvel::GuidaModale::Accetta()});
    giornale->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(guida.Eseguiti(), 1);
    KDTabDati *tabella = kdw->GetCartella()->GetDataUnit(SingleEntryJournalBuilder::ID_TAB);
    ASSERT_NE(tabella, nullptr);
    EXPECT_GT(tabella->GetRighe().Count(), 0);
    EXPECT_TRUE(tabella->IsSolaLettura());
    ASSERT_NE(kdw->currentTabDatiView(), nullptr);
    EXPECT_EQ(kdw->currentTabDatiView()->GetTabDati(), tabella);
}

// The Italy menu's report commands go through the window to their dialogs:
// each asks the accounting answerer once; cancelled, nothing is shown.
class DialoghiItalia : public DialoghiContaNulli
{
public:
    bool IvaItaliaDatiContribuente(ContBase *, DatiContribuente &, int &, QWidget *) override
    {
        chiesti << QStringLiteral("taxpayer");
        return false;
    }
    bool IvaItaliaClientiFornitori(
        ContDoppia *, ReportIvaItalia_Parametri &, bool dettaglio, int &, QWidget *) override
    {
        chiesti << (dettaglio ? QStringLiteral("detail") : QStringLiteral("totals"));
        return false;
    }
    bool IvaItaliaRegistri(ContDoppia *, ReportIvaItalia_Parametri &, int &, QWidget *) override
    {
        chiesti << QStringLiteral("registers");
        return false;
    }
    QStringList chiesti;
};

TEST_F(MenuIntegrati, the_italy_reports_open_their_dialogs_through_the_window)
{
    ASSERT_NE(Apri(contbasetest::T(100, 110), QStringLiteral("italia.ac2")), nullptr);
    auto *italia = qobject_cast<MenuAddonsItalia *>(Sottomenu(QStringLiteral("Italy")));
    ASSERT_NE(italia, nullptr);
    DialoghiItalia dialoghi;
    IDialoghiConta::Set(&dialoghi);
    const auto ripristina = qScopeGuard([] { InstallaDialoghiConta(); });
    EXPECT_FALSE(italia->ReportIvaItaliaCFTotali());
    EXPECT_FALSE(italia->ReportIvaItaliaCFDettaglio());
    EXPECT_FALSE(italia->ReportIvaItaliaRegistriIva());
    EXPECT_FALSE(italia->ReportIvaItaliaDatiContribuente());
    EXPECT_EQ(dialoghi.chiesti, (QStringList{"totals", "detail", "registers", "taxpayer"}));
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<DlgPrintPreview2 *>(w), nullptr);
}

// The user opens Apps > Italy and picks each entry by its key: the register,
// totals and VAT rates entries show their dialog, then the report in the
// preview; the taxpayer data are stored in the file with undo.
TEST_F(MenuIntegrati, each_italy_entry_opens_its_dialog_and_report_from_the_keyboard)
{
    KorDataWindow *kdw = Apri(contbasetest::T(100, 110), QStringLiteral("italia_menu.ac2"));
    ASSERT_NE(kdw, nullptr);
    // The built-in menus are made again each time the Apps menu is.
    QMenu *italia = nullptr;
    const auto apri = [&] {
        italia = Sottomenu(QStringLiteral("Italy"));
        if (!italia)
            return false;
        italia->popup(kdw->mapToGlobal(QPoint(20, 20)));
        return QTest::qWaitForWindowExposed(italia);
    };
    const struct
    {
        const char *nome;
        QList<Qt::Key> tasti; // the entry's keys, a submenu's first
        const char *titolo;
        const char *report;
    } casi[] = {
        {"registers", {Qt::Key_R}, "Stampa registri iva", "LIQUIDAZIONE PERIODICA IVA"},
        {"totals", {Qt::Key_C, Qt::Key_T}, "Stampa totali clienti/fornitori", "ELENCO CLIENTI"},
        {"vat_rates",
         {Qt::Key_C, Qt::Key_G},
         "Stampa riepilogo aliquote IVA clienti/fornitori",
         "Riepilogo Aliquote Iva Clienti"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        QString titolo;
        dlgtest::GuidaDifferita guida({[&](QWidget *d) {
            titolo = d->windowTitle();
            korvel::PulsanteConTesto(d, QStringLiteral("OK"))->click();
        }});
        ASSERT_TRUE(apri());
        QWidget *menu = italia;
        for (Qt::Key tasto : c.tasti) {
            QTest::keyClick(menu, tasto);
            QCoreApplication::processEvents();
            if (QMenu *aperto = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
                menu = aperto;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return guida.Eseguiti() == 1; }, 10000));
        EXPECT_EQ(titolo, QString::fromLatin1(c.titolo));
        DlgPrintPreview2 *anteprima = anteprimatest::AnteprimaPronta();
        ASSERT_NE(anteprima, nullptr);
        std::vector<Report::INode *> nodi;
        nodiprova::Nodi(anteprima->GetShownDocument(), nodi);
        QString testo;
        for (Report::INode *n : nodi)
            testo += n->GetText() + QLatin1Char('\n');
        EXPECT_TRUE(testo.contains(QLatin1String(c.report))) << testo.toStdString();
        DlgPrintPreview2::closePreview();
    }

    // The taxpayer data: typed into their dialog, stored as one undo step.
    KorCartella *cartella = kdw->GetCartella();
    const int passi = cartella->GetStoriaUndo()->GetNumeroUndo();
    QString titolo;
    dlgtest::GuidaDifferita guida({[&](QWidget *d) {
        titolo = d->windowTitle();
        korvel::PulsanteConTesto(d, QStringLiteral("OK"))->click();
    }});
    ASSERT_TRUE(apri());
    QTest::keyClick(italia, Qt::Key_D);
    ASSERT_TRUE(QTest::qWaitFor([&] { return guida.Eseguiti() == 1; }, 10000));
    EXPECT_FALSE(titolo.isEmpty());
    EXPECT_EQ(DlgPrintPreview2::previewWindow(), nullptr);
    IPreferiti dati(cartella, DatiContribuente::IdPreferiti(), QString());
    EXPECT_TRUE(dati.EsistePreferitoNome(QStringLiteral("__default__")));
    EXPECT_EQ(cartella->GetStoriaUndo()->GetNumeroUndo(), passi + 1);
}

// A file saved without label formats gets the five predefined ones when its
// window opens, the first one selected, and stays unmodified; a second
// window adds nothing.
TEST_F(MenuIntegrati, a_new_file_gets_the_predefined_label_formats_unmodified)
{
    KorDataWindow *kdw = Apri(contbasetest::T(100, 100), QStringLiteral("formati.ac2"));
    ASSERT_NE(kdw, nullptr);
    KorCartella *cartella = kdw->GetCartella();
    EXPECT_FALSE(cartella->IsModificata());
    IPreferiti formati = Formati(cartella);
    EXPECT_EQ(formati.NumeroDiPreferiti(), 5);
    EXPECT_EQ(formati.GetUltimoSelezionato(), QStringLiteral("Labels 3x8"));

    struct Atteso
    {
        const char *nome;
        double dx, sx, alto, basso;
        int oriz, vert;
        bool orizzontale;
    };
    const Atteso attesi[] = {
        {"Labels 3x8", 0, 0, 0, 0, 3, 8, false},
        {"Labels 3x7", 0, 0, 0, 0, 3, 7, false},
        {"Envelope C5", 200, 1250, 750, 300, 1, 1, true},
        {"Envelope C6", 200, 700, 550, 200, 1, 1, true},
        {"Address on A4", 200, 1250, 550, 2200, 1, 1, false},
    };
    for (const Atteso &a : attesi) {
        SCOPED_TRACE(a.nome);
        FormatoEtichette f;
        ASSERT_TRUE(formati.LeggiPreferito(QString::fromLatin1(a.nome), f));
        EXPECT_EQ(f.bordoLabelDx, 50.0);
        EXPECT_EQ(f.bordoLabelSx, 50.0);
        EXPECT_EQ(f.bordoLabelAlto, 50.0);
        EXPECT_EQ(f.bordoLabelBasso, 50.0);
        EXPECT_EQ(f.margineFoglioDx, a.dx);
        EXPECT_EQ(f.margineFoglioSx, a.sx);
        EXPECT_EQ(f.margineFoglioAlto, a.alto);
        EXPECT_EQ(f.margineFoglioBasso, a.basso);
        EXPECT_EQ(f.nrLabelOriz, a.oriz);
        EXPECT_EQ(f.nrLabelVert, a.vert);
        EXPECT_FALSE(f.isCenterTextOriz);
        EXPECT_TRUE(f.isCenterTextVert);
        EXPECT_EQ(f.isLandscape, a.orizzontale);
    }

    // Opening the Apps menu makes the Labels menu again: nothing is added.
    ASSERT_NE(Sottomenu(QStringLiteral("Labels")), nullptr);
    EXPECT_EQ(Formati(cartella).NumeroDiPreferiti(), 5);
    EXPECT_FALSE(cartella->IsModificata());
}

// "Formats" opens the label formats dialog with the store's compositions:
// Cancel stores nothing; OK stores the edited format under the composition
// chosen in the dialog, as one undo step.
TEST_F(MenuIntegrati, label_formats_are_edited_in_their_dialog_and_stored_with_undo)
{
    KorDataWindow *kdw = Apri(contbasetest::T(110, 100), QStringLiteral("etichette.ac2"));
    ASSERT_NE(kdw, nullptr);
    KorCartella *cartella = kdw->GetCartella();
    QMenu *etichette = Sottomenu(QStringLiteral("Labels"));
    ASSERT_NE(etichette, nullptr);
    const auto formati = [&] {
        return Azione(Sottomenu(QStringLiteral("Labels")), "Formats");
    };
    ASSERT_NE(formati(), nullptr);

    // Picks the composition in the dialog's combo, sets the columns.
    const auto scegli = [](QWidget *w, const QString &nome, int colonne) {
        auto *dlg = qobject_cast<DlgRubricaFormatiEtichette *>(w);
        ASSERT_NE(dlg, nullptr);
        QComboBox *combo = dlg->GetComboPreferiti();
        ASSERT_NE(combo, nullptr);
        const int riga = combo->findText(nome, Qt::MatchStartsWith);
        ASSERT_GE(riga, 0) << nome.toStdString();
        combo->setFocus();
        while (combo->currentIndex() != riga)
            QTest::keyClick(combo, combo->currentIndex() < riga ? Qt::Key_Down : Qt::Key_Up);
        QSpinBox *spin = dlg->Pagina()->GetUi()->numberColumnsSpinBox;
        EXPECT_EQ(spin->value(), 3); // the chosen format is shown
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, QString::number(colonne));
    };

    {
        dlgtest::GuidaDifferita guida({[&](QWidget *w) {
            scegli(w, QStringLiteral("Labels 3x7"), 2);
            QTest::keyClick(w, Qt::Key_Escape);
        }});
        formati()->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(guida.Eseguiti(), 1);
    }
    FormatoEtichette letto;
    ASSERT_TRUE(Formati(cartella).LeggiPreferito(QStringLiteral("Labels 3x7"), letto));
    EXPECT_EQ(letto.nrLabelOriz, 3);
    EXPECT_FALSE(cartella->IsModificata());

    {
        dlgtest::GuidaDifferita guida({[&](QWidget *w) {
            scegli(w, QStringLiteral("Labels 3x7"), 2);
            auto *box = w->findChild<QDialogButtonBox *>();
            ASSERT_NE(box, nullptr);
            QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
        }});
        formati()->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(guida.Eseguiti(), 1);
    }
    IPreferiti dopo = Formati(cartella);
    ASSERT_TRUE(dopo.LeggiPreferito(QStringLiteral("Labels 3x7"), letto));
    EXPECT_EQ(letto.nrLabelOriz, 2);
    ASSERT_TRUE(dopo.LeggiPreferito(QStringLiteral("Labels 3x8"), letto));
    EXPECT_EQ(letto.nrLabelOriz, 3);
    EXPECT_EQ(dopo.NumeroDiPreferiti(), 5);
    EXPECT_TRUE(cartella->IsModificata());

    // One undo step gives the stored format back.
    Annulla(kdw, ContBase::ID_TAB_MOVIMENTI);
    ASSERT_TRUE(Formati(cartella).LeggiPreferito(QStringLiteral("Labels 3x7"), letto));
    EXPECT_EQ(letto.nrLabelOriz, 3);
}

// "Print..." of the Labels menu in an accounting window: a selection of two
// separate areas gives the message and no dialog; one area opens "Print
// labels" and, on OK, the print preview of the labels.
TEST_F(MenuIntegrati, print_labels_of_an_accounting_page)
{
    KorDataWindow *kdw =
        Apri(contbasetest::T(100, 100), QStringLiteral("stampa.ac2"), [](KorCartella *doc) {
            for (const char *conto : {"1000", "1010", "1020"})
                AmbienteFile::Aggiungi(doc, ContBase::ID_TAB_CONTI, {{K::Account, conto}});
        });
    ASSERT_NE(kdw, nullptr);
    TabDatiView *pagina = kdw->ShowKorDataUnit(ContBase::ID_TAB_CONTI);
    ASSERT_NE(pagina, nullptr);
    QAbstractItemView *vista = pagina->GetTableView();
    QAbstractItemModel *modello = vista->model();
    const auto stampa = [&] {
        return Azione(Sottomenu(QStringLiteral("Labels")), "Print...");
    };

    vista->selectionModel()->select(modello->index(0, 1), QItemSelectionModel::ClearAndSelect);
    vista->selectionModel()->select(modello->index(2, 3), QItemSelectionModel::Select);
    MsgMgr &messaggi = amb.msgMgr;
    const int prima = messaggi.GetListaMessaggi().size();
    {
        dlgtest::GuidaDifferita guida({korvel::GuidaModale::Rifiuta()});
        stampa()->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(guida.Eseguiti(), 0);
    }
    ASSERT_EQ(messaggi.GetListaMessaggi().size(), prima + 1);
    EXPECT_TRUE(
        messaggi.GetMessaggio(messaggi.GetListaMessaggi().last())
            .GetTestoCompleto(false, false)
            .endsWith(QStringLiteral("That command cannot be used on multiple selections")));
    EXPECT_EQ(DlgPrintPreview2::previewWindow(), nullptr);

    vista->selectionModel()->select(modello->index(0, 1), QItemSelectionModel::ClearAndSelect);
    QString titolo;
    {
        dlgtest::GuidaDifferita guida({[&](QWidget *w) {
            titolo = w->windowTitle();
            auto *box = w->findChild<QDialogButtonBox *>();
            ASSERT_NE(box, nullptr);
            QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
        }});
        stampa()->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(guida.Eseguiti(), 1);
    }
    EXPECT_TRUE(titolo.contains(QStringLiteral("Print labels"))) << titolo.toStdString();
    EXPECT_NE(DlgPrintPreview2::previewWindow(), nullptr);
    DlgPrintPreview2::closePreview();
}

// The Datev menu lists the apps compiled under its resource folder by
// description, before the columns command, and runs the chosen one on the
// window: here a stand-in import app registered at run time.
TEST_F(MenuIntegrati, the_datev_menu_lists_and_runs_the_apps_of_its_resource_folder)
{
    QTemporaryDir sorgenti;
    const auto scrivi = [&](const QString &nome, const QByteArray &testo) {
        QFile file(sorgenti.filePath(nome));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(testo);
    };
    scrivi(QStringLiteral("zz_prova.js"),
           "// @id = test.datev.import\n"
           "// @description = ZZ Datev stand-in\n"
           "// @task = import.rows\n"
           "// @doctype = 100.*\n"
           "// @inputdatasource = none\n"
           "function exec(inData) {\n"
           "  return 'Description\\nFrom the Datev menu\\n';\n"
           "}\n");
    scrivi(QStringLiteral("p.qrc"),
           "<!DOCTYPE RCC><RCC version=\"1.0\"><qresource prefix=\"/korvel/korapp/datev\">"
           "<file>zz_prova.js</file></qresource></RCC>\n");
    const QString pacchetto = sorgenti.filePath(QStringLiteral("p.rcc"));
    QProcess rcc;
    rcc.start(QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/rcc"),
              {QStringLiteral("-binary"),
               sorgenti.filePath(QStringLiteral("p.qrc")),
               QStringLiteral("-o"),
               pacchetto});
    ASSERT_TRUE(rcc.waitForFinished(30000));
    ASSERT_EQ(rcc.exitCode(), 0) << rcc.readAllStandardError().toStdString();
    ASSERT_TRUE(QResource::registerResource(pacchetto));
    const auto togli = qScopeGuard([&] { QResource::unregisterResource(pacchetto); });

    KorDataWindow *kdw = Apri(contbasetest::T(100, 100), QStringLiteral("datevapp.ac2"));
    ASSERT_NE(kdw, nullptr);
    QMenu *datev = Sottomenu(QStringLiteral("Datev"));
    ASSERT_NE(datev, nullptr);
    const QStringList voci = Testi(datev);
    const int app = voci.indexOf(QStringLiteral("ZZ Datev stand-in"));
    ASSERT_GE(app, 0) << voci.join('|').toStdString();
    EXPECT_EQ(voci.last(), kDatevColonne);
    Azione(datev, QStringLiteral("ZZ Datev stand-in"))->trigger();
    QCoreApplication::processEvents();
    const QStringList descrizioni =
        Descrizioni(kdw->GetCartella()->GetDataUnit(ContBase::ID_TAB_MOVIMENTI));
    EXPECT_TRUE(descrizioni.contains(QStringLiteral("From the Datev menu")))
        << descrizioni.join('|').toStdString();
}

// The DATEV columns command: on a file without them it adds both columns to
// view 18 as one undo step and shows Accounts in that view; afterwards it is
// no longer offered. On a file saved with the columns it is offered again,
// adds nothing and shows the view.
TEST_F(MenuIntegrati, add_datev_columns_adds_them_once_and_shows_view_18)
{
    KorDataWindow *kdw = Apri(contbasetest::T(100, 100), QStringLiteral("datev.ac2"));
    ASSERT_NE(kdw, nullptr);
    KDTabDati *conti = kdw->GetCartella()->GetDataUnit(ContBase::ID_TAB_CONTI);
    ASSERT_NE(conti, nullptr);
    const int prima = Colonne(conti);
    EXPECT_LT(conti->TrovaNcdDaNomeXml(QStringLiteral("DatevAccount")), 0);

    QAction *aggiungi = Azione(Sottomenu(QStringLiteral("Datev")), kDatevColonne);
    ASSERT_NE(aggiungi, nullptr);
    aggiungi->trigger();
    QCoreApplication::processEvents();
    EXPECT_GE(conti->TrovaNcdDaNomeXml(QStringLiteral("DatevAccount")), 0);
    EXPECT_GE(conti->TrovaNcdDaNomeXml(QStringLiteral("DatevAuto")), 0);
    EXPECT_EQ(Colonne(conti), prima + 2);
    TabDatiView *pagina = kdw->currentTabDatiView();
    ASSERT_NE(pagina, nullptr);
    EXPECT_EQ(pagina->GetTabDati(), conti);
    EXPECT_EQ(pagina->GetModello()->GetNrVista(), 18);
    EXPECT_EQ(Azione(Sottomenu(QStringLiteral("Datev")), kDatevColonne), nullptr);

    // Undone, the columns go and the command is offered again.
    Annulla(kdw, ContBase::ID_TAB_CONTI);
    EXPECT_LT(conti->TrovaNcdDaNomeXml(QStringLiteral("DatevAccount")), 0);
    EXPECT_NE(Azione(Sottomenu(QStringLiteral("Datev")), kDatevColonne), nullptr);

    KorDataWindow *con =
        Apri(contbasetest::T(100, 100), QStringLiteral("condatev.ac2"), [](KorCartella *doc) {
            qobject_cast<ContBase *>(doc->GetApplicazione())->AggiungiColonneDatev();
        });
    ASSERT_NE(con, nullptr);
    conti = con->GetCartella()->GetDataUnit(ContBase::ID_TAB_CONTI);
    ASSERT_GE(conti->TrovaNcdDaNomeXml(QStringLiteral("DatevAccount")), 0);
    const int presenti = Colonne(conti);
    EXPECT_FALSE(con->GetCartella()->IsModificata());
    aggiungi = Azione(Sottomenu(QStringLiteral("Datev")), kDatevColonne);
    ASSERT_NE(aggiungi, nullptr);
    aggiungi->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(Colonne(conti), presenti);
    EXPECT_FALSE(con->GetCartella()->IsModificata());
    ASSERT_NE(con->currentTabDatiView(), nullptr);
    EXPECT_EQ(con->currentTabDatiView()->GetTabDati(), conti);
    EXPECT_EQ(con->currentTabDatiView()->GetModello()->GetNrVista(), 18);
    EXPECT_EQ(Azione(Sottomenu(QStringLiteral("Datev")), kDatevColonne), nullptr);
}

} // namespace
