#pragma once

#include <QChar>
#include <QString>

// The sign rule of account and group codes, shared by the group totals and
// the accounting code: a leading "-" marks a subtracted row and square
// brackets are no part of the code.
//
// Removes the brackets; a leading "-" is removed, or replaced by a non-null
// replacement, and the answer is true. Otherwise a non-null replacement goes
// in front and the answer is false, also for an empty code, left unchanged.
bool NormalizzaSegnoCodice(QString &codice, QChar sostituto = QChar());
