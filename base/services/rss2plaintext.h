#pragma once

#include <QString>

// A short plain text of an item's HTML title or description: the anchors from
// the first one to the item's own link up to the last "</a>" become "...",
// tags are dropped and runs of blanks collapse to one.
QString Rss2PlainText(const QString &testo, const QString &link);
