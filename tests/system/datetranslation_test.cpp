/*
 * Checks where date and period texts get their translation: from a LangModule passed by pointer,
 * or from the application's translators when none is passed. MarkingTranslator puts CDate texts in
 * square brackets and CPeriod texts in angle brackets, so the expected strings show which class
 * asked for each part. The last test installs a translator application-wide and has to remove it
 * again.
 */
#include "system/cdate.h"
#include "system/cperiod.h"
#include "system/cstringnumero.h"
#include "system/langmodule.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

QString T(const char *text)
{
    return QString::fromUtf8(text);
}

// Marks every text by its context, so a test sees which context was asked.
class MarkingTranslator : public QTranslator
{
public:
    // Only the pointer is kept, so the name must outlive the translator; the string literals
    // passed here do.
    explicit MarkingTranslator(const char *localeName)
        : m_localeName(localeName)
    {}

    // No file is loaded, so the base class would call this translator empty; false tells Qt that
    // it has texts to offer.
    bool isEmpty() const override { return false; }

    QString translate(const char *context,
                      const char *source,
                      const char *disambiguation = nullptr,
                      int n = -1) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        const QByteArray ctx(context);
        // Answers the request for the module's locale name, which the date formatting test depends
        // on to get "luglio".
        if (ctx == "LangModuleInfo" && qstrcmp(source, "en_US") == 0)
            return QString::fromLatin1(m_localeName);
        if (ctx == "CDate")
            return QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
        if (ctx == "CPeriod")
            return QLatin1Char('<') + QString::fromUtf8(source) + QLatin1Char('>');
        // A null string means "no translation here", so Qt goes on to the next translator or to
        // the source text.
        return QString();
    }

private:
    const char *m_localeName;
};

TEST(DateTranslation, LanguageModuleTranslatesInTheClassContext)
{
    const LangModule italian(new MarkingTranslator("it_IT"), T("test_it.qm"));
    EXPECT_EQ(CDate::GetMonthName(3, &italian), T("[March]"));
    EXPECT_EQ(CDate::GetDayShortName(1, &italian), T("[Mon]"));
    EXPECT_EQ(CDate::GetQuarterShortName(2, &italian), T("[2.Quart]"));
    EXPECT_EQ(CPeriod::GetPeriodicityText(12, &italian), T("<Yearly>"));
    EXPECT_EQ(CPeriod::GetYearsText(3, &italian), T("<3 Years>"));
    // A whole month is described by its name. The brackets are square because the name comes from
    // CDate even though CPeriod builds the text.
    EXPECT_EQ(CPeriod::GetDescription(T("20140301"), T("20140331"), false, &italian),
              T("[March] '14"));
    EXPECT_EQ(CPeriod::GetDescription(T("20140101"), T("20140228"), true, &italian),
              T("[Jan] / [Feb] '14"));
}

TEST(DateTranslation, LanguageModuleLocaleFormatsDates)
{
    const LangModule italian(new MarkingTranslator("it_IT"), T("test_it.qm"));
    EXPECT_EQ(CStringNumero::FormatDate(T("20090706"), T("dd mmmm yyyy"), &italian),
              T("06 luglio 2009"));
    EXPECT_EQ(CStringNumero::FormatTime(T("240000000"), T("hh:mm"), &italian), T("24:00"));
}

TEST(DateTranslation, WithoutModuleTheApplicationTranslatorsAnswer)
{
    MarkingTranslator translator("en_US");
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    // Both texts are fetched while the translator is installed and compared after its removal. The
    // final check asks again and must get the bare source text.
    const QString month = CDate::GetMonthName(1);
    const QString periodicity = CPeriod::GetPeriodicityText(-7);
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(month, T("[January]"));
    EXPECT_EQ(periodicity, T("<Weekly>"));
    EXPECT_EQ(CDate::GetMonthName(1), T("January"));
}

} // namespace
