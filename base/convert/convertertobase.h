#pragma once

#include "base/convert/convertto_parametri.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

class KDTabDati;
class KorAction;
class Vista;
class KorCartella;
class QIODevice;
class QTextStream;
class TipoColonna;

namespace Report {
class CssStyleSheet;
class DocumentNode;
} // namespace Report

// Base of the format writers. A writer is fed table by table: each table is
// rendered into a text block, and Converti writes the start, the blocks and
// the end to the device. The writers of each format join a table by format
// code; a format without one cannot be exported.
class ConverterToBase
{
public:
    // Makes the writer of a format from the export parameters (copied).
    using Fabbrica = std::function<std::unique_ptr<ConverterToBase>(const ConvertTo_Parametri &)>;

    explicit ConverterToBase(const ConvertTo_Parametri &parametri);
    virtual ~ConverterToBase();

    ConverterToBase(const ConverterToBase &) = delete;
    ConverterToBase &operator=(const ConverterToBase &) = delete;

    virtual bool ScriviExtra(QTextStream &stream, KorAction *applicazione);
    virtual bool ScriviInizio(QTextStream &stream, KorCartella *cartella);
    virtual bool ScriviFine(QTextStream &stream);
    // A whole report document; only the PDF writer takes one.
    virtual bool ImpostaPagina(Report::DocumentNode *documento, const Report::CssStyleSheet *stile);
    // View number 0 is the table's current view.
    virtual bool AggiungiTabella(QTextStream &stream, KDTabDati *tabella, int vista);
    // UTF-8 text: ScriviInizio, the blocks, ScriviFine; the first false stops.
    virtual bool Converti(QIODevice &device, KorCartella *cartella);
    // The export of one table after the blocks already added: by default the
    // table becomes a block and Converti writes. A writer whose start does not
    // depend on what its tables write streams the table to the device instead.
    virtual bool
    ConvertiTabella(QIODevice &device, KorCartella *cartella, KDTabDati *tabella, int vista);
    // The table rendered by AggiungiTabella into a UTF-8 block.
    bool AggiungiBloccoTabella(KDTabDati *tabella, int vista);
    virtual bool IniziaGruppo(const QString &titolo);
    virtual bool ChiudiGruppo();
    virtual QString GetTestoErrore() const;

    // Repeated writes of one table (the field lists of a table are then
    // written once by the writers that write them).
    void SetTabellaRipetuta(bool ripetuta) { m_tabellaRipetuta = ripetuta; }
    bool IsTabellaRipetuta() const { return m_tabellaRipetuta; }
    // True for a writer that takes all account cards as one table; the
    // others get one table per account.
    virtual bool IsSchedeInUnaTabella() const;
    // "<name>" or "</name>" and a line end.
    static void ScriviTag(QTextStream &stream, const QString &nome, bool chiusura);
    static void ApriElemento(QTextStream &stream, const QString &nome);
    static void ChiudiElemento(QTextStream &stream, const QString &nome);
    static void ElementoVuoto(QTextStream &stream, const QString &nome);
    // "<name>text</name>" with the text escaped, "<name/>" for an empty text
    // when scriviVuoto is set; nothing for an empty name or, without
    // scriviVuoto, an empty text.
    static void
    ScriviElemento(QTextStream &stream, const QString &nome, const QString &testo, bool scriviVuoto);
    // Zero is written as "0" only with zeroComeTesto, otherwise not at all.
    static void
    ScriviElementoNumero(QTextStream &stream, const QString &nome, int numero, bool zeroComeTesto);
    // The quoted reference of a file: forward slashes, "file:///" before a
    // drive path (a ':' without "://").
    static QString UrlFile(const QString &nomeFile);

    void AggiungiBlocco(const QString &testo);
    // A block already encoded as UTF-8, kept as it is.
    void AggiungiBloccoUtf8(QByteArray testo);
    // The blocks in order; into a stream on a device as raw UTF-8, after
    // what the stream holds. False when the device refuses the bytes.
    bool ScriviBlocchi(QTextStream &stream);

    // The table of writers. Registering again replaces the writer of the
    // code; an empty function removes it.
    // Returns the writer registered before.
    static Fabbrica RegistraFormato(int formato, const Fabbrica &fabbrica);
    // Null when no writer is registered for the format.
    static std::unique_ptr<ConverterToBase> Crea(int formato, const ConvertTo_Parametri &parametri);

protected:
    // The columns of VistaEsportazione's printable view in the parameters'
    // column range.
    QVector<TipoColonna> ColonneIntervallo(KDTabDati *tabella, int vista);

    ConvertTo_Parametri &Parametri() { return m_parametri; }
    bool HaBlocchi() const { return !m_blocchi.isEmpty(); }
    // ScriviInizio, the table, ScriviFine, straight into the device.
    bool
    ScriviTabellaDiretta(QIODevice &device, KorCartella *cartella, KDTabDati *tabella, int vista);
    // The copy of the view a table is written through (only visible columns
    // when the parameters ask; printable ones, or else visible ones only), and
    // the parameters' row and column range made whole where no selection
    // keeps it.
    Vista VistaEsportazione(const KDTabDati *tabella, int nrVista, bool soloStampabili);
    const ConvertTo_Parametri &Parametri() const { return m_parametri; }

private:
    QVector<QByteArray> m_blocchi; // UTF-8
    bool m_tabellaRipetuta = false;
    ConvertTo_Parametri m_parametri;
};

// Registers the program's format writers; called once at program start.
void RegistraConvertitoriProgramma();
