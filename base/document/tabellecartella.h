#pragma once

#include <QString>

class KDTabDati;
class KorCartella;
class ListaOperazioniUndo;
class ParametriNuovaCartella;
class QWidget;
class Vista;

// The tables a document makes and manages for itself: the settings table,
// "Documents" and "Parameters", the work table 1000, the derived views 1001
// and 1002, user tables and copies, the tables-dialog edit and the structure
// update of files saved by older versions. Every maker returns null (every
// remover false) when its source is missing or the user cancels.
class TabelleCartella
{
public:
    // Data fields of the differences table.
    enum : int {
        CD_DIFF_DESCRIPTION = 1000,
        CD_DIFF_VALUE_ACTUAL = 1001,
        CD_DIFF_VALUE_PREC = 1002
    };
    static constexpr int OrdineSyskey = 900;
    static constexpr int OrdineDocumenti = 800;
    static constexpr int OrdineLavoro = 990;
    static constexpr int OrdineTestiMemorizzati = 991;
    static constexpr int OrdineArchivio = 992;
    static constexpr int OrdineTabellaUtente = 1000;
    static const char *const HelpRimuoviTabella;

    // New document: the creation locale becomes that of its language module and
    // the document's current and creation locale, the settings table is made,
    // then the application makes its tables.
    static bool CreaTabelle(KorCartella &cartella, ParametriNuovaCartella *parametri);
    static void CreaTabellaSyskey(KorCartella &cartella);

    static KDTabDati *AggiungiTabellaDocumenti(KorCartella &cartella, bool avviso);
    static bool RimuoviTabellaDocumenti(KorCartella &cartella);
    static KDTabDati *CreaTabellaDocumenti(KorCartella &cartella);
    static KDTabDati *CreaTabellaParametri(KorCartella &cartella);

    // Table id (1000, 1001 or 1002) as an empty copy of the source's structure.
    static KDTabDati *AggiungiTabDatiCopia(KorCartella &cartella, int id, int idSorgente);
    static KDTabDati *CreaTabellaEstrai(KorCartella &cartella, int idTabella, int lista = 1);
    static KDTabDati *CreaTabellaTestiMemorizzati(KorCartella &cartella, int idTabella);
    static KDTabDati *CreaTabellaArchivio(KorCartella &cartella, int idTabella, int lista);
    static KDTabDati *CreaTabellaDifferenze(KorCartella &cartella);

    // Null when both names are empty or every user id (20000..21998) is taken;
    // an existing table of that name or XML name is returned as it is.
    static KDTabDati *AggiungiTabellaUtente(KorCartella &cartella, QString nome, QString nomeXml);
    static KDTabDati *InserisciTabellaUtente(KorCartella &cartella, bool avviso);
    static bool RimuoviTabelleUtente(KorCartella &cartella);
    // A structure copy with the first free id from 22000.
    static KDTabDati *AggiungiTabDati(KorCartella &cartella, int idSorgente);

    static bool
    ModificaTabelle(KorCartella &cartella, int idTabella, int nrVista, QWidget *genitore);
    // Applies a column change to every table whose attributo21 equals tipo,
    // recording each table's previous views (and rows, when columns go) in passo.
    static void ApplicaModificaColonne(KorCartella &cartella,
                                       int tipo,
                                       const Vista &colonne,
                                       ListaOperazioniUndo *passo);

    // After a file was read: brings tables saved by older versions up to date.
    static bool AggiornaStrutturaVersione(KorCartella &cartella);

private:
    static bool ConfermaSenzaUndo();
    static void RimuoviConUndo(KorCartella &cartella, KDTabDati *tabella);
    static KDTabDati *TabellaDocumentiParametri(KorCartella &cartella, int id);
    static KDTabDati *CreaVistaDerivata(KorCartella &cartella, int id, int idTabella, int lista);
};
