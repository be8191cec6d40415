#pragma once

#include "ui/docwindow/kordatawindow.h"

class Invoices;
class MenuAddonsEtichette;
class Payroll;
class QAction;
class QActionGroup;
class QMenu;

// The window of the invoice application: commands on the invoice of the
// current row of the invoices table, the templates and a full recalculation.
class InvoicesBaseWindow : public KorDataWindow
{
    Q_OBJECT

public:
    InvoicesBaseWindow(KorCartella *cartella,
                       QWidget *parent = nullptr,
                       Qt::WindowFlags flags = {});
    Invoices *GetInvoices() const;
    const QString &GetNomeTemplate() const { return m_nomeTemplate; }
    MenuAddonsEtichette *GetMenuEtichette() const { return m_menuEtichette; }

    using KorDataWindow::PreferitiVisualizza;

public slots:
    virtual void RicalcolaTutto();
    virtual void SelectInvoiceTemplate1();
    virtual void SelectInvoiceTemplate2();
    // A JSON invoice file, calculated and shown in the text viewer.
    virtual void CalculateInvoice();
    virtual void ExportInvoice();
    virtual void OpenInvoice();
    virtual void ShowInvoicesArchive() {}
    virtual void ShowInvoicesTemplates();
    virtual void PrintInvoice();
    // Runs a command on the document; nothing yet: an empty answer.
    virtual QString EseguiComandoTesto(const QString &comando);

    void CreaMenu() override;
    void AggiornaViewActions() override;
    bool OpenHelp() override;
    // The label compositions, as in the table applications' windows.
    IParametriEditor *PreferitiGetEditor(const QString &id) override;
    bool PreferitiVisualizza(const QString &id, const QString &nome, int flag) override;

protected:
    void CreaActions() override;

private:
    void CreaMenuFatture();
    // The invoices table when the current page shows it, else null; the
    // page's current row in riga.
    KDTabDati *TabellaFattureCorrente(int &riga) const;
    void PreparaScriptFattura(const QString &suffisso);

    QMenu *m_menuFatture = nullptr;
    MenuAddonsEtichette *m_menuEtichette = nullptr;
    QAction *m_azioneRicalcola = nullptr;
    QAction *m_azioneApri = nullptr;
    QAction *m_azioneStampa = nullptr;
    QAction *m_azioneEsporta = nullptr;
    QAction *m_azioneTemplates = nullptr;
    QAction *m_azioneArchivio = nullptr;
    QActionGroup *m_gruppoTemplate = nullptr;
    QAction *m_azioneTemplateCompleto = nullptr;
    QAction *m_azioneTemplateSemplice = nullptr;
    QString m_nomeTemplate;
};

// The window of the payroll application.
class PayrollBaseWindow : public KorDataWindow
{
    Q_OBJECT

public:
    PayrollBaseWindow(KorCartella *cartella, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    Payroll *GetPayroll() const;

public slots:
    virtual void RicalcolaFormula();
    virtual void RicalcolaMovimenti();

    void CreaMenu() override;
    bool OpenHelp() override;

protected:
    void CreaActions() override;

private:
    void CreaMenuPayroll();

    QMenu *m_menuPayroll = nullptr;
    QAction *m_azioneFormula = nullptr;
    QAction *m_azioneMovimenti = nullptr;
};
