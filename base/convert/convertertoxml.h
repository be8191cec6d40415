#pragma once

#include "base/convert/convertertobase.h"

#include <QSet>
#include <QString>

class TipoColonna;
class Vista;

// The program's own XML: the root element "AC2" with the document
// properties, the row styles and one "Table" per exported table (identity,
// field and view lists, rows). Base of the spreadsheet writers.
class ConverterToXml : public ConverterToBase
{
public:
    explicit ConverterToXml(const ConvertTo_Parametri &parametri);
    ~ConverterToXml() override;

    bool ScriviInizio(QTextStream &stream, KorCartella *cartella) override;
    // The closing root tag, without a line end after it.
    bool ScriviFine(QTextStream &stream) override;
    // False only when the user cancels; the table is then closed after the
    // rows written so far and its block is not used.
    bool AggiungiTabella(QTextStream &stream, KDTabDati *tabella, int vista) override;
    // The form of a text used in names; unchanged here.
    virtual QString ConvertiNomeCampo(const QString &testo) const;

    // The columns a table is exported with.
    Vista GetColonneEsportazione(const KDTabDati *tabella, int vista) const;
    // The XML name (or the name), then the period id and the unit, joined
    // by the filler character, through ConvertiNomeCampo.
    QString GetNomeEsportazione(const KDTabDati *tabella, bool nomeXml) const;
    // The character that joins the parts of export names ("_" by default).
    static QChar CarattereRiempimento();
    // ' name="value"', the value escaped; nothing for an empty name or, unless
    // forced, an empty value.
    static void
    ScriviAttributo(QTextStream &stream, const QString &nome, const QString &valore, bool forza);
    // The text escaped as StringToXMLText does, appended in runs. With
    // soloSemplici, false (part of it appended) at a character that is not
    // plain in XML text: a control, a surrogate, U+FFFE or U+FFFF.
    static bool
    AggiungiTestoXml(QString &uscita, const QString &testo, bool soloSemplici = false);

protected:
    void ScriviDocumentProperties(QTextStream &stream, const KorCartella *cartella);
    void ScriviStyles(QTextStream &stream);
    void ScriviStile(QTextStream &stream, int codice);
    void ScriviStruttura(QTextStream &stream, const KDTabDati *tabella, const Vista &colonne);
    // False, writing nothing, for fewer than two columns.
    bool ScriviFieldList(QTextStream &stream, const Vista &colonne, bool conTipo);
    void ScriviViewList(QTextStream &stream, const KDTabDati *tabella);
    // False when the user cancelled; the list is closed in any case.
    bool ScriviRowList(QTextStream &stream, const KDTabDati *tabella, const Vista &colonne);

private:
    void ScriviField(QTextStream &stream, const TipoColonna &colonna, int sequenza, bool conTipo);

    QSet<QString> m_idTabelle; // the ID of each table written, unique in the file
};
