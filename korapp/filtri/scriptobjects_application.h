#pragma once

#include "korapp/filtri/scriptapplicationcore.h"

#include <QObject>
#include <QScriptValue>
#include <QScriptable>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class IFileProvider;
class IFilter;
class QScriptEngine;

namespace ScriptObjects {

class Korvel;

// Korvel.application.progressBar: nested levels of the program's wait tool.
class ProgressBar : public QObject
{
    Q_OBJECT

public:
    explicit ProgressBar(QScriptEngine *engine);

public slots:
    void pause() { m_progressi.pause(); }
    void resume() { m_progressi.resume(); }
    void start(int stepsMax) { m_progressi.start(stepsMax); }
    // False once the user cancelled.
    bool step(int steps = 1) { return m_progressi.step(steps); }
    void finish() { m_progressi.finish(); }

private:
    ScriptApplicationCore::Progressi m_progressi;
};

// Korvel.application: the program's version, its message pane and further
// documents.
class Application : public QObject, protected QScriptable
{
    Q_OBJECT
    Q_PROPERTY(bool isBeta READ isBeta)
    Q_PROPERTY(bool isExperimental READ isExperimental)
    Q_PROPERTY(QString serial READ serial)
    Q_PROPERTY(QString version READ version)
    Q_PROPERTY(QString locale READ locale)
    Q_PROPERTY(QScriptValue progressBar READ progressBar)

public:
    Application(QScriptEngine *engine, Korvel *radice);

    void setScriptId(const QString &id) { m_scriptId = id; }
    void setFileProvider(const QSharedPointer<IFileProvider> &provider) { m_provider = provider; }

    bool isBeta() const { return ScriptApplicationCore::IsBeta(); }
    bool isExperimental() const { return ScriptApplicationCore::IsExperimental(); }
    QString serial() const { return ScriptApplicationCore::Serial(); }
    QString version() const { return ScriptApplicationCore::Versione(); }
    QString locale() const { return ScriptApplicationCore::Locale(); }
    QScriptValue progressBar() const { return m_valoreProgressi; }

public slots:
    void addMessage(const QString &msg, const QString &idMsg = QString());
    void clearMessages();
    void showMessages(bool show = true);
    QScriptValue openDocument(const QString &fileName,
                              const QString &pw = QString(),
                              const QString &title = QString());

private:
    QScriptEngine *m_engine;
    Korvel *m_radice;
    QString m_scriptId;
    QSharedPointer<IFileProvider> m_provider;
    ProgressBar *m_progressi;
    QScriptValue m_valoreProgressi;
    ScriptApplicationCore::DocumentiAperti m_documenti;
};

// Korvel.console: text output for the developer.
class ScriptConsole : public QObject
{
    Q_OBJECT

public:
    explicit ScriptConsole(QScriptEngine *engine);

public slots:
    void cerr(const QString &msg);
    void cout(const QString &msg);
    void log(const QString &msg);
    void debug(const QString &msg);
    void warn(const QString &msg);
    void critical(const QString &msg);
};

// Korvel.document.cursor: where the cursor stood when the app started.
class CursorPosition : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString tableName READ tableName)
    Q_PROPERTY(int rowNr READ rowNr)
    Q_PROPERTY(QString columnName READ columnName)
    Q_PROPERTY(int selectionTop READ selectionTop)
    Q_PROPERTY(int selectionBottom READ selectionBottom)

public:
    explicit CursorPosition(QObject *parent = nullptr);

    void SetPosizione(const QString &tabella, int riga, const QString &colonna)
    {
        m_cursore.Imposta(tabella, riga, colonna);
    }
    void SetSelezione(int inizio, int fine) { m_cursore.ImpostaSelezione(inizio, fine); }

    QString tableName() const { return m_cursore.tableName; }
    int rowNr() const { return m_cursore.rowNr; }
    QString columnName() const { return m_cursore.columnName; }
    int selectionTop() const { return m_cursore.selectionTop; }
    int selectionBottom() const { return m_cursore.selectionBottom; }

private:
    ScriptApplicationCore::Cursore m_cursore;
};

// Korvel.script: the attribute header of the running app.
class Script : public QObject
{
    Q_OBJECT

public:
    explicit Script(QScriptEngine *engine);

    void setFilter(const IFilter *filtro) { m_filtro = filtro; }
    void setFileProvider(const QSharedPointer<IFileProvider> &provider) { m_provider = provider; }

public slots:
    QString getParamValue(const QString &paramName);
    QStringList getParamValues(const QString &paramName);
    QString getParamLocaleValue(const QString &paramName);

private:
    const IFilter *m_filtro = nullptr;
    QSharedPointer<IFileProvider> m_provider;
};

} // namespace ScriptObjects
