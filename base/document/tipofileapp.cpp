#include "base/document/tipofileapp.h"

#include "base/table/listacontcampo.h"
#include "base/document/tipofilecartella.h"
#include "system/contcampo.h"
#include "system/cstringnumero.h"
#include "system/textdef.h"

#include <QtGlobal>

#include <algorithm>
#include <initializer_list>

namespace {

struct CodiceNoto
{
    int gruppo;
    int numero;
    const char *nome; // Source text in "ApplicationDescription"; null: no name.
};

// clang-format off
constexpr CodiceNoto kCodici[] = {
    {100, 100, QT_TRANSLATE_NOOP("ApplicationDescription", "Double-entry")},
    {100, 110, QT_TRANSLATE_NOOP("ApplicationDescription", "Double-entry with VAT/Sales tax")},
    {100, 120, QT_TRANSLATE_NOOP("ApplicationDescription", "Double-entry with foreign currencies")},
    {100, 130, QT_TRANSLATE_NOOP("ApplicationDescription", "Double-entry with foreign currencies and VAT/Sales tax")},
    {100, 140, nullptr},
    {100, 150, nullptr},
    {100, 200, QT_TRANSLATE_NOOP("ApplicationDescription", "Exchange rate history")},
    {100, 500, QT_TRANSLATE_NOOP("ApplicationDescription", "Accounting report")},
    {100, 510, QT_TRANSLATE_NOOP("ApplicationDescription", "Xbrl taxonomy")},
    {110, 100, QT_TRANSLATE_NOOP("ApplicationDescription", "Income & Expense accounting")},
    {110, 110, QT_TRANSLATE_NOOP("ApplicationDescription", "Income & Expense accounting with VAT/Sales tax")},
    {110, 140, QT_TRANSLATE_NOOP("ApplicationDescription", "Income & Expense accounting with second currency")},
    {110, 150, QT_TRANSLATE_NOOP("ApplicationDescription", "Income & Expense accounting with second currency and VAT/Sales tax")},
    {130, 100, QT_TRANSLATE_NOOP("ApplicationDescription", "Cash book")},
    {130, 110, QT_TRANSLATE_NOOP("ApplicationDescription", "Cash book with VAT/Sales tax")},
    {130, 140, QT_TRANSLATE_NOOP("ApplicationDescription", "Cash book with second currency")},
    {130, 150, QT_TRANSLATE_NOOP("ApplicationDescription", "Cash book with second currency and VAT/Sales tax")},
    {135, 100, QT_TRANSLATE_NOOP("ApplicationDescription", "VAT/Sales tax Report")},
    {400, 100, QT_TRANSLATE_NOOP("ApplicationDescription", "Simple table")},
    {400, 110, nullptr},
    {400, 120, QT_TRANSLATE_NOOP("ApplicationDescription", "Address book")},
    {400, 130, nullptr},
    {400, 140, QT_TRANSLATE_NOOP("ApplicationDescription", "Library and collections")},
    {400, 150, QT_TRANSLATE_NOOP("ApplicationDescription", "Fixed asset register")},
    {400, 200, QT_TRANSLATE_NOOP("ApplicationDescription", "Payroll")},
    {400, 400, QT_TRANSLATE_NOOP("ApplicationDescription", "Invoices")},
    {400, 500, QT_TRANSLATE_NOOP("ApplicationDescription", "Inventory")},
    {400, 600, QT_TRANSLATE_NOOP("ApplicationDescription", "Time sheet")},
    {400, 1000, QT_TRANSLATE_NOOP("ApplicationDescription", "CSV Viewer and editor")},
    {400, 1100, QT_TRANSLATE_NOOP("ApplicationDescription", "File and directory list")},
    {410, 100, QT_TRANSLATE_NOOP("ApplicationDescription", "Qt translations files (.ts)")},
    {600, 100, QT_TRANSLATE_NOOP("ApplicationDescription", "App System")},
};

// Index = group id.
constexpr const char *kGruppi[] = {
    nullptr,
    QT_TRANSLATE_NOOP("ApplicationGroup", "Double-entry accounting"),
    QT_TRANSLATE_NOOP("ApplicationGroup", "Income & Expense accounting"),
    QT_TRANSLATE_NOOP("ApplicationGroup", "Multi-currency accounting"),
    QT_TRANSLATE_NOOP("ApplicationGroup", "Cash book"),
    QT_TRANSLATE_NOOP("ApplicationGroup", "Database"),
    QT_TRANSLATE_NOOP("ApplicationGroup", "Other"),
    QT_TRANSLATE_NOOP("ApplicationGroup", "Development"),
    QT_TRANSLATE_NOOP("ApplicationGroup", "Utilities"),
};
// clang-format on

constexpr int kGruppiNuovoDocumento[] = {TipoFileApp::GRUPPO_ENTRATE_USCITE,
                                         TipoFileApp::GRUPPO_PARTITA_DOPPIA,
                                         TipoFileApp::GRUPPO_UTILITA};

QString Traduci(const char *contesto, const char *sorgente, const LangModule *modulo)
{
    if (sorgente == nullptr)
        return QString();
    TextDef testo;
    testo.SetContext(contesto);
    testo.SetSource(sorgente);
    return testo.GetText(modulo);
}

using Coppia = std::pair<int, int>;

bool In(const TipoFileApp &tipo, std::initializer_list<Coppia> codici)
{
    return std::any_of(codici.begin(), codici.end(), [&tipo](const Coppia &c) {
        return tipo.gruppo == c.first && tipo.numero == c.second;
    });
}

bool IsProspettoOStorico(const TipoFileApp &tipo)
{
    return tipo.numero == 200 || tipo.numero == 500 || tipo.numero == 510;
}

void AggiungiCodici(ListaContCampo &lista, std::initializer_list<Coppia> codici)
{
    for (const Coppia &c : codici)
        TipoFileApp::AggiungiTipoALista(
            TipoFileApp(c.first, c.second, TipoFileApp::VERSIONE_CORRENTE), lista);
}

} // namespace

QString TipoFileApp::ToString() const
{
    return CStringNumero::ConvFromli(gruppo) + QLatin1Char('.') + CStringNumero::ConvFromli(numero)
           + QLatin1Char('.') + CStringNumero::ConvFromli(versione);
}

TipoFileApp TipoFileApp::FromString(const QString &testo)
{
    const QChar punto(QLatin1Char('.'));
    return TipoFileApp(CStringNumero::ConvToi(testo.section(punto, 0, 0)),
                       CStringNumero::ConvToi(testo.section(punto, 1, 1)),
                       CStringNumero::ConvToi(testo.section(punto, 2, 2)));
}

bool TipoFileApp::IsConIva() const
{
    return In(*this,
              {{100, 110}, {100, 130}, {100, 150}, {130, 110}, {130, 150}, {110, 110}, {110, 150}});
}

bool TipoFileApp::IsConValuta() const
{
    return In(*this,
              {{100, 120},
               {100, 130},
               {100, 140},
               {100, 150},
               {130, 140},
               {130, 150},
               {110, 140},
               {110, 150}});
}

bool TipoFileApp::IsContabilita() const
{
    return (gruppo == 100 && !IsProspettoOStorico(*this)) || gruppo == 110 || gruppo == 130;
}

bool TipoFileApp::IsContabilitaConConti() const
{
    return (gruppo == 100 && !IsProspettoOStorico(*this)) || gruppo == 110;
}

QString TipoFileApp::GetNomeApplicazione(const TipoFileApp &tipo, const LangModule *modulo)
{
    for (const CodiceNoto &c : kCodici) {
        if (c.gruppo == tipo.gruppo && c.numero == tipo.numero)
            return Traduci("ApplicationDescription", c.nome, modulo);
    }
    return QString();
}

QString TipoFileApp::GetNomeGruppo(int gruppo, const LangModule *modulo)
{
    if (gruppo <= 0 || gruppo >= int(sizeof(kGruppi) / sizeof(kGruppi[0])))
        return QString();
    return Traduci("ApplicationGroup", kGruppi[gruppo], modulo);
}

bool TipoFileApp::CartelleCompatibili(const KorCartella *prima, const KorCartella *seconda)
{
    if (prima == nullptr || seconda == nullptr)
        return false;
    const TipoFileApp a = GetTipoFileCartella(prima);
    const TipoFileApp b = GetTipoFileCartella(seconda);
    if (a == b)
        return true;
    const auto entrambi = [&a, &b](std::initializer_list<Coppia> insieme) {
        return In(a, insieme) && In(b, insieme);
    };
    return entrambi({{130, 100}, {130, 110}}) || entrambi({{110, 100}, {110, 110}})
           || entrambi({{100, 100}, {100, 110}, {100, 120}, {100, 130}})
           || (a.gruppo == 400 && b.gruppo == 400);
}

void TipoFileApp::AggiungiTipoALista(const TipoFileApp &tipo, ListaContCampo &lista)
{
    ContCampo riga;
    riga.SetValore(1, tipo.ToString());
    riga.SetValore(3, GetNomeApplicazione(tipo));
    lista.Aggiungi(riga);
}

void TipoFileApp::AggiungiTipiGruppo(int gruppo, ListaContCampo &lista)
{
    switch (gruppo) {
    case GRUPPO_PARTITA_DOPPIA:
        AggiungiCodici(lista,
                       {{100, 100}, {100, 110}, {100, 120}, {100, 130}, {100, 500}, {100, 510}});
        break;
    case GRUPPO_ENTRATE_USCITE:
        AggiungiCodici(lista, {{110, 100}, {110, 110}, {130, 100}, {130, 110}});
        break;
    case GRUPPO_MULTIVALUTA:
        AggiungiCodici(lista, {{100, 120}, {100, 130}});
        break;
    case GRUPPO_SVILUPPO:
        AggiungiCodici(lista, {{410, 100}});
        break;
    case GRUPPO_UTILITA:
        AggiungiCodici(lista,
                       {{400, 120},
                        {400, 140},
                        {400, 100},
                        {400, 200},
                        {400, 400},
                        {400, 600}});
        break;
    default:
        break;
    }
}

void TipoFileApp::ListaGruppi(ListaContCampo &lista)
{
    lista = ListaContCampo();
    for (int gruppo : kGruppiNuovoDocumento) {
        ContCampo riga;
        riga.SetValore(1, QString::number(gruppo));
        riga.SetValore(3, GetNomeGruppo(gruppo));
        lista.Aggiungi(riga);
    }
}

void TipoFileApp::ListaTuttiTipi(ListaContCampo &lista)
{
    for (int gruppo : kGruppiNuovoDocumento)
        AggiungiTipiGruppo(gruppo, lista);
}
