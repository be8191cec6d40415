#include "ui/settings/dlgimpostazionibase.h"

#include "base/httpserver/httpserver.h"
#include "base/services/impostazionibase.h"
#include "base/services/korhelp.h"
#include "base/services/languagedll.h"
#include "base/services/msgmgr.h"
#include "base/services/statisticheuso.h"
#include "base/services/testmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/korpairmodel.h"
#include "system/langmodule.h"
#include "ui/settings/tabsysteminfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace {
QString Tr(const char *testo)
{
    return QCoreApplication::translate("DlgImpostazioniBase", testo);
}

DlgImpostazioniBase::ServerWeb ServerPredefinito()
{
    return [](bool avvia) {
        if (avvia)
            HttpServer::Instance()->Start();
        else if (HttpServer *esistente = HttpServer::Esistente())
            esistente->Stop();
    };
}

DlgImpostazioniBase::ServerWeb &ServerCorrente()
{
    static DlgImpostazioniBase::ServerWeb server = ServerPredefinito();
    return server;
}

QString NomeLingua(const LangModule *modulo, bool conNomiInglesi)
{
    QString nome = modulo->LanguageName();
    const QString inglese = modulo->LanguageNameEnglish();
    if (conNomiInglesi && !inglese.isEmpty() && inglese != nome)
        nome += QStringLiteral(" (%1)").arg(inglese);
    return nome;
}

ContCampo RigaLingua(const QString &chiave, const QString &testo, const QString &testo4)
{
    ContCampo riga;
    riga.SetValore(1, chiave);
    riga.SetValore(3, testo);
    riga.SetValore(4, testo4);
    return riga;
}
} // namespace

void RiempiListaLingue(ListaContCampo &righe,
                       const QString &localeDefault,
                       const QString &localeRichiesto,
                       bool conNomiInglesi)
{
    LanguageDll *lingue = LanguageDll::Instance();
    QList<ContCampo> nuove;
    bool richiestoTrovato = false;
    for (const LangModule *modulo : lingue->GetListaLangModule()) {
        const QString nome = NomeLingua(modulo, conNomiInglesi);
        nuove.append(RigaLingua(modulo->LocaleName(), nome, nome));
        if (modulo->LocaleName() == localeRichiesto)
            richiestoTrovato = true;
    }
    if (!localeRichiesto.isEmpty() && !richiestoTrovato) {
        const QLocale locale(localeRichiesto);
        QString nome;
        if (const LangModule *modulo = lingue->TrovaLangModule(locale))
            nome = NomeLingua(modulo, conNomiInglesi);
        else
            nome = QStringLiteral("%1 (%2)").arg(QLocale::languageToString(locale.language()),
                                                 locale.nativeLanguageName());
        nuove.append(RigaLingua(localeRichiesto, nome, nome));
    }
    std::stable_sort(nuove.begin(), nuove.end(), [](const ContCampo &a, const ContCampo &b) {
        return a.GetValore(3) < b.GetValore(3);
    });
    if (!localeDefault.isEmpty()) {
        if (const LangModule *modulo = lingue->GetLangModule(QLocale(localeDefault))) {
            const QString testo =
                Tr("Default language") + QStringLiteral(" [%2]").arg(modulo->LanguageName());
            nuove.prepend(RigaLingua(QStringLiteral("0"), testo, QLatin1Char(' ') + testo));
        }
    }
    for (const ContCampo &riga : nuove)
        righe.Aggiungi(riga);
}

TabSviluppatori::TabSviluppatori(ImpostazioniBase *impostazioni, QWidget *parent)
    : QWidget(parent)
    , m_impostazioni(impostazioni)
{
    setObjectName(QStringLiteral("TabSviluppatori"));
    auto *layout = new QVBoxLayout(this);
    developerOptionsGroupBox = new QGroupBox(this);
    developerOptionsGroupBox->setObjectName(QStringLiteral("developerOptionsGroupBox"));
    developerOptionsGroupBox->setCheckable(true);
    auto *sviluppo = new QVBoxLayout(developerOptionsGroupBox);
    enableScreeshotCheckBox = new QCheckBox(developerOptionsGroupBox);
    enableScreeshotCheckBox->setObjectName(QStringLiteral("enableScreeshotCheckBox"));
    sviluppo->addWidget(enableScreeshotCheckBox);
    layout->addWidget(developerOptionsGroupBox);
    internalOptionsGroupBox = new QGroupBox(this);
    internalOptionsGroupBox->setObjectName(QStringLiteral("internalOptionsGroupBox"));
    auto *interni = new QVBoxLayout(internalOptionsGroupBox);
    showTestMenuButton = new QPushButton(internalOptionsGroupBox);
    showTestMenuButton->setObjectName(QStringLiteral("showTestMenuButton"));
    showOutputWindowButton = new QPushButton(internalOptionsGroupBox);
    showOutputWindowButton->setObjectName(QStringLiteral("showOutputWindowButton"));
    interni->addWidget(showTestMenuButton);
    interni->addWidget(showOutputWindowButton);
    layout->addWidget(internalOptionsGroupBox);
    layout->addStretch();
    Retranslate();
    AggiornaDatiDialog();
    // Nothing shows the internal options again.
    internalOptionsGroupBox->hide();
    connect(developerOptionsGroupBox,
            &QGroupBox::toggled,
            this,
            &TabSviluppatori::EnableDeveloperOptionsToggled);
    connect(enableScreeshotCheckBox,
            &QCheckBox::toggled,
            this,
            &TabSviluppatori::EnableScreenshotToggled);
    connect(showTestMenuButton, &QPushButton::pressed, this, &TabSviluppatori::ShowTestMenuPressed);
    connect(showOutputWindowButton,
            &QPushButton::clicked,
            this,
            &TabSviluppatori::ShowDebugOutputPressed);
}

void TabSviluppatori::Retranslate()
{
    const auto tr = [](const char *testo) {
        return QCoreApplication::translate("TabSviluppatori", testo);
    };
    setWindowTitle(tr("Developer"));
    developerOptionsGroupBox->setTitle(tr("Developer options"));
    internalOptionsGroupBox->setTitle(tr("Internal options"));
    showTestMenuButton->setText(tr("Show test menu"));
    showOutputWindowButton->setText(tr("Show debug output window"));
    enableScreeshotCheckBox->setText(
        tr("Enable screenshot (%1)")
            .arg(QKeySequence(Qt::CTRL | Qt::Key_3).toString(QKeySequence::NativeText)));
}

void TabSviluppatori::AggiornaDatiDialog()
{
    const QSignalBlocker bloccoGruppo(developerOptionsGroupBox);
    const QSignalBlocker bloccoCasella(enableScreeshotCheckBox);
    developerOptionsGroupBox->setChecked(m_impostazioni->EnableDeveloperOptions);
    enableScreeshotCheckBox->setChecked(m_impostazioni->EnableScreenshot);
    // A blocked toggle leaves the children's enabled state behind.
    enableScreeshotCheckBox->setEnabled(m_impostazioni->EnableDeveloperOptions);
}

void TabSviluppatori::EnableDeveloperOptionsToggled(bool checked)
{
    m_impostazioni->EnableDeveloperOptions = checked;
}

void TabSviluppatori::EnableScreenshotToggled(bool checked)
{
    m_impostazioni->EnableScreenshot = checked;
}

void TabSviluppatori::ShowDebugOutputPressed()
{
    if (MsgMgr *msg = ToolMgr::GetMsgMgr())
        emit msg->ShowDebugWindowChanged(true);
}

void TabSviluppatori::ShowTestMenuPressed()
{
    TestMgr::Instance()->showTestMenu();
}

void DlgImpostazioniBase::SetServerWeb(const ServerWeb &server)
{
    ServerCorrente() = server ? server : ServerPredefinito();
}

DlgImpostazioniBase::DlgImpostazioniBase(ImpostazioniBase *impostazioni, QWidget *parent)
    : DlgBase(parent)
    , m_impostazioni(impostazioni)
{
    CostruisciForm();
    m_sviluppatori = new TabSviluppatori(impostazioni, this);
    tabWidget->addTab(m_sviluppatori, m_sviluppatori->windowTitle());
    m_systemInfo = new TabSystemInfo(this);
    tabWidget->addTab(m_systemInfo, m_systemInfo->windowTitle());
    Retranslate();

    m_modelloLingue = new KorPairModel(this);
    programLanguageComboBox->setModel(m_modelloLingue);
    programLanguageComboBox->setModelColumn(1);
    programLanguageComboBox->setMinimumWidth(120);
    RiempiListaLingue(m_lingue, QLocale().name(), QString(), true);
    for (int i = 0; i < m_lingue.Count(); ++i)
        m_modelloLingue->korAddPair(m_lingue.At(i).GetValore(1), m_lingue.At(i).GetValore(3));

    AggiornaDatiDialog();

    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DlgImpostazioniBase::helpRequested);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttonBox, &QDialogButtonBox::clicked, this, &DlgImpostazioniBase::ButtonBoxClicked);
    connect(this, &QDialog::accepted, this, &DlgImpostazioniBase::LeggiDatiDialog);
    connect(programLanguageComboBox,
            QOverload<int>::of(&QComboBox::currentIndexChanged),
            this,
            &DlgImpostazioniBase::ProgrammLanguageChanged);
    connect(tabWidget, &QTabWidget::currentChanged, this, &DlgImpostazioniBase::CurrentTabChanged);
    connect(
        startWebServerCheckBox, &QCheckBox::toggled, this, &DlgImpostazioniBase::WebServerToggled);
}

void DlgImpostazioniBase::CostruisciForm()
{
    setObjectName(QStringLiteral("DlgImpostazioniBase"));
    resize(425, 462);
    auto *layout = new QVBoxLayout(this);
    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    layout->addWidget(tabWidget);
    buttonBox =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel
                                 | QDialogButtonBox::Help | QDialogButtonBox::RestoreDefaults,
                             this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttonBox);

    const auto nome = [](QWidget *w, const char *n) {
        w->setObjectName(QString::fromLatin1(n));
        return w;
    };
    const auto testo = [this](auto *w, const char *sorgente) {
        m_traduzioni.append([w, sorgente] { w->setText(Tr(sorgente)); });
    };
    const auto titolo = [this](QGroupBox *g, const char *sorgente) {
        m_traduzioni.append([g, sorgente] { g->setTitle(Tr(sorgente)); });
    };
    const auto pagina = [this](const char *sorgente) {
        auto *w = new QWidget(tabWidget);
        const int indice = tabWidget->addTab(w, QString());
        m_traduzioni.append(
            [this, indice, sorgente] { tabWidget->setTabText(indice, Tr(sorgente)); });
        auto *l = new QVBoxLayout(w);
        return l;
    };
    const auto gruppo = [&](QVBoxLayout *l, const char *sorgente) {
        auto *g = new QGroupBox(l->parentWidget());
        titolo(g, sorgente);
        l->addWidget(g);
        return new QFormLayout(g);
    };
    const auto casella = [&](QFormLayout *f, QCheckBox *&c, const char *n, const char *sorgente) {
        c = new QCheckBox(f->parentWidget());
        nome(c, n);
        testo(c, sorgente);
        f->addRow(c);
    };
    const auto etichetta =
        [&](QFormLayout *f, QWidget *campo, const char *n, const char *sorgente) {
            auto *l = new QLabel(f->parentWidget());
            nome(l, n);
            testo(l, sorgente);
            l->setBuddy(campo);
            f->addRow(l, campo);
        };

    QVBoxLayout *interfaccia = pagina("Interface");
    QFormLayout *programma = gruppo(interfaccia, "Program");
    programLanguageComboBox = new QComboBox;
    nome(programLanguageComboBox, "programLanguageComboBox");
    etichetta(programma, programLanguageComboBox, "programLanguageLabel", "Language");
    fontComboBox = new QFontComboBox;
    nome(fontComboBox, "fontComboBox");
    etichetta(programma, fontComboBox, "fontTypeLabel", "Font type");
    zoomSpinBox = new QSpinBox;
    nome(zoomSpinBox, "zoomSpinBox");
    etichetta(programma, zoomSpinBox, "fontTypeLabel_2", "% Zoom");
    showNegativeNumbersRedCheckBox = new QCheckBox;
    nome(showNegativeNumbersRedCheckBox, "showNegativeNumbersRedCheckBox");
    testo(showNegativeNumbersRedCheckBox, "Show negative numbers in red");
    etichetta(programma, showNegativeNumbersRedCheckBox, "numberStyleLabel", "Negative numbers");
    QFormLayout *avvio = gruppo(interfaccia, "Startup");
    casella(avvio, checkUpdatesCheckBox, "checkUpdatesCheckBox", "Check for updates");
    casella(avvio, downloadNewsCheckBox, "downloadNewsCheckBox", "Display start page");
    casella(avvio, showRecentFilesCheckBox, "showRecentFilesCheckBox", "&Show recently used files");
    casella(avvio, startWebServerCheckBox, "startWebServerCheckBox", "Start Web Server");
    interfaccia->addStretch();

    QVBoxLayout *editor = pagina("Editor");
    QFormLayout *comportamento = gruppo(editor, "Behavior");
    casella(comportamento,
            tableEditWithSingleClick,
            "tableEditWithSingleClick",
            "Edit table with single click");
    casella(comportamento,
            smartFillAutomaticSelectionCheckBox,
            "smartFillAutomaticSelectionCheckBox",
            "Autocomplete text");
    casella(comportamento,
            addUpDuringSelectionCheckBox,
            "addUpDuringSelectionCheckBox",
            "Add up during selection");
    casella(
        comportamento, nextRowOnEnterCheckBox, "nextRowOnEnterCheckBox", "On Enter go to next row");
    QFormLayout *input = gruppo(editor, "Input");
    maxUndoOperationsSpinBox = new QSpinBox;
    nome(maxUndoOperationsSpinBox, "maxUndoOperationsSpinBox");
    etichetta(input,
              maxUndoOperationsSpinBox,
              "maxUndoOperationLabel",
              "Maximum number of undo operations");
    smartFillRowsLimitSpinBox = new QSpinBox;
    nome(smartFillRowsLimitSpinBox, "smartFillRowsLimitSpinBox");
    etichetta(input, smartFillRowsLimitSpinBox, "smartFillRowsLimitLabel", "Smart fill rows limit");
    editor->addStretch();

    QVBoxLayout *avanzate = pagina("Advanced");
    QFormLayout *backup = gruppo(avanzate, "Backup");
    autoSaveCheckBox = new QCheckBox;
    nome(autoSaveCheckBox, "autoSaveCheckBox");
    testo(autoSaveCheckBox, "Autosave (in minutes)");
    autoSaveSpinBox = new QSpinBox;
    nome(autoSaveSpinBox, "autoSaveSpinBox");
    backup->addRow(autoSaveCheckBox, autoSaveSpinBox);
    casella(backup, createBackupCheckBox, "createBackupCheckBox", "Create backup copy (.bak)");
    QFormLayout *estensioni = gruppo(avanzate, "Files extension");
    secureExtentionsLineEdit = new QLineEdit;
    nome(secureExtentionsLineEdit, "secureExtentionsLineEdit");
    auto *etichettaEstensioni = new QLabel;
    nome(etichettaEstensioni, "secureExtentionsLabel");
    testo(etichettaEstensioni, "Extensions of files considered secure");
    etichettaEstensioni->setBuddy(secureExtentionsLineEdit);
    estensioni->addRow(etichettaEstensioni);
    estensioni->addRow(secureExtentionsLineEdit);
    QFormLayout *pdf = gruppo(avanzate, "Pdf");
    casella(pdf,
            pdfEnableTrueTypeFontsCheckBox,
            "pdfEnableTrueTypeFontsCheckBox",
            "Enable TrueType Fonts");
    avanzate->addStretch();

    connect(autoSaveCheckBox, &QCheckBox::toggled, autoSaveSpinBox, &QWidget::setEnabled);
    tabWidget->setCurrentIndex(0);
}

void DlgImpostazioniBase::Retranslate()
{
    m_sviluppatori->Retranslate();
    tabWidget->setTabText(tabWidget->indexOf(m_sviluppatori), m_sviluppatori->windowTitle());
    m_systemInfo->Retranslate();
    tabWidget->setTabText(tabWidget->indexOf(m_systemInfo), m_systemInfo->windowTitle());
    setWindowTitle(Tr("Program options"));
    for (const auto &traduci : qAsConst(m_traduzioni))
        traduci();
}

void DlgImpostazioniBase::AggiornaDatiDialog()
{
    ImpostazioniBase &i = *m_impostazioni;
    showNegativeNumbersRedCheckBox->setChecked(i.ShowNegativeNumbersInRed);
    checkUpdatesCheckBox->setChecked(i.CheckForProgramUpdate);
    downloadNewsCheckBox->setChecked(i.DownloadNews);
    showRecentFilesCheckBox->setChecked(i.RecentUsedFileList);
    startWebServerCheckBox->setChecked(i.StartWebServer);
    tableEditWithSingleClick->setChecked(i.EditWithSingleClick);
    smartFillAutomaticSelectionCheckBox->setChecked(i.AutoCompleteEdit);
    addUpDuringSelectionCheckBox->setChecked(i.SumSelection);
    nextRowOnEnterCheckBox->setChecked(i.NextCellOnEnter);
    createBackupCheckBox->setChecked(i.CreateBackup);
    pdfEnableTrueTypeFontsCheckBox->setChecked(i.PdfEnableExternalFonts);

    autoSaveSpinBox->setSingleStep(5);
    autoSaveSpinBox->setRange(1, 1440);
    autoSaveSpinBox->setValue(i.SaveInterval);
    autoSaveCheckBox->setChecked(i.SaveAutomatically);
    autoSaveSpinBox->setEnabled(autoSaveCheckBox->isChecked());

    if (!i.FontName.isEmpty())
        fontComboBox->setCurrentFont(QFont(i.FontName));

    int riga = m_modelloLingue->korFindRowFromKey(i.LangProgram.name());
    if (riga < 0)
        riga = 0;
    {
        const QSignalBlocker blocco(programLanguageComboBox);
        programLanguageComboBox->setCurrentIndex(riga);
    }

    secureExtentionsLineEdit->setText(i.SecureFileExt);
    zoomSpinBox->setRange(20, 400);
    zoomSpinBox->setValue(i.Zoom);
    maxUndoOperationsSpinBox->setRange(0, INT_MAX);
    maxUndoOperationsSpinBox->setValue(i.MaxUndo);
    smartFillRowsLimitSpinBox->setRange(0, INT_MAX);
    smartFillRowsLimitSpinBox->setValue(int(qBound<qint64>(0, i.LimitSmartFill, INT_MAX)));
}

bool DlgImpostazioniBase::LeggiDatiDialog()
{
    ImpostazioniBase &i = *m_impostazioni;
    i.ShowNegativeNumbersInRed = showNegativeNumbersRedCheckBox->isChecked();
    i.CheckForProgramUpdate = checkUpdatesCheckBox->isChecked();
    i.DownloadNews = downloadNewsCheckBox->isChecked();
    i.RecentUsedFileList = showRecentFilesCheckBox->isChecked();
    i.StartWebServer = startWebServerCheckBox->isChecked();
    i.EditWithSingleClick = tableEditWithSingleClick->isChecked();
    i.AutoCompleteEdit = smartFillAutomaticSelectionCheckBox->isChecked();
    i.SumSelection = addUpDuringSelectionCheckBox->isChecked();
    i.NextCellOnEnter = nextRowOnEnterCheckBox->isChecked();
    i.CreateBackup = createBackupCheckBox->isChecked();
    i.PdfEnableExternalFonts = pdfEnableTrueTypeFontsCheckBox->isChecked();
    i.SaveAutomatically = autoSaveCheckBox->isChecked();
    i.SaveInterval = autoSaveSpinBox->value();
    i.Zoom = zoomSpinBox->value();
    i.MaxUndo = maxUndoOperationsSpinBox->value();
    i.LimitSmartFill = std::max(0, smartFillRowsLimitSpinBox->value());

    i.FontName = fontComboBox->currentFont().family();
    if (i.FontName.isEmpty())
        i.FontName = ImpostazioniBase().FontName;

    QString estensioni = secureExtentionsLineEdit->text().toLower();
    estensioni.replace(QLatin1Char('.'), QLatin1Char(' '));
    estensioni.replace(QStringLiteral("  "), QStringLiteral(" "));
    i.SecureFileExt = estensioni;
    return true;
}

void DlgImpostazioniBase::ButtonBoxClicked(QAbstractButton *button)
{
    if (buttonBox->buttonRole(button) == QDialogButtonBox::ResetRole)
        RestoreDefault();
}

void DlgImpostazioniBase::RestoreDefault()
{
    m_impostazioni->ImpostaDefault();
    if (StatisticheUso *uso = ToolMgr::GetAppUsageStats()) {
        uso->Azzera();
    } else {
        StatisticheUso azzerate;
        azzerate.Azzera();
    }
    AggiornaDatiDialog();
    // The developer page shows the cleared flags, so that its next toggle
    // does not write the old state back.
    m_sviluppatori->AggiornaDatiDialog();
}

void DlgImpostazioniBase::CurrentTabChanged(int index)
{
    if (index == tabWidget->indexOf(m_systemInfo))
        m_systemInfo->AggiornaDatiDialog();
}

void DlgImpostazioniBase::ProgrammLanguageChanged(int index)
{
    QString chiave;
    QString testo;
    m_modelloLingue->korGetPair(index, chiave, testo);
    const QString localeName = chiave == QLatin1String("0") ? QStringLiteral("C") : chiave;
    LanguageDll::Instance()->SetLinguaProgramma(localeName);
    m_impostazioni->LangProgram = QLocale(localeName);
    Retranslate();
}

void DlgImpostazioniBase::WebServerToggled(bool checked)
{
    if (ServerCorrente())
        ServerCorrente()(checked);
}

void DlgImpostazioniBase::helpRequested()
{
    QWidget *corrente = tabWidget->currentWidget();
    if (corrente == m_sviluppatori)
        ApriHelpTopic(QStringLiteral("TabSviluppatori"));
    else if (corrente == m_systemInfo)
        ApriHelpTopic(QStringLiteral("TabSystemInfo"));
    else
        DlgBase::helpRequested();
}
