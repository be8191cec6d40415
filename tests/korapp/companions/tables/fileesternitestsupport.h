/*
 * Sets up the program for tests that open foreign files and turns the resulting tables into plain
 * text lists. Ambiente registers the applications and the statement hook, writes input files into
 * its own folder, opens them through the document manager and undoes the registrations at the end.
 * Nomi, Tipi and Celle read the current view of one table; Istantanea describes whole tables, so
 * that two documents can be compared line by line.
 */
#pragma once

#include "base/document/fabbricaapplicazioni.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/tipofileapp.h"
#include "base/file/filetokorvel.h"
#include "base/services/msgmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/companions/tables/fgeneral.h"
#include "korapp/doppiaba/import/estrattoincassa.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/strumentiprogramma.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// The program objects of a test that opens foreign files through the
// document manager: the accounting and simple-table applications, the
// statement hook and a folder of its own.
namespace fileesternitest {

class Ambiente
{
public:
    // The accounting applications are registered by the member applicazioni, which is declared
    // before fgeneral and so is ready first. The result of Registra is kept for the destructor.
    Ambiente()
        : fgeneral(FGeneral::Registra())
    {
        EstrattoInCassa::Registra();
    }
    // Undoes the set-up in order: documents first, while their applications are still registered,
    // then the statement hook, then the simple-table type.
    ~Ambiente()
    {
        strumenti.ChiudiCartelle();
        FileToKorvel::SetLettoreEstratto(nullptr);
        // Removed only if Registra answered true above; a registration that was not made here is
        // left in place.
        if (fgeneral)
            FabbricaApplicazioni::Rimuovi(TipoFileApp(400, 100, TipoFileApp::VERSIONE_CORRENTE));
    }
    Ambiente(const Ambiente &) = delete;
    Ambiente &operator=(const Ambiente &) = delete;

    QString Percorso(const QString &nome) const { return cartella.filePath(nome); }
    // Returns the path in every case, even when the file could not be opened, so a failure shows
    // only when the file is used. An existing file of that name is replaced, and the content is on
    // disk on return because the QFile closes as it goes out of scope.
    QString Scrivi(const QString &nome, const QByteArray &contenuto) const
    {
        QFile file(Percorso(nome));
        if (file.open(QIODevice::WriteOnly))
            file.write(contenuto);
        return file.fileName();
    }
    // Opened as the user opens a file (one use), or null.
    KorCartella *Apri(const QString &percorso)
    {
        return mgr.LeggiDaFile(percorso, QString(), false, false, false, false, false);
    }
    // Saved with the document writer, closed and read back.
    KorCartella *SalvaERiapri(KorCartella *documento, const QString &nome)
    {
        const QString percorso = Percorso(nome);
        // A failed save answers null and leaves the document with the manager. Otherwise it is
        // released before the file is read, and the caller must drop the old pointer.
        if (!documento->SalvaFile(percorso, false, false))
            return nullptr;
        mgr.RilasciaCartella(documento, false);
        return Apri(percorso);
    }
    // Extra text follows a "|": text "A" with extra "b" gives "A|b", and without extra just "A".
    QStringList Messaggi() const
    {
        QStringList testi;
        for (const qulonglong id : msgMgr.GetListaMessaggi()) {
            const MsgItem msg = msgMgr.GetMessaggio(id);
            testi.append(msg.testoExtra.isEmpty() ? msg.testo
                                                  : msg.testo + QLatin1Char('|') + msg.testoExtra);
        }
        return testi;
    }

private:
    // The order of the members matters: applications are registered before the program objects
    // exist and outlive them on the way down.
    contdoppiatest::ApplicazioniRegistrate applicazioni;
    bool fgeneral = false;
    korvel::StrumentiProgramma<> strumenti;

public:
    // Short names for two parts of strumenti, which must therefore be declared above them.
    MsgMgr &msgMgr = strumenti.msgMgr;
    KorCartMgr &mgr = strumenti.mgr;
    // Declared last and so deleted first, but only after the destructor's body has closed the
    // documents.
    QTemporaryDir cartella;
};

// The current view's XML column names.
inline QStringList Nomi(const KDTabDati *tabella)
{
    QStringList nomi;
    // Held in a variable because GetVista answers by value; looping over the columns of a
    // temporary would leave them dangling.
    const Vista vista = tabella->GetListaViste().GetVista(0);
    for (const TipoColonna &c : vista.GetColonne())
        nomi.append(c.GetNomeCampoXML());
    return nomi;
}

// The current view's field types.
inline QList<int> Tipi(const KDTabDati *tabella)
{
    // Same view and same order as Nomi, so the entries at one position in the two lists describe
    // the same column.
    QList<int> tipi;
    const Vista vista = tabella->GetListaViste().GetVista(0);
    for (const TipoColonna &c : vista.GetColonne())
        tipi.append(c.GetTipoCampo());
    return tipi;
}

// The rows under the current view's columns, cells joined by "|".
inline QStringList Celle(const KDTabDati *tabella)
{
    const Vista vista = tabella->GetListaViste().GetVista(0);
    QStringList righe;
    const RigaList &lista = tabella->GetRighe();
    for (int r = 0; r < lista.Count(); ++r) {
        // Each column gives a part even when its cell is empty, so positions are kept: with three
        // columns, "a", nothing and "c" give "a||c". A "|" inside a cell is not escaped.
        QStringList celle;
        for (const TipoColonna &c : vista.GetColonne())
            celle.append(lista.At(r).CampoDatiGetString(c.GetNrCampoDati()));
        righe.append(celle.join(QLatin1Char('|')));
    }
    return righe;
}

// The tables of the document (the user tables when no ids are given): names,
// views with their columns, rows with their styles and fields.
inline QStringList Istantanea(const KorCartella *documento, const QList<int> &ids = {})
{
    QStringList testo;
    for (const KDTabDati *t : documento->GetListaDataUnit(false, true)) {
        // Without ids, tables numbered below the first user table are skipped; with ids, exactly
        // those listed are taken, system tables included.
        if (ids.isEmpty() ? t->GetId() < KorCartella::IdPrimaTabellaUtente
                          : !ids.contains(t->GetId()))
            continue;
        // Both names go into a single arg call, so a "%3" inside the first name is not replaced by
        // the second.
        testo
            << QStringLiteral("table %1 %2 %3").arg(t->GetId()).arg(t->GetNome(), t->GetNomeXml());
        const ListaViste &viste = t->GetListaViste();
        testo << QStringLiteral("current %1").arg(viste.GetNrVistaCorrente());
        // Every view is described, not only the current one, with hidden columns too.
        for (const Vista &v : viste.GetViste()) {
            testo << QStringLiteral("view %1 %2").arg(v.GetNrVista()).arg(v.GetNomeVista());
            for (const TipoColonna &c : v.GetColonne())
                testo << QStringLiteral("col %1 %2 %3 %4 type %5 dec %6 width %7")
                             .arg(c.GetNrCampoDati())
                             .arg(c.GetNomeCampoXML(), c.GetIntestazione1(), c.GetDescrizione())
                             .arg(c.GetTipoCampo())
                             .arg(c.GetDefCampo().arrotondamento.GetDecimals())
                             .arg(c.GetLarghezza());
        }
        const RigaList &righe = t->GetRighe();
        for (int r = 0; r < righe.Count(); ++r) {
            QStringList campi;
            // Reads the fields stored in the row rather than the columns of a view, so a value
            // whose column is in no view still appears. A field in column 5 with text x gives
            // "5=x".
            for (const ContCampo::Voce &v : righe.At(r).campiDati.Voci())
                campi << QStringLiteral("%1=%2").arg(v.colonna).arg(v.testo);
            // The joined fields are put in last, so a percent sign in a cell is never taken for a
            // place to fill.
            testo << QStringLiteral("row style %1 %2")
                         .arg(righe.At(r).stile)
                         .arg(campi.join(QLatin1Char(' ')));
        }
    }
    return testo;
}

} // namespace fileesternitest
