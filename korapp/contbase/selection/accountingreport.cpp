#include "korapp/contbase/selection/accountingreport.h"

#include "base/document/korcartella.h"
#include "base/services/indicechiavi.h"
#include "base/services/msgmgr.h"
#include "base/document/ricalcolotabella.h"
#include "base/services/segnocodice.h"
#include "base/services/toolmgr.h"
#include "base/services/waittoolguard.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/strurigheestrai.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/crealistaserie_parametri.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "system/appmsg.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"

#include <QHash>
#include <QSet>

namespace {

constexpr int kSezione = 4;
constexpr int kGruppo = 1010;
constexpr int kConto = 1011;
constexpr int kDescrizione = 1012;
constexpr int kGr = 1014;
constexpr int kSoloTotali = 1018;
constexpr int kConMovimento = 1020;

// False once the user cancelled.
bool Avanza(const WaitToolGuard &attesa)
{
    WaitTool *tool = attesa.GetWaitTool();
    return tool == nullptr || (tool->Step() && !tool->IsCanceled());
}

} // namespace

AccountingReport::AccountingReport(ContBase *contabilita, const ProspettoParam &parametri)
    : contabilita(contabilita)
    , parametri(parametri)
    , calcolo(contabilita)
{
    const KorCartella *cartella = contabilita ? contabilita->GetCartella() : nullptr;
    if (cartella == nullptr)
        return;
    const LangModule *lingua = cartella->GetLangModule();
    const auto aggiungi = [&](const char *id, const char *gruppo) {
        colonneDefault.append(ColonnaReport::CreaColonnaPredefinita(
            QString::fromLatin1(id), QString::fromLatin1(gruppo), lingua, true));
    };
    aggiungi("VIRTUAL_DESCRIPTION", "BALANCE");
    if (contabilita->datiBaseConta.conMultiDivisa) {
        aggiungi("VIRTUAL_CURRENCY", "BALANCE");
        aggiungi("ACTUAL_FOREIGNCURRENCY", "BALANCE");
    }
    aggiungi("ACTUAL", "BALANCE");
    aggiungi("VIRTUAL_DESCRIPTION", "PL");
    aggiungi("ACTUAL", "PL");
    aggiungi("BUDGET", "PL");
    aggiungi("VIRTUAL_DESCRIPTION", "NOTES");
}

AccountingReport::~AccountingReport() = default;

void AccountingReport::SegnaRighePerTipo(KDTabDati *tabella,
                                         bool righeTesto,
                                         bool righeConti,
                                         bool righeGruppi,
                                         bool righeVuote,
                                         bool righeSezioni)
{
    Q_UNUSED(tabella);
    Q_UNUSED(righeTesto);
    Q_UNUSED(righeConti);
    Q_UNUSED(righeGruppi);
    Q_UNUSED(righeVuote);
    Q_UNUSED(righeSezioni);
}

const ParserRighe *AccountingReport::Condizione() const
{
    // A condition without a column would refuse every journal row.
    return condizioneRighe.campoChiave > 0 ? &condizioneRighe : nullptr;
}

bool AccountingReport::CalcolaProspetto()
{
    WaitToolGuard attesa(AppMsg(AppMsg::RICALCOLOINCORSO), 3);
    calcolo.Azzera();

    calcolo.ImpostaJournal(
        JournalTransactionsParam::ParametriSerie(parametri.paramContiPeriodo.periodo));
    if (!Avanza(attesa))
        return false;

    CreaListaSerie_Parametri impostazioni = parametri.paramContiPeriodo;
    const bool preparato =
        calcolo.CreaSerieSuddivisione(impostazioni, colonneDefault, Condizione(), true);
    if (!preparato || !Avanza(attesa))
        return false;

    calcolo.Calcola();
    Avanza(attesa);
    if (GetTabella() && parametri.tabIdVisibile == ContBase::ID_TAB_CONTI)
        calcolo.ImpostaTitoloSuddivisione(GetTabella(), impostazioni);
    if (GetTabellaCategorie() && parametri.tabIdVisibile == ContBase::ID_TAB_CATEGORIE)
        calcolo.ImpostaTitoloSuddivisione(GetTabellaCategorie(), impostazioni);
    parametri.paramContiPeriodo.periodoComplessivo = impostazioni.periodoComplessivo;
    AvvisaRegistrazioniSenzaData();
    return true;
}

void AccountingReport::AvvisaRegistrazioniSenzaData()
{
    KorCartella *cartella = contabilita ? contabilita->GetCartella() : nullptr;
    const QSharedPointer<JournalTransactions> &journal = calcolo.GetJournal();
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    if (cartella == nullptr || !journal || messaggi == nullptr)
        return;
    const QMap<QString, JournalTransactions::InfoFile> &files = journal->GetInfoFiles();
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (it.value().movimentiSenzaData && it.key() == QLatin1String("C")) {
            messaggi->AggiungiMsgCartella(
                ContaMsg(ContaMsg::wrnRegistrazioneSenzaDataNonInclusaInStampa), cartella);
            return;
        }
    }
}

bool AccountingReport::HaValoriSerie(const KDTabDati *tabella,
                                     int riga,
                                     const QList<int> &offsets) const
{
    if (tabella == nullptr || riga < 0 || riga >= tabella->GetNumeroRighe())
        return false;
    const TipoRiga &dati = tabella->GetRighe().At(riga);
    for (int offset : offsets) {
        for (int ncd : calcolo.GetListaNcd(offset, 0)) {
            if (!dati.CampoDatiGetRef(ncd).isEmpty())
                return true;
        }
    }
    return false;
}

bool AccountingReport::HaAperturaOSaldo(const KDTabDati *tabella, int riga) const
{
    return HaValoriSerie(
        tabella, riga, {CalcolaSeriePeriodi::OFFSET_APERTURA, CalcolaSeriePeriodi::OFFSET_SALDO});
}

bool AccountingReport::HaMovimentiOSaldo(const KDTabDati *tabella, int riga) const
{
    return HaValoriSerie(tabella,
                         riga,
                         {CalcolaSeriePeriodi::OFFSET_AVERE,
                          CalcolaSeriePeriodi::OFFSET_DARE,
                          CalcolaSeriePeriodi::OFFSET_SALDO});
}

QList<int> AccountingReport::GetColonneApertura() const
{
    return calcolo.GetListaNcd(CalcolaSeriePeriodi::OFFSET_APERTURA, 0);
}

QList<int> AccountingReport::GetColonneMovimento() const
{
    return calcolo.GetListaNcd(CalcolaSeriePeriodi::OFFSET_MOVIMENTO, 0);
}

QList<int> AccountingReport::GetColonneSaldo() const
{
    return calcolo.GetListaNcd(CalcolaSeriePeriodi::OFFSET_SALDO, 0);
}

void AccountingReport::SelezionaRigheNormali(KDTabDati *tabella)
{
    tabella->NotifyViewBeginResetTable();
    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < righe.Count(); ++i)
        righe.CampoDatiRemove(i, NcdRigaStampata);
    SegnaRighePerTipo(tabella, true, false, !parametri.opzioneEscludiGruppiSenzaConti, false, true);
    SelezionaRighe(tabella);
    tabella->NotifyViewEndResetTable();
}

QString AccountingReport::NomeReportConti() const
{
    const KorCartella *cartella = contabilita ? contabilita->GetCartella() : nullptr;
    return ColumnTexts(ContaText(ContaText::PROSP_CONTI_NOMETAB),
                       cartella ? cartella->GetLangModule() : nullptr)
        .nome;
}

void AccountingReport::Segna(KDTabDati *tabella, int riga)
{
    tabella->CampoDatiOperazione(
        riga, NcdRigaStampata, CDecimal(1), CArrotonda(0, CArrotonda::ARROT_HALF_UP), 0);
}

void AccountingReport::SegnaRighe(KDTabDati *tabella,
                                  bool righeTesto,
                                  bool righeConti,
                                  bool righeGruppi,
                                  bool righeVuote,
                                  bool righeSezioni)
{
    if (tabella == nullptr)
        return;
    const int n = tabella->GetNumeroRighe();
    for (int i = 0; i < n; ++i) {
        const TipoRiga &riga = tabella->GetRighe().At(i);
        bool segna = righeVuote;
        if (!riga.CampoDatiGetRef(kSezione).isEmpty())
            segna = righeSezioni;
        else if (!riga.CampoDatiGetRef(kGruppo).isEmpty())
            segna = righeGruppi;
        else if (!riga.CampoDatiGetRef(kConto).isEmpty())
            segna = righeConti;
        else if (!riga.CampoDatiGetRef(kDescrizione).isEmpty())
            segna = righeTesto;
        if (segna || !riga.CampoDatiGetRef(NcdRigaStampata).isEmpty())
            Segna(tabella, i);
    }
}

namespace {

// The first row of every group code.
QHash<QString, int> RigheGruppi(const KDTabDati *tabella)
{
    QHash<QString, int> righe;
    const int n = tabella->GetNumeroRighe();
    for (int i = 0; i < n; ++i) {
        const QString &gruppo = tabella->GetRighe().At(i).CampoDatiGetRef(kGruppo);
        if (!gruppo.isEmpty() && !righe.contains(gruppo))
            righe.insert(gruppo, i);
    }
    return righe;
}

// Group marks that the group totals would lose, and the groups above them.
void RipristinaGruppi(KDTabDati *tabella, const QList<int> &gruppiSegnati)
{
    if (gruppiSegnati.isEmpty())
        return;
    const QHash<QString, int> righeGruppi = RigheGruppi(tabella);
    for (int riga : gruppiSegnati) {
        QSet<int> visitate;
        while (riga >= 0 && !visitate.contains(riga)) {
            visitate.insert(riga);
            const TipoRiga &dati = tabella->GetRighe().At(riga);
            if (dati.CampoDatiGetRef(AccountingReport::NcdRigaStampata).isEmpty())
                tabella->CampoDatiOperazione(riga,
                                             AccountingReport::NcdRigaStampata,
                                             CDecimal(1),
                                             CArrotonda(0, CArrotonda::ARROT_HALF_UP),
                                             0);
            QString gr = tabella->GetRighe().At(riga).CampoDatiGetString(kGr);
            NormalizzaSegnoCodice(gr);
            riga = gr.isEmpty() ? -1 : righeGruppi.value(gr, -1);
        }
    }
}

// An empty row stays when the nearest non-empty row below or above it stays;
// empty rows before the first non-empty row stay when iniziali is set.
void SegnaRigheVuote(KDTabDati *tabella, bool iniziali)
{
    const int n = tabella->GetNumeroRighe();
    const auto passo = [tabella](int i, bool &segnata) {
        const TipoRiga &riga = tabella->GetRighe().At(i);
        if (riga.IsVuota()) {
            if (segnata)
                tabella->CampoDatiOperazione(i,
                                             AccountingReport::NcdRigaStampata,
                                             CDecimal(1),
                                             CArrotonda(0, CArrotonda::ARROT_HALF_UP),
                                             0);
        } else {
            segnata = !riga.CampoDatiGetRef(AccountingReport::NcdRigaStampata).isEmpty();
        }
    };
    bool segnata = false;
    for (int i = n - 1; i >= 0; --i)
        passo(i, segnata);
    segnata = iniziali;
    for (int i = 0; i < n; ++i)
        passo(i, segnata);
}

} // namespace

void AccountingReport::SelezionaRigheSegnate(KDTabDati *tabella, bool vuoteIniziali)
{
    if (tabella == nullptr)
        return;
    const int n = tabella->GetNumeroRighe();
    const int ncdGr = parametri.ncdGRConti;
    const QHash<QString, int> righeGruppi = RigheGruppi(tabella);

    for (int i = n - 1; i >= 0; --i) {
        const TipoRiga &riga = tabella->GetRighe().At(i);
        if (!riga.CampoDatiGetRef(NcdRigaStampata).isEmpty())
            continue;
        const QString conto = riga.CampoDatiGetString(kConto);
        const QString gruppo = riga.CampoDatiGetString(kGruppo);

        bool tenere = false;
        int g = -1;
        if (!conto.isEmpty()) {
            QString tot;
            QString mov;
            bool speciale = false;
            const QString codice = ncdGr > 0 ? riga.CampoDatiGetString(ncdGr) : QString();
            if (!codice.isEmpty()) {
                g = righeGruppi.value(codice, -1);
                if (g >= 0) {
                    const TipoRiga &rigaGruppo = tabella->GetRighe().At(g);
                    tot = rigaGruppo.CampoDatiGetString(kSoloTotali);
                    mov = rigaGruppo.CampoDatiGetString(kConMovimento);
                }
            } else if (conto.startsWith(QLatin1Char(':'))) {
                speciale = HaMovimentiOSaldo(tabella, i);
            }

            if (parametri.opzioneSoloTotali || !tot.isEmpty())
                tenere = false;
            else if (parametri.opzioneSaldoZero)
                tenere = true;
            else if (HaAperturaOSaldo(tabella, i))
                tenere = true;
            else if ((parametri.opzioneConMovimento || !mov.isEmpty())
                     && HaMovimentiOSaldo(tabella, i))
                tenere = true;
            else
                tenere = speciale;
        } else if (!gruppo.isEmpty()) {
            if (HaAperturaOSaldo(tabella, i))
                tenere = true;
            else if (parametri.opzioneConMovimento
                     || !riga.CampoDatiGetRef(kConMovimento).isEmpty())
                tenere = HaMovimentiOSaldo(tabella, i);
        }
        if (!tenere)
            continue;
        // Row 0 is a group row like any other.
        if (!parametri.opzioneEscludiGruppiSenzaConti && g >= 0)
            Segna(tabella, g);
        Segna(tabella, i);
    }

    QList<int> gruppiSegnati;
    for (int i = 0; i < n; ++i) {
        const TipoRiga &riga = tabella->GetRighe().At(i);
        if (!riga.CampoDatiGetRef(kGruppo).isEmpty()
            && !riga.CampoDatiGetRef(NcdRigaStampata).isEmpty())
            gruppiSegnati.append(i);
    }
    IndiceChiavi indice(CArrotonda(0, CArrotonda::ARROT_HALF_UP));
    indice.colonnaGruppo = kGruppo;
    indice.colonnaSommaIn = kGr;
    indice.Aggiungi(NcdRigaStampata);
    RicalcoloTabella::RicalcolaDataUnit(indice, tabella);
    RipristinaGruppi(tabella, gruppiSegnati);

    SegnaRigheVuote(tabella, vuoteIniziali);

    StruRigheEstrai condizione;
    condizione.campoChiave = NcdRigaStampata;
    condizione.tipoConfronto = StruRigheEstrai::NonVuoto;
    tabella->RigheEstrai(condizione);
}
