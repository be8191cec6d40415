#include "base/services/impostazionibase.h"

#include "system/base32.h"
#include "system/cprogrversion.h"

#include <QColor>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QFont>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>

#include <algorithm>
#include <limits>
#include <variant>
#include <vector>

namespace {

using Membro = std::variant<bool ImpostazioniBase::*,
                            int ImpostazioniBase::*,
                            qint64 ImpostazioniBase::*,
                            QString ImpostazioniBase::*,
                            QLocale ImpostazioniBase::*>;

// When SalvaImpostazioni stores a key.
enum class Scrittura {
    SeDiverso,  // differs from a freshly constructed object
    SeNonVuoto, // text not empty
    Sempre,
    VersioneCorrente, // always, the running program's version
    DataOdierna       // always, today as yyyymmdd
};

struct Voce
{
    const char *chiave;
    Membro membro;
    QVariant predefinito; // Invalid for a language: the default QLocale.
    Scrittura scrittura;
    bool ripristina; // Reset by ImpostaDefault.
    qint64 minimo = 0;
    qint64 massimo = -1;     // Below minimo: no range.
    qint64 sottoMinimo = -1; // Read for a value below minimo; below minimo itself: minimo.
};

constexpr qint64 kSenzaMassimo = std::numeric_limits<int>::max();

QString CartellaDocumenti()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

using I = ImpostazioniBase;
using S = Scrittura;

// Every stored key of group "General" except the geometry of the main window
// and the custom colours, which have their own text forms.
const std::vector<Voce> &Tabella()
{
    static const std::vector<Voce> tabella = [] {
        const QString documenti = CartellaDocumenti();
        const QString t;
        return std::vector<Voce>{
            {"OpenFileLastDirectory", &I::OpenFileLastDirectory, t, S::SeNonVuoto, false},
            {"ProgramVersionStarted", &I::ProgramVersionStarted, t, S::VersioneCorrente, false},
            {"FontName", &I::FontName, QStringLiteral("Arial"), S::SeDiverso, true},
            {"DateLastRun", &I::DateLastRun, t, S::DataOdierna, false},
            {"CountryExamples", &I::CountryExamples, t, S::SeNonVuoto, false},
            // A new document's amounts have two decimals unless the user
            // chose otherwise, whatever the system locale's currency.
            {"DecimalAmount", &I::DecimalAmount, 2, S::SeDiverso, true, 0, 33},
            {"DecimalAmountCurrency",
             &I::DecimalAmountCurrency,
             2,
             S::SeDiverso,
             true,
             0,
             33},
            {"Round05Up", &I::Round05Up, 3, S::SeDiverso, true, 0, 3},
            {"LangProgram", &I::LangProgram, QVariant(), S::SeDiverso, false},
            {"LangNewFile", &I::LangNewFile, QVariant(), S::SeDiverso, false},
            {"CountryNewFile", &I::CountryNewFile, 0, S::SeDiverso, true, 0, kSenzaMassimo},
            {"NewFilesWithAddressInTabAccounts",
             &I::NewFilesWithAddressInTabAccounts,
             true,
             S::SeDiverso,
             true},
            {"NewFilesWithCostCenters", &I::NewFilesWithCostCenters, true, S::SeDiverso, true},
            {"NewFilesWithCurrency2", &I::NewFilesWithCurrency2, false, S::SeDiverso, true},
            {"MaxUndo", &I::MaxUndo, 20, S::SeDiverso, true, 0, 30},
            {"CreateBackup", &I::CreateBackup, true, S::SeDiverso, true},
            {"SaveAutomatically", &I::SaveAutomatically, true, S::SeDiverso, true},
            // 0 or less means the autosave default of 10 minutes, as the autosave counts it.
            {"SaveInterval", &I::SaveInterval, 10, S::SeDiverso, true, 1, 1440, 10},
            {"Zoom", &I::Zoom, 100, S::SeDiverso, true, 20, 400},
            {"SumSelection", &I::SumSelection, true, S::SeDiverso, true},
            {"NextCellOnEnter", &I::NextCellOnEnter, false, S::SeDiverso, true},
            {"EditWithSingleClick", &I::EditWithSingleClick, false, S::SeDiverso, true},
            {"LimitSmartFill",
             &I::LimitSmartFill,
             qint64(0),
             S::SeDiverso,
             true,
             0,
             std::numeric_limits<qint64>::max()},
            {"AutoCompleteEdit", &I::AutoCompleteEdit, true, S::SeDiverso, true},
            {"PrintAllBW", &I::PrintAllBW, false, S::SeDiverso, true},
            {"RecentUsedFileList", &I::RecentUsedFileList, true, S::SeDiverso, true},
            {"CaretAlwaysOn", &I::CaretAlwaysOn, false, S::SeDiverso, true},
            {"SmartListEnabled", &I::SmartListEnabled, true, S::SeDiverso, true},
            {"LastNotifiedAppVersion", &I::LastNotifiedAppVersion, t, S::SeNonVuoto, false},
            {"DateLastChannelsUpdate", &I::DateLastChannelsUpdate, t, S::SeNonVuoto, false},
            {"DateLastVersionUpdate", &I::DateLastVersionUpdate, t, S::SeNonVuoto, false},
            {"DateLastAdsUpdate", &I::DateLastAdsUpdate, t, S::SeNonVuoto, false},
            {"DateLastFiltersUpdate", &I::DateLastFiltersUpdate, t, S::SeNonVuoto, false},
            {"CheckForProgramUpdate", &I::CheckForProgramUpdate, true, S::SeDiverso, true},
            {"StartWebServer", &I::StartWebServer, false, S::SeDiverso, true},
            {"NetworkAgreementVersion", &I::NetworkAgreementVersion, t, S::SeNonVuoto, true},
            {"DownloadNews", &I::DownloadNews, true, S::SeDiverso, true},
            {"AllowThirdPartiesExternalTools",
             &I::AllowThirdPartiesExternalTools,
             false,
             S::SeDiverso,
             true},
            {"StartPageSettings", &I::StartPageSettings, t, S::SeDiverso, false},
            {"ShowNegativeNumbersInRed", &I::ShowNegativeNumbersInRed, true, S::SeDiverso, true},
            {"ScriptExecutedLast", &I::ScriptExecutedLast, documenti, S::SeDiverso, true},
            {"EnableScreenshot", &I::EnableScreenshot, false, S::SeDiverso, true},
            {"PdfEmbedExternalFonts", &I::PdfEmbedExternalFonts, true, S::SeDiverso, false},
            {"PdfEnableExternalFonts", &I::PdfEnableExternalFonts, true, S::SeDiverso, false},
            {"PdfOwnerPassword", &I::PdfOwnerPassword, QStringLiteral("tovalk"), S::SeDiverso, false},
            {"EnableDeveloperOptions", &I::EnableDeveloperOptions, false, S::SeDiverso, true},
            {"SecureFileExt",
             &I::SecureFileExt,
             QStringLiteral("html pdf txt gif jpg png docx"),
             S::SeNonVuoto,
             true},
            {"PreviewWindow", &I::PreviewWindow, t, S::Sempre, false},
            {"TextViewerWindow", &I::TextViewerWindow, t, S::Sempre, false},
            {"FindAndReplaceWindow", &I::FindAndReplaceWindow, t, S::Sempre, false},
            {"HtmlEditorWindow", &I::HtmlEditorWindow, t, S::Sempre, false},
            {"Workplace", &I::Workplace, t, S::Sempre, false},
            {"PortalSite",
             &I::PortalSite,
             QStringLiteral("https://www.korvel.org"),
             S::SeDiverso,
             false},
        };
    }();
    return tabella;
}

const QRect kMainWindowRect(100, 100, 800, 550);

template<class>
inline constexpr bool kSempreFalso = false;

// Stored values outside the range the options dialog offers are brought inside it.
qint64 Limita(const Voce &voce, qint64 valore)
{
    if (voce.massimo < voce.minimo)
        return valore;
    if (valore < voce.minimo && voce.sottoMinimo >= voce.minimo)
        return voce.sottoMinimo;
    return std::clamp(valore, voce.minimo, voce.massimo);
}

void ImpostaPredefinito(ImpostazioniBase &oggetto, const Voce &voce)
{
    std::visit(
        [&](auto membro) {
            using T = std::decay_t<decltype(oggetto.*membro)>;
            if constexpr (std::is_same_v<T, bool>)
                oggetto.*membro = voce.predefinito.toBool();
            else if constexpr (std::is_same_v<T, int>)
                oggetto.*membro = voce.predefinito.toInt();
            else if constexpr (std::is_same_v<T, qint64>)
                oggetto.*membro = voce.predefinito.toLongLong();
            else if constexpr (std::is_same_v<T, QString>)
                oggetto.*membro = voce.predefinito.toString();
            else if constexpr (std::is_same_v<T, QLocale>)
                oggetto.*membro = QLocale();
            else
                static_assert(kSempreFalso<T>);
        },
        voce.membro);
}

void Leggi(ImpostazioniBase &oggetto, const Voce &voce, QSettings &store)
{
    const QString chiave = QLatin1String(voce.chiave);
    std::visit(
        [&](auto membro) {
            auto &valore = oggetto.*membro;
            using T = std::decay_t<decltype(valore)>;
            if constexpr (std::is_same_v<T, bool>)
                valore = store.value(chiave, valore).toBool();
            else if constexpr (std::is_same_v<T, int>)
                valore = static_cast<int>(Limita(voce, store.value(chiave, valore).toInt()));
            else if constexpr (std::is_same_v<T, qint64>)
                valore = Limita(voce, store.value(chiave, valore).toLongLong());
            else if constexpr (std::is_same_v<T, QString>)
                valore = store.value(chiave, valore).toString();
            else if constexpr (std::is_same_v<T, QLocale>)
                valore = QLocale(store.value(chiave, valore.name()).toString());
            else
                static_assert(kSempreFalso<T>);
        },
        voce.membro);
}

void Scrivi(const ImpostazioniBase &oggetto,
            const ImpostazioniBase &riferimento,
            const Voce &voce,
            QSettings &store)
{
    const QString chiave = QLatin1String(voce.chiave);
    switch (voce.scrittura) {
    case Scrittura::VersioneCorrente:
        // The full version: the settings group names only its generation.
        store.setValue(chiave, CProgrVersion::GetProgramVersion());
        return;
    case Scrittura::DataOdierna:
        store.setValue(chiave, QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
        return;
    default:
        break;
    }
    std::visit(
        [&](auto membro) {
            const auto &valore = oggetto.*membro;
            using T = std::decay_t<decltype(valore)>;
            bool scrivi = voce.scrittura == Scrittura::Sempre;
            if constexpr (std::is_same_v<T, QLocale>) {
                // By name: the default locale and the same locale built from
                // its name need not compare equal.
                if (voce.scrittura == Scrittura::SeDiverso)
                    scrivi = valore.name() != (riferimento.*membro).name();
            } else if (voce.scrittura == Scrittura::SeDiverso) {
                scrivi = !(valore == riferimento.*membro);
            }
            if constexpr (std::is_same_v<T, QString>) {
                if (voce.scrittura == Scrittura::SeNonVuoto)
                    scrivi = !valore.isEmpty();
            }
            if (!scrivi)
                return;
            if constexpr (std::is_same_v<T, QLocale>)
                store.setValue(chiave, valore.name());
            else
                store.setValue(chiave, valore);
        },
        voce.membro);
}

QString ChiaveFile(int indice)
{
    return QStringLiteral("File") + QString::number(indice + 1);
}

QString FormaFile(const QString &nome)
{
    return QFileInfo(nome).filePath();
}

// Two names are the same file when their absolute paths match in upper case.
QString ChiaveConfronto(const QString &nome)
{
    return QFileInfo(nome).absoluteFilePath().toUpper();
}

int GruppoLista(int tipo)
{
    switch (tipo) {
    case ImpostazioniBase::LISTA_RECENTI:
        return ImpostazioniBase::GRUPPO_RECENTFILES;
    case ImpostazioniBase::LISTA_AUTOBACKUP:
        return ImpostazioniBase::GRUPPO_AUTOBACKUP;
    case ImpostazioniBase::LISTA_PREFERITI:
        return ImpostazioniBase::GRUPPO_FAVORITEFILES;
    default:
        return 0;
    }
}

} // namespace

ImpostazioniBase::ImpostazioniBase(QObject *parent)
    : QObject(parent)
{
    for (const Voce &voce : Tabella())
        ImpostaPredefinito(*this, voce);
    MainWindowRect = kMainWindowRect;
}

void ImpostazioniBase::ImpostaDefault()
{
    for (const Voce &voce : Tabella()) {
        if (voce.ripristina)
            ImpostaPredefinito(*this, voce);
    }
    MainWindowMassimizzata = false;
    MainWindowRect = kMainWindowRect;
}

void ImpostazioniBase::LeggiImpostazioni()
{
    QSettings store;
    LeggiImpostazioni(store);
}

void ImpostazioniBase::LeggiImpostazioni(QSettings &store)
{
    store.beginGroup(GetChiaveGruppo(GRUPPO_GENERALE));
    for (const Voce &voce : Tabella())
        Leggi(*this, voce, store);
    if (!store.contains(QStringLiteral("OpenFileLastDirectory")))
        OpenFileLastDirectory = CartellaDocumenti();
    SetTestoMainWindow(store.value(QStringLiteral("MainWindow")).toString());
    if (!WorkplaceRefValid(Workplace))
        Workplace = CreaWorkplaceRef();
    CustomColors.clear();
    const QStringList colori = store.value(QStringLiteral("CustomColors")).toStringList();
    for (const QString &colore : colori) {
        if (QColor::isValidColor(colore))
            CustomColors.append(colore);
    }
    store.endGroup();

    LeggiLista(store, LISTA_RECENTI, GRUPPO_RECENTFILES);
    LeggiLista(store, LISTA_AUTOBACKUP, GRUPPO_AUTOBACKUP);
    LeggiLista(store, LISTA_PREFERITI, GRUPPO_FAVORITEFILES);
}

void ImpostazioniBase::SalvaImpostazioni()
{
    QSettings store;
    SalvaImpostazioni(store);
}

void ImpostazioniBase::SalvaListaRecenti()
{
    if (!RecentUsedFileList || !m_salvate)
        return;
    QSettings store;
    store.remove(GetChiaveGruppo(GRUPPO_RECENTFILES));
    ScriviLista(store, LISTA_RECENTI, GRUPPO_RECENTFILES);
    store.sync();
}

void ImpostazioniBase::SalvaImpostazioni(QSettings &store)
{
    store.remove(GetChiaveGruppo(GRUPPO_GENERALE));
    store.remove(GetChiaveGruppo(GRUPPO_RECENTFILES));

    const ImpostazioniBase riferimento;
    store.beginGroup(GetChiaveGruppo(GRUPPO_GENERALE));
    for (const Voce &voce : Tabella())
        Scrivi(*this, riferimento, voce, store);
    store.setValue(QStringLiteral("MainWindow"), GetTestoMainWindow());
    // QSettings stores an empty list as "@Invalid()"; the group was cleared above.
    if (!CustomColors.isEmpty())
        store.setValue(QStringLiteral("CustomColors"), CustomColors);
    store.endGroup();

    if (RecentUsedFileList)
        ScriviLista(store, LISTA_RECENTI, GRUPPO_RECENTFILES);
    ScriviLista(store, LISTA_PREFERITI, GRUPPO_FAVORITEFILES);
    store.sync();
    m_salvate = true;
}

QString ImpostazioniBase::GetChiaveGruppo(int tipo)
{
    static const char *const kNomi[] = {nullptr,
                                        "General",
                                        "Autobackup",
                                        "RecentFileList",
                                        "Data",
                                        "FavoriteFileList",
                                        "Test",
                                        "Google",
                                        nullptr,
                                        "AppUsage",
                                        "Special"};
    QString chiave = QCoreApplication::applicationVersion() + QLatin1Char('/');
    if (tipo >= 0 && tipo < int(std::size(kNomi)) && kNomi[tipo] != nullptr)
        chiave += QLatin1String(kNomi[tipo]);
    return chiave;
}

namespace {
// MD5 of the bytes in base-32 letters (26 of them).
QString Impronta(const QByteArray &dati)
{
    const QByteArray md5 = QCryptographicHash::hash(dati, QCryptographicHash::Md5);
    return Base32(md5.constData(), md5.size()).toString();
}

// The part that ties a reference to this user profile.
QString ImprontaProfilo()
{
    return Impronta(
               QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation).toLatin1())
        .mid(10, 6);
}
} // namespace

QString ImpostazioniBase::CreaWorkplaceRef()
{
    const QString tempo =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    return Impronta(tempo.toLatin1()).left(10) + ImprontaProfilo();
}

bool ImpostazioniBase::WorkplaceRefValid(const QString &riferimento)
{
    if (riferimento.isEmpty())
        return false;
    return riferimento.mid(10, 6) == ImprontaProfilo();
}

void ImpostazioniBase::ApplicaZoom(QFont &font, int percento) const
{
    if (percento == 0)
        percento = Zoom;
    if (percento == 100)
        return;
    if (font.pointSize() > 0)
        font.setPointSize(font.pointSize() * percento / 100);
    else if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() * percento / 100);
}

QStringList ImpostazioniBase::GetListaFile(int tipo) const
{
    QStringList lista;
    if (!IsTipoLista(tipo))
        return lista;
    for (const QString &nome : m_liste[tipo]) {
        if (nome.isEmpty() || lista.size() >= MAX_FILE_LISTA)
            break;
        lista.append(nome);
    }
    return lista;
}

bool ImpostazioniBase::AggiungiFileLista(int tipo, const QString &nomeFile)
{
    if (!IsTipoLista(tipo))
        return false;
    bool aggiunto = false;
    if (tipo != LISTA_RISERVA && !nomeFile.isEmpty()) {
        RimuoviDaLista(tipo, nomeFile);
        QStringList &lista = m_liste[tipo];
        while (lista.size() >= MAX_FILE_LISTA)
            lista.removeLast();
        lista.prepend(FormaFile(nomeFile));
        aggiunto = true;
    }
    emit ListaUltimiFilesChanged();
    return aggiunto;
}

void ImpostazioniBase::AggiornaListaFile(int tipo, const QString &nomeFile)
{
    if (!IsTipoLista(tipo))
        return;
    RimuoviDaLista(tipo, nomeFile);
    emit ListaUltimiFilesChanged();
}

void ImpostazioniBase::RimuoviDaLista(int tipo, const QString &nomeFile)
{
    const QString chiave = ChiaveConfronto(nomeFile);
    QStringList &lista = m_liste[tipo];
    lista.erase(
        std::remove_if(lista.begin(),
                       lista.end(),
                       [&](const QString &nome) { return ChiaveConfronto(nome) == chiave; }),
        lista.end());
}

void ImpostazioniBase::PulisciListaFile(int tipo)
{
    if (!IsTipoLista(tipo))
        return;
    m_liste[tipo].clear();
    emit ListaUltimiFilesChanged();
}

void ImpostazioniBase::ImpostaListaFile(int tipo, const QStringList &nomi)
{
    if (!IsTipoLista(tipo))
        return;
    ImpostaLista(tipo, nomi);
    emit ListaUltimiFilesChanged();
}

void ImpostazioniBase::ImpostaLista(int tipo, const QStringList &nomi)
{
    QStringList &lista = m_liste[tipo];
    lista.clear();
    for (int i = 0; i < nomi.size() && i < MAX_FILE_LISTA; ++i) {
        if (!nomi.at(i).isEmpty())
            lista.append(FormaFile(nomi.at(i)));
    }
}

void ImpostazioniBase::LeggiLista(QSettings &store, int tipo, int gruppo)
{
    store.beginGroup(GetChiaveGruppo(gruppo));
    QStringList nomi;
    for (int i = 0; i < MAX_FILE_LISTA; ++i) {
        const QString nome = store.value(ChiaveFile(i)).toString();
        if (!nome.isEmpty())
            nomi.append(nome);
    }
    store.endGroup();
    ImpostaLista(tipo, nomi);
    emit ListaUltimiFilesChanged();
}

void ImpostazioniBase::ScriviLista(QSettings &store, int tipo, int gruppo) const
{
    store.beginGroup(GetChiaveGruppo(gruppo));
    const QStringList &lista = m_liste[tipo];
    for (int i = 0; i < MAX_FILE_LISTA; ++i) {
        if (i < lista.size())
            store.setValue(ChiaveFile(i), lista.at(i));
        else
            store.remove(ChiaveFile(i));
    }
    store.endGroup();
}

void ImpostazioniBase::LeggiListaAutobackup()
{
    QSettings store;
    LeggiListaAutobackup(store);
}

void ImpostazioniBase::LeggiListaAutobackup(QSettings &store)
{
    LeggiLista(store, LISTA_AUTOBACKUP, GruppoLista(LISTA_AUTOBACKUP));
}

void ImpostazioniBase::SalvaListaAutobackup()
{
    QSettings store;
    SalvaListaAutobackup(store);
}

void ImpostazioniBase::SalvaListaAutobackup(QSettings &store)
{
    store.remove(GetChiaveGruppo(GRUPPO_AUTOBACKUP));
    ScriviLista(store, LISTA_AUTOBACKUP, GRUPPO_AUTOBACKUP);
    store.sync();
}

QStringList ImpostazioniBase::GetEstensioniSicure() const
{
    return SecureFileExt.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool ImpostazioniBase::IsEstensioneSicura(const QString &nomeFile) const
{
    QString nome = nomeFile.toLower();
    int punti = 0;
    while (punti < nome.size() && nome.at(punti) == QLatin1Char('.'))
        ++punti;
    nome.remove(0, punti);
    const QStringList estensioni = GetEstensioniSicure();
    // The extension must follow a dot, so "a.xhtml" is not taken for "html".
    return std::any_of(estensioni.begin(), estensioni.end(), [&](const QString &estensione) {
        return nome.endsWith(QLatin1Char('.') + estensione);
    });
}

QString ImpostazioniBase::GetTestoMainWindow() const
{
    QStringList parti{QString::number(MainWindowMassimizzata ? 1 : 0),
                      QString::number(MainWindowRect.left()),
                      QString::number(MainWindowRect.top()),
                      QString::number(MainWindowRect.right()),
                      QString::number(MainWindowRect.bottom())};
    if (MainWindowSplitter.size() >= 2) {
        parti.append(QString::number(MainWindowSplitter.at(0)));
        parti.append(QString::number(MainWindowSplitter.at(1)));
    }
    return parti.join(QLatin1Char(' '));
}

void ImpostazioniBase::SetTestoMainWindow(const QString &testo)
{
    if (testo.isEmpty())
        return;
    QString copia = testo;
    QTextStream stream(&copia, QIODevice::ReadOnly);
    int numeri[7] = {};
    for (int &numero : numeri) {
        numero = 0;
        stream >> numero;
    }
    MainWindowMassimizzata = numeri[0] > 0;
    MainWindowRect.setLeft(numeri[1]);
    MainWindowRect.setTop(numeri[2]);
    MainWindowRect.setRight(numeri[3]);
    MainWindowRect.setBottom(numeri[4]);
    MainWindowSplitter = {numeri[5], numeri[6]};
}

void ImpostazioniBase::notifyImpostazioniChange()
{
    emit ImpostazioniChanged();
}

void ImpostazioniBase::notifyListaUltimiFilesChange()
{
    emit ListaUltimiFilesChanged();
}
