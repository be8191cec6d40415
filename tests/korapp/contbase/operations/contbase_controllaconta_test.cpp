/*
 * Runs the accounting check on small documents and compares its messages, step count and return
 * values with fixed expectations. Runs of the whole check start from a parameter set whose
 * optional parts are off, switch on the part under test, and then pick out the collected messages
 * by their opening words. Extra rows have to be appended before the run, since the check works on
 * the document as it stands at that moment. The extension tests also replace two process-wide
 * hooks, the script runner and the settings object, and give them up again when the fixture is
 * destroyed.
 */
#include "base/document/korcartella.h"
#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/parametri_controllaconta.h"
#include "korapp/doppiaba/contdoppia.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/korapp/doppiaba/docduedivise.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace {

using contbasetest::Riga;
using contdoppiatest::StrumentiProva;

constexpr int MOVIMENTI = ContBase::ID_TAB_MOVIMENTI;

QString U(const char *testo)
{
    return QString::fromUtf8(testo);
}

// Only the selected groups, each with its own checks off unless a test sets them.
Parametri_ControllaConta Opzioni(bool movimenti, bool conti)
{
    // Switches not named here, such as checkAddOns, keep the defaults of the parameter type. A
    // group that is on with its own checks off still counts in the progress steps, which is what
    // the step test relies on.
    Parametri_ControllaConta p;
    p.checkProprietaFile = false;
    p.checkTansactions = movimenti;
    p.checkTansactions_DifferenzaRegistrazioni = false;
    p.checkTransactions_CheckBalance = false;
    p.checkAccounts = conti;
    p.checkAccounts_PianoContabile = false;
    p.checkAccounts_DiffSaldiAperturaChiusura = false;
    return p;
}

// The recalculation fixture (4000 ends at -600.00, 1010 at 1400.00 GBP).
class ControllaContaDueDivise : public ::testing::Test
{
protected:
    // app is read from cartella, so cartella must stay declared before it: members are initialised
    // in the order of their declarations, not in the order of this list.
    ControllaContaDueDivise()
        : cartella(contdoppiatest::CreaDocDueDivise())
        , app(qobject_cast<ContDoppia *>(cartella->GetApplicazione()))
    {}

    // Returns the index of the appended row, which is the new row count less one: with 10 rows
    // before the call the new row has index 10. Tests compare this index with the row numbers that
    // the checks return.
    int AggiungiMovimento(const TipoRiga &riga)
    {
        KDTabDati *tabella = cartella->GetDataUnit(MOVIMENTI);
        tabella->GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
        return tabella->GetNumeroRighe() - 1;
    }

    // Messages whose text begins with the prefix.
    QStringList Messaggi(const QString &prefisso) const
    {
        // The match is case-sensitive and keeps the order in which the messages were collected, so
        // callers can compare the whole list or index into it.
        QStringList scelti;
        for (const QString &m : strumenti.Messaggi()) {
            if (m.startsWith(prefisso))
                scelti.append(m);
        }
        return scelti;
    }

    // Declared first, so it is constructed before the document and destroyed after it. Whatever is
    // reported while the document is created or torn down still happens during the collector's
    // lifetime.
    StrumentiProva strumenti;
    std::unique_ptr<KorCartella> cartella;
    // Borrowed from cartella: it is not deleted here and must not be used once the document is
    // gone.
    ContDoppia *app = nullptr;
};

struct CasoPassi
{
    const char *nome;
    bool movimenti;
    bool conti;
    // Expected twice: as the maximum computed beforehand and as the step counter after the run.
    int massimo;
};

class ControllaContaPassi : public ControllaContaDueDivise,
                            public ::testing::WithParamInterface<CasoPassi>
{};

TEST_P(ControllaContaPassi, progress_reaches_its_maximum_exactly_at_the_end)
{
    // The maximum is derived from the parameters alone, while passiControllaConta is read after a
    // real run. A step added to the check but not to the computed maximum, or the other way round,
    // makes one of the two comparisons fail. The wait display must also be closed by the time the
    // check returns.
    const CasoPassi &c = GetParam();
    const Parametri_ControllaConta p = Opzioni(c.movimenti, c.conti);
    EXPECT_EQ(ContBase::PassiControllaConta(p), c.massimo);
    EXPECT_EQ(app->ControllaConta(p), 0);
    EXPECT_EQ(app->passiControllaConta, c.massimo);
    EXPECT_FALSE(strumenti.attesa.IsActive());
}

// The values add up by group: 3 steps without any group, 3 more for the accounts (6) and 4 more
// for the transactions (7), so both groups together give 3 + 3 + 4 = 10.
INSTANTIATE_TEST_SUITE_P(Gruppi,
                         ControllaContaPassi,
                         ::testing::Values(CasoPassi{"both", true, true, 10},
                                           CasoPassi{"neither", false, false, 3},
                                           CasoPassi{"accounts_only", false, true, 6},
                                           CasoPassi{"transactions_only", true, false, 7}),
                         korvel::NomiCasi(&CasoPassi::nome));

// One row to be checked: descrizione carries the command, while dare, avere and cc1 go to columns
// 1350, 1351 and 1020.
struct CasoSaldo
{
    const char *nome;
    const char *descrizione;
    const char *dare;
    const char *avere;
    const char *cc1;
    // Expected: empty, "params" or a part of the difference message.
    const char *atteso;
};

class ControllaContaSaldi : public ControllaContaDueDivise,
                            public ::testing::WithParamInterface<CasoSaldo>
{};

// Builds one transaction row from the case, runs the check with only the balance part on, and
// looks at the messages starting with "Balance Check". As each document gets a single row of this
// kind, one message at most is expected.
TEST_P(ControllaContaSaldi, balance_check_row)
{
    const CasoSaldo &c = GetParam();
    TipoRiga riga = Riga({{1010, "20261231"}, {1012, c.descrizione}});
    // Only a non-empty text is written, so that a column the case does not use stays unset instead
    // of holding an empty value.
    if (*c.dare)
        riga.CampoDatiSetString(1350, U(c.dare));
    if (*c.avere)
        riga.CampoDatiSetString(1351, U(c.avere));
    if (*c.cc1)
        riga.CampoDatiSetString(1020, U(c.cc1));
    AggiungiMovimento(riga);

    Parametri_ControllaConta p = Opzioni(true, false);
    p.checkTransactions_CheckBalance = true;
    app->ControllaConta(p);

    const QStringList trovati = Messaggi(QStringLiteral("Balance Check"));
    const QString atteso = U(c.atteso);
    // Three outcomes are told apart: no message at all, the complaint about the parameters, or a
    // difference message containing the given fragment. The size is asserted before first() is
    // called, because first() must not be used on an empty list.
    if (atteso.isEmpty()) {
        EXPECT_TRUE(trovati.isEmpty()) << trovati.join(QLatin1Char('\n')).toStdString();
    } else if (atteso == QLatin1String("params")) {
        ASSERT_EQ(trovati.size(), 1);
        EXPECT_TRUE(trovati.first().startsWith(U("Balance Check: parameters are not correct")))
            << trovati.first().toStdString();
    } else {
        ASSERT_EQ(trovati.size(), 1);
        EXPECT_TRUE(trovati.first().contains(atteso)) << trovati.first().toStdString();
    }
}

// Account 4000 ends at -600.00, so "-600.00" passes and "600.00" is reported with both amounts.
// The amount is compared with its sign, and the account may stand in either column: the "eur" case
// finds the same -600.00 through the credit side. "1400 GBP" has no decimals and is read as 14.00,
// hence the difference. Basic currency amounts print no currency code, which leaves the two blanks
// in the expected text. That last fragment for GBP stops after the first digit of the balance, so
// it does not depend on how thousands are written.
INSTANTIATE_TEST_SUITE_P(
    Righe,
    ControllaContaSaldi,
    ::testing::Values(
        CasoSaldo{"signed_balance_matches", "#checkbalance -600.00", "4000", "", "", ""},
        CasoSaldo{"opposite_sign_is_reported_with_both_signs",
                  "#checkbalance 600.00",
                  "4000",
                  "",
                  "",
                  "amount check  600.00 different from balance  -600.00"},
        CasoSaldo{"mixed_case_keyword_and_basic_currency",
                  "#CheckBalance -600.00 eur",
                  "",
                  "4000",
                  "",
                  ""},
        CasoSaldo{"currency_of_the_account", "#checkBALANCE 1400.00 GBP", "1010", "", "", ""},
        CasoSaldo{"currency_amount_without_decimals_differs",
                  "#checkbalance 1400 GBP",
                  "1010",
                  "",
                  "",
                  "amount check GBP 14.00 different from balance GBP 1"},
        CasoSaldo{"other_currency_than_the_account",
                  "#checkbalance 1400.00 CHF",
                  "1010",
                  "",
                  "",
                  "params"},
        CasoSaldo{"keyword_alone", "#checkbalance", "4000", "", "", "params"},
        CasoSaldo{"three_parts_after_the_keyword", "#checkbalance 1 2 3", "4000", "", "", "params"},
        CasoSaldo{
            "debit_and_credit_account", "#checkbalance -600.00", "4000", "1000", "", "params"},
        CasoSaldo{"no_account", "#checkbalance -600.00", "", "", "", "params"},
        CasoSaldo{"unused_cost_centre_has_no_balance", "#checkbalance 0.00", "", "", "P1", ""},
        CasoSaldo{"other_description_is_no_check", "checkbalance 5.00", "4000", "", "", ""}),
    korvel::NomiCasi(&CasoSaldo::nome));

TEST_F(ControllaContaDueDivise, balanced_file_has_no_difference_messages)
{
    Parametri_ControllaConta p = Opzioni(true, false);
    p.checkTansactions_DifferenzaRegistrazioni = true;
    app->ControllaConta(p);
    EXPECT_TRUE(Messaggi(U("Difference starts")).isEmpty());
    EXPECT_TRUE(Messaggi(U("Possible difference")).isEmpty());
    // Called directly, the check returns the index of a row with a difference, and -1 stands for
    // none.
    EXPECT_EQ(app->ControllaDifferenzeRegistrazioni(p), -1);
}

TEST_F(ControllaContaDueDivise, debit_only_last_transaction_gives_both_difference_messages)
{
    // The row has a debit account and 50.00 but no credit account, so the file is out of balance
    // by exactly that amount from this row on.
    const int riga = AggiungiMovimento(
        Riga({{1010, "20261231"}, {1350, "1000"}, {1370, "EUR"}, {1371, "50.00"}}));
    Parametri_ControllaConta p = Opzioni(true, false);
    p.checkTansactions_DifferenzaRegistrazioni = true;
    app->ControllaConta(p);
    EXPECT_EQ(Messaggi(U("Difference starts")), QStringList{U("Difference starts at row")});
    // arg() replaces both occurrences of %1, so the range starts and ends at the same row: the
    // difference opens on the last row and nothing after it closes it.
    EXPECT_EQ(Messaggi(U("Possible difference")),
              QStringList{U("Possible difference (from row: %1 - to row: %1)|50.00").arg(riga)});
    // Besides the messages, the row itself must carry a marker; a value below zero would mean that
    // it has none.
    EXPECT_EQ(cartella->GetDataUnit(MOVIMENTI)->GetMarcatoreRiga(riga) >= 0, true);
    strumenti.messaggi.ClearList();
    EXPECT_EQ(app->ControllaDifferenzeRegistrazioni(p), riga);
}

TEST_F(ControllaContaDueDivise, same_document_on_different_dates_is_reported_on_the_later_row)
{
    // D7 appears on 1, 2 and again 1 February. Only the row dated 2 February is expected in the
    // result and in the single message; the third row repeats the first date and adds nothing. D8
    // occurs once and cannot conflict.
    AggiungiMovimento(Riga({{1010, "20260201"}, {1011, "D7"}}));
    const int secondo = AggiungiMovimento(Riga({{1010, "20260202"}, {1011, "D7"}}));
    AggiungiMovimento(Riga({{1010, "20260201"}, {1011, "D7"}}));
    AggiungiMovimento(Riga({{1010, "20260203"}, {1011, "D8"}}));
    EXPECT_EQ(app->ControllaDocDateDiverse(), secondo);
    EXPECT_EQ(Messaggi(U("Same document")), QStringList{U("Same document but different date|D7")});
}

TEST_F(ControllaContaDueDivise, file_properties_report_what_is_missing)
{
    // Only the closing date is cleared, which is enough for the message that covers both dates.
    app->datiBaseConta.dataFine.clear();
    app->datiBaseConta.contoPerditeDiCambio.clear();
    app->datiBaseConta.divisaBase.clear();
    EXPECT_EQ(app->ControllaProprietaFile(), 1);
    // The whole list is compared, so the order of the three messages and the absence of others are
    // part of the expectation.
    EXPECT_EQ(strumenti.Messaggi(),
              (QStringList{U("Opening date and/or closing date not valid or missing (File and "
                             "accounting properties)"),
                           U("Account 'Exchange rate loss' not found (check file and accounting "
                             "properties)"),
                           U("Basic currency missing (File and accounting properties)")}));
}

TEST_F(ControllaContaDueDivise, without_previous_year_file_the_comparison_is_skipped)
{
    // The comparison is requested explicitly, yet neither a complaint about the file nor a
    // difference may appear.
    Parametri_ControllaConta p = Opzioni(false, true);
    p.checkAccounts_DiffSaldiAperturaChiusura = true;
    app->ControllaConta(p);
    EXPECT_TRUE(Messaggi(U("Previous year file")).isEmpty());
    EXPECT_TRUE(Messaggi(U("Warning: Difference")).isEmpty());
}

// The check extension: what may run and what reaches the runner.
class EstensioneControllo : public ControllaContaDueDivise
{
protected:
    // Replaces the real runner with one that records the path and reports success, so no script is
    // executed. The lambda captures this and the settings pointer refers to a member, so both
    // hooks are valid only while the fixture lives.
    EstensioneControllo()
    {
        ContBase::SetFunzioneEstensioneControllo([this](ContBase *, const QString &percorso) {
            eseguiti.append(percorso);
            return true;
        });
        apps = Pr2App::GetPath(Pr2App::PATH_APPS_UTENTE);
        QDir().mkpath(apps);
        fuori = QDir(TestEnvironment::TempFolder()).filePath(U("controllo_fuori.js"));
        Scrivi(fuori);
        ToolMgr::SetImpostazioniBase(&impostazioni);
    }
    // Clears both hooks before the members are destroyed; otherwise later tests would call into a
    // dead fixture. The files created on disk are removed as well, because they would outlast the
    // test.
    ~EstensioneControllo() override
    {
        ToolMgr::SetImpostazioniBase(nullptr);
        ContBase::SetFunzioneEstensioneControllo(nullptr);
        for (const QString &f : creati)
            QFile::remove(f);
    }

    // Returns void because ASSERT_TRUE leaves the function with a plain return. A path is
    // remembered for removal only after the file could be opened, and the local QFile closes it on
    // return, before the check looks for it.
    void Scrivi(const QString &percorso)
    {
        QFile file(percorso);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("// check\n");
        creati.append(percorso);
    }

    void Esegui(const QString &nome)
    {
        Parametri_ControllaConta p = Opzioni(false, false);
        p.checkAddOns = true;
        p.nomeFileCodiceJavascript = nome;
        app->ControllaConta(p);
    }

    ImpostazioniBase impostazioni;
    QStringList eseguiti;
    QStringList creati;
    QString apps;
    QString fuori;
};

TEST_F(EstensioneControllo, a_file_in_the_user_apps_folder_reaches_the_runner)
{
    const QString nome = QDir(apps).filePath(U("controllo_ok.js"));
    Scrivi(nome);
    Esegui(U("controllo_ok.js"));
    ASSERT_EQ(eseguiti.size(), 1);
    // The runner gets the canonical path, with links and ".." resolved, while the settings below
    // keep the name as it was typed.
    EXPECT_EQ(eseguiti.first(), QFileInfo(nome).canonicalFilePath());
    EXPECT_TRUE(Messaggi(U("Check extension")).isEmpty());
    ASSERT_NE(ToolMgr::GetImpostazioniBase(), nullptr);
    EXPECT_EQ(ToolMgr::GetImpostazioniBase()->ScriptExecutedLast, U("controllo_ok.js"));

    eseguiti.clear();
    Esegui(nome); // the same file named by its absolute path
    EXPECT_EQ(eseguiti.size(), 1);
}

TEST_F(EstensioneControllo, names_outside_the_folders_get_a_message_and_never_run)
{
    // "../x.js" from the Apps folder, an absolute path elsewhere, a link
    // leading out, a missing file.
    const QString sopra = QDir(apps).filePath(U("../controllo_sopra.js"));
    // The refused targets are really created, except controllo_manca.js, so a refusal cannot be
    // explained by a missing file.
    Scrivi(sopra);
    const QString collegamento = QDir(apps).filePath(U("controllo_link.js"));
    // QFile::link fails when the name is already taken, for example by a link left over from an
    // interrupted run.
    QFile::remove(collegamento);
    ASSERT_TRUE(QFile::link(fuori, collegamento));
    creati.append(collegamento);
    for (const QString &nome :
         {U("../controllo_sopra.js"), fuori, U("controllo_link.js"), U("controllo_manca.js")}) {
        // Cleared on each round, so that the count of one message belongs to the current name
        // alone.
        strumenti.messaggi.ClearList();
        Esegui(nome);
        EXPECT_EQ(Messaggi(U("Check extension not run")).size(), 1) << nome.toStdString();
    }
    EXPECT_TRUE(eseguiti.isEmpty()) << eseguiti.join(QLatin1Char(' ')).toStdString();
}

} // namespace

namespace {

// Income and expense: the balance check reads Account and Category.
TEST(ControllaContaEntrateUscite, balance_check_reads_the_account_columns_of_the_cash_file)
{
    StrumentiProva strumenti;
    contcassatest::DocCassa doc(contbasetest::T(110, 100));
    contcassatest::FixtureEntrateUscite(doc.cartella.get());
    // The first two rows claim the same 800.00 for the same account and differ only in their date.
    // One difference message is expected from the pair, so the balance must follow the row's date.
    // The third row fills both account columns and therefore counts as wrong parameters.
    RigaList &righe = doc.Tab(MOVIMENTI)->GetRigaList(RigaList::IdListaBase);
    righe.AppendRiga(Riga({{1010, "20260105"}, {1012, "#checkbalance 800.00"}, {1357, "1000"}}),
                     true);
    righe.AppendRiga(Riga({{1010, "20260107"}, {1012, "#checkbalance 800.00"}, {1357, "1000"}}),
                     true);
    righe.AppendRiga(
        Riga({{1010, "20260107"}, {1012, "#checkbalance 1.00"}, {1357, "1000"}, {1350, "3000"}}),
        true);
    Parametri_ControllaConta p = Opzioni(true, false);
    p.checkTransactions_CheckBalance = true;
    doc.app->ControllaConta(p);
    QStringList trovati;
    for (const QString &m : strumenti.Messaggi()) {
        if (m.startsWith(U("Balance Check")))
            trovati.append(m);
    }
    ASSERT_EQ(trovati.size(), 2) << trovati.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(trovati.at(0).contains(U("different from balance  1")))
        << trovati.at(0).toStdString();
    EXPECT_TRUE(trovati.at(1).startsWith(U("Balance Check: parameters are not correct")));
}

} // namespace
