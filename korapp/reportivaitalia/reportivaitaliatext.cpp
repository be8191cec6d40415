/*
 * Supplies fixed texts for the Italian VAT registrations: a caption in row 0 and short names such
 * as Registro or FiscalNumber in the rows after it. An object picks its row by number in the
 * constructor, which passes the file-local table to CaricaRiga. The ids run without a gap from 0
 * to 32, and the compiler checks their order.
 */
#include "korapp/reportivaitalia/reportivaitaliatext.h"

#include <QtGlobal>

namespace {
// Sorted by id.
// clang-format off
constexpr TextTableRow kRows[] = {
    {0, "CAPTION_GIORNALEITALIA", {QT_TRANSLATE_NOOP("ReportIvaItaliaText", "Registrazioni IVA Italia")}, false},
    {1, "CD_MOV_GIORNALEITALIA_ACCOUNTCUSTOMER", {QT_TRANSLATE_NOOP("ReportIvaItaliaText", "AccountCustomer")}, false},
    {2, "CD_MOV_GIORNALEITALIA_ACCOUNTCUSTOMERDES", {QT_TRANSLATE_NOOP("ReportIvaItaliaText", "AccountCustomerDes")}, false},
    {3, "CD_MOV_GIORNALEITALIA_ACCOUNTCUSTOMERTYPE", {QT_TRANSLATE_NOOP("ReportIvaItaliaText", "AccountCustomerType")}, false},
    {4, "CD_MOV_GIORNALEITALIA_REGISTRO", {QT_TRANSLATE_NOOP("ReportIvaItaliaText", "Registro")}, false},
    {5, "CD_MOV_GIORNALEITALIA_PROGREGISTRO", {QT_TRANSLATE_NOOP("ReportIvaItaliaText", "ProgRegistro")}, false},
    {6, "CD_MOV_GIORNALEITALIA_FISCALNUMBER", {QT_TRANSLATE_NOOP("ReportIvaItaliaText", "FiscalNumber")}, false},
    {7, "CD_MOV_GIORNALEITALIA_AMOUNTLORDO", {QT_TRANSLATE_NOOP("ReportIvaItaliaText", "AmountLordo")}, false},
    {8, "CD_MOV_GIORNALEITALIA_AMOUNTIMPONIBILE", {QT_TRANSLATE_NOOP("ReportIvaItaliaText", "AmountImponibile")}, false},
    {9, "CD_MOV_GIORNALEITALIA_AMOUNTNONIMPONIBILE", {QT_TRANSLATE_NOOP("ReportIvaItaliaText", "AmountNonImponibile")}, false},
    {10, "CD_MOV_GIORNALEITALIA_AMOUNTESENTE", {QT_TRANSLATE_NOOP("ReportIvaItaliaText", "AmountEsente")}, false},
    {11, "CD_MOV_GIORNALEITALIA_AMOUNTNONESPOSTO", {QT_TRANSLATE_NOOP("ReportIvaItaliaText", "AmountNonEsposto")}, false},
    {12, "CD_MOV_GIORNALEITALIA_NVAP_AMOUNTLORDO", {QT_TRANSLATE_NOOP("ReportIvaItaliaText", "NVAP AmountLordo")}, false},
    {13, "CD_MOV_GIORNALEITALIA_NVAP_AMOUNTIMPONIBILE", {QT_TRANSLATE_NOOP("ReportIvaItaliaText", "NVAP AmountImponibile")}, false},
    {14, "CD_MOV_GIORNALEITALIA_NVAP_AMOUNTNONIMPONIBILE", {QT_TRANSLATE_NOOP("ReportIvaItaliaText", "NVAP AmountNonImponibile")}, false},
    {15, "CD_MOV_GIORNALEITALIA_NVAP_AMOUNTESENTE", {QT_TRANSLATE_NOOP("ReportIvaItaliaText", "NVAP AmountEsente")}, false},
    {16, "CD_MOV_GIORNALEITALIA_NVAP_AMOUNTNONESPOSTO", {QT_TRANSLATE_NOOP("ReportIvaItaliaText", "NVAP AmountNonEsposto")}, false},
    {17, "CD_MOV_GIORNALEITALIA_CUSTOMERHEADER", {QT_TRANSLATE_NOOP("ReportIvaItaliaText", "CustomerHeader")}, false},
    {18, "CD_MOV_GIORNALEITALIA_NOTADIVARIAZIONE", {QT_TRANSLATE_NOOP("ReportIvaItaliaText", "NotaDiVariazione")}, false},
    {19, "CD_MOV_GIORNALEITALIA_GRIVA", {QT_TRANSLATE_NOOP("ReportIvaItaliaText", "GrIva")}, false},
    {20, "CD_MOV_GIORNALEITALIA_GR1IVA", {QT_TRANSLATE_NOOP("ReportIvaItaliaText", "Gr1Iva")}, false},
    {21, "CD_MOV_GIORNALEITALIA_PERCIVAASSOLUTO", {QT_TRANSLATE_NOOP("ReportIvaItaliaText", "PercIvaAssoluto")}, false},
    {22, "CD_MOV_GIORNALEITALIA_CRCONTRAACCOUNT", {QT_TRANSLATE_NOOP("ReportIvaItaliaText", "CRContraAccount")}, false},
    {23, "CD_MOV_GIORNALEITALIA_CRCONTRAACCOUNTDES", {QT_TRANSLATE_NOOP("ReportIvaItaliaText", "CRContraAccountDes")}, false},
    {24, "CD_MOV_GIORNALEITALIA_CRAMOUNT", {QT_TRANSLATE_NOOP("ReportIvaItaliaText", "CRAmount")}, false},
    {25, "CD_MOV_GIORNALEITALIA_CORR_FATTURENORMALI", {QT_TRANSLATE_NOOP("ReportIvaItaliaText", "CorrFattureNormali")}, false},
    {26, "CD_MOV_GIORNALEITALIA_CORR_FATTUREFISCALI", {QT_TRANSLATE_NOOP("ReportIvaItaliaText", "CorrFattureFiscali")}, false},
    {27, "CD_MOV_GIORNALEITALIA_CORR_FATTURESCONTRINI", {QT_TRANSLATE_NOOP("ReportIvaItaliaText", "CorrFattureScontrini")}, false},
    {28, "CD_MOV_GIORNALEITALIA_CORR_FATTUREDIFFERITE", {QT_TRANSLATE_NOOP("ReportIvaItaliaText", "CorrFattureDifferite")}, false},
    {29, "CD_MOV_GIORNALEITALIA_CORR_CORRISPETTIVINORMALI", {QT_TRANSLATE_NOOP("ReportIvaItaliaText", "CorrCorrispettiviNormali")}, false},
    {30, "CD_MOV_GIORNALEITALIA_CORR_CORRISPETTIVISCONTRINI", {QT_TRANSLATE_NOOP("ReportIvaItaliaText", "CorrCorrispettiviScontrini")}, false},
    {31, "CD_MOV_GIORNALEITALIA_CORR_RICEVUTEFISCALI", {QT_TRANSLATE_NOOP("ReportIvaItaliaText", "CorrRicevuteFiscali")}, false},
    {32, "CD_MOV_GIORNALEITALIA_CORR_TOTALEGIORNALIERO", {QT_TRANSLATE_NOOP("ReportIvaItaliaText", "CorrTotaleGiornaliero")}, false},
};
// clang-format on
} // namespace

// Fails the compilation when a row is moved out of id order, for example when row 20 is put ahead
// of row 19. Nothing here compares an id with its text key, so after a renumbering the pairs have
// to be compared by hand.
static_assert(TextTableOrdinata(kRows), "rows must be sorted by id");

// Takes the row id as a plain int and leaves the search to CaricaRiga. The rows carry false in
// their last column, unlike those of the message table with the same layout, which carry true.
// Both tables are called kRows; being local to their source files, they do not clash.
ReportIvaItaliaText::ReportIvaItaliaText(int id, int number)
{
    // The context string has to stay equal to the one in the QT_TRANSLATE_NOOP marks, because
    // lupdate files the texts under that context and a lookup under another name does not find
    // them. The count passed is 33 and grows with the table; the cast is there because sizeof
    // yields an unsigned type.
    CaricaRiga("ReportIvaItaliaText", kRows, int(sizeof(kRows) / sizeof(kRows[0])), id, number);
}
