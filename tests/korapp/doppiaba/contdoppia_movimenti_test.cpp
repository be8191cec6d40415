/*
 * Exercises double-entry bookkeeping on small documents built in memory: rows are appended to the
 * tables, checked or recalculated by the application, and read back as cell texts, record fields
 * and collected messages. An edit is played as two recalculations around the write, the first
 * taking the old postings back and the second making the new ones, and that order is what keeps
 * the balances right. Much of the expected data is text, so the number of decimals and an empty
 * cell count as results. Several tests run one input with StradePrecedenti::attive on and off and
 * demand equal output. That switch and the message manager registered in ToolMgr are global, so
 * whatever sets them has to reset them before the next test.
 */
#include "base/document/korcartella.h"
#include "base/document/storiaundo.h"
#include "base/services/msgmgr.h"
#include "base/services/posizionecella.h"
#include "base/services/programshortcuts.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/strueseguimacro.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/doppiamsg.h"
#include "korapp/contbase/doppiatext.h"
#include "korapp/contbase/tipomovdoppia.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/stradeprecedenti.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/korapp/doppiaba/docduedivise.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using contbasetest::Riga;
using contbasetest::T;
using contdoppiatest::DocumentoDoppia;
using S = StoricoCambi;

// An empty literal gives a QString that is empty but not null. QString's == treats the two as
// equal, so an expected "" also matches a text that was never set; tests that must tell them apart
// ask isNull themselves.
QString U(const char *testo)
{
    return QString::fromUtf8(testo);
}

constexpr int CONTI = ContBase::ID_TAB_CONTI;
constexpr int MOV = ContBase::ID_TAB_MOVIMENTI;
constexpr int BUDGET = ContBase::ID_TAB_BUDGET;
constexpr int TOTALI = ContBase::ID_TAB_TOTALI;

// Accounts.
constexpr int C_ID = 1011;
// Column numbers belong to their table and recur in others: 1011 holds the account id here, the
// VAT code in the VAT code rows and the item id in the item rows further down. A number is
// therefore meaningful only together with the table it is used on.
constexpr int C_DES = 1012;
constexpr int C_CLASSE = 1013;
constexpr int C_DISABLE = 1021;
constexpr int C_SALDO = 1025;
constexpr int C_DARE = 1026;
constexpr int C_AVERE = 1027;
constexpr int C_DIVISA = 1050;
constexpr int C_APERDIV = 1051;
constexpr int C_SALDODIV = 1052;

// Transactions.
constexpr int M_DATA = 1010;
constexpr int M_DARE = 1350;
// Three amounts that are easy to confuse: 1352 is the amount of the row, while 1353 and 1354 are
// the amounts of the debit and the credit side worked out from it. They differ when VAT is split
// off: 108.00 with 8 % VAT on the debit side gives 100.00 and 108.00.
constexpr int M_AVERE = 1351;
constexpr int M_IMPORTO = 1352;
constexpr int M_IMPDARE = 1353;
constexpr int M_IMPAVERE = 1354;
constexpr int M_DESDARE = 1356;
constexpr int M_CC1 = 1020;
constexpr int M_CC3 = 1022;
constexpr int M_DESCC1 = 1028;
constexpr int M_DESCC3 = 1025;
constexpr int M_DIVISA = 1370;
constexpr int M_IMPDIV = 1371;
constexpr int M_CAMBIO = 1372;
constexpr int M_MOLT = 1373;
constexpr int M_FORMULA = 1066;
constexpr int M_CODIVA = 1111;
constexpr int M_LATOIVA = 1123;

// A document in EUR with 2 decimals: rates GBP (1 GBP = 1.20 EUR, opening
// 1.10), USD at 1.5 with the limits 1.4 and 1.6, CAD at 1.5 with multiplier
// 1; accounts 1000 EUR, 1010 GBP, 1020 USD, 1100 disabled, 2000, 3000,
// 3900, 4000, 4900 and the segment :A.
struct Documento : DocumentoDoppia
{
    // numero picks the document type within group 100 and budget asks for a budget table as well.
    // Rates and the accounts' currency are written only when the application reports a document
    // with currencies, so the same fixture also serves plain types such as 100.
    explicit Documento(int numero = 120, bool budget = false)
        : DocumentoDoppia(T(100, numero), budget)
    {
        ImpostaDivisaBase(U("EUR"));
        const bool multi = app->datiBaseConta.conMultiDivisa;
        if (multi) {
            // With multiplier -1 the amount in currency is multiplied by the rate: 500.00 GBP at
            // 1.20 becomes 600.00 EUR. The opening rate 1.10 is kept different from 1.20 so that a
            // result shows which of the two was taken.
            Aggiungi(ContBase::ID_TAB_CAMBI,
                     Riga({{S::CD_CAMBI_ID_SIGLA_DIVISA, "GBP"},
                           {S::CD_CAMBI_DIVISARIF, "EUR"},
                           {S::CD_CAMBI_MOLT, "-1"},
                           {S::CD_CAMBI_CAMBIO, "1.20"},
                           {S::CD_CAMBI_APER, "1.10"}}));
            // The limits apply to the rate in the row: 10.00 USD at 1.3 is exactly 13.00 EUR, yet
            // the row is still an error because 1.3 lies under 1.4.
            Aggiungi(ContBase::ID_TAB_CAMBI,
                     Riga({{S::CD_CAMBI_ID_SIGLA_DIVISA, "USD"},
                           {S::CD_CAMBI_DIVISARIF, "EUR"},
                           {S::CD_CAMBI_MOLT, "-1"},
                           {S::CD_CAMBI_CAMBIO, "1.5"},
                           {S::CD_CAMBI_MIN, "1.4"},
                           {S::CD_CAMBI_MAX, "1.6"}}));
            // The one rate with multiplier 1, where the amount in currency is divided: 10.00 CAD
            // at 1.5 gives 6.67 EUR and not 15.00.
            Aggiungi(ContBase::ID_TAB_CAMBI,
                     Riga({{S::CD_CAMBI_ID_SIGLA_DIVISA, "CAD"},
                           {S::CD_CAMBI_DIVISARIF, "EUR"},
                           {S::CD_CAMBI_MOLT, "1"},
                           {S::CD_CAMBI_CAMBIO, "1.5"}}));
        }
        // Appends an account and returns its row index. The id doubles as the description, which
        // is why a test can expect the text "1000" in the description of the debit account.
        const auto conto = [&](const char *id, const char *classe, const char *divisa) {
            TipoRiga riga = Riga({{C_ID, id}, {C_DES, id}, {C_CLASSE, classe}});
            if (multi)
                riga.CampoDatiSetString(C_DIVISA, U(divisa));
            return Aggiungi(CONTI, riga);
        };
        conto("1000", "1", "EUR");
        conto("1010", "1", "GBP");
        conto("1020", "1", "USD");
        // The index returned by the append is used to reach the stored row and disable the account
        // there. With the value 2 in that column the account is found but refuses postings: a row
        // debiting 1100 gets errContoNonUsare and posts its credit side alone.
        const int disabilitato = conto("1100", "1", "EUR");
        Tabella(CONTI)
            ->GetRigaList(RigaList::IdListaBase)
            .At(disabilitato)
            .CampoDatiSetString(C_DISABLE, U("2"));
        conto("2000", "2", "EUR");
        conto("3000", "3", "EUR");
        conto("3900", "3", "EUR");
        conto("4000", "4", "EUR");
        conto("4900", "4", "EUR");
        conto("2200", "2", "EUR");
        // A segment, not an account, so it has no class. It lets "1000:A" resolve, while "2000:B"
        // gives the message about a missing segment because there is no :B.
        conto(":A", "", "EUR");
    }
    // Looks the id up on every call, so the index stays right when a test appends accounts of its
    // own. The result starts at -1, which remains if the lookup writes nothing.
    int RigaConto(const char *id) const
    {
        int riga = -1;
        Tabella(CONTI)->TrovaRiga(C_ID, U(id), riga);
        return riga;
    }
    QString CampoConto(const char *id, int ncd) const { return Campo(CONTI, RigaConto(id), ncd); }
    // Without a column the position stands for the row as a whole. Scrivi and the item test pass
    // the column that was edited, because what the recalculation completes depends on which cell
    // changed.
    PosizioneCella Posizione(int riga, int campo = PosizioneCella::CAMPO_RIGA, int id = MOV) const
    {
        return PosizioneCella(id, 1, riga, campo, PosizioneCella::OP_MODIFICA_CELLA);
    }
    // The transaction appended, then recalculated as after an edit.
    int Movimento(const TipoRiga &riga, int id = MOV)
    {
        // The row has to be stored first, since the recalculation receives a position and not the
        // row itself. Budget rows go through a recalculation of their own, which leaves the
        // account balances alone. The index returned is the one later calls need to edit, check or
        // unpost the row.
        const int r = Aggiungi(id, riga);
        if (id == BUDGET)
            app->RicalcolaMovimentoBudget(true, Posizione(r, PosizioneCella::CAMPO_RIGA, id));
        else
            app->RicalcolaMovimento(true, Posizione(r));
        return r;
    }
    // The row appended with the amounts of its sides, checked and reported
    // as it stands.
    TipoMovDoppia Controlla(TipoRiga riga)
    {
        // The parameter is a copy, so the side amounts filled in here do not reach the caller's
        // row. They must be there before the row is stored, because the check is given the stored
        // row. Unlike Movimento this does not recalculate: currency, rate and amount stay as the
        // case wrote them, which is what lets a case hold a deliberately wrong combination.
        app->CalcolaImportiLati(riga);
        const int r = Aggiungi(MOV, riga);
        TipoMovDoppia mov;
        app->ControllaMovimento(Posizione(r), RigaDi(MOV, r), mov);
        // The check fills the record with flags, and this call turns the flags into messages.
        // Leaving it out would give the right state and an empty message list.
        app->SegnalaMovimento(Tabella(MOV), mov);
        return mov;
    }
    // Cell text as typed into the stored row, with the hooks around it.
    void Scrivi(int riga, int campo, const char *testo)
    {
        // This call has to come before the write: it takes back what the row posted, and it works
        // from the texts still stored. With the write first it would subtract the new amounts and
        // leave the old ones in the balances. The call after the write posts the row as it now
        // stands.
        app->RicalcolaMovimento(false, Posizione(riga, campo));
        Tabella(MOV)
            ->GetRigaList(RigaList::IdListaBase)
            .At(riga)
            .CampoDatiSetString(campo, U(testo));
        app->RicalcolaMovimento(true, Posizione(riga, campo));
    }
};

// A message manager for the duration of a test; messages as "column:key".
class RaccoltaMessaggi
{
public:
    // Replaces the beep with an empty function so that errors make no sound, then registers the
    // member's address in ToolMgr. Messages sent before this object exists are not in its lists,
    // so it has to be created before the row under test is checked.
    RaccoltaMessaggi()
    {
        m_msg.SetFunzioneBeep([] {});
        ToolMgr::SetMsgMgr(&m_msg);
    }
    // Must clear the pointer before m_msg is destroyed, which holds because the destructor's body
    // runs before the members go. It sets null and does not bring back an earlier collector: when
    // two are alive at once, the end of the later one leaves neither registered.
    ~RaccoltaMessaggi() { ToolMgr::SetMsgMgr(nullptr); }
    // The three list methods walk the message ids in the same order, so entry i of Colonne, Testi
    // and Valori describes the same message. The column comes as text: an error on the debit
    // account reads "1350".
    QStringList Colonne() const
    {
        QStringList colonne;
        for (qulonglong id : m_msg.GetListaMessaggi())
            colonne.append(QString::number(m_msg.GetMessaggio(id).colonna));
        return colonne;
    }
    QStringList Testi() const
    {
        QStringList testi;
        for (qulonglong id : m_msg.GetListaMessaggi())
            testi.append(m_msg.GetMessaggio(id).testo);
        return testi;
    }
    // The extra text of a message is the value it complains about, such as "9999" for an unknown
    // account or ":B" for a missing segment. It is empty for messages without one.
    QStringList Valori() const
    {
        QStringList valori;
        for (qulonglong id : m_msg.GetListaMessaggi())
            valori.append(m_msg.GetMessaggio(id).testoExtra);
        return valori;
    }

private:
    MsgMgr m_msg;
};

// --- The check: one row, its state, posted amounts and first message ---

// The fields of a case row; unused entries stay at ncd 0.
using Campo = std::pair<int, const char *>;

// The cases hold a fixed array of eight fields, and C++ fills the unused places with column 0 and
// a null text. Those have to be skipped, or each row would get an entry in column 0. The array is
// taken by reference with its size, so a list of another length does not compile.
TipoRiga RigaDa(const Campo (&campi)[8])
{
    TipoRiga riga;
    for (const auto &campo : campi)
        if (campo.first != 0)
            riga.CampoDatiSetString(campo.first, U(campo.second));
    return riga;
}

// One row and everything its check must give. The posted amounts are compared as texts with their
// decimals, the difference as a number, so "100.00" and "-100.00" stand beside a plain "0".
struct CasoControllo
{
    const char *nome;
    int numero; // file number of group 100
    Campo campi[8];
    // 0 is a row without remarks, 1 a warning and 2 an error. A state of 1 need not come with a
    // message: the case with a multiplier other than the table's expects none.
    int stato;
    // An empty text means the side was not posted at all, as for a missing, bracketed, unknown or
    // disabled account. That is different from "0.00".
    const char *dare;  // posted on the debit side
    const char *avere; // posted on the credit side
    // The sum of the two posted amounts. 100.00 and -100.00 give 0; if the debit side cannot be
    // posted, the credit side remains alone and the difference is -100.
    const char *differenza;
    int colonnaMessaggio; // 0: no message
    // The message ids are plain numbers from two separate families, so the number alone does not
    // say which class has to build the expected text.
    bool doppia;          // the first message: DoppiaMsg, else ContaMsg
    int idMessaggio;
    const char *valore;
};

// An empty cell counts as zero, so a rate that was never written matches an expected "0".
// Comparing numbers also keeps trailing zeros out of it: 1.2 and 1.20 are equal here, though not
// as texts.
CDecimal Numero(const QString &testo)
{
    return testo.isEmpty() ? CDecimal() : CDecimal(testo);
}

ContaMsg CM(int id)
{
    return ContaMsg(id);
}
DoppiaMsg DM(int id)
{
    return DoppiaMsg(id);
}

// Every flag of a checked row gives its message on its own, whichever record
// it sits in, and a row with none gives none.
TEST(ContDoppiaSegnala, each_message_flag_alone_gives_its_message)
{
    using Flag = std::function<void(TipoMovDoppia &)>;
    // Each entry sets a single flag on a new record, and "none" is the control that an untouched
    // record stays silent. The list is written by hand, so a flag added to the record is covered
    // only once it has an entry here.
    const std::vector<std::pair<const char *, Flag>> flags = {
        {"none", [](TipoMovDoppia &) {}},
        {"cambioInesatto", [](TipoMovDoppia &m) { m.cambioInesatto = true; }},
        {"cambioSottoMinimo", [](TipoMovDoppia &m) { m.cambioSottoMinimo = true; }},
        {"cambioSopraMassimo", [](TipoMovDoppia &m) { m.cambioSopraMassimo = true; }},
        {"divisaNonTrovata", [](TipoMovDoppia &m) { m.divisaNonTrovata = true; }},
        {"importiBaseDiversi", [](TipoMovDoppia &m) { m.importiBaseDiversi = true; }},
        {"cambioConImportiBase", [](TipoMovDoppia &m) { m.cambioConImportiBase = true; }},
        {"mancaImportoBase", [](TipoMovDoppia &m) { m.mancaImportoBase = true; }},
        {"mancaImportoDivisa", [](TipoMovDoppia &m) { m.mancaImportoDivisa = true; }},
        {"ivaImponibileNonInBase", [](TipoMovDoppia &m) { m.ivaImponibileNonInBase = true; }},
        {"ivaDareSenzaConto", [](TipoMovDoppia &m) { m.ivaDareSenzaConto = true; }},
        {"ivaAvereSenzaConto", [](TipoMovDoppia &m) { m.ivaAvereSenzaConto = true; }},
        {"dare.nonTrovato", [](TipoMovDoppia &m) { m.contoDare.nonTrovato = true; }},
        {"dare.disabilitato", [](TipoMovDoppia &m) { m.contoDare.disabilitato = true; }},
        {"dare.senzaTipo", [](TipoMovDoppia &m) { m.contoDare.senzaTipo = true; }},
        {"dare.errore2", [](TipoMovDoppia &m) { m.contoDare.errore2 = true; }},
        {"dare.avviso", [](TipoMovDoppia &m) { m.contoDare.avviso = true; }},
        {"dare.erroreSegmenti", [](TipoMovDoppia &m) { m.contoDare.erroreSegmenti = true; }},
        {"avere.nonTrovato", [](TipoMovDoppia &m) { m.contoAvere.nonTrovato = true; }},
        {"avere.disabilitato", [](TipoMovDoppia &m) { m.contoAvere.disabilitato = true; }},
        {"avere.senzaTipo", [](TipoMovDoppia &m) { m.contoAvere.senzaTipo = true; }},
        {"avere.errore2", [](TipoMovDoppia &m) { m.contoAvere.errore2 = true; }},
        {"avere.avviso", [](TipoMovDoppia &m) { m.contoAvere.avviso = true; }},
        {"avere.erroreSegmenti", [](TipoMovDoppia &m) { m.contoAvere.erroreSegmenti = true; }},
        {"senzaDataConCc", [](TipoMovDoppia &m) { m.senzaDataConCc = true; }},
        {"dataBloccata", [](TipoMovDoppia &m) { m.dataBloccata = true; }},
        {"ivaNonTrovato", [](TipoMovDoppia &m) { m.ivaNonTrovato = true; }},
        {"percCcConTipoImporto", [](TipoMovDoppia &m) { m.percCcConTipoImporto = true; }},
        {"ivaNonUsabile", [](TipoMovDoppia &m) { m.ivaNonUsabile = true; }},
        {"ivaDatiDiversi", [](TipoMovDoppia &m) { m.ivaDatiDiversi = true; }},
        {"erroreApplicazione1", [](TipoMovDoppia &m) { m.erroreApplicazione1 = true; }},
        {"ivaCodiceBloccato", [](TipoMovDoppia &m) { m.ivaCodiceBloccato = true; }},
        {"avvisoApplicazione1", [](TipoMovDoppia &m) { m.avvisoApplicazione1 = true; }},
        {"avvisoApplicazione2", [](TipoMovDoppia &m) { m.avvisoApplicazione2 = true; }},
        {"avvisoApplicazione3", [](TipoMovDoppia &m) { m.avvisoApplicazione3 = true; }},
        {"percCcPresente", [](TipoMovDoppia &m) { m.percCcPresente = true; }},
        {"ccSegnoMeno", [](TipoMovDoppia &m) { m.ccSegnoMeno = true; }},
        {"primaDelPeriodo", [](TipoMovDoppia &m) { m.primaDelPeriodo = true; }},
        {"dopoIlPeriodo", [](TipoMovDoppia &m) { m.dopoIlPeriodo = true; }},
        {"contoIva.nonTrovato", [](TipoMovDoppia &m) { m.contoIva.nonTrovato = true; }},
        {"contoIva.disabilitato", [](TipoMovDoppia &m) { m.contoIva.disabilitato = true; }},
        {"contoIva.erroreSegmenti", [](TipoMovDoppia &m) { m.contoIva.erroreSegmenti = true; }},
        {"item.nonTrovato", [](TipoMovDoppia &m) { m.item.nonTrovato = true; }},
        {"item.disabilitato", [](TipoMovDoppia &m) { m.item.disabilitato = true; }},
        {"cc1.errore3", [](TipoMovDoppia &m) { m.cc1.errore3 = true; }},
        {"cc2.errore2", [](TipoMovDoppia &m) { m.cc2.errore2 = true; }},
        {"cc3.nonTrovato", [](TipoMovDoppia &m) { m.cc3.nonTrovato = true; }},
        {"cc3.disabilitato", [](TipoMovDoppia &m) { m.cc3.disabilitato = true; }},
    };
    // One document serves all rounds because the records are made by hand and nothing is stored in
    // it. The message collector, on the other hand, is created anew in each round, so the count
    // starts from zero.
    Documento doc;
    for (const auto &[nome, imposta] : flags) {
        SCOPED_TRACE(nome);
        RaccoltaMessaggi messaggi;
        TipoMovDoppia mov;
        mov.Inizializza(0);
        mov.data = U("20260115");
        imposta(mov);
        doc.app->SegnalaMovimento(doc.Tabella(MOV), mov);
        // Asks for exactly one message, so a flag reported twice fails just like one that stays
        // silent. The texts collected are added to the failure, as a count alone would not show
        // what was said.
        EXPECT_EQ(messaggi.Testi().size(), std::string(nome) == "none" ? 0 : 1)
            << messaggi.Testi().join(U(" | ")).toStdString();
    }
}

// Carries the parameter type and no state. Document and collector are made inside the test body,
// so no case sees rows or messages of another.
class ContDoppiaControllo : public ::testing::TestWithParam<CasoControllo>
{};

TEST_P(ContDoppiaControllo, row_gives_state_postings_and_message)
{
    const CasoControllo &c = GetParam();
    // Declared before the document so that it is already registered when the check reports, and so
    // that it outlives the document, since locals are destroyed in reverse order.
    RaccoltaMessaggi messaggi;
    Documento doc(c.numero);
    const TipoMovDoppia mov = doc.Controlla(RigaDa(c.campi));

    EXPECT_EQ(mov.stato, c.stato);
    EXPECT_EQ(mov.contoDare.importoRegistrato, U(c.dare));
    EXPECT_EQ(mov.contoAvere.importoRegistrato, U(c.avere));
    // The qualification is needed: the double-entry record has a text field importo of its own
    // that hides this one. The base class's importo is a number and holds the difference between
    // the posted sides; the plain name would compare the amount of the row instead.
    EXPECT_EQ(mov.TipoMovBase::importo, CDecimal(U(c.differenza)));
    if (c.colonnaMessaggio == 0) {
        EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(U(" | ")).toStdString();
    } else {
        // Stops the case when no message came, since first() on an empty list is not allowed. Only
        // the first message is compared, so further ones do not fail a case.
        ASSERT_FALSE(messaggi.Testi().isEmpty());
        EXPECT_EQ(messaggi.Colonne().first(), QString::number(c.colonnaMessaggio));
        const QString atteso =
            c.doppia ? DM(c.idMessaggio).GetTextProgramma() : CM(c.idMessaggio).GetTextProgramma();
        EXPECT_EQ(messaggi.Testi().first(), atteso);
        EXPECT_EQ(messaggi.Valori().first(), U(c.valore));
    }
}

// Most currency cases turn on one multiplication. 10.00 USD at 1.5 is 15.00, so 15.01 is inexact.
// 10.00 CAD with multiplier 1 is 10.00 / 1.5 = 6.67, so 15.01 is inexact there as well. 0.01 at 3
// is 0.03, yet 0.04 passes as a mere rounding difference. 10.00 at 1.3 is exactly 13.00, which
// leaves the minimum of 1.4 as the sole complaint. An account in another currency is not posted,
// so its case ends with a difference of -15.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContDoppiaControllo,
    ::testing::Values(CasoControllo{"both_accounts",
                                    100,
                                    {{M_DARE, "1000"}, {M_AVERE, "2000"}, {M_IMPORTO, "100.00"}},
                                    0,
                                    "100.00",
                                    "-100.00",
                                    "0",
                                    0,
                                    false,
                                    0,
                                    ""},
                      CasoControllo{"debit_only",
                                    100,
                                    {{M_DARE, "1000"}, {M_IMPORTO, "100.00"}},
                                    0,
                                    "100.00",
                                    "",
                                    "100",
                                    0,
                                    false,
                                    0,
                                    ""},
                      CasoControllo{"bracketed_account_is_neither_sought_nor_posted",
                                    100,
                                    {{M_DARE, "[9999]"}, {M_AVERE, "2000"}, {M_IMPORTO, "100.00"}},
                                    0,
                                    "",
                                    "-100.00",
                                    "-100",
                                    0,
                                    false,
                                    0,
                                    ""},
                      CasoControllo{"disabled_debit_account_is_not_posted",
                                    100,
                                    {{M_DARE, "1100"}, {M_AVERE, "2000"}, {M_IMPORTO, "100.00"}},
                                    2,
                                    "",
                                    "-100.00",
                                    "-100",
                                    M_DARE,
                                    false,
                                    ContaMsg::errContoNonUsare,
                                    "1100"},
                      CasoControllo{"unknown_debit_account",
                                    100,
                                    {{M_DARE, "9999"}, {M_AVERE, "2000"}, {M_IMPORTO, "100.00"}},
                                    2,
                                    "",
                                    "-100.00",
                                    "-100",
                                    M_DARE,
                                    true,
                                    DoppiaMsg::errContoDareNonTrovato,
                                    "9999"},
                      CasoControllo{"missing_credit_segment",
                                    100,
                                    {{M_DARE, "1000"}, {M_AVERE, "2000:B"}, {M_IMPORTO, "100.00"}},
                                    2,
                                    "100.00",
                                    "-100.00",
                                    "0",
                                    M_AVERE,
                                    true,
                                    DoppiaMsg::errRipartizioneContoAvereNonTrovata,
                                    ":B"},
                      CasoControllo{"base_currency_amounts_differ",
                                    120,
                                    {{M_DARE, "1000"},
                                     {M_AVERE, "2000"},
                                     {M_DIVISA, "EUR"},
                                     {M_IMPORTO, "100.00"},
                                     {M_IMPDIV, "90.00"},
                                     {M_CAMBIO, "1"}},
                                    2,
                                    "100.00",
                                    "-100.00",
                                    "0",
                                    M_IMPDIV,
                                    false,
                                    ContaMsg::errImportoDivisaBaseDiverso,
                                    ""},
                      CasoControllo{"base_currency_with_another_rate",
                                    120,
                                    {{M_DARE, "1000"},
                                     {M_AVERE, "2000"},
                                     {M_DIVISA, "EUR"},
                                     {M_IMPORTO, "100.00"},
                                     {M_IMPDIV, "100.00"},
                                     {M_CAMBIO, "2"}},
                                    2,
                                    "100.00",
                                    "-100.00",
                                    "0",
                                    M_CAMBIO,
                                    false,
                                    ContaMsg::errCambioDivisaBase,
                                    ""},
                      // The rate's integer part is what counts: 1.75 is no other rate, 0.99 is.
                      CasoControllo{"base_currency_rate_with_decimals",
                                    120,
                                    {{M_DARE, "1000"},
                                     {M_AVERE, "2000"},
                                     {M_DIVISA, "EUR"},
                                     {M_IMPORTO, "100.00"},
                                     {M_IMPDIV, "100.00"},
                                     {M_CAMBIO, "1.75"}},
                                    0,
                                    "100.00",
                                    "-100.00",
                                    "0",
                                    0,
                                    false,
                                    0,
                                    ""},
                      CasoControllo{"base_currency_rate_below_one",
                                    120,
                                    {{M_DARE, "1000"},
                                     {M_AVERE, "2000"},
                                     {M_DIVISA, "EUR"},
                                     {M_IMPORTO, "100.00"},
                                     {M_IMPDIV, "100.00"},
                                     {M_CAMBIO, "0.99"}},
                                    2,
                                    "100.00",
                                    "-100.00",
                                    "0",
                                    M_CAMBIO,
                                    false,
                                    ContaMsg::errCambioDivisaBase,
                                    ""},
                      // Only the rate "1" itself is told without parsing: "10" is another rate.
                      CasoControllo{"base_currency_rate_ten",
                                    120,
                                    {{M_DARE, "1000"},
                                     {M_AVERE, "2000"},
                                     {M_DIVISA, "EUR"},
                                     {M_IMPORTO, "100.00"},
                                     {M_IMPDIV, "100.00"},
                                     {M_CAMBIO, "10"}},
                                    2,
                                    "100.00",
                                    "-100.00",
                                    "0",
                                    M_CAMBIO,
                                    false,
                                    ContaMsg::errCambioDivisaBase,
                                    ""},
                      // Texts of one number: the amounts do not differ, the rate is wrong.
                      CasoControllo{"base_currency_amounts_equal_in_other_texts",
                                    120,
                                    {{M_DARE, "1000"},
                                     {M_AVERE, "2000"},
                                     {M_DIVISA, "EUR"},
                                     {M_IMPORTO, "100.00"},
                                     {M_IMPDIV, "100.0"},
                                     {M_CAMBIO, "2"}},
                                    2,
                                    "100.00",
                                    "-100.00",
                                    "0",
                                    M_CAMBIO,
                                    false,
                                    ContaMsg::errCambioDivisaBase,
                                    ""},
                      // Without an amount in currency the amounts differ, and the
                      // rate is then not checked.
                      CasoControllo{"base_currency_rate_unchecked_without_amount_in_currency",
                                    120,
                                    {{M_DARE, "1000"},
                                     {M_AVERE, "2000"},
                                     {M_DIVISA, "EUR"},
                                     {M_IMPORTO, "100.00"},
                                     {M_CAMBIO, "2"}},
                                    0,
                                    "100.00",
                                    "-100.00",
                                    "0",
                                    0,
                                    false,
                                    0,
                                    ""},
                      CasoControllo{"inexact_rate_multiplier_minus_one",
                                    120,
                                    {{M_DARE, "1020"},
                                     {M_AVERE, "2000"},
                                     {M_DIVISA, "USD"},
                                     {M_IMPDIV, "10.00"},
                                     {M_IMPORTO, "15.01"},
                                     {M_CAMBIO, "1.5"},
                                     {M_MOLT, "-1"}},
                                    2,
                                    "15.01",
                                    "-15.01",
                                    "0",
                                    M_CAMBIO,
                                    false,
                                    ContaMsg::errCambioInesatto,
                                    ""},
                      CasoControllo{"exact_rate_multiplier_one",
                                    120,
                                    {{M_DARE, "3000"},
                                     {M_AVERE, "2000"},
                                     {M_DIVISA, "CAD"},
                                     {M_IMPDIV, "10.00"},
                                     {M_IMPORTO, "6.67"},
                                     {M_CAMBIO, "1.5"},
                                     {M_MOLT, "1"}},
                                    0,
                                    "6.67",
                                    "-6.67",
                                    "0",
                                    0,
                                    false,
                                    0,
                                    ""},
                      CasoControllo{"inexact_rate_multiplier_one",
                                    120,
                                    {{M_DARE, "3000"},
                                     {M_AVERE, "2000"},
                                     {M_DIVISA, "CAD"},
                                     {M_IMPDIV, "10.00"},
                                     {M_IMPORTO, "15.01"},
                                     {M_CAMBIO, "1.5"},
                                     {M_MOLT, "1"}},
                                    2,
                                    "15.01",
                                    "-15.01",
                                    "0",
                                    M_CAMBIO,
                                    false,
                                    ContaMsg::errCambioInesatto,
                                    ""},
                      CasoControllo{"rounding_difference_only",
                                    120,
                                    {{M_DARE, "3000"},
                                     {M_AVERE, "2000"},
                                     {M_DIVISA, "GBP"},
                                     {M_IMPDIV, "0.01"},
                                     {M_IMPORTO, "0.04"},
                                     {M_CAMBIO, "3"},
                                     {M_MOLT, "-1"}},
                                    0,
                                    "0.04",
                                    "-0.04",
                                    "0",
                                    0,
                                    false,
                                    0,
                                    ""},
                      CasoControllo{"rate_below_minimum",
                                    120,
                                    {{M_DARE, "3000"},
                                     {M_AVERE, "2000"},
                                     {M_DIVISA, "USD"},
                                     {M_IMPDIV, "10.00"},
                                     {M_IMPORTO, "13.00"},
                                     {M_CAMBIO, "1.3"},
                                     {M_MOLT, "-1"}},
                                    2,
                                    "13.00",
                                    "-13.00",
                                    "0",
                                    M_CAMBIO,
                                    false,
                                    ContaMsg::errCambioInferioreAlMinimo,
                                    ""},
                      CasoControllo{"multiplier_not_the_tables_is_a_warning",
                                    120,
                                    {{M_DARE, "3000"},
                                     {M_AVERE, "2000"},
                                     {M_DIVISA, "CAD"},
                                     {M_IMPDIV, "10.00"},
                                     {M_IMPORTO, "6.67"},
                                     {M_CAMBIO, "1.5"}},
                                    1,
                                    "6.67",
                                    "-6.67",
                                    "0",
                                    0,
                                    false,
                                    0,
                                    ""},
                      CasoControllo{"unknown_currency",
                                    120,
                                    {{M_DARE, "3000"},
                                     {M_AVERE, "2000"},
                                     {M_DIVISA, "XYZ"},
                                     {M_IMPDIV, "10.00"},
                                     {M_IMPORTO, "15.00"}},
                                    2,
                                    "15.00",
                                    "-15.00",
                                    "0",
                                    M_DIVISA,
                                    false,
                                    ContaMsg::errDivisaMovNonTrovata,
                                    "XYZ"},
                      CasoControllo{"account_in_another_currency",
                                    120,
                                    {{M_DARE, "1010"},
                                     {M_AVERE, "2000"},
                                     {M_DIVISA, "USD"},
                                     {M_IMPDIV, "10.00"},
                                     {M_IMPORTO, "15.00"},
                                     {M_CAMBIO, "1.5"},
                                     {M_MOLT, "-1"}},
                                    2,
                                    "",
                                    "-15.00",
                                    "-15",
                                    M_DARE,
                                    true,
                                    DoppiaMsg::errContoDareNonInDivisaReg,
                                    "1010"}),
    korvel::NomiCasi(&CasoControllo::nome));

// The texts of the cases above whose message is named by key.
TEST(ContDoppiaControllo, messages_follow_the_table_order)
{
    // Account 1010 is kept in GBP, so it does not match XYZ either. The expected list has two
    // entries all the same: once the currency of the row is unknown, no mismatch is reported for
    // the account.
    RaccoltaMessaggi messaggi;
    Documento doc;
    // Unknown currency, unknown debit account, credit account not in the currency.
    doc.Movimento(Riga({{M_DARE, "9999"},
                        {M_AVERE, "1010"},
                        {M_DIVISA, "XYZ"},
                        {M_IMPDIV, "10.00"},
                        {M_IMPORTO, "15.00"}}));
    EXPECT_EQ(messaggi.Testi(),
              QStringList({CM(ContaMsg::errDivisaMovNonTrovata).GetTextProgramma(),
                           DM(DoppiaMsg::errContoDareNonTrovato).GetTextProgramma()}));
    // The order is that of the checks and not of the column numbers: the currency in 1370 comes
    // before the debit account in 1350.
    EXPECT_EQ(messaggi.Colonne(), QStringList({U("1370"), U("1350")}));

    // Inexact before below-minimum; the amounts of a base-currency row.
    Documento altro;
    // Takes the place of the first collector in ToolMgr, so its list starts empty and holds
    // nothing of the row above.
    RaccoltaMessaggi secondi;
    altro.Controlla(Riga({{M_DARE, "3000"},
                          {M_AVERE, "2000:B"},
                          {M_DIVISA, "USD"},
                          {M_IMPDIV, "10.00"},
                          {M_IMPORTO, "15.00"},
                          {M_CAMBIO, "1.3"},
                          {M_MOLT, "-1"}}));
    // 10.00 at 1.3 is 13.00 and not 15.00, and 1.3 also lies under the minimum of 1.4. The row
    // breaks both rules, but only the inexact rate is reported; the missing segment :B, which
    // concerns another column, still gets its own message.
    EXPECT_EQ(secondi.Testi(),
              QStringList({CM(ContaMsg::errCambioInesatto).GetTextProgramma(),
                           DM(DoppiaMsg::errRipartizioneContoAvereNonTrovata).GetTextProgramma()}));
}

TEST(ContDoppiaControllo, budget_row_without_currency_or_amounts_has_no_currency_error)
{
    RaccoltaMessaggi messaggi;
    Documento doc(120, true);
    ASSERT_NE(doc.Tabella(BUDGET), nullptr);
    // The row names two accounts and nothing else, as a budget row still being filled in. It is
    // recalculated first and then checked again on its stored form, because the flags can be read
    // only from a record the test holds itself.
    const int r = doc.Movimento(Riga({{M_DARE, "3000"}, {M_AVERE, "2000"}}), BUDGET);
    TipoMovDoppia mov;
    doc.app->ControllaMovimento(doc.Posizione(r, -1, BUDGET), doc.RigaDi(BUDGET, r), mov);
    EXPECT_FALSE(mov.divisaNonTrovata);
    EXPECT_EQ(mov.stato, 0);
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(U(" | ")).toStdString();

    // The same row in the transactions lacks its currency.
    const int t = doc.Aggiungi(MOV, Riga({{M_DARE, "3000"}, {M_AVERE, "2000"}, {M_IMPORTO, "1"}}));
    // Here the row has an amount, and it sits in the transactions, where a missing currency is
    // flagged. The same record is used again without resetting it, because a check starts by
    // clearing what an earlier row left.
    doc.app->ControllaMovimento(doc.Posizione(t), doc.RigaDi(MOV, t), mov);
    EXPECT_TRUE(mov.divisaNonTrovata);
}

TEST(ContDoppiaControllo, budget_formula_row_is_not_checked_for_its_rate)
{
    Documento doc(120, true);
    // Only the first entry spells out its type: auto takes the element type of the list from it,
    // and the entries in bare braces then follow. With bare braces throughout the type could not
    // be deduced.
    const auto campi = {std::pair<int, const char *>{M_DARE, "3000"},
                        {M_AVERE, "2000"},
                        {M_DIVISA, "USD"},
                        {M_IMPDIV, "10.00"},
                        {M_IMPORTO, "15.01"},
                        {M_CAMBIO, "1.5"},
                        {M_MOLT, "-1"}};
    TipoRiga formula = Riga(campi);
    formula.CampoDatiSetString(M_FORMULA, U("budgetExpense()"));
    const int f = doc.Aggiungi(BUDGET, formula);
    TipoMovDoppia mov;
    doc.app->ControllaMovimento(doc.Posizione(f, -1, BUDGET), doc.RigaDi(BUDGET, f), mov);
    // 10.00 at 1.5 is 15.00 and the row says 15.01, so the rate is inexact. In the budget the
    // formula exempts the row from this check; the transaction below, with the same fields and no
    // formula, shows that the figures really are inexact.
    EXPECT_FALSE(mov.cambioInesatto);
    const int t = doc.Aggiungi(MOV, Riga(campi));
    doc.app->ControllaMovimento(doc.Posizione(t), doc.RigaDi(MOV, t), mov);
    EXPECT_TRUE(mov.cambioInesatto);

    // The budget leaves the account balances to the budget pass.
    doc.app->datiBaseConta.budgetDaRicalcolare = false;
    doc.Movimento(Riga({{M_DARE, "3000"}, {M_AVERE, "2000"}, {M_DIVISA, "EUR"}, {M_IMPDIV, "9"}}),
                  BUDGET);
    // The flag was cleared by hand just before, so finding it set proves that this one
    // recalculation asked for the budget pass. The empty debit total of 3000 shows the other half:
    // the row itself posted nothing to the account.
    EXPECT_TRUE(doc.app->datiBaseConta.budgetDaRicalcolare);
    EXPECT_TRUE(doc.CampoConto("3000", C_DARE).isEmpty());
}

TEST(ContDoppiaControllo, compilation_of_a_transaction_record_goes_to_the_double_entry_check)
{
    Documento doc(100);
    const int r = doc.Movimento(Riga({{M_DARE, "1000"}, {M_AVERE, "2000"}, {M_IMPORTO, "5.00"}}));
    TipoMovDoppia mov;
    // Goes in through the general compilation call and not through ControllaMovimento. The filled
    // sides, 5.00 and -5.00, show that the double-entry check ran on the record passed by address.
    EXPECT_TRUE(doc.app->CompilaTipoMov(doc.Posizione(r), doc.RigaDi(MOV, r), &mov));
    EXPECT_EQ(mov.contoDare.importoRegistrato, U("5.00"));
    EXPECT_EQ(mov.contoAvere.importoRegistrato, U("-5.00"));
}

// --- Row recalculation ---

TEST(ContDoppiaRicalcolo, row_posts_accounts_totals_and_writes_its_fields)
{
    Documento doc(100);
    // Cleared before the posting so that the expectation further down shows the posting set it.
    // Without this line a flag already true would pass unnoticed.
    doc.app->datiBaseConta.gruppiDaRicalcolare = false;
    const int r = doc.Movimento(Riga({{M_DARE, "1000"}, {M_AVERE, "4000"}, {M_IMPORTO, "250"}}));

    // The amount was given as "250" and comes back as "250.00": the side amounts are written in
    // the document's rounding.
    EXPECT_EQ(doc.Campo(MOV, r, M_IMPDARE), U("250.00"));
    EXPECT_EQ(doc.Campo(MOV, r, M_IMPAVERE), U("250.00"));
    EXPECT_EQ(doc.Campo(MOV, r, M_DESDARE), U("1000"));
    EXPECT_EQ(doc.CampoConto("1000", C_DARE), U("250.00"));
    EXPECT_EQ(doc.CampoConto("1000", C_SALDO), U("250.00"));
    EXPECT_EQ(doc.CampoConto("4000", C_AVERE), U("250.00"));
    // Debits count as positive and credits as negative in the balance, while the credit column
    // itself is unsigned: 250.00 in the credit column gives a balance of -250.00.
    EXPECT_EQ(doc.CampoConto("4000", C_SALDO), U("-250.00"));
    EXPECT_EQ(doc.Campo(TOTALI, ContDoppia::TOTALI_CLASSE1, C_SALDO), U("250.00"));
    EXPECT_EQ(doc.Campo(TOTALI, ContDoppia::TOTALI_CLASSE4, C_SALDO), U("-250.00"));
    EXPECT_TRUE(doc.app->datiBaseConta.gruppiDaRicalcolare);
    // Both sides were posted, 250.00 and -250.00, so the running difference between debit and
    // credit ends at zero.
    EXPECT_TRUE(doc.app->datiBaseConta.differenzaDareAvere.IsZero());

    // Removing the postings before an edit leaves the accounts as they were.
    doc.app->RicalcolaMovimento(false, doc.Posizione(r));
    // Taking the postings back must leave the cells empty, as they were before the row, and not
    // "0.00". The same holds for the totals of the class.
    EXPECT_TRUE(doc.CampoConto("1000", C_SALDO).isEmpty());
    EXPECT_TRUE(doc.CampoConto("4000", C_SALDO).isEmpty());
    EXPECT_TRUE(doc.Campo(TOTALI, ContDoppia::TOTALI_CLASSE1, C_SALDO).isEmpty());
}

// Rows recalculated one after the other share one record: a row without
// cost centres posts to none and loses the descriptions of earlier ones.
TEST(ContDoppiaRicalcolo, cost_centres_post_and_describe_only_their_own_rows)
{
    // The ids of cost centre accounts start with a mark, "." or ";", which the transaction leaves
    // out: C1 in column 1020 posts to .C1, and C3 in column 1022 posts to ;C3.
    Documento doc(100);
    doc.Aggiungi(CONTI, Riga({{C_ID, ".C1"}, {C_DES, "Centre 1"}}));
    doc.Aggiungi(CONTI, Riga({{C_ID, ";C3"}, {C_DES, "Centre 3"}}));
    const int con = doc.Movimento(Riga({{M_DATA, "20260105"},
                                        {M_DARE, "1000"},
                                        {M_AVERE, "4000"},
                                        {M_IMPORTO, "100"},
                                        {M_CC1, "C1"},
                                        {M_CC3, "C3"}}));
    // Comes right after a row with cost centres and brings old descriptions without any centre.
    // The descriptions have to be emptied, neither kept nor replaced by "Centre 1" and "Centre 3"
    // from the row before.
    const int senza = doc.Movimento(Riga({{M_DATA, "20260106"},
                                          {M_DARE, "1000"},
                                          {M_AVERE, "4000"},
                                          {M_IMPORTO, "40"},
                                          {M_DESCC1, "Old 1"},
                                          {M_DESCC3, "Old 3"}}));
    // Has neither centres nor descriptions, so any text found in it afterwards could only have
    // come from an earlier row through the shared record.
    const int poi = doc.Movimento(
        Riga({{M_DATA, "20260107"}, {M_DARE, "1000"}, {M_AVERE, "4000"}, {M_IMPORTO, "7"}}));

    EXPECT_EQ(doc.Campo(MOV, con, M_DESCC1), U("Centre 1"));
    EXPECT_EQ(doc.Campo(MOV, con, M_DESCC3), U("Centre 3"));
    EXPECT_EQ(doc.CampoConto(".C1", C_SALDO), U("100.00"));
    EXPECT_EQ(doc.CampoConto(";C3", C_SALDO), U("100.00"));
    for (const int r : {senza, poi}) {
        EXPECT_TRUE(doc.Campo(MOV, r, M_DESCC1).isEmpty()) << r;
        EXPECT_TRUE(doc.Campo(MOV, r, M_DESCC3).isEmpty()) << r;
    }
    // 100 + 40 + 7 = 147.00 shows that all three rows reached the account, while both centres
    // stayed at the 100.00 of the first row.
    EXPECT_EQ(doc.CampoConto("1000", C_SALDO), U("147.00"));
}

// A single cell edit, applied to the last of the three rows the test builds.
struct CasoModifica
{
    const char *nome;
    int campo;
    const char *testo;
};

class ContDoppiaModifica : public ::testing::TestWithParam<CasoModifica>
{};

// Hooks around an edit leave the balances a fresh posting of the edited rows gives.
TEST_P(ContDoppiaModifica, edit_between_the_hooks_equals_a_fresh_posting)
{
    const CasoModifica &c = GetParam();
    // The amounts in EUR are left to the recalculation: 250.00 for the first row, 500.00 at the
    // table rate 1.20 = 600.00 for the second, and 100.00 at its own rate 1.25 = 125.00 for the
    // third.
    const auto righe = {
        Riga({{M_DARE, "3000"}, {M_AVERE, "1000"}, {M_DIVISA, "EUR"}, {M_IMPDIV, "250.00"}}),
        Riga({{M_DARE, "1010"}, {M_AVERE, "4000"}, {M_DIVISA, "GBP"}, {M_IMPDIV, "500.00"}}),
        Riga({{M_DARE, "3000"},
              {M_AVERE, "1010"},
              {M_DIVISA, "GBP"},
              {M_IMPDIV, "100.00"},
              {M_CAMBIO, "1.25"}}),
    };
    Documento modificato;
    int ultima = -1;
    for (const TipoRiga &riga : righe)
        ultima = modificato.Movimento(riga);
    // By now the row carries fields derived from the old values, such as the amount 125.00. An
    // edit that kept one of them would differ from the second document, where the row has never
    // been completed.
    modificato.Scrivi(ultima, c.campo, c.testo);

    Documento nuovo;
    QList<int> indici;
    for (const TipoRiga &riga : righe)
        indici.append(nuovo.Aggiungi(MOV, riga));
    // In the comparison document the new text is written before anything is posted, so no posting
    // of the old values ever exists there. Equal balances therefore mean that the hooks took the
    // old postings back in full.
    nuovo.Tabella(MOV)
        ->GetRigaList(RigaList::IdListaBase)
        .At(indici.last())
        .CampoDatiSetString(c.campo, U(c.testo));
    for (const int r : indici)
        nuovo.app->RicalcolaMovimento(true, nuovo.Posizione(r));

    for (const char *conto : {"1000", "1010", "3000", "4000"})
        for (const int ncd : {C_DARE, C_AVERE, C_SALDO, C_SALDODIV})
            EXPECT_EQ(modificato.CampoConto(conto, ncd), nuovo.CampoConto(conto, ncd))
                << conto << " " << ncd;
    for (int riga = 0; riga < 7; ++riga)
        EXPECT_EQ(modificato.Campo(TOTALI, riga, C_SALDO), nuovo.Campo(TOTALI, riga, C_SALDO));
    // Compares the entire row and not just the balances, so a derived field left over from the
    // first posting is found even if it changes no account.
    EXPECT_EQ(modificato.RigaDi(MOV, ultima).GetCampiDati(),
              nuovo.RigaDi(MOV, indici.last()).GetCampiDati());
}

// The second case moves the credit from 1010, kept in GBP, to 1000, kept in EUR, so the old
// posting has to be taken off one account while the new one goes to another. The other two keep
// the accounts and change only the amounts: a rate of 1.30 turns 100.00 GBP into 130.00 EUR.
INSTANTIATE_TEST_SUITE_P(Casi,
                         ContDoppiaModifica,
                         ::testing::Values(CasoModifica{"amount_in_currency", M_IMPDIV, "200.00"},
                                           CasoModifica{"credit_account", M_AVERE, "1000"},
                                           CasoModifica{"rate", M_CAMBIO, "1.30"}),
                         korvel::NomiCasi(&CasoModifica::nome));

TEST(ContDoppiaRicalcolo, currency_rows_take_their_amounts_from_the_rate)
{
    RaccoltaMessaggi messaggi;
    Documento doc;
    const int euro = doc.Movimento(
        Riga({{M_DARE, "3000"}, {M_AVERE, "1000"}, {M_DIVISA, "EUR"}, {M_IMPDIV, "250.00"}}));
    const int senzaCambio = doc.Movimento(
        Riga({{M_DARE, "1010"}, {M_AVERE, "4000"}, {M_DIVISA, "GBP"}, {M_IMPDIV, "500.00"}}));
    const int conCambio = doc.Movimento(Riga({{M_DARE, "3000"},
                                              {M_AVERE, "1010"},
                                              {M_DIVISA, "GBP"},
                                              {M_IMPDIV, "100.00"},
                                              {M_CAMBIO, "1.25"}}));

    // No row was given an amount in EUR. The first is in the basic currency and takes 250.00 over
    // as it is; the second has no rate and takes 1.20 and the multiplier from the table, 500.00 ×
    // 1.20 = 600.00; the third keeps its own rate, 100.00 × 1.25 = 125.00.
    EXPECT_EQ(doc.Campo(MOV, euro, M_IMPORTO), U("250.00"));
    EXPECT_EQ(doc.Campo(MOV, senzaCambio, M_IMPORTO), U("600.00"));
    EXPECT_EQ(doc.Campo(MOV, senzaCambio, M_CAMBIO), U("1.20"));
    EXPECT_EQ(doc.Campo(MOV, senzaCambio, M_MOLT), U("-1"));
    EXPECT_EQ(doc.Campo(MOV, conCambio, M_IMPORTO), U("125.00"));
    // Account 1010 is debited by the second row and credited by the third: 600.00 - 125.00 =
    // 475.00 in EUR and 500.00 - 100.00 = 400.00 in GBP. The two balances are kept separately, so
    // dividing one by the other gives neither rate.
    EXPECT_EQ(doc.CampoConto("1010", C_SALDO), U("475.00"));
    EXPECT_EQ(doc.CampoConto("1010", C_SALDODIV), U("400.00"));
    EXPECT_EQ(doc.CampoConto("3000", C_SALDO), U("375.00"));
    EXPECT_EQ(doc.CampoConto("4000", C_SALDO), U("-600.00"));
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(U(" | ")).toStdString();
}

TEST(ContDoppiaRicalcolo, corrected_row_loses_its_marker_and_messages)
{
    RaccoltaMessaggi messaggi;
    Documento doc(100);
    const int r = doc.Movimento(Riga({{M_DARE, "9999"}, {M_AVERE, "2000"}, {M_IMPORTO, "10.00"}}));
    EXPECT_EQ(doc.Tabella(MOV)->GetMarcatoreRiga(r), 2);
    EXPECT_EQ(messaggi.Colonne(), QStringList({U("1350")}));
    // The unknown debit account does not hold back the other side: the credit of 10.00 is posted
    // although the row is marked as an error.
    EXPECT_EQ(doc.CampoConto("2000", C_SALDO), U("-10.00"));

    // The first hook takes back the -10.00 already posted to 2000. Without it the account would
    // end at -20.00 after the correction and not at the -10.00 expected below.
    doc.Scrivi(r, M_DARE, "1000");
    EXPECT_EQ(doc.Tabella(MOV)->GetMarcatoreRiga(r), 0);
    // The message about 9999 was already in the manager, so an empty list means that the
    // recalculation removes a row's old messages as well as adding new ones.
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(U(" | ")).toStdString();
    EXPECT_EQ(doc.CampoConto("1000", C_SALDO), U("10.00"));
    EXPECT_EQ(doc.CampoConto("2000", C_SALDO), U("-10.00"));
}

TEST(ContDoppiaRicalcolo, excluded_or_text_rows_post_nothing)
{
    Documento doc(100);
    // Dates are written as year, month and day without separators. The row of 20260101 falls
    // before this lock date, so it is marked as an error and neither of its accounts is touched.
    doc.app->datiBaseConta.bloccoRegistrazioniData = U("20261231");
    const int r = doc.Movimento(
        Riga({{M_DATA, "20260101"}, {M_DARE, "1000"}, {M_AVERE, "2000"}, {M_IMPORTO, "10.00"}}));
    EXPECT_EQ(doc.Tabella(MOV)->GetMarcatoreRiga(r), 2);
    EXPECT_TRUE(doc.CampoConto("1000", C_SALDO).isEmpty());
}

// A VAT document with the recoverable code V8 (8 %, account 2200).
struct DocumentoIva : Documento
{
    DocumentoIva()
        : Documento(110)
    {
        // Account 2200 already exists, because the base constructor has created the accounts by
        // the time this runs. The rate is taken as contained in the amount: 108.00 at 8 % is
        // 100.00 plus 8.00.
        Aggiungi(ContBase::ID_TAB_CODICIIVA, Riga({{1011, "V8"}, {1016, "8"}, {1017, "2200"}}));
    }
};

// figura(doc, row) of each row, in a new document of type D, on today's roads
// and on the replaced ones (StradePrecedenti): the two must agree.
template<typename D, typename F>
void ComeSulleStradePrecedenti(const std::vector<std::vector<std::pair<int, const char *>>> &righe,
                               F figura)
{
    // Both runs of a row get a document of their own, since figura may store and post rows in it,
    // and balances left by the first run would enter the second.
    for (size_t i = 0; i < righe.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "row " << i);
        QStringList figure[2];
        for (int precedenti = 0; precedenti < 2; ++precedenti) {
            D doc;
            const TipoRiga riga = Riga(righe[i]);
            // Switched only after the document and the row have been built, so the two runs differ
            // in nothing but what figura does.
            StradePrecedenti::attive = precedenti == 1;
            // Turns the switch off however the block is left. It is global, and a value left on
            // would change what every later test runs on.
            const auto ripristina = qScopeGuard([] { StradePrecedenti::attive = false; });
            figure[precedenti] = figura(doc, riga);
        }
        EXPECT_EQ(figure[0], figure[1]);
    }
}

// With a VAT code of an unknown account and one of no account beside V8.
struct DocumentoIvaCodici : DocumentoIva
{
    DocumentoIvaCodici()
    {
        Aggiungi(ContBase::ID_TAB_CODICIIVA, Riga({{1011, "V9"}, {1016, "8"}, {1017, "9999"}}));
        Aggiungi(ContBase::ID_TAB_CODICIIVA, Riga({{1011, "V0"}, {1016, "8"}}));
    }
};

TEST(ContDoppiaIva, recoverable_vat_splits_the_sides_and_posts_the_vat_account)
{
    RaccoltaMessaggi messaggi;
    DocumentoIva doc;
    const int r = doc.Movimento(
        Riga({{M_DARE, "3000"}, {M_AVERE, "1000"}, {M_IMPORTO, "108.00"}, {M_CODIVA, "V8"}}));

    // The amount includes the tax: 108.00 at 8 % splits into 100.00 for the debit side and 8.00
    // for the VAT account, while the credit side keeps the full 108.00. The three postings, 100.00
    // + 8.00 - 108.00, add up to zero.
    EXPECT_EQ(doc.Campo(MOV, r, M_IMPDARE), U("100.00"));
    EXPECT_EQ(doc.Campo(MOV, r, M_IMPAVERE), U("108.00"));
    EXPECT_EQ(doc.Campo(MOV, r, M_LATOIVA), U("3000"));
    EXPECT_EQ(doc.CampoConto("3000", C_SALDO), U("100.00"));
    EXPECT_EQ(doc.CampoConto("1000", C_SALDO), U("-108.00"));
    EXPECT_EQ(doc.CampoConto("2200", C_SALDO), U("8.00"));
    EXPECT_TRUE(doc.app->datiBaseConta.differenzaDareAvere.IsZero());
    // Checks the row once more as the recalculation left it. The side amounts now differ, 100.00
    // against 108.00, and the state must still be 0, because the VAT posting makes up the rest.
    TipoMovDoppia mov;
    doc.app->ControllaMovimento(doc.Posizione(r), doc.RigaDi(MOV, r), mov);
    EXPECT_EQ(mov.stato, 0);
    EXPECT_TRUE(mov.TipoMovBase::importo.IsZero());
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(U(" | ")).toStdString();
}

// The VAT account's direction, flipped by a negative amount, gives the same
// VAT postings and balances as through the replaced roads: VAT codes with
// their account, with an unknown account, with no account, and rows without
// a code, in both signs.
TEST(ContDoppiaIva, direction_of_the_vat_account_follows_the_amount_sign)
{
    // The sign is tried in different spellings: -0.00 has a minus but no value, and -1.0e2 is
    // minus one hundred in exponent form. Deciding by the text and deciding by the number have to
    // agree on all of them.
    const std::vector<std::vector<std::pair<int, const char *>>> righe = {
        {{M_DARE, "3000"}, {M_AVERE, "1000"}, {M_IMPORTO, "108.00"}, {M_CODIVA, "V8"}},
        {{M_DARE, "3000"}, {M_AVERE, "1000"}, {M_IMPORTO, "-108.00"}, {M_CODIVA, "V8"}},
        {{M_AVERE, "1000"}, {M_IMPORTO, "-54.00"}, {M_CODIVA, "V8"}},
        {{M_DARE, "3000"}, {M_IMPORTO, "-0.00"}, {M_CODIVA, "V8"}},
        {{M_DARE, "3000"}, {M_AVERE, "1000"}, {M_IMPORTO, "-108.00"}, {M_CODIVA, "V9"}},
        {{M_DARE, "3000"}, {M_AVERE, "1000"}, {M_IMPORTO, "-108.00"}, {M_CODIVA, "V0"}},
        {{M_DARE, "3000"}, {M_AVERE, "1000"}, {M_IMPORTO, "-108.00"}},
        {{M_DARE, "3000"}, {M_AVERE, "1000"}, {M_IMPORTO, "-1.0e2"}, {M_CODIVA, "V8"}},
    };
    ComeSulleStradePrecedenti<DocumentoIvaCodici>(righe, [](DocumentoIvaCodici &doc,
                                                             const TipoRiga &riga) {
        const TipoMovDoppia mov = doc.Controlla(riga);
        // Both texts go into the comparison even when the call returns false, so what it leaves in
        // them in that case is part of what must agree.
        QString importo, importoDivisa;
        const bool registra = mov.GetImportiContoIva(importo, importoDivisa);
        QStringList registrati;
        // The callback receives a text and whether it is to be subtracted. The direction is put in
        // front as a sign of its own, so subtracting "-8.00" reads "--8.00" and cannot be mistaken
        // for adding "8.00".
        mov.PerImportiRegistrati([&](const QString &testo, bool sottrai) {
            registrati.append((sottrai ? QStringLiteral("-") : QStringLiteral("+")) + testo);
        });
        // Controlla has already stored one copy of the row, without recalculating it. This appends
        // a second copy and posts it, which is what fills the balances read below.
        doc.Movimento(riga);
        return QStringList{QString::number(mov.contoIva.riga),
                           registra ? U("1") : U("0"),
                           importo,
                           importoDivisa,
                           registrati.join(QLatin1Char(' ')),
                           QString::number(mov.stato),
                           doc.CampoConto("2200", C_SALDO),
                           doc.CampoConto("3000", C_SALDO),
                           doc.CampoConto("1000", C_SALDO)};
    });
}

struct CasoIva
{
    const char *nome;
    const char *dare;
    const char *avere;
    // The marker expected on the stored row, not the state in a record: 0 for none, 1 for a
    // warning.
    int stato;
    int messaggio; // ContaMsg or DoppiaMsg id, -1: none
    bool doppia;
};

class ContDoppiaIvaAvvisi : public ::testing::TestWithParam<CasoIva>
{};

TEST_P(ContDoppiaIvaAvvisi, vat_row_warnings)
{
    const CasoIva &c = GetParam();
    RaccoltaMessaggi messaggi;
    DocumentoIva doc;
    const int r = doc.Movimento(
        Riga({{M_DARE, c.dare}, {M_AVERE, c.avere}, {M_IMPORTO, "108.00"}, {M_CODIVA, "V8"}}));
    EXPECT_EQ(doc.Tabella(MOV)->GetMarcatoreRiga(r), c.stato);
    if (c.messaggio < 0) {
        EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(U(" | ")).toStdString();
        return;
    }
    const QString atteso =
        c.doppia ? DM(c.messaggio).GetTextProgramma() : CM(c.messaggio).GetTextProgramma();
    // Looks for the text anywhere in the list, so a case does not depend on how many other
    // warnings the same row gives or on their order.
    EXPECT_TRUE(messaggi.Testi().contains(atteso)) << messaggi.Testi().join(U(" | ")).toStdString();
}

// V8 is recoverable, so it suits a purchase, 3000 against 1000, and draws a warning when the row
// debits 1000 and credits 4000. The third case has VAT on the debit side and no debit account to
// go with it. The last debits 2200, which is also the account V8 posts its tax to.
INSTANTIATE_TEST_SUITE_P(Casi,
                         ContDoppiaIvaAvvisi,
                         ::testing::Values(CasoIva{"purchase", "3000", "1000", 0, -1, false},
                                           CasoIva{"recoverable_vat_on_a_sale",
                                                   "1000",
                                                   "4000",
                                                   1,
                                                   ContaMsg::wrnPossibileErrRegIvaRecuperabile,
                                                   false},
                                           CasoIva{"vat_on_the_debit_side_without_debit_account",
                                                   "",
                                                   "1000",
                                                   1,
                                                   DoppiaMsg::wrnIvaInDareSenzaContoDare,
                                                   true},
                                           CasoIva{"vat_account_also_debit_account",
                                                   "2200",
                                                   "1000",
                                                   1,
                                                   ContaMsg::wrnContoIvaUsatoAncheNellaReg,
                                                   false}),
                         korvel::NomiCasi(&CasoIva::nome));

TEST(ContDoppiaIva, accounts_give_the_vat_code_and_number)
{
    DocumentoIva doc;
    KDTabDati *conti = doc.Tabella(CONTI);
    RigaList &righe = conti->GetRigaList(RigaList::IdListaBase);
    // Column 1042 of an account holds the VAT code it hands to the transaction and 1040 the VAT
    // number. They are put on different accounts, so the row has to gather them from both of its
    // sides.
    righe.At(doc.RigaConto("3000")).CampoDatiSetString(1042, U("V8"));
    righe.At(doc.RigaConto("1000")).CampoDatiSetString(1040, U("CHE-1"));
    const int r = doc.Aggiungi(MOV, Riga({{M_AVERE, "1000"}, {M_IMPORTO, "108.00"}}));
    // The row was stored with its credit account only and without recalculation. Typing the debit
    // account is what starts the completion, which fills in the code and the number and then
    // splits the 108.00.
    doc.Scrivi(r, M_DARE, "3000");
    EXPECT_EQ(doc.Campo(MOV, r, M_CODIVA), U("V8"));
    EXPECT_EQ(doc.Campo(MOV, r, 1118), U("CHE-1"));
    EXPECT_EQ(doc.Campo(MOV, r, M_IMPDARE), U("100.00"));

    // Both accounts with a code: the row has none.
    righe.At(doc.RigaConto("1000")).CampoDatiSetString(1042, U("V8"));
    // Works on a copy that still carries the V8 from the completion above. With a code on both
    // accounts neither can be preferred, so the call has to empty the field, and it returns true
    // although the row ends up without a code.
    TipoRiga riga = doc.RigaDi(MOV, r);
    EXPECT_TRUE(doc.app->CompletaIvaDaConti(riga, doc.Posizione(r), true));
    EXPECT_TRUE(riga.CampoDatiGetString(M_CODIVA).isEmpty());
}

TEST(ContDoppiaRicalcolo, item_gives_description_account_and_amount_from_quantity)
{
    // Built on the plain test document because it needs the items table, requested by the last
    // argument, which the fixture above does not offer. The accounts therefore have to be added by
    // hand.
    DocumentoDoppia doc(T(100, 100), false, true);
    doc.ImpostaDivisaBase(U("EUR"));
    doc.Aggiungi(CONTI, Riga({{C_ID, "1000"}, {C_CLASSE, "1"}}));
    doc.Aggiungi(CONTI, Riga({{C_ID, "4000"}, {C_CLASSE, "4"}}));
    ASSERT_NE(doc.Tabella(ContBase::ID_TAB_ITEMS), nullptr);
    doc.Aggiungi(ContBase::ID_TAB_ITEMS,
                 Riga({{1011, "P1"}, {1012, "Pen"}, {1015, "4000"}, {1019, "2.50"}}));
    const int r = doc.Aggiungi(MOV, Riga({{M_DARE, "1000"}, {1035, "4"}, {1038, "P1"}}));
    // The position names column 1038, the item id, so the recalculation acts as if the item had
    // just been typed. It then fetches the description, the account and the price of P1.
    doc.app->RicalcolaMovimento(true, PosizioneCella(MOV, 1, r, 1038, 0));
    EXPECT_EQ(doc.Campo(MOV, r, 1012), U("Pen"));
    EXPECT_EQ(doc.Campo(MOV, r, M_AVERE), U("4000"));
    EXPECT_EQ(doc.Campo(MOV, r, 1037), U("2.50"));
    // 4 pieces at 2.50 give 10.00. The debit account was given, so the item's account 4000 goes to
    // the credit side and ends at -10.00.
    EXPECT_EQ(doc.Campo(MOV, r, M_IMPORTO), U("10.00"));
    int conto = -1;
    doc.Tabella(CONTI)->TrovaRiga(C_ID, U("4000"), conto);
    EXPECT_EQ(doc.Campo(CONTI, conto, C_SALDO), U("-10.00"));

    // A quantity without a unit price keeps the amount typed.
    const int q = doc.Aggiungi(MOV, Riga({{M_DARE, "1000"}, {1035, "3"}, {M_IMPORTO, "7.00"}}));
    // Now the quantity is the edited cell and the row has no price. Multiplying by the empty price
    // would turn the 7.00 typed by hand into nothing.
    doc.app->RicalcolaMovimento(true, PosizioneCella(MOV, 1, q, 1035, 0));
    EXPECT_EQ(doc.Campo(MOV, q, M_IMPORTO), U("7.00"));
}

// --- F6 ---

StruEseguiMacro Macro(int riga, int campo, const char *testo, int id = MOV)
{
    // testo is the text standing in the cell when the key is pressed. It may differ from the
    // stored one, and the command has to take it into account.
    return StruEseguiMacro(id, riga, campo, U(testo));
}

// dare and avere are the accounts expected after the swap. Every case starts from 1000 on the
// debit side and 2000 on the credit side.
struct CasoScambio
{
    const char *nome;
    int campo;
    const char *testo;
    const char *dare;
    const char *avere;
};

class ContDoppiaScambio : public ::testing::TestWithParam<CasoScambio>
{};

TEST_P(ContDoppiaScambio, swap_is_one_undo_step)
{
    const CasoScambio &c = GetParam();
    Documento doc(100);
    const int r = doc.Movimento(Riga({{M_DARE, "1000"}, {M_AVERE, "2000"}, {M_IMPORTO, "10.00"}}));
    StoriaUndo *storia = doc.cartella->GetStoriaUndo();
    ASSERT_TRUE(storia->IsAbilitato());
    // Taken after the row was entered, so the test counts only what the command adds, whatever the
    // set-up may have put into the history.
    const int passi = storia->GetNumeroUndo();

    StruEseguiMacro macro = Macro(r, c.campo, c.testo);
    ASSERT_TRUE(doc.app->EseguiMacro(macro));
    EXPECT_EQ(doc.Campo(MOV, r, M_DARE), U(c.dare));
    EXPECT_EQ(doc.Campo(MOV, r, M_AVERE), U(c.avere));
    // The swap writes two cells, and for a newly typed account one of them takes a value never
    // stored before. All of it has to be a single step, or one undo would leave the row with the
    // same account on both sides or with half of the change.
    EXPECT_EQ(storia->GetNumeroUndo(), passi + 1);

    ASSERT_TRUE(storia->Annulla());
    EXPECT_EQ(doc.Campo(MOV, r, M_DARE), U("1000"));
    EXPECT_EQ(doc.Campo(MOV, r, M_AVERE), U("2000"));
}

// The typed text first replaces its own cell and then the two are swapped: 3000 typed over the
// debit 1000 ends up as debit 2000 and credit 3000. An empty text does not clear the cell: with
// nothing typed, the stored 2000 still moves to the debit side.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContDoppiaScambio,
    ::testing::Values(CasoScambio{"debit_cell_as_typed", M_DARE, "1000", "2000", "1000"},
                      CasoScambio{"debit_cell_typed_anew", M_DARE, "3000", "2000", "3000"},
                      CasoScambio{"credit_cell_typed_anew", M_AVERE, "3000", "3000", "1000"},
                      CasoScambio{"nothing_typed", M_AVERE, "", "2000", "1000"}),
    korvel::NomiCasi(&CasoScambio::nome));

struct CasoEtichetta
{
    const char *nome;
    int numero;
    int idTabella;
    int campo;
    int testo; // DoppiaText id, -1: no command
};

class ContDoppiaEtichetta : public ::testing::TestWithParam<CasoEtichetta>
{};

TEST_P(ContDoppiaEtichetta, command_label_names_the_key)
{
    const CasoEtichetta &c = GetParam();
    Documento doc(c.numero, true);
    // No transaction is entered, since the label depends on the table, the column and the type of
    // document. The label comes back in the macro itself, so the object has to be modifiable and
    // is read after the call.
    StruEseguiMacro macro = Macro(0, c.campo, "", c.idTabella);
    if (c.testo < 0) {
        EXPECT_FALSE(doc.app->EseguiMacroEnabled(macro));
        EXPECT_TRUE(macro.testoComando.isEmpty());
        return;
    }
    ASSERT_TRUE(doc.app->EseguiMacroEnabled(macro));
    // The name of the key is taken from shortcutText and not written out, so the expectation
    // follows whatever the program shows for that shortcut.
    EXPECT_EQ(macro.testoComando, DoppiaText(c.testo).Arg(shortcutText(4)).GetTextProgramma());
    EXPECT_TRUE(macro.testoComando.startsWith(shortcutText(4)));
}

// The same column can have a command in one place and none in another: the amount has one in
// document type 120 and not in type 100, and the number of the debit column has none in the
// accounts table. The test must therefore look at table and document as well as the column.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContDoppiaEtichetta,
    ::testing::Values(
        CasoEtichetta{"debit_plain", 100, MOV, M_DARE, DoppiaText::TXT_F6_SWAPCONTI},
        CasoEtichetta{"credit_budget", 100, BUDGET, M_AVERE, DoppiaText::TXT_F6_SWAPCONTI},
        CasoEtichetta{"amount_plain", 100, MOV, M_IMPORTO, -1},
        CasoEtichetta{"amount_currencies", 120, MOV, M_IMPORTO, DoppiaText::TXT_F6_CALCCAMBIO},
        CasoEtichetta{"currency", 120, MOV, M_DIVISA, DoppiaText::TXT_F6_CAMBIOAUT},
        CasoEtichetta{"amount_in_currency", 120, MOV, M_IMPDIV, DoppiaText::TXT_F6_CAMBIOAUT},
        CasoEtichetta{"rate", 120, MOV, M_CAMBIO, DoppiaText::TXT_F6_CALCIMP},
        CasoEtichetta{"formula", 120, MOV, M_FORMULA, -1},
        CasoEtichetta{"accounts_table", 120, CONTI, M_DARE, -1}),
    korvel::NomiCasi(&CasoEtichetta::nome));

TEST(ContDoppiaF6, swap_label_reads_as_the_key)
{
    Documento doc(100);
    StruEseguiMacro macro = Macro(0, M_DARE, "");
    ASSERT_TRUE(doc.app->EseguiMacroEnabled(macro));
    // Spells out the English wording, unlike the cases above, which build it from the same text id
    // the program uses. Changing the text or its placeholder therefore shows up here.
    EXPECT_EQ(macro.testoComando, shortcutText(4) + U(" key = swap debit and credit accounts"));
}

TEST(ContDoppiaF6, amount_without_currencies_does_nothing)
{
    Documento doc(100);
    const int r = doc.Movimento(Riga({{M_DARE, "1000"}, {M_AVERE, "2000"}, {M_IMPORTO, "10.00"}}));
    // The typed 12.00 differs from the stored 10.00 on purpose: a command that is refused must not
    // store the typed text on its way out.
    StruEseguiMacro macro = Macro(r, M_IMPORTO, "12.00");
    EXPECT_FALSE(doc.app->EseguiMacro(macro));
    EXPECT_FALSE(doc.app->EseguiMacroEnabled(macro));
    EXPECT_TRUE(macro.testoComando.isEmpty());
    EXPECT_EQ(doc.Campo(MOV, r, M_IMPORTO), U("10.00"));
    // The column would have a command, but just one row was entered and 5 lies beyond it. The
    // command has to refuse it and not reach for a row that does not exist.
    StruEseguiMacro fuori = Macro(5, M_DARE, "1000");
    EXPECT_FALSE(doc.app->EseguiMacro(fuori));
}

// campi is the row as stored, campo and testo are the cell and the text in it when the key is
// pressed, and the remaining fields are the row expected afterwards.
struct CasoValuta
{
    const char *nome;
    int campo;
    const char *testo;
    Campo campi[8];
    bool cambiato;
    const char *importo;
    const char *importoDivisa;
    const char *cambio; // compared as a number
    const char *moltiplicatore;
};

class ContDoppiaValuta : public ::testing::TestWithParam<CasoValuta>
{};

TEST_P(ContDoppiaValuta, currency_command_completes_the_row)
{
    const CasoValuta &c = GetParam();
    Documento doc;
    // Stored without recalculation, so a field the case does not give is empty until the command
    // runs. What is found there afterwards is the command's work.
    const int r = doc.Aggiungi(MOV, RigaDa(c.campi));
    StruEseguiMacro macro = Macro(r, c.campo, c.testo);
    EXPECT_EQ(doc.app->EseguiMacro(macro), c.cambiato);
    EXPECT_EQ(doc.Campo(MOV, r, M_IMPORTO), U(c.importo));
    EXPECT_EQ(doc.Campo(MOV, r, M_IMPDIV), U(c.importoDivisa));
    EXPECT_EQ(Numero(doc.Campo(MOV, r, M_CAMBIO)), Numero(U(c.cambio)))
        << doc.Campo(MOV, r, M_CAMBIO).toStdString();
    EXPECT_EQ(doc.Campo(MOV, r, M_MOLT), U(c.moltiplicatore));
}

INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContDoppiaValuta,
    ::testing::Values(
        CasoValuta{"rate_from_amounts",
                   M_IMPORTO,
                   "130",
                   {{M_DARE, "1010"}, {M_DIVISA, "GBP"}, {M_IMPDIV, "100.00"}},
                   true,
                   "130.00",
                   "100.00",
                   "1.3",
                   "-1"},
        CasoValuta{"rate_one_in_basic_currency",
                   M_IMPORTO,
                   "50",
                   {{M_DARE, "1000"}, {M_DIVISA, "EUR"}, {M_IMPDIV, "50.00"}},
                   true,
                   "50.00",
                   "50.00",
                   "1",
                   ""},
        CasoValuta{"unknown_currency_leaves_the_row",
                   M_IMPORTO,
                   "50",
                   {{M_DARE, "1000"}, {M_DIVISA, "XYZ"}, {M_IMPDIV, "50.00"}},
                   false,
                   "",
                   "50.00",
                   "0",
                   ""},
        CasoValuta{"amount_from_the_typed_rate",
                   M_CAMBIO,
                   "1.25",
                   {{M_DARE, "1010"}, {M_DIVISA, "GBP"}, {M_IMPDIV, "100.00"}},
                   true,
                   "125.00",
                   "100.00",
                   "1.25",
                   "-1"},
        CasoValuta{"amount_in_currency_redoes_the_currency_fields",
                   M_IMPDIV,
                   "200",
                   {{M_DARE, "1010"},
                    {M_DIVISA, "GBP"},
                    {M_IMPDIV, "100.00"},
                    {M_IMPORTO, "125.00"},
                    {M_CAMBIO, "1.25"}},
                   true,
                   "240.00",
                   "200.00",
                   "1.20",
                   "-1"},
        CasoValuta{"currency_typed",
                   M_DIVISA,
                   "GBP",
                   {{M_DARE, "3000"}, {M_DIVISA, "USD"}, {M_IMPDIV, "100.00"}, {M_CAMBIO, "1.5"}},
                   true,
                   "120.00",
                   "100.00",
                   "1.20",
                   "-1"}),
    korvel::NomiCasi(&CasoValuta::nome));

// The currency completion reads only part of the check; what it writes must
// be what it writes on the full check of the same row.
struct CasoCompletaDivisa
{
    const char *nome;
    Campo campi[8];
    bool generata; // a generated row (type 2)
};

class ContDoppiaCompletaDivisa : public ::testing::TestWithParam<CasoCompletaDivisa>
{};

TEST_P(ContDoppiaCompletaDivisa, completion_equals_the_one_on_the_full_check)
{
    const CasoCompletaDivisa &c = GetParam();
    Documento doc;
    TipoRiga riga = RigaDa(c.campi);
    if (c.generata)
        riga.tipoRiga = 2;
    const int r = doc.Aggiungi(MOV, riga);
    const PosizioneCella posizione = doc.Posizione(r);

    // The expected row is made in two steps on a copy, a full check and then the completion fed
    // with its record. The stored row stays untouched, so the call under test can start from the
    // same fields.
    TipoRiga attesa(doc.RigaDi(MOV, r));
    TipoMovDoppia mov;
    doc.app->ControllaMovimento(posizione, attesa, mov);
    // Taken between the check and the completion, so it tells whether the completion changed
    // anything. That answer is the return value expected of the combined call.
    const ContCampo prima = attesa.GetCampiDati();
    doc.app->CompletaDivisaMovimento(attesa, mov);

    TipoRiga completata(doc.RigaDi(MOV, r));
    EXPECT_EQ(doc.app->ControllaECompletaDivisa(completata, posizione),
              !(attesa.GetCampiDati() == prima));
    EXPECT_TRUE(completata.GetCampiDati() == attesa.GetCampiDati())
        << completata.GetCampiDati().ToText(QLatin1Char(';'), false).toStdString() << " / "
        << attesa.GetCampiDati().ToText(QLatin1Char(';'), false).toStdString();
}

// The cases go through the places a currency can come from: the row itself, the debit account and
// the credit account, with the basic currency giving way to another one. They hold no expected
// currency; what counts is that the partial reading and the full check end in the same row.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContDoppiaCompletaDivisa,
    ::testing::Values(
        CasoCompletaDivisa{"currency_of_the_debit_account",
                           {{M_DARE, "1010"}, {M_AVERE, "1000"}, {M_IMPDIV, "100.00"}},
                           false},
        CasoCompletaDivisa{"currency_of_the_credit_account",
                           {{M_DARE, "1000"}, {M_AVERE, "1020"}, {M_IMPDIV, "100.00"}},
                           false},
        CasoCompletaDivisa{"segment_and_sign_on_the_accounts",
                           {{M_DARE, "-1010:A"}, {M_AVERE, "1000"}, {M_IMPDIV, "10.00"}},
                           false},
        CasoCompletaDivisa{"bracketed_and_unknown_accounts",
                           {{M_DARE, "[1010]"}, {M_AVERE, "9999"}, {M_IMPDIV, "10.00"}},
                           false},
        CasoCompletaDivisa{"disabled_account_still_gives_its_currency",
                           {{M_DARE, "1100"}, {M_AVERE, "1010"}, {M_IMPDIV, "10.00"}},
                           false},
        CasoCompletaDivisa{
            "basic_currency_from_amount_in_currency",
            {{M_DARE, "3000"}, {M_AVERE, "1000"}, {M_DIVISA, "EUR"}, {M_IMPDIV, "250.00"}},
            false},
        CasoCompletaDivisa{"rate_typed",
                           {{M_DATA, "20260301"},
                            {M_DARE, "3000"},
                            {M_AVERE, "1010"},
                            {M_DIVISA, "GBP"},
                            {M_IMPDIV, "100.00"},
                            {M_CAMBIO, "1.25"}},
                           false},
        CasoCompletaDivisa{
            "opening_document_type", {{1030, "01"}, {M_DARE, "1010"}, {M_IMPDIV, "100.00"}}, false},
        CasoCompletaDivisa{
            "unknown_currency", {{M_DARE, "1000"}, {M_DIVISA, "XYZ"}, {M_IMPDIV, "50.00"}}, false},
        CasoCompletaDivisa{"amount_only_in_basic_currency",
                           {{M_DARE, "1000"}, {M_AVERE, "2000"}, {M_IMPORTO, "50.00"}},
                           false},
        // The accounts that do not decide the currency are not read.
        CasoCompletaDivisa{"debit_currency_before_the_credit_accounts",
                           {{M_DARE, "1010"}, {M_AVERE, "1020"}, {M_IMPDIV, "100.00"}},
                           false},
        CasoCompletaDivisa{
            "row_currency_before_both_accounts",
            {{M_DARE, "1010"}, {M_AVERE, "1020"}, {M_DIVISA, "CAD"}, {M_IMPDIV, "100.00"}},
            false},
        CasoCompletaDivisa{
            "basic_row_currency_gives_way_to_the_credit_accounts",
            {{M_DARE, "1010"}, {M_AVERE, "1020"}, {M_DIVISA, "EUR"}, {M_IMPDIV, "100.00"}},
            false},
        CasoCompletaDivisa{"basic_debit_account_gives_way_to_the_credit_accounts",
                           {{M_DARE, "2000"}, {M_AVERE, "1010"}, {M_IMPDIV, "100.00"}},
                           false},
        CasoCompletaDivisa{"generated_row_reads_no_account",
                           {{M_DARE, "1010"}, {M_AVERE, "1000"}, {M_IMPDIV, "100.00"}},
                           true}),
    korvel::NomiCasi(&CasoCompletaDivisa::nome));

// The amounts of the sides of an amount already in the document's rounding
// are the amount itself, as rounding it through the decimal arithmetic gives;
// any other form is rounded as before.
TEST(ContDoppiaControllo, sides_of_an_amount_in_the_rounding_as_through_the_decimal_arithmetic)
{
    // Beside well-formed amounts there are a leading zero, an exponent, a trailing space, numbers
    // of more than thirty digits and texts that are no number at all. A shortcut for amounts
    // already in the right form must let none of these through with a result of its own.
    const char *const importi[] = {
        "12.34", "-12.34", "0.50", "-0.05", "0.00", "-0.00", "12.3", "12.345", "012.34",
        "12", "-0", "0", "0.00000001", "0.00000100", "0.0000010", "1e3", "12.34 ", "",
        "1234567890123456789012345678901.23", "123456789012345678901234567890123.45",
        "-.50", "5.", "1.2.3"};
    // Whether a text is already rounded depends on the decimals: "12.34" is at 2, becomes 12 at 0
    // and lacks digits at 8. Running each text through all the settings meets both answers.
    for (const int decimali : {2, 0, 8, 40}) {
        Documento d(100);
        d.cartella->GetParametri().arrotonda = CArrotonda(decimali, CArrotonda::ARROT_HALF_UP);
        for (const char *importo : importi) {
            SCOPED_TRACE(std::string(importo) + " / " + std::to_string(decimali));
            TipoRiga righe[2];
            for (int precedenti = 0; precedenti < 2; ++precedenti) {
                // The switch is turned off by hand at the end of the round, without a guard.
                // Nothing that can leave the loop early, such as an ASSERT, may be put in between.
                StradePrecedenti::attive = precedenti == 1;
                righe[precedenti] = Riga({{M_DARE, "1000"}, {M_AVERE, "3000"}, {M_IMPORTO, importo}});
                d.app->CalcolaImportiLati(righe[precedenti]);
                StradePrecedenti::attive = false;
            }
            EXPECT_EQ(righe[0].GetCampiDati(), righe[1].GetCampiDati());
        }
    }
}

// A side without an account is not looked up: rows with the debit or the
// credit account missing, or both, with and without an amount in currency,
// beside a side with a segment or an unknown account, give the record sides
// and state of reading every account cell.
TEST(ContDoppiaControllo, sides_without_an_account_read_as_the_empty_account_text)
{
    const std::vector<std::vector<std::pair<int, const char *>>> righe = {
        {{M_DARE, "1000"}, {M_IMPORTO, "10.00"}},
        {{M_AVERE, "4000"}, {M_IMPORTO, "-7.50"}},
        {{M_IMPORTO, "3.00"}},
        {},
        {{M_AVERE, "1010"}, {M_DIVISA, "GBP"}, {M_IMPDIV, "5.00"}},
        {{M_DARE, "1020"}, {M_IMPDIV, "4.00"}},
        {{M_DARE, "1000:A"}, {M_IMPORTO, "2.00"}},
        {{M_AVERE, "9999"}, {M_IMPORTO, "1.00"}},
    };
    // Flattens one side of a record into text for comparison. Null and empty texts get different
    // prefixes, because QString's == would call them equal and the test is about a side left
    // unread. The fields are listed by hand, so a new one has to be added here to be compared.
    const auto lato = [](const RiferimentoConto &r) {
        QStringList testi;
        for (const QString *t : {&r.testo, &r.codiceCompleto, &r.codiceSenzaParentesi, &r.codice,
                                 &r.testo5, &r.importo, &r.importoDivisa, &r.importoRegistrato,
                                 &r.importoDivisaRegistrato})
            testi.append((t->isNull() ? QStringLiteral("null:") : QStringLiteral("text:")) + *t);
        testi.append(r.segmentiErrati.join(QLatin1Char(',')));
        for (const int n : {r.riga, r.tipoTabella, r.classe})
            testi.append(QString::number(n));
        for (const bool b : {r.registra, r.negativo, r.erroreSegmenti, r.nonTrovato, r.errore2,
                             r.avviso, r.disabilitato, r.senzaTipo, r.erroreRiassunto, r.errore3})
            testi.append(b ? QStringLiteral("1") : QStringLiteral("0"));
        return testi.join(QLatin1Char('|'));
    };
    ComeSulleStradePrecedenti<Documento>(righe, [&lato](Documento &doc, const TipoRiga &riga) {
        const TipoMovDoppia mov = doc.Controlla(riga);
        return QStringList{lato(mov.contoDare), lato(mov.contoAvere), QString::number(mov.stato)};
    });
}

// A check on a record that held another row gives what one on a new record
// gives: each row after each other row, text rows among them, in a document
// with VAT and in one with currencies, the sides' texts, codes and amounts
// (null or not), the row's amount, date, SysCod and currency texts included.
TEST(ContDoppiaControllo, reused_record_checks_as_a_new_one)
{
    const std::vector<std::vector<std::pair<int, const char *>>> righe = {
        {{M_DARE, "1000"}, {M_AVERE, "4000"}, {M_IMPORTO, "10.00"}},
        {{M_AVERE, "4000"}, {M_IMPORTO, "-7.50"}},
        {{M_IMPORTO, "3.00"}},
        {},
        {{M_AVERE, "1010"}, {M_DIVISA, "GBP"}, {M_IMPDIV, "5.00"}},
        {{M_DARE, "1000:A"}, {M_AVERE, "9999"}, {M_IMPORTO, "2.00"}},
        {{M_DARE, "1000"}, {M_IMPORTO, "1.00"}, {M_CODIVA, "V8"}},
        {{M_DATA, "20260105"},
         {CampiMov::SysCod, "7"},
         {M_DARE, "1010"},
         {M_DIVISA, "GBP"},
         {M_IMPDIV, "5.00"},
         {M_CAMBIO, "1.20"},
         {M_MOLT, "-1"},
         {M_IMPORTO, "6.00"}},
        {{M_DATA, "20260106"},
         {M_AVERE, "1000"},
         {M_DIVISA, "EUR"},
         {M_IMPDIV, "4.00"},
         {M_IMPORTO, "4.00"}},
    };
    const auto testo = [](const QString &t) {
        return (t.isNull() ? QStringLiteral("null:") : QStringLiteral("text:")) + t;
    };
    // Collects what two records are compared by. importo here is the text field of the
    // double-entry record, not the numeric difference of its base class, which has the same name.
    const auto testi = [&testo](const TipoMovDoppia &m) {
        QStringList figure;
        for (const RiferimentoConto *r : {&m.contoDare, &m.contoAvere}) {
            for (const QString *t : {&r->testo, &r->codiceCompleto, &r->codiceSenzaParentesi,
                                     &r->codice, &r->testo5, &r->importo, &r->importoDivisa,
                                     &r->importoRegistrato, &r->importoDivisaRegistrato})
                figure.append(testo(*t));
            figure.append(QString::number(r->riga));
            figure.append(r->registra ? QStringLiteral("1") : QStringLiteral("0"));
        }
        for (const QString *t : {&m.importo,
                                 &m.data,
                                 &m.sysCod,
                                 &m.importoDivisa,
                                 &m.divisa,
                                 &m.cambio,
                                 &m.moltiplicatore})
            figure.append(testo(*t));
        figure.append(QString::number(m.stato));
        return figure;
    };
    // Each row as a text row too (tipoRiga 2).
    std::vector<TipoRiga> tutte;
    // Each set of fields enters the list twice, first as an ordinary row and then with type 2. The
    // first push stores a copy, so the change of type afterwards does not reach it.
    for (const auto &campi : righe) {
        TipoRiga riga;
        for (const auto &[ncd, testo] : campi)
            riga.CampoDatiSetString(ncd, U(testo));
        tutte.push_back(riga);
        riga.tipoRiga = 2;
        tutte.push_back(riga);
    }
    // Both records end on the same stored row. One has held another row before and the other has
    // not, so any difference between them is something the earlier check left behind.
    const auto confronta = [&](auto &doc, size_t prima, size_t poi) {
        const int a = doc.Aggiungi(MOV, tutte[prima]);
        const int b = doc.Aggiungi(MOV, tutte[poi]);
        TipoMovDoppia usato;
        doc.app->ControllaMovimento(doc.Posizione(a), doc.RigaDi(MOV, a), usato);
        doc.app->ControllaMovimento(doc.Posizione(b), doc.RigaDi(MOV, b), usato);
        TipoMovDoppia nuovo;
        doc.app->ControllaMovimento(doc.Posizione(b), doc.RigaDi(MOV, b), nuovo);
        EXPECT_EQ(testi(usato), testi(nuovo));
    };
    // Nine rows in two types make 18 entries and 324 ordered pairs, a row after itself included.
    // The order matters because a full row followed by an empty one can leave things behind that
    // the reverse cannot.
    for (size_t prima = 0; prima < tutte.size(); ++prima) {
        for (size_t poi = 0; poi < tutte.size(); ++poi) {
            SCOPED_TRACE(::testing::Message() << "row " << poi << " after row " << prima);
            DocumentoIva conIva;
            confronta(conIva, prima, poi);
            Documento conDivise;
            confronta(conDivise, prima, poi);
        }
    }
}

// A recalculation hands the account readings of the currency completion on to
// the check of the same row: rows whose currency comes from one account or
// the other, an account in another currency, sides of equally long codes
// swapped, an unknown account, an opening, a currency without a rate and
// rows with one account or none give the rows, accounts and messages of
// reading every cell on its own.
TEST(ContDoppiaCompletaDivisa, recalculation_gives_what_reading_each_account_cell_anew_gives)
{
    using contbasetest::Aggiungi;
    // Every row has a date of its own, which later serves to find it again. The document already
    // brings its own accounts and rates, so nothing but transactions is added.
    const std::initializer_list<std::initializer_list<std::pair<int, const char *>>> righe = {
        {{1010, "20260201"}, {1350, "3000"}, {1351, "1000"}, {1370, "USD"}, {1371, "40.00"}},
        {{1010, "20260202"}, {1350, "1010"}, {1351, "2000"}, {1371, "80.00"}},
        {{1010, "20260203"}, {1350, "2000"}, {1351, "1010"}, {1371, "30.00"}},
        {{1010, "20260204"}, {1350, "1000"}, {1351, "1010"}, {1370, "EUR"}, {1371, "60.00"}},
        {{1010, "20260205"}, {1350, "9999"}, {1351, "1010"}, {1370, "GBP"}, {1371, "10.00"}},
        {{1010, "20260206"}, {1030, "01"}, {1350, "1010"}, {1351, "2000"}, {1371, "20.00"}},
        {{1010, "20260207"}, {1351, "1010"}, {1371, "15.00"}},
        {{1010, "20260208"}, {1350, "1020"}, {1371, "25.00"}},
        {{1010, "20260209"}, {1370, "EUR"}, {1371, "5.00"}},
    };
    std::vector<QStringList> figure;
    // The first round reads each account cell anew and the second hands the readings on, so
    // figure[0] is the reference and figure[1] the result compared with it.
    for (const bool ognunaDaSe : {true, false}) {
        contdoppiatest::StrumentiProva strumenti;
        std::unique_ptr<KorCartella> cartella = contdoppiatest::CreaDocDueDivise();
        for (const auto &campi : righe) {
            TipoRiga riga;
            for (const auto &campo : campi)
                riga.CampoDatiSetString(campo.first, QString::fromLatin1(campo.second));
            Aggiungi(cartella.get(), ContBase::ID_TAB_MOVIMENTI, riga);
        }
        auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
        ASSERT_NE(app, nullptr);
        // Set after the ASSERT above, which would leave the test before the guard exists. From the
        // guard on, the switch goes off at the end of each round, before the next document is
        // built.
        StradePrecedenti::attive = ognunaDaSe;
        const auto ripristina = qScopeGuard([] { StradePrecedenti::attive = false; });
        app->Ricalcola();
        QStringList testi;
        // Writes every row of accounts and transactions as one line with table, index, marker and
        // fields, so a difference between the rounds points to a single row.
        for (const int id : {ContBase::ID_TAB_CONTI, ContBase::ID_TAB_MOVIMENTI}) {
            const RigaList &tabella = cartella->GetDataUnit(id)->GetRighe();
            for (int i = 0; i < tabella.Count(); ++i)
                testi.append(QStringLiteral("%1/%2 [%3] %4")
                                 .arg(id)
                                 .arg(i)
                                 .arg(tabella.At(i).marcatore)
                                 .arg(tabella.At(i).GetCampiDati().ToText(QLatin1Char(';'), true)));
        }
        testi += strumenti.Messaggi();
        // The currencies the rows were completed with, from the row or an account.
        const RigaList &movimenti = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetRighe();
        // Stops at the last row when no date matches, so it never runs past the end. The return
        // type is written out because a lambda would otherwise return a copy of the row, and the
        // reference taken from its field would point into a temporary.
        const auto delGiorno = [&movimenti](const char *data) -> const TipoRiga & {
            int r = 0;
            while (r + 1 < movimenti.Count()
                   && movimenti.At(r).CampoDatiGetRef(1010) != QLatin1String(data))
                ++r;
            return movimenti.At(r);
        };
        // None of these rows was given GBP: it comes from the debit account, from the credit
        // account, from the credit account in place of the row's own EUR, and from the debit
        // account of an opening row.
        for (const char *data : {"20260202", "20260203", "20260204", "20260206"})
            EXPECT_EQ(delGiorno(data).CampoDatiGetRef(1370), QStringLiteral("GBP")) << data;
        EXPECT_EQ(delGiorno("20260204").CampoDatiGetRef(1372), QStringLiteral("1.20"));
        // The row with document type 01 takes the opening rate 1.10, the others the current 1.20.
        // If both dates gave the same rate, the document type would not have reached the choice.
        EXPECT_EQ(delGiorno("20260206").CampoDatiGetRef(1372), QStringLiteral("1.10"));
        EXPECT_TRUE(delGiorno("20260201").CampoDatiGetRef(1352).isEmpty());
        figure.push_back(testi);
    }
    // Has to hold before the loop, which reads both lists with one index and would run past the
    // end of the shorter one.
    ASSERT_EQ(figure[0].size(), figure[1].size());
    for (int i = 0; i < figure[0].size(); ++i)
        EXPECT_EQ(figure[0].at(i), figure[1].at(i)) << i;
}

} // namespace
