/*
 * Keeps the settings that divide a report into periods or segments and moves them between
 * command-line arguments, the numbered field store and XML. The forms carry different parts: the
 * first two deal with the table id and the period asked for, while XML holds the division itself
 * and leaves the table id out. The two nested periods read and write themselves, each under its
 * own wrapper element or base number. Writer and reader share the element names below, so both
 * sides change together.
 */
#include "korapp/contbase/selection/crealistaserie_parametri.h"

#include "base/table/listacontcampo.h"
#include "system/contcampo.h"
#include "system/cperiod.h"
#include "system/xmlserialiser.h"

namespace {

// These texts are the stored format. A changed name makes the reader miss that value in settings
// already saved, and the field then silently keeps what it had.
const QString kColonnaTotalePeriodi = QStringLiteral("colonnaTotalePeriodi");
const QString kColonnaTotaleSegmenti = QStringLiteral("colonnaTotaleSegmenti");
const QString kLastPage = QStringLiteral("lastPage");
const QString kContiPeriodiNrMesi = QStringLiteral("contiPeriodiNrMesi");
const QString kSegmentoPeriodi = QStringLiteral("csSegmentoPeriodi");
const QString kMaxNrPeriodi = QStringLiteral("maxNrPeriodi");
const QString kNrLivelloSegmento = QStringLiteral("nrLivelloSegmento");
const QString kPeriodiAnnoCompleto = QStringLiteral("periodiAnnoCompleto");
const QString kTipoSuddivisione = QStringLiteral("tipoSuddivisione");
const QString kIntestazioneSegmenti = QStringLiteral("intestazioneSegmenti");
const QString kListaSegmenti = QStringLiteral("listaSegmenti");
const QString kSegmento = QStringLiteral("segmento");
const QString kNrLivello = QStringLiteral("nrLivello");
const QString kNome = QStringLiteral("nome");
const QString kListaSelezionaTutti = QStringLiteral("listaSelezionaTuttiSegmenti");
const QString kLivello = QStringLiteral("livello");
const QString kNr = QStringLiteral("nr");
const QString kSelezionaTutti = QStringLiteral("selezionaTutti");
const QString kPeriodo = QStringLiteral("periodo");
const QString kPeriodoComplessivo = QStringLiteral("periodoComplessivo");

// Wraps the period in an element called nome, because both periods write a record of the same name
// and only the wrapper tells them apart.
void ScriviPeriodo(QDomElement &record, const QString &nome, const DatiSelezionaPeriodo &periodo)
{
    QDomDocument doc = record.ownerDocument();
    QDomElement contenitore = doc.createElement(nome);
    record.appendChild(contenitore);
    // The period builds its element in a document of its own, so it has to be imported before it
    // can hang under this record.
    const QDomElement dati = periodo.ScriviXml();
    if (!dati.isNull())
        contenitore.appendChild(doc.importNode(dati, true));
}

// Counterpart of ScriviPeriodo: without the wrapper the period is left untouched, and the period
// itself looks for its record inside the wrapper.
void LeggiPeriodo(const QDomNode &record, const QString &nome, DatiSelezionaPeriodo &periodo)
{
    const QDomElement contenitore = record.firstChildElement(nome);
    if (!contenitore.isNull())
        periodo.LeggiXml(contenitore);
}

} // namespace

CreaListaSerie_Parametri::CreaListaSerie_Parametri()
{
    // Inside a constructor the virtual call resolves to this class's version, whatever class is
    // being built.
    Inizializza();
}

CreaListaSerie_Parametri::~CreaListaSerie_Parametri() = default;

// Also used to reset a live object, so a new field needs its default here as well as in the class
// declaration.
void CreaListaSerie_Parametri::Inizializza()
{
    ParametriDlgXML::Inizializza();
    tipoSuddivisione = SuddivisioneUnPeriodo;
    contiPeriodiNrMesi = 3;
    periodiAnnoCompleto = true;
    idTabella = 0;
    maxNrPeriodi = 36;
    colonnaTotalePeriodi = true;
    csSegmentoPeriodi.clear();
    nrLivelloSegmento = 1;
    colonnaTotaleSegmenti = true;
    intestazioneSegmenti = 0;
    contatoreSerie = 0;
    periodo.Inizializza();
    periodoComplessivo.Inizializza();
}

// Any other table name, or no "cmd_p1" at all, leaves idTabella as it was; the period looks at its
// arguments in either case.
void CreaListaSerie_Parametri::LeggiParametriComando(const QMap<QString, QString> &argomenti)
{
    const auto tabella = argomenti.constFind(QStringLiteral("cmd_p1"));
    if (tabella != argomenti.constEnd()) {
        if (tabella.value() == QLatin1String("Accounts"))
            idTabella = TabellaConti;
        else if (tabella.value() == QLatin1String("Categories"))
            idTabella = TabellaCategorie;
    }
    periodo.LeggiParametriComando(argomenti);
}

void CreaListaSerie_Parametri::LeggiDaContCampo(const ContCampo &campi, int base)
{
    ParametriDlgXML::LeggiDaContCampo(campi, base);
    idTabella = campi.GetInt(base + OffsetIdTabella);
    // The period gets a base of its own inside this record's range: with base 2000 the table id is
    // field 3001 and the period counts its fields from 3100.
    periodo.LeggiDaContCampo(campi, base + OffsetPeriodo);
}

void CreaListaSerie_Parametri::ScriviInContCampo(ContCampo &campi, int base) const
{
    ParametriDlgXML::ScriviInContCampo(campi, base);
    campi.SetInt(base + OffsetIdTabella, idTabella);
    periodo.ScriviInContCampo(campi, base + OffsetPeriodo);
}

// Overlays the stored values on the current ones. A null node changes nothing, not even the two
// containers.
void CreaListaSerie_Parametri::LeggiXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    const QDomNode elemento = TrovaElementoRecord(node, NomeElemento());

    XmlSerialiser::XmlToBool(elemento, kColonnaTotalePeriodi, colonnaTotalePeriodi);
    XmlSerialiser::XmlToBool(elemento, kColonnaTotaleSegmenti, colonnaTotaleSegmenti);
    XmlSerialiser::XmlToi(elemento, kLastPage, lastPage);
    XmlSerialiser::XmlToi(elemento, kContiPeriodiNrMesi, contiPeriodiNrMesi);
    XmlSerialiser::XmlToString(elemento, kSegmentoPeriodi, csSegmentoPeriodi);
    XmlSerialiser::XmlToi(elemento, kMaxNrPeriodi, maxNrPeriodi);
    XmlSerialiser::XmlToi(elemento, kNrLivelloSegmento, nrLivelloSegmento);
    XmlSerialiser::XmlToBool(elemento, kPeriodiAnnoCompleto, periodiAnnoCompleto);
    XmlSerialiser::XmlToi(elemento, kTipoSuddivisione, tipoSuddivisione);
    XmlSerialiser::XmlToi(elemento, kIntestazioneSegmenti, intestazioneSegmenti);

    // Every sibling from the first entry on counts, whatever its name, as long
    // as it holds both values.
    listaSegmenti.clear();
    const QDomElement segmenti = elemento.firstChildElement(kListaSegmenti);
    // The walk uses plain nodes, so text or comments between the entries turn up too; they have no
    // child elements and fall out at the check below.
    for (QDomNode voce = segmenti.firstChildElement(kSegmento); !voce.isNull();
         voce = voce.nextSibling()) {
        const QDomElement livello = voce.firstChildElement(kNrLivello);
        const QDomElement nome = voce.firstChildElement(kNome);
        if (livello.isNull() || nome.isNull())
            continue;
        QString testoLivello;
        QString testoNome;
        XmlSerialiser::XmlToString(voce, kNrLivello, testoLivello);
        XmlSerialiser::XmlToString(voce, kNome, testoNome);
        // The set drops a repeated pair of level and name, while the same name on two levels stays
        // as two entries.
        listaSegmenti.emplace(testoLivello, testoNome);
    }

    listaSelezionaTuttiSegmenti.clear();
    const QDomElement livelli = elemento.firstChildElement(kListaSelezionaTutti);
    for (QDomNode voce = livelli.firstChildElement(kLivello); !voce.isNull();
         voce = voce.nextSibling()) {
        if (voce.firstChildElement(kNr).isNull()
            || voce.firstChildElement(kSelezionaTutti).isNull())
            continue;
        int nr = 0;
        bool tutti = false;
        XmlSerialiser::XmlToi(voce, kNr, nr);
        XmlSerialiser::XmlToBool(voce, kSelezionaTutti, tutti);
        // Negative levels are ignored. Unlike the segments, a repeated level overwrites: level 2
        // stored first as true and then as false ends up false.
        if (nr >= 0)
            listaSelezionaTuttiSegmenti[nr] = tutti;
    }

    LeggiPeriodo(elemento, kPeriodo, periodo);
    LeggiPeriodo(elemento, kPeriodoComplessivo, periodoComplessivo);
}

// Builds the record in the shape LeggiXml expects. Both containers are written even when empty.
QDomElement CreaListaSerie_Parametri::ScriviXml() const
{
    QDomDocument doc;
    QDomElement elemento = CreaElementoRecord(doc, NomeElemento());
    XmlSerialiser::BoolToXml(kColonnaTotalePeriodi, colonnaTotalePeriodi, elemento);
    XmlSerialiser::BoolToXml(kColonnaTotaleSegmenti, colonnaTotaleSegmenti, elemento);
    XmlSerialiser::liToXml(kLastPage, lastPage, elemento);
    XmlSerialiser::liToXml(kContiPeriodiNrMesi, contiPeriodiNrMesi, elemento);
    XmlSerialiser::StringToXml(kSegmentoPeriodi, csSegmentoPeriodi, elemento);
    XmlSerialiser::liToXml(kMaxNrPeriodi, maxNrPeriodi, elemento);
    XmlSerialiser::liToXml(kNrLivelloSegmento, nrLivelloSegmento, elemento);
    XmlSerialiser::BoolToXml(kPeriodiAnnoCompleto, periodiAnnoCompleto, elemento);
    XmlSerialiser::liToXml(kTipoSuddivisione, tipoSuddivisione, elemento);
    XmlSerialiser::liToXml(kIntestazioneSegmenti, intestazioneSegmenti, elemento);

    QDomElement segmenti = doc.createElement(kListaSegmenti);
    elemento.appendChild(segmenti);
    // The set is sorted by level text, then by name, so equal selections give the same XML
    // whatever order they were chosen in. Levels compare as text: "10" comes before "2".
    for (const Segmento &s : listaSegmenti) {
        QDomElement voce = doc.createElement(kSegmento);
        segmenti.appendChild(voce);
        XmlSerialiser::StringToXml(kNrLivello, s.first, voce);
        XmlSerialiser::StringToXml(kNome, s.second, voce);
    }

    QDomElement livelli = doc.createElement(kListaSelezionaTutti);
    elemento.appendChild(livelli);
    // Levels here are numbers and come out in numeric order, 2 before 10.
    for (const auto &l : listaSelezionaTuttiSegmenti) {
        QDomElement voce = doc.createElement(kLivello);
        livelli.appendChild(voce);
        XmlSerialiser::liToXml(kNr, l.first, voce);
        XmlSerialiser::BoolToXml(kSelezionaTutti, l.second, voce);
    }

    // Written last and under separate wrappers, so the period asked for and the span covered
    // cannot be mistaken for each other.
    ScriviPeriodo(elemento, kPeriodo, periodo);
    ScriviPeriodo(elemento, kPeriodoComplessivo, periodoComplessivo);
    return elemento;
}

// Builds a new list on each call, in the order of the array. Positive entries are months, so 24
// stands for two years; -1 is a single day, following the sign rule of contiPeriodiNrMesi.
ListaContCampo CreaListaSerie_Parametri::ListaFrequenze()
{
    static const int frequenze[] = {-1, 1, 2, 3, 4, 6, 12, 24, 60, 120};
    ListaContCampo lista;
    for (const int frequenza : frequenze) {
        ContCampo voce;
        voce.SetValore(1, QString::number(frequenza));
        // The name is fetched at every call rather than kept in a static list beside the numbers.
        voce.SetValore(3, CPeriod::GetPeriodicityText(frequenza));
        lista.Aggiungi(voce);
    }
    return lista;
}
