// The translation-file application's answers to the table engine and the
// table view: the row check, the completion lists and translation
// suggestions, the information panel and the search command.
#include "base/document/korcartella.h"
#include "base/model/smartlistmodel.h"
#include "base/services/infomessages.h"
#include "base/services/posizionecella.h"
#include "base/services/programshortcuts.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/formatotesto.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/strueseguimacro.h"
#include "base/table/tiporiga.h"
#include "korapp/companions/translations/qttsfiles.h"
#include "korapp/companions/translations/qttsfilescolumns.h"

#include <QDomDocument>
#include <QScopeGuard>
#include <QXmlStreamReader>

#include <functional>

namespace {

using T = QtTsFilesColumns;

// Offsets from a block start, matching the numbers beside the TsMessage fields; a column is the
// block start plus its offset. The type of the first block is 1100 + 14 = 1114, the translation of
// the second 1150 + 16 = 1166. Changing one here without the matching offset in TsMessage would
// make the search, the completion lists and the word dictionary look at another field.
constexpr int kOffsetTipo = 14;
constexpr int kOffsetTraduzione = 16;
constexpr int kOffsetTraduzione2 = 17;
constexpr int kOffsetModificato = 21;
constexpr int kOffsetControllo = 23;
// Exclusive upper bound for the column numbers BloccoDiColonna accepts.
constexpr int kLimiteColonne = 4096;

const QString kTestoVuoto = QStringLiteral("translation was empty");
// Stands in for an empty stored translation in the changed-from column. Scrivi removes empty
// fields, so without it a translation added to an untranslated message would leave no mark, and
// the search for changed rows, which looks for a value, would pass over it.
const QString kOriginaleVuoto = QStringLiteral(">original empty");

// The tokens whose counts the check compares, in this order.
QStringList Simboli()
{
    // "%1" is also found inside "%12", but source and translation are counted the same way, so
    // equal texts still give equal counts.
    QStringList simboli = {QStringLiteral(";"), QStringLiteral("..."), QStringLiteral("&")};
    for (int cifra = 1; cifra <= 9; ++cifra)
        simboli << QStringLiteral("%") + QString::number(cifra);
    return simboli;
}

// Lower case, trimmed, without "&" and "...".
QString Pulito(const QString &testo)
{
    // "&Open File..." becomes "open file". The trim comes before the removals, so a blank in front
    // of a removed "..." stays: "Open ..." gives "open " with its blank.
    QString pulito = testo.toLower().trimmed();
    pulito.remove(QLatin1Char('&'));
    pulito.remove(QLatin1String("..."));
    return pulito;
}

// The translation inside a stored message element, as ReadMessage reads it
// (the first numerus form of a plural message), without building a tree.
QString TraduzioneSalvata(const QString &xml)
{
    // A streaming read, because CheckRow calls this for each language of a row and Ricalcola for
    // the whole table. Its result must stay equal to what ReadMessage puts in translation, or
    // unchanged rows would be marked as changed.
    if (xml.isEmpty())
        return QString();
    QXmlStreamReader lettore(xml);
    if (!lettore.readNextStartElement())
        return QString();
    // The plural flag sits on the message element itself, so it has to be read before the reader
    // moves on to the children.
    const bool plurale =
        lettore.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    // Counts the open elements below the message. In a message with source "A" and translation
    // "B", the start of source raises it to 1, its end brings it back to 0, and translation is
    // then met at 0.
    int profondita = 0;
    while (!lettore.atEnd()) {
        const QXmlStreamReader::TokenType token = lettore.readNext();
        if (token == QXmlStreamReader::EndElement) {
            // An end tag met at depth 0 closes the message itself, so no translation follows.
            if (--profondita < 0)
                break;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        // Depth 0 means a direct child of the message, as firstChildElement finds it in
        // ReadMessage; an element of that name nested deeper is passed over.
        if (profondita == 0 && lettore.name() == QLatin1String("translation")) {
            // Text inside child elements is included, as QDomElement::text does, and line breaks
            // become the two characters the table holds, so both sides of the comparison have the
            // same form.
            if (!plurale)
                return lettore.readElementText(QXmlStreamReader::IncludeChildElements)
                    .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
            while (lettore.readNextStartElement()) {
                if (lettore.name() == QLatin1String("numerusform"))
                    return lettore.readElementText().replace(QLatin1Char('\n'),
                                                             QStringLiteral("\\n"));
                // Steps over the whole foreign element; otherwise the loop would go down into its
                // children instead of on to the next sibling.
                lettore.skipCurrentElement();
            }
            // A plural translation without any form counts as empty, as in ReadMessage.
            return QString();
        }
        ++profondita;
    }
    return QString();
}

} // namespace

int QtTsFiles::BloccoDiColonna(int ncd)
{
    // The lower bound must be tested first: the division below rounds towards zero and would put a
    // column just under 1100 into the first block.
    if (ncd < PRIMO_BLOCCO || ncd >= kLimiteColonne)
        return -1;
    // The integer division drops the offset: for column 1166, 66 / 50 * 50 is 50, so the block
    // starts at 1150 and the caller finds offset 16.
    return PRIMO_BLOCCO + (ncd - PRIMO_BLOCCO) / PASSO_BLOCCO * PASSO_BLOCCO;
}

TsMessage QtTsFiles::StoredVersion(const QString &messageXml)
{
    // Stays with all fields empty when the text is empty, too deep or not parseable. Context and
    // sequence are empty in any case, since the element does not carry them.
    TsMessage letto;
    QDomDocument documento;
    // A stored text nested deeper than a message can be is read as none: the
    // DOM reader recurses once per level.
    if (!messageXml.isEmpty() && ProfonditaAmmessa(messageXml.toUtf8())
        && documento.setContent(messageXml))
        ReadMessage(documento.documentElement(), letto);
    return letto;
}

// Rows are tried in table order and the first that fits decides. A context rule needs the same
// context; a text rule needs the same source and either the same context or none, so a text rule
// with value "OK" and no context marks "OK" in every context. Comparisons are exact, including
// case.
QString QtTsFiles::DoNotTranslateRule(const QString &contesto, const QString &sorgente) const
{
    const KDTabDati *parametri = Tabella(ID_TAB_PARAMETRI);
    if (!parametri)
        return QString();
    const RigaList &righe = parametri->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        const QString id = riga.CampoDatiGetString(T::CD_PARAMETERS_ID);
        const QString contestoRegola = riga.CampoDatiGetString(T::CD_PARAMETERS_CONTEXT);
        if (id == QLatin1String("doNotTranslateContext") && contestoRegola == contesto)
            return id;
        if (id == QLatin1String("doNotTranslateText")
            && riga.CampoDatiGetString(T::CD_PARAMETERS_VALUE) == sorgente
            && (contestoRegola.isEmpty() || contestoRegola == contesto))
            return id;
    }
    return QString();
}

void QtTsFiles::CheckRow(int indice)
{
    // Reads the language map anew for this one row; a caller going through many rows should pass
    // the map to the other overload.
    CheckRow(indice, LanguageMap());
}

// Compares each language block of the row with its stored message and rewrites the changed-from
// and check fields. The row is edited as a copy and put back once, after the last language. An
// invalid index or a missing table changes nothing.
void QtTsFiles::CheckRow(int indice, const QMap<QString, int> &lingue)
{
    KDTabDati *testi = Tabella(ID_TAB_TESTI);
    if (!testi || !testi->GetRighe().IsIndiceValido(indice))
        return;
    RigaList &righe = testi->GetRigaList(RigaList::IdListaBase);
    TipoRiga riga = righe.At(indice);
    TsMessage base;
    base.Leggi(riga, PRIMO_BLOCCO);
    // Context and source of the first block decide the rule once for all languages of the row.
    const QString regola = DoNotTranslateRule(base.context, base.source);
    static const QStringList simboli = Simboli();
    for (int blocco : lingue) {
        TsMessage msg;
        msg.Leggi(riga, blocco);
        const QString salvata = TraduzioneSalvata(msg.messageXml);
        // Cleared first, so a translation set back to its stored text loses its mark: Scrivi
        // removes the field when the text is empty.
        msg.changedFrom1.clear();
        if (msg.translation != salvata)
            msg.changedFrom1 = salvata.isEmpty() ? kOriginaleVuoto : salvata;
        QStringList controlli;
        // An empty translation is not compared by symbols; otherwise each untranslated source with
        // an "&" or a "%1" would be reported. It gets a message only when a do-not-translate rule
        // marks the source.
        if (msg.translation.isEmpty() && !msg.source.isEmpty()) {
            if (!regola.isEmpty())
                controlli << kTestoVuoto;
        } else {
            // Source "Open %1..." with translation "Apri" has one "..." and one "%1" against none,
            // so the check message becomes ">... >%1". A surplus in the translation is reported
            // the same way as a lack.
            for (const QString &simbolo : simboli) {
                if (msg.source.count(simbolo) != msg.translation.count(simbolo))
                    controlli << QLatin1Char('>') + simbolo;
            }
        }
        msg.checkMessage = controlli.join(QLatin1Char(' '));
        msg.Scrivi(riga, blocco);
    }
    // The row goes back before the notification, so that views reading it again find the new
    // marks.
    righe.SetRiga(indice, riga);
    testi->NotifyViewRowsDataChanged(indice, 1);
}

bool QtTsFiles::RicalcolaRiga(const PosizioneCella &posizione)
{
    // During Ricalcola the map read at its start is used, which spares a pass over the columns for
    // each row; at other times the languages may have changed since, so the map is read fresh.
    if (posizione.idTabella == ID_TAB_TESTI)
        CheckRow(posizione.riga, m_inRicalcolo ? m_lingueRicalcolo : LanguageMap());
    return true;
}

void QtTsFiles::Ricalcola()
{
    const KDTabDati *testi = Tabella(ID_TAB_TESTI);
    if (!testi)
        return;
    const int righe = testi->GetRighe().Count();
    WaitToolGuard attesa(QStringLiteral("Recalculate"), righe);
    // The row hook of every row, with the language map read once.
    m_lingueRicalcolo = LanguageMap();
    m_inRicalcolo = true;
    // Resets the flag on every way out, an exception included. Left set, later row checks would go
    // on using the old map and miss a language added afterwards.
    const auto fine = qScopeGuard([this] { m_inRicalcolo = false; });
    for (int i = 0; i < righe; ++i) {
        RicalcolaRigaTabella(ID_TAB_TESTI, i, 8);
        if (WaitTool *progresso = attesa.GetWaitTool())
            progresso->Step();
    }
}

void QtTsFiles::CompletaFormatoTesto(const PosizioneCella &posizione, FormatoTesto &formato)
{
    if (posizione.idTabella == ID_TAB_TESTI) {
        const int blocco = BloccoDiColonna(posizione.campo);
        // Meaningful only with a valid block; for a column outside the blocks blocco is -1, which
        // the condition below rules out.
        const int offset = posizione.campo - blocco;
        if (blocco >= 0
            && (offset == kOffsetTipo || offset == kOffsetTraduzione
                || offset == kOffsetTraduzione2))
            formato.completamento = true;
    } else if (posizione.idTabella == ID_TAB_MODIFICHE || posizione.idTabella == ID_TAB_PARAMETRI) {
        formato.completamento = true;
    }
    // Runs for all tables, after the completion flag has been decided here.
    KorAction::CompletaFormatoTesto(posizione, formato);
}

void QtTsFiles::AggiornaRigaModificata(
    const FormatoTesto &richiesta, const QString &testo, int, int, SmartListModel *modello)
{
    if (!modello)
        return;
    // Both helpers empty the model before filling it, so a list never mixes with the one of the
    // previous cell. This one shows a description beside each key, the next one keys alone.
    const auto coppie = [modello](std::initializer_list<std::pair<const char *, QString>> voci) {
        modello->korClear();
        modello->korSetKeyOnly(false);
        for (const auto &[chiave, descrizione] : voci)
            modello->korAddPair(QLatin1String(chiave), descrizione);
    };
    const auto chiavi = [modello](const QStringList &voci) {
        modello->korClear();
        modello->korSetKeyOnly(true);
        for (const QString &voce : voci)
            modello->korAddKey(voce);
    };
    const KDTabDati *tabella = Tabella(richiesta.idTabella);
    if (!tabella)
        return;
    switch (richiesta.idTabella) {
    case ID_TAB_TESTI: {
        const int blocco = BloccoDiColonna(richiesta.campo);
        const int offset = richiesta.campo - blocco;
        // Outside the language blocks the model is left as it is.
        if (blocco < 0)
            return;
        if (offset == kOffsetTipo)
            coppie({{"unfinished", QStringLiteral("Text to be translated")},
                    {"vanished", QStringLiteral("Not to translate")},
                    {"obsolete", QStringLiteral("Not to translate")}});
        else if (offset == kOffsetTraduzione)
            Suggestions(richiesta.riga, blocco, testo, modello);
        return;
    }
    case ID_TAB_MODIFICHE: {
        // The kind of change decides what the other columns offer, so it is read from the row
        // being edited. With an invalid row it is empty and just the type column gets a list.
        const QString tipo =
            tabella->GetRighe().IsIndiceValido(richiesta.riga)
                ? tabella->GetRighe().At(richiesta.riga).CampoDatiGetString(T::CD_CHANGES_TYPE)
                : QString();
        // For a "text" change the context column names where the text is; for a "context" change
        // the before and after columns are themselves context names. Both therefore offer the
        // contexts of the Texts table.
        if (richiesta.campo == T::CD_CHANGES_TYPE)
            coppie({{"context", QStringLiteral("Context name has changed")},
                    {"text", QStringLiteral("Source text has changed")}});
        else if (richiesta.campo == T::CD_CHANGES_CONTEXT && tipo == QLatin1String("text"))
            chiavi(Contexts(T::CD_TEXTS_CONTEXT));
        else if ((richiesta.campo == T::CD_CHANGES_BEFORE || richiesta.campo == T::CD_CHANGES_AFTER)
                 && tipo == QLatin1String("context"))
            chiavi(Contexts(T::CD_TEXTS_CONTEXT));
        return;
    }
    case ID_TAB_PARAMETRI:
        if (richiesta.campo == T::CD_PARAMETERS_ID)
            coppie({{"doNotTranslateContext", QStringLiteral("Context not to translate")},
                    {"doNotTranslateText", QStringLiteral("Text not to translate")},
                    {"dictionaryKorvel", QStringLiteral("File name dictionary")},
                    {"dictionaryQtPhrases", QStringLiteral("File name dictionary")}});
        else if (richiesta.campo == T::CD_PARAMETERS_CONTEXT)
            chiavi(Contexts(T::CD_TEXTS_CONTEXT));
        else if (richiesta.campo == T::CD_PARAMETERS_LANGUAGE)
            chiavi(Languages());
        return;
    default:
        return;
    }
}

// "&Save file as %1..." is cleaned to "save file as %1" and gives "save" and "file": "as" is too
// short, "%" separates, and "1" is too short as well.
QStringList QtTsFiles::SplitWords(const QString &testo)
{
    const QString pulito = Pulito(testo);
    QStringList parole;
    QString parola;
    const auto chiudi = [&] {
        if (parola.size() >= 3)
            parole << parola;
        parola.clear();
    };
    for (const QChar c : pulito) {
        if (c.isSpace() || c.isPunct())
            chiudi();
        else
            parola += c;
    }
    // The last word has no separator behind it and would be lost without this call.
    chiudi();
    return parole;
}

void QtTsFiles::BuildWordDictionary(int blocco)
{
    m_dizionario.clear();
    // Recorded even when the table is missing; Suggestions tries again anyway as long as the
    // dictionary is empty.
    m_bloccoDizionario = blocco;
    const KDTabDati *testi = Tabella(ID_TAB_TESTI);
    if (!testi)
        return;
    const RigaList &righe = testi->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const QString traduzione = righe.At(i).CampoDatiGetString(blocco + kOffsetTraduzione);
        if (traduzione.isEmpty())
            continue;
        // Each word of the source leads to the whole translation, not to a translated word: "Save
        // file" puts its translation under both "save" and "file". A multimap is needed because
        // many sources share a word.
        for (const QString &parola :
             SplitWords(righe.At(i).CampoDatiGetString(T::CD_TEXTS_SOURCE_TEXT)))
            m_dizionario.insert(parola, traduzione);
    }
}

// Offers translations of other rows in order of closeness: same source, same source once cleaned,
// then a shared word. The modello must not be null; AggiornaRigaModificata checks it before
// calling.
void QtTsFiles::Suggestions(int indice,
                            int blocco,
                            const QString &digitato,
                            SmartListModel *modello)
{
    modello->korClear();
    modello->korSetKeyOnly(false);
    const KDTabDati *testi = Tabella(ID_TAB_TESTI);
    if (!testi)
        return;
    // Built on first use and again for another block. ImportLanguageFile sets the block number to
    // 0, which no language uses, to force a new build.
    if (m_bloccoDizionario != blocco || m_dizionario.isEmpty())
        BuildWordDictionary(blocco);
    const RigaList &righe = testi->GetRighe();
    QString chiave =
        righe.IsIndiceValido(indice) ? righe.At(indice).CampoDatiGetString(blocco + 13) : QString();
    // A typed text beginning with a blank replaces the row's source as the key, so typing " save"
    // looks for translations of "save". The blank keeps it from equal sources without one, but
    // Pulito trims it for the cleaned comparison and SplitWords drops it.
    if (digitato.startsWith(QLatin1Char(' ')))
        chiave = digitato;
    const QString chiavePulita = Pulito(chiave);
    bool esatta = false;
    for (int i = 0; i < righe.Count(); ++i) {
        if (i == indice)
            continue;
        TsMessage msg;
        msg.Leggi(righe.At(i), blocco);
        if (msg.translation.isEmpty())
            continue;
        // Exact matches are not filtered for duplicates: the same translation used in two contexts
        // appears twice, each with its context.
        if (msg.source == chiave) {
            modello->korAddPair(msg.translation,
                                QStringLiteral("<exact match> %1").arg(msg.context));
            // From here on cleaned matches are no longer added; those found in earlier rows stay
            // in the list.
            esatta = true;
        } else if (!esatta) {
            QString sorgente = msg.source.toLower();
            sorgente.remove(QLatin1Char('&'));
            sorgente.remove(QLatin1String("..."));
            if (sorgente == chiavePulita)
                modello->korAddPair(msg.translation,
                                    QStringLiteral("<match cleared> %1").arg(msg.context));
        }
    }
    for (const QString &parola : SplitWords(chiave)) {
        // Equal keys lie next to each other in the map, so the walk starts at the first and stops
        // when the key changes.
        for (auto it = m_dizionario.constFind(parola);
             it != m_dizionario.cend() && it.key() == parola;
             ++it) {
            // A translation already offered is not added again, so it keeps the label of the
            // closest kind of match.
            if (!it.value().isEmpty() && modello->korFindRowFromKey(it.value()) < 0)
                modello->korAddPair(it.value(), QStringLiteral("<word match> %1").arg(parola));
        }
    }
}

void QtTsFiles::RecuperaInfo(InfoMessages &info, const PosizioneCella &posizione)
{
    const KDTabDati *testi = Tabella(ID_TAB_TESTI);
    const int blocco = BloccoDiColonna(posizione.campo);
    // The block is computed before the table is known, so the table test is what keeps a column
    // number of another table from being read as a language block.
    if (posizione.idTabella != ID_TAB_TESTI || !testi || blocco < 0
        || !testi->GetRighe().IsIndiceValido(posizione.riga))
        return;
    const TipoRiga &riga = testi->GetRighe().At(posizione.riga);
    TsMessage msg;
    msg.Leggi(riga, blocco);
    TsMessage base;
    base.Leggi(riga, PRIMO_BLOCCO);
    const QString salvata = StoredVersion(msg.messageXml).translation;
    const auto voce = [&info](const QString &titolo, const QString &valore) {
        info.AggiungiBottoneComando(titolo, valore);
    };
    const auto seNonVuota = [&voce](const QString &titolo, const QString &valore) {
        if (!valore.isEmpty())
            voce(titolo, valore);
    };
    seNonVuota(QStringLiteral("Do not translate"), DoNotTranslateRule(base.context, base.source));
    seNonVuota(QStringLiteral("Check"), msg.checkMessage);
    // The stored text is shown just when the current one differs; a translation added to an empty
    // one shows no entry, because seNonVuota drops the empty original.
    if (salvata != msg.translation)
        seNonVuota(QStringLiteral("Original"), salvata);
    seNonVuota(QStringLiteral("Comment"), msg.comment);
    seNonVuota(QStringLiteral("Extra comment"), msg.extraComment);
    // These four appear even when empty, unlike the optional entries around them.
    voce(QStringLiteral("Context"), msg.context);
    voce(QStringLiteral("File"), msg.fileName);
    voce(QStringLiteral("Type"), msg.type);
    voce(QStringLiteral("Source"), msg.source);
    seNonVuota(QStringLiteral("Translation2"), msg.translation2);
}

bool QtTsFiles::EseguiMacro(StruEseguiMacro &macro)
{
    const KDTabDati *testi = Tabella(ID_TAB_TESTI);
    if (macro.idTabella != ID_TAB_TESTI || !testi)
        return false;
    const RigaList &righe = testi->GetRighe();
    const int n = righe.Count();
    // The rows after r to the end, then from the first up to r - 1.
    const auto cerca = [&](const std::function<bool(const TipoRiga &)> &condizione) {
        // With 5 rows and the cursor on row 3 the order is 4, 0, 1, 2; the current row is not
        // tried. With no row or a single one the loop does not run, which also avoids a division
        // by zero.
        for (int passo = 1; passo < n; ++passo) {
            const int i = (macro.riga + passo) % n;
            // A starting row of -1 leads to row 0 first. Lower starting values give negative
            // remainders, which this test skips.
            if (i >= 0 && condizione(righe.At(i)))
                return i;
        }
        return -1;
    };
    const int blocco = BloccoDiColonna(macro.campo);
    int trovata = -1;
    if (blocco >= 0 && macro.campo - blocco == kOffsetTipo)
        trovata = cerca([&](const TipoRiga &r) {
            return r.CampoDatiGetString(macro.campo) == QLatin1String("unfinished");
        });
    // In the type column this is the fallback once no "unfinished" row is left. In the check and
    // changed columns it is the search itself, since CheckRow leaves a value there just on rows
    // with something to report.
    if (trovata < 0)
        trovata =
            cerca([&](const TipoRiga &r) { return !r.CampoDatiGetString(macro.campo).isEmpty(); });
    if (trovata < 0)
        return false;
    // Set on success alone, so after a false the caller's destination is untouched.
    macro.rigaDestinazione = trovata;
    return true;
}

// Decides whether the command is offered and under which text. The three columns named here get
// it, although EseguiMacro can search other Texts columns too; "%1" takes the shortcut.
bool QtTsFiles::EseguiMacroEnabled(StruEseguiMacro &macro)
{
    const int blocco = BloccoDiColonna(macro.campo);
    if (macro.idTabella != ID_TAB_TESTI || blocco < 0)
        return false;
    QString testo;
    switch (macro.campo - blocco) {
    case kOffsetTipo:
        testo = QStringLiteral("%1 Search next unfinished");
        break;
    case kOffsetControllo:
        testo = QStringLiteral("%1 Search next message");
        break;
    case kOffsetModificato:
        testo = QStringLiteral("%1 Search next changed");
        break;
    default:
        return false;
    }
    macro.testoComando = testo.arg(shortcutText(ShortcutColumnFunction));
    return true;
}
