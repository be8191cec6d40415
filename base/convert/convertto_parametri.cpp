/*
 * Fills, stores and looks up the settings of one table export: option values in public fields, and
 * a list of items telling which tables go out and with which view. A record starts with plain
 * defaults; Inizializza then applies those of the format and, given a document, builds the file
 * name, the headings and the items. Command arguments or a stored XML record are laid over that
 * result, so they must come after it. The lookup methods hand out pointers straight into the item
 * list.
 */
#include "base/convert/convertto_parametri.h"

#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/services/cmdexecute_param.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/vista.h"
#include "system/apptext.h"
#include "system/xmlserialiser.h"

#include <QFileInfo>

#include <vector>

namespace {

// An item is stored in levels: the list element holds one kItem per item, and each of these holds
// the element that Item::ScriviXml returns.
const QString kItemList = QStringLiteral("exportItemList");
const QString kItem = QStringLiteral("exportItem");
const QString kExportItem = QStringLiteral("ExportItem");

// Pairs the XML name of a text field with a member pointer, so that LeggiXml and ScriviXml walk
// the same tables and cannot drift apart in names or order.
struct CampoTesto
{
    const char *nome;
    QString ConvertTo_Parametri::*campo;
};
// The same pairing for bool fields; this->*campo reads the flag when writing XML and is the target
// when reading it.
struct CampoFlag
{
    const char *nome;
    bool ConvertTo_Parametri::*campo;
};

// Stored fields in the order they are written; maxNrPeriodi comes between
// conSaltoPagina and includiStyleList.
const CampoTesto kTestiInizio[] = {
    {"csFileName", &ConvertTo_Parametri::csFileName},
    {"csIntestazione1", &ConvertTo_Parametri::csIntestazione1},
    {"csIntestazione2", &ConvertTo_Parametri::csIntestazione2},
    {"csIntestazione3", &ConvertTo_Parametri::csIntestazione3},
};
// A field left out of these tables is neither written nor read: conIndice, conCopertina and
// csTitolo, for example, keep through LeggiXml the value they had before.
const CampoFlag kFlagPrima[] = {
    {"shellExecute", &ConvertTo_Parametri::shellExecute},
    {"conTitoliColonne", &ConvertTo_Parametri::conTitoliColonne},
    {"conTableBorder", &ConvertTo_Parametri::conTableBorder},
    {"useStyleSheet", &ConvertTo_Parametri::useStyleSheet},
    {"useInternalStyleSheet", &ConvertTo_Parametri::useInternalStyleSheet},
    {"embedStyleSheet", &ConvertTo_Parametri::embedStyleSheet},
};
// Stands alone because this text is stored between two runs of flags, as formatoPagina is further
// down.
const CampoTesto kStyleSheet = {"csFileNameStyleSheet", &ConvertTo_Parametri::csFileNameStyleSheet};
const CampoFlag kFlagMezzo[] = {
    {"includiFieldList", &ConvertTo_Parametri::includiFieldList},
    {"soloColonneVisibili", &ConvertTo_Parametri::soloColonneVisibili},
    {"esportaComeDati", &ConvertTo_Parametri::esportaComeDati},
    {"conSaltoPagina", &ConvertTo_Parametri::conSaltoPagina},
};
const char *const kMaxNrPeriodi = "maxNrPeriodi";
const CampoFlag kFlagDopo[] = {
    {"includiStyleList", &ConvertTo_Parametri::includiStyleList},
    {"includiViewList", &ConvertTo_Parametri::includiViewList},
    {"includiRowAttributes", &ConvertTo_Parametri::includiRowAttributes},
    {"includiFileInfo", &ConvertTo_Parametri::includiFileInfo},
    {"creaNomiCelle", &ConvertTo_Parametri::creaNomiCelle},
    {"creaNomiTabelle", &ConvertTo_Parametri::creaNomiTabelle},
    {"usaNomiXML", &ConvertTo_Parametri::usaNomiXML},
    {"proteggiTabelle", &ConvertTo_Parametri::proteggiTabelle},
    {"numerazionePagineProgressiva", &ConvertTo_Parametri::numerazionePagineProgressiva},
};
const CampoTesto kFormatoPagina = {"formatoPagina", &ConvertTo_Parametri::formatoPagina};
const CampoFlag kFlagFine[] = {
    {"conNumeroPagina", &ConvertTo_Parametri::conNumeroPagina},
    {"conData", &ConvertTo_Parametri::conData},
    {"includiStat", &ConvertTo_Parametri::includiStat},
    {"ricalcolaTutto", &ConvertTo_Parametri::ricalcolaTutto},
};

// Option letters of the command groups: 'A' is the first flag of the group.
struct GruppoOpzioni
{
    const char *chiave;
    // The position gives the letter, index 0 being 'A' and index 3 'D', so a flag inserted in the
    // middle shifts the letters of those after it.
    std::vector<bool ConvertTo_Parametri::*> flag;
};

// Every visible view of the set as (XML name, title); the chosen view, when
// none is chosen yet, is the set's current view, else the first one listed.
void RiempiViste(ConvertTo_Parametri::Item &item, const ListaViste &viste)
{
    // Stays empty when the current view is hidden, since hidden views are skipped before the
    // numbers are compared.
    QString corrente;
    for (const Vista &vista : viste.GetViste()) {
        if (!vista.IsVisible())
            continue;
        item.AggiungiVista(vista.GetNomeVistaXML(), vista.GetNomeVista());
        if (vista.GetNrVista() == viste.GetNrVistaCorrente())
            corrente = vista.GetNomeVistaXML();
    }
    // A choice already in the item wins; by now the views have been listed in either case.
    if (!item.GetVistaSelezionata().isEmpty())
        return;
    // Entry 1 is the XML name, as AggiungiVista stores it. With A and B visible and a hidden C
    // current, A is chosen; with no visible view the choice stays empty.
    if (corrente.isEmpty() && !item.GetListaViste().isEmpty())
        corrente = item.GetListaViste().first().GetValore(1);
    item.SetVistaSelezionata(corrente);
}

} // namespace

// Leaves the view list and the chosen view empty, which is what lets RiempiViste pick a default
// view for a new item.
ConvertTo_Parametri::Item::Item(int id, const QString &descr, bool print, int tipo)
    : m_id(id)
    , m_descr(descr)
    , m_print(print)
    , m_tipo(tipo)
{}

void ConvertTo_Parametri::Item::AggiungiVista(const QString &nome, const QString &titolo)
{
    ContCampo vista;
    vista.SetValore(1, nome);
    vista.SetValore(3, titolo);
    m_viste.append(vista);
}

// The view list is not part of the stored form, so an item read into an empty one has an id, a
// tick and a view name but no views to choose from. A null node leaves the item unchanged.
void ConvertTo_Parametri::Item::LeggiXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    const QDomNode elemento = TrovaElementoRecord(node, kExportItem);
    ParametriDlgXML::LeggiXml(elemento);
    XmlSerialiser::XmlToi(elemento, QStringLiteral("id"), m_id);
    XmlSerialiser::XmlToString(elemento, QStringLiteral("descr"), m_descr);
    XmlSerialiser::XmlToBool(elemento, QStringLiteral("print"), m_print);
    XmlSerialiser::XmlToi(elemento, QStringLiteral("type"), m_tipo);
    XmlSerialiser::XmlToString(elemento, QStringLiteral("viewSelected"), m_vistaSelezionata);
}

// Builds the element in a document of its own; a caller that wants it inside another document has
// to import it.
QDomElement ConvertTo_Parametri::Item::ScriviXml() const
{
    QDomDocument doc;
    QDomElement elemento = CreaElementoRecord(doc, kExportItem);
    XmlSerialiser::liToXml(QStringLiteral("id"), m_id, elemento);
    XmlSerialiser::StringToXml(QStringLiteral("descr"), m_descr, elemento);
    XmlSerialiser::BoolToXml(QStringLiteral("print"), m_print, elemento);
    XmlSerialiser::liToXml(QStringLiteral("type"), m_tipo, elemento);
    XmlSerialiser::StringToXml(QStringLiteral("viewSelected"), m_vistaSelezionata, elemento);
    AggiungiElementoBase(elemento);
    return elemento;
}

ConvertTo_Parametri::ConvertTo_Parametri(int formato,
                                         KorCartella *cartella_,
                                         KDTabDati *tabellaInfoFile_)
    : cartella(cartella_)
    , tabellaInfoFile(tabellaInfoFile_)
    , tipoEsportazione(formato)
{}

ConvertTo_Parametri::~ConvertTo_Parametri() = default;

namespace {

// The heading and views of the file-information table, as GetInfoFile
// leaves the document but without computing the rows: the work table that
// shows them is made, read-only and empty, when the document has none; one
// the document holds is left as it is.
void DescriviInfoFile(KorCartella *cartella, QString *intestazione, ListaViste *viste)
{
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
        messaggi->SetMsgDisplay(true);
    cartella->ScriviDatiBase();
    if (!cartella->GetDataUnit(KorCartella::IdTabellaLavoro))
        cartella->CreaTabellaInfo(nullptr)->SetSolaLettura(true);
    // The views and texts are set on this local object, and the results are copied out before it
    // goes away. Both output pointers are written without a test, so they must be valid.
    KDTabDati descrizione(cartella, KorCartella::IdTabellaLavoro);
    cartella->ImpostaVisteInfo(&descrizione);
    // The texts are set in the document's language before the heading is read below.
    descrizione.SetTesti(
        ColumnTexts(AppText(AppText::STATISTICA_NOMETAB), cartella->GetLangModule()));
    *intestazione = descrizione.GetIntestazioneONome();
    *viste = descrizione.GetListaViste();
}

} // namespace

// Resets by assigning a freshly built record, so a new field gets its reset value from its
// initialiser in the class and needs no line here. The assignment replaces everything, langModule
// and the file names included, except that the three constructor arguments are carried over.
void ConvertTo_Parametri::ImpostaDefault()
{
    const int formato = tipoEsportazione;
    KorCartella *const documento = cartella;
    KDTabDati *const info = tabellaInfoFile;
    // The plain defaults are those of a fresh record; the base part and the
    // items are reset by the caller.
    const ParametriDlgXML base = *this;
    *this = ConvertTo_Parametri(formato, documento, info);
    // The assignment above also overwrote the base class part; this puts back the copy taken
    // before it.
    static_cast<ParametriDlgXML &>(*this) = base;
}

// The order matters: the plain defaults come first, the format's changes are laid over them, and
// the document then supplies names and items. Without a document the method stops after the format
// step, with no items and an empty csFileName.
void ConvertTo_Parametri::Inizializza()
{
    ParametriDlgXML::Inizializza();
    ImpostaDefault();
    m_items.clear();

    switch (tipoEsportazione) {
    case FORMATO_HTML:
        conIndice = true;
        break;
    // Excel takes its own setting and then those of XML: shellExecute, soloColonneVisibili and
    // useStyleSheet end false, includiFieldList true.
    case FORMATO_EXCEL:
        shellExecute = false;
        Q_FALLTHROUGH();
    case FORMATO_XML:
        includiFieldList = true;
        soloColonneVisibili = false;
        useStyleSheet = false;
        break;
    // Likewise continues into the text case, so besides the four flags set here
    // soloColonneVisibili ends false and esportaComeDati true.
    case FORMATO_JCSV:
        shellExecute = false;
        includiRowAttributes = false;
        includiFieldList = false;
        includiFileInfo = false;
        Q_FALLTHROUGH();
    case FORMATO_TESTO:
        soloColonneVisibili = false;
        esportaComeDati = true;
        break;
    default:
        break;
    }

    if (!cartella)
        return;
    // completeBaseName drops the folder and only the last suffix: a proposed "a.b.c" gives "a.b"
    // and, for Excel, the file name "a.b.excel.xls".
    const QString proposto = QFileInfo(cartella->GetNomeFileProposto(true)).completeBaseName();
    csFileName = proposto + QLatin1Char('.') + GetEstensione();
    csIntestazione1 = cartella->GetParametri().Intestazione1;
    csIntestazione2 = cartella->GetParametri().Intestazione2;
    // ImpostaDefault has just cleared this pointer, so it is taken from the document again on each
    // run.
    langModule = cartella->GetLangModule();
    // The file information is listed by its heading and views; its rows,
    // which hash every table, are computed only by the export that writes them.
    QString intestazioneInfo;
    ListaViste visteInfo;
    if (tabellaInfoFile) {
        intestazioneInfo = tabellaInfoFile->GetIntestazioneONome();
        visteInfo = tabellaInfoFile->GetListaViste();
    } else {
        DescriviInfoFile(cartella, &intestazioneInfo, &visteInfo);
    }
    for (KDTabDati *tabella : cartella->GetListaDataUnit(false, false)) {
        // The file information (in the work table) is listed last, under its own id.
        if (tabella->GetId() == KorCartella::IdTabellaSyskey
            || tabella->GetId() == KorCartella::IdTabellaLavoro || tabella == tabellaInfoFile)
            continue;
        // The documents table is listed but starts unticked; the other tables listed here start
        // ticked.
        AggiungiItemTabella(tabella, tabella->GetId() != KorCartella::IdTabellaDocumenti);
    }
    // Added under the fixed id, so this item is found by ID_ITEM_INFO_FILE and not by the id of
    // the table behind it.
    AggiungiItemViste(ID_ITEM_INFO_FILE, intestazioneInfo, visteInfo, true);
}

// An argument that is absent leaves its fields as they are. The groups are applied whatever the
// format, and soloColonneVisibili and esportaComeDati occur in the HTML, XML and text groups, so
// the last group that mentions them decides.
void ConvertTo_Parametri::LeggiParametriComando(const QMap<QString, QString> &argomenti)
{
    ParametriDlgXML::LeggiParametriComando(argomenti);
    auto it = argomenti.constFind(QStringLiteral("cmd_p1"));
    if (it != argomenti.constEnd())
        csFileName = it.value();
    it = argomenti.constFind(QStringLiteral("export_ss"));
    if (it != argomenti.constEnd())
        csFileNameStyleSheet = it.value();

    using P = ConvertTo_Parametri;
    // For export_op_html the letters run from A for useStyleSheet to H for esportaComeDati, so the
    // value "Dh" turns soloColonneVisibili on and esportaComeDati off.
    const GruppoOpzioni gruppi[] = {
        {"export_include", {&P::ricalcolaTutto, &P::includiStat}},
        {"export_op_html",
         {&P::useStyleSheet,
          &P::useInternalStyleSheet,
          &P::embedStyleSheet,
          &P::soloColonneVisibili,
          &P::conTableBorder,
          &P::conTitoliColonne,
          &P::conSaltoPagina,
          &P::esportaComeDati}},
        {"export_op_excel",
         {&P::creaNomiCelle, &P::creaNomiTabelle, &P::usaNomiXML, &P::proteggiTabelle}},
        {"export_op_xml", {&P::soloColonneVisibili, &P::includiViewList, &P::esportaComeDati}},
        {"export_op_txt", {&P::soloColonneVisibili, &P::esportaComeDati}},
    };
    for (const GruppoOpzioni &gruppo : gruppi) {
        it = argomenti.constFind(QLatin1String(gruppo.chiave));
        if (it == argomenti.constEnd())
            continue;
        // Restarts for each group: A is soloColonneVisibili under export_op_xml but creaNomiCelle
        // under export_op_excel.
        char lettera = 'A';
        for (bool P::*flag : gruppo.flag)
            LeggiFlagOpzione(it.value(), QLatin1Char(lettera++), this->*flag);
    }
}

// Needs the items in place beforehand, as Inizializza builds them, because stored items are
// matched to them by id. A null node changes nothing.
void ConvertTo_Parametri::LeggiXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    const QDomNode elemento = TrovaElementoRecord(node, NomeElemento());
    ParametriDlgXML::LeggiXml(elemento);
    for (const CampoTesto &c : kTestiInizio)
        XmlSerialiser::XmlToString(elemento, QLatin1String(c.nome), this->*c.campo);
    for (const CampoFlag &c : kFlagPrima)
        XmlSerialiser::XmlToBool(elemento, QLatin1String(c.nome), this->*c.campo);
    XmlSerialiser::XmlToString(elemento, QLatin1String(kStyleSheet.nome), this->*kStyleSheet.campo);
    for (const CampoFlag &c : kFlagMezzo)
        XmlSerialiser::XmlToBool(elemento, QLatin1String(c.nome), this->*c.campo);
    XmlSerialiser::XmlToi(elemento, QLatin1String(kMaxNrPeriodi), maxNrPeriodi);
    for (const CampoFlag &c : kFlagDopo)
        XmlSerialiser::XmlToBool(elemento, QLatin1String(c.nome), this->*c.campo);
    XmlSerialiser::XmlToString(
        elemento, QLatin1String(kFormatoPagina.nome), this->*kFormatoPagina.campo);
    for (const CampoFlag &c : kFlagFine)
        XmlSerialiser::XmlToBool(elemento, QLatin1String(c.nome), this->*c.campo);

    // Stored items only tick and choose views of the items the record has.
    const QDomElement lista = elemento.firstChildElement(kItemList);
    for (QDomElement e = lista.firstChildElement(kItem); !e.isNull();
         e = e.nextSiblingElement(kItem)) {
        // With listed ids 3 and 8 and stored ids 3 and 5, item 3 takes the stored tick and view, 5
        // is dropped and 8 keeps what it had.
        Item letto;
        letto.LeggiXml(e);
        if (Item *item = TrovaItem(letto.GetId())) {
            item->SetPrint(letto.IsPrint());
            // The name is not compared with the listed views; ConvertToBase::GetNumeroVista
            // answers 0 when it matches none.
            item->SetVistaSelezionata(letto.GetVistaSelezionata());
        }
    }
}

QDomElement ConvertTo_Parametri::ScriviXml() const
{
    QDomDocument doc;
    QDomElement elemento = CreaElementoRecord(doc, NomeElemento());
    for (const CampoTesto &c : kTestiInizio)
        XmlSerialiser::StringToXml(QLatin1String(c.nome), this->*c.campo, elemento);
    for (const CampoFlag &c : kFlagPrima)
        XmlSerialiser::BoolToXml(QLatin1String(c.nome), this->*c.campo, elemento);
    XmlSerialiser::StringToXml(QLatin1String(kStyleSheet.nome), this->*kStyleSheet.campo, elemento);
    for (const CampoFlag &c : kFlagMezzo)
        XmlSerialiser::BoolToXml(QLatin1String(c.nome), this->*c.campo, elemento);
    XmlSerialiser::liToXml(QLatin1String(kMaxNrPeriodi), maxNrPeriodi, elemento);
    for (const CampoFlag &c : kFlagDopo)
        XmlSerialiser::BoolToXml(QLatin1String(c.nome), this->*c.campo, elemento);
    XmlSerialiser::StringToXml(
        QLatin1String(kFormatoPagina.nome), this->*kFormatoPagina.campo, elemento);
    for (const CampoFlag &c : kFlagFine)
        XmlSerialiser::BoolToXml(QLatin1String(c.nome), this->*c.campo, elemento);

    // The list element is written even when there are no items, and it comes before the base class
    // part.
    QDomElement lista = doc.createElement(kItemList);
    elemento.appendChild(lista);
    for (const Item &item : m_items) {
        QDomElement e = doc.createElement(kItem);
        // The item's element belongs to another document; importNode makes a deep copy owned by
        // this one, which can then be appended.
        e.appendChild(doc.importNode(item.ScriviXml(), true));
        lista.appendChild(e);
    }
    AggiungiElementoBase(elemento);
    return elemento;
}

// Resolves against the document passed in, not against the record's own cartella.
QString ConvertTo_Parametri::GetNomeFileAssoluto(const KorCartella *documento) const
{
    return documento ? documento->GetPercorsoAssoluto(csFileName) : csFileName;
}

// The text, ODS and LaTeX formats have no entry, so "ods" gives FORMATO_NESSUNO just as an unknown
// name does.
int ConvertTo_Parametri::GetTipoDaNome(const QString &nome)
{
    static const struct
    {
        const char *nome;
        int formato;
    } kNomi[] = {
        {"html", FORMATO_HTML},
        {"xml", FORMATO_XML},
        {"excel", FORMATO_EXCEL},
        {"pdf", FORMATO_PDF},
        {"jcsv", FORMATO_JCSV},
    };
    for (const auto &n : kNomi) {
        if (nome == QLatin1String(n.nome))
            return n.formato;
    }
    return FORMATO_NESSUNO;
}

// Returned without a leading dot, which Inizializza adds. Formats without a case of their own get
// "html".
QString ConvertTo_Parametri::GetEstensione() const
{
    switch (tipoEsportazione) {
    case FORMATO_XML:
        return QStringLiteral("xml");
    case FORMATO_EXCEL:
        return QStringLiteral("excel.xls");
    case FORMATO_PDF:
        return QStringLiteral("pdf");
    case FORMATO_JCSV:
        return QStringLiteral("jcsv");
    case FORMATO_ODS:
        return QStringLiteral("ods");
    default:
        return QStringLiteral("html");
    }
}

// Points into m_items, so the result should be used before items are added or cleared. An index
// outside the list, negative ones included, gives null.
ConvertTo_Parametri::Item *ConvertTo_Parametri::GetItem(int indice)
{
    return indice >= 0 && indice < m_items.size() ? &m_items[indice] : nullptr;
}

// Linear search that stops at the first match: if two items shared an id, the later one could be
// reached only by index. The methods that work by id rely on it.
ConvertTo_Parametri::Item *ConvertTo_Parametri::TrovaItem(int id)
{
    for (Item &item : m_items) {
        if (item.GetId() == id)
            return &item;
    }
    return nullptr;
}

// Casts const away only to reuse the search above; the item comes back const.
const ConvertTo_Parametri::Item *ConvertTo_Parametri::TrovaItem(int id) const
{
    return const_cast<ConvertTo_Parametri *>(this)->TrovaItem(id);
}

// An id that is not listed counts as not exported.
bool ConvertTo_Parametri::IsItemPrint(int id) const
{
    const Item *item = TrovaItem(id);
    return item && item->IsPrint();
}

// Hands the item back so that the caller can go on to set its view; null when the id is not
// listed.
ConvertTo_Parametri::Item *ConvertTo_Parametri::SetItemPrint(int id, bool print)
{
    Item *item = TrovaItem(id);
    if (item)
        item->SetPrint(print);
    return item;
}

void ConvertTo_Parametri::SetPrintTutti(bool print)
{
    for (Item &item : m_items)
        item.SetPrint(print);
}

// Appends without looking for the id first, unlike the two methods below, so a table must not be
// added twice: TrovaItem would keep finding the older item.
ConvertTo_Parametri::Item *ConvertTo_Parametri::AggiungiItemTabella(KDTabDati *tabella, bool print)
{
    if (!tabella)
        return nullptr;
    Item item(tabella->GetId(), tabella->GetIntestazioneONome(), print, Item::TIPO_TABELLA);
    RiempiViste(item, tabella->GetListaViste());
    m_items.append(item);
    return &m_items.last();
}

// The default view is chosen before the item is stored. When the id is already listed, the earlier
// tick and chosen view are replaced as well.
ConvertTo_Parametri::Item *ConvertTo_Parametri::AggiungiItemViste(int id,
                                                                 const QString &descr,
                                                                 const ListaViste &viste,
                                                                 bool print)
{
    Item item(id, descr, print, Item::TIPO_VISTE);
    RiempiViste(item, viste);
    return AggiungiItem(item);
}

// Each name serves as both view name and title. RiempiViste is not used, so no view is chosen
// until SetVistaSelezionata or LeggiXml sets one.
ConvertTo_Parametri::Item *ConvertTo_Parametri::AggiungiItemOggetto(int id,
                                                                   const QString &descr,
                                                                   const IPreferiti &oggetto,
                                                                   bool print)
{
    const QString titolo = oggetto.GetDescrizione();
    // The object's own description wins; descr stands in only when that is empty.
    Item item(id, titolo.isEmpty() ? descr : titolo, print, Item::TIPO_OGGETTO);
    for (const QString &nome : oggetto.GetListaNomi())
        item.AggiungiVista(nome, nome);
    return AggiungiItem(item);
}

bool ConvertTo_Parametri::LeggiFlagItem(int id,
                                        const QString &opzioni,
                                        QChar lettera,
                                        bool predefinito)
{
    Item *item = TrovaItem(id);
    if (!item)
        return false;
    // Starts from the default and not from the item's present tick, so an earlier choice is lost
    // even when the letter is missing. With predefinito true and lettera 'B', the options "Ab"
    // give false.
    bool print = predefinito;
    LeggiFlagOpzione(opzioni, lettera, print);
    item->SetPrint(print);
    return true;
}

// Replacing in place keeps the item's position and avoids a second item with the same id.
ConvertTo_Parametri::Item *ConvertTo_Parametri::AggiungiItem(const Item &item)
{
    if (Item *esistente = TrovaItem(item.GetId())) {
        *esistente = item;
        return esistente;
    }
    m_items.append(item);
    return &m_items.last();
}
