#pragma once

#include "korapp/filtri/jsdocumentobject.h"
#include "korapp/filtri/scriptradicecore.h"

#include <QHash>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

class FileProviderKorvel;
class KorCartella;
class QIODevice;
class QJSEngine;
class ScriptFilter;

namespace JsScripts {

// The root object "Korvel" of the scripts of a QJSEngine. Its properties are
// the entry points of the object model (undefined until their object is
// set); it offers include and compareVersion and evaluates every text at
// most once. Scripts see it through a proxy that turns the failures of
// include into thrown strings: a call into the program cannot throw a plain
// value on this engine, and no message ever becomes script text.
class JsKorvelObject : public QObject, public ScriptRadiceDati
{
    Q_OBJECT
    Q_PROPERTY(QJSValue application READ application)
    Q_PROPERTY(QString args READ args NOTIFY argsChanged)
    Q_PROPERTY(QJSValue console READ console)
    Q_PROPERTY(QJSValue Converter READ converter)
    Q_PROPERTY(QJSValue document READ document NOTIFY documentChanged)
    Q_PROPERTY(QJSValue IO READ io)
    Q_PROPERTY(QString retValue READ retValue WRITE setRetValue)
    Q_PROPERTY(QJSValue Report READ report)
    Q_PROPERTY(QJSValue Ui READ ui)
    Q_PROPERTY(QJSValue SDecimal READ sDecimal)
    Q_PROPERTY(QJSValue script READ script)
    Q_PROPERTY(QJSValue Test READ test)
    Q_PROPERTY(QJSValue Xml READ xml)

public:
    static constexpr const char *kLibreriaConversione = ":/korvel/korapp/filtri/scriptdataconv.js";

    // Installs the globals "Korvel" and "Test", creates the child objects and
    // loads the conversion library; without an engine nothing is installed.
    // A child of the engine; it may be deleted before it.
    explicit JsKorvelObject(QJSEngine *engine);
    ~JsKorvelObject() override;

    QJSEngine *GetEngine() const { return m_engine; }

    // Shows the next run on this engine what a new root would: the globals
    // "Korvel" and "Test" set again, no args, retValue or error, no include
    // evaluated yet and a new script object of the current document. The
    // child objects and the conversion library stay as installed.
    void Rinnova();

    void setScriptInfo(const QString &id, const QString &fileName);
    void setFileProvider(const QSharedPointer<FileProviderKorvel> &provider);
    // The run's JsTestLogger (not owned) as Korvel.Test.logger; undefined
    // without one.
    void setTestLogger(QObject *logger);

    // Makes the document current and Korvel.document its script object; null,
    // and Korvel.document undefined, without a document.
    JsDocumentObject *setDocument(KorCartella *cartella);
    JsDocumentObject *GetDocumento() const;
    // A new script object for any document, not made current; null without a
    // document. Parent: the engine.
    JsDocumentObject *documentObject(KorCartella *cartella);

    void SetArgs(const QString &args);
    QString GetRetValue() const { return m_retValue; }

    // A child object as a property of Korvel (the property's name); the
    // object is wrapped once, its ownership stays with its Qt parent.
    void SetFiglio(const QString &proprieta, QObject *oggetto);
    QObject *GetFiglio(const QString &proprieta) const;

    // True on success; the failure (a text, or the error of the evaluated
    // code) is kept for the script: GetErrore.
    bool evaluateFile(const QString &path);
    bool evaluateDevice(QIODevice *device, const QString &fileName);
    // An empty text, or one already evaluated through this root, succeeds
    // without evaluation; a text fails when its result is an error.
    bool evaluateText(const QString &text, const QString &fileName);
    QJSValue GetErrore() const { return m_errore; }

    QJSValue application() const { return Figlio("application"); }
    QString args() const { return m_args; }
    QJSValue console() const { return Figlio("console"); }
    QJSValue converter() const { return Figlio("Converter"); }
    QJSValue document() const { return m_documentoJs; }
    QJSValue io() const { return Figlio("IO"); }
    QString retValue() const { return m_retValue; }
    void setRetValue(const QString &valore) { m_retValue = valore; }
    QJSValue report() const { return Figlio("Report"); }
    QJSValue ui() const { return Figlio("Ui"); }
    QJSValue sDecimal() const { return Figlio("SDecimal"); }
    QJSValue script() const { return Figlio("script"); }
    QJSValue test() const { return Figlio("Test"); }
    QJSValue xml() const { return Figlio("Xml"); }

public slots:
    // Evaluates the file in the global scope; relative names resolve against
    // the folder of the file that includes them. Gives undefined on success,
    // else what the script's Korvel.include throws.
    QJSValue include(const QString &jsFile);
    // 1, -1 or 0 over up to four "."-separated numbers.
    int compareVersion(const QString &v1, const QString &v2);

signals:
    void argsChanged();
    void documentChanged();
    void documentDataChanged();

protected:
    ScriptApi::Script *OggettoScript() const override;
    ScriptApi::Document *OggettoDocumento() const override { return m_documento.data(); }

private:
    QJSValue Figlio(const char *proprieta) const
    {
        return m_figliJs.value(QLatin1String(proprieta));
    }
    void Lancia(const QString &messaggio);
    void ImpostaGlobali();

    QJSEngine *m_engine;
    ScriptRadiceCore m_core;
    // The core once the conversion library is in: what Rinnova gives back.
    ScriptRadiceCore m_coreInstallato;
    QJSValue m_radiceJs;
    QString m_args;
    QString m_retValue;
    QJSValue m_errore;
    QPointer<JsDocumentObject> m_documento;
    QJSValue m_documentoJs;
    QHash<QString, QPointer<QObject>> m_figli;
    QHash<QString, QJSValue> m_figliJs;
};

} // namespace JsScripts
