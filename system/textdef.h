#pragma once

#include <QString>
#include <QStringList>

class LangModule;

// One row of a program text table. The texts are string literals that live for
// the whole run; `testo` is laid out so that QT_TRANSLATE_NOOP3 can fill it.
struct TextTableRow
{
    int id;
    const char *key;
    struct
    {
        const char *source;
        const char *comment = nullptr;
    } testo;
    bool errore;
};

template<int N>
constexpr bool TextTableOrdinata(const TextTableRow (&rows)[N])
{
    for (int i = 1; i < N; ++i) {
        if (rows[i - 1].id >= rows[i].id)
            return false;
    }
    return true;
}

// A translatable text item: context, English source text, translator comment,
// plural number, stable key, error flag and positional arguments. The four
// text fields point to constant strings the item does not own; it is cheap to
// build and is translated only when its text is asked for.
class TextDef
{
public:
    TextDef() = default;

    void Reset();

    TextDef &Arg(const QString &argument);
    TextDef &ArgNumber(int value);
    TextDef &ArgNumber(unsigned int value);
    TextDef &ArgNumber(long value);
    TextDef &ArgNumber(unsigned long value);
    TextDef &ArgNumber(long long value);
    TextDef &ArgNumber(unsigned long long value);
    // General format with 6 significant digits.
    TextDef &ArgNumber(double value);

    // Translation through the module, or the program language without one,
    // then, in one pass, the arguments in the order they were added take the
    // markers "%1", "%2" ... from the lowest number up. Text an argument
    // brings in is not scanned again.
    QString GetText(const LangModule *module = nullptr) const;
    QString GetTextProgramma() const { return GetText(nullptr); }
    QString GetSourceText() const;

    bool IsEmpty() const;
    // "Context::KEY", empty for an empty item.
    QString GetHelpId() const;
    // GetHelpId() of an item flagged as error or warning, else empty.
    QString GetHelpIdErrore() const;

    const char *GetContext() const { return m_context; }
    const char *GetSource() const { return m_source; }
    const char *GetComment() const { return m_comment; }
    const char *GetKey() const { return m_key; }
    int GetNumber() const { return m_number; }
    bool IsErrore() const { return m_errore; }
    const QStringList &GetArguments() const { return m_arguments; }

    void SetContext(const char *context) { m_context = context; }
    void SetSource(const char *source) { m_source = source; }
    void SetComment(const char *comment) { m_comment = comment; }
    void SetKey(const char *key) { m_key = key; }
    void SetNumber(int number) { m_number = number; }
    void SetErrore(bool errore) { m_errore = errore; }

protected:
    // Fills the item from the row with that id of a table sorted by id; an id
    // without a row leaves only the context and the number set.
    void
    CaricaRiga(const char *context, const TextTableRow *rows, int rowCount, int id, int number);

private:
    QString Traduci(const LangModule *module) const;

    const char *m_context = nullptr;
    const char *m_source = nullptr;
    const char *m_comment = nullptr;
    int m_number = -1;
    const char *m_key = nullptr;
    bool m_errore = false;
    QStringList m_arguments;
};

using TextMsgBase = TextDef;

// A menu or button caption as plain text: "..." dropped, single "&" marks
// removed, "&&" kept as one "&", surrounding white space trimmed.
QString RimuoviAcceleratori(const QString &text);
