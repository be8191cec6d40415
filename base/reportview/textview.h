#pragma once

#include "base/reportview/boxview.h"

namespace Report {

class IBaseFont;

// One line fragment of a text: the characters from start with the length Layout found; a text
// that does not fit continues in a "following-view" of the same node.
class TextView : public BoxView
{
public:
    TextView(INode *node, CssStyleSheet *sheet, IView *parent, int start = 0);

    void Draw(IBaseDevice *device) override;
    IView *CreateView(INode *node, IView *parent) override;
    IView *Layout(IBaseDevice *device,
                  LayoutContext *context,
                  const QSizeF &available,
                  int *state,
                  int flags) override;
    double GetFirstBaseline(IBaseDevice *device) override;
    double GetLastBaseline(IBaseDevice *device) override;
    void AddChildView(IView *) override {}
    QList<IView *> GetChildViews() const override { return {}; }
    void RemoveChildView(IView *) override {}

    // The full text; the fragment is a part of it.
    virtual QString GetText() const;
    // GetText's answer without a copy where the node keeps the text; else the answer is put in
    // buffer. A view whose GetText is not the node's text overrides both.
    virtual const QString &ReadText(QString *buffer) const;
    int GetStart() const { return m_start; }
    int GetLength() const { return m_length; }
    // The fragment as Layout found it (without the ellipsis).
    QString GetFragment() const;
    void SetEllipsis(bool ellipsis) { m_ellipsis = ellipsis; }
    bool HasEllipsis() const { return m_ellipsis; }

    // Whether a line may end before index pos.
    static bool IsBreakPosition(const QString &text, int pos);
    // The fragment length for count fitting characters: the last break position within count,
    // else the first after it, else the whole text (a word longer than the line overflows).
    static int WordBreak(const QString &text, int count);
    // The length of the longest run of characters between blanks: what a minimum-width layout
    // measures of a text whose lines may break.
    static int LongestWord(const QString &text);
    // What a layout with the flags measures of a text in the style (a text view's computed
    // style): the whole text at the maximum width or where lines may not break inside, at the
    // minimum width its longest word, else what fits the available width.
    enum class Measured { Whole, LongestWord, Fitting };
    static Measured MeasuredPart(const CssStyle *style, int flags);

protected:
    // The continuation starting at start; a field continues as a field.
    virtual TextView *CreateContinuation(int start);

private:
    bool IsLeftEllipsis();
    // The device's font for the computed style. Layout and Draw look it up (fresh, as the
    // device may be another one by then); the baselines asked after a layout reuse it.
    IBaseFont *DeviceFont(IBaseDevice *device, bool fresh);

    IBaseDevice *m_fontDevice = nullptr;
    const CssStyle *m_fontStyle = nullptr;
    IBaseFont *m_deviceFont = nullptr;
    qint32 m_start;
    qint32 m_length = 0;
    bool m_ellipsis = false;
};

} // namespace Report
