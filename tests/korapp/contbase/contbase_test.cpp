/*
 * Tests the base application of accounting documents: what it derives from the file type and the
 * new-document parameters, which tables make it complete, which program version and notices its
 * features lead to, and how it saves, reads and merges. The first half builds documents directly,
 * sets fields of datiBaseConta by hand and asks one method for its answer. The second half goes
 * through the document manager, so ContBaseCartMgr first registers ContProva for the file types
 * and removes it at the end. There, each document a test creates or reads back has to be released
 * through the manager. Compila and Salvati belong together: one fills the settings, the other
 * turns them into comparable texts.
 */
#include "korapp/contbase/contbase.h"
#include "tests/korapp/contbase/contbasetestsupport.h"

#include "base/document/fabbricaapplicazioni.h"
#include "base/services/idialoghi.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tipofileapp.h"
#include "base/services/languagedll.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/listacontcampo.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "system/langmodule.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"
#include "tests/support/strumentiprogramma.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

using namespace contbasetest;

// Reduces a notice to "command:number", its values 1 and 4, so that a whole list can be compared
// at once, for example "tabBudgetAdd:102". The caption, value 3, is left out because it depends on
// the language.
QStringList Comandi(const ListaContCampo &avvisi)
{
    QStringList comandi;
    for (int i = 0; i < avvisi.Count(); ++i)
        comandi.append(avvisi.At(i).GetValore(1) + QLatin1Char(':') + avvisi.At(i).GetValore(4));
    return comandi;
}

TEST(ContBase, new_document_opens_on_transactions_and_takes_the_features_of_the_parameters)
{
    // The values are mixed on purpose, with centriCosto and utenteModificaIvaImportoBaseIs false
    // among features that are true. A method that returned the same answer for every feature would
    // fail.
    ParametriNuovaCartella parametri(T(100, 100));
    parametri.indirizziInTabConti = true;
    parametri.centriCosto = false;
    parametri.colonneDatev = true;
    parametri.divisa2 = true;
    parametri.tabBudget = true;
    parametri.contiMinuscolo = true;
    parametri.colonneQuantita = true;
    parametri.utenteModificaIvaImportoBaseIs = false;
    parametri.decimaliImporto = 3;
    parametri.arrotondamento = CArrotonda::ARROT_HALF_EVEN;
    KorCartella cartella(parametri);
    auto *app = new ContProva(&cartella, parametri);
    cartella.SetApplicazione(app);
    // The Items table is added before the tables are linked. The parameters above do not set
    // tabItems, which is expected to be true further down.
    AggiungiTabella(&cartella, ContBase::ID_TAB_ITEMS);
    app->CollegaTabelle();

    EXPECT_EQ(cartella.GetIdTabellaIniziale(), ContBase::ID_TAB_MOVIMENTI);
    // Both currencies take the decimals and the rounding mode of the parameters.
    EXPECT_EQ(app->datiBaseConta.arrotondaDivisaBase, CArrotonda(3, CArrotonda::ARROT_HALF_EVEN));
    EXPECT_EQ(app->datiBaseConta.arrotondaDivisa2, CArrotonda(3, CArrotonda::ARROT_HALF_EVEN));

    // The features go back into new-document parameters unchanged.
    ParametriNuovaCartella simili(T(100, 100));
    // Starts from fresh parameters, so the values compared below are those the application wrote
    // and not the ones it was built from.
    app->GetCaratteristiche(simili);
    EXPECT_EQ(simili.indirizziInTabConti, true);
    EXPECT_EQ(simili.centriCosto, false);
    EXPECT_EQ(simili.colonneDatev, true);
    EXPECT_EQ(simili.divisa2, true);
    EXPECT_EQ(simili.tabBudget, true);
    EXPECT_EQ(simili.contiMinuscolo, true);
    EXPECT_EQ(simili.colonneQuantita, true);
    EXPECT_EQ(simili.utenteModificaIvaImportoBaseIs, false);
    EXPECT_EQ(simili.decimaliImporto, 3);
    EXPECT_EQ(simili.tabItems, true);

    // The argument is a rounding mode, and it replaces the half-even mode of both currencies.
    // Changing just one of them would leave amounts in the two currencies rounded differently.
    app->SetVersioneDati(CArrotonda::ARROT_HALF_UP);
    EXPECT_EQ(app->datiBaseConta.arrotondaDivisaBase.GetMode(), CArrotonda::ARROT_HALF_UP);
    EXPECT_EQ(app->datiBaseConta.arrotondaDivisa2.GetMode(), CArrotonda::ARROT_HALF_UP);
}

// A file type and the four settings of datiBaseConta that follow from it alone.
struct TipoCase
{
    TipoFileApp tipo;
    int tipoContabilita;
    bool conIva;
    bool conMultiDivisa;
    bool conEntrateUscite;
    const char *nome;
};

class ContBaseTipo : public ::testing::TestWithParam<TipoCase>
{};

TEST_P(ContBaseTipo, kind_flags_follow_group_and_number)
{
    const TipoCase &c = GetParam();
    DocumentoProva doc(c.tipo, {});
    const DatiBaseConta &d = doc.app->datiBaseConta;
    EXPECT_EQ(d.tipoContabilita, c.tipoContabilita);
    EXPECT_EQ(d.conIva, c.conIva);
    EXPECT_EQ(d.conMultiDivisa, c.conMultiDivisa);
    EXPECT_EQ(d.conEntrateUscite, c.conEntrateUscite);
}

// The first number of the type is the group, the second the variant. Group 100 gives accounting
// type 1, groups 110 and 130 give type 2, and of these only 110 sets conEntrateUscite. The
// variants mean the same in each group: 110, 130 and 150 have VAT, while 120, 130, 140 and 150
// have several currencies. T(100, 130) therefore has both.
const TipoCase kTipi[] = {
    {T(100, 100), 1, false, false, false, "doppia"},
    {T(100, 110), 1, true, false, false, "doppia_iva"},
    {T(100, 120), 1, false, true, false, "multivaluta"},
    {T(100, 130), 1, true, true, false, "multivaluta_iva"},
    {T(100, 140), 1, false, true, false, "multivaluta_140"},
    {T(100, 150), 1, true, true, false, "multivaluta_iva_150"},
    {T(110, 100), 2, false, false, true, "entrate_uscite"},
    {T(110, 110), 2, true, false, true, "entrate_uscite_iva"},
    {T(110, 140), 2, false, true, true, "entrate_uscite_multivaluta"},
    {T(110, 150), 2, true, true, true, "entrate_uscite_multivaluta_iva"},
    {T(130, 100), 2, false, false, false, "libro_cassa"},
    {T(130, 110), 2, true, false, false, "libro_cassa_iva"},
    {T(130, 150), 2, true, true, false, "libro_cassa_multivaluta_iva"},
};
INSTANTIATE_TEST_SUITE_P(Tipi,
                         ContBaseTipo,
                         ::testing::ValuesIn(kTipi),
                         korvel::NomiCasi(&TipoCase::nome));

// The ids in tabelle are the tables the document gets. conTabBudget is kept apart from table 106,
// so that a document which claims a budget without having the table can be tested.
struct CollegaCase
{
    TipoFileApp tipo;
    std::vector<int> tabelle;
    bool conTabBudget;
    bool completo;
    const char *nome;
};

class ContBaseCollega : public ::testing::TestWithParam<CollegaCase>
{};

TEST_P(ContBaseCollega, document_is_complete_with_the_tables_of_its_kind)
{
    const CollegaCase &c = GetParam();
    DocumentoProva doc(c.tipo, {});
    for (const int id : c.tabelle)
        AggiungiTabella(doc.cartella.get(), id);
    // Has to be set before the tables are linked, because it decides whether table 106 is needed
    // for a complete document.
    doc.app->datiBaseConta.conTabBudget = c.conTabBudget;
    EXPECT_EQ(doc.app->CollegaTabelle(), c.completo);
    // The pointers are linked whether or not the document is complete.
    EXPECT_EQ(doc.app->Conti(), doc.cartella->GetDataUnit(100));
    EXPECT_EQ(doc.app->Movimenti(), doc.cartella->GetDataUnit(103));
    // Not every kind of document has categories, hence the test for null. Where the accounts or
    // the categories exist, their second key has to be column 1010.
    for (KDTabDati *conti : {doc.app->Conti(), doc.app->Categorie()}) {
        if (conti) {
            EXPECT_EQ(conti->GetNcdChiave2(), 1010);
        }
    }
}

// Each failing case lacks something its kind needs. Type (100, 100) is complete with 100, 103, 120
// and 150; the budget flag adds 106, VAT adds 110 and 111, several currencies add 105. Type (110,
// 100) needs the categories in 101 but does without 150. The same four tables are not enough for
// (130, 110), which has VAT as well.
const CollegaCase kCollega[] = {
    {T(100, 100), {100, 103, 120, 150}, false, true, "doppia_completa"},
    {T(100, 100), {100, 103, 120}, false, false, "doppia_senza_totali"},
    {T(100, 100), {100, 120, 150}, false, false, "senza_movimenti"},
    {T(100, 100), {100, 103, 150}, false, false, "senza_scheda_conto"},
    {T(100, 100), {100, 103, 120, 150}, true, false, "budget_senza_tabella"},
    {T(100, 100), {100, 103, 106, 120, 150}, true, true, "budget_con_tabella"},
    {T(100, 110), {100, 103, 110, 120, 150}, false, false, "iva_senza_riassunto"},
    {T(100, 110), {100, 103, 111, 120, 150}, false, false, "iva_senza_codici"},
    {T(100, 110), {100, 103, 110, 111, 120, 150}, false, true, "iva_completa"},
    {T(100, 120), {100, 103, 120, 150}, false, false, "multivaluta_senza_cambi"},
    {T(100, 120), {100, 103, 105, 120, 150}, false, true, "multivaluta_completa"},
    {T(110, 100), {100, 103, 120}, false, false, "cassa_senza_categorie"},
    {T(110, 100), {100, 101, 103, 120}, false, true, "cassa_completa_senza_totali"},
    {T(130, 110), {100, 101, 103, 120}, false, false, "cassa_iva_senza_tabelle_iva"},
};
INSTANTIATE_TEST_SUITE_P(Tabelle,
                         ContBaseCollega,
                         ::testing::ValuesIn(kCollega),
                         korvel::NomiCasi(&CollegaCase::nome));

// Four feature flags and one further table, each of which can raise the program version that the
// document asks for.
struct VersioneCase
{
    bool utenteModificaIva;
    bool contiMinuscolo;
    bool colonneQuantita;
    bool tabBudget;
    int tabella; // a further table of the document, 0 for none
    const char *attesa;
    const char *nome;
};

class ContBaseVersione : public ::testing::TestWithParam<VersioneCase>
{};

TEST_P(ContBaseVersione, lowest_program_version_of_the_features)
{
    const VersioneCase &c = GetParam();
    DocumentoProva doc(T(100, 110), {});
    if (c.tabella != 0)
        AggiungiTabella(doc.cartella.get(), c.tabella);
    // The flags are written straight into the settings. No budget table is added, so in the budget
    // case the flag alone has to raise the version.
    DatiBaseConta &d = doc.app->datiBaseConta;
    d.utenteModificaIvaImportoBaseIs = c.utenteModificaIva;
    d.conContiMinuscolo = c.contiMinuscolo;
    d.conColonneQuantita = c.colonneQuantita;
    d.conTabBudget = c.tabBudget;
    EXPECT_EQ(doc.app->GetTestoApplicazione(), QString::fromLatin1(c.attesa));
}

// The highest need wins. The editable VAT amount type by itself asks for 7.0.6; together with
// table 107 the answer is 8.0.0. The other features, and table 60, lead to 8.0.0 on their own.
const VersioneCase kVersioni[] = {
    {false, false, false, false, 0, "", "nessuna"},
    {true, false, false, false, 0, "7.0.6", "tipo_importo_iva"},
    {true, false, false, false, 107, "8.0.0", "tipo_importo_iva_e_items"},
    {false, false, false, false, 60, "8.0.0", "tabella_documenti"},
    {false, true, false, false, 0, "8.0.0", "conti_minuscolo"},
    {false, false, true, false, 0, "8.0.0", "colonne_quantita"},
    {false, false, false, true, 0, "8.0.0", "budget"},
};
INSTANTIATE_TEST_SUITE_P(Caratteristiche,
                         ContBaseVersione,
                         ::testing::ValuesIn(kVersioni),
                         korvel::NomiCasi(&VersioneCase::nome));

// Whether the transactions table and its column 1131 are there, and whether the flag survives the
// step after reading.
struct LetturaCase
{
    bool conMovimenti;
    bool conColonna1131;
    bool attesa;
    const char *nome;
};

class ContBaseDopoLettura : public ::testing::TestWithParam<LetturaCase>
{};

TEST_P(ContBaseDopoLettura, editable_vat_amount_type_needs_its_column)
{
    const LetturaCase &c = GetParam();
    DocumentoProva doc(T(100, 110), {});
    // The list type is spelled out in both branches because a conditional expression cannot take
    // bare braces as operands.
    if (c.conMovimenti)
        AggiungiTabella(doc.cartella.get(),
                        ContBase::ID_TAB_MOVIMENTI,
                        c.conColonna1131 ? std::initializer_list<int>{1010, 1131}
                                         : std::initializer_list<int>{1010});
    doc.app->CollegaTabelle();
    // Stands for a document whose settings claim the feature. The step after reading has to clear
    // the flag when column 1131 is missing, with or without a transactions table.
    doc.app->datiBaseConta.utenteModificaIvaImportoBaseIs = true;
    // True in all three cases: clearing the flag does not make the reading fail.
    EXPECT_TRUE(doc.app->AggiornaDopoLettura());
    EXPECT_EQ(doc.app->datiBaseConta.utenteModificaIvaImportoBaseIs, c.attesa);
}

const LetturaCase kLetture[] = {
    {true, true, true, "con_colonna"},
    {true, false, false, "senza_colonna"},
    {false, false, false, "senza_movimenti"},
};
INSTANTIATE_TEST_SUITE_P(Colonna,
                         ContBaseDopoLettura,
                         ::testing::ValuesIn(kLetture),
                         korvel::NomiCasi(&LetturaCase::nome));

// A German language module, compiled for the test; null when lrelease is missing.
LangModule *CaricaModuloTedesco(const QString &cartella)
{
    return contbasetest::CaricaModuloLingua(cartella, QStringLiteral("de_CH"));
}

// The state of a document and the commands it should be offered, written the way Comandi writes
// them and in the same order. An empty attesi means that no notice may appear.
struct AvvisiCase
{
    TipoFileApp tipo;
    bool tedesco;
    std::vector<int> tabelle;
    bool conIndirizzi;
    bool conColonneDatev;
    bool conTabBudget;
    bool utenteModificaIva;
    const char *bloccoData;
    QStringList attesi;
    const char *nome;
};

// The German module is compiled and loaded once for the whole suite, since running lrelease for
// each case would be slow. That is why the folder and the module are static, and why the cases
// must not change them.
class ContBaseAvvisi : public ::testing::TestWithParam<AvvisiCase>
{
protected:
    static void SetUpTestSuite()
    {
        s_cartella = QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("avvisi-lang"));
        QDir().mkpath(s_cartella);
        s_tedesco = CaricaModuloTedesco(s_cartella);
    }
    static void TearDownTestSuite()
    {
        // The modules are released before the folder that holds their files is deleted.
        LanguageDll::Rilascia();
        QDir(s_cartella).removeRecursively();
    }
    static QString s_cartella;
    static LangModule *s_tedesco;
};
QString ContBaseAvvisi::s_cartella;
LangModule *ContBaseAvvisi::s_tedesco = nullptr;

TEST_P(ContBaseAvvisi, structure_commands_that_apply)
{
    const AvvisiCase &c = GetParam();
    // Checked in every case, the English ones included, so a missing lrelease shows up as a
    // failure of the suite and not as a silent gap.
    ASSERT_NE(s_tedesco, nullptr) << "no German module: lrelease missing?";
    // The document's language matters: the addColDatev notice is expected for a German
    // double-entry document and not for the same document in English.
    const QLocale lingua = c.tedesco ? QLocale(QStringLiteral("de_CH"))
                                     : QLocale(QLocale::English, QLocale::UnitedStates);
    DocumentoProva doc(c.tipo, {}, lingua);
    for (const int id : c.tabelle)
        AggiungiTabella(doc.cartella.get(), id);
    DatiBaseConta &d = doc.app->datiBaseConta;
    d.conIndirizziInTabConti = c.conIndirizzi;
    d.conColonneDatev = c.conColonneDatev;
    d.conTabBudget = c.conTabBudget;
    d.utenteModificaIvaImportoBaseIs = c.utenteModificaIva;
    d.bloccoRegistrazioniData = QLatin1String(c.bloccoData);

    ListaContCampo avvisi;
    doc.app->GetListaAvvisi(avvisi);
    EXPECT_EQ(Comandi(avvisi), c.attesi);
}

// The budget notices turn on two things. Without table 106 and without the flag the table is
// offered, with both its removal is offered, and with the table alone there is no notice. The VAT
// notice appears in the first case but not in the second, where a lock date is set. addColDatev
// needs a German document of group 100 that lacks those columns, so the German document of group
// 110 gets none.
const AvvisiCase kAvvisi[] = {
    {T(100, 110),
     false,
     {},
     false,
     false,
     false,
     false,
     "",
     {QStringLiteral("indirizziInTabContiAdd:100"),
      QStringLiteral("tabBudgetAdd:102"),
      QStringLiteral("utenteModificaIvaImportoBaseIs:103")},
     "nuovo_file_iva"},
    {T(100, 110), false, {106}, true, false, false, false, "20240630", {}, "blocco_registrazioni"},
    {T(100, 100),
     true,
     {106, 107},
     true,
     false,
     true,
     false,
     "",
     {QStringLiteral("addColDatev:110"),
      QStringLiteral("tabBudgetRimuovi:200"),
      QStringLiteral("tabItemsRimuovi:201")},
     "doppia_tedesca"},
    {T(100, 100), true, {106}, true, true, false, false, "", {}, "doppia_tedesca_con_datev"},
    {T(100, 100), false, {106}, true, false, false, false, "", {}, "doppia_inglese"},
    {T(110, 100), true, {106}, true, false, false, false, "", {}, "entrate_uscite_tedesca"},
};
INSTANTIATE_TEST_SUITE_P(Documenti,
                         ContBaseAvvisi,
                         ::testing::ValuesIn(kAvvisi),
                         korvel::NomiCasi(&AvvisiCase::nome));

TEST(ContBase, notice_entries_carry_the_text_of_the_command)
{
    DocumentoProva doc(T(100, 100), {});
    // The address notice is switched off this way, which leaves the budget notice as the single
    // entry.
    doc.app->datiBaseConta.conIndirizziInTabConti = true;
    ListaContCampo avvisi;
    doc.app->GetListaAvvisi(avvisi);
    ASSERT_EQ(avvisi.Count(), 1);
    EXPECT_EQ(avvisi.At(0).GetValore(1), QStringLiteral("tabBudgetAdd"));
    EXPECT_EQ(avvisi.At(0).GetValore(3), QStringLiteral("Add Budget table"));
}

TEST(ContBase, row_at_index_is_empty_outside_the_list)
{
    // The list stands alone here and has no empty first row, so the row added is at index 0. Index
    // 1 equals the count and -1 lies before the start; both give an empty row, which spares
    // callers a range check.
    RigaList righe;
    TipoRiga riga;
    riga.CampoDatiSetString(1011, QStringLiteral("1000"));
    righe.AppendRiga(riga, true);
    EXPECT_EQ(ContBase::RigaAlIndice(righe, 0).CampoDatiGetString(1011), QStringLiteral("1000"));
    EXPECT_TRUE(ContBase::RigaAlIndice(righe, 1).IsVuota());
    EXPECT_TRUE(ContBase::RigaAlIndice(righe, -1).IsVuota());

    // The key is compared with its case: "C1" is found, "c1" gives back the default pair passed
    // in.
    const QMap<QString, QPair<QString, QString>> mappa{
        {QStringLiteral("C1"), {QStringLiteral("Customers"), QStringLiteral("30")}}};
    const QPair<QString, QString> predefinito{QStringLiteral("-"), QString()};
    EXPECT_EQ(ContBase::CercaClienteFornitore(mappa, QStringLiteral("C1"), predefinito).first,
              QStringLiteral("Customers"));
    EXPECT_EQ(ContBase::CercaClienteFornitore(mappa, QStringLiteral("c1"), predefinito),
              predefinito);
}

// Documents made, saved and read through the document manager.
class ContBaseCartMgr : public ::testing::Test
{
protected:
    ContBaseCartMgr()
    {
        // The manager creates applications by file type. Without these entries it could not build
        // a ContProva, neither for a new document nor for one read from a file.
        for (const TipoFileApp &tipo : kTipiProva)
            FabbricaApplicazioni::Registra({tipo},
                                           [](KorCartella *c, const ParametriNuovaCartella &p) {
                                               return new ContProva(c, p);
                                           });
        cartella = QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("contbase"));
        QDir().mkpath(cartella);
    }
    // The factories are global, so they are taken out again for the tests that follow. The body
    // runs before the members are destroyed, so the manager still exists at this point.
    ~ContBaseCartMgr() override
    {
        for (const TipoFileApp &tipo : kTipiProva)
            FabbricaApplicazioni::Rimuovi(tipo);
        QDir(cartella).removeRecursively();
    }

    KorCartella *Nuovo(const TipoFileApp &tipo)
    {
        return mgr.CreaNuovaCartellaDialogo(ParametriNuovaCartella(tipo), false);
    }
    // Saves, releases and reads again, so the result comes from the file and not from memory. The
    // pointer passed in must not be used afterwards, and the caller has to release the one
    // returned. A failed save is reported but does not stop the method, so callers check the
    // result for null.
    KorCartella *Riapri(KorCartella *documento, const QString &nome)
    {
        const QString percorso = QDir(cartella).filePath(nome);
        EXPECT_TRUE(documento->SalvaFile(percorso, false, false));
        mgr.RilasciaCartella(documento, false);
        return mgr.LeggiDaFile(percorso, QString(), false, false, false, false, false);
    }
    // The texts of the messages held by the message manager, in the order of its list.
    QStringList Messaggi() const
    {
        QStringList testi;
        for (qulonglong id : msgMgr.GetListaMessaggi())
            testi.append(msgMgr.GetMessaggio(id).testo);
        return testi;
    }

    // Has to stay ahead of the three references, which are bound to its members; members are
    // initialized in the order of their declaration.
    korvel::StrumentiProgramma<DialoghiNulli> strumenti;
    MsgMgr &msgMgr = strumenti.msgMgr;
    DialoghiNulli &dialoghi = strumenti.dialoghi;
    KorCartMgr &mgr = strumenti.mgr;
    QString cartella;
};

// Every saved field away from its default.
void Compila(DatiBaseConta &d)
{
    // The first flags are inverted and not set, because their value depends on the file type.
    // Inverting makes them differ from it in every kind of document.
    d.conIva = !d.conIva;
    d.conMultiDivisa = !d.conMultiDivisa;
    // Neither 1 nor 2, the values the file types lead to.
    d.tipoContabilita = 7;
    d.conEntrateUscite = !d.conEntrateUscite;
    d.conIndirizziInTabConti = true;
    d.conCentriDiCosto = false;
    d.conColonneDatev = true;
    d.conDivisa2 = true;
    d.conTabBudget = true;
    d.conContiMinuscolo = true;
    d.conColonneQuantita = true;
    d.gruppiDaRicalcolare = true;
    d.codiciIvaModificati = true;
    d.budgetDaRicalcolare = true;
    d.aggiornamentoSospeso = true;
    d.dataInizio = QStringLiteral("20240101");
    d.dataFine = QStringLiteral("20241231");
    d.contoIva = QStringLiteral("2200");
    d.roundingIva = QStringLiteral("0.05");
    // Three different numbers, so that fields exchanged on writing or reading would be noticed.
    // The two currencies get different decimals, 4 and 3, for the same reason.
    d.cc1RegIvaUsaImporto = 1;
    d.cc2RegIvaUsaImporto = 2;
    d.cc3RegIvaUsaImporto = 3;
    d.utenteModificaIvaImportoBaseIs = false;
    d.bloccoRegistrazioniData = QStringLiteral("20240331");
    // A verifier: an older plain value would be replaced by one on writing.
    d.bloccoRegistrazioniPw = QStringLiteral("pbkdf2-sha256$1$c2FsZQ==$bG9jay12YWx1ZS1sb2NrLXZhbHVl");
    d.dataRegistrazioneObbligatoria = false;
    d.segnoCCisSegnoImporto = true;
    d.nomeFileAnnoPrecedente = QStringLiteral("conti2023.ac2");
    d.riprendiDesMovAnnoPrec = true;
    d.hashFileAnnoPrecedente = QStringLiteral("ab12cd");
    d.differenzaSaldiIniziali = CDecimal(QStringLiteral("-12.50"));
    d.differenzaDareAvere = CDecimal(QStringLiteral("0.01"));
    d.budgetDifferenzaDareAvere = CDecimal(QStringLiteral("1000"));
    d.divisaBase = QStringLiteral("CHF");
    d.divisa2 = QStringLiteral("EUR");
    d.arrotondaDivisa2.SetDecimals(4);
    d.contoUtiliDiCambio = QStringLiteral("6949");
    d.contoPerditeDiCambio = QStringLiteral("6950");
    d.arrotondaDivisaBase.SetDecimals(3);
    d.divisa2Molt = QStringLiteral("100");
    d.divisa2Cambio = QStringLiteral("1.0825");
    // Filled although it is not saved, to show that it comes back empty.
    d.testoAggiuntivo = QStringLiteral("not saved");
    d.usaSegnoMenoComeSeparatoreSegmenti = true;
    d.differenzaContiCategorie = CDecimal(QStringLiteral("3.3"));
    d.parametriGiornale.ImpostaPeriodo(QStringLiteral("20240201"), QStringLiteral("20240229"));
    d.parametriGiornale.lastPage = 2;
    d.parametriGiornale.ncdCampoPerSort = 1011;
    d.parametriSchedaConto.csConto = QStringLiteral("1000");
    d.parametriSchedaConto.lineeMinSez = 7;
    d.parametriClienti.csGruppo = QStringLiteral("10A");
    d.parametriClienti.csPrimoTermineRichiamoInGiorni = 45;
    d.parametriFornitori.csGruppo = QStringLiteral("20A");
}

// The saved fields as texts, so that a difference names its field.
QStringList Salvati(const DatiBaseConta &d)
{
    const auto f = [](bool b) {
        return b ? QStringLiteral("1") : QStringLiteral("0");
    };
    // Lets the record write itself into a field list from position 0, so that all the values it
    // writes are compared without naming them one by one.
    const auto campi = [](const ParametriDlgCC &record) {
        ContCampo c;
        record.ScriviInContCampo(c, 0);
        return c.ToText(QLatin1Char('|'), false);
    };
    return {
        QStringLiteral("conIndirizziInTabConti=") + f(d.conIndirizziInTabConti),
        QStringLiteral("conCentriDiCosto=") + f(d.conCentriDiCosto),
        QStringLiteral("conColonneDatev=") + f(d.conColonneDatev),
        QStringLiteral("conDivisa2=") + f(d.conDivisa2),
        QStringLiteral("conTabBudget=") + f(d.conTabBudget),
        QStringLiteral("conContiMinuscolo=") + f(d.conContiMinuscolo),
        QStringLiteral("conColonneQuantita=") + f(d.conColonneQuantita),
        QStringLiteral("gruppiDaRicalcolare=") + f(d.gruppiDaRicalcolare),
        QStringLiteral("codiciIvaModificati=") + f(d.codiciIvaModificati),
        QStringLiteral("budgetDaRicalcolare=") + f(d.budgetDaRicalcolare),
        QStringLiteral("aggiornamentoSospeso=") + f(d.aggiornamentoSospeso),
        QStringLiteral("dataInizio=") + d.dataInizio,
        QStringLiteral("dataFine=") + d.dataFine,
        QStringLiteral("contoIva=") + d.contoIva,
        QStringLiteral("roundingIva=") + d.roundingIva,
        QStringLiteral("cc1=%1").arg(d.cc1RegIvaUsaImporto),
        QStringLiteral("cc2=%1").arg(d.cc2RegIvaUsaImporto),
        QStringLiteral("cc3=%1").arg(d.cc3RegIvaUsaImporto),
        QStringLiteral("utenteModificaIvaImportoBaseIs=") + f(d.utenteModificaIvaImportoBaseIs),
        QStringLiteral("bloccoRegistrazioniData=") + d.bloccoRegistrazioniData,
        QStringLiteral("bloccoRegistrazioniPw=") + d.bloccoRegistrazioniPw,
        QStringLiteral("dataRegistrazioneObbligatoria=") + f(d.dataRegistrazioneObbligatoria),
        QStringLiteral("segnoCCisSegnoImporto=") + f(d.segnoCCisSegnoImporto),
        QStringLiteral("nomeFileAnnoPrecedente=") + d.nomeFileAnnoPrecedente,
        QStringLiteral("riprendiDesMovAnnoPrec=") + f(d.riprendiDesMovAnnoPrec),
        QStringLiteral("hashFileAnnoPrecedente=") + d.hashFileAnnoPrecedente,
        QStringLiteral("differenzaSaldiIniziali=") + d.differenzaSaldiIniziali.GetAsQString(true),
        QStringLiteral("differenzaDareAvere=") + d.differenzaDareAvere.GetAsQString(true),
        QStringLiteral("budgetDifferenzaDareAvere=")
            + d.budgetDifferenzaDareAvere.GetAsQString(true),
        QStringLiteral("divisaBase=") + d.divisaBase,
        QStringLiteral("divisa2=") + d.divisa2,
        QStringLiteral("decimaliDivisa2=%1").arg(d.arrotondaDivisa2.GetDecimals()),
        QStringLiteral("contoUtiliDiCambio=") + d.contoUtiliDiCambio,
        QStringLiteral("contoPerditeDiCambio=") + d.contoPerditeDiCambio,
        QStringLiteral("decimaliDivisaBase=%1").arg(d.arrotondaDivisaBase.GetDecimals()),
        QStringLiteral("divisa2Molt=") + d.divisa2Molt,
        QStringLiteral("divisa2Cambio=") + d.divisa2Cambio,
        QStringLiteral("usaSegnoMeno=") + f(d.usaSegnoMenoComeSeparatoreSegmenti),
        QStringLiteral("differenzaContiCategorie=") + d.differenzaContiCategorie.GetAsQString(true),
        QStringLiteral("giornale=%1 %2-%3 %4 %5")
            .arg(f(d.parametriGiornale.periodoSpecificato),
                 d.parametriGiornale.csPeriodo_DataInizio,
                 d.parametriGiornale.csPeriodo_DataFine)
            .arg(d.parametriGiornale.ncdCampoPerSort)
            .arg(d.parametriGiornale.lastPage),
        QStringLiteral("schedaConto=") + campi(d.parametriSchedaConto),
        QStringLiteral("clienti=") + campi(d.parametriClienti),
        QStringLiteral("fornitori=") + campi(d.parametriFornitori),
    };
}

// Uses WithParamInterface because the fixture already derives from testing::Test; TestWithParam
// would bring in that base a second time.
class ContBaseImpostazioni : public ContBaseCartMgr,
                             public ::testing::WithParamInterface<TipoFileApp>
{};

TEST_P(ContBaseImpostazioni, settings_survive_saving_and_reading)
{
    const TipoFileApp tipo = GetParam();
    KorCartella *documento = Nuovo(tipo);
    ASSERT_NE(documento, nullptr);
    ContProva *app = App(documento);
    ASSERT_NE(app, nullptr);
    // A copy, made before Compila changes the settings. It keeps what the file type alone gives,
    // for the comparison after reading.
    const DatiBaseConta perTipo = app->datiBaseConta;
    Compila(app->datiBaseConta);
    // Each list gets a value at a position of its own, 1 to 4, so that lists mixed up in the file
    // would be noticed.
    app->marginiReport.SetValore(1, QStringLiteral("20"));
    app->testiReport.SetValore(2, QStringLiteral("Title"));
    app->variabiliReport.SetValore(3, QStringLiteral("2024"));
    app->stileReport.SetValore(4, QStringLiteral("bold"));
    // Has to be taken now, since Riapri releases the document and its application.
    const QStringList attesi = Salvati(app->datiBaseConta);

    KorCartella *riletto = Riapri(documento, QStringLiteral("impostazioni.ac2"));
    ASSERT_NE(riletto, nullptr);
    const ContProva *letta = App(riletto);
    ASSERT_NE(letta, nullptr);
    const DatiBaseConta &d = letta->datiBaseConta;
    // Compares lists of texts, so a failure names the setting that was lost.
    EXPECT_EQ(Salvati(d), attesi);
    // Not saved: from the file type, or empty.
    EXPECT_EQ(d.conIva, perTipo.conIva);
    // Compila had inverted these fields. Had they been written to the file and read back, they
    // would come back inverted.
    EXPECT_EQ(d.conMultiDivisa, perTipo.conMultiDivisa);
    EXPECT_EQ(d.tipoContabilita, perTipo.tipoContabilita);
    EXPECT_EQ(d.conEntrateUscite, perTipo.conEntrateUscite);
    EXPECT_TRUE(d.testoAggiuntivo.isEmpty());
    EXPECT_EQ(letta->marginiReport.GetValore(1), QStringLiteral("20"));
    EXPECT_EQ(letta->testiReport.GetValore(2), QStringLiteral("Title"));
    EXPECT_EQ(letta->variabiliReport.GetValore(3), QStringLiteral("2024"));
    EXPECT_EQ(letta->stileReport.GetValore(4), QStringLiteral("bold"));

    // The rows of the settings table are read directly as well. Reading back through the
    // application would also succeed if writing and reading used the same wrong key, and files
    // already saved would then no longer be understood.
    const RigaList &righe = riletto->TabellaImpostazioni()->GetRighe();
    QString cambioValido;
    EXPECT_TRUE(righe.GetValoreChiavi(cambioValido,
                                      QStringLiteral("CONTADATIBASE"),
                                      QStringLiteral("DIVISA"),
                                      QStringLiteral("CambioValidoDivisaBase")));
    EXPECT_EQ(cambioValido, QStringLiteral("1"));
    ContCampo clienti;
    EXPECT_TRUE(righe.GetContCampoChiavi(
        clienti, QStringLiteral("CONTADATIBASE"), QStringLiteral("CLIENTI"), QString()));
    // Fixes the positions of two values within the saved record, the group 10A and the 45 days.
    EXPECT_EQ(clienti.GetValore(ClientiFornitori_Parametri::OffsetGruppo), QStringLiteral("10A"));
    EXPECT_EQ(clienti.GetValore(ClientiFornitori_Parametri::OffsetPrimoTermine),
              QStringLiteral("45"));
    mgr.RilasciaCartella(riletto, false);
}

// The two types differ in the fields that are not saved: the first has VAT and several currencies,
// the second VAT with conEntrateUscite. The index is part of the name and keeps the names apart.
INSTANTIATE_TEST_SUITE_P(Tipi,
                         ContBaseImpostazioni,
                         ::testing::Values(T(100, 130), T(110, 110)),
                         [](const ::testing::TestParamInfo<TipoFileApp> &info) {
                             return korvel::NomeCaso(info.index, info.param.ToString());
                         });

TEST_F(ContBaseCartMgr, destruction_gives_back_the_documents_it_opened)
{
    KorCartella *precedente = Nuovo(T(100, 100));
    KorCartella *corrente = Nuovo(T(100, 100));
    ASSERT_NE(precedente, nullptr);
    ASSERT_NE(corrente, nullptr);
    // The reference that the entry in CartelleAperte stands for. The list holds plain pointers, so
    // the count has to be raised by hand.
    precedente->AddRef();
    App(corrente)->CartelleAperte().append(precedente);
    // Read after AddRef, so the expected drop of one is that reference alone. The test's own use
    // of the document remains and is given back on the last line.
    const int usi = precedente->GetRef();
    mgr.RilasciaCartella(corrente, false);
    EXPECT_EQ(precedente->GetRef(), usi - 1);
    mgr.RilasciaCartella(precedente, false);
}

TEST_F(ContBaseCartMgr, merge_skips_known_accounts_and_equal_vat_codes_and_unlocks_transactions)
{
    KorCartella *documento = Nuovo(T(100, 110));
    KorCartella *altro = Nuovo(T(100, 110));
    ASSERT_NE(documento, nullptr);
    ASSERT_NE(altro, nullptr);
    // The target document. Accounts are known by 1011 and groups by 1010, so one row of each kind
    // is needed to test both keys.
    Aggiungi(documento, 100, Riga({{1011, "1000"}, {1012, "Cash"}}));
    Aggiungi(documento, 100, Riga({{1010, "10"}, {1012, "Assets"}}));
    Aggiungi(documento, 103, Riga({{1010, "20240105"}, {1012, "Opening"}}));
    // V1 has the same values in 1015, 1016 and 1017 as its counterpart in the other document. V2
    // differs there in 1017, with 2200 against 2201.
    Aggiungi(documento, 110, Riga({{1011, "V1"}, {1015, "8.1"}, {1016, "x"}, {1017, "2200"}}));
    Aggiungi(documento, 110, Riga({{1011, "V2"}, {1015, "2.6"}, {1017, "2200"}}));

    // Known by its id 1000, so it is skipped although the description differs; the group 10 below
    // is skipped likewise. Account 1020 and group 1 are new and have to be taken over.
    Aggiungi(altro, 100, Riga({{1011, "1000"}, {1012, "Cash again"}}));
    Aggiungi(altro, 100, Riga({{1011, "1020"}, {1012, "Bank"}}));
    Aggiungi(altro, 100, Riga({{1010, "10"}, {1012, "Assets again"}}));
    Aggiungi(altro, 100, Riga({{1010, "1"}, {1012, "Total assets"}}));
    // A locked transaction, with protection 2 and the lock's values in fields 1050 to 1053. They
    // describe its place in the other document and mean nothing in the one it is merged into.
    Aggiungi(altro,
             103,
             Riga({{1010, "20240201"},
                   {1012, "Locked"},
                   {1050, "3"},
                   {1051, "17"},
                   {1052, "100.00"},
                   {1053, "ab"}},
                  2));
    // The description "same" is missing from the target's V1, yet the codes count as equal: a
    // description makes no difference here.
    Aggiungi(altro,
             110,
             Riga({{1011, "V1"}, {1012, "same"}, {1015, "8.1"}, {1016, "x"}, {1017, "2200"}}));
    Aggiungi(altro, 110, Riga({{1011, "V2"}, {1012, "other"}, {1015, "2.6"}, {1017, "2201"}}));
    Aggiungi(altro, 110, Riga({{1011, "V3"}, {1015, "3.8"}}));
    // Messages from the creation of the documents must not enter the count below.
    msgMgr.ClearList();

    ASSERT_TRUE(documento->UnisciCartella(altro, 0, false, 0, false));

    // The target's own rows keep their place and their descriptions; the new ones follow in the
    // order of the other document.
    EXPECT_EQ(Valori(documento, 100, 1012),
              QStringList({QStringLiteral("Cash"),
                           QStringLiteral("Assets"),
                           QStringLiteral("Bank"),
                           QStringLiteral("Total assets")}));
    // V2 appears twice, because a code with different values is added and not dropped. V1 stays
    // single.
    EXPECT_EQ(Valori(documento, 110, 1011),
              QStringList({QStringLiteral("V1"),
                           QStringLiteral("V2"),
                           QStringLiteral("V2"),
                           QStringLiteral("V3")}));
    // One message, for V2. Neither the equal V1 nor the new V3 gives cause for one.
    EXPECT_EQ(Messaggi().count(
                  QStringLiteral("Merge: same VAT/Sales tax code but with different values")),
              1);

    const RigaList &movimenti = documento->GetDataUnit(103)->GetRighe();
    // Checked with ASSERT because the next line reads the second row.
    ASSERT_EQ(movimenti.Count(), 2);
    const TipoRiga &unito = movimenti.At(1);
    EXPECT_EQ(unito.CampoDatiGetString(1012), QStringLiteral("Locked"));
    EXPECT_EQ(unito.protezione, 0);
    // The fields have to be gone from the row, not merely blank.
    for (const int ncd : {1050, 1051, 1052, 1053})
        EXPECT_FALSE(unito.campiDati.HasValore(ncd)) << ncd;

    // Merging leaves the other document open, so both have to be released.
    mgr.RilasciaCartella(altro, false);
    mgr.RilasciaCartella(documento, false);
}

} // namespace
