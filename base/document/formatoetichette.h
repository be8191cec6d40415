#pragma once

#include "base/table/parametridlgxml.h"

// A sheet of equal labels: sheet margins, inner margins of each label (in
// tenths of a millimetre), labels across and down, font sizes in points,
// alignment and orientation. Kept as compositions of label formats.
class FormatoEtichette : public ParametriDlgXML
{
public:
    FormatoEtichette() = default;
    ~FormatoEtichette() override;

    FormatoEtichette(const FormatoEtichette &) = default;
    FormatoEtichette &operator=(const FormatoEtichette &) = default;

    static QString NomeElemento() { return QStringLiteral("FormatoEtichette"); }

    // Defaults for values that cannot lay out a sheet: font sizes and label
    // counts below 1.
    static constexpr int DefaultFontSize = 12;
    static constexpr int DefaultMinFontSize = 8;
    static constexpr int DefaultNrLabelOriz = 3;
    static constexpr int DefaultNrLabelVert = 8;

    // The record element is the node's first child of that name, else the node.
    void LeggiXml(const QDomNode &node) override;
    QDomElement ScriviXml() const override;

    double bordoLabelDx = 10.0;
    double bordoLabelSx = 10.0;
    double bordoLabelAlto = 10.0;
    double bordoLabelBasso = 10.0;
    double margineFoglioDx = 0.0;
    double margineFoglioSx = 0.0;
    double margineFoglioAlto = 0.0;
    double margineFoglioBasso = 0.0;
    int defaultFontSize = DefaultFontSize;
    int flowPrint = 0; // 1 fills each row from right to left
    int minFontSize = DefaultMinFontSize;
    int nrLabelOriz = DefaultNrLabelOriz;
    int nrLabelVert = DefaultNrLabelVert;
    bool isCenterTextOriz = true;
    bool isCenterTextVert = true;
    bool isCorpoAuto = true; // shrink the text to fit, else cut it off
    bool isLandscape = false;
};
