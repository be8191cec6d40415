#include "testunit/cloud/google/gcontactstest.h"

#include "base/document/fabbricaapplicazioni.h"
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tipofileapp.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "cloud/google/gcontacts_tabmanager.h"
#include "cloud/google/impostazionigoogle.h"
#include "cloud/google/rigaconverter.h"
#include "cloud/oauth2base.h"
#include "korapp/companions/flex/flex.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QEventLoop>
#include <QHash>
#include <QTest>
#include <QTimer>

using namespace RigaConverter;

namespace {

constexpr int kAttesaMs = 30000;

// The names of the synchronised columns and of the Google bookkeeping ones.
const QHash<int, QString> &NomiColonne()
{
    static const QHash<int, QString> nomi = {
        {CD_BASE_ROW_ID, QStringLiteral("CD_BASE_ROW_ID")},
        {CD_BASE_NOTES, QStringLiteral("CD_BASE_NOTES")},
        {CD_GROUPING_BELONGTO1, QStringLiteral("CD_GROUPING_BELONGTO1")},
        {CD_GENERAL_LANGUAGE, QStringLiteral("CD_GENERAL_LANGUAGE")},
        {CD_NAME_PREFIX, QStringLiteral("CD_NAME_PREFIX")},
        {CD_NAME_FIRSTNAME, QStringLiteral("CD_NAME_FIRSTNAME")},
        {CD_NAME_MIDDLENAME, QStringLiteral("CD_NAME_MIDDLENAME")},
        {CD_NAME_FAMILYNAME, QStringLiteral("CD_NAME_FAMILYNAME")},
        {CD_NAME_SUFFIX, QStringLiteral("CD_NAME_SUFFIX")},
        {CD_NAME_NICKNAME, QStringLiteral("CD_NAME_NICKNAME")},
        {CD_NAME_INITIALS, QStringLiteral("CD_NAME_INITIALS")},
        {CD_LETTER_START, QStringLiteral("CD_LETTER_START")},
        {CD_CONTACT_PARTNER, QStringLiteral("CD_CONTACT_PARTNER")},
        {CD_CONTACT_PATERNITY, QStringLiteral("CD_CONTACT_PATERNITY")},
        {CD_CONTACT_HOBBY, QStringLiteral("CD_CONTACT_HOBBY")},
        {CD_ORGANISATION_NAME, QStringLiteral("CD_ORGANISATION_NAME")},
        {CD_ORGANISATION_UNIT, QStringLiteral("CD_ORGANISATION_UNIT")},
        {CD_ORGANISATION_TITLE, QStringLiteral("CD_ORGANISATION_TITLE")},
        {CD_ORGANISATION_ROLE, QStringLiteral("CD_ORGANISATION_ROLE")},
        {CD_COMMUNICATION_EMAIL_HOME, QStringLiteral("CD_COMMUNICATION_EMAIL_HOME")},
        {CD_COMMUNICATION_EMAIL_WORK, QStringLiteral("CD_COMMUNICATION_EMAIL_WORK")},
        {CD_COMMUNICATION_EMAIL_OTHER, QStringLiteral("CD_COMMUNICATION_EMAIL_OTHER")},
        {CD_ADDRESS_POBOX, QStringLiteral("CD_ADDRESS_POBOX")},
        {CD_ADDRESS_EXTRA, QStringLiteral("CD_ADDRESS_EXTRA")},
        {CD_ADDRESS_STREET, QStringLiteral("CD_ADDRESS_STREET")},
        {CD_ADDRESS_LOCALITY, QStringLiteral("CD_ADDRESS_LOCALITY")},
        {CD_ADDRESS_REGION, QStringLiteral("CD_ADDRESS_REGION")},
        {CD_ADDRESS_POSTALCODE, QStringLiteral("CD_ADDRESS_POSTALCODE")},
        {CD_ADDRESS_COUNTRY, QStringLiteral("CD_ADDRESS_COUNTRY")},
        {CD_ADDRESS_COUNTRY_CODE, QStringLiteral("CD_ADDRESS_COUNTRY_CODE")},
        {CD_GOOGLE_NOTSYNCRONIZED, QStringLiteral("CD_GOOGLE_NOTSYNCRONIZED")},
        {CD_GOOGLE_ID, QStringLiteral("CD_GOOGLE_ID")},
        {CD_GOOGLE_ETAG, QStringLiteral("CD_GOOGLE_ETAG")},
        {CD_JOIN_CONTACTS_GROUPS, QStringLiteral("CD_JOIN_CONTACTS_GROUPS")},
    };
    return nomi;
}

// The test settings: the variables first, then the program's Google settings.
struct ConfigurazioneTest
{
    QString account;
    ImpostazioniGoogle google;

    static QString Variabile(const char *nome, const QString &altrimenti)
    {
        const QString valore =
            qEnvironmentVariable((QByteArray("KORVEL_GCONTACTS_TEST_") + nome).constData());
        return valore.isEmpty() ? altrimenti : valore;
    }
    ConfigurazioneTest()
    {
        google = ImpostazioniGoogle::Correnti();
        account = Variabile("ACCOUNT", QString());
        google.defaultRefreshToken = Variabile("REFRESH_TOKEN", google.defaultRefreshToken);
        google.accountsUrl = Variabile("ACCOUNTS_URL", google.accountsUrl);
        google.contactsUrl = Variabile("CONTACTS_URL", google.contactsUrl);
        google.clientId = Variabile("CLIENT_ID", google.clientId);
        google.clientSecret = Variabile("CLIENT_SECRET", google.clientSecret);
    }
    bool IsCompleta() const
    {
        return !account.isEmpty() && !google.defaultRefreshToken.isEmpty()
               && !google.accountsUrl.isEmpty() && !google.contactsUrl.isEmpty()
               && !google.clientId.isEmpty();
    }
};

} // namespace

GoogleThread::GoogleThread(QObject *parent)
    : QThread(parent)
{}

GoogleThread::~GoogleThread()
{
    if (isRunning()) {
        exit();
        wait();
    }
}

TipoRiga GoogleThread::MakeTestContactRow(bool perInvio)
{
    TipoRiga riga;
    for (const int ncd : UsedIds())
        riga.CampoDatiSetString(ncd, NomiColonne().value(ncd, QString::number(ncd)));
    riga.CampoDatiSetString(CD_COMMUNICATION_FAX,
                            QStringLiteral("CD_COMMUNICATION_FAX1;CD_COMMUNICATION_FAX2"));
    riga.CampoDatiSetString(
        CD_COMMUNICATION_PHONE_HOME,
        QStringLiteral("CD_COMMUNICATION_PHONE_HOME1;CD_COMMUNICATION_PHONE_HOME2"));
    riga.CampoDatiSetString(
        CD_COMMUNICATION_PHONE_MAIN,
        QStringLiteral("CD_COMMUNICATION_PHONE_MAIN1;CD_COMMUNICATION_PHONE_MAIN2"));
    riga.CampoDatiSetString(
        CD_COMMUNICATION_PHONE_MOBILE,
        QStringLiteral("CD_COMMUNICATION_PHONE_MOBILE1;CD_COMMUNICATION_PHONE_MOBILE2"));
    riga.CampoDatiSetString(
        CD_COMMUNICATION_PHONE_OTHER,
        QStringLiteral("CD_COMMUNICATION_PHONE_OTHER1;CD_COMMUNICATION_PHONE_OTHER2"));
    riga.CampoDatiSetString(CD_COMMUNICATION_PHONE_WORK,
                            QStringLiteral("CD_COMMUNICATION_PHONE_WORK1;"
                                           "CD_COMMUNICATION_PHONE_WORK2;"
                                           "CD_COMMUNICATION_PHONE_WORk3"));
    riga.CampoDatiSetString(CD_COMMUNICATION_URL,
                            QStringLiteral("CD_COMMUNICATION_URL1;CD_COMMUNICATION_URL2"));
    riga.CampoDatiSetString(CD_COMMUNICATION_TWITTER, QStringLiteral("TWITTER1;TWITTER2"));
    riga.CampoDatiSetString(CD_COMMUNICATION_FACEBOOK, QStringLiteral("FACEBOOK1;FACEBOOK2"));
    riga.CampoDatiSetString(CD_CONTACT_DATE_BIRTH, QStringLiteral("19800101"));
    riga.CampoDatiSetString(CD_CONTACT_GENDER, QStringLiteral("m"));
    riga.CampoDatiSetString(CD_JOIN_CONTACTS_GROUPS, QStringLiteral("CD_JOIN_CONTACTS_GROUPS"));
    if (perInvio) {
        riga.CampoDatiSetString(CD_ADDRESS_COUNTRY, QStringLiteral("Switzerland"));
        riga.CampoDatiSetString(CD_ADDRESS_COUNTRY_CODE, QStringLiteral("CH"));
        riga.CampoDatiSetString(
            CD_COMMUNICATION_EMAIL_HOME,
            QStringLiteral("home1@example.com;home2@example.com;home3@example.com"));
        riga.CampoDatiSetString(CD_COMMUNICATION_EMAIL_WORK,
                                QStringLiteral("work1@example.com;work2@example.com"));
        riga.CampoDatiSetString(
            CD_COMMUNICATION_EMAIL_OTHER,
            QStringLiteral("other1@example.com;School:other2@example.com;Club:other3@example.com"));
        riga.CampoDatiSetString(CD_GENERAL_LANGUAGE, QStringLiteral("Italian"));
        riga.CampoDatiSetString(CD_GOOGLE_NOTSYNCRONIZED, QString());
    } else {
        for (const int ncd : {CD_ADDRESS_COUNTRY,
                              CD_ADDRESS_COUNTRY_CODE,
                              CD_COMMUNICATION_EMAIL_HOME,
                              CD_COMMUNICATION_EMAIL_WORK,
                              CD_COMMUNICATION_EMAIL_OTHER,
                              CD_GENERAL_LANGUAGE,
                              CD_GOOGLE_NOTSYNCRONIZED,
                              CD_GOOGLE_ID,
                              CD_GOOGLE_ETAG})
            riga.CampoDatiSetString(ncd, NomiColonne().value(ncd));
    }
    return riga;
}

TipoRiga GoogleThread::LastContactRow() const
{
    if (m_contatti == nullptr || m_contatti->GetRighe().IsEmpty())
        return TipoRiga();
    const RigaList &righe = m_contatti->GetRighe();
    return righe.At(righe.Count() - 1);
}

void GoogleThread::operationFinished()
{
    m_riuscita = m_errore.isEmpty();
    exit();
}

void GoogleThread::Errore(const QString &testo)
{
    if (m_errore.isEmpty())
        m_errore = testo.isEmpty() ? QStringLiteral("failed") : testo;
    m_riuscita = false;
    exit();
}

void GoogleThread::Svuota(KDTabDati *tabella)
{
    tabella->NotifyViewBeginAllDataChange();
    tabella->GetRigaList(RigaList::IdListaBase).ClearRighe();
    tabella->NotifyViewEndAllDataChange(true);
}

void GoogleThread::AggiungiRigaTest()
{
    m_contatti->GetRigaList(RigaList::IdListaBase).AppendRiga(MakeTestContactRow(true), true);
}

bool GoogleThread::OpenTestBook()
{
    KorCartella *cartella = m_rubrica.OpenNew(ParametriNuovaCartella(TipoFileApp(400, 120, 100)));
    if (cartella == nullptr) {
        m_errore = QStringLiteral("korCartella");
        return false;
    }
    auto *contacts = qobject_cast<FContacts *>(cartella->GetApplicazione());
    if (contacts == nullptr) {
        m_errore = QStringLiteral("contacts");
        return false;
    }
    m_contatti = cartella->GetDataUnit(FContacts::ID_TAB_CONTATTI);
    m_gruppi = cartella->GetDataUnit(FContacts::ID_TAB_GRUPPI);
    if (m_contatti == nullptr || m_gruppi == nullptr) {
        m_errore =
            m_contatti == nullptr ? QStringLiteral("tabContacts") : QStringLiteral("tabGroups");
        m_contatti = nullptr;
        return false;
    }
    // The application makes its manager on the stored account, with no
    // parent widget: none can be shown from this thread.
    cartella->ScriviImpostazione(
        m_account, QStringLiteral("GOOGLE"), QStringLiteral("GCONTACTS"), QStringLiteral("email"));
    if (!contacts->GoogleInit(nullptr) || contacts->GetGoogleManager() == nullptr) {
        m_errore = QStringLiteral("tabManager");
        m_contatti = nullptr;
        return false;
    }
    m_manager = contacts->GetGoogleManager();
    Svuota(m_contatti);
    connect(m_manager,
            &GContacts_TabManager::Finished,
            this,
            &GoogleThread::operationFinished,
            Qt::DirectConnection);
    // A failed request ends the step at once instead of by the time-out.
    connect(&m_manager->GetConnections(),
            &GoogleConnections::sigErrorOccured,
            this,
            &GoogleThread::Errore,
            Qt::DirectConnection);
    return true;
}

void GoogleThread::run()
{
    m_riuscita = false;
    m_errore.clear();
    if (m_operazione == Rilascia) {
        // The manager and its network objects go in the thread they were
        // made in; the document goes back to the document manager's thread,
        // where its last use deletes it.
        if (KorCartella *cartella = m_rubrica.Cartella()) {
            if (auto *contacts = qobject_cast<FContacts *>(cartella->GetApplicazione())) {
                contacts->GoogleRilascia();
                contacts->moveToThread(qApp->thread());
            }
            cartella->moveToThread(qApp->thread());
        }
        m_manager = nullptr;
        m_contatti = nullptr;
        m_gruppi = nullptr;
        m_rubrica.Close();
        m_riuscita = true;
        return;
    }
    if (m_contatti == nullptr && !OpenTestBook())
        return;
    // The sign-in of this thread uses the stored refresh token only: a
    // sign-in page cannot be shown here.
    GoogleConnections &connessioni = m_manager->GetConnections();
    if (!connessioni.hasAccessToken()) {
        if (ImpostazioniGoogle::Correnti().defaultRefreshToken.isEmpty()) {
            m_errore = QStringLiteral("sign-in needed: no refresh token");
            return;
        }
        QEventLoop attesa;
        connect(&connessioni.GetAuth(), &OAuth2Base::loginDone, &attesa, &QEventLoop::quit);
        connect(&connessioni, &GoogleConnections::sigErrorOccured, &attesa, &QEventLoop::quit);
        QTimer::singleShot(kAttesaMs, &attesa, &QEventLoop::quit);
        connessioni.loginWithDefaultToken();
        attesa.exec();
        if (!connessioni.hasAccessToken()) {
            if (m_errore.isEmpty())
                m_errore = QStringLiteral("sign-in failed");
            return;
        }
    }
    switch (m_operazione) {
    case ScaricaTutto:
        Svuota(m_contatti);
        Svuota(m_gruppi);
        m_manager->StartFullDownload();
        break;
    case SvuotaEInvia:
        Svuota(m_contatti);
        AggiungiRigaTest();
        m_manager->StartSend(false);
        break;
    case AggiornaNome: {
        RigaList &righe = m_contatti->GetRigaList(RigaList::IdListaBase);
        if (!righe.IsEmpty()) {
            const int ultima = righe.Count() - 1;
            for (const int ncd : UsedIds())
                righe.CampoDatiSet(ultima, ncd, QString());
            righe.CampoDatiSet(ultima, CD_NAME_FIRSTNAME, QStringLiteral("Name Updated"));
        }
        m_manager->StartSend(false);
        break;
    }
    case InviaRigaTest:
        AggiungiRigaTest();
        m_manager->StartSend(false);
        break;
    case CancellaTutto:
        m_manager->DeleteAll();
        break;
    default:
        return;
    }
    exec();
}

TestGContacts::TestGContacts(QObject *parent)
    : QObject(parent)
{
    // The address book of the test; a kind the program registered stays.
    FabbricaApplicazioni::Registra(
        {TipoFileApp(400, 120, TipoFileApp::VERSIONE_CORRENTE)},
        [](KorCartella *cartella, const ParametriNuovaCartella &parametri) {
            return new FContacts(cartella, &parametri);
        });
}

TestGContacts::~TestGContacts()
{
    Ferma();
}

void TestGContacts::Ferma()
{
    if (m_thread.isRunning()) {
        m_thread.exit();
        if (!m_thread.wait(kAttesaMs))
            return; // a stuck step: the address book is left to the process end
    }
    if (m_thread.HasRubrica()) {
        m_thread.SetOperazione(GoogleThread::Rilascia);
        m_thread.start();
        m_thread.wait(kAttesaMs);
    }
}

QString TestGContacts::CompareRows(const TipoRiga &a, const TipoRiga &b)
{
    for (const int ncd : UsedIds()) {
        const QString valoreA = a.CampoDatiGetString(ncd);
        if (valoreA != b.CampoDatiGetString(ncd))
            return valoreA + QStringLiteral(" at element ") + QString::number(ncd);
    }
    return QString();
}

QString TestGContacts::CompareXmlWithRow(const QString &xml, const TipoRiga &riga) const
{
    QDomDocument documento;
    documento.setContent(xml, false);
    const RigaList vuota;
    const RigaList &gruppi = m_thread.GetGruppi() ? m_thread.GetGruppi()->GetRighe() : vuota;
    return CompareRows(EntryToRiga(documento.documentElement(), gruppi), riga);
}

bool TestGContacts::Esegui(int operazione)
{
    m_thread.SetOperazione(operazione);
    m_thread.start(QThread::InheritPriority);
    const bool finito = m_thread.wait(kAttesaMs);
    if (!finito)
        qWarning() << "TestGContacts: no answer within" << kAttesaMs << "ms";
    else if (!m_thread.IsRiuscita())
        qWarning() << "TestGContacts:" << m_thread.GetErrore();
    return finito && m_thread.IsRiuscita();
}

void TestGContacts::TestRigaConverter()
{
    RigaList gruppi;
    TipoRiga gruppo;
    gruppo.CampoDatiSetString(CD_BASE_ROW_ID, QStringLiteral("CD_JOIN_CONTACTS_GROUPS"));
    gruppo.CampoDatiSetString(CD_GOOGLE_ID, QStringLiteral("gId1"));
    gruppo.CampoDatiSetString(CD_GOOGLE_SOURCE_XML, QStringLiteral("<feed></entry></feed>"));
    gruppi.AppendRiga(gruppo, true);

    const TipoRiga rigaPrima = GoogleThread::MakeTestContactRow(false);
    const QList<int> usedIds = UsedIds();
    for (int i = 0; i < usedIds.size(); ++i)
        QVERIFY2(!rigaPrima.CampoDatiGetString(usedIds.at(i)).isEmpty(),
                 qPrintable(QString::number(usedIds.at(i))));

    const QDomElement entry = RigaToEntry(rigaPrima, gruppi, false);
    QVERIFY(!entry.isNull());
    // The group membership goes out as the group's Google id.
    QVERIFY(Serializza(entry).contains(QStringLiteral("gId1")));
    const TipoRiga rigaDopo = EntryToRiga(entry, gruppi);
    for (int i = 0; i < usedIds.size(); ++i)
        QCOMPARE(rigaDopo.CampoDatiGetString(usedIds.at(i)),
                 rigaPrima.CampoDatiGetString(usedIds.at(i)));
}

void TestGContacts::TestConnectivity()
{
    const ConfigurazioneTest configurazione;
    if (!configurazione.IsCompleta())
        QSKIP("no test account: set KORVEL_GCONTACTS_TEST_ACCOUNT and its refresh token");
    ImpostazioniGoogle::Imposta(configurazione.google);
    struct Ripristino
    {
        ~Ripristino() { ImpostazioniGoogle::Ripristina(); }
    } ripristino;
    m_thread.SetAccount(configurazione.account);

    bool done = Esegui(GoogleThread::ScaricaTutto);
    QVERIFY2(done, qPrintable(m_thread.GetErrore()));
    QTest::qWait(1000);

    done = Esegui(GoogleThread::CancellaTutto);
    QVERIFY2(done, qPrintable(m_thread.GetErrore()));
    QTest::qWait(2000);

    done = Esegui(GoogleThread::InviaRigaTest);
    QVERIFY2(done, qPrintable(m_thread.GetErrore()));
    {
        const TipoRiga riga = m_thread.LastContactRow();
        const QString xml = riga.CampoDatiGetString(CD_GOOGLE_SOURCE_XML);
        QVERIFY(!xml.isEmpty());
        QString result = CompareXmlWithRow(xml, riga);
        if (!result.isEmpty())
            QCOMPARE(result.prepend(QStringLiteral("Sending error: ")),
                     QStringLiteral("EmptyString"));
    }
    QTest::qWait(1000);

    done = Esegui(GoogleThread::AggiornaNome);
    QVERIFY2(done, qPrintable(m_thread.GetErrore()));
    const TipoRiga aggiornata = m_thread.LastContactRow();
    QTest::qWait(1000);

    done = Esegui(GoogleThread::ScaricaTutto);
    QVERIFY2(done, qPrintable(m_thread.GetErrore()));
    {
        QString result = CompareRows(m_thread.LastContactRow(), aggiornata);
        if (!result.isEmpty())
            QCOMPARE(result.prepend(QStringLiteral("Update and Download don't match: ")),
                     QStringLiteral("EmptyString"));
    }
    QTest::qWait(1000);

    done = Esegui(GoogleThread::CancellaTutto);
    QVERIFY2(done, qPrintable(m_thread.GetErrore()));
    QTest::qWait(2000);

    done = Esegui(GoogleThread::ScaricaTutto);
    QVERIFY2(done, qPrintable(m_thread.GetErrore()));
}
