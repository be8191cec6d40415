/*
 * Builds and runs the two dialogs that lock accounting transactions up to a date and that shorten
 * or remove such a lock. Both are filled from a StatoBlocco they do not own, show the last lock in
 * a read-only group made by shared helpers, and check their input before they close with OK. Dates
 * are shown in local form but compared as yyyymmdd texts, whose alphabetical order is also their
 * order in time. The dialogs themselves change no lock: after OK the caller reads the date, and
 * from the lock dialog the password, and acts on them.
 */
#include "ui/korapp/accounting/dlgbloccaregistrazioni.h"

#include "base/services/korhelp.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/statoblocco.h"
#include "system/appmsg.h"
#include "system/apptext.h"
#include "system/cstringnumero.h"
#include "ui/boxes/campopassword.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// The buddy lets the & shortcut in a label move the focus to its field. It must exist already,
// which is why the callers create the field before the label.
QLabel *Etichetta(QWidget *genitore, const char *nome, const QString &testo, QWidget *compagno)
{
    auto *etichetta = new QLabel(testo, genitore);
    etichetta->setObjectName(QLatin1String(nome));
    if (compagno)
        etichetta->setBuddy(compagno);
    return etichetta;
}

// Red text, grey when disabled; hidden until there is a message.
QLabel *EtichettaErrore(QWidget *genitore)
{
    auto *etichetta = new QLabel(QStringLiteral("ErrorMsg"), genitore);
    etichetta->setObjectName(QStringLiteral("errorMessageLabel"));
    QPalette colori = etichetta->palette();
    // The red is set for the active and the inactive group, so the message keeps its colour when
    // the window loses the focus.
    for (const QPalette::ColorGroup gruppo : {QPalette::Active, QPalette::Inactive})
        colori.setColor(gruppo, QPalette::WindowText, QColor(255, 0, 0));
    colori.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    etichetta->setPalette(colori);
    etichetta->setWordWrap(true);
    etichetta->hide();
    return etichetta;
}

// The read-only, frameless value fields of the "Last lock" group.
struct CampiUltimoBlocco
{
    // These are plain pointers; the fields belong to the group box, their Qt parent, and live as
    // long as it does.
    QLineEdit *valido;
    QLineEdit *data;
    QLineEdit *numero;
    QLineEdit *hash;
};

// Builds the group for both dialogs and hands the four created fields back through the structure.
// The translation context is a parameter because a free function has no tr() of its own, and the
// texts must be looked up under the class name of the dialog.
QGroupBox *GruppoUltimoBlocco(QWidget *genitore,
                              const char *contesto,
                              const char *testoData,
                              CampiUltimoBlocco &campi)
{
    // The date label arrives untranslated, marked by the caller with QT_TRANSLATE_NOOP so that the
    // translation tools find it, and is translated here at run time.
    const auto tr = [contesto](const char *testo) {
        return QCoreApplication::translate(contesto, testo);
    };
    auto *gruppo = new QGroupBox(tr("Last lock"), genitore);
    gruppo->setObjectName(QStringLiteral("groupBox"));
    auto *verticale = new QVBoxLayout(gruppo);
    verticale->setObjectName(QStringLiteral("verticalLayout"));
    auto *griglia = new QGridLayout;
    griglia->setObjectName(QStringLiteral("gridLayout_3"));
    verticale->addLayout(griglia);
    const struct
    {
        const char *etichetta;
        const char *campo;
        QString testo;
        // Points to the member of the caller's structure that receives the field, so one loop can
        // build the rows and still deliver each field to its place.
        QLineEdit **destinazione;
    } righe[] = {
        {"lastLockValidLabel", "lastLockValidLineEdit", tr("Lock valid"), &campi.valido},
        {"lastLockDateLabel", "lastLockDateLineEdit", tr(testoData), &campi.data},
        {"lastLockNumberLabel", "lastLockNumberLineEdit", tr("Lock number"), &campi.numero},
        {"lastLockHashLabel", "lastLockHashLineEdit", tr("Progressive Hash"), &campi.hash},
    };
    int r = 0;
    for (const auto &riga : righe) {
        auto *campo = new QLineEdit(gruppo);
        campo->setObjectName(QLatin1String(riga.campo));
        campo->setReadOnly(true);
        campo->setFrame(false);
        // Without focus the value fields stay out of the tab order.
        campo->setFocusPolicy(Qt::NoFocus);
        griglia->addWidget(Etichetta(gruppo, riga.etichetta, riga.testo, campo), r, 0);
        griglia->addWidget(campo, r, 1);
        *riga.destinazione = campo;
        ++r;
    }
    return gruppo;
}

// Copies the state into the fields. It is called just when a lock has been used; otherwise the
// fields remain blank.
void RiempiUltimoBlocco(const StatoBlocco &stato, const CampiUltimoBlocco &campi)
{
    campi.valido->setText(
        AppText(stato.bloccoValido ? AppText::STAT_VARIA_YES : AppText::STAT_VARIA_NO)
            .GetTextProgramma());
    campi.data->setText(CStringNumero::ConvSNumToDateLongYear(stato.dataBlocco));
    // No number is shown before the first verified lock.
    campi.numero->setText(stato.ultimoNumero > 0 ? QString::number(stato.ultimoNumero) : QString());
    campi.hash->setText(stato.ultimoHashProgressivo);
}

// The typed date as yyyymmdd; empty for an empty text or one without digits
// (the conversion would turn that into today).
QString DataDigitata(const QLineEdit *campo)
{
    const QString testo = campo->text().trimmed();
    // One digit is enough to go on to the conversion: "abc" and blanks give an empty result here,
    // while a text such as "31.12.2024", in a day-first locale, becomes "20241231".
    if (!std::any_of(testo.begin(), testo.end(), [](QChar c) { return c.isDigit(); }))
        return QString();
    return CStringNumero::ConvLocalDateToSNum(testo);
}

QDialogButtonBox *Pulsanti(QDialog *dialogo)
{
    auto *pulsanti = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, dialogo);
    pulsanti->setObjectName(QStringLiteral("buttonBox"));
    return pulsanti;
}

// Re-entry guard of the date completion.
struct Guardia
{
    // Counts up on entry and down when the scope ends, so the counter is restored on each way out.
    // It holds a reference, so the counter must outlive the guard.
    explicit Guardia(int &contatore)
        : m_contatore(contatore)
    {
        ++m_contatore;
    }
    ~Guardia() { --m_contatore; }
    int &m_contatore;
};

} // namespace

// Wraps the password questions in two functions, so that the lock dialog can work without knowing
// the accounting. The pointer is captured as it is, hence the accounting must outlive the returned
// object. With a null accounting there is no password and no text matches.
ControlloPasswordBlocco ControlloPasswordBlocco::Di(const ContBase *conta)
{
    ControlloPasswordBlocco controllo;
    controllo.esiste = [conta] {
        return conta && conta->HasPasswordBlocco();
    };
    controllo.corrisponde = [conta](const QString &testo) {
        return conta && conta->VerificaPasswordBlocco(testo);
    };
    return controllo;
}

// Lock dialog.

DlgBloccaRegistrazioni::DlgBloccaRegistrazioni(const StatoBlocco *stato,
                                               const QString &dataProposta,
                                               ControlloPasswordBlocco password,
                                               QWidget *parent)
    : DlgBase(parent)
    , m_stato(stato)
    , m_dataProposta(dataProposta)
    , m_password(std::move(password))
{
    // The constructor creates the widgets, connects them and fills them at the end, since the last
    // two calls use nearly everything built before. The state pointer is kept, not copied, and has
    // to stay valid while the dialog is in use.
    setObjectName(QStringLiteral("DlgBloccaRegistrazioni"));
    setWindowTitle(tr("Lock transactions"));

    auto *verticale = new QVBoxLayout(this);
    verticale->setObjectName(QStringLiteral("verticalLayout_2"));
    auto *griglia = new QGridLayout;
    griglia->setObjectName(QStringLiteral("gridLayout"));
    verticale->addLayout(griglia);

    dateEdit = new QLineEdit(this);
    dateEdit->setObjectName(QStringLiteral("dateEdit"));
    dateLabel = Etichetta(this, "dateLabel", tr("New lock &date (inclusive)"), dateEdit);
    passordLineEdit = NuovoCampoPassword(this, "passordLineEdit");
    passwordLabel = Etichetta(this, "passwordLabel", tr("&Password (optional)"), passordLineEdit);
    passwordConfirmationLineEdit = NuovoCampoPassword(this, "passwordConfirmationLineEdit");
    passwordConfirmationLabel = Etichetta(this,
                                          "passwordConfirmationLabel",
                                          tr("Password &confirmation"),
                                          passwordConfirmationLineEdit);
    errorMessageLabel = EtichettaErrore(this);
    griglia->addWidget(dateLabel, 0, 0);
    griglia->addWidget(dateEdit, 0, 1);
    griglia->addWidget(passwordLabel, 1, 0);
    griglia->addWidget(passordLineEdit, 1, 1);
    griglia->addWidget(passwordConfirmationLabel, 2, 0);
    griglia->addWidget(passwordConfirmationLineEdit, 2, 1);
    griglia->addWidget(errorMessageLabel, 3, 1);

    CampiUltimoBlocco campi{};
    groupBox = GruppoUltimoBlocco(this,
                                  "DlgBloccaRegistrazioni",
                                  QT_TRANSLATE_NOOP("DlgBloccaRegistrazioni", "Lock date"),
                                  campi);
    lastLockValidLineEdit = campi.valido;
    lastLockDateLineEdit = campi.data;
    lastLockNumberLineEdit = campi.numero;
    lastLockHashLineEdit = campi.hash;
    verticale->addWidget(groupBox);
    verticale->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    buttonBox = Pulsanti(this);
    verticale->addWidget(buttonBox);
    setTabOrder(dateEdit, passordLineEdit);
    setTabOrder(passordLineEdit, passwordConfirmationLineEdit);
    setTabOrder(passwordConfirmationLineEdit, buttonBox);

    // OK is connected to the class's own accept, which checks the input first; a connection to the
    // base class version would close the dialog unchecked.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &DlgBloccaRegistrazioni::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &DlgBloccaRegistrazioni::reject);
    connect(
        buttonBox, &QDialogButtonBox::helpRequested, this, &DlgBloccaRegistrazioni::helpRequested);
    connect(dateEdit, &QLineEdit::editingFinished, this, &DlgBloccaRegistrazioni::CompletaData);

    // The fields are filled before they are checked, because the check reads the date from its
    // field. Checking at once shows a problem with the last lock as soon as the dialog opens.
    AggiornaDatiDialog();
    VerificaDatiDialog();
}

// Takes a yyyymmdd date and shows it in local form. An empty one is replaced by the proposed date,
// which covers both a first lock and a typed text that holds no date.
void DlgBloccaRegistrazioni::SetDataBlocco(const QString &data)
{
    dateEdit->setText(CStringNumero::ConvSNumToDateEx(data.isEmpty() ? m_dataProposta : data));
}

QString DlgBloccaRegistrazioni::GetDataBlocco() const
{
    return DataDigitata(dateEdit);
}

// Can be read once: it empties both fields, so a second call returns an empty text. The
// confirmation field is the one read because it is in use in both cases, while the first field is
// hidden when a password already exists.
QString DlgBloccaRegistrazioni::GetPassword()
{
    const QString password = passwordConfirmationLineEdit->text();
    SvuotaPassword();
    return password;
}

void DlgBloccaRegistrazioni::SvuotaPassword()
{
    passordLineEdit->clear();
    passwordConfirmationLineEdit->clear();
}

// The password fields are left filled on success, because the caller still has to fetch the
// password.
void DlgBloccaRegistrazioni::accept()
{
    if (VerificaDatiDialog())
        QDialog::accept();
}

void DlgBloccaRegistrazioni::reject()
{
    // After a cancel no typed password remains in the fields.
    SvuotaPassword();
    QDialog::reject();
}

void DlgBloccaRegistrazioni::AggiornaDatiDialog()
{
    errorMessageLabel->hide();
    // A missing state is replaced by a default one, so the code below needs no null test. The
    // reference may point to this local, which therefore has to be declared in the same scope.
    const StatoBlocco vuoto;
    const StatoBlocco &stato = m_stato ? *m_stato : vuoto;
    SetDataBlocco(stato.dataBlocco);
    const bool conPassword = m_password.esiste && m_password.esiste();
    // With an existing password there is nothing to define, so the first field disappears and the
    // confirmation field takes the current password.
    passwordLabel->setVisible(!conPassword);
    passordLineEdit->setVisible(!conPassword);
    // After errors or an invalid last lock no new lock may be set, so the inputs and OK are
    // disabled while the group below still shows the values.
    if (stato.erroriTrovati || !stato.bloccoValido) {
        for (QWidget *w : {static_cast<QWidget *>(dateEdit),
                           static_cast<QWidget *>(passordLineEdit),
                           static_cast<QWidget *>(passwordConfirmationLineEdit)})
            w->setEnabled(false);
        buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    }
    if (stato.bloccoUsato)
        RiempiUltimoBlocco(stato,
                           {lastLockValidLineEdit,
                            lastLockDateLineEdit,
                            lastLockNumberLineEdit,
                            lastLockHashLineEdit});
}

// Runs when the editing of the date ends and rewrites the text in the standard form. An emptied
// field stays empty here and is refused by the check on OK.
void DlgBloccaRegistrazioni::CompletaData()
{
    if (m_inCompleta)
        return;
    const Guardia guardia(m_inCompleta);
    // An unreadable text gives the proposed date.
    if (!dateEdit->text().trimmed().isEmpty())
        SetDataBlocco(GetDataBlocco());
}

void DlgBloccaRegistrazioni::MostraErrore(const QString &testo)
{
    errorMessageLabel->setText(testo);
    errorMessageLabel->show();
}

// Tests in a fixed order and stops at the first failure, so one message is shown at a time: errors
// found, invalid last lock, date, password. It has no effect besides the message.
bool DlgBloccaRegistrazioni::VerificaDatiDialog()
{
    errorMessageLabel->hide();
    const StatoBlocco vuoto;
    const StatoBlocco &stato = m_stato ? *m_stato : vuoto;
    if (stato.erroriTrovati) {
        MostraErrore(ContaMsg(ContaMsg::BLOCCO_TROVATIERRORI).GetTextProgramma());
        return false;
    }
    if (!stato.bloccoValido) {
        MostraErrore(ContaMsg(ContaMsg::BLOCCO_ULTIMONONVALIDO).GetTextProgramma());
        return false;
    }
    const QString data = GetDataBlocco();
    // A lock can stay or move forward but not back. With a last lock on "20240630", "20240630" and
    // "20241231" pass, while "20240531" and an empty date are refused. Without an earlier lock the
    // stored date is empty and any date passes.
    if (data.isEmpty() || data < stato.dataBlocco) {
        MostraErrore(ContaMsg(ContaMsg::BLOCCO_DATANONVALIDA).GetTextProgramma());
        return false;
    }
    const QString conferma = passwordConfirmationLineEdit->text();
    // An unchanged date with a blank confirmation is accepted here and skips the password tests
    // below.
    if (conferma.isEmpty() && data == stato.dataBlocco)
        return true;
    if (m_password.esiste && m_password.esiste()) {
        // For an existing password the confirmation is compared with the stored one; the hidden
        // first field plays no part.
        if (!m_password.corrisponde || !m_password.corrisponde(conferma)) {
            MostraErrore(AppMsg(AppMsg::ERR_PASSWORDERRATA).GetTextProgramma());
            return false;
        }
        return true;
    }
    // With no password yet, both fields must agree. Two blank fields agree as well, which makes
    // the password optional.
    if (conferma != passordLineEdit->text()) {
        MostraErrore(AppMsg(AppMsg::ERR_NUOVAPASSWORDDIVERSA).GetTextProgramma());
        return false;
    }
    return true;
}

// Unlock dialog.

DlgSbloccaRegistrazioni::DlgSbloccaRegistrazioni(const ContBase *conta,
                                                 const StatoBlocco *stato,
                                                 QWidget *parent)
    : DlgBase(parent)
    , m_conta(conta)
    , m_stato(stato)
    , m_dataInizio(conta ? conta->GetDatiBaseConta().dataInizio : QString())
    , m_password(ControlloPasswordBlocco::Di(conta))
{
    // Unlike the lock dialog, this one takes the accounting itself and draws from it the start
    // date and the password functions. A null accounting gives an empty start date and no
    // password. No check runs at the end, so the dialog opens without a message.
    setObjectName(QStringLiteral("DlgSbloccaRegistrazioni"));
    setWindowTitle(tr("Unlock transactions"));

    auto *verticale = new QVBoxLayout(this);
    verticale->setObjectName(QStringLiteral("verticalLayout_2"));
    auto *griglia = new QGridLayout;
    griglia->setObjectName(QStringLiteral("gridLayout"));
    verticale->addLayout(griglia);
    dateEdit = new QLineEdit(this);
    dateEdit->setObjectName(QStringLiteral("dateEdit"));
    dateLabel = Etichetta(this,
                          "dateLabel",
                          tr("Keep existing lock until &date (empty = remove all locks)"),
                          dateEdit);
    passordLineEdit = NuovoCampoPassword(this, "passordLineEdit");
    passwordLabel = Etichetta(this, "passwordLabel", tr("&Password "), passordLineEdit);
    errorMessageLabel = EtichettaErrore(this);
    griglia->addWidget(dateLabel, 0, 0);
    griglia->addWidget(dateEdit, 0, 1);
    griglia->addWidget(passwordLabel, 1, 0);
    griglia->addWidget(passordLineEdit, 1, 1);
    griglia->addWidget(errorMessageLabel, 2, 1);

    CampiUltimoBlocco campi{};
    groupBox = GruppoUltimoBlocco(this,
                                  "DlgSbloccaRegistrazioni",
                                  QT_TRANSLATE_NOOP("DlgSbloccaRegistrazioni", "Date of  lock"),
                                  campi);
    lastLockValidLineEdit = campi.valido;
    lastLockDateLineEdit = campi.data;
    lastLockNumberLineEdit = campi.numero;
    lastLockHashLineEdit = campi.hash;
    verticale->addWidget(groupBox);
    verticale->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    buttonBox = Pulsanti(this);
    verticale->addWidget(buttonBox);

    connect(buttonBox, &QDialogButtonBox::accepted, this, &DlgSbloccaRegistrazioni::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &DlgSbloccaRegistrazioni::reject);
    connect(
        buttonBox, &QDialogButtonBox::helpRequested, this, &DlgSbloccaRegistrazioni::helpRequested);
    connect(dateEdit, &QLineEdit::editingFinished, this, &DlgSbloccaRegistrazioni::CompletaData);
    AggiornaDatiDialog();
}

// An empty result has two causes, a blank field and a text without digits. The check on OK tells
// them apart, so after OK an empty date means that all locks are to be removed.
QString DlgSbloccaRegistrazioni::GetData() const
{
    return DataDigitata(dateEdit);
}

void DlgSbloccaRegistrazioni::accept()
{
    // The check needs the typed password, so it must run before the field is cleared. The field is
    // cleared on failure too, and the user types the password again.
    const bool valido = VerificaDatiDialog();
    passordLineEdit->clear();
    if (valido)
        QDialog::accept();
}

void DlgSbloccaRegistrazioni::reject()
{
    passordLineEdit->clear();
    QDialog::reject();
}

void DlgSbloccaRegistrazioni::helpRequested()
{
    // The unlock dialog shares the lock dialog's help topic.
    ApriHelpTopic(QStringLiteral("DlgBloccaRegistrazioni"));
}

void DlgSbloccaRegistrazioni::AggiornaDatiDialog()
{
    errorMessageLabel->hide();
    const StatoBlocco vuoto;
    const StatoBlocco &stato = m_stato ? *m_stato : vuoto;
    // The last lock date is proposed, so confirming it unchanged keeps the whole lock.
    dateEdit->setText(CStringNumero::ConvSNumToDateLongYear(stato.dataBlocco));
    // The function can be called without a test because the constructor always sets it. The
    // password is asked just when one exists, the reverse of the first field in the lock dialog.
    const bool conPassword = m_password.esiste();
    passwordLabel->setVisible(conPassword);
    passordLineEdit->setVisible(conPassword);
    if (stato.bloccoUsato)
        RiempiUltimoBlocco(stato,
                           {lastLockValidLineEdit,
                            lastLockDateLineEdit,
                            lastLockNumberLineEdit,
                            lastLockHashLineEdit});
}

void DlgSbloccaRegistrazioni::CompletaData()
{
    if (m_inCompleta)
        return;
    // Held until the method returns, so that a nested call caused by changing the text would end
    // at the test above.
    const Guardia guardia(m_inCompleta);
    // A text that is no date stays as typed: emptied, it would remove every lock.
    const QString data = GetData();
    if (!data.isEmpty())
        dateEdit->setText(CStringNumero::ConvSNumToDateLongYear(data));
}

void DlgSbloccaRegistrazioni::MostraErrore(const QString &testo)
{
    errorMessageLabel->setText(testo);
    errorMessageLabel->show();
}

bool DlgSbloccaRegistrazioni::VerificaDatiDialog()
{
    errorMessageLabel->hide();
    const QString data = GetData();
    const QString dataBlocco = m_stato ? m_stato->dataBlocco : QString();
    // True for a text that is typed but holds no date. It must be refused here, as an empty date
    // is the request to remove all locks.
    const bool senzaData = data.isEmpty() && !dateEdit->text().trimmed().isEmpty();
    // A given date must lie between the start of the accounting and the last lock, both included.
    // With a start of "20240101" and a lock on "20240630", "20240331" passes, "20240701" is too
    // late and "20231231" too early. Without a state the lock date is empty, so any given date is
    // too late and only a blank field passes.
    if (senzaData || (!data.isEmpty() && (data > dataBlocco || data < m_dataInizio))) {
        MostraErrore(ContaMsg(ContaMsg::SBLOCCO_DATANONVALIDA).GetTextProgramma());
        return false;
    }
    // The password is examined after the date, so a wrong date is reported first even when both
    // are wrong. Without a stored password the date alone decides.
    if (!m_password.esiste())
        return true;
    if (m_password.corrisponde(passordLineEdit->text()))
        return true;
    MostraErrore(AppMsg(AppMsg::ERR_PASSWORDERRATA).GetTextProgramma());
    return false;
}
