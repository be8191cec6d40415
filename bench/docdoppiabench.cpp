/*
 * Builds the double-entry document the benchmarks measure and opens it for them. The journal
 * generator writes a CSV, its lines become transaction rows and, for names not met before,
 * accounts, and the saved file is reused by later runs. FileDoppiaBench wraps this for a benchmark
 * and turns an empty path into a skip. DocumentoBench then opens that file, while ProgrammaDati
 * opens a given path outside a benchmark. Both register their own tools and settings in the global
 * ToolMgr, so their lifetimes must not overlap.
 */
#include "bench/docdoppiabench.h"

#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tabellecartella.h"
#include "base/document/tipofileapp.h"
#include "base/services/koraction.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/carrotonda.h"
#include "system/impostazioniinternazionali.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTextStream>

#include <memory>

#include <benchmark/benchmark.h>

namespace korvelbench {

namespace {

// One CSV record; quoted fields may hold commas and doubled quotes.
QStringList CampiCsv(const QString &riga)
{
    QStringList campi;
    QString campo;
    bool virgolette = false;
    for (int i = 0; i < riga.size(); ++i) {
        const QChar c = riga.at(i);
        if (virgolette) {
            if (c == QLatin1Char('"')) {
                // Inside quotes a doubled quote is one literal quote, and the extra step skips its
                // twin: the record a,"x ""y"", z" gives the two fields a and x "y", z.
                if (i + 1 < riga.size() && riga.at(i + 1) == QLatin1Char('"')) {
                    campo += c;
                    ++i;
                } else {
                    virgolette = false;
                }
            } else {
                campo += c;
            }
        } else if (c == QLatin1Char('"')) {
            virgolette = true;
        } else if (c == QLatin1Char(',')) {
            campi.append(campo);
            campo.clear();
        } else {
            campo += c;
        }
    }
    // The last field has no comma after it, so it is added here; an empty line thus gives one
    // empty field.
    campi.append(campo);
    return campi;
}

QString Classe(const QString &nome)
{
    if (nome.startsWith(QLatin1String("Assets")))
        return QStringLiteral("1");
    if (nome.startsWith(QLatin1String("Liabilities")) || nome.startsWith(QLatin1String("Equity")))
        return QStringLiteral("2");
    if (nome.startsWith(QLatin1String("Expenses")))
        return QStringLiteral("3");
    // Income falls through to here, and so does any name with none of the prefixes above.
    return QStringLiteral("4");
}

// Drops one leading minus: -12.50 becomes 12.50, and 12.50 stays as it is.
QString Senza(const QString &importo)
{
    return importo.startsWith(QLatin1Char('-')) ? importo.mid(1) : importo;
}

} // namespace

// ToolMgr receives pointers to this object's own members, so it must outlive their use. The
// destructor sets them to null, not to earlier values, so two objects must not overlap.
StrumentiBench::StrumentiBench()
{
    msgMgr.SetFunzioneBeep([] {});
    ToolMgr::SetMsgMgr(&msgMgr);
    ToolMgr::SetDialoghi(&dialoghi);
    ToolMgr::SetCartMgr(&mgr);
    ContDoppia::Registra();
}

StrumentiBench::~StrumentiBench()
{
    ToolMgr::SetCartMgr(nullptr);
    ToolMgr::SetDialoghi(nullptr);
    ToolMgr::SetMsgMgr(nullptr);
}

QString PercorsoGenJournal()
{
    const QString env = qEnvironmentVariable("KORVEL_GEN_JOURNAL");
    if (!env.isEmpty())
        return env;
    return QStringLiteral(KORVEL_GEN_JOURNAL_DEFAULT);
}

QString CreaFileDoppiaBench(int transazioni, const QString &cartella, int divise)
{
    QDir().mkpath(cartella);
    // The name carries the size and the currency choice, so the two kinds never share a file.
    // Reuse goes by name alone: after a change to the generator or to the rows built below, delete
    // the saved files.
    const QString percorso = QDir(cartella).filePath(
        divise == 1 ? QStringLiteral("doppia1_%1.ac2").arg(transazioni)
                    : QStringLiteral("doppia_%1.ac2").arg(transazioni));
    if (QFileInfo::exists(percorso))
        return percorso;
    const QString csv = QDir(cartella).filePath(QStringLiteral("journal_%1.csv").arg(transazioni));
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {PercorsoGenJournal(),
                  QStringLiteral("-n"),
                  QString::number(transazioni),
                  QStringLiteral("--format"),
                  QStringLiteral("csv"),
                  QStringLiteral("--currencies"),
                  divise == 1 ? QStringLiteral("1") : QStringLiteral("2"),
                  QStringLiteral("-o"),
                  csv});
    // The wait has no time limit; it also returns false when python3 cannot be started.
    if (!python.waitForFinished(-1) || python.exitCode() != 0)
        return QString();
    QFile file(csv);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();

    ParametriNuovaCartella parametri(TipoFileApp(100, 120, TipoFileApp::VERSIONE_CORRENTE));
    parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
    auto documento = std::make_unique<KorCartella>(parametri);
    documento->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    auto *app = new ContDoppia(documento.get(), parametri);
    documento->SetApplicazione(app);
    // The tables are created before CollegaTabelle and before the GetDataUnit calls below, which
    // need them.
    TabelleCartella::CreaTabelle(*documento, &parametri);
    app->CollegaTabelle();
    DatiBaseConta &dati = app->datiBaseConta;
    dati.divisaBase = QStringLiteral("CHF");
    dati.arrotondaDivisaBase = CArrotonda(2, CArrotonda::ARROT_HALF_UP);

    // This row goes into the rates table and is used again below to convert postings that bring no
    // base amount.
    TipoRiga cambio;
    cambio.CampoDatiSetString(StoricoCambi::CD_CAMBI_ID_SIGLA_DIVISA, QStringLiteral("EUR"));
    cambio.CampoDatiSetString(StoricoCambi::CD_CAMBI_DIVISARIF, QStringLiteral("CHF"));
    cambio.CampoDatiSetString(StoricoCambi::CD_CAMBI_MOLT, QStringLiteral("-1"));
    cambio.CampoDatiSetString(StoricoCambi::CD_CAMBI_CAMBIO, QStringLiteral("1.05"));
    cambio.CampoDatiSetString(StoricoCambi::CD_CAMBI_APER, QStringLiteral("1.05"));
    documento->GetDataUnit(ContBase::ID_TAB_CAMBI)
        ->GetRigaList(RigaList::IdListaBase)
        .AppendRiga(cambio, true);

    RigaList &conti =
        documento->GetDataUnit(ContBase::ID_TAB_CONTI)->GetRigaList(RigaList::IdListaBase);
    RigaList &movimenti =
        documento->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetRigaList(RigaList::IdListaBase);
    QHash<QString, QString> idConti;
    QString dataMin;
    QString dataMax;
    QTextStream in(&file);
    in.readLine(); // header
    while (!in.atEnd()) {
        const QStringList c = CampiCsv(in.readLine());
        // Blank and short lines are passed over, which keeps the fixed field indexes below in
        // range.
        if (c.size() < 10)
            continue;
        const QString &nome = c.at(5);
        QString id = idConti.value(nome);
        if (id.isEmpty()) {
            // The number comes from the count before the insert: the first account gets 1000, the
            // second 1010, the third 1020.
            id = QString::number(1000 + 10 * idConti.size());
            idConti.insert(nome, id);
            TipoRiga conto;
            conto.CampoDatiSetString(1011, id);
            conto.CampoDatiSetString(1012, nome);
            conto.CampoDatiSetString(1013, Classe(nome));
            conto.CampoDatiSetString(1050,
                                     nome.contains(QLatin1String("EUR"))
                                         ? QStringLiteral("EUR")
                                         : QStringLiteral("CHF"));
            conti.AppendRiga(conto, true);
        }
        // Without its dashes 2026-03-05 reads 20260305; such year-first dates compare as text in
        // date order, which the minimum and maximum rely on.
        QString data = c.at(1);
        data.remove(QLatin1Char('-'));
        if (dataMin.isEmpty() || data < dataMin)
            dataMin = data;
        if (data > dataMax)
            dataMax = data;
        const QString &importo = c.at(6);
        const QString &divisa = c.at(7);
        TipoRiga riga;
        riga.CampoDatiSetString(1010, data);
        riga.CampoDatiSetString(1011, c.at(0));
        riga.CampoDatiSetString(1012, c.at(4));
        // The sign only picks the account's column: -12.50 puts the account in 1351 and 12.50 in
        // 1350, while the amount is stored without sign in both cases.
        riga.CampoDatiSetString(importo.startsWith(QLatin1Char('-')) ? 1351 : 1350, id);
        const QString assoluto = Senza(importo);
        riga.CampoDatiSetString(1370, divisa);
        riga.CampoDatiSetString(1371, assoluto);
        if (divisa == QLatin1String("CHF")) {
            riga.CampoDatiSetString(1352, assoluto);
        } else {
            QString base = Senza(c.at(8));
            QString tasso = QStringLiteral("1.05");
            // Without a base amount, CambioConverti works from the rate row and the rate stays
            // 1.05; otherwise CalcolaCambio gets both amounts and the rate.
            if (base.isEmpty())
                app->CambioConverti(cambio, assoluto, base);
            else
                app->CalcolaCambio(QStringLiteral("-1"), tasso, assoluto, base);
            riga.CampoDatiSetString(1352, base);
            riga.CampoDatiSetString(1372, tasso);
            riga.CampoDatiSetString(1373, QStringLiteral("-1"));
        }
        movimenti.AppendRiga(riga, true);
    }
    dati.dataInizio = dataMin;
    dati.dataFine = dataMax;
    // The rows went straight into the row lists, so the tables are marked changed by hand before
    // the save.
    for (KDTabDati *tabella : documento->GetListaDataUnit(false, true))
        tabella->SetModificato(true);
    if (!documento->SalvaFile(percorso, false, false))
        return QString();
    QFile::remove(csv);
    return percorso;
}

QString FileDoppiaBench(benchmark::State &state, int transazioni, int divise)
{
    const QString percorso = CreaFileDoppiaBench(
        transazioni, QDir::temp().filePath(QStringLiteral("korvel-bench")), divise);
    // An empty path means that the generator, the reading of the CSV or the save failed; the
    // message is the same for each.
    if (percorso.isEmpty())
        state.SkipWithError("the journal generator failed");
    return percorso;
}

KorCartella *ApriFileDoppiaBench(KorCartMgr &mgr, const QString &percorso)
{
    return mgr.LeggiDaFile(percorso, QString(), false, false, false, false, false);
}

DocumentoBench::DocumentoBench(benchmark::State &state, int transazioni)
    : m_impostazioniPrima(ToolMgr::GetImpostazioniBase())
{
    // The settings are in place before the document is opened; the earlier pointer was kept by the
    // initializer.
    ToolMgr::SetImpostazioniBase(&impostazioni);
    const QString percorso = FileDoppiaBench(state, transazioni);
    if (percorso.isEmpty())
        return;
    cartella = ApriFileDoppiaBench(strumenti.mgr, percorso);
    if (cartella == nullptr)
        state.SkipWithError("the document does not open");
}

DocumentoBench::~DocumentoBench()
{
    // The document is released here, while the manager and the settings, both members, still
    // exist.
    if (cartella != nullptr)
        strumenti.mgr.RilasciaCartella(cartella, false);
    ToolMgr::SetImpostazioniBase(m_impostazioniPrima);
}

// As the first member of ProgrammaDati, this is built before the tools and settings and destroyed
// after them.
ProgrammaDati::Globali::Globali()
{
    InitSystemGlobals();
}

ProgrammaDati::Globali::~Globali()
{
    FreeSystemGlobals();
}

ProgrammaDati::ProgrammaDati()
{
    ToolMgr::SetImpostazioniBase(&impostazioni);
}

ProgrammaDati::~ProgrammaDati()
{
    if (cartella != nullptr)
        strumenti.mgr.RilasciaCartella(cartella, false);
    ToolMgr::SetImpostazioniBase(nullptr);
}

KorCartella *ProgrammaDati::Apri(const QString &percorso)
{
    // The destructor releases only the document held last, so call this once per object.
    cartella = percorso.isEmpty() ? nullptr : ApriFileDoppiaBench(strumenti.mgr, percorso);
    return cartella;
}

void RicalcolaModificate(KorCartella *cartella, std::initializer_list<KDTabDati *> tabelle)
{
    // All the tables are marked before the single recalculation; with no application they are only
    // marked.
    for (KDTabDati *tabella : tabelle)
        tabella->SetModificato(true);
    if (KorAction *applicazione = cartella->GetApplicazione())
        applicazione->Ricalcola();
}

} // namespace korvelbench
