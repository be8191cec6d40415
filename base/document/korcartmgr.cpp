/*
 * Keeps the list of open documents and decides when each one is deleted. CreaCartella makes a
 * document with one use counted, AggiungiCartella lists it, TrovaCartella lends it with a further
 * use, and RilasciaCartella takes uses back. ChiudiCartella removes a document from the open list;
 * while uses remain it waits in m_chiuse until the last one is returned. Both lists are guarded by
 * m_mutex, which has to be recursive because methods that hold it call others that lock it again.
 */
#include "base/document/korcartmgr.h"

#include "base/document/catalogomodelli.h"
#include "base/services/idialoghi.h"
#include "base/services/impostazionibase.h"
#include "base/table/kdtabdati.h"
#include "base/services/koraction.h"
#include "base/document/korcartella.h"
#include "base/document/versionedocumenti.h"
#include "base/table/kordataunit.h"
#include "base/services/languagedll.h"
#include "base/table/listacontcampo.h"
#include "base/services/msgmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/services/pr2app.h"
#include "base/document/storiaundo.h"
#include "base/document/tabellecartella.h"
#include "base/services/tipofile.h"
#include "base/document/tipofileapp.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "system/appmsg.h"
#include "system/cprogrversion.h"
#include "system/cprogrversionnum.h"
#include "system/langmodule.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <utility>

namespace {

// One callback shared by all managers, created on first use and empty until
// SetDialogoNuovaCartella fills it. Callers have to test it before the call.
KorCartMgr::DialogoNuovaCartella &DialogoNuova()
{
    static KorCartMgr::DialogoNuovaCartella dialogo;
    return dialogo;
}

KorCartMgr::DialogoCreaNuovaCartella &DialogoCreaNuova()
{
    static KorCartMgr::DialogoCreaNuovaCartella dialogo;
    return dialogo;
}

void Messaggio(const TextDef &testo)
{
    if (MsgMgr *msg = ToolMgr::GetMsgMgr())
        msg->AggiungiMsgCartella(testo, nullptr);
}

// Upper case makes the comparison ignore letter case, so paths that differ only in case count as
// the same document.
QString ChiaveFile(const QString &nomeFile)
{
    return TipoFile::GetFilePath(nomeFile).toUpper();
}

} // namespace

namespace {

// The message list's questions about documents and tables, answered from
// the manager's open documents only: a closed one is never dereferenced.
class ContestoCartelle : public MsgContesto
{
public:
    explicit ContestoCartelle(const KorCartMgr *mgr)
        : m_mgr(mgr)
    {}
    bool IsCartellaAperta(const KorCartella *cartella) const override
    {
        // Only the open list is searched: a document that was closed but is still held counts as
        // not open, although the object still exists.
        return m_mgr->EsisteCartella(cartella);
    }
    bool IsDataUnitAperta(const KorDataUnit *dataUnit) const override
    {
        return m_mgr->EsisteDataUnit(dataUnit);
    }
    KorCartella *GetCartella(const KorDataUnit *dataUnit) const override
    {
        return m_mgr->GetCartellaDi(dataUnit);
    }
    QString GetNomeFileProposto(const KorCartella *cartella) const override
    {
        // The check has to stand first: the pointer may belong to a document already deleted, and
        // the search only compares it.
        return IsCartellaAperta(cartella) ? cartella->GetNomeFileProposto(true) : QString();
    }
    QString GetIntestazione(const KorDataUnit *dataUnit) const override
    {
        return IsDataUnitAperta(dataUnit) ? dataUnit->GetIntestazione() : QString();
    }
    QString GetNome(const KorDataUnit *dataUnit) const override
    {
        return IsDataUnitAperta(dataUnit) ? dataUnit->GetNome() : QString();
    }
    QString GetNomeCampo(const KorDataUnit *dataUnit, int colonna) const override
    {
        const auto *tabella = dynamic_cast<const KDTabDati *>(dataUnit);
        if (colonna <= 0 || tabella == nullptr || !IsDataUnitAperta(dataUnit)
            || !tabella->NcdExist(colonna))
            return QString();
        return tabella->GetColonnaByNcd(colonna).GetNomeCampo();
    }

private:
    const KorCartMgr *m_mgr;
};

} // namespace

KorCartMgr::KorCartMgr(QObject *parent)
    : QObject(parent)
    , m_timerAutosave(new QTimer(this))
    , m_contestoMsg(std::make_unique<ContestoCartelle>(this))
{
    m_timerAutosave->setInterval(IntervalloAutosaveMs);
    m_timerAutosave->setSingleShot(false);
    // A tick during an operation is left out: saving would read the tables
    // the operation is changing.
    connect(m_timerAutosave, &QTimer::timeout, this, [this] {
        const WaitTool *attesa = WaitTool::Instance();
        if (!attesa || !attesa->IsActive())
            SalvaAutomatico();
    });
    m_timerAutosave->start();
}

KorCartMgr::~KorCartMgr()
{
    QMutexLocker lock(&m_mutex);
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    bool aggiunti = false;
    while (!m_cartelle.isEmpty()) {
        // Taken off the list before the delete, so that code run by the document's destructor no
        // longer finds it among the open ones.
        KorCartella *cartella = m_cartelle.takeFirst();
        // AggiungiFileLista stands left of the || so that it runs for each such document; with
        // aggiunti first, it would be skipped after the first success. aggiunti becomes true only
        // if the settings exist, and the save below relies on that.
        if (cartella->GetTipoSpeciale() != KorCartella::TipoSpecialeInfoSistema && impostazioni)
            aggiunti = impostazioni->AggiungiFileLista(0, cartella->GetNomeFile()) || aggiunti;
        delete cartella;
    }
    // Closed documents still held at exit go too.
    qDeleteAll(std::exchange(m_chiuse, {}));
    // The settings were written before: the files closed here would be lost.
    if (aggiunti)
        impostazioni->SalvaListaRecenti();
    AggiornaContestoMessaggi();
}

// To be called after each change to m_cartelle. Another manager's answerer is left in place when
// this list is empty.
void KorCartMgr::AggiornaContestoMessaggi()
{
    // A document of this manager becomes the current one; the last one
    // closed leaves no answerer behind.
    if (!m_cartelle.isEmpty())
        MsgContesto::SetCorrente(m_contestoMsg.get());
    else if (MsgContesto::Corrente() == m_contestoMsg.get())
        MsgContesto::SetCorrente(nullptr);
}

void KorCartMgr::SetDialogoNuovaCartella(const DialogoNuovaCartella &dialogo)
{
    DialogoNuova() = dialogo;
}

void KorCartMgr::SetDialogoNuovaCartella(const DialogoNuovaCartellaSemplice &dialogo)
{
    // An empty callback is not wrapped: the wrapper itself would test as set,
    // HasDialogoNuovaCartella would answer true and the call inside would have nothing to run.
    if (!dialogo) {
        DialogoNuova() = nullptr;
        return;
    }
    DialogoNuova() = [dialogo](ParametriNuovaCartella &parametri, bool) {
        return dialogo(parametri);
    };
}

bool KorCartMgr::MostraDialogoNuovaCartella(ParametriNuovaCartella &parametri)
{
    const DialogoNuovaCartella &mostra = DialogoNuova();
    // False both when no dialog is set and when the dialog declines. The second argument is true
    // here and false where a document is about to be created.
    return mostra && mostra(parametri, true);
}

bool KorCartMgr::HasDialogoNuovaCartella()
{
    return static_cast<bool>(DialogoNuova());
}

KorCartella *KorCartMgr::CreaCartella(const ParametriNuovaCartella &parametri, bool consentiSistema)
{
    auto *cartella = new KorCartella(parametri);
    // The application object is built around the document, so the document comes first; if no
    // application results, it is deleted again.
    KorAction *applicazione = KorAction::CreaApplicazione(cartella, parametri, consentiSistema);
    if (!applicazione) {
        delete cartella;
        Messaggio(AppMsg(AppMsg::ERR_APPNONSUPPORTATA));
        return nullptr;
    }
    cartella->SetApplicazione(applicazione);
    // This first use goes to the caller, who gives it back through RilasciaCartella. The document
    // is not in the open list yet.
    cartella->AddRef();
    return cartella;
}

KorCartella *KorCartMgr::CreaNuovaCartellaDialogo(const ParametriNuovaCartella &parametri,
                                                  bool dialogo,
                                                  bool consentiSistema)
{
    // The dialog edits this copy, so the caller's parameters stay as they were; they are stored as
    // settings only after the dialog was accepted.
    ParametriNuovaCartella copia(parametri);
    if (dialogo) {
        const DialogoNuovaCartella &mostra = DialogoNuova();
        if (!mostra || !mostra(copia, false))
            return nullptr;
        copia.SalvaImpostazioni();
    }
    KorCartella *cartella = CreaCartella(copia, consentiSistema);
    if (!cartella)
        return nullptr;
    // The document is not listed yet, so it is deleted directly: ChiudiCartella would refuse it.
    if (!TabelleCartella::CreaTabelle(*cartella, &copia)) {
        delete cartella;
        Messaggio(AppMsg(AppMsg::ERR_APPNONSUPPORTATA));
        return nullptr;
    }
    // Clears what filling the tables may have marked, so that a fresh document does not count as
    // modified.
    cartella->SetModificata(false);
    AggiungiCartella(cartella);
    return cartella;
}

void KorCartMgr::SetDialogoCreaNuovaCartella(const DialogoCreaNuovaCartella &dialogo)
{
    DialogoCreaNuova() = dialogo;
}

KorCartella *KorCartMgr::CreaNuovaKorCartella()
{
    ListaContCampo catalogo;
    CatalogoModelli::LeggiCatalogoModelli(catalogo, Pr2App::GetPath(Pr2App::PATH_ESEMPI));
    SceltaNuovaCartella scelta;
    const DialogoCreaNuovaCartella &crea = DialogoCreaNuova();
    if (!crea || !crea(catalogo, scelta))
        return nullptr;

    KorCartella *cartella = nullptr;
    // A chosen template is read from its file; otherwise a new document is built from the chosen
    // type and language.
    if (!scelta.modello.isEmpty()) {
        cartella = LeggiDaFile(
            TipoFile::GetFilePath(scelta.modello), QString(), false, true, false, true, true);
    } else {
        ParametriNuovaCartella parametri(scelta.tipo);
        parametri.lingua = scelta.locale;
        const DialogoNuovaCartella &impostazioni = DialogoNuova();
        if (!impostazioni || !impostazioni(parametri, false))
            return nullptr;
        parametri.SalvaImpostazioni();
        // The settings dialog has just been shown, so it is switched off here; otherwise the user
        // would see it twice.
        cartella = CreaNuovaCartellaDialogo(parametri, false);
        if (!cartella) {
            if (MsgMgr *msg = ToolMgr::GetMsgMgr())
                msg->SetMsgDisplay(true);
            Messaggio(AppMsg(AppMsg::ERR_APPNONDISPONIBILE));
        }
    }
    if (!cartella)
        return nullptr;
    cartella->SetSenzaNome(false);
    if (const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase())
        cartella->SetCartellaDefault(impostazioni->OpenFileLastDirectory);
    cartella->AggiornaApplicazione();
    return cartella;
}

void KorCartMgr::AggiornaListaFile(const QString &nomeFile)
{
    if (ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase())
        impostazioni->AggiornaListaFile(0, nomeFile);
}

// The document is returned with one more use, which the caller must give back through
// RilasciaCartella. An exact path wins over a partial name, whatever the order in the list.
KorCartella *KorCartMgr::TrovaCartella(const QString &nomeFile, bool parziale)
{
    QMutexLocker lock(&m_mutex);
    KorCartella *trovata = nullptr;
    const QString chiave = ChiaveFile(nomeFile);
    for (KorCartella *cartella : qAsConst(m_cartelle)) {
        if (ChiaveFile(cartella->GetNomeFile()) == chiave) {
            trovata = cartella;
            break;
        }
    }
    if (!trovata && parziale) {
        const QString nome = nomeFile.toUpper();
        for (KorCartella *cartella : qAsConst(m_cartelle)) {
            const QString path = ChiaveFile(cartella->GetNomeFile());
            const QString base = QFileInfo(path).baseName();
            // The text must contain the file's whole base name and itself be part of the path. For
            // REPORT.TXT, "report.txt" is found, but "rep" is not, since it does not contain
            // REPORT.
            if (nome.contains(base) && path.contains(nome)) {
                trovata = cartella;
                break;
            }
        }
    }
    // Counted while the lock is held, so that no other thread can release and delete the document
    // between finding and lending it.
    if (trovata)
        trovata->AddRef();
    return trovata;
}

void KorCartMgr::RilasciaCartella(KorCartella *cartella, bool aggiornaListaFile)
{
    if (!cartella)
        return;
    QMutexLocker lock(&m_mutex);
    cartella->Release();
    if (cartella->GetRef() > 0)
        return;
    // The last use of a closed document: it goes now. The list is checked, so a
    // document that is neither listed nor closed here is never touched.
    const auto libera = [this, aggiornaListaFile](KorCartella *documento) {
        // The closed list is tried first, because ChiudiCartella accepts only documents that are
        // still open.
        if (m_chiuse.removeOne(documento))
            delete documento;
        else
            ChiudiCartella(documento, aggiornaListaFile);
    };
    if (QThread::currentThread() == thread()) {
        libera(cartella);
        return;
    }
    // Documents are QObjects of the manager's thread: delete them there, and
    // never in the middle of an operation that processes events.
    QMetaObject::invokeMethod(
        this,
        [this, cartella, libera] {
            WaitTool::EseguiFuoriAttesa(this, [this, cartella, libera] {
                QMutexLocker chiusura(&m_mutex);
                // Tested again because this runs later: meanwhile the document may have been lent
                // anew or deleted. The lists are searched before GetRef, since the pointer may no
                // longer be valid.
                if ((m_cartelle.contains(cartella) || m_chiuse.contains(cartella))
                    && cartella->GetRef() <= 0)
                    libera(cartella);
            });
        },
        Qt::QueuedConnection);
}

bool KorCartMgr::ChiudiCartella(KorCartella *cartella, bool aggiornaListaFile)
{
    QMutexLocker lock(&m_mutex);
    // Removing is also the test: closing the same document a second time finds nothing and returns
    // false.
    if (!cartella || !m_cartelle.removeOne(cartella))
        return false;
    VersioneDocumenti::Avanza();
    AggiornaContestoMessaggi();
    if (aggiornaListaFile && cartella->GetTipoSpeciale() != KorCartella::TipoSpecialeInfoSistema) {
        if (ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase())
            impostazioni->AggiungiFileLista(0, cartella->GetNomeFile());
    }
    if (cartella->GetRef() > 0) {
        // Still in use (a window, a report, a command, a script): its holders
        // see it closed and give their uses back; the last one deletes it.
        cartella->SetChiusa();
        // Its file can be opened again meanwhile.
        cartella->GetTipoFile().SbloccaFile();
        // Listed before the signal: a holder that gives back the last use in its slot finds the
        // document in m_chiuse and deletes it there. For the same reason cartella is not touched
        // after the signal.
        m_chiuse.append(cartella);
        emit cartella->CartellaChiusa();
        return true;
    }
    delete cartella;
    return true;
}

int KorCartMgr::GetNumeroCartelleChiuse() const
{
    QMutexLocker lock(&m_mutex);
    return m_chiuse.size();
}

bool KorCartMgr::AggiungiCartella(KorCartella *cartella)
{
    QMutexLocker lock(&m_mutex);
    // Listing adds no use, and a document already listed is refused, so it cannot appear twice.
    if (!cartella || m_cartelle.contains(cartella))
        return false;
    m_cartelle.append(cartella);
    VersioneDocumenti::Avanza();
    AggiornaContestoMessaggi();
    return true;
}

KorCartella *KorCartMgr::GetCartellaDi(const KorDataUnit *dataUnit) const
{
    if (!dataUnit)
        return nullptr;
    QMutexLocker lock(&m_mutex);
    for (KorCartella *cartella : qAsConst(m_cartelle)) {
        if (cartella->GetListaDataUnitOrdinata(false, true)
                .contains(const_cast<KorDataUnit *>(dataUnit)))
            return cartella;
    }
    return nullptr;
}

// Counts from the newest: with three documents, index 0 gives the one added last and index 2 the
// first. Unlike TrovaCartella it adds no use. An index out of range gives null.
KorCartella *KorCartMgr::GetCartella(int indice) const
{
    QMutexLocker lock(&m_mutex);
    if (indice < 0 || indice >= m_cartelle.size())
        return nullptr;
    return m_cartelle.at(m_cartelle.size() - 1 - indice);
}

int KorCartMgr::GetNumeroCartelle() const
{
    QMutexLocker lock(&m_mutex);
    return m_cartelle.size();
}

bool KorCartMgr::EsisteCartella(const KorCartella *cartella) const
{
    QMutexLocker lock(&m_mutex);
    return std::any_of(m_cartelle.cbegin(), m_cartelle.cend(), [cartella](const KorCartella *c) {
        return c == cartella;
    });
}

bool KorCartMgr::EsisteDataUnit(const KorDataUnit *dataUnit) const
{
    if (!dataUnit)
        return false;
    QMutexLocker lock(&m_mutex);
    for (const KorCartella *cartella : qAsConst(m_cartelle)) {
        // Asks for the units with the same arguments as GetCartellaDi, so that both agree on which
        // tables belong to open documents.
        const QList<KorDataUnit *> units = cartella->GetListaDataUnitOrdinata(false, true);
        if (units.contains(const_cast<KorDataUnit *>(dataUnit)))
            return true;
    }
    return false;
}

bool KorCartMgr::EsisteCartellaModificata() const
{
    QMutexLocker lock(&m_mutex);
    return std::any_of(m_cartelle.cbegin(), m_cartelle.cend(), [](const KorCartella *c) {
        return c->IsModificata();
    });
}

KorCartella *KorCartMgr::TrovaCartellaSpeciale(int tipoSpeciale) const
{
    QMutexLocker lock(&m_mutex);
    // The document added first wins if several have this type; no use is added.
    for (KorCartella *cartella : qAsConst(m_cartelle)) {
        if (cartella->GetTipoSpeciale() == tipoSpeciale)
            return cartella;
    }
    return nullptr;
}

void KorCartMgr::UpdateImpostazioniBaseChange()
{
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    if (!impostazioni)
        return;
    QMutexLocker lock(&m_mutex);
    // Documents waiting in m_chiuse are not reached and keep the undo limit they have.
    for (KorCartella *cartella : qAsConst(m_cartelle))
        cartella->GetStoriaUndo()->SetMassimoPassi(impostazioni->MaxUndo);
}
