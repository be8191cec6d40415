#pragma once

#include "base/services/koraction.h"

#include <QString>
#include <QStringList>

#include <optional>

class CArrotonda;
class KDTabDati;
class KorCartella;
class ListaContCampo;
class ParametriNuovaCartella;
class RigaList;
class TipoCambiConta;
class TipoRiga;
class Vista;
struct ImpostazioniCambi;
struct ParametriColonne;

// The application of an exchange-rate history document (file type 100.200):
// one table of current and dated rates. Its static functions are the
// program's one place where rates are looked up and amounts converted; they
// read the rows of any exchange-rate table and never change it.
//
// A rate row with currency C, reference B, rate R and multiplier m (empty or
// zero counts as 1): m > 0, m units of B are worth R units of C; m < 0, |m|
// units of C are worth R units of B.
class StoricoCambi : public KorAction
{
    Q_OBJECT

public:
    static constexpr int ID_TAB_CAMBI = 105;

    // Columns of a rate row.
    enum Campo : int {
        CD_CAMBI_ID_SIGLA_DIVISA = 1010, // Currency
        CD_CAMBI_DES = 1011,
        CD_CAMBI_ARROT = 1012,
        CD_CAMBI_MOLT = 1013,
        CD_CAMBI_CAMBIO = 1014,
        CD_CAMBI_APER = 1015,
        CD_CAMBI_MIN = 1016,
        CD_CAMBI_MAX = 1017,
        CD_CAMBI_DIVISARIF = 1018,
        CD_CAMBI_DATA = 1019,
        CD_CAMBI_FISSO = 1020,
        CD_CAMBI_NAZIONE = 1021,
        CD_CAMBI_DECIMALI = 1022,
        // Fields of a cross-rate row that no column shows.
        CD_CAMBI_TRAMITE = 1030,
        CD_CAMBI_CAMBIO1 = 1031,
        CD_CAMBI_CAMBIO2 = 1032,
        CD_CAMBI_APER1 = 1033,
        CD_CAMBI_APER2 = 1034,
    };

    // Views of the history table.
    static constexpr int VISTA_BASE = 1;
    static constexpr int VISTA_COMPLETA = 12;

    StoricoCambi(KorCartella *cartella, const ParametriNuovaCartella &parametri);
    ~StoricoCambi() override;

    // Joins the application factory for the history file type; false when
    // that type already has an application.
    static bool Registra();

    // Names the view "Base", then the system columns and the exchange-rate
    // columns: with dated rates the Date column shows and the opening rate
    // is left out. The accounting documents' rate table has the same columns.
    static void
    CreaColonneCambi(Vista &vista, bool cambiConData, const ParametriColonne &parametri);

    bool CreaTabelle(const ParametriNuovaCartella &parametri) override;
    // Currency and Rate lose the blanks at both ends.
    void CampoModificato(const PosizioneCella &posizione, QString &testo) override;
    void RecuperaInfo(InfoMessages &info, const PosizioneCella &posizione) override;
    bool CollegaTabelle() override;

    KDTabDati *GetTabellaCambi() const { return tabCambiStorico; }

    // Commands of the document window.
    // Copies the undated rows as a series dated data (yyyymmdd), after an
    // empty and a bold header row; one undo step, nothing when no row qualifies.
    void CreaNuovaSerie(const QString &data);
    void OrdinaPerData();
    void OrdinaPerDivisa();
    // The series (distinct dates) as choices: field 1 the date, 3 its text,
    // 4 the sort key; the most recent rates first, then newest to oldest.
    static bool ListaSerieCambi(const RigaList &righe, ListaContCampo &serie);

    // Row orientation. Inverting swaps currency and reference and changes the
    // multiplier's sign (empty or zero becomes "-1").
    static void Cambio_InvertiRiga(TipoRiga &riga);
    static bool Cambio_OrientaRiga(const QString &divisa, TipoRiga &riga);
    static bool Cambio_NormalizzaRiga(int modoArrotonda, const QString &divisa, TipoRiga &riga);

    // Lookups at an exact date.
    static bool Cambio_TrovaRigaDiretta(const RigaList &righe,
                                        const QString &data,
                                        const QString &riferimento,
                                        const QString &divisa,
                                        TipoRiga &rigaCambio);
    static bool Cambio_TrovaRigaInversa(const RigaList &righe,
                                        const QString &data,
                                        const QString &riferimento,
                                        const QString &divisa,
                                        TipoRiga &rigaCambio);
    static bool Cambio_TrovaRigaDivise(const RigaList &righe,
                                       const QString &data,
                                       const QString &riferimento,
                                       const QString &divisa,
                                       TipoRiga &rigaCambio);
    static bool Cambio_TrovaTramite(const RigaList &righe,
                                    const QString &data,
                                    const QString &riferimento,
                                    const QString &divisa,
                                    TipoRiga &tratta1,
                                    TipoRiga &tratta2);
    static bool Cambio_TrovaRigaIncrociata(const RigaList &righe,
                                           const QString &data,
                                           const QString &riferimento,
                                           const QString &divisa,
                                           TipoRiga &rigaCambio,
                                           const CArrotonda &arrotonda);
    // Lookups of the rate valid at a date: the greatest date not after it,
    // the undated row when no dated row qualifies.
    static bool Cambio_Storico_TrovaRigaDiretta(const RigaList &righe,
                                                const QString &data,
                                                const QString &riferimento,
                                                const QString &divisa,
                                                TipoRiga &rigaCambio);
    static bool Cambio_Storico_TrovaRigaInversa(const RigaList &righe,
                                                const QString &data,
                                                const QString &riferimento,
                                                const QString &divisa,
                                                TipoRiga &rigaCambio);
    static bool Cambio_Storico_TrovaRigaDivise(const RigaList &righe,
                                               const QString &data,
                                               const QString &riferimento,
                                               const QString &divisa,
                                               TipoRiga &rigaCambio);
    static bool Cambio_Storico_TrovaTramite(const RigaList &righe,
                                            const QString &data,
                                            const QString &riferimento,
                                            const QString &divisa,
                                            TipoRiga &tratta1,
                                            TipoRiga &tratta2);
    static bool Cambio_Storico_TrovaRigaIncrociata(const RigaList &righe,
                                                   const QString &data,
                                                   const QString &riferimento,
                                                   const QString &divisa,
                                                   TipoRiga &rigaCambio,
                                                   const CArrotonda &arrotonda);
    // The rate of divisa through the intermediate currency of the two legs;
    // false when a leg has a zero rate.
    static bool Cambio_CalcolaCambioIncrociato(TipoRiga &rigaCambio,
                                               const TipoRiga &tratta1,
                                               const TipoRiga &tratta2,
                                               const QString &riferimento,
                                               const QString &divisa,
                                               int modoArrotonda);

    // The rate row of a transaction currency against the basic currency:
    // current, or valid at dataMov. Without a table, the document's second
    // currency.
    static bool Cambio_TrovaRiga(const ImpostazioniCambi &impostazioni,
                                 const KDTabDati *tabCambi,
                                 QString divisaMov,
                                 TipoRiga &laRigaCambio);
    static bool Cambio_Storico_TrovaRiga(const ImpostazioniCambi &impostazioni,
                                         const KDTabDati *tabCambi,
                                         const QString &dataMov,
                                         QString divisaMov,
                                         TipoRiga &laRigaCambioStorico);

    // As Cambio_Storico_TrovaRiga, without copying the row the table holds
    // as it is wanted: that row itself, else the one built in appoggio; null
    // when there is none.
    static const TipoRiga *Cambio_Storico_TrovaRigaInPosto(const ImpostazioniCambi &impostazioni,
                                                           const KDTabDati *tabCambi,
                                                           const QString &dataMov,
                                                           const QString &divisaMov,
                                                           std::optional<TipoRiga> &appoggio);

    // Conversions; amounts are number texts, a zero result an empty text.
    // Currency to reference: false for a zero rate.
    static bool Cambio_ConvertiInDivisaBase(const CArrotonda &arrotonda,
                                            const TipoRiga &riga,
                                            const QString &importo,
                                            QString &risultato);
    // The same with the row's Rate and Multiplier texts.
    static bool Cambio_ConvertiInDivisaBase(const CArrotonda &arrotonda,
                                            const QString &cambio,
                                            const QString &moltiplicatore,
                                            const QString &importo,
                                            QString &risultato);
    // Reference to currency: a zero rate gives an empty amount.
    static bool Cambio_ConvertiDaDivisaBase(const CArrotonda &arrotonda,
                                            const TipoRiga &riga,
                                            const QString &importo,
                                            QString &risultato);
    static bool Cambio_ConvertiDaDivisaBase(const CArrotonda &arrotonda,
                                            const QString &cambio,
                                            const QString &moltiplicatore,
                                            const QString &importo,
                                            QString &risultato);
    // The rate linking the two amounts, with 12 decimals; false for a zero amount.
    static bool Cambio_CalcolaCambio(const CArrotonda &arrotonda,
                                     const QString &moltiplicatore,
                                     QString &cambio,
                                     const QString &importoDivisa,
                                     const QString &importoBase);
    // Conversion with a cross-rate row through the euro; rewrites the row's rate.
    static bool Cambio_TriangolazioneEuro(
        int decimali, int modo, TipoRiga &riga, const QString &importo, QString &risultato);

    static bool Cambio_VerificaRiga(const KDTabDati *tabella,
                                    int indiceRiga,
                                    const TipoRiga &riga,
                                    TipoCambiConta &risultato);
    static void Cambio_SegnalaErrori(KDTabDati *tabella, const TipoCambiConta &risultato);
    static bool
    Cambio_TrovaDecimali(const RigaList &righe, const QString &divisa, QString &decimali);
    // The rows of the program's currency list, the document "exchange.ac2"
    // in the examples folder.
    static bool Cambio_LeggiFileDivise(RigaList &righe, bool mostraMessaggio);
    static QString Cambio_NomeFileDivise();
    static bool Cambio_ListaDivise(const RigaList &righe, ListaContCampo &scelte);
    // Distinct dates (ascending) of the dated rows of the currency.
    static QStringList Cambio_ListaDate(const RigaList &righe, const QString &divisa);

private:
    KDTabDati *CreaTabellaCambi();
    void OrdinaTabella(int campo1, int campo2, int campo3);

    KDTabDati *tabCambiStorico = nullptr; // owned by the document
};
