#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"

#include <QList>

namespace {

const QString kLista = QStringLiteral("customRigaList");
const QString kRiga = QStringLiteral("customRiga");

QString Figlio(const QDomElement &e, const char *nome)
{
    return e.firstChildElement(QLatin1String(nome)).text();
}

void AggiungiFiglio(QDomDocument &doc, QDomElement &e, const char *nome, const QString &testo)
{
    QDomElement figlio = doc.createElement(QLatin1String(nome));
    figlio.appendChild(doc.createTextNode(testo));
    e.appendChild(figlio);
}

} // namespace

ReportBilancioPerGruppi_Parametri::ReportBilancioPerGruppi_Parametri(KorCartella *documento,
                                                                     int ncdOpzioni)
    : documento(documento)
    , ncdOpzioni(ncdOpzioni)
{
    Inizializza();
}

ReportBilancioPerGruppi_Parametri::ReportBilancioPerGruppi_Parametri(ContBase *applicazione,
                                                                     int ncdOpzioni)
    : ReportBilancioPerGruppi_Parametri(applicazione ? applicazione->GetCartella() : nullptr,
                                        ncdOpzioni)
{}

ReportBilancioPerGruppi_Parametri::~ReportBilancioPerGruppi_Parametri() = default;

void ReportBilancioPerGruppi_Parametri::Inizializza()
{
    parametriStile.CreaStiliStandard();
    conData = false;
    conIntestazionePeriodo = true;
    conNumeriPagina = false;
    conPaginaIniziale = false;
    customRigaList = QDomDocument();
    parametriReport.SetOpzioneXA(TriStateBool(false));
    parametriReport.SetOpzioneM0(TriStateBool(false));
    parametriReport.SetOpzioneB0(TriStateBool(false));
    parametriReport.SetOpzioneD0(TriStateBool(false));
    parametriReport.SetOpzioneXE(TriStateBool(true));
    csIntestazione3.clear();
    csIntestazione4.clear();
    csIntestazione4Periodo.clear();
    ccMargini = MarginiPagina();
    paramContiPeriodo.Inizializza();
    parametriColonne.Inizializza();
    if (documento != nullptr) {
        csIntestazione1 = documento->GetParametri().Intestazione1;
        csIntestazione2 = documento->GetParametri().Intestazione2;
        if (dynamic_cast<ContBase *>(documento->GetApplicazione()) != nullptr)
            parametriColonne.listaColonne =
                ListaColonneReport::ColonneIniziali(false, false, documento->GetLangModule());
    }
}

void ReportBilancioPerGruppi_Parametri::PulisciPersonalizzazioni(KDTabDati *tabella) const
{
    if (tabella != nullptr)
        tabella->GetRigaList(RigaList::IdListaBase).RimuoviCampo(ncdOpzioni);
}

void ReportBilancioPerGruppi_Parametri::ApplicaPersonalizzazioni(KDTabDati *tabella) const
{
    if (tabella == nullptr)
        return;
    PulisciPersonalizzazioni(tabella);
    const QDomElement lista = customRigaList.firstChildElement(kLista);
    if (lista.isNull())
        return;
    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    const QString idTabella = QString::number(tabella->GetId());
    for (QDomElement e = lista.firstChildElement(kRiga); !e.isNull();
         e = e.nextSiblingElement(kRiga)) {
        const QString tabId = Figlio(e, "tabId");
        if (!tabId.isEmpty() && tabId != idTabella)
            continue;
        const QString opzioni = Figlio(e, "opzioni");
        const QString p1 = Figlio(e, "parametro1");
        const QString p2 = Figlio(e, "parametro2");
        const QString sezione = Figlio(e, "sezione");
        const QString descrizione = Figlio(e, "descrizione");
        const QString testoId = Figlio(e, "nrUnicoRiga");
        const int nrUnico = testoId.isEmpty() ? -1 : testoId.toInt();

        int scelta = -1;
        if (!p1.isEmpty() || !p2.isEmpty() || !sezione.isEmpty() || !descrizione.isEmpty()) {
            QList<int> a, b, c, d, ee;
            for (int r = 0; r < righe.Count(); ++r) {
                const TipoRiga &riga = righe.At(r);
                const QString conto = riga.CampoDatiGetString(ncdParametro1);
                const QString gruppo = riga.CampoDatiGetString(ncdParametro2);
                const QString sez = riga.CampoDatiGetString(ncdSezione);
                const QString des = riga.CampoDatiGetString(ncdDescrizione);
                if (!p1.isEmpty() && conto == p1)
                    a.append(r);
                if (!p2.isEmpty() && gruppo == p2)
                    b.append(r);
                if (!sezione.isEmpty() && sez == sezione)
                    c.append(r);
                if (!des.isEmpty() && des == descrizione)
                    d.append(r);
                if (!sez.isEmpty() && sez == sezione && des == descrizione)
                    ee.append(r);
            }
            if (!p1.isEmpty() && a.size() == 1)
                scelta = a.first();
            else if (!p2.isEmpty() && b.size() == 1)
                scelta = b.first();
            else if (!sezione.isEmpty()) {
                if (c.size() == 1)
                    scelta = c.first();
                else if (c.isEmpty() && d.size() == 1)
                    scelta = d.first();
                else if (c.size() > 1 && ee.size() == 1)
                    scelta = ee.first();
            } else if (!descrizione.isEmpty() && d.size() == 1)
                scelta = d.first();
        }
        if (scelta < 0 && nrUnico >= 0) {
            for (int r = 0; r < righe.Count(); ++r)
                if (righe.At(r).id == nrUnico) {
                    scelta = r;
                    break;
                }
        }
        if (scelta < 0)
            continue;
        if (opzioni.isEmpty())
            righe.CampoDatiRemove(scelta, ncdOpzioni);
        else
            righe.CampoDatiSet(scelta, ncdOpzioni, opzioni);
    }
}

void ReportBilancioPerGruppi_Parametri::SalvaRigheCustom(const KDTabDati *tabella)
{
    if (tabella == nullptr)
        return;
    const QString idTabella = QString::number(tabella->GetId());
    QDomDocument nuovo(kLista);
    QDomElement lista = nuovo.createElement(kLista);
    nuovo.appendChild(lista);
    const QDomElement vecchia = customRigaList.firstChildElement(kLista);
    for (QDomElement e = vecchia.firstChildElement(kRiga); !e.isNull();
         e = e.nextSiblingElement(kRiga)) {
        const QString tabId = Figlio(e, "tabId");
        if (!tabId.isEmpty() && tabId != idTabella)
            lista.appendChild(nuovo.importNode(e, true));
    }
    const RigaList &righe = tabella->GetRighe();
    for (int r = 0; r < righe.Count(); ++r) {
        const TipoRiga &riga = righe.At(r);
        const QString opzioni = riga.CampoDatiGetString(ncdOpzioni);
        if (opzioni.isEmpty())
            continue;
        QDomElement e = nuovo.createElement(kRiga);
        AggiungiFiglio(nuovo, e, "tabId", idTabella);
        AggiungiFiglio(nuovo, e, "nrUnicoRiga", QString::number(riga.id));
        AggiungiFiglio(nuovo, e, "opzioni", opzioni);
        AggiungiFiglio(nuovo, e, "parametro1", riga.CampoDatiGetString(ncdParametro1));
        AggiungiFiglio(nuovo, e, "parametro2", riga.CampoDatiGetString(ncdParametro2));
        AggiungiFiglio(nuovo, e, "sezione", riga.CampoDatiGetString(ncdSezione));
        AggiungiFiglio(nuovo, e, "descrizione", riga.CampoDatiGetString(ncdDescrizione));
        lista.appendChild(e);
    }
    customRigaList = nuovo;
}
