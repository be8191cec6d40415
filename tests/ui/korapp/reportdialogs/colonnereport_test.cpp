// The report column dialogs over a double-entry file saved with the file
// writer: the column list with its properties dialog (headers and colours),
// the layout page and the column choice pages, driven by clicks and keys.
#include "base/document/korcartella.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/listacolonnereport.h"
#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korapp/reportdialogs/aggiuntacolonne.h"
#include "tests/ui/korapp/reportpages/paginereport.h"
#include "ui/korapp/reportdialogs/dlgdoppiabasestampacolonnelista.h"
#include "ui/korapp/reportdialogs/dlgdoppiabasestampacolonneprop.h"
#include "ui/korapp/accounting/idialoghiconta.h"
#include "ui/korapp/reportdialogs/tablayout.h"
#include "ui/korapp/reportpages/dlgdoppiabasestampacolonne.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

using korvel::GuidaModale;
using Passo = korvel::GuidaModale::Passo;

// Default group of Colonna() and Elenco(). The order checks also cut the literal text "BALANCE:"
// out of the ids, so a new value here must be changed there as well.
const QString kBilancio = QStringLiteral("BALANCE");
const QString kNote = QStringLiteral("NOTES");

// Every field of a column, the in-memory ones too, as one text per field.
QStringList Campi(const ColonnaReport &c)
{
    // Numbers and flags become text so that two columns compare as plain lists and a failure shows
    // the differing position. A field left out of this list could be lost by a dialog without the
    // comparison noticing.
    return {c.idColonna,
            c.grColonna,
            c.gr2Colonna,
            QString::number(c.idSerie),
            QString::number(c.ncd),
            QString::number(c.ncdIncrPeriodo),
            QString::number(c.visibile),
            QString::number(c.visualizzaTestoPeriodo),
            QString::number(c.stampaSoloTotale),
            c.nomeColonna,
            c.intestazione1,
            c.intestazione2,
            c.intestazione3,
            c.intestazionePeriodo,
            c.intestazioneExtra0,
            c.intestazioneExtra1,
            c.intestazioneExtra2,
            c.coloreTesto,
            c.coloreSfondo,
            c.listaClassi.join(QLatin1Char(' '))};
}

// Gives the order of the whole list across the groups, one entry per column, for example
// "BALANCE:ACTUAL".
QStringList Ids(const ListaColonneReport &lista)
{
    QStringList ids;
    for (const ColonnaReport &c : lista.listaColonne)
        ids << c.grColonna + QLatin1Char(':') + c.idColonna;
    return ids;
}

// A disabled button swallows a click without a sign, so its state is checked first. The ASSERT
// lines leave only this helper: the calling test goes on and must notice the missing effect
// itself.
void Clic(QAbstractButton *pulsante)
{
    ASSERT_NE(pulsante, nullptr);
    ASSERT_TRUE(pulsante->isEnabled()) << pulsante->text().toStdString();
    QTest::mouseClick(pulsante, Qt::LeftButton);
}

// The colour dialog: picks the colour and presses OK, or presses Cancel.
Passo Colore(const QColor &colore)
{
    // The colour is captured by value because the step runs later, when the argument of Colore()
    // is gone.
    return [colore](QWidget *modale) {
        auto *dialogo = qobject_cast<QColorDialog *>(modale);
        ASSERT_NE(dialogo, nullptr);
        auto *pulsanti = dialogo->findChild<QDialogButtonBox *>();
        // An invalid QColor() is the agreed sign for Cancel, which lets one table of cases
        // describe both ways out.
        if (!colore.isValid()) {
            pulsanti->button(QDialogButtonBox::Cancel)->click();
            return;
        }
        // The current colour has to be set before OK, since accepting the dialog returns the
        // colour that is current at that moment.
        dialogo->setCurrentColor(colore);
        pulsanti->button(QDialogButtonBox::Ok)->click();
    };
}

// Shared ground for all the tests below. The usual order is Lista() to fill the columns, Elenco()
// to open the list dialog on them, gestures on the table and buttons, then Ok() and a look at what
// is left in lista. Pulsante(), ClicCella(), Cella() and Nomi() work on the open dialog, so they
// need Elenco() first.
class ColonneReport : public paginetest::DocumentoPagine
{
protected:
    void SetUp() override
    {
        conta = Apri(QStringLiteral("colonne.ac2"), false);
        // A fatal failure in SetUp() makes the framework skip the test body, so the tests use
        // conta without checking it again.
        ASSERT_NE(conta, nullptr);
        parametri = std::make_unique<ReportBilancioPerGruppi_Parametri>(conta, 24000);
    }

    ColonnaReport Colonna(const char *id, const QString &gruppo = kBilancio, bool visibile = true)
    {
        // Expected names are taken from the nomeColonna of a column built here, which keeps the
        // tests free of the wording of the predefined columns.
        return ColonnaReport::CreaColonnaPredefinita(
            QLatin1String(id), gruppo, conta->GetCartella()->GetLangModule(), visibile);
    }

    void Lista(const QList<ColonnaReport> &colonne) { lista.listaColonne = colonne; }

    // The list dialog of the group, shown as after "Advanced...".
    DlgDoppiabaseStampaColonneLista *Elenco(const QString &gruppo = kBilancio)
    {
        // The dialog gets the address of lista, so the result is read from there after Ok(). A
        // second call destroys the earlier dialog, and tabella is then looked up again because the
        // old pointer died with it.
        elenco = std::make_unique<DlgDoppiabaseStampaColonneLista>(conta, &lista, gruppo);
        elenco->show();
        tabella = elenco->findChild<QTableView *>(QStringLiteral("tableViewColumns"));
        return elenco.get();
    }
    QPushButton *Pulsante(const char *nome)
    {
        // An unknown name gives null. Clic() reports that, but a direct call on the result would
        // crash.
        return elenco->findChild<QPushButton *>(QLatin1String(nome));
    }
    void Ok() { elenco->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click(); }
    void ClicCella(int riga, int colonna)
    {
        const QModelIndex indice = tabella->model()->index(riga, colonna);
        // The click goes to the viewport because visualRect() answers in viewport coordinates and
        // the cells receive their mouse events there.
        QTest::mouseClick(
            tabella->viewport(), Qt::LeftButton, {}, tabella->visualRect(indice).center());
    }
    QString Cella(int riga, int colonna)
    {
        // Reads the display text. An index outside the table gives an empty string and not an
        // error.
        return tabella->model()->index(riga, colonna).data().toString();
    }
    QStringList Nomi()
    {
        QStringList nomi;
        for (int i = 0; i < tabella->model()->rowCount(); ++i)
            nomi << Cella(i, 0);
        return nomi;
    }

    dlgtest::Risponditori risponditori;
    ContBase *conta = nullptr;
    std::unique_ptr<ReportBilancioPerGruppi_Parametri> parametri;
    ListaColonneReport lista;
    // Declared after conta, parametri and lista, so it is destroyed before them and the dialog
    // never outlives the list it points to.
    std::unique_ptr<DlgDoppiabaseStampaColonneLista> elenco;
    // Owned by the dialog in elenco; valid only while that dialog lives.
    QTableView *tabella = nullptr;
};

// Colours page: what each gesture leaves in the column, accepted or cancelled.
struct ColoreCase
{
    // Printed with a failed comparison to tell which case it was.
    const char *nome;
    const char *sfondo;   // stored before
    const char *pulsante; // on the page
    QColor scelto;        // in the colour dialog; invalid cancels it
    bool accetta;         // the properties dialog
    // The background colour left in the column once the properties dialog has closed.
    const char *atteso;
};

class ColoriPagina : public ColonneReport, public ::testing::WithParamInterface<ColoreCase>
{};

// The page writes into the column it was given as soon as a colour is chosen, and Cancel does not
// take it back: in the first case the column starts empty, red is picked, the dialog is cancelled
// and "#ff0000" stays. A caller that wants Cancel to undo must hand over a copy, as the result of
// CancelledPropertiesLeaveTheRow requires.
TEST_P(ColoriPagina, ColourIsWrittenAtOnce)
{
    const ColoreCase &c = GetParam();
    ColonnaReport colonna = Colonna("ACTUAL");
    colonna.coloreSfondo = QLatin1String(c.sfondo);
    // The second argument selects the colours tab when true; the header tests pass false.
    DlgDoppiabaseStampaColonneProp dialogo(&colonna, true, nullptr);
    dialogo.show();
    ASSERT_EQ(dialogo.GetTabWidget()->currentIndex(), 1);
    GuidaModale guida;
    // Only this button opens a colour dialog. A step queued for a reset button would never run and
    // would fail the Rimasti() check. The step is queued before the click, because the dialog has
    // to be answered while the click is still being handled.
    if (qstrcmp(c.pulsante, "backgroundColorPushButton") == 0)
        guida.Aggiungi(Colore(c.scelto));
    Clic(dialogo.findChild<QPushButton *>(QLatin1String(c.pulsante)));
    EXPECT_EQ(guida.Rimasti(), 0);
    EXPECT_EQ(guida.Inattesi(), 0);
    dialogo.GetButtonBox()
        ->button(c.accetta ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
        ->click();
    EXPECT_EQ(colonna.coloreSfondo, QLatin1String(c.atteso)) << c.nome;
    // No case picks a text colour, so the field must still be empty, also after its own reset
    // button is pressed.
    EXPECT_TRUE(colonna.coloreTesto.isEmpty());
}

// The last case resets the text colour while the background is "red": the background stays as the
// stored name and is not rewritten as "#ff0000" on OK.
const ColoreCase kColori[] = {
    {"red chosen, then Cancel", "", "backgroundColorPushButton", QColor(Qt::red), false, "#ff0000"},
    {"colour dialog cancelled", "#00ff00", "backgroundColorPushButton", QColor(), true, "#00ff00"},
    {"default colour", "#00ff00", "backgroundColorResetPushButton", QColor(), true, ""},
    {"a colour name is kept", "red", "textColorResetPushButton", QColor(), true, "red"},
};
INSTANTIATE_TEST_SUITE_P(Casi, ColoriPagina, ::testing::ValuesIn(kColori));

TEST_F(ColonneReport, StoredColourNameShowsInItsSwatch)
{
    ColonnaReport colonna = Colonna("ACTUAL");
    colonna.coloreSfondo = QStringLiteral("red");
    DlgDoppiabaseStampaColonneProp dialogo(&colonna, true, nullptr);
    dialogo.show();
    auto *campione = dialogo.findChild<QLabel *>(QStringLiteral("backgroundColorLabel2"));
    // The label must carry no text, which could otherwise cover the pixel examined in its centre.
    EXPECT_TRUE(campione->text().isEmpty());
    const QImage immagine = campione->grab().toImage();
    // The centre is worked out from the image size and not from the label size, so it holds on
    // scaled screens too, where the image has more pixels than the label has units.
    EXPECT_EQ(immagine.pixelColor(immagine.width() / 2, immagine.height() / 2), QColor(Qt::red));
}

// Headers page: the four ways a header row is shown and read back.
TEST_F(ColonneReport, HeaderRowsKeepKeywordsAndTypedTexts)
{
    // Each row starts from a different kind of content: the column name keyword, the period
    // keyword and a free text.
    ColonnaReport colonna = Colonna("ACTUAL");
    colonna.intestazione1 = ColonnaReport::IntestazioneNomeColonna();
    colonna.intestazione2 = ColonnaReport::IntestazionePeriodo();
    colonna.intestazione3 = QStringLiteral("Old");
    DlgDoppiabaseStampaColonneProp dialogo(&colonna, false, nullptr);
    dialogo.show();
    auto *combo1 = dialogo.findChild<QComboBox *>(QStringLiteral("header1ComboBox"));
    auto *edit1 = dialogo.findChild<QLineEdit *>(QStringLiteral("header1LineEdit"));
    auto *combo2 = dialogo.findChild<QComboBox *>(QStringLiteral("header2ComboBox"));
    auto *edit2 = dialogo.findChild<QLineEdit *>(QStringLiteral("header2LineEdit"));
    auto *edit3 = dialogo.findChild<QLineEdit *>(QStringLiteral("header3LineEdit"));
    EXPECT_EQ(combo1->currentText(), QStringLiteral("Column Name [") + colonna.nomeColonna + "]");
    // isHidden() tells whether the edit itself was hidden, whatever the state of its parents,
    // which isVisible() would mix in.
    EXPECT_TRUE(edit1->isHidden());
    EXPECT_EQ(combo2->currentText(), QStringLiteral("Period"));
    EXPECT_FALSE(edit3->isHidden());

    // "Text" in the period row: an empty edit to type in; row 3's text survives.
    paginetest::Digita(edit3, QStringLiteral("Typed"));
    paginetest::Scegli(combo2, QStringLiteral("Text"));
    EXPECT_FALSE(edit2->isHidden());
    EXPECT_TRUE(edit2->text().isEmpty());
    paginetest::Scegli(combo1, QStringLiteral("None"));
    // The column was loaded with "Old" in this row. A choice in another row must not fill the edit
    // again from the stored text.
    EXPECT_EQ(edit3->text(), QStringLiteral("Typed"));
    dialogo.GetButtonBox()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(colonna.intestazione1, ColonnaReport::IntestazioneNessuna());
    // The row was switched to "Text" and nothing was typed, so it reads back empty and the period
    // keyword is gone.
    EXPECT_EQ(colonna.intestazione2, QString());
    EXPECT_EQ(colonna.intestazione3, QStringLiteral("Typed"));
    // No header row shows the period any more, so the flag is off after OK. The next test has the
    // opposite case.
    EXPECT_FALSE(colonna.visualizzaTestoPeriodo);
}

TEST_F(ColonneReport, TextColumnOffersNoPeriodButKeepsAStoredOne)
{
    ColonnaReport colonna = Colonna("TEXT_COLUMN::Notes");
    colonna.intestazione1 = ColonnaReport::IntestazionePeriodo();
    // Set to false on purpose: the true expected at the end can then only come from OK, which
    // finds the period keyword in the first header.
    colonna.visualizzaTestoPeriodo = false;
    DlgDoppiabaseStampaColonneProp dialogo(&colonna, false, nullptr);
    dialogo.show();
    auto *combo = dialogo.findChild<QComboBox *>(QStringLiteral("header1ComboBox"));
    QStringList voci;
    for (int i = 0; i < combo->count(); ++i)
        voci << combo->itemText(i);
    // Comparing the whole list proves both the order of the entries and the absence of "Period".
    EXPECT_EQ(voci,
              QStringList({QStringLiteral("None"),
                           QStringLiteral("Column Name [") + colonna.nomeColonna + "]",
                           QStringLiteral("Text")}));
    // The stored period keyword has no entry to select, so "None" is shown. OK must not take that
    // for a choice of the user, or opening and accepting the dialog would erase the header.
    EXPECT_EQ(combo->currentText(), QStringLiteral("None"));
    EXPECT_TRUE(dialogo.findChild<QLineEdit *>(QStringLiteral("header1LineEdit"))->isHidden());
    dialogo.GetButtonBox()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(colonna.intestazione1, ColonnaReport::IntestazionePeriodo());
    EXPECT_TRUE(colonna.visualizzaTestoPeriodo);
}

// Column list: the rows as shown.
TEST_F(ColonneReport, ListShowsPrefixesJoinedHeadersAndColours)
{
    ColonnaReport attuale = Colonna("ACTUAL");
    attuale.intestazione1 = ColonnaReport::IntestazioneNessuna();
    attuale.intestazione2.clear();
    attuale.intestazione3 = QStringLiteral("T");
    attuale.stampaSoloTotale = true;
    attuale.coloreSfondo = QStringLiteral("red");
    ColonnaReport conto = Colonna("VIRTUAL_ACCOUNT");
    conto.coloreTesto = QStringLiteral("#0000ff");
    // Four columns go in, but the last belongs to the notes group and must not show up, which
    // leaves three rows.
    Lista({conto, attuale, Colonna("BUDGET"), Colonna("VIRTUAL_DESCRIPTION", kNote)});
    Elenco();
    // The account column takes no letter, so the second row is [A] and not [B].
    EXPECT_EQ(Nomi(),
              QStringList({conto.nomeColonna,
                           QStringLiteral("[A] ") + attuale.nomeColonna,
                           QStringLiteral("[B] ") + Colonna("BUDGET").nomeColonna}));
    // The first header is "none" and the second is empty, so both are skipped. What remains is "T"
    // and the mark for total only, joined by a comma.
    EXPECT_EQ(Cella(1, 1), QStringLiteral("T, <total>"));
    EXPECT_EQ(Cella(0, 2), QStringLiteral("#0000ff"));

    // The colours as the user sees them: the red background of row 1.
    elenco->resize(900, 400);
    // The cell must be inside the visible area, since only what the viewport paints ends up in the
    // image.
    tabella->scrollTo(tabella->model()->index(1, 2));
    const QImage immagine = tabella->viewport()->grab().toImage();
    const QRect cella = tabella->visualRect(tabella->model()->index(1, 2));
    // Stops here if the cell was not painted; reading a pixel outside the image would give no
    // usable colour.
    ASSERT_TRUE(immagine.rect().contains(cella.topLeft() + QPoint(2, 2)));
    // Two pixels in from the corner keeps clear of the grid line and of the cell's text.
    EXPECT_EQ(immagine.pixelColor(cella.left() + 2, cella.top() + 2), QColor(Qt::red));
    const QRect senza = tabella->visualRect(tabella->model()->index(2, 2));
    // Counter-check on a row without a background colour: the red comes from the column and not
    // from the way the table is painted.
    EXPECT_NE(immagine.pixelColor(senza.left() + 2, senza.top() + 2), QColor(Qt::red));
    EXPECT_TRUE(immagine.save(amb.Percorso(QStringLiteral("elenco.png"))));
}

TEST_F(ColonneReport, OkWithoutChangeKeepsEveryFieldAndMovesTheGroupLast)
{
    // The fields get values of their own, including those the list dialog does not show, so that a
    // field dropped on the way through the table makes the comparison fail.
    ColonnaReport attuale = Colonna("ACTUAL");
    attuale.idSerie = 3;
    attuale.ncd = 12;
    attuale.ncdIncrPeriodo = 2;
    attuale.intestazione1 = QStringLiteral("Own");
    attuale.intestazionePeriodo = QStringLiteral("Q1 2024");
    attuale.intestazioneExtra0 = QStringLiteral("Seg 0");
    attuale.intestazioneExtra1 = QStringLiteral("Seg 1");
    attuale.intestazioneExtra2 = QStringLiteral("Seg 2");
    attuale.listaClassi = QStringList({QStringLiteral("own"), QStringLiteral("classes")});
    attuale.coloreTesto = QStringLiteral("#123456");
    attuale.coloreSfondo = QStringLiteral("red");
    ColonnaReport nascosta = Colonna("ACTUAL_PREVYEAR", kBilancio, false);
    // A text that is no colour must come back unchanged, unlike a valid name, which is rewritten.
    nascosta.coloreTesto = QStringLiteral("no such colour");
    const ColonnaReport nota = Colonna("VIRTUAL_DESCRIPTION", kNote);
    Lista({attuale, nota, nascosta});
    Elenco();
    Ok();
    // OK takes the columns of the shown group out and puts them back at the end in table order.
    // ACTUAL, note, ACTUAL_PREVYEAR thus becomes note, ACTUAL, ACTUAL_PREVYEAR. It is an ASSERT
    // because the lines below index three entries.
    ASSERT_EQ(
        Ids(lista),
        QStringList({"NOTES:VIRTUAL_DESCRIPTION", "BALANCE:ACTUAL", "BALANCE:ACTUAL_PREVYEAR"}));
    // The one accepted difference: the list dialog stores a known colour name in its "#rrggbb"
    // form.
    attuale.coloreSfondo = QStringLiteral("#ff0000");
    EXPECT_EQ(Campi(lista.listaColonne.at(1)), Campi(attuale));
    EXPECT_EQ(Campi(lista.listaColonne.at(2)), Campi(nascosta));
    EXPECT_EQ(Campi(lista.listaColonne.at(0)), Campi(nota));
}

TEST_F(ColonneReport, EmptyGroupDisablesTheRowButtons)
{
    // Both columns are in the balance group, so the dialog opened on the notes group has no rows.
    Lista({Colonna("ACTUAL"), Colonna("VIRTUAL_ACCOUNT")});
    const QStringList prima = Ids(lista);
    Elenco(kNote);
    EXPECT_EQ(tabella->model()->rowCount(), 0);
    for (const char *nome : {"pushButtonEditColumn", "pushButtonUp", "pushButtonDown"})
        EXPECT_FALSE(Pulsante(nome)->isEnabled()) << nome;
    for (const char *nome : {"pushButtonAddColumn", "pushButtonRemoveColumn"})
        EXPECT_TRUE(Pulsante(nome)->isEnabled()) << nome;
    Ok();
    // Accepting an empty table must leave the columns of the other groups alone, in number and
    // order.
    EXPECT_EQ(Ids(lista), prima);
}

// Moving rows: the buttons at both ends, and a dragged row header.
struct SpostaCase
{
    const char *nome;
    // Row clicked before the button is pressed, counted from 0.
    int riga;
    const char *pulsante;
    int volte;
    // Row that must be current after the last press.
    int corrente;
    // Order of the columns after OK, without the group prefix.
    const char *ordine;
};

class SpostaRighe : public ColonneReport, public ::testing::WithParamInterface<SpostaCase>
{};

// The current row travels with the moved column, so repeated presses keep moving the same one. In
// "down twice" VIRTUAL_ACCOUNT goes from row 0 to 1 and then to 2, and row 2 is current. At the
// two ends a press changes neither the order nor the current row.
TEST_P(SpostaRighe, ButtonsMoveTheCurrentRow)
{
    const SpostaCase &c = GetParam();
    Lista({Colonna("VIRTUAL_ACCOUNT"),
           Colonna("ACTUAL"),
           Colonna("ACTUAL_OPENING"),
           Colonna("BUDGET")});
    Elenco();
    // The buttons act on the current row, which this click sets.
    ClicCella(c.riga, 0);
    for (int i = 0; i < c.volte; ++i)
        Clic(Pulsante(c.pulsante));
    EXPECT_EQ(tabella->currentIndex().row(), c.corrente) << c.nome;
    Ok();
    EXPECT_EQ(Ids(lista).join(QLatin1Char(' ')).remove(QStringLiteral("BALANCE:")),
              QLatin1String(c.ordine))
        << c.nome;
}

const SpostaCase kSposta[] = {
    {"up on the first row",
     0,
     "pushButtonUp",
     1,
     0,
     "VIRTUAL_ACCOUNT ACTUAL ACTUAL_OPENING BUDGET"},
    {"down on the last row",
     3,
     "pushButtonDown",
     1,
     3,
     "VIRTUAL_ACCOUNT ACTUAL ACTUAL_OPENING BUDGET"},
    {"down twice", 0, "pushButtonDown", 2, 2, "ACTUAL ACTUAL_OPENING VIRTUAL_ACCOUNT BUDGET"},
    {"up once", 2, "pushButtonUp", 1, 1, "VIRTUAL_ACCOUNT ACTUAL_OPENING ACTUAL BUDGET"},
};
INSTANTIATE_TEST_SUITE_P(Casi, SpostaRighe, ::testing::ValuesIn(kSposta));

TEST_F(ColonneReport, DraggedRowHeaderGivesTheButtonsOrder)
{
    Lista({Colonna("VIRTUAL_ACCOUNT"),
           Colonna("ACTUAL"),
           Colonna("ACTUAL_OPENING"),
           Colonna("BUDGET")});
    Elenco();
    // Moves the header section from position 0 to 2 as a finished drag does, without having to
    // imitate the mouse movements.
    tabella->verticalHeader()->moveSection(0, 2);
    EXPECT_EQ(tabella->currentIndex().row(), 2);
    // The table is rebuilt in the new order with a plain row header.
    EXPECT_EQ(tabella->verticalHeader()->visualIndex(0), 0);
    // Read through the model, so this shows that the rows themselves were reordered and not just
    // their display.
    EXPECT_EQ(Cella(2, 0), Colonna("VIRTUAL_ACCOUNT").nomeColonna);
    Ok();
    EXPECT_EQ(Ids(lista).join(QLatin1Char(' ')).remove(QStringLiteral("BALANCE:")),
              QStringLiteral("ACTUAL ACTUAL_OPENING VIRTUAL_ACCOUNT BUDGET"));
}

TEST_F(ColonneReport, PropertiesOpenOnTheTabOfTheCell)
{
    Lista({Colonna("VIRTUAL_ACCOUNT"), Colonna("ACTUAL")});
    const QString nome = Colonna("ACTUAL").nomeColonna;
    Elenco();
    // No tab has index -1, so a step that never ran cannot pass for one that found the right tab.
    int tab = -1;
    QString titolo;
    GuidaModale guida;
    // A double click on row 1's colour cell; the background made red.
    guida.Aggiungi([&](QWidget *modale) {
        auto *dialogo = qobject_cast<DlgDoppiabaseStampaColonneProp *>(modale);
        ASSERT_NE(dialogo, nullptr);
        tab = dialogo->GetTabWidget()->currentIndex();
        titolo = dialogo->windowTitle();
        // This click opens the colour dialog while the present step is still running. Its answer
        // is the next step in the queue, so both must be added before the double click below.
        Clic(dialogo->findChild<QPushButton *>(QStringLiteral("backgroundColorPushButton")));
        dialogo->GetButtonBox()->button(QDialogButtonBox::Ok)->click();
    });
    guida.Aggiungi(Colore(Qt::red));
    const QRect cella = tabella->visualRect(tabella->model()->index(1, 2));
    // Makes the cell current before the double click. Its column decides the tab: the colour cell
    // in column 2 opens tab 1, the name cell further down opens tab 0.
    QTest::mouseClick(tabella->viewport(), Qt::LeftButton, {}, cella.center());
    QTest::mouseDClick(tabella->viewport(), Qt::LeftButton, {}, cella.center());
    EXPECT_EQ(guida.Rimasti(), 0);
    EXPECT_EQ(tab, 1);
    EXPECT_EQ(titolo, QStringLiteral("Column Properties: ") + nome);
    // The table shows the new colour as soon as the properties dialog is accepted, before the list
    // dialog itself is.
    EXPECT_EQ(tabella->model()->index(1, 2).data(Qt::BackgroundRole).value<QBrush>().color(),
              QColor(Qt::red));

    // "&Properties..." on the name cell: the headers tab; "Visible" unticked.
    guida.Aggiungi([&](QWidget *modale) {
        auto *dialogo = qobject_cast<DlgDoppiabaseStampaColonneProp *>(modale);
        ASSERT_NE(dialogo, nullptr);
        tab = dialogo->GetTabWidget()->currentIndex();
        dlgtest::Spunta(dialogo->findChild<QCheckBox *>(QStringLiteral("visibleCheckBox")));
        dialogo->GetButtonBox()->button(QDialogButtonBox::Ok)->click();
    });
    ClicCella(1, 0);
    Clic(Pulsante("pushButtonEditColumn"));
    EXPECT_EQ(guida.Rimasti(), 0);
    EXPECT_EQ(guida.Inattesi(), 0);
    EXPECT_EQ(tab, 0);
    EXPECT_EQ(tabella->model()->index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    Ok();
    // Guards the at(1) calls that follow.
    ASSERT_EQ(lista.listaColonne.size(), 2);
    EXPECT_FALSE(lista.listaColonne.at(1).visibile);
    // The colour from the first visit must survive the second one, which only changed the
    // visibility.
    EXPECT_EQ(lista.listaColonne.at(1).coloreSfondo, QStringLiteral("#ff0000"));
}

// On its own the properties dialog leaves a chosen colour in its column even when cancelled.
// Opened from the list, a Cancel must keep that change away from the row and from the result.
TEST_F(ColonneReport, CancelledPropertiesLeaveTheRow)
{
    Lista({Colonna("ACTUAL")});
    Elenco();
    GuidaModale guida;
    guida.Aggiungi([&](QWidget *modale) {
        auto *dialogo = qobject_cast<DlgDoppiabaseStampaColonneProp *>(modale);
        ASSERT_NE(dialogo, nullptr);
        // The colour button is on the second tab, and a page must be showing for its buttons to
        // take a mouse click.
        dialogo->GetTabWidget()->setCurrentIndex(1);
        Clic(dialogo->findChild<QPushButton *>(QStringLiteral("backgroundColorPushButton")));
        dialogo->GetButtonBox()->button(QDialogButtonBox::Cancel)->click();
    });
    guida.Aggiungi(Colore(Qt::red));
    // No cell is clicked beforehand: a list with rows opens with one of them already current, or
    // the two steps would be left over.
    Clic(Pulsante("pushButtonEditColumn"));
    EXPECT_EQ(guida.Rimasti(), 0);
    Ok();
    EXPECT_TRUE(lista.listaColonne.at(0).coloreSfondo.isEmpty());
}

TEST_F(ColonneReport, AddAndRemoveRows)
{
    Lista({Colonna("VIRTUAL_ACCOUNT"), Colonna("ACTUAL")});
    const QString testo = Colonna("TEXT_COLUMN::Notes").nomeColonna;
    // Stands in for the column picker until the end of the test. It adds a text column to the list
    // it is handed and returns the answer of AggiornaColonna().
    AggiuntaProva aggiunta([this](ContBase *c, ListaColonneReport &l, const QString &g, QWidget *) {
        EXPECT_EQ(c, conta);
        return l.AggiornaColonna(ColonnaReport::CreaColonnaPredefinita(
            QStringLiteral("TEXT_COLUMN::Notes"), g, nullptr, true));
    });
    Elenco();
    ClicCella(1, 0);
    Clic(Pulsante("pushButtonAddColumn"));
    EXPECT_EQ(Nomi().last(), testo);
    // Row 1 was clicked before the button, yet after adding the first row is current and the new
    // column is the last one.
    EXPECT_EQ(tabella->currentIndex().row(), 0);

    // Removing every row leaves the row buttons enabled, doing nothing.
    for (int i = 0; i < 3; ++i)
        Clic(Pulsante("pushButtonRemoveColumn"));
    EXPECT_EQ(tabella->model()->rowCount(), 0);
    EXPECT_TRUE(Pulsante("pushButtonUp")->isEnabled());
    Clic(Pulsante("pushButtonUp"));
    // Nothing is queued to answer a dialog here, so the button must not open one on the empty
    // table.
    Clic(Pulsante("pushButtonEditColumn"));
    Ok();
    EXPECT_TRUE(lista.listaColonne.isEmpty());
}

// Without a stand-in, "&Add..." asks the accounting answerer for its column picker.
TEST_F(ColonneReport, AddOpensTheColumnPickerOfTheAnswerer)
{
    Lista({Colonna("VIRTUAL_ACCOUNT"), Colonna("ACTUAL")});
    DialoghiContaFinestra reali;
    // The answerer is kept as a pointer to this local object, so it has to be unset before the
    // test ends. The click helper does not leave the test when it fails, so the reset below is
    // still reached.
    IDialoghiConta::Set(&reali);
    Elenco();
    {
        // The inner block ends this guide before the second one is created, which keeps the two
        // counts apart.
        GuidaModale guida({[](QWidget *modale) {
            ASSERT_NE(qobject_cast<DlgDoppiabaseStampaColonne *>(modale), nullptr);
            // Cancelling the picker must add nothing, hence the two rows expected below.
            modale->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        }});
        Clic(Pulsante("pushButtonAddColumn"));
        EXPECT_EQ(guida.Eseguiti(), 1);
    }
    IDialoghiConta::Set(nullptr);
    EXPECT_EQ(tabella->model()->rowCount(), 2);

    // The null answerer answers Cancel: nothing opens, nothing changes.
    GuidaModale nessuno;
    // The click must return at once with no dialog seen by the guide.
    Clic(Pulsante("pushButtonAddColumn"));
    EXPECT_EQ(nessuno.Inattesi(), 0);
    EXPECT_EQ(tabella->model()->rowCount(), 2);
}

// Layout page: the zoom kept within its range, an unknown orientation shown as "Auto".
struct LayoutCase
{
    int zoom;
    const char *orientamento;
    // Serves twice: as the value shown on opening and as the value stored by OK.
    int zoomMostrato;
    const char *testoMostrato;
    const char *orientamentoLetto;
};

class PaginaLayout : public ColonneReport, public ::testing::WithParamInterface<LayoutCase>
{};

// The page corrects what it shows, and OK stores the corrected values even if the user touched
// nothing. A zoom of 999 is shown and stored as 400, and "sideways" is shown as "Auto" and stored
// as "auto".
TEST_P(PaginaLayout, ShowsAndReadsBack)
{
    const LayoutCase &c = GetParam();
    parametri->parametriStile.nZoom = c.zoom;
    parametri->parametriStile.csOrientamento = QLatin1String(c.orientamento);
    paginetest::Ospite ospite;
    ospite.AggiungiTabConTitolo(new TabLayout(parametri.get(), &ospite), QStringLiteral("Layout"));
    ospite.show();
    auto *zoom = ospite.findChild<QSpinBox *>(QStringLiteral("zoomSpinBox"));
    EXPECT_EQ(zoom->value(), c.zoomMostrato);
    EXPECT_EQ(ospite.findChild<QComboBox *>(QStringLiteral("orientamentoComboBox"))->currentText(),
              QLatin1String(c.testoMostrato));
    ospite.GetButtonBox()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(parametri->parametriStile.nZoom, c.zoomMostrato);
    EXPECT_EQ(parametri->parametriStile.csOrientamento, QLatin1String(c.orientamentoLetto));
}

// The first two cases lie below and above the range of 20 to 400; the third is valid and must pass
// through unchanged.
const LayoutCase kLayout[] = {
    {0, "landscape", 20, "Landscape", "landscape"},
    {999, "sideways", 400, "Auto", "auto"},
    {150, "portrait", 150, "Portrait", "portrait"},
};
INSTANTIATE_TEST_SUITE_P(Casi, PaginaLayout, ::testing::ValuesIn(kLayout));

TEST_F(ColonneReport, LayoutZoomCannotLeaveItsRange)
{
    paginetest::Ospite ospite;
    ospite.AggiungiTab(new TabLayout(parametri.get(), &ospite));
    ospite.show();
    auto *zoom = ospite.findChild<QSpinBox *>(QStringLiteral("zoomSpinBox"));
    zoom->setFocus();
    // With the old number selected the typed digit replaces it; otherwise it would be added to the
    // digits already there.
    zoom->selectAll();
    // A lone 5 is below the minimum but could be the start of a valid number such as 50, so it can
    // be typed. The correction comes when Return commits the entry.
    QTest::keyClicks(zoom, QStringLiteral("5"));
    QTest::keyClick(zoom, Qt::Key_Return);
    ospite.GetButtonBox()->button(QDialogButtonBox::Ok)->click();
    // Only the range is checked, not which value the spin box falls back to.
    EXPECT_GE(parametri->parametriStile.nZoom, 20);
    EXPECT_LE(parametri->parametriStile.nZoom, 400);
}

} // namespace
