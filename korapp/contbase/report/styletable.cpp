/*
 * Turns the style keys found on a table's rows into CSS classes. buildStyleSheet walks the rows,
 * skips keys it has already handled, and splits each new key into a format code and a mark number.
 * The code gives size, bold and italic, and the mark, looked up in the table's document, gives the
 * colours.
 */
#include "korapp/contbase/report/styletable.h"

#include "base/document/korcartella.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/table/kdtabdati.h"
#include "base/table/marksdefinition.h"
#include "base/table/rigalist.h"
#include "base/table/stileriga.h"
#include "base/table/tiporiga.h"

#include <QColor>
#include <QSet>

namespace {

QString Colore(const QColor &colore)
{
    // Writes two hex digits per channel and leaves alpha out: red 255, green 8, blue 0 gives
    // "#ff0800".
    return QString::asprintf("#%02x%02x%02x", colore.red(), colore.green(), colore.blue());
}

} // namespace

StyleTable::StyleTable(const KDTabDati *tabella)
    : m_tabella(tabella)
{}

std::unique_ptr<IStyleBuilder> StyleTable::clone() const
{
    // The copy points to the same table, which must therefore outlive both objects.
    return Clona(std::make_unique<StyleTable>(m_tabella));
}

void StyleTable::buildStyleSheet(Report::CssStyleSheet *sheet)
{
    if (sheet == nullptr || m_tabella == nullptr)
        return;
    const KorCartella *cartella = m_tabella->GetDocumento();
    QSet<int> fatte;
    const RigaList &righe = m_tabella->GetRighe();
    for (int r = 0; r < righe.Count(); ++r) {
        const TipoRiga &riga = righe.At(r);
        const int chiave = riga.GetChiaveStile();
        // Key 0 gets no rule, and rows sharing a key share one rule.
        if (chiave == 0 || fatte.contains(chiave))
            continue;
        fatte.insert(chiave);
        // The low 16 bits are the format code and the bits above them the mark. Key 196613
        // (0x30005) gives code 5, mark 3 and class ".rs196613".
        const int codice = chiave & 0xFFFF;
        Report::CssStyle *stile = sheet->AddStyle(QStringLiteral(".rs") + QString::number(chiave));
        stile->SetAttributeByName(QStringLiteral("font-size"),
                                  QString::number(StileRiga::GetPunti(codice) * 10)
                                      + QLatin1Char('%'));
        if (StileRiga::IsGrassetto(codice))
            stile->SetAttributeByName(QStringLiteral("font-weight"), QStringLiteral("bold"));
        if (StileRiga::IsCorsivo(codice))
            stile->SetAttributeByName(QStringLiteral("font-style"), QStringLiteral("italic"));
        if (cartella != nullptr) {
            const MarksDetails mark = cartella->GetMarksDefinition().getMark(chiave >> 16);
            const QColor sfondo = mark.getColor(MarksDetails::backgroundColor);
            // An invalid colour writes no property, which leaves the colour to other rules.
            if (sfondo.isValid())
                stile->SetAttributeByName(QStringLiteral("background-color"), Colore(sfondo));
            const QColor testo = mark.getColor(MarksDetails::foreColor);
            if (testo.isValid())
                stile->SetAttributeByName(QStringLiteral("color"), Colore(testo));
        }
    }
}
