#pragma once

#include "ui/dialog/dlgbase.h"

#include <QModelIndex>

class FBiblio;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTableView;

// "Items return": the open loans of the item searched for and of its
// borrower; the checked loans get today's return date on Apply.
class DlgRitornoLibri : public DlgBase
{
    Q_OBJECT

public:
    DlgRitornoLibri(FBiblio *applicazione, QWidget *parent = nullptr);

    // The child widgets, for tests.
    QLineEdit *EditBookId() const { return editBookId; }
    QLabel *LabelContact() const { return labelContact; }
    QTableView *TableViewBooks() const { return tableViewBooks; }
    QDialogButtonBox *ButtonBox() const { return buttonBox; }

    QStandardItemModel *Modello() const { return m_modello; }

protected slots:
    bool RegistraBooksReturn();
    void CreaListaBooks(QString text);
    void TableBooksDoubleClick(QModelIndex index);

private:
    FBiblio *m_applicazione;
    QStandardItemModel *m_modello = nullptr;

    QLineEdit *editBookId = nullptr;
    QLabel *labelContact = nullptr;
    QTableView *tableViewBooks = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
