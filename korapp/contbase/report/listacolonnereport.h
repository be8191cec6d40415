#pragma once

#include "base/table/parametridlgxml.h"
#include "korapp/contbase/report/colonnareport.h"

#include <QList>
#include <QString>

class LangModule;

// The ordered columns of one accounting statement report, in print order, with
// the operations the column option pages use to switch predefined columns on
// and off. A column is identified by its kind id and group.
class ListaColonneReport : public ParametriDlgXML
{
public:
    ListaColonneReport() = default;
    ~ListaColonneReport() override;

    ListaColonneReport(const ListaColonneReport &) = default;
    ListaColonneReport &operator=(const ListaColonneReport &) = default;

    static QString NomeElemento() { return QStringLiteral("datiColonneReport"); }
    static QString NomeElementoLista() { return QStringLiteral("listaColonneReport"); }

    void Inizializza() override;
    // Replaces the list with the columns under "listaColonneReport" of the
    // first child "datiColonneReport" of the node (or of the node itself).
    // The inherited fields are not read back.
    void LeggiXml(const QDomNode &node) override;
    // A new element "datiColonneReport" in a document of its own.
    QDomElement ScriviXml() const override;

    bool EsisteColonna(const QString &id, const QString &gruppo) const;
    // True when at least one column with this id and group is visible.
    bool IsColonnaVisibile(const QString &id, const QString &gruppo) const;
    // Removes the first column with this id and group; true when one was removed.
    bool RimuoviColonna(const QString &id, const QString &gruppo);
    // Switches a column on or off. A present column only takes the given
    // visibility (false when it already had it); a new one goes right after its
    // nearest present predecessor in the order of ColonneDisponibili, or first
    // for "VIRTUAL_ACCOUNT", or at the end. True when the list changed.
    bool AggiornaColonna(const ColonnaReport &colonna);

    // Every predefined column of "BALANCE", "PL" and "NOTES" as the option
    // pages offer them; the currency columns only with conValuta.
    static QList<ColonnaReport> ColonneDisponibili(bool conValuta, const LangModule *lingua);
    // The columns a report starts with when it has none.
    static QList<ColonnaReport>
    ColonneIniziali(bool conValuta, bool conBudget, const LangModule *lingua);

    QList<ColonnaReport> listaColonne;

private:
    int IndiceColonna(const QString &id, const QString &gruppo) const;
};
