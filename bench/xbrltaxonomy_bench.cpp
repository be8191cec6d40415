// A generated taxonomy of 20,000 concepts and 40,000 calculation arcs (two
// roles of 20,000 arcs each) loaded into the tables of a prospectus document.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/table/kdtabdati.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/xbrl/contxbrlprosp.h"
#include "korapp/xbrl/xbrldocumentparam.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kConcetti = 20000;
// Size of a group including its head, so a full group has a head and 19 other concepts.
constexpr int kFigliPerPadre = 20;

void Scrivi(const QString &percorso, const QByteArray &dati)
{
    QFile file(percorso);
    if (file.open(QIODevice::WriteOnly))
        file.write(dati);
}

// Used for the element ids in the schema and for the locator targets in the linkbase. Both must
// give the same text, or the locators would point to no concept.
QByteArray Id(int i)
{
    return "t_C" + QByteArray::number(i);
}

// Each role: every concept that is not a group head sums into the head of its
// group of 20, and each head sums into concept 0.
QByteArray Ruolo(const QByteArray &uri)
{
    QByteArray testo =
        "<link:calculationLink xlink:type=\"extended\" xlink:role=\"" + uri + "\">\n";
    // Arcs name their ends by locator label and not by concept id, so each concept gets a locator
    // L0, L1 and so on before the arcs are written.
    for (int i = 0; i < kConcetti; ++i)
        testo += "<link:loc xlink:type=\"locator\" xlink:href=\"entry.xsd#" + Id(i)
                 + "\" xlink:label=\"L" + QByteArray::number(i) + "\"/>\n";
    // Starts at 1 because concept 0 is the root and has no parent.
    for (int j = 1; j < kConcetti; ++j) {
        // Concept 47 has remainder 7 and goes under 40, while 40 is itself a head and goes under
        // 0. Concepts 1 to 19 also go directly under 0, which is the head of their group.
        const int padre = j % kFigliPerPadre == 0 ? 0 : j - j % kFigliPerPadre;
        // The order follows the position in the group: concept 47 gets 8, and every group head
        // gets 1.
        testo += "<link:calculationArc xlink:type=\"arc\" xlink:from=\"L"
                 + QByteArray::number(padre) + "\" xlink:to=\"L" + QByteArray::number(j)
                 + "\" order=\"" + QByteArray::number(j % kFigliPerPadre + 1)
                 + "\" weight=\"1\"/>\n";
    }
    // One more arc so that each role has 20,000.
    testo += "<link:calculationArc xlink:from=\"L0\" xlink:to=\"L"
             + QByteArray::number(kConcetti - 1) + "\" order=\"99\" weight=\"-1\"/>\n";
    return testo + "</link:calculationLink>\n";
}

void ScriviTassonomia(const QString &cartella)
{
    // The two role addresses declared here have to match those in the roleRef elements and in the
    // calls of Ruolo below.
    QByteArray schema =
        "<?xml version=\"1.0\"?>\n<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\""
        " xmlns:link=\"http://www.xbrl.org/2003/linkbase\" "
        "xmlns:xlink=\"http://www.w3.org/1999/xlink\""
        " xmlns:t=\"http://example.com/t\" targetNamespace=\"http://example.com/t\">\n"
        "<xs:annotation><xs:appinfo>\n"
        "<link:roleType id=\"BS\" roleURI=\"http://example.com/role/BS\"><link:definition>Balance "
        "sheet</link:definition>"
        "<link:usedOn>link:calculationLink</link:usedOn></link:roleType>\n"
        "<link:roleType id=\"IS\" roleURI=\"http://example.com/role/IS\"><link:definition>Income "
        "statement</link:definition>"
        "<link:usedOn>link:calculationLink</link:usedOn></link:roleType>\n"
        "<link:linkbaseRef xlink:href=\"entry-cal.xml\" "
        "xlink:role=\"http://www.xbrl.org/2003/role/calculationLinkbaseRef\"/>\n"
        "</xs:appinfo></xs:annotation>\n";
    // Even concepts are credit and odd ones debit, so most groups mix both balances.
    for (int i = 0; i < kConcetti; ++i)
        schema += "<xs:element id=\"" + Id(i) + "\" name=\"C" + QByteArray::number(i)
                  + "\" type=\"xbrli:monetaryItemType\" balance=\"" + (i % 2 ? "debit" : "credit")
                  + "\" periodType=\"instant\"/>\n";
    schema += "</xs:schema>\n";
    Scrivi(QDir(cartella).filePath(QStringLiteral("entry.xsd")), schema);
    Scrivi(
        QDir(cartella).filePath(QStringLiteral("entry-cal.xml")),
        "<?xml version=\"1.0\"?>\n<link:linkbase xmlns:link=\"http://www.xbrl.org/2003/linkbase\""
        " xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n"
        "<link:roleRef roleURI=\"http://example.com/role/BS\"/><link:roleRef "
        "roleURI=\"http://example.com/role/IS\"/>\n"
            + Ruolo("http://example.com/role/BS") + Ruolo("http://example.com/role/IS")
            + "</link:linkbase>\n");
}

void BM_CaricaTassonomia(benchmark::State &state)
{
    // Declared first, so that the manager which creates the document is still there to release it
    // at the end.
    korvelbench::StrumentiBench strumenti;
    // The document type is registered before the manager is asked to create a document of that
    // type.
    ContXbrlProsp::Registra();
    QTemporaryDir cartella;
    ScriviTassonomia(cartella.path());
    ParametriNuovaCartella nuova(ContXbrlProsp::TIPOFILE);
    // A fixed language keeps the result independent of the locale of the machine.
    nuova.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
    KorCartella *documento = strumenti.mgr.CreaNuovaCartellaDialogo(nuova, false);
    // A document that was not created and one with another application both end as nullptr here,
    // so one test covers the two cases.
    auto *app = documento ? qobject_cast<ContXbrlProsp *>(documento->GetApplicazione()) : nullptr;
    if (app == nullptr) {
        state.SkipWithError("no prospectus document");
        return;
    }
    XbrlDocumentParam parametri;
    // Only the schema is named. The linkbase is reached through the linkbaseRef that the schema
    // contains.
    parametri.schema_path = QDir(cartella.path()).filePath(QStringLiteral("entry.xsd"));
    for (auto _ : state) {
        // Each pass loads into the same document, so every pass after the first starts from the
        // tables the previous one left.
        app->LoadTaxonomy(parametri);
        benchmark::DoNotOptimize(app->GetCalculationTable()->GetNumeroRighe());
    }
    // The counters are read before the document is released, because the tables belong to its
    // application.
    state.counters["concepts"] = app->GetConceptsTable()->GetNumeroRighe();
    state.counters["calculationRows"] = app->GetCalculationTable()->GetNumeroRighe();
    strumenti.mgr.RilasciaCartella(documento, false);
}
BENCHMARK(BM_CaricaTassonomia)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
