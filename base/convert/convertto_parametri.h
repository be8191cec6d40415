#pragma once

#include "base/table/parametridlgxml.h"
#include "system/contcampo.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class IPreferiti;
class KorCartella;
class KDTabDati;
class LangModule;
class ListaViste;

// The parameters of a table export: the format, the output file, the headings,
// the option flags the format writers read and one item per table telling
// whether it is exported. Stored as the element "ArchiviaOpzioni".
class ConvertTo_Parametri : public ParametriDlgXML
{
public:
    // Export format codes.
    enum Formato {
        FORMATO_NESSUNO = 0,
        FORMATO_HTML = 1,
        FORMATO_XML = 2,
        FORMATO_EXCEL = 3,
        FORMATO_PDF = 5,
        FORMATO_TESTO = 6,
        FORMATO_ODS = 7,
        FORMATO_LATEX = 8,
        FORMATO_JCSV = 9
    };

    // One exported table (or object) of the document, stored as "ExportItem".
    class Item : public ParametriDlgXML
    {
    public:
        enum Tipo { TIPO_NESSUNO = 0, TIPO_TABELLA = 1, TIPO_OGGETTO = 2, TIPO_VISTE = 3 };

        Item() = default;
        Item(int id, const QString &descr, bool print, int tipo);

        int GetId() const { return m_id; }
        QString GetDescr() const { return m_descr; }
        bool IsPrint() const { return m_print; }
        void SetPrint(bool print) { m_print = print; }
        int GetTipo() const { return m_tipo; }
        QString GetVistaSelezionata() const { return m_vistaSelezionata; }
        void SetVistaSelezionata(const QString &vista) { m_vistaSelezionata = vista; }
        // The selectable views: entry 1 the view's XML name (or the
        // composition's name), entry 3 its title; not stored.
        const QList<ContCampo> &GetListaViste() const { return m_viste; }
        void SetListaViste(const QList<ContCampo> &viste) { m_viste = viste; }
        void AggiungiVista(const QString &nome, const QString &titolo);

        void LeggiXml(const QDomNode &node) override;
        QDomElement ScriviXml() const override;

    private:
        int m_id = -1;
        QString m_descr;
        bool m_print = false;
        QString m_vistaSelezionata;
        int m_tipo = TIPO_NESSUNO;
        QList<ContCampo> m_viste;
    };

    static constexpr int ID_ITEM_INFO_FILE = 10000;

    // Plain defaults and no items; Inizializza gives the format's defaults,
    // the file name, the headings and the items.
    ConvertTo_Parametri(int formato, KorCartella *cartella, KDTabDati *tabellaInfoFile = nullptr);
    ~ConvertTo_Parametri() override;
    ConvertTo_Parametri(const ConvertTo_Parametri &) = default;
    ConvertTo_Parametri &operator=(const ConvertTo_Parametri &) = default;

    static QString NomeElemento() { return QStringLiteral("ArchiviaOpzioni"); }

    void Inizializza() override;
    // "cmd_p1" the file name, "export_ss" the style sheet, then the option
    // letters of "export_include", "export_op_html", "export_op_excel",
    // "export_op_xml" and "export_op_txt" in that order (upper case sets a
    // flag, lower case clears it and wins).
    void LeggiParametriComando(const QMap<QString, QString> &argomenti) override;
    // Copies only the include flag and the chosen view of items the record has.
    void LeggiXml(const QDomNode &node) override;
    QDomElement ScriviXml() const override;

    // The output file made absolute against the document's folder; as it is
    // without a document.
    QString GetNomeFileAssoluto(const KorCartella *cartella) const;
    // The format of an export name ("html", "xml", "excel", "pdf", "jcsv"),
    // compared exactly; 0 for any other.
    static int GetTipoDaNome(const QString &nome);
    // The file-name ending of the record's format.
    QString GetEstensione() const;

    int GetNumeroItem() const { return m_items.size(); }
    Item *GetItem(int indice);
    Item *TrovaItem(int id);
    const Item *TrovaItem(int id) const;
    bool IsItemPrint(int id) const;
    Item *SetItemPrint(int id, bool print);
    void SetPrintTutti(bool print);
    // Sets the item's flag to the default, then applies the option letter
    // (upper case on, lower case off); false when no item has the id.
    bool LeggiFlagItem(int id, const QString &opzioni, QChar lettera, bool predefinito);
    // A table of the document, listed with its visible views.
    Item *AggiungiItemTabella(KDTabDati *tabella, bool print);
    // An explicit set of views (file information, accounting objects).
    Item *AggiungiItemViste(int id, const QString &descr, const ListaViste &viste, bool print);
    // An object that lists its own views: the compositions of a store, the
    // item titled by the store.
    Item *AggiungiItemOggetto(int id, const QString &descr, const IPreferiti &oggetto, bool print);
    // Appends a copy of the item; an item with the id already listed is
    // replaced in its place.
    Item *AggiungiItem(const Item &item);
    void SvuotaItems() { m_items.clear(); }

    KorCartella *cartella = nullptr;      // not owned
    KDTabDati *tabellaInfoFile = nullptr; // not owned
    int tipoEsportazione = FORMATO_NESSUNO;
    LangModule *langModule = nullptr; // not owned; formats the values
    bool dichiaraUtf8 = true;         // the HTML page declares its character set

    QString csFileName;
    QString csTitolo;
    QString csIntestazione1;
    QString csIntestazione2;
    QString csIntestazione3;
    QString csFileNameStyleSheet;
    QString formatoPagina;
    int maxNrPeriodi = 0;

    bool soloSelezione = false;
    bool selezioneColonne = false;
    int primaRiga = -1;
    int primaColonna = -1;
    int ultimaRiga = -1;
    int ultimaColonna = -1;

    bool conTableBorder = true;
    bool conTitoliColonne = true;
    bool conSaltoPagina = false;
    bool conIndice = false;
    bool shellExecute = true; // open the file with its program after the export
    bool useStyleSheet = true;
    bool useInternalStyleSheet = true;
    bool embedStyleSheet = false;
    bool includiFieldList = false;
    bool includiViewList = false;
    bool includiRowAttributes = false;
    bool senzaStruttura = false;
    bool includiFileInfo = true;
    bool includiStyleList = true;
    bool soloColonneVisibili = true;
    bool esportaComeDati = false;
    bool creaNomiCelle = false;
    bool creaNomiTabelle = true;
    bool usaNomiXML = true;
    bool proteggiTabelle = true;
    bool numerazionePagineProgressiva = true;
    bool conNumeroPagina = true;
    bool conData = true;
    bool conCopertina = true;
    bool mostraSegnalibri = true;
    bool pdfTabellaSingola = false; // set by the PDF writer and the single-table run
    bool includiStat = true;
    bool ricalcolaTutto = true;

private:
    void ImpostaDefault();

    QList<Item> m_items;
};
