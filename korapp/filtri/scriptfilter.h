#pragma once

#include "korapp/filtri/filtercontext.h"
#include "korapp/filtri/ifilter.h"

#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>

class FileProviderKorvel;
class KorCartella;
class QJSValue;
class QScriptValue;

namespace ScriptObjects {
class Korvel;
}

namespace JsScripts {
class JsKorvelObject;
}

// An app for the QtScript engine: its script text, read from a file or a
// resource package, its attribute header ("// @name = value" lines, found by
// pattern anywhere in the text, never by running it) and the error of its
// last run.
class ScriptFilter : public IFilter
{
public:
    static constexpr const char *kApiVersion = "1.0";
    static constexpr int kTimeOutPredefinitoMs = 2000;
    static constexpr int kIntervalloEventiMs = 500;

    // A ".rcc" or ".xkpa" package (or "package/inner/path.js") is mounted
    // under ":/scripts/<md5 of the name>" for the filter's life, and its
    // main.js (or the inner script) is read; any other name is read as it is.
    explicit ScriptFilter(const QString &fileName);
    // The text as given; no error is recorded.
    ScriptFilter(const QString &scriptText, const QString &fileName);
    ScriptFilter(const ScriptFilter &altro);
    ScriptFilter &operator=(const ScriptFilter &) = delete;
    ~ScriptFilter() override;

    void SetDebug(bool debug) override { m_debug = debug; }
    bool GetDebug() const { return m_debug; }

    // Runs the app on a fresh engine: its includes, its text, then
    // exec(inData). The context's outData receives the result. Refused off
    // the GUI thread.
    bool Esegui(FilterContext &context) override;

    QByteArray Codifica(const QString &testo) override;
    // The index in testo of the first character the output encoding cannot
    // write (Codifica replaces it), or -1.
    int PrimoNonCodificabile(const QString &testo) const;
    QString Decodifica(const QByteArray *bytes) override;

    bool HasAttributo(const QString &nome) const override;
    QString GetApiVersion() const override { return GetAttributo(QStringLiteral("api")); }
    QString GetErrorMsg() const override;
    TextMsgBase GetError() const override { return m_errore; }
    QString GetId() const override { return GetAttributo(QStringLiteral("id")); }
    QString GetDescrizione() const override;
    QStringList GetInfoList() const override;
    QString GetExportFileName() const override;
    QString GetExportFileType() const override
    {
        return GetAttributo(QStringLiteral("exportfiletype"));
    }
    QString GetFileName() const override { return m_fileName; }
    int GetInputDataSource() const override;
    int GetInputFormat() const override;
    QString GetInputFileFilter() const override
    {
        return GetAttributoLingua(QStringLiteral("inputfilefilter"));
    }
    QString GetInputFilePath() const override
    {
        return GetAttributo(QStringLiteral("inputfilepath"));
    }
    QString GetAttributo(const QString &nome) const override;
    QString GetPubDate() const override { return GetAttributo(QStringLiteral("pubdate")); }
    QStringList GetAttributoList(const QString &nome) const override;
    QString GetAttributoLingua(const QString &nome) const override;
    int GetOutputFormat() const override;
    int GetTask() const override;
    int VerificaDocType(QList<TipoFileApp> &tipi) const override;
    bool IsValid() const override { return !GetId().isEmpty(); }

    virtual QSet<QString> GetDocProperties() const;
    virtual QString GetExtraText() const { return m_extraText; }
    virtual void SetFileName(const QString &nome) { m_fileName = nome; }
    virtual void SetExtraText(const QString &testo) { m_extraText = testo; }

    // Milliseconds; 2000 without the attribute, 0 for a text that is not a
    // number, negative for no limit.
    int GetTimeout() const;
    QString GetInputEncoding() const;
    QString GetOutputEncoding() const;
    static QStringList GetIncludeList(const QString &scriptText);

    void ClearError();
    void SetDescrizioneCatalogo(const QString &descrizione) { m_descrizioneCatalogo = descrizione; }

    QString GetScriptText() const { return m_script; }
    // The folder of the script file, or the root of its mounted package.
    QString GetScriptPath() const { return m_scriptPath; }
    QStringList GetBacktrace() const { return m_backtrace; }
    int GetLineNumber() const { return m_lineNumber; }

    // ":/scripts/" and the MD5 of the name's UTF-16 code units.
    static QString RadicePacchetto(const QString &packageFile);

protected:
    // Evaluates one include of the run (and the includes it names) through
    // the engine's root object; false, with the error, when it fails.
    template<class Radice>
    bool CaricaInclude(Radice *korvel,
                       const QSharedPointer<FileProviderKorvel> &provider,
                       const QString &include,
                       const QString &cartellaBase,
                       QStringList &inclusi)
    {
        const auto valuta = [korvel](const QString &testo, const QString &nome) {
            return korvel->evaluateText(testo, nome);
        };
        return korvel && CaricaIncludeCon(valuta, provider, include, cartellaBase, inclusi);
    }
    // The include algorithm of both engines; valuta evaluates a text under a
    // file name through the engine's root object.
    bool CaricaIncludeCon(const std::function<bool(const QString &, const QString &)> &valuta,
                          const QSharedPointer<FileProviderKorvel> &provider,
                          const QString &include,
                          const QString &cartellaBase,
                          QStringList &inclusi);
    void SetErrore(const TextMsgBase &errore, int riga = -1, const QStringList &backtrace = {});
    // Starts a run: no error and no output data yet, then the checks before
    // an engine is made, the GUI thread and the API version; false, with the
    // error, when the run may not start.
    bool VerificaAvvio(FilterContext &context);
    // The run's file provider: the context's document, the script's folder.
    QSharedPointer<FileProviderKorvel> CreaProvider(const FilterContext &context) const;
    // Gives the engine's root object the run: this app, its id and file, the
    // provider, the test logger, the document and the cursor of the context.
    template<class Radice>
    void PreparaRadice(Radice *korvel,
                       const FilterContext &context,
                       const QSharedPointer<FileProviderKorvel> &provider,
                       QObject *logger)
    {
        korvel->setFilter(this);
        korvel->setScriptInfo(GetId(), GetFileName());
        korvel->setFileProvider(provider);
        korvel->setTestLogger(logger);
        korvel->setDocument(context.document);
        korvel->setCursor(context.tableName,
                          context.rowNr,
                          context.columnName,
                          context.selectionTop,
                          context.selectionBottom);
    }
    // The last step before exec(inData): false when the script defines no
    // function exec. Else the global "inData" is set: for an app that reads
    // the document, the script object of the context's input document,
    // wrapped by avvolgi (given null without one), else the context's text.
    template<class Motore, class Radice, class Avvolgi>
    bool PreparaExec(Motore *engine,
                     Radice *korvel,
                     const FilterContext &context,
                     const Avvolgi &avvolgi)
    {
        auto globale = engine->globalObject();
        if (!Chiamabile(globale.property(QStringLiteral("exec"))))
            return false;
        if (GetInputFormat() == INPUT_FORMAT_AC2) {
            QObject *documento =
                context.inputDocument ? korvel->documentObject(context.inputDocument) : nullptr;
            globale.setProperty(QStringLiteral("inData"), avvolgi(documento));
        } else {
            globale.setProperty(QStringLiteral("inData"), decltype(globale)(context.inData));
        }
        return true;
    }
    // Whether the engine's value is a function a script can call.
    static bool Chiamabile(const QScriptValue &valore);
    static bool Chiamabile(const QJSValue &valore);

private:
    QString m_script;
    QString m_fileName;
    QString m_scriptPath;
    QString m_extraText;
    QString m_descrizioneCatalogo;
    bool m_debug = false;
    bool m_pacchettoMontato = false;
    TextMsgBase m_errore;
    QStringList m_backtrace;
    int m_lineNumber = -1;
    // What the constructor registered, for the destructor.
    QString m_filePacchetto;
    QString m_radicePacchetto;
};

// The app for the JavaScript engine: the same header and steps as its
// QtScript base on a QJSEngine with the JsScripts objects. A watchdog thread
// stops a run that exceeds the app's time-out (at most 60 s when the app asks
// for none); a script dialog's time does not count.
class JsScriptFilter : public ScriptFilter
{
public:
    explicit JsScriptFilter(const QString &fileName);
    JsScriptFilter(const QString &scriptText, const QString &fileName);
    ~JsScriptFilter() override;

    bool Esegui(FilterContext &context) override;
};
