#include "base/document/korcartella.h"
#include "base/services/infomessages.h"
#include "base/table/kdtabdati.h"
#include "base/table/posizionecella.h"
#include "korapp/doppiaba/contcassa.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"

#include <QStringList>

#include <gtest/gtest.h>

using contbasetest::Riga;
using contbasetest::T;
using contbasetest::Valori;
using contcassatest::DocCassa;
using contcassatest::ImpostaRighe;

namespace {

// One pane line as "kind|help key|value|label".
QStringList Righe(const InfoMessages &info)
{
    QStringList righe;
    for (const InfoRiga &r : info.GetRighe())
        righe << QStringLiteral("%1|%2|%3|%4").arg(r.tipo).arg(r.helpId, r.valore, r.testo);
    return righe;
}

QStringList Info(ContCassa *app, int tabella, int riga, int campo = 0)
{
    InfoMessages info;
    app->RecuperaInfo(info, PosizioneCella(tabella, 1, riga, campo, 0));
    return Righe(info);
}

TEST(ContCassaInfoPane, categories_group_description_comes_from_categories)
{
    DocCassa doc(T(110, 100));
    ImpostaRighe(doc.Tab(101),
                 {Riga({{1011, "3000"}, {1012, "Sales"}, {1014, "G3"}}),
                  Riga({{1010, "G3"}, {1012, "Income"}})});
    ImpostaRighe(doc.Tab(100), {Riga({{1010, "G3"}, {1012, "Accounts group"}})});
    const QStringList righe = Info(doc.app, 101, 0);
    ASSERT_EQ(righe.size(), 1) << righe.join('\n').toStdString();
    EXPECT_TRUE(righe[0].startsWith("0||"));
    EXPECT_TRUE(righe[0].contains("3000 Sales")) << righe[0].toStdString();
    EXPECT_TRUE(righe[0].contains("G3 Income")) << righe[0].toStdString();
}

TEST(ContCassaInfoPane, account_segments_not_found_joined_by_one_space)
{
    DocCassa doc(T(110, 100));
    contcassatest::FixtureEntrateUscite(doc.cartella.get());
    ImpostaRighe(doc.Tab(103),
                 {Riga({{1010, "20260105"}, {1351, "10.00"}, {1357, "1000:A:B"}, {1350, "3000"}})});
    const QStringList righe = Info(doc.app, 103, 0);
    bool trovato = false;
    for (const QString &r : righe)
        if (r.startsWith("2|CassaMsg::errRipartizioneContoNonTrovata|")) {
            trovato = true;
            EXPECT_TRUE(r.contains("|:A ::B|")) << r.toStdString();
        }
    EXPECT_TRUE(trovato) << righe.join('\n').toStdString();
}

TEST(ContCassaInfoPane, missing_table_and_unknown_table_add_nothing)
{
    DocCassa doc(T(110, 100));
    EXPECT_TRUE(Info(doc.app, 105, 0).isEmpty());
    EXPECT_TRUE(Info(doc.app, 100, 7).isEmpty());
}

TEST(ContCassaInfoPane, no_categories_group_keeps_pending_totals_flag)
{
    DocCassa doc(T(110, 100));
    ImpostaRighe(doc.Tab(100),
                 {Riga({{1011, "1000"}, {1012, "Cash"}, {1025, "500.00"}, {1014, "GA"}}),
                  Riga({{1010, "GA"}, {1012, "All accounts"}})});
    ImpostaRighe(doc.Tab(101), {Riga({{1011, "3000"}, {1012, "Sales"}})});
    doc.app->datiBaseConta.gruppiDaRicalcolare = true;
    const QStringList righe = Info(doc.app, 100, 0);
    for (const QString &r : righe)
        EXPECT_FALSE(r.contains("TOTALINONAGG_RICALC")) << r.toStdString();
    EXPECT_TRUE(doc.app->datiBaseConta.gruppiDaRicalcolare);
    doc.app->AggiornaApplicazione(true);
    EXPECT_EQ(Valori(doc.cartella.get(), 100, 1025)[1], QStringLiteral("500.00"));
    EXPECT_FALSE(doc.app->datiBaseConta.gruppiDaRicalcolare);
}

TEST(ContCassaInfoPane, categories_group_gives_totals_warning)
{
    DocCassa doc(T(110, 100));
    ImpostaRighe(doc.Tab(101), {Riga({{1011, "3000"}, {1014, "G3"}}), Riga({{1010, "G3"}})});
    doc.app->datiBaseConta.gruppiDaRicalcolare = true;
    const QStringList righe = Info(doc.app, 101, 0);
    ASSERT_FALSE(righe.isEmpty());
    EXPECT_TRUE(righe[0].startsWith("1|ContaMsg::TOTALINONAGG_RICALC||")) << righe[0].toStdString();
}

} // namespace
