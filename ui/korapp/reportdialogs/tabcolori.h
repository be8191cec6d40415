#pragma once

#include "ui/dialog/tabwidgetbase.h"

#include <memory>

class ColonnaReport;
class QLabel;

namespace Ui {
class TabColori;
}

// The "Colors" page of a report column: its text and background colours,
// written into the column the moment they are chosen or reset.
class TabColori : public TabWidgetBase
{
    Q_OBJECT

public:
    // The column belongs to the caller and outlives the page.
    TabColori(ColonnaReport *colonna, QWidget *parent = nullptr);
    ~TabColori() override;

public slots:
    void AggiornaDatiDialog() override;
    // Nothing left to read: every change is written at once.
    bool LeggiDatiDialog() override;

protected slots:
    void CmButton_CambiaColoreTesto();
    void CmButton_CambiaColoreSfondo();
    void CmButton_ResetColoreTesto();
    void CmButton_ResetColoreSfondo();

private:
    void CambiaColore(QString &campo, QLabel *campione);
    void ResetColore(QString &campo, QLabel *campione);

    std::unique_ptr<Ui::TabColori> ui;
    ColonnaReport *colonna;
};
