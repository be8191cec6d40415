#pragma once

#include "ui/docwindow/kordatawindow.h"

class FAssets;
class FBiblio;
class FContacts;
class FCsvEditor;
class FFileListing;
class FGeneral;
class FInventory;
class FTimesheet;
class Flex;
class MenuAddonsEtichette;
class QAction;
class QMenu;

// The window of the companion table applications: the document window with a
// "Utilities" menu, the archiving commands, a full recalculation and the help
// topics "flex::<table>". Each subclass builds the menu of its application.
class FlexBaseWindow : public KorDataWindow
{
    Q_OBJECT

public:
    FlexBaseWindow(KorCartella *cartella, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~FlexBaseWindow() override;

    Flex *GetFlex() const;
    QMenu *GetMenuUtilita() const { return m_menuUtilita; }

    using KorDataWindow::PreferitiVisualizza;

public slots:
    virtual void Archivia_Dati() {}
    // The list of tables with rows to archive; the chosen ones go to the
    // application's archiving. False on cancel.
    virtual bool Archivia_DatiTabella();
    // The list of tables with an archive; the chosen one's archive is shown.
    virtual bool Archivia_VisualizzaTabella();
    virtual void RicalcolaTutto();
    virtual void SortContattiPerCognomeNome();

    void CreaMenu() override;
    bool OpenHelp() override;
    // "RubricaStampaEtichette": a label creator on the current table page;
    // "RubricaFormatiEtichette": the editor of stored label formats. Shown,
    // both go to the label menu (false in windows without it).
    IParametriEditor *PreferitiGetEditor(const QString &id) override;
    bool PreferitiVisualizza(const QString &id, const QString &nome, int flag) override;
    // The label menu ("Print..." and "Formats"); null in windows without it.
    MenuAddonsEtichette *GetMenuEtichette() const { return m_menuEtichette; }

protected:
    void CreaActions() override {}
    virtual void CreaMenuUtilita() {}
    virtual QString PatternHelp() const { return QStringLiteral("flex::%1"); }

    // Building blocks of the subclasses' menus.
    void CreaAzioneRicalcolo(int shortcut);
    void CreaAzioniArchivio();
    // A new utility menu, the only entry of ListaMenu.
    QMenu *NuovoMenuUtilita();
    QMenu *NuovoMenuArchivio(QMenu *dentro);
    // The label menu, added to ListaMenu.
    MenuAddonsEtichette *NuovoMenuEtichette();

    QMenu *m_menuUtilita = nullptr;
    QMenu *m_menuArchivio = nullptr;
    MenuAddonsEtichette *m_menuEtichette = nullptr;
    QAction *m_azioneRicalcolo = nullptr;
    QAction *m_azioneArchiviaDati = nullptr;
    QAction *m_azioneArchiviaDatiTabella = nullptr;
    QAction *m_azioneVisualizzaArchivio = nullptr;
    QAction *m_azioneOrdinaContatti = nullptr;
};

class FGeneralBaseWindow : public FlexBaseWindow
{
    Q_OBJECT

public:
    FGeneralBaseWindow(KorCartella *cartella,
                       QWidget *parent = nullptr,
                       Qt::WindowFlags flags = {});
    FGeneral *GetFGeneral() const;

public slots:
    void RicalcolaTutto() override;

protected:
    void CreaActions() override;
    void CreaMenuUtilita() override;
};

class FContactsBaseWindow : public FlexBaseWindow
{
    Q_OBJECT

public:
    FContactsBaseWindow(KorCartella *cartella,
                        QWidget *parent = nullptr,
                        Qt::WindowFlags flags = {});
    FContacts *GetFContacts() const;

public slots:
    void RicalcolaTutto() override;
    virtual void GoogleSend();
    virtual void GoogleDownload();
    // The e-mail list of the current table (all rows or the selected ones),
    // each row's first of the work, home and other e-mail, to the clipboard.
    void CopyEmail();

    void CreaMenu() override;

protected:
    void CreaActions() override;
    void CreaMenuUtilita() override;

private:
    QMenu *m_menuGoogle = nullptr;
    QAction *m_azioneScarica = nullptr;
    QAction *m_azioneInvia = nullptr;
};

class FBiblioBaseWindow : public FlexBaseWindow
{
    Q_OBJECT

public:
    FBiblioBaseWindow(KorCartella *cartella, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    FBiblio *GetFBiblio() const;

public slots:
    void RicalcolaTutto() override;
    void ListItemsDue();
    void RitornoLibri();
    void ItemsReport() {}

    void CreaMenu() override;

protected:
    void CreaActions() override;
    void CreaMenuUtilita() override;

private:
    QAction *m_azioneRitorno = nullptr;
    QAction *m_azioneNonRestituiti = nullptr;
};

// The CSV editor and the inventory share their menu: import and export.
class FImportExportWindow : public FlexBaseWindow
{
    Q_OBJECT

public:
    using FlexBaseWindow::FlexBaseWindow;

public slots:
    virtual void Import() = 0;
    virtual void Export() = 0;

protected:
    void CreaActions() override;
    void CreaMenuUtilita() override;

    QAction *m_azioneImporta = nullptr;
    QAction *m_azioneEsporta = nullptr;
};

class FCsvEditorBaseWindow : public FImportExportWindow
{
    Q_OBJECT

public:
    FCsvEditorBaseWindow(KorCartella *cartella,
                         QWidget *parent = nullptr,
                         Qt::WindowFlags flags = {});
    FCsvEditor *GetFCsvEditor() const;

public slots:
    void RicalcolaTutto() override;
    void Import() override;
    void Export() override;

    void CreaMenu() override;
};

class FInventoryBaseWindow : public FImportExportWindow
{
    Q_OBJECT

public:
    FInventoryBaseWindow(KorCartella *cartella,
                         QWidget *parent = nullptr,
                         Qt::WindowFlags flags = {});
    FInventory *GetFInventory() const;

public slots:
    void RicalcolaTutto() override;
    void Import() override;
    void Export() override;
};

class FFileListingBaseWindow : public FlexBaseWindow
{
    Q_OBJECT

public:
    FFileListingBaseWindow(KorCartella *cartella,
                           QWidget *parent = nullptr,
                           Qt::WindowFlags flags = {});
    FFileListing *GetFFileListing() const;

public slots:
    void RicalcolaTutto() override;
    void CalculateHash();
    void ReadFileInfo();

protected:
    void CreaActions() override;
    void CreaMenuUtilita() override;

private:
    QAction *m_azioneLeggi = nullptr;
    QAction *m_azioneHash = nullptr;
};

class FTimesheetWindow : public FlexBaseWindow
{
    Q_OBJECT

public:
    FTimesheetWindow(KorCartella *cartella, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    FTimesheet *GetFTimesheet() const;

public slots:
    void RicalcolaTutto() override;
    virtual void CreateTimeSeries();
    virtual void Report1() {}

protected:
    void CreaActions() override;
    void CreaMenuUtilita() override;

private:
    QAction *m_azioneReport1 = nullptr;
    QAction *m_azioneSerie = nullptr;
};

// The fixed-assets window; the window manager gives such documents a
// FlexBaseWindow, so only a caller that asks for it builds one.
class FAssetsBaseWindow : public FlexBaseWindow
{
    Q_OBJECT

public:
    FAssetsBaseWindow(KorCartella *cartella, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    FAssets *GetFAssets() const;

public slots:
    void Archivia_Dati() override {}
    void AggiornaActions() override;
    void RicontrollaContabilita() override;
    void CreateAmortisationRows();
    void ShowJournal();
    void ShowItemsReport();

    void CreaMenu() override;

protected:
    void CreaActions() override;
    void CreaMenuFinestra() override;
    QString PatternHelp() const override { return QStringLiteral("assets::%1"); }

private:
    QAction *m_azioneAmmortamento = nullptr;
    QAction *m_azioneGiornale = nullptr;
    QAction *m_azioneReportBeni = nullptr;
};
