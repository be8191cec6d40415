#include "korapp/filtri/scriptobjects_document.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/listainfo.h"
#include "base/file/fileproviderkorvel.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "korapp/filtri/scriptobjects_korvel.h"
#include "korapp/filtri/scriptobjects_table.h"
#include "system/carrotonda.h"
#include "system/langmodule.h"

#include <QScriptEngine>

namespace ScriptObjects {

namespace {

const QString kChiave1 = QStringLiteral("PREFERITI");
const QString kChiave2 = QStringLiteral("Apps");
constexpr int kCampoSezioneInfo = 1002;
constexpr int kCampoVoceInfo = 1003;
constexpr int kCampoValoreInfo = 1006;

} // namespace

Document::Document(KorCartella *cartella, QScriptEngine *engine, QObject *parent)
    : Document(cartella, QString(), engine, parent)
{}

Document::Document(KorCartella *cartella,
                   const QString &scriptId,
                   QScriptEngine *engine,
                   QObject *parent)
    : QObject(parent ? parent : static_cast<QObject *>(engine))
    , m_engine(engine)
    , m_cartella(cartella)
    , m_uso(cartella)
    , m_scriptId(scriptId)
{
    if (!cartella)
        return;
    cartella->AddRef();
    connect(cartella, &KorCartella::CartellaModified, this, &Document::CartellaChanged);
}

Document::~Document()
{
    // A document already freed is not touched again.
    if (!m_cartella)
        return;
    if (KorCartMgr *manager = ToolMgr::GetCartMgr())
        manager->RilasciaCartella(m_uso, false);
    else
        m_uso->Release();
}

KorCartella *Document::GetCartella() const
{
    KorCartella *cartella = m_cartella.data();
    return cartella && !cartella->IsChiusa() ? cartella : nullptr;
}

void Document::CartellaChanged()
{
    m_infoValida = false;
}

QString Document::locale() const
{
    const KorCartella *cartella = GetCartella();
    const LangModule *lingua = cartella ? cartella->GetLangModule() : nullptr;
    return lingua ? lingua->LocaleName() : QString();
}

QStringList Document::tableNames() const
{
    QStringList nomi;
    const KorCartella *cartella = GetCartella();
    if (!cartella)
        return nomi;
    for (KDTabDati *tabella : cartella->GetListaDataUnit(false, false))
        if (tabella->IsVisibile() && tabella->GetId() != KorCartella::IdTabellaSyskey)
            nomi.append(tabella->GetNomeXml());
    return nomi;
}

QVariantMap Document::rounding() const
{
    QVariantMap arrotonda;
    const KorCartella *cartella = GetCartella();
    if (!cartella)
        return arrotonda;
    const CArrotonda &documento = cartella->GetParametri().arrotonda;
    arrotonda.insert(QStringLiteral("decimals"), documento.GetDecimals());
    arrotonda.insert(QStringLiteral("mode"),
                     documento.GetMode() == CArrotonda::ARROT_HALF_EVEN ? 1 : 0);
    return arrotonda;
}

void Document::addMessage(const QString &msg, const QString &idMsg)
{
    if (RifiutaScrittura(m_engine, "addMessage"))
        return;
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    if (!messaggi)
        return;
    MsgItem item;
    item.cartella = GetCartella();
    item.riga = -1;
    item.colonna = 0;
    item.testo = msg;
    item.helpId = QStringLiteral("%1::%2").arg(m_scriptId, idMsg);
    messaggi->AggiungiMsg(item);
}

void Document::addMessage(const QString &msg)
{
    addMessage(msg, QString());
}

void Document::clearMessages()
{
    if (RifiutaScrittura(m_engine, "clearMessages"))
        return;
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
        if (KorCartella *cartella = GetCartella())
            messaggi->ClearList(cartella, false);
}

QScriptValue Document::info(const QString &section, const QString &id)
{
    KorCartella *cartella = GetCartella();
    if (!cartella)
        return QScriptValue();
    if (!m_infoValida || !m_info) {
        auto info = QSharedPointer<ListaInfo>::create(cartella);
        cartella->GetInfoFile(info.data());
        m_info = info;
        m_infoValida = true;
    }
    int indice = -1;
    const RigaList &righe = m_info->GetRighe();
    if (!righe.TrovaRiga2(kCampoSezioneInfo, section, kCampoVoceInfo, id, indice) || indice < 0)
        return QScriptValue();
    return QScriptValue(righe.At(indice).CampoDatiGetString(kCampoValoreInfo));
}

QScriptValue Document::table(const QString &tableName)
{
    KorCartella *cartella = GetCartella();
    if (!cartella || !m_engine)
        return QScriptValue();
    for (KDTabDati *tabella : cartella->GetListaDataUnit(false, false))
        if (tabella->GetNomeXml() == tableName)
            return m_engine->newQObject(new Table(tabella, m_engine),
                                        QScriptEngine::ScriptOwnership,
                                        Korvel::OpzioniOggetti());
    return QScriptValue();
}

QScriptValue Document::table(const QString &tableName, const QString &listName)
{
    KorCartella *cartella = GetCartella();
    if (!cartella || !m_engine)
        return QScriptValue();
    for (KDTabDati *tabella : cartella->GetListaDataUnit(false, false)) {
        if (tabella->GetNomeXml() != tableName)
            continue;
        Table temporanea(tabella, m_engine);
        temporanea.setParent(nullptr);
        return temporanea.list(listName);
    }
    return QScriptValue();
}

QScriptValue Document::value(const QString &tableName, int rowNr, const QString &colName)
{
    KorCartella *cartella = GetCartella();
    if (!cartella)
        return QScriptValue();
    KDTabDati *tabella = nullptr;
    for (KDTabDati *unita : cartella->GetListaDataUnit(false, false)) {
        if (unita->GetNomeXml() == tableName) {
            tabella = unita;
            break;
        }
    }
    QString testo;
    if (!tabella || !tabella->EsisteNomeXml(colName) || !CellText(tabella, rowNr, colName, testo))
        return QScriptValue();
    return QScriptValue(testo);
}

QString Document::scriptReadSettings()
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

void Document::scriptSaveSettings(const QString &settings)
{
    if (RifiutaScrittura(m_engine, "scriptSaveSettings"))
        return;
    KorCartella *cartella = GetCartella();
    KDTabDati *impostazioni = cartella ? cartella->TabellaImpostazioni() : nullptr;
    if (!impostazioni || m_scriptId.isEmpty())
        return;
    RigaList &righe = impostazioni->GetRigaList(RigaList::IdListaBase);
    QString prima;
    const bool esisteva = righe.GetValoreChiavi(prima, kChiave1, kChiave2, m_scriptId);
    if (esisteva && prima == settings)
        return;
    if (!righe.ScriviValoreChiavi(settings, kChiave1, kChiave2, m_scriptId))
        return;
    impostazioni->SetModificato(true);
    cartella->SetModificata(true);
}

} // namespace ScriptObjects
