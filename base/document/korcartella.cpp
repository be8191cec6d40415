/*
 * Implements the document: it owns the data units and the application object and ties together
 * file name, settings, password check and undo. Units are raw pointers in m_dataUnits, so whenever
 * one goes, through RimuoviDataUnit, TogliDataUnit or the destructor, the list and
 * m_tabellaImpostazioni must stop pointing to it. Once the units are in place CollegaTabelle finds
 * the settings table, which the settings methods hand to ImpostazioniCartella. Changes of the
 * modified, read-only or untitled state advance VersioneDocumenti, and the first two also emit
 * CartellaModified.
 */
#include "base/document/korcartella.h"

#include "base/table/findmgr.h"
#include "base/services/idialoghi.h"
#include "base/document/impostazionicartella.h"
#include "base/table/kdtabdati.h"
#include "base/services/koraction.h"
#include "base/table/kordataunit.h"
#include "base/services/languagedll.h"
#include "base/document/listaoperazioniundo.h"
#include "base/services/msgmgr.h"
#include "base/document/operazioneundo.h"
#include "base/document/parametrinuovacartella.h"
#include "base/services/secondidaavvio.h"
#include "base/document/storiaundo.h"
#include "base/document/tipofileapp.h"
#include "base/document/versionedocumenti.h"
#include "base/services/toolmgr.h"
#include "system/appmsg.h"
#include "system/apptext.h"
#include "system/cprogrversion.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

namespace {

// Process-wide: every untitled document takes the next number.
int s_contatoreSenzaNome = 0;

int ConfrontaTesti(const QString &a, const QString &b, bool senzaMaiuscole)
{
    return QString::compare(a, b, senzaMaiuscole ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

void AggiungiMessaggio(const TextDef &testo, KorCartella *cartella)
{
    if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr())
        msgMgr->AggiungiMsgCartella(testo, cartella);
}

} // namespace

KorCartella::KorCartella()
    : m_versioneCreazione(CProgrVersion::GetProgramVersion())
{
    // List ids start at 1: index 0 gets id 1, and GetRigaListCartella relies on this when it
    // subtracts 1.
    for (int i = 0; i < NumeroListeCartella; ++i)
        m_listeCartella[i].idLista = i + 1;
}

KorCartella::KorCartella(const ParametriNuovaCartella &parametri)
    : KorCartella()
{
    m_parametri = ParametriCartella(parametri);
}

KorCartella::~KorCartella()
{
    // Messages are filed under this document's pointer, so the managers are told to drop their
    // lists while the object is still whole.
    if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr())
        msgMgr->ClearList(this, true);
    if (FindMgr *findMgr = ToolMgr::GetFindMgr())
        findMgr->ClearList(this);
    VersioneDocumenti::Avanza();
    emit CartellaDeleted();
    // Points to one of the units, so it is cleared before they are deleted.
    m_tabellaImpostazioni = nullptr;
    // Empties the member first, so code that runs while a unit is being deleted finds no units in
    // the document.
    const QList<KorDataUnit *> units = std::exchange(m_dataUnits, {});
    // Without this, deleting a unit would call TogliDataUnit on a document that is already being
    // taken down.
    for (KorDataUnit *unit : units)
        disconnect(unit, &QObject::destroyed, this, nullptr);
    qDeleteAll(units);
    // The application goes after the units, so it still exists while their destructors run.
    m_applicazione.reset();
}

void KorCartella::SetApplicazione(KorAction *applicazione)
{
    m_applicazione.reset(applicazione);
}

StoriaUndo *KorCartella::GetStoriaUndo()
{
    if (!m_storiaUndo)
        m_storiaUndo = std::make_unique<StoriaUndo>();
    return m_storiaUndo.get();
}

void KorCartella::ImpostaTabellaCancellazione(KDTabDati *tabella)
{
    GetStoriaUndo()->ImpostaTabellaCancellazione(tabella);
}

bool KorCartella::AggiungiDataUnit(KorDataUnit *unit)
{
    if (!unit)
        return false;
    m_dataUnits.append(unit);
    ++m_versioneDataUnit;
    // A unit deleted behind the document's back (Elimina) must not stay in the list.
    connect(unit, &QObject::destroyed, this, [this, unit] { TogliDataUnit(unit); });
    return true;
}

// Runs from the destroyed signal, when the derived parts of unit are already gone: only its
// address may be compared, and none of its members called. removeAll also takes out a second entry
// of the same unit.
void KorCartella::TogliDataUnit(KorDataUnit *unit)
{
    m_dataUnits.removeAll(unit);
    ++m_versioneDataUnit;
    if (static_cast<KorDataUnit *>(m_tabellaImpostazioni) == unit && !m_dataUnits.contains(unit))
        m_tabellaImpostazioni = nullptr;
}

bool KorCartella::RimuoviDataUnit(KorDataUnit *unit, bool differita)
{
    if (!unit || !m_dataUnits.removeOne(unit))
        return false;
    ++m_versioneDataUnit;
    // Added twice: the unit stays owned (and watched) through its other entry.
    if (m_dataUnits.contains(unit))
        return true;
    // Done before the unit goes, so that destroyed does not lead back into TogliDataUnit and count
    // the removal twice.
    disconnect(unit, &QObject::destroyed, this, nullptr);
    if (static_cast<KorDataUnit *>(m_tabellaImpostazioni) == unit)
        m_tabellaImpostazioni = nullptr;
    // In both cases the unit has already left the list, so lookups do not find it even if Elimina
    // destroys it later.
    if (differita)
        unit->Elimina();
    else
        delete unit;
    return true;
}

bool KorCartella::RimuoviDataUnitId(int id, bool differita)
{
    bool trovata = false;
    // Ends because each round takes one entry out. A unit added twice needs two rounds: the first
    // drops one entry, the second removes the unit itself.
    while (KorDataUnit *unit = TrovaDataUnitId(id)) {
        RimuoviDataUnit(unit, differita);
        trovata = true;
    }
    return trovata;
}

KorDataUnit *KorCartella::TrovaDataUnitId(int id) const
{
    for (KorDataUnit *unit : m_dataUnits) {
        if (unit->GetId() == id)
            return unit;
    }
    return nullptr;
}

KDTabDati *KorCartella::GetDataUnit(int id) const
{
    // Null both when no unit has the id and when the first unit with it is not a KDTabDati.
    return qobject_cast<KDTabDati *>(TrovaDataUnitId(id));
}

KorDataUnit *KorCartella::TrovaDataUnit(const QString &nomeXml, bool senzaMaiuscole) const
{
    for (KorDataUnit *unit : m_dataUnits) {
        if (ConfrontaTesti(unit->GetNomeXml(), nomeXml, senzaMaiuscole) == 0)
            return unit;
    }
    return nullptr;
}

KorDataUnit *KorCartella::TrovaDataUnitNome(const QString &nome, bool senzaMaiuscole) const
{
    for (KorDataUnit *unit : m_dataUnits) {
        if (ConfrontaTesti(unit->GetNome(), nome, senzaMaiuscole) == 0)
            return unit;
    }
    return nullptr;
}

int KorCartella::GetNumeroTabelleVisibili() const
{
    return int(std::count_if(m_dataUnits.cbegin(), m_dataUnits.cend(), [](KorDataUnit *unit) {
        return unit->IsVisibile();
    }));
}

QList<KorDataUnit *> KorCartella::GetListaDataUnitOrdinata(bool soloSalvate, bool perId) const
{
    // Key id x 10000 + order (or order x 10000 + id); a stable sort keeps the
    // list order of equal keys, for any number of units.
    struct Voce
    {
        qint64 chiave;
        KorDataUnit *unit;
    };
    std::vector<Voce> voci;
    voci.reserve(size_t(m_dataUnits.size()));
    for (KorDataUnit *unit : m_dataUnits) {
        if (soloSalvate && !unit->IsSalvaDati())
            continue;
        const qint64 id = unit->GetId();
        const qint64 ordine = unit->GetOrdine();
        // Id 50 with order 3 gives 500003 by id and 30050 by order. The second number should stay
        // below 10000, or it spills into the first. The key is 64 bits wide because in 32 bits the
        // product would overflow from 214749 on.
        voci.push_back({perId ? id * 10000 + ordine : ordine * 10000 + id, unit});
    }
    std::stable_sort(
        voci.begin(), voci.end(), [](const Voce &a, const Voce &b) { return a.chiave < b.chiave; });
    QList<KorDataUnit *> lista;
    lista.reserve(int(voci.size()));
    for (const Voce &voce : voci)
        lista.append(voce.unit);
    return lista;
}

QList<KDTabDati *> KorCartella::GetListaDataUnit(bool soloSalvate, bool perId) const
{
    QList<KDTabDati *> tabelle;
    for (KorDataUnit *unit : GetListaDataUnitOrdinata(soloSalvate, perId)) {
        if (auto *tabella = qobject_cast<KDTabDati *>(unit))
            tabelle.append(tabella);
    }
    return tabelle;
}

KorDataUnit *KorCartella::GetDataUnitPrecedente(const KorDataUnit *unit) const
{
    const int limite = unit ? unit->GetOrdine() : OrdineMassimo;
    KorDataUnit *migliore = nullptr;
    for (KorDataUnit *candidata : m_dataUnits) {
        const int ordine = candidata->GetOrdine();
        // Keeps the largest order strictly below the limit: among 10, 20 and 30 the unit with 30
        // gets the one with 20, and the unit with 10 gets null. Of equal orders the first in the
        // list wins.
        if (ordine < limite && (!migliore || ordine > migliore->GetOrdine()))
            migliore = candidata;
    }
    return migliore;
}

void KorCartella::ResetViste()
{
    for (KorDataUnit *unit : m_dataUnits) {
        if (auto *tabella = qobject_cast<KDTabDati *>(unit))
            tabella->NotifyViewResetTable();
    }
}

// Emits even when the flag does not change, and advances VersioneDocumenti before that, so
// receivers see the new version.
void KorCartella::SetModificata(bool modificata)
{
    m_modificata = modificata;
    VersioneDocumenti::Avanza();
    if (modificata) {
        m_oraModifica = SecondiDaAvvio();
    } else {
        // Zero goes with the unmodified state. Clearing also resets the flag of each unit, while
        // setting leaves the units alone.
        m_oraModifica = 0;
        for (KorDataUnit *unit : m_dataUnits)
            unit->SetModificato(false);
    }
    emit CartellaModified(modificata);
}

void KorCartella::SetOraSalvataggio()
{
    m_oraSalvataggio = SecondiDaAvvio();
}

void KorCartella::SetSolaLettura(bool solaLettura)
{
    m_solaLettura = solaLettura;
    VersioneDocumenti::Avanza();
    // The modified state is only repeated here, to let receivers know that something else about
    // the document changed.
    emit CartellaModified(m_modificata);
}

void KorCartella::SetSenzaNome(bool mantieniOrigine)
{
    m_tipoFile.SbloccaFile();
    m_solaLettura = false;
    m_convertita = false;
    // Has to come before the name is cleared, since GetNomeFile would then be empty.
    if (mantieniOrigine)
        m_nomeFileOrigine = GetNomeFile();
    m_tipoFile.SetNomeFile(QString());
    VersioneDocumenti::Avanza();
    // The first untitled document gets 0, which ComponiNomeFileProposto shows without a number;
    // the second gets 1 and reads "name - 1".
    m_parametri.numeroSenzaNome = s_contatoreSenzaNome++;
}

QString KorCartella::GetCartellaFile() const
{
    const QString cartella = TipoFile::EstraiPath(GetNomeFile());
    return cartella.isEmpty() ? m_cartellaDefault : cartella;
}

bool KorCartella::SetCartellaDefault(const QString &cartella)
{
    // Once the document has a file, its folder comes from the file name and a default is refused.
    if (!GetNomeFile().isEmpty())
        return false;
    m_cartellaDefault = cartella;
    return true;
}

QString KorCartella::AggiungiPathCartella(const QString &nome) const
{
    return TipoFile::CambiaPath(nome, GetCartellaFile());
}

QString KorCartella::GetPercorsoAssoluto(const QString &nome) const
{
    QString base = GetNomeFile();
    if (base.isEmpty())
        base = m_cartellaDefault;
    if (base.isEmpty()) // the Documents folder itself, not its parent
        return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .absoluteFilePath(nome);
    // absoluteDir drops what follows the last slash. That turns a file name into its folder, but
    // it also means that m_cartellaDefault must end in a slash: "/a/b/" gives /a/b, while "/a/b"
    // gives /a. An absolute nome comes back with its own path.
    return QFileInfo(base).absoluteDir().absoluteFilePath(nome);
}

QString KorCartella::GetPercorsoRelativo(const QString &nome) const
{
    return QFileInfo(GetNomeFile()).absoluteDir().relativeFilePath(nome);
}

// Picks the first that applies: the document's own name, the name it came from, or a name built
// from the application's. conEstensione affects only the built name.
QString KorCartella::ComponiNomeFileProposto(const QString &nomeFile,
                                             const QString &nomeOrigine,
                                             const QString &cartella,
                                             const QString &nomeApplicazione,
                                             int numeroSenzaNome,
                                             bool conEstensione)
{
    if (!nomeFile.isEmpty())
        return nomeFile;
    if (!nomeOrigine.isEmpty()) {
        const QString nome = QFileInfo(nomeOrigine).fileName();
        if (cartella.startsWith(QDir::tempPath(), Qt::CaseInsensitive))
            return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                   + QLatin1Char('/') + nome;
        // No separator is added, so cartella must bring its own.
        return cartella + nome;
    }
    QString nome = nomeApplicazione;
    // Number 2 with the extension gives "name - 2.ac2"; 0 leaves the number out.
    if (numeroSenzaNome > 0)
        nome += QStringLiteral(" - ") + QString::number(numeroSenzaNome);
    if (conEstensione)
        nome += QStringLiteral(".ac2");
    return TipoFile::NomeFileValido(nome);
}

QString KorCartella::ComponiTitolo(const QString &nomeFile,
                                   bool percorsoCompleto,
                                   const QString &intestazioneSinistra,
                                   const QString &intestazioneDestra,
                                   const QString &nomeProposto,
                                   bool solaLettura)
{
    QString titolo;
    if (!nomeFile.isEmpty()) {
        titolo =
            TipoFile::AbbreviaPath(percorsoCompleto ? nomeFile : TipoFile::EstraiNomeFile(nomeFile),
                                   LunghezzaMassimaTitolo);
    } else if (!intestazioneSinistra.isEmpty()) {
        titolo = intestazioneSinistra;
        if (!intestazioneDestra.isEmpty())
            titolo += QStringLiteral(" - ") + intestazioneDestra;
    } else {
        titolo = TipoFile::AbbreviaPath(nomeProposto, LunghezzaMassimaTitolo);
    }
    // Added after the shortening, so the mark is not cut off; the title can therefore exceed
    // LunghezzaMassimaTitolo.
    if (solaLettura)
        titolo +=
            QStringLiteral("[%1]").arg(AppText(AppText::CAPTION_FILEREADONLY).GetTextProgramma());
    return titolo;
}

void KorCartella::AggiornaApplicazione()
{
    if (m_applicazione)
        m_applicazione->AggiornaApplicazione(true);
}

void KorCartella::AggiornaStato(CalcolatoreHash &calcolatore)
{
    if (m_applicazione)
        m_applicazione->AggiornaStato(calcolatore);
    // Sorting by id keeps the hash from depending on the order in which units with different ids
    // were added. Units that are not saved do not count.
    for (KorDataUnit *unit : GetListaDataUnitOrdinata(true, true))
        unit->CalcolaHash(calcolatore);
}

QString KorCartella::GetVersioneCompatibilita() const
{
    QString versione = CProgrVersion::GetVersioneMinima(1);
    if (m_applicazione)
        versione =
            CProgrVersion::GetVersioneMassima(m_applicazione->GetTestoApplicazione(), versione);
    return CProgrVersion::GetVersioneMassima(m_versioneMinima, versione);
}

bool KorCartella::IsInSalvataggio()
{
    // tryLock(0) does not wait: failing means that the mutex is held now. The lock is given back
    // at once, so the answer can be out of date when the caller uses it.
    if (!m_mutexSalvataggio.tryLock(0))
        return true;
    m_mutexSalvataggio.unlock();
    return false;
}

QString KorCartella::GetProprieta(int numero) const
{
    return m_proprieta.GetValore(numero);
}

void KorCartella::SetProprieta(int numero, const QString &testo)
{
    if (testo.isEmpty())
        m_proprieta.Rimuovi(numero);
    else
        m_proprieta.SetValore(numero, testo);
}

RigaList *KorCartella::GetRigaListCartella(int idLista)
{
    // Valid ids are 1 to NumeroListeCartella; 0 or one above the end gives null. The returned
    // pointer leads into the document and must not outlive it.
    if (idLista < 1 || idLista > NumeroListeCartella)
        return nullptr;
    return &m_listeCartella[size_t(idLista - 1)];
}

bool KorCartella::CollegaTabelle()
{
    // Must run after the units have been added. The table is stored first, so the application's
    // own CollegaTabelle can already read settings.
    m_tabellaImpostazioni = GetDataUnit(IdTabellaSyskey);
    if (!m_tabellaImpostazioni)
        return false;
    return !m_applicazione || m_applicazione->CollegaTabelle();
}

bool KorCartella::LeggiImpostazione(QString *valore,
                                    const QString &sezione,
                                    const QString &sottosezione,
                                    const QString &chiave) const
{
    return ImpostazioniCartella::LeggiImpostazione(
        TabellaImpostazioni(), valore, sezione, sottosezione, chiave);
}

bool KorCartella::LeggiImpostazioneInt(int *valore,
                                       const QString &sezione,
                                       const QString &sottosezione,
                                       const QString &chiave) const
{
    return ImpostazioniCartella::LeggiImpostazioneInt(
        TabellaImpostazioni(), valore, sezione, sottosezione, chiave);
}

bool KorCartella::LeggiImpostazioneLong(long *valore,
                                        const QString &sezione,
                                        const QString &sottosezione,
                                        const QString &chiave) const
{
    return ImpostazioniCartella::LeggiImpostazioneLong(
        TabellaImpostazioni(), valore, sezione, sottosezione, chiave);
}

bool KorCartella::LeggiImpostazioneBool(bool *valore,
                                        const QString &sezione,
                                        const QString &sottosezione,
                                        const QString &chiave) const
{
    return ImpostazioniCartella::LeggiImpostazioneBool(
        TabellaImpostazioni(), valore, sezione, sottosezione, chiave);
}

bool KorCartella::ScriviImpostazione(const QString &valore,
                                     const QString &sezione,
                                     const QString &sottosezione,
                                     const QString &chiave)
{
    return ImpostazioniCartella::ScriviImpostazione(
        TabellaImpostazioni(), valore, sezione, sottosezione, chiave);
}

bool KorCartella::ScriviImpostazioneInt(int valore,
                                        const QString &sezione,
                                        const QString &sottosezione,
                                        const QString &chiave)
{
    return ImpostazioniCartella::ScriviImpostazioneInt(
        TabellaImpostazioni(), valore, sezione, sottosezione, chiave);
}

bool KorCartella::VerificaPassword(const QString &dato)
{
    return VerificaPassword(dato, [this](const QString &testo) {
        // Without a password only an empty text matches, so such a document passes without a
        // question.
        return m_parametri.HasPassword() ? m_parametri.VerificaPassword(testo) : testo.isEmpty();
    });
}

bool KorCartella::VerificaPassword(const QString &dato,
                                   const std::function<bool(const QString &)> &corrisponde)
{
    // Input is turned to upper case before each comparison, so corrisponde must work with
    // upper-case text.
    if (corrisponde(dato.toUpper()))
        return true;
    // A password supplied by the caller gets one try; the dialog is used only when none was given.
    if (!dato.isEmpty()) {
        AggiungiMessaggio(AppMsg(AppMsg::ERR_PASSWORDERRATA), this);
        return false;
    }
    for (int tentativo = 0; tentativo < TentativiPassword; ++tentativo) {
        QString password;
        if (!ToolMgr::GetDialoghi()->getPassword(password))
            return false;
        if (corrisponde(password.toUpper()))
            return true;
        AggiungiMessaggio(AppMsg(AppMsg::ERR_PASSWORDERRATA), this);
    }
    AggiungiMessaggio(AppMsg(AppMsg::ERR_PASSWORDESAURITITENTATIVI), this);
    return false;
}

KDTabDati *KorCartella::TabellaImpostazioni() const
{
    // Falls back to a search by id when CollegaTabelle has not run or the table was removed, and
    // can still be null.
    return m_tabellaImpostazioni ? m_tabellaImpostazioni : GetDataUnit(IdTabellaSyskey);
}

void KorCartella::ModificaImpostazioni(const ParametriCartella &nuovi, ListaOperazioniUndo *passo)
{
    RigaList istantanea;
    ImpostazioniCartella::ModificaImpostazioni(this,
                                               m_parametri,
                                               nuovi,
                                               TabellaImpostazioni(),
                                               m_dataUnits,
                                               passo ? &istantanea : nullptr);
    // The undo step gets the rows as they were before the change; with no passo the snapshot is
    // not even taken.
    if (passo)
        passo->AggiungiOperazioneDocumento(OperazioneUndo::DOCUMENTO, this)
            ->SetImpostazioniSalvate(istantanea);
}

void KorCartella::ScriviDatiBase()
{
    ImpostazioniCartella::ScriviDatiBase(
        m_parametri, TabellaImpostazioni(), m_applicazione.get(), m_dataUnits);
}

void KorCartella::LeggiDatiBase()
{
    if (ImpostazioniCartella::LeggiDatiBase(
            m_parametri, TabellaImpostazioni(), m_applicazione.get(), m_dataUnits))
        emit DefaultFontChanged();
}

QString KorCartella::GetNomeFileProposto(bool conEstensione) const
{
    return ComponiNomeFileProposto(
        GetNomeFile(),
        m_nomeFileOrigine,
        GetCartellaFile(),
        TipoFileApp::GetNomeApplicazione(m_parametri.GetTipoFile(), GetLangModule()),
        m_parametri.numeroSenzaNome,
        conEstensione);
}

QString KorCartella::GetTitolo(bool percorsoCompleto) const
{
    return ComponiTitolo(GetNomeFile(),
                         percorsoCompleto,
                         m_parametri.Intestazione1,
                         m_parametri.Intestazione2,
                         GetNomeFile().isEmpty() ? GetNomeFileProposto(false) : QString(),
                         m_solaLettura);
}

void KorCartella::GetParametriNuovaCartella(ParametriNuovaCartella *parametri) const
{
    parametri->tipoFile = m_parametri.GetTipoFile();
    parametri->decimaliImporto = m_parametri.arrotonda.GetDecimals();
    parametri->arrotondamento = m_parametri.arrotonda.GetMode();
    parametri->nazione = m_parametri.NazioneNr;
    parametri->lingua = m_parametri.GetLocale();
    if (m_applicazione)
        m_applicazione->GetCaratteristiche(*parametri);
}

LangModule *KorCartella::GetLangModuleCreazione() const
{
    return LanguageDll::Instance()->GetLangModule(m_parametri.GetLocaleCreazione());
}

QString KorCartella::GetTesto(const TextDef &testo) const
{
    return testo.GetText(GetLangModule());
}

// Writes edited views back. Each of the two view tables shows one list of another table:
// GetAttributo23 gives the id of that table, GetAttributoNonSalvato the id of the list.
// AggiornaTabelleDerivate goes the other way.
void KorCartella::GetTabelleModificate()
{
    for (const int id : {IdTabellaTestiMemorizzati, IdTabellaArchivio}) {
        KDTabDati *vista = GetDataUnit(id);
        if (!vista || !vista->IsModificato())
            continue;
        KDTabDati *sorgente = GetDataUnit(vista->GetAttributo23());
        if (!sorgente)
            continue;
        RigaList righe = vista->GetRighe();
        // The view holds the rows as its own base list, so the copy needs the source's list id
        // before it goes to SetRigaList.
        righe.idLista = vista->GetAttributoNonSalvato();
        sorgente->SetRigaList(righe);
        // Marks the edits as delivered, so the next call does not write them again.
        vista->SetModificato(false);
    }
}

// Refreshes the views from their sources and overwrites edits still in them, so
// GetTabelleModificate has to run first where those count.
void KorCartella::AggiornaTabelleDerivate(int idSorgente, int lista)
{
    for (const int id : {IdTabellaTestiMemorizzati, IdTabellaArchivio}) {
        KDTabDati *vista = GetDataUnit(id);
        if (!vista)
            continue;
        KDTabDati *sorgente = GetDataUnit(vista->GetAttributo23());
        if (!sorgente)
            continue;
        const int idLista = vista->GetAttributoNonSalvato();
        // An idSorgente of 0 refreshes both views and ignores lista. For a view of list 3 in table
        // 12, the call (12, 3) refreshes it and (12, 4) skips it.
        if (idSorgente != 0 && (idSorgente != sorgente->GetId() || lista != idLista))
            continue;
        // A list the source does not hold reads as empty and is not created.
        RigaList righe;
        if (sorgente->ListaEsiste(idLista))
            righe = sorgente->GetRigaList(idLista);
        righe.idLista = RigaList::IdListaBase;
        vista->SetRighe(righe);
        vista->SetModificato(false);
    }
}
