/*
 * Builds style sheets and icons that follow the application's palette. Setting a style stores the
 * request on the widget or action, applies it at once and puts the object in a list; when the
 * palette changes, the event filter goes through both lists and applies the stored requests again.
 * Objects leave their list when they are destroyed. The two colour icon functions stand apart:
 * their icons are not listed, so after a palette change the caller has to ask for new ones.
 */
#include "ui/korvelplugins/uistylekorvel.h"

#include "ui/korvelplugins/risorseui.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTextStream>
#include <QVector>
#include <QWidget>

#include <algorithm>
#include <utility>

uiStyleKorvel *uiStyleKorvel::s_instance = nullptr;

namespace {

// Names of the dynamic properties that hold a request on the object itself, so that a pointer is
// enough to style it again.
const char kPropStyle[] = "korStyle";
const char kPropText[] = "korStyleText";
const char kPropWeight[] = "korStyleWeight";
const char kPropStyleStyle[] = "korStyleStyle";
const char kPropUnderline[] = "korStyleUnderline";

// Sides in pixels of the square pictures put into each icon; rowHighlightIcon also uses them in
// its resource names.
constexpr int kLatiIcona[] = {16, 24, 32, 64};

using Variabili = QVector<std::pair<QString, QColor>>;

Variabili TabellaVariabili(const QPalette &palette)
{
    Variabili tabella = {
        {QStringLiteral("@WindowBg"), QColor(0xDC, 0xE6, 0xFA)},
        {QStringLiteral("@Borders"), QColor(0xA0, 0xA0, 0xA0)},
        {QStringLiteral("@TbItemSelected"), QColor(0xE2, 0xE4, 0xF1)},
        {QStringLiteral("@TbHeadBorder"), QColor(0x9E, 0xB6, 0xCE)},
        {QStringLiteral("@TbHeadHorBg0"), QColor(0xF9, 0xFC, 0xFD)},
        {QStringLiteral("@TbHeadHorBg1"), QColor(0xD3, 0xDB, 0xE9)},
        {QStringLiteral("@TbHeadVerBg"), QColor(0xE4, 0xEC, 0xF7)},
        {QStringLiteral("@TbHeadCheckBg"), QColor(0xF2, 0x95, 0x36)},
        {QStringLiteral("@TbHeadHorCheckBg0"), QColor(0xF8, 0xD9, 0x9A)},
        {QStringLiteral("@TbHeadHorCheckBg1"), QColor(0xF1, 0xC1, 0x60)},
        {QStringLiteral("@TbHeadVerCheckBg"), QColor(0xFF, 0xD5, 0x8D)},
        {QStringLiteral("@TbGridline"), QColor(0xD8, 0xD8, 0xD8)},
    };
    // A Base below lightness 128 is a dark palette: the fixed colours darken.
    if (QColor(Qt::white).lightness() - palette.color(QPalette::Base).lightness() > 127) {
        // Must run before the palette's colours are appended, as those already suit a dark
        // palette. A factor of 200 halves the brightness: the grid line goes from 0xD8 (216) to
        // 108. The \"Check\" colours keep two thirds.
        for (auto &voce : tabella)
            voce.second =
                voce.second.darker(voce.first.contains(QLatin1String("Check")) ? 150 : 200);
    }
    const QColor evidenza = palette.color(QPalette::Highlight);
    tabella.append({QStringLiteral("@MainMenuItemSelBg"), palette.color(QPalette::Window)});
    tabella.append({QStringLiteral("@MainMenuItemSelBorder"), evidenza});
    tabella.append({QStringLiteral("@NormalText"), palette.color(QPalette::Text)});
    tabella.append({QStringLiteral("@Base"), palette.color(QPalette::Base)});
    tabella.append({QStringLiteral("@WindowTxt"), palette.color(QPalette::WindowText)});
    tabella.append({QStringLiteral("@Dark"), palette.color(QPalette::Dark)});
    tabella.append({QStringLiteral("@DarkLighter"), palette.color(QPalette::Dark).lighter(150)});
    tabella.append({QStringLiteral("@SelText"), palette.color(QPalette::HighlightedText)});
    tabella.append({QStringLiteral("@SelBg"), evidenza});
    // Text darker than the highlight means a light scheme: the \"Lighter\" variants then really
    // get lighter and \"Darker\" darker. Otherwise the directions swap, so the variants keep their
    // contrast with the text.
    const bool chiara = palette.color(QPalette::Text).lightness() < evidenza.lightness();
    tabella.append(
        {QStringLiteral("@SelBgLighter"), chiara ? evidenza.lighter(150) : evidenza.darker(200)});
    tabella.append(
        {QStringLiteral("@SelBg2xLighter"), chiara ? evidenza.lighter(160) : evidenza.darker(160)});
    tabella.append(
        {QStringLiteral("@SelBgDarker"), chiara ? evidenza.darker(200) : evidenza.lighter(150)});
    return tabella;
}

} // namespace

// Created at the first call, without a lock, so it belongs to the GUI thread. A call after
// destroyInstance makes a new object with empty lists.
uiStyleKorvel *uiStyleKorvel::instance()
{
    if (!s_instance)
        s_instance = new uiStyleKorvel;
    return s_instance;
}

void uiStyleKorvel::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

uiStyleKorvel::uiStyleKorvel()
    : m_palette(QApplication::palette())
{
    // The templates and pictures are read from these resources, so they are registered before any
    // style can be set.
    RisorseUi::Inizializza();
    if (qApp)
        qApp->installEventFilter(this);
}

uiStyleKorvel::~uiStyleKorvel() = default;

// Returns an empty text for an empty name or a template that cannot be opened; as a style sheet,
// that leaves the widget without rules of its own.
QString uiStyleKorvel::styleSheetText(const QString &templateName, const QPalette &palette)
{
    QString testo;
    QFile file(QStringLiteral(":/korvel/resources/") + QStringLiteral("Styles/")
               + QStringLiteral("win/") + templateName);
    if (templateName.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return testo;
    QTextStream flusso(&file);
    while (!flusso.atEnd())
        testo += flusso.readLine() + QLatin1Char('\n');
    Variabili tabella = TabellaVariabili(palette);
    // Longest names first, so that "@SelBg" never takes the start of "@SelBgLighter".
    std::stable_sort(tabella.begin(), tabella.end(), [](const auto &a, const auto &b) {
        return a.first.size() > b.first.size();
    });
    // Each name becomes a colour like \"#d8d8d8\", without alpha. The inserted text holds no
    // \"@\", so a later pass cannot replace part of it.
    for (const auto &voce : qAsConst(tabella))
        testo.replace(voce.first, voce.second.name(), Qt::CaseSensitive);
    return testo;
}

void uiStyleKorvel::setWidgetStyle(QWidget *widget, const QString &templateName)
{
    if (!widget)
        return;
    // The property comes first, because updateWidgetStyle reads the template name from it. A
    // widget set twice is listed twice and connected twice, so its destruction removes both
    // entries.
    widget->setProperty(kPropStyle, templateName);
    updateWidgetStyle(widget);
    m_widgets.append(widget);
    connect(widget, &QObject::destroyed, this, &uiStyleKorvel::RemoveWidget);
}

void uiStyleKorvel::setActionStyle(
    QAction *action, const QString &text, int weight, int style, bool underline)
{
    if (!action)
        return;
    action->setProperty(kPropText, text);
    action->setProperty(kPropWeight, weight);
    action->setProperty(kPropStyleStyle, style);
    action->setProperty(kPropUnderline, underline);
    updateActionIcon(action);
    m_actions.append(action);
    connect(action, &QObject::destroyed, this, &uiStyleKorvel::RemoveAction);
}

void uiStyleKorvel::updateWidgetStyle(QWidget *widget)
{
    // Reads the application's palette and not m_palette, which still holds the old one while the
    // event filter is restyling.
    if (widget)
        widget->setStyleSheet(
            styleSheetText(widget->property(kPropStyle).toString(), QApplication::palette()));
}

void uiStyleKorvel::updateActionIcon(QAction *action)
{
    if (!action)
        return;
    const QString testo = action->property(kPropText).toString();
    const int peso = action->property(kPropWeight).toInt();
    const int stile = action->property(kPropStyleStyle).toInt();
    const bool sottolineato = action->property(kPropUnderline).toBool();
    const QColor colore = QApplication::palette().color(QPalette::WindowText);
    QIcon icona;
    for (int lato : kLatiIcona) {
        QImage immagine(lato, lato, QImage::Format_ARGB32_Premultiplied);
        immagine.fill(Qt::transparent);
        QFont carattere;
        carattere.setWeight(peso);
        // Keeps the number within QFont's styles: 0 normal, 1 italic, 2 oblique.
        carattere.setStyle(QFont::Style(qBound(0, stile, 2)));
        carattere.setUnderline(sottolineato);
        carattere.setPixelSize(lato);
        {
            // The inner block ends the painter before the image is turned into a pixmap.
            QPainter pittore(&immagine);
            pittore.setFont(carattere);
            pittore.setPen(colore);
            pittore.drawText(immagine.rect(), Qt::AlignCenter, testo);
        }
        icona.addPixmap(QPixmap::fromImage(immagine), QIcon::Normal, QIcon::Off);
    }
    action->setIcon(icona);
}

void uiStyleKorvel::RemoveWidget(QObject *object)
{
    // By the time destroyed is emitted the widget part is gone, so the pointer is just compared,
    // as a QObject, and not used.
    m_widgets.removeOne(object);
}

void uiStyleKorvel::RemoveAction(QObject *object)
{
    m_actions.removeOne(object);
}

QIcon uiStyleKorvel::rowHighlightIcon(const QColor &colour)
{
    const QColor barra = colour.isValid() ? colour : QApplication::palette().color(QPalette::Base);
    QIcon icona;
    for (int lato : kLatiIcona) {
        QImage immagine(lato, lato, QImage::Format_ARGB32_Premultiplied);
        immagine.fill(Qt::transparent);
        // Loading replaces the blank image. A size whose picture fails to load is left out of the
        // icon.
        if (!immagine.load(QStringLiteral(":/korvel/resources/rigahighlight")
                           + QStringLiteral("_%1.png").arg(lato)))
            continue;
        {
            QPainter pittore(&immagine);
            // The bar covers the lowest fifth, rounded down: at 16 pixels it is 3 high and starts
            // at 13, at 64 it is 12 high and starts at 52. An invalid colour gives the palette's
            // Base.
            pittore.fillRect(QRect(0, lato - lato / 5, lato, lato / 5), barra);
        }
        icona.addPixmap(QPixmap::fromImage(immagine));
    }
    return icona;
}

QIcon uiStyleKorvel::textColorIcon(const QColor &colour)
{
    const QColor testo = QApplication::palette().color(QPalette::WindowText);
    // Without a valid colour the bar takes the colour of the letter.
    const QColor barra = colour.isValid() ? colour : testo;
    QIcon icona;
    for (int lato : kLatiIcona) {
        QImage immagine(lato, lato, QImage::Format_ARGB32_Premultiplied);
        immagine.fill(Qt::transparent);
        // The letter gets what the bar leaves: at 24 pixels the bar takes 24 / 5 = 4 and the
        // letter 20.
        const int altezza = lato - lato / 5;
        QFont carattere = QApplication::font();
        carattere.setStyle(QFont::StyleNormal);
        carattere.setStretch(125);
        carattere.setPixelSize(altezza);
        {
            QPainter pittore(&immagine);
            pittore.setFont(carattere);
            pittore.setPen(testo);
            pittore.drawText(QRect(0, 0, lato, altezza), Qt::AlignCenter, QStringLiteral("A"));
            pittore.fillRect(QRect(0, altezza, lato, lato - altezza), barra);
        }
        icona.addPixmap(QPixmap::fromImage(immagine));
    }
    return icona;
}

bool uiStyleKorvel::eventFilter(QObject *watched, QEvent *event)
{
    // A filter on the application sees the events of other objects too, hence the test of the
    // receiver.
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
        const QPalette attuale = QApplication::palette();
        // Does nothing while the application still shares the palette kept from the last time,
        // which saves reading and parsing all the sheets again.
        if (!m_palette.isCopyOf(attuale)) {
            // Copies: a widget styled again may leave its list meanwhile.
            const QList<QObject *> widgets = m_widgets;
            for (QObject *oggetto : widgets)
                updateWidgetStyle(qobject_cast<QWidget *>(oggetto));
            const QList<QObject *> actions = m_actions;
            for (QObject *oggetto : actions)
                updateActionIcon(qobject_cast<QAction *>(oggetto));
            m_palette = attuale;
        }
    }
    // The event is passed on, so the application handles the palette change as well.
    return QObject::eventFilter(watched, event);
}
