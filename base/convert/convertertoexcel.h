#pragma once

#include "base/convert/convertertoxml.h"

#include <QSet>
#include <QString>

#include <vector>

class LangModule;
class TipoColonna;
class Vista;

// Excel 2003 XML workbook: one worksheet per table, with eleven header rows
// and five leading columns that describe the table and its fields (data from
// row 12, column 6), optional workbook names for tables, header cells and
// data cells, and optional sheet protection.
class ConverterToExcel : public ConverterToXml
{
public:
    // A sheet holds rows up to this index; later rows are not written.
    static constexpr int kUltimaRigaFoglio = 65535;
    static constexpr int kMaxNomi = 64000;
    static constexpr int kRigaDati = 12;
    static constexpr int kColonnaDati = 6;
    // Table properties and column attributes of the header rows.
    static constexpr int kPropPeriodoId = 1;
    static constexpr int kPropPeriodoInizio = 4;
    static constexpr int kPropPeriodoFine = 5;
    static constexpr int kAttrPeriodoId = 101;
    static constexpr int kAttrPeriodoInizio = 103;
    static constexpr int kAttrPeriodoFine = 104;
    static constexpr int kAttrPeriodoFreq = 105;
    // The kind of a column's cells: 0 text, 1 number, 2 date, 3 time, 4 true/false.
    static int GetGenereCella(const TipoColonna &colonna);

    explicit ConverterToExcel(const ConvertTo_Parametri &parametri);
    ~ConverterToExcel() override;

    bool ScriviInizio(QTextStream &stream, KorCartella *cartella) override;
    bool ScriviFine(QTextStream &stream) override;
    // False only when the user cancels the rows.
    bool AggiungiTabella(QTextStream &stream, KDTabDati *tabella, int vista) override;
    // "_." "_," "_;" become "_CC1_" "_CC2_" "_CC3_", "=" becomes "_", then a
    // valid identifier.
    QString ConvertiNomeCampo(const QString &testo) const override;

    // Labels in the context "ConverterToExcel": through the module when given,
    // else in the program language; empty for other numbers.
    static QString
    GetEtichettaRiga(int numero, const LangModule *lang, const char *contesto = "ConverterToExcel");
    static QString GetEtichettaIntestazione(int numero, const LangModule *lang);
    static QString GetTipoCella(const TipoColonna &colonna);
    // "yyyy-mm-ddT00:00:00.000"; empty for a year before 1900 or no date.
    static QString ConvertiData(const QString &data);
    QString GetNomeCampoEsportazione(const TipoColonna &colonna, bool nomeXml) const;

    void AggiungiNomeCella(const KDTabDati *tabella, int riga, int colonna, const QString &nome);
    void AggiungiNomeArea(const KDTabDati *tabella,
                          int primaRiga,
                          int primaColonna,
                          int ultimaRiga,
                          int ultimaColonna,
                          const QString &nome);
    // The names kept: at most kMaxNomi, later ones would never be written.
    int GetNumeroNomi() const { return int(m_nomi.size()); }

    // The sheet name of the table, unique in the workbook (case ignored): the export name, at
    // most 31 characters and without : \ / ? * [ ]; a name taken already gets the table's
    // period start, else a number.
    QString NomeFoglioUnico(const KDTabDati *tabella);

    // Rows of the range past the last sheet row: not written, counted here.
    static int RigheOltreLimite(int primaRiga, int ultimaRiga, int numeroRighe);
    // Tells the user how many rows of the table's range were not written.
    static void SegnalaRigheOltreLimite(const ConvertTo_Parametri &parametri, KDTabDati *tabella);

protected:
    void ScriviDocumentProperties(QTextStream &stream);
    void ScriviStyles(QTextStream &stream);
    void ScriviStile(QTextStream &stream, int codice);
    void ScriviNames(QTextStream &stream, KorCartella *cartella);
    void ScriviColonne(QTextStream &stream, const Vista &colonne);
    void ScriviRigheIntestazione(QTextStream &stream, const KDTabDati *tabella, const Vista &colonne);
    // False when the user cancelled.
    bool ScriviRighe(QTextStream &stream, KDTabDati *tabella, const Vista &colonne);
    static void ScriviCella(QTextStream &stream,
                            int colonna,
                            const QString &tipo,
                            const QString &valore,
                            const QString &stile = QString());
    static void ScriviWorksheetOptions(QTextStream &stream);
    void CreaNomi(const KDTabDati *tabella, const Vista &colonne);

private:
    struct Nome
    {
        QString nome;
        QString riferimento;
    };
    QString RiferimentoCella(const KDTabDati *tabella, int riga, int colonna);
    bool NomiPieni() const { return m_nomi.size() >= size_t(kMaxNomi); }

    std::vector<Nome> m_nomi;
    QSet<QString> m_nomiFogli; // lower case
    QString m_nomeFoglio; // of the table being added
    bool m_conDate = false; // a date cell was written: the workbook needs its style
    // The sheet part of the references, for the table it was made for.
    const KDTabDati *m_tabellaRiferimento = nullptr;
    QString m_prefissoRiferimento;
};
