/*
 * Builds the label/value rows of a file-information list. The setters write texts into a buffer of
 * seven fields, and AggiungiRiga copies that buffer into a row and appends it to m_righe.
 * Appending doesn't clear the buffer, so a section set once carries over to the rows that follow,
 * while the label/value helpers replace style, label and value before they append. Display texts
 * follow the document language or locale, and parallel XML fields hold the counterpart for export.
 * Reset empties the buffer between groups of rows, and AggiungiHash keeps a running total apart
 * from the rows.
 */
#include "base/document/listainfo.h"

#include "base/table/columntexts.h"
#include "base/document/korcartella.h"
#include "base/table/statisticscolumns.h"
#include "base/table/stileriga.h"
#include "base/table/tiporiga.h"
#include "system/apptext.h"
#include "system/cstringnumero.h"
#include "system/cstringtesto.h"
#include "system/hashcalcola.h"

namespace {

// Accepts a null document and passes the null module on, so labels can be built without one.
const LangModule *Lingua(const KorCartella *cartella)
{
    return cartella ? cartella->GetLangModule() : nullptr;
}

} // namespace

ListaInfo::ListaInfo(KorCartella *cartella)
    : m_cartella(cartella)
{
    m_righe.idLista = RigaList::IdListaBase;
}

void ListaInfo::SetSezione(const TextDef &etichetta)
{
    const ColumnTexts testi(etichetta, Lingua(m_cartella));
    Campo(StatisticsColumns::CD_STAT_SECTION_TEXT) = testi.nome;
    Campo(StatisticsColumns::CD_STAT_SECTION_XML) = testi.nomeXML;
}

// Both names pass through GetValidIdName, because a section is stored as identifiers and has no
// free-text field, unlike a label.
void ListaInfo::SetSezioneTesto(const QString &nome, const QString &nomeXml)
{
    Campo(StatisticsColumns::CD_STAT_SECTION_TEXT) = CStringTesto::GetValidIdName(nome);
    Campo(StatisticsColumns::CD_STAT_SECTION_XML) = CStringTesto::GetValidIdName(nomeXml);
}

void ListaInfo::SetEtichetta(const TextDef &etichetta)
{
    const ColumnTexts testi(etichetta, Lingua(m_cartella));
    Campo(StatisticsColumns::CD_STAT_ID) = testi.nome;
    Campo(StatisticsColumns::CD_STAT_ID_XML) = testi.nomeXML;
    // The header part, or the name when the item has only one part.
    Campo(StatisticsColumns::CD_STAT_DESCRIPTION) = testi.intestazione;
}

void ListaInfo::SetEtichettaTesto(const QString &descrizione, const QString &testoXml)
{
    // The description keeps the text as given; only the two ids are turned into identifiers.
    Campo(StatisticsColumns::CD_STAT_DESCRIPTION) = descrizione;
    Campo(StatisticsColumns::CD_STAT_ID) = CStringTesto::GetValidIdName(descrizione);
    Campo(StatisticsColumns::CD_STAT_ID_XML) = CStringTesto::GetValidIdName(testoXml);
}

void ListaInfo::SetValore(const QString &valore, int tipo)
{
    // References into the row buffer, so each branch below writes the fields directly.
    QString &visualizza = Campo(StatisticsColumns::CD_STAT_VALUE);
    QString &xml = Campo(StatisticsColumns::CD_STAT_VALUE_XML);
    switch (tipo) {
    case TipoData:
        visualizza = CStringNumero::ConvSNumToDateLongYear(valore);
        xml = CStringNumero::ConvSNumToDateXml(valore);
        break;
    case TipoOra:
        visualizza = CStringNumero::ConvSNumToTime(valore, QStringLiteral("hh:mm:ss"));
        xml = CStringNumero::ConvSNumToTimeXml(valore);
        break;
    case TipoNumero:
        visualizza = CStringNumero::ConvSNumToLocal(valore);
        // The XML field keeps the internal number text, so it doesn't vary with the locale as the
        // display text does.
        xml = valore;
        break;
    // TipoTesto and any unknown code end here: the text goes unchanged into both fields.
    default:
        visualizza = valore;
        xml = valore;
        break;
    }
}

void ListaInfo::SetValoreTesto(const QString &valore, const QString &valoreXml)
{
    Campo(StatisticsColumns::CD_STAT_VALUE) = valore;
    Campo(StatisticsColumns::CD_STAT_VALUE_XML) = valoreXml;
}

void ListaInfo::AggiungiRiga()
{
    TipoRiga riga;
    // Index i maps to field 1000 + i, so m_campi[3] becomes field 1003 and the last one,
    // m_campi[6], field 1006.
    for (int i = 0; i < NumeroCampi; ++i)
        riga.CampoDatiSetString(PrimoCampo + i, m_campi[i]);
    // With style 0 the row keeps the style TipoRiga gave it.
    if (m_stile != 0)
        riga.stile = m_stile;
    m_righe.AppendRiga(riga, true);
}

void ListaInfo::AggiungiChiaveValore(const QString &chiave, const QString &valore)
{
    // m_stile outlives a row, so without this a key after AggiungiTitolo would come out bold too.
    m_stile = 0;
    Campo(StatisticsColumns::CD_STAT_DESCRIPTION) = chiave;
    Campo(StatisticsColumns::CD_STAT_ID) = chiave;
    Campo(StatisticsColumns::CD_STAT_ID_XML) = chiave;
    SetValoreTesto(valore, valore);
    AggiungiRiga();
}

void ListaInfo::AggiungiRigaVuota()
{
    // Bypasses the buffer, so the section and the other pending texts survive the separator.
    m_righe.AppendRiga(TipoRiga(), true);
}

void ListaInfo::AggiungiTesto(const TextDef &etichetta, const QString &valore)
{
    AggiungiTestoStile(etichetta, valore, valore, 0);
}

void ListaInfo::AggiungiTitolo(const TextDef &etichetta, const QString &valore)
{
    AggiungiTestoStile(etichetta, valore, valore, StileRiga::BitGrassetto());
}

void ListaInfo::AggiungiNumero(const TextDef &etichetta, int numero)
{
    const QString testo = CStringNumero::ConvFromli(numero);
    AggiungiTestoStile(etichetta, testo, testo, 0);
}

void ListaInfo::AggiungiSiNo(const TextDef &etichetta, bool valore)
{
    const AppText testo(valore ? AppText::STAT_VARIA_YES : AppText::STAT_VARIA_NO);
    // Display and XML texts differ here, which AggiungiTesto can't express as it writes one value
    // to both.
    AggiungiTestoStile(etichetta, testo.GetText(Lingua(m_cartella)), testo.GetSourceText(), 0);
}

void ListaInfo::AggiungiDataOra(const TextDef &etichetta, const QString &valore, int tipo)
{
    AggiungiDataOraStile(etichetta, valore, tipo, 0);
}

void ListaInfo::AggiungiDataOraStile(const TextDef &etichetta,
                                     const QString &valore,
                                     int tipo,
                                     int stile)
{
    m_stile = stile;
    SetEtichetta(etichetta);
    SetValore(valore, tipo);
    AggiungiRiga();
}

void ListaInfo::AggiungiTestoStile(const TextDef &etichetta,
                                   const QString &valore,
                                   const QString &valoreXml,
                                   int stile)
{
    m_stile = stile;
    SetEtichetta(etichetta);
    SetValoreTesto(valore, valoreXml);
    AggiungiRiga();
}

void ListaInfo::AggiungiDataOraTesto(const QString &descrizione, const QString &valore, int tipo)
{
    m_stile = 0;
    SetEtichettaTesto(descrizione, descrizione);
    SetValore(valore, tipo);
    AggiungiRiga();
}

void ListaInfo::AggiungiHash(const QString &hash)
{
    // Hashing an empty string onto the total would still change it, so it is skipped.
    if (hash.isEmpty())
        return;
    if (m_hashTotale.isEmpty())
        m_hashTotale = hash;
    // The order of calls matters: "a" then "b" gives MD5(MD5("aa") + "b"), not the result of "b"
    // then "a".
    m_hashTotale = HashCalcola::HashString(m_hashTotale + hash, HashCalcola::MetodoMd5);
}

void ListaInfo::Reset()
{
    // Relies on the codes in this range being consecutive and within 1000 to 1006, since Campo
    // uses them as array indexes. Appended rows and the hash total stay.
    for (int ncd = StatisticsColumns::CD_STAT_SECTION_TEXT; ncd <= StatisticsColumns::CD_STAT_VALUE;
         ++ncd)
        Campo(ncd).clear();
    m_stile = 0;
}
