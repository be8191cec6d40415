#pragma once

#include "base/model/kortablemodel.h"
#include "base/services/impostazionibase.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"

#include <QModelIndex>
#include <QString>
#include <QStringList>

#include <memory>

class ContDoppia;
class KDTabDati;
class KorCartella;
class QTableView;

namespace widgettest {

// The descriptions of the fixture's transactions, in row order; one "Rent",
// three "Sales ...", nine "Fee ...", an empty one.
extern const char *const kDescrizioni[];
extern const int kNumeroMovimenti;

// A double-entry document with four accounts and fourteen transactions,
// saved with the file writer and read back, and the table model of its
// Transactions table. The program's settings (zoom 100, auto-completion on)
// are set on ToolMgr while it lives.
class DocumentoWidget
{
public:
    DocumentoWidget();
    ~DocumentoWidget();
    DocumentoWidget(const DocumentoWidget &) = delete;
    DocumentoWidget &operator=(const DocumentoWidget &) = delete;

    bool IsValido() const { return modello != nullptr; }
    QStringList Messaggi() const { return amb.Messaggi(); }
    // The model index of the field in the row; invalid when the view has no such column.
    QModelIndex Indice(int riga, int ncd) const;
    // Hides every column of the view but these.
    void MostraSolo(QTableView &vista, std::initializer_list<int> ncd) const;

    journaltest::AmbienteFile amb;
    ImpostazioniBase impostazioni;
    KorCartella *cartella = nullptr;
    ContDoppia *app = nullptr;
    KDTabDati *movimenti = nullptr;
    std::unique_ptr<KorTableModel> modello;

private:
    ImpostazioniBase *m_impostazioniPrima = nullptr;
};

// Runs the one test named by the filter again in a child process under
// de_DE.UTF-8 (whose decimal point is a comma), with KORVEL_TEST_CHILD set,
// and expects it to pass; skips when that locale is not generated.
void EseguiSottoDeDe(const char *filtro);

// Rows of a delimited file as Python's csv module reads them, empty lines
// left out; empty when python3 fails.
QList<QStringList> LettiDaPython(const QString &percorso, const QString &separatore);

} // namespace widgettest
