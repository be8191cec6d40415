// The style manager: templates filled from the palette, restyling on a real
// palette change only, and the look of a styled table view.
#include "ui/korvelplugins/uistylekorvel.h"

#include "tests/support/qstringprinter.h"
#include "tests/ui/korvelplugins/widgettestsupport.h"
#include "ui/korvelplugins/kortableview.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Starts from the application palette as it is at the call and replaces three roles, so the other
// roles keep their present colours. Both text roles get the same colour, so a template that reads
// either one gives the same result.
QPalette PaletteConBase(const QColor &base, const QColor &testo = Qt::black)
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, testo);
    palette.setColor(QPalette::WindowText, testo);
    return palette;
}

// Sets the application palette for the scope and restores it.
class PaletteApplicazione
{
public:
    // The old palette is copied in the initialiser list, before the body installs the new one. The
    // tests read restyled sheets right after this line without running the event loop, so they
    // rely on the change being handled inside the call.
    explicit PaletteApplicazione(const QPalette &palette)
        : m_prima(QApplication::palette())
    {
        QApplication::setPalette(palette);
    }
    // Runs also when an ASSERT leaves the test early, so the next case starts with the old
    // palette.
    ~PaletteApplicazione() { QApplication::setPalette(m_prima); }

private:
    QPalette m_prima;
};

struct TemplateCase
{
    const char *nome;
    // HSL lightness from 0 to 255. Hue and saturation are 0 in the test, so the base is a pure
    // grey and nothing but lightness varies.
    int lightnessBase;
    const char *griglia;   // @TbGridline
    const char *intestazione; // @TbHeadCheckBg
};

class UiStyleKorvelTemplate : public ::testing::TestWithParam<TemplateCase>
{};

TEST_P(UiStyleKorvelTemplate, fixed_colours_darken_on_a_dark_base)
{
    const TemplateCase &c = GetParam();
    const QString testo = uiStyleKorvel::styleSheetText(
        QStringLiteral("tableView.qss"), PaletteConBase(QColor::fromHsl(0, 0, c.lightnessBase)));
    EXPECT_TRUE(testo.contains(QLatin1String("gridline-color: ") + QLatin1String(c.griglia)))
        << testo.toStdString();
    EXPECT_TRUE(testo.contains(QLatin1String("border-color: ") + QLatin1String(c.intestazione)))
        << testo.toStdString();
    // A remaining @ would mean a variable of the template was not filled.
    EXPECT_FALSE(testo.contains(QLatin1Char('@'))) << testo.toStdString();
}

// 127 and 128 pin the limit between dark and light. On the dark side the gridline channel is
// halved, 0xd8 = 216 to 108 = 0x6c, and the header colour is divided by 1.5: 0xf2 = 242 gives 161
// = 0xa1, 0x95 = 149 gives 99 = 0x63, 0x36 = 54 gives 36 = 0x24.
const TemplateCase kTemplate[] = {
    {"white_base", 255, "#d8d8d8", "#f29536"},
    {"lightness_128_stays_light", 128, "#d8d8d8", "#f29536"},
    {"lightness_127_is_dark", 127, "#6c6c6c", "#a16324"},
};

// The generator makes nome part of the test name, so each must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casi,
                         UiStyleKorvelTemplate,
                         ::testing::ValuesIn(kTemplate),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(UiStyleKorvel, a_white_base_gives_the_light_table_colours)
{
    const QString testo =
        uiStyleKorvel::styleSheetText(QStringLiteral("tableView.qss"), PaletteConBase(Qt::white));
    EXPECT_TRUE(testo.contains(QLatin1String("#d8d8d8")));
    EXPECT_TRUE(testo.contains(QLatin1String("background: #e2e4f1")));
    // An unknown template name gives an empty text.
    EXPECT_TRUE(uiStyleKorvel::styleSheetText(QStringLiteral("missing.qss"), QPalette()).isEmpty());
}

// If a short variable were replaced inside a longer one that begins with it, the colour would be
// followed by the tail of the longer name. Matching the whole rule from a to f as one string
// catches that for each shade.
TEST(UiStyleKorvel, a_longer_variable_is_never_cut_by_a_shorter_one)
{
    // A template of the tests that names each shade beside its prefix.
    QPalette palette = PaletteConBase(Qt::white);
    // A blue and a grey are used so that a shade taken from the wrong role shows up. The grey is
    // easy to follow: 0x50 lightened by 150 per cent is 0x78, so f is #787878.
    const QColor evidenza(0x30, 0x60, 0x90);
    const QColor scuro(0x50, 0x50, 0x50);
    palette.setColor(QPalette::Highlight, evidenza);
    palette.setColor(QPalette::Dark, scuro);
    const QString testo =
        uiStyleKorvel::styleSheetText(QStringLiteral("variabiliprova.qss"), palette);
    const QString atteso = QStringLiteral("QWidget { a: %1; b: %2; c: %3; d: %4; e: %5; f: %6; }")
                               .arg(evidenza.name(),
                                    evidenza.lighter(150).name(),
                                    evidenza.lighter(160).name(),
                                    evidenza.darker(200).name(),
                                    scuro.name(),
                                    scuro.lighter(150).name());
    EXPECT_TRUE(testo.contains(atteso)) << testo.toStdString();
}

TEST(UiStyleKorvel, a_repeated_palette_event_restyles_nothing)
{
    uiStyleKorvel *manager = uiStyleKorvel::instance();
    auto label = std::make_unique<QLabel>();
    // The manager is one shared instance that may already hold other widgets, so the counts are
    // compared with this starting value and not with zero.
    const int prima = manager->widgetCount();
    manager->setWidgetStyle(label.get(), QStringLiteral("korLabel.qss"));
    manager->setWidgetStyle(label.get(), QStringLiteral("korLabel.qss"));
    // Registering the same widget twice adds two entries; there is no merging of duplicates.
    EXPECT_EQ(manager->widgetCount(), prima + 2);
    EXPECT_TRUE(label->styleSheet().contains(QLatin1String("linkState")));

    // A marker that any restyling would overwrite. It makes a needless restyle visible, which
    // comparing two equal template texts would not.
    label->setStyleSheet(QStringLiteral("/* own */"));
    // The event is sent by hand while the palette is still the one used for the last styling, so
    // the manager must leave the marker alone.
    QEvent stessa(QEvent::ApplicationPaletteChange);
    QApplication::sendEvent(qApp, &stessa);
    EXPECT_EQ(label->styleSheet(), QStringLiteral("/* own */"));

    {
        // Now the colours really differ, so the template text must replace the marker, with the
        // white text colour filled in.
        PaletteApplicazione scura(PaletteConBase(QColor(30, 30, 30), Qt::white));
        EXPECT_TRUE(label->styleSheet().contains(QLatin1String("linkState")));
        EXPECT_TRUE(label->styleSheet().contains(QLatin1String("color: #ffffff")));
    }
    label.reset();
    // Deleting the label removes both of its entries without any call to the manager.
    EXPECT_EQ(manager->widgetCount(), prima);
}

TEST(UiStyleKorvel, letter_icons_are_drawn_in_four_sizes_in_the_text_colour)
{
    QAction grassetto(QStringLiteral("Bold"), nullptr);
    uiStyleKorvel::instance()->setActionStyle(&grassetto, QStringLiteral("B"), 75, 0, false);
    const QList<QSize> lati = grassetto.icon().availableSizes();
    // The extra parentheses keep the commas inside the braces from being read as separators of
    // macro arguments.
    EXPECT_EQ(lati, (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {64, 64}}));
    const QImage immagine = grassetto.icon().pixmap(64, 64).toImage();
    const QColor testo = QApplication::palette().color(QPalette::WindowText);
    // Counts just the fully opaque pixels of exactly the text colour, leaving out blended glyph
    // edges. The limit of 50 is low on purpose, so the result does not hang on the exact shape of
    // the letter.
    int pieni = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            pieni += immagine.pixelColor(x, y).alpha() == 255 && immagine.pixelColor(x, y).rgb() == testo.rgb();
    EXPECT_GT(pieni, 50);
    // The corner must stay transparent: the icon is a letter without a background.
    EXPECT_EQ(immagine.pixelColor(0, 0).alpha(), 0);
}

TEST(UiStyleKorvel, the_row_mark_icon_has_a_bar_of_the_colour_over_its_bottom_fifth)
{
    const QIcon icona = uiStyleKorvel::rowHighlightIcon(Qt::red);
    ASSERT_EQ(icona.availableSizes().size(), 4);
    const QImage immagine = icona.pixmap(32, 32).toImage();
    EXPECT_EQ(immagine.pixelColor(16, 31).rgb(), QColor(Qt::red).rgb());
    // Integer division makes 32 / 5 = 6, so the bar covers y 26 to 31. This checks its first row,
    // the line above its last row, and the next line a pixel at y 24, just over the bar.
    EXPECT_EQ(immagine.pixelColor(16, 32 - 32 / 5).rgb(), QColor(Qt::red).rgb());
    EXPECT_NE(immagine.pixelColor(1, 32 - 32 / 5 - 2).rgb(), QColor(Qt::red).rgb());
}

// The gridline between two cells of a styled view, under a light and a dark palette.
struct GrigliaCase
{
    const char *nome;
    // Written without an alpha byte, because the QColor constructor for QRgb ignores it and name()
    // compares red, green and blue only.
    QRgb base;
    QRgb testo;
    QRgb griglia;
};

class UiStyleKorvelGriglia : public ::testing::TestWithParam<GrigliaCase>
{};

TEST_P(UiStyleKorvelGriglia, the_gridline_has_the_filled_colour)
{
    const GrigliaCase &c = GetParam();
    widgettest::DocumentoWidget doc;
    ASSERT_TRUE(doc.IsValido());
    // Must be in place before the view is styled, as the template is filled from the current
    // palette. Being declared after doc and before vista, it is undone once the view is gone and
    // while the model still exists.
    PaletteApplicazione palette(PaletteConBase(QColor(c.base), QColor(c.testo)));
    KorTableView vista;
    vista.setModel(doc.modello.get());
    uiStyleKorvel::instance()->setWidgetStyle(&vista, QStringLiteral("tableView.qss"));
    vista.resize(600, 500);
    vista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista));
    // A selected or current cell would be painted in other colours and could cover the sampled
    // pixels.
    vista.clearSelection();
    vista.setCurrentIndex(QModelIndex());
    // The append row is empty: bring it into the viewport.
    vista.scrollToBottom();
    QCoreApplication::processEvents();

    const QImage immagine = vista.viewport()->grab().toImage();
    const int colonna = vista.columnAt(vista.viewport()->width() / 2);
    // The view draws a vertical gridline on the last pixel of a cell, one to the left of the next
    // column. If the middle column starts at 300, the line is at 299 and the cell's interior is
    // sampled at 296.
    const int x = vista.columnViewportPosition(colonna) - 1;
    const int riga = doc.modello->rowCount() - 1;
    const int y = vista.rowViewportPosition(riga) + vista.rowHeight(riga) / 2;
    ASSERT_TRUE(immagine.rect().contains(x - 3, y)) << x << "," << y;
    EXPECT_EQ(QColor(immagine.pixel(x, y)).name(), QColor(c.griglia).name());
    // Inside a cell the base colour shows.
    EXPECT_EQ(QColor(immagine.pixel(x - 3, y)).name(), QColor(c.base).name());
}

// The expected lines are the two gridline colours of the template cases: the dark base has
// lightness 32, well under the limit of 128.
const GrigliaCase kGriglie[] = {
    {"light", 0xffffff, 0x000000, 0xd8d8d8},
    {"dark", 0x202020, 0xf0f0f0, 0x6c6c6c},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         UiStyleKorvelGriglia,
                         ::testing::ValuesIn(kGriglie),
                         [](const auto &info) { return std::string(info.param.nome); });

} // namespace

namespace {

// Pixel and width checks of the widget tests hold at the declared font resolution: it reaches
// every case, also when CTest runs the case alone.
TEST(AmbienteWidget, the_declared_font_resolution_reaches_the_case)
{
    // Read from the process environment, so the value has to be set by whatever starts the test.
    EXPECT_EQ(qgetenv("QT_FONT_DPI"), QByteArray("96"));
}

} // namespace
