#pragma once

// Registers the application windows with the window manager.
void RegistraFinestreApplicazioni();
// Installs the accounting command dialogs and the check apps' runner for
// the whole program.
void InstallaDialoghiConta();
