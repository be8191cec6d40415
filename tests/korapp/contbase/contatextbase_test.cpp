/*
 * Compares ContaTextBase with ContaText field by field, then asks for ids that have no text, then
 * translates one text through both classes. Context and source have to agree because Qt looks a
 * translation up by them. The last test changes the translators of the whole application, so it
 * takes its own away again.
 */
#include "base/table/contatextbase.h"

#include "korapp/contbase/contatext.h"
#include "tests/support/qstringprinter.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

// The table engine's own copies of three accounting texts must stay the
// accounting table's entries, so that one translation serves both.
TEST(ContaTextBase, EqualsTheAccountingEntries)
{
    for (int id : {ContaTextBase::TXT_TOTALE,
                   ContaTextBase::TXT_INS_NUMPROGRESSIVO,
                   ContaTextBase::TXT_INS_RIPRENDIESEMPI}) {
        const ContaTextBase copia(id);
        const ContaText voce(id);
        SCOPED_TRACE(id);
        ASSERT_FALSE(copia.IsEmpty());
        EXPECT_STREQ(copia.GetContext(), voce.GetContext());
        EXPECT_STREQ(copia.GetSource(), voce.GetSource());
        EXPECT_STREQ(copia.GetKey(), voce.GetKey());
        EXPECT_EQ(copia.GetComment(), voce.GetComment());
        EXPECT_EQ(copia.IsErrore(), voce.IsErrore());
        EXPECT_EQ(copia.GetNumber(), -1);
        EXPECT_EQ(voce.GetNumber(), -1);
    }
    EXPECT_EQ(int(ContaTextBase::TXT_TOTALE), int(ContaText::TXT_TOTALE));
    EXPECT_EQ(int(ContaTextBase::TXT_INS_NUMPROGRESSIVO), int(ContaText::TXT_INS_NUMPROGRESSIVO));
    EXPECT_EQ(int(ContaTextBase::TXT_INS_RIPRENDIESEMPI), int(ContaText::TXT_INS_RIPRENDIESEMPI));
}

TEST(ContaTextBase, OtherIdsAreEmpty)
{
    for (int id : {0, 277, 279, 297, 300, 423}) {
        const ContaTextBase copia(id);
        EXPECT_TRUE(copia.IsEmpty()) << id;
        // Even an empty text reports the shared context.
        EXPECT_STREQ(copia.GetContext(), "ContaText") << id;
    }
}

namespace {
// Answers for a single context and source pair. The null string for the rest tells Qt that this
// translator has no entry.
class TotaleTranslator : public QTranslator
{
public:
    // A QTranslator without a loaded file counts as empty; this one answers from code.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "ContaText") == 0 && qstrcmp(source, "Total") == 0)
            return QStringLiteral("Totale");
        return QString();
    }
};
} // namespace

TEST(ContaTextBase, SharesTheTranslation)
{
    TotaleTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Both texts are read while the translator is installed and compared as plain strings after
    // its removal.
    const QString copia = ContaTextBase(ContaTextBase::TXT_TOTALE).GetTextProgramma();
    const QString voce = ContaText(ContaText::TXT_TOTALE).GetTextProgramma();
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(copia, QStringLiteral("Totale"));
    EXPECT_EQ(voce, QStringLiteral("Totale"));
}
