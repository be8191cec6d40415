#pragma once

#include "base/table/parametridlgxml.h"

#include <QString>
#include <QStringList>

class LangModule;

// One column of an accounting statement report: what it shows (its kind id),
// the account group it belongs to, its header lines, style classes and colours,
// and the series and value position the period-series computation fills in.
// A plain value; lists hold copies. Only the column's own fields take part in
// its XML, and the three extra header texts stay in memory.
class ColonnaReport : public ParametriDlgXML
{
public:
    ColonnaReport() = default;
    // A series column: ncd stays -1.
    ColonnaReport(int idSerie, int ncdIncrPeriodo, bool visibile);
    // A column of a fixed data field: idSerie and ncdIncrPeriodo stay -1.
    ColonnaReport(int ncd, bool visibile);
    ~ColonnaReport() override;

    ColonnaReport(const ColonnaReport &) = default;
    ColonnaReport(ColonnaReport &&) = default;
    ColonnaReport &operator=(const ColonnaReport &) = default;
    ColonnaReport &operator=(ColonnaReport &&) = default;

    static QString NomeElemento() { return QStringLiteral("colonna"); }
    // Prefix of the kind id of a column that shows a text column of the
    // accounts table; the rest of the id is that column's name.
    static QString PrefissoColonnaTesto() { return QStringLiteral("TEXT_COLUMN::"); }

    // Header line placeholders.
    static QString IntestazioneNessuna() { return QStringLiteral("<none>"); }
    static QString IntestazioneNomeColonna() { return QStringLiteral("<columnname>"); }
    static QString IntestazionePeriodo() { return QStringLiteral("<period>"); }

    // Reads the first child element "colonna" of the node, or the node itself
    // when it has none. Missing elements keep their values; classes are
    // appended to the current ones.
    void LeggiXml(const QDomNode &node) override;
    // A new element "colonna" in a document of its own.
    QDomElement ScriviXml() const override;

    // The predefined column of a kind id in a group ("BALANCE", "PL", "NOTES").
    // Labels are translated in the context "ColonnaReport" through lingua, or
    // in the application's language when lingua is null. An unknown id gives a
    // plain column with the id as its only kind-specific class.
    static ColonnaReport CreaColonnaPredefinita(const QString &id,
                                                const QString &gruppo,
                                                const LangModule *lingua,
                                                bool visibile);

    QString idColonna;
    QString grColonna;  // "BALANCE", "PL" or "NOTES"
    QString gr2Colonna; // "ACTUAL", "BUDGET", "COLTEXT" or "COLVIRTUAL"
    int idSerie = -1;
    int ncd = -1;
    // Position of the shown value inside its series' block of value columns.
    int ncdIncrPeriodo = -1;
    bool visibile = true;
    bool visualizzaTestoPeriodo = true;
    bool stampaSoloTotale = false;
    QString nomeColonna;
    // Each a literal text or one of the three placeholders.
    QString intestazione1;
    QString intestazione2;
    QString intestazione3;
    QString intestazionePeriodo;
    // Segment headers; not stored.
    QString intestazioneExtra0;
    QString intestazioneExtra1;
    QString intestazioneExtra2;
    QString coloreTesto;
    QString coloreSfondo;
    // Style classes of the column's cells, in this order.
    QStringList listaClassi;
};
