#pragma once

#include "base/reportview/textview.h"

namespace Report {

// A text whose content is the view variable the node's text names ("page-nr", "total-pages").
class FieldView : public TextView
{
public:
    FieldView(INode *node, CssStyleSheet *sheet, IView *parent, int start = 0);

    QString GetText() const override;
    const QString &ReadText(QString *buffer) const override;

protected:
    TextView *CreateContinuation(int start) override;
};

} // namespace Report
