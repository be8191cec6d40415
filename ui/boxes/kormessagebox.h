#pragma once

#include "system/textdef.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

class QWidget;

// The program's modal messages. Every box carries the program name as title,
// is parented to the given widget or else to the active window, and pauses
// the shared progress tool while it is open. Boxes of a text item offer Help,
// which opens the item's help page and shows the box again, at most ten times.
class KorMessageBox
{
    Q_DECLARE_TR_FUNCTIONS(KorMessageBox)

public:
    KorMessageBox() = delete;

    // How many times a box with Help is shown at most.
    static constexpr int kMassimoAiuti = 10;

    static void information(const QString &text, QWidget *parent = nullptr);
    static void
    information(const QString &text, QMessageBox::StandardButton button, QWidget *parent = nullptr);
    static void informationMsg(const TextMsgBase &item, QWidget *parent = nullptr);
    static void informationMsgTesto(const TextMsgBase &item,
                                    const QString &extraText,
                                    QWidget *parent = nullptr);

    static void critical(const QString &text, QWidget *parent = nullptr);
    static void
    critical(const QString &text, QMessageBox::StandardButton button, QWidget *parent = nullptr);
    static void criticalMsg(const TextMsgBase &item, QWidget *parent = nullptr);

    static bool questionOkCancel(const QString &text, QWidget *parent = nullptr);
    static bool questionOkCancel(const QString &text,
                                 QMessageBox::StandardButton defaultButton,
                                 QWidget *parent = nullptr);
    static bool questionMsg(const TextMsgBase &item, QWidget *parent = nullptr);
    static bool questionMsg(const TextMsgBase &item,
                            QMessageBox::StandardButton defaultButton,
                            QWidget *parent = nullptr);
    static bool
    questionMsgTesto(const TextMsgBase &item, const QString &extraText, QWidget *parent = nullptr);
    static bool questionMsgTesto(const TextMsgBase &item,
                                 const QString &extraText,
                                 QMessageBox::StandardButton defaultButton,
                                 QWidget *parent = nullptr);

    // Save and Discard are shown as "Save" and "Don't Save".
    static QMessageBox::StandardButton question(const QString &text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton,
                                                QWidget *parent = nullptr);
    static QMessageBox::StandardButton questionYesNoCancel(const QString &text,
                                                           QWidget *parent = nullptr);
    // Cancel when Help was pressed ten times.
    static QMessageBox::StandardButton questionYesNoCancelMsg(const TextMsgBase &item,
                                                              QWidget *parent = nullptr);

    // 2 Recover, 1 Don't recover, 0 otherwise; Help only with a help topic.
    static int questionRecover(const QString &text,
                               const QString &informativeText,
                               const QString &helpId,
                               QWidget *parent = nullptr);
    // 2 Replace, 3 Keep both, 1 Don't copy, 0 Cancel, Escape or the close button.
    static int questionReplace(const QString &text, QWidget *parent = nullptr);

    // The item's text, after the extra text and a line break when there is one.
    static QString TestoMessaggio(const TextMsgBase &item, const QString &extraText = QString());
};
