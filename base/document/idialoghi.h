#pragma once

#include "system/textdef.h"

#include <QMessageBox>
#include <QString>

// The message boxes and input boxes that the document layer asks the user
// through. The main window installs the real boxes (ToolMgr::SetDialoghi);
// until then, and in tests that install none, the null answerer is used: it
// shows nothing and answers as the user who cancels.
class IDialoghi
{
public:
    virtual ~IDialoghi();

    // Ok, Cancel and Help; true only for Ok.
    virtual bool questionMsg(const TextMsgBase &item) = 0;
    // The extra text and a line break (when the extra text is not empty) before the item's text.
    virtual bool questionMsgTesto(const TextMsgBase &item, const QString &testoExtra) = 0;
    // Yes, No or Cancel.
    virtual QMessageBox::StandardButton questionYesNoCancelMsg(const TextMsgBase &item) = 0;
    // Yes, No or Cancel for a plain text (default Yes).
    virtual QMessageBox::StandardButton questionYesNoCancel(const QString &testo) = 0;
    // An information box (Close and Help).
    virtual void informationMsg(const TextMsgBase &item) = 0;
    // 2 Recover, 1 Don't recover, 0 otherwise.
    virtual int questionRecover(const QString &domanda,
                                const QString &testoInformativo,
                                const QString &helpId) = 0;
    virtual void critical(const QString &testo) = 0;
    // True on Ok, with the trimmed text in testo.
    virtual bool getText(const QString &etichetta, QString &testo) = 0;
    // The password box ("Enter password"); false on Cancel, else the text as typed.
    virtual bool getPassword(QString &password) = 0;

    // The answerer used while none is installed.
    static IDialoghi *Nullo();
};

// Answers every question with Cancel and shows nothing.
class DialoghiNulli : public IDialoghi
{
public:
    bool questionMsg(const TextMsgBase &) override { return false; }
    bool questionMsgTesto(const TextMsgBase &, const QString &) override { return false; }
    QMessageBox::StandardButton questionYesNoCancelMsg(const TextMsgBase &) override
    {
        return QMessageBox::Cancel;
    }
    QMessageBox::StandardButton questionYesNoCancel(const QString &) override
    {
        return QMessageBox::Cancel;
    }
    void informationMsg(const TextMsgBase &) override {}
    int questionRecover(const QString &, const QString &, const QString &) override { return 0; }
    void critical(const QString &) override {}
    bool getText(const QString &, QString &) override { return false; }
    bool getPassword(QString &) override { return false; }
};
