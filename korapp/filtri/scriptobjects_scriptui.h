#pragma once

#include <QObject>
#include <QScriptValue>
#include <QScriptable>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class IFileProvider;
class QScriptEngine;

namespace ScriptObjects {

// Korvel.Ui: the dialogs of a QtScript app. Cancel, and every call off the
// GUI thread, give undefined (false for showQuestion).
class ScriptUi : public QObject, protected QScriptable
{
    Q_OBJECT

public:
    explicit ScriptUi(QScriptEngine *engine);

    void setFileProvider(const QSharedPointer<IFileProvider> &provider) { m_provider = provider; }

    // Also used by the application object.
    static QString
    openFileDialog(const QString &caption, const QString &folder, const QString &filter);

public slots:
    QScriptValue getDouble(const QString &title,
                           const QString &label,
                           double value = 0,
                           double min = -2147483647,
                           double max = 2147483647,
                           int decimals = 2);
    QScriptValue getInt(const QString &title,
                        const QString &label,
                        int value = 0,
                        int min = -2147483647,
                        int max = 2147483647,
                        int steps = 1);
    QScriptValue getItem(const QString &title,
                         const QString &label,
                         const QStringList &items,
                         int currentItem = 0,
                         bool editable = false);
    QScriptValue
    getText(const QString &title, const QString &label, const QString &text = QString());
    QScriptValue getPeriod(const QString &title,
                           const QScriptValue &startDate,
                           const QScriptValue &endDate,
                           const QScriptValue &selectionStartDate = QScriptValue(),
                           const QScriptValue &selectionEndDate = QScriptValue(),
                           bool selectionChecked = false);
    void showInformation(const QString &title, const QString &information);
    bool showQuestion(const QString &title, const QString &question);
    void showText(const QString &text);
    void showText(const QString &title, const QString &text);
    void showText(const QString &title, const QString &text, const QScriptValue &options);
    void showHelp(const QString &name);
    QScriptValue createUi(const QString &uiFilePath);
    QScriptValue createQml(const QString &qmlFilePath);
    QScriptValue createQml(const QString &title, const QString &qmlFilePath);

private:
    QScriptValue Undefined() const;
    QScriptValue Lancia(const QString &messaggio);

    QScriptEngine *m_engine;
    QSharedPointer<IFileProvider> m_provider;
};

} // namespace ScriptObjects
