/*
 * Declares two dialog pages that stand between an EstraiRighe_Parametri object and the widgets
 * that edit it. Both override the same pair of slots, one to load the widgets and one to read them
 * back, and both take their field list from a Vista through ImpostaListaCampi. The filter page
 * works with a changeable number of condition rows, looked up by row number, while the sort page
 * has three fixed slots whose widgets sit in arrays under one shared index.
 */
#pragma once

#include "base/table/vista.h"
#include "ui/tabwidgetbase.h"

class EstraiRighe_Parametri;
class KorCartella;
class KorPairModel;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The page "Extract" of a row extraction: one condition per row (operator,
// column, comparison, value) and the options.
class TabEstraiFiltra : public TabWidgetBase
{
    Q_OBJECT

public:
    TabEstraiFiltra(KorCartella *cartella, EstraiRighe_Parametri *parametri, QWidget *parent = nullptr);

    void AbilitaSelezione(bool abilita);
    void MostraSelezione(bool mostra);
    void ImpostaListaCampi(const Vista &vista, int idTabella);
    int NumeroRighe() const { return m_righe; }

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

protected slots:
    void AbilitaRigheCondizioni();
    void AggiornaDatiDialog_Condizioni(int row,
                                       QComboBox *operatorComboBox,
                                       QComboBox *fieldComboBox,
                                       QComboBox *conditionComboBox,
                                       QLineEdit *valueLineEdit);
    void AggiungiNuovaCondizione();
    void CancellaTutteCondizioni();
    void LeggiDatiDialog_Condizioni(int row,
                                    QComboBox *operatorComboBox,
                                    QComboBox *fieldComboBox,
                                    QComboBox *conditionComboBox,
                                    QLineEdit *valueLineEdit);

private:
    // Groups the four widgets of one condition row so they travel together. The members start
    // null, and the struct has no destructor, so it only points at widgets and never deletes them.
    struct Controlli
    {
        QComboBox *operatore = nullptr;
        QComboBox *campo = nullptr;
        QComboBox *confronto = nullptr;
        QLineEdit *valore = nullptr;
        // A row can be used only when all four widgets are there; with one pointer missing this is
        // false, and using that member would dereference null.
        bool Completi() const { return operatore && campo && confronto && valore; }
    };
    Controlli Riga(int k) const;
    Controlli CreaRiga(int k);
    void Collega(const Controlli &c);
    void AggiornaTabella();

    KorCartella *m_cartella = nullptr;
    EstraiRighe_Parametri *m_parametri = nullptr;
    Vista m_vista;
    KorPairModel *m_confronti = nullptr;
    KorPairModel *m_operatori = nullptr;
    // Three condition rows to begin with; NumeroRighe reports this figure to callers.
    int m_righe = 3;

    QLabel *labelTableInUse = nullptr;
    QGridLayout *m_griglia = nullptr;
    QPushButton *addPushButton = nullptr;
    QPushButton *clearPushButton = nullptr;
    QCheckBox *selectedRowsOnlyCheckBox = nullptr;
    QCheckBox *totalRowCheckBox = nullptr;
};

// The page "Sort": up to three sort keys with direction and compare-as-number.
// Directions clicked stay on the page until it is read back.
class TabEstraiOrdina : public TabWidgetBase
{
    Q_OBJECT

public:
    TabEstraiOrdina(KorCartella *cartella, EstraiRighe_Parametri *parametri, QWidget *parent = nullptr);

    void AbilitaSelezione(bool abilita);
    void MostraSelezione(bool mostra);
    void ImpostaListaCampi(const Vista &vista, int idTabella);

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

protected slots:
    void AggiornaAscendingRadioButtons();
    void AggiornaNumericCheckBox();
    void AggiornaNumericCheckBox_2();
    void AggiornaNumericCheckBox_3();
    void CancellaTuttiCampiChiave();
    void LeggiAscendingRadioButtons(int idSelectedRadioButton);

private:
    void AggiornaNumerico(int chiave);
    void AggiornaTabella();

    KorCartella *m_cartella = nullptr;
    EstraiRighe_Parametri *m_parametri = nullptr;
    Vista m_vista;
    KorPairModel *m_colonne = nullptr;
    // Index 0 to 2 is the sort key, the same index as in the widget arrays below; each key starts
    // ascending.
    bool m_ascendente[3] = {true, true, true};

    QLabel *labelTableInUse = nullptr;
    QComboBox *m_campi[3] = {};
    QRadioButton *m_ascendenti[3] = {};
    QRadioButton *m_discendenti[3] = {};
    QCheckBox *m_numerici[3] = {};
    QPushButton *clearPushButton = nullptr;
    QCheckBox *selectedRowsOnlyCheckBox = nullptr;
};
