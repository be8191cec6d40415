#pragma once

#include <QString>

class KorCartella;

// An app held in memory: its script text, read from a file, and the error of
// its last run. This is the part the editors use: the text is run with the
// document's script objects ("Korvel") under the formula engine's time-out,
// then its function exec, when it defines one, with an empty input.
class ScriptFilter
{
public:
    // Reads the file as UTF-8 (a byte-order mark says otherwise); a file that
    // cannot be read leaves the text empty and records the error.
    explicit ScriptFilter(const QString &fileName);
    ScriptFilter(const QString &scriptText, const QString &fileName);

    QString GetFileName() const { return m_fileName; }
    QString GetScriptText() const { return m_script; }

    // The debug run: there is no script debugger on this system, so the run
    // is the plain one, time-out included.
    void SetDebug(bool debug) { m_debug = debug; }
    bool GetDebug() const { return m_debug; }

    // Runs the script on the document; false, with the error, when it fails,
    // is interrupted or there is no text.
    bool Esegui(KorCartella *cartella);
    // The value exec (or, without it, the script) gave in the last run.
    QString GetRisultato() const { return m_risultato; }

    QString GetErrorMsg() const { return m_errore; }
    void ClearError() { m_errore.clear(); }

private:
    QString m_fileName;
    QString m_script;
    QString m_errore;
    QString m_risultato;
    bool m_debug = false;
};
