/*
 * Builds, edits, compares and stores column definitions. The constructors derive width and
 * alignment from the field type, while later changes through the setters leave both as they are.
 * SetAttributo changes single fields by number and passes high numbers on to the attributes
 * record. ToXml and FromXml share the element names and must be changed together; of the field
 * type they carry only the type number and the stored decimals.
 */
#include "base/table/tipocolonna.h"

#include "base/table/columntexts.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"
#include "system/cstringtesto.h"
#include "system/xmlserialiser.h"

#include <QDomDocument>
#include <QDomNode>

namespace {
// Initialising this constant performs the registration during static initialisation, which lets Qt
// find the type by its name at run time. Nothing reads the constant itself.
[[maybe_unused]] const int kMetaTipo = qRegisterMetaType<TipoColonna>("TipoColonna");

// Compares member by member, so a new member of TipoDefCampo that matters for equality has to be
// added here.
bool UgualeDefCampo(const TipoDefCampo &a, const TipoDefCampo &b)
{
    return a.tipo == b.tipo && a.opzioni == b.opzioni && a.lunghezzaMax == b.lunghezzaMax
           && a.lunghezzaMinima == b.lunghezzaMinima && a.arrotondamento == b.arrotondamento
           && a.maiuscolo == b.maiuscolo && a.valoreMin == b.valoreMin && a.valoreMax == b.valoreMax
           && a.testoExtra1 == b.testoExtra1 && a.testoExtra2 == b.testoExtra2;
}

bool AllineaADestra(int tipoCampo)
{
    // Lists the left-aligned types; any other type, including one added later, is aligned to the
    // right.
    return tipoCampo != TipoDefCampo::TESTO && tipoCampo != TipoDefCampo::HTML
           && tipoCampo != TipoDefCampo::MIME;
}

// Shortest text that reads back as the same double; zero writes an empty element.
CDecimal DecimaleDa(double valore)
{
    // 17 significant digits are enough to tell any two doubles apart. This matters because
    // operator== compares the percentage width exactly.
    return CDecimal(QString::number(valore, 'g', 17));
}

QString Nome(const char *nome)
{
    return QString::fromLatin1(nome);
}
} // namespace

TipoColonna::TipoColonna() = default;

TipoColonna::TipoColonna(bool valid)
{
    // A valid column keeps the member defaults of the class: visible, printable, unprotected and
    // with 2 stored decimals.
    if (valid)
        return;
    m_valid = false;
    m_visibile = false;
    m_excludeFromPrint = true;
    m_userProtetto = true;
    m_diSistema = true;
    m_diSistemaProtetto = true;
}

// Takes both names as they stand in testi, whereas SetNomeCampo and SetNomeCampoXML convert them
// to identifiers first.
TipoColonna::TipoColonna(const ColumnTexts &testi,
                         int ncd,
                         const TipoDefCampo &defCampo,
                         int larghezza)
    : m_nomeCampo(testi.nome)
    , m_nomeCampoXML(testi.nomeXML)
    , m_intestazione1(testi.intestazione)
    , m_descrizione(testi.descrizione)
    , m_nrCampoDati(ncd)
{
    SetDefCampo(defCampo);
    // Only 0 asks for the default; any other width is kept. An IMPORTO column created with width 0
    // gets 250 and is aligned to the right, a TESTO column gets 400 and is aligned to the left.
    m_largUnit = larghezza != 0 ? larghezza : LarghezzaDefault(defCampo.tipo);
    m_allineamento = AllineaADestra(defCampo.tipo) ? DESTRA : SINISTRA;
}

// Converts the names itself and then delegates, so that width, alignment and stored decimals
// follow the same rules as in the other constructor.
TipoColonna::TipoColonna(const QString &nome, int ncd, const TipoDefCampo &defCampo, int larghezza)
    : TipoColonna(
        ColumnTexts(
            CStringTesto::GetValidIdName(nome), CStringTesto::GetValidIdName(nome), nome, nome),
        ncd,
        defCampo,
        larghezza)
{}

int TipoColonna::LarghezzaDefault(int tipoCampo)
{
    switch (tipoCampo) {
    case TipoDefCampo::TESTO:
        return 400;
    case TipoDefCampo::NUMERO:
    case TipoDefCampo::IMPORTO:
        return 250;
    case TipoDefCampo::DATA:
        return 200;
    case TipoDefCampo::ORA:
        return 120;
    case TipoDefCampo::VEROFALSO:
        return 100;
    default:
        return 400;
    }
}

QString TipoColonna::GetTestoExtra(int index) const
{
    if (index < 0 || index >= NumeroTestiExtra)
        return QString();
    return m_testiExtra[index];
}

void TipoColonna::SetTestoExtra(int index, const QString &testo)
{
    // An index outside 0..3 is ignored without notice. The extra texts count in operator== but are
    // not part of the XML.
    if (index < 0 || index >= NumeroTestiExtra)
        return;
    m_testiExtra[index] = testo;
}

void TipoColonna::SetNomeCampo(const QString &testo)
{
    m_nomeCampo = CStringTesto::GetValidIdName(testo);
}

void TipoColonna::SetNomeCampoXML(const QString &testo)
{
    m_nomeCampoXML = CStringTesto::GetValidIdName(testo);
}

void TipoColonna::SetDefCampo(const TipoDefCampo &defCampo)
{
    m_defCampo = defCampo;
    // Kept apart from the type because SetDecimaliMemorizzati can change it alone. ToXml writes
    // this number, not the decimals held in the type's rounding.
    m_decimaliMemorizzati = defCampo.arrotondamento.GetDecimals();
}

void TipoColonna::SetAttributo(int nr, const QString &testo)
{
    // The flags follow two rules. Visibility, word wrap, upper case and exclusion from print are
    // on for any non-empty text, so even "0" turns them on and only an empty text turns them off.
    // The two protection flags read a number instead, so "0" turns them off.
    const bool nonVuoto = !testo.isEmpty();
    switch (nr) {
    case ATTR_INTESTAZIONE1:
        m_intestazione1 = testo;
        break;
    case ATTR_INTESTAZIONE2:
        m_intestazione2 = testo;
        break;
    case ATTR_DESCRIZIONE:
        m_descrizione = testo;
        break;
    case ATTR_NOMECAMPO:
        SetNomeCampo(testo);
        break;
    case ATTR_NOMECAMPOXML:
        SetNomeCampoXML(testo);
        break;
    case ATTR_VISIBILE:
        m_visibile = nonVuoto;
        break;
    case ATTR_WORDWRAP:
        m_wordWrap = nonVuoto;
        break;
    case ATTR_STILE:
        m_stileNr = CStringNumero::ConvToi(testo);
        break;
    case ATTR_SISTEMAPROTETTO:
        m_diSistemaProtetto = CStringNumero::ConvToi(testo) != 0;
        break;
    case ATTR_VERSIONPROTETTO:
        m_versionProtetto = CStringNumero::ConvToi(testo) != 0;
        break;
    case ATTR_MAIUSCOLO:
        m_defCampo.maiuscolo = nonVuoto;
        break;
    case ATTR_VALOREMIN:
        // The limits go through the setters of the field type, which receive the text as it is,
        // while the lengths below are converted to int here.
        m_defCampo.SetValoreMin(testo);
        break;
    case ATTR_VALOREMAX:
        m_defCampo.SetValoreMax(testo);
        break;
    case ATTR_EXCLUDEFROMPRINT:
        m_excludeFromPrint = nonVuoto;
        break;
    case ATTR_LUNGHEZZAMINIMA:
        m_defCampo.lunghezzaMinima = CStringNumero::ConvToi(testo);
        break;
    case ATTR_LUNGHEZZAMAX:
        m_defCampo.lunghezzaMax = CStringNumero::ConvToi(testo);
        break;
    case ATTR_FORMATO:
        m_formato = testo;
        break;
    case ATTR_LARGHEZZA:
        // Stored as converted: a 0 stays 0, since only the constructors replace it with the
        // default width of the type.
        m_largUnit = CStringNumero::ConvToi(testo);
        break;
    // Numbers without a case, such as 9 or 20 to 100, end here and change nothing; 100 itself is
    // the boundary and is not an attribute.
    default:
        // SetValore refuses numbers above 32700 and keeps empty texts out,
        // so an empty text removes the attribute.
        if (nr > ATTR_CONTCAMPO) {
            if (testo.isEmpty())
                m_attributi.Rimuovi(nr);
            else
                m_attributi.SetValore(nr, testo);
        }
        break;
    }
}

// Word wrap, exclusion from print, the system and version protection and the extra texts also stay
// as they are in the target.
void TipoColonna::CopiaAttributiPresentazione(const TipoColonna &sorgente, bool conVisibilita)
{
    m_intestazione1 = sorgente.m_intestazione1;
    m_intestazione2 = sorgente.m_intestazione2;
    m_descrizione = sorgente.m_descrizione;
    m_formato = sorgente.m_formato;
    m_stileNr = sorgente.m_stileNr;
    // Replaces the whole record: attributes that only the target had are lost, not merged.
    m_attributi = sorgente.m_attributi;
    m_allineamento = sorgente.m_allineamento;
    m_largPercentuale = sorgente.m_largPercentuale;
    m_largUnit = sorgente.m_largUnit;
    m_userProtetto = sorgente.m_userProtetto;
    if (conVisibilita)
        m_visibile = sorgente.m_visibile;
}

bool TipoColonna::IsTipoSpeciale() const
{
    const int tipo = m_defCampo.tipo;
    return tipo == 7 || tipo == 20 || tipo == 21 || tipo == 23;
}

QDomDocument TipoColonna::ToXml() const
{
    QDomDocument doc;
    // The element is created by the same document that then takes it as its document element.
    doc.appendChild(ToXml(doc));
    return doc;
}

QDomElement TipoColonna::ToXml(QDomDocument &doc) const
{
    // The data-field number is an XML attribute of this element, while the other values are
    // written through the serialiser under their own names. Some of these names differ from the
    // members, such as "csNomeCampoXML"; renaming one makes FromXml miss the value in stored data.
    QDomElement el = doc.createElement(Nome("tipoColonna"));
    el.setAttribute(Nome("nrCampoDati"), QString::number(m_nrCampoDati));
    XmlSerialiser::StringToXml(Nome("nomeCampo"), m_nomeCampo, el);
    XmlSerialiser::StringToXml(Nome("csNomeCampoXML"), m_nomeCampoXML, el);
    XmlSerialiser::StringToXml(Nome("intestazione1"), m_intestazione1, el);
    XmlSerialiser::StringToXml(Nome("intestazione2"), m_intestazione2, el);
    XmlSerialiser::StringToXml(Nome("descrizione"), m_descrizione, el);
    XmlSerialiser::StringToXml(Nome("formato"), m_formato, el);
    XmlSerialiser::liToXml(Nome("allineamento"), m_allineamento, el);
    XmlSerialiser::BoolToXml(Nome("cancellata"), m_cancellata, el);
    XmlSerialiser::liToXml(Nome("defCampo"), m_defCampo.tipo, el);
    XmlSerialiser::liToXml(Nome("defCampoDecimali"), m_decimaliMemorizzati, el);
    XmlSerialiser::BoolToXml(Nome("diSistema"), m_diSistema, el);
    XmlSerialiser::BoolToXml(Nome("diSistemaProtetto"), m_diSistemaProtetto, el);
    XmlSerialiser::liToXml(Nome("largUnit"), m_largUnit, el);
    XmlSerialiser::BoolToXml(Nome("userProtetto"), m_userProtetto, el);
    XmlSerialiser::BoolToXml(Nome("versionProtetto"), m_versionProtetto, el);
    XmlSerialiser::BoolToXml(Nome("visibile"), m_visibile, el);
    XmlSerialiser::BoolToXml(Nome("wordWrap"), m_wordWrap, el);
    XmlSerialiser::liToXml(Nome("stileNr"), m_stileNr, el);
    XmlSerialiser::BoolToXml(Nome("excludeFromPrint"), m_excludeFromPrint, el);
    XmlSerialiser::BoolToXml(Nome("valid"), m_valid, el);
    XmlSerialiser::DecimalToXml(Nome("largPercentuale"), DecimaleDa(m_largPercentuale), el);
    m_attributi.ToXml(el);
    return el;
}

void TipoColonna::FromXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    // Accepts both forms that ToXml produces. For a whole document or another parent the child is
    // found; for the element "tipoColonna" itself there is no such child, and the node is used
    // directly.
    QDomNode radice = node.firstChildElement(Nome("tipoColonna"));
    if (radice.isNull())
        radice = node;

    // The node can be something other than an element, for example a document whose document
    // element has another name. toElement then gives a null element, and the number stays
    // unchanged.
    const QDomElement elemento = radice.toElement();
    if (!elemento.isNull() && elemento.hasAttribute(Nome("nrCampoDati")))
        m_nrCampoDati = CStringNumero::ConvToi(elemento.attribute(Nome("nrCampoDati")));

    XmlSerialiser::XmlToString(radice, Nome("nomeCampo"), m_nomeCampo);
    XmlSerialiser::XmlToString(radice, Nome("csNomeCampoXML"), m_nomeCampoXML);
    XmlSerialiser::XmlToString(radice, Nome("intestazione1"), m_intestazione1);
    XmlSerialiser::XmlToString(radice, Nome("intestazione2"), m_intestazione2);
    XmlSerialiser::XmlToString(radice, Nome("descrizione"), m_descrizione);
    XmlSerialiser::XmlToString(radice, Nome("formato"), m_formato);
    XmlSerialiser::XmlToi(radice, Nome("allineamento"), m_allineamento);
    XmlSerialiser::XmlToBool(radice, Nome("cancellata"), m_cancellata);
    // Preset to text, because the type has to be rebuilt even when the element "defCampo" is
    // missing. The column's previous type is not consulted.
    int tipoCampo = TipoDefCampo::TESTO;
    XmlSerialiser::XmlToi(radice, Nome("defCampo"), tipoCampo);
    // Replaces the whole field type, so options, lengths and limits set earlier on this column are
    // gone. The decimals must therefore be set after this line, or they would be overwritten.
    m_defCampo = TipoDefCampo(tipoCampo);
    XmlSerialiser::XmlToi(radice, Nome("defCampoDecimali"), m_decimaliMemorizzati);
    // Brings the new type in line with the stored decimals. When "defCampoDecimali" is missing,
    // the column's previous number is used: a column with 3 decimals keeps 3 even if its type
    // changes.
    m_defCampo.arrotondamento.SetDecimals(m_decimaliMemorizzati);
    XmlSerialiser::XmlToBool(radice, Nome("diSistema"), m_diSistema);
    XmlSerialiser::XmlToBool(radice, Nome("diSistemaProtetto"), m_diSistemaProtetto);
    // Width and alignment are read as stored and not derived from the type as in the constructors.
    XmlSerialiser::XmlToi(radice, Nome("largUnit"), m_largUnit);
    XmlSerialiser::XmlToBool(radice, Nome("userProtetto"), m_userProtetto);
    XmlSerialiser::XmlToBool(radice, Nome("versionProtetto"), m_versionProtetto);
    XmlSerialiser::XmlToBool(radice, Nome("visibile"), m_visibile);
    XmlSerialiser::XmlToBool(radice, Nome("wordWrap"), m_wordWrap);
    XmlSerialiser::XmlToi(radice, Nome("stileNr"), m_stileNr);
    XmlSerialiser::XmlToBool(radice, Nome("excludeFromPrint"), m_excludeFromPrint);
    XmlSerialiser::XmlToBool(radice, Nome("valid"), m_valid);
    XmlSerialiser::XmlTod(radice, Nome("largPercentuale"), m_largPercentuale);

    // Without this element the present attributes record is kept, not emptied.
    const QDomElement attributi = radice.firstChildElement(Nome("ContCampo"));
    if (!attributi.isNull())
        m_attributi.FromXml(attributi);
}

bool TipoColonna::operator==(const TipoColonna &altra) const
{
    // The extra texts are a plain array, which has no comparison by content of its own, so they
    // are compared one by one.
    for (int i = 0; i < NumeroTestiExtra; ++i) {
        if (m_testiExtra[i] != altra.m_testiExtra[i])
            return false;
    }
    // Covers all the remaining members, including protection, validity and the deleted mark, so
    // two columns that look the same on screen can still differ. A new member must be added here
    // to count.
    return m_nomeCampo == altra.m_nomeCampo && m_nomeCampoXML == altra.m_nomeCampoXML
           && m_intestazione1 == altra.m_intestazione1 && m_intestazione2 == altra.m_intestazione2
           && m_descrizione == altra.m_descrizione && m_formato == altra.m_formato
           && m_allineamento == altra.m_allineamento && m_cancellata == altra.m_cancellata
           && UgualeDefCampo(m_defCampo, altra.m_defCampo)
           && m_decimaliMemorizzati == altra.m_decimaliMemorizzati
           && m_diSistema == altra.m_diSistema && m_diSistemaProtetto == altra.m_diSistemaProtetto
           && m_largUnit == altra.m_largUnit && m_nrCampoDati == altra.m_nrCampoDati
           && m_userProtetto == altra.m_userProtetto && m_versionProtetto == altra.m_versionProtetto
           && m_visibile == altra.m_visibile && m_wordWrap == altra.m_wordWrap
           && m_stileNr == altra.m_stileNr && m_excludeFromPrint == altra.m_excludeFromPrint
           && m_valid == altra.m_valid && m_largPercentuale == altra.m_largPercentuale
           && m_attributi == altra.m_attributi;
}
