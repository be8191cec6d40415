#pragma once

#include "system/textdef.h"

#include <QColor>
#include <QDate>
#include <QMessageBox>
#include <QString>
#include <QStringList>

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
    // An integer between min and max; true on Ok, with the value in valore.
    virtual bool getInt(const QString &etichetta, int &valore, int min, int max) = 0;
    // A list item, typed when modificabile; true on Ok, with the text in testo.
    virtual bool getItem(const QString &etichetta,
                         QString &testo,
                         const QStringList &voci,
                         bool modificabile) = 0;
    // A date within min and max (an invalid bound is none); an invalid date starts today.
    virtual bool
    getDate(const QString &etichetta, QDate &data, const QDate &min, const QDate &max) = 0;
    // A file name with a browse button over the filter, relative to the folder when inside it.
    virtual bool getFile(const QString &etichetta,
                         QString &nomeFile,
                         const QString &filtro,
                         const QString &cartella) = 0;
    // The given buttons and default; the button pressed.
    virtual QMessageBox::StandardButton question(const QString &testo,
                                                 QMessageBox::StandardButtons pulsanti,
                                                 QMessageBox::StandardButton predefinito) = 0;
    // Ok and Cancel; true only for Ok.
    virtual bool questionOkCancel(const QString &testo) = 0;
    virtual void information(const QString &testo) = 0;
    // The extra text and a line break (when the extra text is not empty) before the item's text.
    virtual void informationMsgTesto(const TextMsgBase &item, const QString &testoExtra) = 0;
    // Replace, Keep both, Don't copy and Cancel: 2, 3, 1 and 0 (also when closed).
    virtual int questionReplace(const QString &testo);
    // The file chooser for saving, starting at the path; empty when cancelled.
    virtual QString
    getSaveFileName(const QString &titolo, const QString &percorso, const QString &filtro);
    // The file chooser for opening, starting in the folder; empty when cancelled.
    virtual QString
    getOpenFileName(const QString &titolo, const QString &cartella, const QString &filtro);
    // The folder chooser (folders only), starting in the folder; empty when cancelled.
    virtual QString getExistingDirectory(const QString &titolo, const QString &cartella);

    // A colour, starting from the given one; invalid when cancelled (also
    // while no answerer offers the choice).
    virtual QColor getColor(const QColor &iniziale);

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
    bool getInt(const QString &, int &, int, int) override { return false; }
    bool getItem(const QString &, QString &, const QStringList &, bool) override { return false; }
    bool getDate(const QString &, QDate &, const QDate &, const QDate &) override { return false; }
    bool getFile(const QString &, QString &, const QString &, const QString &) override
    {
        return false;
    }
    QMessageBox::StandardButton
    question(const QString &, QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        return QMessageBox::Cancel;
    }
    bool questionOkCancel(const QString &) override { return false; }
    void information(const QString &) override {}
    void informationMsgTesto(const TextMsgBase &, const QString &) override {}
};
