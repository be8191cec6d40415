// The create-new-file and outline dialogs, over a test examples folder, as the
// document manager's new-file command opens them.
#include "ui/settings/dlgkorcartellacreanuova.h"

#include "base/document/catalogomodelli.h"
#include "base/document/korcartella.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "system/carrotonda.h"
#include "tests/base/services/documentoprova.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/controllograb.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiprogramma.h"
#include "ui/settings/dlgkorcartellaimpostazioninuova.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using korvel::GuidaModale;

// An examples folder: a catalogue with three countries, an example for
// income and expense in CH and DE, a line pointing out of the folder.
class NuovoFile : public ::testing::Test
{
protected:
    // The order matters. The settings are registered first, the folder ie must exist before the
    // example is written into it, and the catalogue text must be on disk before it is read. The
    // system locale is fixed to de_CH, so that results do not depend on the machine that runs the
    // tests.
    void SetUp() override
    {
        ASSERT_TRUE(cartella.isValid());
        // The manager gets the address of the fixture's own settings, so a test can set a field
        // before it builds a dialog and read back afterwards what the dialog stored.
        ToolMgr::SetImpostazioniBase(&impostazioni);
        esempio = cartella.filePath(QStringLiteral("ie/example.ac2"));
        QDir(cartella.path()).mkpath(QStringLiteral("ie"));
        ASSERT_TRUE(DocumentoProva::Scrivi(strumenti.mgr, esempio));
        // Country lines appear with the keyword in upper and lower case. Example lines start with
        // the two numbers of a file type and end with the countries they are for: the one ending
        // in CH;DE is offered both for Switzerland (German), whose key contains CH, and for
        // Germany.
        ScriviCfg(QStringLiteral(
            "; countries\n"
            "COUNTRY,DE_CH;CH;de_CH,Switzerland (German)\n"
            "country,FR_CH;fr_CH,Switzerland (French)\n"
            "COUNTRY,DE;de_DE,Germany\n"
            "110,100,,Club with two funds,ie/example.ac2,CH;DE\n"
            "110,100,,Outside,../x.ac2,CH;DE;FR_CH\n"
            "110,110,,Only in Germany,ie/example.ac2,DE\n"));
        CatalogoModelli::LeggiCatalogoModelli(catalogo, cartella.path());
        DlgKorCartellaCreaNuova::SetNomeLocaleSistema(QStringLiteral("de_CH"));
    }
    void TearDown() override
    {
        // These are static settings that outlive the fixture. Left in place, the handlers would
        // run in later tests, and the settings pointer would refer to a destroyed member.
        DlgKorCartellaCreaNuova::SetNomeLocaleSistema(QString());
        KorCartMgr::SetDialogoCreaNuovaCartella(nullptr);
        KorCartMgr::SetDialogoNuovaCartella(nullptr);
        ToolMgr::SetImpostazioniBase(nullptr);
    }

    void ScriviCfg(const QString &testo)
    {
        // Opening for writing truncates the file, so a second call replaces the catalogue. The
        // file is closed on return, which flushes the text before anyone reads it. A failed ASSERT
        // leaves only this helper, not the calling test.
        QFile file(cartella.filePath(QStringLiteral("examples.cfg")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(testo.toUtf8());
    }

    // The text is read from column 1 of each row, the same column that Clicca aims at.
    static QStringList Righe(QListView *vista)
    {
        QStringList righe;
        for (int r = 0; r < vista->model()->rowCount(); ++r)
            righe << vista->model()->index(r, 1).data().toString();
        return righe;
    }
    // With no current row the index is invalid and the result is an empty string, so a comparison
    // with an expected text fails cleanly rather than crashing.
    static QString Corrente(QListView *vista) { return vista->currentIndex().data().toString(); }
    // The rectangle from visualRect is in viewport coordinates, so the click has to go to the
    // viewport and not to the view itself. The row must be scrolled into sight, or its centre lies
    // outside.
    static void Clicca(QListView *vista, int riga)
    {
        const QRect rettangolo = vista->visualRect(vista->model()->index(riga, 1));
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, rettangolo.center());
    }

    // Members are destroyed in reverse order, so the temporary folder goes last, after the
    // settings and the program's tools.
    QTemporaryDir cartella;
    QString esempio;
    ImpostazioniBase impostazioni;
    korvel::StrumentiProgramma<> strumenti;
    contdoppiatest::ApplicazioniRegistrate applicazioni;
    ListaContCampo catalogo;
};

// The text of the row that stands for no example. The tests expect it last in the examples list,
// after whatever the catalogue offers.
const QString kBianco = QStringLiteral("New blank file (without data, without chart of accounts)");

TEST_F(NuovoFile, opens_on_income_and_expense_and_follows_group_and_country)
{
    impostazioni.CountryExamples = QStringLiteral("DE_CH;CH;de_CH");
    DlgKorCartellaCreaNuova dialogo(catalogo);
    dialogo.show();
    EXPECT_EQ(Corrente(dialogo.GroupsListView()), QStringLiteral("Income & Expense accounting"));
    EXPECT_EQ(Corrente(dialogo.FileListView()), QStringLiteral("Income & Expense accounting"));
    // The first two numbers are those that open the catalogue lines, 110,100. The third does not
    // come from the catalogue.
    EXPECT_EQ(dialogo.TipoFile(), TipoFileApp(110, 100, 100));
    EXPECT_EQ(dialogo.LandsComboBox()->currentText(), QStringLiteral("Switzerland (German)"));
    // The line naming a file outside the folder is not offered.
    EXPECT_EQ(Righe(dialogo.ExamplesListView()),
              (QStringList{QStringLiteral("Club with two funds"), kBianco}));
    // Comparing QFileInfo objects instead of strings lets two spellings of the same path count as
    // equal.
    EXPECT_EQ(QFileInfo(dialogo.FileEsempio()), QFileInfo(esempio));
    EXPECT_EQ(dialogo.LocalePaese().name(), QStringLiteral("de_CH"));

    // A type without examples for the country offers the blank file alone.
    Clicca(dialogo.FileListView(), 1);
    EXPECT_EQ(dialogo.TipoFile(), TipoFileApp(110, 110, 100));
    EXPECT_EQ(Righe(dialogo.ExamplesListView()), QStringList{kBianco});
    EXPECT_TRUE(dialogo.FileEsempio().isEmpty());
    // The chosen type survives a change of country, and the choice is stored at once.
    dialogo.LandsComboBox()->setCurrentIndex(dialogo.LandsComboBox()->findText(QStringLiteral("Germany")));
    EXPECT_EQ(dialogo.TipoFile(), TipoFileApp(110, 110, 100));
    EXPECT_EQ(Righe(dialogo.ExamplesListView()),
              (QStringList{QStringLiteral("Only in Germany"), kBianco}));
    // The catalogue writes this key as DE;de_DE, but it is stored in upper case. Code that looks
    // up a stored key has to allow for that.
    EXPECT_EQ(impostazioni.CountryExamples, QStringLiteral("DE;DE_DE"));

    // Choosing the third group refills the file type list and makes its first entry current, so
    // TipoFile changes without a click in that second list.
    Clicca(dialogo.GroupsListView(), 2);
    EXPECT_EQ(Corrente(dialogo.GroupsListView()), QStringLiteral("Utilities"));
    EXPECT_EQ(Corrente(dialogo.FileListView()), QStringLiteral("Address book"));
    EXPECT_EQ(dialogo.TipoFile(), TipoFileApp(400, 120, 100));
    EXPECT_EQ(korvel::ControllaGrab(&dialogo,
                                    {"groupsListView",
                                     "fileListView",
                                     "landsComboBox",
                                     "examplesListView",
                                     "buttonOnlineTemplates",
                                     "buttonBox"}),
              QStringList());
}

// Each entry of the lists shows its whole text at the dialog's first size,
// for every group, in the font the system gives and in those another machine
// may give: other families (the installed ones of a list), sizes and widths.
TEST_F(NuovoFile, the_list_entries_show_their_whole_texts)
{
    const QFont primo = QApplication::font();
    // The application font is global to the process. Restoring it in a destructor also covers the
    // early return of a failed ASSERT, which would otherwise leave later tests with a changed
    // font.
    struct Ripristina
    {
        QFont font;
        ~Ripristina() { QApplication::setFont(font); }
    } ripristina{primo};
    QList<QFont> fonts{primo};
    QFont largo = primo;
    // A font defined in pixels reports a point size of -1, so the pixel size is enlarged instead.
    // The factor is the same 1.6, written in integers as 8 / 5: 15 pixels become 24.
    if (primo.pointSizeF() > 0)
        largo.setPointSizeF(primo.pointSizeF() * 1.6);
    else
        largo.setPixelSize(primo.pixelSize() * 8 / 5);
    fonts << largo;
    fonts << primo;
    // Letter spacing of 160 percent makes the text wider without making it taller, which tests
    // wrapping apart from line height.
    fonts.last().setLetterSpacing(QFont::PercentageSpacing, 160);
    const QStringList installate = QFontDatabase().families();
    for (const char *nome : {"DejaVu Sans", "DejaVu Serif", "Liberation Sans", "Liberation Serif",
                             "C059", "Latin Modern Roman", "IPAGothic"}) {
        const QString famiglia = QString::fromLatin1(nome);
        // Qt would silently substitute another font for a missing family, and the loop would then
        // measure that font under the wrong name.
        if (!installate.contains(famiglia))
            continue;
        for (const qreal punti : {8.0, 9.0, 10.0, 11.0, 12.0, 13.0, 15.0}) {
            fonts << QFont(famiglia);
            fonts.last().setPointSizeF(punti);
        }
    }
    for (const QFont &font : fonts) {
        // The font is set before the dialog is built, and a new dialog is built for each font, so
        // that its first size is worked out with that font.
        QApplication::setFont(font);
        DlgKorCartellaCreaNuova dialogo(catalogo);
        dialogo.show();
        // Geometry is reliable only after the window has been exposed and laid out, so nothing is
        // measured before this.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
        // Returns one description for each entry whose text does not fit, with the sizes measured,
        // so an empty list means success and a failure shows by how much it missed. Widths are
        // read again at each call, because the lists change with the group.
        const auto tagliate = [&dialogo] {
            QStringList testi;
            for (QListView *vista :
                 {dialogo.GroupsListView(), dialogo.FileListView(), dialogo.ExamplesListView()}) {
                // An entry may wrap: its rectangle holds its text laid out in
                // the list's width less the margins the style draws it in.
                const int larghezza = vista->viewport()->width();
                // Qt's common style draws item text inside the focus frame margin plus one pixel
                // on both sides. With a margin of 2 that takes 2 * (2 + 1) = 6 pixels from the
                // width.
                const int margini =
                    2 * (vista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vista) + 1);
                for (int r = 0; r < vista->model()->rowCount(); ++r) {
                    const QModelIndex indice = vista->model()->index(r, 1);
                    const QString testo = indice.data().toString();
                    const QRect cella = vista->visualRect(indice);
                    // The height of 10000 only leaves room for wrapped lines, so the width alone
                    // decides the wrapping. A single word longer than the line cannot wrap and
                    // gives a rectangle wider than asked for, which the width test below catches.
                    const QRect serve = vista->fontMetrics().boundingRect(
                        QRect(0, 0, larghezza - margini, 10000), Qt::TextWordWrap, testo);
                    if (cella.right() > larghezza || serve.width() > cella.width()
                        || serve.height() > cella.height())
                        testi << QStringLiteral("%1:%2 (list %3, entry %4x%5, text %6x%7)")
                                     .arg(vista->objectName(), testo)
                                     .arg(larghezza)
                                     .arg(cella.width())
                                     .arg(cella.height())
                                     .arg(serve.width())
                                     .arg(serve.height());
                }
            }
            return testi;
        };
        for (int g = 0; g < dialogo.GroupsListView()->model()->rowCount(); ++g) {
            // The click changes the contents of the other two lists, and the pending events are
            // processed so that their new layout is in place before measuring.
            Clicca(dialogo.GroupsListView(), g);
            QCoreApplication::processEvents();
            EXPECT_EQ(tagliate(), QStringList()) << g << " " << qPrintable(font.toString());
        }
    }
}

TEST_F(NuovoFile, a_stale_country_choice_falls_back_to_the_system_locale)
{
    struct Caso
    {
        QString locale;
        QString paese;
    };
    // fr_CH matches a country exactly and fr_FR only by its language. it_IT matches neither and
    // gets Germany, which is the last country line in the catalogue, so the final fallback is not
    // simply the first line read.
    for (const Caso &caso : {Caso{QStringLiteral("fr_CH"), QStringLiteral("Switzerland (French)")},
                             Caso{QStringLiteral("fr_FR"), QStringLiteral("Switzerland (French)")},
                             Caso{QStringLiteral("it_IT"), QStringLiteral("Germany")}}) {
        DlgKorCartellaCreaNuova::SetNomeLocaleSistema(caso.locale);
        // This key belongs to no country of the catalogue. It is set again in each pass because
        // building the dialog overwrites it, as the last check of the loop shows; the dialog is
        // never shown here, so the constructor does that work.
        impostazioni.CountryExamples = QStringLiteral("XX_GONE");
        DlgKorCartellaCreaNuova dialogo(catalogo);
        EXPECT_EQ(dialogo.LandsComboBox()->currentText(), caso.paese) << qPrintable(caso.locale);
        EXPECT_EQ(impostazioni.CountryExamples, dialogo.ChiavePaese());
    }
}

TEST_F(NuovoFile, a_catalogue_without_countries_lists_only_examples_for_no_country)
{
    // The first line ends in a comma, so its country field is empty and it is offered when there
    // is no country to choose. The second is tied to CH and must stay out of the list.
    ScriviCfg(QStringLiteral("110,100,,For everybody,ie/example.ac2,\n"
                             "110,100,,Swiss,ie/example.ac2,CH\n"));
    // The fixture's list was already filled from the earlier text in SetUp, so the rewritten file
    // is read into a separate one.
    ListaContCampo senzaPaesi;
    CatalogoModelli::LeggiCatalogoModelli(senzaPaesi, cartella.path());
    DlgKorCartellaCreaNuova dialogo(senzaPaesi);
    EXPECT_EQ(dialogo.LandsComboBox()->count(), 0);
    EXPECT_TRUE(dialogo.ChiavePaese().isEmpty());
    EXPECT_EQ(Righe(dialogo.ExamplesListView()), (QStringList{QStringLiteral("For everybody"), kBianco}));
}

TEST_F(NuovoFile, a_double_click_on_an_example_opens_an_untitled_copy)
{
    impostazioni.CountryExamples = QStringLiteral("DE_CH;CH;de_CH");
    // The manager reads the catalogue of the program's examples folder; the
    // dialog is given this test's.
    ListaContCampo mio = catalogo;
    // The handler captures its own copy of the catalogue and ignores the one it is passed. The
    // choice is copied out after exec returns, while the dialog still exists on the stack.
    KorCartMgr::SetDialogoCreaNuovaCartella(
        [mio](const ListaContCampo &, KorCartMgr::SceltaNuovaCartella &scelta) {
            DlgKorCartellaCreaNuova dialogo(mio);
            // The guide has to exist before exec, which blocks in its own event loop until the
            // dialog is closed.
            GuidaModale guida({[](QWidget *modale) {
                auto *d = qobject_cast<DlgKorCartellaCreaNuova *>(modale);
                ASSERT_NE(d, nullptr);
                const QRect riga = d->ExamplesListView()->visualRect(
                    d->ExamplesListView()->model()->index(0, 1));
                // The first click makes row 0 the pressed and current entry. QAbstractItemView
                // takes a double click on an index that was not pressed before as a mere press, so
                // the order matters.
                QTest::mouseClick(d->ExamplesListView()->viewport(), Qt::LeftButton, {}, riga.center());
                QTest::mouseDClick(d->ExamplesListView()->viewport(), Qt::LeftButton, {}, riga.center());
                // A double click that did not accept fails the test, not hangs it.
                if (d->isVisible())
                    d->reject();
            }});
            const bool accettato = dialogo.exec() == QDialog::Accepted;
            // Zero steps left proves that the guide really drove the dialog.
            EXPECT_EQ(guida.Rimasti(), 0);
            scelta.modello = dialogo.FileEsempio();
            scelta.tipo = dialogo.TipoFile();
            scelta.locale = dialogo.LocalePaese();
            return accettato;
        });
    KorCartella *nuovo = strumenti.mgr.CreaNuovaKorCartella();
    ASSERT_NE(nuovo, nullptr);
    // A positive untitled number shows that the result is a new document and not the example file
    // opened under its own name. The table found next shows that the example's contents came
    // along.
    EXPECT_GT(nuovo->GetNumeroSenzaNome(), 0);
    EXPECT_NE(nuovo->GetDataUnit(DocumentoProva::kIdTabella), nullptr);
    strumenti.mgr.RilasciaCartella(nuovo, false);
}

// The outline dialog's rows and lists for a file type and a rounding mode.
TEST_F(NuovoFile, the_outline_offers_what_the_file_type_has)
{
    // The flag indirizzi is the expectation for both the address fields box and the budget table
    // box, which appear together in these cases.
    struct Caso
    {
        TipoFileApp tipo;
        int arrotondamento;
        bool valuta, indirizzi, iva;
        QStringList arrotondamenti;
    };
    const QString halfUp = CArrotonda::GetModeText(3);
    const QString halfEven = CArrotonda::GetModeText(2);
    const QString v4Up = CArrotonda::GetModeText(1);
    const QString v4Even = CArrotonda::GetModeText(0);
    // Modes 3 and 2 are offered in all four cases, and modes 1 and 0 are added in the two cases
    // that start from one of them. Only the second case has foreign currency decimals.
    const QList<Caso> casi = {
        {TipoFileApp(130, 100, 100), 3, false, false, false, {halfUp, halfEven}},
        {TipoFileApp(100, 130, 100), 0, true, true, true, {halfUp, halfEven, v4Up, v4Even}},
        {TipoFileApp(110, 110, 100), 2, false, true, true, {halfUp, halfEven}},
        {TipoFileApp(100, 500, 100), 1, false, false, false, {halfUp, halfEven, v4Up, v4Even}},
    };
    for (const Caso &caso : casi) {
        // The dialog works on these parameters through a pointer, so they are declared before it
        // and outlive it. The rounding mode is set before the dialog is built, since the selection
        // is checked right after.
        ParametriNuovaCartella parametri(caso.tipo);
        parametri.arrotondamento = caso.arrotondamento;
        DlgKorCartellaImpostazioniNuova dialogo(&parametri);
        // isVisible is true only when the parent window is shown too, so without this call every
        // visibility check would see false.
        dialogo.show();
        const QString nome = caso.tipo.ToString();
        EXPECT_TRUE(dialogo.DecimalsAmountsSpinBox()->isVisible()) << qPrintable(nome);
        EXPECT_EQ(dialogo.DecimalsForeignCurrencySpinBox()->isVisible(), caso.valuta) << qPrintable(nome);
        EXPECT_EQ(dialogo.AddressFieldsCheckBox()->isVisible(), caso.indirizzi) << qPrintable(nome);
        EXPECT_EQ(dialogo.CreaTabBudgetCheckBox()->isVisible(), caso.indirizzi) << qPrintable(nome);
        EXPECT_EQ(dialogo.UtenteModificaIvaImportoBaseIsCheckBox()->isVisible(), caso.iva) << qPrintable(nome);
        QStringList offerti;
        for (int i = 0; i < dialogo.RoundingTypeComboBox()->count(); ++i)
            offerti << dialogo.RoundingTypeComboBox()->itemText(i);
        EXPECT_EQ(offerti, caso.arrotondamenti) << qPrintable(nome);
        // The comparison is by text because the index is not the mode: with four entries in the
        // order 3, 2, 1, 0, mode 0 sits at index 3.
        EXPECT_EQ(dialogo.RoundingTypeComboBox()->currentText(),
                  CArrotonda::GetModeText(caso.arrotondamento))
            << qPrintable(nome);
        // Hiding the decimals overrides the file type and takes away both rows, including the one
        // for amounts that every case showed before.
        dialogo.NascondiDecimali(true);
        EXPECT_FALSE(dialogo.DecimalsAmountsSpinBox()->isVisible()) << qPrintable(nome);
        EXPECT_FALSE(dialogo.DecimalsForeignCurrencySpinBox()->isVisible()) << qPrintable(nome);
    }
}

TEST_F(NuovoFile, the_blank_file_goes_through_the_outline_and_ok_stores_the_defaults)
{
    // The starting values differ from those chosen later in the outline dialog, 2 against 0 and 3
    // against 2, so the final checks cannot pass unless OK stored something.
    impostazioni.DecimalAmount = 2;
    impostazioni.Round05Up = 3;
    impostazioni.CountryExamples = QStringLiteral("DE_CH;CH;de_CH");
    ListaContCampo mio = catalogo;
    // The manager reads the program's examples folder; the dialog gets this test's.
    KorCartMgr::SetDialogoCreaNuovaCartella(
        [mio](const ListaContCampo &, KorCartMgr::SceltaNuovaCartella &scelta) {
            DlgKorCartellaCreaNuova dialogo(mio);
            const bool accettato = dialogo.exec() == QDialog::Accepted;
            scelta.modello = dialogo.FileEsempio();
            scelta.tipo = dialogo.TipoFile();
            scelta.locale = dialogo.LocalePaese();
            return accettato;
        });
    // Registers the outline dialog with the manager as the second step of a new file; TearDown
    // removes it again.
    DlgKorCartellaImpostazioniNuova::Installa();
    // One step for each modal dialog, in the order they open. Both open inside the single call to
    // CreaNuovaKorCartella below, so the guide must be ready before it.
    GuidaModale guida(
        {[](QWidget *modale) {
             auto *d = qobject_cast<DlgKorCartellaCreaNuova *>(modale);
             ASSERT_NE(d, nullptr);
             // The blank file is the last row however many examples the country has. Choosing it
             // leaves FileEsempio empty, and the manager then goes on to the outline dialog.
             const int bianco = d->ExamplesListView()->model()->rowCount() - 1;
             Clicca(d->ExamplesListView(), bianco);
             EXPECT_TRUE(d->FileEsempio().isEmpty());
             QTest::mouseClick(d->ButtonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
         },
         [](QWidget *modale) {
             auto *d = qobject_cast<DlgKorCartellaImpostazioniNuova *>(modale);
             ASSERT_NE(d, nullptr);
             EXPECT_TRUE(d->DecimalsAmountsSpinBox()->isVisible());
             // QSpinBox limits a value to its range, so 20 becomes the maximum of 12. The value is
             // then set to 0, which is the one that OK stores.
             d->DecimalsAmountsSpinBox()->setValue(20);
             EXPECT_EQ(d->DecimalsAmountsSpinBox()->value(), 12);
             d->DecimalsAmountsSpinBox()->setValue(0);
             // Index 1 is the second entry offered, mode 2 in the order 3, 2. That is why
             // Round05Up ends as 2 and not as 1.
             d->RoundingTypeComboBox()->setCurrentIndex(1);
             EXPECT_EQ(korvel::ControllaGrab(d,
                                             {"languageComboBox",
                                              "decimalsAmountsSpinBox",
                                              "roundingTypeComboBox",
                                              "addressFieldsCheckBox"}),
                       QStringList());
             QTest::mouseClick(d->ButtonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
         }});
    KorCartella *nuovo = strumenti.mgr.CreaNuovaKorCartella();
    ASSERT_NE(nuovo, nullptr);
    EXPECT_EQ(guida.Rimasti(), 0);
    EXPECT_EQ(impostazioni.DecimalAmount, 0);
    // Without foreign currency the foreign decimals follow the amounts'.
    EXPECT_EQ(impostazioni.DecimalAmountCurrency, 0);
    EXPECT_EQ(impostazioni.Round05Up, 2);
    strumenti.mgr.RilasciaCartella(nuovo, false);
}

} // namespace
