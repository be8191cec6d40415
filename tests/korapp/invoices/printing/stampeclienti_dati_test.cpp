// The statement and invoice data of the customer print jobs on the saved
// double-entry file of the customer invoice tests, today fixed at 1 May 2024.
#include "korapp/invoices/printing/stampaestratti.h"
#include "korapp/invoices/printing/stampafatture.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "korapp/invoices/journal/invoicecolumns.h"
#include "korapp/invoices/printing/stampeclienti_parametri.h"
#include "system/clock.h"
#include "tests/korapp/invoices/journal/fileclientiprova.h"
#include "tests/support/qstringprinter.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using journaltest::AmbienteFile;

class StampeClientiDati : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CClock::SetFixed(QDate(2024, 5, 1));
        ASSERT_TRUE(fileclientiprova::ScriviFileClienti(amb, QStringLiteral("clienti.ac2")));
        cartella = amb.Apri(QStringLiteral("clienti.ac2"));
        ASSERT_NE(cartella, nullptr);
        AmbienteFile::App(cartella)->Ricalcola();
    }
    void TearDown() override
    {
        if (cartella)
            amb.mgr.RilasciaCartella(cartella, false);
        CClock::Reset();
    }

    // "customer: number balance, ..." per statement, with the total last.
    static QStringList Estratti(const QJsonArray &estratti)
    {
        QStringList testi;
        for (const QJsonValue &e : estratti) {
            QStringList voci;
            for (const QJsonValue &v : e[QStringLiteral("items")].toArray())
                voci << v[QStringLiteral("item_type")].toString() + QLatin1Char(' ')
                            + v[QStringLiteral("number")].toString() + QLatin1Char(' ')
                            + v[QStringLiteral("balance")].toString();
            testi << e[QStringLiteral("customer_info")][QStringLiteral("number")].toString()
                         + QStringLiteral(": ") + voci.join(QStringLiteral(", "));
        }
        return testi;
    }
    static QStringList Testi(const QList<MsgItem> &messaggi)
    {
        QStringList testi;
        for (const MsgItem &m : messaggi)
            testi << m.testo;
        return testi;
    }

    AmbienteFile amb;
    KorCartella *cartella = nullptr;
};

TEST_F(StampeClientiDati, debug)
{
    StampaEstratti_Parametri p;
    p.includiSoloFattureAperte = false;
    StampaEstratti dati(cartella, &p);
    ASSERT_NE(dati.Prepara(), nullptr);
    const RigaList &rr = dati.GetJournal().GetRows();
    for (int i = 0; i < rr.Count(); ++i) {
        QStringList c;
        for (int id = 12000; id <= 12018; ++id)
            if (id != 12004) c << rr.At(i).CampoDatiGetString(id);
        std::cout << c.join('|').toStdString() << "\n";
    }
    std::cout << QJsonDocument(dati.CreaJson()).toJson().toStdString().substr(0, 3000) << "\n";
    for (auto &t : Testi(dati.GetMessaggi())) std::cout << t.toStdString() << "\n";
}

} // namespace
