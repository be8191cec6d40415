#pragma once

// Whole seconds elapsed since the program started.
int SecondiDaAvvio();
