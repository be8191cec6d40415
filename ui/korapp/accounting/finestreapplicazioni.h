#pragma once

// Registers the application windows with the window manager.
void RegistraFinestreApplicazioni();
// Installs the accounting command dialogs for the whole program.
void InstallaDialoghiConta();
