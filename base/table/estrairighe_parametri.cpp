/*
 * Keeps the conditions, sort keys and options of an extraction and converts them to and from XML.
 * Conditions are edited by index and handed out singly as StruRigheEstrai records that carry the
 * extraction's copy flag. The sort keys are stored as parallel ten-item lists, written by
 * ScriviLista and read back by LeggiLista under shared names. Reading first resets conditions and
 * sort keys, so nothing of the earlier ones mixes with what the document holds.
 */
#include "base/table/estrairighe_parametri.h"

#include "base/table/strurigheestrai.h"
#include "system/xmlserialiser.h"

#include <type_traits>

namespace {
// ScriviXml and LeggiXml share these names. They are the stored format, so changing one makes
// documents already saved lose that value on reading.
const QString kTabDatiId = QStringLiteral("tabDatiId");
const QString kCopiaSelezione = QStringLiteral("copiaSelezione");
const QString kAggiungiRigaTotale = QStringLiteral("aggiungiRigaTotale");
const QString kMapCondizioni = QStringLiteral("mapCondizioni");
const QString kStruSort = QStringLiteral("struSort");
const QString kSortParziale = QStringLiteral("sortParziale");
const QString kDaRiga = QStringLiteral("daRigaCompresa");
const QString kARiga = QStringLiteral("aRigaCompresa");

// The ten-item lists of the sort keys: list element and item element.
struct ListaSort
{
    const char *lista;
    const char *voce;
};
// For example, campoChiaveList holds ten campoChiave elements, one for each sort key in order of
// position.
constexpr ListaSort kCampoChiave{"campoChiaveList", "campoChiave"};
constexpr ListaSort kAscendente{"ascendenteList", "ascendente"};
constexpr ListaSort kStringNumeric{"stringNumericList", "stringNumeric"};
constexpr ListaSort kTipoValore{"tipoValoreCampoList", "tipoValoreCampo"};

QDomElement AggiungiElemento(QDomElement &padre, const QString &nome)
{
    // A DOM element has to be created by the document it will live in, hence the way through the
    // parent's ownerDocument.
    QDomElement elemento = padre.ownerDocument().createElement(nome);
    padre.appendChild(elemento);
    return elemento;
}

template<typename T>
void ScriviLista(QDomElement &struSort, const ListaSort &nomi, const T (&valori)[10])
{
    // All ten values are written, used or not, because an item has no index of its own: its place
    // in the list is its index.
    QDomElement lista = AggiungiElemento(struSort, QString::fromLatin1(nomi.lista));
    const QString voce = QString::fromLatin1(nomi.voce);
    for (const T &valore : valori) {
        if constexpr (std::is_same_v<T, bool>)
            XmlSerialiser::BoolToXml(voce, valore, lista);
        else
            XmlSerialiser::liToXml(voce, valore, lista);
    }
}

// From the first item of that name on, the following siblings of any name, at most ten.
template<typename T>
void LeggiLista(const QDomElement &struSort, const ListaSort &nomi, T (&valori)[10])
{
    // A missing list leaves the array as it is, which means the defaults LeggiXml has just set.
    const QDomElement lista = struSort.firstChildElement(QString::fromLatin1(nomi.lista));
    if (lista.isNull())
        return;
    QDomElement voce = lista.firstChildElement(QString::fromLatin1(nomi.voce));
    // With fewer than ten items the remaining places keep their values; an eleventh item is
    // ignored.
    for (int i = 0; i < 10 && !voce.isNull(); ++i, voce = voce.nextSiblingElement()) {
        // Text that is not a decimal integer counts as 0 but still takes its place, so the items
        // after it keep their index. In a bool list "0" gives false and "1" or "5" true.
        bool ok = false;
        const int numero = voce.text().toInt(&ok, 10);
        const int valore = ok ? numero : 0;
        if constexpr (std::is_same_v<T, bool>)
            valori[i] = valore != 0;
        else
            valori[i] = valore;
    }
}
} // namespace

EstraiRighe_Parametri::~EstraiRighe_Parametri() = default;

EstraiRighe_Parametri::EstraiRighe_Parametri(EstraiRighe_Parametri &&altro) noexcept
    : ParametriDlgXML(altro)
    , tabDatiId(altro.tabDatiId)
    , copiaSelezione(altro.copiaSelezione)
    , aggiungiRigaTotale(altro.aggiungiRigaTotale)
    , struSort(altro.struSort)
{
    // The map here is still empty, so the swap hands over the conditions without copying them and
    // leaves the other object with none.
    mapCondizioni.swap(altro.mapCondizioni);
}

EstraiRighe_Parametri &EstraiRighe_Parametri::operator=(EstraiRighe_Parametri &&altro) noexcept
{
    // Without this test, assigning an object to itself would clear its own conditions below.
    if (this == &altro)
        return *this;
    ParametriDlgXML::operator=(altro);
    tabDatiId = altro.tabDatiId;
    copiaSelezione = altro.copiaSelezione;
    aggiungiRigaTotale = altro.aggiungiRigaTotale;
    struSort = altro.struSort;
    // Cleared before the swap; otherwise the other object would receive this one's old conditions
    // instead of an empty map.
    mapCondizioni.clear();
    mapCondizioni.swap(altro.mapCondizioni);
    return *this;
}

bool EstraiRighe_Parametri::AggiungiCondizione(const EstraiRighe_Condizione &condizione)
{
    mapCondizioni[NumeroCondizioni()] = condizione;
    return true;
}

bool EstraiRighe_Parametri::GetCondizione(int indice, EstraiRighe_Condizione &condizione) const
{
    if (indice >= NumeroCondizioni())
        return false;
    // Removing a condition can leave a gap. With indexes 0 and 2 stored the count is 2, so index 1
    // passes the test above, is not found and yields a default condition.
    const auto it = mapCondizioni.find(indice);
    condizione = it != mapCondizioni.end() ? it->second : EstraiRighe_Condizione();
    return true;
}

bool EstraiRighe_Parametri::SetCondizione(int indice, const EstraiRighe_Condizione &condizione)
{
    mapCondizioni[indice] = condizione;
    return true;
}

bool EstraiRighe_Parametri::RimuoviCondizione(int indice)
{
    return mapCondizioni.erase(indice) > 0;
}

StruRigheEstrai EstraiRighe_Parametri::GetStruRigheEstrai(int indice) const
{
    EstraiRighe_Condizione condizione;
    if (!GetCondizione(indice, condizione))
        return StruRigheEstrai();
    // The copy flag belongs to the whole extraction, so each condition's record gets the same one.
    return condizione.GetStruRigheEstrai(copiaSelezione);
}

void EstraiRighe_Parametri::Inizializza()
{
    mapCondizioni.clear();
    struSort = StruCampiChiaviSort();
}

QDomElement EstraiRighe_Parametri::ScriviXml() const
{
    QDomDocument doc;
    QDomElement record = CreaElementoRecord(doc, NomeElemento());
    XmlSerialiser::liToXml(kTabDatiId, tabDatiId, record);
    XmlSerialiser::BoolToXml(kCopiaSelezione, copiaSelezione, record);
    XmlSerialiser::BoolToXml(kAggiungiRigaTotale, aggiungiRigaTotale, record);

    QDomElement condizioni = AggiungiElemento(record, kMapCondizioni);
    // Written in ascending index order without the index itself. Conditions stored under 0 and 2
    // therefore come back as 0 and 1.
    for (const auto &voce : mapCondizioni) {
        const QDomElement condizione = voce.second.ScriviXml();
        if (!condizione.isNull())
            condizioni.appendChild(doc.importNode(condizione, true));
    }

    QDomElement sort = AggiungiElemento(record, kStruSort);
    ScriviLista(sort, kCampoChiave, struSort.campoChiave);
    ScriviLista(sort, kAscendente, struSort.ascendente);
    ScriviLista(sort, kStringNumeric, struSort.stringNumeric);
    ScriviLista(sort, kTipoValore, struSort.tipoValoreCampo);
    XmlSerialiser::BoolToXml(kSortParziale, struSort.sortParziale, sort);
    XmlSerialiser::liToXml(kDaRiga, struSort.daRigaCompresa, sort);
    XmlSerialiser::liToXml(kARiga, struSort.aRigaCompresa, sort);

    AggiungiElementoBase(record);
    return record;
}

void EstraiRighe_Parametri::LeggiXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    const QDomNode record = TrovaElementoRecord(node, NomeElemento());
    ParametriDlgXML::LeggiXml(record);
    XmlSerialiser::XmlToi(record, kTabDatiId, tabDatiId);
    XmlSerialiser::XmlToBool(record, kCopiaSelezione, copiaSelezione);
    XmlSerialiser::XmlToBool(record, kAggiungiRigaTotale, aggiungiRigaTotale);

    // AggiungiCondizione numbers by the current count, so the map must be empty for the numbering
    // to start at 0.
    mapCondizioni.clear();
    const QDomElement condizioni = record.firstChildElement(kMapCondizioni);
    // A missing mapCondizioni gives a null element, whose first child is null as well: the loop
    // does not run and no condition remains.
    for (QDomElement elemento = condizioni.firstChildElement(); !elemento.isNull();
         elemento = elemento.nextSiblingElement()) {
        EstraiRighe_Condizione condizione;
        condizione.LeggiXml(elemento);
        AggiungiCondizione(condizione);
    }

    // Reset before the early return below, so a record without sort settings ends with the
    // defaults and not with the previous keys.
    struSort = StruCampiChiaviSort();
    const QDomElement sort = record.firstChildElement(kStruSort);
    if (sort.isNull())
        return;
    LeggiLista(sort, kCampoChiave, struSort.campoChiave);
    LeggiLista(sort, kAscendente, struSort.ascendente);
    LeggiLista(sort, kStringNumeric, struSort.stringNumeric);
    LeggiLista(sort, kTipoValore, struSort.tipoValoreCampo);
    XmlSerialiser::XmlToBool(sort, kSortParziale, struSort.sortParziale);
    XmlSerialiser::XmlToi(sort, kDaRiga, struSort.daRigaCompresa);
    XmlSerialiser::XmlToi(sort, kARiga, struSort.aRigaCompresa);
}
