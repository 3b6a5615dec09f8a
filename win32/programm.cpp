// Program start of the Windows edition: the main window, shown maximised, and its message loop.

#include <windows.h>

#include <commctrl.h>

#include "win32/fenster.h"

int WINAPI wWinMain(HINSTANCE instanz, HINSTANCE, PWSTR, int)
{
    // The controls of Windows' own look (the manifest asks for them).
    INITCOMMONCONTROLSEX steuerelemente{sizeof(steuerelemente), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&steuerelemente);
    win32::Hauptfenster fenster(instanz);
    fenster.zeigen();
    return fenster.schleife();
}
