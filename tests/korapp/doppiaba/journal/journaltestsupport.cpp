/*
 * Builds double-entry documents for tests, in memory with DocDoppia or as files with AmbienteFile,
 * and turns their rows into text that can be compared. Fields given as pairs of column and text go
 * through Riga before they reach a table, one row at a time or as a whole list. ImpostaPeriodo
 * gives both kinds of document the same accounting year. A file test calls Nuovo, adds rows, saves
 * them under a name and reads them back with Apri.
 */
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"

#include "base/document/parametrinuovacartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/selection/schedaconto_parametri.h"
#include "system/carrotonda.h"
#include "tests/support/testenvironment.h"

#include <QDir>
#include <QLocale>

namespace journaltest {

namespace {

void ImpostaPeriodo(ContBase *app)
{
    app->datiBaseConta.dataInizio = QStringLiteral("20240101");
    app->datiBaseConta.dataFine = QStringLiteral("20241231");
}

} // namespace

DocDoppia::DocDoppia(const TipoFileApp &tipo)
    : DocumentoDoppia(tipo)
{
    app->CollegaTabelle();
    ImpostaDivisaBase(QStringLiteral("CHF"));
    ImpostaPeriodo(app);
}

TipoRiga Riga(const Campi &campi)
{
    TipoRiga riga;
    for (const auto &campo : campi)
        riga.CampoDatiSetString(campo.first, QString::fromUtf8(campo.second));
    return riga;
}

void ImpostaRighe(KorCartella *documento, int idTabella, const std::vector<Campi> &righe)
{
    RigaList lista;
    lista.idLista = RigaList::IdListaBase;
    for (const Campi &campi : righe)
        lista.AppendRiga(Riga(campi), true);
    documento->GetDataUnit(idTabella)->SetRighe(lista);
}

int DocDoppia::Aggiungi(int idTabella, const Campi &campi)
{
    return DocumentoDoppia::Aggiungi(idTabella, Riga(campi));
}

std::unique_ptr<JournalTransactions> DocDoppia::Journal(const JournalTransactionsParam &param) const
{
    auto journal = std::make_unique<JournalTransactions>(app);
    journal->param = param;
    journal->Calcola();
    return journal;
}

// Fields 1011 "1000" and 1012 "Cash" give "1011=1000;1012=Cash"; a map without entries gives an
// empty text.
QString Voci(ContCampo campi)
{
    QStringList voci;
    for (const ContCampo::Voce &voce : campi.Voci())
        voci.append(QStringLiteral("%1=%2").arg(voce.colonna).arg(voce.testo));
    return voci.join(QLatin1Char(';'));
}

QStringList TestoRighe(const RigaList &righe)
{
    QStringList testi;
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        // The three field texts go in with one call of arg, which replaces its places in a single
        // pass. With a call for each, a field holding "%7" would itself be taken for a place and
        // filled.
        testi.append(QStringLiteral("%1 %2 %3 %4 %5 |%6 s|%7 y|%8")
                         .arg(riga.id)
                         .arg(riga.tipoRiga)
                         .arg(riga.stile)
                         .arg(riga.protezione)
                         .arg(riga.interruzionePagina)
                         .arg(Voci(riga.campiDati),
                              Voci(riga.CampiSecondari()),
                              Voci(riga.CampiSistema())));
    }
    return testi;
}

// Rows without a code, such as group rows, are skipped, so an index in the result is not a row
// index.
QStringList CodiciConti(const RigaList &conti)
{
    QStringList codici;
    for (int i = 0; i < conti.Count(); ++i) {
        const QString id = conti.At(i).CampoDatiGetString(1011);
        if (!id.isEmpty())
            codici.append(id);
    }
    return codici;
}

SchedaConto_Parametri SchedeDiConti(const QStringList &codici)
{
    SchedaConto_Parametri params;
    for (const QString &codice : codici) {
        ContCampo voce;
        voce.SetValore(1, codice);
        params.listaConti.lista.Aggiungi(voce);
    }
    return params;
}

// Rows where the field is missing still give an entry, so entry i belongs to row i.
QStringList Colonna(const RigaList &righe, int ncd)
{
    QStringList valori;
    for (int i = 0; i < righe.Count(); ++i)
        valori.append(righe.At(i).CampoDatiGetString(ncd));
    return valori;
}

RigaList Filtra(const RigaList &righe, int ncd, const QString &valore)
{
    RigaList filtrate;
    for (int i = 0; i < righe.Count(); ++i) {
        if (righe.At(i).CampoDatiGetRef(ncd) == valore)
            filtrate.AppendRiga(righe.At(i), false);
    }
    return filtrate;
}

// The folder name is fixed: files left by an earlier run are removed first, and two objects alive
// at once would share the folder, the later one emptying it.
AmbienteFile::AmbienteFile()
{
    cartella = QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("journal"));
    QDir(cartella).removeRecursively();
    QDir().mkpath(cartella);
}

// The documents are closed while their folder still exists.
AmbienteFile::~AmbienteFile()
{
    strumenti.ChiudiCartelle();
    QDir(cartella).removeRecursively();
}

// The rounding to 2 decimals, half up, and the period are set only once the manager has answered a
// document; otherwise the caller gets null.
KorCartella *AmbienteFile::Nuovo(const TipoFileApp &tipo)
{
    ParametriNuovaCartella parametri(tipo);
    parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
    KorCartella *documento = mgr.CreaNuovaCartellaDialogo(parametri, false);
    if (documento) {
        documento->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
        // Income and expense files too.
        if (auto *app = qobject_cast<ContBase *>(documento->GetApplicazione()))
            ImpostaPeriodo(app);
    }
    return documento;
}

QString AmbienteFile::Percorso(const QString &nome) const
{
    return QDir(cartella).filePath(nome);
}

bool AmbienteFile::Salva(KorCartella *documento, const QString &nome) const
{
    return documento->SalvaFile(Percorso(nome), false, false);
}

KorCartella *AmbienteFile::Apri(const QString &nome)
{
    return mgr.LeggiDaFile(Percorso(nome), QString(), false, false, false, false, false);
}

// Null for a null document and also for one whose application is not a ContDoppia.
ContDoppia *AmbienteFile::App(const KorCartella *documento)
{
    return documento ? qobject_cast<ContDoppia *>(documento->GetApplicazione()) : nullptr;
}

// The index is the row count after the call less one, which holds because the row goes to the end.
int AmbienteFile::Aggiungi(KorCartella *documento, int idTabella, const Campi &campi)
{
    contbasetest::Aggiungi(documento, idTabella, Riga(campi));
    return documento->GetDataUnit(idTabella)->GetNumeroRighe() - 1;
}

QStringList AmbienteFile::Messaggi() const
{
    QStringList testi;
    for (qulonglong id : msgMgr.GetListaMessaggi())
        testi.append(msgMgr.GetMessaggio(id).testo);
    return testi;
}

} // namespace journaltest
