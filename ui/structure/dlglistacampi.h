#pragma once

#include "base/table/tipocolonna.h"
#include "base/table/vista.h"
#include "ui/dialog/dlgbase.h"

class KorPairModel;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QSpinBox;
class QStandardItem;
class QStandardItemModel;
class QTabWidget;
namespace strutturadlg {
class UscitaVersoOk;
}

// "Columns setup": the columns of a copy of one view, in order with their
// visibility, and the properties of the selected column. Nothing reaches the
// table; the caller takes the edited view with GetVista after OK.
class DlgListaCampi : public DlgBase
{
    Q_OBJECT

public:
    // Role of the list entries carrying the column's data-field number.
    static constexpr int RuoloNcd = Qt::UserRole + 1;

    DlgListaCampi(const Vista &vista,
                  int rigaIniziale,
                  const QString &titoloTabella,
                  QWidget *parent = nullptr);

    const Vista &GetVista() const { return m_vista; }
    void NascondiPulsantiModifica(bool nascondi);

protected slots:
    void AggiornaDatiDlg();
    void AggiornaFieldsList();
    void AggiungiCampo();
    void CancellaCampo();
    void CmModificaNomeCampo();
    void CmModificaNomeCampoXml();
    void CmModificaDescription();
    void CmModificaVisibile();
    void CmSelChangeListaCampi(const QModelIndex &_index);
    void EmitModifica();
    void ItemChanged(QStandardItem *item);
    // Saves the shown column; false keeps the dialog open.
    bool LeggiDatiDialog();
    bool SalvaCampo();
    void SpostaSu();
    void SpostaGiu();
    bool VisualizzaCampo();

private:
    void CreaForm();
    void Connetti();
    QStandardItem *CreaVoce(const TipoColonna &colonna) const;
    void ImpostaVoce(QStandardItem *voce, const TipoColonna &colonna) const;
    // The view position of the list row: the row-th column not marked deleted.
    int PosizioneVista(int riga) const;
    void SelezionaNome(const QString &nome);
    // After a drop the view takes the order of the list.
    void SincronizzaOrdine();
    // A name or XML name left with a new text; a refused one goes back.
    void ModificaNome(QLineEdit *campo, QString attuale);
    bool ControllaNomi(const QString &nome, const QString &nomeXml, int ncd) const;
    void CampiSistema(bool abilitati);

    int m_rigaIniziale = 0;
    Vista m_vista;
    TipoColonna m_buffer;
    bool m_modificato = false;
    // A name was refused as the focus went to OK: that click keeps the dialog open.
    bool m_rifiutoVersoOk = false;
    strutturadlg::UscitaVersoOk *m_uscitaVersoOk = nullptr;
    QStandardItemModel *m_modello = nullptr;
    KorPairModel *m_stili = nullptr;
    KorPairModel *m_tipi = nullptr;
    KorPairModel *m_allineamenti = nullptr;
    bool m_sincronizzazione = false;

    QListView *fieldsList = nullptr;
    QTabWidget *tabWidget = nullptr;
    QLineEdit *headerLineEdit = nullptr;
    QLineEdit *header2LineEdit = nullptr;
    QLineEdit *descriptionLineEdit = nullptr;
    QLineEdit *formatLineEdit = nullptr;
    QDoubleSpinBox *widthDoubleSpinBox = nullptr;
    QComboBox *columnStyleComboBox = nullptr;
    QComboBox *alignmentComboBox = nullptr;
    QCheckBox *wrapTextCheckBox = nullptr;
    QCheckBox *protectedCheckBox = nullptr;
    QCheckBox *excludePrintCheckBox = nullptr;
    QCheckBox *visibleCheckBox = nullptr;
    QLineEdit *nameLineEdit = nullptr;
    QLineEdit *xmlNameLineEdit = nullptr;
    QComboBox *dataTypeComboBox = nullptr;
    QSpinBox *maxLengthSpinBox = nullptr;
    QSpinBox *minLengthSpinBox = nullptr;
    QLineEdit *maxValueLineEdit = nullptr;
    QLineEdit *minValueLineEdit = nullptr;
    QSpinBox *decimalPointsSpinBox = nullptr;
    QLabel *ncdLabelValue = nullptr;
    QCheckBox *allCampsCheckBox = nullptr;
    QPushButton *moveUpButton = nullptr;
    QPushButton *moveDownButton = nullptr;
    QPushButton *addFieldButton = nullptr;
    QPushButton *deleteFieldButton = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
