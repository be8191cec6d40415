#pragma once

#include "base/table/vista.h"
#include "ui/dialog/tabwidgetbase.h"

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

// What the extract and sort pages share: the document, the record, the
// table's view and label, and "Selected rows only".
class TabEstraiBase : public TabWidgetBase
{
    Q_OBJECT

public:
    TabEstraiBase(KorCartella *cartella, EstraiRighe_Parametri *parametri, QWidget *parent);

    void AbilitaSelezione(bool abilita);
    void MostraSelezione(bool mostra);
    // The page shows that view; a table above 0 becomes the record's table.
    void ImpostaListaCampi(const Vista &vista, int idTabella);

protected:
    // The label and the view from the record's table, when the document has it.
    void AggiornaTabella();
    QLabel *CreaEtichetta();
    QCheckBox *CreaSelezione();

    KorCartella *m_cartella = nullptr;
    EstraiRighe_Parametri *m_parametri = nullptr;
    Vista m_vista;
    QLabel *labelTableInUse = nullptr;
    QCheckBox *selectedRowsOnlyCheckBox = nullptr;
};

// The page "Extract" of a row extraction: one condition per row (operator,
// column, comparison, value) and the options.
class TabEstraiFiltra : public TabEstraiBase
{
    Q_OBJECT

public:
    TabEstraiFiltra(KorCartella *cartella,
                    EstraiRighe_Parametri *parametri,
                    QWidget *parent = nullptr);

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
    struct Controlli
    {
        QComboBox *operatore = nullptr;
        QComboBox *campo = nullptr;
        QComboBox *confronto = nullptr;
        QLineEdit *valore = nullptr;
        bool Completi() const { return operatore && campo && confronto && valore; }
    };
    Controlli Riga(int k) const;
    Controlli CreaRiga(int k);
    void Collega(const Controlli &c);
    KorPairModel *m_confronti = nullptr;
    KorPairModel *m_operatori = nullptr;
    int m_righe = 3;

    QGridLayout *m_griglia = nullptr;
    QPushButton *addPushButton = nullptr;
    QPushButton *clearPushButton = nullptr;
    QCheckBox *totalRowCheckBox = nullptr;
};

// The page "Sort": up to three sort keys with direction and compare-as-number.
// Directions clicked stay on the page until it is read back.
class TabEstraiOrdina : public TabEstraiBase
{
    Q_OBJECT

public:
    TabEstraiOrdina(KorCartella *cartella,
                    EstraiRighe_Parametri *parametri,
                    QWidget *parent = nullptr);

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
    KorPairModel *m_colonne = nullptr;
    bool m_ascendente[3] = {true, true, true};

    QComboBox *m_campi[3] = {};
    QRadioButton *m_ascendenti[3] = {};
    QRadioButton *m_discendenti[3] = {};
    QCheckBox *m_numerici[3] = {};
    QPushButton *clearPushButton = nullptr;
};
