/*
 * Shows modal message boxes under the program's name or with a question of their own, and returns
 * the button pressed, a bool or a small number. Plain texts go through Mostra or question.
 * Messages of type TextMsgBase bring a help id: their boxes run in a loop that opens the help
 * topic on Help and asks again, up to kMassimoAiuti times, in MostraConAiuto or in
 * questionYesNoCancelMsg. questionRecover and questionReplace build boxes with buttons of their
 * own and translate the one clicked into a number.
 */
#include "ui/boxes/kormessagebox.h"

#include "base/services/korhelp.h"
#include "base/services/waittoolguard.h"
#include "system/cprogrversion.h"

#include <QApplication>
#include <QPushButton>

namespace {

// Without a parent the box attaches to the active window and is modal over it; activeWindow is
// null when no window of the program has the focus, and the box then has no parent.
QWidget *Genitore(QWidget *parent)
{
    return parent ? parent : QApplication::activeWindow();
}

// Shows a box of the program until a button other than Help closes it or Help
// was pressed the most times; NoButton in that case.
QMessageBox::StandardButton MostraConAiuto(QMessageBox::Icon icona,
                                           const QString &testo,
                                           const QString &helpId,
                                           QMessageBox::StandardButtons pulsanti,
                                           QMessageBox::StandardButton predefinito,
                                           QWidget *parent)
{
    // Each turn builds a new box, since Help closes the one shown. Were kMassimoAiuti 3, the third
    // Help would still open the topic, and the loop would then end with NoButton.
    for (int volta = 0; volta < KorMessageBox::kMassimoAiuti; ++volta) {
        QMessageBox box(icona,
                        CProgrVersion::GetProgramName(),
                        testo,
                        pulsanti | QMessageBox::Help,
                        Genitore(parent),
                        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        box.setDefaultButton(predefinito);
        const auto premuto = static_cast<QMessageBox::StandardButton>(box.exec());
        if (premuto != QMessageBox::Help)
            return premuto;
        ApriHelpTopic(helpId);
    }
    return QMessageBox::NoButton;
}

QMessageBox::StandardButton Mostra(QMessageBox::Icon icona,
                                   const QString &testo,
                                   QMessageBox::StandardButtons pulsanti,
                                   QMessageBox::StandardButton predefinito,
                                   QWidget *parent)
{
    // Declared before the box and so destroyed after it: the pause covers the whole exec.
    WaitToolPausa pausa;
    QMessageBox box(icona,
                    CProgrVersion::GetProgramName(),
                    testo,
                    pulsanti,
                    Genitore(parent),
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    if (predefinito != QMessageBox::NoButton)
        box.setDefaultButton(predefinito);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

// The extra text goes on a line above the message, as in "a.txt" followed by "File not found";
// when it is empty, no blank line is left at the top.
QString KorMessageBox::TestoMessaggio(const TextMsgBase &item, const QString &extraText)
{
    if (extraText.isEmpty())
        return item.GetTextProgramma();
    return extraText + QLatin1Char('\n') + item.GetTextProgramma();
}

void KorMessageBox::information(const QString &text, QWidget *parent)
{
    Mostra(QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::NoButton, parent);
}

// button is both the only button and the default, so the answer carries nothing and is dropped.
void KorMessageBox::information(const QString &text,
                                QMessageBox::StandardButton button,
                                QWidget *parent)
{
    Mostra(QMessageBox::Information, text, button, button, parent);
}

void KorMessageBox::informationMsg(const TextMsgBase &item, QWidget *parent)
{
    informationMsgTesto(item, QString(), parent);
}

void KorMessageBox::informationMsgTesto(const TextMsgBase &item,
                                        const QString &extraText,
                                        QWidget *parent)
{
    // MostraConAiuto makes no pause of its own, so this one spans its boxes and the help topics
    // opened between them.
    WaitToolPausa pausa;
    MostraConAiuto(QMessageBox::Information,
                   TestoMessaggio(item, extraText),
                   item.GetHelpId(),
                   QMessageBox::Close,
                   QMessageBox::Close,
                   parent);
}

void KorMessageBox::critical(const QString &text, QWidget *parent)
{
    Mostra(QMessageBox::Critical, text, QMessageBox::Ok, QMessageBox::NoButton, parent);
}

void KorMessageBox::critical(const QString &text,
                             QMessageBox::StandardButton button,
                             QWidget *parent)
{
    Mostra(QMessageBox::Critical, text, button, button, parent);
}

void KorMessageBox::criticalMsg(const TextMsgBase &item, QWidget *parent)
{
    WaitToolPausa pausa;
    MostraConAiuto(QMessageBox::Critical,
                   item.GetTextProgramma(),
                   item.GetHelpId(),
                   QMessageBox::Close,
                   QMessageBox::Close,
                   parent);
}

// Ok is the default, so Return confirms; the overload with defaultButton lets a caller put Cancel
// there.
bool KorMessageBox::questionOkCancel(const QString &text, QWidget *parent)
{
    return questionOkCancel(text, QMessageBox::Ok, parent);
}

bool KorMessageBox::questionOkCancel(const QString &text,
                                     QMessageBox::StandardButton defaultButton,
                                     QWidget *parent)
{
    return Mostra(QMessageBox::Question,
                  text,
                  QMessageBox::Ok | QMessageBox::Cancel,
                  defaultButton,
                  parent)
           == QMessageBox::Ok;
}

bool KorMessageBox::questionMsg(const TextMsgBase &item, QWidget *parent)
{
    return questionMsgTesto(item, QString(), QMessageBox::Ok, parent);
}

bool KorMessageBox::questionMsg(const TextMsgBase &item,
                                QMessageBox::StandardButton defaultButton,
                                QWidget *parent)
{
    return questionMsgTesto(item, QString(), defaultButton, parent);
}

bool KorMessageBox::questionMsgTesto(const TextMsgBase &item,
                                     const QString &extraText,
                                     QWidget *parent)
{
    return questionMsgTesto(item, extraText, QMessageBox::Ok, parent);
}

bool KorMessageBox::questionMsgTesto(const TextMsgBase &item,
                                     const QString &extraText,
                                     QMessageBox::StandardButton defaultButton,
                                     QWidget *parent)
{
    WaitToolPausa pausa;
    // True for Ok only: Cancel, Escape and the NoButton left by too many Help presses all give
    // false.
    return MostraConAiuto(QMessageBox::Question,
                          TestoMessaggio(item, extraText),
                          item.GetHelpId(),
                          QMessageBox::Ok | QMessageBox::Cancel,
                          defaultButton,
                          parent)
           == QMessageBox::Ok;
}

// Help among the buttons is returned like any other, so the caller has to open the topic and ask
// again, as questionYesNoCancelMsg does.
QMessageBox::StandardButton KorMessageBox::question(const QString &text,
                                                    QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton defaultButton,
                                                    QWidget *parent)
{
    WaitToolPausa pausa;
    QMessageBox box(QMessageBox::Question,
                    CProgrVersion::GetProgramName(),
                    text,
                    buttons,
                    Genitore(parent),
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setDefaultButton(defaultButton);
    // button gives null when the box has no such button. Only the label changes, so the result is
    // still Discard or Save; an empty translation keeps Qt's own label.
    if (QAbstractButton *scarta = box.button(QMessageBox::Discard)) {
        const QString testo = tr("Don't Save");
        if (!testo.isEmpty())
            scarta->setText(testo);
    }
    if (QAbstractButton *salva = box.button(QMessageBox::Save)) {
        const QString testo = tr("Save");
        if (!testo.isEmpty())
            salva->setText(testo);
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QMessageBox::StandardButton KorMessageBox::questionYesNoCancel(const QString &text, QWidget *parent)
{
    // Escape and the close button give Cancel, not No, so callers can tell giving up from a
    // refusal.
    return question(
        text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes, parent);
}

QMessageBox::StandardButton KorMessageBox::questionYesNoCancelMsg(const TextMsgBase &item,
                                                                  QWidget *parent)
{
    // question makes its own pause for each box; this outer one also covers the help topic between
    // two boxes.
    WaitToolPausa pausa;
    for (int volta = 0; volta < kMassimoAiuti; ++volta) {
        const QMessageBox::StandardButton premuto =
            question(item.GetTextProgramma(),
                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Help,
                     QMessageBox::Yes,
                     parent);
        if (premuto != QMessageBox::Help)
            return premuto;
        ApriHelpTopic(item.GetHelpId());
    }
    // Running out of Help presses counts as Cancel, so callers have only Yes, No and Cancel to
    // handle.
    return QMessageBox::Cancel;
}

// Answers 2 for Recover, 1 for Don't recover, and 0 for Cancel, Escape or the last Help press
// allowed. The buttons are custom ones, so the answer comes from clickedButton and not from the
// value of exec.
int KorMessageBox::questionRecover(const QString &text,
                                   const QString &informativeText,
                                   const QString &helpId,
                                   QWidget *parent)
{
    for (int volta = 0; volta < kMassimoAiuti; ++volta) {
        QMessageBox box(parent);
        box.setText(text);
        box.setInformativeText(informativeText + QLatin1Char('\n'));
        box.setSizeGripEnabled(true);
        QPushButton *recupera = box.addButton(tr("Recover"), QMessageBox::YesRole);
        QPushButton *nonRecuperare = box.addButton(tr("Don't recover"), QMessageBox::NoRole);
        box.addButton(tr("Cancel"), QMessageBox::RejectRole);
        QPushButton *aiuto = nullptr;
        if (!helpId.isEmpty())
            aiuto = box.addButton(tr("Help"), QMessageBox::HelpRole);
        box.setDefaultButton(recupera);
        box.exec();
        const QAbstractButton *premuto = box.clickedButton();
        if (premuto == recupera)
            return 2;
        if (premuto == nonRecuperare)
            return 1;
        // Without a helpId there is no Help button and aiuto is null; testing that first keeps a
        // null premuto from matching it and opening the box again.
        if (aiuto == nullptr || premuto != aiuto)
            return 0;
        ApriHelpTopic(helpId);
    }
    return 0;
}

// Answers 1 for Don't copy, 2 for Replace, 3 for Keep both and 0 for Cancel. The numbers do not
// follow the order of the buttons, so moving a button must not change them.
int KorMessageBox::questionReplace(const QString &text, QWidget *parent)
{
    QMessageBox box(parent);
    box.setText(text);
    // Replace and Keep both share a role, so only their pointers tell them apart afterwards.
    QPushButton *sostituisci = box.addButton(tr("Replace"), QMessageBox::AcceptRole);
    QPushButton *entrambi = box.addButton(tr("Keep both"), QMessageBox::AcceptRole);
    QPushButton *nonCopiare = box.addButton(tr("Don't copy"), QMessageBox::DestructiveRole);
    // Cancel is the escape button, so Escape and the close button answer 0.
    QPushButton *annulla = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
    // Return pressed without thinking then neither replaces nor copies.
    box.setDefaultButton(nonCopiare);
    box.setEscapeButton(annulla);
    box.exec();
    const QAbstractButton *premuto = box.clickedButton();
    if (premuto == nonCopiare)
        return 1;
    if (premuto == sostituisci)
        return 2;
    if (premuto == entrambi)
        return 3;
    return 0;
}
