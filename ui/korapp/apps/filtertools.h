#pragma once

class KorDataWindow;
class ScriptFilter;

// Runs apps on document windows.
namespace FilterTools {

// Runs the app on the window's document; false when there is no filter or
// window, or the run failed (the filter keeps the error).
bool EseguiTask(ScriptFilter *filtro, KorDataWindow *finestra);

} // namespace FilterTools
