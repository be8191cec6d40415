/*
 * Writes a test log as LaTeX text, line by line, onto a borrowed stream. beginDocument puts the
 * run's details and the preamble first, the add calls fill the body, and endDocument closes the
 * log and lets go of the stream. LaTeX commands take their text escaped through Latex, while the
 * percent lines of addInfo and addComment take it through Piatto, unescaped but on one line.
 * Running tests are timed on a stack, so addTestBegin and addTestEnd must pair like brackets.
 */
#include "korapp/filtri/scripttestlog.h"

#include "system/cprogrversion.h"
#include "system/cstringconversione.h"
#include "system/systeminfo.h"

#include <QDateTime>
#include <QTextStream>

namespace {

QString Latex(const QString &testo)
{
    return CStringConversione::StringToLatexText(testo);
}

// A LaTeX percent comment ends with its line, so a break left in the text would turn the rest into
// document text. "a\r\nb" becomes "a b"; a carriage return on its own goes without leaving a
// space.
QString Piatto(QString testo)
{
    testo.replace(QLatin1Char('\n'), QLatin1Char(' '));
    testo.remove(QLatin1Char('\r'));
    return testo;
}

} // namespace

ScriptTestLog::ScriptTestLog(QTextStream *stream)
    : m_stream(stream)
{
    // The document's clock runs from construction, not from beginDocument, so the time endDocument
    // reports includes whatever happens between the two.
    m_documento.start();
}

void ScriptTestLog::Riga(const QString &riga)
{
    // This check lets methods that write only through Riga skip their own; one that uses the
    // stream directly must check first.
    if (m_stream)
        *m_stream << riga << '\n';
}

void ScriptTestLog::Commento(const QString &comment)
{
    if (!comment.isEmpty())
        Riga(QLatin1Char('%') + Latex(comment));
}

// Each unit is the whole count less what the larger units hold: 3725042 ms gives 1 hour, 62 - 60 =
// 2 minutes, 3725 - 3720 = 5 seconds and 42 ms, so "01:02:05.042". The widths are minimums: 100
// hours take three digits.
QString ScriptTestLog::formatElapsed(qint64 ms)
{
    const qint64 ore = ms / 3600000;
    const qint64 minuti = ms / 60000 - ore * 60;
    const qint64 secondi = ms / 1000 - (ms / 60000) * 60;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(ore, 2, 10, QLatin1Char('0'))
        .arg(minuti, 2, 10, QLatin1Char('0'))
        .arg(secondi, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

void ScriptTestLog::beginDocument(const QString &testFilePath)
{
    if (!m_stream)
        return;
    // Read once, so the date and the time below belong to the same instant, even around midnight.
    const QDateTime adesso = QDateTime::currentDateTime();
    addInfo(QStringLiteral("info_test_name"), testFilePath);
    addInfo(QStringLiteral("info_test_app"),
            QStringLiteral("Korvel80"),
            CProgrVersion::GetProgramVersion());
    addInfo(QStringLiteral("info_test_os"), SystemInfo::GetWindowsVersionName());
    addInfo(QStringLiteral("info_test_qt"), QString::fromLatin1(qVersion()));
    addInfo(QStringLiteral("info_test_date"),
            adesso.toString(QStringLiteral("yyyy-MM-dd")),
            adesso.toString(QStringLiteral("hh:mm:ss.zzz")));
    // Stored expected logs hold these lines exactly as written here.
    Riga(QStringLiteral("\\documentclass{report}"));
    Riga(QStringLiteral("\\usepackage{color}"));
    Riga(QStringLiteral("\\usepackage{adjustbox}"));
    Riga(QStringLiteral("\\begin{document}"));
    Riga(QStringLiteral("\\newenvironment{tablevalue}[2]"));
    Riga(QStringLiteral(
        "   {\\textbf{Table: #1}\\\\\\begin{adjustbox}{max width=\\textwidth}\\tabular{#2}}"));
    Riga(QStringLiteral("   {\\endtabular\\end{adjustbox}}"
                        "\\newenvironment{reportvalue}[1]{\\textbf{Report: #1}\\\\}{\\\\}"));
    Riga(QStringLiteral("\\newcommand{\\info}[2]{\\textit{#1: #2}\\\\}"));
    Riga(QStringLiteral(
        "\\newcommand{\\fatalerror}[1]{\\textbf{\\textcolor[rgb]{1,0,0}{Fatal error: #1}}\\\\}"));
    Riga(QStringLiteral("\\newcommand{\\keyvalue}[2]{\\textbf{Keyvalue: #1} #2\\\\}"));
    Riga(QStringLiteral("\\newcommand{\\excltest}[1]{#1}}"));
    addComment(QStringLiteral("Begin test data"));
}

void ScriptTestLog::endDocument()
{
    if (!m_stream)
        return;
    addInfo(QStringLiteral("info_test_time_elapsed"), formatElapsed(m_documento.elapsed()));
    Riga(QStringLiteral("\\end{document}"));
    m_stream->flush();
    m_stream = nullptr;
}

void ScriptTestLog::addTestBegin(const QString &key, const QString &comment)
{
    if (!m_stream)
        return;
    Commento(comment);
    Riga(QStringLiteral("\\begin{test}{") + Latex(key) + QLatin1Char('}'));
    QElapsedTimer timer;
    timer.start();
    m_test.append(timer);
}

void ScriptTestLog::addTestEnd()
{
    if (!m_stream)
        return;
    // An end without a begin writes just the closing line, with no elapsed time. Otherwise the
    // newest timer is taken, so nested tests must close innermost first.
    if (!m_test.isEmpty()) {
        addInfo(QStringLiteral("info_test_time_elapsed"), formatElapsed(m_test.last().elapsed()));
        m_test.removeLast();
    }
    Riga(QStringLiteral("\\end{test}"));
}

void ScriptTestLog::addSection(const QString &key)
{
    Riga(QStringLiteral("\\section{") + Latex(key) + QLatin1Char('}'));
}

void ScriptTestLog::addSubSection(const QString &key)
{
    Riga(QStringLiteral("\\subsection{") + Latex(key) + QLatin1Char('}'));
}

void ScriptTestLog::addSubSubSection(const QString &key)
{
    Riga(QStringLiteral("\\subsubsection{") + Latex(key) + QLatin1Char('}'));
}

void ScriptTestLog::addComment(const QString &comment)
{
    Riga(QLatin1Char('%') + Piatto(comment));
}

void ScriptTestLog::addInfo(const QString &key,
                            const QString &value1,
                            const QString &value2,
                            const QString &value3)
{
    // Both percent signs are written, as this is no format string. value1 keeps its braces even
    // when empty, but an empty value2 is left out and value3 moves up: key k with "a", "" and "c"
    // gives %%k{a}{c}.
    QString riga =
        QStringLiteral("%%") + Piatto(key) + QLatin1Char('{') + Piatto(value1) + QLatin1Char('}');
    for (const QString *valore : {&value2, &value3})
        if (!valore->isEmpty())
            riga += QLatin1Char('{') + Piatto(*valore) + QLatin1Char('}');
    Riga(riga);
}

void ScriptTestLog::addFatalError(const QString &error)
{
    Riga(QStringLiteral("\\fatalerror{") + Latex(error) + QLatin1Char('}'));
}

void ScriptTestLog::addKeyValue(const QString &key, const QString &value, const QString &comment)
{
    if (!m_stream)
        return;
    Commento(comment);
    // No closing brace after the value: stored logs are written so.
    Riga(QStringLiteral("\\keyvalue{") + Latex(key) + QStringLiteral("}{") + Latex(value));
}

void ScriptTestLog::addReport(const QString &key,
                              const QString *reportLatex,
                              const QString &comment)
{
    if (!m_stream)
        return;
    Commento(comment);
    if (!reportLatex) {
        addFatalError(QStringLiteral("Invalid table object"));
        return;
    }
    Riga(QStringLiteral("\\begin{reportvalue}{") + Latex(key) + QLatin1Char('}'));
    *m_stream << *reportLatex;
    // The report went out unescaped and with no line end added, so this command starts a line of
    // its own only if the report's text ends with a line feed.
    Riga(QStringLiteral("\\end{reportvalue}"));
}

void ScriptTestLog::addTable(const QString &key, const QString *tableLatex, const QString &comment)
{
    if (!m_stream)
        return;
    Commento(comment);
    if (!tableLatex) {
        addFatalError(QStringLiteral("Invalid table object"));
        return;
    }
    QString testo = *tableLatex;
    // With key K, \begin{tabular}{ll} becomes \begin{tablevalue}{K}{ll}: the column specification
    // stays in place and so becomes the second argument of the environment defined in
    // beginDocument. Begin and end must both be renamed, or the pair no longer matches.
    testo.replace(QStringLiteral("\\begin{tabular}"),
                  QStringLiteral("\\begin{tablevalue}{%1}").arg(Latex(key)));
    testo.replace(QStringLiteral("\\end{tabular}"), QStringLiteral("\\end{tablevalue}"));
    *m_stream << testo;
}
