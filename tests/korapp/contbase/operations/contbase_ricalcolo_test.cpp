#include "korapp/contbase/contbase.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "base/table/vista.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/qstringprinter.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

using journaltest::AmbienteFile;
using P = DatiSelezionaPeriodo;

constexpr int CONTI = ContBase::ID_TAB_CONTI;
constexpr int kAltroAttributo = 102;

QString U(const char *testo)
{
    return QString::fromUtf8(testo);
}

// Every column text the period columns carry: header 2 and the attributes
// 101 to 105, in every view and in the column set.
QStringList AttributiPeriodo(const KDTabDati *tabella)
{
    QStringList testi;
    const ListaViste &viste = tabella->GetListaViste();
    QVector<Vista> tutte = viste.GetViste();
    tutte.prepend(viste.GetCampi());
    for (const Vista &vista : qAsConst(tutte)) {
        for (int ncd = 1030; ncd <= 1034; ++ncd) {
            if (!vista.NcdExist(ncd))
                continue;
            const TipoColonna colonna = vista.GetColonnaByNcd(ncd);
            testi << colonna.GetIntestazione2();
            for (int attributo = 101; attributo <= 105; ++attributo)
                testi << colonna.GetAttributo(attributo);
        }
    }
    testi.removeAll(QString());
    return testi;
}

QStringList ProprietaPeriodo(const KDTabDati *tabella)
{
    QStringList testi;
    for (const int n : {P::ProprietaIdPeriodo,
                        P::ProprietaDataInizio,
                        P::ProprietaDataFine,
                        P::ProprietaCodiceFrequenza,
                        P::ProprietaTestoPeriodo})
        testi << tabella->GetProprieta(n);
    return testi;
}

// The accounts table of a double-entry file after a period computation: the
// period amounts, the period in the table's properties and the period texts
// in the headers of the period columns.
TEST(AzzeraColonnePeriodo, values_period_and_headers_reset_and_saved)
{
    AmbienteFile amb;
    KorCartella *documento = amb.Nuovo();
    ASSERT_NE(documento, nullptr);
    ContDoppia *app = AmbienteFile::App(documento);
    // Without the empty row a new document starts with.
    documento->GetDataUnit(CONTI)->GetRigaList(RigaList::IdListaBase).ClearRighe();
    AmbienteFile::Aggiungi(documento,
                           CONTI,
                           {{1011, "1000"},
                            {1024, "10.00"},
                            {1030, "1.00"},
                            {1031, "2.00"},
                            {1032, "3.00"},
                            {1033, "4.00"},
                            {1034, "5.00"}});
    KDTabDati *conti = documento->GetDataUnit(CONTI);
    P periodo;
    periodo.ImpostaPeriodo(U("20240101"), U("20240331"));
    periodo.ScriviInCampi(conti);
    ListaViste viste = conti->GetListaViste();
    ASSERT_GT(viste.GetViste().size(), 1);
    for (int ncd = 1030; ncd <= 1034; ++ncd) {
        ASSERT_TRUE(viste.NcdExist(ncd)) << ncd;
        viste.SetAttributo2Colonna(ncd, U("Q1"));
        for (const int attributo : {101, 103, 104, 105, kAltroAttributo})
            viste.SetAttributoColonna(ncd, attributo, U("20240101"));
    }
    conti->SetListaViste(viste);
    // Header 2 and five attributes on each period column of each view.
    const int prima = AttributiPeriodo(conti).size();
    ASSERT_GE(prima, 6 * 5);

    app->AzzeraColonnePeriodo();

    P predefinito;
    predefinito.Inizializza();
    const auto verifica = [&](const KorCartella *cartella, const char *quando) {
        const KDTabDati *tabella = cartella->GetDataUnit(CONTI);
        for (int ncd = 1030; ncd <= 1034; ++ncd)
            EXPECT_EQ(contbasetest::Valori(cartella, CONTI, ncd), QStringList({QString()}))
                << quando << ncd;
        EXPECT_EQ(contbasetest::Valori(cartella, CONTI, 1024), QStringList({U("10.00")}))
            << quando;
        EXPECT_EQ(ProprietaPeriodo(tabella),
                  QStringList({QString(),
                               QString(),
                               QString(),
                               predefinito.GetCodiceFrequenza(),
                               QString()}))
            << quando;
        // Only the attribute that is no period attribute stays.
        const QStringList restano = AttributiPeriodo(tabella);
        EXPECT_EQ(restano.size(), prima / 6) << quando;
        EXPECT_EQ(QSet<QString>(restano.begin(), restano.end()), QSet<QString>({U("20240101")}))
            << quando;
    };
    verifica(documento, "in memory");

    ASSERT_TRUE(amb.Salva(documento, U("periodi.ac2")));
    // Released first, else the open document would come back.
    amb.mgr.RilasciaCartella(documento, false);
    KorCartella *letto = amb.Apri(U("periodi.ac2"));
    ASSERT_NE(letto, nullptr);
    verifica(letto, "read back");
}

} // namespace
