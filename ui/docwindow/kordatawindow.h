#pragma once

#include "base/services/ifinestredocumento.h"
#include "base/table/marksdefinition.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <memory>

class ActionPreferiti;
class ConvertToBase;
class IParametriEditor;
class InfoMessages;
class KDTabDati;
class KorAction;
class KorCartella;
class KorDataUnit;
class KorLineEdit;
class KorUnitView;
class QAction;
class QIODevice;
class QMenu;
class QRect;
class QRegExp;
class QTabWidget;
struct StruFindReplace;
class TabDatiView;

namespace Ui {
class KorDataWindow;
}

// Flags of the composition commands: bit 0 (value 1) opens the settings dialog
// first. The window runs a composition with 2 (no dialog) or 3 (with dialog).
// Slots take it as int, so they stay invokable by name.
using VisualizzaFlags = int;

// The window of one open document in the main window's document area: one tab
// per visible table, the menus and actions the main window shows while it is
// active, the title, the placement stored in the document and the close
// question. The base of every application window: its virtual slots are the
// commands the main window sends to the active window.
class KorDataWindow : public QWidget, public IFinestraDocumento
{
    Q_OBJECT
    Q_INTERFACES(IFinestraDocumento)

    friend class KDWindowMangager;

public:
    KorDataWindow(KorCartella *cartella, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~KorDataWindow() override;

    Q_INVOKABLE KorCartella *GetCartella() const override { return m_cartella; }
    KorAction *GetApplicazione() const;
    // The tabs of the window's pages.
    QTabWidget *GetTabWidget() const;
    QAction *GetAzioneFinestra() const { return m_azioneFinestra; }
    int GetNumeroFinestra() const { return m_numeroFinestra; }
    void SetNumeroFinestra(int numero);

    virtual QList<QMenu *> ListaMenuApps() { return m_listaMenuApps; }
    virtual QList<QMenu *> ListaMenu() { return m_listaMenu; }
    virtual QList<QMenu *> ListaMenuVista();
    virtual QList<QAction *> ListaAzioniMenuFile() { return m_listaAzioniMenuFile; }
    // The placement stored in the document; false at the first missing key.
    virtual bool restoreWindowSettings(bool *maximized, QRect *rect);
    virtual void saveWindowSettings();

    // Invokable: the find window asks for the page by name.
    Q_INVOKABLE KorUnitView *currentUnitView() const;
    TabDatiView *currentTabDatiView() const;
    // Style flags of the current page's cell; 0 without a page.
    int GetStileCorrente();
    bool IsPosizioneCorrente(int dataId, int row, int ncd) const;
    bool IsRigaInSelezione(int dataId, int row) const;
    // Creates the page of a table; index -1 appends it.
    TabDatiView *AggiungiTab(KDTabDati *tabDati, int index, int row, int ncd);

signals:
    void cartellaModified();
    void currentChanged();
    void currentUnitChanged();
    void captionChanged();

public slots:
    void setVisible(bool visible) override { QWidget::setVisible(visible); }

    virtual void CreaMenu();
    virtual void AggiornaActions();
    virtual void AggiornaViewActions() {}
    virtual void AggiungiFunzionalita();
    virtual void AggiornaSaldiApertura() {}
    virtual void ApriCartella();
    virtual KorCartella *ConvertiFile();
    virtual KorCartella *CreaCopiaFile() { return nullptr; }
    virtual bool EseguiApps(const QString &appsFilePath);
    virtual bool EsportaFile(const QString &nomePreferito, int tipo, int flag);
    virtual bool EsportaFileExcel(const QString &nomePreferito, int flag);
    virtual bool EsportaFileHtml(const QString &nomePreferito, int flag);
    virtual bool EsportaFileJCsv(const QString &nomePreferito, int flag);
    virtual bool EsportaFileXml(const QString &nomePreferito, int flag);
    virtual void EsportaFilePdf() {}
    virtual bool EsportaFilePdf(const QString &nomePreferito, int flag);
    virtual void FileInfoVisualizza();
    virtual void InviaFilePerMail();
    virtual void ProprietaFileModifica(int setTabIndex);
    void ProprietaFileModifica() { ProprietaFileModifica(0); }
    virtual void RicalcolaTotali() {}
    virtual void RicontrollaContabilita() {}
    virtual bool SalvaFile();
    virtual bool SalvaFileConNome();
    virtual void StileDefaultModifica() {}
    virtual void UnisciFile();
    virtual void CurrentTabChanged();
    virtual bool OpenHelp();
    virtual void Redo();
    virtual bool RedoEnabled(QString &caption);
    virtual void Undo();
    virtual bool UndoEnabled(QString &caption);
    virtual void Anteprima();
    virtual void CampoRiprendiDaSopra();
    virtual void DocInvoiceOpen(int dataId, int row, int ncd, QString csText);
    virtual void EditCopy();
    virtual void EditCut();
    virtual void EditPaste();
    virtual bool
    EstraiRigheVisualizza(const QString &idPreferito, const QString &nomePreferito, int flag);
    virtual bool
    OrdinaRigheVisualizza(const QString &idPreferito, const QString &nomePreferito, int flag);
    virtual void SelectAll();
    virtual void SchedaVisualizza(int dataId, int row, int ncd, QString csText);
    virtual bool SchedaContoVisualizza(const QString &nomePreferito, int flag);
    bool SchedaContoVisualizza(const QString &nomePreferito)
    {
        return SchedaContoVisualizza(nomePreferito, 1);
    }
    virtual void SchedaFatturaVisualizza(int dataId, int row, int ncd, QString csText);
    virtual void EseguiMacro(QString &inputText);
    virtual void EseguiMacro();
    virtual bool EseguiMacroEnabled(QString &inputText);
    virtual void FormatoPaginaModifica();
    virtual void ListaCampiModifica();
    virtual void RigheAddOne();
    virtual void SetMarkColor(QColor toSet, MarksDetails::colorTypes detail);
    virtual void FindNextMark();
    virtual void StileSetBold();
    virtual void Stampa();
    virtual void StampaInPdf();
    virtual void TestoFind();
    virtual int TestoFindAll(StruFindReplace &datiFiRe);
    virtual void TestoFindNext();
    virtual void TestoReplace();
    virtual void setEditBarElements(KorLineEdit *textEdit);
    virtual void resetEditBarElements();
    virtual void RecuperaInfo(InfoMessages *info);
    // A new editor of the composition id, owned by the caller; null for an unknown id.
    virtual IParametriEditor *PreferitiGetEditor(const QString &id);
    virtual bool PreferitiVisualizza(const QString &id, const QString &nome, int flag);
    virtual bool PreferitiVisualizza(const QString &id, const QString &nome);
    virtual bool PreferitiVisualizzaDaTabView(const QString &id, const QString &nome);
    virtual void CreateAppsMenuItems() {}

    // The page of the table, made when missing; moved to the row and field when
    // row is 0 or more. Null for a null table, a unit that is no table, an id
    // the document does not hold or a table of another document.
    TabDatiView *ShowKorDataUnit(KDTabDati *tabDati, int row = -1, int ncd = 0);
    TabDatiView *ShowKorDataUnit(KorDataUnit *du, int row = -1, int ncd = 0);
    TabDatiView *ShowKorDataUnit(int dataID, int row = -1, int ncd = 0);
    void RimuoviKorDataUnit(KorDataUnit *du);
    void AggiornaTabelle();
    void RifareVisualizzazione();
    void RifareZoom();
    void notImplemented();

protected slots:
    void AboutToActivate();
    void AggiornaEditBar();
    void AggiornaTabHeaders();
    void AggiornaWindowTitle();
    void handleGotoTab(bool next);
    void PreferitiAggiorna(QString id, QString nome);
    void PreferitiModifica(QString id, QString nome);
    void SoftwareKeyboardChanged(int height);

protected:
    // The export steps with the given exporter of the format: the composition
    // (its dialog first with flag bit 1), a stored target outside the
    // document's folder confirmed, the overwrite question, the file written
    // beside the old one and put in its place only when complete, and opened
    // only with a safe extension.
    bool
    EsportaFileCon(ConvertToBase &esportatore, const QString &nomePreferito, int tipo, int flag);

    virtual void CreaActions();
    virtual void CreaMenuFinestra();

    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

    // Every page, in tab order, that is a table page.
    QList<TabDatiView *> PagineTabelle() const;

    QList<QMenu *> m_listaMenuApps;
    QList<QMenu *> m_listaMenu;
    QList<QAction *> m_listaAzioniMenuFile;
    QAction *m_azioneEsportaFile = nullptr;
    ActionPreferiti *m_azioneExcel = nullptr;
    ActionPreferiti *m_azioneHtml = nullptr;
    ActionPreferiti *m_azioneJCsv = nullptr;
    ActionPreferiti *m_azioneXml = nullptr;
    ActionPreferiti *m_azionePdf = nullptr;
    KorCartella *m_cartella = nullptr;
    QPointer<KorLineEdit> m_editBar;
    int m_flagBarraSuperiore = 0; // 0: new pages show their top frame
    QAction *m_azioneFinestra = nullptr;
    int m_numeroFinestra = 0;
    QTimer m_timerTitolo;
    QTimer m_timerCorrente;

private:
    QString TitoloLungo() const;

    std::unique_ptr<Ui::KorDataWindow> m_ui;
};

// Picks one entry of a tar archive ("tgz", "tar.gz", "tar") whose name matches
// the pattern (all entries for an empty one), asking between two or more, and
// writes it to the device when one is given.
bool EstraiFileDaArchivio(QIODevice *device, const QString &filePath, const QRegExp &pattern);
