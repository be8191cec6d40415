/*
 * Gives script objects engine-neutral access to one document: its tables, cells, information rows,
 * messages and stored settings. The constructor adds a use to the document and the destructor
 * gives it back. In between, lookups start from GetCartella, so a freed or closed document yields
 * an empty result or no action. Info keeps the rows it has read until InvalidaInfo is called,
 * while table lookups go to the document each time.
 */
#include "korapp/filtri/scriptdocumentocore.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/listainfo.h"
#include "base/file/fileproviderkorvel.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "korapp/filtri/scripttabellacore.h"
#include "system/carrotonda.h"
#include "system/langmodule.h"

namespace {

// Together with the script id these form the path of the settings row. Reading and saving must use
// the same pair, and changing either one leaves settings already stored in documents out of reach.
const QString kChiave1 = QStringLiteral("PREFERITI");
const QString kChiave2 = QStringLiteral("Apps");
constexpr int kCampoSezioneInfo = 1002;
constexpr int kCampoVoceInfo = 1003;
constexpr int kCampoValoreInfo = 1006;

} // namespace

ScriptDocumentoCore::ScriptDocumentoCore(KorCartella *cartella, const QString &scriptId)
    : m_cartella(cartella)
    , m_uso(cartella)
    , m_scriptId(scriptId)
{
    // This use is paired with the one release in the destructor. A null document is accepted and
    // takes no use.
    if (cartella)
        cartella->AddRef();
}

ScriptDocumentoCore::~ScriptDocumentoCore()
{
    // A document already freed is not touched again.
    if (!m_cartella)
        return;
    // The test above reads the QPointer because m_uso is a raw pointer and does not notice the
    // document's deletion. It does not go through GetCartella, so a closed but living document
    // still gets its use back.
    if (KorCartMgr *manager = ToolMgr::GetCartMgr())
        manager->RilasciaCartella(m_uso, false);
    else
        m_uso->Release();
}

KorCartella *ScriptDocumentoCore::GetCartella() const
{
    // The pointer is borrowed: no use is added for the caller.
    KorCartella *cartella = m_cartella.data();
    return cartella && !cartella->IsChiusa() ? cartella : nullptr;
}

QString ScriptDocumentoCore::Locale() const
{
    const KorCartella *cartella = GetCartella();
    const LangModule *lingua = cartella ? cartella->GetLangModule() : nullptr;
    return lingua ? lingua->LocaleName() : QString();
}

QStringList ScriptDocumentoCore::NomiTabelle() const
{
    QStringList nomi;
    const KorCartella *cartella = GetCartella();
    if (!cartella)
        return nomi;
    // Hidden tables and the syskey table are left out here only; TrovaTabella does not filter, so
    // it also finds them by name.
    for (KDTabDati *tabella : cartella->GetListaDataUnit(false, false))
        if (tabella->IsVisibile() && tabella->GetId() != KorCartella::IdTabellaSyskey)
            nomi.append(tabella->GetNomeXml());
    return nomi;
}

QVariantMap ScriptDocumentoCore::Arrotondamento() const
{
    QVariantMap arrotonda;
    const KorCartella *cartella = GetCartella();
    if (!cartella)
        return arrotonda;
    const CArrotonda &documento = cartella->GetParametri().arrotonda;
    arrotonda.insert(QStringLiteral("decimals"), documento.GetDecimals());
    // Scripts see 1 for half-even and 0 for whatever other mode is set.
    arrotonda.insert(QStringLiteral("mode"),
                     documento.GetMode() == CArrotonda::ARROT_HALF_EVEN ? 1 : 0);
    return arrotonda;
}

void ScriptDocumentoCore::AggiungiMessaggio(const QString &msg, const QString &idMsg) const
{
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    if (!messaggi)
        return;
    MsgItem item;
    // May be null: with the document closed the message is still added, just without a document.
    item.cartella = GetCartella();
    item.riga = -1;
    item.colonna = 0;
    item.testo = msg;
    // Script id "app1" and message id "err" give "app1::err". Both go in with one arg call, so a
    // "%2" inside the script id is not replaced in turn.
    item.helpId = QStringLiteral("%1::%2").arg(m_scriptId, idMsg);
    messaggi->AggiungiMsg(item);
}

void ScriptDocumentoCore::CancellaMessaggi() const
{
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
        if (KorCartella *cartella = GetCartella())
            messaggi->ClearList(cartella, false);
}

bool ScriptDocumentoCore::Info(const QString &sezione, const QString &id, QString &valore)
{
    // Cleared first, so a false return does not leave the caller's old text in place.
    valore.clear();
    KorCartella *cartella = GetCartella();
    if (!cartella)
        return false;
    // InvalidaInfo only lowers the flag; the old list stays in memory until the next call replaces
    // it here.
    if (!m_infoValida || !m_info) {
        auto info = QSharedPointer<ListaInfo>::create(cartella);
        cartella->GetInfoFile(info.data());
        m_info = info;
        m_infoValida = true;
    }
    int indice = -1;
    const RigaList &righe = m_info->GetRighe();
    if (!righe.TrovaRiga2(kCampoSezioneInfo, sezione, kCampoVoceInfo, id, indice) || indice < 0)
        return false;
    valore = righe.At(indice).CampoDatiGetString(kCampoValoreInfo);
    return true;
}

KDTabDati *ScriptDocumentoCore::TrovaTabella(const QString &nome) const
{
    KorCartella *cartella = GetCartella();
    if (!cartella)
        return nullptr;
    for (KDTabDati *tabella : cartella->GetListaDataUnit(false, false))
        if (tabella->GetNomeXml() == nome)
            return tabella;
    return nullptr;
}

bool ScriptDocumentoCore::Valore(
    const QString &tabella, int riga, const QString &colonna, bool mime, QString &testo) const
{
    testo.clear();
    KDTabDati *trovata = TrovaTabella(tabella);
    // A missing table ends the expression before the temporary table object is made; testo is then
    // empty.
    return trovata
           && ScriptTabellaCore(trovata, RigaList::IdListaBase).Valore(riga, colonna, mime, testo);
}

QString ScriptDocumentoCore::LeggiImpostazioni() const
{
    KorCartella *cartella = GetCartella();
    KDTabDati *impostazioni = cartella ? cartella->TabellaImpostazioni() : nullptr;
    if (!impostazioni || m_scriptId.isEmpty())
        return QString();
    QString valore;
    impostazioni->GetRigaList(RigaList::IdListaBase)
        .GetValoreChiavi(valore, kChiave1, kChiave2, m_scriptId);
    return valore;
}

void ScriptDocumentoCore::SalvaImpostazioni(const QString &impostazioni) const
{
    KorCartella *cartella = GetCartella();
    KDTabDati *tabella = cartella ? cartella->TabellaImpostazioni() : nullptr;
    if (!tabella || m_scriptId.isEmpty())
        return;
    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    QString prima;
    // The flag matters for an empty text: with no row yet, prima and impostazioni are both empty,
    // and only esisteva being false lets the first save go on.
    const bool esisteva = righe.GetValoreChiavi(prima, kChiave1, kChiave2, m_scriptId);
    if (esisteva && prima == impostazioni)
        return;
    if (!righe.ScriviValoreChiavi(impostazioni, kChiave1, kChiave2, m_scriptId))
        return;
    // Reached only after a successful write of a new or different text, so saving the same
    // settings again does not mark the document as modified.
    tabella->SetModificato(true);
    cartella->SetModificata(true);
}
