#pragma once

// Registers the self-test classes that show documents in windows.
void RegistraTestFinestre();
