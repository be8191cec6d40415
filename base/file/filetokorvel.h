#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class KDTabDati;
class KorCartella;
class QFontMetricsF;
class QJsonArray;
class QJsonObject;
class QJsonValue;
class RigaList;
class TipoFileApp;
class TipoRiga;
class Vista;

// Turns a file that is not a document of the program into a new, registered
// and unsaved document: a bank statement into a cash book, a JSON, delimited
// text or JCsv file into a simple table. Lives for one reading.
class FileToKorvel : public QObject
{
    Q_OBJECT

public:
    // Reads a bank statement of any extension into a new cash book, or gives
    // null for a file that is no statement, without a message. Installed by
    // the accounting library at start; without one no statement is read.
    using LettoreEstratto = std::function<KorCartella *(const QString &nomeFile)>;
    static void SetLettoreEstratto(const LettoreEstratto &lettore);

    // The data table of a simple-table document.
    static constexpr int ID_TABELLA_DATI = 20000;
    static constexpr int LarghezzaMassima = 1200;

    explicit FileToKorvel(QObject *parent = nullptr);
    ~FileToKorvel() override;

    // The new document, or null when the file is not one that is converted.
    KorCartella *LeggiFileEsterno(const QString &nomeFile);
    KorCartella *LeggiEstrattoConto(const QString &nomeFile);
    KorCartella *LeggiFileJson(const QString &nomeFile);
    KorCartella *LeggiCsv(const QString &nomeFile);
    KorCartella *LeggiJCsv(const QString &nomeFile);

    // Three times the text's width plus 5, at most LarghezzaMassima.
    static int LarghezzaColonna(const QFontMetricsF &metriche, const QString &testo);

    // What the flattening of a file's records keeps from one to the next.
    struct StatoJson
    {
        QHash<QString, int> colonne; // the view's columns by XML name
        QStringList nonLetti;        // paths that found no free field number
        QString numeroNonValido;     // path of the first number too long to store
        // The number at the path as the file wrote it, when the reading knows
        // it (empty otherwise): stored from its digits, not through a double.
        std::function<QByteArray(const QStringList &percorso)> numeroScritto;
    };
    // Each scalar of the value goes into the row under the column named by
    // its path, which is added to the view when new (the view's columns are
    // those of stato.colonne).
    static void AppiattisciJson(const QJsonValue &valore,
                                QStringList &percorso,
                                Vista &vista,
                                TipoRiga &riga,
                                StatoJson &stato);

    // A new empty table named after the name, or "Table1", "Table2" ...
    static KDTabDati *NuovaTabella(KorCartella *cartella, const QString &nome);
    // Types, decimals, lengths, formats, titles and descriptions of the
    // columns object's "columns" entries, for the columns of matching XML name.
    static void ApplicaColonneJson(const QJsonObject &oggetto, Vista &vista);
    void RilevaTipiDaRiga(KDTabDati *tabella, const QJsonArray &riga);
    void CompletaDecimali(KDTabDati *tabella);
    void CompletaTabella(KDTabDati *tabella);

    // Kinds of lines met in the current JCsv table: 0 table, 1 column names,
    // 2 columns, 3 column data types, 4 data row.
    QVector<int> tipiRigaVisti;

    // A new registered document of that type in the program's language,
    // without the dialog; null when none is made.
    static KorCartella *NuovoDocumento(const TipoFileApp &tipo);

private:
    QString m_nomeFile; // the file read, for the messages
    // A new simple-table document with its data table; null (the document
    // released) when its application or table is not the expected one.
    KorCartella *NuovoDocumentoTabella(KDTabDati *&tabella);
    void Rilascia(KorCartella *cartella);
    void CompletaDocumentoTabella(KorCartella *cartella,
                                  KDTabDati *tabella,
                                  const Vista &vista,
                                  RigaList &&righe,
                                  const QString &nomeFile);
};
