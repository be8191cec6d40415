// The address book: its three tables, the duplicate scan of the full
// recalculation, the conversion of old column numbers and the group list.
#include "base/document/fabbricaapplicazioni.h"
#include "base/document/korcartella.h"
#include "base/document/tipofileapp.h"
#include "base/services/flextext.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/basecolumns.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/vista.h"
#include "korapp/companions/flex/flex.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "system/apptext.h"
#include "system/cprogrversionnum.h"

#include <QHash>
#include <QSet>

#include <array>

namespace {

using B = BaseColumns;
using C = FlexColumns;

// Old column numbers and their new ones, in the order they are renumbered;
// 0 marks the two that become user columns.
constexpr std::pair<int, int> kColonneVecchie[] = {
    {1000, 3020}, {1001, 3021}, {1002, 3022}, {1011, 3101}, {1009, 3103}, {1012, 3155},
    {1013, 3156}, {1014, 3243}, {1015, 3242}, {1016, 3241}, {1017, 3246}, {1018, 3244},
    {1019, 3245}, {1020, 3247}, {1021, 103},  {1022, 3180}, {1023, 3186}, {1024, 3100},
    {1025, 0},    {1026, 3187}, {1027, 3131}, {1028, 3403}, {1029, 3191}, {1030, 3138},
    {1031, 3139}, {1033, 3248}, {1035, 0},    {1036, 3164}, {1037, 3183}, {1040, 3200},
    {1041, 3201}, {1042, 3204}, {1050, 140},
};

} // namespace

// Registers the file type together with a function that makes the application. The function
// returns a plain new object, so whoever calls it takes over the ownership.
bool FContacts::Registra()
{
    return FabbricaApplicazioni::Registra(
        {TipoFileApp(400, 120, TipoFileApp::VERSIONE_CORRENTE)},
        [](KorCartella *cartella, const ParametriNuovaCartella &parametri) {
            return new FContacts(cartella, &parametri);
        });
}

bool FContacts::CreaTabelle(const ParametriNuovaCartella &)
{
    KorCartella *cartella = GetCartella();
    if (!cartella)
        return false;
    std::unique_ptr<KDTabDati> gruppi = CreaTabellaGruppi();
    gruppi->SetOrdine(1);
    cartella->AggiungiDataUnit(gruppi.release());
    std::unique_ptr<KDTabDati> contatti = CreaTabellaContatti();
    // The pointer is taken while the unique_ptr still holds the table; after release() on the next
    // line, get() would return null.
    m_contatti = contatti.get();
    cartella->AggiungiDataUnit(contatti.release());
    std::unique_ptr<KDTabDati> diario =
        CreaTabellaDiario(ID_TAB_DIARIO, FlexText(FlexText::TAB_DIARY));
    diario->SetOrdine(6);
    cartella->AggiungiDataUnit(diario.release());
    // The rules come after the tables are in the folder, because AggiornaRegolaGruppi looks the
    // group table up there and does nothing when it is not found.
    AggiornaRegole();
    return true;
}

// Builds the contacts table in two stages: first the columns, then the views, which start as
// copies of the table's column list. A column missing from the first stage could not be shown by a
// view.
std::unique_ptr<KDTabDati> FContacts::CreaTabellaContatti() const
{
    std::unique_ptr<KDTabDati> tabella =
        CreaTabella(ID_TAB_CONTATTI, FlexText(FlexText::TAB_CONTACTS));
    Vista colonne;
    colonne.AggiungiColonna(ColonnaBase(B::CD_BASE_ROW_ID));
    QList<int> ids = {C::CD_ROW_KIND,
                      C::CD_GOOGLE_NOTSYNCRONIZED,
                      C::CD_JOIN_CONTACTS_GROUPS,
                      C::CD_GROUPING_BELONGTO1,
                      C::CD_GROUPING_BELONGTO2};
    for (int gruppo : {GRUPPO_NOME,
                       GRUPPO_INDIRIZZO,
                       GRUPPO_ORGANIZZAZIONE,
                       GRUPPO_COMUNICAZIONE,
                       GRUPPO_CONTATTO,
                       GRUPPO_INDIRIZZO2,
                       GRUPPO_ASSOCIAZIONE})
        ids += ColonneGruppo(gruppo);
    AggiungiColonneCatalogo(ids, colonne);
    // The notes are placed relative to the family name, so this has to follow the catalogue
    // columns, which bring that column in.
    colonne.InserisciColonnaDopo(ColonnaBase(B::CD_BASE_NOTES), C::CD_NAME_FAMILYNAME);
    for (int ncd : {B::CD_BASE_ARCHIVED_DATE, B::CD_BASE_ARCHIVED_NOTES})
        colonne.AggiungiColonna(ColonnaBase(ncd));
    ImpostaColonne(*tabella, colonne);

    // Views 1 and 106 show exactly their lists.
    ListaViste viste = tabella->GetListaViste();
    const Vista campi = viste.GetCampi();
    // Each view is a copy of all the columns, with everything hidden and then the listed ones
    // shown. Without the hiding step, columns visible by default would stay in the view as well.
    const auto vista = [&](int numero, const TextDef &nome, const QList<int> &visibili) {
        Vista v = campi;
        v.SetNrVista(numero);
        v.SetNomi(ColumnTexts(nome, GetCartella() ? GetCartella()->GetLangModule() : nullptr),
                  true);
        v.NascondiTutteColonne(true);
        v.SetColonneVisibili(visibili);
        viste.SetVista(v);
    };
    vista(VISTA_BASE,
          AppText(AppText::NOMEVISTABASE),
          {B::CD_BASE_ROW_ID,
           C::CD_JOIN_CONTACTS_GROUPS,
           C::CD_NAME_PREFIX,
           C::CD_NAME_FIRSTNAME,
           C::CD_NAME_FAMILYNAME,
           B::CD_BASE_NOTES,
           C::CD_ADDRESS_STREET,
           C::CD_ADDRESS_EXTRA,
           C::CD_ADDRESS_POSTALCODE,
           C::CD_ADDRESS_LOCALITY,
           C::CD_CONTACT_DATE_BIRTH,
           3180,
           3181,
           3182,
           3183,
           3184,
           3187,
           3188,
           3189});
    vista(VISTA_NOME,
          FlexText(FlexText::NOME_VISTA_NOME),
          {B::CD_BASE_ROW_ID,
           C::CD_NAME_FIRSTNAME,
           C::CD_NAME_FAMILYNAME,
           B::CD_BASE_NOTES,
           C::CD_ADDRESS_POSTALCODE,
           C::CD_ADDRESS_LOCALITY});
    viste.SetVistaCorrente(VISTA_BASE);
    // viste is a local copy, so the changes take effect with this call. The three views below are
    // added afterwards, because writing viste back later would replace the list without them.
    tabella->SetListaViste(viste);
    const QList<int> nome = {B::CD_BASE_ROW_ID, C::CD_NAME_FIRSTNAME, C::CD_NAME_FAMILYNAME};
    AggiungiVista(tabella.get(), VISTA_INDIRIZZO2, nome, 0);
    AggiungiVista(tabella.get(), VISTA_ARCHIVIO, nome, 0);
    AggiungiVista(tabella.get(), VISTA_COMPLETA, {}, 0);
    tabella->SetOrdine(3);
    return tabella;
}

// Finds the contacts of a document whose tables already exist, where CreaTabelle would make them.
// A missing contacts table makes it fail, and the rules are then left alone.
bool FContacts::CollegaTabelle()
{
    KorCartella *cartella = GetCartella();
    m_contatti = cartella ? cartella->GetDataUnit(ID_TAB_CONTATTI) : nullptr;
    if (!m_contatti)
        return false;
    AggiornaRegole();
    return true;
}

bool FContacts::AggiornaDopoLettura()
{
    const bool esito = Flex::AggiornaDopoLettura();
    const KorCartella *cartella = GetCartella();
    // The negated comparison means "last saved with 7.9.0 or earlier": a file saved by 7.9.0
    // itself is still converted, a later one is not. The result of Flex is returned whether or not
    // a conversion takes place.
    if (cartella
        && !(CProgrVersionNum(QStringLiteral("7.9.0"))
             < CProgrVersionNum(cartella->GetVersioneUltimoSalvataggio())))
        ConvertiColonneVecchie();
    return esito;
}

// Renumbers the old columns in place. A table that already has CD_SELECTION_CODE1 is taken as
// being in the new layout and is left untouched, so a second run does no harm to it.
void FContacts::ConvertiColonneVecchie()
{
    KorCartella *cartella = GetCartella();
    KDTabDati *tabella = cartella ? cartella->GetDataUnit(ID_TAB_CONTATTI) : nullptr;
    if (!tabella || tabella->NcdExist(C::CD_SELECTION_CODE1))
        return;
    // Two free numbers are reserved before any column is renumbered: f1 for column 1025 and f2 for
    // column 1035. If f1 is 4100 and 4101 is in use, the search goes on and f2 becomes 4102. If no
    // number is found, the value is 0 and the old column keeps its number.
    const int f1 = tabella->GetListaViste().GetCampi().GetNcdNuovo();
    int f2 = 0;
    for (int ncd = f1 + 1; f1 > 0 && ncd <= Vista::NcdUtenteMax; ++ncd) {
        if (!tabella->NcdExist(ncd)) {
            f2 = ncd;
            break;
        }
    }
    for (const auto &[vecchio, nuovo] : kColonneVecchie) {
        const int numero = nuovo != 0 ? nuovo : vecchio == 1025 ? f1 : f2;
        if (numero > 0 && tabella->NcdExist(vecchio))
            tabella->CambiaNcd(vecchio, numero);
    }
}

void FContacts::Ricalcola()
{
    // The rules are refreshed first, so that the row checks in Flex's pass work with the current
    // list of groups.
    AggiornaRegole();
    Flex::Ricalcola();
    // The row-check messages of Flex's pass stay; the duplicates are added.
    KorCartella *cartella = GetCartella();
    KDTabDati *contatti = cartella ? cartella->GetDataUnit(ID_TAB_CONTATTI) : nullptr;
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    if (!contatti || !messaggi)
        return;
    const RigaList &righe = contatti->GetRighe();
    // Rows with the same three names, in row order.
    QHash<QString, QVector<int>> gruppi;
    // The null character keeps the three names apart. Without it "Anna", "", "Lee" and "Ann", "a",
    // "Lee" would both give "AnnaLee" and count as equal.
    const auto chiave = [&righe](int i) {
        const TipoRiga &r = righe.At(i);
        return r.CampoDatiGetString(C::CD_NAME_FIRSTNAME) + QChar(0)
               + r.CampoDatiGetString(C::CD_NAME_MIDDLENAME) + QChar(0)
               + r.CampoDatiGetString(C::CD_NAME_FAMILYNAME);
    };
    for (int i = 0; i < righe.Count(); ++i)
        gruppi[chiave(i)].append(i);
    // Each row not yet reported is paired with the first other row of its
    // names, and both are reported: three equal rows give 1, 2, then 3, 1.
    const QString testo = tr("Possible duplicate");
    QSet<int> segnalate;
    for (int i = 0; i < righe.Count(); ++i) {
        if (segnalate.contains(i))
            continue;
        const TipoRiga &r = righe.At(i);
        // A row without first name and family name is not compared, even when it has a middle
        // name; otherwise all the empty rows would be reported as duplicates of each other.
        if (r.CampoDatiGetString(C::CD_NAME_FIRSTNAME).isEmpty()
            && r.CampoDatiGetString(C::CD_NAME_FAMILYNAME).isEmpty())
            continue;
        // value() returns a temporary list, which the const reference keeps alive until the end of
        // this pass of the loop.
        const QVector<int> &uguali = gruppi.value(chiave(i));
        if (uguali.size() < 2)
            continue;
        const int altra = uguali.at(0) != i ? uguali.at(0) : uguali.at(1);
        messaggi->AggiungiMsgTestoCartella(testo, contatti, i);
        messaggi->AggiungiMsgTestoCartella(testo, contatti, altra);
        segnalate.insert(i);
        segnalate.insert(altra);
    }
}

// Rebuilds the list of values allowed in the contacts' group column from the row ids of the group
// table. Rows without an id are left out, so groups "A", "" and "B" give "A;B". The column accepts
// several values at once. It has to run again whenever the group rows change, since the rule holds
// a copy of the ids.
void FContacts::AggiornaRegolaGruppi()
{
    KorCartella *cartella = GetCartella();
    const KDTabDati *gruppi = cartella ? cartella->GetDataUnit(ID_TAB_GRUPPI) : nullptr;
    if (!gruppi)
        return;
    QStringList ids;
    const RigaList &righe = gruppi->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const QString id = righe.At(i).CampoDatiGetString(B::CD_BASE_ROW_ID);
        if (!id.isEmpty())
            ids << id;
    }
    RegolaCampo regola;
    regola.tabella = ID_TAB_CONTATTI;
    regola.colonna = C::CD_JOIN_CONTACTS_GROUPS;
    regola.tipo = RegolaCampo::REGOLA_VALORI_PROPRI;
    regola.multiValore = true;
    regola.listaValori = ids.join(QLatin1Char(';'));
    m_regole.AggiungiRegolaCampo(regola);
}
