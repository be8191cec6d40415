#pragma once

#include "base/convert/convertertoxml.h"

#include <QByteArray>
#include <QIODevice>
#include <QXmlStreamWriter>

#include <vector>

class TipoColonna;
class Vista;

// OpenDocument spreadsheet: the sheets of the Excel export (eleven header
// rows, five leading columns, data from row 12, column 6) as the content
// document of a package. The document is built in memory; ScriviFine hands
// its text to the stream, Converti writes the whole package (mimetype,
// manifest, content) to the device.
class ConverterToOds : public ConverterToXml
{
public:
    explicit ConverterToOds(const ConvertTo_Parametri &parametri);
    ~ConverterToOds() override;

    bool ScriviInizio(QTextStream &stream, KorCartella *cartella) override;
    bool ScriviFine(QTextStream &stream) override;
    // Writes into the converter's own document, not into the stream; false
    // only when the user cancels the rows.
    bool AggiungiTabella(QTextStream &stream, KDTabDati *tabella, int vista) override;
    bool Converti(QIODevice &device, KorCartella *cartella) override;
    // A valid identifier.
    QString ConvertiNomeCampo(const QString &testo) const override;

    static QString GetTipoCella(const TipoColonna &colonna);
    // "PT08H30M00,000S" for a stored time; empty for none.
    static QString DurataOra(const QString &ora);
    // The width in centimetres: width / 100, at most six significant digits.
    static QString LarghezzaCm(int larghezza);
    // A package holding the content document; empty when it cannot be built.
    static QByteArray CreaPacchetto(const QByteArray &contenuto, QString *errore = nullptr);

protected:
    void ScriviIntestazioneDocumento(KorCartella *cartella);
    void ScriviStiliAutomatici(KorCartella *cartella);
    void ScriviStiliTabella(const KDTabDati *tabella, const Vista &colonne);
    bool ScriviTabella(KDTabDati *tabella, int vista);
    void ScriviColonne(const KDTabDati *tabella, const Vista &colonne);
    void ScriviRigheIntestazione(const KDTabDati *tabella, const Vista &colonne);
    bool ScriviRighe(const KDTabDati *tabella, const Vista &colonne);
    void ScriviCella(const QString &valore, const QString &tipo, const QString &stile);
    // Data rows through the stream writer, cell by cell, as before the rows
    // were put together as text; kept to compare the two.
    void SetRigheConWriter(bool conWriter);
    // Closes the open elements and the document, once.
    void ChiudiDocumento();

private:
    struct CellaRiga
    {
        QString valore;
        const QString *tipo;
        const QString *stile;
    };
    // The row as the stream writer writes it; false when one of its texts
    // needs the writer.
    static bool AggiungiRigaXml(QString &uscita, const std::vector<CellaRiga> &celle);
    void ApriElemento(const QString &ns, const QString &nome);
    void Attributo(const QString &ns, const QString &nome, const QString &valore);

    // Collects what the writer writes, appended in place.
    class Accumulatore : public QIODevice
    {
    public:
        const QByteArray &Dati() const { return m_dati; }

    protected:
        qint64 readData(char *, qint64) override { return -1; }
        qint64 writeData(const char *dati, qint64 n) override
        {
            m_dati.append(dati, int(n));
            return n;
        }

    public:
        void AggiungiUtf8(const QString &testo) { m_dati += testo.toUtf8(); }
        void Riserva(int byte) { m_dati.reserve(byte); }

    private:
        QByteArray m_dati;
    };

    Accumulatore m_buffer;
    QXmlStreamWriter m_writer;
    bool m_documentoIniziato = false;
    bool m_documentoChiuso = false;
    bool m_righeConWriter = false;
};
