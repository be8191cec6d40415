// Another saved double-entry file merged into the open one: transactions and
// recurring transactions appended, opening balances replaced, account
// numbers and cost centres converted through a column of matches, the lock
// data left behind, refusals, undo and the saved file.
#include "korapp/doppiaba/import/contaimportatuttoconverti.h"

#include "base/document/korcartella.h"
#include "base/document/storiaundo.h"
#include "base/table/korpairmodel.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/import/idialoghiconta.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/stradeprecedenti.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/qstringprinter.h"

#include <QDomDocument>
#include <QFile>
#include <QScopeGuard>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

using journaltest::AmbienteFile;
using journaltest::Campi;

namespace {

namespace M = CampiMov;
namespace MD = CampiMovDoppia;
using T = ContaImportaTuttoConverti;

// Field number of the text column that the tests add to the accounts table. The same number is
// used to fill the column and to read it.
constexpr int kMatch = 4100;

// Answers the merge dialog without a user. It is the global dialog handler from construction to
// destruction and leaves none registered afterwards, so instances must not overlap.
class DialoghiUnisci : public DialoghiContaNulli
{
public:
    DialoghiUnisci() { IDialoghiConta::Set(this); }
    ~DialoghiUnisci() override { IDialoghiConta::Set(nullptr); }
    bool DlgImportaTuttoConverti(ContBase *,
                                 Param_ImportaTutto &p,
                                 const QString &,
                                 const QString &,
                                 const KorPairModel *colonne[4],
                                 QWidget *) override
    {
        ++domande;
        // Element 2 holds the column names of the destination's accounts: the merge test looks
        // there for Match, which it added to the destination alone. The list is cleared so that it
        // describes the latest dialog.
        colonneDestinazione.clear();
        for (int i = 0; i < colonne[2]->rowCount(); ++i)
            colonneDestinazione.append(colonne[2]->korGetKey(i));
        // Without an answer the parameters stay as the import offers them.
        if (risposta)
            risposta(p);
        return accetta;
    }
    std::function<void(Param_ImportaTutto &)> risposta;
    bool accetta = true;
    int domande = 0;
    QStringList colonneDestinazione;
};

QByteArray Leggi(const QString &percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// List 1 is read by default; the tests pass 2 for the recurring transactions. Empty rows are left
// out, so the expected lists do not depend on blank lines in the table.
QStringList Righe(KDTabDati *tabella, std::initializer_list<int> campi, int idLista = 1)
{
    QStringList testi;
    const RigaList &righe = tabella->GetRigaList(idLista);
    for (int i = 0; i < righe.Count(); ++i) {
        if (righe.At(i).IsVuota())
            continue;
        QStringList valori;
        for (int ncd : campi)
            valori.append(righe.At(i).CampoDatiGetString(ncd));
        testi.append(valori.join(QLatin1Char('|')));
    }
    return testi;
}

// The messages as "text|extra text".
QStringList MessaggiConExtra(const MsgMgr &msgMgr)
{
    QStringList testi;
    for (qulonglong id : msgMgr.GetListaMessaggi()) {
        const MsgItem messaggio = msgMgr.GetMessaggio(id);
        testi.append(messaggio.testo + QLatin1Char('|') + messaggio.testoExtra);
    }
    return testi;
}

// The document gets a budget table holding the given transactions.
void ConBudget(KorCartella *documento, const std::vector<Campi> &righe)
{
    ContDoppia *app = AmbienteFile::App(documento);
    // The flag and the table come before CollegaTabelle, so that the application is linked to a
    // document that already has its budget. An existing table is kept, and release() hands a new
    // one over to the document.
    app->datiBaseConta.conTabBudget = true;
    if (!documento->GetDataUnit(ContBase::ID_TAB_BUDGET))
        documento->AggiungiDataUnit(app->CreaTabBudget().release());
    app->CollegaTabelle();
    // Rows already in the table go, so that it holds exactly the given ones.
    documento->GetDataUnit(ContBase::ID_TAB_BUDGET)->GetRigaList(RigaList::IdListaBase).ClearRighe();
    for (const Campi &c : righe)
        AmbienteFile::Aggiungi(documento, ContBase::ID_TAB_BUDGET, c);
}

// Sets fields on an account that must already exist. If it is missing, the test is marked as
// failed but goes on, and nothing is changed.
void ImpostaConto(KorCartella *documento, const char *conto, const Campi &campi)
{
    KDTabDati *conti = documento->GetDataUnit(ContBase::ID_TAB_CONTI);
    int riga = -1;
    if (!conti->TrovaRiga(CampiConti::Account, QString::fromLatin1(conto), riga) || riga < 0) {
        ADD_FAILURE() << "no account " << conto;
        return;
    }
    for (const auto &c : campi)
        conti->CampoDatiSet(riga, c.first, QString::fromLatin1(c.second));
}

// Collects the information messages, so that a test can tell a refusal shown to the user from a
// silent one. It works only while set through ToolMgr::SetDialoghi.
class DialoghiInformazioni : public journaltest::DialoghiPassword
{
public:
    void informationMsg(const TextMsgBase &testo) override
    {
        informazioni.append(testo.GetTextProgramma());
    }
    QStringList informazioni;
};

// The column has to exist before rows with a match text are added, so this is called ahead of
// filling the accounts.
KDTabDati *ConColonnaCorrispondenze(KorCartella *documento)
{
    KDTabDati *conti = documento->GetDataUnit(ContBase::ID_TAB_CONTI);
    conti->AggiungiCampo(TipoColonna(QStringLiteral("Match"), kMatch,
                                     TipoDefCampo(TipoDefCampo::TESTO)));
    return conti;
}

// With type 1 the match text stands in the destination and lists source accounts; with type 2 it
// stands in the source and names the destination account. The map goes from source to destination
// in both cases.
struct CasoCorrispondenze
{
    const char *nome;
    int tipo;
    std::vector<std::pair<const char *, const char *>> conti; // Account, match text
    QStringList attese;                                       // key>value
};

TEST(ImportaTuttoCorrispondenze, MatchesByTheCaseTable)
{
    AmbienteFile amb;
    KorCartella *documento = amb.Nuovo();
    ASSERT_TRUE(documento);
    KDTabDati *conti = ConColonnaCorrispondenze(documento);
    // "1000; 1010;;" is split at the semicolons, blanks are trimmed and empty parts ignored, which
    // leaves 1000 and 1010, both leading to 1020. For .A1 the part X gains the prefix and .y
    // already has it, giving .X and .Y. When two rows claim 1000, the second replaces the first,
    // so 1000 leads to 1030.
    const std::vector<CasoCorrispondenze> casi = {
        {"destination: every part of the text names this account",
         1, {{"1020", "1000; 1010;;"}}, {"1000>1020", "1010>1020"}},
        {"destination: a cost centre's prefix goes in front, the parts upper case",
         1, {{".A1", "X;.y"}}, {".X>.A1", ".Y>.A1"}},
        {"destination: a segment's parts under its colon",
         1, {{":S9", "S1"}}, {":S1>:S9"}},
        {"destination: a later row wins", 1, {{"1020", "1000"}, {"1030", "1000"}}, {"1000>1030"}},
        {"source: this account to the text", 2, {{"1000", " 1020 "}, {".X", "a1"}}, {".X>.A1", "1000>1020"}},
        {"another type builds nothing", 0, {{"1020", "1000"}}, {}},
    };
    for (const CasoCorrispondenze &caso : casi) {
        SCOPED_TRACE(caso.nome);
        // The cases share one document, so the accounts of the previous case are removed first.
        conti->RigheCancella(0, 0);
        for (const auto &c : caso.conti)
            AmbienteFile::Aggiungi(documento, ContBase::ID_TAB_CONTI,
                                   {{CampiConti::Account, c.first}, {kMatch, c.second}});
        // A new map for each case, since CreaCorrispondenze receives it to fill and earlier pairs
        // would otherwise show up in the result.
        QMap<QString, QString> mappa;
        T::CreaCorrispondenze(conti, kMatch, caso.tipo, mappa);
        QStringList trovate;
        // QMap iterates in key order, so the expected pairs are sorted by key and not by row: ".X"
        // comes before "1000".
        for (auto it = mappa.cbegin(); it != mappa.cend(); ++it)
            trovate.append(it.key() + QLatin1Char('>') + it.value());
        EXPECT_EQ(trovate, caso.attese);
    }
    amb.mgr.RilasciaCartella(documento, false);
}

TEST(ImportaTuttoCorrispondenze, AccountsAndCostCentresConverted)
{
    // Plain keys are accounts, while cost centres and segments carry their prefix in both key and
    // value.
    const QMap<QString, QString> mappa{
        {"1000", "1020"}, {".X", ".A1"}, {":S1", ":S9"}, {",K", ",B2"}};
    struct Caso
    {
        const char *testo;
        bool centro;
        QChar prefisso;
        const char *atteso;
    };
    // In "1000:S1" the account and the segment are looked up apart, giving 1020 and :S9, joined as
    // "1020:S9"; in "2000:S1" the unknown account stays and the segment still changes. A cost
    // centre is written without its prefix: X with '.' is looked up as .X, found as .A1 and
    // returned as A1. Brackets and a leading minus are kept, and a text without a match comes back
    // unchanged.
    const std::vector<Caso> casi = {
        {"1000", false, {}, "1020"},
        {"[1000]", false, {}, "[1020]"},
        {"1000:S1", false, {}, "1020:S9"},
        {"2000:S1", false, {}, "2000:S9"},
        {"3000", false, {}, "3000"},
        {"", false, {}, ""},
        {"X", true, '.', "A1"},
        {"-X", true, '.', "-A1"},
        {"[X]", true, '.', "[A1]"},
        {"K", true, ',', "B2"},
        {"Y", true, '.', "Y"},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.testo);
        const QString testo = QString::fromLatin1(caso.testo);
        // The prefix matters for cost centres alone; accounts are converted with the colon as
        // segment separator.
        EXPECT_EQ(caso.centro ? T::ConvertiCentro(testo, caso.prefisso, mappa)
                              : T::ConvertiConto(testo, QLatin1Char(':'), mappa),
                  QString::fromLatin1(caso.atteso));
    }
}

// A test saves a source file with Sorgente, opens the target with Destinazione and runs the merge
// on the target's application. Both helpers accept a function that alters the document just before
// it is recalculated and saved. The bytes in originale are the state that undo and refusals must
// give back.
class ImportaTuttoTest : public ::testing::Test
{
protected:
    using Ritocco = std::function<void(KorCartella *)>;
    // Returns the path of a closed, saved file. The file name is the same for each call, so a test
    // that needs two sources has to rename the first before making the second.
    QString Sorgente(const TipoFileApp &tipo = contbasetest::T(100, 100),
                     const Ritocco &ritocco = nullptr)
    {
        KorCartella *altro = amb.Nuovo(tipo);
        EXPECT_TRUE(altro);
        if (!altro)
            return QString();
        KDTabDati *conti = altro->GetDataUnit(ContBase::ID_TAB_CONTI);
        conti->RigheCancella(0, 0);
        // The openings balance: 100.00 + 50.00 - 150.00 = 0.
        for (const Campi &c : std::vector<Campi>{
                 {{CampiConti::Account, "1000"}, {CampiConti::BClass, "1"}, {CampiConti::Opening, "100.00"}},
                 {{CampiConti::Account, "1010"}, {CampiConti::BClass, "1"}, {CampiConti::Opening, "50.00"}},
                 {{CampiConti::Account, "2000"}, {CampiConti::BClass, "2"}, {CampiConti::Opening, "-150.00"}},
                 {{CampiConti::Account, "3000"}, {CampiConti::BClass, "4"}}})
            AmbienteFile::Aggiungi(altro, ContBase::ID_TAB_CONTI, c);
        KDTabDati *movimenti = altro->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
        movimenti->RigheCancella(0, 0);
        AmbienteFile::Aggiungi(altro, ContBase::ID_TAB_MOVIMENTI,
                               {{M::Date, "20240110"}, {MD::AccountDebit, "1000"}, {MD::AccountCredit, "3000"}, {MD::Amount, "30.00"}});
        // A locked row: the tests expect it to arrive with its lock fields empty and its
        // protection gone.
        const int protetta = AmbienteFile::Aggiungi(
            altro, ContBase::ID_TAB_MOVIMENTI,
            {{M::Date, "20240111"}, {MD::AccountDebit, "1010"}, {MD::AccountCredit, "3000"}, {MD::Amount, "20.00"},
             {M::LockNumber, "1"}, {M::LockAmount, "20.00"}, {M::LockLine, "ABCDEFGH"}});
        // Protection is a property of the row and not a field, so it is set on the row in the
        // list.
        movimenti->GetRigaList(RigaList::IdListaBase).At(protetta).protezione = 1;
        TipoRiga ricorrente = journaltest::Riga(
            {{M::Date, "20240201"}, {MD::AccountDebit, "1000"}, {MD::AccountCredit, "3000"}, {MD::Amount, "5.00"}});
        // List 2 holds the recurring transactions.
        movimenti->GetRigaList(2).AppendRiga(ricorrente, true);
        // Runs before the recalculation, so that what it changes is also recalculated and ends up
        // in the file.
        if (ritocco)
            ritocco(altro);
        AmbienteFile::App(altro)->Ricalcola();
        EXPECT_TRUE(amb.Salva(altro, QStringLiteral("sorgente.ac2")));
        amb.mgr.RilasciaCartella(altro, false);
        return amb.Percorso(QStringLiteral("sorgente.ac2"));
    }
    // The match text "1000;1010" on account 1020 sends two source accounts to one; 2000 and 3000
    // have the same number in both files. Openings of 7.00 and -7.00 differ from the source's, so
    // a replaced amount can be told from a kept one.
    void Destinazione(bool ricorrentiPropri = true,
                      const TipoFileApp &tipo = contbasetest::T(100, 100),
                      const Ritocco &ritocco = nullptr)
    {
        documento = amb.Nuovo(tipo);
        ASSERT_TRUE(documento);
        KDTabDati *conti = ConColonnaCorrispondenze(documento);
        conti->RigheCancella(0, 0);
        for (const Campi &c : std::vector<Campi>{
                 {{CampiConti::Account, "1020"}, {CampiConti::BClass, "1"}, {CampiConti::Opening, "7.00"}, {kMatch, "1000;1010"}},
                 {{CampiConti::Account, "2000"}, {CampiConti::BClass, "2"}, {CampiConti::Opening, "-7.00"}},
                 {{CampiConti::Account, "3000"}, {CampiConti::BClass, "4"}}})
            AmbienteFile::Aggiungi(documento, ContBase::ID_TAB_CONTI, c);
        // Without this row the target has no list 2 at all, which the test on undoing a newly
        // brought list needs.
        if (ricorrentiPropri)
            Tab(ContBase::ID_TAB_MOVIMENTI)
                ->GetRigaList(2)
                .AppendRiga(journaltest::Riga({{M::Date, "20240301"}, {MD::AccountDebit, "2000"}}),
                            true);
        if (ritocco)
            ritocco(documento);
        AmbienteFile::App(documento)->Ricalcola();
        // The reference is taken after the alteration and the recalculation, so later comparisons
        // include both.
        ASSERT_TRUE(amb.Salva(documento, QStringLiteral("prima.ac2")));
        originale = Leggi(amb.Percorso(QStringLiteral("prima.ac2")));
    }
    void TearDown() override
    {
        // The pointer is null when a test has already released its document, which prevents a
        // second release.
        if (documento)
            amb.mgr.RilasciaCartella(documento, false);
    }
    ContBase *App() const { return qobject_cast<ContBase *>(documento->GetApplicazione()); }
    KDTabDati *Tab(int id) const { return documento->GetDataUnit(id); }
    bool SalvaUguale(const QString &nome)
    {
        return amb.Salva(documento, nome) && Leggi(amb.Percorso(nome)) == originale;
    }
    // Undone, the document saves to its original bytes; then it goes.
    void AnnullaERilascia()
    {
        // Expectations rather than assertions, so the document is released even when undo fails
        // and the next case starts afresh.
        EXPECT_TRUE(documento->GetStoriaUndo()->Annulla());
        EXPECT_TRUE(SalvaUguale(QStringLiteral("annullato.ac2")));
        amb.mgr.RilasciaCartella(documento, false);
        documento = nullptr;
    }
    // Reads the balance as last calculated; "?" stands for an account that is not in the table.
    QString Saldo(const QString &conto)
    {
        int riga = -1;
        const RigaList &righe = Tab(ContBase::ID_TAB_CONTI)->GetRigaList(RigaList::IdListaBase);
        return righe.TrovaRiga(CampiConti::Account, conto, riga)
                   ? righe.At(riga).CampoDatiGetString(CampiConti::Balance)
                   : QStringLiteral("?");
    }

    AmbienteFile amb;
    DialoghiUnisci dialoghi;
    KorCartella *documento = nullptr;
    QByteArray originale;
};

TEST_F(ImportaTuttoTest, MergeWithMatchesInTheDestination)
{
    const QString sorgente = Sorgente();
    Destinazione();
    dialoghi.risposta = [](Param_ImportaTutto &p) {
        p.convertiConti = true;
        p.tipoConversione = 1;
        p.colonnaConversioneConti = QStringLiteral("Match");
    };
    {
        T unisci(App(), sorgente);
        ASSERT_TRUE(unisci.Esegui(true)) << amb.Messaggi().join('\n').toStdString();
    }
    EXPECT_TRUE(dialoghi.colonneDestinazione.contains(QStringLiteral("Match")));
    KDTabDati *movimenti = Tab(ContBase::ID_TAB_MOVIMENTI);
    // Both 1000 and 1010 have become 1020, and the three lock fields are empty although the second
    // source row had them filled.
    EXPECT_EQ(Righe(movimenti, {M::Date, MD::AccountDebit, MD::AccountCredit, MD::Amount, M::LockNumber,
                                M::LockAmount, M::LockLine}),
              (QStringList{"20240110|1020|3000|30.00|||", "20240111|1020|3000|20.00|||"}));
    const RigaList &righe = movimenti->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < righe.Count(); ++i)
        EXPECT_EQ(righe.At(i).protezione, 0);
    // The target's own recurring row stays in front, and the one from the source follows,
    // converted.
    EXPECT_EQ(Righe(movimenti, {M::Date, MD::AccountDebit, MD::Amount}, 2),
              (QStringList{"20240301|2000|", "20240201|1020|5.00"}));
    // Opening balances of 1000 and 1010 summed into 1020; 2000 replaced.
    EXPECT_EQ(Saldo("1020"), QStringLiteral("200.00"));
    EXPECT_EQ(Saldo("2000"), QStringLiteral("-150.00"));
    EXPECT_EQ(Saldo("3000"), QStringLiteral("-50.00"));
    // Each source account has a destination, through the match text or by the same number, so
    // there is nothing to report.
    EXPECT_TRUE(amb.Messaggi().isEmpty()) << amb.Messaggi().join('\n').toStdString();

    StoriaUndo *storia = documento->GetStoriaUndo();
    // Transactions, recurring rows and openings are all undone in one step.
    ASSERT_EQ(storia->GetNumeroUndo(), 1);
    EXPECT_EQ(storia->GetTestoUndo(), QStringLiteral("Merge files"));
    ASSERT_TRUE(amb.Salva(documento, QStringLiteral("unito.ac2")));
    KorCartella *riletto = amb.Apri(QStringLiteral("unito.ac2"));
    ASSERT_TRUE(riletto);
    ASSERT_TRUE(amb.Salva(riletto, QStringLiteral("riletto.ac2")));
    EXPECT_EQ(Leggi(amb.Percorso(QStringLiteral("riletto.ac2"))),
              Leggi(amb.Percorso(QStringLiteral("unito.ac2"))));
    amb.mgr.RilasciaCartella(riletto, false);

    // The options were stored for this source and come back next time.
    {
        // Constructing the object for the same source is enough to load the stored options;
        // neither a run nor a dialog is needed.
        T di_nuovo(App(), sorgente);
        EXPECT_TRUE(di_nuovo.parametri.convertiConti);
        EXPECT_EQ(di_nuovo.parametri.colonnaConversioneConti, QStringLiteral("Match"));
    }
    // Undo waits until the merged file has been saved and reopened, since it takes the merged rows
    // away.
    ASSERT_TRUE(storia->Annulla());
    EXPECT_TRUE(SalvaUguale(QStringLiteral("annullato.ac2")));
}

TEST_F(ImportaTuttoTest, WithoutConversionAndBaseDataAloneCopiesNoProperties)
{
    const QString sorgente = Sorgente();
    Destinazione();
    // Gives the target a start date of its own, to see that the merge leaves the file properties
    // alone.
    App()->datiBaseConta.dataInizio = QStringLiteral("20230101");
    dialoghi.risposta = [](Param_ImportaTutto &p) {
        p.convertiConti = true; // type 0: no matches
        p.tipoConversione = 0;
        p.colonnaConversioneConti = QStringLiteral("Match");
        p.rimpiazzaImportiConti = false;
        p.importaRicorrenti = false;
    };
    {
        T unisci(App(), sorgente);
        ASSERT_TRUE(unisci.Esegui(true));
        // Type 0 builds no matches even though conversion is switched on and a column is named.
        EXPECT_TRUE(unisci.corrispondenze.isEmpty());
    }
    // The accounts keep their source numbers, 1000 and 1010, despite the match text on 1020.
    EXPECT_EQ(Righe(Tab(ContBase::ID_TAB_MOVIMENTI), {MD::AccountDebit}),
              (QStringList{"1000", "1010"}));
    EXPECT_EQ(Righe(Tab(ContBase::ID_TAB_MOVIMENTI), {MD::AccountDebit}, 2), QStringList{"2000"});
    EXPECT_EQ(App()->GetDatiBaseConta().dataInizio, QStringLiteral("20230101"));
    // The own opening of 7.00 stays, as replacing amounts was switched off, and no transaction
    // reaches 1020 without conversion.
    EXPECT_EQ(Saldo("1020"), QStringLiteral("7.00"));
}

TEST_F(ImportaTuttoTest, RefusalsChangeNothing)
{
    const QString altroTipo = Sorgente(contbasetest::T(100, 110));
    // The next call of Sorgente writes the same file name, so the file with the other type is
    // moved away first.
    QFile::rename(altroTipo, amb.Percorso(QStringLiteral("iva.ac2")));
    const QString sorgente = Sorgente();
    Destinazione();
    {
        T unisci(App(), amb.Percorso(QStringLiteral("iva.ac2")));
        EXPECT_FALSE(unisci.Esegui(true));
    }
    // A file of another type is refused before the dialog, so the count is still zero here and
    // becomes one with the cancelled run below.
    EXPECT_EQ(dialoghi.domande, 0);
    dialoghi.accetta = false;
    {
        T unisci(App(), sorgente);
        EXPECT_FALSE(unisci.Esegui(true));
    }
    EXPECT_EQ(dialoghi.domande, 1);
    EXPECT_TRUE(SalvaUguale(QStringLiteral("annullato.ac2")));

    // A protected account blocks replacing the amounts, reported once.
    dialoghi.accetta = true;
    // Row 1 is account 2000, which the source has too, so replacing its opening would touch a
    // protected row.
    Tab(ContBase::ID_TAB_CONTI)->GetRigaList(RigaList::IdListaBase).At(1).protezione = 1;
    ASSERT_TRUE(amb.Salva(documento, QStringLiteral("protetto.ac2")));
    // The protection is saved with the document, so new reference bytes are needed for the last
    // comparison.
    originale = Leggi(amb.Percorso(QStringLiteral("protetto.ac2")));
    amb.msgMgr.ClearList();
    {
        T unisci(App(), sorgente);
        EXPECT_FALSE(unisci.Esegui(true));
    }
    EXPECT_EQ(amb.Messaggi(), QStringList{QStringLiteral("Protected rows: cannot delete or edit")});
    EXPECT_EQ(documento->GetStoriaUndo()->GetNumeroUndo(), 0);
    EXPECT_TRUE(SalvaUguale(QStringLiteral("rifiutato.ac2")));
}

TEST_F(ImportaTuttoTest, UndoRemovesTheRecurringListTheMergeBrought)
{
    const QString sorgente = Sorgente();
    // The target starts without recurring transactions, so the merge has to create list 2 itself.
    Destinazione(false);
    KDTabDati *movimenti = Tab(ContBase::ID_TAB_MOVIMENTI);
    ASSERT_FALSE(movimenti->ListaEsiste(2));
    dialoghi.risposta = [](Param_ImportaTutto &p) {
        p.convertiConti = true;
        p.tipoConversione = 1;
        p.colonnaConversioneConti = QStringLiteral("Match");
    };
    {
        T unisci(App(), sorgente);
        ASSERT_TRUE(unisci.Esegui(true));
    }
    EXPECT_EQ(Righe(movimenti, {M::Date, MD::AccountDebit, MD::Amount}, 2),
              QStringList{"20240201|1020|5.00"});

    StoriaUndo *storia = documento->GetStoriaUndo();
    // Undo must remove the list and not merely empty it. Otherwise the target would differ from
    // its state before the merge, and the byte comparison below covers this as well.
    ASSERT_TRUE(storia->Annulla());
    EXPECT_FALSE(movimenti->ListaEsiste(2));
    EXPECT_TRUE(Righe(movimenti, {M::Date}).isEmpty());
    EXPECT_TRUE(SalvaUguale(QStringLiteral("annullato.ac2")));
    // Redo has to create the list again and bring back both the recurring row and the two ordinary
    // ones.
    ASSERT_TRUE(storia->Ripeti());
    EXPECT_EQ(Righe(movimenti, {M::Date, MD::AccountDebit, MD::Amount}, 2),
              QStringList{"20240201|1020|5.00"});
    EXPECT_EQ(Righe(movimenti, {M::Date}), (QStringList{"20240110", "20240111"}));
}

// Accounts without a destination and accounts of another currency are
// reported; the merge still runs, takes the amounts over and leaves the
// recalculation to the user.
TEST_F(ImportaTuttoTest, ReportedAccountProblemsDoNotStopTheMerge)
{
    const TipoFileApp divise = contbasetest::T(100, 120);
    // In importi the value after the bar comes from the opening column that fits the file type,
    // and an empty value means no opening.
    struct Caso
    {
        const char *nome;
        TipoFileApp tipo;
        bool converti;
        Ritocco sorgente;
        Ritocco destinazione;
        QStringList messaggi;
        QStringList importi; // account|opening column value in the destination
    };
    // Without matches 1000 and 1010 find no account, so 1020 loses its 7.00 and receives nothing,
    // while 2000 takes -150.00 through its equal number. With matches the USD accounts lead to
    // 1020 in EUR: both are reported, yet 100.00 + 50.00 still arrive as 150.00. Account 2000 is
    // in CHF on both sides and is not reported.
    const std::vector<Caso> casi = {
        {"no destination account without matches",
         contbasetest::T(100, 100), false, nullptr, nullptr,
         {"No destination account found for account in source file|1000",
          "No destination account found for account in source file|1010"},
         {"1020|", "2000|-150.00", "3000|"}},
        {"another currency on the matched account",
         divise, true,
         [](KorCartella *d) {
             ImpostaConto(d, "1000", {{CampiConti::Currency, "USD"}, {CampiConti::OpeningCurrency, "100.00"}});
             ImpostaConto(d, "1010", {{CampiConti::Currency, "USD"}, {CampiConti::OpeningCurrency, "50.00"}});
             ImpostaConto(d, "2000", {{CampiConti::Currency, "CHF"}, {CampiConti::OpeningCurrency, "-150.00"}});
         },
         [](KorCartella *d) {
             ImpostaConto(d, "1020", {{CampiConti::Currency, "EUR"}});
             ImpostaConto(d, "2000", {{CampiConti::Currency, "CHF"}});
         },
         {"Currency of destination account is not the same as the source account|1000->1020",
          "Currency of destination account is not the same as the source account|1010->1020"},
         {"1020|150.00", "2000|-150.00", "3000|"}},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        const QString sorgente = Sorgente(caso.tipo, caso.sorgente);
        Destinazione(true, caso.tipo, caso.destinazione);
        // A file with several currencies keeps the openings compared here in another column than a
        // file with one currency.
        const int apertura = App()->GetDatiBaseConta().conMultiDivisa ? CampiConti::OpeningCurrency
                                                                      : CampiConti::Opening;
        dialoghi.risposta = [&caso](Param_ImportaTutto &p) {
            p.convertiConti = caso.converti;
            p.tipoConversione = 1;
            p.colonnaConversioneConti = QStringLiteral("Match");
        };
        // Messages from preparing the two files are dropped, so that the counts below concern the
        // merge.
        amb.msgMgr.ClearList();
        {
            T unisci(App(), sorgente);
            EXPECT_TRUE(unisci.Esegui(true));
        }
        // Beside the row messages of the recalculated rows.
        const QStringList messaggi = MessaggiConExtra(amb.msgMgr);
        // Each expected message must come exactly once, but others may stand beside it, so the
        // whole list is not compared.
        for (const QString &atteso : caso.messaggi)
            EXPECT_EQ(messaggi.count(atteso), 1) << messaggi.join('\n').toStdString();
        // The pending recalculation is recorded in this flag.
        EXPECT_TRUE(App()->GetDatiBaseConta().gruppiDaRicalcolare);
        EXPECT_EQ(Righe(Tab(ContBase::ID_TAB_MOVIMENTI), {M::Date}),
                  (QStringList{"20240110", "20240111"}));
        EXPECT_EQ(Righe(Tab(ContBase::ID_TAB_CONTI), {CampiConti::Account, apertura}), caso.importi);

        ASSERT_EQ(documento->GetStoriaUndo()->GetNumeroUndo(), 1);
        AnnullaERilascia();
    }
}

TEST_F(ImportaTuttoTest, BudgetTransactionsAppendedWhenBothFilesHaveABudget)
{
    struct Caso
    {
        const char *nome;
        bool budgetDestinazione;
        bool importa;
        QStringList attese; // budget rows of the destination
    };
    // In the first case the source's 1000 becomes 1020, and its row comes after the target's own.
    // In the last one the merge is asked for budget rows but must neither create a table nor
    // report anything.
    const std::vector<Caso> casi = {
        {"appended after the own rows, accounts converted", true, true,
         {"20240105|2000|3000|3.00", "20240115|1020|3000|12.00"}},
        {"not asked for", true, false, {"20240105|2000|3000|3.00"}},
        {"the destination has no budget table", false, true, {}},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        // The source has a budget in all the cases; what varies is the target's table and the
        // option.
        const QString sorgente = Sorgente(contbasetest::T(100, 100), [](KorCartella *d) {
            ConBudget(d, {{{M::Date, "20240115"}, {MD::AccountDebit, "1000"}, {MD::AccountCredit, "3000"}, {MD::Amount, "12.00"}}});
        });
        Destinazione(true, contbasetest::T(100, 100), [&caso](KorCartella *d) {
            if (caso.budgetDestinazione)
                ConBudget(d, {{{M::Date, "20240105"}, {MD::AccountDebit, "2000"}, {MD::AccountCredit, "3000"}, {MD::Amount, "3.00"}}});
        });
        dialoghi.risposta = [&caso](Param_ImportaTutto &p) {
            p.importaBudget = caso.importa;
            p.convertiConti = true;
            p.tipoConversione = 1;
            p.colonnaConversioneConti = QStringLiteral("Match");
        };
        amb.msgMgr.ClearList();
        {
            T unisci(App(), sorgente);
            ASSERT_TRUE(unisci.Esegui(true));
        }
        KDTabDati *budget = Tab(ContBase::ID_TAB_BUDGET);
        // The table must exist exactly when the target had one before the merge.
        EXPECT_EQ(budget != nullptr, caso.budgetDestinazione);
        if (budget) {
            EXPECT_EQ(Righe(budget, {M::Date, MD::AccountDebit, MD::AccountCredit, MD::Amount}),
                      caso.attese);
        }
        EXPECT_TRUE(amb.Messaggi().isEmpty()) << amb.Messaggi().join('\n').toStdString();
        AnnullaERilascia();
    }
}

// Group and number decide whether a source is accepted, while a different version of the same kind
// does not matter. A refusal must inform the user, open no dialog and leave the target unchanged.
TEST_F(ImportaTuttoTest, SourceKindsByGroupNumberAndVersion)
{
    struct Caso
    {
        const char *nome;
        TipoFileApp tipo;
        bool accettata;
    };
    const std::vector<Caso> casi = {
        {"a newer version of the same kind", TipoFileApp(100, 100, 110), true},
        {"with VAT", contbasetest::T(100, 110), false},
        {"with currencies", contbasetest::T(100, 120), false},
    };
    DialoghiInformazioni informazioni;
    // This handler is a local object, so the fixture's own one is put back at the end of the test,
    // before the local one is destroyed.
    ToolMgr::SetDialoghi(&informazioni);
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        // The source is created with the usual version of its kind, and the tested version is
        // written into its parameters just before saving.
        const QString sorgente = Sorgente(contbasetest::T(caso.tipo.gruppo, caso.tipo.numero),
                                          [&caso](KorCartella *d) {
                                              d->GetParametri().tipoFileVersione = caso.tipo.versione;
                                          });
        Destinazione();
        informazioni.informazioni.clear();
        // The handler belongs to the fixture and counts across the cases, so the count starts
        // again here.
        dialoghi.domande = 0;
        {
            T unisci(App(), sorgente);
            EXPECT_EQ(unisci.Esegui(true), caso.accettata);
        }
        if (caso.accettata) {
            EXPECT_TRUE(informazioni.informazioni.isEmpty());
            EXPECT_EQ(Righe(Tab(ContBase::ID_TAB_MOVIMENTI), {M::Date}),
                      (QStringList{"20240110", "20240111"}));
        } else {
            EXPECT_EQ(informazioni.informazioni,
                      QStringList{QStringLiteral(
                          "Applications incompatible: impossible to proceed with import or merge.")});
            EXPECT_EQ(dialoghi.domande, 0);
            EXPECT_EQ(documento->GetStoriaUndo()->GetNumeroUndo(), 0);
            EXPECT_TRUE(SalvaUguale(QStringLiteral("rifiutato.ac2")));
        }
        amb.mgr.RilasciaCartella(documento, false);
        documento = nullptr;
    }
    ToolMgr::SetDialoghi(&amb.dialoghi);
}

// The appended rows' postings summed and written once give the document the
// postings cell by cell through the row hooks give.
TEST_F(ImportaTuttoTest, SummedPostingsGiveTheSameDocument)
{
    // Run for plain double entry and for double entry with VAT.
    for (const TipoFileApp &tipo : {contbasetest::T(100, 100), contbasetest::T(100, 110)}) {
        SCOPED_TRACE(tipo.numero);
        const QString sorgente = Sorgente(tipo);
        dialoghi.risposta = [](Param_ImportaTutto &p) {
            p.convertiConti = true;
            p.tipoConversione = 1;
            p.colonnaConversioneConti = QStringLiteral("Match");
        };
        QByteArray salvati[2];
        for (int perCella = 0; perCella < 2; ++perCella) {
            // Both rounds start from a newly built target with the same content, so the way of
            // posting is the sole difference between them.
            Destinazione(true, tipo);
            // The flag belongs to the application of this document, so it has to be set again
            // after each Destinazione.
            App()->registraPerCella = perCella == 1;
            {
                T unisci(App(), sorgente);
                ASSERT_TRUE(unisci.Esegui(true));
            }
            const QString nome = QStringLiteral("unito%1.ac2").arg(perCella);
            ASSERT_TRUE(amb.Salva(documento, nome));
            salvati[perCella] = Leggi(amb.Percorso(nome));
            amb.mgr.RilasciaCartella(documento, false);
            documento = nullptr;
        }
        // Leggi gives an empty array on failure, and two of these would compare equal, so an empty
        // result is ruled out first.
        EXPECT_FALSE(salvati[0].isEmpty());
        EXPECT_EQ(salvati[0], salvati[1]);
    }
}

// The appended rows left to the full recalculation give the document their
// own recalculation pass gives: rows completed with the target's rates, with
// the source's rates equal to the target's or replacing them. The roads the
// faster conversion and rate lookups replaced give it too.
TEST_F(ImportaTuttoTest, RowsLeftToTheFullRecalculationGiveTheSameDocument)
{
    using S = StoricoCambi::Campo;
    // The rate table holds only these rates.
    auto cambi = [](const char *eur, const char *usd) {
        // Returns a function that makes CHF the base currency and refills the rate table. A null
        // rate leaves that currency out: with "1.10" and null the table ends up with a single EUR
        // row. The pointers are captured as they are, which works because the callers pass string
        // literals.
        return [eur, usd](KorCartella *documento) {
            AmbienteFile::App(documento)->datiBaseConta.divisaBase = QStringLiteral("CHF");
            RigaList &tabella =
                documento->GetDataUnit(ContBase::ID_TAB_CAMBI)->GetRigaList(RigaList::IdListaBase);
            // The rows of the new document go first, so that no other rate can take part in
            // completing a transaction.
            while (!tabella.IsEmpty())
                tabella.RemoveAt(0);
            for (const auto &[divisa, cambio] :
                 {std::make_pair("EUR", eur), std::make_pair("USD", usd)}) {
                if (!cambio)
                    continue;
                TipoRiga riga;
                riga.CampoDatiSetString(S::CD_CAMBI_ID_SIGLA_DIVISA, QString::fromLatin1(divisa));
                riga.CampoDatiSetString(S::CD_CAMBI_DIVISARIF, QStringLiteral("CHF"));
                riga.CampoDatiSetString(S::CD_CAMBI_MOLT, QStringLiteral("-1"));
                riga.CampoDatiSetString(S::CD_CAMBI_CAMBIO, QString::fromLatin1(cambio));
                tabella.AppendRiga(riga, true);
            }
        };
    };
    struct Caso
    {
        const char *nome;
        TipoFileApp tipo;
        const char *cambioSorgente;
    };
    const Caso casi[] = {
        {"double entry", contbasetest::T(100, 100), nullptr},
        {"with VAT", contbasetest::T(100, 110), nullptr},
        {"currencies, same rates", contbasetest::T(100, 120), "1.05"},
        {"currencies, rates replaced", contbasetest::T(100, 120), "1.10"},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        // A rate in the case also marks it as one with currencies; the other cases leave the rate
        // tables as they are.
        const bool divise = caso.cambioSorgente != nullptr;
        const QString sorgente = Sorgente(caso.tipo, [&](KorCartella *altro) {
            if (!divise)
                return;
            // Without a USD rate in the source its row keeps no amount in CHF.
            cambi(caso.cambioSorgente, nullptr)(altro);
            // These rows give currency and amount but neither a rate nor a CHF amount, so the
            // missing values have to come from a rate table.
            for (const char *divisa : {"EUR", "USD"})
                AmbienteFile::Aggiungi(altro, ContBase::ID_TAB_MOVIMENTI,
                                       {{M::Date, "20240115"}, {MD::AccountDebit, "1000"},
                                        {MD::AccountCredit, "3000"}, {MD::ExchangeCurrency, divisa},
                                        {MD::AmountCurrency, "10.00"}});
        });
        dialoghi.risposta = [](Param_ImportaTutto &p) {
            p.convertiConti = true;
            p.tipoConversione = 1;
            p.colonnaConversioneConti = QStringLiteral("Match");
        };
        // 0 rows left to the full recalculation, 1 their own pass, 2 that
        // with the previous roads.
        QByteArray salvati[3];
        for (int passo = 0; passo < 3; ++passo) {
            SCOPED_TRACE(passo);
            // The target knows both currencies, EUR at 1.05 and USD at 0.90. The source's EUR rate
            // is either the same 1.05 or 1.10, which must give way, and its USD row can be
            // completed only here.
            Destinazione(true, caso.tipo, [&](KorCartella *d) {
                if (divise)
                    cambi("1.05", "0.90")(d);
            });
            // Both switches are static and outlive the document, so they are on in pass 2 alone.
            // The guard resets them at the end of the round, even when an assertion leaves the
            // test early.
            StradePrecedenti::attive = ContDoppia::cambiInCopia = passo == 2;
            const auto ripristina = qScopeGuard(
                [] { StradePrecedenti::attive = ContDoppia::cambiInCopia = false; });
            {
                T unisci(App(), sorgente);
                // Pass 0 lets the merge skip its own pass over the appended rows; passes 1 and 2
                // keep it.
                unisci.passoRigheSaltabile = passo == 0;
                ASSERT_TRUE(unisci.Esegui(true));
            }
            const QString nome = QStringLiteral("unito%1.ac2").arg(passo);
            ASSERT_TRUE(amb.Salva(documento, nome));
            salvati[passo] = Leggi(amb.Percorso(nome));
            amb.mgr.RilasciaCartella(documento, false);
            documento = nullptr;
        }
        // Rules out an unreadable file before the comparison, as empty arrays would be equal.
        EXPECT_FALSE(salvati[0].isEmpty());
        EXPECT_EQ(salvati[0], salvati[1]);
        EXPECT_EQ(salvati[0], salvati[2]);
    }
}

TEST(ImportaTuttoParametri, XmlRoundTrip)
{
    Param_ImportaTutto p;
    // These values differ from the ones that a new object has, so finding them after reading shows
    // that they came from the XML.
    p.importaBudget = false;
    p.convertiConti = true;
    p.tipoConversione = 2;
    p.colonnaConversioneCategorie = QStringLiteral("Cat2");
    QDomDocument doc;
    // The node belongs to another QDomDocument, so a deep copy is imported before it is appended.
    doc.appendChild(doc.importNode(p.ScriviXml(), true));
    EXPECT_EQ(doc.documentElement().tagName(), QStringLiteral("ImportaTutto"));
    Param_ImportaTutto letto;
    letto.LeggiXml(doc);
    EXPECT_FALSE(letto.importaBudget);
    // This option was not changed, so it must come back as true beside the changed ones.
    EXPECT_TRUE(letto.importaMovimenti);
    EXPECT_TRUE(letto.convertiConti);
    EXPECT_EQ(letto.tipoConversione, 2);
    EXPECT_EQ(letto.colonnaConversioneCategorie, QStringLiteral("Cat2"));
    Param_ImportaTutto invariato;
    // Reading from a null node leaves the defaults in place.
    invariato.LeggiXml(QDomNode());
    EXPECT_TRUE(invariato.importaBudget);
}

} // namespace
