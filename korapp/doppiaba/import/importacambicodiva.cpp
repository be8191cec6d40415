/*
 * Brings exchange rates and VAT codes from another file, or from text with column headers, into
 * the open document. Both importers take the same path: a reading method fills m_righe, then
 * Esegui asks for the options, takes a picture of the document, stores the options, changes the
 * table and hands the picture to the undo history. Esegui works on whatever m_righe holds, so the
 * rows must be read first. Rates are matched by currency pair and date, VAT rows by group, code or
 * description.
 */
#include "korapp/doppiaba/import/importacambicodiva.h"

#include "base/file/defstrutdatiexport.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/storiaundo.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/listacontcampo.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/cambimsg.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/import/idialoghiconta.h"
#include "korapp/contbase/doppiamsg.h"
#include "system/cdecimal.h"
#include "system/textdef.h"

#include <QSet>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

constexpr int kCambioRicalcolo = 6;

// VAT codes columns.
namespace CampiIva {
constexpr int Group = 1010;
constexpr int VatCode = 1011;
constexpr int Description = 1012;
constexpr int Gr = 1013;
} // namespace CampiIva

using C = StoricoCambi::Campo;

// Options accepted in a dialog, stored for the source.
void SalvaParametri(KorCartella *cartella,
                    const ParametriDlgCC &parametri,
                    const QString &chiave,
                    const QString &sorgente)
{
    KDTabDati *impostazioni = cartella ? cartella->TabellaImpostazioni() : nullptr;
    if (!impostazioni)
        return;
    // The section name has to be built exactly as in the constructors, which read the options
    // back: a source "a.txt" is stored under "FILENAME_a.txt", so each source name keeps its own
    // choices.
    parametri.ScriviInDocumento(cartella, chiave, QStringLiteral("FILENAME_") + sorgente);
    impostazioni->NotifyViewResetTable();
}

// The step taken before the import; a rate or code changed asks for a
// recalculation, which the step takes back with the document as it was.
void RegistraPasso(KorCartella *cartella, std::unique_ptr<ListaOperazioniUndo> passo)
{
    // The history takes ownership of the step; a null step is passed over.
    if (cartella && passo)
        cartella->GetStoriaUndo()->AggiungiPasso(std::move(passo));
}

// Text with column headers into rows of the table's layout.
void TestoInRighe(KDTabDati *tabella, ListaContCampo &record, RigaList &righe)
{
    ContCampo mappa;
    // The header gives the map from text columns to table columns, so it has to be read before the
    // records. Values are converted last, once they sit in the table's columns.
    LeggiIntestazione(tabella, record, mappa);
    righe.Clear();
    RecordInRighe(record, mappa, righe);
    ConvertiValoriRighe(tabella, 1, righe);
}

// Appends the rows of the source file's table that scegli gives; false, with
// the message and the source's name, when the file has none.
bool LeggiRigheSorgente(const QString &nome,
                        const std::function<KDTabDati *(KorCartella *)> &scegli,
                        const TextDef &mancante,
                        RigaList &righe)
{
    KorCartMgr *mgr = ToolMgr::GetCartMgr();
    KorCartella *sorgente =
        mgr ? mgr->LeggiDaFile(nome, QString(), false, false, false, false, false) : nullptr;
    // A source that cannot be opened ends here without a message from this function; the message
    // below is for a file that opened but has no suitable table.
    if (!sorgente)
        return false;
    KDTabDati *tabSorgente = scegli(sorgente);
    if (tabSorgente) {
        righe.AppendRighe(tabSorgente->GetRigaList(RigaList::IdListaBase), true);
    } else if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr()) {
        msgMgr->AggiungiMsgTestoExtra(mancante, sorgente->GetNomeFile().isEmpty()
                                                     ? nome
                                                     : sorgente->GetNomeFile());
    }
    // The table belongs to the source document, so its rows are taken before this release.
    // Afterwards tabSorgente serves only as a yes or no and must not be followed.
    mgr->RilasciaCartella(sorgente, false);
    return tabSorgente != nullptr;
}

// Compares the multipliers as numbers and not as text. Blank text counts as 0, so "" equals "0",
// and surrounding spaces are ignored.
bool MoltiplicatoriUguali(const QString &a, const QString &b)
{
    auto numero = [](const QString &testo) {
        return CDecimal(testo.trimmed().isEmpty() ? QStringLiteral("0") : testo.trimmed());
    };
    return numero(a) == numero(b);
}

} // namespace

ImportaCambi::ImportaCambi(ContBase *destinazione, const QString &nomeSorgente, bool daAppunti)
    : ImportaContaBase(destinazione, nomeSorgente, daAppunti)
{
    if (m_destinazione)
        parametri.LeggiDaDocumento(m_destinazione->GetCartella(), ImportaCambi_Parametri::Chiave(),
                                   QStringLiteral("FILENAME_") + nomeSorgente);
    // Set after the stored options are loaded, so that a file name among them cannot replace the
    // one given by the caller.
    parametri.csNomeFile = nomeSorgente;
}

bool ImportaCambi::ImportaAc2()
{
    if (!m_destinazione || !m_destinazione->GetCartella()->GetDataUnit(ContBase::ID_TAB_CAMBI))
        return false;
    auto scegli = [](KorCartella *sorgente) -> KDTabDati * {
        KorAction *app = sorgente->GetApplicazione();
        // An accounting file qualifies only when it is double-entry; a rate history keeps its
        // rates under a table id of its own. For other documents the null result leads to the
        // message in LeggiRigheSorgente.
        if (auto *conta = qobject_cast<ContBase *>(app); conta && conta->IsContDoppia())
            return sorgente->GetDataUnit(ContBase::ID_TAB_CAMBI);
        if (qobject_cast<StoricoCambi *>(app))
            return sorgente->GetDataUnit(StoricoCambi::ID_TAB_CAMBI);
        return nullptr;
    };
    if (!LeggiRigheSorgente(m_nomeSorgente, scegli, DoppiaMsg(DoppiaMsg::NON_TABCAMBI), m_righe))
        return false;
    return Esegui();
}

bool ImportaCambi::ImportaTxtColHeader()
{
    KDTabDati *tabella = m_destinazione ? m_destinazione->GetCartella()->GetDataUnit(ContBase::ID_TAB_CAMBI) : nullptr;
    if (!tabella)
        return false;
    ListaContCampo record;
    if (!LeggiTesto(record))
        return false;
    TestoInRighe(tabella, record, m_righe);
    return Esegui();
}

bool ImportaCambi::Esegui()
{
    KorCartella *cartella = m_destinazione ? m_destinazione->GetCartella() : nullptr;
    KDTabDati *tabella = cartella ? cartella->GetDataUnit(ContBase::ID_TAB_CAMBI) : nullptr;
    if (!tabella)
        return false;
    QSet<QString> visti;
    QStringList date;
    // Collects the distinct dates of rows that name a currency, for the choice in the dialog.
    // Undated rows contribute one empty entry, which sorts first: "B", "", "B", "A" become "",
    // "A", "B".
    for (int i = 0; i < m_righe.Count(); ++i) {
        const TipoRiga &riga = m_righe.At(i);
        if (riga.CampoDatiGetString(C::CD_CAMBI_ID_SIGLA_DIVISA).isEmpty())
            continue;
        const QString data = riga.CampoDatiGetString(C::CD_CAMBI_DATA);
        if (!visti.contains(data)) {
            visti.insert(data);
            date.append(data);
        }
    }
    std::sort(date.begin(), date.end());
    // The dialog edits a copy, so cancelling leaves both the options and the document as they
    // were.
    ImportaCambi_Parametri copia(parametri);
    if (!IDialoghiConta::Get()->DlgImportaCambi(m_destinazione, copia, date,
                                                ToolMgr::GetMainWidget()))
        return false;
    parametri = copia;
    // Taken before the options are stored and the table is touched, so that the picture holds the
    // state before both.
    std::unique_ptr<ListaOperazioniUndo> passo =
        FotoDocumento(cartella, ContaText(ContaText::UNDO_AGGIORNACAMBI));
    SalvaParametri(cartella, parametri, ImportaCambi_Parametri::Chiave(), m_nomeSorgente);
    bool modificato = false;
    // Replacing comes before adding: the added rows are undated too, and in the other order they
    // would be looked up a second time.
    if (parametri.opSostCambi)
        modificato |= SostituisciCambi(tabella);
    if (parametri.opAddRighe)
        modificato |= AggiungiRighe(tabella);
    if (!modificato)
        return false;
    tabella->SetModificato(true);
    tabella->NotifyViewResetTable();
    RegistraPasso(cartella, std::move(passo));
    return true;
}

bool ImportaCambi::SostituisciCambi(KDTabDati *tabella)
{
    const QString divisaBase = m_destinazione->GetDatiBaseConta().divisaBase;
    MsgMgr *msgMgr = ToolMgr::GetMsgMgr();
    bool modificato = false;
    for (int r = 0; r < tabella->GetNumeroRighe(); ++r) {
        const TipoRiga &riga = tabella->GetRigaList(RigaList::IdListaBase).At(r);
        QString riferimento = riga.CampoDatiGetString(C::CD_CAMBI_DIVISARIF);
        // An empty reference currency in the table stands for the document's base currency.
        if (riferimento.isEmpty())
            riferimento = divisaBase;
        const QString divisa = riga.CampoDatiGetString(C::CD_CAMBI_ID_SIGLA_DIVISA);
        // Dated rows are history and keep their rates; only the undated, current rows are
        // refreshed.
        if (divisa.isEmpty() || !riga.CampoDatiGetString(C::CD_CAMBI_DATA).isEmpty())
            continue;
        TipoRiga trovata;
        if (StoricoCambi::Cambio_TrovaRigaDivise(m_righe, parametri.csDataCambi, riferimento,
                                                 divisa, trovata)
            && MoltiplicatoriUguali(trovata.CampoDatiGetString(C::CD_CAMBI_MOLT),
                                    riga.CampoDatiGetString(C::CD_CAMBI_MOLT))) {
            // The three values go over together, so minimum and maximum always come from the same
            // source row as the rate. A value missing there is written as empty text.
            for (int ncd : {int(C::CD_CAMBI_CAMBIO), int(C::CD_CAMBI_MIN), int(C::CD_CAMBI_MAX)})
                tabella->CampoDatiSet(r, ncd, trovata.CampoDatiGetString(ncd));
            modificato = true;
        } else if (msgMgr) {
            msgMgr->AggiungiMsgRigaTipo2(CambiMsg(CambiMsg::DIVISANONTROVINSTORICO), divisa,
                                         tabella, r);
        }
    }
    return modificato;
}

bool ImportaCambi::AggiungiRighe(KDTabDati *tabella)
{
    bool modificato = false;
    for (int i = 0; i < m_righe.Count(); ++i) {
        const TipoRiga &nuova = m_righe.At(i);
        const QString divisa = nuova.CampoDatiGetString(C::CD_CAMBI_ID_SIGLA_DIVISA);
        const QString riferimento = nuova.CampoDatiGetString(C::CD_CAMBI_DIVISARIF);
        // Unlike SostituisciCambi, this does not fill in an empty reference currency, so such a
        // source row is passed over. The date must equal the chosen one exactly; an empty choice
        // therefore takes the undated rows.
        if (divisa.isEmpty() || riferimento.isEmpty()
            || nuova.CampoDatiGetString(C::CD_CAMBI_DATA) != parametri.csDataCambi)
            continue;
        TipoRiga trovata;
        // Looks for a current row of the same pair in the live table. Rows inserted earlier in
        // this loop are part of it, so a pair that occurs twice in the source is not meant to be
        // added twice.
        if (StoricoCambi::Cambio_TrovaRigaDivise(tabella->GetRigaList(RigaList::IdListaBase),
                                                 QString(), riferimento, divisa, trovata))
            continue;
        TipoRiga copia = nuova;
        // Without its date the copy becomes a current row, the kind that SostituisciCambi
        // refreshes on a later import.
        copia.CampoDatiRemove(C::CD_CAMBI_DATA);
        tabella->RigaInserisci(tabella->GetNumeroRighe(), copia, true);
        modificato = true;
    }
    return modificato;
}

ImportaCodIva::ImportaCodIva(ContBase *destinazione, const QString &nomeSorgente, bool daAppunti)
    : ImportaContaBase(destinazione, nomeSorgente, daAppunti)
{
    if (m_destinazione)
        parametri.LeggiDaDocumento(m_destinazione->GetCartella(),
                                   ImportaCodIva_Parametri::Chiave(),
                                   QStringLiteral("FILENAME_") + nomeSorgente);
    parametri.csNomeFile = nomeSorgente;
}

bool ImportaCodIva::ImportaAc2()
{
    if (!m_destinazione
        || !m_destinazione->GetCartella()->GetDataUnit(ContBase::ID_TAB_CODICIIVA))
        return false;
    // Any accounting document will do here, double-entry or not, as long as it has a VAT codes
    // table.
    auto scegli = [](KorCartella *sorgente) -> KDTabDati * {
        return qobject_cast<ContBase *>(sorgente->GetApplicazione())
                   ? sorgente->GetDataUnit(ContBase::ID_TAB_CODICIIVA)
                   : nullptr;
    };
    if (!LeggiRigheSorgente(m_nomeSorgente, scegli, ContaMsg(ContaMsg::NON_CODIVA), m_righe))
        return false;
    return Esegui();
}

bool ImportaCodIva::ImportaTxtColHeader()
{
    KDTabDati *tabella = m_destinazione ? m_destinazione->GetCartella()->GetDataUnit(ContBase::ID_TAB_CODICIIVA) : nullptr;
    if (!tabella)
        return false;
    ListaContCampo record;
    if (!LeggiTesto(record))
        return false;
    TestoInRighe(tabella, record, m_righe);
    return Esegui();
}

bool ImportaCodIva::Esegui()
{
    KorCartella *cartella = m_destinazione ? m_destinazione->GetCartella() : nullptr;
    KDTabDati *tabella = cartella ? cartella->GetDataUnit(ContBase::ID_TAB_CODICIIVA) : nullptr;
    if (!tabella)
        return false;
    ImportaCodIva_Parametri copia(parametri);
    if (!IDialoghiConta::Get()->DlgImportaCodIva(m_destinazione, copia, ToolMgr::GetMainWidget()))
        return false;
    parametri = copia;
    std::unique_ptr<ListaOperazioniUndo> passo =
        FotoDocumento(cartella, ContaText(ContaText::UNDO_IMPORTACODIVA));
    SalvaParametri(cartella, parametri, ImportaCodIva_Parametri::Chiave(), m_nomeSorgente);
    bool modificato = false;
    if (parametri.opAggNuovi) {
        AggiungiNuovi(tabella);
        modificato = true;
    }
    if (parametri.opRimpiazzaRighe) {
        // A full replacement: rows that the source does not have are gone afterwards, and the
        // order becomes that of the source.
        tabella->SetRighe(m_righe);
        modificato = true;
    }
    if (!modificato)
        return false;
    tabella->SetModificato(true);
    m_destinazione->SegnaRicalcoloCompleto();
    tabella->NotifyViewResetTable();
    RegistraPasso(cartella, std::move(passo));
    return true;
}

void ImportaCodIva::AggiungiNuovi(KDTabDati *tabella)
{
    // Table row after which the next new row goes. It follows the rows found or inserted, so new
    // codes land beside their neighbours from the source.
    int ancora = -1;
    QList<int> inserite;
    for (int i = 0; i < m_righe.Count(); ++i) {
        const TipoRiga &nuova = m_righe.At(i);
        const QString codice = nuova.CampoDatiGetString(CampiIva::VatCode);
        const QString descrizione = nuova.CampoDatiGetString(CampiIva::Description);
        const QString gruppo = nuova.CampoDatiGetString(CampiIva::Group);
        const QString gr = nuova.CampoDatiGetString(CampiIva::Gr);
        int campo = 0;
        QString testo;
        // Chooses the field that identifies the row: the group first, then the code, then the
        // description. A row with only Gr filled keeps campo at 0 and is inserted without a
        // search; a wholly empty row is never inserted.
        if (codice.isEmpty() && descrizione.isEmpty()) {
            if (!gruppo.isEmpty()) {
                campo = CampiIva::Group;
                testo = gruppo;
            } else if (gr.isEmpty()) {
                ancora = i;
                continue;
            }
        } else if (!gruppo.isEmpty()) {
            campo = CampiIva::Group;
            testo = gruppo;
        } else if (!codice.isEmpty()) {
            campo = CampiIva::VatCode;
            testo = codice;
        } else {
            campo = CampiIva::Description;
            testo = descrizione;
        }
        int trovata = -1;
        if (campo && tabella->GetRigaList(RigaList::IdListaBase).TrovaRiga(campo, testo, trovata)) {
            ancora = trovata;
            continue;
        }
        // With A and C in the table and A, B, C in the source, A is found at 0, B goes in at 1,
        // and C is then found at 2.
        const int posizione = ancora < 0 ? i : ancora + 1;
        if (!tabella->RigaInserisci(posizione, nuova, true))
            continue;
        // Earlier insertions at or below the new position have moved down by one: a recorded 5
        // becomes 6 after an insertion at 2. Without this the recalculation below would hit the
        // wrong rows.
        for (int &r : inserite)
            if (r >= posizione)
                ++r;
        // The clamp keeps the recorded index inside the table even when the position asked for was
        // beyond its end.
        inserite.append(std::clamp(posizione, 0, tabella->GetNumeroRighe() - 1));
        ancora = inserite.last();
    }
    if (inserite.isEmpty())
        return;
    // Recalculated only after the loop, when the row numbers are final and all new groups and
    // codes are present.
    for (int r : inserite)
        m_destinazione->RicalcolaRigaTabella(tabella->GetId(), r, kCambioRicalcolo);
    m_destinazione->AggiornaApplicazione(false);
}
