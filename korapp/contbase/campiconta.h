#pragma once

// Data-field numbers of the accounting tables that several classes read and
// write, named after their columns' XML names (or, for the hidden working
// columns, after what they hold). A class's own working numbers stay in it.

// Accounts (double entry) and accounts and categories (income and expense).
namespace CampiConti {
constexpr int Section = 4;
constexpr int Group = 1010;
constexpr int Account = 1011;
constexpr int Description = 1012;
constexpr int BClass = 1013;
constexpr int Gr = 1014;
constexpr int Disable = 1021;
constexpr int Opening = 1024;
constexpr int Balance = 1025;
constexpr int Debit = 1026;
constexpr int Credit = 1027;
constexpr int Budget = 1035;
constexpr int BudgetDifference = 1036;
constexpr int Prior = 1037;
constexpr int PriorDifference = 1038;
constexpr int BudgetPrior = 1039;
constexpr int VatNumber = 1040;
constexpr int VatCode = 1042;
constexpr int Currency = 1050;
constexpr int OpeningCurrency = 1051;
constexpr int BalanceCurrency = 1052;
constexpr int DebitCurrency = 1060;
constexpr int CreditCurrency = 1061;
} // namespace CampiConti

// Income and expense categories and accounts: the income and expense columns.
namespace CampiContiCassa {
constexpr int Income = 1026;
constexpr int Expenses = 1027;
} // namespace CampiContiCassa

// VAT codes.
namespace CampiCodIva {
constexpr int Group = 1010;
constexpr int VatCode = 1011;
constexpr int Description = 1012;
constexpr int Gr = 1013;
constexpr int IsDue = 1015;
constexpr int VatRate = 1016;
constexpr int VatAccount = 1017;
constexpr int AmountType = 1018;
constexpr int VatRateOnGross = 1019;
constexpr int NoWarning = 1020;
constexpr int RoundMin = 1021;
constexpr int Gr1 = 1022;
constexpr int Gr2 = 1023;
constexpr int VatPercentNonDeductible = 1026;
constexpr int Disable = 1027;
} // namespace CampiCodIva

// Items.
namespace CampiItems {
constexpr int Group = 1010;
constexpr int ItemsId = 1011;
constexpr int Description = 1012;
constexpr int Gr = 1013;
constexpr int Disable = 1014;
constexpr int Account = 1015;
constexpr int VatCode = 1016;
} // namespace CampiItems

// Transactions, and the tables laid out like them (budget, account card).
namespace CampiMov {
constexpr int SysCod = 2;
constexpr int Date = 1010;
constexpr int Doc = 1011;
constexpr int Description = 1012;
constexpr int Cc1 = 1020;
constexpr int Cc2 = 1021;
constexpr int Cc3 = 1022;
constexpr int Cc[3] = {1020, 1021, 1022};
constexpr int Cc3Des = 1025;
constexpr int Cc1Des = 1028;
constexpr int Cc2Des = 1029;
constexpr int CcDes[3] = {1028, 1029, 1025};
constexpr int Quantity = 1035;
constexpr int ReferenceUnit = 1036;
constexpr int UnitPrice = 1037;
constexpr int ItemsId = 1038;
constexpr int LockNumber = 1050;
constexpr int LockProgressive = 1051;
constexpr int LockAmount = 1052;
constexpr int LockLine = 1053;
constexpr int VatTaxable = 1100;
constexpr int VatExtraInfo = 1110;
constexpr int VatCode = 1111;
constexpr int VatRate = 1112;
constexpr int PercTrattCC = 1113;
constexpr int VatAccount = 1114;
constexpr int VatAmount = 1115;
constexpr int VatPercentNonDeductible = 1116;
constexpr int VatPosted = 1117;
constexpr int VatNumber = 1118;
constexpr int VatRateEffective = 1119;
constexpr int VatAccountDes = 1120;
constexpr int RegContoCompleto = 1121;
constexpr int RegContoSenzaIva = 1122;
constexpr int VatTwinAccount = 1123;
constexpr int IvaNegativa = 1124;
constexpr int IvaErrore = 1125;
constexpr int VatNonDeductible = 1126;
constexpr int IvaDovuta = 1130;
constexpr int VatAmountType = 1131;
constexpr int ArrotMinimo = 1141;
constexpr int ImportoTrattCC = 1142;
constexpr int PercAlLordo = 1144;
} // namespace CampiMov

// Transactions of a double-entry document.
namespace CampiMovDoppia {
constexpr int AccountDebit = 1350;
constexpr int AccountCredit = 1351;
constexpr int Amount = 1352;
constexpr int AccountDebitDes = 1356;
constexpr int AccountCreditDes = 1357;
constexpr int ExchangeCurrency = 1370;
constexpr int AmountCurrency = 1371;
constexpr int ExchangeRate = 1372;
constexpr int ExchangeMultiplier = 1373;
} // namespace CampiMovDoppia

// Transactions of an income and expense document or cash book.
namespace CampiMovCassa {
constexpr int Category = 1350;
constexpr int Income = 1351;
constexpr int Expenses = 1352;
constexpr int CategoryDes = 1356;
constexpr int Account = 1357;
constexpr int AccountDes = 1358;
} // namespace CampiMovCassa
