/*
 * Merges a source document of the same type into the open one: transactions, recurring rows,
 * budget rows, account amounts and rates, each behind its own option. Esegui opens the source,
 * settles the options and conversion columns and refuses what cannot be merged; Unisci then does
 * all the changes inside one undo step. Unisci must fill corrispondenze, and set the two
 * recalculation flags, before AggiungiRighe and SostituisciImporti run, because these read them.
 * Amounts and rates are replaced after the rows are appended, and a full recalculation with a
 * comparison of the differences ends the merge unless an account problem was found.
 */
#include "korapp/doppiaba/import/contaimportatuttoconverti.h"

#include "base/services/idialoghi.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/parametricartella.h"
#include "base/document/tipofileapp.h"
#include "base/table/korpairmodel.h"
#include "base/services/msgmgr.h"
#include "base/services/segnocodice.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/import/idialoghiconta.h"
#include "korapp/contbase/sommeregistrazioni.h"
#include "korapp/contbase/cassamsg.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/contbase/doppiamsg.h"
#include "system/appmsg.h"
#include "system/apptext.h"
#include "system/cdecimal.h"
#include "system/stradeprecedenti.h"
#include "system/tipocampoconparti.h"
#include "system/xmlserialiser.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QVector>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

namespace M = CampiMov;
namespace MC = CampiMovCassa;
namespace MD = CampiMovDoppia;
using C = StoricoCambi::Campo;

constexpr int kAccount = 1011;
constexpr int kOpening = 1024;
constexpr int kBudget = 1035;
constexpr int kPrior = 1037;
constexpr int kBudgetPrior = 1039;
constexpr int kCurrency = 1050;
constexpr int kOpeningCurrency = 1051;
// Read and written in the exchange-rate table, unlike the constants above, which are fields of the
// account and category tables.
constexpr int kRateOpening = 1015;
// Recurring rows are a second list inside the transactions table, not a table of their own, so the
// table id stays the same and only the list id changes.
constexpr int kIdListaRicorrenti = 2;
// Lock data of the source's chain; the target's check must not see it.
constexpr int kCampiBlocco[] = {M::LockNumber, M::LockProgressive, M::LockAmount, M::LockLine};

// Ties an XML name to the option it fills, so that LeggiXml and ScriviXml walk the same table and
// a new flag needs only one more entry in kFlag.
struct CampoXml
{
    const char *nome;
    bool Param_ImportaTutto::*flag;
};
// The names are part of the stored options: after renaming one, the value already saved under the
// old name is no longer found.
const CampoXml kFlag[] = {
    {"importa_tabMov", &Param_ImportaTutto::importaMovimenti},
    {"importa_movRicorrenti", &Param_ImportaTutto::importaRicorrenti},
    {"importa_tabBudget", &Param_ImportaTutto::importaBudget},
    {"rimpiazza_importiTabConti", &Param_ImportaTutto::rimpiazzaImportiConti},
    {"rimpiazza_datiBase", &Param_ImportaTutto::rimpiazzaDatiBase},
    {"convertAccountNumber", &Param_ImportaTutto::convertiConti},
};

// The context string must match the one in the translation files; Qt returns the text unchanged
// when it finds no translation for it.
QString Testo(const char *testo)
{
    return QCoreApplication::translate("ContaImportaTuttoConverti", testo);
}

// Characters that CreaCorrispondenze splits off the front of an account code. Three of them mark
// the cost centre fields in AggiungiRighe, and the colon marks segments.
bool IsPrefisso(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char(',') || c == QLatin1Char(';')
           || c == QLatin1Char(':');
}

// Leading "[" and trailing "]" removed; true when there were any.
bool TogliParentesi(QString &testo)
{
    int inizio = 0;
    while (inizio < testo.size() && testo.at(inizio) == QLatin1Char('['))
        ++inizio;
    // The end never moves below the start, so a text made only of brackets, such as "[]", comes
    // out empty and still counts as bracketed. "[[1000]" gives a start of 2 and an end of 6, hence
    // "1000".
    int fine = testo.size();
    while (fine > inizio && testo.at(fine - 1) == QLatin1Char(']'))
        --fine;
    const bool parentesi = inizio > 0 || fine < testo.size();
    testo = testo.mid(inizio, fine - inizio);
    return parentesi;
}

// Always closes both sides and adds at most one bracket on each: what arrived as "[1000" or
// "[[1000]]" leaves as "[1000]" after the conversion.
QString RimettiParentesi(QString testo)
{
    if (!testo.startsWith(QLatin1Char('[')))
        testo.prepend(QLatin1Char('['));
    if (!testo.endsWith(QLatin1Char(']')))
        testo.append(QLatin1Char(']'));
    return testo;
}

} // namespace

Param_ImportaTutto::~Param_ImportaTutto() = default;

void Param_ImportaTutto::LeggiXml(const QDomNode &node)
{
    // A null node leaves the options at their present values.
    if (node.isNull())
        return;
    const QDomNode e = TrovaElementoRecord(node, NomeElemento());
    ParametriDlgXML::LeggiXml(e);
    for (const CampoXml &campo : kFlag)
        XmlSerialiser::XmlToBool(e, QLatin1String(campo.nome), this->*campo.flag);
    XmlSerialiser::XmlToi(e, QStringLiteral("conversionType"), tipoConversione);
    XmlSerialiser::XmlToString(e, QStringLiteral("columnAccountsConversion"),
                               colonnaConversioneConti);
    XmlSerialiser::XmlToString(e, QStringLiteral("columnCategoriesConversion"),
                               colonnaConversioneCategorie);
}

// Has to stay the mirror of LeggiXml: a value written under a name that is not read there is lost
// at the next opening.
QDomElement Param_ImportaTutto::ScriviXml() const
{
    QDomDocument doc;
    QDomElement e = CreaElementoRecord(doc, NomeElemento());
    for (const CampoXml &campo : kFlag)
        XmlSerialiser::BoolToXml(QLatin1String(campo.nome), this->*campo.flag, e);
    XmlSerialiser::liToXml(QStringLiteral("conversionType"), tipoConversione, e);
    XmlSerialiser::StringToXml(QStringLiteral("columnAccountsConversion"),
                               colonnaConversioneConti, e);
    XmlSerialiser::StringToXml(QStringLiteral("columnCategoriesConversion"),
                               colonnaConversioneCategorie, e);
    AggiungiElementoBase(e);
    return e;
}

ContaImportaTuttoConverti::ContaImportaTuttoConverti(ContBase *destinazione,
                                                     const QString &nomeSorgente)
    : ImportaContaBase(destinazione, nomeSorgente, false)
{
    // Starts from the options stored in the target for this same source file; when there are none,
    // or no settings table, parametri keeps its defaults. The source itself is not opened before
    // Esegui.
    KorCartella *cartella = m_destinazione ? m_destinazione->GetCartella() : nullptr;
    KDTabDati *impostazioni = cartella ? cartella->TabellaImpostazioni() : nullptr;
    QDomDocument xml;
    if (impostazioni
        && impostazioni->GetRigaList(RigaList::IdListaBase)
               .GetValoreChiaviXml(xml, Chiave(), NomeChiave(), QString()))
        parametri.LeggiXml(xml.documentElement());
}

ContaImportaTuttoConverti::~ContaImportaTuttoConverti() = default;

// The options are kept per source file. The constructor reads with this key and Unisci writes with
// it, so both must go through this method or the stored options are not found again.
QString ContaImportaTuttoConverti::NomeChiave() const
{
    KorCartella *cartella = m_destinazione ? m_destinazione->GetCartella() : nullptr;
    return QStringLiteral("FILENAME_")
           + (cartella ? cartella->GetPercorsoRelativo(m_nomeSorgente) : m_nomeSorgente);
}

// False means that the target's tables were not touched: the open failed, the types differ, the
// dialog was cancelled or protected rows stand in the way. True only says that Unisci ran; account
// problems met there are reported as messages and do not change the result.
bool ContaImportaTuttoConverti::Esegui(bool mostraDialogo)
{
    KorCartMgr *mgr = ToolMgr::GetCartMgr();
    KorCartella *cartella = m_destinazione ? m_destinazione->GetCartella() : nullptr;
    if (!mgr || !cartella)
        return false;
    KorCartella *sorgente =
        mgr->LeggiDaFile(m_nomeSorgente, QString(), false, false, false, false, false);
    if (!sorgente)
        return false;
    // From here on the source is open, and each way out has to give it back with RilasciaCartella.
    auto *app = qobject_cast<ContBase *>(sorgente->GetApplicazione());
    const TipoFileApp tipo = sorgente->GetParametri().GetTipoFile();
    const TipoFileApp tipoDestinazione = cartella->GetParametri().GetTipoFile();
    // Both group and number must agree. Later steps ask only the target whether it is double entry
    // and use the same field numbers on both sides, which needs documents of one type.
    if (!app || tipo.gruppo != tipoDestinazione.gruppo || tipo.numero != tipoDestinazione.numero) {
        mgr->RilasciaCartella(sorgente, false);
        if (IDialoghi *dialoghi = ToolMgr::GetDialoghi())
            dialoghi->informationMsg(AppMsg(AppMsg::ERR_KORAPPDIVERSE));
        return false;
    }

    if (mostraDialogo) {
        // The order is fixed by position: source accounts, source categories, target accounts,
        // target categories.
        KorPairModel colonne[4];
        ColonneCandidate(app->GetTabellaConti(ContBase::ID_TAB_CONTI), colonne[0]);
        ColonneCandidate(app->GetTabellaConti(ContBase::ID_TAB_CATEGORIE), colonne[1]);
        ColonneCandidate(m_destinazione->GetTabellaConti(ContBase::ID_TAB_CONTI), colonne[2]);
        ColonneCandidate(m_destinazione->GetTabellaConti(ContBase::ID_TAB_CATEGORIE), colonne[3]);
        const KorPairModel *liste[4] = {&colonne[0], &colonne[1], &colonne[2], &colonne[3]};
        // The dialog edits a copy, so cancelling leaves parametri as it was.
        Param_ImportaTutto copia(parametri);
        if (!IDialoghiConta::Get()->DlgImportaTuttoConverti(m_destinazione, copia, m_nomeSorgente,
                                                            cartella->GetNomeFile(), liste,
                                                            ToolMgr::GetMainWidget())) {
            mgr->RilasciaCartella(sorgente, false);
            return false;
        }
        parametri = copia;
    }

    const int tipoConversione = parametri.tipoConversione;
    // Type 1 looks for the column in the target, where it names the old source codes; type 2 looks
    // in the source, where it names the new target code. Any other type leaves -1, which
    // CreaCorrispondenze skips. The reset also clears the result of an earlier run.
    colonnaConti = colonnaCategorie = -1;
    if (!parametri.colonnaConversioneConti.isEmpty() && app->GetTabellaConti(ContBase::ID_TAB_CONTI)) {
        const KDTabDati *conti = (tipoConversione == 2 ? app : m_destinazione)
                                     ->GetTabellaConti(ContBase::ID_TAB_CONTI);
        if (conti && (tipoConversione == 1 || tipoConversione == 2))
            colonnaConti = conti->TrovaNcdDaNomeXml(parametri.colonnaConversioneConti);
    }
    if (!parametri.colonnaConversioneCategorie.isEmpty()
        && m_destinazione->GetTabellaConti(ContBase::ID_TAB_CATEGORIE)) {
        const KDTabDati *categorie = (tipoConversione == 2 ? app : m_destinazione)
                                         ->GetTabellaConti(ContBase::ID_TAB_CATEGORIE);
        if (categorie && (tipoConversione == 1 || tipoConversione == 2))
            colonnaCategorie = categorie->TrovaNcdDaNomeXml(parametri.colonnaConversioneCategorie);
    }

    if (parametri.rimpiazzaImportiConti) {
        // The check comes before Unisci because by then the undo step and the options would
        // already be recorded. The loop does not stop at the first hit, so that every protected
        // table among the three gets its message.
        bool protette = false;
        for (int id : {ContBase::ID_TAB_CONTI, ContBase::ID_TAB_CATEGORIE, ContBase::ID_TAB_CAMBI}) {
            KDTabDati *tabella = cartella->GetDataUnit(id);
            // The row count is tested first because an empty table would otherwise ask for the
            // range 0 to -1.
            if (tabella && tabella->GetNumeroRighe() > 0
                && tabella->RigheProtette(0, tabella->GetNumeroRighe() - 1)) {
                protette = true;
                if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr())
                    msgMgr->AggiungiMsgRecord(AppMsg(AppMsg::ERR_RIGHEPROT), tabella);
            }
        }
        if (protette) {
            mgr->RilasciaCartella(sorgente, false);
            return false;
        }
    }

    Unisci(app);
    mgr->RilasciaCartella(sorgente, false);
    return true;
}

void ContaImportaTuttoConverti::Unisci(ContBase *sorgente)
{
    KorCartella *cartella = m_destinazione->GetCartella();
    // Registered ahead of the first change to the target, including the storing of the options
    // just below.
    ListaOperazioniUndo *passo = cartella->RegistraUndoDocumento(AppText(AppText::UNDO_MERGE));
    // A recurring list the merge brings is recorded as absent: undo removes it.
    KDTabDati *movimenti = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    if (passo && parametri.importaRicorrenti && movimenti
        && !movimenti->ListaEsiste(kIdListaRicorrenti))
        passo->AggiungiCopiaLista(movimenti, kIdListaRicorrenti);
    // Written under the key the constructor reads, so the next merge from the same file starts
    // with these options.
    if (KDTabDati *impostazioni = cartella->TabellaImpostazioni()) {
        const QDomElement xml = parametri.ScriviXml();
        impostazioni->GetRigaList(RigaList::IdListaBase)
            .ScriviValoreChiaviXml(xml, Chiave(), NomeChiave(), QString());
        impostazioni->NotifyViewResetTable();
        cartella->SetModificata(true);
    }

    // Maps source codes to target codes. Accounts and categories share the one map, and a category
    // entry replaces an account entry with the same key. Left empty, it makes the rows keep their
    // codes and lets RigaImporti look up each account under its own code.
    corrispondenze.clear();
    if (parametri.convertiConti) {
        ContBase *app = parametri.tipoConversione == 2 ? sorgente
                        : parametri.tipoConversione == 1 ? m_destinazione
                                                         : nullptr;
        if (app) {
            CreaCorrispondenze(app->GetTabellaConti(ContBase::ID_TAB_CONTI), colonnaConti,
                               parametri.tipoConversione, corrispondenze);
            CreaCorrispondenze(app->GetTabellaConti(ContBase::ID_TAB_CATEGORIE), colonnaCategorie,
                               parametri.tipoConversione, corrispondenze);
        }
    }

    // Dates and headings follow only together with the amounts; rimpiazzaDatiBase on its own has
    // no effect. They are set before any row is appended, so the calculation of the new rows
    // already works with the new dates.
    if (parametri.rimpiazzaImportiConti && parametri.rimpiazzaDatiBase) {
        m_destinazione->datiBaseConta.dataInizio = sorgente->GetDatiBaseConta().dataInizio;
        m_destinazione->datiBaseConta.dataFine = sorgente->GetDatiBaseConta().dataFine;
        cartella->GetParametri().Intestazione1 = sorgente->GetCartella()->GetParametri().Intestazione1;
        cartella->GetParametri().Intestazione2 = sorgente->GetCartella()->GetParametri().Intestazione2;
    }
    // Without an account problem to report a full recalculation follows, so
    // the postings of the appended rows are summed and written once.
    m_ricalcoloCompleto = !parametri.rimpiazzaImportiConti
                          || (SostituisciImporti(sorgente, ContBase::ID_TAB_CONTI, false)
                              && SostituisciImporti(sorgente, ContBase::ID_TAB_CATEGORIE, false));
    // Becomes false when the rates copied further down would differ from the ones the target holds
    // now. AggiungiRighe then calculates the appended rows itself instead of leaving them to the
    // final recalculation.
    m_righeNelRicalcolo = m_ricalcoloCompleto && StatoRigheInvariato(sorgente);
    if (parametri.importaMovimenti)
        AggiungiRighe(sorgente, ContBase::ID_TAB_MOVIMENTI, false);
    if (parametri.importaRicorrenti)
        AggiungiRighe(sorgente, ContBase::ID_TAB_MOVIMENTI, true);
    if (parametri.importaBudget && cartella->GetDataUnit(ContBase::ID_TAB_BUDGET)
        && sorgente->GetCartella()->GetDataUnit(ContBase::ID_TAB_BUDGET))
        AggiungiRighe(sorgente, ContBase::ID_TAB_BUDGET, false);

    bool problema = false;
    if (parametri.rimpiazzaImportiConti) {
        // The |= form always runs the call on its right, so the categories are written even when
        // the accounts had a problem. The trial run above can use && because it changes nothing.
        problema |= !SostituisciImporti(sorgente, ContBase::ID_TAB_CONTI, true);
        problema |= !SostituisciImporti(sorgente, ContBase::ID_TAB_CATEGORIE, true);
        KDTabDati *cambi = cartella->GetDataUnit(ContBase::ID_TAB_CAMBI);
        KDTabDati *cambiSorgente = sorgente->GetCartella()->GetDataUnit(ContBase::ID_TAB_CAMBI);
        if (cambi && cambiSorgente) {
            // Only currency pairs the target already has get new rates; a pair found only in the
            // source is skipped and no row is added. StatoRigheInvariato foresees the effect of
            // this loop, so a change to its keys or fields has to be made there too.
            const RigaList &righe = cambiSorgente->GetRigaList(RigaList::IdListaBase);
            for (int i = 0; i < righe.Count(); ++i) {
                const TipoRiga &riga = righe.At(i);
                int trovata = -1;
                if (!cambi->GetRigaList(RigaList::IdListaBase)
                         .TrovaRiga2(C::CD_CAMBI_ID_SIGLA_DIVISA,
                                     riga.CampoDatiGetString(C::CD_CAMBI_ID_SIGLA_DIVISA),
                                     C::CD_CAMBI_DIVISARIF,
                                     riga.CampoDatiGetString(C::CD_CAMBI_DIVISARIF), trovata))
                    continue;
                cambi->CampoDatiSet(trovata, kRateOpening, riga.CampoDatiGetString(kRateOpening));
                cambi->CampoDatiSet(trovata, C::CD_CAMBI_CAMBIO,
                                    riga.CampoDatiGetString(C::CD_CAMBI_CAMBIO));
            }
        }
    }
    // The differences are compared on recalculated totals, so a merge that
    // must wait for the user's recalculation compares nothing yet.
    if (problema) {
        m_destinazione->datiBaseConta.gruppiDaRicalcolare = true;
        return;
    }
    m_destinazione->Ricalcola();
    ControllaDifferenze(sorgente);
}

void ContaImportaTuttoConverti::ColonneCandidate(const KDTabDati *tabella, KorPairModel &modello)
{
    // Without a category table, for instance, the list simply stays empty.
    if (!tabella)
        return;
    const Vista &campi = tabella->GetListaViste().GetCampi();
    for (int c = 0; c < campi.Count(); ++c) {
        const TipoColonna colonna = campi.GetColonna(c);
        const int ncd = colonna.GetNrCampoDati();
        if (colonna.IsCancellata() || colonna.GetDefCampo().tipo != TipoDefCampo::TESTO)
            continue;
        // Besides the two fixed fields only user columns qualify; the lower bound belongs to the
        // range, the upper one does not.
        if (ncd != 1028 && ncd != 1350
            && (ncd < TipoRiga::PrimoCampoUtente || ncd >= TipoRiga::UltimoCampoUtente))
            continue;
        const QString chiave = colonna.GetNomeCampoXML();
        // The XML name is what the option stores and what TrovaNcdDaNomeXml later resolves, so a
        // column without one could not be found again and a repeated one would be ambiguous.
        if (chiave.isEmpty() || modello.korFindRowFromKey(chiave) >= 0)
            continue;
        modello.korAddPair(chiave, colonna.GetIntestazione1() + QStringLiteral(" [") + chiave
                                       + QLatin1Char(']'));
    }
}

// Adds entries from source code to target code. With type 1, a target account 1000 whose column
// holds "1010;1020" gives 1010 to 1000 and 1020 to 1000. With type 2, a source account 1000 whose
// column holds "2000" gives 1000 to 2000.
void ContaImportaTuttoConverti::CreaCorrispondenze(KDTabDati *tabella,
                                                   int colonna,
                                                   int tipo,
                                                   QMap<QString, QString> &mappa)
{
    // Also catches the -1 of a column that was not chosen or not found.
    if (!tabella || colonna <= 0)
        return;
    const RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < righe.Count(); ++i) {
        const QString conto = righe.At(i).CampoDatiGetString(kAccount);
        if (conto.isEmpty())
            continue;
        // For ".P1" the length is 1, the prefix "." and the character "."; for "::X" the prefix is
        // "::" and the character ":". An account such as 1000 has no prefix and a null character.
        int lunghezza = 0;
        while (lunghezza < conto.size() && IsPrefisso(conto.at(lunghezza)))
            ++lunghezza;
        const QString prefisso = conto.left(lunghezza);
        const QChar carattere = lunghezza > 0 ? conto.at(lunghezza - 1) : QChar();
        // Lets the column be filled in with or without the prefix and in either case: for account
        // ".P1" both "a1" and ".A1" become "A1", and the caller puts the prefix back to get ".A1".
        auto pulisci = [&carattere](QString parte) {
            parte = parte.trimmed().toUpper();
            if (!carattere.isNull())
                parte.remove(carattere);
            return parte;
        };
        const QString testo = righe.At(i).CampoDatiGetString(colonna);
        if (tipo == 1) {
            // Several source codes may lead to one target account. If two rows name the same
            // source code, the later row wins, since insert replaces the entry.
            for (const QString &parte : testo.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                const QString chiave = pulisci(parte);
                // A part of blanks alone would otherwise enter the bare prefix as a key.
                if (!chiave.isEmpty())
                    mappa.insert(prefisso + chiave, conto);
            }
        } else if (tipo == 2 && !testo.isEmpty()) {
            // Here the whole text is one code and is not split at semicolons, because a source
            // account can go to only one target.
            mappa.insert(conto, prefisso + pulisci(testo));
        }
    }
}

// Converts an account field segment by segment and leaves segments without an entry alone: when
// only the first one is mapped, to 2000, "1000:A" becomes "2000:A". Brackets are set aside for the
// lookup and put back afterwards.
QString ContaImportaTuttoConverti::ConvertiConto(const QString &testo,
                                                 QChar separatore,
                                                 const QMap<QString, QString> &mappa)
{
    QString conto = testo;
    const bool parentesi = TogliParentesi(conto);
    if (conto.isEmpty())
        return testo;
    const TipoCampoConParti parti(separatore);
    const QStringList pezzi = conto.split(separatore);
    for (int i = 0; i < pezzi.size(); ++i) {
        if (pezzi.at(i).isEmpty())
            continue;
        // The lookup id depends on the position as well as the text, so the same letters can mean
        // different entries as account and as segment.
        QString nuovo = mappa.value(TipoCampoConParti::ConstructId(pezzi.at(i), i));
        // Codes in the map carry their colons as a prefix, even where the field separates segments
        // with a minus; the separators already stand in the text, so only the bare code goes in.
        nuovo.remove(QLatin1Char(':'));
        if (!nuovo.isEmpty())
            parti.SetPartByIndex(conto, i, nuovo);
    }
    return parentesi ? RimettiParentesi(conto) : conto;
}

// Converts one cost centre code. The sign is taken off for the lookup and put back in front: a
// negative code whose entry leads to ".P2" gives "-P2", since the field holds the code without its
// prefix.
QString ContaImportaTuttoConverti::ConvertiCentro(const QString &testo,
                                                  QChar prefisso,
                                                  const QMap<QString, QString> &mappa)
{
    if (testo.isEmpty())
        return testo;
    QString codice = testo;
    const bool parentesi = TogliParentesi(codice);
    const bool negativo = NormalizzaSegnoCodice(codice, prefisso);
    QString nuovo = mappa.value(codice);
    nuovo.remove(prefisso);
    // Returns the text as it came, not the normalised code, so an unmapped centre keeps its
    // spelling, sign and brackets.
    if (nuovo.isEmpty())
        return testo;
    if (negativo)
        nuovo.prepend(QLatin1Char('-'));
    return parentesi ? RimettiParentesi(nuovo) : nuovo;
}

// Appends one list of a source table to the same list of the target. The rows are fully converted
// in memory first, then appended in one go and only then calculated, so the table never shows
// half-converted rows.
void ContaImportaTuttoConverti::AggiungiRighe(ContBase *sorgente, int idTabella, bool ricorrenti)
{
    KDTabDati *tabella = m_destinazione->GetCartella()->GetDataUnit(idTabella);
    KDTabDati *tabSorgente = sorgente->GetCartella()->GetDataUnit(idTabella);
    if (!tabella || !tabSorgente)
        return;
    const int idLista = ricorrenti ? kIdListaRicorrenti : int(RigaList::IdListaBase);
    // Nothing to append makes no empty list in the target.
    if (tabSorgente->GetNumeroRighe(idLista) == 0)
        return;
    const RigaList &sorgenti = tabSorgente->GetRigaList(idLista);
    RigaList righe = ConvertiRighe(sorgenti, tabSorgente, tabella, true);
    const DatiBaseConta &dati = m_destinazione->GetDatiBaseConta();
    const bool doppia = m_destinazione->IsContDoppia();
    const bool multiDivisa = doppia && dati.conMultiDivisa;
    const QChar separatore = dati.usaSegnoMenoComeSeparatoreSegmenti ? QLatin1Char('-')
                                                                     : QLatin1Char(':');
    const bool converti = !corrispondenze.isEmpty();
    ContDoppia *contDoppia = m_destinazione->GetContDoppia();
    struct Moltiplicatore
    {
        QString divisa;
        bool trovato;
        QString moltiplicatore;
    };
    std::vector<Moltiplicatore> moltiplicatori;
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        // Pairs rows by index, which relies on ConvertiRighe keeping the source's order. For
        // recurring rows this multiplier is final; for the others it stands only when the target
        // has no rate for the currency.
        if (multiDivisa && i < sorgenti.Count())
            riga.CampoDatiSetString(MD::ExchangeMultiplier,
                                    sorgenti.At(i).CampoDatiGetString(MD::ExchangeMultiplier));
        // The rows arrive unprotected and without the source's lock chain.
        riga.protezione = 0;
        for (int ncd : kCampiBlocco)
            riga.CampoDatiRemove(ncd);
        if (converti) {
            // The two account fields are debit and credit in double entry, account and category in
            // a cash book.
            const int conti[2] = {doppia ? MD::AccountDebit : MC::Account,
                                  doppia ? MD::AccountCredit : MC::Category};
            for (int ncd : conti)
                if (riga.campiDati.HasValore(ncd))
                    riga.CampoDatiSetString(
                        ncd, ConvertiConto(riga.CampoDatiGetString(ncd), separatore, corrispondenze));
            if (riga.campiDati.HasValore(M::VatAccount))
                riga.CampoDatiSetString(M::VatAccount,
                                        ConvertiConto(riga.CampoDatiGetString(M::VatAccount),
                                                      separatore, corrispondenze));
            // Position by position these belong to the fields in M::Cc, so the order must not
            // change.
            const QChar prefissi[3] = {QLatin1Char('.'), QLatin1Char(','), QLatin1Char(';')};
            for (int c = 0; c < 3; ++c)
                if (riga.campiDati.HasValore(M::Cc[c]))
                    riga.CampoDatiSetString(
                        M::Cc[c], ConvertiCentro(riga.CampoDatiGetString(M::Cc[c]), prefissi[c],
                                                 corrispondenze));
        }
        if (!ricorrenti && multiDivisa && contDoppia) {
            const QString &divisa = riga.CampoDatiGetRef(MD::ExchangeCurrency);
            // Ends the work on this row, so a step that every row needs has to stand above this
            // block.
            if (divisa.isEmpty())
                continue;
            // The rate table stays as it is while the rows are converted: the
            // multiplier of each currency is looked up once.
            const auto noto =
                std::find_if(moltiplicatori.cbegin(), moltiplicatori.cend(),
                             [&divisa](const Moltiplicatore &m) { return m.divisa == divisa; });
            // A currency without a rate is remembered as well, with trovato false, so it is not
            // searched again for each row. When StradePrecedenti::attive is set, nothing is
            // remembered and each row does its own lookup.
            Moltiplicatore letto{divisa, false, QString()};
            if (noto == moltiplicatori.cend() || StradePrecedenti::attive) {
                std::optional<TipoRiga> appoggio;
                if (const TipoRiga *cambio = contDoppia->CambioStoricoRiga(divisa, QString(), appoggio)) {
                    letto.trovato = true;
                    letto.moltiplicatore = cambio->CampoDatiGetString(C::CD_CAMBI_MOLT);
                }
                if (!StradePrecedenti::attive)
                    moltiplicatori.push_back(letto);
            } else {
                letto = *noto;
            }
            if (letto.trovato)
                riga.CampoDatiSetString(MD::ExchangeMultiplier, letto.moltiplicatore);
        }
    }
    // Recurring rows are only stored: they are neither posted nor calculated, so the steps below
    // do not apply to them.
    if (ricorrenti) {
        tabella->GetRigaList(idLista).AppendRighe(righe, true);
        tabella->SetModificato(true);
        return;
    }
    // First index of the new rows: with 100 rows present and 20 appended, the loop below covers
    // 100 to 119 and leaves the older rows alone.
    const int prima = tabella->GetNumeroRighe();
    tabella->NotifyViewBeginResetTable();
    tabella->GetRigaList(RigaList::IdListaBase).AppendRighe(righe, true);
    tabella->NotifyViewEndResetTable();
    tabella->SetModificato(true);
    // Postings of a double-entry target touch only account totals, which the
    // full recalculation computes again.
    SommeRegistrazioni somme;
    // Postings are collected only when a full recalculation is certain to follow, and never over a
    // collector that someone else has already set.
    const bool somma = m_ricalcoloCompleto && doppia && !m_destinazione->registraPerCella
                       && !m_destinazione->sommeRegistrazioni;
    // The full recalculation visits the rows again in the same state, so a
    // pass of its own would only be done twice.
    if (somma && m_righeNelRicalcolo && passoRigheSaltabile)
        return;
    // The target now points to a local object, so the pointer has to be cleared before this method
    // returns.
    if (somma)
        m_destinazione->sommeRegistrazioni = &somme;
    for (int r = prima; r < tabella->GetNumeroRighe(); ++r)
        m_destinazione->RicalcolaRiga(
            PosizioneCella(idTabella, RigaList::IdListaBase, r, MD::Amount, 0));
    if (somma) {
        m_destinazione->sommeRegistrazioni = nullptr;
        somme.Scrivi();
    }
}

// Tells whether the replacements Unisci makes after appending leave unchanged what the rows are
// calculated from. When it is true, the final recalculation finds the same conditions as a pass
// made right after appending.
bool ContaImportaTuttoConverti::StatoRigheInvariato(ContBase *sorgente) const
{
    if (parametri.rimpiazzaImportiConti && parametri.rimpiazzaDatiBase) {
        const DatiBaseConta &dati = m_destinazione->GetDatiBaseConta();
        const DatiBaseConta &datiSorgente = sorgente->GetDatiBaseConta();
        if (dati.dataInizio != datiSorgente.dataInizio || dati.dataFine != datiSorgente.dataFine)
            return false;
    }
    if (!parametri.rimpiazzaImportiConti)
        return true;
    // The rates the rows are completed with.
    KDTabDati *cambi = m_destinazione->GetCartella()->GetDataUnit(ContBase::ID_TAB_CAMBI);
    KDTabDati *cambiSorgente = sorgente->GetCartella()->GetDataUnit(ContBase::ID_TAB_CAMBI);
    // With either table absent Unisci copies no rates, so nothing can change.
    if (!cambi || !cambiSorgente)
        return true;
    const RigaList &destinazione = cambi->GetRigaList(RigaList::IdListaBase);
    const RigaList &righe = cambiSorgente->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        int trovata = -1;
        if (!destinazione.TrovaRiga2(C::CD_CAMBI_ID_SIGLA_DIVISA,
                                     riga.CampoDatiGetString(C::CD_CAMBI_ID_SIGLA_DIVISA),
                                     C::CD_CAMBI_DIVISARIF,
                                     riga.CampoDatiGetString(C::CD_CAMBI_DIVISARIF), trovata))
            continue;
        if (trovata < 0)
            return false;
        const TipoRiga &attuale = destinazione.At(trovata);
        // The texts are compared, not the numbers: 1.1 against 1.10 counts as a difference, which
        // costs one extra pass over the rows but no wrong result.
        for (int ncd : {kRateOpening, int(C::CD_CAMBI_CAMBIO)})
            if (riga.CampoDatiGetRef(ncd) != attuale.CampoDatiGetRef(ncd))
                return false;
    }
    return true;
}

// The one list of columns that are cleared, tested and written, so the three steps cannot drift
// apart. The target alone decides whether the opening amount is the one in account currency.
std::array<int, 4> ContaImportaTuttoConverti::ColonneImporti() const
{
    const bool multiDivisa = m_destinazione->GetDatiBaseConta().conMultiDivisa;
    return {multiDivisa ? kOpeningCurrency : kOpening, kBudget, kPrior, kBudgetPrior};
}

// Returns the target row, -1 when there is nothing to take over, or -2 when there are amounts but
// no account to receive them. Amounts are tested before the lookup, so a missing account without
// amounts is not a problem.
int ContaImportaTuttoConverti::RigaImporti(const TipoRiga &riga,
                                           KDTabDati *tabella,
                                           const std::array<int, 4> &colonne) const
{
    const QString conto = riga.CampoDatiGetString(kAccount);
    if (conto.isEmpty())
        return -1;
    bool importi = false;
    for (int ncd : colonne)
        importi |= riga.campiDati.HasValore(ncd);
    if (!importi)
        return -1;
    int trovata = -1;
    // An account without an entry stands for itself: with 1000 mapped to 2000, 1000 is searched as
    // 2000 and 1100 as 1100.
    if (!tabella->TrovaRiga(kAccount, corrispondenze.value(conto, conto), trovata) || trovata < 0)
        return -2;
    return trovata;
}

// Runs in two modes. With scrivi false it is a trial that changes nothing, reports nothing and
// stops at the first problem; with scrivi true it goes through all rows and returns false if any
// had one. Both must judge a row alike, because Unisci relies on the trial to decide how the
// appended rows are calculated.
bool ContaImportaTuttoConverti::SostituisciImporti(ContBase *sorgente, int idTabella, bool scrivi)
{
    KDTabDati *tabella = m_destinazione->GetTabellaConti(idTabella);
    KDTabDati *tabSorgente = sorgente->GetTabellaConti(idTabella);
    if (!tabella || !tabSorgente)
        return true;
    const bool multiDivisa = m_destinazione->GetDatiBaseConta().conMultiDivisa;
    const std::array<int, 4> colonne = ColonneImporti();
    RigaList &destinazione = tabella->GetRigaList(RigaList::IdListaBase);
    const CArrotonda arrotonda = m_destinazione->GetCartella()->GetParametri().arrotonda;
    MsgMgr *msgMgr = scrivi ? ToolMgr::GetMsgMgr() : nullptr;
    bool ok = true;
    QVector<std::pair<QString, int>> diverse; // id text, target row
    if (scrivi) {
        // Cleared in all rows first, so that accounts the source does not supply end up empty
        // instead of keeping their old amounts.
        destinazione.RimuoviCampi(colonne.data(), int(colonne.size()));
        tabella->NotifyViewBeginResetTable();
    }
    const RigaList &righe = tabSorgente->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        const int trovata = RigaImporti(riga, tabella, colonne);
        if (trovata == -1)
            continue;
        if (!scrivi && trovata == -2)
            return false;
        const QString conto = riga.CampoDatiGetString(kAccount);
        if (trovata == -2) {
            if (msgMgr)
                msgMgr->AggiungiMsgTestoId(
                    Testo("No destination account found for account in source file"), conto,
                    m_destinazione->GetCartella());
            ok = false;
            continue;
        }
        // Currencies matter only in a multi-currency target. On a difference the amounts are still
        // written, but the result turns false and Unisci leaves the recalculation to the user.
        const bool diversa = multiDivisa
                             && riga.CampoDatiGetString(kCurrency)
                                    != destinazione.At(trovata).CampoDatiGetString(kCurrency);
        if (!scrivi) {
            if (diversa)
                return false;
            continue;
        }
        // Several source accounts can lead to this one row, as when 1010 and 1020 are both mapped
        // to 1000.
        for (int ncd : colonne)
            if (riga.campiDati.HasValore(ncd))
                tabella->CampoDatiOperazione(trovata, ncd, CDecimal(riga.CampoDatiGetString(ncd)),
                                             arrotonda, 1);
        if (diversa) {
            diverse.append({conto + QStringLiteral("->") + corrispondenze.value(conto, conto), trovata});
            ok = false;
        }
    }
    // The trial leaves before the end of the view reset, which it never began. The returns inside
    // the loop belong to the trial too, so a writing run always reaches NotifyViewEndResetTable.
    if (!scrivi)
        return true;
    // Reported after every amount is written: the row hooks of a write
    // replace the messages of its row.
    if (msgMgr)
        for (const auto &[testo, r] : qAsConst(diverse))
            msgMgr->AggiungiMsgTestoRiga(
                Testo("Currency of destination account is not the same as the source account"),
                testo, tabella, r);
    tabella->NotifyViewEndResetTable();
    tabella->SetModificato(true);
    return ok;
}

// Compares the target's differences with those of the source rather than with zero: 25.00 on both
// sides is silent, while 25.00 against 0.00 gives a message showing 25.00. Only totals touched by
// the chosen options are compared.
void ContaImportaTuttoConverti::ControllaDifferenze(ContBase *sorgente)
{
    MsgMgr *msgMgr = ToolMgr::GetMsgMgr();
    if (!msgMgr)
        return;
    KorCartella *cartella = m_destinazione->GetCartella();
    const DatiBaseConta &dati = m_destinazione->GetDatiBaseConta();
    const DatiBaseConta &datiSorgente = sorgente->GetDatiBaseConta();
    auto controlla = [&](const CDecimal &valore, const CDecimal &atteso, const TextDef &testo,
                         int idTabella) {
        if (valore != atteso)
            msgMgr->AggiungiMsgRiga(testo, valore.GetAsQString(true), cartella->GetDataUnit(idTabella),
                                    -1);
    };
    if (parametri.importaMovimenti) {
        if (m_destinazione->IsContDoppia())
            controlla(dati.differenzaDareAvere, datiSorgente.differenzaDareAvere,
                      DoppiaMsg(DoppiaMsg::DIFFDAREAVERE), ContBase::ID_TAB_MOVIMENTI);
        else
            controlla(dati.differenzaDareAvere, datiSorgente.differenzaDareAvere,
                      CassaMsg(CassaMsg::DIFFREGISTRSUCONTO), ContBase::ID_TAB_MOVIMENTI);
    }
    if (parametri.importaBudget && cartella->GetDataUnit(ContBase::ID_TAB_BUDGET))
        controlla(dati.budgetDifferenzaDareAvere, datiSorgente.budgetDifferenzaDareAvere,
                  DoppiaMsg(DoppiaMsg::DIFFDAREAVERE), ContBase::ID_TAB_BUDGET);
    // Opening balances can differ through this merge only when the amounts were replaced.
    if (parametri.rimpiazzaImportiConti)
        controlla(dati.differenzaSaldiIniziali, datiSorgente.differenzaSaldiIniziali,
                  ContaMsg(ContaMsg::TOT_TEID11DES), ContBase::ID_TAB_CONTI);
}
