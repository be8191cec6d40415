#pragma once

#include "tests/korapp/doppiaba/journal/journaltestsupport.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class ContBase;
class KorCartella;
class DlgTreeTabBase;
class QAbstractItemView;
class QModelIndex;
class ReportBilancioPerGruppi_Parametri;
class ReportSezioniDoppiaGruppi;

namespace gruppitest {

// Accounting files of the balance pages, each saved with the file writer
// and read back (the pages run on what was read).
class DocumentiBilancio : public ::testing::Test
{
protected:
    DocumentiBilancio();
    ~DocumentiBilancio() override;

    // Double entry, one currency, 2024: a title, the four parts with their
    // groups and the result groups "BS" and "PL", a few transactions.
    ContBase *ApriSezioni();
    // Double entry in two currencies (EUR and GBP).
    ContBase *ApriDueDivise();
    // Income and expense: accounts and categories.
    ContBase *ApriEntrateUscite();
    // A cash book.
    ContBase *ApriLibroCassa();

    // The options and the section report of the balance by groups over the
    // file, loaded.
    void CreaReport(ContBase *conta);

    journaltest::AmbienteFile amb;
    std::unique_ptr<ReportBilancioPerGruppi_Parametri> opzioni;
    std::unique_ptr<ReportSezioniDoppiaGruppi> report;

private:
    ContBase *Rileggi(KorCartella *nuovo, const QString &nome, bool registrato);

    std::vector<KorCartella *> letti;
};

// The chart and transactions of ApriSezioni, into a new double-entry
// document of 2024: Sale 500.00 (1000 Cash / 3000 Sales) on 10 January,
// Rent 120.00 (4000 / 1020 Bank) on 15 April, Goods 300.00 (1020 / 2000
// Suppliers) on 20 August.
void RiempiSezioni(KorCartella *documento);

// The first row of the view, depth first, whose display text in column 0 is
// the text or ends with a blank and the text; invalid when there is none.
QModelIndex Trova(const QAbstractItemView *vista, const QString &testo);
// Clicks the row, then Space: ticks or unticks its check box.
void SpuntaIndice(QAbstractItemView *vista, const QModelIndex &indice);
// Makes the row current with a click.
void Clicca(QAbstractItemView *vista, const QModelIndex &indice);
// Clicks the page's title in the dialog's tree: under the group's title, or
// at the top without a group.
void ApriPagina(DlgTreeTabBase *dialogo, const QString &gruppo, const QString &titolo);

} // namespace gruppitest
