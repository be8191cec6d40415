#pragma once

// The images and style sheets of the user interface live in the ui library; a
// static library registers its resources itself, once.
namespace RisorseUi {
void Inizializza();
}
