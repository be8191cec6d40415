/*
 * Keeps the rules for table cells and applies them: it checks rows, fills description columns,
 * normalises typed text, offers suggestions and runs the F6 commands. Rules are found by table id
 * and column number, and the tables are read from the document at each call. For a linked column,
 * SuggerimentiCella proposes keys, NormalizzaValore gives typed keys their stored spelling,
 * ControllaRiga looks for them in the linked table and CompilaDescrizioni writes the matching
 * text. Links without description columns are completed from the registered ones by
 * ColonneDescrizione. Besides the rule lists, the shared state is the set of value counts kept
 * between IniziaLotto and FineLotto.
 */
#include "korapp/companions/flex/regoletabelle.h"

#include "base/document/korcartella.h"
#include "base/model/smartfillbase.h"
#include "base/services/flexmsg.h"
#include "base/services/flextext.h"
#include "base/services/infomessages.h"
#include "base/table/basecolumns.h"
#include "base/table/formatotesto.h"
#include "base/table/kdtabdati.h"
#include "base/table/korpairmodel.h"
#include "base/table/strueseguimacro.h"
#include "base/table/tiporiga.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "system/tipocampoconparti.h"

#include <QKeySequence>
#include <QSet>
#include <QStringList>

namespace {

// Splitting, joining and the prefix of suggestions all depend on this one character.
const QChar kSeparatore = QLatin1Char(';');

// Null covers a missing document, an id of 0 or less and a table the document lacks; callers then
// drop the rule. A non-null result also proves that cartella is not null, on which ScambiaNomi and
// SpostaTelefono rely.
KDTabDati *Tabella(KorCartella *cartella, int id)
{
    return cartella && id > 0 ? cartella->GetDataUnit(id) : nullptr;
}

// "A;;B;" gives A and B, and ";" gives an empty list, which callers must expect even for non-empty
// text.
QStringList PartiNonVuote(const QString &testo)
{
    return testo.split(kSeparatore, Qt::SkipEmptyParts);
}

// Serves both as the test for a phone column and as the places SpostaTelefono searches. A new
// phone column has to be added here and in Flex::RegoleContatti.
constexpr int kTelefoni[] = {FlexColumns::CD_COMMUNICATION_PHONE_MAIN,
                             FlexColumns::CD_COMMUNICATION_PHONE_HOME,
                             FlexColumns::CD_COMMUNICATION_PHONE_WORK,
                             FlexColumns::CD_COMMUNICATION_PHONE_MOBILE,
                             FlexColumns::CD_COMMUNICATION_PHONE_OTHER};

bool IsTelefono(int ncd)
{
    for (int t : kTelefoni) {
        if (t == ncd)
            return true;
    }
    return false;
}

// The suggestions of a column's values, with the parts already typed left out.
void CercaValori(const RigaList &righe,
                 int ncdChiave,
                 const QList<int> &descrizioni,
                 const QString &testo,
                 int posizioneCursore,
                 bool filtra,
                 bool multiValore,
                 KorPairModel *modello)
{
    const TipoCampoConParti parti(kSeparatore);
    // Without filtering the search text is empty, so the suggestions are not narrowed by what the
    // cell holds.
    const QString cerca = filtra ? testo : QString();
    QString parte = cerca;
    SmartFillBase fill(&righe, QString(), ncdChiave, descrizioni);
    if (multiValore) {
        TipoConPartiInfo info;
        parte = parti.GetPartAtPos(cerca, posizioneCursore, &info);
        // With filtering, "A;B;C" and the cursor in B give index 1: B is searched, while A and C
        // are excluded so they are not offered twice.
        const int modificata = info.id;
        const QStringList tutte = testo.split(kSeparatore);
        for (int i = 0; i < tutte.size(); ++i) {
            const QString p = tutte.at(i).trimmed();
            if (!p.isEmpty() && i != modificata)
                fill.chiaviEscluse.insert(p);
        }
        // A part after the first gets the separator in front of the chosen value; the first part
        // has nothing before it.
        if (modificata > 0)
            fill.csPrefissoRisultato = QString(kSeparatore);
        fill.bSplit = true;
    }
    fill.csTesto = parte.trimmed();
    fill.TrovaRighe(modello);
}

} // namespace

// ErroreRegola

int ErroreRegola::IdMessaggio() const
{
    // An unknown type gives -1, which is no message id.
    switch (tipo) {
    case ERR_DUPLICATO:
        return FlexMsg::ERR_DUPLICATEVALUE;
    case ERR_NON_IN_LISTA:
        return FlexMsg::ERR_VALUENONINLIST;
    case ERR_RICHIESTO:
        return FlexMsg::ERR_VALUEREQUIRED;
    default:
        return -1;
    }
}

QString ErroreRegola::Messaggio(const KorCartella *cartella) const
{
    FlexMsg msg(IdMessaggio());
    // The offending value becomes the message's argument. For a multi-value cell it is the single
    // part that failed, not the whole text.
    msg.Arg(valore);
    return msg.GetText(cartella ? cartella->GetLangModule() : nullptr);
}

// RegoleTabelle

void RegoleTabelle::Svuota()
{
    // The counts go with the rules, but m_lotto is left as it is: a batch that is open stays open
    // and builds its indexes again on demand.
    m_regoleCampo.clear();
    m_regoleDescrizione.clear();
    m_regoleMacro.clear();
    m_collegamenti.clear();
    m_indiciLotto.clear();
}

void RegoleTabelle::AggiungiRegolaCampo(const RegolaCampo &regola)
{
    for (RegolaCampo &esistente : m_regoleCampo) {
        if (esistente.tabella == regola.tabella && esistente.colonna == regola.colonna)
            esistente = regola;
    }
    m_regoleCampo.append(regola);
}

void RegoleTabelle::AggiungiRegolaDescrizione(const RegolaDescrizione &regola)
{
    m_regoleDescrizione.append(regola);
}

void RegoleTabelle::AggiungiRegolaMacro(const RegolaMacro &regola)
{
    m_regoleMacro.append(regola);
}

void RegoleTabelle::AggiungiCollegamento(const CollegamentoRiga &collegamento)
{
    m_collegamenti.append(collegamento);
}

// Rules of type NESSUNA are passed over, unlike in EsisteRegolaCampo. Such a rule has no effect on
// a cell, yet still keeps Flex::RegoleGeneriche from adding its own for that column.
bool RegoleTabelle::TrovaRegolaCampo(int tabella, int colonna, RegolaCampo &regola) const
{
    for (const RegolaCampo &r : m_regoleCampo) {
        if (r.tabella == tabella && r.colonna == colonna && r.tipo != RegolaCampo::NESSUNA) {
            regola = r;
            return true;
        }
    }
    // Resets the output, so a caller that ignores the result does not go on with values from an
    // earlier lookup.
    regola = RegolaCampo();
    return false;
}

bool RegoleTabelle::EsisteRegolaCampo(int tabella, int colonna) const
{
    for (const RegolaCampo &r : m_regoleCampo) {
        if (r.tabella == tabella && r.colonna == colonna)
            return true;
    }
    return false;
}

// Searches by the column that is written, not by the key column, to tell whether something already
// fills it.
bool RegoleTabelle::TrovaRegolaDescrizione(int tabella,
                                           int colonnaDestinazione,
                                           RegolaDescrizione &regola) const
{
    for (const RegolaDescrizione &r : m_regoleDescrizione) {
        if (r.tabella == tabella && r.colonnaDestinazione == colonnaDestinazione) {
            regola = r;
            return true;
        }
    }
    regola = RegolaDescrizione();
    return false;
}

// The first registered match wins, so a later link for the same table and key has no effect here.
bool RegoleTabelle::TrovaCollegamento(int tabella,
                                      int colonnaChiave,
                                      CollegamentoRiga &collegamento) const
{
    for (const CollegamentoRiga &c : m_collegamenti) {
        if (c.tabella == tabella && c.colonnaChiave == colonnaChiave) {
            collegamento = c;
            return true;
        }
    }
    collegamento = CollegamentoRiga();
    return false;
}

// Columns named in the link come first, then those of the registered link with the same table and
// key. An empty result means the key has no description, and suggestions then show keys alone.
QList<int> RegoleTabelle::ColonneDescrizione(const CollegamentoRiga &collegamento) const
{
    if (!collegamento.colonneDescrizione.isEmpty())
        return collegamento.colonneDescrizione;
    CollegamentoRiga registrato;
    if (TrovaCollegamento(collegamento.tabella, collegamento.colonnaChiave, registrato))
        return registrato.colonneDescrizione;
    return {};
}

void RegoleTabelle::IniziaLotto()
{
    // From here to FineLotto, ContaValore indexes a column once and answers from that index, which
    // pays off when many rows are checked. The counts are not refreshed, so rows must not change
    // in between.
    m_lotto = true;
    m_indiciLotto.clear();
}

void RegoleTabelle::FineLotto()
{
    m_lotto = false;
    // Drops the counts, which are keyed by table pointer and would be wrong once rows change or a
    // table is deleted.
    m_indiciLotto.clear();
}

int RegoleTabelle::ContaValore(KDTabDati *tabella, int idLista, int ncd, const QString &valore)
{
    // Empty values are never counted, so blank cells are not duplicates of each other.
    if (!tabella || valore.isEmpty())
        return 0;
    if (m_lotto) {
        // Main and archive list of the same table get separate indexes, because the list id is
        // part of the key.
        const auto chiave = std::make_tuple(static_cast<const KDTabDati *>(tabella), idLista, ncd);
        auto it = m_indiciLotto.find(chiave);
        // Built at first use, so columns that are never checked cost nothing.
        if (it == m_indiciLotto.end()) {
            it = m_indiciLotto.emplace(chiave, IndiceValori()).first;
            tabella->GetRigaList(idLista).IndicizzaCampoValori(it->second, ncd);
        }
        return it->second.Conta(valore, true);
    }
    // A stale key index would be rebuilt whole for one row: one pass over the
    // rows costs less.
    const bool indiceValido =
        (ncd == tabella->GetNcdChiave1() && !tabella->IsChiave1DaAggiornare())
        || (ncd == tabella->GetNcdChiave2() && !tabella->IsChiave2DaAggiornare());
    // The key index answers for the main list alone; archive rows and columns that are no key take
    // the pass below.
    if (idLista == RigaList::IdListaBase && indiceValido)
        return tabella->TrovaRighe(ncd, valore, Qt::CaseSensitive);
    return tabella->GetRigaList(idLista).TrovaIndici(ncd, valore).size();
}

namespace {

// The first main-list row holding the value: through the table's key index
// when the column is a key with a valid index and the value occurs once,
// else by one pass over the rows.
bool TrovaRigaPrincipale(KDTabDati *tabella, int ncd, const QString &valore, int &indice)
{
    // An index marked for update is not used, since it may not match the rows. Both keys are
    // tested because a table can have two.
    const bool indiceValido =
        ncd != 0
        && ((ncd == tabella->GetNcdChiave1() && !tabella->IsChiave1DaAggiornare())
            || (ncd == tabella->GetNcdChiave2() && !tabella->IsChiave2DaAggiornare()));
    if (indiceValido && !valore.isEmpty()) {
        const int conta = tabella->TrovaRighe(ncd, valore, Qt::CaseSensitive);
        if (conta == 0) {
            indice = -1;
            return false;
        }
        // With one match the index gives the row directly. With more, the pass over the rows
        // decides, so that the first in row order is returned.
        if (conta == 1)
            return tabella->TrovaRiga(ncd, valore, indice);
    }
    return tabella->GetRighe().TrovaRiga(ncd, valore, indice);
}

} // namespace

// Runs up to three checks, each with its own skip flag, and can add several errors for one cell.
// The duplicate check counts the row itself, so the row must already be stored in the table.
void RegoleTabelle::ControllaRegola(KorCartella *cartella,
                                    const RegolaCampo &regola,
                                    const PosizioneCella &cella,
                                    const TipoRiga &riga,
                                    QList<ErroreRegola> &errori)
{
    KDTabDati *tabella = Tabella(cartella, regola.tabella);
    const QString &valore = riga.CampoDatiGetRef(regola.colonna);
    // Errors always name the main list and the rule's own column; just the type and text vary.
    const auto errore = [&](int tipo, const QString &testo) {
        ErroreRegola e;
        e.tabella = regola.tabella;
        e.idLista = RigaList::IdListaBase;
        e.riga = cella.riga;
        e.colonna = regola.colonna;
        e.tipo = tipo;
        e.valore = testo;
        errori.append(e);
    };
    if (!regola.saltaControlloDuplicati && tabella && !valore.isEmpty()) {
        // The total covers main and archive lists. One match is the row itself; 1 in the main list
        // plus 1 in the archive makes 2, a duplicate.
        int conta = ContaValore(tabella, RigaList::IdListaBase, regola.colonna, valore);
        if (tabella->ListaEsiste(RigaList::IdListaArchivio))
            conta += ContaValore(tabella, RigaList::IdListaArchivio, regola.colonna, valore);
        if (conta > 1)
            errore(ErroreRegola::ERR_DUPLICATO, valore);
    }
    // A completely blank row is exempt, so empty lines in a table are not reported for missing
    // values.
    if (!regola.saltaControlloRichiesto && !riga.IsVuota() && valore.isEmpty())
        errore(ErroreRegola::ERR_RICHIESTO, valore);
    if (!regola.saltaControlloLista && tabella && !valore.isEmpty()) {
        KDTabDati *collegata = Tabella(cartella, regola.collegamento.tabella);
        // Without the linked table there is nothing to compare with, so no error is raised.
        if (!collegata)
            return;
        const QStringList valori = regola.multiValore ? PartiNonVuote(valore) : QStringList(valore);
        // Each missing part gives its own error: with A present, "A;X;Y" reports X and Y. Only the
        // main list counts, so a key found just in the archive is reported as well.
        for (const QString &v : valori) {
            int indice = -1;
            if (!TrovaRigaPrincipale(collegata, regola.collegamento.colonnaChiave, v, indice))
                errore(ErroreRegola::ERR_NON_IN_LISTA, v);
        }
    }
}

bool RegoleTabelle::ControllaRiga(KorCartella *cartella,
                                  const PosizioneCella &cella,
                                  const TipoRiga &riga,
                                  QList<ErroreRegola> &errori)
{
    // errori is appended to and may already hold errors of other rows. Comparing sizes makes the
    // result speak for this row alone.
    const int prima = errori.size();
    // qAsConst keeps the range loop from detaching the shared list and copying it.
    for (const RegolaCampo &regola : qAsConst(m_regoleCampo)) {
        if (regola.tabella != cella.idTabella || regola.tipo == RegolaCampo::NESSUNA
            || regola.colonna <= 0 || regola.ultimoValore != 0)
            continue;
        ControllaRegola(cartella, regola, cella, riga, errori);
    }
    return errori.size() > prima;
}

bool RegoleTabelle::DescrizioneCollegata(KorCartella *cartella,
                                         const CollegamentoRiga &collegamento,
                                         const QString &chiave,
                                         QString &testo) const
{
    testo.clear();
    KDTabDati *tabella = Tabella(cartella, collegamento.tabella);
    if (!tabella || chiave.isEmpty())
        return false;
    const TipoRiga *trovata = nullptr;
    int indice = -1;
    // The main list has priority. The archive is searched when the key is not there, so a row that
    // refers to an archived one keeps its description.
    if (TrovaRigaPrincipale(tabella, collegamento.colonnaChiave, chiave, indice)) {
        trovata = &tabella->GetRighe().At(indice);
    } else if (tabella->ListaEsiste(RigaList::IdListaArchivio)) {
        const RigaList &archivio = tabella->GetRigaList(RigaList::IdListaArchivio);
        if (!archivio.TrovaRiga(collegamento.colonnaChiave, chiave, indice))
            return false;
        trovata = &archivio.At(indice);
    }
    if (!trovata)
        return true;
    // Empty values leave no stray separator: "A", "" and "C" give A, the separator, C, and a
    // leading empty value is simply skipped.
    for (int ncd : ColonneDescrizione(collegamento)) {
        const QString &v = trovata->CampoDatiGetRef(ncd);
        if (testo.isEmpty())
            testo = v;
        else if (!v.isEmpty())
            testo += collegamento.separatore + v;
    }
    return true;
}

// Changes the row passed in and does not store it; a true result tells the caller that it needs
// storing.
bool RegoleTabelle::CompilaDescrizioni(KorCartella *cartella,
                                       const PosizioneCella &cella,
                                       TipoRiga &riga)
{
    bool modificata = false;
    for (const RegolaDescrizione &regola : qAsConst(m_regoleDescrizione)) {
        if (regola.tabella != cella.idTabella || regola.colonnaChiave < 1)
            continue;
        // With the linked table gone, the text already in the row is kept instead of being
        // cleared.
        if (!Tabella(cartella, regola.collegamento.tabella))
            continue;
        QString chiave = riga.CampoDatiGetString(regola.colonnaChiave);
        if (regola.multiValore && chiave.contains(kSeparatore)) {
            const QStringList parti = PartiNonVuote(chiave);
            // The description follows the first part alone: for "A;B" it is that of A. A key made
            // of separators alone counts as empty.
            chiave = parti.isEmpty() ? QString() : parti.first();
        }
        // Stays empty for an empty or unknown key, so the assignment below clears a description
        // that no longer applies.
        QString testo;
        if (!chiave.isEmpty())
            DescrizioneCollegata(cartella, regola.collegamento, chiave, testo);
        if (regola.colonnaDestinazione > 0) {
            // Writing just on a difference keeps the result false for a row that is already right.
            if (riga.CampoDatiGetRef(regola.colonnaDestinazione) != testo) {
                riga.CampoDatiSetString(regola.colonnaDestinazione, testo);
                modificata = true;
            }
        }
    }
    return modificata;
}

void RegoleTabelle::NormalizzaValore(KorCartella *cartella,
                                     const PosizioneCella &cella,
                                     QString &testo) const
{
    if (testo.isEmpty() || !Tabella(cartella, cella.idTabella))
        return;
    // Trimming applies to cells of existing tables even without a rule; the rest needs a linked
    // rule with normalizza set.
    testo = testo.trimmed();
    RegolaCampo regola;
    if (!TrovaRegolaCampo(cella.idTabella, cella.campo, regola))
        return;
    if (regola.tipo != RegolaCampo::REGOLA_VALORI_COLLEGATI || !regola.normalizza)
        return;
    KDTabDati *collegata = Tabella(cartella, regola.collegamento.tabella);
    const int chiave = regola.collegamento.colonnaChiave;
    if (!collegata || chiave <= 0)
        return;
    const RigaList &righe = collegata->GetRighe();
    // The same column is searched and returned, so the match differs from the typed text at most
    // in case: with "AB" stored, "ab" becomes "AB". A text that is not found stays as typed.
    const QString intero = righe.CercaValore(chiave, testo, chiave, Qt::CaseInsensitive);
    if (!intero.isEmpty())
        testo = intero;
    if (!regola.multiValore)
        return;
    const TipoCampoConParti parti(kSeparatore);
    const int numero = parti.GetPartCount(testo);
    // The whole text was tried first, so a key that itself contains the separator can match. Then
    // the parts are replaced one by one: with AB and CD stored, "ab;x;cd" becomes "AB;x;CD".
    for (int i = 0; i < numero; ++i) {
        const QString parte = parti.GetPartByIndex(testo, i).trimmed();
        if (parte.isEmpty())
            continue;
        const QString trovato = righe.CercaValore(chiave, parte, chiave, Qt::CaseInsensitive);
        if (!trovato.isEmpty())
            parti.SetPartByIndex(testo, i, trovato);
    }
}

bool RegoleTabelle::SuggerimentiCella(KorCartella *cartella,
                                      const PosizioneCella &cella,
                                      const QString &testo,
                                      int posizioneCursore,
                                      bool filtra,
                                      KorPairModel *modello) const
{
    RegolaCampo regola;
    // A false result means that no rule supplies suggestions here, or that the table it needs is
    // missing. True does not promise that the model has rows.
    if (!modello || !TrovaRegolaCampo(cella.idTabella, cella.campo, regola))
        return false;
    const QString cerca = filtra ? testo : QString();
    switch (regola.tipo) {
    case RegolaCampo::REGOLA_VALORI_PROPRI: {
        KDTabDati *tabella = Tabella(cartella, regola.tabella);
        if (!tabella)
            return false;
        // The value is its own description, so the model shows keys alone.
        modello->korSetKeyOnly(true);
        CercaValori(tabella->GetRighe(),
                    regola.colonna,
                    {},
                    testo,
                    posizioneCursore,
                    filtra,
                    regola.multiValore,
                    modello);
        // Fixed values are put into a temporary list of rows under the same column, so the same
        // search, filter and exclusion of typed parts apply to them.
        if (!regola.listaValori.isEmpty()) {
            RigaList valori;
            for (const QString &v : PartiNonVuote(regola.listaValori)) {
                TipoRiga riga;
                riga.CampoDatiSetString(regola.colonna, v);
                valori.AppendRiga(riga, true);
            }
            KorPairModel altri;
            CercaValori(valori,
                        regola.colonna,
                        {},
                        testo,
                        posizioneCursore,
                        filtra,
                        regola.multiValore,
                        &altri);
            for (int i = 0; i < altri.rowCount(); ++i) {
                const QString chiave = altri.korGetKey(i);
                // Values of the table come first; a fixed value is added just when its key is not
                // there yet.
                if (modello->korFindRowFromKey(chiave) < 0)
                    modello->korAddKey(chiave);
            }
        }
        return true;
    }
    case RegolaCampo::REGOLA_VALORI_COLLEGATI: {
        KDTabDati *collegata = Tabella(cartella, regola.collegamento.tabella);
        if (!collegata)
            return false;
        const QList<int> descrizioni = ColonneDescrizione(regola.collegamento);
        // Has to be set from the resolved columns, not from the rule's own link, which is often
        // left without any.
        modello->korSetKeyOnly(descrizioni.isEmpty());
        CercaValori(collegata->GetRighe(),
                    regola.collegamento.colonnaChiave,
                    descrizioni,
                    testo,
                    posizioneCursore,
                    filtra,
                    regola.multiValore,
                    modello);
        return true;
    }
    case RegolaCampo::REGOLA_PROGRESSIVO:
    case RegolaCampo::REGOLA_PROGRESSIVO_ARCHIVIO:
        SmartFillBase::SuggerisciNumeriProgressivi(cartella,
                                                   cella,
                                                   regola.tipo
                                                       == RegolaCampo::REGOLA_PROGRESSIVO_ARCHIVIO,
                                                   cerca,
                                                   modello);
        return true;
    case RegolaCampo::REGOLA_DATA:
        SmartFillBase::SuggerisciDate(cartella, cella, cerca, modello);
        return true;
    case RegolaCampo::REGOLA_DATA_COLLEGATA: {
        KDTabDati *tabella = Tabella(cartella, cella.idTabella);
        if (!tabella)
            return false;
        QString riferimento;
        // The date comes from the cell's own row and table. The link gives just the column, which
        // is why Flex can register it with table 0.
        tabella->CampoDatiGet(cella.riga, regola.collegamento.colonnaChiave, riferimento);
        modello->korClear();
        SmartFillBase::CompletaData(riferimento, cerca, modello);
        return true;
    }
    case RegolaCampo::REGOLA_PAESI:
        modello->korClear();
        // The typed text is not passed on, so the list of countries does not depend on it.
        SmartFillBase::SuggerisciPaesi(modello);
        return true;
    default:
        return false;
    }
}

void RegoleTabelle::FormatoCella(const PosizioneCella &cella, FormatoTesto &formato) const
{
    RegolaCampo regola;
    if (!TrovaRegolaCampo(cella.idTabella, cella.campo, regola))
        return;
    // Tells the editor how the cell is built: split into parts for multi-value rules, and
    // completed to a full key where values are normalised. Without a rule the format stays as
    // received.
    formato.conParti = regola.multiValore;
    formato.chiaveIntera = regola.normalizza;
}

bool RegoleTabelle::EseguiMacroCella(KorCartella *cartella, StruEseguiMacro &macro) const
{
    RegolaCampo regola;
    // Numbering has priority over registered macros. TestoMacroCella follows the same order; if
    // the two differed, the label would announce another command than the one that runs.
    if (TrovaRegolaCampo(macro.idTabella, macro.campo, regola)
        && (regola.tipo == RegolaCampo::REGOLA_PROGRESSIVO
            || regola.tipo == RegolaCampo::REGOLA_PROGRESSIVO_ARCHIVIO))
        return SmartFillBase::InserisciNumeroProgressivo(
            cartella,
            macro.Posizione(),
            macro.testo,
            regola.tipo == RegolaCampo::REGOLA_PROGRESSIVO_ARCHIVIO);
    // Both macro handlers return false when they find nothing to do, so the caller can tell that
    // the cell was not changed.
    for (const RegolaMacro &m : m_regoleMacro) {
        if (m.tabella != macro.idTabella || m.colonna != macro.campo)
            continue;
        if (m.tipo == RegolaMacro::MACRO_NOMI)
            return ScambiaNomi(cartella, macro);
        if (m.tipo == RegolaMacro::MACRO_TELEFONO)
            return SpostaTelefono(cartella, macro);
    }
    return false;
}

bool RegoleTabelle::TestoMacroCella(StruEseguiMacro &macro) const
{
    // -1 stands for no command. The first macro registered for the cell gives the label.
    int testo = -1;
    RegolaCampo regola;
    if (TrovaRegolaCampo(macro.idTabella, macro.campo, regola)
        && (regola.tipo == RegolaCampo::REGOLA_PROGRESSIVO
            || regola.tipo == RegolaCampo::REGOLA_PROGRESSIVO_ARCHIVIO)) {
        testo = FlexText::F6TEXT_AUTOPROGRESSIVENUMBER;
    } else {
        for (const RegolaMacro &m : m_regoleMacro) {
            if (m.tabella == macro.idTabella && m.colonna == macro.campo) {
                testo = m.testo;
                break;
            }
        }
    }
    if (testo < 0)
        return false;
    FlexText voce(testo);
    // The key name is inserted in the platform's own notation instead of being written into the
    // text.
    voce.Arg(QKeySequence(Qt::Key_F6).toString(QKeySequence::NativeText));
    macro.testoComando = voce.GetTextProgramma();
    return true;
}

void RegoleTabelle::InfoRegole(KorCartella *cartella,
                               InfoMessages &info,
                               const PosizioneCella &cella)
{
    KDTabDati *tabella = Tabella(cartella, cella.idTabella);
    TipoRiga riga;
    // The row is read again from the table, so what is reported is the stored state, not text
    // still being edited.
    if (!tabella || !tabella->GetRiga(cella.riga, riga))
        return;
    QList<ErroreRegola> errori;
    ControllaRiga(cartella, cella, riga, errori);
    for (const ErroreRegola &e : qAsConst(errori)) {
        FlexMsg msg(e.IdMessaggio());
        msg.Arg(e.valore);
        info.AggiungiLink2(msg);
    }
    if (!tabella->NcdExist(FlexColumns::CD_GROUPING_BELONGTO1))
        return;
    // The link has no description columns on purpose of lookup: DescrizioneCollegata resolves them
    // through the row-id link registered for this table.
    CollegamentoRiga collegamento;
    collegamento.tabella = cella.idTabella;
    collegamento.colonnaChiave = BaseColumns::CD_BASE_ROW_ID;
    for (const QString &parte :
         PartiNonVuote(riga.CampoDatiGetRef(FlexColumns::CD_GROUPING_BELONGTO1))) {
        QString descrizione;
        // The result is not tested: a parent that is not found still gets its button, with an
        // empty description.
        DescrizioneCollegata(cartella, collegamento, parte, descrizione);
        info.AggiungiBottoneComando(parte, descrizione);
    }
}

// Works on a copy of the row and stores it with one ModificaRiga, so the two names change
// together. A false result before that leaves the row untouched.
bool RegoleTabelle::ScambiaNomi(KorCartella *cartella, StruEseguiMacro &macro)
{
    KDTabDati *tabella = Tabella(cartella, macro.idTabella);
    if (!tabella || !tabella->NcdExist(FlexColumns::CD_NAME_FIRSTNAME)
        || !tabella->NcdExist(FlexColumns::CD_NAME_FAMILYNAME))
        return false;
    if (macro.campo != FlexColumns::CD_NAME_FIRSTNAME
        && macro.campo != FlexColumns::CD_NAME_FAMILYNAME)
        return false;
    TipoRiga riga;
    if (!tabella->GetRiga(macro.riga, riga))
        return false;
    QString nome = riga.CampoDatiGetString(FlexColumns::CD_NAME_FIRSTNAME).trimmed();
    QString cognome = riga.CampoDatiGetString(FlexColumns::CD_NAME_FAMILYNAME).trimmed();
    // The cell being edited may hold text not yet stored, so its value comes from macro.testo and
    // the other name from the row.
    if (macro.campo == FlexColumns::CD_NAME_FIRSTNAME)
        nome = macro.testo.trimmed();
    else
        cognome = macro.testo.trimmed();
    const QStringList parole = nome.split(QLatin1Char(' '), Qt::SkipEmptyParts)
                               + cognome.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString nuovoNome = nome;
    QString nuovoCognome = cognome;
    // Two filled names are swapped, and a single word moves to the other column. Otherwise one
    // column holds several words and is split: "A B C" gives first name A and family name "B C",
    // whichever column it was in. With both empty nothing changes.
    if ((!nome.isEmpty() && !cognome.isEmpty()) || parole.size() == 1) {
        std::swap(nuovoNome, nuovoCognome);
    } else if (parole.size() >= 2) {
        nuovoNome = parole.first();
        nuovoCognome = parole.mid(1).join(QLatin1Char(' '));
    }
    // Reached with equal values when both are empty, identical or already split; nothing is stored
    // then.
    if (nuovoNome == nome && nuovoCognome == cognome)
        return false;
    riga.CampoDatiSetString(FlexColumns::CD_NAME_FIRSTNAME, nuovoNome);
    riga.CampoDatiSetString(FlexColumns::CD_NAME_FAMILYNAME, nuovoCognome);
    // The editor needs the new text of the cell it is in, not of the one that changed with it.
    macro.testo = macro.campo == FlexColumns::CD_NAME_FIRSTNAME ? nuovoNome : nuovoCognome;
    return cartella->ModificaRiga(tabella, macro.riga, riga);
}

// Moves a number into the empty phone cell where the command was given, from the one other phone
// column that has a value.
bool RegoleTabelle::SpostaTelefono(KorCartella *cartella, StruEseguiMacro &macro)
{
    KDTabDati *tabella = Tabella(cartella, macro.idTabella);
    if (!tabella || !IsTelefono(macro.campo))
        return false;
    TipoRiga riga;
    if (!tabella->GetRiga(macro.riga, riga))
        return false;
    // A cell with text is refused, so an existing number is not overwritten.
    if (!macro.testo.trimmed().isEmpty())
        return false;
    int origine = 0;
    int conta = 0;
    for (int t : kTelefoni) {
        if (t != macro.campo && !riga.CampoDatiGetRef(t).isEmpty()) {
            origine = t;
            ++conta;
        }
    }
    // With no other number there is nothing to move; with two or more the source would be
    // ambiguous. Home and mobile both filled give conta 2 and no change.
    if (conta != 1)
        return false;
    const QString numero = riga.CampoDatiGetString(origine);
    riga.CampoDatiSetString(macro.campo, numero);
    // Removing the source makes this a move. The number was copied out beforehand, and both
    // changes are stored by the same ModificaRiga.
    riga.CampoDatiRemove(origine);
    macro.testo = numero;
    return cartella->ModificaRiga(tabella, macro.riga, riga);
}
