#pragma once

#include "ui/docwindow/kordatawindow.h"
#include "ui/korapp/apps/menuaddons.h"

#include <QPointer>

class ActionPreferiti;

// "Labels": printing the current table as labels and editing the stored
// label formats. An accounting window shows it in its Apps menu, the
// companion table windows among their own menus. The label creator and the
// formats editor are the window's editors of "RubricaStampaEtichette" and
// "RubricaFormatiEtichette".
class MenuAddonsEtichette : public MenuAddonsResource
{
    Q_OBJECT

public:
    // Fills an empty label-format store of the window's document with the
    // predefined formats.
    explicit MenuAddonsEtichette(KorDataWindow *finestra, QWidget *parent = nullptr);

public slots:
    // The labels of the current page's selection (the whole table for one
    // cell) in the print preview; flag 1 opens the settings first.
    void AnteprimaEtichetta(const QString &preferito, VisualizzaFlags flag);
    // The formats editor on the named format; on OK the store is saved with
    // an undo step.
    void FormatiEtichetta(const QString &preferito, VisualizzaFlags flag);
    virtual void retranslateUi();

protected slots:
    void AggiornaMenu() override;

private:
    void CreaFormatiPredefiniti();

    QPointer<ActionPreferiti> m_azioneStampa;
    QPointer<ActionPreferiti> m_azioneFormati;
};
