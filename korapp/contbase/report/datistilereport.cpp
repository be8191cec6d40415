/*
 * Holds the look settings of a report together with the style builders it owns, and copies, stores
 * and restores both. Copies clone the builders, since unique_ptr entries cannot be copied.
 * CreaStiliStandard or ImpostaBuilder must fill the map before LeggiXml runs, because reading only
 * hands stored parameters to builders already present. GetStyleBuilder then looks stileSelezionato
 * up among the map keys. A new field has to be added to CopiaCampi, ScriviXml and LeggiXml alike.
 */
#include "korapp/contbase/report/datistilereport.h"

#include "korapp/contbase/report/styleclassic1.h"
#include "korapp/contbase/report/stylecolor1.h"
#include "korapp/contbase/report/stylecolor2.h"
#include "korapp/contbase/report/stylecolor3.h"
#include "korapp/contbase/report/stylecolor4.h"
#include "korapp/contbase/report/styledefault.h"
#include "system/xmlserialiser.h"

#include <typeinfo>

namespace {

// These names are part of the stored XML; after a rename, settings saved earlier would no longer
// find their builders.
const QString kBuildersList = QStringLiteral("buildersList");
const QString kBuilder = QStringLiteral("builder");
const QString kId = QStringLiteral("id");
const QString kStyleBuilder = QStringLiteral("styleBuilder");

} // namespace

DatiStileReport::DatiStileReport() = default;

DatiStileReport::~DatiStileReport() = default;

DatiStileReport::DatiStileReport(const DatiStileReport &altro)
    : ParametriDlgXML(altro)
{
    CopiaCampi(altro);
}

DatiStileReport &DatiStileReport::operator=(const DatiStileReport &altro)
{
    // Self-assignment has to stop here: CopiaCampi clears buildersList before it reads the other
    // object's, so copying onto itself would lose the builders.
    if (this != &altro) {
        ParametriDlgXML::operator=(altro);
        CopiaCampi(altro);
    }
    return *this;
}

// Serves both the copy constructor and the assignment, and expects altro to be a different object.
// A field left out here keeps its default in a copied object and its old value in an assigned one.
void DatiStileReport::CopiaCampi(const DatiStileReport &altro)
{
    stileSelezionato = altro.stileSelezionato;
    csFileStileEsterno = altro.csFileStileEsterno;
    rimuoviFormattazioneBase = altro.rimuoviFormattazioneBase;
    rimuoviEsclusioneRighe = altro.rimuoviEsclusioneRighe;
    stampaMessaggiErrore = altro.stampaMessaggiErrore;
    csOrientamento = altro.csOrientamento;
    csOrientamentoAuto = altro.csOrientamentoAuto;
    nZoom = altro.nZoom;
    visualizzaCentesimi = altro.visualizzaCentesimi;
    visualizzaImportiZero = altro.visualizzaImportiZero;
    visualizzaInRossoNegativi = altro.visualizzaInRossoNegativi;
    dividiPerMille = altro.dividiPerMille;
    csFormatoNumeroNegativo = altro.csFormatoNumeroNegativo;
    csFormatoZero = altro.csFormatoZero;
    visualizzaImportiDivisaBase = altro.visualizzaImportiDivisaBase;
    buildersList.clear();
    for (const auto &voce : altro.buildersList) {
        std::unique_ptr<IStyleBuilder> copia = voce.second->clone();
        // A style class without its own clone would come back as its base.
        Q_ASSERT(typeid(*copia) == typeid(*voce.second));
        buildersList.emplace(voce.first, std::move(copia));
    }
}

// The pointer stays owned by the map and is valid until its entry is replaced, erased or cleared,
// which an assignment to the settings also does. With the standard set, stileSelezionato 2 yields
// the StyleColor2 builder, while 9 matches no key and yields null.
IStyleBuilder *DatiStileReport::GetStyleBuilder() const
{
    const auto it = buildersList.find(stileSelezionato);
    return it == buildersList.end() ? nullptr : it->second.get();
}

// A null builder removes the key, so no empty entry is stored and the loops that clone and write
// builders can dereference what they find.
void DatiStileReport::ImpostaBuilder(int chiave, std::unique_ptr<IStyleBuilder> builder)
{
    if (builder)
        buildersList[chiave] = std::move(builder);
    else
        buildersList.erase(chiave);
}

void DatiStileReport::CancellaBuilders()
{
    buildersList.clear();
}

void DatiStileReport::CreaStiliStandard()
{
    // Starting from an empty map also drops builders under keys outside the standard set, along
    // with parameter changes made to the old ones.
    CancellaBuilders();
    ImpostaBuilder(STILE_DEFAULT, std::make_unique<StyleDefault>());
    ImpostaBuilder(STILE_COLOR1, std::make_unique<StyleColor1>());
    ImpostaBuilder(STILE_COLOR2, std::make_unique<StyleColor2>());
    // Keys follow the enum, not the digits in the names: STILE_CLASSIC1 has key 3, which moves
    // STILE_COLOR3 to 4 and STILE_COLOR4 to 5. The keys go into the stored XML, so renumbering
    // them would hand saved parameters to another style.
    ImpostaBuilder(STILE_CLASSIC1, std::make_unique<StyleClassic1>());
    ImpostaBuilder(STILE_COLOR3, std::make_unique<StyleColor3>());
    ImpostaBuilder(STILE_COLOR4, std::make_unique<StyleColor4>());
    stileSelezionato = STILE_COLOR2;
}

QDomElement DatiStileReport::ScriviXml() const
{
    QDomDocument doc;
    QDomElement e = CreaElementoRecord(doc, NomeElemento());
    XmlSerialiser::liToXml(QStringLiteral("stileSelezionato"), stileSelezionato, e);
    XmlSerialiser::StringToXml(QStringLiteral("csFileStileEsterno"), csFileStileEsterno, e);
    XmlSerialiser::BoolToXml(
        QStringLiteral("rimuoviFormattazioneBase"), rimuoviFormattazioneBase, e);
    XmlSerialiser::BoolToXml(QStringLiteral("rimuoviEsclusioneRighe"), rimuoviEsclusioneRighe, e);
    XmlSerialiser::StringToXml(QStringLiteral("csOrientamento"), csOrientamento, e);
    XmlSerialiser::StringToXml(QStringLiteral("csOrientamentoAuto"), csOrientamentoAuto, e);
    XmlSerialiser::BoolToXml(QStringLiteral("stampaMessaggiErrore"), stampaMessaggiErrore, e);
    XmlSerialiser::liToXml(QStringLiteral("nZoom"), nZoom, e);
    XmlSerialiser::BoolToXml(QStringLiteral("visualizzaCentesimi"), visualizzaCentesimi, e);
    XmlSerialiser::BoolToXml(QStringLiteral("visualizzaImportiZero"), visualizzaImportiZero, e);
    XmlSerialiser::BoolToXml(
        QStringLiteral("visualizzaInRossoNegativi"), visualizzaInRossoNegativi, e);
    XmlSerialiser::BoolToXml(QStringLiteral("dividiPerMille"), dividiPerMille, e);
    XmlSerialiser::StringToXml(
        QStringLiteral("csFormatoNumeroNegativo"), csFormatoNumeroNegativo, e);
    XmlSerialiser::StringToXml(QStringLiteral("csFormatoZero"), csFormatoZero, e);
    XmlSerialiser::BoolToXml(
        QStringLiteral("visualizzaImportiDivisaBase"), visualizzaImportiDivisaBase, e);
    QDomElement lista = doc.createElement(kBuildersList);
    e.appendChild(lista);
    for (const auto &voce : buildersList) {
        QDomElement builder = doc.createElement(kBuilder);
        lista.appendChild(builder);
        XmlSerialiser::liToXml(kId, voce.first, builder);
        QDomElement contenitore = doc.createElement(kStyleBuilder);
        builder.appendChild(contenitore);
        // writeParameters builds its element in a document of its own, so a deep import copies it
        // into doc before it is attached. That element is itself a styleBuilder, hence the nesting
        // builder, styleBuilder, styleBuilder, style.
        contenitore.appendChild(doc.importNode(voce.second->writeParameters(), true));
    }
    return e;
}

void DatiStileReport::LeggiXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    const QDomNode e = TrovaElementoRecord(node, NomeElemento());
    XmlSerialiser::XmlToi(e, QStringLiteral("stileSelezionato"), stileSelezionato);
    XmlSerialiser::XmlToString(e, QStringLiteral("csFileStileEsterno"), csFileStileEsterno);
    XmlSerialiser::XmlToBool(
        e, QStringLiteral("rimuoviFormattazioneBase"), rimuoviFormattazioneBase);
    XmlSerialiser::XmlToBool(e, QStringLiteral("rimuoviEsclusioneRighe"), rimuoviEsclusioneRighe);
    XmlSerialiser::XmlToString(e, QStringLiteral("csOrientamento"), csOrientamento);
    XmlSerialiser::XmlToString(e, QStringLiteral("csOrientamentoAuto"), csOrientamentoAuto);
    XmlSerialiser::XmlToBool(e, QStringLiteral("stampaMessaggiErrore"), stampaMessaggiErrore);
    XmlSerialiser::XmlToi(e, QStringLiteral("nZoom"), nZoom);
    XmlSerialiser::XmlToBool(e, QStringLiteral("visualizzaCentesimi"), visualizzaCentesimi);
    XmlSerialiser::XmlToBool(e, QStringLiteral("visualizzaImportiZero"), visualizzaImportiZero);
    XmlSerialiser::XmlToBool(
        e, QStringLiteral("visualizzaInRossoNegativi"), visualizzaInRossoNegativi);
    XmlSerialiser::XmlToBool(e, QStringLiteral("dividiPerMille"), dividiPerMille);
    XmlSerialiser::XmlToString(
        e, QStringLiteral("csFormatoNumeroNegativo"), csFormatoNumeroNegativo);
    XmlSerialiser::XmlToString(e, QStringLiteral("csFormatoZero"), csFormatoZero);
    XmlSerialiser::XmlToBool(
        e, QStringLiteral("visualizzaImportiDivisaBase"), visualizzaImportiDivisaBase);
    const QDomElement lista = e.firstChildElement(kBuildersList);
    for (QDomElement builder = lista.firstChildElement(kBuilder); !builder.isNull();
         builder = builder.nextSiblingElement(kBuilder)) {
        const QDomElement parametri = builder.firstChildElement(kStyleBuilder);
        // An entry without its id must be skipped: chiave starts at 0, which is the key of
        // STILE_DEFAULT, and that style would receive the parameters.
        if (builder.firstChildElement(kId).isNull() || parametri.isNull())
            continue;
        int chiave = 0;
        XmlSerialiser::XmlToi(builder, kId, chiave);
        const auto it = buildersList.find(chiave);
        // An unknown key is passed over, because the XML carries parameters but not the builder
        // class needed to create one.
        if (it != buildersList.end())
            it->second->readParameters(parametri);
    }
}
