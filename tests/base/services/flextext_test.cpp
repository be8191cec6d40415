/*
 * Checks the lookup of fixed texts by numeric id through FlexText and FlexMsg. Table rows are read
 * back as context, key, source and number, and two table entries are split at the semicolon into
 * name and header. Ids just outside the two id ranges show what an unknown id yields. The last
 * test walks the FlexMsg ids and pins that they count as errors, which the plain texts do not.
 */
#include "base/services/flextext.h"

#include "base/services/flexmsg.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

struct CasoTesto
{
    int id;
    const char *key;
    const char *source;
};

// Entries whose name and header differ, the ids that close each group and
// the file name of the user checks.
TEST(FlexTextTest, EntriesByIdCarryKeyAndSource)
{
    const CasoTesto casi[] = {
        {0, "APP_NOME", "Flex"},
        {2, "TAB_CONTACTS_ARCHIVED", "ContactsArchived;Archived contacts"},
        {10, "TAB_INVOICES", "Invoices;Invoices"},
        {11, "TAB_INVOICES_TEMPLATES", "InvoicesTemplates;Templates"},
        {26, "NOME_VISTA_OPERACOMPLETE", "OperaComplete;Opera C."},
        {31, "NOME_VISTA_INSURANCE", "Insurance;Insurance"},
        {41, "F6TEXT_AUTOPROGRESSIVENUMBER", "%1 Key = Autoprogressive number"},
        {42, "DOCUMENTFILE_USERSCHECKS", "_checks.js"},
    };
    for (const CasoTesto &caso : casi) {
        SCOPED_TRACE(caso.id);
        // The 7 travels with the id and must come back from GetNumber, while the %1 in the source
        // of id 41 stays unreplaced.
        const FlexText testo = FlexText::GetTesto(caso.id, 7);
        EXPECT_STREQ(testo.GetContext(), "FlexText");
        EXPECT_STREQ(testo.GetKey(), caso.key);
        EXPECT_STREQ(testo.GetSource(), caso.source);
        EXPECT_EQ(testo.GetNumber(), 7);
        EXPECT_FALSE(testo.IsErrore());
    }
}

TEST(FlexTextTest, InvoicesTablesSplitIntoNameAndHeader)
{
    const QString fatture = FlexText(FlexText::TAB_INVOICES).GetSourceText();
    EXPECT_EQ(fatture.section(QLatin1Char(';'), 0, 0), QStringLiteral("Invoices"));
    EXPECT_EQ(fatture.section(QLatin1Char(';'), 1, 1), QStringLiteral("Invoices"));
    const QString modelli = FlexText(FlexText::TAB_INVOICES_TEMPLATES).GetSourceText();
    EXPECT_EQ(modelli.section(QLatin1Char(';'), 0, 0), QStringLiteral("InvoicesTemplates"));
    EXPECT_EQ(modelli.section(QLatin1Char(';'), 1, 1), QStringLiteral("Templates"));
}

TEST(FlexTextTest, IdsOutsideTheTablesGiveOnlyTheContext)
{
    for (int id : {-1, 43, 1000}) {
        SCOPED_TRACE(id);
        const FlexText testo(id);
        EXPECT_STREQ(testo.GetContext(), "FlexText");
        EXPECT_TRUE(testo.IsEmpty());
        EXPECT_EQ(testo.GetKey(), nullptr);
        EXPECT_FALSE(testo.IsErrore());
    }
    // An id without an entry is not an error even in FlexMsg, so IsErrore depends on the entry
    // being found and not on the class alone.
    for (int id : {-1, 11}) {
        SCOPED_TRACE(id);
        const FlexMsg msg(id);
        EXPECT_STREQ(msg.GetContext(), "FlexMsg");
        EXPECT_TRUE(msg.IsEmpty());
        EXPECT_FALSE(msg.IsErrore());
    }
}

TEST(FlexMsgTest, EveryMessageIsAnErrorEvenTheWarningKey)
{
    // The loop needs consecutive enum values: a gap would give an empty text and fail.
    for (int id = FlexMsg::ERR_CAMPONONTROVATO; id <= FlexMsg::ERR_VALUEREQUIRED; ++id) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(FlexMsg::GetTesto(id).IsErrore());
        EXPECT_FALSE(FlexMsg::GetTesto(id).IsEmpty());
    }
    const FlexMsg prestito(FlexMsg::WRN_ITEM_PRESTITOPRECEDENTE);
    EXPECT_STREQ(prestito.GetKey(), "WRN_ITEM_PRESTITOPRECEDENTE");
    // The help id is built as context, two colons and key.
    EXPECT_EQ(prestito.GetHelpIdErrore(), QStringLiteral("FlexMsg::WRN_ITEM_PRESTITOPRECEDENTE"));
}

} // namespace
