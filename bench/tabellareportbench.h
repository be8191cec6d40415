#pragma once
// The 100,000-row table the report benchmarks print: text, date and amount columns.
class KDTabDati;
class KorCartella;

namespace korvelbench {

// A bold row every 50 rows and a section every 1,000 rows; the table is added to the document.
KDTabDati *CreaTabellaReport(KorCartella &cartella, int righe);

} // namespace korvelbench
