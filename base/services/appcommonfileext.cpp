/*
 * Turns a file-type number into a description and a list of extensions, from which filter strings,
 * name checks and default file names are built. The number constructor fills both members through
 * a switch; the static helpers that take a kind construct a temporary object and read its list, so
 * that switch is their single source. The order in each list matters, because the first entry
 * becomes the extension of generated names.
 */
#include "base/services/appcommonfileext.h"

#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "system/systemtext.h"

#include <QFileInfo>

namespace {

QStringList Minuscole(const QStringList &estensioni)
{
    QStringList risultato;
    risultato.reserve(estensioni.size());
    for (const QString &estensione : estensioni)
        risultato.append(estensione.toLower());
    return risultato;
}

QStringList EstensioniSicure()
{
    // When no settings object is available, a temporary default one supplies the list.
    if (const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase())
        return impostazioni->GetEstensioniSicure();
    return ImpostazioniBase().GetEstensioniSicure();
}

const QStringList kTar{QStringLiteral("tar"), QStringLiteral("tar.gz"), QStringLiteral("tgz")};

} // namespace

AppCommonFileExt::AppCommonFileExt(int tipo)
{
    const auto imposta = [this](const char *descrizione, QStringList estensioni) {
        // Translated at run time, on each construction; QT_TR_NOOP at the calls only marks the
        // literals for extraction.
        m_descrizione = tr(descrizione);
        m_estensioni = std::move(estensioni);
    };
    const auto s = [](const char *testo) { return QString::fromLatin1(testo); };
    switch (tipo) {
    case PROGRAMMA:
    case PROGRAMMA_AC2:
        m_descrizione = SystemText(SystemText::CAPTION_APP).GetTextProgramma();
        m_estensioni = tipo == PROGRAMMA ? QStringList{s("ac2"), s("xkp")} : QStringList{s("ac2")};
        break;
    case TESTO: imposta(QT_TR_NOOP("Text"), {s("txt")}); break;
    case ASCII: imposta(QT_TR_NOOP("Ascii"), {s("txt"), s("csv")}); break;
    // The same two extensions as ASCII in reverse order, so names generated for this kind end in
    // .csv instead of .txt.
    case CSV: imposta(QT_TR_NOOP("Csv"), {s("csv"), s("txt")}); break;
    case JCSV: imposta(QT_TR_NOOP("JCsv"), {s("jcsv")}); break;
    case HTML: imposta(QT_TR_NOOP("Html"), {s("html")}); break;
    case XML: imposta(QT_TR_NOOP("Xml"), {s("xml")}); break;
    case CSS: imposta(QT_TR_NOOP("Css"), {s("css")}); break;
    case XSLT: imposta(QT_TR_NOOP("Xslt"), {s("xslt"), s("xsl")}); break;
    case PDF: imposta(QT_TR_NOOP("Pdf"), {s("pdf")}); break;
    case EXCEL: imposta(QT_TR_NOOP("Excel"), {s("xls")}); break;
    case ODF: imposta(QT_TR_NOOP("Odf"), {s("odf")}); break;
    case LATEX: imposta(QT_TR_NOOP("Latex"), {s("tex")}); break;
    case JAVASCRIPT: imposta(QT_TR_NOOP("JavaScript"), {s("js")}); break;
    case PNG: imposta(QT_TR_NOOP("Png"), {s("png")}); break;
    case TAR: imposta(QT_TR_NOOP("Tar"), kTar); break;
    case ZIP: imposta(QT_TR_NOOP("Zip"), {s("zip")}); break;
    case MT940: imposta(QT_TR_NOOP("MT940"), {s("*")}); break;
    // xml goes before the tar forms to stay the default extension.
    case ISO20022: imposta(QT_TR_NOOP("ISO 20022"), QStringList{s("xml")} + kTar); break;
    case SCRIPT: imposta(QT_TR_NOOP("Script"), {s("js"), s("rcc"), s("xkpa")}); break;
    case QML: imposta(QT_TR_NOOP("Qml"), {s("qml")}); break;
    case QRC: imposta(QT_TR_NOOP("Resource Collection File"), {s("qrc")}); break;
    case ARCHIVIO: imposta(QT_TR_NOOP("Archive"), kTar + QStringList{s("zip")}); break;
    case SICURI: imposta(QT_TR_NOOP("Files with secure extention"), EstensioniSicure()); break;
    default: imposta(QT_TR_NOOP("All files"), {s("*")}); break;
    }
}

AppCommonFileExt::AppCommonFileExt(const QString &descrizione, const QStringList &estensioni)
    : m_descrizione(descrizione)
    , m_estensioni(Minuscole(estensioni))
{}

AppCommonFileExt AppCommonFileExt::ListaEstensioni(const QString &testo)
{
    // The description keeps the spaces of the text as they are, while the split below drops empty
    // parts, so doubled spaces add no empty extension.
    QString descrizione = testo.toLower();
    if (!descrizione.isEmpty())
        descrizione[0] = descrizione.at(0).toUpper();
    return AppCommonFileExt(descrizione,
                            testo.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

QString AppCommonFileExt::GetPrimaEstensione() const
{
    return m_estensioni.isEmpty() ? QString() : m_estensioni.first();
}

QString AppCommonFileExt::GetFiltro(bool tuttiIFile) const
{
    QString modelli;
    // Each pattern gets a trailing space: PDF, untranslated, gives "Pdf (*.pdf )", and the "*"
    // entry becomes "*.*".
    for (const QString &estensione : m_estensioni)
        modelli += QStringLiteral("*.") + estensione + QLatin1Char(' ');
    // Both values go into one arg call, so a "%2" inside the description is not replaced.
    QString filtro = QStringLiteral("%1 (%2)").arg(m_descrizione, modelli);
    if (tuttiIFile)
        filtro += QStringLiteral(";;") + AppCommonFileExt(TUTTI).GetFiltro(false);
    return filtro;
}

QString AppCommonFileExt::GetFiltroMultiplo(const QList<int> &tipi) const
{
    QStringList filtri{GetFiltro(false)};
    for (const int tipo : tipi)
        filtri.append(AppCommonFileExt(tipo).GetFiltro(false));
    return filtri.join(QStringLiteral(";;"));
}

bool AppCommonFileExt::HaEstensione(const QString &nomeFile, int tipo)
{
    // The complete suffix is needed for double extensions: "a.b.tar.gz" gives "b.tar.gz", which
    // ends with "tar.gz". A name without a dot has an empty suffix, so of the fixed lists only
    // those holding "*" accept it.
    const QString suffisso = QFileInfo(nomeFile).completeSuffix();
    const QStringList estensioni = AppCommonFileExt(tipo).GetEstensioni();
    for (const QString &estensione : estensioni) {
        if (estensione == QLatin1String("*") || suffisso.endsWith(estensione, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString AppCommonFileExt::NomeFileConEstensione(const QString &nomeFile, int tipo)
{
    // completeBaseName drops only the last suffix: "dir/report.v2.txt" with PDF becomes
    // "report.v2.pdf".
    return QFileInfo(nomeFile).completeBaseName() + QLatin1Char('.')
           + AppCommonFileExt(tipo).GetPrimaEstensione();
}
