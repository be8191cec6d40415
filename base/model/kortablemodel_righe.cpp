// Row commands of the table model: each records at most one undo step.
#include "base/table/kdtabdati.h"
#include "base/document/korcartella.h"
#include "base/model/kortablemodel.h"
#include "base/document/listaoperazioniundo.h"
#include "base/table/marksdefinition.h"
#include "base/table/modificastileriga.h"
#include "base/document/operazioneundo.h"
#include "base/table/selezionetabella.h"
#include "base/document/storiaundo.h"
#include "base/services/waittoolguard.h"
#include "system/appmsg.h"
#include "system/apptext.h"
#include "system/cstringnumero.h"

#include <QSet>

#include <algorithm>

namespace {

// One step of the guard's level; false once the user cancelled.
bool Avanza(WaitToolGuard &attesa)
{
    WaitTool *tool = attesa.GetWaitTool();
    return !tool || tool->Step();
}

// Adds a row operation to the step and notes in it whether the table was modified so far. Call it
// before the table itself is written, as the flag is read here. Callers add the row copies through
// the returned pointer, before the step is moved away.
OperazioneUndo *
OperazioneRiga(ListaOperazioniUndo &passo, KDTabDati *tabella, int tipo, int riga, int numero)
{
    OperazioneUndo *operazione = passo.AggiungiOperazioneRiga(tipo, tabella, riga, numero);
    operazione->modificatoPrima = tabella->IsModificato();
    return operazione;
}

// Hands the step over to the document's history. The caller has lost it in either case: without a
// document it is destroyed here with the parameter, and the result is false.
bool AggiungiPasso(KDTabDati *tabella, std::unique_ptr<ListaOperazioniUndo> passo)
{
    KorCartella *documento = tabella->GetDocumento();
    return documento && documento->GetStoriaUndo()->AggiungiPasso(std::move(passo));
}

} // namespace

bool KorTableModel::EliminaRigheDocumento(int prima, int numero)
{
    KorCartella *documento = m_tabDati->GetDocumento();
    return documento && documento->EliminaRighe(m_tabDati, prima, numero, true);
}

// Points into the document's own definition, so do not keep the pointer across a call that
// replaces the marks. Null without a table or a document.
const MarksDefinition *KorTableModel::Marks() const
{
    const KorCartella *documento = m_tabDati ? m_tabDati->GetDocumento() : nullptr;
    return documento ? &documento->GetMarksDefinition() : nullptr;
}

QColor KorTableModel::ColoreMark(int markId, int tipoColore) const
{
    if (markId <= 0)
        return QColor();
    const MarksDefinition *marks = Marks();
    if (!marks || !marks->hasMark(markId))
        return QColor();
    return marks->getMark(markId).getColor(tipoColore);
}

// Works on a copy of the row: it goes into the undo operation with its old flag, then gets the new
// flag and is written back. If the row does not exist or the write is refused, the step is dropped
// with the local pointer and the history stays as it was.
void KorTableModel::SetCambioPagina(int riga, bool flag)
{
    TipoRiga record;
    if (!m_tabDati || !m_tabDati->GetRiga(riga, record))
        return;
    auto passo = std::make_unique<ListaOperazioniUndo>(AppText(AppText::UNDO_DEFAULT));
    OperazioneRiga(*passo, m_tabDati, OperazioneUndo::RIGHE_MODIFICATE, riga, 1)
        ->AggiungiRiga(record, riga);
    record.interruzionePagina = flag;
    if (!m_tabDati->SetRiga(riga, record))
        return;
    AggiungiPasso(m_tabDati, std::move(passo));
    AggiornaApplicazione();
}

bool KorTableModel::CampoRiprendiDaSopra(const QModelIndex &sorgente,
                                         const QModelIndex &destinazione)
{
    if (!m_tabDati || !destinazione.isValid())
        return false;
    QString testo;
    GetTestoCella(sorgente.row(), sorgente.column(), testo);
    return SetCampoDati(destinazione.row(), destinazione.column(), testo, true);
}

bool KorTableModel::RigheInserisci(int riga, int numero, const QModelIndex &corrente)
{
    if (!m_tabDati || numero < 1)
        return false;
    // A row past the end means append, a negative one means the top: with 10 rows, 25 becomes 10
    // and -1 becomes 0.
    riga = std::clamp(riga, 0, NumeroRigheTabella());
    const TipoColonna *colonna = Colonna(corrente.column());
    auto passo = std::make_unique<ListaOperazioniUndo>(AppText(AppText::UNDO_RIGHEINSERISCI));
    OperazioneUndo *operazione =
        passo->AggiungiOperazioneCella(OperazioneUndo::RIGHE_INSERITE,
                                       m_tabDati,
                                       riga,
                                       numero,
                                       colonna ? colonna->GetNrCampoDati() : 0);
    // Read before insertRows changes the table. If the insertion is refused, the step is still
    // local and goes with the return.
    operazione->modificatoPrima = m_tabDati->IsModificato();
    if (!insertRows(riga, numero))
        return false;
    operazione->riga = riga;
    AggiungiPasso(m_tabDati, std::move(passo));
    AggiornaApplicazione();
    return true;
}

// Changes the style of the selected rows and gives the wait guard back, so the wait lasts as long
// as the caller keeps it. The guard counts two steps per row: the loop here uses up the first half
// at most, and the remaining steps are left to the caller. Null means that nothing was done.
std::unique_ptr<WaitToolGuard> KorTableModel::RigheStileImposta(int rigaCorrente,
                                                                const SelezioneTabella &selezione,
                                                                const ModificaStileRiga &modifica)
{
    if (!m_tabDati || selezione.IsVuota())
        return nullptr;
    auto attesa = std::make_unique<WaitToolGuard>(AppText(AppText::WAIT_OPERAZIONEINCORSO),
                                                  2 * qlonglong(selezione.NumeroRighe()));
    auto passo = std::make_unique<ListaOperazioniUndo>(AppText(AppText::UNDO_RIGHESTILE));
    OperazioneUndo *operazione =
        OperazioneRiga(*passo, m_tabDati, OperazioneUndo::STILE_RIGHE, rigaCorrente, 1);
    // Rows change in place: a copy per row would double the cost on large selections.
    RigaList &righe = m_tabDati->GetRigaList(RigaList::IdListaBase);
    for (int riga = std::max(selezione.GetRigaMin(), 0);
         riga <= selezione.GetRigaMax() && riga < righe.Count();
         ++riga) {
        // The selection can have gaps between its first and last row. Rows in a gap keep their
        // style but still take a step, since the guard was sized for the whole span.
        if (selezione.ContieneRiga(riga)) {
            TipoRiga &record = righe.At(riga);
            operazione->AggiungiRiga(record, riga);
            record.stile = modifica.Applica(record.stile);
        }
        // A cancel stops here but takes nothing back: the rows changed so far keep the new style,
        // and the step holds just these rows for a later undo.
        if (!Avanza(*attesa))
            break;
    }
    m_tabDati->NotifyViewHeaderDataChanged(
        Qt::Vertical, selezione.GetRigaMin(), selezione.NumeroRighe());
    m_tabDati->SetModificato(true);
    AggiungiPasso(m_tabDati, std::move(passo));
    AggiornaApplicazione();
    Avanza(*attesa);
    return attesa;
}

// Sets the value on rows prima to ultima, both included. Rows that have it already are neither
// written nor saved; when that is true of all of them, the method leaves without an undo step, a
// modified flag or a notification.
void KorTableModel::RigheProtezioneImposta(int prima, int ultima, int valore)
{
    if (!m_tabDati || ultima < prima)
        return;
    KorCartella *documento = m_tabDati->GetDocumento();
    std::unique_ptr<ListaOperazioniUndo> passo;
    OperazioneUndo *operazione = nullptr;
    if (documento && documento->GetStoriaUndo()->IsAbilitato()) {
        passo = std::make_unique<ListaOperazioniUndo>(
            AppText(valore != 0 ? AppText::UNDO_RIGHEPROTEGGI : AppText::UNDO_RIGHESPROTEGGI));
        operazione = OperazioneRiga(
            *passo, m_tabDati, OperazioneUndo::RIGHE_MODIFICATE, prima, ultima - prima + 1);
    }
    WaitToolGuard attesa(AppText(AppText::WAIT_OPERAZIONEINCORSO), qlonglong(ultima) - prima + 1);
    RigaList &righe = m_tabDati->GetRigaList(RigaList::IdListaBase);
    bool cambiate = false;
    for (int riga = std::max(prima, 0); riga <= ultima && riga < righe.Count(); ++riga) {
        // The result is not used, so a cancel does not leave the range half changed: the loop runs
        // to the end.
        Avanza(attesa);
        TipoRiga &record = righe.At(riga);
        if (record.protezione == valore)
            continue;
        if (operazione)
            operazione->AggiungiRiga(record, riga);
        record.protezione = valore;
        cambiate = true;
    }
    if (!cambiate)
        return;
    m_tabDati->SetModificato(true);
    // Header views ignore a range that reaches past their sections.
    prima = std::max(prima, 0);
    ultima = std::min(ultima, righe.Count() - 1);
    m_tabDati->NotifyViewHeaderDataChanged(Qt::Vertical, prima, ultima - prima + 1);
    if (passo)
        AggiungiPasso(m_tabDati, std::move(passo));
}

// Sets one kind of mark colour on the rows, or clears it when all of them have that colour
// already. With rows red, red, blue and the colour red, all become red; called again, all lose it.
// An invalid colour clears in both cases.
void KorTableModel::RigheMarkColoreImposta(const SelezioneTabella &selezione,
                                           const QColor &colore,
                                           int tipoColore)
{
    KorCartella *documento = m_tabDati ? m_tabDati->GetDocumento() : nullptr;
    if (!documento)
        return;
    int prima = selezione.GetRigaMin();
    int ultima = selezione.GetRigaMax();
    if (selezione.IsCellaSingola()) {
        const QModelIndex corrente = selezione.GetIndiceCorrente();
        if (corrente.isValid())
            prima = ultima = corrente.row();
        else if (selezione.IsVuota())
            return;
    }
    RigaList &righe = m_tabDati->GetRigaList(RigaList::IdListaBase);
    prima = std::max(prima, 0);
    ultima = std::min(ultima, righe.Count() - 1);
    if (ultima < prima)
        return;

    // A working copy: marks added in the loop reach the document only through SetMarksDefinition
    // below.
    MarksDefinition marks = documento->GetMarksDefinition();
    bool diverso = false;
    for (int riga = prima; riga <= ultima && !diverso; ++riga)
        diverso = marks.getMark(righe.At(riga).GetMarkId()).getColor(tipoColore) != colore;
    const QColor nuovo = colore.isValid() && diverso ? colore : QColor();

    auto passo = std::make_unique<ListaOperazioniUndo>(AppText(AppText::UNDO_RIGHEMARKS));
    OperazioneUndo *operazione = OperazioneRiga(
        *passo, m_tabDati, OperazioneUndo::RIGHE_MODIFICATE, prima, ultima - prima + 1);
    for (int riga = prima; riga <= ultima; ++riga) {
        TipoRiga &record = righe.At(riga);
        // The details are a copy too. One colour is changed in it and addMark gives the id for the
        // row, so the row's other colours carry over and rows sharing the old mark keep theirs.
        MarksDetails dettagli = marks.getMark(record.GetMarkId());
        dettagli.setColor(tipoColore, nuovo);
        const int markId = marks.addMark(dettagli);
        operazione->AggiungiRiga(record, riga);
        record.SetMarkId(markId);
    }
    m_tabDati->SetModificato(true);
    if (documento->SetMarksDefinition(marks))
        documento->SetModificata(true);
    AggiungiPasso(m_tabDati, std::move(passo));
    m_tabDati->NotifyViewHeaderDataChanged(Qt::Vertical, prima, ultima - prima + 1);
    // The cells paint the mark's colours too.
    m_tabDati->NotifyViewRowsDataChanged(prima, ultima - prima + 1);
}

// Searches from the row after riga and wraps round at the end; riga itself is the answer when no
// other row has a known mark. With 5 rows and riga 3 the order is 4, 0, 1, 2. From -1 all rows are
// tested, beginning with 0.
int KorTableModel::TrovaMarkSuccessivo(int riga) const
{
    const int n = NumeroRigheTabella();
    const MarksDefinition *marks = Marks();
    if (n == 0 || !marks)
        return riga;
    for (int passo = 1; passo <= n; ++passo) {
        // The remainder of a negative number is negative in C++; adding n and reducing again keeps
        // r within 0 .. n - 1.
        const int r = ((riga + passo) % n + n) % n;
        if (r == riga)
            continue;
        const int markId = Riga(r)->GetMarkId();
        if (markId > 0 && marks->hasMark(markId))
            return r;
    }
    return riga;
}

void KorTableModel::CelleCancella(const QModelIndexList &indici, int idTesto)
{
    if (!m_tabDati || indici.isEmpty())
        return;
    if (indici.size() == 1) {
        // A write on the append row would add a row just to leave it empty.
        if (!IsRigaNuova(indici.first().row()) && IsEditabile(indici.first()))
            setData(indici.first(), QString(), Qt::EditRole);
        return;
    }
    QModelIndexList ordinati = indici;
    std::sort(ordinati.begin(), ordinati.end(), [](const QModelIndex &a, const QModelIndex &b) {
        return a.row() != b.row() ? a.row() < b.row() : a.column() < b.column();
    });
    auto passo = std::make_unique<ListaOperazioniUndo>(AppText(idTesto));
    WaitToolGuard attesa(AppMsg(AppMsg::PREPARADATI), ordinati.size());
    bool annullato = false;
    // One turn per row: i starts on the row's first index, fine ends one past its last. Cells
    // (2,1), (0,3), (2,0) are sorted to (0,3), (2,0), (2,1) and give the groups 0 .. 1 and 1 .. 3,
    // ends excluded. Each path must leave i at fine, so that every row is read and written once.
    for (int i = 0; i < ordinati.size() && !annullato;) {
        const int riga = ordinati.at(i).row();
        int fine = i;
        while (fine < ordinati.size() && ordinati.at(fine).row() == riga)
            ++fine;
        TipoRiga record;
        if (!m_tabDati->GetRiga(riga, record)) {
            i = fine;
            continue;
        }
        const TipoRiga prima = record;
        bool svuotata = false;
        for (; i < fine; ++i) {
            const QModelIndex &indice = ordinati.at(i);
            const TipoColonna *colonna = Colonna(indice.column());
            if (!colonna || !colonna->IsValid() || !IsEditabile(indice))
                continue;
            const PosizioneCella posizione(m_tabDati->GetId(),
                                           RigaList::IdListaBase,
                                           riga,
                                           colonna->GetNrCampoDati(),
                                           PosizioneCella::OP_MODIFICA_CELLA);
            // The call stands before the || so that it runs for each cell; the other way round,
            // the first cleared cell would keep the rest from being cleared.
            svuotata = m_tabDati->SetCampoRigaVerificato(record, posizione, QString()) || svuotata;
            // After a cancel the row in hand is still written with the cells cleared so far; then
            // the outer loop ends.
            if (!Avanza(attesa)) {
                annullato = true;
                break;
            }
        }
        // A row none of whose cells could be cleared is left alone.
        if (!svuotata) {
            i = fine;
            continue;
        }
        OperazioneRiga(*passo, m_tabDati, OperazioneUndo::RIGHE_MODIFICATE, riga, 1)
            ->AggiungiRiga(prima, riga);
        m_tabDati->SetRiga(PosizioneCella(m_tabDati->GetId(),
                                          RigaList::IdListaBase,
                                          riga,
                                          PosizioneCella::CAMPO_RIGA_SOSTITUITA,
                                          PosizioneCella::OP_MODIFICA_CELLA),
                           record,
                           false);
        i = fine;
    }
    if (AggiungiPasso(m_tabDati, std::move(passo)))
        AggiornaApplicazione();
}

void KorTableModel::RigheSvuota(const QModelIndexList &indici, int idTesto)
{
    if (!m_tabDati || indici.isEmpty())
        return;
    auto passo = std::make_unique<ListaOperazioniUndo>(AppText(idTesto));
    WaitToolGuard attesa(AppMsg(AppMsg::PREPARADATI), indici.size());
    // Without this set, a second index in the same row would save the row again, by then already
    // emptied.
    QSet<int> fatte;
    for (const QModelIndex &indice : indici) {
        if (!Avanza(attesa))
            break;
        const int riga = indice.row();
        TipoRiga record;
        if (fatte.contains(riga) || !m_tabDati->GetRiga(riga, record))
            continue;
        fatte.insert(riga);
        OperazioneRiga(*passo, m_tabDati, OperazioneUndo::RIGHE_MODIFICATE, riga, 1)
            ->AggiungiRiga(record, riga);
        record.Azzera();
        m_tabDati->SetRiga(riga, record);
    }
    AggiungiPasso(m_tabDati, std::move(passo));
    AggiornaApplicazione();
}

// Adds up the filled numeric cells in visible columns. The result is empty without a table or with
// fewer than two cells, but "0" when cells were looked at and none counted. numero may be null;
// otherwise it gets the count of added cells, 2 for "10", "" and "5", and 0 on an early return.
QString KorTableModel::SommaSelezione(const QModelIndexList &indici, int *numero) const
{
    if (numero)
        *numero = 0;
    if (!m_tabDati || indici.size() < 2)
        return QString();
    QString somma;
    int conteggio = 0;
    for (const QModelIndex &indice : indici) {
        const TipoColonna *colonna = Colonna(indice.column());
        if (!colonna || !colonna->IsValid() || !colonna->IsVisible()
            || !colonna->GetDefCampo().IsNumerico())
            continue;
        const QString testo = TestoInterno(indice.row(), *colonna);
        if (testo.isEmpty())
            continue;
        somma =
            CStringNumero::ImportoAddiziona(somma, testo, colonna->GetDefCampo().arrotondamento);
        ++conteggio;
    }
    if (numero)
        *numero = conteggio;
    return somma.isEmpty() ? QStringLiteral("0") : somma;
}
