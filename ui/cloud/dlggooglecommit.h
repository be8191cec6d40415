#pragma once

#include "base/table/rigalist.h"
#include "base/table/vista.h"
#include "ui/dialog/dlgbase.h"

#include <QAbstractTableModel>
#include <QMap>

class QCheckBox;
class QDialogButtonBox;
class QTreeView;
class QVBoxLayout;

// The contacts changes about to be sent: one line per row with its operation
// and name, checkable; a modified row's tooltip lists every changed field
// with its stored and its local value.
class viewModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    viewModel(const RigaList &righe,
              const RigaList &gruppi,
              const Vista &vista,
              const QMap<int, QString> &etichette,
              QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void setAllChecked(bool checked);
    const RigaList &Righe() const { return m_righe; }

private:
    QString Differenze(const TipoRiga &riga) const;

    RigaList m_righe;
    RigaList m_gruppi;
    Vista m_vista;
    QMap<int, QString> m_etichette;
};

class DlgGoogleCommit : public DlgBase
{
    Q_OBJECT

public:
    DlgGoogleCommit(const RigaList &righe,
                    const RigaList &gruppi,
                    const Vista &vista,
                    QWidget *parent = nullptr);
    ~DlgGoogleCommit() override;

    // The rows with the user's marks.
    RigaList result() const;

    QTreeView *GetViewsList() const { return viewsList; }
    QCheckBox *GetCheckAll() const { return checkAll; }
    QDialogButtonBox *GetButtonBox() const { return buttonBox; }

public slots:
    void retranslateUi();
    void checkAllChanged();

private:
    QVBoxLayout *verticalLayout = nullptr;
    QTreeView *viewsList = nullptr;
    QCheckBox *checkAll = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    viewModel *m_modello = nullptr;
};
