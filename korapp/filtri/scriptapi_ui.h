#pragma once

#include "korapp/filtri/scriptuicore.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class IFileProvider;
class QJSEngine;
class QScriptEngine;

namespace ScriptApi {

// What the dialog object asks of the engine that runs it.
class IUiMotore
{
public:
    virtual ~IUiMotore() = default;

    virtual QVariant Undefined() const = 0;
    // The answer of getPeriod on OK.
    virtual QVariant
    Periodo(const QString &inizio, const QString &fine, const QString &selezione) const = 0;
    // The answer of a loaded form or view: the object, undefined, or the
    // engine's way of failing.
    virtual QVariant Caricato(const ScriptUiCore::Caricamento &caricamento) const = 0;
    // Whether the messages come from the JavaScript engine's table.
    virtual bool Js() const = 0;
};

// Korvel.Ui, the same object for both engines. Cancel, and every call off
// the GUI thread, give undefined (false for showQuestion). Dates are script
// dates or texts; options are script objects.
class Ui : public QObject
{
    Q_OBJECT

public:
    Ui(QObject *parent, const QSharedPointer<const IUiMotore> &motore);
    // Each engine's own, next to that engine's objects.
    explicit Ui(QScriptEngine *engine);
    explicit Ui(QJSEngine *engine);

    void setFileProvider(const QSharedPointer<IFileProvider> &provider) { m_provider = provider; }
    IFileProvider *GetProvider() const { return m_provider.data(); }
    const IUiMotore &GetMotore() const { return *m_motore; }

    // Also used by the application object.
    static QString
    openFileDialog(const QString &caption, const QString &folder, const QString &filter);

public slots:
    QVariant getDouble(const QString &title,
                       const QString &label,
                       double value = 0,
                       double min = -2147483647,
                       double max = 2147483647,
                       int decimals = 2);
    QVariant getInt(const QString &title,
                    const QString &label,
                    int value = 0,
                    int min = -2147483647,
                    int max = 2147483647,
                    int steps = 1);
    QVariant getItem(const QString &title,
                     const QString &label,
                     const QStringList &items,
                     int currentItem = 0,
                     bool editable = false);
    QVariant getText(const QString &title, const QString &label, const QString &text = QString());
    QVariant getPeriod(const QString &title,
                       const QVariant &startDate,
                       const QVariant &endDate,
                       const QVariant &selectionStartDate = QVariant(),
                       const QVariant &selectionEndDate = QVariant(),
                       bool selectionChecked = false);
    void showInformation(const QString &title, const QString &information);
    bool showQuestion(const QString &title, const QString &question);
    void showText(const QString &text);
    void showText(const QString &title, const QString &text);
    void showText(const QString &title, const QString &text, const QVariant &options);
    void showHelp(const QString &name);
    QVariant createQml(const QString &qmlFilePath);
    QVariant createQml(const QString &title, const QString &qmlFilePath);

private:
    QSharedPointer<const IUiMotore> m_motore;
    QSharedPointer<IFileProvider> m_provider;
};

} // namespace ScriptApi
