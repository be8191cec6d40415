/*
 * Exercises KorCartella as the owner of data units and of the state around them: modified and
 * read-only flags, file name, settings, password, undo and marks. Most tests build a bare
 * document, add small stub units through helpers, and observe it through lookups, Qt signals and
 * QPointer. Deletions that are deferred only take effect once the posted DeferredDelete events are
 * sent. Settings work only after the settings table has been added and linked. Parameterised
 * suites cover unit order, password prompts and proposed file names, each with a table of cases.
 */
#include "base/document/korcartella.h"

#include "base/services/idialoghi.h"
#include "base/table/kdtabdati.h"
#include "base/services/koraction.h"
#include "base/table/kordataunit.h"
#include "base/table/marksdefinition.h"
#include "base/document/listaoperazioniundo.h"
#include "base/services/msgmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/storiaundo.h"
#include "base/services/toolmgr.h"
#include "system/calcolatorehash.h"
#include "system/cprogrversion.h"
#include "tests/support/testenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStringList>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>
#include "tests/support/casename.h"
#include "tests/support/strumentiprogramma.h"

namespace {

// Smallest concrete unit. It is not a KDTabDati, which lets tests tell lookups of units from
// lookups of tables.
class UnitProva : public KorDataUnit
{
public:
    using KorDataUnit::KorDataUnit;
    int GetTipoDataUnit() const override { return 1; }
};

// Adds a unit and returns a borrowed pointer: the document owns the unit, so the pointer is good
// only until the unit is removed or the document goes.
UnitProva *NuovaUnita(KorCartella &documento, int id)
{
    auto *unit = new UnitProva(&documento, id);
    unit->SetSalvaDati(true);
    documento.AggiungiDataUnit(unit);
    return unit;
}

TEST(KorCartella, clearing_modified_clears_every_unit)
{
    KorCartella documento;
    UnitProva *a = NuovaUnita(documento, 101);
    UnitProva *b = NuovaUnita(documento, 102);
    a->SetModificato(true);
    b->SetModificato(true);
    ASSERT_TRUE(documento.IsModificata());
    // Attached after the setup, so the signals sent while the two units were being marked are not
    // counted. Clearing must then announce itself once, not once per unit.
    QSignalSpy cartellaModified(&documento, &KorCartella::CartellaModified);

    documento.SetModificata(false);

    EXPECT_FALSE(documento.IsModificata());
    EXPECT_EQ(documento.GetOraModifica(), 0);
    EXPECT_FALSE(a->IsModificato());
    EXPECT_FALSE(b->IsModificato());
    ASSERT_EQ(cartellaModified.count(), 1);
    EXPECT_FALSE(cartellaModified.at(0).at(0).toBool());
}

TEST(KorCartella, units_are_found_by_id_and_removed)
{
    KorCartella documento;
    EXPECT_FALSE(documento.AggiungiDataUnit(nullptr));
    UnitProva *a = NuovaUnita(documento, 50);
    NuovaUnita(documento, 1000);
    EXPECT_EQ(documento.GetNumeroDataUnit(), 2);
    EXPECT_EQ(documento.TrovaDataUnitId(50), a);
    EXPECT_EQ(documento.TrovaDataUnitId(51), nullptr);

    EXPECT_TRUE(documento.RimuoviDataUnit(a, false));
    // The unit has already left the list, so a second removal reports false instead of touching
    // the remaining unit.
    EXPECT_FALSE(documento.RimuoviDataUnit(a, false));
    EXPECT_EQ(documento.TrovaDataUnitId(50), nullptr);
    EXPECT_EQ(documento.GetNumeroDataUnit(), 1);
}

// Lookups kept across rows hold while the version stays: every way a unit
// joins or leaves the list moves it, a refused change does not.
TEST(KorCartella, every_change_of_the_unit_list_moves_its_version)
{
    KorCartella documento;
    UnitProva *a = nullptr;
    UnitProva *b = nullptr;
    // The steps share one document and depend on their order: the fourth removes the unit added by
    // the first, and the last deletes the one added by the third. That is why the list ends up
    // empty.
    const struct
    {
        const char *nome;
        std::function<void()> cambia;
        bool cambiata;
    } passi[] = {
        {"added", [&] { a = NuovaUnita(documento, 50); }, true},
        {"null_refused", [&] { documento.AggiungiDataUnit(nullptr); }, false},
        {"added_again", [&] { b = NuovaUnita(documento, 51); }, true},
        {"removed", [&] { documento.RimuoviDataUnit(a, false); }, true},
        {"absent_not_removed", [&] { documento.RimuoviDataUnitId(50, false); }, false},
        {"deleted_on_its_own",
         [&] {
             // Elimina only schedules the deletion. Sending the posted events here makes it happen
             // inside the step, before the version is compared.
             b->Elimina();
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         },
         true},
    };
    for (const auto &passo : passi) {
        // Only a difference from the previous value is expected, not a particular increment, so
        // the version may move by more than one for a single change.
        const quint64 prima = documento.GetVersioneDataUnit();
        passo.cambia();
        EXPECT_EQ(documento.GetVersioneDataUnit() != prima, passo.cambiata) << passo.nome;
    }
    EXPECT_EQ(documento.GetNumeroDataUnit(), 0);
}

TEST(KorCartella, deferred_removal_announces_and_deletes_later)
{
    KorCartella documento;
    // A QPointer turns null when the unit is destroyed, which makes the moment of deletion
    // visible.
    QPointer<UnitProva> unit = NuovaUnita(documento, 20000);
    QSignalSpy aboutToDelete(unit.data(), &KorDataUnit::AboutToDelete);

    EXPECT_TRUE(documento.RimuoviDataUnit(unit, true));

    // With the deferred flag the unit announces itself and leaves the list at once, but the object
    // survives until the posted events are handled. Code still holding it can let go in between.
    EXPECT_EQ(aboutToDelete.count(), 1);
    EXPECT_EQ(documento.GetNumeroDataUnit(), 0);
    ASSERT_FALSE(unit.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(unit.isNull());
}

TEST(KorCartella, a_unit_deleted_on_its_own_leaves_the_list)
{
    KorCartella documento;
    UnitProva *unit = NuovaUnita(documento, 20000);

    // RimuoviDataUnit is never called here: the document has to notice the end of the unit by
    // itself, or its list would keep a dangling pointer.
    unit->Elimina();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(documento.GetNumeroDataUnit(), 0);
    EXPECT_EQ(documento.TrovaDataUnitId(20000), nullptr);
}

TEST(KorCartella, destruction_announces_then_deletes_units)
{
    auto documento = std::make_unique<KorCartella>();
    QPointer<UnitProva> unit = NuovaUnita(*documento, 1);
    bool unitaViva = false;
    // The slot runs while the document is being destroyed and records whether the unit still
    // exists then. Listeners of CartellaDeleted may therefore still reach the units; these are
    // deleted only afterwards.
    QObject::connect(
        documento.get(), &KorCartella::CartellaDeleted, [&] { unitaViva = !unit.isNull(); });

    documento.reset();

    EXPECT_TRUE(unitaViva);
    EXPECT_TRUE(unit.isNull());
}

TEST(KorCartella, owns_the_application_that_units_reach)
{
    auto documento = std::make_unique<KorCartella>();
    UnitProva *unit = NuovaUnita(*documento, 1);
    // A unit has no application of its own: it asks its document, so the answer follows each
    // SetApplicazione without the unit being told.
    EXPECT_EQ(unit->GetApplicazione(), nullptr);

    QPointer<KorAction> prima = new KorAction(documento.get(), nullptr);
    documento->SetApplicazione(prima);
    EXPECT_EQ(unit->GetApplicazione(), prima.data());

    QPointer<KorAction> seconda = new KorAction(documento.get(), nullptr);
    // Replacing the application deletes the previous one, and the document's destructor deletes
    // the last. Pointers to an application must not be kept across this call.
    documento->SetApplicazione(seconda);
    EXPECT_TRUE(prima.isNull());
    EXPECT_EQ(unit->GetApplicazione(), seconda.data());

    documento.reset();
    EXPECT_TRUE(seconda.isNull());
}

// What decides the place of a unit in the sorted list, and whether it is listed at all when only
// saved units are wanted.
struct UnitaCase
{
    int id;
    int ordine;
    bool salvaDati;
};

// Builds the units in list order; the names are "u<index>".
void AggiungiUnita(KorCartella &documento, const std::vector<UnitaCase> &unita)
{
    // The index follows the insertion order, so a name such as "u2" tells where the unit stood
    // before sorting.
    int indice = 0;
    for (const UnitaCase &u : unita) {
        auto *unit = new UnitProva(&documento, u.id);
        unit->SetOrdine(u.ordine);
        unit->SetSalvaDati(u.salvaDati);
        unit->SetNome(QStringLiteral("u%1").arg(indice++));
        documento.AggiungiDataUnit(unit);
    }
}

QStringList Nomi(const QList<KorDataUnit *> &lista)
{
    QStringList nomi;
    for (const KorDataUnit *unit : lista)
        nomi << unit->GetNome();
    return nomi;
}

// One sorting case: the two flags are passed on as they are to GetListaDataUnitOrdinata, and the
// expected result is the unit names joined by spaces.
struct OrdineCase
{
    const char *descrizione;
    std::vector<UnitaCase> unita;
    bool soloSalvate;
    bool perId;
    const char *atteso;
};

class KorCartellaOrdine : public ::testing::TestWithParam<OrdineCase>
{};

TEST_P(KorCartellaOrdine, lists_units_in_display_order)
{
    const OrdineCase &c = GetParam();
    KorCartella documento;
    AggiungiUnita(documento, c.unita);
    EXPECT_EQ(
        Nomi(documento.GetListaDataUnitOrdinata(c.soloSalvate, c.perId)).join(QLatin1Char(' ')),
        QString::fromUtf8(c.atteso))
        << c.descrizione;
}

// In the second case the order numbers are 1000, 900, 800 and 1000. Sorting gives u2 (800), u1
// (900), then the two at 1000, where id 20000 comes before 20001: "u2 u1 u3 u0". In the third case
// the id leads, so 50, 60, 1000 gives "u2 u1 u0" although the unit with id 1000 has order number
// 1.
const OrdineCase kOrdini[] = {
    {"derived views by order number",
     {{1001, 991, true}, {1000, 990, true}},
     false,
     false,
     "u1 u0"},
    {"by order number, then id",
     {{20001, 1000, true}, {50, 900, true}, {60, 800, true}, {20000, 1000, true}},
     false,
     false,
     "u2 u1 u3 u0"},
    {"by id the order number counts last",
     {{1000, 1, true}, {60, 800, true}, {50, 900, true}},
     false,
     true,
     "u2 u1 u0"},
    {"equal keys keep the list order",
     {{20000, 1000, true}, {60, 800, true}, {20000, 1000, true}, {20000, 1000, true}},
     false,
     true,
     "u1 u0 u2 u3"},
    {"only saved units",
     {{50, 900, false}, {60, 800, true}, {20000, 1000, false}},
     true,
     false,
     "u1"},
};
INSTANTIATE_TEST_SUITE_P(Casi, KorCartellaOrdine, ::testing::ValuesIn(kOrdini),
                         korvel::NomiCasi(&OrdineCase::descrizione));

TEST(KorCartella, equal_keys_keep_list_order_beyond_a_hundred_units)
{
    KorCartella documento;
    // All 150 units compare equal, so only a stable sort keeps them in list order. Unstable sorts
    // often leave short lists in order by chance, hence the large number. The extra unit has the
    // same order number but a higher id and must come last.
    std::vector<UnitaCase> unita(150, UnitaCase{20000, 1000, true});
    unita.push_back({20001, 1000, true});
    AggiungiUnita(documento, unita);

    const QList<KorDataUnit *> lista = documento.GetListaDataUnitOrdinata(false, false);

    ASSERT_EQ(lista.size(), 151);
    EXPECT_EQ(lista.last()->GetId(), 20001);
    for (int i = 0; i < 150; ++i)
        ASSERT_EQ(lista.at(i)->GetNome(), QStringLiteral("u%1").arg(i));
}

TEST(KorCartella, units_of_another_kind_are_not_tables)
{
    KorCartella documento;
    // Takes the id of the settings table with a unit that is not a table, so that a lookup by id
    // alone would be fooled.
    NuovaUnita(documento, KorCartella::IdTabellaSyskey);
    auto *tabella = new KDTabDati(&documento, 1000);
    tabella->SetSalvaDati(true);
    documento.AggiungiDataUnit(tabella);

    EXPECT_NE(documento.TrovaDataUnitId(KorCartella::IdTabellaSyskey), nullptr);
    EXPECT_EQ(documento.GetDataUnit(KorCartella::IdTabellaSyskey), nullptr);
    EXPECT_EQ(documento.GetDataUnit(1000), tabella);
    // The list of tables leaves out the stub unit too, although it was added first and is marked
    // as saved.
    EXPECT_EQ(documento.GetListaDataUnit(false, true), QList<KDTabDati *>{tabella});
    // Without a settings table that is a table, linking fails.
    EXPECT_FALSE(documento.CollegaTabelle());
}

TEST(KorCartella, finds_units_by_xml_name_and_name)
{
    KorCartella documento;
    UnitProva *a = NuovaUnita(documento, 1);
    a->SetNomeXml(QStringLiteral("Accounts"));
    a->SetNome(QStringLiteral("Conti"));
    // Shares its XML name with the first unit, so the lookups below have two candidates to choose
    // from.
    NuovaUnita(documento, 2)->SetNomeXml(QStringLiteral("Accounts"));

    // The first match wins.
    EXPECT_EQ(documento.TrovaDataUnit(QStringLiteral("Accounts"), false), a);
    EXPECT_EQ(documento.TrovaDataUnit(QStringLiteral("ACCOUNTS"), true), a);
    EXPECT_EQ(documento.TrovaDataUnit(QStringLiteral("ACCOUNTS"), false), nullptr);
    // The flag makes the comparison ignore case: "conti" finds "Conti" with true and nothing with
    // false. The lookup by XML name above takes the same flag.
    EXPECT_EQ(documento.TrovaDataUnitNome(QStringLiteral("conti"), true), a);
    EXPECT_EQ(documento.TrovaDataUnitNome(QStringLiteral("conti"), false), nullptr);
}

TEST(KorCartella, removing_by_id_takes_every_unit_with_it)
{
    KorCartella documento;
    QPointer<UnitProva> a = NuovaUnita(documento, 20000);
    // Sits between the two units with id 20000: the removal has to go on past the first match and
    // must leave this one alone.
    NuovaUnita(documento, 60);
    QPointer<UnitProva> b = NuovaUnita(documento, 20000);

    // True means that at least one unit was removed. With the flag false the units are deleted at
    // once, so both pointers are null without any event being sent.
    EXPECT_TRUE(documento.RimuoviDataUnitId(20000, false));
    EXPECT_FALSE(documento.RimuoviDataUnitId(20000, false));

    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b.isNull());
    EXPECT_EQ(documento.GetNumeroDataUnit(), 1);
}

TEST(KorCartella, counts_visible_tables_and_finds_the_preceding_unit)
{
    KorCartella documento;
    AggiungiUnita(documento,
                  {{60, 800, true}, {50, 900, true}, {1000, 990, true}, {61, 900, true}});
    // These are plain stub units rather than KDTabDati, yet they count as visible tables below.
    documento.TrovaDataUnitId(60)->SetVisibile(true);
    documento.TrovaDataUnitId(1000)->SetVisibile(true);

    EXPECT_EQ(documento.GetNumeroTabelleVisibili(), 2);
    // Null asks for the last unit in display order, here the one with order number 990.
    EXPECT_EQ(documento.GetDataUnitPrecedente(nullptr)->GetId(), 1000);
    // Two units share order 900: the first in the list wins.
    EXPECT_EQ(documento.GetDataUnitPrecedente(documento.TrovaDataUnitId(1000))->GetId(), 50);
    // The preceding unit needs a strictly lower order number: from 900 the search goes to 800 and
    // skips unit 61, which also has 900. At the lowest number the answer is null.
    EXPECT_EQ(documento.GetDataUnitPrecedente(documento.TrovaDataUnitId(50))->GetId(), 60);
    EXPECT_EQ(documento.GetDataUnitPrecedente(documento.TrovaDataUnitId(60)), nullptr);
}

TEST(KorCartella, unit_changes_mark_the_document_and_setting_it_modified_leaves_units_alone)
{
    KorCartella documento;
    UnitProva *salvata = NuovaUnita(documento, 1);
    UnitProva *altra = NuovaUnita(documento, 2);
    QSignalSpy cartellaModified(&documento, &KorCartella::CartellaModified);

    // A change in a unit travels up: the document becomes modified and announces it with true.
    salvata->SetModificato(true);
    EXPECT_TRUE(documento.IsModificata());
    EXPECT_GT(cartellaModified.count(), 0);
    EXPECT_TRUE(cartellaModified.last().at(0).toBool());

    // Setting the document modified does not travel down, unlike clearing it, which resets the
    // units as well. Here the untouched unit stays unmodified and the edited one keeps its mark.
    documento.SetModificata(true);
    EXPECT_FALSE(altra->IsModificato());
    EXPECT_TRUE(salvata->IsModificato());
}

TEST(KorCartella, read_only_refreshes_with_the_unchanged_modified_flag)
{
    KorCartella documento;
    documento.SetModificata(true);
    QSignalSpy cartellaModified(&documento, &KorCartella::CartellaModified);

    // CartellaModified also serves as a refresh signal: it is sent although the modified flag has
    // not changed, and carries the current value, true, rather than the read-only state.
    documento.SetSolaLettura(true);

    EXPECT_TRUE(documento.IsSolaLettura());
    EXPECT_TRUE(documento.IsModificata());
    ASSERT_EQ(cartellaModified.count(), 1);
    EXPECT_TRUE(cartellaModified.at(0).at(0).toBool());
}

TEST(KorCartella, new_document_state)
{
    KorCartella documento;
    EXPECT_FALSE(documento.IsModificata());
    EXPECT_FALSE(documento.IsSolaLettura());
    EXPECT_FALSE(documento.IsConvertita());
    EXPECT_EQ(documento.GetRef(), 0);
    EXPECT_EQ(documento.GetOraSalvataggio(), 0);
    EXPECT_EQ(documento.GetIdTabellaIniziale(), 0);
    EXPECT_TRUE(documento.GetNomeFile().isEmpty());
    // The creation version of a new document is that of the running program.
    EXPECT_EQ(documento.GetVersioneCreazione(), CProgrVersion::GetProgramVersion());
    EXPECT_EQ(documento.GetApplicazione(), nullptr);
    EXPECT_EQ(documento.GetTabellaImpostazioni(), nullptr);
    // List ids start at 1 and include NumeroListeCartella. Each list knows its own id, and the ids
    // just outside the range give null rather than a neighbouring list.
    for (int id = 1; id <= KorCartella::NumeroListeCartella; ++id) {
        ASSERT_NE(documento.GetRigaListCartella(id), nullptr);
        EXPECT_EQ(documento.GetRigaListCartella(id)->idLista, id);
    }
    EXPECT_EQ(documento.GetRigaListCartella(0), nullptr);
    EXPECT_EQ(documento.GetRigaListCartella(KorCartella::NumeroListeCartella + 1), nullptr);

    StoriaUndo *storia = documento.GetStoriaUndo();
    ASSERT_NE(storia, nullptr);
    // Repeated calls must return the same history, otherwise steps added through one call would be
    // lost to the next.
    EXPECT_EQ(documento.GetStoriaUndo(), storia);

    // The count starts at zero, so two AddRef and one Release leave 1.
    documento.AddRef();
    documento.AddRef();
    documento.Release();
    EXPECT_EQ(documento.GetRef(), 1);
}

// A named document on a real file in the scratch folder.
QString CreaFile(const QString &nome)
{
    const QString path = QDir(TestEnvironment::TempFolder()).absoluteFilePath(nome);
    // QFile closes itself at the end of the function, so the caller gets a path that nothing here
    // still holds open.
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("x");
    return path;
}

TEST(KorCartella, untitled_again_forgets_the_file_and_takes_the_next_number)
{
    const QString path = CreaFile(QStringLiteral("senzanome.ac2"));
    KorCartella documento;
    ASSERT_TRUE(documento.GetTipoFile().SetNomeFile(path));
    ASSERT_TRUE(documento.GetTipoFile().BloccaFile());
    documento.SetSolaLettura(true);
    documento.SetConvertita(true);
    // As long as the document has a file, its folder is the file's: a default folder is refused
    // and the stored value stays empty.
    EXPECT_FALSE(documento.SetCartellaDefault(QStringLiteral("/altrove")));
    EXPECT_TRUE(documento.GetCartellaDefault().isEmpty());

    // Drops the name, the file lock and the read-only and converted flags in one call. The old
    // path is kept as the origin, and without a file the default folder is accepted again.
    documento.SetSenzaNome(true);

    EXPECT_TRUE(documento.GetNomeFile().isEmpty());
    EXPECT_FALSE(documento.GetTipoFile().IsBloccato());
    EXPECT_FALSE(documento.IsSolaLettura());
    EXPECT_FALSE(documento.IsConvertita());
    EXPECT_EQ(documento.GetNomeFileOrigine(), path);
    EXPECT_TRUE(documento.SetCartellaDefault(QStringLiteral("/altrove/")));
    EXPECT_EQ(documento.GetCartellaFile(), QStringLiteral("/altrove/"));

    KorCartella seconda;
    seconda.SetSenzaNome(false);
    EXPECT_TRUE(seconda.GetNomeFileOrigine().isEmpty());
    // The sequence number is shared between documents, so only the distance from the first one is
    // checked; the absolute value depends on what ran before.
    EXPECT_EQ(seconda.GetNumeroSenzaNome(), documento.GetNumeroSenzaNome() + 1);
}

TEST(KorCartella, paths_are_taken_from_the_file_then_the_default_folder)
{
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    KorCartella documento;
    // Without a file or a default folder: inside the Documents folder.
    EXPECT_EQ(documento.GetPercorsoAssoluto(QStringLiteral("a.txt")),
              QDir(documenti).absoluteFilePath(QStringLiteral("a.txt")));

    ASSERT_TRUE(documento.SetCartellaDefault(QStringLiteral("/base/cartella/")));
    EXPECT_EQ(documento.GetPercorsoAssoluto(QStringLiteral("a.txt")),
              QStringLiteral("/base/cartella/a.txt"));
    // Only the file name is taken from the given path: "/x/b.txt" becomes "b.txt" inside the
    // document's folder.
    EXPECT_EQ(documento.AggiungiPathCartella(QStringLiteral("/x/b.txt")),
              QStringLiteral("/base/cartella/b.txt"));
    // A folder without its trailing separator stands for its parent's content.
    ASSERT_TRUE(documento.SetCartellaDefault(QStringLiteral("/base/cartella")));
    EXPECT_EQ(documento.GetPercorsoAssoluto(QStringLiteral("a.txt")),
              QStringLiteral("/base/a.txt"));

    // From here on the folder of the file takes precedence over the default folder set before.
    ASSERT_TRUE(documento.GetTipoFile().SetNomeFile(QStringLiteral("/dati/2024/conti.ac2")));
    EXPECT_EQ(documento.GetCartellaFile(), QStringLiteral("/dati/2024/"));
    // The path is joined but not simplified, so ".." stays in the result.
    EXPECT_EQ(documento.GetPercorsoAssoluto(QStringLiteral("../img/logo.png")),
              QStringLiteral("/dati/2024/../img/logo.png"));
    // Going from "/dati/2024/" to "/dati/img/" takes one step up, hence the leading "../".
    EXPECT_EQ(documento.GetPercorsoRelativo(QStringLiteral("/dati/img/logo.png")),
              QStringLiteral("../img/logo.png"));
}

TEST(KorCartella, settings_need_the_settings_table)
{
    KorCartella documento;
    // The variables start with values that differ from empty, 0 and false, to show that a failed
    // read resets its output instead of leaving the old value there.
    QString testo = QStringLiteral("stale");
    int numero = 7;
    bool flag = true;
    EXPECT_FALSE(documento.ScriviImpostazione(
        QStringLiteral("v"), QStringLiteral("S"), QStringLiteral("T"), QStringLiteral("K")));
    EXPECT_FALSE(documento.LeggiImpostazione(
        &testo, QStringLiteral("S"), QStringLiteral("T"), QStringLiteral("K")));
    EXPECT_FALSE(documento.LeggiImpostazioneInt(
        &numero, QStringLiteral("S"), QStringLiteral("T"), QStringLiteral("K")));
    EXPECT_FALSE(documento.LeggiImpostazioneBool(
        &flag, QStringLiteral("S"), QStringLiteral("T"), QStringLiteral("K")));
    EXPECT_TRUE(testo.isEmpty());
    EXPECT_EQ(numero, 0);
    EXPECT_FALSE(flag);
}

// Application whose answers the tests can set: whether linking succeeds and which version it asks
// for. The log records when its state is hashed, and units can write into the same list to show
// the order.
class AppCollega : public KorAction
{
public:
    using KorAction::KorAction;
    bool CollegaTabelle() override { return collega; }
    QString GetTestoApplicazione() override { return versione; }
    void AggiornaStato(CalcolatoreHash &) override { log << QStringLiteral("app"); }
    bool collega = true;
    QString versione;
    QStringList log;
};

TEST(KorCartella, linked_settings_table_round_trips_values)
{
    KorCartella documento;
    auto *syskey = new KDTabDati(&documento, KorCartella::IdTabellaSyskey);
    documento.AggiungiDataUnit(syskey);
    auto *app = new AppCollega(&documento, nullptr);
    // The document now owns the application; the raw pointer stays usable as long as the document
    // lives and no other application is set.
    documento.SetApplicazione(app);

    // The refusal of the application makes linking fail as a whole, yet the settings table is
    // already linked at that point. A failed result therefore does not mean that nothing was
    // changed.
    app->collega = false;
    EXPECT_FALSE(documento.CollegaTabelle());
    EXPECT_EQ(documento.GetTabellaImpostazioni(), syskey);
    app->collega = true;
    ASSERT_TRUE(documento.CollegaTabelle());

    const QString s = QStringLiteral("CARTELLA"), t = QStringLiteral("DATIBASECARTELLA");
    EXPECT_TRUE(documento.ScriviImpostazione(QStringLiteral("Title"), s, t, QStringLiteral("H")));
    EXPECT_TRUE(documento.ScriviImpostazioneInt(42, s, t, QStringLiteral("N")));
    QString testo;
    int numero = 0;
    long lungo = 0;
    bool flag = false;
    EXPECT_TRUE(documento.LeggiImpostazione(&testo, s, t, QStringLiteral("H")));
    EXPECT_TRUE(documento.LeggiImpostazioneInt(&numero, s, t, QStringLiteral("N")));
    // The number is written once as an int and read back in two widths from the same key.
    EXPECT_TRUE(documento.LeggiImpostazioneLong(&lungo, s, t, QStringLiteral("N")));
    // Reads the text "Title" stored under this key as a flag: it comes back true, so the stored
    // value need not have been written as a bool.
    EXPECT_TRUE(documento.LeggiImpostazioneBool(&flag, s, t, QStringLiteral("H")));
    EXPECT_EQ(testo, QStringLiteral("Title"));
    EXPECT_EQ(numero, 42);
    EXPECT_EQ(lungo, 42L);
    EXPECT_TRUE(flag);
    // A key that was never written gives false even though the table is linked.
    EXPECT_FALSE(documento.LeggiImpostazione(&testo, s, t, QStringLiteral("missing")));

    // Removing the table unlinks it: later settings calls find nothing.
    EXPECT_TRUE(documento.RimuoviDataUnit(syskey, false));
    EXPECT_EQ(documento.GetTabellaImpostazioni(), nullptr);
    EXPECT_FALSE(documento.LeggiImpostazione(&testo, s, t, QStringLiteral("H")));
}

TEST(KorCartella, compatibility_version_is_the_highest_of_three)
{
    KorCartella documento;
    // With neither an application nor a minimum version the result is a fixed lower bound, and an
    // application with an empty version text does not change it.
    EXPECT_EQ(documento.GetVersioneCompatibilita(), QStringLiteral("5.0.11"));
    auto *app = new AppCollega(&documento, nullptr);
    documento.SetApplicazione(app);
    EXPECT_EQ(documento.GetVersioneCompatibilita(), QStringLiteral("5.0.11"));
    app->versione = QStringLiteral("7.0.6");
    EXPECT_EQ(documento.GetVersioneCompatibilita(), QStringLiteral("7.0.6"));
    // The largest of the three wins: 5.0.11, 7.0.6 and 8.0.1 give 8.0.1.
    documento.SetVersioneMinima(QStringLiteral("8.0.1"));
    EXPECT_EQ(documento.GetVersioneCompatibilita(), QStringLiteral("8.0.1"));
    // Lowering the minimum brings the result back down to the application's 7.0.6, so the highest
    // value is worked out anew at each call and not remembered.
    documento.SetVersioneMinima(QStringLiteral("6.1.0"));
    EXPECT_EQ(documento.GetVersioneCompatibilita(), QStringLiteral("7.0.6"));
}

// Writes its name to a log instead of feeding the hash, which makes the order of the calls
// visible.
class UnitHash : public UnitProva
{
public:
    UnitHash(KorCartella *documento, int id, QStringList &log)
        : UnitProva(documento, id)
        , m_log(log)
    {}
    // The method is const but may still append, because the member is a reference and constness
    // does not extend to the list it refers to.
    void CalcolaHash(CalcolatoreHash &) const override { m_log << GetNome(); }

private:
    // Borrowed from the application object, so the log must exist for as long as hashes are
    // computed.
    QStringList &m_log;
};

TEST(KorCartella, state_hash_feeds_the_application_then_saved_units_by_id)
{
    KorCartella documento;
    auto *app = new AppCollega(&documento, nullptr);
    documento.SetApplicazione(app);
    // Unit 50 is not saved and must be skipped. Unit 20000 has the lowest order number, 1, but has
    // to come last: the order is by id, so changing the display order does not change the hash.
    const UnitaCase unita[] = {
        {1000, 990, true}, {60, 800, true}, {50, 900, false}, {20000, 1, true}};
    for (const UnitaCase &u : unita) {
        auto *unit = new UnitHash(&documento, u.id, app->log);
        unit->SetOrdine(u.ordine);
        unit->SetSalvaDati(u.salvaDati);
        unit->SetNome(QString::number(u.id));
        documento.AggiungiDataUnit(unit);
    }
    CalcolatoreHash calcolatore(true, 0);

    documento.AggiornaStato(calcolatore);

    // The application comes first, then the saved units 60, 1000 and 20000. A different order
    // would feed the hash the same data in another sequence.
    EXPECT_EQ(app->log.join(QLatin1Char(' ')), QStringLiteral("app 60 1000 20000"));
}

TEST(KorCartella, in_saving_while_the_save_mutex_is_held)
{
    KorCartella documento;
    EXPECT_FALSE(documento.IsInSalvataggio());
    {
        // Held by the same thread that asks next, so the query must test the mutex without waiting
        // for it. The locker releases it at the end of the block, and the answer turns false
        // again.
        QMutexLocker salvataggio(&documento.GetMutexSalvataggio());
        EXPECT_TRUE(documento.IsInSalvataggio());
    }
    EXPECT_FALSE(documento.IsInSalvataggio());
}

TEST(KorCartella, properties_keep_numbered_texts)
{
    KorCartella documento;
    documento.SetProprieta(3, QStringLiteral("three"));
    EXPECT_EQ(documento.GetProprieta(3), QStringLiteral("three"));
    EXPECT_TRUE(documento.GetProprieta(4).isEmpty());
    // Setting a null text removes the entry rather than storing an empty one, so the list is empty
    // again.
    documento.SetProprieta(3, QString());
    EXPECT_TRUE(documento.GetListaProprieta().IsEmpty());
}

TEST(KorCartella, default_font_is_announced_on_request)
{
    KorCartella documento;
    QSignalSpy font(&documento, &KorCartella::DefaultFontChanged);
    documento.EmettiDefaultFontChanged();
    EXPECT_EQ(font.count(), 1);
}

// Answers the password box from a script; an exhausted script cancels.
class DialoghiScript : public DialoghiNulli
{
public:
    bool getPassword(QString &password) override
    {
        // Counted before the script is looked at, so a question that ends in a cancel is included.
        ++domande;
        if (risposte.empty())
            return false;
        // Reached only with an answer left; on a cancel the caller's text stays as it was.
        password = risposte.front();
        risposte.pop_front();
        return true;
    }
    std::deque<QString> risposte;
    int domande = 0;
};

// One password case. An empty dato means that no password was given and the user is asked; domande
// and messaggi are the numbers of questions and messages expected.
struct PasswordCase
{
    const char *descrizione;
    const char *dato;
    std::vector<const char *> risposte;
    bool atteso;
    int domande;
    int messaggi;
};

class KorCartellaPassword : public ::testing::TestWithParam<PasswordCase>
{
protected:
    // Must stay the first member: the two references below are bound to parts of it, and members
    // are initialised in the order of their declaration.
    korvel::StrumentiProgramma<DialoghiScript> strumenti;
    MsgMgr &msgMgr = strumenti.msgMgr;
    DialoghiScript &dialoghi = strumenti.dialoghi;
};

TEST_P(KorCartellaPassword, asks_at_most_three_times)
{
    const PasswordCase &c = GetParam();
    for (const char *r : c.risposte)
        dialoghi.risposte.push_back(QString::fromUtf8(r));
    KorCartella documento;
    // Compares with capitals only. VerificaPassword passes the text on in upper case, which is why
    // "secret" and "Secret" both match.
    const auto corrisponde = [](const QString &t) {
        return t == QLatin1String("SECRET");
    };

    EXPECT_EQ(documento.VerificaPassword(QString::fromUtf8(c.dato), corrisponde), c.atteso)
        << c.descrizione;
    EXPECT_EQ(dialoghi.domande, c.domande) << c.descrizione;
    EXPECT_EQ(msgMgr.GetListaMessaggi(&documento).size(), c.messaggi) << c.descrizione;
}

// Each wrong answer leaves one message, so success at the third attempt has 2. Three wrong answers
// leave 4, the last one coming with the end of the attempts. In that case the empty answer counts
// as wrong like the others, and the fourth, right answer is never asked for. A wrong password that
// was given directly is not followed by a question.
const PasswordCase kPassword[] = {
    {"given and right, in any case", "secret", {}, true, 0, 0},
    {"given and wrong", "wrong", {}, false, 0, 1},
    {"asked, right at once", "", {"Secret"}, true, 1, 0},
    {"asked, right the third time", "", {"a", "b", "secret"}, true, 3, 2},
    {"asked, cancelled", "", {"a"}, false, 2, 1},
    {"asked, three wrong", "", {"a", "", "c", "secret"}, false, 3, 4},
};
INSTANTIATE_TEST_SUITE_P(Casi, KorCartellaPassword, ::testing::ValuesIn(kPassword),
                         korvel::NomiCasi(&PasswordCase::descrizione));

TEST(KorCartella, document_without_password_opens_only_with_an_empty_text)
{
    KorCartella documento;
    // A document without a password accepts the empty text, with no box installed that could
    // answer a question. Any other text tried here is a mismatch.
    EXPECT_TRUE(documento.VerificaPassword(QString()));
    EXPECT_FALSE(documento.VerificaPassword(QStringLiteral("x")));
}

TEST(KorCartella, without_installed_boxes_every_question_is_cancelled)
{
    // Without installed boxes ToolMgr still returns an object, so callers get answers equal to a
    // cancel instead of having to test for null.
    IDialoghi *dialoghi = ToolMgr::GetDialoghi();
    ASSERT_NE(dialoghi, nullptr);
    QString testo = QStringLiteral("keep");
    EXPECT_FALSE(dialoghi->getPassword(testo));
    EXPECT_FALSE(dialoghi->getText(QStringLiteral("Name"), testo));
    EXPECT_FALSE(dialoghi->questionMsg(TextDef()));
    EXPECT_EQ(dialoghi->questionYesNoCancelMsg(TextDef()), QMessageBox::Cancel);
    EXPECT_EQ(dialoghi->questionRecover(QString(), QString(), QString()), 0);
    // A cancelled text or password question must leave the caller's text as it was.
    EXPECT_EQ(testo, QStringLiteral("keep"));
}

TEST(KorCartella, destruction_forgets_the_documents_messages)
{
    MsgMgr msgMgr;
    // Replaces the beep with an empty function, so the messages added below make no sound.
    msgMgr.SetFunzioneBeep([] {});
    // The document reaches the manager through ToolMgr, so it has to be registered before the
    // document is destroyed.
    ToolMgr::SetMsgMgr(&msgMgr);
    auto documento = std::make_unique<KorCartella>();
    KorCartella altro;
    msgMgr.AggiungiMsgTesto(QStringLiteral("one"), documento.get());
    msgMgr.AggiungiMsgTesto(QStringLiteral("two"), &altro);

    // Messages are tied to their document by its address, so they must go with it. The message of
    // the other document stays.
    documento.reset();

    EXPECT_EQ(msgMgr.GetListaMessaggi().size(), 1);
    EXPECT_EQ(msgMgr.GetListaMessaggi(&altro).size(), 1);
    // The manager is a local object: it has to be unregistered before the test ends, or ToolMgr
    // would keep a dangling pointer for the tests that follow.
    ToolMgr::SetMsgMgr(nullptr);
}

// Inputs and result of one proposed name. A numero of 0 means that no sequence number is added.
struct NomePropostoCase
{
    const char *descrizione;
    QString nomeFile;
    QString origine;
    QString cartella;
    int numero;
    bool conEstensione;
    QString atteso;
};

class KorCartellaNomeProposto : public ::testing::TestWithParam<NomePropostoCase>
{};

TEST_P(KorCartellaNomeProposto, proposes_a_name)
{
    const NomePropostoCase &c = GetParam();
    // "<temp>" stands for the temporary folder of this run, known only once the tests started.
    const auto temp = [](QString testo) {
        // QString::replace respects case by default, so the two placeholders stay apart. The
        // upper-case one gives the folder in another spelling than the source path, to check that
        // the temporary folder is still recognised.
        return testo.replace(QStringLiteral("<temp>"), QDir::tempPath())
            .replace(QStringLiteral("<TEMP>"), QDir::tempPath().toUpper());
    };
    EXPECT_EQ(KorCartella::ComponiNomeFileProposto(c.nomeFile,
                                                   temp(c.origine),
                                                   temp(c.cartella),
                                                   QStringLiteral("Double-entry: accounting"),
                                                   c.numero,
                                                   c.conEstensione),
              c.atteso)
        << c.descrizione;
}

// Has to come before the table below: objects at namespace level in one file are initialised in
// the order of their definition, and the table uses this value.
const QString kDocumenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
// An existing name is returned unchanged. Otherwise the name of the source file is put into the
// given folder, but the Documents folder replaces the temporary one. Without a source the
// application name is used: its colon becomes "-", number 3 adds " - 3", and the extension follows
// if asked for. The name taken from a source file keeps its extension even when the flag is false.
const NomePropostoCase kNomiProposti[] = {
    {"named", "/d/a.ac2", "/o/b.ac2", "/d/", 3, true, "/d/a.ac2"},
    {"from a source file", "", "/o/conti.ac2", "/lavoro/", 0, true, "/lavoro/conti.ac2"},
    {"from a file in the temporary folder",
     "",
     "<temp>/conti.ac2",
     "<TEMP>/",
     0,
     false,
     kDocumenti + "/conti.ac2"},
    {"bare application name", "", "", "", 0, false, "Double-entry- accounting"},
    {"with sequence number", "", "", "", 3, false, "Double-entry- accounting - 3"},
    {"with extension", "", "", "", 3, true, "Double-entry- accounting - 3.ac2"},
};
INSTANTIATE_TEST_SUITE_P(Casi, KorCartellaNomeProposto, ::testing::ValuesIn(kNomiProposti),
                         korvel::NomiCasi(&NomePropostoCase::descrizione));

TEST(KorCartella, caption_from_file_headers_or_proposed_name)
{
    // The path has 3 + 120 + 4 = 127 characters, to see that the caption is kept within
    // LunghezzaMassimaTitolo.
    const QString lungo = QStringLiteral("/x/") + QString(120, QLatin1Char('n')) + ".ac2";
    // A file name wins over the headers. The second argument chooses between the bare name and the
    // full path, the last one adds the read-only suffix.
    EXPECT_EQ(KorCartella::ComponiTitolo("/d/conti.ac2", false, "Left", "Right", "p", false),
              QStringLiteral("conti.ac2"));
    EXPECT_EQ(KorCartella::ComponiTitolo("/d/conti.ac2", true, "", "", "p", true),
              QStringLiteral("/d/conti.ac2[Read only]"));
    EXPECT_LE(KorCartella::ComponiTitolo(lungo, true, "", "", "p", false).size(),
              KorCartella::LunghezzaMassimaTitolo);
    EXPECT_EQ(KorCartella::ComponiTitolo("", false, "Left", "Right", "p", false),
              QStringLiteral("Left - Right"));
    EXPECT_EQ(KorCartella::ComponiTitolo("", false, "Left", "", "p", false),
              QStringLiteral("Left"));
    // The second header alone is not enough for a caption: with the first one empty the proposed
    // name is used.
    EXPECT_EQ(KorCartella::ComponiTitolo("", false, "", "Right", "Proposed", true),
              QStringLiteral("Proposed[Read only]"));
}

// Gives several fields distinct values, so that one lost on the way into the document and back
// shows up in the comparison.
ParametriNuovaCartella ParametriProva()
{
    ParametriNuovaCartella parametri(TipoFileApp(100, 110, 0));
    parametri.decimaliImporto = 3;
    parametri.arrotondamento = 1;
    parametri.nazione = 39;
    parametri.lingua = QLocale(QLocale::Italian, QLocale::Switzerland);
    return parametri;
}

TEST(KorCartella, base_data_come_from_the_new_document_parameters_and_go_back)
{
    KorCartella documento(ParametriProva());
    EXPECT_EQ(documento.GetParametri().GetTipoFile(), TipoFileApp(100, 110, 0));
    EXPECT_EQ(documento.GetParametri().NazioneNr, 39);

    // Starts from default parameters, so the values checked below can only have come from the
    // document.
    ParametriNuovaCartella copia;
    documento.GetParametriNuovaCartella(&copia);

    EXPECT_EQ(copia.tipoFile, TipoFileApp(100, 110, 0));
    EXPECT_EQ(copia.decimaliImporto, 3);
    EXPECT_EQ(copia.arrotondamento, 1);
    EXPECT_EQ(copia.nazione, 39);
    EXPECT_EQ(copia.lingua, QLocale(QLocale::Italian, QLocale::Switzerland));
}

TEST(KorCartella, proposed_name_and_caption_of_an_untitled_document)
{
    KorCartella documento(ParametriProva());
    const QString nome =
        TipoFileApp::GetNomeApplicazione(TipoFileApp(100, 110, 0), documento.GetLangModule());
    // An empty application name would make the comparisons below say nothing about it.
    ASSERT_FALSE(nome.isEmpty());
    // The expected text goes through NomeFileValido too, because the application name may contain
    // characters that are not allowed in a file name.
    EXPECT_EQ(documento.GetNomeFileProposto(true), TipoFile::NomeFileValido(nome + ".ac2"));
    // Writes straight into the base data: the next proposed name and the caption use the number
    // without any further call.
    documento.GetParametri().numeroSenzaNome = 3;
    EXPECT_EQ(documento.GetNomeFileProposto(false), TipoFile::NomeFileValido(nome + " - 3"));
    EXPECT_EQ(documento.GetTitolo(false), TipoFile::NomeFileValido(nome + " - 3"));

    documento.GetParametri().Intestazione1 = QStringLiteral("Company");
    // The first header now takes the place of the proposed name in the caption, and the suffix
    // follows it.
    documento.SetSolaLettura(true);
    EXPECT_EQ(documento.GetTitolo(false), QStringLiteral("Company[Read only]"));
}

TEST(KorCartella, password_of_the_base_data_ignores_case)
{
    KorCartella documento;
    documento.GetParametri().SetPassword(QStringLiteral("Secret"));
    EXPECT_TRUE(documento.VerificaPassword(QStringLiteral("sECRET")));
    EXPECT_FALSE(documento.VerificaPassword(QStringLiteral("other")));
    // Asked with no box installed: the null answerer cancels.
    EXPECT_FALSE(documento.VerificaPassword(QString()));
}

TEST(KorCartella, reading_a_different_default_style_announces_it)
{
    KorCartella documento;
    auto *syskey = new KDTabDati(&documento, KorCartella::IdTabellaSyskey);
    documento.AggiungiDataUnit(syskey);
    // Without an application there is nothing more to link.
    ASSERT_TRUE(documento.CollegaTabelle());
    ASSERT_EQ(documento.GetTabellaImpostazioni(), syskey);
    // Writes 5 to the settings and then puts 0 back in memory only, so that reading finds a value
    // different from the current one.
    documento.GetParametri().StileDefault = 5;
    documento.GetParametri().Intestazione1 = QStringLiteral("Company");
    documento.ScriviDatiBase();
    documento.GetParametri().StileDefault = 0;
    documento.GetParametri().Intestazione1.clear();
    QSignalSpy font(&documento, &KorCartella::DefaultFontChanged);

    // Going from 0 to 5 announces the font once. The second read finds 5 already in place and must
    // stay silent, so the count remains 1.
    documento.LeggiDatiBase();

    EXPECT_EQ(font.count(), 1);
    EXPECT_EQ(documento.GetParametri().StileDefault, 5);
    EXPECT_EQ(documento.GetParametri().Intestazione1, QStringLiteral("Company"));
    documento.LeggiDatiBase();
    EXPECT_EQ(font.count(), 1);
}

TEST(KorCartella, base_data_change_is_undone_as_one_step)
{
    KorCartella documento;
    documento.AggiungiDataUnit(new KDTabDati(&documento, KorCartella::IdTabellaSyskey));
    documento.GetParametri().Intestazione1 = QStringLiteral("Before");
    documento.GetParametri().SetPassword(QStringLiteral("old"));
    // A copy is edited, not the document's own data, so the old values are still there for the
    // undo step when the change is applied.
    ParametriCartella nuovi = documento.GetParametri();
    nuovi.Intestazione1 = QStringLiteral("After");
    nuovi.SetPassword(QString());
    nuovi.arrotonda.SetDecimals(4);
    QSignalSpy cartellaModified(&documento, &KorCartella::CartellaModified);
    QSignalSpy preferiti(&documento, &KorCartella::PreferitiChanged);

    // The caller owns the step while ModificaImpostazioni fills it. The change takes effect at
    // once, but can be undone only after the step has been moved into the history, which leaves
    // this pointer empty.
    auto passo = std::make_unique<ListaOperazioniUndo>(&documento, TextDef());
    documento.ModificaImpostazioni(nuovi, passo.get());

    EXPECT_EQ(documento.GetParametri().Intestazione1, QStringLiteral("After"));
    EXPECT_FALSE(documento.GetParametri().HasPassword());
    EXPECT_TRUE(documento.IsModificata());
    EXPECT_GT(cartellaModified.count(), 0);
    ASSERT_TRUE(documento.GetStoriaUndo()->AggiungiPasso(std::move(passo)));

    // A single undo brings back the header, the password and the decimals, here from 4 to 2,
    // although they are separate values.
    ASSERT_TRUE(documento.GetStoriaUndo()->Annulla());

    EXPECT_EQ(documento.GetParametri().Intestazione1, QStringLiteral("Before"));
    EXPECT_TRUE(documento.GetParametri().VerificaPassword(QStringLiteral("OLD")));
    EXPECT_EQ(documento.GetParametri().arrotonda.GetDecimals(), 2);
    // The spy has been attached since before the change, so this is the only such signal from
    // change and undo together.
    ASSERT_EQ(preferiti.count(), 1);
    EXPECT_TRUE(preferiti.at(0).at(0).toString().isEmpty());
}

TEST(KorCartella, marks_catalogue_is_kept_as_text_and_follows_it)
{
    KorCartella cartella;
    // Kept as a reference on purpose: the last comparison of addresses shows that the catalogue is
    // updated in place, so holders of the reference see the new content.
    const MarksDefinition &vuoto = cartella.GetMarksDefinition();
    // A new catalogue is not quite empty: it holds the single key 0, so the first mark added gets
    // key 1.
    EXPECT_EQ(vuoto.getMarks().keys(), QList<int>({0}));

    MarksDefinition marks;
    marks.addMark(MarksDetails(QColor(), QColor(0x12, 0x34, 0x56), QStringLiteral("blue-ish")));
    EXPECT_TRUE(cartella.SetMarksDefinition(marks));
    // The text in the base data is the form that is kept, and it must match the catalogue after
    // each change. Setting the same marks again returns false, as nothing changes.
    EXPECT_EQ(cartella.GetParametri().marksDefinition, marks.saveToJson());
    EXPECT_FALSE(cartella.SetMarksDefinition(marks));
    const MarksDetails letto = cartella.GetMarksDefinition().getMark(1);
    EXPECT_EQ(letto.description, QStringLiteral("blue-ish"));
    EXPECT_EQ(letto.getColor(MarksDetails::backgroundColor), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(&cartella.GetMarksDefinition(), &vuoto);

    // Base data read again from the settings replace the text directly.
    cartella.GetParametri().marksDefinition.clear();
    // Reading the catalogue has to notice that the text no longer matches and build itself again
    // from it; otherwise the old mark 1 would still be found.
    EXPECT_FALSE(cartella.GetMarksDefinition().hasMark(1));
}

} // namespace
