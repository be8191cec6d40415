/*
 * Renames a key value, such as an account, a segment, a VAT code, a currency or a group, and
 * checks that the references to it in other tables, in the base settings and in the stored
 * favourites follow. The fixture fills a document, recalculates it and clears the messages; a test
 * then saves it, renames through RinominaValore, looks at the columns, undoes the step,
 * recalculates and saves again. Comparing the two saved files byte by byte catches changes that no
 * single check names. Refused renames must leave the same bytes and no undo step. A last test does
 * this with cell lists for an income and expense file.
 */
#include "base/services/idialoghi.h"
#include "base/document/korcartella.h"
#include "base/document/listapreferiti.h"
#include "base/document/storiaundo.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/appmsg.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/casename.h"

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using contbasetest::Riga;
using contbasetest::T;
using contdoppiatest::DocumentoDoppia;

QString S(const char *testo)
{
    return QString::fromUtf8(testo);
}

constexpr int kConti = ContBase::ID_TAB_CONTI;
constexpr int kMovimenti = ContBase::ID_TAB_MOVIMENTI;
constexpr int kCambi = ContBase::ID_TAB_CAMBI;
constexpr int kBudget = ContBase::ID_TAB_BUDGET;
constexpr int kIva = ContBase::ID_TAB_CODICIIVA;
// Name under which the favourites are stored in the document; the fixture writes with it and the
// checks read with it.
const QString kPreferiti = QStringLiteral("ReportEnhancedGruppi");

// Answers the existing-value question as told and counts the questions.
class DialoghiRisposta : public DialoghiNulli
{
public:
    bool questionMsg(const TextMsgBase &) override
    {
        ++domande;
        return risposta;
    }
    // The question is answered with no unless a test sets this before renaming.
    bool risposta = false;
    int domande = 0;
};

// A double-entry file with VAT, currencies and budget whose key values are
// referenced from every place a rename reaches.
class Rinomina : public ::testing::Test
{
protected:
    // Builds the document whose row numbers the tests rely on. In the accounts table they are 0
    // for 1000, 1 for 2000, 2 for segment :A, 3 for cost centre .A, 4 for group G1 and 5 for the
    // row without id. New rows belong at the end, else the fixed indexes in the cases point
    // elsewhere.
    Rinomina()
        : doc(T(100, 130), true)
    {
        ToolMgr::SetDialoghi(&dialoghi);
        // Added only when the document has no settings table yet, so that an existing one is not
        // replaced.
        if (doc.cartella->TabellaImpostazioni() == nullptr)
            doc.cartella->SetTabellaImpostazioni(
                contbasetest::AggiungiTabella(doc.cartella.get(), KorCartella::IdTabellaSyskey));
        // Rows the new document may already hold would shift the numbering.
        for (const int id : {kConti, kMovimenti, kBudget, kIva, kCambi})
            doc.Tabella(id)->GetRigaList(1).ClearRighe();
        doc.Aggiungi(kConti, Riga({{1011, "1000"}, {1014, "G1"}, {1042, "V80"}, {1050, "USD"}}));
        doc.Aggiungi(kConti, Riga({{1011, "2000"}, {1014, "G1"}}));
        doc.Aggiungi(kConti, Riga({{1011, ":A"}}));
        doc.Aggiungi(kConti, Riga({{1011, ".A"}}));
        doc.Aggiungi(kConti, Riga({{1010, "G1"}, {1012, "Group one"}}));
        doc.Aggiungi(kConti, Riga({{1012, "no id"}}));
        // One transaction with most kinds of reference: an account with a segment, a plain
        // account, a VAT code and a cost centre with a leading minus, a currency and a VAT
        // account. The next one repeats the account with two segments and the cost centre without
        // the minus.
        doc.Aggiungi(kMovimenti,
                     Riga({{1350, "1000:A"},
                           {1351, "2000"},
                           {1111, "-V80"},
                           {1020, "-A"},
                           {1370, "USD"},
                           {1114, "1000"}}));
        doc.Aggiungi(kMovimenti, Riga({{1350, "1000:A:X"}, {1351, "2000"}, {1020, "A"}}));
        doc.Aggiungi(kBudget, Riga({{1350, "1000"}, {1111, "V80"}}));
        doc.Aggiungi(kIva, Riga({{1011, "V80"}, {1017, "1000"}}));
        doc.Aggiungi(kIva, Riga({{1011, "V10"}}));
        // USD stands in column 1018 of the first rate and in column 1010 of the second, so a
        // rename started from one column can be checked in the other.
        doc.Aggiungi(kCambi, Riga({{1010, "EUR"}, {1018, "USD"}}));
        doc.Aggiungi(kCambi, Riga({{1010, "USD"}, {1018, "CHF"}}));
        // The base settings refer to keys as well. ScriviDatiBase puts them into the document, so
        // that they are part of the saved bytes.
        doc.app->datiBaseConta.contoIva = S("1000");
        doc.app->datiBaseConta.divisaBase = S("USD");
        doc.cartella->ScriviDatiBase();

        // A favourite named Balance with an account and a group as report parameters, which a
        // rename has to reach inside the stored XML.
        QDomDocument xml;
        QDomElement elemento = xml.createElement(S("ReportOpzioni"));
        for (const auto &[tag, valore] : {std::pair{"parametro1", "1000"}, {"parametro2", "G1"}}) {
            QDomElement e = xml.createElement(S(tag));
            e.appendChild(xml.createTextNode(S(valore)));
            elemento.appendChild(e);
        }
        ListaPreferiti lista;
        lista.SalvaXml(S("Balance"), elemento);
        lista.ScriviInCartella(doc.cartella.get(), kPreferiti);
        // The first save must already contain recalculated values, because the one after an undo
        // does too. Messages from this run are dropped so that the tests count only those of the
        // rename.
        Ricalcola();
        strumenti.messaggi.ClearList();
    }

    // ToolMgr was given a pointer to a member of this fixture. It is taken back here, as the
    // members are destroyed right after this body.
    ~Rinomina() override { ToolMgr::SetDialoghi(nullptr); }

    // The whole file recalculated, as the window does after an undo that
    // asks for it: row kinds, balances and group totals.
    void Ricalcola()
    {
        doc.app->Ricalcola();
        doc.app->AggiornaDopoComando();
    }

    // Gives the bytes of the written file, so two states of the document can be compared as a
    // whole.
    QByteArray Salva(const char *nome)
    {
        const QString percorso = cartellaTemp.filePath(S(nome));
        EXPECT_TRUE(doc.cartella->SalvaFile(percorso, false, false));
        QFile file(percorso);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // The first row with this value, or -1 if there is none; callers check for that before using
    // it.
    int RigaDi(int idTabella, int ncd, const QString &valore) const
    {
        const QStringList valori = contbasetest::Valori(doc.cartella.get(), idTabella, ncd);
        return valori.indexOf(valore);
    }

    // The underscore is needed because a member function cannot bear the name of its class.
    bool Rinomina_(int idTabella, int riga, int campo, const QString &nuovo)
    {
        return doc.app->RinominaValore(
            PosizioneCella(idTabella, 1, riga, campo, PosizioneCella::OP_MODIFICA_CELLA), nuovo);
    }

    QString Preferiti() const
    {
        return ListaPreferiti::LeggiTestoCartella(doc.cartella.get(), kPreferiti);
    }

    QStringList Messaggi() const { return strumenti.Messaggi(); }

    // Members are built in this order and destroyed in reverse, so the tools and the dialogs exist
    // before the document and outlive it.
    contdoppiatest::StrumentiProva strumenti;
    DialoghiRisposta dialoghi;
    DocumentoDoppia doc;
    QTemporaryDir cartellaTemp;
};

struct Caso
{
    const char *nome;
    int idTabella;
    int campo;
    const char *vecchio; // the key cell is found by its value; "" the row without id
    const char *nuovo;
    bool risposta; // to the existing-value question
    // The expected return value, which also decides whether the test looks for an undo step or for
    // none.
    bool atteso;
    // Runs after the rename and before the undo, so it sees the renamed document.
    std::function<void(const DocumentoDoppia &, const QStringList &messaggi)> verifica;
};

// Takes the bare document, since the income and expense test has another document class than
// DocumentoDoppia.
QStringList Col(const KorCartella *cartella, int idTabella, int ncd)
{
    return contbasetest::Valori(cartella, idTabella, ncd);
}

QStringList Col(const DocumentoDoppia &doc, int idTabella, int ncd)
{
    return Col(doc.cartella.get(), idTabella, ncd);
}

// The case functions are no members of the fixture, so they need this free version.
QString Preferiti(const DocumentoDoppia &doc)
{
    return ListaPreferiti::LeggiTestoCartella(doc.cartella.get(), kPreferiti);
}

const Caso kCasi[] = {
    {"account_1000_into_1001",
     kConti,
     1011,
     "1000",
     "1001",
     false,
     true,
     [](const DocumentoDoppia &d, const QStringList &) {
         // Only the account part changes: 1000:A:X becomes 1001:A:X and the segments stay.
         EXPECT_EQ(Col(d, kMovimenti, 1350), (QStringList{S("1001:A"), S("1001:A:X")}));
         EXPECT_EQ(Col(d, kMovimenti, 1114).first(), S("1001"));
         EXPECT_EQ(Col(d, kBudget, 1350), QStringList{S("1001")});
         EXPECT_EQ(Col(d, kIva, 1017).first(), S("1001"));
         EXPECT_EQ(Col(d, kConti, 1011).first(), S("1001"));
         EXPECT_EQ(d.app->datiBaseConta.contoIva, S("1001"));
         EXPECT_TRUE(Preferiti(d).contains(S("<parametro1>1001</parametro1>")));
         // 1001 was not in use, so nothing is merged and the full recalculation is not requested.
         EXPECT_FALSE(d.app->datiBaseConta.codiciIvaModificati);
     }},
    {"segment_A_into_B",
     kConti,
     1011,
     ":A",
     ":B",
     false,
     true,
     [](const DocumentoDoppia &d, const QStringList &) {
         // The reverse of the first case: the segment changes and the account before it stays, so
         // 1000:A:X becomes 1000:B:X.
         EXPECT_EQ(Col(d, kMovimenti, 1350), (QStringList{S("1000:B"), S("1000:B:X")}));
         EXPECT_EQ(Col(d, kConti, 1011).at(2), S(":B"));
         EXPECT_EQ(d.app->datiBaseConta.contoIva, S("1000"));
     }},
    {"vat_code_V80_into_V81_keeps_the_sign",
     kIva,
     1011,
     "V80",
     "V81",
     false,
     true,
     [](const DocumentoDoppia &d, const QStringList &) {
         // The minus belongs to the transaction, not to the code: -V80 turns into -V81, while the
         // budget row without a sign gets V81.
         EXPECT_EQ(Col(d, kMovimenti, 1111).first(), S("-V81"));
         EXPECT_EQ(Col(d, kBudget, 1111), QStringList{S("V81")});
         EXPECT_EQ(Col(d, kConti, 1042).first(), S("V81"));
         EXPECT_EQ(Col(d, kIva, 1011).first(), S("V81"));
     }},
    {"cost_centre_A_into_B_keeps_the_minus",
     kConti,
     1011,
     ".A",
     ".B",
     false,
     true,
     [](const DocumentoDoppia &d, const QStringList &) {
         // Transactions hold the cost centre without the dot that marks its kind in the accounts
         // table, so .A into .B changes -A to -B and A to B.
         EXPECT_EQ(Col(d, kMovimenti, 1020), (QStringList{S("-B"), S("B")}));
         EXPECT_EQ(Col(d, kConti, 1011).at(3), S(".B"));
     }},
    {"cost_centre_into_another_kind_is_refused",
     kConti,
     1011,
     ".A",
     ",A",
     false,
     false,
     [](const DocumentoDoppia &d, const QStringList &messaggi) {
         // The first character gives the kind, and a dot cannot become a comma. ASSERT inside this
         // function leaves only the function, so the undo and file checks of the test still run.
         EXPECT_EQ(Col(d, kMovimenti, 1020), (QStringList{S("-A"), S("A")}));
         ASSERT_EQ(messaggi.size(), 1);
         EXPECT_TRUE(messaggi.first().startsWith(
             AppMsg(AppMsg::ERR_RINOMINA_VALORENONVALIDO).GetTextProgramma()));
     }},
    {"existing_value_yes_sets_the_full_recalculation",
     kConti,
     1011,
     "2000",
     "1000",
     true,
     true,
     [](const DocumentoDoppia &d, const QStringList &) {
         // Account 2000 is merged into the existing 1000 after a yes. The undo that follows must
         // restore 2000 in these cells without touching the references that were 1000 from the
         // start.
         EXPECT_EQ(Col(d, kMovimenti, 1351), (QStringList{S("1000"), S("1000")}));
         EXPECT_TRUE(d.app->datiBaseConta.codiciIvaModificati);
     }},
    {"existing_value_no_changes_nothing",
     kConti,
     1011,
     "2000",
     "1000",
     false,
     false,
     [](const DocumentoDoppia &d, const QStringList &) {
         EXPECT_EQ(Col(d, kMovimenti, 1351), (QStringList{S("2000"), S("2000")}));
         EXPECT_FALSE(d.app->datiBaseConta.codiciIvaModificati);
     }},
    {"currency_USD_into_US2_in_the_reference_column",
     kCambi,
     1018,
     "USD",
     "US2",
     false,
     true,
     [](const DocumentoDoppia &d, const QStringList &) {
         // The rename starts in the reference column 1018, yet the key in 1010, the account, the
         // transaction and the basic currency follow. EUR and CHF stay as they are.
         EXPECT_EQ(Col(d, kCambi, 1018), (QStringList{S("US2"), S("CHF")}));
         EXPECT_EQ(Col(d, kCambi, 1010), (QStringList{S("EUR"), S("US2")}));
         EXPECT_EQ(Col(d, kConti, 1050).first(), S("US2"));
         EXPECT_EQ(Col(d, kMovimenti, 1370).first(), S("US2"));
         EXPECT_EQ(d.app->datiBaseConta.divisaBase, S("US2"));
     }},
    {"group_G1_into_G2",
     kConti,
     1010,
     "G1",
     "G2",
     false,
     true,
     [](const DocumentoDoppia &d, const QStringList &) {
         // Rows 0 and 1 are the accounts that belong to G1; the group's own row is row 4.
         EXPECT_EQ(Col(d, kConti, 1014).mid(0, 2), (QStringList{S("G2"), S("G2")}));
         EXPECT_EQ(Col(d, kConti, 1010).at(4), S("G2"));
         EXPECT_TRUE(Preferiti(d).contains(S("<parametro2>G2</parametro2>")));
         // A group rename leaves the parameter that holds an account alone.
         EXPECT_TRUE(Preferiti(d).contains(S("<parametro1>1000</parametro1>")));
     }},
    {"empty_new_value_is_refused",
     kConti,
     1011,
     "1000",
     "",
     false,
     false,
     [](const DocumentoDoppia &d, const QStringList &) {
         EXPECT_EQ(Col(d, kConti, 1011).first(), S("1000"));
     }},
    {"empty_cell_is_refused",
     kConti,
     1011,
     "",
     "3000",
     false,
     false,
     [](const DocumentoDoppia &d, const QStringList &) {
         EXPECT_FALSE(Col(d, kConti, 1011).contains(S("3000")));
     }},
};

class RinominaCasi : public Rinomina, public ::testing::WithParamInterface<Caso>
{};

// Runs one case through rename, check and undo. Accepted and refused renames share the checks at
// the end, since both must finish in the starting state.
TEST_P(RinominaCasi, renames_and_undo_gives_back_every_cell_setting_and_composition)
{
    const Caso &caso = GetParam();
    dialoghi.risposta = caso.risposta;
    // Looking up the empty text would stop at row 4, the group, which has no account id either.
    // The case needs row 5, so its number is given directly.
    const int riga = QString::fromUtf8(caso.vecchio).isEmpty()
                         ? 5
                         : RigaDi(caso.idTabella, caso.campo, S(caso.vecchio));
    ASSERT_GE(riga, 0);
    const QByteArray prima = Salva("before.ac2");
    const QString preferitiPrima = Preferiti();
    StoriaUndo *storia = doc.cartella->GetStoriaUndo();
    // Filling the document may have left steps behind, so only the difference counts.
    const int passi = storia->GetNumeroUndo();

    // The answer depends on the cell alone: it is true also for cases that are refused later
    // because of the new value, and false for the empty cell in row 5.
    EXPECT_EQ(
        doc.app->ConsentiRinominaValore(PosizioneCella(caso.idTabella, 1, riga, caso.campo, 0)),
        riga != 5);
    EXPECT_EQ(Rinomina_(caso.idTabella, riga, caso.campo, S(caso.nuovo)), caso.atteso);
    caso.verifica(doc, Messaggi());

    // However many tables change, the rename is a single step, so one Annulla must bring back all
    // of them. The recalculation after it restores the computed values before the files are
    // compared.
    if (caso.atteso) {
        ASSERT_EQ(storia->GetNumeroUndo(), passi + 1);
        EXPECT_EQ(storia->GetTestoUndo(), S("Rename"));
        ASSERT_TRUE(storia->Annulla());
        Ricalcola();
    } else {
        EXPECT_EQ(storia->GetNumeroUndo(), passi);
    }
    EXPECT_EQ(Preferiti(), preferitiPrima);
    EXPECT_EQ(doc.app->datiBaseConta.contoIva, S("1000"));
    EXPECT_EQ(doc.app->datiBaseConta.divisaBase, S("USD"));
    EXPECT_EQ(Salva("after.ac2"), prima);
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         RinominaCasi,
                         ::testing::ValuesIn(kCasi),
                         korvel::NomiCasi(&Caso::nome));

// Column 1350 of a transaction refers to an account but does not define it, and 1012 holds a
// description. The question and the rename itself both refuse, so the rename does not rely on the
// caller having asked first.
TEST_F(Rinomina, a_cell_that_is_no_key_cannot_be_renamed)
{
    EXPECT_FALSE(doc.app->ConsentiRinominaValore(PosizioneCella(kMovimenti, 1, 0, 1350, 0)));
    EXPECT_FALSE(Rinomina_(kMovimenti, 0, 1350, S("1001")));
    EXPECT_FALSE(doc.app->ConsentiRinominaValore(PosizioneCella(kConti, 1, 0, 1012, 0)));
    EXPECT_FALSE(doc.app->VerificaCampo(doc.Tabella(kConti), 0, 1011, S("1000")));
}

// A protected row of a later table stops the rename after the transactions
// changed: everything goes back, one message names that row, no step.
struct CasoProtetto
{
    const char *nome;
    int idTabella;
};

class RinominaProtetta : public Rinomina, public ::testing::WithParamInterface<CasoProtetto>
{};

// The added row refers to account 1000, so the rename has to change it and cannot. It is added
// before the first save and the step count, which makes it part of the state that must come back.
TEST_P(RinominaProtetta, stops_changes_nothing_and_reports_once)
{
    const int idTabella = GetParam().idTabella;
    // The last argument of Riga protects the row. The returned row number is compared with the one
    // in the message below.
    const int riga = idTabella == kBudget
                         ? doc.Aggiungi(kBudget, Riga({{1351, "1000"}}, 1))
                         : doc.Aggiungi(kIva, Riga({{1011, "V20"}, {1017, "1000"}}, 1));
    const QByteArray prima = Salva("before.ac2");
    StoriaUndo *storia = doc.cartella->GetStoriaUndo();
    const int passi = storia->GetNumeroUndo();

    EXPECT_FALSE(Rinomina_(kConti, 0, 1011, S("1001")));

    EXPECT_EQ(Col(doc, kMovimenti, 1350), (QStringList{S("1000:A"), S("1000:A:X")}));
    EXPECT_EQ(Col(doc, kConti, 1011).first(), S("1000"));
    EXPECT_EQ(storia->GetNumeroUndo(), passi);
    MsgMgr &msg = strumenti.messaggi;
    ASSERT_EQ(msg.Count(), 1);
    const MsgItem item = msg.GetMessaggio(msg.GetListaMessaggi().first());
    EXPECT_EQ(item.testo, AppMsg(AppMsg::ERR_RIGHEPROT).GetTextProgramma());
    // The message points at the table with the protected row, not at the accounts table where the
    // rename began.
    EXPECT_EQ(item.dataUnit, doc.Tabella(idTabella));
    EXPECT_EQ(item.riga, riga);
    EXPECT_EQ(item.tipo, 3);
    EXPECT_EQ(Salva("after.ac2"), prima);
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         RinominaProtetta,
                         ::testing::Values(CasoProtetto{"budget", kBudget},
                                           CasoProtetto{"vat_codes", kIva}),
                         korvel::NomiCasi(&CasoProtetto::nome));

// After undo and redo the document must save to the same bytes as right after the rename. Both
// saves follow a recalculation, otherwise computed values could differ.
TEST_F(Rinomina, redo_repeats_the_rename)
{
    ASSERT_TRUE(Rinomina_(kConti, 0, 1011, S("1001")));
    Ricalcola();
    const QByteArray dopo = Salva("renamed.ac2");
    StoriaUndo *storia = doc.cartella->GetStoriaUndo();
    ASSERT_TRUE(storia->Annulla());
    ASSERT_TRUE(storia->Ripeti());
    Ricalcola();
    EXPECT_EQ(Col(doc, kMovimenti, 1350).first(), S("1001:A"));
    EXPECT_EQ(doc.app->datiBaseConta.contoIva, S("1001"));
    EXPECT_EQ(Salva("redone.ac2"), dopo);
}

} // namespace

namespace {

// Income and expense: the category sits in 1350 and the account in 1357.
TEST(RinominaEntrateUscite, renames_categories_and_accounts_in_their_own_columns)
{
    contdoppiatest::StrumentiProva strumenti;
    contcassatest::DocCassa doc(T(110, 100));
    contcassatest::FixtureEntrateUscite(doc.cartella.get());
    // Lists the cells of the three tables a rename touches here; the state is compared through
    // them instead of through a saved file.
    const auto celle = [&doc] {
        return contcassatest::Celle(
            doc.cartella.get(), {ContBase::ID_TAB_CONTI, ContBase::ID_TAB_CATEGORIE, kMovimenti});
    };
    const auto ricalcola = [&doc] {
        doc.app->Ricalcola();
        doc.app->AggiornaDopoComando();
    };
    // Recalculated before the cells are noted, because the comparison after each undo follows a
    // recalculation too.
    ricalcola();
    const QStringList prima = celle();
    const struct
    {
        int idTabella;
        const char *vecchio;
        const char *nuovo;
        // The transaction column in which the renamed key is used.
        int ncd;
    } casi[] = {{ContBase::ID_TAB_CATEGORIE, "3000", "3001", 1350},
                {ContBase::ID_TAB_CONTI, "1000", "1001", 1357}};
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.vecchio);
        const QStringList colonna = Col(doc.cartella.get(), kMovimenti, caso.ncd);
        const int usi = colonna.count(S(caso.vecchio));
        // Without a use of the old value the counts below would agree at zero and prove nothing.
        ASSERT_GT(usi, 0);
        const int riga = Col(doc.cartella.get(), caso.idTabella, 1011).indexOf(S(caso.vecchio));
        ASSERT_GE(riga, 0);
        ASSERT_TRUE(doc.app->RinominaValore(
            PosizioneCella(caso.idTabella, 1, riga, 1011, PosizioneCella::OP_MODIFICA_CELLA),
            S(caso.nuovo)));
        const QStringList dopo = Col(doc.cartella.get(), kMovimenti, caso.ncd);
        // As many cells hold the new value as held the old one before, and none keeps the old one.
        EXPECT_EQ(dopo.count(S(caso.nuovo)), usi);
        EXPECT_EQ(dopo.count(S(caso.vecchio)), 0);
        // Undone within the loop, so that the second case starts from the same cells as the first.
        ASSERT_TRUE(doc.cartella->GetStoriaUndo()->Annulla());
        ricalcola();
        EXPECT_EQ(celle(), prima);
    }
}

} // namespace
