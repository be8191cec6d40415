#pragma once

#include "base/services/posizionecella.h"
#include "base/table/indicevalori.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVector>

#include <map>
#include <tuple>

class InfoMessages;
class KDTabDati;
class KorCartella;
class KorPairModel;
class RigaList;
class TipoRiga;
struct FormatoTesto;
struct StruEseguiMacro;

// How a row of a table is found by a key column and described.
struct CollegamentoRiga
{
    int tabella = 0;       // 0: none
    int colonnaChiave = 0; // the column whose value names the row
    // Empty: those of the row link registered for (tabella, colonnaChiave).
    QList<int> colonneDescrizione;
    QString separatore = QStringLiteral("; ");
};

// What a cell's values mean: suggestions, checks and normalisation.
struct RegolaCampo
{
    enum Tipo : int {
        NESSUNA = 0,
        REGOLA_VALORI_PROPRI = 1,
        REGOLA_VALORI_COLLEGATI = 2,
        REGOLA_PROGRESSIVO = 10,
        REGOLA_PROGRESSIVO_ARCHIVIO = 11,
        REGOLA_DATA = 12,
        REGOLA_DATA_COLLEGATA = 13,
        REGOLA_PAESI = 20,
    };

    int tabella = 0;
    int colonna = 0;
    int ultimoValore = 0; // not 0: the rule takes no part in the checks
    CollegamentoRiga collegamento;
    bool multiValore = false;
    bool saltaControlloDuplicati = true;
    bool saltaControlloLista = true;
    bool saltaControlloRichiesto = true;
    bool normalizza = false;
    int tipo = NESSUNA;
    QString listaValori; // ";"-separated, offered with REGOLA_VALORI_PROPRI
};

// A column filled with the description of the row its key column names.
struct RegolaDescrizione
{
    int tabella = 0;
    int colonnaChiave = 0;
    CollegamentoRiga collegamento;
    int colonnaDestinazione = 0;
    bool multiValore = false; // only the first ";"-part is described
};

// The F6 action of a cell.
struct RegolaMacro
{
    enum Tipo : int { MACRO_ISBN = 1, MACRO_NOMI = 2, MACRO_TELEFONO = 3 };

    int tabella = 0;
    int colonna = 0;
    int tipo = 0;
    int testo = -1; // FlexText id of the caption
};

// One failed check of a row.
struct ErroreRegola
{
    enum Tipo : int { ERR_DUPLICATO = 1, ERR_NON_IN_LISTA = 2, ERR_RICHIESTO = 3 };

    int tabella = 0;
    int idLista = 1;
    int riga = -1;
    int colonna = 0;
    int tipo = 0;
    QString valore;

    // The message of the kind with "%1" taken by the value, translated.
    QString Messaggio(const KorCartella *cartella) const;
    int IdMessaggio() const;
};

// The rules of a document's cells, by table and column. Lookups take the
// first entry in list order; a rule whose table or column is missing does
// nothing.
class RegoleTabelle
{
public:
    void Svuota();

    // Overwrites every rule already there for the same cell, then appends.
    void AggiungiRegolaCampo(const RegolaCampo &regola);
    void AggiungiRegolaDescrizione(const RegolaDescrizione &regola);
    void AggiungiRegolaMacro(const RegolaMacro &regola);
    void AggiungiCollegamento(const CollegamentoRiga &collegamento);

    const QVector<RegolaCampo> &GetRegoleCampo() const { return m_regoleCampo; }
    const QVector<RegolaDescrizione> &GetRegoleDescrizione() const { return m_regoleDescrizione; }
    const QVector<RegolaMacro> &GetRegoleMacro() const { return m_regoleMacro; }
    const QVector<CollegamentoRiga> &GetCollegamenti() const { return m_collegamenti; }

    // A rule with a non-zero kind for the cell's table and column.
    bool TrovaRegolaCampo(int tabella, int colonna, RegolaCampo &regola) const;
    // Any rule for the cell, whatever its kind.
    bool EsisteRegolaCampo(int tabella, int colonna) const;
    bool
    TrovaRegolaDescrizione(int tabella, int colonnaDestinazione, RegolaDescrizione &regola) const;
    bool TrovaCollegamento(int tabella, int colonnaChiave, CollegamentoRiga &collegamento) const;

    // True when the row has an error; the errors are appended.
    bool ControllaRiga(KorCartella *cartella,
                       const PosizioneCella &cella,
                       const TipoRiga &riga,
                       QList<ErroreRegola> &errori);
    // True when a description column of the row was written.
    bool CompilaDescrizioni(KorCartella *cartella, const PosizioneCella &cella, TipoRiga &riga);
    bool DescrizioneCollegata(KorCartella *cartella,
                              const CollegamentoRiga &collegamento,
                              const QString &chiave,
                              QString &testo) const;
    void NormalizzaValore(KorCartella *cartella, const PosizioneCella &cella, QString &testo) const;
    bool SuggerimentiCella(KorCartella *cartella,
                           const PosizioneCella &cella,
                           const QString &testo,
                           int posizioneCursore,
                           bool filtra,
                           KorPairModel *modello) const;
    void FormatoCella(const PosizioneCella &cella, FormatoTesto &formato) const;
    bool EseguiMacroCella(KorCartella *cartella, StruEseguiMacro &macro) const;
    bool TestoMacroCella(StruEseguiMacro &macro) const;
    void InfoRegole(KorCartella *cartella, InfoMessages &info, const PosizioneCella &cella);

    // While a batch is open, the duplicate counts come from value indexes
    // built once per table, list and column: the checked values must not
    // change meanwhile (a whole recalculation changes only descriptions and
    // markers).
    void IniziaLotto();
    void FineLotto();

    // The F6 actions on a row (the edited text replaces the cell's value).
    static bool ScambiaNomi(KorCartella *cartella, StruEseguiMacro &macro);
    static bool SpostaTelefono(KorCartella *cartella, StruEseguiMacro &macro);

private:
    void ControllaRegola(KorCartella *cartella,
                         const RegolaCampo &regola,
                         const PosizioneCella &cella,
                         const TipoRiga &riga,
                         QList<ErroreRegola> &errori);
    int ContaValore(KDTabDati *tabella, int idLista, int ncd, const QString &valore);
    QList<int> ColonneDescrizione(const CollegamentoRiga &collegamento) const;

    QVector<RegolaCampo> m_regoleCampo;
    QVector<RegolaDescrizione> m_regoleDescrizione;
    QVector<RegolaMacro> m_regoleMacro;
    QVector<CollegamentoRiga> m_collegamenti;

    bool m_lotto = false;
    std::map<std::tuple<const KDTabDati *, int, int>, IndiceValori> m_indiciLotto;
};
