// The sections page of the balance by groups in a tree page dialog, over
// accounting files saved with the file writer and their section reports:
// the controls of the current item by its kind, the item options written
// from the box and the tree, the external report choices, and the choices
// carried through the record's custom rows into the printed PDF.
#include "ui/korapp/reportpages/tabdoppiabasestampasezionijc.h"

#include "base/document/korcartella.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/colonnareport.h"
#include "korapp/contbase/report/ireportitem.h"
#include "korapp/contbase/report/parametrireport.h"
#include "korapp/contbase/report/reportsezionimodelindex.h"
#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "korapp/doppiaba/reportcalcolaserie.h"
#include "korapp/doppiaba/reportsezionidoppiagruppi.h"
#include "report/documentnode.h"
#include "report/reportexportertool.h"
#include "tests/korapp/doppiaba/reporttestsupport.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korapp/reportpages/bilanciogruppiprova.h"
#include "tests/ui/korapp/reportpages/paginereport.h"
#include "ui/dialog/dlgtreetabbase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <memory>

namespace {

using gruppitest::Clicca;
using gruppitest::Trova;

// SalvaScelte writes the item options into this column and Pdf gives the same number to the new
// builder, so both must use this one constant.
constexpr int kColonnaOpzioni = 24000;

// A tree page dialog with nothing of its own but a title. Because Q_OBJECT stands in a .cpp file,
// the .moc include at the end of the file is needed to link it.
class OspiteAlbero : public DlgTreeTabBase
{
    Q_OBJECT

public:
    using DlgTreeTabBase::DlgTreeTabBase;
    QString TitoloDialog() override { return QStringLiteral("Host"); }
};

// Joins the accounting documents of the base fixture to one sections page in a shown dialog. Tests
// set their options first, then call Mostra, then drive the page by widget name.
class PaginaSezioni : public gruppitest::DocumentiBilancio
{
protected:
    // CreaReport must have run, because the page is built over the root of that report. Options
    // that the page should find on opening have to be set before this call.
    void Mostra(ContBase *conta)
    {
        ospite = std::make_unique<OspiteAlbero>();
        ospite->IniziaGruppo(QStringLiteral("Chart of accounts"));
        pagina =
            new TabDoppiabaseStampaSezioniJC(conta, opzioni.get(), report->GetRoot(), ospite.get());
        ospite->AggiungiTabConTitolo(pagina, QStringLiteral("Sections"));
        ospite->TerminaGruppo();
        // Clicks and image grabs work on rows that are in view, so the tree needs enough height to
        // show them.
        ospite->resize(700, 900);
        ospite->show();
        ospite->MostraTab(pagina);
        // The tree is looked up once and kept, since nearly all the helpers and tests use it.
        albero = W<QTreeView>("sectionListtreeView");
    }
    template<typename T>
    T *W(const char *nome)
    {
        return pagina->findChild<T *>(QLatin1String(nome));
    }
    // The names of the item controls shown.
    QStringList Mostrati()
    {
        QStringList nomi;
        for (const char *nome : {"hideSectionCheckBox",
                                 "hideChildsCheckBox",
                                 "hideRowCheckBox",
                                 "rowShowAsAccountCheckBox",
                                 "newPageCheckBox",
                                 "altTextLineEdit",
                                 "sectionPercRefComboBox"}) {
            // isHidden tells whether the control itself was hidden, and does not depend on its
            // parents being on screen as isVisible would. The names are collected in the order
            // above, so expected lists must follow it.
            if (!pagina->findChild<QWidget *>(QLatin1String(nome))->isHidden())
                nomi << QLatin1String(nome);
        }
        return nomi;
    }
    // The assertions here only leave this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void Seleziona(const char *testo)
    {
        const QModelIndex indice = Trova(albero, QLatin1String(testo));
        ASSERT_TRUE(indice.isValid()) << testo;
        // A title opens its children; a section row opens on demand. The
        // tree is animated: clicks reach the rows once the opening ends.
        if (indice.parent().isValid() && !albero->isExpanded(indice.parent())) {
            albero->expand(indice.parent());
            QTest::qWait(400);
        }
        ASSERT_NO_FATAL_FAILURE(Clicca(albero, indice));
        // The click has to move the page too, not just the tree: its current item must be the one
        // the model gives for the clicked row.
        ASSERT_EQ(pagina->ItemCorrente(), pagina->Modello()->GetItem(indice));
    }
    // Checking that the dialog is open first ties the accepted result to this click. Call it
    // through ASSERT_NO_FATAL_FAILURE, as with Seleziona.
    void Ok()
    {
        ASSERT_TRUE(ospite->isVisible());
        ospite->GetButtonBox()->button(QDialogButtonBox::Ok)->click();
        ASSERT_EQ(ospite->result(), QDialog::Accepted);
    }

    // Owns the dialog. The two raw pointers below belong to its widget tree and are valid only as
    // long as it lives.
    std::unique_ptr<OspiteAlbero> ospite;
    TabDoppiabaseStampaSezioniJC *pagina = nullptr;
    QTreeView *albero = nullptr;
};

TEST_F(PaginaSezioni, a_cash_book_hides_the_external_report_and_stores_gr1)
{
    ContBase *conta = ApriLibroCassa();
    ASSERT_NE(conta, nullptr);
    CreaReport(conta);
    // The options start with an external report chosen, which a cash book does not offer, so the
    // page has something to reset.
    opzioni->usaReportContabile = true;
    opzioni->tipoReportContabile = 2;
    opzioni->ncdRaggruppamentoReportContabile = 1014;
    Mostra(conta);
    auto *esterno = W<QRadioButton>("reportExternalRadioButton");
    EXPECT_TRUE(esterno->isHidden());
    EXPECT_FALSE(esterno->isEnabled());
    // The reset is already done once the page is shown, before OK: the flag is off and the type
    // has gone from 2 to 0.
    EXPECT_FALSE(opzioni->usaReportContabile);
    EXPECT_EQ(opzioni->tipoReportContabile, 0);
    EXPECT_EQ(W<QComboBox>("ncdContiComboBox")->count(), 0);
    ASSERT_NO_FATAL_FAILURE(Ok());
    // With no entry in the combo box to choose from, OK still replaces the 1014 set above with
    // 1015.
    EXPECT_EQ(opzioni->ncdRaggruppamentoReportContabile, 1015);
}

// One row of the table: the text to select in the tree, the start of the box title, and the
// controls expected in the order Mostrati lists them.
struct CasoControlli
{
    // Becomes the end of the test name, so it may hold only letters, digits and underscores and
    // must be unique in the table.
    const char *nome;
    const char *riga;
    const char *titoloBox;
    QStringList mostrati;
};

class ControlliSezioni : public PaginaSezioni, public ::testing::WithParamInterface<CasoControlli>
{};

TEST_P(ControlliSezioni, the_current_item_box_follows_the_kind_of_item)
{
    const CasoControlli &c = GetParam();
    ContBase *conta = ApriSezioni();
    ASSERT_NE(conta, nullptr);
    CreaReport(conta);
    Mostra(conta);
    EXPECT_TRUE(W<QRadioButton>("reportExternalRadioButton")->isVisible());
    // The file field belongs to the external report, so it stays hidden while the accounts table
    // is in use, even though the radio button is offered.
    EXPECT_TRUE(W<QLineEdit>("fileProspettoLineEdit")->isHidden());
    ASSERT_NO_FATAL_FAILURE(Seleziona(c.riga));
    // Only the prefix is compared, because the rest of the title depends on the item.
    EXPECT_TRUE(W<QGroupBox>("itemGroupBox")->title().startsWith(QLatin1String(c.titoloBox)))
        << W<QGroupBox>("itemGroupBox")->title().toStdString();
    EXPECT_EQ(Mostrati(), c.mostrati);
}

// The cases differ by a few controls. Only a section offers the percentage group, and only a group
// row offers hiding its children or showing as an account. An account row cannot hide a section
// and keeps just the three controls common to all kinds.
const CasoControlli kCasiControlli[] = {
    {"title",
     "BALANCE SHEET",
     "Section *: ",
     {"hideSectionCheckBox", "hideRowCheckBox", "newPageCheckBox", "altTextLineEdit"}},
    {"section",
     "Assets",
     "Section 1: ",
     {"hideSectionCheckBox",
      "hideRowCheckBox",
      "newPageCheckBox",
      "altTextLineEdit",
      "sectionPercRefComboBox"}},
    {"group_row",
     "Liquidity",
     "Group: ",
     {"hideChildsCheckBox",
      "hideRowCheckBox",
      "rowShowAsAccountCheckBox",
      "newPageCheckBox",
      "altTextLineEdit"}},
    {"account_row", "Cash", "Row: ", {"hideRowCheckBox", "newPageCheckBox", "altTextLineEdit"}},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         ControlliSezioni,
                         ::testing::ValuesIn(kCasiControlli),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(PaginaSezioni, show_as_account_greys_the_children_and_hide_section_locks_hide_row)
{
    ContBase *conta = ApriSezioni();
    ASSERT_NE(conta, nullptr);
    CreaReport(conta);
    Mostra(conta);
    ASSERT_NO_FATAL_FAILURE(Seleziona("Liquidity"));
    // This index and the next are read again after several clicks, so the test also relies on the
    // page changing item data without rebuilding the rows.
    const QModelIndex gruppo = albero->currentIndex();
    // The members of the group are the rows before it in the section.
    const QModelIndex cassa = Trova(albero, QStringLiteral("Cash"));
    // Members and group are siblings in the tree. The greying therefore has to follow membership
    // of the group and cannot be inherited from a parent row.
    ASSERT_EQ(cassa.parent(), gruppo.parent());
    const QRect riga = albero->visualRect(cassa);
    // The row is captured as painted, because a colour returned by the model does not prove that
    // the view draws it. The same rectangle is grabbed each time, so the row must not move or
    // scroll in between.
    const QImage prima = albero->viewport()->grab(riga).toImage();
    // No foreground value means the normal text colour.
    EXPECT_FALSE(cassa.data(Qt::ForegroundRole).isValid());

    // One click does two things: it sets GA on the item and also ticks the box that hides the
    // children.
    dlgtest::Spunta(W<QCheckBox>("rowShowAsAccountCheckBox"));
    const IReportItem *item = pagina->Modello()->GetItem(gruppo);
    EXPECT_TRUE(item->GetParametri()->GetOpzioneGA().GetValore());
    EXPECT_TRUE(W<QCheckBox>("rowShowAsAccountCheckBox")->isChecked());
    EXPECT_TRUE(W<QCheckBox>("hideChildsCheckBox")->isChecked());
    EXPECT_TRUE(gruppo.siblingAtColumn(1).data().toString().contains("[exclude childs]"));
    EXPECT_TRUE(cassa.data(Qt::ForegroundRole).isValid());
    // Excluded members turn grey but stay listed, so the tree still shows what the group contains.
    EXPECT_FALSE(albero->isRowHidden(cassa.row(), cassa.parent()));
    const QImage dopo = albero->viewport()->grab(riga).toImage();
    EXPECT_NE(prima, dopo);
    // Untick: the members print again, in the normal colour.
    dlgtest::Spunta(W<QCheckBox>("rowShowAsAccountCheckBox"));
    EXPECT_FALSE(cassa.data(Qt::ForegroundRole).isValid());
    // An identical image shows that unticking leaves no trace in the row. The selection stays on
    // the group throughout, so it does not affect the comparison.
    EXPECT_EQ(albero->viewport()->grab(riga).toImage(), prima);

    // A section hidden from the box: its tree check goes off, hide row locks.
    ASSERT_NO_FATAL_FAILURE(Seleziona("Liabilities"));
    const QModelIndex passivi = albero->currentIndex();
    // The state before the click is checked as well, so that the lock and the cleared tree check
    // can only come from it.
    EXPECT_TRUE(W<QCheckBox>("hideRowCheckBox")->isEnabled());
    EXPECT_EQ(passivi.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    dlgtest::Spunta(W<QCheckBox>("hideSectionCheckBox"));
    EXPECT_FALSE(W<QCheckBox>("hideRowCheckBox")->isEnabled());
    EXPECT_EQ(passivi.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
}

TEST_F(PaginaSezioni, typing_an_alternative_text_keeps_the_cursor)
{
    ContBase *conta = ApriSezioni();
    ASSERT_NE(conta, nullptr);
    CreaReport(conta);
    Mostra(conta);
    // The spy is placed before the selection, so the count at the end would also catch a signal
    // sent merely for choosing a row.
    QSignalSpy colonne(pagina, &TabDoppiabaseStampaSezioniJC::listaColonneChanged);
    ASSERT_NO_FATAL_FAILURE(Seleziona("Cash"));
    const QModelIndex cassa = albero->currentIndex();
    auto *testo = W<QLineEdit>("altTextLineEdit");
    QTest::mouseClick(testo, Qt::LeftButton);
    ASSERT_TRUE(testo->hasFocus());
    QTest::keyClicks(testo, QStringLiteral("Petty"));
    // Typing at the start is what reveals a page that writes the text back into the field: setting
    // the text of a line edit sends the cursor to its end. Here it must stay at 3, after "My ".
    QTest::keyClick(testo, Qt::Key_Home);
    QTest::keyClicks(testo, QStringLiteral("My "));
    EXPECT_EQ(testo->text(), QStringLiteral("My Petty"));
    EXPECT_EQ(testo->cursorPosition(), 3);
    EXPECT_EQ(pagina->Modello()->GetItem(cassa)->GetDescrizione(), QStringLiteral("My Petty"));
    // One signal for each typed character: 5 for "Petty" and 3 for "My ". The Home key changes no
    // text and adds none.
    EXPECT_EQ(colonne.count(), 8);
}

TEST_F(PaginaSezioni, determined_by_software_unsets_the_percentage_group)
{
    ContBase *conta = ApriSezioni();
    ASSERT_NE(conta, nullptr);
    CreaReport(conta);
    Mostra(conta);
    ASSERT_NO_FATAL_FAILURE(Seleziona("Assets"));
    const QModelIndex attivi = albero->currentIndex();
    auto *combo = W<QComboBox>("sectionPercRefComboBox");
    // There must be at least one group besides the fixed first entry, or the checks on the groups
    // would have nothing to work on.
    ASSERT_GE(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("Determined by software"));
    // The groups of the section only.
    QStringList voci;
    for (int i = 1; i < combo->count(); ++i)
        voci << combo->itemText(i);
    // The filter matches part of the text, since an entry may hold more than the name of the
    // group.
    EXPECT_TRUE(voci.filter(QStringLiteral("Liquidity")).size() == 1)
        << voci.join('|').toStdString();
    EXPECT_TRUE(voci.filter(QStringLiteral("Rent")).isEmpty());
    EXPECT_TRUE(voci.filter(QStringLiteral("Total liabilities")).isEmpty());

    paginetest::Scegli(combo, voci.filter(QStringLiteral("Liquidity")).first());
    // This points to the live parameters of the item, so the checks after the second choice see
    // the change without fetching it again.
    const ParametriReport *p = pagina->Modello()->GetItem(attivi)->GetParametri();
    EXPECT_FALSE(p->GetPercentuale().IsIndefinito());
    // What is stored is the code "10", not the text shown in the combo box.
    EXPECT_EQ(p->GetPercentuale().GetValore(), QStringLiteral("10"));
    paginetest::Scegli(combo, QStringLiteral("Determined by software"));
    // The value must become undefined rather than keep an old code, and its % part must leave the
    // flags too.
    EXPECT_TRUE(p->GetPercentuale().IsIndefinito());
    EXPECT_FALSE(p->GetFlags().contains(QLatin1Char('%'))) << p->GetFlags().toStdString();
}

TEST_F(PaginaSezioni, browse_stores_a_name_of_the_folder_and_refuses_one_outside)
{
    ContBase *conta = ApriSezioni();
    ASSERT_NE(conta, nullptr);
    CreaReport(conta);
    opzioni->usaReportContabile = true;
    opzioni->tipoReportContabile = 2;
    // Stored with a backslash and shown with a slash, as the check on the line edit below expects.
    opzioni->csNomeFileReportContabile = QStringLiteral("old\\layout.ac2");
    opzioni->ncdRaggruppamentoReportContabile = 1014;
    // Supplies the answers to the file dialogs and counts them, so it has to exist before the
    // first click on the browse button.
    dlgtest::Risponditori risponditori;
    Mostra(conta);
    EXPECT_TRUE(W<QRadioButton>("reportExternalRadioButton")->isChecked());
    EXPECT_TRUE(albero->isHidden());
    EXPECT_EQ(W<QLineEdit>("fileProspettoLineEdit")->text(), QStringLiteral("old/layout.ac2"));
    EXPECT_EQ(W<QComboBox>("ncdContiComboBox")->currentText(), QStringLiteral("Gr"));

    // Only the folder is created, not the file: the page accepts the choice by its path.
    QDir(amb.cartella).mkpath(QStringLiteral("report"));
    risponditori.dialoghi.rispostaApri =
        QDir(amb.cartella).filePath(QStringLiteral("report/layout.ac2"));
    QTest::mouseClick(W<QPushButton>("fileProspettoButton"), Qt::LeftButton);
    // The dialog returns a full path, and the page keeps the part below the folder of the
    // document.
    EXPECT_EQ(W<QLineEdit>("fileProspettoLineEdit")->text(), QStringLiteral("report/layout.ac2"));

    QString messaggio;
    {
        // The message box is modal and holds up the click until it is answered, so the guide must
        // be in place before the button is pressed.
        korvel::GuidaModale guida({dlgtest::LeggiEPremi(&messaggio, QStringLiteral("OK"))});
        risponditori.dialoghi.rispostaApri =
            QDir::cleanPath(amb.cartella + QStringLiteral("/../altrove.ac2"));
        QTest::mouseClick(W<QPushButton>("fileProspettoButton"), Qt::LeftButton);
        EXPECT_EQ(guida.Eseguiti(), 1);
    }
    EXPECT_TRUE(messaggio.startsWith(
        QStringLiteral("The accounting report file must be in the folder of this document")));
    // With the answer cleared, the dialog gives back no file. The earlier name must survive both
    // this and the refused choice.
    risponditori.dialoghi.rispostaApri.clear();
    QTest::mouseClick(W<QPushButton>("fileProspettoButton"), Qt::LeftButton);
    EXPECT_EQ(W<QLineEdit>("fileProspettoLineEdit")->text(), QStringLiteral("report/layout.ac2"));
    // One question for each of the three clicks, including the refused one and the one without an
    // answer.
    EXPECT_EQ(risponditori.dialoghi.domandeFile, 3);

    // Back to the accounts table: the tree returns, the choice is announced.
    QSignalSpy sezioni(pagina, &TabDoppiabaseStampaSezioniJC::sezioniChanged);
    dlgtest::Spunta(W<QRadioButton>("reportAccountsRadioButton"));
    EXPECT_EQ(sezioni.count(), 1);
    EXPECT_FALSE(opzioni->usaReportContabile);
    EXPECT_FALSE(albero->isHidden());
    EXPECT_TRUE(W<QLineEdit>("fileProspettoLineEdit")->isHidden());
    ASSERT_NO_FATAL_FAILURE(Ok());
    // Leaving the external report does not discard its settings: the file name and the group 1014
    // are still there after OK.
    EXPECT_EQ(opzioni->csNomeFileReportContabile, QStringLiteral("report/layout.ac2"));
    EXPECT_EQ(opzioni->ncdRaggruppamentoReportContabile, 1014);
}

// Checks the choices in the printed result instead of in the page, by printing the same record
// before and after the dialog.
class SezioniPdf : public PaginaSezioni
{
protected:
    void SetUp() override
    {
        // The text of the PDF is read with an outside program. Where it is missing the test is
        // skipped, not failed.
        for (const char *programma : {"pdftotext"})
            if (QStandardPaths::findExecutable(QLatin1String(programma)).isEmpty())
                GTEST_SKIP() << programma << " is not installed";
        ASSERT_TRUE(dir.isValid());
    }
    // A new builder over the record, as the report creator makes one, to PDF text.
    QString Pdf(ContBase *conta)
    {
        // The builder is new on purpose: it shares nothing with the report shown in the page, so a
        // choice shows up in the PDF only if it was saved in the record or the options.
        ReportSezioniDoppiaGruppi nuovo(conta, opzioni.get(), kColonnaOpzioni);
        nuovo.Aggiorna();
        Report::DocumentNode documento;
        Report::CssStyleSheet sheet;
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns a string.
        EXPECT_TRUE(nuovo.CreaReport(&documento, &sheet));
        const QString file = dir.filePath(QStringLiteral("sezioni.pdf"));
        Report::ReportExporterTool esportatore(&documento, &sheet, nullptr);
        EXPECT_TRUE(esportatore.ExportPdf(file));
        // The layout option pads columns with runs of spaces. Reducing each run to one space lets
        // names of several words, such as "Total liabilities", be searched as written.
        return reporttest::Esegui(QStringLiteral("pdftotext"), {"-layout", file, "-"})
            .replace(QRegularExpression(QStringLiteral("[ ]+")), QStringLiteral(" "));
    }
    // What the balance dialog does on acceptance: the item options through
    // the working column into the record's custom rows.
    void SalvaScelte()
    {
        KDTabDati *tabella = report->GetCalcolo()->GetTabellaConti();
        ASSERT_NE(tabella, nullptr);
        // The order matters. The item options go into the working column first, the custom rows
        // are then saved from the table, and the column is removed last, since removing it earlier
        // would leave nothing to save. The flags of the root are stored separately in the options.
        report->GetRoot()->AggiornaRigaTabella(
            &tabella->GetRigaList(RigaList::IdListaBase), kColonnaOpzioni, 0);
        opzioni->SalvaRigheCustom(tabella);
        opzioni->SetParametriReport(report->GetRoot()->GetParametri()->GetFlags());
        opzioni->RimuoviColonnaOpzioni(tabella);
    }
    // The X characters are replaced to make a unique folder, which is deleted together with the
    // fixture.
    QTemporaryDir dir{TestEnvironment::TempFolder() + QStringLiteral("/sezioni-XXXXXX")};
};

TEST_F(SezioniPdf, a_hidden_section_and_a_group_shown_as_account_reach_the_pdf)
{
    ContBase *conta = ApriSezioni();
    ASSERT_NE(conta, nullptr);
    CreaReport(conta);
    QList<ColonnaReport> &colonne = opzioni->parametriColonne.listaColonne;
    // The existing columns are dropped so that both PDFs print the same six: account, description
    // and actual amount, for the balance and for profit and loss.
    colonne.clear();
    for (const char *gruppo : {"BALANCE", "PL"})
        for (const char *id : {"VIRTUAL_ACCOUNT", "VIRTUAL_DESCRIPTION", "ACTUAL"})
            colonne.append(ColonnaReport::CreaColonnaPredefinita(
                QLatin1String(id), QLatin1String(gruppo), nullptr, true));
    // Printed before the dialog opens, as a baseline. The names must be present now, or their
    // absence later would prove nothing.
    const QString prima = Pdf(conta);
    for (const char *atteso : {"Suppliers", "Liabilities", "Cash", "Bank", "Liquidity"})
        ASSERT_TRUE(prima.contains(QLatin1String(atteso))) << atteso << "\n" << prima.toStdString();

    Mostra(conta);
    // The section unticked in the tree, as a user clicks its check box.
    const QModelIndex passivi = Trova(albero, QStringLiteral("Liabilities"));
    ASSERT_TRUE(passivi.isValid());
    // The click makes the row current, and the space key then toggles the check box of the current
    // row.
    ASSERT_NO_FATAL_FAILURE(Clicca(albero, passivi));
    QTest::keyClick(albero, Qt::Key_Space);
    EXPECT_EQ(passivi.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    ASSERT_NO_FATAL_FAILURE(Seleziona("Liquidity"));
    dlgtest::Spunta(W<QCheckBox>("rowShowAsAccountCheckBox"));
    ASSERT_NO_FATAL_FAILURE(Ok());
    // Runs after OK, as the item options reach the record only through this step.
    ASSERT_NO_FATAL_FAILURE(SalvaScelte());

    const QString testo = Pdf(conta);
    // A hidden section loses its rows and its total as well as its heading.
    EXPECT_FALSE(testo.contains(QLatin1String("Suppliers"))) << testo.toStdString();
    EXPECT_FALSE(testo.contains(QLatin1String("Total liabilities"))) << testo.toStdString();
    EXPECT_FALSE(testo.contains(QLatin1String("Cash"))) << testo.toStdString();
    EXPECT_FALSE(testo.contains(QLatin1String("Bank"))) << testo.toStdString();
    // The group now prints as a single line in place of its members, so its name occurs exactly
    // once.
    EXPECT_EQ(testo.count(QLatin1String("Liquidity")), 1) << testo.toStdString();
    // A row outside both choices must still print, which rules out an empty or broken document as
    // the reason for the missing names.
    EXPECT_TRUE(testo.contains(QLatin1String("Rent"))) << testo.toStdString();
}

} // namespace

#include "tabdoppiabasestampasezionijc_test.moc"
