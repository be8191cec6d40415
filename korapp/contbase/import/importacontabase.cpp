/*
 * Turns clipboard text, files or source rows into rows that fit a table of the target document,
 * which is kept in use meanwhile. Row conversion first pairs the target's columns with source
 * columns, then passes the non-empty values one by one through the document's change hook and the
 * table's field check. A batch shares one column map and one memory of accepted answers, while a
 * single row goes without the memory; both end in ConvertiValore, so a value is treated alike. The
 * undo snapshot stands apart and needs no importer object.
 */
#include "korapp/contbase/import/importacontabase.h"

#include "base/file/defstrutdatiexport.h"
#include "base/file/valoriaccettati.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/operazioneundo.h"
#include "base/document/storiaundo.h"
#include "base/services/tipofile.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/listacontcampo.h"
#include "base/services/posizionecella.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/contbase/contbase.h"
#include "system/contcampo.h"
#include "system/stradeprecedenti.h"
#include "system/systemmsg.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>
#include <utility>
#include <vector>

ImportaContaBase::ImportaContaBase(ContBase *destinazione, const QString &nomeSorgente, bool daAppunti)
    : m_destinazione(destinazione)
    , m_nomeSorgente(nomeSorgente)
    , m_daAppunti(daAppunti)
{
    // The destructor repeats this test, so a use is given back only where one could be taken.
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
        // A missing or empty clipboard leaves testo empty and still counts as read; only the file
        // branch can return false.
        if (const QClipboard *appunti = QGuiApplication::clipboard())
            testo = appunti->text();
    } else if (!QFileInfo(m_nomeSorgente).isFile()
               || !TipoFile::LeggiFileTesto(m_nomeSorgente, testo, fileUtf8)) {
        // A path that is not a regular file, such as a folder, and a file that fails to read both
        // end in this one message.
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
        // Built-in numbers are taken to mean the same field in both tables. User fields are
        // matched by name instead: if the target's column is n and the source has that XML name at
        // k, the pair is (n, k).
        if (ncd < TipoRiga::PrimoCampoUtente) {
            if (soloCampiUtente)
                continue;
        } else {
            // The answer goes into the map unchecked; the passes that read the map skip source
            // numbers they cannot use.
            ncdSorgente = tabSorgente->TrovaNcdDaNomeXml(colonna.GetNomeCampoXML());
        }
        // Entries follow the target's column order, which fixes the order of conversion. Their
        // index is also the key of the accepted values, so one map must serve a whole batch.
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
    // The map entries by source column, chained: a row is walked by the
    // values it holds instead of looking up every column of the target.
    std::vector<int> primaVoce(size_t(ContCampo::ColonnaMax) + 1, -1);
    std::vector<int> voceSeguente(mappa.size(), -1);
    // Walking backwards leaves the lowest entry at the head of each chain. If entries 2 and 5 both
    // read source column 7, entry 5 is stored first, then 2 points to 5, and the chain reads 2, 5,
    // -1.
    for (int m = int(mappa.size()) - 1; m >= 0; --m) {
        const int ncdSorgente = mappa[size_t(m)].second;
        if (!ContCampo::IsColonnaValida(ncdSorgente))
            continue;
        voceSeguente[size_t(m)] = primaVoce[size_t(ncdSorgente)];
        primaVoce[size_t(ncdSorgente)] = m;
    }
    std::vector<std::pair<int, const QString *>> presenti;
    ValoriAccettati accettati;
    // The mark id's text, made once while the ids repeat.
    int markId = 0;
    QString testoMarkId = QString::number(markId);
    const TipoRiga vuota;
    for (int i = 0; i < sorgenti.Count(); ++i) {
        const TipoRiga &sorgente = sorgenti.At(i);
        // Filled where it lies: no copy of the finished row.
        risultato.AppendRiga(vuota, true);
        // Taken again after each append and used only within this pass, so nothing relies on
        // earlier rows staying in place as the list grows.
        TipoRiga &riga = risultato.At(risultato.Count() - 1);
        // At most one value per source value: no growing one by one.
        const VociCampo &voci = sorgente.campiDati.Voci();
        riga.campiDati.Riserva(voci.size());
        if (StradePrecedenti::attive) {
            ConvertiCampi(mappa, sorgente, tabDestinazione, riga, &accettati);
        } else {
            // In the map's order, as ConvertiCampi takes them: the messages of
            // refused values come in the same order.
            presenti.clear();
            // The pointers lead into the source row's own texts, so they hold for this row only
            // and the list is emptied before the next.
            for (const ContCampo::Voce &voce : voci)
                if (!voce.testo.isEmpty() && ContCampo::IsColonnaValida(voce.colonna))
                    for (int m = primaVoce[size_t(voce.colonna)]; m >= 0;
                         m = voceSeguente[size_t(m)])
                        presenti.emplace_back(m, &voce.testo);
            // A row may hold its values in another order than the map: entries found as 6, 3, 5
            // are converted as 3, 5, 6.
            std::sort(presenti.begin(), presenti.end(),
                      [](const auto &a, const auto &b) { return a.first < b.first; });
            for (const auto &[m, letto] : presenti)
                ConvertiValore(m, mappa[size_t(m)].first, *letto, tabDestinazione, riga,
                               &accettati);
        }
        // Style and mark are copied directly, without the hook or the field check.
        if (mantieniStile) {
            riga.marcatore = sorgente.marcatore;
            const int id = sorgente.GetMarkId();
            // For ids 0, 5, 5, 0 the text is made again only at the first 5 and at the last 0.
            if (id != markId) {
                markId = id;
                testoMarkId = QString::number(id);
            }
            riga.CampiSistema().SetValore(TipoRiga::CampoSistemaMarkId, testoMarkId);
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
    // The map is rebuilt on every call, so many rows are better converted together through
    // ConvertiRighe.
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
        if (!letto.isEmpty())
            ConvertiValore(int(m), ncd, letto, tabDestinazione, riga, accettati);
    }
}

void ImportaContaBase::ConvertiValore(int m,
                                      int ncd,
                                      const QString &letto,
                                      KDTabDati *tabDestinazione,
                                      TipoRiga &riga,
                                      ValoriAccettati *accettati)
{
    if (accettati) {
        // The key is the text as read, and a hit skips both hook and check. If entry 4 turned "a"
        // into "A", the next "a" for entry 4 stores "A" at once, while entry 5 still asks the
        // target.
        if (const QString *noto = accettati->Trova(m, letto)) {
            riga.CampoDatiSetString(ncd, *noto);
            return;
        }
    }
    QString valore = letto;
    // Row -1 names no particular row, so the position is the same for every row of a column and an
    // earlier answer can be reused.
    const PosizioneCella posizione(tabDestinazione->GetId(), RigaList::IdListaBase, -1, ncd, 0);
    // The hook runs before the check, so the check judges the value as the hook left it; letto
    // stays unchanged as the key.
    if (m_destinazione)
        m_destinazione->CampoModificato(posizione, valore);
    // A refused value leaves the field as it was and is not remembered, so the same text in a
    // later row is checked again.
    if (!tabDestinazione->ControllaValoreCampo(posizione, valore))
        return;
    if (accettati)
        accettati->Aggiungi(m, letto, valore);
    riga.CampoDatiSetString(ncd, valore);
}

std::unique_ptr<ListaOperazioniUndo> ImportaContaBase::FotoDocumento(KorCartella *cartella,
                                                                     const TextDef &testo)
{
    // Callers must expect null, which stands for no document as well as for undo switched off.
    if (!cartella || !cartella->GetStoriaUndo()->IsAbilitato())
        return nullptr;
    // Must come before the rows are copied, or the step would hold settings rows without the
    // current base data.
    cartella->ScriviDatiBase();
    auto passo = std::make_unique<ListaOperazioniUndo>(cartella, testo);
    KDTabDati *impostazioni = cartella->TabellaImpostazioni();
    passo->AggiungiOperazioneDocumento(OperazioneUndo::DOCUMENTO, cartella)
        ->SetImpostazioniSalvateTutte(impostazioni ? impostazioni->GetRighe() : RigaList());
    // The settings rows are already in the step, so that table is passed over here.
    for (KDTabDati *tabella : cartella->GetListaDataUnit(false, false))
        if (tabella != impostazioni)
            cartella->RegistraUndoTabella(passo.get(), tabella, false, true);
    return passo;
}
