/*
 * Carries the rename of one key through the rows that refer to it and gathers the changes into a
 * single undo step. The constructor reads the old text, SetNuovoValore sets the new one, and the
 * rename methods then replace the current match pair cell by cell through SostituisciValore. A
 * protected row sets conErrore and stops the work; ControllaErrore then rolls back what the step
 * holds. On destruction a step that is not empty moves to the undo history, so the object has to
 * live until the whole rename is finished.
 */
#include "korapp/contbase/datirinomina.h"

#include "base/services/idialoghi.h"
#include "base/document/korcartella.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/operazioneundo.h"
#include "base/document/storiaundo.h"
#include "base/services/koraction.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "system/appmsg.h"
#include "system/apptext.h"

#include <utility>

// The undo step is created at once, before any change, so each later method can add to it. Without
// a document or table the old value stays empty.
DatiRinomina::DatiRinomina(KorCartella *cartella_, int idTabella_, int riga_, int campo_)
    : cartella(cartella_)
    , idTabella(idTabella_)
    , riga(riga_)
    , campo(campo_)
    , passo(std::make_unique<ListaOperazioniUndo>(cartella_, AppText(AppText::UNDO_RINOMINA)))
{
    if (KDTabDati *tabella = cartella ? cartella->GetDataUnit(idTabella) : nullptr)
        tabella->CampoDatiGet(riga, campo, testoCella);
    vecchioValore = testoCella;
    vecchioCorrente = vecchioValore;
}

// The history takes over ownership of the step. One left empty, because nothing changed or because
// ControllaErrore cleared it, adds no entry.
DatiRinomina::~DatiRinomina()
{
    if (cartella && passo && !passo->IsVuota())
        cartella->GetStoriaUndo()->AggiungiPasso(std::move(passo));
}

// Resets the match pair from vecchioValore, so a pair set earlier with SetValoriCorrenti is lost.
void DatiRinomina::SetNuovoValore(const QString &valore)
{
    nuovoValore = valore;
    SetValoriCorrenti(vecchioValore, nuovoValore);
}

// Changes only what is searched for and put in. vecchioValore and nuovoValore keep the values of
// the renamed key itself.
void DatiRinomina::SetValoriCorrenti(const QString &vecchio, const QString &nuovo)
{
    vecchioCorrente = vecchio;
    nuovoCorrente = nuovo;
}

// Works on the text alone and leaves it untouched when the answer is false. With segno, part 0,
// old "1000" and new "2000", the single-part text "-1000" loses its sign, matches as "1000" and
// comes back as "-2000".
bool DatiRinomina::SostituisciValore(QString &testo, int parte, bool segno)
{
    if (testo.isEmpty())
        return false;
    // A whole-text match wins over the parts. When it fails, the comparison by part below still
    // runs.
    if (valoreIntero && testo == vecchioCorrente) {
        testo = nuovoCorrente;
        return true;
    }
    // A leading sign of the first part is the sign of the whole text: taken
    // off before the parts are read, so a '-' separator does not split it away.
    QString resto = testo;
    QString prefisso;
    if (segno && parte == 0 && resto.startsWith(QLatin1Char('-'))) {
        resto.remove(0, 1);
        prefisso = QStringLiteral("-");
    }
    QString pezzo = parti.GetPartByIndex(resto, parte);
    if (pezzo.isEmpty())
        return false;
    bool meno = false;
    // For a later part the sign belongs to that part, so it is put back in front of the new part
    // and not of the whole text. If a leading sign was already taken off, a second one is not.
    if (segno && prefisso.isEmpty() && pezzo.startsWith(QLatin1Char('-'))) {
        pezzo.remove(0, 1);
        meno = true;
    }
    if (pezzo == vecchioCorrente) {
        parti.SetPartByIndex(resto, parte, meno ? QLatin1Char('-') + nuovoCorrente : nuovoCorrente);
        testo = prefisso + resto;
        return true;
    }
    // No replacement, but it tells the caller that the new value was in use before the rename.
    if (pezzo == nuovoCorrente)
        nuovoTrovato = true;
    return false;
}

bool DatiRinomina::RinominaInRighe(RigaList &righe,
                                   const QList<int> &colonne,
                                   int parte,
                                   bool segno)
{
    return RinominaInRighe(righe, colonne, nullptr, parte, segno);
}

// With coppie, entry c is the match pair for column c, so both lists must have the same length and
// order. Without it the current pair serves all columns.
bool DatiRinomina::RinominaInRighe(RigaList &righe,
                                   const QList<int> &colonne,
                                   const QVector<Coppia> *coppie,
                                   int parte,
                                   bool segno)
{
    bool cambiato = false;
    // SostituisciValore reads the pair from the members, so the column pairs are placed there for
    // a while. Each way out restores these two.
    const QString vecchioBase = vecchioCorrente;
    const QString nuovoBase = nuovoCorrente;
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &r = righe.At(i);
        for (int c = 0; c < colonne.size(); ++c) {
            const int ncd = colonne.at(c);
            QString testo = r.CampoDatiGetString(ncd);
            if (testo.isEmpty())
                continue;
            if (coppie) {
                vecchioCorrente = coppie->at(c).vecchio;
                nuovoCorrente = coppie->at(c).nuovo;
            }
            if (!SostituisciValore(testo, parte, segno))
                continue;
            // Tested only after a match, so protected rows that do not hold the old value do not
            // stop the rename. Rows handled before this one keep their new texts in righe, which
            // is why RinominaInTabella passes a copy.
            if (r.protezione != 0) {
                errore = AppMsg(AppMsg::ERR_RIGHEPROT);
                conErrore = true;
                rigaErrore = i;
                vecchioCorrente = vecchioBase;
                nuovoCorrente = nuovoBase;
                return false;
            }
            // An empty result removes the field rather than storing an empty text.
            if (testo.isEmpty())
                r.CampoDatiRemove(ncd);
            else
                r.CampoDatiSetString(ncd, testo);
            cambiato = true;
        }
    }
    vecchioCorrente = vecchioBase;
    nuovoCorrente = nuovoBase;
    return cambiato;
}

bool DatiRinomina::RinominaInTabella(KDTabDati *tabella,
                                     const QList<int> &colonne,
                                     int parte,
                                     bool segno)
{
    if (tabella == nullptr || colonne.isEmpty())
        return false;
    // Built once per column before the rows are walked, so the application is asked per column and
    // not per cell. The row -1 in the position stands for no particular row.
    QVector<Coppia> coppie;
    coppie.reserve(colonne.size());
    KorAction *applicazione = cartella ? cartella->GetApplicazione() : nullptr;
    for (const int ncd : colonne) {
        Coppia coppia{vecchioCorrente, nuovoCorrente};
        if (applicazione) {
            const PosizioneCella posizione(tabella->GetId(),
                                           RigaList::IdListaBase,
                                           -1,
                                           ncd,
                                           PosizioneCella::OP_MODIFICA_CELLA);
            applicazione->CampoModificato(posizione, coppia.vecchio);
            applicazione->CampoModificato(posizione, coppia.nuovo);
        }
        coppie.append(coppia);
    }

    bool cambiato = false;
    for (const int idLista : tabella->GetListeIds()) {
        // All edits go to a copy, so a list in which an error turns up is dropped and the table
        // keeps its own. Lists replaced earlier in this loop are put back by ControllaErrore.
        RigaList copia = tabella->GetRigaList(idLista);
        const bool modificata = RinominaInRighe(copia, colonne, &coppie, parte, segno);
        if (conErrore) {
            tabellaErrore = tabella;
            break;
        }
        if (!modificata)
            continue;
        // Announced once, before the first list is replaced. The matching end call sits after the
        // loop, where a stop on an error also arrives.
        if (!cambiato)
            tabella->NotifyViewBeginResetTable();
        cambiato = true;
        if (idLista == RigaList::IdListaBase) {
            // The old list moves into the step: one copy of the rows in all.
            OperazioneUndo *operazione =
                passo->AggiungiOperazione(OperazioneUndo::LISTA_SOSTITUITA, tabella);
            operazione->righe =
                std::make_unique<RigaList>(std::move(tabella->GetRigaList(idLista)));
            tabella->GetRigaList(idLista) = std::move(copia);
        } else {
            // The step must take its copy before the list is replaced, or undo would restore the
            // new rows.
            passo->AggiungiCopiaLista(tabella, idLista);
            tabella->SetRigaList(copia);
        }
        tabella->SetModificato(true);
    }
    if (cambiato)
        tabella->NotifyViewEndResetTable(true);
    // False means either no match or an error; conErrore tells them apart.
    return cambiato && !conErrore;
}

// True also when there is nothing to ask: no table, an empty new value or no such key. Without a
// dialog service an existing value counts as declined.
bool DatiRinomina::ChiediSeEsiste(KDTabDati *tabella, int colonna)
{
    if (tabella == nullptr || nuovoValore.isEmpty())
        return true;
    int trovata = -1;
    if (!tabella->GetRighe().TrovaRiga(colonna, nuovoValore, trovata))
        return true;
    IDialoghi *dialoghi = ToolMgr::GetDialoghi();
    if (dialoghi == nullptr || !dialoghi->questionMsg(AppText(AppText::RINOMINA_VALOREESISTENTE)))
        return false;
    nuovoTrovato = true;
    return true;
}

// The question comes before any change, so declining leaves the table as it was. References are
// renamed first and the key cell last, and only if no reference row was protected.
bool DatiRinomina::RinominaChiaveTabella(KDTabDati *tabella, int colonnaRiferimento)
{
    if (tabella == nullptr)
        return false;
    if (!ChiediSeEsiste(tabella, campo))
        return false;
    // The result is not used, since a key without references is no failure; conErrore decides.
    RinominaInTabella(tabella, {colonnaRiferimento}, 0, false);
    if (!conErrore) {
        QString testo = testoCella;
        const QString vecchioBase = vecchioCorrente;
        const QString nuovoBase = nuovoCorrente;
        // The key cell is matched with the whole values, whatever pair the caller had set; that
        // pair is restored afterwards.
        SetValoriCorrenti(vecchioValore, nuovoValore);
        if (SostituisciValore(testo, 0, false)) {
            // Recorded after the references changed, so the saved row already has its new
            // reference. This fits an undo that runs newest first: this row goes back, then the
            // whole list.
            RegistraRiga(tabella, riga);
            RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
            if (righe.IsIndiceValido(riga)) {
                if (testo.isEmpty())
                    righe.At(riga).CampoDatiRemove(campo);
                else
                    righe.At(riga).CampoDatiSetString(campo, testo);
                tabella->SetModificatoCampo(campo);
            }
        }
        SetValoriCorrenti(vecchioBase, nuovoBase);
    }
    if (conErrore)
        return false;
    if (KorAction *applicazione = cartella->GetApplicazione())
        applicazione->AggiornaApplicazione(true);
    tabella->NotifyViewResetTable();
    return true;
}

bool DatiRinomina::ControllaErrore()
{
    if (!conErrore)
        return true;
    // What changed before the stop goes back, newest first, so the document
    // is as it was.
    for (int i = passo->GetNumeroOperazioni() - 1; i >= 0; --i)
        passo->GetOperazione(i)->Esegui();
    if (MsgMgr *msg = ToolMgr::GetMsgMgr())
        msg->AggiungiMsgTipo3(errore, tabellaErrore, rigaErrore);
    // These operations have already been undone. Left in the step, they would reach the history
    // when the object is destroyed.
    passo->EliminaOperazioni();
    return false;
}

// Call before the settings change, since the rows are saved as they stand. All subsections go into
// one operation, each under an empty key.
void DatiRinomina::RegistraImpostazioni(const QString &sezione, const QStringList &sottosezioni)
{
    KDTabDati *impostazioni = cartella ? cartella->TabellaImpostazioni() : nullptr;
    if (impostazioni == nullptr)
        return;
    RigaList salvate;
    salvate.idLista = impostazioni->GetRighe().idLista;
    for (const QString &sottosezione : sottosezioni)
        salvate.SetValoreChiavi(impostazioni->GetRighe(), sezione, sottosezione, QString());
    passo->AggiungiOperazioneDocumento(OperazioneUndo::DOCUMENTO, cartella)
        ->SetImpostazioniSalvate(salvate);
}

void DatiRinomina::RegistraImpostazione(const QString &sezione,
                                        const QString &sottosezione,
                                        const QString &chiave)
{
    KDTabDati *impostazioni = cartella ? cartella->TabellaImpostazioni() : nullptr;
    if (impostazioni == nullptr)
        return;
    RigaList salvate;
    salvate.idLista = impostazioni->GetRighe().idLista;
    salvate.SetValoreChiavi(impostazioni->GetRighe(), sezione, sottosezione, chiave);
    passo->AggiungiOperazioneDocumento(OperazioneUndo::DOCUMENTO, cartella)
        ->SetImpostazioniSalvate(salvate);
}

// An index without a row records nothing.
void DatiRinomina::RegistraRiga(KDTabDati *tabella, int indice)
{
    TipoRiga attuale;
    if (tabella == nullptr || !tabella->GetRiga(indice, attuale))
        return;
    passo->AggiungiOperazioneRiga(OperazioneUndo::RIGHE_MODIFICATE, tabella, indice, 1)
        ->AggiungiRiga(attuale, indice);
}
