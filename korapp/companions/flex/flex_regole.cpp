/*
 * Fills m_regole with the rules behind the checks, suggestions, descriptions and F6 commands of
 * the open document's tables. AggiornaRegole empties the set, runs a builder for each known table
 * id the document holds, and ends with RegoleGeneriche, which works from column names and column
 * presence. The order matters, because the generic pass looks at what the specific builders
 * registered and then leaves row-id rules and links in place. The result reflects the tables and
 * columns present at that moment, so it has to be rebuilt when they change.
 */
#include "base/document/korcartella.h"
#include "base/services/flextext.h"
#include "base/table/basecolumns.h"
#include "base/table/kdtabdati.h"
#include "korapp/companions/flex/flex.h"
#include "korapp/companions/flex/flexcolumns.h"

namespace {

constexpr int kRowId = BaseColumns::CD_BASE_ROW_ID;

// With descrizioni left empty the link can still get a text: RegoleTabelle::ColonneDescrizione
// looks for a registered link with the same table and key column and takes its columns.
CollegamentoRiga Collegamento(int tabella, int chiave, const QList<int> &descrizioni = {})
{
    CollegamentoRiga c;
    c.tabella = tabella;
    c.colonnaChiave = chiave;
    c.colonneDescrizione = descrizioni;
    return c;
}

// Sets the identifying fields and leaves flags such as multiValore and normalizza at the defaults
// of RegolaCampo. Callers change flags before adding the rule, because the set keeps its own copy.
RegolaCampo Regola(int tabella, int colonna, int tipo)
{
    RegolaCampo r;
    r.tabella = tabella;
    r.colonna = colonna;
    r.tipo = tipo;
    return r;
}

// testo is the FlexText id that TestoMacroCella turns into the command's label.
RegolaMacro Macro(int tabella, int colonna, int tipo, int testo)
{
    RegolaMacro m;
    m.tabella = tabella;
    m.colonna = colonna;
    m.tipo = tipo;
    m.testo = testo;
    return m;
}

// One of the three protections is enough. RegoleGeneriche asks for it before choosing a
// description column, because CompilaDescrizioni overwrites that column whenever the looked-up
// text differs.
bool IsProtetta(const TipoColonna &colonna)
{
    return colonna.IsDiSistemaProtetto() || colonna.IsUserProtetto() || colonna.IsVersionProtetto();
}

} // namespace

// RegoleArticoli and RegoleGeneriche dereference GetCartella() without a test, so they rely on the
// document check made here.
void Flex::AggiornaRegole()
{
    // Clearing comes before the document test, so that without a document no rules of the previous
    // one linger.
    m_regole.Svuota();
    KorCartella *cartella = GetCartella();
    if (!cartella)
        return;
    if (cartella->GetDataUnit(ID_TAB_CONTATTI))
        RegoleContatti(ID_TAB_CONTATTI);
    // The casts make this a list of int whatever type the ids have.
    for (int id : {int(ID_TAB_SCADENZE), int(ID_TAB_PRESTITI_FLEX), int(ID_TAB_DIARIO)}) {
        if (cartella->GetDataUnit(id))
            RegoleScadenze(id);
    }
    if (cartella->GetDataUnit(ID_TAB_ARTICOLI))
        RegoleArticoli(ID_TAB_ARTICOLI);
    if (cartella->GetDataUnit(ID_TAB_PROGRESSIVI))
        RegoleOpere(ID_TAB_PROGRESSIVI);
    // Runs last because it fills gaps: a row-id link added by RegoleArticoli, for example, stops
    // the fallback to the Description column.
    RegoleGeneriche();
}

void Flex::RegoleContatti(int t)
{
    using C = FlexColumns;
    // Gives columns that hold a contact's row id their text: the non-empty values of these four
    // columns, joined in this order.
    m_regole.AggiungiCollegamento(Collegamento(t,
                                               kRowId,
                                               {C::CD_NAME_FIRSTNAME,
                                                C::CD_NAME_FAMILYNAME,
                                                C::CD_ORGANISATION_NAME,
                                                C::CD_ADDRESS_LOCALITY}));
    // A second link on the same table, keyed by postal code. The postal code rule below carries no
    // description columns and finds these through the shared table and key.
    m_regole.AggiungiCollegamento(
        Collegamento(t,
                     C::CD_ADDRESS_POSTALCODE,
                     {C::CD_ADDRESS_LOCALITY, C::CD_ADDRESS_COUNTRY, C::CD_ADDRESS_COUNTRY_CODE}));
    // The command works on the pair of names, so it is registered on both columns and can start
    // from either.
    for (int ncd : {C::CD_NAME_FIRSTNAME, C::CD_NAME_FAMILYNAME})
        m_regole.AggiungiRegolaMacro(
            Macro(t, ncd, RegolaMacro::MACRO_NOMI, FlexText::F6TEXT_FIRSTLASTNAME));
    for (int ncd : {C::CD_COMMUNICATION_PHONE_HOME,
                    C::CD_COMMUNICATION_PHONE_MAIN,
                    C::CD_COMMUNICATION_PHONE_MOBILE,
                    C::CD_COMMUNICATION_PHONE_OTHER,
                    C::CD_COMMUNICATION_PHONE_WORK})
        m_regole.AggiungiRegolaMacro(
            Macro(t, ncd, RegolaMacro::MACRO_TELEFONO, FlexText::F6TEXT_SPOSTATELEFONO));
    // Linked to its own column: the postal codes already entered in the table become the
    // suggestions for new ones.
    RegolaCampo postale = Regola(t, C::CD_ADDRESS_POSTALCODE, RegolaCampo::REGOLA_VALORI_COLLEGATI);
    postale.collegamento = Collegamento(t, C::CD_ADDRESS_POSTALCODE);
    m_regole.AggiungiRegolaCampo(postale);
    m_regole.AggiungiRegolaCampo(Regola(t, C::CD_ADDRESS_COUNTRY_CODE, RegolaCampo::REGOLA_PAESI));
}

void Flex::RegoleScadenze(int t)
{
    RegolaCampo scadenza =
        Regola(t, FlexColumns::CD_DATE_EXPIRATION, RegolaCampo::REGOLA_DATA_COLLEGATA);
    // Table 0 is enough here, because SuggerimentiCella reads the reference date from the cell's
    // own table and row. For the expiration cell of row 5 it reads CD_DATE of row 5.
    scadenza.collegamento = Collegamento(0, FlexColumns::CD_DATE);
    m_regole.AggiungiRegolaCampo(scadenza);
}

// Item tables may differ in their columns, so columns are tested before rules are built on them.
void Flex::RegoleArticoli(int t)
{
    using C = FlexColumns;
    const KDTabDati *tabella = GetCartella()->GetDataUnit(t);
    if (!tabella)
        return;
    QList<int> descrizione;
    if (tabella->NcdExist(BaseColumns::CD_BASE_DESCRIPTION))
        descrizione << BaseColumns::CD_BASE_DESCRIPTION;
    // The title column stands for the whole group: when it exists, author and director are taken
    // as description columns without a test of their own.
    if (tabella->NcdExist(C::CD_OPERA_TITLE))
        descrizione << C::CD_OPERA_TITLE << C::CD_OPERA_AUTHOR << C::CD_OPERA_DIRECTOR;
    // Registered even when descrizione is empty; the link then exists and the generic pass adds no
    // other for this key.
    m_regole.AggiungiCollegamento(Collegamento(t, kRowId, descrizione));
    // The allowed values of one column are those of the other in the same table, so both must
    // exist.
    if (tabella->NcdExist(C::CD_GROUPING_GROUP_SUMIN)
        && tabella->NcdExist(C::CD_GROUPING_GROUP_FORSUM)) {
        RegolaCampo gruppo =
            Regola(t, C::CD_GROUPING_GROUP_SUMIN, RegolaCampo::REGOLA_VALORI_COLLEGATI);
        gruppo.collegamento = Collegamento(t, C::CD_GROUPING_GROUP_FORSUM);
        gruppo.normalizza = true;
        m_regole.AggiungiRegolaCampo(gruppo);
    }
    for (int ncd : {C::CD_OPERA_AUTHOR,
                    C::CD_OPERA_PUBLISHER,
                    C::CD_OPERA_CAST,
                    C::CD_OPERA_DIRECTOR,
                    C::CD_OPERA_AUDIANCE,
                    C::CD_OPERA_CATEGORY,
                    C::CD_OPERA_GENRE}) {
        if (!tabella->NcdExist(ncd))
            continue;
        RegolaCampo propri = Regola(t, ncd, RegolaCampo::REGOLA_VALORI_PROPRI);
        // Lets "A;B" be completed part by part, with parts already typed left out of the
        // suggestions.
        propri.multiValore = true;
        m_regole.AggiungiRegolaCampo(propri);
    }
    if (tabella->NcdExist(C::CD_OPERA_ISBN))
        m_regole.AggiungiRegolaMacro(
            Macro(t, C::CD_OPERA_ISBN, RegolaMacro::MACRO_ISBN, FlexText::F6TEXT_ISBNRIPRENDIDATI));
}

void Flex::RegoleOpere(int t)
{
    using C = FlexColumns;
    m_regole.AggiungiCollegamento(
        Collegamento(t, kRowId, {C::CD_OPERA_TITLE, C::CD_OPERA_AUTHOR, C::CD_OPERA_DIRECTOR}));
    RegolaCampo id = Regola(t, kRowId, RegolaCampo::REGOLA_PROGRESSIVO_ARCHIVIO);
    // Turns the duplicate check on. It counts the main and archive lists together, so an id used
    // once in each is reported.
    id.saltaControlloDuplicati = false;
    m_regole.AggiungiRegolaCampo(id);
}

void Flex::RegoleGeneriche()
{
    using C = FlexColumns;
    // Three passes over the same tables: links found by XML name, row-id and belong-to rules, then
    // fallback links. The last must follow the specific builders, since it adds a link just where
    // none is registered.
    const QList<KDTabDati *> tabelle = GetCartella()->GetListaDataUnit(false, false);

    // Links by XML name: a column "<H>Id..." names a row of table H by its RowId.
    for (KDTabDati *t : tabelle) {
        const QVector<TipoColonna> &colonne = t->GetListaViste().GetCampi().GetColonne();
        for (KDTabDati *h : tabelle) {
            const QString nome = h->GetNomeXml();
            // An empty name would shorten the prefix to "Id" and match unrelated columns.
            if (nome.isEmpty() || !h->NcdExist(kRowId))
                continue;
            const QString prefissoId = nome + QStringLiteral("Id");
            const QString prefissoDescrizione = nome + QStringLiteral("Description");
            for (const TipoColonna &k : colonne) {
                const QString xmlChiave = k.GetNomeCampoXML();
                if (!xmlChiave.startsWith(prefissoId))
                    continue;
                RegolaCampo regola =
                    Regola(t->GetId(), k.GetNrCampoDati(), RegolaCampo::REGOLA_VALORI_COLLEGATI);
                regola.collegamento = Collegamento(h->GetId(), kRowId);
                regola.multiValore = true;
                regola.normalizza = true;
                m_regole.AggiungiRegolaCampo(regola);

                // The suffix pairs key and text columns. For a table named "Items", "ItemsId2" has
                // suffix "2" and matches "ItemsDescription2", not "ItemsDescription". With several
                // matches the last one is kept.
                const QString suffisso = xmlChiave.mid(prefissoId.size());
                int destinazione = 0;
                for (const TipoColonna &d : colonne) {
                    const QString xml = d.GetNomeCampoXML();
                    if (xml.startsWith(prefissoDescrizione) && IsProtetta(d)
                        && xml.mid(prefissoDescrizione.size()) == suffisso)
                        destinazione = d.GetNrCampoDati();
                }
                if (destinazione > 0) {
                    RegolaDescrizione descrizione;
                    descrizione.tabella = t->GetId();
                    descrizione.colonnaChiave = k.GetNrCampoDati();
                    descrizione.collegamento = Collegamento(h->GetId(), kRowId);
                    descrizione.colonnaDestinazione = destinazione;
                    m_regole.AggiungiRegolaDescrizione(descrizione);
                }
            }
        }
    }

    // Progressive row ids and the rows a row belongs to.
    for (KDTabDati *y : tabelle) {
        const int id = y->GetId();
        // A row-id rule that already exists, such as the one from RegoleOpere, is kept.
        if (y->NcdExist(kRowId) && !m_regole.EsisteRegolaCampo(id, kRowId)) {
            RegolaCampo regola = Regola(id, kRowId, RegolaCampo::REGOLA_PROGRESSIVO_ARCHIVIO);
            regola.saltaControlloDuplicati = false;
            m_regole.AggiungiRegolaCampo(regola);
        }
        const std::pair<int, int> appartenenze[] = {
            {C::CD_GROUPING_BELONGTO1, C::CD_GROUPING_BELONGTO1_DESCRIPTION},
            {C::CD_GROUPING_BELONGTO2, C::CD_GROUPING_BELONGTO2_DESCRIPTION}};
        for (const auto &[chiave, testo] : appartenenze) {
            if (!y->NcdExist(chiave) || m_regole.EsisteRegolaCampo(id, chiave))
                continue;
            RegolaCampo regola = Regola(id, chiave, RegolaCampo::REGOLA_VALORI_COLLEGATI);
            // The link points back to the same table: a row belongs to other rows of its own
            // table, named by row id.
            regola.collegamento = Collegamento(id, kRowId);
            regola.multiValore = true;
            regola.normalizza = true;
            m_regole.AggiungiRegolaCampo(regola);
            RegolaDescrizione esistente;
            // Avoids two description rules writing to the same column, where the later would
            // overwrite the earlier.
            if (y->NcdExist(testo) && !m_regole.TrovaRegolaDescrizione(id, testo, esistente)) {
                RegolaDescrizione descrizione;
                descrizione.tabella = id;
                descrizione.colonnaChiave = chiave;
                descrizione.collegamento = Collegamento(ID_TAB_CONTATTI, kRowId);
                descrizione.colonnaDestinazione = testo;
                descrizione.multiValore = true;
                m_regole.AggiungiRegolaDescrizione(descrizione);
            }
        }
    }

    // Every table with row ids is described by its Description unless it has a link.
    for (KDTabDati *h : tabelle) {
        CollegamentoRiga esistente;
        if (h->NcdExist(kRowId) && !m_regole.TrovaCollegamento(h->GetId(), kRowId, esistente))
            m_regole.AggiungiCollegamento(
                Collegamento(h->GetId(), kRowId, {BaseColumns::CD_BASE_DESCRIPTION}));
    }
}
