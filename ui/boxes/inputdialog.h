#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

namespace Ui {
class KorInputDateDlg;
class KorInputFileDlg;
} // namespace Ui

class QLineEdit;

// The date box of InputDialog.
class InputDateDialog : public QDialog
{
    Q_OBJECT

public:
    explicit InputDateDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~InputDateDialog() override;

    void setLabelText(const QString &text);
    void setDate(const QDate &date);
    QDate date() const;
    // An invalid date is ignored.
    void setMinimumDate(const QDate &date);
    void setMaximumDate(const QDate &date);

private:
    std::unique_ptr<Ui::KorInputDateDlg> m_ui;
};

// The file box of InputDialog: a file name, a browse button and an optional check box.
class InputFileDialog : public QDialog
{
    Q_OBJECT

public:
    explicit InputFileDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~InputFileDialog() override;

    QString labelText() const;
    void setLabelText(const QString &text);
    QString fileName() const;
    void setFileName(const QString &fileName);
    QString filter() const { return m_filter; }
    void setFilter(const QString &filter) { m_filter = filter; }
    QString folder() const { return m_folder; }
    void setFolder(const QString &folder) { m_folder = folder; }
    void setOptionVisible(bool visible);
    bool isOptionVisible() const;
    void setOptionChecked(bool checked);
    bool isOptionChecked() const;
    QLineEdit *fileLineEdit() const;

protected slots:
    void browseFile();

private:
    std::unique_ptr<Ui::KorInputFileDlg> m_ui;
    QString m_filter;
    QString m_folder;
};

// Small modal boxes asking for one value. Each returns true when accepted and
// writes the value back; on cancel the argument is left as it was.
class InputDialog
{
    Q_DECLARE_TR_FUNCTIONS(InputDialog)

public:
    InputDialog() = delete;

    // Dates as yyyymmdd; a text that is no date starts today and is no bound.
    static bool getDate(const QString &label, QString &date, QWidget *parent = nullptr);
    static bool getDate(const QString &label,
                        QString &date,
                        const QString &min,
                        const QString &max,
                        QWidget *parent = nullptr);
    static bool getDate(const QString &label,
                        QDate &date,
                        const QDate &min,
                        const QDate &max,
                        QWidget *parent = nullptr);
    static bool getFile(const QString &label,
                        QString &fileName,
                        const QString &filter,
                        const QString &folder,
                        QWidget *parent = nullptr);
    static bool getFile(const QString &label,
                        QString &fileName,
                        bool &option,
                        const QString &filter,
                        const QString &folder,
                        QWidget *parent = nullptr);
    static bool getInt(const QString &label, int &value, QWidget *parent = nullptr);
    // " (max: %1)" follows the label unless max is the largest int.
    static bool
    getInt(const QString &label, int &value, int min, int max, QWidget *parent = nullptr);
    static bool getItem(const QString &label,
                        QString &text,
                        const QStringList &items,
                        bool editable,
                        QWidget *parent = nullptr);
    // The text without leading and trailing blanks.
    static bool getText(const QString &label, QString &text, QWidget *parent = nullptr);
    // The text as typed.
    static bool getPassword(QString &password, QWidget *parent = nullptr);

    // A title bar and a close button only.
    static Qt::WindowFlags Flags();
};
