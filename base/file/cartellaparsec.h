#pragma once

#include "base/file/intestazioneparsec.h"
#include "base/document/parametricartella.h"

#include <QList>
#include <QVector>
#include <QString>

class DefStruTabStampa;
class KDTabDati;
class KorCartella;
class ListaViste;
class RigaList;
class TipoColonna;
class TipoDefCampo;
class TipoFileParsec;
class TipoRiga;
class Vista;

// Writes a whole document as the record tree of format 5.00 and reads it back.
// The handler's device is opened (and, for writing, committed) by the caller.
//
// A record tree is a flat stream: a section is its start record at level L and
// the records after it down to the first one below L + 1. The reader is a pull
// parser over that stream; every section reader leaves the first record after
// its section current for its caller.
class CartellaParsec
{
public:
    // Record types of the tree; each number is local to the section it stands in.
    enum TipoRecord : int {
        RecordCartella = 1102, // also a row list
        RecordDatiBase = 1103, // also a row
        RecordListaViste = 1106,
        RecordVista = 1104,
        RecordColonna = 1105,
        RecordAttributi = 1110, // table attributes, also a column's field type
        RecordTabella = 1111,   // also a view's print settings
        RecordApplicazione = 1115,
        RecordFine = 9999,
    };

    // Removed from the document's property map before every write.
    static constexpr int ProprietaNonSalvata = 2000;
    static constexpr int ProprietaVersioneVecchia = 1000;
    static constexpr int ProprietaVersioneVecchia2 = 1001;

    // The base data come from (and are read into) parametri; without one the
    // document's own base data are used (an own default set without a document).
    // The header's file type is taken from the base data.
    CartellaParsec(TipoFileParsec &file,
                   KorCartella *documento,
                   ParametriCartella *parametri = nullptr);

    CartellaParsec(const CartellaParsec &) = delete;
    CartellaParsec &operator=(const CartellaParsec &) = delete;

    // Header and tree; false at the first failing write (the handler has the error).
    Q_REQUIRED_RESULT bool Scrivi();
    // Header, tree and completion. On failure GetTestoErrore() holds the message,
    // the tables this read added are removed again and the document must be discarded.
    Q_REQUIRED_RESULT bool Leggi();
    // Links the tables and reads the base data from the settings rows.
    Q_REQUIRED_RESULT bool CompletaDocumento();

    const IntestazioneParsec &GetIntestazione() const { return m_intestazione; }
    ParametriCartella &GetParametri() { return *m_parametri; }
    // AppMsg id of the failure, -1 after success.
    int GetIdMessaggio() const { return m_idMessaggio; }
    QString GetTestoErrore() const { return m_testoErrore; }

    // Version texts written by this program (creation, last save).
    static QString VersioneCorrente();

    // Documents of the older formats 4.00 and 3.00 (cartellaparsec_vecchi.cpp),
    // read and converted to the current structure; Leggi calls them by the
    // header's format version.
    ~CartellaParsec();
    Q_REQUIRED_RESULT bool LeggiVersione400();
    Q_REQUIRED_RESULT bool LeggiVersione300();
    // Old data-field numbers of columns and row values to the current ones.
    static void RinumeraColonne(KorCartella &documento);
    // Column headers, descriptions and view names of vecchio onto nuovo.
    static void CopiaTestiColonne(KorCartella &vecchio, KorCartella &nuovo);
    // Offered to an older file's password check before the user is asked.
    void SetPassword(const QString &password) { m_password = password; }
    // The document made in place of the given one by a conversion (the given
    // one is then left as read, for the caller to delete); ownership passes.
    KorCartella *PrendiDocumentoNuovo();
    // The read stopped at a refused password or a cancelled dialog: nothing
    // to report as a damaged file.
    bool IsAnnullato() const { return m_annullato; }
    // The document's password has already been checked by the read.
    bool IsPasswordVerificata() const { return m_passwordVerificata; }

private:
    enum class Esito { Ignorato, Usato, Sezione, Fine, Errore };

    // Writing.
    bool ScriviSezione(int tipo);
    void ChiudiSezione();
    bool ScriviDatiBase();
    bool ScriviRigaList(const RigaList &lista, int idLista);
    bool ScriviRiga(const TipoRiga &riga);
    bool ScriviTabella(const KDTabDati &tabella);
    bool ScriviListaViste(const ListaViste &viste);
    bool ScriviVista(const Vista &vista);
    bool ScriviStampa(const DefStruTabStampa &stampa);
    bool ScriviColonna(const TipoColonna &colonna);

    // Reading.
    bool Avanza();
    template<class Gestore>
    bool LeggiSezione(int tipo, Gestore gestisci);
    bool LeggiDocumento();
    bool LeggiDatiBase();
    bool LeggiRigaList(RigaList &lista);
    bool LeggiRiga(TipoRiga &riga);
    // A row of a list read in batches: its records go to m_decodifica.
    bool LeggiRigaInLotto();
    bool LeggiTabella();
    bool LeggiListaViste(ListaViste &viste);
    bool LeggiVista(Vista &vista);
    bool LeggiStampa(DefStruTabStampa &stampa);
    bool LeggiColonna(TipoColonna &colonna);
    bool LeggiDefCampo(TipoDefCampo &defCampo);
    bool Fallisci(int idMessaggio);

    TipoFileParsec &m_file;
    KorCartella *m_documento;
    ParametriCartella m_parametriPropri;
    ParametriCartella *m_parametri;
    IntestazioneParsec m_intestazione;
    int m_idMessaggio = -1;
    QString m_testoErrore;
    int m_righeLette = 0;
    // While a large row list is read: its rows, made by other threads as
    // the reading goes on.
    class DecodificaRighe;
    DecodificaRighe *m_decodifica = nullptr;
    QList<KDTabDati *> m_tabelleLette; // appended by the read under way

    // Older formats.
    bool LeggiVersioneVecchia(const IntestazioneParsec &intestazione);
    bool LeggiDocumentoVecchio();
    bool LeggiAlberoVecchio();
    bool LeggiDatiBaseVecchi();
    bool LeggiTabellaVecchia();
    bool LeggiRigaListVecchia(RigaList &lista);
    bool LeggiRigaVecchia(TipoRiga &riga);
    bool LeggiListaVisteVecchia(ListaViste &viste);
    bool LeggiVistaVecchia(Vista &vista);
    bool LeggiColonnaVecchia(TipoColonna &colonna);
    bool Converti400();
    bool Converti300();
    void ScartaTabelleLette();
    int NumeroVistaVecchio(int numero) const;

    int m_versioneVecchia = 0;
    QVector<ContCampo> m_mappeVecchie; // base-data records of types 10 to 19
    ContCampo m_finestra; // main window placement (3.00), keys 40 to 44
    QString m_password;
    bool m_annullato = false;
    bool m_passwordVerificata = false;
    bool m_campoNonValido = false;
    KorCartella *m_documentoNuovo = nullptr;
    QList<KDTabDati *> m_tabellePrima; // the document's tables before an older read
};
