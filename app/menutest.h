#pragma once

class kor80;

// Shows or removes the developer test menu in the main window as the test
// manager asks.
void CollegaMenuTest(kor80 *finestra);
