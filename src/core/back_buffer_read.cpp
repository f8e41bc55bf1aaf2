// Reading pixels back from the window's back buffer. Kept apart from raylib's
// header, whose names clash with the Windows headers that gl.h needs there.
#ifdef _WIN32
#include <windows.h>
#endif
#include <GL/gl.h>

// Reads the RGBA pixels of the back-buffer rectangle whose lower-left corner
// is (x, y) in the framebuffer's own coordinates (rows counted from the
// bottom), w x h pixels, rows from the bottom up, into rgba.
void ReadBackBufferRect(int x, int y, int w, int h, unsigned char* rgba) {
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}
