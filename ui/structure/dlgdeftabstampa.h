/*
 * Declares the two dialogs that ask how a table is printed: one edits a private copy of the print
 * definition, the other a first page number and a prefix read straight from its fields.
 */
#pragma once

#include "base/table/defstrutabstampa.h"
#include "ui/dialog/dlgbase.h"

class QCheckBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;

// "Page Setup" of one table view, on a working copy of its print definition,
// with the program-wide black-and-white choice.
class DlgDefTabStampa : public DlgBase
{
    Q_OBJECT

public:
    DlgDefTabStampa(const DefStruTabStampa &definizione,
                    bool stampaBiancoNero,
                    const QString &nome,
                    QWidget *parent = nullptr);

    // Refers to a member of the dialog, so take a copy if it is needed after the dialog is gone.
    const DefStruTabStampa &GetDefStruTabStampa() const { return m_definizione; }
    bool GetStampaBiancoNero() const { return m_biancoNero; }

protected slots:
    void AggiornaDatiDlg();
    bool LeggiDatiDialog();

private:
    // Ties a check box to the member it shows; the box itself belongs to its parent widget.
    struct Casella
    {
        QCheckBox *box;
        bool DefStruTabStampa::*campo;
    };

    QString m_nome;
    // Changes only in LeggiDatiDialog, that is after acceptance.
    DefStruTabStampa m_definizione;
    bool m_biancoNero = false;

    QLineEdit *headerLeftEdit = nullptr;
    QLineEdit *headerRightEdit = nullptr;
    // In the order left, right, top, bottom.
    QDoubleSpinBox *margini[4] = {};
    QSpinBox *zoomSpinBox = nullptr;
    QCheckBox *shrinkToPageWidthCheckBox = nullptr;
    QCheckBox *printInBlackAndWhiteCheckBox = nullptr;
    QList<Casella> m_caselle;
    QDialogButtonBox *buttonBox = nullptr;
};

// "Page numbering": the number of the first page and a prefix.
class DlgNumerazionePagina : public DlgBase
{
    Q_OBJECT

public:
    explicit DlgNumerazionePagina(QWidget *parent = nullptr);

    void SetNumeroIniziale(int numero);
    int GetNumeroIniziale() const;
    void SetPrefisso(const QString &prefisso);
    QString GetPrefisso() const;

private:
    QSpinBox *startPageNumberingSpinBox = nullptr;
    QLineEdit *prefixPageNumberLineEdit = nullptr;
};
