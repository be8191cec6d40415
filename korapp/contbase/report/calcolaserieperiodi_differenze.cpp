/*
 * Fills the derived amounts of the report: differences between two series, and percentages of a
 * row against a reference row. Both work on fields already written to the rows and share the
 * division in Percentuale. Values go into the rows by field number, ncdBase plus an offset, and a
 * column with the same number is added to the table for them. Balance and movement differences are
 * also entered in the maps of columns to total; percentages are not.
 */
#include "base/document/korcartella.h"
#include "base/services/waittoolguard.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/report/calcolaserieperiodi.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "system/appmsg.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"

namespace {

constexpr int kLarghezzaColonna = 280;
constexpr int kAttributoSorgente = 210;
constexpr int kAttributoPeriodo = 102;

const LangModule *Lingua(const ContBase *contabilita)
{
    const KorCartella *cartella = contabilita ? contabilita->GetCartella() : nullptr;
    return cartella ? cartella->GetLangModule() : nullptr;
}

// An amount column of the series block with its texts, name suffix and period.
TipoColonna ColonnaSerie(const ColumnTexts &testi,
                         int ncd,
                         const SerieCalcolo &s,
                         const CArrotonda &arrotonda,
                         const QString &intestazione1,
                         const QString &sorgente)
{
    TipoDefCampo defCampo(TipoDefCampo::IMPORTO);
    defCampo.arrotondamento = arrotonda;
    TipoColonna colonna(testi, ncd, defCampo, kLarghezzaColonna);
    // The series id keeps the names apart when several series use the same text.
    const QString suffisso = QLatin1Char('_') + QString::number(s.id);
    colonna.SetNomeCampo(testi.nome + suffisso);
    colonna.SetNomeCampoXML(testi.nomeXML + suffisso);
    colonna.SetIntestazione1(intestazione1);
    colonna.SetIntestazione2(s.periodo.GetTestoPeriodo());
    colonna.SetAttributo(kAttributoSorgente, sorgente);
    colonna.SetAttributo(kAttributoPeriodo,
                         s.periodo.periodoSpecificato ? s.periodo.AbbrevPeriodo_Get() : QString());
    colonna.SetDiSistema(true);
    colonna.SetDiSistemaProtetto(true);
    return colonna;
}

bool HaColonna(const KDTabDati &tabella, int ncd)
{
    return tabella.GetColonnaByNcd(ncd).GetNrCampoDati() == ncd;
}

} // namespace

// Call this once the amounts of the plain series are in the rows; an operand filled later would
// leave its differences outdated.
void CalcolaSeriePeriodi::CalcolaSerieDifferenze()
{
    for (const SerieCalcolo &d : qAsConst(serie)) {
        if (d.differenza == 0)
            continue;
        CalcolaDifferenza(d, tabellaConti.get());
        CalcolaDifferenza(d, tabellaCategorie.get());
    }
}

void CalcolaSeriePeriodi::CalcolaDifferenza(const SerieCalcolo &d, KDTabDati *tabella)
{
    if (!tabella || !journal)
        return;
    const int ncdA = GetNcdSerie(d.serieA, 0);
    const int ncdB = GetNcdSerie(d.serieB, 0);
    // An operand without a field number leaves the table untouched, with no columns added either.
    if (ncdA <= 0 || ncdB <= 0)
        return;
    for (int offset = OFFSET_DIFF_SALDO; offset <= OFFSET_DIFF_MOVIMENTO_PERC; ++offset)
        AggiungiColonnaDifferenza(d, tabella, offset);

    const CArrotonda arrotonda = ArrotondaDocumento();
    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    WaitToolGuard attesa(righe.Count());
    for (int r = 0; r < righe.Count(); ++r) {
        TipoRiga &riga = righe.At(r);
        const struct
        {
            int differenza;
            int percentuale;
            int operando;
        } coppie[] = {{OFFSET_DIFF_SALDO, OFFSET_DIFF_SALDO_PERC, OFFSET_SALDO},
                      {OFFSET_DIFF_MOVIMENTO, OFFSET_DIFF_MOVIMENTO_PERC, OFFSET_MOVIMENTO}};
        for (const auto &c : coppie) {
            const int ncdDiff = d.ncdBase + c.differenza;
            // Copied, as the row is written to before b is needed again for the percentage.
            const QString b = riga.CampoDatiGetString(ncdB + c.operando);
            // The field first receives the text of a, then b is subtracted from it (operation 2,
            // as for OFFSET_AVERE in SommaImporto): 120 against 100 leaves 20, and the percentage
            // is 20.
            riga.CampoDatiSetString(ncdDiff, riga.CampoDatiGetRef(ncdA + c.operando));
            riga.CampoDatiSetDecimal(ncdDiff, CStringNumero::ConvToDecimal(b), arrotonda, 2);
            // Read back from the field, so the percentage rests on the difference as stored, after
            // rounding.
            riga.CampoDatiSetString(d.ncdBase + c.percentuale,
                                    PercentualeDifferenza(riga.CampoDatiGetRef(ncdDiff), b));
        }
        Passo();
    }
}

void CalcolaSeriePeriodi::AggiungiColonnaDifferenza(const SerieCalcolo &d,
                                                    KDTabDati *tabella,
                                                    int offset)
{
    // Indexed by the offset itself, so the four difference offsets have to be 0 to 3 in this
    // order.
    static const int testi[] = {ContaText::CD_CONTI_IMP_PERIODO_FINESALDO_DIFF,
                                ContaText::CD_CONTI_IMP_PERIODO_FINESALDO_DIFF_PERC,
                                ContaText::CD_CONTI_IMP_PERIODO_FINEMOV_DIFF,
                                ContaText::CD_CONTI_IMP_PERIODO_FINEMOV_DIFF_PERC};
    const CArrotonda arrotonda = ArrotondaDocumento();
    const ColumnTexts testo(ContaText(testi[offset]), Lingua(contabilita));
    const TipoColonna colonna =
        ColonnaSerie(testo,
                     d.ncdBase + offset,
                     d,
                     arrotonda,
                     testo.intestazione,
                     offset == OFFSET_DIFF_SALDO ? QString() : QString::number(offset));
    tabella->AggiungiCampo(colonna);
    // Percentages of single rows do not add up to the percentage of their group, so only the two
    // amounts go on to the totals.
    if (offset != OFFSET_DIFF_SALDO && offset != OFFSET_DIFF_MOVIMENTO)
        return;
    if (tabella->GetId() == ID_TAB_CONTI)
        totaliConti.insert(colonna.GetNrCampoDati(), arrotonda);
    else if (tabella->GetId() == ID_TAB_CATEGORIE)
        totaliCategorie.insert(colonna.GetNrCampoDati(), arrotonda);
}

// Gives a as a percentage of b. The result is an empty text, not 0, when both are empty, when b is
// zero and when the percentage rounds to zero; callers write it straight into the field.
QString CalcolaSeriePeriodi::Percentuale(const QString &a, const QString &b) const
{
    if (a.isEmpty() && b.isEmpty())
        return QString();
    const CDecimal divisore = CStringNumero::ConvToDecimal(b);
    if (divisore.IsZero())
        return QString();
    // Multiplied before the division and rounded once at the end: 25 of 200 is 12.5 before
    // rounding.
    const CDecimal risultato =
        (CStringNumero::ConvToDecimal(a) * CDecimal(100) / divisore).Arrotonda(arrotondamento);
    return risultato.IsZero() ? QString() : risultato.GetAsQString(arrotondamento);
}

// The base loses its sign so that the percentage keeps the sign of the difference: from -100 to
// -80 the difference is 20 and the result 20, where dividing by -100 would give -20.
QString CalcolaSeriePeriodi::PercentualeDifferenza(const QString &a, const QString &b) const
{
    return Percentuale(a, CStringNumero::ImportoSetSegnoPositivo(b));
}

// Two steps are announced and both are taken even if a table is missing, so the progress count
// still adds up.
void CalcolaSeriePeriodi::CalcolaPercentualiRiga()
{
    WaitToolGuard attesa(AppMsg(AppMsg::RICALCOLOINCORSO), 2);
    if (tabellaConti)
        CalcolaPercentualiRigaTabella(tabellaConti.get());
    Passo();
    if (tabellaCategorie)
        CalcolaPercentualiRigaTabella(tabellaCategorie.get());
    Passo();
}

// Divides the opening, balance and movement of a row by the same fields of its reference row. The
// amounts are read as they stand at the call, so any totals used as reference have to be in place
// before.
void CalcolaSeriePeriodi::CalcolaPercentualiRigaTabella(KDTabDati *tabella)
{
    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    const struct
    {
        int percentuale;
        int valore;
        int testo;
    } colonne[] = {
        {OFFSET_PERC_APERTURA, OFFSET_APERTURA, ContaText::CD_CONTI_IMP_PERIODO_APER_RIGAPERC},
        {OFFSET_PERC_SALDO, OFFSET_SALDO, ContaText::CD_CONTI_IMP_PERIODO_FINESALDO_RIGAPERC},
        {OFFSET_PERC_MOVIMENTO, OFFSET_MOVIMENTO, ContaText::CD_CONTI_IMP_PERIODO_FINEMOV_RIGAPERC},
    };
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        // An empty field means no reference row; any index 0 or more names one.
        const QString &riferimento = riga.CampoDatiGetRef(NcdRigaRiferimento);
        if (riferimento.isEmpty())
            continue;
        bool ok = false;
        // An index into this same table. Text that is no number, or an index outside the rows, is
        // passed over and the percentage fields keep what they had.
        const int r = riferimento.trimmed().toInt(&ok);
        if (!ok || r < 0 || r >= righe.Count())
            continue;
        const TipoRiga &base = righe.At(r);
        for (const SerieCalcolo &s : qAsConst(serie)) {
            // The sign of the reference row counts here, unlike in PercentualeDifferenza: -50
            // against -200 gives 25, 50 against -200 gives -25.
            for (const auto &c : colonne)
                riga.CampoDatiSetString(s.ncdBase + c.percentuale,
                                        Percentuale(riga.CampoDatiGetRef(s.ncdBase + c.valore),
                                                    base.CampoDatiGetRef(s.ncdBase + c.valore)));
        }
    }

    const CArrotonda arrotonda = ArrotondaDocumento();
    const LangModule *lingua = Lingua(contabilita);
    for (const SerieCalcolo &s : qAsConst(serie)) {
        for (const auto &c : colonne) {
            // A second call keeps the columns of the first.
            if (HaColonna(*tabella, s.ncdBase + c.percentuale))
                continue;
            const ColumnTexts testo(ContaText(c.testo), lingua);
            tabella->AggiungiCampo(ColonnaSerie(
                testo,
                s.ncdBase + c.percentuale,
                s,
                arrotonda,
                (s.tipo == SerieCalcolo::TIPO_BUDGET ? QStringLiteral("B. ") : QString())
                    + testo.intestazione,
                QString::number(c.percentuale)));
        }
    }
}
