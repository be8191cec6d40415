#pragma once

#include "base/table/posizionecella.h"

#include <QObject>
#include <QString>

class CalcolatoreHash;
class KDTabDati;
class KorCartella;
class ListaInfo;
class ParametriNuovaCartella;
class TextDef;
class TipoRiga;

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
    // Final acceptance of a checked value; false refuses it silently.
    virtual bool ConsentiRinominaCampo(const PosizioneCella &posizione, const QString &testo);
    bool AccettaValoreCampo(const PosizioneCella &posizione, const QString &testo)
    {
        return ConsentiRinominaCampo(posizione, testo);
    }
    // True when the application protects the cell; motivo receives the reason.
    virtual bool IsCellaProtetta(const PosizioneCella &posizione, TextDef &motivo);
    virtual bool AzzeraDatiCalcolati(bool primo, bool secondo, bool terzo);
    virtual void AggiungiInfoFile(ListaInfo &info);
    // The application's features added to new-document parameters.
    virtual void GetCaratteristiche(ParametriNuovaCartella &parametri);
    // Receives the calculator before the document's units are fed into it.
    virtual void AggiornaStato(CalcolatoreHash &calcolatore);
    // Export identifier of a row of the file-information table; true when
    // identificativo is the row's identifier.
    virtual bool GestisciTabellaSistema(KDTabDati *tabella,
                                        const TipoRiga &riga,
                                        const QString &prefisso,
                                        QString &identificativo);
    // Asked for each row imported from another document's table; the row may
    // be adjusted; false skips it.
    virtual bool ConsentiCancella(KDTabDati *tabella, TipoRiga &riga);
    bool ConsentiImportaRiga(KDTabDati *tabella, TipoRiga &riga)
    {
        return ConsentiCancella(tabella, riga);
    }
    // Adds the tables and columns the application needs and the document lacks.
    virtual bool CompletaStruttura(KorCartella *cartella);
    virtual void Ricalcola();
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

    // The application of a new or opened document, chosen by the file-type
    // code of the parameters (the table of FabbricaApplicazioni); also gives
    // the document its file-type code. Null for a code without an
    // application, and for the system-information code unless consentiSistema.
    // The caller hands the result to KorCartella::SetApplicazione.
    static KorAction *CreaApplicazione(KorCartella *cartella,
                                       const ParametriNuovaCartella &parametri,
                                       bool consentiSistema = false);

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

private:
    KorCartella *const m_cartella;
};
