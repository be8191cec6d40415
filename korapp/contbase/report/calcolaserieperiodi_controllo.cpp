/*
 * Adds the journal's balance check columns to a table, builds the views that show them and clears
 * check amounts that would run into the series fields. Each year of the journal owns a block of
 * field numbers, placed by its livello; AnniControllo decides which blocks fit below
 * PrimoNcdSerie, and both the columns and the views follow its list. Adding columns, building
 * views and clearing all require a journal run with addClosingEntries.
 */
#include "base/document/korcartella.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/vista.h"
#include "korapp/contbase/report/calcolaserieperiodi.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "system/langmodule.h"

#include <QCoreApplication>

namespace {

constexpr int kSezione = 4;
constexpr int kLarghezzaColonna = 280;
constexpr int kAttributoSorgente = 210;
// Must match the context literal given to QT_TRANSLATE_NOOP, because the translation is looked up
// by context and text.
const char *const kContesto = "CalcolaSeriePeriodi";

// d is the distance of a group from the start of its year's block, in steps of 5; 0 falls to the
// default text.
ContaText::Id TestoGruppo(int d)
{
    switch (d) {
    case 5:
        return ContaText::CD_CONTI_JOURNALCALC_CONTROLLOSALDI_CURRENCY;
    case 10:
        return ContaText::CD_CONTI_JOURNALCALC_CONTROLLOSALDI_DIFF_APERTURA;
    case 15:
        return ContaText::CD_CONTI_JOURNALCALC_CONTROLLOSALDI_DIFF_APERTURA_CURRENCY;
    case 20:
        return ContaText::CD_CONTI_JOURNALCALC_CONTROLLOSALDI_DIFF_BALANCE;
    case 25:
        return ContaText::CD_CONTI_JOURNALCALC_CONTROLLOSALDI_DIFF_BALANCE_CURRENCY;
    case 30:
        return ContaText::CD_CONTI_JOURNALCALC_CONTROLLOSALDI_DIFF_ANNOSEGUENTE;
    case 35:
        return ContaText::CD_CONTI_JOURNALCALC_CONTROLLOSALDI_DIFF_ANNOSEGUENTE_CURRENCY;
    default:
        return ContaText::CD_CONTI_JOURNALCALC_CONTROLLOSALDI;
    }
}

QString TestoTipo(int e)
{
    static const char *const testi[] = {
        "Opening", "Period Debit", "Period Credit", "Balance", "Movement"};
    // The order of testi is the order of the five amounts in a group, so e = 3 is Balance; a value
    // outside 0 to 4 gives an empty text.
    return e >= 0 && e < 5 ? QString::fromLatin1(testi[e]) : QString();
}

} // namespace

QList<QPair<QString, int>> CalcolaSeriePeriodi::AnniControllo() const
{
    QList<QPair<QString, int>> anni;
    if (!journal)
        return anni;
    const auto &files = journal->GetInfoFiles();
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const int base = NcdPrimoControllo + NcdPerAnnoControllo * it->livello;
        // A year whose block reaches the first series column is left out.
        if (it->livello < 0 || base + NcdColonneControllo > PrimoNcdSerie)
            continue;
        anni.append(qMakePair(it.key(), base));
    }
    return anni;
}

void CalcolaSeriePeriodi::AggiungiColonneControllo(KDTabDati *tabella)
{
    if (!tabella || !journal || !journal->param.addClosingEntries)
        return;
    const QList<QPair<QString, int>> anni = AnniControllo();
    for (const auto &anno : anni) {
        // Visits each number of the block once: d = 15 with e = 3 gives base + 18, the Balance
        // column of the opening difference in currency.
        for (int d = 0; d < NcdColonneControllo; d += 5) {
            for (int e = 0; e < 5; ++e)
                AggiungiColonnaControllo(tabella, anno.second, d, e);
        }
    }
    // Once per run, with the first table that gets check columns.
    const bool primaTabella = tabella == tabellaConti.get() || !tabellaConti;
    if (primaTabella && anni.size() < journal->GetInfoFiles().size()) {
        const KorCartella *cartella = contabilita ? contabilita->GetCartella() : nullptr;
        const LangModule *lingua = cartella ? cartella->GetLangModule() : nullptr;
        // Only marked for extraction here; the translation happens below, with the document's
        // language module if there is one and the application's otherwise.
        const char *testo =
            QT_TRANSLATE_NOOP("CalcolaSeriePeriodi",
                              "Journal balance check: the years from P19 on have no check columns");
        if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
            messaggi->AggiungiMsgTesto(lingua ? lingua->Translate(kContesto, testo)
                                              : QCoreApplication::translate(kContesto, testo),
                                       contabilita ? contabilita->GetCartella() : nullptr);
    }
}

void CalcolaSeriePeriodi::AggiungiColonnaControllo(KDTabDati *tabella, int baseAnno, int d, int e)
{
    if (!tabella)
        return;
    const int ncd = baseAnno + d + e;
    const KorCartella *cartella = contabilita ? contabilita->GetCartella() : nullptr;
    const ColumnTexts testi(ContaText(TestoGruppo(d)),
                            cartella ? cartella->GetLangModule() : nullptr);
    TipoDefCampo defCampo(TipoDefCampo::IMPORTO);
    defCampo.arrotondamento = ArrotondaDocumento();
    TipoColonna colonna(testi, ncd, defCampo, kLarghezzaColonna);
    // The field number keeps the names unique, since every year repeats the same groups and texts.
    const QString suffisso = QLatin1Char('_') + QString::number(ncd);
    colonna.SetNomeCampo(testi.nome + suffisso);
    colonna.SetNomeCampoXML(testi.nomeXML + suffisso);
    colonna.SetIntestazione1(testi.intestazione);
    colonna.SetIntestazione2(TestoTipo(e));
    colonna.SetAttributo(kAttributoSorgente, d == 0 ? QString() : QString::number(d));
    colonna.SetDiSistema(true);
    colonna.SetDiSistemaProtetto(true);
    tabella->AggiungiCampo(colonna);
}

void CalcolaSeriePeriodi::CreaVisteControllo(KDTabDati *tabella, const Vista &campi)
{
    if (!tabella || !journal || !journal->param.addClosingEntries)
        return;
    QList<ColonnaReport> liste[4];
    for (QList<ColonnaReport> &lista : liste)
        lista.append(ColonnaReport(kSezione, true));
    static const char *const nomi[4] = {"JBalances ",
                                        "Opening Difference Check ",
                                        "Balance Difference Check ",
                                        "Next Year Difference Check "};
    ListaViste viste = tabella->GetListaViste();
    const QList<QPair<QString, int>> anni = AnniControllo();
    // Years run backwards and the lists are not emptied between them: with years A and B, B's
    // views get only B's columns, A's get B's followed by A's.
    for (auto it = anni.crbegin(); it != anni.crend(); ++it) {
        const int b = it->second;
        for (int k = 0; k < 4; ++k) {
            // Ten numbers a view, an amount group and its currency twin: k = 2 covers b + 20 to b
            // + 29, the groups 20 and 25.
            for (int n = b + 10 * k; n < b + 10 * (k + 1); ++n)
                liste[k].append(ColonnaReport(n, true));
            Vista vista;
            vista.SetNomeVista(QString::fromLatin1(nomi[k]) + it->first, true);
            vista.SetNrVista(b + k);
            vista.SetDiSistema(true);
            CompilaVista(campi, vista, liste[k]);
            viste.SetVista(vista);
        }
    }
    // viste is a copy, so the new views reach the table only through this call.
    tabella->SetListaViste(viste);
}

// Has to run before the series are summed: the fields from PrimoNcdSerie on belong to the series,
// and SommaIniziali takes whatever they hold as the starting value, so a leftover check amount
// would end up in an account's sum.
void CalcolaSeriePeriodi::RimuoviImportiControlloEsclusi()
{
    if (!journal || !journal->param.addClosingEntries)
        return;
    QVector<int> campi;
    for (const JournalTransactions::InfoFile &info : journal->GetInfoFiles()) {
        const int base = NcdPrimoControllo + NcdPerAnnoControllo * info.livello;
        // The opposite of the limit test in AnniControllo. A block that crosses the limit by a
        // single number is cleared whole, as none of it gets columns.
        if (base + NcdColonneControllo <= PrimoNcdSerie)
            continue;
        for (int n = base; n < base + NcdColonneControllo; ++n)
            campi.append(n);
    }
    if (campi.isEmpty())
        return;
    for (KDTabDati *tabella : {tabellaConti.get(), tabellaCategorie.get()}) {
        if (tabella)
            tabella->GetRigaList(RigaList::IdListaBase)
                .RimuoviCampi(campi.constData(), campi.size());
    }
}
