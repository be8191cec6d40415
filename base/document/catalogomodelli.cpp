#include "base/document/catalogomodelli.h"

#include "base/table/listacontcampo.h"
#include "base/services/tipofile.h"
#include "system/contcampo.h"
#include "system/cstringnumero.h"
#include "system/struccampichiavisort.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace {

const QString kPaese = QStringLiteral("COUNTRY");

bool IsNumeroPositivo(const QString &testo)
{
    bool ok = false;
    const int valore = testo.toInt(&ok);
    return ok && valore > 0;
}

bool IsRigaPaese(const ContCampo &riga)
{
    return riga.GetValore(CatalogoModelli::CAMPO_GRUPPO).toUpper() == kPaese;
}

// The row is one of the two kinds a catalogue may hold.
bool IsRigaValida(const ContCampo &riga)
{
    if (IsRigaPaese(riga))
        return !riga.GetValore(CatalogoModelli::CAMPO_NUMERO).isEmpty();
    return IsNumeroPositivo(riga.GetValore(CatalogoModelli::CAMPO_GRUPPO))
           && IsNumeroPositivo(riga.GetValore(CatalogoModelli::CAMPO_NUMERO))
           && !riga.GetValore(CatalogoModelli::CAMPO_FILE).isEmpty();
}

// Root and path are cleaned absolute paths with "/" separators.
bool IsDentro(const QString &percorso, const QString &radice)
{
    const QString prefisso = radice.endsWith(QLatin1Char('/')) ? radice : radice + QLatin1Char('/');
#ifdef Q_OS_WIN
    return percorso.startsWith(prefisso, Qt::CaseInsensitive);
#else
    return percorso.startsWith(prefisso);
#endif
}

// The file of a template row resolved against the catalogue's folder; empty
// when the name is absolute or leads out of the root, also through links.
QString PercorsoModello(const QString &nome, const QString &cartella, const QString &radice)
{
    QString relativo = nome;
    relativo.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (relativo.isEmpty())
        return cartella;
    if (relativo.startsWith(QLatin1Char('/')) || relativo.contains(QLatin1Char(':'))
        || QDir::isAbsolutePath(relativo))
        return QString();
    const QString percorso = QDir::cleanPath(cartella + relativo);
    if (!IsDentro(percorso, radice))
        return QString();
    const QString reale = QFileInfo(percorso).canonicalFilePath();
    const QString radiceReale = QFileInfo(radice).canonicalFilePath();
    if (!reale.isEmpty() && !radiceReale.isEmpty() && !IsDentro(reale, radiceReale))
        return QString();
    return percorso;
}

QStringList Parti(const QString &testo)
{
    return testo.toUpper().trimmed().split(QLatin1Char(';'));
}

} // namespace

bool CatalogoModelli::LeggiCatalogoModelli(ListaContCampo &lista, const QString &cartella)
{
    ContCampo file;
    TipoFile::ListaFile(cartella, QStringList{QStringLiteral("*.cfg")}, file, true);
    const QString radice = QDir::cleanPath(QFileInfo(cartella).absoluteFilePath());
    for (const ContCampo::Voce &voce : file.Voci())
        LeggiCatalogo(lista, voce.testo, radice);
    return true;
}

bool CatalogoModelli::LeggiCatalogo(ListaContCampo &lista,
                                    const QString &nomeFile,
                                    const QString &cartellaRadice)
{
    QString nomeAssoluto = nomeFile;
    nomeAssoluto.replace(QLatin1Char('\\'), QLatin1Char('/'));
    nomeAssoluto = QDir::cleanPath(QFileInfo(nomeAssoluto).absoluteFilePath());
    QString testo;
    if (nomeFile.isEmpty() || !TipoFile::LeggiFileTesto(nomeAssoluto, testo, true))
        return false;
    const QString cartella = TipoFile::EstraiPath(nomeAssoluto);
    const QString radice = cartellaRadice.isEmpty()
                               ? QDir::cleanPath(cartella)
                               : QDir::cleanPath(QFileInfo(cartellaRadice).absoluteFilePath());

    ListaContCampo righe;
    righe.ImportaTestoDelimitato(testo, QLatin1Char(','), true);
    for (int i = 0; i < righe.Count(); ++i) {
        ContCampo riga;
        for (const ContCampo::Voce &voce : righe.At(i).Voci())
            riga.SetValore(voce.colonna, voce.testo.trimmed());
        const QString primo = riga.GetValore(CAMPO_GRUPPO);
        if (primo.isEmpty() || primo.startsWith(QLatin1Char(';')) || !IsRigaValida(riga))
            continue;
        const QString percorso = PercorsoModello(riga.GetValore(CAMPO_FILE), cartella, radice);
        if (percorso.isEmpty())
            continue;
        riga.SetValore(CAMPO_FILE, percorso);
        lista.Aggiungi(riga);
    }
    return true;
}

void CatalogoModelli::FiltraModelli(int gruppo,
                                    int numero,
                                    const QString &filtroPaesi,
                                    const ListaContCampo &catalogo,
                                    ListaContCampo &output)
{
    output = ListaContCampo();
    if (gruppo == 0 || numero == 0)
        return;
    const QStringList filtro = Parti(filtroPaesi);
    for (int i = 0; i < catalogo.Count(); ++i) {
        const ContCampo &riga = catalogo.At(i);
        if (CStringNumero::ConvToi(riga.GetValore(CAMPO_GRUPPO)) != gruppo
            || CStringNumero::ConvToi(riga.GetValore(CAMPO_NUMERO)) != numero)
            continue;
        const QStringList paesi = Parti(riga.GetValore(CAMPO_PAESI));
        const bool offerto = std::any_of(
            filtro.begin(), filtro.end(), [&paesi](const QString &p) { return paesi.contains(p); });
        if (!offerto)
            continue;
        ContCampo modello;
        modello.SetValore(1, riga.GetValore(CAMPO_FILE).trimmed());
        modello.SetValore(3, riga.GetValore(CAMPO_DESCRIZIONE));
        output.Aggiungi(modello);
    }
    ContCampo vuoto;
    vuoto.SetValore(
        3,
        QCoreApplication::translate("GruppiApplicazioni",
                                    "New blank file (without data, without chart of accounts)"));
    output.Aggiungi(vuoto);
}

void CatalogoModelli::ListaPaesi(const ListaContCampo &catalogo, ListaContCampo &output)
{
    output = ListaContCampo();
    QSet<QString> visti;
    for (int i = 0; i < catalogo.Count(); ++i) {
        const ContCampo &riga = catalogo.At(i);
        if (!IsRigaPaese(riga))
            continue;
        const QString codice = riga.GetValore(CAMPO_NUMERO).toUpper().trimmed();
        if (visti.contains(codice))
            continue;
        visti.insert(codice);
        ContCampo paese;
        paese.SetValore(1, codice);
        paese.SetValore(3, riga.GetValore(CAMPO_NOME_PAESE));
        output.Aggiungi(paese);
    }
    StruCampiChiaviSort chiavi;
    chiavi.campoChiave[0] = 3;
    chiavi.ascendente[0] = true;
    output.Sort(chiavi);
}
