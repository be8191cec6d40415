#include "base/document/autosavemgr.h"

#include "base/services/idialoghi.h"
#include "base/services/impostazionibase.h"
#include "base/document/korcartella.h"
#include "base/services/secondidaavvio.h"
#include "base/services/tipofile.h"
#include "base/services/toolmgr.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>

namespace {

const QLatin1String kAutosave(".autosave");

bool g_inCorso = false;

bool RinominaFile(const QString &da, const QString &a)
{
    return QFile::rename(da, a);
}

AutosaveMgr::Rinomina g_rinomina = &RinominaFile;

QString Tr(const char *testo)
{
    return QCoreApplication::translate("KorCartMgr", testo);
}

// Creation time where the file system keeps one, else the last modification.
QDateTime DataCreazione(const QFileInfo &info)
{
    const QDateTime nascita = info.birthTime();
    return nascita.isValid() ? nascita : info.lastModified();
}

QString DataBreve(const QDateTime &data)
{
    return QLocale::system().toString(data, QLocale::ShortFormat);
}

} // namespace

void AutosaveMgr::SetRinomina(Rinomina rinomina)
{
    g_rinomina = rinomina ? rinomina : &RinominaFile;
}

int AutosaveMgr::NumeroMassimo(const QString &path, QString *primo)
{
    const QFileInfo info(path);
    const QDir cartella = info.absoluteDir();
    // The name is escaped: "." or "+" in a file name stand for themselves.
    const QRegularExpression re(QLatin1Char('^') + QRegularExpression::escape(info.fileName())
                                + QRegularExpression::escape(kAutosave)
                                + QStringLiteral("([0-9]*)$"));
    int massimo = -1;
    const QStringList nomi =
        cartella.entryList(QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Unsorted);
    for (const QString &nome : nomi) {
        const QRegularExpressionMatch m = re.match(nome);
        if (!m.hasMatch())
            continue;
        const int numero = m.captured(1).isEmpty() ? 0 : m.captured(1).toInt();
        if (numero > massimo) {
            massimo = numero;
            if (primo)
                *primo = cartella.absoluteFilePath(nome);
        }
    }
    return massimo;
}

QString AutosaveMgr::GetNomeFileAutosave(const QString &path)
{
    const int massimo = NumeroMassimo(path);
    QString suffisso;
    if (massimo == 0)
        suffisso = QStringLiteral("2");
    else if (massimo > 0)
        suffisso = QString::number(massimo + 1);
    return path + kAutosave + suffisso;
}

QString AutosaveMgr::TrovaAutosave(const QString &path)
{
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    if (!impostazioni
        || !impostazioni->GetListaFile(ImpostazioniBase::LISTA_AUTOBACKUP).contains(path))
        return QString();
    QString candidato;
    if (NumeroMassimo(path, &candidato) < 0)
        return QString();
    const QFileInfo documento(path);
    if (documento.exists() && !(documento.lastModified() < DataCreazione(QFileInfo(candidato))))
        return QString();
    return candidato;
}

bool AutosaveMgr::SalvaAutomatico(const QList<KorCartella *> &documenti)
{
    return SalvaAutomatico(documenti, SecondiDaAvvio());
}

bool AutosaveMgr::SalvaAutomatico(const QList<KorCartella *> &documenti, int adesso)
{
    if (g_inCorso)
        return false;
    g_inCorso = true;
    const auto fine = qScopeGuard([] { g_inCorso = false; });

    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    if (impostazioni && !impostazioni->SaveAutomatically)
        return false;
    int intervallo = impostazioni ? impostazioni->SaveInterval : IntervalloDefault;
    if (intervallo <= 0)
        intervallo = IntervalloDefault;

    for (KorCartella *documento : documenti) {
        if (!documento || !documento->IsModificata())
            continue;
        const int riferimento = documento->GetOraSalvataggio() != 0 ? documento->GetOraSalvataggio()
                                                                    : documento->GetOraModifica();
        if (riferimento + 60 * intervallo <= adesso
            && documento->GetOraModifica() > documento->GetOraSalvataggio()
            && !documento->IsInSalvataggio())
            documento->SalvaFileAutomatico();
    }
    return false;
}

void AutosaveMgr::RecuperaAutosave()
{
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    if (!impostazioni)
        return;
    impostazioni->LeggiListaAutosave();
    const QStringList voci = impostazioni->GetListaFile(ImpostazioniBase::LISTA_AUTOBACKUP);
    if (voci.isEmpty())
        return;
    IDialoghi *dialoghi = ToolMgr::GetDialoghi();

    for (const QString &voce : voci) {
        if (TipoFile::IsFileBloccato(voce))
            continue; // another running instance has it open
        const QString autosave = TrovaAutosave(voce);
        if (autosave.isEmpty() || !QFile::exists(autosave)) {
            impostazioni->AggiornaListaFile(ImpostazioniBase::LISTA_AUTOBACKUP, voce);
            continue;
        }
        const QFileInfo originale(voce);
        const QFileInfo infoAutosave(autosave);
        const QString copia = voce + QLatin1Char('.')
                              + originale.lastModified().toString(QStringLiteral("yyyyMMddHHmm"))
                              + QStringLiteral(".bak");

        const QString domanda =
            voce + QStringLiteral("\n\n") + Tr("An autosave file with unsaved changes was found.")
            + QLatin1Char('\n') + Tr("Do you want to recover the autosave file?");
        QString informativo;
        if (originale.exists()) {
            informativo = Tr("The autosave file '%1' was created on %2 whereas the original "
                             "file was last saved on %3.")
                              .arg(infoAutosave.fileName(),
                                   DataBreve(DataCreazione(infoAutosave)),
                                   DataBreve(originale.lastModified()))
                          + QLatin1Char(' ')
                          + Tr("A copy of the original file is kept as '%2'.")
                                .arg(QFileInfo(copia).fileName());
        } else {
            informativo =
                Tr("The autosave file '%1' was created on %2 whereas the original is not found.")
                    .arg(infoAutosave.fileName(), DataBreve(DataCreazione(infoAutosave)));
        }

        const int risposta =
            dialoghi->questionRecover(domanda, informativo, QStringLiteral("dlgrecuperaautosave"));
        if (risposta == 2) {
            if (QFile::exists(copia)) {
                dialoghi->critical(
                    Tr("Can't recover the file. A file named %1 already exists. ").arg(copia)
                    + QLatin1Char('\n') + Tr("Delete the file manually and retry."));
            } else {
                const bool esisteva = originale.exists();
                if (esisteva && !g_rinomina(voce, copia))
                    continue; // nothing moved: the copy is offered again
                if (!g_rinomina(autosave, voce)) {
                    if (esisteva)
                        g_rinomina(copia, voce);
                    continue;
                }
            }
            impostazioni->AggiornaListaFile(ImpostazioniBase::LISTA_AUTOBACKUP, voce);
        } else if (risposta == 1) {
            impostazioni->AggiornaListaFile(ImpostazioniBase::LISTA_AUTOBACKUP, voce);
        }
    }
    impostazioni->ScriviListaAutosave();
}
