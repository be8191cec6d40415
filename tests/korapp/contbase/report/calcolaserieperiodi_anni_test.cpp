// The balance check over a chain of twenty saved accounting years.
#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/report/calcolaserieperiodi.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "korapp/doppiaba/contdoppia.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

namespace {

using journaltest::AmbienteFile;
using journaltest::Campi;

// Field numbers in the accounts table: the account id and its opening amount.
constexpr int kConto = 1011;
constexpr int kApertura = 1024;

// Years 2005 to 2023 saved, each naming the one before, 2024 the current
// file; the journal adds 2004 from the accounts: keys C, P1 ... P20.
TEST(SerieAnniControllo, twenty_years_keep_the_series_columns)
{
    AmbienteFile amb;
    QString precedente;
    // The oldest year is saved first, because each later file names the one before it. For 2005
    // the name is still empty, so the chain of files ends there.
    for (int anno = 2005; anno <= 2024; ++anno) {
        KorCartella *doc = amb.Nuovo();
        ContDoppia *app = AmbienteFile::App(doc);
        app->datiBaseConta.dataInizio = QStringLiteral("%10101").arg(anno);
        app->datiBaseConta.dataFine = QStringLiteral("%11231").arg(anno);
        app->datiBaseConta.nomeFileAnnoPrecedente = precedente;
        AmbienteFile::Aggiungi(
            doc, ContBase::ID_TAB_CONTI, Campi{{kConto, "1000"}, {kApertura, "10.00"}});
        app->Ricalcola();
        if (anno < 2024) {
            precedente = QStringLiteral("y%1.ac2").arg(anno);
            ASSERT_TRUE(amb.Salva(doc, precedente));
            amb.mgr.RilasciaCartella(doc, false);
            continue;
        }
        ASSERT_TRUE(amb.Salva(doc, QStringLiteral("y2024.ac2")));
        JournalTransactionsParam param = JournalTransactionsParam::ParametriCompleti();
        param.addClosingEntries = true;
        param.includiAnnoPrecedente = true;
        // The limit stays above the 20 earlier years, so it cannot be what shortens the chain.
        param.maxNrAnniPrecedenti = 25;
        CalcolaSeriePeriodi calcolo(app);
        calcolo.ImpostaJournal(param);
        ASSERT_TRUE(calcolo.GetJournal());
        // 2024 is C, 2023 to 2005 are P1 to P19 and 2004 is P20: 1 + 19 + 1 = 21.
        EXPECT_EQ(calcolo.GetJournal()->GetInfoFiles().size(), 21);
        SerieCalcolo s;
        s.chiaveAnno = QStringLiteral("C");
        s.periodo.ImpostaPeriodo(QStringLiteral("20240101"), QStringLiteral("20241231"));
        calcolo.AggiungiSerie(s);
        calcolo.Calcola();
        KDTabDati *tabella = calcolo.GetTabellaConti();
        ASSERT_NE(tabella, nullptr);
        int riga = -1;
        ASSERT_TRUE(tabella->TrovaRiga(kConto, QStringLiteral("1000"), riga));
        QString saldo;
        // Offset 3 from the first series column, 25000, is the balance. With no transactions it
        // equals the opening amount of 10.00.
        tabella->CampoDatiGet(riga, 25003, saldo);
        EXPECT_EQ(saldo, QStringLiteral("10.00"));
        // Numbers 25010 to 25039 come after the columns of series 1. They must stay empty on the
        // account row, which shows that figures of the earlier years have not run on into the
        // series range.
        for (int n = 25010; n < 25040; ++n) {
            QString v;
            tabella->CampoDatiGet(riga, n, v);
            EXPECT_EQ(v, QString()) << n;
        }
        // P18 is the last year with check columns and views.
        EXPECT_TRUE(tabella->NcdExist(24989));
        // The views keep to the same limit: 24953 is there, while 25000 and 25050 are not.
        EXPECT_TRUE(tabella->GetListaViste().EsisteVista(24953));
        EXPECT_FALSE(tabella->GetListaViste().EsisteVista(25000));
        EXPECT_FALSE(tabella->GetListaViste().EsisteVista(25050));
        // The name shows that number 25000 still belongs to the opening column of series 1 and was
        // not taken by a check column.
        EXPECT_EQ(tabella->GetColonnaByNcd(25000).GetNomeCampo(), QStringLiteral("Opening_1"));
        // One message for the years left out (the chart's own warnings aside).
        const QStringList messaggi = amb.Messaggi().filter(QStringLiteral("P19"));
        EXPECT_EQ(messaggi.size(), 1) << amb.Messaggi().join('\n').toStdString();
        amb.mgr.RilasciaCartella(doc, false);
    }
}

} // namespace
