/*
 * Holds what the format writers share: default hooks, the list of UTF-8 blocks, XML element
 * helpers, the row and column range of an export, and the table that maps a format code to the
 * function making its writer. On the block path AggiungiBloccoTabella renders a table into bytes,
 * and Converti later writes start, blocks and end. ScriviTabellaDiretta instead sends the table
 * straight to the device. The default hooks succeed without writing, so a format overrides only
 * those it needs. VistaEsportazione rewrites the stored parameters, so their range belongs to the
 * table and view it last handled.
 */
#include "base/convert/convertertobase.h"

#include "base/convert/convertertoexcel.h"
#include "base/convert/convertertohtml.h"
#include "base/convert/convertertojcsv.h"
#include "base/convert/convertertoods.h"
#include "base/convert/convertertoxml.h"
#include "base/table/kdtabdati.h"
#include "base/table/tipocolonna.h"
#include "base/table/vista.h"
#include "system/cstringconversione.h"

#include <QBuffer>
#include <QHash>
#include <QIODevice>
#include <QTextStream>

#include <algorithm>

namespace {

// A static inside the function is built at first use, so a registration finds the table ready
// whatever the order in which source files initialise their statics.
QHash<int, ConverterToBase::Fabbrica> &Formati()
{
    static QHash<int, ConverterToBase::Fabbrica> formati;
    return formati;
}

} // namespace

ConverterToBase::ConverterToBase(const ConvertTo_Parametri &parametri)
    : m_parametri(parametri)
{}

ConverterToBase::~ConverterToBase() = default;

bool ConverterToBase::ScriviExtra(QTextStream &, KorAction *)
{
    return true;
}

bool ConverterToBase::ScriviInizio(QTextStream &, KorCartella *)
{
    return true;
}

bool ConverterToBase::ScriviFine(QTextStream &)
{
    return true;
}

bool ConverterToBase::ImpostaPagina(Report::DocumentNode *, const Report::CssStyleSheet *)
{
    return true;
}

// With this default, AggiungiBloccoTabella stores an empty block: HaBlocchi turns true although
// the block adds no output.
bool ConverterToBase::AggiungiTabella(QTextStream &, KDTabDati *, int)
{
    return true;
}

bool ConverterToBase::Converti(QIODevice &device, KorCartella *cartella)
{
    QTextStream stream(&device);
    stream.setCodec("UTF-8");
    // The blocks are not cleared afterwards, so a second call writes them again, together with
    // those added since.
    const bool riuscito =
        ScriviInizio(stream, cartella) && ScriviBlocchi(stream) && ScriviFine(stream);
    stream.flush();
    return riuscito;
}

bool ConverterToBase::ConvertiTabella(QIODevice &device,
                                      KorCartella *cartella,
                                      KDTabDati *tabella,
                                      int vista)
{
    // The table is rendered before ScriviInizio runs, so a start that depends on the tables'
    // content can use what rendering collected. If rendering fails, the device has not been
    // touched.
    return AggiungiBloccoTabella(tabella, vista) && Converti(device, cartella);
}

bool ConverterToBase::AggiungiBloccoTabella(KDTabDati *tabella, int vista)
{
    // Rendered straight into UTF-8: a large table never stands in memory as
    // a string, which takes twice the bytes and is encoded once more on output.
    QByteArray testo;
    {
        // The inner scope ends the stream and the buffer before testo is moved away, since both
        // still refer to it. On failure the partial text is dropped and no block is added.
        QBuffer buffer(&testo);
        buffer.open(QIODevice::WriteOnly);
        QTextStream stream(&buffer);
        stream.setCodec("UTF-8");
        if (!AggiungiTabella(stream, tabella, vista))
            return false;
        stream.flush();
    }
    AggiungiBloccoUtf8(std::move(testo));
    return true;
}

bool ConverterToBase::ScriviTabellaDiretta(QIODevice &device,
                                           KorCartella *cartella,
                                           KDTabDati *tabella,
                                           int vista)
{
    QTextStream stream(&device);
    stream.setCodec("UTF-8");
    // ScriviBlocchi is not called here, so blocks added earlier do not appear in this output;
    // HaBlocchi lets a derived writer check for them first.
    const bool riuscito = ScriviInizio(stream, cartella) && AggiungiTabella(stream, tabella, vista)
                          && ScriviFine(stream);
    stream.flush();
    // The table goes through the stream's own buffer, so a refused write shows only in the
    // stream's status, and only reliably after the flush.
    return riuscito && stream.status() == QTextStream::Ok;
}

bool ConverterToBase::IniziaGruppo(const QString &)
{
    return true;
}

bool ConverterToBase::ChiudiGruppo()
{
    return true;
}

QString ConverterToBase::GetTestoErrore() const
{
    return QString();
}

bool ConverterToBase::IsSchedeInUnaTabella() const
{
    return false;
}

void ConverterToBase::ScriviTag(QTextStream &stream, const QString &nome, bool chiusura)
{
    stream << (chiusura ? QStringLiteral("</") : QStringLiteral("<")) << nome << QLatin1Char('>')
           << QLatin1Char('\n');
}

void ConverterToBase::ApriElemento(QTextStream &stream, const QString &nome)
{
    ScriviTag(stream, nome, false);
}

void ConverterToBase::ChiudiElemento(QTextStream &stream, const QString &nome)
{
    ScriviTag(stream, nome, true);
}

void ConverterToBase::ElementoVuoto(QTextStream &stream, const QString &nome)
{
    stream << QLatin1Char('<') << nome << QLatin1String("/>") << QLatin1Char('\n');
}

void ConverterToBase::ScriviElemento(QTextStream &stream,
                                     const QString &nome,
                                     const QString &testo,
                                     bool scriviVuoto)
{
    if (nome.isEmpty() || (testo.isEmpty() && !scriviVuoto))
        return;
    // Only reached with scriviVuoto set, as the check above has already dropped the other empty
    // texts.
    if (testo.isEmpty()) {
        ElementoVuoto(stream, nome);
        return;
    }
    // Only the text is escaped; the name goes out as given and must already be a valid element
    // name.
    stream << QLatin1Char('<') << nome << QLatin1Char('>') << CStringConversione::StringToXMLText(testo)
           << QLatin1String("</") << nome << QLatin1Char('>') << QLatin1Char('\n');
}

void ConverterToBase::ScriviElementoNumero(QTextStream &stream,
                                           const QString &nome,
                                           int numero,
                                           bool zeroComeTesto)
{
    // An unwanted zero becomes an empty text, which ScriviElemento then skips.
    const QString testo = numero != 0 || zeroComeTesto ? QString::number(numero) : QString();
    ScriviElemento(stream, nome, testo, false);
}

QString ConverterToBase::UrlFile(const QString &nomeFile)
{
    QString url = nomeFile;
    url.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (url.contains(QLatin1Char(':')) && !url.contains(QLatin1String("://")))
        url.prepend(QLatin1String("file:///"));
    return QLatin1Char('"') + url + QLatin1Char('"');
}

Vista ConverterToBase::VistaEsportazione(const KDTabDati *tabella, int nrVista, bool soloStampabili)
{
    // A reference on purpose: the range set below stays in the writer's parameters, where
    // ColonneIntervallo reads it after this call.
    ConvertTo_Parametri &p = m_parametri;
    Vista vista = tabella->GetListaViste().GetVista(nrVista);
    // A column selection also removes columns, even without soloColonneVisibili, because the range
    // indexes the reduced view and not the table's full one.
    if (p.soloColonneVisibili || p.selezioneColonne) {
        if (soloStampabili)
            vista.RimuoviColonneNonStampabili();
        else
            vista.RimuoviColonneNascoste();
    }
    // Five rows give the range 0 to 4. An empty table gives 0 to -1, so a loop up to ultimaRiga
    // does not run.
    if (!p.soloSelezione) {
        p.primaRiga = 0;
        p.ultimaRiga = tabella->GetNumeroRighe() - 1;
    }
    // The column range survives only when both flags are set; a selection of rows alone still
    // covers the full width of the view.
    if (!p.soloSelezione || !p.selezioneColonne) {
        p.primaColonna = 0;
        p.ultimaColonna = vista.Count() - 1;
    }
    return vista;
}

QVector<TipoColonna> ConverterToBase::ColonneIntervallo(KDTabDati *tabella, int nrVista)
{
    // Must come before the loop, since it may rewrite the range that p refers to.
    const Vista vista = VistaEsportazione(tabella, nrVista, true);
    const ConvertTo_Parametri &p = m_parametri;
    QVector<TipoColonna> colonne;
    // A kept selection may reach outside the view, so both ends are clamped: with three columns, a
    // range of 1 to 9 yields columns 1 and 2.
    for (int c = std::max(0, p.primaColonna); c <= p.ultimaColonna && c < vista.Count(); ++c)
        colonne.append(vista.GetColonna(c));
    return colonne;
}

void ConverterToBase::AggiungiBlocco(const QString &testo)
{
    m_blocchi.append(testo.toUtf8());
}

void ConverterToBase::AggiungiBloccoUtf8(QByteArray testo)
{
    m_blocchi.append(std::move(testo));
}

bool ConverterToBase::ScriviBlocchi(QTextStream &stream)
{
    QIODevice *device = stream.device();
    // A stream that writes to a string has no device, so the blocks are decoded and go through the
    // stream itself.
    if (!device) {
        for (const QByteArray &blocco : qAsConst(m_blocchi))
            stream << QString::fromUtf8(blocco);
        return true;
    }
    // The blocks are UTF-8 already: the bytes go to the device as they are,
    // once what the stream holds is written.
    stream.flush();
    for (const QByteArray &blocco : qAsConst(m_blocchi)) {
        // A short write counts as a failure, just like the -1 of an error; the blocks before it
        // have already gone out.
        if (!blocco.isEmpty() && device->write(blocco) != blocco.size())
            return false;
    }
    return true;
}

ConverterToBase::Fabbrica ConverterToBase::RegistraFormato(int formato, const Fabbrica &fabbrica)
{
    // Empty when the code had no writer. Passing the returned function back to RegistraFormato
    // restores the earlier state in either case, as an empty one removes the entry.
    Fabbrica precedente = Formati().value(formato);
    if (fabbrica)
        Formati().insert(formato, fabbrica);
    else
        Formati().remove(formato);
    return precedente;
}

std::unique_ptr<ConverterToBase> ConverterToBase::Crea(int formato,
                                                       const ConvertTo_Parametri &parametri)
{
    const auto it = Formati().constFind(formato);
    if (it == Formati().constEnd())
        return nullptr;
    // RegistraFormato never stores an empty function, so an entry that is found can be called.
    // Each call makes a new writer, owned by the caller.
    return it.value()(parametri);
}

// Has to run before the first export, as Crea returns null for a code not yet registered. A later
// call would replace writers that were registered for these codes in between.
void RegistraConvertitoriProgramma()
{
    ConverterToBase::RegistraFormato(ConvertTo_Parametri::FORMATO_XML,
                                     [](const ConvertTo_Parametri &parametri) {
                                         return std::make_unique<ConverterToXml>(parametri);
                                     });
    ConverterToBase::RegistraFormato(ConvertTo_Parametri::FORMATO_EXCEL,
                                     [](const ConvertTo_Parametri &parametri) {
                                         return std::make_unique<ConverterToExcel>(parametri);
                                     });
    ConverterToBase::RegistraFormato(ConvertTo_Parametri::FORMATO_ODS,
                                     [](const ConvertTo_Parametri &parametri) {
                                         return std::make_unique<ConverterToOds>(parametri);
                                     });
    ConverterToBase::RegistraFormato(ConvertTo_Parametri::FORMATO_HTML,
                                     [](const ConvertTo_Parametri &parametri) {
                                         return std::make_unique<ConverterToHtml>(parametri);
                                     });
    ConverterToBase::RegistraFormato(ConvertTo_Parametri::FORMATO_JCSV,
                                     [](const ConvertTo_Parametri &parametri) {
                                         return std::make_unique<ConverterToJCsv>(parametri);
                                     });
}
