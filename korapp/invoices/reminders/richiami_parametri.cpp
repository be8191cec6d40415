/*
 * Holds the settings of the reminder letters, sets their default texts and moves them to and from
 * XML. The constructor fills in the defaults, and LeggiXml then lays the stored values over them,
 * so a key absent from the XML leaves the default standing. ScriviXml writes the same keys and
 * closes with the base part.
 */
#include "korapp/invoices/reminders/richiami_parametri.h"

#include "system/xmlserialiser.h"

namespace {

// Reading and writing share these names. Changing one makes the values in records already stored
// unreachable, and their fields then keep the defaults.
const QString kCreaRegistrazioni = QStringLiteral("creaRegistrazioniRichiami");
const QString kIntestazione = QStringLiteral("stampaIntestazionePagina");
const QString kRiepilogo = QStringLiteral("stampaTabellaRiepilogo");
const QString kMargini = QStringLiteral("ccMargini");
const QString kTesti = QStringLiteral("ccTesti");
const QString kTestiOri = QStringLiteral("ccTestiOri");

// The two sentences that close the bodies of every level.
const char kVerificate[] =
    "Vi preghiamo di verificare e di regolare le fatture scadute entro 10 giorni. ";
// The text has an accented letter, so it goes through QString::fromUtf8 before use.
const char kIncrociato[] =
    "Se il vostro versamento si è incrociato con questo scritto, vogliate considerarlo nullo.";

// A stored element replaces the fields when sostituisci: a text the user
// emptied is stored as missing and must not come back from the defaults.
void LeggiContCampo(const QDomNode &elemento,
                    const QString &nome,
                    ContCampo &campi,
                    bool sostituisci = false)
{
    const QDomElement figlio = elemento.firstChildElement(nome);
    if (figlio.isNull())
        return;
    if (sostituisci)
        campi.Svuota();
    campi.FromXml(figlio);
}

void ScriviContCampo(QDomDocument &doc,
                     QDomElement &elemento,
                     const QString &nome,
                     const ContCampo &campi)
{
    QDomElement contenitore = doc.createElement(nome);
    campi.ToXml(contenitore);
    elemento.appendChild(contenitore);
}

} // namespace

Richiami_Parametri::Richiami_Parametri()
{
    // The qualified name states what happens anyway: during construction a derived class's
    // override is not reached, so a derived record has to set its own defaults.
    Richiami_Parametri::Inizializza();
}

Richiami_Parametri::~Richiami_Parametri() = default;

void Richiami_Parametri::Inizializza()
{
    ParametriDlgXML::Inizializza();
    const QString chiusura = QString::fromUtf8(kVerificate) + QString::fromUtf8(kIncrociato);
    // Levels 2 and 3 share this body and differ only in their titles.
    const QString sollecito =
        QString::fromUtf8("Malgrado i nostri solleciti, constatiamo che l'importo "
                          "menzionato di seguito è ancora scoperto. ")
        + chiusura;
    ccTesti.Svuota();
    ccTesti.SetValore(TestoTitolo1, QStringLiteral("Estratto conto"));
    ccTesti.SetValore(TestoCorpo1,
                      QString::fromUtf8("In allegato vi inviamo un estratto del vostro conto che "
                                        "presenta un saldo in nostro favore. ")
                          + chiusura);
    ccTesti.SetValore(TestoTitolo2, QStringLiteral("2. Richiamo"));
    ccTesti.SetValore(TestoCorpo2, sollecito);
    ccTesti.SetValore(TestoTitolo3, QStringLiteral("3. Richiamo"));
    ccTesti.SetValore(TestoCorpo3, sollecito);
    ccTesti.SetValore(TestoSaluti, QStringLiteral("Cordiali saluti."));
    ccTesti.SetValore(TestoImportoZero, QStringLiteral("0.00"));
    // The copy comes after the last SetValore, otherwise the default texts kept for reference
    // would lack the later ones.
    ccTestiOri = ccTesti;
    creaRegistrazioniRichiami = true;
    stampaIntestazionePagina = true;
    stampaTabellaRiepilogo = true;
}

void Richiami_Parametri::LeggiXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    // From here on everything, the base part included, is read from the element found and not from
    // the node passed in.
    const QDomNode e = TrovaElementoRecord(node, NomeElemento());
    ParametriDlgXML::LeggiXml(e);
    XmlSerialiser::XmlToBool(e, kCreaRegistrazioni, creaRegistrazioniRichiami);
    XmlSerialiser::XmlToBool(e, kIntestazione, stampaIntestazionePagina);
    XmlSerialiser::XmlToBool(e, kRiepilogo, stampaTabellaRiepilogo);
    // The margins are read over their present values, while the two text sets below are emptied
    // first, so that numbers missing from the stored element end up without text.
    LeggiContCampo(e, kMargini, ccMargini);
    LeggiContCampo(e, kTesti, ccTesti, true);
    LeggiContCampo(e, kTestiOri, ccTestiOri, true);
}

QDomElement Richiami_Parametri::ScriviXml() const
{
    QDomDocument doc;
    QDomElement e = CreaElementoRecord(doc, NomeElemento());
    XmlSerialiser::BoolToXml(kCreaRegistrazioni, creaRegistrazioniRichiami, e);
    XmlSerialiser::BoolToXml(kIntestazione, stampaIntestazionePagina, e);
    XmlSerialiser::BoolToXml(kRiepilogo, stampaTabellaRiepilogo, e);
    ScriviContCampo(doc, e, kMargini, ccMargini);
    ScriviContCampo(doc, e, kTesti, ccTesti);
    ScriviContCampo(doc, e, kTestiOri, ccTestiOri);
    // The base part goes in last, after the record's own keys.
    AggiungiElementoBase(e);
    return e;
}
