/*
 * Converts contacts between the XML entries of a Google feed and rows of the contacts table.
 * EntryToRiga fills a row and keeps the entry's text in it; RigaToEntry starts from that text,
 * lays the columns over it and can add a batch operation; ChangedIds converts the text once more
 * to find the columns that differ from it. The tables of column and XML name pairs drive both
 * directions, so a mapping changed there changes reading and writing together. Group names and ids
 * are translated through the list of groups passed in, which has to be filled beforehand.
 */
#include "cloud/google/rigaconverter.h"

#include "base/table/rigalist.h"

#include <QDate>
#include <QDomDocument>
#include <QSet>
#include <QTextStream>

namespace RigaConverter {

// Entries already stored are recognised by this name; with another value their extended columns
// would no longer be found.
const QString extendedPropertyName = QStringLiteral("org.korvel.contacts");

namespace {

const QString kGd = QStringLiteral("http://schemas.google.com/g/2005");
const QString kKind = QStringLiteral("http://schemas.google.com/g/2005#kind");
const QString kContactKind = QStringLiteral("http://schemas.google.com/contact/2008#contact");

// Builds the full rel value from its last part: "home" becomes the kGd address, '#' and "home".
// The tables can thus hold the short names.
QString Rel(const char *frammento)
{
    return kGd + QLatin1Char('#') + QLatin1String(frammento);
}

// Takes direct children only. They are gathered in a list before the caller sees them, so a loop
// over the result may remove elements without losing its way to the next sibling.
QList<QDomElement> Figli(const QDomElement &padre, const QString &tag)
{
    QList<QDomElement> lista;
    for (QDomElement e = padre.firstChildElement(tag); !e.isNull(); e = e.nextSiblingElement(tag))
        lista.append(e);
    return lista;
}

// Every element with the tag below the entry, in document order.
QList<QDomElement> Discendenti(const QDomElement &entry, const QString &tag)
{
    QList<QDomElement> lista;
    // The node list follows changes in the document, so its elements are copied out; callers can
    // then remove them while looping.
    const QDomNodeList nodi = entry.elementsByTagName(tag);
    for (int i = 0; i < nodi.count(); ++i)
        lista.append(nodi.at(i).toElement());
    return lista;
}

// Picks one element among several with the same tag. One marked primary="true" wins at once,
// whatever its rel; otherwise the last one with the wanted rel; otherwise the first direct child,
// or a null element if soloRel is set. With rels "home", "work", "work" and none primary, asking
// for "work" gives the third.
QDomElement
Preferito(const QDomElement &entry, const QString &tag, const QString &rel, bool soloRel)
{
    QDomElement risultato;
    if (!soloRel)
        risultato = entry.firstChildElement(tag);
    for (const QDomElement &e : Discendenti(entry, tag)) {
        if (e.attribute(QStringLiteral("rel")) == rel)
            risultato = e;
        if (e.attribute(QStringLiteral("primary")) == QLatin1String("true"))
            return e;
    }
    return risultato;
}

// Replaces the first child with the tag by a new one at the end of the parent, so attributes of
// the old child are gone. The parent is passed by value, but a QDomElement is a handle and the
// change reaches the caller's document.
QDomElement
SetFiglio(QDomElement padre, const QString &tag, const QString &testo, bool vuotoRimuove = true)
{
    QDomElement vecchio = padre.firstChildElement(tag);
    if (!vecchio.isNull())
        padre.removeChild(vecchio);
    // Blank text means "no element": the old child stays removed and a null element comes back.
    // With vuotoRimuove false an element without text is made instead, for callers that need it to
    // carry attributes.
    if (vuotoRimuove && testo.trimmed().isEmpty())
        return QDomElement();
    QDomElement nuovo = padre.ownerDocument().createElement(tag);
    if (!testo.isEmpty())
        nuovo.appendChild(padre.ownerDocument().createTextNode(testo));
    padre.appendChild(nuovo);
    return nuovo;
}

QString Testo(const QDomElement &padre, const QString &tag)
{
    // A missing child, or a null parent, gives an empty string, so callers need no check of their
    // own.
    return padre.firstChildElement(tag).text();
}

// Collects repeated elements in one cell: "111" followed by "222" gives "111;222". Valori() is the
// way back.
void Accoda(TipoRiga &riga, int ncd, const QString &valore)
{
    QString testo = riga.CampoDatiGetString(ncd);
    if (!testo.isEmpty())
        testo += QLatin1Char(';');
    riga.CampoDatiSetString(ncd, testo + valore);
}

// Splits a cell at ';' and drops empty parts. "a; b;;" gives "a" and "b" with trim, "a" and " b"
// without.
QStringList Valori(const QString &cella, bool trim)
{
    QStringList valori;
    for (QString parte : cella.split(QLatin1Char(';'))) {
        if (trim)
            parte = parte.trimmed();
        if (!parte.isEmpty())
            valori.append(parte);
    }
    return valori;
}

void RimuoviTutti(const QList<QDomElement> &elementi)
{
    // Each element is taken from its own parent, since those found by Discendenti() need not be
    // direct children of the entry.
    for (QDomElement e : elementi)
        e.parentNode().removeChild(e);
}

// Looks for the property by name, so that extended properties with other names are neither read
// nor changed.
QDomElement ProprietaEstesa(const QDomElement &entry)
{
    for (const QDomElement &e : Figli(entry, QStringLiteral("gd:extendedProperty")))
        if (e.attribute(QStringLiteral("name")) == extendedPropertyName)
            return e;
    return QDomElement();
}

// Pairs a column with its XML name; it serves all the tables below, not just the phones. In
// kTelefoni and kEmail rel is the short form for Rel(), in the others it is the tag of a child
// element.
struct Telefono
{
    int ncd;
    const char *rel;
};
const Telefono kTelefoni[] = {{CD_COMMUNICATION_PHONE_MAIN, "main"},
                              {CD_COMMUNICATION_PHONE_HOME, "home"},
                              {CD_COMMUNICATION_PHONE_WORK, "work"},
                              {CD_COMMUNICATION_PHONE_MOBILE, "mobile"},
                              {CD_COMMUNICATION_PHONE_OTHER, "other"},
                              {CD_COMMUNICATION_FAX, "work_fax"}};
const Telefono kEmail[] = {{CD_COMMUNICATION_EMAIL_HOME, "home"},
                           {CD_COMMUNICATION_EMAIL_WORK, "work"},
                           {CD_COMMUNICATION_EMAIL_OTHER, "other"}};
const Telefono kNome[] = {{CD_NAME_PREFIX, "gd:namePrefix"},
                          {CD_NAME_FIRSTNAME, "gd:givenName"},
                          {CD_NAME_MIDDLENAME, "gd:additionalName"},
                          {CD_NAME_FAMILYNAME, "gd:familyName"},
                          {CD_NAME_SUFFIX, "gd:nameSuffix"}};
// The country is not in this table because it also has a code attribute; both directions handle it
// separately.
const Telefono kIndirizzo[] = {{CD_ADDRESS_STREET, "gd:street"},
                               {CD_ADDRESS_EXTRA, "gd:neighborhood"},
                               {CD_ADDRESS_POBOX, "gd:pobox"},
                               {CD_ADDRESS_POSTALCODE, "gd:postcode"},
                               {CD_ADDRESS_LOCALITY, "gd:city"},
                               {CD_ADDRESS_REGION, "gd:region"}};
// These tags are stored inside the entries, so they have to stay as they are even where they
// differ from the column's name, as "CD_ROW_ID" does.
const Telefono kEstesa[] = {{CD_LETTER_START, "CD_LETTER_START"},
                            {CD_BASE_ROW_ID, "CD_ROW_ID"},
                            {CD_GROUPING_BELONGTO1, "CD_GROUPING_BELONGTO1"}};
const Telefono kOrganizzazione[] = {{CD_ORGANISATION_NAME, "gd:orgName"},
                                    {CD_ORGANISATION_TITLE, "gd:orgTitle"},
                                    {CD_ORGANISATION_UNIT, "gd:orgDepartment"}};
const Telefono kSemplici[] = {{CD_NAME_INITIALS, "gContact:initials"},
                              {CD_ORGANISATION_ROLE, "gContact:occupation"},
                              {CD_CONTACT_HOBBY, "gContact:hobby"},
                              {CD_BASE_NOTES, "content"}};

// Matches the name against the group's CD_BASE_ROW_ID; the first match wins. An unknown name, or a
// group that has no Google id yet, gives an empty string.
QString IdGruppoDaNome(const RigaList &gruppi, const QString &nome)
{
    for (int i = 0; i < gruppi.Count(); ++i)
        if (gruppi.At(i).CampoDatiGetRef(CD_BASE_ROW_ID) == nome)
            return gruppi.At(i).CampoDatiGetString(CD_GOOGLE_ID);
    return QString();
}

QString NomeGruppoDaId(const RigaList &gruppi, const QString &id)
{
    for (int i = 0; i < gruppi.Count(); ++i)
        if (gruppi.At(i).CampoDatiGetRef(CD_GOOGLE_ID) == id)
            return gruppi.At(i).CampoDatiGetString(CD_BASE_ROW_ID);
    return QString();
}

} // namespace

QString Serializza(const QDomNode &nodo)
{
    QString testo;
    QTextStream stream(&testo);
    // An indent of -1 adds no white space, so the text keeps the content of the node as it was.
    nodo.save(stream, -1);
    stream.flush();
    return testo;
}

int IndiceBatch(const TipoRiga &riga)
{
    // The batch index is kept as the position of the row's data fields. It has to be set before
    // RigaToEntry is called with withBatch, which writes it into batch:id.
    return riga.campiDati.GetPosizione();
}

void SetIndiceBatch(TipoRiga &riga, int indice)
{
    riga.campiDati.SetPosizione(indice);
}

// Fills a row from an entry; a null entry gives a row with nothing set, which ChangedIds uses for
// contacts without stored XML.
TipoRiga EntryToRiga(const QDomElement &entry, const RigaList &gruppi)
{
    TipoRiga riga;
    if (entry.isNull())
        return riga;
    // The complete entry is kept, including parts that have no column, because RigaToEntry builds
    // on it and ChangedIds compares against it.
    riga.CampoDatiSetString(CD_GOOGLE_SOURCE_XML, Serializza(entry));
    riga.CampoDatiSetString(CD_GOOGLE_LAST_UPDATE, Testo(entry, QStringLiteral("updated")));
    riga.CampoDatiSetString(CD_GOOGLE_ID, Testo(entry, QStringLiteral("id")));
    riga.CampoDatiSetString(CD_GOOGLE_ETAG, entry.attribute(QStringLiteral("gd:etag")));

    const QDomElement estesa = ProprietaEstesa(entry);
    if (!estesa.isNull())
        for (const Telefono &c : kEstesa)
            riga.CampoDatiSetString(c.ncd, Testo(estesa, QLatin1String(c.rel)));

    QStringList nomiGruppi;
    for (const QDomElement &e :
         Discendenti(entry, QStringLiteral("gContact:groupMembershipInfo"))) {
        // A membership marked as deleted still appears in the feed but no longer counts.
        if (e.attribute(QStringLiteral("deleted")) == QLatin1String("true"))
            continue;
        // The entry holds the group's id, the column its name. A group that is not in the list is
        // left out, which is why the groups have to be loaded before the contacts.
        const QString nome = NomeGruppoDaId(gruppi, e.attribute(QStringLiteral("href")));
        if (!nome.isEmpty())
            nomiGruppi.append(nome);
    }
    riga.CampoDatiSetString(CD_JOIN_CONTACTS_GROUPS, nomiGruppi.join(QLatin1Char(';')));

    for (const QDomElement &e : Figli(entry, QStringLiteral("gContact:website"))) {
        // The rel is tested before the labels, so a home page labelled "Facebook" goes to the URL
        // column. Sites that match none of the three fill no column and remain only in the stored
        // XML.
        if (e.attribute(QStringLiteral("rel")) == QLatin1String("home-page"))
            Accoda(riga, CD_COMMUNICATION_URL, e.attribute(QStringLiteral("href")));
        else if (e.attribute(QStringLiteral("label")) == QLatin1String("Facebook"))
            Accoda(riga, CD_COMMUNICATION_FACEBOOK, e.attribute(QStringLiteral("href")));
        else if (e.attribute(QStringLiteral("label")) == QLatin1String("Twitter"))
            Accoda(riga, CD_COMMUNICATION_TWITTER, e.attribute(QStringLiteral("href")));
    }

    riga.CampoDatiSetString(CD_GENERAL_LANGUAGE,
                            entry.firstChildElement(QStringLiteral("gContact:language"))
                                .attribute(QStringLiteral("label")));

    // An address goes to the column of its rel, several of one kind joined by ';'. One with a rel
    // outside kEmail fills no column.
    for (const QDomElement &e : Figli(entry, QStringLiteral("gd:email"))) {
        const QString rel = e.attribute(QStringLiteral("rel"));
        const QString indirizzo = e.attribute(QStringLiteral("address"));
        bool trovato = false;
        for (const Telefono &c : kEmail)
            if (rel == Rel(c.rel)) {
                Accoda(riga, c.ncd, indirizzo);
                trovato = true;
            }
        // A user-defined kind has a label in place of a rel. The label is kept in front of the
        // value as "label:value" in the column for other addresses, and RigaToEntry takes it apart
        // again.
        if (!trovato && !e.hasAttribute(QStringLiteral("rel"))) {
            const QString etichetta = e.attribute(QStringLiteral("label"));
            if (!etichetta.isEmpty())
                Accoda(
                    riga, CD_COMMUNICATION_EMAIL_OTHER, etichetta + QLatin1Char(':') + indirizzo);
        }
    }

    const QDomElement nome = entry.firstChildElement(QStringLiteral("gd:name"));
    for (const Telefono &c : kNome)
        riga.CampoDatiSetString(c.ncd, Testo(nome, QLatin1String(c.rel)));
    // The nickname is a child of the entry, not of gd:name, yet it is read only when gd:name
    // exists. RigaToEntry writes a gd:name even when all its parts are empty.
    if (!nome.isNull())
        riga.CampoDatiSetString(CD_NAME_NICKNAME,
                                Testo(entry, QStringLiteral("gContact:nickname")));

    // RigaToEntry makes the same choice with the same arguments, so that the values go back to the
    // organization they came from.
    const QDomElement org = Preferito(entry, QStringLiteral("gd:organization"), Rel("work"), false);
    for (const Telefono &c : kOrganizzazione)
        riga.CampoDatiSetString(c.ncd, Testo(org, QLatin1String(c.rel)));

    for (const QDomElement &e : Figli(entry, QStringLiteral("gContact:relation"))) {
        const QString rel = e.attribute(QStringLiteral("rel"));
        // The value is set, not appended: of several partners the last one in the entry remains.
        if (rel == QLatin1String("partner"))
            riga.CampoDatiSetString(CD_CONTACT_PARTNER, e.text());
        else if (rel == QLatin1String("father"))
            riga.CampoDatiSetString(CD_CONTACT_PATERNITY, e.text());
    }

    bool numeri = false;
    for (const QDomElement &e : Figli(entry, QStringLiteral("gd:phoneNumber"))) {
        const QString numero = e.text();
        // Skipped before the rel is looked at, so an empty number neither adds a stray ';' nor
        // counts as a number found.
        if (numero.isEmpty())
            continue;
        const QString rel = e.attribute(QStringLiteral("rel"));
        for (const Telefono &c : kTelefoni)
            if (rel == Rel(c.rel)) {
                Accoda(riga, c.ncd, numero);
                numeri = true;
            }
        // As with the e-mails: the label "Club" and the number "123" give "Club:123" among the
        // other phones.
        if (!e.hasAttribute(QStringLiteral("rel"))) {
            const QString etichetta = e.attribute(QStringLiteral("label"));
            if (!etichetta.isEmpty()) {
                Accoda(riga, CD_COMMUNICATION_PHONE_OTHER, etichetta + QLatin1Char(':') + numero);
                numeri = true;
            }
        }
    }
    // If no number found a column, the first one goes to the main phone. A contact whose only
    // number has the rel "pager" thus still shows it.
    if (!numeri)
        riga.CampoDatiSetString(CD_COMMUNICATION_PHONE_MAIN,
                                entry.firstChildElement(QStringLiteral("gd:phoneNumber")).text());

    const QDomElement indirizzo =
        Preferito(entry, QStringLiteral("gd:structuredPostalAddress"), Rel("home"), false);
    for (const Telefono &c : kIndirizzo)
        riga.CampoDatiSetString(c.ncd, Testo(indirizzo, QLatin1String(c.rel)));
    const QDomElement paese = indirizzo.firstChildElement(QStringLiteral("gd:country"));
    riga.CampoDatiSetString(CD_ADDRESS_COUNTRY, paese.text());
    riga.CampoDatiSetString(CD_ADDRESS_COUNTRY_CODE, paese.attribute(QStringLiteral("code")));

    const QString genere = entry.firstChildElement(QStringLiteral("gContact:gender"))
                               .attribute(QStringLiteral("value"));
    // The column knows "m" and "f"; with another value, or without the element, it stays unset.
    if (genere == QLatin1String("male"))
        riga.CampoDatiSetString(CD_CONTACT_GENDER, QStringLiteral("m"));
    else if (genere == QLatin1String("female"))
        riga.CampoDatiSetString(CD_CONTACT_GENDER, QStringLiteral("f"));
    for (const Telefono &c : kSemplici)
        riga.CampoDatiSetString(c.ncd, Testo(entry, QLatin1String(c.rel)));

    const QDomElement compleanno = entry.firstChildElement(QStringLiteral("gContact:birthday"));
    if (!compleanno.isNull()) {
        // A date without a year is not a valid date and leaves the field empty;
        // RigaToEntry then keeps the stored element as it is.
        const QDate data =
            QDate::fromString(compleanno.attribute(QStringLiteral("when")), Qt::ISODate);
        // The column holds the date without separators: "2000-05-17" becomes "20000517".
        if (data.isValid())
            riga.CampoDatiSetString(CD_CONTACT_DATE_BIRTH,
                                    data.toString(QStringLiteral("yyyyMMdd")));
    }
    return riga;
}

// Writes the row over its stored entry instead of building a new one, so that elements it does not
// touch go back as they came. A cleared column generally takes its element away. The row itself is
// not changed: its stored XML stays the old one.
QDomElement RigaToEntry(const TipoRiga &riga, const RigaList &gruppi, bool withBatch)
{
    QDomDocument doc;
    QDomElement entry;
    const QString sorgente = riga.CampoDatiGetString(CD_GOOGLE_SOURCE_XML);
    // Namespace processing is off, so a name such as "gd:email" stays one plain string, the form
    // used in the lookups and in createElement() here. The text of a single entry can also lack
    // the xmlns declarations of the feed around it, and is still accepted.
    if (!sorgente.isEmpty() && doc.setContent(sorgente, false))
        entry = doc.documentElement();
    if (entry.isNull()) {
        // Reached without stored XML or when it cannot be parsed. A fresh document makes sure
        // nothing of a failed parse is left, and the category marks the new entry as a contact.
        doc = QDomDocument();
        entry = doc.createElement(QStringLiteral("entry"));
        doc.appendChild(entry);
        QDomElement categoria = doc.createElement(QStringLiteral("category"));
        categoria.setAttribute(QStringLiteral("scheme"), kKind);
        categoria.setAttribute(QStringLiteral("term"), kContactKind);
        entry.appendChild(categoria);
    }

    if (withBatch) {
        const int indice = IndiceBatch(riga);
        // The operation was put into the row beforehand: "0" inserts, "1" updates, "2" and "3"
        // delete. With another value the entry gets no batch elements.
        const QString op = riga.CampiSecondari().GetValore(ATTR_OPERAZIONE);
        auto batch = [&](const QString &id, const QString &tipo) {
            QDomElement bid = doc.createElement(QStringLiteral("batch:id"));
            bid.appendChild(doc.createTextNode(id));
            entry.appendChild(bid);
            QDomElement operazione = doc.createElement(QStringLiteral("batch:operation"));
            operazione.setAttribute(QStringLiteral("type"), tipo);
            entry.appendChild(operazione);
        };
        if (op == QLatin1String("0"))
            batch(QString::number(indice), QStringLiteral("insert"));
        else if (op == QLatin1String("1"))
            batch(QString::number(indice), QStringLiteral("update"));
        else if (op == QLatin1String("2") || op == QLatin1String("3")) {
            // The prefix tells deletions from the other operations by id alone: index 4 gives
            // "Delete_4", where an update would give "4".
            batch(QStringLiteral("Delete_") + QString::number(indice), QStringLiteral("delete"));
            // The etag "*" matches any version, so the deletion does not depend on the stored one
            // being current. The columns no longer matter for a deletion, hence the early return.
            entry.setAttribute(QStringLiteral("gd:etag"), QStringLiteral("*"));
            return entry;
        }
    }

    // Birthday: a stored date without a year stays while the column is empty.
    {
        const QString data = riga.CampoDatiGetString(CD_CONTACT_DATE_BIRTH);
        QDomElement compleanno = entry.firstChildElement(QStringLiteral("gContact:birthday"));
        if (!data.isEmpty()) {
            if (compleanno.isNull()) {
                compleanno = doc.createElement(QStringLiteral("gContact:birthday"));
                entry.appendChild(compleanno);
            }
            // An existing element is reused and only its date changes: "20000517" is written as
            // "2000-05-17".
            compleanno.setAttribute(
                QStringLiteral("when"),
                QDate::fromString(data, QStringLiteral("yyyyMMdd")).toString(Qt::ISODate));
        } else if (!compleanno.isNull()
                   && QDate::fromString(compleanno.attribute(QStringLiteral("when")), Qt::ISODate)
                          .isValid()) {
            // A complete stored date would have filled the column when the entry was read, so an
            // empty column here means it was cleared. A date without a year never reached the
            // column, and its emptiness says nothing about it.
            entry.removeChild(compleanno);
        }
    }

    {
        QDomElement estesa = ProprietaEstesa(entry);
        if (estesa.isNull()) {
            estesa = doc.createElement(QStringLiteral("gd:extendedProperty"));
            estesa.setAttribute(QStringLiteral("name"), extendedPropertyName);
            entry.appendChild(estesa);
        }
        for (const Telefono &c : kEstesa)
            SetFiglio(estesa, QLatin1String(c.rel), riga.CampoDatiGetString(c.ncd));
        // SetFiglio adds no child for a blank value, so a row without any of these values leaves
        // no empty property in the entry.
        if (!estesa.hasChildNodes())
            entry.removeChild(estesa);
    }

    {
        RimuoviTutti(Figli(entry, QStringLiteral("gContact:gender")));
        const QString genere = riga.CampoDatiGetString(CD_CONTACT_GENDER);
        if (genere == QLatin1String("m") || genere == QLatin1String("f")) {
            QDomElement e = doc.createElement(QStringLiteral("gContact:gender"));
            e.setAttribute(QStringLiteral("value"),
                           genere == QLatin1String("m") ? QStringLiteral("male")
                                                        : QStringLiteral("female"));
            entry.appendChild(e);
        }
    }

    // The memberships are rebuilt from the names in the cell, so the old ones go first, including
    // those marked as deleted. They are searched at any depth, as in EntryToRiga.
    RimuoviTutti(Discendenti(entry, QStringLiteral("gContact:groupMembershipInfo")));
    for (const QString &nome :
         riga.CampoDatiGetString(CD_JOIN_CONTACTS_GROUPS).split(QLatin1Char(';'))) {
        // A name without an id cannot be written as a membership and is passed over.
        const QString id = IdGruppoDaNome(gruppi, nome);
        if (id.isEmpty())
            continue;
        QDomElement e = doc.createElement(QStringLiteral("gContact:groupMembershipInfo"));
        e.setAttribute(QStringLiteral("href"), id);
        entry.appendChild(e);
    }

    {
        // Only home pages are replaced in this step; sites with another rel or label stay in the
        // entry.
        QList<QDomElement> siti = Figli(entry, QStringLiteral("gContact:website"));
        for (QDomElement e : siti)
            if (e.attribute(QStringLiteral("rel")) == QLatin1String("home-page"))
                entry.removeChild(e);
        for (const QString &v : Valori(riga.CampoDatiGetString(CD_COMMUNICATION_URL), false)) {
            QDomElement e = doc.createElement(QStringLiteral("gContact:website"));
            e.setAttribute(QStringLiteral("href"), v);
            e.setAttribute(QStringLiteral("rel"), QStringLiteral("home-page"));
            entry.appendChild(e);
        }
        // The children are listed again, now with the home pages just added; these have no label
        // and are kept. This removal has to come before the new Facebook and Twitter sites are
        // appended, or it would take them away too.
        for (QDomElement e : Figli(entry, QStringLiteral("gContact:website"))) {
            const QString etichetta = e.attribute(QStringLiteral("label"));
            if (etichetta == QLatin1String("Facebook") || etichetta == QLatin1String("Twitter"))
                entry.removeChild(e);
        }
        const std::pair<int, QString> social[] = {
            {CD_COMMUNICATION_FACEBOOK, QStringLiteral("Facebook")},
            {CD_COMMUNICATION_TWITTER, QStringLiteral("Twitter")}};
        for (const auto &[ncd, etichetta] : social)
            for (const QString &v : Valori(riga.CampoDatiGetString(ncd), false)) {
                QDomElement e = doc.createElement(QStringLiteral("gContact:website"));
                e.setAttribute(QStringLiteral("href"), v);
                e.setAttribute(QStringLiteral("label"), etichetta);
                entry.appendChild(e);
            }
    }

    {
        QDomElement lingua = entry.firstChildElement(QStringLiteral("gContact:language"));
        if (lingua.isNull()) {
            lingua = doc.createElement(QStringLiteral("gContact:language"));
            entry.appendChild(lingua);
        }
        // Only the label belongs to the column. An element with some other attribute, such as a
        // code, stays even when the column is empty; one left without attributes is removed below.
        lingua.removeAttribute(QStringLiteral("label"));
        const QString valore = riga.CampoDatiGetString(CD_GENERAL_LANGUAGE);
        if (!valore.isEmpty())
            lingua.setAttribute(QStringLiteral("label"), valore);
        if (lingua.attributes().isEmpty())
            entry.removeChild(lingua);
    }

    // E-mails and phones: the governed elements go, then one per value.
    auto multipli = [&](const QString &tag, const Telefono *colonne, int quante, bool comeTesto) {
        // Removes the elements whose rel is in the table passed in. Others, such as a phone with
        // the rel "pager", have no column to be rewritten from and are kept.
        for (QDomElement e : Figli(entry, tag)) {
            const QString rel = e.attribute(QStringLiteral("rel"));
            for (int i = 0; i < quante; ++i)
                if (rel == Rel(colonne[i].rel)) {
                    entry.removeChild(e);
                    break;
                }
        }
        // Labelled elements without a rel were read as "label:value", so they are rewritten from
        // the cells as well and would be doubled if they stayed.
        for (QDomElement e : Figli(entry, tag))
            if (!e.hasAttribute(QStringLiteral("rel"))
                && !e.attribute(QStringLiteral("label")).isEmpty())
                entry.removeChild(e);
        for (int i = 0; i < quante; ++i)
            for (const QString &v : Valori(riga.CampoDatiGetString(colonne[i].ncd), true)) {
                QDomElement e = doc.createElement(tag);
                // The first colon separates label and value: "Club:123" gives the label "Club" and
                // the value "123", and "a:b:c" gives "a" and "b:c". This holds in every column of
                // the table, so a labelled value typed into the home column comes back among the
                // others at the next reading.
                const int duePunti = v.indexOf(QLatin1Char(':'));
                const QString valore = duePunti >= 0 ? v.mid(duePunti + 1) : v;
                if (comeTesto)
                    e.appendChild(doc.createTextNode(valore));
                else
                    e.setAttribute(QStringLiteral("address"), valore);
                // An element gets either a label or a rel, not both; EntryToRiga looks at the
                // label only when there is no rel.
                if (duePunti >= 0)
                    e.setAttribute(QStringLiteral("label"), v.left(duePunti));
                else
                    e.setAttribute(QStringLiteral("rel"), Rel(colonne[i].rel));
                entry.appendChild(e);
            }
    };
    // The 3 here and the 6 in the call for the phones are the row counts of kEmail and kTelefoni;
    // a row added to a table needs its number raised, or it is ignored.
    multipli(QStringLiteral("gd:email"), kEmail, 3, false);

    {
        // The name is built anew, not patched, so a child without a column, such as gd:fullName,
        // is dropped and cannot contradict the new parts.
        RimuoviTutti(Figli(entry, QStringLiteral("gd:name")));
        QDomElement nome = doc.createElement(QStringLiteral("gd:name"));
        entry.appendChild(nome);
        for (const Telefono &c : kNome)
            SetFiglio(nome, QLatin1String(c.rel), riga.CampoDatiGetString(c.ncd));
        SetFiglio(
            entry, QStringLiteral("gContact:nickname"), riga.CampoDatiGetString(CD_NAME_NICKNAME));
    }

    {
        // If there is none, the new one is marked primary with the rel "work", so that Preferito()
        // finds it again at the next reading.
        QDomElement org = Preferito(entry, QStringLiteral("gd:organization"), Rel("work"), false);
        if (org.isNull()) {
            org = doc.createElement(QStringLiteral("gd:organization"));
            org.setAttribute(QStringLiteral("primary"), QStringLiteral("true"));
            org.setAttribute(QStringLiteral("rel"), Rel("work"));
            entry.appendChild(org);
        }
        for (const Telefono &c : kOrganizzazione)
            SetFiglio(org, QLatin1String(c.rel), riga.CampoDatiGetString(c.ncd));
        // An organization that still has children without a column, for example a description, is
        // kept.
        if (!org.hasChildNodes())
            org.parentNode().removeChild(org);
    }

    const std::pair<int, QString> relazioni[] = {{CD_CONTACT_PARTNER, QStringLiteral("partner")},
                                                 {CD_CONTACT_PATERNITY, QStringLiteral("father")}};
    for (const auto &[ncd, rel] : relazioni) {
        // With soloRel set there is no fallback on the first relation, which could be a brother
        // and would be removed in place of the missing partner.
        QDomElement vecchia = Preferito(entry, QStringLiteral("gContact:relation"), rel, true);
        if (!vecchia.isNull())
            vecchia.parentNode().removeChild(vecchia);
        const QString valore = riga.CampoDatiGetString(ncd);
        if (!valore.isEmpty()) {
            QDomElement e = doc.createElement(QStringLiteral("gContact:relation"));
            e.setAttribute(QStringLiteral("rel"), rel);
            e.appendChild(doc.createTextNode(valore));
            entry.appendChild(e);
        }
    }

    multipli(QStringLiteral("gd:phoneNumber"), kTelefoni, 6, true);

    {
        // The same choice as in EntryToRiga, so the fields return to the address they were read
        // from; other addresses of the contact are not touched.
        QDomElement indirizzo =
            Preferito(entry, QStringLiteral("gd:structuredPostalAddress"), Rel("home"), false);
        if (indirizzo.isNull()) {
            indirizzo = doc.createElement(QStringLiteral("gd:structuredPostalAddress"));
            indirizzo.setAttribute(QStringLiteral("primary"), QStringLiteral("true"));
            indirizzo.setAttribute(QStringLiteral("rel"), Rel("home"));
            entry.appendChild(indirizzo);
        }
        for (const Telefono &c : kIndirizzo)
            SetFiglio(indirizzo, QLatin1String(c.rel), riga.CampoDatiGetString(c.ncd));
        const QString paese = riga.CampoDatiGetString(CD_ADDRESS_COUNTRY);
        const QString codice = riga.CampoDatiGetString(CD_ADDRESS_COUNTRY_CODE);
        // A code can come without a country name. The element is then made without text, so that
        // SetFiglio returns a real element for the attribute; with both empty it is removed.
        if (!paese.isEmpty() || !codice.isEmpty())
            SetFiglio(indirizzo, QStringLiteral("gd:country"), paese, false)
                .setAttribute(QStringLiteral("code"), codice);
        else
            SetFiglio(indirizzo, QStringLiteral("gd:country"), QString());
        // The one-line form is derived from the columns, with a text that repeats an earlier one
        // left out. "Via Po 1", "5", "Centro", "00100", "Roma", "Roma", "IT", "Italia" give "Via
        // Po 1,5,Centro,00100,Roma,IT,Italia".
        QStringList parti;
        for (int ncd : {CD_ADDRESS_STREET,
                        CD_ADDRESS_POBOX,
                        CD_ADDRESS_EXTRA,
                        CD_ADDRESS_POSTALCODE,
                        CD_ADDRESS_LOCALITY,
                        CD_ADDRESS_REGION,
                        CD_ADDRESS_COUNTRY_CODE,
                        CD_ADDRESS_COUNTRY}) {
            const QString testo = riga.CampoDatiGetString(ncd);
            if (!parti.contains(testo))
                parti.append(testo);
        }
        SetFiglio(indirizzo, QStringLiteral("gd:formattedAddress"), parti.join(QLatin1Char(',')));
    }

    for (const Telefono &c : kSemplici)
        SetFiglio(entry, QLatin1String(c.rel), riga.CampoDatiGetString(c.ncd));
    return entry;
}

// The columns that ChangedIds compares. One that the converter reads but that is missing here
// would never be reported as changed. The CD_GOOGLE columns are left out on purpose of the
// comparison: they describe the stored entry, not the contact's own data.
const QList<int> &UsedIds()
{
    static const QList<int> ids = {CD_ADDRESS_COUNTRY,
                                   CD_ADDRESS_COUNTRY_CODE,
                                   CD_ADDRESS_EXTRA,
                                   CD_ADDRESS_LOCALITY,
                                   CD_ADDRESS_POBOX,
                                   CD_ADDRESS_POSTALCODE,
                                   CD_ADDRESS_REGION,
                                   CD_ADDRESS_STREET,
                                   CD_COMMUNICATION_EMAIL_HOME,
                                   CD_COMMUNICATION_EMAIL_WORK,
                                   CD_COMMUNICATION_EMAIL_OTHER,
                                   CD_COMMUNICATION_FAX,
                                   CD_COMMUNICATION_PHONE_HOME,
                                   CD_COMMUNICATION_PHONE_MAIN,
                                   CD_COMMUNICATION_PHONE_MOBILE,
                                   CD_COMMUNICATION_PHONE_OTHER,
                                   CD_COMMUNICATION_PHONE_WORK,
                                   CD_COMMUNICATION_FACEBOOK,
                                   CD_COMMUNICATION_TWITTER,
                                   CD_COMMUNICATION_URL,
                                   CD_CONTACT_DATE_BIRTH,
                                   CD_CONTACT_GENDER,
                                   CD_CONTACT_HOBBY,
                                   CD_CONTACT_PARTNER,
                                   CD_CONTACT_PATERNITY,
                                   CD_GENERAL_LANGUAGE,
                                   CD_GROUPING_BELONGTO1,
                                   CD_JOIN_CONTACTS_GROUPS,
                                   CD_NAME_FIRSTNAME,
                                   CD_NAME_FAMILYNAME,
                                   CD_NAME_INITIALS,
                                   CD_NAME_MIDDLENAME,
                                   CD_NAME_NICKNAME,
                                   CD_NAME_PREFIX,
                                   CD_LETTER_START,
                                   CD_NAME_SUFFIX,
                                   CD_ORGANISATION_NAME,
                                   CD_ORGANISATION_ROLE,
                                   CD_ORGANISATION_UNIT,
                                   CD_ORGANISATION_TITLE,
                                   CD_BASE_ROW_ID,
                                   CD_BASE_NOTES};
    return ids;
}

// Lists the columns in which the row differs from its stored entry. Without usable XML the
// comparison is with an unfilled row, so the filled columns count as changed.
QList<int> ChangedIds(const TipoRiga &riga, const RigaList &gruppi)
{
    QDomDocument doc;
    QDomElement entry;
    const QString sorgente = riga.CampoDatiGetString(CD_GOOGLE_SOURCE_XML);
    if (!sorgente.isEmpty() && doc.setContent(sorgente, false))
        entry = doc.documentElement();
    // The stored text goes through the same conversion as a downloaded entry, so rules such as the
    // fallback for the main phone do not show up as changes. Group names come from the current
    // list: after a group is renamed there, a row still holding the old name is reported.
    const TipoRiga memorizzata = EntryToRiga(entry, gruppi);
    QList<int> cambiati;
    for (int ncd : UsedIds())
        if (riga.CampoDatiGetRef(ncd) != memorizzata.CampoDatiGetRef(ncd))
            cambiati.append(ncd);
    return cambiati;
}

} // namespace RigaConverter
