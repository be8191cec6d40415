/*
 * Builds the readable description of a split and stores it, with the split's settings, on the
 * result table. ImpostaTitoloSuddivisione drives both steps: ScriviProprietaSuddivisione writes
 * the settings as numbered properties, then DescrizioneSuddivisione supplies a long text and, if
 * that is not empty, a short one for the heading. Texts use the document's language, and a
 * description found in a table is preferred to generic wording.
 */
#include "base/document/korcartella.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/report/calcolaserieperiodi.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/crealistaserie_parametri.h"
#include "system/cperiod.h"

namespace {

constexpr int kConto = 1011;
constexpr int kDescrizione = 1012;

// Numbers under which SetProprieta stores the values on the table. ScriviProprietaSuddivisione
// also writes 14, 15 and 16, which have no name here.
enum Proprieta : int {
    PROP_NUMERO = 2,
    PROP_SPECIFICATO = 3,
    PROP_TESTO_SUDDIVISIONE = 7,
    PROP_TIPO = 9,
    PROP_SEGMENTO = 11,
    PROP_SEGMENTO_DESCRIZIONE = 12,
    PROP_LIVELLO_DESCRIZIONE = 13,
    PROP_DESCRIZIONE = 17,
};

// The account's description in the table; empty when it is missing.
QString Descrizione(KDTabDati *tabella, const QString &conto)
{
    QString testo;
    if (tabella && !conto.isEmpty())
        tabella->CampoDatiGetDaChiave(kConto, conto, kDescrizione, testo);
    return testo;
}

QString NumeroOVuoto(int n)
{
    // Zero becomes an empty string, so an unset number is stored as an empty property and not as
    // "0".
    return n == 0 ? QString() : QString::number(n);
}

// Level of a segment id: its leading ':' characters.
int LivelloSegmento(const QString &id)
{
    // "::X" gives 2. For an id made only of colons the result equals its length, which
    // DescrizioneSuddivisione uses to recognise the unassigned segment.
    int n = 0;
    while (n < id.size() && id.at(n) == QLatin1Char(':'))
        ++n;
    return n;
}

QString FrequenzaBreve(int mesi, const LangModule *lingua)
{
    // A temporary period that carries nothing but the frequency, needed because the wording is a
    // method of DatiSelezionaPeriodo.
    DatiSelezionaPeriodo periodo;
    periodo.intFrequency = mesi;
    return periodo.DescrizioneFrequenza(lingua);
}

QString FrequenzaLunga(int mesi, const LangModule *lingua)
{
    // Intervals without a periodicity text of their own fall back to the short form.
    const QString testo = CPeriod::GetPeriodicityText(mesi, lingua);
    return testo.isEmpty() ? FrequenzaBreve(mesi, lingua) : testo;
}

QString TestoLivello(int livello, const LangModule *lingua)
{
    ContaText testo(ContaText::LIVELLO_SEGMENTO);
    return testo.ArgNumber(livello).GetText(lingua);
}

} // namespace

QString CalcolaSeriePeriodi::DescrizioneContoLavoro(const QString &conto) const
{
    // Accounts come first, so an id present in both tables takes its description from there;
    // categories are asked only when that text is empty. Either table may be null.
    QString testo = Descrizione(tabellaConti.get(), conto);
    if (testo.isEmpty())
        testo = Descrizione(tabellaCategorie.get(), conto);
    return testo;
}

// Does nothing without a table or a document. Otherwise the heading, description and print texts
// are set in both branches, so a table that is reused does not keep those of an earlier split.
void CalcolaSeriePeriodi::ImpostaTitoloSuddivisione(KDTabDati *tabella,
                                                    const CreaListaSerie_Parametri &impostazioni)
{
    const KorCartella *cartella = contabilita ? contabilita->GetCartella() : nullptr;
    if (!tabella || !cartella)
        return;
    ScriviProprietaSuddivisione(tabella, impostazioni);
    const bool categorie = tabella->GetId() == ID_TAB_CATEGORIE;
    const QString nome = ColumnTexts(ContaText(categorie ? ContaText::PROSP_CATEGORIE_NOMETAB
                                                         : ContaText::PROSP_CONTI_NOMETAB),
                                     cartella->GetLangModule())
                             .intestazione;
    // Empty only when no period is specified and the split is neither by periods nor by segments;
    // the plain table name is then the heading.
    const QString lunga = DescrizioneSuddivisione(impostazioni, false);
    if (!lunga.isEmpty()) {
        const QString breve = DescrizioneSuddivisione(impostazioni, true);
        // The two-argument arg() fills both places in one pass, so a percent sign inside nome is
        // not taken for a placeholder.
        tabella->SetIntestazione(QStringLiteral("%1 [%2]").arg(nome, breve));
        tabella->SetProprieta(PROP_DESCRIZIONE, lunga);
        tabella->SetTestiStampaViste(nome, lunga);
    } else {
        tabella->SetIntestazione(nome);
        tabella->SetProprieta(PROP_DESCRIZIONE, QString());
        tabella->SetTestiStampaViste(nome, QString());
    }
}

// Joins up to three parts in a fixed order: the specified period, the segment filter and the kind
// of split. Parts "A" and "B" give "A; B" in the short form and "A; B;" in the long one. The
// filter counts only in a split by periods.
QString CalcolaSeriePeriodi::DescrizioneSuddivisione(const CreaListaSerie_Parametri &impostazioni,
                                                     bool breve) const
{
    const KorCartella *cartella = contabilita ? contabilita->GetCartella() : nullptr;
    if (!cartella)
        return QString();
    const LangModule *lingua = cartella->GetLangModule();
    QString testo;
    const auto aggiungi = [&testo](const QString &parte) {
        if (!testo.isEmpty())
            testo += QStringLiteral("; ");
        testo += parte;
    };
    const DatiSelezionaPeriodo &periodo = impostazioni.periodo;
    if (periodo.periodoSpecificato) {
        QString descrizione = periodo.DescrizionePeriodo(breve, lingua);
        if (descrizione.isEmpty())
            descrizione = periodo.GetTestoPeriodo();
        aggiungi(descrizione);
    }
    const int tipo = impostazioni.tipoSuddivisione;
    const QString &segmento = impostazioni.csSegmentoPeriodi;
    if (!segmento.isEmpty() && tipo == CreaListaSerie_Parametri::SuddivisionePeriodi) {
        QString parte = segmento;
        // A filter of colons alone, such as ":", names no segment, so it gets the "not assigned"
        // text instead of a table lookup, which would find the description of the level itself.
        if (LivelloSegmento(segmento) == segmento.size()) {
            parte += QLatin1Char(' ') + ContaText(ContaText::TXT_NON_ASSEGNATO).GetText(lingua);
        } else {
            const QString descrizione = DescrizioneContoLavoro(segmento);
            if (!descrizione.isEmpty())
                parte += QLatin1Char(' ') + descrizione;
        }
        aggiungi(parte);
    }
    if (tipo == CreaListaSerie_Parametri::SuddivisionePeriodi) {
        const int mesi = impostazioni.contiPeriodiNrMesi;
        aggiungi(breve ? FrequenzaBreve(mesi, lingua)
                       : ContaText(ContaText::TXT_SUDDIVSIONE_PER).GetText(lingua)
                             + QLatin1Char(' ') + FrequenzaLunga(mesi, lingua));
    } else if (tipo == CreaListaSerie_Parametri::SuddivisioneSegmenti) {
        const int livello = impostazioni.nrLivelloSegmento;
        // A level is described under the id made of its colons, "::" for level 2. Level 0 gives an
        // empty id, which Descrizione answers with an empty text, so the generic level text is
        // used.
        QString descrizione = DescrizioneContoLavoro(QString(livello, QLatin1Char(':')));
        if (descrizione.isEmpty())
            descrizione = TestoLivello(livello, lingua);
        aggiungi(
            ContaText(breve ? ContaText::TXT_SUDDIVSIONE_PER_CORTO : ContaText::TXT_SUDDIVSIONE_PER)
                .GetText(lingua)
            + QLatin1Char(' ') + descrizione);
    }
    if (!breve && !testo.isEmpty())
        testo += QLatin1Char(';');
    return testo;
}

// Descriptions are looked up in the table being written, unlike in DescrizioneSuddivisione, which
// searches the account and category tables. The rows must therefore already be in that table to be
// found.
void CalcolaSeriePeriodi::ScriviProprietaSuddivisione(
    KDTabDati *tabella, const CreaListaSerie_Parametri &impostazioni) const
{
    if (!tabella)
        return;
    const KorCartella *cartella = contabilita ? contabilita->GetCartella() : nullptr;
    const LangModule *lingua = cartella ? cartella->GetLangModule() : nullptr;
    const DatiSelezionaPeriodo &periodo = impostazioni.periodo;
    periodo.ScriviInCampi(tabella);
    tabella->SetProprieta(PROP_SPECIFICATO,
                          periodo.periodoSpecificato ? QStringLiteral("1") : QString());
    const int tipo = impostazioni.tipoSuddivisione;
    const QString &segmento = impostazioni.csSegmentoPeriodi;
    if (!segmento.isEmpty() && tipo == CreaListaSerie_Parametri::SuddivisionePeriodi) {
        tabella->SetProprieta(PROP_SEGMENTO, segmento);
        const QString descrizione = Descrizione(tabella, segmento);
        if (!descrizione.isEmpty())
            tabella->SetProprieta(PROP_SEGMENTO_DESCRIZIONE, descrizione);
        // For the filter ":X" this reads the row ":", the heading of the segment's level.
        const QString livello =
            Descrizione(tabella, QString(LivelloSegmento(segmento), QLatin1Char(':')));
        if (!livello.isEmpty())
            tabella->SetProprieta(PROP_LIVELLO_DESCRIZIONE, livello);
    }
    // Emptied on every call, whatever the split.
    for (int n : {14, 15, 16})
        tabella->SetProprieta(n, QString());
    // PROP_TIPO tells how to read PROP_NUMERO: with "1" it holds the months of each period, with
    // "2" the segment level. Both are empty for the other types.
    if (tipo == CreaListaSerie_Parametri::SuddivisionePeriodi) {
        tabella->SetProprieta(PROP_TIPO, QStringLiteral("1"));
        tabella->SetProprieta(PROP_NUMERO, NumeroOVuoto(impostazioni.contiPeriodiNrMesi));
        tabella->SetProprieta(PROP_TESTO_SUDDIVISIONE,
                              FrequenzaLunga(impostazioni.contiPeriodiNrMesi, lingua));
    } else if (tipo == CreaListaSerie_Parametri::SuddivisioneSegmenti) {
        const int livello = impostazioni.nrLivelloSegmento;
        tabella->SetProprieta(PROP_TIPO, QStringLiteral("2"));
        tabella->SetProprieta(PROP_NUMERO, NumeroOVuoto(livello));
        QString descrizione = Descrizione(tabella, QString(livello, QLatin1Char(':')));
        if (descrizione.isEmpty())
            descrizione = TestoLivello(livello, lingua);
        tabella->SetProprieta(PROP_TESTO_SUDDIVISIONE, descrizione);
    } else {
        tabella->SetProprieta(PROP_TIPO, QString());
        tabella->SetProprieta(PROP_NUMERO, QString());
    }
}
