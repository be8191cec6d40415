#pragma once

#include "korapp/contbase/report/istylebuilder.h"

#include <QCoreApplication>

// The plain report style: page margins, header and footer boxes, cover page,
// titles, tables and amounts, shaped by six parameters.
class StyleBuilder : public IStyleBuilder
{
    Q_DECLARE_TR_FUNCTIONS(StyleBuilder)

public:
    enum Parametro : int {
        GROUPS_HEADERS_COLOR_TEXT = 20,
        GROUPS_HEADERS_COLOR_BACKGROUND = 21,
        REPORT_HEADER_ALIGNMENT = 50,
        REPORT_FONT = 100,
        OPTIONS = 500,
        INLINE_STYLE = 700,
    };

    StyleBuilder();
    ~StyleBuilder() override;

    // "@page" margins, "phead" and "pfoot" distances, in millimetres.
    void buildPageStyle(Report::CssStyleSheet *sheet, MarginiPagina margini) override;
    void buildStyleSheet(Report::CssStyleSheet *sheet) override;
    QString styleName() const override;

    // A length in millimetres as the page rules write it: "25mm ".
    static QString Millimetri(float mm);
};
