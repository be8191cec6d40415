#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/sommeregistrazioni.h"
#include "korapp/contbase/tipomovbase.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"
#include "system/cstringtesto.h"
#include "system/sommaimporti.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kCampoConto = 1011;
constexpr int kCampoDescrizione = 1012;
constexpr int kCampoSaldo = 1025;
constexpr int kCampoDare = 1026;  // Income in the cash book
constexpr int kCampoAvere = 1027; // Expenses in the cash book
constexpr int kCampoInizioPeriodo = 1030;
constexpr int kCampoPeriodoDare = 1031;
constexpr int kCampoPeriodoAvere = 1032;
constexpr int kCampoQuantitaCorrente = 1050;
constexpr int kDecimaliQuantita = 4;
// Segment levels that receive postings.
constexpr int kMaxLivelliSegmento = 10;

constexpr int kSomma = 1;
constexpr int kSottrai = 2;

// The account texts the threads checking rows side by side copy into
// them, one copy per thread and account row: rows sharing the accounts
// table's own text would write its count from every thread, and each copy
// or comparison would then fetch its cache line from another processor.
const QString &TestoDelThread(const KDTabDati *tabella, int riga, const QString &testo)
{
    // The copy, and the text it was made from, held so that its characters
    // stay those copied while the table's cell keeps it.
    struct Copia
    {
        QString fonte;
        QString testo;
    };
    struct Copie
    {
        const KDTabDati *tabella = nullptr;
        std::vector<Copia> righe;
    };
    // A cash book row reads the accounts and the categories in turn.
    constexpr size_t kTabelle = 4;
    thread_local std::vector<Copie> perTabella;
    auto copie = std::find_if(perTabella.begin(), perTabella.end(), [tabella](const Copie &c) {
        return c.tabella == tabella;
    });
    if (copie == perTabella.end()) {
        if (perTabella.size() == kTabelle)
            perTabella.erase(perTabella.begin());
        perTabella.push_back(Copie{tabella, {}});
        copie = perTabella.end() - 1;
    }
    std::vector<Copia> &righe = copie->righe;
    if (size_t(riga) >= righe.size())
        righe.resize(size_t(riga) + 1);
    Copia &copia = righe[size_t(riga)];
    // Another text in the cell (the account changed, or another table at
    // the same address): copied again.
    if (!CStringTesto::StessiCaratteri(copia.fonte, testo)) {
        copia.fonte = testo;
        copia.testo = QString(testo.constData(), testo.size());
    }
    return copia.testo;
}

} // namespace

bool TrovaRigaChiave(KDTabDati *table, const QString &id, int &row)
{
    row = -1;
    if (!table)
        return false;
    return table->TrovaRiga(kCampoConto, id, row);
}

bool ContBase::TrovaConto(const QString &id, int &tableId, int &row)
{
    tableId = 0;
    row = -1;
    if (!tabConti && !tabCategorie)
        return false;
    if (tabCategorie && TrovaRigaChiave(tabCategorie, id, row)) {
        tableId = ID_TAB_CATEGORIE;
        return true;
    }
    if (tabConti && TrovaRigaChiave(tabConti, id, row)) {
        tableId = ID_TAB_CONTI;
        return true;
    }
    row = -1;
    return false;
}

bool ContBase::TrovaRigaConto(const QString &id, int &row)
{
    return TrovaRigaChiave(tabConti, id, row);
}

bool ContBase::TrovaRigaCategoria(const QString &id, int &row)
{
    return TrovaRigaChiave(tabCategorie, id, row);
}

bool ContBase::RegistraImportoConto(const QString &amount, int tableId, int row, bool add, int modo)
{
    if (amount.isEmpty())
        return true;
    return RegistraImportoConto(
        amount, CStringNumero::ImportoGetSign(amount), tableId, row, add, modo);
}

bool ContBase::RegistraImportoConto(
    const QString &amount, int segno, int tableId, int row, bool add, int modo)
{
    if (amount.isEmpty())
        return true;
    return RegistraImportoConto(amount,
                                segno,
                                segno < 0 ? CStringNumero::ImportoSetSegnoPositivo(amount) : amount,
                                tableId,
                                row,
                                add,
                                modo);
}

bool ContBase::RegistraImportoConto(const QString &amount,
                                    int segno,
                                    const QString &senzaSegno,
                                    int tableId,
                                    int row,
                                    bool add,
                                    int modo,
                                    const LetturaImporto *letta)
{
    if (amount.isEmpty())
        return true;
    KDTabDati *tabella = nullptr;
    if (tableId == ID_TAB_CONTI)
        tabella = tabConti;
    else if (tableId == ID_TAB_CATEGORIE)
        tabella = tabCategorie;
    // A row that is not there would post nothing and must not look posted.
    if (!tabella || row < 0 || row >= tabella->GetRighe().Count())
        return false;
    if (modo != REGISTRA_DARE_AVERE && modo != REGISTRA_INIZIO_PERIODO
        && modo != REGISTRA_PERIODO_DARE_AVERE)
        return false;

    const KorCartella *cartella = GetCartella();
    const CArrotonda arrotonda =
        cartella ? cartella->GetParametri().arrotonda : datiBaseConta.arrotondaDivisaBase;
    const int aggiungi = add ? kSomma : kSottrai;
    const int togli = add ? kSottrai : kSomma;
    // The full recalculation sums the postings and writes them once.
    const auto opera = [&](int ncd, const QString &testo, int operazione) {
        if (sommeRegistrazioni != nullptr)
            sommeRegistrazioni->Registra(tabella, row, ncd, testo, arrotonda, operazione);
        else
            tabella->CampoDatiOperazione(row, ncd, CDecimal(testo), arrotonda, operazione);
    };

    if (modo == REGISTRA_INIZIO_PERIODO) {
        opera(kCampoInizioPeriodo, amount, aggiungi);
        return true;
    }

    const bool negativo = segno < 0;
    const QString &valore = negativo ? senzaSegno : amount;
    if (modo == REGISTRA_PERIODO_DARE_AVERE) {
        opera(negativo ? kCampoPeriodoAvere : kCampoPeriodoDare, valore, aggiungi);
        return true;
    }
    if (sommeRegistrazioni != nullptr) {
        const SommeRegistrazioni::Posta poste[2] = {
            {row, negativo ? kCampoAvere : kCampoDare, aggiungi},
            {row, kCampoSaldo, negativo ? togli : aggiungi}};
        // The text posted is the amount without its sign: so is its reading.
        LetturaImporto lettaValore;
        if (letta != nullptr)
            lettaValore = negativo ? letta->Assoluta() : *letta;
        sommeRegistrazioni->Registra(
            tabella, poste, 2, valore, arrotonda, letta != nullptr ? &lettaValore : nullptr);
    } else if (negativo) {
        opera(kCampoAvere, valore, aggiungi);
        opera(kCampoSaldo, valore, togli);
    } else {
        opera(kCampoDare, valore, aggiungi);
        opera(kCampoSaldo, valore, aggiungi);
    }
    return true;
}

bool ContBase::RegistraImportoSegmenti(const QString &accountText,
                                       const QString &amount,
                                       bool add,
                                       int modo)
{
    const TipoCampoConParti parti = GetTipoCampoConParti();
    const int n = std::min(parti.GetPartCount(accountText), kMaxLivelliSegmento + 1);
    for (int i = 1; i < n; ++i) {
        const QString parte = parti.GetPartByIndex(accountText, i);
        if (parte.isEmpty())
            continue;
        int tableId = 0;
        int row = -1;
        if (TrovaConto(TipoCampoConParti::ConstructId(parte, i), tableId, row))
            RegistraImportoConto(amount, tableId, row, add, modo);
    }
    return true;
}

bool ContBase::AggiornaDescrizioneConto(int accountRow, int tableId, TipoRiga &target, int columnId)
{
    // No account, as for most cost centres: the column is only emptied.
    if (accountRow < 0) {
        if (target.CampoDatiGetRef(columnId).isEmpty())
            return false;
        target.CampoDatiRemove(columnId);
        return true;
    }
    const KDTabDati *tabella = tableId == ID_TAB_CONTI       ? tabConti
                               : tableId == ID_TAB_CATEGORIE ? tabCategorie
                                                             : nullptr;
    // Read in place: the account's text is copied only into a changed row.
    static const QString nessuna;
    const QString &descrizione =
        tabella && tabella->GetRighe().IsIndiceValido(accountRow)
            ? tabella->GetRighe().At(accountRow).CampoDatiGetRef(kCampoDescrizione)
            : nessuna;
    if (descrizione.isEmpty()) {
        if (target.CampoDatiGetRef(columnId).isEmpty())
            return false;
        target.CampoDatiRemove(columnId);
        return true;
    }
    // One search of the row's fields finds the text to compare and where to write.
    // Side by side the thread's copy of the text, equal to it, is compared
    // and written.
    return target.CampoDatiSetSeDiverso(
        columnId,
        righeInParallelo ? TestoDelThread(tabella, accountRow, descrizione) : descrizione);
}

bool ContBase::AggiornaQuantitaItem(const TipoMovBase &transaction, bool add)
{
    const int riga = transaction.item.riga;
    const QString &quantita = transaction.item.importo;
    if (!tabItems || riga < 0 || quantita.isEmpty())
        return false;

    CArrotonda arrotonda(kDecimaliQuantita, datiBaseConta.arrotondaDivisaBase.GetMode());
    const TipoColonna colonna = tabItems->GetColonnaByNcd(kCampoQuantitaCorrente);
    if (colonna.IsValid() && colonna.GetDefCampo().IsNumerico())
        arrotonda = colonna.GetDefCampo().arrotondamento;

    QString attuale;
    tabItems->CampoDatiGet(riga, kCampoQuantitaCorrente, attuale);
    CDecimal valore(attuale);
    if (add)
        valore += CDecimal(quantita);
    else
        valore -= CDecimal(quantita);
    tabItems->CampoDatiSet(riga, kCampoQuantitaCorrente, valore.GetAsQString(arrotonda, false));
    return true;
}

bool ContBase::GetSegmentiMancanti(const QString &accountText, QStringList &missing)
{
    const TipoCampoConParti parti = GetTipoCampoConParti();
    const int n = parti.GetPartCount(accountText);
    if (n == 0)
        return false;
    bool aggiunti = false;
    for (int i = 1; i < n; ++i) {
        const QString parte = parti.GetPartByIndex(accountText, i);
        if (parte.isEmpty())
            continue;
        const QString id = TipoCampoConParti::ConstructId(parte, i);
        int tableId = 0;
        int row = -1;
        if (parte == TipoCampoConParti::EmptyAccountSymbol || !TrovaConto(id, tableId, row)) {
            missing.append(id);
            aggiunti = true;
        }
    }
    return aggiunti;
}
