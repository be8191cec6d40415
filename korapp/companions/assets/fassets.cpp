/*
 * Keeps a register of assets whose values are sums booked from opening amounts and transactions. A
 * change to a row is handled as a pair: ControllaModificaRiga takes out what the row gives and
 * RicalcolaRiga adds it, both through ApplicaRiga. Ricalcola instead clears the sums and books the
 * rows again from zero, after which CalcolaTotaliGruppi sums the assets into their group rows.
 * CreaTabelle makes the tables of a new document and CollegaTabelle finds those of an existing
 * one; both set the table pointers that RecuperaInfo reads.
 */
#include "korapp/companions/assets/fassets.h"

#include "base/document/korcartella.h"
#include "base/document/ricalcolotabella.h"
#include "base/services/flextext.h"
#include "base/services/indicechiavi.h"
#include "base/services/infomessages.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittoolguard.h"
#include "base/table/basecolumns.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/tipodefcampo.h"
#include "base/table/vista.h"
#include "korapp/companions/assets/fassetscolumns.h"
#include "korapp/companions/assets/fassetstext.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "system/appmsg.h"
#include "system/apptext.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"

namespace {

using A = FAssetsColumns;
using B = BaseColumns;
using C = FlexColumns;

// The operation code of the rows of a whole recalculation.
constexpr int kOperazioneRicalcolo = 8;

// Empty text counts as zero, so a field that was never filled can enter a sum without a test by
// the caller.
CDecimal Decimale(const QString &testo)
{
    return testo.isEmpty() ? CDecimal() : CDecimal(testo);
}

// a + segno * b with the rounding; zero is the empty text.
QString Somma(const QString &a, const QString &b, int segno, const CArrotonda &arrotonda)
{
    // The two operands are used as stored and the rounding is applied once, when the result
    // becomes text. With 100 and 30, a segno of 1 gives 130 and a segno of -1 gives 70.
    CDecimal valore = Decimale(a);
    if (segno < 0)
        valore -= Decimale(b);
    else
        valore += Decimale(b);
    return valore.GetAsQString(arrotonda);
}

// Each variation with the asset's columns it feeds.
struct Variazione
{
    // This column is read from the transaction, while destinazioni are written in the asset. The
    // variation's own column is among its destinations, so the asset also accumulates the
    // variations themselves.
    int colonna;
    QList<int> destinazioni;
};

// The variations form a cascade in which each one also feeds the values of the levels after it. A
// purchase variation of 500 raises the purchase, historical, book and fiscal values to 500; a book
// variation of -100 then leaves purchase and historical at 500 and brings book and fiscal to 400.
// The list is built at the first call and shared afterwards.
const QList<Variazione> &Variazioni()
{
    static const QList<Variazione> variazioni = {
        {A::CD_PURCHASE_VARIATION,
         {A::CD_PURCHASE_VARIATION,
          A::CD_PURCHASE_VALUE,
          A::CD_HISTORICAL_VALUE,
          A::CD_BOOK_VALUE,
          A::CD_FISCAL_VALUE}},
        {A::CD_HISTORICAL_VARIATION,
         {A::CD_HISTORICAL_VARIATION,
          A::CD_HISTORICAL_VALUE,
          A::CD_BOOK_VALUE,
          A::CD_FISCAL_VALUE}},
        {A::CD_BOOK_VARIATION, {A::CD_BOOK_VARIATION, A::CD_BOOK_VALUE, A::CD_FISCAL_VALUE}},
        {A::CD_FISCAL_VARIATION, {A::CD_FISCAL_VARIATION, A::CD_FISCAL_VALUE}},
    };
    return variazioni;
}

// Advances the progress by one row and returns false when the work should stop. Without a wait
// tool there is nothing that could stop it, so the answer is true.
bool Passo(WaitToolGuard &livello)
{
    WaitTool *tool = livello.GetWaitTool();
    return !tool || tool->Step();
}

// A row of a code table: the id as it is stored in the documents and the number of the FAssetsText
// that describes it.
struct CodiceTipo
{
    const char *id;
    int testo;
};

} // namespace

// Reads a transaction or journal row, looks up the rows its codes refer to and collects the
// results of the checks in controlli. Any of the tables may be null; its lookup is then skipped
// and no missing code is reported for it. An index of -1 means that no row was found.
void TipoMovAssets::Leggi(const TipoRiga &riga,
                          const KDTabDati *beni,
                          const KDTabDati *tipiAmmortamento,
                          const KDTabDati *tipiMovimento)
{
    Reset();
    idBene = riga.CampoDatiGetString(C::CD_JOIN_ITEM_ID);
    data = riga.CampoDatiGetString(C::CD_DATE);
    variazioneAcquisto = riga.CampoDatiGetString(A::CD_PURCHASE_VARIATION);
    variazioneStorica = riga.CampoDatiGetString(A::CD_HISTORICAL_VARIATION);
    variazioneContabile = riga.CampoDatiGetString(A::CD_BOOK_VARIATION);
    variazioneFiscale = riga.CampoDatiGetString(A::CD_FISCAL_VARIATION);
    idTipoAmmortamento = riga.CampoDatiGetString(A::CD_AMORTISATION_TYPE);
    idTipoMovimento = riga.CampoDatiGetString(A::CD_TRANSACTION_TYPE);
    // An empty asset id is not an error, so the missing-asset check is added just for an id that
    // is filled in and not found.
    if (beni && !idBene.isEmpty()) {
        if (!beni->GetRighe().TrovaRiga(B::CD_BASE_ROW_ID, idBene, rigaBene)) {
            rigaBene = -1;
            controlli << CTRL_BENE_MANCANTE;
        }
    }
    // The dates are compared as text, which relies on a stored form that sorts like the dates
    // themselves. An asset without a begin date never triggers the check, because no text is
    // smaller than the empty one.
    if (rigaBene >= 0 && !data.isEmpty()
        && data < beni->GetRighe().At(rigaBene).CampoDatiGetRef(C::CD_DATE_BEGIN))
        controlli << CTRL_DATA_PRIMA_INIZIO;
    // Serves both kinds of code. The check is added once at most: a row whose amortisation type
    // and transaction type are both unknown still gets a single CTRL_TIPO_MANCANTE.
    const auto cerca = [this](const KDTabDati *tabella, const QString &id, int &indice) {
        if (!tabella || id.isEmpty()
            || !tabella->GetRighe().TrovaRiga(B::CD_BASE_ROW_ID, id, indice))
            indice = -1;
        if (tabella && !id.isEmpty() && indice < 0 && !controlli.contains(CTRL_TIPO_MANCANTE))
            controlli << CTRL_TIPO_MANCANTE;
    };
    cerca(tipiAmmortamento, idTipoAmmortamento, rigaTipoAmmortamento);
    cerca(tipiMovimento, idTipoMovimento, rigaTipoMovimento);
    // Depends on the two fields being filled in, not on the asset having been found, so it can
    // stand next to CTRL_BENE_MANCANTE.
    if (!idBene.isEmpty() && !data.isEmpty())
        controlli << CTRL_BENE_E_DATA;
}

FAssets::FAssets(KorCartella *cartella, const ParametriNuovaCartella *parametri)
    : Flex(cartella, parametri)
{
    if (cartella)
        cartella->SetIdTabellaIniziale(ID_TAB_MOVIMENTI);
}

FAssets::~FAssets() = default;

// The rounding is read from the folder at each use, so a change of the document's parameters
// applies to the next sum. Without a folder a default rounding is used.
CArrotonda FAssets::Arrotonda() const
{
    const KorCartella *cartella = GetCartella();
    return cartella ? cartella->GetParametri().arrotonda : CArrotonda();
}

// Looks the table up in the folder by its id and gives null without a folder, so callers have one
// test for both cases.
KDTabDati *FAssets::Tabella(int id) const
{
    KorCartella *cartella = GetCartella();
    return cartella ? cartella->GetDataUnit(id) : nullptr;
}

// Each table goes through the same steps: columns first, then the views derived from them, then
// its place in the order. The tables are handed to the folder together at the end, so until then
// the unique_ptrs own them and an early exit would free them.
bool FAssets::CreaTabelle(const ParametriNuovaCartella &)
{
    KorCartella *cartella = GetCartella();
    if (!cartella)
        return false;
    const ParametriColonne parametri(cartella->GetParametri().arrotonda, cartella->GetLangModule());
    // The number decides who makes the column: 1500 to 1599 are the columns of the assets, 3000
    // and above come from the Flex catalogue and the rest are base columns. A new column number
    // outside these ranges would be asked of ColonnaBase.
    const auto colonna = [&](int ncd, int flags = 0) {
        if (ncd >= 1500 && ncd < 1600)
            return FAssetsColumns::createAssetsColumn(ncd, parametri, flags);
        if (ncd >= 3000)
            return CreaColonnaCatalogo(ncd, cartella, flags, 0, QString());
        return ColonnaBase(ncd, flags);
    };
    // Adds or replaces one view, starting from all the columns of the table. ImpostaColonne must
    // therefore have run before, or there would be no columns to show.
    const auto vista =
        [&](KDTabDati *tabella, int numero, const TextDef &nome, QList<int> visibili) {
            Vista v = tabella->GetListaViste().GetCampi();
            v.SetNrVista(numero);
            v.SetDiSistema(true);
            v.SetNomi(ColumnTexts(nome, cartella->GetLangModule()), true);
            // An empty list means a complete view: nothing is hidden. With a list, everything is
            // hidden first and the listed columns are then shown.
            v.NascondiTutteColonne(visibili.isEmpty() ? false : true);
            if (!visibili.isEmpty())
                v.SetColonneVisibili(visibili);
            ListaViste viste = tabella->GetListaViste();
            viste.SetVista(v);
            // Set at every call, so view 1 stays the current one whichever view is added last.
            viste.SetVistaCorrente(1);
            tabella->SetListaViste(viste);
        };

    // Assets.
    std::unique_ptr<KDTabDati> beni = CreaTabella(ID_TAB_BENI, FlexText(FlexText::TAB_ITEMS));
    {
        Vista colonne;
        colonne.AggiungiColonna(ColonnaBase(B::CD_BASE_SECTION, ColumnDef::FLAG_VISIBILE));
        for (int ncd : QList<int>{C::CD_GROUPING_GROUP_FORSUM,
                                  int(B::CD_BASE_ROW_ID),
                                  int(B::CD_BASE_DESCRIPTION),
                                  C::CD_GROUPING_GROUP_SUMIN,
                                  C::CD_GENERAL_ACCOUNT,
                                  C::CD_DATE_BEGIN,
                                  C::CD_DATE_DOCUMENT,
                                  A::CD_VALUE_BEGIN,
                                  A::CD_PURCHASE_VARIATION,
                                  A::CD_PURCHASE_VALUE,
                                  A::CD_HISTORICAL_VARIATION,
                                  A::CD_HISTORICAL_VALUE,
                                  A::CD_BOOK_VARIATION,
                                  A::CD_BOOK_VALUE,
                                  A::CD_FISCAL_VARIATION,
                                  A::CD_FISCAL_VALUE,
                                  A::CD_RESIDUAL_VALUE,
                                  A::CD_ESTIMATE_VALUE,
                                  A::CD_AMORTISATION_TYPE,
                                  A::CD_AMORTISATION_PERC,
                                  A::CD_AMORTISATION_AMOUNT,
                                  A::CD_AMORTISATION_PERC2,
                                  A::CD_AMORTISATION_MONTHFIRSYEAR,
                                  C::CD_GENERAL_CONTRACCOUNT,
                                  C::CD_GENERAL_LOCATION,
                                  A::CD_SERIALNUMBER,
                                  A::CD_DATE_GUARANTEE,
                                  C::CD_INSURANCE_VALUE,
                                  C::CD_INSURANCE_NAME,
                                  C::CD_INSURANCE_NUMBER,
                                  C::CD_INSURANCE_EXPIRATION,
                                  C::CD_INSURANCE_CANCELLATION,
                                  int(B::CD_BASE_ARCHIVED_DATE),
                                  int(B::CD_BASE_ARCHIVED_NOTES)})
            colonne.AggiungiColonna(colonna(ncd));
        ImpostaColonne(*beni, colonne);
        // The leading columns that all the views with a list of their own have in common; each
        // view appends its own columns to them.
        const QList<int> testa = {C::CD_GROUPING_GROUP_FORSUM,
                                  B::CD_BASE_ROW_ID,
                                  B::CD_BASE_DESCRIPTION,
                                  C::CD_GROUPING_GROUP_SUMIN,
                                  C::CD_DATE_BEGIN,
                                  A::CD_VALUE_BEGIN};
        vista(beni.get(),
              1,
              AppText(AppText::NOMEVISTABASE),
              testa
                  + QList<int>{A::CD_HISTORICAL_VALUE,
                               A::CD_BOOK_VARIATION,
                               A::CD_BOOK_VALUE,
                               C::CD_GENERAL_ACCOUNT,
                               A::CD_AMORTISATION_TYPE,
                               A::CD_AMORTISATION_PERC});
        vista(beni.get(),
              100,
              FAssetsText(FAssetsText::ASSETS_VISTA_AMOUNTS),
              testa
                  + QList<int>{A::CD_PURCHASE_VARIATION,
                               A::CD_PURCHASE_VALUE,
                               A::CD_HISTORICAL_VARIATION,
                               A::CD_HISTORICAL_VALUE,
                               A::CD_BOOK_VARIATION,
                               A::CD_BOOK_VALUE,
                               A::CD_FISCAL_VARIATION,
                               A::CD_FISCAL_VALUE,
                               A::CD_RESIDUAL_VALUE,
                               A::CD_ESTIMATE_VALUE});
        vista(beni.get(),
              101,
              FAssetsText(FAssetsText::ASSETS_VISTA_AMORTISATION),
              testa
                  + QList<int>{A::CD_BOOK_VALUE,
                               A::CD_AMORTISATION_TYPE,
                               A::CD_AMORTISATION_MONTHFIRSYEAR,
                               A::CD_AMORTISATION_PERC,
                               A::CD_AMORTISATION_PERC2,
                               A::CD_AMORTISATION_AMOUNT,
                               C::CD_GENERAL_CONTRACCOUNT});
        vista(beni.get(),
              102,
              FAssetsText(FAssetsText::ASSETS_VISTA_INFO),
              testa
                  + QList<int>{A::CD_BOOK_VALUE,
                               C::CD_DATE_DOCUMENT,
                               C::CD_GENERAL_ACCOUNT,
                               A::CD_SERIALNUMBER,
                               A::CD_DATE_GUARANTEE,
                               C::CD_GENERAL_LOCATION});
        vista(beni.get(),
              103,
              FlexText(FlexText::NOME_VISTA_INSURANCE),
              testa
                  + QList<int>{A::CD_BOOK_VALUE,
                               C::CD_INSURANCE_VALUE,
                               C::CD_INSURANCE_NAME,
                               C::CD_INSURANCE_NUMBER,
                               C::CD_INSURANCE_EXPIRATION,
                               C::CD_INSURANCE_CANCELLATION});
        vista(beni.get(), 2, AppText(AppText::NOMEVISTACOMPLETA), {});
        beni->SetOrdine(1);
    }

    // Transactions and journal share one column list.
    const auto colonneMovimenti = [&](bool giornale) {
        Vista colonne;
        const struct
        {
            int ncd;
            int flags;
            // True for the four value columns, which the journal has and the transactions table
            // does not. The journal gets 22 columns in this way and the transactions 18.
            bool soloGiornale;
        } elenco[] = {
            {C::CD_DATE, 0, false},
            {A::CD_TRANSACTION_TYPE, 0, false},
            {A::CD_TRANSACTION_TYPE_DESCRIPTION, 0x5, false},
            {C::CD_JOIN_ITEM_ID, 0, false},
            {C::CD_JOIN_ITEM_DESCRIPTION, 0x5, false},
            {B::CD_BASE_NOTES, 0, false},
            {A::CD_REFERENCE_AMOUNT, 0, false},
            {A::CD_PURCHASE_VARIATION, 0, false},
            {A::CD_PURCHASE_VALUE, 0, true},
            {A::CD_HISTORICAL_VARIATION, 0, false},
            {A::CD_HISTORICAL_VALUE, 0, true},
            {A::CD_BOOK_VARIATION, 0, false},
            {A::CD_BOOK_VALUE, 0, true},
            {A::CD_FISCAL_VARIATION, 0, false},
            {A::CD_FISCAL_VALUE, 0, true},
            {A::CD_AMORTISATION_TYPE, 0, false},
            {A::CD_AMORTISATION_TYPE_DESCRIPTION, 0, false},
            {A::CD_AMORTISATION_PERC, 0, false},
            {C::CD_GENERAL_ACCOUNT, 0, false},
            {C::CD_GENERAL_CONTRACCOUNT, 0, false},
            {B::CD_BASE_ARCHIVED_DATE, 0, false},
            {B::CD_BASE_ARCHIVED_NOTES, 0, false},
        };
        for (const auto &voce : elenco) {
            if (!voce.soloGiornale || giornale)
                colonne.AggiungiColonna(colonna(voce.ncd, voce.flags));
        }
        return colonne;
    };
    std::unique_ptr<KDTabDati> movimenti =
        CreaTabella(ID_TAB_MOVIMENTI, FlexText(FlexText::TAB_TRANSACTIONS));
    ImpostaColonne(*movimenti, colonneMovimenti(false));
    // The column list has no CD_BASE_ROW_ID, so the first key is set to 0 instead of one of its
    // columns.
    movimenti->SetNcdChiave1(0);
    vista(movimenti.get(),
          1,
          AppText(AppText::NOMEVISTABASE),
          {C::CD_DATE,
           B::CD_BASE_NOTES,
           A::CD_TRANSACTION_TYPE,
           C::CD_JOIN_ITEM_ID,
           C::CD_JOIN_ITEM_DESCRIPTION,
           A::CD_BOOK_VARIATION,
           A::CD_AMORTISATION_TYPE,
           A::CD_AMORTISATION_PERC});
    vista(movimenti.get(), 2, AppText(AppText::NOMEVISTACOMPLETA), {});
    movimenti->SetOrdine(2);

    // Code tables, filled in the document's language.
    const auto codici = [&](int id, const TextDef &nome, const QList<CodiceTipo> &righe) {
        std::unique_ptr<KDTabDati> tabella = CreaTabella(id, nome);
        Vista colonne;
        colonne.AggiungiColonna(ColonnaBase(B::CD_BASE_ROW_ID));
        colonne.AggiungiColonna(ColonnaBase(B::CD_BASE_DESCRIPTION));
        colonne.SetNomi(ColumnTexts(AppText(AppText::NOMEVISTABASE), cartella->GetLangModule()),
                        true);
        ImpostaColonne(*tabella, colonne);
        RigaList &lista = tabella->GetRigaList(RigaList::IdListaBase);
        lista.ClearRighe();
        for (const CodiceTipo &codice : righe) {
            TipoRiga riga;
            riga.CampoDatiSetString(B::CD_BASE_ROW_ID, QString::fromLatin1(codice.id));
            // The description is resolved to text here and stored in the row. It is therefore in
            // the language the document has at its creation and does not follow a later change of
            // language.
            riga.CampoDatiSetString(B::CD_BASE_DESCRIPTION,
                                    FAssetsText(codice.testo).GetText(cartella->GetLangModule()));
            lista.AppendRiga(riga, true);
        }
        // The table ends with an empty row; ConsentiCancella keeps it from being deleted.
        lista.AppendRiga(TipoRiga(), true);
        return tabella;
    };
    using T = FAssetsText;
    std::unique_ptr<KDTabDati> tipiAmmortamento = codici(ID_TAB_TIPI_AMMORTAMENTO,
                                                         T(T::AMORTISATION_TYPE_NOMETAB),
                                                         {{"00", T::ASSETS_AMRTTYPE_00},
                                                          {"01", T::ASSETS_AMRTTYPE_01},
                                                          {"02", T::ASSETS_AMRTTYPE_02},
                                                          {"10", T::ASSETS_AMRTTYPE_10},
                                                          {"11", T::ASSETS_AMRTTYPE_11}});
    tipiAmmortamento->SetOrdine(5);
    std::unique_ptr<KDTabDati> tipiMovimento = codici(ID_TAB_TIPI_MOVIMENTO,
                                                      T(T::TRANSACTION_TYPE_NOMETAB),
                                                      {{"01", T::ASSETS_TRANSTYPE_01},
                                                       {"11", T::ASSETS_TRANSTYPE_11},
                                                       {"15", T::ASSETS_TRANSTYPE_15},
                                                       {"21", T::ASSETS_TRANSTYPE_21},
                                                       {"25", T::ASSETS_TRANSTYPE_25},
                                                       {"31", T::ASSETS_TRANSTYPE_31},
                                                       {"35", T::ASSETS_TRANSTYPE_35},
                                                       {"36", T::ASSETS_TRANSTYPE_36},
                                                       {"41", T::ASSETS_TRANSTYPE_41},
                                                       {"45", T::ASSETS_TRANSTYPE_45}});
    tipiMovimento->SetOrdine(6);

    std::unique_ptr<KDTabDati> giornale =
        CreaTabella(ID_TAB_GIORNALE, FlexText(FlexText::TAB_JOURNAL));
    ImpostaColonne(*giornale, colonneMovimenti(true));
    giornale->SetNcdChiave1(0);
    vista(giornale.get(),
          1,
          AppText(AppText::NOMEVISTABASE),
          {C::CD_DATE,
           A::CD_TRANSACTION_TYPE,
           A::CD_TRANSACTION_TYPE_DESCRIPTION,
           C::CD_JOIN_ITEM_ID,
           C::CD_JOIN_ITEM_DESCRIPTION,
           A::CD_BOOK_VARIATION,
           A::CD_BOOK_VALUE,
           A::CD_AMORTISATION_TYPE,
           A::CD_AMORTISATION_TYPE_DESCRIPTION,
           A::CD_AMORTISATION_PERC});
    vista(giornale.get(), 2, AppText(AppText::NOMEVISTACOMPLETA), {});
    giornale->SetOrdine(10);
    // The rows of the journal are not saved with the document, but its columns and views are.
    giornale->SetSalvaDati(false);
    giornale->SetSalvaStruttura(true);

    // The pointers are taken before the release() calls below, which leave the unique_ptrs null.
    // The tables themselves do not move, so the pointers stay valid after the folder has received
    // them.
    m_beni = beni.get();
    m_movimenti = movimenti.get();
    m_tipiAmmortamento = tipiAmmortamento.get();
    m_tipiMovimento = tipiMovimento.get();
    m_giornale = giornale.get();
    cartella->AggiungiDataUnit(beni.release());
    cartella->AggiungiDataUnit(movimenti.release());
    cartella->AggiungiDataUnit(tipiAmmortamento.release());
    cartella->AggiungiDataUnit(tipiMovimento.release());
    cartella->AggiungiDataUnit(giornale.release());
    // Comes after the tables are in the folder, where code that looks them up by id can find them.
    AggiornaRegole();
    return true;
}

bool FAssets::CollegaTabelle()
{
    m_beni = Tabella(ID_TAB_BENI);
    m_movimenti = Tabella(ID_TAB_MOVIMENTI);
    m_tipiAmmortamento = Tabella(ID_TAB_TIPI_AMMORTAMENTO);
    m_tipiMovimento = Tabella(ID_TAB_TIPI_MOVIMENTO);
    m_giornale = Tabella(ID_TAB_GIORNALE);
    // All five tables are required. If one is absent the rules are not set up and the caller
    // learns of it through false.
    if (!m_beni || !m_movimenti || !m_tipiAmmortamento || !m_tipiMovimento || !m_giornale)
        return false;
    AggiornaRegole();
    return true;
}

void FAssets::AggiornaApplicazione(bool strutturaModificata)
{
    // The group totals depend on which rows and columns exist, so they are computed again after a
    // change of structure; a change of values alone does nothing here.
    if (strutturaModificata)
        CalcolaTotaliGruppi();
}

// Adds (segno 1) or removes (segno -1) what the row gives to the asset values.
void FAssets::ApplicaRiga(const PosizioneCella &posizione, int segno)
{
    KDTabDati *tabella = Tabella(posizione.idTabella);
    KDTabDati *beni = Tabella(ID_TAB_BENI);
    if (!tabella || !beni)
        return;
    const RigaList &righe = tabella->GetRighe();
    // The position may refer to a row that does not exist; it then has nothing to book.
    if (!righe.IsIndiceValido(posizione.riga))
        return;
    // A negative campo stands for the whole row. Otherwise just the changed column is booked,
    // because the other variations of the row are already in the sums.
    const bool intera = posizione.campo < 0;
    const CArrotonda arrotonda = Arrotonda();
    RigaList &listaBeni = beni->GetRigaList(RigaList::IdListaBase);
    if (posizione.idTabella == ID_TAB_BENI) {
        // In an asset row the opening amount is the one input that feeds the values; a change to
        // another field, such as the description, has nothing to book.
        if (!intera && posizione.campo != A::CD_VALUE_BEGIN)
            return;
        TipoRiga &bene = listaBeni.At(posizione.riga);
        const QString inizio = bene.CampoDatiGetString(A::CD_VALUE_BEGIN);
        // A group row's opening amount is its total, written by the group
        // totals: booking it too would make each recalculation add it again.
        if (inizio.isEmpty() || !bene.CampoDatiGetRef(C::CD_GROUPING_GROUP_FORSUM).isEmpty())
            return;
        // The opening amount goes to all four values. An opening of 1000 on a cleared asset gives
        // 1000 in each, and the transactions are then added to that.
        for (int ncd :
             {A::CD_PURCHASE_VALUE, A::CD_HISTORICAL_VALUE, A::CD_BOOK_VALUE, A::CD_FISCAL_VALUE})
            bene.CampoDatiSetString(ncd,
                                    Somma(bene.CampoDatiGetRef(ncd), inizio, segno, arrotonda));
        beni->NotifyViewRowsDataChanged(posizione.riga, 1);
        return;
    }
    if (posizione.idTabella != ID_TAB_MOVIMENTI)
        return;
    const TipoRiga &movimento = righe.At(posizione.riga);
    const QString &id = movimento.CampoDatiGetRef(C::CD_JOIN_ITEM_ID);
    int indice = -1;
    // A transaction without an asset, or with an id that is not in the asset table, changes no
    // sums; TipoMovAssets::Leggi is where such a row gets its check.
    if (id.isEmpty() || !beni->TrovaRiga(B::CD_BASE_ROW_ID, id, indice)
        || !listaBeni.IsIndiceValido(indice))
        return;
    TipoRiga &bene = listaBeni.At(indice);
    bool cambiato = false;
    // A whole row may carry several variations, and they add up. With a historical variation of
    // 200 and a book variation of -50, the historical value rises by 200, while book and fiscal
    // rise by 150.
    for (const Variazione &variazione : Variazioni()) {
        if (!intera && posizione.campo != variazione.colonna)
            continue;
        const QString valore = movimento.CampoDatiGetString(variazione.colonna);
        if (valore.isEmpty())
            continue;
        for (int ncd : variazione.destinazioni)
            bene.CampoDatiSetString(ncd,
                                    Somma(bene.CampoDatiGetRef(ncd), valore, segno, arrotonda));
        cambiato = true;
    }
    // Rows with no filled variation leave the asset as it was, so it is neither marked as modified
    // nor redrawn.
    if (cambiato) {
        // Values only: the table's key indexes stay valid.
        beni->KorDataUnit::SetModificato(true);
        beni->NotifyViewRowsDataChanged(indice, 1);
    }
}

// Takes the amounts that the row holds at this moment out of the sums, so it must run before the
// new ones are written. If a book variation goes from 100 to 150 on a book value of 1100, this
// gives 1000 and RicalcolaRiga then gives 1150. It returns true in every case and so never refuses
// a change.
bool FAssets::ControllaModificaRiga(const PosizioneCella &posizione)
{
    if (posizione.idTabella == ID_TAB_BENI || posizione.idTabella == ID_TAB_MOVIMENTI)
        ApplicaRiga(posizione, -1);
    return true;
}

// The counterpart of ControllaModificaRiga: adds the amounts the row holds now. Calling it twice
// without a removal in between would book the row twice. The sums are updated before Flex does its
// own recalculation of the row.
bool FAssets::RicalcolaRiga(const PosizioneCella &posizione)
{
    if (!Tabella(posizione.idTabella))
        return true;
    if (posizione.idTabella == ID_TAB_BENI || posizione.idTabella == ID_TAB_MOVIMENTI)
        ApplicaRiga(posizione, 1);
    return Flex::RicalcolaRiga(posizione);
}

bool FAssets::ConsentiCancella(KDTabDati *tabella, TipoRiga &riga)
{
    if (!tabella)
        return true;
    const int id = tabella->GetId();
    // The coded rows of the two code tables are fixed, since transactions and assets refer to them
    // by id. Their rows without an id go on to the test for empty rows.
    if ((id == ID_TAB_TIPI_MOVIMENTO || id == ID_TAB_TIPI_AMMORTAMENTO)
        && !riga.CampoDatiGetRef(B::CD_BASE_ROW_ID).isEmpty())
        return false;
    // An empty row may go as long as the last row of the table is filled. When the last row is
    // itself empty the deletion is refused, so the table keeps an empty row at its end.
    if (riga.IsVuota()) {
        const RigaList &righe = tabella->GetRighe();
        return righe.Count() > 0 && !righe.At(righe.Count() - 1).IsVuota();
    }
    return true;
}

// Computes all the sums from nothing instead of correcting them. This also removes any difference
// left by earlier row by row bookings. The order matters: clear, book the rows, then total the
// groups.
void FAssets::Ricalcola()
{
    KorCartella *cartella = GetCartella();
    KDTabDati *beni = Tabella(ID_TAB_BENI);
    KDTabDati *movimenti = Tabella(ID_TAB_MOVIMENTI);
    if (!cartella || !beni || !movimenti)
        return;
    AggiornaRegole();
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    if (messaggi) {
        messaggi->ClearList(cartella, false);
        messaggi->SetMsgDisplay(true);
    }
    RigaList &listaBeni = beni->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < listaBeni.Count(); ++i) {
        TipoRiga &riga = listaBeni.At(i);
        // The bookings add to what is there, so the fields have to be empty first. With an opening
        // of 1000 and two book variations of -100 the book value becomes 800; without the clearing
        // a second run would make it 1600. CD_VALUE_BEGIN is not cleared, because it is the input
        // the sums start from.
        for (int ncd : {A::CD_PURCHASE_VARIATION,
                        A::CD_PURCHASE_VALUE,
                        A::CD_HISTORICAL_VARIATION,
                        A::CD_HISTORICAL_VALUE,
                        A::CD_BOOK_VARIATION,
                        A::CD_BOOK_VALUE,
                        A::CD_FISCAL_VARIATION,
                        A::CD_FISCAL_VALUE})
            riga.CampoDatiRemove(ncd);
    }
    beni->NotifyViewAllDataChanged();
    {
        // The total is one step for each row of both tables: 20 assets and 300 transactions make
        // 320. The sum is done in qlonglong so that two large counts cannot overflow an int. The
        // guard lives until the end of this block and so covers the group totals too.
        WaitToolGuard attesa(AppMsg(AppMsg::RICALCOLOINCORSO),
                             qlonglong(listaBeni.Count()) + movimenti->GetNumeroRighe());
        bool interrotto = false;
        for (KDTabDati *tabella : {beni, movimenti}) {
            const int numero = tabella->GetNumeroRighe();
            // interrotto is tested here and not just inside the loop, so that a stop among the
            // assets also skips the transactions.
            for (int i = 0; i < numero && !interrotto; ++i) {
                if (!Passo(attesa)
                    || !RicalcolaRigaTabella(tabella->GetId(), i, kOperazioneRicalcolo))
                    interrotto = true;
            }
        }
        // After an interruption the rows not reached are missing from the sums, which is why the
        // user is told.
        if (interrotto && messaggi)
            messaggi->AggiungiMsgCartella(AppMsg(AppMsg::RICALCOLOINTER), cartella);
        // Runs after an interruption as well, so the group rows agree with whatever the asset rows
        // contain. It must follow the bookings, as it adds up their results.
        CalcolaTotaliGruppi();
    }
}

// Describes the totals to the general table recalculation: rows are summed into the group named in
// their colonnaSommaIn, and a row with a colonnaGruppo receives the total of that group. The
// results are written into righe.
void FAssets::TotaliGruppi(RigaList &righe, const QList<int> &colonne, KDTabDati *tabella) const
{
    IndiceChiavi indice(Arrotonda());
    indice.colonnaGruppo = C::CD_GROUPING_GROUP_FORSUM;
    indice.colonnaSommaIn = C::CD_GROUPING_GROUP_SUMIN;
    for (int ncd : colonne)
        indice.Aggiungi(ncd);
    RicalcoloTabella::RicalcolaRighe(indice, righe, tabella);
}

// Totals the assets into their group rows and then tells the views which columns changed. The
// totals include CD_VALUE_BEGIN, and this is why ApplicaRiga has to pass over group rows.
void FAssets::CalcolaTotaliGruppi()
{
    KDTabDati *beni = Tabella(ID_TAB_BENI);
    if (!beni)
        return;
    QList<int> colonne = {A::CD_VALUE_BEGIN,
                          A::CD_HISTORICAL_VARIATION,
                          A::CD_HISTORICAL_VALUE,
                          A::CD_BOOK_VARIATION,
                          A::CD_BOOK_VALUE,
                          A::CD_FISCAL_VARIATION,
                          A::CD_FISCAL_VALUE,
                          A::CD_RESIDUAL_VALUE,
                          A::CD_ESTIMATE_VALUE,
                          C::CD_INSURANCE_VALUE};
    const Vista campi = beni->GetListaViste().GetCampi();
    for (int i = 0; i < campi.Count(); ++i) {
        const TipoColonna colonna = campi.GetColonna(i);
        const int ncd = colonna.GetNrCampoDati();
        // Columns numbered 4096 to 8191 are totalled as well, provided they hold amounts; texts,
        // dates and plain numbers in that range are left out.
        if (ncd >= 4096 && ncd <= 8191 && colonna.GetTipoCampo() == TipoDefCampo::IMPORTO)
            colonne << ncd;
    }
    RigaList &righe = beni->GetRigaList(RigaList::IdListaBase);
    // The copy has to be made before the totals are written, since the comparison below needs the
    // old texts.
    const RigaList prima = righe;
    TotaliGruppi(righe, colonne, beni);
    for (int ncd : colonne) {
        for (int i = 0; i < righe.Count() && i < prima.Count(); ++i) {
            // One differing row is enough to notify the whole column, so the search ends there and
            // a column is reported at most once. Columns without a change cause no redrawing.
            if (righe.At(i).CampoDatiGetRef(ncd) != prima.At(i).CampoDatiGetRef(ncd)) {
                beni->NotifyViewColumnDataChanged(ncd);
                break;
            }
        }
    }
}

// Fills the information panel for a position: the messages of the rules first, then a button for
// each code of the row with its description.
void FAssets::RecuperaInfo(InfoMessages &info, const PosizioneCella &posizione)
{
    KorCartella *cartella = GetCartella();
    KDTabDati *tabella = Tabella(posizione.idTabella);
    if (!cartella || !tabella)
        return;
    // Added before the row is read, so the rules can still report on a position for which GetRiga
    // finds no row.
    Regole().InfoRegole(cartella, info, posizione);
    TipoRiga riga;
    if (!tabella->GetRiga(posizione.riga, riga))
        return;
    // Gives an empty text when the code was not found, so the button then carries the bare code.
    // The index must come from a search in the same table.
    const auto descrizione = [](const KDTabDati *codici, int indice, int ncd) {
        return codici && indice >= 0 ? codici->GetRighe().At(indice).CampoDatiGetString(ncd)
                                     : QString();
    };
    const QString spazio = QStringLiteral(" ");
    if (posizione.idTabella == ID_TAB_MOVIMENTI || posizione.idTabella == ID_TAB_GIORNALE) {
        TipoMovAssets mov;
        // Journal rows are read in the same way, as both tables take their code columns from one
        // list. The checks collected in mov are not used here; the ids and row indexes are. The
        // asset's button also shows its book value.
        mov.Leggi(riga, m_beni, m_tipiAmmortamento, m_tipiMovimento);
        info.AggiungiBottoneComando(mov.idBene,
                                    mov.idBene + spazio
                                        + descrizione(m_beni, mov.rigaBene, B::CD_BASE_DESCRIPTION),
                                    descrizione(m_beni, mov.rigaBene, A::CD_BOOK_VALUE));
        info.AggiungiBottoneComando(mov.idTipoAmmortamento,
                                    mov.idTipoAmmortamento + spazio
                                        + descrizione(m_tipiAmmortamento,
                                                      mov.rigaTipoAmmortamento,
                                                      B::CD_BASE_DESCRIPTION));
        info.AggiungiBottoneComando(
            mov.idTipoMovimento,
            mov.idTipoMovimento + spazio
                + descrizione(m_tipiMovimento, mov.rigaTipoMovimento, B::CD_BASE_DESCRIPTION));
    } else if (posizione.idTabella == ID_TAB_BENI) {
        const QString tipo = riga.CampoDatiGetString(A::CD_AMORTISATION_TYPE);
        int indice = -1;
        // The index is set back to -1 after a failed search, because the value TrovaRiga leaves in
        // it is not relied on; descrizione needs a negative index for "not found".
        if (!m_tipiAmmortamento
            || !m_tipiAmmortamento->GetRighe().TrovaRiga(B::CD_BASE_ROW_ID, tipo, indice))
            indice = -1;
        info.AggiungiBottoneComando(
            tipo, tipo + spazio + descrizione(m_tipiAmmortamento, indice, B::CD_BASE_DESCRIPTION));
    }
}
