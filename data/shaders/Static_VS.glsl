#include "model_shader_VS.glsl"
