#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class ContDoppia;
class MsgItem;
class ScopedCartella;

namespace testreport {

// The keys of the messages (the part of the help id after "::"), else their
// texts, joined by ", ".
QString Chiavi(const QList<MsgItem> &messaggi);

// The double-entry application of the unit-test document, opened in the
// holder; null when it did not open or is no double-entry document.
ContDoppia *ApriDoppia(ScopedCartella &cartella, const QString &nome);

} // namespace testreport
