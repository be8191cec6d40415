/*
 * Fills the list of suggestions for the cell being edited. AggiornaRigaModificata looks at the
 * table and column of the request and hands over to the first branch that fits: a search through
 * table rows with SmartFillBase, a fixed list of codes, or a specialised method for accounts,
 * dates, documents or invoices. Descriptions and column values can also draw on the previous
 * year's transactions, which are loaded on first need and kept in righeAnnoPrecedente. The model
 * belongs to the caller, is reused between requests, and also carries a key-only flag that some
 * methods switch on.
 */
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/table/korpairmodel.h"
#include "base/model/smartlistmodel.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/formatotesto.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/rigalist.h"
#include "base/model/smartfillbase.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/codiceconto.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "system/cdate.h"

#include <QCoreApplication>

namespace {

constexpr int kGruppo = 1010;
constexpr int kDescrizione = 1012;
constexpr int kGr = 1014;
constexpr int kDisabilita = 1021;
constexpr int kCodiceIvaConti = 1042;

// Transaction-like columns.
constexpr int kMovDocTipo = 1030;
constexpr int kMovRipeti = 1061;
constexpr int kMovNuovoAnno = 1062;

const char *const kContesto = "ContBase";

QString Tr(const char *testo)
{
    return QCoreApplication::translate(kContesto, testo);
}

// Takes off one leading minus and reports it, so that the caller can search for the bare code and
// put the sign back in front of the results.
bool TogliMeno(QString &testo)
{
    if (!testo.startsWith(QLatin1Char('-')))
        return false;
    testo.remove(0, 1);
    return true;
}

// The empty key stands for the normal state, so choosing it leaves the cell blank; only the
// wording differs between VAT codes and the other tables.
void ListaDisabilita(bool codiciIva, KorPairModel *modello)
{
    modello->korClear();
    if (codiciIva) {
        modello->korAddPair(QString(), Tr("Normal VAT Code"));
        modello->korAddPair(QStringLiteral("1"), Tr("Don't show VAT Code in autocomplete list"));
        modello->korAddPair(QStringLiteral("2"), Tr("VAT Code cannot be used"));
    } else {
        modello->korAddPair(QString(), Tr("Normal account"));
        modello->korAddPair(QStringLiteral("1"), Tr("Don't show Account in autocomplete list"));
        modello->korAddPair(QStringLiteral("2"), Tr("Account cannot be used"));
    }
}

} // namespace

// The order of the branches matters, because each one returns and narrower cases stand before the
// general transaction block. A branch whose optional table is null does not match, and the request
// falls through to later ones.
void ContBase::AggiornaRigaModificata(const FormatoTesto &richiesta,
                                      const QString &testo,
                                      int posizioneCursore,
                                      int modo,
                                      SmartListModel *modello)
{
    if (modello == nullptr || GetCartella() == nullptr)
        return;
    KDTabDati *tabella = GetCartella()->GetDataUnit(richiesta.idTabella);
    if (tabella == nullptr)
        return;
    // An earlier request may have left the key-only flag on, as dates and descriptions do, so it
    // is reset before any branch runs.
    modello->korSetKeyOnly(false);
    const QString maiuscolo = testo.toUpper();
    // With modo 0 the typed text is left out of filtro, and branches using it search with an empty
    // text. Branches that take maiuscolo filter on the typed text whatever the mode.
    const QString filtro = modo != 0 ? maiuscolo : QString();
    const int id = richiesta.idTabella;
    const int campo = richiesta.campo;
    const PosizioneCella posizione = richiesta.Posizione();
    const auto cerca = [modello](KDTabDati *origine,
                                 const QString &f,
                                 int chiave,
                                 int des,
                                 const QString &esclusi,
                                 int disabilita) {
        // Clearing comes before the null check, so a missing table gives an empty list and not the
        // suggestions of the previous cell.
        modello->korClear();
        if (origine == nullptr)
            return;
        SmartFillBase fill(&origine->GetRighe(), f, chiave, des);
        fill.csCaratteriEsclusi = esclusi;
        fill.nrColonnaDisabilita = disabilita;
        fill.TrovaRighe(modello);
    };

    if ((id == ID_TAB_CONTI || id == ID_TAB_CATEGORIE) && campo == kGr) {
        cerca(tabella, filtro, kGruppo, kDescrizione, QStringLiteral("#"), kDisabilita);
        return;
    }
    // The table check is part of the condition: without VAT codes the request goes on to the final
    // clear.
    if ((((id == ID_TAB_CONTI || id == ID_TAB_CATEGORIE) && campo == kCodiceIvaConti)
         || (id == ID_TAB_ITEMS && campo == 1016))
        && tabCodiciIva != nullptr) {
        cerca(tabCodiciIva, filtro, CampiConti::Account, kDescrizione, QString(), CampiCodIva::Disable);
        return;
    }
    if (((id == ID_TAB_CONTI || id == ID_TAB_CATEGORIE) && campo == kDisabilita)
        || (id == ID_TAB_CODICIIVA && campo == CampiCodIva::Disable)
        || (id == ID_TAB_ITEMS && campo == 1014)) {
        ListaDisabilita(id == ID_TAB_CODICIIVA, modello);
        return;
    }
    if (id == ID_TAB_CONTI
        && (campo == 1040 || campo == 1041 || (campo >= 1100 && campo <= 1110) || campo == 1116
            || campo == 1130)) {
        SuggerisciValoriColonna(tabella->GetRighe(), posizione, maiuscolo, modello, true);
        return;
    }
    // Has to come before the general block, whose own Doc branch would offer progressive numbers.
    // Here the document codes are taken from the template rows held by tabMovimenti.
    if (IsTabellaMovimentiMemorizzati(id) && campo == CampiMov::Doc && tabMovimenti != nullptr) {
        SuggerisciValoriColonna(tabMovimenti->GetRigaList(RigaList::IdListaTemplates),
                                posizione,
                                filtro,
                                modello,
                                true);
        modello->korSetKeyOnly(true);
        return;
    }
    if (id == ID_TAB_MOVIMENTI || id == ID_TAB_BUDGET || IsTabellaMovimentiMemorizzati(id)) {
        if (campo == CampiMov::VatCode && tabCodiciIva != nullptr) {
            // The sign is set aside for the search: with modo on, "-V10" looks for "V10" and asks
            // for results that begin with "-".
            QString parte = filtro;
            const bool meno = TogliMeno(parte);
            modello->korClear();
            SmartFillBase fill(&tabCodiciIva->GetRighe(), parte, CampiConti::Account, kDescrizione);
            fill.csCaratteriEsclusi = QStringLiteral(":");
            fill.nrColonnaDisabilita = CampiCodIva::Disable;
            if (meno)
                fill.csPrefissoRisultato = QStringLiteral("-");
            fill.TrovaRighe(modello);
            return;
        }
        if (campo == CampiMov::VatExtraInfo && tabCodiciIva != nullptr) {
            QString parte = filtro;
            QString prefisso;
            // A trailing space means that a further code follows. All the text so far becomes the
            // prefix of each result and the search restarts with an empty part: "AB " gives prefix
            // "AB " and no filter.
            if (maiuscolo.endsWith(QLatin1Char(' '))) {
                prefisso = maiuscolo;
                parte.clear();
            }
            modello->korClear();
            SmartFillBase fill(&tabCodiciIva->GetRighe(), parte, CampiConti::Account, QList<int>{kDescrizione});
            fill.colonneCerca.clear();
            fill.csPrefisso = QStringLiteral(":");
            fill.nrLivelloPrefisso = 1;
            fill.csPrefissoRisultato = prefisso;
            fill.TrovaRighe(modello);
            return;
        }
        if (campo == CampiMov::VatAmountType) {
            SuggerisciTipoImporto(modello);
            return;
        }
        if (campo == 1020 || campo == 1021 || campo == 1022) {
            // The position in the array must follow the field numbers, since campo - 1020 is the
            // index: 1020 takes ".", 1021 takes "," and 1022 takes ";".
            const QChar livelli[] = {QLatin1Char('.'), QLatin1Char(','), QLatin1Char(';')};
            SuggerisciCentriCosto(maiuscolo, livelli[campo - 1020], modello);
            return;
        }
        if (campo == CampiMov::Doc) {
            if (id == ID_TAB_MOVIMENTI)
                SuggerisciNumeroDocumento(maiuscolo, true, modello);
            else {
                // Reached for the budget table, and for memorized transactions only when
                // tabMovimenti is null, as the earlier branch handles them otherwise.
                modello->korClear();
                SmartFillBase::SuggerisciNumeriProgressivi(
                    GetCartella(), posizione, true, maiuscolo, modello);
            }
            return;
        }
        if (campo == 1019) {
            SuggerisciNumeroProgressivo(maiuscolo, 1019, modello);
            return;
        }
        if (campo == 1031) {
            SuggerisciFattura(maiuscolo, modello, richiesta.riga);
            return;
        }
        if (campo == kDescrizione) {
            SuggerisciDescrizione(maiuscolo, modello, richiesta.riga);
            return;
        }
        if (campo == CampiMov::Date || campo == 1015 || campo == 1016 || campo == 1017 || campo == 1018
            || campo == 1060) {
            SuggerisciData(posizione, datiBaseConta, maiuscolo, modello);
            return;
        }
        if (campo == kMovDocTipo) {
            // The text is passed as typed, not in capitals, together with the cursor position that
            // refers to it; the method ignores case in its own comparisons.
            SuggerisciTipoDocumento(posizione, testo, posizioneCursore, modo != 0, modello);
            return;
        }
        if (campo == kMovRipeti) {
            SuggerisciRipetizione(modello);
            return;
        }
        if (campo == kMovNuovoAnno) {
            SuggerisciNuovoAnno(modello);
            return;
        }
        if (campo == CampiMov::ItemsId && tabItems != nullptr) {
            QString parte = maiuscolo;
            const bool meno = TogliMeno(parte);
            modello->korClear();
            SmartFillBase fill(&tabItems->GetRighe(), parte, CampiConti::Account, kDescrizione);
            if (meno)
                fill.csPrefissoRisultato = QStringLiteral("-");
            fill.TrovaRighe(modello);
            return;
        }
        // Other columns: earlier values, for the Text columns of the transactions.
        if (tabMovimenti != nullptr && tabMovimenti->NcdExist(campo)
            && tabMovimenti->GetColonnaByNcd(campo).GetTipoCampo() == TipoDefCampo::TESTO) {
            SuggerisciValoriColonna(tabMovimenti->GetRighe(), posizione, maiuscolo, modello, true);
            return;
        }
    }
    if ((id == ID_TAB_CODICIIVA && campo == 1017) || (id == ID_TAB_ITEMS && campo == 1015)) {
        SuggerisciConti(maiuscolo, posizioneCursore, true, true, modello);
        return;
    }
    if (id == ID_TAB_CODICIIVA && campo == 1013) {
        cerca(tabella, maiuscolo, kGruppo, kDescrizione, QString(), 0);
        return;
    }
    if (id == ID_TAB_CODICIIVA && campo == 1018) {
        SuggerisciTipoImporto(modello);
        return;
    }
    if (id == ID_TAB_ITEMS && campo == 1013) {
        cerca(tabella, maiuscolo, kGruppo, kDescrizione, QString(), 0);
        return;
    }
    if (id == ID_TAB_CAMBI && campo == 1019) {
        SuggerisciData(posizione, datiBaseConta, maiuscolo, modello);
        return;
    }
    // No branch matched, so the list is emptied; otherwise the previous cell's suggestions would
    // stay on show.
    modello->korClear();
}

// Chooses the columns searched besides the key. It reads nrLimite, so callers must set the limit
// before calling: the account column is added only when the limit is above zero. VAT columns
// depend on conIva, and address columns are added only for tabConti when addresses are kept there.
void ContBase::ImpostaColonneRicercaConti(const KDTabDati *tabella, SmartFillBase &ricerca) const
{
    ricerca.colonneCerca = {kDescrizione};
    if (ricerca.nrLimite > 0)
        ricerca.colonneCerca.append(CampiConti::Account);
    if (datiBaseConta.conIva)
        ricerca.colonneCerca << 1040 << 1041 << kCodiceIvaConti;
    if (tabella != nullptr && tabella == tabConti && datiBaseConta.conIndirizziInTabConti) {
        for (int ncd : {1101, 1102, 1104, 1105, 1106, 1107, 1108, 1110, 1115, 1114, 1122})
            ricerca.colonneCerca.append(ncd);
    }
}

// Suggests accounts, categories or both for a cell that can hold several parts. Only the part
// under the cursor is searched, and its index decides whether plain accounts or prefixed codes are
// wanted.
void ContBase::SuggerisciConti(
    const QString &testo, int posizioneCursore, bool conti, bool categorie, KorPairModel *modello)
{
    if (modello == nullptr)
        return;
    modello->korClear();
    const TipoCampoConParti parti = GetTipoCampoConParti();
    // A negative index is raised to 0, so the text is then treated as the first part.
    const int indiceParte = std::max(0, parti.GetPartIndexAtPos(testo, posizioneCursore));
    QString parte = parti.GetPartAtPos(testo, posizioneCursore);
    // Leading signs and brackets are not part of the code. The loop removes them in whatever order
    // they come: "-[1000" is searched as "1000".
    while (!parte.isEmpty() && (parte.at(0) == QLatin1Char('-') || parte.at(0) == QLatin1Char('[')))
        parte.remove(0, 1);
    const auto aggiungi = [&](KDTabDati *tabella) {
        SmartFillBase fill(&tabella->GetRighe(), parte, CampiConti::Account, kDescrizione);
        fill.nrColonnaDisabilita = kDisabilita;
        fill.nrLimite = GetLimiteSuggerimenti();
        // In the first part, codes with segment or cost centre characters are kept out. In later
        // parts the prefix has as many colons as the index, so index 2 looks for "::" codes, and
        // the separator is put before each result.
        if (indiceParte == 0) {
            fill.csCaratteriEsclusi = QStringLiteral(".,;:");
        } else {
            fill.csPrefisso = QString(indiceParte, QLatin1Char(':'));
            fill.nrLivelloPrefisso = indiceParte;
            fill.csPrefissoRisultato = QString(parti.Separator());
        }
        ImpostaColonneRicercaConti(tabella, fill);
        // Each table fills its own temporary model, whose pairs are then appended, so categories
        // follow accounts in one list and neither search disturbs the other's results.
        KorPairModel trovati;
        fill.TrovaRighe(&trovati);
        for (int i = 0; i < trovati.rowCount(); ++i)
            modello->korAddPair(trovati.korGetKey(i), trovati.korGetValue(i));
    };
    // A cash book takes its suggestions from the categories alone, even if an accounts table
    // exists.
    if (conti && tabConti != nullptr && !IsLibroCassa())
        aggiungi(tabConti);
    if (categorie && tabCategorie != nullptr)
        aggiungi(tabCategorie);
    if (indiceParte >= 1) {
        const QString vuoto = TipoCampoConParti::ConstructIdEmpty(1);
        // Drops the keys that hold no real code, comparing them with and without their first
        // character because of the separator added above. The loop runs backwards so that removing
        // a row does not shift those still to be checked.
        for (int i = modello->rowCount() - 1; i >= 0; --i) {
            QString chiave = modello->korGetKey(i);
            if (chiave == vuoto || chiave.mid(1) == vuoto
                || chiave.mid(1) == TipoCampoConParti::EmptyAccountSymbol)
                modello->korRemoveRow(i);
        }
    }
}

// Works like SuggerisciConti for one kind of cost centre: livello is the character that marks the
// code in the tables. A typed minus is left out of the search and given back as the prefix of the
// results.
void ContBase::SuggerisciCentriCosto(const QString &testo, QChar livello, KorPairModel *modello)
{
    if (modello == nullptr)
        return;
    modello->korClear();
    QString parte = testo;
    const bool meno = TogliMeno(parte);
    const auto aggiungi = [&](KDTabDati *tabella) {
        SmartFillBase fill(&tabella->GetRighe(), parte, CampiConti::Account, kDescrizione);
        fill.nrColonnaDisabilita = kDisabilita;
        fill.csPrefisso = QString(livello);
        fill.nrLivelloPrefisso = 1;
        fill.nrLimite = GetLimiteSuggerimenti();
        if (meno)
            fill.csPrefissoRisultato = QStringLiteral("-");
        ImpostaColonneRicercaConti(tabella, fill);
        KorPairModel trovati;
        fill.TrovaRighe(&trovati);
        for (int i = 0; i < trovati.rowCount(); ++i)
            modello->korAddPair(trovati.korGetKey(i), trovati.korGetValue(i));
    };
    if (tabConti != nullptr && !IsLibroCassa())
        aggiungi(tabConti);
    if (tabCategorie != nullptr)
        aggiungi(tabCategorie);
}

// Completes a partly typed date from a reference date. The reference is the nearest filled cell
// above in the same column, then the accounting start date, then today, so CompletaData receives
// one even in an empty table.
void ContBase::SuggerisciData(const PosizioneCella &posizione,
                              const DatiBaseConta &dati,
                              const QString &testo,
                              KorPairModel *modello)
{
    if (modello == nullptr)
        return;
    modello->korClear();
    modello->korSetKeyOnly(true);
    QString riferimento;
    if (KDTabDati *tabella =
            GetCartella() ? GetCartella()->GetDataUnit(posizione.idTabella) : nullptr) {
        const RigaList &righe = tabella->GetRighe();
        // Starts on the row above the edited one, or on the last row if the position lies past the
        // end. For row 10 of a long table that is row 9; for row 0 it is -1 and the loop does not
        // run.
        const int ultima = std::min(posizione.riga, righe.Count()) - 1;
        // Looks at no more than RigheDataRiferimento rows, which keeps the cost fixed when a long
        // table has an empty date column.
        for (int r = ultima; r >= 0 && r > ultima - SmartFillBase::RigheDataRiferimento; --r) {
            const QString &valore = righe.At(r).CampoDatiGetRef(posizione.campo);
            if (!valore.isEmpty()) {
                riferimento = valore;
                break;
            }
        }
    }
    if (riferimento.isEmpty())
        riferimento = dati.dataInizio;
    if (riferimento.isEmpty())
        riferimento = CDate::Oggi();
    SmartFillBase::CompletaData(riferimento, testo, modello);
}

// Current transactions come first and the edited row is excluded, so a description does not
// suggest itself. The previous year adds only texts that are not in the list yet. The limit
// applies to each of the two searches separately.
void ContBase::SuggerisciDescrizione(const QString &testo, KorPairModel *modello, int riga)
{
    if (modello == nullptr)
        return;
    modello->korClear();
    if (tabMovimenti != nullptr) {
        SmartFillBase fill(&tabMovimenti->GetRighe(), testo, kDescrizione, kDescrizione);
        fill.bIndietro = true;
        fill.bOrdina = false;
        fill.nrRigaEsclusa = riga;
        fill.nrLimite = GetLimiteSuggerimenti();
        fill.TrovaRighe(modello);
    }
    if (datiBaseConta.riprendiDesMovAnnoPrec && !datiBaseConta.nomeFileAnnoPrecedente.isEmpty()) {
        // Must run before the search, since it fills righeAnnoPrecedente. If the file cannot be
        // opened the rows stay empty and the search simply has nothing to go through.
        CaricaMovimentiAnnoPrecedente();
        KorPairModel trovati;
        SmartFillBase fill(&righeAnnoPrecedente, testo, kDescrizione, kDescrizione);
        fill.bIndietro = true;
        fill.bOrdina = false;
        fill.nrLimite = GetLimiteSuggerimenti();
        fill.TrovaRighe(&trovati);
        for (int i = 0; i < trovati.rowCount(); ++i)
            if (modello->korFindRowFromKey(trovati.korGetKey(i)) < 0)
                modello->korAddPair(trovati.korGetKey(i), trovati.korGetValue(i));
    }
    // Offers the command while it is being typed, as with "#CH", and also when more text follows
    // the full word. It goes to the top of the list, and an empty cell does not show it.
    const QString controllo = QStringLiteral("#checkbalance");
    if (!testo.isEmpty()
        && (controllo.startsWith(testo, Qt::CaseInsensitive)
            || testo.startsWith(controllo, Qt::CaseInsensitive)))
        modello->korInsertPair(0, controllo, QString());
    modello->korSetKeyOnly(true);
}

void ContBase::SuggerisciValoriColonna(const RigaList &righe,
                                       const PosizioneCella &posizione,
                                       const QString &testo,
                                       KorPairModel *modello,
                                       bool annoPrecedente)
{
    if (modello == nullptr)
        return;
    modello->korClear();
    // The same column serves as key and as description, because a value is its own suggestion
    // here.
    SmartFillBase fill(&righe, testo, posizione.campo, posizione.campo);
    fill.nrRigaEsclusa = posizione.riga;
    fill.TrovaRighe(modello);
    if (annoPrecedente && datiBaseConta.riprendiDesMovAnnoPrec
        && !datiBaseConta.nomeFileAnnoPrecedente.isEmpty()) {
        CaricaMovimentiAnnoPrecedente();
        KorPairModel trovati;
        SmartFillBase precedente(&righeAnnoPrecedente, testo, posizione.campo, posizione.campo);
        precedente.bIndietro = true;
        precedente.bOrdina = false;
        precedente.TrovaRighe(&trovati);
        // Values already found in the current rows are skipped, so the same text does not appear
        // once per year.
        for (int i = 0; i < trovati.rowCount(); ++i)
            if (modello->korFindRowFromKey(trovati.korGetKey(i)) < 0)
                modello->korAddPair(trovati.korGetKey(i), trovati.korGetValue(i));
    }
    modello->korSetKeyOnly(true);
}

// Fills righeAnnoPrecedente once; any rows in it mean that the work is done and the file is not
// opened again. Callers can therefore call it on every request.
void ContBase::CaricaMovimentiAnnoPrecedente()
{
    if (!datiBaseConta.riprendiDesMovAnnoPrec || datiBaseConta.nomeFileAnnoPrecedente.isEmpty()
        || righeAnnoPrecedente.Count() > 0)
        return;
    KorCartella *precedente = GetCartellaAnnoPrecedente(false, false);
    if (precedente == nullptr) {
        if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
            messaggi->AggiungiMsgTestoExtra(ContaMsg(ContaMsg::SMARTFILL_FILEANNOPREC_NONTROV),
                                            datiBaseConta.nomeFileAnnoPrecedente,
                                            GetCartella());
        // Turning the option off stops later keystrokes from trying the file again and repeating
        // the message. It also makes the callers skip their previous year part.
        datiBaseConta.riprendiDesMovAnnoPrec = false;
        return;
    }
    // The rows are taken over before the document is released below, because they belong to it
    // until then.
    if (KDTabDati *movimenti = precedente->GetDataUnit(ID_TAB_MOVIMENTI))
        righeAnnoPrecedente.AppendRighe(movimenti->GetRighe(), false);
    if (KorCartMgr *mgr = ToolMgr::GetCartMgr())
        mgr->RilasciaCartella(precedente, false);
}

// Lists the next free document numbers first and then, if asked, the codes of the recurring
// transactions. Matching ignores case.
void ContBase::SuggerisciNumeroDocumento(const QString &testo,
                                         bool conRicorrenti,
                                         KorPairModel *modello)
{
    if (modello == nullptr)
        return;
    modello->korClear();
    if (tabMovimenti == nullptr)
        return;
    // Edits of the memorized rows' view reach the recurring list first.
    if (KorCartella *cartella = GetCartella())
        cartella->GetTabelleModificate();
    SuggerisciNumeroProgressivo(testo, CampiMov::Doc, modello);
    if (!conRicorrenti)
        return;
    const RigaList &ricorrenti = tabMovimenti->GetRigaList(RigaList::IdListaTemplates);
    QString precedente;
    bool soloPrima = false;
    for (int i = 0; i < ricorrenti.Count(); ++i) {
        const TipoRiga &riga = ricorrenti.At(i);
        QString chiave = riga.CampoDatiGetString(CampiMov::Doc).trimmed().toUpper();
        // The reserved word is handled as an empty code, so such rows are not offered and also end
        // the current group.
        if (chiave == QLatin1String("DOCNUM"))
            chiave.clear();
        const QString descrizione = riga.CampoDatiGetString(kDescrizione);
        // Adjacent rows with the same code form a group, and the first row's description decides
        // for all of them: if it starts with "*", only that row is listed. Rows A "*Rent", A
        // "Tax", B "Pay", B "Fee" give A once and B twice.
        const bool stessa = !chiave.isEmpty() && chiave == precedente;
        if (!stessa)
            soloPrima = descrizione.startsWith(QLatin1Char('*'));
        // Updated before the filters below, so that a row left out of the list still counts when
        // the next one is compared.
        precedente = chiave;
        if (chiave.isEmpty() || !chiave.startsWith(testo, Qt::CaseInsensitive))
            continue;
        if (stessa && soloPrima)
            continue;
        modello->korAddPair(chiave, descrizione, 1);
    }
}

// Takes the highest value found for each prefix in the column and proposes its successor.
// Successors that are empty or do not begin with the typed text are left out, so typing a prefix
// narrows the list to its own series.
void ContBase::SuggerisciNumeroProgressivo(const QString &testo, int ncd, KorPairModel *modello)
{
    if (modello == nullptr || tabMovimenti == nullptr)
        return;
    const QString didascalia = ContaText(ContaText::TXT_INS_NUMPROGRESSIVO).GetTextProgramma();
    for (const QString &massimo : SmartFillBase::GetValoriMassimiPerPrefisso(*tabMovimenti, ncd)) {
        const QString prossimo = SmartFillBase::GetNextValoreAlphaNum(massimo);
        if (!prossimo.isEmpty() && prossimo.startsWith(testo, Qt::CaseInsensitive))
            modello->korAddPair(prossimo, didascalia);
    }
}

// Suggests invoice numbers for one transaction row. If an account of that row is a customer or
// supplier, only the invoices of that account are listed; otherwise all of them are. An invalid
// row index gives an empty list.
void ContBase::SuggerisciFattura(const QString &testo, KorPairModel *modello, int riga)
{
    if (modello == nullptr)
        return;
    modello->korClear();
    if (tabMovimenti == nullptr || !tabMovimenti->GetRighe().IsIndiceValido(riga))
        return;
    const TipoRiga &dati = tabMovimenti->GetRighe().At(riga);
    QStringList candidati;
    if (IsContDoppia()) {
        // The order is the priority: the first candidate that is a customer or supplier wins. In
        // double entry the two account fields come before the cost centre, which is used only if
        // something remains once the parentheses are removed.
        candidati << dati.CampoDatiGetString(1350) << dati.CampoDatiGetString(1351);
        QString cc3 = dati.CampoDatiGetString(1022);
        cc3.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
        if (!cc3.isEmpty()) {
            NormalizzaSegnoCodice(cc3, QLatin1Char(';'));
            candidati << cc3;
        }
    } else {
        candidati << dati.CampoDatiGetString(1357) << dati.CampoDatiGetString(1350);
    }
    QString conto;
    for (const QString &candidato : qAsConst(candidati)) {
        if (!candidato.isEmpty() && (IsCliente(candidato) || IsFornitore(candidato))) {
            conto = candidato;
            break;
        }
    }
    const RigaList fatture = GetListaFatture();
    // The search receives the address of this local list, so the list has to stay alive until
    // TrovaRighe has finished.
    RigaList righe;
    for (int i = 0; i < fatture.Count(); ++i)
        if (conto.isEmpty() || fatture.At(i).CampoDatiGetString(2015) == conto)
            righe.AppendRiga(fatture.At(i), false);
    SmartFillBase fill(&righe, testo, 1031, QList<int>{2015, 2018, kDescrizione, 2017, 2035});
    fill.colonneCerca = {904};
    fill.nrFlag = 1;
    fill.TrovaRighe(modello);
}

// The cell holds parts divided by ":", and n is the part under the cursor. The first part gets the
// standard document types plus values already used in the table; later parts get only used values.
void ContBase::SuggerisciTipoDocumento(const PosizioneCella &posizione,
                                       const QString &testo,
                                       int posizioneCursore,
                                       bool,
                                       KorPairModel *modello)
{
    if (modello == nullptr)
        return;
    modello->korClear();
    const TipoCampoConParti parti(QLatin1Char(':'));
    const int n =
        testo.isEmpty() ? 0 : std::max(0, parti.GetPartIndexAtPos(testo, posizioneCursore));
    const LangModule *lingua = GetCartella() ? GetCartella()->GetLangModule() : nullptr;
    if (n == 0) {
        // Goes through 18 consecutive text ids, both ends included. Each text is split at its
        // first semicolon: "A;B;C" gives key "A" and description "B;C". The typed text does not
        // filter these entries.
        for (int id = ContaText::DOCTYPE_TXT_01; id <= ContaText::DOCTYPE_TXT_01 + 17; ++id) {
            const QString voce = ContaText(id).GetText(lingua);
            const QString chiave = voce.section(QLatin1Char(';'), 0, 0);
            if (!chiave.isEmpty())
                modello->korAddPair(chiave, voce.section(QLatin1Char(';'), 1));
        }
    }
    KDTabDati *tabella = GetCartella() ? GetCartella()->GetDataUnit(posizione.idTabella) : nullptr;
    if (tabella == nullptr)
        return;
    const QString primaDigitata = parti.GetPartByIndex(testo, 0);
    const QString digitata = parti.GetPartAtPos(testo, posizioneCursore);
    const RigaList &righe = tabella->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const QString valore = righe.At(i).CampoDatiGetString(kMovDocTipo);
        // For the second part only rows with the same first part count: with "10:a" typed, a row
        // "10:abc" is considered and "20:axe" is not.
        if (n == 1
            && parti.GetPartByIndex(valore, 0).compare(primaDigitata, Qt::CaseInsensitive) != 0)
            continue;
        const QString parte = parti.GetPartByIndex(valore, n);
        // An empty cell shows just the standard types, because no used value is added until
        // something has been typed.
        if (parte.isEmpty() || testo.isEmpty())
            continue;
        if (!digitata.isEmpty() && !parte.startsWith(digitata, Qt::CaseInsensitive))
            continue;
        // The second part is offered with its colon in front, and the duplicate check below uses
        // that same form of the key.
        const QString chiave = n == 1 ? QLatin1Char(':') + parte : parte;
        if (modello->korFindRowFromKey(chiave) < 0)
            modello->korAddPair(chiave, QString());
    }
}

// The keys are the codes to be stored in the cell and the values only explain them. The same list
// serves the transactions and the VAT codes table.
void ContBase::SuggerisciTipoImporto(KorPairModel *modello) const
{
    if (modello == nullptr)
        return;
    modello->korClear();
    modello->korAddPair(QStringLiteral("0"), Tr("Transaction amount includes VAT/Sales tax"));
    modello->korAddPair(QStringLiteral("1"), Tr("Transaction amount is net of VAT/Sales tax"));
    modello->korAddPair(QStringLiteral("2"),
                        Tr("Transaction amount is VAT/Sales tax amount (VAT 100%)"));
}

void ContBase::SuggerisciNuovoAnno(KorPairModel *modello) const
{
    if (modello == nullptr)
        return;
    modello->korClear();
    // The empty key is the default behaviour, so a transaction with a blank cell has its date
    // moved on by a year.
    modello->korAddPair(QString(),
                        Tr("Increment the date by a year when creating a new year file"));
    modello->korAddPair(QStringLiteral("1"), Tr("Don't change date"));
    modello->korAddPair(QStringLiteral("2"),
                        Tr("Do not carry this transaction in the new year file"));
}

void ContBase::SuggerisciRipetizione(KorPairModel *modello) const
{
    if (modello == nullptr)
        return;
    modello->korClear();
    // One translated pattern serves the three end of month entries: with "Month" it reads "Month -
    // End of month". Their keys are the plain period codes with an "E" added, as "3M" and "3ME".
    const QString fine = Tr("%1 - End of month");
    modello->korAddPair(QStringLiteral("M"), Tr("Month"));
    modello->korAddPair(QStringLiteral("3M"), Tr("Quarter"));
    modello->korAddPair(QStringLiteral("6M"), Tr("Semester"));
    modello->korAddPair(QStringLiteral("Y"), Tr("Year"));
    modello->korAddPair(QStringLiteral("D"), Tr("Day"));
    modello->korAddPair(QStringLiteral("W"), Tr("Week"));
    modello->korAddPair(QStringLiteral("ME"), fine.arg(Tr("Month")));
    modello->korAddPair(QStringLiteral("3ME"), fine.arg(Tr("Quarter")));
    modello->korAddPair(QStringLiteral("YE"), fine.arg(Tr("Year")));
    modello->korAddPair(QString(), Tr("Don't repeat"));
}
