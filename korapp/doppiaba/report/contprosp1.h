#pragma once

#include "base/document/tipofileapp.h"
#include "base/services/koraction.h"

#include <QString>

class DatiRinomina;
class KDTabDati;
class KorCartella;
class KorPairModel;
class ParametriNuovaCartella;
class SmartListModel;

// The application of an accounting report file (file type 100.500): one
// table (100) laying out a report as groups, accounts placed in groups, the
// group each row belongs to (Gr), a description, three printing flags and a
// section code. Group ids stay consistent on rename, Gr and Section offer
// completion, and every recalculation checks that each Gr names a group and
// that the chain of groups has no loop.
class ContProsp1 : public KorAction
{
    Q_OBJECT

public:
    static constexpr int ID_TAB_PROSPETTO = 100;
    static constexpr TipoFileApp TIPOFILE{100, 500, TipoFileApp::VERSIONE_CORRENTE};
    static constexpr int VISTA_PROSPETTO = 1;
    static constexpr int VISTA_COMPLETA = 10;
    enum Campo : int {
        CD_SEZIONE = 4,
        CD_LIVELLO = 900,
        CD_GRUPPO = 1010,
        CD_CONTO = 1011,
        CD_DESCRIZIONE = 1012,
        CD_GR = 1014,
        CD_SOLOTOTALI = 1018,
        CD_TIENIRIGA = 1019,
        CD_CONMOVIMENTO = 1020,
    };
    // Passes of the group check; reaching it means a loop.
    static constexpr int LivelloMassimo = 100;

    ContProsp1(KorCartella *cartella, const ParametriNuovaCartella &parametri);
    ~ContProsp1() override;

    // Joins the application factory for 100.500; false when the type already
    // has an application.
    static bool Registra();

    bool CreaTabelle(const ParametriNuovaCartella &parametri) override;
    bool RicalcolaRiga(const PosizioneCella &posizione) override;
    bool ControllaModificaRiga(const PosizioneCella &posizione) override;
    // Group and Gr lose the blanks at both ends.
    void CampoModificato(const PosizioneCella &posizione, QString &testo) override;
    void CreaColonne() override;
    void CompletaFormatoTesto(const PosizioneCella &posizione, FormatoTesto &formato) override;
    void AggiornaRigaModificata(const FormatoTesto &richiesta,
                                const QString &testo,
                                int posizioneCursore,
                                int modo,
                                SmartListModel *modello) override;
    void Ricalcola() override;
    // A Group cell holding an id can be renamed.
    bool ConsentiRinominaValore(const PosizioneCella &posizione) override;
    bool RinominaValore(const PosizioneCella &posizione, const QString &nuovo) override;
    bool CollegaTabelle() override;
    QString GetTestoApplicazione() override { return QString(); }

    // The section codes beginning with the filter (all for an empty one),
    // with their descriptions.
    virtual void
    CompletaSezioni(const QString &filtro, const QString &valore, int riga, KorPairModel *modello);

    KDTabDati *CreaTabellaProspetto();
    // Checks a copy of the rows: one message per Gr that names no group, one
    // message when the chain of groups loops.
    void ControllaGruppi(KDTabDati *tabella, int colonnaGruppo, int colonnaGr);
    // Replaces the group id in the Gr column and in its own cell as one
    // undoable "Rename"; false for an empty value, a declined question or an error.
    bool RinominaGruppo(DatiRinomina &dati);
    void AggiornaDopoModifica(bool modificato, const PosizioneCella &posizione);

    KDTabDati *GetTabellaProspetto() const { return tabProspetto; }

private:
    KDTabDati *TabellaPosizione(const PosizioneCella &posizione) const;
    void ControllaGruppiProspetto();

    KDTabDati *tabProspetto = nullptr; // owned by the document
};
