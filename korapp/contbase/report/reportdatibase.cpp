#include "korapp/contbase/report/reportdatibase.h"

#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/report/ireportitem.h"
#include "korapp/contbase/report/parametrireport.h"
#include "report/paragraphnode.h"
#include "report/sectionnode.h"
#include "report/tablecellnode.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"

ReportDatiBase::~ReportDatiBase() = default;

const TipoRiga *ReportDatiBase::GetRiga(int id) const
{
    if (!tabella)
        return nullptr;
    const RigaList &righe = tabella->GetRighe();
    if (!righe.IsIndiceValido(id))
        return nullptr;
    return &righe.At(id);
}

void ReportDatiBase::Aggiungi(Report::BaseNode *padre, Report::BaseNode *nodo)
{
    if (padre && nodo)
        padre->AddChild(nodo);
}

QString ReportDatiBase::GetTestoColonna(int id, int colonna) const
{
    const TipoRiga *riga = GetRiga(id);
    return riga ? riga->CampoDatiGetString(colonna) : QString();
}

QString ReportDatiBase::GetConto(int id) const
{
    return GetTestoColonna(id, NcdConto);
}

QString ReportDatiBase::GetDescrizioneRiga(int id) const
{
    return GetTestoColonna(id, NcdDescrizione);
}

QString ReportDatiBase::GetGruppo(int id) const
{
    return GetTestoColonna(id, NcdGruppo);
}

QString ReportDatiBase::GetGr(int id) const
{
    return GetTestoColonna(id, NcdGr);
}

QString ReportDatiBase::GetSaldo(int id) const
{
    return GetTestoColonna(id, NcdSaldo);
}

QString ReportDatiBase::GetBudget(int id) const
{
    return GetTestoColonna(id, NcdBudget);
}

QString ReportDatiBase::GetSaldoCalcolato(int id) const
{
    return GetTestoColonna(id, NcdSaldoCalcolato);
}

bool ReportDatiBase::HaImporti(int) const
{
    return false;
}

bool ReportDatiBase::HaColonneSaldo(int) const
{
    return true;
}

bool ReportDatiBase::HaMovimenti(int) const
{
    return true;
}

bool ReportDatiBase::IsGruppo(int id) const
{
    return !GetGruppo(id).isEmpty();
}

bool ReportDatiBase::IsConto(int id) const
{
    return !IsGruppo(id) && !GetConto(id).isEmpty();
}

bool ReportDatiBase::IsTitoloGruppo(int id) const
{
    return GetGruppo(id).isEmpty() && GetConto(id).isEmpty() && !GetGr(id).isEmpty()
           && !GetDescrizioneRiga(id).isEmpty();
}

bool ReportDatiBase::IsRigaVuota(int id) const
{
    return !IsConto(id) && !IsGruppo(id) && GetDescrizioneRiga(id).isEmpty();
}

void ReportDatiBase::SetTabella(KDTabDati *nuovaTabella)
{
    tabella = nuovaTabella;
}

void ReportDatiBase::SetClasseSezione(const QString &classi)
{
    classeSezione = classi;
}

Report::BaseNode *
ReportDatiBase::CreaElementoRiga(Report::BaseNode *nodo, const IReportItem *item, bool)
{
    if (!item || !GetRiga(item->GetId()))
        return nullptr;
    auto *paragrafo = new Report::ParagraphNode(item->GetDescrizione());
    Aggiungi(nodo, paragrafo);
    DecoraElemento(paragrafo, item);
    return paragrafo;
}

Report::BaseNode *
ReportDatiBase::CreaElementoSezione(Report::BaseNode *nodo, const IReportItem *item, int livello)
{
    auto *sezione = new Report::SectionNode();
    if (!classeSezione.isEmpty())
        sezione->AddClasses(classeSezione);
    const ParametriReport *parametri = item ? item->GetParametri() : nullptr;
    if (parametri)
        sezione->SetTestSection(parametri->GetSezione());
    if (item && !(parametri && parametri->GetOpzioneXL().GetValore())) {
        Report::ParagraphNode *titolo = sezione->AddParagraph(item->GetDescrizione(), QString());
        titolo->SetTestNode(QStringLiteral("title"));
        if (livello >= 0)
            titolo->SetOutlineLevel(livello);
        switch (parametri ? parametri->GetLivelloTitolo() : 0) {
        case 1:
            titolo->AddClasses(QStringLiteral("theader1"));
            break;
        case 2:
            titolo->AddClasses(QStringLiteral("theader2"));
            break;
        case 3:
            titolo->AddClasses(QStringLiteral("theader3"));
            break;
        default:
            break;
        }
    }
    Aggiungi(nodo, sezione);
    return sezione;
}

void ReportDatiBase::DecoraElemento(Report::BaseNode *elemento, const IReportItem *item) const
{
    if (!elemento || !item)
        return;
    const int id = item->GetId();
    const TipoRiga *riga = GetRiga(id);
    if (!riga)
        return;
    const ParametriReport *parametri = item->GetParametri();
    if (IsRigaVuota(id)) {
        elemento->AddClasses(QStringLiteral("empty"));
    } else if (IsGruppo(id)) {
        const bool comeConto = parametri && parametri->GetOpzioneGA().GetValore();
        elemento->AddClasses(comeConto ? QStringLiteral("account") : QStringLiteral("group"));
        elemento->SetTestSection(QStringLiteral("GRUPPO_") + GetGruppo(id));
    } else if (IsConto(id)) {
        elemento->AddClasses(QStringLiteral("account"));
        elemento->SetTestSection(QStringLiteral("CONTO_") + GetConto(id));
    } else if (IsTitoloGruppo(id)) {
        elemento->AddClasses(QStringLiteral("group-header"));
        elemento->SetTestSection(QStringLiteral("TITOLOGRUPPO_") + GetGr(id));
    } else {
        elemento->SetTestSection(QStringLiteral("RIGA") + QString::number(id));
    }
    const int chiaveStile = riga->GetChiaveStile();
    if (chiaveStile != 0)
        elemento->AddClasses(QStringLiteral("rs") + QString::number(chiaveStile));
    if (parametri && parametri->GetOpzionePB().GetValore())
        elemento->AddClasses(QStringLiteral("page-break"));
}

QString ReportDatiBase::GetPercentuale(int id, int idBase, int colonna) const
{
    if (id == -1 || idBase == -1)
        return QString();
    const QString testoA = GetTestoColonna(id, colonna);
    const QString testoB = GetTestoColonna(idBase, colonna);
    if (testoA.isEmpty() || testoB.isEmpty())
        return QString();
    const CDecimal b(testoB);
    if (b.IsZero())
        return QString();
    CDecimal percentuale(testoA);
    percentuale /= b;
    percentuale *= CDecimal(100);
    const CArrotonda unDecimale(1, CArrotonda::ARROT_HALF_UP);
    const CDecimal arrotondata = percentuale.Arrotonda(unDecimale);
    if (arrotondata.Arrotonda(CArrotonda(0, CArrotonda::ARROT_HALF_UP)) >= CDecimal(1000))
        return TestoPercentualeFuoriScala();
    return arrotondata.GetAsQString(unDecimale);
}

QString ReportDatiBase::GetTestoVuoto() const
{
    return QString();
}

Report::TableCellNode *ReportDatiBase::CreaCellaImporto(Report::BaseNode *riga,
                                                        const QString &valore)
{
    auto *cella = new Report::TableCellNode(QString(), QStringLiteral("amount"), 1);
    if (!valore.isEmpty()) {
        cella->SetText(CStringNumero::ConvSNumToLocal(valore));
        if (CStringNumero::ImportoGetSign(valore) < 0)
            cella->AddClasses(QStringLiteral("negative"));
    } else {
        cella->SetText(GetTestoVuoto());
        cella->AddClasses(QStringLiteral("zero"));
    }
    Aggiungi(riga, cella);
    return cella;
}

Report::TableCellNode *ReportDatiBase::CreaCellaPercentuale(Report::BaseNode *riga,
                                                            const QString &valore)
{
    auto *cella = new Report::TableCellNode(QString(), QStringLiteral("percentage"), 1);
    if (!valore.isEmpty()) {
        cella->SetText(CStringNumero::AnsiNumberToLocalNumber(valore) + QLatin1Char('%'));
        if (CDecimal::IsStringNumberValid(valore) && CStringNumero::ImportoGetSign(valore) < 0)
            cella->AddClasses(QStringLiteral("negative"));
    } else {
        cella->SetText(GetTestoVuoto());
        cella->AddClasses(QStringLiteral("zero"));
    }
    Aggiungi(riga, cella);
    return cella;
}
