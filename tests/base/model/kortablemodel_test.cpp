/*
 * Drives a table model and its sort and filter proxy against an in-memory document, and judges
 * them by cell values, emitted signals and the undo history. One fixture builds a document holding
 * a single table of three empty rows and six columns, then puts a model on top; derived fixtures
 * add a mark catalogue or a proxy. Test data usually goes straight into the table's rows, so the
 * undo steps counted later come from the model or document call under test. Undo is then often
 * replayed to prove that the earlier state returns. The message manager and base settings are
 * process-wide pointers, set before the document is filled and withdrawn after the model is gone.
 */
#include "base/model/kortablemodel.h"

#include "base/services/impostazionibase.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/vista.h"
#include "base/services/languagedll.h"
#include "base/services/koraction.h"
#include "base/document/korcartella.h"
#include "base/model/korsortfilterproxymodel.h"
#include "base/document/listaoperazioniundo.h"
#include "base/table/marksdefinition.h"
#include "base/table/modificastileriga.h"
#include "base/services/msgmgr.h"
#include "base/document/operazioneundo.h"
#include "base/table/selezionetabella.h"
#include "base/table/stileriga.h"
#include "base/document/storiaundo.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/services/toolmgr.h"
#include "base/services/waittoolguard.h"
#include "system/appmsg.h"
#include "system/apptext.h"
#include "system/impostazioniinternazionali.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QPalette>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include "tests/support/casename.h"

namespace {

constexpr int kIdTabella = 20000;
// Field numbers name a field inside the table, while the c constants below are positions in the
// model. They differ: the amount is field 3 but column 2. Scrivi, Cella and the table calls take
// field numbers; index() and headerData() take positions.
constexpr int kTesto = 1;
constexpr int kNumero = 2;
constexpr int kImporto = 3;
constexpr int kData = 4;
constexpr int kSpeciale = 5;
constexpr int kProtetta = 6;

// Model columns, in the order the fixture adds the fields.
constexpr int cTesto = 0;
constexpr int cNumero = 1;
constexpr int cImporto = 2;
constexpr int cData = 3;
constexpr int cSpeciale = 4;
constexpr int cProtetta = 5;

// Application whose answers the tests control: it can refuse row changes, protect one field, and
// it counts refresh requests.
class AppProva : public KorAction
{
public:
    explicit AppProva(KorCartella *cartella)
        : KorAction(cartella, nullptr)
    {}
    bool ControllaModificaRiga(const PosizioneCella &) override { return consenti; }
    bool IsCellaProtetta(const PosizioneCella &p, TextDef &) override
    {
        // Compares field numbers, so a test that starts from a model column has to convert it
        // first, as reason_and_flags does through GetNrCampoDati.
        return p.campo == campoProtetto;
    }
    void AggiornaApplicazione(bool) override { ++aggiornamenti; }

    bool consenti = true;
    // Matches none of the fixture's field numbers 1 to 6, so no field is protected by the
    // application until a test sets one.
    int campoProtetto = -100;
    int aggiornamenti = 0;
};

class KorTableModelTest : public ::testing::Test
{
protected:
    KorTableModelTest()
    {
        // ToolMgr receives the addresses of fixture members. The destructor has to withdraw them,
        // or the next test would start with pointers to dead objects.
        ToolMgr::SetMsgMgr(&msgMgr);
        ToolMgr::SetImpostazioniBase(&impostazioni);
        // An empty beep function keeps refused edits silent during the run.
        msgMgr.SetFunzioneBeep([] {});
        app = new AppProva(&documento);
        documento.SetApplicazione(app);
        tabella = new KDTabDati(&documento, kIdTabella);
        // The append row depends on this flag: with it off, the model reports 3 rows instead of 4.
        tabella->SetSalvaDati(true);
        documento.AggiungiDataUnit(tabella);
        TipoColonna testo(QStringLiteral("Text"), kTesto, TipoDefCampo(TipoDefCampo::TESTO));
        // The text column is the one with a second heading and word wrap; the header and wrap
        // tests use the other columns as the contrast.
        testo.SetIntestazione2(QStringLiteral("Second"));
        testo.SetWordWrap(true);
        tabella->AggiungiCampo(testo);
        tabella->AggiungiCampo(
            TipoColonna(QStringLiteral("Number"), kNumero, TipoDefCampo(TipoDefCampo::NUMERO)));
        TipoDefCampo importo(TipoDefCampo::IMPORTO);
        importo.arrotondamento = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
        tabella->AggiungiCampo(TipoColonna(QStringLiteral("Amount"), kImporto, importo));
        tabella->AggiungiCampo(
            TipoColonna(QStringLiteral("Date"), kData, TipoDefCampo(TipoDefCampo::DATA)));
        tabella->AggiungiCampo(TipoColonna(QStringLiteral("Special"), kSpeciale, TipoDefCampo(7)));
        TipoColonna protetta(QStringLiteral("Locked"), kProtetta, TipoDefCampo());
        // This flag makes the column non-editable with reason 16 and sets its heading in italics.
        // Scrivi can still fill it, which lets tests check that clearing leaves its content alone.
        protetta.SetUserProtetto(true);
        tabella->AggiungiCampo(protetta);
        // Three table rows occupy model rows 0 to 2, so row 3 is the append row throughout the
        // tests that keep this size.
        tabella->InserisciRigheVuote(0, 3);
        // Building the table must not count as a change, because later tests check that one call
        // alone sets the modified flags.
        documento.SetModificata(false);
        // The model comes last, over a table whose fields and rows are complete, so no setup
        // change has to be announced to it.
        modello = std::make_unique<KorTableModel>(tabella);
    }
    ~KorTableModelTest() override
    {
        // The model goes while its table still exists. The document is a member and is destroyed
        // after this body, when the ToolMgr pointers are already null.
        modello.reset();
        ToolMgr::SetImpostazioniBase(nullptr);
        ToolMgr::SetMsgMgr(nullptr);
    }

    // Writes internal text into the base row list, past the model's editability checks and without
    // an undo step. Dates are therefore given as 20240131, and a protected row or column can be
    // filled too.
    void Scrivi(int riga, int ncd, const QString &testo)
    {
        tabella->GetRigaList(RigaList::IdListaBase).CampoDatiSet(riga, ncd, testo);
    }
    // Reads the stored internal text by field number, not the text the model would show.
    QString Cella(int riga, int ncd) const
    {
        QString testo;
        tabella->CampoDatiGet(riga, ncd, testo);
        return testo;
    }
    // Gives direct access to the row, so setting its protection, marker or style here asks nobody
    // and records nothing for undo.
    TipoRiga &Riga(int riga) { return tabella->GetRigaList(RigaList::IdListaBase).At(riga); }
    StoriaUndo &Storia() { return *documento.GetStoriaUndo(); }

    MsgMgr msgMgr;
    ImpostazioniBase impostazioni;
    KorCartella documento;
    AppProva *app = nullptr;
    KDTabDati *tabella = nullptr;
    std::unique_ptr<KorTableModel> modello;
};

// ---- Shape ------------------------------------------------------------------

TEST_F(KorTableModelTest, append_row_follows_the_table_rows)
{
    // Three table rows plus the append row give 4, and the last visible row is the append row's
    // index 3.
    EXPECT_EQ(modello->rowCount(), 4);
    EXPECT_EQ(modello->columnCount(), 6);
    EXPECT_EQ(modello->getLastVisibleRow(), 3);
    EXPECT_TRUE(modello->IsRigaNuova(3));
    EXPECT_FALSE(modello->IsRigaNuova(2));
    EXPECT_EQ(modello->headerData(3, Qt::Vertical).toString(), QStringLiteral("*"));
    // 132 is Qt's AlignVCenter, 128, plus AlignHCenter, 4.
    EXPECT_EQ(modello->headerData(3, Qt::Vertical, Qt::TextAlignmentRole).toInt(), 132);
    EXPECT_FALSE(modello->headerData(3, Qt::Vertical, Qt::FontRole).isValid());
    // Row labels count from one, so row 0 shows 1; the append row shows an asterisk in place of 4.
    EXPECT_EQ(modello->headerData(0, Qt::Vertical).toString(), QStringLiteral("1"));
    EXPECT_EQ(modello->headerData(2, Qt::Vertical).toString(), QStringLiteral("3"));
}

TEST_F(KorTableModelTest, no_append_row_without_new_rows)
{
    tabella->SetSolaLettura(true);
    EXPECT_EQ(modello->rowCount(), 3);
    // Read-only is lifted before the next check, so that the missing append row can then be put
    // down to the save flag alone.
    tabella->SetSolaLettura(false);
    tabella->SetSalvaDati(false);
    EXPECT_EQ(modello->rowCount(), 3);
    EXPECT_EQ(modello->getLastVisibleRow(), 2);
}

TEST_F(KorTableModelTest, without_a_table_everything_is_neutral)
{
    // A model built without a table must answer each query with an empty, false or -1 result and
    // must not dereference the missing table.
    KorTableModel vuoto;
    EXPECT_EQ(vuoto.rowCount(), 0);
    EXPECT_EQ(vuoto.columnCount(), 0);
    EXPECT_FALSE(vuoto.headerData(0, Qt::Horizontal).isValid());
    EXPECT_FALSE(vuoto.SetCampoDati(0, 0, QStringLiteral("x"), true));
    EXPECT_FALSE(vuoto.insertRows(0, 1));
    EXPECT_FALSE(vuoto.removeRows(0, 1));
    EXPECT_EQ(vuoto.GetNrVista(), 0);
    EXPECT_EQ(vuoto.getLastVisibleRow(), -1);
    QString testo;
    EXPECT_FALSE(vuoto.GetTestoCella(0, 0, testo));
}

TEST_F(KorTableModelTest, horizontal_header_joins_both_headers_with_one_blank)
{
    // The two headings are joined by one blank; a column with no second heading must not end in a
    // trailing blank, as Number shows.
    EXPECT_EQ(modello->headerData(cTesto, Qt::Horizontal).toString(),
              QStringLiteral("Text Second"));
    EXPECT_EQ(modello->headerData(cNumero, Qt::Horizontal).toString(), QStringLiteral("Number"));
    // 4228 is TextWordWrap, 4096, plus AlignVCenter, 128, plus AlignHCenter, 4.
    EXPECT_EQ(modello->headerData(cNumero, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 4228);
    EXPECT_EQ(modello->headerData(cTesto, Qt::Horizontal, KorTableModel::RuoloACapo).toInt(), 1);
    EXPECT_TRUE(
        modello->headerData(cProtetta, Qt::Horizontal, Qt::FontRole).value<QFont>().italic());
    EXPECT_FALSE(
        modello->headerData(cNumero, Qt::Horizontal, Qt::FontRole).value<QFont>().italic());
    // A section past the six columns yields an invalid value instead of reading outside the column
    // list.
    EXPECT_FALSE(modello->headerData(99, Qt::Horizontal).isValid());
}

TEST_F(KorTableModelTest, vertical_header_shows_row_state)
{
    // One state per row, so each font attribute can be traced to its cause: protection gives
    // italics, a marker gives bold, an origin row gives underline.
    Riga(0).protezione = 1;
    Riga(1).marcatore = 2;
    Riga(2).SetRigaOrigine(5);
    const QFont f0 = modello->headerData(0, Qt::Vertical, Qt::FontRole).value<QFont>();
    const QFont f1 = modello->headerData(1, Qt::Vertical, Qt::FontRole).value<QFont>();
    const QFont f2 = modello->headerData(2, Qt::Vertical, Qt::FontRole).value<QFont>();
    EXPECT_TRUE(f0.italic());
    EXPECT_FALSE(f0.bold());
    EXPECT_TRUE(f1.bold());
    EXPECT_TRUE(f2.underline());
    EXPECT_FALSE(f0.underline());
    const QBrush sfondo = modello->headerData(1, Qt::Vertical, Qt::BackgroundRole).value<QBrush>();
    // Marker 2 paints red; marker 1 is yellow, as the marks tests show.
    EXPECT_EQ(sfondo.color(), QColor(Qt::red));
    EXPECT_EQ(sfondo.style(), Qt::Dense7Pattern);
    EXPECT_EQ(modello->headerData(1, Qt::Vertical, Qt::ForegroundRole).value<QBrush>().color(),
              QColor(Qt::darkRed));
    EXPECT_LE(f0.pointSize(), 10);
}

// ---- Editability --------------------------------------------------------------

struct CasoMotivo
{
    const char *nome;
    int riga;
    int colonna;
    bool rigaProtetta;
    bool applicazioneProtegge;
    // Text expected from RuoloNonEditabile. An empty text means the cell can be edited.
    const char *motivo;
};

class KorTableModelMotivo : public KorTableModelTest,
                            public ::testing::WithParamInterface<CasoMotivo>
{};

TEST_P(KorTableModelMotivo, reason_and_flags)
{
    const CasoMotivo &c = GetParam();
    if (c.rigaProtetta)
        Riga(c.riga).protezione = 1;
    if (c.applicazioneProtegge)
        app->campoProtetto = modello->GetColonna(c.colonna).GetNrCampoDati();
    const QModelIndex indice = modello->index(c.riga, c.colonna);
    const QString motivo = modello->data(indice, KorTableModel::RuoloNonEditabile).toString();
    EXPECT_EQ(motivo, QString::fromUtf8(c.motivo)) << c.nome;
    if (motivo.isEmpty()) {
        EXPECT_TRUE(modello->IsEditabile(indice)) << c.nome;
    } else {
        // 37 is ItemIsEnabled, 32, plus ItemIsDragEnabled, 4, plus ItemIsSelectable, 1.
        // ItemIsEditable, 2, is missing, so a refused cell can still be selected and dragged from.
        EXPECT_EQ(int(modello->flags(indice)), 37) << c.nome;
    }
}

// The cases also fix the order of the checks: a protected row answers 14 even in a protected
// column, which alone would answer 16. Protection by the user and by the application share reason
// 16, and the append row counts as editable.
constexpr CasoMotivo kCasiMotivo[] = {
    {"ordinary", 0, cTesto, false, false, ""},
    {"append row", 3, cTesto, false, false, ""},
    {"protected row", 1, cTesto, true, false, "14"},
    {"protected row before protected column", 1, cProtetta, true, false, "14"},
    {"user protected column", 0, cProtetta, false, false, "16"},
    {"application protects", 0, cNumero, false, true, "16"},
    {"type 7", 0, cSpeciale, false, false, "18"},
};
INSTANTIATE_TEST_SUITE_P(Casi, KorTableModelMotivo, ::testing::ValuesIn(kCasiMotivo),
                         korvel::NomiCasi(&CasoMotivo::nome));

// ---- Cell data --------------------------------------------------------------

TEST_F(KorTableModelTest, display_and_edit_text_come_from_the_field_type)
{
    Scrivi(0, kTesto, QStringLiteral("hello"));
    Scrivi(0, kData, QStringLiteral("20240131"));
    const QModelIndex testo = modello->index(0, cTesto);
    EXPECT_EQ(modello->data(testo).toString(), QStringLiteral("hello"));
    EXPECT_EQ(modello->data(testo, Qt::EditRole).toString(), QStringLiteral("hello"));
    const QModelIndex data = modello->index(0, cData);
    // The internal role returns the stored text untouched, while the display role formats it. The
    // exact display depends on the settings, so it is merely required to differ and not be empty.
    EXPECT_EQ(modello->data(data, KorTableModel::RuoloTestoInterno).toString(),
              QStringLiteral("20240131"));
    EXPECT_NE(modello->data(data).toString(), QStringLiteral("20240131"));
    EXPECT_FALSE(modello->data(data).toString().isEmpty());
    // A date never filled in shows as empty text, not as a formatted zero date.
    EXPECT_TRUE(modello->data(modello->index(1, cData)).toString().isEmpty());
    // The preview replaces what the cell displays without storing anything: once it is cleared,
    // the old text is back.
    modello->SetEditPreview(testo, QStringLiteral("typing"));
    EXPECT_EQ(modello->data(testo).toString(), QStringLiteral("typing"));
    modello->ClearEditPreview();
    EXPECT_EQ(modello->data(testo).toString(), QStringLiteral("hello"));
}

TEST_F(KorTableModelTest, custom_roles)
{
    Riga(1).stile = StileRiga::Grassetto;
    Riga(1).interruzionePagina = true;
    Riga(1).aCapo = true;
    const QModelIndex indice = modello->index(1, cTesto);
    // The style, page break and wrap roles come from the row, while the identity, application and
    // column roles come from the table, its document and the view.
    EXPECT_EQ(modello->data(indice, KorTableModel::RuoloIdTabella).toInt(), kIdTabella);
    EXPECT_EQ(modello->data(indice, KorTableModel::RuoloApplicazione).value<KorAction *>(),
              static_cast<KorAction *>(app));
    EXPECT_EQ(modello->data(indice, KorTableModel::RuoloStileRiga).toInt(), StileRiga::Grassetto);
    EXPECT_EQ(modello->data(indice, KorTableModel::RuoloCambioPagina).toUInt(), 1u);
    EXPECT_EQ(modello->data(indice, KorTableModel::RuoloACapo).toUInt(), 1u);
    // Word wrap only counts in a column that wraps.
    EXPECT_EQ(modello->data(modello->index(1, cNumero), KorTableModel::RuoloACapo).toUInt(), 0u);
    const TipoColonna colonna =
        modello->data(indice, KorTableModel::RuoloColonna).value<TipoColonna>();
    EXPECT_EQ(colonna.GetNrCampoDati(), kTesto);
    // The row style reaches the cell as a ready font, so a view needs no knowledge of the style
    // encoding.
    EXPECT_TRUE(modello->data(indice, Qt::FontRole).value<QFont>().bold());
    // 129 is AlignVCenter, 128, plus AlignLeft, 1.
    EXPECT_EQ(modello->data(indice, Qt::TextAlignmentRole).toInt(), 129);
    // A role the model does not know gives an invalid value, which lets a view fall back to its
    // default.
    EXPECT_FALSE(modello->data(indice, 300).isValid());
}

TEST_F(KorTableModelTest, negative_amount_is_red_only_when_asked_and_unmarked)
{
    Scrivi(0, kImporto, QStringLiteral("-12.50"));
    Scrivi(1, kImporto, QStringLiteral("-12.50"));
    // Both rows hold the same negative amount; the marker is the sole difference, and its own
    // colouring takes precedence over red.
    Riga(1).marcatore = 1;
    const QModelIndex semplice = modello->index(0, cImporto);
    // The setting is changed with no notification to the model, so the colour must be worked out
    // from the current setting when it is asked for.
    impostazioni.ShowNegativeNumbersInRed = true;
    EXPECT_EQ(modello->data(semplice, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_NE(modello->data(modello->index(1, cImporto), Qt::ForegroundRole).value<QColor>(),
              QColor(Qt::red));
    impostazioni.ShowNegativeNumbersInRed = false;
    EXPECT_NE(modello->data(semplice, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
}

// ---- Writes -----------------------------------------------------------------

TEST_F(KorTableModelTest, write_on_append_row_appends_a_row_in_one_step)
{
    // Writing to the append row must turn it into a table row, announce that once, and offer a new
    // append row below.
    QSignalSpy aggiunta(modello.get(), &KorTableModel::RigaAppendedOnSetCampoDati);
    ASSERT_TRUE(modello->setData(modello->index(3, cTesto), QStringLiteral("new")));
    EXPECT_EQ(aggiunta.count(), 1);
    EXPECT_EQ(tabella->GetNumeroRighe(), 4);
    EXPECT_EQ(modello->rowCount(), 5);
    EXPECT_EQ(Cella(3, kTesto), QStringLiteral("new"));
    // Adding the row and filling its field form a single step. With two steps, one undo would
    // leave an empty row behind.
    ASSERT_EQ(Storia().GetNumeroUndo(), 1);
    EXPECT_EQ(Storia().GetTestoUndo(), QStringLiteral("Edit"));
    EXPECT_GE(app->aggiornamenti, 1);
    ASSERT_TRUE(Storia().Annulla());
    EXPECT_EQ(tabella->GetNumeroRighe(), 3);
    EXPECT_EQ(modello->rowCount(), 4);
}

TEST_F(KorTableModelTest, refused_write_leaves_no_row_and_no_step)
{
    struct Caso
    {
        const char *nome;
        int colonna;
        const char *testo;
        bool consenti;
    };
    // The two writes fail for different reasons: the application says no, or the text cannot be
    // read as a number. Either way the row that a successful write would have added must not
    // remain.
    const Caso casi[] = {{"application refuses", cTesto, "x", false},
                         {"not a number", cNumero, "abc", true}};
    for (const Caso &c : casi) {
        app->consenti = c.consenti;
        EXPECT_FALSE(modello->setData(modello->index(3, c.colonna), QString::fromUtf8(c.testo)))
            << c.nome;
        EXPECT_EQ(tabella->GetNumeroRighe(), 3) << c.nome;
        EXPECT_EQ(Storia().GetNumeroUndo(), 0) << c.nome;
    }
}

TEST_F(KorTableModelTest, typed_number_is_stored_in_internal_form)
{
    // Typed text is evaluated before it is stored, so 1+2 becomes 3.
    ASSERT_TRUE(modello->setData(modello->index(0, cNumero), QStringLiteral("1+2")));
    EXPECT_EQ(Cella(0, kNumero), QStringLiteral("3"));
    // With false as the last argument the write succeeds but records nothing: the count stays at
    // the one step left by setData above.
    EXPECT_TRUE(modello->SetCampoDati(1, cTesto, QStringLiteral("plain"), false));
    EXPECT_EQ(Storia().GetNumeroUndo(), 1);
}

TEST_F(KorTableModelTest, font_role_sets_row_style_with_undo)
{
    // The style belongs to the whole row; the column of the index just serves to address it.
    ASSERT_TRUE(modello->setData(modello->index(1, cTesto), StileRiga::Corsivo, Qt::FontRole));
    EXPECT_EQ(Riga(1).stile, StileRiga::Corsivo);
    EXPECT_EQ(Storia().GetTestoUndo(), QStringLiteral("Change row style"));
    ASSERT_TRUE(Storia().Annulla());
    EXPECT_EQ(Riga(1).stile, 0);
}

TEST_F(KorTableModelTest, word_wrap_header_change_marks_the_table_modified)
{
    ASSERT_FALSE(tabella->IsModificato());
    // Row wrap is changed through the vertical header. It marks both table and document as
    // modified but, unlike the row style, leaves no undo step.
    EXPECT_TRUE(modello->setHeaderData(2, Qt::Vertical, true, KorTableModel::RuoloACapo));
    EXPECT_TRUE(Riga(2).aCapo);
    EXPECT_EQ(modello->headerData(2, Qt::Vertical, KorTableModel::RuoloACapo).toInt(), 1);
    EXPECT_TRUE(tabella->IsModificato());
    EXPECT_TRUE(documento.IsModificata());
    EXPECT_EQ(Storia().GetNumeroUndo(), 0);
}

TEST_F(KorTableModelTest, lookups_by_ncd_and_visibility)
{
    EXPECT_EQ(modello->GetIndexDaNcd(2, kData), modello->index(2, cData));
    // A row outside the table falls back to row 0, whereas an unknown field number gives an
    // invalid index.
    EXPECT_EQ(modello->GetIndexDaNcd(50, kData), modello->index(0, cData));
    EXPECT_FALSE(modello->GetIndexDaNcd(0, 999).isValid());
    // Column and view list are edited as local objects, and the table sees the change when the
    // list is handed back.
    TipoColonna nascosta = tabella->GetColonnaByNcd(kImporto);
    nascosta.SetVisible(false);
    ListaViste viste = tabella->GetListaViste();
    viste.SetColonna(nascosta, false);
    tabella->SetListaViste(viste);
    // A hidden column keeps its position, so stepping has to jump over it: from column 1 to 3, and
    // from 3 back to 1.
    EXPECT_EQ(modello->ColonnaVisibileSuccessiva(cNumero), cData);
    EXPECT_EQ(modello->ColonnaVisibilePrecedente(cData), cNumero);
    // With no visible column further on, the starting column is returned.
    EXPECT_EQ(modello->ColonnaVisibileSuccessiva(cProtetta), cProtetta);
    EXPECT_EQ(modello->UltimaColonnaVisibile(), cProtetta);
    // Stepping stays within the table's rows: from row 2 it stays at 2 and does not move on to the
    // append row 3.
    EXPECT_EQ(modello->RigaSuccessiva(2), 2);
    EXPECT_EQ(modello->RigaSuccessiva(1), 2);
    EXPECT_EQ(modello->RigaPrecedente(0), 0);
}

TEST_F(KorTableModelTest, shown_dates_follow_value_row_format_and_date_pattern)
{
    const int colonna = cData;
    // Builds the expected text from the field type and the column's current format, so the
    // comparison holds under whatever date pattern the machine uses.
    const auto atteso = [this](const QString &valore) {
        const TipoColonna c = modello->GetColonna(cData);
        return c.GetDefCampo().ValoreInTestoFormato(
            valore, c.GetFormato(), LanguageDll::Instance()->GetLangModuleProgramma());
    };
    const auto mostrato = [this, colonna](int riga) {
        return modello->data(modello->index(riga, colonna)).toString();
    };
    Scrivi(0, kData, QStringLiteral("20240131"));
    Scrivi(2, kData, QStringLiteral("20231205"));
    // Were the expected text empty, the comparisons below would also pass for a model that shows
    // nothing.
    ASSERT_FALSE(atteso(QStringLiteral("20240131")).isEmpty());
    EXPECT_EQ(mostrato(0), atteso(QStringLiteral("20240131")));
    EXPECT_EQ(mostrato(2), atteso(QStringLiteral("20231205")));

    // A new value of a row shown before; rows moved by an insertion.
    Scrivi(0, kData, QStringLiteral("20240229"));
    EXPECT_EQ(mostrato(0), atteso(QStringLiteral("20240229")));
    // The new row 0 pushes the old ones down: row 0 becomes 1 and row 2 becomes 3. A shown text
    // remembered by row number would now be wrong.
    tabella->InserisciRigheVuote(0, 1);
    EXPECT_TRUE(mostrato(0).isEmpty());
    EXPECT_EQ(mostrato(1), atteso(QStringLiteral("20240229")));
    EXPECT_EQ(mostrato(3), atteso(QStringLiteral("20231205")));
    // Not a date: nothing to show, as before.
    Scrivi(1, kData, QStringLiteral("2024x131"));
    EXPECT_TRUE(mostrato(1).isEmpty());

    // The column's own format, then the shared date pattern.
    ListaViste viste = tabella->GetListaViste();
    Vista vista = viste.GetVista(0);
    TipoColonna data = vista.GetColonnaByNcd(kData);
    data.SetFormato(QStringLiteral("yyyy/mm/dd"));
    ASSERT_TRUE(vista.SetColonna(data, true));
    viste.SetVista(vista);
    // The new column format is put in place between the start and the end of a table reset, after
    // which the model has to show 20231205 as 2023/12/05.
    tabella->NotifyViewBeginResetTable();
    tabella->SetListaViste(viste);
    tabella->NotifyViewEndResetTable(true);
    EXPECT_EQ(mostrato(3), QStringLiteral("2023/12/05"));

    // Without a format of its own the column follows the shared date pattern, which the rest of
    // the test changes.
    data.SetFormato(QString());
    ASSERT_TRUE(vista.SetColonna(data, true));
    viste.SetVista(vista);
    tabella->NotifyViewBeginResetTable();
    tabella->SetListaViste(viste);
    tabella->NotifyViewEndResetTable(true);
    // Remembers whether this test has to create the shared settings, so that it frees them at the
    // end just in that case and leaves existing ones alone.
    const bool proprie = ImpostazioniInternazionali::Shared() == nullptr;
    if (proprie)
        InitSystemGlobals();
    // Hides the fixture member of the same name for the rest of the test; this one holds the
    // international settings.
    ImpostazioniInternazionali *impostazioni = ImpostazioniInternazionali::Shared();
    ASSERT_NE(impostazioni, nullptr);
    // The settings are shared beyond this test, so the previous pattern is kept and put back
    // afterwards.
    const QString prima = impostazioni->DateFormat();
    impostazioni->SetDateFormat(QStringLiteral("dd.mm.yyyy"));
    // Nothing tells the model that the pattern changed, so texts formatted under the old one must
    // not be reused.
    EXPECT_EQ(mostrato(3), QStringLiteral("05.12.2023"));
    impostazioni->SetDateFormat(QStringLiteral("yyyy-mm-dd"));
    EXPECT_EQ(mostrato(3), QStringLiteral("2023-12-05"));
    impostazioni->SetDateFormat(prima);
    if (proprie)
        FreeSystemGlobals();
}

TEST_F(KorTableModelTest, model_follows_table_changes)
{
    QSignalSpy inserite(modello.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy cambiate(modello.get(), &QAbstractItemModel::dataChanged);
    tabella->InserisciRigheVuote(1, 2);
    ASSERT_EQ(inserite.count(), 1);
    // rowsInserted carries the parent, the first row and the last row: two rows inserted at 1 are
    // announced as 1 to 2.
    EXPECT_EQ(inserite.at(0).at(1).toInt(), 1);
    EXPECT_EQ(inserite.at(0).at(2).toInt(), 2);
    tabella->CampoDatiSet(0, kData, QStringLiteral("20240101"));
    // Changing one field announces one cell, with the field number already translated to its model
    // column.
    ASSERT_EQ(cambiate.count(), 1);
    EXPECT_EQ(cambiate.at(0).at(0).value<QModelIndex>(), modello->index(0, cData));
}

// ---- Row commands -----------------------------------------------------------

TEST_F(KorTableModelTest, insert_rows_beyond_the_end_appends_with_one_step)
{
    // Position 50 lies far beyond the end, so the rows go to the end of the table. The recorded
    // operation carries the real position, 3, which undo needs to remove the right rows.
    ASSERT_TRUE(modello->RigheInserisci(50, 2, modello->index(0, cTesto)));
    EXPECT_EQ(tabella->GetNumeroRighe(), 5);
    EXPECT_EQ(Storia().GetTestoUndo(), QStringLiteral("Insert/Add rows"));
    // Two adjacent rows are a single operation, not one per row.
    ASSERT_EQ(Storia().GetPassoUndo(0)->Count(), 1);
    EXPECT_EQ(Storia().GetPassoUndo(0)->At(0).riga, 3);
    ASSERT_TRUE(Storia().Annulla());
    EXPECT_EQ(tabella->GetNumeroRighe(), 3);
}

TEST_F(KorTableModelTest, remove_rows_goes_through_the_document)
{
    QSignalSpy rimosse(modello.get(), &QAbstractItemModel::rowsRemoved);
    ASSERT_TRUE(modello->removeRows(0, 2));
    EXPECT_EQ(tabella->GetNumeroRighe(), 1);
    EXPECT_EQ(rimosse.count(), 1);
    EXPECT_EQ(Storia().GetNumeroUndo(), 1);
    // After the removal the former row 2 is row 0; protecting it makes the next removal fail.
    Riga(0).protezione = 1;
    EXPECT_FALSE(modello->removeRows(0, 1));
    EXPECT_EQ(tabella->GetNumeroRighe(), 1);
    EXPECT_FALSE(modello->removeRows(5, 1));
    // Neither the protected row nor the out-of-range row caused a removal signal, so views were
    // not told about something that did not happen.
    EXPECT_EQ(rimosse.count(), 1);
    ASSERT_TRUE(Storia().Annulla());
    EXPECT_EQ(tabella->GetNumeroRighe(), 3);
}

TEST_F(KorTableModelTest, page_break_with_undo)
{
    modello->SetCambioPagina(1, true);
    EXPECT_TRUE(modello->IsCambioPagina(1));
    EXPECT_EQ(Storia().GetNumeroUndo(), 1);
    // The append row has no table row to carry a page break, so the call is ignored and adds no
    // step.
    modello->SetCambioPagina(3, true); // the append row
    EXPECT_EQ(Storia().GetNumeroUndo(), 1);
    ASSERT_TRUE(Storia().Annulla());
    EXPECT_FALSE(modello->IsCambioPagina(1));
}

TEST_F(KorTableModelTest, refused_row_change_records_no_step)
{
    // With the application refusing, page break, style and value copy must each leave both the row
    // and the undo history as they were.
    app->consenti = false;
    modello->SetCambioPagina(0, true);
    EXPECT_FALSE(modello->IsCambioPagina(0));
    EXPECT_FALSE(modello->setData(modello->index(0, cTesto), StileRiga::Grassetto, Qt::FontRole));
    EXPECT_EQ(Riga(0).stile, 0);
    EXPECT_FALSE(
        modello->CampoRiprendiDaSopra(modello->index(0, cTesto), modello->index(1, cTesto)));
    EXPECT_EQ(Storia().GetNumeroUndo(), 0);
    EXPECT_FALSE(modello->RigheInserisci(0, 0, QModelIndex()));
    tabella->SetSolaLettura(true);
    EXPECT_FALSE(modello->removeRows(0, 1));
    EXPECT_EQ(tabella->GetNumeroRighe(), 3);
}

TEST_F(KorTableModelTest, take_value_from_above)
{
    Scrivi(0, kTesto, QStringLiteral("above"));
    // The first index is the source and the second the target; the copy is recorded under the same
    // text as a typed edit.
    ASSERT_TRUE(
        modello->CampoRiprendiDaSopra(modello->index(0, cTesto), modello->index(1, cTesto)));
    EXPECT_EQ(Cella(1, kTesto), QStringLiteral("above"));
    EXPECT_EQ(Storia().GetTestoUndo(), QStringLiteral("Edit"));
}

TEST_F(KorTableModelTest, protection_of_a_range_announces_its_headers_once)
{
    // Five table rows are needed so that the range 2 to 4 lies wholly on real rows, with the
    // append row now at 5.
    tabella->InserisciRigheVuote(3, 2);
    documento.SetModificata(false);
    QSignalSpy intestazioni(modello.get(), &QAbstractItemModel::headerDataChanged);
    modello->RigheProtezioneImposta(2, 4, 1);
    for (int r = 2; r <= 4; ++r)
        EXPECT_TRUE(modello->IsRigaProtetta(r)) << r;
    EXPECT_FALSE(modello->IsRigaProtetta(1));
    // One signal covers the whole range, so a view repaints its row headers once and not three
    // times.
    ASSERT_EQ(intestazioni.count(), 1);
    EXPECT_EQ(intestazioni.at(0).at(0).value<Qt::Orientation>(), Qt::Vertical);
    EXPECT_EQ(intestazioni.at(0).at(1).toInt(), 2);
    EXPECT_EQ(intestazioni.at(0).at(2).toInt(), 4);
    EXPECT_EQ(Storia().GetTestoUndo(), QStringLiteral("Protect rows"));

    // The flag is cleared again to show that setting the protection the rows already have neither
    // modifies the table nor adds a step.
    documento.SetModificata(false);
    modello->RigheProtezioneImposta(2, 4, 1);
    EXPECT_EQ(Storia().GetNumeroUndo(), 1);
    EXPECT_FALSE(tabella->IsModificato());

    ASSERT_TRUE(Storia().Annulla());
    EXPECT_FALSE(modello->IsRigaProtetta(3));

    // A range past the end announces only the rows that exist.
    intestazioni.clear();
    // The range is cut at the last table row, so 3 to 40 is announced as 3 to 4. The append row at
    // 5 is left out as well.
    modello->RigheProtezioneImposta(3, 40, 2);
    ASSERT_EQ(intestazioni.count(), 1);
    EXPECT_EQ(intestazioni.at(0).at(1).toInt(), 3);
    EXPECT_EQ(intestazioni.at(0).at(2).toInt(), 4);
}

TEST_F(KorTableModelTest, clear_one_cell_goes_through_set_data)
{
    Scrivi(0, kTesto, QStringLiteral("a"));
    // A single cell takes the ordinary write path, so the step is named Edit and the text passed
    // for cutting is not used.
    modello->CelleCancella({modello->index(0, cTesto)}, AppText::UNDO_TAGLIA);
    EXPECT_TRUE(Cella(0, kTesto).isEmpty());
    EXPECT_EQ(Storia().GetTestoUndo(), QStringLiteral("Edit"));
}

TEST_F(KorTableModelTest, clearing_a_cell_of_the_append_row_changes_nothing)
{
    // A write to the append row normally creates a row; clearing it must not, or deleting in an
    // empty line would make the table grow.
    modello->CelleCancella({modello->index(3, cTesto)}, AppText::UNDO_TAGLIA);
    EXPECT_EQ(tabella->GetNumeroRighe(), 3);
    EXPECT_EQ(modello->rowCount(), 4);
    EXPECT_EQ(Storia().GetNumeroUndo(), 0);
}

TEST_F(KorTableModelTest, clear_cells_of_two_rows_is_one_step_with_two_operations)
{
    Scrivi(0, kTesto, QStringLiteral("a"));
    Scrivi(0, kNumero, QStringLiteral("1"));
    Scrivi(2, kTesto, QStringLiteral("c"));
    Scrivi(2, kProtetta, QStringLiteral("kept"));
    // The cells are given out of order and mixed with a protected column and the append row. Those
    // two are passed over without stopping the others.
    modello->CelleCancella({modello->index(2, cTesto),
                            modello->index(0, cNumero),
                            modello->index(2, cProtetta),
                            modello->index(0, cTesto),
                            modello->index(3, cTesto)},
                           AppText::UNDO_TAGLIA);
    EXPECT_TRUE(Cella(0, kTesto).isEmpty());
    EXPECT_TRUE(Cella(0, kNumero).isEmpty());
    EXPECT_TRUE(Cella(2, kTesto).isEmpty());
    EXPECT_EQ(Cella(2, kProtetta), QStringLiteral("kept"));
    EXPECT_EQ(tabella->GetNumeroRighe(), 3);
    ASSERT_EQ(Storia().GetNumeroUndo(), 1);
    // Cells are grouped by row: three cleared cells in rows 0 and 2 make two operations inside the
    // one step.
    EXPECT_EQ(Storia().GetPassoUndo(0)->Count(), 2);
    ASSERT_TRUE(Storia().Annulla());
    EXPECT_EQ(Cella(0, kTesto), QStringLiteral("a"));
    EXPECT_EQ(Cella(2, kTesto), QStringLiteral("c"));

    // Both cells now lie in a protected row, so nothing is left to clear and no step is recorded.
    Riga(0).protezione = 1;
    modello->CelleCancella({modello->index(0, cTesto), modello->index(0, cNumero)},
                           AppText::UNDO_TAGLIA);
    EXPECT_EQ(Cella(0, kTesto), QStringLiteral("a"));
    EXPECT_EQ(Storia().GetNumeroUndo(), 0);
}

TEST_F(KorTableModelTest, empty_rows_clears_each_distinct_row_once)
{
    Scrivi(0, kTesto, QStringLiteral("a"));
    Scrivi(0, kNumero, QStringLiteral("1"));
    Scrivi(1, kTesto, QStringLiteral("b"));
    // Row 0 is selected through two of its cells but must be emptied and recorded once; the append
    // row contributes nothing.
    modello->RigheSvuota(
        {modello->index(0, cTesto), modello->index(0, cNumero), modello->index(3, cTesto)},
        AppText::UNDO_RIGHECANCELLA);
    EXPECT_TRUE(Riga(0).IsVuota());
    EXPECT_EQ(Cella(1, kTesto), QStringLiteral("b"));
    ASSERT_EQ(Storia().GetNumeroUndo(), 1);
    EXPECT_EQ(Storia().GetPassoUndo(0)->Count(), 1);
}

TEST_F(KorTableModelTest, selection_sum)
{
    struct Caso
    {
        const char *nome;
        QModelIndexList indici;
        const char *somma;
        int numero;
    };
    Scrivi(0, kImporto, QStringLiteral("1.50"));
    Scrivi(1, kImporto, QStringLiteral("2.25"));
    Scrivi(0, kTesto, QStringLiteral("7"));
    // A single cell gives no sum at all, while two empty number cells give 0 with a count of 0. In
    // the last case 1.50 plus 2.25 makes 3.75 from two values: the 7 sits in a text column and is
    // not added.
    const Caso casi[] = {
        {"one cell", {modello->index(0, cImporto)}, "", 0},
        {"two empty numbers", {modello->index(2, cImporto), modello->index(2, cNumero)}, "0", 0},
        {"amounts and a text",
         {modello->index(0, cImporto), modello->index(1, cImporto), modello->index(0, cTesto)},
         "3.75",
         2},
    };
    for (const Caso &c : casi) {
        // Starts at -1 so that an expected count of 0 proves the model wrote it.
        int numero = -1;
        EXPECT_EQ(modello->SommaSelezione(c.indici, &numero), QString::fromUtf8(c.somma)) << c.nome;
        EXPECT_EQ(numero, c.numero) << c.nome;
    }
}

TEST_F(KorTableModelTest, row_style_applies_to_selected_rows_in_one_step)
{
    QItemSelectionModel selezioneModello(modello.get());
    // Row 0 is selected over three columns and row 2 over one, with row 1 left out. Each selected
    // row must change once, however many of its cells are selected.
    selezioneModello.select(QItemSelection(modello->index(0, 0), modello->index(0, 2)),
                            QItemSelectionModel::Select);
    selezioneModello.select(QItemSelection(modello->index(2, 0), modello->index(2, 0)),
                            QItemSelectionModel::Select);
    Riga(2).stile = StileRiga::Componi(120, false, true);
    // Carries a change to bold alone. Row 2 therefore keeps its other style values and goes from
    // (120, false, true) to (120, true, true).
    ModificaStileRiga grassetto;
    grassetto.SetGrassetto(true);
    QSignalSpy intestazioni(modello.get(), &QAbstractItemModel::headerDataChanged);
    {
        // The returned object is confined to this block, so it is destroyed before the results are
        // checked. With an empty selection there is no work and the result is null.
        auto attesa = modello->RigheStileImposta(0, SelezioneTabella(&selezioneModello), grassetto);
        EXPECT_NE(attesa, nullptr);
    }
    EXPECT_TRUE(StileRiga::IsGrassetto(Riga(0).stile));
    EXPECT_FALSE(StileRiga::IsGrassetto(Riga(1).stile));
    EXPECT_EQ(Riga(2).stile, StileRiga::Componi(120, true, true));
    // The single signal spans rows 0 to 2, including row 1, which did not change.
    ASSERT_EQ(intestazioni.count(), 1);
    EXPECT_EQ(intestazioni.at(0).at(1).toInt(), 0);
    EXPECT_EQ(intestazioni.at(0).at(2).toInt(), 2);
    ASSERT_EQ(Storia().GetNumeroUndo(), 1);
    EXPECT_EQ(Storia().GetTestoUndo(), QStringLiteral("Change row style"));
    ASSERT_TRUE(Storia().Annulla());
    EXPECT_EQ(Riga(0).stile, 0);
    EXPECT_EQ(Riga(2).stile, StileRiga::Componi(120, false, true));

    EXPECT_EQ(modello->RigheStileImposta(0, SelezioneTabella(), grassetto), nullptr);
}

// ---- Marks ------------------------------------------------------------------

class KorTableModelMarks : public KorTableModelTest
{
protected:
    // Mark 1: dark blue background; mark 2: green text only.
    KorTableModelMarks()
    {
        MarksDefinition marks;
        // Marks are numbered from 1 in the order they are added, and 0 on a row means no mark. An
        // invalid colour leaves that part of the mark unset.
        marks.addMark(MarksDetails(QColor(), QColor(0, 0, 128), QStringLiteral("dark")));
        marks.addMark(MarksDetails(QColor(Qt::green), QColor(), QStringLiteral("green")));
        documento.SetMarksDefinition(marks);
    }
    QColor Sfondo(int riga) const
    {
        return modello->data(modello->index(riga, cTesto), Qt::BackgroundRole)
            .value<QBrush>()
            .color();
    }
    MarksDetails MarkDi(int riga)
    {
        return documento.GetMarksDefinition().getMark(Riga(riga).GetMarkId());
    }
};

TEST_F(KorTableModelMarks, marked_rows_paint_their_colours)
{
    Riga(0).SetMarkId(1);
    Riga(1).SetMarkId(2);
    Riga(2).SetMarkId(1);
    Riga(2).marcatore = 1;
    EXPECT_EQ(Sfondo(0), QColor(0, 0, 128));
    EXPECT_EQ(modello->data(modello->index(1, cTesto), Qt::ForegroundRole).value<QColor>(),
              QColor(Qt::green));
    // Mark 2 sets no background, so the cell must report no brush instead of one filled with an
    // invalid colour.
    EXPECT_EQ(modello->data(modello->index(1, cTesto), Qt::BackgroundRole).value<QBrush>().style(),
              Qt::NoBrush);
    // The row-header marker wins over the mark.
    EXPECT_EQ(Sfondo(2), QColor(Qt::yellow));
    // Ordinary text is made readable against the dark background.
    const QColor testo =
        modello->data(modello->index(0, cTesto), Qt::ForegroundRole).value<QColor>();
    const QColor finestra = QGuiApplication::palette().color(QPalette::WindowText);
    // The check below needs dark default text; with light text from the palette there would be
    // nothing to lighten.
    ASSERT_LT(finestra.lightness(), 128);
    EXPECT_GT(testo.lightness(), finestra.lightness());
}

TEST_F(KorTableModelMarks, mark_colour_set_then_removed_when_all_rows_have_it)
{
    QItemSelectionModel selezioneModello(modello.get());
    selezioneModello.select(QItemSelection(modello->index(0, 0), modello->index(1, 0)),
                            QItemSelectionModel::Select);
    const SelezioneTabella selezione(&selezioneModello);
    // No mark of the fixture has a cyan background, so the catalogue must gain one, and both rows
    // must share its number.
    modello->RigheMarkColoreImposta(selezione, QColor(Qt::cyan), MarksDetails::backgroundColor);
    EXPECT_EQ(MarkDi(0).getColor(MarksDetails::backgroundColor), QColor(Qt::cyan));
    EXPECT_EQ(Riga(0).GetMarkId(), Riga(1).GetMarkId());
    EXPECT_EQ(Sfondo(1), QColor(Qt::cyan));
    EXPECT_EQ(Storia().GetTestoUndo(), QStringLiteral("Change row mark"));

    // Setting a colour that all selected rows already have acts as a switch and takes the mark
    // away, as a further undoable step.
    modello->RigheMarkColoreImposta(selezione, QColor(Qt::cyan), MarksDetails::backgroundColor);
    EXPECT_EQ(Riga(0).GetMarkId(), 0);
    EXPECT_EQ(Riga(1).GetMarkId(), 0);
    EXPECT_EQ(Storia().GetNumeroUndo(), 2);
    ASSERT_TRUE(Storia().Annulla());
    EXPECT_EQ(Sfondo(0), QColor(Qt::cyan));
}

TEST_F(KorTableModelMarks, next_marked_row_is_found_cyclically)
{
    // With no marked row to find, the search returns the row it started from.
    EXPECT_EQ(modello->TrovaMarkSuccessivo(1), 1);
    Riga(0).SetMarkId(2);
    Riga(2).SetMarkId(99); // not in the catalogue
    EXPECT_EQ(modello->TrovaMarkSuccessivo(0), 0);
    // Row 2 comes next but its mark is not in the catalogue, so the search passes over it and
    // wraps round to row 0.
    EXPECT_EQ(modello->TrovaMarkSuccessivo(1), 0);
    Riga(2).SetMarkId(1);
    EXPECT_EQ(modello->TrovaMarkSuccessivo(0), 2);
    EXPECT_EQ(modello->TrovaMarkSuccessivo(2), 0);
    // Even on an emptied table the search must end and return its starting row.
    modello->removeRows(0, 3);
    EXPECT_EQ(modello->TrovaMarkSuccessivo(0), 0);
}

// ---- Model tester -----------------------------------------------------------

TEST_F(KorTableModelTest, model_tester_runs_clean_while_the_table_changes)
{
    Scrivi(0, kTesto, QStringLiteral("a"));
    Riga(1).marcatore = 1;
    // In fatal mode the tester aborts at the first breach of the item model rules, so the calls
    // below are the test itself. They are mixed so that signals for inserts, removals, resets and
    // data changes follow one another.
    QAbstractItemModelTester tester(modello.get(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    modello->setData(modello->index(3, cTesto), QStringLiteral("appended"));
    modello->RigheInserisci(1, 2, modello->index(1, cTesto));
    modello->removeRows(0, 1);
    modello->RigheProtezioneImposta(0, 1, 1);
    tabella->NotifyViewResetTable();
    tabella->NotifyViewAllDataChanged();
    tabella->NotifyViewColumnDataChanged(kNumero);
    tabella->NotifyViewHeaderDataChanged(Qt::Horizontal, 0, 1);
    // Emptying the table and undoing it tests the model at zero table rows and on the way back.
    modello->removeRows(0, tabella->GetNumeroRighe());
    Storia().Annulla();
    SUCCEED();
}

// ---- Proxy ------------------------------------------------------------------

class KorSortfilterProxyModelTest : public KorTableModelTest
{
protected:
    // The model hands out the proxy and deletes it with itself, so the fixture keeps a plain
    // pointer and must not use it once the model is gone.
    KorSortfilterProxyModelTest() { proxy = modello->GetProxyModel(nullptr); }

    // Collects one column in the proxy's row order. The internal text is the default, so expected
    // values do not depend on display formats.
    QStringList Colonna(int colonna, int ruolo = KorTableModel::RuoloTestoInterno) const
    {
        QStringList valori;
        for (int r = 0; r < proxy->rowCount(); ++r)
            valori << proxy->data(proxy->index(r, colonna), ruolo).toString();
        return valori;
    }

    KorSortfilterProxyModel *proxy = nullptr;
};

TEST_F(KorSortfilterProxyModelTest, digits_sort_as_numbers_in_a_text_column)
{
    Scrivi(0, kTesto, QStringLiteral("10"));
    Scrivi(1, kTesto, QStringLiteral("9"));
    Scrivi(2, kTesto, QStringLiteral("100"));
    EXPECT_EQ(proxy->rowCount(), 4);
    proxy->sort(cTesto, Qt::AscendingOrder);
    // Plain text order would be 10, 100, 9; cells made of digits are compared by value instead.
    EXPECT_EQ(Colonna(cTesto), (QStringList{"9", "10", "100"}));
    proxy->sort(cTesto, Qt::DescendingOrder);
    EXPECT_EQ(Colonna(cTesto), (QStringList{"100", "10", "9"}));
}

// One sort case: the same field as model column and as field number, the values by source row, and
// the expected order from top to bottom.
struct CasoOrdine
{
    const char *nome;
    int colonna;
    int ncd;
    const char *valori[3];
    const char *attesi[3];
};

class KorSortfilterProxyOrdine : public KorSortfilterProxyModelTest,
                                 public ::testing::WithParamInterface<CasoOrdine>
{};

TEST_P(KorSortfilterProxyOrdine, ascending)
{
    const CasoOrdine &c = GetParam();
    for (int r = 0; r < 3; ++r)
        Scrivi(r, c.ncd, QString::fromUtf8(c.valori[r]));
    proxy->sort(c.colonna, Qt::AscendingOrder);
    QStringList attesi;
    for (const char *a : c.attesi)
        attesi << QString::fromUtf8(a);
    EXPECT_EQ(Colonna(c.colonna), attesi) << c.nome;
}

// As soon as one side is not a number, the pair is compared as text: 10 comes before 9a because 1
// sorts before 9. In the second case A and a are equal, so they stay in source order. As text,
// 9.99 would come after 10.00.
constexpr CasoOrdine kCasiOrdine[] = {
    {"digits against text compare as text", cTesto, kTesto, {"9a", "10", "b"}, {"10", "9a", "b"}},
    {"case is ignored, ties keep order", cTesto, kTesto, {"b", "A", "a"}, {"A", "a", "b"}},
    {"amounts by value",
     cImporto,
     kImporto,
     {"10.00", "-2.50", "9.99"},
     {"-2.50", "9.99", "10.00"}},
    {"empty date before every date",
     cData,
     kData,
     {"20240131", "20231231", ""},
     {"", "20231231", "20240131"}},
};
INSTANTIATE_TEST_SUITE_P(Casi, KorSortfilterProxyOrdine, ::testing::ValuesIn(kCasiOrdine),
                         korvel::NomiCasi(&CasoOrdine::nome));

TEST_F(KorSortfilterProxyModelTest, sorted_header_shows_an_arrow)
{
    QSignalSpy cambio(proxy, &KorSortfilterProxyModel::sortAndFilterChanged);
    EXPECT_FALSE(proxy->IsSortedOrFiltered());
    proxy->sort(cImporto, Qt::AscendingOrder);
    EXPECT_TRUE(proxy->IsSortedOrFiltered());
    // The arrow follows the heading after one blank, pointing up for ascending and down for
    // descending, and other columns stay without it.
    EXPECT_EQ(proxy->headerData(cImporto, Qt::Horizontal).toString(),
              QStringLiteral("Amount ") + QChar(0x25B2));
    EXPECT_EQ(proxy->headerData(cNumero, Qt::Horizontal).toString(), QStringLiteral("Number"));
    proxy->sort(cImporto, Qt::DescendingOrder);
    EXPECT_EQ(proxy->headerData(cImporto, Qt::Horizontal).toString(),
              QStringLiteral("Amount ") + QChar(0x25BC));
    EXPECT_EQ(cambio.count(), 2);
}

TEST_F(KorSortfilterProxyModelTest, append_row_leaves_once_sorted_or_filtered)
{
    EXPECT_EQ(proxy->rowCount(), 4);
    // The append row has no place in a sorted or filtered list, so the proxy hides it until both
    // are off; sort(-1) switches sorting off.
    proxy->sort(cTesto);
    EXPECT_EQ(proxy->rowCount(), 3);
    proxy->sort(-1);
    EXPECT_EQ(proxy->rowCount(), 4);
    // The asterisk matches all three rows, empty ones included, yet it counts as an active filter
    // and the append row goes.
    proxy->SetFilterText(QStringLiteral("*"));
    EXPECT_EQ(proxy->rowCount(), 3);
    proxy->ResetFilter();
    EXPECT_EQ(proxy->rowCount(), 4);
}

TEST_F(KorSortfilterProxyModelTest, wildcard_filter_matches_any_cell_ignoring_case)
{
    Scrivi(0, kTesto, QStringLiteral("Office RENT"));
    Scrivi(1, kTesto, QStringLiteral("Salary"));
    Scrivi(2, kImporto, QStringLiteral("12.00"));
    Scrivi(2, kProtetta, QStringLiteral("rental car"));
    // Row 0 matches despite its capitals and row 2 through a different column. Proxy row 1 is thus
    // source row 2, which GetSourceRow has to translate.
    proxy->SetFilterText(QStringLiteral("*rent*"));
    ASSERT_EQ(proxy->rowCount(), 2);
    EXPECT_EQ(proxy->GetSourceRow(0), 0);
    EXPECT_EQ(proxy->GetSourceRow(1), 2);
    proxy->SetFilterText(QString());
    EXPECT_EQ(proxy->rowCount(), 4);
}

// Deleting selected rows holds the table's notifications back and ends with one
// all-data signal; views and the proxy must still lose the rows.
TEST_F(KorSortfilterProxyModelTest, rows_gone_inside_a_held_back_notification_reach_the_proxy)
{
    QSignalSpy reset(modello.get(), &QAbstractItemModel::modelReset);
    proxy->sort(cTesto);
    QAbstractItemModelTester tester(proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(proxy->rowCount(), 3);
    // Rows 0 and 2 go, leaving one: the model counts 2 with its append row, the sorted proxy 1.
    ASSERT_TRUE(documento.EliminaRigheSelezionate(tabella, {0, 2}, true, nullptr));
    EXPECT_EQ(modello->rowCount(), 2);
    // When the row count changed during the held-back period, a data change would leave views with
    // rows that no longer exist, so the model resets.
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(proxy->rowCount(), 1);

    tabella->NotifyViewBeginAllDataChange();
    tabella->InserisciRigheVuote(0, 2);
    tabella->NotifyViewEndAllDataChange();
    EXPECT_EQ(proxy->rowCount(), 3);
    // This time the row count is the same as before, so the all-data signal causes no further
    // reset.
    tabella->NotifyViewAllDataChanged();
    EXPECT_EQ(reset.count(), 2);
}

TEST_F(KorSortfilterProxyModelTest, model_tester_runs_clean_on_the_proxy)
{
    Scrivi(0, kTesto, QStringLiteral("b"));
    Scrivi(1, kTesto, QStringLiteral("a"));
    QAbstractItemModelTester tester(proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Sorting, and later a filter, is active while the source changes, so the proxy must map the
    // inserted, edited and removed rows through its own order.
    proxy->sort(cTesto);
    modello->setData(modello->index(0, cNumero), QStringLiteral("5"));
    modello->RigheInserisci(0, 2, modello->index(0, cTesto));
    proxy->SetFilterText(QStringLiteral("*a*"));
    modello->removeRows(0, 1);
    proxy->ResetFilter();
    proxy->sort(-1);
    tabella->NotifyViewResetTable();
    SUCCEED();
}

TEST_F(KorSortfilterProxyModelTest, switching_view_resets_model_and_proxy)
{
    ListaViste viste = tabella->GetListaViste();
    Vista tutte = viste.GetCampi();
    tutte.SetNrVista(1);
    Vista ridotta;
    ridotta.SetNrVista(2);
    // The reduced view holds just the amount, so in it the amount is column 0 instead of 2.
    ridotta.AggiungiColonna(tabella->GetColonnaByNcd(kImporto));
    viste.AggiungiVista(tutte);
    viste.AggiungiVista(ridotta);
    viste.SetVistaCorrente(1);
    tabella->SetListaViste(viste);
    QAbstractItemModelTester tester(proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Sorts by column 2, which does not exist in the reduced view, so the switch must not leave
    // the proxy with a stale column.
    proxy->sort(cImporto);
    EXPECT_EQ(modello->GetNrVista(), 1);
    QSignalSpy reset(modello.get(), &QAbstractItemModel::modelReset);
    modello->SetVista(2);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(modello->GetNrVista(), 2);
    EXPECT_EQ(tabella->GetListaViste().GetNrVistaCorrente(), 2);
    EXPECT_EQ(proxy->columnCount(), 1);
    EXPECT_EQ(modello->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Amount"));
    // An unknown view number is ignored and the current view stays.
    modello->SetVista(7); // no such view
    EXPECT_EQ(modello->GetNrVista(), 2);

    // The heading is set by field number and must reach both the model and the view stored in the
    // table, and mark the document as modified.
    modello->SetAttributoColonna(kImporto, TipoColonna::ATTR_INTESTAZIONE1, QStringLiteral("Sum"));
    EXPECT_EQ(modello->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Sum"));
    EXPECT_EQ(tabella->GetListaViste().GetVista(2).GetColonnaByNcd(kImporto).GetIntestazione1(),
              QStringLiteral("Sum"));
    EXPECT_TRUE(documento.IsModificata());
}

TEST_F(KorSortfilterProxyModelTest, proxy_is_deleted_with_the_model)
{
    // QPointer turns null when its object is deleted, which makes the proxy's end visible without
    // touching freed memory.
    QPointer<KorSortfilterProxyModel> osservato = proxy;
    // A second request returns the existing proxy, so pointers handed out earlier stay valid as
    // long as the model lives.
    EXPECT_EQ(modello->GetProxyModel(nullptr), proxy);
    modello.reset();
    EXPECT_TRUE(osservato.isNull());
}

} // namespace
