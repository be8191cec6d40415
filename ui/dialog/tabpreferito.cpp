#include "ui/dialog/tabpreferito.h"

#include "base/document/idialoghitabelle.h"
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/listapreferiti.h"
#include "base/document/verificanomepreferito.h"
#include "base/services/appcommonfileext.h"
#include "base/services/idialoghi.h"
#include "base/services/impostazionibase.h"
#include "base/services/koraction.h"
#include "base/services/toolmgr.h"
#include "base/table/korpairmodel.h"
#include "base/table/parametridlgxml.h"
#include "system/apptext.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

bool IsRiservato(const QString &nome)
{
    return nome == ListaPreferiti::NomeRiservato();
}

// Gives back the use of a document opened only to read its compositions.
class UsoCartella
{
public:
    explicit UsoCartella(KorCartella *cartella)
        : m_cartella(cartella)
    {}
    ~UsoCartella()
    {
        if (m_cartella) {
            if (KorCartMgr *mgr = ToolMgr::GetCartMgr())
                mgr->RilasciaCartella(m_cartella, false);
        }
    }
    UsoCartella(const UsoCartella &) = delete;
    UsoCartella &operator=(const UsoCartella &) = delete;

private:
    KorCartella *m_cartella;
};

} // namespace

TabPreferito::TabPreferito(IPreferiti *preferiti,
                           const QString &nome,
                           ParametriDlgXML *parametri,
                           QWidget *parent)
    : TabWidgetBase(parent)
    , m_preferiti(preferiti)
    , m_parametri(parametri)
    , m_nomePreferito(nome)
    , m_nomeMostrato(IsRiservato(nome) ? QString() : nome)
{
    setObjectName(QStringLiteral("TabPreferito"));
    setWindowTitle(tr("Composition"));
    resize(386, 399);
    RicreaVerifica();

    auto *principale = new QVBoxLayout(this);
    auto *griglia = new QGridLayout;
    m_nameErrorLabel = new QLabel(QStringLiteral("<errormessage>"), this);
    m_nameErrorLabel->setObjectName(QStringLiteral("nameErrorLabel"));
    QPalette rosso = m_nameErrorLabel->palette();
    rosso.setColor(QPalette::Active, QPalette::WindowText, Qt::red);
    rosso.setColor(QPalette::Inactive, QPalette::WindowText, Qt::red);
    rosso.setColor(QPalette::Disabled, QPalette::WindowText, Qt::gray);
    m_nameErrorLabel->setPalette(rosso);
    m_nameErrorLabel->hide();
    griglia->addWidget(m_nameErrorLabel, 0, 1);
    auto *nameLabel = new QLabel(tr("Name"), this);
    m_nameLineEdit = new QLineEdit(this);
    m_nameLineEdit->setObjectName(QStringLiteral("nameLineEdit"));
    nameLabel->setBuddy(m_nameLineEdit);
    griglia->addWidget(nameLabel, 1, 0);
    griglia->addWidget(m_nameLineEdit, 1, 1);
    auto *descriptionLabel = new QLabel(tr("Description"), this);
    m_descriptionLineEdit = new QLineEdit(this);
    m_descriptionLineEdit->setObjectName(QStringLiteral("descriptionLineEdit"));
    descriptionLabel->setBuddy(m_descriptionLineEdit);
    griglia->addWidget(descriptionLabel, 2, 0);
    griglia->addWidget(m_descriptionLineEdit, 2, 1);
    auto *rigaDefault = new QHBoxLayout;
    rigaDefault->addStretch();
    m_setAsDefaultButton = new QPushButton(tr("&Set as default"), this);
    m_setAsDefaultButton->setObjectName(QStringLiteral("setAsDefaultButton"));
    rigaDefault->addWidget(m_setAsDefaultButton);
    griglia->addLayout(rigaDefault, 3, 1);
    principale->addLayout(griglia);

    m_optionsGroupBox = new QGroupBox(tr("Options"), this);
    m_optionsGroupBox->setObjectName(QStringLiteral("optionsGroupBox"));
    auto *opzioni = new QVBoxLayout(m_optionsGroupBox);
    m_openDialogCheckBox = new QCheckBox(tr("&Show this window every time"), m_optionsGroupBox);
    m_openDialogCheckBox->setObjectName(QStringLiteral("openDialogCheckBox"));
    m_showInMenuCheckBox = new QCheckBox(tr("Show in &menu"), m_optionsGroupBox);
    m_showInMenuCheckBox->setObjectName(QStringLiteral("showInMenuCheckBox"));
    m_addToFavoritesCheckBox = new QCheckBox(tr("Show in '&Favorites' menu"), m_optionsGroupBox);
    m_addToFavoritesCheckBox->setObjectName(QStringLiteral("addToFavoritesCheckBox"));
    m_readOnlyCheckBox = new QCheckBox(tr("&Read only"), m_optionsGroupBox);
    m_readOnlyCheckBox->setObjectName(QStringLiteral("readOnlyCheckBox"));
    for (QCheckBox *casella :
         {m_openDialogCheckBox, m_showInMenuCheckBox, m_addToFavoritesCheckBox, m_readOnlyCheckBox})
        opzioni->addWidget(casella);
    principale->addWidget(m_optionsGroupBox);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    m_newButton = new QPushButton(tr("&New"), this);
    m_newButton->setObjectName(QStringLiteral("newButton"));
    m_deleteButton = new QPushButton(tr("&Delete"), this);
    m_deleteButton->setObjectName(QStringLiteral("deleteButton"));
    m_duplicateButton = new QPushButton(tr("D&uplicate"), this);
    m_duplicateButton->setObjectName(QStringLiteral("duplicateButton"));
    m_importButton = new QPushButton(tr("&Import..."), this);
    m_importButton->setObjectName(QStringLiteral("importButton"));
    for (QPushButton *pulsante : {m_newButton, m_deleteButton, m_duplicateButton, m_importButton})
        pulsanti->addWidget(pulsante);
    principale->addLayout(pulsanti);
    principale->addStretch();

    AggiornaDatiDialog();

    connect(m_nameLineEdit, &QLineEdit::textEdited, this, &TabPreferito::VerificaNome);
    connect(m_deleteButton, &QPushButton::clicked, this, &TabPreferito::EliminaFavorito);
    connect(m_newButton, &QPushButton::clicked, this, &TabPreferito::NuovoFavorito);
    connect(m_duplicateButton, &QPushButton::clicked, this, &TabPreferito::CopiaFavorito);
    connect(m_setAsDefaultButton, &QPushButton::clicked, this, &TabPreferito::ImpostaComeDefault);
    connect(m_importButton, &QPushButton::clicked, this, &TabPreferito::ImportaPreferiti);
    connect(m_readOnlyCheckBox, &QCheckBox::toggled, this, &TabPreferito::AggiornaEnabledWidgets);
}

TabPreferito::~TabPreferito() = default;

void TabPreferito::RicreaVerifica()
{
    m_verifica = std::make_unique<VerificaNomePreferito>(
        m_preferiti ? m_preferiti->GetListaNomi() : QStringList(), m_nomeMostrato);
}

void TabPreferito::ImpostaNome(const QString &nome)
{
    m_nomePreferito = nome;
    m_nomeMostrato = IsRiservato(nome) ? QString() : nome;
}

void TabPreferito::AggiornaDatiDialog()
{
    m_nameLineEdit->setText(m_nomeMostrato);
    if (m_parametri) {
        m_descriptionLineEdit->setText(m_parametri->csDescrizioneParametri);
        m_openDialogCheckBox->setChecked(m_parametri->apriDialogoImpostazioni);
        m_showInMenuCheckBox->setChecked(m_parametri->visualizzaNelMenu);
        m_addToFavoritesCheckBox->setChecked(m_parametri->aggiungiAiPreferiti);
        m_readOnlyCheckBox->setChecked(m_parametri->soloLettura);
    }
    m_occupato = false;
    AggiornaEnabledWidgets();
    VerificaNome(m_nomeMostrato);
}

bool TabPreferito::LeggiDatiDialog()
{
    if (!ValuesValid())
        return false;
    if (m_parametri) {
        m_parametri->csDescrizioneParametri = m_descriptionLineEdit->text();
        m_parametri->apriDialogoImpostazioni = m_openDialogCheckBox->isChecked();
        m_parametri->visualizzaNelMenu = m_showInMenuCheckBox->isChecked();
        m_parametri->aggiungiAiPreferiti = m_addToFavoritesCheckBox->isChecked();
        m_parametri->soloLettura = m_readOnlyCheckBox->isChecked();
    }
    return true;
}

bool TabPreferito::IsModificato()
{
    return m_nameLineEdit->text() != m_nomeMostrato
           || (m_parametri && m_descriptionLineEdit->text() != m_parametri->csDescrizioneParametri);
}

bool TabPreferito::Verifica(const QString &nome, TextDef *messaggio) const
{
    return m_verifica->IsNomeValido(nome, messaggio);
}

bool TabPreferito::ValuesValid()
{
    return Verifica(m_nameLineEdit->text(), nullptr);
}

ListaErroriTab TabPreferito::ValuesErrors()
{
    TextDef messaggio;
    if (Verifica(m_nameLineEdit->text(), &messaggio))
        return {};
    return {qMakePair(messaggio, m_nameLineEdit->text())};
}

bool TabPreferito::VerificaNome(const QString &nome)
{
    TextDef messaggio;
    const bool valido = Verifica(nome, &messaggio);
    m_nameErrorLabel->setText(valido ? QString() : messaggio.GetText());
    m_nameErrorLabel->setVisible(!valido);
    return valido;
}

QString TabPreferito::NomeCorrente() const
{
    const QString digitato = m_nameLineEdit->text();
    return digitato == m_nomeMostrato ? m_nomePreferito : digitato;
}

QString TabPreferito::NomeMostrato() const
{
    const QString digitato = m_nameLineEdit->text();
    if (digitato != m_nomeMostrato)
        return digitato;
    return IsRiservato(m_nomePreferito) ? NomeSistema() : m_nomePreferito;
}

QString TabPreferito::NomeSistema() const
{
    return m_preferiti ? m_preferiti->GetNomePredefinito()
                       : AppText(AppText::PREFERITI_COMPOSIZIONE).GetText();
}

bool TabPreferito::IsSoloLettura() const
{
    return m_readOnlyCheckBox->isChecked();
}

int TabPreferito::IndiceSelezionato() const
{
    return m_preferiti ? m_preferiti->GetIndiceSelezionato() : -1;
}

void TabPreferito::ImpostaIndiceSelezionato(int indice)
{
    if (m_preferiti)
        m_preferiti->SetIndiceSelezionato(indice);
}

void TabPreferito::NascondiOpzioni()
{
    m_optionsGroupBox->hide();
}

void TabPreferito::RiempiModelloPreferiti(KorPairModel &modello) const
{
    modello.korClear();
    if (m_preferiti)
        m_preferiti->RiempiModello(modello, true, false);
}

bool TabPreferito::SelezionaPreferito(const QString &nome)
{
    if (!m_preferiti)
        return false;
    if (m_parametri && !m_preferiti->LeggiPreferito(nome, *m_parametri))
        m_parametri->Inizializza();
    ImpostaNome(nome);
    m_preferiti->SetUltimoSelezionato(nome);
    RicreaVerifica();
    emit favoritoReimpostato();
    return true;
}

void TabPreferito::SalvaPreferitoCorrente()
{
    if (!m_preferiti || !m_parametri)
        return;
    const QString digitato = m_nameLineEdit->text();
    bool eraDefault = false;
    // A name that fails the check never replaces another composition or the
    // system one: the record then stays under its stored name.
    if (digitato != m_nomeMostrato && !digitato.isEmpty() && Verifica(digitato, nullptr)) {
        eraDefault = m_preferiti->GetNomeInUso() == m_nomePreferito;
        m_preferiti->EliminaPreferito(m_nomePreferito);
        m_nomePreferito = digitato;
        m_nomeMostrato = digitato;
    }
    m_preferiti->SalvaPreferito(m_nomePreferito, *m_parametri);
    m_preferiti->SetUltimoSelezionato(m_nomePreferito);
    if (eraDefault)
        m_preferiti->SetNomeInUso(m_nomePreferito);
}

void TabPreferito::ScriviPreferiti()
{
    if (m_preferiti && m_preferiti->IsModificato())
        m_preferiti->Salva(true);
}

void TabPreferito::Occupato()
{
    m_occupato = true;
    AggiornaEnabledWidgets();
}

void TabPreferito::AggiornaEnabledWidgets()
{
    const bool r = m_readOnlyCheckBox->isChecked();
    const bool b = m_occupato;
    for (QWidget *w : std::initializer_list<QWidget *>{m_nameLineEdit,
                                                       m_descriptionLineEdit,
                                                       m_showInMenuCheckBox,
                                                       m_openDialogCheckBox,
                                                       m_deleteButton})
        w->setEnabled(!r && !b);
    m_newButton->setEnabled(!b);
    m_duplicateButton->setEnabled(!b);
    m_setAsDefaultButton->setEnabled(m_preferiti && m_preferiti->GetNomeInUso() != m_nomePreferito
                                     && !m_preferiti->GetListaNomi().isEmpty());
}

void TabPreferito::NuovoFavorito()
{
    if (!m_preferiti || !m_parametri)
        return;
    Occupato();
    emit leggiDatiDialogRequest();
    SalvaPreferitoCorrente();
    QString nuovo;
    m_preferiti->GetNomeNuovo(nuovo, QString());
    ImpostaNome(nuovo);
    RicreaVerifica();
    m_parametri->Inizializza();
    m_preferiti->SalvaPreferito(nuovo, *m_parametri);
    emit favoritoReimpostato();
}

void TabPreferito::CopiaFavorito()
{
    if (!m_preferiti || !m_parametri)
        return;
    Occupato();
    emit leggiDatiDialogRequest();
    SalvaPreferitoCorrente();
    QString base;
    if (!IsRiservato(m_nomePreferito)) {
        const QString copia = tr("copy");
        base = m_nomePreferito;
        base.remove(QRegularExpression(QStringLiteral(" +") + QRegularExpression::escape(copia)
                                       + QStringLiteral(" *\\d*$")));
        base += QLatin1Char(' ') + copia;
    }
    QString nuovo;
    m_preferiti->GetNomeNuovo(nuovo, base);
    ImpostaNome(nuovo);
    RicreaVerifica();
    m_preferiti->SalvaPreferito(nuovo, *m_parametri);
    emit favoritoReimpostato();
}

void TabPreferito::EliminaFavorito()
{
    if (!m_preferiti || !m_parametri)
        return;
    Occupato();
    KorPairModel modello;
    RiempiModelloPreferiti(modello);
    const int riga = modello.korFindRowFromKey(m_nomePreferito);
    const bool eraDefault = m_preferiti->GetNomeInUso() == m_nomePreferito;
    if (m_preferiti->EsistePreferito(m_nomePreferito)) {
        m_preferiti->EliminaPreferito(m_nomePreferito);
    } else if (modello.rowCount() == 0) {
        m_parametri->Inizializza();
        emit favoritoReimpostato();
        return;
    }
    QString prossimo = ListaPreferiti::NomeRiservato();
    if (riga >= 0 && riga + 1 < modello.rowCount())
        prossimo = modello.korGetKey(riga + 1);
    else if (riga - 1 >= 0)
        prossimo = modello.korGetKey(riga - 1);
    ImpostaNome(prossimo);
    RicreaVerifica();
    if (!m_preferiti->LeggiPreferito(prossimo, *m_parametri))
        m_parametri->Inizializza();
    if (eraDefault)
        m_preferiti->SetNomeInUso(prossimo);
    emit favoritoReimpostato();
}

void TabPreferito::ImpostaComeDefault()
{
    if (!m_preferiti)
        return;
    Occupato();
    m_preferiti->SetNomeInUso(m_nomePreferito);
    emit favoritoReimpostato();
}

void TabPreferito::ImportaPreferiti()
{
    if (!m_preferiti || !m_parametri)
        return;
    IDialoghi *dialoghi = ToolMgr::GetDialoghi();
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    const QString nomeFile =
        dialoghi->getOpenFileName(QString(),
                                  impostazioni ? impostazioni->OpenFileLastDirectory : QString(),
                                  AppCommonFileExt(AppCommonFileExt::PROGRAMMA).GetFiltro());
    if (nomeFile.isEmpty())
        return;
    if (impostazioni)
        impostazioni->OpenFileLastDirectory = QFileInfo(nomeFile).absolutePath();
    KorCartMgr *mgr = ToolMgr::GetCartMgr();
    KorCartella *altraCartella =
        mgr ? mgr->LeggiDaFile(nomeFile, QString(), false, false, false, false, true) : nullptr;
    if (!altraCartella)
        return;
    const UsoCartella uso(altraCartella);
    IPreferiti altri;
    if (KorAction *app = altraCartella->GetApplicazione())
        app->CreaPreferiti(altri, m_preferiti->GetId());
    KorPairModel modello;
    altri.RiempiModello(modello, true, false);
    QList<QPair<QString, QString>> voci;
    for (int i = 0; i < modello.rowCount(); ++i)
        voci.append({modello.korGetKey(i), modello.korGetValue(i)});
    QStringList scelti;
    if (!IDialoghiTabelle::Get()->SceltaListaMultipla(tr("Select compositions to import"),
                                                      QStringLiteral("DlgImportaPreferiti"),
                                                      voci,
                                                      false,
                                                      scelti)
        || scelti.isEmpty())
        return;

    QString ultimo;
    for (const QString &nome : scelti) {
        const bool riservato = IsRiservato(nome);
        if (!riservato && !m_preferiti->EsistePreferito(nome)) {
            if (m_preferiti->SostituisciPreferito(altri, nome, QString()))
                ultimo = nome;
            continue;
        }
        const QString testo = AppText(AppText::IMPORTA_VALOREESISTENTE)
                                  .Arg(m_preferiti->GetNomePredefinito())
                                  .Arg(riservato ? m_preferiti->GetNomePredefinito() : nome)
                                  .GetText();
        const int risposta = dialoghi->questionReplace(testo);
        if (risposta == 0)
            break;
        if (risposta == 2) {
            if (m_preferiti->SostituisciPreferito(altri, nome, QString()))
                ultimo = nome;
        } else if (risposta == 3) {
            QString libero;
            m_preferiti->GetNomeNuovo(libero, riservato ? m_preferiti->GetNomePredefinito() : nome);
            if (m_preferiti->SostituisciPreferito(altri, nome, libero))
                ultimo = libero;
        }
    }
    if (ultimo.isEmpty())
        return;
    ImpostaNome(ultimo);
    RicreaVerifica();
    if (!m_preferiti->LeggiPreferito(ultimo, *m_parametri))
        m_parametri->Inizializza();
    emit favoritoReimpostato();
}
