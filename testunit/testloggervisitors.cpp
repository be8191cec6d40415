/*
 * Turns a walk over stored test entries into text: one visitor lists the first-level keys, the
 * other writes the differences grouped under them. The differences writer runs one entry behind
 * the walk and keeps the neighbours in a queue, because an entry's layout depends on the one
 * before and the one after. Finish must close the walk, or the last entry is not written. Groups
 * are found by comparing neighbours, so entries of one key must come consecutively.
 */
#include "testunit/testloggervisitors.h"

#include "base/convert/testlogcomparer.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QTextStream>

TestLoggerTestNamesWriterVisitor::TestLoggerTestNamesWriterVisitor(QTextStream *stream, const QString &prefix)
    : m_stream(stream)
    , m_prefix(prefix)
{}

void TestLoggerTestNamesWriterVisitor::Visit(const TestLogEntry &, const QString &key1, const QString &, const QString &)
{
    if (m_written.contains(key1))
        return;
    m_written.insert(key1);
    if (m_stream)
        *m_stream << m_prefix << key1 << '\n';
}

void TestLoggerTestNamesWriterVisitor::Finish()
{
    if (m_stream)
        m_stream->flush();
}

TestLoggerDifferencesWriterVisitor::TestLoggerDifferencesWriterVisitor(QTextStream *stream,
                                                                       const QString &prefix)
    : m_stream(stream)
    , m_prefix(prefix)
{
    // With two sentinels in front, the first record R1 enters as third and is written when R2
    // arrives and the queue reads sentinel, R1, R2. They are placed only here, so an object serves
    // one walk.
    m_pending.append(Record());
    m_pending.append(Record());
}

void TestLoggerDifferencesWriterVisitor::Visit(const TestLogEntry &entry,
                                               const QString &key1,
                                               const QString &key2,
                                               const QString &key3)
{
    m_pending.append(Record{entry, key1, key2, key3, false});
    Elabora();
}

void TestLoggerDifferencesWriterVisitor::Finish()
{
    while (!m_pending.isEmpty())
        Elabora();
    if (m_stream)
        m_stream->flush();
}

// Writes the middle one of three records, then drops the oldest; the references point into the
// queue, so the removal comes last. While Finish drains the queue, the local sentinel stands for
// absent neighbours.
void TestLoggerDifferencesWriterVisitor::Elabora()
{
    const Record sentinella;
    const Record &precedente = m_pending.size() > 0 ? m_pending.at(0) : sentinella;
    const Record &corrente = m_pending.size() > 1 ? m_pending.at(1) : sentinella;
    const Record &seguente = m_pending.size() > 2 ? m_pending.at(2) : sentinella;
    if (!corrente.sentinel)
        Scrivi(precedente, corrente, seguente);
    m_pending.removeFirst();
}

void TestLoggerDifferencesWriterVisitor::WriteLines(const QString &text, const QString &linePrefix)
{
    if (!m_stream)
        return;
    // Empty parts are kept, so a text ending in a line feed gives a last line of the prefix alone.
    for (const QString &riga : text.split(QLatin1Char('\n')))
        *m_stream << linePrefix << riga << '\n';
}

namespace {

// The indented form of a JSON text; empty when it is not valid.
QString JsonIndentato(const QString &testo, bool &valido)
{
    QJsonParseError errore;
    const QJsonDocument documento = QJsonDocument::fromJson(testo.toUtf8(), &errore);
    valido = errore.error == QJsonParseError::NoError;
    return valido ? QString::fromUtf8(documento.toJson(QJsonDocument::Indented)) : QString();
}

} // namespace

void TestLoggerDifferencesWriterVisitor::Scrivi(const Record &precedente,
                                                const Record &corrente,
                                                const Record &seguente)
{
    if (!m_stream)
        return;
    QTextStream &out = *m_stream;
    const bool inizioGruppo = precedente.sentinel || corrente.key1 != precedente.key1;
    const QString chiavi = QLatin1Char('\t') + corrente.key2 + QLatin1Char('\t') + corrente.key3;
    const QString &base = corrente.entry.baseValue;
    const QString &confronto = corrente.entry.compareValue;

    // Printing both sides from parsed JSON removes differences of spacing and, as QJsonObject
    // sorts its keys, of key order. If nothing else differs, only the key line appears.
    if (base.startsWith(QLatin1Char('{')) && confronto.startsWith(QLatin1Char('{'))) {
        bool baseValido = false;
        bool confrontoValido = false;
        const QString baseJson = JsonIndentato(base, baseValido);
        const QString confrontoJson = JsonIndentato(confronto, confrontoValido);
        if (inizioGruppo)
            out << m_prefix << corrente.key1 << '\n';
        out << chiavi << '\t' << '\n';
        // If either side does not parse, both raw texts are written, the compare value at three
        // tabs and the base value at four.
        if (!baseValido || !confrontoValido) {
            WriteLines(confronto, QStringLiteral("\t\t\t"));
            WriteLines(base, QStringLiteral("\t\t\t\t"));
            return;
        }
        TestLogComparer confrontatore(TestLogComparer::Forma::Estesa);
        confrontatore.Compare(baseJson, confrontoJson);
        if (confrontatore.HasDifferences())
            confrontatore.WriteDifferences(m_stream);
        return;
    }
    if (base.startsWith(QLatin1String("\\begin{")) && confronto.startsWith(QLatin1String("\\begin{"))) {
        TestLogComparer confrontatore(TestLogComparer::Forma::Estesa);
        confrontatore.Compare(base, confronto);
        if (inizioGruppo)
            out << m_prefix << corrente.key1 << '\n';
        out << chiavi << '\t' << '\n';
        if (confrontatore.HasDifferences())
            confrontatore.WriteDifferences(m_stream, [](const QString &riga) {
                // Cuts the LaTeX row end, a space and two backslashes, hence 3 characters: "1 & 2
                // \\" becomes "1 & 2".
                return riga.endsWith(QLatin1String(" \\\\")) ? riga.left(riga.size() - 3) : riga;
            });
        return;
    }
    if (inizioGruppo)
        out << m_prefix << corrente.key1;
    if (!base.contains(QLatin1Char('\n')) && !confronto.contains(QLatin1Char('\n'))) {
        // A group of one single-line entry shares the line with its key; the break comes only if
        // the next record belongs to the same group.
        if (inizioGruppo && !seguente.sentinel && seguente.key1 == corrente.key1)
            out << '\n';
        out << chiavi << '\t' << confronto << '\t' << base << '\n';
        return;
    }
    // At the start of a group this line feed ends the key line; further down it leaves an empty
    // line.
    out << '\n' << chiavi << '\n';
    WriteLines(confronto, QStringLiteral("\t\t\t"));
    WriteLines(base, QStringLiteral("\t\t\t\t"));
}
