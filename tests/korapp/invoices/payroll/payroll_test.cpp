#include "korapp/invoices/payroll/payroll.h"

#include "base/document/fabbricaapplicazioni.h"
#include "base/document/korcartella.h"
#include "base/document/parametricartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/scripthtmlammessi.h"
#include "base/document/tipofileapp.h"
#include "base/services/idialoghi.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/invoices/payroll/payrolltext.h"
#include "tests/support/strumentiprogramma.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>

namespace {

const TipoFileApp kTipoPayroll(400, 200, TipoFileApp::VERSIONE_CORRENTE);

using Campi = std::map<int, QString>;

// Answers the script question as told and counts how often it was asked.
class Risponditore : public DialoghiNulli
{
public:
    QMessageBox::StandardButton
    question(const QString &, QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        // Counting lets a test tell a question that was answered from one that was never asked.
        ++domande;
        return risposta;
    }
    // No is the default, so a test that expects scripts to run must either allow the path
    // beforehand or set Yes.
    QMessageBox::StandardButton risposta = QMessageBox::No;
    int domande = 0;
};

// Common ground of the document tests. A new instance is built for each test, but the
// registration, the dialog pointer and the script permissions are reached through static calls, so
// TearDown has to undo the last two.
class PayrollTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Runs before each test of the fixture, hence several times in one process, and before the
        // first document is created.
        Payroll::Registra();
        // The address of a member is handed over, so it must be taken back before the fixture is
        // destroyed.
        ToolMgr::SetDialoghi(&risponditore);
    }
    void TearDown() override
    {
        // Permissions left behind would let a later test that reuses a path run scripts without a
        // question.
        for (const QString &nome : ammessi)
            ScriptHtmlAmmessi::Ammetti(nome, false);
        // Documents are closed while the dialog object is still installed; the pointer is cleared
        // last.
        strumenti.ChiudiCartelle();
        ToolMgr::SetDialoghi(nullptr);
    }

    KorCartella *Nuovo()
    {
        return strumenti.mgr.CreaNuovaCartellaDialogo(ParametriNuovaCartella(kTipoPayroll), false);
    }
    static Payroll *App(KorCartella *cartella)
    {
        // Gives null when the application of the document is not a Payroll. The document itself
        // must not be null, so callers assert it first.
        return qobject_cast<Payroll *>(cartella->GetApplicazione());
    }
    static void Righe(KDTabDati *tabella, const QList<Campi> &righe)
    {
        RigaList &lista = tabella->GetRigaList(RigaList::IdListaBase);
        // A table of a new document already has a row. Clearing it makes the first entry of the
        // list row 0, which the tests rely on when they read rows by index.
        lista.ClearRighe();
        for (const Campi &campi : righe) {
            TipoRiga riga;
            for (const auto &[ncd, testo] : campi)
                riga.CampoDatiSetString(ncd, testo);
            lista.AppendRiga(riga, true);
        }
    }
    // A saved document, read back; its scripts allowed when asked.
    KorCartella *SalvaERiapri(KorCartella *documento, const QString &nome, bool ammetti)
    {
        // The name is relative to the temporary folder, so documents of one test share that
        // folder, and a "payroll.js" written there lies beside them.
        const QString percorso = QDir(cartella.path()).filePath(nome);
        // On failure the document stays open and null is returned, which callers catch with their
        // assertion.
        if (!documento->SalvaFile(percorso, false, false))
            return nullptr;
        // From here on the passed document and any application or table pointer taken from it must
        // not be used.
        strumenti.mgr.ChiudiCartella(documento, false);
        // Permission must be in place before the file is read and recalculated, otherwise the
        // script question would come up and be answered No. The path is remembered for TearDown.
        if (ammetti) {
            ScriptHtmlAmmessi::Ammetti(percorso, true);
            ammessi << percorso;
        }
        return strumenti.mgr.LeggiDaFile(percorso, QString(), false, false, false, false, false);
    }
    QStringList Messaggi() const
    {
        QStringList testi;
        for (const qulonglong id : strumenti.msgMgr.GetListaMessaggi())
            testi << strumenti.msgMgr.GetMessaggio(id).testo;
        return testi;
    }
    // Field of the line with that IDBase in run group/progressive of table 112.
    static QString Valore(KDTabDati *tabella,
                          const QString &gruppo,
                          const QString &progressivo,
                          const QString &id,
                          int ncd)
    {
        const RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
        // Linear search that returns the first match. Group, progressive and id are all needed,
        // because each run repeats the same ids.
        for (int i = 0; i < righe.Count(); ++i) {
            const TipoRiga &riga = righe.At(i);
            if (riga.CampoDatiGetRef(Payroll::CD_GROUP_ID) == gruppo
                && riga.CampoDatiGetRef(Payroll::CD_PROGRESSIVE_ID) == progressivo
                && riga.CampoDatiGetRef(Payroll::CD_ID) == id)
                return riga.CampoDatiGetString(ncd);
        }
        // Keeps an absent line apart from an empty field, since several cases expect an empty
        // text.
        return QStringLiteral("<missing>");
    }

    static Campi Linea(const QString &id, const QString &base, const QString &script = QString())
    {
        // Both operations multiply by 1, so the total equals the base unless a test changes them:
        // 5000.00 * 1 * 1 = 5000.00.
        Campi c{{Payroll::CD_ID, id},
                {Payroll::CD_QUANTITY_OPERATOR, QStringLiteral("*")},
                {Payroll::CD_QUANTITY_NUMBER, QStringLiteral("1")},
                {Payroll::CD_FACTOR_OPERATOR, QStringLiteral("*")},
                {Payroll::CD_FACTOR_NUMBER, QStringLiteral("1")}};
        // Base and script are set only when given, so a script line starts with no base amount and
        // a number line has no script to run.
        if (!base.isEmpty())
            c[Payroll::CD_BASE_AMOUNT] = base;
        if (!script.isEmpty())
            c[Payroll::CD_BASE_SCRIPT] = script;
        return c;
    }
    static Campi Crea(const QString &gruppo, const QString &progressivo)
    {
        // Each such row asks for one run of the formula lines, so three of them over ten lines
        // give thirty rows in the complete table.
        return {{Payroll::CD_COMMAND, QStringLiteral("Create")},
                {Payroll::CD_GROUP_ID, gruppo},
                {Payroll::CD_PROGRESSIVE_ID, progressivo}};
    }

    // Declared first and therefore destroyed last, after the folder and the dialog object. That is
    // why TearDown closes the documents itself instead of leaving it to the destructors.
    korvel::StrumentiProgramma<> strumenti;
    // Outside the temporary folder, whose documents open untitled.
    QTemporaryDir cartella{QStringLiteral(QT_TESTCASE_BUILDDIR "/payroll-XXXXXX")};
    Risponditore risponditore;
    // Paths whose permission TearDown withdraws. A test in which the user answers Yes must add its
    // path by hand, as SalvaERiapri records only those it allowed itself.
    QStringList ammessi;
};

TEST(PayrollTextTest, EntriesAndEmptyIds)
{
    const PayrollText corrente(PayrollText::CALC_CORRENTE_NOMETAB);
    const PayrollText completo(PayrollText::CALC_COMPLETO_NOMETAB);
    EXPECT_STREQ(completo.GetKey(), "CALC_COMPLETO_NOMETAB");
    EXPECT_STREQ(corrente.GetSource(), "CalcCurrent;Calc corrente");
    EXPECT_STREQ(completo.GetSource(), "CalcCurrent;Calc completo");
    EXPECT_STREQ(PayrollText(PayrollText::MENUITEM).GetSource(), "P1");
    // An id without an entry gives an empty object, not a failure; the same holds for messages
    // below.
    EXPECT_TRUE(PayrollText(50).IsEmpty());
    EXPECT_FALSE(PayrollMsg(PayrollMsg::NOVALINIZIOLABEL).IsErrore());
    EXPECT_TRUE(PayrollMsg(1).IsEmpty());
}

TEST_F(PayrollTest, NewDocumentTablesAndViewsSurviveSaving)
{
    KorCartella *nuovo = Nuovo();
    ASSERT_NE(nuovo, nullptr);
    ASSERT_NE(App(nuovo), nullptr);
    // Scripts need no permission here because nothing is recalculated.
    KorCartella *doc = SalvaERiapri(nuovo, QStringLiteral("tabelle.ac2"), false);
    ASSERT_NE(doc, nullptr);
    ASSERT_NE(App(doc), nullptr);
    EXPECT_EQ(doc->GetIdTabellaIniziale(), Payroll::ID_TAB_CALC_CORRENTE);
    // Expected position and view numbers of each table. The views are listed in their stored
    // order, which is not ascending, and the comparison below is sensitive to it.
    const struct
    {
        int id;
        int ordine;
        QList<int> viste;
    } casi[] = {
        {Payroll::ID_TAB_FORMULA, 4, {1, 10, 12, 13, 11, 14}},
        {Payroll::ID_TAB_MOVIMENTI, 5, {1, 10, 13, 11, 14}},
        {Payroll::ID_TAB_CALC_CORRENTE, 6, {1}},
        {Payroll::ID_TAB_CALC_COMPLETO, 7, {1}},
    };
    // The amount columns must follow the rounding of the document, so the expected decimals are
    // read from it and not written as a constant.
    const int decimali = doc->GetParametri().arrotonda.GetDecimals();
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.id);
        KDTabDati *tabella = doc->GetDataUnit(caso.id);
        ASSERT_NE(tabella, nullptr);
        EXPECT_EQ(tabella->GetOrdine(), caso.ordine);
        EXPECT_EQ(tabella->GetNumeroRighe(), 1);
        const ListaViste &viste = tabella->GetListaViste();
        QList<int> numeri;
        for (int i = 0; i < viste.Count(); ++i)
            numeri << viste.GetNrVistaAt(i);
        EXPECT_EQ(numeri, caso.viste);
        EXPECT_EQ(viste.GetNrVistaCorrente(), 1);
        // Held in a local variable so that the pointer below stays valid for the whole loop body.
        const Vista vista = viste.GetVista(1);
        const Vista *base = &vista;
        for (int ncd : {Payroll::CD_BASE_AMOUNT, Payroll::CD_TOTAL_AMOUNT}) {
            const TipoColonna colonna = base->GetColonnaByNcd(ncd);
            EXPECT_EQ(colonna.GetDefCampo().arrotondamento.GetDecimals(), decimali) << ncd;
        }
        if (caso.id == Payroll::ID_TAB_MOVIMENTI) {
            EXPECT_EQ(base->GetColonnaByNcd(Payroll::CD_COMMAND_PERMANENT).GetDefCampo().tipo,
                      TipoDefCampo::VEROFALSO);
        }
    }
}

TEST_F(PayrollTest, Operators)
{
    KorCartella *doc = Nuovo();
    ASSERT_NE(doc, nullptr);
    Payroll *app = App(doc);
    // "%" takes a percentage: 2000.00 * 10 / 100 = 200.00. Dividing by zero or adding an empty
    // operand keeps the first amount, formatted as 100.00. An empty operator succeeds with an
    // empty result, an unknown one fails, and a zero result, as in 5 - 5, is returned as empty
    // text.
    const struct
    {
        const char *primo, *operatore, *secondo, *risultato;
        bool ok;
    } casi[] = {
        {"1000.00", "*", "2", "2000.00", true},
        {"2000.00", "%", "10", "200.00", true},
        {"100", "-", "30", "70.00", true},
        {"100", "/", "0", "100.00", true},
        {"100", "/", "8", "12.50", true},
        {"100", "+", "", "100.00", true},
        {"100", "", "5", "", true},
        {"100", "x", "5", "", false},
        {"5", "-", "5", "", true},
    };
    for (const auto &caso : casi) {
        // The old text shows that the result is overwritten in every case, also when the operator
        // is refused.
        QString risultato = QStringLiteral("old");
        EXPECT_EQ(app->ApplicaOperatore(QLatin1String(caso.primo),
                                        QLatin1String(caso.operatore),
                                        QLatin1String(caso.secondo),
                                        risultato),
                  caso.ok)
            << caso.operatore;
        EXPECT_EQ(risultato, QLatin1String(caso.risultato)) << caso.primo << caso.operatore;
    }
    // The quantity is applied first and the factor to its result: 1000.00 * 2 = 2000.00, then 10%
    // of that is 200.00.
    TipoRiga riga;
    riga.CampoDatiSetString(Payroll::CD_BASE_AMOUNT, QStringLiteral("1000.00"));
    riga.CampoDatiSetString(Payroll::CD_QUANTITY_OPERATOR, QStringLiteral("*"));
    riga.CampoDatiSetString(Payroll::CD_QUANTITY_NUMBER, QStringLiteral("2"));
    riga.CampoDatiSetString(Payroll::CD_FACTOR_OPERATOR, QStringLiteral("%"));
    riga.CampoDatiSetString(Payroll::CD_FACTOR_NUMBER, QStringLiteral("10"));
    app->CalcolaTotale(riga);
    EXPECT_EQ(riga.CampoDatiGetString(Payroll::CD_TOTAL_AMOUNT), QStringLiteral("200.00"));
}

TEST(PayrollProgressiveTest, RunKeyText)
{
    // The integer counts ten-thousandths of a run number, so 15000 is 1.5 and 20125 is 2.0125.
    // Trailing zeros and a bare decimal point are dropped.
    EXPECT_EQ(Payroll::TestoProgressivo(10000), QStringLiteral("1"));
    EXPECT_EQ(Payroll::TestoProgressivo(15000), QStringLiteral("1.5"));
    EXPECT_EQ(Payroll::TestoProgressivo(20125), QStringLiteral("2.0125"));
}

// The runs of a small payroll: groups A and B, scripts reading other lines.
TEST_F(PayrollTest, RunsTransactionsAndLookups)
{
    KorCartella *nuovo = Nuovo();
    ASSERT_NE(nuovo, nullptr);
    Payroll *app = App(nuovo);
    Campi net = Linea(QStringLiteral("NET"),
                      QString(),
                      QStringLiteral("SumById('SALARY','TotalAmount') - "
                                     "SumById('AHV','TotalAmount')"));
    // The base is the salary, 5000.00, and 5.3% of it is 265.00, so NET becomes 5000.00 - 265.00 =
    // 4735.00.
    Campi ahv = Linea(
        QStringLiteral("AHV"), QString(), QStringLiteral("SumById(\"SALARY\",\"TotalAmount\")"));
    ahv[Payroll::CD_FACTOR_OPERATOR] = QStringLiteral("%");
    ahv[Payroll::CD_FACTOR_NUMBER] = QStringLiteral("5.3");
    Campi rate = Linea(QStringLiteral("RATE"), QStringLiteral("1"));
    rate[Payroll::CD_TAGFIX] = QStringLiteral("bonus");
    Righe(app->GetTabFormula(),
          {net, // reads lines below it: postponed to the next pass
           Linea(QStringLiteral("SALARY"), QStringLiteral("5000.00")),
           ahv,
           rate,
           Linea(QStringLiteral("PREV"),
                 QString(),
                 QStringLiteral("SumById('SALARY','TotalAmount','AllPrevious')")),
           Linea(QStringLiteral("ALL"),
                 QString(),
                 QStringLiteral("SumById('SALARY','TotalAmount','All')")),
           Linea(QStringLiteral("RATE1"),
                 QString(),
                 QStringLiteral("GetById('RATE','FactorNumber','1')")),
           Linea(QStringLiteral("QTY"), QString(), QStringLiteral("GetById('RATE','Quantity')")),
           Linea(QStringLiteral("COL"), QString(), QStringLiteral("SumOnColumn('TotalAmount')")),
           Linea(QStringLiteral("TAG"),
                 QString(),
                 QStringLiteral("SumByTag('night','TotalAmount')"))});
    // Column names in a transaction are texts: "Quantity" ends up in CD_QUANTITY_NUMBER and
    // "Factor" in CD_FACTOR_NUMBER, as the cases below check.
    Campi set = {{Payroll::CD_COMMAND, QStringLiteral("Set")},
                 {Payroll::CD_GROUP_ID, QStringLiteral("A")},
                 {Payroll::CD_PROGRESSIVE_ID, QStringLiteral("1")},
                 {Payroll::CD_ID, QStringLiteral("RATE")},
                 {Payroll::CD_COLUMN, QStringLiteral("Quantity")},
                 {Payroll::CD_VARIABLE_VALUE, QStringLiteral("3")},
                 {Payroll::CD_COMMAND_PERMANENT, QStringLiteral("1")}};
    Campi factor = {{Payroll::CD_COMMAND, QStringLiteral("Set")},
                    {Payroll::CD_GROUP_ID, QStringLiteral("A")},
                    {Payroll::CD_PROGRESSIVE_ID, QStringLiteral("1")},
                    {Payroll::CD_ID, QStringLiteral("RATE")},
                    {Payroll::CD_COLUMN, QStringLiteral("Factor")},
                    {Payroll::CD_VARIABLE_VALUE, QStringLiteral("4")}};
    // Without group and progressive the tag goes to every run; the removal below names a group but
    // no progressive and so covers the runs of that group.
    Campi add = {{Payroll::CD_COMMAND, QStringLiteral("AddTag")},
                 {Payroll::CD_ID, QStringLiteral("RATE")},
                 {Payroll::CD_VARIABLE_VALUE, QStringLiteral("night")}};
    Campi remove = {{Payroll::CD_COMMAND, QStringLiteral("RemoveTag")},
                    {Payroll::CD_GROUP_ID, QStringLiteral("B")},
                    {Payroll::CD_ID, QStringLiteral("RATE")},
                    {Payroll::CD_VARIABLE_VALUE, QStringLiteral("night")}};
    // A/2 is created after the Set rows, which shows whether a permanent change carries on into a
    // later run of the group.
    Righe(app->GetTabMovimenti(),
          {Crea(QStringLiteral("A"), QStringLiteral("1")),
           Crea(QStringLiteral("B"), QStringLiteral("1")),
           set,
           factor,
           add,
           remove,
           Crea(QStringLiteral("A"), QStringLiteral("2"))});

    KorCartella *doc = SalvaERiapri(nuovo, QStringLiteral("runs.ac2"), true);
    ASSERT_NE(doc, nullptr);
    app = App(doc);
    ASSERT_TRUE(app->RicalcolaMovimenti());
    KDTabDati *completo = app->GetTabCompleto();
    EXPECT_EQ(completo->GetNumeroRighe(), 3 * 10);
    // The current table holds the ten lines of a single run, while the complete one gathers all
    // three.
    EXPECT_EQ(app->GetTabCorrente()->GetNumeroRighe(), 10);
    // The path was allowed before reading, so the user is not asked.
    EXPECT_EQ(risponditore.domande, 0);

    const QString A = QStringLiteral("A"), B = QStringLiteral("B");
    const QString r1 = QStringLiteral("1"), r2 = QStringLiteral("2");
    // RATE in A/1 totals 1 * 3 * 4 = 12.00, which TAG finds through the "night" tag; in B/1 the
    // tag is gone and the sum stays empty. ALL in A/2 adds both runs of the group, 5000.00 +
    // 5000.00, whereas B/1 sees its own run alone. RATE1 in A/2 reads the factor 4.00 of run 1,
    // not its own 1. Values written by a transaction appear with two decimals, untouched ones keep
    // their text.
    const struct
    {
        QString gruppo, progressivo, id;
        int ncd;
        QString atteso;
    } casi[] = {
        {A, r1, "AHV", Payroll::CD_TOTAL_AMOUNT, "265.00"},
        {A, r1, "NET", Payroll::CD_TOTAL_AMOUNT, "4735.00"},
        {A, r2, "NET", Payroll::CD_TOTAL_AMOUNT, "4735.00"},
        {B, r1, "NET", Payroll::CD_TOTAL_AMOUNT, "4735.00"},
        {A, r1, "NET", Payroll::CD_CALCPASSAGGIO, "2"},
        {A, r1, "SALARY", Payroll::CD_CALCPASSAGGIO, "1"},
        // Set Quantity permanent: run A/1 and the later A/2, never group B.
        {A, r1, "RATE", Payroll::CD_QUANTITY_NUMBER, "3.00"},
        {A, r2, "RATE", Payroll::CD_QUANTITY_NUMBER, "3.00"},
        {B, r1, "RATE", Payroll::CD_QUANTITY_NUMBER, "1"},
        // Set Factor not permanent: run A/1 only.
        {A, r1, "RATE", Payroll::CD_FACTOR_NUMBER, "4.00"},
        {A, r2, "RATE", Payroll::CD_FACTOR_NUMBER, "1"},
        // AddTag for every group, RemoveTag for group B only.
        {A, r1, "RATE", Payroll::CD_TAGVARIABLE, "night"},
        {B, r1, "RATE", Payroll::CD_TAGVARIABLE, ""},
        {A, r1, "TAG", Payroll::CD_BASE_AMOUNT, "12.00"},
        {B, r1, "TAG", Payroll::CD_BASE_AMOUNT, ""},
        // Earlier runs of the group from the complete calculation.
        {A, r1, "PREV", Payroll::CD_BASE_AMOUNT, ""},
        {A, r2, "PREV", Payroll::CD_BASE_AMOUNT, "5000.00"},
        {A, r2, "ALL", Payroll::CD_BASE_AMOUNT, "10000.00"},
        {B, r1, "ALL", Payroll::CD_BASE_AMOUNT, "5000.00"},
        {A, r2, "RATE1", Payroll::CD_BASE_AMOUNT, "4.00"},
        {A, r1, "QTY", Payroll::CD_BASE_AMOUNT, "3.00"},
        {A, r1, "COL", Payroll::CD_BASE_AMOUNT, ""},
    };
    for (const auto &caso : casi)
        EXPECT_EQ(Valore(completo, caso.gruppo, caso.progressivo, caso.id, caso.ncd), caso.atteso)
            << caso.gruppo.toStdString() << "/" << caso.progressivo.toStdString() << " "
            << caso.id.toStdString() << " " << caso.ncd;

    // Nothing is recalculated after this reopening, so the value found must have come from the
    // saved file.
    KorCartella *riletto = SalvaERiapri(doc, QStringLiteral("runs2.ac2"), false);
    ASSERT_NE(riletto, nullptr);
    EXPECT_EQ(Valore(riletto->GetDataUnit(Payroll::ID_TAB_CALC_COMPLETO),
                     A,
                     r2,
                     QStringLiteral("NET"),
                     Payroll::CD_TOTAL_AMOUNT),
              QStringLiteral("4735.00"));
}

// Runs 1 and 1.5 of one group are two runs with their own progressive.
TEST_F(PayrollTest, FractionalRunsKeepTheirProgressive)
{
    KorCartella *nuovo = Nuovo();
    ASSERT_NE(nuovo, nullptr);
    Payroll *app = App(nuovo);
    // RUN1 names run "1" explicitly, so within run 1.5 it must look back at the other run.
    Righe(app->GetTabFormula(),
          {Linea(QStringLiteral("SALARY"), QStringLiteral("5000.00")),
           Linea(QStringLiteral("RUN1"),
                 QString(),
                 QStringLiteral("SumById('SALARY','TotalAmount','1')"))});
    Righe(app->GetTabMovimenti(),
          {Crea(QStringLiteral("A"), QStringLiteral("1")),
           Crea(QStringLiteral("A"), QStringLiteral("1.5"))});
    KorCartella *doc = SalvaERiapri(nuovo, QStringLiteral("half.ac2"), true);
    ASSERT_NE(doc, nullptr);
    app = App(doc);
    app->RicalcolaMovimenti();
    KDTabDati *completo = app->GetTabCompleto();
    // Two runs of two lines each.
    ASSERT_EQ(completo->GetNumeroRighe(), 4);
    EXPECT_EQ(Valore(completo,
                     QStringLiteral("A"),
                     QStringLiteral("1.5"),
                     QStringLiteral("SALARY"),
                     Payroll::CD_TOTAL_AMOUNT),
              QStringLiteral("5000.00"));
    // The sum is 5000.00 and not 10000.00: the key "1" matches run 1 and leaves 1.5 out.
    EXPECT_EQ(Valore(completo,
                     QStringLiteral("A"),
                     QStringLiteral("1.5"),
                     QStringLiteral("RUN1"),
                     Payroll::CD_BASE_AMOUNT),
              QStringLiteral("5000.00"));
}

TEST_F(PayrollTest, SelfReferenceStopsTheCalculation)
{
    KorCartella *nuovo = Nuovo();
    ASSERT_NE(nuovo, nullptr);
    Payroll *app = App(nuovo);
    // X needs its own total, so no further pass can ever resolve it. Y is a plain number placed
    // after it.
    Righe(app->GetTabFormula(),
          {Linea(QStringLiteral("X"), QString(), QStringLiteral("GetById('X','TotalAmount')")),
           Linea(QStringLiteral("Y"), QStringLiteral("7"))});
    KorCartella *doc = SalvaERiapri(nuovo, QStringLiteral("self.ac2"), true);
    ASSERT_NE(doc, nullptr);
    app = App(doc);
    EXPECT_FALSE(app->RicalcolaFormule());
    const RigaList &righe = app->GetTabFormula()->GetRigaList(RigaList::IdListaBase);
    // Y keeps neither a pass number nor a total, so the stop also affects lines below that could
    // be computed on their own.
    EXPECT_TRUE(righe.At(1).CampoDatiGetRef(Payroll::CD_CALCPASSAGGIO).isEmpty());
    EXPECT_TRUE(righe.At(1).CampoDatiGetRef(Payroll::CD_TOTAL_AMOUNT).isEmpty());
}

// A received document runs none of its scripts nor the "payroll.js" beside it
// until the user allows it; lines of numbers still compute.
TEST_F(PayrollTest, ScriptsRunOnlyWhenAllowed)
{
    KorCartella *nuovo = Nuovo();
    ASSERT_NE(nuovo, nullptr);
    Payroll *app = App(nuovo);
    // The script needs both the permission and the library function: 5000.00 * 2 = 10000.00
    // appears only if both are there.
    Campi ahv = Linea(QStringLiteral("AHV"),
                      QString(),
                      QStringLiteral("SumById('SALARY','TotalAmount') * libreria()"));
    Righe(app->GetTabFormula(), {Linea(QStringLiteral("SALARY"), QStringLiteral("5000.00")), ahv});
    QFile libreria(QDir(cartella.path()).filePath(QStringLiteral("payroll.js")));
    ASSERT_TRUE(libreria.open(QIODevice::WriteOnly));
    libreria.write("function libreria() { return 2; }\n");
    // Closing flushes the text to disk before a document beside it is opened.
    libreria.close();

    // No comes first on purpose: the second round must be asked again, which shows that a refusal
    // is not remembered.
    const struct
    {
        QMessageBox::StandardButton risposta;
        const char *ahv;
    } casi[] = {{QMessageBox::No, ""}, {QMessageBox::Yes, "10000.00"}};
    KorCartella *doc = SalvaERiapri(nuovo, QStringLiteral("received.ac2"), false);
    // Answering Yes leaves a permission for this path, which TearDown then withdraws.
    ammessi << doc->GetNomeFile();
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.risposta);
        strumenti.msgMgr.ClearList(true);
        risponditore.domande = 0;
        risponditore.risposta = caso.risposta;
        // Saving to the same path and reading it back starts a new session of the same document.
        doc = SalvaERiapri(doc, QStringLiteral("received.ac2"), false);
        ASSERT_NE(doc, nullptr);
        app = App(doc);
        // Recalculating twice checks that one answer, either way, lasts as long as the document is
        // open.
        app->RicalcolaFormule();
        app->RicalcolaFormule();
        const RigaList &righe = app->GetTabFormula()->GetRigaList(RigaList::IdListaBase);
        EXPECT_EQ(risponditore.domande, 1);
        EXPECT_EQ(righe.At(0).CampoDatiGetString(Payroll::CD_TOTAL_AMOUNT),
                  QStringLiteral("5000.00"));
        EXPECT_EQ(righe.At(1).CampoDatiGetString(Payroll::CD_BASE_AMOUNT), QLatin1String(caso.ahv));
        const int avvisi = Messaggi().filter(QStringLiteral("not allowed")).size();
        EXPECT_EQ(avvisi, caso.risposta == QMessageBox::No ? 2 : 0)
            << Messaggi().join('\n').toStdString();
    }
    // The choice is stored: the next opening asks nothing.
    risponditore.domande = 0;
    doc = SalvaERiapri(doc, QStringLiteral("received.ac2"), false);
    App(doc)->RicalcolaFormule();
    EXPECT_EQ(risponditore.domande, 0);
}

TEST_F(PayrollTest, LibraryErrorIsReportedAndCalculationGoesOn)
{
    KorCartella *nuovo = Nuovo();
    ASSERT_NE(nuovo, nullptr);
    Righe(App(nuovo)->GetTabFormula(),
          {Linea(QStringLiteral("SALARY"), QStringLiteral("5000.00")),
           Linea(QStringLiteral("TWICE"),
                 QString(),
                 QStringLiteral("SumById('SALARY','TotalAmount') * 2"))});
    QFile libreria(QDir(cartella.path()).filePath(QStringLiteral("payroll.js")));
    ASSERT_TRUE(libreria.open(QIODevice::WriteOnly));
    libreria.write("var a = 1;\n\nundefinedFunction();\n");
    libreria.close();
    KorCartella *doc = SalvaERiapri(nuovo, QStringLiteral("library.ac2"), true);
    ASSERT_NE(doc, nullptr);
    App(doc)->RicalcolaFormule();
    const RigaList &righe = App(doc)->GetTabFormula()->GetRigaList(RigaList::IdListaBase);
    // The formula uses nothing from the library, so it still yields 5000.00 * 2.
    EXPECT_EQ(righe.At(1).CampoDatiGetString(Payroll::CD_BASE_AMOUNT), QStringLiteral("10000.00"));
    EXPECT_EQ(Messaggi().filter(QStringLiteral("payroll.js:3:")).size(), 1)
        << Messaggi().join('\n').toStdString();
}

TEST_F(PayrollTest, LoopingScriptEndsAtTheTimeOut)
{
    KorCartella *nuovo = Nuovo();
    ASSERT_NE(nuovo, nullptr);
    // The endless script comes first, so the salary below it shows that the calculation goes on
    // after the interruption.
    Righe(App(nuovo)->GetTabFormula(),
          {Linea(QStringLiteral("LOOP"), QString(), QStringLiteral("while (true) {}")),
           Linea(QStringLiteral("SALARY"), QStringLiteral("5000.00"))});
    KorCartella *doc = SalvaERiapri(nuovo, QStringLiteral("loop.ac2"), true);
    ASSERT_NE(doc, nullptr);
    bool eventi = false;
    // The timer can fire only if events are processed while the script is looping, because nothing
    // else here runs an event loop before the check.
    QTimer::singleShot(100, [&eventi] { eventi = true; });
    // A script stopped for time does not make the calculation fail, unlike a line that refers to
    // itself.
    EXPECT_TRUE(App(doc)->RicalcolaFormule());
    EXPECT_TRUE(eventi);
    const RigaList &righe = App(doc)->GetTabFormula()->GetRigaList(RigaList::IdListaBase);
    EXPECT_TRUE(righe.At(0).CampoDatiGetRef(Payroll::CD_BASE_AMOUNT).isEmpty());
    EXPECT_EQ(righe.At(1).CampoDatiGetString(Payroll::CD_TOTAL_AMOUNT), QStringLiteral("5000.00"));
    // A single message also shows that the stopped line is not tried again in another pass, which
    // would cost two more seconds.
    EXPECT_EQ(Messaggi().filter(QStringLiteral("stopped after 2000 ms")).size(), 1);
}

} // namespace
