// The address book's hook to the contacts synchronisation.
#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "cloud/google/gcontacts_tabmanager.h"
#include "korapp/companions/flex/flex.h"

namespace {

// These three names address one stored setting. GoogleInit reads it and GoogleFinished writes it,
// so both must use the same names for the account to be found again.
const QString kSezione = QStringLiteral("GOOGLE");
const QString kSottosezione = QStringLiteral("GCONTACTS");
const QString kEmail = QStringLiteral("email");

} // namespace

FContacts::FContacts(KorCartella *cartella, const ParametriNuovaCartella *parametri)
    : Flex(cartella, parametri)
{
    if (cartella)
        cartella->SetIdTabellaIniziale(ID_TAB_CONTATTI);
}

FContacts::~FContacts() = default;

// Creates the manager at the first request and keeps it; later calls return at once and ignore
// their genitore. Both tables must exist, since the manager works on the two of them.
bool FContacts::GoogleInit(QWidget *genitore)
{
    if (m_google)
        return true;
    KorCartella *cartella = GetCartella();
    if (!cartella)
        return false;
    auto *contatti = cartella->GetDataUnit(ID_TAB_CONTATTI);
    auto *gruppi = cartella->GetDataUnit(ID_TAB_GRUPPI);
    if (!contatti || !gruppi)
        return false;
    QString email;
    cartella->LeggiImpostazione(&email, kSezione, kSottosezione, kEmail);
    m_google = std::make_unique<GContacts_TabManager>(genitore, contatti, gruppi, email);
    connect(m_google.get(), &GContacts_TabManager::Finished, this, &FContacts::GoogleFinished);
    return true;
}

void FContacts::GoogleDownload(QWidget *genitore)
{
    if (GoogleInit(genitore))
        m_google->StartDownload();
}

void FContacts::GoogleSend(QWidget *genitore)
{
    if (GoogleInit(genitore))
        m_google->StartSend(true);
}

// The result tells whether a manager exists, not whether the transfer succeeded; its end is
// reported through GoogleFinished.
bool FContacts::GoogleInvia(QWidget *genitore)
{
    GoogleSend(genitore);
    return m_google != nullptr;
}

bool FContacts::GoogleScarica(QWidget *genitore)
{
    GoogleDownload(genitore);
    return m_google != nullptr;
}

void FContacts::GoogleRilascia()
{
    m_google.reset();
}

// The account is stored while the manager still exists, hence the test for GoogleRilascia having
// dropped it. The group rule comes last because the transfer may have changed the group rows.
void FContacts::GoogleFinished()
{
    AggiornaApplicazione(true);
    if (KorCartella *cartella = GetCartella(); cartella && m_google)
        cartella->ScriviImpostazione(m_google->AccountEmail(), kSezione, kSottosezione, kEmail);
    AggiornaRegolaGruppi();
}
