#pragma once

#include "ui/korapp/apps/menuaddons.h"

#include <QPointer>

class ContBase;
class QAction;

// "Datev" of a double-entry accounting window: the DATEV apps compiled into
// the program, then the command that adds the DATEV columns to Accounts.
class MenuAddonsDatev : public MenuAddonsResource
{
    Q_OBJECT

public:
    explicit MenuAddonsDatev(KorDataWindow *finestra, QWidget *parent = nullptr);

    // The window's document is a double-entry accounting.
    bool IsDisponibile() const override;
    QAction *GetAzioneColonne() const { return m_azioneColonne; }

public slots:
    // The DATEV columns added (nothing when both exist) and Accounts shown in
    // its view 18; false without a double-entry accounting.
    bool AggiungiColonneDatev();

protected slots:
    void AggiornaMenu() override;

private:
    ContBase *ContaDoppia() const;

    QPointer<QAction> m_azioneColonne;
};
