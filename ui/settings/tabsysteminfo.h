#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTextStream;
class QTreeView;

// Where the system information goes: a heading with entries under it.
class IInfoLogger
{
public:
    // A logger for the entries under the new heading; owned by this logger.
    virtual IInfoLogger *AddGroup(const QString &titolo) = 0;
    virtual void AddInfo(const QString &nome, double valore);
    virtual void AddInfo(const QString &nome, int valore);
    virtual void AddInfo(const QString &nome, bool valore);
    virtual void AddInfo(const QString &nome, const char *valore);
    virtual void AddInfo(const QString &nome, char *valore);
    virtual void AddInfo(const QString &nome, const QString &valore) = 0;
};

// Indented lines: three blanks a level, "name:", a tab and the value.
class InfoLoggerString : public QObject, public IInfoLogger
{
    Q_OBJECT

public:
    InfoLoggerString(QTextStream *stream, int profondita, QObject *parent = nullptr);

    using IInfoLogger::AddInfo;
    IInfoLogger *AddGroup(const QString &titolo) override;
    void AddInfo(const QString &nome, const QString &valore) override;

private:
    QString Rientro() const;

    QTextStream *m_stream;
    int m_profondita;
};

// Rows of two items (name, value) under a tree item.
class InfoLoggerModel : public QObject, public IInfoLogger
{
    Q_OBJECT

public:
    explicit InfoLoggerModel(QStandardItem *item, QObject *parent = nullptr);

    using IInfoLogger::AddInfo;
    IInfoLogger *AddGroup(const QString &titolo) override;
    void AddInfo(const QString &nome, const QString &valore) override;

private:
    QStandardItem *m_item;
};

// One printer as the printers section shows it.
struct InfoStampante
{
    QString nome;
    bool valida = false;
    int dpiX = 0;
    int dpiY = 0;
    int formato = 0; // QPrinter::OutputFormat
    int stato = 0;   // QPrinter::PrinterState
};

// The "System Info" page of the program options: program, regional settings,
// system, libraries, translations, screen, printers and usage, as a tree and
// as indented text for the clipboard.
class TabSystemInfo : public QWidget
{
    Q_OBJECT

public:
    // What the page reads from the machine; tests replace it.
    struct Fonti
    {
        std::function<QStringList()> argomenti;        // the command line, program first
        std::function<QString()> stampantePredefinita; // the program's printer
        std::function<QList<InfoStampante>()> stampanti;
    };
    static void SetFonti(const Fonti &fonti);
    static Fonti FontiSistema();

    // The arguments after the program, with the value of a password switch hidden.
    static QString TestoArgomenti(const QStringList &argomenti);

    explicit TabSystemInfo(QWidget *parent = nullptr);

    void Retranslate();
    QStandardItemModel *Modello() const { return m_modello; }
    // The child widgets, for tests.
    QPushButton *CopyToClipboardPushButton() const { return copyToClipboardPushButton; }
    QPushButton *RefreshPushButton() const { return refreshPushButton; }

public slots:
    void AggiornaDatiDialog();

protected slots:
    void CopyInfoToClipboard();
    void CollectInfo(IInfoLogger *il);
    void CollectKorvelInfo(IInfoLogger *il);
    void CollectInternationalSetupInfo(IInfoLogger *il);
    void CollectOperatingSystemInfo(IInfoLogger *il);
    void CollectLibraryInfo(IInfoLogger *il);
    void CollectTranslationsInfo(IInfoLogger *il);
    void CollectDisplayInfo(IInfoLogger *il);
    void CollectPrinterInfo(IInfoLogger *il);
    void CollectApplicationUsageInfo(IInfoLogger *il);

private:
    QStandardItemModel *m_modello;

    QTreeView *treeView = nullptr;
    QPushButton *copyToClipboardPushButton = nullptr;
    QPushButton *refreshPushButton = nullptr;
};
