// The new-column and style dialogs, on the Transactions view of a saved
// double-entry document.
#include "ui/structure/dlgnuovocampo.h"

#include "base/document/idialoghitabelle.h"
#include "base/table/kdtabdati.h"
#include "system/cstringtesto.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korvelplugins/widgettestsupport.h"
#include "tests/ui/structure/strutturatestsupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using strutturatest::Figlio;

// DlgNuovoCampo is built directly and opened with show(), which does not block, so those tests
// press its buttons in line. The style picker is reached through IDialoghiTabelle, where the call
// blocks and a guide has to act for the user.
struct NuovoCampoTest : ::testing::Test
{
    widgettest::DocumentoWidget doc;
    dlgtest::Risponditori risponditori;

    Vista VistaMovimenti() const { return doc.movimenti->GetListaViste().GetVista(); }
};

// Sends real key events, which emit textEdited as typing does, unlike setText. editingFinished is
// emitted by hand because the focus does not leave the field.
void Scrivi(QLineEdit *campo, const QString &testo)
{
    campo->setFocus();
    campo->clear();
    QTest::keyClicks(campo, testo);
    emit campo->editingFinished();
}

TEST_F(NuovoCampoTest, TheChosenTypeSetsWidthAlignmentAndDecimals)
{
    ASSERT_TRUE(doc.IsValido());
    struct Caso
    {
        const char *nome;
        int tipoIniziale;
        int larghezzaIniziale;
        const char *chiave; // nullptr: leave the combo as the dialog shows it
        int tipo;
        int larghezza;
        int allineamento;
        // 0 means not compared: the types without decimals skip that check.
        int decimali;
    };
    // Amount, for instance, starts as Text with width 400 and alignment 0 and must end with width
    // 250, alignment 1 and 2 decimals. The last two cases start at 333, a width no other case
    // produces, to show that the proposed width is kept.
    const Caso casi[] = {
        {"Amount", TipoDefCampo::TESTO, 400, "2", TipoDefCampo::IMPORTO, 250, 1, 2},
        {"Number", TipoDefCampo::TESTO, 400, "1", TipoDefCampo::NUMERO, 250, 1, 2},
        {"Date", TipoDefCampo::TESTO, 400, "3", TipoDefCampo::DATA, 200, 0, 0},
        {"True/False", TipoDefCampo::TESTO, 400, "5", TipoDefCampo::VEROFALSO, 100, 0, 0},
        {"Mime keeps the proposed width", TipoDefCampo::TESTO, 333, "24", TipoDefCampo::MIME, 333, 0, 0},
        {"Html shows no type, becomes Text", TipoDefCampo::HTML, 333, nullptr, TipoDefCampo::TESTO, 333, 0, 0},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        TipoColonna colonna(QStringLiteral("NewColumn"), 4096, TipoDefCampo(caso.tipoIniziale), caso.larghezzaIniziale);
        // Starting from 0 shows that an alignment of 1 was set by the dialog.
        colonna.SetAllineamento(0);
        DlgNuovoCampo dialogo(colonna, VistaMovimenti());
        dialogo.show();
        auto *tipi = Figlio<QComboBox>(&dialogo, "dataTypeComboBox");
        ASSERT_NE(tipi, nullptr);
        if (caso.tipoIniziale == TipoDefCampo::HTML) {
            // Index -1 is a combo without a selection. OK is pressed with the combo in that state,
            // and the column must still come out as Text.
            EXPECT_EQ(tipi->currentIndex(), -1);
        } else {
            EXPECT_EQ(tipi->currentText(), QStringLiteral("Text"));
        }
        // chiave is tested just for null. The entry is looked up by the first word of nome, so
        // "Mime keeps the proposed width" selects "Mime"; a case name must therefore begin with
        // the label in the combo.
        if (caso.chiave) {
            const int riga = tipi->findText(QString::fromUtf8(caso.nome).section(' ', 0, 0));
            ASSERT_GE(riga, 0);
            tipi->setCurrentIndex(riga);
        }
        strutturatest::Premi(&dialogo, QStringLiteral("OK"));
        // The column is read only after this check, since the dialog writes it when OK is
        // accepted.
        ASSERT_EQ(dialogo.result(), QDialog::Accepted);
        EXPECT_EQ(colonna.GetTipoCampo(), caso.tipo);
        EXPECT_EQ(colonna.GetLarghezza(), caso.larghezza);
        EXPECT_EQ(colonna.GetAllineamento(), caso.allineamento);
        if (caso.decimali) {
            EXPECT_EQ(colonna.GetDefCampo().arrotondamento.GetDecimals(), caso.decimali);
        }
    }
}

TEST_F(NuovoCampoTest, ATakenNameOrXmlNameKeepsTheDialogOpenAndTheColumn)
{
    ASSERT_TRUE(doc.IsValido());
    const Vista vista = VistaMovimenti();
    // An existing column supplies the taken names, so the cases clash with the view whatever its
    // columns are called.
    const TipoColonna esistente = vista.GetColonnaByNcd(1012);
    ASSERT_TRUE(esistente.IsValid());
    struct Caso
    {
        QString nome;
        QString nomeXml;
        QString messaggio;
    };
    // Each case has one fault, so the message tells which check refused it. The first differs from
    // the existing name just in case, which must still count as taken.
    const Caso casi[] = {
        {esistente.GetNomeCampo().toUpper(), QStringLiteral("Fresh"), QStringLiteral("Name is empty or already exists")},
        {QString(), QStringLiteral("Fresh"), QStringLiteral("Name is empty or already exists")},
        {QStringLiteral("Fresh"), esistente.GetNomeCampoXML(), QStringLiteral("Name Xml is empty or already exists")},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome.toStdString() + "/" + caso.nomeXml.toStdString());
        const int messaggiPrima = doc.Messaggi().size();
        TipoColonna colonna(QStringLiteral("NewColumn"), 4096, TipoDefCampo(TipoDefCampo::TESTO));
        const TipoColonna prima = colonna;
        DlgNuovoCampo dialogo(colonna, vista);
        dialogo.show();
        Figlio<QLineEdit>(&dialogo, "nameLineEdit")->setText(caso.nome);
        Figlio<QLineEdit>(&dialogo, "xmlNameLineEdit")->setText(caso.nomeXml);
        // Changes the type as well, so that the comparison with prima would also notice a type
        // written before the names were checked.
        Figlio<QComboBox>(&dialogo, "dataTypeComboBox")->setCurrentIndex(2);
        strutturatest::Premi(&dialogo, QStringLiteral("OK"));
        EXPECT_TRUE(dialogo.isVisible());
        EXPECT_NE(dialogo.result(), QDialog::Accepted);
        EXPECT_TRUE(colonna == prima);
        const QStringList messaggi = doc.Messaggi();
        // Exactly one new message: the refusal must not be repeated, nor both fields reported.
        ASSERT_EQ(messaggi.size(), messaggiPrima + 1);
        EXPECT_EQ(messaggi.last(), caso.messaggio);
    }
}

TEST_F(NuovoCampoTest, LeavingTheNameFillsTheXmlNameTheFirstTimeOnly)
{
    ASSERT_TRUE(doc.IsValido());
    TipoColonna colonna(QStringLiteral("NewColumn"), 4096, TipoDefCampo(TipoDefCampo::TESTO));
    DlgNuovoCampo dialogo(colonna, VistaMovimenti());
    dialogo.show();
    EXPECT_EQ(dialogo.windowTitle(),
              QStringLiteral("New column [%1]").arg(VistaMovimenti().GetNomeVista()));
    auto *nome = Figlio<QLineEdit>(&dialogo, "nameLineEdit");
    auto *xml = Figlio<QLineEdit>(&dialogo, "xmlNameLineEdit");
    // The proposed name is selected when the dialog opens, so a user's first key replaces it.
    EXPECT_EQ(nome->selectedText(), QStringLiteral("NewColumn"));
    Scrivi(nome, QStringLiteral("Net price"));
    EXPECT_EQ(xml->text(), QStringLiteral("Net price"));
    // The XML name is already filled, so a second change of the name must leave it as it is. The
    // two names differ from here on, which lets the checks below tell them apart.
    Scrivi(nome, QStringLiteral("Gross"));
    EXPECT_EQ(xml->text(), QStringLiteral("Net price"));
    strutturatest::Premi(&dialogo, QStringLiteral("OK"));
    ASSERT_EQ(dialogo.result(), QDialog::Accepted);
    // Names in identifier form, header and description as typed.
    EXPECT_EQ(colonna.GetNomeCampo(), CStringTesto::GetValidIdName(QStringLiteral("Gross")));
    EXPECT_EQ(colonna.GetNomeCampoXML(), CStringTesto::GetValidIdName(QStringLiteral("Net price")));
    EXPECT_EQ(colonna.GetIntestazione1(), QStringLiteral("Gross"));
    EXPECT_EQ(colonna.GetDescrizione(), QStringLiteral("Gross"));
}

TEST_F(NuovoCampoTest, StylePickerThroughItsEntry)
{
    ASSERT_TRUE(doc.IsValido());
    struct Caso
    {
        int stile;
        QString corrente; // empty: no current entry is shown
        int risposta;
    };
    // The last case has a code that matches no entry: nothing is selected, and OK then answers 0,
    // the default style.
    const Caso casi[] = {
        {1124, QStringLiteral("10 points bold"), 1124},
        {3212, QStringLiteral("14 points bold italic"), 3212},
        {0, QStringLiteral("Default style"), 0},
        {5, QString(), 0},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.stile);
        QString corrente;
        int voci = 0;
        // Created before the call below, which blocks until this step has pressed OK. The locals
        // are filled in while the list exists.
        dlgtest::GuidaDifferita guida({[&](QWidget *modale) {
            auto *lista = Figlio<QListWidget>(modale, "styleList");
            voci = lista->count();
            corrente = lista->selectedItems().isEmpty() ? QString()
                                                        : lista->selectedItems().first()->text();
            strutturatest::Premi(modale, QStringLiteral("OK"));
        }});
        // Passed by reference: it gives the initial selection and receives the answer, so each
        // case works on a copy.
        int stile = caso.stile;
        EXPECT_TRUE(IDialoghiTabelle::Get()->StileRiga(stile, QString(), nullptr));
        EXPECT_EQ(voci, 17);
        EXPECT_EQ(corrente, caso.corrente);
        EXPECT_EQ(stile, caso.risposta);
    }

    // A double click takes the entry; Cancel leaves the caller's code.
    dlgtest::GuidaDifferita guida({[&](QWidget *modale) {
                                       auto *lista = Figlio<QListWidget>(modale, "styleList");
                                       QListWidgetItem *voce =
                                           lista->findItems(QStringLiteral("12 points bold"), Qt::MatchExactly).value(0);
                                       ASSERT_NE(voce, nullptr);
                                       lista->setCurrentItem(voce);
                                       // The signal is sent without a mouse position, and OK is
                                       // not pressed: the double click alone has to accept the
                                       // dialog. The second step of the guide serves the second
                                       // call and cancels it.
                                       emit lista->itemDoubleClicked(voce);
                                   },
                                   korvel::GuidaModale::Rifiuta()});
    int stile = 0;
    EXPECT_TRUE(IDialoghiTabelle::Get()->StileRiga(stile, QString(), nullptr));
    EXPECT_EQ(stile, 1144);
    // Starts from 1144, left by the call before, so a cancelled dialog that reset the code to 0
    // would be noticed.
    EXPECT_FALSE(IDialoghiTabelle::Get()->StileRiga(stile, QString(), nullptr));
    EXPECT_EQ(stile, 1144);
}

TEST_F(NuovoCampoTest, StyleEntriesAreDrawnInTheirFontAtTheZoom)
{
    ASSERT_TRUE(doc.IsValido());
    // Set before the dialog is built, so that the entries are created with this zoom.
    doc.impostazioni.Zoom = 150;
    DlgStileRiga dialogo(0);
    auto *lista = Figlio<QListWidget>(&dialogo, "styleList");
    // The exact match keeps "14 points" from also finding "14 points bold". The text must be an
    // existing entry, because its font is read at once.
    const auto font = [lista](const char *testo) {
        return lista->findItems(QLatin1String(testo), Qt::MatchExactly).value(0)->font();
    };
    // At 150 percent 14 points become 21 and 8 become 12; the default style gives 15, that is 10
    // points before the zoom.
    EXPECT_EQ(font("14 points").pointSize(), 21);
    EXPECT_EQ(font("Default style").pointSize(), 15);
    EXPECT_EQ(font("8 points bold italic").pointSize(), 12);
    EXPECT_TRUE(font("8 points bold italic").bold());
    EXPECT_TRUE(font("8 points bold italic").italic());
    EXPECT_FALSE(font("14 points").bold());
}

} // namespace
