#pragma once

#include <QString>

// Shows the text, read-only, in a modal viewer over the active window.
void MostraTestoViewer(const QString &testo);
