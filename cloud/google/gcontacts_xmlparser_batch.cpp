// Batch feeds and batch replies of the contacts synchronisation.
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "cloud/google/gcontacts_xmlparser.h"
#include "cloud/google/rigaconverter.h"
#include "system/apptext.h"

#include <QDomDocument>
#include <QSet>

using namespace RigaConverter;

namespace {

const QString kAtom = QStringLiteral("http://www.w3.org/2005/Atom");
const QString kContact = QStringLiteral("http://schemas.google.com/contact/2008");
const QString kGd = QStringLiteral("http://schemas.google.com/g/2005");
const QString kBatch = QStringLiteral("http://schemas.google.com/gdata/batch");
const QString kOpenSearch = QStringLiteral("http://a9.com/-/spec/opensearch/1.1/");

QDomDocument FeedGruppi()
{
    QDomDocument doc;
    QDomElement feed = doc.createElement(QStringLiteral("feed"));
    feed.setAttribute(QStringLiteral("xmlns"), kAtom);
    feed.setAttribute(QStringLiteral("xmlns:gContact"), kContact);
    feed.setAttribute(QStringLiteral("xmlns:gd"), kGd);
    feed.setAttribute(QStringLiteral("xmlns:batch"), kBatch);
    doc.appendChild(feed);
    return doc;
}

QDomDocument FeedContatti()
{
    QDomDocument doc;
    QDomElement feed = doc.createElement(QStringLiteral("feed"));
    feed.setAttribute(QStringLiteral("xmlns:gd"), kGd);
    feed.setAttribute(QStringLiteral("xmlns:batch"), kBatch);
    feed.setAttribute(QStringLiteral("xmlns"), kAtom);
    feed.setAttribute(QStringLiteral("xmlns:gContact"), kContact);
    feed.setAttribute(QStringLiteral("xmlns:openSearch"), kOpenSearch);
    doc.appendChild(feed);
    return doc;
}

QDomElement Figlio(QDomDocument &doc, const QString &tag, const QString &testo)
{
    QDomElement e = doc.createElement(tag);
    if (!testo.isEmpty())
        e.appendChild(doc.createTextNode(testo));
    return e;
}

bool Annullato()
{
    WaitTool *tool = WaitTool::Instance();
    return tool && tool->IsCanceled();
}

void Passo()
{
    if (WaitTool *tool = WaitTool::Instance())
        tool->Step();
}

// Feeds of at most dimensione entries each; a new one starts whenever the
// running number is a multiple of it.
class Lotti
{
public:
    Lotti(int dimensione, QDomDocument (*radice)())
        : m_dimensione(dimensione)
        , m_radice(radice)
    {}
    QDomDocument &Corrente()
    {
        if (m_numero % m_dimensione == 0) {
            Chiudi();
            m_doc = m_radice();
        }
        ++m_numero;
        return m_doc;
    }
    void Aggiungi(const QDomNode &entry) { m_doc.documentElement().appendChild(entry); }
    QStringList Fine()
    {
        Chiudi();
        return m_feed;
    }

private:
    void Chiudi()
    {
        if (!m_doc.isNull() && m_doc.documentElement().hasChildNodes())
            m_feed.append(m_doc.toString());
        m_doc = QDomDocument();
    }
    int m_dimensione;
    QDomDocument (*m_radice)();
    int m_numero = 0;
    QDomDocument m_doc;
    QStringList m_feed;
};

} // namespace

QStringList GContacts_XmlParser::BuildGroupFeeds(const RigaList &righe) const
{
    WaitToolGuard attesa(AppText(AppText::WAIT_OPERAZIONEINCORSO), 3);
    const RigaList &gruppi = m_gruppi->GetRighe();
    QStringList nomi;
    QSet<QString> visti;
    for (int i = 0; i < righe.Count(); ++i)
        for (const QString &nome :
             righe.At(i).CampoDatiGetString(CD_JOIN_CONTACTS_GROUPS).split(QLatin1Char(';'))) {
            if (nome.isEmpty() || visti.contains(nome))
                continue;
            visti.insert(nome);
            int indice = -1;
            if (!gruppi.TrovaRiga(CD_BASE_ROW_ID, nome, indice)
                || gruppi.At(indice).CampoDatiGetRef(CD_GOOGLE_ID).isEmpty())
                nomi.append(nome);
        }
    Lotti lotti(batchSize, &FeedGruppi);
    for (int n = 0; n < nomi.count(); ++n) {
        if (Annullato())
            return QStringList();
        QDomDocument &doc = lotti.Corrente();
        QDomElement entry = doc.createElement(QStringLiteral("entry"));
        entry.appendChild(Figlio(doc, QStringLiteral("batch:id"), QString::number(n)));
        QDomElement operazione = doc.createElement(QStringLiteral("batch:operation"));
        operazione.setAttribute(QStringLiteral("type"), QStringLiteral("insert"));
        entry.appendChild(operazione);
        QDomElement titolo = Figlio(doc, QStringLiteral("title"), nomi.at(n));
        titolo.setAttribute(QStringLiteral("type"), QStringLiteral("text"));
        entry.appendChild(titolo);
        lotti.Aggiungi(entry);
        Passo();
    }
    return lotti.Fine();
}

QStringList GContacts_XmlParser::BuildContactFeeds(const RigaList &righe) const
{
    if (righe.IsEmpty())
        return QStringList();
    WaitToolGuard attesa(AppText(AppText::WAIT_OPERAZIONEINCORSO), 3);
    const RigaList &gruppi = m_gruppi->GetRighe();
    Lotti lotti(batchSize, &FeedContatti);
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        if (riga.CampiSecondari().GetValore(ATTR_SELEZIONATA).isEmpty())
            continue;
        if (Annullato())
            return QStringList();
        QDomDocument &doc = lotti.Corrente();
        lotti.Aggiungi(doc.importNode(RigaToEntry(riga, gruppi, true), true));
        Passo();
    }
    return lotti.Fine();
}

QStringList GContacts_XmlParser::BuildGroupDeleteFeeds() const
{
    WaitToolGuard attesa(AppText(AppText::WAIT_OPERAZIONEINCORSO), 3);
    const RigaList &gruppi = m_gruppi->GetRighe();
    Lotti lotti(batchSize, &FeedGruppi);
    int numero = 0;
    for (int i = 0; i < gruppi.Count(); ++i) {
        QDomDocument sorgente;
        const QString testo = gruppi.At(i).CampoDatiGetString(CD_GOOGLE_SOURCE_XML);
        if (testo.isEmpty() || !sorgente.setContent(testo, false))
            continue;
        if (Annullato())
            return QStringList();
        QDomDocument &doc = lotti.Corrente();
        QDomElement entry = doc.importNode(sorgente.documentElement(), true).toElement();
        entry.appendChild(Figlio(doc, QStringLiteral("batch:id"), QString::number(numero++)));
        QDomElement operazione = doc.createElement(QStringLiteral("batch:operation"));
        operazione.setAttribute(QStringLiteral("type"), QStringLiteral("delete"));
        entry.appendChild(operazione);
        lotti.Aggiungi(entry);
        Passo();
    }
    return lotti.Fine();
}

void GContacts_XmlParser::ReadGroupsBatchReply(const QString &testo)
{
    if (testo.isEmpty())
        return;
    QDomDocument doc;
    QString errore;
    if (!doc.setContent(testo, false, &errore)) {
        emit sigParseError(errore, -1, -1);
        return;
    }
    RigaList &gruppi = m_gruppi->GetRigaList(RigaList::IdListaBase);
    bool aggiunti = false;
    for (QDomElement e = doc.documentElement().firstChildElement(QStringLiteral("entry"));
         !e.isNull();
         e = e.nextSiblingElement()) {
        if (e.firstChildElement(QStringLiteral("batch:status")).attribute(QStringLiteral("code"))
            != QLatin1String("201"))
            continue;
        if (!aggiunti)
            m_gruppi->NotifyViewBeginAllDataChange();
        aggiunti = true;
        TipoRiga riga;
        riga.CampoDatiSetString(CD_GOOGLE_ID, e.firstChildElement(QStringLiteral("id")).text());
        riga.CampoDatiSetString(CD_BASE_ROW_ID,
                                e.firstChildElement(QStringLiteral("title")).text());
        riga.CampoDatiSetString(CD_GOOGLE_SOURCE_XML, Serializza(e));
        gruppi.AppendRiga(riga, true);
    }
    if (aggiunti) {
        m_gruppi->NotifyViewEndAllDataChange();
        m_gruppi->SetModificato(true);
    }
}

void GContacts_XmlParser::ReadContactsBatchReply(const QString &testo)
{
    WaitToolGuard attesa(AppText(AppText::WAIT_OPERAZIONEINCORSO), 1);
    QDomDocument doc;
    QString errore;
    if (!doc.setContent(testo, false, &errore)) {
        emit sigParseError(errore, -1, -1);
        return;
    }
    const QDomElement radice = doc.documentElement();
    const QString aggiornato = radice.firstChildElement(QStringLiteral("updated")).text();
    const RigaList &gruppi = m_gruppi->GetRighe();
    RigaList &righe = m_contatti->GetRigaList(RigaList::IdListaBase);
    bool cambiata = false;
    for (QDomElement e = radice.firstChildElement(QStringLiteral("entry")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("entry"))) {
        const QDomElement stato = e.firstChildElement(QStringLiteral("batch:status"));
        if (stato.isNull())
            continue;
        const QString idBatch = e.firstChildElement(QStringLiteral("batch:id")).text();
        const QString codice = stato.attribute(QStringLiteral("code"));
        const QString motivo = stato.attribute(QStringLiteral("reason"));
        if (idBatch.startsWith(QLatin1String("Delete"))) {
            // Only a deletion done (or a contact already gone) is forgotten;
            // another refusal keeps the contact registered for the next send.
            if (codice == QLatin1String("200") || codice == QLatin1String("404"))
                Unregister(e.firstChildElement(QStringLiteral("id")).text());
            else
                emit sigParseError(tr("Response from server: ") + motivo, -1, -1);
            continue;
        }
        bool ok = false;
        const int idRiga = idBatch.toInt(&ok);
        if (!ok || idRiga < 0)
            continue;
        // The batch index is the row's own id: the row is found wherever it is now.
        int indice = -1;
        const bool trovata = righe.TrovaRigaDaId(idRiga, indice);
        if (codice == QLatin1String("412") || codice == QLatin1String("404")) {
            emit sigParseError(tr("It is not uptodate. Run a Download before any other operation."),
                               trovata ? indice : -1,
                               -1);
        } else if (codice == QLatin1String("200") || codice == QLatin1String("201")) {
            QDomElement copia = e.cloneNode(true).toElement();
            for (const char *tag : {"batch:id", "batch:operation", "batch:status"}) {
                QDomElement figlio = copia.firstChildElement(QLatin1String(tag));
                if (!figlio.isNull())
                    copia.removeChild(figlio);
            }
            const TipoRiga remota = EntryToRiga(copia, gruppi);
            const QString idGoogle = remota.CampoDatiGetString(CD_GOOGLE_ID);
            registeredIds.insert(idGoogle, Serializza(copia));
            if (!trovata) {
                emit sigParseError(
                    tr("The row of this reply is no longer in the table: %1").arg(idGoogle),
                    -1,
                    -1);
                continue;
            }
            TipoRiga &riga = righe.At(indice);
            for (int ncd : {CD_GOOGLE_ID, CD_GOOGLE_ETAG, CD_GOOGLE_SOURCE_XML})
                riga.CampoDatiCopia(ncd, remota);
            riga.CampoDatiSetString(CD_GOOGLE_LAST_UPDATE, aggiornato);
            cambiata = true;
        } else {
            emit sigParseError(tr("Response from server: ") + motivo, trovata ? indice : -1, -1);
        }
    }
    if (cambiata) {
        m_contatti->NotifyViewAllDataChanged();
        m_contatti->SetModificato(true);
    }
    SaveRegisteredIds();
}
