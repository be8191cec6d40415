#pragma once

#include "korapp/contbase/ireportdati.h"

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
constexpr int kNcdGruppo = 1010;
constexpr int kNcdConto = 1011;
constexpr int kNcdDescrizione = 1012;
constexpr int kNcdGr = 1014;
constexpr int kNcdImporto = 1050;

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

// A data provider over a table for the tests of the report items. It reads the
// row kinds as the plain provider does; a row has amounts when field 1050 is
// not empty and movements when listed in conMovimenti. Sections are section
// nodes with a "title" paragraph; rows are paragraphs with the description as
// test node "descr", marked "CONTO_", "GRUPPO_", "TITOLOGRUPPO_" or "RIGA".
class ReportDatiProva : public IReportDati
{
public:
    explicit ReportDatiProva(KDTabDati *tabella = nullptr);

    QString GetConto(int id) const override;
    QString GetDescrizioneRiga(int id) const override;
    QString GetGruppo(int id) const override;
    QString GetGr(int id) const override;
    QString GetBudget(int id) const override;
    bool HaImporti(int id) const override;
    bool HaColonneSaldo(int id) const override;
    bool HaMovimenti(int id) const override;
    bool IsConto(int id) const override;
    bool IsGruppo(int id) const override;
    bool IsTitoloGruppo(int id) const override;
    bool IsRigaVuota(int id) const override;
    Report::BaseNode *
    CreaElementoRiga(Report::BaseNode *nodo, const IReportItem *item, bool invertiSegno) override;
    Report::BaseNode *
    CreaElementoSezione(Report::BaseNode *nodo, const IReportItem *item, int livello) override;
    QString GetSaldoCalcolato(int id) const override;
    void SetTabella(KDTabDati *tabella) override;
    void SetClasseSezione(const QString &classi) override;
    void DecoraElemento(Report::BaseNode *elemento, const IReportItem *item) const override;
    QString GetTestoColonna(int id, int colonna) const override;
    QString GetPercentuale(int id, int idBase, int colonna) const override;
    QString GetTestoVuoto() const override;
    Report::TableCellNode *CreaCellaImporto(Report::BaseNode *riga, const QString &valore) override;
    Report::TableCellNode *CreaCellaPercentuale(Report::BaseNode *riga,
                                                const QString &valore) override;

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
    KDTabDati *m_tabella = nullptr;
    QString m_classeSezione;
    QHash<int, Report::BaseNode *> elementi;
};

} // namespace korvel
