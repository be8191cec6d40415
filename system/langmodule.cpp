#include "system/langmodule.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {
constexpr const char *kInfoContext = "LangModuleInfo";

struct InfoEntry
{
    const char *source;
    const char *comment;
};
// Marked for lupdate: every translation file answers these in its language.
constexpr InfoEntry kLocaleName = QT_TRANSLATE_NOOP3(
    "LangModuleInfo",
    "en_US",
    "Locale in form of language_COUNTRY, where language is a lowercase, two-letter ISO "
    "639 language code, and country is an uppercase, two-letter ISO 3166 country code");
constexpr InfoEntry kLanguageName =
    QT_TRANSLATE_NOOP3("LangModuleInfo", "English", "Language name in the locale language");
constexpr InfoEntry kLanguageNameEnglish =
    QT_TRANSLATE_NOOP3("LangModuleInfo", "English", "Language name in english");
constexpr InfoEntry kLanguageCode3 =
    QT_TRANSLATE_NOOP3("LangModuleInfo", "enu", "Language three characters abbreviation");
constexpr InfoEntry kLanguageFileVersion =
    QT_TRANSLATE_NOOP3("LangModuleInfo", "7.0.0.0", "Language file version");
constexpr InfoEntry kQtTranslationFile =
    QT_TRANSLATE_NOOP3("LangModuleInfo", "qt_en.qm", "Qt Translation file");
} // namespace

LangModule::LangModule()
    : m_locale(QStringLiteral("en_US"))
{}

LangModule::LangModule(QTranslator *programTranslator, const QString &fileName)
    : m_fileName(fileName)
    , m_programTranslator(programTranslator)
{
    m_locale = QLocale(LocaleName());
}

LangModule::~LangModule()
{
    delete m_qtTranslator;
    delete m_programTranslator;
}

void LangModule::SetQtTranslator(QTranslator *translator)
{
    if (translator == m_qtTranslator)
        return;
    delete m_qtTranslator;
    m_qtTranslator = translator;
}

QString LangModule::Info(const char *source, const char *comment) const
{
    if (m_programTranslator == nullptr)
        return QString::fromLatin1(source);
    return m_programTranslator->translate(kInfoContext, source, comment);
}

QString LangModule::LocaleName() const
{
    return Info(kLocaleName.source, kLocaleName.comment);
}

QString LangModule::LanguageName() const
{
    return Info(kLanguageName.source, kLanguageName.comment);
}

QString LangModule::LanguageNameEnglish() const
{
    return Info(kLanguageNameEnglish.source, kLanguageNameEnglish.comment);
}

QString LangModule::LanguageCode3() const
{
    return Info(kLanguageCode3.source, kLanguageCode3.comment);
}

QString LangModule::LanguageFileVersion() const
{
    return Info(kLanguageFileVersion.source, kLanguageFileVersion.comment);
}

QString LangModule::QtTranslationFile() const
{
    return Info(kQtTranslationFile.source, kQtTranslationFile.comment);
}

QString LangModule::Translate(const char *context, const char *source, const char *comment) const
{
    return TranslateN(context, source, comment, -1);
}

QString
LangModule::TranslateN(const char *context, const char *source, const char *comment, int n) const
{
    if (source == nullptr)
        return QString();
    if (m_programTranslator != nullptr) {
        const QString text = m_programTranslator->translate(context, source, comment, n);
        if (!text.isEmpty())
            return ReplaceNumberMarkers(text, n);
        return QCoreApplication::translate(context, source, comment, n);
    }
    return ReplaceNumberMarkers(QString::fromUtf8(source), n);
}

QString
LangModule::TranslateQt(const char *context, const char *source, const char *comment, int n) const
{
    if (source == nullptr)
        return QString();
    if (m_qtTranslator != nullptr) {
        const QString text = m_qtTranslator->translate(context, source, comment, n);
        if (!text.isEmpty() || m_programTranslator == nullptr)
            return text;
    }
    if (m_programTranslator != nullptr)
        return m_programTranslator->translate(context, source, comment, n);
    return ReplaceNumberMarkers(QString::fromUtf8(source), n);
}

QString LangModule::ReplaceNumberMarkers(const QString &text, int n)
{
    if (n < 0)
        return text;
    QString result = text;
    int pos = 0;
    while ((pos = result.indexOf(QLatin1Char('%'), pos)) >= 0) {
        int next = pos + 1;
        const bool localized = next < result.size() && result.at(next) == QLatin1Char('L');
        if (localized)
            ++next;
        if (next < result.size() && result.at(next) == QLatin1Char('n')) {
            const QString number = localized ? QLocale().toString(n) : QString::number(n);
            result.replace(pos, next - pos + 1, number);
            pos += number.size();
        } else {
            pos = next;
        }
    }
    return result;
}
