/*
 * Turns Google feeds into table rows and table edits into a list of changes. Two structures carry
 * the state: registeredIds maps each Google id to the entry's XML as last seen and is stored in
 * the document, while contactsIndex maps an id to its row number. A registered id without a row
 * therefore means a contact deleted locally. ReadContactsFeed loads everything through CaricaTutto
 * when lastUpdate is empty and otherwise merges through Unisci. CollectChanges compares the same
 * structures the other way round, for sending. Groups must be read before contacts, since
 * EntryToRiga needs their rows.
 */
#include "cloud/google/gcontacts_xmlparser.h"

#include "base/document/korcartella.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "cloud/google/gcontactstext.h"
#include "cloud/google/rigaconverter.h"
#include "system/apptext.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QSet>

#include <algorithm>

using namespace RigaConverter;

namespace {

const QString kRegisteredIds = QStringLiteral("RegisteredIds");

// The name of a Google system group in the language of the groups' document.
QString NomeGruppoSistema(const QString &id, const KDTabDati *gruppi)
{
    const struct
    {
        const char *id;
        int testo;
    } sistema[] = {
        {"Contacts", GContactsText::GROUP_MYCONTACTS},
        {"Friends", GContactsText::GROUP_FRIENDS},
        {"Family", GContactsText::GROUP_FAMILY},
        {"Coworkers", GContactsText::GROUP_COWORKERS},
    };
    const KorCartella *cartella = gruppi ? gruppi->GetDocumento() : nullptr;
    for (const auto &s : sistema) {
        if (id == QLatin1String(s.id))
            return GContactsText(s.testo).GetText(cartella ? cartella->GetLangModule() : nullptr);
    }
    // An id that is not in the list is used as the name itself.
    return id;
}

bool Annullato()
{
    // Without a progress tool nothing can be cancelled, and the loops run to their end.
    WaitTool *tool = WaitTool::Instance();
    return tool && tool->IsCanceled();
}

void Passo()
{
    if (WaitTool *tool = WaitTool::Instance())
        tool->Step();
}

} // namespace

GContacts_XmlParser::GContacts_XmlParser(KDTabDati *contatti,
                                         KDTabDati *gruppi,
                                         const QString &account_)
    : account(account_)
    , m_contatti(contatti)
    , m_gruppi(gruppi)
{
    RicostruisciIndice();
    LeggiRegistrati();
}

void GContacts_XmlParser::LeggiRegistrati()
{
    // Cleared first, so a missing or unreadable setting leaves an empty register, in which no
    // contact counts as deleted locally.
    registeredIds.clear();
    KorCartella *cartella = m_contatti ? m_contatti->GetDocumento() : nullptr;
    QString testo;
    if (!cartella
        || !cartella->LeggiImpostazione(
            &testo, QLatin1String(SEZIONE), QLatin1String(SOTTOSEZIONE), kRegisteredIds)
        || testo.isEmpty())
        return;
    QDomDocument doc;
    if (!doc.setContent(testo, false))
        return;
    for (QDomElement e = doc.documentElement().firstChildElement(QStringLiteral("entry"));
         !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("entry")))
        registeredIds.insert(e.firstChildElement(QStringLiteral("id")).text(), Serializza(e));
}

void GContacts_XmlParser::SaveRegisteredIds()
{
    QDomDocument doc;
    doc.setContent(QStringLiteral("<feed></feed>"));
    QDomElement radice = doc.documentElement();
    for (auto it = registeredIds.cbegin(); it != registeredIds.cend(); ++it) {
        // Each stored entry is a document of its own and has to be imported before it can hang
        // under the new root. One that no longer parses is left out of the saved setting.
        QDomDocument voce;
        if (voce.setContent(it.value(), false))
            radice.appendChild(doc.importNode(voce.documentElement(), true));
    }
    if (KorCartella *cartella = m_contatti ? m_contatti->GetDocumento() : nullptr)
        cartella->ScriviImpostazione(
            doc.toString(3), QLatin1String(SEZIONE), QLatin1String(SOTTOSEZIONE), kRegisteredIds);
}

void GContacts_XmlParser::Reset()
{
    // The empty date makes the next contacts feed a full load, and the empty register keeps rows
    // missing from the table from being taken for local deletions.
    lastUpdate.clear();
    registeredIds.clear();
    if (KorCartella *cartella = m_contatti ? m_contatti->GetDocumento() : nullptr)
        cartella->ScriviImpostazione(
            QString(), QLatin1String(SEZIONE), QLatin1String(SOTTOSEZIONE), kRegisteredIds);
    RicostruisciIndice();
}

void GContacts_XmlParser::RicostruisciIndice()
{
    contactsIndex.clear();
    if (!m_contatti)
        return;
    const RigaList &righe = m_contatti->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const QString &id = righe.At(i).CampoDatiGetRef(CD_GOOGLE_ID);
        // When two rows carry the same id the first one is indexed. The values are row positions,
        // so the index must be rebuilt after rows are inserted or removed.
        if (!id.isEmpty() && !contactsIndex.contains(id))
            contactsIndex.insert(id, i);
    }
}

void GContacts_XmlParser::ReadGroupsFeed(const QString &testo)
{
    if (testo.isEmpty())
        return;
    // Parsed before the table is emptied: a feed that does not parse leaves
    // the groups as they were.
    QDomDocument doc;
    QString errore;
    if (!doc.setContent(testo, false, &errore)) {
        emit sigParseError(errore, -1, -1);
        return;
    }
    RigaList &gruppi = m_gruppi->GetRigaList(RigaList::IdListaBase);
    m_gruppi->NotifyViewBeginAllDataChange();
    gruppi.ClearRighe();
    for (QDomElement e = doc.documentElement().firstChildElement(QStringLiteral("entry"));
         !e.isNull();
         e = e.nextSiblingElement()) {
        const QString id = e.firstChildElement(QStringLiteral("id")).text();
        QString nome;
        const QDomElement sistema = e.firstChildElement(QStringLiteral("gContact:systemGroup"));
        // System groups get a name in the document's language; the others keep the title from the
        // feed.
        if (sistema.isNull()) {
            nome = e.firstChildElement(QStringLiteral("title")).text();
        } else {
            nome = NomeGruppoSistema(sistema.attribute(QStringLiteral("id")), m_gruppi);
        }
        const QString sorgente = Serializza(e);
        const bool cancellato = !e.firstChildElement(QStringLiteral("gd:deleted")).isNull();
        int indice = -1;
        // Finds an id that occurred earlier in this same feed, as the table was just emptied. The
        // later entry then wins: it updates the row, or removes it if marked deleted. A deleted
        // entry with no row yet is skipped.
        if (gruppi.TrovaRiga(CD_GOOGLE_ID, id, indice)) {
            if (cancellato) {
                gruppi.RemoveAt(indice);
            } else {
                gruppi.CampoDatiSet(indice, CD_GOOGLE_ID, id);
                gruppi.CampoDatiSet(indice, CD_BASE_ROW_ID, nome);
                gruppi.CampoDatiSet(indice, CD_GOOGLE_SOURCE_XML, sorgente);
            }
        } else if (!cancellato) {
            TipoRiga riga;
            riga.CampoDatiSetString(CD_GOOGLE_ID, id);
            riga.CampoDatiSetString(CD_BASE_ROW_ID, nome);
            riga.CampoDatiSetString(CD_GOOGLE_SOURCE_XML, sorgente);
            gruppi.AppendRiga(riga, true);
        }
    }
    m_gruppi->NotifyViewEndAllDataChange();
    m_gruppi->SetModificato(true);
}

bool GContacts_XmlParser::PrimaDi(const TipoRiga &a, const TipoRiga &b) const
{
    for (int ncd : {CD_NAME_FAMILYNAME, CD_NAME_FIRSTNAME, CD_NAME_MIDDLENAME}) {
        // The first differing name field decides, by character code: "Zeta" comes before "alfa".
        // Rows equal in all three fields return false both ways, as std::stable_sort requires.
        const int c =
            QString::compare(a.CampoDatiGetRef(ncd), b.CampoDatiGetRef(ncd), Qt::CaseSensitive);
        if (c != 0)
            return c < 0;
    }
    return false;
}

void GContacts_XmlParser::ReadContactsFeed(const QString &testo)
{
    if (testo.isEmpty())
        return;
    RicostruisciIndice();
    QDomDocument doc;
    QString errore;
    if (!doc.setContent(testo, false, &errore)) {
        emit sigParseError(errore, -1, -1);
        return;
    }
    const QDomElement radice = doc.documentElement();
    const QString idFeed = radice.firstChildElement(QStringLiteral("id")).text();
    // A parser without an account takes that of the first feed it reads. After that a feed of
    // another account is refused before any row changes.
    if (account.isEmpty())
        account = idFeed;
    else if (account != idFeed) {
        emit sigParseError(tr("Those contacts do not belong to the chosen user!"), -1, -1);
        return;
    }
    totalResults =
        radice.firstChildElement(QStringLiteral("openSearch:totalResults")).text().toInt();
    if (lastUpdate.isEmpty())
        CaricaTutto(radice);
    else
        Unisci(radice);
    // Set only after the load or merge, because the choice above depends on the old value. The
    // early returns leave it as it was.
    lastUpdate = radice.firstChildElement(QStringLiteral("updated")).text();
    SaveRegisteredIds();
}

void GContacts_XmlParser::CaricaTutto(const QDomElement &radice)
{
    if (totalResults < 1)
        return;
    WaitToolGuard attesa(AppText(AppText::WAIT_OPERAZIONEINCORSO), totalResults);
    const RigaList &gruppi = m_gruppi->GetRighe();
    std::vector<TipoRiga> nuove;
    for (QDomElement e = radice.firstChildElement(QStringLiteral("entry")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("entry"))) {
        if (Annullato())
            break;
        TipoRiga riga = EntryToRiga(e, gruppi);
        registeredIds.insert(riga.CampoDatiGetString(CD_GOOGLE_ID),
                             riga.CampoDatiGetString(CD_GOOGLE_SOURCE_XML));
        // Rows are gathered apart from the table so they can be sorted first. After a cancel,
        // those converted so far are still added.
        nuove.push_back(riga);
        Passo();
    }
    // Stable, so contacts with equal names keep the order of the feed.
    std::stable_sort(nuove.begin(), nuove.end(), [this](const TipoRiga &a, const TipoRiga &b) {
        return PrimaDi(a, b);
    });
    RigaList &righe = m_contatti->GetRigaList(RigaList::IdListaBase);
    m_contatti->NotifyViewBeginAllDataChange();
    for (const TipoRiga &riga : nuove)
        righe.AppendRiga(riga, true);
    // Runs backwards, since RemoveAt moves the later rows down and a forward loop would skip the
    // one after each removal.
    for (int i = righe.Count() - 1; i >= 0; --i)
        if (righe.At(i).IsVuota())
            righe.RemoveAt(i);
    m_contatti->NotifyViewEndAllDataChange();
    if (!nuove.empty())
        m_contatti->SetModificato(true);
    RicostruisciIndice();
}

RigaList GContacts_XmlParser::ContattiCancellati() const
{
    RigaList cancellati;
    const RigaList &gruppi = m_gruppi->GetRighe();
    for (auto it = registeredIds.cbegin(); it != registeredIds.cend(); ++it) {
        // Right only with an up-to-date contactsIndex, which is why ReadContactsFeed and
        // CollectChanges rebuild it first. The lost row is recreated from the registered XML.
        if (contactsIndex.contains(it.key()))
            continue;
        QDomDocument doc;
        doc.setContent(it.value(), false);
        cancellati.AppendRiga(EntryToRiga(doc.documentElement(), gruppi), false);
    }
    return cancellati;
}

void GContacts_XmlParser::Unisci(const QDomElement &radice)
{
    WaitToolGuard attesa(AppText(AppText::WAIT_OPERAZIONEINCORSO), totalResults);
    const RigaList &gruppi = m_gruppi->GetRighe();
    RigaList &righe = m_contatti->GetRigaList(RigaList::IdListaBase);

    QSet<QString> cancellatiLocali;
    const RigaList cancellati = ContattiCancellati();
    for (int i = 0; i < cancellati.Count(); ++i)
        cancellatiLocali.insert(cancellati.At(i).CampoDatiGetString(CD_GOOGLE_ID));

    QStringList cancellatiRemoti;
    // The loop only sorts the entries into lists and leaves the table alone, so the positions in
    // contactsIndex stay valid until it ends.
    std::vector<TipoRiga> nuovi, aggiornati, conflitti;
    for (QDomElement e = radice.firstChildElement(QStringLiteral("entry")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("entry"))) {
        if (Annullato())
            break;
        Passo();
        TipoRiga remota = EntryToRiga(e, gruppi);
        const QString id = remota.CampoDatiGetString(CD_GOOGLE_ID);
        if (!e.firstChildElement(QStringLiteral("gd:deleted")).isNull()) {
            cancellatiRemoti.append(id);
            continue;
        }
        // A local deletion beats a remote edit: the contact is not brought back, and as its id
        // stays registered the next CollectChanges still reports the deletion.
        if (cancellatiLocali.contains(id))
            continue;
        const auto trovato = contactsIndex.constFind(id);
        if (trovato == contactsIndex.cend()) {
            nuovi.push_back(remota);
            continue;
        }
        const TipoRiga &locale = righe.At(trovato.value());
        // Archived rows and rows marked as not synchronised keep their local content.
        if (!locale.CampoDatiGetRef(CD_BASE_ARCHIVED_DATE).isEmpty()
            || !locale.CampoDatiGetRef(CD_GOOGLE_NOTSYNCRONIZED).isEmpty())
            continue;
        // An equal etag means the contact at Google is the version this row already has, so local
        // edits stay for the next send.
        if (locale.CampoDatiGetRef(CD_GOOGLE_ETAG) == remota.CampoDatiGetRef(CD_GOOGLE_ETAG))
            continue;
        // A conflict needs a field changed here whose value is not empty and differs from the
        // remote one. If the local phone became 111 and the remote one is 222, the entry goes to
        // conflitti; if both are 111, it is an ordinary update. A field emptied locally does not
        // count, and the remote value fills it again.
        const QList<int> cambiati = ChangedIds(locale, gruppi);
        bool stessi = true;
        for (int ncd : cambiati)
            if (!locale.CampoDatiGetRef(ncd).isEmpty()
                && locale.CampoDatiGetRef(ncd) != remota.CampoDatiGetRef(ncd))
                stessi = false;
        if (stessi)
            aggiornati.push_back(remota);
        else
            conflitti.push_back(remota);
    }

    const bool cambiata =
        !aggiornati.empty() || !nuovi.empty() || !cancellatiRemoti.isEmpty() || !conflitti.empty();
    m_contatti->NotifyViewBeginAllDataChange();
    // Updates go first because they use the positions in contactsIndex, which the insertions below
    // make stale.
    for (const TipoRiga &remota : aggiornati) {
        const QString id = remota.CampoDatiGetString(CD_GOOGLE_ID);
        TipoRiga &locale = righe.At(contactsIndex.value(id));
        for (int ncd : UsedIds())
            locale.CampoDatiCopia(ncd, remota);
        for (int ncd : {CD_GOOGLE_LAST_UPDATE, CD_GOOGLE_ETAG, CD_GOOGLE_SOURCE_XML})
            locale.CampoDatiCopia(ncd, remota);
        registeredIds.insert(id, remota.CampoDatiGetString(CD_GOOGLE_SOURCE_XML));
    }
    for (const TipoRiga &remota : nuovi) {
        // Goes in before the first row that does not sort ahead of it, so the new contact lands
        // above existing ones of the same name.
        int posizione = 0;
        while (posizione < righe.Count() && PrimaDi(righe.At(posizione), remota))
            ++posizione;
        righe.InserisciRiga(posizione, remota, true);
        registeredIds.insert(remota.CampoDatiGetString(CD_GOOGLE_ID),
                             remota.CampoDatiGetString(CD_GOOGLE_SOURCE_XML));
    }
    RicostruisciIndice();
    for (const QString &id : cancellatiRemoti)
        Unregister(id);
    // Each conflict finds its local row by Google id when it is applied, so
    // rows inserted for earlier conflicts do not shift it.
    for (const TipoRiga &remota : conflitti) {
        const QString id = remota.CampoDatiGetString(CD_GOOGLE_ID);
        int posizione = -1;
        if (!righe.TrovaRiga(CD_GOOGLE_ID, id, posizione))
            continue;
        // The local row must lose its id before the remote one enters, or two rows would share it.
        // With the local row at 4, the remote row takes 4 and the local one moves to 5, where it
        // gets its marker. Unregister also dropped the id from the register, so it is added again.
        Unregister(id);
        righe.InserisciRiga(posizione, remota, true);
        righe.At(posizione + 1).marcatore = 2;
        registeredIds.insert(id, remota.CampoDatiGetString(CD_GOOGLE_SOURCE_XML));
    }
    m_contatti->NotifyViewEndAllDataChange();
    if (cambiata)
        m_contatti->SetModificato(true);
    RicostruisciIndice();
}

void GContacts_XmlParser::Unregister(const QString &id)
{
    registeredIds.remove(id);
    if (id.isEmpty() || !m_contatti)
        return;
    RigaList &righe = m_contatti->GetRigaList(RigaList::IdListaBase);
    int indice = -1;
    // The row stays in the table but is cut off from Google. With the mark set and the id gone,
    // CollectChanges finds no operation for it, so it is neither sent as new nor reported as
    // deleted.
    if (righe.TrovaRiga(CD_GOOGLE_ID, id, indice)) {
        TipoRiga &riga = righe.At(indice);
        riga.CampoDatiSetString(CD_GOOGLE_NOTSYNCRONIZED, QStringLiteral("1"));
        riga.CampoDatiRemove(CD_GOOGLE_ID);
        riga.CampoDatiRemove(CD_GOOGLE_ETAG);
        riga.CampoDatiRemove(CD_GOOGLE_SOURCE_XML);
    }
}

RigaList GContacts_XmlParser::CollectChanges()
{
    // The table may have been edited since the last build, and a stale index would hide deletions
    // from ContattiCancellati.
    RicostruisciIndice();
    RigaList risultato;
    const RigaList &gruppi = m_gruppi->GetRighe();
    const RigaList cancellati = ContattiCancellati();
    for (int i = 0; i < cancellati.Count(); ++i) {
        TipoRiga riga = cancellati.At(i);
        riga.CampiSecondari().SetValore(ATTR_OPERAZIONE, QStringLiteral("2"));
        riga.CampiSecondari().SetValore(ATTR_SELEZIONATA, QStringLiteral("1"));
        SetIndiceBatch(riga, i);
        risultato.AppendRiga(riga, false);
    }
    QSet<QString> aggiornati;
    const RigaList &righe = m_contatti->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        if (righe.At(i).campiDati.IsEmpty())
            continue;
        // A copy, so the attributes for sending never reach the table's own row.
        TipoRiga riga = righe.At(i);
        SetIndiceBatch(riga, riga.id);
        riga.CampiSecondari().SetValore(ATTR_SELEZIONATA, QStringLiteral("1"));
        const QString id = riga.CampoDatiGetString(CD_GOOGLE_ID);
        QString operazione;
        // Code 3 is for a row marked as not synchronised whose id is still registered; a marked
        // row without a registered id is left out. Of the other rows, 0 stands for one without an
        // id and 1 for one with changed fields, while 2 was given above to contacts without a row.
        if (!riga.CampoDatiGetRef(CD_GOOGLE_NOTSYNCRONIZED).isEmpty()) {
            if (registeredIds.contains(id) && !id.isEmpty())
                operazione = QStringLiteral("3");
        } else if (id.isEmpty()) {
            operazione = QStringLiteral("0");
        } else if (!ChangedIds(riga, gruppi).isEmpty() && !aggiornati.contains(id)) {
            operazione = QStringLiteral("1");
            aggiornati.insert(id);
        }
        // No code means nothing to send for this row.
        if (operazione.isEmpty())
            continue;
        riga.CampiSecondari().SetValore(ATTR_OPERAZIONE, operazione);
        risultato.AppendRiga(riga, false);
    }
    return risultato;
}
