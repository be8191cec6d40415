#pragma once

#include "base/document/ipreferiti.h"
#include "base/table/listacontcampo.h"
#include "ui/dialog/tabwidgetbase.h"

#include <memory>

class KorAction;
class KorPairModel;
class StruStampaEtichette;

namespace Ui {
class TabStampaLabel;
}

// The page "Options" of the label printing: where the first label starts,
// copies, the overflow warning, the stored label format (with its editor),
// the table to print and whether only the selected rows are printed.
class TabStampaLabel : public TabWidgetBase
{
    Q_OBJECT

public:
    // The application may be null; the record belongs to the dialog.
    TabStampaLabel(KorAction *applicazione, StruStampaEtichette *parametri, QWidget *parent);
    ~TabStampaLabel() override;

    // The start position against the labels of the format chosen in the combo.
    bool ValuesValid() override;
    ListaErroriTab ValuesErrors() override;

    Ui::TabStampaLabel *GetUi() const { return m_ui.get(); }

signals:
    // The table chosen, 0 for "(Current)".
    void tabDatiIdChanged(int tabDatiId);

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

protected slots:
    void CmdModificaFormati();
    void TabDatiIdChanged();

private:
    void CreaListaTabelle();
    void CreaListaFormati(const IPreferiti &formati, const QString &nome);
    // Labels across and down of the chosen format; the record's without one.
    void EtichetteFormato(int &orizzontali, int &verticali) const;
    bool InizioValido() const;
    QString ChiaveFormato() const;
    QString ChiaveTabella() const;

    std::unique_ptr<Ui::TabStampaLabel> m_ui;
    KorAction *m_applicazione;
    StruStampaEtichette *m_parametri;
    IPreferiti m_formati;
    KorPairModel *m_modelloFormati = nullptr;
    KorPairModel *m_modelloTabelle = nullptr;
    ListaContCampo m_tabelle;
};
