// The style, number-format and margin pages in a page dialog over a
// double-entry file saved with the file writer, driven with keys and clicks.
#include "base/document/korcartella.h"
#include "base/services/idialoghi.h"
#include "base/services/toolmgr.h"
#include "base/table/marginipagina.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/datistilereport.h"
#include "korapp/contbase/report/stylebuilder.h"
#include "korapp/contbase/report/stylecolor1.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/korapp/reportpages/paginaiva.h"
#include "ui/boxes/dlginputbox.h"
#include "ui/korapp/reportpages/tabmargini.h"
#include "ui/korapp/reportpages/tabstile.h"
#include "ui/korapp/reportpages/tabstilenumeri.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

using korvel::GuidaModale;
using paginetest::Scegli;

// The colour chooser answered by the test; every answer is counted.
class DialoghiColore : public DialoghiNulli
{
public:
    // Answers at once from risposta without opening a window. proposto keeps only the latest
    // starting colour, which shows what the page offered to the user.
    QColor getColor(const QColor &iniziale) override
    {
        ++domande;
        proposto = iniziale;
        return risposta;
    }
    // Invalid until a test sets it, and an invalid colour is also what Qt's own chooser returns
    // when the user cancels.
    QColor risposta;
    QColor proposto;
    int domande = 0;
};

// Puts a dialog service in place for the length of a scope and gives back the earlier one at its
// end, also when a failed ASSERT_ leaves the test early. It does not own the service, which must
// therefore be declared before it.
class InstallaDialoghi
{
public:
    explicit InstallaDialoghi(IDialoghi *d)
        : prima(ToolMgr::GetDialoghi())
    {
        // The member initialiser has read the earlier service by now; reading it after this call
        // would keep the new one instead.
        ToolMgr::SetDialoghi(d);
    }
    ~InstallaDialoghi() { ToolMgr::SetDialoghi(prima); }

private:
    IDialoghi *prima;
};

using paginetest::Figlio;

// Goes through a mouse click on the button instead of calling accept(), so a disabled button would
// leave the dialog open and its result unchanged.
void PremiOk(paginetest::Ospite &ospite)
{
    QTest::mouseClick(ospite.GetButtonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

QString NomeParametro(const IStyleBuilder *builder, int id)
{
    // The parameter ids serve as positions in the list, so an id must lie below its size. The name
    // found here is the text that the property list shows.
    return builder->parameters().at(id)->name;
}

// The colour of the middle of the swatch as it is painted.
QColor ColoreCampione(QLabel *campione)
{
    // grab() renders the label into an image, so the check is on painted pixels and not on a
    // palette or a text. The point read is two pixels from the left edge at half the height: in an
    // image 20 pixels high, (2, 10).
    const QImage immagine = campione->grab().toImage();
    return immagine.pixelColor(2, immagine.height() / 2);
}

class PaginaStile : public paginetest::DocumentoPagine
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests can use conta and
    // nomeFile without checking them again.
    void SetUp() override
    {
        conta = Apri();
        ASSERT_NE(conta, nullptr);
        nomeFile = conta->GetCartella()->GetNomeFile();
    }
    ContBase *conta = nullptr;
    QString nomeFile;
};

// With no builder there is nothing to choose, so both lists stay empty, the controls are disabled
// and the old selection cannot be kept.
TEST_F(PaginaStile, without_builders_everything_is_disabled_and_0_is_stored)
{
    DatiStileReport dati;
    dati.CancellaBuilders();
    // Any value but 0 would do: it makes the last check show that OK wrote the 0, and not that the
    // record held it from the start.
    dati.stileSelezionato = 4;
    // Declared after the record on purpose. Locals are destroyed in reverse order, so the host and
    // its page go first and the page never outlives the data it points to.
    paginetest::Ospite ospite;
    auto *pagina = new TabStile(&dati, nomeFile, &ospite);
    ospite.AggiungiTab(pagina);
    // isVisible() is false for every child of a window that is not shown, so the visibility checks
    // mean something only after this call.
    ospite.show();
    auto *stili = Figlio<QComboBox>(pagina, "stileComboBox");
    auto *proprieta = Figlio<QComboBox>(pagina, "proprietaComboBox");
    EXPECT_EQ(stili->count(), 0);
    EXPECT_EQ(proprieta->count(), 0);
    EXPECT_FALSE(stili->isEnabled());
    EXPECT_FALSE(Figlio<QLabel>(pagina, "coloreLabel")->isEnabled());
    EXPECT_FALSE(Figlio<QPushButton>(pagina, "cambiaProprietaPushButton")->isEnabled());
    EXPECT_FALSE(Figlio<QPushButton>(pagina, "ripristinaProprietaPushButton")->isEnabled());
    // The external style, options and inline style rows are not offered.
    EXPECT_FALSE(Figlio<QLineEdit>(pagina, "stileEsternoLineEdit")->isVisible());
    EXPECT_FALSE(Figlio<QLineEdit>(pagina, "opzioniLineEdit")->isVisible());
    EXPECT_FALSE(Figlio<QPlainTextEdit>(pagina, "stileInlinePlainTextEdit")->isVisible());
    PremiOk(ospite);
    EXPECT_EQ(ospite.result(), QDialog::Accepted);
    EXPECT_EQ(dati.stileSelezionato, 0);
}

TEST_F(PaginaStile, a_border_is_shown_by_its_text_and_changed_through_the_list)
{
    DatiStileReport dati;
    dati.CreaStiliStandard();
    dati.stileSelezionato = DatiStileReport::STILE_COLOR1;
    // The row for this file is hidden on the page, yet the name has to come through OK unchanged,
    // as the last line of the test checks.
    dati.csFileStileEsterno = QStringLiteral("own.css");
    // The record keeps ownership; the plain pointer is good only while buildersList holds this
    // builder.
    IStyleBuilder *builder = dati.buildersList.at(DatiStileReport::STILE_COLOR1).get();
    paginetest::Ospite ospite;
    auto *pagina = new TabStile(&dati, nomeFile, &ospite);
    ospite.AggiungiTab(pagina);
    ospite.show();
    auto *stili = Figlio<QComboBox>(pagina, "stileComboBox");
    EXPECT_EQ(stili->currentText(), builder->styleName());
    // Sorted by their names.
    QStringList nomi;
    for (int i = 0; i < stili->count(); ++i)
        nomi << stili->itemText(i);
    // sort() compares case-sensitively by character code, so capitals come before small letters;
    // the page has to use the same order.
    QStringList ordinati = nomi;
    ordinati.sort();
    EXPECT_EQ(nomi, ordinati);
    auto *proprieta = Figlio<QComboBox>(pagina, "proprietaComboBox");
    // Options and Inline style are no properties of the list.
    EXPECT_EQ(proprieta->findText(NomeParametro(builder, StyleBuilder::OPTIONS)), -1);
    Scegli(proprieta, NomeParametro(builder, StyleColor1::TOTALS_BORDER_BOTTOM));
    auto *valore = Figlio<QLineEdit>(pagina, "proprietaValoreLineEdit");
    EXPECT_EQ(valore->text(), QStringLiteral("solid 2px"));
    EXPECT_TRUE(valore->isVisible());
    // A property shows either the text field or the colour swatch. A border is a text, so the
    // swatch is hidden; the colour test below expects the reverse.
    EXPECT_FALSE(Figlio<QLabel>(pagina, "coloreLabel")->isVisible());

    // Both are filled by reference inside the step and compared after the click, so they are
    // declared before the guide.
    QStringList offerti;
    QString corrente;
    // The step has to be in place before the button is pressed: a modal list runs its own event
    // loop inside mouseClick, and the lines after the click wait until it is closed.
    GuidaModale guida({[&](QWidget *w) {
        auto *lista = qobject_cast<DlgInputBoxLista *>(w);
        // An ASSERT_ in here leaves the lambda only, and the test goes on with the checks below.
        ASSERT_NE(lista, nullptr);
        offerti = paginetest::TestiMostrati(lista->GetListView());
        // The value is read from column 1 of the current row, whichever column is current.
        corrente = lista->GetListView()->currentIndex().siblingAtColumn(1).data().toString();
        // Looked up by text and not by a fixed number; in the order expected below "dotted" is row
        // 3, counted from 0.
        const int riga = offerti.indexOf(QStringLiteral("dotted"));
        ASSERT_GE(riga, 0);
        paginetest::DoppioClicMostrato(lista->GetListView(), riga);
    }});
    QTest::mouseClick(Figlio<QPushButton>(pagina, "cambiaProprietaPushButton"), Qt::LeftButton);
    // Shows that the step ran once; a button that opened nothing would otherwise first show up as
    // an empty list.
    EXPECT_EQ(guida.Eseguiti(), 1);
    EXPECT_EQ(guida.Inattesi(), 0);
    EXPECT_EQ(
        offerti,
        QStringList(
            {"solid 1px", "solid 2px", "dashed", "dotted", "double", "double-strong", "none"}));
    EXPECT_EQ(corrente, QStringLiteral("solid 2px"));
    EXPECT_EQ(valore->text(), QStringLiteral("dotted"));
    // Written into the builder at once, before OK.
    EXPECT_EQ(builder->parameterValue(StyleColor1::TOTALS_BORDER_BOTTOM), QStringLiteral("dotted"));

    PremiOk(ospite);
    EXPECT_EQ(dati.stileSelezionato, int(DatiStileReport::STILE_COLOR1));
    EXPECT_EQ(dati.csFileStileEsterno, QStringLiteral("own.css"));
}

// Follows one colour through the parameter of the builder, the text of the label and the painted
// pixels: refused, changed to red, then set back to its default.
TEST_F(PaginaStile, a_chosen_colour_paints_the_swatch_and_default_restores_it)
{
    // Declared before the guard that installs it, so the earlier service is back in place before
    // this one is destroyed.
    DialoghiColore colori;
    InstallaDialoghi installati(&colori);
    DatiStileReport dati;
    dati.CreaStiliStandard();
    dati.stileSelezionato = DatiStileReport::STILE_COLOR1;
    IStyleBuilder *builder = dati.buildersList.at(DatiStileReport::STILE_COLOR1).get();
    paginetest::Ospite ospite;
    auto *pagina = new TabStile(&dati, nomeFile, &ospite);
    ospite.AggiungiTab(pagina);
    ospite.show();
    auto *proprieta = Figlio<QComboBox>(pagina, "proprietaComboBox");
    Scegli(proprieta, NomeParametro(builder, StyleColor1::HEADER_COLOR_BACKGROUND));
    auto *campione = Figlio<QLabel>(pagina, "coloreLabel");
    auto *valore = Figlio<QLineEdit>(pagina, "proprietaValoreLineEdit");
    auto *cambia = Figlio<QPushButton>(pagina, "cambiaProprietaPushButton");
    ASSERT_TRUE(campione->isVisible());
    EXPECT_FALSE(valore->isVisible());
    EXPECT_EQ(campione->text(), QStringLiteral("#E0EFF6"));
    // The text "#E0EFF6" and the pixel are checked separately, since a label can show the right
    // code over the wrong colour.
    EXPECT_EQ(ColoreCampione(campione), QColor(0xE0, 0xEF, 0xF6));

    // Cancelled, then an invalid colour: nothing changes.
    colori.risposta = QColor();
    QTest::mouseClick(cambia, Qt::LeftButton);
    // Proves that the chooser was asked and started from the present colour. Without it, the
    // unchanged values below could also come from a click that did nothing.
    EXPECT_EQ(colori.proposto, QColor(0xE0, 0xEF, 0xF6));
    EXPECT_EQ(builder->parameterValue(StyleColor1::HEADER_COLOR_BACKGROUND),
              QStringLiteral("#E0EFF6"));
    EXPECT_EQ(campione->text(), QStringLiteral("#E0EFF6"));

    colori.risposta = QColor(Qt::red);
    QTest::mouseClick(cambia, Qt::LeftButton);
    // One question for the refused colour and one for red.
    EXPECT_EQ(colori.domande, 2);
    EXPECT_EQ(builder->parameterValue(StyleColor1::HEADER_COLOR_BACKGROUND),
              QStringLiteral("#ff0000"));
    // A chosen colour is stored in small letters, as QColor::name() writes it, while the default
    // keeps its capitals; these comparisons are case-sensitive.
    EXPECT_EQ(campione->text(), QStringLiteral("#ff0000"));
    EXPECT_EQ(valore->text(), QStringLiteral("#ff0000"));
    EXPECT_EQ(ColoreCampione(campione), QColor(Qt::red));

    // The value is red at this point, so the default can only come back through the button.
    QTest::mouseClick(Figlio<QPushButton>(pagina, "ripristinaProprietaPushButton"), Qt::LeftButton);
    EXPECT_EQ(builder->parameterValue(StyleColor1::HEADER_COLOR_BACKGROUND),
              QStringLiteral("#E0EFF6"));
    EXPECT_EQ(campione->text(), QStringLiteral("#E0EFF6"));
    EXPECT_EQ(ColoreCampione(campione), QColor(0xE0, 0xEF, 0xF6));
}

// The two builders hold different texts, so each check tells which builder the page has read or
// written.
TEST_F(PaginaStile, a_style_change_resets_the_property_and_refills_options_and_inline_style)
{
    DatiStileReport dati;
    dati.CreaStiliStandard();
    dati.stileSelezionato = DatiStileReport::STILE_COLOR1;
    IStyleBuilder *primo = dati.buildersList.at(DatiStileReport::STILE_COLOR1).get();
    IStyleBuilder *secondo = dati.buildersList.at(DatiStileReport::STILE_CLASSIC1).get();
    primo->setParameterValue(StyleBuilder::OPTIONS, QStringLiteral("first"));
    primo->setParameterValue(StyleBuilder::INLINE_STYLE, QStringLiteral("td {color: red}"));
    secondo->setParameterValue(StyleBuilder::OPTIONS, QStringLiteral("second"));
    secondo->setParameterValue(StyleBuilder::INLINE_STYLE, QStringLiteral("p {}"));
    paginetest::Ospite ospite;
    auto *pagina = new TabStile(&dati, nomeFile, &ospite);
    ospite.AggiungiTab(pagina);
    ospite.show();
    auto *opzioni = Figlio<QLineEdit>(pagina, "opzioniLineEdit");
    auto *inline_ = Figlio<QPlainTextEdit>(pagina, "stileInlinePlainTextEdit");
    EXPECT_EQ(opzioni->text(), QStringLiteral("first"));
    EXPECT_EQ(inline_->toPlainText(), QStringLiteral("td {color: red}"));
    auto *proprieta = Figlio<QComboBox>(pagina, "proprietaComboBox");
    // Picks the last property first: an index of 0 after the change of style is then a real reset
    // and not the position the list opened with.
    Scegli(proprieta, proprieta->itemText(proprieta->count() - 1));
    Scegli(Figlio<QComboBox>(pagina, "stileComboBox"), secondo->styleName());
    EXPECT_EQ(proprieta->currentIndex(), 0);
    EXPECT_EQ(opzioni->text(), QStringLiteral("second"));
    EXPECT_EQ(inline_->toPlainText(), QStringLiteral("p {}"));
    PremiOk(ospite);
    EXPECT_EQ(dati.stileSelezionato, int(DatiStileReport::STILE_CLASSIC1));
    // The hidden rows pass through into the builder of the chosen style.
    EXPECT_EQ(secondo->parameterValue(StyleBuilder::OPTIONS), QStringLiteral("second"));
    EXPECT_EQ(secondo->parameterValue(StyleBuilder::INLINE_STYLE), QStringLiteral("p {}"));
    // The first builder must keep its own text; a page that wrote its fields into the builder
    // being left after refilling them would put "second" here.
    EXPECT_EQ(primo->parameterValue(StyleBuilder::OPTIONS), QStringLiteral("first"));
}

// Number formats.

class PaginaNumeri : public paginetest::DocumentoPagine
{};

// The list has two fixed forms, "0.00" and "-.-". A form such as "---" is added as a third entry,
// while "0.00" is there already and the count stays 2.
TEST_F(PaginaNumeri, a_zero_form_of_its_own_is_a_third_entry_and_round_trips)
{
    struct Caso
    {
        const char *formato;
        int voci;
    };
    for (const Caso &c : {Caso{"---", 3}, Caso{"", 3}, Caso{"0.00", 2}}) {
        // A new record and host for each case, so an entry added for one form cannot be counted in
        // the next.
        DatiStileReport dati;
        dati.csFormatoZero = QLatin1String(c.formato);
        paginetest::Ospite ospite;
        auto *pagina = new TabStileNumeri(&dati, &ospite);
        ospite.AggiungiTab(pagina);
        ospite.show();
        auto *zero = Figlio<QComboBox>(pagina, "importiZeroComboBox");
        EXPECT_EQ(zero->count(), c.voci) << c.formato;
        EXPECT_EQ(zero->itemText(0), QStringLiteral("0.00"));
        EXPECT_EQ(zero->itemText(1), QStringLiteral("-.-"));
        EXPECT_EQ(zero->currentText(), QLatin1String(c.formato));
        // Changed behind the page after it was filled: the old form can return only if OK writes
        // it from the combo box.
        dati.csFormatoZero = QStringLiteral("changed");
        PremiOk(ospite);
        EXPECT_EQ(dati.csFormatoZero, QLatin1String(c.formato));
    }
}

// Starts with thousands and cents both on, a pair the page does not let the user set up by
// clicking, and follows the cents box as the thousands box goes off and on.
TEST_F(PaginaNumeri, thousands_disable_cents_and_a_typed_zero_form_is_stored)
{
    DatiStileReport dati;
    dati.dividiPerMille = true;
    dati.visualizzaCentesimi = true;
    dati.csFormatoNumeroNegativo = QStringLiteral("-100.00");
    paginetest::Ospite ospite;
    auto *pagina = new TabStileNumeri(&dati, &ospite);
    ospite.AggiungiTab(pagina);
    ospite.show();
    auto *mille = Figlio<QCheckBox>(pagina, "dividi1000CheckBox");
    auto *centesimi = Figlio<QCheckBox>(pagina, "visualizzaCentesimiCheckBox");
    auto *mostraZero = Figlio<QCheckBox>(pagina, "visualizzaImportiZeroCheckBox");
    auto *zero = Figlio<QComboBox>(pagina, "importiZeroComboBox");
    EXPECT_FALSE(centesimi->isEnabled());
    // Disabling the box does not clear its tick, so the stored choice stays visible.
    EXPECT_TRUE(centesimi->isChecked());
    // Clicks on the tick square near the left edge. The default point is the centre of the widget,
    // which lies outside the clickable part when the box is much wider than its text.
    QTest::mouseClick(mille, Qt::LeftButton, {}, QPoint(4, mille->height() / 2));
    EXPECT_TRUE(centesimi->isEnabled());
    QTest::mouseClick(centesimi, Qt::LeftButton, {}, QPoint(4, centesimi->height() / 2));
    QTest::mouseClick(mille, Qt::LeftButton, {}, QPoint(4, mille->height() / 2));
    EXPECT_FALSE(centesimi->isEnabled());
    // The tick is gone because of the click while the box was enabled, not because it is disabled
    // again.
    EXPECT_FALSE(centesimi->isChecked());
    // The negative form reaches the record as soon as it is picked.
    Scegli(Figlio<QComboBox>(pagina, "numeriNegativiComboBox"), QStringLiteral("(100.00)"));
    EXPECT_EQ(dati.csFormatoNumeroNegativo, QStringLiteral("(100.00)"));
    // Typed straight over the old form without a Return, which could accept the dialog before the
    // remaining steps.
    zero->lineEdit()->selectAll();
    QTest::keyClicks(zero->lineEdit(), QStringLiteral("nil"));
    // One click turns the display of zeros off, so the box started ticked. The list is then
    // disabled, but its typed "nil" must still be stored by OK.
    QTest::mouseClick(mostraZero, Qt::LeftButton, {}, QPoint(4, mostraZero->height() / 2));
    EXPECT_FALSE(zero->isEnabled());
    PremiOk(ospite);
    EXPECT_TRUE(dati.dividiPerMille);
    EXPECT_FALSE(dati.visualizzaCentesimi);
    EXPECT_FALSE(dati.visualizzaImportiZero);
    EXPECT_EQ(dati.csFormatoZero, QStringLiteral("nil"));
}

// Margins.

class PaginaMargini : public paginetest::DocumentoPagine
{};

TEST_F(PaginaMargini, a_new_record_shows_its_defaults_in_centimetres)
{
    MarginiPagina margini;
    paginetest::Ospite ospite;
    auto *pagina = new TabMargini(&margini, &ospite);
    ospite.AggiungiTab(pagina);
    ospite.show();
    QStringList testi;
    // The names stand in the same order as the expected texts below; text() includes the unit as
    // well as the number.
    for (const char *nome : {"topDoubleSpinBox",
                             "bottomDoubleSpinBox",
                             "leftDoubleSpinBox",
                             "rightDoubleSpinBox",
                             "headerDoubleSpinBox",
                             "footerDoubleSpinBox"})
        testi << Figlio<QDoubleSpinBox>(pagina, nome)->text();
    EXPECT_EQ(testi,
              QStringList({"2.50 cm", "2.00 cm", "2.50 cm", "2.00 cm", "1.00 cm", "1.00 cm"}));
    EXPECT_TRUE(Figlio<QCheckBox>(pagina, "margAdattaCheckBox")->isChecked());
}

// The fraction of a millimetre is cut off, not rounded: 2.57 cm is 25.7 mm, kept as 25 mm, which
// is 250 tenths and shows as 2.50 cm. Rounding would give 260. Likewise 99.99 cm becomes 999 mm,
// stored as 9990.
TEST_F(PaginaMargini, typed_centimetres_are_stored_in_whole_millimetres)
{
    struct Caso
    {
        const char *digitato;
        int decimi;      // stored, tenths of a millimetre
        const char *poi; // shown when the page is filled again
    };
    const Caso casi[] = {
        {"2.57", 250, "2.50 cm"},
        {"0", 0, "0.00 cm"},
        {"99.99", 9990, "99.90 cm"},
        {"1.999", 190, "1.90 cm"},
    };
    for (const Caso &c : casi) {
        // Runs each typed value through two of the six fields, pairing the name of the spin box
        // with the field it must write to.
        for (const auto &[nome, campo] :
             {std::pair{"topDoubleSpinBox", int(MarginiPagina::CampoSopra)},
              std::pair{"footerDoubleSpinBox", int(MarginiPagina::CampoPiePagina)}}) {
            MarginiPagina margini;
            paginetest::Ospite ospite;
            auto *pagina = new TabMargini(&margini, &ospite);
            ospite.AggiungiTab(pagina);
            ospite.show();
            auto *spin = Figlio<QDoubleSpinBox>(pagina, nome);
            spin->setFocus();
            // Selects the number without its unit, so the typed digits replace the value and " cm"
            // stays.
            spin->selectAll();
            QTest::keyClicks(spin, QLatin1String(c.digitato));
            PremiOk(ospite);
            EXPECT_EQ(margini.GetInt(campo), c.decimi) << c.digitato << " " << nome;
            // Fills the page again from the record, so the spin box shows what was stored and no
            // longer what was typed: "2.50 cm" after "2.57".
            pagina->AggiornaDatiDialog();
            EXPECT_EQ(spin->text(), QLatin1String(c.poi)) << c.digitato << " " << nome;
        }
    }
}

} // namespace
