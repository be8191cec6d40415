#pragma once

// Everything the program's main does; returns the exit status, 0 or 1. Test
// programs that register applications of their own run it too.
int KorvelMain(int argc, char *argv[]);
