/*
 * Collects proposals for a cell being filled in: values that other rows hold, the next numbers of
 * series, completed dates, and countries. SmartFillCella chooses between the value search and the
 * dates by field type; the numbering and country functions are called on their own. Numbering
 * splits each value into a text part and trailing digits, keeps the highest number per text part
 * and counts it up as text. The value search replaces what the result model holds, while the other
 * functions add to it. A search object remembers the keys it has let through, so a second search
 * on it offers only new ones.
 */
#include "base/model/smartfillbase.h"

#include "base/document/korcartella.h"
#include "base/table/korpairmodel.h"
#include "base/table/contatextbase.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "base/table/valoricampo.h"
#include "system/cdate.h"
#include "system/cstringnumero.h"
#include "system/cstringtesto.h"
#include "system/impostazioniinternazionali.h"

#include <QLocale>
#include <QMap>

#include <algorithm>
#include <climits>

namespace {

// The value as it stands in its row, with the number of its trailing digits: -1 for none, LONG_MAX
// when a long cannot hold it.
struct Serie
{
    QString valore;
    long numero = -1;
};

// Start of the trailing run of digits; the length when there is none.
int InizioCifre(const QString &valore)
{
    // Counts from the end: "FT-012" gives 3, "ABC" gives its length 3, so a result equal to the
    // size means no digits.
    int inizio = valore.size();
    while (inizio > 0 && valore.at(inizio - 1).isDigit())
        --inizio;
    return inizio;
}

// The trailing digits as ASCII digits without leading zeros ("0" stays).
QString CifreNormali(const QString &valore)
{
    QString cifre;
    for (int i = InizioCifre(valore); i < valore.size(); ++i) {
        // isDigit also accepts the digits of other scripts; digitValue brings them to 0 .. 9, so
        // that NumeroMaggiore can compare them as text. "A007" becomes "7".
        const int cifra = valore.at(i).digitValue();
        if (cifra == 0 && cifre.isEmpty())
            continue;
        cifre.append(QLatin1Char(char('0' + cifra)));
    }
    return cifre.isEmpty() ? QStringLiteral("0") : cifre;
}

// Numbers of series compare as numbers of any length; those beyond a long
// all carry LONG_MAX and are told apart by their digits.
bool NumeroMaggiore(const Serie &nuova, const Serie &vecchia)
{
    if (nuova.numero != LONG_MAX || vecchia.numero != LONG_MAX)
        return nuova.numero > vecchia.numero;
    const QString a = CifreNormali(nuova.valore);
    const QString b = CifreNormali(vecchia.valore);
    // Without leading zeros the longer number is the higher one, and at equal length the order of
    // the characters is the order of the numbers.
    return a.size() != b.size() ? a.size() > b.size() : a > b;
}

// Series of several row lists in one set: per text part the value with the
// highest number (the first met among equals), with the column's highest
// integer standing for the series without text part when it is higher.
QStringList ValoriMassimi(const QVector<const RigaList *> &liste, int ncd)
{
    // The map is case-sensitive and sorted, so "a1" and "A1" are two series and the result comes
    // in the order of the text parts. "FT-009", "FT-12" and "7" give "7", "FT-12". Values that do
    // not end in a digit open no series.
    QMap<QString, Serie> serie;
    bool conRighe = false;
    int massimo = INT_MIN;
    for (const RigaList *lista : liste) {
        for (int i = 0; i < lista->Count(); ++i) {
            const QString &valore = lista->At(i).CampoDatiGetRef(ncd);
            const auto parti = SmartFillBase::ScomponiValoreAlphaNum(valore);
            if (parti.second >= 0) {
                const Serie letta{valore, parti.second};
                auto it = serie.find(parti.first);
                if (it == serie.end())
                    serie.insert(parti.first, letta);
                else if (NumeroMaggiore(letta, *it))
                    *it = letta;
            }
        }
        if (!lista->IsEmpty()) {
            conRighe = true;
            massimo = std::max(massimo, ::MaxValoreCampo(*lista, ncd));
        }
    }
    // A column without any number must not open a series "0".
    if (conRighe && massimo > 0) {
        auto it = serie.find(QString());
        if (it == serie.end())
            serie.insert(QString(), Serie{QString::number(massimo), massimo});
        else if (massimo > it->numero)
            *it = Serie{QString::number(massimo), massimo};
    }
    QStringList valori;
    for (const Serie &s : serie)
        valori.append(s.valore);
    return valori;
}

// Keys that differ only in case count as equal here; the stable sort then keeps them in the order
// they were found.
bool PrimaPerChiave(const QString &a, const QString &b)
{
    return a.toLower() < b.toLower();
}

} // namespace

SmartFillBase::SmartFillBase(const RigaList *righe,
                             const QString &testo,
                             int ncdChiave,
                             int ncdDescrizione)
    : SmartFillBase(righe, testo, ncdChiave, QList<int>{ncdDescrizione})
{}

// The same columns serve for searching and for describing a proposal. The object refers to the
// rows without copying them, so they must stay in place while it is used.
SmartFillBase::SmartFillBase(const RigaList *righe,
                             const QString &testo,
                             int ncdChiave,
                             const QList<int> &ncdDescrizioni)
    : righe(righe)
    , csTesto(testo)
    , nrColonnaChiave(ncdChiave)
    , colonneCerca(ncdDescrizioni)
    , colonneDescrizione(ncdDescrizioni)
{}

// Accepts a candidate that starts with exactly nrLivelloPrefisso copies of the prefix's first
// character and has more text after them, and strips those copies. With '#' and level 2, "##AB"
// becomes "AB", while "#AB", "###AB" and "##" are refused unchanged. Without a prefix each
// candidate passes as it is.
bool SmartFillBase::Qualifica(QString &candidato) const
{
    if (csPrefisso.isEmpty())
        return true;
    const QChar classe = csPrefisso.at(0);
    int ripetizioni = 0;
    while (ripetizioni < candidato.size() && candidato.at(ripetizioni) == classe)
        ++ripetizioni;
    if (ripetizioni != nrLivelloPrefisso || ripetizioni >= candidato.size())
        return false;
    candidato.remove(0, ripetizioni);
    return true;
}

bool SmartFillBase::Trovata(int indiceRiga, const QString &cerca) const
{
    const TipoRiga &riga = righe->At(indiceRiga);
    for (int ncd : colonneCerca) {
        if (riga.CampoDatiGetRef(ncd).contains(cerca, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// The key's own column is left out, as it would only repeat the key. If the other columns are
// empty, the key stands in as the description; without any description columns the text is empty.
QString SmartFillBase::Descrizione(int indiceRiga, const QString &chiave) const
{
    const TipoRiga &riga = righe->At(indiceRiga);
    QStringList parti;
    for (int ncd : colonneDescrizione) {
        if (ncd == nrColonnaChiave)
            continue;
        const QString &testo = riga.CampoDatiGetRef(ncd);
        if (!testo.isEmpty())
            parti.append(testo);
    }
    if (parti.isEmpty() && !colonneDescrizione.isEmpty())
        return chiave;
    return parti.join(QStringLiteral("; "));
}

// Walks the rows once and sorts the keys into three lists: all of them, those that begin with the
// typed text, and those of rows that merely contain it. Which list is shown is decided at the end,
// since one key that begins with the text makes the third list irrelevant. Each key is offered
// once, from the first row met that lets it through.
void SmartFillBase::TrovaRighe(KorPairModel *risultato)
{
    if (!righe || !risultato)
        return;
    const int numeroRighe = righe->Count();
    // A limit below the row count makes listing every key pointless.
    const bool mostraTutte = bMostraTutte && !(nrLimite > 0 && numeroRighe > nrLimite);
    csTesto = csTesto.toUpper();
    QString cerca = csTesto;
    // A prefix character typed first is taken off for the search inside the columns only; csTesto
    // keeps it for the test of how a key begins.
    if (!cerca.isEmpty() && csPrefisso.contains(cerca.at(0)))
        cerca.remove(0, 1);
    cerca = cerca.trimmed();

    QVector<Proposta> tutte;
    QVector<Proposta> iniziano;
    QVector<Proposta> trovate;
    const auto piena = [this](const QVector<Proposta> &lista) {
        return nrLimite > 0 && lista.size() >= nrLimite;
    };
    // Keys no later row can change: let through in this search, or, when the
    // key is the row's text as it stands and only its own column is searched,
    // neither beginning with the text nor holding it. Long columns repeat a
    // few values, so most rows end at one lookup.
    const bool esitoDaTesto = !mostraTutte && nrToken < 0 && !bSplit && csPrefisso.isEmpty()
                              && std::all_of(colonneCerca.cbegin(),
                                             colonneCerca.cend(),
                                             [this](int ncd) { return ncd == nrColonnaChiave; });
    QSet<QString> decise;
    // Keys let through by earlier searches of this object.
    const bool conViste = !m_chiaviViste.IsVuoto();

    for (int k = 0; k < numeroRighe; ++k) {
        const int i = bIndietro ? numeroRighe - 1 - k : k;
        if (i == nrRigaEsclusa)
            continue;
        const TipoRiga &riga = righe->At(i);
        if (nrColonnaDisabilita > 0 && !riga.CampoDatiGetRef(nrColonnaDisabilita).isEmpty())
            continue;
        // The row's own text is read in place unless a token or a split is asked.
        const QString &campo = riga.CampoDatiGetRef(nrColonnaChiave);
        const QString token =
            nrToken >= 0 ? CStringTesto::GetToken(campo, nrToken, QLatin1Char(':')) : QString();
        const QString &valore = nrToken >= 0 ? token : campo;
        const QStringList divisi =
            bSplit ? valore.split(QLatin1Char(';'), Qt::SkipEmptyParts) : QStringList();
        const int numeroCandidati = bSplit ? divisi.size() : 1;
        for (int n = 0; n < numeroCandidati; ++n) {
            const QString &letto = bSplit ? divisi.at(n) : valore;
            if (letto.isEmpty() || csCaratteriEsclusi.contains(letto.at(0)))
                continue;
            QString qualificato;
            if (!csPrefisso.isEmpty()) {
                qualificato = letto;
                if (!Qualifica(qualificato))
                    continue;
            }
            const QString &candidato = csPrefisso.isEmpty() ? letto : qualificato;
            // composta has to outlive this statement: chiave is a reference to it or to the
            // candidate, which avoids copying the text of each row.
            const QString composta =
                csPrefissoRisultato.isEmpty() ? QString() : csPrefissoRisultato + candidato;
            const QString &chiave = csPrefissoRisultato.isEmpty() ? candidato : composta;
            // A key already let through is never offered again, whatever the
            // row holds: skip the search of its columns.
            if (decise.contains(chiave) || (conViste && m_chiaviViste.Conta(chiave, true) > 0))
                continue;
            const bool inizia =
                csTesto.isEmpty() || candidato.startsWith(csTesto, Qt::CaseInsensitive);
            // The columns are searched only while no key begins with the text, because trovate is
            // not used once iniziano has an entry.
            const bool trovata = !inizia && iniziano.isEmpty() && Trovata(i, cerca);
            if (!inizia && !trovata && !mostraTutte) {
                if (esitoDaTesto)
                    decise.insert(chiave);
                continue;
            }
            m_chiaviViste.Aggiungi(chiave, i);
            decise.insert(chiave);
            // The exclusion looks at the text as read, before a prefix is stripped or added. An
            // excluded key has been recorded as decided by now, so later rows with it are skipped
            // early.
            if (chiaviEscluse.contains(letto))
                continue;
            const Proposta proposta{chiave, Descrizione(i, chiave), nrFlag};
            if (mostraTutte && !piena(tutte))
                tutte.append(proposta);
            if (trovata && !piena(trovate))
                trovate.append(proposta);
            if (inizia && !piena(iniziano)) {
                iniziano.append(proposta);
                if (piena(iniziano))
                    break;
            }
        }
        // A full list of keys that begin with the text is the answer.
        if (!mostraTutte && piena(iniziano))
            break;
    }

    // Keys that begin with the text win, or the full list if all are to be shown. When none begins
    // with it, the rows that contain it remain; the full list is used again only if nothing was
    // typed and nothing found.
    const QVector<Proposta> *scelta = &trovate;
    if (!iniziano.isEmpty())
        scelta = mostraTutte ? &tutte : &iniziano;
    else if (mostraTutte && csTesto.isEmpty() && trovate.isEmpty())
        scelta = &tutte;

    QVector<Proposta> proposte = *scelta;
    // Sorting comes after the limit: the limit keeps the keys met first in row order, not the
    // first ones of the alphabet.
    if (bOrdina) {
        std::stable_sort(
            proposte.begin(), proposte.end(), [](const Proposta &a, const Proposta &b) {
                return PrimaPerChiave(a.chiave, b.chiave);
            });
    }
    risultato->korClear();
    for (const Proposta &p : proposte)
        risultato->korAddPair(p.chiave, p.valore, p.flags);
}

// Splits a value before its trailing digits: "FT-012" gives "FT-" and 12, "12" gives an empty text
// and 12. A value without trailing digits comes back whole with -1, which tells it apart from a
// real 0.
std::pair<QString, long> SmartFillBase::ScomponiValoreAlphaNum(const QString &valore)
{
    if (valore.isEmpty())
        return {QString(), -1};
    const int inizio = InizioCifre(valore);
    if (inizio == valore.size())
        return {valore, -1};
    // A run beyond the range of a long counts as LONG_MAX.
    long numero = 0;
    for (int i = inizio; i < valore.size(); ++i) {
        const int cifra = valore.at(i).digitValue();
        // The limit is tested before multiplying, so the sum cannot overflow. Once at LONG_MAX,
        // the number is above the limit for each further digit and stays there.
        numero = numero > (LONG_MAX - cifra) / 10 ? LONG_MAX : numero * 10 + cifra;
    }
    return {valore.left(inizio), numero};
}

QString SmartFillBase::GetNextValoreAlphaNum(const QString &valore)
{
    if (valore.isEmpty())
        return QString();
    const int inizio = InizioCifre(valore);
    if (inizio == valore.size())
        return valore + QLatin1Char('1');
    // The run counts up as text, so its width stays (leading zeros kept) and
    // no length of number overflows: "009" -> "010", "99" -> "100".
    QString numero;
    for (int i = inizio; i < valore.size(); ++i)
        numero.append(QLatin1Char(char('0' + valore.at(i).digitValue())));
    int i = numero.size() - 1;
    // Carries through the trailing nines: "199" turns into "100" with i on the 1, which then
    // becomes 2. If i runs below 0, there were only nines and the number grows by a leading 1.
    while (i >= 0 && numero.at(i) == QLatin1Char('9'))
        numero[i--] = QLatin1Char('0');
    if (i < 0)
        numero.prepend(QLatin1Char('1'));
    else
        numero[i] = QLatin1Char(char(numero.at(i).toLatin1() + 1));
    return valore.left(inizio) + numero;
}

// Gives the next number of the series the prefix belongs to. Digits at the end of the prefix are
// ignored, so "FT-5" asks for the series "FT-": with "FT-12" as its highest value the result is
// "FT-13". A series not yet in the column starts with "FT-1", or with "1" when there is no text
// part.
QString
SmartFillBase::GetNextValoreAlphaNum(const RigaList &righe, int ncd, const QString &prefisso)
{
    const QString parte = prefisso.isEmpty() ? QString() : ScomponiValoreAlphaNum(prefisso).first;
    for (const QString &valore : GetValoriMassimiPerPrefisso(righe, ncd)) {
        if (ScomponiValoreAlphaNum(valore).first == parte)
            return GetNextValoreAlphaNum(valore);
    }
    return parte.isEmpty() ? QStringLiteral("1") : GetNextValoreAlphaNum(parte);
}

QStringList SmartFillBase::GetValoriMassimiPerPrefisso(const RigaList &righe, int ncd)
{
    return ValoriMassimi({&righe}, ncd);
}

QStringList SmartFillBase::GetValoriMassimiPerPrefisso(const KDTabDati &tabella, int ncd)
{
    return ValoriMassimi({&tabella.GetRighe()}, ncd);
}

QString SmartFillBase::TestoNumeroProgressivo()
{
    return ContaTextBase(ContaTextBase::TXT_INS_NUMPROGRESSIVO).GetTextProgramma();
}

QString SmartFillBase::TestoRiprendiEsempi()
{
    return ContaTextBase(ContaTextBase::TXT_INS_RIPRENDIESEMPI).GetTextProgramma();
}

namespace {

// The main list and, when asked and present, the archive list (id 3) of the
// table. Edits in the document's list views go back to their sources first.
QVector<const RigaList *> ListeSerie(KDTabDati &tabella, bool conArchivio)
{
    // The pointers refer to the table's own lists, so the result is for immediate use, not for
    // keeping.
    QVector<const RigaList *> liste{&tabella.GetRighe()};
    if (!conArchivio)
        return liste;
    // The write-back may create the archive list, so it comes before the test.
    if (KorCartella *cartella = tabella.GetDocumento())
        cartella->GetTabelleModificate();
    if (tabella.ListaEsiste(RigaList::IdListaArchivio))
        liste.append(&tabella.GetRigaList(RigaList::IdListaArchivio));
    return liste;
}

bool DataValida(QString &data)
{
    // The text is tested again after TestaData has had it, so a date that comes back empty counts
    // as invalid.
    return !data.isEmpty() && CDate::TestaData(data) && !data.isEmpty();
}

// The proposal shaped like the typing: equal characters stay, a "0" the user
// did not type goes, and up to the first digit the user's separators replace
// the proposal's.
QString AllineaData(QString proposta, const QString &digitato)
{
    // For the proposal "05/03/2024" and the typing "5.3", the first 0 goes, the 5 matches, "/"
    // becomes ".", the next 0 goes and the 3 matches, which gives "5.3/2024". A removal does not
    // move i, as the next character slides into its place. Any other difference at a digit ends
    // the alignment.
    int i = 0;
    while (i < proposta.size() && i < digitato.size()) {
        const QChar p = proposta.at(i);
        const QChar d = digitato.at(i);
        if (p == d) {
            ++i;
        } else if (p == QLatin1Char('0')) {
            proposta.remove(i, 1);
        } else if (p.isDigit() || d.isDigit()) {
            break;
        } else {
            proposta[i] = d;
            ++i;
        }
    }
    return proposta;
}

void AggiungiChiave(KorPairModel *risultato, const QString &chiave)
{
    if (risultato->korFindRowFromKey(chiave) < 0)
        risultato->korAddKey(chiave);
}

} // namespace

// Offers the successor of each series in the column, for example "FT-13" after "FT-12". Typed text
// keeps only the successors that begin with it. An untouched column offers "1", but only while
// nothing is typed. Entries are added to what the result already holds.
void SmartFillBase::SuggerisciNumeriProgressivi(KorCartella *cartella,
                                                const PosizioneCella &posizione,
                                                bool conArchivio,
                                                const QString &testo,
                                                KorPairModel *risultato)
{
    KDTabDati *tabella = cartella ? cartella->GetDataUnit(posizione.idTabella) : nullptr;
    if (!tabella || !risultato)
        return;
    const QString digitato = testo.toUpper();
    const QStringList valori = ValoriMassimi(ListeSerie(*tabella, conArchivio), posizione.campo);
    const QString didascalia = TestoNumeroProgressivo();
    if (valori.isEmpty() && digitato.isEmpty()) {
        risultato->korAddPair(QStringLiteral("1"), didascalia);
        return;
    }
    for (const QString &valore : valori) {
        if (valore.isEmpty())
            continue;
        const QString prossimo = GetNextValoreAlphaNum(valore);
        if (!digitato.isEmpty() && !prossimo.startsWith(digitato, Qt::CaseInsensitive))
            continue;
        risultato->korAddPair(prossimo, didascalia);
    }
}

void SmartFillBase::SuggerisciNumeriDocumento(KorCartella *cartella,
                                              const PosizioneCella &posizione,
                                              const QList<int> &ncdDescrizioni,
                                              bool conArchivio,
                                              const QString &testo,
                                              KorPairModel *risultato)
{
    SuggerisciNumeriProgressivi(cartella, posizione, conArchivio, testo, risultato);
    KDTabDati *tabella = cartella ? cartella->GetDataUnit(posizione.idTabella) : nullptr;
    if (!tabella || !risultato)
        return;
    // The write-back may create the template list, so it comes before the test.
    cartella->GetTabelleModificate();
    if (!tabella->ListaEsiste(RigaList::IdListaTemplates))
        return;
    const RigaList &modelli = tabella->GetRigaList(RigaList::IdListaTemplates);

    // Kept across rows: a template row without texts of its own takes the description of the row
    // before it, and the general caption serves until a first text is met.
    QString descrizione = TestoRiprendiEsempi();
    QString numeroPrecedente;
    bool soloPrima = false;
    for (int i = 0; i < modelli.Count(); ++i) {
        const TipoRiga &riga = modelli.At(i);
        QStringList parti;
        for (int ncd : ncdDescrizioni) {
            const QString &t = riga.CampoDatiGetRef(ncd);
            if (!t.isEmpty())
                parti.append(t);
        }
        if (!parti.isEmpty())
            descrizione = parti.join(QStringLiteral(", "));
        QString numero = riga.CampoDatiGetString(posizione.campo).trimmed().toUpper();
        if (numero == QLatin1String("DOCNUM"))
            numero.clear();
        // Rows with the number of the row before belong to the same template.
        const bool continua = i > 0 && numero == numeroPrecedente;
        // Updated before the tests that skip a row, so that the next row is compared with its
        // direct neighbour even if that one was not offered.
        numeroPrecedente = numero;
        if (!continua)
            soloPrima = descrizione.startsWith(QLatin1Char('*'));
        else if (soloPrima)
            continue;
        if (numero.isEmpty() || !numero.startsWith(testo))
            continue;
        risultato->korAddPair(numero, descrizione, FlagModello);
    }
}

// Returns at least one code whenever there is a table, even for a count below 1. The first code
// continues the series found for the prefix, and the others count on from it: "FT-9" as the
// highest value and a count of 3 give "FT-10", "FT-11", "FT-12".
QStringList SmartFillBase::GetProssimiNumeri(KDTabDati *tabella,
                                             const QString &testoCorrente,
                                             const PosizioneCella &posizione,
                                             int numero,
                                             bool conArchivio)
{
    QStringList codici;
    if (!tabella)
        return codici;
    numero = std::max(numero, 1);
    const QString corrente = testoCorrente.toUpper().trimmed();
    QString prefisso;
    if (corrente.isEmpty()) {
        const RigaList &righe = tabella->GetRighe();
        // An empty cell takes its text part from the nearest filled cell above. The start is cut
        // to the existing rows: position 8 in a table of 5 rows begins at row 4.
        for (int r = std::min(posizione.riga, righe.Count()) - 1; r >= 0; --r) {
            const QString &valore = righe.At(r).CampoDatiGetRef(posizione.campo);
            if (!valore.isEmpty()) {
                prefisso = ScomponiValoreAlphaNum(valore).first;
                break;
            }
        }
    }
    QString codice;
    for (const QString &valore :
         ValoriMassimi(ListeSerie(*tabella, conArchivio), posizione.campo)) {
        if (ScomponiValoreAlphaNum(valore).first == prefisso) {
            codice = GetNextValoreAlphaNum(valore);
            break;
        }
    }
    // Reached when no value of the series ends in a digit. If the cell above holds "ABC", the
    // first code is "ABC-1".
    if (codice.isEmpty())
        codice = prefisso.isEmpty() ? QStringLiteral("1") : prefisso + QStringLiteral("-1");
    codici.append(codice);
    while (codici.size() < numero)
        codici.append(GetNextValoreAlphaNum(codici.last()));
    return codici;
}

bool SmartFillBase::InserisciNumeroProgressivo(KorCartella *cartella,
                                               const PosizioneCella &posizione,
                                               const QString &testoCorrente,
                                               bool conArchivio)
{
    KDTabDati *tabella = cartella ? cartella->GetDataUnit(posizione.idTabella) : nullptr;
    if (!tabella)
        return false;
    const QStringList codici = GetProssimiNumeri(tabella, testoCorrente, posizione, 1, conArchivio);
    TipoRiga riga;
    // The row is read after the codes are made, because collecting them may write pending edits
    // back into the table. Only this copy gets the number; ModificaRiga stores it.
    if (codici.isEmpty() || !tabella->GetRiga(posizione.riga, riga))
        return false;
    riga.CampoDatiSetString(posizione.campo, codici.first());
    return cartella->ModificaRiga(tabella, posizione.riga, riga);
}

void SmartFillBase::SuggerisciDate(KorCartella *cartella,
                                   const PosizioneCella &posizione,
                                   const QString &testo,
                                   KorPairModel *risultato)
{
    if (!risultato)
        return;
    QString riferimento;
    if (KDTabDati *tabella = cartella ? cartella->GetDataUnit(posizione.idTabella) : nullptr) {
        const RigaList &righe = tabella->GetRighe();
        const int ultima = std::min(posizione.riga, righe.Count()) - 1;
        // Looks at no more than RigheDataRiferimento rows above the cell, so a long column with a
        // gap falls back to today instead of being read to its top.
        for (int r = ultima; r >= 0 && r > ultima - RigheDataRiferimento; --r) {
            const QString &valore = righe.At(r).CampoDatiGetRef(posizione.campo);
            if (!valore.isEmpty()) {
                riferimento = valore;
                break;
            }
        }
    }
    if (riferimento.isEmpty())
        riferimento = CDate::Oggi();
    CompletaData(riferimento, testo, risultato);
    risultato->korSetKeyOnly(true);
}

// Turns what has been typed so far into complete dates near the reference. "+7" means seven days
// after it, and "+-3" three days before, since the rest is read as a signed number. A "+" without
// a readable number goes on to the normal reading.
void SmartFillBase::CompletaData(const QString &riferimento,
                                 const QString &testo,
                                 KorPairModel *risultato)
{
    if (!risultato || testo.isEmpty())
        return;
    const QString formato = ImpostazioniInternazionali::GetDateFormat().toLower();
    const int anno = CDate::GetAnno(riferimento);
    const int mese = CDate::GetMese(riferimento);
    const int giorno = CDate::GetGiorno(riferimento);

    if (testo.startsWith(QLatin1Char('+'))) {
        bool ok = false;
        const int giorni = testo.mid(1).trimmed().toInt(&ok);
        if (ok) {
            // An unreadable reference or a day beyond the calendar gives no date.
            const QString data = CDate::AggiungiGiorni(riferimento, giorni);
            if (!data.isEmpty())
                AggiungiChiave(risultato, CStringNumero::ConvSNumToDate(data));
            return;
        }
    }

    const bool treCifre = testo.size() >= 3 && testo.at(0).isDigit() && testo.at(1).isDigit()
                          && testo.at(2).isDigit();
    // Where the user's format puts the year first, short typing such as "12/3" is also read day
    // first, and that date is listed before the other. Three leading digits look like a year and
    // skip this reading.
    if (formato.startsWith(QLatin1Char('y')) && !treCifre) {
        QString data =
            CStringNumero::ConvIntDateToSNum(testo, QStringLiteral("ddmmyyyy"), anno, mese, giorno);
        if (DataValida(data))
            AggiungiChiave(risultato, CStringNumero::ConvSNumToDate(data));
    }

    QString data = CStringNumero::ConvIntDateToSNum(testo, formato, anno, mese, giorno);
    // Only this date is shaped like the typing, as it follows the user's own format. If both
    // readings give the same text, AggiungiChiave keeps one.
    if (DataValida(data))
        AggiungiChiave(risultato, AllineaData(CStringNumero::ConvSNumToDate(data), testo));
}

void SmartFillBase::SuggerisciPaesi(KorPairModel *risultato)
{
    if (!risultato)
        return;
    for (int codice = 1; codice < 500; ++codice) {
        const auto paese = static_cast<QLocale::Country>(codice);
        const QList<QLocale> locali =
            QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, paese);
        // The loop runs over plain numbers, so codes for which Qt knows no locale are passed over
        // here.
        if (locali.isEmpty())
            continue;
        // A locale name has the form "it_IT"; the part after the underscore is the country code
        // that serves as key.
        const QString chiave = locali.first().name().section(QLatin1Char('_'), 1, 1);
        QStringList nomi{QLocale::countryToString(paese)};
        for (const QLocale &locale : locali) {
            const QString nativo = locale.nativeCountryName();
            // The first entry, the English name, is left out of the comparison: a native name
            // equal to it is still added, while native names shared by several languages appear
            // once.
            if (!nativo.isEmpty() && !nomi.mid(1).contains(nativo))
                nomi.append(nativo);
        }
        risultato->korAddPair(chiave, nomi.join(QLatin1Char(';')));
    }
}

// True means that the field's type is handled here, not that there are proposals. False leaves the
// result model untouched: for a missing document, table or field, for the IdTabellaSyskey table,
// and for types other than text and date.
bool SmartFillBase::SmartFillCella(KorCartella *cartella,
                                   const PosizioneCella &posizione,
                                   const QString &testo,
                                   KorPairModel *risultato)
{
    if (!cartella || !risultato || posizione.idTabella == KorCartella::IdTabellaSyskey)
        return false;
    KDTabDati *tabella = cartella->GetDataUnit(posizione.idTabella);
    if (!tabella || !tabella->NcdExist(posizione.campo))
        return false;
    switch (tabella->GetColonnaByNcd(posizione.campo).GetTipoCampo()) {
    case TipoDefCampo::TESTO: {
        SmartFillBase ricerca(&tabella->GetRighe(), testo, posizione.campo, 0);
        // A cell may hold several values separated by semicolons; "a;b" offers "a" and "b"
        // separately. The row being edited is left out below, so that its own text is not proposed
        // back.
        ricerca.bSplit = true;
        ricerca.nrRigaEsclusa = posizione.riga;
        ricerca.TrovaRighe(risultato);
        risultato->korSetKeyOnly(true);
        return true;
    }
    case TipoDefCampo::DATA:
        SuggerisciDate(cartella, posizione, testo, risultato);
        return true;
    default:
        return false;
    }
}
