#pragma once

#include "base/table/vista.h"

#include <QVector>

#include <memory>

class KDTabDati;
class KorCartella;
class TextDef;
struct ParametriColonne;

// Views and tables built by the accounting applications.
namespace VisteTabelle {

// An empty built-in view with its number and names.
Vista NuovaVista(int nr, const TextDef &nome, const ParametriColonne &parametri);
// A copy of the view under another number and names.
Vista Copia(const Vista &base, int nr, const TextDef &nome, const ParametriColonne &parametri);
// A saved, visible table with the views; the first is current.
std::unique_ptr<KDTabDati> NuovaTabella(KorCartella *cartella,
                                        int id,
                                        const TextDef &nome,
                                        const ParametriColonne &parametri,
                                        const QVector<Vista> &viste);

} // namespace VisteTabelle
