#pragma once

#include "ui/dialog/tabwidgetbase.h"

#include <QList>
#include <QString>

class ContBase;
class QCheckBox;
class QComboBox;
class QGroupBox;
class ReportBilancioPerGruppi_Parametri;

// What the column choice pages share: one check box per predefined column
// of a group, ticked while the record's column list shows that column, an
// "Advanced..." column list per group and a disabled "More columns" box that
// shows the group's further columns. The list changes at once, on each tick.
class TabStampaColonneBase : public TabWidgetBase
{
    Q_OBJECT

public:
    // A check box the page offers: its object name and the number that
    // CmImpostaColonna(int) takes for it.
    struct Casella
    {
        const char *nome;
        int numero;
    };
    enum Gruppo : int { Bilancio = 1, ContoEconomico = 2, Note = 4 };

signals:
    void listaColonneChanged();

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

protected slots:
    void CmImpostaColonna(int idCheckBoxSelezionato);
    bool CmImpostaColonna(const QString &idColonna, const QString &idGruppo, bool aggiungi);
    void CmVisualizzaElencoColonne(const QString &idGruppo);
    void CmVisualizzaElencoColonneBilancio();
    void CmVisualizzaElencoColonneCE();
    void CmVisualizzaElencoColonneNote();
    void ControllaColonneDefiniteUtente();

protected:
    // The translation context is also the page's object name. The record
    // and the accounting belong to the caller and outlive the page.
    TabStampaColonneBase(ContBase *conta,
                         ReportBilancioPerGruppi_Parametri *parametri,
                         const char *contesto,
                         int gruppi,
                         const QList<Casella> &caselle,
                         QWidget *parent);

    // Null on the pages without the foreign-currency choice.
    QComboBox *ComboValuta() const { return m_comboValuta; }
    ReportBilancioPerGruppi_Parametri *Parametri() const { return m_parametri; }

private:
    struct Voce
    {
        QCheckBox *box;
        QString idColonna;
        QString gruppo;
        int numero;
    };

    QGroupBox *CreaGruppo(int gruppo, const QString &titolo);
    const Voce *TrovaVoce(int numero) const;

    ContBase *m_conta;
    ReportBilancioPerGruppi_Parametri *m_parametri;
    const char *m_contesto;
    int m_gruppi;
    QList<Casella> m_caselle;
    QList<Voce> m_voci;
    QComboBox *m_comboValuta = nullptr;
    QCheckBox *m_altreBilancio = nullptr;
    QCheckBox *m_altreCE = nullptr;
    QCheckBox *m_altreNote = nullptr;
};
