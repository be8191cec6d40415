#pragma once

#include "base/table/parametridlgcc.h"
#include "system/contcampo.h"

#include <QChar>
#include <QString>

class KDTabDati;
class ListaContCampo;
class RigaList;
class TipoRiga;

// The settings of one exchange of table rows with delimited text: the file,
// the text format (1 Text, 2 Ascii, 3 Csv), the options and, for an import,
// the separator and the map from text columns to data fields.
class DefStrutDatiExport : public ParametriDlgCC
{
public:
    enum Formato { FORMATO_TESTO = 1, FORMATO_ASCII = 2, FORMATO_CSV = 3 };

    DefStrutDatiExport() = default;

    void Inizializza() override;
    // "cmd_p1" the file name (absent: empty); letter A of "cmd_op" the
    // notification of the application after an import.
    void LeggiParametriComando(const QMap<QString, QString> &argomenti) override;
    void LeggiDaContCampo(const ContCampo &campi, int base) override;
    void ScriviInContCampo(ContCampo &campi, int base) const override;

    QString nomeFile;     // relative names are taken against the document folder
    int formato = FORMATO_TESTO;
    bool daAppunti = false;  // the import reads the clipboard
    bool utf8 = true;        // otherwise the local encoding
    bool soloSelezione = false;
    bool soloColonneVisibili = true;
    bool conIntestazione = true; // XML field names as first line
    bool notificaApplicazione = false;
    QChar separatore = QLatin1Char('\t'); // null: the import guesses it
    ContCampo mappaColonne;     // entry i = data field of text column i
    bool apriDopoEsportazione = false;
};

// The file-dialog entry of a text format (an AppCommonFileExt::Tipo).
int FiltroFileTesto(int formato);
// Tab; comma for Ascii; semicolon (or the list separator) for Csv.
QChar SeparatoreTesto(int formato);
// Tab, the list separator, ";" or "," as found outside quotes in the first
// ten lines, in that order of preference; null when none occurs.
QChar IndovinaSeparatore(const QString &testo);
// Reads the file (or the clipboard) and splits it into records; a null
// separator is guessed and kept in the record. False for a missing file.
bool LeggiTestoDelimitato(DefStrutDatiExport &struttura, ListaContCampo &record);
// Takes the first record as header and maps its XML names to the table's
// data fields; "$$$" skips a column, an unknown name is reported and skipped.
void LeggiIntestazione(const KDTabDati *tabella, ListaContCampo &record, ContCampo &mappa);
// One row per record; trimmed entries of mapped columns become data fields.
void RecordInRighe(const ListaContCampo &record, const ContCampo &mappa, RigaList &righe);
// Mode 0 cleans stored forms, mode 1 also reads times as typed, any other
// mode reads display texts; values the table refuses are dropped.
void ConvertiValoriRiga(KDTabDati *tabella, int modo, TipoRiga &riga);
void ConvertiValoriRighe(KDTabDati *tabella, int modo, RigaList &righe);
