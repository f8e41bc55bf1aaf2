/* Two GLFW 3.3 calls that raylib's web platform makes and the GLFW of
   Debian's emscripten 3.1.6 lacks; web/glfw_compat.c gives them. This header
   is forced into raylib's web build by scripts/build_web.sh. */
#pragma once
struct GLFWwindow;
void glfwSetWindowAttrib(struct GLFWwindow* window, int attrib, int value);
typedef void (*GLFWwindowcontentscalefun)(struct GLFWwindow* window, float xscale, float yscale);
GLFWwindowcontentscalefun glfwSetWindowContentScaleCallback(struct GLFWwindow* window,
                                                            GLFWwindowcontentscalefun callback);
