/*
 * Turns a bank statement file into a new cash book. Registra hands Leggi to the foreign-file
 * reader; Leggi creates an empty cash document, lets CD_ImportaMovimenti read and process the
 * statement into it, then fills in headers, currency and opening balance before recalculating. The
 * new document is released on every failure and reaches the caller only after the last step.
 */
#include "korapp/doppiaba/import/estrattoincassa.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametricartella.h"
#include "base/document/tipofileapp.h"
#include "base/file/filetokorvel.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "korapp/doppiaba/import/cd_importamovimenti.h"
#include "korapp/doppiaba/contcassa.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>

namespace {

constexpr TipoFileApp kTipoCassa(130, 100, TipoFileApp::VERSIONE_CORRENTE);
constexpr int kNcdSaldoApertura = 1024;
// Computed columns of the transactions that a statement does not fill.
constexpr int kColonneNascoste[] = {1350, 1356};

// Decides only which reader may report a refusal; with ALTRO both readers are still tried, but
// quietly.
enum Tipo { ALTRO, CAMT, MT940 };

// What the start of the file looks like: the namespace of a camt document,
// or MT940 tags at the start of a line.
Tipo TipoEstratto(const QString &nomeFile)
{
    QFile file(nomeFile);
    if (!file.open(QIODevice::ReadOnly))
        return ALTRO;
    // The first 4096 bytes are enough for a guess: ":20:" or ":60F:" at the start of a line counts
    // as MT940, while "x:20:" does not. Latin-1 turns each byte into one character, so the match
    // works whatever the encoding.
    const QByteArray inizio = file.read(4096);
    if (inizio.contains("camt.05"))
        return CAMT;
    static const QRegularExpression tag(
        QStringLiteral("(^|[\\r\\n])\\s*:(20|25|28C?|60F|61|62F):"));
    return tag.match(QString::fromLatin1(inizio.constData(), inizio.size())).hasMatch() ? MT940
                                                                                        : ALTRO;
}

} // namespace

void EstrattoInCassa::Registra()
{
    FileToKorvel::SetLettoreEstratto(&EstrattoInCassa::Leggi);
}

KorCartella *EstrattoInCassa::Leggi(const QString &nomeFile)
{
    KorCartMgr *mgr = ToolMgr::GetCartMgr();
    if (!mgr)
        return nullptr;
    KorCartella *cartella = FileToKorvel::NuovoDocumento(kTipoCassa);
    if (!cartella)
        return nullptr;
    // Covers each return below until dismiss. The importer is declared later and therefore
    // destroyed first, while the cash book it works on still exists.
    auto rilascia = qScopeGuard([mgr, cartella] { mgr->RilasciaCartella(cartella, false); });
    auto *cassa = qobject_cast<ContCassa *>(cartella->GetApplicazione());
    if (!cassa)
        return nullptr;

    CD_ImportaMovimenti importa(cassa, nomeFile, false);
    // A file that is no statement goes on to the other readers without a
    // word; one that starts as a statement and is refused says why.
    const Tipo tipo = TipoEstratto(nomeFile);
    if (!importa.LeggiCamt(tipo == CAMT) && !importa.LeggiMT940(tipo == MT940))
        return nullptr;
    if (importa.GetRighe().Count() == 0) {
        if (MsgMgr *msg = ToolMgr::GetMsgMgr())
            msg->AggiungiMsgTesto(
                QCoreApplication::translate(
                    "EstrattoInCassa",
                    "%1: the bank statement holds no transaction; nothing was read")
                    .arg(nomeFile));
        return nullptr;
    }
    if (!importa.ElaboraMovimentiBanca(false))
        return nullptr;

    const ImportaMov_Parametri &estratto = importa.parametri;
    ParametriCartella &impostazioni = cartella->GetParametri();
    impostazioni.Intestazione1 = estratto.csTitolare;
    impostazioni.Intestazione2 = estratto.csIban;
    // A statement without a currency leaves the new document's own base currency in place.
    if (!estratto.csDivisa.isEmpty()) {
        cassa->datiBaseConta.divisaBase = estratto.csDivisa;
        cassa->AggiornaIntestazioniDivisa(nullptr);
    }
    const int riga = cassa->GetRigaContoCassa();
    const QString apertura = estratto.GetSaldoApertura(impostazioni.arrotonda);
    KDTabDati *conti = cartella->GetDataUnit(ContBase::ID_TAB_CONTI);
    // The opening amount has to be in the accounts table before Ricalcola, because the balances
    // start from it.
    if (riga >= 0 && !apertura.isEmpty() && conti)
        conti->CampoDatiSet(riga, kNcdSaldoApertura, apertura);
    cassa->ScriviImpostazioni();
    cassa->Ricalcola();

    if (KDTabDati *movimenti = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)) {
        // The views are changed in a local copy, which takes effect only when it is set back on
        // the table.
        ListaViste viste = movimenti->GetListaViste();
        for (const int ncd : kColonneNascoste)
            viste.SetColonnaVisibileVista(1, ncd, false);
        movimenti->SetListaViste(viste);
    }
    rilascia.dismiss();
    return cartella;
}
