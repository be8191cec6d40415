/*
 * Supplies one shared answerer that cancels every question, created on first use.
 */
#include "base/document/idialoghi.h"

IDialoghi::~IDialoghi() = default;

IDialoghi *IDialoghi::Nullo()
{
    static DialoghiNulli nullo;
    return &nullo;
}
