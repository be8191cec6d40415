#pragma once

class AddonsLibrary;
class FilterContext;
class IFilter;
class KorDataWindow;
class ScriptFilter;

// Runs apps on document windows, each the way its task asks: imports read an
// input file and import their result, export-file apps save theirs, the
// others just run. Boxes go through the dialog answerers.
namespace FilterTools {

// The runner of the app's task; false for no app or a failed run (the
// filter keeps the error).
bool EseguiTask(ScriptFilter *filtro, KorDataWindow *finestra);
// Document, table, current cell and selection of the window.
void ImpostaContesto(FilterContext &contesto, KorDataWindow *finestra);
bool EseguiSemplice(ScriptFilter *filtro, KorDataWindow *finestra);
bool EseguiEsportazione(ScriptFilter *filtro, KorDataWindow *finestra);
bool EseguiImportazione(ScriptFilter *filtro, KorDataWindow *finestra);
// Imports the result text of a run into the context's document by the app's
// task, through a temporary file removed on every way out; false for an
// empty result or a temporary file that cannot be made.
bool ImportaRisultato(ScriptFilter *filtro, const FilterContext &contesto);
// Saves the catalogue; when it cannot, says why in a box and answers false,
// so that the dialog that changed it stays open.
bool SalvaCatalogo(AddonsLibrary &catalogo);

} // namespace FilterTools
