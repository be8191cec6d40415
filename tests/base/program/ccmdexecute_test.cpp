#include "base/program/ccmdexecute.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/koraction.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "tests/base/services/documentoprova.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiprogramma.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CCmdExecuteTest : public ::testing::Test
{
protected:
    CCmdExecuteTest()
        // In the build folder: files in the temporary folder open as untitled copies.
        : cartella(QDir::currentPath() + QStringLiteral("/ccmdexecute-XXXXXX"))
    {
        documento = cartella.filePath(QStringLiteral("prova.ac2"));
        EXPECT_TRUE(DocumentoProva::Scrivi(mgr, documento));
    }
    CmdExecute_param Comando(const char *cmd, const QString &file, const char *p1 = "")
    {
        CmdExecute_param r;
        r.cmd = QString::fromUtf8(cmd);
        r.cmd_file = file;
        r.cmd_p1 = QString::fromUtf8(p1);
        return r;
    }

    QTemporaryDir cartella;
    korvel::StrumentiProgramma<> strumenti;
    MsgMgr &msgMgr = strumenti.msgMgr;
    KorCartMgr &mgr = strumenti.mgr;
    QString documento;
    CCmdExecute esecutore;
};

TEST_F(CCmdExecuteTest, missing_file_is_error_5_and_logged_before_the_messages)
{
    const QString mancante = cartella.filePath(QStringLiteral("missing.ac2"));
    CmdExecute_param r = Comando("file_open", mancante);
    r.log_file = cartella.filePath(QStringLiteral("log.txt"));
    esecutore.Esegui(r);
    EXPECT_EQ(r.codiceErrore, 5);
    EXPECT_EQ(r.testoErrore, QStringLiteral("005: COMMAND ERROR:File not found: ") + mancante);
    EXPECT_TRUE(esecutore.GetCartelleDaMostrare().isEmpty());

    QFile log(r.log_file);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(
        QString::fromUtf8(log.readAll()).startsWith(r.testoErrore + QStringLiteral("\r\n")));

    // The last command is reported, twice the same way.
    CmdExecute_param domanda = Comando("get_lasterror", QString());
    esecutore.Esegui(domanda);
    const QString atteso = QStringLiteral("5\t") + r.testoErrore + QStringLiteral("\t\t");
    EXPECT_EQ(domanda.risposta, atteso);
    esecutore.Esegui(domanda);
    EXPECT_EQ(domanda.risposta, atteso);
}

TEST_F(CCmdExecuteTest, open_finds_an_open_document_again_and_noshow_keeps_it_hidden)
{
    CmdExecute_param apri = Comando("file_open", documento);
    esecutore.Esegui(apri);
    EXPECT_EQ(apri.codiceErrore, 0);
    ASSERT_EQ(esecutore.GetCartelleDaMostrare().size(), 1);
    KorCartella *aperta = esecutore.GetCartelleDaMostrare().first();
    EXPECT_EQ(mgr.GetNumeroCartelle(), 1);

    CmdExecute_param ancora = Comando("file_open", documento);
    esecutore.Esegui(ancora);
    EXPECT_EQ(esecutore.GetCartelleDaMostrare(), QList<KorCartella *>{aperta});
    CmdExecute_param nascosta = Comando("file_open", documento, "noshow");
    esecutore.Esegui(nascosta);
    EXPECT_TRUE(esecutore.GetCartelleDaMostrare().isEmpty());
    EXPECT_EQ(mgr.GetNumeroCartelle(), 1);

    // A closed document is released at once and never left to show.
    CmdExecute_param chiudi = Comando("file_close", documento);
    esecutore.Esegui(chiudi);
    EXPECT_EQ(chiudi.codiceErrore, 0);
    EXPECT_TRUE(chiudi.gestito);
    EXPECT_EQ(mgr.GetNumeroCartelle(), 0);
    EXPECT_TRUE(esecutore.GetCartelleDaMostrare().isEmpty());
}

TEST_F(CCmdExecuteTest, show_needs_an_open_document)
{
    // From an extension a file that is not open is not opened.
    CmdExecute_param mostra = Comando("file_show", documento);
    mostra.daRigaComando = false;
    esecutore.Esegui(mostra);
    EXPECT_EQ(mostra.codiceErrore, 5);
    EXPECT_EQ(mgr.GetNumeroCartelle(), 0);

    CmdExecute_param apri = Comando("file_open", documento, "noshow");
    apri.esci = true;
    esecutore.Esegui(apri);
    EXPECT_TRUE(esecutore.GetCartelleDaMostrare().isEmpty());
    CmdExecute_param mostraOra = Comando("file_show", documento, "noshow");
    esecutore.Esegui(mostraOra);
    EXPECT_TRUE(mostraOra.gestito);
    EXPECT_EQ(esecutore.GetCartelleDaMostrare().size(), 1);
}

TEST_F(CCmdExecuteTest, set_language_needs_no_document)
{
    CmdExecute_param lingua = Comando("set_language", QString(), "en");
    esecutore.Esegui(lingua);
    EXPECT_EQ(lingua.codiceErrore, 0);
    EXPECT_TRUE(lingua.testoErrore.isEmpty());
}

// Counts the recalculations the commands ask for.
class ApplicazioneContata : public KorAction
{
public:
    explicit ApplicazioneContata(KorCartella *cartella)
        : KorAction(cartella, nullptr)
    {}
    void AggiornaDopoComando() override { ++semplici; }
    void Ricalcola() override { ++complete; }
    int semplici = 0;
    int complete = 0;
};

TEST_F(CCmdExecuteTest, calc_commands_run_the_documents_recalculations)
{
    CmdExecute_param apri = Comando("file_open", documento, "noshow");
    esecutore.Esegui(apri);
    KorCartella *aperta = mgr.TrovaCartella(documento, false);
    ASSERT_NE(aperta, nullptr);
    auto *applicazione = new ApplicazioneContata(aperta);
    aperta->SetApplicazione(applicazione);
    mgr.RilasciaCartella(aperta, false);

    CmdExecute_param semplice = Comando("calc_simple", documento);
    esecutore.Esegui(semplice);
    CmdExecute_param completo = Comando("calc_all", documento);
    esecutore.Esegui(completo);
    CmdExecute_param ancora = Comando("calc_all", documento);
    esecutore.Esegui(ancora);

    EXPECT_TRUE(semplice.gestito);
    EXPECT_TRUE(completo.gestito);
    EXPECT_EQ(applicazione->semplici, 1);
    EXPECT_EQ(applicazione->complete, 2);
}

} // namespace
