/*
 * Turns the chosen split (one period, consecutive periods or segments) into calls to
 * CreaSerieDaColonne, one per period or segment, plus a closing total where asked for. The overall
 * period is first completed from the document and stored back in the parameters, and the series
 * are then derived from it. Meanwhile periodoDocumento points to a local value shared through the
 * object. Segment titles come last, since they are written onto series that already exist.
 */
#include "base/document/korcartella.h"
#include "korapp/contbase/report/calcolaserieperiodi.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/crealistaserie_parametri.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/selection/listaconti.h"

#include <QScopeGuard>

bool CalcolaSeriePeriodi::HaAnnoCorrente() const
{
    return journal && journal->GetInfoFile(QStringLiteral("C")) != nullptr;
}

// Returns true with a count of 0 for a split type not handled here, and false when the journal,
// duration, segment level or period cannot be used. The count in richieste leaves out the total;
// richieste itself may be null.
bool CalcolaSeriePeriodi::CreaSerieSuddivisione(CreaListaSerie_Parametri &impostazioni,
                                                const QList<ColonnaReport> &colonne,
                                                const ParserRighe *condizione,
                                                bool controllaDurata,
                                                int *richieste)
{
    if (richieste)
        *richieste = 0;
    const int tipo = impostazioni.tipoSuddivisione;
    if (tipo != CreaListaSerie_Parametri::SuddivisioneUnPeriodo
        && tipo != CreaListaSerie_Parametri::SuddivisionePeriodi
        && tipo != CreaListaSerie_Parametri::SuddivisioneSegmenti)
        return true;
    if (contabilita == nullptr || contabilita->GetCartella() == nullptr || !HaAnnoCorrente())
        return false;
    // A missing duration always stops a split by periods, but stops the other two types only if
    // controllaDurata is set.
    const bool senzaDurata = impostazioni.contiPeriodiNrMesi == 0 || impostazioni.maxNrPeriodi <= 0;
    if (senzaDurata && (controllaDurata || tipo == CreaListaSerie_Parametri::SuddivisionePeriodi))
        return false;
    if (tipo == CreaListaSerie_Parametri::SuddivisioneSegmenti
        && impostazioni.nrLivelloSegmento <= 0)
        return false;

    // The whole span, completed from the document's default period.
    const bool anniInteri = tipo != CreaListaSerie_Parametri::SuddivisioneUnPeriodo
                            && impostazioni.periodiAnnoCompleto
                            && !impostazioni.periodo.periodoSpecificato;
    DatiSelezionaPeriodo complessivo = impostazioni.periodo;
    complessivo.csPeriodID = QStringLiteral("0");
    // The document does not change while the series are set up: its period
    // is read once for every period or segment below.
    const DatiSelezionaPeriodo documento = DatiSelezionaPeriodo::CreaDaDocumento(contabilita);
    periodoDocumento = &documento;
    // The pointer refers to a local, so the guard clears it on every way out; declared after
    // documento, it runs before that object is destroyed.
    const auto dimentica = qScopeGuard([this] { periodoDocumento = nullptr; });
    if (!complessivo.ImpostaDaPeriodo(documento, anniInteri))
        return false;

    if (tipo == CreaListaSerie_Parametri::SuddivisioneUnPeriodo) {
        impostazioni.periodoComplessivo = complessivo;
        QList<ColonnaReport> copia = colonne;
        CreaSerieDaColonne(complessivo, copia, condizione, true, true, 0, QStringList());
        if (richieste)
            *richieste = 1;
        return true;
    }

    int livello = 0;
    QStringList segmenti;
    ListaConti righeSegmenti;
    if (tipo == CreaListaSerie_Parametri::SuddivisionePeriodi) {
        complessivo = complessivo.ArrotondaAPeriodi(impostazioni.contiPeriodiNrMesi,
                                                    impostazioni.maxNrPeriodi);
        // A filter ":X" restricts every period to segment X of level 1.
        const QString &filtro = impostazioni.csSegmentoPeriodi;
        // "::X" gives level 2 and segment "X", while ":" alone gives level 1 and an empty segment
        // name. Without a leading colon the level stays 0 and no segment is passed on.
        while (livello < filtro.size() && filtro.at(livello) == QLatin1Char(':'))
            ++livello;
        if (livello > 0)
            segmenti.append(filtro.mid(livello));
    } else {
        livello = impostazioni.nrLivelloSegmento;
        segmenti = ListaSegmentiLivello(impostazioni, righeSegmenti);
    }
    impostazioni.periodoComplessivo = complessivo;

    QList<ColonnaReport> testi = colonne;
    AggiungiColonneTesto(testi);
    int numero = 0;
    bool conTotale = false;
    if (tipo == CreaListaSerie_Parametri::SuddivisionePeriodi) {
        // Ends at the period that reaches the overall end date, or at maxNrPeriodi: with 3 months
        // over a 12-month span and a limit of 10, the fourth period breaks the loop and numero is
        // 4.
        for (int n = 1; n <= impostazioni.maxNrPeriodi; ++n) {
            DatiSelezionaPeriodo periodo;
            periodo.ImpostaPeriodoNumero(complessivo, impostazioni.contiPeriodiNrMesi, n);
            QList<ColonnaReport> copia = colonne;
            CreaSerieDaColonne(periodo, copia, condizione, false, false, livello, segmenti);
            ++numero;
            if (periodo.GetDataFine() >= complessivo.GetDataFine())
                break;
        }
        // With a single period the total would only repeat it.
        conTotale = impostazioni.colonnaTotalePeriodi && numero > 1;
    } else {
        for (const QString &segmento : qAsConst(segmenti)) {
            QList<ColonnaReport> copia = colonne;
            CreaSerieDaColonne(
                complessivo, copia, condizione, false, false, livello, QStringList{segmento});
            ++numero;
        }
        conTotale = impostazioni.colonnaTotaleSegmenti && numero > 1;
    }
    if (conTotale) {
        QList<ColonnaReport> copia = colonne;
        CreaSerieDaColonne(complessivo, copia, condizione, true, false, livello, segmenti);
    }
    if (tipo == CreaListaSerie_Parametri::SuddivisioneSegmenti
        && impostazioni.intestazioneSegmenti == 1)
        TitoliSegmenti(livello, righeSegmenti.lista);
    if (richieste)
        *richieste = numero;
    return true;
}

void CalcolaSeriePeriodi::TitoliSegmenti(int livello, const ListaContCampo &righeSegmenti)
{
    const QString prefisso(livello, QLatin1Char(':'));
    for (SerieCalcolo &s : serie) {
        if (s.segmentiSelezionati.size() != 1)
            continue;
        // For level 2 and segment "X", column 1 is searched for "::X" and column 2 gives the
        // title; with no match the series keeps the title it had.
        const int indice = righeSegmenti.TrovaIndice(1, prefisso + s.segmentiSelezionati.first());
        if (indice >= 0)
            s.titolo = righeSegmenti.At(indice).GetValore(2);
    }
}
