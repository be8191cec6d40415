#pragma once

#include "system/textdef.h"
#include "ui/dialog/tabwidgetbase.h"

#include <optional>

class ParametriCartella;
class QLabel;
class QLineEdit;

// The "Password" page: sets, changes or removes the document's password.
// A change needs the current password and the new one twice; texts are
// compared without case. The page never sees the stored value, only asks the
// record whether a typed text matches it; its fields are emptied once read
// and when the page is hidden, and nothing typed reaches a message or log.
class TabKorCartellaPassword : public TabWidgetBase
{
    Q_OBJECT

public:
    TabKorCartellaPassword(ParametriCartella *parametri, QWidget *parent = nullptr);
    ~TabKorCartellaPassword() override;

    bool IsModificato() override { return m_modificato; }
    bool ValuesValid() override { return m_valido; }
    ListaErroriTab ValuesErrors() override;

    // The child widgets, for tests.
    QLineEdit *OldPasswordConfirmLineEdit() const { return oldPasswordConfirmLineEdit; }
    QLineEdit *NewPasswordLineEdit() const { return newPasswordLineEdit; }
    QLineEdit *NewPasswordConfirmLineEdit() const { return newPasswordConfirmLineEdit; }
    QLabel *ErrorMessageLabel() const { return errorMessageLabel; }

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;
    void setPasswordEdited();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    bool Controlla();
    bool VecchiaCorrisponde(const QString &vecchia);
    void SvuotaCampi();

    // Whether the old field's text matched, kept until that field changes, so
    // that typing the new password does not repeat the slow check.
    std::optional<bool> m_vecchiaCorrisponde;
    bool m_modificato = false;
    bool m_valido = true;
    TextDef m_errore;
    QString m_argomento; // always empty: no error carries what was typed
    ParametriCartella *m_parametri = nullptr;

    QLineEdit *oldPasswordConfirmLineEdit = nullptr;
    QLineEdit *newPasswordLineEdit = nullptr;
    QLineEdit *newPasswordConfirmLineEdit = nullptr;
    QLabel *errorMessageLabel = nullptr;
};
