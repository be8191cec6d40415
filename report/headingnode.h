/*
 * Gives each heading level its own class over ParagraphNode, so a heading behaves as a paragraph
 * except for its tag name, which the template argument fixes at compile time: level 2 gives "h2".
 */
#pragma once

#include "report/paragraphnode.h"

namespace Report {

// Headings "h1" to "h6": paragraphs with their own tag.
template<int Level>
class HeadingNode : public ParagraphNode
{
    static_assert(Level >= 1 && Level <= 6, "headings run from h1 to h6");

public:
    QString TagName() const override { return QLatin1Char('h') + QString::number(Level); }
};

class Heading1Node : public HeadingNode<1>
{};
class Heading2Node : public HeadingNode<2>
{};
class Heading3Node : public HeadingNode<3>
{};
class Heading4Node : public HeadingNode<4>
{};
class Heading5Node : public HeadingNode<5>
{};
class Heading6Node : public HeadingNode<6>
{};

} // namespace Report
