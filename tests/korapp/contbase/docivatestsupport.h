#pragma once

#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/riassuntoiva.h"
#include "korapp/contbase/report/riassuntoiva_parametri.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"

#include <QString>
#include <QStringList>

namespace ivatest {

using journaltest::Campi;
using journaltest::DocDoppia;

// One line per row of the VAT report: Group, Gr, Description, VatTaxable,
// VatRecoverable, VatDue, VatBalance, joined by "|"; a detail row shows its
// Date in place of the description.
inline QStringList RigheRiassunto(const KDTabDati *tabella)
{
    QStringList righe;
    const RigaList &lista = tabella->GetRighe();
    for (int i = 0; i < lista.Count(); ++i) {
        const TipoRiga &r = lista.At(i);
        const bool totale = r.tipoRiga == 2;
        righe.append(QStringList{r.CampoDatiGetString(1135),
                                 r.CampoDatiGetString(1136),
                                 r.CampoDatiGetString(totale ? 1012 : 1010),
                                 r.CampoDatiGetString(1100),
                                 r.CampoDatiGetString(1132),
                                 r.CampoDatiGetString(1133),
                                 r.CampoDatiGetString(1134)}
                         .join(QLatin1Char('|')));
    }
    return righe;
}

// A double-entry document with VAT: accounts 1000 (bank), 2200 (VAT),
// 3000 (sales), 4000 (purchases), cost centre ;P with a VAT number; the
// codes V8 (due, 8%) and I25 (recoverable, 2.5%) in the groups GS and GP
// under GT; no transactions.
struct DocIva : DocDoppia
{
    explicit DocIva(const TipoFileApp &tipo = contbasetest::T(100, 110))
        : DocDoppia(tipo)
    {
        app->datiBaseConta.contoIva = QStringLiteral("2200");
        Aggiungi(ContBase::ID_TAB_CONTI, {{1011, "1000"}, {1012, "Bank"}, {1013, "1"}});
        Aggiungi(ContBase::ID_TAB_CONTI, {{1011, "2200"}, {1012, "VAT"}, {1013, "2"}});
        Aggiungi(ContBase::ID_TAB_CONTI,
                 {{1011, "3000"}, {1012, "Sales"}, {1013, "4"}, {1040, "CHE-111"}});
        Aggiungi(ContBase::ID_TAB_CONTI, {{1011, "4000"}, {1012, "Purchases"}, {1013, "3"}});
        Aggiungi(ContBase::ID_TAB_CONTI, {{1011, ";P"}, {1012, "Project"}, {1040, "CHE-333"}});
        Tabella(ContBase::ID_TAB_CODICIIVA)->GetRigaList(RigaList::IdListaBase).ClearRighe();
        Aggiungi(ContBase::ID_TAB_CODICIIVA,
                 {{1011, "V8"}, {1012, "Sales 8%"}, {1013, "GS"}, {1015, "1"}, {1016, "8.00"}});
        Aggiungi(ContBase::ID_TAB_CODICIIVA,
                 {{1011, "I25"}, {1012, "Purchases 2.5%"}, {1013, "GP"}, {1016, "2.50"}});
        Aggiungi(ContBase::ID_TAB_CODICIIVA, {{1010, "GS"}, {1012, "Sales group"}, {1013, "GT"}});
        Aggiungi(ContBase::ID_TAB_CODICIIVA,
                 {{1010, "GP"}, {1012, "Purchases group"}, {1013, "GT"}});
        Aggiungi(ContBase::ID_TAB_CODICIIVA, {{1010, "GT"}, {1012, "All codes"}});
        app->CollegaTabelle();
        Tabella(ContBase::ID_TAB_MOVIMENTI)->GetRigaList(RigaList::IdListaBase).ClearRighe();
    }

    // A transaction with its side amounts and VAT computed as after an edit.
    int Movimento(const Campi &campi)
    {
        const int riga = Aggiungi(ContBase::ID_TAB_MOVIMENTI, campi);
        app->RicalcolaMovimento(
            true, PosizioneCella(ContBase::ID_TAB_MOVIMENTI, RigaList::IdListaBase, riga, -1, 0));
        return riga;
    }
    void Vendita(const char *data = "20240105")
    {
        Movimento({{1010, data}, {1350, "1000"}, {1351, "3000"}, {1352, "108.00"}, {1111, "V8"}});
    }
    void Acquisto(const char *data = "20240110")
    {
        Movimento({{1010, data}, {1350, "4000"}, {1351, "1000"}, {1352, "102.50"}, {1111, "I25"}});
    }

    QStringList Calcola(const RiassuntoIva_Parametri &parametri, bool *riuscito = nullptr)
    {
        RiassuntoIva riassunto(app, parametri);
        const bool esito = riassunto.Calcola();
        if (riuscito != nullptr)
            *riuscito = esito;
        return RigheRiassunto(Tabella(ContBase::ID_TAB_RIASSUNTOIVA));
    }
};

} // namespace ivatest
