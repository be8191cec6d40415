#pragma once

#include "korapp/filtri/scriptapplicationcore.h"

#include <QJSValue>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>

class IFileProvider;
class IFilter;
class KorCartella;
class QJSEngine;

namespace JsScripts {

// The twins of ScriptObjects::ProgressBar, Application, ScriptConsole,
// CursorPosition and Script on the JavaScript engine.
class JsProgressBarObject : public QObject
{
    Q_OBJECT

public:
    explicit JsProgressBarObject(QJSEngine *engine);

    Q_INVOKABLE void pause() { m_progressi.pause(); }
    Q_INVOKABLE void resume() { m_progressi.resume(); }
    Q_INVOKABLE void start(int stepsMax) { m_progressi.start(stepsMax); }
    Q_INVOKABLE bool step(int steps = 1) { return m_progressi.step(steps); }
    Q_INVOKABLE void finish() { m_progressi.finish(); }

private:
    ScriptApplicationCore::Progressi m_progressi;
};

class JsApplicationObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isBeta READ isBeta CONSTANT)
    Q_PROPERTY(bool isExperimental READ isExperimental CONSTANT)
    Q_PROPERTY(QString serial READ serial CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString locale READ locale CONSTANT)
    Q_PROPERTY(QJSValue progressBar READ progressBar CONSTANT)

public:
    // Makes the document object of an opened document (its Qt parent the
    // engine; it takes its own use of the document); null for none.
    using FabbricaDocumento = std::function<QObject *(KorCartella *)>;

    explicit JsApplicationObject(QJSEngine *engine);

    void setScriptId(const QString &id) { m_scriptId = id; }
    void setFileProvider(const QSharedPointer<IFileProvider> &provider) { m_provider = provider; }
    void setFabbricaDocumento(FabbricaDocumento fabbrica) { m_fabbrica = std::move(fabbrica); }

    bool isBeta() const { return ScriptApplicationCore::IsBeta(); }
    bool isExperimental() const { return ScriptApplicationCore::IsExperimental(); }
    QString serial() const { return ScriptApplicationCore::Serial(); }
    QString version() const { return ScriptApplicationCore::Versione(); }
    QString locale() const { return ScriptApplicationCore::Locale(); }
    QJSValue progressBar() const { return m_valoreProgressi; }

    Q_INVOKABLE void addMessage(const QString &msg, const QString &idMsg = QString());
    Q_INVOKABLE void clearMessages();
    Q_INVOKABLE void showMessages(bool show = true);
    Q_INVOKABLE QJSValue openDocument(const QString &fileName,
                                      const QString &pw = QString(),
                                      const QString &title = QString());

private:
    QJSEngine *m_engine;
    QString m_scriptId;
    QSharedPointer<IFileProvider> m_provider;
    FabbricaDocumento m_fabbrica;
    JsProgressBarObject *m_progressi;
    QJSValue m_valoreProgressi;
    ScriptApplicationCore::DocumentiAperti m_documenti;
};

class JsConsole : public QObject
{
    Q_OBJECT

public:
    explicit JsConsole(QJSEngine *engine);

    Q_INVOKABLE void cerr(const QString &msg);
    Q_INVOKABLE void cout(const QString &msg);
    Q_INVOKABLE void log(const QString &msg);
    Q_INVOKABLE void debug(const QString &msg);
    Q_INVOKABLE void warn(const QString &msg);
    Q_INVOKABLE void critical(const QString &msg);
};

class JsCursorPosition : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString tableName READ tableName CONSTANT)
    Q_PROPERTY(int rowNr READ rowNr CONSTANT)
    Q_PROPERTY(QString columnName READ columnName CONSTANT)
    Q_PROPERTY(int selectionTop READ selectionTop CONSTANT)
    Q_PROPERTY(int selectionBottom READ selectionBottom CONSTANT)

public:
    explicit JsCursorPosition(QObject *parent = nullptr);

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

class JsScript : public QObject
{
    Q_OBJECT

public:
    explicit JsScript(QJSEngine *engine);

    void setFilter(const IFilter *filtro) { m_filtro = filtro; }
    void setFileProvider(const QSharedPointer<IFileProvider> &provider) { m_provider = provider; }

    Q_INVOKABLE QString getParamValue(const QString &paramName);
    Q_INVOKABLE QStringList getParamValues(const QString &paramName);
    Q_INVOKABLE QString getParamLocaleValue(const QString &paramName);

private:
    const IFilter *m_filtro = nullptr;
    QSharedPointer<IFileProvider> m_provider;
};

class JsDataConvertionFunctions;
class JsGui;

// The objects of this folder's JavaScript side, installed on a root object.
struct JsOggettiRun
{
    JsGui *ui = nullptr;
    JsDataConvertionFunctions *converter = nullptr;
    JsApplicationObject *application = nullptr;
    JsConsole *console = nullptr;
    JsScript *script = nullptr;
};

// Makes Ui, Converter, application, console and script as properties of the
// root (children of the engine) and hands them the run's app, id and provider.
class JsKorvelObject;

// The same objects as children of the JavaScript root: its setters hand
// them the provider, the app and its id; documents opened by
// Korvel.application get the root's document objects.
JsOggettiRun InstallaOggettiJs(JsKorvelObject *korvel);

JsOggettiRun InstallaOggettiJs(QJSEngine *engine,
                               QJSValue radice,
                               const IFilter *filtro,
                               const QString &scriptId,
                               const QSharedPointer<IFileProvider> &provider);

} // namespace JsScripts
