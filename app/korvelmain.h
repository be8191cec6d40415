#pragma once

// Everything the program's main does; returns the exit status, 0 or 1. Test
// programs that register applications of their own run it too.
int KorvelMain(int argc, char *argv[]);

class IFinestraPrincipale;

// The program's registrations: the applications of the document kinds, the
// window classes of the companion applications and the converters. Called
// once, after the Qt application exists; one registered earlier stays.
void RegistraProgramma();

// The program's main window for the run step: the real one, or null with a
// message on standard error when there is no display to show it on.
IFinestraPrincipale *CreaFinestraPrincipale(bool senzaDisplay);
