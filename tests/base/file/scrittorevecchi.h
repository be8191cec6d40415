#pragma once

// Test-only writer of document files in the older formats 4.00 and 3.00, built
// from their byte layouts (never part of the program). The fixtures it makes
// also seed the fuzz targets.

#include "base/document/tipofileapp.h"
#include "system/contcampo.h"

#include <QByteArray>
#include <QString>
#include <QVector>

namespace scrittorevecchi {

// One record of the flat tree: type, level and field map.
struct Record
{
    int tipo = 0;
    int livello = 0;
    ContCampo campi;
    bool inizioSezione = false;
};

// The record tree as it is written: sections open one level deeper.
class Albero
{
public:
    void Apri(int tipo);
    void Chiudi();
    void Aggiungi(int tipo, const ContCampo &campi);
    const QVector<Record> &GetRecord() const { return m_record; }

private:
    QVector<Record> m_record;
    int m_livello = 0;
};

// A column in old numbering (for 3.00 the number before the "+384").
struct Colonna
{
    Colonna(int n = 0,
            const QString &nomeCampo = QString(),
            int tipo = 1,
            const QString &testo = QString())
        : ncd(n)
        , nome(nomeCampo)
        , tipoCampo(tipo)
        , descrizione(testo)
    {
    }
    int ncd;
    QString nome;
    int tipoCampo;
    QString descrizione;
};

struct Vista
{
    int numero = 1;
    QString nome;
    bool nascosta = false;
    QVector<Colonna> colonne;
};

// Row values in old numbering; attribute keys of the row record type 1.
struct Riga
{
    ContCampo valori;
    ContCampo attributi;
};

struct Tabella
{
    int id = 0;
    QString nome;
    QString nomeXml;
    int vistaCorrente = 1;
    QVector<Vista> viste;
    QVector<Riga> righe;  // the main list (4.00 id 1; 3.00 the second list)
    QVector<Riga> righe2; // the templates list (4.00 id 2; 3.00 the first list)
    QVector<Riga> righe3; // 4.00 only: a list with id 3, dropped by the reader
};

struct Documento
{
    TipoFileApp tipo;
    QString intestazione1;
    QString intestazione2;
    int decimali = 2;
    QString password; // the older plain check value (upper case)
    int stile = 0;
    ContCampo finestra; // 3.00 keys 40 to 44
    QVector<ContCampo> mappe = QVector<ContCampo>(10);
    bool recordTipo20 = false; // 4.00: a base-data record of type 20
    QVector<Tabella> tabelle;
};

// The tree of the document in the layout of the format version (400 or 300).
Albero AlberoDi(const Documento &documento, int versione);
// The whole file: 100-byte header, then the records.
QByteArray Scrivi(const Documento &documento, int versione, bool scrambling = true);
QByteArray
ScriviAlbero(const Albero &albero, const TipoFileApp &tipo, int versione, bool scrambling);

// Payloads.
QByteArray CodificaByte(const ContCampo &campi);
QByteArray RecordByte(int tipo, int livello, const QByteArray &payload);
QByteArray Intestazione(const TipoFileApp &tipo, int versione);

// Settings row of the old settings table 50 (old fields 10, 11, 12 and 20).
Riga Impostazione(const char *sezione,
                  const char *sottosezione,
                  const char *chiave,
                  const QString &valore);

// The fixtures.
enum class Fixture {
    DoppiaUnaDivisaIva,
    DoppiaMultiDivisa,
    EntrateUscite,
    LibroCassa,
    LibroCassaDichIva,
    StoricoCambi,
};
Documento DocumentoDi(Fixture fixture);
QByteArray FileDi(Fixture fixture, int versione, bool scrambling = true);
// Every fixture in both versions, 3.00 with and without scrambling.
QVector<QByteArray> TuttiIFile();

} // namespace scrittorevecchi
