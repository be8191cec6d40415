/*
 * Picks the view class for a node from its tag name and constructs it. A table of registered
 * creators is asked first, so a registration can also replace a built-in tag; after that a switch
 * on the tag's length narrows the built-in names before any characters are compared. Tags are
 * matched case-sensitively, and whatever matches nothing ends as a BlockView.
 */
#include "base/reportview/viewfactory.h"

#include "base/reportstyle/inode.h"
#include "base/reportview/blockview.h"
#include "base/reportview/cellview.h"
#include "base/reportview/fieldview.h"
#include "base/reportview/imageview.h"
#include "base/reportview/linebreakview.h"
#include "base/reportview/orderedlistview.h"
#include "base/reportview/paragraphview.h"
#include "base/reportview/rowview.h"
#include "base/reportview/tableview.h"
#include "base/reportview/textview.h"
#include "base/reportview/unorderedlistview.h"

#include <QHash>
#include <QString>

namespace Report {

namespace {

QHash<QString, ViewCreator> &Creators()
{
    // Built on first use, so a registration made during static initialization elsewhere finds the
    // table ready.
    static QHash<QString, ViewCreator> creators;
    return creators;
}

} // namespace

void RegisterViewCreator(const QString &tag, ViewCreator creator)
{
    if (creator)
        Creators().insert(tag, creator);
    else
        Creators().remove(tag);
}

IView *CreateViewForTag(INode *node, CssStyleSheet *sheet, IView *parent)
{
    const QString tag = node->TagName();
    // value() gives a null creator for an unregistered tag, which lets the built-in names have
    // their turn.
    if (const ViewCreator creator = Creators().value(tag))
        return creator(node, sheet, parent);
    // Told apart by length first: a long table makes a view for each of its cells and texts.
    const auto is = [&tag](const char (&name)[3]) {
        // Reads two characters without checking the length, so call it only under case 2; the [3]
        // parameter admits just two-letter literals with their terminator.
        return tag.at(0) == QLatin1Char(name[0]) && tag.at(1) == QLatin1Char(name[1]);
    };
    switch (tag.size()) {
    case 1:
        if (tag.at(0) == QLatin1Char('p'))
            return new ParagraphView(node, sheet, parent);
        break;
    case 2:
        if (is("td") || is("th"))
            return new CellView(node, sheet, parent);
        if (is("tr"))
            return new RowView(node, sheet, parent);
        if (is("ol"))
            return new OrderedListView(node, sheet, parent);
        if (is("ul"))
            return new UnorderedListView(node, sheet, parent);
        if (is("br"))
            return new LineBreakView(node, sheet, parent);
        break;
    case 3:
        if (tag == QLatin1String("img"))
            return new ImageView(node, sheet, parent);
        break;
    case 4:
        if (tag == QLatin1String("span"))
            return new TextView(node, sheet, parent);
        break;
    case 5:
        if (tag == QLatin1String("table"))
            return new TableView(node, sheet, parent);
        if (tag == QLatin1String("field"))
            return new FieldView(node, sheet, parent);
        break;
    default:
        break;
    }
    return new BlockView(node, sheet, parent);
}

} // namespace Report
