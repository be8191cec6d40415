#include "korapp/doppiaba/accountingreportcassa.h"

#include "base/document/korcartella.h"
#include "base/services/indicechiavi.h"
#include "base/services/ricalcolotabella.h"
#include "base/services/segnocodice.h"
#include "base/services/waittoolguard.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/strurigheestrai.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/tipoconticassa.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"

#include <QHash>
#include <QSet>

namespace {

constexpr int kSezione = 4;
constexpr int kGruppo = 1010;
constexpr int kDescrizione = 1012;
constexpr int kGr = 1014;
constexpr int kSoloTotali = 1018;
constexpr int kConMovimento = 1020;

const QList<int> kApertura{0};
const QList<int> kMovimenti{2, 1, 3};

} // namespace

AccountingReportCassa::AccountingReportCassa(ContBase *contabilita, const ProspettoParam &parametri)
    : AccountingReport(contabilita, parametri)
{}

AccountingReportCassa::~AccountingReportCassa() = default;

bool AccountingReportCassa::Calcola()
{
    const KorCartella *cartella = contabilita ? contabilita->GetCartella() : nullptr;
    WaitToolGuard attesa(ColumnTexts(ContaText(ContaText::PROSP_CONTI_NOMETAB),
                                     cartella ? cartella->GetLangModule() : nullptr)
                             .nome,
                         0);
    if (parametri.tipoProspetto != ProspettoParam::ProspettoNormale)
        return false;
    return EseguiReportConti();
}

bool AccountingReportCassa::CalcolaNormale()
{
    return EseguiReportConti();
}

void AccountingReportCassa::SegnaRighePerTipo(KDTabDati *tabella,
                                              bool righeTesto,
                                              bool righeConti,
                                              bool righeGruppi,
                                              bool righeVuote,
                                              bool righeSezioni)
{
    SegnaRighe(tabella, righeTesto, righeConti, righeGruppi, righeVuote, righeSezioni);
}

bool AccountingReportCassa::EseguiReportConti()
{
    if (!CalcolaSerie())
        return false;
    if (GetTabella() == nullptr && GetTabellaCategorie() == nullptr)
        return false;
    for (KDTabDati *tabella : {GetTabella(), GetTabellaCategorie()}) {
        if (tabella == nullptr)
            continue;
        tabella->NotifyViewBeginResetTable();
        RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
        for (int i = 0; i < righe.Count(); ++i)
            righe.CampoDatiRemove(i, NcdRigaStampata);
        SegnaRighe(tabella, true, false, !parametri.opzioneEscludiGruppiSenzaConti, false, true);
        SelezionaRighe(tabella);
        tabella->NotifyViewEndResetTable();
    }
    return true;
}

void AccountingReportCassa::Segna(KDTabDati *tabella, int riga)
{
    tabella->CampoDatiOperazione(
        riga, NcdRigaStampata, CDecimal(1), CArrotonda(0, CArrotonda::ARROT_HALF_UP), 0);
}

void AccountingReportCassa::SegnaRighe(KDTabDati *tabella,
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
        else if (!riga.CampoDatiGetRef(CampiConti::Account).isEmpty())
            segna = righeConti;
        else if (!riga.CampoDatiGetRef(kDescrizione).isEmpty())
            segna = righeTesto;
        if (segna)
            Segna(tabella, i);
    }
}

void AccountingReportCassa::SelezionaRighe(KDTabDati *tabella)
{
    if (tabella == nullptr)
        return;
    const int n = tabella->GetNumeroRighe();
    const int ncdGr = parametri.ncdGRConti;

    // The first row of every group code.
    QHash<QString, int> righeGruppi;
    for (int i = 0; i < n; ++i) {
        const QString &gruppo = tabella->GetRighe().At(i).CampoDatiGetRef(kGruppo);
        if (!gruppo.isEmpty() && !righeGruppi.contains(gruppo))
            righeGruppi.insert(gruppo, i);
    }

    for (int i = n - 1; i >= 0; --i) {
        const TipoRiga riga = tabella->GetRighe().At(i);
        TipoContiCassa conto;
        conto.Azzera(i);
        conto.conto = riga.CampoDatiGetString(CampiConti::Account);
        conto.gruppo = riga.CampoDatiGetString(kGruppo);
        conto.gr = riga.CampoDatiGetString(kGr);
        conto.ImpostaTipoDaCodice();
        if (!riga.CampoDatiGetRef(NcdRigaStampata).isEmpty())
            continue;

        bool tenere = false;
        if (!conto.conto.isEmpty()) {
            int g = -1;
            QString tot;
            QString mov;
            bool speciale = false;
            const QString codice = ncdGr > 0 ? riga.CampoDatiGetString(ncdGr) : QString();
            if (!codice.isEmpty()) {
                g = righeGruppi.value(codice, -1);
                if (g >= 0) {
                    const TipoRiga &gruppo = tabella->GetRighe().At(g);
                    tot = gruppo.CampoDatiGetString(kSoloTotali);
                    mov = gruppo.CampoDatiGetString(kConMovimento);
                }
            }
            if (codice.isEmpty() && conto.conto.startsWith(QLatin1Char(':')))
                speciale = HaValoriSerie(tabella, i, kMovimenti);

            if (parametri.opzioneSoloTotali || !tot.isEmpty())
                tenere = false;
            else if (parametri.opzioneSaldoZero)
                tenere = true;
            else if (HaValoriSerie(tabella, i, kApertura))
                tenere = true;
            else if ((parametri.opzioneConMovimento || !mov.isEmpty())
                     && HaValoriSerie(tabella, i, kMovimenti))
                tenere = true;
            else
                tenere = speciale;

            // Row 0 is a group row like any other.
            if (tenere && !parametri.opzioneEscludiGruppiSenzaConti && g >= 0)
                Segna(tabella, g);
        } else if (!conto.gruppo.isEmpty()) {
            const QString &mov = riga.CampoDatiGetRef(kConMovimento);
            if (HaValoriSerie(tabella, i, kApertura))
                tenere = true;
            else if (parametri.opzioneConMovimento || !mov.isEmpty())
                tenere = HaValoriSerie(tabella, i, kMovimenti);
        }
        if (tenere)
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

    SegnaRigheVuote(tabella);

    StruRigheEstrai condizione;
    condizione.campoChiave = NcdRigaStampata;
    condizione.tipoConfronto = StruRigheEstrai::NonVuoto;
    tabella->RigheEstrai(condizione);
}

void AccountingReportCassa::RipristinaGruppi(KDTabDati *tabella, const QList<int> &gruppiSegnati)
{
    if (gruppiSegnati.isEmpty())
        return;
    QHash<QString, int> righeGruppi;
    const int n = tabella->GetNumeroRighe();
    for (int i = 0; i < n; ++i) {
        const QString &gruppo = tabella->GetRighe().At(i).CampoDatiGetRef(kGruppo);
        if (!gruppo.isEmpty() && !righeGruppi.contains(gruppo))
            righeGruppi.insert(gruppo, i);
    }
    for (int riga : gruppiSegnati) {
        QSet<int> visitate;
        while (riga >= 0 && !visitate.contains(riga)) {
            visitate.insert(riga);
            if (tabella->GetRighe().At(riga).CampoDatiGetRef(NcdRigaStampata).isEmpty())
                Segna(tabella, riga);
            QString gr = tabella->GetRighe().At(riga).CampoDatiGetString(kGr);
            NormalizzaSegnoCodice(gr);
            riga = gr.isEmpty() ? -1 : righeGruppi.value(gr, -1);
        }
    }
}

void AccountingReportCassa::SegnaRigheVuote(KDTabDati *tabella)
{
    const int n = tabella->GetNumeroRighe();
    const auto passo = [tabella](int i, bool &segnata) {
        const TipoRiga &riga = tabella->GetRighe().At(i);
        if (riga.IsVuota()) {
            if (segnata)
                Segna(tabella, i);
        } else {
            segnata = !riga.CampoDatiGetRef(NcdRigaStampata).isEmpty();
        }
    };
    bool segnata = false;
    for (int i = n - 1; i >= 0; --i)
        passo(i, segnata);
    segnata = false;
    for (int i = 0; i < n; ++i)
        passo(i, segnata);
}
