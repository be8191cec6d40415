#pragma once

#include "ui/docwindow/kordatawindow.h"
#include "ui/korapp/apps/menuaddons.h"

#include <QPointer>

class ActionPreferiti;
class ContBase;
class QAction;
class QMenu;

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
    // The Italian VAT reports (customers' and suppliers' totals, their VAT
    // rates summary, the registers) and the taxpayer data through the
    // window's commands; false when cancelled or not a double entry.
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
    bool ApriReport(const QString &idPreferito);

    QPointer<ActionPreferiti> m_azioneGiornale;
    QAction *m_azioneRegistri = nullptr;
    QAction *m_azioneTotali = nullptr;
    QAction *m_azioneAliquote = nullptr;
    QAction *m_azioneContribuente = nullptr;
    QMenu *m_menuClientiFornitori = nullptr;
};
