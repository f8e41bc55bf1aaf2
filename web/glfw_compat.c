/* Two GLFW 3.3 calls that raylib's web platform makes and the GLFW of
   Debian's emscripten 3.1.6 lacks. In a page the canvas has no window frame
   to make resizable (the page sizes the canvas itself) and no content scale
   of its own (the page follows the device pixel ratio), so both do nothing.
   Built by scripts/build_web.sh into the web dependency prefix. */
#include "glfw_compat.h"

#include <stddef.h>

void glfwSetWindowAttrib(struct GLFWwindow* window, int attrib, int value) {
    (void)window;
    (void)attrib;
    (void)value;
}

GLFWwindowcontentscalefun glfwSetWindowContentScaleCallback(struct GLFWwindow* window,
                                                            GLFWwindowcontentscalefun callback) {
    (void)window;
    (void)callback;
    return NULL;
}
