/*
 * Sends text commands through a CCmdExecute and checks what comes back: the error code and text,
 * the reply, the documents left to show and the number the manager holds. The fixture first writes
 * a small document to disk through that same manager, then a test fills a CmdExecute_param and
 * passes it to Esegui, which puts the results into the same object. Documents looked up with
 * TrovaCartella are given back with RilasciaCartella, so that a later file_close can bring the
 * count to zero. A parameterised test also checks in which memory the rows read by a command lie.
 */
#include "base/program/ccmdexecute.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/koraction.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "platform/memoriafinoauscita.h"
#include "tests/base/services/documentoprova.h"
#include "tests/support/processoproprio.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiprogramma.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture for each test, so the open documents, the remembered error and
// the list to show do not pass from one test to the next.
class CCmdExecuteTest : public ::testing::Test
{
protected:
    CCmdExecuteTest()
        // In the build folder: files in the temporary folder open as untitled copies.
        : cartella(QDir::currentPath() + QStringLiteral("/ccmdexecute-XXXXXX"))
    {
        documento = cartella.filePath(QStringLiteral("prova.ac2"));
        // EXPECT and not ASSERT, because the fatal macros return from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(DocumentoProva::Scrivi(mgr, documento));
    }
    // Sets just the command, its file and the first parameter; a test that needs log_file, esci or
    // daRigaComando sets them on the result before Esegui.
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
    // Both references are bound to members of strumenti, so strumenti must stay declared above
    // them. Destruction runs in reverse: the executor goes first, then the program objects, and
    // the folder with its files last.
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
    // The code is padded to three digits in the text, 5 becoming 005, while codiceErrore holds the
    // plain number.
    EXPECT_EQ(r.testoErrore, QStringLiteral("005: COMMAND ERROR:File not found: ") + mancante);
    EXPECT_TRUE(esecutore.GetCartelleDaMostrare().isEmpty());

    QFile log(r.log_file);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // Only the start is compared, since the log may go on after the error line, which ends in CR
    // LF.
    EXPECT_TRUE(
        QString::fromUtf8(log.readAll()).startsWith(r.testoErrore + QStringLiteral("\r\n")));

    // The last command is reported, twice the same way.
    CmdExecute_param domanda = Comando("get_lasterror", QString());
    esecutore.Esegui(domanda);
    const QString atteso = QStringLiteral("5\t") + r.testoErrore + QStringLiteral("\t\t");
    EXPECT_EQ(domanda.risposta, atteso);
    // The question itself must not count as the last command: if it did, its own success would
    // replace error 5 and this second reply would differ.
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
    // The list holds the same pointer once: the second open finds the document in memory instead
    // of loading another, and entries do not add up from command to command.
    EXPECT_EQ(esecutore.GetCartelleDaMostrare(), QList<KorCartella *>{aperta});
    CmdExecute_param nascosta = Comando("file_open", documento, "noshow");
    esecutore.Esegui(nascosta);
    // Empty although the previous command had listed the document: the list speaks of the last
    // command only, and the document itself stays open.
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
    // The file exists on disk, yet the code is the same 5 as for a missing one. The count of 0
    // also shows that the fixture leaves no document open after writing it.
    EXPECT_EQ(mostra.codiceErrore, 5);
    EXPECT_EQ(mgr.GetNumeroCartelle(), 0);

    CmdExecute_param apri = Comando("file_open", documento, "noshow");
    apri.esci = true;
    esecutore.Esegui(apri);
    EXPECT_TRUE(esecutore.GetCartelleDaMostrare().isEmpty());
    CmdExecute_param mostraOra = Comando("file_show", documento, "noshow");
    esecutore.Esegui(mostraOra);
    EXPECT_TRUE(mostraOra.gestito);
    // The noshow parameter keeps file_open from listing a document but has no such effect on
    // file_show.
    EXPECT_EQ(esecutore.GetCartelleDaMostrare().size(), 1);
}

// What a command reads is kept in memory never given back only in a run that
// ends after its commands, and only where the process allowed it at its
// start (a run that goes on, as with a window or the self-tests, does not).
struct CasoLettura
{
    const char *nome;
    // Whether the test calls Consenti before the reading.
    bool consentita;
    // Copied to the esci field of the file_open command.
    bool esci;
    // The expected answer of Contiene, for the row object and for the characters of its text
    // alike.
    bool tenuta;
};

class LetturaFinoAUscita : public CCmdExecuteTest, public ::testing::WithParamInterface<CasoLettura>
{};

TEST_P(LetturaFinoAUscita, rows_and_texts_are_kept_to_the_end_of_a_run_that_ends)
{
    // Allowed once, the memory stays allowed for the rest of the process.
    if (!korvel::NelProcessoProprio())
        return;
    const CasoLettura &c = GetParam();
    using korvel::MemoriaFinoAUscita;
    constexpr int kCampo = 10;
    const QString testo = QStringLiteral("conto-1020");
    // A document of one row.
    const QString conRiga = cartella.filePath(QStringLiteral("riga.ac2"));
    {
        // The document is built, written and released in its own block, so that the row examined
        // later is one that file_open has read and not the one made here.
        KorCartella *nuovo =
            mgr.CreaNuovaCartellaDialogo(ParametriNuovaCartella(DocumentoProva::kTipo), false);
        ASSERT_NE(nuovo, nullptr);
        TipoRiga riga;
        riga.CampoDatiSetString(kCampo, testo);
        nuovo->GetDataUnit(DocumentoProva::kIdTabella)
            ->GetRigaList(RigaList::IdListaBase)
            .AppendRiga(riga, true);
        TipoFileParsec file(conRiga);
        ASSERT_TRUE(file.ApriFile(true));
        CartellaParsec scrittore(file, nuovo);
        EXPECT_TRUE(scrittore.Scrivi());
        // Closed before the command opens the same path, so that the whole content is on disk by
        // then.
        EXPECT_TRUE(file.ChiudiFile());
        mgr.RilasciaCartella(nuovo, false);
    }
    if (c.consentita) {
        // Must come before file_open, as the permission has to be there when the rows are read.
        ASSERT_TRUE(MemoriaFinoAUscita::Consenti());
    }

    CmdExecute_param apri = Comando("file_open", conRiga, "noshow");
    apri.esci = c.esci;
    esecutore.Esegui(apri);
    ASSERT_EQ(apri.codiceErrore, 0);
    KorCartella *aperta = mgr.TrovaCartella(conRiga, false);
    ASSERT_NE(aperta, nullptr);
    const RigaList &righe =
        aperta->GetDataUnit(DocumentoProva::kIdTabella)->GetRigaList(RigaList::IdListaBase);
    ASSERT_EQ(righe.Count(), 1);
    // A reference into the open document; it must not be used after the file_close below, which
    // frees the rows.
    const TipoRiga &letta = righe.At(0);
    EXPECT_EQ(letta.CampoDatiGetRef(kCampo), testo);
    EXPECT_EQ(MemoriaFinoAUscita::Contiene(&letta), c.tenuta);
    // constData gives the address of the characters, so the storage of the text is checked apart
    // from that of the row.
    EXPECT_EQ(MemoriaFinoAUscita::Contiene(letta.CampoDatiGetRef(kCampo).constData()), c.tenuta);
    // The reading is over: nothing more is handed out.
    EXPECT_EQ(MemoriaFinoAUscita::Prendi(16), nullptr);
    // Gives back what TrovaCartella handed out; the document stays open until file_close.
    mgr.RilasciaCartella(aperta, false);

    // Closed, the document frees its rows; a kept one is not the heap's.
    CmdExecute_param chiudi = Comando("file_close", conRiga);
    esecutore.Esegui(chiudi);
    EXPECT_EQ(chiudi.codiceErrore, 0);
    EXPECT_EQ(mgr.GetNumeroCartelle(), 0);
}

// Both conditions are needed: the second case has the permission but goes on, the third ends but
// has no permission, and neither keeps the memory.
const CasoLettura kLetture[] = {
    {"run_that_ends", true, true, true},
    {"run_that_goes_on", true, false, false},
    {"process_that_goes_on", false, true, false},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         LetturaFinoAUscita,
                         ::testing::ValuesIn(kLetture),
                         [](const ::testing::TestParamInfo<CasoLettura> &info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // the names must differ within the suite.
                             return std::string(info.param.nome);
                         });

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
    // Neither override calls the base class, so a command leaves just its count.
    void AggiornaDopoComando() override { ++semplici; }
    void Ricalcola() override { ++complete; }
    int semplici = 0;
    int complete = 0;
};

TEST_F(CCmdExecuteTest, calc_commands_run_the_documents_recalculations)
{
    // Opened first so that the counting object can be installed before the calc commands, which
    // then find this same open document by its path.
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
    // One calc_simple gives 1 and two calc_all give 2: the repeated command is not skipped, and
    // neither kind sets off the other. The counters are read while the document is still open.
    EXPECT_EQ(applicazione->semplici, 1);
    EXPECT_EQ(applicazione->complete, 2);
}

} // namespace
