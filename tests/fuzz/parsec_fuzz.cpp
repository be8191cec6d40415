// Feeds arbitrary bytes to the document file readers: as a whole document
// (header and record tree into a document), as a whole file through the
// record reader, and as bare record streams of both record forms.
#include "base/file/cartellaparsec.h"
#include "base/document/korcartella.h"
#include "base/file/lettoreparsec.h"
#include "base/file/tipofileparsec.h"

#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace {

// Accepts every record; the document record 9999 at level 1 ends the tree.
class RicevitoreFuzz : public IRicevitoreParsec
{
public:
    Risposta RecordLetto(const TipoFileParsec &file) override
    {
        for (const ContCampo::Voce &voce : file.GetCampi().Voci()) {
            if (!ContCampo::IsColonnaValida(voce.colonna) || voce.testo.isEmpty())
                __builtin_trap();
        }
        return file.GetTipoRecord() == 9999 && file.GetLivello() == 1 ? Fine : Continua;
    }
};

void LeggiDocumento(const QByteArray &dati)
{
    QBuffer buffer;
    buffer.setData(dati);
    buffer.open(QIODevice::ReadOnly);
    TipoFileParsec file(&buffer);
    KorCartella documento;
    CartellaParsec lettore(file, &documento);
    // A refused file must say why and leave none of its tables behind.
    if (!lettore.Leggi()
        && (lettore.GetTestoErrore().isEmpty() || documento.GetNumeroDataUnit() != 0))
        __builtin_trap();
}

void LeggiRecord(const QByteArray &dati, int versioneFormato)
{
    QBuffer buffer;
    buffer.setData(dati);
    buffer.open(QIODevice::ReadOnly);
    TipoFileParsec file(&buffer);
    file.SetVersioneFormato(versioneFormato);
    // Every successful read consumes at least one record header, so this ends.
    while (file.LeggiRecord()) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray dati =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    {
        QBuffer buffer;
        buffer.setData(dati);
        buffer.open(QIODevice::ReadOnly);
        RicevitoreFuzz ricevitore;
        LettoreParsec lettore;
        const LettoreParsec::Esito esito = lettore.Leggi(&buffer, ricevitore);
        if (esito != LettoreParsec::Esito::Ok && lettore.GetTestoErrore().isEmpty())
            __builtin_trap();
    }
    LeggiDocumento(dati);
    LeggiRecord(dati, 500);
    LeggiRecord(dati, 300);
    return 0;
}
