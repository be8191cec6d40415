// The customer print jobs through layout apps, on the saved double-entry file
// of the customer invoice tests (today fixed at 1 May 2024): the creators
// over apps installed in the user catalogue, and the Customers menu of the
// accounting window through the print dialogs, the preview and its PDF.
#include "base/document/korcartella.h"
#include "base/document/storiaundo.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/services/pr2app.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/contbase.h"
#include "korapp/filtri/addonslibrary.h"
#include "korapp/filtri/ifilter.h"
#include "korapp/invoices/printing/stampafatture.h"
#include "report/documentnode.h"
#include "system/clock.h"
#include "tests/korapp/invoices/journal/fileclientiprova.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiesterni.h"
#include "tests/ui/korapp/reportdialogs/stampeclientiprova.h"
#include "base/document/idialoghitabelle.h"
#include "tests/support/guidamodale.h"
#include "ui/korapp/customerprints/stampaestratti_creator.h"
#include "ui/preview/dlgprintpreview2.h"
#include "ui/korapp/customerprints/stampafatture_creator.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QFile>
#include <QMarginsF>
#include <QSizeF>

#include <gtest/gtest.h>

#include <memory>

namespace {

using stampeclientiprova::Risposte;

constexpr int kStampata = 1033; // the printed flag of the transactions

QByteArray Leggi(const QString &nome)
{
    QFile file(QDir(QStringLiteral(KORVEL_CUSTOMERPRINTS_DATA_DIR)).filePath(nome));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << nome.toStdString();
    return file.readAll();
}

// An invoice app whose printDocument runs corpo (json, report) for each
// invoice, with a call counter n.
QByteArray AppFattura(const char *id, const char *corpo, const char *timeout = "2000")
{
    return QByteArray("// @id = ch.korvel.test.") + id + "\n// @api = 1.0\n// @description = " + id
           + "\n// @task = report.customer.invoice\n// @timeout = " + timeout
           + "\nvar n; n = n || 0; // kept from one document to the next\nfunction printDocument(json, report, stylesheet) {\n"
             "  var inv = JSON.parse(json); n++;\n  report.addParagraph('doc ' + inv.document_info.number + ' #' + n);\n  "
           + corpo + "\n}\n";
}

class StampeClientiCreator : public stampeclientiprova::StampeClientiProva
{
protected:
    StampeClientiCreator()
        : StampeClientiProva(QStringLiteral("stampeclienticreator"))
    {}

    void SetUp() override
    {
        CClock::SetFixed(QDate(2024, 5, 1));
        PreparaArea(&risposte);
        ASSERT_NO_FATAL_FAILURE(PreparaAppsEPortale());
        ASSERT_TRUE(fileclientiprova::ScriviFileClienti(amb, QStringLiteral("clienti.ac2")));
        cartella = amb.mgr.LeggiDaFile(
            amb.Percorso(QStringLiteral("clienti.ac2")), QString(), false, true, false, false, false);
        ASSERT_NE(cartella, nullptr);
        finestra = qobject_cast<ContaBaseWindow *>(gestore->showKorWindow(cartella));
        ASSERT_NE(finestra, nullptr);
        conta = qobject_cast<ContBase *>(cartella->GetApplicazione());
        ASSERT_NE(conta, nullptr);
        conta->Ricalcola();
        amb.msgMgr.ClearList();
    }
    void TearDown() override
    {
        ChiudiArea();
        RipristinaAppsEPortale();
        CClock::Reset();
    }

    QString Installa(const char *nome, const QByteArray &testo)
    {
        const QString percorso = AddonsLibrary::Cartella(Pr2App::PATH_APPS_UTENTE) + QLatin1String(nome);
        QFile file(percorso);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(testo);
        file.close();
        SystemAddonsLibrary catalogo;
        catalogo.Load();
        EXPECT_NE(catalogo.TrovaFiltro(percorso), nullptr);
        catalogo.SetEnabled(percorso, true);
        EXPECT_TRUE(catalogo.Save());
        return percorso;
    }

    // The report built by the creator, as pdftotext reads its PDF.
    QString Costruisci(IReportCreator &creatore)
    {
        Report::DocumentNode documento;
        Report::CssStyleSheet stili;
        EXPECT_TRUE(creatore.CreaReport(&documento, &stili, QSizeF(595, 842), QMarginsF()));
        const QString pdf = radice.filePath(QStringLiteral("report%1.pdf").arg(++costruiti));
        EXPECT_TRUE(StampaFatture::EsportaPdf(pdf, &documento, &stili));
        return korvel::Esegui(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).uscita;
    }

    // The printed flag of each transaction row with an invoice, "F1=1".
    QStringList Stampate() const
    {
        QStringList testi;
        KDTabDati *movimenti = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
        for (int i = 0; i < movimenti->GetNumeroRighe(); ++i) {
            QString fattura, stampata;
            movimenti->CampoDatiGet(i, 1031, fattura);
            movimenti->CampoDatiGet(i, kStampata, stampata);
            if (!stampata.isEmpty())
                testi << fattura + QLatin1Char('=') + stampata;
        }
        return testi;
    }

    Risposte risposte;
    ContaBaseWindow *finestra = nullptr;
    ContBase *conta = nullptr;
    int costruiti = 0;
};

TEST_F(StampeClientiCreator, the_job_stops_at_a_negative_result_or_an_error_and_marks_what_the_app_took)
{
    struct Caso
    {
        const char *nome;
        const char *corpo;
        const char *pagine; // "doc" paragraphs of the report
        QStringList stampate;
        bool critico;
    } const casi[] = {
        {"zero_meno_uno", "return n == 1 ? 0 : -1;", "doc F1 #1|doc F2 #2", {"F1=1"}, false},
        {"eccezione", "throw new Error('broken layout');", "doc F1 #1", {}, true},
        {"indefinito", "", "doc F1 #1|doc F2 #2|doc F1 #3", {"F1=1", "F2=1"}, false},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        risposte.messaggi.clear();
        StampaFatture_Creator creatore(conta, {QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("F1")});
        auto *record = static_cast<StampaFatture_Parametri *>(creatore.GetParametri());
        // The numbers given become the selection; repeated, F1 is handed twice.
        EXPECT_EQ(record->csNumeriFatture, QStringLiteral("F1-F2"));
        record->csNumeriFatture = QStringLiteral("F1,F2,F1");
        record->aggiornaColonnaStampato = true;
        record->scriptFile = Installa((QByteArray(caso.nome) + ".js").constData(), AppFattura(caso.nome, caso.corpo));
        const QString testo = Costruisci(creatore);
        QStringList doc;
        for (const QString &riga : testo.split(QLatin1Char('\n')))
            if (riga.startsWith(QLatin1String("doc ")))
                doc << riga.trimmed();
        EXPECT_EQ(doc.join(QLatin1Char('|')), QLatin1String(caso.pagine));
        // Building marks nothing; the report going out does, once.
        EXPECT_EQ(Stampate(), QStringList());
        creatore.ReportEmesso();
        EXPECT_EQ(Stampate(), caso.stampate);
        EXPECT_EQ(risposte.messaggi.size() == 1, caso.critico) << risposte.messaggi.join('\n').toStdString();
        if (caso.critico) {
            EXPECT_TRUE(risposte.messaggi.value(0).contains(QLatin1String("broken layout")));
        }
        if (!caso.stampate.isEmpty()) {
            EXPECT_TRUE(cartella->GetStoriaUndo()->Annulla());
        }
        EXPECT_EQ(Stampate(), QStringList());
    }
}

TEST_F(StampeClientiCreator, no_app_runs_unless_installed_for_the_task)
{
    const QString installata = Installa("fattura.js", Leggi(QStringLiteral("fattura.js")));
    // Outside the catalogue, or installed for the statements.
    const QString fuori = radice.filePath(QStringLiteral("esterna.js"));
    {
        QFile file(fuori);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(AppFattura("esterna", "return 0;"));
    }
    const QString estratto = Installa("estratto.js", Leggi(QStringLiteral("estratto.js")));
    struct Caso
    {
        QString script;
        QString messaggio;
    } const casi[] = {
        {QString(), QStringLiteral("File not found: ")},
        {radice.filePath(QStringLiteral("manca.js")), QStringLiteral("File not found: ") + radice.filePath(QStringLiteral("manca.js"))},
        {fuori, fuori},
        {estratto, estratto},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.script.toStdString());
        amb.msgMgr.ClearList();
        StampaFatture_Creator creatore(conta, {QStringLiteral("F1")});
        auto *record = static_cast<StampaFatture_Parametri *>(creatore.GetParametri());
        record->scriptFile = caso.script;
        record->aggiornaColonnaStampato = true;
        const QString testo = Costruisci(creatore);
        EXPECT_FALSE(testo.contains(QLatin1String("Invoice F1"))) << testo.toStdString();
        creatore.ReportEmesso();
        EXPECT_EQ(Stampate(), QStringList());
        const QStringList messaggi = amb.Messaggi();
        ASSERT_EQ(messaggi.size(), 1) << messaggi.join('\n').toStdString();
        EXPECT_TRUE(messaggi.first().contains(caso.messaggio)) << messaggi.first().toStdString();
    }
    EXPECT_TRUE(StampaScriptCreator::ScriptAmmesso(installata, IFilter::TASK_REPORT_CUSTOMER_INVOICE));
}

TEST_F(StampeClientiCreator, a_looping_app_is_stopped_by_its_time_limit)
{
    StampaFatture_Creator creatore(conta, {QStringLiteral("F1"), QStringLiteral("F2")});
    auto *record = static_cast<StampaFatture_Parametri *>(creatore.GetParametri());
    record->aggiornaColonnaStampato = true;
    record->scriptFile = Installa("ciclo.js", AppFattura("ciclo", "for (;;) {}", "300"));
    Costruisci(creatore);
    creatore.ReportEmesso();
    EXPECT_EQ(Stampate(), QStringList());
    ASSERT_EQ(risposte.messaggi.size(), 1) << risposte.messaggi.join('\n').toStdString();
}

TEST_F(StampeClientiCreator, statements_and_empty_selections)
{
    StampaEstratti_Creator estratti(conta);
    auto *record = static_cast<StampaEstratti_Parametri *>(estratti.GetParametri());
    record->scriptFile = Installa("estratto.js", Leggi(QStringLiteral("estratto.js")));
    const QString testo = Costruisci(estratti);
    EXPECT_TRUE(testo.contains(QLatin1String("Statement C1"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QLatin1String("F1 1000.00")));
    EXPECT_TRUE(testo.contains(QLatin1String("Total 1000.00")));
    EXPECT_TRUE(testo.contains(QLatin1String("F2 216.00")));
    EXPECT_EQ(amb.Messaggi(), QStringList());

    // A customer with nothing open: only the red paragraph.
    record->filtraSingoloCliente = true;
    record->csSingoloCliente = QStringLiteral("C9");
    Report::CssStyleSheet stili;
    const QString vuoto = Costruisci(estratti);
    EXPECT_EQ(vuoto.trimmed(), QStringLiteral("Your selection is empty"));
    EXPECT_FALSE(estratti.CreaReport(nullptr, &stili, QSizeF(), QMarginsF()));
}

class SalvaPdf : public DialoghiTabelleNulli
{
public:
    bool DlgSaveAndDisplay(
        QString &nomeFile, bool &visualizza, const QString &, const QString &, QWidget *) override
    {
        nomeFile = file;
        visualizza = false;
        return true;
    }
    QString file;
};

TEST_F(StampeClientiCreator, print_invoices_from_the_customers_menu_to_pdf_marks_the_invoice_once)
{
    using stampeclientiprova::Clicca;
    using stampeclientiprova::Figlio;
    const QString app = Installa("fattura.js", Leggi(QStringLiteral("fattura.js")));
    QAction *azione = nullptr;
    for (QAction *a : finestra->findChildren<QAction *>())
        if (a->text() == QLatin1String("&Print invoices..."))
            azione = a;
    ASSERT_NE(azione, nullptr);
    ASSERT_TRUE(azione->isEnabled());
    korvel::GuidaModale guida({[&](QWidget *d) {
        Clicca(Figlio<QRadioButton>(d, "invoiceNoRadioButton"));
        QLineEdit *numeri = Figlio<QLineEdit>(d, "invoicesLineEdit");
        numeri->clear();
        QTest::keyClicks(numeri, QStringLiteral("F1"));
        EXPECT_EQ(Figlio<QComboBox>(d, "templateComboBox")->currentText(), QStringLiteral("Test invoice layout"));
        QCheckBox *stampato = Figlio<QCheckBox>(d, "updatePrintedCheckBox");
        if (!stampato->isChecked())
            Clicca(stampato);
        Clicca(Figlio<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok));
    }});
    azione->trigger();
    EXPECT_EQ(guida.Eseguiti(), 1);
    DlgPrintPreview2 *anteprima = DlgPrintPreview2::previewWindow();
    ASSERT_NE(anteprima, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [anteprima] { return anteprima->GetNumeroPagine() > 0 && anteprima->IsLayoutComplete(); },
        10000));
    // The preview alone marks nothing.
    EXPECT_EQ(Stampate(), QStringList());

    SalvaPdf salva;
    salva.file = radice.filePath(QStringLiteral("fatture.pdf"));
    IDialoghiTabelle *prima = IDialoghiTabelle::Get();
    IDialoghiTabelle::Set(&salva);
    anteprima->pdfAction()->trigger();
    IDialoghiTabelle::Set(prima);
    const QString testo =
        korvel::Esegui(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), salva.file, QStringLiteral("-")}).uscita;
    for (const char *atteso : {"Invoice F1", "Qty 100", "1250.00", "VAT 8 % 100.00", "Total with VAT 1350.00",
                               "Payment -350.00"})
        EXPECT_TRUE(testo.contains(QLatin1String(atteso))) << atteso << "\n" << testo.toStdString();
    EXPECT_EQ(Stampate(), QStringList{QStringLiteral("F1=1")});
    EXPECT_TRUE(risposte.messaggi.isEmpty()) << risposte.messaggi.join('\n').toStdString();
    // Saved and read again: the flag on F1's first row only; Undo clears it.
    KorDataWindow *riletta = SalvaEApri(cartella, QStringLiteral("stampate.ac2"), true);
    ASSERT_NE(riletta, nullptr);
    EXPECT_EQ(Stampate(), QStringList{QStringLiteral("F1=1")});
    DlgPrintPreview2::closePreview();
    Q_UNUSED(app)
}

} // namespace
