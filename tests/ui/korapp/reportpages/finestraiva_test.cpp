// The VAT summary, the journal by period and the accounting exports reached
// from the accounting window of a double-entry file with VAT saved with the
// file writer and read back.
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/tipofileapp.h"
#include "base/model/kortablemodel.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/convertto_parametri_contabase.h"
#include "korapp/contbase/report/riassuntoiva_parametri.h"
#include "report/convertertopdf.h"
#include "tests/korapp/doppiaba/dociva.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/xmltestsupport.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korapp/accounting/finestrecontaprova.h"
#include "tests/ui/korapp/reportpages/paginereport.h"
#include "ui/dialog/actionpreferiti.h"
#include "ui/korapp/accounting/contabasewindow.h"
#include "ui/korapp/accounting/idialoghiconta.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/tablepage/tabdatiview.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

using paginetest::Scegli;

// Opens a document with VAT rows in the accounting window and checks the VAT summary, the journal
// by period and the HTML and PDF exports made from its menus and actions. The two sales that Apri
// adds in May 2017 are what the period, code and sorting checks look for, or expect to be left
// out. Each case triggers an action whose modal dialog is answered by a guide prepared beforehand,
// then reads the current table, the written file or the stored composition. Periodo and Salva
// handle the dialog pages that several cases share, and Esegui runs the external tools on the
// exported files.
class FinestraIva : public FinestreContaProva
{
protected:
    FinestraIva()
        : FinestreContaProva(QStringLiteral("reportpagesiva"))
    {}
    void SetUp() override
    {
        PreparaArea(&dialoghi);
        IDialoghiConta::Set(&reali);
    }
    void TearDown() override
    {
        // The area is closed before the provider is withdrawn, so the window can still reach its
        // dialogs while it goes away.
        ChiudiArea();
        IDialoghiConta::Set(nullptr);
    }
    // The 2017 VAT fixture with two sales of May, added out of date order.
    ContaBaseWindow *Apri()
    {
        KorCartella *nuovo = amb.Nuovo(TipoFileApp(100, 110, 100));
        if (!nuovo)
            return nullptr;
        contdoppiatest::FixtureIva(nuovo);
        // The sale of the 20th is added before the one of the 5th. Were they entered in date
        // order, the journal case could not tell a sorted table from an unsorted one.
        journaltest::AmbienteFile::Aggiungi(nuovo,
                                            ContBase::ID_TAB_MOVIMENTI,
                                            {{1010, "20170520"},
                                             {1012, "May sale"},
                                             {1350, "1020"},
                                             {1351, "3000"},
                                             {1352, "216.00"},
                                             {1111, "V80"}});
        journaltest::AmbienteFile::Aggiungi(nuovo,
                                            ContBase::ID_TAB_MOVIMENTI,
                                            {{1010, "20170505"},
                                             {1012, "Early May sale"},
                                             {1350, "1020"},
                                             {1351, "3000"},
                                             {1352, "108.00"},
                                             {1111, "V80"}});
        auto *finestra =
            qobject_cast<ContaBaseWindow *>(SalvaEApri(nuovo, QStringLiteral("iva.ac2"), true));
        // A failed cast leaves the window null and skips the recalculation. Each case asserts on
        // the result before going on.
        if (finestra)
            Conta()->Ricalcola();
        return finestra;
    }
    ContBase *Conta() const { return qobject_cast<ContBase *>(cartella->GetApplicazione()); }
    // The text must match exactly, including the ampersand that marks the shortcut letter and the
    // final dots. The signal is emitted first, so that entries prepared when the menu opens are
    // already there.
    static QAction *Voce(QMenu *menu, const QString &testo)
    {
        emit menu->aboutToShow();
        for (QAction *a : menu->actions()) {
            if (a->text() == testo)
                return a;
        }
        return nullptr;
    }
    // Searches all the action objects below the window by their id, so an export is found without
    // knowing which menu holds it. Gives null when none has that id.
    static ActionPreferiti *Esporta(ContaBaseWindow *finestra, const QString &id)
    {
        for (ActionPreferiti *a : finestra->findChildren<ActionPreferiti *>()) {
            if (a->GetId() == id)
                return a;
        }
        return nullptr;
    }
    const KDTabDati *TabellaCorrente(ContaBaseWindow *finestra) const
    {
        TabDatiView *pagina = finestra->currentTabDatiView();
        // With no table page current the result is null, so a report that opened nothing fails on
        // the caller's assertion.
        return pagina ? pagina->GetTabDati() : nullptr;
    }

    dlgtest::DialoghiProva dialoghi;
    DialoghiContaFinestra reali;
};

// The page number is passed in because the period page sits at a different place in each dialog: 0
// for the journal, 1 for the VAT summary and 2 for the HTML export. The page is made current
// before its controls are touched.
void Periodo(QWidget *d, int scheda, const QString &voce)
{
    d->findChild<QTabWidget *>()->setCurrentIndex(scheda);
    dlgtest::Spunta(d->findChild<QRadioButton *>(QStringLiteral("periodSelectionRadioButton")));
    Scegli(d->findChild<QComboBox *>(QStringLiteral("monthComboBox")), voce);
}

// Two filters are set together, the code V80 and the second quarter. The two May sales are the
// only dated rows that may remain.
TEST_F(FinestraIva, the_vat_summary_of_one_code_and_a_quarter_holds_only_those_rows)
{
    ContaBaseWindow *finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    QAction *azione = Voce(finestra->GetMenuAccount1(), QStringLiteral("&VAT/Sales tax report..."));
    ASSERT_NE(azione, nullptr);
    int schede = 0;
    korvel::GuidaModale guida({[&](QWidget *d) {
        schede = d->findChild<QTabWidget *>()->count();
        // The box that limits the report to one code is ticked before the code is chosen, in the
        // order a user would follow.
        dlgtest::Spunta(d->findChild<QCheckBox *>(QStringLiteral("OnlyCodeCheckBox")));
        Scegli(d->findChild<QComboBox *>(QStringLiteral("onlyCodeComboBox")),
               QStringLiteral("V80"));
        Periodo(d, 1, QStringLiteral("2. Quarter"));
        korvel::PulsanteConTesto(d, QStringLiteral("OK"))->click();
    }});
    azione->trigger();
    ASSERT_EQ(guida.Eseguiti(), 1);
    EXPECT_EQ(guida.Inattesi(), 0);
    // The VAT options, the period and the composition page.
    EXPECT_EQ(schede, 3);
    const KDTabDati *riassunto = TabellaCorrente(finestra);
    ASSERT_NE(riassunto, nullptr);
    ASSERT_EQ(riassunto->GetId(), ContBase::ID_TAB_RIASSUNTOIVA);
    QStringList date;
    QStringList codici;
    for (int i = 0; i < riassunto->GetNumeroRighe(); ++i) {
        const TipoRiga &r = riassunto->GetRighe().At(i);
        const QString data = r.CampoDatiGetString(1010);
        // Rows without a date are left out of both lists, so only the dated rows are compared.
        if (data.isEmpty())
            continue;
        date << data;
        codici << r.CampoDatiGetString(1111);
    }
    // This case is about which rows are there, not their order. Sorting the texts also sorts the
    // days, since the year comes first and the day last. Repeats are kept, so a row shown twice
    // would fail.
    date.sort();
    EXPECT_EQ(date, QStringList({"20170505", "20170520"}));
    // Any other code would survive the removal of repeats and break the comparison.
    codici.removeDuplicates();
    EXPECT_EQ(codici, QStringList({"V80"}));

    // The composition accepted, saved with the file and read back is the same record.
    IPreferiti preferiti;
    Conta()->CreaPreferiti(preferiti, QStringLiteral("RiassuntoIva"));
    RiassuntoIva_Parametri prima;
    // The record is taken from the document, not from the dialog, under the name that the report
    // left as the one in use.
    ASSERT_TRUE(preferiti.LeggiPreferito(preferiti.GetNomeInUso(), prima));
    EXPECT_TRUE(prima.singoloCodice);
    const QString xmlPrima = xmltest::Testo(prima.ScriviXml());
    const QString file = Percorso(QStringLiteral("iva.ac2"));
    ASSERT_TRUE(cartella->SalvaFile(file, false, false));
    // A separate document is read from the saved path, so the second record can only come from
    // what was written. It is released at the end, apart from the one in the window.
    KorCartella *riletto = amb.mgr.LeggiDaFile(file, QString(), false, false, false, false, false);
    ASSERT_NE(riletto, nullptr);
    IPreferiti rilette;
    qobject_cast<ContBase *>(riletto->GetApplicazione())
        ->CreaPreferiti(rilette, QStringLiteral("RiassuntoIva"));
    RiassuntoIva_Parametri dopo;
    ASSERT_TRUE(rilette.LeggiPreferito(rilette.GetNomeInUso(), dopo));
    EXPECT_EQ(xmltest::Testo(dopo.ScriviXml()), xmlPrima);
    amb.mgr.RilasciaCartella(riletto, false);
}

// The VAT report's rows show whole at the window's first size, its last
// row's overall total too.
TEST_F(FinestraIva, the_vat_summarys_total_texts_fit_their_column)
{
    ContaBaseWindow *finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    QAction *azione = Voce(finestra->GetMenuAccount1(), QStringLiteral("&VAT/Sales tax report..."));
    ASSERT_NE(azione, nullptr);
    korvel::GuidaModale guida({[&](QWidget *d) {
        korvel::PulsanteConTesto(d, QStringLiteral("OK"))->click();
    }});
    azione->trigger();
    ASSERT_EQ(guida.Eseguiti(), 1);
    TabDatiView *pagina = finestra->currentTabDatiView();
    ASSERT_NE(pagina, nullptr);
    ASSERT_EQ(pagina->GetTabDati()->GetId(), ContBase::ID_TAB_RIASSUNTOIVA);
    // Lets pending events run, so that column widths are measured after any layout work still
    // waiting.
    QCoreApplication::processEvents();
    const KorTableModel *modello = pagina->GetModello();
    QTableView *vista = pagina->GetTableView();
    const QFontMetrics metrica(vista->font());
    QStringList tagliati;
    bool totale = false;
    for (int r = 0; r < modello->rowCount(); ++r) {
        for (int c = 0; c < modello->columnCount(); ++c) {
            if (vista->isColumnHidden(c))
                continue;
            const QString testo = modello->index(r, c).data(Qt::DisplayRole).toString();
            // Only the total texts are measured. Other cells may be cut without failing this case.
            if (!testo.startsWith(QLatin1String("Overall total"))
                && !testo.startsWith(QLatin1String("Total ")))
                continue;
            totale = totale || testo.startsWith(QLatin1String("Overall total"));
            // Six pixels of the column are held back as a margin: in a column 100 wide, a text of
            // 94 still fits and one of 95 is listed as cut. The list keeps the text with the
            // column width, such as "Total V80@100".
            if (metrica.horizontalAdvance(testo) > vista->columnWidth(c) - 6)
                tagliati << testo + QLatin1Char('@') + QString::number(vista->columnWidth(c));
        }
    }
    // Without this check the case would pass with no total row at all, since nothing would have
    // been measured.
    EXPECT_TRUE(totale);
    EXPECT_TRUE(tagliati.isEmpty()) << tagliati.join('|').toStdString();
}

// The sales were entered with the later date first, so getting the 5th before the 20th shows that
// the chosen sort field was applied.
TEST_F(FinestraIva, the_journal_of_a_month_sorted_by_date_holds_that_month_in_date_order)
{
    ContaBaseWindow *finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    QAction *azione = Voce(finestra->GetMenuAccount1(), QStringLiteral("&Journal by period..."));
    ASSERT_NE(azione, nullptr);
    korvel::GuidaModale guida({[&](QWidget *d) {
        Periodo(d, 0, QStringLiteral("May"));
        d->findChild<QTabWidget *>()->setCurrentIndex(1);
        auto *lista = d->findChild<QListView *>(QStringLiteral("fieldsList"));
        ASSERT_NE(lista, nullptr);
        int riga = -1;
        for (int i = 0; i < lista->model()->rowCount(); ++i) {
            // The space and tab after the word keep out other fields whose names merely begin with
            // "Date". The index uses the column that the list displays, which need not be the
            // first one of the model.
            if (lista->model()
                    ->index(i, lista->modelColumn())
                    .data()
                    .toString()
                    .startsWith(QStringLiteral("Date \t")))
                riga = i;
        }
        ASSERT_GE(riga, 0);
        const QModelIndex indice = lista->model()->index(riga, lista->modelColumn());
        // Item views take mouse events on their viewport, and visualRect gives coordinates
        // relative to it. The click therefore lands in the middle of the chosen row.
        QTest::mouseClick(
            lista->viewport(), Qt::LeftButton, {}, lista->visualRect(indice).center());
        korvel::PulsanteConTesto(d, QStringLiteral("OK"))->click();
    }});
    azione->trigger();
    ASSERT_EQ(guida.Eseguiti(), 1);
    const KDTabDati *giornale = TabellaCorrente(finestra);
    ASSERT_NE(giornale, nullptr);
    QStringList date;
    for (int i = 0; i < giornale->GetNumeroRighe(); ++i) {
        const QString data = giornale->GetRighe().At(i).CampoDatiGetString(1010);
        // Only repeats next to each other are dropped. Several rows of the same day count once,
        // but a day that comes back later is listed again, so 20, 5, 20 would give three entries
        // and fail.
        if (!data.isEmpty() && (date.isEmpty() || date.last() != data))
            date << data;
    }
    EXPECT_EQ(date, QStringList({"20170505", "20170520"}));
    // The choice must also be kept in the document's journal parameters, as the number of the
    // field clicked in the list.
    EXPECT_EQ(Conta()->GetDatiBaseConta().parametriGiornale.ncdCampoPerSort, 1010);
}

// The dialog's file name, the file not shown after the export, OK.
void Salva(QWidget *d, const QString &file)
{
    d->findChild<QTabWidget *>()->setCurrentIndex(0);
    for (QLineEdit *e : d->findChildren<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
        // Several widgets can share this name across the dialog's pages, so the text goes only
        // into a visible one. This is why the first page is made current beforehand.
        if (e->isVisible())
            paginetest::Digita(e, file);
    }
    for (QCheckBox *c :
         d->findChildren<QCheckBox *>(QStringLiteral("displayFileImmediatelyCheckBox"))) {
        // Only a visible box that is ticked is acted on, so it ends up off and no viewer is
        // started after the export.
        if (c->isVisible() && c->isChecked())
            dlgtest::Spunta(c);
    }
}

// The exit code is written only when the program ends within a minute. On a timeout the caller's
// value stays, which is why callers start with -1: the later comparison with 0 then fails.
QString Esegui(const QString &programma, const QStringList &argomenti, int *uscita)
{
    QProcess processo;
    processo.start(QStandardPaths::findExecutable(programma), argomenti);
    if (!processo.waitForFinished(60000))
        return QString();
    *uscita = processo.exitCode();
    // Both output streams are joined, so the text that a failed check prints includes the tool's
    // error messages.
    return QString::fromUtf8(processo.readAllStandardOutput() + processo.readAllStandardError());
}

// The journal and the VAT codes are unticked and the period is set to the first quarter. The page
// may then show the January sale through the VAT table, but no row of the transactions.
TEST_F(FinestraIva, the_html_export_leaves_out_the_unticked_tables_and_keeps_to_the_period)
{
    ContaBaseWindow *finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    ActionPreferiti *azione = Esporta(finestra, QStringLiteral("ArchiviaHtml"));
    ASSERT_NE(azione, nullptr);
    const QString file = Percorso(QStringLiteral("iva.html"));
    QStringList tolte;
    QString titolo;
    korvel::GuidaModale guida({[&](QWidget *d) {
        titolo = d->windowTitle();
        Salva(d, file);
        d->findChild<QTabWidget *>()->setCurrentIndex(1);
        auto *lista = d->findChild<QListView *>(QStringLiteral("tablesList"));
        ASSERT_NE(lista, nullptr);
        const QStringList righe = paginetest::Testi(lista);
        for (const QString &prefisso :
             {QStringLiteral("Journal ["), QStringLiteral("VAT codes [")}) {
            int riga = -1;
            for (int i = 0; i < righe.size(); ++i) {
                // The opening bracket after the name keeps out tables whose names only begin the
                // same way. If no row matches, the index stays at -1 and the assertion prints the
                // whole list.
                if (righe.at(i).startsWith(prefisso))
                    riga = i;
            }
            ASSERT_GE(riga, 0) << righe.join('|').toStdString();
            // The tick state is looked at first, since acting on a table that is already off would
            // include it.
            if (paginetest::Spunte(lista).at(riga) == Qt::Checked)
                paginetest::Spunta(lista, riga);
            tolte << righe.at(riga);
        }
        Periodo(d, 2, QStringLiteral("1. Quarter"));
        korvel::PulsanteConTesto(d, QStringLiteral("OK"))->click();
    }});
    azione->trigger();
    ASSERT_EQ(guida.Eseguiti(), 1);
    EXPECT_EQ(guida.Inattesi(), 0);
    EXPECT_EQ(titolo, QStringLiteral("Export file to Html"));
    ASSERT_TRUE(QFile::exists(file));
    int uscita = -1;
    const QString lint =
        Esegui(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file}, &uscita);
    // xmllint is called without its HTML mode, so the exported page has to be well-formed XML,
    // with closed tags and quoted attributes.
    EXPECT_EQ(uscita, 0) << lint.toStdString();
    QFile letto(file);
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(letto.readAll());
    // The January sale is in the VAT summary of the first quarter; the May
    // sales are in no table: the transactions are left out.
    EXPECT_TRUE(html.contains(QStringLiteral("V80")));
    // One search covers both sales, because "Early May sale" contains "May sale".
    EXPECT_FALSE(html.contains(QStringLiteral("May sale"))) << tolte.join('|').toStdString();
    // The composition keeps the ticks and the period, copied into the VAT options.
    IPreferiti preferiti;
    Conta()->InitPreferitiEsporta(preferiti, ConvertTo_Parametri::FORMATO_HTML);
    // The options object needs the format and the document, and is initialised before the stored
    // composition is read into it.
    ConvertTo_Parametri_ContaBase p(ConvertTo_Parametri::FORMATO_HTML, cartella);
    p.Inizializza();
    ASSERT_TRUE(preferiti.LeggiPreferito(preferiti.GetNomeInUso(), p));
    EXPECT_FALSE(p.IsItemPrint(ContBase::ID_TAB_MOVIMENTI));
    EXPECT_FALSE(p.IsItemPrint(ContBase::ID_TAB_CODICIIVA));
    // The year comes from the document and the quarter from the dialog: 1 January to 31 March
    // 2017.
    EXPECT_EQ(p.parametriIva.periodo.csPeriodo_DataInizio, QStringLiteral("20170101"));
    EXPECT_EQ(p.parametriIva.periodo.csPeriodo_DataFine, QStringLiteral("20170331"));
}

// No table is unticked here, so the dossier is expected to include the headers of the accounts,
// the journal, the VAT codes and the VAT report.
TEST_F(FinestraIva, the_pdf_dossier_shows_the_headers_of_the_included_tables)
{
    // As the program does at its start.
    RegistraConvertitorePdf();
    ContaBaseWindow *finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    ActionPreferiti *azione = Esporta(finestra, QStringLiteral("ArchiviaPdf"));
    ASSERT_NE(azione, nullptr);
    const QString file = Percorso(QStringLiteral("iva.pdf"));
    QString titolo;
    bool chiuso = false;
    korvel::GuidaModale guida({[&](QWidget *d) {
        titolo = d->windowTitle();
        Salva(d, file);
        korvel::PulsanteConTesto(d, QStringLiteral("OK"))->click();
        // The click runs the dialog's OK handling before it returns, so the visibility read here
        // tells whether the dialog accepted the input or stayed open.
        chiuso = !d->isVisible();
    }});
    azione->trigger();
    ASSERT_EQ(guida.Eseguiti(), 1);
    EXPECT_TRUE(chiuso);
    EXPECT_EQ(titolo, QStringLiteral("Create Pdf dossier"));
    // If no file was written, the messages collected by the program are printed as the likeliest
    // reason.
    ASSERT_TRUE(QFile::exists(file)) << amb.Messaggi().join('|').toStdString();
    int uscita = -1;
    // The text is taken without the layout option, as only short headers are searched and their
    // place on the page does not matter.
    const QString testo = Esegui(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}, &uscita);
    EXPECT_EQ(uscita, 0);
    for (const char *intestazione : {"Accounts", "Journal", "VAT codes", "VAT report"})
        EXPECT_TRUE(testo.contains(QLatin1String(intestazione))) << intestazione;
}

} // namespace
