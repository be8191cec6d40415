#pragma once

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "bench/docdoppiabench.h"
#include "korapp/doppiaba/contdoppia.h"

#include <QHash>
#include <QString>

#include <benchmark/benchmark.h>

// Preparation steps the benchmarks share over the opened double-entry
// benchmark document (not measured).
namespace korvelbench {

// Turns VAT on and gives the document a VAT codes table without rows;
// answers its rows.
inline RigaList &CodiciIvaVuoti(ContDoppia *app)
{
    KorCartella *cartella = app->GetCartella();
    app->datiBaseConta.conIva = true;
    if (cartella->GetDataUnit(ContBase::ID_TAB_CODICIIVA) == nullptr)
        cartella->AggiungiDataUnit(app->CreaTabCodiciIva().release());
    RigaList &codici =
        cartella->GetDataUnit(ContBase::ID_TAB_CODICIIVA)->GetRigaList(RigaList::IdListaBase);
    codici.ClearRighe();
    return codici;
}

// Makes the first account the VAT account and links the tables; answers the
// accounts' classes by account.
inline QHash<QString, QString> ClassiEContoIva(ContDoppia *app)
{
    const RigaList &conti = app->GetTabellaConti(ContBase::ID_TAB_CONTI)->GetRighe();
    QHash<QString, QString> classi;
    for (int i = 0; i < conti.Count(); ++i)
        classi.insert(conti.At(i).CampoDatiGetString(1011), conti.At(i).CampoDatiGetString(1013));
    app->datiBaseConta.contoIva = conti.At(0).CampoDatiGetString(1011);
    app->CollegaTabelle();
    return classi;
}

// Gives the transaction rows the invoice numbers 0 .. fatture - 1 in turn.
inline void NumeraFatture(RigaList &righe, int fatture)
{
    for (int i = 0; i < righe.Count(); ++i)
        righe.At(i).CampoDatiSetString(1031, QString::number(i % fatture));
}

// The debit account of the first row that has one (that of the last row
// when none has).
inline QString PrimoContoDare(const RigaList &righe)
{
    int primo = 0;
    while (primo < righe.Count() - 1 && righe.At(primo).CampoDatiGetRef(1350).isEmpty())
        ++primo;
    return righe.At(primo).CampoDatiGetString(1350);
}

// The saved benchmark document read through the manager (one use) and its
// double-entry application; null, with the benchmark failed, when it does
// not open.
inline ContDoppia *
ApriContDoppiaBench(benchmark::State &state, KorCartMgr &mgr, const QString &percorso)
{
    KorCartella *cartella = ApriFileDoppiaBench(mgr, percorso);
    if (cartella == nullptr) {
        state.SkipWithError("the document does not open");
        return nullptr;
    }
    return qobject_cast<ContDoppia *>(cartella->GetApplicazione());
}

// The document's transaction rows.
inline RigaList &RigheMovimenti(ContDoppia *app)
{
    return app->GetCartella()
        ->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)
        ->GetRigaList(RigaList::IdListaBase);
}

// Numbers the transactions as invoices (NumeraFatture), with that document
// type on every row when one is given, recalculates, makes the first debit
// account the customers' group and empties the computed caches; answers the
// transaction rows.
inline RigaList &
PreparaFattureClienti(ContDoppia *app, int fatture, const QString &tipoDocumento = QString())
{
    RigaList &righe = RigheMovimenti(app);
    if (!tipoDocumento.isEmpty())
        for (int i = 0; i < righe.Count(); ++i)
            righe.At(i).CampoDatiSetString(1030, tipoDocumento);
    NumeraFatture(righe, fatture);
    app->Ricalcola();
    app->datiBaseConta.parametriClienti.csGruppo = PrimoContoDare(righe);
    app->SvuotaCacheCalcolate();
    return righe;
}

} // namespace korvelbench
