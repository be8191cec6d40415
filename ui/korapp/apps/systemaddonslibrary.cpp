/*
 * Keeps the installed apps and their on/off entries, and runs an app as a check on an accounting.
 * Two lists shared by the whole program hold the state: the apps with the attributes read from
 * their scripts, and a map from file name to enabled flag. Installa, SetAbilitato, SetCatalogo and
 * RimuoviAddons change them. EseguiControllo finds the app, tests that it suits the document and
 * is enabled, then runs its script and reports through the message manager.
 */
#include "ui/korapp/apps/systemaddonslibrary.h"

#include "base/document/korcartella.h"
#include "base/document/tipofileapp.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "korapp/contbase/contbase.h"
#include "korapp/filtri/filtercontext.h"
#include "korapp/filtri/scriptfilter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

namespace {

// The map is created at the first call, so it can be used whatever the order in which other static
// objects are built.
QMap<QString, bool> &Catalogo()
{
    static QMap<QString, bool> voci;
    return voci;
}

QList<SystemAddonsLibrary::Addon> &Addons()
{
    static QList<SystemAddonsLibrary::Addon> addons;
    return addons;
}

// Makes different spellings of one path compare equal. Qt gives an empty canonical path for a file
// that does not exist, and then the name is compared as it was given.
QString Canonico(const QString &fileName)
{
    const QString canonico = QFileInfo(fileName).canonicalFilePath();
    return canonico.isEmpty() ? fileName : canonico;
}

// "*", "G", "G.*" or "G.N" against the document's group and number.
bool TipoCorrisponde(const QString &modello, const TipoFileApp &tipo)
{
    if (modello == QLatin1String("*"))
        return true;
    const QStringList parti = modello.split(QLatin1Char('.'));
    bool ok = false;
    // A group that is not a number converts to 0, so ok is tested as well; otherwise such text
    // would match group 0. With "100.*" the group must be 100 and the number is free, while
    // "100.110" also needs number 110.
    if (parti.value(0).toInt(&ok) != tipo.gruppo || !ok)
        return false;
    const QString numero = parti.value(1);
    return numero.isEmpty() || numero == QLatin1String("*") || numero.toInt() == tipo.numero;
}

QString Tr(const char *testo)
{
    return QCoreApplication::translate("SystemAddonsLibrary", testo);
}

} // namespace

SystemAddonsLibrary::SystemAddonsLibrary()
    : m_voci(Catalogo())
    , m_addons(Addons())
{}

QList<SystemAddonsLibrary::Addon>
SystemAddonsLibrary::ListForDocument(const KorCartella *cartella) const
{
    QList<Addon> adatti;
    if (!cartella)
        return adatti;
    const TipoFileApp tipo = cartella->GetParametri().GetTipoFile();
    for (const Addon &addon : m_addons) {
        for (const QString &modello : addon.tipiDocumento) {
            if (TipoCorrisponde(modello, tipo)) {
                adatti.append(addon);
                // One matching pattern is enough; going on could list the same app twice.
                break;
            }
        }
    }
    return adatti;
}

// The pointer refers to an element of m_addons, so it must not be kept beyond a change to that
// list.
const SystemAddonsLibrary::Addon *SystemAddonsLibrary::TrovaAddon(const QString &fileName) const
{
    const QString cercato = Canonico(fileName);
    for (const Addon &addon : m_addons) {
        if (Canonico(addon.fileName) == cercato)
            return &addon;
    }
    return nullptr;
}

void SystemAddonsLibrary::SetCatalogo(const QMap<QString, bool> &voci)
{
    // The installed apps keep their entries.
    QMap<QString, bool> nuovo = voci;
    // For an installed app the current flag wins over the one passed in, and an app with no entry
    // yet counts as enabled.
    for (const Addon &addon : Addons())
        nuovo.insert(addon.fileName, Catalogo().value(addon.fileName, true));
    Catalogo() = nuovo;
}

bool SystemAddonsLibrary::Installa(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    Addon addon;
    addon.fileName = fileName;
    // The attributes are the "// @name = value" lines of the leading comments.
    static const QRegularExpression attributo(QStringLiteral("^//\\s*@(\\w+)\\s*=\\s*(.*)$"));
    QTextStream testo(&file);
    // Set before the first read, so accented letters in a description do not depend on the
    // system's encoding.
    testo.setCodec("UTF-8");
    while (!testo.atEnd()) {
        const QString riga = testo.readLine().trimmed();
        if (riga.isEmpty())
            continue;
        // Reading ends at the first line that is neither blank nor a comment, so attributes
        // further down are ignored.
        if (!riga.startsWith(QLatin1String("//")))
            break;
        const QRegularExpressionMatch m = attributo.match(riga);
        if (!m.hasMatch())
            continue;
        const QString valore = m.captured(2).trimmed();
        // From "// @doctype = 100.*; 110.*" the match gives "doctype" and "100.*; 110.*", which is
        // split into two patterns. An app without this attribute has no patterns and is offered
        // for no document.
        if (m.captured(1) == QLatin1String("description"))
            addon.descrizione = valore;
        else if (m.captured(1) == QLatin1String("doctype"))
            addon.tipiDocumento =
                valore.split(QRegularExpression(QStringLiteral("[,;\\s]+")), Qt::SkipEmptyParts);
    }
    QList<Addon> &addons = Addons();
    for (int i = 0; i < addons.size(); ++i) {
        // Installing a file again replaces its attributes but leaves its entry in the map, so a
        // disabled app stays disabled.
        if (addons[i].fileName == fileName) {
            addons[i] = addon;
            return true;
        }
    }
    addons.append(addon);
    Catalogo().insert(fileName, true);
    return true;
}

void SystemAddonsLibrary::SetAbilitato(const QString &fileName, bool abilitato)
{
    Catalogo().insert(fileName, abilitato);
}

void SystemAddonsLibrary::RimuoviAddons()
{
    // The entries go first, as their keys come from the list cleared below. Entries of apps that
    // are not installed remain.
    for (const Addon &addon : Addons())
        Catalogo().remove(addon.fileName);
    Addons().clear();
}

bool SystemAddonsLibrary::EseguiControllo(ContBase *conta, const QString &percorso)
{
    KorCartella *cartella = conta ? conta->GetCartella() : nullptr;
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    const SystemAddonsLibrary catalogo;
    const Addon *addon = catalogo.TrovaAddon(percorso);
    bool offerto = false;
    if (addon) {
        // A null document gives an empty list, so the app then counts as not offered.
        for (const Addon &adatto : catalogo.ListForDocument(cartella))
            offerto = offerto || adatto.fileName == addon->fileName;
    }
    // The reasons are tested in this order and only the first one is reported: not installed,
    // wrong kind of document, disabled.
    if (!addon || !offerto || !catalogo.IsEnabled(addon->fileName)) {
        if (messaggi)
            messaggi->AggiungiMsgTestoId(
                Tr(!addon     ? "Check app not run: it is not installed"
                   : !offerto ? "Check app not run: it is not for this kind of document"
                              : "Check app not run: it is disabled"),
                percorso,
                cartella);
        return false;
    }
    ScriptFilter script(addon->fileName);
    FilterContext contesto(cartella);
    const bool riuscito = script.Esegui(contesto);
    if (messaggi) {
        // On success the message is the script's output, on failure its error; an empty text adds
        // no message.
        const QString testo = riuscito ? contesto.outData : script.GetErrorMsg();
        if (!testo.isEmpty())
            messaggi->AggiungiMsgTestoId(testo, addon->fileName, cartella);
    }
    return riuscito;
}

// Registers EseguiControllo with ContBase as its function for running check apps.
void SystemAddonsLibrary::InstallaEsecutoreControllo()
{
    ContBase::SetFunzioneEstensioneControllo(&SystemAddonsLibrary::EseguiControllo);
}
