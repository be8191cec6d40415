// Enhanced balance sheets of a double-entry document: their composition
// stores and the automatic sections of the chart of accounts.
#include "base/services/idialoghi.h"
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/operazioneundo.h"
#include "base/document/storiaundo.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/stileriga.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/strutturapianoconti.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/contbase/doppiamsg.h"
#include "korapp/contbase/doppiatext.h"

#include <QMessageBox>

#include <memory>

namespace {

constexpr int kSezione = 4;
constexpr int kGruppo = 1010;
constexpr int kDescrizione = 1012;
constexpr int kClasse = 1013;
constexpr int kGr = 1014;

// Section code of a heading, as opposed to codes such as "1" to "4" or "01", which come from the
// rows under a title.
const QString kTitolo = QStringLiteral("*");

// Without spaces and control characters 1 to 31.
QString DescrizionePulita(const QString &testo)
{
    QString pulita;
    pulita.reserve(testo.size());
    for (const QChar c : testo) {
        if (c != QLatin1Char(' ') && (c.unicode() < 1 || c.unicode() > 31))
            pulita.append(c);
    }
    return pulita;
}

bool IsClasse12(const QString &classe)
{
    return classe == QLatin1String("1") || classe == QLatin1String("2");
}

bool IsClasse34(const QString &classe)
{
    return classe == QLatin1String("3") || classe == QLatin1String("4");
}

// A title row: a description and no account, group, Gr or class. Sections
// go to title rows only: a chart without one gets none.
bool IsRigaTitolo(const TipoRiga &riga)
{
    // The description is tested in its cleaned form, so one made up of spaces does not turn a row
    // into a title.
    return !DescrizionePulita(riga.CampoDatiGetString(kDescrizione)).isEmpty()
           && riga.CampoDatiGetString(CampiConti::Account).isEmpty()
           && riga.CampoDatiGetString(kGruppo).isEmpty() && riga.CampoDatiGetString(kGr).isEmpty()
           && riga.CampoDatiGetString(kClasse).isEmpty();
}

bool HaRigheTitolo(const RigaList &righe)
{
    for (int i = 0; i < righe.Count(); ++i) {
        if (IsRigaTitolo(righe.At(i)))
            return true;
    }
    return false;
}

void ScriviSezione(RigaList &righe, int riga, const QString &sezione)
{
    righe.CampoDatiSet(riga, kSezione, sezione);
}

} // namespace

// Handles the two enhanced balance sheet commands; any other id goes to the base class. The two
// helpers replace the whole content of preferiti.
void ContDoppia::CreaPreferiti(IPreferiti &preferiti, const QString &idComando)
{
    if (idComando == QLatin1String("ReportEnhancedGruppiJC"))
        CreaPreferitiBilancioAvanzatoGruppi(preferiti);
    else if (idComando == QLatin1String("ReportEnhancedSemplice"))
        CreaPreferitiBilancioAvanzato(preferiti);
    else
        ContBase::CreaPreferiti(preferiti, idComando);
}

void ContDoppia::CreaPreferitiBilancioAvanzato(IPreferiti &preferiti)
{
    preferiti = IPreferiti(
        GetCartella(), QStringLiteral("ReportEnhancedSemplice"), tr("Enhanced balance sheet"));
}

void ContDoppia::CreaPreferitiBilancioAvanzatoGruppi(IPreferiti &preferiti)
{
    preferiti = IPreferiti(GetCartella(),
                           QStringLiteral("ReportEnhancedGruppiJC"),
                           tr("Enhanced balance sheet with groups"));
}

// Offers to add sections to a chart that has none, and returns true only if the chart was changed.
// The test for existing sections has to stay first, because AssegnaSezioni overwrites the section
// of title rows.
bool ContDoppia::AggiungiSezioni()
{
    KorCartella *cartella = GetCartella();
    if (!cartella || !tabConti || tabConti->GetRighe().EsisteRigaConCampi(kSezione, 0, 0))
        return false;
    // Nothing could be added: the question is not asked.
    if (!HaRigheTitolo(tabConti->GetRighe()))
        return false;
    IDialoghi *dialoghi = ToolMgr::GetDialoghi();
    // A cancelled or closed box leaves the chart alone, as No does.
    if (dialoghi->questionYesNoCancelMsg(DoppiaMsg(DoppiaMsg::MANCANO_SEZIONI_AGGIUNGI))
        != QMessageBox::Yes)
        return false;

    StoriaUndo *storia = cartella->GetStoriaUndo();
    // The undo step has to be stored before the chart changes. It holds the complete row list, as
    // AssegnaSezioni also inserts rows and restoring single cells would not take those out.
    if (storia->IsAbilitato()) {
        auto passo =
            std::make_unique<ListaOperazioniUndo>(ContaText(ContaText::UNDO_MODIFICASEZIONI));
        passo->AggiungiOperazioneCella(OperazioneUndo::LISTA_SOSTITUITA, tabConti, 0, 0, kSezione)
            ->SetRighe(tabConti->GetRighe());
        storia->AggiungiPasso(std::move(passo));
    }
    // The order matters: the first pass writes codes freely and may insert code rows without a
    // description, the second merges those rows and drops repeated codes.
    AssegnaSezioni();
    NormalizzaSezioni();
    tabConti->SetModificatoCampo(kSezione);
    cartella->SetModificata(true);
    return true;
}

// Walks the chart from the bottom up, because a title stands above its accounts and its code is
// known only once they have been read. pendente is the code waiting for a title, pendenteClasse
// tells whether it came from a class, classe is the class of the last coded title, and ultimo is
// the last code written. Insertions go below row i, so the rows still to be visited keep their
// index.
void ContDoppia::AssegnaSezioni()
{
    if (!tabConti)
        return;
    StrutturaPianoConti struttura(kGruppo, kGr, kClasse, CampiConti::Account);
    struttura.AnalizzaPianoConti(tabConti->GetRighe());
    const QList<int> comuni = struttura.GetRigheGruppoComune();
    // With no common group row this is -1, so no title passes the test on i below and all of them
    // become "*" headings.
    const int rigaComune = comuni.isEmpty() ? -1 : comuni.first();

    QString pendente;            // P
    bool pendenteClasse = false; // K
    QString classe;              // Q
    QString ultimo;              // D
    RigaList &righe = tabConti->GetRigaList(RigaList::IdListaBase);
    for (int i = righe.Count() - 1; i >= 0; --i) {
        const TipoRiga &riga = righe.At(i);
        // The fields are copied out because rows may be inserted further down, after which the
        // reference riga must not be relied on.
        const QString conto = riga.CampoDatiGetString(CampiConti::Account);
        const QString gruppo = riga.CampoDatiGetString(kGruppo);
        const QString gr = riga.CampoDatiGetString(kGr);
        const QString classeRiga = riga.CampoDatiGetString(kClasse);
        const bool titolo = IsRigaTitolo(riga);
        if (!titolo) {
            const bool haCampi =
                !conto.isEmpty() || !gruppo.isEmpty() || !gr.isEmpty() || !classeRiga.isEmpty();
            // First filled row above a title coded from a class: the place where a heading may be
            // needed. This row serves only for that check; its own class is not taken as pendente.
            if (pendente.isEmpty() && !classe.isEmpty() && haCampi) {
                InserisciTitoloSezione(classe, ultimo, i);
                classe.clear();
                pendente.clear();
            } else if (pendente.isEmpty()) {
                if (!classeRiga.isEmpty()) {
                    pendente = classeRiga;
                    pendenteClasse = true;
                } else if (!gr.isEmpty()) {
                    // A Gr without a class gives only a provisional "01", which a class found
                    // further up in the same block replaces. Once a class is pending it stays, so
                    // the lowest class in the block wins.
                    pendente = QStringLiteral("01");
                    pendenteClasse = false;
                }
            } else if (!pendenteClasse && !classeRiga.isEmpty()) {
                pendente = classeRiga;
                pendenteClasse = true;
            }
            continue;
        }
        if (!pendente.isEmpty() && i <= rigaComune) {
            ScriviSezione(righe, i, pendente);
            ultimo = pendente;
            // Only a code taken from a class can lead to a heading later; after "01" classe stays
            // empty.
            classe = pendenteClasse ? pendente : QString();
            pendente.clear();
            pendenteClasse = false;
            continue;
        }
        ScriviSezione(righe, i, kTitolo);
        // No code is in force below this heading, so a row carrying only a code is inserted under
        // it: a pending "3" becomes "03", "01" stays as it is, and nothing pending gives "01".
        // NormalizzaSezioni later moves the title's description onto that row.
        if (ultimo.isEmpty()) {
            QString codice = pendente;
            if (pendente.size() == 1)
                codice = QLatin1Char('0') + pendente;
            else if (pendente.isEmpty())
                codice = QStringLiteral("01");
            TipoRiga nuova;
            nuova.CampoDatiSetString(kSezione, codice);
            tabConti->RigaInserisci(i + 1, nuova, true);
        }
        ultimo.clear();
        classe.clear();
        pendente.clear();
    }
    // The heading of the topmost coded title goes above the first row, not
    // between that title and its accounts.
    InserisciTitoloSezione(classe, ultimo, -1);
    tabConti->NotifyViewColumnDataChanged(kSezione);
}

// Inserts a blank row and a bold "*" heading below riga, but only where the chart changes between
// classes 1 and 2 and classes 3 and 4. For class "3" with "1" as the nearest class above, the
// profit and loss heading is inserted; for "2" above "1" nothing happens. With riga -1 there is no
// class above, so any class from 1 to 4 gets its heading at the top.
void ContDoppia::InserisciTitoloSezione(const QString &classe, QString &ultimoCodice, int riga)
{
    if (!tabConti)
        return;
    const RigaList &righe = tabConti->GetRighe();
    QString vicina; // the class of the nearest row at or above riga that has one
    for (int i = qMin(riga, righe.Count() - 1); i >= 0 && vicina.isEmpty(); --i)
        vicina = righe.At(i).CampoDatiGetString(kClasse);

    int testo = -1;
    if (IsClasse34(classe) && !IsClasse34(vicina))
        testo = DoppiaText::TXT_CONTOECONOMICO;
    else if (IsClasse12(classe) && !IsClasse12(vicina))
        testo = DoppiaText::TXT_BILANCIO;
    if (testo < 0)
        return;
    KorCartella *cartella = GetCartella();
    TipoRiga titolo;
    titolo.CampoDatiSetString(kSezione, kTitolo);
    titolo.CampoDatiSetString(
        kDescrizione, DoppiaText(testo).GetText(cartella ? cartella->GetLangModule() : nullptr));
    titolo.stile = StileRiga::Grassetto;
    tabConti->RigaInserisci(riga + 1, TipoRiga(), true);
    tabConti->RigaInserisci(riga + 2, titolo, true);
    // Cleared only when a heading was really inserted; the caller then gives the next "*" title
    // above a code row of its own.
    ultimoCodice.clear();
}

// Goes down the chart and, for each row with a section, scans the rows below until a merge or a
// class settles it. The scan does not stop at the next section, so a "*" heading can be settled by
// accounts that stand under a later title.
void ContDoppia::NormalizzaSezioni()
{
    if (!tabConti)
        return;
    RigaList &righe = tabConti->GetRigaList(RigaList::IdListaBase);
    QString corrente; // T
    bool titolo12 = false;
    bool titolo34 = false;
    bool codici[4] = {false, false, false, false};
    bool primoUnito = false;

    int i = 0;
    while (i < righe.Count()) {
        const QString sezione = righe.At(i).CampoDatiGetString(kSezione);         // O
        const QString descrizione = righe.At(i).CampoDatiGetString(kDescrizione); // L
        int prossima = i + 1;
        if (!sezione.isEmpty()) {
            for (int w = i + 1; w < righe.Count(); ++w) {
                const TipoRiga &scansione = righe.At(w);
                const QString classeW = scansione.CampoDatiGetString(kClasse);   // M
                const QString sezioneW = scansione.CampoDatiGetString(kSezione); // G
                const QString descrizioneW =
                    DescrizionePulita(scansione.CampoDatiGetString(kDescrizione)); // H
                // corrente is the last code accepted. A scanned row that repeats it loses its
                // section; any other row replaces it, and a row without a section empties it,
                // which ends the comparison.
                if (!corrente.isEmpty()) {
                    if (sezioneW == corrente)
                        righe.CampoDatiRemove(w, kSezione);
                    else
                        corrente = sezioneW;
                }
                // A code row without a description takes over the one from row i. sezioneW was
                // read before the removal above, so it still counts here even if the cell has just
                // been cleared.
                if (!sezioneW.isEmpty() && descrizioneW.isEmpty()) {
                    righe.CampoDatiSet(w, kDescrizione, descrizione);
                    righe.CampoDatiRemove(i, kDescrizione);
                    corrente = sezioneW;
                    if (sezione == kTitolo) {
                        // The first "*" merged with a different code keeps its section, now
                        // without a description; later ones lose it.
                        if (!primoUnito && sezioneW != kTitolo)
                            primoUnito = true;
                        else
                            righe.CampoDatiRemove(i, kSezione);
                    }
                    // The merged row is skipped, otherwise the outer loop would take it up again
                    // as a section of its own.
                    prossima = w + 1;
                    break;
                }
                if (classeW.isEmpty())
                    continue;
                bool deciso = false;
                if (sezione == kTitolo) {
                    // One "*" is kept for classes 1 and 2 and one for classes 3 and 4. If two
                    // headings both meet class 1 first, the second loses its section. Any other
                    // class settles nothing and the scan goes on.
                    bool *visto = IsClasse12(classeW)   ? &titolo12
                                  : IsClasse34(classeW) ? &titolo34
                                                        : nullptr;
                    if (visto) {
                        if (*visto) {
                            righe.CampoDatiRemove(i, kSezione);
                        } else {
                            *visto = true;
                            corrente = kTitolo;
                        }
                        deciso = true;
                    }
                } else if (IsClasse12(sezione) || IsClasse34(sezione)) {
                    // The exact comparison above admits only "1" to "4", so the index lies between
                    // 0 and 3. The first title with a code keeps it and later repeats lose it;
                    // "01" or "03" never get here.
                    bool &visto = codici[sezione.toInt() - 1];
                    if (visto) {
                        righe.CampoDatiRemove(i, kSezione);
                    } else {
                        visto = true;
                        corrente = sezione;
                    }
                    deciso = true;
                }
                if (deciso)
                    break;
            }
        }
        i = prossima;
    }
    tabConti->NotifyViewColumnDataChanged(kSezione);
}
