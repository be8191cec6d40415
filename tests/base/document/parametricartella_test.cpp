/*
 * Checks how document parameters are built, written to keyed rows in a RigaList and read back into
 * a fresh object. General settings and the postal address are written and read by separate calls
 * under different keys, so a full round trip needs both pairs. Reading the general settings
 * depends on the current language key being present, whereas the address does not. Passwords pass
 * through the same rows, as a check value or, in older data, as plain text that the next write
 * converts.
 */
#include "base/document/parametricartella.h"

#include "base/document/controllopassword.h"
#include "base/document/parametrinuovacartella.h"
#include "base/table/rigalist.h"
#include "system/langid.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// The first two parts of the three-part key for general settings; the third part names the single
// value, such as lastPage or PW.
const QString kCartella = QStringLiteral("CARTELLA");
const QString kDatiBase = QStringLiteral("DATIBASECARTELLA");

// Builds a sparse map from number to text, in which numbers that are not listed have no entry at
// all.
ContCampo Mappa(std::initializer_list<std::pair<int, const char *>> voci)
{
    ContCampo mappa;
    for (const auto &voce : voci)
        mappa.SetValore(voce.first, QString::fromUtf8(voce.second));
    return mappa;
}

// Every member with a settings key set away from its default.
ParametriCartella Compilati()
{
    ParametriCartella p;
    p.lastPage = 7;
    p.Intestazione1 = QStringLiteral("Rossi SpA");
    p.Intestazione2 = QStringLiteral("Bilancio 2026");
    p.ProprietaAddons = QStringLiteral("addon=1;beta");
    p.StileDefault = 120;
    p.arrotonda = CArrotonda(3, CArrotonda::ARROT_HALF_EVEN);
    p.marksDefinition = QStringLiteral("{\"marks\":[{\"id\":1}]}");
    p.NazioneNr = 41;
    p.hashMethod = 5;
    // Gaps in the numbering: only non-empty entries exist.
    p.ccVarLibereChiave = Mappa({{1, "iva"}, {3, "cassa"}, {9, "conto"}});
    // Key 3 is left out here although the map above has it, so the two maps must travel
    // independently of each other.
    p.ccVarLibereValore = Mappa({{1, "22"}, {9, "1000"}});
    p.ccPrefVisualizza = Mappa({{2, "x"}, {40, "y"}});
    // The two locales differ from each other, so a mix-up between the current and the creation
    // language would show after reading.
    p.SetLocale(QLocale(QLocale::Italian, QLocale::Switzerland));
    p.SetLocaleCreazione(QLocale(QLocale::Portuguese, QLocale::Brazil));
    p.SetPassword(QStringLiteral("apriti"));
    p.csAddressCourtesy = QStringLiteral("Sig.");
    p.csAddressCompany = QStringLiteral("Rossi SpA");
    p.csAddressName = QStringLiteral("Mario");
    p.csAddressFamilyName = QStringLiteral("Rossi");
    p.csAddressStreet1 = QStringLiteral("Via Roma 1");
    p.csAddressStreet2 = QStringLiteral("Scala B");
    p.csAddressZip = QStringLiteral("6900");
    p.csAddressCity = QStringLiteral("Lugano");
    p.csAddressRegion = QStringLiteral("TI");
    p.csAddressCountry = QStringLiteral("CH");
    p.csAddressWeb = QStringLiteral("https://example.ch");
    p.csAddressEmail = QStringLiteral("m@example.ch");
    p.csAddressPhone = QStringLiteral("+41 91 000 00 00");
    p.csAddressMobile = QStringLiteral("+41 79 000 00 00");
    p.csAddressFax = QStringLiteral("+41 91 000 00 01");
    p.csAddressFiscalNumber = QStringLiteral("RSSMRA80A01H501U");
    p.csAddressVatNumber = QStringLiteral("CHE-123.456.789");
    return p;
}

// Uses EXPECT and not ASSERT, so one differing member does not hide the others. A new address
// member has to be added here, in Compilati and in the row count checked further down.
void ConfrontaIndirizzo(const ParametriCartella &a, const ParametriCartella &b)
{
    EXPECT_EQ(a.csAddressCourtesy, b.csAddressCourtesy);
    EXPECT_EQ(a.csAddressCompany, b.csAddressCompany);
    EXPECT_EQ(a.csAddressName, b.csAddressName);
    EXPECT_EQ(a.csAddressFamilyName, b.csAddressFamilyName);
    EXPECT_EQ(a.csAddressStreet1, b.csAddressStreet1);
    EXPECT_EQ(a.csAddressStreet2, b.csAddressStreet2);
    EXPECT_EQ(a.csAddressZip, b.csAddressZip);
    EXPECT_EQ(a.csAddressCity, b.csAddressCity);
    EXPECT_EQ(a.csAddressRegion, b.csAddressRegion);
    EXPECT_EQ(a.csAddressCountry, b.csAddressCountry);
    EXPECT_EQ(a.csAddressWeb, b.csAddressWeb);
    EXPECT_EQ(a.csAddressEmail, b.csAddressEmail);
    EXPECT_EQ(a.csAddressPhone, b.csAddressPhone);
    EXPECT_EQ(a.csAddressMobile, b.csAddressMobile);
    EXPECT_EQ(a.csAddressFax, b.csAddressFax);
    EXPECT_EQ(a.csAddressFiscalNumber, b.csAddressFiscalNumber);
    EXPECT_EQ(a.csAddressVatNumber, b.csAddressVatNumber);
}

TEST(ParametriCartella, DefaultsOfNewDocument)
{
    const ParametriCartella p;
    // The literal pins the number itself, while the next test compares with the named default.
    EXPECT_EQ(p.hashMethod, 4);
    EXPECT_FALSE(p.HasPassword());
    // With no password set, the empty password is the one that verifies.
    EXPECT_TRUE(p.VerificaPassword(QString()));
    EXPECT_EQ(p.lastPage, 0);
    EXPECT_EQ(p.StileDefault, 0);
    EXPECT_TRUE(p.marksDefinition.isEmpty());
    // QLocale() is the process default, so this does not depend on the machine running the test.
    EXPECT_EQ(p.GetLocaleQuarto(), QLocale());
    EXPECT_NE(p.GetLangModule(), nullptr);
}

TEST(ParametriCartella, NewDocumentTakesTheParameters)
{
    // The values given here become the current, creation and third locale alike. The fourth is not
    // taken from the parameters and stays at the default.
    ParametriNuovaCartella nuova(TipoFileApp(100, 130, 100));
    nuova.decimaliImporto = 3;
    nuova.arrotondamento = CArrotonda::ARROT_HALF_EVEN;
    nuova.nazione = 756;
    nuova.lingua = QLocale(QLocale::French, QLocale::France);

    const ParametriCartella p(nuova);
    EXPECT_EQ(p.tipoFileGruppo, 100);
    EXPECT_EQ(p.tipoFileNumero, 130);
    EXPECT_EQ(p.tipoFileVersione, 100);
    EXPECT_EQ(p.GetTipoFile(), TipoFileApp(100, 130, 100));
    EXPECT_EQ(p.arrotonda, CArrotonda(3, CArrotonda::ARROT_HALF_EVEN));
    EXPECT_EQ(p.NazioneNr, 756);
    EXPECT_EQ(p.GetLocale(), nuova.lingua);
    EXPECT_EQ(p.GetLocaleCreazione(), nuova.lingua);
    EXPECT_EQ(p.GetLocaleTerzo(), nuova.lingua);
    EXPECT_EQ(p.GetLocaleQuarto(), QLocale());
    EXPECT_EQ(p.hashMethod, ParametriCartella::HashMethodDefault);
    EXPECT_FALSE(p.HasPassword());
    EXPECT_NE(p.GetLangModule(), nullptr);
}

TEST(ParametriCartella, EveryKeyedMemberSurvivesWriteAndRead)
{
    ParametriCartella scritti = Compilati();
    // Set to non-zero values so that the zeros expected after reading prove that the triple was
    // not written to the rows.
    scritti.tipoFileGruppo = 100;
    scritti.tipoFileNumero = 110;
    RigaList impostazioni;
    scritti.ScriviImpostazioni(impostazioni);
    scritti.ScriviIndirizzo(impostazioni);

    ParametriCartella letti;
    // A fresh object is used, so every value compared below must have come from the rows.
    ASSERT_TRUE(letti.LeggiImpostazioni(impostazioni));
    letti.LeggiIndirizzo(impostazioni);

    EXPECT_EQ(letti.lastPage, 7);
    EXPECT_EQ(letti.Intestazione1, scritti.Intestazione1);
    EXPECT_EQ(letti.Intestazione2, scritti.Intestazione2);
    EXPECT_EQ(letti.ProprietaAddons, scritti.ProprietaAddons);
    EXPECT_EQ(letti.StileDefault, 120);
    EXPECT_EQ(letti.arrotonda, CArrotonda(3, CArrotonda::ARROT_HALF_EVEN));
    EXPECT_EQ(letti.marksDefinition, scritti.marksDefinition);
    EXPECT_EQ(letti.NazioneNr, 41);
    EXPECT_EQ(letti.hashMethod, 5);
    EXPECT_EQ(letti.ccVarLibereChiave, scritti.ccVarLibereChiave);
    EXPECT_EQ(letti.ccVarLibereValore, scritti.ccVarLibereValore);
    EXPECT_EQ(letti.ccPrefVisualizza, scritti.ccPrefVisualizza);
    EXPECT_EQ(letti.ccVarLibereChiave.GetValore(3), QStringLiteral("cassa"));
    // Key 2 was never set: the gap reads as empty text and is not counted, leaving the three
    // entries 1, 3 and 9.
    EXPECT_TRUE(letti.ccVarLibereChiave.GetValore(2).isEmpty());
    EXPECT_EQ(letti.ccVarLibereChiave.Count(), 3);
    EXPECT_EQ(letti.GetLangId(), scritti.GetLangId());
    // Locales travel as language ids, so they come back as the language services make them.
    EXPECT_EQ(letti.GetLocale(), LocaleDaLangId(scritti.GetLangId()));
    EXPECT_EQ(letti.GetLocale().language(), QLocale::Italian);
    EXPECT_EQ(letti.GetLocaleCreazione(), QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(letti.GetPasswordControllo(), scritti.GetPasswordControllo());
    // The password was set as "apriti", so the check ignores letter case even after a round trip
    // through the rows.
    EXPECT_TRUE(letti.VerificaPassword(QStringLiteral("APRITI")));
    ConfrontaIndirizzo(letti, scritti);
    // The file-type triple travels in the file header only.
    EXPECT_EQ(letti.tipoFileGruppo, 0);
    EXPECT_EQ(letti.tipoFileNumero, 0);

    // A second write of the same data changes nothing.
    EXPECT_FALSE(letti.ScriviImpostazioni(impostazioni));
}

TEST(ParametriCartella, ZeroIntegersAreEmptyValues)
{
    // Zero is stored as a present row with empty text, so a reader must take empty as 0 and not as
    // "keep the current value".
    ParametriCartella p;
    p.arrotonda = CArrotonda(0, CArrotonda::ARROT_HALF_UP);
    p.StileDefault = 0;
    RigaList impostazioni;
    p.ScriviImpostazioni(impostazioni);

    for (const char *chiave : {"DecimaliImporto", "StileDefault", "lastPage"}) {
        // The question mark makes an output string that was never assigned visible, since it would
        // fail the emptiness check.
        QString valore = QStringLiteral("?");
        EXPECT_TRUE(
            impostazioni.GetValoreChiavi(valore, kCartella, kDatiBase, QLatin1String(chiave)))
            << chiave;
        EXPECT_TRUE(valore.isEmpty()) << chiave;
    }
    ParametriCartella letti;
    // Starts from 80 and from two decimals with half-even rounding, so the expected zeros appear
    // only if the empty values really overwrite what was there.
    letti.StileDefault = 80;
    letti.arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_EVEN);
    ASSERT_TRUE(letti.LeggiImpostazioni(impostazioni));
    EXPECT_EQ(letti.StileDefault, 0);
    EXPECT_EQ(letti.arrotonda, CArrotonda(0, CArrotonda::ARROT_HALF_UP));
}

TEST(ParametriCartella, WithoutCurrentLanguageKeyHeaderDataStay)
{
    ParametriCartella origine = Compilati();
    RigaList impostazioni;
    origine.ScriviImpostazioni(impostazioni);
    origine.ScriviIndirizzo(impostazioni);
    // This key decides whether the rows count as usable settings. Without it LeggiImpostazioni
    // returns false and leaves the members as they were, for example four decimals instead of the
    // three in the rows.
    impostazioni.RimuoviChiavi(kCartella, kDatiBase, QStringLiteral("LangID_current"));

    ParametriCartella dalFile;
    dalFile.Intestazione1 = QStringLiteral("dall'intestazione");
    dalFile.arrotonda = CArrotonda(4, CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4);
    EXPECT_FALSE(dalFile.LeggiImpostazioni(impostazioni));
    // The address is read independently of that refusal, so the city still arrives.
    dalFile.LeggiIndirizzo(impostazioni);
    EXPECT_EQ(dalFile.Intestazione1, QStringLiteral("dall'intestazione"));
    EXPECT_EQ(dalFile.arrotonda, CArrotonda(4, CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4));
    EXPECT_EQ(dalFile.csAddressCity, QStringLiteral("Lugano"));
}

TEST(ParametriCartella, AddressRowsStartWithCompany)
{
    ParametriCartella p = Compilati();
    RigaList impostazioni;
    p.ScriviIndirizzo(impostazioni);
    // One row per address member, 17 in all. The order is fixed by the writer and not by the
    // assignments in Compilati: the company comes first, followed by the courtesy title.
    ASSERT_EQ(impostazioni.Count(), 17);
    EXPECT_EQ(impostazioni.At(0).campiDati.GetValore(RigaList::NcdChiave3),
              QStringLiteral("csAddressCompany"));
    EXPECT_EQ(impostazioni.At(1).campiDati.GetValore(RigaList::NcdChiave3),
              QStringLiteral("csAddressCourtesy"));
    // The address uses its own first and second key parts, so removing or rewriting general
    // settings does not touch it.
    EXPECT_EQ(impostazioni.At(0).campiDati.GetValore(RigaList::NcdChiave1),
              QStringLiteral("CONTADATIBASE"));
    EXPECT_EQ(impostazioni.At(0).campiDati.GetValore(RigaList::NcdChiave2),
              QStringLiteral("ADDRESS"));
}

TEST(ParametriCartella, LanguageIdsAndModule)
{
    ParametriCartella p;
    // Going from locale to id and back is checked on the language alone, because the id is
    // converted through the language services.
    const int idItaliano = LangIdDaLocale(QLocale(QLocale::Italian, QLocale::Italy));
    p.SetLangId(idItaliano);
    EXPECT_EQ(p.GetLangId(), idItaliano);
    EXPECT_EQ(p.GetLocale().language(), QLocale::Italian);
    EXPECT_NE(p.GetLangModule(), nullptr);
    p.SetLangIdCreazione(idItaliano);
    EXPECT_EQ(p.GetLangIdCreazione(), idItaliano);
    p.SetLangIdTerzo(idItaliano);
    EXPECT_EQ(p.GetLocaleTerzo().language(), QLocale::Italian);

    // A copy keeps the locale and compares equal on the language module, so copying does not
    // produce a different module.
    const ParametriCartella copia = p;
    EXPECT_EQ(copia.GetLocale(), p.GetLocale());
    EXPECT_EQ(copia.GetLangModule(), p.GetLangModule());
}

TEST(ParametriCartella, PasswordStoredOnlyAsCheckValue)
{
    ParametriCartella p;
    p.SetPassword(QStringLiteral("Segreta"));
    EXPECT_TRUE(p.HasPassword());
    // From here on the object holds a derived check value, and verification works on that without
    // the typed text.
    EXPECT_TRUE(ControlloPassword::IsValoreControllo(p.GetPasswordControllo()));
    EXPECT_TRUE(p.VerificaPassword(QStringLiteral("segreta")));
    EXPECT_FALSE(p.VerificaPassword(QStringLiteral("sbagliata")));
    // Once a password is set, the empty one no longer passes.
    EXPECT_FALSE(p.VerificaPassword(QString()));

    RigaList impostazioni;
    p.ScriviImpostazioni(impostazioni);
    QString pw;
    ASSERT_TRUE(impostazioni.GetValoreChiavi(pw, kCartella, kDatiBase, QStringLiteral("PW")));
    EXPECT_EQ(pw, p.GetPasswordControllo());
    // Searches the value of every row, not just PW, for the typed password. The search ignores
    // case because a copy stored in upper case would reveal it just as well.
    for (int i = 0; i < impostazioni.Count(); ++i) {
        const ContCampo &campi = impostazioni.At(i).campiDati;
        EXPECT_FALSE(campi.GetValore(RigaList::NcdValoreChiavi)
                         .contains(QStringLiteral("SEGRETA"), Qt::CaseInsensitive));
    }

    // Setting an empty password removes the protection, which brings back the state of a new
    // object.
    p.SetPassword(QString());
    EXPECT_FALSE(p.HasPassword());
    EXPECT_TRUE(p.VerificaPassword(QString()));
}

TEST(ParametriCartella, OlderPlainPasswordAcceptedThenConvertedOnWrite)
{
    RigaList impostazioni;
    ParametriCartella vecchio;
    // Writes a complete set of rows first, so that the current language key exists and the later
    // read succeeds; then only PW is replaced by plain text.
    vecchio.ScriviImpostazioni(impostazioni);
    impostazioni.ScriviValoreChiavi(
        QStringLiteral("VECCHIA"), kCartella, kDatiBase, QStringLiteral("PW"));

    ParametriCartella p;
    ASSERT_TRUE(p.LeggiImpostazioni(impostazioni));
    // Reading does not convert: the plain text is kept as found and still verifies, again without
    // regard to case.
    EXPECT_EQ(p.GetPasswordControllo(), QStringLiteral("VECCHIA"));
    EXPECT_TRUE(p.VerificaPassword(QStringLiteral("vecchia")));
    EXPECT_FALSE(p.VerificaPassword(QStringLiteral("nuova")));

    // Returns true because the PW row changes from plain text to a check value.
    EXPECT_TRUE(p.ScriviImpostazioni(impostazioni));
    QString pw;
    impostazioni.GetValoreChiavi(pw, kCartella, kDatiBase, QStringLiteral("PW"));
    EXPECT_TRUE(ControlloPassword::IsValoreControllo(pw));
    EXPECT_FALSE(pw.contains(QStringLiteral("VECCHIA")));
    // The write also updates the object, so memory and rows hold the same check value afterwards.
    EXPECT_EQ(pw, p.GetPasswordControllo());
    EXPECT_TRUE(p.VerificaPassword(QStringLiteral("Vecchia")));
    // The value is already converted, so a second attempt reports that there was nothing to do.
    EXPECT_FALSE(p.ConvertiPassword());
}

} // namespace
