#pragma once

#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class FileProviderKorvel;
class KorCartella;
class QIODevice;
class ScriptFilter;

namespace ScriptApi {
class Document;
class Script;
} // namespace ScriptApi

// What the root objects of both script engines share: the texts already
// evaluated through the root (by MD5 of their UTF-16 code units), the folders
// of the includes in progress and the version comparison.
class ScriptRadiceCore
{
public:
    // True the first time a text is seen; the text is remembered.
    bool SegnaNuovo(const QString &testo);

    // The path an include names: relative names (no ":") resolve against the
    // folder of the include in progress.
    QString PercorsoInclude(const QString &jsFile) const;
    // While an include with a folder in its name runs, its folder is the base
    // of the includes it makes; false when nothing was pushed.
    bool EntraInclude(const QString &jsFile, const QString &percorso);
    void EsciInclude();

    // A script's text from the device, opened for reading when it is not yet,
    // decoded as UTF-8. False, with the reason, without a device or when it
    // cannot be opened.
    static bool LeggiTesto(QIODevice *device, QString &testo, QString &motivo);

    // Where the cursor and selection stood when the app was started, on the
    // document object's cursor; nothing without a document object.
    template<class Documento>
    static void ImpostaCursore(Documento *documento,
                               const QString &tabella,
                               int riga,
                               const QString &colonna,
                               int selezioneInizio,
                               int selezioneFine)
    {
        if (!documento)
            return;
        documento->GetCursore()->SetPosizione(tabella, riga, colonna);
        if (selezioneInizio >= 0)
            documento->GetCursore()->SetSelezione(selezioneInizio, selezioneFine);
    }

    // 1, -1 or 0 over up to four "."-separated numbers.
    static int CompareVersion(const QString &v1, const QString &v2);

private:
    QSet<QString> m_md5Valutati;
    QStringList m_cartelleInclude;
};

// What the root objects of both engines know of their run, for the run and
// for their child objects; each root sets it and hands it on.
class ScriptRadiceDati
{
public:
    virtual ~ScriptRadiceDati() = default;

    ScriptFilter *GetFilter() const { return m_filtro; }
    QString GetScriptId() const { return m_scriptId; }
    QString GetScriptFileName() const { return m_scriptFileName; }
    QSharedPointer<FileProviderKorvel> GetFileProvider() const { return m_provider; }
    KorCartella *GetDocument() const { return m_cartella; }

    // The run's app, handed on to Korvel.script.
    void setFilter(ScriptFilter *filtro);
    // Where the cursor and selection stood when the app was started, shown as
    // Korvel.document.cursor.
    void setCursor(const QString &tableName,
                   int rowNr,
                   const QString &columnName,
                   int selectionTop,
                   int selectionBottom);

protected:
    // The root's Korvel.script and current Korvel.document; null while there
    // is none.
    virtual ScriptApi::Script *OggettoScript() const = 0;
    virtual ScriptApi::Document *OggettoDocumento() const = 0;

    ScriptFilter *m_filtro = nullptr;
    QString m_scriptId;
    QString m_scriptFileName;
    QSharedPointer<FileProviderKorvel> m_provider;
    KorCartella *m_cartella = nullptr;
};
