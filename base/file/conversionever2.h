#pragma once

#include "base/document/tipofileapp.h"
#include "system/contcampo.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVector>

class KDTabDati;
class KorCartella;
class RigaList;

// Copies the tables of a temporary document read from a 2.02 file into the
// new document, application by application, through the old column numbers
// of each table, then runs the application's own completion steps.
class ConversioneVer2
{
public:
    enum class Applicazione {
        Nessuna,
        LibroCassa,
        EntrateUscite,
        LibroCassaDichIva, // a cash book whose property 2000 is "DICHIVA"
        ProspettoContabile,
        PartitaDoppia,
    };
    // When an entry of a column map applies.
    enum class Condizione { Sempre, ConValuta, SenzaValuta, ConIva, ConIvaListaBase };
    struct Voce
    {
        int da;
        int a;
        Condizione condizione;
    };
    struct Regola
    {
        Applicazione applicazione;
        int tabellaVecchia;
        int tabellaNuova;
        bool soloValuta; // only for multi-currency documents
        QVector<Voce> mappa;
    };

    static constexpr int ProprietaDichIva = 2000;
    // The table of the accounting report (an application not in the factory yet).
    static constexpr int TabellaProspetto = 100;

    // The old property map marks a VAT declaration with "DICHIVA".
    static bool IsDichiarazioneIva(const ContCampo &proprieta);
    static Applicazione GetApplicazione(const TipoFileApp &tipo, const ContCampo &proprieta);
    static const QVector<Regola> &GetRegole();
    // Old data-field number -> new one, for one row list of one rule.
    static QHash<int, int>
    MappaColonne(const Regola &regola, bool valuta, bool iva, bool listaBase);
    // Appends each row of da to a: attributes kept, fields 4096 to 8192 and
    // the mapped fields (under their new numbers) taken, the rest dropped, a
    // new row id; protection 2 becomes 0.
    static void CopiaRighe(const RigaList &da, RigaList &a, const QHash<int, int> &mappa);
    // The old table's user columns (data fields above 4095) missing in the
    // new one are added to it.
    static void AggiungiColonneUtente(const KDTabDati &vecchia, KDTabDati &nuova);

    // Copies and completes; the new document's tables exist already.
    static void
    Converti(const KorCartella &vecchia, const ContCampo &proprieta, KorCartella &nuova);

    // Completion steps, exposed for the tests.
    static void CompletaEntrateUscite(RigaList &movimenti);
    static void CompletaDichIva(RigaList &codiciIva);
    // VAT codes rebuilt from the copied 1111 and 1112 of the transactions;
    // new codes appended to the VAT code list.
    static void
    RicostruisciCodiciIva(RigaList &movimenti, RigaList *codiciIva, const ContCampo &proprieta);
    static QString CodiceIva(const QString &codice, const QString &valore);

    // Keys of the old property map of a multi-currency double entry: the
    // base currency, the exchange-gain and the exchange-loss accounts.
    static constexpr int ProprietaDivisaBase = 20;
    static constexpr int ProprietaContoUtiliCambio = 21;
    static constexpr int ProprietaContoPerditeCambio = 22;
    // The cost-centre columns (1020 to 1022) that some row of the main list or
    // of row list 2 of the table holds a value in, in field order.
    static QList<int> CentriCostoUsati(KDTabDati &movimenti);
};
