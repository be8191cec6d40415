#pragma once

#include "base/document/korcartella.h"
#include "base/document/tipofileapp.h"
#include "base/services/msgmgr.h"
#include "base/services/waittool.h"
#include "base/table/tiporiga.h"
#include "korapp/doppiaba/contdoppia.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <set>

class KDTabDati;
class ParametriNuovaCartella;

// Double-entry documents built in memory for the tests of the double-entry
// application.
namespace contdoppiatest {

using CreaApp = std::function<ContDoppia *(KorCartella *, const ParametriNuovaCartella &)>;

// A document of the file type in English with the tables its application
// creates; crea gives the application (a ContDoppia when empty).
struct DocumentoDoppia
{
    explicit DocumentoDoppia(const TipoFileApp &tipo,
                             bool budget = false,
                             bool items = false,
                             const CreaApp &crea = CreaApp());

    std::set<int> Tabelle() const;
    KDTabDati *Tabella(int id) const;
    // Appends the row to the stored list and answers its index.
    int Aggiungi(int id, const TipoRiga &riga);
    QString Campo(int id, int riga, int ncd) const;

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

} // namespace contdoppiatest
