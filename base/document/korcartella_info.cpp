/*
 * Builds the table of facts about a document: program and file data, settings, address, free
 * variables and whatever the application adds. GetInfoFile fills a ListaInfo line by line and
 * writes the total hash into a row reserved near the top once everything else is in.
 * AggiornaTabellaInfo then passes the rows to a work table, which CreaTabellaInfo finds or creates
 * and ImpostaVisteInfo equips with two views. CreaTabellaInfoFile runs the whole chain and returns
 * the table. AggiungiInfoTabella writes the section for a single table and hands its hashes to the
 * ListaInfo it is given.
 */
#include "base/table/basecolumns.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/services/koraction.h"
#include "base/document/korcartella.h"
#include "base/services/languagedll.h"
#include "base/document/listainfo.h"
#include "base/table/listaviste.h"
#include "base/services/msgmgr.h"
#include "base/table/statisticscolumns.h"
#include "base/document/tabellecartella.h"
#include "base/services/tipofile.h"
#include "base/document/tipofileapp.h"
#include "base/services/toolmgr.h"
#include "base/table/vista.h"
#include "system/apptext.h"
#include "system/carrotonda.h"
#include "system/cdate.h"
#include "system/cprogrversion.h"
#include "system/ctime.h"
#include "system/hashcalcola.h"
#include "system/langmodule.h"

#include <QLocale>
#include <QString>

#include <utility>

namespace {

// Gives null when there is no LanguageDll instance, so the result must not be dereferenced
// unchecked.
const LangModule *LinguaDefault()
{
    LanguageDll *lingue = LanguageDll::Instance();
    return lingue ? lingue->GetLangModuleDefault() : nullptr;
}

// Display name and code of a locale: those of its language module when the
// program has one, else Qt's.
std::pair<QString, QString> NomeLingua(const QLocale &locale)
{
    LanguageDll *lingue = LanguageDll::Instance();
    // A missing LanguageDll and a locale without a module both end in the Qt fallback. The code
    // then has another form: a three-letter module code in one case, a Qt name such as it_CH in
    // the other.
    if (const LangModule *modulo = lingue ? lingue->TrovaLangModule(locale) : nullptr)
        return {modulo->LanguageName(), modulo->LanguageCode3()};
    return {locale.nativeLanguageName(), locale.name()};
}

} // namespace

// Rows come out in the order of the calls, so moving a call moves its line in the table. A null
// list ends the method before anything is written.
void KorCartella::GetInfoFile(ListaInfo *info)
{
    if (!info)
        return;
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
        messaggi->SetMsgDisplay(true);
    // Comes before the parameters are read, so that whatever it brings up to date is what the rows
    // below show.
    ScriviDatiBase();

    const ParametriCartella &base = GetParametri();
    const LangModule *lingua = GetLangModule();

    info->SetSezione(AppText(AppText::STAT_SECTION_BASE));
    info->AggiungiTitolo(AppText(AppText::STAT_TITOLO), QString());
    info->AggiungiDataOra(AppText(AppText::STAT_DATE), CDate::Oggi(), ListaInfo::TipoData);
    info->AggiungiDataOra(AppText(AppText::STAT_TIME), CTime::CurrentTime(), ListaInfo::TipoOra);
    info->AggiungiTesto(AppText(AppText::STAT_PROGRAMVERSION), CProgrVersion::GetProgramVersion());
    info->AggiungiTesto(AppText(AppText::STAT_HASH_ALGORITHM),
                        HashCalcola::GetMethodName(base.hashMethod));
    // The row count before an append is the index of the appended row: with six rows present, the
    // next one gets index 6. The line is added with an empty value because the total is known only
    // after the application has added its part.
    const int rigaHashTotale = info->GetRighe().Count();
    info->AggiungiTesto(AppText(AppText::STAT_HASHTOTALE), QString());
    info->AggiungiRigaVuota();

    const QString nomeFile = GetNomeFile();
    const QString modifica = TipoFile::DataModifica(nomeFile);
    info->AggiungiTitolo(AppText(AppText::STAT_CARTELLA_NOME), QString());
    info->AggiungiTesto(AppText(AppText::STAT_CARTELLA_FILE), TipoFile::GetFilePath(nomeFile));
    // The modification stamp is one string: characters 0 to 7 are the date, everything from 8 on
    // is the time. If the string is empty, both parts are empty too.
    info->AggiungiDataOra(
        AppText(AppText::STAT_CARTELLA_SAVEDATE), modifica.left(8), ListaInfo::TipoData);
    info->AggiungiDataOra(
        AppText(AppText::STAT_CARTELLA_SAVETIME), modifica.mid(8), ListaInfo::TipoOra);
    info->AggiungiTesto(AppText(AppText::STAT_CARTELLA_FILESIZE),
                        QString::number(TipoFile::DimensioneFile(nomeFile)));
    info->AggiungiSiNo(AppText(AppText::STAT_CARTELLA_FILEPWDPROTECTED), base.HasPassword());
    info->AggiungiTesto(AppText(AppText::STAT_CARTELLA_INTESTAZIONE1), base.Intestazione1);
    info->AggiungiTesto(AppText(AppText::STAT_CARTELLA_INTESTAZIONE2), base.Intestazione2);
    info->AggiungiNumero(AppText(AppText::STAT_CARTELLA_DECIMALIIMPORTI),
                         base.arrotonda.GetDecimals());
    // The number goes in front of the text, so mode 1 gives "1:" and then its name. The first
    // value uses the document's language and the second the default one, which keeps the second
    // the same whatever language the document has.
    const int modo = base.arrotonda.GetMode();
    const QString prefissoModo = QString::number(modo) + QLatin1Char(':');
    info->AggiungiTestoStile(AppText(AppText::STAT_CARTELLA_ARROTONDA05SU),
                             prefissoModo + CArrotonda::GetModeText(modo, lingua),
                             prefissoModo + CArrotonda::GetModeText(modo, LinguaDefault()),
                             0);
    const auto corrente = NomeLingua(base.GetLocale());
    info->AggiungiTestoStile(
        AppText(AppText::STAT_CARTELLA_LANGID_CURRENT), corrente.first, corrente.second, 0);
    const auto creazione = NomeLingua(base.GetLocaleCreazione());
    info->AggiungiTestoStile(
        AppText(AppText::STAT_CARTELLA_LANGID_CREAZIONE), creazione.first, creazione.second, 0);
    info->AggiungiTesto(AppText(AppText::STAT_VERSION_CREATED), GetVersioneCreazione());
    info->AggiungiTesto(AppText(AppText::STAT_VERSION_LASTSAVED), GetVersioneUltimoSalvataggio());
    info->AggiungiTesto(AppText(AppText::STAT_VERSION_MAXSAVED), GetVersioneMassimaSalvataggio());
    info->AggiungiTesto(AppText(AppText::STAT_VERSION_COMPATIBILITY), GetVersioneCompatibilita());
    // Same pairing as for the rounding mode: application name in the document's language, then in
    // the default language.
    const TipoFileApp tipo = base.GetTipoFile();
    info->AggiungiTestoStile(AppText(AppText::STAT_CREAZIONE_TIPO),
                             TipoFileApp::GetNomeApplicazione(tipo, lingua),
                             TipoFileApp::GetNomeApplicazione(tipo, LinguaDefault()),
                             0);
    info->AggiungiNumero(AppText(AppText::STAT_CREAZIONE_GR), base.tipoFileGruppo);
    info->AggiungiNumero(AppText(AppText::STAT_CREAZIONE_APP), base.tipoFileNumero);
    info->AggiungiNumero(AppText(AppText::STAT_CREAZIONE_VERSIONE), base.tipoFileVersione);

    info->SetSezione(AppText(AppText::STAT_VARIA_ADDRESS));
    // Pairs each caption with a pointer to its parameter, so a further address line needs one more
    // entry and no more code. The pointers refer to the document's parameters and are used only
    // within this method.
    const std::pair<int, const QString *> indirizzo[] = {
        {AppText::STAT_BASE_ADDR_COMPANY, &base.csAddressCompany},
        {AppText::STAT_BASE_ADDR_COURTESY, &base.csAddressCourtesy},
        {AppText::STAT_BASE_ADDR_NAME, &base.csAddressName},
        {AppText::STAT_BASE_ADDR_FAMILYNAME, &base.csAddressFamilyName},
        {AppText::STAT_BASE_ADDR_STREET1, &base.csAddressStreet1},
        {AppText::STAT_BASE_ADDR_STREET2, &base.csAddressStreet2},
        {AppText::STAT_BASE_ADDR_ZIP, &base.csAddressZip},
        {AppText::STAT_BASE_ADDR_CITY, &base.csAddressCity},
        {AppText::STAT_BASE_ADDR_REGION, &base.csAddressRegion},
        {AppText::STAT_BASE_ADDR_COUNTRY, &base.csAddressCountry},
        {AppText::STAT_BASE_ADDR_WEB, &base.csAddressWeb},
        {AppText::STAT_BASE_ADDR_EMAIL, &base.csAddressEmail},
        {AppText::STAT_BASE_ADDR_PHONE, &base.csAddressPhone},
        {AppText::STAT_BASE_ADDR_MOBILE, &base.csAddressMobile},
        {AppText::STAT_BASE_ADDR_FAX, &base.csAddressFax},
        {AppText::STAT_BASE_ADDR_FISCALNUMBER, &base.csAddressFiscalNumber},
        {AppText::STAT_BASE_ADDR_VATNUMBER, &base.csAddressVatNumber},
    };
    // Empty fields are passed on like the others, without a test here.
    for (const auto &voce : indirizzo)
        info->AggiungiTesto(AppText(voce.first), *voce.second);

    info->AggiungiRigaVuota();
    const AppText varLibere(AppText::STAT_VARIA_VARLIBERE);
    info->SetSezione(varLibere);
    info->AggiungiTitolo(varLibere, QString());
    info->SetStile(0);
    // Variables are numbered from 1 and the last number is included. The limit comes from the keys
    // alone, so a value stored beyond the last key is not listed; with a limit of 0 the section
    // has just its title.
    const int ultimaVariabile = base.ccVarLibereChiave.GetUltimaColonna();
    for (int n = 1; n <= ultimaVariabile; ++n) {
        const QString chiave = base.ccVarLibereChiave.GetValore(n);
        const QString valore = base.ccVarLibereValore.GetValore(n);
        // Key and value are the user's own data and have no translation, so the same string serves
        // for both arguments.
        info->SetEtichettaTesto(chiave, chiave);
        info->SetValoreTesto(valore, valore);
        info->AggiungiRiga();
    }
    info->AggiungiRigaVuota();

    // Has to run before the total hash is read below, since hashes added afterwards would be
    // missing from it.
    if (KorAction *applicazione = GetApplicazione())
        applicazione->AggiungiInfoFile(*info);

    RigaList &righe = info->GetRighe();
    // The application received the list by reference and could have altered its rows, hence the
    // index check before the reserved row is touched.
    if (righe.IsIndiceValido(rigaHashTotale)) {
        TipoRiga &riga = righe.At(rigaHashTotale);
        // Both the shown column and the XML column are set, because the row was appended with an
        // empty text.
        riga.CampoDatiSetString(StatisticsColumns::CD_STAT_VALUE, info->GetHashTotale());
        riga.CampoDatiSetString(StatisticsColumns::CD_STAT_VALUE_XML, info->GetHashTotale());
    }

    // Stays last: this is where the collected rows go to the table, and a line added later would
    // not reach it.
    AggiornaTabellaInfo(info);
}

// The ListaInfo lives only for this call, but the table it returns is registered in the document
// under a fixed id. A second call refills that same table, so a pointer kept from an earlier call
// then shows the new content.
KDTabDati *KorCartella::CreaTabellaInfoFile()
{
    ListaInfo info(this);
    // Set before the filling starts, so that the flag is in force for every line.
    info.SetPerVisualizzazione(true);
    GetInfoFile(&info);
    return info.GetTabella();
}

// Writes one table's section: names, row count, counts by row state and, when hash fields are
// given, two hashes. Does nothing if the list or the table is null.
void KorCartella::AggiungiInfoTabella(ListaInfo *info,
                                      KDTabDati *tabella,
                                      const ContCampo &campiHash)
{
    if (!info || !tabella)
        return;
    // Starts from the default so that a usable method is there before the document's setting is
    // examined.
    int metodo = HashCalcola::MetodoDefault;
    HashCalcola::IsValidMethod(GetParametri().hashMethod, metodo);

    info->SetSezioneTesto(tabella->GetNome(), tabella->GetNomeXml());
    info->AggiungiRigaVuota();
    info->AggiungiTitolo(AppText(AppText::STAT_TABELLA_NOME), tabella->GetNome());
    info->AggiungiTesto(AppText(AppText::STAT_TABELLA_NOMEXML), tabella->GetNomeXml());
    info->AggiungiTesto(AppText(AppText::STAT_TABELLA_HEADER), tabella->GetIntestazioneONome());

    // Row-state filters of the row list: 0 errors, 1 messages, 2 protected, 3 locked.
    const RigaList &righe = tabella->GetRighe();
    const int errori = righe.GetIndiciRighe(0).size();
    const int messaggi = righe.GetIndiciRighe(1).size();
    const int protette = righe.GetIndiciRighe(2).size();
    const int bloccate = righe.GetIndiciRighe(3).size();

    QString hashCompleto;
    QString hashBloccate;
    // The flag passed to CalcolaHashCampi separates the hash of the full list from that of the
    // locked rows. Without hash fields both strings stay empty, and the two hash lines further
    // down are left out.
    if (!campiHash.IsEmpty()) {
        hashCompleto = righe.CalcolaHashCampi(campiHash, false, metodo);
        hashBloccate = righe.CalcolaHashCampi(campiHash, true, metodo);
        // The full hashes must be handed over before they are shortened. Only the displayed text
        // is cut to 32 characters, so a hash of 64 digits shows its first half; a shorter one
        // stays as it is.
        info->AggiungiHash(hashCompleto);
        info->AggiungiHash(hashBloccate);
        hashCompleto.truncate(32);
        hashBloccate.truncate(32);
    }

    info->AggiungiNumero(AppText(AppText::STAT_VARIA_RIGHE_NUMERO), righe.Count());
    if (!hashCompleto.isEmpty())
        info->AggiungiTesto(AppText(AppText::STAT_VARIA_HASHCOMPLETO), hashCompleto);
    info->AggiungiTesto(AppText(AppText::STAT_VARIA_RIGHE_ERRORI), QString::number(errori));
    info->AggiungiTesto(AppText(AppText::STAT_VARIA_RIGHE_WARNING), QString::number(messaggi));
    info->AggiungiTesto(AppText(AppText::STAT_VARIA_RIGHEPROTETTE), QString::number(protette));
    info->AggiungiTesto(AppText(AppText::STAT_VARIA_RIGHEBLOCCATE), QString::number(bloccate));
    if (!hashBloccate.isEmpty())
        info->AggiungiTesto(AppText(AppText::STAT_VARIA_HASHBLOCCATE), hashBloccate);
}

// Returns the work table emptied, writable and with fresh views, ready for AggiornaTabellaInfo to
// fill. The list may be null, in which case the table is made visible.
KDTabDati *KorCartella::CreaTabellaInfo(ListaInfo *info)
{
    KDTabDati *tabella = GetDataUnit(IdTabellaLavoro);
    // A new table is registered at once, so that the next call finds it by its id instead of
    // creating another.
    if (!tabella) {
        tabella = new KDTabDati(this, IdTabellaLavoro);
        AggiungiDataUnit(tabella);
    }

    tabella->NotifyViewBeginResetTable();
    ImpostaVisteInfo(tabella);
    // The empty list gets the main list's id before it replaces the rows, which clears out the
    // content of an earlier run.
    RigaList vuota;
    vuota.idLista = RigaList::IdListaBase;
    tabella->SetRighe(vuota);
    tabella->SetTabellaOrigine(0);
    tabella->SetAttributoNonSalvato(0);
    tabella->SetAttributo23(0);
    tabella->SetOrdine(TabelleCartella::OrdineLavoro);
    tabella->SetTesti(ColumnTexts(AppText(AppText::STATISTICA_NOMETAB), GetLangModule()));
    // A reused table arrives read-only from the previous run; AggiornaTabellaInfo sets the flag
    // again when the rows are in.
    tabella->SetSolaLettura(false);
    tabella->SetVisibile(info ? info->IsVisibile() : true);
    tabella->NotifyViewEndResetTable();
    return tabella;
}

void KorCartella::ImpostaVisteInfo(KDTabDati *tabella) const
{
    if (!tabella)
        return;
    const ParametriColonne parametri(GetParametri().arrotonda, GetLangModule());
    Vista base(ColumnTexts(AppText(AppText::NOMEVISTABASE), GetLangModule()));
    base.SetNrVista(1);
    for (int ncd :
         {BaseColumns::CD_BASE_INDEX, BaseColumns::CD_BASE_SYSCOD, BaseColumns::CD_BASE_SECTION})
        base.AggiungiColonna(BaseColumns::createBaseColumn(ncd, parametri));
    // The order here is the order of the columns in both views.
    static const int statistiche[] = {StatisticsColumns::CD_STAT_SECTION_TEXT,
                                      StatisticsColumns::CD_STAT_ID,
                                      StatisticsColumns::CD_STAT_DESCRIPTION,
                                      StatisticsColumns::CD_STAT_VALUE,
                                      StatisticsColumns::CD_STAT_SECTION_XML,
                                      StatisticsColumns::CD_STAT_ID_XML,
                                      StatisticsColumns::CD_STAT_VALUE_XML};
    static const int nascoste[] = {StatisticsColumns::CD_STAT_SECTION_XML,
                                   StatisticsColumns::CD_STAT_ID_XML,
                                   StatisticsColumns::CD_STAT_VALUE_XML};
    // The catalogue hides some of these; here the first four show and the XML three do not.
    for (int ncd : statistiche) {
        base.AggiungiColonna(StatisticsColumns::createStatisticsColumn(ncd, parametri));
        base.SetColonnaVisibile(ncd, true);
    }
    // Copied only after all ten columns are in, so both views have the same columns in the same
    // order. They differ in name, number and the visibility of the three XML columns.
    Vista completa = base;
    completa.SetNomi(ColumnTexts(AppText(AppText::NOMEVISTACOMPLETA), GetLangModule()), true);
    completa.SetNrVista(2);
    for (int ncd : nascoste) {
        base.SetColonnaVisibile(ncd, false);
        completa.SetColonnaVisibile(ncd, true);
    }

    ListaViste viste;
    viste.SetVista(base);
    viste.AggiungiVista(completa);
    viste.SetVistaCorrente(1);

    tabella->SetListaViste(viste);
}

// Connects the list to its table and fills it. CreaTabellaInfo closes its own reset notification
// before the one here opens, so the two are consecutive and not nested.
void KorCartella::AggiornaTabellaInfo(ListaInfo *info)
{
    if (!info)
        return;
    KDTabDati *tabella = CreaTabellaInfo(info);
    // CreaTabellaInfoFile picks the table up from here.
    info->SetTabella(tabella);
    tabella->NotifyViewBeginResetTable();
    tabella->SetRighe(info->GetRighe());
    // A title in the list replaces the general name that CreaTabellaInfo has just given; without
    // one that name stays.
    if (!info->GetTitolo().IsEmpty())
        tabella->SetTesti(ColumnTexts(info->GetTitolo(), GetLangModule()));
    tabella->SetSolaLettura(true);
    tabella->NotifyViewEndResetTable();
}
