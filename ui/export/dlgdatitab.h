#pragma once

#include "base/file/defstrutdatiexport.h"
#include "ui/dialog/dlgbase.h"

#include <memory>

class KorPairModel;
class QComboBox;

namespace Ui {
class DlgDatiTabExport;
class DlgDatiTabImport;
} // namespace Ui

// What the rows export and import dialogs share: the base folder file names
// are relative to, the copy of the record, the list of the three text formats.
class DlgDatiTab : public DlgBase
{
    Q_OBJECT

public:
    // The record as the dialog left it; the caller copies it back after OK.
    const DefStrutDatiExport &GetParametri() const { return m_parametri; }

protected:
    DlgDatiTab(const DefStrutDatiExport &parametri, const QString &cartellaBase, QWidget *parent);
    // Fills the format list and selects the record's format (the first for an unknown one).
    void ImpostaFormati(QComboBox *combo);
    int FormatoCorrente(const QComboBox *combo) const;

    DefStrutDatiExport m_parametri;
    QString m_cartellaBase;
    KorPairModel *m_formati = nullptr;
};

// "Export rows to txt": the file, its format and the export options.
class DlgDatiTabExport : public DlgDatiTab
{
    Q_OBJECT

public:
    DlgDatiTabExport(const DefStrutDatiExport &parametri,
                     const QString &cartellaBase,
                     QWidget *parent = nullptr);
    ~DlgDatiTabExport() override;
    Ui::DlgDatiTabExport *GetUi() const { return m_ui.get(); }

public slots:
    void AggiornaDatiDlg();
    bool LeggiDatiDialog();
    void CmBrowseFile();

private:
    std::unique_ptr<Ui::DlgDatiTabExport> m_ui;
};

// "Import rows": the file or the clipboard, the format and the import options.
class DlgDatiTabImport : public DlgDatiTab
{
    Q_OBJECT

public:
    DlgDatiTabImport(const DefStrutDatiExport &parametri,
                     const QString &cartellaBase,
                     QWidget *parent = nullptr);
    ~DlgDatiTabImport() override;
    Ui::DlgDatiTabImport *GetUi() const { return m_ui.get(); }

public slots:
    void AggiornaDatiDlg();
    bool LeggiDatiDialog();
    void CmBrowseFile();
    void CmImportFromCliboardToggled(bool checked);

private:
    std::unique_ptr<Ui::DlgDatiTabImport> m_ui;
};
