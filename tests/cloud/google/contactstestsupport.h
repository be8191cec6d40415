/*
 * Builds an in-memory document for contact tests and the Atom text to feed it. Rubrica adds the
 * three tables to the document and gives direct access to their base row lists, so a test can
 * place local rows, run the code under test on the same tables and read rows and stored settings
 * back. Entry makes the pieces that Feed wraps into a whole feed, while ContaEntry goes the other
 * way and counts the entries in a text that was produced.
 */
#pragma once

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "cloud/google/rigaconverter.h"

#include <QDomDocument>
#include <QString>

#include <initializer_list>
#include <utility>

// A document with the settings table, the contacts table 100 and the groups
// table 107, and small builders of Atom entries and feeds.
namespace contactstest {

inline QString Rel(const char *frammento)
{
    return QStringLiteral("http://schemas.google.com/g/2005#") + QLatin1String(frammento);
}

// The two table pointers refer to the units added to the document, so code that is given them and
// code that goes through the document work on the same rows.
struct Rubrica
{
    Rubrica()
    {
        documento.AggiungiDataUnit(new KDTabDati(&documento, KorCartella::IdTabellaSyskey));
        contatti = new KDTabDati(&documento, 100);
        gruppi = new KDTabDati(&documento, 107);
        documento.AggiungiDataUnit(contatti);
        documento.AggiungiDataUnit(gruppi);
    }
    RigaList &Righe() { return contatti->GetRigaList(RigaList::IdListaBase); }
    RigaList &Gruppi() { return gruppi->GetRigaList(RigaList::IdListaBase); }
    // An empty id makes a group that exists only locally, not yet known to Google.
    void AggiungiGruppo(const QString &nome, const QString &id)
    {
        TipoRiga riga;
        riga.CampoDatiSetString(RigaConverter::CD_BASE_ROW_ID, nome);
        riga.CampoDatiSetString(RigaConverter::CD_GOOGLE_ID, id);
        Gruppi().AppendRiga(riga, true);
    }
    // Takes pairs of column and text. Returns the id of the new row, not its index: the id is read
    // back from the table after the append, and it still names the row when others are inserted or
    // removed.
    int AggiungiContatto(std::initializer_list<std::pair<int, QString>> campi)
    {
        TipoRiga riga;
        for (const auto &[ncd, testo] : campi)
            riga.CampoDatiSetString(ncd, testo);
        Righe().AppendRiga(riga, true);
        return Righe().At(Righe().Count() - 1).id;
    }
    // Gives an empty string when the key is not stored, which tests use to see that an undo
    // removed a setting.
    QString Impostazione(const QString &chiave) const
    {
        QString valore;
        documento.LeggiImpostazione(
            &valore, QStringLiteral("GOOGLE"), QStringLiteral("GCONTACTS"), chiave);
        return valore;
    }

    KorCartella documento;
    KDTabDati *contatti = nullptr;
    KDTabDati *gruppi = nullptr;
};

// An entry of a contact with its id, etag, family and first name and any
// further children.
inline QString Entry(const QString &id,
                     const QString &etag,
                     const QString &cognome,
                     const QString &nome = QString(),
                     const QString &altro = QString())
{
    // The placeholders are numbered by argument, not by position: %1 is the id, although %2 comes
    // first in the text. The single arg call with all the values replaces them in one pass, so a
    // "%" inside a value is left alone.
    return QStringLiteral(
               "<entry gd:etag=\"%2\"><id>%1</id><updated>2026-01-02T10:00:00.000Z</updated>"
               "<gd:name><gd:givenName>%4</gd:givenName><gd:familyName>%3</gd:familyName>"
               "</gd:name>%5</entry>")
        .arg(id, etag, cognome, nome, altro);
}

inline QString Feed(const QString &account, const QString &updated, const QStringList &entries)
{
    // The account goes into the feed's id, and totalResults is taken from the list, so it agrees
    // with the entries given.
    return QStringLiteral("<feed xmlns=\"http://www.w3.org/2005/Atom\" "
                          "xmlns:gd=\"http://schemas.google.com/g/2005\" "
                          "xmlns:gContact=\"http://schemas.google.com/contact/2008\" "
                          "xmlns:openSearch=\"http://a9.com/-/spec/opensearch/1.1/\" "
                          "xmlns:batch=\"http://schemas.google.com/gdata/batch\">"
                          "<id>%1</id><updated>%2</updated>"
                          "<openSearch:totalResults>%3</openSearch:totalResults>%4</feed>")
        .arg(account, updated, QString::number(entries.count()), entries.join(QString()));
}

inline QDomElement Elemento(const QString &xml, QDomDocument &doc)
{
    // Namespace processing is off: names keep their prefix as written, as in "gd:name", and a
    // fragment without xmlns declarations still parses. The caller passes the document, so the
    // returned element belongs to one that outlives the call.
    doc.setContent(xml, false);
    return doc.documentElement();
}

// The entry children of a feed text.
inline int ContaEntry(const QString &feed)
{
    QDomDocument doc;
    doc.setContent(feed, false);
    // Searches at every depth below the root, which equals the direct children as long as no entry
    // holds another.
    return doc.documentElement().elementsByTagName(QStringLiteral("entry")).count();
}

} // namespace contactstest
