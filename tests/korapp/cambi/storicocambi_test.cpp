/*
 * Exercises the exchange rate document end to end: creation with its table and views, trimming of
 * edited cells, appending a dated series, sorting with undo, and saving and reopening. Two static
 * functions are tested as well, one listing the series found in a set of rows and one reading rows
 * from a file in the examples folder. The fixture supplies the document manager, and documents a
 * test opens are handed back to it before the test ends. Rows are built from short literals and
 * written without undo; whole tables and view lists are then compared as text snapshots taken
 * before and after an operation.
 */
#include "korapp/cambi/storicocambi.h"

#include "base/document/fabbricaapplicazioni.h"
#include "base/services/idialoghi.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/storiaundo.h"
#include "base/document/tipofileapp.h"
#include "base/services/msgmgr.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/listacontcampo.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/stileriga.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/cambi/cambimsg.h"
#include "system/apptext.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"
#include "tests/support/strumentiprogramma.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

using S = StoricoCambi;
using Campi = std::initializer_list<std::pair<int, const char *>>;

constexpr int DIV = S::CD_CAMBI_ID_SIGLA_DIVISA;
constexpr int RIF = S::CD_CAMBI_DIVISARIF;
constexpr int CAMBIO = S::CD_CAMBI_CAMBIO;
constexpr int DATA = S::CD_CAMBI_DATA;
constexpr int DES = S::CD_CAMBI_DES;

// Fields not named in the literal are never set, so leaving out DATA gives an undated row, the
// kind a new series is copied from.
TipoRiga Riga(Campi campi)
{
    TipoRiga riga;
    for (const auto &c : campi)
        riga.CampoDatiSetString(c.first, QString::fromUtf8(c.second));
    return riga;
}

// The rows as texts: data fields and style, one line per row.
QStringList Testo(const RigaList &righe)
{
    // The style is part of the text, so comparing snapshots also catches a lost bold title. The
    // row id is not, so equal texts say nothing about ids.
    QStringList righeTesto;
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        righeTesto.append(riga.GetCampiDati().ToText(QLatin1Char('|'), false) + QStringLiteral(" s")
                          + QString::number(riga.stile));
    }
    return righeTesto;
}

// Each view: number, name, then its columns with their visibility.
QStringList Testo(const ListaViste &viste)
{
    QStringList testo;
    for (int i = 0; i < viste.Count(); ++i) {
        // GetVistaAt goes by position in the list, whereas GetVista, used in the tests, takes a
        // view number.
        const Vista vista = viste.GetVistaAt(i);
        QString riga =
            QString::number(vista.GetNrVista()) + QLatin1Char(' ') + vista.GetNomeVista();
        // Columns keep their order in the view, and a hidden one gets an "h": field 1012 reads
        // "1012" when visible and "1012h" when hidden.
        for (const TipoColonna &colonna : vista.GetColonne())
            riga += QStringLiteral(" %1%2")
                        .arg(colonna.GetNrCampoDati())
                        .arg(colonna.IsVisible() ? QString() : QStringLiteral("h"));
        testo.append(riga);
    }
    return testo;
}

class StoricoCambiDocumento : public ::testing::Test
{
protected:
    StoricoCambiDocumento()
    {
        cartella = QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("storicocambi"));
        QDir().mkpath(cartella);
    }
    ~StoricoCambiDocumento() override
    {
        // A destructor body runs before the members are destroyed, so the managers still exist
        // while the folder and the files saved in it are deleted.
        QDir(cartella).removeRecursively();
    }

    // The manager keeps track of the new document; the caller checks for null and gives it back
    // with RilasciaCartella.
    KorCartella *Nuovo()
    {
        return mgr.CreaNuovaCartellaDialogo(ParametriNuovaCartella(TIPOFILE_STORICOCAMBI), false);
    }
    // Null comes back both for a null document and, through qobject_cast, for a document whose
    // application is of another type.
    static S *App(KorCartella *documento)
    {
        return documento ? qobject_cast<S *>(documento->GetApplicazione()) : nullptr;
    }
    // Saves, releases and reads back, so the pointer passed in, and any table or application taken
    // from it, must not be used afterwards. The save is checked with EXPECT because ASSERT needs a
    // function returning void; after a failed save the read is still tried.
    KorCartella *Riapri(KorCartella *documento, const QString &percorso)
    {
        EXPECT_TRUE(documento->SalvaFile(percorso, false, false));
        mgr.RilasciaCartella(documento, false);
        return mgr.LeggiDaFile(percorso, QString(), false, false, false, false, false);
    }
    // The rows replace the table's, without undo.
    static void Scrivi(KDTabDati *tabella, std::initializer_list<Campi> righe)
    {
        RigaList lista;
        for (const Campi &campi : righe)
            lista.AppendRiga(Riga(campi), true);
        // The empty row of a new document is replaced too, so row indexes in the tests start at
        // the first literal.
        tabella->SetRighe(lista);
    }
    // Returns the texts of all messages the manager currently lists, so a comparison checks their
    // number as well as their wording.
    QStringList Messaggi() const
    {
        QStringList testi;
        for (qulonglong id : msgMgr.GetListaMessaggi())
            testi.append(msgMgr.GetMessaggio(id).testo);
        return testi;
    }

    // Declaration order matters: members are built from top to bottom and destroyed in reverse.
    // The registrations therefore outlive the program tools, and the three references below can
    // bind to parts of strumenti because it already exists.
    contdoppiatest::ApplicazioniRegistrate applicazioni;
    korvel::StrumentiProgramma<DialoghiNulli> strumenti;
    MsgMgr &msgMgr = strumenti.msgMgr;
    DialoghiNulli &dialoghi = strumenti.dialoghi;
    KorCartMgr &mgr = strumenti.mgr;
    QString cartella;
};

TEST_F(StoricoCambiDocumento, new_document_has_the_rate_table_with_two_views)
{
    KorCartella *documento = Nuovo();
    ASSERT_NE(documento, nullptr);
    S *app = App(documento);
    ASSERT_NE(app, nullptr);
    KDTabDati *tabella = documento->GetDataUnit(S::ID_TAB_CAMBI);
    ASSERT_NE(tabella, nullptr);
    EXPECT_EQ(app->GetTabellaCambi(), tabella);
    EXPECT_EQ(documento->GetIdTabellaIniziale(), S::ID_TAB_CAMBI);
    EXPECT_EQ(tabella->GetNomeXml(), QStringLiteral("ExchangeRates"));
    // A new table is not without rows: it holds one empty row.
    EXPECT_EQ(tabella->GetNumeroRighe(), 1);
    EXPECT_TRUE(tabella->GetRighe().At(0).IsVuota());

    const ListaViste &viste = tabella->GetListaViste();
    ASSERT_EQ(viste.Count(), 2);
    EXPECT_EQ(viste.GetNrVistaCorrente(), S::VISTA_BASE);
    const Vista base = viste.GetVista(S::VISTA_BASE);
    const Vista completa = viste.GetVista(S::VISTA_COMPLETA);
    EXPECT_EQ(base.GetNrVista(), S::VISTA_BASE);
    EXPECT_EQ(completa.GetNrVista(), S::VISTA_COMPLETA);
    EXPECT_EQ(base.GetNomeVista(), QStringLiteral("Base"));
    EXPECT_EQ(completa.GetNomeVista(), QStringLiteral("Complete"));
    // Dated-rates form: Date shown, no RateOpening.
    EXPECT_EQ(Testo(viste).value(0),
              QStringLiteral("1 Base 1h 2h 4h 1019 1018 1010 1011 1020h 1012h 1013 1014 "
                             "1016h 1017h 1022h 1021h"));
    // The two views may differ in the minimum and maximum columns alone: hidden in the base view
    // and visible in the complete one here, while the next loop requires the same visibility for
    // the remaining base columns.
    for (const int ncd : {int(S::CD_CAMBI_MIN), int(S::CD_CAMBI_MAX)}) {
        EXPECT_FALSE(base.GetColonnaByNcd(ncd).IsVisible()) << ncd;
        EXPECT_TRUE(completa.GetColonnaByNcd(ncd).IsVisible()) << ncd;
    }
    for (const TipoColonna &colonna : base.GetColonne()) {
        if (colonna.GetNrCampoDati() == S::CD_CAMBI_MIN
            || colonna.GetNrCampoDati() == S::CD_CAMBI_MAX)
            continue;
        EXPECT_EQ(completa.GetColonnaByNcd(colonna.GetNrCampoDati()).IsVisible(),
                  colonna.IsVisible())
            << colonna.GetNrCampoDati();
    }
    EXPECT_FALSE(base.NcdExist(S::CD_CAMBI_APER));
    EXPECT_EQ(base.GetColonnaByNcd(S::CD_CAMBI_CAMBIO).GetFormato(), QStringLiteral("0.000000"));
    EXPECT_EQ(base.GetColonnaByNcd(S::CD_CAMBI_ID_SIGLA_DIVISA).GetAllineamento(),
              int(TipoColonna::CENTRO));
    mgr.RilasciaCartella(documento, false);
}

TEST_F(StoricoCambiDocumento, currency_and_rate_are_trimmed_other_cells_stay_as_typed)
{
    KorCartella *documento = Nuovo();
    ASSERT_NE(documento, nullptr);
    S *app = App(documento);
    // The last case repeats the currency field with another table number and expects the blanks to
    // stay, so trimming depends on the table as well as on the field.
    const struct
    {
        int tabella, campo;
        const char *atteso;
    } casi[] = {{105, DIV, "USD"},
                {105, CAMBIO, "USD"},
                {105, DATA, " USD "},
                {105, DES, " USD "},
                {103, DIV, " USD "}};
    for (const auto &c : casi) {
        // CampoModificato changes the text in place, so it has to be set afresh for each case.
        QString testo = QStringLiteral(" USD ");
        app->CampoModificato(PosizioneCella(c.tabella, 1, 0, c.campo, 0), testo);
        EXPECT_EQ(testo, QString::fromLatin1(c.atteso)) << c.tabella << " " << c.campo;
    }
    mgr.RilasciaCartella(documento, false);
}

TEST_F(StoricoCambiDocumento, new_series_sort_save_and_reopen)
{
    KorCartella *documento = Nuovo();
    ASSERT_NE(documento, nullptr);
    S *app = App(documento);
    KDTabDati *tabella = app->GetTabellaCambi();
    // Three of the five rows are sources for a new series: the first three, which have a reference
    // currency and no date. The fourth is already dated and the last has neither currency.
    Scrivi(tabella,
           {{{DIV, "USD"}, {RIF, "CHF"}, {CAMBIO, "1.5"}},
            {{DIV, "EUR"}, {RIF, "CHF"}, {CAMBIO, "0.95"}},
            {{RIF, "CHF"}},
            {{DIV, "USD"}, {RIF, "CHF"}, {CAMBIO, "1.4"}, {DATA, "20241201"}},
            {{DES, "only a description"}}});
    // Clearing the flag gives undo an unmodified state to return to, which is checked further
    // down.
    tabella->SetModificato(false);
    StoriaUndo *storia = documento->GetStoriaUndo();
    ASSERT_TRUE(storia->IsAbilitato());
    const int passiPrima = storia->GetNumeroUndo();
    const QStringList prima = Testo(tabella->GetRighe());

    app->CreaNuovaSerie(QStringLiteral("20250101"));
    const RigaList &righe = tabella->GetRighe();
    // Five rows were there; an empty separator at 5 and a bold title at 6 are added, then the
    // three copies at 7 to 9, making ten.
    ASSERT_EQ(righe.Count(), 5 + 2 + 3);
    EXPECT_TRUE(righe.At(5).IsVuota());
    EXPECT_EQ(righe.At(6).CampoDatiGetString(DES), QStringLiteral("New exchange rate series"));
    EXPECT_EQ(righe.At(6).CampoDatiGetString(DATA), QStringLiteral("20250101"));
    EXPECT_EQ(righe.At(6).stile, StileRiga::BitGrassetto());
    EXPECT_EQ(righe.At(7).CampoDatiGetString(DIV), QStringLiteral("USD"));
    EXPECT_EQ(righe.At(7).CampoDatiGetString(CAMBIO), QStringLiteral("1.5"));
    EXPECT_EQ(righe.At(7).CampoDatiGetString(DATA), QStringLiteral("20250101"));
    EXPECT_EQ(righe.At(8).CampoDatiGetString(DIV), QStringLiteral("EUR"));
    EXPECT_EQ(righe.At(9).CampoDatiGetString(RIF), QStringLiteral("CHF"));
    // The copy of the row with just a reference currency: a missing currency does not keep a row
    // out of the series.
    EXPECT_TRUE(righe.At(9).CampoDatiGetString(DIV).isEmpty());
    // A copy gets an id of its own instead of sharing that of its source row.
    EXPECT_NE(righe.At(7).id, righe.At(0).id);
    EXPECT_TRUE(tabella->IsModificato());

    // One step; undo takes every appended row away, redo brings them back.
    ASSERT_EQ(storia->GetNumeroUndo(), passiPrima + 1);
    EXPECT_EQ(storia->GetTestoUndo(), AppText(AppText::UNDO_RIGHEINSERISCI).GetTextProgramma());
    // Kept as text before undo changes the table, to compare with the result of redo.
    const QStringList dopo = Testo(righe);
    ASSERT_TRUE(storia->Annulla());
    EXPECT_EQ(Testo(tabella->GetRighe()), prima);
    EXPECT_FALSE(tabella->IsModificato());
    ASSERT_TRUE(storia->Ripeti());
    EXPECT_EQ(Testo(tabella->GetRighe()), dopo);

    // A second series at the same date adds another set.
    app->CreaNuovaSerie(QStringLiteral("20250101"));
    // Again two rows plus three copies. The dated copies of the first series are not sources
    // themselves, otherwise the count would grow faster.
    EXPECT_EQ(tabella->GetNumeroRighe(), 10 + 5);

    app->OrdinaPerDivisa();
    EXPECT_EQ(storia->GetTestoUndo(), AppText(AppText::UNDO_RIGHESORT).GetTextProgramma());
    const RigaList &ordinate = tabella->GetRighe();
    // Reference, then currency, then date: the CHF/USD rows by date at the end.
    const int ultima = ordinate.Count() - 1;
    EXPECT_EQ(ordinate.At(ultima).CampoDatiGetString(DIV), QStringLiteral("USD"));
    EXPECT_EQ(ordinate.At(ultima).CampoDatiGetString(DATA), QStringLiteral("20250101"));
    EXPECT_EQ(ordinate.At(ultima - 3).CampoDatiGetString(DATA), QString());
    EXPECT_EQ(ordinate.At(ultima - 2).CampoDatiGetString(DATA), QStringLiteral("20241201"));
    app->OrdinaPerData();
    EXPECT_EQ(tabella->GetRighe().At(ultima).CampoDatiGetString(DATA), QStringLiteral("20250101"));
    // Several rows share the latest date. USD was last among them after the currency sort, so it
    // stays last whether ties keep their order or are compared by currency.
    EXPECT_EQ(tabella->GetRighe().At(ultima).CampoDatiGetString(DIV), QStringLiteral("USD"));
    const QStringList ordinato = Testo(tabella->GetRighe());
    ASSERT_TRUE(storia->Annulla());
    // Shows that the date sort really moved rows; without this the redo check would also pass for
    // a sort that did nothing.
    EXPECT_NE(Testo(tabella->GetRighe()), ordinato);
    ASSERT_TRUE(storia->Ripeti());
    EXPECT_EQ(Testo(tabella->GetRighe()), ordinato);

    // Taken now because Riapri releases the document that owns this table.
    const QStringList viste = Testo(tabella->GetListaViste());
    KorCartella *riaperto = Riapri(documento, QDir(cartella).filePath(QStringLiteral("rates.ac2")));
    ASSERT_NE(riaperto, nullptr);
    S *appRiaperta = App(riaperto);
    ASSERT_NE(appRiaperta, nullptr);
    ASSERT_NE(appRiaperta->GetTabellaCambi(), nullptr);
    EXPECT_EQ(Testo(appRiaperta->GetTabellaCambi()->GetRighe()), ordinato);
    EXPECT_EQ(Testo(appRiaperta->GetTabellaCambi()->GetListaViste()), viste);
    // The current view is not part of the view text, so it needs its own check.
    EXPECT_EQ(appRiaperta->GetTabellaCambi()->GetListaViste().GetNrVistaCorrente(), 1);
    mgr.RilasciaCartella(riaperto, false);
}

TEST_F(StoricoCambiDocumento, new_series_without_undated_rows_adds_nothing)
{
    KorCartella *documento = Nuovo();
    ASSERT_NE(documento, nullptr);
    S *app = App(documento);
    KDTabDati *tabella = app->GetTabellaCambi();
    // Neither row is a source: the first has a date, the second has a rate but no currency or
    // reference. Not even the separator and title may be added then, and no undo step is recorded.
    Scrivi(tabella,
           {{{DIV, "USD"}, {RIF, "CHF"}, {CAMBIO, "1.4"}, {DATA, "20241201"}},
            {{DES, "text"}, {CAMBIO, "2"}}});
    tabella->SetModificato(false);
    const int passi = documento->GetStoriaUndo()->GetNumeroUndo();
    app->CreaNuovaSerie(QStringLiteral("20250101"));
    EXPECT_EQ(tabella->GetNumeroRighe(), 2);
    EXPECT_EQ(documento->GetStoriaUndo()->GetNumeroUndo(), passi);
    EXPECT_FALSE(tabella->IsModificato());
    // Sorting an empty table still records its step.
    tabella->SetRighe(RigaList());
    app->OrdinaPerData();
    // SetRighe records no step, so the one extra step comes from the sort.
    EXPECT_EQ(documento->GetStoriaUndo()->GetNumeroUndo(), passi + 1);
    mgr.RilasciaCartella(documento, false);
}

TEST_F(StoricoCambiDocumento, series_list_most_recent_first)
{
    RigaList righe;
    // Five rows give three entries: the undated one, 20250601 and 20250101, which two rows share.
    // The title row dated 20260101 has no currency and so forms no series.
    for (const TipoRiga &riga : {Riga({{DIV, "USD"}}),
                                 Riga({{DIV, "USD"}, {DATA, "20250101"}}),
                                 Riga({{DES, "New series"}, {DATA, "20260101"}}),
                                 Riga({{DIV, "EUR"}, {DATA, "20250601"}}),
                                 Riga({{DIV, "EUR"}, {DATA, "20250101"}})})
        righe.AppendRiga(riga, true);
    ListaContCampo serie;
    // An entry already in the list must disappear, since the count expected below leaves no room
    // for it.
    serie.Aggiungi(ContCampo());
    ASSERT_TRUE(S::ListaSerieCambi(righe, serie));
    ASSERT_EQ(serie.Count(), 3);
    EXPECT_TRUE(serie.At(0).GetValore(1).isEmpty());
    // The undated entry carries a value above both dates, in keeping with its place at the head of
    // a list running from latest to earliest.
    EXPECT_EQ(serie.At(0).GetValore(4), QStringLiteral("99999999"));
    EXPECT_EQ(serie.At(0).GetValore(3), QStringLiteral("Most recent exchange rates"));
    EXPECT_EQ(serie.At(1).GetValore(1), QStringLiteral("20250601"));
    EXPECT_FALSE(serie.At(1).GetValore(3).isEmpty());
    EXPECT_EQ(serie.At(2).GetValore(4), QStringLiteral("20250101"));
}

TEST_F(StoricoCambiDocumento, currency_list_is_read_from_the_examples_folder)
{
    const QString esempi = Pr2App::GetPath(Pr2App::PATH_ESEMPI);
    // Must be read before mkpath creates the folder; it decides whether the cleanup may remove the
    // whole folder or just the file.
    const bool cartellaNuova = !QDir(esempi).exists();
    QDir().mkpath(esempi);
    const QString nomeFile = S::Cambio_NomeFileDivise();
    ASSERT_EQ(nomeFile, esempi + QStringLiteral("exchange.ac2"));
    // Stops before the cleanup exists, so a file that was already there is not deleted.
    ASSERT_FALSE(QFile::exists(nomeFile)) << "left over from another run";
    const auto pulisci = [&] {
        QFile::remove(nomeFile);
        if (cartellaNuova)
            QDir(esempi).removeRecursively();
    };

    RigaList lette;
    // A leftover row shows that a failed read empties the list.
    lette.AppendRiga(Riga({{DIV, "old"}}), true);
    // The second argument decides whether a missing file is reported: no message with false,
    // exactly one with true.
    EXPECT_FALSE(S::Cambio_LeggiFileDivise(lette, false));
    EXPECT_TRUE(lette.IsEmpty());
    EXPECT_TRUE(Messaggi().isEmpty());
    EXPECT_FALSE(S::Cambio_LeggiFileDivise(lette, true));
    EXPECT_EQ(Messaggi(), QStringList(CambiMsg(CambiMsg::MANCA_FILECAMBI).GetTextProgramma()));

    KorCartella *documento = Nuovo();
    ASSERT_NE(documento, nullptr);
    KDTabDati *tabella = App(documento)->GetTabellaCambi();
    Scrivi(tabella,
           {{{DIV, "USD"}, {RIF, "CHF"}, {CAMBIO, "1.5"}, {DES, "US Dollar"}},
            {{DIV, "EUR"}, {RIF, "CHF"}, {CAMBIO, "0.95"}}});
    const QStringList scritte = Testo(tabella->GetRighe());
    // The result is kept instead of asserted at once, because a failing ASSERT would leave the
    // test before the file is removed. The read below is handled the same way.
    const bool salvato = documento->SalvaFile(nomeFile, false, false);
    mgr.RilasciaCartella(documento, false);
    if (!salvato) {
        pulisci();
        FAIL() << "not saved";
    }
    const bool letto = S::Cambio_LeggiFileDivise(lette, true);
    pulisci();
    ASSERT_TRUE(letto);
    EXPECT_EQ(Testo(lette), scritte);
    // The test has already released its own document, so a count of zero means the read left none
    // open.
    EXPECT_EQ(mgr.GetNumeroCartelle(), 0) << "the document is released again";
}

TEST_F(StoricoCambiDocumento, file_without_the_rate_table_is_refused)
{
    KorCartella *documento = Nuovo();
    ASSERT_NE(documento, nullptr);
    // The table is removed before saving, so the file written by Riapri lacks it and loading must
    // give null.
    ASSERT_TRUE(documento->RimuoviDataUnitId(S::ID_TAB_CAMBI, false));
    KorCartella *riaperto =
        Riapri(documento, QDir(cartella).filePath(QStringLiteral("senzatabella.ac2")));
    EXPECT_EQ(riaperto, nullptr);
    // Reached after a failed EXPECT as well, so a document opened against expectation is still
    // released.
    if (riaperto)
        mgr.RilasciaCartella(riaperto, false);
}

} // namespace
