/*
 * Shows a report column's two colours as swatches and lets four buttons choose or reset them. Each
 * button slot hands the matching column field and label to CambiaColore or ResetColore, which
 * change both together so that they stay in step. The fields hold colours as text, and an empty
 * text stands for no colour.
 */
#include "ui/korapp/reportdialogs/tabcolori.h"

#include "base/reportstyle/csscolor.h"
#include "base/services/idialoghi.h"
#include "base/services/toolmgr.h"
#include "korapp/contbase/report/colonnareport.h"
#include "ui_tabcolori.h"

#include <QLabel>
#include <QPalette>

namespace {

// The swatch shows the colour as its background, in every colour group.
void MostraColore(QLabel *campione, const QColor &colore)
{
    QPalette tavolozza = campione->palette();
    // Setting only the active group would let the swatch change when the window loses focus or the
    // label is disabled.
    for (int gruppo = 0; gruppo < QPalette::NColorGroups; ++gruppo)
        tavolozza.setBrush(static_cast<QPalette::ColorGroup>(gruppo),
                           campione->backgroundRole(),
                           QBrush(colore, Qt::SolidPattern));
    campione->setPalette(tavolozza);
}

QColor ColoreDaTesto(const QString &testo)
{
    // The swatch and the chooser's starting colour both come from here, so a stored text gives the
    // same colour in both.
    QColor colore;
    colore.setNamedColor(testo);
    return Report::CssColor(colore).GetColor();
}

} // namespace

TabColori::TabColori(ColonnaReport *colonna, QWidget *parent)
    : TabWidgetBase(parent)
    , ui(std::make_unique<Ui::TabColori>())
    , colonna(colonna)
{
    ui->setupUi(this);
    connect(ui->backgroundColorPushButton,
            &QPushButton::clicked,
            this,
            &TabColori::CmButton_CambiaColoreSfondo);
    connect(ui->textColorPushButton,
            &QPushButton::clicked,
            this,
            &TabColori::CmButton_CambiaColoreTesto);
    connect(ui->backgroundColorResetPushButton,
            &QPushButton::clicked,
            this,
            &TabColori::CmButton_ResetColoreSfondo);
    connect(ui->textColorResetPushButton,
            &QPushButton::clicked,
            this,
            &TabColori::CmButton_ResetColoreTesto);
    // The column is dereferenced here without a test, so it must not be null.
    AggiornaDatiDialog();
}

TabColori::~TabColori() = default;

void TabColori::AggiornaDatiDialog()
{
    const std::pair<QLabel *, const QString *> campioni[] = {
        {ui->textColorLabel2, &colonna->coloreTesto},
        {ui->backgroundColorLabel2, &colonna->coloreSfondo},
    };
    for (const auto &[campione, testo] : campioni) {
        // A label does not paint its palette background unless auto-fill is on; clear removes any
        // text over the colour.
        campione->setAutoFillBackground(true);
        campione->clear();
        if (!testo->isEmpty())
            MostraColore(campione, ColoreDaTesto(*testo));
    }
}

bool TabColori::LeggiDatiDialog()
{
    return true;
}

void TabColori::CambiaColore(QString &campo, QLabel *campione)
{
    const QColor iniziale = campo.isEmpty() ? QColor() : ColoreDaTesto(campo);
    const QColor scelto = ToolMgr::GetDialoghi()->getColor(iniziale);
    // An invalid colour, which Qt's colour dialog returns on cancel, leaves field and swatch
    // unchanged.
    if (!scelto.isValid())
        return;
    campo = Report::CssColor(scelto).ToString();
    MostraColore(campione, scelto);
}

void TabColori::ResetColore(QString &campo, QLabel *campione)
{
    // The field becomes empty and does not store a transparent colour; only the swatch is painted
    // transparent, letting its parent show through.
    campo.clear();
    MostraColore(campione, Qt::transparent);
}

void TabColori::CmButton_CambiaColoreTesto()
{
    CambiaColore(colonna->coloreTesto, ui->textColorLabel2);
}

void TabColori::CmButton_CambiaColoreSfondo()
{
    CambiaColore(colonna->coloreSfondo, ui->backgroundColorLabel2);
}

void TabColori::CmButton_ResetColoreTesto()
{
    ResetColore(colonna->coloreTesto, ui->textColorLabel2);
}

void TabColori::CmButton_ResetColoreSfondo()
{
    ResetColore(colonna->coloreSfondo, ui->backgroundColorLabel2);
}
