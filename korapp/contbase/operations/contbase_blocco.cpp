/*
 * Locks transactions up to a date, verifies the lock and removes it. Each locked row gets a
 * number, a running amount, a short digest of its own content and a chained digest that also
 * covers the chained digest of the row numbered before it, so a later change to a hashed field
 * breaks the chain from that row on. BloccaRegistrazioni extends the chain, VerificaBlocco
 * recomputes it from number 1 and SbloccaRegistrazioni cuts off its end. EseguiBloccoRegistrazioni
 * is the checked way in: it verifies the rows and the existing lock before it adds to them.
 */
#include "base/document/controllopassword.h"
#include "base/document/korcartella.h"
#include "base/document/listainfo.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/operazioneundo.h"
#include "base/document/storiaundo.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "system/apptext.h"
#include "system/cdate.h"
#include "system/cdecimal.h"
#include "system/contcampo.h"
#include "system/cprogrversion.h"
#include "system/cstringnumero.h"
#include "system/ctime.h"
#include "system/hashcalcola.h"

#include <QCryptographicHash>
#include <QSysInfo>
#include <QVarLengthArray>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int kData = 1010;
constexpr int kNumeroBlocco = 1050;
constexpr int kHashProgressivo = 1051;
constexpr int kImportoBlocco = 1052;
constexpr int kHashRiga = 1053;
// What an unlock removes from a row. CalcolaHashRiga skips the same four fields by their range,
// 1050 to 1053, so a new lock field has to be added here and fall within that range.
constexpr int kCampiBlocco[] = {kNumeroBlocco, kImportoBlocco, kHashProgressivo, kHashRiga};
constexpr int kEntrate = 1351;
constexpr int kImportoUscite = 1352; // Amount in double entry, Expenses in a cash book
constexpr int kSaldoCassa = 1353;
constexpr int kSaldoDoppia = 1362;
// Value of a row's protezione that marks it as locked. The lock pass skips such rows, and the
// unlock handles no others.
constexpr int kProtezioneBloccata = 2;
constexpr int kLunghezzaHashRiga = 8;

const QLatin1String kSezione("CONTADATIBASE");
const QLatin1String kSottosezione("PERIODOCONTA");
const QLatin1String kChiaveData("BloccoRegistrazioni_ActualDate");
const QLatin1String kChiavePw("BloccoRegistrazioni_Pw");

bool IsMetodoSupportato(int metodo)
{
    // IsValidMethod needs a second argument to write to; only its result is used here.
    int valido = metodo;
    return HashCalcola::IsValidMethod(metodo, valido);
}

// The printable form of a digest, as HashCalcola::HashString gives it.
QString TestoDigest(const QByteArray &digest, int metodo)
{
    // MD5, SHA-1 and method 0 are shown in hexadecimal, the other methods in Base64 without
    // padding: an MD5 digest takes 32 characters, a SHA-256 digest 43.
    if (metodo == HashCalcola::MetodoMd5 || metodo == 0 || metodo == HashCalcola::MetodoSha1)
        return QString::fromLatin1(digest.toHex());
    return QString::fromLatin1(digest.toBase64(QByteArray::OmitTrailingEquals));
}

void AggiungiUtf16(QCryptographicHash &hash, const QString &testo)
{
    // Two bytes for each UTF-16 unit, in the byte order of the machine; CalcolaHashRiga calls this
    // on little-endian machines only.
    hash.addData(reinterpret_cast<const char *>(testo.utf16()), testo.size() * 2);
}

void MessaggioDocumento(const TextDef &testo, KorCartella *cartella, const QString &extra = {})
{
    MsgMgr *msgMgr = ToolMgr::GetMsgMgr();
    if (!msgMgr)
        return;
    msgMgr->SetMsgDisplay(true);
    if (extra.isEmpty())
        msgMgr->AggiungiMsgCartella(testo, cartella);
    else
        msgMgr->AggiungiMsgTestoExtra(testo, extra, cartella);
}

int NumeroMassimo(const RigaList &righe)
{
    // An empty or non-numeric field converts to 0, so a table without locked rows gives 0.
    int massimo = 0;
    for (int i = 0; i < righe.Count(); ++i)
        massimo = std::max(massimo, righe.At(i).CampoDatiGetRef(kNumeroBlocco).toInt());
    return massimo;
}

void TogliBlocco(TipoRiga &riga)
{
    // Clears the fields only; the caller resets protezione where that is needed.
    for (const int ncd : kCampiBlocco)
        riga.CampoDatiRemove(ncd);
}

void Passo(WaitToolGuard &attesa, bool &annullato)
{
    // annullato stays true once set. Step comes first in the expression, so the progress still
    // advances after a cancel.
    if (WaitTool *tool = attesa.GetWaitTool())
        annullato = !tool->Step() || annullato;
}

// The settings rows of the lock date and password, as they are now.
RigaList ImpostazioniBlocco(const KorCartella *cartella)
{
    RigaList salvate;
    if (const KDTabDati *impostazioni = cartella->TabellaImpostazioni()) {
        salvate.idLista = impostazioni->GetRighe().idLista;
        for (const QLatin1String &chiave : {kChiaveData, kChiavePw})
            salvate.SetValoreChiavi(impostazioni->GetRighe(), kSezione, kSottosezione, chiave);
    }
    return salvate;
}

// One undo step of a lock or unlock: the rows as they were and the two
// settings rows, made only when the document records undo steps.
class PassoBlocco
{
public:
    PassoBlocco(KorCartella *cartella, KDTabDati *tabella, const TextDef &testo)
        : m_cartella(cartella)
        , m_tabella(tabella)
    {
        // Without undo recording m_passo stays null, and Registra and Conferma then do nothing, so
        // callers need not ask.
        if (!cartella->GetStoriaUndo()->IsAbilitato())
            return;
        // The base data is written before the settings rows are copied; otherwise the copy could
        // miss values that so far exist only in memory.
        cartella->ScriviDatiBase();
        m_passo = std::make_unique<ListaOperazioniUndo>(cartella, testo);
        m_impostazioni = ImpostazioniBlocco(cartella);
    }

    // To be called before the row is changed, since the row as passed is what undo brings back.
    // The operation on rows is created with the first one, so a step that changes no row holds the
    // settings alone.
    void Registra(const TipoRiga &riga, int indice)
    {
        if (!m_passo)
            return;
        if (!m_righe)
            m_righe = m_passo->AggiungiOperazione(OperazioneUndo::RIGHE_MODIFICATE, m_tabella);
        m_righe->AggiungiRiga(riga, indice);
    }

    // Hands the step over to the undo history. A PassoBlocco destroyed without this call leaves no
    // trace there.
    void Conferma()
    {
        if (!m_passo)
            return;
        m_passo->AggiungiOperazioneDocumento(OperazioneUndo::DOCUMENTO, m_cartella)
            ->SetImpostazioniSalvate(m_impostazioni);
        m_cartella->GetStoriaUndo()->AggiungiPasso(std::move(m_passo));
    }

private:
    KorCartella *m_cartella;
    KDTabDati *m_tabella;
    std::unique_ptr<ListaOperazioniUndo> m_passo;
    OperazioneUndo *m_righe = nullptr;
    RigaList m_impostazioni;
};

} // namespace

bool ContBase::HasPasswordBlocco() const
{
    return !datiBaseConta.bloccoRegistrazioniPw.isEmpty();
}

bool ContBase::VerificaPasswordBlocco(const QString &password) const
{
    return ControlloPassword::VerificaEsatta(password, datiBaseConta.bloccoRegistrazioniPw);
}

QVector<int> ContBase::GetColonneOrdinateBlocco() const
{
    QVector<int> colonne;
    if (!tabMovimenti)
        return colonne;
    for (const TipoColonna &colonna : tabMovimenti->GetListaViste().GetCampi().GetColonne())
        colonne.append(colonna.GetNrCampoDati());
    // CalcolaHashRiga walks columns and fields in parallel and relies on this order: with 1020
    // before 1010 it would already be past field 1010 and miss it. A number listed twice would put
    // its text into the digest twice.
    std::sort(colonne.begin(), colonne.end());
    colonne.erase(std::unique(colonne.begin(), colonne.end()), colonne.end());
    return colonne;
}

bool ContBase::CalcolaHashRiga(const QVector<int> &colonne,
                               const TipoRiga &riga,
                               QString &progressivo,
                               QString &hashRiga) const
{
    // progressivo goes in as the chained digest of the row numbered before, empty for number 1,
    // and comes out as the digest of this row. Rows must therefore be passed in the order of their
    // numbers. An unsupported method or a missing document clears both texts and gives false.
    const KorCartella *cartella = GetCartella();
    const int metodo = cartella ? cartella->GetParametri().hashMethod : -1;
    if (!IsMetodoSupportato(metodo)) {
        progressivo.clear();
        hashRiga.clear();
        return false;
    }
    const bool libroCassa = IsLibroCassa();
    const bool doppia = IsContDoppia();
    // Both the columns and the stored fields ascend by number: one merge walk.
    const ContCampo campi = riga.GetCampiDati();
    const VociCampo &voci = campi.Voci();
    QVarLengthArray<const QString *, 128> contenuto;
    int v = 0;
    for (const int ncd : colonne) {
        // Lock number and amount enter further down, through coda. The two digests are results and
        // cannot be part of their own input.
        if (ncd < 1 || (ncd >= kNumeroBlocco && ncd <= kHashRiga))
            continue;
        // The balance column of the accounting type is left out, so a balance that changes does
        // not alter the digest of a locked row.
        if ((libroCassa && ncd == kSaldoCassa) || (doppia && ncd == kSaldoDoppia))
            continue;
        while (v < voci.size() && voci.at(v).colonna < ncd)
            ++v;
        // An empty field counts like a missing one, so the digest does not depend on which of the
        // two the row holds.
        if (v < voci.size() && voci.at(v).colonna == ncd && !voci.at(v).testo.isEmpty())
            contenuto.append(&voci.at(v).testo);
    }
    // The chained digest covers the lock number, the running amount and the previous chained
    // digest after the content, in this order. Number and amount must therefore be in the row
    // before the call.
    const QString *const coda[] = {
        &riga.CampoDatiGetRef(kNumeroBlocco), &riga.CampoDatiGetRef(kImportoBlocco), &progressivo};
    const bool codaVuota = std::all_of(
        std::begin(coda), std::end(coda), [](const QString *t) { return t->isEmpty(); });

    QString linea;
    if (QSysInfo::ByteOrder != QSysInfo::LittleEndian) {
        QString testo;
        // The same content and the same order as in the other branch, but gathered into one text,
        // because the characters in memory are not little-endian here.
        for (const QString *t : contenuto)
            testo += *t;
        linea = HashCalcola::HashString(testo, metodo);
        for (const QString *t : coda)
            testo += *t;
        progressivo = HashCalcola::HashString(testo, metodo);
    } else {
        // The characters are UTF-16LE already and go to the hash as they are
        // stored. The chained digest extends the row's content, so one hash
        // takes the content once: result() finishes a copy of the state and
        // the data can go on.
        QCryptographicHash hash(HashCalcola::Algoritmo(metodo));
        for (const QString *t : contenuto)
            AggiungiUtf16(hash, *t);
        if (!contenuto.empty())
            linea = TestoDigest(hash.result(), metodo);
        // With no content, no number, no amount and no previous digest there is nothing to chain,
        // and the result is empty instead of the digest of no data.
        if (contenuto.empty() && codaVuota) {
            progressivo.clear();
        } else {
            for (const QString *t : coda)
                AggiungiUtf16(hash, *t);
            progressivo = TestoDigest(hash.result(), metodo);
        }
    }
    // The first 8 characters of the content digest. A row without content gets 8 spaces, so the
    // length is the same for all rows.
    hashRiga = linea.left(kLunghezzaHashRiga).leftJustified(kLunghezzaHashRiga, QLatin1Char(' '));
    // Inserted from the back, so that a dot does not shift the positions still to come. A digest
    // of 32 characters becomes four groups of 8, 35 characters in all; one of 43 becomes 8, 8, 8
    // and 19. The dotted form is stored and also enters the next row's digest.
    for (const int posizione : {24, 16, 8}) {
        if (progressivo.size() > posizione)
            progressivo.insert(posizione, QLatin1Char('.'));
    }
    return true;
}

bool ContBase::ControllaErroriRegistrazioni(StatoBlocco &stato)
{
    bool errori = false;
    VerificaMovimenti(errori);
    // Only ever sets the flag, so an error noted in stato earlier is kept.
    if (errori)
        stato.erroriTrovati = true;
    return errori;
}

bool ContBase::EseguiBloccoRegistrazioni(const QString &data, const QString &password)
{
    StatoBlocco stato;
    ControllaErroriRegistrazioni(stato);
    VerificaBlocco(stato);
    KorCartella *cartella = GetCartella();
    // Tested before the errors, so a broken lock is the one reported when both apply. With no lock
    // date VerificaBlocco leaves stato untouched, and the value tested is then the initial one of
    // StatoBlocco.
    if (!stato.bloccoValido) {
        MessaggioDocumento(ContaMsg(ContaMsg::BLOCCO_ULTIMONONVALIDO), cartella);
        return false;
    }
    if (stato.erroriTrovati) {
        MessaggioDocumento(ContaMsg(ContaMsg::BLOCCO_TROVATIERRORI), cartella);
        return false;
    }
    // Dates are compared as texts, here and in the functions below, which gives their order in
    // time only if they run year, month, day. dataBlocco is filled in by a successful
    // VerificaBlocco.
    if (data < stato.dataBlocco) {
        MessaggioDocumento(ContaMsg(ContaMsg::BLOCCO_DATANONVALIDA), cartella);
        return false;
    }
    // Same date and no password: there is nothing to do, and rows added since with an earlier date
    // are not locked by this call. With a password the call goes on, so the password can be
    // replaced.
    if (data == stato.dataBlocco && password.isEmpty())
        return true;
    return BloccaRegistrazioni(data, password);
}

bool ContBase::BloccaRegistrazioni(const QString &data, const QString &password)
{
    KorCartella *cartella = GetCartella();
    if (!cartella || !tabMovimenti)
        return false;
    DatiBaseConta &d = datiBaseConta;
    // The lock date only moves forward here; moving it back is the work of SbloccaRegistrazioni.
    if (data < d.bloccoRegistrazioniData)
        return false;
    if (!IsMetodoSupportato(cartella->GetParametri().hashMethod)) {
        MessaggioDocumento(ContaMsg(ContaMsg::BLOCCO_ALGORITMOHASHNONSUPPORTATO), cartella);
        return false;
    }

    // Amount columns with their sign.
    std::vector<std::pair<int, bool>> colonneImporto;
    // A cash book adds its income and subtracts its expenses: 100 in and 30 out raise the running
    // amount by 70. Double entry adds up its one amount column. With neither type the list stays
    // empty and the sum is carried on unchanged.
    if (IsContDoppia())
        colonneImporto = {{kImportoUscite, false}};
    else if (IsContCassa())
        colonneImporto = {{kEntrate, false}, {kImportoUscite, true}};
    const QVector<int> colonne = GetColonneOrdinateBlocco();
    const CArrotonda &arrotonda = cartella->GetParametri().arrotonda;

    RigaList &righe = tabMovimenti->GetRigaList(RigaList::IdListaBase);
    int numero = NumeroMassimo(righe);
    QString progressivo;
    CDecimal somma;
    // Continues the existing chain from the row with the highest number. If that is 12, the next
    // row locked gets 13, takes the chained digest of row 12 as its predecessor and adds to the
    // amount of row 12. With no numbered row, chain and sum start empty.
    if (numero > 0) {
        const QString testoNumero = QString::number(numero);
        for (int i = 0; i < righe.Count(); ++i) {
            const TipoRiga &riga = righe.At(i);
            if (riga.CampoDatiGetRef(kNumeroBlocco) == testoNumero) {
                progressivo = riga.CampoDatiGetRef(kHashProgressivo);
                somma = CStringNumero::ConvToDecimal(riga.CampoDatiGetRef(kImportoBlocco));
                break;
            }
        }
    }

    PassoBlocco passo(cartella, tabMovimenti, ContaText(ContaText::UNDO_BLOCCAMOVIMENTI));
    int bloccate = 0;
    {
        WaitToolGuard attesa(ContaText(ContaText::UNDO_BLOCCAMOVIMENTI), righe.Count());
        bool annullato = false;
        QString hashRiga;
        for (int i = 0; i < righe.Count(); ++i) {
            // A cancel is not acted on: the loop runs to its end, so the numbering is not broken
            // off before the lock date is stored.
            Passo(attesa, annullato);
            TipoRiga &riga = righe.At(i);
            // Rows locked earlier keep their number and digests. A row dated before them but
            // entered later gets a higher number, so the numbers need not follow the table or the
            // dates.
            if (riga.protezione == kProtezioneBloccata)
                continue;
            const QString &dataRiga = riga.CampoDatiGetRef(kData);
            // A row without a date stays open whatever the lock date is.
            if (dataRiga.isEmpty() || dataRiga > data)
                continue;
            // Before the first change to the row, so that undo gets it as it was.
            passo.Registra(riga, i);
            riga.CampoDatiSetString(kNumeroBlocco, QString::number(++numero));
            for (const auto &colonna : colonneImporto) {
                const CDecimal importo =
                    CStringNumero::ConvToDecimal(riga.CampoDatiGetRef(colonna.first));
                if (colonna.second)
                    somma -= importo;
                else
                    somma += importo;
            }
            // The running amount is kept whatever its length: emptying it
            // would restart the sum at the next lock.
            riga.CampoDatiSetString(kImportoBlocco,
                                    CStringNumero::ConvFromDecimal(somma, arrotonda));
            // Number and running amount are part of the digest and are set by now. progressivo
            // then carries this row's digest into the next row.
            CalcolaHashRiga(colonne, riga, progressivo, hashRiga);
            riga.CampoDatiSetString(kHashProgressivo, progressivo);
            riga.CampoDatiSetString(kHashRiga, hashRiga);
            riga.protezione = kProtezioneBloccata;
            ++bloccate;
        }
    }

    // No new row, same date and same password: nothing has changed, so the function gives false
    // and the undo step is dropped unconfirmed. A different password or a later date is stored
    // even when no row was locked.
    if (bloccate == 0 && data == d.bloccoRegistrazioniData && VerificaPasswordBlocco(password))
        return false;

    passo.Conferma();
    d.bloccoRegistrazioniData = data;
    d.bloccoRegistrazioniPw = ControlloPassword::CreaEsatta(password);
    tabMovimenti->SetModificato(true);
    tabMovimenti->NotifyViewResetTable();
    cartella->SetModificata(true);
    return true;
}

bool ContBase::VerificaBlocco(StatoBlocco &stato)
{
    const QString dataBlocco = datiBaseConta.bloccoRegistrazioniData;
    // No lock in use counts as success, and stato keeps the values it came with.
    if (dataBlocco.isEmpty())
        return true;
    stato.bloccoUsato = true;
    // Stays false through all the early exits below, a cancel included, and becomes true only once
    // the whole chain has matched.
    stato.bloccoValido = false;
    KorCartella *cartella = GetCartella();
    if (!cartella || !IsMetodoSupportato(cartella->GetParametri().hashMethod)) {
        MessaggioDocumento(ContaMsg(ContaMsg::BLOCCO_ALGORITMOHASHNONSUPPORTATO), cartella);
        return false;
    }
    if (!tabMovimenti)
        return false;

    const QVector<int> colonne = GetColonneOrdinateBlocco();
    const RigaList &righe = tabMovimenti->GetRighe();
    const int massimo = NumeroMassimo(righe);
    // One step for each row in the first loop and one for each lock number in the second.
    WaitToolGuard attesa(qlonglong(massimo) + righe.Count());
    bool annullato = false;
    int numerate = 0;
    // Row of each lock number, by the number's decimal text.
    std::vector<int> indice(size_t(massimo) + 1, -1);
    for (int i = 0; i < righe.Count(); ++i) {
        Passo(attesa, annullato);
        if (annullato)
            return false;
        const QString &numero = righe.At(i).CampoDatiGetRef(kNumeroBlocco);
        if (numero.isEmpty())
            continue;
        ++numerate;
        const int n = numero.toInt();
        // The number must be written exactly as QString::number gives it, so "007" is not accepted
        // for 7. When two rows share a number, the first one keeps the place.
        if (n >= 1 && n <= massimo && indice[size_t(n)] < 0 && numero == QString::number(n))
            indice[size_t(n)] = i;
    }
    // Numbers 1, 2 and 4 are three rows against a highest number of 4 and fail here. Numbers 1, 3
    // and 3 pass this test, but leave no row for 2 and fail in the next loop.
    if (numerate != massimo)
        return false;

    // Stays -1 when there is a lock date but no numbered row, a case that counts as valid.
    stato.ultimoNumero = -1;
    QString progressivo;
    QString hashRiga;
    int rigaUltima = -1;
    // Goes by lock number and not by table position, because the chain was built in that order. It
    // starts from an empty digest, as the first lock did.
    for (int n = 1; n <= massimo; ++n) {
        const int trovata = indice[size_t(n)];
        if (trovata < 0)
            return false;
        const TipoRiga &riga = righe.At(trovata);
        CalcolaHashRiga(colonne, riga, progressivo, hashRiga);
        // Ends at the first difference: if row 5 was altered, ultimoNumero stays at 4, the last
        // row that matched.
        if (progressivo != riga.CampoDatiGetRef(kHashProgressivo)
            || hashRiga != riga.CampoDatiGetRef(kHashRiga))
            return false;
        stato.ultimoNumero = n;
        rigaUltima = trovata;
        Passo(attesa, annullato);
        if (annullato)
            return false;
    }
    stato.bloccoValido = true;
    stato.dataBlocco = dataBlocco;
    if (rigaUltima >= 0) {
        const TipoRiga &ultima = righe.At(rigaUltima);
        stato.ultimaData = ultima.CampoDatiGetRef(kData);
        stato.ultimoImporto = ultima.CampoDatiGetRef(kImportoBlocco);
        stato.ultimoHashProgressivo = ultima.CampoDatiGetRef(kHashProgressivo);
    }
    return true;
}

void ContBase::EseguiSbloccoRegistrazioni(const QString &data)
{
    // The result is not used; the application is refreshed whether or not rows were unlocked.
    SbloccaRegistrazioni(data, true);
    if (KorCartella *cartella = GetCartella())
        cartella->AggiornaApplicazione();
}

bool ContBase::SbloccaRegistrazioni(const QString &data, bool registraUndo)
{
    KorCartella *cartella = GetCartella();
    DatiBaseConta &d = datiBaseConta;
    // The new date must lie before the current one. An empty date comes before all others and so
    // removes the whole lock.
    if (!cartella || !tabMovimenti || d.bloccoRegistrazioniData.isEmpty()
        || !(data < d.bloccoRegistrazioniData))
        return false;
    QString nuova = data;
    // A date up to and including the start of the accounting period is treated like an empty one:
    // everything is unlocked.
    if (nuova <= d.dataInizio)
        nuova.clear();

    RigaList &righe = tabMovimenti->GetRigaList(RigaList::IdListaBase);
    if (!nuova.isEmpty()) {
        // Highest number among the rows that would stay locked. A row to be unlocked must not have
        // a lower one, or the remaining numbers would have a gap.
        int massimo = 0;
        for (int i = 0; i < righe.Count(); ++i) {
            const TipoRiga &riga = righe.At(i);
            if (riga.CampoDatiGetRef(kData) <= nuova)
                massimo = std::max(massimo, riga.CampoDatiGetRef(kNumeroBlocco).toInt());
        }
        for (int i = 0; i < righe.Count(); ++i) {
            const TipoRiga &riga = righe.At(i);
            const int numero = riga.CampoDatiGetRef(kNumeroBlocco).toInt();
            // Example: row 3 is dated 20 January, and row 5, locked in a later pass, 10 January.
            // Going back to 15 January would keep 5 and drop 3, so the request is refused before
            // anything is changed. Going back to 5 January drops both and is possible as far as
            // these two are concerned.
            if (riga.CampoDatiGetRef(kData) > nuova && numero > 0 && numero < massimo) {
                MessaggioDocumento(ContaMsg(ContaMsg::SBLOCCO_DATANONVALIDA),
                                   cartella,
                                   CStringNumero::ConvSNumToDateLongYear(nuova));
                return false;
            }
        }
    }

    std::unique_ptr<PassoBlocco> passo;
    // Created after the check, when nothing has been changed yet, so it copies the settings of the
    // lock still in place.
    if (registraUndo)
        passo = std::make_unique<PassoBlocco>(
            cartella, tabMovimenti, ContaText(ContaText::UNDO_SBLOCCAMOVIMENTI));
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        if (riga.protezione != kProtezioneBloccata)
            continue;
        // Rows up to the new date keep their lock fields. Their digests stay valid, since each
        // depends only on lower numbers, and these remain as well.
        if (!nuova.isEmpty() && riga.CampoDatiGetRef(kData) <= nuova)
            continue;
        if (passo)
            passo->Registra(riga, i);
        TogliBlocco(riga);
        riga.protezione = 0;
    }
    if (passo)
        passo->Conferma();
    d.bloccoRegistrazioniData = nuova;
    // A partial unlock keeps the password for the rest of the lock; a full one removes it together
    // with the date.
    if (nuova.isEmpty())
        d.bloccoRegistrazioniPw.clear();
    tabMovimenti->SetModificato(true);
    tabMovimenti->NotifyViewResetTable();
    cartella->SetModificata(true);
    return true;
}

bool ContBase::RimuoviBloccoRiga(TipoRiga &riga) const
{
    // For a row that carries lock fields without being locked. Left in place, its number would
    // count in NumeroMassimo and make VerificaBlocco fail, as a duplicate or a surplus. True means
    // that the fields were removed; a locked row is not touched.
    if (riga.protezione == kProtezioneBloccata || riga.CampoDatiGetRef(kNumeroBlocco).isEmpty())
        return false;
    TogliBlocco(riga);
    return true;
}

void ContBase::AggiungiInfoBlocco(ListaInfo *info, const StatoBlocco &stato, bool conSezioneBase)
{
    if (!info)
        return;
    const KorCartella *cartella = GetCartella();
    if (conSezioneBase && cartella) {
        const int metodo = cartella->GetParametri().hashMethod;
        info->SetSezione(AppText(AppText::STAT_SECTION_BASE));
        info->AggiungiTitolo(AppText(AppText::STAT_TITOLO), QString());
        info->AggiungiDataOra(AppText(AppText::STAT_DATE), CDate::Oggi(), ListaInfo::TipoData);
        info->AggiungiDataOra(
            AppText(AppText::STAT_TIME), CTime::CurrentTime(), ListaInfo::TipoOra);
        info->AggiungiTesto(AppText(AppText::STAT_PROGRAMVERSION),
                            CProgrVersion::GetProgramVersion());
        // A method that is not supported is listed by its number, as it has no name to show.
        info->AggiungiTesto(AppText(AppText::STAT_HASH_ALGORITHM),
                            IsMetodoSupportato(metodo) ? HashCalcola::GetMethodName(metodo)
                                                       : QString::number(metodo));
        info->AggiungiTesto(AppText(AppText::STAT_CARTELLA_FILE), cartella->GetNomeFile());
        info->AggiungiTesto(AppText(AppText::STAT_CARTELLA_INTESTAZIONE1),
                            cartella->GetParametri().Intestazione1);
        info->AggiungiTesto(AppText(AppText::STAT_CARTELLA_INTESTAZIONE2),
                            cartella->GetParametri().Intestazione2);
    }
    info->AggiungiRigaVuota();
    info->SetSezione(AppText(AppText::STAT_VARIA_LOCK_SECTION));
    info->AggiungiTitolo(AppText(AppText::STAT_VARIA_LOCK_TITOLO), QString());
    info->AggiungiSiNo(AppText(AppText::STAT_VARIA_HASHBLOCCOUSED), stato.bloccoUsato);
    // Without a lock the section ends after this one answer.
    if (!stato.bloccoUsato)
        return;
    // The values below come from VerificaBlocco. After a failed check, date and amount hold what
    // stato had at the start, since they are filled only on success, while the last number can
    // show how far the chain matched.
    info->AggiungiSiNo(AppText(AppText::STAT_VARIA_HASHBLOCCOVALID), stato.bloccoValido);
    info->AggiungiDataOra(
        ContaText(ContaText::STAT_BASE_BLOCCOACTUALDATE), stato.dataBlocco, ListaInfo::TipoData);
    info->AggiungiSiNo(AppText(AppText::STAT_VARIA_HASHBLOCCOPWDPROTECTED), HasPasswordBlocco());
    info->AggiungiTesto(ContaText(ContaText::STAT_BASE_BLOCCOLASTNUM),
                        QString::number(stato.ultimoNumero));
    info->AggiungiDataOra(
        ContaText(ContaText::STAT_BASE_BLOCCOLASTDATE), stato.ultimaData, ListaInfo::TipoData);
    info->SetEtichetta(ContaText(ContaText::STAT_BASE_BLOCCOLASTAMOUNT));
    info->SetValore(stato.ultimoImporto, ListaInfo::TipoNumero);
    info->AggiungiRiga();
    info->AggiungiTesto(ContaText(ContaText::STAT_BASE_BLOCCOLASTHASHROPGR),
                        stato.ultimoHashProgressivo);
}
