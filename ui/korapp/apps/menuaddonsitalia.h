#pragma once

#include "ui/docwindow/kordatawindow.h"
#include "ui/korapp/apps/menuaddons.h"

#include <QPointer>

class ActionPreferiti;
class ContBase;

// "Italy" of a double-entry accounting window: the Italian fiscal reports.
// Its texts are Italian and not translated.
class MenuAddonsItalia : public MenuAddonsResource
{
    Q_OBJECT

public:
    explicit MenuAddonsItalia(KorDataWindow *finestra, QWidget *parent = nullptr);

    // The window's document is a double-entry accounting.
    bool IsDisponibile() const override;

public slots:
    // The reports of the VAT registers and of the customers' and suppliers'
    // totals and the taxpayer data have no report in the program yet: false.
    bool ReportIvaItaliaCFTotali();
    bool ReportIvaItaliaCFDettaglio();
    bool ReportIvaItaliaDatiContribuente();
    // The single-entry journal of the named composition in its table; flag 1
    // opens the settings first (false when cancelled), 2 restores the page's
    // saved position.
    bool ReportIvaItaliaLibroGiornale(const QString &nomePreferito, VisualizzaFlags flag);
    bool ReportIvaItaliaRegistriIva();
    virtual void retranslateUi();

protected slots:
    void AggiornaMenu() override;

private:
    ContBase *ContaDoppia() const;

    QPointer<ActionPreferiti> m_azioneGiornale;
};
