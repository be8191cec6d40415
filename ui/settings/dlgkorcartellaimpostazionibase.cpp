/*
 * Edits the properties of an accounting file in a tabbed dialog, working directly on one
 * ParametriCartella object. The pages defined here with their own fields load them at the end of
 * their constructor through AggiornaDatiDialog and write them back in LeggiDatiDialog, so typing
 * alone changes nothing in the object. The dialog assembles the pages and passes them the same
 * pointer, which has to outlive it. AggiungiTabSpecifiche later puts one more page in front, which
 * shifts the positions of the others.
 */
#include "ui/settings/dlgkorcartellaimpostazionibase.h"

#include "base/document/parametricartella.h"
#include "base/services/languagedll.h"
#include "base/table/korpairmodel.h"
#include "system/langmodule.h"
#include "ui/settings/dlgimpostazionibase.h"
#include "ui/settings/tabkorcartellapassword.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The object name is what tells the fields apart from outside, for lookups with findChild and
// style sheets.
QLineEdit *Campo(QWidget *pagina, const char *nome)
{
    auto *campo = new QLineEdit(pagina);
    campo->setObjectName(QLatin1String(nome));
    return campo;
}

} // namespace

// File properties.

TabKorCartellaBase::TabKorCartellaBase(ParametriCartella *parametri, QWidget *parent)
    : TabWidgetBase(parent)
    , m_parametri(parametri)
{
    setObjectName(QStringLiteral("TabKorCartellaBase"));
    setWindowTitle(tr("File properties"));
    auto *layout = new QFormLayout(this);
    headerLeftLineEdit = Campo(this, "headerLeftLineEdit");
    headerRightLineEdit = Campo(this, "headerRightLineEdit");
    layout->addRow(tr("Header left"), headerLeftLineEdit);
    layout->addRow(tr("Header right"), headerRightLineEdit);
    // Last, because it writes into the fields created above.
    AggiornaDatiDialog();
}

void TabKorCartellaBase::AggiornaDatiDialog()
{
    headerLeftLineEdit->setText(m_parametri->Intestazione1);
    headerRightLineEdit->setText(m_parametri->Intestazione2);
}

bool TabKorCartellaBase::LeggiDatiDialog()
{
    m_parametri->Intestazione1 = headerLeftLineEdit->text();
    m_parametri->Intestazione2 = headerRightLineEdit->text();
    // Headers are free text, so there is nothing to refuse and the result is true.
    return true;
}

// Other.

TabKorCartellaVaria::TabKorCartellaVaria(ParametriCartella *parametri, QWidget *parent)
    : TabWidgetBase(parent)
    , m_parametri(parametri)
    , m_modelloLingue(new KorPairModel(this))
{
    setObjectName(QStringLiteral("TabKorCartellaVaria"));
    setWindowTitle(tr("Other"));
    auto *layout = new QFormLayout(this);
    currentLanguageComboBox = new QComboBox(this);
    currentLanguageComboBox->setObjectName(QStringLiteral("currentLanguageComboBox"));
    creationLanguageLineEdit = Campo(this, "creationLanguageLineEdit");
    // The creation language is shown for information; LeggiDatiDialog does not read it back.
    creationLanguageLineEdit->setReadOnly(true);
    addonsPropertiesLineEdit = Campo(this, "addonsPropertiesLineEdit");
    layout->addRow(tr("Current language"), currentLanguageComboBox);
    layout->addRow(tr("Creation language"), creationLanguageLineEdit);
    layout->addRow(tr("Apps properties"), addonsPropertiesLineEdit);

    // Asking for the file's own locale gives it a row even when no language module serves it.
    // Without a row the combo box would fall back to its first entry, and LeggiDatiDialog would
    // store that language instead.
    RiempiListaLingue(m_lingue, QString(), m_parametri->GetLocale().name(), true);
    m_modelloLingue->korFillListaCc(m_lingue);
    // Sorted by the name shown. From here on a combo box row is a row of the sorted model, so keys
    // have to be taken from the model and not from m_lingue by position.
    m_modelloLingue->sort(1, Qt::AscendingOrder);
    currentLanguageComboBox->setModel(m_modelloLingue);
    currentLanguageComboBox->setModelColumn(1);
    AggiornaDatiDialog();
}

void TabKorCartellaVaria::AggiornaDatiDialog()
{
    const int riga = m_modelloLingue->korFindRowFromKey(m_parametri->GetLocale().name());
    currentLanguageComboBox->setCurrentIndex(riga >= 0 ? riga : 0);

    const QLocale creazione = m_parametri->GetLocaleCreazione();
    QString testo;
    LanguageDll *lingue = LanguageDll::Instance();
    // Prefers the names given by the language module. A module named "Deutsch", in English
    // "German", shows "Deutsch (German)"; if both names are equal or the English one is empty, the
    // name stands alone.
    if (const LangModule *modulo = lingue ? lingue->TrovaLangModule(creazione) : nullptr) {
        testo = modulo->LanguageName();
        const QString inglese = modulo->LanguageNameEnglish();
        if (!inglese.isEmpty() && inglese != testo)
            testo += QStringLiteral(" (%1)").arg(inglese);
    } else {
        // Without a module the names come from Qt, with the English one first: de_DE shows "German
        // (Deutsch)".
        testo = QStringLiteral("%1 (%2)").arg(QLocale::languageToString(creazione.language()),
                                              creazione.nativeLanguageName());
    }
    creationLanguageLineEdit->setText(testo);
    addonsPropertiesLineEdit->setText(m_parametri->ProprietaAddons);
}

bool TabKorCartellaVaria::LeggiDatiDialog()
{
    const int riga = currentLanguageComboBox->currentIndex();
    // The index is -1 when nothing is selected, as in an empty list; the file then keeps its
    // locale.
    if (riga >= 0)
        m_parametri->SetLocale(QLocale(m_modelloLingue->korGetKey(riga)));
    m_parametri->ProprietaAddons = addonsPropertiesLineEdit->text();
    return true;
}

// Texts.

TabKorCartellaTesti::TabKorCartellaTesti(ContCampo *chiavi, ContCampo *valori, QWidget *parent)
    : TabTesti(chiavi, valori, parent)
{
    setObjectName(QStringLiteral("TabKorCartellaTesti"));
}

// Address.

TabContBaseIndirizzi::TabContBaseIndirizzi(ParametriCartella *indirizzo, QWidget *parent)
    : TabWidgetBase(parent)
    , m_indirizzo(indirizzo)
{
    setObjectName(QStringLiteral("TabContBaseIndirizzi"));
    setWindowTitle(tr("Address"));
    // The labels take column 0 and the fields share columns 1 to 6.
    auto *griglia = new QGridLayout(this);
    // One row label covers the fields of its row.
    const struct
    {
        const char *etichetta;
        // The order of the names, read row by row, must be the order of Valori(), because fields
        // and values are paired by position. A new field needs an entry at the same place in both.
        QList<const char *> campi;
    } righe[] = {
        {QT_TR_NOOP("Courtesy"), {"courtesyLineEdit"}},
        {QT_TR_NOOP("Company"), {"companyLineEdit"}},
        {QT_TR_NOOP("Firstname"), {"nameLineEdit"}},
        {QT_TR_NOOP("Lastname"), {"familyNameLineEdit"}},
        {QT_TR_NOOP("Address 1"), {"street1LineEdit"}},
        {QT_TR_NOOP("Address 2"), {"street2LineEdit"}},
        {QT_TR_NOOP("Zip / City"), {"zipLineEdit", "cityLineEdit"}},
        {QT_TR_NOOP("State / Country"), {"stateLineEdit", "countryLineEdit"}},
        {QT_TR_NOOP("Web / Email"), {"webLineEdit", "emailLineEdit"}},
        {QT_TR_NOOP("Phone / Mobile / Fax"), {"phoneLineEdit", "mobileLineEdit", "faxLineEdit"}},
        {QT_TR_NOOP("Fiscal number"), {"fiscalNumberLineEdit"}},
        {QT_TR_NOOP("VAT/Sales tax number"), {"vatNumberLineEdit"}},
    };
    int r = 0;
    for (const auto &riga : righe) {
        auto *etichetta = new QLabel(tr(riga.etichetta), this);
        griglia->addWidget(etichetta, r, 0);
        // Six columns divide evenly by one, two or three fields, giving spans of 6, 3 or 2. The
        // three phone fields start at columns 1, 3 and 5 and end flush with the single fields
        // above.
        const int larghezza = 6 / riga.campi.size();
        int c = 1;
        for (const char *nome : riga.campi) {
            QLineEdit *campo = Campo(this, nome);
            if (c == 1)
                etichetta->setBuddy(campo);
            griglia->addWidget(campo, r, c, 1, larghezza);
            c += larghezza;
            // Filled in creation order, which is what the pairing by position relies on.
            m_campi << campo;
        }
        ++r;
    }
    // The empty row after the last one takes the spare height, so the fields stay together at the
    // top.
    griglia->setRowStretch(r, 1);
    AggiornaDatiDialog();
}

// Gives the addresses of the members themselves, so one list serves both for reading and for
// writing. The list is built anew for each use and is valid while the parameters object lives.
QList<QString *> TabContBaseIndirizzi::Valori() const
{
    ParametriCartella *p = m_indirizzo;
    return {&p->csAddressCourtesy,
            &p->csAddressCompany,
            &p->csAddressName,
            &p->csAddressFamilyName,
            &p->csAddressStreet1,
            &p->csAddressStreet2,
            &p->csAddressZip,
            &p->csAddressCity,
            &p->csAddressRegion,
            &p->csAddressCountry,
            &p->csAddressWeb,
            &p->csAddressEmail,
            &p->csAddressPhone,
            &p->csAddressMobile,
            &p->csAddressFax,
            &p->csAddressFiscalNumber,
            &p->csAddressVatNumber};
}

void TabContBaseIndirizzi::AggiornaDatiDialog()
{
    const QList<QString *> valori = Valori();
    // The loop runs over the fields, so Valori() must have at least as many entries; at() does not
    // allow an index past the end.
    for (int i = 0; i < m_campi.size(); ++i)
        m_campi.at(i)->setText(*valori.at(i));
}

bool TabContBaseIndirizzi::LeggiDatiDialog()
{
    const QList<QString *> valori = Valori();
    for (int i = 0; i < m_campi.size(); ++i)
        *valori.at(i) = m_campi.at(i)->text();
    return true;
}

// The dialog.

DlgKorCartellaImpostazioniBase::DlgKorCartellaImpostazioniBase(ParametriCartella *parametri,
                                                               QWidget *parent)
    : DlgTabBase(parent)
    , m_parametri(parametri)
{
    setObjectName(QStringLiteral("DlgKorCartellaImpostazioniBase"));
    setWindowTitle(TitoloDialog());
    setMinimumWidth(530);
    AggiungiTab(new TabContBaseIndirizzi(parametri, GetTabWidget()));
    // Kept in a member because ImpostaTabCorrente has to find this page after its position has
    // shifted.
    m_tabVaria = new TabKorCartellaVaria(parametri, GetTabWidget());
    AggiungiTab(m_tabVaria);
    AggiungiTab(new TabKorCartellaPassword(parametri, GetTabWidget()));
    // This page gets the addresses of two members, keys and values, instead of the whole object.
    auto *testi = new TabKorCartellaTesti(
        &parametri->ccVarLibereChiave, &parametri->ccVarLibereValore, GetTabWidget());
    AggiungiTab(testi);
}

QString DlgKorCartellaImpostazioniBase::TitoloDialog()
{
    return QCoreApplication::translate("DlgKorCartellaImpostazioniBase",
                                       "File and accounting properties");
}

// Not called by this constructor, so a dialog without this call has no page for the headers.
// Inserting at 0 moves the address page from position 0 to 1.
void DlgKorCartellaImpostazioniBase::AggiungiTabSpecifiche()
{
    InserisciTab(0, new TabKorCartellaBase(m_parametri, GetTabWidget()));
}

void DlgKorCartellaImpostazioniBase::ImpostaTabCorrente(int indice)
{
    // The value -2 asks for the "Other" page wherever it stands: it is at position 1 without the
    // specific page and at 2 with it. Other values go to the base class unchanged.
    if (indice == -2) {
        MostraTab(m_tabVaria);
        return;
    }
    DlgTabBase::ImpostaTabCorrente(indice);
}
