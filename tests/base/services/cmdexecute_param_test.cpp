#include "base/services/cmdexecute_param.h"

#include "base/document/korcartella.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

namespace {

TEST(CmdExecute_param, command_line_and_document_commands_differ_in_origin)
{
    const CmdExecute_param riga;
    EXPECT_EQ(riga.documento, nullptr);
    EXPECT_TRUE(riga.daRigaComando);
    EXPECT_TRUE(riga.usaNomiXml);
    EXPECT_TRUE(riga.conUndo);
    EXPECT_FALSE(riga.esci || riga.gestito);

    KorCartella documento;
    const CmdExecute_param suDocumento(&documento, nullptr);
    EXPECT_EQ(suDocumento.documento, &documento);
    EXPECT_FALSE(suDocumento.daRigaComando);
}

TEST(CmdExecute_param, copies_carry_every_member_and_format_the_error)
{
    CmdExecute_param comando;
    comando.argomenti.insert(QStringLiteral("cmd_p1"), QStringLiteral("x"));
    comando.cmd = QStringLiteral("file_open");
    comando.fileDaAprire << QStringLiteral("a.ac2");
    comando.SetErrore(5, QStringLiteral("a.ac2"));
    comando.gestito = true;

    CmdExecute_param copia(comando);
    comando.argomenti.clear();
    EXPECT_EQ(copia.argomenti.value(QStringLiteral("cmd_p1")), QStringLiteral("x"));
    EXPECT_EQ(copia.cmd, QStringLiteral("file_open"));
    EXPECT_EQ(copia.fileDaAprire, QStringList({QStringLiteral("a.ac2")}));
    EXPECT_TRUE(copia.gestito);
    EXPECT_EQ(copia.codiceErrore, 5);
    EXPECT_EQ(copia.testoErrore, QStringLiteral("005: COMMAND ERROR:File not found: a.ac2"));
}

TEST(CmdExecute_param, error_without_argument_and_unknown_code)
{
    CmdExecute_param comando;
    comando.SetErrore(9);
    EXPECT_EQ(comando.testoErrore,
              QStringLiteral("009: COMMAND ERROR:Comparison column not found"));
    comando.SetErrore(42);
    EXPECT_EQ(comando.codiceErrore, 42);
    EXPECT_EQ(comando.testoErrore, QStringLiteral("042: COMMAND ERROR:"));
}

struct ArgomentiCase
{
    const char *nome;
    QStringList argomenti;
    const char *chiave; // parameter looked at
    const char *valore;
    QStringList file;
    bool esci;
    bool usaNomiXml;
    bool esciPrima = false; // an exit already requested
};

void PrintTo(const ArgomentiCase &c, std::ostream *os)
{
    *os << c.nome;
}

class CmdExecuteParamArgomenti : public ::testing::TestWithParam<ArgomentiCase>
{};

TEST_P(CmdExecuteParamArgomenti, parameters_and_files)
{
    const ArgomentiCase &c = GetParam();
    CmdExecute_param comando;
    comando.esci = c.esciPrima;
    comando.LeggiArgomentiProgramma(c.argomenti);
    EXPECT_EQ(comando.argomenti.value(QLatin1String(c.chiave), QStringLiteral("<none>")),
              QString::fromUtf8(c.valore));
    EXPECT_EQ(comando.fileDaAprire, c.file);
    EXPECT_EQ(comando.esci, c.esci);
    EXPECT_EQ(comando.usaNomiXml, c.usaNomiXml);
}

const QString S(const char *t)
{
    return QString::fromUtf8(t);
}

const ArgomentiCase kArgomenti[] = {
    {"key_lowered_value_kept", {S("-CMD=File_Open")}, "cmd", "File_Open", {}, false, true},
    {"split_at_first_equals",
     {S("-cmd_row=Account=1000")},
     "cmd_row",
     "Account=1000",
     {},
     false,
     true},
    {"no_value", {S("-NoNetwork")}, "nonetwork", "", {}, false, true},
    {"trimmed_and_blank_dropped",
     {S("  a.ac2 "), S("   "), S(" -cmd_exit=1 ")},
     "cmd_exit",
     "1",
     {S("a.ac2")},
     true,
     true},
    {"files_in_order",
     {S("b.ac2"), S("-x"), S("a.ac2")},
     "x",
     "",
     {S("b.ac2"), S("a.ac2")},
     false,
     true},
    {"last_value_wins", {S("-cmd_p1=a"), S("-CMD_P1=b")}, "cmd_p1", "b", {}, false, true},
    {"exit_0_keeps_an_earlier_exit", {S("-cmd_exit=0")}, "cmd_exit", "0", {}, true, true, true},
    {"names_lower_a_off", {S("-cmd_names=a")}, "cmd_names", "a", {}, false, false},
    {"names_Aa_off", {S("-cmd_names=Aa")}, "cmd_names", "Aa", {}, false, false},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         CmdExecuteParamArgomenti,
                         ::testing::ValuesIn(kArgomenti),
                         [](const ::testing::TestParamInfo<ArgomentiCase> &info) {
                             return std::string(info.param.nome);
                         });

struct FlagCase
{
    const char *nome;
    const char *opzioni;
    bool iniziale;
    bool atteso;
    int posizione; // of the lower-case letter
};

class LeggiFlagOpzioneCasi : public ::testing::TestWithParam<FlagCase>
{};

TEST_P(LeggiFlagOpzioneCasi, upper_sets_lower_clears_and_wins)
{
    const FlagCase &c = GetParam();
    bool flag = c.iniziale;
    EXPECT_EQ(LeggiFlagOpzione(QString::fromLatin1(c.opzioni), QLatin1Char('B'), flag),
              c.posizione);
    EXPECT_EQ(flag, c.atteso);
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         LeggiFlagOpzioneCasi,
                         ::testing::Values(FlagCase{"upper_sets", "AB", false, true, -1},
                                           FlagCase{"lower_clears", "Ab", true, false, 1},
                                           FlagCase{"both_lower_wins", "Bxb", false, false, 2},
                                           FlagCase{"lower_first_still_wins", "bB", true, false, 0},
                                           FlagCase{"neither_keeps_true", "ACc", true, true, -1},
                                           FlagCase{"neither_keeps_false", "", false, false, -1}),
                         korvel::NomiCasi(&FlagCase::nome));

struct StringaCase
{
    const char *nome;
    const char *testo;
    const char *chiave;
    const char *valore; // "<none>" when the key is absent
};

class CmdExecuteParamStringa : public ::testing::TestWithParam<StringaCase>
{};

TEST_P(CmdExecuteParamStringa, tokens_of_a_command_string)
{
    const StringaCase &c = GetParam();
    CmdExecute_param comando(nullptr, nullptr);
    comando.LeggiDaStringa(QString::fromUtf8(c.testo));
    EXPECT_EQ(comando.argomenti.value(QLatin1String(c.chiave), QStringLiteral("<none>")),
              QString::fromUtf8(c.valore));
    EXPECT_FALSE(comando.argomenti.contains(QString())) << "an empty token named a parameter";
    EXPECT_TRUE(comando.fileDaAprire.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Casi,
    CmdExecuteParamStringa,
    ::testing::Values(
        StringaCase{"upper_case_key", "-CMD=file_open", "cmd", "file_open"},
        StringaCase{"quoted_blanks_kept", "-cmd_file=\"my books.ac2\" -cmd=x", "cmd_file", "my books.ac2"},
        StringaCase{"escaped_quote", "-cmd_p1=\"say \\\"hi\\\"\"", "cmd_p1", "say \"hi\""},
        StringaCase{"tabs_and_breaks_are_blanks", "-cmd=a\t-cmd_p2=b\r\n-cmd_p3=c", "cmd_p2", "b"},
        StringaCase{"without_dash_a_key", "cmd_table=Accounts extra", "extra", ""},
        StringaCase{"quoted_blank_trimmed_away", "-cmd_p1=\" \"", "cmd_p1", ""},
        StringaCase{"lone_quoted_blank_no_entry", "-cmd=a \" \"   -cmd_p1=b", "cmd_p1", "b"},
        StringaCase{"last_wins", "-cmd_p1=a -cmd_p1=b", "cmd_p1", "b"}),
    korvel::NomiCasi(&StringaCase::nome));

TEST(CmdExecute_param, command_string_fills_the_fields_and_keeps_an_exit)
{
    CmdExecute_param comando(nullptr, nullptr);
    comando.LeggiDaStringa(QStringLiteral("-cmd=export -cmd_exit=1 -cmd_names=Aa"));
    EXPECT_EQ(comando.cmd, QStringLiteral("export"));
    EXPECT_TRUE(comando.esci);
    EXPECT_FALSE(comando.usaNomiXml);
    comando.LeggiDaStringa(QStringLiteral("-cmd_exit=0"));
    EXPECT_TRUE(comando.esci);
}

} // namespace
