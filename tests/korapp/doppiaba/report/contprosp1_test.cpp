// The accounting report file: saved with the file writer and read back
// through the document manager, its group check and its group rename.
#include "korapp/doppiaba/report/contprosp1.h"

#include "base/document/fabbricaapplicazioni.h"
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/storiaundo.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/qstringprinter.h"

#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

using journaltest::AmbienteFile;
using journaltest::Campi;

constexpr int kGruppo = ContProsp1::CD_GRUPPO;
constexpr int kGr = ContProsp1::CD_GR;

// A file that does not open gives an empty array.
QByteArray Leggi(const QString &percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test works on a document that has been through a file, so it also covers what the file
// keeps. The file type must be registered while a document of it is open: it is registered before
// the first one is made and removed after the last one is released.
class ReportFile : public ::testing::Test
{
protected:
    // A failed assertion here keeps the test body from running, while TearDown still runs; hence
    // its own checks of documento and registrato.
    void SetUp() override { ASSERT_TRUE(registrato); }
    void TearDown() override
    {
        if (documento)
            amb.mgr.RilasciaCartella(documento, false);
        if (registrato)
            FabbricaApplicazioni::Rimuovi(ContProsp1::TIPOFILE);
    }

    // A report file with the rows, saved as prosp.ac2 and read back.
    void Crea(const std::vector<Campi> &righe)
    {
        // The assertions leave only this method, not the test that calls it, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE before they use app or documento.
        ParametriNuovaCartella parametri(ContProsp1::TIPOFILE);
        parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
        KorCartella *nuovo = amb.mgr.CreaNuovaCartellaDialogo(parametri, false);
        ASSERT_NE(nuovo, nullptr);
        journaltest::ImpostaRighe(nuovo, ContProsp1::ID_TAB_PROSPETTO, righe);
        ASSERT_TRUE(amb.Salva(nuovo, QStringLiteral("prosp.ac2")));
        // The written document is given back at once; from here on documento is the one that
        // TearDown has to release.
        amb.mgr.RilasciaCartella(nuovo, false);
        documento = amb.Apri(QStringLiteral("prosp.ac2"));
        ASSERT_NE(documento, nullptr);
        app = qobject_cast<ContProsp1 *>(documento->GetApplicazione());
        ASSERT_NE(app, nullptr);
        // Messages of creating, saving and reading are dropped, so a test sees only those of its
        // own steps.
        amb.msgMgr.ClearList();
    }
    KDTabDati *Tabella() const { return documento->GetDataUnit(ContProsp1::ID_TAB_PROSPETTO); }
    QStringList Colonna(int ncd) const { return journaltest::Colonna(Tabella()->GetRighe(), ncd); }

    AmbienteFile amb;
    // Members are initialised in the order of declaration: the registration runs after amb has set
    // up the program objects.
    bool registrato = ContProsp1::Registra();
    KorCartella *documento = nullptr;
    ContProsp1 *app = nullptr;
};

// The document opens on the report view, where the account column is hidden; the complete view
// shows the same column.
TEST_F(ReportFile, ReopensWithItsApplicationAndTable)
{
    ASSERT_NO_FATAL_FAILURE(Crea({{{kGruppo, "A"}, {1012, "Assets"}}, {{kGruppo, "TOT"}}}));
    EXPECT_EQ(app->GetTabellaProspetto(), Tabella());
    EXPECT_EQ(Colonna(kGruppo), QStringList({"A", "TOT"}));
    EXPECT_EQ(Tabella()->GetListaViste().GetNrVistaCorrente(), ContProsp1::VISTA_PROSPETTO);
    EXPECT_FALSE(Tabella()
                     ->GetListaViste()
                     .GetVista(ContProsp1::VISTA_PROSPETTO)
                     .GetColonnaByNcd(ContProsp1::CD_CONTO)
                     .IsVisible());
    EXPECT_TRUE(Tabella()
                    ->GetListaViste()
                    .GetVista(ContProsp1::VISTA_COMPLETA)
                    .GetColonnaByNcd(ContProsp1::CD_CONTO)
                    .IsVisible());
}

struct CasoGruppi
{
    const char *nome;
    std::vector<Campi> righe;
    // The whole list expected, so a message given twice fails as well as a missing one.
    QStringList messaggi;
};

class ReportFileGruppi : public ReportFile, public ::testing::WithParamInterface<CasoGruppi>
{};

// In the loop A adds into B and B into A, yet one message is expected, not one for each group. In
// the missing case account 1000 adds into A, which exists, while A adds into NONE, which no row
// defines.
TEST_P(ReportFileGruppi, RecalculationReportsTheChainOnce)
{
    const CasoGruppi &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Crea(c.righe));
    const QStringList prima = Colonna(ContProsp1::CD_LIVELLO);
    app->Ricalcola();
    EXPECT_EQ(amb.Messaggi(), c.messaggi);
    // The levels are computed on a copy.
    EXPECT_EQ(Colonna(ContProsp1::CD_LIVELLO), prima);
}

INSTANTIATE_TEST_SUITE_P(
    Catene,
    ReportFileGruppi,
    ::testing::Values(CasoGruppi{"Chain",
                                 {{{1011, "1000"}, {kGr, "A"}},
                                  {{kGruppo, "A"}, {kGr, "TOT"}},
                                  {{kGruppo, "TOT"}}},
                                 {}},
                      CasoGruppi{"Loop",
                                 {{{kGruppo, "A"}, {kGr, "B"}}, {{kGruppo, "B"}, {kGr, "A"}}},
                                 {QStringLiteral("Infinite loop: impossible to calculate totals")}},
                      CasoGruppi{"MissingGroup",
                                 {{{kGruppo, "A"}, {kGr, "NONE"}}, {{1011, "1000"}, {kGr, "A"}}},
                                 {QStringLiteral("Totalization group not found")}}),
    [](const ::testing::TestParamInfo<CasoGruppi> &info) { return std::string(info.param.nome); });

// CampoModificato changes the text through its reference: "  X  " becomes "X" in the two group
// columns, while the description in 1012 keeps its blanks.
TEST_F(ReportFile, GroupAndGrLoseTheirBlanks)
{
    ASSERT_NO_FATAL_FAILURE(Crea({{}}));
    for (int ncd : {kGruppo, kGr, 1012}) {
        QString testo = QStringLiteral("  X  ");
        app->CampoModificato(PosizioneCella(ContProsp1::ID_TAB_PROSPETTO, 1, 0, ncd, 0), testo);
        EXPECT_EQ(testo, ncd == 1012 ? QStringLiteral("  X  ") : QStringLiteral("X")) << ncd;
    }
}

// Renaming X must change the group row and the two accounts that add into it, three cells in all,
// and leave TOT alone.
TEST_F(ReportFile, RenameIsOneUndoableStep)
{
    ASSERT_NO_FATAL_FAILURE(Crea({{{kGruppo, "X"}, {kGr, "TOT"}},
                                  {{1011, "1000"}, {kGr, "X"}},
                                  {{1011, "1020"}, {kGr, "X"}},
                                  {{kGruppo, "TOT"}}}));
    // The bytes are read now because the save after the undo writes over the same file.
    ASSERT_TRUE(amb.Salva(documento, QStringLiteral("stato.ac2")));
    const QByteArray prima = Leggi(amb.Percorso(QStringLiteral("stato.ac2")));
    const PosizioneCella cella(ContProsp1::ID_TAB_PROSPETTO, 1, 0, kGruppo, 0);
    ASSERT_TRUE(app->ConsentiRinominaValore(cella));
    EXPECT_FALSE(app->ConsentiRinominaValore(
        PosizioneCella(ContProsp1::ID_TAB_PROSPETTO, 1, 1, kGruppo, 0)));
    // The steps are counted before the rename, as only the difference of one matters.
    StoriaUndo *storia = documento->GetStoriaUndo();
    const int passi = storia->GetNumeroUndo();
    ASSERT_TRUE(app->RinominaValore(cella, QStringLiteral("Y")));
    EXPECT_EQ(Colonna(kGruppo), QStringList({"Y", "", "", "TOT"}));
    EXPECT_EQ(Colonna(kGr), QStringList({"TOT", "Y", "Y", ""}));
    ASSERT_EQ(storia->GetNumeroUndo(), passi + 1);
    EXPECT_EQ(storia->GetTestoUndo(), QStringLiteral("Rename"));
    ASSERT_TRUE(storia->Annulla());
    ASSERT_TRUE(amb.Salva(documento, QStringLiteral("stato.ac2")));
    EXPECT_EQ(Leggi(amb.Percorso(QStringLiteral("stato.ac2"))), prima);
    // An empty new name is refused.
    EXPECT_FALSE(app->RinominaValore(cella, QString()));
}

// The table is taken from a document already linked, then the linking is asked for again and must
// answer false.
TEST_F(ReportFile, WithoutTheTableLinkingFails)
{
    ASSERT_NO_FATAL_FAILURE(Crea({{}}));
    documento->RimuoviDataUnitId(ContProsp1::ID_TAB_PROSPETTO, false);
    EXPECT_FALSE(app->CollegaTabelle());
}

} // namespace
