/*
 * Imports data into the accounting from a file, the clipboard or the output of an import filter.
 * The dialog yields a result code and a base type, and the pair selects the importer and the table
 * that receives the rows. A filter runs first and writes its text to a temporary file, which then
 * goes through the same selection as a file chosen by the user. The row count taken before the
 * import lets the window show the first new row at the end.
 */
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/appcommonfileext.h"
#include "base/services/msgmgr.h"
#include "base/services/pr2app.h"
#include "base/services/tipofile.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/contbase.h"
#include "system/systemmsg.h"
#include "ui/boxes/kormessagebox.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/korapp/accounting/contabasewindow.h"
#include "ui/korapp/accounting/dlgimportafile.h"
#include "ui/korapp/accounting/importatoriconta.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QRegExp>
#include <QTemporaryFile>
#include <QTextStream>

#include <memory>

namespace {

// The file is not created yet: the caller must open it, and only then does it have its final name
// in place of the X marks. Destroying the object deletes the file, so the pointer has to live as
// long as the name is in use.
std::unique_ptr<QTemporaryFile> NuovoTemporaneo()
{
    QString cartella = Pr2App::GetPath(Pr2App::PATH_TEMP);
    if (cartella.isEmpty())
        cartella = QDir::tempPath();
    return std::make_unique<QTemporaryFile>(
        QDir(cartella).filePath(QStringLiteral("kortempXXXXXX")));
}

// Looks at the name only, not at the content. The name is put in lower case first, so with "zip"
// in the list "Estratti.ZIP" counts as an archive.
bool IsArchivio(const QString &file)
{
    const QString nome = QFileInfo(file).fileName().toLower();
    for (const QString &estensione : AppCommonFileExt(AppCommonFileExt::ARCHIVIO).GetEstensioni()) {
        if (nome.endsWith(QLatin1Char('.') + estensione))
            return true;
    }
    return false;
}

} // namespace

void ContaBaseWindow::ImportaFile()
{
    ContBase *conta = GetContBase();
    KorCartella *cartella = conta ? conta->GetCartella() : nullptr;
    if (!cartella)
        return;
    DlgImportaFile dialogo(conta, this);
    if (dialogo.exec() != QDialog::Accepted)
        return;

    QString file = cartella->GetPercorsoAssoluto(dialogo.nomeFile);
    // These are copies because a filter replaces them below. The base type stays as chosen, since
    // it still decides the table after the filter has run.
    bool utf8 = dialogo.utf8;
    bool appunti = dialogo.usaClipboard;
    int codice = dialogo.tipoRisultato;
    const int tipo = dialogo.tipoBase;
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr()) {
        messaggi->ClearList(cartella);
        messaggi->SetMsgDisplay(true);
    }

    // Held open until the import has run and removed on every way out, so
    // that no other process can take the name in between.
    std::unique_ptr<QTemporaryFile> temporaneo;
    if (codice == 51) {
        ICatalogoFiltriImporta *catalogo = ICatalogoFiltriImporta::Get();
        std::unique_ptr<IFiltroImporta> filtro =
            catalogo ? catalogo->TrovaFiltro(dialogo.fileScript) : nullptr;
        if (!filtro)
            return;
        ContestoFiltroImporta contesto;
        contesto.cartella = cartella;
        KorCartMgr *documenti = ToolMgr::GetCartMgr();
        // This kind of filter reads a whole document instead of text. The document loaded here has
        // to be released again once the filter has run.
        if (filtro->GetInputFormat() == IFiltroImporta::InputAc2) {
            contesto.documentoInput =
                documenti ? documenti->LeggiDaFile(file, QString(), false) : nullptr;
        } else if (appunti) {
            // Plain text is preferred, and the HTML form is read only when the text is empty.
            const QMimeData *dati = QApplication::clipboard()->mimeData();
            contesto.testoInput = dati ? dati->text() : QString();
            if (contesto.testoInput.isEmpty() && dati)
                contesto.testoInput = dati->html();
        } else {
            QFile ingresso(file);
            if (!ingresso.open(QIODevice::ReadOnly)) {
                if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
                    messaggi->AggiungiMsgTestoExtra(
                        SystemMsg(SystemMsg::ERR_FILENONTROVATO), file, cartella);
                return;
            }
            // The bytes go to the filter undecoded, so the encoding is the filter's business and
            // the dialog's UTF-8 choice is not used here.
            contesto.testoInput = filtro->Decodifica(ingresso.readAll());
        }
        const bool riuscito = filtro->Esegui(contesto);
        // Released before the result is checked, so a failed filter does not leave the document
        // loaded.
        if (contesto.documentoInput && documenti)
            documenti->RilasciaCartella(contesto.documentoInput);
        contesto.documentoInput = nullptr;
        if (!riuscito) {
            KorMessageBox::critical(filtro->GetErrorMsg(), this);
            return;
        }
        if (contesto.testoOutput.isEmpty())
            return;
        temporaneo = NuovoTemporaneo();
        if (!temporaneo->open())
            return;
        {
            // The inner block ends the stream before the file goes on. Both flushes are needed
            // because the importer opens the file by name and would miss text still held in a
            // buffer.
            QTextStream uscita(temporaneo.get());
            uscita.setCodec("UTF-8");
            uscita << contesto.testoOutput;
            uscita.flush();
        }
        temporaneo->flush();
        file = temporaneo->fileName();
        // The filter's output is now treated as a UTF-8 file, and the clipboard must be switched
        // off or the importers would read it instead of this file.
        utf8 = true;
        appunti = false;
        // Code 50 leaves the choice of table to the base type: with type 32 the text goes to the
        // transactions, with type 128 to the VAT codes. Simple transactions take code 104 whatever
        // the type.
        codice = filtro->GetOutputFormat() == IFiltroImporta::OutputMovimentiSemplici ? 104 : 50;
    }

    IImportatoriConta *importatori = IImportatoriConta::Get();
    KDTabDati *destinazione = nullptr;
    auto tabella = [cartella](int id) {
        return cartella->GetDataUnit(id);
    };
    const bool doppia = conta->IsContDoppia();
    int primaRiga = -1;
    // Has to run before the importer. With 10 rows in the table it stores 10, the index just after
    // the existing rows and so that of the first row added at the end. A missing table gives -1,
    // and nothing is shown later.
    auto prima = [&](int id) {
        destinazione = tabella(id);
        primaRiga = destinazione ? destinazione->GetRighe().Count() : -1;
    };
    if (codice == 101) {
        prima(ContBase::ID_TAB_MOVIMENTI);
        importatori->CD_RiprendiCassa(conta, file);
    } else if (codice == 100 && doppia) {
        // Codes 100 and 102 also depend on the kind of accounting. If it does not fit, no later
        // branch takes them and nothing is imported.
        prima(ContBase::ID_TAB_MOVIMENTI);
        importatori->CD_ImportaMovimenti(conta, IImportatoriConta::DaDoppia, file, utf8, false);
    } else if (codice == 102 && doppia) {
        prima(ContBase::ID_TAB_MOVIMENTI);
        importatori->CD_ImportaMovimenti(
            conta, IImportatoriConta::EntrateUsciteInDoppia, file, utf8, false);
    } else if (codice == 102 && conta->IsEntrateUscite()) {
        prima(ContBase::ID_TAB_MOVIMENTI);
        importatori->CD_ImportaMovimenti(
            conta, IImportatoriConta::DaEntrateUscite, file, utf8, false);
    } else if (tipo == 32 && codice == 50) {
        prima(ContBase::ID_TAB_MOVIMENTI);
        importatori->CD_ImportaMovimenti(
            conta, IImportatoriConta::TxtColHeader, file, utf8, appunti);
    } else if (codice == 104) {
        prima(ContBase::ID_TAB_MOVIMENTI);
        importatori->CD_ImportaMovimenti(
            conta, IImportatoriConta::TxtEstratto, file, utf8, appunti);
    } else if (codice == 112) {
        prima(ContBase::ID_TAB_MOVIMENTI);
        importatori->CD_ImportaMovimenti(conta, IImportatoriConta::MT940, file, utf8, false);
    } else if (codice == 113) {
        // Declared in this branch so that the extracted file lasts until the import below has
        // finished. A file that is not an archive is passed on directly.
        std::unique_ptr<QTemporaryFile> estratto = NuovoTemporaneo();
        if (IsArchivio(file) && estratto->open()) {
            const QRegExp schema(
                QStringLiteral("*.%1").arg(
                    AppCommonFileExt(AppCommonFileExt::ISO20022).GetPrimaEstensione()),
                Qt::CaseInsensitive,
                QRegExp::Wildcard);
            // Leaving here ends the command before any row is added, and both temporary files go
            // with their objects.
            if (!EstraiFileDaArchivio(estratto.get(), file, schema))
                return;
            estratto->flush();
            file = estratto->fileName();
        }
        prima(ContBase::ID_TAB_MOVIMENTI);
        importatori->CD_ImportaMovimenti(conta, IImportatoriConta::Camt, file, utf8, false);
    } else if (codice == 310) {
        prima(ContBase::ID_TAB_CODICIIVA);
        importatori->ImportaCodIva(conta, file, false, utf8, false);
    } else if (tipo == 128 && codice == 50) {
        prima(ContBase::ID_TAB_CODICIIVA);
        importatori->ImportaCodIva(conta, file, true, utf8, appunti);
    } else if (codice == 200 || ((tipo == 8 || tipo == 16) && codice == 50)) {
        // Type 16 selects the categories and all other types the accounts, also for code 200. The
        // clipboard counts only with code 50, as code 200 reads a file.
        const bool categorie = tipo == 16;
        prima(categorie ? ContBase::ID_TAB_CATEGORIE : ContBase::ID_TAB_CONTI);
        importatori->ImportaInTabella(conta,
                                      categorie ? IImportatoriConta::Categorie
                                                : IImportatoriConta::Conti,
                                      file,
                                      codice == 50,
                                      utf8,
                                      codice == 50 && appunti);
    } else if (codice == 300) {
        prima(ContBase::ID_TAB_CAMBI);
        importatori->ImportaCambi(conta, file, false, utf8, false);
    } else if (tipo == 64 && codice == 50) {
        prima(ContBase::ID_TAB_CAMBI);
        importatori->ImportaCambi(conta, file, true, utf8, appunti);
    } else if (codice == 1004) {
        // No table is recorded for this import, so the window does not move to a new row
        // afterwards.
        importatori->ContaImportaTuttoConverti(conta, file);
    }
    // The filter's output can go now that the importers are done; earlier, its name would point to
    // a deleted file.
    temporaneo.reset();

    // The document is brought up to date before the table is shown at its first new row.
    cartella->AggiornaApplicazione();
    if (destinazione && primaRiga >= 0)
        ShowKorDataUnit(destinazione, primaRiga, 0);
}
