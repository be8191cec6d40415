/*
 * Exercises KorDataUnit through a small concrete subclass: naming, properties, the modified flag,
 * copying and deletion. The tests build a unit with or without a KorCartella document, act on it,
 * then compare its state and, where signals matter, the counts of a QSignalSpy. A spy counts only
 * what happens after it is attached, so its place among the setup calls is part of each test. Two
 * tables of cases feed the parameterised tests, and the PrintTo overloads label those cases in
 * test output.
 */
#include "base/table/kordataunit.h"

#include "base/table/columntexts.h"
#include "base/document/korcartella.h"
#include "tests/support/qstringprinter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <ostream>
#include "tests/support/casename.h"

namespace {

// Adds only a fixed type number, so what the tests observe is the base class's own behaviour.
// Inherited constructors do not include the copy constructor; the implicit one is used for copying
// and calls the base class's copy constructor.
class UnitProva : public KorDataUnit
{
public:
    using KorDataUnit::KorDataUnit;
    int GetTipoDataUnit() const override { return 1; }
};

void EseguiEliminazioniDifferite()
{
    // A null receiver means posted events of every object, and the type filter limits delivery to
    // deferred deletes. The tests run no event loop of their own, so without this call such
    // deletes would stay queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(KorDataUnit, new_unit_is_empty_and_unmodified)
{
    // Nothing but the id is given, so the values checked below are the constructor's defaults.
    UnitProva unit(nullptr, 20000);
    EXPECT_EQ(unit.GetId(), 20000);
    EXPECT_EQ(unit.GetDocumento(), nullptr);
    EXPECT_EQ(unit.GetApplicazione(), nullptr);
    EXPECT_TRUE(unit.GetNome().isEmpty());
    EXPECT_TRUE(unit.GetNomeXml().isEmpty());
    // With neither a header nor a name set, the fallback has nothing to offer and the result is
    // empty.
    EXPECT_TRUE(unit.GetIntestazioneONome().isEmpty());
    EXPECT_FALSE(unit.IsModificato());
    EXPECT_FALSE(unit.IsSalvaDati());
    EXPECT_FALSE(unit.IsSalvaStruttura());
    EXPECT_FALSE(unit.IsVisibile());
    EXPECT_FALSE(unit.IsSolaLettura());
    EXPECT_EQ(unit.GetOrdine(), 0);
    EXPECT_EQ(unit.GetTabellaOrigine(), 0);
    EXPECT_TRUE(unit.GetListaProprieta().IsEmpty());
}

// One row for the SetNome test: the XML name already held, the name to set, and the XML name
// expected afterwards.
struct NomeCase
{
    const char *nomeXmlIniziale;
    const char *nome;
    const char *nomeXmlAtteso;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as NomeCase.
void PrintTo(const NomeCase &c, std::ostream *os)
{
    *os << '"' << c.nomeXmlIniziale << "\" + \"" << c.nome << '"';
}

class KorDataUnitSetNome : public ::testing::TestWithParam<NomeCase>
{};

TEST_P(KorDataUnitSetNome, derives_xml_name_only_when_missing)
{
    const NomeCase &c = GetParam();
    UnitProva unit(nullptr, 1);
    // SetTesti plants the starting XML name because it stores texts unchanged, whereas SetNomeXml
    // would convert them. It also emits NameChanged, so the spy is attached only afterwards.
    unit.SetTesti(
        ColumnTexts(QString(), QString::fromUtf8(c.nomeXmlIniziale), QString(), QString()));
    QSignalSpy nameChanged(&unit, &KorDataUnit::NameChanged);

    unit.SetNome(QString::fromUtf8(c.nome));

    // The name itself keeps its spaces and brackets; only the derived XML name is reshaped.
    EXPECT_EQ(unit.GetNome(), QString::fromUtf8(c.nome));
    EXPECT_EQ(unit.GetNomeXml(), QString::fromUtf8(c.nomeXmlAtteso));
    EXPECT_EQ(nameChanged.count(), 1);
}

// An empty first column makes SetNome derive the XML name: "cost centres" loses its space and
// gains capitals, giving CostCentres. The last row already holds Accounts, which setting a new
// name must not overwrite.
constexpr NomeCase kNomeCases[] = {
    {"", "Transactions", "Transactions"},
    {"", "cost centres", "CostCentres"},
    {"", "Notes (old)", "Notes_Old"},
    {"Accounts", "Chart of accounts", "Accounts"},
};
INSTANTIATE_TEST_SUITE_P(Nomi, KorDataUnitSetNome, ::testing::ValuesIn(kNomeCases),
                         korvel::NomiValori());

TEST(KorDataUnit, xml_name_takes_identifier_form_without_signal)
{
    UnitProva unit(nullptr, 1);
    QSignalSpy nameChanged(&unit, &KorDataUnit::NameChanged);
    // A directly set XML name is converted as well, so the getter need not return the text that
    // was passed in.
    unit.SetNomeXml(QStringLiteral("cost centres"));
    EXPECT_EQ(unit.GetNomeXml(), QStringLiteral("CostCentres"));
    EXPECT_EQ(nameChanged.count(), 0);
}

TEST(KorDataUnit, header_falls_back_to_name)
{
    UnitProva unit(nullptr, 1);
    QSignalSpy nameChanged(&unit, &KorDataUnit::NameChanged);
    unit.SetNome(QStringLiteral("Accounts"));
    EXPECT_EQ(unit.GetIntestazioneONome(), QStringLiteral("Accounts"));

    unit.SetIntestazione(QStringLiteral("Chart of accounts"));
    EXPECT_EQ(unit.GetIntestazioneONome(), QStringLiteral("Chart of accounts"));

    // An empty header counts as not set, so the name shows through again.
    unit.SetIntestazione(QString());
    EXPECT_EQ(unit.GetIntestazioneONome(), QStringLiteral("Accounts"));
    // One signal from SetNome and one from each of the two SetIntestazione calls, the clearing one
    // included.
    EXPECT_EQ(nameChanged.count(), 3);
}

TEST(KorDataUnit, texts_are_taken_as_given_with_one_signal)
{
    UnitProva unit(nullptr, 1);
    QSignalSpy nameChanged(&unit, &KorDataUnit::NameChanged);
    unit.SetTesti(ColumnTexts(QStringLiteral("my table"),
                              QStringLiteral("my table"),
                              QStringLiteral("My table"),
                              QStringLiteral("Rows of mine")));
    // Name and XML name keep their space and lower case here: SetTesti does no conversion, unlike
    // SetNome and SetNomeXml.
    EXPECT_EQ(unit.GetNome(), QStringLiteral("my table"));
    EXPECT_EQ(unit.GetNomeXml(), QStringLiteral("my table"));
    EXPECT_EQ(unit.GetIntestazione(), QStringLiteral("My table"));
    EXPECT_EQ(unit.GetDescrizione(), QStringLiteral("Rows of mine"));
    EXPECT_EQ(nameChanged.count(), 1);
}

TEST(KorDataUnit, properties_follow_field_container_rules)
{
    UnitProva unit(nullptr, 1);
    unit.SetProprieta(5, QStringLiteral("x"));
    unit.SetProprieta(32700, QStringLiteral("last"));
    // Numbers 0 and 32701 lie just outside the accepted range. Writes to them are dropped without
    // an error, so four calls leave a count of 2.
    unit.SetProprieta(0, QStringLiteral("ignored"));
    unit.SetProprieta(32701, QStringLiteral("ignored"));
    EXPECT_EQ(unit.GetProprieta(5), QStringLiteral("x"));
    EXPECT_EQ(unit.GetProprieta(32700), QStringLiteral("last"));
    EXPECT_TRUE(unit.GetProprieta(6).isEmpty());
    EXPECT_EQ(unit.GetListaProprieta().Count(), 2);

    // Storing an empty value removes the entry instead of keeping a blank one, so the count falls
    // from 2 to 1.
    unit.SetProprieta(5, QString());
    EXPECT_TRUE(unit.GetProprieta(5).isEmpty());
    EXPECT_EQ(unit.GetListaProprieta().Count(), 1);
}

// Combines an id with the two save flags; documentoModificato is the expected outcome, not an
// input.
struct ModificatoCase
{
    int id;
    bool salvaDati;
    bool salvaStruttura;
    bool documentoModificato;
};

// Names only the flags that are set, so the second case prints as "id 20000 rows".
void PrintTo(const ModificatoCase &c, std::ostream *os)
{
    *os << "id " << c.id << (c.salvaDati ? " rows" : "") << (c.salvaStruttura ? " structure" : "");
}

class KorDataUnitSetModificato : public ::testing::TestWithParam<ModificatoCase>
{};

TEST_P(KorDataUnitSetModificato, marks_document_only_for_stored_units)
{
    const ModificatoCase &c = GetParam();
    KorCartella documento;
    UnitProva unit(&documento, c.id);
    unit.SetSalvaDati(c.salvaDati);
    unit.SetSalvaStruttura(c.salvaStruttura);
    // Both spies start after the save flags are set, so only the effects of SetModificato are
    // counted.
    QSignalSpy dataModified(&unit, &KorDataUnit::DataModified);
    QSignalSpy cartellaModified(&documento, &KorCartella::CartellaModified);

    unit.SetModificato(true);

    EXPECT_TRUE(unit.IsModificato());
    EXPECT_EQ(dataModified.count(), 1);
    // The unit is marked and signals in every case; whether the document follows depends on the id
    // and the save flags.
    EXPECT_EQ(documento.IsModificata(), c.documentoModificato);
    EXPECT_EQ(cartellaModified.count(), c.documentoModificato ? 1 : 0);
}

// At id 20000 the document is marked only if rows or structure are saved. Ids 1001 and 1000 have
// neither flag, yet 1001 marks the document and 1000 does not, so the id alone can decide.
constexpr ModificatoCase kModificatoCases[] = {
    {20000, false, false, false},
    {20000, true, false, true},
    {20000, false, true, true},
    {1001, false, false, true},
    {1000, false, false, false},
};
INSTANTIATE_TEST_SUITE_P(Unita, KorDataUnitSetModificato, ::testing::ValuesIn(kModificatoCases),
                         korvel::NomiValori());

TEST(KorDataUnit, data_modified_is_emitted_before_the_flag_is_stored)
{
    UnitProva unit(nullptr, 1);
    QList<bool> visti;
    // The connection is direct, so the lambda runs inside the emission and reads the flag as a
    // listener would see it at that moment.
    QObject::connect(&unit, &KorDataUnit::DataModified, [&] { visti.append(unit.IsModificato()); });

    unit.SetModificato(true);
    unit.SetModificato(true);

    // The first emission still sees false, because the flag is stored after it; the second sees
    // the true left by the first call. Two entries also show that setting an already set flag
    // signals again.
    EXPECT_EQ(visti, (QList<bool>{false, true}));
}

TEST(KorDataUnit, clearing_modified_emits_nothing_and_leaves_document)
{
    KorCartella documento;
    UnitProva unit(&documento, 1);
    unit.SetSalvaDati(true);
    unit.SetModificato(true);
    // Stops the test if the document was never marked, since the later check that it stays marked
    // would then mean nothing.
    ASSERT_TRUE(documento.IsModificata());
    QSignalSpy dataModified(&unit, &KorDataUnit::DataModified);
    QSignalSpy cartellaModified(&documento, &KorCartella::CartellaModified);

    unit.SetModificato(false);

    EXPECT_FALSE(unit.IsModificato());
    // Clearing a unit does not travel up: the document keeps its own mark.
    EXPECT_TRUE(documento.IsModificata());
    EXPECT_EQ(dataModified.count(), 0);
    EXPECT_EQ(cartellaModified.count(), 0);
}

TEST(KorDataUnit, copy_leaves_header_description_and_read_only_behind)
{
    KorCartella documento;
    UnitProva originale(&documento, 20001);
    // The original gets values that differ from the defaults, so a member the copy leaves out
    // shows up as a default instead of matching by chance.
    originale.SetTesti(ColumnTexts(QStringLiteral("Rows"),
                                   QStringLiteral("RowsXml"),
                                   QStringLiteral("Header"),
                                   QStringLiteral("Description")));
    originale.SetSalvaDati(true);
    originale.SetSalvaStruttura(true);
    originale.SetVisibile(true);
    originale.SetSolaLettura(true);
    originale.SetAttributo21(21);
    originale.SetTabellaOrigine(103);
    originale.SetAttributo23(23);
    originale.SetAttributoNonSalvato(2);
    originale.SetOrdine(1000);
    originale.SetProprieta(3, QStringLiteral("p"));
    originale.SetModificato(true);

    const UnitProva copia(originale);

    EXPECT_EQ(copia.GetDocumento(), &documento);
    EXPECT_EQ(copia.GetId(), 20001);
    EXPECT_EQ(copia.GetNome(), QStringLiteral("Rows"));
    EXPECT_EQ(copia.GetNomeXml(), QStringLiteral("RowsXml"));
    EXPECT_TRUE(copia.GetIntestazione().isEmpty());
    EXPECT_TRUE(copia.GetDescrizione().isEmpty());
    EXPECT_TRUE(copia.IsSalvaDati());
    EXPECT_TRUE(copia.IsSalvaStruttura());
    EXPECT_TRUE(copia.IsVisibile());
    // The modified mark travels with the copy, while the read-only flag checked next does not.
    EXPECT_TRUE(copia.IsModificato());
    EXPECT_FALSE(copia.IsSolaLettura());
    EXPECT_EQ(copia.GetAttributo21(), 21);
    EXPECT_EQ(copia.GetTabellaOrigine(), 103);
    EXPECT_EQ(copia.GetAttributo23(), 23);
    EXPECT_EQ(copia.GetAttributoNonSalvato(), 2);
    EXPECT_EQ(copia.GetOrdine(), 1000);
    EXPECT_EQ(copia.GetProprieta(3), QStringLiteral("p"));
}

TEST(KorDataUnit, copy_data_replaces_properties_only)
{
    UnitProva origine(nullptr, 1);
    origine.SetProprieta(1, QStringLiteral("a"));
    origine.SetNome(QStringLiteral("Source"));
    UnitProva destinazione(nullptr, 2);
    destinazione.SetProprieta(2, QStringLiteral("b"));
    destinazione.SetNome(QStringLiteral("Target"));

    // The properties are replaced, not merged: number 2 disappears, number 1 arrives, and the name
    // stays Target.
    EXPECT_TRUE(destinazione.CopiaDati(origine));

    EXPECT_EQ(destinazione.GetProprieta(1), QStringLiteral("a"));
    EXPECT_TRUE(destinazione.GetProprieta(2).isEmpty());
    EXPECT_EQ(destinazione.GetNome(), QStringLiteral("Target"));
    // ImportaDati answers false for the same source that CopiaDati has just accepted.
    EXPECT_FALSE(destinazione.ImportaDati(origine));
}

TEST(KorDataUnit, settings_key_carries_the_id)
{
    // The id is written as a signed decimal, so a negative one keeps its minus sign in the key.
    EXPECT_EQ(UnitProva(nullptr, 50).GetChiaveImpostazioni(), QStringLiteral("TABELLA_50"));
    EXPECT_EQ(UnitProva(nullptr, -3).GetChiaveImpostazioni(), QStringLiteral("TABELLA_-3"));
}

TEST(KorDataUnit, delete_is_announced_and_deferred)
{
    // The unit must be on the heap because it is destroyed through Elimina. QPointer becomes null
    // on destruction, which makes that moment visible.
    QPointer<UnitProva> unit = new UnitProva(nullptr, 1);
    unit->SetNome(QStringLiteral("Rows"));
    QString nomeAlSegnale;
    // Reading the name inside the slot shows that the unit is still intact when the deletion is
    // announced.
    QObject::connect(unit, &KorDataUnit::AboutToDelete, [&] { nomeAlSegnale = unit->GetNome(); });

    unit->Elimina();

    EXPECT_EQ(nomeAlSegnale, QStringLiteral("Rows"));
    // Elimina returns with the object still alive; it goes only once the deferred deletes are
    // delivered below.
    ASSERT_FALSE(unit.isNull());
    EseguiEliminazioniDifferite();
    EXPECT_TRUE(unit.isNull());
}

} // namespace
