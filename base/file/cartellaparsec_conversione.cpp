// Converting documents read from the older formats 4.00 and 3.00 into the
// current structure. The accounting steps go through the converter the
// accounting library registers (ConvertitoreFileVecchi).

#include "base/document/controllopassword.h"
#include "base/document/fabbricaapplicazioni.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tabellecartella.h"
#include "base/file/cartellaparsec.h"
#include "base/file/convertitorefilevecchi.h"
#include "base/file/disposizionecolonne400.h"
#include "base/file/tipofileparsec.h"
#include "base/services/koraction.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "system/appmsg.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"

#include <QScopeGuard>

#include <memory>

namespace {

using Tipo = ConvertitoreFileVecchi::Tipo;

// Ids for GetDataUnit. The same id names the matching table in the old document, the template and
// the new document, which is how the conversion loops pair tables. Table 50 holds the settings and
// is left out of those loops.
constexpr int kTabConti = 100;
constexpr int kTabCategorie = 101;
constexpr int kTabMovimenti = 103;
constexpr int kTabCambi = 105;
constexpr int kTabCodiciIva = 110;
constexpr int kTabImpostazioni = 50;

// Without a registered converter the type is Altro. IsContabile is then false and the accounting
// steps are skipped, while the rest of the conversion still runs.
Tipo TipoDi(KorCartella &documento)
{
    ConvertitoreFileVecchi *convertitore = ConvertitoreFileVecchi::Get();
    return convertitore ? convertitore->GetTipo(documento) : Tipo::Altro;
}

// StoricoCambi is not in this group: Converti300 names it separately where the exchange-rate table
// is converted.
bool IsContabile(Tipo tipo)
{
    return tipo == Tipo::ContDoppia || tipo == Tipo::EntrateUscite || tipo == Tipo::LibroCassa;
}

void MessaggioConversione(KorCartella *documento, const QString &versione)
{
    if (MsgMgr *msg = ToolMgr::GetMsgMgr()) {
        msg->SetMsgDisplay(true);
        msg->AggiungiMsgCartella(AppMsg(AppMsg::CONVERSIONE_VER).Arg(versione), documento);
    }
}

// Without a message manager the answer is false, so dialogs count as possible.
bool SenzaDialoghi()
{
    const MsgMgr *msg = ToolMgr::GetMsgMgr();
    return msg && msg->IsSenzaDialoghi();
}

// A document of the parameters with its application and tables, not registered.
KorCartella *CreaDocumento(ParametriNuovaCartella &parametri)
{
    // The unique_ptr owns the document until the application and the tables exist, so a failing
    // step destroys it and gives nullptr. On success the raw pointer passes to the caller, who
    // must own it.
    auto documento = std::make_unique<KorCartella>(parametri);
    KorAction *applicazione = KorAction::CreaApplicazione(documento.get(), parametri, false);
    if (!applicazione)
        return nullptr;
    documento->SetApplicazione(applicazione);
    documento->AddRef();
    if (!TabelleCartella::CreaTabelle(*documento, &parametri))
        return nullptr;
    return documento.release();
}

// A copy of the table under the id, made for the document and added to it.
KDTabDati *CopiaTabella(const KDTabDati &da, KorCartella &in, int id)
{
    // The new table belongs to the target document from the start. Structure and views come first,
    // then each row list the source names, and last the key indexes, which have to be rebuilt over
    // the copied rows.
    auto nuova = std::make_unique<KDTabDati>(&in, id);
    nuova->SetNome(da.GetNome());
    nuova->SetNomeXml(da.GetNomeXml());
    nuova->SetSalvaDati(da.IsSalvaDati());
    nuova->SetSalvaStruttura(da.IsSalvaStruttura());
    nuova->SetVisibile(da.IsVisibile());
    nuova->SetOrdine(da.GetOrdine());
    nuova->SetNcdChiave1(da.GetNcdChiave1());
    nuova->SetListaViste(da.GetListaViste());
    for (const int idLista : da.GetListeIds())
        nuova->GetRigaList(idLista) = const_cast<KDTabDati &>(da).GetRigaList(idLista);
    nuova->AggiornaIndiciChiave(true);
    KDTabDati *aggiunta = nuova.release();
    in.AggiungiDataUnit(aggiunta);
    return aggiunta;
}

// The table under another id, with the same content, in place of the old one.
void CambiaIdTabella(KorCartella &documento, int daId, int aId)
{
    // Nothing happens when the source is missing or the target id is taken, so an existing table
    // is not overwritten. The copy is made before the removal because it reads from the old table;
    // pointers to that table must be fetched again under the new id.
    KDTabDati *vecchia = documento.GetDataUnit(daId);
    if (!vecchia || documento.GetDataUnit(aId))
        return;
    CopiaTabella(*vecchia, documento, aId);
    documento.RimuoviDataUnit(vecchia, false);
}

// With tutteLeListe false the field goes from the base list alone and other lists, such as
// templates, keep it. Converti400 calls it that way; Converti300 clears the movement fields from
// all lists.
void RimuoviCampoRighe(KDTabDati &tabella, int ncd, bool tutteLeListe)
{
    const QList<int> liste =
        tutteLeListe ? tabella.GetListeIds() : QList<int>{RigaList::IdListaBase};
    for (const int idLista : liste)
        tabella.GetRigaList(idLista).RimuoviCampo(ncd);
}

// Income and expense: income 1350, expense 1351 and the balance 1357 from the
// old receipt, payment and transfer columns.
void RiordinaEntrateUscite(KDTabDati &movimenti)
{
    // All four old values are read before any field is removed, since 1350 and 1351 are both
    // source and target. With 1350 = 100, 1352 = 500 and the others empty, the row ends with 1351
    // = -100, 1350 empty and 1357 = 500.
    RigaList &righe = movimenti.GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        const QString v1350 = riga.CampoDatiGetString(1350);
        const QString v1351 = riga.CampoDatiGetString(1351);
        const QString v1352 = riga.CampoDatiGetString(1352);
        const QString v1353 = riga.CampoDatiGetString(1353);
        QString nuovo1351 = v1350;
        // The sign is put on the text itself, and a value that already starts with a minus is left
        // alone, so -100 does not become --100. An empty amount stays empty.
        if (v1351.isEmpty() && !v1352.isEmpty() && !nuovo1351.isEmpty()
            && !nuovo1351.startsWith(QLatin1Char('-')))
            nuovo1351.prepend(QLatin1Char('-'));
        // With 1351 = 80 and 1352 = 200 both filled, 1350 becomes 200 and 1357 becomes 80. If
        // either is empty, 1350 comes from the old 1353.
        const QString nuovo1350 = !v1351.isEmpty() && !v1352.isEmpty() ? v1352 : v1353;
        const QString nuovo1357 = v1351.isEmpty() ? v1352 : v1351;
        for (int ncd = 1350; ncd <= 1355; ++ncd)
            riga.CampoDatiRemove(ncd);
        riga.CampoDatiSetString(1351, nuovo1351);
        riga.CampoDatiSetString(1350, nuovo1350);
        riga.CampoDatiSetString(1357, nuovo1357);
    }
}

// A VAT-declaration cash book keeps its amounts in 1351.
void SpostaDichIva(KDTabDati &movimenti)
{
    // The base rows and the templates are both moved, a missing list being passed over. The
    // secondary fields of a row are stored apart from its values under the same numbers, so they
    // need their own move.
    for (const int idLista : {RigaList::IdListaBase, RigaList::IdListaTemplates}) {
        if (!movimenti.ListaEsiste(idLista))
            continue;
        RigaList &righe = movimenti.GetRigaList(idLista);
        righe.SpostaCampo(1350, 1351);
        for (int i = 0; i < righe.Count(); ++i)
            righe.At(i).CampiSecondari().SpostaValore(1350, 1351);
    }
}

bool IsDichIva(const KorCartella &documento)
{
    return documento.GetProprieta(FabbricaApplicazioni::PROPRIETA_DICHIVA)
           == QLatin1String(FabbricaApplicazioni::TESTO_DICHIVA);
}

// The columns the template's table still has and the old one lacks join
// hidden, each after the column before it in the template.
void CompletaColonne(KDTabDati &tabella, const KDTabDati &modello)
{
    // Works on a copy of the views and stores it back at the end. If the template has 1010, 1020,
    // 1030 and the table lacks 1020, a hidden 1020 is inserted after 1010.
    ListaViste viste = tabella.GetListaViste();
    const Vista campiModello = modello.GetListaViste().GetCampi();
    int precedente = 0;
    for (const TipoColonna &colonna : campiModello.GetColonne()) {
        const int ncd = colonna.GetNrCampoDati();
        if (!viste.NcdExist(ncd)) {
            TipoColonna nascosta = colonna;
            nascosta.SetVisible(false);
            viste.InserisciCampo(nascosta, precedente);
        }
        // Moves on for present and inserted columns alike, so several missing columns in a row
        // keep the template's order. The starting 0 stands for no preceding column.
        precedente = ncd;
    }
    tabella.SetListaViste(viste);
}

// Field 1010 of the transactions is a date of eight characters.
void TagliaData(KDTabDati &movimenti)
{
    // A longer text keeps its first eight characters: 20031231120000 becomes 20031231. Shorter and
    // empty values are unchanged, and lists other than the base list are not touched.
    RigaList &righe = movimenti.GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        const QString data = riga.CampoDatiGetString(1010);
        if (data.size() > 8)
            riga.CampoDatiSetString(1010, data.left(8));
    }
}

// Multi-currency double entry of 4.00: the amounts in the decimals of their
// currency, and the base currency where amount and amount in currency agree.
void CompletaDivise400(KorCartella &documento)
{
    // Rows are finished before the second currency is added to the exchange rates. Both decimal
    // counts start from the document's own rounding, then the settings are read over them.
    KDTabDati *movimenti = documento.GetDataUnit(kTabMovimenti);
    if (!movimenti)
        return;
    const QString sezione = QStringLiteral("CONTADATIBASE");
    const QString divisa = QStringLiteral("DIVISA");
    QString divisaBase;
    int decimaliBase = documento.GetParametri().arrotonda.GetDecimals();
    int decimali2 = decimaliBase;
    documento.LeggiImpostazione(&divisaBase, sezione, divisa, QStringLiteral("DivisaBase"));
    documento.LeggiImpostazioneInt(
        &decimaliBase, sezione, divisa, QStringLiteral("DecimaliImportiDivisa"));
    documento.LeggiImpostazioneInt(
        &decimali2, sezione, divisa, QStringLiteral("DecimaliImportiDivisa2"));
    const int modo = documento.GetParametri().arrotonda.GetMode();
    // The bounds keep a bad setting usable: 20 decimals become 12, and -1 becomes 0.
    const CArrotonda arrotondaBase(qBound(0, decimaliBase, 12), modo);
    const CArrotonda arrotonda2(qBound(0, decimali2, 12), modo);
    RigaList &righe = movimenti->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        const QString importo = riga.CampoDatiGetString(1352);
        const QString importoDivisa = riga.CampoDatiGetString(1371);
        // Empty amounts are skipped so that a blank cell does not turn into a zero.
        if (!importo.isEmpty())
            riga.CampoDatiSetString(1352, CDecimal(importo).GetAsQString(arrotondaBase));
        if (!importoDivisa.isEmpty())
            riga.CampoDatiSetString(1371, CDecimal(importoDivisa).GetAsQString(arrotonda2));
        // Compares the texts as read, before rounding, so 100 and 100.00 do not count as equal. A
        // currency already in the row is kept, and an unknown base currency fills nothing.
        if (!importo.isEmpty() && importo == importoDivisa
            && riga.CampoDatiGetString(1370).isEmpty() && !divisaBase.isEmpty())
            riga.CampoDatiSetString(1370, divisaBase);
    }

    // The second currency of the settings becomes a row of the exchange rates.
    KDTabDati *cambi = documento.GetDataUnit(kTabCambi);
    QString divisa2;
    documento.LeggiImpostazione(&divisa2, sezione, divisa, QStringLiteral("Divisa2"));
    if (!cambi || divisa2.isEmpty())
        return;
    QString moltiplicatore;
    QString cambio;
    documento.LeggiImpostazione(&moltiplicatore, sezione, divisa, QStringLiteral("Divisa2_Molt"));
    documento.LeggiImpostazione(&cambio, sezione, divisa, QStringLiteral("Divisa2_Cambio"));
    TipoRiga riga;
    riga.CampoDatiSetString(1010, divisa2);
    riga.CampoDatiSetString(1013, moltiplicatore);
    riga.CampoDatiSetString(1014, cambio);
    riga.CampoDatiSetString(1015, cambio);
    riga.CampoDatiSetString(1018, divisaBase);
    riga.CampoDatiSetString(1022, QString::number(decimali2));
    cambi->GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
    cambi->SetModificato(true);
}

} // namespace

// ---------------------------------------------------------------------------
// 4.00

bool CartellaParsec::LeggiVersione400()
{
    // The list tracks tables added by this read, so a failure can take them out of the document
    // again; clearing it after success leaves them there. The conversion runs only if the tree was
    // read.
    m_tabelleLette.clear();
    if (!LeggiAlberoVecchio() || !Converti400()) {
        ScartaTabelleLette();
        delete m_documentoNuovo;
        m_documentoNuovo = nullptr;
        // A reason given on the way stands.
        return m_testoErrore.isEmpty() ? Fallisci(AppMsg::ERR_FILENONVALIDO) : false;
    }
    m_tabelleLette.clear();
    return true;
}

bool CartellaParsec::Converti400()
{
    // Converts the document in place, except for a VAT declaration, which ends in a separate
    // document. The type is determined once, before table ids and file numbers change, and later
    // steps rely on that first answer.
    KorCartella &documento = *m_documento;
    ConvertitoreFileVecchi *convertitore = ConvertitoreFileVecchi::Get();
    const Tipo tipo = TipoDi(documento);
    const bool contabile = IsContabile(tipo);

    // Comes first because the steps below address fields by their current numbers.
    RinumeraColonne(documento);
    if (contabile) {
        for (KDTabDati *tabella : documento.GetListaDataUnit(false, false))
            RimuoviCampoRighe(*tabella, 3, false);
    }

    // The older settings rows already carry the current sections and keys.
    m_parametri->ConvertiPassword();
    documento.SetVersioneCreazione(QStringLiteral("40000"));
    if (documento.GetTabellaImpostazioni() == nullptr)
        return false;
    // A password the settings rows do not repeat stays as the base data gave it.
    const QString password = m_parametri->GetPasswordControllo();
    // Called again after the current application is set. If the reread leaves the password empty,
    // the one saved above is put back, and in both cases it goes through ConvertiPassword again.
    const auto leggiDatiBase = [&]() {
        documento.LeggiDatiBase();
        if (m_parametri->GetPasswordControllo().isEmpty())
            m_parametri->SetPasswordControllo(password);
        m_parametri->ConvertiPassword();
    };
    leggiDatiBase();
    if (convertitore && contabile)
        convertitore->ImpostazioniDa400(documento, m_mappeVecchie);

    // The table moves from 100 to 101 before the template loop. Otherwise that loop would not find
    // the old categories under 101 and could add the template's table beside them.
    if (tipo == Tipo::LibroCassa || tipo == Tipo::EntrateUscite) {
        CambiaIdTabella(documento, kTabConti, kTabCategorie);
        if (IsDichIva(documento)) {
            if (KDTabDati *movimenti = documento.GetDataUnit(kTabMovimenti))
                SpostaDichIva(*movimenti);
        }
    }

    // Older file types of double entry.
    if (m_parametri->tipoFileGruppo == 100 && m_parametri->tipoFileNumero == 140)
        m_parametri->tipoFileNumero = 120;
    else if (m_parametri->tipoFileGruppo == 100 && m_parametri->tipoFileNumero == 150)
        m_parametri->tipoFileNumero = 130;

    if (contabile) {
        // The template lends the current column definitions and the tables the
        // older document lacks.
        ParametriNuovaCartella parametri(&documento, true);
        parametri.tipoFile = TipoFileApp(m_parametri->tipoFileGruppo,
                                         m_parametri->tipoFileNumero,
                                         TipoFileApp::VERSIONE_CORRENTE);
        // The template lives only until the end of this block, so what the document needs from it
        // is copied, not handed over by pointer.
        std::unique_ptr<KorCartella> modello(CreaDocumento(parametri));
        if (!modello)
            return false;
        // The old texts go onto the template before its columns and tables are used, so what is
        // taken from it carries the document's own headers.
        CopiaTestiColonne(documento, *modello);
        DisposizioneColonne400::Disponi(documento, *modello);
        for (KDTabDati *tabellaModello : modello->GetListaDataUnit(false, false)) {
            const int id = tabellaModello->GetId();
            // The document keeps its own settings rows, already read above.
            if (id == kTabImpostazioni)
                continue;
            KDTabDati *tabella = documento.GetDataUnit(id);
            if (!tabella) {
                CopiaTabella(*tabellaModello, documento, id);
                continue;
            }
            // The VAT code table gets no missing columns added here, but it still takes the
            // template's order below.
            if (id != kTabCodiciIva)
                CompletaColonne(*tabella, *tabellaModello);
            tabella->SetOrdine(tabellaModello->GetOrdine());
        }
        DisposizioneColonne400::ImpostaTipiTabelle(documento);
        if (KDTabDati *movimenti = documento.GetDataUnit(kTabMovimenti)) {
            for (int ncd = 1050; ncd <= 1053; ++ncd)
                RimuoviCampoRighe(*movimenti, ncd, false);
            TagliaData(*movimenti);
        }
        // Whether the file is multi-currency is known only to the converter, so without one this
        // step is left out.
        if (tipo == Tipo::ContDoppia && convertitore && convertitore->IsMultiDivisa(documento))
            CompletaDivise400(documento);
        // The application of the current file type, on the converted tables.
        KorAction *applicazione = KorAction::CreaApplicazione(&documento, parametri, false);
        if (!applicazione)
            return false;
        documento.SetApplicazione(applicazione);
        // The base data are read once more with the current application in place.
        leggiDatiBase();
    }

    if (IsDichIva(documento)) {
        ParametriNuovaCartella parametri(&documento, true);
        std::unique_ptr<KorCartella> dichiarazione(CreaDocumento(parametri));
        if (!dichiarazione)
            return false;
        // The settings are copied first, then the base rows of tables 103 and 110, where both
        // documents have them.
        dichiarazione->CopiaImpostazioniDa(&documento, 0);
        for (const int id : {kTabMovimenti, kTabCodiciIva}) {
            KDTabDati *da = documento.GetDataUnit(id);
            KDTabDati *a = dichiarazione->GetDataUnit(id);
            if (da && a)
                a->GetRigaList(RigaList::IdListaBase) = da->GetRighe();
        }
        dichiarazione->GetParametri().SetPasswordControllo(m_parametri->GetPasswordControllo());
        dichiarazione->SetVersioneCreazione(documento.GetVersioneCreazione());
        // Password and creation version are set before this write, which puts them in the
        // settings; the read after linking then picks them up. Recalculation comes last, on linked
        // tables.
        dichiarazione->ScriviDatiBase();
        if (!dichiarazione->CollegaTabelle())
            return false;
        dichiarazione->LeggiDatiBase();
        if (KorAction *applicazione = dichiarazione->GetApplicazione())
            applicazione->Ricalcola();
        dichiarazione->SetModificata(true);
        dichiarazione->SetConvertita(true);
        MessaggioConversione(dichiarazione.get(), QStringLiteral("4.00"));
        // Ownership moves to the member, from which PrendiDocumentoNuovo hands it on. Returning
        // here skips the in-place completion below.
        m_documentoNuovo = dichiarazione.release();
        return true;
    }

    // CompletaDocumento reads the base data back from the settings rows, so the changed values,
    // such as file number 120 in place of 140, must be written first.
    documento.ScriviDatiBase();
    if (!CompletaDocumento())
        return false;
    if (KorAction *applicazione = documento.GetApplicazione())
        applicazione->Ricalcola();
    documento.SetModificata(true);
    documento.SetConvertita(true);
    MessaggioConversione(&documento, QStringLiteral("4.00"));
    return true;
}

// ---------------------------------------------------------------------------
// 3.00

bool CartellaParsec::LeggiVersione300()
{
    m_tabelleLette.clear();
    const bool letto = LeggiAlberoVecchio();
    if (!letto || !Converti300()) {
        ScartaTabelleLette();
        delete m_documentoNuovo;
        m_documentoNuovo = nullptr;
        // The number and text are cleared so that a cancelled dialog or refused password does not
        // look like a damaged file; IsAnnullato tells the caller what happened.
        if (m_annullato) {
            m_idMessaggio = -1;
            m_testoErrore.clear();
            return false;
        }
        // A reason given on the way stands.
        return m_testoErrore.isEmpty() ? Fallisci(AppMsg::ERR_FILENONVALIDO) : false;
    }
    // The old document keeps what was read; the caller deletes it.
    m_tabelleLette.clear();
    return true;
}

bool CartellaParsec::Converti300()
{
    // Builds a new document and brings the old content into it. The old document is altered on the
    // way, with fields renumbered and tables moved, so it serves only as a source afterwards.
    KorCartella &vecchio = *m_documento;
    ConvertitoreFileVecchi *convertitore = ConvertitoreFileVecchi::Get();
    if (MsgMgr *msg = ToolMgr::GetMsgMgr())
        msg->SetMsgDisplay(true);

    ParametriNuovaCartella parametri(&vecchio, true);
    parametri.decimaliImporto = m_parametri->arrotonda.GetDecimals();
    // Without a dialog to show, the new document takes the settings as read.
    if (!SenzaDialoghi() && KorCartMgr::HasDialogoNuovaCartella()) {
        // Lives to the end of this block, so the wait display is paused while the dialog is open
        // and resumes afterwards.
        WaitToolPausa domanda;
        if (!KorCartMgr::MostraDialogoNuovaCartella(parametri)) {
            m_annullato = true;
            return false;
        }
    }
    std::unique_ptr<KorCartella> nuovo(CreaDocumento(parametri));
    if (!nuovo)
        return false;
    // Taken from the new document, since the dialog works on the parameters that document is made
    // from.
    const Tipo tipo = TipoDi(*nuovo);

    RinumeraColonne(vecchio);
    if (IsContabile(tipo)) {
        if (KDTabDati *movimenti = vecchio.GetDataUnit(kTabMovimenti)) {
            for (int ncd = 1050; ncd <= 1053; ++ncd)
                RimuoviCampoRighe(*movimenti, ncd, true);
        }
    }
    // The exchange rates are converted in the old document, before the import below copies them.
    if (tipo == Tipo::ContDoppia || tipo == Tipo::StoricoCambi) {
        if (KDTabDati *cambi = vecchio.GetDataUnit(kTabCambi))
            ConvertitoreFileVecchi::ConvertiTabellaCambi(*cambi, tipo == Tipo::ContDoppia);
    }

    // Settings.
    ParametriCartella &p = nuovo->GetParametri();
    p.Intestazione1 = m_parametri->Intestazione1;
    p.Intestazione2 = m_parametri->Intestazione2;
    p.arrotonda.SetDecimals(m_parametri->arrotonda.GetDecimals());
    // The password stays with the document, as its salted check only.
    p.SetPasswordControllo(ControlloPassword::Converti(m_parametri->GetPasswordControllo()));
    if (convertitore)
        convertitore->ImpostazioniDa300(*nuovo, m_mappeVecchie);
    nuovo->ScriviDatiBase();
    static const char *const kChiaviFinestra[] = {
        "PosLeft", "PosTop", "PosRight", "PosBottom", "IsMaximized"};
    // The array order must follow the record keys: 40 is PosLeft, 42 is PosRight, 44 is
    // IsMaximized. A key the old file lacks is not written.
    for (int i = 0; i < 5; ++i) {
        if (m_finestra.HasValore(40 + i))
            nuovo->ScriviImpostazione(m_finestra.GetValore(40 + i),
                                      QStringLiteral("MAINWINDOW"),
                                      QStringLiteral("PLACEMENT"),
                                      QLatin1String(kChiaviFinestra[i]));
    }
    nuovo->LeggiDatiBase();

    // These changes are made to the old rows, so the import below receives amounts and table ids
    // already in the current layout.
    if (tipo == Tipo::EntrateUscite) {
        if (KDTabDati *movimenti = vecchio.GetDataUnit(kTabMovimenti))
            RiordinaEntrateUscite(*movimenti);
    }
    if (tipo == Tipo::LibroCassa || tipo == Tipo::EntrateUscite) {
        CambiaIdTabella(vecchio, kTabConti, kTabCategorie);
        if (IsDichIva(vecchio)) {
            if (KDTabDati *movimenti = vecchio.GetDataUnit(kTabMovimenti))
                SpostaDichIva(*movimenti);
        }
    }

    for (KDTabDati *tabella : nuovo->GetListaDataUnit(false, false)) {
        if (tabella->GetId() == kTabImpostazioni)
            continue;
        // A table without a counterpart in the old document stays as CreaDocumento made it.
        KDTabDati *origine = vecchio.GetDataUnit(tabella->GetId());
        if (!origine)
            continue;
        // A field the new table has keeps its number: it takes the new definition.
        ListaViste viste = origine->GetListaViste();
        // Only fields present on both sides take the new definition. Columns that exist in the old
        // table alone stay in its views and are imported with it.
        for (const TipoColonna &colonna : tabella->GetListaViste().GetCampi().GetColonne()) {
            if (viste.NcdExist(colonna.GetNrCampoDati()))
                viste.SetColonna(colonna, true);
        }
        origine->SetListaViste(viste);
        tabella->ImportaDati(*origine, true);
    }
    // Tables the new document does not make (user tables) come over whole.
    for (KDTabDati *origine : vecchio.GetListaDataUnit(false, false)) {
        // The second test keeps tables imported above from being added twice.
        if (origine->GetId() != kTabImpostazioni && !nuovo->GetDataUnit(origine->GetId()))
            CopiaTabella(*origine, *nuovo, origine->GetId());
    }
    // These steps need the imported transactions, so they follow both loops; they come before
    // linking and recalculation, which then work on completed rows.
    if (convertitore) {
        if (tipo == Tipo::ContDoppia)
            convertitore->RicalcolaCambiMovimenti(*nuovo);
        if (convertitore->HasIva(*nuovo))
            convertitore->CompletaCodiciIvaMovimenti(*nuovo);
    }
    if (!nuovo->CollegaTabelle())
        return false;
    if (KorAction *applicazione = nuovo->GetApplicazione())
        applicazione->Ricalcola();
    // Written again so that the settings rows hold the base data as they stand after the
    // recalculation.
    nuovo->ScriviDatiBase();
    nuovo->GetTipoFile().SetNomeFile(vecchio.GetNomeFile());
    nuovo->SetModificata(true);
    nuovo->SetConvertita(true);
    // The message goes with the document that stays, after the recalculation
    // has cleared the document's earlier messages.
    MessaggioConversione(nuovo.get(), QStringLiteral("3.00"));
    m_documentoNuovo = nuovo.release();
    return true;
}
