#pragma once

#include <QJSValue>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class IFileProvider;
class QJSEngine;

namespace JsScripts {

// Korvel.Ui of the JavaScript engine: the dialogs of ScriptObjects::ScriptUi
// without createUi; a failing createQml answers an Error object.
class JsGui : public QObject
{
    Q_OBJECT

public:
    explicit JsGui(QJSEngine *engine);

    void setFileProvider(const QSharedPointer<IFileProvider> &provider) { m_provider = provider; }

    static QString
    openFileDialog(const QString &caption, const QString &folder, const QString &filter);

    Q_INVOKABLE QJSValue getDouble(const QString &title,
                                   const QString &label,
                                   double value = 0,
                                   double min = -2147483647,
                                   double max = 2147483647,
                                   int decimals = 2);
    Q_INVOKABLE QJSValue getInt(const QString &title,
                                const QString &label,
                                int value = 0,
                                int min = -2147483647,
                                int max = 2147483647,
                                int steps = 1);
    Q_INVOKABLE QJSValue getItem(const QString &title,
                                 const QString &label,
                                 const QStringList &items,
                                 int currentItem = 0,
                                 bool editable = false);
    Q_INVOKABLE QJSValue getText(const QString &title,
                                 const QString &label,
                                 const QString &text = QString());
    Q_INVOKABLE QJSValue getPeriod(const QString &title,
                                   const QJSValue &startDate,
                                   const QJSValue &endDate,
                                   const QJSValue &selectionStartDate = QJSValue(),
                                   const QJSValue &selectionEndDate = QJSValue(),
                                   bool selectionChecked = false);
    Q_INVOKABLE void showInformation(const QString &title, const QString &information);
    Q_INVOKABLE bool showQuestion(const QString &title, const QString &question);
    Q_INVOKABLE void showText(const QString &text);
    Q_INVOKABLE void showText(const QString &title, const QString &text);
    Q_INVOKABLE void showText(const QString &title, const QString &text, const QJSValue &options);
    Q_INVOKABLE void showHelp(const QString &name);
    Q_INVOKABLE QJSValue createQml(const QString &qmlFilePath);
    Q_INVOKABLE QJSValue createQml(const QString &title, const QString &qmlFilePath);

private:
    QJSEngine *m_engine;
    QSharedPointer<IFileProvider> m_provider;
};

} // namespace JsScripts
