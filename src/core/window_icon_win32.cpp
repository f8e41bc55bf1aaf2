// Windows only: the executable's icon resource 101 as the window's small and large icon.
// Kept apart from raylib's header, whose names clash with the Windows headers.
#ifdef _WIN32
#include <windows.h>

void Win32SetIconFromResource(void* windowHandle) {
    HWND hwnd = (HWND)windowHandle;
    HINSTANCE module = GetModuleHandleA(nullptr);
    if (!hwnd || !module) return;
    HANDLE small = LoadImageA(module, MAKEINTRESOURCEA(101), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                              GetSystemMetrics(SM_CYSMICON), LR_SHARED);
    if (small) {
        SetClassLongPtrA(hwnd, GCLP_HICONSM, (LONG_PTR)small);
        SendMessageA(hwnd, WM_SETICON, ICON_SMALL, (LPARAM)small);
    }
    HANDLE big = LoadImageA(module, MAKEINTRESOURCEA(101), IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                            GetSystemMetrics(SM_CYICON), LR_SHARED);
    if (big) {
        SetClassLongPtrA(hwnd, GCLP_HICON, (LONG_PTR)big);
        SendMessageA(hwnd, WM_SETICON, ICON_BIG, (LPARAM)big);
    }
}
#endif
