/*
 * Decides which file on disk a name stored in a document refers to. The name is first made into a
 * full path, then tested as a document file, and last compared with the document's own file;
 * failing any step gives an empty string.
 */
#include "korapp/contbase/filedocumento.h"

#include "base/document/korcartella.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QLatin1String kEstensioneDocumento("ac2");

} // namespace

bool IsFileDocumento(const QString &percorso)
{
    const QFileInfo info(percorso);
    return info.exists() && info.isFile() && !info.isSymLink()
           && info.suffix().compare(kEstensioneDocumento, Qt::CaseInsensitive) == 0;
}

QString NomeFileDocumento(const KorCartella &cartella)
{
    const QString nome = cartella.GetNomeFile();
    return nome.isEmpty() ? cartella.GetNomeFileOrigine() : nome;
}

QString PercorsoFileCollegato(const KorCartella &cartella, const QString &nome)
{
    if (nome.isEmpty())
        return QString();
    QString percorso;
    if (QFileInfo(nome).isAbsolute()) {
        percorso = nome;
    } else {
        const QString proprio = NomeFileDocumento(cartella);
        const QString base = proprio.isEmpty() ? cartella.GetPercorsoAssoluto(QString())
                                               : QFileInfo(proprio).absolutePath();
        const QDir cartellaBase(base);
        percorso = cartellaBase.absoluteFilePath(nome);
        // Canonical paths have links and ".." resolved and are empty for a path that does not
        // exist. The added slash keeps /dati/anno2 from counting as inside /dati/anno.
        const QString radice = cartellaBase.canonicalPath();
        const QString dentro = QFileInfo(percorso).canonicalFilePath();
        if (radice.isEmpty() || dentro.isEmpty() || !dentro.startsWith(radice + QLatin1Char('/')))
            return QString();
    }
    if (!IsFileDocumento(percorso))
        return QString();
    percorso = QFileInfo(percorso).absoluteFilePath();
    // Canonical forms are compared so that the document is recognised under another spelling of
    // its path; without a file of its own the test is skipped.
    const QString proprio = QFileInfo(NomeFileDocumento(cartella)).canonicalFilePath();
    if (!proprio.isEmpty() && QFileInfo(percorso).canonicalFilePath() == proprio)
        return QString();
    return percorso;
}
