#include "ui/settings/tabkorcartellapassword.h"

#include "base/document/parametricartella.h"
#include "system/appmsg.h"
#include "ui/boxes/campopassword.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

TabKorCartellaPassword::TabKorCartellaPassword(ParametriCartella *parametri, QWidget *parent)
    : TabWidgetBase(parent)
    , m_parametri(parametri)
{
    setObjectName(QStringLiteral("TabKorCartellaPassword"));
    setWindowTitle(tr("Password"));
    auto *griglia = new QGridLayout(this);
    oldPasswordConfirmLineEdit = NuovoCampoPassword(this, "oldPasswordConfirmLineEdit");
    newPasswordLineEdit = NuovoCampoPassword(this, "newPasswordLineEdit");
    newPasswordConfirmLineEdit = NuovoCampoPassword(this, "newPasswordConfirmLineEdit");
    const struct
    {
        const char *testo;
        QLineEdit *campo;
    } righe[] = {{QT_TR_NOOP("Confirm old password"), oldPasswordConfirmLineEdit},
                 {QT_TR_NOOP("New password"), newPasswordLineEdit},
                 {QT_TR_NOOP("Confirm new password"), newPasswordConfirmLineEdit}};
    int r = 0;
    for (const auto &riga : righe) {
        auto *etichetta = new QLabel(tr(riga.testo), this);
        etichetta->setBuddy(riga.campo);
        griglia->addWidget(etichetta, r, 0);
        griglia->addWidget(riga.campo, r, 1);
        ++r;
        // Connected first, so that the check after an edit of the old field runs afresh.
        if (riga.campo == oldPasswordConfirmLineEdit)
            connect(
                riga.campo, &QLineEdit::textEdited, this, [this] { m_vecchiaCorrisponde.reset(); });
        connect(
            riga.campo, &QLineEdit::textEdited, this, &TabKorCartellaPassword::setPasswordEdited);
    }
    errorMessageLabel = new QLabel(this);
    errorMessageLabel->setObjectName(QStringLiteral("errorMessageLabel"));
    QPalette rosso = errorMessageLabel->palette();
    rosso.setColor(QPalette::WindowText, QColor(255, 0, 0));
    errorMessageLabel->setPalette(rosso);
    errorMessageLabel->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    errorMessageLabel->setWordWrap(true);
    griglia->addWidget(errorMessageLabel, 3, 0, 1, 2);
    griglia->setRowStretch(4, 1);
    errorMessageLabel->clear();
    errorMessageLabel->hide();
    AggiornaDatiDialog();
}

TabKorCartellaPassword::~TabKorCartellaPassword()
{
    SvuotaCampi();
}

ListaErroriTab TabKorCartellaPassword::ValuesErrors()
{
    return {qMakePair(m_errore, m_argomento)};
}

void TabKorCartellaPassword::AggiornaDatiDialog()
{
    oldPasswordConfirmLineEdit->setEnabled(m_parametri && m_parametri->HasPassword());
    SvuotaCampi();
}

void TabKorCartellaPassword::SvuotaCampi()
{
    for (QLineEdit *campo :
         {oldPasswordConfirmLineEdit, newPasswordLineEdit, newPasswordConfirmLineEdit}) {
        campo->clear();
        campo->setModified(false);
    }
    m_vecchiaCorrisponde.reset();
}

bool TabKorCartellaPassword::VecchiaCorrisponde(const QString &vecchia)
{
    if (!m_vecchiaCorrisponde)
        m_vecchiaCorrisponde = m_parametri && m_parametri->VerificaPassword(vecchia);
    return *m_vecchiaCorrisponde;
}

bool TabKorCartellaPassword::Controlla()
{
    m_errore = TextDef();
    m_argomento.clear();
    const QString vecchia = oldPasswordConfirmLineEdit->text().toUpper();
    const QString nuova = newPasswordLineEdit->text().toUpper();
    const QString conferma = newPasswordConfirmLineEdit->text().toUpper();
    if (vecchia.isEmpty() && nuova.isEmpty() && conferma.isEmpty()) {
        m_valido = true;
    } else if (VecchiaCorrisponde(vecchia)) {
        m_valido = nuova == conferma;
        if (!m_valido)
            m_errore = AppMsg(AppMsg::ERR_NUOVAPASSWORDDIVERSA);
    } else {
        m_valido = false;
        m_errore = AppMsg(AppMsg::ERR_PASSWORDERRATA);
    }
    return m_valido;
}

void TabKorCartellaPassword::setPasswordEdited()
{
    m_modificato = !oldPasswordConfirmLineEdit->text().isEmpty()
                   || !newPasswordLineEdit->text().isEmpty()
                   || !newPasswordConfirmLineEdit->text().isEmpty();
    if (Controlla()) {
        errorMessageLabel->clear();
        errorMessageLabel->hide();
    } else {
        errorMessageLabel->setText(m_errore.GetTextProgramma());
        errorMessageLabel->show();
    }
}

bool TabKorCartellaPassword::LeggiDatiDialog()
{
    if (!m_modificato || !m_valido || !m_parametri) {
        SvuotaCampi();
        return false;
    }
    m_parametri->SetPassword(newPasswordLineEdit->text().toUpper());
    SvuotaCampi();
    m_modificato = false;
    return true;
}

void TabKorCartellaPassword::hideEvent(QHideEvent *event)
{
    // Leaving the page keeps what was typed for OK; closing the dialog does not.
    if (!window()->isVisible())
        SvuotaCampi();
    TabWidgetBase::hideEvent(event);
}
