#include "korapp/filtri/scripttabellacore.h"

#include "base/document/korcartella.h"
#include "base/document/tabellecartella.h"
#include "base/services/versionedocumenti.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/campomimetype.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "platform/paginegrandi.h"
#include "system/cdate.h"
#include "system/cstringconversione.h"
#include "system/cstringnumero.h"
#include "system/ctime.h"
#include "system/jsontesto.h"

#include <QJsonDocument>
#include <QSet>

#include <algorithm>
#include <cstring>
#include <vector>
#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif
#include <limits>

namespace {

const char *ClasseTipo(int tipo)
{
    switch (tipo) {
    case TipoDefCampo::TESTO:
        return "text";
    case TipoDefCampo::NUMERO:
        return "number";
    case TipoDefCampo::IMPORTO:
        return "amount";
    case TipoDefCampo::DATA:
        return "date";
    case TipoDefCampo::ORA:
        return "time";
    case 5:
        return "boolean";
    default:
        return nullptr;
    }
}

QString Allineamento(int allineamento)
{
    switch (allineamento) {
    case TipoColonna::DESTRA:
        return QStringLiteral("right");
    case TipoColonna::CENTRO:
        return QStringLiteral("center");
    default:
        return QStringLiteral("left");
    }
}

QChar *ScriviLatin1(QChar *p, const char *testo)
{
    while (*testo)
        *p++ = QLatin1Char(*testo++);
    return p;
}

#ifdef Q_OS_LINUX
// The advice to the system on the whole pages of that size (a power of two)
// of a text's characters from da to a; those only partly in the range are
// left.
void ConsigliaPagine(QChar *da, QChar *a, quintptr pagina, int consiglio)
{
    const quintptr inizio = (reinterpret_cast<quintptr>(da) + pagina - 1) & ~(pagina - 1);
    const quintptr fine = reinterpret_cast<quintptr>(a) & ~(pagina - 1);
    if (fine > inizio)
        madvise(reinterpret_cast<void *>(inizio), fine - inizio, consiglio);
}
#endif

// A large text is written into fewer, larger memory pages where the system
// offers them: far fewer page faults while it is filled.
void ConsigliaPagineGrandi(QChar *inizio, QChar *fine)
{
#ifdef Q_OS_LINUX
    ConsigliaPagine(inizio, fine, quintptr(1) << 21, MADV_HUGEPAGE);
#else
    Q_UNUSED(inizio)
    Q_UNUSED(fine)
#endif
}

// The pages of a text's characters from da to a given at once, as a write
// to each would give them.
void DaiPagine(QChar *da, QChar *a)
{
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    static const quintptr pagina = quintptr(sysconf(_SC_PAGESIZE));
    ConsigliaPagine(da, a, pagina, MADV_POPULATE_WRITE);
#else
    Q_UNUSED(da)
    Q_UNUSED(a)
#endif
}

// The stretch of a text given its pages at once, in characters (4 MiB).
constexpr qint64 kPassoPagine = qint64(2) << 20;

// The characters of a JSON string value as JsonTesto::ScriviCaratteri
// writes them: most values hold nothing to escape and are copied as they are
// scanned, the rest from their first such character on.
QChar *ScriviValore(QChar *p, const QChar *dati, int n)
{
    for (int i = 0; i < n; ++i) {
        const ushort u = dati[i].unicode();
        if (u < 0x20 || u == '"' || u == '\\' || (u >= 0xd800 && u <= 0xdfff))
            return JsonTesto::ScriviCaratteri(p + i, dati + i, n - i);
        p[i] = dati[i];
    }
    return p + n;
}

// How many rows ahead of the one written a writer asks for a row's memory.
constexpr int kRigheAvanti = 4;

// The longest text the writers make: what a QString can hold.
constexpr qint64 kMassimoTesto = (std::numeric_limits<int>::max() - 64) / 2;

// A stored text as scripts see it for a field type: dates and times in ISO
// form, with the Mime case a Mime cell's main text attachment as its text.
void Converti(int tipo, bool mime, QString &testo)
{
    switch (tipo) {
    case TipoDefCampo::DATA:
        testo = testo.size() == 8 ? testo.left(4) + QLatin1Char('-') + testo.mid(4, 2)
                                        + QLatin1Char('-') + testo.mid(6, 2)
                                  : QString();
        break;
    case TipoDefCampo::ORA:
        testo = CTime::ToIsoTime(testo);
        break;
    case TipoDefCampo::MIME:
        if (mime && !testo.isEmpty()) {
            CampoMimeType allegato;
            if (allegato.FromJson(testo)) {
                const int contenuto = allegato.GetContentType();
                if (contenuto == CampoMimeType::CT_TEXT_HTML
                    || contenuto == CampoMimeType::CT_TEXT_PLAIN
                    || contenuto == CampoMimeType::CT_TEXT_CSS
                    || contenuto == CampoMimeType::CT_TEXT_JAVASCRIPT)
                    testo = allegato.GetTesto();
            }
        }
        break;
    default:
        break;
    }
}

// A cell of a row as the writers read it, the column known.
void TestoCellaRiga(const TipoRiga &riga, const TipoColonna &colonna, QString &testo)
{
    testo = riga.CampoDatiGetString(colonna.GetNrCampoDati());
    Converti(colonna.GetDefCampo().tipo, true, testo);
}

} // namespace

// --- Cells, names and messages ---

bool ScriptTabellaCore::TestoCella(
    const KDTabDati *tabella, int idLista, int riga, int ncd, bool mime, QString &testo)
{
    testo.clear();
    if (!tabella || !tabella->ListaEsiste(idLista))
        return false;
    const RigaList &righe = const_cast<KDTabDati *>(tabella)->GetRigaList(idLista);
    if (!righe.IsIndiceValido(riga))
        return false;
    testo = righe.At(riga).CampoDatiGetString(ncd);
    if (tabella->NcdExist(ncd))
        Converti(tabella->GetColonnaByNcd(ncd).GetDefCampo().tipo, mime, testo);
    return true;
}

bool ScriptTabellaCore::TestoCella(const KDTabDati *tabella,
                                   int idLista,
                                   int riga,
                                   const QString &colonna,
                                   bool mime,
                                   QString &testo)
{
    const int ncd = tabella ? tabella->TrovaNcdDaNomeXml(colonna) : -1;
    return TestoCella(tabella, idLista, riga, ncd, mime, testo);
}

QJsonObject ScriptTabellaCore::RigaJson(const KDTabDati *tabella,
                                        int idLista,
                                        int riga,
                                        const QVector<TipoColonna> &colonne,
                                        bool conVuoti)
{
    QJsonObject oggetto;
    if (!tabella || !tabella->ListaEsiste(idLista))
        return oggetto;
    const RigaList &righe = const_cast<KDTabDati *>(tabella)->GetRigaList(idLista);
    if (!righe.IsIndiceValido(riga))
        return oggetto;
    QString testo;
    for (const TipoColonna &colonna : colonne) {
        TestoCellaRiga(righe.At(riga), colonna, testo);
        if (conVuoti || !testo.isEmpty())
            oggetto.insert(colonna.GetNomeCampoXML(), testo);
    }
    return oggetto;
}

void ScriptTabellaCore::MessaggioCella(
    KDTabDati *tabella, int riga, const QString &colonna, const QString &msg, const QString &idMsg)
{
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    if (!messaggi)
        return;
    MsgItem item;
    item.cartella = tabella ? tabella->GetDocumento() : nullptr;
    item.dataUnit = tabella;
    item.riga = -1;
    item.colonna = 0;
    if (tabella && riga >= 0) {
        item.riga = riga;
        item.colonna = tabella->TrovaNcdDaNomeXml(colonna);
    }
    item.testo = msg;
    item.helpId = idMsg;
    messaggi->AggiungiMsg(item);
}

QString ScriptTabellaCore::NomeLista(const KDTabDati *tabella, int idLista)
{
    if (tabella && tabella->ListaEsiste(idLista)) {
        const QString nome = const_cast<KDTabDati *>(tabella)->GetRigaList(idLista).nomeXml;
        if (!nome.isEmpty())
            return nome;
    }
    switch (idLista) {
    case RigaList::IdListaBase:
        return QStringLiteral("Base");
    case RigaList::IdListaTemplates:
        return QStringLiteral("Templates");
    case RigaList::IdListaArchivio:
        return QStringLiteral("Archive");
    default:
        return QLatin1Char('_') + QString::number(idLista);
    }
}

int ScriptTabellaCore::IdLista(const KDTabDati *tabella, const QString &nome)
{
    if (tabella) {
        for (int id : tabella->GetListeIds()) {
            const QString &salvato = const_cast<KDTabDati *>(tabella)->GetRigaList(id).nomeXml;
            if (!salvato.isEmpty() && salvato == nome)
                return id;
        }
    }
    if (nome == QLatin1String("Base"))
        return RigaList::IdListaBase;
    if (nome == QLatin1String("Templates"))
        return RigaList::IdListaTemplates;
    if (nome == QLatin1String("Archive"))
        return RigaList::IdListaArchivio;
    if (nome.startsWith(QLatin1Char('_'))) {
        bool ok = false;
        const int id = nome.mid(1).toInt(&ok);
        if (ok && id > 0)
            return id;
    }
    return 0;
}

QVector<TipoColonna> ScriptTabellaCore::ColonneScelte(const KDTabDati *tabella,
                                                      const QStringList &nomi)
{
    QVector<TipoColonna> scelte;
    if (!tabella)
        return scelte;
    const Vista &campi = tabella->GetListaViste().GetCampi();
    if (nomi.isEmpty())
        return campi.GetColonne();
    QSet<QString> prese;
    for (const QString &nome : nomi) {
        if (prese.contains(nome))
            continue;
        for (const TipoColonna &colonna : campi.GetColonne()) {
            if (colonna.GetNomeCampoXML() == nome) {
                scelte.append(colonna);
                prese.insert(nome);
                break;
            }
        }
    }
    return scelte;
}

std::function<void(KDTabDati *)> ScriptTabellaCore::s_mostraTabella;

void ScriptTabellaCore::SetMostraTabella(std::function<void(KDTabDati *)> mostra)
{
    s_mostraTabella = std::move(mostra);
}

// --- The table ---

namespace {

// The cores whose script keeps a copy of columns, on this thread: the
// documents change on their own thread, where their scripts run.
std::vector<ScriptTabellaCore *> &CopieInUso()
{
    static thread_local std::vector<ScriptTabellaCore *> copie;
    return copie;
}

void TogliCopia(ScriptTabellaCore *core)
{
    std::vector<ScriptTabellaCore *> &copie = CopieInUso();
    copie.erase(std::remove(copie.begin(), copie.end(), core), copie.end());
}

} // namespace

ScriptTabellaCore::ScriptTabellaCore(KDTabDati *tabella, int idLista)
    : m_tabella(tabella)
    , m_idLista(idLista)
{}

ScriptTabellaCore::~ScriptTabellaCore()
{
    if (m_copiaInUso)
        TogliCopia(this);
}

const RigaList *ScriptTabellaCore::Righe() const
{
    KDTabDati *tabella = m_tabella.data();
    if (!tabella || !tabella->ListaEsiste(m_idLista))
        return nullptr;
    return &tabella->GetRigaList(m_idLista);
}

QString ScriptTabellaCore::Nome() const
{
    return m_tabella ? m_tabella->GetNomeXml() : QString();
}

QStringList ScriptTabellaCore::Colonne() const
{
    QStringList nomi;
    if (m_tabella)
        for (const TipoColonna &colonna : m_tabella->GetListaViste().GetCampi().GetColonne())
            nomi.append(colonna.GetNomeCampoXML());
    return nomi;
}

QString ScriptTabellaCore::NomeLista() const
{
    return NomeLista(m_tabella.data(), m_idLista);
}

QStringList ScriptTabellaCore::NomiListe(bool soloPrimeTre) const
{
    QStringList nomi;
    if (!m_tabella)
        return nomi;
    if (soloPrimeTre) {
        for (int id :
             {RigaList::IdListaBase, RigaList::IdListaTemplates, RigaList::IdListaArchivio})
            if (m_tabella->ListaEsiste(id))
                nomi.append(NomeLista(m_tabella.data(), id));
        return nomi;
    }
    for (int id : m_tabella->GetListeIds())
        nomi.append(NomeLista(m_tabella.data(), id));
    return nomi;
}

int ScriptTabellaCore::Conta() const
{
    const RigaList *righe = Righe();
    return righe ? righe->Count() : 0;
}

const TipoColonna *ScriptTabellaCore::ColonnaXml(const QString &nome) const
{
    KDTabDati *tabella = m_tabella.data();
    if (!tabella)
        return nullptr;
    const QVector<TipoColonna> &colonne = tabella->GetListaViste().GetCampi().GetColonne();
    for (const ColonnaTrovata &trovata : m_trovate) {
        if (trovata.posizione >= 0 && trovata.posizione < colonne.size() && trovata.nome == nome
            && colonne.at(trovata.posizione).GetNomeCampoXML() == nome)
            return &colonne.at(trovata.posizione);
    }
    const int ncd = tabella->TrovaNcdDaNomeXml(nome);
    if (ncd < 0)
        return nullptr;
    const int posizione = tabella->GetListaViste().GetCampi().GetPosByNcd(ncd);
    if (posizione < 0 || posizione >= colonne.size())
        return nullptr;
    ColonnaTrovata &nuova = m_trovate[m_prossimaTrovata];
    m_prossimaTrovata = (m_prossimaTrovata + 1) % kColonneRicordate;
    nuova.nome = nome;
    nuova.posizione = posizione;
    return &colonne.at(posizione);
}

bool ScriptTabellaCore::Valore(int riga, const QString &colonna, bool mime, QString &testo) const
{
    testo.clear();
    const TipoColonna *trovata = ColonnaXml(colonna);
    if (!trovata)
        return false;
    const RigaList *righe = Righe();
    if (!righe || !righe->IsIndiceValido(riga))
        return false;
    testo = righe->At(riga).CampoDatiGetString(trovata->GetNrCampoDati());
    Converti(trovata->GetDefCampo().tipo, mime, testo);
    return true;
}

void ScriptTabellaCore::CopiaInUso()
{
    if (m_copiaInUso)
        return;
    static const bool avviso = [] {
        VersioneDocumenti::SetAvviso(&ScriptTabellaCore::SvuotaCopieInUso);
        return true;
    }();
    Q_UNUSED(avviso)
    m_copiaInUso = true;
    CopieInUso().push_back(this);
}

void ScriptTabellaCore::SvuotaCopia()
{
    if (!m_copiaInUso)
        return;
    m_copiaInUso = false;
    TogliCopia(this);
    // A copy of the function: dropping may let the engine's collector delete
    // the object that holds it.
    if (const std::function<void()> svuota = m_svuotaCopia)
        svuota();
}

void ScriptTabellaCore::SvuotaCopieInUso()
{
    // One at a time from the list itself: a core deleted meanwhile (by the
    // collector, as a copy is dropped) leaves it.
    std::vector<ScriptTabellaCore *> &copie = CopieInUso();
    while (!copie.empty()) {
        ScriptTabellaCore *core = copie.back();
        copie.pop_back();
        core->m_copiaInUso = false;
        if (const std::function<void()> svuota = core->m_svuotaCopia)
            svuota();
    }
}

void ScriptTabellaCore::SeguiCambi(QObject *contesto, const std::function<void()> &cambio) const
{
    KDTabDati *tabella = m_tabella.data();
    if (!tabella)
        return;
    QObject::connect(tabella, &KorDataUnit::DataModified, contesto, cambio);
    QObject::connect(tabella, &KDTabDati::AllDataChanged, contesto, cambio);
    QObject::connect(tabella, &KDTabDati::ResetTable, contesto, cambio);
    QObject::connect(tabella, &KDTabDati::EndResetTable, contesto, cambio);
    QObject::connect(tabella, &KDTabDati::EndInsertRows, contesto, cambio);
    QObject::connect(tabella, &KDTabDati::EndRemoveRows, contesto, cambio);
    QObject::connect(tabella, &KDTabDati::ColumnDataChanged, contesto, cambio);
    QObject::connect(tabella, &KDTabDati::FieldDataChanged, contesto, cambio);
    QObject::connect(tabella, &KDTabDati::RowDataChanged, contesto, cambio);
    QObject::connect(tabella, &QObject::destroyed, contesto, cambio);
}

namespace {

// Up to 65,532 codes fit in one UTF-16 unit each, above the two markers.
constexpr int kMassimoDistinti = 0xFFFF - ScriptTabellaCore::PrimoCodice;

// Whether a value holds the character the values are joined with, and its
// hash, in one pass over its characters.
bool ScandisciValore(const QString &testo, uint &hash)
{
    uint h = 2166136261u;
    bool separatore = false;
    const ushort *c = reinterpret_cast<const ushort *>(testo.constData());
    for (const ushort *fine = c + testo.size(); c != fine; ++c) {
        separatore |= *c == ScriptTabellaCore::SeparatoreValori;
        h = (h ^ *c) * 16777619u;
    }
    hash = h;
    return separatore;
}

// A column's distinct values as they come, with each row's code, in place
// of the joined text; given up once there are too many, the joined text of
// the rows so far then made from the codes. The codes are found by hash in
// an open table.
struct Distinti
{
    bool attivo = false;
    int viste = 0;
    QVector<int> posti;
    QVector<QString> distinti;
    QString valori;
    QString righe;

    void Inizia(int righeAttese)
    {
        attivo = true;
        posti.fill(-1, 64);
        righe.reserve(righeAttese);
    }

    // Gives up the codes, appending the rows' values so far to `uniti`
    // joined as the column's text.
    void Lascia(QString &uniti)
    {
        if (!attivo)
            return;
        for (int r = 0; r < righe.size(); ++r) {
            if (r > 0)
                uniti += QChar(ScriptTabellaCore::SeparatoreValori);
            uniti += distinti.at(righe.at(r).unicode() - ScriptTabellaCore::PrimoCodice);
        }
        attivo = false;
        posti = {};
        distinti = {};
        valori.clear();
        righe.clear();
        righe.squeeze();
    }

    // False, with the codes given up into `uniti`, once the column has too
    // many distinct values; the value is then not taken.
    bool Aggiungi(const QString &testo, uint hash, int limite, QString &uniti)
    {
        ++viste;
        const int maschera = posti.size() - 1;
        int posto = int(hash) & maschera;
        int codice = posti.at(posto);
        while (codice >= 0 && distinti.at(codice) != testo) {
            posto = (posto + 1) & maschera;
            codice = posti.at(posto);
        }
        if (codice < 0) {
            codice = distinti.size();
            // Mostly new values so far: the column is hardly coded smaller.
            if (codice >= limite || (codice >= 256 && codice * 4 > viste)) {
                Lascia(uniti);
                return false;
            }
            distinti.append(testo);
            posti[posto] = codice;
            if (codice > 0)
                valori += QChar(ScriptTabellaCore::SeparatoreValori);
            valori += testo;
            if (2 * distinti.size() > posti.size())
                Rifai();
        }
        righe += QChar(ushort(codice + ScriptTabellaCore::PrimoCodice));
        return true;
    }

    QString Testo() const
    {
        const QChar inizio(ScriptTabellaCore::InizioCodici);
        return inizio + righe + inizio + valori;
    }

private:
    // Twice the places, each value put again by its hash.
    void Rifai()
    {
        posti.fill(-1, posti.size() * 2);
        const int maschera = posti.size() - 1;
        for (int codice = 0; codice < distinti.size(); ++codice) {
            uint h = 0;
            ScandisciValore(distinti.at(codice), h);
            int posto = int(h) & maschera;
            while (posti.at(posto) >= 0)
                posto = (posto + 1) & maschera;
            posti[posto] = codice;
        }
    }
};

} // namespace

QVector<ScriptTabellaCore::ColonnaLetta>
ScriptTabellaCore::LeggiColonne(const QStringList &nomi, bool mime, int da, int quante)
{
    CopiaInUso();
    QVector<ColonnaLetta> lette(nomi.size());
    const RigaList *righe = Righe();
    if (!righe)
        return lette;
    // Copies: the field list may move while more names are looked up.
    QVector<int> ncd;
    QVector<int> tipi;
    QVector<ColonnaLetta *> colonne;
    for (int c = 0; c < nomi.size(); ++c) {
        if (const TipoColonna *trovata = ColonnaXml(nomi.at(c))) {
            lette[c].trovata = true;
            ncd.append(trovata->GetNrCampoDati());
            tipi.append(trovata->GetDefCampo().tipo);
            colonne.append(&lette[c]);
        }
    }
    // One pass over the rows for every column: a row is read once.
    const QChar separatore(SeparatoreValori);
    const int tutte = righe->Count();
    const int inizio = qBound(0, da, tutte);
    const int fine = quante < 0 ? tutte : inizio + qMin(quante, tutte - inizio);
    // A whole column of few distinct values goes as those values and a code
    // a row: the engine then makes each distinct value once.
    const int limiteDistinti =
        inizio == 0 && fine == tutte ? qMin(tutte / 8, kMassimoDistinti) : 0;
    QVector<Distinti> distinti(ncd.size());
    QString convertito;
    for (int r = inizio; r < fine; ++r) {
        const TipoRiga &riga = righe->At(r);
        for (int k = 0; k < ncd.size(); ++k) {
            // Only dates, times and attachments read otherwise than stored.
            const QString *valore = &riga.CampoDatiGetRef(ncd.at(k));
            const int tipo = tipi.at(k);
            if (tipo == TipoDefCampo::DATA || tipo == TipoDefCampo::ORA
                || tipo == TipoDefCampo::MIME) {
                convertito = *valore;
                Converti(tipo, mime, convertito);
                valore = &convertito;
            }
            const QString &testo = *valore;
            ColonnaLetta &letta = *colonne.at(k);
            Distinti &codificata = distinti[k];
            uint hash = 0;
            const bool conSeparatore = ScandisciValore(testo, hash);
            // The first value may not begin as the coded form does.
            if (letta.unita
                && (conSeparatore
                    || (r == inizio && testo.startsWith(QChar(InizioCodici))))) {
                codificata.Lascia(letta.testo);
                letta.unita = false;
                if (r > inizio)
                    letta.valori = letta.testo.split(separatore);
                letta.testo.clear();
            }
            if (!letta.unita) {
                letta.valori.append(testo);
                continue;
            }
            if (r == inizio && limiteDistinti > 0)
                codificata.Inizia(fine - inizio);
            if (codificata.attivo && codificata.Aggiungi(testo, hash, limiteDistinti, letta.testo))
                continue;
            if (r > inizio)
                letta.testo += separatore;
            letta.testo += testo;
        }
    }
    for (int k = 0; k < ncd.size(); ++k)
        if (colonne.at(k)->unita && distinti.at(k).attivo)
            colonne.at(k)->testo = distinti.at(k).Testo();
    // No rows: an empty list, not one empty value.
    if (fine == inizio)
        for (ColonnaLetta *letta : colonne)
            letta->unita = false;
    return lette;
}

QString ScriptTabellaCore::FabbricaValore(bool qtScript)
{
    // The columns and the counts are objects without prototype, looked up by
    // the name itself: no inherited member is found there, and a read costs
    // no new string. They are the maker's own variables, replaced by the
    // state's "svuota": a call reads them without a property lookup. A
    // column's values are an array without prototype: a number that is no
    // index in range (negative, fractional, too large, NaN) finds nothing
    // there, inherited or not, in a single read.
    // QtScript compares the type names given in the text at once; the
    // JavaScript engine compares two texts by their content unless they are
    // the same string, as its own type names kept here are. That engine also
    // makes an arguments object on each call of a function that names it:
    // there the call goes on with the arguments given, an undefined one taken
    // for one not given. `undefined` is a global name, `void 0` is not.
    static const char kInizio[] = "(function (nativo, colonna, stato) {\n";
    static const char kTipiJs[] = "    var numero = typeof 0, testo = typeof '';\n";
    static const char kCorpo[] =
        "    var colonne = Object.create(null);\n"
        "    var conta = Object.create(null);\n"
        "    var blocchi = Object.create(null);\n"
        "    var soglia = stato.soglia;\n"
        "    stato.svuota = function () {\n"
        "        colonne = Object.create(null);\n"
        "        conta = Object.create(null);\n"
        "        blocchi = Object.create(null);\n"
        "    };\n"
        "    function valoriDi(letta) {\n"
        "        var valori;\n"
        "        if (typeof letta !== 'string') {\n"
        "            valori = Array.prototype.slice.call(letta);\n"
        "        } else if (letta.charCodeAt(0) !== 2) {\n"
        "            valori = letta.split('\\x01');\n"
        "        } else {\n"
        "            var fine = letta.indexOf('\\x02', 1);\n"
        "            var distinti = letta.substring(fine + 1).split('\\x01');\n"
        "            valori = [];\n"
        "            for (var i = 1; i < fine; ++i)\n"
        "                valori[i - 1] = distinti[letta.charCodeAt(i) - 3];\n"
        "        }\n";
    static const char kSenzaPrototipoQtScript[] = "        valori.__proto__ = null;\n";
    static const char kSenzaPrototipoJs[] = "        Object.setPrototypeOf(valori, null);\n";
    // copia() gives undefined while the column is not yet fetched, null for
    // a missing one. A block is the column's rows from "inizio"; "dopo" is the
    // row whose read takes the next block.
    static const char kCopiata[] =
        "        return valori;\n"
        "    }\n"
        "    function copia(nome) {\n"
        "        var chiamate = conta[nome] || 0;\n"
        "        if (chiamate < soglia) {\n"
        "            conta[nome] = chiamate + 1;\n"
        "            return void 0;\n"
        "        }\n"
        "        var prima = colonne;\n"
        "        var nomi = [nome];\n"
        "        for (var altro in conta)\n"
        "            if (altro !== nome && !(altro in prima))\n"
        "                nomi.push(altro);\n"
        "        var lette = colonna(nomi, 0, -1);\n"
        "        for (var i = 0; i < nomi.length; ++i)\n"
        "            if (lette[i] !== null)\n"
        "                lette[i] = valoriDi(lette[i]);\n"
        "        if (colonne === prima)\n"
        "            for (i = 0; i < nomi.length; ++i)\n"
        "                prima[nomi[i]] = lette[i];\n"
        "        return lette[0];\n"
        "    }\n"
        "    function dalBlocco(riga, nome) {\n"
        "        var blocco = blocchi[nome];\n"
        "        if (blocco === null)\n"
        "            return void 0;\n"
        "        if (blocco === void 0)\n"
        "            blocco = blocchi[nome] = {inizio: 0, valori: null, dopo: -1, righe: 16};\n"
        "        if (blocco.valori !== null) {\n"
        "            var valore = blocco.valori[riga - blocco.inizio];\n"
        "            if (valore !== void 0)\n"
        "                return valore;\n"
        "        }\n"
        "        if (riga !== blocco.dopo || riga !== (riga | 0) || riga < 0) {\n"
        "            blocco.dopo = riga + 1;\n"
        "            return void 0;\n"
        "        }\n"
        "        var prima = blocchi;\n"
        "        var letta = colonna([nome], riga, blocco.righe)[0];\n"
        "        if (blocchi !== prima)\n"
        "            return void 0;\n"
        "        if (letta === null) {\n"
        "            blocchi[nome] = null;\n"
        "            return void 0;\n"
        "        }\n"
        "        var valori = valoriDi(letta);\n"
        "        blocco.inizio = riga;\n"
        "        blocco.valori = valori;\n"
        "        blocco.dopo = valori.length > 0 ? riga + valori.length : -1;\n"
        "        if (blocco.righe < 1024)\n"
        "            blocco.righe *= 2;\n"
        "        return valori[0];\n"
        "    }\n"
        "    return function (riga, nome) {\n";
    static const char kControlloQtScript[] =
        "        if (typeof riga === 'number' && typeof nome === 'string') {\n";
    static const char kControlloJs[] =
        "        if (typeof riga === numero && typeof nome === testo) {\n";
    static const char kLettura[] = "            var valori = colonne[nome];\n"
                                   "            if (valori === void 0)\n"
                                   "                valori = copia(nome);\n"
                                   "            var valore = valori ? valori[riga]\n"
                                   "                : valori === void 0 ? dalBlocco(riga, nome) : void 0;\n"
                                   "            if (valore !== void 0)\n"
                                   "                return valore;\n"
                                   "        }\n";
    static const char kConArguments[] = "        return nativo.apply(this, arguments);\n";
    static const char kSenzaArguments[] =
        "        return nome !== void 0 ? nativo.call(this, riga, nome)\n"
        "            : riga !== void 0 ? nativo.call(this, riga) : nativo.call(this);\n";
    static const char kFine[] = "    };\n"
                                "})";
    return QLatin1String(kInizio) + QLatin1String(qtScript ? "" : kTipiJs) + QLatin1String(kCorpo)
           + QLatin1String(qtScript ? kSenzaPrototipoQtScript : kSenzaPrototipoJs)
           + QLatin1String(kCopiata) + QLatin1String(qtScript ? kControlloQtScript : kControlloJs)
           + QLatin1String(kLettura) + QLatin1String(qtScript ? kConArguments : kSenzaArguments)
           + QLatin1String(kFine);
}

int ScriptTabellaCore::TrovaPerValore(const QString &colonna, const QString &valore) const
{
    KDTabDati *tabella = m_tabella.data();
    if (!tabella)
        return -1;
    const int ncd = tabella->TrovaNcdDaNomeXml(colonna);
    if (ncd < 0)
        return -1;
    QString cerca = valore;
    const int tipo = tabella->GetColonnaByNcd(ncd).GetDefCampo().tipo;
    if (tipo == TipoDefCampo::DATA)
        cerca = CDate::FromIsoDate(valore);
    else if (tipo == TipoDefCampo::ORA)
        cerca = CTime::FromIsoTime(valore);
    int indice = -1;
    bool trovata = false;
    if (m_idLista == RigaList::IdListaBase)
        trovata = tabella->TrovaRiga(ncd, cerca, indice);
    else if (tabella->ListaEsiste(m_idLista))
        trovata = tabella->GetRigaList(m_idLista).TrovaRiga(ncd, cerca, indice);
    return trovata && indice >= 0 ? indice : -1;
}

int ScriptTabellaCore::IdListaEsistente(const QString &nomeLista) const
{
    KDTabDati *tabella = m_tabella.data();
    if (!tabella)
        return 0;
    const int id = IdLista(tabella, nomeLista);
    return id > 0 && tabella->ListaEsiste(id) ? id : 0;
}

QVector<int> ScriptTabellaCore::Seleziona(const std::function<bool(int)> &scelto) const
{
    QVector<int> scelte;
    if (!Righe())
        return scelte;
    const int quante = Conta();
    for (int i = 0; i < quante; ++i)
        if (scelto(i))
            scelte.append(i);
    return scelte;
}

void ScriptTabellaCore::Estrai(const QVector<int> &scelte, const QString &intestazione) const
{
    KDTabDati *tabella = m_tabella.data();
    if (!tabella || !tabella->GetDocumento())
        return;
    KorCartella *cartella = tabella->GetDocumento();
    KDTabDati *estratta =
        TabelleCartella::CreaTabellaEstrai(*cartella, tabella->GetId(), m_idLista);
    if (!estratta)
        return;
    const QSet<int> tenute(scelte.cbegin(), scelte.cend());
    estratta->NotifyViewBeginResetTable();
    RigaList &righe = estratta->GetRigaList(RigaList::IdListaBase);
    for (int i = righe.Count() - 1; i >= 0; --i)
        if (!tenute.contains(i))
            righe.RemoveAt(i);
    estratta->NotifyViewEndResetTable();
    if (!intestazione.isEmpty())
        estratta->SetIntestazione(intestazione);
    if (s_mostraTabella)
        s_mostraTabella(estratta);
}

void ScriptTabellaCore::Messaggio(const QString &msg,
                                  int riga,
                                  const QString &colonna,
                                  const QString &id) const
{
    MessaggioCella(m_tabella.data(), riga, colonna, msg, id);
}

bool ScriptTabellaCore::SetRiga(int indice, const TipoRiga &riga)
{
    SvuotaCopia();
    const RigaList *righe = Righe();
    if (!righe || !righe->IsIndiceValido(indice))
        return false;
    return m_tabella->GetRigaList(m_idLista).SetRiga(indice, riga);
}

// --- Writers ---

QString ScriptTabellaCore::ToLatex(const QStringList &colXmlNames) const
{
    const RigaList *righe = Righe();
    if (!righe)
        return QString();
    const QVector<TipoColonna> colonne = ColonneScelte(m_tabella.data(), colXmlNames);
    QString testo = QStringLiteral("\\begin{tabular}{");
    QStringList celle;
    for (const TipoColonna &colonna : colonne) {
        testo += QStringLiteral(" l ");
        celle.append(CStringConversione::StringToLatexText(colonna.GetNomeCampoXML()));
    }
    testo += QStringLiteral("}\n") + celle.join(QStringLiteral(" & ")) + QStringLiteral("\\\\\n");
    QString cella;
    for (int r = 0; r < righe->Count(); ++r) {
        celle.clear();
        for (const TipoColonna &colonna : colonne) {
            TestoCellaRiga(righe->At(r), colonna, cella);
            celle.append(CStringConversione::StringToLatexText(cella));
        }
        testo += celle.join(QStringLiteral(" & ")) + QStringLiteral("\\\\\n");
    }
    testo += QStringLiteral("\\end{tabular}\n");
    return testo;
}

QString ScriptTabellaCore::ToHtml(const QStringList &colXmlNames, bool formatValues) const
{
    const RigaList *righe = Righe();
    if (!righe)
        return QString();
    KDTabDati *tabella = m_tabella.data();
    const QVector<TipoColonna> colonne = ColonneScelte(tabella, colXmlNames);
    const auto esc = [](const QString &t) {
        return CStringConversione::StringToHTMLText(t);
    };
    const QString titolo = formatValues ? tabella->GetIntestazioneONome() : tabella->GetNomeXml();
    QString html = QStringLiteral("<html>\n<head>\n<title>") + esc(titolo)
                   + QStringLiteral("</title>\n<style>\ntd {padding-right:5px;}\n");
    if (formatValues)
        html += QStringLiteral(".negative {color:red;}\n");
    html += QStringLiteral("</style>\n</head>\n<body>\n<table>\n<thead><tr>");
    for (const TipoColonna &colonna : colonne) {
        QString intestazione = colonna.GetNomeCampoXML();
        if (formatValues) {
            intestazione = esc(colonna.GetIntestazione1());
            if (!colonna.GetIntestazione2().isEmpty())
                intestazione += QStringLiteral("<br />") + esc(colonna.GetIntestazione2());
        } else {
            intestazione = esc(intestazione);
        }
        html += QStringLiteral("<th>") + intestazione + QStringLiteral("</th>");
    }
    html += QStringLiteral("</tr>");
    if (!formatValues) {
        html += QStringLiteral("<tr>");
        for (const TipoColonna &colonna : colonne)
            html +=
                QStringLiteral("<th>") + esc(colonna.GetAttributo(102)) + QStringLiteral("</th>");
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</thead>\n<tbody>");
    const LangModule *lingua =
        tabella->GetDocumento() ? tabella->GetDocumento()->GetLangModule() : nullptr;
    WaitToolGuard attesa(righe->Count());
    QString cella;
    for (int r = 0; r < righe->Count(); ++r) {
        if (WaitTool *tool = attesa.GetWaitTool()) {
            if (tool->IsCanceled())
                break;
            tool->Step();
        }
        html += QStringLiteral("<tr>");
        for (const TipoColonna &colonna : colonne) {
            TestoCellaRiga(righe->At(r), colonna, cella);
            if (!formatValues) {
                html += QStringLiteral("<td>") + esc(cella) + QStringLiteral("</td>");
                continue;
            }
            const int tipo = colonna.GetDefCampo().tipo;
            QStringList classi;
            if (const char *classe = ClasseTipo(tipo))
                classi.append(QString::fromLatin1(classe));
            const QString salvato = righe->At(r).CampoDatiGetString(colonna.GetNrCampoDati());
            if ((tipo == TipoDefCampo::NUMERO || tipo == TipoDefCampo::IMPORTO)
                && CStringNumero::ImportoGetSign(salvato) < 0)
                classi.append(QStringLiteral("negative"));
            const QString mostrato = tipo == TipoDefCampo::MIME
                                         ? cella
                                         : colonna.GetDefCampo().ValoreInTestoFormato(
                                             salvato, colonna.GetFormato(), lingua);
            html += QStringLiteral("<td class=\"%2\" align=\"%1\">")
                        .arg(Allineamento(colonna.GetAllineamento()), classi.join(QLatin1Char(' ')))
                    + esc(mostrato) + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</tbody></table>\n</body>\n</html>\n");
    return html;
}

QString ScriptTabellaCore::ToTsv(const QStringList &colXmlNames) const
{
    const RigaList *righe = Righe();
    if (!righe)
        return QString();
    const QVector<TipoColonna> colonne = ColonneScelte(m_tabella.data(), colXmlNames);
    QString testo;
    QStringList celle;
    for (const TipoColonna &colonna : colonne)
        celle.append(colonna.GetNomeCampoXML());
    testo += celle.join(QLatin1Char('\t')) + QLatin1Char('\n');
    QString cella;
    for (int r = 0; r < righe->Count(); ++r) {
        for (int c = 0; c < colonne.size(); ++c) {
            if (c > 0)
                testo += QLatin1Char('\t');
            TestoCellaRiga(righe->At(r), colonne.at(c), cella);
            cella.replace(QLatin1Char('\t'), QLatin1Char(' '));
            testo += cella;
        }
        testo += QLatin1Char('\n');
    }
    return testo;
}

QString ScriptTabellaCore::ToJson(const QStringList &colXmlNames, bool includeEmptyValues) const
{
    const RigaList *righe = Righe();
    if (!righe)
        return QString();
    QVector<TipoColonna> colonne = ColonneScelte(m_tabella.data(), colXmlNames);
    // Written as the JSON document writer writes its indented form, members
    // in the order of their names, without building the document.
    std::sort(colonne.begin(), colonne.end(), [](const TipoColonna &a, const TipoColonna &b) {
        return a.GetNomeCampoXML() < b.GetNomeCampoXML();
    });
    // The members' texts are made once, one after the other: each with the
    // line end after the member before it, the indent, the quoted escaped
    // name, colon, blank and the empty value's quotes. A row copies the run
    // of texts from one value to the next in one piece: a value goes before
    // its member's last quote, an empty value left out ends the run before
    // its member's text and starts the next one after it, and the first
    // member written starts after its line end.
    struct Membro
    {
        int inizio; // in testi
        int fine;
        int ncd;
        int tipo;
        const TipoColonna *colonna;
    };
    constexpr int kFineRiga = 2;
    QString testi;
    QVector<Membro> membri;
    membri.reserve(colonne.size());
    for (const TipoColonna &colonna : qAsConst(colonne)) {
        const int inizioTesto = testi.size();
        testi += QStringLiteral(",\n        \"");
        JsonTesto::AggiungiCaratteri(testi, colonna.GetNomeCampoXML());
        testi += QLatin1String("\": \"\"");
        membri.append({inizioTesto,
                       testi.size(),
                       colonna.GetNrCampoDati(),
                       colonna.GetDefCampo().tipo,
                       &colonna});
    }
    const QChar *testo0 = testi.constData();

    // Written through a pointer into a text sized ahead; before each piece the
    // text is made long enough for its worst case (every character of a value
    // escaped to six) and at the end cut to what was written. Its pages are
    // huge ones where the program takes them for its own regions; else they
    // are given a stretch ahead of the writing, a stretch in one call instead
    // of a page fault at the first touch of each page.
    QString json;
    QChar *inizio = nullptr;
    QChar *fine = nullptr;
    QChar *p = nullptr;
    const bool grandi = korvel::PagineGrandiSuRichiesta();
    qint64 pronti = 0; // the characters from the start whose pages are given
    auto cresci = [&](qint64 totale) {
        const qint64 scritti = p - inizio;
        if (totale > kMassimoTesto)
            qBadAlloc();
        json.resize(int(qMin(qMax(totale, qint64(json.size()) * 3 / 2), kMassimoTesto)));
        inizio = json.data();
        fine = inizio + json.size();
        p = inizio + scritti;
        if (grandi) {
            ConsigliaPagineGrandi(inizio, fine);
            pronti = fine - inizio;
        }
    };
    auto spazio = [&](qint64 richiesti) {
        const qint64 scritti = p - inizio;
        if (pronti - scritti >= richiesti)
            return;
        if (fine - p < richiesti)
            cresci(scritti + richiesti);
        if (!grandi) {
            const qint64 fino = qMin<qint64>(fine - inizio, scritti + richiesti + kPassoPagine);
            DaiPagine(inizio + pronti, inizio + fino);
            pronti = fino;
        }
    };
    // A row's cells are read in one walk over its entries where they are
    // its own: the member of each field number, -1 for none (and for all
    // when two members read one field).
    int ultimoNcd = -1;
    for (const Membro &membro : qAsConst(membri))
        ultimoNcd = qMax(ultimoNcd, membro.ncd);
    std::vector<int> membroDi(size_t(ultimoNcd + 1), -1);
    bool perVoci = true;
    for (int m = 0; m < membri.size() && perVoci; ++m) {
        const int ncd = membri.at(m).ncd;
        if (ncd < 0)
            continue;
        perVoci = membroDi[size_t(ncd)] < 0;
        membroDi[size_t(ncd)] = m;
    }
    std::vector<const QString *> celle(size_t(membri.size()));
    static const QString nessuno;
    // From da to a of the members' texts, room for more after them made.
    auto copia = [&](int da, int a, qint64 dopo) {
        spazio(a - da + dopo);
        std::memcpy(p, testo0 + da, size_t(a - da) * sizeof(QChar));
        p += a - da;
    };

    spazio(64);
    p = ScriviLatin1(p, "[\n");
    QString cella;
    const int n = righe->Count();
    for (int r = 0; r < n; ++r) {
        // The row and its field block are a miss each: both are asked for
        // ahead of their turn.
        if (r + 2 * kRigheAvanti < n)
            __builtin_prefetch(&righe->At(r + 2 * kRigheAvanti));
        if (r + kRigheAvanti < n)
            righe->At(r + kRigheAvanti).campiDati.Precarica();
        const TipoRiga &riga = righe->At(r);
        spazio(16);
        p = ScriviLatin1(p, "    {\n");
        const ContCampo &campi = riga.campiDati;
        if (perVoci && !campi.HasBase()) {
            std::fill(celle.begin(), celle.end(), &nessuno);
            const VociCampo &voci = campi.Voci();
            for (int i = 0, quante = voci.size(); i < quante; ++i) {
                const unsigned colonna = unsigned(voci.Colonna(i));
                if (colonna < membroDi.size() && membroDi[colonna] >= 0)
                    celle[size_t(membroDi[colonna])] = &voci.Testo(i);
            }
        } else {
            for (int m = 0; m < membri.size(); ++m)
                celle[size_t(m)] = &campi.GetValoreRef(membri.at(m).ncd);
        }
        int pendente = kFineRiga;
        bool scritto = includeEmptyValues && !membri.isEmpty();
        for (int m = 0; m < membri.size(); ++m) {
            const Membro &membro = membri.at(m);
            const QString *testo = celle[size_t(m)];
            if (membro.tipo == TipoDefCampo::ORA || membro.tipo == TipoDefCampo::MIME) {
                TestoCellaRiga(riga, *membro.colonna, cella);
                testo = &cella;
            }
            const bool data = membro.tipo == TipoDefCampo::DATA;
            if (data ? testo->size() != 8 : testo->isEmpty()) {
                if (!includeEmptyValues) {
                    if (pendente < membro.inizio)
                        copia(pendente, membro.inizio, 0);
                    pendente = membro.fine + (scritto ? 0 : kFineRiga);
                }
                continue;
            }
            scritto = true;
            copia(pendente, membro.fine - 1, qint64(testo->size() + 2) * 6);
            pendente = membro.fine - 1;
            const QChar *d = testo->constData();
            if (data) {
                // yyyy-mm-dd from yyyymmdd
                p = ScriviValore(p, d, 4);
                *p++ = QLatin1Char('-');
                p = ScriviValore(p, d + 4, 2);
                *p++ = QLatin1Char('-');
                p = ScriviValore(p, d + 6, 2);
            } else {
                p = ScriviValore(p, d, testo->size());
            }
        }
        if (pendente < testi.size())
            copia(pendente, testi.size(), 0);
        spazio(16);
        if (scritto)
            *p++ = QLatin1Char('\n');
        p = ScriviLatin1(p, r + 1 < n ? "    },\n" : "    }\n");
        // The first row tells about how long the text grows.
        if (r == 0 && n > 1) {
            const qint64 stima = qMin<qint64>(qint64(p - inizio) * n * 5 / 4, kMassimoTesto / 2);
            if (stima > fine - inizio)
                cresci(stima);
        }
    }
    spazio(4);
    p = ScriviLatin1(p, "]\n");
    json.truncate(int(p - inizio));
    return json;
}

// --- The row ---

ScriptRigaCore::ScriptRigaCore(KDTabDati *tabella, int idLista, int indice)
    : m_tabella(tabella)
    , m_idLista(idLista)
    , m_indice(indice)
{}

bool ScriptRigaCore::IsVuota() const
{
    KDTabDati *tabella = m_tabella.data();
    if (!tabella || !tabella->ListaEsiste(m_idLista))
        return true;
    const RigaList &righe = tabella->GetRigaList(m_idLista);
    return !righe.IsIndiceValido(m_indice) || righe.At(m_indice).IsVuota();
}

int ScriptRigaCore::UniqueId() const
{
    KDTabDati *tabella = m_tabella.data();
    if (!tabella || !tabella->ListaEsiste(m_idLista))
        return -1;
    const RigaList &righe = tabella->GetRigaList(m_idLista);
    return righe.IsIndiceValido(m_indice) ? righe.At(m_indice).id : -1;
}

bool ScriptRigaCore::Valore(const QString &colonna, bool mime, QString &testo) const
{
    testo.clear();
    KDTabDati *tabella = m_tabella.data();
    if (!tabella || !tabella->EsisteNomeXml(colonna))
        return false;
    return ScriptTabellaCore::TestoCella(
        tabella, m_idLista, m_indice, tabella->TrovaNcdDaNomeXml(colonna), mime, testo);
}

QString ScriptRigaCore::ToJson(const QStringList &colonne) const
{
    if (IsVuota())
        return QString();
    const QJsonObject oggetto =
        ScriptTabellaCore::RigaJson(m_tabella.data(),
                                    m_idLista,
                                    m_indice,
                                    ScriptTabellaCore::ColonneScelte(m_tabella.data(), colonne),
                                    true);
    return QString::fromUtf8(QJsonDocument(oggetto).toJson(QJsonDocument::Indented));
}

void ScriptRigaCore::Messaggio(const QString &msg, const QString &colonna, const QString &id) const
{
    ScriptTabellaCore::MessaggioCella(m_tabella.data(), m_indice, colonna, msg, id);
}
