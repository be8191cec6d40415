/*
 * Tests KorAction, the base class for a document's application logic, from the default answers of
 * its hooks up to file export and the creation of a similar document. Small subclasses override
 * single hooks and record what the base passes to them. The export tests run the whole path: a
 * command object goes into EsportaFile, stored parameters may be merged in, a registered writer
 * produces the text, and the file may be opened afterwards. Fixtures install managers, writers,
 * handlers and factories in static places, so their destructors must take them out again before
 * the members those places refer to are gone.
 */
#include "base/services/koraction.h"

#include "base/convert/convertertobase.h"
#include "base/convert/convertto_parametri.h"
#include "base/document/fabbricaapplicazioni.h"
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/listapreferiti.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tipofileapp.h"
#include "base/table/korpairmodel.h"
#include "base/services/cmdexecute_param.h"
#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/formatotesto.h"
#include "base/table/kdtabdati.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "system/apptext.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Records the row hooks that the base's per-table forms call.
class AppRegistra : public KorAction
{
public:
    AppRegistra()
        : KorAction(nullptr, nullptr)
    {}

    bool RicalcolaRiga(const PosizioneCella &posizione) override
    {
        ricalcolate.push_back(posizione);
        return risposta;
    }
    bool ControllaModificaRiga(const PosizioneCella &posizione) override
    {
        controllate.push_back(posizione);
        return risposta;
    }

    std::vector<PosizioneCella> ricalcolate;
    std::vector<PosizioneCella> controllate;
    // Both hooks return this. It starts as false because the base hooks answer true, so a false
    // that arrives through a per-table form can only come from the override.
    bool risposta = false;
};

TEST(KorAction, RicalcolaRigaTabellaBuildsTheWholeRowPositionOfTheMainList)
{
    AppRegistra app;
    EXPECT_FALSE(app.RicalcolaRigaTabella(103, 7, PosizioneCella::OP_UNDO));
    app.risposta = true;
    EXPECT_TRUE(app.RicalcolaRigaTabella(104, 0, 1));
    ASSERT_EQ(app.ricalcolate.size(), 2u);
    // The per-table form receives only table, row and operation, and fills in list 1 and column
    // -1, which stands for the whole row. Table 103, row 7 and OP_UNDO thus become (103, 1, 7, -1,
    // 9).
    EXPECT_EQ(app.ricalcolate[0], PosizioneCella(103, 1, 7, -1, 9));
    EXPECT_EQ(app.ricalcolate[1], PosizioneCella(104, 1, 0, -1, 1));
    EXPECT_TRUE(app.controllate.empty());
}

TEST(KorAction, ControllaModificaRigaTabellaBuildsTheSamePosition)
{
    AppRegistra app;
    EXPECT_FALSE(app.ControllaModificaRigaTabella(110, 3, PosizioneCella::OP_RIGHE_CANCELLATE));
    ASSERT_EQ(app.controllate.size(), 1u);
    EXPECT_EQ(app.controllate[0], PosizioneCella(110, 1, 3, -1, 2));
    // The two per-table forms differ only in the hook they forward to, so each test also checks
    // that the other hook stayed silent.
    EXPECT_TRUE(app.ricalcolate.empty());
}

TEST(KorAction, BaseAnswersAllowedOrNotHandled)
{
    KorAction app(nullptr, nullptr);
    const PosizioneCella posizione(103, 1, 0, 1001, 0);
    EXPECT_TRUE(app.RicalcolaRiga(posizione));
    EXPECT_TRUE(app.ControllaModificaRiga(posizione));
    EXPECT_TRUE(app.RicalcolaRigaTabella(103, 0, 0));
    EXPECT_TRUE(app.AccettaValoreCampo(posizione, QStringLiteral("x")));
    EXPECT_TRUE(app.AzzeraDatiCalcolati(true, false, true));
    EXPECT_TRUE(app.CompletaStruttura(nullptr));
    EXPECT_TRUE(app.ConsentiLettura(true));
    EXPECT_FALSE(app.CollegaTabelle());
    EXPECT_TRUE(app.AggiornaDopoLettura());
    EXPECT_TRUE(app.GetTestoApplicazione().isEmpty());
    EXPECT_EQ(app.GetCartella(), nullptr);
    EXPECT_EQ(app.parent(), nullptr);

    // The spaces around the number show that the base hook hands the text back exactly as it came,
    // without trimming.
    QString testo = QStringLiteral(" 1000 ");
    app.CampoModificato(posizione, testo);
    EXPECT_EQ(testo, QStringLiteral(" 1000 "));
}

struct IdentificativoCase
{
    const char *campo1002;
    const char *campo1003;
    const char *atteso;
};
class KorActionIdentificativo : public ::testing::TestWithParam<IdentificativoCase>
{};

TEST_P(KorActionIdentificativo, PrefixThenEachNonEmptyField)
{
    const IdentificativoCase &c = GetParam();
    // Starts with a recognisable text because the method leaves its output argument alone when
    // both fields are empty; the last case expects this very value and not the bare prefix "Info".
    QString identificativo = QStringLiteral("invariato");
    KorAction::ComponiIdentificativoInfo(QStringLiteral("Info"),
                                         QLatin1String(c.campo1002),
                                         QLatin1String(c.campo1003),
                                         identificativo);
    EXPECT_EQ(identificativo, QLatin1String(c.atteso));
}

constexpr IdentificativoCase kIdentificativi[] = {
    {"Base", "FileName", "Info_Base_FileName"},
    {"Base", "", "Info_Base"},
    {"", "FileName", "Info_FileName"},
    {"", "", "invariato"},
};
INSTANTIATE_TEST_SUITE_P(Casi, KorActionIdentificativo, ::testing::ValuesIn(kIdentificativi),
                         korvel::NomiCasi(&IdentificativoCase::campo1002));

TEST(KorAction, CompletaFormatoTestoOnlyFillsAMissingSeparator)
{
    KorAction app(nullptr, nullptr);
    FormatoTesto formato(103, 4, 1001);
    // A fresh format has no separator, so the call sets a colon and leaves the two flags off. The
    // second call below finds a semicolon and must keep it.
    app.CompletaFormatoTesto(formato.Posizione(), formato);
    EXPECT_EQ(formato.separatore, QLatin1Char(':'));
    EXPECT_FALSE(formato.completamento);
    EXPECT_FALSE(formato.conParti);

    formato.separatore = QLatin1Char(';');
    app.CompletaFormatoTesto(formato.Posizione(), formato);
    EXPECT_EQ(formato.separatore, QLatin1Char(';'));
}

TEST(KorAction, AggiornaIntestazioniModelloGivesKeyOnlyYesThenNo)
{
    KorAction app(nullptr, nullptr);
    KorPairModel modello;
    app.AggiornaIntestazioniModello(modello);
    EXPECT_TRUE(modello.korIsKeyOnly());
    EXPECT_EQ(modello.korGetKeys(), (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
}

// Changes the caller's list while the base walks it.
class AppNotifica : public KorAction
{
public:
    AppNotifica()
        : KorAction(nullptr, nullptr)
    {}
    void NotificaModifica(int idTabella, int riga) override
    {
        // Emptying the caller's list on the first notification would end or break a loop that runs
        // over that list itself. All three rows, 4, 2 and 9, are still reported in their given
        // order because the base iterates over a copy.
        notificate.push_back({idTabella, riga});
        if (listaChiamante)
            listaChiamante->clear();
    }
    QList<int> *listaChiamante = nullptr;
    std::vector<std::pair<int, int>> notificate;
};

TEST(KorAction, NotificaModificaListaWalksItsOwnCopy)
{
    AppNotifica app;
    QList<int> righe{4, 2, 9};
    app.listaChiamante = &righe;
    app.NotificaModificaLista(103, righe);
    const std::vector<std::pair<int, int>> attese{{103, 4}, {103, 2}, {103, 9}};
    EXPECT_EQ(app.notificate, attese);
}

// A document with the key table, a transactions table 103 and a documents table.
class KorActionDocumento : public ::testing::Test
{
protected:
    KorActionDocumento()
    {
        documento.AggiungiDataUnit(new KDTabDati(&documento, KorCartella::IdTabellaSyskey));
        auto *tabella = new KDTabDati(&documento, 103);
        // The XML name is what ends up in favourites descriptions such as "Extract_Transactions"
        // and in the lines of the test writer.
        tabella->SetNomeXml(QStringLiteral("Transactions"));
        documento.AggiungiDataUnit(tabella);
        // Comes after the tables have been added, so that each test starts from a document marked
        // as unmodified.
        documento.SetModificata(false);
    }
    KorCartella documento;
    // Holds a pointer to the document and is therefore declared after it: members are destroyed in
    // reverse order, so the action goes first.
    KorAction app{&documento, nullptr};
};

struct PreferitiCase
{
    const char *idComando;
    const char *idAtteso; // empty: a store bound to no document
    const char *descrizione;
};
class KorActionCreaPreferiti : public KorActionDocumento,
                               public ::testing::WithParamInterface<PreferitiCase>
{};

TEST_P(KorActionCreaPreferiti, DispatchesByCommandId)
{
    const PreferitiCase &c = GetParam();
    // The store starts bound to the document with an id and a description of its own. An unknown
    // command must therefore actively clear all three, which a default-constructed store could not
    // show.
    IPreferiti preferiti(&documento, QStringLiteral("Previous"), QStringLiteral("previous"));
    app.CreaPreferiti(preferiti, QLatin1String(c.idComando));
    EXPECT_EQ(preferiti.GetId(), QLatin1String(c.idAtteso));
    EXPECT_EQ(preferiti.GetDescrizione(), QLatin1String(c.descrizione));
    // Looks at the first character of the expected id; an empty id means that the store must have
    // lost its document too.
    EXPECT_EQ(preferiti.GetCartella(), *c.idAtteso ? &documento : nullptr);
}

// A number after the underscore is looked up as a table: 103 gives the XML name "Transactions",
// while 999 matches no table and stays as a number. With nothing after the underscore the plain
// description is used. The two label commands must match in full, so an added X is refused, and so
// is a lower-case first letter.
constexpr PreferitiCase kPreferiti[] = {
    {"EstraiRighe_103", "EstraiRighe_103", "Extract_Transactions"},
    {"EstraiRighe", "EstraiRighe", "Extract"},
    {"EstraiRighe_", "EstraiRighe_", "Extract"},
    {"EstraiRighe_999", "EstraiRighe_999", "Extract_999"},
    {"OrdinaRighe_103", "OrdinaRighe_103", "Sort_Transactions"},
    {"RubricaStampaEtichette", "RubricaStampaEtichette", "Label"},
    {"RubricaFormatiEtichette", "RubricaFormatiEtichette", "Label"},
    {"RubricaStampaEtichetteX", "", ""},
    {"estraiRighe", "", ""},
    {"", "", ""},
};
INSTANTIATE_TEST_SUITE_P(Casi,
                         KorActionCreaPreferiti,
                         ::testing::ValuesIn(kPreferiti),
                         korvel::NomiCasi(&PreferitiCase::idComando));

TEST_F(KorActionDocumento, ExtractStoreNamesItsDefaultSameContentSortDoesNot)
{
    IPreferiti estrai;
    // An id that does not belong to the extract command is replaced by the default "EstraiRighe"
    // instead of being taken over.
    app.InitPreferitiEstraiRighe(estrai, QStringLiteral("Altro"));
    EXPECT_EQ(estrai.GetId(), QStringLiteral("EstraiRighe"));
    EXPECT_EQ(estrai.GetNomePredefinito(), QStringLiteral("Same content"));
    IPreferiti ordina;
    app.InitPreferitiOrdinaRighe(ordina, QStringLiteral("OrdinaRighe"));
    EXPECT_NE(ordina.GetNomePredefinito(), QStringLiteral("Same content"));
}

struct EsportaCase
{
    int formato;
    const char *id;
    const char *descrizione;
};
class KorActionPreferitiEsporta : public KorActionDocumento,
                                  public ::testing::WithParamInterface<EsportaCase>
{};

TEST_P(KorActionPreferitiEsporta, IdAndDescriptionByFormat)
{
    const EsportaCase &c = GetParam();
    IPreferiti preferiti;
    app.InitPreferitiEsporta(preferiti, c.formato);
    EXPECT_EQ(preferiti.GetId(), QLatin1String(c.id));
    EXPECT_EQ(preferiti.GetDescrizione(), QLatin1String(c.descrizione));
    EXPECT_EQ(preferiti.GetCartella(), &documento);
}

// Formats 2, 3, 9 and 5 have their own store. Format 1 is HTML, and the numbers 0 and 7 show that
// a value without a store of its own falls back to the HTML one.
constexpr EsportaCase kEsporta[] = {
    {2, "ArchiviaXml", "ExportXml"},
    {3, "ArchiviaExcel", "ExportExcel"},
    {9, "ArchiviaJCsv", "ExportJCsv"},
    {5, "ArchiviaPdf", "ExportPdf"},
    {1, "ArchiviaHtml", "Html"},
    {0, "ArchiviaHtml", "Html"},
    {7, "ArchiviaHtml", "Html"},
};
INSTANTIATE_TEST_SUITE_P(Casi,
                         KorActionPreferitiEsporta,
                         ::testing::ValuesIn(kEsporta),
                         korvel::NomiCasi(&EsportaCase::formato));

// A format writer that writes a start line, one line per table and an end
// line, or fails after the tables when told to; it keeps the parameters it got.
class ScrittoreProva : public ConverterToBase
{
public:
    explicit ScrittoreProva(const ConvertTo_Parametri &parametri)
        : ConverterToBase(parametri)
    {
        // Keeps a copy that outlives the writer. The export creates the writer through the
        // registered factory, so the test never holds it and can look at the parameters only
        // through this static member.
        visti = std::make_unique<ConvertTo_Parametri>(parametri);
    }
    bool ScriviInizio(QTextStream &stream, KorCartella *) override
    {
        stream << "start\n";
        return true;
    }
    bool AggiungiTabella(QTextStream &stream, KDTabDati *tabella, int) override
    {
        stream << tabella->GetNomeXml() << '\n';
        return true;
    }
    bool ScriviFine(QTextStream &stream) override
    {
        // Failing at this point means that the start line and the tables have already gone to the
        // stream, which is the case where a half-written export could replace a good file.
        if (fallisci)
            return false;
        stream << "end\n";
        return true;
    }

    // Shared by all writer objects and kept between tests, so the export fixture resets both
    // static members in its constructor.
    static inline bool fallisci = false;
    static inline std::unique_ptr<ConvertTo_Parametri> visti;
};

// Records the links the desktop would open.
class AperturaRegistrata : public QObject
{
    Q_OBJECT
public:
    // QDesktopServices calls the handler by name through the meta-object system, so the method has
    // to be invokable, take a single QUrl and match the string given to setUrlHandler. Q_OBJECT in
    // a source file is also why the moc output is included at the end.
    Q_INVOKABLE void Apri(const QUrl &url) { aperti << url; }
    QList<QUrl> aperti;
};

class KorActionEsporta : public KorActionDocumento
{
protected:
    KorActionEsporta()
    {
        msgMgr.SetFunzioneBeep([] {});
        ToolMgr::SetMsgMgr(&msgMgr);
        // A list of extensions separated by spaces. The opening test relies on html being in it
        // and exe not.
        impostazioni.SecureFileExt = QStringLiteral("html pdf");
        ToolMgr::SetImpostazioniBase(&impostazioni);
        // Gives the document a path inside the temporary folder. Relative names in a command, such
        // as "out.html", are resolved against that folder, so the tests write nowhere else.
        documento.GetTipoFile().SetNomeFile(cartella.filePath(QStringLiteral("books.ac2")));
        // Only HTML gets a writer here; the test for a format without a writer depends on PDF
        // staying unregistered.
        ConverterToBase::RegistraFormato(ConvertTo_Parametri::FORMATO_HTML,
                                         [](const ConvertTo_Parametri &parametri) {
                                             return std::make_unique<ScrittoreProva>(parametri);
                                         });
        ScrittoreProva::fallisci = false;
        ScrittoreProva::visti.reset();
        // Takes over the file scheme so that opening an exported file is recorded and does not
        // start a program on the machine running the tests.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &apertura, "Apri");
    }
    ~KorActionEsporta() override
    {
        // The URL handler and both ToolMgr pointers refer to members of this fixture. They are
        // withdrawn in the destructor body, while those members still exist.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        ConverterToBase::RegistraFormato(ConvertTo_Parametri::FORMATO_HTML, {});
        ToolMgr::SetImpostazioniBase(nullptr);
        ToolMgr::SetMsgMgr(nullptr);
    }

    CmdExecute_param Comando(const QString &formato, const QString &file)
    {
        CmdExecute_param comando(&documento, nullptr);
        comando.cmd = QStringLiteral("export");
        comando.cmd_p2 = formato;
        // The format is given twice, as a field and as an argument, whereas the file name travels
        // only in the arguments.
        comando.argomenti.insert(QStringLiteral("cmd_p2"), formato);
        comando.argomenti.insert(QStringLiteral("cmd_p1"), file);
        return comando;
    }

    // Stores the last-used export parameters of the HTML export.
    void SalvaDefault(const std::function<void(ConvertTo_Parametri &)> &modifica)
    {
        ConvertTo_Parametri parametri(ConvertTo_Parametri::FORMATO_HTML, &documento);
        // Initialising comes before the caller's changes, which would otherwise be overwritten.
        // The set is then saved under the reserved name in the "ArchiviaHtml" store, where the
        // export finds it when the command carries export_use_param.
        parametri.Inizializza();
        modifica(parametri);
        IPreferiti preferiti(&documento, QStringLiteral("ArchiviaHtml"), QStringLiteral("Html"));
        ASSERT_TRUE(preferiti.SalvaPreferito(ListaPreferiti::NomeRiservato(), parametri));
        ASSERT_TRUE(preferiti.Salva(false));
    }

    QString Percorso(const char *nome) const { return cartella.filePath(QLatin1String(nome)); }

    static QByteArray Contenuto(const QString &path)
    {
        QFile f(path);
        // A file that cannot be opened gives an empty array, so comparing with expected text also
        // fails when the file is missing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QStringList Messaggi() const
    {
        QStringList testi;
        for (const qulonglong id : msgMgr.GetListaMessaggi())
            testi << msgMgr.GetMessaggio(id).testo;
        return testi;
    }

    QTemporaryDir cartella;
    MsgMgr msgMgr;
    ImpostazioniBase impostazioni;
    AperturaRegistrata apertura;
};

TEST_F(KorActionEsporta, WritesTheTickedTablesToTheCommandsFile)
{
    ASSERT_TRUE(app.EsportaFile(Comando(QStringLiteral("html"), QStringLiteral("out.html"))));
    // The document also holds the key table, yet only "Transactions" appears between the start and
    // end lines, so the key table is not part of the default selection.
    EXPECT_EQ(Contenuto(Percorso("out.html")), QByteArray("start\nTransactions\nend\n"));
    // Opening afterwards needs the command's (or its stored parameters') say-so.
    EXPECT_TRUE(apertura.aperti.isEmpty());
    EXPECT_TRUE(Messaggi().isEmpty());
}

TEST_F(KorActionEsporta, FormatNamesAreComparedExactly)
{
    // "Excel" and "HTML" differ from known names only in case and are refused like an unknown or
    // empty name: the result is false, with no file and no message.
    for (const char *nome : {"Excel", "HTML", "txt", ""}) {
        EXPECT_FALSE(app.EsportaFile(Comando(QLatin1String(nome), QStringLiteral("out.html"))))
            << nome;
    }
    EXPECT_FALSE(QFile::exists(Percorso("out.html")));
    EXPECT_TRUE(Messaggi().isEmpty());
}

TEST_F(KorActionEsporta, StoredParametersLoadFirstAndTheCommandWins)
{
    // Each stored value tests one side of the merge. The file name and the recalculation flag are
    // overridden by the command, through its file argument and the "A" in export_include, while
    // the heading and includiStat are not mentioned there and must survive.
    SalvaDefault([](ConvertTo_Parametri &p) {
        p.csFileName = QStringLiteral("stored.html");
        p.csIntestazione3 = QStringLiteral("stored heading");
        p.ricalcolaTutto = false;
        p.includiStat = false;
    });
    CmdExecute_param comando = Comando(QStringLiteral("html"), QStringLiteral("out.html"));
    comando.argomenti.insert(QStringLiteral("export_use_param"), QString());
    comando.argomenti.insert(QStringLiteral("export_include"), QStringLiteral("A"));

    ASSERT_TRUE(app.EsportaFile(comando));
    ASSERT_NE(ScrittoreProva::visti, nullptr);
    EXPECT_EQ(ScrittoreProva::visti->csIntestazione3, QStringLiteral("stored heading"));
    EXPECT_FALSE(ScrittoreProva::visti->includiStat);
    EXPECT_TRUE(ScrittoreProva::visti->ricalcolaTutto);
    EXPECT_TRUE(QFile::exists(Percorso("out.html")));
    EXPECT_FALSE(QFile::exists(Percorso("stored.html")));

    // Without the option the stored parameters are not read.
    ASSERT_TRUE(app.EsportaFile(Comando(QStringLiteral("html"), QStringLiteral("out.html"))));
    // The stored set is still in the document at this point, so an empty heading proves that it
    // was skipped, not that it was gone.
    EXPECT_TRUE(ScrittoreProva::visti->csIntestazione3.isEmpty());
}

TEST_F(KorActionEsporta, AFailingWriterLeavesThePreviousFileUntouched)
{
    const QByteArray prima("previous export\n");
    {
        // The inner block closes the file before the export starts, so the old content is on disk
        // and no handle is left open on the target.
        QFile f(Percorso("out.html"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(prima);
    }
    ScrittoreProva::fallisci = true;
    EXPECT_FALSE(app.EsportaFile(Comando(QStringLiteral("html"), QStringLiteral("out.html"))));
    EXPECT_EQ(Contenuto(Percorso("out.html")), prima);
    // Listing the whole folder also shows that the failed export left no temporary file beside the
    // old one.
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("out.html")});
    EXPECT_TRUE(apertura.aperti.isEmpty());
}

TEST_F(KorActionEsporta, AFormatWithoutWriterFailsAndWritesNothing)
{
    EXPECT_FALSE(app.EsportaFile(Comando(QStringLiteral("pdf"), QStringLiteral("out.pdf"))));
    EXPECT_FALSE(QFile::exists(Percorso("out.pdf")));
}

TEST_F(KorActionEsporta, AFileThatCannotBeWrittenIsReported)
{
    // The subfolder is never created, so the target cannot be opened for writing. Exactly one
    // message is expected, with the full path as its extra text.
    const QString nome = Percorso("missing/out.html");
    EXPECT_FALSE(app.EsportaFile(Comando(QStringLiteral("html"), nome)));
    ASSERT_EQ(Messaggi().size(), 1);
    EXPECT_EQ(msgMgr.GetMessaggio(msgMgr.GetListaMessaggi().at(0)).testoExtra, nome);
    EXPECT_EQ(Messaggi().at(0), QStringLiteral("Error: saving to disk not possible"));
}

TEST_F(KorActionEsporta, OpensAfterwardsOnlyASafeExtension)
{
    SalvaDefault([](ConvertTo_Parametri &p) { p.shellExecute = true; });
    struct
    {
        const char *file;
        bool aperto;
    } casi[] = {{"out.html", true}, {"out.exe", false}};
    for (const auto &c : casi) {
        // Both cases share the recorders of one fixture, so the links and messages of the previous
        // round are cleared first.
        apertura.aperti.clear();
        msgMgr.ClearList();
        CmdExecute_param comando = Comando(QStringLiteral("html"), QLatin1String(c.file));
        comando.argomenti.insert(QStringLiteral("export_use_param"), QString());
        // The export itself succeeds for both names. The extension only decides what follows:
        // out.html is opened, while out.exe is written but stays closed and leaves a message.
        ASSERT_TRUE(app.EsportaFile(comando)) << c.file;
        if (c.aperto) {
            EXPECT_EQ(apertura.aperti, QList<QUrl>{QUrl::fromLocalFile(Percorso(c.file))});
            EXPECT_TRUE(Messaggi().isEmpty());
        } else {
            EXPECT_TRUE(apertura.aperti.isEmpty()) << c.file;
            EXPECT_EQ(Messaggi(),
                      QStringList{QStringLiteral(
                          "File with extension considered unsecure: cannot open link")})
                << c.file;
        }
    }
}

TEST_F(KorActionEsporta, StoredParametersThatDoNotOpenKeepTheFileClosed)
{
    // Counterpart of the test above: the command again asks for the stored parameters, so it is
    // the stored flag and not the option itself that decides about opening.
    SalvaDefault([](ConvertTo_Parametri &p) { p.shellExecute = false; });
    CmdExecute_param comando = Comando(QStringLiteral("html"), QStringLiteral("out.html"));
    comando.argomenti.insert(QStringLiteral("export_use_param"), QString());
    ASSERT_TRUE(app.EsportaFile(comando));
    EXPECT_TRUE(apertura.aperti.isEmpty());
}

// Two types that differ in their second number, so that a new document's type can be told apart
// from that of the document it was made from.
constexpr TipoFileApp kTipoSimile(400, 100, TipoFileApp::VERSIONE_CORRENTE);
constexpr TipoFileApp kTipoAltro(400, 120, TipoFileApp::VERSIONE_CORRENTE);
constexpr int kIdTabellaApp = 101;
constexpr int kCampoTesto = 4096;

// One table of its own, with one text column; logs the settings copy.
class AppSimile : public KorAction
{
public:
    using KorAction::KorAction;

    bool CreaTabelle(const ParametriNuovaCartella &) override
    {
        auto *tabella = new KDTabDati(GetCartella(), kIdTabellaApp);
        tabella->SetSalvaDati(true);
        tabella->SetNomeXml(QStringLiteral("Rows"));
        tabella->SetNome(QStringLiteral("Rows"));
        tabella->AggiungiCampo(
            TipoColonna(QStringLiteral("Text"), kCampoTesto, TipoDefCampo(TipoDefCampo::TESTO)));
        return GetCartella()->AggiungiDataUnit(tabella);
    }
    // Replaces the copy of the settings by a note of the source document, which lets the test
    // check that the hook was called with the right one.
    void CopiaImpostazioniDa(KorCartella *altra, int) override { copiataDa = altra; }

    KorCartella *copiataDa = nullptr;
};

class KorActionSimile : public ::testing::Test
{
protected:
    KorActionSimile()
    {
        ToolMgr::SetCartMgr(&mgr);
        for (const TipoFileApp &tipo : {kTipoSimile, kTipoAltro}) {
            // Only types whose registration succeeded are remembered, so the destructor removes no
            // factory that this fixture did not add.
            if (FabbricaApplicazioni::Registra({tipo},
                                               [](KorCartella *c, const ParametriNuovaCartella &p) {
                                                   return new AppSimile(c, &p);
                                               }))
                registrati << tipo;
        }
        qui = mgr.CreaNuovaCartellaDialogo(ParametriNuovaCartella(kTipoSimile), false);
    }
    ~KorActionSimile() override
    {
        // The handler is static and may hold a reference to a local variable of the finished test,
        // so it must not stay installed.
        KorCartMgr::SetDialogoNuovaCartella({});
        ToolMgr::SetCartMgr(nullptr);
        for (const TipoFileApp &tipo : qAsConst(registrati))
            FabbricaApplicazioni::Rimuovi(tipo);
    }

    KorCartMgr mgr;
    QList<TipoFileApp> registrati;
    KorCartella *qui = nullptr;
};

TEST_F(KorActionSimile, NewDocumentTakesTheStructureAndTheGivenFileType)
{
    ASSERT_NE(qui, nullptr);
    // The heading, the table name and the row are all changed from what CreaTabelle sets up.
    // Whatever turns up in the new document must therefore have been copied: the first two should,
    // the row's text should not.
    qui->GetParametri().Intestazione1 = QStringLiteral("Company");
    KDTabDati *righe = qui->GetDataUnit(kIdTabellaApp);
    righe->SetNome(QStringLiteral("Entries"));
    TipoRiga riga;
    riga.CampoDatiSetString(kCampoTesto, QStringLiteral("data"));
    righe->GetRigaList(1).AppendRiga(riga, true);
    int dialoghi = 0;
    KorCartMgr::SetDialogoNuovaCartella([&dialoghi](ParametriNuovaCartella &) {
        ++dialoghi;
        return true;
    });

    KorCartella *nuova =
        qui->GetApplicazione()->CreaNuovaCartellaSimile(ParametriNuovaCartella(kTipoAltro));

    ASSERT_NE(nuova, nullptr);
    EXPECT_EQ(dialoghi, 1);
    EXPECT_TRUE(mgr.EsisteCartella(nuova));
    EXPECT_EQ(nuova->GetParametri().GetTipoFile(), kTipoAltro);
    EXPECT_EQ(nuova->GetParametri().Intestazione1, QStringLiteral("Company"));
    // The cast holds because the fixture's factory builds an AppSimile for both file types.
    EXPECT_EQ(static_cast<AppSimile *>(nuova->GetApplicazione())->copiataDa, qui);
    KDTabDati *copia = nuova->GetDataUnit(kIdTabellaApp);
    ASSERT_NE(copia, nullptr);
    EXPECT_EQ(copia->GetNome(), QStringLiteral("Entries"));
    // The new table may contain blank rows, so the test looks for the copied text and does not
    // demand a row count of zero.
    for (int i = 0; i < copia->GetNumeroRighe(); ++i)
        EXPECT_NE(copia->GetRighe().At(i).CampoDatiGetString(kCampoTesto), QStringLiteral("data"));
}

TEST_F(KorActionSimile, RefusedDialogGivesNoDocument)
{
    ASSERT_NE(qui, nullptr);
    const int documenti = mgr.GetNumeroCartelle();
    KorCartMgr::SetDialogoNuovaCartella([](ParametriNuovaCartella &) { return false; });
    EXPECT_EQ(qui->GetApplicazione()->CreaNuovaCartellaSimile(ParametriNuovaCartella(kTipoAltro)),
              nullptr);
    // Compares with the count taken before the call, so a document that was created and then
    // abandoned in the manager would be noticed.
    EXPECT_EQ(mgr.GetNumeroCartelle(), documenti);
}

} // namespace

#include "koraction_test.moc"
