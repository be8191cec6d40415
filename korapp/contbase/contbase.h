#pragma once

#include "base/services/koraction.h"
#include "base/table/columndef.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/datibaseconta.h"
#include "system/contcampo.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <memory>

class KDTabDati;
class KorCartella;
class ListaContCampo;
class ParametriNuovaCartella;
class TipoFileApp;
class TipoRiga;
class Vista;

// The application object of every accounting document: its accounting
// settings, direct pointers to its accounting tables and the caches built from
// them. Never created alone: each subclass constructor runs this one, then
// sets the kind flags from the file type (ImpostaTipoContabilita).
class ContBase : public KorAction
{
    Q_OBJECT

public:
    // Table ids of accounting documents.
    static constexpr int ID_TAB_CONTI = 100;
    static constexpr int ID_TAB_CATEGORIE = 101;
    static constexpr int ID_TAB_MOVIMENTI = 103;
    static constexpr int ID_TAB_CAMBI = 105;
    static constexpr int ID_TAB_BUDGET = 106;
    static constexpr int ID_TAB_ITEMS = 107;
    static constexpr int ID_TAB_CODICIIVA = 110;
    static constexpr int ID_TAB_RIASSUNTOIVA = 111;
    static constexpr int ID_TAB_SCHEDACONTO = 120;
    static constexpr int ID_TAB_TOTALI = 150;

    // Kinds held in tipoContabilita.
    static constexpr int TIPO_DOPPIA = 1;
    static constexpr int TIPO_CASSA = 2;

    // Section and subsection of the report print settings.
    static QString SezioneReport() { return QStringLiteral("CONTBASE"); }
    static QString SottosezioneReport() { return QStringLiteral("REPORT1"); }

    ContBase(KorCartella *cartella, const ParametriNuovaCartella &parametri);
    // Gives back the previous-year documents it opened.
    ~ContBase() override;

    bool IsContDoppia() const { return datiBaseConta.tipoContabilita == TIPO_DOPPIA; }
    bool IsContCassa() const { return datiBaseConta.tipoContabilita == TIPO_CASSA; }
    bool IsEntrateUscite() const { return datiBaseConta.conEntrateUscite; }
    bool IsLibroCassa() const { return IsContCassa() && !datiBaseConta.conEntrateUscite; }

    // Entries of the structure commands that apply to the document: field 1
    // the command, 3 its text, 4 its code.
    void GetListaAvvisi(ListaContCampo &avvisi) override;
    void GetCaratteristiche(ParametriNuovaCartella &parametri) override;
    // Merge rules for rows coming from the same table of another document:
    // locked transactions arrive unlocked, accounts and groups already present
    // and VAT codes with the same values are skipped.
    bool ConsentiAggiungi(KDTabDati *tabella, TipoRiga &riga) override;
    void Chiudi() override;
    // The rounding mode of the document, for both currency roundings too.
    void SetVersioneDati(int versione) override;
    void LeggiImpostazioni() override;
    void ScriviImpostazioni() override;
    QString GetTestoApplicazione() override;
    bool ConsentiLettura(bool interattivo) override;
    // Links the tables by id; false when one the kind needs is missing.
    bool CollegaTabelle() override;
    bool AggiornaDopoLettura() override;

    // Own operations. errori receives whether a row has an error.
    virtual bool VerificaMovimenti(bool &errori);
    virtual void RicalcolaMovimenti();
    // A payment completed from an open invoice; nothing in the base.
    virtual bool CompletaRigaDaTesto(const PosizioneCella &posizione,
                                     const QString &testo,
                                     const QString &testoPrecedente);

    // A copy of the row, or an empty row outside the list.
    static TipoRiga RigaAlIndice(const RigaList &righe, int indice);
    static QPair<QString, QString>
    CercaClienteFornitore(const QMap<QString, QPair<QString, QString>> &mappa,
                          const QString &chiave,
                          const QPair<QString, QString> &predefinito);

    // Tables and column sets shared by the accounting applications
    // (contbase_colonne.cpp). Texts come in the document's language; a column
    // builder appends its columns to the view in order, each a built-in column.
    static constexpr int ID_TAB_FATTURE = 162;
    enum TipoVistaIva : int {
        VISTAIVA_MINIMA = 1,
        VISTAIVA_PARZIALE = 2,
        VISTAIVA_COMPLETA = 3,
    };
    // The document's language and amount rounding (the program language and
    // the default rounding without a document).
    ParametriColonne GetParametriColonne() const;
    // Names the view "Base", then the system columns and the exchange-rate
    // columns: with dated rates the Date column shows and the opening rate
    // is left out. Static: the exchange-rate history builds the same table.
    static void
    CreaColonneCambi(Vista &vista, bool cambiConData, const ParametriColonne &parametri);
    // Date, the budget columns (budget only), documents, the item (with
    // quantity columns or for the budget), description (narrower with VAT), notes.
    void CreaColonneMovimentiBase(Vista &vista, bool budget) const;
    void CreaColonneBlocco(Vista &vista) const;
    void CreaColonneCentriCosto(Vista &vista) const;
    void CreaColonneScadenze(Vista &vista) const;
    // All hidden; the VAT amount type 1131 is protected unless the user may change it.
    void CreaColonneIvaMovimenti(Vista &vista) const;
    // On a view holding the transaction VAT columns: renames it and appends
    // the protected VAT report columns.
    void CreaColonneRiassuntoIva(Vista &vista) const;
    void CreaColonneCodiciIva(Vista &vista) const;
    void CreaColonneItems(Vista &vista) const;
    // The contact columns of the Accounts table, hidden, at their account ncd.
    void CreaColonneIndirizzi(Vista &vista) const;
    // The seventy columns of the journal, 2000 to 2106, 1200 and 1123.
    void CreaColonneJournal(Vista &vista) const;
    // New tables, not yet added to the document.
    std::unique_ptr<KDTabDati> CreaTabItems() const;
    std::unique_ptr<KDTabDati> CreaTabCodiciIva() const;
    // Views 1, 15, 12, 13, 14 and, with currencies, 16, each from the base view.
    std::unique_ptr<KDTabDati> CreaTabRiassuntoIva(const Vista &vistaBase) const;
    // Adds table 162 to the document, or empties and rebuilds the one there,
    // with views from the journal columns; null without a Transactions table.
    KDTabDati *CreaTabFatture();
    static void ImpostaVistaIndirizzi(Vista &vista);
    void ImpostaVistaIva(Vista &vista, TipoVistaIva tipo) const;

    DatiBaseConta datiBaseConta;
    // Transactions of the previous year's file, for the description completion.
    RigaList righeAnnoPrecedente;
    // Report print settings, one whole record each.
    ContCampo variabiliReport;
    ContCampo marginiReport;
    ContCampo testiReport;
    ContCampo stileReport;

protected:
    // Kind flags from the file type (group and number) for a subclass of
    // that kind.
    void ImpostaTipoContabilita(int tipo, const TipoFileApp &tipoFile);
    // The document is usable after its indirect exchange rates were checked;
    // the conversion of older files takes this place.
    bool ControllaCambiIndiretti();

    // The document's tables; not owned, null when absent.
    KDTabDati *tabBudget = nullptr;
    KDTabDati *tabConti = nullptr;
    KDTabDati *tabCategorie = nullptr;
    KDTabDati *tabMovimenti = nullptr;
    KDTabDati *tabCodiciIva = nullptr;
    KDTabDati *tabCambi = nullptr;
    KDTabDati *tabItems = nullptr;
    KDTabDati *tabSchedaConto = nullptr;
    KDTabDati *tabRiassuntoIva = nullptr;
    KDTabDati *tabTotali = nullptr;

    RigaList righeClientiFornitori;
    bool righeClientiFornitoriValide = false;
    QMap<QString, QPair<QString, QString>> mappaClientiFornitori;
    bool mappaClientiFornitoriValida = false;
    // Documents opened by this object, held by use count.
    QList<KorCartella *> cartelleAperte;

private:
    bool IsLinguaTedesca() const;
};
