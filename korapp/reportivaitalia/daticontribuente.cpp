/*
 * Holds the taxpayer data of the VAT reports, moves it to and from XML and tests the format of its
 * codes. One table, kCampi, pairs each XML name with a member pointer, and both LeggiXml and
 * ScriviXml walk it, so a field is read and written under the same name. The constructor sets the
 * defaults first, and reading then overwrites what the XML contains. The remaining methods only
 * read: they build the heading lines, map a receipts account to its journal column and return
 * message ids for the codes.
 */
#include "korapp/reportivaitalia/daticontribuente.h"

#include "korapp/reportivaitalia/reportivaitaliamsg.h"
#include "system/xmlserialiser.h"

#include <QRegularExpression>

namespace {

// Selects which of the three member pointers in Campo is valid and which XmlSerialiser call
// handles the field.
enum class Tipo { Intero, Testo, Decimale };

// One field in the XML order of writing.
struct Campo
{
    // The element name in stored XML: renaming it makes data already saved under the old name
    // unreadable for this field.
    const char *nome;
    Tipo tipo;
    // Only the pointer that matches tipo is set. The other two are null and must not be
    // dereferenced, which is why both XML loops switch on tipo first.
    int DatiContribuente::*intero;
    QString DatiContribuente::*testo;
    CDecimal DatiContribuente::*decimale;
};

// I, T and D set tipo and the matching pointer together, so a table row cannot announce one type
// and point to another.
constexpr Campo I(const char *n, int DatiContribuente::*m)
{
    return {n, Tipo::Intero, m, nullptr, nullptr};
}
constexpr Campo T(const char *n, QString DatiContribuente::*m)
{
    return {n, Tipo::Testo, nullptr, m, nullptr};
}
constexpr Campo D(const char *n, CDecimal DatiContribuente::*m)
{
    return {n, Tipo::Decimale, nullptr, nullptr, m};
}

using DC = DatiContribuente;
// clang-format off
const Campo kCampi[] = {
    I("tipoContribuente", &DC::tipoContribuente),
    T("codiceFiscale", &DC::codiceFiscale),
    T("partitaIva", &DC::partitaIva),
    T("codiceAttivita", &DC::codiceAttivita),
    T("cognome", &DC::cognome),
    T("nome", &DC::nome),
    T("sesso", &DC::sesso),
    T("dataNascita", &DC::dataNascita),
    T("comuneNascita", &DC::comuneNascita),
    T("provinciaNascita", &DC::provinciaNascita),
    T("societa", &DC::societa),
    T("comuneSedeLegale", &DC::comuneSedeLegale),
    T("provinciaSedeLegale", &DC::provinciaSedeLegale),
    T("telefono", &DC::telefono),
    T("fax", &DC::fax),
    T("email", &DC::email),
    D("liqPercInteressi", &DC::liqPercInteressi),
    T("liqTipoVersamento", &DC::liqTipoVersamento),
    D("liqPercProrata", &DC::liqPercProrata),
    T("contoFattureNormali", &DC::contoFattureNormali),
    T("contoFattureFiscali", &DC::contoFattureFiscali),
    T("contoFattureScontrini", &DC::contoFattureScontrini),
    T("contoFattureDifferite", &DC::contoFattureDifferite),
    T("contoCorrispettiviNormali", &DC::contoCorrispettiviNormali),
    T("contoCorrispettiviScontrini", &DC::contoCorrispettiviScontrini),
    T("contoRicevuteFiscali", &DC::contoRicevuteFiscali),
    T("cfSoggettoTenuto", &DC::cfSoggettoTenuto),
    I("tipoContribuenteSoggettoTenuto", &DC::tipoContribuenteSoggettoTenuto),
    T("codiceCaricaSoggettoTenuto", &DC::codiceCaricaSoggettoTenuto),
    T("dataInizioProceduraSoggettoTenuto", &DC::dataInizioProceduraSoggettoTenuto),
    T("dataFineProceduraSoggettoTenuto", &DC::dataFineProceduraSoggettoTenuto),
    T("cognomeSoggettoTenuto", &DC::cognomeSoggettoTenuto),
    T("nomeSoggettoTenuto", &DC::nomeSoggettoTenuto),
    T("sessoSoggettoTenuto", &DC::sessoSoggettoTenuto),
    T("dataNascitaSoggettoTenuto", &DC::dataNascitaSoggettoTenuto),
    T("comuneNascitaSoggettoTenuto", &DC::comuneNascitaSoggettoTenuto),
    T("provinciaNascitaSoggettoTenuto", &DC::provinciaNascitaSoggettoTenuto),
    T("societaSoggettoTenuto", &DC::societaSoggettoTenuto),
    I("tipologiaInvio", &DC::tipologiaInvio),
    T("protocolloDaSostituire", &DC::protocolloDaSostituire),
    T("protocolloDocumento", &DC::protocolloDocumento),
    T("annoRiferimento", &DC::annoRiferimento),
    T("tipoFornitore", &DC::tipoFornitore),
    T("cfIntermediario", &DC::cfIntermediario),
    T("noIscrizioneAlbo", &DC::noIscrizioneAlbo),
    T("impegnoTrasmissione", &DC::impegnoTrasmissione),
    T("dataImpegno", &DC::dataImpegno),
};
// clang-format on
static_assert(sizeof(kCampi) / sizeof(kCampi[0]) == 47, "47 field elements");

// The pattern has to cover the whole text. Unanchored, "[0-9]+" would accept "12a456" because it
// finds "12" inside it.
bool Corrisponde(const QString &testo, const char *schema)
{
    const QRegularExpression re(QRegularExpression::anchoredPattern(QLatin1String(schema)));
    return re.match(testo).hasMatch();
}

} // namespace

DatiContribuente::DatiContribuente()
{
    // A virtual call inside a constructor runs the version of this class, so a derived class's own
    // defaults are not applied here.
    Inizializza();
}

DatiContribuente::~DatiContribuente() = default;

void DatiContribuente::Inizializza()
{
    // This is not a full reset: on an object already in use, names, codes and accounts survive the
    // call.
    tipoContribuente = 1;
    tipoContribuenteSoggettoTenuto = 1;
    tipologiaInvio = 0;
    sesso = QStringLiteral("M");
    sessoSoggettoTenuto = QStringLiteral("M");
    liqTipoVersamento = QStringLiteral("1");
    tipoFornitore = QStringLiteral("01");
    impegnoTrasmissione = QStringLiteral("1");
}

void DatiContribuente::LeggiXml(const QDomNode &nodo)
{
    // Returns before the base class reads too, so a null node leaves the whole object as it was.
    if (nodo.isNull())
        return;
    const QDomNode elemento = TrovaElementoRecord(nodo, NomeElemento());
    ParametriDlgXML::LeggiXml(elemento);
    // Defaults are not restored before reading, so a field whose element is absent still has the
    // value from before the call.
    for (const Campo &c : kCampi) {
        const QString nome = QLatin1String(c.nome);
        switch (c.tipo) {
        case Tipo::Intero:
            XmlSerialiser::XmlToi(elemento, nome, this->*c.intero);
            break;
        case Tipo::Testo:
            XmlSerialiser::XmlToString(elemento, nome, this->*c.testo);
            break;
        case Tipo::Decimale:
            XmlSerialiser::XmlToDecimal(elemento, nome, this->*c.decimale);
            break;
        }
    }
}

QDomElement DatiContribuente::ScriviXml() const
{
    QDomDocument doc;
    QDomElement elemento = CreaElementoRecord(doc, NomeElemento());
    // The order of kCampi becomes the order of the child elements.
    for (const Campo &c : kCampi) {
        const QString nome = QLatin1String(c.nome);
        switch (c.tipo) {
        case Tipo::Intero:
            XmlSerialiser::liToXml(nome, this->*c.intero, elemento);
            break;
        case Tipo::Testo:
            XmlSerialiser::StringToXml(nome, this->*c.testo, elemento);
            break;
        case Tipo::Decimale:
            XmlSerialiser::DecimalToXml(nome, this->*c.decimale, elemento);
            break;
        }
    }
    // The base class part is appended after the fields of this class.
    AggiungiElementoBase(elemento);
    return elemento;
}

// Builds the lines from the parts that are filled in, so an empty part leaves no blank line. The
// taxpayer type decides which name is used.
QStringList DatiContribuente::GetIntestazione() const
{
    QStringList righe;
    QString nomeRiga;
    if (tipoContribuente == 1) {
        nomeRiga = cognome;
        // The space is added only between two filled parts, so a surname or a first name alone has
        // no stray blank.
        if (!cognome.isEmpty() && !nome.isEmpty())
            nomeRiga += QLatin1Char(' ');
        nomeRiga += nome;
    } else if (tipoContribuente == 2) {
        nomeRiga = societa;
    } else {
        // For another type this message is the whole heading: seat, VAT number and fiscal code are
        // left out.
        return {QStringLiteral("TIPO CONTRIBUENTE NON DEFINITO. CONTROLLARE DATI ANAGRAFICI")};
    }
    if (!nomeRiga.isEmpty())
        righe.append(nomeRiga);
    QString sede = comuneSedeLegale;
    // Town "Roma" with province "RM" gives "Roma (RM)"; the province alone gives "(RM)".
    if (!provinciaSedeLegale.isEmpty()) {
        if (!sede.isEmpty())
            sede += QLatin1Char(' ');
        sede += QLatin1Char('(') + provinciaSedeLegale + QLatin1Char(')');
    }
    if (!sede.isEmpty())
        righe.append(sede);
    if (!partitaIva.isEmpty())
        righe.append(QStringLiteral("P.I.: ") + partitaIva);
    if (!codiceFiscale.isEmpty())
        righe.append(QStringLiteral("C.F.: ") + codiceFiscale);
    return righe;
}

int DatiContribuente::GetColonnaCorrispettivi(const QString &conto) const
{
    // The position in this array is the column offset, so the order must stay that of the receipts
    // columns: contoFattureNormali gives 25024, contoRicevuteFiscali, at index 6, gives 25030.
    const QString *const conti[] = {&contoFattureNormali,
                                    &contoFattureFiscali,
                                    &contoFattureScontrini,
                                    &contoFattureDifferite,
                                    &contoCorrispettiviNormali,
                                    &contoCorrispettiviScontrini,
                                    &contoRicevuteFiscali};
    for (int i = 0; i < 7; ++i) {
        // The first match wins when two fields hold the same account. An empty conto equals an
        // account field that is not set, so callers must rule out empty text themselves, as
        // GiornaleItalia::CalcolaRighe does.
        if (*conti[i] == conto)
            return 25024 + i;
    }
    return -1;
}

int DatiContribuente::ControllaCodiceAttivita(const QString &codice)
{
    if (codice.isEmpty())
        return ReportIvaItaliaMsg::CODICEATTIVITA_NULLO;
    // Length is tested before characters, so "12a" is reported as a wrong length, not as wrong
    // characters.
    if (codice.length() != 6)
        return ReportIvaItaliaMsg::CODICEATTIVITA_LUNGHEZZA_NONVALIDA;
    return Corrisponde(codice, "[0-9]+") ? ReportIvaItaliaMsg::CODICEATTIVITA_VALIDO
                                         : ReportIvaItaliaMsg::CODICEATTIVITA_CARATTERI_NONVALIDI;
}

int DatiContribuente::ControllaCodiceFiscale(const QString &codice)
{
    if (codice.isEmpty())
        return ReportIvaItaliaMsg::CODICEFISCALE_NULLO;
    const char *schema = nullptr;
    // The length selects the alphabet: 11 characters must be digits, 16 may mix digits and letters
    // of either case. Only length and characters are tested.
    if (codice.length() == 11)
        schema = "[0-9]+";
    else if (codice.length() == 16)
        schema = "[a-zA-Z0-9]+";
    else
        return ReportIvaItaliaMsg::CODICEFISCALE_LUNGHEZZA_NONVALIDA;
    return Corrisponde(codice, schema) ? ReportIvaItaliaMsg::CODICEFISCALE_VALIDO
                                       : ReportIvaItaliaMsg::CODICEFISCALE_CARATTERI_NONVALIDI;
}

int DatiContribuente::ControllaPartitaIva(const QString &codice)
{
    if (codice.isEmpty())
        return ReportIvaItaliaMsg::PARTITAIVA_NULLA;
    // Exactly 11 digits are expected, so a number with a country prefix or blanks fails on its
    // length.
    if (codice.length() != 11)
        return ReportIvaItaliaMsg::PARTITAIVA_LUNGHEZZA_NONVALIDA;
    return Corrisponde(codice, "[0-9]+") ? ReportIvaItaliaMsg::PARTITAIVA_VALIDA
                                         : ReportIvaItaliaMsg::PARTITAIVA_CARATTERI_NONVALIDI;
}
