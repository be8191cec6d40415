// Conversion of files saved by older versions: the indirect exchange rates
// check on linking and the three version blocks after reading.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametricartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/cambi/cambimsg.h"
#include "korapp/cambi/contatextcambi.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/contcolumns.h"
#include "korapp/contbase/report/reportbilancioopzioni.h"
#include "system/cdecimal.h"
#include "system/cprogrversionnum.h"
#include "system/hashcalcola.h"

#include <QSet>

#include <functional>
#include <initializer_list>

namespace {

// Key of the settings section that the 6.9.0 block renames REPORTAPP to, and under which the
// report and archive entries are then read and written.
const QString kPreferiti = QStringLiteral("PREFERITI");

// Short form for the version limits. The steps compare against it with <, > or ==, so whether the
// limit itself is included depends on the operator used: massimo < V(7, 0, 1) still takes in
// 7.0.0.
CProgrVersionNum V(int major, int sub, int minor)
{
    return CProgrVersionNum(major, sub, minor);
}

// The reference document: a new document of the open one's kind, made on
// first use and released with this object.
class Riferimento
{
public:
    // Only stores the pointer. No document is made until Crea is called, so declaring a
    // Riferimento in a block that turns out not to need one costs nothing.
    explicit Riferimento(const KorCartella *cartella)
        : m_cartella(cartella)
    {}
    ~Riferimento()
    {
        if (m_documento)
            if (KorCartMgr *mgr = ToolMgr::GetCartMgr())
                mgr->RilasciaCartella(m_documento, false);
    }
    // A copy would hold the same m_documento, and both destructors would release it.
    Riferimento(const Riferimento &) = delete;
    Riferimento &operator=(const Riferimento &) = delete;

    // Null when it cannot be made or is no accounting document.
    KorCartella *Crea()
    {
        // One attempt per object: after a failure, later calls return null at once instead of
        // trying to build the document again.
        if (m_tentato)
            return m_documento;
        m_tentato = true;
        KorCartMgr *mgr = ToolMgr::GetCartMgr();
        if (!mgr || !m_cartella)
            return nullptr;
        m_documento = mgr->CreaNuovaCartellaDialogo(
            ParametriNuovaCartella::DaCartella(m_cartella, true), false);
        // The column lookups need an accounting document. Any other kind is released here, and the
        // pointer is cleared so that the destructor does not release it a second time.
        if (m_documento && !qobject_cast<ContBase *>(m_documento->GetApplicazione())) {
            mgr->RilasciaCartella(m_documento, false);
            m_documento = nullptr;
        }
        return m_documento;
    }
    // Tells whether an earlier step already made the document, without making one itself.
    bool IsCreato() const { return m_documento != nullptr; }
    KorCartella *Get() const { return m_documento; }

    // The reference's column of the field in the table of that id; invalid when absent.
    TipoColonna Colonna(int idTabella, int ncd) const
    {
        // Does not call Crea. Callers must have done so successfully, otherwise the result is an
        // invalid column and they skip the insertion on IsValid.
        KDTabDati *tabella = m_documento ? m_documento->GetDataUnit(idTabella) : nullptr;
        if (!tabella || !tabella->NcdExist(ncd))
            return TipoColonna(false);
        return tabella->GetColonnaByNcd(ncd);
    }

private:
    const KorCartella *m_cartella;
    KorCartella *m_documento = nullptr;
    bool m_tentato = false;
};

// The function on every view of the table, and on its column set with campi.
void ModificaViste(KDTabDati *tabella, bool campi, const std::function<void(Vista &)> &modifica)
{
    if (!tabella)
        return;
    // The changes are made in this local list and take effect on the table through the
    // SetListaViste call at the end. The function runs before ModificaViste returns, so lambdas
    // may capture the caller's locals by reference.
    ListaViste viste = tabella->GetListaViste();
    if (campi)
        modifica(viste.CampiModificabili());
    for (int i = 0; i < viste.Count(); ++i)
        modifica(viste.VistaAt(i));
    tabella->SetListaViste(viste);
}

// Replaces vecchio with nuovo in column ncd of the settings rows. An empty sezione matches rows of
// all sections, otherwise NcdChiave1 must equal it. The table is used without a null test, so the
// caller must check it first.
void RinominaChiave(KDTabDati *impostazioni,
                    int ncd,
                    const QString &vecchio,
                    const QString &nuovo,
                    const QString &sezione)
{
    RigaList &righe = impostazioni->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        if ((sezione.isEmpty() || riga.CampoDatiGetRef(RigaList::NcdChiave1) == sezione)
            && riga.CampoDatiGetRef(ncd) == vecchio)
            riga.CampoDatiSetString(ncd, nuovo);
    }
}

// Tests the stored text and not the number, so a cell holding "0" counts as a value. Stops at the
// first filled cell, and a table without rows gives false.
bool ColonnaConValori(const KDTabDati *tabella, std::initializer_list<int> campi)
{
    const RigaList &righe = tabella->GetRighe();
    for (int i = 0; i < righe.Count(); ++i)
        for (int ncd : campi)
            if (!righe.At(i).CampoDatiGetRef(ncd).isEmpty())
                return true;
    return false;
}

} // namespace

// Does nothing for a null table or a column already there, so callers can pass optional tables and
// repeat the call without creating duplicates.
void ContBase::InserisciColonnaDopo(KDTabDati *tabella, const TipoColonna &colonna, int dopo)
{
    if (!tabella || tabella->NcdExist(colonna.GetNrCampoDati()))
        return;
    ListaViste viste = tabella->GetListaViste();
    // When the column to follow is not in the table, 0 is passed as the position. Columns that
    // follow one another must therefore be inserted in order, the one to follow first.
    viste.InserisciCampo(colonna, tabella->NcdExist(dopo) ? dopo : 0);
    tabella->SetListaViste(viste);
}

// Every path returns true: the result does not tell whether rates were found. The rates are left
// unchanged; affected files get messages, the modified mark and a recalculation request in the
// settings.
bool ContBase::ControllaCambiIndiretti()
{
    KorCartella *cartella = GetCartella();
    if (!cartella || !IsContDoppia() || !datiBaseConta.conMultiDivisa || !tabCambi)
        return true;
    // Strictly greater, so a file whose highest saving version is exactly 7.0.0 is still checked.
    if (CProgrVersionNum(cartella->GetVersioneMassimaSalvataggio()) > V(7, 0, 0))
        return true;

    // Base data as the file holds them; a document built in memory keeps its own.
    if (KorCartMgr::IsLetturaInCorso())
        cartella->LeggiDatiBase();
    const QString &base = datiBaseConta.divisaBase;
    QSet<QString> divise;
    QList<int> righeCambi;
    const RigaList &cambi = tabCambi->GetRighe();
    for (int i = 0; i < cambi.Count(); ++i) {
        const TipoRiga &riga = cambi.At(i);
        const CDecimal molt(riga.CampoDatiGetString(1013));
        const CDecimal uno(1);
        // Collects the other currency when the multiplier is neither 1 nor -1 and its sign fits
        // the side the base currency is on. With base CHF, a row with 1010 EUR, 1018 CHF and 1013
        // "100" adds EUR; one with 1010 CHF, 1018 JPY and "-100" adds JPY. The same rows with "1"
        // and "-1" add nothing.
        if (riga.CampoDatiGetRef(1018) == base && molt > CDecimal() && molt != uno) {
            divise.insert(riga.CampoDatiGetString(1010));
            righeCambi.append(i);
        } else if (riga.CampoDatiGetRef(1010) == base && molt < CDecimal() && molt != -uno) {
            divise.insert(riga.CampoDatiGetString(1018));
            righeCambi.append(i);
        }
    }
    if (divise.isEmpty())
        return true;

    // A collected currency matters only if it is in use: an account with that currency in 1050 and
    // a non-empty 1051, or a transaction with it in 1370 and a non-empty 1371. Both searches stop
    // at the first match, and the second is passed over when the first succeeded.
    bool interessato = false;
    if (tabConti) {
        const RigaList &conti = tabConti->GetRighe();
        for (int i = 0; i < conti.Count() && !interessato; ++i)
            interessato = divise.contains(conti.At(i).CampoDatiGetString(1050))
                          && !conti.At(i).CampoDatiGetRef(1051).isEmpty();
    }
    if (tabMovimenti) {
        const RigaList &movimenti = tabMovimenti->GetRighe();
        for (int i = 0; i < movimenti.Count() && !interessato; ++i)
            interessato = divise.contains(movimenti.At(i).CampoDatiGetString(1370))
                          && !movimenti.At(i).CampoDatiGetRef(1371).isEmpty();
    }
    if (!interessato)
        return true;

    // One message for the document, then one for each collected rate row, pointing at its
    // multiplier in 1013. Without a message manager only the messages are lost: the recalculation
    // request below is still written.
    if (MsgMgr *msg = ToolMgr::GetMsgMgr()) {
        msg->AggiungiMsgCartella(CambiMsg(CambiMsg::CAMBINONCOMPATIBILI), cartella);
        for (int riga : righeCambi)
            msg->AggiungiMsgRecord(CambiMsg(CambiMsg::MOLTNONCOMPATIBILE), tabCambi, riga, 1013);
    }
    cartella->SetModificata(true);
    datiBaseConta.codiciIvaModificati = true;
    cartella->ScriviImpostazione(QStringLiteral("1"),
                                 DatiBaseConta::Sezione(),
                                 QStringLiteral("CONTAVALORI"),
                                 QStringLiteral("DeveRicalcolareTutto"));
    return true;
}

namespace {

// Hash method normalised when the file has no transaction lock.
void NormalizzaHash(KorCartella *cartella, const DatiBaseConta &dati)
{
    if (cartella && dati.bloccoRegistrazioniData.isEmpty()) {
        // A reference into the document's parameters, so the assignment below changes the document
        // itself.
        int &metodo = cartella->GetParametri().hashMethod;
        metodo = HashCalcola::NormalizeMethod(metodo);
    }
}

// Whether a block runs: skipped when both versions are after its own.
bool BloccoDaEseguire(const KorCartella *cartella, const CProgrVersionNum &blocco)
{
    // Both versions must be past the block for it to be skipped. A file once saved by 8.0.0 and
    // last saved by 5.0.4 still goes through the 5.9.0 block, and so does one with both versions
    // exactly at 5.9.0.
    return !(CProgrVersionNum(cartella->GetVersioneUltimoSalvataggio()) > blocco
             && CProgrVersionNum(cartella->GetVersioneMassimaSalvataggio()) > blocco);
}

} // namespace

// Returns false when the block does not apply and true once it has run, whether or not a step
// changed anything. Steps tied to massimo run only if no newer version has ever saved the file;
// steps tied to ultimo run again after a save by an older version.
bool ContBase::ConvertiVersione590()
{
    KorCartella *cartella = GetCartella();
    if (!cartella || !BloccoDaEseguire(cartella, V(5, 9, 0)))
        return false;
    const CProgrVersionNum ultimo(cartella->GetVersioneUltimoSalvataggio());
    const CProgrVersionNum massimo(cartella->GetVersioneMassimaSalvataggio());
    Riferimento riferimento(cartella);

    NormalizzaHash(cartella, datiBaseConta);

    // Crea comes last in the condition so that the reference document is built only when column
    // 1017 is really missing.
    if (tabConti && tabCodiciIva && !tabConti->NcdExist(1017) && riferimento.Crea()) {
        InserisciColonnaDopo(tabConti, riferimento.Colonna(ID_TAB_CONTI, 1017), 1042);
        InserisciColonnaDopo(tabCategorie, riferimento.Colonna(ID_TAB_CATEGORIE, 1017), 1042);
    }

    if (IsContDoppia() && ultimo < V(5, 0, 7)) {
        // The two CE settings start from the Bil ones. Both are read from and written back to
        // variabiliReport, so the change is lost without the final write.
        ReportBilancioOpzioni opzioni(cartella);
        opzioni.LeggiDaContCampo(variabiliReport, 0);
        opzioni.csInt_CurrentCE = opzioni.csInt_CurrentBil;
        opzioni.csInt_PrecCE = opzioni.csInt_PrecBil;
        opzioni.ScriviInContCampo(variabiliReport, 0);
    }

    if (tabConti && massimo < V(5, 0, 4) && tabConti->NcdExist(1041)) {
        // Builds a whole new definition for 1041 instead of adjusting the old one, so its texts,
        // type and width of 250 replace what the file held. This is done only where the table
        // already has the column.
        TipoColonna numeroFiscale(
            ColumnTexts(ContaText(ContaText::CD_CONTI_NUMERO_FISCALE), cartella->GetLangModule()),
            1041,
            TipoDefCampo(TipoDefCampo::TESTO),
            250);
        numeroFiscale.SetDiSistema(true);
        numeroFiscale.SetVisible(false);
        ModificaViste(tabConti, true, [&numeroFiscale](Vista &vista) {
            vista.SetColonna(numeroFiscale, false);
        });
    }

    if (tabMovimenti && ultimo < V(5, 0, 5)) {
        RigaList &righe = tabMovimenti->GetRigaList(RigaList::IdListaBase);
        for (int i = 0; i < righe.Count(); ++i) {
            TipoRiga &riga = righe.At(i);
            // Rows with protezione 2 stay as they are, and so do rows whose 1111 does not begin
            // with a minus.
            if (riga.protezione == 2 || !riga.CampoDatiGetRef(1111).startsWith(QLatin1Char('-')))
                continue;
            const QString imponibile = riga.CampoDatiGetString(1100);
            // Only a positive amount gets the sign: with 1111 "-V80", an amount of "250.00"
            // becomes "-250.00". An amount already negative is left alone, so running the step
            // again does not change it back.
            if (CDecimal(imponibile) > CDecimal())
                riga.CampoDatiSetString(1100, QLatin1Char('-') + imponibile);
        }
    }

    if (massimo < V(5, 0, 6)) {
        // The options are derived from the columns the file really has. A missing table gives
        // false.
        datiBaseConta.conIndirizziInTabConti = tabConti && tabConti->NcdExist(1100);
        datiBaseConta.conDivisa2 = tabConti && tabConti->NcdExist(1058);
        datiBaseConta.conCentriDiCosto = tabMovimenti && tabMovimenti->NcdExist(1020);
    }

    // Texts are updated only if the step for column 1017 has already made the reference document;
    // this step does not make one for itself.
    if (riferimento.IsCreato() && massimo < V(5, 0, 5))
        cartella->AggiornaTestiDa(riferimento.Get());

    // Depends on the column being present and not on a version, so it applies whenever the block
    // runs.
    if (tabTotali && tabTotali->NcdExist(1350)) {
        RimuoviCampiTutte(tabTotali, {1350});
        tabTotali->RimuoviCampo(1350);
    }
    return true;
}

// Adds the columns that ConvertiVersione805 later uses as positions, such as 1031, and renames the
// report settings to the keys it reads. It therefore has to run before that block.
bool ContBase::ConvertiVersione690()
{
    KorCartella *cartella = GetCartella();
    if (!cartella || !BloccoDaEseguire(cartella, V(6, 9, 0)))
        return false;
    const CProgrVersionNum ultimo(cartella->GetVersioneUltimoSalvataggio());
    const CProgrVersionNum massimo(cartella->GetVersioneMassimaSalvataggio());
    Riferimento riferimento(cartella);
    const bool senzaBlocco = datiBaseConta.bloccoRegistrazioniData.isEmpty();

    NormalizzaHash(cartella, datiBaseConta);

    bool manca1126 = false;
    bool manca1110 = false;
    bool manca1030 = false;
    if (tabMovimenti) {
        manca1030 = !tabMovimenti->NcdExist(1030);
        // Columns 1126 and 1110 are added only when no transaction lock is set and tabRiassuntoIva
        // exists. Column 1030 has neither condition.
        if (tabRiassuntoIva && senzaBlocco) {
            manca1126 = !tabMovimenti->NcdExist(1126);
            manca1110 = !tabMovimenti->NcdExist(1110);
        }
    }
    if ((manca1126 || manca1110 || manca1030) && riferimento.Crea()) {
        // The three tables receive the same columns. Entries may be null, which
        // InserisciColonnaDopo accepts and the loop below tests for.
        const std::initializer_list<KDTabDati *> tabelle = {
            tabMovimenti, tabRiassuntoIva, tabSchedaConto};
        // The definition comes from the reference's transactions table for all three tables, and
        // the column is inserted hidden.
        const auto inserisci = [&](int ncd, int dopo) {
            TipoColonna colonna = riferimento.Colonna(ID_TAB_MOVIMENTI, ncd);
            if (!colonna.IsValid())
                return;
            colonna.SetVisible(false);
            for (KDTabDati *tabella : tabelle)
                InserisciColonnaDopo(tabella, colonna, dopo);
        };
        if (manca1126) {
            inserisci(1126, 1116);
            const QString nomeXml = riferimento.Colonna(ID_TAB_MOVIMENTI, 1116).GetNomeCampoXML();
            for (KDTabDati *tabella : tabelle) {
                if (!tabella || !tabella->NcdExist(1116) || nomeXml.isEmpty())
                    continue;
                // Only the XML name of 1116 is replaced. Reading the column from each view and
                // putting it back keeps that view's other settings for it.
                ModificaViste(tabella, true, [&nomeXml](Vista &vista) {
                    if (!vista.NcdExist(1116))
                        return;
                    TipoColonna colonna = vista.GetColonnaByNcd(1116);
                    colonna.SetNomeCampoXML(nomeXml);
                    vista.SetColonna(colonna, true);
                });
            }
        }
        if (manca1030) {
            // 1030 goes first because 1031 is placed after it.
            inserisci(1030, 1019);
            inserisci(1031, 1030);
        }
        if (manca1110)
            inserisci(1110, 1111);
    }

    KDTabDati *impostazioni = cartella->TabellaImpostazioni();
    if (ultimo < V(6, 0, 0)) {
        if (impostazioni)
            impostazioni->GetRigaList(RigaList::IdListaBase)
                .RimuoviChiavi(QStringLiteral("IMPORTACONTA"), QString(), QString());
        // Shows column 4 in view 1 of the accounts, for double-entry files only. The
        // AzzeraColonnePeriodo call that follows is outside this condition and runs for the other
        // kinds too.
        if (IsContDoppia() && tabConti) {
            ListaViste viste = tabConti->GetListaViste();
            viste.SetColonnaVisibileVista(1, 4, true);
            tabConti->SetListaViste(viste);
        }
        AzzeraColonnePeriodo();
    }

    if (massimo < V(6, 0, 0)) {
        for (KDTabDati *tabella : {tabConti, tabCategorie}) {
            if (!tabella)
                continue;
            const RigaList &righe = tabella->GetRighe();
            for (int i = 0; i < righe.Count(); ++i)
                if (righe.At(i).CampoDatiGetRef(1011).contains(QLatin1Char('-')))
                    datiBaseConta.usaSegnoMenoComeSeparatoreSegmenti = false;
        }
    }

    // Applies to 6.0.0 exactly. The section must be renamed first, because the second step looks
    // for its keys under the new name: REPORTAPP / BilReport1 becomes PREFERITI / BilReport1, then
    // PREFERITI / ReportEnhancedSemplice.
    if (massimo == V(6, 0, 0) && impostazioni) {
        RinominaChiave(
            impostazioni, RigaList::NcdChiave1, QStringLiteral("REPORTAPP"), kPreferiti, QString());
        const char *const nomi[][2] = {{"BilReport1", "ReportEnhancedSemplice"},
                                       {"REPORT_CE", "ReportEnhancedGruppi"},
                                       {"RESOCONTO1", "AccountingReport"}};
        for (const auto &nome : nomi)
            RinominaChiave(impostazioni,
                           RigaList::NcdChiave2,
                           QLatin1String(nome[0]),
                           QLatin1String(nome[1]),
                           kPreferiti);
    }

    if (massimo < V(6, 0, 4) && tabMovimenti && tabMovimenti->NcdExist(1027)) {
        // With campi false only the views get the new format; the column set keeps its own.
        ModificaViste(tabMovimenti, false, [](Vista &vista) {
            if (!vista.NcdExist(1027))
                return;
            TipoColonna colonna = vista.GetColonnaByNcd(1027);
            colonna.SetFormato(QStringLiteral(":link:symbol:"));
            vista.SetColonna(colonna, true);
        });
    }

    if (massimo < V(6, 0, 9)) {
        // The stored texts are taken as they are: no conversion needed.
        const char *const chiavi[][2] = {{"Archiviaexcel", "ArchiviaExcel"},
                                         {"Archiviahtml", "ArchiviaHtml"},
                                         {"Archiviaxml", "ArchiviaXml"},
                                         {"Archiviapdf", "ArchiviaPdf"}};
        for (const auto &chiave : chiavi) {
            QString testo;
            cartella->LeggiImpostazione(&testo, kPreferiti, QLatin1String(chiave[0]), QString());
            // An empty old text is not copied, so it cannot overwrite what the new key holds. The
            // old entry is not removed.
            if (!testo.isEmpty())
                cartella->ScriviImpostazione(
                    testo, kPreferiti, QLatin1String(chiave[1]), QString());
        }
    }
    return true;
}

void ContBase::DecimaliTassiMovimenti()
{
    if (!IsContDoppia())
        return;
    // Being constexpr, it can be read in the lambda below without a capture.
    constexpr int kDecimaliTasso = 12;
    for (KDTabDati *tabella : {tabMovimenti, tabBudget}) {
        if (!tabella)
            continue;
        ModificaViste(tabella, true, [](Vista &vista) {
            for (int ncd : {1372, 1373}) {
                if (!vista.NcdExist(ncd))
                    continue;
                TipoColonna colonna = vista.GetColonnaByNcd(ncd);
                // Raises the decimals but does not lower them: a rate column with 6 gets the
                // 12-decimals flag, one with 12 or more is left as it is.
                if (colonna.GetDefCampo().arrotondamento.GetDecimals() >= kDecimaliTasso)
                    continue;
                ColumnDef::ApplicaFlags(colonna, ColumnDef::FLAG_DECIMALI_12);
                vista.SetColonna(colonna, true);
            }
        });
    }
}

// Uses two sources for new columns: the reference document through copia, and the ContColumns
// catalogue through catalogo. Several columns are placed after one added just before, so the order
// of the calls matters.
bool ContBase::ConvertiVersione805()
{
    KorCartella *cartella = GetCartella();
    if (!cartella || !BloccoDaEseguire(cartella, V(8, 0, 5)))
        return false;
    const CProgrVersionNum ultimo(cartella->GetVersioneUltimoSalvataggio());
    const CProgrVersionNum massimo(cartella->GetVersioneMassimaSalvataggio());
    Riferimento riferimento(cartella);
    const DatiBaseConta &d = datiBaseConta;
    const bool senzaBlocco = d.bloccoRegistrazioniData.isEmpty();
    const bool cassa = IsContCassa();

    NormalizzaHash(cartella, d);

    // Copies of the reference's columns: hidden unless visibile, shown in the
    // view of that number when vista is not 0.
    const auto copia = [&](KDTabDati *tabella, int ncd, int dopo, bool visibile, int vista) {
        // Crea is reached only when the table exists and lacks the column. A column already in the
        // file returns here, so its visibility in the views is not touched either.
        if (!tabella || tabella->NcdExist(ncd) || !riferimento.Crea())
            return;
        TipoColonna colonna = riferimento.Colonna(tabella->GetId(), ncd);
        if (!colonna.IsValid())
            return;
        if (!visibile)
            colonna.SetVisible(false);
        InserisciColonnaDopo(tabella, colonna, dopo);
        if (vista != 0) {
            // The views are read again after the insertion, since the new column must be in the
            // list before it can be made visible there.
            ListaViste viste = tabella->GetListaViste();
            viste.SetColonnaVisibileVista(vista, ncd, true);
            tabella->SetListaViste(viste);
        }
    };
    for (KDTabDati *conti : {tabConti, tabCategorie}) {
        copia(conti, 1021, 1012, false, 18);
        copia(conti, 1039, 1038, false, 0);
    }
    if (d.conIva) {
        copia(tabCodiciIva, 1027, 1012, false, 10);
        copia(tabCodiciIva, 1026, 1019, true, 10);
    }
    copia(tabMovimenti, 1032, 1027, false, 0);
    // Not done through copia because the column also needs the protected mark, and the same
    // transactions definition goes to tabBudget. If tabMovimenti already has 1131, tabBudget is
    // not touched.
    if (d.conIva && tabCodiciIva && senzaBlocco && tabMovimenti && !tabMovimenti->NcdExist(1131)
        && riferimento.Crea()) {
        TipoColonna colonna = riferimento.Colonna(ID_TAB_MOVIMENTI, 1131);
        if (colonna.IsValid()) {
            colonna.SetVisible(false);
            colonna.SetDiSistemaProtetto(true);
            InserisciColonnaDopo(tabMovimenti, colonna, 1111);
            InserisciColonnaDopo(tabBudget, colonna, 1111);
        }
    }
    if (d.conMultiDivisa) {
        // 1061 follows the 1060 added here, and 1062 follows the 1021 added to the accounts above.
        copia(tabConti, 1060, 1027, false, 0);
        copia(tabConti, 1061, 1060, false, 0);
        copia(tabConti, 1062, 1021, false, 18);
    }
    if (d.conIndirizziInTabConti) {
        copia(tabConti, 1117, 1110, false, 0);
        copia(tabConti, 1118, 1117, false, 0);
        copia(tabConti, 1134, 1126, false, 0);
    }
    copia(tabSchedaConto, 1364, cassa ? 1356 : 1026, false, 0);
    if (IsEntrateUscite() && tabMovimenti && !tabMovimenti->NcdExist(1352) && riferimento.Crea()) {
        // Unlike the columns copied above as hidden, this one keeps the visibility it has in the
        // reference document.
        const TipoColonna colonna = riferimento.Colonna(ID_TAB_MOVIMENTI, 1352);
        if (colonna.IsValid())
            InserisciColonnaDopo(tabMovimenti, colonna, 1351);
    }

    if (massimo < V(7, 0, 1)) {
        RimuoviColonneCartaCreditoNonUsate();
        for (const char *id : {"ReportEnhancedGruppi",
                               "AccountingReport",
                               "ReportEnhancedSemplice",
                               "ReportEnhancedGruppiJC"}) {
            const QString chiave = QLatin1String(id);
            QString testo;
            cartella->LeggiImpostazione(&testo, kPreferiti, chiave, QString());
            if (testo.isEmpty())
                continue;
            // Replaces names inside the stored report texts so that the saved options are found
            // under the new ones. The JC report needs a second replacement, which the other three
            // do not get.
            testo.replace(QStringLiteral("ContiPerPeriodo_Parametri"),
                          QStringLiteral("SuddivisioneSerie_Parametri"));
            if (chiave == QLatin1String("ReportEnhancedGruppiJC"))
                testo.replace(QStringLiteral("ReportBilancioOpzioni2JC"),
                              QStringLiteral("ReportBilancioPerGruppi_Parametri"));
            cartella->ScriviImpostazione(testo, kPreferiti, chiave, QString());
        }
    }

    if (massimo < V(7, 0, 0) && IsContDoppia() && tabConti) {
        QString testo;
        cartella->LeggiImpostazione(
            &testo, kPreferiti, QStringLiteral("ReportEnhancedGruppi"), QString());
        if (!testo.isEmpty())
            ConvertiReportGruppiVersione6();
    }

    if (tabConti && ultimo < V(7, 0, 2))
        RimuoviCampiTutte(tabConti, {1019});

    // The test for view 13 keeps the step from adding it twice when an older version saves the
    // file again.
    if (tabCambi && ultimo < V(7, 0, 4) && !tabCambi->GetListaViste().EsisteVista(13)) {
        ListaViste viste = tabCambi->GetListaViste();
        // The history view starts as a copy of view 1 and still carries its name and number. Both
        // must be changed before the insertion, or the list would hold two views numbered 1.
        Vista storico = viste.GetVista(1);
        storico.SetNomi(ColumnTexts(ContaTextCambi(ContaTextCambi::CAMBI_NOMEVISTA_STORICO),
                                    cartella->GetLangModule()),
                        true);
        storico.SetNrVista(13);
        storico.SetColonnaVisibile(1019, true);
        viste.InserisciVista(storico, 1);
        tabCambi->SetListaViste(viste);
    }

    if (ultimo < V(7, 0, 5)) {
        const ColumnTexts testi(ContaText(ContaText::CD_MOV_DOC_INVOICE),
                                cartella->GetLangModule());
        for (KDTabDati *tabella : {tabMovimenti, tabRiassuntoIva, tabSchedaConto, tabBudget}) {
            if (!tabella || !tabella->NcdExist(1031))
                continue;
            // Gives 1031 the current texts in the column set and in the views, and empties the
            // second heading line. Width, position and visibility are not touched.
            ModificaViste(tabella, true, [&testi](Vista &vista) {
                if (!vista.NcdExist(1031))
                    return;
                TipoColonna colonna = vista.GetColonnaByNcd(1031);
                colonna.SetIntestazione1(testi.intestazione);
                colonna.SetIntestazione2(QString());
                colonna.SetDescrizione(testi.descrizione);
                colonna.SetNomeCampo(testi.nome);
                colonna.SetNomeCampoXML(testi.nomeXML);
                vista.SetColonna(colonna, true);
            });
        }
        if (tabConti) {
            const ListaViste &viste = tabConti->GetListaViste();
            // True only if both columns are found by their names; one alone is not enough.
            datiBaseConta.conColonneDatev =
                viste.TrovaNcd(QStringLiteral("DatevAccount"), true, false) > 0
                && viste.TrovaNcd(QStringLiteral("DatevAuto"), true, false) > 0;
        }
    }

    const ParametriColonne parametri = GetParametriColonne();
    // Takes the definition from the catalogue, so these columns can be added even when no
    // reference document could be made.
    const auto catalogo = [&](KDTabDati *tabella, int ncd, int tipo, int dopo) {
        if (tabella && !tabella->NcdExist(ncd))
            InserisciColonnaDopo(tabella, ContColumns::GetTipoColonna(ncd, tipo, parametri), dopo);
    };
    if (massimo < V(8, 0, 5) && tabMovimenti) {
        for (KDTabDati *tabella : {tabMovimenti, tabSchedaConto, tabBudget, tabRiassuntoIva}) {
            catalogo(tabella, 1033, ContColumns::CD_GENERAL_INVOICE_PRINTED, 1031);
            catalogo(tabella, 1034, ContColumns::CD_GENERAL_DATA_EXPECTED, 1016);
        }
    }
    if (massimo < V(8, 0, 4) && tabBudget) {
        // Each column is placed after the one before it: 1038, 1035, 1036, 1037. Only the starting
        // point differs, 1026 for cash accounting and 1357 otherwise.
        catalogo(tabBudget, 1038, ContColumns::CD_GENERAL_ITEM_ID, cassa ? 1026 : 1357);
        catalogo(tabBudget, 1035, ContColumns::CD_GENERAL_ITEM_QUANTITY, 1038);
        catalogo(tabBudget, 1036, ContColumns::CD_GENERAL_ITEM_UNITREF, 1035);
        catalogo(tabBudget, 1037, ContColumns::CD_GENERAL_ITEM_UNITPRICE, 1036);
    }

    if (massimo < V(7, 0, 8)) {
        // The casts to the common base let the customer and supplier parameters share one list.
        // All three terms are overwritten with 30 days whatever they held; the test on massimo
        // protects values set in 7.0.8 or later.
        for (ClientiFornitori_Parametri *lato :
             {static_cast<ClientiFornitori_Parametri *>(&datiBaseConta.parametriClienti),
              static_cast<ClientiFornitori_Parametri *>(&datiBaseConta.parametriFornitori)}) {
            lato->csPrimoTermineRichiamoInGiorni = 30;
            lato->csSecondoTermineRichiamoInGiorni = 30;
            lato->csTerzoTermineRichiamoInGiorni = 30;
        }
    }
    return true;
}

void ContBase::ConvertiReportGruppiVersione6() {}

void ContBase::RimuoviColonneCartaCreditoNonUsate()
{
    if (!tabMovimenti || (!tabMovimenti->NcdExist(1113) && !tabMovimenti->NcdExist(1142)))
        return;
    // One value in either column keeps both. Only tabMovimenti is examined, and its result decides
    // for the other two tables as well.
    if (ColonnaConValori(tabMovimenti, {1113, 1142}))
        return;
    for (KDTabDati *tabella : {tabMovimenti, tabRiassuntoIva, tabSchedaConto}) {
        if (!tabella)
            continue;
        for (int ncd : {1113, 1142})
            if (tabella->NcdExist(ncd))
                tabella->RimuoviCampo(ncd);
    }
}

// Adds back the columns that RimuoviColonneCartaCreditoNonUsate takes out. Each is tested
// separately on tabMovimenti, so a file with only one of them gets the other.
void ContBase::AggiungiColonneCartaCredito()
{
    KorCartella *cartella = GetCartella();
    if (!tabMovimenti || !cartella)
        return;
    const std::initializer_list<KDTabDati *> tabelle = {
        tabMovimenti, tabRiassuntoIva, tabSchedaConto};
    if (!tabMovimenti->NcdExist(1113)) {
        TipoDefCampo numero(TipoDefCampo::NUMERO);
        // The percentage has its own rounding, two decimals half up, while the amount in 1142
        // follows the document's rounding.
        numero.arrotondamento = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
        TipoColonna colonna(
            ColumnTexts(ContaText(ContaText::CD_MOV_IVA_PERC_TRATTCC), cartella->GetLangModule()),
            1113,
            numero,
            150);
        colonna.SetDiSistema(true);
        colonna.SetVisible(false);
        colonna.SetFormato(QStringLiteral("0"));
        for (KDTabDati *tabella : tabelle)
            InserisciColonnaDopo(tabella, colonna, 1119);
    }
    if (!tabMovimenti->NcdExist(1142)) {
        TipoDefCampo importo(TipoDefCampo::IMPORTO);
        importo.arrotondamento = cartella->GetParametri().arrotonda;
        TipoColonna colonna(ColumnTexts(ContaText(ContaText::CD_MOV_IVA_IMPORTO_TRATTCC),
                                        cartella->GetLangModule()),
                            1142,
                            importo,
                            200);
        colonna.SetDiSistema(true);
        colonna.SetDiSistemaProtetto(true);
        colonna.SetVisible(false);
        // Placed after 1113, which is why that column is handled first.
        for (KDTabDati *tabella : tabelle)
            InserisciColonnaDopo(tabella, colonna, 1113);
    }
}

// Tables without view 15 are skipped, so their view list is not written back and the call can be
// repeated without effect.
void ContBase::RimuoviVistaNumero15()
{
    for (KDTabDati *tabella : {tabConti, tabCategorie}) {
        if (!tabella || !tabella->GetListaViste().EsisteVista(15))
            continue;
        ListaViste viste = tabella->GetListaViste();
        viste.RimuoviVista(15);
        tabella->SetListaViste(viste);
    }
}
