#pragma once

// Puts the self-test classes of the system value types in the catalogue's
// UNITTEST suite.
void RegistraTestSistema();
