#include "korapp/contbase/import/importacontabase.h"

#include "base/convert/defstrutdatiexport.h"
#include "base/convert/valoriaccettati.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/operazioneundo.h"
#include "base/document/storiaundo.h"
#include "base/file/tipofile.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/listacontcampo.h"
#include "base/table/posizionecella.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/contbase/contbase.h"
#include "system/systemmsg.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

#include <utility>
#include <vector>

ImportaContaBase::ImportaContaBase(ContBase *destinazione, const QString &nomeSorgente, bool daAppunti)
    : m_destinazione(destinazione)
    , m_nomeSorgente(nomeSorgente)
    , m_daAppunti(daAppunti)
{
    if (m_destinazione && m_destinazione->GetCartella())
        m_destinazione->GetCartella()->AddRef();
}

ImportaContaBase::~ImportaContaBase()
{
    if (!m_destinazione || !m_destinazione->GetCartella())
        return;
    if (KorCartMgr *mgr = ToolMgr::GetCartMgr())
        mgr->RilasciaCartella(m_destinazione->GetCartella(), false);
}

bool ImportaContaBase::LeggiTesto(ListaContCampo &record)
{
    QString testo;
    if (m_daAppunti) {
        if (const QClipboard *appunti = QGuiApplication::clipboard())
            testo = appunti->text();
    } else if (!QFileInfo(m_nomeSorgente).isFile()
               || !TipoFile::LeggiFileTesto(m_nomeSorgente, testo, fileUtf8)) {
        SegnalaFileMancante();
        return false;
    }
    record.ImportaTestoDelimitato(testo, IndovinaSeparatore(testo), true);
    return true;
}

void ImportaContaBase::SegnalaFileMancante() const
{
    if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr()) {
        msgMgr->SetMsgDisplay(true);
        msgMgr->AggiungiMsgTestoExtra(SystemMsg(SystemMsg::ERR_FILENONTROVATO), m_nomeSorgente);
    }
}

std::vector<std::pair<int, int>> ImportaContaBase::MappaCampi(const KDTabDati *tabSorgente,
                                                              const KDTabDati *tabDestinazione,
                                                              bool soloCampiUtente)
{
    std::vector<std::pair<int, int>> mappa;
    const Vista &campi = tabDestinazione->GetListaViste().GetCampi();
    for (int c = 0; c < campi.Count(); ++c) {
        const TipoColonna colonna = campi.GetColonna(c);
        if (colonna.IsCancellata())
            continue;
        const int ncd = colonna.GetNrCampoDati();
        int ncdSorgente = ncd;
        if (ncd < TipoRiga::PrimoCampoUtente) {
            if (soloCampiUtente)
                continue;
        } else {
            ncdSorgente = tabSorgente->TrovaNcdDaNomeXml(colonna.GetNomeCampoXML());
        }
        mappa.emplace_back(ncd, ncdSorgente);
    }
    return mappa;
}

RigaList ImportaContaBase::ConvertiRighe(const RigaList &sorgenti,
                                         const KDTabDati *tabSorgente,
                                         KDTabDati *tabDestinazione,
                                         bool mantieniStile)
{
    RigaList risultato;
    if (!tabSorgente || !tabDestinazione)
        return risultato;
    const std::vector<std::pair<int, int>> mappa = MappaCampi(tabSorgente, tabDestinazione, false);
    ValoriAccettati accettati;
    // The mark id's text, made once while the ids repeat.
    int markId = 0;
    QString testoMarkId = QString::number(markId);
    const TipoRiga vuota;
    for (int i = 0; i < sorgenti.Count(); ++i) {
        const TipoRiga &sorgente = sorgenti.At(i);
        // Filled where it lies: no copy of the finished row.
        risultato.AppendRiga(vuota, true);
        TipoRiga &riga = risultato.At(risultato.Count() - 1);
        // At most one value per source value: no growing one by one.
        riga.campiDati.Riserva(sorgente.campiDati.Voci().size());
        ConvertiCampi(mappa, sorgente, tabDestinazione, riga, &accettati);
        if (mantieniStile) {
            riga.marcatore = sorgente.marcatore;
            const int id = sorgente.GetMarkId();
            if (id != markId) {
                markId = id;
                testoMarkId = QString::number(id);
            }
            riga.campiSistema.SetValore(TipoRiga::CampoSistemaMarkId, testoMarkId);
        }
    }
    return risultato;
}

void ImportaContaBase::ConvertiRiga(const KDTabDati *tabSorgente,
                                    const TipoRiga &sorgente,
                                    KDTabDati *tabDestinazione,
                                    TipoRiga &riga,
                                    bool soloCampiUtente)
{
    if (!tabSorgente || !tabDestinazione)
        return;
    ConvertiCampi(MappaCampi(tabSorgente, tabDestinazione, soloCampiUtente), sorgente,
                  tabDestinazione, riga);
}

void ImportaContaBase::ConvertiCampi(const std::vector<std::pair<int, int>> &mappa,
                                     const TipoRiga &sorgente,
                                     KDTabDati *tabDestinazione,
                                     TipoRiga &riga,
                                     ValoriAccettati *accettati)
{
    for (size_t m = 0; m < mappa.size(); ++m) {
        const auto &[ncd, ncdSorgente] = mappa[m];
        // The hooks keep an empty value empty, and an empty value stores
        // nothing in a new row: most columns of a row are empty.
        if (ncdSorgente <= 0)
            continue;
        const QString &letto = sorgente.CampoDatiGetRef(ncdSorgente);
        if (letto.isEmpty())
            continue;
        if (accettati) {
            if (const QString *noto = accettati->Trova(int(m), letto)) {
                riga.CampoDatiSetString(ncd, *noto);
                continue;
            }
        }
        QString valore = letto;
        const PosizioneCella posizione(tabDestinazione->GetId(), RigaList::IdListaBase, -1, ncd, 0);
        if (m_destinazione)
            m_destinazione->CampoModificato(posizione, valore);
        if (!tabDestinazione->ControllaValoreCampo(posizione, valore))
            continue;
        if (accettati)
            accettati->Aggiungi(int(m), letto, valore);
        riga.CampoDatiSetString(ncd, valore);
    }
}

std::unique_ptr<ListaOperazioniUndo> ImportaContaBase::FotoDocumento(KorCartella *cartella,
                                                                     const TextDef &testo)
{
    if (!cartella || !cartella->GetStoriaUndo()->IsAbilitato())
        return nullptr;
    cartella->ScriviDatiBase();
    auto passo = std::make_unique<ListaOperazioniUndo>(cartella, testo);
    KDTabDati *impostazioni = cartella->TabellaImpostazioni();
    passo->AggiungiOperazioneDocumento(OperazioneUndo::DOCUMENTO, cartella)
        ->SetImpostazioniSalvateTutte(impostazioni ? impostazioni->GetRighe() : RigaList());
    for (KDTabDati *tabella : cartella->GetListaDataUnit(false, false))
        if (tabella != impostazioni)
            cartella->RegistraUndoTabella(passo.get(), tabella, false, true);
    return passo;
}
