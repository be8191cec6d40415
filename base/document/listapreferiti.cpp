/*
 * Keeps named parameter sets as an XML tree and moves that tree between memory and a settings row
 * of a document. LeggiXml turns the stored text into m_doc, m_radice, m_numero and the selection
 * members; saving, importing, renaming and deleting then edit the tree in place, and GetTestoXml
 * puts the members back into the root and serialises it. The selecting methods meet in
 * SelezionaPreferito, which loads a set into a record or stores the record as a new set. These
 * edits stay in memory until ScriviInCartella or ScriviInCartellaConUndo runs, and both ask
 * DaScrivere first. CopiaPreferiti and GetIdPreferiti work on the rows without building a store.
 */
#include "base/document/listapreferiti.h"

#include "base/table/kdtabdati.h"
#include "base/document/korcartella.h"
#include "base/table/listacontcampo.h"
#include "base/table/parametridlgxml.h"
#include "base/table/rigalist.h"
#include "system/contcampo.h"
#include "system/textdef.h"
#include "system/xmlserialiser.h"

#include <QByteArray>
#include <QDomNodeList>
#include <QDomText>
#include <QTextCodec>

#include <functional>
#include <utility>

namespace {

// These names are the storage format. Changing one makes LeggiXml pass over that part of the texts
// already stored in documents.
const QString kRadice = QStringLiteral("listaPreferiti");
const QString kPreferito = QStringLiteral("preferito");
const QString kNomePreferito = QStringLiteral("nomePreferito");
const QString kParametri = QStringLiteral("parametri");
const QString kUltimoSelezionato = QStringLiteral("ultimoSelezionato");
const QString kNomeDiSistema = QStringLiteral("nomeDiSistema");
const QString kNomePredefinito = QStringLiteral("nomePredefinito");
const QString kLastPageIndex = QStringLiteral("lastPageIndex");

// An entry without a name element yields an empty name, because a null element has an empty text.
QString NomeDi(const QDomElement &preferito)
{
    return preferito.firstChildElement(kNomePreferito).text();
}

// The element comes by value, but QDom handles share their node, so the caller's tree changes. An
// empty text leaves the element without children.
void SetTesto(QDomElement elemento, const QString &testo)
{
    while (!elemento.firstChild().isNull())
        elemento.removeChild(elemento.firstChild());
    if (!testo.isEmpty())
        elemento.appendChild(elemento.ownerDocument().createTextNode(testo));
}

void RimuoviFigli(QDomElement &radice, const QString &nome)
{
    QDomElement figlio = radice.firstChildElement(nome);
    while (!figlio.isNull()) {
        // Fetched before the removal, since a removed node no longer has siblings to continue
        // from.
        const QDomElement prossimo = figlio.nextSiblingElement(nome);
        radice.removeChild(figlio);
        figlio = prossimo;
    }
}

// The stored text is the UTF-8 encoding with one character per byte. A text
// with wider characters, or whose bytes are no valid UTF-8, was never encoded
// that way and is parsed as it is.
bool ParseTesto(QDomDocument &doc, const QString &testo)
{
    // Example: a stored "é" is the two characters C3 A9, which pass this test and become the two
    // bytes of its UTF-8 form. A text holding "€" (20AC) cannot be one character per byte and goes
    // to the parser directly.
    for (const QChar c : testo) {
        if (c.unicode() > 0xFF)
            return doc.setContent(testo);
    }
    const QByteArray byte = testo.toLatin1();
    QTextCodec::ConverterState stato;
    QTextCodec::codecForMib(106)->toUnicode(byte.constData(), byte.size(), &stato);
    // invalidChars catches a lone E9, which is "é" in plain Latin-1; remainingChars catches a
    // sequence cut off at the end of the text.
    if (stato.invalidChars > 0 || stato.remainingChars > 0)
        return doc.setContent(testo);
    return doc.setContent(byte);
}

KDTabDati *TabellaImpostazioni(const KorCartella *documento)
{
    return documento ? documento->TabellaImpostazioni() : nullptr;
}

// Walks the tree depth first. The flag is set here but not reset, so the caller has to start it at
// false and one match anywhere is enough.
void SostituisciTesti(
    QDomNode nodo, const QString &tag, const QString &vecchio, const QString &nuovo, bool &cambiato)
{
    for (QDomNode figlio = nodo.firstChild(); !figlio.isNull(); figlio = figlio.nextSibling()) {
        if (!figlio.isElement())
            continue;
        QDomElement elemento = figlio.toElement();
        if (elemento.tagName() == tag && elemento.text() == vecchio) {
            SetTesto(elemento, nuovo);
            cambiato = true;
            // Nothing is left to descend into: SetTesto has just replaced the children with a
            // single text node.
            continue;
        }
        SostituisciTesti(elemento, tag, vecchio, nuovo, cambiato);
    }
}

} // namespace

// An unlisted kind gives the same name as NOME_COMPOSIZIONE. The text is translated when the name
// is made and then stored as an ordinary name, so it does not follow a later change of language.
QString ListaPreferiti::GetNomeDefault(int tipo)
{
    switch (tipo) {
    case NOME_ULTIMO_USATO:
        return tr("Last used");
    case NOME_DI_SISTEMA:
        return tr("System's composition");
    default:
        return tr("Composition");
    }
}

ListaPreferiti::ListaPreferiti() = default;

// Unlike the default constructor this leaves a root element behind even when the document holds no
// text, because LeggiXml makes one.
ListaPreferiti::ListaPreferiti(const KorCartella *documento, const QString &id)
{
    LeggiXml(LeggiTestoCartella(documento, id));
}

ListaPreferiti::ListaPreferiti(const ListaPreferiti &altra)
{
    *this = altra;
}

ListaPreferiti &ListaPreferiti::operator=(const ListaPreferiti &altra)
{
    if (this == &altra)
        return *this;
    ultimoSelezionato = altra.ultimoSelezionato;
    nomeDiSistema = altra.nomeDiSistema;
    nomePredefinito = altra.nomePredefinito;
    lastPageIndex = altra.lastPageIndex;
    m_numero = altra.m_numero;
    m_testoDopoLetturaFallita = altra.m_testoDopoLetturaFallita;
    // QDom handles share their nodes, so a plain assignment would let two stores edit the same
    // tree.
    m_doc = altra.m_doc.cloneNode(true).toDocument();
    // The root handle has to be looked up in the clone; the other store's handle points into the
    // other store's tree. A store without root stays without one.
    m_radice = altra.m_radice.isNull() ? QDomElement() : m_doc.firstChildElement(kRadice);
    return *this;
}

ListaPreferiti::~ListaPreferiti() = default;

// The result of the read is ignored: a missing row and a row with an empty text look the same
// here. ScriviInCartellaConUndo needs that difference and reads the row itself.
QString ListaPreferiti::LeggiTestoCartella(const KorCartella *documento, const QString &id)
{
    QString testo;
    if (documento)
        documento->LeggiImpostazione(&testo, Sezione(), id, QString());
    return testo;
}

// Drops the old tree and its count but leaves the selection members alone. Elements taken from the
// tree earlier are no longer part of the store afterwards.
void ListaPreferiti::NuovaRadice()
{
    m_doc = QDomDocument();
    m_radice = m_doc.createElement(kRadice);
    m_doc.appendChild(m_radice);
    m_numero = 0;
}

// A default constructed store has no root, so methods that add to the tree call this first.
void ListaPreferiti::AssicuraRadice()
{
    if (m_radice.isNull())
        NuovaRadice();
}

void ListaPreferiti::LeggiXml(const QString &testo)
{
    ultimoSelezionato.clear();
    nomeDiSistema.clear();
    nomePredefinito.clear();
    m_numero = 0;
    m_testoDopoLetturaFallita.clear();
    m_doc = QDomDocument();
    m_radice = QDomElement();
    // An empty text counts as read. A text that fails to parse, or parses but has another root
    // element, leaves this false.
    bool letto = testo.isEmpty();
    if (!testo.isEmpty() && ParseTesto(m_doc, testo)) {
        // The writer puts its own declaration in front; a parsed one would
        // change the text on every round trip.
        for (QDomNode figlio = m_doc.firstChild(); !figlio.isNull();) {
            // Taken before the possible removal, which would cut the node off from its siblings.
            const QDomNode prossimo = figlio.nextSibling();
            if (figlio.isProcessingInstruction())
                m_doc.removeChild(figlio);
            figlio = prossimo;
        }
        m_radice = m_doc.firstChildElement(kRadice);
        if (!m_radice.isNull()) {
            letto = true;
            XmlSerialiser::XmlToString(m_radice, kUltimoSelezionato, ultimoSelezionato);
            XmlSerialiser::XmlToString(m_radice, kNomeDiSistema, nomeDiSistema);
            XmlSerialiser::XmlToString(m_radice, kNomePredefinito, nomePredefinito);
            XmlSerialiser::XmlToi(m_radice, kLastPageIndex, lastPageIndex);
            for (QDomElement p = m_radice.firstChildElement(kPreferito); !p.isNull();
                 p = p.nextSiblingElement(kPreferito))
                ++m_numero;
        }
    }
    // Also reached when the root was read but holds no composition. The selection members read
    // from it are kept, and GetTestoXml writes them into the new root.
    if (m_numero == 0)
        NuovaRadice();
    // Remembers what an untouched store looks like after the failed read, so that DaScrivere can
    // tell whether anything was changed since.
    if (!letto)
        m_testoDopoLetturaFallita = GetTestoXml();
}

// Changes the tree as well as reading it, which is why it is not const. Taking the members out and
// writing them again in a fixed order keeps the text independent of the order in which they were
// set; DaScrivere compares whole texts and relies on that.
QString ListaPreferiti::GetTestoXml()
{
    AssicuraRadice();
    // Each member element is taken out also when the member is empty, so a
    // cleared selection does not come back on the next read.
    const std::pair<const QString &, const QString &> membri[] = {
        {kUltimoSelezionato, ultimoSelezionato},
        {kNomeDiSistema, nomeDiSistema},
        {kNomePredefinito, nomePredefinito},
    };
    for (const auto &membro : membri) {
        RimuoviFigli(m_radice, membro.first);
        if (!membro.second.isEmpty())
            XmlSerialiser::StringToXml(membro.first, membro.second, m_radice);
    }
    RimuoviFigli(m_radice, kLastPageIndex);
    // Zero is stored as a missing element, so a store that does not use the index has no trace of
    // it.
    if (lastPageIndex != 0)
        XmlSerialiser::liToXml(kLastPageIndex, lastPageIndex, m_radice);
    // Turns each byte into one character, the reverse of toLatin1 in ParseTesto: the bytes C3 A9
    // of "é" become two characters.
    return QString::fromLatin1(XmlSerialiser::WriteDoc(m_doc));
}

// The comparison is exact, with case and blanks, and the first match wins. The result is a handle
// into the tree, so changing it changes the store; it is null when nothing matches or there is no
// root.
QDomElement ListaPreferiti::TrovaPreferito(const QString &nome) const
{
    for (QDomElement p = m_radice.firstChildElement(kPreferito); !p.isNull();
         p = p.nextSiblingElement(kPreferito)) {
        if (NomeDi(p) == nome)
            return p;
    }
    return QDomElement();
}

// Trims as SalvaXml does, so a name typed with blanks around it is found under the form in which
// it was stored.
bool ListaPreferiti::EsistePreferito(const QString &nome) const
{
    const QString pulito = nome.trimmed();
    return !pulito.isEmpty() && !TrovaPreferito(pulito).isNull();
}

QStringList ListaPreferiti::GetNomiPreferiti() const
{
    QStringList nomi;
    for (QDomElement p = m_radice.firstChildElement(kPreferito); !p.isNull();
         p = p.nextSiblingElement(kPreferito))
        nomi.append(NomeDi(p));
    return nomi;
}

// The list is not emptied first, so rows the caller already put in stay.
void ListaPreferiti::GetRigheNomi(ListaContCampo &righe) const
{
    for (const QString &nome : GetNomiPreferiti()) {
        ContCampo riga;
        riga.SetValore(1, nome);
        riga.SetValore(3, nome);
        riga.SetValore(4, nome);
        righe.Aggiungi(riga);
    }
    righe.SortCampo(true);
}

QString ListaPreferiti::GetNomeNuovoPreferito(const QString &base) const
{
    const QString radice = base.isEmpty() ? GetNomeDefault(NOME_COMPOSIZIONE) : base;
    if (TrovaPreferito(radice).isNull())
        return radice;
    // With "Composition" and "Composition 2" stored, n = 2 is taken and n = 3 returns "Composition
    // 3". The loop ends because the store holds a finite number of names.
    for (int n = 2;; ++n) {
        const QString nome = radice + QLatin1Char(' ') + QString::number(n);
        if (TrovaPreferito(nome).isNull())
            return nome;
    }
}

QString ListaPreferiti::GetNomeNuovoPreferitoTipo(int tipo) const
{
    return GetNomeNuovoPreferito(GetNomeDefault(tipo));
}

// The node still belongs to the store and is no copy. A missing composition, a missing "parametri"
// and an empty one all give a null node, since calls on null QDom nodes return null nodes.
QDomNode ListaPreferiti::GetParametri(const QString &nome) const
{
    const QDomElement preferito = TrovaPreferito(nome);
    if (preferito.isNull())
        return QDomNode();
    return preferito.firstChildElement(kParametri).firstChild();
}

bool ListaPreferiti::ApplicaParametri(const QString &nome, ParametriDlgXML &record) const
{
    // Reset before the lookup, so after a false result the record holds defaults and not its
    // earlier values. The three query methods near the end of the class depend on this.
    record.Inizializza();
    const QDomNode parametri = GetParametri(nome);
    if (parametri.isNull())
        return false;
    record.LeggiXml(parametri);
    return true;
}

QString ListaPreferiti::SalvaXml(const QString &nome, const QDomElement &elemento)
{
    const QString pulito = nome.trimmed();
    if (pulito.isEmpty())
        return pulito;
    AssicuraRadice();
    QDomElement preferito = TrovaPreferito(pulito);
    if (preferito.isNull()) {
        preferito = m_doc.createElement(kPreferito);
        XmlSerialiser::StringToXml(kNomePreferito, pulito, preferito);
        QDomElement parametri = m_doc.createElement(kParametri);
        // The element comes from another document, and a node has to be imported before it can
        // join this tree. A null element leaves "parametri" empty: the name then exists, but
        // ApplicaParametri returns false for it.
        if (!elemento.isNull())
            parametri.appendChild(m_doc.importNode(elemento, true));
        preferito.appendChild(parametri);
        m_radice.appendChild(preferito);
        ++m_numero;
        return pulito;
    }
    // An existing composition keeps its place in the order and its name; the parameter element is
    // what gets replaced, and m_numero stays as it is.
    QDomElement parametri = preferito.firstChildElement(kParametri);
    if (parametri.isNull())
        parametri = preferito.appendChild(m_doc.createElement(kParametri)).toElement();
    if (!parametri.firstChild().isNull())
        parametri.removeChild(parametri.firstChild());
    if (!elemento.isNull())
        parametri.appendChild(m_doc.importNode(elemento, true));
    return pulito;
}

QString ListaPreferiti::SalvaPreferito(const QString &nome, const ParametriDlgXML &record)
{
    return SalvaXml(nome, record.ScriviXml());
}

QString ListaPreferiti::SalvaPreferitoDiSistema(const ParametriDlgXML &record)
{
    return nomeDiSistema.isEmpty() ? QString() : SalvaPreferito(nomeDiSistema, record);
}

QString ListaPreferiti::SalvaUltimoSelezionato(const ParametriDlgXML &record)
{
    return ultimoSelezionato.isEmpty() ? QString() : SalvaPreferito(ultimoSelezionato, record);
}

bool ListaPreferiti::EliminaPreferito(const QString &nome)
{
    // Done before the lookup, so the name is also forgotten when no composition of that name is
    // stored.
    if (nome == nomeDiSistema)
        nomeDiSistema.clear();
    const QDomElement preferito = TrovaPreferito(nome);
    if (preferito.isNull())
        return false;
    m_radice.removeChild(preferito);
    --m_numero;
    // Has to come before the choice of a new default below, or the deleted name could become the
    // default again.
    if (nome == ultimoSelezionato)
        ultimoSelezionato.clear();
    if (nome != nomePredefinito)
        return true;
    if (!ultimoSelezionato.isEmpty()) {
        nomePredefinito = ultimoSelezionato;
    } else {
        // Example: A and B are stored and A is both default and last selected. Deleting A clears
        // the last selection, then B becomes default and last selected. With nothing left both end
        // up empty.
        const QStringList nomi = GetNomiPreferiti();
        nomePredefinito = nomi.isEmpty() ? QString() : nomi.first();
        ultimoSelezionato = nomePredefinito;
    }
    return true;
}

QString ListaPreferiti::RinominaPreferito(const QString &vecchio, const QString &nuovo)
{
    // Chosen while the old entry still carries its name. Renaming "A" to "B" when "B" is taken
    // gives "B 2"; a blank new name gives a free form of "Composition".
    const QString nome = GetNomeNuovoPreferito(nuovo.trimmed());
    const QDomElement preferito = TrovaPreferito(vecchio);
    if (preferito.isNull())
        return vecchio;
    QDomElement elementoNome = preferito.firstChildElement(kNomePreferito);
    if (elementoNome.text().isEmpty())
        return vecchio;
    SetTesto(elementoNome, nome);
    // The selection members refer to compositions by name, so those that held the old name have to
    // follow it.
    for (QString *membro : {&ultimoSelezionato, &nomePredefinito, &nomeDiSistema}) {
        if (*membro == vecchio)
            *membro = nome;
    }
    return nome;
}

bool ListaPreferiti::ImportaPreferito(const ListaPreferiti &altra,
                                      const QString &nome,
                                      const QString &nuovoNome)
{
    const QDomElement sorgente = altra.TrovaPreferito(nome);
    if (sorgente.isNull())
        return false;
    AssicuraRadice();
    // The deep copy is made before the deletion below, so importing from this same store works
    // even when the source is the entry being replaced.
    QDomElement copia = m_doc.importNode(sorgente, true).toElement();
    if (!nuovoNome.isEmpty())
        SetTesto(copia.firstChildElement(kNomePreferito), nuovoNome);
    // Deleting through EliminaPreferito keeps m_numero right. It also updates the selection
    // members that held the name, as for an ordinary deletion.
    EliminaPreferito(NomeDi(copia));
    if (m_radice.appendChild(copia).isNull())
        return false;
    ++m_numero;
    return true;
}

QString ListaPreferiti::SelezionaSeEsiste(const QString &nome)
{
    if (!TrovaPreferito(nome).isNull())
        ultimoSelezionato = nome;
    return ultimoSelezionato;
}

// The callers below pass one of the selection members by reference, so the name finally used is
// written straight back into that member.
void ListaPreferiti::SelezionaPreferito(QString &nome, ParametriDlgXML &record)
{
    if (EsistePreferito(nome))
        ApplicaParametri(nome, record);
    else
        nome = SalvaPreferito(GetNomeNuovoPreferito(nome), record);
    ultimoSelezionato = nome;
}

void ListaPreferiti::SelezionaPredefinito(ParametriDlgXML &record)
{
    if (nomePredefinito.isEmpty()) {
        // Order of fallback: an empty store gets a new name, under which SelezionaPreferito then
        // stores the record; otherwise the last selected composition is taken, and failing that
        // the first one.
        if (m_numero == 0)
            nomePredefinito = GetNomeNuovoPreferitoTipo(NOME_COMPOSIZIONE);
        else if (!ultimoSelezionato.isEmpty())
            nomePredefinito = ultimoSelezionato;
        else
            nomePredefinito = GetNomiPreferiti().value(0);
    }
    SelezionaPreferito(nomePredefinito, record);
}

void ListaPreferiti::SelezionaDiSistema(ParametriDlgXML &record)
{
    if (nomeDiSistema.isEmpty())
        nomeDiSistema = GetNomeNuovoPreferitoTipo(NOME_DI_SISTEMA);
    SelezionaPreferito(nomeDiSistema, record);
}

void ListaPreferiti::SelezionaUltimo(ParametriDlgXML &record)
{
    if (ultimoSelezionato.isEmpty()) {
        ultimoSelezionato = nomePredefinito.isEmpty() ? GetNomeNuovoPreferitoTipo(NOME_COMPOSIZIONE)
                                                      : nomePredefinito;
    }
    SelezionaPreferito(ultimoSelezionato, record);
}

// With nothing stored, the record's values become the composition "Composition" in memory at once.
// IsModificato then returns true until the store is written, since its text differs from that of
// an empty store.
void ListaPreferiti::LeggiDaCartella(const KorCartella *documento,
                                     const QString &id,
                                     ParametriDlgXML &record)
{
    LeggiXml(LeggiTestoCartella(documento, id));
    SelezionaPredefinito(record);
}

void ListaPreferiti::LeggiDaCartellaConSistema(const KorCartella *documento,
                                               const QString &id,
                                               ParametriDlgXML &record)
{
    LeggiXml(LeggiTestoCartella(documento, id));
    SelezionaDiSistema(record);
}

bool ListaPreferiti::DaScrivere(const QString &testo, const QString &memorizzato) const
{
    if (testo == memorizzato)
        return false;
    // An empty store matches a document that holds none.
    if (memorizzato.isEmpty() && testo == ListaPreferiti().GetTestoXml())
        return false;
    // After a failed read the text equals the remembered one until something changes, and the
    // unreadable text stays in the document. The first real change makes them differ, and the
    // store replaces it.
    return m_testoDopoLetturaFallita.isEmpty() || testo != m_testoDopoLetturaFallita;
}

bool ListaPreferiti::ScriviInCartella(KorCartella *documento, const QString &id)
{
    if (!documento)
        return false;
    const QString testo = GetTestoXml();
    if (!DaScrivere(testo, LeggiTestoCartella(documento, id)))
        return false;
    if (!documento->ScriviImpostazione(testo, Sezione(), id, QString()))
        return false;
    documento->SetModificata(true);
    return true;
}

bool ListaPreferiti::ScriviInCartellaConUndo(KorCartella *documento,
                                             const QString &id,
                                             const TextDef &testoUndo)
{
    if (!documento)
        return false;
    QString memorizzato;
    // The undo step restores only rows that exist, so the row is made first.
    if (!documento->LeggiImpostazione(&memorizzato, Sezione(), id, QString())
        && !documento->ScriviImpostazione(QString(), Sezione(), id, QString()))
        return false;
    const QString testo = GetTestoXml();
    // A row made above may remain with an empty text when this returns; it reads as an empty
    // store.
    if (!DaScrivere(testo, memorizzato))
        return false;
    // Has to precede the write, so that the step records the old text.
    documento->RegistraUndoImpostazioni(testoUndo, Sezione(), id, QString());
    if (!documento->ScriviImpostazione(testo, Sezione(), id, QString()))
        return false;
    documento->SetModificata(true);
    return true;
}

// Not const, because GetTestoXml rewrites the selection members in the tree.
bool ListaPreferiti::IsModificato(const KorCartella *documento, const QString &id)
{
    return DaScrivere(GetTestoXml(), LeggiTestoCartella(documento, id));
}

QString ListaPreferiti::GetDescrizioneParametri(const QString &nome) const
{
    ParametriDlgXML record;
    ApplicaParametri(nome, record);
    return record.csDescrizioneParametri;
}

bool ListaPreferiti::IsApriDialogo(const QString &nome) const
{
    ParametriDlgXML record;
    ApplicaParametri(nome, record);
    return record.apriDialogoImpostazioni;
}

bool ListaPreferiti::IsSoloLettura(const QString &nome) const
{
    ParametriDlgXML record;
    ApplicaParametri(nome, record);
    return record.soloLettura;
}

// Works on the tree in memory at any depth; the change reaches the document with the next write.
// Example: tipo 1 with "A" and "B" turns the text of a "parametro2" element from "A" to "B" and
// leaves a "parametro1" element with "A" alone.
bool ListaPreferiti::SostituisciValore(int tipo, const QString &vecchio, const QString &nuovo)
{
    const QString tag = tipo == 0   ? QStringLiteral("sezione")
                        : tipo == 1 ? QStringLiteral("parametro2")
                                    : QStringLiteral("parametro1");
    bool cambiato = false;
    SostituisciTesti(m_doc, tag, vecchio, nuovo, cambiato);
    return cambiato;
}

namespace {

// Each stored "PREFERITI" row of the document with an id: (id, stored text).
void PerOgniStore(const KorCartella *documento,
                  const std::function<void(const QString &, const QString &)> &azione)
{
    const KDTabDati *tabella = TabellaImpostazioni(documento);
    if (!tabella)
        return;
    const RigaList &righe = tabella->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const ContCampo &campi = righe.At(i).campiDati;
        if (campi.GetValoreRef(RigaList::NcdChiave1) != ListaPreferiti::Sezione())
            continue;
        const QString id = campi.GetValore(RigaList::NcdChiave2);
        if (!id.isEmpty())
            azione(id, campi.GetValore(RigaList::NcdValoreChiavi));
    }
}

} // namespace

QStringList ListaPreferiti::GetIdPreferiti(const KorCartella *documento)
{
    QStringList ids;
    PerOgniStore(documento, [&ids](const QString &id, const QString &valore) {
        // An id whose row is empty has no store, and an id found in several rows is listed once,
        // at its first place.
        if (!valore.isEmpty() && !ids.contains(id))
            ids.append(id);
    });
    return ids;
}

// Copies the texts as they are without parsing them, so one that LeggiXml could not read is
// carried over too. Ids that the source does not have are left untouched in the target.
void ListaPreferiti::CopiaPreferiti(const KorCartella *sorgente, KorCartella *destinazione)
{
    if (!destinazione)
        return;
    PerOgniStore(sorgente, [destinazione](const QString &id, const QString &valore) {
        if (valore.isEmpty()) {
            if (KDTabDati *destinazioneTab = TabellaImpostazioni(destinazione))
                destinazioneTab->GetRigaList(RigaList::IdListaBase)
                    .RimuoviChiavi(Sezione(), id, QString());
        } else {
            destinazione->ScriviImpostazione(valore, Sezione(), id, QString());
        }
    });
}
