#pragma once

#include "base/table/listacontcampo.h"
#include "system/contcampo.h"
#include "ui/dialog/dlgbase.h"

#include <QList>

#include <functional>

class ImpostazioniBase;
class KorPairModel;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TabSystemInfo;

// The program's languages as rows: field 1 the locale name ("0" for the
// default entry in front), fields 3 and 4 the name shown (field 4 of the
// default entry with a leading blank). A required locale no module serves gets
// a row of its own.
void RiempiListaLingue(ListaContCampo &righe,
                       const QString &localeDefault,
                       const QString &localeRichiesto,
                       bool conNomiInglesi);

// The "Developer" page: its two controls write their flags into the settings at once.
class TabSviluppatori : public QWidget
{
    Q_OBJECT

public:
    TabSviluppatori(ImpostazioniBase *impostazioni, QWidget *parent = nullptr);

    void Retranslate();
    // Shows the flags of the settings again, without writing them back.
    void AggiornaDatiDialog();

    // The child widgets, for tests.
    QGroupBox *DeveloperOptionsGroupBox() const { return developerOptionsGroupBox; }
    QCheckBox *EnableScreeshotCheckBox() const { return enableScreeshotCheckBox; }
    QGroupBox *InternalOptionsGroupBox() const { return internalOptionsGroupBox; }
    QPushButton *ShowTestMenuButton() const { return showTestMenuButton; }

protected slots:
    void EnableDeveloperOptionsToggled(bool checked);
    void EnableScreenshotToggled(bool checked);
    void ShowDebugOutputPressed();
    void ShowTestMenuPressed();

private:
    ImpostazioniBase *m_impostazioni;

    QGroupBox *developerOptionsGroupBox = nullptr;
    QCheckBox *enableScreeshotCheckBox = nullptr;
    QGroupBox *internalOptionsGroupBox = nullptr;
    QPushButton *showTestMenuButton = nullptr;
    QPushButton *showOutputWindowButton = nullptr;
};

// "Program options": edits the program settings object in place; most options
// are copied in on OK, the language, the web server, the developer flags and
// Restore Defaults take effect at once.
class DlgImpostazioniBase : public DlgBase
{
    Q_OBJECT

public:
    // Starts (true) or stops (false) the web server; tests replace it, an empty
    // function puts back the program's own server.
    using ServerWeb = std::function<void(bool avvia)>;
    static void SetServerWeb(const ServerWeb &server);

    DlgImpostazioniBase(ImpostazioniBase *impostazioni, QWidget *parent = nullptr);

    TabSviluppatori *PaginaSviluppatori() const { return m_sviluppatori; }
    TabSystemInfo *PaginaSystemInfo() const { return m_systemInfo; }
    QTabWidget *TabWidget() const { return tabWidget; }

    // The child widgets, for tests.
    QDialogButtonBox *ButtonBox() const { return buttonBox; }
    QComboBox *ProgramLanguageComboBox() const { return programLanguageComboBox; }
    QSpinBox *ZoomSpinBox() const { return zoomSpinBox; }
    QCheckBox *StartWebServerCheckBox() const { return startWebServerCheckBox; }
    QCheckBox *AutoSaveCheckBox() const { return autoSaveCheckBox; }
    QSpinBox *AutoSaveSpinBox() const { return autoSaveSpinBox; }
    QLineEdit *SecureExtentionsLineEdit() const { return secureExtentionsLineEdit; }

public slots:
    void helpRequested() override;

protected slots:
    void ButtonBoxClicked(QAbstractButton *button);
    void CurrentTabChanged(int index);
    void ProgrammLanguageChanged(int index);
    void WebServerToggled(bool checked);
    void AggiornaDatiDialog();
    bool LeggiDatiDialog();
    void RestoreDefault();

private:
    void CostruisciForm();
    void Retranslate();

    ListaContCampo m_lingue;
    ContCampo m_vuoto;
    ImpostazioniBase *m_impostazioni;
    KorPairModel *m_modelloLingue = nullptr;
    TabSviluppatori *m_sviluppatori = nullptr;
    TabSystemInfo *m_systemInfo = nullptr;

    QList<std::function<void()>> m_traduzioni; // sets one text of the form

    QTabWidget *tabWidget = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    QComboBox *programLanguageComboBox = nullptr;
    QFontComboBox *fontComboBox = nullptr;
    QSpinBox *zoomSpinBox = nullptr;
    QCheckBox *showNegativeNumbersRedCheckBox = nullptr;
    QCheckBox *checkUpdatesCheckBox = nullptr;
    QCheckBox *downloadNewsCheckBox = nullptr;
    QCheckBox *showRecentFilesCheckBox = nullptr;
    QCheckBox *startWebServerCheckBox = nullptr;
    QCheckBox *tableEditWithSingleClick = nullptr;
    QCheckBox *smartFillAutomaticSelectionCheckBox = nullptr;
    QCheckBox *addUpDuringSelectionCheckBox = nullptr;
    QCheckBox *nextRowOnEnterCheckBox = nullptr;
    QSpinBox *maxUndoOperationsSpinBox = nullptr;
    QSpinBox *smartFillRowsLimitSpinBox = nullptr;
    QCheckBox *autoSaveCheckBox = nullptr;
    QSpinBox *autoSaveSpinBox = nullptr;
    QCheckBox *createBackupCheckBox = nullptr;
    QLineEdit *secureExtentionsLineEdit = nullptr;
    QCheckBox *pdfEnableTrueTypeFontsCheckBox = nullptr;
};
