#pragma once

#include "base/document/korcartella.h"
#include "base/document/tipofileapp.h"
#include "base/services/msgmgr.h"
#include "base/services/waittool.h"
#include "base/table/tiporiga.h"
#include "korapp/doppiaba/contdoppia.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class KDTabDati;
class ParametriNuovaCartella;

// Double-entry documents built in memory with the application's own tables.
namespace contdoppiatest {

// Makes the application of a test document.
using CreaApp = std::function<ContDoppia *(KorCartella *, const ParametriNuovaCartella &)>;

struct DocumentoDoppia
{
    // The tables CreaTabelle makes for the type, in English.
    explicit DocumentoDoppia(const TipoFileApp &tipo, bool budget = false, bool items = false);
    // The same with the application crea gives.
    DocumentoDoppia(const TipoFileApp &tipo, bool budget, bool items, const CreaApp &crea);

    KDTabDati *Tabella(int id) const;
    // Appends the row to the table and answers its index.
    int Aggiungi(int idTabella, const TipoRiga &riga);
    QString Campo(int idTabella, int riga, int ncd) const;
    TipoRiga RigaDi(int idTabella, int riga) const;
    // Basic currency and amount roundings, half up.
    void ImpostaDivisaBase(const QString &divisa, int decimali = 2);

    std::unique_ptr<KorCartella> cartella;
    ContDoppia *app = nullptr;
};

// The program's message list and progress tool while it lives.
struct StrumentiProva
{
    StrumentiProva();
    ~StrumentiProva();
    StrumentiProva(const StrumentiProva &) = delete;
    StrumentiProva &operator=(const StrumentiProva &) = delete;

    // Message texts and extra texts ("text|extra"), oldest first.
    QStringList Messaggi() const;

    MsgMgr messaggi;
    WaitTool attesa;
};

// The accounting applications (double entry, income and expense with cash
// book, exchange-rate history) in the application factory while it lives;
// only those it registered are removed again.
struct ApplicazioniRegistrate
{
    ApplicazioniRegistrate();
    ~ApplicazioniRegistrate();
    ApplicazioniRegistrate(const ApplicazioniRegistrate &) = delete;
    ApplicazioniRegistrate &operator=(const ApplicazioniRegistrate &) = delete;

    bool doppia = false;
    bool cassa = false;
    bool storico = false;
};

} // namespace contdoppiatest
