#pragma once

#include "tests/base/services/modulolinguaprova.h"

#include "base/document/korcartella.h"
#include "base/document/tipofileapp.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"

#include <QLocale>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class KDTabDati;
class LangModule;
class ParametriNuovaCartella;

// Accounting documents built in memory for the tests of the accounting base.
namespace contbasetest {

constexpr TipoFileApp T(int gruppo, int numero)
{
    return TipoFileApp(gruppo, numero, TipoFileApp::VERSIONE_CORRENTE);
}

// Double entry (plain, VAT, currencies, both), income and expense (plain,
// VAT) and cash book.
extern const TipoFileApp kTipiProva[7];

// Columns of the test tables; the values of other fields are kept as well.
extern const std::initializer_list<int> kCampiConti;
extern const std::initializer_list<int> kCampiMovimenti;
extern const std::initializer_list<int> kCampiIva;

// A table of the id with Text columns of the data-field numbers, owned by the document.
KDTabDati *AggiungiTabella(KorCartella *cartella, int id, std::initializer_list<int> campi = {});

// A stand-in for the double-entry and income and expense applications: the
// kind from the file group, and the tables that kind needs.
class ContProva : public ContBase
{
public:
    ContProva(KorCartella *cartella, const ParametriNuovaCartella &parametri);

    bool CreaTabelle(const ParametriNuovaCartella &) override;
    // The journal rows as the double-entry and income and expense applications build them.
    std::unique_ptr<ICalcoloJournal> CreaCalcoloJournal(JournalTransactions *journal,
                                                        const QString &etichetta) override;

    KDTabDati *Conti() const { return tabConti; }
    KDTabDati *Categorie() const { return tabCategorie; }
    KDTabDati *Movimenti() const { return tabMovimenti; }
    QList<KorCartella *> &CartelleAperte() { return cartelleAperte; }
    // The open-invoice list, as if built from the customers and suppliers.
    void ImpostaFattureAperte(const RigaList &righe)
    {
        righeFattureAperte = righe;
        righeClientiFornitoriValide = true;
    }
};

ContProva *App(const KorCartella *cartella);

// A document built in memory with an application of the type and the tables.
struct DocumentoProva
{
    DocumentoProva(const TipoFileApp &tipo,
                   std::initializer_list<int> tabelle,
                   const QLocale &lingua = QLocale(QLocale::English, QLocale::UnitedStates));

    std::unique_ptr<KorCartella> cartella;
    ContProva *app = nullptr;
};

TipoRiga Riga(std::initializer_list<std::pair<int, const char *>> campi, int protezione = 0);
// The same from a list kept in a variable (an initializer list's elements
// would not outlive the statement that makes it).
TipoRiga Riga(const std::vector<std::pair<int, const char *>> &campi, int protezione = 0);
void Aggiungi(KorCartella *documento, int idTabella, const TipoRiga &riga);
// The field of every row of the table, in row order.
QStringList Valori(const KorCartella *documento, int idTabella, int ncd);

using linguaprova::CaricaModuloLingua;

} // namespace contbasetest
