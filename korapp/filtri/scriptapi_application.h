#pragma once

#include "korapp/filtri/scriptapi_valori.h"
#include "korapp/filtri/scriptapplicationcore.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class IFileProvider;
class IFilter;
class KorCartella;
class QJSEngine;

namespace ScriptObjects {
class Korvel;
}

namespace ScriptApi {

// Korvel.application.progressBar: nested levels of the program's wait tool.
class ProgressBar : public QObject
{
    Q_OBJECT

public:
    explicit ProgressBar(QObject *parent);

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

// Korvel.application, the same object for both engines: the program's
// version, its message pane and further documents.
class Application : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isBeta READ isBeta CONSTANT)
    Q_PROPERTY(bool isExperimental READ isExperimental CONSTANT)
    Q_PROPERTY(QString serial READ serial CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString locale READ locale CONSTANT)
    Q_PROPERTY(QVariant progressBar READ progressBar CONSTANT)

public:
    // Makes the document object of an opened document (it takes its own use
    // of the document); null for none.
    using FabbricaDocumento = std::function<QObject *(KorCartella *)>;

    // progressi wraps the progress bar, documenti the opened documents.
    Application(QObject *parent, const Valori &progressi, const Valori &documenti);
    // Each engine's own, next to that engine's objects: QtScript's documents
    // come from its root object.
    Application(QScriptEngine *engine, ScriptObjects::Korvel *radice);
    explicit Application(QJSEngine *engine);

    void setScriptId(const QString &id) { m_scriptId = id; }
    void setFileProvider(const QSharedPointer<IFileProvider> &provider) { m_provider = provider; }
    void setFabbricaDocumento(FabbricaDocumento fabbrica) { m_fabbrica = std::move(fabbrica); }

    bool isBeta() const { return ScriptApplicationCore::IsBeta(); }
    bool isExperimental() const { return ScriptApplicationCore::IsExperimental(); }
    QString serial() const { return ScriptApplicationCore::Serial(); }
    QString version() const { return ScriptApplicationCore::Versione(); }
    QString locale() const { return ScriptApplicationCore::Locale(); }
    QVariant progressBar() const { return m_valoreProgressi; }

public slots:
    void addMessage(const QString &msg, const QString &idMsg = QString());
    void clearMessages();
    void showMessages(bool show = true);
    QVariant openDocument(const QString &fileName,
                          const QString &pw = QString(),
                          const QString &title = QString());

private:
    Valori m_documento;
    QString m_scriptId;
    QSharedPointer<IFileProvider> m_provider;
    FabbricaDocumento m_fabbrica;
    ProgressBar *m_progressi;
    QVariant m_valoreProgressi;
    ScriptApplicationCore::DocumentiAperti m_documenti;
};

// Korvel.console: text output for the developer.
class Console : public QObject
{
    Q_OBJECT

public:
    explicit Console(QObject *parent);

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
    Q_PROPERTY(QString tableName READ tableName CONSTANT)
    Q_PROPERTY(int rowNr READ rowNr CONSTANT)
    Q_PROPERTY(QString columnName READ columnName CONSTANT)
    Q_PROPERTY(int selectionTop READ selectionTop CONSTANT)
    Q_PROPERTY(int selectionBottom READ selectionBottom CONSTANT)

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
    explicit Script(QObject *parent);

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

} // namespace ScriptApi
