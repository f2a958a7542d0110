#include "model_shader_PS.glsl"
