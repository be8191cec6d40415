#pragma once

#include "ui/dialog/tabwidgetbase.h"

#include <memory>

class ConvertTo_Parametri;
class KorCartella;
class KorPairModel;
class ListaContCampo;
class QCheckBox;
class QLineEdit;

namespace Ui {
class TabConvertToHtmlBase;
class TabConvertToHtmlOptions;
class TabConvertToPdfBase;
class TabConvertToJCsvBase;
class TabConvertToExcelBase;
class TabConvertToXmlBase;
} // namespace Ui

// What the export option pages share: the document the file names are
// relative to, the record they edit in place, and the browse for a file.
class TabConvertToFile : public TabWidgetBase
{
    Q_OBJECT

public:
    TabConvertToFile(KorCartella *cartella, ConvertTo_Parametri *parametri, QWidget *parent);

protected:
    // Asks for a file starting at the edit's name made absolute against the
    // document's folder; a chosen file goes back relative to that folder (as
    // chosen when the document has no file yet). Cancel leaves the edit.
    void Sfoglia(QLineEdit *edit, const QString &titolo, const QString &filtro, bool salva);
    // "Export selection only": ticked and enabled only when the record has a selection.
    void MostraSoloSelezione(QCheckBox *box) const;

    KorCartella *m_cartella;
    ConvertTo_Parametri *m_parametri;
};

class TabConvertToHtmlBase : public TabConvertToFile
{
    Q_OBJECT

public:
    TabConvertToHtmlBase(KorCartella *cartella,
                         ConvertTo_Parametri *parametri,
                         QWidget *parent = nullptr);
    ~TabConvertToHtmlBase() override;
    Ui::TabConvertToHtmlBase *GetUi() const { return m_ui.get(); }

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;
    void CmButtonSfoglia();

private:
    std::unique_ptr<Ui::TabConvertToHtmlBase> m_ui;
    QString m_filtro;
};

class TabConvertToHtmlOptions : public TabConvertToFile
{
    Q_OBJECT

public:
    TabConvertToHtmlOptions(KorCartella *cartella,
                            ConvertTo_Parametri *parametri,
                            QWidget *parent = nullptr);
    ~TabConvertToHtmlOptions() override;
    Ui::TabConvertToHtmlOptions *GetUi() const { return m_ui.get(); }

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;
    void CmButtonSfoglia();

private:
    std::unique_ptr<Ui::TabConvertToHtmlOptions> m_ui;
    QString m_filtro;
};

class TabConvertToPdfBase : public TabConvertToFile
{
    Q_OBJECT

public:
    // formati: the page sizes, entry 1 the key stored, entry 3 the text shown.
    TabConvertToPdfBase(KorCartella *cartella,
                        ConvertTo_Parametri *parametri,
                        const ListaContCampo &formati,
                        QWidget *parent = nullptr);
    ~TabConvertToPdfBase() override;
    Ui::TabConvertToPdfBase *GetUi() const { return m_ui.get(); }

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;
    void CmButtonSfoglia();

private:
    std::unique_ptr<Ui::TabConvertToPdfBase> m_ui;
    KorPairModel *m_formati = nullptr;
    QString m_filtro;
};

class TabConvertToJCsvBase : public TabConvertToFile
{
    Q_OBJECT

public:
    TabConvertToJCsvBase(KorCartella *cartella,
                         ConvertTo_Parametri *parametri,
                         QWidget *parent = nullptr);
    ~TabConvertToJCsvBase() override;
    Ui::TabConvertToJCsvBase *GetUi() const { return m_ui.get(); }

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;
    void CmButtonSfoglia();

private:
    std::unique_ptr<Ui::TabConvertToJCsvBase> m_ui;
    QString m_filtro;
};

class TabConvertToExcelBase : public TabConvertToFile
{
    Q_OBJECT

public:
    TabConvertToExcelBase(KorCartella *cartella,
                          ConvertTo_Parametri *parametri,
                          QWidget *parent = nullptr);
    ~TabConvertToExcelBase() override;
    Ui::TabConvertToExcelBase *GetUi() const { return m_ui.get(); }

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;
    void CmButtonSfoglia();

private:
    std::unique_ptr<Ui::TabConvertToExcelBase> m_ui;
    QString m_filtro;
};

class TabConvertToXmlBase : public TabConvertToFile
{
    Q_OBJECT

public:
    TabConvertToXmlBase(KorCartella *cartella,
                        ConvertTo_Parametri *parametri,
                        QWidget *parent = nullptr);
    ~TabConvertToXmlBase() override;
    Ui::TabConvertToXmlBase *GetUi() const { return m_ui.get(); }

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;
    void CmButtonSfoglia();
    void CmButtonStylesheetSfoglia();

private:
    std::unique_ptr<Ui::TabConvertToXmlBase> m_ui;
    QString m_filtro;
    QString m_filtroXslt;
};
