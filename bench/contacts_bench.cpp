// The address book: the full recalculation with the duplicate scan over
// 100,000 contacts (one in fifty a duplicate), and a feed of 10,000 changed
// entries merged into the 10,000 rows it was first downloaded into.
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tipofileapp.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/basecolumns.h"
#include "base/table/kdtabdati.h"
#include "cloud/google/gcontacts_xmlparser.h"
#include "cloud/google/rigaconverter.h"
#include "korapp/companions/flex/flex.h"
#include "korapp/companions/flex/flexcolumns.h"

#include <benchmark/benchmark.h>

namespace {

using C = FlexColumns;

// Used both as the id of the generated feeds and as the account given to the parser that reads
// them.
const QString kAccount = QStringLiteral("anna@example.com");

// An address book in memory with its application and tables set up. The table pointers come from
// documento and are of use only while this object lives. parametri is declared first because the
// application's constructor receives its address and that of documento.
struct Rubrica
{
    Rubrica()
        : parametri(TipoFileApp(400, 120, TipoFileApp::VERSIONE_CORRENTE))
    {
        app = new FContacts(&documento, &parametri);
        // The order matters: the application is attached to the document, then creates the tables,
        // and only then can they be looked up by id.
        documento.SetApplicazione(app);
        app->CreaTabelle(parametri);
        contatti = documento.GetDataUnit(Flex::ID_TAB_CONTATTI);
        gruppi = documento.GetDataUnit(Flex::ID_TAB_GRUPPI);
    }
    ParametriNuovaCartella parametri;
    KorCartella documento;
    FContacts *app = nullptr;
    KDTabDati *contatti = nullptr;
    KDTabDati *gruppi = nullptr;
};

void BM_RecalculationWithDuplicateScan(benchmark::State &state)
{
    // The scan reports through the program's message list.
    MsgMgr messaggi;
    messaggi.SetFunzioneBeep([] {});
    messaggi.SetMsgDisplay(false);
    // The registered pointer refers to a local, so it is reset at the end of the function, before
    // messaggi is destroyed.
    ToolMgr::SetMsgMgr(&messaggi);
    Rubrica rubrica;
    RigaList &righe = rubrica.contatti->GetRigaList(RigaList::IdListaBase);
    // Starts from an empty list, so the table holds exactly the n rows appended below.
    righe.ClearRighe();
    const int n = int(state.range(0));
    for (int i = 0; i < n; ++i) {
        // Every fiftieth row repeats the person before it: i = 49 takes persona 48 and becomes
        // Name48 Family48 again. With 100,000 rows that makes 2,000 duplicates.
        const int persona = i % 50 == 49 ? i - 1 : i;
        TipoRiga riga;
        riga.CampoDatiSetString(BaseColumns::CD_BASE_ROW_ID, QString::number(i + 1));
        riga.CampoDatiSetString(C::CD_NAME_FIRSTNAME, QStringLiteral("Name%1").arg(persona));
        // Family names repeat every 977 persons, so about a hundred contacts share each one and
        // only the first name tells them apart. The town follows i and not persona, so the two
        // rows of a duplicate pair differ in it.
        riga.CampoDatiSetString(C::CD_NAME_FAMILYNAME,
                                QStringLiteral("Family%1").arg(persona % 977));
        riga.CampoDatiSetString(C::CD_ADDRESS_LOCALITY, QStringLiteral("Town%1").arg(i % 300));
        righe.AppendRiga(riga, true);
    }
    for (auto _ : state)
        rubrica.app->Ricalcola();
    state.counters["rows"] = n;
    // Read once after the last iteration; the loop itself does not empty the list between
    // recalculations.
    state.counters["messages"] = double(messaggi.GetListaMessaggi().size());
    ToolMgr::SetMsgMgr(nullptr);
}
BENCHMARK(BM_RecalculationWithDuplicateScan)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Builds a feed of n entries whose ids, names and addresses depend only on the index. Two feeds of
// equal n therefore differ just in the updated text and the etag, which makes the second one a
// change to the same contacts. For i = 978 the entry is c978, Name978, Family1.
QString Feed(const QString &aggiornato, int n, const QString &etag)
{
    QString feed = QStringLiteral("<feed xmlns=\"http://www.w3.org/2005/Atom\" "
                                  "xmlns:gd=\"http://schemas.google.com/g/2005\" "
                                  "xmlns:gContact=\"http://schemas.google.com/contact/2008\" "
                                  "xmlns:openSearch=\"http://a9.com/-/spec/opensearch/1.1/\">"
                                  "<id>%1</id><updated>%2</updated>"
                                  "<openSearch:totalResults>%3</openSearch:totalResults>")
                       .arg(kAccount, aggiornato, QString::number(n));
    for (int i = 0; i < n; ++i)
        feed += QStringLiteral("<entry gd:etag=\"%2\"><id>c%1</id>"
                               "<updated>2026-01-02T10:00:00.000Z</updated><gd:name>"
                               "<gd:givenName>Name%1</gd:givenName>"
                               "<gd:familyName>Family%3</gd:familyName></gd:name>"
                               "<gd:email rel=\"http://schemas.google.com/g/2005#home\" "
                               "address=\"n%1@example.com\"/></entry>")
                    .arg(QString::number(i), etag, QString::number(i % 977));
    return feed + QStringLiteral("</feed>");
}

void BM_MergeFeedIntoRows(benchmark::State &state)
{
    const int n = int(state.range(0));
    const QString primo = Feed(QStringLiteral("T1"), n, QStringLiteral("e1"));
    const QString secondo = Feed(QStringLiteral("T2"), n, QStringLiteral("e2"));
    for (auto _ : state) {
        // Creating the address book and the first download are preparation and stay out of the
        // time.
        state.PauseTiming();
        Rubrica rubrica;
        rubrica.contatti->GetRigaList(RigaList::IdListaBase).ClearRighe();
        GContacts_XmlParser parser(rubrica.contatti, rubrica.gruppi, kAccount);
        parser.ReadContactsFeed(primo);
        // If the first feed left fewer rows, the second would add contacts instead of merging into
        // existing ones, and the time would mean something else.
        if (rubrica.contatti->GetNumeroRighe() != n)
            state.SkipWithError("first download incomplete");
        state.ResumeTiming();
        parser.ReadContactsFeed(secondo);
        state.PauseTiming();
        // The first row is taken as a sample: its etag was e1 after the first feed and must be e2
        // once the second has been merged.
        if (rubrica.contatti->GetRighe().At(0).CampoDatiGetString(RigaConverter::CD_GOOGLE_ETAG)
            != QLatin1String("e2"))
            state.SkipWithError("not merged");
        state.ResumeTiming();
    }
    state.counters["rows"] = n;
}
BENCHMARK(BM_MergeFeedIntoRows)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
