// The script of this cell. It runs when the cell is viewed, and only for a
// document whose scripts you allowed; the value of the last statement is shown.
var text = "Hello";
text;
