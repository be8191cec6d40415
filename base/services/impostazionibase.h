#pragma once

#include <QLocale>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

class QFont;
class QSettings;

// The program options and the state remembered from one run to the next. One
// instance lives for the whole process; its members are read and changed
// directly. Keys, types, defaults, ranges and the write rule of every stored
// member are kept in one table in impostazionibase.cpp.
class ImpostazioniBase : public QObject
{
    Q_OBJECT

public:
    // Settings group kinds of GetChiaveGruppo.
    enum {
        GRUPPO_GENERALE = 1,
        GRUPPO_AUTOBACKUP = 2,
        GRUPPO_RECENTFILES = 3,
        GRUPPO_DATA = 4,
        GRUPPO_FAVORITEFILES = 5,
        GRUPPO_TEST = 6,
        GRUPPO_GOOGLE = 7,
        GRUPPO_APPUSAGE = 9,
        GRUPPO_SPECIAL = 10
    };
    // File list kinds.
    enum {
        LISTA_RECENTI = 0,
        LISTA_AUTOBACKUP = 1,
        LISTA_PREFERITI = 2,
        LISTA_RISERVA = 3,
        NUMERO_LISTE = 4
    };
    static constexpr int MAX_FILE_LISTA = 16;

    explicit ImpostazioniBase(QObject *parent = nullptr);

    // Resets the options of the options dialog and the new-document defaults;
    // languages, dates, geometries, the installation reference and the file
    // lists stay.
    void ImpostaDefault();

    // Read at start and written at exit, through the per-user store or the
    // given one.
    void LeggiImpostazioni();
    void LeggiImpostazioni(QSettings &store);
    void SalvaImpostazioni();
    void SalvaImpostazioni(QSettings &store);
    void ScriviImpostazioni() { SalvaImpostazioni(); }

    // Application version, "/" and the group name of the kind; a kind without a
    // name gives the version and "/" alone.
    static QString GetChiaveGruppo(int tipo);

    // Installation reference: 16 letters, a time part and a part that depends
    // on the user's application data folder; only the latter is checked.
    static QString CreaWorkplaceRef();
    static bool WorkplaceRefValid(const QString &riferimento);

    // Scales the font in place: percent 0 takes Zoom; 100 leaves it as it is.
    void ApplicaZoom(QFont &font, int percento = 0) const;

    // File lists, newest first, at most MAX_FILE_LISTA names each.
    QStringList GetListaFile(int tipo) const;
    bool AggiungiFileLista(int tipo, const QString &nomeFile);
    void AggiornaListaFile(int tipo, const QString &nomeFile);
    void PulisciListaFile(int tipo);
    void ImpostaListaFile(int tipo, const QStringList &nomi);
    void SvuotaListaFile(int tipo) { PulisciListaFile(tipo); }
    void SetListaFile(int tipo, const QStringList &nomi) { ImpostaListaFile(tipo, nomi); }

    // The autosave list is re-read before and written right after each change,
    // so the store stays current when the program ends abnormally.
    void LeggiListaAutobackup();
    void LeggiListaAutobackup(QSettings &store);
    // Only the recent files, e.g. those the document manager adds at shutdown;
    // only once the settings were written in this run, so that a run that
    // writes none (a command line that exits) leaves the store as it was.
    void SalvaListaRecenti();
    void SalvaListaAutobackup();
    void SalvaListaAutobackup(QSettings &store);
    void LeggiListaAutosave() { LeggiListaAutobackup(); }
    void ScriviListaAutosave() { SalvaListaAutobackup(); }

    QStringList GetEstensioniSicure() const;
    bool IsEstensioneSicura(const QString &nomeFile) const;

    // Options of the program options dialog.
    QString FontName;
    int Zoom = 100;
    bool ShowNegativeNumbersInRed = true;
    bool CheckForProgramUpdate = true;
    bool DownloadNews = true;
    bool RecentUsedFileList = true;
    bool StartWebServer = false;
    bool EditWithSingleClick = false;
    bool AutoCompleteEdit = true;
    bool SumSelection = true;
    bool NextCellOnEnter = false;
    int MaxUndo = 20;
    qint64 LimitSmartFill = 0;
    bool SaveAutomatically = true;
    int SaveInterval = 10; // Minutes.
    bool CreateBackup = true;
    QString SecureFileExt; // Blank-separated, lower case, without dots.
    bool PdfEnableExternalFonts = true;
    bool PdfEmbedExternalFonts = true;
    // Owner password of PDF files written with permissions (no password opens them).
    QString PdfOwnerPassword = QStringLiteral("tovalk");
    QLocale LangProgram;
    // The maker's web site the portal addresses are built on: scheme and host.
    QString PortalSite;

    // Defaults offered to the new-document dialog.
    int DecimalAmount = 2;
    int DecimalAmountCurrency = 2;
    int Round05Up = 3; // Rounding mode; 3 is half up.
    QLocale LangNewFile;
    int CountryNewFile = 0;
    bool NewFilesWithAddressInTabAccounts = true;
    bool NewFilesWithCostCenters = true;
    bool NewFilesWithCurrency2 = false;

    // Remembered state, dates (yyyymmdd) and references.
    QString OpenFileLastDirectory;
    QString ScriptExecutedLast;
    QString CountryExamples;
    QString ProgramVersionStarted; // While running: the version of the previous run.
    QString DateLastRun;
    QString LastNotifiedAppVersion;
    QString DateLastVersionUpdate;
    QString DateLastChannelsUpdate;
    QString DateLastAdsUpdate;
    QString DateLastFiltersUpdate;
    QString NetworkAgreementVersion;
    QString StartPageSettings;
    bool AllowThirdPartiesExternalTools = false;
    bool CaretAlwaysOn = false;
    bool SmartListEnabled = true;
    bool PrintAllBW = false;
    bool EnableDeveloperOptions = false;
    bool EnableScreenshot = false;
    QString Workplace;
    QStringList CustomColors; // QColor names, "#rrggbb".

    // Window geometries; the texts are opaque, owned by their windows.
    bool MainWindowMassimizzata = false;
    QRect MainWindowRect;
    QVector<int> MainWindowSplitter;
    QString PreviewWindow;
    QString TextViewerWindow;
    QString FindAndReplaceWindow;
    QString HtmlEditorWindow;
    QString TextEditorWindow;  // For the run only, never stored.
    QString ImageEditorWindow; // For the run only, never stored.

    // "MainWindow" text: maximised, left, top, right, bottom and up to two
    // splitter sizes, blank-separated.
    QString GetTestoMainWindow() const;
    void SetTestoMainWindow(const QString &testo);

signals:
    void ImpostazioniChanged();
    void ListaUltimiFilesChanged();

public slots:
    void notifyImpostazioniChange();
    void notifyListaUltimiFilesChange();

private:
    bool IsTipoLista(int tipo) const { return tipo >= 0 && tipo < NUMERO_LISTE; }
    void ImpostaLista(int tipo, const QStringList &nomi);
    void RimuoviDaLista(int tipo, const QString &nomeFile);
    void LeggiLista(QSettings &store, int tipo, int gruppo);
    void ScriviLista(QSettings &store, int tipo, int gruppo) const;

    QStringList m_liste[NUMERO_LISTE];
    bool m_salvate = false; // SalvaImpostazioni ran
};
