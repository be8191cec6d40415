#pragma once

#include "korapp/filtri/scriptradicecore.h"

#include <QObject>
#include <QPointer>
#include <QScriptEngine>
#include <QScriptable>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class FileProviderKorvel;
class KDTabDati;
class KorCartella;
class QIODevice;
class ScriptFilter;

namespace ScriptApi {
class Application;
class Console;
class DataConvertionFunctions;
class IO;
class ReportEngine;
class Script;
class SDecimal;
class Test;
class Ui;
} // namespace ScriptApi

namespace ScriptObjects {

using Application = ScriptApi::Application;
using ReportEngine = ScriptApi::ReportEngine;
using Script = ScriptApi::Script;
using ScriptConsole = ScriptApi::Console;
using ScriptIO = ScriptApi::IO;
using ScriptTest = ScriptApi::Test;
using ScriptUi = ScriptApi::Ui;

// The root object "Korvel" of the scripts of an engine, a child of it. Its
// properties are the entry points of the object model; those whose objects
// are not part of this program yet stay undefined. It offers include and
// compareVersion, and evaluates every text at most once.
class Korvel : public QObject, protected QScriptable, public ScriptRadiceDati
{
    Q_OBJECT

public:
    static constexpr const char *kLibreriaConversione = ":/korvel/korapp/filtri/scriptdataconv.js";

    // Installs the global "Korvel" in the engine and loads the conversion
    // library; without an engine nothing is installed.
    explicit Korvel(QScriptEngine *engine);
    ~Korvel() override;

    void setScriptInfo(const QString &id, const QString &fileName);
    void setFileProvider(const QSharedPointer<FileProviderKorvel> &provider);
    // The run's ScriptTestLogger (not owned) as Korvel.Test.logger; null otherwise.
    void setTestLogger(QObject *logger);
    // A read-only root: the objects of its engine refuse every write, file
    // and window operation with a script error. It cannot be undone.
    void setSolaLettura();

    // Makes the document current and Korvel.document its script object (an
    // accounting document gets a DocContaBase); null, and Korvel.document
    // undefined, when it has none.
    QObject *setDocument(KorCartella *cartella);
    QObject *GetDocumento() const { return m_documento; }
    ScriptUi *GetUi() const { return m_ui; }
    Application *GetApplication() const { return m_application; }
    // A new script object for any document, not made current; null when the
    // document has none. Parent: the engine.
    QObject *documentObject(KorCartella *cartella);

    // True on success; failures are thrown as script errors.
    bool evaluateFile(const QString &path);
    bool evaluateDevice(QIODevice *device, const QString &fileName);
    // An empty text, or one already evaluated through this root, succeeds
    // without evaluation.
    bool evaluateText(const QString &text, const QString &fileName);

    // Evaluates a script built into the program (a ":/" resource) in the
    // engine; false when there is no such resource. Script errors are left
    // to the script.
    bool CaricaScript(const QString &risorsa);

    // How every object of these scripts is shown to them: its own members
    // only, no child objects and no deleteLater.
    static QScriptEngine::QObjectWrapOptions OpzioniOggetti();

    // Evaluates the file in the caller's scope; relative names resolve
    // against the folder of the file that includes them. Scripts call it as
    // Korvel.include, a native function (only a native call's context can
    // take over its caller's scope).
    void include(QString jsFile);

public slots:
    // 1, -1 or 0 over up to four "."-separated numbers.
    int compareVersion(QString v1, QString v2);

signals:
    void documentChanged();
    void documentDataChanged();

protected:
    ScriptApi::Script *OggettoScript() const override { return m_script; }
    ScriptApi::Document *OggettoDocumento() const override;

private:
    static QScriptValue IncludeNativo(QScriptContext *ctx, QScriptEngine *engine);
    void Includi(const QString &jsFile, QScriptContext *ctx);
    void IncludiNelContesto(const QString &jsFile, QScriptContext *ctx);
    void Lancia(const QString &messaggio);
    QScriptValue Avvolgi(QObject *oggetto);

    QScriptEngine *m_engine;
    // The context of the native include call in progress, for its errors.
    QScriptContext *m_contesto = nullptr;
    ScriptRadiceCore m_core;
    QScriptValue m_radice;
    QPointer<QObject> m_documento;
    ScriptApi::DataConvertionFunctions *m_converter;
    ScriptUi *m_ui = nullptr;
    Application *m_application = nullptr;
    ScriptConsole *m_console = nullptr;
    Script *m_script = nullptr;
    ScriptApi::SDecimal *m_sdecimal;
    ScriptTest *m_test = nullptr;
    ScriptIO *m_io = nullptr;
    ReportEngine *m_report = nullptr;
};

// The text of a table cell as scripts see it: dates "yyyy-mm-dd", times
// "hh:mm:ss[.zzz]", other fields their stored text. False, with an empty
// text, for no table, no such row list or a row out of range.
bool CellText(const KDTabDati *tabella, int idLista, int riga, int ncd, QString &testo);
bool CellText(const KDTabDati *tabella, int riga, int ncd, QString &testo);
bool CellText(
    const KDTabDati *tabella, int idLista, int riga, const QString &colonna, QString &testo);
bool CellText(const KDTabDati *tabella, int riga, const QString &colonna, QString &testo);

// True, with a script error thrown in the engine's current context, when the
// engine's root is read-only: the operation must then change nothing.
bool RifiutaScrittura(QScriptEngine *engine, const char *operazione);

} // namespace ScriptObjects
