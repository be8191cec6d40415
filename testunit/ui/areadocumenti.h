#pragma once

class KDWindowMangager;
class KorCartella;
class KorDataWindow;

// The program's window manager for a self-test that shows documents in
// windows: the main window's when there is one, else a document area of its
// own, which an offscreen self-test run has, made once and kept for the run.
class AreaDocumenti
{
public:
    static KDWindowMangager *WindowManager();

    // The document's window shown through the window manager and, when it has
    // a native window, exposed (waited for up to attesaMs); null when the
    // document is not open.
    static KorDataWindow *MostraFinestra(KorCartella *cartella, int attesaMs = 1000);

    // Closes the window without asking: its frame in the document area goes.
    static void ChiudiFinestra(KorDataWindow *finestra);
};
