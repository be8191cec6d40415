// The statement report of a double-entry file of 2024 saved with the file
// writer, with accounting report files saved beside it: the rows each kind
// keeps, the messages of the cases that fail, and the document unchanged.
#include "korapp/doppiaba/accountingreportdoppia.h"

#include "base/document/fabbricaapplicazioni.h"
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/report/contprosp1.h"
#include "korapp/contbase/report/prospettoparam.h"
#include "korapp/doppiaba/contdoppia.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

using journaltest::AmbienteFile;
using journaltest::Campi;

// Column ids hold within one table only: 1010 is the group in the account and report rows, while
// the movement rows below use the same 1010 for 20240110.
constexpr int kSezione = 4;
constexpr int kGruppo = 1010;
constexpr int kConto = 1011;
constexpr int kDescrizione = 1012;
constexpr int kClasse = 1013;
constexpr int kGr = 1014;

// Each row as its account, else its group as "G:id", else its section as
// "S:code", else "-" for an empty row.
QStringList Chiavi(const KDTabDati *tabella)
{
    QStringList chiavi;
    const RigaList &righe = tabella->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &r = righe.At(i);
        // The account is tried first, so a row that fills several of these columns gives a single
        // key. A row with just a description also comes out as "-".
        if (!r.CampoDatiGetRef(kConto).isEmpty())
            chiavi.append(r.CampoDatiGetString(kConto));
        else if (!r.CampoDatiGetRef(kGruppo).isEmpty())
            chiavi.append(QStringLiteral("G:") + r.CampoDatiGetString(kGruppo));
        else if (!r.CampoDatiGetRef(kSezione).isEmpty())
            chiavi.append(QStringLiteral("S:") + r.CampoDatiGetString(kSezione));
        else
            chiavi.append(QStringLiteral("-"));
    }
    return chiavi;
}

// A file that cannot be opened reads as an empty array, just like an empty file. Two failed reads
// would compare equal, which is why the suite set-up requires the first snapshot to be non-empty.
QByteArray Leggi(const QString &percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Ambiente
{
    Ambiente()
        : prosp(ContProsp1::Registra())
    {}
    // The body runs before the members are destroyed, so the report kind is withdrawn while
    // applicazioni and amb still stand. Nothing is removed when the registration failed.
    ~Ambiente()
    {
        if (prosp)
            FabbricaApplicazioni::Rimuovi(ContProsp1::TIPOFILE);
    }
    contdoppiatest::ApplicazioniRegistrate applicazioni;
    AmbienteFile amb;
    bool prosp = false;
};

// A report file of rows saved under the name in the test folder.
void SalvaProspetto(AmbienteFile &amb, const QString &nome, const std::vector<Campi> &righe)
{
    ParametriNuovaCartella parametri(ContProsp1::TIPOFILE);
    parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
    KorCartella *documento = amb.mgr.CreaNuovaCartellaDialogo(parametri, false);
    // A failed ASSERT only returns from this helper, so the callers wrap it in
    // ASSERT_NO_FATAL_FAILURE; otherwise the set-up would carry on without the report file.
    ASSERT_NE(documento, nullptr);
    journaltest::ImpostaRighe(documento, ContProsp1::ID_TAB_PROSPETTO, righe);
    ASSERT_TRUE(amb.Salva(documento, nome));
    amb.mgr.RilasciaCartella(documento, false);
}

// The static members are one copy shared with the parameterised fixtures derived from this class.
// GoogleTest runs the suite set-up and tear-down around each of those suites, so each rebuilds the
// files and leaves the pointers null for the next.
class ReportDoppia : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ambiente = new Ambiente;
        AmbienteFile &amb = ambiente->amb;
        ASSERT_TRUE(ambiente->prosp);
        KorCartella *nuovo = amb.Nuovo();
        ASSERT_NE(nuovo, nullptr);
        // Account rows name their total through kGr and the group row follows them: 1000, 1020 and
        // 1090 lead to LQ. Class 12 of 1500 matches no Totals row in the by-class report.
        journaltest::ImpostaRighe(
            nuovo,
            ContBase::ID_TAB_CONTI,
            {
                {{kSezione, "*"}, {kDescrizione, "ASSETS"}},
                {{kConto, "1000"}, {kGr, "LQ"}, {kClasse, "1"}, {1024, "500.00"}},
                {{kConto, "1020"}, {kGr, "LQ"}, {kClasse, "1"}},
                {{kConto, "1090"}, {kGr, "LQ"}, {kClasse, "1"}},
                {{kGruppo, "LQ"}, {kDescrizione, "Liquidity"}},
                {},
                {{kConto, "2000"}, {kGr, "L"}, {kClasse, "2"}, {1024, "-500.00"}},
                {{kGruppo, "L"}, {kDescrizione, "Liabilities"}},
                {{kConto, "3000"}, {kGr, "R"}, {kClasse, "4"}},
                {{kConto, "4000"}, {kGr, "R"}, {kClasse, "3"}},
                {{kConto, "1500"}, {kClasse, "12"}, {1024, "100.00"}},
                {{kGruppo, "R"}, {kDescrizione, "Result"}},
            });
        // Account 1020 stands once on each side for 200.00, so it moves but ends at 200 - 200 = 0.
        // 3000 and 4000 keep 200.00 each, with opposite signs.
        journaltest::ImpostaRighe(
            nuovo,
            ContBase::ID_TAB_MOVIMENTI,
            {
                {{1010, "20240110"}, {1350, "1020"}, {1351, "3000"}, {1352, "200.00"}},
                {{1010, "20240120"}, {1350, "4000"}, {1351, "1020"}, {1352, "200.00"}},
            });
        nuovo->GetApplicazione()->Ricalcola();
        ASSERT_TRUE(amb.Salva(nuovo, QStringLiteral("doppia.ac2")));
        ASSERT_TRUE(amb.Salva(nuovo, QStringLiteral("altra.ac2")));
        amb.mgr.RilasciaCartella(nuovo, false);

        // There is no row for group L, so account 2000 with its 500.00 finds no place in this
        // report; LQ and R both lead to TOT.
        ASSERT_NO_FATAL_FAILURE(
            SalvaProspetto(amb,
                           QStringLiteral("gruppi.ac2"),
                           {{{kSezione, "*"}, {kDescrizione, "Report"}},
                            {{kGruppo, "LQ"}, {kDescrizione, "Liquid"}, {kGr, "TOT"}},
                            {{kGruppo, "R"}, {kDescrizione, "Result"}, {kGr, "TOT"}},
                            {{kGruppo, "TOT"}}}));
        ASSERT_NO_FATAL_FAILURE(
            SalvaProspetto(amb,
                           QStringLiteral("conti.ac2"),
                           {{{kConto, "1000"}, {kDescrizione, "Cash in layout"}, {kGr, "X"}},
                            {{kConto, "7777"}, {kGr, "X"}},
                            {{kGruppo, "X"}}}));
        // The target is a valid report file, so a refusal of this name can only come from its
        // being a link.
        ASSERT_TRUE(QFile::link(amb.Percorso(QStringLiteral("gruppi.ac2")),
                                amb.Percorso(QStringLiteral("collegamento.ac2"))));

        documento = amb.Apri(QStringLiteral("doppia.ac2"));
        ASSERT_NE(documento, nullptr);
        app = AmbienteFile::App(documento);
        ASSERT_NE(app, nullptr);
        // Saved under the name it keeps from now on: every later save of an
        // unchanged document gives the same bytes.
        ASSERT_TRUE(amb.Salva(documento, QStringLiteral("stato.ac2")));
        prima = Leggi(amb.Percorso(QStringLiteral("stato.ac2")));
        ASSERT_FALSE(prima.isEmpty());
    }
    static void TearDownTestSuite()
    {
        // Tear-down also runs when set-up stopped at a failed assertion, so documento may still be
        // null. It is given back before ambiente goes, because the manager that holds it lives
        // there.
        if (documento)
            ambiente->amb.mgr.RilasciaCartella(documento, false);
        documento = nullptr;
        app = nullptr;
        delete ambiente;
        ambiente = nullptr;
    }
    // The message manager is shared by the whole suite; without this, Messaggi would also return
    // what earlier tests left.
    void SetUp() override { ambiente->amb.msgMgr.ClearList(); }
    void TearDown() override
    {
        // No kind, not even a failing one, changes what the document saves.
        ASSERT_TRUE(ambiente->amb.Salva(documento, QStringLiteral("stato.ac2")));
        EXPECT_EQ(Leggi(ambiente->amb.Percorso(QStringLiteral("stato.ac2"))), prima);
        // The accounts table must still be the one the application uses, and the document must
        // hold one accounts and one totals table. A working copy left behind by a report would
        // raise the count to 3.
        EXPECT_EQ(documento->GetDataUnit(ContBase::ID_TAB_CONTI), app->GetTabellaConti(100));
        int conti = 0;
        for (KDTabDati *t : documento->GetListaDataUnit(false, true))
            conti += t->GetId() == ContBase::ID_TAB_CONTI || t->GetId() == ContBase::ID_TAB_TOTALI;
        EXPECT_EQ(conti, 2);
    }

    static QStringList Messaggi()
    {
        // Each message becomes "text|extra", for example "Account not found|7777", so one list
        // comparison checks wording, detail, order and number.
        QStringList testi;
        for (const qulonglong id : ambiente->amb.msgMgr.GetListaMessaggi()) {
            const MsgItem msg = ambiente->amb.msgMgr.GetMessaggio(id);
            testi.append(msg.testo + QLatin1Char('|') + msg.testoExtra);
        }
        return testi;
    }

    static inline Ambiente *ambiente = nullptr;
    static inline KorCartella *documento = nullptr;
    static inline ContDoppia *app = nullptr;
    static inline QByteArray prima;
};

struct CasoNormale
{
    const char *nome;
    bool saldoZero;
    bool conMovimento;
    bool soloTotali;
    bool escludiGruppi;
    const char *attese;
};

class ReportDoppiaNormale : public ReportDoppia, public ::testing::WithParamInterface<CasoNormale>
{};

// With the defaults 1020 and 1090 go because their balance is 0. conMovimento brings back 1020
// alone, saldoZero brings back both and so gives all 12 source rows, and soloTotali drops the
// accounts but keeps the section and the empty row. escludiGruppi changes nothing here, as LQ, L
// and R each keep an account.
TEST_P(ReportDoppiaNormale, KeepsTheRowsOfTheOptions)
{
    const CasoNormale &c = GetParam();
    ProspettoParam parametri;
    parametri.tipoProspetto = ProspettoParam::ProspettoNormale;
    parametri.ncdGRConti = kGr;
    parametri.opzioneSaldoZero = c.saldoZero;
    parametri.opzioneConMovimento = c.conMovimento;
    parametri.opzioneSoloTotali = c.soloTotali;
    parametri.opzioneEscludiGruppiSenzaConti = c.escludiGruppi;
    AccountingReportDoppia report(app, parametri);
    ASSERT_TRUE(report.Calcola());
    EXPECT_EQ(Chiavi(report.GetTabella()).join(QLatin1Char(' ')), QLatin1String(c.attese));
}

// 1020 has movements that cancel, 1090 nothing; 1500 has no group.
constexpr CasoNormale kCasiNormali[] = {
    {"Defaults", false, false, false, false, "S:* 1000 G:LQ - 2000 G:L 3000 4000 1500 G:R"},
    {"WithMovements",
     false,
     true,
     false,
     false,
     "S:* 1000 1020 G:LQ - 2000 G:L 3000 4000 1500 G:R"},
    {"ZeroBalances",
     true,
     false,
     false,
     false,
     "S:* 1000 1020 1090 G:LQ - 2000 G:L 3000 4000 1500 G:R"},
    {"TotalsOnly", false, false, true, false, "S:* G:LQ - G:L G:R"},
    {"GroupsOnlyWithAccounts",
     false,
     false,
     false,
     true,
     "S:* 1000 G:LQ - 2000 G:L 3000 4000 1500 G:R"},
};
INSTANTIATE_TEST_SUITE_P(Opzioni,
                         ReportDoppiaNormale,
                         ::testing::ValuesIn(kCasiNormali),
                         korvel::NomiCasi(&CasoNormale::nome));

TEST_F(ReportDoppia, RowTestsOnAnAccountWhoseMovementsCancel)
{
    ProspettoParam parametri;
    // Without this option the row of 1020 would be dropped and indexOf would give -1.
    parametri.opzioneSaldoZero = true;
    AccountingReportDoppia report(app, parametri);
    ASSERT_TRUE(report.Calcola());
    const KDTabDati *tabella = report.GetTabella();
    const int banca = Chiavi(tabella).indexOf(QStringLiteral("1020"));
    const int cassa = Chiavi(tabella).indexOf(QStringLiteral("1000"));
    ASSERT_GE(banca, 0);
    // 1020 has no amount of its own and 200 - 200 leaves balance 0, so only the test that counts
    // movements accepts it. 1000 never moves and passes through its 500.00.
    EXPECT_FALSE(report.HaAperturaOSaldo(tabella, banca));
    EXPECT_TRUE(report.HaMovimentiOSaldo(tabella, banca));
    EXPECT_TRUE(report.HaAperturaOSaldo(tabella, cassa));
    // The row count is one past the last valid index; that row and a null table must give false,
    // not a read out of range.
    EXPECT_FALSE(report.HaAperturaOSaldo(tabella, tabella->GetNumeroRighe()));
    EXPECT_FALSE(report.HaMovimentiOSaldo(nullptr, 0));
}

// Empty rows before the first non-empty row stay; one between two rows that
// go leaves with them.
TEST_F(ReportDoppia, LeadingEmptyRowsStay)
{
    AccountingReportDoppia report(app, ProspettoParam());
    ASSERT_TRUE(report.Calcola());
    KDTabDati *conti = report.GetTabella();
    RigaList righe;
    righe.idLista = RigaList::IdListaBase;
    // 9999 and 9998 have no amounts, so the default options drop them. Of the three empty rows the
    // first two precede every filled row and stay, while the third, between the two accounts,
    // goes.
    for (const Campi &campi :
         {Campi{}, Campi{}, Campi{{kConto, "9999"}}, Campi{}, Campi{{kConto, "9998"}}})
        righe.AppendRiga(journaltest::Riga(campi), true);
    conti->SetRighe(righe);
    report.SelezionaRighe(conti);
    EXPECT_EQ(Chiavi(conti), QStringList({"-", "-"}));
}

// The class decides the place, not the order in the accounts table: 4000 of class 3 comes before
// 3000 of class 4. 1500 has class 12, for which the result has no row, so it is left out and
// reported even with opzioneSegnalaMancaRagr off.
TEST_F(ReportDoppia, ByClassPlacesTheAccountsUnderTheTotals)
{
    ProspettoParam parametri;
    parametri.tipoProspetto = ProspettoParam::ProspettoPerClasse;
    parametri.opzioneSegnalaMancaRagr = false;
    AccountingReportDoppia report(app, parametri);
    ASSERT_TRUE(report.Calcola());
    EXPECT_EQ(Chiavi(report.GetTabella()).join(QLatin1Char(' ')),
              QStringLiteral("1000 G:1 2000 G:2 G:01 4000 G:3 3000 G:4 G:02 G:00 G:5 G:6 G:7 "
                             "G:8 G:9"));
    // The run always reports the accounts of a class without a Totals row.
    EXPECT_EQ(Messaggi(), QStringList{QStringLiteral("Account without grouping|1500")});
    // The caller's record is untouched.
    EXPECT_FALSE(parametri.opzioneSegnalaMancaRagr);
}

// 1000 goes under LQ, 3000 and 4000 under R. 2000 carries L, which the file lacks, so it is
// reported; 1500 has an empty Gr and is neither placed nor reported.
TEST_F(ReportDoppia, ReportFileOfGroupsTakesTheAccountsByTheirGr)
{
    ProspettoParam parametri;
    parametri.tipoProspetto = ProspettoParam::ProspettoDaFile;
    parametri.ncdGRConti = kGr;
    parametri.csFileProsp = QStringLiteral("gruppi.ac2");
    AccountingReportDoppia report(app, parametri);
    EXPECT_FALSE(report.FileProspettoConConti());
    ASSERT_TRUE(report.Calcola());
    EXPECT_EQ(Chiavi(report.GetTabella()).join(QLatin1Char(' ')),
              QStringLiteral("S:* 1000 G:LQ 3000 4000 G:R G:TOT"));
    EXPECT_EQ(Messaggi(), QStringList{QStringLiteral("Account without grouping|2000")});
}

// The account rows of the file keep their own description and order. 7777 leaves no row, only a
// message, so three file rows give two in the result.
TEST_F(ReportDoppia, ReportFileOfAccountsTakesTheirAmounts)
{
    ProspettoParam parametri;
    parametri.tipoProspetto = ProspettoParam::ProspettoDaFile;
    parametri.csFileProsp = QStringLiteral("conti.ac2");
    AccountingReportDoppia report(app, parametri);
    EXPECT_TRUE(report.FileProspettoConConti());
    ASSERT_TRUE(report.Calcola());
    const KDTabDati *tabella = report.GetTabella();
    EXPECT_EQ(Chiavi(tabella).join(QLatin1Char(' ')), QStringLiteral("1000 G:X"));
    EXPECT_EQ(tabella->GetRighe().At(0).CampoDatiGetString(kDescrizione),
              QStringLiteral("Cash in layout"));
    EXPECT_EQ(Messaggi(), QStringList{QStringLiteral("Account not found|7777")});
}

struct CasoFile
{
    const char *nome;
    const char *file;
    const char *messaggio;
};

class ReportDoppiaFileRifiutato : public ReportDoppia,
                                  public ::testing::WithParamInterface<CasoFile>
{};

TEST_P(ReportDoppiaFileRifiutato, FailsWithItsMessage)
{
    const CasoFile &c = GetParam();
    ProspettoParam parametri;
    parametri.tipoProspetto = ProspettoParam::ProspettoDaFile;
    parametri.csFileProsp = QString::fromUtf8(c.file);
    AccountingReportDoppia report(app, parametri);
    // Asking whether the file has accounts must stay silent when the file is refused; only Calcola
    // reports, and exactly once.
    EXPECT_FALSE(report.FileProspettoConConti());
    EXPECT_TRUE(Messaggi().isEmpty());
    EXPECT_FALSE(report.Calcola());
    EXPECT_EQ(
        Messaggi(),
        QStringList{QString::fromUtf8(c.messaggio) + QLatin1Char('|') + QString::fromUtf8(c.file)});
    // The report file is given back: the manager holds only the document.
    EXPECT_EQ(ambiente->amb.mgr.GetNumeroCartelle(), 1);
}

// altra.ac2 and stato.ac2 hold the same kind of document, yet their messages differ: stato.ac2 is
// the name the open document was last saved under, so it counts as the document itself.
constexpr CasoFile kCasiFile[] = {
    {"Missing", "mancante.ac2", "Accounting report not found"},
    {"OtherKind", "altra.ac2", "This is not an accounting report file"},
    {"Link", "collegamento.ac2", "Accounting report not found"},
    {"TheDocumentItself", "stato.ac2", "Accounting report not found"},
    {"OutsideTheFolder", "../gruppi.ac2", "Accounting report not found"},
    {"NoDocumentExtension", "gruppi.txt", "Accounting report not found"},
};
INSTANTIATE_TEST_SUITE_P(File,
                         ReportDoppiaFileRifiutato,
                         ::testing::ValuesIn(kCasiFile),
                         korvel::NomiCasi(&CasoFile::nome));

TEST_F(ReportDoppia, OtherKindsAndTablesFail)
{
    for (int tipo : {3, -1}) {
        ProspettoParam parametri;
        parametri.tipoProspetto = tipo;
        AccountingReportDoppia report(app, parametri);
        EXPECT_FALSE(report.Calcola()) << tipo;
    }
    ProspettoParam categorie;
    // Default parameters compute in LeadingEmptyRowsStay, so the table asked for is what makes
    // this run fail.
    categorie.tabIdVisibile = ContBase::ID_TAB_CATEGORIE;
    AccountingReportDoppia report(app, categorie);
    EXPECT_FALSE(report.Calcola());
}

} // namespace
