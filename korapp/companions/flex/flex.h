#pragma once

#include "base/services/koraction.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "korapp/companions/flex/regoletabelle.h"

#include <QList>
#include <QString>

#include <memory>

class GContacts_TabManager;

class GoogleBooks;
class IPreferiti;
class InfoMessages;
class KDTabDati;
class KorPairModel;
class ListaInfo;
class SmartListModel;
class TextDef;
class Vista;
struct FormatoTesto;
struct StruEseguiMacro;
class KorCartella;
class ParametriNuovaCartella;
class StruStampaEtichette;
class QWidget;

// The application shared by the companion table applications: a document of
// ordinary tables whose behaviour follows well-known table ids and the column
// ids of FlexColumns. It keeps a rule set for the tables present (links,
// descriptions, checks, suggestions and F6 actions), fills the information
// pane, recalculates the document row by row, archives rows into each
// table's archive list and sorts the contacts. Each subclass creates its own
// tables with the builders below.
class Flex : public KorAction
{
    Q_OBJECT

public:
    // Tables with a role in every Flex application.
    enum IdTabella : int {
        ID_TAB_CONTATTI = 100,
        ID_TAB_PROGRESSIVI = 102,
        ID_TAB_SCADENZE = 103,
        ID_TAB_PRESTITI_FLEX = 105,
        ID_TAB_GRUPPI = 107,
        ID_TAB_DIARIO = 108,
        ID_TAB_ARTICOLI = 110,
        ID_TAB_GIORNALE_ARTICOLI = 111,
    };

    // Column groups of ColonneGruppo.
    enum Gruppo : int {
        GRUPPO_INDIRIZZO = 0,
        GRUPPO_INDIRIZZO2 = 1,
        GRUPPO_COMUNICAZIONE = 4,
        GRUPPO_CONTATTO = 5,
        GRUPPO_ASSOCIAZIONE = 11,
        GRUPPO_NOME = 12,
        GRUPPO_OPERE = 13,
        GRUPPO_OPERE_COMPLETO = 14,
        GRUPPO_ORGANIZZAZIONE = 15,
    };

    // View kinds of AggiungiVista; the kind is also the view number.
    enum TipoVista : int {
        VISTA_BASE = 1,
        VISTA_COMPLETA = 2,
        VISTA_ARCHIVIO = 3,
        VISTA_DETTAGLI = 12,
        VISTA_MAGAZZINO = 13,
        VISTA_INDIRIZZO = 101,
        VISTA_INDIRIZZO2 = 102,
        VISTA_NOME = 106,
        VISTA_COMUNICAZIONE = 108,
        VISTA_CONTATTO = 109,
        VISTA_ORGANIZZAZIONE = 110,
        VISTA_OPERA = 111,
    };

    explicit Flex(KorCartella *cartella, const ParametriNuovaCartella *parametri = nullptr);
    ~Flex() override;

    // KorAction
    bool CreaTabelle(const ParametriNuovaCartella &parametri) override;
    bool RicalcolaRiga(const PosizioneCella &posizione) override;
    void CampoModificato(const PosizioneCella &posizione, QString &testo) override;
    void AggiungiInfoFile(ListaInfo &info) override;
    void RecuperaInfo(InfoMessages &info, const PosizioneCella &posizione) override;
    bool EseguiMacro(StruEseguiMacro &macro) override;
    bool EseguiMacroEnabled(StruEseguiMacro &macro) override;
    void CompletaFormatoTesto(const PosizioneCella &posizione, FormatoTesto &formato) override;
    void AggiornaRigaModificata(const FormatoTesto &richiesta,
                                const QString &testo,
                                int posizioneCursore,
                                int modo,
                                SmartListModel *modello) override;
    bool ConsentiAggiungi(KDTabDati *tabella, TipoRiga &riga) override;
    void CreaPreferiti(IPreferiti &preferiti, const QString &idComando) override;
    void Ricalcola() override;
    void LeggiImpostazioni() override {}
    void ScriviImpostazioni() override {}
    bool CollegaTabelle() override;
    bool AggiornaDopoLettura() override;

    // Empties the rule set and builds it again for the tables present.
    virtual void AggiornaRegole();
    virtual void SuggerimentiPrefisso(const PosizioneCella &posizione, KorPairModel *modello);
    virtual void SuggerimentiInizioLettera(const PosizioneCella &posizione, KorPairModel *modello);
    virtual void InfoContatto(InfoMessages &info, const PosizioneCella &posizione);
    virtual void InfoPrestito(InfoMessages &info, const PosizioneCella &posizione);
    virtual void InfoArticolo(InfoMessages &info, const PosizioneCella &posizione);

    const RegoleTabelle &GetRegole() const { return m_regole; }
    RegoleTabelle &Regole() { return m_regole; }

    // Indexes of the main-list rows whose "ArchivedDate" is not empty, or
    // whose due date and return date are both not empty.
    static QList<int> RigheDaArchiviare(const KDTabDati *tabella);

    // Moves the rows to archive of each table into its archive list, as one
    // undo step; a table whose rows cannot be deleted keeps them.
    virtual bool ArchiviaTabelle(const QList<KDTabDati *> &tabelle);
    // Sorts the table by family name, first name, middle name, organisation
    // and locality of the second address.
    virtual bool OrdinaContatti(KDTabDati *tabella);

    // Table builders.
    // A new table of the document with one empty row, not yet added to it.
    std::unique_ptr<KDTabDati> CreaTabella(int idTabella, const TextDef &nome) const;
    TipoColonna CreaColonnaCatalogo(int idColonna,
                                    const KorCartella *cartella,
                                    int flagsExtra,
                                    int larghezza,
                                    const QString &argomento) const;
    // Appends each catalogue column the set lacks.
    void AggiungiColonneCatalogo(const QList<int> &ids, Vista &colonne) const;
    static QList<int> ColonneGruppo(int gruppo);
    // True when a view was added or replaced.
    bool AggiungiVista(KDTabDati *tabella, int tipo, const QList<int> &ids, int valore) const;
    std::unique_ptr<KDTabDati> CreaTabellaGruppi() const;
    std::unique_ptr<KDTabDati> CreaTabellaDiario(int idTabella, const TextDef &nome) const;
    // The base column of the engine made for this document.
    TipoColonna ColonnaBase(int idColonna, int flagsExtra = 0, int larghezza = 0) const;
    // Key RowId, the set as view 1.
    static void ImpostaColonne(KDTabDati &tabella, Vista colonne);

protected:
    // Parts of AggiornaRegole.
    void RegoleContatti(int idTabella);
    void RegoleScadenze(int idTabella);
    void RegoleArticoli(int idTabella);
    void RegoleOpere(int idTabella);
    void RegoleGeneriche();

    RegoleTabelle m_regole;
};

class FBiblio : public Flex
{
    Q_OBJECT

public:
    static constexpr int ID_TAB_PRESTITI = 105;
    static constexpr int ID_TAB_NON_RESTITUITI = 1000;

    FBiblio(KorCartella *cartella, const ParametriNuovaCartella *parametri = nullptr);
    ~FBiblio() override;

    // Joins the application factory for the library file type.
    static bool Registra();

    bool CreaTabelle(const ParametriNuovaCartella &parametri) override;
    bool CollegaTabelle() override;
    void AggiornaApplicazione(bool strutturaModificata) override;
    bool RicalcolaRiga(const PosizioneCella &posizione) override;
    bool EseguiMacro(StruEseguiMacro &macro) override;
    void RecuperaInfo(InfoMessages &info, const PosizioneCella &posizione) override;
    void InfoPrestito(InfoMessages &info, const PosizioneCella &posizione) override;
    void Ricalcola() override;
    bool CompletaStruttura(KorCartella *) override { return true; }

    // The temporary table 1000 of the loans overdue (due before today),
    // sorted by due date; one empty row when there is none. False without a
    // loans table.
    virtual bool CreaTabellaNonRestituiti();
    // Copies of the open loans (a due date and no return date) of the loans
    // table, filtered by item and borrower id when given (case-insensitive);
    // each copy's origin is its position in the table.
    virtual RigaList PrestitiAperti(const QString &idOggetto, const QString &idContatto);

    // ISBN-10 or ISBN-13 with a right check digit ("X" counts 10 as the last
    // of ten); hyphens must be removed first.
    static bool IsbnValido(const QString &isbn);

    GoogleBooks *GetGoogleBooks() const { return m_libri; }

public slots:
    // The reply of a book lookup: fills the row of its own request.
    void EseguiMacro_GetDataFromISBNCode_Callback(const QString &replayJson);

private:
    std::unique_ptr<KDTabDati> CreaTabellaContatti() const;
    std::unique_ptr<KDTabDati> CreaTabellaArticoli() const;
    std::unique_ptr<KDTabDati> CreaTabellaPrestiti() const;
    void AggiornaPrestito(const PosizioneCella &posizione);
    bool CercaIsbn(StruEseguiMacro &macro);
    void InfoContattoPrestiti(InfoMessages &info, const PosizioneCella &posizione);
    void InfoArticoloPrestiti(InfoMessages &info, const PosizioneCella &posizione);

    GoogleBooks *m_libri = nullptr;
    KDTabDati *m_prestiti = nullptr;
    KDTabDati *m_contatti = nullptr;
    KDTabDati *m_articoli = nullptr;
};

class FContacts : public Flex
{
    Q_OBJECT

public:
    explicit FContacts(KorCartella *cartella, const ParametriNuovaCartella *parametri = nullptr);
    ~FContacts() override;

    // Joins the application factory for the address-book file type.
    static bool Registra();

    // Groups (107), contacts (100) and diary (108).
    bool CreaTabelle(const ParametriNuovaCartella &parametri) override;
    // False without the contacts table.
    bool CollegaTabelle() override;
    // Files last saved by version 7.9.0 or older get the new column numbers.
    bool AggiornaDopoLettura() override;
    // Flex's recalculation, then a "Possible duplicate" for rows of equal
    // first, middle and family names.
    void Ricalcola() override;
    bool CompletaStruttura(KorCartella *) override { return true; }
    // Old column numbers (from 1000) renumbered; nothing when the contacts
    // table has Code1.
    void ConvertiColonneVecchie();
    // The value list of GroupsId from the group ids.
    void AggiornaRegolaGruppi();
    std::unique_ptr<KDTabDati> CreaTabellaContatti() const;
    // GoogleSend and GoogleDownload; false without a synchronisation manager.
    virtual bool GoogleInvia(QWidget *genitore);
    // The default address label: eight template lines of address-table
    // placeholders, no numbered fields, line feeds not preserved.
    void InitStampaEtichette(StruStampaEtichette &parametri) const;
    virtual bool GoogleScarica(QWidget *genitore);

    // The synchronisation manager, made on first use over the contacts and
    // groups tables with the stored account; none without a groups table.
    bool GoogleInit(QWidget *genitore);
    void GoogleDownload(QWidget *genitore);
    // Shows the changes for confirmation first.
    void GoogleSend(QWidget *genitore);
    GContacts_TabManager *GetGoogleManager() const { return m_google.get(); }
    // Destroys the synchronisation manager, in the thread it was made in.
    void GoogleRilascia();

public slots:
    // After every completed synchronisation: stores the account used.
    void GoogleFinished();

private:
    std::unique_ptr<GContacts_TabManager> m_google;
    KDTabDati *m_contatti = nullptr;
};
