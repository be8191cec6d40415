/*
 * Settings are stored as rows of a table, keyed by section, subsection and key, and these tests
 * drive the functions that read, write and remove them, one by one or as the document's whole base
 * data. Each test starts from a document with an empty settings table, syskey, and two further
 * tables. The application object and those two tables do nothing in their settings hooks but
 * append a line to one shared list, so a test can compare the exact order of the calls. Tests that
 * read base data write it first and clear the list in between, which leaves just the hooks of the
 * read.
 */
#include "base/document/impostazionicartella.h"

#include "base/document/controllopassword.h"
#include "base/table/kdtabdati.h"
#include "base/services/koraction.h"
#include "base/document/korcartella.h"
#include "base/document/parametricartella.h"
#include "base/table/rigalist.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Shared log of the order in which the settings hooks run.
QStringList *g_log = nullptr;

// Reading and writing leave different entries, so a read that ran the write hook would show up in
// the comparison.
class AppImpostazioni : public KorAction
{
public:
    explicit AppImpostazioni(KorCartella *cartella)
        : KorAction(cartella, nullptr)
    {}
    void LeggiImpostazioni() override { *g_log << QStringLiteral("app:leggi"); }
    void ScriviImpostazioni() override { *g_log << QStringLiteral("app:scrivi"); }
};

// The entry carries the table id, for example "salva:103", which lets a test tell the order among
// tables and not just the number of calls.
class TabellaImpostazioni : public KDTabDati
{
public:
    using KDTabDati::KDTabDati;
    void SalvaImpostazioni() override { *g_log << QStringLiteral("salva:%1").arg(GetId()); }
    void CaricaImpostazioni() override { *g_log << QStringLiteral("carica:%1").arg(GetId()); }
};

class ImpostazioniCartellaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before anything is built, because the hooks dereference g_log without checking it.
        g_log = &log;
        documento = std::make_unique<KorCartella>();
        applicazione = new AppImpostazioni(documento.get());
        documento->SetApplicazione(applicazione);
        // A plain KDTabDati, unlike the next two: whatever its own settings hooks do, they add no
        // entry to the log. That is why the expected logs name 103 and 20000 but not this table.
        syskey = new KDTabDati(documento.get(), ImpostazioniCartella::IdTabella);
        prima = new TabellaImpostazioni(documento.get(), 103);
        seconda = new TabellaImpostazioni(documento.get(), 20000);
        // The order of this list is the order in which the tables' entries are expected: 103
        // before 20000. A new table added here changes the expected logs if it is a
        // TabellaImpostazioni.
        unita = {syskey, prima, seconda};
        for (KorDataUnit *u : qAsConst(unita))
            documento->AggiungiDataUnit(u);
    }
    // log belongs to the fixture object and dies with it, so the pointer must not outlive the
    // test. After this point no settings hook may run, since it would write through a null
    // pointer.
    void TearDown() override { g_log = nullptr; }

    // Declared before documento, so it is destroyed after it.
    QStringList log;
    std::unique_ptr<KorCartella> documento;
    // Plain pointers into what SetUp built with the document as constructor argument. The fixture
    // deletes none of them and uses them just while documento is alive.
    AppImpostazioni *applicazione = nullptr;
    KDTabDati *syskey = nullptr;
    TabellaImpostazioni *prima = nullptr;
    TabellaImpostazioni *seconda = nullptr;
    QList<KorDataUnit *> unita;
};

TEST_F(ImpostazioniCartellaTest, SetGetRemoveBySectionSubsectionKey)
{
    struct Riga
    {
        const char *sezione, *sottosezione, *chiave, *valore;
    };
    // Each later row differs from the first in exactly one part of the key: orient in the key,
    // FILTRO in the subsection, ALTRA in the section. A lookup that ignored one part would return
    // another row's value.
    const Riga righe[] = {
        {"APP", "STAMPA", "margine", "10"},
        {"APP", "STAMPA", "orient", "L"},
        {"APP", "FILTRO", "margine", "filtro"},
        {"ALTRA", "STAMPA", "margine", "altro"},
    };
    for (const Riga &r : righe) {
        EXPECT_TRUE(ImpostazioniCartella::ScriviImpostazione(syskey,
                                                             QString::fromUtf8(r.valore),
                                                             QString::fromUtf8(r.sezione),
                                                             QString::fromUtf8(r.sottosezione),
                                                             QString::fromUtf8(r.chiave)));
    }
    // Reading starts after all four writes, so a write that replaced an earlier row by mistake is
    // noticed here.
    for (const Riga &r : righe) {
        QString valore;
        EXPECT_TRUE(ImpostazioniCartella::LeggiImpostazione(syskey,
                                                            &valore,
                                                            QString::fromUtf8(r.sezione),
                                                            QString::fromUtf8(r.sottosezione),
                                                            QString::fromUtf8(r.chiave)));
        EXPECT_EQ(valore, QString::fromUtf8(r.valore)) << r.sezione << r.sottosezione << r.chiave;
    }
    EXPECT_EQ(syskey->GetNumeroRighe(), 4);

    // Overwrite keeps one row per key.
    ImpostazioniCartella::ScriviImpostazione(syskey,
                                             QStringLiteral("12"),
                                             QStringLiteral("APP"),
                                             QStringLiteral("STAMPA"),
                                             QStringLiteral("margine"));
    EXPECT_EQ(syskey->GetNumeroRighe(), 4);
    // The stored text "12" is converted by the integer reader, and it is the new value, not the
    // first "10".
    int margine = 0;
    EXPECT_TRUE(ImpostazioniCartella::LeggiImpostazioneInt(syskey,
                                                           &margine,
                                                           QStringLiteral("APP"),
                                                           QStringLiteral("STAMPA"),
                                                           QStringLiteral("margine")));
    EXPECT_EQ(margine, 12);

    // With all three parts given, one row goes: four rows become three.
    EXPECT_TRUE(ImpostazioniCartella::RimuoviImpostazione(
        syskey, QStringLiteral("APP"), QStringLiteral("STAMPA"), QStringLiteral("orient")));
    // The "?" shows that a failed read empties the output instead of leaving the caller's old text
    // in it.
    QString valore = QStringLiteral("?");
    EXPECT_FALSE(ImpostazioniCartella::LeggiImpostazione(syskey,
                                                         &valore,
                                                         QStringLiteral("APP"),
                                                         QStringLiteral("STAMPA"),
                                                         QStringLiteral("orient")));
    EXPECT_TRUE(valore.isEmpty());

    // A whole section goes, the other stays.
    EXPECT_TRUE(ImpostazioniCartella::RimuoviImpostazione(
        syskey, QStringLiteral("APP"), QString(), QString()));
    // Empty subsection and key match everything in the section. Of the three rows left,
    // APP/STAMPA/margine and APP/FILTRO/margine go, and ALTRA/STAMPA/margine remains.
    EXPECT_EQ(syskey->GetNumeroRighe(), 1);
    EXPECT_TRUE(ImpostazioniCartella::LeggiImpostazione(syskey,
                                                        &valore,
                                                        QStringLiteral("ALTRA"),
                                                        QStringLiteral("STAMPA"),
                                                        QStringLiteral("margine")));
}

TEST_F(ImpostazioniCartellaTest, TypedReadersAndMissingKeys)
{
    const QString s = QStringLiteral("S");
    const QString t = QStringLiteral("T");
    ImpostazioniCartella::ScriviImpostazioneInt(syskey, -42, s, t, QStringLiteral("int"));
    // 3000000000 is above 2147483647, the largest 32-bit signed integer, so the check needs a long
    // of more than 32 bits.
    ImpostazioniCartella::ScriviImpostazione(
        syskey, QStringLiteral("3000000000"), s, t, QStringLiteral("long"));
    ImpostazioniCartella::ScriviImpostazione(
        syskey, QStringLiteral("0"), s, t, QStringLiteral("bool"));
    // An empty value is still stored as a row. The key is therefore found later, which is
    // different from a key that was never written.
    ImpostazioniCartella::ScriviImpostazione(syskey, QString(), s, t, QStringLiteral("vuoto"));

    // Start values differ from the expected results, so a reader that returned true without
    // setting its output would fail.
    int i = 1;
    long l = 1;
    bool b = false;
    EXPECT_TRUE(
        ImpostazioniCartella::LeggiImpostazioneInt(syskey, &i, s, t, QStringLiteral("int")));
    EXPECT_EQ(i, -42);
    EXPECT_TRUE(
        ImpostazioniCartella::LeggiImpostazioneLong(syskey, &l, s, t, QStringLiteral("long")));
    EXPECT_EQ(l, 3000000000L);
    // Any non-empty text is true, "0" included.
    EXPECT_TRUE(
        ImpostazioniCartella::LeggiImpostazioneBool(syskey, &b, s, t, QStringLiteral("bool")));
    EXPECT_TRUE(b);
    // b is still true from the read before. The call must return true because the key exists, and
    // yet set b to false because its text is empty.
    EXPECT_TRUE(
        ImpostazioniCartella::LeggiImpostazioneBool(syskey, &b, s, t, QStringLiteral("vuoto")));
    EXPECT_FALSE(b);

    // For a missing key the reader returns false and also overwrites the 5 with 0, so a caller
    // can't keep a default by presetting the variable.
    i = 5;
    EXPECT_FALSE(
        ImpostazioniCartella::LeggiImpostazioneInt(syskey, &i, s, t, QStringLiteral("manca")));
    EXPECT_EQ(i, 0);
    // Key "int" does exist under S and T, but an empty section finds nothing: in a read it is no
    // wildcard.
    QString v = QStringLiteral("?");
    EXPECT_FALSE(
        ImpostazioniCartella::LeggiImpostazione(syskey, &v, QString(), t, QStringLiteral("int")));
    EXPECT_TRUE(v.isEmpty());
    // A write without a section is refused as well. Empty parts are accepted above just for
    // removal, and there for subsection and key.
    EXPECT_FALSE(
        ImpostazioniCartella::ScriviImpostazione(syskey, QStringLiteral("x"), QString(), t, s));
}

// A null table makes write, read and removal return false, and the read still empties its output.
TEST_F(ImpostazioniCartellaTest, WithoutSettingsTableNothingIsFoundOrWritten)
{
    QString v = QStringLiteral("?");
    EXPECT_FALSE(ImpostazioniCartella::ScriviImpostazione(nullptr,
                                                          QStringLiteral("x"),
                                                          QStringLiteral("A"),
                                                          QStringLiteral("B"),
                                                          QStringLiteral("C")));
    EXPECT_FALSE(ImpostazioniCartella::LeggiImpostazione(
        nullptr, &v, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")));
    EXPECT_TRUE(v.isEmpty());
    EXPECT_FALSE(ImpostazioniCartella::RimuoviImpostazione(
        nullptr, QStringLiteral("A"), QString(), QString()));

    // Without a settings table no base data can be stored, but the hooks run all the same: the
    // application first, then the one table in the list.
    ParametriCartella p;
    ImpostazioniCartella::ScriviDatiBase(p, nullptr, applicazione, {prima});
    EXPECT_EQ(log, QStringList({QStringLiteral("app:scrivi"), QStringLiteral("salva:103")}));
}

TEST_F(ImpostazioniCartellaTest, WriteRunsHooksInOrderAndResetsTable)
{
    // The spy is attached before the write, because it counts just the signals sent after its
    // creation. Many keys are written, yet a single reset is expected, so views reload once and
    // not per key.
    QSignalSpy reset(syskey, &KDTabDati::ResetTable);
    ParametriCartella p;
    p.Intestazione1 = QStringLiteral("Ditta");
    ImpostazioniCartella::ScriviDatiBase(p, syskey, applicazione, unita);
    // The application hook comes before the tables, and these follow the order of unita.
    EXPECT_EQ(log,
              QStringList({QStringLiteral("app:scrivi"),
                           QStringLiteral("salva:103"),
                           QStringLiteral("salva:20000")}));
    EXPECT_EQ(reset.count(), 1);
    QString testo;
    EXPECT_TRUE(ImpostazioniCartella::LeggiImpostazione(syskey,
                                                        &testo,
                                                        QStringLiteral("CARTELLA"),
                                                        QStringLiteral("DATIBASECARTELLA"),
                                                        QStringLiteral("Intestazione1")));
    EXPECT_EQ(testo, QStringLiteral("Ditta"));
    // The VAT number was left at its default in p, and its key is found all the same, so a field
    // does not have to be set by the caller to get a row. Address data has its own section, apart
    // from the CARTELLA rows.
    EXPECT_TRUE(ImpostazioniCartella::LeggiImpostazione(syskey,
                                                        &testo,
                                                        QStringLiteral("CONTADATIBASE"),
                                                        QStringLiteral("ADDRESS"),
                                                        QStringLiteral("csAddressVatNumber")));
}

// The return value of LeggiDatiBase tells whether the default style changed, not whether the read
// succeeded.
TEST_F(ImpostazioniCartellaTest, ReadReportsDefaultStyleChangeOnce)
{
    ParametriCartella scritti;
    scritti.StileDefault = 100;
    scritti.csAddressCity = QStringLiteral("Lugano");
    ImpostazioniCartella::ScriviDatiBase(scritti, syskey, applicazione, unita);
    // Drops the entries of the write, otherwise the comparison below would see six lines instead
    // of three.
    log.clear();

    ParametriCartella letti;
    EXPECT_TRUE(ImpostazioniCartella::LeggiDatiBase(letti, syskey, applicazione, unita));
    EXPECT_EQ(log,
              QStringList({QStringLiteral("app:leggi"),
                           QStringLiteral("carica:103"),
                           QStringLiteral("carica:20000")}));
    EXPECT_EQ(letti.StileDefault, 100);
    EXPECT_EQ(letti.csAddressCity, QStringLiteral("Lugano"));
    // letti already holds style 100 from the first read, so the same data now reports no change.
    EXPECT_FALSE(ImpostazioniCartella::LeggiDatiBase(letti, syskey, applicazione, unita));
}

TEST_F(ImpostazioniCartellaTest, ReadWithoutCurrentLanguageStillReadsAddressAndHooks)
{
    ParametriCartella scritti;
    scritti.StileDefault = 140;
    scritti.Intestazione1 = QStringLiteral("dalle impostazioni");
    scritti.csAddressCity = QStringLiteral("Bellinzona");
    ImpostazioniCartella::ScriviDatiBase(scritti, syskey, applicazione, unita);
    // This one key decides whether the CARTELLA base data is read. The rows for style 140 and the
    // heading stay in the table and must be ignored without it.
    ImpostazioniCartella::RimuoviImpostazione(syskey,
                                              QStringLiteral("CARTELLA"),
                                              QStringLiteral("DATIBASECARTELLA"),
                                              QStringLiteral("LangID_current"));
    log.clear();

    ParametriCartella letti;
    // A marker value: if the read took the heading from the table, "dalle impostazioni" would
    // replace it.
    letti.Intestazione1 = QStringLiteral("dall'intestazione");
    EXPECT_FALSE(ImpostazioniCartella::LeggiDatiBase(letti, syskey, applicazione, unita));
    EXPECT_EQ(letti.Intestazione1, QStringLiteral("dall'intestazione"));
    EXPECT_EQ(letti.StileDefault, 0);
    // The address is read from its own section and does not depend on the missing language key.
    EXPECT_EQ(letti.csAddressCity, QStringLiteral("Bellinzona"));
    // One entry from the application and one from each of the two logging tables.
    EXPECT_EQ(log.size(), 3);
}

TEST_F(ImpostazioniCartellaTest, ChangeMarksModifiedAndSnapshotRestoresPreviousData)
{
    ParametriCartella attuali;
    attuali.Intestazione1 = QStringLiteral("Vecchia ditta");
    attuali.arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    attuali.SetPassword(QStringLiteral("prima"));
    // The old values have to be in the table before the change, as they would be in a document in
    // use.
    ImpostazioniCartella::ScriviDatiBase(attuali, syskey, applicazione, unita);
    // The write above may leave the document marked as modified. Clearing the flag and attaching
    // the spy afterwards ties both results to ModificaImpostazioni alone.
    documento->SetModificata(false);
    QSignalSpy modificato(documento.get(), &KorCartella::CartellaModified);

    // Starting from a copy keeps the other fields equal, so just heading, rounding and password
    // differ.
    ParametriCartella nuovi = attuali;
    nuovi.Intestazione1 = QStringLiteral("Nuova ditta");
    nuovi.arrotonda = CArrotonda(0, CArrotonda::ARROT_HALF_EVEN);
    nuovi.SetPassword(QStringLiteral("dopo"));
    RigaList istantanea;
    ImpostazioniCartella::ModificaImpostazioni(
        documento.get(), attuali, nuovi, syskey, unita, &istantanea);

    EXPECT_TRUE(documento->IsModificata());
    // Has to be an ASSERT, because the next line reads the first recorded signal.
    ASSERT_EQ(modificato.count(), 1);
    EXPECT_TRUE(modificato.at(0).at(0).toBool());
    // The call updates the caller's object as well as the table rows, which are checked next.
    EXPECT_EQ(attuali.Intestazione1, QStringLiteral("Nuova ditta"));
    QString testo;
    ImpostazioniCartella::LeggiImpostazione(syskey,
                                            &testo,
                                            QStringLiteral("CARTELLA"),
                                            QStringLiteral("DATIBASECARTELLA"),
                                            QStringLiteral("Intestazione1"));
    EXPECT_EQ(testo, QStringLiteral("Nuova ditta"));
    // Every base-data key, and only those, is in the snapshot.
    EXPECT_EQ(istantanea.Count(), 16);

    // What undoing the step does: the rows back, the base data read again.
    EXPECT_TRUE(ImpostazioniCartella::RipristinaRigheDatiBase(syskey, istantanea));
    // Putting the rows back changes just the table. attuali keeps the new values until it is read
    // again.
    ImpostazioniCartella::LeggiDatiBase(attuali, syskey, applicazione, unita);
    EXPECT_EQ(attuali.Intestazione1, QStringLiteral("Vecchia ditta"));
    // The change altered both the decimals, 2 to 0, and the rounding mode, so both parts must come
    // back.
    EXPECT_EQ(attuali.arrotonda, CArrotonda(2, CArrotonda::ARROT_HALF_UP));
    // Checked in both directions, since a document without an effective password might accept the
    // old one too.
    EXPECT_TRUE(attuali.VerificaPassword(QStringLiteral("prima")));
    EXPECT_FALSE(attuali.VerificaPassword(QStringLiteral("dopo")));
}

TEST_F(ImpostazioniCartellaTest, SnapshotNeverHoldsPlainPassword)
{
    ParametriCartella attuali;
    // Puts plain text where a check value is expected. syskey is still empty in this test, so the
    // PW entry of the snapshot can't come from an older row.
    attuali.SetPasswordControllo(QStringLiteral("CHIARA"));
    RigaList istantanea;
    ImpostazioniCartella::ModificaImpostazioni(
        documento.get(), attuali, ParametriCartella(), syskey, unita, &istantanea);
    QString pw;
    ASSERT_TRUE(istantanea.GetValoreChiavi(
        pw, QStringLiteral("CARTELLA"), QStringLiteral("DATIBASECARTELLA"), QStringLiteral("PW")));
    // The snapshot must hold a check value and not the text itself. It is verified with lower-case
    // "chiara" although "CHIARA" was set, so letter case makes no difference here.
    EXPECT_TRUE(ControlloPassword::IsValoreControllo(pw));
    EXPECT_TRUE(ControlloPassword::Verifica(QStringLiteral("chiara"), pw));
}

} // namespace
