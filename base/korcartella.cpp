#include "base/korcartella.h"

#include "base/idialoghi.h"
#include "base/kdtabdati.h"
#include "base/koraction.h"
#include "base/kordataunit.h"
#include "base/msgmgr.h"
#include "base/secondidaavvio.h"
#include "base/storiaundo.h"
#include "base/toolmgr.h"
#include "system/appmsg.h"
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
    for (int i = 0; i < NumeroListeCartella; ++i)
        m_listeCartella[i].idLista = i + 1;
}

KorCartella::~KorCartella()
{
    if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr())
        msgMgr->ClearList(this, true);
    emit CartellaDeleted();
    m_tabellaImpostazioni = nullptr;
    const QList<KorDataUnit *> units = std::exchange(m_dataUnits, {});
    for (KorDataUnit *unit : units)
        disconnect(unit, &QObject::destroyed, this, nullptr);
    qDeleteAll(units);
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

bool KorCartella::AggiungiDataUnit(KorDataUnit *unit)
{
    if (!unit)
        return false;
    m_dataUnits.append(unit);
    // A unit deleted behind the document's back (Elimina) must not stay in the list.
    connect(unit, &QObject::destroyed, this, [this, unit] { TogliDataUnit(unit); });
    return true;
}

void KorCartella::TogliDataUnit(KorDataUnit *unit)
{
    m_dataUnits.removeAll(unit);
    if (static_cast<KorDataUnit *>(m_tabellaImpostazioni) == unit
        && !m_dataUnits.contains(unit))
        m_tabellaImpostazioni = nullptr;
}

bool KorCartella::RimuoviDataUnit(KorDataUnit *unit, bool differita)
{
    if (!unit || !m_dataUnits.removeOne(unit))
        return false;
    // Added twice: the unit stays owned (and watched) through its other entry.
    if (m_dataUnits.contains(unit))
        return true;
    disconnect(unit, &QObject::destroyed, this, nullptr);
    if (static_cast<KorDataUnit *>(m_tabellaImpostazioni) == unit)
        m_tabellaImpostazioni = nullptr;
    if (differita)
        unit->Elimina();
    else
        delete unit;
    return true;
}

bool KorCartella::RimuoviDataUnitId(int id, bool differita)
{
    bool trovata = false;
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
        voci.push_back({perId ? id * 10000 + ordine : ordine * 10000 + id, unit});
    }
    std::stable_sort(voci.begin(), voci.end(), [](const Voce &a, const Voce &b) {
        return a.chiave < b.chiave;
    });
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

void KorCartella::SetModificata(bool modificata)
{
    m_modificata = modificata;
    if (modificata) {
        m_oraModifica = SecondiDaAvvio();
    } else {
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
    emit CartellaModified(m_modificata);
}

void KorCartella::SetSenzaNome(bool mantieniOrigine)
{
    m_tipoFile.SbloccaFile();
    m_solaLettura = false;
    m_convertita = false;
    if (mantieniOrigine)
        m_nomeFileOrigine = GetNomeFile();
    m_tipoFile.SetNomeFile(QString());
    m_numeroSenzaNome = s_contatoreSenzaNome++;
}

QString KorCartella::GetCartellaFile() const
{
    const QString cartella = TipoFile::EstraiPath(GetNomeFile());
    return cartella.isEmpty() ? m_cartellaDefault : cartella;
}

bool KorCartella::SetCartellaDefault(const QString &cartella)
{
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
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(base).absoluteDir().absoluteFilePath(nome);
}

QString KorCartella::GetPercorsoRelativo(const QString &nome) const
{
    return QFileInfo(GetNomeFile()).absoluteDir().relativeFilePath(nome);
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
    for (KorDataUnit *unit : GetListaDataUnitOrdinata(true, true))
        unit->CalcolaHash(calcolatore);
}

QString KorCartella::GetVersioneCompatibilita() const
{
    QString versione = CProgrVersion::GetVersioneMinima(1);
    if (m_applicazione)
        versione = CProgrVersion::GetVersioneMassima(m_applicazione->GetTestoApplicazione(),
                                                     versione);
    return CProgrVersion::GetVersioneMassima(m_versioneMinima, versione);
}

bool KorCartella::IsInSalvataggio()
{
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
    if (idLista < 1 || idLista > NumeroListeCartella)
        return nullptr;
    return &m_listeCartella[size_t(idLista - 1)];
}

bool KorCartella::CollegaTabelle()
{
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
    valore->clear();
    return m_tabellaImpostazioni
           && m_tabellaImpostazioni->GetRighe().GetValoreChiavi(
               *valore, sezione, sottosezione, chiave);
}

bool KorCartella::LeggiImpostazioneInt(int *valore,
                                       const QString &sezione,
                                       const QString &sottosezione,
                                       const QString &chiave) const
{
    *valore = 0;
    return m_tabellaImpostazioni
           && m_tabellaImpostazioni->GetRighe().GetValoreChiaviInt(
               *valore, sezione, sottosezione, chiave);
}

bool KorCartella::LeggiImpostazioneLong(long *valore,
                                        const QString &sezione,
                                        const QString &sottosezione,
                                        const QString &chiave) const
{
    *valore = 0;
    return m_tabellaImpostazioni
           && m_tabellaImpostazioni->GetRighe().GetValoreChiaviLong(
               *valore, sezione, sottosezione, chiave);
}

bool KorCartella::LeggiImpostazioneBool(bool *valore,
                                        const QString &sezione,
                                        const QString &sottosezione,
                                        const QString &chiave) const
{
    *valore = false;
    return m_tabellaImpostazioni
           && m_tabellaImpostazioni->GetRighe().GetValoreChiaviBool(
               *valore, sezione, sottosezione, chiave);
}

bool KorCartella::ScriviImpostazione(const QString &valore,
                                     const QString &sezione,
                                     const QString &sottosezione,
                                     const QString &chiave)
{
    return m_tabellaImpostazioni
           && m_tabellaImpostazioni->GetRigaList(RigaList::IdListaBase)
                  .ScriviValoreChiavi(valore, sezione, sottosezione, chiave);
}

bool KorCartella::ScriviImpostazioneInt(int valore,
                                        const QString &sezione,
                                        const QString &sottosezione,
                                        const QString &chiave)
{
    return m_tabellaImpostazioni
           && m_tabellaImpostazioni->GetRigaList(RigaList::IdListaBase)
                  .ScriviValoreChiaviInt(valore, sezione, sottosezione, chiave);
}

bool KorCartella::VerificaPassword(const QString &dato)
{
    return VerificaPassword(dato, [](const QString &testo) { return testo.isEmpty(); });
}

bool KorCartella::VerificaPassword(const QString &dato,
                                   const std::function<bool(const QString &)> &corrisponde)
{
    if (corrisponde(dato.toUpper()))
        return true;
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
