/*
 * Reads camt.052, camt.053 and camt.054 statements into rows of numbered fields, either in one
 * pass over a compact tree or through a whole QDomDocument. Both readers hand their root element
 * to the same templates, which go from document to statement to entry to detail and add each row
 * through AggiungiRigaEstratto. Results travel in members: parametri takes the statement
 * information, m_totaleEstratto or its cents form the running total, and m_rigaErrore the first
 * bad line. LeggiCamtDocumento resets the total before a statement and closes it before comparing
 * it with the balances. CreaRigheEstratto gets the rows only when the whole document was accepted.
 */
#include "korapp/doppiaba/import/cd_importamovimenti.h"

#include "base/services/tipofile.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/listacontcampo.h"
#include "korapp/contbase/contamsg.h"
#include "system/carrotonda.h"
#include "system/cdate.h"
#include "system/cstringnumero.h"
#include "system/cstringtesto.h"
#include "system/systemmsg.h"

#include <QDate>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QMultiHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <iterator>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// Shared by the sums and by DifferenzaSaldi: the two results are compared as texts, so both have
// to be rounded and written in the same way.
const CArrotonda kDueDecimali(2, CArrotonda::ARROT_HALF_UP);
// Far below the largest qint64 after one more amount of 15 digits.
constexpr qint64 kLimiteCentesimi = qint64(1) << 60;

// Equal texts, compared as UTF-16 code units.
bool Uguale(const QString &a, const QStringRef &b)
{
    // The sizes are compared first because memcmp reads the full length of both texts. The empty
    // case stays out of memcmp, as an empty QStringRef may have a null data pointer.
    return a.size() == b.size()
           && (a.isEmpty()
               || std::memcmp(a.constData(), b.constData(), size_t(a.size()) * sizeof(QChar)) == 0);
}

bool Uguale(const QString &a, QLatin1String b)
{
    // Equal sizes keep the loop below inside both texts. Each Latin-1 byte is read as uchar, so a
    // byte from 0x80 up compares as its code and not as a negative number.
    if (a.size() != b.size())
        return false;
    const QChar *c = a.constData();
    for (int i = 0; i < b.size(); ++i)
        if (c[i].unicode() != uchar(b.data()[i]))
            return false;
    return true;
}

// Lets AlberoXml element searches take a QString as well as a QLatin1String through the same
// template.
bool Uguale(const QString &a, const QString &b)
{
    return a == b;
}

// The elements of an XML document as a compact tree read in one pass with
// QXmlStreamReader. An element answers like a QDomElement of a document read
// with namespace processing: children and attributes by local name (a prefix
// is not compared), the text of its text and CDATA descendants (a run of text
// made only of white space left out, as the DOM reader does) and the line of
// its start tag.
class AlberoXml
{
public:
    // Links are positions in m_nodi, not pointers, because the vector may move while it grows; -1
    // means no such element. The text is the half-open range from inizioTesto to fineTesto in the
    // common buffer, and a child's range lies within its parent's.
    struct Nodo
    {
        int nome = -1;
        int primoFiglio = -1;
        int ultimoFiglio = -1;
        int fratello = -1;
        int riga = 0;
        int inizioTesto = 0;
        int fineTesto = 0;
        int primoAttributo = 0;
        int numeroAttributi = 0;
    };
    // The name is an id of the table that elements use too, so a repeated attribute name is stored
    // once.
    struct Attributo
    {
        int nome;
        QString valore;
    };

    // Reads the device; false on a document type (doctype set) or on XML
    // that does not parse, with the line in rigaErrore.
    bool Leggi(QIODevice *dispositivo, int &rigaErrore, bool &doctype);

    // The index is not checked, so callers test for -1 first. The reference holds only while no
    // element is being added.
    const Nodo &At(int indice) const { return m_nodi[size_t(indice)]; }
    const QString &Nome(int id) const { return m_nomi[size_t(id)]; }
    const Attributo &AttributoAt(int indice) const { return m_attributi[size_t(indice)]; }
    // Text is appended in document order, so the descendants' pieces lie next to each other and
    // one slice gives them joined, as QDomElement::text() does.
    QString Testo(const Nodo &nodo) const
    {
        return m_testo.mid(nodo.inizioTesto, nodo.fineTesto - nodo.inizioTesto);
    }
    // The root is the first element pushed, hence index 0 of a tree that holds anything.
    int Radice() const { return m_nodi.empty() ? -1 : 0; }
    QString nomeLocaleRadice, namespaceRadice;

private:
    int IdNome(const QStringRef &nome);
    int IdNomeIndice(const QStringRef &nome);
    void ScriviTesto();

    static constexpr uint kPostiRecenti = 61;
    // Ids by slot. Leggi fills it with -1 before the first lookup, because the zeros set here
    // would be read as the valid id 0.
    int m_recenti[kPostiRecenti] = {};

    // In document order: an element is pushed at its start tag, so a parent comes before its
    // children.
    std::vector<Nodo> m_nodi;
    std::vector<QString> m_nomi;
    // The attributes of one element are adjacent, which is why a node needs just the first
    // position and a count.
    std::vector<Attributo> m_attributi;
    // From the hash of a name to its id. Different names may have the same hash, so several ids
    // can stand under one key and the name itself has to be compared.
    QMultiHash<uint, int> m_indiceNomi;
    QString m_testo;
    // Character data since the last markup starts at inizioCorsa in m_testo;
    // the DOM reader drops such a run as a whole when it is only white space.
    int m_inizioCorsa = -1;
    // True once the current run holds a character that is not white space; such a run is kept
    // whole, its outer blanks included.
    bool m_corsaConTesto = false;
};

int AlberoXml::IdNome(const QStringRef &nome)
{
    // A statement repeats a few names: most are found in the small cache by
    // length and end characters, without hashing the name.
    const int n = nome.size();
    // For "Amt" the sum is 3*31 + 65*7 + 116 = 664, which gives slot 54. An empty name goes to
    // slot 0 without reading its missing end characters.
    const uint posto = n == 0 ? 0
                              : (uint(n) * 31u + nome.at(0).unicode() * 7u + nome.at(n - 1).unicode())
                                    % kPostiRecenti;
    const int recente = m_recenti[posto];
    // Different names can share a slot, so the whole name is compared before the id is used.
    if (recente >= 0 && Uguale(m_nomi[size_t(recente)], nome))
        return recente;
    const int id = IdNomeIndice(nome);
    // The latest name takes the slot over. The one pushed out is still found through the hash
    // index, so a clash costs time but does not change the id.
    m_recenti[posto] = id;
    return id;
}

int AlberoXml::IdNomeIndice(const QStringRef &nome)
{
    const uint h = qHash(nome);
    // constFind stops at the first entry of this hash, and entries with the same key follow one
    // another, so the loop ends at the first other key.
    for (auto it = m_indiceNomi.constFind(h); it != m_indiceNomi.cend() && it.key() == h; ++it)
        if (Uguale(m_nomi[size_t(it.value())], nome))
            return it.value();
    // The id is the position in m_nomi, so the name is pushed first and its id taken from the new
    // size.
    m_nomi.push_back(nome.toString());
    const int id = int(m_nomi.size()) - 1;
    m_indiceNomi.insert(h, id);
    return id;
}

// Ends the current run of character data and cuts it off the buffer when it was only white space.
// It has to run before a text position is recorded at a start or end tag: in an indented file the
// line end and blanks before a child would otherwise count as text of the parent.
void AlberoXml::ScriviTesto()
{
    if (m_inizioCorsa >= 0 && !m_corsaConTesto)
        m_testo.truncate(m_inizioCorsa);
    m_inizioCorsa = -1;
    m_corsaConTesto = false;
}

// Builds the tree from the reader's tokens, with a stack of the open elements. The text buffer is
// shared by all elements, and each one notes where its part begins and ends.
bool AlberoXml::Leggi(QIODevice *dispositivo, int &rigaErrore, bool &doctype)
{
    std::fill(std::begin(m_recenti), std::end(m_recenti), -1);
    QXmlStreamReader lettore(dispositivo);
    // About one element in 20 bytes of a statement: room for all of them,
    // since a late reallocation copies the whole tree.
    const qint64 dimensione = std::min<qint64>(dispositivo->size(), qint64(1) << 28);
    // Reserves one node per 16 bytes, a little more than the estimate: a file of 16 MiB gets room
    // for about a million. The size is capped at 2^28 bytes, so a huge file does not ask for all
    // its memory at once; beyond that the vector grows as needed.
    m_nodi.reserve(size_t(dimensione / 16));
    m_testo.reserve(int(dimensione / 8));
    // Indices of the elements whose end tag has not come yet; the last one is the parent of the
    // next start tag.
    std::vector<int> aperti;
    doctype = false;
    while (!lettore.atEnd()) {
        switch (lettore.readNext()) {
        case QXmlStreamReader::DTD:
            // A document type may declare entities: refused before any is expanded.
            doctype = true;
            rigaErrore = int(lettore.lineNumber());
            return false;
        case QXmlStreamReader::StartElement: {
            // Closing the run first may shorten m_testo, so inizioTesto below has to be taken
            // after it.
            ScriviTesto();
            Nodo nodo;
            nodo.nome = IdNome(lettore.name());
            nodo.riga = int(lettore.lineNumber());
            nodo.inizioTesto = m_testo.size();
            const QXmlStreamAttributes attributi = lettore.attributes();
            nodo.primoAttributo = int(m_attributi.size());
            nodo.numeroAttributi = attributi.size();
            for (const QXmlStreamAttribute &a : attributi)
                m_attributi.push_back({IdNome(a.name()), a.value().toString()});
            // The position the node will have once pushed; parent and previous sibling are linked
            // to it beforehand.
            const int indice = int(m_nodi.size());
            if (aperti.empty()) {
                if (indice > 0)
                    break; // a second root does not parse
                nomeLocaleRadice = lettore.name().toString();
                namespaceRadice = lettore.namespaceUri().toString();
            } else {
                // This reference into m_nodi is valid until the push_back below, which may move
                // the vector, so the links are set before the node is added.
                Nodo &padre = m_nodi[size_t(aperti.back())];
                if (padre.ultimoFiglio < 0)
                    padre.primoFiglio = indice;
                else
                    m_nodi[size_t(padre.ultimoFiglio)].fratello = indice;
                // Keeping the last child lets the next one be linked without walking the whole
                // list of siblings.
                padre.ultimoFiglio = indice;
            }
            m_nodi.push_back(nodo);
            aperti.push_back(indice);
            break;
        }
        case QXmlStreamReader::EndElement:
            // White space before the end tag is dropped before the end position is taken; taken
            // earlier, it could lie beyond the shortened buffer.
            ScriviTesto();
            if (!aperti.empty()) {
                m_nodi[size_t(aperti.back())].fineTesto = m_testo.size();
                aperti.pop_back();
            }
            break;
        case QXmlStreamReader::Characters:
            // A CDATA section is kept even when it is only blanks. It ends the run before it and
            // starts none, so ScriviTesto cannot cut it off.
            if (lettore.isCDATA()) {
                ScriviTesto();
                m_testo += lettore.text();
            } else {
                // The reader may deliver one run in several pieces. The start is noted at the
                // first piece only, and a single visible character in one of them keeps the whole
                // run.
                const QStringRef testo = lettore.text();
                if (m_inizioCorsa < 0)
                    m_inizioCorsa = m_testo.size();
                if (!m_corsaConTesto)
                    m_corsaConTesto = std::any_of(testo.begin(), testo.end(),
                                                  [](QChar c) { return !c.isSpace(); });
                m_testo += testo;
            }
            break;
        default:
            // Comments and processing instructions also end a run, so blanks on each side of one
            // are judged separately.
            ScriviTesto();
            break;
        }
    }
    // The loop ends on an error as well as at the end of the document, and this test tells the two
    // apart. A partly built tree is reported as failed.
    if (lettore.hasError()) {
        rigaErrore = int(lettore.lineNumber());
        return false;
    }
    return true;
}

// An element of an AlberoXml with the part of QDomElement the reading uses.
class ElementoXml
{
public:
    // A null element, as a missing child gives. It holds a pointer and an index, so copying is
    // cheap, but the tree has to outlive it.
    ElementoXml() = default;
    ElementoXml(const AlberoXml *albero, int indice)
        : m_albero(albero)
        , m_indice(indice)
    {}

    bool isNull() const { return m_indice < 0; }
    ElementoXml firstChildElement() const
    {
        // An element without children has primoFiglio -1, which makes the result null without a
        // further test.
        return isNull() ? ElementoXml() : ElementoXml(m_albero, Nodo().primoFiglio);
    }
    ElementoXml firstChildElement(QLatin1String nome) const
    {
        return isNull() ? ElementoXml() : Cerca(Nodo().primoFiglio, nome);
    }
    ElementoXml firstChildElement(const QString &nome) const
    {
        return isNull() ? ElementoXml() : Cerca(Nodo().primoFiglio, nome);
    }
    ElementoXml nextSiblingElement(const QString &nome) const
    {
        // The search starts at the sibling itself, so this element is not found again.
        return isNull() ? ElementoXml() : Cerca(Nodo().fratello, nome);
    }
    ElementoXml nextSiblingElement(QLatin1String nome) const
    {
        return isNull() ? ElementoXml() : Cerca(Nodo().fratello, nome);
    }
    QString text() const { return isNull() ? QString() : m_albero->Testo(Nodo()); }
    // -1 for a null element, as QDomNode answers. The code that notes an error line therefore
    // tests isNull first and falls back on the parent element.
    int lineNumber() const { return isNull() ? -1 : Nodo().riga; }
    QString attribute(const QString &nome) const
    {
        if (isNull())
            return QString();
        // As in the DOM, the last attribute of that local name.
        const AlberoXml::Nodo &n = Nodo();
        for (int i = n.primoAttributo + n.numeroAttributi - 1; i >= n.primoAttributo; --i)
            if (m_albero->Nome(m_albero->AttributoAt(i).nome) == nome)
                return m_albero->AttributoAt(i).valore;
        return QString();
    }

private:
    // Called only after isNull was tested: the null element has no tree to look in.
    const AlberoXml::Nodo &Nodo() const { return m_albero->At(m_indice); }
    template <class Testo>
    ElementoXml Cerca(int da, const Testo &nome) const
    {
        // Walks the sibling links from the given element, which is itself a candidate; -1 ends the
        // walk and also covers an empty list.
        for (int i = da; i >= 0; i = m_albero->At(i).fratello) {
            if (Uguale(m_albero->Nome(m_albero->At(i).nome), nome))
                return ElementoXml(m_albero, i);
        }
        return ElementoXml();
    }

    const AlberoXml *m_albero = nullptr;
    int m_indice = -1;
};

// Serves both QDomElement and ElementoXml. On a null element the answer is null again, so calls
// can be nested without testing each step.
template <class Elemento>
Elemento Figlio(const Elemento &e, const char *nome)
{
    return e.firstChildElement(QLatin1String(nome));
}

// The text of the element at a path of child names ("Refs/TxId"); empty
// when one is missing.
template <class Elemento>
QString Testo(const Elemento &e, const char *percorso)
{
    Elemento corrente = e;
    // For "Refs/TxId" the first turn takes four characters, "Refs", and moves past the slash; the
    // second finds no slash and returns the text of TxId. Each step takes the first child of that
    // name.
    for (const char *parte = percorso;;) {
        const char *fine = std::strchr(parte, '/');
        const int lunghezza = fine ? int(fine - parte) : int(std::strlen(parte));
        corrente = corrente.firstChildElement(QLatin1String(parte, lunghezza));
        if (corrente.isNull())
            return QString();
        if (!fine)
            return corrente.text();
        parte = fine + 1;
    }
}

// yyyymmdd of an ISO 8601 date or date-time; empty when there is none.
QString DataIsoPrecedente(const QString &testo)
{
    // The common form, four-digit year from 1000, without the date parser:
    // its digits are the result.
    const QString data10 = testo.trimmed().left(10);
    const auto cifra = [&data10](int i) {
        return data10.at(i).unicode() - '0';
    };
    // The number made by n characters, or -1 when one of them is not an ASCII digit, so that a
    // sign or letter is sent to the date parser.
    const auto cifre = [&](int da, int n) {
        int valore = 0;
        for (int i = da; i < da + n; ++i) {
            if (data10.at(i).unicode() < '0' || data10.at(i).unicode() > '9')
                return -1;
            valore = valore * 10 + cifra(i);
        }
        return valore;
    };
    // The length is tested first because at() needs an existing position.
    if (data10.size() == 10 && data10.at(4) == QLatin1Char('-')
        && data10.at(7) == QLatin1Char('-')) {
        const int anno = cifre(0, 4), mese = cifre(5, 2), giorno = cifre(8, 2);
        if (anno >= 1000 && mese >= 0 && giorno >= 0) {
            // A well-formed date that does not exist, such as 2024-02-30, is empty at once; the
            // parser would not accept it either.
            if (!QDate::isValid(anno, mese, giorno))
                return QString();
            QString risultato = data10;
            // The later hyphen goes first, so position 4 still holds the other one: 2024-03-15
            // becomes 2024-0315, then 20240315.
            risultato.remove(7, 1);
            risultato.remove(4, 1);
            return risultato;
        }
    }
    // Takes what the quick way leaves, for example a year below 1000.
    const QDate data = QDate::fromString(data10, Qt::ISODate);
    return data.isValid() ? data.toString(QStringLiteral("yyyyMMdd")) : QString();
}

// As DataIsoPrecedente; the common form without intermediate texts, unless
// precedente.
QString DataIso(const QString &testo, bool precedente)
{
    if (!precedente) {
        const QChar *c = testo.constData();
        // The white space is skipped by moving two positions, which saves the copies that
        // trimmed() and left() make.
        int inizio = 0, fine = testo.size();
        while (inizio < fine && c[inizio].isSpace())
            ++inizio;
        while (fine > inizio && c[fine - 1].isSpace())
            --fine;
        const QChar *d = c + inizio;
        const auto cifre = [d](int da, int n) {
            int valore = 0;
            for (int i = da; i < da + n; ++i) {
                if (d[i].unicode() < '0' || d[i].unicode() > '9')
                    return -1;
                valore = valore * 10 + (d[i].unicode() - '0');
            }
            return valore;
        };
        // At least ten characters have to be left before d[4] and d[7] are read. What follows them
        // is ignored, so 2024-03-15T10:30:00 gives 20240315.
        if (fine - inizio >= 10 && d[4] == QLatin1Char('-') && d[7] == QLatin1Char('-')) {
            const int anno = cifre(0, 4), mese = cifre(5, 2), giorno = cifre(8, 2);
            if (anno >= 1000 && mese >= 0 && giorno >= 0) {
                if (!QDate::isValid(anno, mese, giorno))
                    return QString();
                // The eight characters are not initialised; the loop writes each of them, skipping
                // the hyphens at 4 and 7.
                QString risultato(8, Qt::Uninitialized);
                QChar *r = risultato.data();
                for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
                    *r++ = d[i];
                return risultato;
            }
        }
    }
    // Unusual forms go to the older function, so both settings of precedente give the same date.
    return DataIsoPrecedente(testo);
}

bool ImportoSempliceEspressione(const QString &testo)
{
    static const QRegularExpression re(QStringLiteral("^\\d+(\\.\\d+)?$"));
    return re.match(testo.trimmed()).hasMatch();
}

// Digits, optionally a point and digits, around white space.
bool ImportoSemplice(const QString &testo)
{
    // ASCII text is checked by hand; other digits and spaces go through the
    // expression.
    const QChar *c = testo.constData();
    // One character from 0x80 up sends the whole text to the expression, whose trimmed() also
    // removes white space outside ASCII, such as a no-break space.
    const QChar *fine = c + testo.size();
    for (const QChar *p = c; p < fine; ++p)
        if (p->unicode() >= 0x80)
            return ImportoSempliceEspressione(testo);
    const auto spazio = [](QChar x) { return x.isSpace(); };
    while (c < fine && spazio(*c))
        ++c;
    while (fine > c && spazio(fine[-1]))
        --fine;
    // Moves c over the digits and fails when there is none, so both sides of a point need at least
    // one.
    const auto cifre = [&c, fine]() {
        const QChar *inizio = c;
        while (c < fine && c->unicode() >= '0' && c->unicode() <= '9')
            ++c;
        return c > inizio;
    };
    if (!cifre())
        return false;
    if (c < fine && *c == QLatin1Char('.')) {
        ++c;
        if (!cifre())
            return false;
    }
    // Anything left over refuses the text: " 12.50 " is accepted, while "12.", ".5", "-5", "1,50"
    // and an empty text are not. The sign of an amount comes from the debit/credit flag.
    return c == fine;
}

// A plain amount the decimal type holds with two decimals: at most 32 whole
// digits (a longer one would be rounded to other digits).
bool ImportoContenuto(const QString &testo)
{
    if (!ImportoSemplice(testo))
        return false;
    const QString t = testo.trimmed();
    const int punto = t.indexOf(QLatin1Char('.'));
    // Leading zeros count as digits here. Decimals are not limited, as they can be rounded without
    // changing the whole part.
    return (punto < 0 ? t.size() : punto) <= 32;
}

// Runs of blanks as one, then the words capitalised (an ASCII text by hand
// unless precedente).
QString Ridotto(QString testo, bool precedente)
{
    int da = testo.indexOf(QLatin1String("  "));
    if (da >= 0) {
        QChar *d = testo.data();
        // Shifts the text left in place: a is the next position to write and does not pass i. In
        // "A   B" the second and third blank are skipped and B lands at position 2, giving "A B".
        // Only the blank itself is reduced, not tabs or line ends.
        int a = da + 1;
        for (int i = da + 1; i < testo.size(); ++i)
            if (!(d[i] == QLatin1Char(' ') && d[a - 1] == QLatin1Char(' ')))
                d[a++] = d[i];
        testo.truncate(a);
    }
    const QChar *c = testo.constData();
    // The quick way below knows only A to Z and a to z, so a text with accented letters is left to
    // the library function as a whole.
    if (precedente || std::any_of(c, c + testo.size(), [](QChar x) { return x.unicode() >= 0x80; }))
        return CStringTesto::GetCamelCasedString(testo, true);
    bool inizioParola = true;
    for (QChar &x : testo) {
        const ushort u = x.unicode();
        const bool maiuscola = u >= 'A' && u <= 'Z', minuscola = u >= 'a' && u <= 'z';
        if (inizioParola && minuscola)
            x = QChar(ushort(u - 'a' + 'A'));
        else if (!inizioParola && maiuscola)
            x = QChar(ushort(u - 'A' + 'a'));
        // Letters and the underscore continue a word; a digit, blank or other sign lets the next
        // letter start one. "MARIO 3b_c" becomes "Mario 3B_c".
        inizioParola = !(maiuscola || minuscola || u == '_');
    }
    return testo;
}

// The cents of a plain amount (up to 15 digits, optionally a point and one
// or two decimals, nothing around); false for any other text.
bool Centesimi(const QString &testo, qint64 &centesimi)
{
    const QChar *c = testo.constData();
    const int n = testo.size();
    const auto cifra = [c](int i) { return c[i].unicode() >= '0' && c[i].unicode() <= '9'; };
    qint64 valore = 0;
    int i = 0;
    // The loop may take a sixteenth digit, so that i > 15 shows a number that is too long. With 15
    // digits and two decimals the value stays below 10^17, well within qint64.
    for (; i < n && i <= 15 && cifra(i); ++i)
        valore = valore * 10 + (c[i].unicode() - '0');
    if (i == 0 || i > 15)
        return false;
    int decimali = 0;
    if (i < n) {
        if (c[i] != QLatin1Char('.'))
            return false;
        // Reads up to three decimals for the same reason: a third one refuses the text, since
        // cents could not hold it without rounding.
        for (++i; i < n && decimali <= 2 && cifra(i); ++i, ++decimali)
            valore = valore * 10 + (c[i].unicode() - '0');
        if (decimali == 0 || decimali > 2 || i != n)
            return false;
    }
    // Missing decimals are filled with zeros: "12.5" has been read as 125 with one decimal and
    // becomes 1250, "12" becomes 1200.
    for (; decimali < 2; ++decimali)
        valore *= 10;
    // Written only on success, so a refused text leaves the caller's value as it was.
    centesimi = valore;
    return true;
}

// The text of a total in cents as the decimal arithmetic rounded to two
// decimals writes it: empty for zero.
QString TestoCentesimi(qint64 centesimi)
{
    if (centesimi == 0)
        return QString();
    char testo[32];
    char *fine = testo + sizeof(testo);
    // Digits come out lowest first, so the text is written backwards from the end of the buffer.
    // 32 characters are enough for the digits of a 64-bit number, the point and a sign.
    char *p = fine;
    // The sign is removed in unsigned arithmetic, because negating the smallest qint64 would
    // overflow.
    quint64 valore = centesimi < 0 ? quint64(0) - quint64(centesimi) : quint64(centesimi);
    for (int i = 0; i < 2; ++i, valore /= 10)
        *--p = char('0' + valore % 10);
    *--p = '.';
    // Runs at least once, so an amount below one unit gets its zero: -5 cents gives "-0.05".
    do {
        *--p = char('0' + valore % 10);
        valore /= 10;
    } while (valore > 0);
    if (centesimi < 0)
        *--p = '-';
    return QString::fromLatin1(p, int(fine - p));
}

// The amount element of a transaction detail: its transaction amount when
// it has amount details, else its own.
template <class Elemento>
Elemento ImportoDettaglio(const Elemento &tx)
{
    // The presence of AmtDtls decides. When it lacks a TxAmt the result is a null element, whose
    // text and currency are empty.
    const Elemento dettagli = Figlio(tx, "AmtDtls");
    return dettagli.isNull() ? Figlio(tx, "Amt") : Figlio(Figlio(dettagli, "TxAmt"), "Amt");
}

// A detail's own debit/credit flag, the entry's when it has none.
template <class Elemento>
bool AddebitoDettaglio(const Elemento &tx, bool addebitoEntrata)
{
    // Only the two known codes decide; a missing or other indicator leaves the entry's flag in
    // force.
    const QString indicatore = Testo(tx, "CdtDbtInd");
    if (indicatore == QLatin1String("DBIT"))
        return true;
    if (indicatore == QLatin1String("CRDT"))
        return false;
    return addebitoEntrata;
}

} // namespace

// Adds one row and brings the statement's total up to date. The amount goes to field 4 for a debit
// and to field 3 for a credit, without a sign. Detail rows, marked "D", stay out of the total
// because their entry's row has already been counted.
void CD_ImportaMovimenti::AggiungiRigaEstratto(const QString &dataReg,
                                               const QString &dataValuta,
                                               const QString &dettaglio,
                                               const QString &riferimento,
                                               const QString &descrizione,
                                               const QString &importo,
                                               bool addebito,
                                               ListaContCampo &record)
{
    ContCampo campi;
    campi.SetValore(1, dataReg);
    campi.SetValore(6, dataValuta);
    campi.SetValore(7, riferimento);
    campi.SetValore(8, dettaglio);
    campi.SetValore(2, Ridotto(descrizione, m_calcoliPrecedenti));
    campi.SetValore(addebito ? 4 : 3, importo);
    // An amount that is not plain refuses the file (its line is kept); it
    // is not added.
    if (dettaglio != QLatin1String("D") && ImportoSemplice(importo)) {
        // A plain amount is added in cents (an empty total is zero); the sum
        // of such amounts needs no rounding.
        qint64 centesimi = 0;
        // Cents can start only while the text total is empty, that is zero, and continue while the
        // sum is below the limit. A statement with 100.00 credit and 30.5 debit stays in cents:
        // 10000 - 3050 = 6950. An amount with three decimals fails in Centesimi and goes to the
        // decimal branch.
        if (!m_calcoliPrecedenti && (m_totaleInCentesimi || m_totaleEstratto.isEmpty())
            && Centesimi(importo, centesimi)
            && (!m_totaleInCentesimi || std::abs(m_centesimiEstratto) < kLimiteCentesimi)) {
            // The cents may be left from an earlier statement, as resetting the total clears only
            // the flag and the text.
            if (!m_totaleInCentesimi)
                m_centesimiEstratto = 0;
            m_totaleInCentesimi = true;
            m_centesimiEstratto += addebito ? -centesimi : centesimi;
        } else {
            // Brings the cents gathered so far into the text before decimal arithmetic goes on
            // from it; without this they would be lost.
            ChiudiTotaleEstratto();
            m_totaleEstratto =
                addebito ? CStringNumero::ImportoSottrae(m_totaleEstratto, importo, kDueDecimali)
                         : CStringNumero::ImportoAddiziona(m_totaleEstratto, importo, kDueDecimali);
        }
    }
    record.Aggiungi(campi);
}

// Makes m_totaleEstratto valid whichever way the sum was kept. A second call changes nothing,
// because the flag is off by then.
void CD_ImportaMovimenti::ChiudiTotaleEstratto()
{
    if (m_totaleInCentesimi)
        m_totaleEstratto = TestoCentesimi(m_centesimiEstratto);
    m_totaleInCentesimi = false;
}

bool CD_ImportaMovimenti::InizioLetturaCamt(bool segnala)
{
    // A directory of that name counts as missing too.
    if (!QFileInfo(m_nomeSorgente).isFile()) {
        parametri.stato = ImportaMov_Parametri::STATO_FILE_MANCANTE;
        if (segnala)
            SegnalaFileMancante();
        return false;
    }
    // Comes after the file test, so a missing file leaves by the return above with its state set.
    parametri.AzzeraRisultati();
    return true;
}

bool CD_ImportaMovimenti::LeggiCamt(bool segnala)
{
    // The flag is a member that the helper methods consult, so each of the two readers sets it
    // anew; a value left from the other would change how dates, descriptions and totals are
    // computed.
    m_calcoliPrecedenti = false;
    if (!InizioLetturaCamt(segnala))
        return false;
    // Declared outside the block so that the rows outlive the tree they were read from.
    ListaContCampo record;
    {
        QFile file(m_nomeSorgente);
        AlberoXml albero;
        int riga = 0;
        bool doctype = false;
        // The tree is read only when the file opened. A document type and a text that does not
        // parse are refused alike, with the line.
        if (!file.open(QIODevice::ReadOnly) || !albero.Leggi(&file, riga, doctype)) {
            FormatoNonValido(segnala, tr("line %1").arg(riga));
            return false;
        }
        if (albero.Radice() < 0) {
            FormatoNonValido(segnala, QString());
            return false;
        }
        // The element points into albero, so all reading from it has to end within this block.
        if (!LeggiCamtDocumento(ElementoXml(&albero, albero.Radice()), albero.nomeLocaleRadice,
                                albero.namespaceRadice, segnala, record))
            return false;
    }
    // The tree is gone before the rows are made.
    CreaRigheEstratto(std::move(record));
    return true;
}

bool CD_ImportaMovimenti::LeggiCamtDom(bool segnala)
{
    // Switches the shared methods to the decimal total, the older date function and the library's
    // capitalisation, so that the results can be compared with those of LeggiCamt.
    m_calcoliPrecedenti = true;
    if (!InizioLetturaCamt(segnala))
        return false;
    QFile file(m_nomeSorgente);
    // A file that cannot be opened gives empty data, which then fails to parse and is refused
    // below.
    QByteArray dati = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // Line ends made LF, as the XML reader of the one-pass reading does and
    // the DOM parser does not; only where a byte is a character of its own
    // (without NUL bytes, so not UTF-16 or UTF-32). A character reference
    // to CR stays.
    if (!dati.contains('\0'))
        dati.replace("\r\n", "\n").replace('\r', '\n');
    // A document type may declare entities: refused before any is expanded.
    {
        QXmlStreamReader lettore(dati);
        // Stops at the first start tag, because a document type can stand only before the root. An
        // error also ends the loop and is reported by setContent.
        while (!lettore.atEnd() && !lettore.isStartElement()) {
            lettore.readNext();
            if (lettore.isDTD()) {
                FormatoNonValido(segnala, tr("line %1").arg(lettore.lineNumber()));
                return false;
            }
        }
    }
    QDomDocument documento;
    QString errore;
    int riga = 0, colonna = 0;
    // The second argument turns on namespace processing; without it localName() and namespaceURI()
    // would be empty and the root would be refused.
    if (!documento.setContent(dati, true, &errore, &riga, &colonna)) {
        FormatoNonValido(segnala, tr("line %1").arg(riga));
        return false;
    }
    const QDomElement radice = documento.documentElement();
    ListaContCampo record;
    if (!LeggiCamtDocumento(radice, radice.localName(), radice.namespaceURI(), segnala, record))
        return false;
    CreaRigheEstratto(std::move(record));
    return true;
}

template <class Elemento>
bool CD_ImportaMovimenti::LeggiCamtDocumento(const Elemento &radice,
                                             const QString &nomeRadice,
                                             const QString &ns,
                                             bool segnala,
                                             ListaContCampo &record)
{
    // The root's name is compared without regard to case, and the kind of message is taken from
    // the namespace, not from the elements found.
    if (nomeRadice.toLower() != QLatin1String("document")
        || !ns.contains(QLatin1String("camt.05"))) {
        FormatoNonValido(segnala, QString());
        return false;
    }
    // The header is the first entry of the list, so it goes in before the rows of any statement.
    record.Aggiungi(IntestazioneEstratto());
    const char *contenitore = nullptr;
    const char *estratto = nullptr;
    if (ns.contains(QLatin1String("camt.052"))) {
        contenitore = "BkToCstmrAcctRpt";
        estratto = "Rpt";
    } else if (ns.contains(QLatin1String("camt.053"))) {
        contenitore = "BkToCstmrStmt";
        estratto = "Stmt";
    } else if (ns.contains(QLatin1String("camt.054"))) {
        contenitore = "BkToCstmrDbtCdtNtfctn";
        estratto = "Ntfctn";
    } else {
        // Reached by a namespace with camt.05 and another last digit, which has the right root but
        // no statement structure known here.
        if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr()) {
            msgMgr->SetMsgDisplay(true);
            msgMgr->AggiungiMsgTestoExtra(ContaMsg(ContaMsg::ISO20022_NOTCAMT053), m_nomeSorgente);
        }
        return false;
    }
    Elemento gruppo = Figlio(radice, contenitore);
    const Elemento intestazione = Figlio(gruppo, "GrpHdr");
    // The message's id and date come from the header of the first group. The id is replaced when a
    // statement has an ElctrncSeqNb; the date serves statements and entries that have none.
    parametri.csIdEstratto = Testo(intestazione, "MsgId");
    parametri.csDataCreazione = DataIso(Testo(intestazione, "CreDtTm"), m_calcoliPrecedenti);
    // Zero means no error yet. Later checks write it only while it is zero, so the message names
    // the first bad value in reading order.
    m_rigaErrore = 0;
    QString totale;
    bool primaApertura = true;
    for (; !gruppo.isNull(); gruppo = gruppo.nextSiblingElement(QLatin1String(contenitore)))
        for (Elemento e = Figlio(gruppo, estratto); !e.isNull();
             e = e.nextSiblingElement(QLatin1String(estratto))) {
            // Each statement is checked against its own balances; the
            // information keeps the first opening and the last closing.
            const QString apertura = parametri.csSaldoApertura;
            const QString dataApertura = parametri.csDataSaldoApertura;
            const QString chiusura = parametri.csSaldoChiusura;
            const QString dataChiusura = parametri.csDataSaldoChiusura;
            // LeggiCamtEstratto must start from empty balances: its choice between CLAV and CLBD
            // looks at whether a closing is already there, and one left from the previous
            // statement would mislead it.
            parametri.csSaldoApertura.clear();
            parametri.csDataSaldoApertura.clear();
            parametri.csSaldoChiusura.clear();
            parametri.csDataSaldoChiusura.clear();
            m_totaleEstratto.clear();
            // Dropped together with the text; were the flag left on, the next amount would be
            // added to the previous statement's cents.
            m_totaleInCentesimi = false;
            const bool saldi = LeggiCamtEstratto(e, record);
            // The total may still be in cents, and both the comparison and the sum below read the
            // text.
            ChiudiTotaleEstratto();
            // Skipped once a bad value was met, since such an amount is missing from the total and
            // the file is refused anyway. An opening of 100.00 and a closing of 150.00 ask for
            // movements of 50.00.
            if (saldi && m_rigaErrore == 0
                && parametri.DifferenzaSaldi(kDueDecimali) != m_totaleEstratto)
                AvvisaSaldi(parametri.csIdEstratto, parametri.csSaldoApertura,
                            parametri.csSaldoChiusura, m_totaleEstratto);
            totale = CStringNumero::ImportoAddiziona(totale, m_totaleEstratto, kDueDecimali);
            // Once an opening has been found, the values saved before this statement are put back.
            // With openings 100 and 150 and closings 150 and 180, the document keeps 100 and 180.
            if (!primaApertura) {
                parametri.csSaldoApertura = apertura;
                parametri.csDataSaldoApertura = dataApertura;
            } else if (!parametri.csSaldoApertura.isEmpty() || !parametri.csDataSaldoApertura.isEmpty()) {
                primaApertura = false;
            }
            // A statement without a closing balance does not erase the one found before it.
            if (parametri.csSaldoChiusura.isEmpty() && parametri.csDataSaldoChiusura.isEmpty()) {
                parametri.csSaldoChiusura = chiusura;
                parametri.csDataSaldoChiusura = dataChiusura;
            }
        }
    parametri.csTotaleMovimenti = totale;
    // Tested after all statements were read. The rows in record are then left unused, because the
    // caller stops before CreaRigheEstratto.
    if (m_rigaErrore > 0) {
        FormatoNonValido(segnala, tr("line %1").arg(m_rigaErrore));
        return false;
    }
    return true;
}

// Reads one statement: the account, then the balances, then the entries, which need the closing
// date found before them. True when it has both an opening and a closing balance, so that the
// caller can check the total; bad values are reported through m_rigaErrore and not by the result.
template <class Elemento>
bool CD_ImportaMovimenti::LeggiCamtEstratto(const Elemento &estratto, ListaContCampo &record)
{
    const Elemento conto = Figlio(estratto, "Acct");
    if (!conto.isNull()) {
        const Elemento id = Figlio(conto, "Id");
        if (!id.isNull()) {
            // The first child under Id is taken whatever its name, so an account that is not an
            // IBAN is identified too.
            parametri.csContoEstratto = id.firstChildElement().text();
            if (!Figlio(id, "IBAN").isNull())
                parametri.csIban = Figlio(id, "IBAN").text();
        }
        const Elemento titolare = Figlio(conto, "Ownr");
        if (!Figlio(titolare, "Nm").isNull())
            parametri.csTitolare = Figlio(titolare, "Nm").text();
        if (!Figlio(conto, "Ccy").isNull())
            parametri.csDivisa = Figlio(conto, "Ccy").text();
    }
    if (!Figlio(estratto, "ElctrncSeqNb").isNull())
        parametri.csIdEstratto = Figlio(estratto, "ElctrncSeqNb").text();
    // aperturaOpbd tells a real opening from a previous closing standing in for it, so the order
    // of the balances in the file does not matter.
    bool apertura = false, chiusura = false, aperturaOpbd = false;
    for (Elemento bal = Figlio(estratto, "Bal"); !bal.isNull();
         bal = bal.nextSiblingElement(QStringLiteral("Bal"))) {
        // The code is the first child, whichever element that is. A balance without one cannot be
        // classified and is passed over before its amount is checked.
        const Elemento codice = Figlio(Figlio(bal, "Tp"), "CdOrPrtry").firstChildElement();
        if (codice.isNull())
            continue;
        const Elemento amt = Figlio(bal, "Amt");
        QString importo = amt.text().trimmed();
        // As for an entry, a balance without an amount is an error at its own line.
        if (!ImportoContenuto(importo) && m_rigaErrore == 0)
            m_rigaErrore = amt.isNull() ? bal.lineNumber() : amt.lineNumber();
        // Without an indicator a balance is a credit, as an entry is.
        if (Testo(bal, "CdtDbtInd") == QLatin1String("DBIT") && ImportoSemplice(importo))
            importo = CStringNumero::ImportoSetSegnoNegativo(importo);
        const QString data = DataIso(Figlio(bal, "Dt").firstChildElement().text(), m_calcoliPrecedenti);
        const QString c = codice.text();
        // With PRCD first and OPBD after it, OPBD replaces the value; with OPBD first, a later
        // PRCD is ignored.
        if (c == QLatin1String("OPBD") || (c == QLatin1String("PRCD") && !aperturaOpbd)) {
            // The previous closing stands for the opening when there is no OPBD.
            parametri.csSaldoApertura = importo;
            parametri.csDataSaldoApertura = data;
            apertura = true;
            aperturaOpbd = aperturaOpbd || c == QLatin1String("OPBD");
        } else if (c == QLatin1String("CLBD")
                   || (c == QLatin1String("CLAV") && parametri.csSaldoChiusura.isEmpty())) {
            // CLBD replaces a value already there, while CLAV is taken only when there is none, so
            // CLBD wins in either order.
            parametri.csSaldoChiusura = importo;
            parametri.csDataSaldoChiusura = data;
            chiusura = true;
        }
    }
    // The statement's own date: its creation, else its closing balance's,
    // else the message's.
    QString dataEstratto = DataIso(Testo(estratto, "CreDtTm"), m_calcoliPrecedenti);
    if (dataEstratto.isEmpty())
        dataEstratto = chiusura ? parametri.csDataSaldoChiusura : parametri.csDataCreazione;
    // Still empty when the closing balance had no readable date; the message's date is the last
    // resort.
    if (dataEstratto.isEmpty())
        dataEstratto = parametri.csDataCreazione;
    for (Elemento ntry = Figlio(estratto, "Ntry"); !ntry.isNull();
         ntry = ntry.nextSiblingElement(QStringLiteral("Ntry"))) {
        const Elemento amt = Figlio(ntry, "Amt");
        const QString importo = amt.text().trimmed();
        // A missing amount has empty text and fails here too, at the line of the entry because
        // there is no amount element to name.
        if (!ImportoContenuto(importo) && m_rigaErrore == 0)
            m_rigaErrore = amt.isNull() ? ntry.lineNumber() : amt.lineNumber();
        // Everything but DBIT counts as a credit, a missing indicator included.
        const bool addebito = Testo(ntry, "CdtDbtInd") == QLatin1String("DBIT");
        // Only when the account names no currency; the first entry that has one then sets it for
        // the following ones too.
        if (parametri.csDivisa.isEmpty())
            parametri.csDivisa = amt.attribute(QStringLiteral("Ccy"));
        QString dataReg, dataValuta;
        const Elemento bookg = Figlio(ntry, "BookgDt");
        if (!bookg.isNull()) {
            // The first child holds either a date or a date-time, and DataIso reads both. A
            // booking date that is present but unreadable refuses the file, while an unreadable
            // value date is left empty.
            dataReg = DataIso(bookg.firstChildElement().text(), m_calcoliPrecedenti);
            if (dataReg.isEmpty() && m_rigaErrore == 0)
                m_rigaErrore = bookg.lineNumber();
        }
        if (!Figlio(ntry, "ValDt").isNull())
            dataValuta = DataIso(Figlio(ntry, "ValDt").firstChildElement().text(), m_calcoliPrecedenti);
        // Both dates are optional: an entry without either takes the
        // statement's date.
        if (bookg.isNull() && Figlio(ntry, "ValDt").isNull())
            dataReg = dataValuta = dataEstratto;
        QString riferimento = Testo(ntry, "AcctSvcrRef");
        QString testo = Testo(ntry, "AddtlNtryInf");
        const Elemento dettagli = Figlio(ntry, "NtryDtls");
        const QString batch = Testo(dettagli, "Btch/MsgId");
        // Each detail with its own debit/credit flag (the entry's when it has
        // none). Details in another currency than the entry, or that do not
        // add up to it, cannot stand for it: the entry is booked with its own
        // amount and the details are kept as text.
        int numero = 0;
        for (Elemento tx = Figlio(dettagli, "TxDtls"); !tx.isNull();
             tx = tx.nextSiblingElement(QStringLiteral("TxDtls")))
            ++numero;
        const QString divisaEntrata = amt.attribute(QStringLiteral("Ccy"));
        bool altraDivisa = false;
        QString sommaDettagli;
        // With a single detail the loop does not run: that detail takes the entry's amount, so
        // there is nothing to compare.
        for (Elemento tx = numero > 1 ? Figlio(dettagli, "TxDtls") : Elemento(); !tx.isNull();
             tx = tx.nextSiblingElement(QStringLiteral("TxDtls"))) {
            const Elemento importoDettaglio = ImportoDettaglio(tx);
            const QString divisa = importoDettaglio.attribute(QStringLiteral("Ccy"));
            // A detail that names no currency is taken to be in the entry's.
            altraDivisa = altraDivisa || (!divisa.isEmpty() && divisa != divisaEntrata);
            const QString testoImporto = importoDettaglio.text().trimmed();
            if (ImportoSemplice(testoImporto))
                sommaDettagli =
                    AddebitoDettaglio(tx, addebito)
                        ? CStringNumero::ImportoSottrae(sommaDettagli, testoImporto, kDueDecimali)
                        : CStringNumero::ImportoAddiziona(sommaDettagli, testoImporto, kDueDecimali);
        }
        bool soloTesto = false;
        if (numero > 1 && ImportoSemplice(importo)) {
            // The entry's amount goes through the same arithmetic as the details, so that sign and
            // decimals are written alike. A debit of "100" becomes "-100.00", equal to the sum of
            // two debit details of 60 and 40.
            const QString entrata =
                addebito ? CStringNumero::ImportoSottrae(QString(), importo, kDueDecimali)
                         : CStringNumero::ImportoAddiziona(QString(), importo, kDueDecimali);
            const bool sommaDiversa = sommaDettagli != entrata;
            // The sum alone would not do: details in another currency might add up to the same
            // figure by chance.
            soloTesto = altraDivisa || sommaDiversa;
            if (soloTesto) {
                if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr())
                    msgMgr->AggiungiMsgTestoId(
                        tr("Entry at line %1: its details %2; the entry's amount %3 is booked and "
                           "the details are kept as text")
                            .arg(ntry.lineNumber())
                            .arg(altraDivisa ? tr("are in another currency than the entry")
                                             : tr("add up to %1, not to the entry")
                                                   .arg(sommaDettagli.isEmpty()
                                                            ? QStringLiteral("0")
                                                            : sommaDettagli))
                            .arg(entrata),
                        m_nomeSorgente);
            }
        }
        if (numero > 1) {
            // Several details get a row for the entry above them. It is marked "S" when the
            // details stand for the amount, and has no mark when it is booked itself; in both
            // cases this is the row that enters the total.
            AggiungiRigaEstratto(dataReg, dataValuta, soloTesto ? QString() : QStringLiteral("S"),
                                 riferimento, testo, importo, addebito, record);
            riferimento.clear();
            testo.clear();
        }
        // With a single detail the entry's flag is passed, since the entry's amount is used too;
        // with several, each detail decides its own side.
        for (Elemento tx = Figlio(dettagli, "TxDtls"); !tx.isNull();
             tx = tx.nextSiblingElement(QStringLiteral("TxDtls")))
            LeggiCamtDettaglio(tx, dataReg, dataValuta, riferimento, testo, importo, batch, numero,
                               numero > 1 ? AddebitoDettaglio(tx, addebito) : addebito, soloTesto,
                               record);
        // Without details (or without NtryDtls) the entry stands alone.
        if (numero == 0)
            AggiungiRigaEstratto(dataReg, dataValuta, QString(), riferimento, testo, importo,
                                 addebito, record);
    }
    // A statement without both balances (a notification) is not checked.
    return apertura && chiusura;
}

// Makes one row from a transaction detail. A single detail is merged with its entry, taking the
// entry's amount and reference; with several, each becomes a "D" row under the entry's row. The
// description is put together from entry text, party, remittance text, batch id and reference, as
// far as they are present.
template <class Elemento>
void CD_ImportaMovimenti::LeggiCamtDettaglio(const Elemento &tx,
                                             const QString &dataReg,
                                             const QString &dataValuta,
                                             const QString &riferimentoEntrata,
                                             const QString &testoEntrata,
                                             const QString &importoEntrata,
                                             const QString &batch,
                                             int numero,
                                             bool addebito,
                                             bool soloTesto,
                                             ListaContCampo &record)
{
    const QString rifDettaglio = Testo(tx, "Refs/AcctSvcrRef");
    const Elemento elementoImporto = ImportoDettaglio(tx);
    QString importo = elementoImporto.text().trimmed();
    QString parte;
    const Elemento parti = Figlio(tx, "RltdPties");
    if (!parti.isNull()) {
        // The other side of the payment is wanted: for a debit the creditor, for a credit the
        // debtor, the ultimate party before the direct one. The account's own side comes last, for
        // details that name nobody else.
        const char *debito[] = {"UltmtCdtr", "Cdtr", "UltmtDbtr", "Dbtr"};
        const char *credito[] = {"UltmtDbtr", "Dbtr", "UltmtCdtr", "Cdtr"};
        Elemento p;
        for (const char *nome : addebito ? debito : credito) {
            p = Figlio(parti, nome);
            if (!p.isNull())
                break;
        }
        if (!p.isNull()) {
            parte = Testo(p, "Nm");
            const Elemento adr = Figlio(p, "PstlAdr");
            if (!adr.isNull()) {
                if (!Figlio(adr, "TwnNm").isNull()) {
                    parte += QLatin1String(", ");
                    parte += Testo(adr, "TwnNm");
                }
                if (!Figlio(adr, "Ctry").isNull()) {
                    parte += QLatin1String(", ");
                    parte += Testo(adr, "Ctry");
                }
                // Closes the address even when neither town nor country is there; with both, the
                // party reads "Name, Town, CH. ".
                parte += QLatin1String(". ");
            }
        }
    }
    QString ref;
    const Elemento refs = Figlio(tx, "Refs");
    if (!refs.isNull())
        for (const char *nome : {"TxId", "InstrId", "ChqNb", "MndtId", "MsgId"})
            if (!Figlio(refs, nome).isNull()) {
                // The first of these elements that exists is used, even if its text is empty; in
                // that case the structured remittance below may still supply the reference.
                ref = Testo(refs, nome);
                break;
            }
    const Elemento rmt = Figlio(tx, "RmtInf");
    if (!rmt.isNull()) {
        Elemento ustrd = Figlio(rmt, "Ustrd");
        QString corrente = ustrd.text().trimmed();
        // Ends at the first missing or empty Ustrd. The reject mark is emptied only inside the
        // loop, so the texts after it are still read.
        while (!corrente.isEmpty()) {
            if (corrente == QLatin1String("?REJECT?0"))
                corrente.clear();
            // The separator and the blank added after it leave two blanks together, as in "Name /
            // Text"; Ridotto reduces them when the row is added.
            if (!parte.isEmpty() && !corrente.isEmpty())
                parte += QLatin1String(" / ");
            parte += QLatin1Char(' ');
            parte += corrente;
            ustrd = ustrd.nextSiblingElement(QStringLiteral("Ustrd"));
            corrente = ustrd.text();
        }
        // Structured references are looked at only while Refs has given none, and the first that
        // is not empty ends the search.
        for (Elemento strd = Figlio(rmt, "Strd"); ref.isEmpty() && !strd.isNull();
             strd = strd.nextSiblingElement(QStringLiteral("Strd")))
            ref = Testo(strd, "CdtrRefInf/Ref");
    }
    QString descrizione, riferimento, dettaglio;
    if (numero == 1) {
        // One allocation when both parts are there.
        if (!testoEntrata.isEmpty() && !parte.isEmpty())
            descrizione.reserve(testoEntrata.size() + 3 + parte.size());
        descrizione += testoEntrata;
        if (!testoEntrata.isEmpty())
            descrizione += QLatin1String(" / ");
        descrizione += parte;
        // The detail's own amount may be absent or in another currency, so the entry's, already
        // checked, is booked.
        importo = importoEntrata;
        riferimento = riferimentoEntrata;
    } else {
        descrizione = parte;
        riferimento = rifDettaglio;
        dettaglio = QStringLiteral("D");
        // Checked only for details that get a row of their own, and before the amount is cleared
        // below, so details kept as text need a valid amount too.
        if (!ImportoContenuto(importo) && m_rigaErrore == 0)
            m_rigaErrore = tx.lineNumber();
        if (soloTesto) {
            // The entry holds the amount; the detail's own stays in its text.
            const QString divisa = elementoImporto.attribute(QStringLiteral("Ccy"));
            // The amount loses its column here, so its sign and currency are written out: a debit
            // of 12.50 in EUR adds "Amount: -12.50 EUR".
            descrizione += (descrizione.isEmpty() ? QString() : QStringLiteral(" / "))
                           + QStringLiteral("Amount: ")
                           + (addebito ? QStringLiteral("-") : QString()) + importo
                           + (divisa.isEmpty() ? QString() : QLatin1Char(' ') + divisa);
            // Leaves the amount columns of the detail row empty, so that the sum is not booked a
            // second time beside the entry's.
            importo.clear();
        }
    }
    // Batch id and reference follow the other parts, with a separator only when something stands
    // before them, as in "Text / Name / MsgId: B1 / Ref: R1".
    if (!batch.isEmpty())
        descrizione += (descrizione.isEmpty() ? QString() : QStringLiteral(" / "))
                       + QStringLiteral("MsgId: ") + batch;
    if (!ref.isEmpty())
        descrizione += (descrizione.isEmpty() ? QString() : QStringLiteral(" / "))
                       + QStringLiteral("Ref: ") + ref;
    AggiungiRigaEstratto(dataReg, dataValuta, dettaglio, riferimento, descrizione, importo, addebito,
                         record);
}
