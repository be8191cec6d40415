#pragma once

#include "base/services/posizionecella.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class CalcolatoreHash;
class CmdExecute_param;
class ConvertToBase;
class InfoMessages;
class IPreferiti;
class KDTabDati;
class KorCartella;
class KorPairModel;
class ListaContCampo;
class ListaInfo;
class ParametriDlgCC;
class ParametriNuovaCartella;
class SmartListModel;
class TextDef;
class TipoFile;
class TipoRiga;
struct FormatoTesto;
struct StruEseguiMacro;

// Base of every application object. Each open document owns one instance of a
// subclass, chosen by its file type; the document, its tables and its windows
// reach the application only through these virtual operations. The defaults
// either do nothing or answer "allowed" / "not handled".
class KorAction : public QObject
{
    Q_OBJECT

public:
    // The file type inside the parameters is for the subclasses; the base
    // keeps only the document. Created without a QObject parent: the document
    // owns and deletes it.
    KorAction(KorCartella *cartella, const ParametriNuovaCartella *parametri);
    ~KorAction() override;

    KorCartella *GetCartella() const { return m_cartella; }

    // The application's hooks, in a fixed order: new ones go after CreaColonne.

    // Entries the application adds to the window's list of optional
    // features (command, text, order), run through EseguiModificaStruttura.
    virtual void GetListaAvvisi(ListaContCampo &avvisi);
    // A named change of the document's structure; false when not handled.
    virtual bool EseguiModificaStruttura(const QString &comando);
    // Exports the whole document in the format named by cmd_p2 ("html",
    // "xml", "excel", "pdf", "jcsv"). The file is replaced only when the
    // export succeeds; it is opened afterwards only when the command asks for
    // it and its extension is a safe one.
    virtual bool EsportaFile(const CmdExecute_param &parametri);
    // Calls NotificaModifica for each row, on a copy of the list.
    virtual void NotificaModificaLista(int idTabella, const QList<int> &righe);
    // One row was added or changed outside normal editing.
    virtual void NotificaModifica(int idTabella, int riga);
    // Application settings taken from another document, last step of copying
    // the document settings.
    virtual void CopiaImpostazioniDa(KorCartella *altra, int opzione);
    virtual bool CreaTabelle(const ParametriNuovaCartella &parametri);
    // True after a structure change of the document.
    virtual void AggiornaApplicazione(bool strutturaModificata);
    // After a value was stored or a row replaced; false makes the store fail.
    virtual bool RicalcolaRiga(const PosizioneCella &posizione);
    // Before a value is stored or a row changed; false refuses the change.
    virtual bool ControllaModificaRiga(const PosizioneCella &posizione);
    // Build the whole-row position of the main list and call the hooks above.
    virtual bool RicalcolaRigaTabella(int idTabella, int riga, int operazione);
    virtual bool ControllaModificaRigaTabella(int idTabella, int riga, int operazione);
    // First look at an entered text, which the application may rewrite.
    virtual void CampoModificato(const PosizioneCella &posizione, QString &testo);
    // Final acceptance of an entered or renamed value; false refuses it silently.
    virtual bool ConsentiRinominaCampo(const PosizioneCella &posizione, const QString &testo);
    bool AccettaValoreCampo(const PosizioneCella &posizione, const QString &testo)
    {
        return ConsentiRinominaCampo(posizione, testo);
    }
    // A numbered command of the command dispatcher.
    virtual void EseguiComandoNumero(int numero);
    // True when the application protects the cell; motivo receives the reason.
    virtual bool IsCellaProtetta(const PosizioneCella &posizione, TextDef &motivo);
    // A new registered document with this one's settings and tables, made
    // through the new-document dialog for the file type of parametri; null
    // when none results.
    virtual KorCartella *CreaNuovaCartellaSimile(const ParametriNuovaCartella &parametri);
    virtual bool AzzeraDatiCalcolati(bool primo, bool secondo, bool terzo);
    virtual void AggiungiInfoFile(ListaInfo &info);
    // Fills the information pane for the current cell.
    virtual void RecuperaInfo(InfoMessages &info, const PosizioneCella &posizione);
    // Cell commands of the table view.
    virtual bool EseguiMacro(StruEseguiMacro &macro);
    virtual bool EseguiMacroEnabled(StruEseguiMacro &macro);
    // The application's features added to new-document parameters.
    virtual void GetCaratteristiche(ParametriNuovaCartella &parametri);
    // Kind of one of the application's tables, for the table view's checks.
    virtual int GetTipoTabella(int idTabella, int campo);
    // The completion flags and the part separator of a cell; the default
    // offers no completion and sets a missing separator to ':'.
    virtual void CompletaFormatoTesto(const PosizioneCella &posizione, FormatoTesto &formato);
    // Completion suggestions for the cell being edited.
    virtual void AggiornaRigaModificata(const FormatoTesto &richiesta,
                                        const QString &testo,
                                        int posizioneCursore,
                                        int modo,
                                        SmartListModel *modello);
    // The choices of a True/False cell: key-only "Yes" and "No".
    virtual void AggiornaIntestazioniModello(KorPairModel &modello);
    // Receives the calculator before the document's units are fed into it.
    virtual void AggiornaStato(CalcolatoreHash &calcolatore);
    // Export identifier of a row of the file-information table; true when
    // identificativo is the row's identifier.
    virtual bool GestisciTabellaSistema(KDTabDati *tabella,
                                        const TipoRiga &riga,
                                        const QString &prefisso,
                                        QString &identificativo);
    // Asked for each row added to a table from another one, such as the rows
    // imported from another document's table; the row may be adjusted; false
    // skips it.
    virtual bool ConsentiAggiungi(KDTabDati *tabella, TipoRiga &riga);
    bool ConsentiImportaRiga(KDTabDati *tabella, TipoRiga &riga)
    {
        return ConsentiAggiungi(tabella, riga);
    }
    virtual bool ConsentiOperazione(int operazione, int idTabella, int riga);
    // Asked before a row is deleted; false keeps it.
    virtual bool ConsentiCancella(KDTabDati *tabella, TipoRiga &riga);
    // Adds the tables and columns the application needs and the document lacks.
    virtual bool CompletaStruttura(KorCartella *cartella);
    // The composition store of a command id; an unknown id gives an empty
    // store bound to no document.
    virtual void CreaPreferiti(IPreferiti &preferiti, const QString &idComando);
    // A computed table built on request, owned by the application; null when
    // the application has none for the parameters.
    virtual KDTabDati *CreaDataUnitSpeciale(ParametriDlgCC *parametri);
    virtual bool IsSpeciale();
    // After a command of the command dispatcher.
    virtual void AggiornaDopoComando();
    virtual void Ricalcola();
    virtual bool VerificaCampo(KDTabDati *tabella, int riga, int campo, const QString &testo);
    // Whether a cell's value may be renamed throughout the document, and the
    // rename itself (true when the document changed).
    virtual bool ConsentiRinominaValore(const PosizioneCella &posizione);
    virtual bool RinominaValore(const PosizioneCella &posizione, const QString &nuovo);
    virtual void Chiudi();
    virtual void SetVersioneDati(int versione);
    // The application's settings sections of the document.
    virtual void LeggiImpostazioni();
    virtual void ScriviImpostazioni();
    // Lowest program version ("a.b.c") the application's data needs.
    virtual QString GetTestoApplicazione();
    virtual bool ConsentiLettura(bool interattivo);
    // Finds the application's tables after loading; false when one is missing.
    virtual bool CollegaTabelle();
    // Adjustments after loading; the result is that of the document's
    // structure update.
    virtual bool AggiornaDopoLettura();
    // Creates the columns of the application's tables from its catalogues.
    virtual void CreaColonne();
    // A row of the table about to be added, which the application may
    // complete before it is stored.
    virtual void NotificaModifica(int idTabella, TipoRiga &riga);

    // Composition stores, built in place on the document.
    // A whole-document export in the format (1 HTML, 2 XML, 3 Excel, 5 PDF, 9 JCsv).
    void InitPreferitiEsporta(IPreferiti &preferiti, int formato);
    // Row extraction and row sorting; an id "EstraiRighe" + one character +
    // a table id names the table in the description.
    void InitPreferitiEstraiRighe(IPreferiti &preferiti, const QString &idComando);
    void InitPreferitiOrdinaRighe(IPreferiti &preferiti, const QString &idComando);
    // Label printing from the address table and the label formats.
    void InitPreferitiStampaEtichette(IPreferiti &preferiti);
    void InitPreferitiFormatiEtichette(IPreferiti &preferiti);

    // The application of a new or opened document, chosen by the file-type
    // code of the parameters (the table of FabbricaApplicazioni); also gives
    // the document its file-type code. Null for a code without an
    // application, and for the system-information code unless consentiSistema.
    // The caller hands the result to KorCartella::SetApplicazione.
    static KorAction *CreaApplicazione(KorCartella *cartella,
                                       const ParametriNuovaCartella &parametri,
                                       bool consentiSistema = false);

    // Adds the message, with the file name, of a write of an output file that
    // was refused or failed: "file in use" when another holder has the file,
    // else "saving to disk not possible".
    static void MessaggioScrittura(const TipoFile &file, const QString &nomeFile, KorCartella *cartella);

    // The file-information table and the two fields of its export identifier.
    static constexpr int ID_TABELLA_INFO = 1000;
    static constexpr int CAMPO_INFO_PRIMO = 1002;
    static constexpr int CAMPO_INFO_SECONDO = 1003;

    // The identifier GestisciTabellaSistema makes of the two fields of an
    // information row: the prefix, then separator and text of each non-empty
    // field; left unchanged when both are empty.
    static void ComponiIdentificativoInfo(const QString &prefisso,
                                          const QString &campo1002,
                                          const QString &campo1003,
                                          QString &identificativo);

protected:
    // The steps of EsportaFile with the given exporter: the stored or default
    // parameters, the command's ones, the save file and the opening.
    bool EsportaFileCon(const CmdExecute_param &comando, ConvertToBase &convertitore);

private:
    void InitPreferitiRighe(IPreferiti &preferiti,
                            const QString &idComando,
                            const QString &prefisso,
                            const QString &descrizione);

    KorCartella *const m_cartella;
};
