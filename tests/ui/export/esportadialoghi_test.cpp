// The export option dialogs with their pages, opened through the table
// dialogs' entry on a double-entry document saved with the file writer.
#include "base/convert/convertto_parametri.h"
#include "base/document/idialoghitabelle.h"
#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/contbase.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korvelplugins/widgettestsupport.h"
#include "ui/export/dlgconvertto.h"
#include "ui/export/tabconvertto.h"
#include "ui/export/tabconverttoincludebase.h"
#include "ui_tabconverttoincludebase.h"
#include "ui_tabconverttopdfbase.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using korvel::GuidaModale;
using P = ConvertTo_Parametri;

namespace {

using dlgtest::Figlio;

// Titles come in display order, so comparing the whole list checks both which pages are present
// and where they stand. A page taken out of the tab widget no longer counts and drops out of the
// result.
QStringList Schede(const DlgTabBase &dialogo)
{
    QStringList titoli;
    for (int i = 0; i < dialogo.GetTabWidget()->count(); ++i)
        titoli << dialogo.GetTabWidget()->tabText(i);
    return titoli;
}

// Reads the display text from the model rather than from the painted rows, so the result depends
// neither on scrolling nor on whether the page is shown.
QStringList Righe(QListView *lista)
{
    QStringList righe;
    for (int r = 0; r < lista->model()->rowCount(); ++r)
        righe << lista->model()->index(r, 0).data().toString();
    return righe;
}

// On the indicator of a check box, in the middle of a push button.
void Clicca(QWidget *w)
{
    // A check box can be wider than its indicator and label, and a click in the middle of the
    // empty part would not toggle it.
    if (qobject_cast<QCheckBox *>(w))
        dlgtest::Spunta(w);
    else
        QTest::mouseClick(w, Qt::LeftButton);
}

// Makes the row current as a click does.
void ScegliRiga(QListView *lista, int riga)
{
    // visualRect() gives viewport coordinates, so the click goes to the viewport and not to the
    // list itself. The row must be laid out, which is why callers first bring the page with the
    // list to the front.
    const QRect r = lista->visualRect(lista->model()->index(riga, 0));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, r.center());
}

// Builds a step that runs the given checks and then presses the button with that text. The
// function is copied but the button text is kept as a pointer, so it must outlive the step, as
// string literals do. When no button has the text nothing is pressed, and the dialog stays open as
// far as this step is concerned.
GuidaModale::Passo E(const std::function<void(QWidget *)> &passo, const char *pulsante)
{
    return [passo, pulsante](QWidget *modale) {
        passo(modale);
        if (QAbstractButton *b = korvel::PulsanteConTesto(modale, QLatin1String(pulsante)))
            b->click();
    };
}

// Fixture shared by the dialog tests: a saved document, a record of export options made by
// Record(), and Apri() to take that record through the modal dialog. Tests change the record
// beforehand, act inside the step, and check the record again once the dialog has closed.
class Esporta : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp() makes GoogleTest skip the test body, so the tests can use
        // doc.cartella without checking it again.
        ASSERT_TRUE(doc.IsValido()) << doc.Messaggi().join('\n').toStdString();
        risponditori = std::make_unique<dlgtest::Risponditori>();
        // The document read back does not always carry its file's name.
        if (doc.cartella->GetNomeFile().isEmpty())
            doc.cartella->GetTipoFile().SetNomeFile(
                doc.amb.Percorso(QStringLiteral("widgets.ac2")));
    }

    // Returns a new record on each call, owned by the caller. Loops call it once per pass so that
    // options written by one OK do not leak into the next case.
    std::unique_ptr<P> Record(int formato)
    {
        auto p = std::make_unique<P>(formato, doc.cartella);
        p->Inizializza();
        return p;
    }

    // Position of the movements table among the record's items, or -1 when it is missing. Callers
    // assert that it is not negative, because they use the same number as the row in the tables
    // list: rows and items must keep the same order.
    int IndiceMovimenti(P &p)
    {
        for (int i = 0; i < p.GetNumeroItem(); ++i) {
            if (p.GetItem(i)->GetId() == ContBase::ID_TAB_MOVIMENTI)
                return i;
        }
        return -1;
    }

    // Runs the entry with the step, which ends pressing OK or Cancel itself.
    bool Apri(P &p, bool include, const GuidaModale::Passo &passo)
    {
        QString nome;
        // The step has to be queued before the call below, which returns after the dialog has
        // closed. The steps capture the tests' locals by reference, which holds because they run
        // inside that call.
        dlgtest::GuidaDifferita guida({passo});
        const bool ok = IDialoghiTabelle::Get()->OpzioniEsporta(
            doc.cartella, p, include, nullptr, nome, nullptr);
        // Proves that the step really ran. Otherwise a dialog that did not open would leave the
        // captured values at their initial state, and a test could compare those instead.
        EXPECT_EQ(guida.Eseguiti(), 1);
        EXPECT_EQ(guida.Inattesi(), 0);
        return ok;
    }

    // Folder against which the browse test expects chosen files to be shortened. It depends on
    // SetUp() giving the document a file name when the one read back has none.
    QString CartellaDocumento() const
    {
        return QFileInfo(doc.cartella->GetNomeFile()).absolutePath();
    }

    widgettest::DocumentoWidget doc;
    std::unique_ptr<dlgtest::Risponditori> risponditori;
};

TEST_F(Esporta, a_stored_view_that_is_gone_shows_and_stores_the_first_view)
{
    auto p = Record(P::FORMATO_HTML);
    const int i = IndiceMovimenti(*p);
    ASSERT_GE(i, 0);
    // Two fields of a view matter here: field 1 is the key the item stores as its selected view,
    // field 3 the title shown to the user. At least two views are required, so that "the first" is
    // a real choice.
    const QList<ContCampo> viste = p->GetItem(i)->GetListaViste();
    ASSERT_GE(viste.size(), 2);
    // Set after Record() has initialized the record, so the unknown key is what the dialog finds
    // when it opens.
    p->GetItem(i)->SetVistaSelezionata(QStringLiteral("NoSuchView"));
    QString riga;
    QString vista;
    const bool ok = Apri(*p,
                         true,
                         E(
                             [&](QWidget *m) {
                                 auto *dlg = static_cast<DlgTabBase *>(m);
                                 // With the include page on, the HTML dialog has Base at 0,
                                 // Include at 1 and Html Options at 2. The list must be on the
                                 // front page before its row can be clicked.
                                 dlg->GetTabWidget()->setCurrentIndex(1);
                                 auto *lista = Figlio<QListView>(m, "tablesList");
                                 ScegliRiga(lista, i);
                                 riga = Righe(lista).at(i);
                                 vista = Figlio<QComboBox>(m, "tablesViewComboBox")->currentText();
                             },
                             "OK"));
    ASSERT_TRUE(ok);
    // A list line is the table's description followed by the view title in square brackets.
    EXPECT_EQ(riga, p->GetItem(i)->GetDescr() + " [" + viste.first().GetValore(3) + "]");
    EXPECT_EQ(vista, viste.first().GetValore(3));
    // The combo box was not touched, yet OK replaces the missing key with that of the view on
    // display, so record and screen agree.
    EXPECT_EQ(p->GetItem(i)->GetVistaSelezionata(), viste.first().GetValore(1));
}

TEST_F(Esporta, unticking_a_table_or_picking_a_view_reaches_the_record_only_with_ok)
{
    // The same edits run once with each button. OK must carry the three changes to the record,
    // Cancel must leave the three starting values in place.
    for (const char *pulsante : {"OK", "Cancel"}) {
        SCOPED_TRACE(pulsante);
        auto p = Record(P::FORMATO_HTML);
        const int i = IndiceMovimenti(*p);
        ASSERT_GE(i, 0);
        ASSERT_TRUE(p->GetItem(i)->IsPrint());
        const QList<ContCampo> viste = p->GetItem(i)->GetListaViste();
        ASSERT_GE(viste.size(), 2);
        p->GetItem(i)->SetVistaSelezionata(viste.at(0).GetValore(1));
        // Starts ticked, so the single click in the step turns it off and a change can be told
        // from no change.
        p->ricalcolaTutto = true;
        QStringList testi;
        const bool ok =
            Apri(*p,
                 true,
                 E(
                     [&](QWidget *m) {
                         static_cast<DlgTabBase *>(m)->GetTabWidget()->setCurrentIndex(1);
                         auto *lista = Figlio<QListView>(m, "tablesList");
                         ScegliRiga(lista, i);
                         // Space toggles the tick of the current row, which is why the row is
                         // selected first. The click on the row's centre selects it without
                         // touching the tick.
                         QTest::keyClick(lista, Qt::Key_Space);
                         auto *combo = Figlio<QComboBox>(m, "tablesViewComboBox");
                         EXPECT_TRUE(combo->isEnabled());
                         combo->setFocus();
                         // Down moves one entry on from the view stored above: from viste.at(0) to
                         // viste.at(1), whose title the list line must then show.
                         QTest::keyClick(combo, Qt::Key_Down);
                         // The list line follows the box at once.
                         testi << Righe(lista).at(i);
                         Clicca(Figlio<QCheckBox>(m, "recheckAllCheckBox"));
                     },
                     pulsante));
        // Fatal on purpose: if the step did not run, testi is empty and at(0) below would be out
        // of range.
        ASSERT_EQ(testi.size(), 1);
        EXPECT_EQ(testi.at(0), p->GetItem(i)->GetDescr() + " [" + viste.at(1).GetValore(3) + "]");
        const bool accettato = QLatin1String(pulsante) == QLatin1String("OK");
        EXPECT_EQ(ok, accettato);
        // The table started ticked, so after OK IsPrint() is false and after Cancel still true.
        // The recheck flag follows the same pattern.
        EXPECT_EQ(p->GetItem(i)->IsPrint(), !accettato);
        EXPECT_EQ(p->ricalcolaTutto, !accettato);
        EXPECT_EQ(p->GetItem(i)->GetVistaSelezionata(), viste.at(accettato ? 1 : 0).GetValore(1));
    }
}

TEST_F(Esporta, without_views_mode_or_without_views_the_view_box_is_hidden_or_disabled)
{
    auto p = Record(P::FORMATO_EXCEL);
    const int i = IndiceMovimenti(*p);
    ASSERT_GE(i, 0);
    // An item to which no views are given, appended after those of the document so that it takes
    // the last row.
    P::Item senzaViste(77, QStringLiteral("Notes"), true, P::Item::TIPO_OGGETTO);
    p->AggiungiItem(senzaViste);
    // The pages are built directly on the record, without a dialog. The second argument decides
    // whether views are offered.
    TabConvertToIncludeBase excel(p.get(), false);
    // Needed for the checks below to mean something: isVisible() is false for every child of a
    // window that is not shown, so the box would seem hidden in either mode.
    excel.show();
    EXPECT_FALSE(excel.GetUi()->tablesViewComboBox->isVisible());
    EXPECT_FALSE(excel.GetUi()->tablesViewLabel->isVisible());
    // With views switched off the line is the bare description, without the bracketed title.
    EXPECT_EQ(Righe(excel.GetUi()->tablesList).at(i), p->GetItem(i)->GetDescr());

    TabConvertToIncludeBase html(p.get(), true);
    html.show();
    QListView *lista = html.GetUi()->tablesList;
    QComboBox *combo = html.GetUi()->tablesViewComboBox;
    EXPECT_TRUE(combo->isVisible());
    EXPECT_FALSE(combo->isEnabled()); // no current item yet
    ScegliRiga(lista, i);
    EXPECT_TRUE(combo->isEnabled());
    // The last row is the item added above. Having no views it disables the combo box again, which
    // shows that the state follows the current row in both directions.
    ScegliRiga(lista, p->GetNumeroItem() - 1);
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_EQ(Righe(lista).last(), QStringLiteral("Notes"));
}

TEST_F(Esporta, a_row_export_leaves_out_the_include_page_but_pdf_always_shows_it)
{
    // One export format with its window title and the pages expected with the include flag set and
    // cleared. For PDF both lists are the same, since the flag does not remove its page.
    struct Caso
    {
        int formato;
        QString titolo;
        QStringList conInclude;
        QStringList senza;
    };
    const Caso casi[] = {
        {P::FORMATO_EXCEL, "Export rows to Excel", {"Base", "Include"}, {"Base"}},
        {P::FORMATO_HTML,
         "Export rows to Html",
         {"Base", "Include", "Html Options"},
         {"Base", "Html Options"}},
        {P::FORMATO_XML, "Export rows to Xml", {"Base", "Include"}, {"Base"}},
        {P::FORMATO_JCSV, "Export rows to JCsv", {"Base", "Include"}, {"Base"}},
        {P::FORMATO_PDF, "Print rows to Pdf", {"Base", "Include"}, {"Base", "Include"}},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.titolo.toStdString());
        for (bool include : {true, false}) {
            auto p = Record(caso.formato);
            QStringList schede;
            QString titolo;
            // The result is ignored: the dialog is cancelled and just its title and pages are of
            // interest.
            Apri(*p,
                 include,
                 E(
                     [&](QWidget *m) {
                         schede = Schede(*static_cast<DlgTabBase *>(m));
                         titolo = m->windowTitle();
                     },
                     "Cancel"));
            EXPECT_EQ(schede, include ? caso.conInclude : caso.senza);
            EXPECT_EQ(titolo, caso.titolo);
        }
    }
    // No step is queued here. The text format is expected to return false without opening a
    // dialog, so there is nothing to close.
    auto p = Record(P::FORMATO_TESTO);
    QString nome;
    EXPECT_FALSE(
        IDialoghiTabelle::Get()->OpzioniEsporta(doc.cartella, *p, true, nullptr, nome, nullptr));
}

TEST_F(Esporta, ok_stores_the_page_shown_last_and_cancel_keeps_the_record_page)
{
    auto p = Record(P::FORMATO_HTML);
    // The step moves to page 2, so the starting value 1 differs from it. Cancel must leave 1, and
    // OK on the same record must then store 2. The include page is on, because without it the HTML
    // dialog has no index 2.
    p->lastPage = 1;
    Apri(*p, true, E([](QWidget *m) { static_cast<DlgTabBase *>(m)->ImpostaTabCorrente(2); }, "Cancel"));
    EXPECT_EQ(p->lastPage, 1);
    EXPECT_TRUE(
        Apri(*p, true, E([](QWidget *m) { static_cast<DlgTabBase *>(m)->ImpostaTabCorrente(2); }, "OK")));
    EXPECT_EQ(p->lastPage, 2);
}

TEST_F(Esporta, switching_the_include_page_off_and_on_keeps_the_order_and_what_is_read)
{
    auto p = Record(P::FORMATO_HTML);
    const int i = IndiceMovimenti(*p);
    // The dialog is built directly instead of through Apri(), since the test switches the include
    // page several times on one instance before running it.
    DlgConvertToHtmlBase dialogo(doc.cartella, p.get());
    dialogo.SetMostraInclude(false);
    EXPECT_EQ(Schede(dialogo), (QStringList{"Base", "Html Options"}));
    // The page left out is not read back.
    dialogo.GetTabInclude()->GetUi()->recheckAllCheckBox->setChecked(false);
    // Called twice in a row: the second call must not insert the page again, and the page must
    // return between the other two rather than at the end.
    dialogo.SetMostraInclude(true);
    dialogo.SetMostraInclude(true);
    EXPECT_EQ(Schede(dialogo), (QStringList{"Base", "Include", "Html Options"}));
    dialogo.SetMostraInclude(false);
    // The page is out of the tab widget and cannot be clicked, so the tick is cleared through the
    // model. What counts is the state when OK is pressed: the page is off then, so neither this
    // edit nor the recheck box cleared earlier may reach the record.
    dialogo.GetTabInclude()->GetUi()->tablesList->model()->setData(
        dialogo.GetTabInclude()->GetUi()->tablesList->model()->index(i, 0),
        Qt::Unchecked,
        Qt::CheckStateRole);
    dlgtest::GuidaDifferita guida({GuidaModale::Premi(QStringLiteral("OK"))});
    ASSERT_EQ(dialogo.exec(), QDialog::Accepted);
    EXPECT_TRUE(p->GetItem(i)->IsPrint());
    EXPECT_TRUE(p->ricalcolaTutto);
}

TEST_F(Esporta, html_options_write_back_border_and_titles_as_they_were)
{
    // The mixed pairs would expose two swapped boxes: with {true, false} a swap would write back
    // {false, true}. The last pair checks that two cleared options stay cleared.
    for (const auto &[bordi, titoli] : {std::pair{true, false}, {false, true}, {false, false}}) {
        auto p = Record(P::FORMATO_HTML);
        p->conTableBorder = bordi;
        p->conTitoliColonne = titoli;
        p->conSaltoPagina = true;
        // OK is pressed with no edits, so a difference afterwards comes from loading the page or
        // reading it back.
        ASSERT_TRUE(Apri(*p, false, GuidaModale::Premi(QStringLiteral("OK"))));
        EXPECT_EQ(p->conTableBorder, bordi);
        EXPECT_EQ(p->conTitoliColonne, titoli);
        EXPECT_TRUE(p->conSaltoPagina);
    }
}

TEST_F(Esporta, export_selection_only_can_be_switched_off_but_never_on)
{
    for (int formato :
         {P::FORMATO_HTML, P::FORMATO_XML, P::FORMATO_EXCEL, P::FORMATO_PDF, P::FORMATO_JCSV}) {
        for (bool selezione : {false, true}) {
            // One number that is distinct for each pair: a format with value n traces as n * 10
            // without a selection and n * 10 + 1 with one.
            SCOPED_TRACE(formato * 10 + selezione);
            auto p = Record(formato);
            p->soloSelezione = selezione;
            // Both start as the opposite of what is expected, so values the step did not set make
            // the checks fail.
            bool spuntata = !selezione;
            bool abilitata = !selezione;
            ASSERT_TRUE(Apri(*p,
                             false,
                             E(
                                 [&](QWidget *m) {
                                     auto *box =
                                         Figlio<QCheckBox>(m, "exportSelectionOnlyCheckBox");
                                     spuntata = box->isChecked();
                                     abilitata = box->isEnabled();
                                     // Both cases end with the option off. A ticked box is enabled
                                     // and the click clears it; an unticked one is disabled, and
                                     // Qt ignores clicks on disabled widgets.
                                     Clicca(box);
                                 },
                                 "OK")));
            EXPECT_EQ(spuntata, selezione);
            EXPECT_EQ(abilitata, selezione);
            EXPECT_FALSE(p->soloSelezione);
        }
    }
}

TEST_F(Esporta, pdf_offers_a4_and_letter_and_stores_the_first_for_an_unknown_key)
{
    // The page size key in the record, the entry shown for it and the key stored after OK.
    struct Caso
    {
        QString chiave;
        QString mostrato;
        QString salvato;
    };
    // The first two keys match an entry and come back unchanged. "Legal" and the empty key match
    // none, so the dialog shows the first entry, A4, and OK stores that one.
    const Caso casi[] = {{"letter", "letter", "letter"},
                         {"A4", "A4", "A4"},
                         {"Legal", "A4", "A4"},
                         {"", "A4", "A4"}};
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.chiave.toStdString());
        auto p = Record(P::FORMATO_PDF);
        p->formatoPagina = caso.chiave;
        p->numerazionePagineProgressiva = false;
        QStringList voci;
        QString mostrato;
        bool nascosti = false;
        ASSERT_TRUE(Apri(*p,
                         true,
                         E(
                             [&](QWidget *m) {
                                 auto *combo = Figlio<QComboBox>(m, "pageSizeComboBox");
                                 for (int r = 0; r < combo->count(); ++r)
                                     voci << combo->itemText(r);
                                 mostrato = combo->currentText();
                                 // The date box serves as a control: it is on display, so the
                                 // other two are hidden in their own right and not because the
                                 // page is in the background.
                                 nascosti =
                                     !Figlio<QWidget>(m, "fileCreationGroupBox")->isVisible()
                                     && !Figlio<QWidget>(m, "restartNumberingCheckBox")->isVisible()
                                     && Figlio<QWidget>(m, "includeDateCheckBox")->isVisible();
                             },
                             "OK")));
        EXPECT_EQ(voci, (QStringList{"A4", "letter"}));
        EXPECT_EQ(mostrato, caso.mostrato);
        EXPECT_EQ(p->formatoPagina, caso.salvato);
        EXPECT_TRUE(nascosti);
        // The hidden box still writes what it was given.
        EXPECT_FALSE(p->numerazionePagineProgressiva);
    }
}

TEST_F(Esporta, browse_stores_a_file_of_the_document_folder_bare_and_cancel_keeps_the_name)
{
    struct Caso
    {
        int formato;
        const char *pulsante;
        // A pointer to member lets one loop check either file name field of the record, the export
        // file or the stylesheet.
        QString P::*campo;
        QString titolo;
        QString filtro;
    };
    const Caso casi[] = {
        {P::FORMATO_HTML, "fileNameButton", &P::csFileName, "Save file", "Html"},
        {P::FORMATO_PDF, "fileNameButton", &P::csFileName, "Save file", "Pdf"},
        {P::FORMATO_JCSV, "fileNameButton", &P::csFileName, "Save file", "JCsv"},
        {P::FORMATO_EXCEL, "fileNameButton", &P::csFileName, "Save file", "Excel"},
        {P::FORMATO_XML, "fileNameButton", &P::csFileName, "Save file", "Xml"},
        {P::FORMATO_XML, "stylesheetButton", &P::csFileNameStyleSheet, "Select file", "Xslt"},
    };
    dlgtest::DialoghiProva &d = risponditori->dialoghi;
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.filtro.toStdString() + caso.pulsante);
        // The empty answer stands for a cancelled file dialog. The other lies below the document
        // folder, so that prefix is dropped and "out/chosen.x" is stored.
        for (const QString &risposta : {CartellaDocumento() + "/out/chosen.x", QString()}) {
            auto p = Record(caso.formato);
            (*p).*caso.campo = QStringLiteral("old.x");
            // Both answers are set because the rows use different file dialogs: exports ask where
            // to save, the stylesheet asks what to open. The counter is reset since the same
            // responder serves the whole loop.
            d.rispostaSalva = risposta;
            d.rispostaApri = risposta;
            d.domandeFile = 0;
            ASSERT_TRUE(Apri(*p,
                             false,
                             E(
                                 [&](QWidget *m) {
                                     // The button of the page shown.
                                     for (QPushButton *b :
                                          m->findChildren<QPushButton *>(caso.pulsante)) {
                                         if (b->isVisible())
                                             Clicca(b);
                                     }
                                 },
                                 "OK")));
            EXPECT_EQ(d.domandeFile, 1);
            EXPECT_EQ((*p).*caso.campo,
                      risposta.isEmpty() ? QStringLiteral("old.x")
                                         : QStringLiteral("out/chosen.x"));
            if (caso.titolo == QLatin1String("Save file")) {
                EXPECT_EQ(d.titoloSalva, caso.titolo);
                // The proposal is the stored name completed with the document folder, the reverse
                // of the shortening done on the way back.
                EXPECT_EQ(d.propostoSalva, CartellaDocumento() + "/old.x");
                EXPECT_TRUE(d.filtroSalva.startsWith(caso.filtro + " ("))
                    << d.filtroSalva.toStdString();
            }
        }
    }
}

// Does not use the fixture, whose SetUp() makes sure the document has a file name. With no
// document folder to be relative to, the chosen path must stay absolute.
TEST(EsportaSenzaNome, a_document_without_a_file_keeps_the_chosen_path)
{
    journaltest::AmbienteFile amb;
    KorCartella *nuovo = amb.Nuovo();
    ASSERT_NE(nuovo, nullptr);
    ASSERT_TRUE(nuovo->GetNomeFile().isEmpty());
    dlgtest::Risponditori risponditori;
    risponditori.dialoghi.rispostaSalva = QStringLiteral("/somewhere/else/report.html");
    P p(P::FORMATO_HTML, nuovo);
    p.Inizializza();
    // The page stands alone, so the result is read from its edit field; no OK is pressed and
    // nothing has to reach the record.
    TabConvertToHtmlBase pagina(nuovo, &p);
    Clicca(pagina.findChild<QPushButton *>(QStringLiteral("fileNameButton")));
    EXPECT_EQ(pagina.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text(),
              QStringLiteral("/somewhere/else/report.html"));
    amb.mgr.RilasciaCartella(nuovo, false);
}

TEST_F(Esporta, typing_the_headings_with_tab_and_enter_accepts_the_dialog)
{
    auto p = Record(P::FORMATO_HTML);
    // Emptied first, so that the final texts are exactly what was typed.
    p->csIntestazione1.clear();
    p->csIntestazione2.clear();
    QString fuoco;
    ASSERT_TRUE(Apri(*p, false, [&](QWidget *m) {
        // focusWidget() reports the focus inside the active window, so the dialog must be active
        // before focus can be followed.
        QApplication::setActiveWindow(m);
        auto *header1 = Figlio<QLineEdit>(m, "header1Edit");
        header1->setFocus();
        QTest::keyClicks(header1, QStringLiteral("Yearly report"));
        QTest::keyClick(header1, Qt::Key_Tab);
        // The second text goes to whatever widget Tab reached, and its name is kept. A changed tab
        // order thus shows up as a wrong name as well as a missing heading.
        QWidget *secondo = QApplication::focusWidget();
        fuoco = secondo ? secondo->objectName() : QString();
        if (secondo)
            QTest::keyClicks(secondo, QStringLiteral("2024"));
        // No button is pressed in this step: Return in the heading field has to accept the dialog
        // by itself, or Apri() does not return true.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }));
    EXPECT_EQ(fuoco, QStringLiteral("header2Edit"));
    EXPECT_EQ(p->csIntestazione1, QStringLiteral("Yearly report"));
    EXPECT_EQ(p->csIntestazione2, QStringLiteral("2024"));
}

} // namespace

#include "base/convert/converttosingolatabella.h"

#include <QFile>
#include <QProcess>

namespace {

// The one-table HTML export with its options taken from the dialog, as a row
// export of the table page runs it.
TEST_F(Esporta, html_rows_export_with_borders_off_and_a_typed_heading_writes_valid_xhtml)
{
    ConvertToSingolaTabella esporta(doc.movimenti, P::FORMATO_HTML);
    ASSERT_TRUE(esporta.CaricaParametriUsati());
    // The record belongs to the exporter and the dialog edits it in place, so Esegui() below works
    // with the options just chosen.
    P *p = esporta.GetParametri();
    // Borders must start on, because the step clicks the box once and expects that to switch them
    // off.
    ASSERT_TRUE(p->conTableBorder);
    ASSERT_TRUE(Apri(*p, false, [&](QWidget *m) {
        auto *header = Figlio<QLineEdit>(m, "header1Edit");
        // Selecting the text first makes the typing replace a heading that may have been loaded
        // with the parameters.
        header->selectAll();
        QTest::keyClicks(header, QStringLiteral("Ledger & journal 2024"));
        // Index 1 is Html Options here, not Include, because the dialog is opened without the
        // include page.
        static_cast<DlgTabBase *>(m)->GetTabWidget()->setCurrentIndex(1);
        Clicca(Figlio<QCheckBox>(m, "tableWithBordersCheckBox"));
        korvel::PulsanteConTesto(m, QStringLiteral("OK"))->click();
    }));
    EXPECT_FALSE(p->conTableBorder);
    const QString nome = doc.amb.Percorso(QStringLiteral("rows.html"));
    QFile file(nome);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(esporta.Esegui(file));
    // Closing flushes buffered output, so that xmllint, a separate process, sees the whole file.
    // It also allows the file to be reopened for reading further down.
    file.close();

    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), nome});
    // Waits for up to a minute. It also returns false when xmllint cannot be started, so the test
    // needs that program on the path.
    ASSERT_TRUE(xmllint.waitForFinished(60000));
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString testo = QString::fromUtf8(file.readAll());
    // The typed "&" must be escaped exactly once: a second pass would give "&amp;amp;", which this
    // text does not match.
    EXPECT_TRUE(testo.contains(QStringLiteral("Ledger &amp; journal 2024")));
    EXPECT_TRUE(testo.contains(QStringLiteral("<table")));
    EXPECT_FALSE(testo.contains(QStringLiteral("border="))) << testo.toStdString();
    // This text is neither typed in the dialog nor an option, so finding it shows that document
    // content reached the file, beyond the heading and an empty table.
    EXPECT_TRUE(testo.contains(QStringLiteral("Sales north")));
}

} // namespace

#include "base/document/ipreferiti.h"
#include "korapp/doppiaba/contdoppia.h"

namespace {

TEST_F(Esporta, with_a_store_the_composition_page_comes_last_and_the_name_is_returned)
{
    // A non-null store is what brings in the Composition page; the other tests pass null and do
    // not get it.
    IPreferiti store;
    doc.app->CreaPreferiti(store, QStringLiteral("ArchiviaHtml"));
    for (bool include : {false, true}) {
        SCOPED_TRACE(include);
        auto p = Record(P::FORMATO_HTML);
        QString nome = QStringLiteral("Yearly");
        QStringList schede;
        // Runs its own guide because Apri() passes no store and discards the name, the two things
        // under test.
        dlgtest::GuidaDifferita guida({[&](QWidget *m) {
            auto *dlg = static_cast<DlgConvertTo *>(m);
            // The titles are taken before the include page is switched off below, since they are
            // later compared with the pages the dialog opened with.
            schede = Schede(*dlg);
            // Leaving the include page out later keeps the composition page last.
            dlg->SetMostraInclude(false);
            EXPECT_EQ(Schede(*dlg), (QStringList{"Base", "Html Options", "Composition"}));
            korvel::PulsanteConTesto(m, QStringLiteral("OK"))->click();
        }});
        ASSERT_TRUE(IDialoghiTabelle::Get()->OpzioniEsporta(
            doc.cartella, *p, include, &store, nome, nullptr));
        QStringList attese{"Base", "Html Options", "Composition"};
        // Inserting at 1 gives Base, Include, Html Options, Composition, the same order as without
        // a store plus the last page.
        if (include)
            attese.insert(1, QStringLiteral("Include"));
        EXPECT_EQ(schede, attese);
        // The name is both input and output: left alone in the dialog, it comes back from OK
        // unchanged.
        EXPECT_EQ(nome, QStringLiteral("Yearly"));
    }
}

} // namespace

namespace {

// The names of the widgets Tab visits from the file name edit of the page shown.
QStringList CatenaTab(QWidget *dialogo, int passi)
{
    QStringList visitati;
    QApplication::setActiveWindow(dialogo);
    // Several pages may hold an edit of this name, so the visible one is taken. If there is none
    // the result is empty and the caller's comparison fails.
    QWidget *edit = nullptr;
    for (QLineEdit *e : dialogo->findChildren<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
        if (e->isVisible())
            edit = e;
    }
    if (!edit)
        return visitati;
    edit->setFocus();
    for (int i = 0; i < passi; ++i) {
        // The key goes to the widget that has the focus at that moment, so the walk follows the
        // dialog's real tab order instead of an assumed one.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visitati << QApplication::focusWidget()->objectName();
    }
    return visitati;
}

TEST_F(Esporta, tab_walks_each_base_page_in_the_order_of_its_controls)
{
    struct Caso
    {
        int formato;
        QStringList catena;
    };
    // The two stops shared by the five formats. The file name edit is missing from the lists
    // because the walk starts there and records where each Tab lands.
    const QStringList file{"fileNameButton", "displayFileImmediatelyCheckBox"};
    const Caso casi[] = {
        {P::FORMATO_HTML,
         file
             + QStringList{"header1Edit",
                           "header2Edit",
                           "header3Edit",
                           "exportSelectionOnlyCheckBox"}},
        {P::FORMATO_PDF,
         file
             + QStringList{"includePageNumbersCheckBox",
                           "includeDateCheckBox",
                           "pageSizeComboBox",
                           "exportSelectionOnlyCheckBox"}},
        {P::FORMATO_JCSV,
         file
             + QStringList{"exportVisibleColumnsOnlyCheckBox",
                           "includeFileinfo",
                           "includeFieldsList",
                           "includeViewListCheckBox",
                           "includeRowsAttributes",
                           "exportSelectionOnlyCheckBox"}},
        {P::FORMATO_EXCEL,
         file
             + QStringList{"createCellNamesCheckBox",
                           "createTableNamesCheckBox",
                           "useNamesXmlCheckBox",
                           "protectTablesCheckBox",
                           "exportSelectionOnlyCheckBox"}},
        {P::FORMATO_XML,
         file
             + QStringList{"stylesheetEdit",
                           "stylesheetButton",
                           "exportVisibleColumnsOnlyCheckBox",
                           "includeViewListCheckBox",
                           "exportAsDataCheckBox",
                           "exportSelectionOnlyCheckBox"}},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.formato);
        auto p = Record(caso.formato);
        // Without a selection the last box is disabled, and Tab skips disabled widgets, so the
        // chains that end with it could not match.
        p->soloSelezione = true;
        QStringList catena;
        Apri(*p, caso.formato == P::FORMATO_PDF, [&](QWidget *m) {
            // The expected list sets the number of Tab presses: for HTML the 2 shared stops plus 4
            // of its own make 6.
            catena = CatenaTab(m, caso.catena.size());
            korvel::PulsanteConTesto(m, QStringLiteral("Cancel"))->click();
        });
        EXPECT_EQ(catena, caso.catena);
    }
}

} // namespace
