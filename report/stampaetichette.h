#pragma once

#include "base/document/strustampaetichette.h"
#include "base/table/infomessaggio.h"
#include "base/table/listacontcampo.h"

#include <QList>
#include <QMarginsF>
#include <QSizeF>

class KDTabDati;
class KorAction;

namespace Report {
class CssStyleSheet;
class DocumentNode;
} // namespace Report

// Lays a list of address labels out as a report: one table per sheet, one row
// per label row, one cell per label, and the style sheet that sizes the cells
// from the sheet format. The application object and the table are not owned.
class StampaEtichette
{
public:
    StampaEtichette(KorAction *applicazione, KDTabDati *tabella);
    virtual ~StampaEtichette();

    // Copies the settings, applies the saved format they name and builds the
    // labels of their table (the constructor's table when they name none).
    bool PreparaEtichette(const StruStampaEtichette &impostazioni);
    // Fills the document and the style sheet. The page size is in points; the
    // margins are the printer's own (left, top, right, bottom), in points.
    virtual bool CreaReport(Report::DocumentNode *documento,
                            Report::CssStyleSheet *stili,
                            const QSizeF &paginaPt,
                            const QMarginsF &marginiStampantePt);
    // One entry per printed label: document, table and row of the extracted rows.
    QList<InfoMessaggio> GetListaInfo() const { return m_riferimenti; }

    // The working settings, as completed by PreparaEtichette.
    const StruStampaEtichette &GetImpostazioni() const { return m_impostazioni; }
    const ListaContCampo &GetEtichette() const { return m_etichette; }

private:
    void CreaTabelle(Report::DocumentNode *documento);
    void CreaStili(Report::CssStyleSheet *stili,
                   const QSizeF &paginaPt,
                   const QMarginsF &marginiStampantePt) const;
    int Colonne() const;
    int Righe() const;

    KorAction *m_applicazione;
    KDTabDati *m_tabella;
    KDTabDati *m_tabellaEtichette = nullptr; // the table the labels were made from
    StruStampaEtichette m_impostazioni;
    ListaContCampo m_etichette;
    QList<InfoMessaggio> m_riferimenti;
};
