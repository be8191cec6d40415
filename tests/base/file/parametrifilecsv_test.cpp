#include "base/file/parametrifilecsv.h"

#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

struct CasoGiro
{
    const char *nome;
    const char16_t *codec;
    char16_t delimiter;
    bool doubleQuote;
    bool header;
};

class ParametriFileCSVGiro : public ::testing::TestWithParam<CasoGiro>
{};

TEST_P(ParametriFileCSVGiro, json_text_reads_back_the_four_members)
{
    const CasoGiro &c = GetParam();
    ParametriFileCSV scritto;
    scritto.textCodec = QString::fromUtf16(c.codec);
    scritto.delimiter = QChar(c.delimiter);
    scritto.doubleQuote = c.doubleQuote;
    scritto.header = c.header;

    ParametriFileCSV letto;
    letto.delimiter = QLatin1Char('x');
    letto.LeggiJsonTesto(scritto.ScriviJsonTesto());
    EXPECT_EQ(letto.textCodec, scritto.textCodec);
    EXPECT_EQ(letto.delimiter, scritto.delimiter);
    EXPECT_EQ(letto.delimiter.isNull(), c.delimiter == 0);
    EXPECT_EQ(letto.doubleQuote, c.doubleQuote);
    EXPECT_EQ(letto.header, c.header);
}

const CasoGiro kGiri[] = {
    {"null_delimiter", u"UTF-8", 0, true, true},
    {"tab", u"ISO-8859-1", u'\t', false, true},
    {"outside_latin1", u"UTF-8", u'\u20ac', true, false},
    {"semicolon_no_header", u"", u';', false, false},
};

INSTANTIATE_TEST_SUITE_P(Valori,
                         ParametriFileCSVGiro,
                         ::testing::ValuesIn(kGiri),
                         korvel::NomiCasi(&CasoGiro::nome));

TEST(ParametriFileCSV, writing_keeps_the_other_members_of_the_document)
{
    QJsonDocument documento(QJsonObject{{QStringLiteral("other"), 5},
                                        {QStringLiteral("parametersCSV"), QStringLiteral("old")}});
    ParametriFileCSV p;
    p.ScriviJson(documento);
    const QJsonObject radice = documento.object();
    EXPECT_EQ(radice.value(QStringLiteral("other")).toInt(), 5);
    EXPECT_EQ(
        radice.value(QStringLiteral("parametersCSV")).toObject().value(QStringLiteral("textCodec")),
        QStringLiteral("UTF-8"));
}

TEST(ParametriFileCSV, reading_without_the_member_clears_only_the_json_fields)
{
    ParametriFileCSV p;
    p.parametersFixed = true;
    p.dateFormat = QStringLiteral("dd-mm-yyyy");
    p.decimals = 3;
    p.decimalPoint = QLatin1Char(',');
    p.groupSeparator = QLatin1Char('.');
    p.LeggiJson(QJsonObject{{QStringLiteral("other"), true}});
    EXPECT_EQ(p.textCodec, QString());
    EXPECT_FALSE(p.doubleQuote);
    EXPECT_FALSE(p.header);
    EXPECT_TRUE(p.delimiter.isNull());
    EXPECT_TRUE(p.parametersFixed);
    EXPECT_EQ(p.dateFormat, QStringLiteral("dd-mm-yyyy"));
    EXPECT_EQ(p.decimals, 3);
    EXPECT_EQ(p.decimalPoint, QLatin1Char(','));
    EXPECT_EQ(p.groupSeparator, QLatin1Char('.'));
}

TEST(ParametriFileCSV, odd_inputs)
{
    ParametriFileCSV p;
    p.LeggiJsonTesto(
        QStringLiteral("{\"parametersCSV\":{\"delimiter\":\";,\",\"header\":\"yes\"}}"));
    EXPECT_EQ(p.delimiter, QLatin1Char(';')); // first character of several
    EXPECT_FALSE(p.header);                   // not a boolean

    p.header = true;
    p.LeggiJsonTesto(QStringLiteral("{not json"));
    EXPECT_EQ(p.textCodec, QString());
    EXPECT_FALSE(p.header);

    p.delimiter = QLatin1Char('\t');
    p.lastPage = 2;
    p.Inizializza();
    EXPECT_EQ(p.delimiter, QLatin1Char('\t'));
    EXPECT_EQ(p.lastPage, 0);
}

} // namespace
