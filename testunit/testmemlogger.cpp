/*
 * Holds the results of two runs in one sorted map, so that the base and compare values of the same
 * keys meet in one entry. Values arrive singly or from result files through Leggi, and both ways
 * end in Memorizza, which detects repeats; SetValue bypasses it and stores a finished entry.
 * Visitors, Count, Filter and the Copy methods walk the map in key order, the last to gather
 * chosen entries of another logger.
 */
#include "testunit/testmemlogger.h"

#include <QTextStream>

bool IsTestErrorMarker(const QString &text)
{
    return text.startsWith(QLatin1String("!ERROR"), Qt::CaseInsensitive)
           || text.startsWith(QLatin1String("!FAILED"), Qt::CaseInsensitive);
}

IFiltroTestResults::~IFiltroTestResults() = default;

// Only the second-level key decides; a first-level key beginning with "!" is still accepted.
bool Tutti::Accept(const TestLogEntry &, const QString &, const QString &key2, const QString &) const
{
    return !key2.startsWith(QLatin1Char('!'));
}

TestMemLogger::TestMemLogger(QObject *parent)
    : ITestLogger(parent)
{}

void TestMemLogger::Memorizza(const QString &value, const QString &key1, const QString &key2, bool base)
{
    TestLogEntry &voce = m_voci[key1][key2][QString()];
    QString &lato = base ? voce.baseValue : voce.compareValue;
    // Null means that this side has no value yet. A second value replaces the first and marks the
    // entry, but only the compare side sends the signal.
    if (!lato.isNull()) {
        voce.duplicate = true;
        if (!base)
            emit DoubleKeyError(key1, key2);
    }
    // As null marks an unset side, a null value is not stored as such. Compare values pass through
    // FormatValue; base values are kept as given.
    if (value.isNull())
        lato = QStringLiteral("");
    else
        lato = base ? value : FormatValue(value);
}

void TestMemLogger::AddKeyValue(const QString &value, const QString &key1, const QString &key2)
{
    Memorizza(value, key1, key2, false);
}

void TestMemLogger::SetBaseValue(const QString &value, const QString &key1, const QString &key2)
{
    Memorizza(value, key1, key2, true);
}

void TestMemLogger::Leggi(QTextStream &stream, bool base)
{
    while (!stream.atEnd()) {
        const QString riga = stream.readLine();
        // Two keys, then the value with whatever tabs it holds.
        QString key1;
        QString key2;
        QString valore;
        // With commas standing for tabs, "a,b,c,d" gives keys a and b and value "c,d"; "a,c" gives
        // key a, an empty second key and value "c". Without a tab the whole line is the value.
        const int primo = riga.indexOf(QLatin1Char('\t'));
        const int secondo = primo < 0 ? -1 : riga.indexOf(QLatin1Char('\t'), primo + 1);
        if (secondo >= 0) {
            key1 = riga.left(primo);
            key2 = riga.mid(primo + 1, secondo - primo - 1);
            valore = riga.mid(secondo + 1);
        } else if (primo >= 0) {
            key1 = riga.left(primo);
            valore = riga.mid(primo + 1);
        } else {
            valore = riga;
        }
        // Each marker is one character, so one is cut at either end. readLine drops the line
        // feeds, so they are put back: opening marker and "x", then "y" and closing marker, give
        // x, line feed, y. If no closing marker comes, the value runs to the end of the stream.
        if (valore.startsWith(kMarcaApertura)) {
            valore = valore.mid(1);
            if (valore.endsWith(kMarcaChiusura)) {
                valore.chop(1);
            } else {
                valore += QLatin1Char('\n');
                while (!stream.atEnd()) {
                    const QString seguente = stream.readLine();
                    if (seguente.endsWith(kMarcaChiusura)) {
                        valore += seguente.left(seguente.size() - 1);
                        break;
                    }
                    valore += seguente + QLatin1Char('\n');
                }
            }
        }
        Memorizza(valore, key1, key2, base);
    }
}

// Adds to the entries already held; without a Clear before it, base keys read earlier are marked
// as duplicates.
bool TestMemLogger::ReadBase(QTextStream &stream)
{
    Leggi(stream, true);
    return true;
}

bool TestMemLogger::ReadCompare(QTextStream &stream)
{
    Leggi(stream, false);
    return true;
}

void TestMemLogger::SetValue(const TestLogEntry &entry,
                             const QString &key1,
                             const QString &key2,
                             const QString &key3)
{
    m_voci[key1][key2][key3] = entry;
}

// constFind keeps a lookup from adding empty entries, as operator[] would. A missing key gives an
// entry with both values null, and entries stored under a non-empty third key are not found.
TestLogEntry TestMemLogger::GetValue(const QString &key1, const QString &key2) const
{
    const auto primo = m_voci.constFind(key1);
    if (primo == m_voci.constEnd())
        return {};
    const auto secondo = primo->constFind(key2);
    if (secondo == primo->constEnd())
        return {};
    return secondo->value(QString());
}

bool TestMemLogger::Contains(const QString &key1, const QString &key2) const
{
    const auto primo = m_voci.constFind(key1);
    return primo != m_voci.constEnd() && primo->contains(key2);
}

// QMap is walked in key order, so entries of one first-level key arrive together, which the
// grouping in TestLoggerDifferencesWriterVisitor needs. Finish follows even an empty walk.
void TestMemLogger::Accept(ITestLoggerVisitor &visitor) const
{
    for (auto primo = m_voci.cbegin(); primo != m_voci.cend(); ++primo)
        for (auto secondo = primo->cbegin(); secondo != primo->cend(); ++secondo)
            for (auto terzo = secondo->cbegin(); terzo != secondo->cend(); ++terzo)
                visitor.Visit(terzo.value(), primo.key(), secondo.key(), terzo.key());
    visitor.Finish();
}

int TestMemLogger::Count(const IFiltroTestResults *filter) const
{
    const Tutti tutti;
    const IFiltroTestResults &filtro = filter ? *filter : tutti;
    int quante = 0;
    for (auto primo = m_voci.cbegin(); primo != m_voci.cend(); ++primo)
        for (auto secondo = primo->cbegin(); secondo != primo->cend(); ++secondo)
            for (auto terzo = secondo->cbegin(); terzo != secondo->cend(); ++terzo)
                if (filtro.Accept(terzo.value(), primo.key(), secondo.key(), terzo.key()))
                    ++quante;
    return quante;
}

// Entries are copied whole, duplicate flag included, without new formatting or signals.
std::unique_ptr<TestMemLogger> TestMemLogger::Filter(const IFiltroTestResults &filter) const
{
    auto risultato = std::make_unique<TestMemLogger>();
    for (auto primo = m_voci.cbegin(); primo != m_voci.cend(); ++primo)
        for (auto secondo = primo->cbegin(); secondo != primo->cend(); ++secondo)
            for (auto terzo = secondo->cbegin(); terzo != secondo->cend(); ++terzo)
                if (filter.Accept(terzo.value(), primo.key(), secondo.key(), terzo.key()))
                    risultato->SetValue(terzo.value(), primo.key(), secondo.key(), terzo.key());
    return risultato;
}

// First-level keys beginning with "!" are skipped unless they mark an error. With name "prova" the
// entry a, b lands under prova, a, b; with an empty name it stays under a, b. The source's third
// key is dropped, so of several entries sharing two keys the last one stays.
template<typename Condizione>
void TestMemLogger::Copia(const QString &name, const TestMemLogger &source, Condizione condizione)
{
    const Voci &voci = source.m_voci;
    for (auto primo = voci.cbegin(); primo != voci.cend(); ++primo) {
        if (primo.key().startsWith(QLatin1Char('!')) && !IsTestErrorMarker(primo.key()))
            continue;
        for (auto secondo = primo->cbegin(); secondo != primo->cend(); ++secondo)
            for (auto terzo = secondo->cbegin(); terzo != secondo->cend(); ++terzo) {
                if (!condizione(primo.key(), terzo.value()))
                    continue;
                if (name.isEmpty())
                    SetValue(terzo.value(), primo.key(), secondo.key(), QString());
                else
                    SetValue(terzo.value(), name, primo.key(), secondo.key());
            }
    }
}

void TestMemLogger::CopyDifferences(const QString &name, const TestMemLogger &source)
{
    // A key found in one run only is null on the other side and so counts as different, unless its
    // value is empty: QString compares null and empty as equal.
    Copia(name, source, [](const QString &, const TestLogEntry &voce) {
        return voce.baseValue != voce.compareValue;
    });
}

void TestMemLogger::CopyDoubleKeys(const QString &name, const TestMemLogger &source)
{
    Copia(name, source, [](const QString &, const TestLogEntry &voce) { return voce.duplicate; });
}

void TestMemLogger::CopyErrors(const QString &name, const TestMemLogger &source)
{
    // The base value is not looked at, so an error in the base run alone is not copied.
    Copia(name, source, [](const QString &chiave, const TestLogEntry &voce) {
        return IsTestErrorMarker(chiave) || IsTestErrorMarker(voce.compareValue);
    });
}
