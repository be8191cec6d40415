/*
 * Checks how ContDoppia responds when rows and cells are edited: which table sets which
 * recalculation flag, what is written back into the row, which options the cell editor gets and
 * which keys it suggests. Each test builds its own Documento, adds rows by column number, calls
 * one or more hooks of the application and reads back the row, the flags or the suggestion model.
 * The row hooks run as a pair, ControllaModificaRiga for the check and RicalcolaRiga for the new
 * values. File numbers of group 100 decide which tables exist, so the same call is tried with and
 * without a rate or VAT table.
 */
#include "base/document/korcartella.h"
#include "base/table/korpairmodel.h"
#include "base/model/smartlistmodel.h"
#include "base/table/formatotesto.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/contbase/doppiatext.h"
#include "system/carrotonda.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

namespace {

using contbasetest::Riga;
using contbasetest::T;
using contdoppiatest::DocumentoDoppia;
using contdoppiatest::StrumentiProva;
using S = StoricoCambi;

QString U(const char *testo)
{
    return QString::fromUtf8(testo);
}

constexpr int CONTI = ContBase::ID_TAB_CONTI;

// Without a column the position stands for the whole row, and that changes the result: a whole-row
// recalculation clears protected fields, while one with a column keeps them.
PosizioneCella
Posizione(int idTabella, int riga, int campo = PosizioneCella::CAMPO_RIGA, int op = 0)
{
    return PosizioneCella(idTabella, PosizioneCella::LISTA_PRINCIPALE, riga, campo, op);
}

// A document of the type with 2 decimals in EUR and the message list and
// progress tool of the program.
struct Documento : DocumentoDoppia
{
    explicit Documento(int numero = 100, bool items = false)
        : DocumentoDoppia(T(100, numero), false, items)
    {
        // The folder and the application data each hold a rounding. Both get the same one, so
        // amounts such as "100.00" come out alike whichever is used.
        cartella->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
        app->datiBaseConta.divisaBase = U("EUR");
        app->datiBaseConta.arrotondaDivisaBase = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    }
    // Asks for suggestions as if the text had been typed with the cursor at the given position.
    // The model is new for each call, so no keys remain from an earlier request; only the keys are
    // returned, not the texts shown beside them.
    QStringList Chiavi(const FormatoTesto &richiesta, const char *testo, int cursore, int modo = 1)
    {
        SmartListModel modello;
        app->AggiornaRigaModificata(richiesta, U(testo), cursore, modo, &modello);
        return modello.korGetKeys();
    }

    // As a member of the derived struct it is built after the base document and destroyed before
    // it.
    StrumentiProva strumenti;
};

struct CasoSmistamento
{
    const char *nome;
    int numero; // file number of group 100
    bool items;
    int idTabella;
    // Matters for VAT codes: an ordinary edit (0) raises codiciIvaModificati, while a full
    // recalculation leaves it false.
    int operazione;
    bool gruppi;   // gruppiDaRicalcolare after the row recalculation
    bool verifica; // codiciIvaModificati after it
};

class ContDoppiaSmistamento : public ::testing::TestWithParam<CasoSmistamento>
{};

// Both hooks must return true even for a table that the document lacks or an id that is unknown;
// such calls simply leave the two flags false.
TEST_P(ContDoppiaSmistamento, row_hooks_dispatch_by_table_and_never_refuse)
{
    const CasoSmistamento &c = GetParam();
    Documento doc(c.numero, c.items);
    int riga = 0;
    // A missing table gets no row, and the hooks are then called with row 0 of a table that is not
    // there.
    if (doc.Tabella(c.idTabella) != nullptr)
        riga = doc.Aggiungi(c.idTabella, Riga({{1011, "X1"}, {1012, "row"}}));
    auto &dati = doc.app->datiBaseConta;
    // Reset after the row is added, so the values compared at the end come from the two hooks.
    dati.gruppiDaRicalcolare = false;
    dati.codiciIvaModificati = false;

    EXPECT_TRUE(doc.app->ControllaModificaRiga(Posizione(c.idTabella, riga, -1, c.operazione)));
    EXPECT_TRUE(doc.app->RicalcolaRiga(Posizione(c.idTabella, riga, -1, c.operazione)));

    EXPECT_EQ(dati.gruppiDaRicalcolare, c.gruppi);
    EXPECT_EQ(dati.codiciIvaModificati, c.verifica);
}

// Table 105 appears twice: file type 100 does not have it and no flag is set, while type 120 has
// it and the groups flag is raised. Accounts and items raise the groups flag too, but the card
// copies in table 120 do not.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContDoppiaSmistamento,
    ::testing::Values(CasoSmistamento{"accounts", 100, false, 100, 0, true, false},
                      CasoSmistamento{"account_card_copies", 100, false, 120, 0, false, false},
                      CasoSmistamento{"table_not_in_document", 100, false, 105, 0, false, false},
                      CasoSmistamento{"unknown_table", 100, false, 999, 0, false, false},
                      CasoSmistamento{"exchange_rates", 120, false, 105, 0, true, false},
                      CasoSmistamento{"items", 100, true, 107, 0, true, false},
                      CasoSmistamento{"vat_code_edited", 110, false, 110, 0, false, true},
                      CasoSmistamento{"vat_code_in_full_recalculation",
                                      110,
                                      false,
                                      110,
                                      ContBase::OP_RICALCOLO_COMPLETO,
                                      false,
                                      false}),
    korvel::NomiCasi(&CasoSmistamento::nome));

// The check before the edit must not calculate: column 1025 is still empty after it. The
// recalculation then brings the 100.00 from column 1024 into 1025.
TEST(ContDoppiaRighe, account_row_recalculated_only_after_the_edit)
{
    Documento doc;
    const int riga = doc.Aggiungi(CONTI, Riga({{1011, "1000"}, {1013, "1"}, {1024, "100.00"}}));
    EXPECT_TRUE(doc.app->ControllaModificaRiga(Posizione(CONTI, riga, 1024)));
    EXPECT_EQ(doc.Campo(CONTI, riga, 1025), QString());
    // Brings the key indexes up to date first; otherwise the checks below could not tell whether
    // the recalculation had made them stale.
    doc.Tabella(CONTI)->AggiornaIndiciChiave(true);
    EXPECT_TRUE(doc.app->RicalcolaRiga(Posizione(CONTI, riga, 1024)));
    EXPECT_EQ(doc.Campo(CONTI, riga, 1025), U("100.00"));
    // Writing the balances keeps the account index: no rebuild per row.
    EXPECT_FALSE(doc.Tabella(CONTI)->IsChiave1DaAggiornare());
    EXPECT_FALSE(doc.Tabella(CONTI)->IsChiave2DaAggiornare());
    EXPECT_TRUE(doc.Tabella(CONTI)->IsModificato());
}

// Two rows share the code V1. Recalculating the second marks it with 2 and reports a message,
// while checking the first leaves its marker at 0.
TEST(ContDoppiaRighe, duplicate_vat_code_row_gets_the_error_marker)
{
    Documento doc(110);
    const int prima = doc.Aggiungi(ContBase::ID_TAB_CODICIIVA, Riga({{1011, "V1"}}));
    const int seconda = doc.Aggiungi(ContBase::ID_TAB_CODICIIVA, Riga({{1011, "V1"}}));
    doc.app->RicalcolaRiga(Posizione(ContBase::ID_TAB_CODICIIVA, seconda));
    EXPECT_EQ(doc.Tabella(ContBase::ID_TAB_CODICIIVA)->GetMarcatoreRiga(seconda), 2);
    EXPECT_FALSE(doc.strumenti.Messaggi().isEmpty());
    doc.app->ControllaModificaRiga(Posizione(ContBase::ID_TAB_CODICIIVA, prima));
    EXPECT_EQ(doc.Tabella(ContBase::ID_TAB_CODICIIVA)->GetMarcatoreRiga(prima), 0);
}

// The same row is recalculated twice. With column 1012 as the changed one, the protected amount
// 10.00 stays; for the whole row it is emptied, and the unprotected text in 1012 survives both.
TEST(ContDoppiaRighe, transaction_like_user_table_loses_protected_fields_on_whole_row)
{
    Documento doc;
    auto *tabella = contbasetest::AggiungiTabella(doc.cartella.get(), 1001, {1012});
    TipoColonna protetta(U("Amount"), 1352, TipoDefCampo(TipoDefCampo::IMPORTO));
    // Set before the column is added, so the table receives it already protected.
    protetta.SetDiSistemaProtetto(true);
    tabella->AggiungiCampo(protetta);
    const int riga = doc.Aggiungi(1001, Riga({{1012, "text"}, {1352, "10.00"}}));

    doc.app->RicalcolaRiga(Posizione(1001, riga, 1012));
    EXPECT_EQ(doc.Campo(1001, riga, 1352), U("10.00"));
    doc.app->RicalcolaRiga(Posizione(1001, riga));
    EXPECT_EQ(doc.Campo(1001, riga, 1352), QString());
    EXPECT_EQ(doc.Campo(1001, riga, 1012), U("text"));
}

struct CasoFormato
{
    const char *nome;
    int numero;
    int idTabella;
    int campo;
    bool conParti;
    bool completamento;
    bool chiaveIntera;
};

class ContDoppiaFormato : public ::testing::TestWithParam<CasoFormato>
{};

TEST_P(ContDoppiaFormato, cell_editor_flags_of_transaction_like_tables)
{
    const CasoFormato &c = GetParam();
    Documento doc(c.numero);
    FormatoTesto formato(c.idTabella, 0, c.campo);
    // The same object supplies the position and receives the editor settings.
    doc.app->CompletaFormatoTesto(formato.Posizione(), formato);
    EXPECT_EQ(formato.conParti, c.conParti);
    EXPECT_EQ(formato.completamento, c.completamento);
    EXPECT_EQ(formato.chiaveIntera, c.chiaveIntera);
    // Holds for all cases, including those where the three flags stay false.
    EXPECT_FALSE(formato.separatore.isNull());
}

// Both the table and the document type count. Rate column 1372 offers completion in type 120 but
// not in 100, which has no rate table, and column 1350 gets no flags when it is asked for in table
// 100.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContDoppiaFormato,
    ::testing::Values(CasoFormato{"debit_account", 100, 103, 1350, true, true, true},
                      CasoFormato{"card_credit_account", 100, 120, 1351, true, true, true},
                      CasoFormato{"currency", 120, 103, 1370, false, true, true},
                      CasoFormato{"rate_with_rate_table", 120, 103, 1372, false, true, false},
                      CasoFormato{"rate_without_rate_table", 100, 103, 1372, false, false, false},
                      CasoFormato{
                          "account_column_of_accounts", 100, 100, 1350, false, false, false}),
    korvel::NomiCasi(&CasoFormato::nome));

// Key "0;0" leads the list even when "XYZ" matches no account. Account 1020, with "1" in column
// 1021, and the cost centre .C1 are not offered. In "1000;10" the cursor stands in the second
// part, so only "10" is matched and the keys come back with the separator in front, as ";1000" and
// ";1010".
TEST(ContDoppiaRighe, exclusion_from_revaluation_always_comes_first)
{
    Documento doc;
    doc.Aggiungi(CONTI, Riga({{1011, "1000"}, {1012, "Cash"}}));
    doc.Aggiungi(CONTI, Riga({{1011, "1010"}, {1012, "Bank"}}));
    doc.Aggiungi(CONTI, Riga({{1011, "1020"}, {1012, "Old"}, {1021, "1"}}));
    doc.Aggiungi(CONTI, Riga({{1011, ".C1"}, {1012, "Cost centre"}}));
    const FormatoTesto richiesta(CONTI, 0, 1062);

    EXPECT_EQ(doc.Chiavi(richiesta, "", 0), (QStringList{U("0;0"), U("1000"), U("1010")}));
    EXPECT_EQ(doc.Chiavi(richiesta, "XYZ", 3), QStringList{U("0;0")});
    EXPECT_EQ(doc.Chiavi(richiesta, "1000;10", 7), (QStringList{U("0;0"), U(";1000"), U(";1010")}));

    // Uses its own model because Chiavi returns keys only, and here the text shown for the first
    // entry is compared.
    SmartListModel modello;
    doc.app->AggiornaRigaModificata(richiesta, QString(), 0, 1, &modello);
    EXPECT_EQ(modello.korGetValue(0),
              DoppiaText(DoppiaText::TXT_EXCLUDE_FROMREEVALUATION)
                  .GetText(doc.cartella->GetLangModule()));
}

// GBP stands in two rate rows but is suggested once, and EUR comes from the basic currency
// although no row names it.
TEST(ContDoppiaRighe, suggestions_from_totals_rates_and_accounts)
{
    Documento doc(120);
    doc.Aggiungi(ContBase::ID_TAB_CAMBI,
                 Riga({{S::CD_CAMBI_ID_SIGLA_DIVISA, "GBP"}, {S::CD_CAMBI_CAMBIO, "1.2"}}));
    doc.Aggiungi(ContBase::ID_TAB_CAMBI,
                 Riga({{S::CD_CAMBI_ID_SIGLA_DIVISA, "GBP"}, {S::CD_CAMBI_DATA, "20260101"}}));
    doc.Aggiungi(ContBase::ID_TAB_CAMBI, Riga({{S::CD_CAMBI_ID_SIGLA_DIVISA, "USD"}}));
    doc.Aggiungi(CONTI, Riga({{1011, "1000"}, {1012, "Cash"}}));
    doc.Aggiungi(CONTI, Riga({{1011, "2000"}, {1012, "Bank"}}));
    doc.Aggiungi(CONTI, Riga({{1011, ":A"}, {1012, "Segment A"}}));

    const QStringList classi = doc.Chiavi(FormatoTesto(CONTI, 0, 1013), "", 0);
    EXPECT_TRUE(classi.contains(U("1")));
    EXPECT_TRUE(classi.contains(U("9")));
    // Class keys that begin with 0 must not be offered, whatever else the list holds.
    for (const QString &classe : classi)
        EXPECT_FALSE(classe.startsWith(QLatin1Char('0'))) << classe.toStdString();

    // The basic currency joins the currencies of the rates table.
    EXPECT_EQ(doc.Chiavi(FormatoTesto(CONTI, 0, 1050), "", 0),
              (QStringList{U("EUR"), U("GBP"), U("USD")}));
    EXPECT_EQ(doc.Chiavi(FormatoTesto(103, 0, 1370), "", 0),
              (QStringList{U("EUR"), U("GBP"), U("USD")}));
    // "1" finds 1000 and not 2000. After a colon the search moves to segments: "1000:" gives ":A",
    // and "-1000:a" gives it too, so neither the minus sign nor lower case gets in the way.
    // Segment B does not exist, hence an empty list.
    EXPECT_EQ(doc.Chiavi(FormatoTesto(103, 0, 1350), "1", 1), QStringList{U("1000")});
    EXPECT_EQ(doc.Chiavi(FormatoTesto(103, 0, 1351), "1000:", 5), QStringList{U(":A")});
    EXPECT_EQ(doc.Chiavi(FormatoTesto(103, 0, 1351), "-1000:a", 7), QStringList{U(":A")});
    EXPECT_TRUE(doc.Chiavi(FormatoTesto(103, 0, 1351), "1000:B", 6).isEmpty());

    // Without a rate table the currency list is empty; the basic currency EUR is set here too but
    // is not offered on its own.
    Documento semplice;
    EXPECT_TRUE(semplice.Chiavi(FormatoTesto(CONTI, 0, 1050), "", 0).isEmpty());
    // No VAT table, no VAT codes; a disabled code is never offered.
    EXPECT_TRUE(semplice.Chiavi(FormatoTesto(CONTI, 0, 1042), "", 0).isEmpty());
}

// Both "1" and "2" in column 1027 take a code out of the list. Typing "V", which all three codes
// begin with, does not bring the disabled ones back.
TEST(ContDoppiaRighe, account_vat_code_suggestions_skip_disabled_codes)
{
    Documento doc(110);
    doc.Aggiungi(ContBase::ID_TAB_CODICIIVA, Riga({{1011, "V8"}, {1012, "Sales 8%"}}));
    doc.Aggiungi(ContBase::ID_TAB_CODICIIVA, Riga({{1011, "V7"}, {1012, "Old"}, {1027, "1"}}));
    doc.Aggiungi(ContBase::ID_TAB_CODICIIVA, Riga({{1011, "V9"}, {1012, "Hidden"}, {1027, "2"}}));
    EXPECT_EQ(doc.Chiavi(FormatoTesto(CONTI, 0, 1042), "", 0), QStringList{U("V8")});
    EXPECT_EQ(doc.Chiavi(FormatoTesto(CONTI, 0, 1042), "V", 1), QStringList{U("V8")});
}

struct CasoNotifica
{
    const char *nome;
    int numero;
    int idTabella;
};

class ContDoppiaNotifica : public ::testing::TestWithParam<CasoNotifica>
{};

// The record belongs to no table and is passed for the hook to change. A copy taken beforehand
// shows that none of its fields was added, altered or removed.
TEST_P(ContDoppiaNotifica, new_row_left_alone)
{
    const CasoNotifica &c = GetParam();
    Documento doc(c.numero);
    TipoRiga riga = Riga({{1350, "1000"}, {1351, "2000"}, {1352, "10.00"}});
    const TipoRiga prima = riga;
    doc.app->NotificaModifica(c.idTabella, riga);
    EXPECT_EQ(riga.GetCampiDati(), prima.GetCampiDati());
}

// Type 130 is tried with tables 100 and 106, where the hook has nothing to fill in; table 103 is
// tried in type 100, which has neither VAT nor currencies.
INSTANTIATE_TEST_SUITE_P(Casi,
                         ContDoppiaNotifica,
                         ::testing::Values(CasoNotifica{"other_table", 130, 100},
                                           CasoNotifica{"budget_table", 130, 106},
                                           CasoNotifica{"no_vat_no_currencies", 100, 103}),
                         korvel::NomiCasi(&CasoNotifica::nome));

} // namespace
