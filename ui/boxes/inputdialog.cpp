/*
 * Asks for one date, file, whole number, list entry, text or password in a modal box and hands it
 * back through a reference argument. The static functions of InputDialog build a dialog on the
 * stack, set it up, run exec and copy the value out only on Accepted. Dates and files use the two
 * dialog classes defined here on top of Designer forms; the other boxes are QInputDialogs set up
 * by Prepara and run by EseguiIntero or EseguiTesto.
 */
#include "ui/boxes/inputdialog.h"

#include "base/services/appcommonfileext.h"
#include "base/services/pr2app.h"
#include "base/services/tipofile.h"
#include "system/cdate.h"
#include "system/cprogrversion.h"
#include "ui_korinputdatedlg.h"
#include "ui_korinputfiledlg.h"

#include <QFileDialog>
#include <QInputDialog>

#include <limits>

InputDateDialog::InputDateDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_ui(std::make_unique<Ui::KorInputDateDlg>())
{
    m_ui->setupUi(this);
    setWindowIcon(Pr2App::GetIconaProgramma());
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Defaulted here and not in the header, where Ui::KorInputDateDlg is only declared: unique_ptr
// needs the full type to delete it. The same holds for InputFileDialog.
InputDateDialog::~InputDateDialog() = default;

void InputDateDialog::setLabelText(const QString &text)
{
    m_ui->textLabel->setText(text);
}

void InputDateDialog::setDate(const QDate &date)
{
    m_ui->dateEdit->setDate(date);
}

QDate InputDateDialog::date() const
{
    return m_ui->dateEdit->date();
}

void InputDateDialog::setMinimumDate(const QDate &date)
{
    if (date.isValid())
        m_ui->dateEdit->setMinimumDate(date);
}

void InputDateDialog::setMaximumDate(const QDate &date)
{
    if (date.isValid())
        m_ui->dateEdit->setMaximumDate(date);
}

InputFileDialog::InputFileDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_ui(std::make_unique<Ui::KorInputFileDlg>())
{
    m_ui->setupUi(this);
    setWindowIcon(Pr2App::GetIconaProgramma());
    m_ui->importFromClipboardCheckBox->hide();
    m_filter = AppCommonFileExt(AppCommonFileExt::TUTTI).GetFiltro();
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_ui->browseButton, &QPushButton::clicked, this, &InputFileDialog::browseFile);
}

InputFileDialog::~InputFileDialog() = default;

QString InputFileDialog::labelText() const
{
    return m_ui->textLabel->text();
}

void InputFileDialog::setLabelText(const QString &text)
{
    m_ui->textLabel->setText(text);
}

QString InputFileDialog::fileName() const
{
    return m_ui->fileLineEdit->text();
}

void InputFileDialog::setFileName(const QString &fileName)
{
    m_ui->fileLineEdit->setText(fileName);
}

void InputFileDialog::setOptionVisible(bool visible)
{
    m_ui->importFromClipboardCheckBox->setVisible(visible);
}

bool InputFileDialog::isOptionVisible() const
{
    // isVisible would be false as long as the dialog itself is not shown; isHidden tells only
    // whether this check box was hidden.
    return !m_ui->importFromClipboardCheckBox->isHidden();
}

void InputFileDialog::setOptionChecked(bool checked)
{
    m_ui->importFromClipboardCheckBox->setChecked(checked);
}

bool InputFileDialog::isOptionChecked() const
{
    return m_ui->importFromClipboardCheckBox->isChecked();
}

QLineEdit *InputFileDialog::fileLineEdit() const
{
    return m_ui->fileLineEdit;
}

void InputFileDialog::browseFile()
{
    // The field keeps the name as RimuoviPath returns it for m_folder, so AggiungiPath gets the
    // same folder before the file dialog opens. A cancelled file dialog returns an empty name, and
    // the field stays unchanged.
    const QString inizio = TipoFile::AggiungiPath(fileName(), m_folder);
    const QString scelto = QFileDialog::getOpenFileName(this, labelText(), inizio, m_filter);
    if (!scelto.isEmpty())
        setFileName(TipoFile::RimuoviPath(scelto, m_folder));
}

Qt::WindowFlags InputDialog::Flags()
{
    return Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

bool InputDialog::getDate(const QString &label, QString &date, QWidget *parent)
{
    return getDate(label, date, QString(), QString(), parent);
}

bool InputDialog::getDate(
    const QString &label, QString &date, const QString &min, const QString &max, QWidget *parent)
{
    // Since data is a QDate, the call below picks the QDate overload and not this one again.
    QDate data = CDate::ToQDate(date);
    if (!getDate(label, data, CDate::ToQDate(min), CDate::ToQDate(max), parent))
        return false;
    date = CDate::FromQDate(data);
    return true;
}

bool InputDialog::getDate(
    const QString &label, QDate &date, const QDate &min, const QDate &max, QWidget *parent)
{
    InputDateDialog dialogo(parent, Flags());
    dialogo.setLabelText(label);
    dialogo.setWindowTitle(CProgrVersion::GetProgramName());
    // The bounds set next also move the date shown: with a minimum of 10 January and a date of 5
    // January the box opens on the 10th. The current date, used in place of an invalid one, is
    // moved the same way.
    dialogo.setDate(date.isValid() ? date : QDate::currentDate());
    dialogo.setMinimumDate(min);
    dialogo.setMaximumDate(max);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    date = dialogo.date();
    return true;
}

namespace {

// The caller builds the dialog, so it can set the check box beforehand and read it after exec. The
// filter replaces the constructor's one even when empty.
bool EseguiFile(InputFileDialog &dialogo,
                const QString &label,
                QString &fileName,
                const QString &filter,
                const QString &folder)
{
    dialogo.setLabelText(label);
    dialogo.setWindowTitle(CProgrVersion::GetProgramName());
    dialogo.setFileName(fileName);
    dialogo.setFilter(filter);
    dialogo.setFolder(folder);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    fileName = dialogo.fileName();
    return true;
}

// A QInputDialog with the settings every box of InputDialog shares.
void Prepara(QInputDialog &dialogo, const QString &label)
{
    // setWindowFlags hides a widget that is already on screen, so this has to run before exec.
    dialogo.setWindowFlags(InputDialog::Flags());
    dialogo.setWindowTitle(CProgrVersion::GetProgramName());
    dialogo.setWindowIcon(Pr2App::GetIconaProgramma());
    dialogo.setLabelText(label);
}

} // namespace

bool InputDialog::getFile(const QString &label,
                          QString &fileName,
                          const QString &filter,
                          const QString &folder,
                          QWidget *parent)
{
    InputFileDialog dialogo(parent, Flags());
    return EseguiFile(dialogo, label, fileName, filter, folder);
}

bool InputDialog::getFile(const QString &label,
                          QString &fileName,
                          bool &option,
                          const QString &filter,
                          const QString &folder,
                          QWidget *parent)
{
    InputFileDialog dialogo(parent, Flags());
    dialogo.setOptionVisible(true);
    dialogo.setOptionChecked(option);
    // fileName and option are written together, only after accept; the check box can still be read
    // then because dialogo lives until the return.
    QString nome = fileName;
    if (!EseguiFile(dialogo, label, nome, filter, folder))
        return false;
    fileName = nome;
    option = dialogo.isOptionChecked();
    return true;
}

namespace {

// Runs a box in integer mode; writes the value back when accepted.
bool EseguiIntero(QInputDialog &dialogo, int &value)
{
    dialogo.setIntValue(value);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    value = dialogo.intValue();
    return true;
}

// Runs a box in text mode; writes the text back, trimmed when asked, when accepted.
bool EseguiTesto(QInputDialog &dialogo, QString &text, bool togliSpazi)
{
    dialogo.setTextValue(text);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    text = togliSpazi ? dialogo.textValue().trimmed() : dialogo.textValue();
    return true;
}

} // namespace

bool InputDialog::getInt(const QString &label, int &value, QWidget *parent)
{
    QInputDialog dialogo(parent);
    dialogo.setInputMode(QInputDialog::IntInput);
    Prepara(dialogo, label);
    return EseguiIntero(dialogo, value);
}

bool InputDialog::getInt(const QString &label, int &value, int min, int max, QWidget *parent)
{
    QInputDialog dialogo(parent);
    dialogo.setInputMode(QInputDialog::IntInput);
    QString etichetta = label;
    // A label "Copies" with a max of 20 reads "Copies (max: 20)".
    if (max != std::numeric_limits<int>::max())
        etichetta += QLatin1Char(' ') + tr("(max: %1)").arg(max);
    Prepara(dialogo, etichetta);
    // The box moves a value outside the range to the nearest bound: with 1 to 20, a value of 50
    // starts as 20, and accepting it unchanged writes 20 back.
    dialogo.setIntRange(min, max);
    return EseguiIntero(dialogo, value);
}

bool InputDialog::getItem(
    const QString &label, QString &text, const QStringList &items, bool editable, QWidget *parent)
{
    QInputDialog dialogo(parent);
    dialogo.setInputMode(QInputDialog::TextInput);
    Prepara(dialogo, label);
    dialogo.setComboBoxEditable(editable);
    // The items must be in place before EseguiTesto sets the text, which makes the matching entry
    // current. When the list is not editable, a text that matches no entry leaves the first one
    // current.
    dialogo.setComboBoxItems(items);
    // Not trimmed, so that an entry with blanks at its ends comes back exactly as it stands in
    // items.
    return EseguiTesto(dialogo, text, false);
}

bool InputDialog::getText(const QString &label, QString &text, QWidget *parent)
{
    QInputDialog dialogo(parent);
    dialogo.setInputMode(QInputDialog::TextInput);
    Prepara(dialogo, label);
    // A text of blanks only comes back empty, still with true, so a caller that needs some text
    // has to test for it.
    return EseguiTesto(dialogo, text, true);
}

// The box opens with what password holds, masked. Blanks at the ends are kept, since they can
// belong to the password.
bool InputDialog::getPassword(QString &password, QWidget *parent)
{
    QInputDialog dialogo(parent);
    dialogo.setInputMode(QInputDialog::TextInput);
    dialogo.setTextEchoMode(QLineEdit::Password);
    Prepara(dialogo, tr("Enter password"));
    return EseguiTesto(dialogo, password, false);
}
