#pragma once

#include <functional>

class QKeyEvent;
class QObject;

// The keyboard layout as the cell editors need it: whether typed letters start
// an input-method composition that must happen inside the editor.
namespace Tastiera {

// The primary language of the current keyboard layout (0x04 Chinese, 0x11
// Japanese, 0x50 Mongolian, 0x51 Tibetan ...); 0 on Linux, where no layout
// composes through the table.
int LinguaPrimariaLayout();
// The layouts of Chinese, Japanese, Mongolian and Tibetan.
bool IsLayoutComposizione(int linguaPrimaria);
// Gives the key to the receiver once more, as the user's typing, so that the
// input method starts its composition there.
void RinviaTasto(QObject *destinatario, const QKeyEvent &tasto);

// Replaces the layout query (tests); null restores the platform's.
void SetFunzioneLingua(std::function<int()> funzione);

} // namespace Tastiera
