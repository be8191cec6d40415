#include "korapp/filtri/leggifilescript.h"

#include "base/document/korcartella.h"
#include "base/services/pr2app.h"
#include "base/table/campomimetype.h"
#include "base/table/kdtabdati.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

constexpr int kRowId = 100;
constexpr int kAllegati = 105;
const QLatin1String kDocumenti("documents:");

bool LeggiAllegato(const KorCartella *cartella, const QString &nome, QString &testo)
{
    const KDTabDati *documenti =
        cartella ? cartella->GetDataUnit(KorCartella::IdTabellaDocumenti) : nullptr;
    if (!documenti || nome.isEmpty())
        return false;
    int indice = -1;
    if (!documenti->GetRighe().TrovaRiga(kRowId, nome, indice))
        return false;
    CampoMimeType campo;
    if (!campo.FromJson(documenti->GetRighe().At(indice).CampoDatiGetString(kAllegati)))
        return false;
    testo = campo.GetTesto();
    return true;
}

// The real folder with a final "/", or empty when it does not exist.
QString CartellaReale(const QString &cartella)
{
    if (cartella.isEmpty())
        return QString();
    const QString reale = QFileInfo(cartella).canonicalFilePath();
    if (reale.isEmpty())
        return QString();
    return reale.endsWith(QLatin1Char('/')) ? reale : reale + QLatin1Char('/');
}

bool Ammesso(const QString &reale, const QString &cartella)
{
    return !cartella.isEmpty() && reale.startsWith(cartella);
}

} // namespace

bool LeggiFileScript(const KorCartella *cartella, const QString &nomeFile, QString &testo)
{
    testo.clear();
    if (nomeFile.startsWith(kDocumenti))
        return LeggiAllegato(cartella, nomeFile.mid(kDocumenti.size()), testo);
    if (nomeFile.isEmpty()
        || (nomeFile.contains(QLatin1Char(':')) && !QDir::isAbsolutePath(nomeFile)))
        return false;

    // Only a saved document has a folder of its own.
    const QString cartellaDocumento = cartella && !cartella->GetNomeFile().isEmpty()
                                          ? CartellaReale(cartella->GetCartellaFile())
                                          : QString();
    const QString cartellaApps = CartellaReale(Pr2App::GetPath(Pr2App::PATH_APPS_UTENTE));
    const QString percorso =
        cartellaDocumento.isEmpty() ? nomeFile : QDir(cartellaDocumento).filePath(nomeFile);
    const QFileInfo info(percorso);
    const QString reale = info.canonicalFilePath();
    if (reale.isEmpty() || !QFileInfo(reale).isFile())
        return false;
    if (!Ammesso(reale, cartellaDocumento) && !Ammesso(reale, cartellaApps))
        return false;

    QFile file(reale);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream.setAutoDetectUnicode(true);
    testo = stream.readAll();
    return true;
}
