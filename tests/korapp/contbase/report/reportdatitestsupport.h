#pragma once

#include "korapp/contbase/report/reportdatibase.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <initializer_list>

class KDTabDati;
class ParametriReport;

namespace Report {
class BaseNode;
}

namespace korvel {

// Fields of the charts built by the tests of the report items.
constexpr int kNcdSezione = 4;
constexpr int kNcdFlags = 24000;
constexpr int kNcdFlagsBase = 24001;
constexpr int kNcdGruppo = ReportDatiBase::NcdGruppo;
constexpr int kNcdConto = ReportDatiBase::NcdConto;
constexpr int kNcdDescrizione = ReportDatiBase::NcdDescrizione;
constexpr int kNcdGr = ReportDatiBase::NcdGr;
constexpr int kNcdImporto = ReportDatiBase::NcdSaldoCalcolato;

// One chart row; null texts are left empty.
struct RigaPiano
{
    const char *sezione = nullptr;
    const char *gruppo = nullptr;
    const char *conto = nullptr;
    const char *descrizione = nullptr;
    const char *gr = nullptr;
    const char *flags = nullptr;
    const char *importo = nullptr;
};

// Appends the rows to the table's main list.
void AggiungiRighe(KDTabDati &tabella, std::initializer_list<RigaPiano> righe);

// The parameters of a row: flags from field 24000, fallback flags from field
// 24001, marker from field 4.
ParametriReport *ParametriDiRiga(const KDTabDati &tabella, int id);

// The marker lines of a node tree, as the test visitor writes them.
QString MarcatoriTest(Report::BaseNode *nodo);

// A data provider over a table for the tests of the report items: the plain
// provider, except that a row has amounts when field 1050 is not empty and
// movements when listed in conMovimenti. Row elements carry the test node
// "descr" and are kept by row id.
class ReportDatiProva : public ReportDatiBase
{
public:
    explicit ReportDatiProva(KDTabDati *tabella = nullptr);

    bool HaImporti(int id) const override;
    bool HaMovimenti(int id) const override;
    Report::BaseNode *
    CreaElementoRiga(Report::BaseNode *nodo, const IReportItem *item, bool invertiSegno) override;

    // The last row element made for a row id, null when none; not owned.
    Report::BaseNode *Elemento(int id) const { return elementi.value(id); }
    // The classes of that element, blank-separated; "-" when there is none.
    QString Classi(int id) const;

    QSet<int> conMovimenti;
    // Rows for which CreaElementoRiga makes nothing.
    QSet<int> senzaElemento;
    // Row ids asked for a row element with the inverted sign.
    QSet<int> invertite;

private:
    QHash<int, Report::BaseNode *> elementi;
};

} // namespace korvel
