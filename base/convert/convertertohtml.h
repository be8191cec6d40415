#pragma once

#include "base/convert/convertertobase.h"
#include "base/table/listacontcampo.h"

#include <QSet>
#include <QString>

class TipoColonna;
class Vista;

// One XHTML 1.0 Strict page of the exported tables: head with the style
// sheet, heading block, optional index, one captioned table per exported
// table and an empty footer. Tables are rendered before the page start, so
// the index near the top lists them all.
class ConverterToHtml : public ConverterToBase
{
public:
    explicit ConverterToHtml(const ConvertTo_Parametri &parametri);
    ~ConverterToHtml() override;

    bool ScriviInizio(QTextStream &stream, KorCartella *cartella) override;
    bool ScriviFine(QTextStream &stream) override;
    // Without a table nothing is written and the export goes on.
    bool AggiungiTabella(QTextStream &stream, KDTabDati *tabella, int vista) override;
    // A table alone is streamed to the device, its index entry made first.
    bool ConvertiTabella(QIODevice &device,
                         KorCartella *cartella,
                         KDTabDati *tabella,
                         int vista) override;
    // A group heading of the index.
    bool IniziaGruppo(const QString &titolo) override;

    // The class list of a style code: size class, " SDefault", " SBold", " SItalic".
    static QString ClassiStile(int codiceStile);
    // The value of the lang attribute for a language code: lower case, at
    // most two letters.
    static QString CodiceLingua(const QString &codice3);
    // Text escaped for an attribute value: as a text, and '"' as "&quot;".
    static QString TestoAttributo(const QString &testo);
    // Table id of the index and the blocks: XML name, "_" property 10, "_" property 1.
    static QString IdTabella(const KDTabDati *tabella);
    // The id as it is the first time, then with "_2", "_3" ... : the ids of a page are unique.
    QString IdUnico(const QString &id);
    // The element id of a table id: GetValidIdName's, made an XML name where
    // it is none (characters replaced by '_', "T_" before a leading digit).
    static QString IdXhtml(const QString &nome);

protected:
    void ScriviCella(QTextStream &stream, const TipoColonna &colonna, const QString &valore);
    void ScriviInizioTabella(QTextStream &stream,
                             const KDTabDati *tabella,
                             const Vista &vista,
                             const QString &idBlocco);
    void ScriviIndice(QTextStream &stream, KorCartella *cartella);
    void ScriviStileInterno(QTextStream &stream);
    void ScriviStileEsterno(QTextStream &stream);
    // "<a href="#id">text</a>".
    static QString CreaLink(const QString &id, const QString &testo);

private:
    void AggiungiVoceIndice(const KDTabDati *tabella);

    ListaContCampo m_indice;
    // The index entry of the next table is made already.
    bool m_voceIndiceFatta = false;
    QSet<QString> m_idUsati;
    QString m_idBlocco; // of the table the last index entry announced
};
