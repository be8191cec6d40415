#include "base/services/cmdexecute_param.h"

#include "base/document/korcartella.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

namespace {

TEST(CmdExecute_param, command_line_and_document_commands_differ_in_level)
{
    const CmdExecute_param riga;
    EXPECT_EQ(riga.documento, nullptr);
    EXPECT_EQ(riga.modo, 1);
    EXPECT_TRUE(riga.livelloProgramma);
    EXPECT_TRUE(riga.flag4);
    EXPECT_FALSE(riga.flag2 || riga.flag5 || riga.esciDopoComando);

    KorCartella documento;
    const CmdExecute_param suDocumento(&documento, nullptr);
    EXPECT_EQ(suDocumento.documento, &documento);
    EXPECT_FALSE(suDocumento.livelloProgramma);
    EXPECT_EQ(suDocumento.modo, 0);
}

TEST(CmdExecute_param, copies_carry_every_member_and_format_the_result)
{
    CmdExecute_param comando;
    comando.argomenti.insert(QStringLiteral("cmd_p1"), QStringLiteral("x"));
    comando.cmd = QStringLiteral("file.open");
    comando.argomentiPosizionali << QStringLiteral("a.ac2");
    comando.codiceRisultato = 7;
    comando.messaggioRisultato = QStringLiteral("File not found");
    comando.flag5 = true;

    CmdExecute_param copia(comando);
    comando.argomenti.clear();
    EXPECT_EQ(copia.argomenti.value(QStringLiteral("cmd_p1")), QStringLiteral("x"));
    EXPECT_EQ(copia.cmd, QStringLiteral("file.open"));
    EXPECT_EQ(copia.argomentiPosizionali, QStringList({QStringLiteral("a.ac2")}));
    EXPECT_TRUE(copia.flag5);
    EXPECT_EQ(copia.GetTestoRisultato(), QStringLiteral("007: File not found"));
}

} // namespace
