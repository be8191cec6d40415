#pragma once

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class QMimeData;

// A block of table cells as one copy puts it on the clipboard: plain text,
// HTML, RTF, JSON and the program's own row format at once, with the marker
// formats that name the source. The readers turn clipboard text back into rows
// of cell texts. Every writer escapes what its reader (or a foreign program)
// would otherwise take as structure, so a copied block pastes back unchanged.
class AppuntiTabella
{
public:
    // Clipboard format names.
    static QString FormatoInterno();       // the program's own rows, UTF-8
    static QString FormatoRtf();           // Latin-1
    static QString FormatoJson();          // UTF-8, indented
    static QString FormatoApplicazione();  // application name of the copying program
    static QString FormatoPid();           // its process id, decimal
    static QString FormatoTabella();       // the copying model's identifier, decimal
    static QString FormatoColonneIntere(); // "1" when the block is the whole table

    struct Cella
    {
        int ncd = 0;
        QString testoVisualizzato; // display text
        QString testoModifica;     // edit text
        QString valore;            // stored internal text
        QFont font;
        int tipoCampo = 0; // TipoDefCampo::Tipo
        QString nomeXml;   // JSON member name
    };

    // Room for the rows and for the cells of each row to come.
    void Riserva(int righe, int celleRiga);
    void IniziaRiga(int idRiga);
    void AggiungiCella(const Cella &cella);
    bool IsVuoto() const { return m_righe.empty(); }
    int NumeroRighe() const { return int(m_righe.size()); }

    // Rows end with a line feed except the last one.
    QString GetTesto() const;
    QString GetHtml() const;
    // The font family goes into the RTF font table.
    QByteArray GetRtf(const QString &famigliaFont) const;
    QByteArray GetJson() const;
    QString GetInterno() const;

    // Every format of the block on a new mime data that the caller owns; the
    // RTF and HTML of an empty block stay empty.
    QMimeData *
    CreaMimeData(const QString &famigliaFont, qulonglong idTabella, bool colonneIntere) const;

    // One cell of each writer.
    static QString CellaTesto(const QString &testo, bool importo);
    static QString CellaHtml(const QString &testo, bool importo, const QFont &font);
    static QString CellaRtf(const QString &testo, const QFont &font);
    static QString CellaInterno(int ncd, const QString &testo, bool importo);
    static QString TestoRtf(const QString &testo);

    // Tab-separated text: a cell that starts with a double quote runs to the
    // closing quote (tabs and line feeds inside belong to it, "" is one quote);
    // a final tab or line feed ends the last row without adding a cell.
    static QList<QStringList> parseTabText(const QString &testo);
    // <tr>/<td> rows of any HTML; each cell as the rich-text engine renders it.
    static QList<QStringList> parseHtmlTable(const QString &testo);
    // The exact inverse of CellaInterno.
    static QList<QStringList> parseInterno(const QString &testo);
    // The entities CellaInterno writes (named and numeric) back to characters.
    static QString DecodificaEntita(const QString &testo);

private:
    int NumeroCelle() const;
    // Characters of one text of every cell, to reserve the writers' room.
    int DimensioneTesti(QString Cella::*testo) const;

    struct Riga
    {
        int id = 0;
        std::vector<Cella> celle;
    };
    std::vector<Riga> m_righe;
    int m_celleRiga = 0;
};

// What a paste finds on the clipboard: the rows, preferring the program's own
// format, then HTML, then plain text, and where the block came from.
struct ContenutoAppunti
{
    static ContenutoAppunti Leggi(const QMimeData *dati);

    QList<QStringList> righe;
    bool vuoto = true; // no text, HTML or internal data at all
    bool stessaApplicazione = false;
    bool stessoProcesso = false;
    bool colonneIntere = false; // whole table, from this application only
    QString idTabella;          // decimal identifier of the copying model
};
