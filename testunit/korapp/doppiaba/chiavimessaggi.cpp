/*
 * Helpers shared by the report tests: one turns a message list into a single comparable text, in
 * list order and with duplicates kept, the other opens a test document as double-entry.
 */
#include "testunit/korapp/doppiaba/chiavimessaggi.h"

#include "base/document/korcartella.h"
#include "base/services/msgmgr.h"
#include "korapp/doppiaba/contdoppia.h"
#include "testunit/scopedcartella.h"
#include "testunit/testsuite.h"

namespace testreport {

QString Chiavi(const QList<MsgItem> &messaggi)
{
    QStringList chiavi;
    // Everything after the first "::" is kept, so "a::b" gives "b"; an id without "::" gives an
    // empty key, not the message text.
    for (const MsgItem &msg : messaggi)
        chiavi.append(msg.helpId.isEmpty() ? msg.testo : msg.helpId.section(QLatin1String("::"), 1));
    return chiavi.join(QLatin1String(", "));
}

ContDoppia *ApriDoppia(ScopedCartella &cartella, const QString &nome)
{
    KorCartella *korCartella =
        cartella.Open(TestSuite::UnitTest()->GetTestDir() + nome, QString(), false);
    if (!korCartella)
        return nullptr;
    // The cast gives null for an application of another kind, while the document stays open in the
    // holder.
    return qobject_cast<ContDoppia *>(korCartella->GetApplicazione());
}

} // namespace testreport
