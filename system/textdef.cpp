/*
 * Turns a table row and a list of arguments into displayed text. CaricaRiga resets the item and
 * binds it to the row found by id, so arguments must be appended after it. GetText translates the
 * source first and then puts the arguments in, which lets a translation place its markers in
 * another order. The item keeps pointers to the row's texts, not copies, so the tables must
 * outlive it.
 */
#include "system/textdef.h"

#include "system/langmodule.h"

#include <QCoreApplication>
#include <QVector>

#include <algorithm>

namespace {
// A place marker: "%" (or "%L") followed by one or two digits, as QString::arg
// reads them. Returns the marker's number and sets `length`, or -1.
int LeggiMarcatore(const QString &text, int pos, int &length)
{
    const int size = text.size();
    int next = pos + 1;
    if (next < size && text.at(next) == QLatin1Char('L'))
        ++next;
    if (next >= size || !text.at(next).isDigit())
        return -1;
    int number = text.at(next).digitValue();
    ++next;
    // A marker takes two digits at most: "%123" is marker 12 followed by a plain "3".
    if (next < size && text.at(next).isDigit()) {
        number = number * 10 + text.at(next).digitValue();
        ++next;
    }
    length = next - pos;
    return number;
}

// One pass over the text: the i-th argument takes the i-th lowest marker
// number found in it (every occurrence of that number). Inserted arguments
// are never scanned again, so an argument holding "%1" shows as written;
// markers left without an argument stay.
QString SostituisciArgomenti(const QString &text, const QStringList &arguments)
{
    if (arguments.isEmpty())
        return text;
    QVector<int> numeri;
    for (int i = text.indexOf(QLatin1Char('%')); i >= 0;
         i = text.indexOf(QLatin1Char('%'), i + 1)) {
        int length = 0;
        const int number = LeggiMarcatore(text, i, length);
        if (number >= 0 && !numeri.contains(number))
            numeri.append(number);
    }
    if (numeri.isEmpty())
        return text;
    // The rank of a number, not the number itself, picks the argument: in "%5 of %2" the first
    // argument replaces %2 and the second %5.
    std::sort(numeri.begin(), numeri.end());

    QString result;
    result.reserve(text.size());
    int copiato = 0;
    // The search resumes at i itself, which already stands past the last replaced marker or
    // skipped "%"; i + 1 would miss a marker directly after another, as in "%1%2".
    for (int i = text.indexOf(QLatin1Char('%')); i >= 0; i = text.indexOf(QLatin1Char('%'), i)) {
        int length = 0;
        const int number = LeggiMarcatore(text, i, length);
        const int indice = number >= 0 ? int(numeri.indexOf(number)) : -1;
        if (indice < 0 || indice >= arguments.size()) {
            // copiato stays where it is, so the skipped "%" is copied along with the next stretch
            // of text.
            ++i;
            continue;
        }
        result += text.midRef(copiato, i - copiato);
        result += arguments.at(indice);
        i += length;
        copiato = i;
    }
    result += text.midRef(copiato);
    return result;
}
} // namespace

void TextDef::Reset()
{
    *this = TextDef();
}

TextDef &TextDef::Arg(const QString &argument)
{
    m_arguments.append(argument);
    return *this;
}

TextDef &TextDef::ArgNumber(int value)
{
    return Arg(QString::number(value));
}

TextDef &TextDef::ArgNumber(unsigned int value)
{
    return Arg(QString::number(value));
}

TextDef &TextDef::ArgNumber(long value)
{
    return Arg(QString::number(value));
}

TextDef &TextDef::ArgNumber(unsigned long value)
{
    return Arg(QString::number(value));
}

TextDef &TextDef::ArgNumber(long long value)
{
    return Arg(QString::number(value));
}

TextDef &TextDef::ArgNumber(unsigned long long value)
{
    return Arg(QString::number(value));
}

TextDef &TextDef::ArgNumber(double value)
{
    // Six significant digits with trailing zeros dropped: 0.5 gives "0.5", but 1234567.0 gives
    // "1.23457e+06".
    return Arg(QString::number(value, 'g', 6));
}

QString TextDef::Traduci(const LangModule *module) const
{
    if (m_source == nullptr)
        return QString();
    // No plural form is ever selected: only a negative number is passed on.
    const int n = m_number < 0 ? m_number : -1;
    if (module != nullptr)
        return module->TranslateN(m_context, m_source, m_comment, n);
    return QCoreApplication::translate(m_context, m_source, m_comment, n);
}

QString TextDef::GetText(const LangModule *module) const
{
    return SostituisciArgomenti(Traduci(module), m_arguments);
}

QString TextDef::GetSourceText() const
{
    return m_source == nullptr ? QString() : QString::fromUtf8(m_source);
}

bool TextDef::IsEmpty() const
{
    if (m_context == nullptr || m_source == nullptr || m_key == nullptr)
        return true;
    // A complete row still counts as empty when its translation is empty, and then has no help id
    // either.
    return Traduci(nullptr).isEmpty();
}

QString TextDef::GetHelpId() const
{
    if (IsEmpty())
        return QString();
    return QString::fromLatin1(m_context) + QLatin1String("::") + QString::fromLatin1(m_key);
}

QString TextDef::GetHelpIdErrore() const
{
    return m_errore ? GetHelpId() : QString();
}

void TextDef::CaricaRiga(
    const char *context, const TextTableRow *rows, int rowCount, int id, int number)
{
    Reset();
    m_number = number;
    m_context = context;
    const TextTableRow *end = rows + rowCount;
    // Finds the first row whose id is not below the wanted one. For an id that has no row this is
    // the end or a row with a larger id; the test below rejects both, leaving the item with its
    // context and number but no text.
    const TextTableRow *row = std::lower_bound(
        rows, end, id, [](const TextTableRow &r, int value) { return r.id < value; });
    if (row == end || row->id != id)
        return;
    m_source = row->testo.source;
    m_comment = row->testo.comment;
    m_key = row->key;
    m_errore = row->errore;
}

QString RimuoviAcceleratori(const QString &text)
{
    QString plain = text;
    plain.remove(QStringLiteral("..."));
    QString result;
    result.reserve(plain.size());
    for (int i = 0; i < plain.size(); ++i) {
        const QChar c = plain.at(i);
        // An "&" in last place has no character to keep and is dropped, so "Save&" gives "Save".
        if (c != QLatin1Char('&')) {
            result.append(c);
            continue;
        }
        // "&x" keeps x unchecked; "&&" keeps one "&".
        if (i + 1 < plain.size()) {
            result.append(plain.at(i + 1));
            ++i;
        }
    }
    return result.trimmed();
}
