#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <functional>

class QMainWindow;
class QShortcut;
class QTableView;
class QWidget;

// What the main-window capture needs of the active document window's page.
struct PaginaCattura
{
    QString nomeFile;    // the document's file name
    QString nomeTabella; // the shown table's name; empty for a page without table
    QTableView *vista = nullptr;
};

// Documentation pictures of dialogs and of the main window, saved as PNG files
// named after what they show and the program language. Made for one capture;
// the folder it saves to is a program setting written when it is destroyed.
class ScreenCapture : public QObject
{
    Q_OBJECT

public:
    // Tasks of the main-window capture.
    enum {
        TASK_RIDIMENSIONA_800 = 1,
        TASK_RIDIMENSIONA_670 = 2,
        TASK_COMPONENTI = 3,
        TASK_TUTTO = 4,
        TASK_TABELLA_INFO = 5,
        TASK_TABELLA = 6,
        TASK_COLONNE = 7,
        TASK_HTML = 8
    };
    // Wider pictures are saved with a warning.
    static constexpr int kLarghezzaMassima = 800;

    ScreenCapture();
    ~ScreenCapture() override;

    // The screenshot key (Ctrl+3) on the widget, or null without widget or
    // while the developer options do not enable screenshots.
    static QShortcut *CreaShortcut(QWidget *widget);

    // The dialog capture: the widget rendered, or with its frame from the
    // screen on a white backdrop; an empty name is the widget's class.
    void CatturaWidget(QWidget *widget, const QString &nome, bool conCornice);
    // The main-window capture: first the task list, then the task.
    void CatturaFinestraPrincipale(QMainWindow *principale,
                                   QWidget *finestraDocumento,
                                   const QString &nome,
                                   const PaginaCattura &pagina = PaginaCattura());
    // Saves after the save dialog; false on cancel or failure.
    bool SalvaImmagine(QWidget *widget, const QPixmap &immagine, const QString &nome);

    // The screen area in screen coordinates, grabbed while a white backdrop
    // stands behind the widget. Empty where the screen cannot be read.
    QPixmap CatturaSuSfondoBianco(QWidget *widget, const QRect &area);

    // "name_xx.png": lower case, blanks as "_", the program language.
    static QString NomeFileImmagine(const QString &nome);
    static QString Lingua();
    // The (key, text) list of the main window's tasks.
    static QList<QPair<QString, QString>> ListaTasks();

    QString GetCartella() const { return m_cartella; }
    void SetCartella(const QString &cartella) { m_cartella = cartella; }

    // Writes the HTML preview of the document window's document (task 8).
    using AnteprimaHtml = std::function<void(QWidget *finestraDocumento)>;
    static void SetAnteprimaHtml(const AnteprimaHtml &anteprima);

private:
    QString m_cartella;
};
