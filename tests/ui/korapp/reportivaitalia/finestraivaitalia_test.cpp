// The Italian VAT reports run from the double-entry window's compositions,
// as the Italy apps menu reaches them, over files with VAT saved with the
// file writer and read back: the real dialogs driven with clicks and keys,
// what lands in the stored compositions, the preview and its PDF.
#include "base/document/idialoghitabelle.h"
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/tipofileapp.h"
#include "base/reportstyle/inode.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/reportivaitalia/daticontribuente.h"
#include "korapp/reportivaitalia/reportivaitalia_parametri.h"
#include "korapp/reportivaitalia/reportivaitaliatext.h"
#include "report/documentnode.h"
#include "report/sectionnode.h"
#include "report/tablenode.h"
#include "report/virtualnode.h"
#include "system/cstringnumero.h"
#include "tests/korapp/contbase/report/stylesheettestsupport.h"
#include "tests/korapp/doppiaba/docduedivise.h"
#include "tests/korapp/invoices/reminders/nodiprova.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/system/fixedinternationalsettings.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korapp/accounting/finestrecontaprova.h"
#include "tests/ui/korapp/reportpages/paginereport.h"
#include "tests/ui/preview/anteprimatestsupport.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/korapp/accounting/idialoghiconta.h"
#include "ui/korapp/reportivaitalia/reportivaitaliacreator.h"
#include "ui/preview/dlgprintpreview2.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <memory>
#include <vector>

namespace {

using journaltest::AmbienteFile;
using RT = ReportIvaItaliaText;

// Apri stores the taxpayer record under this composition name, Esegui runs the commands with it,
// and LeggiDati and LeggiParametri read it back. The name has to be the same in all of them, or a
// test would read a record other than the one the dialog stored.
const QString kDefault = QStringLiteral("__default__");
// Apri writes the taxpayer record under DatiContribuente::IdPreferiti() while LeggiDati reads it
// under this id. The tests that find a loaded surname again after OK hold only while the two name
// the same group.
const QString kIdDati = QStringLiteral("REPORTIVAITALIA_DATICONTRIBUENTE");
const QString kIdRegistri = QStringLiteral("REPORTIVAITALIA_REGISTRIIVA");
const QString kIdTotali = QStringLiteral("REPORTIVAITALIA_TOTALICLIENTIFORNITORI");
const QString kIdDettaglio = QStringLiteral("REPORTIVAITALIA_DETTAGLIOCLIENTIFORNITORI");

using nodiprova::Nodi;

// The texts of the nodes with the test marker, in document order.
QStringList Valori(Report::INode *radice, const QString &marcatore)
{
    std::vector<Report::INode *> nodi;
    Nodi(radice, nodi);
    QStringList valori;
    for (Report::INode *n : nodi) {
        // GetAttribute gives a pointer, null for a node without the marker, so it is tested before
        // the comparison.
        const QString *id = n->GetAttribute(QStringLiteral("data-test-node"));
        if (id && *id == marcatore)
            valori.append(n->GetText());
    }
    return valori;
}

// The body in order: a table by the first paragraph of its title row and
// the number of its body rows, a page break as "break".
QStringList Struttura(Report::INode *documento)
{
    // Looks at the direct children of the document and does not go deeper. A child that is neither
    // a table nor a section leaves no entry, so the lists compared in the tests are about tables
    // and breaks alone.
    QStringList voci;
    for (Report::INode *n : documento->GetChildren()) {
        if (auto *tabella = dynamic_cast<Report::TableNode *>(n)) {
            // The children of the header are its rows, and their count becomes the first number of
            // the entry. "ELENCO CLIENTI (2+3)" is a table with two header rows and three body
            // rows.
            const auto &testa = tabella->GetHeader()->GetChildren();
            QString titolo;
            // Row, cell and paragraph lists are checked for being empty in turn, because first()
            // may not be called on an empty list. A table without such a paragraph is still
            // listed, with an empty title: " (0+4)" for no header rows and four body rows.
            if (!testa.isEmpty() && !testa.first()->GetChildren().isEmpty()
                && !testa.first()->GetChildren().first()->GetChildren().isEmpty())
                titolo = testa.first()->GetChildren().first()->GetChildren().first()->GetText();
            voci.append(QStringLiteral("%1 (%2+%3)")
                            .arg(titolo)
                            .arg(testa.size())
                            .arg(tabella->GetChildren().size()));
        } else if (dynamic_cast<Report::SectionNode *>(n)) {
            voci.append(QStringLiteral("break"));
        }
    }
    return voci;
}

// The cell texts of the body rows of the table whose title row starts with
// the title, each row joined by "|".
QStringList Righe(Report::INode *documento, const QString &titolo)
{
    // The title is compared with the start of the whole first header row, so a title followed by
    // other text still matches. If more than one table matches, their rows follow one another in
    // the same list; no match gives an empty list, the same as a table without body rows.
    QStringList righe;
    for (Report::INode *n : documento->GetChildren()) {
        auto *tabella = dynamic_cast<Report::TableNode *>(n);
        if (!tabella || tabella->GetHeader()->GetChildren().isEmpty()
            || !tabella->GetHeader()->GetChildren().first()->GetText().startsWith(titolo))
            continue;
        for (Report::INode *riga : tabella->GetChildren()) {
            QStringList celle;
            for (Report::INode *cella : riga->GetChildren())
                celle.append(cella->GetText());
            // Empty cells keep their place between the bars: a total row with three blank leading
            // cells starts with "|||", and a row of a single cell has no bar at all.
            righe.append(celle.join(QLatin1Char('|')));
        }
    }
    return righe;
}

// Needs the pdftotext tool on the path. The lone "-" sends the text to standard output and -raw
// keeps the order of the content stream. Pages end with a form feed, which the totals test uses to
// tell that two lists lie on different pages. If the tool gives nothing, the result is empty and
// the searches for expected words fail.
QString TestoPdf(const QString &file)
{
    QProcess testo;
    testo.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), file, QStringLiteral("-")});
    testo.waitForFinished(30000);
    return QString::fromUtf8(testo.readAllStandardOutput());
}

// Needs the qpdf tool on the path. It ends with 0 when it finds neither errors nor warnings in the
// file's structure, so a PDF that merely draws a warning fails the test too.
int QpdfCheck(const QString &file)
{
    QProcess controllo;
    controllo.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), file});
    controllo.waitForFinished(30000);
    return controllo.exitCode();
}

// The search is recursive and returns the first tab widget found, or null for a dialog without
// one; TitoliSchede and ApriScheda allow for the null.
QTabWidget *Schede(QWidget *d)
{
    return d->findChild<QTabWidget *>();
}

QStringList TitoliSchede(QWidget *d)
{
    // Without a tab widget the list stays empty, so the comparison in the test reports the
    // difference instead of a null pointer being followed.
    QStringList titoli;
    if (QTabWidget *t = Schede(d))
        for (int i = 0; i < t->count(); ++i)
            titoli.append(t->tabText(i));
    return titoli;
}

// The page of the tab with that label made current.
void ApriScheda(QWidget *d, const QString &titolo)
{
    // Tabs are found by the label the user sees, so a changed label must be changed here in the
    // callers as well. With an unknown label the current page stays as it was.
    QTabWidget *t = Schede(d);
    for (int i = 0; t && i < t->count(); ++i)
        if (t->tabText(i) == titolo)
            t->setCurrentIndex(i);
}

// Clicks the check box in the title of a checkable group box.
void SpuntaGruppo(QGroupBox *gruppo)
{
    // A failed ASSERT leaves this helper, not the test that called it.
    ASSERT_NE(gruppo, nullptr);
    // The check box of a group box is not a child widget but is drawn by the style, so findChild
    // can't reach it. Its rectangle has to be asked of the style, with an option that describes
    // the group as it is painted: title, alignment, line width and check state.
    QStyleOptionGroupBox opzione;
    opzione.initFrom(gruppo);
    opzione.subControls = QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel;
    opzione.features = QStyleOptionFrame::None;
    opzione.text = gruppo->title();
    opzione.lineWidth = 1;
    opzione.midLineWidth = 0;
    opzione.textAlignment = gruppo->alignment();
    opzione.state |= gruppo->isChecked() ? QStyle::State_On : QStyle::State_Off;
    const QRect casella = gruppo->style()->subControlRect(
        QStyle::CC_GroupBox, &opzione, QStyle::SC_GroupBoxCheckBox, gruppo);
    // The click flips the present state: it checks the group on the first visit to the texts page
    // and unchecks it when the stored text comes back checked.
    QTest::mouseClick(gruppo, Qt::LeftButton, Qt::NoModifier, casella.center());
}

// Ends the dialog's modal loop, so it comes last in a dialog step, after the values to check have
// been copied out; the widgets are not to be used once the dialog has closed.
void Ok(QWidget *d)
{
    korvel::PulsanteConTesto(d, QStringLiteral("OK"))->click();
}

void Annulla(QWidget *d)
{
    korvel::PulsanteConTesto(d, QStringLiteral("Cancel"))->click();
}

// Selects a quarter of the period page.
void Trimestre(QWidget *d, const QString &trimestre)
{
    // Leaves the Period page current, so a step that goes on with another page has to open it
    // afterwards, as the registers test does for "Testi". The quarters are entries of the combo
    // box named for months, with labels such as "1. Quarter".
    ApriScheda(d, QStringLiteral("Period"));
    dlgtest::Spunta(d->findChild<QRadioButton *>(QStringLiteral("periodSelectionRadioButton")));
    paginetest::Scegli(d->findChild<QComboBox *>(QStringLiteral("monthComboBox")), trimestre);
}

// Sales to a customer (one exempt), a cash sale without one, a purchase
// from a supplier, and a sale of the second quarter.
struct Movimento
{
    // Written yyyymmdd, so that comparing two dates as text orders them in time; SommeGiornale
    // relies on this for its quarter limit.
    const char *data;
    const char *descrizione;
    const char *dare;
    const char *avere;
    // The amount includes VAT. 1220.00 with V22 is 1000.00 taxable and 220.00 VAT, 110.00 with V10
    // is 100.00 and 10.00, and 200.00 with VES is exempt in full.
    const char *importo;
    const char *codice;
};

// The figures expected in the tests are worked out from these rows. In the first quarter Bianchi
// has 1000 + 100 taxable and 200 exempt, the cash sale adds 500 taxable and the purchase gives 500
// with 110 VAT. S4 is alone in the second quarter, which leaves that quarter without suppliers.
// Adding or moving a row changes row counts and totals in several tests at once.
const Movimento kMovimenti[] = {
    {"20240110", "S1", "1100", "3000", "1220.00", "V22"},
    {"20240111", "S2", "1000", "3000", "610.00", "V22"},
    {"20240113", "S5", "1100", "3000", "200.00", "VES"},
    {"20240112", "S3", "1100", "3000", "110.00", "V10"},
    {"20240115", "P1", "4000", "2010", "610.00", "A22"},
    {"20240410", "S4", "1100", "3000", "244.00", "V22"},
};

// Fixture for tests that go the whole way through the window. Apri builds a file, saves it and
// opens it again; Esegui runs a report command and hands the real dialog to a step written by the
// test; LeggiDati and LeggiParametri then read what the dialog stored in the open document, while
// Anteprima and Pdf give access to the printed result.
class FinestraIvaItalia : public FinestreContaProva
{
protected:
    FinestraIvaItalia()
        : FinestreContaProva(QStringLiteral("reportivaitalia"))
    {}
    void SetUp() override
    {
        // Expected texts such as 1'100.00 depend on the number format, so the settings are fixed
        // before the window area and the dialogs are built.
        internazionali.SetFixed();
        PreparaArea(&dialoghi);
        // With this answerer installed the report commands open their real dialogs. Without one
        // they come back as cancelled, which the last test checks.
        IDialoghiConta::Set(&reali);
    }
    void TearDown() override
    {
        // A test stopped by an ASSERT can leave its preview open. It is closed first, while the
        // document behind it is still there, and the area follows.
        DlgPrintPreview2::closePreview();
        ChiudiArea();
        // The answerer is a member of the fixture, so the global pointer is cleared before the
        // object it points to is destroyed.
        IDialoghiConta::Set(nullptr);
    }

    // The Italian double-entry file with its taxpayer data, saved and shown.
    KorDataWindow *Apri(const DatiContribuente *dati = nullptr)
    {
        // On any failure Apri returns null, and the callers check the window with ASSERT_NE before
        // going on.
        KorCartella *nuovo = amb.Nuovo(TipoFileApp(100, 110, 100));
        if (!nuovo)
            return nullptr;
        // Column 1013 separates the accounts offered in the taxpayer dialog: 3000, 3100 and 4000,
        // with 4, 4 and 3, appear in its lists, those with 1 or 2 do not. Column 1040, filled for
        // the customer and the supplier, comes back in the second cell of their rows in the totals
        // lists. The last four rows have no account, but the group number in 1010 to which 1014 of
        // the accounts refers.
        const journaltest::Campi conti[] = {
            {{1011, "1000"}, {1012, "Cassa"}, {1013, "1"}, {1014, "10"}},
            {{1011, "1100"}, {1012, "Bianchi Srl"}, {1013, "1"}, {1014, "10"}, {1040, "0987"}},
            {{1011, "1170"}, {1012, "IVA a credito"}, {1013, "1"}, {1014, "10"}},
            {{1011, "2010"}, {1012, "Verdi SpA"}, {1013, "2"}, {1014, "20"}, {1040, "0555"}},
            {{1011, "2200"}, {1012, "IVA a debito"}, {1013, "2"}, {1014, "20"}},
            {{1011, "3000"}, {1012, "Ricavi"}, {1013, "4"}, {1014, "30"}},
            {{1011, "3100"}, {1012, "Ricavi servizi"}, {1013, "4"}, {1014, "30"}},
            {{1011, "4000"}, {1012, "Merci"}, {1013, "3"}, {1014, "40"}},
            {{1010, "10"}, {1012, "Attivo"}, {1014, "1"}},
            {{1010, "20"}, {1012, "Passivo"}, {1014, "2"}},
            {{1010, "30"}, {1012, "Ricavi"}, {1014, "3"}},
            {{1010, "40"}, {1012, "Costi"}, {1014, "3"}},
        };
        for (const auto &c : conti)
            AmbienteFile::Aggiungi(nuovo, ContBase::ID_TAB_CONTI, c);
        const char *const codici[][5] = {{"V22", "V-IM-22", "22", "1", "Vendite 22%"},
                                         {"V10", "V-IM-10", "10", "1", "Vendite 10%"},
                                         {"VES", "V-ES", "0", "1", "Vendite esenti"},
                                         {"A22", "A-IM-22", "22", "", "Acquisti 22%"}};
        // The fourth entry both marks the sales codes as due and chooses the VAT account. For V22,
        // V10 and VES it is "1" and gives 2200; for A22 it is the empty string, whose first
        // character is the terminating zero, and gives 1170.
        for (const auto &c : codici)
            AmbienteFile::Aggiungi(nuovo,
                                   ContBase::ID_TAB_CODICIIVA,
                                   {{CampiCodIva::VatCode, c[0]},
                                    {CampiCodIva::Gr, c[1]},
                                    {CampiCodIva::VatRate, c[2]},
                                    {CampiCodIva::IsDue, c[3]},
                                    {CampiCodIva::Description, c[4]},
                                    {CampiCodIva::VatAccount, *c[3] ? "2200" : "1170"}});
        // Just the gross amount and the VAT code are written, with no taxable or VAT amount. The
        // recalculation at the end of Apri therefore has to come before a report is run.
        for (const Movimento &m : kMovimenti)
            AmbienteFile::Aggiungi(nuovo,
                                   ContBase::ID_TAB_MOVIMENTI,
                                   {{1010, m.data},
                                    {1011, "D1"},
                                    {1012, m.descrizione},
                                    {1350, m.dare},
                                    {1351, m.avere},
                                    {1352, m.importo},
                                    {1111, m.codice}});
        // These dates are what a report takes when its own record has no period: the list builds
        // test expects 20240101 to 20241231 from here.
        ContDoppia *prima = AmbienteFile::App(nuovo);
        prima->datiBaseConta.dataInizio = QStringLiteral("20240101");
        prima->datiBaseConta.dataFine = QStringLiteral("20241231");
        // Used when the test passes no record. A record passed in replaces these values as a whole
        // and is not merged with them, so the first test starts with an empty company name. The
        // VAT number is looked for in the registers PDF.
        DatiContribuente predefiniti;
        predefiniti.tipoContribuente = 2;
        predefiniti.societa = QStringLiteral("Rossi Srl");
        predefiniti.partitaIva = QStringLiteral("01234567890");
        predefiniti.liqTipoVersamento = QStringLiteral("1");
        // SalvaPreferito puts the record under its name and Salva writes the group to the
        // document. Both have to succeed before the file is saved, or the dialog would start from
        // something other than the record the test prepared.
        IPreferiti preferiti(
            nuovo, DatiContribuente::IdPreferiti(), DatiContribuente::DescrizionePreferiti());
        if (!preferiti.SalvaPreferito(kDefault, dati ? *dati : predefiniti)
            || !preferiti.Salva(false))
            return nullptr;
        // The first file of a test is italia.ac2, the name one test expects from the creator.
        // Further ones are numbered from 2, so the test with a loop of cases gets italia2.ac2 and
        // so on and does not write over an earlier file.
        const QString nome = ++aperti == 1 ? QStringLiteral("italia.ac2")
                                           : QStringLiteral("italia%1.ac2").arg(aperti);
        KorDataWindow *finestra = SalvaEApri(nuovo, nome, true);
        // Conta() works on cartella, the document now open in the window, and not on the one built
        // above.
        if (finestra)
            Conta()->Ricalcola();
        return finestra;
    }
    ContDoppia *Conta() const { return qobject_cast<ContDoppia *>(cartella->GetApplicazione()); }

    // The file as the writer stores it now.
    QByteArray Salvato()
    {
        // Writes the document over its own file, so the bytes reflect what is in memory now,
        // including changes a dialog may have made. Two calls around a cancelled dialog must give
        // the same bytes. An empty array means the save or the reading failed, which is why the
        // taxpayer test rejects it before comparing.
        const QString nome = cartella->GetNomeFile();
        if (!cartella->SalvaFile(nome, false, false))
            return QByteArray();
        QFile file(nome);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The command run with the step for its dialog; false when the dialog
    // never came.
    bool Esegui(KorDataWindow *finestra,
                const QString &id,
                const korvel::GuidaModale::Passo &passo,
                bool *esito = nullptr)
    {
        // The guide has to exist before the command is run: PreferitiVisualizza does not return
        // while its dialog is open, so the step must be waiting to be called from inside the modal
        // loop.
        korvel::GuidaModale guida({passo});
        const bool r = finestra->PreferitiVisualizza(id, kDefault, 1);
        // Lets events still queued when the command returns be handled, before the test looks for
        // a preview or checks that there is none.
        QCoreApplication::processEvents();
        if (esito)
            *esito = r;
        // Tells whether the dialog came and the step ran, not how the command ended. The command's
        // own answer goes to esito: after Cancel this function returns true while esito is false.
        return guida.Eseguiti() == 1;
    }

    static DlgPrintPreview2 *Anteprima() { return anteprimatest::AnteprimaPronta(); }

    // Gives the full path of the written PDF, or an empty string when the export failed, which the
    // callers can assert on.
    QString Pdf(DlgPrintPreview2 *anteprima, const QString &nome)
    {
        const QString file = Percorso(nome);
        return anteprimatest::SalvaPdf(anteprima, file) ? file : QString();
    }

    // Reads from the open document and not from the widgets, so it shows what OK really stored. A
    // missing record is reported as a failure and the default record is returned; ASSERT can't be
    // used in a function that returns a value.
    DatiContribuente LeggiDati() const
    {
        DatiContribuente dati;
        IPreferiti preferiti(cartella, kIdDati, QString());
        EXPECT_TRUE(preferiti.LeggiPreferito(kDefault, dati));
        return dati;
    }

    // The same for the option records of the reports, which share one type; the id in the failure
    // message tells which of them was missing.
    ReportIvaItalia_Parametri LeggiParametri(const QString &id) const
    {
        ReportIvaItalia_Parametri parametri;
        IPreferiti preferiti(cartella, id, QString());
        EXPECT_TRUE(preferiti.LeggiPreferito(kDefault, parametri)) << id.toStdString();
        return parametri;
    }

    InternationalSettingsScope internazionali;
    // This object and the next are installed by address in SetUp, so they are members and live
    // until TearDown has closed the area.
    dlgtest::DialoghiProva dialoghi;
    DialoghiContaFinestra reali;
    int aperti = 0;
};

// Finds a control by object name and puts the name in the failure when it is missing. With QWidget
// as the type it serves labels and fields of different classes in one loop, where only the enabled
// state matters.
template<typename T>
T *F(QWidget *d, const char *nome)
{
    T *w = d->findChild<T *>(QLatin1String(nome));
    EXPECT_NE(w, nullptr) << nome;
    return w;
}

TEST_F(FinestraIvaItalia, taxpayer_data_typed_stored_shown_again_and_cancel_keeps_the_file)
{
    // The record starts with a surname and a first name and no company, so the test can switch to
    // a legal person and see what becomes of the names already there.
    DatiContribuente iniziali;
    iniziali.cognome = QStringLiteral("Rossi");
    iniziali.nome = QStringLiteral("Mario");
    KorDataWindow *finestra = Apri(&iniziali);
    ASSERT_NE(finestra, nullptr);
    QString titolo;
    QStringList schede;
    ASSERT_TRUE(Esegui(finestra, kIdDati, [&](QWidget *d) {
        titolo = d->windowTitle();
        schede = TitoliSchede(d);
        QLineEdit *cf = F<QLineEdit>(d, "codicefiscaleLineEdit");
        cf->setFocus();
        QTest::keyClicks(cf, QStringLiteral("RSSMRA80A01H501U"));
        QTest::keyClicks(F<QLineEdit>(d, "partitaivaLineEdit"), QStringLiteral("01234567890"));
        paginetest::Scegli(F<QComboBox>(d, "tipoContribuenteComboBox"),
                           QStringLiteral("Persona giuridica"));
        // Typed after the kind has been set to "Persona giuridica". For "Persona fisica" this
        // field is disabled, and a disabled field ignores the keys.
        QTest::keyClicks(F<QLineEdit>(d, "societaLineEdit"), QStringLiteral("Rossi Srl"));
        ApriScheda(d, QStringLiteral("Dati IVA"));
        paginetest::Scegli(F<QComboBox>(d, "tipoversamentoComboBox"),
                           QStringLiteral("trimestrale"));
        paginetest::Scegli(F<QComboBox>(d, "fatturenormaliComboBox"),
                           QStringLiteral("3000 Ricavi"));
        Ok(d);
    }));
    EXPECT_EQ(titolo, QStringLiteral("Dati contribuente"));
    EXPECT_EQ(schede, (QStringList{QStringLiteral("Dati anagrafici"), QStringLiteral("Dati IVA")}));
    // This command just stores data, so OK must not open a preview as it does for the reports.
    EXPECT_EQ(DlgPrintPreview2::previewWindow(), nullptr);

    const DatiContribuente letti = LeggiDati();
    EXPECT_EQ(letti.codiceFiscale, QStringLiteral("RSSMRA80A01H501U"));
    EXPECT_EQ(letti.partitaIva, QStringLiteral("01234567890"));
    EXPECT_EQ(letti.tipoContribuente, 2);
    EXPECT_EQ(letti.societa, QStringLiteral("Rossi Srl"));
    // The kind clears nothing: the loaded names stay beside kind 2.
    EXPECT_EQ(letti.cognome, QStringLiteral("Rossi"));
    EXPECT_EQ(letti.nome, QStringLiteral("Mario"));
    // The label is turned into a code on storing: "trimestrale" becomes "3", "mensile" becomes
    // "1".
    EXPECT_EQ(letti.liqTipoVersamento, QStringLiteral("3"));
    // The list shows "3000 Ricavi" but the record keeps the account number alone.
    EXPECT_EQ(letti.contoFattureNormali, QStringLiteral("3000"));
    EXPECT_EQ(letti.contoFattureFiscali, QString());

    // Reopened, the pages show what was stored; edits then Cancel.
    QStringList mostrati;
    // Both flags start with the opposite of the expected value, so they can't pass by having been
    // left untouched.
    bool societaAbilitata = false;
    bool cognomeAbilitato = true;
    // Taken after the first OK and before the second dialog, so it already holds the stored edits,
    // and a later difference can come from the cancelled dialog alone.
    const QByteArray prima = Salvato();
    ASSERT_FALSE(prima.isEmpty());
    ASSERT_TRUE(Esegui(finestra, kIdDati, [&](QWidget *d) {
        mostrati << F<QLineEdit>(d, "codicefiscaleLineEdit")->text()
                 << F<QComboBox>(d, "tipoContribuenteComboBox")->currentText()
                 << F<QComboBox>(d, "tipoversamentoComboBox")->currentText()
                 << F<QComboBox>(d, "fatturenormaliComboBox")->currentText();
        societaAbilitata = F<QLineEdit>(d, "societaLineEdit")->isEnabled();
        cognomeAbilitato = F<QLineEdit>(d, "cognomeLineEdit")->isEnabled();
        // These two edits give Cancel something to discard; without them an unchanged file would
        // prove little.
        QTest::keyClicks(F<QLineEdit>(d, "codicefiscaleLineEdit"), QStringLiteral("X"));
        paginetest::Scegli(F<QComboBox>(d, "tipoContribuenteComboBox"),
                           QStringLiteral("Persona fisica"));
        Annulla(d);
    }));
    EXPECT_EQ(mostrati,
              (QStringList{QStringLiteral("RSSMRA80A01H501U"),
                           QStringLiteral("Persona giuridica"),
                           QStringLiteral("trimestrale"),
                           QStringLiteral("3000 Ricavi")}));
    EXPECT_TRUE(societaAbilitata);
    EXPECT_FALSE(cognomeAbilitato);
    // Compared inside EXPECT_TRUE so that a difference does not print the bytes of two whole
    // files.
    EXPECT_TRUE(Salvato() == prima);
}

// What a record shows and what OK stores without touching the page.
TEST_F(FinestraIvaItalia, taxpayer_pages_show_and_store_the_record_as_loaded)
{
    // One case follows a record through the dialog: prepara fills it before the file is saved,
    // controlla looks at the open pages without changing them, and atteso checks the record that
    // OK stored. What differs between the first and the last was changed by showing and storing
    // alone.
    struct Caso
    {
        const char *nome;
        std::function<void(DatiContribuente &)> prepara;
        std::function<void(QWidget *)> controlla;
        std::function<void(const DatiContribuente &)> atteso;
    };
    const Caso casi[] = {
        {"new record",
         [](DatiContribuente &) {},
         [](QWidget *d) {
             EXPECT_EQ(F<QComboBox>(d, "tipoContribuenteComboBox")->currentText(),
                       QStringLiteral("Persona fisica"));
             EXPECT_EQ(F<QComboBox>(d, "sessoComboBox")->currentText(), QStringLiteral("Maschile"));
             EXPECT_FALSE(F<QLineEdit>(d, "societaLineEdit")->isEnabled());
             EXPECT_FALSE(F<QWidget>(d, "societaLabel")->isEnabled());
             for (const char *n : {"cognomeLineEdit",
                                   "nomeLineEdit",
                                   "comunenascitaLineEdit",
                                   "provincianascitaLineEdit",
                                   "datanascitaDateEdit",
                                   "sessoComboBox",
                                   "sessoLabel"})
                 EXPECT_TRUE(F<QWidget>(d, n)->isEnabled()) << n;
             // The page as drawn: the company row greyed.
             QWidget *pagina = Schede(d)->currentWidget();
             const QImage immagine = pagina->grab().toImage();
             EXPECT_FALSE(immagine.isNull());
             QLineEdit *societa = F<QLineEdit>(d, "societaLineEdit");
             QLineEdit *cognome = F<QLineEdit>(d, "cognomeLineEdit");
             // Both fields are empty in a new record, so their middle pixels show plain background
             // and differ through the enabled state, not through text.
             const QImage grigio = societa->grab().toImage();
             const QImage attivo = cognome->grab().toImage();
             EXPECT_NE(grigio.pixel(grigio.width() / 2, grigio.height() / 2),
                       attivo.pixel(attivo.width() / 2, attivo.height() / 2));
         },
         [](const DatiContribuente &r) {
             // OK stores what the pages show, not what was loaded: the values displayed by default
             // for a new record end up in the file.
             EXPECT_EQ(r.tipoContribuente, 1);
             EXPECT_EQ(r.sesso, QStringLiteral("M"));
             // An empty birth date is shown and stored as 1 January 2000.
             EXPECT_EQ(r.dataNascita, QStringLiteral("20000101"));
             EXPECT_EQ(r.liqTipoVersamento, QStringLiteral("1"));
         }},
        {"kind 5, an unknown periodicity",
         [](DatiContribuente &r) {
             // Values the lists do not offer. Kind 5 is shown as the first kind and stored as 1,
             // and periodicity "2" is shown as "mensile" and stored as "1", while the valid sex
             // and birth date beside them come back unchanged.
             r.tipoContribuente = 5;
             r.sesso = QStringLiteral("F");
             r.liqTipoVersamento = QStringLiteral("2");
             r.dataNascita = QStringLiteral("19800315");
         },
         [](QWidget *d) {
             EXPECT_EQ(F<QComboBox>(d, "tipoContribuenteComboBox")->currentText(),
                       QStringLiteral("Persona fisica"));
             EXPECT_EQ(F<QComboBox>(d, "sessoComboBox")->currentText(),
                       QStringLiteral("Femminile"));
             EXPECT_EQ(F<QDateEdit>(d, "datanascitaDateEdit")->date(), QDate(1980, 3, 15));
             EXPECT_EQ(F<QComboBox>(d, "tipoversamentoComboBox")->currentText(),
                       QStringLiteral("mensile"));
         },
         [](const DatiContribuente &r) {
             EXPECT_EQ(r.tipoContribuente, 1);
             EXPECT_EQ(r.sesso, QStringLiteral("F"));
             EXPECT_EQ(r.dataNascita, QStringLiteral("19800315"));
             EXPECT_EQ(r.liqTipoVersamento, QStringLiteral("1"));
         }},
        {"accounts: balance sheet, missing, empty, profit and loss",
         [](DatiContribuente &r) {
             // Four ways an account can stand to the list: 1000 exists but is a balance sheet
             // account, 9999 is not in the file, the third is empty and 3100 is on offer.
             r.contoFattureNormali = QStringLiteral("1000");
             r.contoFattureFiscali = QStringLiteral("9999");
             r.contoFattureScontrini = QString();
             r.contoRicevuteFiscali = QStringLiteral("3100");
         },
         [](QWidget *d) {
             // An account that is not in the list leaves the box without a selection, index -1. An
             // empty account selects the blank first entry, index 0. The box looks blank in both
             // cases, so the index is checked and not the text.
             EXPECT_EQ(F<QComboBox>(d, "fatturenormaliComboBox")->currentIndex(), -1);
             EXPECT_EQ(F<QComboBox>(d, "fatturefiscaliComboBox")->currentIndex(), -1);
             EXPECT_EQ(F<QComboBox>(d, "fatturescontriniComboBox")->currentIndex(), 0);
             EXPECT_EQ(F<QComboBox>(d, "ricevutefiscaliComboBox")->currentText(),
                       QStringLiteral("3100 Ricavi servizi"));
             QComboBox *combo = F<QComboBox>(d, "corrispettivinormaliComboBox");
             QStringList voci;
             for (int i = 0; i < combo->count(); ++i)
                 voci.append(combo->itemText(i));
             EXPECT_EQ(voci,
                       (QStringList{QString(),
                                    QStringLiteral("3000 Ricavi"),
                                    QStringLiteral("3100 Ricavi servizi"),
                                    QStringLiteral("4000 Merci")}));
         },
         [](const DatiContribuente &r) {
             // Both kinds of blank box are stored as an empty account, so 1000 and 9999 are gone
             // from the record after OK even though the user touched nothing.
             EXPECT_EQ(r.contoFattureNormali, QString());
             EXPECT_EQ(r.contoFattureFiscali, QString());
             EXPECT_EQ(r.contoFattureScontrini, QString());
             EXPECT_EQ(r.contoRicevuteFiscali, QStringLiteral("3100"));
         }},
        {"percentages: 120 and three decimals",
         [](DatiContribuente &r) {
             // The spin boxes limit and round what they are given: 120 is cut to the maximum of
             // 100, and 1.256 becomes 1.26 with two decimals. The rounded values are what OK
             // stores.
             r.liqPercProrata = CDecimal(120);
             r.liqPercInteressi.SetFromDouble(1.256);
         },
         [](QWidget *d) {
             EXPECT_DOUBLE_EQ(F<QDoubleSpinBox>(d, "ivaprorataDoubleSpinBox")->value(), 100.0);
             EXPECT_EQ(F<QDoubleSpinBox>(d, "percinteressiDoubleSpinBox")->text(),
                       QStringLiteral("1.26%"));
         },
         [](const DatiContribuente &r) {
             EXPECT_EQ(r.liqPercProrata.GetAsDouble(), 100.0);
             EXPECT_DOUBLE_EQ(r.liqPercInteressi.GetAsDouble(), 1.26);
         }},
    };
    // A case gets a file and a window of its own. The SCOPED_TRACE puts the case name in failures,
    // which would otherwise point to the same lines for all of them.
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        DatiContribuente dati;
        c.prepara(dati);
        KorDataWindow *finestra = Apri(&dati);
        ASSERT_NE(finestra, nullptr);
        ASSERT_TRUE(Esegui(finestra, kIdDati, [&](QWidget *d) {
            c.controlla(d);
            Ok(d);
        }));
        c.atteso(LeggiDati());
        // Closes the case's file and prepares an empty area for the next one. After the last case
        // a prepared area remains, which TearDown then closes as usual.
        ChiudiArea();
        PreparaArea(&dialoghi);
    }
}

TEST_F(FinestraIvaItalia, multi_currency_file_lists_profit_and_loss_accounts_of_its_base_currency)
{
    std::unique_ptr<KorCartella> doc = contdoppiatest::CreaDocDueDivise();
    ASSERT_TRUE(doc);
    // A profit and loss account like 3000, with 4 in column 1013, but kept in GBP. It must be
    // missing from the list, which shows that the currency is looked at as well as the class.
    AmbienteFile::Aggiungi(doc.get(),
                           ContBase::ID_TAB_CONTI,
                           {{1011, "3100"}, {1012, "GBP sales"}, {1050, "GBP"}, {1013, "4"}});
    KorDataWindow *finestra = SalvaEApri(doc.get(), QStringLiteral("divise.ac2"), false);
    ASSERT_NE(finestra, nullptr);
    QStringList voci;
    ASSERT_TRUE(Esegui(finestra, kIdDati, [&](QWidget *d) {
        QComboBox *combo = F<QComboBox>(d, "fatturenormaliComboBox");
        // Keeps the part before the first space, the account number, so the check does not depend
        // on the descriptions. The blank first entry stays blank.
        for (int i = 0; i < combo->count(); ++i)
            voci.append(combo->itemText(i).section(QLatin1Char(' '), 0, 0));
        Annulla(d);
    }));
    EXPECT_EQ(voci,
              (QStringList{QString(),
                           QStringLiteral("3000"),
                           QStringLiteral("3900"),
                           QStringLiteral("4000"),
                           QStringLiteral("4900")}));
}

TEST_F(FinestraIvaItalia, registers_dialog_texts_stored_and_the_preview_and_pdf)
{
    KorDataWindow *finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    QString titolo;
    QStringList schede;
    QString registroIniziale;
    int minimo = 0;
    int massimo = 0;
    ASSERT_TRUE(Esegui(finestra, kIdRegistri, [&](QWidget *d) {
        titolo = d->windowTitle();
        schede = TitoliSchede(d);
        // The options page and the texts page both have a combo box with the object name
        // tipoRegistroComboBox. The search starts from the page and not from the dialog, or it
        // could return the wrong one of the two.
        QWidget *opzioni = Schede(d)->widget(0);
        QComboBox *registro =
            opzioni->findChild<QComboBox *>(QStringLiteral("tipoRegistroComboBox"));
        registroIniziale = registro->currentText();
        QSpinBox *pagine = F<QSpinBox>(d, "inizionumerazionepagineSpinBox");
        pagine->setFocus();
        pagine->selectAll();
        // Typed digit by digit: 9 and 99 are accepted, the third 9 is refused, so the value read
        // next is 99.
        QTest::keyClicks(pagine, QStringLiteral("999"));
        massimo = pagine->value();
        pagine->selectAll();
        QTest::keyClicks(pagine, QStringLiteral("0"));
        // Leaving the field makes the spin box settle its text, so the value checked next is the
        // final one.
        QTest::keyClick(pagine, Qt::Key_Tab);
        // "0" is refused: the last valid value stays.
        minimo = pagine->value() == 99 ? pagine->minimum() : -1;
        // Set after the two range checks, so the stored record can be told apart from both the
        // limits and the typed values.
        pagine->setValue(3);
        paginetest::Scegli(registro, QStringLiteral("Vendite"));
        Trimestre(d, QStringLiteral("1. Quarter"));
        ApriScheda(d, QStringLiteral("Testi"));
        QWidget *testi = Schede(d)->currentWidget();
        QComboBox *tipo = testi->findChild<QComboBox *>(QStringLiteral("tipoRegistroComboBox"));
        paginetest::Scegli(tipo, QStringLiteral("Vendite"));
        // Checks the group for the register chosen just above. The text and this mark belong to
        // that register, not to the page as a whole.
        SpuntaGruppo(testi->findChild<QGroupBox *>(QStringLiteral("testoGroupBox")));
        QTextEdit *editor = testi->findChild<QTextEdit *>(QStringLiteral("testoTextEdit"));
        QTest::mouseClick(editor->viewport(), Qt::LeftButton);
        // The register list closes before the user types.
        EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 5000));
        editor->setFocus();
        QTest::keyClicks(editor, QStringLiteral("Testo vendite"));
        // Changing the register after typing makes the page put the text aside under "Vendite" and
        // show another, empty one. OK must then store both entries and remember "Corrispettivi" as
        // the last selection.
        paginetest::Scegli(tipo, QStringLiteral("Corrispettivi"));
        Ok(d);
    }));
    EXPECT_EQ(titolo, QStringLiteral("Stampa registri iva"));
    // An ASSERT, because the at() calls below need the entries to exist.
    ASSERT_EQ(schede.size(), 4);
    EXPECT_EQ(schede.at(0), QStringLiteral("Opzioni"));
    EXPECT_EQ(schede.at(2), QStringLiteral("Testi"));
    EXPECT_EQ(registroIniziale, QStringLiteral("Registro IVA unico"));
    EXPECT_EQ(massimo, 99); // a third digit would pass 500
    EXPECT_EQ(minimo, 1);

    const ReportIvaItalia_Parametri p = LeggiParametri(kIdRegistri);
    EXPECT_EQ(p.registroRichiesto, QStringLiteral("Vendite"));
    EXPECT_EQ(p.inizioNumerazionePagine, 3);
    // The second part of the pair is the check mark of the group: "1" when checked and empty when
    // not, as the second run of the dialog shows.
    EXPECT_EQ(p.testiUtente.value(QStringLiteral("Vendite")),
              ReportIvaItalia_Parametri::TestoUtente(QStringLiteral("Testo vendite"),
                                                     QStringLiteral("1")));
    EXPECT_EQ(p.testiUtente.value(QStringLiteral("Corrispettivi")),
              ReportIvaItalia_Parametri::TestoUtente(QString(), QString()));
    // value() also returns an empty entry for a missing key, so the check above would pass without
    // one; this confirms that the entry is really stored.
    EXPECT_TRUE(p.testiUtente.contains(QStringLiteral("Corrispettivi")));
    EXPECT_EQ(p.testiUtenteSelezione, QStringLiteral("Corrispettivi"));
    EXPECT_EQ(p.periodo.GetDataFine(), QStringLiteral("20240331"));

    DlgPrintPreview2 *anteprima = Anteprima();
    ASSERT_NE(anteprima, nullptr);
    Report::INode *mostrato = anteprima->GetShownDocument();
    std::vector<Report::INode *> nodi;
    Nodi(mostrato, nodi);
    QString tutto;
    for (Report::INode *n : nodi)
        tutto += n->GetText() + QLatin1Char('\n');
    EXPECT_TRUE(tutto.contains(QStringLiteral("REGISTRO DELLE VENDITE"))) << tutto.toStdString();
    // Searching by marker shows that the text stands in its own node and occurs once, which a
    // search in the joined text would not tell.
    EXPECT_EQ(Valori(mostrato, QStringLiteral("userDefinedText")),
              QStringList{QStringLiteral("Testo vendite")});

    const QString pdf = Pdf(anteprima, QStringLiteral("registri.pdf"));
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(QpdfCheck(pdf), 0);
    const QString testo = TestoPdf(pdf);
    // The register title, the VAT number from the default taxpayer record and the typed text must
    // all reach the PDF, not just the preview.
    for (const char *t : {"REGISTRO DELLE VENDITE", "P.I.: 01234567890", "Testo vendite"})
        EXPECT_TRUE(testo.contains(QLatin1String(t))) << t << "\n" << testo.toStdString();

    // Reopened on the texts page's last register; unchecking keeps the text.
    DlgPrintPreview2::closePreview();
    QString riaperto;
    ASSERT_TRUE(Esegui(finestra, kIdRegistri, [&](QWidget *d) {
        ApriScheda(d, QStringLiteral("Testi"));
        QWidget *testi = Schede(d)->currentWidget();
        QComboBox *tipo = testi->findChild<QComboBox *>(QStringLiteral("tipoRegistroComboBox"));
        riaperto = tipo->currentText();
        paginetest::Scegli(tipo, QStringLiteral("Vendite"));
        // The group comes back checked from the stored "1", so this click unchecks it.
        SpuntaGruppo(testi->findChild<QGroupBox *>(QStringLiteral("testoGroupBox")));
        Ok(d);
    }));
    EXPECT_EQ(riaperto, QStringLiteral("Corrispettivi"));
    EXPECT_EQ(LeggiParametri(kIdRegistri).testiUtente.value(QStringLiteral("Vendite")),
              ReportIvaItalia_Parametri::TestoUtente(QStringLiteral("Testo vendite"), QString()));
    // The earlier preview has been closed, so the pointer must be fetched again before it is used.
    anteprima = Anteprima();
    ASSERT_NE(anteprima, nullptr);
    EXPECT_TRUE(Valori(anteprima->GetShownDocument(), QStringLiteral("userDefinedText")).isEmpty());
}

// The ten amounts of the journal rows of one kind within the first quarter,
// summed, in the order of the totals list's columns.
QStringList SommeGiornale(KorCartella *cartella, const QString &tipo)
{
    // The order has to match the amount columns of the totals lists, because the sums are joined
    // and compared with a whole row. The five general amounts come first, then the five from the
    // NVAP columns.
    const int colonne[] = {RT::CD_MOV_GIORNALEITALIA_AMOUNTIMPONIBILE,
                           1115,
                           RT::CD_MOV_GIORNALEITALIA_AMOUNTNONIMPONIBILE,
                           RT::CD_MOV_GIORNALEITALIA_AMOUNTESENTE,
                           RT::CD_MOV_GIORNALEITALIA_AMOUNTNONESPOSTO,
                           RT::CD_MOV_GIORNALEITALIA_NVAP_AMOUNTIMPONIBILE,
                           RT::CD_MOV_GIORNALEITALIA_NVAP_AMOUNTLORDO,
                           RT::CD_MOV_GIORNALEITALIA_NVAP_AMOUNTNONIMPONIBILE,
                           RT::CD_MOV_GIORNALEITALIA_NVAP_AMOUNTESENTE,
                           RT::CD_MOV_GIORNALEITALIA_NVAP_AMOUNTNONESPOSTO};
    KDTabDati *giornale = cartella->GetDataUnit(160);
    QStringList somme;
    const CArrotonda arrotonda(2, CArrotonda::ARROT_HALF_UP);
    for (int ncd : colonne) {
        QString somma;
        // Without a journal the loop does not run and the sums come out as "0.00"; the literal
        // amounts checked in the totals test would then expose the empty result.
        for (int r = 0; giornale && r < giornale->GetRighe().Count(); ++r) {
            const TipoRiga &riga = giornale->GetRighe().At(r);
            // Dates are yyyymmdd text, so "20240410" sorts after "20240331" and S4 is left out. An
            // upper limit is enough, since the first movement is in January 2024.
            if (riga.CampoDatiGetString(RT::CD_MOV_GIORNALEITALIA_ACCOUNTCUSTOMERTYPE) != tipo
                || riga.CampoDatiGetString(1010) > QStringLiteral("20240331"))
                continue;
            somma = CStringNumero::ImportoAddiziona(somma, riga.CampoDatiGetString(ncd), arrotonda);
        }
        // Sales stand in the journal with a negative sign and the report shows them positive, so a
        // sum of -1600.00 for the customers becomes 1600.00. Suppliers keep the sign they are
        // stored with.
        if (tipo == QLatin1String("C"))
            somma = CStringNumero::ImportoInvertiSegno(somma);
        // A sum that is still empty is written as "0.00" here; the others are converted to the
        // local format, as 1600.00 to 1'600.00.
        somme.append(somma.isEmpty() ? QStringLiteral("0.00")
                                     : CStringNumero::ConvSNumToLocal(somma));
    }
    return somme;
}

TEST_F(FinestraIvaItalia, totals_and_rates_summary_lists_in_the_preview_and_pdf)
{
    KorDataWindow *finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    QStringList schede;
    QString titolo;
    ASSERT_TRUE(Esegui(finestra, kIdTotali, [&](QWidget *d) {
        titolo = d->windowTitle();
        schede = TitoliSchede(d);
        Trimestre(d, QStringLiteral("1. Quarter"));
        Ok(d);
    }));
    EXPECT_EQ(titolo, QStringLiteral("Stampa totali clienti/fornitori"));
    ASSERT_EQ(schede.size(), 3);
    EXPECT_EQ(schede.at(0), QStringLiteral("Opzioni"));
    DlgPrintPreview2 *anteprima = Anteprima();
    ASSERT_NE(anteprima, nullptr);
    Report::INode *mostrato = anteprima->GetShownDocument();
    // The three customer rows are Bianchi, the cash sale without a customer and the grand total.
    // The suppliers have Verdi and the total.
    EXPECT_EQ(Struttura(mostrato),
              (QStringList{QStringLiteral("ELENCO CLIENTI (2+3)"),
                           QStringLiteral("break"),
                           QStringLiteral("ELENCO FORNITORI (2+2)")}));
    const QStringList clienti = Righe(mostrato, QStringLiteral("ELENCO CLIENTI"));
    ASSERT_EQ(clienti.size(), 3);
    // Bianchi: 1000 + 100 taxable, 220 + 10 VAT, 200 exempt, shown positive.
    EXPECT_TRUE(clienti.at(0).startsWith(QStringLiteral("1|0987||1'100.00|230.00|0.00|200.00|")))
        << clienti.at(0).toStdString();
    // The grand total: three empty cells, then the ten sums of the journal.
    EXPECT_EQ(clienti.at(2),
              QStringLiteral("|||") + SommeGiornale(cartella, QStringLiteral("C")).join('|'));
    // Suppliers as stored.
    EXPECT_TRUE(Righe(mostrato, QStringLiteral("ELENCO FORNITORI"))
                    .at(0)
                    .startsWith(QStringLiteral("1|0555||500.00|110.00|")));
    EXPECT_EQ(Righe(mostrato, QStringLiteral("ELENCO FORNITORI")).at(1),
              QStringLiteral("|||") + SommeGiornale(cartella, QStringLiteral("F")).join('|'));
    // Fixed numbers beside the computed ones, so an error shared by the journal and the report
    // would still show: 1100 + 500 is 1'600 taxable, and 230 + 110 is 340 VAT.
    EXPECT_TRUE(clienti.at(2).startsWith(QStringLiteral("|||1'600.00|340.00|")));

    const QString pdf = Pdf(anteprima, QStringLiteral("totali.pdf"));
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(QpdfCheck(pdf), 0);
    const QString testo = TestoPdf(pdf);
    const int c = testo.indexOf(QStringLiteral("ELENCO CLIENTI"));
    const int f = testo.indexOf(QStringLiteral("ELENCO FORNITORI"));
    // Both titles must be found and in this order, because their positions bound the piece of text
    // searched for the page change.
    EXPECT_TRUE(c >= 0 && f > c) << testo.toStdString();
    // The suppliers start a page of their own.
    EXPECT_TRUE(testo.mid(c, f - c).contains(QLatin1Char('\f')));
    EXPECT_TRUE(testo.contains(QStringLiteral("Periodo dal ")));
    DlgPrintPreview2::closePreview();

    ASSERT_TRUE(Esegui(finestra, kIdDettaglio, [&](QWidget *d) {
        titolo = d->windowTitle();
        Trimestre(d, QStringLiteral("1. Quarter"));
        Ok(d);
    }));
    EXPECT_EQ(titolo, QStringLiteral("Stampa riepilogo aliquote IVA clienti/fornitori"));
    anteprima = Anteprima();
    ASSERT_NE(anteprima, nullptr);
    mostrato = anteprima->GetShownDocument();
    EXPECT_EQ(Struttura(mostrato).value(1), QStringLiteral("break"));
    const QStringList dettaglio = Righe(mostrato, QStringLiteral("Riepilogo Aliquote Iva Clienti"));
    // contains() on the list compares whole rows, so "DIVERSI" has to be a row with that single
    // cell. It heads the sales that have no customer.
    EXPECT_TRUE(dettaglio.contains(QStringLiteral("DIVERSI")))
        << dettaglio.join('\n').toStdString();
    // Bianchi's S1 alone: the cash sale at the same rate is not added here, or the row would read
    // 1'500.00 and 330.00.
    EXPECT_TRUE(dettaglio.contains(QStringLiteral("|Vendite 22%|1'000.00|220.00")))
        << dettaglio.join('\n').toStdString();
    // The total's taxable amount adds the exempt sale.
    EXPECT_TRUE(dettaglio.contains(QStringLiteral("|Vendite esenti|200.00|0.00")))
        << dettaglio.join('\n').toStdString();
    // Bianchi's total over the rates: 1000 + 100 + 200 taxable and 220 + 10 + 0 VAT.
    EXPECT_TRUE(dettaglio.contains(QStringLiteral("|Totale|1'300.00|230.00")))
        << dettaglio.join('\n').toStdString();
    const QString testoDettaglio = TestoPdf(Pdf(anteprima, QStringLiteral("dettaglio.pdf")));
    for (const char *t :
         {"Riepilogo Aliquote Iva Clienti", "Riepilogo Aliquote Iva Fornitori", "DIVERSI"})
        EXPECT_TRUE(testoDettaglio.contains(QLatin1String(t))) << t;
}

TEST_F(FinestraIvaItalia, cancelled_options_dialog_shows_no_preview_and_keeps_the_loaded_period)
{
    KorDataWindow *finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(Esegui(finestra, kIdTotali, [&](QWidget *d) {
        Trimestre(d, QStringLiteral("1. Quarter"));
        Ok(d);
    }));
    DlgPrintPreview2::closePreview();
    // Taken with the first quarter already stored, so the second quarter chosen next would change
    // the file if Cancel let it through.
    const QByteArray prima = Salvato();

    // The menu command: Cancel after a new period and option.
    bool esito = true;
    ASSERT_TRUE(Esegui(
        finestra,
        kIdTotali,
        [&](QWidget *d) {
            dlgtest::Spunta(F<QCheckBox>(d, "visualizzaDataOraCheckBox"));
            Trimestre(d, QStringLiteral("2. Quarter"));
            Annulla(d);
        },
        &esito));
    EXPECT_FALSE(esito);
    EXPECT_EQ(DlgPrintPreview2::previewWindow(), nullptr);
    EXPECT_TRUE(Salvato() == prima);

    // A creator kept after a cancelled dialog builds the loaded period.
    std::unique_ptr<IParametriEditor> editor(finestra->PreferitiGetEditor(kIdTotali));
    // The cast gives a view of the object owned by editor, so creatore is valid as long as editor
    // is.
    auto *creatore = dynamic_cast<ReportIvaItaliaCreator *>(editor.get());
    ASSERT_NE(creatore, nullptr);
    EXPECT_EQ(creatore->GetTipoReport(), 1);
    EXPECT_EQ(creatore->GetNomeFile(), QStringLiteral("italia.ac2"));
    IPreferiti preferiti(cartella, kIdTotali, QString());
    ASSERT_TRUE(creatore->CaricaParametri(preferiti, kDefault));
    QString nome = kDefault;
    // The dialog is opened here by the creator itself and not by a window command, so the guide is
    // set up directly; Esegui could not keep the creator for the build that follows.
    korvel::GuidaModale guida({[&](QWidget *d) {
        Trimestre(d, QStringLiteral("2. Quarter"));
        Annulla(d);
    }});
    EXPECT_FALSE(creatore->ModificaParametriConNome(preferiti, nome, finestra));
    ASSERT_EQ(guida.Eseguiti(), 1);
    // The dialog showed the second quarter when it was cancelled, but the creator's record must
    // still hold the end of the first.
    EXPECT_EQ(creatore->Parametri().periodo.GetDataFine(), QStringLiteral("20240331"));
    EXPECT_FALSE(creatore->Parametri().visualizzaDataOra);
    Report::DocumentNode documento;
    styletest::FoglioRegistrato stili;
    ASSERT_TRUE(creatore->CreaReport(&documento, &stili, QSizeF(), QMarginsF()));
    // Three body rows belong to the first quarter. Had the cancelled period been used there would
    // be two, Bianchi and the total.
    EXPECT_EQ(Struttura(&documento).value(0), QStringLiteral("ELENCO CLIENTI (2+3)"));
}

// Builds of a creator straight from its record: the period filled from the
// document, empty kinds, the margins.
TEST_F(FinestraIvaItalia, list_builds_fill_the_period_keep_empty_kinds_and_raise_margins_on_request)
{
    KorDataWindow *finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    std::unique_ptr<IParametriEditor> editor(finestra->PreferitiGetEditor(kIdTotali));
    auto *creatore = dynamic_cast<ReportIvaItaliaCreator *>(editor.get());
    ASSERT_NE(creatore, nullptr);
    // A reference to the creator's own record: changes made through p take effect in the next
    // CreaReport, and what a build writes to the record can be seen here.
    ReportIvaItalia_Parametri &p = creatore->Parametri();
    ASSERT_FALSE(p.periodo.periodoSpecificato);
    {
        Report::DocumentNode documento;
        styletest::FoglioRegistrato stili;
        ASSERT_TRUE(creatore->CreaReport(&documento, &stili, QSizeF(), QMarginsF()));
        // The build does more than read the record: it fills in the missing period with the dates
        // of the accounting file and marks it as specified. Later builds with this creator use
        // that period until it is replaced.
        EXPECT_TRUE(p.periodo.periodoSpecificato);
        EXPECT_EQ(p.periodo.GetDataInizio(), QStringLiteral("20240101"));
        EXPECT_EQ(p.periodo.GetDataFine(), QStringLiteral("20241231"));
        // The whole year gives as many rows as the first quarter, since S4 is also a sale to
        // Bianchi and adds to a row that exists.
        EXPECT_EQ(Struttura(&documento).value(0), QStringLiteral("ELENCO CLIENTI (2+3)"));
    }
    // The second quarter has no purchases: the suppliers keep their headers.
    p.periodo.ImpostaPeriodo(QStringLiteral("20240401"), QStringLiteral("20240630"));
    {
        Report::DocumentNode documento;
        styletest::FoglioRegistrato stili;
        ASSERT_TRUE(creatore->CreaReport(&documento, &stili, QSizeF(), QMarginsF()));
        // S4 leaves Bianchi and the total for the customers. A list without entries gets no total
        // row either, but its table, its headers and the page break before it remain.
        EXPECT_EQ(Struttura(&documento),
                  (QStringList{QStringLiteral("ELENCO CLIENTI (2+2)"),
                               QStringLiteral("break"),
                               QStringLiteral("ELENCO FORNITORI (2+0)")}));
    }
    struct Margine
    {
        double sinistro;
        bool opzione;
        const char *atteso;
    };
    // 36 points of the printer are 12.7 mm.
    const Margine margini[] = {{10, false, "10mm"}, {10, true, "12.7mm"}, {20, true, "20mm"}};
    // The option takes the larger of the two margins: 10 mm is raised to the printer's 36 / 72 *
    // 25.4 = 12.7 mm, while 20 mm is already enough and stays. Without the option 10 mm is kept
    // although the printer asks for more.
    for (const Margine &m : margini) {
        p.ccMargini.SetSinistro(m.sinistro);
        p.ccMargini.SetOpzione11(m.opzione);
        Report::DocumentNode documento;
        // A new sheet for each build, so the @page rule read below comes from this pass and not
        // from an earlier one.
        styletest::FoglioRegistrato stili;
        ASSERT_TRUE(creatore->CreaReport(&documento, &stili, QSizeF(), QMarginsF(36, 0, 0, 0)));
        EXPECT_EQ(styletest::Valore(stili.Regola("@page"), "margin-left").trimmed(),
                  QString::fromLatin1(m.atteso))
            << m.sinistro << m.opzione;
        // The raised margin goes to the style sheet alone; the record must keep the user's value,
        // or a later save would store the printer's.
        EXPECT_EQ(p.ccMargini.GetSinistro(), m.sinistro);
    }
}

// A scripted run without dialogs answers Cancel and stores nothing.
TEST_F(FinestraIvaItalia, without_dialogs_every_command_is_cancelled)
{
    KorDataWindow *finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    // Removed after Apri, so the file and its window are set up as in the other tests and the
    // commands alone run without an answerer.
    IDialoghiConta::Set(nullptr);
    const QByteArray prima = Salvato();
    // The taxpayer data and the three reports behave alike: false as after Cancel, no preview and
    // no change to the file.
    for (const QString &id : {kIdDati, kIdRegistri, kIdTotali, kIdDettaglio})
        EXPECT_FALSE(finestra->PreferitiVisualizza(id, kDefault, 1)) << id.toStdString();
    EXPECT_EQ(DlgPrintPreview2::previewWindow(), nullptr);
    EXPECT_TRUE(Salvato() == prima);
}

} // namespace
