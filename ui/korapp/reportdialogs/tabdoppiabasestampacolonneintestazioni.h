#pragma once

#include "base/table/listacontcampo.h"
#include "ui/dialog/tabwidgetbase.h"

#include <memory>

class ColonnaReport;
class KorPairModel;
class QComboBox;
class QLineEdit;

namespace Ui {
class TabDoppiabaseStampaColonneIntestazioni;
}

// The "Headers and Options" page of a report column: three header rows, each
// a keyword ("<none>", "<columnname>", "<period>") or a free text, and the
// column's visibility and totals-only flag.
class TabDoppiabaseStampaColonneIntestazioni : public TabWidgetBase
{
    Q_OBJECT

public:
    // The column belongs to the caller and outlives the page.
    TabDoppiabaseStampaColonneIntestazioni(ColonnaReport *colonna, QWidget *parent = nullptr);
    ~TabDoppiabaseStampaColonneIntestazioni() override;

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

protected slots:
    void EvSelChange_ComboBox1();
    void EvSelChange_ComboBox2();
    void EvSelChange_ComboBox3();

private:
    struct Riga
    {
        QComboBox *combo;
        QLineEdit *edit;
        KorPairModel *modello;
        QString *intestazione;
    };

    void CreaListaTipi();
    void CambioTipo(int riga);

    std::unique_ptr<Ui::TabDoppiabaseStampaColonneIntestazioni> ui;
    ColonnaReport *colonna;
    ListaContCampo listaTipi;
    Riga righe[3] = {};
};
