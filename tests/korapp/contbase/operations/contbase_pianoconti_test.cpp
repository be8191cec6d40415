/*
 * Exercises the checks that report findings as messages: the consistency of the accounts table,
 * opening and prior-year amounts against last year's file, and a double entry file against its
 * converted cash version. A StrumentiProva gathers the messages, Scelti picks those with the
 * wanted prefixes, and the tests compare text and order. In each test that uses it, StrumentiProva
 * is created before the documents and so outlives them. The structure analysis is the exception,
 * as it answers through its return value and HasErrori.
 */
#include "base/document/korcartella.h"
#include "base/table/parametridlgcc.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/parametri_controllaconta.h"
#include "korapp/contbase/report/strutturapianocontisemplice.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/contcampo.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

using contbasetest::Riga;
using contbasetest::T;
using contdoppiatest::DocumentoDoppia;
using contdoppiatest::StrumentiProva;

constexpr int CONTI = ContBase::ID_TAB_CONTI;

QString U(const char *testo)
{
    return QString::fromUtf8(testo);
}

// Keeps the messages that begin with one of the prefixes, in the order they were reported. The
// break adds a message once even if two prefixes match it. Anything else is dropped silently, so a
// passing comparison says nothing about messages with other prefixes.
QStringList Scelti(const QStringList &messaggi, std::initializer_list<const char *> prefissi)
{
    QStringList scelti;
    for (const QString &m : messaggi) {
        for (const char *p : prefissi) {
            if (m.startsWith(U(p))) {
                scelti.append(m);
                break;
            }
        }
    }
    return scelti;
}

using Righe = std::vector<std::vector<std::pair<int, const char *>>>;

// Each row is a list of column number and text pairs; columns left out stay without a value. The
// order of attesi counts, because the lists are compared element by element.
struct CasoPiano
{
    const char *nome;
    Righe righe;
    QStringList attesi;
};

class ControllaPianoConti : public ::testing::TestWithParam<CasoPiano>
{};

TEST_P(ControllaPianoConti, findings_of_the_accounts_table)
{
    const CasoPiano &c = GetParam();
    StrumentiProva strumenti;
    DocumentoDoppia doc(T(100, 100));
    // Clears the table so that the rows of the case start at position 0; the row numbers in the
    // expected messages depend on it.
    doc.Tabella(CONTI)->RigheCancella(0, -1);
    for (const auto &campi : c.righe) {
        TipoRiga riga;
        for (const auto &campo : campi)
            riga.CampoDatiSetString(campo.first, U(campo.second));
        doc.Aggiungi(CONTI, riga);
    }
    doc.app->ControllaPianoConti(doc.Tabella(CONTI), Parametri_ControllaConta());
    // "Possible Gr" and "Warning: Group" are filtered together with the other prefixes, so a case
    // also fails when a finding of another listed sort turns up unexpectedly.
    EXPECT_EQ(Scelti(strumenti.Messaggi(),
                     {"Warning: Cost",
                      "Warning: Segment",
                      "Warning: Account without a",
                      "Warning: Group",
                      "Possible Gr"}),
              c.attesi);
}

// The rows around the cost centre carry a Gr in column 1014 and the cost centre does not, which is
// what triggers the warning.
const Righe kCentroTraGr = {
    {{1011, "1000"}, {1012, "Cash"}, {1014, "A"}},
    {{1011, ".10"}, {1012, "Shop"}},
    {{1011, "1010"}, {1012, "Bank"}, {1014, "A"}},
};
// The same rows without any Gr: where the neighbours have none either, its absence is no finding.
const Righe kCentroSenzaGr = {
    {{1011, "1000"}, {1012, "Cash"}},
    {{1011, ".10"}, {1012, "Shop"}},
    {{1011, "1010"}, {1012, "Bank"}},
};
// For a segment it is enough that the row before it has a Gr; no row follows here.
const Righe kSegmentoTraGr = {
    {{1011, "1000"}, {1012, "Cash"}, {1014, "A"}},
    {{1011, ":S1"}, {1012, "Zurich"}},
};
// The first row has both a group and an account but gets only the account's message. G2 lacks a
// description and is reported, G3 has one and is not.
const Righe kSenzaDescrizione = {
    {{1010, "G1"}, {1011, "1000"}},
    {{1010, "G2"}},
    {{1010, "G3"}, {1012, "Total"}},
};
// A [0,3], B [1,5], C [4,6]: A and B, B and C interleave; B's ends count twice.
const Righe kGrIntrecciati = {
    {{1011, "1000"}, {1012, "a"}, {1014, "A"}},
    {{1011, "1100"}, {1012, "b"}, {1014, "B"}},
    {{1011, "2000"}, {1012, "z"}, {1014, "Z"}},
    {{1011, "1010"}, {1012, "a"}, {1014, "A"}},
    {{1011, "1200"}, {1012, "c"}, {1014, "C"}},
    {{1011, "1110"}, {1012, "b"}, {1014, "B"}},
    {{1011, "1210"}, {1012, "c"}, {1014, "C"}},
    {{1010, "A"}, {1012, "A"}, {1014, "T"}},
    {{1010, "B"}, {1012, "B"}, {1014, "T"}},
    {{1010, "C"}, {1012, "C"}, {1014, "T"}},
    {{1010, "Z"}, {1012, "Z"}, {1014, "T"}},
    {{1010, "T"}, {1012, "T"}},
};
// Groups without rows of their own; the first row is a member like any other.
const Righe kSenzaRigheGruppo = {
    {{1011, "1000"}, {1012, "a"}, {1014, "A"}},
    {{1011, "1100"}, {1012, "b"}, {1014, "B"}},
    {{1011, "1010"}, {1012, "a"}, {1014, "A"}},
    {{1011, "1110"}, {1012, "b"}, {1014, "B"}},
};
// The group's own row between its members.
const Righe kGruppoDentro = {
    {{1011, "1000"}, {1012, "a"}, {1014, "A"}},
    {{1010, "A"}, {1012, "A"}, {1014, "T"}},
    {{1011, "1010"}, {1012, "a"}, {1014, "A"}},
    {{1010, "T"}, {1012, "T"}},
};

// Row numbers in the messages start at 1. In the interleaving case the positions 1 and 5, the ends
// of B, are hit twice and come first as rows 6 and 2. The other ends, 6, 4, 3 and 0, are hit once
// and follow as rows 7, 5, 4 and 1. Among equal hits the lower row in the table comes first. With
// a group row inside its members, the two ends of the range are reported, rows 3 and 1, not the
// group row itself.
INSTANTIATE_TEST_SUITE_P(
    Tabelle,
    ControllaPianoConti,
    ::testing::Values(CasoPiano{"cost_centre_between_rows_with_gr",
                                kCentroTraGr,
                                {U("Warning: Cost center without a Gr|.10")}},
                      CasoPiano{"cost_centre_in_a_section_without_gr", kCentroSenzaGr, {}},
                      CasoPiano{"segment_after_a_row_with_gr",
                                kSegmentoTraGr,
                                {U("Warning: Segment without a Gr|:S1")}},
                      CasoPiano{"account_message_only_even_with_a_group",
                                kSenzaDescrizione,
                                {U("Warning: Account without a description|1000"),
                                 U("Warning: Group without a description|G2")}},
                      CasoPiano{"interleaving_ranges_most_hits_first",
                                kGrIntrecciati,
                                {U("Possible Gr error on row 6"),
                                 U("Possible Gr error on row 2"),
                                 U("Possible Gr error on row 7"),
                                 U("Possible Gr error on row 5"),
                                 U("Possible Gr error on row 4"),
                                 U("Possible Gr error on row 1")}},
                      CasoPiano{"groups_without_rows_count_every_end",
                                kSenzaRigheGruppo,
                                {U("Possible Gr error on row 4"),
                                 U("Possible Gr error on row 3"),
                                 U("Possible Gr error on row 2"),
                                 U("Possible Gr error on row 1")}},
                      CasoPiano{
                          "group_row_inside_its_members",
                          kGruppoDentro,
                          {U("Possible Gr error on row 3"), U("Possible Gr error on row 1")}}),
    korvel::NomiCasi(&CasoPiano::nome));

TEST(ControllaPianoContiDifferenza, opening_difference_is_linked_to_the_opening_column)
{
    StrumentiProva strumenti;
    DocumentoDoppia doc(T(100, 100));
    doc.ImpostaDivisaBase(U("CHF"));
    // The difference is set directly, so the check has something to report without any account row
    // having to produce it.
    doc.app->datiBaseConta.differenzaSaldiIniziali = CDecimal(U("10.00"));
    doc.app->ControllaPianoConti(doc.Tabella(CONTI), Parametri_ControllaConta());
    const QStringList messaggi = strumenti.Messaggi();
    ASSERT_EQ(Scelti(messaggi, {"Difference in opening"}),
              QStringList{U("Difference in opening balances (should be nil)|10.00")});
    // The message belongs to no single row, hence -1, but it still carries column 1024.
    const MsgItem msg =
        strumenti.messaggi.GetMessaggio(strumenti.messaggi.GetListaMessaggi().last());
    EXPECT_EQ(msg.riga, -1);
    EXPECT_EQ(msg.colonna, 1024);
}

TEST(StrutturaPianoContiSemplice, circular_chain_is_reported)
{
    RigaList righe;
    // A belongs to B and B belongs to A, so following column 1014 upwards never reaches a group
    // without a parent. The analysis must stop and answer false instead of looping.
    righe.AppendRiga(Riga({{1010, "A"}, {1014, "B"}}), true);
    righe.AppendRiga(Riga({{1010, "B"}, {1014, "A"}}), true);
    StrutturaPianoContiSemplice struttura(1010, 1014, 1011);
    EXPECT_FALSE(struttura.AnalizzaPianoConti(righe));
    EXPECT_TRUE(struttura.HasErrori());

    RigaList buone;
    buone.AppendRiga(Riga({{1011, "1000"}, {1014, "A"}}), true);
    buone.AppendRiga(Riga({{1010, "A"}}), true);
    // A fresh object, so the errors recorded for the circular rows cannot influence this result.
    // Here the chain ends: 1000 belongs to A, and A has no parent.
    StrutturaPianoContiSemplice semplice(1010, 1014, 1011);
    EXPECT_TRUE(semplice.AnalizzaPianoConti(buone));
}

// Carry-forward entries as the new-year command stores them.
class RiportoProva : public ParametriDlgCC
{
public:
    // Runs the base class first, then writes three pairs ten numbers apart: entry 0 goes to base +
    // 1100 and base + 1101, entry 2 to base + 1120 and base + 1121. The loop bound must match the
    // size of the two arrays.
    void ScriviInContCampo(ContCampo &campi, int base) const override
    {
        ParametriDlgCC::ScriviInContCampo(campi, base);
        for (int k = 0; k < 3; ++k) {
            campi.SetValore(base + 1100 + 10 * k, conti[k]);
            campi.SetValore(base + 1101 + 10 * k, importi[k]);
        }
    }
    // The index fixes the order of the stored entries, which matters when the same account appears
    // twice.
    QString conti[3];
    QString importi[3];
};

// This year's file against last year's.
class ConfrontoAnni : public ::testing::Test
{
protected:
    // Both files get the same base currency and start without account rows, so positions in the
    // two tables are those in which Conto adds them.
    ConfrontoAnni()
    {
        corrente.ImpostaDivisaBase(U("CHF"));
        precedente.ImpostaDivisaBase(U("CHF"));
        corrente.Tabella(CONTI)->RigheCancella(0, -1);
        precedente.Tabella(CONTI)->RigheCancella(0, -1);
    }

    // Appends an account whose id also serves as its description, so no warning arises from a
    // missing one. A null amount leaves the column without a value, which is not the same as
    // writing a zero.
    void
    Conto(DocumentoDoppia &doc, const char *id, const char *classe, int campo, const char *importo)
    {
        TipoRiga riga = Riga({{1011, id}, {1012, id}, {1013, classe}});
        if (importo != nullptr)
            riga.CampoDatiSetString(campo, U(importo));
        doc.Aggiungi(CONTI, riga);
    }

    QStringList Avvisi(const char *prefisso) const
    {
        return Scelti(strumenti.Messaggi(), {prefisso});
    }

    StrumentiProva strumenti;
    DocumentoDoppia corrente{T(100, 100)};
    DocumentoDoppia precedente{T(100, 100)};
};

TEST_F(ConfrontoAnni, openings_against_previous_balances)
{
    // The settings table must be in place before the carry-forward entries are written;
    // ScriviInDocumento is asserted, because the expectations for 1002 and 1003 depend on them.
    corrente.cartella->SetTabellaImpostazioni(
        contbasetest::AggiungiTabella(corrente.cartella.get(), KorCartella::IdTabellaSyskey));
    RiportoProva riporto;
    // Account 1003 is entered twice, at index 0 with 5.00 and at index 2 with 10.00. The expected
    // opening is 100.00 + 10.00 = 110.00; using the first entry, or the sum of both, would raise a
    // warning.
    riporto.conti[0] = U("1003");
    riporto.importi[0] = U("5.00");
    riporto.conti[2] = U("1003");
    riporto.importi[2] = U("10.00"); // the later entry wins
    riporto.conti[1] = U("1002");
    riporto.importi[1] = U("10.00");
    ASSERT_TRUE(riporto.ScriviInDocumento(corrente.cartella.get(), U("CONTA"), U("RIPRENDISALDI")));

    struct Caso
    {
        const char *conto;
        const char *classe;
        const char *apertura;
        const char *saldoPrecedente;
    };
    // A null amount means a row without that value, not a missing row: the loop adds every account
    // to both files, so 1006 also exists in the previous one, without a balance.
    const Caso casi[] = {
        {"1000", "1", nullptr, "100.00"},   // not carried: no warning
        {"1001", "2", "90.00", "100.00"},   // warning
        {"1002", "1", nullptr, "100.00"},   // carry-forward entry expected 110.00: warning
        {"1003", "1", "110.00", "100.00"},  // carry-forward entry met: none
        {"1005", "1", "100.000", "100.00"}, // equal once rounded: none
        {"3000", "3", "7.00", "100.00"},    // profit and loss: not compared
        {"1006", "1", "4.00", nullptr},     // only here, with an opening: warning
    };
    for (const Caso &c : casi) {
        Conto(corrente, c.conto, c.classe, 1024, c.apertura);
        Conto(precedente, c.conto, c.classe, 1025, c.saldoPrecedente);
    }
    Conto(precedente, "1004", "1", 1025, "5.00"); // only in the previous file

    // The result 0 means that the comparison was carried out, not that the files agree: four
    // warnings are reported. A missing previous file gives -1 instead.
    EXPECT_EQ(corrente.app->ConfrontaAperture(precedente.app), 0);
    const QString testo = U("Warning: Difference between 'Balance' column of your previous year "
                            "file and 'Opening' column of your current file|");
    // Warnings follow the rows of the current file; accounts found only in the previous file come
    // after them, which puts 1004 at the end.
    EXPECT_EQ(
        Avvisi("Warning: Difference"),
        (QStringList{testo + U("1001"), testo + U("1002"), testo + U("1006"), testo + U("1004")}));
    const QList<qulonglong> ids = strumenti.messaggi.GetListaMessaggi();
    const MsgItem soloPrecedente = strumenti.messaggi.GetMessaggio(ids.last());
    // Account 1004 has no row in the current file that the message could point to.
    EXPECT_EQ(soloPrecedente.riga, -1);
    EXPECT_EQ(soloPrecedente.tipo, 3);
    const MsgItem primo = strumenti.messaggi.GetMessaggio(ids.first());
    // Unlike the row numbers written in message texts, this one counts from 0: account 1000 is row
    // 0 and 1001, the first to differ, is row 1.
    EXPECT_EQ(primo.riga, 1);
    EXPECT_EQ(primo.colonna, 1024);

    EXPECT_EQ(corrente.app->ConfrontaAperture(nullptr), -1);
}

TEST_F(ConfrontoAnni, prior_column_against_previous_balances)
{
    Conto(corrente, "1000", "1", 1037, "100.00");
    Conto(precedente, "1000", "1", 1025, "100.00");
    // Classes 3 and 4 are compared here, unlike in the check of the openings, where 3000 was
    // passed over.
    Conto(corrente, "3000", "3", 1037, "50.00");
    Conto(precedente, "3000", "3", 1025, "55.00");
    // No value in column 1037 against 1.00 counts as a difference, so an empty prior amount is not
    // skipped.
    Conto(corrente, "4000", "4", 1037, nullptr);
    Conto(precedente, "4000", "4", 1025, "1.00");
    EXPECT_EQ(corrente.app->ConfrontaAnnoPrecedente(precedente.app), 0);
    const QString testo = U("Warning: Difference between 'Balance' column of your previous year "
                            "file and 'Previous Year' column of your current file|");
    EXPECT_EQ(Avvisi("Warning: Difference"), (QStringList{testo + U("3000"), testo + U("4000")}));
}

TEST(ConfrontaConversione, category_balance_compares_with_the_opposite_sign)
{
    StrumentiProva strumenti;
    DocumentoDoppia doppia(T(100, 100));
    doppia.ImpostaDivisaBase(U("CHF"));
    // The expense stands at 250.00 here and at -250.00 in the category table, and the two must
    // count as equal. Account 1000 is in the accounts table on both sides and is compared with the
    // same sign, -250.00.
    doppia.Aggiungi(
        CONTI,
        Riga({{1011, "3000"}, {1012, "Expense"}, {1013, "3"}, {1025, "250.00"}, {1026, "250.00"}}));
    doppia.Aggiungi(CONTI, Riga({{1011, "1000"}, {1012, "Cash"}, {1013, "1"}, {1025, "-250.00"}}));
    contcassatest::DocCassa cassa(T(110, 100));
    cassa.Tab(ContBase::ID_TAB_CATEGORIE)
        ->GetRigaList(RigaList::IdListaBase)
        .AppendRiga(Riga({{1011, "3000"}, {1012, "Expense"}, {1025, "-250.00"}}), true);
    cassa.Tab(CONTI)
        ->GetRigaList(RigaList::IdListaBase)
        .AppendRiga(Riga({{1011, "1000"}, {1012, "Cash"}, {1025, "-250.00"}}), true);

    EXPECT_TRUE(ConfrontaConversione(doppia.app, cassa.app, false));
    EXPECT_TRUE(Scelti(strumenti.Messaggi(), {"Conversion"}).isEmpty());
    // With debit and credit the swapped debit must be the category's credit.
    EXPECT_FALSE(ConfrontaConversione(doppia.app, cassa.app, true));
    // The debit of 250.00 in column 1026 finds no credit in the category row, so only 3000 is
    // reported. The list holds the messages of both calls, which is why it was checked to be empty
    // after the first.
    EXPECT_EQ(Scelti(strumenti.Messaggi(), {"Conversion"}),
              QStringList{U("Conversion: the account balance is different|3000")});
    EXPECT_FALSE(ConfrontaConversione(nullptr, cassa.app, false));
}

} // namespace
