/*
 * Row and column helpers for accounting tables: walking from a row up through its parent groups,
 * building group paths, computing differences and percentages, and finding, filtering or listing
 * field values. The functions keep no state between calls; they work on the rows or table passed
 * in and report through the return value or a reference argument. Those that take a table pointer
 * accept null and then return an empty or negative result or do nothing. Range and minimum or
 * maximum tests compare text, not numbers.
 */
#include "korapp/contbase/funzionirighe.h"

#include "base/table/basecolumns.h"
#include "base/table/columndef.h"
#include "base/table/kdtabdati.h"
#include "base/table/listacontcampo.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/contcampo.h"
#include "system/cstringnumero.h"

#include <QStringList>

namespace {

constexpr int kNcdUtenteMin = 4096;
constexpr int kNcdUtenteMax = 8191;
constexpr int kNcdPrimoDato = 999;

const QString &MinimoIniziale()
{
    static const QString minimo = QStringLiteral("999999999");
    return minimo;
}

// Builds the path from the top group down and stores it in percorsi, which also serves as a cache.
// With "10" under "1" and "1" without parent, the recursion stores "1/" first and then "1/10/" for
// "10".
QString PercorsoGruppo(const QString &gruppo,
                       const QString &visitati,
                       const RigaList &righe,
                       int ncdPadre,
                       const QHash<QString, int> &indice,
                       QMap<QString, QString> &percorsi)
{
    if (gruppo.isEmpty())
        return QString();
    const auto noto = percorsi.constFind(gruppo);
    if (noto != percorsi.constEnd())
        return *noto;
    const QString proprio = gruppo + QLatin1Char('/');
    const auto trovata = indice.constFind(gruppo);
    if (trovata == indice.constEnd() || !righe.IsIndiceValido(*trovata)) {
        percorsi.insert(gruppo, proprio);
        return proprio;
    }
    const QString padre = righe.At(*trovata).CampoDatiGetString(ncdPadre);
    if (padre.isEmpty()) {
        percorsi.insert(gruppo, proprio);
        return proprio;
    }
    // A parent that no row defines ends the path at this group.
    if (!indice.contains(padre)) {
        percorsi.insert(gruppo, proprio);
        return proprio;
    }
    // The circle is cut one turn after it closes; that partial path is not kept.
    if (visitati.contains(QLatin1Char('/') + padre + QLatin1Char('/')))
        return proprio;
    // The parent goes in front of visitati without a leading slash, so the test above sees only
    // older entries. If A and B are each other's parent, starting at A gives "A/B/" for B and
    // "A/B/A/" for A, and the recursion ends.
    const QString percorso =
        PercorsoGruppo(
            padre, padre + QLatin1Char('/') + visitati, righe, ncdPadre, indice, percorsi)
        + proprio;
    percorsi.insert(gruppo, percorso);
    return percorso;
}

QString FormatoDataIntervallo(const QString &data)
{
    return data.isEmpty() ? QStringLiteral("...") : CStringNumero::ConvSNumToDate(data);
}

} // namespace

// Returns the first row, the starting one included, whose key equals valore while climbing through
// the parents, or -1. With 1000 under 10 and 10 under 1, looking for "1" from the row of 1000
// takes two steps.
int TrovaRigaNellaCatena(
    const RigaList &righe, int riga, const QString &valore, int ncdChiave, int ncdPadre)
{
    QStringList seguiti;
    while (righe.IsIndiceValido(riga)) {
        const TipoRiga &corrente = righe.At(riga);
        if (corrente.CampoDatiEqual(ncdChiave, valore))
            return riga;
        const QString padre = corrente.CampoDatiGetString(ncdPadre);
        if (padre.isEmpty() || seguiti.contains(padre))
            return -1;
        // The search moves riga to the parent's row, which is what advances the loop; seguiti ends
        // it when a parent comes up again.
        if (!righe.TrovaRiga(ncdChiave, padre, riga))
            return -1;
        seguiti.append(padre);
    }
    return -1;
}

int TrovaRigaNellaCatenaTabella(
    KDTabDati *tabella, int riga, const QString &valore, int ncdChiave, int ncdPadre)
{
    if (tabella == nullptr)
        return -1;
    QStringList seguiti;
    while (riga >= 0 && riga < tabella->GetNumeroRighe()) {
        QString testo;
        tabella->CampoDatiGet(riga, ncdChiave, testo);
        if (testo == valore)
            return riga;
        QString padre;
        tabella->CampoDatiGet(riga, ncdPadre, padre);
        if (padre.isEmpty() || seguiti.contains(padre))
            return -1;
        if (!tabella->TrovaRiga(ncdChiave, padre, riga))
            return -1;
        seguiti.append(padre);
    }
    return -1;
}

// Paths already in percorsi are kept, so the map must be emptied by the caller when the rows have
// changed. An index passed in must have been made from the same rows and the same key field.
void CalcolaPercorsiGruppi(const RigaList &righe,
                           int ncdChiave,
                           int ncdPadre,
                           QMap<QString, QString> &percorsi,
                           const QHash<QString, int> *indice)
{
    QHash<QString, int> indiceProprio;
    if (indice == nullptr) {
        righe.IndicizzaCampo(indiceProprio, ncdChiave);
        indice = &indiceProprio;
    }
    for (int i = 0; i < righe.Count(); ++i) {
        const QString gruppo = righe.At(i).CampoDatiGetString(ncdChiave);
        if (!gruppo.isEmpty() && !percorsi.contains(gruppo))
            PercorsoGruppo(gruppo, QString(), righe, ncdPadre, *indice, percorsi);
    }
}

void CalcolaDifferenzaColonne(
    KDTabDati *tabella, int ncdA, int ncdB, int ncdC, const CArrotonda &arrotonda)
{
    if (tabella == nullptr || ncdA == 0 || ncdB == 0 || ncdC == 0)
        return;
    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    // If no row has a value in ncdB, the result column is left empty throughout instead of
    // repeating ncdA.
    bool conB = false;
    for (int i = 0; i < righe.Count() && !conB; ++i)
        conB = !righe.At(i).CampoDatiGetRef(ncdB).isEmpty();
    // Written straight into the rows: the table is marked as a cell write
    // marks it, once a value changed.
    bool modificata = false;
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        // The old text is copied before the field is emptied, so that a recalculation with the
        // same result does not mark the table as modified.
        const QString prima = riga.CampoDatiGetString(ncdC);
        riga.CampoDatiRemove(ncdC);
        if (conB) {
            riga.CampoDatiSetDecimal(ncdC, riga.CampoDatiGetDecimal(ncdA), arrotonda, 0);
            riga.CampoDatiSetDecimal(ncdC, riga.CampoDatiGetDecimal(ncdB), arrotonda, 2);
        }
        modificata = modificata || riga.CampoDatiGetRef(ncdC) != prima;
    }
    if (modificata)
        tabella->SetModificatoCampo(ncdC);
}

// A part of 50 in a total of 200 gives 25. With limite 1000, 30 in 2 makes 1500 and returns
// asterisks; a limit of 0 or less turns this off. An empty operand or a zero total gives an empty
// text, which avoids the division.
QString CalcolaPercentuale(const QString &parte, const QString &totale, int decimali, int limite)
{
    if (parte.isEmpty() || totale.isEmpty())
        return QString();
    const CDecimal divisore(totale);
    if (divisore.IsZero())
        return QString();
    CDecimal percento(parte);
    percento /= divisore;
    percento *= CDecimal(100);
    if (limite > 0 && percento.GetAsLong() >= limite)
        return QStringLiteral("****");
    return percento.GetAsQString(CArrotonda(decimali, CArrotonda::ARROT_HALF_UP), true);
}

QList<int> GetColonneUtenteImporto(const KDTabDati *tabella)
{
    QList<int> colonne;
    if (tabella == nullptr)
        return colonne;
    const Vista vista = tabella->GetListaViste().GetVista();
    for (const TipoColonna &colonna : vista.GetColonne()) {
        const int ncd = colonna.GetNrCampoDati();
        if (ncd >= kNcdUtenteMin && ncd <= kNcdUtenteMax
            && colonna.GetTipoCampo() == TipoDefCampo::IMPORTO)
            colonne.append(ncd);
    }
    return colonne;
}

// Unlike GetColonneUtenteImporto, this does not need the column to be in the view; existence is
// checked before the column is fetched.
bool IsColonnaUtenteImporto(const KDTabDati *tabella, int ncd)
{
    if (tabella == nullptr || ncd < kNcdUtenteMin || ncd > kNcdUtenteMax || !tabella->NcdExist(ncd))
        return false;
    return tabella->GetColonnaByNcd(ncd).GetTipoCampo() == TipoDefCampo::IMPORTO;
}

void AggiungiColonneSistema(Vista &vista, const LangModule *lingua)
{
    const ParametriColonne parametri(CArrotonda(), lingua);
    for (const int id : {1, 2, 4})
        vista.AggiungiColonna(BaseColumns::createBaseColumn(id, parametri));
}

// Equal dates are written once. An open end shows as dots, so a start without an end gives the
// date, a backslash and "...".
QString GetTestoIntervalloDate(const QString &primaData, const QString &ultimaData)
{
    QString testo = FormatoDataIntervallo(primaData);
    if (primaData != ultimaData)
        testo += QLatin1Char('\\') + FormatoDataIntervallo(ultimaData);
    return testo;
}

bool FiltraRigheIntervallo(RigaList &righe, const QString &minimo, const QString &massimo, int ncd)
{
    if (minimo.isEmpty() && massimo.isEmpty())
        return true;
    // Going backwards, a removal shifts only rows already examined. Values need equal width, as in
    // yyyymmdd, because "9" sorts after "10"; an empty value goes as soon as minimo is set.
    for (int i = righe.Count() - 1; i >= 0; --i) {
        const QString &valore = righe.At(i).CampoDatiGetRef(ncd);
        if (valore < minimo || (!massimo.isEmpty() && valore > massimo))
            righe.RemoveAt(i);
    }
    return true;
}

QString MaxTestoCampo(const RigaList &righe, int ncd)
{
    QString massimo;
    for (int i = 0; i < righe.Count(); ++i) {
        const QString &valore = righe.At(i).CampoDatiGetRef(ncd);
        if (valore > massimo)
            massimo = valore;
    }
    return massimo;
}

QString MaxTestoCampo(const KDTabDati *tabella, int ncd)
{
    return tabella == nullptr ? QString() : MaxTestoCampo(tabella->GetRighe(), ncd);
}

// With conVuoti, an empty field in a row that has data counts as the lowest value and makes the
// result empty. Only a value sorting before the starting text can win, as a date like "20240131"
// does.
QString MinTestoCampo(const RigaList &righe, int ncd, bool conVuoti)
{
    QString minimo = MinimoIniziale();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        const QString &valore = riga.CampoDatiGetRef(ncd);
        if (valore.isEmpty() && (!conVuoti || IsRigaSenzaDati(riga)))
            continue;
        if (valore < minimo)
            minimo = valore;
    }
    return minimo == MinimoIniziale() ? QString() : minimo;
}

QString MinTestoCampo(const KDTabDati *tabella, int ncd, bool conVuoti)
{
    return tabella == nullptr ? QString() : MinTestoCampo(tabella->GetRighe(), ncd, conVuoti);
}

void CreaListaColonne(const KDTabDati *tabella, ListaContCampo &lista, bool conVoceVuota)
{
    lista = ListaContCampo();
    if (tabella == nullptr)
        return;
    ListaContCampo colonne;
    const Vista vista = tabella->GetListaViste().GetVista();
    for (const TipoColonna &colonna : vista.GetColonne()) {
        ContCampo voce;
        voce.SetValore(1, QString::number(colonna.GetNrCampoDati()));
        voce.SetValore(3, colonna.GetNomeCampo());
        voce.SetValore(4, colonna.GetNomeCampo());
        colonne.Aggiungi(voce);
    }
    colonne.SortCampo(true);
    // Added after sorting so that the blank entry stays first.
    if (conVoceVuota)
        lista.Aggiungi(ContCampo());
    for (int i = 0; i < colonne.Count(); ++i)
        lista.Aggiungi(colonne.At(i));
}

void SommaImporto(CDecimal &totale, const QString &importo, bool somma)
{
    if (importo.isEmpty())
        return;
    if (somma)
        totale += CDecimal(importo);
    else
        totale -= CDecimal(importo);
}

void SommaImportoInverso(CDecimal &totale, const QString &importo, bool sottrai)
{
    // The flag is turned round: sottrai true subtracts, false adds.
    SommaImporto(totale, importo, !sottrai);
}

// A row whose last field number is 998 still counts as having no data; 999 is the first that makes
// a difference.
bool IsRigaSenzaDati(const TipoRiga &riga)
{
    return riga.IsVuota() || riga.GetCampiDati().GetUltimaColonna() < kNcdPrimoDato;
}
