#pragma once

#include "ui/dialog/dlgbase.h"

#include <QString>

#include <functional>

class ContBase;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
struct StatoBlocco;

// Whether the accounting keeps a lock password, and whether a typed text
// matches it. The dialogs never see the password itself.
struct ControlloPasswordBlocco
{
    std::function<bool()> esiste;
    std::function<bool(const QString &)> corrisponde;

    // The checks of the accounting (no password without one).
    static ControlloPasswordBlocco Di(const ContBase *conta);
};

// "Lock transactions": the date up to which the transactions are locked and
// an optional password, beside the state of the last lock. The state record
// belongs to the caller and is only read. Nothing is prefilled in the
// password fields; GetPassword empties them.
class DlgBloccaRegistrazioni : public DlgBase
{
    Q_OBJECT

public:
    DlgBloccaRegistrazioni(const StatoBlocco *stato,
                           const QString &dataProposta,
                           ControlloPasswordBlocco password,
                           QWidget *parent = nullptr);

    // Shows the date (yyyymmdd) in the local format; empty shows the proposed one.
    void SetDataBlocco(const QString &data);
    // The typed date as yyyymmdd, empty when the field is empty.
    QString GetDataBlocco() const;
    // The confirmation field (the new or the current password); both
    // password fields are emptied once it is read.
    QString GetPassword();

public slots:
    void accept() override;
    void reject() override;

protected slots:
    void AggiornaDatiDialog();
    void CompletaData();
    bool LeggiDatiDialog() { return true; }
    bool VerificaDatiDialog();

public:
    // The child widgets, for tests.
    QLineEdit *DateEdit() const { return dateEdit; }
    QLineEdit *PassordLineEdit() const { return passordLineEdit; }
    QLineEdit *PasswordConfirmationLineEdit() const { return passwordConfirmationLineEdit; }
    QLabel *ErrorMessageLabel() const { return errorMessageLabel; }
    QLineEdit *LastLockValidLineEdit() const { return lastLockValidLineEdit; }
    QLineEdit *LastLockDateLineEdit() const { return lastLockDateLineEdit; }
    QLineEdit *LastLockNumberLineEdit() const { return lastLockNumberLineEdit; }
    QLineEdit *LastLockHashLineEdit() const { return lastLockHashLineEdit; }
    QDialogButtonBox *ButtonBox() const { return buttonBox; }

private:
    void MostraErrore(const QString &testo);
    void SvuotaPassword();

    const StatoBlocco *m_stato;
    QString m_dataProposta;
    ControlloPasswordBlocco m_password;
    int m_inCompleta = 0;

    QLabel *dateLabel = nullptr;
    QLineEdit *dateEdit = nullptr;
    QLabel *passwordLabel = nullptr;
    QLineEdit *passordLineEdit = nullptr;
    QLabel *passwordConfirmationLabel = nullptr;
    QLineEdit *passwordConfirmationLineEdit = nullptr;
    QLabel *errorMessageLabel = nullptr;
    QGroupBox *groupBox = nullptr;
    QLineEdit *lastLockValidLineEdit = nullptr;
    QLineEdit *lastLockDateLineEdit = nullptr;
    QLineEdit *lastLockNumberLineEdit = nullptr;
    QLineEdit *lastLockHashLineEdit = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};

// "Unlock transactions": the date up to which the lock stays (empty removes
// every lock) and, when the lock has one, its password.
class DlgSbloccaRegistrazioni : public DlgBase
{
    Q_OBJECT

public:
    DlgSbloccaRegistrazioni(const ContBase *conta,
                            const StatoBlocco *stato,
                            QWidget *parent = nullptr);

    // The typed date as yyyymmdd, empty when the field is empty.
    QString GetData() const;

public slots:
    void accept() override;
    void reject() override;
    void helpRequested() override;

protected slots:
    void AggiornaDatiDialog();
    void CompletaData();
    bool LeggiDatiDialog() { return true; }
    bool VerificaDatiDialog();

public:
    // The child widgets, for tests.
    QLineEdit *DateEdit() const { return dateEdit; }
    QLineEdit *PassordLineEdit() const { return passordLineEdit; }
    QLabel *ErrorMessageLabel() const { return errorMessageLabel; }
    QLineEdit *LastLockValidLineEdit() const { return lastLockValidLineEdit; }
    QLineEdit *LastLockDateLineEdit() const { return lastLockDateLineEdit; }
    QLineEdit *LastLockNumberLineEdit() const { return lastLockNumberLineEdit; }
    QLineEdit *LastLockHashLineEdit() const { return lastLockHashLineEdit; }
    QDialogButtonBox *ButtonBox() const { return buttonBox; }

private:
    void MostraErrore(const QString &testo);

    const ContBase *m_conta;
    const StatoBlocco *m_stato;
    QString m_dataInizio;
    ControlloPasswordBlocco m_password;
    int m_inCompleta = 0;

    QLabel *dateLabel = nullptr;
    QLineEdit *dateEdit = nullptr;
    QLabel *passwordLabel = nullptr;
    QLineEdit *passordLineEdit = nullptr;
    QLabel *errorMessageLabel = nullptr;
    QGroupBox *groupBox = nullptr;
    QLineEdit *lastLockValidLineEdit = nullptr;
    QLineEdit *lastLockDateLineEdit = nullptr;
    QLineEdit *lastLockNumberLineEdit = nullptr;
    QLineEdit *lastLockHashLineEdit = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
