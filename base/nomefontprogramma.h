#pragma once

#include <QString>

// Font family of table text, the program setting "FontName". The application
// object passes the setting in at start and whenever the settings change; until
// then, and for an empty text, the family is "Arial".
QString NomeFontProgramma();
void SetNomeFontProgramma(const QString &famiglia);
