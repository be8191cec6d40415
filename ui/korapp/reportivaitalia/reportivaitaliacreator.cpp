#include "ui/korapp/reportivaitalia/reportivaitaliacreator.h"

#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/services/tipofile.h"
#include "korapp/contbase/import/idialoghiconta.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/reportivaitalia/daticontribuente.h"
#include "ui/preview/dlgprintpreview2.h"

namespace {

const QString kDefault = QStringLiteral("__default__");

} // namespace

ReportIvaItaliaCreator::ReportIvaItaliaCreator(ContDoppia *applicazione,
                                               const QString &identificatore)
    : applicazione(applicazione)
    , identificatore(identificatore)
{}

ReportIvaItaliaCreator::~ReportIvaItaliaCreator() = default;

bool ReportIvaItaliaCreator::ModificaParametriConNome(IPreferiti &preferiti,
                                                      QString &nome,
                                                      QWidget *parent)
{
    parametri.Inizializza();
    preferiti.LeggiPreferito(nome, parametri);
    // The dialog works on a copy: its period page writes at every change,
    // and Cancel must leave the record as loaded.
    ReportIvaItalia_Parametri copia(parametri);
    int pagina = -1;
    if (!ApriDialogo(copia, pagina, parent))
        return false;
    parametri = copia;
    preferiti.SetIndiceSelezionato(pagina);
    preferiti.SalvaPreferito(nome, parametri);
    preferiti.Salva(true);
    return true;
}

bool ReportIvaItaliaCreator::CreaReport(Report::DocumentNode *documento,
                                        Report::CssStyleSheet *stili,
                                        const QSizeF &,
                                        const QMarginsF &margini)
{
    return Report().Crea(documento, stili, margini);
}

QString ReportIvaItaliaCreator::GetNomeFile()
{
    if (!applicazione || !applicazione->GetCartella())
        return QString();
    return TipoFile::EstraiNomeFile(applicazione->GetCartella()->GetNomeFile());
}

ClientiFornitoriItalia_Dettaglio_Creator::ClientiFornitoriItalia_Dettaglio_Creator(
    ContDoppia *applicazione, const QSharedPointer<DatiContribuente> &dati)
    : ReportIvaItaliaCreator(applicazione, QStringLiteral("20121112_dettagliocf"))
    , report(applicazione, dati, &parametri)
{}

bool ClientiFornitoriItalia_Dettaglio_Creator::ApriDialogo(ReportIvaItalia_Parametri &copia,
                                                           int &paginaCorrente,
                                                           QWidget *parent)
{
    return IDialoghiConta::Get()->IvaItaliaClientiFornitori(
        applicazione, copia, true, paginaCorrente, parent);
}

ClientiFornitoriItalia_Totali_Creator::ClientiFornitoriItalia_Totali_Creator(
    ContDoppia *applicazione, const QSharedPointer<DatiContribuente> &dati)
    : ReportIvaItaliaCreator(applicazione, QStringLiteral("20121112_totalicf"))
    , report(applicazione, dati, &parametri)
{}

bool ClientiFornitoriItalia_Totali_Creator::ApriDialogo(ReportIvaItalia_Parametri &copia,
                                                        int &paginaCorrente,
                                                        QWidget *parent)
{
    return IDialoghiConta::Get()->IvaItaliaClientiFornitori(
        applicazione, copia, false, paginaCorrente, parent);
}

RegistriIvaItalia_Creator::RegistriIvaItalia_Creator(ContDoppia *applicazione,
                                                     const QSharedPointer<DatiContribuente> &dati)
    : ReportIvaItaliaCreator(applicazione, QStringLiteral("20121112_registriiva"))
    , report(applicazione, dati, &parametri)
{}

bool RegistriIvaItalia_Creator::ApriDialogo(ReportIvaItalia_Parametri &copia,
                                            int &paginaCorrente,
                                            QWidget *parent)
{
    return IDialoghiConta::Get()->IvaItaliaRegistri(applicazione, copia, paginaCorrente, parent);
}

namespace reportivaitalia {

QSharedPointer<DatiContribuente> CaricaDatiContribuente(ContDoppia *doppia)
{
    auto dati = QSharedPointer<DatiContribuente>::create();
    if (KorCartella *cartella = doppia ? doppia->GetCartella() : nullptr) {
        IPreferiti preferiti(
            cartella, DatiContribuente::IdPreferiti(), DatiContribuente::DescrizionePreferiti());
        preferiti.LeggiPreferito(kDefault, *dati);
    }
    return dati;
}

ReportIvaItaliaCreator *CreaCreatore(ContDoppia *doppia, const QString &idPreferiti)
{
    if (!doppia || !doppia->IsContDoppia())
        return nullptr;
    if (idPreferiti == ClientiFornitoriItalia_Dettaglio_Creator::IdPreferiti())
        return new ClientiFornitoriItalia_Dettaglio_Creator(doppia, CaricaDatiContribuente(doppia));
    if (idPreferiti == ClientiFornitoriItalia_Totali_Creator::IdPreferiti())
        return new ClientiFornitoriItalia_Totali_Creator(doppia, CaricaDatiContribuente(doppia));
    if (idPreferiti == RegistriIvaItalia_Creator::IdPreferiti())
        return new RegistriIvaItalia_Creator(doppia, CaricaDatiContribuente(doppia));
    return nullptr;
}

bool MostraReport(ContDoppia *doppia, const QString &idPreferiti, QWidget *parent)
{
    QSharedPointer<ReportIvaItaliaCreator> creatore(CreaCreatore(doppia, idPreferiti));
    KorCartella *cartella = doppia ? doppia->GetCartella() : nullptr;
    if (!creatore || !cartella)
        return false;
    auto preferiti = QSharedPointer<IPreferiti>::create(
        cartella, creatore->GetIdPreferiti(), creatore->GetDescrizionePreferiti());
    creatore->CaricaParametri(*preferiti, kDefault);
    QString nome = kDefault;
    if (!creatore->ModificaParametriConNome(*preferiti, nome, parent))
        return false;
    preferiti->SetNomeInUso(nome);
    DlgPrintPreview2::showPreview(creatore, preferiti, cartella->GetCartellaFile());
    return true;
}

bool ModificaDatiContribuente(ContDoppia *doppia, QWidget *parent)
{
    KorCartella *cartella = doppia ? doppia->GetCartella() : nullptr;
    if (!cartella || !doppia->IsContDoppia())
        return false;
    DatiContribuente dati;
    IPreferiti preferiti(
        cartella, DatiContribuente::IdPreferiti(), DatiContribuente::DescrizionePreferiti());
    preferiti.LeggiPreferito(kDefault, dati);
    int pagina = -1;
    if (!IDialoghiConta::Get()->IvaItaliaDatiContribuente(doppia, dati, pagina, parent))
        return false;
    preferiti.SetIndiceSelezionato(pagina);
    preferiti.SalvaPreferito(kDefault, dati);
    preferiti.Salva(true);
    return true;
}

bool IsIdReport(const QString &idPreferiti)
{
    return idPreferiti == ClientiFornitoriItalia_Dettaglio_Creator::IdPreferiti()
           || idPreferiti == ClientiFornitoriItalia_Totali_Creator::IdPreferiti()
           || idPreferiti == RegistriIvaItalia_Creator::IdPreferiti()
           || idPreferiti == DatiContribuente::IdPreferiti();
}

} // namespace reportivaitalia
