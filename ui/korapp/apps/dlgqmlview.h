#pragma once

#include <QEventLoop>
#include <QJSValue>
#include <QQuickView>
#include <QScriptValue>
#include <QString>
#include <QVariant>

class FilterContext;
class QQmlEngine;

// A QML view of a script, loaded only from the app's own resource package
// (the package root is the folder of the document), its modules only from
// the system's QML folder, with every network request refused. exec shows it
// and returns when it is hidden or closed.
class VistaQmlScript : public QQuickView
{
    Q_OBJECT

public:
    VistaQmlScript(const QString &titolo, const QString &percorso, QWindow *parent = nullptr);

    // True when the document loaded; else the errors' text.
    bool Carica(QString &errore);
    // A QML file the user picked on disk: it loads with the files of its
    // folder; the network stays refused.
    bool CaricaFileScelto(QString &errore);
    // The centre, in the view's scene, of the document's item named nome;
    // null when there is none. Invokable: callers outside the module do not
    // link Qt Quick.
    Q_INVOKABLE QVariant CentroElemento(const QString &nome) const;

protected:
    bool event(QEvent *evento) override;
    void Mostra();
    // The root item of the document, or null.
    QObject *Radice() const;

private:
    class FiltroUrl;

    QString m_percorso;
    FiltroUrl *m_filtro;
    QEventLoop m_loop;
};

namespace ScriptObjects {

// The view of createQml on the QtScript engine: exec and result give 0.
class DlgQmlView : public VistaQmlScript
{
    Q_OBJECT
    Q_PROPERTY(QScriptValue qmlObject READ qmlObject)

public:
    DlgQmlView(const QString &titolo, const QString &percorso, QWindow *parent = nullptr);

    QScriptValue qmlObject() const { return QScriptValue(); }

public slots:
    int exec();
    int result() { return 0; }
};

} // namespace ScriptObjects

namespace JsScripts {

// The view of createQml on the JavaScript engine. exec(args) puts args into
// the document root's "args" property and answers its "retValue" text once
// the view closes ("" without such a property).
class JsQmlView : public VistaQmlScript
{
    Q_OBJECT
    Q_PROPERTY(QJSValue qmlObject READ qmlObject)

public:
    JsQmlView(const QString &titolo, const QString &percorso, QWindow *parent = nullptr);
    // The run context and the name are not kept.
    JsQmlView(const QString &titolo,
              const QString &percorso,
              const FilterContext &contesto,
              const QString &nome,
              QWindow *parent = nullptr);

    QJSValue qmlObject() const { return QJSValue(); }

public slots:
    QString exec(const QString &args);
    QString exec() { return exec(QString()); }
    QString result();
};

} // namespace JsScripts
