// Accounts imported into real documents from text with column headers and
// from another saved accounting file: placement next to the source's
// neighbours, replaced descriptions and opening balances, cost centres,
// categories, the options dialog, undo and the saved file.
#include "korapp/doppiaba/import/importaconti.h"

#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/storiaundo.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/import/idialoghiconta.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/qstringprinter.h"

#include <QFile>

#include <functional>

#include <gtest/gtest.h>

using journaltest::AmbienteFile;

namespace {

// Replaces the import dialog during a test. It registers itself as the installed dialogs while it
// lives and withdraws on destruction, so an import that may ask has to run within its lifetime.
class DialoghiConti : public DialoghiContaNulli
{
public:
    DialoghiConti() { IDialoghiConta::Set(this); }
    ~DialoghiConti() override { IDialoghiConta::Set(nullptr); }
    // Runs the test's answer before returning the verdict, so a cancelled dialog has still changed
    // the parameters it was handed. The tests use this to see that such changes are not kept.
    bool DlgImportaConti(ContBase *, ImportaConti_Parametri &p, bool categorie, QWidget *) override
    {
        ++domande;
        categorieMostrate = categorie;
        if (risposta)
            risposta(p);
        return accetta;
    }
    // When empty, the parameters stay exactly as the importer prepared them, which is how a case
    // asks for the default options.
    std::function<void(ImportaConti_Parametri &)> risposta;
    bool accetta = true;
    int domande = 0;
    bool categorieMostrate = false;
};

// A file that cannot be opened reads as empty bytes, so a comparison of two reads means something
// only once the saves behind them have succeeded.
QByteArray Leggi(const QString &percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening with WriteOnly truncates an existing file, which lets one name be reused. True means
// that the whole text was accepted.
bool Scrivi(const QString &percorso, const QByteArray &testo)
{
    QFile file(percorso);
    return file.open(QIODevice::WriteOnly) && file.write(testo) == testo.size();
}

// Every row of the table as "Group|Account|Description|Opening", empty rows as "".
QStringList Righe(KDTabDati *tabella, int ncdApertura = CampiConti::Opening)
{
    QStringList testi;
    const RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &r = righe.At(i);
        // An empty row keeps its place as an empty string, so an index in the result is also the
        // row's index in the table.
        if (r.IsVuota()) {
            testi.append(QString());
            continue;
        }
        testi.append(QStringList{r.CampoDatiGetString(CampiConti::Group),
                                 r.CampoDatiGetString(CampiConti::Account),
                                 r.CampoDatiGetString(CampiConti::Description),
                                 r.CampoDatiGetString(ncdApertura)}
                         .join(QLatin1Char('|')));
    }
    return testi;
}

class ImportaContiTest : public ::testing::Test
{
protected:
    // Builds the six rows that the expected lists start from. Tests call it themselves because one
    // needs another file type and the case table needs a fresh document per case. A failed ASSERT
    // leaves just this method, not the calling test.
    void Prepara(const TipoFileApp &tipo = contbasetest::T(100, 100))
    {
        documento = amb.Nuovo(tipo);
        ASSERT_TRUE(documento);
        // The expected lists hold nothing but the rows added below, so whatever a new document
        // brings along has to go first.
        Conti()->RigheCancella(0, 0);
        auto conto = [this](const journaltest::Campi &campi) {
            AmbienteFile::Aggiungi(documento, ContBase::ID_TAB_CONTI, campi);
        };
        // Gr links an account to its group row: 1020 with Gr 1 and opening 10.00 gives the Assets
        // row its 10.00, while 3000 has no opening and leaves Revenue blank.
        conto({{CampiConti::Account, "1020"}, {CampiConti::Description, "Bank"}, {CampiConti::BClass, "1"}, {CampiConti::Gr, "1"}, {CampiConti::Opening, "10.00"}});
        conto({{CampiConti::Group, "1"}, {CampiConti::Description, "Assets"}});
        conto({{CampiConti::Account, "3000"}, {CampiConti::Description, "Sales"}, {CampiConti::BClass, "4"}, {CampiConti::Gr, "3"}});
        conto({{CampiConti::Group, "3"}, {CampiConti::Description, "Revenue"}});
        conto({{CampiConti::Section, "*"}, {CampiConti::Description, "Balance sheet"}});
        conto({{CampiConti::Account, ".A1"}, {CampiConti::Description, "Project"}, {CampiConti::Opening, "5.00"}});
        // Recalculating before the save fills the group totals. The stored bytes are thus those of
        // a recalculated document, and later comparisons have to be made in the same state.
        App()->Ricalcola();
        ASSERT_TRUE(amb.Salva(documento, QStringLiteral("prima.ac2")));
        originale = Leggi(amb.Percorso(QStringLiteral("prima.ac2")));
    }
    // A test that releases the document itself must set the pointer to null, otherwise it would be
    // released a second time here.
    void TearDown() override
    {
        if (documento)
            amb.mgr.RilasciaCartella(documento, false);
    }
    // Usable once documento is set; before that the pointer it follows is null.
    ContBase *App() const { return qobject_cast<ContBase *>(documento->GetApplicazione()); }
    KDTabDati *Conti() const { return documento->GetDataUnit(ContBase::ID_TAB_CONTI); }
    // Each call overwrites the same conti.txt, so the returned path stands for the latest text and
    // two sources cannot exist side by side.
    QString Testo(const QByteArray &testo)
    {
        const QString percorso = amb.Percorso(QStringLiteral("conti.txt"));
        EXPECT_TRUE(Scrivi(percorso, testo));
        return percorso;
    }
    // Compares whole files byte by byte, which also catches differences in columns that Righe does
    // not show. After an undo the caller recalculates first, as originale was saved after a
    // recalculation.
    bool SalvaUguale(const QString &nome)
    {
        return amb.Salva(documento, nome) && Leggi(amb.Percorso(nome)) == originale;
    }

    // Members are destroyed in reverse order, so dialoghi withdraws its registration while amb
    // still exists.
    AmbienteFile amb;
    DialoghiConti dialoghi;
    KorCartella *documento = nullptr;
    QByteArray originale;
};

struct CasoTesto
{
    const char *nome;
    QByteArray testo;
    std::function<void(ImportaConti_Parametri &)> opzioni;
    QStringList atteso;
    // True when the import has to leave one undo step; the test then also undoes it and compares
    // the saved file with the original.
    bool passo;
};

TEST_F(ImportaContiTest, TextRowsMergedByTheCaseTable)
{
    // The table as Prepara leaves it. It is the expected result of cases that change nothing and
    // the state that undo has to bring back.
    const QStringList base{"|1020|Bank|10.00", "1||Assets|10.00", "|3000|Sales|", "3||Revenue|",
                           "||Balance sheet|", "|.A1|Project|5.00"};
    // With both replacements off, rows already in the target keep their description and opening,
    // so a difference can come from added rows alone.
    auto soloNuovi = [](ImportaConti_Parametri &p) {
        p.opSostDescrizione = p.opSostSaldoAper = false;
    };
    // New rows go below an anchor, the target row matched or added last. In the first text group 1
    // matches Assets, 1000 goes below it and 1001 below 1000. In the second the blank line moves
    // the anchor from 1000 on to 3000, so 1001 lands after Sales. The cost centre .B1 follows .A1
    // in the same way.
    const std::vector<CasoTesto> casi = {
        {"group row then two new accounts go right after the target's group",
         "Group\tAccount\tDescription\n1\t\t\n\t1000\tCash\n\t1001\tPost\n", soloNuovi,
         {"|1020|Bank|10.00", "1||Assets|10.00", "|1000|Cash|", "|1001|Post|", "|3000|Sales|",
          "3||Revenue|", "||Balance sheet|", "|.A1|Project|5.00"},
         true},
        {"a blank line moves the anchor one row further down",
         "Group\tAccount\tDescription\n1\t\t\n\t1000\tCash\n\t\t\n\t1001\tPost\n", soloNuovi,
         {"|1020|Bank|10.00", "1||Assets|10.00", "|1000|Cash|", "|3000|Sales|", "|1001|Post|",
          "3||Revenue|", "||Balance sheet|", "|.A1|Project|5.00"},
         true},
        {"an existing cost centre is ignored without cost centres",
         "Account\tDescription\tOpening\n.A1\tOther\t7.00\n.B1\tNew\t\n",
         [](ImportaConti_Parametri &p) { p.opCentriCosto = false; }, base, false},
        {"cost centres with the option: replaced and added",
         "Account\tDescription\tOpening\n.A1\tOther\t7.00\n.B1\tNew\t\n", {},
         {"|1020|Bank|10.00", "1||Assets|10.00", "|3000|Sales|", "3||Revenue|", "||Balance sheet|",
          "|.A1|Other|7.00", "|.B1|New|"},
         true},
        {"description and opening replaced, an empty description empties it",
         "Account\tDescription\tOpening\n1020\t\t20.00\n3000\tTurnover\t\n", {},
         {"|1020||20.00", "1||Assets|10.00", "|3000|Turnover|", "3||Revenue|", "||Balance sheet|",
          "|.A1|Project|5.00"},
         true},
        {"new accounts not added without the option", "Account\tDescription\n1000\tCash\n",
         [](ImportaConti_Parametri &p) { p.opAggNuovi = false; }, base, false},
        {"nothing to change: no undo step", "Account\tDescription\n1020\tBank\n3000\tSales\n",
         soloNuovi, base, false},
    };
    for (const CasoTesto &caso : casi) {
        SCOPED_TRACE(caso.nome);
        Prepara();
        // A case written with {} assigns an empty function here, which also drops the answer of
        // the case before it.
        dialoghi.risposta = caso.opzioni;
        {
            ImportaConti importa(App(), Testo(caso.testo), false);
            // An import that finds nothing to change still returns true; the cases without an undo
            // step go through this line too.
            EXPECT_TRUE(importa.ImportaTxtColHeader(Conti()));
        }
        EXPECT_EQ(Righe(Conti()), caso.atteso);
        StoriaUndo *storia = documento->GetStoriaUndo();
        if (caso.passo) {
            // However many rows a case replaces and adds, they form a single step, so one Annulla
            // has to take them all back.
            ASSERT_EQ(storia->GetNumeroUndo(), 1);
            EXPECT_EQ(storia->GetTestoUndo(), QStringLiteral("Import accounts"));
            ASSERT_TRUE(storia->Annulla());
            EXPECT_EQ(Righe(Conti()), base);
            // Without this the bytes could differ from originale merely because the document was
            // saved in a state that had not been recalculated.
            App()->Ricalcola();
            EXPECT_TRUE(SalvaUguale(QStringLiteral("annullato.ac2")));
        } else {
            EXPECT_EQ(storia->GetNumeroUndo(), 0);
        }
        // Each case gets its own document. If an ASSERT ends the test earlier, the pointer is
        // still set and TearDown does the release.
        amb.mgr.RilasciaCartella(documento, false);
        documento = nullptr;
    }
}

// A number with more decimals than its column keeps is stored rounded and
// the import says so, naming the row, the column and both values; one that
// fits says nothing.
TEST_F(ImportaContiTest, a_value_rounded_to_its_columns_decimals_is_told)
{
    Prepara();
    // Drops the messages collected so far, so the filter below sees those of this import.
    amb.msgMgr.ClearList(true);
    {
        ImportaConti importa(App(), Testo("Account\tDescription\tOpening\n1020\tBank\t20.006\n3000\tSales\t7.50\n"),
                             false);
        EXPECT_TRUE(importa.ImportaTxtColHeader(Conti()));
    }
    // 20.006 at two decimals becomes 20.01. value(0) gives an empty string on an empty list, so a
    // missing row fails the comparison instead of stopping the program.
    EXPECT_EQ(Righe(Conti()).value(0), QStringLiteral("|1020|Bank|20.01"));
    const QStringList messaggi = amb.Messaggi();
    // Comparing with a list of one also proves that 7.50, which fits two decimals, produced no
    // message. The row number counts from one.
    EXPECT_EQ(messaggi.filter(QStringLiteral("decimals")),
              QStringList{QStringLiteral("Row 1, column Opening: 20.006 has more decimals than the column keeps "
                                         "(2) and is stored as 20.01")})
        << messaggi.join('\n').toStdString();
}

TEST_F(ImportaContiTest, AccountsOfAnotherSavedFileEndToEnd)
{
    Prepara();
    KorCartella *altro = amb.Nuovo();
    ASSERT_TRUE(altro);
    // The source holds group 3, then the unknown account 3100, then 1020. So 3100 has to land
    // right below the target's Revenue row, and 1020, already present, has to be updated where it
    // stands.
    altro->GetDataUnit(ContBase::ID_TAB_CONTI)->RigheCancella(0, 0);
    AmbienteFile::Aggiungi(altro, ContBase::ID_TAB_CONTI,
                           {{CampiConti::Group, "3"}, {CampiConti::Description, "Revenue"}});
    AmbienteFile::Aggiungi(altro, ContBase::ID_TAB_CONTI,
                           {{CampiConti::Account, "3100"}, {CampiConti::Description, "Services"}, {CampiConti::BClass, "4"}, {CampiConti::Gr, "3"}});
    AmbienteFile::Aggiungi(altro, ContBase::ID_TAB_CONTI,
                           {{CampiConti::Account, "1020"}, {CampiConti::Description, "Bank"}, {CampiConti::Opening, "250.00"}});
    ASSERT_TRUE(amb.Salva(altro, QStringLiteral("altro.ac2")));
    // The source is closed before the import, which therefore has to read it from the saved file.
    amb.mgr.RilasciaCartella(altro, false);
    const QString sorgente = amb.Percorso(QStringLiteral("altro.ac2"));

    // Cancelled: nothing changes, nothing is stored.
    dialoghi.accetta = false;
    {
        ImportaConti importa(App(), sorgente, false);
        EXPECT_FALSE(importa.ImportaAc2(Conti()));
    }
    EXPECT_EQ(dialoghi.domande, 1);
    // Saved without recalculating first: a cancelled import may not even leave totals that need
    // refreshing.
    EXPECT_TRUE(SalvaUguale(QStringLiteral("annullato.ac2")));

    dialoghi.accetta = true;
    // The descriptions of rows found in both files are equal, so this option does not alter the
    // rows here. It is switched off to be recognised later among the remembered options.
    dialoghi.risposta = [](ImportaConti_Parametri &p) { p.opSostDescrizione = false; };
    {
        ImportaConti importa(App(), sorgente, false);
        ASSERT_TRUE(importa.ImportaAc2(Conti())) << amb.Messaggi().join('\n').toStdString();
    }
    // Assets still shows 10.00 although 1020 now opens with 250.00, because group totals follow at
    // the recalculation below.
    EXPECT_EQ(Righe(Conti()),
              (QStringList{"|1020|Bank|250.00", "1||Assets|10.00", "|3000|Sales|", "3||Revenue|",
                           "|3100|Services|", "||Balance sheet|", "|.A1|Project|5.00"}));
    App()->Ricalcola();
    int riga = -1;
    ASSERT_TRUE(Conti()->GetRigaList(RigaList::IdListaBase).TrovaRiga(CampiConti::Account, "1020", riga));
    // There are no transactions, so after recalculating the balance equals the imported opening.
    EXPECT_EQ(Conti()->GetRigaList(RigaList::IdListaBase).At(riga).CampoDatiGetString(CampiConti::Balance),
              QStringLiteral("250.00"));
    EXPECT_EQ(documento->GetStoriaUndo()->GetTestoUndo(), QStringLiteral("Import accounts"));

    // The accepted options are remembered for this source; a given record
    // asks nothing and leaves them alone.
    dialoghi.risposta = nullptr;
    {
        ImportaConti importa(App(), sorgente, false);
        EXPECT_FALSE(importa.parametri.opSostDescrizione);
        EXPECT_TRUE(importa.parametri.opSostSaldoAper);
        // The new record keeps the default for replacing descriptions, which is true, whereas the
        // remembered value is false. The checks below can thus tell which of the two the importer
        // used.
        ImportaConti_Parametri dati;
        dati.opCentriCosto = false;
        ImportaConti diretto(App(), sorgente, dati, false);
        EXPECT_TRUE(diretto.parametri.opSostDescrizione);
        EXPECT_FALSE(diretto.parametri.opCentriCosto);
        // The record was never given a file name; the importer takes it from its path argument.
        EXPECT_EQ(diretto.parametri.csNomeFile, sorgente);
        EXPECT_TRUE(diretto.ImportaAc2(Conti()));
    }
    // One question for the cancelled import and one for the accepted import; the import with a
    // given record added none.
    EXPECT_EQ(dialoghi.domande, 2);

    ASSERT_TRUE(amb.Salva(documento, QStringLiteral("importato.ac2")));
    KorCartella *riletto = amb.Apri(QStringLiteral("importato.ac2"));
    ASSERT_TRUE(riletto);
    EXPECT_EQ(Righe(riletto->GetDataUnit(ContBase::ID_TAB_CONTI)), Righe(Conti()));
    // Saving what was just read back has to reproduce the file byte for byte, so neither reading
    // nor writing loses or reorders imported data.
    ASSERT_TRUE(amb.Salva(riletto, QStringLiteral("riletto.ac2")));
    EXPECT_EQ(Leggi(amb.Percorso(QStringLiteral("riletto.ac2"))),
              Leggi(amb.Percorso(QStringLiteral("importato.ac2"))));
    amb.mgr.RilasciaCartella(riletto, false);

    StoriaUndo *storia = documento->GetStoriaUndo();
    // Two imports ran and the number of steps they left is not fixed here, so undo goes on until
    // none is left. The ASSERT ends the loop if a step fails.
    while (storia->GetNumeroUndo() > 0)
        ASSERT_TRUE(storia->Annulla());
    App()->Ricalcola();
    EXPECT_TRUE(SalvaUguale(QStringLiteral("annullato2.ac2")));
}

// Sections are rows of income and expense accounts tables.
TEST_F(ImportaContiTest, SectionRowsMatchBySectionAndDescription)
{
    // An ASSERT cannot be used in a lambda that returns a value, so a failed creation is reported
    // by EXPECT and comes back as null, which the callers check.
    auto nuovo = [this](const std::vector<journaltest::Campi> &righe) {
        ParametriNuovaCartella parametri(contbasetest::T(110, 100));
        parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
        KorCartella *cartella = amb.mgr.CreaNuovaCartellaDialogo(parametri, false);
        EXPECT_TRUE(cartella);
        if (cartella) {
            cartella->GetDataUnit(ContBase::ID_TAB_CONTI)->RigheCancella(0, 0);
            for (const journaltest::Campi &campi : righe)
                AmbienteFile::Aggiungi(cartella, ContBase::ID_TAB_CONTI, campi);
        }
        return cartella;
    };
    KorCartella *altro = nuovo({
        {{CampiConti::Section, "*"}, {CampiConti::Description, "Balance sheet"}},
        {{CampiConti::Section, "*"}, {CampiConti::Description, "Balance sheet"}},
        {{CampiConti::Account, "1000"}, {CampiConti::Description, "Cash"}},
        {{CampiConti::Section, "*"}, {CampiConti::Description, "Profit and loss"}},
        {{CampiConti::Account, "4000"}, {CampiConti::Description, "Costs"}}});
    ASSERT_TRUE(altro);
    ASSERT_TRUE(amb.Salva(altro, QStringLiteral("sezioni.ac2")));
    amb.mgr.RilasciaCartella(altro, false);
    documento = nuovo({{{CampiConti::Account, "1020"}, {CampiConti::Description, "Bank"}},
                       {{CampiConti::Section, "*"}, {CampiConti::Description, "Balance sheet"}},
                       {{CampiConti::Account, "3000"}, {CampiConti::Description, "Sales"}}});
    ASSERT_TRUE(documento);
    App()->Ricalcola();
    // This test does not use Prepara, so it has to set the baseline for SalvaUguale itself, again
    // after a recalculation.
    ASSERT_TRUE(amb.Salva(documento, QStringLiteral("prima.ac2")));
    originale = Leggi(amb.Percorso(QStringLiteral("prima.ac2")));
    dialoghi.risposta = [](ImportaConti_Parametri &p) {
        p.opSostDescrizione = p.opSostSaldoAper = false;
    };
    {
        ImportaConti importa(App(), amb.Percorso(QStringLiteral("sezioni.ac2")), false);
        ASSERT_TRUE(importa.ImportaAc2(Conti()));
    }
    // Both "Balance sheet" rows are the target's one: nothing doubled, the
    // account after them follows it; another description is a new section.
    EXPECT_EQ(Righe(Conti()),
              (QStringList{"|1020|Bank|", "||Balance sheet|", "|1000|Cash|", "||Profit and loss|",
                           "|4000|Costs|", "|3000|Sales|"}));
    const RigaList &righe = Conti()->GetRigaList(RigaList::IdListaBase);
    // Righe leaves out the Section column, so the star of the added row, index 3 counted from
    // zero, is checked separately.
    EXPECT_EQ(righe.At(3).CampoDatiGetString(CampiConti::Section), QStringLiteral("*"));
    ASSERT_EQ(documento->GetStoriaUndo()->GetNumeroUndo(), 1);
    ASSERT_TRUE(documento->GetStoriaUndo()->Annulla());
    App()->Ricalcola();
    EXPECT_TRUE(SalvaUguale(QStringLiteral("annullato.ac2")));
}

TEST_F(ImportaContiTest, RefusedSourcesChangeNothing)
{
    Prepara();
    amb.msgMgr.ClearList();
    {
        ImportaConti importa(App(), amb.Percorso(QStringLiteral("manca.txt")), false);
        EXPECT_FALSE(importa.ImportaTxtColHeader(Conti()));
    }
    // Has to be an ASSERT, as first() may not be called on an empty list.
    ASSERT_FALSE(amb.Messaggi().isEmpty());
    EXPECT_TRUE(amb.Messaggi().first().startsWith(QLatin1String("File not found")))
        << amb.Messaggi().join('\n').toStdString();
    // This file exists but its content is not a document, a different refusal from the missing
    // file above.
    Scrivi(amb.Percorso(QStringLiteral("testo.ac2")), "not an accounting file");
    {
        ImportaConti importa(App(), amb.Percorso(QStringLiteral("testo.ac2")), false);
        EXPECT_FALSE(importa.ImportaAc2(Conti()));
    }
    // Both sources were refused before the options dialog came up.
    EXPECT_EQ(dialoghi.domande, 0);
    EXPECT_TRUE(SalvaUguale(QStringLiteral("dopo.ac2")));
}

TEST_F(ImportaContiTest, OpeningBalanceOfMultiCurrencyFileAndCategories)
{
    Prepara(contbasetest::T(100, 120));
    int riga = -1;
    // The reference and the index found next are used again after both imports. That works because
    // the texts name just the existing 1020, so no row is added that would shift it.
    const RigaList &righe = Conti()->GetRigaList(RigaList::IdListaBase);
    ASSERT_TRUE(righe.TrovaRiga(CampiConti::Account, "1020", riga));
    const QString apertura = righe.At(riga).CampoDatiGetString(CampiConti::Opening);
    {
        // The text gives both amounts, but the import takes the 80.00 in account currency and
        // leaves the Opening column as it was, not at 99.00.
        ImportaConti importa(App(), Testo("Account\tOpening\tOpeningCurrency\n1020\t99.00\t80.00\n"), false);
        ASSERT_TRUE(importa.ImportaTxtColHeader(Conti()));
    }
    EXPECT_EQ(righe.At(riga).CampoDatiGetString(CampiConti::OpeningCurrency), QStringLiteral("80.00"));
    EXPECT_EQ(righe.At(riga).CampoDatiGetString(CampiConti::Opening), apertura);

    // A categories target never touches opening balances.
    {
        ImportaConti importa(App(), Testo("Account\tOpeningCurrency\n1020\t1.00\n"), false);
        // Has to be set before the import starts, since the importer passes it on to the dialog.
        importa.destinazioneCategorie = true;
        ASSERT_TRUE(importa.ImportaTxtColHeader(Conti()));
    }
    EXPECT_TRUE(dialoghi.categorieMostrate);
    // The import succeeded, yet the 1.00 from the text was not taken and 80.00 from the first
    // import remains.
    EXPECT_EQ(righe.At(riga).CampoDatiGetString(CampiConti::OpeningCurrency), QStringLiteral("80.00"));
}

} // namespace
