#pragma once

#include "base/table/defstrutabstampa.h"
#include "base/table/intervallotabella.h"
#include "base/table/vista.h"

#include <QMarginsF>
#include <QSizeF>
#include <QString>

class KDTabDati;
class LangModule;

namespace Report {

class CssStyleSheet;
class DocumentNode;
class TableNode;

// Prints a data table the way one of its views shows it: page header and footer, one table
// per section of rows, cells formatted like the screen, and the style rules of the view's
// print definition. Built on the stack for one report; the table must outlive it.
class ReportTabDati
{
public:
    // The view is printed in its column order; the range is the window's selection (whole
    // table, whole rows, or a block whose columns are positions in the view).
    ReportTabDati(KDTabDati *tabella,
                  const IntervalloTabella &intervallo,
                  const QString &intestazioneFile1,
                  const QString &intestazioneFile2,
                  LangModule *lang);

    // Fills the document and, when given, adds the rules to the sheet. The page size is not
    // used; the printer margins are points (left, top, right, bottom). Always true.
    virtual bool Crea(DocumentNode *documento,
                      CssStyleSheet *stili,
                      const QSizeF &pagina,
                      const QMarginsF &marginiStampante);
    // 1 landscape, 2 portrait.
    virtual int GetOrientamento() const;
    // The caption of the first table becomes the definition's title, else the table's header
    // or name.
    virtual void SetDefStampa(const DefStruTabStampa &defStampa);
    // Print only the window's range instead of the whole table.
    virtual void SetSoloSelezione(bool soloSelezione);
    // The table's header or name, with the stored period text in brackets after it.
    virtual QString GetTitolo() const;

private:
    void CreaIntestazione(DocumentNode *documento) const;
    void CreaPiede(DocumentNode *documento) const;
    void CreaTabelle(DocumentNode *documento);
    TableNode *CreaTabella(DocumentNode *documento,
                           bool primaTabella,
                           bool apreSezione,
                           bool interruzioneSezione,
                           bool intestazioneColonne) const;
    void CreaStili(CssStyleSheet *stili, const QMarginsF &marginiStampante) const;

    QString m_testoCaption;
    KDTabDati *m_tabella;
    Vista m_vista;
    int m_primaRiga;
    int m_ultimaRiga;
    int m_primaColonna;
    int m_ultimaColonna;
    bool m_intera;
    DefStruTabStampa m_defStampa;
    LangModule *m_lang;
    QString m_intestazioneFile1;
    QString m_intestazioneFile2;
    bool m_soloSelezione = false;
    // What Crea prints: rows and view positions, inclusive.
    int m_rigaDa = 0;
    int m_rigaA = IntervalloTabella::Fine;
    int m_colonnaDa = 0;
    int m_colonnaA = IntervalloTabella::Fine;
};

} // namespace Report
