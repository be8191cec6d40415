#pragma once

// Puts the self-test classes of the documents, tables, accounting and
// applications in the catalogue's UNITTEST suite.
void RegistraTestProgramma();
