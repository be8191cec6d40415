// The address book's hook to the contacts synchronisation: the manager on
// first use over the two tables with the stored account, none without the
// groups table, and the account stored after a finished operation.
#include "cloud/google/gcontacts_tabmanager.h"
#include "korapp/companions/flex/flex.h"
#include "tests/korapp/companions/flex/flextestsupport.h"

#include <gtest/gtest.h>

using namespace flextest;

namespace {

// The section and subsection under which the tests read and write the synchronisation settings.
const QString kSezione = QStringLiteral("GOOGLE");
const QString kSottosezione = QStringLiteral("GCONTACTS");

// A contacts application reduced to the tables the synchronisation needs, with the groups table
// optional.
class Rubrica : public FContacts
{
public:
    Rubrica(KorCartella *cartella, const ParametriNuovaCartella &parametri, bool conGruppi)
        : FContacts(cartella, &parametri)
        , m_conGruppi(conGruppi)
    {}
    // A virtual call made in the base constructor would not reach this override, so it runs after
    // construction, when m_conGruppi is already set.
    bool CreaTabelle(const ParametriNuovaCartella &) override
    {
        KorCartella &c = *GetCartella();
        AggiungiTabella(
            c, ID_TAB_CONTATTI, QStringLiteral("Contacts"), {FlexColumns::CD_NAME_FAMILYNAME});
        if (m_conGruppi)
            AggiungiTabella(c, ID_TAB_GRUPPI, QStringLiteral("Groups"), {});
        return true;
    }

private:
    bool m_conGruppi;
};

Creatore CreaRubrica(bool conGruppi)
{
    // The flag is captured by value, since the factory is used after CreaRubrica has returned.
    return [conGruppi](KorCartella *c, const ParametriNuovaCartella &p) -> KorAction * {
        return new Rubrica(c, p, conGruppi);
    };
}

// Without the groups table both initialising and downloading report false, and no manager is left
// behind by either attempt.
TEST(FContacts, no_synchronisation_without_a_groups_table)
{
    Ambiente ambiente;
    KorCartella *documento = ambiente.Nuovo(CreaRubrica(false));
    ASSERT_NE(documento, nullptr);
    auto *app = qobject_cast<FContacts *>(documento->GetApplicazione());
    ASSERT_NE(app, nullptr);
    EXPECT_FALSE(app->GoogleInit(nullptr));
    EXPECT_FALSE(app->GoogleScarica(nullptr));
    EXPECT_EQ(app->GetGoogleManager(), nullptr);
}

TEST(FContacts, manager_made_once_with_the_stored_account_which_finished_stores_back)
{
    Ambiente ambiente;
    KorCartella *documento = ambiente.Nuovo(CreaRubrica(true));
    ASSERT_NE(documento, nullptr);
    auto *app = qobject_cast<FContacts *>(documento->GetApplicazione());
    ASSERT_NE(app, nullptr);
    // The account must be stored before the first GoogleInit, because the manager made there is
    // expected to know it already.
    documento->ScriviImpostazione(
        QStringLiteral("anna@example.com"), kSezione, kSottosezione, "email");
    ASSERT_TRUE(app->GoogleInit(nullptr));
    GContacts_TabManager *manager = app->GetGoogleManager();
    ASSERT_NE(manager, nullptr);
    // A second call succeeds and keeps the same manager, so pointers and connections to it stay
    // valid.
    EXPECT_TRUE(app->GoogleInit(nullptr));
    EXPECT_EQ(app->GetGoogleManager(), manager);
    EXPECT_EQ(manager->AccountEmail(), QStringLiteral("anna@example.com"));
    // The manager creates its settings when missing.
    QString ultimo = QStringLiteral("x");
    // The string starts as "x", so finding it empty proves that the setting was read and is empty,
    // not that the read left it alone.
    EXPECT_TRUE(documento->LeggiImpostazione(&ultimo, kSezione, kSottosezione, "lastUpdateDate"));
    EXPECT_TRUE(ultimo.isEmpty());

    // The stored address is blanked first, so the one found afterwards can only have been written
    // back from the manager.
    documento->ScriviImpostazione(QString(), kSezione, kSottosezione, "email");
    // Emitting the signal by hand plays the end of an operation without any network. The setting
    // is read straight afterwards, with no event loop in between, so the handler must run during
    // the emit.
    emit manager->Finished();
    QString email;
    documento->LeggiImpostazione(&email, kSezione, kSottosezione, "email");
    EXPECT_EQ(email, QStringLiteral("anna@example.com"));
}

} // namespace
