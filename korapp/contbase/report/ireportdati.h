#pragma once

#include <QString>

class IReportItem;
class KDTabDati;

namespace Report {
class BaseNode;
class TableCellNode;
} // namespace Report

// The data provider of report items: answers questions about the rows of a
// table (ids are indexes of its row list) and creates the report nodes of the
// items. Every text of a row outside the list, or without a table, is empty.
//
// Row kinds: account (column 1011 not empty, no group), group (column 1010 not
// empty), group header (no group, no account, a Gr code in 1014 and a
// description), empty row (neither account nor group, no description).
class IReportDati
{
public:
    virtual ~IReportDati() = default;

    // Column 1011.
    virtual QString GetConto(int id) const = 0;
    // Column 1012.
    virtual QString GetDescrizioneRiga(int id) const = 0;
    // Column 1010.
    virtual QString GetGruppo(int id) const = 0;
    // Column 1014: the group the row belongs to.
    virtual QString GetGr(int id) const = 0;
    // Column 1025.
    virtual QString GetBudget(int id) const = 0;
    virtual bool HaImporti(int id) const = 0;
    virtual bool HaColonneSaldo(int id) const = 0;
    virtual bool HaMovimenti(int id) const = 0;
    virtual bool IsConto(int id) const = 0;
    virtual bool IsGruppo(int id) const = 0;
    virtual bool IsTitoloGruppo(int id) const = 0;
    virtual bool IsRigaVuota(int id) const = 0;
    // The row element of a row item, appended to `nodo` when not null; null
    // when the provider makes none.
    virtual Report::BaseNode *
    CreaElementoRiga(Report::BaseNode *nodo, const IReportItem *item, bool invertiSegno) = 0;
    // The section element of a title or section item with its heading,
    // appended to `nodo` when not null; never null.
    virtual Report::BaseNode *
    CreaElementoSezione(Report::BaseNode *nodo, const IReportItem *item, int livello) = 0;
    // Column 1050.
    virtual QString GetSaldoCalcolato(int id) const = 0;
    // Not owned.
    virtual void SetTabella(KDTabDati *tabella) = 0;
    // Classes given to every section node created.
    virtual void SetClasseSezione(const QString &classi) = 0;
    // Classes and test markers of a row element.
    virtual void DecoraElemento(Report::BaseNode *elemento, const IReportItem *item) const = 0;
    virtual QString GetTestoColonna(int id, int colonna) const = 0;
    // Column of row `id` as a percentage of the same column of row `idBase`.
    virtual QString GetPercentuale(int id, int idBase, int colonna) const = 0;
    // Text of an amount cell without value.
    virtual QString GetTestoVuoto() const = 0;
    // Cells appended to `riga`.
    virtual Report::TableCellNode *CreaCellaImporto(Report::BaseNode *riga,
                                                    const QString &valore) = 0;
    virtual Report::TableCellNode *CreaCellaPercentuale(Report::BaseNode *riga,
                                                        const QString &valore) = 0;
};
