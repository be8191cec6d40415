/*
 * Finds, opens and checks the document of the previous year named in the base data.
 * GetCartellaAnnoPrecedente resolves the file, has the manager read it and, when it is
 * password-protected, asks for the password unless a stored check value shows that this pair of
 * documents was accepted before. GetContBaseAnnoPrecedente builds on it and returns the accounting
 * application inside. A document that is opened but then refused is released before null is
 * returned.
 */
#include "base/document/controllopassword.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/tipofileapp.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittoolguard.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/filedocumento.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>

namespace {

const QLatin1String kPrefissoControllo("pbkdf2-sha256");
// The bound texts hold no secret of their own (the passwords enter only as
// their stored check values), so a short derivation is enough here.
constexpr int kIterazioniLegame = 1000;

// What binds an accepted previous-year document to this one: its path, its
// header, its password check, and this document's name and password check.
QByteArray Legame(const QString &percorsoPrecedente,
                  const KorCartella &precedente,
                  const KorCartella &corrente)
{
    const QString intestazione = precedente.GetParametri().Intestazione1;
    // The order of these parts is part of the stored value. If it changes, or if one of the parts
    // does, such as the path after a move, the stored check no longer matches and the password is
    // asked for again.
    const QString testo = percorsoPrecedente + intestazione
                          + precedente.GetParametri().GetPasswordControllo() + intestazione
                          + NomeFileDocumento(corrente)
                          + corrente.GetParametri().GetPasswordControllo();
    return testo.toUtf8();
}

// Gives four parts joined by "$": prefix, iteration count, salt and digest, the last two in
// Base64, whose alphabet has no "$", so the split in VerificaControlloLegame finds the same four.
// The salt is drawn anew each time, so equal input gives different texts.
QString CreaControlloLegame(const QByteArray &legame)
{
    QByteArray sale(ControlloPassword::LunghezzaSale, Qt::Uninitialized);
    for (char &c : sale)
        c = char(QRandomGenerator::system()->bounded(256));
    const QByteArray digest = ControlloPassword::Pbkdf2Sha256(
        legame, sale, kIterazioniLegame, ControlloPassword::LunghezzaDigest);
    return QStringList{kPrefissoControllo,
                       QString::number(kIterazioniLegame),
                       QString::fromLatin1(sale.toBase64()),
                       QString::fromLatin1(digest.toBase64())}
        .join(QLatin1Char('$'));
}

// False for any other stored form, an older plain digest included.
bool VerificaControlloLegame(const QByteArray &legame, const QString &memorizzato)
{
    const QStringList parti = memorizzato.split(QLatin1Char('$'));
    if (parti.size() != 4 || parti.at(0) != kPrefissoControllo)
        return false;
    bool numero = false;
    const int iterazioni = parti.at(1).toInt(&numero);
    // The count comes from the stored text, so it is bounded before use: a huge value would keep
    // the derivation running for very long.
    if (!numero || iterazioni < 1 || iterazioni > ControlloPassword::IterazioniMassime)
        return false;
    const QByteArray sale = QByteArray::fromBase64(parti.at(2).toLatin1());
    const QByteArray atteso = QByteArray::fromBase64(parti.at(3).toLatin1());
    // fromBase64 skips characters it does not know instead of failing, so a damaged digest shows
    // up here by its length.
    if (sale.isEmpty() || atteso.size() != ControlloPassword::LunghezzaDigest)
        return false;
    return ControlloPassword::UgualiTempoCostante(
        ControlloPassword::Pbkdf2Sha256(legame, sale, iterazioni, atteso.size()), atteso);
}

} // namespace

KorCartella *ContBase::GetCartellaAnnoPrecedente(bool segnala, bool mantieni)
{
    KorCartella *cartella = GetCartella();
    const QString nome = datiBaseConta.nomeFileAnnoPrecedente;
    // Common exit for failures: gives null, and the "not found" message only when segnala is set.
    // An empty file name is reported in the same way.
    const auto fallito = [segnala, cartella, &nome]() -> KorCartella * {
        if (segnala) {
            if (MsgMgr *msg = ToolMgr::GetMsgMgr())
                msg->AggiungiMsgTestoExtra(
                    ContaMsg(ContaMsg::FILEANNOPREC_NONTROV), nome, cartella);
        }
        return nullptr;
    };
    KorCartMgr *mgr = ToolMgr::GetCartMgr();
    if (!cartella || !mgr || nome.isEmpty())
        return fallito();

    // The places are tried in turn, each only if the one before gave no document file.
    QString percorso = cartella->GetPercorsoAssoluto(nome);
    if (!IsFileDocumento(percorso))
        percorso = cartella->AggiungiPathCartella(nome);
    // A document that has no file name yet but knows the file it came from looks for the previous
    // year beside that file.
    if (!IsFileDocumento(percorso) && cartella->GetNomeFile().isEmpty()
        && !cartella->GetNomeFileOrigine().isEmpty())
        percorso = QFileInfo(cartella->GetNomeFileOrigine()).absoluteDir().absoluteFilePath(nome);
    if (!IsFileDocumento(percorso))
        return fallito();
    percorso = QFileInfo(percorso).absoluteFilePath();
    const QString proprio = QFileInfo(NomeFileDocumento(*cartella)).canonicalFilePath();
    // Canonical paths resolve links, so the document's own file is recognised under another path
    // too. The canonical path of a file that does not exist is empty, and the comparison is then
    // skipped.
    if (!proprio.isEmpty() && QFileInfo(percorso).canonicalFilePath() == proprio)
        return fallito();

    ContaMsg testoAttesa(ContaMsg::FILEANNOPREC_LETTURA);
    testoAttesa.Arg(percorso);
    WaitToolGuard attesa(testoAttesa, 1);
    KorCartella *precedente =
        mgr->LeggiDaFile(percorso, QString(), false, false, false, false, false);
    if (!precedente)
        return fallito();
    const auto rilascia = [mgr, precedente, &fallito]() {
        mgr->RilasciaCartella(precedente, false);
        return fallito();
    };
    // The manager may hand back this very document, which cannot be its own previous year.
    if (precedente == cartella || !TipoFileApp::CartelleCompatibili(precedente, cartella))
        return rilascia();

    if (precedente->GetParametri().HasPassword()) {
        const QByteArray legame = Legame(percorso, *precedente, *cartella);
        if (!VerificaControlloLegame(legame, datiBaseConta.hashFileAnnoPrecedente)) {
            bool accettata = false;
            {
                // The progress tool is paused only for the password check; the inner block ends
                // the pause before the result is used.
                WaitToolPausa pausa;
                accettata = precedente->VerificaPassword(QString());
            }
            if (!accettata)
                return rilascia();
            // Kept in the base data, so the next opening of the same pair passes the check above
            // without a password.
            datiBaseConta.hashFileAnnoPrecedente = CreaControlloLegame(legame);
        }
    }
    // With mantieni the document is also listed in cartelleAperte; without it, nothing here
    // remembers that it was opened.
    if (mantieni)
        cartelleAperte.append(precedente);
    return precedente;
}

ContBase *ContBase::GetContBaseAnnoPrecedente(bool segnala, bool mantieni)
{
    KorCartella *precedente = GetCartellaAnnoPrecedente(segnala, mantieni);
    if (!precedente)
        return nullptr;
    if (auto *app = qobject_cast<ContBase *>(precedente->GetApplicazione()))
        return app;
    // Taken off the list before the release, so that cartelleAperte does not keep a pointer to a
    // released document. This refusal gives no message, even with segnala.
    if (mantieni)
        cartelleAperte.removeOne(precedente);
    if (KorCartMgr *mgr = ToolMgr::GetCartMgr())
        mgr->RilasciaCartella(precedente, false);
    return nullptr;
}
