#pragma once

#include "base/services/idialoghi.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/tipofileapp.h"
#include "base/services/msgmgr.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/contcampo.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/strumentiprogramma.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class SchedaConto_Parametri;

// Double-entry documents and journals for the journal tests.
namespace journaltest {

// Fields of a row; a vector, so that case tables keep their values.
using Campi = std::vector<std::pair<int, const char *>>;

TipoRiga Riga(const Campi &campi);
// The rows become the main list of the document's table.
void ImpostaRighe(KorCartella *documento, int idTabella, const std::vector<Campi> &righe);

// A double-entry document built in memory with its tables, basic currency
// CHF, amounts with 2 decimals, accounting period 2024.
struct DocDoppia : contdoppiatest::DocumentoDoppia
{
    explicit DocDoppia(const TipoFileApp &tipo = contbasetest::T(100, 100));
    using DocumentoDoppia::Aggiungi;
    // Appends a row to the table and answers its index.
    int Aggiungi(int idTabella, const Campi &campi);
    // A journal of the document built with the parameters.
    std::unique_ptr<JournalTransactions> Journal(const JournalTransactionsParam &param) const;
};

// A map's entries as "column=text" joined by ";", read from a copy, which
// leaves the map's own form alone.
QString Voci(ContCampo campi);
// Every row with its attributes and all its fields (data " s" secondary
// " y" system, each as Voci after "|"), in order.
QStringList TestoRighe(const RigaList &righe);
// The codes (column 1011) of the accounts table's rows that have one, in
// order.
QStringList CodiciConti(const RigaList &conti);
// Card parameters that ask for the cards of those accounts, in order.
SchedaConto_Parametri SchedeDiConti(const QStringList &codici);
// The field of every row, in order.
QStringList Colonna(const RigaList &righe, int ncd);
// The rows whose field holds the value.
RigaList Filtra(const RigaList &righe, int ncd, const QString &valore);

// Answers the password box with a set text and counts the questions.
class DialoghiPassword : public DialoghiNulli
{
public:
    bool getPassword(QString &password) override
    {
        ++domande;
        password = risposta;
        return !risposta.isEmpty();
    }
    QString risposta;
    int domande = 0;
};

// The program objects of a test that saves and reads double-entry files
// through the document manager, in a folder of its own.
class AmbienteFile
{
public:
    AmbienteFile();
    ~AmbienteFile();
    AmbienteFile(const AmbienteFile &) = delete;
    AmbienteFile &operator=(const AmbienteFile &) = delete;

    // A new registered document with period 2024 (one use).
    KorCartella *Nuovo(const TipoFileApp &tipo = contbasetest::T(100, 100));
    QString Percorso(const QString &nome) const;
    // Saves the document under the name in the folder; true on success.
    bool Salva(KorCartella *documento, const QString &nome) const;
    // Reads the file of the folder (one use), or null.
    KorCartella *Apri(const QString &nome);
    static ContDoppia *App(const KorCartella *documento);
    static int Aggiungi(KorCartella *documento, int idTabella, const Campi &campi);
    QStringList Messaggi() const;

private:
    contdoppiatest::ApplicazioniRegistrate applicazioni;
    korvel::StrumentiProgramma<DialoghiPassword> strumenti;

public:
    MsgMgr &msgMgr = strumenti.msgMgr;
    DialoghiPassword &dialoghi = strumenti.dialoghi;
    KorCartMgr &mgr = strumenti.mgr;
    QString cartella;
};

} // namespace journaltest
