// Movements of a saved cash book taken over into double-entry and income and
// expense documents: one transaction per movement or summed per month, the
// matching accounts, signs, the period, the options dialog, undo, the saved
// file and the balances.
#include "korapp/doppiaba/import/cd_riprendicassa.h"

#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/storiaundo.h"
#include "base/table/korpairmodel.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/import/idialoghiconta.h"
#include "system/carrotonda.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/qstringprinter.h"

#include <QFile>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

using journaltest::AmbienteFile;
using journaltest::Campi;

namespace {

namespace M = CampiMov;
namespace MC = CampiMovCassa;
namespace MD = CampiMovDoppia;

// Answers the import's dialog without a user and records what the import offered. The object
// registers itself as the global dialog handler while it lives and leaves none behind when
// destroyed, so two of them must not overlap.
class DialoghiCassa : public DialoghiContaNulli
{
public:
    DialoghiCassa() { IDialoghiConta::Set(this); }
    ~DialoghiCassa() override { IDialoghiConta::Set(nullptr); }
    bool DlgDoppiaRiprendiCassa(ContBase *,
                                CD_RiprendiCassa_Parametri &p,
                                const KorPairModel &c,
                                const KorPairModel &d,
                                QWidget *) override
    {
        ++domande;
        // Copied before anything is changed below, so visti holds the import's own proposals and
        // remembered options, not the test's answer.
        visti = p;
        for (int i = 0; i < c.rowCount(); ++i)
            conti.append(c.korGetKey(i));
        documenti.clear();
        for (int i = 0; i < d.rowCount(); ++i)
            documenti.append(d.korGetKey(i));
        // Set before risposta runs, so a test can still replace the destination account.
        p.csContoDestinazione = QStringLiteral("1020");
        if (risposta)
            risposta(p);
        // False acts as the user's cancel.
        return accetta;
    }
    std::function<void(CD_RiprendiCassa_Parametri &)> risposta;
    bool accetta = true;
    int domande = 0;
    CD_RiprendiCassa_Parametri visti;
    QStringList conti, documenti;
};

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray Leggi(const QString &percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Non-empty rows as the fields joined by "|".
QStringList Righe(const KorCartella *documento, std::initializer_list<int> campi)
{
    QStringList testi;
    const RigaList &righe =
        documento->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < righe.Count(); ++i) {
        if (righe.At(i).IsVuota())
            continue;
        QStringList valori;
        // An unset field stays as an empty text between the bars, so the number of bars is
        // constant for a given field list: six fields give "20240102|7|Before|||".
        for (int ncd : campi)
            valori.append(righe.At(i).CampoDatiGetString(ncd));
        testi.append(valori.join(QLatin1Char('|')));
    }
    return testi;
}

// The "?" tells a missing account from one whose balance is empty.
QString Saldo(const KorCartella *documento, const QString &conto)
{
    const RigaList &righe =
        documento->GetDataUnit(ContBase::ID_TAB_CONTI)->GetRigaList(RigaList::IdListaBase);
    int riga = -1;
    return righe.TrovaRiga(CampiConti::Account, conto, riga)
               ? righe.At(riga).CampoDatiGetString(CampiConti::Balance)
               : QStringLiteral("?");
}

// "Date|Description|Category|Income|Expenses|Cc1|Cc3|VatCode"
Campi Movimento(const std::vector<const char *> &v)
{
    // The order must match the texts that the tests pass, at most eight per movement. Empty texts
    // are skipped: {"20240105", "Paper", "K1", "", "40"} sets date, description, category and
    // expenses and leaves income unset.
    const int ncd[] = {M::Date, M::Description, MC::Category, MC::Income, MC::Expenses,
                       M::Cc1, M::Cc3, M::VatCode};
    Campi campi;
    for (size_t i = 0; i < v.size(); ++i)
        if (*v[i])
            campi.push_back({ncd[i], v[i]});
    return campi;
}

// A test writes a source book with Cassa, opens a target with Destinazione, runs the import on the
// target's application and compares rows and saved bytes. The current target is held in documento,
// while originale keeps its bytes from before the import as the measure for undo and refusals.
class RiprendiCassaTest : public ::testing::Test
{
protected:
    // A new registered document of any accounting kind, English, amounts
    // with 2 decimals.
    KorCartella *Nuovo(const TipoFileApp &tipo)
    {
        ParametriNuovaCartella nuova(tipo);
        nuova.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
        // The document belongs to amb.mgr and has to be given back through RilasciaCartella. The
        // result can be null, which the callers check.
        KorCartella *cartella = amb.mgr.CreaNuovaCartellaDialogo(nuova, false);
        if (cartella)
            cartella->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
        return cartella;
    }
    // A saved cash book: categories K1 Office (matching 6500), K2 Sales
    // (matching 3000), K3 Misc without a match; its path.
    QString Cassa(const std::vector<std::vector<const char *>> &movimenti,
                  const TipoFileApp &tipo = contbasetest::T(130, 100))
    {
        KorCartella *cassa = Nuovo(tipo);
        EXPECT_TRUE(cassa);
        if (!cassa)
            return QString();
        KDTabDati *categorie = cassa->GetDataUnit(ContBase::ID_TAB_CATEGORIE);
        EXPECT_TRUE(categorie);
        // The table is emptied first, so that it holds just the categories added below.
        categorie->RigheCancella(0, 0);
        // In a category row the Category field holds the matching account of the target. K3 has
        // none, which the tests use to see its own code taken over.
        for (const Campi &c : std::vector<Campi>{
                 {{CampiConti::Account, "K1"}, {CampiConti::Description, "Office"}, {MC::Category, "6500"}},
                 {{CampiConti::Account, "K2"}, {CampiConti::Description, "Sales"}, {MC::Category, "3000"}},
                 {{CampiConti::Account, "K3"}, {CampiConti::Description, "Misc"}}})
            AmbienteFile::Aggiungi(cassa, ContBase::ID_TAB_CATEGORIE, c);
        cassa->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->RigheCancella(0, 0);
        for (const auto &m : movimenti)
            AmbienteFile::Aggiungi(cassa, ContBase::ID_TAB_MOVIMENTI, Movimento(m));
        // The book is recalculated, saved and then released, because the import gets a path and
        // reads the file. Each call writes the same file name, so a path from an earlier call
        // leads to the newest book.
        qobject_cast<ContBase *>(cassa->GetApplicazione())->Ricalcola();
        EXPECT_TRUE(amb.Salva(cassa, QStringLiteral("cassa.ac2")));
        amb.mgr.RilasciaCartella(cassa, false);
        return amb.Percorso(QStringLiteral("cassa.ac2"));
    }
    void Destinazione(const TipoFileApp &tipo = contbasetest::T(100, 100))
    {
        documento = Nuovo(tipo);
        ASSERT_TRUE(documento);
        KDTabDati *conti = documento->GetDataUnit(ContBase::ID_TAB_CONTI);
        conti->RigheCancella(0, 0);
        const bool doppia = App()->IsContDoppia();
        // An income and expense target gets just 1020, because 3000 and 6500 are not accounts
        // there. The std::string makes the comparison look at the characters instead of the
        // pointers.
        for (const Campi &c : std::vector<Campi>{
                 {{CampiConti::Account, "1020"}, {CampiConti::Description, "Bank"}, {CampiConti::BClass, "1"}, {CampiConti::Opening, "1000.00"}},
                 {{CampiConti::Account, "3000"}, {CampiConti::Description, "Sales"}, {CampiConti::BClass, "4"}},
                 {{CampiConti::Account, "6500"}, {CampiConti::Description, "Office"}, {CampiConti::BClass, "3"}}})
            if (doppia || c.front().second == std::string("1020"))
                AmbienteFile::Aggiungi(documento, ContBase::ID_TAB_CONTI, c);
        // A row that was there before the import: it must stay first, and its document number 7
        // makes 8 the next one proposed.
        AmbienteFile::Aggiungi(documento, ContBase::ID_TAB_MOVIMENTI,
                               {{M::Date, "20240102"}, {M::Doc, "7"}, {M::Description, "Before"}});
        // Recalculated before the reference bytes are taken, so that originale describes a settled
        // document.
        App()->Ricalcola();
        ASSERT_TRUE(amb.Salva(documento, QStringLiteral("prima.ac2")));
        originale = Leggi(amb.Percorso(QStringLiteral("prima.ac2")));
    }
    void Rilascia()
    {
        // Clearing the pointer lets TearDown call this again after a test has already released its
        // target.
        if (documento)
            amb.mgr.RilasciaCartella(documento, false);
        documento = nullptr;
    }
    void TearDown() override { Rilascia(); }
    ContBase *App() const { return qobject_cast<ContBase *>(documento->GetApplicazione()); }
    bool SalvaUguale(const QString &nome)
    {
        // The comparison is byte by byte, so it holds only as long as saving the same content
        // gives the same file.
        return amb.Salva(documento, nome) && Leggi(amb.Percorso(nome)) == originale;
    }
    // Undo, then the saved document equals the original; saved and reopened
    // before that, the rows stay.
    void ControllaSalvataggioEUndo(std::initializer_list<int> campi)
    {
        StoriaUndo *storia = documento->GetStoriaUndo();
        // The whole import must be one undo step, however many rows it added.
        ASSERT_EQ(storia->GetNumeroUndo(), 1);
        EXPECT_EQ(storia->GetTestoUndo(), QStringLiteral("Import cash/bank transactions"));
        ASSERT_TRUE(amb.Salva(documento, QStringLiteral("importato.ac2")));
        KorCartella *riletto = amb.Apri(QStringLiteral("importato.ac2"));
        ASSERT_TRUE(riletto);
        EXPECT_EQ(Righe(riletto, campi), Righe(documento, campi));
        ASSERT_TRUE(amb.Salva(riletto, QStringLiteral("riletto.ac2")));
        EXPECT_EQ(Leggi(amb.Percorso(QStringLiteral("riletto.ac2"))),
                  Leggi(amb.Percorso(QStringLiteral("importato.ac2"))));
        amb.mgr.RilasciaCartella(riletto, false);
        // Undo comes last, since the checks above compare the reopened file with the imported rows
        // still in documento.
        ASSERT_TRUE(storia->Annulla());
        EXPECT_TRUE(SalvaUguale(QStringLiteral("annullato.ac2")));
    }

    AmbienteFile amb;
    DialoghiCassa dialoghi;
    KorCartella *documento = nullptr;
    QByteArray originale;
};

// One row of the case table. An empty opzioni leaves the parameters as the import offers them,
// which the case "monthly per account" relies on; saldoBanca is the balance of 1020 after the
// import, starting from 1000.00.
struct CasoDoppia
{
    const char *nome;
    std::vector<std::vector<const char *>> movimenti;
    std::function<void(CD_RiprendiCassa_Parametri &)> opzioni;
    QStringList atteso; // Date|Doc|Description|AccountDebit|AccountCredit|Amount
    const char *saldoBanca;
};

TEST_F(RiprendiCassaTest, DoubleEntryTargetByTheCaseTable)
{
    // Grouping 0 gives one transaction per movement.
    auto nessunGruppo = [](CD_RiprendiCassa_Parametri &p) { p.raggruppamento = 0; };
    // In the monthly case 10 + 20 + 30.50 gives 60.50 on 31 January, and the sale of 12 falls on
    // 29 February because 2024 is a leap year; the bank ends at 1000.00 - 60.50 + 12.00 = 951.50.
    // In the case per account, K2 in March is 50 - 50 = 0 and yields no row, which leaves 1000.00
    // + 7.00 - 3.00 = 1004.00.
    const std::vector<CasoDoppia> casi = {
        {"income 100 debits the destination, credits the matching account",
         {{"20240105", "Sale", "K2", "100", ""}}, nessunGruppo,
         {"20240105||Sale|1020|3000|100.00"}, "1100.00"},
        {"an expense debits the matching account",
         {{"20240105", "Paper", "K1", "", "40"}}, nessunGruppo,
         {"20240105||Paper|6500|1020|40.00"}, "960.00"},
        {"a category without a match keeps its code; the document number given",
         {{"20240105", "Odd", "K3", "", "5"}},
         [](CD_RiprendiCassa_Parametri &p) { p.raggruppamento = 0; p.csNumeroDocIniziale = "50"; },
         {"20240105|50|Odd|K3|1020|5.00"}, "995.00"},
        {"a zero movement is kept, with empty accounts",
         {{"20240105", "Nothing", "K1", "", ""}}, nessunGruppo, {"20240105||Nothing|||"}, "1000.00"},
        {"monthly: three expenses summed on the month's last day",
         {{"20240105", "a", "K1", "", "10"}, {"20240117", "b", "K1", "", "20"},
          {"20240131", "c", "K1", "", "30.50"}, {"20240201", "d", "K2", "12", ""}},
         [](CD_RiprendiCassa_Parametri &p) { p.registrazionePerConto = false; },
         {"20240131||Total imported:|6500|1020|60.50", "20240229||Total imported:|1020|3000|12.00"},
         "951.50"},
        {"monthly per account: the category in the text; a month that cancels out dropped",
         {{"20240305", "a", "K2", "50", ""}, {"20240306", "b", "K2", "", "50"},
          {"20240105", "c", "K2", "7", ""}, {"20240110", "d", "K1", "", "3"}},
         {},
         {"20240131||Total imported: K1 Office|6500|1020|3.00",
          "20240131||Total imported: K2 Sales|1020|3000|7.00"},
         "1004.00"},
        {"the period end leaves later movements out",
         {{"20240105", "in", "K2", "1", ""}, {"20240201", "out", "K2", "2", ""}},
         [](CD_RiprendiCassa_Parametri &p) { p.raggruppamento = 0; p.csDataInizio = "20240101"; p.csDataFine = "20240131"; },
         {"20240105||in|1020|3000|1.00"}, "1001.00"},
        {"an empty period end takes every movement from the start on",
         {{"20231231", "old", "K2", "1", ""}, {"20240105", "in", "K2", "2", ""}, {"20241231", "late", "K2", "3", ""}},
         [](CD_RiprendiCassa_Parametri &p) { p.raggruppamento = 0; p.csDataInizio = "20240101"; },
         {"20240105||in|1020|3000|2.00", "20241231||late|1020|3000|3.00"}, "1005.00"},
    };
    const std::initializer_list<int> campi{M::Date, M::Doc, M::Description, MD::AccountDebit,
                                           MD::AccountCredit, MD::Amount};
    for (const CasoDoppia &caso : casi) {
        SCOPED_TRACE(caso.nome);
        const QString sorgente = Cassa(caso.movimenti);
        Destinazione();
        dialoghi.risposta = caso.opzioni;
        {
            // The inner block ends the import object before the target is read, saved and
            // released.
            CD_RiprendiCassa riprendi(App(), sorgente);
            ASSERT_TRUE(riprendi.Esegui()) << amb.Messaggi().join('\n').toStdString();
        }
        QStringList atteso{"20240102|7|Before|||"};
        atteso.append(caso.atteso);
        EXPECT_EQ(Righe(documento, campi), atteso);
        // The balance needs a recalculation first. It must not add an undo step, since the check
        // below expects exactly one.
        App()->Ricalcola();
        // The destination moved by the cash book's net movements.
        EXPECT_EQ(Saldo(documento, "1020"), QString::fromLatin1(caso.saldoBanca));
        ControllaSalvataggioEUndo(campi);
        // Destinazione overwrites documento in the next round, so the target is released here
        // first.
        Rilascia();
    }
}

// The March movement comes before the January one, so the proposed period must come from the
// smallest and largest dates and not from the first and last rows.
TEST_F(RiprendiCassaTest, DialogGetsTheProposalsAndTheOptionsAreRemembered)
{
    const QString sorgente = Cassa({{"20240301", "x", "K2", "1", ""}, {"20240105", "y", "K2", "2", ""}});
    Destinazione();
    dialoghi.risposta = [](CD_RiprendiCassa_Parametri &p) { p.raggruppamento = 3; };
    {
        CD_RiprendiCassa riprendi(App(), sorgente);
        ASSERT_TRUE(riprendi.Esegui());
    }
    EXPECT_EQ(dialoghi.visti.csDataInizioProposta, QStringLiteral("20240105"));
    EXPECT_EQ(dialoghi.visti.csDataFineProposta, QStringLiteral("20240301"));
    EXPECT_EQ(dialoghi.visti.csNumeroDocSuccessivo, QStringLiteral("8"));
    EXPECT_EQ(dialoghi.conti, (QStringList{"1020", "3000", "6500"}));
    ASSERT_FALSE(dialoghi.documenti.isEmpty());
    EXPECT_EQ(dialoghi.documenti.first(), QString());
    // Quarterly: both on the quarter's last day.
    EXPECT_EQ(Righe(documento, {M::Date, MD::Amount}),
              (QStringList{"20240102|", "20240331|3.00"}));
    // With no answer set, and visti copied before the handler writes 1020, the values checked
    // below can come only from what the first run stored. Cancelling the dialog does not stop them
    // from being offered.
    dialoghi.risposta = nullptr;
    dialoghi.accetta = false;
    {
        CD_RiprendiCassa riprendi(App(), sorgente);
        EXPECT_FALSE(riprendi.Esegui());
    }
    EXPECT_EQ(dialoghi.visti.raggruppamento, 3);
    EXPECT_EQ(dialoghi.visti.csContoDestinazione, QStringLiteral("1020"));
}

// Tries three ways to end without an import: a file of the wrong kind, a missing file and a
// cancelled dialog. The target must then have no undo step and save to its original bytes.
TEST_F(RiprendiCassaTest, RefusalsAndCancelChangeNothing)
{
    Destinazione();
    KorCartella *doppia = amb.Nuovo();
    ASSERT_TRUE(doppia);
    ASSERT_TRUE(amb.Salva(doppia, QStringLiteral("doppia.ac2")));
    amb.mgr.RilasciaCartella(doppia, false);
    // Messages from preparing the files are dropped, so that the list compared below holds just
    // the refusal.
    amb.msgMgr.ClearList();
    {
        CD_RiprendiCassa riprendi(App(), amb.Percorso(QStringLiteral("doppia.ac2")));
        EXPECT_FALSE(riprendi.Esegui());
    }
    EXPECT_EQ(dialoghi.domande, 0);
    EXPECT_EQ(amb.Messaggi(), QStringList{QStringLiteral("This file is not a cash book")});
    {
        CD_RiprendiCassa riprendi(App(), amb.Percorso(QStringLiteral("manca.ac2")));
        EXPECT_FALSE(riprendi.Esegui());
    }
    const QString sorgente = Cassa({{"20240105", "Sale", "K2", "100", ""}});
    dialoghi.accetta = false;
    {
        CD_RiprendiCassa riprendi(App(), sorgente);
        EXPECT_FALSE(riprendi.Esegui());
    }
    // One dialog in total: both unusable files were turned down before the user was asked, and
    // just the cancelled run got that far.
    EXPECT_EQ(dialoghi.domande, 1);
    EXPECT_EQ(documento->GetStoriaUndo()->GetNumeroUndo(), 0);
    EXPECT_TRUE(SalvaUguale(QStringLiteral("dopo.ac2")));
}

// The source rows carry cost centres and the VAT code V80. The cost centres arrive in the target,
// whereas the last field of each expected row, the VAT code, is empty.
TEST_F(RiprendiCassaTest, IncomeAndExpenseTargetSignsCostCentresAndDropsVat)
{
    const QString sorgente = Cassa({{"20240105", "Paper", "K1", "", "40", "A", "X", "V80"},
                                    {"20240106", "Sale", "K2", "25", "", "", "X", "V80"}},
                                   contbasetest::T(130, 110));
    dialoghi.risposta = [](CD_RiprendiCassa_Parametri &p) { p.raggruppamento = 0; };
    const std::initializer_list<int> campi{M::Date, MC::Account, MC::Category, MC::Income,
                                           MC::Expenses, M::Cc1, M::Cc3, M::VatCode};
    // A target with signed cost centres takes them as they are.
    Destinazione(contbasetest::T(110, 100));
    {
        CD_RiprendiCassa riprendi(App(), sorgente);
        ASSERT_TRUE(riprendi.Esegui()) << amb.Messaggi().join('\n').toStdString();
    }
    EXPECT_EQ(Righe(documento, campi),
              (QStringList{"20240102|||||||", "20240105|1020|6500||40.00|A|X|",
                           "20240106|1020|3000|25.00|||X|"}));
    ControllaSalvataggioEUndo(campi);
    Rilascia();

    // Without them, an expense's cost centres become negative.
    Destinazione(contbasetest::T(110, 100));
    // Changed after Destinazione has saved its reference bytes, so this half compares the rows and
    // does not check undo against originale.
    App()->datiBaseConta.segnoCCisSegnoImporto = false;
    {
        CD_RiprendiCassa riprendi(App(), sorgente);
        ASSERT_TRUE(riprendi.Esegui());
    }
    // The expense turns A and X into -A and -X, while the income row keeps X.
    EXPECT_EQ(Righe(documento, campi),
              (QStringList{"20240102|||||||", "20240105|1020|6500||40.00|-A|-X|",
                           "20240106|1020|3000|25.00|||X|"}));
}

} // namespace
