#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class QWidget;

// The boxes that only the main window asks: several files to open, a colour
// and the About box. The main window installs the real ones while it lives;
// without them the null answerer cancels everything.
class IDialoghiPrincipale
{
public:
    virtual ~IDialoghiPrincipale() = default;

    // The file chooser for several existing files; empty when cancelled.
    virtual QStringList
    getOpenFileNames(const QString &cartella, const QString &filtro, QWidget *genitore) = 0;
    // The colour chooser (not the platform's own); invalid when cancelled.
    virtual QColor getColor(const QColor &iniziale, QWidget *genitore) = 0;
    // The About box, modal.
    virtual void about(QWidget *genitore) = 0;

    // The installed answerer, else the null one (never null).
    static IDialoghiPrincipale *Get();
    // Not owned; null goes back to the null answerer.
    static void Set(IDialoghiPrincipale *dialoghi);
};

class DialoghiPrincipaleNulli : public IDialoghiPrincipale
{
public:
    QStringList getOpenFileNames(const QString &, const QString &, QWidget *) override
    {
        return {};
    }
    QColor getColor(const QColor &, QWidget *) override { return {}; }
    void about(QWidget *) override {}
};

class DialoghiPrincipaleFinestra : public IDialoghiPrincipale
{
public:
    QStringList
    getOpenFileNames(const QString &cartella, const QString &filtro, QWidget *genitore) override;
    QColor getColor(const QColor &iniziale, QWidget *genitore) override;
    void about(QWidget *genitore) override;
};
