/*
 * Named sets of dialog parameters belong to one id of a document, and these tests follow them from
 * editing to saving, undo and the menu. Edits stay inside an IPreferiti object until Salva writes
 * them to the document, where a new object with the same id reads them back. Each object bound to
 * a document also counts as one use of it, which matters when a document manager decides on
 * closing. A recording menu takes the place of a real one, so entries and labels can be compared
 * as plain pairs.
 */
#include "base/document/ipreferiti.h"

#include "base/document/imenupreferiti.h"
#include "base/table/kdtabdati.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/listaoperazioniundo.h"
#include "base/table/parametridlgxml.h"
#include "base/document/storiaundo.h"
#include "base/services/toolmgr.h"
#include "tests/support/qstringprinter.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Shared by the tests because objects see the same saved set just when document and id agree.
const QString kId = QStringLiteral("ReportBilancio");

// Keeps entries in the order they arrive as data and label, where the data is the stored name and
// the label the text shown.
class MenuRegistrato : public IMenuPreferiti
{
public:
    void Svuota() override
    {
        voci.clear();
        ++svuotato;
    }
    void AggiungiVoce(const QString &dati, const QString &etichetta) override
    {
        voci.emplace_back(dati, etichetta);
    }
    void Aggiorna(int primo, int secondo) override { aggiornato = {primo, secondo}; }

    std::vector<std::pair<QString, QString>> voci;
    int svuotato = 0;
    // Starts at -1, -1, values that the expected call does not use, so a missing call is noticed.
    std::pair<int, int> aggiornato{-1, -1};
};

class IPreferitiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        documento.AggiungiDataUnit(new KDTabDati(&documento, KorCartella::IdTabellaSyskey));
        // Comes after the table is added, so that IsModificata later reflects the work of the test
        // and not this setup.
        documento.SetModificata(false);
    }

    // The page number serves as a fingerprint: it shows which record a name leads to after a
    // rename or a copy.
    static ParametriDlgXML Record(int pagina)
    {
        ParametriDlgXML record;
        record.lastPage = pagina;
        return record;
    }

    KorCartella documento;
};

TEST_F(IPreferitiTest, holds_one_use_of_the_document_per_copy)
{
    // Counts are compared with this start value, so the tests don't depend on how many uses a new
    // document has.
    const int prima = documento.GetRef();
    {
        IPreferiti preferiti(&documento, kId, S("Balance"));
        EXPECT_EQ(documento.GetRef(), prima + 1);
        IPreferiti copia(preferiti);
        EXPECT_EQ(documento.GetRef(), prima + 2);
        // An object without a document takes no use, so the count rises just with the assignment
        // below: preferiti, copia and assegnato make three.
        IPreferiti assegnato;
        assegnato = copia;
        EXPECT_EQ(documento.GetRef(), prima + 3);
        // Assigning an empty object must give back the use held before, or the document could
        // never reach zero uses.
        assegnato = IPreferiti();
        EXPECT_EQ(documento.GetRef(), prima + 2);
    }
    EXPECT_EQ(documento.GetRef(), prima);
}

// Does without the fixture: the manager closes the document here, so it is created with new and
// not held as a member.
TEST(IPreferiti, last_use_given_back_closes_a_managed_document)
{
    KorCartMgr mgr;
    ToolMgr::SetCartMgr(&mgr);
    auto *documento = new KorCartella;
    // This is the use that RilasciaCartella gives back below.
    documento->AddRef();
    ASSERT_TRUE(mgr.AggiungiCartella(documento));
    {
        IPreferiti preferiti(documento, kId, S("Balance"));
        // The caller's use is gone, but preferiti still holds one, so the document has to stay in
        // the manager until the block ends.
        mgr.RilasciaCartella(documento, false);
        EXPECT_TRUE(mgr.EsisteCartella(documento));
    }
    // The pointer may no longer lead to a live document, so it is just looked up and must not be
    // dereferenced.
    EXPECT_FALSE(mgr.EsisteCartella(documento));
    // mgr is a local variable, so the global pointer is reset before it goes away.
    ToolMgr::SetCartMgr(nullptr);
}

TEST_F(IPreferitiTest, saved_renamed_deleted_and_written)
{
    IPreferiti preferiti(&documento, kId, S("Balance"));
    QSignalSpy cambiati(&documento, &KorCartella::PreferitiChanged);
    // With nothing changed, Salva returns false and sends no signal, so views aren't refreshed for
    // nothing.
    EXPECT_FALSE(preferiti.Salva(false));
    EXPECT_EQ(cambiati.count(), 0);

    EXPECT_TRUE(preferiti.SalvaPreferito(S("Composition"), Record(1)));
    EXPECT_TRUE(preferiti.SalvaPreferito(S("Composition 2"), Record(2)));
    EXPECT_TRUE(preferiti.SalvaPreferito(S("Quarter"), Record(3)));
    // An empty name is refused, and the count stays at three.
    EXPECT_FALSE(preferiti.SalvaPreferito(QString(), Record(3)));
    EXPECT_EQ(preferiti.NumeroDiPreferiti(), 3);
    EXPECT_TRUE(preferiti.IsModificato());

    // The wanted name is taken, and the rename still succeeds by adding a number: "Composition"
    // and "Composition 2" exist, so "Quarter" becomes "Composition 3". Its record, page 3, moves
    // with it.
    EXPECT_TRUE(preferiti.RinominaPreferito(S("Quarter"), S("Composition")));
    EXPECT_FALSE(preferiti.RinominaPreferito(S("Missing"), S("New")));
    EXPECT_EQ(preferiti.GetListaNomi(),
              QStringList({S("Composition"), S("Composition 2"), S("Composition 3")}));
    ParametriDlgXML letto;
    ASSERT_TRUE(preferiti.LeggiPreferito(S("Composition 3"), letto));
    EXPECT_EQ(letto.lastPage, 3);

    EXPECT_TRUE(preferiti.EliminaPreferito(S("Composition 2")));
    EXPECT_FALSE(preferiti.EsistePreferito(S("Composition 2")));

    ASSERT_TRUE(preferiti.Salva(false));
    ASSERT_EQ(cambiati.count(), 1);
    EXPECT_EQ(cambiati.at(0).at(0).toString(), kId);
    EXPECT_TRUE(documento.IsModificata());
    EXPECT_FALSE(preferiti.IsModificato());
    // The first save cleared the object's modified flag, so a second one has nothing to do.
    EXPECT_FALSE(preferiti.Salva(false));
    EXPECT_EQ(cambiati.count(), 1);

    // A new object reads from the document, which proves that the rename and the deletion were
    // stored and not just kept in memory.
    const IPreferiti riletto(&documento, kId, S("Balance"));
    EXPECT_EQ(riletto.GetListaNomi(), QStringList({S("Composition"), S("Composition 3")}));
}

TEST_F(IPreferitiTest, save_with_undo_records_a_named_step)
{
    IPreferiti preferiti(&documento, kId, S("Balance"));
    preferiti.SalvaPreferito(S("A"), Record(1));
    ASSERT_TRUE(preferiti.Salva(true));
    StoriaUndo *storia = documento.GetStoriaUndo();
    ASSERT_EQ(storia->GetNumeroUndo(), 1);
    // The step text is built from a fixed part and the title given to the constructor, "Balance".
    EXPECT_EQ(storia->GetPassoUndo(0)->GetDescrizione().GetText(), S("Edit parameters Balance"));
    ASSERT_TRUE(storia->Annulla());
    // Undo changes the document, so the result is read through a new object, not through the one
    // that made the edit.
    EXPECT_EQ(IPreferiti(&documento, kId, S("Balance")).NumeroDiPreferiti(), 0);
}

// Editing works in memory without a document. Just saving fails, with or without undo.
TEST_F(IPreferitiTest, without_document_nothing_is_saved)
{
    IPreferiti preferiti;
    EXPECT_TRUE(preferiti.SalvaPreferito(S("A"), Record(1)));
    EXPECT_FALSE(preferiti.Salva(false));
    EXPECT_FALSE(preferiti.Salva(true));
    EXPECT_EQ(preferiti.GetCartella(), nullptr);
}

TEST_F(IPreferitiTest, names_in_use_and_new_names)
{
    IPreferiti preferiti(&documento, kId, S("Balance"));
    EXPECT_EQ(preferiti.GetNomePredefinito(), S("Composition"));
    preferiti.SetNomePredefinito(S("Standard"));
    EXPECT_EQ(preferiti.GetNomePredefinito(), S("Standard"));

    // As long as no system name is set, the reserved name "__default__" is the one in use.
    EXPECT_EQ(preferiti.GetNomeInUso(), S("__default__"));
    preferiti.SalvaPreferito(S("Balance"), Record(1));
    preferiti.GetLista().nomeDiSistema = S("Balance");
    EXPECT_EQ(preferiti.GetNomeInUso(), S("Balance"));

    QString nuovo;
    // An empty name and the reserved name are both replaced by a proposal. "Balance" is the base
    // and already taken, so the first free number gives "Balance 2". A free name such as "Year" is
    // returned as it is.
    preferiti.GetNomeNuovo(nuovo, QString());
    EXPECT_EQ(nuovo, S("Balance 2"));
    preferiti.GetNomeNuovo(nuovo, S("__default__"));
    EXPECT_EQ(nuovo, S("Balance 2"));
    preferiti.GetNomeNuovo(nuovo, S("Year"));
    EXPECT_EQ(nuovo, S("Year"));

    // GetNomeNuovo just proposes a name and saves nothing under it.
    EXPECT_FALSE(preferiti.EsistePreferitoNome(S("Year")));
    EXPECT_TRUE(preferiti.EsistePreferitoNome(S("Balance")));
    EXPECT_EQ(preferiti.GetUltimoSelezionato(), S("Balance"));
    EXPECT_TRUE(preferiti.IsUltimoUsato(S("Balance")));

    ASSERT_TRUE(preferiti.SalvaUltimoSelezionato(Record(6)));
    ParametriDlgXML letto;
    ASSERT_TRUE(preferiti.LeggiUltimoSelezionato(letto));
    // The new record is returned, not page 1 as first saved under "Balance".
    EXPECT_EQ(letto.lastPage, 6);

    preferiti.SetIndiceSelezionato(2);
    EXPECT_EQ(preferiti.GetIndiceSelezionato(), 2);
}

TEST_F(IPreferitiTest, menu_lists_shown_compositions_and_marks_the_one_in_use)
{
    IPreferiti preferiti(&documento, kId, S("Balance"));
    ParametriDlgXML nascosto;
    nascosto.visualizzaNelMenu = false;
    ParametriDlgXML senzaDialogo;
    senzaDialogo.apriDialogoImpostazioni = false;
    // Saved as B, A, Hidden, while the menu is expected in name order.
    preferiti.SalvaPreferito(S("B"), ParametriDlgXML());
    preferiti.SalvaPreferito(S("A"), senzaDialogo);
    preferiti.SalvaPreferito(S("Hidden"), nascosto);

    MenuRegistrato menu;
    // A leftover entry, which has to disappear because the menu is emptied before it is filled.
    menu.voci.emplace_back(S("old"), S("old"));
    preferiti.AggiornaMenu(menu, false, true);
    using Voce = std::pair<QString, QString>;
    // With these flags the hidden composition is left out, and the reserved entry comes last. "B"
    // gets dots because it opens the settings dialog, "A" has that switched off and gets none.
    EXPECT_EQ(menu.voci,
              (std::vector<Voce>{{S("A"), S("A")},
                                 {S("B"), S("B...")},
                                 {S("__default__"), S("Composition (Default)...")}}));
    EXPECT_EQ(menu.svuotato, 1);
    EXPECT_EQ(menu.aggiornato, std::make_pair(1, 0));

    // Now "B" is the default: it carries the mark, and the reserved entry is gone. The other flags
    // bring in the hidden composition and drop the dots.
    preferiti.GetLista().nomeDiSistema = S("B");
    preferiti.AggiornaMenu(menu, true, false);
    EXPECT_EQ(menu.voci,
              (std::vector<Voce>{
                  {S("A"), S("A")}, {S("B"), S("B (Default)")}, {S("Hidden"), S("Hidden")}}));
}

TEST_F(IPreferitiTest, reserved_composition_shows_the_default_base_name)
{
    IPreferiti preferiti(&documento, kId, S("Balance"));
    preferiti.SetNomePredefinito(S("Standard"));
    // Here the reserved name is really saved. It must appear once, under the base name set above
    // instead of "__default__".
    preferiti.SalvaPreferito(S("__default__"), ParametriDlgXML());
    MenuRegistrato menu;
    preferiti.AggiornaMenu(menu, true, false);
    using Voce = std::pair<QString, QString>;
    EXPECT_EQ(menu.voci, (std::vector<Voce>{{S("__default__"), S("Standard (Default)")}}));
}

TEST_F(IPreferitiTest, replacing_from_another_set_needs_the_same_id)
{
    IPreferiti preferiti(&documento, kId, S("Balance"));
    // Built without an id, so its records don't belong to the same set and the copy is refused.
    IPreferiti altro;
    altro.SalvaPreferito(S("X"), Record(4));
    EXPECT_FALSE(preferiti.SostituisciPreferito(altro, S("X"), S("Y")));

    // Never saved to the document, so the record is taken from this object's memory. "Y" did not
    // exist in preferiti and is created by the call.
    IPreferiti stessoId(&documento, kId, S("Balance"));
    stessoId.SalvaPreferito(S("X"), Record(4));
    ASSERT_TRUE(preferiti.SostituisciPreferito(stessoId, S("X"), S("Y")));
    ParametriDlgXML letto;
    ASSERT_TRUE(preferiti.LeggiPreferito(S("Y"), letto));
    EXPECT_EQ(letto.lastPage, 4);
}

} // namespace
