/*
 * Answers layout questions through a query function kept in one static slot, and posts copies of
 * key events. SetFunzioneLingua fills the slot that LinguaPrimariaLayout calls; while it is empty
 * the language is 0, which IsLayoutComposizione does not count as composing.
 */
#include "platform/tastiera.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {
std::function<int()> &FunzioneLingua()
{
    // Local to the function, so it is constructed before its first use, even during static
    // initialisation.
    static std::function<int()> funzione;
    return funzione;
}
} // namespace

int Tastiera::LinguaPrimariaLayout()
{
    const std::function<int()> &funzione = FunzioneLingua();
    return funzione ? funzione() : 0;
}

bool Tastiera::IsLayoutComposizione(int linguaPrimaria)
{
    switch (linguaPrimaria) {
    case 0x04:
    case 0x11:
    case 0x50:
    case 0x51:
        return true;
    default:
        return false;
    }
}

void Tastiera::RinviaTasto(QObject *destinatario, const QKeyEvent &tasto)
{
    if (!destinatario)
        return;
    // postEvent takes ownership and delivers later, from the event loop, so it needs a heap copy:
    // tasto may be gone by then.
    QCoreApplication::postEvent(destinatario,
                                new QKeyEvent(tasto.type(),
                                              tasto.key(),
                                              tasto.modifiers(),
                                              tasto.nativeScanCode(),
                                              tasto.nativeVirtualKey(),
                                              tasto.nativeModifiers(),
                                              tasto.text(),
                                              tasto.isAutoRepeat(),
                                              static_cast<ushort>(tasto.count())));
}

void Tastiera::SetFunzioneLingua(std::function<int()> funzione)
{
    FunzioneLingua() = std::move(funzione);
}
