/*
 * Checks what happens when file data and accounting settings are changed through ModificaDatiBase:
 * the values in memory, the column headers, the saved bytes and the undo history. The fixture
 * prepares one small document, Applica records a change as a single undo step, and Salvato gives
 * the bytes used to compare states. Further tests follow the recheck flag codiciIvaModificati, a
 * change made without a step, and the prior-year transactions that are held in memory after
 * loading. Changes are mostly prepared in copies of the current data and handed over together.
 */
#include "base/document/korcartella.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/parametricartella.h"
#include "base/document/storiaundo.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/textdef.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/casename.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using contbasetest::T;
using journaltest::AmbienteFile;

constexpr int MOV = ContBase::ID_TAB_MOVIMENTI;
constexpr int CONTI = ContBase::ID_TAB_CONTI;

// Reads the second header text of the column with this number from the table's list of views,
// which is where the currency shows up.
QString Etichetta(const KDTabDati *tabella, int ncd)
{
    return tabella->GetListaViste().GetColonnaByNcd(ncd).GetIntestazione2();
}

// A saved multi-currency document with one account and one transaction.
class ContBaseDatiBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        documento = amb.Nuovo(T(100, 120));
        // A fatal failure here skips the test body, but GoogleTest still calls TearDown, which is
        // why that method checks the pointer.
        ASSERT_NE(documento, nullptr);
        app = AmbienteFile::App(documento);
        // Set directly in memory, without an undo step, so the headers have to be brought up to
        // date by the explicit call that follows.
        app->datiBaseConta.divisaBase = QStringLiteral("CHF");
        app->AggiornaIntestazioniDivisa(nullptr);
        // Rows are given as pairs of column number and text. Both rows are in place before the
        // recalculation, so the tests start from a calculated document.
        AmbienteFile::Aggiungi(documento, CONTI, {{1011, "1000"}, {1012, "Cash"}, {1013, "1"}});
        AmbienteFile::Aggiungi(documento, MOV, {{1010, "20240105"}, {1012, "Sale"}});
        app->Ricalcola();
    }
    void TearDown() override
    {
        if (documento)
            amb.mgr.RilasciaCartella(documento, false);
    }

    // The bytes the document saves to now.
    QByteArray Salvato(const char *nome)
    {
        const QString file = QString::fromUtf8(nome);
        // The environment takes the bare file name, and Percorso turns the same name into the path
        // that is read back.
        EXPECT_TRUE(amb.Salva(documento, file));
        QFile letto(amb.Percorso(file));
        EXPECT_TRUE(letto.open(QIODevice::ReadOnly));
        return letto.readAll();
    }

    // Applies the change as one step pushed into the document's history.
    void Applica(const ParametriCartella &dati, const DatiBaseConta &impostazioni)
    {
        // The step stays owned here while ModificaDatiBase fills it through a raw pointer; moving
        // it into the history afterwards hands over ownership, so passo must not be used after
        // that.
        auto passo = std::make_unique<ListaOperazioniUndo>(documento, TextDef());
        app->ModificaDatiBase(dati, impostazioni, passo.get());
        // An empty step would mean that the change left nothing to undo.
        EXPECT_FALSE(passo->IsVuota());
        // In a helper, ASSERT returns only from the helper: the calling test goes on after a
        // failure here.
        ASSERT_TRUE(documento->GetStoriaUndo()->AggiungiPasso(std::move(passo)));
    }

    // Owns the manager that TearDown uses to release the document; members are destroyed after
    // TearDown, so it is still alive then.
    AmbienteFile amb;
    KorCartella *documento = nullptr;
    ContDoppia *app = nullptr;
};

TEST_F(ContBaseDatiBase, undo_restores_every_section_and_redo_repeats_the_change)
{
    const QByteArray prima = Salvato("prima.ac2");
    // The byte comparisons below rest on this: if two saves of an unchanged document differed, a
    // mismatch after undo would prove nothing.
    ASSERT_EQ(prima, Salvato("prima2.ac2")) << "saving twice must give the same bytes";

    ParametriCartella dati = documento->GetParametri();
    dati.Intestazione1 = QStringLiteral("Company Ltd");
    dati.csAddressCity = QStringLiteral("Lugano");
    // The edits are spread over header, address, dates, second currency, prior-year file,
    // customers and suppliers, so a part left out of the undo step shows up in the checks.
    DatiBaseConta impostazioni = app->datiBaseConta;
    impostazioni.dataFine = QStringLiteral("20240630");
    impostazioni.divisa2 = QStringLiteral("USD");
    impostazioni.nomeFileAnnoPrecedente = QStringLiteral("2023.ac2");
    impostazioni.parametriClienti.csGruppo = QStringLiteral("CUST");
    impostazioni.parametriFornitori.csGruppo = QStringLiteral("SUPP");
    Applica(dati, impostazioni);

    EXPECT_EQ(documento->GetParametri().Intestazione1, QStringLiteral("Company Ltd"));
    EXPECT_EQ(app->datiBaseConta.dataFine, QStringLiteral("20240630"));
    // The header follows the second currency: setting "USD" must give "USD*" at once, without a
    // separate call from the test.
    EXPECT_EQ(Etichetta(documento->GetDataUnit(CONTI), 1057), QStringLiteral("USD*"));
    // Kept for the end of the test, where the redo must lead to these same bytes.
    const QByteArray cambiato = Salvato("cambiato.ac2");
    EXPECT_NE(cambiato, prima);

    ASSERT_TRUE(documento->GetStoriaUndo()->Annulla());
    EXPECT_EQ(documento->GetParametri().Intestazione1, QString());
    EXPECT_EQ(documento->GetParametri().csAddressCity, QString());
    // The end date goes back to the value the document had before the change, whereas the other
    // fields checked here were empty.
    EXPECT_EQ(app->datiBaseConta.dataFine, QStringLiteral("20241231"));
    EXPECT_EQ(app->datiBaseConta.divisa2, QString());
    EXPECT_EQ(app->datiBaseConta.nomeFileAnnoPrecedente, QString());
    EXPECT_EQ(app->datiBaseConta.parametriClienti.csGruppo, QString());
    EXPECT_EQ(app->datiBaseConta.parametriFornitori.csGruppo, QString());
    // Covers what the single checks do not name, as the whole saved file must match the one from
    // before the change.
    EXPECT_EQ(Salvato("annullato.ac2"), prima);

    ASSERT_TRUE(documento->GetStoriaUndo()->Ripeti());
    EXPECT_EQ(app->datiBaseConta.divisa2, QStringLiteral("USD"));
    EXPECT_EQ(Salvato("ripetuto.ac2"), cambiato);
}

// One change and the recheck flag expected after it has been applied.
struct CasoRicalcolo
{
    const char *nome;
    // Edits the copies of the file data and settings, not the document itself.
    std::function<void(ParametriCartella &, DatiBaseConta &)> cambia;
    bool flagCopia; // the recheck flag of the dialog's copy
    bool atteso;
};

// The VAT account, VAT rounding and the two cost-centre settings must raise the flag from false to
// true. Header lines and the end date leave it as it came in: with the end date, false stays false
// and true stays true.
const CasoRicalcolo kCasiRicalcolo[] = {
    {"header_lines_only",
     [](ParametriCartella &d, DatiBaseConta &) { d.Intestazione2 = QStringLiteral("Line 2"); },
     false,
     false},
    {"vat_account",
     [](ParametriCartella &, DatiBaseConta &b) { b.contoIva = "2200"; },
     false,
     true},
    {"vat_rounding",
     [](ParametriCartella &, DatiBaseConta &b) { b.roundingIva = "0.05"; },
     false,
     true},
    {"cost_centre_vat_amount",
     [](ParametriCartella &, DatiBaseConta &b) { b.cc2RegIvaUsaImporto = 1; },
     false,
     true},
    {"cost_centre_sign",
     [](ParametriCartella &, DatiBaseConta &b) {
         // Inverted instead of set to a fixed value, so that it is a real change whatever the
         // document starts with.
         b.segnoCCisSegnoImporto = !b.segnoCCisSegnoImporto;
     },
     false,
     true},
    {"end_date_keeps_a_clear_flag",
     [](ParametriCartella &, DatiBaseConta &b) { b.dataFine = "20240630"; },
     false,
     false},
    {"end_date_keeps_a_set_flag",
     [](ParametriCartella &, DatiBaseConta &b) { b.dataFine = "20240630"; },
     true,
     true},
};

// Adds the parameter through WithParamInterface because the fixture already derives from
// ::testing::Test, and TestWithParam would bring in a second Test base.
class ContBaseDatiBaseRicalcolo : public ContBaseDatiBase,
                                  public ::testing::WithParamInterface<CasoRicalcolo>
{};

TEST_P(ContBaseDatiBaseRicalcolo, recheck_flag_follows_the_changed_settings)
{
    const CasoRicalcolo &caso = GetParam();
    const QString etichetta = Etichetta(documento->GetDataUnit(CONTI), 1057);
    ParametriCartella dati = documento->GetParametri();
    DatiBaseConta impostazioni = app->datiBaseConta;
    caso.cambia(dati, impostazioni);
    // The flag travels inside the copy. In "vat_account" it goes in as false and is expected to be
    // true, so applying the change has to raise it.
    impostazioni.codiciIvaModificati = caso.flagCopia;
    Applica(dati, impostazioni);
    EXPECT_EQ(app->datiBaseConta.codiciIvaModificati, caso.atteso);
    // Expected for a mere header line as well as for the accounting settings.
    EXPECT_TRUE(documento->IsModificata());
    // No currency changed: the headers stay.
    EXPECT_EQ(Etichetta(documento->GetDataUnit(CONTI), 1057), etichetta);
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         ContBaseDatiBaseRicalcolo,
                         ::testing::ValuesIn(kCasiRicalcolo),
                         korvel::NomiCasi(&CasoRicalcolo::nome));

TEST_F(ContBaseDatiBase, without_a_step_the_change_is_applied_and_not_recorded)
{
    ParametriCartella dati = documento->GetParametri();
    dati.Intestazione1 = QStringLiteral("No undo");
    // Counted just before the call, because what matters is that the number of undo steps does not
    // grow.
    const int passi = documento->GetStoriaUndo()->GetNumeroUndo();
    // The application's own settings are passed back, so the header line is the only difference.
    app->ModificaDatiBase(dati, app->datiBaseConta, nullptr);
    EXPECT_EQ(documento->GetParametri().Intestazione1, QStringLiteral("No undo"));
    EXPECT_EQ(documento->GetStoriaUndo()->GetNumeroUndo(), passi);
    // The settings rows hold the new value.
    documento->LeggiDatiBase();
    EXPECT_EQ(documento->GetParametri().Intestazione1, QStringLiteral("No undo"));
}

TEST_F(ContBaseDatiBase, a_new_previous_year_file_is_read_by_the_next_smart_fill)
{
    // Each file gets one transaction whose description names its file, so the loaded text tells
    // which of the two was read.
    for (const char *nome : {"a.ac2", "b.ac2"}) {
        KorCartella *precedente = amb.Nuovo(T(100, 100));
        ASSERT_NE(precedente, nullptr);
        AmbienteFile::Aggiungi(
            precedente, MOV, {{1010, "20230110"}, {1012, nome[0] == 'a' ? "From A" : "From B"}});
        ASSERT_TRUE(amb.Salva(precedente, QString::fromUtf8(nome)));
        // Released once saved, before the current document refers to the file by name.
        amb.mgr.RilasciaCartella(precedente, false);
    }
    // Saved through the same environment as the two files, before they are used by bare name. The
    // returned bytes are not needed.
    Salvato("corrente.ac2");
    app->datiBaseConta.nomeFileAnnoPrecedente = QStringLiteral("a.ac2");
    app->datiBaseConta.riprendiDesMovAnnoPrec = true;
    // Lists the descriptions held in memory at the moment of the call, skipping rows where the
    // description is empty. It does not ask for a load itself, so it can show the state between
    // two loads.
    const auto descrizioni = [this] {
        QStringList testi;
        const RigaList &righe = app->GetMovimentiAnnoPrecedente();
        for (int i = 0; i < righe.Count(); ++i)
            if (!righe.At(i).CampoDatiGetString(1012).isEmpty())
                testi << righe.At(i).CampoDatiGetString(1012);
        return testi;
    };
    app->CaricaMovimentiAnnoPrecedente();
    ASSERT_EQ(descrizioni(), QStringList{QStringLiteral("From A")});

    DatiBaseConta impostazioni = app->datiBaseConta;
    impostazioni.nomeFileAnnoPrecedente = QStringLiteral("b.ac2");
    Applica(documento->GetParametri(), impostazioni);
    // Changing the file name must drop the rows already loaded. If they stayed, "From A" would
    // still be here and could be offered after the switch to b.ac2.
    EXPECT_TRUE(descrizioni().isEmpty());
    // The next load has to read the new file, giving "From B" alone and not both descriptions.
    app->CaricaMovimentiAnnoPrecedente();
    EXPECT_EQ(descrizioni(), QStringList{QStringLiteral("From B")});
}

// The recheck flag is not one of the recorded sections: undoing a new VAT
// account gives the old account back and leaves the recheck requested.
TEST_F(ContBaseDatiBase, undoing_a_new_vat_account_keeps_the_recheck_requested)
{
    // Puts a non-empty account in place first, so the undo is seen to restore "2100" and not
    // merely to clear the field.
    app->datiBaseConta.contoIva = QStringLiteral("2100");
    DatiBaseConta impostazioni = app->datiBaseConta;
    impostazioni.contoIva = QStringLiteral("2200");
    Applica(documento->GetParametri(), impostazioni);
    ASSERT_TRUE(app->datiBaseConta.codiciIvaModificati);
    ASSERT_TRUE(documento->GetStoriaUndo()->Annulla());
    EXPECT_EQ(app->datiBaseConta.contoIva, QStringLiteral("2100"));
    EXPECT_TRUE(app->datiBaseConta.codiciIvaModificati);
}

} // namespace
