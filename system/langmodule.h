#pragma once

#include <QLocale>
#include <QString>

class QTranslator;

// One loaded translation: the program's translation file for a language, the
// translation of Qt's own texts for it, and the locale they belong to. The
// module built with the default constructor is the built-in English one.
class LangModule
{
public:
    LangModule();
    LangModule(QTranslator *programTranslator, const QString &fileName);
    ~LangModule();

    LangModule(const LangModule &) = delete;
    LangModule &operator=(const LangModule &) = delete;

    QLocale Locale() const { return m_locale; }
    QString FileName() const { return m_fileName; }

    QString LocaleName() const;
    QString LanguageName() const;
    QString LanguageNameEnglish() const;
    QString LanguageCode3() const;
    QString LanguageFileVersion() const;
    QString QtTranslationFile() const;

    QString Translate(const char *context, const char *source, const char *comment = nullptr) const;
    QString TranslateN(const char *context, const char *source, const char *comment, int n) const;
    QString TranslateQt(const char *context, const char *source, const char *comment, int n) const;

    QTranslator *ProgramTranslator() const { return m_programTranslator; }
    QTranslator *QtTranslator() const { return m_qtTranslator; }
    // Takes ownership; replaces (and deletes) a previous Qt translator.
    void SetQtTranslator(QTranslator *translator);

    // "%n" and "%Ln" replaced by n (the latter grouped by the default locale);
    // a negative n leaves the text unchanged.
    static QString ReplaceNumberMarkers(const QString &text, int n);

private:
    QString Info(const char *source, const char *comment) const;

    QString m_fileName;
    QTranslator *m_programTranslator = nullptr;
    QTranslator *m_qtTranslator = nullptr;
    QLocale m_locale;
};
